// Finds the show's clips in what SDL's disk audio driver wrote while the saver ran, and
// checks that they were heard in the expected order, at the expected moments, each one
// without gaps, with silence wherever none of them sounds, and no sound after the saver
// was asked to end.
//
//   clip-order-check RECORDING CLOCK_LOG TOLERANCE_MS [--ended SECONDS] ID@MS ...
//
// RECORDING holds signed 16-bit little-endian stereo frames at 48 kHz, the format the
// port asks of a sound device. The driver paces itself with a whole number of
// milliseconds per buffer, so its file runs ahead of the wall clock (the caller makes
// sure it does not fall behind, which would cut clips short), while the show keeps time
// by the wall clock: CLOCK_LOG ties the two together, one line
// "SECONDS BYTES" per moment at which the file was seen to hold BYTES. Each ID@MS names a
// "WAVE" resource and when it should start, in wall-clock milliseconds after the first
// one named. --ended gives the wall-clock moment at which the saver was asked to end.
//
// Clips are recognised by their loudness envelopes (RMS per 10 ms), which survive the
// resampling and channel conversion between a clip and the device; each clip's opening
// is slid along the recording and placed where the two agree best.
#include "ByteReader.h"
#include "Win32Api.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kDeviceRate = 48000;
constexpr int kDeviceFrameBytes = 4;  // two 16-bit channels
constexpr double kDeviceBytesPerMs = kDeviceRate * kDeviceFrameBytes / 1000.0;
constexpr int kWindowMs = 10;
// The part of each clip that locates it: long enough to be unlike any other stretch of
// the show's music, short enough that a clip cut off by the next one is still found.
constexpr int kLocatingMs = 4000;
// A clip counts as heard where its envelope and the recording's agree at least this well.
constexpr double kMinCorrelation = 0.9;
// RMS (full scale 1) of a 10 ms window: below kSilent nothing plays (the quietest sound
// an 8-bit clip can make, one step off its midpoint, is about 0.008); above kAudible a
// dropout could not hide.
constexpr double kSilent = 0.002;
constexpr double kAudible = 0.02;
// Envelopes are compared with this much slack in time: the device starts a clip on a
// buffer boundary, and a converted clip runs a fraction of a per mille off its own rate.
constexpr int kSlackMs = 20;
// The least pace of the recording against the wall clock at which no clip can have been cut
// short by a slow driver, with room for the clock log's precision.
constexpr double kLeastPace = 0.98;

// The recording's loudness at every millisecond of audio: RMS of the 10 ms from there.
using Loudness = std::vector<double>;

struct Clip {
    int id = 0;
    std::vector<double> windows;  // RMS of each 10 ms of the clip
    int LengthMs() const { return static_cast<int>(windows.size()) * kWindowMs; }
};

struct Expected {
    int clipId = 0;
    double atMs = 0;  // wall clock, after the first clip
};

struct Placement {
    long atMs = -1;  // audio milliseconds from the start of the recording
    double correlation = -1;
};

struct ClockSample {
    double seconds = 0;
    double audioMs = 0;
};

struct Options {
    std::string recording;
    std::string clockLog;
    double toleranceMs = 0;
    std::optional<double> endedSeconds;
    std::vector<Expected> timeline;
};

