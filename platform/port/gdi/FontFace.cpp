/*
 * Wraps a FreeType face opened at one pixel size for one LOGFONT request. Open refuses faces that
 * are not scalable, the constructor decides whether bold and italic must be synthesised, and
 * ComputeMetrics sets the pixel size and fills Win32-style text metrics. Glyphs are rendered
 * lazily per Windows-1252 character into a 256-slot cache on first use, so computing the metrics
 * can itself render a glyph. The FT_Face is released when the object is destroyed.
 */
#include "FontFace.h"

#include "Diagnostics.h"
#include "FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>

namespace port::gdi {

namespace {

// Windows-1252's 0x80..0x9F block; the rest of the code page is Latin-1.
constexpr uint16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Bytes 0x80 to 0x9F go through the table; every other byte is its own code point, so 0xE9 stays
// U+00E9.
uint32_t UnicodeOf(unsigned char character) {
    return character >= 0x80 && character < 0xA0 ? kCp1252High[character - 0x80] : character;
}

// Converts font units to pixels with rounding: 1000 units at 12 pixels per em on a 2048-unit em
// gives 5.86, rounded to 6.
int Scale(long fontUnits, int pixelsPerEm, int unitsPerEm) {
    return int(std::lround(double(fontUnits) * pixelsPerEm / unitsPerEm));
}

// The cell height used when lfHeight is zero.
constexpr int kDefaultCellHeight = 16;

}  // namespace

std::shared_ptr<FontFace> FontFace::Open(const std::string& path, int index, const LOGFONTA& font) {
    FT_Face face = nullptr;
    if (FT_New_Face(FontLibrary::Instance().FreeType(), path.c_str(), index, &face) != 0) {
        ReportFailure("CreateFontA", "FreeType cannot open %s", path.c_str());
        return nullptr;
    }
    // A bitmap-only face is closed before returning null, since no FontFace takes ownership of it.
    if (!FT_IS_SCALABLE(face)) {
        ReportUnsupported("CreateFontA", "bitmap-only face %s", path.c_str());
        FT_Done_Face(face);
        return nullptr;
    }
    return std::shared_ptr<FontFace>(new FontFace(face, font));
}

FontFace::FontFace(FT_Face face, const LOGFONTA& font) : m_face(face) {
    int weight = font.lfWeight == FW_DONTCARE ? FW_NORMAL : font.lfWeight;
    // A style is synthesised only when asked for and missing from the face; a weight of 600 or
    // more counts as bold.
    m_emboldened = weight >= 600 && !(face->style_flags & FT_STYLE_FLAG_BOLD);
    m_slanted = font.lfItalic && !(face->style_flags & FT_STYLE_FLAG_ITALIC);
    ComputeMetrics(font);
}

FontFace::~FontFace() {
    FT_Done_Face(m_face);
}

// Win32's height rule: a negative height is the em (character) height, a positive one the
// cell height, ascent plus descent from the face's Windows metrics. A cell height picks the
// nearest whole em size, and ascent and descent are then rounded on their own, so the cell
// can come out a pixel off the request, as it does on Windows.
void FontFace::ComputeMetrics(const LOGFONTA& font) {
    const TT_OS2* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(m_face, FT_SFNT_OS2));
    const TT_HoriHeader* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(m_face, FT_SFNT_HHEA));
    int upem = m_face->units_per_EM;
    // Without an OS/2 table the face's ascender and descender stand in for the Windows ascent and
    // descent.
    long winAscent = os2 ? os2->usWinAscent : m_face->ascender;
    long winDescent = os2 ? os2->usWinDescent : -m_face->descender;
    long cellUnits = std::max(1L, winAscent + winDescent);
    int cellHeight = font.lfHeight > 0 ? font.lfHeight : font.lfHeight == 0 ? kDefaultCellHeight : 0;
    // For lfHeight 16 on a 2048-unit em whose Windows ascent plus descent is 2400, ppem is
    // round(16 * 2048 / 2400) = 14; lfHeight -12 gives ppem 12 directly.
    int ppem = cellHeight > 0 ? int(std::lround(double(cellHeight) * upem / cellUnits)) : -font.lfHeight;
    // Clamped to at least one pixel so FreeType always gets a nonzero size.
    ppem = std::max(ppem, 1);
    FT_Set_Pixel_Sizes(m_face, 0, FT_UInt(ppem));

    TEXTMETRICA& tm = m_metrics;
    tm.tmAscent = Scale(winAscent, ppem, upem);
    tm.tmDescent = Scale(winDescent, ppem, upem);
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    // Internal leading is how far the cell exceeds the em, never negative.
    tm.tmInternalLeading = std::max(0, Scale(cellUnits - upem, ppem, upem));
    long lineGap = hhea ? hhea->Line_Gap : 0;
    long hheaSpan = hhea ? hhea->Ascender - hhea->Descender : cellUnits;
    // External leading is the hhea line gap less whatever the Windows cell already adds over the
    // hhea span, floored at zero.
    tm.tmExternalLeading = std::max(0, Scale(lineGap - (cellUnits - hheaSpan), ppem, upem));
    // The fallback renders 'x' through the glyph cache during construction, after the pixel size
    // has been set.
    tm.tmAveCharWidth = os2 && os2->xAvgCharWidth > 0 ? Scale(os2->xAvgCharWidth, ppem, upem) : Advance('x');
    tm.tmMaxCharWidth = Scale(m_face->bbox.xMax - m_face->bbox.xMin, ppem, upem);
    tm.tmWeight = font.lfWeight == FW_DONTCARE ? FW_NORMAL : font.lfWeight;
    tm.tmOverhang = 0;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = 0x1F;
    tm.tmBreakChar = 0x20;
    tm.tmItalic = font.lfItalic ? 255 : 0;
    tm.tmUnderlined = font.lfUnderline ? 255 : 0;
    tm.tmStruckOut = font.lfStrikeOut ? 255 : 0;
    // TMPF_FIXED_PITCH (set for variable pitch), TMPF_VECTOR, TMPF_TRUETYPE; family bits.
    bool fixed = FT_IS_FIXED_WIDTH(m_face);
    tm.tmPitchAndFamily = BYTE((fixed ? 0 : 0x01) | 0x02 | 0x04 | (fixed ? 0x30 : 0x20));
    tm.tmCharSet = ANSI_CHARSET;

    // FreeType places the underline below the baseline as a negative value, hence the sign change;
    // both values are at least one pixel.
    m_underlineOffset = std::max(1, Scale(-m_face->underline_position, ppem, upem));
    m_underlineThickness = std::max(1, Scale(m_face->underline_thickness, ppem, upem));
    // Without an OS/2 table the strikeout sits a third of the ascent above the baseline.
    m_strikeOffset = os2 ? Scale(os2->yStrikeoutPosition, ppem, upem) : int(tm.tmAscent) / 3;
}

