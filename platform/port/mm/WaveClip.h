// A RIFF/WAVE file held in memory, checked once so that playing it never reads outside it.
#pragma once

#include "AudioFormat.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace port::mm {

class WaveClip {
public:
    // Reads the clip from the `available` bytes at `riff`, reading none beyond them. Empty,
    // with the reason in `whyNot`, when the file is malformed or its format is not plain PCM
    // of 1 or 2 channels, 8 or 16 bits, at a rate an audio stream can convert.
    static std::optional<WaveClip> Parse(const uint8_t* riff, size_t available,
                                         std::string* whyNot = nullptr);

    int Channels() const { return m_channels; }
    int BitsPerSample() const { return m_bitsPerSample; }
    int SampleRate() const { return m_sampleRate; }
    int FrameBytes() const { return m_channels * m_bitsPerSample / 8; }
    SampleFormat Format() const { return m_bitsPerSample == 8 ? SampleFormat::U8 : SampleFormat::S16LSB; }

    // The sample data, cut to whole frames: never empty.
    const uint8_t* Samples() const { return m_samples; }
    size_t SampleBytes() const { return m_sampleBytes; }
    size_t FrameCount() const { return m_sampleBytes / FrameBytes(); }

private:
    WaveClip() = default;

    int m_channels = 0;
    int m_bitsPerSample = 0;
    int m_sampleRate = 0;
    const uint8_t* m_samples = nullptr;
    size_t m_sampleBytes = 0;
};

}  // namespace port::mm
