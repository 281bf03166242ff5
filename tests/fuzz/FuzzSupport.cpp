#include "FuzzSupport.h"

#include "WinApp.h"
#include "backends/headless/HeadlessBackend.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace fuzz {
namespace {

std::string& ScratchFolder() {
    static std::string folder;
    return folder;
}

void RemoveScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(ScratchFolder(), ignored);
}

}  // namespace

void StartOnce() {
    static bool started = false;
    if (started)
        return;
    started = true;
    port::HeadlessBackend::Options options;
    options.screenWidth = 640;
    options.screenHeight = 480;
    port::InstallBackend(std::make_unique<port::HeadlessBackend>(options));
    static char commandLine[] = "";
    AfxWinInit(::GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWNORMAL);
}

std::string ScratchPath(const char* name) {
    std::string& folder = ScratchFolder();
    if (folder.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "varno-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            Broken("cannot make a scratch folder");
        folder = pattern;
        std::atexit(&RemoveScratchFolder);
    }
    return folder + "/" + name;
}

bool WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    return (std::fclose(file) == 0) && written;
}

void Broken(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

}  // namespace fuzz
