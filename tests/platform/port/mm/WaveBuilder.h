// Writes RIFF/WAVE files chunk by chunk, so a test can make exactly the clip it needs,
// well-formed or not.
#pragma once

#include "ByteWriter.h"

#include <cstdint>
#include <string>
#include <vector>

struct PcmFormat {
    uint16_t formatTag = 1;
    uint16_t channels = 1;
    uint32_t rate = 11025;
    uint16_t bits = 8;
    int blockAlign = -1;  // -1: channels * bits / 8
};

class WaveBuilder {
public:
    // The 16-byte "fmt " chunk.
    WaveBuilder& Format(const PcmFormat& format);
    // The 18-byte "fmt " chunk (zero extra bytes) followed by a "fact" chunk.
    WaveBuilder& ExtendedFormat(const PcmFormat& format, uint32_t sampleCount);
    // Any chunk; an odd-sized one is followed by its pad byte unless `pad` is false.
    WaveBuilder& Chunk(const std::string& tag, const std::vector<uint8_t>& body, bool pad = true);
    WaveBuilder& Data(const std::vector<uint8_t>& samples, bool pad = true) {
        return Chunk("data", samples, pad);
    }

    // The whole file, with the true RIFF length.
    std::vector<uint8_t> Build() const;

    // An 8-bit mono clip in the common layout.
    static std::vector<uint8_t> Mono8(uint32_t rate, const std::vector<uint8_t>& samples);

private:
    static std::vector<uint8_t> FormatBody(const PcmFormat& format, bool extended);
    ByteWriter m_chunks;
};
