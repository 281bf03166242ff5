// The settings dialog: one "Sound" check box.
#pragma once

#include "Afx.h"
#include "resource.h"

class CConfigDlg : public CDialog {
public:
    enum { IDD = IDD_CONFIG };

    explicit CConfigDlg(CWnd* pParent = nullptr);
    ~CConfigDlg() override;

    int m_bSound;  // the check box: 0 unchecked, 1 checked

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    DECLARE_MESSAGE_MAP()
};
