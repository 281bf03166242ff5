// BitBlt with SRCCOPY between memory and window DCs: the destination clip and the source's
// own pixels bound the copy.
#include "PixelCanvas.h"

#include <gtest/gtest.h>

using conformance::CompareImages;
using conformance::Image;
using conformance::PixelCanvas;

namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kMark = 0xFF123456u;

uint32_t Pattern(int x, int y) {
    return 0xFF000000u | uint32_t(x * 7 % 256) << 16 | uint32_t(y * 5 % 256) << 8 | 0x40;
}

// A memory DC holding a 32-bit bitmap painted with Pattern().
struct PatternDc {
    PatternDc(HDC like, int width, int height) {
        dc = CreateCompatibleDC(like);
        bitmap = CreateCompatibleBitmap(like, width, height);
        previous = SelectObject(dc, bitmap);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                uint32_t p = Pattern(x, y);
                SetPixel(dc, x, y, RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
            }
    }
    ~PatternDc() {
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ previous;
};

}  // namespace

// The spotlight copy: the whole picture blitted through a circular clip region shows only
// the pixels inside the circle.
TEST(Blits, CopyThroughAnEllipticClipRegion) {
    PixelCanvas canvas(120, 100);
    PatternDc picture(canvas.Dc(), 100, 90);
    HRGN spot = CreateEllipticRgn(30, 20, 105, 95);
    SelectClipRgn(canvas.Dc(), spot);
    EXPECT_TRUE(BitBlt(canvas.Dc(), 10, 5, 100, 90, picture.dc, 0, 0, SRCCOPY));
    SelectClipRgn(canvas.Dc(), nullptr);
    Image expected(120, 100, kBlack);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 120; ++x)
            if (PtInRegion(spot, x, y) && x >= 10 && x < 110 && y >= 5 && y < 95)
                expected.At(x, y) = Pattern(x - 10, y - 5);
    EXPECT_EQ(CompareImages("blit_spot", canvas.Pixels(), expected), "");
    DeleteObject(spot);
}

// Only pixels the source bitmap has are copied: the part of the block beyond it leaves the
// destination as it was (the splash scene copies 640 x 480 from a 408 x 412 bitmap).
TEST(Blits, BlockBeyondTheSourceBitmapLeavesTheDestination) {
    PixelCanvas canvas(40, 30, kMark);
    PatternDc picture(canvas.Dc(), 6, 4);
    BitBlt(canvas.Dc(), 10, 10, 20, 15, picture.dc, 0, 0, SRCCOPY);
    BitBlt(canvas.Dc(), 30, 2, 4, 4, picture.dc, -2, -1, SRCCOPY);
    Image expected(40, 30, kMark);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            expected.At(10 + x, 10 + y) = Pattern(x, y);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            expected.At(32 + x, 3 + y) = Pattern(x, y);
    EXPECT_EQ(CompareImages("blit_beyond", canvas.Pixels(), expected), "");
}

TEST(Blits, WindowToMemoryAndOverlappingCopies) {
    PixelCanvas canvas(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            canvas.Surface().Row(y)[x] = Pattern(x, y);
    HDC memory = CreateCompatibleDC(canvas.Dc());
    HBITMAP bitmap = CreateCompatibleBitmap(canvas.Dc(), 8, 8);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, 8, 8, canvas.Dc(), 4, 4, SRCCOPY);
    EXPECT_EQ(GetPixel(memory, 0, 0), GetPixel(canvas.Dc(), 4, 4));
    EXPECT_EQ(GetPixel(memory, 7, 7), GetPixel(canvas.Dc(), 11, 11));
    // Scrolling the window's pixels down and right by one overlaps source and target.
    BitBlt(canvas.Dc(), 1, 1, 15, 15, canvas.Dc(), 0, 0, SRCCOPY);
    Image expected(16, 16, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            expected.At(x, y) = (x == 0 || y == 0) ? Pattern(x, y) : Pattern(x - 1, y - 1);
    EXPECT_EQ(CompareImages("blit_overlap", canvas.Pixels(), expected), "");
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

// Monochrome to colour: white shows the target's background colour, black its text colour.
// Colour to monochrome: the source DC's background colour becomes white, all else black.
TEST(Blits, MonochromeConversionsUseTheDcColours) {
    PixelCanvas canvas(4, 1);
    HDC mono = CreateCompatibleDC(nullptr);
    HBITMAP bits = CreateCompatibleBitmap(mono, 4, 1);  // monochrome: compatible with the DC's 1 x 1 bitmap
    BITMAP info;
    GetObjectA(bits, sizeof info, &info);
    EXPECT_EQ(info.bmBitsPixel, 1);
    SelectObject(mono, bits);
    SetPixel(canvas.Dc(), 1, 0, RGB(10, 20, 30));
    SetBkColor(canvas.Dc(), RGB(10, 20, 30));
    BitBlt(mono, 0, 0, 4, 1, canvas.Dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(mono, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(mono, 1, 0), RGB(255, 255, 255));

    SetTextColor(canvas.Dc(), RGB(200, 0, 0));
    SetBkColor(canvas.Dc(), RGB(0, 0, 200));
    BitBlt(canvas.Dc(), 0, 0, 4, 1, mono, 0, 0, SRCCOPY);
    EXPECT_EQ(canvas.At(0, 0), 0xFFC80000u);
    EXPECT_EQ(canvas.At(1, 0), 0xFF0000C8u);
    DeleteDC(mono);
    DeleteObject(bits);
}

TEST(Blits, OnlyCopyAndPatternOperationsAreSupported) {
    PixelCanvas canvas(4, 4);
    HDC memory = CreateCompatibleDC(canvas.Dc());
    EXPECT_FALSE(BitBlt(canvas.Dc(), 0, 0, 4, 4, memory, 0, 0, 0x008800C6 /* SRCAND */));
    EXPECT_TRUE(BitBlt(canvas.Dc(), 0, 0, 4, 4, nullptr, 0, 0, WHITENESS));
    EXPECT_EQ(canvas.At(3, 3), kWhite);
    EXPECT_FALSE(StretchBlt(canvas.Dc(), 0, 0, 4, 4, memory, 0, 0, 2, 2, SRCCOPY));
    DeleteDC(memory);
}
