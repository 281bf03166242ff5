/*
 * Renders notes into a float buffer by additive synthesis and shaped noise. TimbreOf gives each
 * tonal instrument a table of partial amplitudes and envelope times, and an empty table is what
 * marks an instrument as a drum. Play asks Length how many samples the voice lasts, then adds Tone
 * or Drum output for each sample, scaled by velocity, into the mix. The generators depend only on
 * the voice and the sample index, plus for drums a noise state seeded from the start sample and
 * pitch. So rendering the same notes at the same places repeats exactly.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;

// Times are in seconds. attack is the linear rise from 0 to 1, sustain is the level the decay
// settles towards, release is the length of the fade after the key is let go, and gain scales the
// summed partials.
struct Timbre {
    std::span<const float> harmonics;  // amplitude of partial 1, 2, 3, ...
    double attack;
    double decay;  // time constant of the fall from the attack peak to the sustain level
    float sustain;
    double release;
    float gain;
    bool fadesAway;  // a struck or plucked sound dies away even while held
};

constexpr float kBrass[] = {1.0f, 0.7f, 0.5f, 0.32f, 0.2f, 0.12f, 0.07f};
constexpr float kOrgan[] = {1.0f, 0.55f, 0.3f, 0.28f, 0.0f, 0.14f, 0.0f, 0.1f};
constexpr float kBass[] = {1.0f, 0.55f, 0.28f, 0.14f, 0.06f};
constexpr float kPluck[] = {1.0f, 0.45f, 0.22f, 0.1f};
constexpr float kPad[] = {1.0f, 0.3f, 0.12f};
// Tone skips zero entries, so kBell sounds only partials 1, 4 and 9, and kOrgan skips 5 and 7.
constexpr float kBell[] = {1.0f, 0.0f, 0.0f, 0.35f, 0.0f, 0.0f, 0.0f, 0.0f, 0.12f};

Timbre TimbreOf(Instrument instrument) {
    switch (instrument) {
        case Instrument::Brass:
            return {kBrass, 0.03, 0.18, 0.72f, 0.09, 0.32f, false};
        case Instrument::Organ:
            return {kOrgan, 0.008, 0.3, 0.85f, 0.05, 0.26f, false};
        case Instrument::Bass:
            return {kBass, 0.006, 0.35, 0.45f, 0.05, 0.42f, false};
        case Instrument::Pluck:
            return {kPluck, 0.004, 0.28, 0.0f, 0.06, 0.3f, true};
        case Instrument::Pad:
            return {kPad, 0.25, 1.0, 0.9f, 0.35, 0.16f, false};
        case Instrument::Bell:
            return {kBell, 0.003, 0.9, 0.0f, 0.3, 0.24f, true};
        // Every drum lands here with empty harmonics, which IsDrum relies on.
        default:
            return {{}, 0, 0, 0, 0, 0, false};
    }
}

bool IsDrum(Instrument instrument) {
    return TimbreOf(instrument).harmonics.empty();
}

// MIDI 69 is 440 Hz and each step is a semitone: pitch 60 gives 440 × 2^(-9/12) ≈ 261.6 Hz.
double Frequency(int pitch) {
    return 440.0 * std::pow(2.0, (pitch - 69) / 12.0);
}

// level(at) is the held-key curve: a linear attack, then an exponential fall towards sustain. For
// Brass at 0.21 s, fall = e^-1 ≈ 0.37, so the level is 0.72 + 0.28 × 0.37 ≈ 0.82. After release,
// the level reached at the moment of letting go is scaled down to 0, so a key let go mid-attack
// fades from wherever it got to.
float Envelope(const Timbre& timbre, double t, double held) {
    auto level = [&](double at) {
        if (at < timbre.attack) {
            return static_cast<float>(at / timbre.attack);
        }
        const double fall = std::exp(-(at - timbre.attack) / timbre.decay);
        return static_cast<float>(timbre.sustain + (1.0 - timbre.sustain) * fall);
    };
    if (t < held) {
        return level(t);
    }
    const double after = t - held;
    if (after >= timbre.release) {
        return 0.0f;
    }
    // Release falls along a cosine so the voice ends on a flat zero, never a step.
    return level(held) * static_cast<float>(0.5 + 0.5 * std::cos(std::numbers::pi * after / timbre.release));
}

// A linear congruential step. The top 24 bits, divided by 2^23 and shifted down by 1, give a value
// in [-1, 1).
float NextNoise(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
}
}  // namespace

// Drums have fixed lengths, and a tone lasts its held time plus release. A fading instrument is
// capped at seven decay constants, where e^-7 is below 0.001, plus release. A Pluck held 1 s
// therefore lasts 1.06 s, but held 3 s only 2.02 s. The +1 keeps the final partial sample and
// makes every length at least one.
int64_t Synth::Length(const Voice& voice) const {
    double seconds = 0;
    switch (voice.instrument) {
        case Instrument::Kick:
            seconds = 0.4;
            break;
        case Instrument::Snare:
        case Instrument::Clap:
            seconds = 0.3;
            break;
        case Instrument::HiHat:
            seconds = 0.09;
            break;
        case Instrument::OpenHat:
            seconds = 0.35;
            break;
        case Instrument::Crash:
            seconds = 1.6;
            break;
        case Instrument::Tom:
            seconds = 0.45;
            break;
        default: {
            const Timbre timbre = TimbreOf(voice.instrument);
            seconds = voice.seconds + timbre.release;
            if (timbre.fadesAway) {
                seconds = std::min(seconds, timbre.decay * 7 + timbre.release);
            }
        }
    }
    return static_cast<int64_t>(seconds * m_sampleRate) + 1;
}

void Synth::Play(const Voice& voice, int64_t startSample, std::vector<float>& mix, bool wrap) const {
    const auto size = static_cast<int64_t>(mix.size());
    const int64_t length = Length(voice);
    // Seeding from the start sample and pitch gives hits at different places different noise,
    // while rendering again repeats it.
    uint32_t noise = static_cast<uint32_t>(startSample) * 2654435761u + static_cast<uint32_t>(voice.pitch);
    float previousNoise = 0;
    for (int64_t i = 0; i < length; ++i) {
        int64_t at = startSample + i;
        // With wrap, the index runs modulo the mix size, so a tail past the end lands at the
        // start. Without wrap, rendering stops at the end.
        if (wrap) {
            at %= size;
        } else if (at >= size) {
            break;
        }
        const float sample = IsDrum(voice.instrument) ? Drum(voice, i, noise, previousNoise) : Tone(voice, i);
        mix[static_cast<size_t>(at)] += sample * voice.velocity;
    }
}

float Synth::Tone(const Voice& voice, int64_t i) const {
    const Timbre timbre = TimbreOf(voice.instrument);
    const double t = static_cast<double>(i) / m_sampleRate;
    const float envelope = Envelope(timbre, t, voice.seconds);
    if (envelope <= 0.0f) {
        return 0.0f;
    }
    // A gentle vibrato that only sets in once a long note has settled.
    const bool sings = voice.instrument == Instrument::Brass || voice.instrument == Instrument::Pad;
    // Depth ramps from 0 at 0.2 s to 0.004 at 0.5 s. Subtracting depth × cos(ωt) / ω from t makes
    // the instantaneous frequency f(1 + depth · sin ωt), a ±0.4% wobble at 5.5 Hz with no phase
    // jumps.
    const double vibratoDepth = sings ? 0.004 * std::clamp((t - 0.2) / 0.3, 0.0, 1.0) : 0.0;
    const double f = Frequency(voice.pitch);
    const double phase = kTwoPi * f * (t - vibratoDepth * std::cos(kTwoPi * 5.5 * t) / (kTwoPi * 5.5));
    // Partials at or above 0.45 of the sample rate are skipped; at 44100 Hz that limit is 19845
    // Hz.
    const double nyquistGuard = 0.45 * m_sampleRate;
    float sum = 0;
    for (size_t h = 0; h < timbre.harmonics.size(); ++h) {
        const double partial = static_cast<double>(h + 1);
        if (timbre.harmonics[h] == 0.0f || f * partial >= nyquistGuard) {
            continue;
        }
        float amplitude = timbre.harmonics[h];
        if (timbre.fadesAway) {
            // Upper partials of a struck string or bar die away faster than the fundamental.
            amplitude *= static_cast<float>(std::exp(-t * partial * 2.0));
        }
        sum += amplitude * static_cast<float>(std::sin(phase * partial));
    }
    // The copy at 1.004 of the phase beats against the fundamental: at 220 Hz it drifts by about
    // 0.9 beats a second.
    if (voice.instrument == Instrument::Pad) {
        sum += 0.6f * static_cast<float>(std::sin(phase * 1.004));  // a second, detuned string
    }
    return sum * envelope * timbre.gain;
}

float Synth::Drum(const Voice& voice, int64_t i, uint32_t& noise, float& previousNoise) const {
    const double t = static_cast<double>(i) / m_sampleRate;
    const float white = NextNoise(noise);
    const float bright = white - previousNoise;  // a first difference tilts the noise upwards
    previousNoise = white;
    const double end = static_cast<double>(Length(voice)) / m_sampleRate;
    // Every drum fades to silence over its last few milliseconds.
    const double tail = std::clamp((end - t) / 0.01, 0.0, 1.0);
    // Multiplies an exponential with time constant tau by the end fade, so every drum shape below
    // reaches zero at its length.
    auto decay = [&](double tau) { return static_cast<float>(std::exp(-t / tau) * tail); };
    switch (voice.instrument) {
        case Instrument::Kick: {
            // sweep is the running phase in cycles. Its derivative is 45 + 85 · e^(-t/0.03) Hz, so
            // the pitch falls from 130 Hz to 45 Hz with a 30 ms time constant.
            const double sweep = 45.0 * t + (130.0 - 45.0) * 0.03 * (1 - std::exp(-t / 0.03));
            return 0.9f * decay(0.13) * static_cast<float>(std::sin(kTwoPi * sweep));
        }
        case Instrument::Tom: {
            const double f = Frequency(voice.pitch);
            // The same shape scaled to the pitch: the frequency falls from f to 0.7f with a 50 ms
            // time constant.
            const double sweep = f * 0.7 * t + f * 0.3 * 0.05 * (1 - std::exp(-t / 0.05));
            return 0.55f * decay(0.16) * static_cast<float>(std::sin(kTwoPi * sweep));
        }
        case Instrument::Snare:
            return 0.42f * decay(0.07) * white +
                   0.3f * decay(0.045) * static_cast<float>(std::sin(kTwoPi * 185 * t));
        case Instrument::Clap: {
            // Three quick slaps and a short room tail.
            const double burst = std::fmod(t, 0.011);
            // burst restarts every 11 ms, and slaps only sound before 33 ms, giving three 3 ms
            // decays. The room tail plays at 0.3 strength during them and at full strength
            // afterwards.
            const float slaps = t < 0.033 ? static_cast<float>(std::exp(-burst / 0.003)) : 0.0f;
            return 0.4f * bright *
                   (slaps * static_cast<float>(tail) + decay(0.06) * (t >= 0.033 ? 1.0f : 0.3f));
        }
        case Instrument::HiHat:
            return 0.16f * decay(0.022) * bright;
        case Instrument::OpenHat:
            return 0.13f * decay(0.1) * bright;
        case Instrument::Crash:
            // The crash rises linearly over its first 3 ms before decaying.
            return 0.14f * decay(0.5) * bright * static_cast<float>(std::min(1.0, t / 0.003));
        default:
            return 0.0f;
    }
}
