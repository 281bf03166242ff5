// Bitmaps, blits and DIB transfers.
#include "BitmapPixels.h"
#include "ByteOrder.h"
#include "Diagnostics.h"
#include "GdiCalls.h"
#include "Painting.h"
#include "PixelColor.h"
#include "Raster.h"

#include <algorithm>
#include <vector>

using namespace port::gdi;
using port::Surface;

namespace {

// Cap on width × height for every bitmap made by NewBitmap; larger requests are refused before any
// allocation.
constexpr long long kMaxBitmapPixels = 1LL << 28;

// Allocates a bitmap object and registers it as a handle; `call` names the API in the failure
// message. Negative sizes and pixel counts above the cap give null.
HBITMAP NewBitmap(int width, int height, int bitsPixel, const char* call) {
    // The product is taken in long long, so for example 70000 × 70000 cannot wrap an int before it
    // is compared.
    if (width < 0 || height < 0 || (long long)width * height > kMaxBitmapPixels) {
        ReportFailure(call, "bitmap of %d x %d pixels", width, height);
        return nullptr;
    }
    // A zero width or height still yields a valid handle, backed by a 1 × 1 monochrome bitmap,
    // whatever depth was asked for.
    if (width == 0 || height == 0)
        return static_cast<HBITMAP>(AddObject(std::make_shared<Bitmap>(1, 1, 1)));
    return static_cast<HBITMAP>(AddObject(std::make_shared<Bitmap>(width, height, bitsPixel)));
}

// Win32 makes bitmaps "compatible" with the DC's current bitmap: a memory DC that still
// has its initial monochrome bitmap gets monochrome ones.
int CompatibleDepth(DeviceContext* dc) {
    // Only 1 or 32 bits per pixel are produced. A null DC, which CreateDIBitmap passes when it
    // gets no hdc, gives monochrome.
    return !dc || dc->IsMonochrome() ? 1 : 32;
}

// Between colour and monochrome, BitBlt maps through the DCs' colours: a monochrome source
// shows white as the target's background colour and black as its text colour; a colour
// source turns into white where it matches its own DC's background colour, black elsewhere.
bool ConvertBlock(DeviceContext& target, DeviceContext& source, std::vector<uint32_t>& block) {
    // Returns false and leaves the block alone when both DCs have the same depth.
    bool sourceMono = source.IsMonochrome(), targetMono = target.IsMonochrome();
    if (sourceMono == targetMono)
        return false;
    if (sourceMono) {
        // Monochrome pixels are tested on their colour bits only: any nonzero RGB counts as white.
        uint32_t white = target.DevicePixel(target.Attributes().bkColor);
        uint32_t black = target.DevicePixel(target.Attributes().textColor);
        for (uint32_t& pixel : block)
            pixel = (pixel & 0xFFFFFF) ? white : black;
    } else {
        // The alpha byte is masked off here and on each pixel, so only the RGB values are
        // compared.
        uint32_t background = PixelFromColorRef(source.Attributes().bkColor) & 0xFFFFFF;
        for (uint32_t& pixel : block)
            pixel = (pixel & 0xFFFFFF) == background ? 0xFFFFFFFFu : kOpaque;
    }
    return true;
}

// Copies a width × height block from source (sourceX, sourceY) to target (x, y), both in DC
// coordinates; each DC's origin shifts them into surface coordinates. Always returns TRUE, even
// when a DC has no surface or nothing overlaps.
BOOL CopyBetween(DeviceContext& target, int x, int y, int width, int height, DeviceContext& source,
                 int sourceX, int sourceY) {
    Surface* from = source.Target();
    Surface* to = target.Target();
    if (!from || !to)
        return TRUE;
    // Only pixels the source really has are copied; the rest of the target stays.
    pixman_box32_t readable = source.Readable();
    // Example: sourceX -5 with origin 0 and width 20 gives sx -5; the block then starts at column
    // 0 with w 15.
    int sx = sourceX + source.OriginX(), sy = sourceY + source.OriginY();
    pixman_box32_t block = IntersectBoxes({sx, sy, sx + width, sy + height}, readable);
    if (IsEmptyBox(block))
        return TRUE;
    // The target moves by as much as the block was trimmed on its left and top. With the example
    // above, tx becomes x + 5.
    int tx = x + (block.x1 - sx), ty = y + (block.y1 - sy);
    int w = block.x2 - block.x1, h = block.y2 - block.y1;
    // Mixed depths need converted pixels. The block is first gathered row by row into a packed
    // buffer with a stride of w × 4 bytes.
    if (source.IsMonochrome() != target.IsMonochrome()) {
        std::vector<uint32_t> pixels(size_t(w) * size_t(h));
        for (int row = 0; row < h; ++row)
            std::copy_n(from->Row(block.y1 + row) + block.x1, w, &pixels[size_t(row) * size_t(w)]);
        ConvertBlock(target, source, pixels);
        target.AddDamage(CopyPixels(*to, target.Clip(), tx + target.OriginX(), ty + target.OriginY(),
                                    pixels.data(), w, h, w * 4));
        return TRUE;
    }
    // For the same depth, pixels go straight from surface to surface under the target's clip, and
    // the box that is returned becomes damage.
    target.AddDamage(CopyBlock(*to, target.Clip(), tx + target.OriginX(), ty + target.OriginY(), *from,
                               block.x1, block.y1, w, h));
    return TRUE;
}

// The top row, counted from the picture's top, of a source block whose y is given the way
// the DIB calls take it: from the bottom for bottom-up DIBs, from the top for top-down ones.
int SourceTop(const DibView& dib, int ySrc, int height) {
    // Example: a bottom-up DIB 100 rows high, with ySrc 10 and height 20, starts at row 100 - 30 =
    // 70 from the top.
    return dib.IsTopDown() ? ySrc : dib.Height() - (ySrc + height);
}

}  // namespace

