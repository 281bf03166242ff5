// One fixed program of drawing calls, built for the port and for Windows. Each build draws
// into a 32-bit memory bitmap and writes it as a BMP file; the two files must be identical.
// It draws no text: glyph rasterisers differ by design.
#include "Win32Api.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// GetDIBits in WriteBmp must return exactly kHeight rows of this width.
constexpr int kWidth = 480;
constexpr int kHeight = 360;

void Fills(HDC dc) {
    HBRUSH blue = CreateSolidBrush(RGB(20, 40, 200));
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    // A plain rectangle, one with right < left and bottom < top, one a single column wide and one
    // of zero height.
    RECT rects[] = {{10, 10, 60, 40}, {70, 40, 65, 12}, {90, 10, 91, 50}, {100, 30, 140, 30}};
    for (const RECT& r : rects)
        FillRect(dc, &r, blue);
    RECT frame = {150, 10, 200, 45};
    FrameRect(dc, &frame, red);
    HGDIOBJ oldBrush = SelectObject(dc, red);
    // Negative extents, so the area lies left of and above (230, 40); it takes the red brush
    // selected just before.
    PatBlt(dc, 230, 40, -20, -25, PATCOPY);
    // WHITENESS ignores the selected brush.
    PatBlt(dc, 240, 10, 15, 15, WHITENESS);
    HPEN green = CreatePen(PS_SOLID, 1, RGB(0, 200, 0));
    HGDIOBJ oldPen = SelectObject(dc, green);
    // Blue fill inside the green pen for the first rectangle; the null pen then leaves the second
    // as fill alone.
    SelectObject(dc, blue);
    Rectangle(dc, 270, 10, 320, 45);
    SelectObject(dc, GetStockObject(NULL_PEN));
    Rectangle(dc, 330, 10, 360, 45);
    // The DC's original pen and brush go back before the three objects are deleted, so none is
    // deleted while selected.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    for (int i = 0; i < 20; ++i)
        SetPixel(dc, 370 + i * 3, 10 + i, RGB(i * 12, 255 - i * 12, 128));
    DeleteObject(green);
    DeleteObject(blue);
    DeleteObject(red);
}

void Lines(HDC dc) {
    HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HGDIOBJ old = SelectObject(dc, white);
    for (int i = 0; i < 72; ++i) {
        // 72 steps of 0.0873 radians cover about a full turn (72 x 0.0873 = 6.29); int() truncates
        // each end point toward zero.
        double angle = i * 0.0873;
        MoveToEx(dc, 60, 120, nullptr);
        LineTo(dc, 60 + int(std::cos(angle) * 45), 120 + int(std::sin(angle) * 45));
    }
    // An emblem-like outline drawn in green, then half of it retraced in black.
    const POINT outline[] = {{120, 80}, {220, 80}, {170, 180}, {150, 180}, {190, 100}, {120, 100}};
    HPEN green = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
    HPEN black = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    SelectObject(dc, green);
    MoveToEx(dc, outline[0].x, outline[0].y, nullptr);
    // i % 6 makes the sixth segment return to the first point, closing the outline.
    for (int i = 1; i <= 6; ++i)
        LineTo(dc, outline[i % 6].x, outline[i % 6].y);
    SelectObject(dc, black);
    MoveToEx(dc, outline[0].x, outline[0].y, nullptr);
    // Only the first three of the six edges are retraced in black.
    for (int i = 1; i <= 3; ++i)
        LineTo(dc, outline[i].x, outline[i].y);
    // The original pen goes back first, since black is still selected.
    SelectObject(dc, old);
    for (HPEN pen : {white, green, black})
        DeleteObject(pen);
}

