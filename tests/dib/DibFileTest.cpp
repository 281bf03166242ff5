// Bitmap files: core headers, bitmaps inside larger files, saving and loading again, the
// named-file forms with their dialogs and message boxes, and archives.
#include "Archive.h"
#include "BitmapBytes.h"
#include "Dib.h"
#include "File.h"
#include "support/ModalScript.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

using namespace dib_test;
using varno_test::ModalScript;

namespace {

// Each test gets its own temporary directory, m_dir, and the built-in file dialog chosen through
// the environment for the test's length.
class DibFileTest : public ::testing::Test {
protected:
    // The port's own file dialog, whatever the desktop has: the tests answer it.
    void SetUp() override { ::setenv("VARNO_FILE_CHOOSER", "builtin", 1); }
    // Unset again so the choice does not carry into tests outside this fixture.
    void TearDown() override { ::unsetenv("VARNO_FILE_CHOOSER"); }

    // Writes the bytes under m_dir and returns the full path, for calls that take a file name.
    std::string Write(const std::string& name, const Bytes& bytes) {
        const std::string path = m_dir.File(name);
        WriteBytes(path, bytes);
        return path;
    }

    ScopedTempDir m_dir;
};

// The pixel rows of a made bitmap file: every byte from the offset stored in its file header to
// the end.
Bytes RowsOf(const Bytes& file) {
    return Bytes(file.begin() + ByteReader(file).U32At(kAtOffBits).value(), file.end());
}

// What a saved file must hold: the file header, the whole header block, the rows.
void ExpectSavedFileOf(const std::string& path, CDIB& dib) {
    // 1078 bytes come before the rows: the 14-byte file header, the 40-byte info header and 256
    // table entries of 4 bytes. The size is asserted first so the indexing below stays inside the
    // file.
    const Bytes saved = ReadBytes(path);
    const ImageSnapshot image = SnapshotOf(dib);
    ASSERT_EQ(saved.size(), 1078 + image.bits.size());
    EXPECT_EQ(saved[0], 'B');
    EXPECT_EQ(saved[1], 'M');
    EXPECT_EQ(ByteReader(saved).U32At(kAtFileSize), saved.size());
    EXPECT_EQ(ByteReader(saved).U32At(kAtOffBits), 1078u);
    // The snapshot's header holds the info header with its 256-slot table, so it must match bytes
    // 14 to 1078.
    EXPECT_EQ(Bytes(saved.begin() + 14, saved.begin() + 1078), image.header);
    EXPECT_EQ(Bytes(saved.begin() + 1078, saved.end()), image.bits);
}

}  // namespace

// A loaded core header must come out as a 40-byte info header with biClrUsed 0. Its colours fill
// the first 2^depth table slots and every later slot is zero, checked byte for byte with reserved
// bytes included. The 24-bit image has no colours, so its whole table is zero.
TEST_F(DibFileTest, CoreHeaderBitmapsLoadWithAnInfoHeader) {
    for (int nBitCount : {1, 4, 8, 24}) {
        const Bytes file = MakeBitmapFile({.width = 5, .height = 3, .bitCount = nBitCount, .core = true});
        CDIB dib;
        ASSERT_TRUE(dib.Load(Write("core.bmp", file).c_str())) << nBitCount;
        const BITMAPINFOHEADER& header = dib.m_pBMI->bmiHeader;
        EXPECT_EQ(header.biSize, 40u);
        EXPECT_EQ(header.biWidth, 5);
        EXPECT_EQ(header.biHeight, 3);
        EXPECT_EQ(header.biPlanes, 1);
        EXPECT_EQ(header.biBitCount, nBitCount);
        EXPECT_EQ(header.biClrUsed, 0u);
        const int nColors = nBitCount <= 8 ? 1 << nBitCount : 0;
        EXPECT_EQ(dib.GetNumColors(), nColors);
        for (int i = 0; i < 256; ++i) {
            const RGBQUAD expected = i < nColors ? TableColor(i) : RGBQUAD{};
            const RGBQUAD& actual = TableEntry(dib, i);
            ASSERT_EQ(std::memcmp(&actual, &expected, sizeof(RGBQUAD)), 0)
                << nBitCount << " bits, entry " << i;
        }
        EXPECT_EQ(SnapshotOf(dib).bits, RowsOf(file)) << nBitCount;
    }
}

