// A file on disk, read and written in counted blocks at a current position.
//
// Open reports failure by its result; every other operation that the system refuses
// throws a CFileException (as a heap pointer). Reading at the end of the file is not an
// error: Read answers with fewer bytes than asked for.
#pragma once

#include "FileException.h"

#include <string>

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000
    };
    enum SeekPosition : UINT { begin = FILE_BEGIN, current = FILE_CURRENT, end = FILE_END };

    CFile();
    // Opens at once; throws the CFileException that Open would have filled in.
    CFile(LPCSTR lpszFileName, UINT nOpenFlags);
    // Closes an open file, ignoring any error: call Close() to hear of one.
    ~CFile() override;

    // FALSE when the file cannot be opened; pError, when given, then says why.
    virtual BOOL Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
    // The number of bytes read: fewer than nCount only at the end of the file.
    virtual UINT Read(void* lpBuf, UINT nCount);
    // Writes all nCount bytes or throws (diskFull when the system took only part).
    virtual void Write(const void* lpBuf, UINT nCount);
    // The new position from the start of the file.
    virtual LONG Seek(LONG lOff, UINT nFrom);
    void SeekToBegin();
    DWORD SeekToEnd();
    virtual DWORD GetPosition() const;
    virtual DWORD GetLength() const;
    // Makes the system write what it holds for this file to the disk.
    virtual void Flush();
    virtual void Close();
    // Closes without reporting errors; safe on a closed file.
    virtual void Abort();

    BOOL IsOpen() const { return m_hFile != hFileNull; }
    LPCSTR GetFilePath() const { return m_strFileName.c_str(); }

    HANDLE m_hFile;
    static const HANDLE hFileNull;

private:
    [[noreturn]] void ThrowLastError() const;

    std::string m_strFileName;
};
