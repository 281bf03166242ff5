// The "DIB" pictures and the two bitmaps: sizes, every header field, the common colour
// table, and pictures that are actually drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "CommonColourTable.h"
#include "ResourceBytes.h"

namespace {
struct PictureSize {
    int id;
    int width;
    int height;
};

// Each entry is loaded as a "DIB" resource; its width and height fix the expected length of the
// resource.
const PictureSize kPictures[] = {
    {144, 250, 496}, {145, 129, 217}, {146, 304, 432}, {147, 432, 348}, {148, 273, 432}, {149, 228, 432},
    {150, 338, 432}, {151, 321, 432}, {152, 261, 432}, {153, 432, 830}, {154, 432, 491}, {155, 270, 220},
    {156, 293, 432}, {157, 140, 214}, {158, 282, 432}, {159, 432, 377}, {160, 122, 197}, {163, 139, 129},
    {164, 200, 81},  {165, 116, 153}, {166, 225, 59},  {167, 121, 134}, {168, 120, 135}, {169, 158, 112},
    {170, 189, 147}, {171, 225, 122}, {172, 103, 143}, {173, 112, 144}, {174, 197, 87},  {175, 122, 143},
    {176, 144, 119}, {177, 183, 117}, {178, 212, 82},  {179, 189, 81},  {180, 136, 135}, {181, 163, 114},
    {182, 135, 104}, {183, 120, 121}, {184, 175, 153}, {185, 161, 119}, {186, 168, 153}, {187, 194, 99},
    {188, 133, 140}, {189, 104, 136}, {190, 122, 124}, {193, 456, 132},
};

const PictureSize kBitmaps[] = {{143, 408, 412}, {133, 118, 96}};

// Rounds the width up to a multiple of four, since each 8-bit row is stored padded; for example,
// 250 becomes 252.
uint32_t PaddedRow(int width) {
    return (static_cast<uint32_t>(width) + 3) & ~3u;
}

std::string Name(int id) {
    return "picture " + std::to_string(id);
}

// The 40-byte info header at `offset`, as every picture and bitmap must have it.
void ExpectInfoHeader(const ResourceBytes& bytes, size_t offset, const PictureSize& picture) {
    SCOPED_TRACE(Name(picture.id));
    EXPECT_EQ(bytes.U32(offset), 40u);
    EXPECT_EQ(bytes.I32(offset + 4), picture.width);
    EXPECT_EQ(bytes.I32(offset + 8), picture.height);  // positive: bottom-up
    EXPECT_EQ(bytes.U16(offset + 12), 1);
    EXPECT_EQ(bytes.U16(offset + 14), 8);
    // Zero compression means the pixels are stored uncompressed, one byte per pixel.
    EXPECT_EQ(bytes.U32(offset + 16), 0u);
    EXPECT_EQ(bytes.U32(offset + 20), PaddedRow(picture.width) * picture.height);
    const int32_t resolution = bytes.I32(offset + 24);
    // The horizontal resolution must be one of the listed values, and the vertical one must equal
    // it.
    EXPECT_TRUE(resolution == 2834 || resolution == 2952 || resolution == 7834) << resolution;
    EXPECT_EQ(bytes.I32(offset + 28), resolution);
    // Zero for the used and important colour counts means the whole 256-entry table applies.
    EXPECT_EQ(bytes.U32(offset + 32), 0u);
    EXPECT_EQ(bytes.U32(offset + 36), 0u);
}

// ASSERT inside this helper returns only from the helper, so a wrong table stops the check at its
// first bad entry while the calling test goes on.
void ExpectCommonTable(const ResourceBytes& bytes, size_t offset, int id) {
    const auto expected = CommonColourTable();
    for (size_t i = 0; i < expected.size(); ++i) {
        const size_t at = offset + 4 * i;
        const TableEntry actual{bytes.U8(at), bytes.U8(at + 1), bytes.U8(at + 2), bytes.U8(at + 3)};
        ASSERT_EQ(actual, expected[i]) << Name(id) << ", colour table entry " << i;
    }
}

// Each pixel adds 1/(width x height) to its colour, so the shares sum to 1. Rows are stepped by
// the padded width, and x stays below the width, so padding bytes are never counted.
std::array<double, 256> ColourShares(const ResourceBytes& bytes, size_t pixelOffset,
                                     const PictureSize& picture) {
    std::array<double, 256> shares{};
    const double pixel = 1.0 / (static_cast<double>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            shares[bytes.U8(pixelOffset + y * PaddedRow(picture.width) + x)] += pixel;
        }
    }
    return shares;
}

