// A sink that opens without a device and never asks for samples: a recording logs which
// clips would play and stays silent, whatever sound hardware the machine has.
#pragma once

#include "AudioSink.h"

namespace port::mm {

class SilentAudioSink : public AudioSink {
public:
    const char* Name() const override { return "silent"; }
    bool Open(AudioFormat* obtained, std::string* whyNot) override;
    void Start(ClipMixer* mixer) override;
    void Close() override;
    void Pause(bool paused) override;
};

}  // namespace port::mm
