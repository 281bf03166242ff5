#include "StandInResources.h"

#include "kernel/ModuleResources.h"

#include <string>

extern "C" const unsigned char varno_res_begin[];
extern "C" const unsigned char varno_res_end[];

namespace varno_test {

namespace {

constexpr uint16_t kEnglishUs = 1033;
constexpr uint16_t kMovablePureDiscardable = 0x1030;

void PutU16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    PutU16(out, static_cast<uint16_t>(value));
    PutU16(out, static_cast<uint16_t>(value >> 16));
}

void PadTo4(std::vector<uint8_t>& out) {
    while (out.size() % 4 != 0) {
        out.push_back(0);
    }
}

// One entry of a compiled resource file: its header (sizes, type, name, language) and its
// bytes, each padded to whole 32-bit words.
void PutEntry(std::vector<uint8_t>& out, const std::string& type, uint16_t nameId, uint16_t language,
              const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> header;
    if (type.empty()) {
        PutU16(header, 0xFFFF);
        PutU16(header, 0);
    } else {
        for (char c : type) {
            PutU16(header, static_cast<uint16_t>(c));
        }
        PutU16(header, 0);
    }
    PutU16(header, 0xFFFF);
    PutU16(header, nameId);
    while ((header.size() + 8) % 4 != 0) {
        header.push_back(0);
    }
    PutU32(header, 0);  // data version
    PutU16(header, type.empty() ? 0 : kMovablePureDiscardable);
    PutU16(header, language);
    PutU32(header, 0);  // version
    PutU32(header, 0);  // characteristics
    PutU32(out, static_cast<uint32_t>(bytes.size()));
    PutU32(out, static_cast<uint32_t>(header.size() + 8));
    out.insert(out.end(), header.begin(), header.end());
    out.insert(out.end(), bytes.begin(), bytes.end());
    PadTo4(out);
}

}  // namespace

StandInResources::StandInResources() {
    // A compiled resource file opens with an empty entry.
    PutEntry(m_block, "", 0, 0, {});
}

StandInResources::~StandInResources() {
    port::RegisterModuleResources(varno_res_begin, static_cast<size_t>(varno_res_end - varno_res_begin));
}

void StandInResources::AddDib(int nId, const std::vector<uint8_t>& bytes) {
    PutEntry(m_block, "DIB", static_cast<uint16_t>(nId), kEnglishUs, bytes);
}

bool StandInResources::Install() {
    return port::RegisterModuleResources(m_block.data(), m_block.size());
}

std::vector<uint8_t> TrueColorBitmapFile(int nWidth, int nHeight) {
    constexpr uint32_t kHeadersBytes = 14 + 40;
    const uint32_t nStride = (static_cast<uint32_t>(nWidth) * 3 + 3) & ~3u;
    const uint32_t nPixelBytes = nStride * static_cast<uint32_t>(nHeight);
    std::vector<uint8_t> file;
    file.push_back('B');
    file.push_back('M');
    PutU32(file, kHeadersBytes + nPixelBytes);
    PutU32(file, 0);
    PutU32(file, kHeadersBytes);
    PutU32(file, 40);
    PutU32(file, static_cast<uint32_t>(nWidth));
    PutU32(file, static_cast<uint32_t>(nHeight));
    PutU16(file, 1);
    PutU16(file, 24);
    PutU32(file, 0);  // uncompressed
    PutU32(file, nPixelBytes);
    PutU32(file, 2834);
    PutU32(file, 2834);
    PutU32(file, 0);
    PutU32(file, 0);
    file.resize(file.size() + nPixelBytes, 0x80);
    return file;
}

}  // namespace varno_test