// A picture in a memory DC, copied through 75 x 75 circles and a combined region.
void ClippedBlits(HDC dc) {
    HDC picture = CreateCompatibleDC(dc);
    HBITMAP bits = CreateBitmap(160, 120, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(picture, bits);
    // Twenty bands six rows tall; band 114 gives red 228, green 27 and blue 798 mod 256 = 30.
    for (int band = 0; band < 120; band += 6) {
        HBRUSH brush = CreateSolidBrush(RGB(band * 2, 255 - band * 2, (band * 7) % 256));
        RECT r = {0, band, 160, band + 6};
        FillRect(picture, &r, brush);
        DeleteObject(brush);
    }
    HRGN spots[] = {CreateEllipticRgn(240, 70, 315, 145), CreateEllipticRgn(300, 110, 375, 185),
                    CreateEllipticRgn(253, 133, 328, 208)};
    // The third circle moves to (260, 121)-(335, 196).
    OffsetRgn(spots[2], 7, -12);
    for (HRGN spot : spots) {
        // Each SelectClipRgn replaces the previous clip, so each blit shows the picture through
        // one circle; where circles overlap the same source pixels land twice.
        SelectClipRgn(dc, spot);
        BitBlt(dc, 230, 70, 160, 120, picture, 0, 0, SRCCOPY);
    }
    HRGN left = CreateRectRgn(400, 70, 440, 200);
    HRGN cut = CreateEllipticRgn(410, 90, 485, 165);
    // XOR keeps the strip minus the circle's part inside it, plus the circle's part outside the
    // strip.
    CombineRgn(left, left, cut, RGN_XOR);
    SelectClipRgn(dc, left);
    // Source offset (20, 10) with destination (390, 60) shifts the picture relative to the circle
    // blits.
    BitBlt(dc, 390, 60, 160, 120, picture, 20, 10, SRCCOPY);
    // Removing the clip lets the frame below be drawn in full.
    SelectClipRgn(dc, nullptr);
    RECT box;
    GetRgnBox(spots[0], &box);
    HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
    FrameRect(dc, &box, black);
    for (HRGN r : {spots[0], spots[1], spots[2], left, cut})
        DeleteObject(r);
    DeleteObject(black);
    // The bitmap is taken out of the memory DC before it is deleted.
    SelectObject(picture, old);
    DeleteObject(bits);
    DeleteDC(picture);
}

// 8-, 4- and 1-bit bottom-up DIBs at natural size through a realized palette.
void Dibs(HDC dc) {
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[256];
    } info = {};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biPlanes = 1;
    for (int i = 0; i < 256; ++i)
        info.colors[i] = RGBQUAD{BYTE(i), BYTE(255 - i), BYTE((i * 5) % 256), 0};
    std::vector<BYTE> pixels(64 * 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            pixels[size_t(y * 64 + x)] = BYTE(x * 4 + y);
    struct {
        WORD version, count;
        PALETTEENTRY entries[256];
    } logical = {0x300, 256, {}};
    for (int i = 0; i < 256; ++i)
        logical.entries[i] =
            PALETTEENTRY{info.colors[i].rgbRed, info.colors[i].rgbGreen, info.colors[i].rgbBlue, 0};
    HPALETTE palette = CreatePalette(reinterpret_cast<LOGPALETTE*>(&logical));
    // Selected as a background palette and realized before any DIB is drawn.
    HPALETTE previous = SelectPalette(dc, palette, TRUE);
    RealizePalette(dc);
    const int depths[] = {8, 4, 1};
    for (int i = 0; i < 3; ++i) {
        info.header.biWidth = 64;
        info.header.biHeight = 48;
        // One buffer serves every depth: rows are 64, 32 and 8 bytes at 8, 4 and 1 bits, so the
        // lower depths read only its first part, reinterpreted.
        info.header.biBitCount = WORD(depths[i]);
        StretchDIBits(dc, 20 + i * 80, 220, 64, 48, 0, 0, 64, 48, pixels.data(),
                      reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, SRCCOPY);
    }
    info.header.biBitCount = 8;
    // A same-size copy of the 30 x 20 part starting at source (10, 5).
    StretchDIBits(dc, 260, 220, 30, 20, 10, 5, 30, 20, pixels.data(), reinterpret_cast<BITMAPINFO*>(&info),
                  DIB_RGB_COLORS, SRCCOPY);
    SetDIBitsToDevice(dc, 300, 220, 64, 48, 0, 0, 10, 20, pixels.data() + 10 * 64,
                      reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    // Starts 20 pixels left of the canvas, so the left edge clips.
    StretchDIBits(dc, -20, 300, 64, 48, 0, 0, 64, 48, pixels.data(), reinterpret_cast<BITMAPINFO*>(&info),
                  DIB_RGB_COLORS, SRCCOPY);
    // The previous palette goes back before this one is deleted.
    SelectPalette(dc, previous, FALSE);
    DeleteObject(palette);
}

// Monochrome and colour meet through the DCs' text and background colours; a 24-bit DIB,
// a palette-indexed DIB and a few clip and state calls.
void Conversions(HDC dc) {
    // Each word is one 16-pixel row, high byte first: 0x3C3C gives bytes 0x3C, 0x3C, and two bytes
    // fill a word-aligned monochrome row exactly.
    const WORD rows[8] = {0x00F0, 0x0FF0, 0x3C3C, 0xFF00, 0x00FF, 0xAAAA, 0x5555, 0xF00F};
    BYTE bits[16];
    for (int i = 0; i < 8; ++i) {
        bits[i * 2] = BYTE(rows[i] >> 8);
        bits[i * 2 + 1] = BYTE(rows[i]);
    }
    HBITMAP mono = CreateBitmap(16, 8, 1, 1, bits);
    HDC monoDc = CreateCompatibleDC(dc);
    HGDIOBJ oldMono = SelectObject(monoDc, mono);
    COLORREF oldText = SetTextColor(dc, RGB(250, 200, 0));
    COLORREF oldBack = SetBkColor(dc, RGB(0, 60, 120));
    // Monochrome to colour: 0 bits take the text colour and 1 bits the background colour set just
    // above.
    BitBlt(dc, 400, 220, 16, 8, monoDc, 0, 0, SRCCOPY);
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBack);
    // Colour to monochrome: the source's background colour turns white.
    SetBkColor(dc, RGB(0, 60, 120));
    // The area 396..412 x 218..226 catches part of the blit just made; pixels matching the
    // background colour become 1, all others 0.
    BitBlt(monoDc, 0, 0, 16, 8, dc, 396, 218, SRCCOPY);
    SetBkColor(dc, oldBack);
    // Drawn back with the DC's restored colours.
    BitBlt(dc, 420, 220, 16, 8, monoDc, 0, 0, SRCCOPY);
    SelectObject(monoDc, oldMono);
    DeleteObject(mono);
    DeleteDC(monoDc);

    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[1];
    } info = {};
    // 7 x 5 at 24 bits gives a stride of (7 x 24 + 31) / 32 x 4 = 24 bytes, so 120 bytes for five
    // rows.
    info.header = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 7, 5, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    BYTE rgb[5 * 24] = {};
    for (int i = 0; i < 5 * 24; ++i)
        rgb[i] = BYTE(i * 9);
    StretchDIBits(dc, 440, 220, 7, 5, 0, 0, 7, 5, rgb, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                  SRCCOPY);

    struct {
        WORD version, count;
        PALETTEENTRY entries[4];
    } logical = {0x300, 4, {{255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}, {255, 255, 0, 0}}};
    HPALETTE palette = CreatePalette(reinterpret_cast<LOGPALETTE*>(&logical));
    HPALETTE previous = SelectPalette(dc, palette, FALSE);
    RealizePalette(dc);
    struct {
        BITMAPINFOHEADER header;
        WORD indexes[4];
    } indexed = {{sizeof(BITMAPINFOHEADER), 4, 2, 1, 8, BI_RGB, 0, 0, 0, 4, 0}, {3, 2, 1, 0}};
    const BYTE pixels[8] = {0, 1, 2, 3, 3, 2, 1, 0};
    StretchDIBits(dc, 452, 220, 4, 2, 0, 0, 4, 2, pixels, reinterpret_cast<BITMAPINFO*>(&indexed),
                  DIB_PAL_COLORS, SRCCOPY);
    SelectPalette(dc, previous, FALSE);
    DeleteObject(palette);

    // The IntersectClipRect clip lasts until RestoreDC, so the wide fill lands only in 400..430 x
    // 240..250 and the later rectangle is unclipped.
    int saved = SaveDC(dc);
    IntersectClipRect(dc, 400, 240, 430, 250);
    HBRUSH teal = CreateSolidBrush(RGB(0, 128, 128));
    RECT wide = {380, 235, 470, 260};
    FillRect(dc, &wide, teal);
    RestoreDC(dc, saved);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(WHITE_PEN));
    // NULL_BRUSH leaves only the white outline.
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, 440, 235, 470, 255);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    // Left > right and top > bottom.
    RECT reversed = {470, 275, 440, 260};
    FrameRect(dc, &reversed, teal);
    DeleteObject(teal);
}

