// Scenes 4 and 5: pictures from a pool glide across the black screen one at a time,
// alternately rightwards and leftwards, under a looped clip.
#include "DibReference.h"
#include "ParadeState.h"
#include "ShowClip.h"
#include "ShowSceneFixture.h"
#include "StandInResources.h"
#include "kernel/ModuleResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>

namespace {

using varno_test::DibReference;
using varno_test::ShowEvent;

constexpr COLORREF kMarker = RGB(12, 34, 56);
constexpr COLORREF kBlack = RGB(0, 0, 0);

struct Parade {
    const char* pszName;
    short nScene;
    int nFirstId;
    int nLastId;
    int nPictures;
    int nSpeed;
    int nClipId;
    HGLOBAL CShowWnd::*pClip;
    ParadeState* pState;
};

const Parade kParades[] = {
    {"First", 4, 144, 160, 8, 5, 140, &CShowWnd::m_pClipParade1, &g_paradeFirst},
    {"Second", 5, 163, 190, 11, 15, 162, &CShowWnd::m_pClipParade2, &g_paradeSecond},
};

void PrintTo(const Parade& parade, std::ostream* os) {
    *os << parade.pszName << " parade";
}

// One picture of a showing as the show started it.
struct PictureStart {
    int nId;
    DWORD ms;
    POINT pt;  // top-left corner at its first draw
    LONG dx;
};

class ParadeSceneTest : public varno_test::ShowSceneFixture, public ::testing::WithParamInterface<Parade> {
protected:
    void SetUp() override {
        for (int nId = GetParam().nFirstId; nId <= GetParam().nLastId; ++nId) {
            DibReference::Of(nId);
        }
    }

    // The fixture's clip log, and every picture lookup besides.
    void WatchPictures() {
        port::SetResourceLookupObserver(
            [this](const std::string& type, const port::ResourceKey& name, bool found) {
                if (type == "WAVE") {
                    m_events.push_back({ShowEvent::Kind::Lookup, Now(), name.id, false, found});
                } else if (type == "DIB") {
                    m_pictureLookups.push_back({name.id, Now(), found});
                }
            });
    }

    void OpenParade(int width, int height, bool bSound, unsigned seed) {
        OpenShow(width, height, bSound);
        if (bSound) {
            OpenSoundDevice();
        }
        WatchPictures();
        std::srand(seed);
        EnterScene(GetParam().nScene);
    }

    // The sound libraries may take numbers from the shared random sequence while the
    // device opens, which would make two showings from one seed differ.
    void OpenSoundDevice() {
        PlayShowClip(LoadShowClip(static_cast<WORD>(GetParam().nClipId)), FALSE);
        StopShowSound();
        m_events.clear();
    }

    // One tick; a picture started in it is added to m_starts.
    void StepParade() {
        const size_t nLookups = m_pictureLookups.size();
        Step();
        if (m_pictureLookups.size() == nLookups || m_pWnd->m_nScene != GetParam().nScene) {
            return;
        }
        const ParadeState& state = *GetParam().pState;
        const POINT pt = {state.ptPosition.x - state.ptStep.x, state.ptPosition.y};
        m_starts.push_back({m_pictureLookups.back().nId, Now(), pt, state.ptStep.x});
    }

    // Ticks until the scene is left; how many it took.
    int RunShowing(int nMaxTicks) {
        for (int nTicks = 1; nTicks <= nMaxTicks; ++nTicks) {
            StepParade();
            if (m_pWnd->m_nScene != GetParam().nScene) {
                return nTicks;
            }
        }
        ADD_FAILURE() << "the parade still runs after " << nMaxTicks << " ticks";
        return -1;
    }

    int GlideTicks(int nId) const {
        const int nClientWidth = m_pWnd->m_rcClient.right - m_pWnd->m_rcClient.left;
        return (nClientWidth + DibReference::Of(nId).Width()) / GetParam().nSpeed + 2;
    }

