// Brushes, pens, rectangle fills, lines and single pixels.
#include "Diagnostics.h"
#include <algorithm>
#include "GdiCalls.h"
#include "Painting.h"
#include "PixelColor.h"

using namespace port::gdi;

namespace {

// A handle that is not a brush gives null, which makes every caller fail; values 1 to 31 are also
// reported as system-colour brush values.
Brush* BrushOf(HBRUSH handle, const char* call) {
    Brush* brush = ObjectOf<Brush>(handle, ObjectKind::Brush);
    auto value = reinterpret_cast<uintptr_t>(handle);
    if (!brush && value > 0 && value <= 31)
        ReportUnsupported(call, "system-colour brush value %u (use GetSysColorBrush)", unsigned(value));
    return brush;
}

// A hollow brush paints nothing; otherwise its colour is converted to this DC's pixel before
// PaintBox fills the box, right and bottom excluded.
void FillWithBrush(DeviceContext& dc, const Brush& brush, int left, int top, int right, int bottom) {
    if (!brush.IsHollow())
        PaintBox(dc, left, top, right, bottom, dc.DevicePixel(brush.Color()));
}

}  // namespace

extern "C" {

HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
    return static_cast<HBRUSH>(AddObject(std::make_shared<Brush>(color, false)));
}

HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* plbrush) {
    if (!plbrush)
        return nullptr;
    // Only solid and null styles are accepted; a null style makes a hollow brush whose colour no
    // fill uses.
    if (plbrush->lbStyle != BS_SOLID && plbrush->lbStyle != BS_NULL) {
        ReportUnsupported("CreateBrushIndirect", "brush style %u", plbrush->lbStyle);
        return nullptr;
    }
    return static_cast<HBRUSH>(
        AddObject(std::make_shared<Brush>(plbrush->lbColor, plbrush->lbStyle == BS_NULL)));
}

HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color) {
    if (iStyle != PS_SOLID && iStyle != PS_NULL) {
        ReportUnsupported("CreatePen", "pen style %d", iStyle);
        return nullptr;
    }
    // Widths 0 and 1 are both accepted for a solid pen; a null pen's width is not checked.
    if (iStyle == PS_SOLID && cWidth > 1) {
        ReportUnsupported("CreatePen", "pen width %d (only 0 and 1)", cWidth);
        return nullptr;
    }
    return static_cast<HPEN>(AddObject(std::make_shared<Pen>(iStyle, color)));
}

int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
    DeviceContext* dc = DcOf(hDC);
    Brush* brush = BrushOf(hbr, "FillRect");
    if (!dc || !brush || !lprc)
        return 0;
    int left, right, top, bottom;
    // Unlike FrameRect, the corners go through OrderSpan before the fill.
    OrderSpan(lprc->left, lprc->right, &left, &right);
    OrderSpan(lprc->top, lprc->bottom, &top, &bottom);
    FillWithBrush(*dc, *brush, left, top, right, bottom);
    return 1;
}

int WINAPI FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
    DeviceContext* dc = DcOf(hDC);
    Brush* brush = BrushOf(hbr, "FrameRect");
    if (!dc || !brush || !lprc)
        return 0;
    const RECT& r = *lprc;
    // An empty or inverted rectangle draws nothing but still succeeds. Otherwise four one-pixel
    // strips overlap at the corners: for (0, 0, 4, 3) they are row 0, row 2, column 0 and column
    // 3.
    if (r.right <= r.left || r.bottom <= r.top)
        return 1;
    FillWithBrush(*dc, *brush, r.left, r.top, r.right, r.top + 1);
    FillWithBrush(*dc, *brush, r.left, r.bottom - 1, r.right, r.bottom);
    FillWithBrush(*dc, *brush, r.left, r.top, r.left + 1, r.bottom);
    FillWithBrush(*dc, *brush, r.right - 1, r.top, r.right, r.bottom);
    return 1;
}