// Everything is read relative to where the bitmap starts, and the file is left where it ends.
TEST_F(DibFileTest, LoadsABitmapThatStartsInsideALargerFile) {
    const Bytes bitmap = MakeBitmapFile({.width = 6, .height = 4, .bitCount = 8});
    // The bitmap has 500 bytes of 0xAA before it and 37 of 0x55 after it. After loading, the
    // position must be the bitmap's end, not the file's.
    Bytes file(500, 0xAA);
    file.reserve(500 + bitmap.size() + 37);
    file.insert(file.end(), bitmap.begin(), bitmap.end());
    file.insert(file.end(), 37, 0x55);
    CFile in(Write("inside.bin", file).c_str(), CFile::modeRead);
    in.Seek(500, CFile::begin);
    CDIB dib;
    ASSERT_TRUE(dib.Load(&in));
    EXPECT_EQ(in.GetPosition(), 500 + bitmap.size());
    EXPECT_EQ(dib.GetWidth(), 6);
    // Entry 200 checks that the table was read from the bitmap's own start.
    EXPECT_EQ(TableEntry(dib, 200).rgbRed, TableColor(200).rgbRed);
    EXPECT_EQ(SnapshotOf(dib).bits, RowsOf(bitmap));
}

// A saved bitmap always carries the 256-slot table at offset 54 and its rows at 1078.
TEST_F(DibFileTest, SavedImagesLoadBackUnchanged) {
    // A true-colour image, a 4-bit one, a 1-bit core one and an 8-bit one with a 20-entry table
    // all save in the same layout. Reloading must give back the same header, table and rows.
    const BitmapSpec specs[] = {{.width = 3, .height = 2, .bitCount = 24},
                                {.width = 5, .height = 3, .bitCount = 4},
                                {.width = 9, .height = 5, .bitCount = 1, .core = true},
                                {.width = 7, .height = 2, .bitCount = 8, .tableEntries = 20, .clrUsed = 20}};
    for (const BitmapSpec& desc : specs) {
        CDIB original;
        ASSERT_TRUE(original.Load(Write("original.bmp", MakeBitmapFile(desc)).c_str())) << desc.bitCount;
        const std::string savedPath = m_dir.File("saved.bmp");
        ASSERT_TRUE(original.Save(savedPath.c_str())) << desc.bitCount;
        ExpectSavedFileOf(savedPath, original);
        CDIB reloaded;
        ASSERT_TRUE(reloaded.Load(savedPath.c_str())) << desc.bitCount;
        EXPECT_EQ(SnapshotOf(reloaded), SnapshotOf(original)) << desc.bitCount;
    }
}

// 3 pixels of 3 bytes make 9 bytes, padded to 12 per row. 2 rows make 24, and 1078 + 24 = 1102.
TEST_F(DibFileTest, TrueColourSaveHas1102Bytes) {
    CDIB dib;
    ASSERT_TRUE(
        dib.Load(Write("rgb.bmp", MakeBitmapFile({.width = 3, .height = 2, .bitCount = 24})).c_str()));
    ASSERT_TRUE(dib.Save(m_dir.File("rgb-saved.bmp").c_str()));
    EXPECT_EQ(std::filesystem::file_size(m_dir.File("rgb-saved.bmp")), 1102u);
}

