// Moving pixels between DIBs, bitmaps and DCs.
#pragma once

#include "DeviceContext.h"
#include "DibView.h"

#include <functional>
#include <span>

namespace port::gdi {

// Gives the stored DIB row for a row counted from the picture's top, or null when the
// caller's bits do not hold that row.
using DibRowSource = std::function<const uint8_t*(int rowFromTop)>;

// Draws the w x h block of a DIB whose top-left corner, counted from the picture's top-left,
// is (sourceX, sourceTop) at (x, y) of the DC. Returns false when nothing could be drawn.
void DrawDibBlock(DeviceContext& dc, const DibView& dib, const DibRowSource& rows, int x, int y, int sourceX,
                  int sourceTop, int width, int height);

// Fills a bitmap with a whole DIB.
void StoreDib(Bitmap& bitmap, const DibView& dib, const uint8_t* bits);

// A 32-bit bitmap made from a packed DIB (header, colour table, bits: a bitmap resource),
// checked against the bytes given. Null, with a message naming `call`, when malformed.
std::shared_ptr<Bitmap> BitmapFromPackedDib(std::span<const uint8_t> bytes, const char* call);

}  // namespace port::gdi
