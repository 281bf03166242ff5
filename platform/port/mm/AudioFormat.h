// The sample format an audio output asks for: whatever the device settled on.
#pragma once

#include <bit>
#include <cstdint>

namespace port::mm {

// How one sample is stored. LSB and MSB name the byte order of the wider ones.
enum class SampleFormat { U8, S8, U16LSB, U16MSB, S16LSB, S16MSB, S32LSB, S32MSB, F32LSB, F32MSB };

constexpr bool kLittleEndianMachine = std::endian::native == std::endian::little;
// The machine's own byte order, as a sound device most often wants it.
constexpr SampleFormat kS16Sys = kLittleEndianMachine ? SampleFormat::S16LSB : SampleFormat::S16MSB;
constexpr SampleFormat kF32Sys = kLittleEndianMachine ? SampleFormat::F32LSB : SampleFormat::F32MSB;

constexpr int SampleBits(SampleFormat format) {
    switch (format) {
        case SampleFormat::U8:
        case SampleFormat::S8:
            return 8;
        case SampleFormat::U16LSB:
        case SampleFormat::U16MSB:
        case SampleFormat::S16LSB:
        case SampleFormat::S16MSB:
            return 16;
        default:
            return 32;
    }
}

struct AudioFormat {
    int rate = 48000;
    SampleFormat sampleFormat = kS16Sys;
    int channels = 2;
    uint8_t silence = 0;  // the byte value that fills a silent buffer (0x80 for unsigned 8-bit)

    int FrameBytes() const { return channels * SampleBits(sampleFormat) / 8; }
};

}  // namespace port::mm
