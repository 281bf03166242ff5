/*
 * Implements the buffered archive over a CFile. Read serves bytes from a buffer that FillBuffer
 * refills from the file, and Write gathers bytes that WriteBuffer hands on to the file. m_nNext
 * and m_nFilled track the buffer in both modes. Requests at least as large as the buffer bypass
 * it. Flush brings the file's position into line with the archive's, and the destructor flushes
 * unless bNoFlushOnDelete is set.
 */
#include "Archive.h"

#include <algorithm>
#include <cstring>

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize)
    : m_pFile(pFile), m_nMode(nMode), m_buffer(static_cast<size_t>(std::max(nBufSize, 16))) {}

CArchive::~CArchive() {
    if (m_pFile == nullptr) {
        return;
    }
    if ((m_nMode & bNoFlushOnDelete) == 0) {
        try {
            // Any CException thrown while flushing is deleted here, because an exception leaving a
            // destructor would end the program.
            Flush();
        } catch (CException* e) {
            e->Delete();
        }
    }
    m_pFile = nullptr;
}

UINT CArchive::Read(void* lpBuf, UINT nMax) {
    auto* pOut = static_cast<BYTE*>(lpBuf);
    UINT nTaken = 0;
    while (nTaken < nMax) {
        if (m_nNext == m_nFilled) {
            // A request larger than the buffer goes straight to the file.
            if (nMax - nTaken >= m_buffer.size()) {
                // The buffer is empty here, so the file's next byte is the archive's next byte.
                // For example, with a 4096-byte buffer and 5000 bytes wanted, all 5000 come
                // straight from the file.
                return nTaken + m_pFile->Read(pOut + nTaken, nMax - nTaken);
            }
            FillBuffer();
            // No bytes read ahead means the end of the file, so the bytes taken so far are
            // returned.
            if (m_nFilled == 0) {
                break;
            }
        }
        const size_t nChunk = std::min<size_t>(nMax - nTaken, m_nFilled - m_nNext);
        std::memcpy(pOut + nTaken, m_buffer.data() + m_nNext, nChunk);
        m_nNext += nChunk;
        nTaken += static_cast<UINT>(nChunk);
    }
    return nTaken;
}

void CArchive::Write(const void* lpBuf, UINT nMax) {
    // Pending bytes are written out first so that they stay ahead of the new ones in the file,
    // whether the new ones are buffered or written directly.
    if (m_nNext + nMax > m_buffer.size()) {
        WriteBuffer();
    }
    if (nMax >= m_buffer.size()) {
        m_pFile->Write(lpBuf, nMax);
        return;
    }
    std::memcpy(m_buffer.data() + m_nNext, lpBuf, nMax);
    m_nNext += nMax;
}

void CArchive::Flush() {
    if (m_pFile == nullptr) {
        return;
    }
    if (IsStoring()) {
        WriteBuffer();
        return;
    }
    const size_t nUnread = m_nFilled - m_nNext;
    m_nNext = m_nFilled = 0;
    if (nUnread != 0) {
        // Stepping back over the unread bytes puts the file where the caller has read to. For
        // example, 4096 bytes read ahead with 1000 taken moves the file back 3096.
        m_pFile->Seek(-static_cast<LONG>(nUnread), CFile::current);
    }
}

void CArchive::Close() {
    Flush();
    m_pFile = nullptr;
}

void CArchive::Abort() {
    m_nNext = m_nFilled = 0;
    m_pFile = nullptr;
}

void CArchive::FillBuffer() {
    m_nNext = 0;
    m_nFilled = m_pFile->Read(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
}

void CArchive::WriteBuffer() {
    if (m_nNext == 0) {
        return;
    }
    const size_t nPending = m_nNext;
    m_nNext = 0;
    m_pFile->Write(m_buffer.data(), static_cast<UINT>(nPending));
}
