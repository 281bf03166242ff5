// What went wrong with a file: a portable cause, the system's own error code and the file's
// name. File operations throw it (as a heap pointer) when they cannot do what was asked.
#pragma once

#include "Exception.h"

#include <string>

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum {
        none,
        generic,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    explicit CFileException(int cause = none, LONG lOsError = -1, LPCSTR lpszFileName = nullptr);
    ~CFileException() override;

    // The cause that stands for a system error code (GetLastError's values).
    static int OsErrorToException(LONG lOsError);

    int m_cause;
    LONG m_lOsError;
    std::string m_strFileName;
};

// Throws a new CFileException; the catcher calls Delete() on it.
[[noreturn]] void AfxThrowFileException(int cause, LONG lOsError = -1, LPCSTR lpszFileName = nullptr);
