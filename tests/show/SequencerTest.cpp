// The sequencer: scene 0 once, then a scene number it does not know (7 after the closing
// scene, or anything else) costs one tick that draws nothing and returns to scene 1.
#include "ShowTestSupport.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kMarker = RGB(12, 34, 56);

class SequencerTest : public ::testing::Test {
protected:
    void SetUp() override {
        theApp.SetRegistryKey("Talbek Reredivid");
        m_pWnd = varno_test::CreateShowPopup(160, 120);
        ASSERT_NE(m_pWnd, nullptr);
    }
    void TearDown() override {
        if (m_pWnd != nullptr) {
            varno_test::DestroyAndDiscard(m_pWnd->m_hWnd);
        }
    }

    varno_test::ScopedSettingsHome m_home;
    CShowWnd* m_pWnd = nullptr;
};

TEST_F(SequencerTest, SceneZeroRunsOnceAndTheSecondTickIsSceneOne) {
    varno_test::Tick(m_pWnd);
    EXPECT_EQ(m_pWnd->m_nScene, 1);
    const HGDIOBJ hRed = m_pWnd->m_brRed.m_hObject;

    m_pWnd->m_nScene = 7;
    varno_test::Tick(m_pWnd);
    EXPECT_EQ(m_pWnd->m_nScene, 1);
    EXPECT_EQ(m_pWnd->m_brRed.m_hObject, hRed) << "the set-up is never repeated";
}

TEST_F(SequencerTest, UnknownSceneNumbersDrawNothingAndGoBackToSceneOne) {
    varno_test::Tick(m_pWnd);
    for (short nScene : {short{7}, short{8}, short{-1}, short{-32768}, short{32767}}) {
        varno_test::FillClient(m_pWnd->m_hWnd, kMarker);
        m_pWnd->m_nScene = nScene;

        varno_test::Tick(m_pWnd);

        EXPECT_EQ(m_pWnd->m_nScene, 1) << nScene;
        EXPECT_EQ(varno_test::PixelAt(m_pWnd->m_hWnd, 0, 0), kMarker) << nScene;
        EXPECT_EQ(varno_test::PixelAt(m_pWnd->m_hWnd, 80, 60), kMarker) << nScene;
    }
}

}  // namespace
