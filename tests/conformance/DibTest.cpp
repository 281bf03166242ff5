// Device-independent bitmaps: StretchDIBits at natural size, SetDIBitsToDevice, bitmaps
// made from DIBs, and resource bitmaps checked against their bytes.
#include "PixelCanvas.h"
#include "gdi/BitmapPixels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

using conformance::CompareImages;
using conformance::Image;
using conformance::PixelCanvas;

namespace {

// Background colour for canvases, so a pixel written outside the expected area shows up as a
// difference.
constexpr uint32_t kMark = 0xFF123456u;

// Red is i, green 255 - i and blue i / 2; for example i = 10 gives 0xFF0AF505, so each index has
// its own colour.
uint32_t TableColor(int i) {
    return 0xFF000000u | uint32_t(i) << 16 | uint32_t(255 - i) << 8 | uint32_t(i / 2);
}

// A bottom-up DIB of any depth up to 8 bits with the TableColor() table, and a 24-bit one.
struct Dib {
    // The buffer holds the header plus 4 bytes for each of the 1 << bits table entries, 1024 bytes
    // at 8 bits and none at 24; the vector is zeroed, so biCompression is BI_RGB and biClrUsed is
    // 0.
    Dib(int width, int height, int bits) : bytes(sizeof(BITMAPINFOHEADER) + (bits <= 8 ? (4u << bits) : 0)) {
        auto* header = reinterpret_cast<BITMAPINFOHEADER*>(bytes.data());
        header->biSize = sizeof(BITMAPINFOHEADER);
        header->biWidth = width;
        header->biHeight = height;
        header->biPlanes = 1;
        header->biBitCount = WORD(bits);
        auto* table = reinterpret_cast<RGBQUAD*>(bytes.data() + sizeof(BITMAPINFOHEADER));
        for (int i = 0; bits <= 8 && i < (1 << bits); ++i) {
            uint32_t c = TableColor(i);
            // RGBQUAD is ordered blue, green, red, so the low byte of the colour goes first.
            table[i] = RGBQUAD{BYTE(c), BYTE(c >> 8), BYTE(c >> 16), 0};
        }
        // Rows are padded to whole 32-bit words: 13 pixels at 4 bits are 52 bits, (52 + 31) / 32 =
        // 2 words, 8 bytes; 5 pixels at 24 bits take 16 bytes.
        stride = ((size_t(width) * size_t(bits) + 31) / 32) * 4;
        pixels.assign(stride * size_t(height), 0);
        this->width = width;
        this->height = height;
        this->bits = bits;
    }
    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(bytes.data()); }
    // Sets the pixel shown at (x, y) from the picture's top.
    void Set(int x, int y, uint32_t value) {
        // Bottom-up storage: the row shown at y is stored as row height - 1 - y.
        uint8_t* row = pixels.data() + size_t(height - 1 - y) * stride;
        // Sub-byte depths OR into the zeroed buffer, so each pixel may be set only once; even x
        // takes the high nibble, and x % 8 == 0 takes bit 7. At 24 bits the low three bytes of
        // value are copied, which on a little-endian machine puts blue first.
        if (bits == 8)
            row[x] = uint8_t(value);
        else if (bits == 4)
            row[x / 2] |= uint8_t(value << ((x & 1) ? 0 : 4));
        else if (bits == 1)
            row[x / 8] |= uint8_t(value << (7 - (x & 7)));
        else
            std::memcpy(row + x * 3, &value, 3);
    }
    // Header, table and pixels laid end to end, the layout of a bitmap resource.
    std::vector<uint8_t> Packed() const {
        std::vector<uint8_t> packed(bytes);
        packed.insert(packed.end(), pixels.begin(), pixels.end());
        return packed;
    }
    std::vector<uint8_t> bytes;
    std::vector<uint8_t> pixels;
    size_t stride;
    int width, height, bits;
};

// (3x + 5y) modulo the number of colours; for example x = 1, y = 2 with 256 colours gives index
// 13.
uint32_t IndexAt(int x, int y, int colors) {
    return uint32_t((x * 3 + y * 5) % colors);
}

Dib IndexedPicture(int width, int height, int bits) {
    Dib dib(width, height, bits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            dib.Set(x, y, IndexAt(x, y, 1 << bits));
    return dib;
}

}  // namespace

