// The palette of an image's table, and remapping an image to a palette.
#include "BitmapBytes.h"
#include "Dib.h"
#include "DibPalette.h"

#include <gtest/gtest.h>

using namespace dib_test;

namespace {

// Asking GetObjectA for a WORD from a palette gives its entry count, and that many entries are
// then read.
std::vector<PALETTEENTRY> EntriesOf(HPALETTE hPalette) {
    WORD wCount = 0;
    ::GetObjectA(hPalette, sizeof(wCount), &wCount);
    std::vector<PALETTEENTRY> entries(wCount);
    ::GetPaletteEntries(hPalette, 0, wCount, entries.data());
    return entries;
}

// An image loaded from a made bitmap file.
std::unique_ptr<CDIB> LoadedImage(const BitmapSpec& desc) {
    ScopedTempDir dir;
    WriteBytes(dir.File("image.bmp"), MakeBitmapFile(desc));
    auto pDib = std::make_unique<CDIB>();
    EXPECT_TRUE(pDib->Load(dir.File("image.bmp").c_str()));
    return pDib;
}

// The GDI's nearest index for a table entry's colour, which is the value a remapped pixel is
// expected to hold.
BYTE Nearest(HPALETTE hPalette, const RGBQUAD& colour) {
    return static_cast<BYTE>(
        ::GetNearestPaletteIndex(hPalette, RGB(colour.rgbRed, colour.rgbGreen, colour.rgbBlue)));
}

// The first nEntries slots must hold the test palette's colours and every later slot must be zero.
// Reserved bytes must be zero and biClrUsed must be nEntries.
void ExpectTableIsPalette(CDIB& dib, int nEntries) {
    for (int i = 0; i < 256; ++i) {
        const RGBQUAD& entry = TableEntry(dib, i);
        const PALETTEENTRY expected = i < nEntries ? PaletteColour(i) : PALETTEENTRY{};
        EXPECT_EQ(entry.rgbRed, expected.peRed) << i;
        EXPECT_EQ(entry.rgbGreen, expected.peGreen) << i;
        EXPECT_EQ(entry.rgbBlue, expected.peBlue) << i;
        EXPECT_EQ(entry.rgbReserved, 0) << i;
    }
    EXPECT_EQ(dib.m_pBMI->bmiHeader.biClrUsed, DWORD(nEntries));
}

}  // namespace

// A default image's grey table gives 256 palette entries i, i, i with no flags. CDIBPalette
// reports CPalette's run-time class.
TEST(DibPalette, NewImageGivesA256EntryGreyPalette) {
    CDIB dib;
    CDIBPalette palette;
    ASSERT_TRUE(palette.Create(&dib));
    const std::vector<PALETTEENTRY> entries = EntriesOf(palette);
    ASSERT_EQ(entries.size(), 256u);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(entries[i].peRed, i);
        EXPECT_EQ(entries[i].peGreen, i);
        EXPECT_EQ(entries[i].peBlue, i);
        EXPECT_EQ(entries[i].peFlags, 0);
    }
    EXPECT_EQ(palette.GetRuntimeClass(), RUNTIME_CLASS(CPalette));
}

// With biClrUsed 20 only 20 entries are made, in the table's order.
TEST(DibPalette, TakesOnlyTheColoursInUseInTableOrder) {
    std::unique_ptr<CDIB> pDib =
        LoadedImage({.width = 4, .height = 2, .bitCount = 8, .tableEntries = 20, .clrUsed = 20});
    CDIBPalette palette;
    ASSERT_TRUE(palette.Create(pDib.get()));
    const std::vector<PALETTEENTRY> entries = EntriesOf(palette);
    ASSERT_EQ(entries.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        const RGBQUAD colour = TableColor(i);
        EXPECT_EQ(entries[i].peRed, colour.rgbRed) << i;
        EXPECT_EQ(entries[i].peGreen, colour.rgbGreen) << i;
        EXPECT_EQ(entries[i].peBlue, colour.rgbBlue) << i;
    }
}

// A true-colour image with no table, a null table, a zero count and a null image are each refused.
// The palette made first stays held with its 256 entries.
TEST(DibPalette, ARefusedCreateKeepsThePaletteHeld) {
    CDIB greys;
    CDIBPalette palette;
    ASSERT_TRUE(palette.Create(&greys));
    const HGDIOBJ hHeld = palette.m_hObject;
    std::unique_ptr<CDIB> pTrueColour = LoadedImage({.width = 2, .height = 2, .bitCount = 24});
    EXPECT_FALSE(palette.Create(pTrueColour.get()));
    EXPECT_FALSE(palette.Create(static_cast<const RGBQUAD*>(nullptr), 5));
    EXPECT_FALSE(palette.Create(&TableEntry(greys, 0), 0));
    EXPECT_FALSE(palette.Create(static_cast<CDIB*>(nullptr)));
    EXPECT_EQ(palette.m_hObject, hHeld);
    EXPECT_EQ(EntriesOf(palette).size(), 256u);
}

// The second palette is made from 3 entries starting at slot 10 of the grey ramp, so its first red
// is 10. GetObjectType returning 0 shows the first handle was deleted.
TEST(DibPalette, EachCreateReplacesTheHeldPalette) {
    CDIB dib;
    CDIBPalette palette;
    ASSERT_TRUE(palette.Create(&dib));
    const HGDIOBJ hFirst = palette.m_hObject;
    ASSERT_TRUE(palette.Create(&TableEntry(dib, 10), 3));
    EXPECT_NE(palette.m_hObject, hFirst);
    EXPECT_EQ(::GetObjectType(hFirst), 0u) << "the first palette was not deleted";
    EXPECT_EQ(EntriesOf(palette)[0].peRed, 10);
    EXPECT_EQ(EntriesOf(palette).size(), 3u);
}

