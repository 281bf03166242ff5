// Loading from a "DIB" resource: a whole bitmap file with a 40-byte info header, copied
// straight out of the module's bytes.
#include "Dib.h"

#include "ByteOrder.h"
#include "DibLayout.h"
#include "ImageBlocks.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr size_t kFileHeaderBytes = 14;
constexpr size_t kOffBitsOffset = 10;
constexpr size_t kTableOffset = kFileHeaderBytes + sizeof(BITMAPINFOHEADER);

struct ResourceBytes {
    const BYTE* pData = nullptr;
    size_t nSize = 0;
};

bool FindDibResource(UINT nID, ResourceBytes* pBytes) {
    HINSTANCE hModule = AfxGetResourceHandle();
    HRSRC hInfo = ::FindResourceA(hModule, MAKEINTRESOURCEA(LOWORD(nID)), "DIB");
    if (hInfo == nullptr) {
        return false;
    }
    HGLOBAL hData = ::LoadResource(hModule, hInfo);
    if (hData == nullptr) {
        return false;
    }
    pBytes->pData = static_cast<const BYTE*>(::LockResource(hData));
    pBytes->nSize = ::SizeofResource(hModule, hInfo);
    return pBytes->pData != nullptr;
}

// Where the rows start, when the resource holds the whole colour table and all the rows.
std::optional<size_t> PixelOffset(const ResourceBytes& bytes, const DibLayout& layout) {
    if (bytes.nSize < kTableOffset + layout.ColorCount() * sizeof(RGBQUAD)) {
        return std::nullopt;
    }
    const uint32_t nOffBits = byte_order::LoadU32(bytes.pData + kOffBitsOffset);
    if (nOffBits > bytes.nSize || bytes.nSize - nOffBits < layout.ImageBytes()) {
        return std::nullopt;
    }
    return nOffBits;
}

}  // namespace

BOOL CDIB::LoadFromResource(UINT nID) {
    ResourceBytes bytes;
    if (!FindDibResource(nID, &bytes) || bytes.nSize < kTableOffset) {
        return FALSE;
    }
    BITMAPINFOHEADER header;
    std::memcpy(&header, bytes.pData + kFileHeaderBytes, sizeof(header));
    if (header.biSize != sizeof(BITMAPINFOHEADER)) {
        return FALSE;
    }
    const std::optional<DibLayout> layout = DibLayout::FromHeader(header);
    const std::optional<size_t> nOffBits = layout ? PixelOffset(bytes, *layout) : std::nullopt;
    if (!nOffBits) {
        return FALSE;
    }
    // As documented for this class, an allocation failure leaves no image at all.
    FreeImage();
    std::optional<ImageBlocks> blocks = AllocateImageBlocks(header, *layout);
    if (!blocks) {
        return FALSE;
    }
    std::memcpy(blocks->pBMI->bmiColors, bytes.pData + kTableOffset, layout->ColorCount() * sizeof(RGBQUAD));
    std::memcpy(blocks->pBits.get(), bytes.pData + *nOffBits, layout->ImageBytes());
    InstallImage(std::move(*blocks));
    return TRUE;
}
