// A test that hears PlaySoundA through an output of its own: the mixer renders only when
// the test pulls, so what a clip sounds like can be compared sample by sample.
#pragma once

#include "mm/AudioFormat.h"
#include "mm/PullAudioSink.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

class PulledOutputTest : public ::testing::Test {
protected:
    void TearDown() override;

    // Puts a fresh output in `format` in place of the sound device; it lives until the next
    // one or the end of the test.
    static port::mm::PullAudioSink& UseOutput(const port::mm::AudioFormat& format);

    // Pulls `frames` frames in pieces of at most `piece`, as a device does, so that clip and
    // chunk ends fall inside a buffer.
    static std::vector<uint8_t> PullFrames(port::mm::PullAudioSink& sink, size_t frames, size_t piece = 333);
};
