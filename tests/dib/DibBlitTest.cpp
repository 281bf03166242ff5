// Pixel addresses, and the copies between 8-bit images: same size, stretched by nearest
// sampling, doubled; with and without a transparent index; clipped to both images.
#include "BitmapBytes.h"
#include "Dib.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

using namespace dib_test;

namespace {

// A blit as StretchBits takes it: the destination rectangle's corner and size, then the source
// rectangle's. The tests build the CopyBits and DoubleBits calls from the same fields, so one
// ReferenceBlit checks all three.
struct Blit {
    int xDest, yDest, nWidthDest, nHeightDest;
    int xSrc, ySrc, nWidthSrc, nHeightSrc;
};

// An 8-bit image of the given size, filled by FillPattern with nSeed. It uses EXPECT rather than
// ASSERT because the function returns a value, so a failed Create is recorded and the image is
// still returned.
std::unique_ptr<CDIB> Image(int nWidth, int nHeight, int nSeed) {
    auto pDib = std::make_unique<CDIB>();
    EXPECT_TRUE(pDib->Create(nWidth, nHeight));
    FillPattern(*pDib, nSeed);
    return pDib;
}

// Gives an image of the same size whose pixel bytes, row padding included, equal dib's. Storage
// width times height bytes are copied over the fresh image's pattern, so a blit into one and a
// reference blit into the other start alike.
std::unique_ptr<CDIB> Copy(CDIB& dib) {
    auto pCopy = Image(dib.GetWidth(), dib.GetHeight(), 0);
    std::memcpy(pCopy->m_pBits, dib.m_pBits, size_t(dib.GetStorageWidth()) * size_t(dib.GetHeight()));
    return pCopy;
}

// What any of the blits must leave: every destination pixel inside the destination
// rectangle whose sample lies inside the source takes that sample, unless transparent.
void ReferenceBlit(CDIB& src, CDIB& dest, const Blit& b, int nTransparent) {
    // Visits every destination pixel, so the loop bounds alone keep the reference inside the
    // destination.
    for (int y = 0; y < dest.GetHeight(); ++y) {
        for (int x = 0; x < dest.GetWidth(); ++x) {
            // Offsets are taken in 64 bits because an origin of INT_MIN would overflow an int: 0 -
            // INT_MIN is 2^31. A zero or negative destination size fails the next test for every i
            // >= 0, so the divisions below never see a zero divisor.
            const int64_t i = int64_t{x} - b.xDest, k = int64_t{y} - b.yDest;
            if (i < 0 || k < 0 || i >= b.nWidthDest || k >= b.nHeightDest) {
                continue;
            }
            // Nearest sampling by truncation: 3 source columns over 5 give 0, 0, 1, 1, 2 for i =
            // 0..4. The product stays within 64 bits even with sizes near INT_MAX.
            const int64_t sx = b.xSrc + i * b.nWidthSrc / b.nWidthDest;
            const int64_t sy = b.ySrc + k * b.nHeightSrc / b.nHeightDest;
            // A sample outside the source leaves the destination pixel as it was.
            if (sx < 0 || sy < 0 || sx >= src.GetWidth() || sy >= src.GetHeight()) {
                continue;
            }
            const BYTE value = PixelAt(src, int(sx), int(sy));
            // -1 means no transparent index; any other value is compared by its low byte.
            if (nTransparent == -1 || value != BYTE(nTransparent)) {
                *dest.GetPixelAddress(x, y) = value;
            }
        }
    }
}

// Text naming a blit and its transparent value, streamed after failed expectations so the failing
// case can be told apart.
std::string Describe(const Blit& b, int nTransparent) {
    return "dest (" + std::to_string(b.xDest) + ", " + std::to_string(b.yDest) + ") " +
           std::to_string(b.nWidthDest) + " x " + std::to_string(b.nHeightDest) + ", source (" +
           std::to_string(b.xSrc) + ", " + std::to_string(b.ySrc) + ") " + std::to_string(b.nWidthSrc) +
           " x " + std::to_string(b.nHeightSrc) + ", transparent " + std::to_string(nTransparent);
}

}  // namespace

TEST(DibPixelAddress, RowsAreStoredBottomUp) {
    CDIB dib;
    ASSERT_TRUE(dib.Create(10, 10));
    EXPECT_EQ(dib.GetPixelAddress(0, 0), dib.m_pBits + 9 * 12);
    EXPECT_EQ(dib.GetPixelAddress(9, 9), dib.m_pBits + 9);
    for (POINT outside : {POINT{10, 0}, POINT{0, 10}, POINT{-1, 0}, POINT{0, -1}}) {
        EXPECT_EQ(dib.GetPixelAddress(outside.x, outside.y), nullptr) << outside.x << ", " << outside.y;
    }
}

