/*
 * Implements the helpers every fuzz target shares: a one-time start of a 640 x 480 headless
 * backend and the framework, a warm-up that draws text once, scratch files in a temporary folder
 * of the process's own, and the abort that reports faults. The scratch folder is made by the first
 * ScratchPath call, which also registers its removal with atexit, so later calls reuse the same
 * folder. Targets call StartOnce before LoadFonts, as ResourcesFuzz's initializer does.
 */
#include "FuzzSupport.h"

#include "WinApp.h"
#include "backends/headless/HeadlessBackend.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace fuzz {
namespace {

// A function-local static, so the name exists before any target first asks for it; it stays empty
// until ScratchPath has made the folder.
std::string& ScratchFolder() {
    static std::string folder;
    return folder;
}

// Uses the error_code overload, so a failure to remove anything at exit is ignored instead of
// throwing.
void RemoveScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(ScratchFolder(), ignored);
}

}  // namespace

// The flag makes every call after the first return at once; the backend is installed before
// AfxWinInit, so the framework starts on it.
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

void LoadFonts() {
    HDC hDC = ::CreateCompatibleDC(nullptr);
    HBITMAP hCanvas = ::CreateBitmap(64, 16, 1, 32, nullptr);
    // The face and size of the program's dialog (8 points at 96 dpi).
    HFONT hFont =
        ::CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "MS Sans Serif");
    if (hDC == nullptr || hCanvas == nullptr || hFont == nullptr)
        Broken("cannot make a DC, a bitmap and a font to load the fonts with");
    HGDIOBJ hOldCanvas = ::SelectObject(hDC, hCanvas);
    HGDIOBJ hOldFont = ::SelectObject(hDC, hFont);
    if (!::TextOutA(hDC, 0, 0, "Varno", 5))
        Broken("the fonts do not load");
    ::SelectObject(hDC, hOldFont);
    ::SelectObject(hDC, hOldCanvas);
    ::DeleteObject(hFont);
    ::DeleteObject(hCanvas);
    ::DeleteDC(hDC);
}

std::string ScratchPath(const char* name) {
    std::string& folder = ScratchFolder();
    if (folder.empty()) {
        // mkdtemp replaces the trailing XXXXXX in place, which is why the pattern is held in a
        // mutable std::string and passed through data().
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
    // A zero size writes nothing and counts as written; fclose is checked as well, since buffered
    // bytes may fail to reach the file only when it closes.
    bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    return (std::fclose(file) == 0) && written;
}

void Broken(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    // Flushed by hand because abort does not flush stdio buffers.
    std::fflush(stderr);
    std::abort();
}

}  // namespace fuzz