extern "C" {

// An unknown hdc gives null. The depth follows the DC's current bitmap.
HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy) {
    DeviceContext* dc = DcOf(hdc);
    if (!dc)
        return nullptr;
    return NewBitmap(cx, cy, CompatibleDepth(dc), "CreateCompatibleBitmap");
}

// Only one plane of 1 or 32 bits is accepted. Without lpBits, or for an empty size, the bitmap is
// returned as allocated.
HBITMAP WINAPI CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount, const void* lpBits) {
    if (nPlanes != 1 || (nBitCount != 1 && nBitCount != 32)) {
        ReportUnsupported("CreateBitmap", "%u planes of %u bits (only 1 plane of 1 or 32 bits)", nPlanes,
                          nBitCount);
        return nullptr;
    }
    HBITMAP handle = NewBitmap(nWidth, nHeight, int(nBitCount), "CreateBitmap");
    Bitmap* bitmap = ObjectOf<Bitmap>(handle, ObjectKind::Bitmap);
    if (!bitmap || !lpBits || nWidth == 0 || nHeight == 0)
        return handle;
    // Rows of device-dependent bits are padded to 16 bits.
    const auto* bytes = static_cast<const uint8_t*>(lpBits);
    // Example: width 10 at 1 bit gives (10 + 15) / 16 × 2 = 2 bytes per row; width 3 at 32 bits
    // gives (96 + 15) / 16 × 2 = 12.
    size_t stride = ((size_t(nWidth) * nBitCount + 15) / 16) * 2;
    for (int row = 0; row < nHeight; ++row) {
        const uint8_t* in = bytes + size_t(row) * stride;
        uint32_t* out = bitmap->Pixels().Row(row);
        for (int column = 0; column < nWidth; ++column) {
            if (nBitCount == 1) {
                // Bits are read from the most significant one: column 0 is bit 7 of byte 0. A set
                // bit becomes all ones, a clear bit becomes kOpaque.
                out[column] = ((in[column >> 3] >> (7 - (column & 7))) & 1) ? 0xFFFFFFFFu : kOpaque;
            } else {
                // The top byte of each 32-bit value is replaced by kOpaque; only the low 24 bits
                // are kept.
                uint32_t value = byte_order::LoadU32(in + size_t(column) * 4);
                out[column] = kOpaque | (value & 0xFFFFFF);
            }
        }
    }
    return handle;
}

HBITMAP WINAPI CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* pbmih, DWORD flInit, const void* pjBits,
                              const BITMAPINFO* pbmi, UINT iUsage) {
    // hdc may be null, but a non-null handle that names no DC fails.
    DeviceContext* dc = hdc ? DcOf(hdc) : nullptr;
    if ((hdc && !dc) || !pbmih)
        return nullptr;
    DibView shape;
    // Only the header is parsed here, as RGB colours with no palette, to get the size. The
    // bitmap's depth comes from the DC, not from the DIB.
    if (!shape.Parse(reinterpret_cast<const BITMAPINFO*>(pbmih), DIB_RGB_COLORS, nullptr, "CreateDIBitmap"))
        return nullptr;
    HBITMAP handle = NewBitmap(shape.Width(), shape.Height(), CompatibleDepth(dc), "CreateDIBitmap");
    Bitmap* bitmap = ObjectOf<Bitmap>(handle, ObjectKind::Bitmap);
    // Bits are loaded only with CBM_INIT, bits and a full BITMAPINFO. iUsage and the DC's selected
    // palette then decide how colour indices resolve.
    if (bitmap && (flInit & CBM_INIT) && pjBits && pbmi) {
        DibView dib;
        const Palette* palette = dc ? dc->Attributes().palette.object.get() : nullptr;
        if (!dib.Parse(pbmi, iUsage, palette, "CreateDIBitmap")) {
            // A bad BITMAPINFO deletes the bitmap made above, so no handle is left behind.
            DeleteObject(handle);
            return nullptr;
        }
        StoreDib(*bitmap, dib, static_cast<const uint8_t*>(pjBits));
    }
    return handle;
}

BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop) {
    DeviceContext* target = DcOf(hdc);
    if (!target)
        return FALSE;
    // BLACKNESS, WHITENESS and PATCOPY use no source and go to PatBlt before hdcSrc is checked.
    if (rop == BLACKNESS || rop == WHITENESS || rop == PATCOPY)
        return PatBlt(hdc, x, y, cx, cy, rop);
    if (rop != SRCCOPY) {
        ReportUnsupported("BitBlt", "raster operation 0x%08X", unsigned(rop));
        return FALSE;
    }
    DeviceContext* source = DcOf(hdcSrc);
    if (!source)
        return FALSE;
    // Negative sizes are reported and refused.
    if (cx < 0 || cy < 0) {
        ReportUnsupported("BitBlt", "negative size %d x %d", cx, cy);
        return FALSE;
    }
    return CopyBetween(*target, x, y, cx, cy, *source, x1, y1);
}

BOOL WINAPI StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc,
                       int ySrc, int wSrc, int hSrc, DWORD rop) {
    // Only unscaled stretches are accepted; these reduce to BitBlt, which then refuses negative
    // sizes.
    if (wDest != wSrc || hDest != hSrc) {
        ReportUnsupported("StretchBlt", "scaling %d x %d to %d x %d", wSrc, hSrc, wDest, hDest);
        return FALSE;
    }
    return BitBlt(hdcDest, xDest, yDest, wDest, hDest, hdcSrc, xSrc, ySrc, rop);
}

int WINAPI StretchDIBits(HDC hdc, int xDest, int yDest, int DestWidth, int DestHeight, int xSrc, int ySrc,
                         int SrcWidth, int SrcHeight, const void* lpBits, const BITMAPINFO* lpbmi,
                         UINT iUsage, DWORD rop) {
    DeviceContext* dc = DcOf(hdc);
    if (!dc || !lpBits)
        return 0;
    if (rop != SRCCOPY) {
        ReportUnsupported("StretchDIBits", "raster operation 0x%08X", unsigned(rop));
        return 0;
    }
    // The destination size must equal the source size, and negative source sizes are refused.
    if (DestWidth != SrcWidth || DestHeight != SrcHeight || SrcWidth < 0 || SrcHeight < 0) {
        ReportUnsupported("StretchDIBits", "scaling %d x %d to %d x %d", SrcWidth, SrcHeight, DestWidth,
                          DestHeight);
        return 0;
    }
    DibView dib;
    if (!dib.Parse(lpbmi, iUsage, dc->Attributes().palette.object.get(), "StretchDIBits"))
        return 0;
    const auto* bits = static_cast<const uint8_t*>(lpBits);
    // Rows counted from the top map through StoredRow, so this works for both bottom-up and
    // top-down layouts; lpBits must hold the whole image.
    DibRowSource rows = [&](int rowFromTop) {
        return bits + size_t(dib.StoredRow(rowFromTop)) * dib.Stride();
    };
    DrawDibBlock(*dc, dib, rows, xDest, yDest, xSrc, SourceTop(dib, ySrc, SrcHeight), SrcWidth, SrcHeight);
    // Returns the DIB's full height, not the number of rows drawn.
    return dib.Height();
}

