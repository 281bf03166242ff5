/*
 * Sets up port tests: a headless backend per test whose clock moves only when told, a window class
 * whose procedure appends each message to a process-wide log before default handling, and a pump
 * for the queue. Nothing here clears the log, so it keeps entries from earlier tests in the
 * process.
 */
#include "PortTestSupport.h"

#include <algorithm>

namespace porttest {

port::HeadlessBackend& InstallHeadless(int width, int height) {
    port::HeadlessBackend::Options options;
    options.screenWidth = width;
    options.screenHeight = height;
    options.advanceWhileWaiting = false;
    // The reference is taken before the move, because the unique_ptr is empty once InstallBackend
    // owns the backend.
    auto backend = std::make_unique<port::HeadlessBackend>(options);
    port::HeadlessBackend& ref = *backend;
    port::InstallBackend(std::move(backend));
    return ref;
}

std::vector<Received>& Log() {
    static std::vector<Received> log;
    return log;
}

std::vector<UINT> Messages(const std::vector<UINT>& interesting) {
    std::vector<UINT> out;
    for (const Received& r : Log())
        if (std::find(interesting.begin(), interesting.end(), r.message) != interesting.end())
            out.push_back(r.message);
    return out;
}

namespace {
LRESULT CALLBACK LoggingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Log().push_back({hwnd, message, wParam, lParam});
    return DefWindowProcA(hwnd, message, wParam, lParam);
}
}  // namespace

const char* TestClass() {
    static bool registered = false;
    // A failed registration is tried again on the next call; the class name is returned either
    // way.
    if (!registered) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = LoggingProc;
        wc.lpszClassName = "PortTestWindow";
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        registered = RegisterClassA(&wc) != 0;
    }
    return "PortTestWindow";
}

// Counts the messages dispatched; anything posted while dispatching is handled in this same call,
// since peeking goes on until the queue is empty.
int Pump() {
    MSG msg;
    int count = 0;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageA(&msg);
        ++count;
    }
    return count;
}

}  // namespace porttest
