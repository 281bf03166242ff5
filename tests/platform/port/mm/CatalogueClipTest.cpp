// The program's own clips, found as the show finds them: every one is heard sample for
// sample for its full length, the roster's looped clip runs on without a seam on a
// device-like output, and SDL's disk driver receives exactly what the mixer makes.
#include "PulledOutputTest.h"
#include "WaveBuilder.h"
#include "Win32Api.h"
#include "mm/AudioOutput.h"
#include "mm/PullAudioSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

using port::mm::AudioFormat;
using port::mm::AudioOutput;
using port::mm::PullAudioSink;

namespace {

constexpr DWORD kOnce = SND_ASYNC | SND_NODEFAULT | SND_MEMORY;
constexpr DWORD kLooped = kOnce | SND_LOOP;

struct CatalogueClip {
    int id;
    int rate;
    size_t dataBytes;
    int durationMs;
    bool withFact;  // 18-byte "fmt " chunk and a "fact" chunk before the data
};

const CatalogueClip kClips[] = {
    {134, 11127, 273920, 24618, false}, {137, 11127, 49280, 4429, false},   {138, 11127, 49408, 4440, false},
    {139, 11127, 49152, 4417, false},   {140, 11025, 125056, 11343, false}, {141, 7418, 66560, 8973, false},
    {162, 11025, 15000, 1361, true},    {191, 11025, 219902, 19946, true},
};

const uint8_t* LoadClip(int id) {
    HRSRC resource = FindResourceA(nullptr, MAKEINTRESOURCEA(id), "WAVE");
    if (resource == nullptr)
        return nullptr;
    return static_cast<const uint8_t*>(LoadResource(nullptr, resource));
}

// Where the samples start in the two layouts of the catalogue.
const uint8_t* SamplesOf(const uint8_t* clip, bool withFact) {
    return clip + (withFact ? 58 : 44);
}

// The format the port asks of a sound device; the disk driver grants it as asked.
AudioFormat DeviceFormat() {
    return {48000, port::mm::kS16Sys, 2, 0};
}

class CatalogueClips : public PulledOutputTest {
protected:
    std::vector<uint8_t> Render(const uint8_t* clip, DWORD flags, const AudioFormat& format, size_t frames) {
        PullAudioSink& sink = UseOutput(format);
        EXPECT_TRUE(PlaySoundA(reinterpret_cast<LPCSTR>(clip), nullptr, flags));
        return PullFrames(sink, frames, 1024);
    }
};

TEST_F(CatalogueClips, EveryClipIsHeardWholeForItsDuration) {
    for (const CatalogueClip& c : kClips) {
        SCOPED_TRACE(c.id);
        const uint8_t* clip = LoadClip(c.id);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(std::lround(c.dataBytes * 1000.0 / c.rate), c.durationMs);

        std::vector<uint8_t> heard =
            Render(clip, kOnce, {c.rate, port::mm::SampleFormat::U8, 1, 0x80}, c.dataBytes + 2000);
        std::vector<uint8_t> expected(SamplesOf(clip, c.withFact), SamplesOf(clip, c.withFact) + c.dataBytes);
        expected.resize(heard.size(), 0x80);
        EXPECT_TRUE(heard == expected) << "clip " << c.id << " is not heard sample for sample";
    }
}

TEST_F(CatalogueClips, RosterLoopRunsOnWithoutASeam) {
    const CatalogueClip& roster = kClips[1];
    const uint8_t* clip = LoadClip(roster.id);
    ASSERT_NE(clip, nullptr);
    const uint8_t* once = SamplesOf(clip, false);
    std::vector<uint8_t> samples(2 * roster.dataBytes);
    std::copy_n(once, roster.dataBytes, samples.begin());
    std::copy_n(once, roster.dataBytes, samples.begin() + roster.dataBytes);
    const std::vector<uint8_t> twiceOver = WaveBuilder::Mono8(roster.rate, samples);
    // The last frames of the clip played twice over are shaped by its end (the converter
    // looks a few samples ahead), so they are left out.
    const size_t frames = 2 * roster.dataBytes * 48000 / roster.rate - 256;

    std::vector<uint8_t> reference = Render(twiceOver.data(), kOnce, DeviceFormat(), frames);
    std::vector<uint8_t> looped = Render(clip, kLooped, DeviceFormat(), frames);
    auto [differs, unused] = std::mismatch(looped.begin(), looped.end(), reference.begin());
    EXPECT_TRUE(differs == looped.end())
        << "the looped clip differs from the clip played twice over from frame "
        << (differs - looped.begin()) / DeviceFormat().FrameBytes() << " of " << frames;
}

size_t FileSize(const std::filesystem::path& path) {
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<size_t>(size);
}

// Waits for the disk driver, which writes in real time, to have written `bytes`.
// The limit only keeps a broken driver from hanging the test.
bool WaitForFile(const std::filesystem::path& path, size_t bytes) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (FileSize(path) < bytes) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(CatalogueClips, DiskDriverReceivesWhatTheMixerMakesUntilTheStop) {
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "varno-sound-disk.raw";
    std::filesystem::remove(file);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    const CatalogueClip& chant = kClips[6];
    const uint8_t* clip = LoadClip(chant.id);
    ASSERT_NE(clip, nullptr);
    const size_t bytesPerMs = 48 * DeviceFormat().FrameBytes();

    AudioOutput::UseSink(nullptr);
    ASSERT_TRUE(PlaySoundA(reinterpret_cast<LPCSTR>(clip), nullptr, kLooped));
    const size_t loopsAndAHalf = chant.durationMs * 3 / 2 * bytesPerMs;
    ASSERT_TRUE(WaitForFile(file, loopsAndAHalf));
    const size_t writtenAtStop = FileSize(file);
    PlaySoundA(nullptr, nullptr, 0);
    ASSERT_TRUE(WaitForFile(file, FileSize(file) + 200 * bytesPerMs));
    AudioOutput::Close();

    std::vector<uint8_t> written = ReadFile(file);
    std::vector<uint8_t> expected =
        Render(clip, kLooped, DeviceFormat(), written.size() / DeviceFormat().FrameBytes());
    // An SDL device writes silence while it waits to be started, so the file may begin
    // with a little more silence than the clip does.
    auto isSound = [](uint8_t b) { return b != 0; };
    const size_t leadIn =
        static_cast<size_t>(std::find_if(written.begin(), written.end(), isSound) - written.begin()) -
        static_cast<size_t>(std::find_if(expected.begin(), expected.end(), isSound) - expected.begin());
    ASSERT_LT(leadIn, written.size());
    auto [stop, unused] = std::mismatch(written.begin() + leadIn, written.end(), expected.begin());
    const size_t heardBytes = static_cast<size_t>(stop - written.begin()) - leadIn;
    // All that the driver had written when the stop was asked for is the looped clip,
    // one and a half rounds of it at least, so the seam is in there.
    EXPECT_GE(leadIn + heardBytes, writtenAtStop) << "the clip broke off before it was stopped";
    EXPECT_TRUE(std::all_of(stop, written.end(), [](uint8_t b) { return b == 0; }))
        << "sound after the stop, from byte " << heardBytes;
    RecordProperty("silent_frames_before_the_clip", static_cast<int>(leadIn / DeviceFormat().FrameBytes()));
    RecordProperty("heard_ms", static_cast<int>(heardBytes / bytesPerMs));
    // How far past the stop the sound went, as far as the file shows it (the driver's
    // writes are buffered, so this is a rough figure).
    RecordProperty("frames_heard_after_stop", static_cast<int>((static_cast<long>(heardBytes + leadIn) -
                                                                static_cast<long>(writtenAtStop)) /
                                                               DeviceFormat().FrameBytes()));
}

TEST_F(CatalogueClips, WithoutASoundDeviceTheShowRunsSilentAfterOneLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const uint8_t* clip = LoadClip(kClips[0].id);
    ASSERT_NE(clip, nullptr);
    AudioOutput::UseSink(nullptr);

    testing::internal::CaptureStderr();
    EXPECT_TRUE(PlaySoundA(reinterpret_cast<LPCSTR>(clip), nullptr, kOnce));
    EXPECT_TRUE(PlaySoundA(reinterpret_cast<LPCSTR>(clip), nullptr, kLooped));
    EXPECT_TRUE(PlaySoundA(nullptr, nullptr, 0));
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("PlaySoundA"), std::string::npos) << said;
}

}  // namespace
