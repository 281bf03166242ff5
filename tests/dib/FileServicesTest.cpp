// The framework's files and archives: counted reads and writes, seeks, the exceptions that
// report what the system refused, and archives whose file stands where they do after Flush.
#include "Archive.h"
#include "BitmapBytes.h"
#include "File.h"

#include <gtest/gtest.h>

using namespace dib_test;

namespace {

// Runs `action` and answers the cause of the CFileException it throws, or -1 for none.
template <class Action>
int CauseThrownBy(Action action) {
    // Framework file exceptions are thrown as pointers; the caught one is freed through Delete
    // after its cause is read, so none leaks.
    try {
        action();
    } catch (CFileException* e) {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

}  // namespace

TEST(FileServices, OpenSaysWhyAFileCannotBeOpened) {
    ScopedTempDir dir;
    const std::string missing = dir.File("missing.bin");
    CFile file;
    CFileException error;
    // Given an exception object, Open reports failure by its return value and fills in the cause,
    // the system error and the file name.
    EXPECT_FALSE(file.Open(missing.c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(error.m_lOsError, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(error.m_strFileName, missing);
    EXPECT_FALSE(file.IsOpen());
    // The constructor has no such object to fill, so the same failure is thrown.
    EXPECT_EQ(CauseThrownBy([&] { CFile opened(missing.c_str(), CFile::modeRead); }),
              CFileException::fileNotFound);
}

TEST(FileServices, ReadsCountedBlocksUpToTheEnd) {
    ScopedTempDir dir;
    WriteBytes(dir.File("ten.bin"), Bytes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    CFile file(dir.File("ten.bin").c_str(), CFile::modeRead | CFile::shareDenyWrite);
    EXPECT_EQ(file.GetLength(), 10u);
    BYTE buffer[4] = {};
    EXPECT_EQ(file.Read(buffer, 4), 4u);
    EXPECT_EQ(buffer[3], 3);
    // Seeking 2 back from the end of 10 bytes lands at 8, so the next read gets only bytes 8 and
    // 9, and buffer[1] is 9.
    EXPECT_EQ(file.Seek(-2, CFile::end), 8);
    EXPECT_EQ(file.Read(buffer, 4), 2u);  // only two bytes are left
    EXPECT_EQ(buffer[1], 9);
    EXPECT_EQ(file.Read(buffer, 4), 0u);
    file.SeekToBegin();
    EXPECT_EQ(file.GetPosition(), 0u);
    EXPECT_EQ(CauseThrownBy([&] { file.Seek(-1, CFile::begin); }), CFileException::badSeek);
}

TEST(FileServices, AWriteTheSystemRefusesThrows) {
    // On Linux every write to /dev/full fails for lack of space, which must map to diskFull.
    CFile full("/dev/full", CFile::modeWrite);
    const BYTE bytes[8] = {};
    EXPECT_EQ(CauseThrownBy([&] { full.Write(bytes, sizeof bytes); }), CFileException::diskFull);

    ScopedTempDir dir;
    CFile readOnly;
    WriteBytes(dir.File("r.bin"), Bytes(3, 0));
    ASSERT_TRUE(readOnly.Open(dir.File("r.bin").c_str(), CFile::modeRead));
    // A write through a read-only handle must throw, whatever cause it maps to.
    EXPECT_NE(CauseThrownBy([&] { readOnly.Write(bytes, sizeof bytes); }), -1);
}

TEST(FileServices, CreateTruncatesUnlessToldNotTo) {
    ScopedTempDir dir;
    const std::string path = dir.File("f.bin");
    WriteBytes(path, Bytes(20, 1));
    {
        // The inner block closes keep before fresh opens the same file with exclusive sharing.
        CFile keep(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
        EXPECT_EQ(keep.GetLength(), 20u);
    }
    CFile fresh(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
    EXPECT_EQ(fresh.GetLength(), 0u);
}

TEST(FileServices, StoringArchiveWritesBehindUntilFlushed) {
    ScopedTempDir dir;
    CFile file(dir.File("a.bin").c_str(), CFile::modeCreate | CFile::modeReadWrite);
    CArchive ar(&file, CArchive::store, 64);
    const Bytes small(10, 0x11), large(100, 0x22);
    ar.Write(small.data(), 10);
    // Ten bytes fit in the 64-byte buffer, so nothing reaches the file until Flush.
    EXPECT_EQ(file.GetLength(), 0u);
    ar.Flush();
    EXPECT_EQ(file.GetPosition(), 10u);
    ar.Write(small.data(), 10);
    ar.Write(large.data(), 100);  // larger than the buffer: what was buffered goes first
    ar.Close();
    EXPECT_EQ(ar.GetFile(), nullptr);
    const Bytes written = ReadBytes(dir.File("a.bin"));
    // 10 + 10 + 100 = 120 bytes in order: the last buffered byte sits at index 19, and the large
    // block starts at index 20.
    ASSERT_EQ(written.size(), 120u);
    EXPECT_EQ(written[19], 0x11);
    EXPECT_EQ(written[20], 0x22);
}

TEST(FileServices, LoadingArchiveReadsAheadAndFlushStepsBack) {
    ScopedTempDir dir;
    Bytes content(300);
    for (size_t i = 0; i < content.size(); ++i) {
        content[i] = static_cast<BYTE>(i);
    }
    WriteBytes(dir.File("l.bin"), content);
    CFile file(dir.File("l.bin").c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load, 64);
    BYTE buffer[200] = {};
    ASSERT_EQ(ar.Read(buffer, 5), 5u);
    EXPECT_EQ(file.GetPosition(), 64u);  // a buffer's worth read ahead
    ar.Flush();
    // Flush hands back the 59 bytes read ahead but not consumed by seeking the file back to 5.
    EXPECT_EQ(file.GetPosition(), 5u);
    ASSERT_EQ(ar.Read(buffer, 200), 200u);
    EXPECT_EQ(buffer[0], 5);
    EXPECT_EQ(buffer[199], 204);
    // Bytes 5 to 204 came before; 300 - 205 = 95 remain, the last of them 299, which is stored as
    // 43 in a byte.
    EXPECT_EQ(ar.Read(buffer, 200), 95u);  // the end of the file
    EXPECT_EQ(buffer[94], 299 % 256);
}
