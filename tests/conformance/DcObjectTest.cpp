// Device contexts and the handle table: defaults, selection, deletion, queries.
#include "PixelCanvas.h"

#include <gtest/gtest.h>

using conformance::PixelCanvas;

// A new memory DC holds a 1 x 1 monochrome bitmap until another is selected; bitmaps made
// compatible with it are monochrome too.
TEST(DeviceContexts, MemoryDcStartsWithAOnePixelMonochromeBitmap) {
    // A memory DC made against no DC at all; its default bitmap is what makes every bitmap created
    // compatible with it monochrome, as the later checks show.
    HDC memory = CreateCompatibleDC(nullptr);
    ASSERT_TRUE(memory);
    EXPECT_EQ(GetObjectType(memory), DWORD(OBJ_MEMDC));
    BITMAP info;
    // GetObjectA returns the number of bytes it filled, so asserting the full size first means the
    // fields read below were written.
    ASSERT_EQ(GetObjectA(GetCurrentObject(memory, OBJ_BITMAP), sizeof info, &info), int(sizeof info));
    EXPECT_EQ(info.bmWidth, 1);
    EXPECT_EQ(info.bmHeight, 1);
    EXPECT_EQ(info.bmBitsPixel, 1);
    // A zero width does not fail: the result is one pixel wide and monochrome, following the DC's
    // current 1-bit bitmap rather than the requested size.
    HBITMAP zero = CreateCompatibleBitmap(memory, 0, 5);
    GetObjectA(zero, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 1);
    EXPECT_EQ(info.bmBitsPixel, 1);
    EXPECT_TRUE(DeleteDC(memory));
    DeleteObject(zero);
}

TEST(DeviceContexts, SelectObjectReturnsThePreviousObject) {
    PixelCanvas canvas(4, 4);
    HDC memory = CreateCompatibleDC(canvas.Dc());
    // Compatible with the window DC, so 32 bits per pixel; 3 pixels of 4 bytes give a 12-byte row.
    HBITMAP bitmap = CreateCompatibleBitmap(canvas.Dc(), 3, 3);
    BITMAP info;
    GetObjectA(bitmap, sizeof info, &info);
    EXPECT_EQ(info.bmBitsPixel, 32);
    EXPECT_EQ(info.bmWidthBytes, 12);
    // The returned handle is the DC's default 1 x 1 bitmap; selecting it back hands `bitmap` out
    // again, so it is free for the ownership checks below.
    HGDIOBJ initial = SelectObject(memory, bitmap);
    EXPECT_TRUE(initial);
    EXPECT_EQ(SelectObject(memory, initial), bitmap);

    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    // A window DC starts with the stock black pen and white brush.
    EXPECT_EQ(SelectObject(canvas.Dc(), pen), GetStockObject(BLACK_PEN));
    HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
    EXPECT_EQ(SelectObject(canvas.Dc(), brush), GetStockObject(WHITE_BRUSH));
    // Swapping in the null brush releases `brush` but leaves the pen selected, which the next line
    // confirms.
    EXPECT_EQ(SelectObject(canvas.Dc(), GetStockObject(NULL_BRUSH)), brush);
    EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_PEN), pen);
    // A bitmap belongs to one memory DC at a time, and never to a window DC.
    HDC other = CreateCompatibleDC(canvas.Dc());
    // `memory` holds the bitmap again, so another memory DC is refused, and a window DC is refused
    // whatever the bitmap's state.
    SelectObject(memory, bitmap);
    EXPECT_EQ(SelectObject(other, bitmap), nullptr);
    EXPECT_EQ(SelectObject(canvas.Dc(), bitmap), nullptr);
    // The DCs go first so that the bitmap is no longer held by `memory` when it is deleted.
    for (HDC dc : {memory, other})
        DeleteDC(dc);
    for (HGDIOBJ object : {HGDIOBJ(bitmap), HGDIOBJ(pen), HGDIOBJ(brush)})
        DeleteObject(object);
}

// A deleted handle, or one that never came from GDI, is refused like Win32 refuses it.
TEST(DeviceContexts, StaleAndForeignHandlesFail) {
    PixelCanvas canvas(4, 4);
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    EXPECT_TRUE(DeleteObject(brush));
    // The handle is already gone, so a second delete fails rather than touching whatever now lives
    // in its slot.
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_EQ(GetObjectType(brush), 0u);
    EXPECT_EQ(SelectObject(canvas.Dc(), brush), nullptr);
    RECT rect = {0, 0, 4, 4};
    EXPECT_EQ(FillRect(canvas.Dc(), &rect, brush), 0);
    // Even if the new brush lands in the freed slot, its handle must differ, so the stale handle
    // keeps failing below.
    HBRUSH reused = CreateSolidBrush(RGB(0, 255, 0));  // may take the freed slot
    EXPECT_NE(reused, brush);
    EXPECT_EQ(GetObjectType(brush), 0u);
    int local = 0;
    // The address of a stack variable was never issued by GDI, so both the type query and the
    // selection refuse it.
    EXPECT_EQ(GetObjectType(&local), 0u);
    EXPECT_EQ(SelectObject(reinterpret_cast<HDC>(&local), reused), nullptr);
    EXPECT_FALSE(DeleteObject(canvas.Dc()));  // a DC is not an object to DeleteObject
    DeleteObject(reused);
}

