/*
 * Lets a test swap in a PullAudioSink, pull rendered frames from it in bounded pieces, and remove
 * it again in TearDown.
 */
#include "PulledOutputTest.h"

#include "mm/AudioOutput.h"

#include <algorithm>
#include <memory>

using port::mm::AudioFormat;
using port::mm::AudioOutput;
using port::mm::PullAudioSink;

void PulledOutputTest::TearDown() {
    AudioOutput::Hold(false);
    AudioOutput::UseSink(nullptr);
}

PullAudioSink& PulledOutputTest::UseOutput(const AudioFormat& format) {
    auto sink = std::make_unique<PullAudioSink>(format);
    PullAudioSink& raw = *sink;
    AudioOutput::UseSink(std::move(sink));
    return raw;
}

// Pulls in rounds of min(frames, piece): 1000 frames with a piece of 333 come as 333, 333, 333 and
// 1.
std::vector<uint8_t> PulledOutputTest::PullFrames(PullAudioSink& sink, size_t frames, size_t piece) {
    std::vector<uint8_t> out;
    while (frames > 0) {
        const size_t now = std::min(frames, piece);
        std::vector<uint8_t> got = sink.Pull(static_cast<int>(now));
        out.insert(out.end(), got.begin(), got.end());
        frames -= now;
    }
    return out;
}