const Glyph& FontFace::GlyphOf(unsigned char character) {
    // The loaded flag is set even when loading or rendering fails, so a failing glyph is tried
    // only once and then keeps whatever advance and coverage it got.
    Glyph& glyph = m_glyphs[character];
    if (!glyph.loaded) {
        Render(character, glyph);
        glyph.loaded = true;
    }
    return glyph;
}

void FontFace::Render(unsigned char character, Glyph& glyph) {
    // FreeType gives index 0, its missing glyph, for a character the face does not map.
    FT_UInt index = FT_Get_Char_Index(m_face, UnicodeOf(character));
    if (FT_Load_Glyph(m_face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0)
        return;
    FT_GlyphSlot slot = m_face->glyph;
    // Shear and emboldening change the outline before rendering, so both the advance and the
    // bitmap include them.
    if (m_slanted) {
        FT_Matrix shear = {0x10000, 0x0366A, 0, 0x10000};  // about 12 degrees, as oblique faces lean
        FT_Outline_Transform(&slot->outline, &shear);
    }
    if (m_emboldened)
        FT_GlyphSlot_Embolden(slot);
    // The advance is in 26.6 fixed point; adding 32 before the shift rounds to the nearest pixel:
    // 640 gives 10, and 608 (9.5) gives 10 too.
    glyph.advance = int((slot->advance.x + 32) >> 6);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = int(bitmap.width);
    glyph.height = int(bitmap.rows);
    // Rows are padded to a multiple of four bytes: a 9-pixel glyph gets stride 12, and the padding
    // stays zero coverage.
    glyph.stride = (glyph.width + 3) & ~3;
    glyph.coverage.assign(size_t(glyph.stride) * size_t(glyph.height), 0);
    for (int row = 0; row < glyph.height; ++row)
        std::memcpy(&glyph.coverage[size_t(row) * size_t(glyph.stride)], bitmap.buffer + row * bitmap.pitch,
                    size_t(glyph.width));
}

// Sums per-character advances with no kerning, rendering and caching any glyph not yet loaded.
int FontFace::TextWidth(const char* text, size_t length) {
    int width = 0;
    for (size_t i = 0; i < length; ++i)
        width += Advance(static_cast<unsigned char>(text[i]));
    return width;
}

}  // namespace port::gdi
