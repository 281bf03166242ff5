/*
 * The settings dialog: data exchange fills its single check box from m_bSound when it opens and
 * copies the box back into m_bSound when it is closed with OK. The dialog is centred as it opens.
 */
#include "ConfigDlg.h"

BEGIN_MESSAGE_MAP(CConfigDlg, CDialog)
END_MESSAGE_MAP()

CConfigDlg::CConfigDlg(CWnd* pParent) : CDialog(IDD, pParent), m_bSound(1) {}

CConfigDlg::~CConfigDlg() = default;

void CConfigDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_SOUND, m_bSound);
}

BOOL CConfigDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}
