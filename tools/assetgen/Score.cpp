/*
 * Collects note events from text notation through Melody and Rhythm, or directly through Note.
 * Each event stores a synth voice and its start beat. Render converts beats to sample offsets and
 * lets Synth play each event into a float mix. It then applies the optional fades, scales the mix
 * against a near-peak reference and soft-limits it. Finally it writes unsigned 8-bit samples
 * centred on 128. Events may be added in any order. Malformed notation throws
 * std::invalid_argument through BadNotation.
 */
#include "Score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {
// Notes are held a little short of their written length so repeated notes stay distinct.
constexpr double kArticulation = 0.9;

// Empty pieces are dropped, so "c4++e4" yields two pitches. Looping while start <= size includes
// the piece after the last separator, because a failed find is capped at size.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) {
            parts.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
        const size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
        if (i > start) {
            words.push_back(text.substr(start, i - start));
        }
    }
    return words;
}

// The level the mix is scaled by: nearly its loudest, ignoring the sharpest drum hits so
// that they do not make the whole clip quiet. Those few are rounded off by the limiter.
float Reference(const std::vector<float>& mix) {
    std::vector<float> levels;
    levels.reserve(mix.size());
    for (float sample : mix) {
        levels.push_back(std::abs(sample));
    }
    // Skips the loudest thousandth of the samples. With 44100 samples, the 44 largest are ignored
    // and rank is 44055.
    const size_t rank = levels.size() - 1 - levels.size() / 1000;
    std::nth_element(levels.begin(), levels.begin() + static_cast<std::ptrdiff_t>(rank), levels.end());
    // The floor keeps the gain finite when the mix is silent.
    return std::max(levels[rank], 1e-6f);
}

// A soft knee above 3/4 of full scale: louder samples bend towards 0.97 and never reach the
// end of the 8-bit range.
float Limit(float x) {
    constexpr float kKnee = 0.75f;
    constexpr float kCeiling = 0.97f;
    const float magnitude = std::abs(x);
    if (magnitude <= kKnee) {
        return x;
    }
    // Maps the excess above the knee onto tanh, which approaches but never reaches 1. For example,
    // x = 0.86 gives over = 0.5 and tanh ≈ 0.462, so the output is 0.75 + 0.22 × 0.462 ≈ 0.852.
    const float over = (magnitude - kKnee) / (kCeiling - kKnee);
    return std::copysign(kKnee + (kCeiling - kKnee) * std::tanh(over), x);
}

[[noreturn]] void BadNotation(std::string_view what, std::string_view text) {
    throw std::invalid_argument(std::string(what) + ": \"" + std::string(text) + "\"");
}
}  // namespace

Score::Score(uint32_t sampleRate, double samplesPerBeat)
    : m_sampleRate(sampleRate), m_samplesPerBeat(samplesPerBeat) {}

int Score::ParsePitch(std::string_view name) {
    // Indexed by letter minus 'a'. C is semitone 0, so each octave number starts at c.
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (name.size() < 2 || name[0] < 'a' || name[0] > 'g') {
        BadNotation("not a note name", name);
    }
    int semitone = kSemitones[name[0] - 'a'];
    size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b' && i + 1 < name.size()) {
        --semitone;
        ++i;
    }
    const std::string octave(name.substr(i));
    if (octave.empty() || !std::all_of(octave.begin(), octave.end(), ::isdigit)) {
        BadNotation("not an octave", name);
    }
    // The octave is shifted by one, so c4 gives 60 and a4 gives 69.
    return 12 * (std::stoi(octave) + 1) + semitone;
}

void Score::Note(Instrument instrument, double startBeat, double beats, int pitch, float velocity) {
    // The written length is converted to seconds and shortened by kArticulation. For example, one
    // beat at 22050 samples per beat and 44100 Hz lasts 0.5 s, which is held for 0.45 s. The start
    // stays in beats until Render.
    const double seconds = beats * kArticulation * m_samplesPerBeat / m_sampleRate;
    m_events.push_back({Voice{instrument, pitch, seconds, velocity}, startBeat});
}