    struct PictureLookup {
        int nId;
        DWORD ms;
        bool bFound;
    };
    std::vector<PictureLookup> m_pictureLookups;
    std::vector<PictureStart> m_starts;
};

// Checks one tick of a glide: the picture stands whole where the parade state says it was
// just drawn, and the band it left, which it covered one tick before, is black again.
void ExpectGlidingPicture(HWND hWnd, const PictureStart& start, const ParadeState& state) {
    const DibReference& picture = DibReference::Of(start.nId);
    const LONG x = state.ptPosition.x - state.ptStep.x;
    EXPECT_EQ(picture.ShareShownAt(hWnd, x, start.pt.y), 1.0) << "picture " << start.nId << " at " << x;
    const LONG xBand = start.dx > 0 ? x - start.dx : x + picture.Width();
    const LONG nBand = start.dx > 0 ? start.dx : -start.dx;
    int nLit = 0;
    for (LONG y = std::max<LONG>(start.pt.y, 0); y < std::min<LONG>(start.pt.y + picture.Height(), 480);
         ++y) {
        for (LONG bx = std::max<LONG>(xBand, 0); bx < std::min<LONG>(xBand + nBand, 640); ++bx) {
            nLit += varno_test::PixelAt(hWnd, bx, y) != kBlack ? 1 : 0;
        }
    }
    EXPECT_EQ(nLit, 0) << "pixels left behind by picture " << start.nId;
}

TEST_P(ParadeSceneTest, ShowingGlidesDistinctPicturesAlternatelyAcrossTheScreen) {
    const Parade& parade = GetParam();
    OpenParade(640, 480, true, 7);
    varno_test::FillClient(m_pWnd->m_hWnd, kMarker);

    StepParade();
    const DWORD first = Now();
    ASSERT_EQ(m_starts.size(), 1u);
    EXPECT_EQ(m_starts[0].pt.x, -DibReference::Of(m_starts[0].nId).Width()) << "starts just off the left";
    for (POINT pt : {POINT{0, 0}, POINT{320, 240}, POINT{639, 479}}) {
        EXPECT_EQ(Pixel(pt.x, pt.y), kBlack) << "the first step blacks the screen";
    }

    int nLastStartTick = 0;
    int nTick = 1;
    for (; m_pWnd->m_nScene == parade.nScene && nTick < 5000; ++nTick) {
        const size_t nStarted = m_starts.size();
        // The step after the last picture's final draw ends the scene and draws nothing.
        const bool bEnding = nStarted == static_cast<size_t>(parade.nPictures) &&
                             nTick == nLastStartTick + GlideTicks(m_starts.back().nId);
        if (bEnding) {
            varno_test::FillClient(m_pWnd->m_hWnd, kMarker);
        }
        StepParade();
        if (m_starts.size() > nStarted) {
            nLastStartTick = nTick;
        } else if (nTick - nLastStartTick == GlideTicks(m_starts.back().nId) / 2) {
            ExpectGlidingPicture(m_pWnd->m_hWnd, m_starts.back(), *parade.pState);
        }
        if (bEnding) {
            EXPECT_NE(m_pWnd->m_nScene, parade.nScene) << "ends at tick " << nTick;
            EXPECT_EQ(Pixel(0, 0), kMarker);
            EXPECT_EQ(Pixel(639, 479), kMarker);
        }
    }
    EXPECT_EQ(m_pWnd->m_nScene, parade.nScene + 1);
    const DWORD end = Now();

    ASSERT_EQ(m_starts.size(), static_cast<size_t>(parade.nPictures));
    std::set<int> ids;
    for (size_t i = 0; i < m_starts.size(); ++i) {
        const PictureStart& start = m_starts[i];
        const DibReference& picture = DibReference::Of(start.nId);
        ids.insert(start.nId);
        EXPECT_GE(start.nId, parade.nFirstId);
        EXPECT_LE(start.nId, parade.nLastId);
        const bool bRightwards = i % 2 == 0;
        EXPECT_EQ(start.dx, bRightwards ? parade.nSpeed : -parade.nSpeed) << "picture " << i;
        EXPECT_EQ(start.pt.x, bRightwards ? -picture.Width() : 640) << "picture " << i;
        const DWORD next = i + 1 < m_starts.size() ? m_starts[i + 1].ms : end;
        EXPECT_EQ(static_cast<int>(next - start.ms) / static_cast<int>(kTickMs), GlideTicks(start.nId))
            << "picture " << start.nId << ", " << picture.Width() << " wide";
    }
    EXPECT_EQ(ids.size(), m_starts.size()) << "no picture twice in a showing";
    EXPECT_NE(m_starts[0].nId, parade.nLastId);

    EXPECT_EQ(m_pWnd->m_pDIB, nullptr);
    EXPECT_EQ(m_pWnd->m_pPalette, nullptr);
    EXPECT_FALSE(m_pWnd->m_bSceneStarted);
    EXPECT_FALSE(m_pWnd->m_bPhase);
    EXPECT_EQ(m_pWnd->*parade.pClip, nullptr);
    const auto plays = EventsOf(ShowEvent::Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clipId, parade.nClipId);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_EQ(plays[0].ms, first);
    const auto stops = EventsOf(ShowEvent::Kind::Stop);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].ms, end);
}