[[noreturn]] void Usage(const std::string& why) {
    std::fprintf(stderr, "clip-order-check: %s\n", why.c_str());
    std::fprintf(stderr,
                 "usage: clip-order-check RECORDING CLOCK_LOG TOLERANCE_MS [--ended SECONDS] ID@MS ...\n");
    std::exit(2);
}

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        Usage("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Prefix sums of squares, so that any window's mean square is one subtraction.
std::vector<double> RunningSquares(const std::vector<double>& samples) {
    std::vector<double> sums(samples.size() + 1, 0.0);
    for (size_t i = 0; i < samples.size(); ++i)
        sums[i + 1] = sums[i] + samples[i] * samples[i];
    return sums;
}

double WindowRms(const std::vector<double>& sums, size_t begin, size_t end) {
    end = std::min(end, sums.size() - 1);
    if (end <= begin)
        return 0.0;
    return std::sqrt(std::max(0.0, sums[end] - sums[begin]) / static_cast<double>(end - begin));
}

Loudness ReadRecording(const std::string& path) {
    const std::vector<uint8_t> bytes = ReadFile(path);
    const size_t frames = bytes.size() / kDeviceFrameBytes;
    std::vector<double> mono(frames);
    for (size_t f = 0; f < frames; ++f) {
        const uint8_t* frame = bytes.data() + f * kDeviceFrameBytes;
        mono[f] = (byte_order::LoadI16(frame) + byte_order::LoadI16(frame + 2)) / 65536.0;
    }
    const std::vector<double> sums = RunningSquares(mono);
    const size_t msFrames = kDeviceRate / 1000;
    const size_t windowFrames = msFrames * kWindowMs;
    Loudness loudness;
    for (size_t start = 0; start + windowFrames <= frames; start += msFrames)
        loudness.push_back(WindowRms(sums, start, start + windowFrames));
    return loudness;
}

// The clip's samples, scaled to -1..1, from the RIFF file that the resource holds.
std::vector<double> DecodeClip(int id, const uint8_t* riff, size_t size, int* rate) {
    const std::string name = "WAVE resource " + std::to_string(id);
    ByteReader file(riff, size);
    if (size < 12 || !file.TagAt(0, "RIFF") || !file.TagAt(8, "WAVE"))
        Usage(name + " is not a RIFF/WAVE file");
    int bits = 0, channels = 0;
    file.Skip(12);
    while (file.Remaining() >= 8) {
        const size_t at = file.Offset();
        file.Skip(4);
        const uint32_t length = file.U32();
        ByteReader body = file.Slice(file.Offset(), length);
        if (!file.Skip(length))
            break;
        if (file.TagAt(at, "fmt ") && length >= 16) {
            channels = body.U16At(2).value();
            *rate = static_cast<int>(body.U32At(4).value());
            bits = body.U16At(14).value();
        } else if (file.TagAt(at, "data")) {
            if (bits != 8 || channels != 1 || *rate <= 0)
                Usage(name + " is not 8-bit mono PCM");
            std::vector<double> samples(length);
            for (uint32_t i = 0; i < length; ++i)
                samples[i] = (body.Data()[i] - 128) / 128.0;
            return samples;
        }
        file.Skip(length & 1);
    }
    Usage(name + " has no data chunk after a format chunk");
}

Clip LoadClip(int id) {
    HRSRC resource = FindResourceA(nullptr, MAKEINTRESOURCEA(id), "WAVE");
    const void* riff = resource ? LoadResource(nullptr, resource) : nullptr;
    if (riff == nullptr)
        Usage("no WAVE resource " + std::to_string(id));
    int rate = 0;
    const std::vector<double> samples =
        DecodeClip(id, static_cast<const uint8_t*>(riff), SizeofResource(nullptr, resource), &rate);
    const std::vector<double> sums = RunningSquares(samples);
    Clip clip{id, {}};
    const size_t windows = samples.size() * 1000 / static_cast<size_t>(rate) / kWindowMs;
    for (size_t w = 0; w < windows; ++w) {
        // Clip rates are not whole multiples of 100 Hz: windows start at the nearest sample.
        const auto begin = static_cast<size_t>(std::lround(w * kWindowMs * rate / 1000.0));
        const auto end = static_cast<size_t>(std::lround((w + 1) * kWindowMs * rate / 1000.0));
        clip.windows.push_back(WindowRms(sums, begin, end));
    }
    return clip;
}

// Pearson correlation of the clip's first `count` windows with the recording from
// millisecond `atMs` on; 0 where either side is flat, so silence matches nothing.
double Correlation(const Loudness& recording, const Clip& clip, size_t count, size_t atMs) {
    double sumA = 0, sumB = 0, sumAA = 0, sumBB = 0, sumAB = 0;
    for (size_t k = 0; k < count; ++k) {
        const double a = clip.windows[k];
        const double b = recording[atMs + k * kWindowMs];
        sumA += a;
        sumB += b;
        sumAA += a * a;
        sumBB += b * b;
        sumAB += a * b;
    }
    const double n = static_cast<double>(count);
    const double varA = sumAA - sumA * sumA / n;
    const double varB = sumBB - sumB * sumB / n;
    if (varA <= 1e-12 || varB <= 1e-12)
        return 0.0;
    return (sumAB - sumA * sumB / n) / std::sqrt(varA * varB);
}

// Where the clip's opening fits the recording best: searched in whole windows, then to
// the millisecond around the best of them.
Placement Locate(const Loudness& recording, const Clip& clip) {
    const size_t count = std::min(clip.windows.size(), static_cast<size_t>(kLocatingMs / kWindowMs));
    const size_t span = count * kWindowMs;
    Placement best;
    if (recording.size() < span)
        return best;
    const size_t lastStart = recording.size() - span;
    auto consider = [&](size_t atMs) {
        const double r = Correlation(recording, clip, count, atMs);
        if (r > best.correlation)
            best = {static_cast<long>(atMs), r};
    };
    for (size_t atMs = 0; atMs <= lastStart; atMs += kWindowMs)
        consider(atMs);
    const auto coarse = static_cast<size_t>(best.atMs);
    const size_t from = coarse >= kWindowMs ? coarse - kWindowMs : 0;
    for (size_t atMs = from; atMs <= std::min(lastStart, coarse + kWindowMs); ++atMs)
        consider(atMs);
    return best;
}

std::vector<ClockSample> ReadClockLog(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        Usage("cannot read " + path);
    std::vector<ClockSample> samples;
    double seconds = 0, bytes = 0;
    while (in >> seconds >> bytes) {
        // Samples taken while the file stood still say nothing about its pace.
        if (samples.empty() || bytes / kDeviceBytesPerMs > samples.back().audioMs)
            samples.push_back({seconds, bytes / kDeviceBytesPerMs});
    }
    if (samples.size() < 2)
        Usage(path + " holds fewer than two moments of a growing file");
    return samples;
}

// Reads one column of the clock log off the other, between the samples around the given
// value (or along the nearest two at either end).
double Interpolate(const std::vector<ClockSample>& clock, double value, double ClockSample::*from,
                   double ClockSample::*to) {
    auto after = std::upper_bound(clock.begin(), clock.end(), value,
                                  [from](double v, const ClockSample& s) { return v < s.*from; });
    if (after == clock.begin())
        ++after;
    if (after == clock.end())
        --after;
    const ClockSample& a = *(after - 1);
    const ClockSample& b = *after;
    return a.*to + (value - a.*from) * (b.*to - a.*to) / (b.*from - a.*from);
}

// Wall-clock seconds at which the driver wrote the given millisecond of audio.
double SecondsAt(const std::vector<ClockSample>& clock, double audioMs) {
    return Interpolate(clock, audioMs, &ClockSample::audioMs, &ClockSample::seconds);
}

// The millisecond of audio that the driver was writing at the given wall-clock moment.
double AudioMsAt(const std::vector<ClockSample>& clock, double seconds) {
    return Interpolate(clock, seconds, &ClockSample::seconds, &ClockSample::audioMs);
}

Options ParseOptions(int argc, char** argv) {
    if (argc < 5)
        Usage("too few arguments");
    Options options{argv[1], argv[2], std::atof(argv[3]), std::nullopt, {}};
    for (int i = 4; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--ended" && i + 1 < argc) {
            options.endedSeconds = std::atof(argv[++i]);
            continue;
        }
        const size_t at = arg.find('@');
        if (at == std::string::npos || at == 0)
            Usage("expected ID@MS, got " + arg);
        options.timeline.push_back({std::atoi(arg.substr(0, at).c_str()), std::atof(arg.c_str() + at + 1)});
    }
    if (options.timeline.empty())
        Usage("no clips named");
    return options;
}

