// Fonts and text: CreateFont, DrawText, TextOut and the measuring calls.
#include "Diagnostics.h"
#include "GdiCalls.h"
#include "Raster.h"
#include "TextLayout.h"

#include <algorithm>
#include <cstring>
#include <utility>

using namespace port::gdi;
using port::Surface;

namespace {

// DT_EXTERNALLEADING and DT_INTERNAL by value; the first adds tmExternalLeading to each line's
// height in DrawTextA.
constexpr UINT DT_EXTERNALLEADING_FLAG = 0x200;
constexpr UINT DT_INTERNAL_FLAG = 0x1000;
// Any DrawTextA format bit outside this set is reported and makes the call return 0 without
// drawing.
constexpr UINT kKnownFormats = DT_CENTER | DT_RIGHT | DT_VCENTER | DT_BOTTOM | DT_WORDBREAK | DT_SINGLELINE |
                               DT_EXPANDTABS | DT_NOCLIP | DT_CALCRECT | DT_NOPREFIX |
                               DT_EXTERNALLEADING_FLAG | DT_INTERNAL_FLAG;

// Null when the DC has no font selected or the font gives no face; every text call treats that as
// failure.
FontFace* FaceOf(DeviceContext& dc) {
    Font* font = dc.Attributes().font.object.get();
    return font ? font->Face() : nullptr;
}

// Draws text through a clip in surface coordinates.
class TextPainter {
public:
    // Captures the DC's target surface by reference, so it must only be built once dc.Target() has
    // been checked as non-null.
    TextPainter(DeviceContext& dc, FontFace& face, const pixman_region32_t* clip)
        : m_dc(dc), m_face(face), m_clip(clip), m_surface(*dc.Target()) {}

    // One run with its cell's top-left at (x, top), device coordinates. `tabWidth` 0 draws
    // tabs as characters.
    void Run(int x, int top, const std::string& text, int width, int underlined, int tabWidth) {
        // Device coordinates become surface coordinates by adding the DC origin; the clip passed
        // in is already in surface coordinates.
        int sx = x + m_dc.OriginX(), sy = top + m_dc.OriginY();
        const TEXTMETRICA& metrics = m_face.Metrics();
        DcAttributes& attributes = m_dc.Attributes();
        // In OPAQUE mode the whole cell, `width` wide and tmHeight tall, is filled with the
        // background colour before any glyph is drawn.
        if (attributes.bkMode == OPAQUE)
            Fill(sx, sy, sx + width, sy + metrics.tmHeight, m_dc.DevicePixel(attributes.bkColor));
        uint32_t ink = m_dc.DevicePixel(attributes.textColor);
        // Glyphs sit on the baseline, tmAscent below the cell's top; `pen` advances by each
        // glyph's advance.
        int baseline = sy + metrics.tmAscent, pen = sx;
        for (size_t i = 0; i < text.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(text[i]);
            int start = pen;
            if (c == '\t' && tabWidth > 0) {
                // Moves to the next stop measured from the run's start; with tabWidth 56, a pen 30
                // past the start goes to 56, and one exactly at 56 goes to 112.
                pen = sx + ((pen - sx) / tabWidth + 1) * tabWidth;
                continue;
            }
            const Glyph& glyph = m_face.GlyphOf(c);
            m_dc.AddDamage(DrawGlyph(m_surface, m_clip, pen, baseline, glyph, ink));
            pen += glyph.advance;
            // `underlined` indexes the drawn text, so the mark covers exactly that one glyph's
            // advance; -1 never matches.
            if (int(i) == underlined)
                Underline(start, pen, baseline, ink);
        }
        Font* font = attributes.font.object.get();
        // A font's underline and strike-out span the whole run, from its start to where the pen
        // stopped.
        if (font && font->Describe().lfUnderline)
            Underline(sx, pen, baseline, ink);
        if (font && font->Describe().lfStrikeOut)
            Fill(sx, baseline - m_face.StrikeOffset(), pen,
                 baseline - m_face.StrikeOffset() + m_face.UnderlineThickness(), ink);
    }

private:
    void Fill(int x0, int y0, int x1, int y1, uint32_t pixel) {
        // Boxes with no width or height are skipped, which also drops runs that drew nothing.
        if (x1 > x0 && y1 > y0)
            m_dc.AddDamage(FillBox(m_surface, m_clip, {x0, y0, x1, y1}, pixel));
    }
    void Underline(int x0, int x1, int baseline, uint32_t pixel) {
        // The underline's offset and thickness come from the face, measured down from the
        // baseline.
        int y = baseline + m_face.UnderlineOffset();
        Fill(x0, y, x1, y + m_face.UnderlineThickness(), pixel);
    }

