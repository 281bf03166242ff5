// Writes 8-bit mono PCM clips as complete RIFF files.
#pragma once

#include <cstdint>
#include <vector>

class WaveFileWriter {
public:
    // Some clips were saved by an editor that writes the 18-byte format chunk (with its
    // zero extra-size field) and a "fact" chunk holding the sample count.
    enum class Layout { Plain, ExtendedWithFact };

    static std::vector<uint8_t> Encode(const std::vector<uint8_t>& samples, uint32_t sampleRate,
                                       Layout layout);
};