// The loudness that the placed clips make at the given millisecond of audio: each one
// sounds from its placement until a later one replaces it or it ends; outside the clips
// there is silence.
double ClipLoudnessAt(const std::vector<Clip>& clips, const std::vector<Placement>& placed, long audioMs) {
    const Clip* latest = nullptr;
    long into = 0;
    for (size_t i = 0; i < placed.size(); ++i) {
        if (placed[i].atMs <= audioMs && (latest == nullptr || audioMs - placed[i].atMs < into)) {
            latest = &clips[i];
            into = audioMs - placed[i].atMs;
        }
    }
    if (latest == nullptr || into >= latest->LengthMs())
        return 0.0;
    return latest->windows[static_cast<size_t>(into / kWindowMs)];
}

// The quietest and the loudest that the clips make within the slack around a moment.
struct Band {
    double low = 0, high = 0;
};

Band ExpectedBand(const std::vector<Clip>& clips, const std::vector<Placement>& placed, long audioMs) {
    Band band{1e9, 0};
    for (long ms = audioMs - kSlackMs; ms <= audioMs + kSlackMs; ms += kWindowMs) {
        const double rms = ClipLoudnessAt(clips, placed, ms);
        band.low = std::min(band.low, rms);
        band.high = std::max(band.high, rms);
    }
    return band;
}

// Collects the failures, each printed as it is found, so one run names them all.
class Report {
public:
    bool Ok() const { return m_ok; }

    void Fail(const std::string& what) {
        std::printf("FAIL: %s\n", what.c_str());
        m_ok = false;
    }

private:
    bool m_ok = true;
};

void CheckSilenceAndGaps(const Loudness& recording, const std::vector<Clip>& clips,
                         const std::vector<Placement>& placed, long untilMs, Report& report) {
    int unexpected = 0, dropouts = 0;
    long firstUnexpected = -1, firstDropout = -1;
    for (long ms = 0; ms < untilMs && ms < static_cast<long>(recording.size()); ms += kWindowMs) {
        const Band band = ExpectedBand(clips, placed, ms);
        const double heard = recording[static_cast<size_t>(ms)];
        if (band.high < kSilent && heard >= kAudible) {
            firstUnexpected = unexpected++ == 0 ? ms : firstUnexpected;
        } else if (band.low >= kAudible && heard < kSilent) {
            firstDropout = dropouts++ == 0 ? ms : firstDropout;
        }
    }
    if (unexpected > 0)
        report.Fail("sound where none of the clips plays: " + std::to_string(unexpected) +
                    " windows of 10 ms, the first at " + std::to_string(firstUnexpected) + " ms of audio");
    if (dropouts > 0)
        report.Fail("silence inside a clip: " + std::to_string(dropouts) +
                    " windows of 10 ms, the first at " + std::to_string(firstDropout) + " ms of audio");
}

