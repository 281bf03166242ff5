// What the fuzz targets share: the headless backend and the framework, started once, and
// scratch files for the parsers that read from disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Installs the headless backend and starts the framework, the first time only.
void StartOnce();

// Draws a line of text once, so that fontconfig and FreeType load their configuration and
// faces before the first input: loaded inside a run, what they keep for the process looks
// like memory that input leaked, and libFuzzer stops checking for leaks.
void LoadFonts();

// A path in a folder of this process's own, removed when the process ends.
std::string ScratchPath(const char* name);

// Writes the bytes to the path; false when that fails.
bool WriteFile(const std::string& path, const uint8_t* data, size_t size);

// A fault in the code under test that no sanitizer would see: reported, then abort(), so
// that the fuzzer keeps the input. (script/fuzz closes standard error: the stack trace in
// the fuzzer's report names the check.)
[[noreturn]] void Broken(const char* what);

}  // namespace fuzz

// libFuzzer's entry point, and in the replay build the replayer's.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Called once before the first input by libFuzzer and by the replayer, where a target has it.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);