// Each 2-row image stores its top row second, so the expected offset is one padded row plus the
// byte holding the pixel. At 1 bit, 16 pixels fill 2 bytes, padded to 4, with pixel 9 in byte 1.
// At 4 bits they take 8 bytes, with pixel 9 in byte 4. At 16 bits, 10 pixels take 20 bytes and
// pixel 3 starts at byte 6. At 24 bits, 30 bytes pad to 32 and pixel 3 starts at byte 9. The
// 32-bit image loads but gives no address.
TEST(DibPixelAddress, PointsAtTheByteHoldingThePixelAtEachDepth) {
    const struct {
        int nBitCount, nWidth, x, y;
        ptrdiff_t nExpected;  // -1: no address
    } cases[] = {{1, 16, 9, 0, 4 + 1},   {4, 16, 9, 0, 8 + 4},   {8, 16, 9, 0, 16 + 9},
                 {16, 10, 3, 0, 20 + 6}, {24, 10, 3, 0, 32 + 9}, {32, 4, 0, 0, -1}};
    // One file name is rewritten for each depth.
    ScopedTempDir dir;
    for (const auto& c : cases) {
        WriteBytes(dir.File("depth.bmp"),
                   MakeBitmapFile({.width = c.nWidth, .height = 2, .bitCount = c.nBitCount}));
        CDIB dib;
        ASSERT_TRUE(dib.Load(dir.File("depth.bmp").c_str())) << c.nBitCount;
        BYTE* pExpected = c.nExpected < 0 ? nullptr : dib.m_pBits + c.nExpected;
        EXPECT_EQ(dib.GetPixelAddress(c.x, c.y), pExpected) << c.nBitCount << " bits";
    }
}

// Every source column gets one 0 and one 255, on rows x % 4 and (x + 2) % 4. Each transparent
// value tested therefore hides some pixels and shows others.
TEST(DibBlit, TransparentIndexLetsTheDestinationShowThrough) {
    std::unique_ptr<CDIB> pSrc = Image(6, 4, 0);
    for (int x = 0; x < 6; ++x) {
        *pSrc->GetPixelAddress(x, x % 4) = 0;
        *pSrc->GetPixelAddress(x, (x + 2) % 4) = 255;
    }
    // 0 and 255 both occur in the source; -1 turns transparency off.
    const int transparents[] = {0, -1, 255, 0x1FF /* its low byte, 255 */};
    for (int nTransparent : transparents) {
        std::unique_ptr<CDIB> pDest = Image(8, 6, 0);
        // A flat 7 in every destination byte shows wherever a transparent sample lets the
        // destination through.
        std::memset(pDest->m_pBits, 7, size_t(pDest->GetStorageWidth()) * 6);
        std::unique_ptr<CDIB> pExpected = Copy(*pDest);
        // The 6 x 4 rectangle at (1, 2) fits inside the 8 x 6 destination. CopyBits is matched
        // against the reference with equal source and destination sizes.
        pSrc->CopyBits(pDest.get(), 1, 2, 6, 4, 0, 0, nTransparent);
        ReferenceBlit(*pSrc, *pExpected, {1, 2, 6, 4, 0, 0, 6, 4}, nTransparent);
        EXPECT_EQ(SnapshotOf(*pDest), SnapshotOf(*pExpected)) << nTransparent;
        const BYTE left = PixelAt(*pDest, 1, 2);  // source (0, 0) holds 0
        // Only transparency 0 hides the 0 at source (0, 0), leaving the destination's 7 there.
        EXPECT_EQ(left, nTransparent == 0 ? 7 : 0) << nTransparent;
    }
}

