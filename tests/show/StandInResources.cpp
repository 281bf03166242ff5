/*
 * Gathers DIB resources into a block and installs them as module resources next to the program's
 * own resource data, bounded by varno_res_begin and varno_res_end. TrueColorBitmapFile builds the
 * bytes of an uncompressed 24-bit bitmap file.
 */
#include "StandInResources.h"

#include "ByteWriter.h"

extern "C" const unsigned char varno_res_begin[];
extern "C" const unsigned char varno_res_end[];

namespace varno_test {

void StandInResources::AddDib(int nId, const std::vector<uint8_t>& bytes) {
    m_block.Add("DIB", static_cast<uint16_t>(nId), bytes);
}

bool StandInResources::Install() {
    m_installed.reset();  // the program's set comes back before this one goes in
    m_installed =
        std::make_unique<ScopedModuleResources>(m_block.Bytes(), std::span<const uint8_t>(),
                                                std::span<const uint8_t>(varno_res_begin, varno_res_end));
    // True only if the new set was registered.
    return m_installed->Registered();
}

std::vector<uint8_t> TrueColorBitmapFile(int nWidth, int nHeight) {
    constexpr uint32_t kHeadersBytes = 14 + 40;
    // Rows are padded to four bytes: a width of 5 gives 15 bytes, rounded up to a 16-byte stride.
    const uint32_t nStride = (static_cast<uint32_t>(nWidth) * 3 + 3) & ~3u;
    const uint32_t nPixelBytes = nStride * static_cast<uint32_t>(nHeight);
    ByteWriter file;
    file.Tag("BM");
    file.U32(kHeadersBytes + nPixelBytes);
    file.U32(0);
    file.U32(kHeadersBytes);
    file.U32(40);
    file.I32(nWidth);
    file.I32(nHeight);
    file.U16(1);
    file.U16(24);
    file.U32(0);  // uncompressed
    file.U32(nPixelBytes);
    file.U32(2834);
    file.U32(2834);
    file.U32(0);
    file.U32(0);
    std::vector<uint8_t> bytes = file.Data();
    // Every pixel byte, padding included, is 0x80 after the 54 header bytes.
    bytes.resize(bytes.size() + nPixelBytes, 0x80);
    return bytes;
}

}  // namespace varno_test
