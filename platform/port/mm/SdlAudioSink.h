// The sound device, through SDL: SDL picks the driver (SDL_AUDIODRIVER chooses one, "disk"
// writes the samples to a file) and calls the mixer from its audio thread.
#pragma once

#include "AudioSink.h"

#include <cstdint>

namespace port::mm {

class SdlAudioSink : public AudioSink {
public:
    ~SdlAudioSink() override;

    const char* Name() const override { return "sdl"; }
    bool Open(AudioFormat* obtained, std::string* whyNot) override;
    void Start(ClipMixer* mixer) override;
    void Close() override;
    void Pause(bool paused) override;

    // Whether SDL holds the device paused (or it is not open): no callback runs then.
    bool IsPaused() const;

private:
    bool OpenDevice(AudioFormat* obtained, std::string* whyNot);
    // Called from the device's own thread whenever it wants `bytes` more bytes.
    void FillBuffer(uint8_t* out, int bytes);
    friend struct SdlAudioCallback;

    uint32_t m_device = 0;  // SDL's device id; 0 while closed
    ClipMixer* m_mixer = nullptr;
    uint8_t m_silence = 0;
    bool m_paused = false;
};

}  // namespace port::mm
