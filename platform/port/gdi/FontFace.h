// One scalable face at one pixel size: its Win32 text metrics and its rendered glyphs.
#pragma once

#include "Win32Api.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

typedef struct FT_FaceRec_* FT_Face;

namespace port::gdi {

struct Glyph {
    int advance = 0;  // pixels to the next glyph's origin
    int left = 0;     // coverage's left edge relative to the origin
    int top = 0;      // coverage's top edge above the baseline
    int width = 0;
    int height = 0;
    int stride = 0;                 // bytes per coverage row (a multiple of 4)
    std::vector<uint8_t> coverage;  // 8-bit alpha, row by row
    bool loaded = false;
};

class FontFace {
public:
    // Opens `path` at the size and style a LOGFONT asks for; null when FreeType can't.
    static std::shared_ptr<FontFace> Open(const std::string& path, int index, const LOGFONTA& font);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const TEXTMETRICA& Metrics() const { return m_metrics; }
    // The glyph of a Windows-1252 character.
    const Glyph& GlyphOf(unsigned char character);
    int Advance(unsigned char character) { return GlyphOf(character).advance; }
    int TextWidth(const char* text, size_t length);
    // Underline position below the baseline and its thickness, in pixels.
    int UnderlineOffset() const { return m_underlineOffset; }
    int UnderlineThickness() const { return m_underlineThickness; }
    int StrikeOffset() const { return m_strikeOffset; }

private:
    FontFace(FT_Face face, const LOGFONTA& font);
    void ComputeMetrics(const LOGFONTA& font);
    void Render(unsigned char character, Glyph& glyph);

    FT_Face m_face;
    bool m_emboldened = false;
    bool m_slanted = false;
    TEXTMETRICA m_metrics = {};
    int m_underlineOffset = 1;
    int m_underlineThickness = 1;
    int m_strikeOffset = 0;
    std::array<Glyph, 256> m_glyphs;
};

}  // namespace port::gdi
