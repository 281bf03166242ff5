// A stand-in for the system's screen-saver settings page: owns a small window, starts the
// saver with "/p <handle>" inside it, checks that the preview fills the window and keeps
// running, then destroys the window and expects the saver to end with status 0.
//
//   preview-host.exe SAVER
#include "HostWindow.h"

#include <cstdio>

namespace {

using host::Fail;
using host::WaitForExit;

constexpr int kWidth = 152;
constexpr int kHeight = 112;

HWND CreateHostWindow() {
    return host::CreateHostWindow("VarnoPreviewHost", "Preview host", WS_POPUP | WS_VISIBLE,
                                  RECT{50, 50, 50 + kWidth, 50 + kHeight});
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
    if (!host::StartSaver(argv[1], "/p " + host::HandleText(host) + " ignored argument", &process)) {
        return Fail("the saver did not start");
    }
    host::PumpFor(3000);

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
