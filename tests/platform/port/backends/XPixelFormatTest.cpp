/*
 * Checks XPixelFormat::Of, which builds a packer from a screen's bits per pixel, its red, green
 * and blue masks and whether its byte order is the host's. When the layout cannot be filled it
 * returns something that tests false. Pack turns a 0xRRGGBB value into the screen's layout.
 */
#include "backends/x11/XPixelFormat.h"

#include <gtest/gtest.h>

namespace port::x11 {
namespace {

TEST(XPixelFormatTest, OurPixelsInEachScreensLayout) {
    struct Case {
        const char* name;
        int bits;
        unsigned long red, green, blue;
        // Each channel keeps its top bits, and bits outside every mask come out set. Grey 0x808080
        // in r5g6b5 packs 0x10, 0x20 and 0x10 into 0x8000 | 0x400 | 0x10 = 0x8410, and x1r5g5b5's
        // spare top bit turns red 0x7C00 into 0xFC00.
        uint32_t xrgb, packed;
    } cases[] = {
        {"x8r8g8b8", 32, 0xFF0000, 0xFF00, 0xFF, 0x123456, 0xFF123456},
        {"x8b8g8r8", 32, 0xFF, 0xFF00, 0xFF0000, 0x123456, 0xFF563412},
        {"r5g6b5 white", 16, 0xF800, 0x7E0, 0x1F, 0xFFFFFF, 0xFFFF},
        {"r5g6b5 grey", 16, 0xF800, 0x7E0, 0x1F, 0x808080, 0x8410},
        {"r5g6b5 lime", 16, 0xF800, 0x7E0, 0x1F, 0x00FF00, 0x07E0},
        {"x1r5g5b5", 16, 0x7C00, 0x3E0, 0x1F, 0xFF0000, 0xFC00},
        // Ten bits: full stays full, and the top bits fill the bottom ones.
        {"x2r10g10b10 white", 32, 0x3FF00000, 0xFFC00, 0x3FF, 0xFFFFFF, 0xFFFFFFFF},
        {"x2r10g10b10 colour", 32, 0x3FF00000, 0xFFC00, 0x3FF, 0x4080C0,
         0xC0000000 | 0x101u << 20 | 0x202u << 10 | 0x303},
        {"x2r10g10b10 black", 32, 0x3FF00000, 0xFFC00, 0x3FF, 0x000000, 0xC0000000},
    };
    // In ten bits, 0x40 becomes 0x40 << 2 | 0x40 >> 6 = 0x101, 0x80 becomes 0x202 and 0xC0 becomes
    // 0x303.
    for (const Case& c : cases) {
        const auto format = XPixelFormat::Of(c.bits, c.red, c.green, c.blue, true);
        ASSERT_TRUE(format) << c.name;
        EXPECT_EQ(format->Pack(c.xrgb), c.packed) << c.name;
        EXPECT_EQ(format->BitsPerPixel(), c.bits) << c.name;
        EXPECT_EQ(format->IsXrgb32(), std::string(c.name) == "x8r8g8b8") << c.name;
    }
    // A default-constructed format is the x8r8g8b8 one.
    EXPECT_TRUE(XPixelFormat().IsXrgb32());
}

TEST(XPixelFormatTest, LayoutsTheSaverCannotFillAreRefused) {
    struct Case {
        const char* name;
        int bits;
        unsigned long red, green, blue;
        bool hostByteOrder;
    } cases[] = {
        {"a colour map", 8, 0, 0, 0, true},
        {"three bytes a pixel", 24, 0xFF0000, 0xFF00, 0xFF, true},
        {"the other byte order", 32, 0xFF0000, 0xFF00, 0xFF, false},
        {"overlapping channels", 32, 0xFF0000, 0xFFFF00, 0xFF, true},
        {"a channel in pieces", 32, 0xF0F000, 0xFF00, 0xFF, true},
        {"a channel past the pixel", 16, 0xFF0000, 0xFF00, 0xFF, true},
        {"no blue", 32, 0xFF0000, 0xFF00, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(XPixelFormat::Of(c.bits, c.red, c.green, c.blue, c.hostByteOrder)) << c.name;
}

}  // namespace
}  // namespace port::x11
