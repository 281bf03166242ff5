// A new image's header block and rows, built apart from the image that will hold them, so
// that a load failing half way frees them and leaves the image it was loading into as it was.
#pragma once

#include "DibLayout.h"
#include "HeapBlock.h"
#include "Win32Api.h"

#include <optional>

struct ImageBlocks {
    HeapBlock<BITMAPINFO> pBMI;
    HeapBlock<BYTE> pBits;
};

// A zeroed header block (the info header and all 256 table slots) holding `header`, and
// zeroed rows for `layout`; nothing when the memory is not there.
std::optional<ImageBlocks> AllocateImageBlocks(const BITMAPINFOHEADER& header, const DibLayout& layout);