bool WriteBmp(const char* path, HDC dc, HBITMAP bitmap) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    std::vector<DWORD> pixels(size_t(kWidth) * kHeight);
    // A positive biHeight asks for bottom-up rows, the order BMP files store; fewer than kHeight
    // lines is a failure.
    if (GetDIBits(dc, bitmap, 0, kHeight, pixels.data(), &info, DIB_RGB_COLORS) != kHeight)
        return false;
    for (DWORD& p : pixels)
        p &= 0xFFFFFF;
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    // Pixels start right after the 14- and 40-byte headers, at byte 54, where CompareBmp's reader
    // takes the offset from.
    file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    file.bfSize = DWORD(file.bfOffBits + pixels.size() * 4);
    info.bmiHeader.biSizeImage = DWORD(pixels.size() * 4);
    FILE* out = std::fopen(path, "wb");
    if (!out)
        return false;
    std::fwrite(&file, sizeof file, 1, out);
    std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out);
    std::fwrite(pixels.data(), 4, pixels.size(), out);
    return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s output.bmp\n", argv[0]);
        return 2;
    }
    // A memory DC with no reference device; the 32-bit bitmap selected into it is the canvas.
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    Fills(dc);
    Lines(dc);
    ClippedBlits(dc);
    Dibs(dc);
    Conversions(dc);
    // The bitmap is deselected before GetDIBits reads it.
    SelectObject(dc, old);
    bool written = WriteBmp(argv[1], dc, bitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    // Exit 0 only when the file was written.
    return written ? 0 : 1;
}
