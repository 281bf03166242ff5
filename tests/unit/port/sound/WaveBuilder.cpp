/*
 * Assembles RIFF WAVE byte images for tests. `Chunk` appends a tag, a little-endian 32-bit body
 * length and the body to `m_chunks`, padding odd bodies on request. Each call returns `*this`, so
 * chunks land in call order. `Format` and `ExtendedFormat` build the "fmt " chunk, and the latter
 * also adds a "fact" chunk. `Build` wraps whatever has accumulated in a RIFF header. The free
 * `PutU16`/`PutU32`/`GetU32` patch and read little-endian values in built bytes through `at()`.
 */
#include "WaveBuilder.h"

namespace {

void AppendU16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void AppendU32(std::vector<uint8_t>& out, uint32_t value) {
    AppendU16(out, static_cast<uint16_t>(value));
    AppendU16(out, static_cast<uint16_t>(value >> 16));
}

void AppendTag(std::vector<uint8_t>& out, const std::string& tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

}  // namespace

// A negative `blockAlign` means derive it: 2 channels of 16 bits give 4. Bytes per second is rate
// * blockAlign, so 22050 * 4 = 88200. `extended` adds a zero 16-bit field, making the body 18
// bytes instead of 16.
std::vector<uint8_t> WaveBuilder::FormatBody(const PcmFormat& format, bool extended) {
    uint16_t blockAlign = format.blockAlign >= 0 ? static_cast<uint16_t>(format.blockAlign)
                                                 : static_cast<uint16_t>(format.channels * format.bits / 8);
    std::vector<uint8_t> body;
    AppendU16(body, format.formatTag);
    AppendU16(body, format.channels);
    AppendU32(body, format.rate);
    AppendU32(body, format.rate * blockAlign);
    AppendU16(body, blockAlign);
    AppendU16(body, format.bits);
    if (extended)
        AppendU16(body, 0);
    return body;
}

WaveBuilder& WaveBuilder::Format(const PcmFormat& format) {
    return Chunk("fmt ", FormatBody(format, false));
}

// The "fact" chunk follows "fmt " and carries `sampleCount` as one 32-bit value.
WaveBuilder& WaveBuilder::ExtendedFormat(const PcmFormat& format, uint32_t sampleCount) {
    Chunk("fmt ", FormatBody(format, true));
    std::vector<uint8_t> fact;
    AppendU32(fact, sampleCount);
    return Chunk("fact", fact);
}

// The length field records the unpadded size. With `pad` set, a 3-byte body is followed by one
// zero byte, so 4 body bytes are written.
WaveBuilder& WaveBuilder::Chunk(const std::string& tag, const std::vector<uint8_t>& body, bool pad) {
    AppendTag(m_chunks, tag);
    AppendU32(m_chunks, static_cast<uint32_t>(body.size()));
    m_chunks.insert(m_chunks.end(), body.begin(), body.end());
    if (pad && body.size() % 2 != 0)
        m_chunks.push_back(0);
    return *this;
}

std::vector<uint8_t> WaveBuilder::Build() const {
    std::vector<uint8_t> file;
    AppendTag(file, "RIFF");
    // The RIFF size counts the "WAVE" tag and all chunk bytes but not the 8-byte RIFF header
    // itself. For example, 24 chunk bytes give 28.
    AppendU32(file, static_cast<uint32_t>(4 + m_chunks.size()));
    AppendTag(file, "WAVE");
    file.insert(file.end(), m_chunks.begin(), m_chunks.end());
    return file;
}

// Every field but the rate comes from `PcmFormat`'s defaults.
std::vector<uint8_t> WaveBuilder::Mono8(uint32_t rate, const std::vector<uint8_t>& samples) {
    PcmFormat format;
    format.rate = rate;
    return WaveBuilder().Format(format).Data(samples).Build();
}

// `at()` throws `std::out_of_range` past the end. If only `offset + 1` is out of range, the low
// byte has already been written.
void PutU16(std::vector<uint8_t>& bytes, size_t offset, uint16_t value) {
    bytes.at(offset) = static_cast<uint8_t>(value);
    bytes.at(offset + 1) = static_cast<uint8_t>(value >> 8);
}

void PutU32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value) {
    PutU16(bytes, offset, static_cast<uint16_t>(value));
    PutU16(bytes, offset + 2, static_cast<uint16_t>(value >> 16));
}

// Only the top byte is cast before shifting by 24. The other bytes promote to int, where shifts of
// 8 and 16 stay in range.
uint32_t GetU32(const std::vector<uint8_t>& bytes, size_t offset) {
    return bytes.at(offset) | (bytes.at(offset + 1) << 8) | (bytes.at(offset + 2) << 16) |
           (uint32_t(bytes.at(offset + 3)) << 24);
}
