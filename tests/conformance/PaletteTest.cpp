// Logical palettes on a true-colour display.
#include "PixelCanvas.h"

#include <gtest/gtest.h>

using conformance::CompareImages;
using conformance::Image;
using conformance::PixelCanvas;

namespace {

struct ThreeEntries {
    WORD version = 0x300;
    WORD count = 3;
    PALETTEENTRY entries[3] = {{10, 20, 30, 0}, {10, 20, 30, 0}, {200, 0, 0, 0}};
};

HPALETTE MakePalette() {
    ThreeEntries logical;
    return CreatePalette(reinterpret_cast<LOGPALETTE*>(&logical));
}

}  // namespace

// GetObject on a palette writes its entry count as one WORD and answers 2.
TEST(Palettes, GetObjectGivesTheEntryCount) {
    HPALETTE palette = MakePalette();
    DWORD count = 0;
    EXPECT_EQ(GetObjectA(palette, sizeof count, &count), 2);
    EXPECT_EQ(count, 3u);
    WORD stock = 0;
    EXPECT_EQ(GetObjectA(GetStockObject(DEFAULT_PALETTE), sizeof stock, &stock), 2);
    EXPECT_EQ(stock, 20);
    DeleteObject(palette);
}

TEST(Palettes, EntriesReadAndWrite) {
    HPALETTE palette = MakePalette();
    PALETTEENTRY entries[4] = {};
    EXPECT_EQ(GetPaletteEntries(palette, 0, 0, nullptr), 3u);
    EXPECT_EQ(GetPaletteEntries(palette, 1, 4, entries), 2u);
    EXPECT_EQ(entries[1].peRed, 200);
    PALETTEENTRY green = {0, 255, 0, 0};
    EXPECT_EQ(SetPaletteEntries(palette, 2, 1, &green), 1u);
    EXPECT_EQ(GetPaletteEntries(palette, 2, 1, entries), 1u);
    EXPECT_EQ(entries[0].peGreen, 255);
    EXPECT_EQ(GetPaletteEntries(palette, 3, 1, entries), 0u);
    DeleteObject(palette);
}

// The nearest entry by RGB distance; of equally near entries the first.
TEST(Palettes, NearestIndexPrefersTheFirstOfEquals) {
    HPALETTE palette = MakePalette();
    EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(10, 20, 30)), 0u);
    EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(105, 10, 15)), 0u);
    EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(250, 0, 0)), 2u);
    EXPECT_EQ(GetNearestPaletteIndex(nullptr, RGB(0, 0, 0)), CLR_INVALID);
    DeleteObject(palette);
}

// A DC starts with the stock default palette; selecting returns the one replaced; realizing
// on a true-colour display maps no entry and changes no pixel.
TEST(Palettes, SelectAndRealizeChangeNoPixel) {
    PixelCanvas canvas(8, 8, 0xFF336699u);
    HPALETTE palette = MakePalette();
    EXPECT_EQ(SelectPalette(canvas.Dc(), palette, TRUE), GetStockObject(DEFAULT_PALETTE));
    EXPECT_EQ(RealizePalette(canvas.Dc()), 0u);
    EXPECT_EQ(SelectPalette(canvas.Dc(), static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE),
              palette);
    EXPECT_EQ(CompareImages("realize", canvas.Pixels(), Image(8, 8, 0xFF336699u)), "");
    DeleteObject(palette);
}

TEST(Palettes, PaletteIndexColoursComeFromTheSelectedPalette) {
    PixelCanvas canvas(2, 1);
    HPALETTE palette = MakePalette();
    SelectPalette(canvas.Dc(), palette, FALSE);
    SetPixel(canvas.Dc(), 0, 0, 0x01000002 /* PALETTEINDEX(2) */);
    EXPECT_EQ(canvas.At(0, 0), 0xFFC80000u);
    SetPixel(canvas.Dc(), 1, 0, PALETTERGB(1, 2, 3));
    EXPECT_EQ(canvas.At(1, 0), 0xFF010203u);
    DeleteObject(palette);
}