// Each expected column or row is its index times the source size divided by the destination size,
// truncated. So 4 columns to 2 give 0 and 2, and 2 rows to 5 give 0, 0, 0, 1, 1.
TEST(DibBlit, StretchSamplesTheNearestPixelByTruncation) {
    const struct {
        int nWidthSrc, nHeightSrc, nWidthDest, nHeightDest;
        std::vector<int> columns;  // the source column of each destination column
        std::vector<int> rows;
    } cases[] = {{3, 1, 5, 1, {0, 0, 1, 1, 2}, {0}},
                 {4, 1, 2, 1, {0, 2}, {0}},
                 {1, 2, 1, 5, {0}, {0, 0, 0, 1, 1}},
                 {3, 2, 5, 5, {0, 0, 1, 1, 2}, {0, 0, 0, 1, 1}}};
    for (const auto& c : cases) {
        // The source and destination use different seeds, so a pixel left unwritten would still
        // hold seed 9's pattern.
        std::unique_ptr<CDIB> pSrc = Image(c.nWidthSrc, c.nHeightSrc, 3);
        std::unique_ptr<CDIB> pDest = Image(c.nWidthDest, c.nHeightDest, 9);
        pSrc->StretchBits(pDest.get(), 0, 0, c.nWidthDest, c.nHeightDest, 0, 0, c.nWidthSrc, c.nHeightSrc,
                          -1);
        for (int y = 0; y < c.nHeightDest; ++y) {
            for (int x = 0; x < c.nWidthDest; ++x) {
                EXPECT_EQ(PixelAt(*pDest, x, y), Pattern(c.columns[x], c.rows[y], 3))
                    << c.nWidthSrc << " x " << c.nHeightSrc << " to " << c.nWidthDest << " x "
                    << c.nHeightDest << " at " << x << ", " << y;
            }
        }
    }
}

// An exact doubling in both directions (which takes the doubling shortcut; DibBench shows
// what it saves) makes the same 2 x 2 blocks as DoubleBits, from the same source rectangle to
// the same place; one row short of it samples like any other stretch.
TEST(DibBlit, StretchToTwiceTheSizeDoublesEveryPixel) {
    // The source rectangle at (2, 1), 3 x 2, lies inside the 5 x 4 source. The second transparent
    // value is the source pixel at (3, 2), inside that rectangle, so both stretch paths meet a
    // transparent pixel.
    std::unique_ptr<CDIB> pSrc = Image(5, 4, 6);
    for (int nTransparent : {-1, int(Pattern(3, 2, 6))}) {
        // Height 4 is the exact double of 2. Height 3 keeps the width doubled but not the height.
        for (int nHeightDest : {4, 3}) {
            const Blit b{1, 2, 6, nHeightDest, 2, 1, 3, 2};
            std::unique_ptr<CDIB> pStretched = Image(9, 7, 1);
            std::unique_ptr<CDIB> pExpected = Copy(*pStretched);
            pSrc->StretchBits(pStretched.get(), b.xDest, b.yDest, b.nWidthDest, b.nHeightDest, b.xSrc, b.ySrc,
                              b.nWidthSrc, b.nHeightSrc, nTransparent);
            ReferenceBlit(*pSrc, *pExpected, b, nTransparent);
            EXPECT_EQ(SnapshotOf(*pStretched), SnapshotOf(*pExpected)) << Describe(b, nTransparent);
        }
        // Both images start from seed 1, so any pixel the two calls treat differently shows in the
        // snapshots.
        std::unique_ptr<CDIB> pStretched = Image(9, 7, 1), pDoubled = Image(9, 7, 1);
        pSrc->StretchBits(pStretched.get(), 1, 2, 6, 4, 2, 1, 3, 2, nTransparent);
        // DoubleBits takes the destination corner, the source corner and the source size; the
        // destination size is twice the source's.
        pSrc->DoubleBits(pDoubled.get(), 1, 2, 2, 1, 3, 2, nTransparent);
        EXPECT_EQ(SnapshotOf(*pStretched), SnapshotOf(*pDoubled)) << nTransparent;
        // With 3 columns over 6 and 2 rows over 4, offsets 0 and 1 both truncate to 0. So
        // destination (1, 2) through (2, 3) all sample source (2, 1).
        EXPECT_EQ(PixelAt(*pStretched, 1, 2), Pattern(2, 1, 6)) << "the block's top-left pixel";
        EXPECT_EQ(PixelAt(*pStretched, 2, 3), Pattern(2, 1, 6)) << "and its bottom-right one";
    }
}

