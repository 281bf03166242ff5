/*
 * Plays the user in a modal dialog: the constructor becomes the single active user and starts a
 * 100 ms thread timer, whose first tick stops itself and hands the main window to the action once.
 */
#include "DialogUser.h"

#include "resource.h"

#include <utility>

namespace varno_test {

namespace {
DialogUser* g_pActiveUser = nullptr;
}

DialogUser::DialogUser(std::function<void(CWnd*)> action) : m_action(std::move(action)) {
    g_pActiveUser = this;
    m_nTimer = ::SetTimer(nullptr, 0, 100, &DialogUser::OnTimer);
}

DialogUser::~DialogUser() {
    ::KillTimer(nullptr, m_nTimer);
    g_pActiveUser = nullptr;
}

void CALLBACK DialogUser::OnTimer(HWND, UINT, UINT_PTR nIDEvent, DWORD) {
    ::KillTimer(nullptr, nIDEvent);
    DialogUser* pUser = g_pActiveUser;
    CWnd* pDialog = AfxGetMainWnd();
    if (pUser == nullptr || pDialog == nullptr || pDialog->m_hWnd == nullptr) {
        return;
    }
    pUser->m_bActed = true;
    pUser->m_action(pDialog);
}

void SetSoundAndPress(CWnd* pDialog, bool bChecked, int nButton) {
    ::CheckDlgButton(pDialog->m_hWnd, IDC_SOUND, bChecked ? BST_CHECKED : BST_UNCHECKED);
    // Posted, not sent, so the click reaches the dialog through its own loop after the callback
    // returns.
    pDialog->PostMessage(WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED), 0);
}

}  // namespace varno_test
