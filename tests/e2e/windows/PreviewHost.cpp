// A stand-in for the system's screen-saver settings page: owns a small window, starts the
// saver with "/p <handle>" inside it, checks that the preview fills the window and keeps
// running, then destroys the window and expects the saver to end with status 0.
//
//   preview-host.exe SAVER
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kWidth = 152;
constexpr int kHeight = 112;

int Fail(const char* what) {
    std::printf("FAIL: %s\n", what);
    std::fflush(stdout);
    return 1;
}

// Keeps this window responsive while the saver talks to it from its own process.
void PumpFor(DWORD ms) {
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

LRESULT CALLBACK HostProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

HWND CreateHostWindow() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "VarnoPreviewHost";
    RegisterClassA(&wc);
    return CreateWindowExA(0, wc.lpszClassName, "Preview host", WS_POPUP | WS_VISIBLE, 50, 50, kWidth,
                           kHeight, nullptr, nullptr, wc.hInstance, nullptr);
}

bool StartSaver(const char* saver, HWND host, PROCESS_INFORMATION* process) {
    std::string commandLine =
        std::string("\"") + saver + "\" /p " +
        std::to_string(static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(host))) +
        " ignored argument";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    return CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          process) != FALSE;
}

bool WaitForExit(HANDLE process, DWORD ms) {
    for (DWORD waited = 0; waited < ms; waited += 50) {
        if (WaitForSingleObject(process, 0) == WAIT_OBJECT_0) {
            return true;
        }
        PumpFor(50);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return Fail("usage: preview-host SAVER");
    }
    HWND host = CreateHostWindow();
    if (host == nullptr) {
        return Fail("no host window");
    }
    PROCESS_INFORMATION process = {};
    if (!StartSaver(argv[1], host, &process)) {
        return Fail("the saver did not start");
    }
    PumpFor(3000);

    HWND preview = GetWindow(host, GW_CHILD);
    if (preview == nullptr) {
        return Fail("no preview window inside the host");
    }
    RECT rc;
    GetClientRect(preview, &rc);
    if (rc.right != kWidth || rc.bottom != kHeight) {
        return Fail("the preview does not fill the host's client area");
    }
    if (WaitForSingleObject(process.hProcess, 0) != WAIT_TIMEOUT) {
        return Fail("the preview ended by itself");
    }

    DestroyWindow(host);
    if (!WaitForExit(process.hProcess, 10000)) {
        TerminateProcess(process.hProcess, 3);
        return Fail("the saver kept running after its parent window was destroyed");
    }
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    if (status != 0) {
        return Fail("the saver ended with a status other than 0");
    }
    std::printf("preview ran inside the host and ended with it\n");
    return 0;
}