// CDIB::Draw's call: the whole 8-bit picture at natural size, top row at the top, colours
// from the table taken as RGB.
TEST(Dibs, StretchDibitsDrawsIndexedPicturesAtNaturalSize) {
    // At 13 pixels wide, rows at 1 and 4 bits end part-way through a byte, so the padding bits are
    // exercised too.
    for (int bits : {1, 4, 8}) {
        Dib dib = IndexedPicture(13, 7, bits);
        PixelCanvas canvas(30, 20, kMark);
        int lines = StretchDIBits(canvas.Dc(), 5, 6, 13, 7, 0, 0, 13, 7, dib.pixels.data(), dib.Info(),
                                  DIB_RGB_COLORS, SRCCOPY);
        // StretchDIBits returns the number of scan lines drawn, all 7 here.
        EXPECT_EQ(lines, 7);
        Image expected(30, 20, kMark);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 13; ++x)
                expected.At(5 + x, 6 + y) = TableColor(int(IndexAt(x, y, 1 << bits)));
        EXPECT_EQ(CompareImages("dib" + std::to_string(bits), canvas.Pixels(), expected), "");
    }
}

// A 4-bit picture may carry a longer colour table (an image remapped to a 256-entry palette
// keeps all of it): Windows draws it through the first sixteen entries.
TEST(Dibs, AColourTableLongerThanTheDepthUsesItsFirstEntries) {
    Dib dib = IndexedPicture(13, 7, 4);
    // The header and sixteen-entry table are copied to the front; entries 16 to 255 stay zero and
    // are never reached, since 4-bit pixels only index 0 to 15.
    std::vector<uint8_t> longTable(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    std::copy(dib.bytes.begin(), dib.bytes.end(), longTable.begin());
    reinterpret_cast<BITMAPINFOHEADER*>(longTable.data())->biClrUsed = 256;
    PixelCanvas canvas(13, 7, kMark);
    int lines = StretchDIBits(canvas.Dc(), 0, 0, 13, 7, 0, 0, 13, 7, dib.pixels.data(),
                              reinterpret_cast<const BITMAPINFO*>(longTable.data()), DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(lines, 7);
    Image expected(13, 7, kMark);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x)
            expected.At(x, y) = TableColor(int(IndexAt(x, y, 16)));
    EXPECT_EQ(CompareImages("dib4-long-table", canvas.Pixels(), expected), "");
}

TEST(Dibs, TrueColourPictureAndClippingAtTheEdges) {
    // A 24-bit DIB has no colour table, so the expected colours are the pixel values with an
    // opaque alpha added.
    Dib dib(5, 4, 24);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            dib.Set(x, y, 0x102030u + uint32_t(x * 16 + y));
    PixelCanvas canvas(6, 5, kMark);
    // Placed at x = -2 and y = 3 on a 6 x 5 canvas: source columns 0 and 1 fall off the left, and
    // only source rows 0 and 1 fit above the bottom edge, leaving columns 2 to 4 at canvas x 0 to
    // 2.
    StretchDIBits(canvas.Dc(), -2, 3, 5, 4, 0, 0, 5, 4, dib.pixels.data(), dib.Info(), DIB_RGB_COLORS,
                  SRCCOPY);
    Image expected(6, 5, kMark);
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 5; ++x)
            expected.At(x - 2, 3 + y) = 0xFF000000u | (0x102030u + uint32_t(x * 16 + y));
    EXPECT_EQ(CompareImages("dib24", canvas.Pixels(), expected), "");
}

// For a bottom-up DIB the source rectangle's y counts from the bottom row.
TEST(Dibs, SourceRowsOfBottomUpDibsCountFromTheBottom) {
    Dib dib = IndexedPicture(4, 3, 8);
    PixelCanvas canvas(4, 1, kMark);
    // Source y 0 with a height of 1 is the lowest stored row, which is the picture's bottom row, y
    // = 2 from the top.
    StretchDIBits(canvas.Dc(), 0, 0, 4, 1, 0, 0, 4, 1, dib.pixels.data(), dib.Info(), DIB_RGB_COLORS,
                  SRCCOPY);
    EXPECT_EQ(canvas.At(1, 0), TableColor(int(IndexAt(1, 2, 256))));  // the bottom row
    // Here the source y is 2 counted from the bottom, which is the picture's top row; the 0 and 3
    // after it are the first scan line and the number of scan lines supplied.
    SetDIBitsToDevice(canvas.Dc(), 0, 0, 4, 1, 0, 2, 0, 3, dib.pixels.data(), dib.Info(), DIB_RGB_COLORS);
    EXPECT_EQ(canvas.At(1, 0), TableColor(int(IndexAt(1, 0, 256))));  // the top row
}