TEST(DibBlit, DoublingMakesTwoByTwoBlocks) {
    std::unique_ptr<CDIB> pSrc = Image(1, 1, 0);
    *pSrc->GetPixelAddress(0, 0) = 9;
    std::unique_ptr<CDIB> pDest = Image(4, 4, 2);
    std::unique_ptr<CDIB> pUntouched = Copy(*pDest);
    // The lone source pixel is 9 and 9 is the transparent index, so this doubling leaves the
    // destination as it was.
    pSrc->DoubleBits(pDest.get(), 1, 2, 0, 0, 1, 1, 9);
    EXPECT_EQ(SnapshotOf(*pDest), SnapshotOf(*pUntouched));
    pSrc->DoubleBits(pDest.get(), 1, 2, 0, 0, 1, 1, -1);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Without transparency the block covers x 1..2 and y 2..3, since the 4 x 4 destination
            // ends at row 3.
            const bool bBlock = x >= 1 && x <= 2 && y >= 2;
            EXPECT_EQ(PixelAt(*pDest, x, y), bBlock ? 9 : Pattern(x, y, 2)) << x << ", " << y;
        }
    }
}

TEST(DibBlit, EmptyRectanglesAndOtherDepthsChangeNothing) {
    std::unique_ptr<CDIB> pSrc = Image(5, 5, 1);
    std::unique_ptr<CDIB> pDest = Image(5, 5, 2);
    const ImageSnapshot before = SnapshotOf(*pDest);
    // Zero or negative widths and heights in the destination, the source or both, and a null
    // destination, must each leave the destination untouched.
    pSrc->CopyBits(pDest.get(), 0, 0, 0, 3, 0, 0, -1);
    pSrc->CopyBits(pDest.get(), 0, 0, 3, 0, 0, 0, -1);
    pSrc->CopyBits(pDest.get(), 0, 0, -3, 3, 0, 0, -1);
    pSrc->StretchBits(pDest.get(), 0, 0, 0, 3, 0, 0, 2, 2, -1);
    pSrc->StretchBits(pDest.get(), 0, 0, 3, 3, 0, 0, 2, 0, -1);
    pSrc->StretchBits(pDest.get(), 0, 0, 3, -3, 0, 0, 2, 2, -1);
    pSrc->StretchBits(pDest.get(), 0, 0, -4, -4, 0, 0, -2, -2, -1);
    // DoubleBits' sizes are the source's, so (0, 2) and (2, -2) are empty.
    pSrc->DoubleBits(pDest.get(), 0, 0, 0, 0, 0, 2, -1);
    pSrc->DoubleBits(pDest.get(), 0, 0, 0, 0, 2, -2, -1);
    pSrc->CopyBits(nullptr, 0, 0, 3, 3, 0, 0, -1);
    EXPECT_EQ(SnapshotOf(*pDest), before);

    ScopedTempDir dir;
    // A 24-bit image is used as destination and then as source, each time with an 8-bit partner.
    // Both images' snapshots must stay as they were.
    WriteBytes(dir.File("rgb.bmp"), MakeBitmapFile({.width = 5, .height = 5, .bitCount = 24}));
    CDIB trueColour;
    ASSERT_TRUE(trueColour.Load(dir.File("rgb.bmp").c_str()));
    const ImageSnapshot trueColourBefore = SnapshotOf(trueColour);
    pSrc->CopyBits(&trueColour, 0, 0, 5, 5, 0, 0, -1);
    pSrc->StretchBits(&trueColour, 0, 0, 5, 5, 0, 0, 3, 3, -1);
    pSrc->DoubleBits(&trueColour, 0, 0, 0, 0, 2, 2, -1);
    trueColour.CopyBits(pDest.get(), 0, 0, 5, 5, 0, 0, -1);
    EXPECT_EQ(SnapshotOf(trueColour), trueColourBefore);
    EXPECT_EQ(SnapshotOf(*pDest), before);
}

