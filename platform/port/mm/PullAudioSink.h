// A sink without a device: samples are made only when its owner pulls them, on the
// owner's thread. Tests use it to see exactly what would reach the speaker, sample by
// sample; a headless run can use it to stay silent without touching a sound device.
#pragma once

#include "AudioSink.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace port::mm {

class PullAudioSink : public AudioSink {
public:
    explicit PullAudioSink(const AudioFormat& format);

    const char* Name() const override { return "pull"; }
    bool Open(AudioFormat* obtained, std::string* whyNot) override;
    void Start(ClipMixer* mixer) override;
    void Close() override;
    void Pause(bool paused) override;

    bool IsOpen() const { return m_open; }
    bool IsPaused() const { return m_paused; }
    int OpenCount() const { return m_openCount; }
    const AudioFormat& Format() const { return m_format; }

    // The next `frames` frames, as a device would ask for them. A closed sink hears nothing
    // and returns no bytes; a paused one returns silence and leaves the clip where it is.
    std::vector<uint8_t> Pull(int frames);

private:
    AudioFormat m_format;
    ClipMixer* m_mixer = nullptr;
    bool m_open = false;
    // Set by the program's thread while a test's stand-in device thread pulls.
    std::atomic<bool> m_paused = false;
    int m_openCount = 0;
};

}  // namespace port::mm
