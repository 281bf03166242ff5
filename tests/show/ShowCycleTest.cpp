// A whole cycle of the show, scene 1 to scene 6 and back to the spotlights, on the virtual
// clock with a fixed seed.
#include "DibReference.h"
#include "ShowSceneFixture.h"
#include "kernel/ModuleResources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace {

using varno_test::DibReference;
using varno_test::ShowEvent;

class ShowCycleTest : public varno_test::ShowSceneFixture {};

TEST_F(ShowCycleTest, CycleRunsEveryScenePastTheBannerBackToTheSpotlights) {
    // Called once before the observer is installed, so any resource lookup it makes stays out of
    // the recorded pictures.
    DibReference::Of(193);
    OpenShow(640, 480, true);
    std::vector<int> pictures;
    // Records the id of every DIB resource looked up while the cycle runs.
    port::SetResourceLookupObserver(
        [&pictures](const std::string& type, const port::ResourceKey& name, bool) {
            if (type == "DIB") {
                pictures.push_back(name.id);
            }
        });
    // The fixed seed fixes which parade pictures are drawn and where they stand.
    std::srand(2024);

    std::vector<short> scenes;
    // Stops on the first return to scene 1 after another scene, with 6000 ticks as a bound; each
    // scene change is recorded once.
    for (int nTick = 0; nTick < 6000 && !(scenes.size() > 1 && m_pWnd->m_nScene == 1); ++nTick) {
        if (scenes.empty() || scenes.back() != m_pWnd->m_nScene) {
            scenes.push_back(m_pWnd->m_nScene);
        }
        if (m_pWnd->m_nScene == 7) {
            EXPECT_EQ(DibReference::Of(193).ShareShownAt(m_pWnd->m_hWnd, 92, 174), 1.0)
                << "the banner stands until the spotlights clear the screen";
        }
        Step();
    }
    EXPECT_EQ(scenes, (std::vector<short>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(m_pWnd->m_nScene, 1);

    std::map<std::string, int> counts;
    for (int nId : pictures) {
        // 144..160 is the first parade's pool (144 + 17 - 1) and 163..190 the second's (163 + 28 -
        // 1); 8 and 11 are their pictures per showing.
        counts[nId >= 144 && nId <= 160   ? "first"
               : nId >= 163 && nId <= 190 ? "second"
                                          : std::to_string(nId)]++;
    }
    EXPECT_EQ(counts, (std::map<std::string, int>{{"first", 8}, {"second", 11}, {"193", 1}}));
    std::vector<int> clips;
    for (const ShowEvent& event : EventsOf(ShowEvent::Kind::Play)) {
        clips.push_back(event.clipId);
    }
    EXPECT_EQ(clips, (std::vector<int>{134, 137, 138, 139, 141, 137, 140, 162, 191}));
    EXPECT_EQ(m_pWnd->m_pDIB, nullptr);
    EXPECT_EQ(m_pWnd->m_pPalette, nullptr);

    // One more tick starts the spotlights again, and the banner is then mostly gone.
    Step();
    EXPECT_LT(DibReference::Of(193).ShareShownAt(m_pWnd->m_hWnd, 92, 174), 0.1)
        << "the spotlights start on a black screen";
}

}  // namespace
