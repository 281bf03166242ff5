// Where the mixed samples go: a sound device, or a sink that a test or a recorder drains
// at its own pace. The audio output opens one sink on the first clip played.
#pragma once

#include "AudioFormat.h"

#include <string>

namespace port::mm {

class ClipMixer;

class AudioSink {
public:
    virtual ~AudioSink() = default;

    virtual const char* Name() const = 0;
    // Opens the output without asking for samples yet. On success `obtained` holds the
    // format in which it wants them; on failure `whyNot` says why.
    virtual bool Open(AudioFormat* obtained, std::string* whyNot) = 0;
    // Starts asking `mixer` for samples. The mixer stays alive until Close returns.
    virtual void Start(ClipMixer* mixer) = 0;
    // Stops asking for samples and closes the output. When it returns, the mixer is no
    // longer touched, from any thread. Harmless when not open.
    virtual void Close() = 0;
    // While paused, asks for no samples (a device runs no callback): what plays stands where
    // it is and goes on from there once resumed. Holds across Start; harmless when not open.
    // Called from the program's thread only, never from inside a request for samples.
    virtual void Pause(bool paused) = 0;
};

}  // namespace port::mm
