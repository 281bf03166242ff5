/*
 * Allocates a zeroed header block and zeroed rows, gives both or neither, and writes the header
 * into the block.
 */
#include "ImageBlocks.h"

#include "Dib.h"

std::optional<ImageBlocks> AllocateImageBlocks(const BITMAPINFOHEADER& header, const DibLayout& layout) {
    ImageBlocks blocks{AllocateZeroed<BITMAPINFO>(CDIB::kHeaderBlockBytes),
                       AllocateZeroed<BYTE>(layout.ImageBytes())};
    if (!blocks.pBMI || !blocks.pBits) {
        return std::nullopt;
    }
    blocks.pBMI->bmiHeader = header;
    return blocks;
}
