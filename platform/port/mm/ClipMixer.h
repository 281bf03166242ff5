// Turns the one clip that plays into the output's samples, on whatever thread the output
// asks from. A clip replaces the one before it at once; a looped clip is fed to the
// converter as one endless stream, so its end runs into its start without a seam.
#pragma once

#include "AudioFormat.h"
#include "SampleStream.h"
#include "WaveClip.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace port::mm {

class ClipMixer {
public:
    explicit ClipMixer(const AudioFormat& output);

    // Starts the clip from its first frame, cutting off what played. False, with the
    // reason, when no converter from the clip's format to the output's can be made.
    bool Start(const WaveClip& clip, bool loop, std::string* whyNot = nullptr);
    void Stop();
    bool IsPlaying() const;

    // Fills `bytes` bytes (whole output frames) with what is heard next; silence where
    // nothing plays. Called by the output, usually from its own thread.
    void Render(uint8_t* out, int bytes);

    const AudioFormat& Format() const { return m_format; }

private:
    struct Voice {
        WaveClip clip;
        bool loop = false;
        std::unique_ptr<SampleStream> stream;
        size_t cursor = 0;  // next byte of the clip to hand to the stream
        bool flushed = false;
        bool finished = false;
    };

    int PullConverted(Voice& voice, uint8_t* out, int bytes);
    bool FeedChunk(Voice& voice);

    const AudioFormat m_format;
    mutable std::mutex m_mutex;  // guards m_voice between the caller and the output's thread
    std::unique_ptr<Voice> m_voice;
    std::vector<uint8_t> m_chunk;
};

}  // namespace port::mm
