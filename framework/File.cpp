/*
 * Implements CFile over the Win32 file handle calls. Open turns the open flags into CreateFileA's
 * access, share and creation arguments through three helpers, and reports failure through an
 * optional CFileException. The other operations throw an exception built from the system's last
 * error and the file's name. Abort closes quietly, and it runs in the destructor and before each
 * Open, so one object can be opened again.
 */
#include "File.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

namespace {

DWORD AccessOf(UINT nOpenFlags) {
    // The low two bits choose the access: modeRead is 0, modeWrite is 1 and modeReadWrite is 2.
    // The value 3 falls through to read-only.
    switch (nOpenFlags & 0x3) {
        case CFile::modeWrite:
            return GENERIC_WRITE;
        case CFile::modeReadWrite:
            return GENERIC_READ | GENERIC_WRITE;
        default:
            return GENERIC_READ;
    }
}

DWORD ShareModeOf(UINT nOpenFlags) {
    // The bits under 0x70 choose the sharing. shareCompat (0), shareDenyNone and any other value
    // all share both reading and writing.
    switch (nOpenFlags & 0x70) {
        case CFile::shareExclusive:
            return 0;
        case CFile::shareDenyWrite:
            return FILE_SHARE_READ;
        case CFile::shareDenyRead:
            return FILE_SHARE_WRITE;
        default:
            return FILE_SHARE_READ | FILE_SHARE_WRITE;
    }
}

DWORD DispositionOf(UINT nOpenFlags) {
    if ((nOpenFlags & CFile::modeCreate) == 0) {
        return OPEN_EXISTING;
    }
    // modeCreate alone replaces an existing file. With modeNoTruncate it keeps an existing file
    // and creates one only if it is missing. Without modeCreate, the file must already exist.
    return (nOpenFlags & CFile::modeNoTruncate) != 0 ? OPEN_ALWAYS : CREATE_ALWAYS;
}

}  // namespace

CFile::CFile() : m_hFile(hFileNull) {}

CFile::CFile(LPCSTR lpszFileName, UINT nOpenFlags) : m_hFile(hFileNull) {
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error)) {
        // Throws a new heap exception with the cause, system error and name that Open filled into
        // the local one.
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName.c_str());
    }
}

CFile::~CFile() {
    Abort();
}

BOOL CFile::Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
    Abort();
    // The name is stored before opening so that errors for this file carry it; a null name is kept
    // as an empty string.
    m_strFileName = lpszFileName != nullptr ? lpszFileName : "";
    HANDLE hFile = ::CreateFileA(lpszFileName, AccessOf(nOpenFlags), ShareModeOf(nOpenFlags), nullptr,
                                 DispositionOf(nOpenFlags), FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) {
        if (pError != nullptr) {
            const LONG lOsError = static_cast<LONG>(::GetLastError());
            pError->m_cause = CFileException::OsErrorToException(lOsError);
            pError->m_lOsError = lOsError;
            pError->m_strFileName = m_strFileName;
        }
        return FALSE;
    }
    m_hFile = hFile;
    return TRUE;
}

UINT CFile::Read(void* lpBuf, UINT nCount) {
    if (nCount == 0) {
        return 0;
    }
    DWORD dwRead = 0;
    if (!::ReadFile(m_hFile, lpBuf, nCount, &dwRead, nullptr)) {
        ThrowLastError();
    }
    return dwRead;
}

void CFile::Write(const void* lpBuf, UINT nCount) {
    if (nCount == 0) {
        return;
    }
    DWORD dwWritten = 0;
    if (!::WriteFile(m_hFile, lpBuf, nCount, &dwWritten, nullptr)) {
        ThrowLastError();
    }
    // A write that succeeds but takes fewer bytes than asked is reported as a full disk.
    if (dwWritten < nCount) {
        AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, m_strFileName.c_str());
    }
}

LONG CFile::Seek(LONG lOff, UINT nFrom) {
    // Only the low 32 bits of the position are asked for, so offsets and positions are limited to
    // the LONG and DWORD ranges.
    const DWORD dwPosition = ::SetFilePointer(m_hFile, lOff, nullptr, nFrom);
    if (dwPosition == INVALID_SET_FILE_POINTER) {
        ThrowLastError();
    }
    return static_cast<LONG>(dwPosition);
}

void CFile::SeekToBegin() {
    Seek(0, begin);
}

DWORD CFile::SeekToEnd() {
    return static_cast<DWORD>(Seek(0, end));
}

DWORD CFile::GetPosition() const {
    const DWORD dwPosition = ::SetFilePointer(m_hFile, 0, nullptr, FILE_CURRENT);
    if (dwPosition == INVALID_SET_FILE_POINTER) {
        ThrowLastError();
    }
    return dwPosition;
}

DWORD CFile::GetLength() const {
    const DWORD dwLength = ::GetFileSize(m_hFile, nullptr);
    if (dwLength == INVALID_FILE_SIZE) {
        ThrowLastError();
    }
    return dwLength;
}

void CFile::Flush() {
    if (m_hFile != hFileNull && !::FlushFileBuffers(m_hFile)) {
        ThrowLastError();
    }
}

void CFile::Close() {
    if (m_hFile == hFileNull) {
        return;
    }
    HANDLE hFile = m_hFile;
    // The handle is cleared before CloseHandle, so a failed close that throws still leaves the
    // object closed, and the destructor does not close the handle again.
    m_hFile = hFileNull;
    if (!::CloseHandle(hFile)) {
        ThrowLastError();
    }
}

void CFile::Abort() {
    if (m_hFile != hFileNull) {
        ::CloseHandle(m_hFile);
        m_hFile = hFileNull;
    }
}

void CFile::ThrowLastError() const {
    // Reads the thread's last system error and throws it with the cause that OsErrorToException
    // maps it to.
    const LONG lOsError = static_cast<LONG>(::GetLastError());
    AfxThrowFileException(CFileException::OsErrorToException(lOsError), lOsError, m_strFileName.c_str());
}
