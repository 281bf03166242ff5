// What PlaySoundA sends to the speaker, pulled sample by sample from an output of the
// port's own that renders only when the test asks: a clip played once is heard whole and
// then silence, a loop repeats without a seam, a new clip or a stop takes effect at the
// very next sample, and a malformed clip or a missing device breaks nothing.
#include "ByteReader.h"
#include "ClipResources.h"
#include "PulledOutputTest.h"
#include "WaveBuilder.h"
#include "Win32Api.h"
#include "mm/AudioOutput.h"
#include "mm/PullAudioSink.h"
#include "mm/SdlAudioSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <numbers>
#include <thread>

using byte_order::PatchU16;
using byte_order::PatchU32;
using port::mm::AudioFormat;
using port::mm::AudioOutput;
using port::mm::AudioSink;
using port::mm::PullAudioSink;
using port::mm::SdlAudioSink;

namespace {

constexpr DWORD kOnce = SND_ASYNC | SND_NODEFAULT | SND_MEMORY;
constexpr DWORD kLooped = kOnce | SND_LOOP;
constexpr uint32_t kCatalogueRate = 11127;

BOOL Play(const uint8_t* clip, DWORD flags = kOnce) {
    return PlaySoundA(reinterpret_cast<LPCSTR>(clip), nullptr, flags);
}
BOOL StopSound() {
    return PlaySoundA(nullptr, nullptr, 0);
}
// What the program's message loop does between messages, a finished clip's pause among it.
void FetchMessages() {
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
}

// The clip's own format: the output passes the samples through unchanged, so what is heard
// can be compared byte for byte with the clip.
AudioFormat Unconverted8BitMono(int rate) {
    return {rate, port::mm::SampleFormat::U8, 1, 0x80};
}
// What a sound device typically asks for: the clip is resampled and spread to two channels.
AudioFormat DeviceFormat() {
    return {48000, port::mm::kF32Sys, 2, 0};
}

// 8-bit samples that never equal silence (0x80), so silence in the output is never the clip.
std::vector<uint8_t> Pattern(size_t count, unsigned seed) {
    std::vector<uint8_t> samples(count);
    for (size_t i = 0; i < count; ++i) {
        unsigned value = (i * 37 + seed * 101) % 255;
        samples[i] = static_cast<uint8_t>(value >= 0x80 ? value + 1 : value);
    }
    return samples;
}

std::vector<uint8_t> Sine(size_t count, double hertz, uint32_t rate, double amplitude = 100) {
    std::vector<uint8_t> samples(count);
    for (size_t i = 0; i < count; ++i)
        samples[i] = static_cast<uint8_t>(
            std::lround(128 + amplitude * std::sin(2 * std::numbers::pi * hertz * i / rate)));
    return samples;
}

std::vector<uint8_t> Repeated(const std::vector<uint8_t>& samples, size_t times) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < times; ++i)
        out.insert(out.end(), samples.begin(), samples.end());
    return out;
}

std::vector<float> LeftChannel(const std::vector<uint8_t>& stereoFloat) {
    std::vector<float> left(stereoFloat.size() / 8);
    for (size_t i = 0; i < left.size(); ++i)
        std::memcpy(&left[i], stereoFloat.data() + i * 8, sizeof(float));
    return left;
}

size_t FramesUntilLastSound(const std::vector<float>& samples) {
    size_t end = samples.size();
    while (end > 0 && samples[end - 1] == 0.0f)
        --end;
    return end;
}

class SoundOutput : public PulledOutputTest {
protected:
    // What `clip` sounds like in `format` when played once on an output that was silent.
    std::vector<uint8_t> HeardAlone(const uint8_t* clip, const AudioFormat& format, size_t frames) {
        PullAudioSink& sink = UseOutput(format);
        EXPECT_TRUE(Play(clip));
        return PullFrames(sink, frames);
    }
};

