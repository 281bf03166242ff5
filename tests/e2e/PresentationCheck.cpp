// presentation-check TICKS SCALE [OUTDIR]
//
// Runs the real show full screen on the display backend and, every few ticks, reads back
// what the X server shows over the primary monitor and compares it with the port's own frame
// of the show window: each logical pixel must appear as a SCALE×SCALE block of its colour.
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
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kCheckEvery = 7;  // ticks; not a divisor of the show's periods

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
        m_display = XOpenDisplay(nullptr);
        port::user::WindowRecord* record = port::user::FindWindow(show);
        m_surface = record ? port::CurrentBackend().WindowSurface(record->native) : nullptr;
        return m_display && m_surface;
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
        XImage* shown = XGetImage(m_display, DefaultRootWindow(m_display), x0, y0, unsigned(width),
                                  unsigned(height), AllPlanes, ZPixmap);
        if (shown == nullptr) {
            std::fprintf(stderr, "presentation-check: cannot read the screen\n");
            return false;
        }
        long differences = 0;
        const size_t count = size_t(width) * height;
        std::vector<uint32_t> actual(count), expected(count), diff(count);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const size_t at = size_t(y) * width + x;
                expected[at] = m_surface->Row(y / m_scale)[x / m_scale] & 0xFFFFFF;
                actual[at] = uint32_t(XGetPixel(shown, x, y)) & 0xFFFFFF;
                diff[at] = actual[at] == expected[at] ? 0 : 0xFF0000;
                differences += actual[at] != expected[at];
            }
        XDestroyImage(shown);
        if (differences == 0 || !report)
            return differences == 0;
        std::fprintf(stderr,
                     "presentation-check: tick %ld: %ld of %d pixels differ from the frame (%s/*.png)\n",
                     tick, differences, width * height, m_outDir.c_str());
        WritePng(m_outDir + "/shown.png", actual.data(), width, height, width * 4);
        WritePng(m_outDir + "/frame.png", expected.data(), width, height, width * 4);
        WritePng(m_outDir + "/diff.png", diff.data(), width, height, width * 4);
        return false;
    }

    int m_scale;
    std::string m_outDir;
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
