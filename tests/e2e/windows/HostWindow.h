// What the stand-ins for the system's settings page share: a window of their own that stays
// responsive while the saver, in its own process, talks to it, and the saver's process.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>

namespace host {

inline int Fail(const char* what) {
    std::printf("FAIL: %s\n", what);
    std::fflush(stdout);
    return 1;
}

// Keeps the host's windows responsive while the saver talks to them from its own process.
inline void PumpFor(DWORD ms) {
    const DWORD end = GetTickCount() + ms;
    while (static_cast<LONG>(end - GetTickCount()) > 0) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(10);
    }
}

inline LRESULT CALLBACK HostProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

// A plain white window of the class `className`, registered on first use.
inline HWND CreateHostWindow(const char* className, const char* title, DWORD style, const RECT& rc) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = className;
    if (!GetClassInfoA(wc.hInstance, className, &wc))
        RegisterClassA(&wc);
    return CreateWindowExA(0, className, title, style, rc.left, rc.top, rc.right - rc.left,
                           rc.bottom - rc.top, nullptr, nullptr, wc.hInstance, nullptr);
}

// The handle as the system's settings page writes it on a command line: in decimal.
inline std::string HandleText(HWND hWnd) {
    return std::to_string(static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(hWnd)));
}

// Starts `saver` with `arguments` after its quoted name.
inline bool StartSaver(const char* saver, const std::string& arguments, PROCESS_INFORMATION* process) {
    std::string commandLine = std::string("\"") + saver + "\" " + arguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    return CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          process) != FALSE;
}

inline bool WaitForExit(HANDLE process, DWORD ms) {
    for (DWORD waited = 0; waited < ms; waited += 50) {
        if (WaitForSingleObject(process, 0) == WAIT_OBJECT_0)
            return true;
        PumpFor(50);
    }
    return false;
}

}  // namespace host
