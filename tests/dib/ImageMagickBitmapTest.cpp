// Bitmaps that none of us wrote: ImageMagick writes them at run time from pictures made
// here, with an info header (BMP3) and with a core header (BMP2), at 1, 4, 8 and 24 bits.
// Each pixel of the loaded image, looked up in its colour table, must be the picture's.
#include "BitmapBytes.h"
#include "Dib.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>

using namespace dib_test;

namespace {

using Rgb = std::array<uint8_t, 3>;
using Picture = std::function<Rgb(int x, int y)>;

constexpr int kWidth = 9;
constexpr int kHeight = 5;

// There are twenty colour indices, and since 37 is odd the red channel alone differs for each one.
// That gives up to twenty distinct colours, more than 4 bits can index.
Rgb TwentyColours(int x, int y) {
    const int i = (x * 3 + y * 5) % 20;
    return {uint8_t(i * 37), uint8_t(i * 91), uint8_t(i * 53 + 7)};
}

// Five colours in a repeating pattern: more than 1 bit can index, but within 4 bits.
Rgb FiveColours(int x, int y) {
    static const Rgb colours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {20, 30, 40}};
    return colours[(x + 2 * y) % 5];
}

Rgb TwoColours(int x, int y) {
    return (x + y) % 3 == 0 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
}

// Every channel stays below 256 for this size: x * 28 reaches 224, y * 50 reaches 200 and (x + y)
// * 13 reaches 156.
Rgb TrueColour(int x, int y) {
    return {uint8_t(x * 28), uint8_t(y * 50), uint8_t((x + y) * 13)};
}

// Binary PPM: a text header of width, height and maximum value, then the rows top to bottom, three
// bytes per pixel, red first.
void WritePpm(const std::string& path, const Picture& picture) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << kWidth << ' ' << kHeight << "\n255\n";
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgb rgb = picture(x, y);
            out.write(reinterpret_cast<const char*>(rgb.data()), 3);
        }
    }
}

// The colour of pixel (x, y) through the image's table, or its own bytes at 24 bits.
Rgb ColourAt(CDIB& dib, int x, int y) {
    const BYTE* pByte = dib.GetPixelAddress(x, y);
    int nIndex = 0;
    switch (dib.m_pBMI->bmiHeader.biBitCount) {
        case 24:
            // 24-bit pixels are stored blue, green, red, so the bytes are reversed into red,
            // green, blue.
            return {pByte[2], pByte[1], pByte[0]};
        case 8:
            nIndex = *pByte;
            break;
        case 4:
            // At 4 bits an even x is the byte's high nibble; at 1 bit the leftmost of eight pixels
            // is the top bit.
            nIndex = (x % 2 == 0) ? *pByte >> 4 : *pByte & 0x0F;
            break;
        default:
            nIndex = (*pByte >> (7 - x % 8)) & 1;
            break;
    }
    const RGBQUAD& entry = TableEntry(dib, nIndex);
    return {entry.rgbRed, entry.rgbGreen, entry.rgbBlue};
}

struct Conversion {
    const char* name;
    Picture picture;
    const char* type;  // ImageMagick's image type
    int expectedBits;
};

}  // namespace

TEST(ImageMagickBitmap, InfoAndCoreHeaderFilesLoadPixelForPixel) {
    // The test needs ImageMagick's convert on the PATH and fails at once without it.
    ASSERT_EQ(std::system("command -v convert > /dev/null"), 0)
        << "ImageMagick's convert is needed (script/bootstrap test)";
    const Conversion conversions[] = {{"1 bit", TwoColours, "Palette", 1},
                                      {"4 bits", FiveColours, "Palette", 4},
                                      {"8 bits", TwentyColours, "Palette", 8},
                                      {"24 bits", TrueColour, "TrueColor", 24}};
    ScopedTempDir dir;
    for (const Conversion& conversion : conversions) {
        const std::string source = dir.File("source.ppm");
        WritePpm(source, conversion.picture);
        for (const char* format : {"BMP3", "BMP2"}) {
            const std::string label = std::string(format) + " at " + conversion.name;
            const std::string target = dir.File("converted.bmp");
            // -compress None keeps the pixels uncompressed. The BMP3 and BMP2 prefixes pick the
            // 40-byte info header and the 12-byte core header, which the check below confirms.
            const std::string command = "convert '" + source + "' -type " + conversion.type +
                                        " -compress None " + format + ":'" + target + "'";
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
            const Bytes file = ReadBytes(target);
            // 26 bytes cover the 14-byte file header and a 12-byte core header, the smallest pair
            // either format writes, so the header size field can be read.
            ASSERT_GE(file.size(), 26u) << label;
            EXPECT_EQ(ByteReader(file).U32At(kAtHeaderSize), std::string(format) == "BMP2" ? 12u : 40u)
                << label;

            CDIB dib;
            ASSERT_TRUE(dib.Load(target.c_str())) << label;
            ASSERT_EQ(dib.m_pBMI->bmiHeader.biBitCount, conversion.expectedBits) << label;
            ASSERT_EQ(dib.GetWidth(), kWidth) << label;
            ASSERT_EQ(dib.GetHeight(), kHeight) << label;
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    ASSERT_EQ(ColourAt(dib, x, y), conversion.picture(x, y))
                        << label << " at " << x << ", " << y;
                }
            }
        }
    }
}
