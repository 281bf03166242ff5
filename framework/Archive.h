// A buffered stream of bytes over a file, either loading or storing, never both.
//
// The archive reads ahead and writes behind its file, so the file's position is not the
// archive's until Flush(): in a storing archive Flush hands the buffered bytes to the
// file; in a loading one it moves the file back over the bytes read ahead but not yet
// taken. Objects that read or write the file themselves flush first.
#pragma once

#include "File.h"

#include <vector>

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096);
    // A storing archive that was not closed flushes here; errors are lost then, so call
    // Close() to hear of them. bNoFlushOnDelete leaves the buffered bytes unwritten.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    CFile* GetFile() const { return m_pFile; }

    // The number of bytes taken: fewer than nMax only at the end of the file.
    UINT Read(void* lpBuf, UINT nMax);
    // Throws the file's CFileException when the bytes cannot be written.
    void Write(const void* lpBuf, UINT nMax);
    void Flush();
    // Flushes and lets go of the file, which stays open.
    void Close();
    // Lets go of the file without writing what is buffered.
    void Abort();

private:
    void FillBuffer();
    void WriteBuffer();

    CFile* m_pFile;
    UINT m_nMode;
    std::vector<BYTE> m_buffer;
    size_t m_nNext = 0;    // next byte to take (loading) or first free byte (storing)
    size_t m_nFilled = 0;  // bytes read ahead from the file (loading)
};