    DeviceContext& m_dc;
    FontFace& m_face;
    const pixman_region32_t* m_clip;
    Surface& m_surface;
};

// The DC's clip, narrowed to a rectangle in device coordinates unless it is null.
class TextClip {
public:
    // Starts from a copy of the DC's clip so that narrowing it for one call leaves the DC's own
    // clip unchanged.
    TextClip(DeviceContext& dc, const RECT* rect) {
        pixman_region32_init(&m_region);
        pixman_region32_copy(&m_region, const_cast<pixman_region32_t*>(dc.Clip()));
        if (rect) {
            // A rectangle with right < left or bottom < top is clamped to zero size, so the text
            // clip becomes empty and nothing is drawn.
            int width = std::max(0, int(rect->right - rect->left)),
                height = std::max(0, int(rect->bottom - rect->top));
            pixman_region32_intersect_rect(&m_region, &m_region, rect->left + dc.OriginX(),
                                           rect->top + dc.OriginY(), unsigned(width), unsigned(height));
        }
    }
    ~TextClip() { pixman_region32_fini(&m_region); }
    const pixman_region32_t* Region() const { return &m_region; }

private:
    pixman_region32_t m_region;
};

int LineX(const RECT& rect, int width, UINT format) {
    if (format & DT_CENTER)
        return rect.left + (rect.right - rect.left - width) / 2;
    if (format & DT_RIGHT)
        return rect.right - width;
    return rect.left;
}

// Single lines can sit at the top, the middle or the bottom; several lines start at the top.
int FirstLineTop(const RECT& rect, int height, UINT format) {
    if (!(format & DT_SINGLELINE))
        return rect.top;
    // Centres vertically: a rectangle from 10 to 50 with a text height of 16 puts the line's top
    // at 22.
    if (format & DT_VCENTER)
        return rect.top + (rect.bottom - rect.top - height) / 2;
    if (format & DT_BOTTOM)
        return rect.bottom - height;
    return rect.top;
}

}  // namespace

extern "C" {

HFONT WINAPI CreateFontIndirectA(const LOGFONTA* lplf) {
    if (!lplf)
        return nullptr;
    // Rotated and stretched fonts are refused with a null handle after being reported, rather than
    // being drawn unrotated or unstretched.
    if (lplf->lfEscapement != 0 || lplf->lfOrientation != 0) {
        ReportUnsupported("CreateFontA", "rotated text (escapement %d, orientation %d)",
                          int(lplf->lfEscapement), int(lplf->lfOrientation));
        return nullptr;
    }
    if (lplf->lfWidth != 0) {
        ReportUnsupported("CreateFontA", "width %d (only 0, the face's own width)", int(lplf->lfWidth));
        return nullptr;
    }
    return static_cast<HFONT>(AddObject(std::make_shared<Font>(*lplf)));
}

HFONT WINAPI CreateFontA(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight,
                         DWORD bItalic, DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet,
                         DWORD iOutPrecision, DWORD iClipPrecision, DWORD iQuality, DWORD iPitchAndFamily,
                         LPCSTR pszFaceName) {
    LOGFONTA font = {};
    font.lfHeight = cHeight;
    font.lfWidth = cWidth;
    font.lfEscapement = cEscapement;
    font.lfOrientation = cOrientation;
    font.lfWeight = cWeight;
    font.lfItalic = BYTE(bItalic);
    font.lfUnderline = BYTE(bUnderline);
    font.lfStrikeOut = BYTE(bStrikeOut);
    font.lfCharSet = BYTE(iCharSet);
    font.lfOutPrecision = BYTE(iOutPrecision);
    font.lfClipPrecision = BYTE(iClipPrecision);
    font.lfQuality = BYTE(iQuality);
    font.lfPitchAndFamily = BYTE(iPitchAndFamily);
    // The LOGFONTA is zeroed, so a null name leaves an empty face name and a long one is cut to
    // LF_FACESIZE - 1 characters with its terminator kept.
    if (pszFaceName)
        std::strncpy(font.lfFaceName, pszFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectA(&font);
}

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) {
    DeviceContext* dc = DcOf(hdc);
    if (!dc)
        return CLR_INVALID;
    // std::exchange stores the new colour and returns the old one, which is what Win32 returns.
    return std::exchange(dc->Attributes().textColor, color);
}

COLORREF WINAPI GetTextColor(HDC hdc) {
    DeviceContext* dc = DcOf(hdc);
    return dc ? dc->Attributes().textColor : CLR_INVALID;
}

COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
    DeviceContext* dc = DcOf(hdc);
    if (!dc)
        return CLR_INVALID;
    return std::exchange(dc->Attributes().bkColor, color);
}

COLORREF WINAPI GetBkColor(HDC hdc) {
    DeviceContext* dc = DcOf(hdc);
    return dc ? dc->Attributes().bkColor : CLR_INVALID;
}

