// The system's open and save dialogs: a filter list in the framework's "text|patterns|...||"
// form, flags, and the chosen path afterwards.
#pragma once

#include "Object.h"

#include <string>

class CWnd;

class CFileDialog : public CObject {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // lpszFilter: pairs of description and patterns separated by '|', ending in "||".
    CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr,
                DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = nullptr,
                CWnd* pParentWnd = nullptr);
    ~CFileDialog() override;

    // IDOK when a file was chosen, IDCANCEL when the dialog was cancelled or failed.
    virtual INT_PTR DoModal();

    // The chosen file: full path, name with extension, extension without the dot.
    std::string GetPathName() const;
    std::string GetFileName() const;
    std::string GetFileExt() const;

    OPENFILENAMEA m_ofn;
    BOOL m_bOpenFileDialog;

private:
    std::string m_strFilter;  // the filter with '|' turned into the system's '\0'
    std::string m_strDefExt;
    char m_szFileName[MAX_PATH];
    char m_szFileTitle[MAX_PATH];
};