TEST(Dibs, SetDibitsToDeviceDrawsOnlyTheBandItIsGiven) {
    Dib dib = IndexedPicture(3, 6, 8);
    PixelCanvas canvas(3, 6, kMark);
    // Scan lines 2 and 3 from the bottom: picture rows 3 and 2 from the top.
    const uint8_t* band = dib.pixels.data() + 2 * dib.stride;
    // The destination spans all 6 rows, but only the two supplied scan lines are painted and
    // counted: bottom rows 2 and 3 are rows 6 - 1 - 2 = 3 and 2 from the top.
    EXPECT_EQ(SetDIBitsToDevice(canvas.Dc(), 0, 0, 3, 6, 0, 0, 2, 2, band, dib.Info(), DIB_RGB_COLORS), 2);
    Image expected(3, 6, kMark);
    for (int y : {2, 3})
        for (int x = 0; x < 3; ++x)
            expected.At(x, y) = TableColor(int(IndexAt(x, y, 256)));
    EXPECT_EQ(CompareImages("setdibits_band", canvas.Pixels(), expected), "");
}

TEST(Dibs, PaletteIndexTablesUseTheSelectedPalette) {
    Dib dib(2, 1, 8);
    // With DIB_PAL_COLORS the table holds 16-bit indices into the DC's selected palette instead of
    // RGBQUADs; index 0 points at palette entry 1 and index 1 at entry 0.
    auto* table = reinterpret_cast<WORD*>(dib.bytes.data() + sizeof(BITMAPINFOHEADER));
    table[0] = 1;
    table[1] = 0;
    dib.Set(0, 0, 0);
    dib.Set(1, 0, 1);
    struct {
        WORD version, count;
        PALETTEENTRY entries[2];
    } logical = {0x300, 2, {{200, 0, 0, 0}, {0, 0, 200, 0}}};
    HPALETTE palette = CreatePalette(reinterpret_cast<LOGPALETTE*>(&logical));
    PixelCanvas canvas(2, 1);
    SelectPalette(canvas.Dc(), palette, FALSE);
    StretchDIBits(canvas.Dc(), 0, 0, 2, 1, 0, 0, 2, 1, dib.pixels.data(), dib.Info(), DIB_PAL_COLORS,
                  SRCCOPY);
    // Pixel 0 uses table slot 0, which is palette entry 1, blue 200: 0xFF0000C8. Pixel 1 goes
    // through entry 0, red 200.
    EXPECT_EQ(canvas.At(0, 0), 0xFF0000C8u);
    EXPECT_EQ(canvas.At(1, 0), 0xFFC80000u);
    DeleteObject(palette);
}

TEST(Dibs, ScalingAndOtherOperationsFailLoudly) {
    Dib dib = IndexedPicture(4, 4, 8);
    PixelCanvas canvas(8, 8, kMark);
    // A 4 x 4 source drawn into 8 x 8 would need scaling and is refused with 0; SRCAND is refused
    // too, and the canvas must stay untouched.
    EXPECT_EQ(StretchDIBits(canvas.Dc(), 0, 0, 8, 8, 0, 0, 4, 4, dib.pixels.data(), dib.Info(),
                            DIB_RGB_COLORS, SRCCOPY),
              0);
    EXPECT_EQ(StretchDIBits(canvas.Dc(), 0, 0, 4, 4, 0, 0, 4, 4, dib.pixels.data(), dib.Info(),
                            DIB_RGB_COLORS, 0x008800C6),
              0);
    EXPECT_EQ(CompareImages("dib_refused", canvas.Pixels(), Image(8, 8, kMark)), "");
}

