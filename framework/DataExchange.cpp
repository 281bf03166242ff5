/*
 * Carries the direction of an exchange and its dialog, and moves check-box states to or from an
 * int.
 */
#include "DataExchange.h"

#include "Wnd.h"

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    if (pDX->m_bSaveAndValidate) {
        // Reading takes whatever state BM_GETCHECK reports, with no range check.
        value = static_cast<int>(pDX->m_pDlgWnd->SendDlgItemMessage(nIDC, BM_GETCHECK));
        return;
    }
    const int nState = (value < 0 || value > 2) ? 0 : value;
    pDX->m_pDlgWnd->SendDlgItemMessage(nIDC, BM_SETCHECK, static_cast<WPARAM>(nState));
}
