// Our own 5 x 7 block lettering. Every word in the pictures is set with it, so the pictures
// come out the same whatever fonts the build machine has installed.
#pragma once

#include <string_view>

#include "Shape.h"

class PixelFont {
public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 7;
    static constexpr int kAdvance = kGlyphWidth + 1;

    // The lettering as a shape whose top-left corner is (left, top); each font cell is
    // `cell` pixels square. Lower case is set as capitals.
    static Shape Text(std::string_view text, float left, float top, float cell);
    static Shape TextCentred(std::string_view text, float centreX, float top, float cell);
    static float Width(std::string_view text, float cell) {
        return text.empty() ? 0 : (static_cast<float>(text.size()) * kAdvance - 1) * cell;
    }
    static float Height(float cell) { return kGlyphHeight * cell; }
    // The largest cell at which the text fits the given width, capped at `largest`.
    static float CellToFit(std::string_view text, float width, float largest);

    static bool HasGlyph(char c);
};