TEST(DibColourMapping, EightBitPixelsBecomeNearestPaletteIndices) {
    std::unique_ptr<CDIB> pDib = LoadedImage({.width = 6, .height = 3, .bitCount = 8});
    const ImageSnapshot before = SnapshotOf(*pDib);
    CPalette palette;
    ASSERT_TRUE(palette.Attach(MakePalette(20)));
    ASSERT_TRUE(pDib->MapColorsToPalette(&palette));
    const ImageSnapshot after = SnapshotOf(*pDib);
    // The header snapshot's table follows the 40-byte info header, so it gives each old index's
    // colour.
    const auto* pOldTable = reinterpret_cast<const RGBQUAD*>(before.header.data() + sizeof(BITMAPINFOHEADER));
    for (size_t k = 0; k < before.bits.size(); ++k) {  // the rows' filler bytes included
        // Width 6 makes 8-byte rows, so each row's 2 filler bytes are expected to be mapped like
        // pixels.
        ASSERT_EQ(after.bits[k], Nearest(palette, pOldTable[before.bits[k]])) << "byte " << k;
    }
    ExpectTableIsPalette(*pDib, 20);
    EXPECT_EQ(pDib->GetNumColors(), 20);
}

TEST(DibColourMapping, FourBitPixelsRemapEachNibble) {
    std::unique_ptr<CDIB> pDib = LoadedImage({.width = 4, .height = 2, .bitCount = 4});
    const RGBQUAD colour1 = TableEntry(*pDib, 1), colour2 = TableEntry(*pDib, 2);
    *pDib->GetPixelAddress(0, 0) = 0x12;
    CPalette palette;
    ASSERT_TRUE(palette.Attach(MakePalette(16)));
    ASSERT_TRUE(pDib->MapColorsToPalette(static_cast<HPALETTE>(palette.m_hObject)));
    const BYTE expected = static_cast<BYTE>(Nearest(palette, colour1) << 4 | Nearest(palette, colour2));
    EXPECT_EQ(*pDib->GetPixelAddress(0, 0), expected);
    ExpectTableIsPalette(*pDib, 16);
}

TEST(DibColourMapping, TrueColourPixelsSnapToTheNearestEntry) {
    // 5 pixels of 3 bytes need 15 bytes, padded to 16 per row.
    std::unique_ptr<CDIB> pDib = LoadedImage({.width = 5, .height = 2, .bitCount = 24});
    const ImageSnapshot before = SnapshotOf(*pDib);
    CPalette palette;
    ASSERT_TRUE(palette.Attach(MakePalette(20)));
    ASSERT_TRUE(pDib->MapColorsToPalette(&palette));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 5; ++x) {
            const size_t at = size_t(1 - y) * 16 + size_t(x) * 3;  // stride 16, bottom row first
            const RGBQUAD old{before.bits[at], before.bits[at + 1], before.bits[at + 2], 0};
            const PALETTEENTRY snapped = PaletteColour(Nearest(palette, old));
            const BYTE* pPixel = pDib->GetPixelAddress(x, y);
            EXPECT_EQ(pPixel[0], snapped.peBlue) << x << ", " << y;
            EXPECT_EQ(pPixel[1], snapped.peGreen) << x << ", " << y;
            EXPECT_EQ(pPixel[2], snapped.peRed) << x << ", " << y;
        }
    }
    // Byte 15 is the bottom row's padding.
    EXPECT_EQ(SnapshotOf(*pDib).bits[15], before.bits[15]);  // row filler is left alone
    // The depth stays 24; above 8 bits the count is biClrUsed, now 20.
    EXPECT_EQ(pDib->m_pBMI->bmiHeader.biBitCount, 24);
    EXPECT_EQ(pDib->GetNumColors(), 20);
}

// A 1-bit image, a null palette passed either way and a palette of 300 entries are each refused.
// Both images stay unchanged.
TEST(DibColourMapping, RefusesWithoutChangingAnything) {
    std::unique_ptr<CDIB> pOneBit = LoadedImage({.width = 9, .height = 2, .bitCount = 1});
    CDIB eightBit;
    FillPattern(eightBit, 5);
    CPalette small, large;
    ASSERT_TRUE(small.Attach(MakePalette(20)));
    ASSERT_TRUE(large.Attach(MakePalette(300)));  // more than the table's 256 slots
    const ImageSnapshot oneBitBefore = SnapshotOf(*pOneBit), eightBitBefore = SnapshotOf(eightBit);
    EXPECT_FALSE(pOneBit->MapColorsToPalette(&small));
    EXPECT_FALSE(eightBit.MapColorsToPalette(static_cast<CPalette*>(nullptr)));
    EXPECT_FALSE(eightBit.MapColorsToPalette(static_cast<HPALETTE>(nullptr)));
    EXPECT_FALSE(eightBit.MapColorsToPalette(&large));
    EXPECT_EQ(SnapshotOf(*pOneBit), oneBitBefore);
    EXPECT_EQ(SnapshotOf(eightBit), eightBitBefore);
}