// Offsets in a bitmap file are sought with a LONG, 32 bits on every platform: a bitmap that
// would end past the furthest offset a seek can name is refused from its headers, before
// its rows are read. The file is sparse, so its two gigabytes cost nothing.
TEST_F(DibFileTest, BitmapsPastTheFurthestSeekableOffsetAreRefusedBeforeTheirRows) {
    const Bytes bitmap = MakeBitmapFile({.width = 5, .height = 3, .bitCount = 8});
    // With lastStart the bitmap ends exactly at offset 0x7FFFFFFF. Starting one byte later, its
    // end passes that offset and the load must fail.
    const DWORD lastStart = 0x7FFFFFFFu - static_cast<DWORD>(bitmap.size());
    for (const DWORD dwStart : {lastStart, lastStart + 1}) {
        SCOPED_TRACE(dwStart);
        const std::string path = m_dir.File("sparse.bmp");
        std::FILE* out = std::fopen(path.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        // Seeking past the end before the only write leaves a hole, so the file is large in size
        // but little is stored.
        ASSERT_EQ(::fseeko(out, dwStart, SEEK_SET), 0);
        ASSERT_EQ(std::fwrite(bitmap.data(), 1, bitmap.size(), out), bitmap.size());
        std::fclose(out);
        CFile file(path.c_str(), CFile::modeRead);
        // dwStart is at most 0x7FFFFFFF less the bitmap's size, so it fits a LONG.
        file.Seek(static_cast<LONG>(dwStart), CFile::begin);
        CDIB dib;
        const bool bFits = dwStart == lastStart;
        EXPECT_EQ(dib.Load(&file) != FALSE, bFits);
        if (bFits)
            EXPECT_EQ(file.GetPosition(), dwStart + bitmap.size());
        else
            EXPECT_LT(file.GetPosition(), dwStart + ByteReader(bitmap).U32At(kAtOffBits).value())
                << "the rows were read";
        file.Close();
        // Removed each round so the second file is not written over the first.
        std::filesystem::remove(path);
    }
}

TEST_F(DibFileTest, MissingFileFailsWithoutAMessage) {
    // ModalScript records each dialog and message box shown while it lives. None may appear for a
    // missing file, and the image must keep its pattern.
    ModalScript script;
    CDIB dib;
    FillPattern(dib, 4);
    const ImageSnapshot before = SnapshotOf(dib);
    EXPECT_FALSE(dib.Load(m_dir.File("no-such.bmp").c_str()));
    EXPECT_EQ(SnapshotOf(dib), before);
    EXPECT_TRUE(script.Seen().empty());
}

TEST_F(DibFileTest, SaveThatCannotCreateItsFileSaysSo) {
    ModalScript script;
    // The one expected message box is answered with OK.
    script.Then(ModalScript::Press(IDOK));
    CDIB dib;
    EXPECT_FALSE(dib.Save(m_dir.File("no-such-folder/picture.bmp").c_str()));
    ASSERT_EQ(script.Seen().size(), 1u);
    EXPECT_NE(script.Seen()[0].find("| Failed to open file |"), std::string::npos) << script.Seen()[0];
}

// The system's full device takes the file but none of its bytes.
TEST_F(DibFileTest, SaveThatCannotWriteSaysSo) {
    // Writing to /dev/full fails for want of space, though opening it succeeds.
    ASSERT_TRUE(std::filesystem::exists("/dev/full"));
    ModalScript script;
    script.Then(ModalScript::Press(IDOK));
    CDIB dib;
    EXPECT_FALSE(dib.Save("/dev/full"));
    ASSERT_EQ(script.Seen().size(), 1u);
    EXPECT_NE(script.Seen()[0].find("| Failed to save file |"), std::string::npos) << script.Seen()[0];

    // Given a CFile rather than a name, Save returns FALSE and shows nothing, so the count of
    // messages stays 1.
    CFile full("/dev/full", CFile::modeWrite);
    EXPECT_FALSE(dib.Save(&full));  // the file exception stays inside
    EXPECT_EQ(script.Seen().size(), 1u);
}

// An empty name and a null name each open a dialog. Cancelling each ends the call with FALSE, no
// message box and the image unchanged.
TEST_F(DibFileTest, CancelledDialogsEndQuietly) {
    ModalScript script;
    script.Then(ModalScript::Press(IDCANCEL)).Then(ModalScript::Press(IDCANCEL));
    CDIB dib;
    const ImageSnapshot before = SnapshotOf(dib);
    EXPECT_FALSE(dib.Save(""));
    EXPECT_FALSE(dib.Load(static_cast<LPCSTR>(nullptr)));
    EXPECT_EQ(SnapshotOf(dib), before);
    ASSERT_EQ(script.Seen().size(), 2u);  // the two dialogs, no message box
    // rfind from position 0 tests that the text begins with the dialog's title.
    EXPECT_EQ(script.Seen()[0].rfind("Save As |", 0), 0u) << script.Seen()[0];
    EXPECT_EQ(script.Seen()[1].rfind("Open |", 0), 0u) << script.Seen()[1];
}

// Load("") opens the Open dialog, answered with the typed source path. Save(nullptr) opens Save
// As, answered with the target path. The target exists, so a confirmation follows and Yes replaces
// it.
TEST_F(DibFileTest, WithoutANameTheDialogsAskForOne) {
    const Bytes bitmap = MakeBitmapFile({.width = 4, .height = 4, .bitCount = 8});
    const std::string source = Write("typed.bmp", bitmap);
    const std::string target = Write("replace-me.bmp", Bytes(10, 0));
    ModalScript script;
    script.Then(ModalScript::Type(source, true))
        .Then(ModalScript::Type(target, true))
        .Then(ModalScript::Press(IDYES));  // replace the file that is there
    CDIB dib;
    ASSERT_TRUE(dib.Load(""));
    EXPECT_EQ(SnapshotOf(dib).bits, RowsOf(bitmap));
    ASSERT_TRUE(dib.Save(static_cast<LPCSTR>(nullptr)));
    ExpectSavedFileOf(target, dib);
    ASSERT_EQ(script.Seen().size(), 3u);
    EXPECT_NE(script.Seen()[2].find("already exists"), std::string::npos) << script.Seen()[2];
    // Every scripted answer must have been used.
    EXPECT_EQ(script.UnusedAnswers(), 0u);
}

// The image is stored as a whole bitmap file where the archive stands, between the
// archive's own buffered data.
TEST_F(DibFileTest, ArchivesHoldTheImageAmongOtherData) {
    CDIB original;
    ASSERT_TRUE(original.Create(10, 3));
    FillPattern(original, 2);
    const std::string path = m_dir.File("archive.bin");
    // Markers written before and after the image show that Serialize writes and reads exactly the
    // image's bytes.
    const DWORD dwBefore = 0x11223344, dwAfter = 0x55667788;
    {
        // The storing archive and its file live in this block, so the file is closed before its
        // size is read.
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        EXPECT_TRUE(ar.IsStoring());
        ar.Write(&dwBefore, sizeof(dwBefore));
        original.Serialize(ar);
        ar.Write(&dwAfter, sizeof(dwAfter));
        ar.Close();
    }
    // 10 pixels pad to 12 bytes per row, and 3 rows follow the 1078-byte headers between the two
    // 4-byte markers.
    EXPECT_EQ(std::filesystem::file_size(path), 4u + 1078u + 12u * 3u + 4u);
    CFile file(path.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    EXPECT_TRUE(ar.IsLoading());
    DWORD dwRead = 0;
    ASSERT_EQ(ar.Read(&dwRead, sizeof(dwRead)), 4u);
    EXPECT_EQ(dwRead, dwBefore);
    // The loaded image is created by class name and read through the CObject interface.
    std::unique_ptr<CObject> pLoaded(CRuntimeClass::CreateObject("CDIB"));
    pLoaded->Serialize(ar);
    ASSERT_EQ(ar.Read(&dwRead, sizeof(dwRead)), 4u);
    EXPECT_EQ(dwRead, dwAfter);
    EXPECT_EQ(SnapshotOf(*static_cast<CDIB*>(pLoaded.get())), SnapshotOf(original));
}
