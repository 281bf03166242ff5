// Logical palettes on a true-colour display.
#include "PixelCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <vector>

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

// The same rule for any palette and colour, also after entries change: every entry is
// measured, and the first of the least distant wins.
TEST(Palettes, NearestIndexIsTheFirstOfTheLeastDistantInAnyPalette) {
    std::mt19937 random(7);
    // Few distinct channel values make many entries equally near; the rest are arbitrary.
    auto channel = [&random] {
        static const BYTE kSteps[] = {0, 1, 2, 63, 64, 127, 128, 129, 254, 255};
        return random() % 2 ? kSteps[random() % std::size(kSteps)] : BYTE(random());
    };
    auto scanned = [](const std::vector<PALETTEENTRY>& entries, COLORREF color) {
        UINT best = 0;
        long bestDistance = -1;
        for (UINT i = 0; i < entries.size(); ++i) {
            const long dr = entries[i].peRed - GetRValue(color), dg = entries[i].peGreen - GetGValue(color),
                       db = entries[i].peBlue - GetBValue(color);
            const long distance = dr * dr + dg * dg + db * db;
            if (bestDistance < 0 || distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        return best;
    };
    for (WORD count : {1, 2, 3, 20, 256}) {
        std::vector<BYTE> logical(sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY));
        auto* pLogical = reinterpret_cast<LOGPALETTE*>(logical.data());
        pLogical->palVersion = 0x300;
        pLogical->palNumEntries = count;
        std::vector<PALETTEENTRY> entries(count);
        for (PALETTEENTRY& entry : entries)
            entry = {channel(), channel(), channel(), 0};
        std::copy(entries.begin(), entries.end(), pLogical->palPalEntry);
        HPALETTE palette = CreatePalette(pLogical);
        ASSERT_NE(palette, nullptr);
        for (int round = 0; round < 2; ++round) {
            std::vector<COLORREF> colors;
            for (const PALETTEENTRY& entry : entries)
                for (int d : {-1, 0, 1})
                    colors.push_back(RGB(std::clamp(entry.peRed + d, 0, 255), entry.peGreen,
                                         std::clamp(entry.peBlue - d, 0, 255)));
            for (int i = 0; i < 3000; ++i)
                colors.push_back(RGB(channel(), channel(), channel()));
            for (COLORREF color : colors)
                ASSERT_EQ(GetNearestPaletteIndex(palette, color), scanned(entries, color))
                    << count << " entries, round " << round << ", colour " << std::hex << color;
            // Rewrite the second half of the entries: the search must follow.
            const UINT first = count / 2;
            for (UINT i = first; i < count; ++i)
                entries[i] = {channel(), channel(), channel(), 0};
            ASSERT_EQ(SetPaletteEntries(palette, first, count - first, entries.data() + first),
                      count - first);
        }
        DeleteObject(palette);
    }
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
