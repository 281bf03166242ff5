/*
 * Wraps the system's ANSI open and save file dialogs. The constructor fills the OPENFILENAMEA
 * block so that it points at the object's own buffers and strings. DoModal runs the chosen dialog
 * on that block, and the getters then take apart the path the dialog wrote into the file-name
 * buffer. The block holds pointers into members, so it is only usable while the object lives.
 */
#include "FileDialog.h"

#include "Wnd.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CFileDialog, CObject)

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                         LPCSTR lpszFilter, CWnd* pParentWnd)
    : m_ofn{}, m_bOpenFileDialog(bOpenFileDialog), m_szFileName{}, m_szFileTitle{} {
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.hwndOwner = pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr;
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
    m_ofn.lpstrFile = m_szFileName;
    // The buffer is char, so its sizeof equals its length in characters, MAX_PATH.
    m_ofn.nMaxFile = sizeof(m_szFileName);
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = sizeof(m_szFileTitle);
    if (lpszFileName != nullptr) {
        // At most MAX_PATH-1 characters are copied, and the value-initialised buffer keeps its
        // last null, so a long name is cut short but still ends properly.
        std::strncpy(m_szFileName, lpszFileName, sizeof(m_szFileName) - 1);
    }
    if (lpszDefExt != nullptr) {
        m_strDefExt = lpszDefExt;
        // lpstrDefExt points into m_strDefExt, so that string must not be changed afterwards.
        m_ofn.lpstrDefExt = m_strDefExt.c_str();
    }
    if (lpszFilter != nullptr) {
        m_strFilter = lpszFilter;
        // "Text|*.txt||" becomes "Text\0*.txt\0\0", and the two nulls appended below follow it.
        for (char& ch : m_strFilter) {
            if (ch == '|') {
                ch = '\0';
            }
        }
        // The system's list ends with an empty string: two nulls in a row.
        m_strFilter.append(2, '\0');
        m_ofn.lpstrFilter = m_strFilter.c_str();
    }
}

CFileDialog::~CFileDialog() = default;

INT_PTR CFileDialog::DoModal() {
    const BOOL bChosen = m_bOpenFileDialog ? ::GetOpenFileNameA(&m_ofn) : ::GetSaveFileNameA(&m_ofn);
    // Both dialog functions return zero on cancel and on error alike, so both become IDCANCEL.
    return bChosen ? IDOK : IDCANCEL;
}

std::string CFileDialog::GetPathName() const {
    return m_szFileName;
}

std::string CFileDialog::GetFileName() const {
    const std::string strPath = GetPathName();
    const size_t nSlash = strPath.find_last_of("\\/");
    // Keeps the text after the last backslash or slash, so "C:\a\b.txt" gives "b.txt". A path with
    // neither character is returned whole.
    return nSlash == std::string::npos ? strPath : strPath.substr(nSlash + 1);
}

std::string CFileDialog::GetFileExt() const {
    const std::string strName = GetFileName();
    const size_t nDot = strName.find_last_of('.');
    // Only the name is searched, so "C:\v1.2\readme" gives "". "a.tar.gz" gives "gz".
    return nDot == std::string::npos ? std::string() : strName.substr(nDot + 1);
}