BOOL WINAPI PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
    DeviceContext* dc = DcOf(hdc);
    if (!dc)
        return FALSE;
    int left, right, top, bottom;
    OrderSpan(x, x + w, &left, &right);
    OrderSpan(y, y + h, &top, &bottom);
    switch (rop) {
        case PATCOPY: {
            // With no brush selected, PATCOPY still succeeds and draws nothing.
            const Brush* brush = dc->Attributes().brush.object.get();
            if (brush)
                FillWithBrush(*dc, *brush, left, top, right, bottom);
            return TRUE;
        }
        case BLACKNESS:
            PaintBox(*dc, left, top, right, bottom, dc->DevicePixel(RGB(0, 0, 0)));
            return TRUE;
        case WHITENESS:
            PaintBox(*dc, left, top, right, bottom, dc->DevicePixel(RGB(255, 255, 255)));
            return TRUE;
        // Every other raster operation is reported and fails.
        default:
            ReportUnsupported("PatBlt", "raster operation 0x%08X", unsigned(rop));
            return FALSE;
    }
}

BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
    DeviceContext* dc = DcOf(hdc);
    if (!dc)
        return FALSE;
    // The old position is handed back before the new one is stored.
    if (lppt)
        *lppt = dc->Attributes().position;
    dc->Attributes().position = POINT{x, y};
    return TRUE;
}

BOOL WINAPI LineTo(HDC hdc, int x, int y) {
    DeviceContext* dc = DcOf(hdc);
    if (!dc)
        return FALSE;
    DcAttributes& attributes = dc->Attributes();
    const Pen* pen = attributes.pen.object.get();
    // With no pen or a null pen nothing is drawn, yet the current position still moves to (x, y),
    // where the next LineTo starts.
    if (pen && !pen->IsNull())
        PaintLine(*dc, attributes.position.x, attributes.position.y, x, y, dc->DevicePixel(pen->Color()));
    attributes.position = POINT{x, y};
    return TRUE;
}

// The outline takes the outermost ring of pixels inside (left, top, right, bottom), right
// and bottom excluded; the brush fills what is inside it. Without a pen the filled area is
// one pixel smaller on the right and bottom, as in Win32.
BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = DcOf(hdc);
    if (!dc)
        return FALSE;
    // Corners are ordered with min and max, so (10, 10, 0, 0) draws as (0, 0, 10, 10).
    int l = std::min(left, right), r = std::max(left, right), t = std::min(top, bottom),
        b = std::max(top, bottom);
    const Pen* pen = dc->Attributes().pen.object.get();
    const Brush* brush = dc->Attributes().brush.object.get();
    bool outlined = pen && !pen->IsNull();
    if (brush) {
        // With a pen the fill is inset one pixel on every side: for (0, 0, 10, 10) it covers 1..8
        // while the outline takes rows and columns 0 and 9; without a pen it covers 0..8.
        if (outlined)
            FillWithBrush(*dc, *brush, l + 1, t + 1, r - 1, b - 1);
        else
            FillWithBrush(*dc, *brush, l, t, r - 1, b - 1);
    }
    // An empty box gets no outline.
    if (outlined && r > l && b > t) {
        uint32_t pixel = dc->DevicePixel(pen->Color());
        PaintBox(*dc, l, t, r, t + 1, pixel);
        PaintBox(*dc, l, b - 1, r, b, pixel);
        PaintBox(*dc, l, t, l + 1, b, pixel);
        PaintBox(*dc, r - 1, t, r, b, pixel);
    }
    return TRUE;
}

COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color) {
    DeviceContext* dc = DcOf(hdc);
    if (!dc || !dc->Target())
        return CLR_INVALID;
    // The clip is held in surface coordinates, so the device point is shifted by the DC origin
    // before testing; a point outside it fails with CLR_INVALID and draws nothing.
    int sx = x + dc->OriginX(), sy = y + dc->OriginY();
    if (!pixman_region32_contains_point(const_cast<pixman_region32_t*>(dc->Clip()), sx, sy, nullptr))
        return CLR_INVALID;
    uint32_t pixel = dc->DevicePixel(color);
    // PaintBox takes device coordinates. The colour returned is the pixel stored, which can differ
    // from the request after device mapping.
    PaintBox(*dc, x, y, x + 1, y + 1, pixel);
    return ColorRefFromPixel(pixel);
}

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
    DeviceContext* dc = DcOf(hdc);
    if (!dc || !dc->Target())
        return CLR_INVALID;
    int sx = x + dc->OriginX(), sy = y + dc->OriginY();
    if (!pixman_region32_contains_point(const_cast<pixman_region32_t*>(dc->Clip()), sx, sy, nullptr))
        return CLR_INVALID;
    // The pixel is read straight from the target row in surface coordinates.
    return ColorRefFromPixel(dc->Target()->Row(sy)[sx]);
}

}  // extern "C"
