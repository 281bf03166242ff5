// LoadBitmapA: a bitmap resource (a packed DIB) into a display-compatible bitmap.
#include "BitmapPixels.h"
#include "Diagnostics.h"
#include "GdiCalls.h"

extern "C" HBITMAP WINAPI LoadBitmapA(HINSTANCE hInstance, LPCSTR lpBitmapName) {
    using namespace port::gdi;
    // A null instance with an integer ID names a system bitmap, which is reported and refused
    // instead of searched for.
    if (!hInstance && IS_INTRESOURCE(lpBitmapName)) {
        ReportUnsupported("LoadBitmapA", "system bitmap %u",
                          unsigned(reinterpret_cast<uintptr_t>(lpBitmapName)));
        return nullptr;
    }
    HRSRC found = FindResourceA(hInstance, lpBitmapName, RT_BITMAP);
    if (!found)
        return nullptr;
    HGLOBAL loaded = LoadResource(hInstance, found);
    // Either a failed load or a failed lock leaves no bytes, so both end in the same null return.
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    DWORD size = SizeofResource(hInstance, found);
    if (!bytes || size == 0)
        return nullptr;
    std::shared_ptr<Bitmap> bitmap = BitmapFromPackedDib(
        std::span<const uint8_t>(static_cast<const uint8_t*>(bytes), size), "LoadBitmapA");
    // AddObject returns null when the handle table is full, so the caller then gets a null bitmap.
    return bitmap ? static_cast<HBITMAP>(AddObject(std::move(bitmap))) : nullptr;
}
