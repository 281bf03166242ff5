// Dialog data exchange: moves values between a dialog's controls and its member variables.
#pragma once

#include "Win32Api.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;  // TRUE: controls to variables; FALSE: variables to controls
    CWnd* m_pDlgWnd;
};

// A check box and an int: 0 unchecked, 1 checked, 2 indeterminate. A value outside 0..2
// is shown as unchecked.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