// The bits hold scan lines StartScan to StartScan + cLines - 1, scan 0 being the bottom
// line of a bottom-up DIB.
int WINAPI SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD w, DWORD h, int xSrc, int ySrc,
                             UINT StartScan, UINT cLines, const void* lpvBits, const BITMAPINFO* lpbmi,
                             UINT ColorUse) {
    DeviceContext* dc = DcOf(hdc);
    if (!dc || !lpvBits)
        return 0;
    DibView dib;
    if (!dib.Parse(lpbmi, ColorUse, dc->Attributes().palette.object.get(), "SetDIBitsToDevice"))
        return 0;
    // Bands are taken from bottom-up DIBs only; a top-down DIB must come whole.
    if (dib.IsTopDown() && (StartScan != 0 || cLines < UINT(dib.Height()))) {
        ReportUnsupported("SetDIBitsToDevice", "a band (%u lines from %u) of a top-down DIB", cLines,
                          StartScan);
        return 0;
    }
    const auto* bits = static_cast<const uint8_t*>(lpvBits);
    DibRowSource rows = [&](int rowFromTop) -> const uint8_t* {
        if (dib.IsTopDown())
            return bits + size_t(rowFromTop) * dib.Stride();
        // Example: height 100, StartScan 20, cLines 10. rowFromTop 75 is scan 24, 4 rows into the
        // bits; rowFromTop 50 is scan 49 and gives null, so that row stays untouched.
        long scan = long(dib.Height()) - 1 - rowFromTop;
        if (scan < long(StartScan) || scan >= long(StartScan) + long(cLines))
            return nullptr;
        return bits + size_t(scan - long(StartScan)) * dib.Stride();
    };
    DrawDibBlock(*dc, dib, rows, xDest, yDest, xSrc, SourceTop(dib, ySrc, int(h)), int(w), int(h));
    // Returns cLines as given, whether or not those lines fell inside the drawn block.
    return int(cLines);
}

int WINAPI GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, LPVOID lpvBits, LPBITMAPINFO lpbmi,
                     UINT usage) {
    Bitmap* bitmap = ObjectOf<Bitmap>(hbm, ObjectKind::Bitmap);
    // hdc must name a DC even though only the bitmap is read, and the header must be at least a
    // BITMAPINFOHEADER.
    if (!DcOf(hdc) || !bitmap || !lpbmi || lpbmi->bmiHeader.biSize < sizeof(BITMAPINFOHEADER))
        return 0;
    BITMAPINFOHEADER& header = lpbmi->bmiHeader;
    int width = bitmap->Width(), height = bitmap->Height();
    // With no bits buffer, only the header is filled in, at the bitmap's own depth with 4-byte row
    // padding, and the height is returned. Example: width 5 at 32 bits gives 20 bytes per row.
    if (!lpvBits) {
        header.biWidth = width;
        header.biHeight = height;
        header.biPlanes = 1;
        header.biBitCount = WORD(bitmap->BitsPixel());
        header.biCompression = BI_RGB;
        header.biSizeImage = DWORD(((size_t(width) * header.biBitCount + 31) / 32) * 4 * size_t(height));
        return height;
    }
    // Pixels are written only as 24- or 32-bit BI_RGB at exactly the bitmap's width; the height
    // may differ.
    if (usage != DIB_RGB_COLORS || (header.biBitCount != 24 && header.biBitCount != 32) ||
        header.biCompression != BI_RGB || header.biWidth != width) {
        ReportUnsupported("GetDIBits", "%u-bit output of width %d (only 24 or 32 bits, the bitmap's width)",
                          unsigned(header.biBitCount), int(header.biWidth));
        return 0;
    }
    // A negative biHeight asks for top-down output; otherwise scan 0 is the bitmap's bottom row.
    bool topDown = header.biHeight < 0;
    size_t bytesPerPixel = header.biBitCount / 8;
    // Example: width 5 at 24 bits is 15 bytes, padded to a stride of 16.
    size_t stride = ((size_t(width) * bytesPerPixel + 3) / 4) * 4;
    int copied = 0;
    // The loop stops at the bitmap's last line, so a range reaching past the height copies fewer
    // rows; the count copied is returned.
    for (UINT scan = start; scan < start + cLines && scan < UINT(height); ++scan) {
        int row = topDown ? int(scan) : height - 1 - int(scan);
        uint8_t* out = static_cast<uint8_t*>(lpvBits) + size_t(scan - start) * stride;
        const uint32_t* in = bitmap->Pixels().Row(row);
        for (int column = 0; column < width; ++column) {
            uint8_t* pixel = out + size_t(column) * bytesPerPixel;
            // Bytes go out as blue, green, red from the low bytes of each stored pixel; in 32-bit
            // output the fourth byte is zero.
            pixel[0] = in[column] & 0xFF;
            pixel[1] = (in[column] >> 8) & 0xFF;
            pixel[2] = (in[column] >> 16) & 0xFF;
            if (bytesPerPixel == 4)
                pixel[3] = 0;
        }
        ++copied;
    }
    return copied;
}

}  // extern "C"
