// A sink without a device: samples are made only when its owner pulls them, on the
// owner's thread. Tests use it to see exactly what would reach the speaker, sample by
// sample; a headless run can use it to stay silent without touching a sound device.
#pragma once

#include "AudioSink.h"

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
    void Hold(bool held) override;

    bool IsOpen() const { return m_open; }
    int OpenCount() const { return m_openCount; }
    const AudioFormat& Format() const { return m_format; }

    // The next `frames` frames, as a device would ask for them. A closed sink hears nothing
    // and returns no bytes; a held one returns silence and leaves the clip where it is.
    std::vector<uint8_t> Pull(int frames);

private:
    AudioFormat m_format;
    ClipMixer* m_mixer = nullptr;
    bool m_open = false;
    bool m_held = false;
    int m_openCount = 0;
};

}  // namespace port::mm
