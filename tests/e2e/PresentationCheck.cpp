// presentation-check TICKS SCALE [OUTDIR]
//
// Runs the real show full screen on the display backend and, every few ticks, reads back
// what the display shows over the primary monitor and compares it with the port's own frame
// of the show window: each logical pixel must appear as a SCALE×SCALE block of its colour.
// On X11 the X server's screen is read; on Wayland the compositor's output (named by
// PRIMARY_OUTPUT) is taken by grim, once the compositor has had the time to show the frame.
// Damage that never reached the screen, or reached it scaled or placed wrongly, shows up as
// a difference. It also checks that the program sees a screen of the monitor's size divided
// by SCALE. On a difference it writes what the screen showed, the frame and the differing
// pixels (red) as PNGs to OUTDIR.
#include "PngWriter.h"
#include "SelfDeletingWnd.h"
#include "ShowWnd.h"
#include "WinApp.h"
#include "backends/Backend.h"
#include "user/WindowRecord.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kCheckEvery = 7;  // ticks; not a divisor of the show's periods

bool OnWayland() {
    return std::strcmp(port::CurrentBackend().Name(), "wayland") == 0;
}

// A binary PPM image as 0xRRGGBB pixels; none when it is not one.
std::optional<std::vector<uint32_t>> ReadPpm(FILE* file, int* width, int* height) {
    int maxValue = 0;
    if (std::fscanf(file, "P6 %d %d %d", width, height, &maxValue) != 3 || maxValue != 255 ||
        std::fgetc(file) == EOF)
        return std::nullopt;
    std::vector<uint8_t> bytes(size_t(*width) * *height * 3);
    if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size())
        return std::nullopt;
    std::vector<uint32_t> pixels(size_t(*width) * *height);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = uint32_t(bytes[i * 3]) << 16 | uint32_t(bytes[i * 3 + 1]) << 8 | bytes[i * 3 + 2];
    return pixels;
}

// What the compositor shows on `output`, as grim takes it.
std::optional<std::vector<uint32_t>> ShootOutput(const std::string& output, int* width, int* height) {
    const std::string command = "grim -t ppm -o '" + output + "' -";
    FILE* grim = popen(command.c_str(), "r");
    if (grim == nullptr)
        return std::nullopt;
    std::optional<std::vector<uint32_t>> pixels = ReadPpm(grim, width, height);
    return pclose(grim) == 0 ? pixels : std::nullopt;
}

