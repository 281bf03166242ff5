// A show window on the virtual clock for the scene tests: each step moves the clock 50 ms
// and runs one tick, and every clip looked up, played or stopped is logged with its time.
#pragma once

#include "ShowTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace varno_test {

struct ShowEvent {
    enum class Kind { Lookup, Play, Stop };
    Kind kind;
    DWORD ms;
    int clipId;  // -1 for a stop
    bool loop;   // plays only
    bool found;  // lookups only
};

class ShowSceneFixture : public ::testing::Test {
protected:
    static constexpr DWORD kStartMs = 1000;
    static constexpr DWORD kTickMs = 50;

    void TearDown() override;

    // Opens a show window of that client size with "Use Sound" as given, starting the act
    // counter afresh, and runs scene 0 at kStartMs. The next Step is the first scene-1 tick.
    void OpenShow(int width, int height, bool bSound, bool bPreviewChild = false);
    // Jumps the sequencer to a scene, as if the earlier ones had just finished.
    void EnterScene(short nScene) { m_pWnd->m_nScene = nScene; }
    // One tick, 50 ms after the previous one.
    void Step();
    // Steps until the sequencer has left the current scene; the number of ticks it took.
    int StepThroughScene(int nMaxTicks);
    DWORD Now() const;

    std::vector<ShowEvent> EventsOf(ShowEvent::Kind kind) const;
    // A scene's one clip: looked up once when the scene starts at `startMs`; with sound on,
    // played then (looped or not) and stopped at `stopMs`; with sound off, never played or
    // stopped.
    void ExpectSceneClip(int clipId, bool bSound, bool loop, DWORD startMs, DWORD stopMs) const;
    COLORREF Pixel(int x, int y) const;
    // Share of the pixels of the picture rectangle (those inside the client area) that show
    // bitmap 143 at its place.
    double PictureShare() const;

    CShowWnd* m_pWnd = nullptr;
    std::vector<ShowEvent> m_events;

private:
    void ObserveClips();

    ScopedSettingsHome m_home;
};

// The colours of bitmap 143, row by row, as the port draws it.
const std::vector<COLORREF>& PictureReference();

}  // namespace varno_test