TEST(DeviceContexts, StockObjectsSurviveDeletion) {
    HGDIOBJ white = GetStockObject(WHITE_BRUSH);
    // Deleting a stock object reports success, yet the object stays a white brush that can still
    // be queried.
    EXPECT_TRUE(DeleteObject(white));
    EXPECT_EQ(GetObjectType(white), DWORD(OBJ_BRUSH));
    LOGBRUSH description;
    EXPECT_EQ(GetObjectA(white, sizeof description, &description), int(sizeof description));
    EXPECT_EQ(description.lbColor, RGB(255, 255, 255));
    // An index outside the stock set yields null rather than some object.
    EXPECT_EQ(GetStockObject(999), nullptr);
}

// An object still selected may be deleted; the DC goes on using it until it is replaced.
TEST(DeviceContexts, DeletedSelectedObjectStaysInUse) {
    PixelCanvas canvas(4, 1);
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    SelectObject(canvas.Dc(), brush);
    // The delete succeeds while the brush is selected, and the PatBlt below still paints with it:
    // 0xFF0000FF is opaque blue.
    EXPECT_TRUE(DeleteObject(brush));
    PatBlt(canvas.Dc(), 0, 0, 4, 1, PATCOPY);
    EXPECT_EQ(canvas.At(3, 0), 0xFF0000FFu);
}

TEST(DeviceContexts, DeviceCapabilitiesOfATrueColourDisplay) {
    PixelCanvas canvas(4, 4);
    HDC memory = CreateCompatibleDC(nullptr);
    // The window DC and a memory DC made against no DC report the same display: 96 dpi, 32 bits in
    // one plane, no palette, and -1 colours, as for depths above 8 bits.
    for (HDC dc : {canvas.Dc(), memory}) {
        EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
        EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
        EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);
        EXPECT_EQ(GetDeviceCaps(dc, PLANES), 1);
        EXPECT_EQ(GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE, 0);
        EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), -1);
    }
    // A window DC reports OBJ_DC, where the memory DC earlier reported OBJ_MEMDC.
    EXPECT_EQ(GetObjectType(canvas.Dc()), DWORD(OBJ_DC));
    DeleteDC(memory);
}

TEST(DeviceContexts, SaveAndRestoreBringBackAttributesAndClip) {
    PixelCanvas canvas(10, 10);
    // SaveDC returns the depth of the save stack, 1 after the first save.
    int level = SaveDC(canvas.Dc());
    EXPECT_EQ(level, 1);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    SelectObject(canvas.Dc(), pen);
    SetTextColor(canvas.Dc(), RGB(1, 1, 1));
    HRGN clip = CreateRectRgn(0, 0, 2, 2);
    SelectClipRgn(canvas.Dc(), clip);
    // -1 restores the latest save, dropping the red pen, the text colour and the 2 x 2 clip, so
    // the defaults and the full 10-pixel-wide clip come back.
    EXPECT_TRUE(RestoreDC(canvas.Dc(), -1));
    EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetTextColor(canvas.Dc()), RGB(0, 0, 0));
    RECT box;
    GetClipBox(canvas.Dc(), &box);
    EXPECT_EQ(box.right, 10);
    // The restore above emptied the stack, so level 1 no longer exists and the call fails.
    EXPECT_FALSE(RestoreDC(canvas.Dc(), 1));
    DeleteObject(clip);
    DeleteObject(pen);
}

TEST(DeviceContexts, UnsupportedObjectsFailLoudly) {
    // Only one-pixel solid pens are made; a width of 3 or a dotted style returns null, as do
    // hatched brushes, 8-bit CreateBitmap and an unknown capability index.
    EXPECT_EQ(CreatePen(PS_SOLID, 3, RGB(0, 0, 0)), nullptr);
    EXPECT_EQ(CreatePen(2 /* PS_DOT */, 1, RGB(0, 0, 0)), nullptr);
    LOGBRUSH hatched = {2 /* BS_HATCHED */, RGB(0, 0, 0), 0};
    EXPECT_EQ(CreateBrushIndirect(&hatched), nullptr);
    EXPECT_EQ(CreateBitmap(4, 4, 1, 8, nullptr), nullptr);
    PixelCanvas canvas(2, 2);
    EXPECT_EQ(GetDeviceCaps(canvas.Dc(), 1234), 0);
}