// The sound goes with the saver: some of the clip may still be on its way to the device
// when the saver is asked to end, nothing after the tolerance.
void CheckSoundEnds(const Loudness& recording, const std::vector<ClockSample>& clock, double endedSeconds,
                    double toleranceMs, Report& report) {
    long lastSoundMs = -1;
    for (long ms = static_cast<long>(recording.size()) - 1; ms >= 0 && lastSoundMs < 0; --ms) {
        if (recording[static_cast<size_t>(ms)] >= kSilent)
            lastSoundMs = ms + kWindowMs;
    }
    const double afterEndMs = (SecondsAt(clock, static_cast<double>(lastSoundMs)) - endedSeconds) * 1000.0;
    std::printf("sound ends %+.0f ms after the saver was asked to end\n", afterEndMs);
    if (afterEndMs > toleranceMs)
        report.Fail("the sound goes on after the saver was asked to end");
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    const Loudness recording = ReadRecording(options.recording);
    const std::vector<ClockSample> clock = ReadClockLog(options.clockLog);
    const double writtenSeconds =
        SecondsAt(clock, static_cast<double>(recording.size())) - SecondsAt(clock, 0);
    std::printf("recording: %.1f s of audio written in %.1f s\n", recording.size() / 1000.0, writtenSeconds);
    // A file that fell behind the wall clock lost the ends of clips the show replaced on
    // time: that says nothing of the saver, so it is named as the fault.
    const ClockSample& first = clock.front();
    const ClockSample& last = clock.back();
    if (last.audioMs - first.audioMs < kLeastPace * (last.seconds - first.seconds) * 1000.0) {
        std::printf("FAIL: the driver fell behind the wall clock; give it a shorter SDL_DISKAUDIODELAY\n");
        return 1;
    }
    if (std::none_of(recording.begin(), recording.end(), [](double rms) { return rms >= kAudible; })) {
        std::printf("FAIL: no sound at all\n");
        return 1;
    }

    Report report;
    std::vector<Clip> clips;
    std::vector<Placement> placed;
    for (const Expected& expected : options.timeline) {
        clips.push_back(LoadClip(expected.clipId));
        placed.push_back(Locate(recording, clips.back()));
        if (placed.back().correlation < kMinCorrelation)
            report.Fail("clip " + std::to_string(expected.clipId) + " is not heard (best match " +
                        std::to_string(placed.back().correlation) + ")");
    }
    if (!report.Ok())
        return 1;

    const double originSeconds = SecondsAt(clock, static_cast<double>(placed.front().atMs));
    for (size_t i = 0; i < placed.size(); ++i) {
        const Expected& expected = options.timeline[i];
        const double atMs = (SecondsAt(clock, static_cast<double>(placed[i].atMs)) - originSeconds) * 1000.0;
        std::printf(
            "clip %d: at %5ld ms of audio, heard %5.0f ms after the first, expected %5.0f, "
            "off by %+4.0f ms (match %.3f)\n",
            expected.clipId, placed[i].atMs, atMs, expected.atMs, atMs - expected.atMs,
            placed[i].correlation);
        if (i > 0 && placed[i].atMs <= placed[i - 1].atMs)
            report.Fail("clip " + std::to_string(expected.clipId) + " is heard before clip " +
                        std::to_string(options.timeline[i - 1].clipId));
        if (std::fabs(atMs - expected.atMs) > options.toleranceMs)
            report.Fail("clip " + std::to_string(expected.clipId) + " is not heard at its moment");
    }

    long checkedUntilMs = static_cast<long>(recording.size());
    if (options.endedSeconds) {
        // Where the end lies in the audio is known only to the clock log's precision: the
        // last stretch before it may already be the stop.
        long endMs = static_cast<long>(AudioMsAt(clock, *options.endedSeconds));
        checkedUntilMs = std::min(checkedUntilMs, endMs - static_cast<long>(options.toleranceMs));
        CheckSoundEnds(recording, clock, *options.endedSeconds, options.toleranceMs, report);
    }
    CheckSilenceAndGaps(recording, clips, placed, checkedUntilMs, report);
    return report.Ok() ? 0 : 1;
}