// A compositor shows a frame at its next refresh after our commit, and we commit a frame
// only when it asked for the next: a few refreshes of handling its events, with nothing
// drawn meanwhile, put the port's frame on screen.
void LetTheCompositorCatchUp() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(150);
    MSG msg;
    while (std::chrono::steady_clock::now() < until) {
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

class Checker {
public:
    Checker(int scale, std::string outDir) : m_scale(scale), m_outDir(std::move(outDir)) {}
    ~Checker() {
        if (m_display)
            XCloseDisplay(m_display);
    }
    Checker(const Checker&) = delete;
    Checker& operator=(const Checker&) = delete;

    bool Open(HWND show) {
        if (const char* output = std::getenv("PRIMARY_OUTPUT"); OnWayland())
            m_output = output ? output : "";
        else
            m_display = XOpenDisplay(nullptr);
        port::user::WindowRecord* record = port::user::FindWindow(show);
        m_surface = record ? port::CurrentBackend().WindowSurface(record->native) : nullptr;
        return (m_display || !m_output.empty()) && m_surface;
    }

    // Compares the primary monitor's pixels on the screen with the frame; true when equal.
    // The program sends a frame without waiting for the server to take it in, so the screen
    // may still show the one before for a moment: a frame that never arrives is the fault.
    bool Compare(int x0, int y0, long tick) {
        for (int attempt = 1; attempt < kAttempts; ++attempt) {
            if (CompareOnce(x0, y0, tick, false))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return CompareOnce(x0, y0, tick, true);
    }

private:
    static constexpr int kAttempts = 50;

    bool CompareOnce(int x0, int y0, long tick, bool report) {
        const int width = m_surface->Width() * m_scale, height = m_surface->Height() * m_scale;
        std::optional<std::vector<uint32_t>> actual = Shown(x0, y0, width, height);
        if (!actual) {
            std::fprintf(stderr, "presentation-check: cannot read the screen\n");
            return false;
        }
        long differences = 0;
        const size_t count = size_t(width) * height;
        std::vector<uint32_t> expected(count), diff(count);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const size_t at = size_t(y) * width + x;
                expected[at] = m_surface->Row(y / m_scale)[x / m_scale] & 0xFFFFFF;
                diff[at] = (*actual)[at] == expected[at] ? 0 : 0xFF0000;
                differences += (*actual)[at] != expected[at];
            }
        if (differences == 0 || !report)
            return differences == 0;
        std::fprintf(stderr,
                     "presentation-check: tick %ld: %ld of %d pixels differ from the frame (%s/*.png)\n",
                     tick, differences, width * height, m_outDir.c_str());
        WritePng(m_outDir + "/shown.png", actual->data(), width, height, width * 4);
        WritePng(m_outDir + "/frame.png", expected.data(), width, height, width * 4);
        WritePng(m_outDir + "/diff.png", diff.data(), width, height, width * 4);
        return false;
    }

    // The screen's pixels over the primary monitor, 0xRRGGBB, row after row.
    std::optional<std::vector<uint32_t>> Shown(int x0, int y0, int width, int height) {
        if (m_display == nullptr) {
            LetTheCompositorCatchUp();
            int shotWidth = 0, shotHeight = 0;
            std::optional<std::vector<uint32_t>> shot = ShootOutput(m_output, &shotWidth, &shotHeight);
            if (shot && (shotWidth != width || shotHeight != height)) {
                std::fprintf(stderr, "presentation-check: the output is %dx%d, the show %dx%d\n", shotWidth,
                             shotHeight, width, height);
                return std::nullopt;
            }
            return shot;
        }
        XImage* shown = XGetImage(m_display, DefaultRootWindow(m_display), x0, y0, unsigned(width),
                                  unsigned(height), AllPlanes, ZPixmap);
        if (shown == nullptr)
            return std::nullopt;
        std::vector<uint32_t> pixels(size_t(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[size_t(y) * width + x] = uint32_t(XGetPixel(shown, x, y)) & 0xFFFFFF;
        XDestroyImage(shown);
        return pixels;
    }

    int m_scale;
    std::string m_outDir;
    std::string m_output;  // on Wayland, the primary output's name
    Display* m_display = nullptr;
    port::Surface* m_surface = nullptr;
};

class CPresentationCheckApp : public CWinApp {
public:
    CPresentationCheckApp() : CWinApp("varno") {}

    BOOL InitInstance() override {
        SetRegistryKey("Talbek Reredivid");
        if (__argc < 3) {
            std::fputs("usage: presentation-check TICKS SCALE [OUTDIR]\n", stderr);
            m_exitCode = 2;
            return FALSE;
        }
        m_exitCode = Run(std::atol(__argv[1]), std::atoi(__argv[2]), __argc > 3 ? __argv[3] : ".") ? 0 : 1;
        return FALSE;
    }

    int ExitInstance() override { return m_exitCode; }

private:
    bool Run(long ticks, int scale, const std::string& outDir) {
        const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
        std::printf("presentation-check: the program sees a %dx%d screen\n", cx, cy);
        CShowWnd* show = AfxCreateSelfDeleting<CShowWnd>(
            [&](CShowWnd& wnd) {
                return wnd.Create(WS_EX_TOPMOST, WS_POPUP | WS_VISIBLE, RECT{0, 0, cx, cy}, nullptr);
            },
            TRUE);
        if (show == nullptr) {
            std::fputs("presentation-check: no show window\n", stderr);
            return false;
        }
        Checker checker(scale, outDir);
        if (!checker.Open(show->m_hWnd)) {
            std::fputs("presentation-check: cannot open the display or find the frame\n", stderr);
            return false;
        }
        int originX = 0, originY = 0;
        PhysicalOrigin(&originX, &originY);
        bool same = true;
        MSG msg;
        for (long tick = 0; tick < ticks && same && GetMessageA(&msg, nullptr, 0, 0);) {
            DispatchMessageA(&msg);
            if (msg.message != WM_TIMER || ++tick % kCheckEvery != 0)
                continue;
            // Retrieving messages presents what the tick drew.
            PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
            same = checker.Compare(originX, originY, tick);
        }
        show->DestroyWindow();
        if (same)
            std::printf("presentation-check: %ld ticks, the screen showed every checked frame\n", ticks);
        return same;
    }

    // Where the primary monitor is on the X screen: passed in by the test, which knows the layout.
    static void PhysicalOrigin(int* x, int* y) {
        const char* origin = std::getenv("PRIMARY_ORIGIN");
        if (origin == nullptr || std::sscanf(origin, "%d,%d", x, y) != 2)
            *x = *y = 0;
    }

    int m_exitCode = 0;
};

CPresentationCheckApp thePresentationCheckApp;

}  // namespace