// Rectangles that leave either image are clipped to both, keeping the pixels that
// correspond; nothing is written outside the destination's rows.
TEST(DibBlit, RectanglesLeavingTheImagesAreClipped) {
    // The cases push one or both rectangles past each edge: negative corners on either side, and
    // corners at the far edge. Those are x 9 in the 9-wide destination and x 6 in the 6-wide
    // source, where nothing is drawn. They also cover shrinking and enlarging stretches, and
    // INT_MIN, INT_MAX and INT_MAX - 2 where 32-bit arithmetic would overflow.
    const Blit blits[] = {
        {-3, -2, 6, 5, 0, 0, 6, 5},
        {4, 3, 6, 5, 0, 0, 6, 5},
        {0, 0, 6, 5, -2, -1, 6, 5},
        {1, 1, 6, 5, 4, 3, 6, 5},
        {-4, 5, 9, 3, 1, -2, 9, 3},
        {9, 0, 3, 3, 0, 0, 3, 3},
        {0, 0, 3, 3, 6, 0, 3, 3},
        {-2, -2, 13, 11, -1, -1, 5, 4},
        {2, -3, 4, 14, 3, -1, 5, 3},
        {-5, 1, 7, 7, 4, 2, 6, 6},
        {0, 0, INT_MAX, INT_MAX, 0, 0, 2, 3},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0, 6, 5},
        {0, 0, 9, 7, INT_MIN, INT_MIN, 5, 5},
        {3, 2, 9, 7, INT_MAX - 2, 0, 5, 5},
    };
    std::unique_ptr<CDIB> pSrc = Image(6, 5, 4);
    for (const Blit& b : blits) {
        // The second transparent value is the source pixel at (2, 2), which many of the rectangles
        // cover.
        for (int nTransparent : {-1, int(Pattern(2, 2, 4))}) {
            std::unique_ptr<CDIB> pDest = Image(9, 7, 8);
            std::unique_ptr<CDIB> pExpected = Copy(*pDest);
            // The reference runs on a separate copy of the same starting image, before the blit
            // under test.
            ReferenceBlit(*pSrc, *pExpected, b, nTransparent);
            pSrc->StretchBits(pDest.get(), b.xDest, b.yDest, b.nWidthDest, b.nHeightDest, b.xSrc, b.ySrc,
                              b.nWidthSrc, b.nHeightSrc, nTransparent);
            EXPECT_EQ(SnapshotOf(*pDest), SnapshotOf(*pExpected)) << "stretch " << Describe(b, nTransparent);

            // CopyBits takes one size, the source's, so its reference uses that size on both
            // sides.
            const Blit same{b.xDest, b.yDest, b.nWidthSrc, b.nHeightSrc,
                            b.xSrc,  b.ySrc,  b.nWidthSrc, b.nHeightSrc};
            // Each call gets a fresh destination, so every blit is compared from the same start.
            pDest = Image(9, 7, 8);
            pExpected = Copy(*pDest);
            ReferenceBlit(*pSrc, *pExpected, same, nTransparent);
            pSrc->CopyBits(pDest.get(), b.xDest, b.yDest, b.nWidthSrc, b.nHeightSrc, b.xSrc, b.ySrc,
                           nTransparent);
            EXPECT_EQ(SnapshotOf(*pDest), SnapshotOf(*pExpected)) << "copy " << Describe(same, nTransparent);

            // Source sizes are reduced modulo 2^30 so that twice them still fits an int. INT_MAX
            // becomes 0x3FFFFFFF and doubles to 0x7FFFFFFE, while 5 or 6 stay as they are.
            const Blit doubled{
                b.xDest, b.yDest, 2 * (b.nWidthSrc % 0x40000000), 2 * (b.nHeightSrc % 0x40000000),
                b.xSrc,  b.ySrc,  b.nWidthSrc % 0x40000000,       b.nHeightSrc % 0x40000000};
            pDest = Image(9, 7, 8);
            pExpected = Copy(*pDest);
            ReferenceBlit(*pSrc, *pExpected, doubled, nTransparent);
            pSrc->DoubleBits(pDest.get(), b.xDest, b.yDest, b.xSrc, b.ySrc, doubled.nWidthSrc,
                             doubled.nHeightSrc, nTransparent);
            EXPECT_EQ(SnapshotOf(*pDest), SnapshotOf(*pExpected))
                << "double " << Describe(doubled, nTransparent);
        }
    }
}

// Huge sizes clip like any others: doubling a source wider than an int can count.
TEST(DibBlit, HugeDoublingIsClippedToTheDestination) {
    // Source sizes of INT_MAX make the doubled size 2^32 - 2, past what an int holds. The result
    // must still be the plain doubling of the 6 x 5 source at (0, 0).
    std::unique_ptr<CDIB> pSrc = Image(6, 5, 4);
    std::unique_ptr<CDIB> pDest = Image(9, 7, 8);
    std::unique_ptr<CDIB> pExpected = Copy(*pDest);
    // In the 9 x 7 destination x / 2 reaches at most 4 and y / 2 at most 3, both inside the
    // source. So every destination pixel is expected to take source (x / 2, y / 2).
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 9; ++x) {
            if (x / 2 < 6 && y / 2 < 5) {
                *pExpected->GetPixelAddress(x, y) = Pattern(x / 2, y / 2, 4);
            }
        }
    }
    pSrc->DoubleBits(pDest.get(), 0, 0, 0, 0, INT_MAX, INT_MAX, -1);
    EXPECT_EQ(SnapshotOf(*pDest), SnapshotOf(*pExpected));
}