// A bitmap resource is a packed DIB; it becomes a 32-bit bitmap with the picture's colours.
TEST(Dibs, PackedDibBecomesADisplayBitmap) {
    Dib dib = IndexedPicture(9, 5, 8);
    std::vector<uint8_t> packed = dib.Packed();
    // A null result means the bytes were refused, which the next test relies on.
    std::shared_ptr<port::gdi::Bitmap> bitmap = port::gdi::BitmapFromPackedDib(packed, "test");
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->BitsPixel(), 32);
    EXPECT_EQ(bitmap->Width(), 9);
    EXPECT_EQ(bitmap->Height(), 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x)
            ASSERT_EQ(bitmap->Pixels().Row(y)[x], TableColor(int(IndexAt(x, y, 256)))) << x << "," << y;
}

// Resource bytes are untrusted: every malformed or truncated bitmap is refused.
TEST(Dibs, MalformedPackedDibsAreRefused) {
    Dib dib = IndexedPicture(9, 5, 8);
    std::vector<uint8_t> good = dib.Packed();
    auto header = [](std::vector<uint8_t>& bytes) {
        return reinterpret_cast<BITMAPINFOHEADER*>(bytes.data());
    };
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    // Each case breaks one rule: the cut table stops inside the 1024-byte table, the cut bits lose
    // the last pixel byte, the huge height needs far more bytes than are given, and 300 colours
    // exceed the 256 an 8-bit table allows.
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }},
        {"header cut", [](auto& b) { b.resize(20); }},
        {"table cut", [](auto& b) { b.resize(40 + 100); }},
        {"bits cut", [](auto& b) { b.pop_back(); }},
        {"header size", [&](auto& b) { header(b)->biSize = 7; }},
        {"zero width", [&](auto& b) { header(b)->biWidth = 0; }},
        {"huge height", [&](auto& b) { header(b)->biHeight = 0x7FFFFFFF; }},
        {"planes", [&](auto& b) { header(b)->biPlanes = 3; }},
        {"depth", [&](auto& b) { header(b)->biBitCount = 7; }},
        {"compression", [&](auto& b) { header(b)->biCompression = BI_RLE8; }},
        {"colour count", [&](auto& b) { header(b)->biClrUsed = 300; }},
    };
    for (const Case& c : cases) {
        // Each case damages its own copy of the good bytes, so only one fault is present at a
        // time.
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        EXPECT_FALSE(port::gdi::BitmapFromPackedDib(bytes, "test")) << c.what;
    }
}

TEST(Dibs, CreateDibitmapFollowsTheDcAndGetDibitsReadsBack) {
    Dib dib = IndexedPicture(6, 3, 8);
    PixelCanvas canvas(1, 1);
    // Against the window DC the bitmap is 32-bit, and CBM_INIT fills it from the DIB's pixels.
    HBITMAP colour = CreateDIBitmap(canvas.Dc(), &dib.Info()->bmiHeader, CBM_INIT, dib.pixels.data(),
                                    dib.Info(), DIB_RGB_COLORS);
    BITMAP info;
    ASSERT_EQ(GetObjectA(colour, sizeof info, &info), int(sizeof info));
    EXPECT_EQ(info.bmBitsPixel, 32);
    EXPECT_EQ(info.bmWidth, 6);
    BITMAPINFO request = {};
    request.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    request.bmiHeader.biWidth = 6;
    request.bmiHeader.biHeight = 3;
    request.bmiHeader.biPlanes = 1;
    request.bmiHeader.biBitCount = 32;
    std::vector<uint32_t> pixels(18);
    // The request asks for 32-bit bottom-up rows, so picture row y comes back at row 2 - y, with a
    // zero top byte rather than the alpha held in TableColor.
    EXPECT_EQ(GetDIBits(canvas.Dc(), colour, 0, 3, pixels.data(), &request, DIB_RGB_COLORS), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)  // bottom-up rows, top byte 0
            ASSERT_EQ(pixels[size_t((2 - y) * 6 + x)], TableColor(int(IndexAt(x, y, 256))) & 0xFFFFFF);
    HDC memory = CreateCompatibleDC(nullptr);
    // Against a fresh memory DC and without CBM_INIT, the bitmap follows the DC's 1-bit default
    // bitmap and is monochrome.
    HBITMAP mono = CreateDIBitmap(memory, &dib.Info()->bmiHeader, 0, nullptr, nullptr, DIB_RGB_COLORS);
    GetObjectA(mono, sizeof info, &info);
    EXPECT_EQ(info.bmBitsPixel, 1);
    DeleteDC(memory);
    DeleteObject(mono);
    DeleteObject(colour);
}
