// The instruments of the clips: small additive voices and noise drums, rendered straight
// into a floating-point mix. Every voice is a pure function of its note, so clips come out
// byte-identical on every build.
#pragma once

#include <cstdint>
#include <vector>

enum class Instrument { Brass, Organ, Bass, Pluck, Pad, Bell, Kick, Snare, HiHat, OpenHat, Clap, Crash, Tom };

struct Voice {
    Instrument instrument = Instrument::Pluck;
    int pitch = 60;         // MIDI note number; drums ignore it except the tom
    double seconds = 0.25;  // how long the key is held
    float velocity = 1.0f;
};

class Synth {
public:
    explicit Synth(uint32_t sampleRate) : m_sampleRate(sampleRate) {}

    // Adds the voice into `mix` from `startSample` on. With `wrap`, whatever rings past the
    // end continues at the start, which is what a clip played in a loop will sound like.
    void Play(const Voice& voice, int64_t startSample, std::vector<float>& mix, bool wrap) const;

    // Samples the voice needs, its release included.
    int64_t Length(const Voice& voice) const;

private:
    float Tone(const Voice& voice, int64_t i) const;
    float Drum(const Voice& voice, int64_t i, uint32_t& noise, float& previousNoise) const;

    uint32_t m_sampleRate;
};
