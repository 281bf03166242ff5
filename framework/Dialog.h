// Modal dialogs on a resource template.
//
// The dialog manager owns the dialog's window procedure; the framework's dialog procedure
// attaches the object on WM_INITDIALOG and routes later messages through the message map.
// A message without an entry, or whose handler asks for Default(), is left to the dialog
// manager's default processing.
#pragma once

#include "DialogPictures.h"
#include "Wnd.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Runs the dialog's own modal loop; IDOK, IDCANCEL or another EndDialog result, or -1
    // when the dialog could not be created.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);

    // Fills the controls from the variables (UpdateData(FALSE)); TRUE lets the dialog
    // manager put the focus on the first control.
    virtual BOOL OnInitDialog();
    // Reads the controls into the variables and ends the dialog with IDOK.
    virtual void OnOK();
    virtual void OnCancel();

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The framework's dialog procedure hands each message to this.
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam);

    LPCSTR m_lpszTemplateName;
    CWnd* m_pParentWnd;

protected:
    DECLARE_MESSAGE_MAP()

private:
    // An owner in another program (the system's settings page) does not take the dialog
    // with it when it goes; the dialog watches it and cancels itself then.
    void WatchOwner();
    BOOL EndIfOwnerGone(UINT_PTR nIDEvent);

    BOOL m_bDefaultRequested = FALSE;
    HWND m_hWndOwner = nullptr;
    DialogPictures m_pictures;
};

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
