// Cursor group 129 with its invisible image, and icon group 128 with its 16-colour image.
#include <gtest/gtest.h>

#include <set>

#include "ResourceBytes.h"

namespace {
// 32 one-bit pixels fill exactly four bytes, so each mask takes 128 bytes.
constexpr int kMaskBytes = 4 * 32;  // a 32 x 32 one-bit mask, rows padded to four bytes
}

TEST(CursorResources, GroupNamesOneMonochrome32By32ImageWithId2) {
    const ResourceBytes group = ResourceBytes::Load(RT_GROUP_CURSOR, 129);
    ASSERT_TRUE(group.Found());
    // A 6-byte group header plus one 14-byte directory entry, so the group can name exactly one
    // image.
    ASSERT_EQ(group.Size(), 6u + 14u);
    EXPECT_EQ(group.U16(0), 0);
    EXPECT_EQ(group.U16(2), 2) << "cursor group";
    EXPECT_EQ(group.U16(4), 1) << "one image";
    EXPECT_EQ(group.U16(6), 32) << "width";
    EXPECT_EQ(group.U16(8), 64) << "height of image and mask";
    EXPECT_EQ(group.U16(10), 1) << "planes";
    EXPECT_EQ(group.U16(12), 1) << "bits per pixel";
    // The entry's last field, at offset 18, names the image; offset 14 holds its byte length.
    EXPECT_EQ(group.U16(18), 2) << "image identifier";
    const ResourceBytes image = ResourceBytes::Load(RT_CURSOR, 2);
    ASSERT_TRUE(image.Found());
    // The length recorded in the group must equal the length of the image actually loaded.
    EXPECT_EQ(group.U32(14), image.Size());
}

TEST(CursorResources, ImageIsTransparentWithItsHotSpotAtTheCorner) {
    const ResourceBytes image = ResourceBytes::Load(RT_CURSOR, 2);
    ASSERT_TRUE(image.Found());
    EXPECT_EQ(image.U16(0), 0) << "hot spot x";
    EXPECT_EQ(image.U16(2), 0) << "hot spot y";
    // A cursor image starts with its 4-byte hot spot, so the 40-byte info header follows at offset
    // 4.
    const size_t header = 4;
    EXPECT_EQ(image.U32(header), 40u);
    EXPECT_EQ(image.I32(header + 4), 32);
    EXPECT_EQ(image.I32(header + 8), 64);
    EXPECT_EQ(image.U16(header + 14), 1);
    // The XOR mask follows the info header and a two-entry colour table of four bytes per entry.
    const size_t xorMask = header + 40 + 2 * 4;
    const size_t andMask = xorMask + kMaskBytes;
    ASSERT_EQ(image.Size(), andMask + kMaskBytes);
    // An AND mask of all ones keeps the screen pixel and an XOR mask of zeros leaves it unchanged,
    // so the cursor draws nothing; ASSERT stops at the first wrong byte instead of reporting up to
    // 256 failures.
    for (int i = 0; i < kMaskBytes; ++i) {
        ASSERT_EQ(image.U8(xorMask + i), 0x00) << "XOR byte " << i;
        ASSERT_EQ(image.U8(andMask + i), 0xFF) << "AND byte " << i;
    }
}

TEST(IconResources, GroupNamesOne32By32SixteenColourImageWithId1) {
    const ResourceBytes group = ResourceBytes::Load(RT_GROUP_ICON, 128);
    ASSERT_TRUE(group.Found());
    ASSERT_EQ(group.Size(), 6u + 14u);
    EXPECT_EQ(group.U16(2), 1) << "icon group";
    EXPECT_EQ(group.U16(4), 1) << "one image";
    // Unlike the cursor group, the icon entry stores width, height and colour count as single
    // bytes.
    EXPECT_EQ(group.U8(6), 32);
    EXPECT_EQ(group.U8(7), 32);
    EXPECT_EQ(group.U8(8), 16) << "colours";
    EXPECT_EQ(group.U16(12), 4) << "bits per pixel";
    EXPECT_EQ(group.U16(18), 1) << "image identifier";
    const ResourceBytes image = ResourceBytes::Load(RT_ICON, 1);
    ASSERT_TRUE(image.Found());
    EXPECT_EQ(group.U32(14), image.Size());
}

TEST(IconResources, ImageIsAPictureWithATransparentSurround) {
    const ResourceBytes image = ResourceBytes::Load(RT_ICON, 1);
    ASSERT_TRUE(image.Found());
    // An icon image has no hot spot, so its info header starts at offset 0.
    EXPECT_EQ(image.I32(4), 32);
    EXPECT_EQ(image.I32(8), 64);
    EXPECT_EQ(image.U16(14), 4);
    // Pixels follow the 40-byte header and a 16-entry palette; 32 four-bit pixels make 16 bytes a
    // row, and 32 rows make 512 bytes.
    const size_t pixels = 40 + 16 * 4;
    const size_t mask = pixels + 16 * 32;
    ASSERT_EQ(image.Size(), mask + kMaskBytes);
    std::set<int> colours;
    for (int i = 0; i < 16 * 32; ++i) {
        // Each byte holds two pixels; the high nibble is the left one.
        colours.insert(image.U8(pixels + i) >> 4);
        colours.insert(image.U8(pixels + i) & 0x0F);
    }
    EXPECT_GE(colours.size(), 4u) << "the icon should be drawn, not flat";
    // Rows are stored bottom-up: the first mask row is the bottom one. The corners show the
    // desktop; the centre is opaque.
    EXPECT_EQ(image.U8(mask) & 0x80, 0x80) << "bottom-left corner";
    // Row 31, the top one, starts four bytes before the end of the mask.
    EXPECT_EQ(image.U8(mask + kMaskBytes - 4) & 0x80, 0x80) << "top-left corner";
    // Row 16, byte 2 covers pixels 16 to 23, and bit 0x80 is pixel 16.
    EXPECT_EQ(image.U8(mask + 16 * 4 + 2) & 0x80, 0) << "centre";
}
