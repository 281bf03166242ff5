// Bitmap files and "DIB" resources, and everything the image class does with what loaded:
// drawing, the blits in both directions, colour mapping, and saving, whose file must load
// again as the same image.
#include "Dib.h"
#include "DibPalette.h"
#include "File.h"
#include "FuzzSupport.h"
#include "ResourceBlock.h"

#include <cstring>
#include <vector>

namespace {

// The number the input is registered under as a "DIB" resource and the number LoadFromResource
// asks for; the two must match for the resource path to run.
constexpr UINT kResourceId = 301;

// One memory DC with a 64 x 48 bitmap selected, made on the first call and kept for the process,
// so every Draw has a surface; images larger than it, or drawn at offsets such as (-3, 2) and (30,
// 20), reach past its edges.
HDC MemoryDc() {
    static HDC hDC = [] {
        HDC dc = ::CreateCompatibleDC(nullptr);
        ::SelectObject(dc, ::CreateBitmap(64, 48, 1, 32, nullptr));
        return dc;
    }();
    return hDC;
}

// Copies, stretches and doubles in both directions between the loaded image and a fixed 37 x 23
// one, with negative origins, sizes running past either image and a negative width, so that the
// image class's own clipping is all that keeps each blit inside both buffers.
void Blit(CDIB& dib) {
    CDIB other;
    if (!other.Create(37, 23))
        fuzz::Broken("a 37 x 23 image cannot be made");
    const int w = dib.GetWidth(), h = dib.GetHeight();
    dib.CopyBits(&other, 5, -4, 20, 30, -2, 3, -1);
    dib.CopyBits(&other, 0, 0, w, h, 0, 0, 7);
    dib.StretchBits(&other, -1, 2, 50, 9, 1, 1, w, h, -1);
    dib.StretchBits(&other, 0, 0, 3, 100, w - 1, h - 1, -w, h, 0);
    dib.DoubleBits(&other, 3, 3, 0, 0, 20, 20, 0);
    other.CopyBits(&dib, -3, 1, 37, 23, 0, 0, -1);
    other.StretchBits(&dib, 0, 0, w, h, 0, 0, 37, 23, 5);
    other.DoubleBits(&dib, w / 2, h / 2, 1, 1, 36, 22, -1);
}

// Maps the colours twice: to a palette built from the image itself, when Create accepts it, then
// to a three-entry grey ramp.
void MapColours(CDIB& dib) {
    CDIBPalette palette;
    if (palette.Create(&dib))
        dib.MapColorsToPalette(&palette);
    CDIBPalette grey;
    RGBQUAD ramp[3] = {{0, 0, 0, 0}, {128, 128, 128, 0}, {255, 255, 255, 0}};
    if (grey.Create(ramp, 3))
        dib.MapColorsToPalette(&grey);
}

// Tries sixteen points, one pixel inside and outside each edge; only addresses GetPixelAddress
// returns are written, so any it gives for a point outside the image shows up as a sanitizer
// fault.
void TouchCorners(CDIB& dib) {
    const int w = dib.GetWidth(), h = dib.GetHeight();
    for (int x : {-1, 0, w - 1, w})
        for (int y : {-1, 0, h - 1, h})
            if (BYTE* p = dib.GetPixelAddress(x, y))
                *p ^= 0x5A;
}

// What was saved loads again as the same image: header, reachable colours and rows.
void SaveAndReload(CDIB& dib) {
    const std::string path = fuzz::ScratchPath("saved.bmp");
    CFile file;
    if (!file.Open(path.c_str(), CFile::modeCreate | CFile::modeReadWrite))
        fuzz::Broken("the scratch file cannot be made");
    const BOOL saved = dib.Save(&file);
    file.Close();
    // A refused save is not a fault; only an image that saved is reloaded and compared.
    if (!saved)
        return;
    CDIB again;
    if (!again.Load(path.c_str()))
        fuzz::Broken("a saved image does not load");
    // The rows compared are GetStorageWidth times height bytes, e.g. 12 x 5 = 60 bytes for five
    // rows 12 bytes wide; the colours compared are GetNumColors entries of four bytes each.
    const size_t bits = size_t(dib.GetStorageWidth()) * size_t(dib.GetHeight());
    if (std::memcmp(&again.m_pBMI->bmiHeader, &dib.m_pBMI->bmiHeader, sizeof(BITMAPINFOHEADER)) != 0 ||
        std::memcmp(again.m_pBMI->bmiColors, dib.m_pBMI->bmiColors, size_t(dib.GetNumColors()) * 4) != 0 ||
        std::memcmp(again.m_pBits, dib.m_pBits, bits) != 0)
        fuzz::Broken("a saved image loads as another");
}

// The blits, colour mapping and corner writes change the image before it is saved, so the round
// trip is checked on the image as it stands after them.
void Exercise(CDIB& dib) {
    dib.Draw(MemoryDc(), -3, 2);
    dib.Draw(MemoryDc(), 30, 20);
    Blit(dib);
    MapColours(dib);
    TouchCorners(dib);
    SaveAndReload(dib);
}

}  // namespace

CWinApp theFuzzApp;

// The same bytes are tried twice: as a file through Load, and as a registered resource through
// LoadFromResource.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartOnce();
    const std::string path = fuzz::ScratchPath("input.bmp");
    if (!fuzz::WriteFile(path, data, size))
        fuzz::Broken("the scratch file cannot be written");
    CDIB fromFile;
    if (fromFile.Load(path.c_str()))
        Exercise(fromFile);
    dib_test::ScopedDibResources resources({{kResourceId, std::vector<uint8_t>(data, data + size)}});
    CDIB fromResource;
    // The resource path runs only when the block was registered.
    if (resources.Registered() && fromResource.LoadFromResource(kResourceId))
        Exercise(fromResource);
    return 0;
}
