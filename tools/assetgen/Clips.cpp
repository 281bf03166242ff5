#include "Clips.h"

#include <string>

#include "Score.h"

// The show's music is built on one fanfare in D major, the team's theme: it opens the splash,
// turns minor under the spotlights, and closes each cycle of the show as a slow anthem.
namespace {
using I = Instrument;
using Ending = Score::Ending;

constexpr const char* kThemeBar1 = "d5/.5 d5/.25 d5/.25 a5/1.5 f#5/.5 a5/1";
constexpr const char* kThemeBar2 = "b5/.5 a5/.5 g5/.5 f#5/.5 e5/1.5 a4/.5";
constexpr const char* kThemeBar3 = "d5/.5 f#5/.5 a5/.5 d6/1.5 c#6/.5 b5/.5";

double SamplesPerBeat(const ClipAsset& clip, double beats) {
    return clip.dataBytes / beats;
}

// Spotlight act 1: searchlights sweep a dark arena. A D minor pulse builds bar by bar, the
// theme enters in the minor, and the act ends on a bright D major hit.
std::vector<uint8_t> ComposeSpotlightOpening(const ClipAsset& clip) {
    Score score(clip.sampleRate, SamplesPerBeat(clip, 64));
    const char* const roots[] = {"d2", "d2", "bb1", "a1", "d2",  "bb1", "c2", "a1",
                                 "d2", "d2", "bb1", "a1", "bb1", "c2",  "a1"};
    for (int bar = 0; bar < 15; ++bar) {
        const std::string root = roots[bar];
        const std::string octaveUp = root.substr(0, root.size() - 1) + std::to_string(root.back() - '0' + 1);
        const std::string line = root + "/.5 " + root + "/.5 " + octaveUp + "/.5 " + root + "/.5 " + root +
                                 "/.5 " + octaveUp + "/.5 " + root + "/.5 " + octaveUp + "/.5";
        score.Melody(I::Bass, bar * 4, line, bar < 4 ? 0.7f : 1.0f);
    }
    // Ticking of the lights.
    for (int bar = 0; bar < 15; ++bar) {
        score.Rhythm(I::HiHat, bar * 4, 0.5, bar < 4 ? "o.o.o.o." : "xoxoxoxo", 1.0f);
    }
    score.Melody(I::Bell, 0, "a5/1.5 f5/.5 d5/2 | -/4 | f5/1.5 d5/.5 bb4/2 | c#5/2 e5/2");
    // The band comes in.
    for (int bar = 4; bar < 15; ++bar) {
        score.Rhythm(I::Kick, bar * 4, 0.5, "X...X.x.");
        score.Rhythm(I::Snare, bar * 4, 0.5, "..x...x.");
    }
    score.Melody(I::Pad, 16, "d4+f4+a4/4 bb3+d4+f4/4 c4+e4+g4/4 c#4+e4+a4/4", 0.8f);
    score.Melody(I::Pluck, 16,
                 "d5/.5 a4/.5 f5/.5 a4/.5 d5/.5 a4/.5 f5/.5 a4/.5 | d5/.5 bb4/.5 f5/.5 bb4/.5 d5/.5 bb4/.5 "
                 "f5/.5 bb4/.5 | e5/.5 c5/.5 g5/.5 c5/.5 e5/.5 c5/.5 g5/.5 c5/.5 | e5/.5 c#5/.5 a5/.5 c#5/.5 "
                 "e5/.5 c#5/.5 a5/.5 c#5/.5",
                 0.7f);
    // The theme, in the minor.
    score.Melody(
        I::Brass, 32,
        "d5/.5 d5/.25 d5/.25 a5/1.5 f5/.5 a5/1 | bb5/.5 a5/.5 g5/.5 f5/.5 e5/1.5 a4/.5 | d5/.5 f5/.5 "
        "a5/.5 d6/1.5 c6/.5 bb5/.5 | a5/3 -/1");
    score.Melody(I::Pad, 32, "d4+f4+a4/4 bb3+d4+g4/4 d4+f4+bb4/4 c#4+e4+a4/4", 0.8f);
    // Climax: rising stabs over the last bars of the pulse.
    score.Melody(I::Brass, 48,
                 "bb4+d5+f5/.5 -/.5 bb4+d5+f5/.5 -/1 bb4+d5+f5/.5 c5+e5+g5/1 | c5+e5+g5/.5 -/.5 c5+e5+g5/.5 "
                 "-/1 c5+e5+g5/.5 d5+f5+a5/1 | c#5+e5+a5/2 e5+a5+c#6/2");
    score.Rhythm(I::Crash, 48, 4, "x");
    score.Rhythm(I::Tom, 58, 0.25, "xxxxXxXx", 0.9f);
    // The hit: a held D major chord, ringing out before the act ends.
    score.Melody(I::Brass, 60, "d4+a4+d5+f#5+a5/2.6");
    score.Melody(I::Bass, 60, "d2/2.6");
    score.Rhythm(I::Kick, 60, 1, "X");
    score.Rhythm(I::Crash, 60, 1, "X");
    return score.Render(clip.dataBytes, Ending::FadeOut);
}

// Spotlight act 2, and the groove the roster stands on: two bars of funk in D minor that run
// into themselves.
std::vector<uint8_t> ComposeRosterGroove(const ClipAsset& clip) {
    Score score(clip.sampleRate, SamplesPerBeat(clip, 8));
    // The last notes of the bar stop short of the loop point, so that the clip also starts
    // cleanly out of silence the first time it plays.
    score.Melody(
        I::Bass, 0,
        "d2/.75 d2/.25 -/.5 d3/.5 c3/.5 a2/.5 -/.25 g2/.25 a2/.5 | bb1/.75 bb1/.25 -/.5 bb2/.5 c2/.75 "
        "c2/.25 -/.25 c3/.25 e2/.25 -/.25");
    score.Melody(I::Brass, 0,
                 "-/.5 d4+f4+a4/.25 -/.75 d4+f4+a4/.25 -/.25 -/1 a4/.5 c5/.5 | -/.5 d4+f4+bb4/.25 -/.75 "
                 "e4+g4+c5/.25 -/.25 -/.5 d5/.5 c5/.5 a4/.25 -/.25",
                 0.7f);
    score.Melody(I::Organ, 0, "d4+f4+a4/4 | d4+f4+bb4/2 e4+g4+c5/1.75", 0.35f);
    score.Rhythm(I::Kick, 0, 0.25, "X.....x...X..... | X.....x...x...o.");
    score.Rhythm(I::Snare, 0, 0.25, "....X.......X..o | ....X.......Xx..");
    score.Rhythm(I::HiHat, 0, 0.25, "xoxoxoxoxoxoxoxo | xoxoxoxoxoxoxoxo");
    return score.Render(clip.dataBytes, Ending::Loop);
}

// Spotlight act 3: the groove lifts a step, brass answering the lights.
std::vector<uint8_t> ComposeSpotlightRise(const ClipAsset& clip) {
    Score score(clip.sampleRate, SamplesPerBeat(clip, 8));
    score.Melody(I::Bass, 0,
                 "e2/.75 e2/.25 -/.5 e3/.5 d3/.5 b2/.5 -/.25 a2/.25 b2/.5 | c2/.75 c2/.25 -/.5 c3/.5 d2/.75 "
                 "d2/.25 -/.25 d3/.25 f#2/.5");
    score.Melody(I::Brass, 0,
                 "e5/.5 g5/.5 b5/1 a5/.5 g5/.5 f#5/.5 e5/.5 | g5/.5 e5/.5 c5/.5 e5/.5 f#5/1.25 -/.75");
    score.Melody(I::Organ, 0, "e4+g4+b4/4 | e4+g4+c5/2 d4+f#4+a4/1.6", 0.35f);
    score.Rhythm(I::Kick, 0, 0.25, "X.....x...X..... | X.....x...x.....");
    score.Rhythm(I::Snare, 0, 0.25, "....X.......X... | ....X.......Xxxx");
    score.Rhythm(I::HiHat, 0, 0.25, "xoxoxoxoxoxoxoxo | xoxoxoxoxoxo....");
    return score.Render(clip.dataBytes, Ending::FadeOut);
}

// Spotlight act 4: the lights gather; the phrase turns to D major and lands.
std::vector<uint8_t> ComposeSpotlightLanding(const ClipAsset& clip) {
    Score score(clip.sampleRate, SamplesPerBeat(clip, 8));
    score.Melody(I::Bass, 0, "g2/.75 g2/.25 -/.5 g2/.5 a2/.75 a2/.25 -/.5 a2/.5 | d2/3");
    score.Melody(I::Brass, 0,
                 "b4+d5+g5/.5 -/.25 b4+d5+g5/.25 -/1 c#5+e5+a5/.5 -/.25 c#5+e5+a5/.25 -/1 | "
                 "d5+f#5+a5+d6/2.9");
    score.Melody(I::Bell, 4, "d6/1 a5/1 f#5/1", 0.6f);
    score.Rhythm(I::Kick, 0, 0.25, "X.....x.X.....x. | X...............");
    score.Rhythm(I::Snare, 0, 0.25, "....X.......XxXx | ................");
    score.Rhythm(I::Crash, 4, 1, "X");
    return score.Render(clip.dataBytes, Ending::FadeOut);
}

// The splash: the team's fanfare, four bars, brass over a marching snare.
std::vector<uint8_t> ComposeSplashFanfare(const ClipAsset& clip) {
    Score score(clip.sampleRate, SamplesPerBeat(clip, 16));
    score.Melody(I::Brass, 0, std::string(kThemeBar1) + " " + kThemeBar2 + " " + kThemeBar3);
    score.Melody(I::Brass, 12, "d5+f#5+a5+d6/3.2");
    score.Melody(I::Pad, 0, "d4+f#4+a4/4 g3+b3+d4/2 a3+c#4+e4/2 b3+d4+f#4/2 a3+c#4+e4/2 d4+f#4+a4/3.2", 0.9f);
    score.Melody(I::Bass, 0,
                 "d3/1 d3/.5 a2/.5 d3/1 a2/1 | g2/1 g2/1 a2/1 a2/1 | b2/1 b2/1 a2/1 a2/.5 c#3/.5 | d3/3.2");
    for (int bar = 0; bar < 3; ++bar) {
        score.Rhythm(I::Snare, bar * 4, 0.25, "X..oX.o.X..oXooo", 0.8f);
        score.Rhythm(I::Kick, bar * 4, 1, "X.x.");
    }
    score.Rhythm(I::Tom, 11, 0.25, "xxXX", 0.9f);
    score.Rhythm(I::Kick, 12, 1, "X");
    score.Rhythm(I::Crash, 12, 1, "X");
    return score.Render(clip.dataBytes, Ending::FadeOut);
}

// First parade: a bouncing stadium-organ march, eight bars that lead back into their start.
std::vector<uint8_t> ComposeParadeMarch(const ClipAsset& clip) {
    Score score(clip.sampleRate, SamplesPerBeat(clip, 32));
    score.Melody(I::Organ, 0,
                 "c5/.5 e5/.5 g5/1 e5/.5 g5/.5 c6/1 | a5/.5 g5/.5 f5/.5 e5/.5 d5/2 | "
                 "b4/.5 d5/.5 f5/1 d5/.5 f5/.5 b5/1 | a5/.5 g5/.5 f5/.5 d5/.5 e5/2 | "
                 "c5/.5 e5/.5 g5/1 e5/.5 g5/.5 c6/1 | d6/.5 c6/.5 a5/.5 f5/.5 a5/2 | "
                 "g5/.5 f5/.5 e5/.5 d5/.5 c5/1 e5/1 | d5/1 b4/1 g4/1 -/1");
    const char* const chords[] = {"c4+e4+g4", "f3+a3+c4", "g3+b3+d4", "c4+e4+g4",
                                  "c4+e4+g4", "f3+a3+c4", "c4+e4+g4", "g3+b3+f4"};
    const char* const roots[] = {"c3", "f2", "g2", "c3", "c3", "f2", "c3", "g2"};
    const char* const fifths[] = {"g2", "c3", "d3", "g2", "g2", "c3", "g2", "d3"};
    for (int bar = 0; bar < 8; ++bar) {
        const std::string root = roots[bar];
        const std::string fifth = fifths[bar];
        score.Melody(I::Bass, bar * 4, root + "/1 " + fifth + "/1 " + root + "/1 " + fifth + "/1", 0.9f);
        const std::string chord = chords[bar];
        score.Melody(I::Organ, bar * 4, "-/1 " + chord + "/.5 -/1.5 " + chord + "/.5 -/.5", 0.45f);
        score.Rhythm(I::Kick, bar * 4, 1, "X.X.");
        score.Rhythm(I::Snare, bar * 4, 1, ".x.x", 0.8f);
        score.Rhythm(I::HiHat, bar * 4, 0.5, "oxoxoxox");
    }
    score.Rhythm(I::Snare, 30, 0.25, "xxxxXxXx", 0.7f);
    return score.Render(clip.dataBytes, Ending::Loop);
}

// Second parade: one quick bar of claps and organ, over and over, like a crowd keeping time.
std::vector<uint8_t> ComposeParadeChant(const ClipAsset& clip) {
    Score score(clip.sampleRate, SamplesPerBeat(clip, 4));
    score.Melody(I::Organ, 0, "g4/.5 c5/.5 e5/.5 g5/.5 f5/.5 d5/.5 b4/.5 d5/.25 -/.25", 0.8f);
    score.Melody(I::Bass, 0, "c3/.5 c3/.5 g2/.5 c3/.5 g2/.5 g2/.5 d3/.5 g2/.25 -/.25");
    score.Rhythm(I::Kick, 0, 0.5, "X.x.X.x.");
    score.Rhythm(I::Clap, 0, 0.25, "....X.......XX..", 0.9f);
    score.Rhythm(I::HiHat, 0, 0.25, "xoxoxoxoxoxoxoxo");
    return score.Render(clip.dataBytes, Ending::Loop);
}

// Closing: the theme once more, slow and broad, and a last chord that rings out.
std::vector<uint8_t> ComposeClosingAnthem(const ClipAsset& clip) {
    // 32 beats of music; the rest of the clip is the last chord's ring.
    Score score(clip.sampleRate, clip.dataBytes / 33.0);
    score.Melody(I::Bell, 0, "d5/1 f#5/1 a5/1 d6/1 | b5/1 a5/1 e5/2", 0.8f);
    score.Melody(I::Pad, 0, "d4+f#4+a4/4 g3+b3+d4/2 a3+c#4+e4/2", 0.8f);
    score.Melody(I::Brass, 8, std::string(kThemeBar1) + " " + kThemeBar2 + " " + kThemeBar3 + " a5/4");
    score.Melody(I::Brass, 24, "b5/.5 a5/.5 g5/.5 f#5/.5 e5/1 c#6/1 | d6+a5+f#5+d5/4.4", 0.9f);
    score.Melody(I::Pad, 8,
                 "d4+f#4+a4/4 g3+b3+d4/2 a3+c#4+e4/2 b3+d4+f#4/2 a3+c#4+e4/2 d4+f#4+a4/4 "
                 "g3+b3+d4/2 a3+c#4+e4/2 d4+f#4+a4/4.4",
                 0.8f);
    score.Melody(I::Bass, 8, "d3/2 d3/1 a2/1 | g2/2 a2/2 | b2/2 a2/1 c#3/1 | d3/2 a2/2 | g2/2 a2/2 | d2/4.4");
    for (int bar = 2; bar < 7; ++bar) {
        score.Rhythm(I::Kick, bar * 4, 1, "X.x.");
        score.Rhythm(I::Snare, bar * 4, 1, ".x.x", 0.6f);
        score.Rhythm(I::HiHat, bar * 4, 0.5, "oxoxoxox", 0.8f);
    }
    score.Rhythm(I::Tom, 27, 0.25, "xxXX", 0.9f);
    score.Rhythm(I::Crash, 28, 1, "X");
    score.Rhythm(I::Kick, 28, 1, "X");
    return score.Render(clip.dataBytes, Ending::FadeOut);
}
}  // namespace

const std::vector<ClipAsset>& Clips::All() {
    using L = WaveFileWriter::Layout;
    static const std::vector<ClipAsset> clips = {
        {134, 11127, 273920, L::Plain, false, ComposeSpotlightOpening},
        {137, 11127, 49280, L::Plain, true, ComposeRosterGroove},
        {138, 11127, 49408, L::Plain, false, ComposeSpotlightRise},
        {139, 11127, 49152, L::Plain, false, ComposeSpotlightLanding},
        {140, 11025, 125056, L::Plain, true, ComposeParadeMarch},
        {141, 7418, 66560, L::Plain, false, ComposeSplashFanfare},
        {162, 11025, 15000, L::ExtendedWithFact, true, ComposeParadeChant},
        {191, 11025, 219902, L::ExtendedWithFact, false, ComposeClosingAnthem},
    };
    return clips;
}