double Score::Melody(Instrument instrument, double startBeat, std::string_view notes, float velocity) {
    double beat = startBeat;
    for (std::string_view word : Words(notes)) {
        if (word == "|") {
            continue;
        }
        const size_t slash = word.find('/');
        if (slash == std::string_view::npos) {
            BadNotation("note without a length", word);
        }
        // std::stod throws if the length after the slash is empty or not a number. A rest such as
        // "-/2" only advances the beat.
        const double beats = std::stod(std::string(word.substr(slash + 1)));
        const std::string_view pitches = word.substr(0, slash);
        if (pitches != "-") {
            for (std::string_view pitch : Split(pitches, '+')) {
                Note(instrument, beat, beats, ParsePitch(pitch), velocity);
            }
        }
        // Every pitch of a chord starts on the same beat, and the beat advances once per word.
        beat += beats;
    }
    return beat;
}

void Score::Rhythm(Instrument instrument, double startBeat, double stepBeats, std::string_view steps,
                   float velocity) {
    double beat = startBeat;
    for (char step : steps) {
        float strength = 0;
        switch (step) {
            case 'X':
                strength = 1.0f;
                break;
            case 'x':
                strength = 0.75f;
                break;
            case 'o':
                strength = 0.45f;
                break;
            case '.':
                break;
            case '|':
            case ' ':
                continue;
            default:
                BadNotation("not a rhythm step", std::string_view(&step, 1));
        }
        if (strength > 0) {
            // Every hit uses the fixed pitch 45, and the step letter only scales the velocity. For
            // example, 'x' at velocity 0.8 plays at 0.6. A '.' advances the beat silently, while
            // '|' and ' ' skip without advancing.
            Note(instrument, beat, stepBeats, 45, strength * velocity);
        }
        beat += stepBeats;
    }
}

std::vector<uint8_t> Score::Render(size_t sampleCount, Ending ending, float peak) const {
    const Synth synth(m_sampleRate);
    std::vector<float> mix(sampleCount, 0.0f);
    const bool wrap = ending == Ending::Loop;
    for (const Event& event : m_events) {
        // Events that start at or beyond sampleCount are dropped. In a loop, Synth is asked to
        // wrap the tails of the rest.
        const auto start = static_cast<int64_t>(std::llround(event.startBeat * m_samplesPerBeat));
        if (start < static_cast<int64_t>(sampleCount)) {
            synth.Play(event.voice, start, mix, wrap);
        }
    }
    if (ending == Ending::FadeOut) {
        // The fade-in lasts 4 ms and the fade-out about 33 ms; at 22050 Hz that is 88 and 735
        // samples. The fades come before Reference, so the gain is measured on the faded mix.
        const size_t fadeIn = m_sampleRate / 250;
        const size_t fadeOut = m_sampleRate / 30;
        for (size_t i = 0; i < std::min(fadeIn, sampleCount); ++i) {
            mix[i] *= static_cast<float>(i) / fadeIn;
        }
        for (size_t i = 0; i < std::min(fadeOut, sampleCount); ++i) {
            mix[sampleCount - 1 - i] *= static_cast<float>(i) / fadeOut;
        }
    }
    const float gain = peak / Reference(mix);
    std::vector<uint8_t> samples(sampleCount);
    for (size_t i = 0; i < sampleCount; ++i) {
        // Since Limit stays below 0.97, values land within 128 ± 124. For example, 0.5 becomes 128
        // + 64 = 192. The clamp to 1..255 keeps the range symmetric about 128 and leaves 0 unused.
        const long value = 128 + std::lround(Limit(mix[i] * gain) * 127.0f);
        samples[i] = static_cast<uint8_t>(std::clamp(value, 1L, 255L));
    }
    return samples;
}