// In a preview window nearly every picture is taller than the client area: its top stays at
// or below the area's top, and a picture exactly as tall stands at the top. Several showings
// in a row continue one random sequence, each from a refilled pool; with sound off the clip
// is still looked up but never played or stopped.
TEST_P(ParadeSceneTest, PreviewShowingsKeepEveryPictureBelowTheTop) {
    const Parade& parade = GetParam();
    OpenParade(152, 112, false, 21);
    std::set<std::vector<int>> selections;
    bool bSawFlatFit = false;
    for (int nShowing = 0; nShowing < 12; ++nShowing) {
        m_starts.clear();
        EnterScene(parade.nScene);
        RunShowing(5000);
        ASSERT_EQ(m_starts.size(), static_cast<size_t>(parade.nPictures));
        std::vector<int> selection;
        for (const PictureStart& start : m_starts) {
            const int nRoom = 112 - DibReference::Of(start.nId).Height();
            const int nLimit = nRoom == 0 ? 1 : (nRoom > 0 ? nRoom : -nRoom);
            EXPECT_GE(start.pt.y, 0) << "picture " << start.nId;
            EXPECT_LT(start.pt.y, nLimit) << "picture " << start.nId;
            bSawFlatFit = bSawFlatFit || nRoom == 0;
            selection.push_back(start.nId);
        }
        EXPECT_NE(selection[0], parade.nLastId);
        selections.insert(selection);
    }
    EXPECT_EQ(selections.size(), 12u) << "each showing draws a new selection";
    if (parade.nScene == 5) {
        EXPECT_TRUE(bSawFlatFit) << "picture 169 is exactly as tall as the preview";
    }
    const auto lookups = EventsOf(ShowEvent::Kind::Lookup);
    ASSERT_EQ(lookups.size(), 12u);
    EXPECT_EQ(lookups[0].clipId, parade.nClipId);
    EXPECT_TRUE(EventsOf(ShowEvent::Kind::Play).empty());
    EXPECT_TRUE(EventsOf(ShowEvent::Kind::Stop).empty());
}

// A picture the module lacks ends the showing in the tick that should have started it,
// after the pictures before it; the palette object survives for the next picture scene,
// and the next showing starts again from a full pool.
TEST_P(ParadeSceneTest, MissingPictureEndsTheShowingEarly) {
    const Parade& parade = GetParam();
    OpenParade(640, 480, true, 99);
    RunShowing(5000);
    const std::vector<PictureStart> full = m_starts;
    ASSERT_GE(full.size(), 3u);

    port::HideModuleResource(port::ResourceKey::FromArgument("DIB"),
                             port::ResourceKey::FromArgument(MAKEINTRESOURCEA(full[2].nId)));
    m_starts.clear();
    m_events.clear();
    std::srand(99);
    EnterScene(parade.nScene);
    const int nTicks = RunShowing(5000);

    ASSERT_EQ(m_starts.size(), 2u);
    EXPECT_EQ(m_starts[0].nId, full[0].nId);
    EXPECT_EQ(m_starts[1].nId, full[1].nId);
    EXPECT_EQ(nTicks, GlideTicks(full[0].nId) + GlideTicks(full[1].nId) + 1);
    EXPECT_FALSE(m_pictureLookups.back().bFound);
    EXPECT_EQ(m_pictureLookups.back().ms, Now());
    EXPECT_EQ(m_pWnd->m_nScene, parade.nScene + 1);
    EXPECT_EQ(m_pWnd->m_pDIB, nullptr);
    ASSERT_NE(m_pWnd->m_pPalette, nullptr);
    EXPECT_FALSE(m_pWnd->m_bSceneStarted);
    EXPECT_EQ(m_pWnd->*parade.pClip, nullptr);
    const auto stops = EventsOf(ShowEvent::Kind::Stop);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].ms, Now());

    port::UnhideModuleResources();
    CDIBPalette* pSurvivor = m_pWnd->m_pPalette;
    m_starts.clear();
    std::srand(99);
    EnterScene(parade.nScene);
    StepParade();
    ASSERT_EQ(m_starts.size(), 1u);
    EXPECT_EQ(m_starts[0].nId, full[0].nId) << "the pool is refilled in order";
    EXPECT_EQ(m_pWnd->m_pPalette, pSurvivor);
    EXPECT_NE(m_pWnd->m_pDIB, nullptr);
}

// A picture without a colour table loads but gives no palette: the showing ends in that
// tick, on the black screen of its first step, and neither picture object survives.
TEST_P(ParadeSceneTest, PictureWithoutPaletteEndsTheShowingAndDeletesBothObjects) {
    const Parade& parade = GetParam();
    OpenParade(640, 480, true, 5);
    varno_test::StandInResources resources;
    for (int nId = parade.nFirstId; nId <= parade.nLastId; ++nId) {
        resources.AddDib(nId, varno_test::TrueColorBitmapFile(40, 30));
    }
    ASSERT_TRUE(resources.Install());
    varno_test::FillClient(m_pWnd->m_hWnd, kMarker);

    Step();

    EXPECT_EQ(m_pWnd->m_nScene, parade.nScene + 1);
    ASSERT_EQ(m_pictureLookups.size(), 1u);
    EXPECT_TRUE(m_pictureLookups[0].bFound);
    EXPECT_EQ(m_pWnd->m_pDIB, nullptr);
    EXPECT_EQ(m_pWnd->m_pPalette, nullptr);
    EXPECT_FALSE(m_pWnd->m_bSceneStarted);
    EXPECT_EQ(Pixel(0, 0), kBlack);
    EXPECT_EQ(Pixel(639, 479), kBlack);
    const auto stops = EventsOf(ShowEvent::Kind::Stop);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].ms, Now());
}

INSTANTIATE_TEST_SUITE_P(Parades, ParadeSceneTest, ::testing::ValuesIn(kParades),
                         [](const auto& info) { return std::string(info.param.pszName); });

}  // namespace
