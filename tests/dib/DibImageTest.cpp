// The image object itself: the new image, Create, accessors, the colour count rule and the
// run-time class.
#include "BitmapBytes.h"
#include "Dib.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

using namespace dib_test;

namespace {

// True when every slot from nFirst to 255 holds grey i, i, i with a zero reserved byte.
bool IsGreyRampFrom(CDIB& dib, int nFirst) {
    for (int i = nFirst; i < 256; ++i) {
        const RGBQUAD& c = TableEntry(dib, i);
        if (c.rgbBlue != i || c.rgbGreen != i || c.rgbRed != i || c.rgbReserved != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

// A default image is 16 x 16 at 8 bits, and its 16-byte rows need no padding. So its 256 bytes are
// all zero, it owns its bits and its table is a full grey ramp.
TEST(DibImage, NewImageIsSixteenSquareEightBitGreyRampOfZeros) {
    CDIB dib;
    const BITMAPINFOHEADER& header = dib.m_pBMI->bmiHeader;
    EXPECT_EQ(header.biSize, 40u);
    EXPECT_EQ(dib.GetWidth(), 16);
    EXPECT_EQ(dib.GetHeight(), 16);
    EXPECT_EQ(header.biPlanes, 1);
    EXPECT_EQ(header.biBitCount, 8);
    EXPECT_EQ(header.biCompression, 0u);
    EXPECT_EQ(header.biClrUsed, 0u);
    EXPECT_EQ(dib.GetNumColors(), 256);
    EXPECT_EQ(dib.GetStorageWidth(), 16);
    EXPECT_TRUE(dib.m_bMyBits);
    EXPECT_TRUE(IsGreyRampFrom(dib, 0));
    EXPECT_EQ(SnapshotOf(dib).bits, Bytes(256, 0));
    RECT rect;
    dib.GetRect(&rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, 16);
    EXPECT_EQ(rect.bottom, 16);
}

TEST(DibImage, CreatePadsRowsToWholeWords) {
    CDIB dib;
    ASSERT_TRUE(dib.Create(250, 10));
    // 250 rounds up to 252, the next multiple of 4, and ten rows make 2520 bytes.
    EXPECT_EQ(dib.GetStorageWidth(), 252);
    EXPECT_EQ(SnapshotOf(dib).bits, Bytes(2520, 0));
    EXPECT_EQ(dib.GetPixelAddress(0, 9), dib.m_pBits);  // the bottom row comes first
}

// The palette's 20 colours fill the first slots and slots 20 to 255 keep the grey ramp. biClrUsed,
// and with it the colour count, becomes 20.
TEST(DibImage, CreateTakesColoursFromThePaletteOverTheGreyRamp) {
    CPalette palette;
    ASSERT_TRUE(palette.Attach(MakePalette(20)));
    CDIB dib;
    ASSERT_TRUE(dib.Create(8, 4, &palette));
    for (int i = 0; i < 20; ++i) {
        const RGBQUAD& c = TableEntry(dib, i);
        const PALETTEENTRY expected = PaletteColour(i);
        EXPECT_EQ(c.rgbRed, expected.peRed) << i;
        EXPECT_EQ(c.rgbGreen, expected.peGreen) << i;
        EXPECT_EQ(c.rgbBlue, expected.peBlue) << i;
        EXPECT_EQ(c.rgbReserved, 0) << i;
    }
    EXPECT_TRUE(IsGreyRampFrom(dib, 20));
    EXPECT_EQ(dib.m_pBMI->bmiHeader.biClrUsed, 20u);
    EXPECT_EQ(dib.GetNumColors(), 20);
}

// The table has 256 slots: a larger palette gives its first 256 entries.
TEST(DibImage, CreateWithALargerPaletteTakesItsFirst256Entries) {
    HPALETTE hPalette = MakePalette(300);
    ASSERT_NE(hPalette, nullptr);
    CDIB dib;
    // The test keeps the raw palette handle and deletes it itself after the checks.
    ASSERT_TRUE(dib.Create(4, 4, hPalette));
    EXPECT_EQ(dib.m_pBMI->bmiHeader.biClrUsed, 256u);
    const PALETTEENTRY last = PaletteColour(255);
    EXPECT_EQ(TableEntry(dib, 255).rgbRed, last.peRed);
    EXPECT_EQ(TableEntry(dib, 255).rgbGreen, last.peGreen);
    EXPECT_EQ(TableEntry(dib, 255).rgbBlue, last.peBlue);
    ::DeleteObject(hPalette);
}

// Zero and negative sizes, INT_MIN, and sizes whose byte count passes 32 bits are refused with the
// old image intact. For example, 70000 × 70000 is 4.9e9 bytes.
TEST(DibImage, CreateRefusesSizesItCannotHoldAndKeepsTheImage) {
    CDIB dib;
    ASSERT_TRUE(dib.Create(7, 3));
    FillPattern(dib, 1);
    const ImageSnapshot before = SnapshotOf(dib);
    const struct {
        int nWidth, nHeight;
    } cases[] = {{0, 5}, {5, 0}, {-1, 5}, {5, -1}, {INT_MIN, 2}, {INT_MAX, INT_MAX}, {70000, 70000}};
    for (const auto& c : cases) {
        EXPECT_FALSE(dib.Create(c.nWidth, c.nHeight)) << c.nWidth << " x " << c.nHeight;
        EXPECT_EQ(SnapshotOf(dib), before) << c.nWidth << " x " << c.nHeight;
    }
}

// Up to 8 bits the count is biClrUsed when it lies in 1..2^depth, and 2^depth otherwise. So 300 at
// 8 bits gives 256 and 200 at 4 bits gives 16. Above 8 bits it is biClrUsed as given. 0x80000000
// would be negative as an int, yet must still give 256.
TEST(DibImage, ColourCountFollowsDepthAndColoursUsed) {
    const struct {
        WORD wBitCount;
        DWORD dwClrUsed;
        int nExpected;
    } cases[] = {
        {1, 0, 2},  {4, 0, 16}, {8, 0, 256},    {8, 20, 20},    {8, 300, 256},         {4, 200, 16},
        {16, 0, 0}, {24, 0, 0}, {24, 100, 100}, {32, 300, 300}, {8, 0x80000000u, 256},
    };
    for (const auto& c : cases) {
        // Only biSize, biBitCount and biClrUsed are set; every other field is zero.
        BITMAPINFOHEADER header{};
        header.biSize = sizeof(header);
        header.biBitCount = c.wBitCount;
        header.biClrUsed = c.dwClrUsed;
        EXPECT_EQ(CDIB::NumDIBColorEntries(reinterpret_cast<BITMAPINFO*>(&header)), c.nExpected)
            << c.wBitCount << " bits, " << c.dwClrUsed << " used";
        EXPECT_TRUE(CDIB::IsWinDIB(&header));
    }
}

// A core header has no colours-used field: the depth alone decides.
TEST(DibImage, CoreHeaderTakesTheDefaultCount) {
    for (WORD wBitCount : {1, 4, 8, 24}) {
        // The fields are, in order, size, width 4, height 4, one plane and the depth.
        BITMAPCOREHEADER core{sizeof(BITMAPCOREHEADER), 4, 4, 1, wBitCount};
        const auto* pInfo = reinterpret_cast<const BITMAPINFO*>(&core);
        EXPECT_FALSE(CDIB::IsWinDIB(&pInfo->bmiHeader));
        EXPECT_EQ(CDIB::NumDIBColorEntries(pInfo), wBitCount <= 8 ? 1 << wBitCount : 0) << wBitCount;
    }
}

// CDIB must be found by name and derive from CObject at schema 0. It must also create a default
// image 16 pixels wide.
TEST(DibImage, IsRegisteredAsSerializableClassCreatableByName) {
    CRuntimeClass* pClass = CRuntimeClass::FromName("CDIB");
    ASSERT_EQ(pClass, RUNTIME_CLASS(CDIB));
    EXPECT_EQ(pClass->m_wSchema, 0u);
    EXPECT_EQ(pClass->m_pBaseClass, RUNTIME_CLASS(CObject));
    std::unique_ptr<CObject> pObject(CRuntimeClass::CreateObject("CDIB"));
    ASSERT_NE(pObject, nullptr);
    ASSERT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CDIB)));
    EXPECT_TRUE(pObject->IsSerializable());
    EXPECT_EQ(static_cast<CDIB*>(pObject.get())->GetWidth(), 16);
}
