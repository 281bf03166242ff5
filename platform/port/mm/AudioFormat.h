// The sample format an audio output asks for: whatever the device settled on.
#pragma once

#include <SDL_audio.h>

#include <cstdint>

namespace port::mm {

struct AudioFormat {
    int rate = 48000;
    SDL_AudioFormat sampleFormat = AUDIO_S16SYS;
    int channels = 2;
    uint8_t silence = 0;  // the byte value that fills a silent buffer (0x80 for unsigned 8-bit)

    int FrameBytes() const { return channels * static_cast<int>(SDL_AUDIO_BITSIZE(sampleFormat)) / 8; }
};

}  // namespace port::mm
