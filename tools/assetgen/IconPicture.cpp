/*
 * Builds the 32 x 32 program icon as a grid of sixteen-colour indices. Each pixel first gets a
 * badge colour chosen by its distance from the centre, then the two numeral glyphs are stamped
 * over that field, each shadow before its white face.
 */
#include "IconPicture.h"

#include <cmath>

namespace {
// Indices into the sixteen-colour table of the icon.
constexpr uint8_t kMaroon = 1;
constexpr uint8_t kRed = 9;
constexpr uint8_t kYellow = 11;
constexpr uint8_t kWhite = 15;
constexpr uint8_t kBlack = 0;

// clang-format off
constexpr const char* kSeven[11] = {
    "#######",
    "#######",
    ".....##",
    "....##.",
    "....##.",
    "...##..",
    "...##..",
    "..##...",
    "..##...",
    "..##...",
    "..##...",
};
constexpr const char* kTwo[11] = {
    ".#####.",
    "##...##",
    ".....##",
    ".....##",
    "....##.",
    "...##..",
    "..##...",
    ".##....",
    "##.....",
    "#######",
    "#######",
};
// clang-format on

void Stamp(CursorIconWriter::IconPixels& pixels, const char* const (&glyph)[11], int left, int top,
           uint8_t colour) {
    // Each glyph is 11 rows of 7 characters, and only '#' writes a pixel, so '.' leaves the badge
    // showing through. Nothing checks bounds, so left + 7 and top + 11 must stay inside the icon;
    // the calls below use columns 8..24 and rows 10..21.
    for (int row = 0; row < 11; ++row) {
        for (int column = 0; column < 7; ++column) {
            if (glyph[row][column] == '#') {
                pixels[top + row][left + column] = colour;
            }
        }
    }
}

uint8_t BadgeColour(int x, int y) {
    // The distance from the pixel's centre to the icon's centre picks a ring. For pixel (0, 16) it
    // is hypot(-15.5, 0.5) ≈ 15.51, which falls in the black rim.
    const double r = std::hypot(x + 0.5 - 16.0, y + 0.5 - 16.0);
    if (r > 15.6) {
        return CursorIconWriter::kTransparent;
    }
    if (r > 14.6) {
        return kBlack;
    }
    if (r > 12.6) {
        return kYellow;
    }
    if (r > 11.8) {
        return kMaroon;
    }
    return kRed;
}
}  // namespace

CursorIconWriter::IconPixels IconPicture::Draw() {
    CursorIconWriter::IconPixels pixels{};
    for (int y = 0; y < CursorIconWriter::kSize; ++y) {
        for (int x = 0; x < CursorIconWriter::kSize; ++x) {
            pixels[y][x] = BadgeColour(x, y);
        }
    }
    // A maroon drop shadow under white numerals lifts them off the red field.
    Stamp(pixels, kSeven, 9, 11, kMaroon);
    Stamp(pixels, kTwo, 18, 11, kMaroon);
    Stamp(pixels, kSeven, 8, 10, kWhite);
    Stamp(pixels, kTwo, 17, 10, kWhite);
    return pixels;
}
