// A stand-in for the system's screen-saver settings page pressing "Settings": owns a window,
// starts the saver with "/c:<handle>" and checks that the saver's dialog belongs to that
// window as a dialog of the page would. Twice: once the dialog is closed with OK, after which
// the window must be usable again; once the window goes away under the dialog, which must
// end the saver.
//
//   settings-host.exe SAVER
#include "HostWindow.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using host::Fail;
using host::PumpFor;
using host::WaitForExit;

constexpr int kLeft = 120, kTop = 80, kWidth = 560, kHeight = 420;

HWND CreateHostWindow() {
    return host::CreateHostWindow("VarnoSettingsHost", "Settings host", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                  RECT{kLeft, kTop, kLeft + kWidth, kTop + kHeight});
}

bool StartSettings(const char* saver, HWND host, PROCESS_INFORMATION* process) {
    return host::StartSaver(saver, "/c:" + host::HandleText(host), process);
}

struct Search {
    HWND owner;
    HWND found;
};

BOOL CALLBACK FindOwnedDialog(HWND hWnd, LPARAM lParam) {
    auto* search = reinterpret_cast<Search*>(lParam);
    char title[64] = {};
    GetWindowTextA(hWnd, title, sizeof title);
    if (IsWindowVisible(hWnd) && std::string(title) == "Varno Screen Saver") {
        if (GetWindow(hWnd, GW_OWNER) == search->owner) {
            search->found = hWnd;
            return FALSE;
        }
    }
    return TRUE;
}

// The saver's dialog owned by the host, once it shows; null after ten seconds without.
HWND WaitForDialog(HWND host) {
    for (int i = 0; i < 200; ++i) {
        Search search{host, nullptr};
        EnumWindows(FindOwnedDialog, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr) {
            PumpFor(300);  // let it finish placing itself
            return search.found;
        }
        PumpFor(50);
    }
    return nullptr;
}

LONG CentreX(const RECT& rc) {
    return (rc.left + rc.right) / 2;
}

LONG CentreY(const RECT& rc) {
    return (rc.top + rc.bottom) / 2;
}

// The dialog runs modal to the host, centred over it. Empty when so, else what is wrong.
const char* CheckOwnedAndCentred(HWND host, HWND dialog) {
    if (IsWindowEnabled(host)) {
        return "the host window stays enabled while the settings dialog runs";
    }
    RECT rcHost, rcDialog;
    GetWindowRect(host, &rcHost);
    GetWindowRect(dialog, &rcDialog);
    if (std::labs(CentreX(rcHost) - CentreX(rcDialog)) > 1 ||
        std::labs(CentreY(rcHost) - CentreY(rcDialog)) > 1) {
        std::printf("host (%ld,%ld)-(%ld,%ld), dialog (%ld,%ld)-(%ld,%ld)\n", rcHost.left, rcHost.top,
                    rcHost.right, rcHost.bottom, rcDialog.left, rcDialog.top, rcDialog.right,
                    rcDialog.bottom);
        return "the settings dialog is not centred on the host window";
    }
    return "";
}

bool EndedWithZero(const PROCESS_INFORMATION& process) {
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    return status == 0;
}

int RunClosedWithOk(const char* saver) {
    HWND host = CreateHostWindow();
    PROCESS_INFORMATION process = {};
    if (host == nullptr || !StartSettings(saver, host, &process)) {
        return Fail("the host window or the saver did not start");
    }
    HWND dialog = WaitForDialog(host);
    if (dialog == nullptr) {
        TerminateProcess(process.hProcess, 3);
        return Fail("no settings dialog owned by the host window");
    }
    const char* problem = CheckOwnedAndCentred(host, dialog);
    if (*problem != '\0') {
        TerminateProcess(process.hProcess, 3);
        return Fail(problem);
    }
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    if (!WaitForExit(process.hProcess, 10000) || !EndedWithZero(process)) {
        TerminateProcess(process.hProcess, 3);
        return Fail("OK did not end the saver with status 0");
    }
    if (!IsWindowEnabled(host)) {
        return Fail("the host window stays disabled after the dialog closed");
    }
    DestroyWindow(host);
    std::printf("the dialog ran modal to the host, centred on it, and OK gave the host back\n");
    return 0;
}

int RunHostGoesAway(const char* saver) {
    HWND host = CreateHostWindow();
    PROCESS_INFORMATION process = {};
    if (host == nullptr || !StartSettings(saver, host, &process)) {
        return Fail("the host window or the saver did not start");
    }
    if (WaitForDialog(host) == nullptr) {
        TerminateProcess(process.hProcess, 3);
        return Fail("no settings dialog owned by the host window");
    }
    DestroyWindow(host);
    if (!WaitForExit(process.hProcess, 10000)) {
        TerminateProcess(process.hProcess, 3);
        return Fail("the settings dialog outlived the window that owned it");
    }
    if (!EndedWithZero(process)) {
        return Fail("the saver ended with a status other than 0");
    }
    std::printf("the dialog ended with the host window\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return Fail("usage: settings-host SAVER");
    }
    const int status = RunClosedWithOk(argv[1]);
    return status != 0 ? status : RunHostGoesAway(argv[1]);
}