TEST_F(SoundOutput, ClipPlayedOnceIsHeardWholeThenSilence) {
    struct Case {
        const char* name;
        std::vector<uint8_t> samples;
        PcmFormat clip;
        AudioFormat output;
    };
    const std::vector<Case> cases = {
        {"8-bit mono", Pattern(1000, 1), {1, 1, kCatalogueRate, 8}, Unconverted8BitMono(kCatalogueRate)},
        {"16-bit stereo", Pattern(1000, 2), {1, 2, 22050, 16}, {22050, port::mm::SampleFormat::S16LSB, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClipResources resources({WaveBuilder().Format(c.clip).Data(c.samples).Build()});
        PullAudioSink& sink = UseOutput(c.output);
        ASSERT_TRUE(Play(resources.Clip(0)));
        const size_t frames = c.samples.size() / (c.clip.channels * c.clip.bits / 8);
        std::vector<uint8_t> heard = PullFrames(sink, frames + 700);

        std::vector<uint8_t> expected = c.samples;
        expected.resize(heard.size(), c.output.silence);
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(SoundOutput, LoopedClipRepeatsWithoutAGap) {
    const std::vector<uint8_t> samples = Pattern(1000, 3);
    ClipResources resources({WaveBuilder::Mono8(kCatalogueRate, samples)});
    PullAudioSink& sink = UseOutput(Unconverted8BitMono(kCatalogueRate));
    ASSERT_TRUE(Play(resources.Clip(0), kLooped));

    std::vector<uint8_t> heard = PullFrames(sink, 3500);
    std::vector<uint8_t> expected = Repeated(samples, 4);
    expected.resize(heard.size());
    EXPECT_EQ(heard, expected);
}

// Resampled, a loop must sound exactly like a clip that holds its samples twice: the
// converter never sees the seam, so it can neither leave a gap nor click there.
TEST_F(SoundOutput, ResampledLoopSoundsLikeTheClipTwiceOver) {
    // 1500 samples of 437 Hz end mid-period: the seam is a real jump in the waveform.
    const std::vector<uint8_t> samples = Sine(1500, 437, kCatalogueRate);
    ClipResources resources({WaveBuilder::Mono8(kCatalogueRate, samples),
                             WaveBuilder::Mono8(kCatalogueRate, Repeated(samples, 2))});
    const size_t twoPlays = 2 * samples.size() * 48000 / kCatalogueRate;
    const size_t compared = twoPlays - 256;  // the converter looks a few samples ahead

    std::vector<uint8_t> doubled = HeardAlone(resources.Clip(1), DeviceFormat(), compared);
    PullAudioSink& sink = UseOutput(DeviceFormat());
    ASSERT_TRUE(Play(resources.Clip(0), kLooped));
    std::vector<uint8_t> looped = PullFrames(sink, compared);

    EXPECT_EQ(looped, doubled);
    // The loop goes on past where the doubled clip's samples end.
    std::vector<float> next = LeftChannel(PullFrames(sink, 2000));
    EXPECT_EQ(FramesUntilLastSound(next), next.size());
}

TEST_F(SoundOutput, ResampledClipLastsItsLengthOnBothChannels) {
    const std::vector<uint8_t> samples = Sine(1113, 300, kCatalogueRate);  // 100 ms
    ClipResources resources({WaveBuilder::Mono8(kCatalogueRate, samples)});
    std::vector<uint8_t> heard = HeardAlone(resources.Clip(0), DeviceFormat(), 6000);

    std::vector<float> left = LeftChannel(heard);
    const double expectedFrames = samples.size() * 48000.0 / kCatalogueRate;
    EXPECT_NEAR(static_cast<double>(FramesUntilLastSound(left)), expectedFrames, 2.0);
    for (size_t i = 0; i < left.size(); ++i) {
        float right;
        std::memcpy(&right, heard.data() + i * 8 + 4, sizeof(float));
        ASSERT_EQ(right, left[i]) << "frame " << i;
    }
}

TEST_F(SoundOutput, NewClipCutsTheOldOneAtTheNextSample) {
    const std::vector<uint8_t> first = Pattern(1000, 4);
    const std::vector<uint8_t> second = Pattern(600, 5);
    ClipResources resources(
        {WaveBuilder::Mono8(kCatalogueRate, first), WaveBuilder::Mono8(kCatalogueRate, second)});
    PullAudioSink& sink = UseOutput(Unconverted8BitMono(kCatalogueRate));
    ASSERT_TRUE(Play(resources.Clip(0), kLooped));
    PullFrames(sink, 300);

    ASSERT_TRUE(Play(resources.Clip(1)));
    std::vector<uint8_t> heard = PullFrames(sink, 1000);
    std::vector<uint8_t> expected = second;
    expected.resize(heard.size(), 0x80);
    EXPECT_EQ(heard, expected);
}

TEST_F(SoundOutput, ResampledReplacementSoundsAsIfTheNewClipPlayedAlone) {
    ClipResources resources({WaveBuilder::Mono8(kCatalogueRate, Sine(2000, 600, kCatalogueRate)),
                             WaveBuilder::Mono8(11025, Sine(900, 250, 11025, 50))});
    std::vector<uint8_t> alone = HeardAlone(resources.Clip(1), DeviceFormat(), 5000);

    PullAudioSink& sink = UseOutput(DeviceFormat());
    ASSERT_TRUE(Play(resources.Clip(0), kLooped));
    PullFrames(sink, 1234);
    ASSERT_TRUE(Play(resources.Clip(1)));
    EXPECT_EQ(PullFrames(sink, 5000), alone);
}

TEST_F(SoundOutput, StopSilencesAtTheNextSample) {
    ClipResources resources({WaveBuilder::Mono8(kCatalogueRate, Sine(1000, 440, kCatalogueRate))});
    for (const AudioFormat& format : {Unconverted8BitMono(kCatalogueRate), DeviceFormat()}) {
        SCOPED_TRACE(format.rate);
        PullAudioSink& sink = UseOutput(format);
        ASSERT_TRUE(Play(resources.Clip(0), kLooped));
        PullFrames(sink, 777);

        EXPECT_TRUE(StopSound());
        std::vector<uint8_t> heard = PullFrames(sink, 2000);
        EXPECT_EQ(heard, std::vector<uint8_t>(heard.size(), format.silence));
    }
}

// While nobody can see the show its clip holds; it goes on from the very sample it stood at,
// whether the hold came while it played or before the output was even open.
TEST_F(SoundOutput, AHeldClipGoesOnWhereItStood) {
    const std::vector<uint8_t> samples = Pattern(1000, 5);
    ClipResources resources({WaveBuilder::Mono8(kCatalogueRate, samples)});
    const std::vector<uint8_t> silence(300, 0x80);
    std::vector<uint8_t> expected = samples;
    expected.resize(1100, 0x80);
    for (const size_t heldAfter : {size_t(0), size_t(400)}) {
        SCOPED_TRACE(heldAfter);
        PullAudioSink& sink = UseOutput(Unconverted8BitMono(kCatalogueRate));
        if (heldAfter == 0)
            AudioOutput::Hold(true);
        ASSERT_TRUE(Play(resources.Clip(0)));
        std::vector<uint8_t> heard = PullFrames(sink, heldAfter);
        AudioOutput::Hold(true);
        EXPECT_EQ(PullFrames(sink, 300), silence);
        AudioOutput::Hold(false);
        const std::vector<uint8_t> rest = PullFrames(sink, 1100 - heldAfter);
        heard.insert(heard.end(), rest.begin(), rest.end());
        EXPECT_EQ(heard, expected);
    }
}

// A device asks for nothing while nothing plays: a stop pauses it at once, a clip that has
// run out as soon as the program's thread notices (never the device's own), and nobody
// watching pauses it whatever plays. The next clip resumes it unless nobody is watching.
TEST_F(SoundOutput, TheOutputPausesWhileNothingPlays) {
    enum class Step { PlayOnce, PlayLooped, Stop, PlayOut, Fetch, Hold, Release };
    struct Case {
        const char* name;
        std::vector<std::pair<Step, bool>> steps;  // each step, then whether the output is paused
    };
    const std::vector<Case> cases = {
        {"a clip runs out",
         {{Step::PlayOnce, false}, {Step::PlayOut, false}, {Step::Fetch, true}, {Step::PlayOnce, false}}},
        {"a stop",
         {{Step::PlayLooped, false}, {Step::Stop, true}, {Step::Fetch, true}, {Step::PlayLooped, false}}},
        {"a loop never runs out", {{Step::PlayLooped, false}, {Step::PlayOut, false}, {Step::Fetch, false}}},
        {"stopped while nobody watches",
         {{Step::PlayLooped, false},
          {Step::Hold, true},
          {Step::Stop, true},
          {Step::Release, true},
          {Step::PlayOnce, false}}},
        {"started while nobody watches",
         {{Step::PlayLooped, false},
          {Step::Hold, true},
          {Step::PlayOnce, true},
          {Step::Fetch, true},
          {Step::Release, false},
          {Step::PlayOut, false},
          {Step::Fetch, true},
          {Step::Hold, true},
          {Step::Release, true}}},
    };
    ClipResources resources({WaveBuilder::Mono8(kCatalogueRate, Pattern(500, 12))});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PullAudioSink& sink = UseOutput(Unconverted8BitMono(kCatalogueRate));
        for (size_t i = 0; i < c.steps.size(); ++i) {
            switch (c.steps[i].first) {
                case Step::PlayOnce:
                    ASSERT_TRUE(Play(resources.Clip(0)));
                    break;
                case Step::PlayLooped:
                    ASSERT_TRUE(Play(resources.Clip(0), kLooped));
                    break;
                case Step::Stop:
                    StopSound();
                    break;
                case Step::PlayOut:
                    PullFrames(sink, 1200);
                    break;
                case Step::Fetch:
                    FetchMessages();
                    break;
                case Step::Hold:
                    AudioOutput::Hold(true);
                    break;
                case Step::Release:
                    AudioOutput::Hold(false);
                    break;
            }
            EXPECT_EQ(sink.IsPaused(), c.steps[i].second) << "after step " << i;
        }
        AudioOutput::Hold(false);
    }
}

// The same through SDL, on its dummy driver, whose thread asks for samples as a device's does.
TEST_F(SoundOutput, TheSoundDeviceRunsNoCallbackWhileNothingPlays) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ClipResources resources({WaveBuilder::Mono8(kCatalogueRate, Pattern(200, 13))});
    auto owned = std::make_unique<SdlAudioSink>();
    SdlAudioSink& device = *owned;
    AudioOutput::UseSink(std::move(owned));

    ASSERT_TRUE(Play(resources.Clip(0)));
    EXPECT_FALSE(device.IsPaused());
    // The 18 ms clip plays out on the device's thread; the program sees it at a fetch.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!device.IsPaused() && std::chrono::steady_clock::now() < deadline) {
        FetchMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(device.IsPaused()) << "the device still runs after the clip ended";

    ASSERT_TRUE(Play(resources.Clip(0), kLooped));
    EXPECT_FALSE(device.IsPaused());
    AudioOutput::Hold(true);
    EXPECT_TRUE(device.IsPaused());
    AudioOutput::Hold(false);
    EXPECT_FALSE(device.IsPaused());
    StopSound();
    EXPECT_TRUE(device.IsPaused());
    unsetenv("SDL_AUDIODRIVER");
}

TEST_F(SoundOutput, OutputOpensOnTheFirstClipPlayed) {
    ClipResources resources({WaveBuilder::Mono8(kCatalogueRate, Pattern(100, 6)), {'R', 'I', 'F', 'F'}});
    PullAudioSink& sink = UseOutput(Unconverted8BitMono(kCatalogueRate));

    StopSound();
    EXPECT_FALSE(Play(resources.Clip(1)));
    EXPECT_EQ(sink.OpenCount(), 0) << "a silent show opens no device";

    ASSERT_TRUE(Play(resources.Clip(0)));
    ASSERT_TRUE(Play(resources.Clip(0), kLooped));
    EXPECT_EQ(sink.OpenCount(), 1);

    AudioOutput::Close();
    EXPECT_FALSE(sink.IsOpen());
    EXPECT_TRUE(sink.Pull(10).empty());
    ASSERT_TRUE(Play(resources.Clip(0)));
    EXPECT_EQ(sink.OpenCount(), 2);
    EXPECT_EQ(sink.Pull(1).at(0), Pattern(1, 6).at(0));
}

std::vector<uint8_t> WithLengths(std::vector<uint8_t> clip, uint32_t extra) {
    PatchU32(clip, 4, ByteReader(clip).U32At(4).value() + extra);
    PatchU32(clip, 40, ByteReader(clip).U32At(40).value() + extra);
    return clip;
}

TEST_F(SoundOutput, MalformedClipIsRefusedAndSilencesWhatPlayed) {
    std::vector<uint8_t> good = WaveBuilder::Mono8(kCatalogueRate, Pattern(400, 7));
    std::vector<uint8_t> notPcm = good;
    PatchU16(notPcm, 20, 2);
    ClipResources resources({good, WithLengths(good, 1), notPcm, {'R', 'I', 'F'}});
    PullAudioSink& sink = UseOutput(Unconverted8BitMono(kCatalogueRate));

    for (size_t malformed : {1, 2, 3}) {
        SCOPED_TRACE(malformed);
        ASSERT_TRUE(Play(resources.Clip(0), kLooped));
        PullFrames(sink, 100);
        EXPECT_FALSE(Play(resources.Clip(malformed)));
        EXPECT_FALSE(Play(resources.Clip(malformed), kLooped));
        std::vector<uint8_t> heard = PullFrames(sink, 500);
        EXPECT_EQ(heard, std::vector<uint8_t>(heard.size(), 0x80));
    }
}

// A clip whose lengths claim the bytes of the next resource: the resource's own size
// is the limit, whatever the RIFF header says. The same bytes outside any resource are
// taken at their word, which shows the limit is what refuses them.
TEST_F(SoundOutput, ClipIsReadNoFurtherThanItsResource) {
    const std::vector<uint8_t> head = WaveBuilder::Mono8(kCatalogueRate, Pattern(64, 8));
    const uint32_t entryHeaderBytes = 40;
    const uint32_t nextEntryBytes = entryHeaderBytes + 200;
    ClipResources resources({WithLengths(head, nextEntryBytes), std::vector<uint8_t>(200, 0x55)});
    PullAudioSink& sink = UseOutput(Unconverted8BitMono(kCatalogueRate));
    EXPECT_FALSE(Play(resources.Clip(0)));
    EXPECT_EQ(sink.OpenCount(), 0);

    std::vector<uint8_t> contiguous = WithLengths(head, nextEntryBytes);
    contiguous.resize(contiguous.size() + nextEntryBytes, 0x55);
    EXPECT_TRUE(Play(contiguous.data()));
    StopSound();
}

// An empty "WAVE" resource holds no clip. Whatever happens to lie after it in memory (here
// a whole clip) is not read.
TEST_F(SoundOutput, AnEmptyResourceIsRefused) {
    ClipResources resources({{}}, WaveBuilder::Mono8(kCatalogueRate, Pattern(64, 9)));
    PullAudioSink& sink = UseOutput(Unconverted8BitMono(kCatalogueRate));
    EXPECT_FALSE(Play(resources.Clip(0)));
    EXPECT_FALSE(Play(resources.Clip(0), kLooped));
    EXPECT_EQ(sink.OpenCount(), 0);
}

class FailingSink : public AudioSink {
public:
    explicit FailingSink(int* opens) : m_opens(opens) {}
    const char* Name() const override { return "failing"; }
    bool Open(AudioFormat*, std::string* whyNot) override {
        ++*m_opens;
        *whyNot = "no sound card";
        return false;
    }
    void Start(port::mm::ClipMixer*) override { ADD_FAILURE() << "a sink that failed to open is started"; }
    void Close() override {}
    void Pause(bool) override {}

private:
    int* m_opens;
};

TEST_F(SoundOutput, WithoutADeviceTheShowRunsSilentAfterOneLine) {
    ClipResources resources({WaveBuilder::Mono8(kCatalogueRate, Pattern(100, 9))});
    int opens = 0;
    AudioOutput::UseSink(std::make_unique<FailingSink>(&opens));

    testing::internal::CaptureStderr();
    EXPECT_TRUE(Play(resources.Clip(0)));
    EXPECT_TRUE(Play(resources.Clip(0), kLooped));
    EXPECT_TRUE(StopSound());
    EXPECT_TRUE(Play(resources.Clip(0)));
    std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(opens, 1);
    EXPECT_NE(said.find("no sound card"), std::string::npos);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

// Reports on standard error when it is closed, so the parent of an exiting process can
// tell that the output was shut before the process ended.
class ExitWatchSink : public PullAudioSink {
public:
    ExitWatchSink() : PullAudioSink(Unconverted8BitMono(kCatalogueRate)) {}
    void Close() override {
        if (IsOpen())
            std::fprintf(stderr, "output closed\n");
        PullAudioSink::Close();
    }
};

TEST_F(SoundOutput, ProcessExitClosesTheOutput) {
    ClipResources resources({WaveBuilder::Mono8(kCatalogueRate, Pattern(100, 10))});
    EXPECT_EXIT(
        {
            AudioOutput::UseSink(std::make_unique<ExitWatchSink>());
            Play(resources.Clip(0), kLooped);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "output closed");
}

// The device pulls from its own thread while the show starts and stops clips.
TEST_F(SoundOutput, ClipsChangeSafelyWhileTheOutputPulls) {
    ClipResources resources({WaveBuilder::Mono8(kCatalogueRate, Pattern(300, 11)),
                             WaveBuilder::Mono8(11025, Sine(500, 200, 11025))});
    PullAudioSink& sink = UseOutput(DeviceFormat());
    ASSERT_TRUE(Play(resources.Clip(0), kLooped));

    std::atomic<bool> done{false};
    std::thread device([&] {
        while (!done)
            sink.Pull(256);
    });
    for (int i = 0; i < 500; ++i) {
        Play(resources.Clip(i % 2), i % 3 == 0 ? kLooped : kOnce);
        if (i % 7 == 0)
            StopSound();
    }
    done = true;
    device.join();
    StopSound();
    std::vector<uint8_t> heard = sink.Pull(100);
    EXPECT_EQ(heard, std::vector<uint8_t>(heard.size(), 0));
}

}  // namespace
