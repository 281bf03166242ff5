// Logical palettes. The display is true colour: selecting and realizing change no pixel.
#include "Diagnostics.h"
#include "GdiCalls.h"

using namespace port::gdi;

namespace {
Palette* PaletteOf(HPALETTE handle) {
    return ObjectOf<Palette>(handle, ObjectKind::Palette);
}
}  // namespace

extern "C" {

HPALETTE WINAPI CreatePalette(const LOGPALETTE* plpal) {
    if (!plpal || plpal->palNumEntries == 0)
        return nullptr;
    if (plpal->palVersion != 0x300) {
        ReportUnsupported("CreatePalette", "palette version 0x%X", unsigned(plpal->palVersion));
        return nullptr;
    }
    std::vector<PALETTEENTRY> entries(plpal->palPalEntry, plpal->palPalEntry + plpal->palNumEntries);
    return static_cast<HPALETTE>(AddObject(std::make_shared<Palette>(std::move(entries))));
}

UINT WINAPI GetPaletteEntries(HPALETTE hpal, UINT iStart, UINT cEntries, LPPALETTEENTRY pPalEntries) {
    Palette* palette = PaletteOf(hpal);
    if (!palette)
        return 0;
    return pPalEntries ? palette->Read(iStart, cEntries, pPalEntries) : palette->Count();
}

UINT WINAPI SetPaletteEntries(HPALETTE hpal, UINT iStart, UINT cEntries, const PALETTEENTRY* pPalEntries) {
    Palette* palette = PaletteOf(hpal);
    if (!palette || !pPalEntries || palette->IsStock())
        return 0;
    return palette->Write(iStart, cEntries, pPalEntries);
}

UINT WINAPI GetNearestPaletteIndex(HPALETTE h, COLORREF color) {
    Palette* palette = PaletteOf(h);
    return palette ? palette->Nearest(color) : CLR_INVALID;
}

HPALETTE WINAPI SelectPalette(HDC hdc, HPALETTE hPal, BOOL bForceBkgd) {
    (void)bForceBkgd;  // foreground and background realization are the same on true colour
    DeviceContext* dc = DcOf(hdc);
    std::shared_ptr<Palette> palette = Handles().GetShared<Palette>(hPal, ObjectKind::Palette);
    if (!dc || !palette)
        return nullptr;
    Selection<Palette>& slot = dc->Attributes().palette;
    HPALETTE previous = static_cast<HPALETTE>(slot.handle);
    slot = Selection<Palette>{hPal, std::move(palette)};
    return previous;
}

UINT WINAPI RealizePalette(HDC hdc) {
    // No system palette to map into: no entry changes, as on a true-colour Windows display.
    return DcOf(hdc) ? 0 : GDI_ERROR;
}

}  // extern "C"
