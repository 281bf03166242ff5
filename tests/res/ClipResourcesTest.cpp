// The "WAVE" clips: RIFF layout, formats, lengths and durations as catalogued, and sound
// that is music rather than silence, clipping or clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "ResourceBytes.h"

namespace {
struct ClipFacts {
    int id;
    uint32_t sampleRate;
    uint32_t dataBytes;
    int durationMs;
    bool extendedFormat;  // 18-byte "fmt " chunk and a "fact" chunk
    bool looped;
    int accompaniesMs;  // length of the act or scene it plays under; 0 when the scene is untimed
};

const ClipFacts kClips[] = {
    {134, 11127, 273920, 24618, false, false, 24560}, {137, 11127, 49280, 4429, false, true, 4370},
    {138, 11127, 49408, 4440, false, false, 4390},    {139, 11127, 49152, 4417, false, false, 4360},
    {140, 11025, 125056, 11343, false, true, 0},      {141, 7418, 66560, 8973, false, false, 8920},
    {162, 11025, 15000, 1361, true, true, 0},         {191, 11025, 219902, 19946, true, false, 19940},
};

std::string Name(int id) {
    return "clip " + std::to_string(id);
}

void PrintTo(const ClipFacts& clip, std::ostream* out) {
    *out << Name(clip.id);
}

size_t DataOffset(const ClipFacts& clip) {
    return clip.extendedFormat ? 12 + 8 + 18 + 12 + 8 : 12 + 8 + 16 + 8;
}

// Samples as signed offsets from the 8-bit silence level 128.
std::vector<int> Samples(const ResourceBytes& bytes, const ClipFacts& clip) {
    std::vector<int> samples;
    const size_t offset = DataOffset(clip);
    for (uint32_t i = 0; i < clip.dataBytes; ++i) {
        samples.push_back(bytes.U8(offset + i) - 128);
    }
    return samples;
}

class ClipResources : public ::testing::TestWithParam<ClipFacts> {};
}  // namespace

TEST_P(ClipResources, IsAWholeRiffFileInTheCataloguedFormat) {
    const ClipFacts& clip = GetParam();
    const ResourceBytes bytes = ResourceBytes::Load("WAVE", clip.id);
    ASSERT_TRUE(bytes.Found()) << Name(clip.id);
    ASSERT_EQ(bytes.Size(), DataOffset(clip) + clip.dataBytes);
    EXPECT_EQ(bytes.Chars(0, 4), "RIFF");
    EXPECT_EQ(bytes.U32(4), bytes.Size() - 8);
    EXPECT_EQ(bytes.Chars(8, 4), "WAVE");
    EXPECT_EQ(bytes.Chars(12, 4), "fmt ");
    EXPECT_EQ(bytes.U32(16), clip.extendedFormat ? 18u : 16u);
    EXPECT_EQ(bytes.U16(20), 1) << "PCM";
    EXPECT_EQ(bytes.U16(22), 1) << "mono";
    EXPECT_EQ(bytes.U32(24), clip.sampleRate);
    EXPECT_EQ(bytes.U32(28), clip.sampleRate) << "byte rate";
    EXPECT_EQ(bytes.U16(32), 1) << "block alignment";
    EXPECT_EQ(bytes.U16(34), 8) << "bits per sample";
    size_t next = 36;
    if (clip.extendedFormat) {
        EXPECT_EQ(bytes.U16(36), 0) << "extra format bytes";
        EXPECT_EQ(bytes.Chars(38, 4), "fact");
        EXPECT_EQ(bytes.U32(42), 4u);
        EXPECT_EQ(bytes.U32(46), clip.dataBytes) << "sample count";
        next = 50;
    }
    EXPECT_EQ(bytes.Chars(next, 4), "data");
    EXPECT_EQ(bytes.U32(next + 4), clip.dataBytes);
}

TEST_P(ClipResources, LastsItsCataloguedTimeJustBeyondItsScene) {
    const ClipFacts& clip = GetParam();
    const double durationMs = clip.dataBytes * 1000.0 / clip.sampleRate;
    EXPECT_EQ(std::lround(durationMs), clip.durationMs);
    if (clip.accompaniesMs != 0) {
        // The act or scene ends a few milliseconds before its clip would.
        EXPECT_GE(clip.durationMs - clip.accompaniesMs, 6);
        EXPECT_LE(clip.durationMs - clip.accompaniesMs, 59);
    }
}

TEST_P(ClipResources, IsAudibleWithoutClipping) {
    const ClipFacts& clip = GetParam();
    const ResourceBytes bytes = ResourceBytes::Load("WAVE", clip.id);
    ASSERT_TRUE(bytes.Found());
    const std::vector<int> samples = Samples(bytes, clip);
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    EXPECT_GT(*low, -128) << "clipped at the bottom";
    EXPECT_LT(*high, 127) << "clipped at the top";
    EXPECT_GE(std::max(-*low, *high), 64) << "peak too quiet";
    double power = 0;
    for (int sample : samples) {
        power += static_cast<double>(sample) * sample;
    }
    EXPECT_GE(std::sqrt(power / samples.size()), 8.0) << "mostly silence";
}

TEST_P(ClipResources, JoinsItsSilenceOrItsLoopWithoutAClick) {
    const ClipFacts& clip = GetParam();
    const ResourceBytes bytes = ResourceBytes::Load("WAVE", clip.id);
    ASSERT_TRUE(bytes.Found());
    const std::vector<int> samples = Samples(bytes, clip);
    // Every clip, a looped one on its first pass too, starts from silence; at most a drum's
    // first sample lifts it off the middle.
    EXPECT_LE(std::abs(samples.front()), 8);
    if (!clip.looped) {
        // Played once: it falls back into silence at its end.
        EXPECT_LE(std::abs(samples.back()), 2);
        return;
    }
    // Played in a loop: the step from the last sample to the first is no larger than the
    // steps the music itself makes nearly everywhere.
    std::vector<int> steps;
    for (size_t i = 1; i < samples.size(); ++i) {
        steps.push_back(std::abs(samples[i] - samples[i - 1]));
    }
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const int usualStep = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(samples.front() - samples.back()), usualStep);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ClipResources, ::testing::ValuesIn(kClips),
                         [](const ::testing::TestParamInfo<ClipFacts>& info) {
                             return "Wave" + std::to_string(info.param.id);
                         });