// A drawing uses many colours of the table; a blank or flat picture does not.
void ExpectDrawn(const ResourceBytes& bytes, size_t pixelOffset, const PictureSize& picture) {
    const auto shares = ColourShares(bytes, pixelOffset, picture);
    // Counts the table indices that cover any part of the picture.
    const auto used = std::count_if(shares.begin(), shares.end(), [](double share) { return share > 0; });
    EXPECT_GE(used, 4) << Name(picture.id) << " looks blank";
}
}  // namespace

TEST(PictureResources, EachIsAWholeBitmapFileOfItsCatalogueSize) {
    for (const PictureSize& picture : kPictures) {
        const ResourceBytes bytes = ResourceBytes::Load("DIB", picture.id);
        ASSERT_TRUE(bytes.Found()) << Name(picture.id);
        // 1078 is a 14-byte file header, a 40-byte info header and a 1024-byte table; for 144 that
        // gives 1078 + 252 x 496 = 126070.
        const uint32_t length = 1078 + PaddedRow(picture.width) * picture.height;
        ASSERT_EQ(bytes.Size(), length) << Name(picture.id);
        EXPECT_EQ(bytes.Chars(0, 2), "BM") << Name(picture.id);
        EXPECT_EQ(bytes.U32(2), length / 2) << Name(picture.id) << ": the size field holds half the length";
        EXPECT_EQ(bytes.U16(6), 0) << Name(picture.id);
        EXPECT_EQ(bytes.U16(8), 0) << Name(picture.id);
        EXPECT_EQ(bytes.U32(10), 1078u) << Name(picture.id);
        // The info header follows the 14-byte file header, and the table follows the info header
        // at 54.
        ExpectInfoHeader(bytes, 14, picture);
        ExpectCommonTable(bytes, 54, picture.id);
        ExpectDrawn(bytes, 1078, picture);
    }
}

TEST(PictureResources, MatchTheCatalogueExampleOfResource144) {
    // The catalogue's own worked example.
    const ResourceBytes bytes = ResourceBytes::Load("DIB", 144);
    EXPECT_EQ(bytes.Size(), 126070u);
    // Half of 126070 is 63035, the value the size field must hold.
    EXPECT_EQ(bytes.U32(2), 63035u);
}

TEST(PictureResources, BitmapsCarryInfoHeaderTableAndPixelsWithoutFileHeader) {
    for (const PictureSize& bitmap : kBitmaps) {
        const ResourceBytes bytes = ResourceBytes::Load(RT_BITMAP, bitmap.id);
        ASSERT_TRUE(bytes.Found()) << Name(bitmap.id);
        // Bitmaps lack the 14-byte file header, so the table starts at 40 and the pixels start at
        // 1064.
        ASSERT_EQ(bytes.Size(), 40 + 1024 + PaddedRow(bitmap.width) * bitmap.height) << Name(bitmap.id);
        ExpectInfoHeader(bytes, 0, bitmap);
        ExpectCommonTable(bytes, 40, bitmap.id);
        ExpectDrawn(bytes, 1064, bitmap);
    }
}

TEST(PictureResources, NoTwoPicturesLookAlike) {
    // Compare how much of each picture every colour covers: two drawings of the same design
    // (or two blank ones) share most of their colour distribution.
    std::vector<std::array<double, 256>> shares;
    // An ASSERT here ends the whole test, since no comparison means anything without every
    // picture.
    for (const PictureSize& picture : kPictures) {
        const ResourceBytes bytes = ResourceBytes::Load("DIB", picture.id);
        ASSERT_TRUE(bytes.Found()) << Name(picture.id);
        shares.push_back(ColourShares(bytes, 1078, picture));
    }
    for (size_t a = 0; a < shares.size(); ++a) {
        for (size_t b = a + 1; b < shares.size(); ++b) {
            double difference = 0;
            for (size_t i = 0; i < 256; ++i) {
                // The sum of absolute differences between two share arrays ranges from 0 for
                // identical distributions to 2 for pictures with no colour in common.
                difference += std::abs(shares[a][i] - shares[b][i]);
            }
            EXPECT_GT(difference, 0.2)
                << Name(kPictures[a].id) << " and " << Name(kPictures[b].id) << " look alike";
        }
    }
}

TEST(PictureResources, UnknownIdentifiersAreNotFound) {
    // 143 is a bitmap and 162 and 191 are WAVE clips in the catalogues above, so the same number
    // under another type must not be found as a "DIB".
    for (int id : {143, 161, 162, 191, 192, 194}) {
        EXPECT_FALSE(ResourceBytes::Load("DIB", id).Found()) << Name(id);
    }
}
