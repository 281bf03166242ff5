// Device contexts and the object calls: creation, selection, deletion, queries.
#include "Diagnostics.h"
#include "GdiCalls.h"
#include "StockObjects.h"
#include "backends/Backend.h"

#include <algorithm>
#include <cstring>

using namespace port::gdi;
using port::Surface;

namespace {

// Stores the handle and its shared object in the slot and returns the handle that was selected
// before. The shared pointer keeps the object alive in the DC even after DeleteObject removes its
// handle.
template <typename T>
HGDIOBJ Swap(Selection<T>& slot, HGDIOBJ handle, ObjectKind kind) {
    std::shared_ptr<T> object = Handles().GetShared<T>(handle, kind);
    HGDIOBJ previous = slot.handle;
    slot = Selection<T>{handle, std::move(object)};
    return previous;
}

HGDIOBJ SelectBitmapInto(DeviceContext& dc, HGDIOBJ handle) {
    // Non-memory DCs return null without changing anything.
    if (!dc.IsMemory())
        return nullptr;  // Win32 selects bitmaps only into memory DCs
    HGDIOBJ previous = dc.SelectedBitmap().handle;
    std::shared_ptr<Bitmap> bitmap = Handles().GetShared<Bitmap>(handle, ObjectKind::Bitmap);
    // DeviceContext::SelectBitmap refuses a non-stock bitmap already held by another DC; that case
    // also gives null.
    return dc.SelectBitmap(handle, std::move(bitmap)) ? previous : nullptr;
}

// GetObject-style copying. A null out returns the full size needed; otherwise at most capacity
// bytes are copied and their count returned, and a capacity of zero or less gives 0.
int CopyOut(const void* data, int size, int capacity, void* out) {
    if (!out)
        return size;
    int n = std::min(size, capacity);
    if (n <= 0)
        return 0;
    std::memcpy(out, data, size_t(n));
    return n;
}

int ScreenSide(DeviceContext& dc, bool horizontal) {
    // With a backend present, the screen size comes from it; otherwise the DC's own surface size
    // is used, or 0 when it has none.
    if (port::HasBackend())
        return horizontal ? port::CurrentBackend().ScreenWidth() : port::CurrentBackend().ScreenHeight();
    Surface* surface = dc.Target();
    return surface ? (horizontal ? surface->Width() : surface->Height()) : 0;
}

}  // namespace

extern "C" {

HDC WINAPI CreateCompatibleDC(HDC hdc) {
    // hdc is only checked. The result is always a new memory DC with the default objects and
    // bitmap, whatever DC was passed.
    if (hdc && !DcOf(hdc))
        return nullptr;
    return static_cast<HDC>(AddObject(std::make_shared<DeviceContext>()));
}

BOOL WINAPI DeleteDC(HDC hdc) {
    DeviceContext* dc = DcOf(hdc);
    // Only memory DCs are deleted here.
    if (!dc || !dc->IsMemory())
        return FALSE;  // window DCs go back through ReleaseDC or EndPaint
    return Handles().Remove(hdc);
}

int WINAPI SaveDC(HDC hdc) {
    DeviceContext* dc = DcOf(hdc);
    return dc ? dc->Save() : 0;
}

BOOL WINAPI RestoreDC(HDC hdc, int nSavedDC) {
    DeviceContext* dc = DcOf(hdc);
    return dc && dc->Restore(nSavedDC);
}

HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h) {
    DeviceContext* dc = DcOf(hdc);
    GdiObject* object = Handles().FindRaw(h);
    if (!dc || !object)
        return nullptr;
    DcAttributes& attributes = dc->Attributes();
    // Dispatch goes by the kind of the object found, so a handle of any kind is accepted here.
    switch (object->Kind()) {
        case ObjectKind::Pen:
            return Swap(attributes.pen, h, ObjectKind::Pen);
        case ObjectKind::Brush:
            return Swap(attributes.brush, h, ObjectKind::Brush);
        case ObjectKind::Font:
            return Swap(attributes.font, h, ObjectKind::Font);
        case ObjectKind::Bitmap:
            return SelectBitmapInto(*dc, h);
        case ObjectKind::Region: {
            // For regions, the clip is replaced, and the region kind that SelectClipRgn returns is
            // handed back cast to a handle rather than a previous object.
            int kind = SelectClipRgn(hdc, static_cast<HRGN>(h));
            return reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(kind));
        }
        default:
            return nullptr;  // palettes go through SelectPalette; DCs select nothing
    }
}

