/*
 * Runs modal dialogs from resource templates. AfxDlgProc attaches the object on WM_INITDIALOG and
 * passes every later message to DialogProc. DialogProc watches the owner window with a timer,
 * enlarges the picture controls and later restores them, and routes each message through the
 * message map. A handler's call to DefWindowProc only sets a flag, so the dialog procedure returns
 * FALSE and the dialog manager does the default processing.
 */
#include "Dialog.h"

#include "WinApp.h"

namespace {

// The framework's own timer on a modal dialog; far above anything a dialog's code would use.
constexpr UINT_PTR kOwnerWatchTimer = 0xEF00;
// Milliseconds between checks that the owner window still exists.
constexpr UINT kOwnerWatchPeriod = 200;

}  // namespace

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, CDialog::OnOK)
ON_COMMAND(IDCANCEL, CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCEA(nIDTemplate)), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal() {
    HWND hWndParent = m_pParentWnd != nullptr ? m_pParentWnd->m_hWnd : nullptr;
    return ::DialogBoxParamA(AfxGetResourceHandle(), m_lpszTemplateName, hWndParent, AfxDlgProc,
                             reinterpret_cast<LPARAM>(this));
}

void CDialog::EndDialog(int nResult) {
    ::EndDialog(m_hWnd, nResult);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // When UpdateData returns FALSE, the dialog stays open.
    if (!UpdateData(TRUE)) {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

LRESULT CDialog::DefWindowProc(UINT, WPARAM, LPARAM) {
    // The dialog manager runs its default processing once the dialog procedure returns
    // FALSE; calling it from here would re-enter this procedure.
    m_bDefaultRequested = TRUE;
    return 0;
}

void CDialog::WatchOwner() {
    m_hWndOwner = ::GetWindow(m_hWnd, GW_OWNER);
    if (m_hWndOwner != nullptr) {
        ::SetTimer(m_hWnd, kOwnerWatchTimer, kOwnerWatchPeriod, nullptr);
    }
}

BOOL CDialog::EndIfOwnerGone(UINT_PTR nIDEvent) {
    if (nIDEvent != kOwnerWatchTimer || m_hWndOwner == nullptr) {
        return FALSE;
    }
    if (!::IsWindow(m_hWndOwner)) {
        ::KillTimer(m_hWnd, kOwnerWatchTimer);
        m_hWndOwner = nullptr;
        // Cancelling ends the dialog with IDCANCEL, just as the Cancel button does.
        OnCancel();
    }
    return TRUE;
}

INT_PTR CDialog::DialogProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        WatchOwner();
        m_pictures.Enlarge(m_hWnd);
        return OnInitDialog();
    }
    if (message == WM_DESTROY) {
        m_pictures.Restore();
    }
    if (message == WM_TIMER && EndIfOwnerGone(wParam)) {
        return TRUE;
    }
    // The flag is saved and restored around the dispatch, so a message sent while another is being
    // handled neither clears nor takes the outer message's request.
    const BOOL bOuterRequest = m_bDefaultRequested;
    m_bDefaultRequested = FALSE;
    LRESULT lResult = 0;
    const BOOL bHandled = OnWndMsg(message, wParam, lParam, &lResult);
    const BOOL bDefault = m_bDefaultRequested;
    m_bDefaultRequested = bOuterRequest;
    if (!bHandled || bDefault) {
        return FALSE;
    }
    ::SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, lResult);
    return TRUE;
}

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    auto* pDlg = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hWnd));
    if (pDlg == nullptr) {
        // Messages before WM_INITDIALOG (fonts, creation) get the dialog manager's defaults.
        if (nMsg != WM_INITDIALOG) {
            return FALSE;
        }
        // The lParam of WM_INITDIALOG is the this pointer that DoModal passed to DialogBoxParamA.
        pDlg = reinterpret_cast<CDialog*>(lParam);
        pDlg->Attach(hWnd);
    }
    CWnd::CurrentMessage current(hWnd, nMsg, wParam, lParam);
    const INT_PTR nResult = pDlg->DialogProc(nMsg, wParam, lParam);
    if (nMsg == WM_NCDESTROY) {
        pDlg->FinishNcDestroy();  // may delete the object: nothing touches it afterwards
    }
    return nResult;
}
