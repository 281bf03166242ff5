// The sound device, through SDL: SDL picks the driver (SDL_AUDIODRIVER chooses one, "disk"
// writes the samples to a file) and calls the mixer from its audio thread.
#pragma once

#include "AudioSink.h"

#include <SDL_audio.h>

namespace port::mm {

class SdlAudioSink : public AudioSink {
public:
    ~SdlAudioSink() override;

    const char* Name() const override { return "sdl"; }
    bool Open(AudioFormat* obtained, std::string* whyNot) override;
    void Start(ClipMixer* mixer) override;
    void Close() override;

private:
    bool OpenDevice(AudioFormat* obtained, std::string* whyNot);
    static void SDLCALL FillBuffer(void* self, Uint8* out, int bytes);

    SDL_AudioDeviceID m_device = 0;
    ClipMixer* m_mixer = nullptr;
    uint8_t m_silence = 0;
};

}  // namespace port::mm
