#include "HostedShow.h"

#include "SelfDeletingWnd.h"
#include "ShowGlobals.h"
#include "ShowWnd.h"
#include "WinApp.h"

HostedShow::HostedShow(HWND hWndHost, uint32_t settleMs) : m_hWndHost(hWndHost), m_settleMs(settleMs) {}

CWnd* HostedShow::Open() {
    RECT rcHost;
    ::GetClientRect(m_hWndHost, &rcHost);
    m_pShow = AfxCreateSelfDeleting<CShowWnd>(
        [&](CShowWnd& wnd) {
            return wnd.Create(0, WS_CHILD | WS_VISIBLE, rcHost, CWnd::FromHandle(m_hWndHost));
        },
        TRUE);
    m_hWndShow = m_pShow ? m_pShow->m_hWnd : nullptr;
    m_resizeWatch.emplace(rcHost.right, rcHost.bottom, m_settleMs);
    return m_pShow;
}

bool HostedShow::Follow(uint32_t nowMs) {
    // Runs after every message, so only the host is looked at until a new size settles. A
    // show gone with its host, or on its way out, is not remade: the loop ends on the quit
    // message that follows.
    if (!m_resizeWatch || !::IsWindow(m_hWndHost))
        return true;
    RECT rcHost;
    ::GetClientRect(m_hWndHost, &rcHost);
    if (!m_resizeWatch->Settled(rcHost.right, rcHost.bottom, nowMs))
        return true;
    if (m_hWndShow == nullptr || !::IsWindow(m_hWndShow))
        return true;
    // The application's main window passes to the new show window: losing the old one is
    // not the end of the program.
    CWinApp* pApp = AfxGetApp();
    const bool bMainWindow = pApp != nullptr && pApp->m_pMainWnd == m_pShow;
    if (bMainWindow)
        pApp->m_pMainWnd = nullptr;
    m_pShow->DestroyWindow();  // its destructor stops the sound
    ResetShowGlobals();
    CWnd* pShow = Open();
    if (bMainWindow)
        pApp->m_pMainWnd = pShow;
    return pShow != nullptr;
}