BOOL WINAPI DeleteObject(HGDIOBJ ho) {
    GdiObject* object = Handles().FindRaw(ho);
    // Device contexts are refused, since they go through DeleteDC. Stock objects report success
    // but are not removed.
    if (!object || object->Kind() == ObjectKind::DeviceContext)
        return FALSE;
    if (object->IsStock())
        return TRUE;
    // A DC that still has the object selected keeps using it until something replaces it.
    return Handles().Remove(ho);
}

HGDIOBJ WINAPI GetStockObject(int i) {
    HGDIOBJ handle = StockHandle(i);
    if (!handle)
        ReportUnsupported("GetStockObject", "stock object %d", i);
    return handle;
}

HGDIOBJ WINAPI GetCurrentObject(HDC hdc, UINT type) {
    DeviceContext* dc = DcOf(hdc);
    if (!dc)
        return nullptr;
    DcAttributes& attributes = dc->Attributes();
    switch (type) {
        case OBJ_PEN:
            return attributes.pen.handle;
        case OBJ_BRUSH:
            return attributes.brush.handle;
        case OBJ_FONT:
            return attributes.font.handle;
        case OBJ_PAL:
            return attributes.palette.handle;
        case OBJ_BITMAP:
            // The bitmap is read from the DC itself, not from the attribute set that SaveDC
            // copies.
            return dc->SelectedBitmap().handle;
        default:
            return nullptr;
    }
}

int WINAPI GetObjectA(HANDLE h, int c, LPVOID pv) {
    GdiObject* object = Handles().FindRaw(h);
    if (!object)
        return 0;
    switch (object->Kind()) {
        case ObjectKind::Pen: {
            LOGPEN pen = static_cast<Pen*>(object)->Describe();
            return CopyOut(&pen, sizeof pen, c, pv);
        }
        case ObjectKind::Brush: {
            LOGBRUSH brush = static_cast<Brush*>(object)->Describe();
            return CopyOut(&brush, sizeof brush, c, pv);
        }
        case ObjectKind::Font:
            // Fonts hand back their stored LOGFONTA; the rest build a description on the stack
            // first.
            return CopyOut(&static_cast<Font*>(object)->Describe(), sizeof(LOGFONTA), c, pv);
        case ObjectKind::Bitmap: {
            BITMAP bitmap = static_cast<Bitmap*>(object)->Describe();
            return CopyOut(&bitmap, sizeof bitmap, c, pv);
        }
        case ObjectKind::Palette: {
            // A palette answers with its entry count, one WORD.
            WORD count = WORD(static_cast<Palette*>(object)->Count());
            return CopyOut(&count, sizeof count, c, pv);
        }
        default:
            ReportUnsupported("GetObjectA", "object kind %d", int(object->Kind()));
            return 0;
    }
}

DWORD WINAPI GetObjectType(HGDIOBJ h) {
    GdiObject* object = Handles().FindRaw(h);
    if (!object)
        return 0;
    switch (object->Kind()) {
        case ObjectKind::Pen:
            return OBJ_PEN;
        case ObjectKind::Brush:
            return OBJ_BRUSH;
        case ObjectKind::DeviceContext:
            // DCs split into memory and window DCs by IsMemory.
            return static_cast<DeviceContext*>(object)->IsMemory() ? OBJ_MEMDC : OBJ_DC;
        case ObjectKind::Palette:
            return OBJ_PAL;
        case ObjectKind::Font:
            return OBJ_FONT;
        case ObjectKind::Bitmap:
            return OBJ_BITMAP;
        case ObjectKind::Region:
            return OBJ_REGION;
    }
    return 0;
}

// A 96-dpi true-colour display with no palette; a memory DC answers for its display too,
// whatever bitmap it holds.
int WINAPI GetDeviceCaps(HDC hdc, int index) {
    DeviceContext* dc = DcOf(hdc);
    if (!dc)
        return 0;
    // kTechnology and kRasterCaps answer every DC with the same constants; only the screen size
    // varies.
    constexpr int kTechnology = 2, kRasterDisplay = 1;
    constexpr int kRasterCaps = 0xBE99;  // blits, stretching, DIBs, big fonts, flood fill; no RC_PALETTE
    switch (index) {
        case kTechnology:
            return kRasterDisplay;
        case LOGPIXELSX:
        case LOGPIXELSY:
            return 96;
        case BITSPIXEL:
            return 32;
        case PLANES:
            return 1;
        case NUMCOLORS:
            return -1;
        case SIZEPALETTE:
            return 0;
        case RASTERCAPS:
            return kRasterCaps;
        case HORZRES:
            // HORZRES and VERTRES come from ScreenSide: the backend's screen when there is one,
            // otherwise the DC's own surface.
            return ScreenSide(*dc, true);
        case VERTRES:
            return ScreenSide(*dc, false);
        default:
            ReportUnsupported("GetDeviceCaps", "index %d", index);
            return 0;
    }
}

}  // extern "C"
