// LoadBitmapA reads an RT_BITMAP resource (a packed DIB: header, colour table, bottom-up
// rows) through the kernel's resource calls and gives a display-compatible bitmap.
#include "Win32Api.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The colour the packed DIB shows at (x, y), read straight from the resource bytes.
COLORREF ResourceColor(const BYTE* bytes, int x, int y) {
    BITMAPINFOHEADER header;
    std::memcpy(&header, bytes, sizeof header);
    size_t colors = header.biClrUsed ? header.biClrUsed : (1u << header.biBitCount);
    const BYTE* table = bytes + header.biSize;
    const BYTE* bits = table + colors * 4;
    size_t stride = ((size_t(header.biWidth) * header.biBitCount + 31) / 32) * 4;
    BYTE index = bits[size_t(header.biHeight - 1 - y) * stride + size_t(x)];
    const BYTE* quad = table + size_t(index) * 4;
    return RGB(quad[2], quad[1], quad[0]);
}

}  // namespace

TEST(ResourceBitmaps, SpotlightPictureLoadsAsA32BitBitmap) {
    HMODULE module = GetModuleHandleA(nullptr);
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(IDB_PICTURE), RT_BITMAP);
    ASSERT_TRUE(found);
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
    ASSERT_TRUE(bytes);
    ASSERT_EQ(reinterpret_cast<const BITMAPINFOHEADER*>(bytes)->biBitCount, 8);

    HBITMAP picture = LoadBitmapA(module, MAKEINTRESOURCEA(IDB_PICTURE));
    ASSERT_TRUE(picture);
    BITMAP info;
    ASSERT_EQ(GetObjectA(picture, sizeof info, &info), int(sizeof info));
    EXPECT_EQ(info.bmWidth, 408);
    EXPECT_EQ(info.bmHeight, 412);
    EXPECT_EQ(info.bmBitsPixel, 32);
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(memory, picture);
    for (POINT p : {POINT{0, 0}, POINT{407, 0}, POINT{0, 411}, POINT{203, 205}, POINT{407, 411}})
        EXPECT_EQ(GetPixel(memory, p.x, p.y), ResourceColor(bytes, p.x, p.y)) << p.x << "," << p.y;
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(picture);
}

TEST(ResourceBitmaps, MissingAndSystemBitmapsGiveNull) {
    EXPECT_EQ(LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(9999)), nullptr);
    EXPECT_EQ(LoadBitmapA(nullptr, MAKEINTRESOURCEA(32754)), nullptr);  // OBM_ bitmaps are not provided
}
