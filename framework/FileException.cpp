/*
 * Builds file exceptions and maps system error codes to the portable causes. The throw helper
 * allocates each exception on the heap.
 */
#include "FileException.h"

IMPLEMENT_DYNAMIC(CFileException, CException)

CFileException::CFileException(int cause, LONG lOsError, LPCSTR lpszFileName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszFileName != nullptr ? lpszFileName : "") {}

CFileException::~CFileException() = default;

// Any code not listed, such as a sharing violation, becomes generic, so some causes in the enum
// never come from this mapping.
int CFileException::OsErrorToException(LONG lOsError) {
    switch (lOsError) {
        case NO_ERROR:
            return none;
        case ERROR_FILE_NOT_FOUND:
            return fileNotFound;
        case ERROR_PATH_NOT_FOUND:
            return badPath;
        case ERROR_ACCESS_DENIED:
            return accessDenied;
        case ERROR_INVALID_HANDLE:
            return invalidFile;
        case ERROR_HANDLE_EOF:
            return endOfFile;
        case ERROR_DISK_FULL:
            return diskFull;
        case ERROR_NEGATIVE_SEEK:
            return badSeek;
        default:
            return generic;
    }
}

void AfxThrowFileException(int cause, LONG lOsError, LPCSTR lpszFileName) {
    // The exception is made with new and thrown as a pointer, so whoever catches it owns it.
    throw new CFileException(cause, lOsError, lpszFileName);
}