int WINAPI SetBkMode(HDC hdc, int mode) {
    DeviceContext* dc = DcOf(hdc);
    // Any mode other than TRANSPARENT or OPAQUE is refused with 0, and the DC keeps its current
    // mode.
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    return std::exchange(dc->Attributes().bkMode, mode);
}

int WINAPI GetBkMode(HDC hdc) {
    DeviceContext* dc = DcOf(hdc);
    return dc ? dc->Attributes().bkMode : 0;
}

BOOL WINAPI GetTextMetricsA(HDC hdc, LPTEXTMETRICA lptm) {
    DeviceContext* dc = DcOf(hdc);
    FontFace* face = dc ? FaceOf(*dc) : nullptr;
    if (!face || !lptm)
        return FALSE;
    *lptm = face->Metrics();
    return TRUE;
}

BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl) {
    DeviceContext* dc = DcOf(hdc);
    FontFace* face = dc ? FaceOf(*dc) : nullptr;
    // A count of 0 may come with a null string; a negative count fails.
    if (!face || !psizl || c < 0 || (c > 0 && !lpString))
        return FALSE;
    psizl->cx = face->TextWidth(lpString, size_t(c));
    psizl->cy = face->Metrics().tmHeight;
    return TRUE;
}

// The cell's top-left corner is at (x, y): the baseline lies the font's ascent below y.
BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c) {
    DeviceContext* dc = DcOf(hdc);
    FontFace* face = dc ? FaceOf(*dc) : nullptr;
    if (!face || c < 0 || (c > 0 && !lpString))
        return FALSE;
    // A DC with no surface still reports success, so drawing on a window that has no surface is
    // not an error.
    if (!dc->Target() || c == 0)
        return TRUE;
    std::string text(lpString, size_t(c));
    // A null rectangle means TextOutA is clipped only by the DC's own clip.
    TextClip clip(*dc, nullptr);
    // The run's full width is passed so that an OPAQUE background covers the whole string; -1 and
    // 0 mean no '&' underline and tabs drawn as characters.
    TextPainter(*dc, *face, clip.Region()).Run(x, y, text, face->TextWidth(lpString, size_t(c)), -1, 0);
    return TRUE;
}

int WINAPI DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format) {
    DeviceContext* dc = DcOf(hdc);
    FontFace* face = dc ? FaceOf(*dc) : nullptr;
    if (!face || !lprc || !lpchText)
        return 0;
    if (format & ~kKnownFormats) {
        ReportUnsupported("DrawTextA", "format flags 0x%X", format & ~kKnownFormats);
        return 0;
    }
    // A negative count means the string is zero-terminated.
    size_t length = cchText < 0 ? std::strlen(lpchText) : size_t(cchText);
    const TEXTMETRICA& metrics = face->Metrics();
    // Tab stops fall every eight average character widths; with DT_EXPANDTABS off, a tab is
    // measured and drawn as an ordinary character.
    int tabWidth = (format & DT_EXPANDTABS) ? 8 * metrics.tmAveCharWidth : 0;
    int lineHeight = metrics.tmHeight + ((format & DT_EXTERNALLEADING_FLAG) ? metrics.tmExternalLeading : 0);
    TextLayout layout(*face, format, tabWidth);
    std::vector<TextLine> lines = layout.Lay(lpchText, length, lprc->right - lprc->left);
    // Layout always returns at least one line, even for empty text, so empty text is given a
    // height of 0 here.
    int height = length ? int(lines.size()) * lineHeight : 0;
    // DT_CALCRECT only measures: it widens or narrows the rectangle to the widest line, sets its
    // height, and draws nothing.
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const TextLine& line : lines)
            widest = std::max(widest, line.width);
        lprc->right = lprc->left + widest;
        lprc->bottom = lprc->top + height;
        return height;
    }
    // Only a single line can be placed at the middle or bottom; multi-line text starts at the
    // rectangle's top.
    int top = FirstLineTop(*lprc, height, format);
    if (dc->Target() && length) {
        // DT_NOCLIP drops the rectangle and leaves only the DC's clip.
        TextClip clip(*dc, (format & DT_NOCLIP) ? nullptr : lprc);
        TextPainter painter(*dc, *face, clip.Region());
        for (size_t i = 0; i < lines.size(); ++i)
            painter.Run(LineX(*lprc, lines[i].width, format), top + int(i) * lineHeight, lines[i].text,
                        lines[i].width, lines[i].underlined, tabWidth);
    }
    // For a centred or bottom single line the result is the text's bottom measured from the
    // rectangle's top: top 22 with height 16 in a rectangle starting at 10 returns 28.
    return (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM)) ? top + height - lprc->top
                                                                           : height;
}

}  // extern "C"
