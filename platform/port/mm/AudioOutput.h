// The audio output behind PlaySoundA: plays one RIFF/WAVE clip at a time from memory.
#pragma once

#include <cstdint>

namespace port::mm {

class AudioOutput {
public:
    // Starts the clip, replacing whatever plays. False when the clip is malformed (nothing
    // plays then). Without an audio device the program runs silent: true, nothing heard.
    static bool Play(const uint8_t* riff, bool loop);
    static void StopAll();
};

}  // namespace port::mm
