// A piece of music laid out in beats, written in a compact text notation, and rendered
// through the synth into 8-bit samples of an exact length.
//
// Melody notation: space-separated notes "pitch/beats", where pitch is a note name with an
// octave ("c4", "f#5", "bb3"), several joined by '+' for a chord ("c4+e4+g4/2"), or '-' for
// a rest. Bar lines '|' may be written for readability and are skipped.
// Rhythm notation: one character per step: 'X' accent, 'x' hit, 'o' soft hit, '.' silence.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Synth.h"

class Score {
public:
    Score(uint32_t sampleRate, double samplesPerBeat);

    // Returns the beat at which the phrase ends.
    double Melody(Instrument instrument, double startBeat, std::string_view notes, float velocity = 1.0f);
    void Rhythm(Instrument instrument, double startBeat, double stepBeats, std::string_view steps,
                float velocity = 1.0f);
    void Note(Instrument instrument, double startBeat, double beats, int pitch, float velocity = 1.0f);

    enum class Ending { FadeOut, Loop };
    // Mixes every note into exactly `sampleCount` samples, scaled so that the music's peaks
    // reach `peak` (a fraction of full scale) with a soft limiter above that. A looped clip wraps its ringing
    // tails around to the start; a clip played once fades in and out over a few milliseconds.
    std::vector<uint8_t> Render(size_t sampleCount, Ending ending, float peak = 0.85f) const;

    static int ParsePitch(std::string_view name);

private:
    struct Event {
        Voice voice;
        double startBeat;
    };

    uint32_t m_sampleRate;
    double m_samplesPerBeat;
    std::vector<Event> m_events;
};
