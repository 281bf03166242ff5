// The show window's construction, destruction, paint and timer rules.
#include "Dib.h"
#include "DibPalette.h"
#include "ShowGlobals.h"
#include "ShowTestSupport.h"
#include "mm/SoundEvents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

class ShowWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        theApp.SetRegistryKey("Talbek Reredivid");
        ResetShowGlobals();  // each test's window starts as in a new process
        varno_test::DiscardQueuedMessages();
    }
    void TearDown() override {
        for (HWND hWnd : m_windows) {
            varno_test::DestroyAndDiscard(hWnd);
        }
        port::SetSoundObserver(nullptr);
    }

    CShowWnd* Popup(int width, int height) {
        CShowWnd* pWnd = varno_test::CreateShowPopup(width, height);
        if (pWnd != nullptr) {
            m_windows.push_back(pWnd->m_hWnd);
        }
        return pWnd;
    }

    bool TimerQueuedFor(HWND hWnd, MSG* pMsg) {
        varno_test::Headless().Advance(kShowTimerPeriod);
        return varno_test::TakeQueuedMessage(hWnd, WM_TIMER, pMsg);
    }

    varno_test::ScopedSettingsHome m_home;
    std::vector<HWND> m_windows;
};

TEST_F(ShowWindowTest, SoundSettingIsReadAtConstruction) {
    struct Case {
        const char* name;
        int stored;  // -1: no value
        BOOL expected;
    };
    const Case cases[] = {{"absent", -1, TRUE}, {"zero", 0, FALSE}, {"one", 1, TRUE}, {"five", 5, TRUE}};
    for (const Case& c : cases) {
        varno_test::ScopedSettingsHome home;
        if (c.stored >= 0) {
            theApp.WriteProfileInt("Config", "Use Sound", c.stored);
        }
        CShowWnd wnd(TRUE);
        EXPECT_EQ(wnd.m_bSound != FALSE, c.expected != FALSE) << c.name;
    }
}

TEST_F(ShowWindowTest, ConstructionStartsAtSceneZeroAndRecomputesTheEmblemOutlines) {
    g_polarSeven[0].m_dAngle = 9.0;
    g_polarTwo[16].m_dRadius = 1.0;
    g_polarTwo[16].m_ptCentre = POINT{33, 44};

    CShowWnd wnd(TRUE);

    EXPECT_EQ(wnd.m_nScene, 0);
    EXPECT_TRUE(wnd.m_bAutoDelete);
    EXPECT_FALSE(wnd.m_bSceneStarted);
    EXPECT_FALSE(wnd.m_bPhase);
    EXPECT_EQ(wnd.m_pClipSpot1, nullptr);
    EXPECT_EQ(wnd.m_pClipClosing, nullptr);
    EXPECT_EQ(wnd.m_pDIB, nullptr);
    EXPECT_EQ(wnd.m_pPalette, nullptr);
    EXPECT_DOUBLE_EQ(g_polarSeven[0].m_dAngle, std::atan2(-100.0, -220.0));
    EXPECT_DOUBLE_EQ(g_polarTwo[16].m_dRadius, std::sqrt(60.0 * 60.0 + 20.0 * 20.0));
    EXPECT_EQ(g_polarTwo[16].m_ptCentre.x, 33) << "centres are left for scene 0";
    EXPECT_EQ(wnd.m_hWnd, nullptr) << "construction creates no window";
}

TEST_F(ShowWindowTest, DestructionStopsTheSound) {
    std::vector<port::SoundRequest> requests;
    port::SetSoundObserver([&requests](const port::SoundRequest& request) { requests.push_back(request); });

    delete new CShowWnd(TRUE);

    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].clip, nullptr);
}

// Picture objects that report their own deletion.
struct CCountedDIB : CDIB {
    explicit CCountedDIB(int* pDeleted) : m_pDeleted(pDeleted) {}
    ~CCountedDIB() override { ++*m_pDeleted; }
    int* m_pDeleted;
};
struct CCountedPalette : CDIBPalette {
    explicit CCountedPalette(int* pDeleted) : m_pDeleted(pDeleted) {}
    ~CCountedPalette() override { ++*m_pDeleted; }
    int* m_pDeleted;
};

TEST_F(ShowWindowTest, DestructionDeletesThePictureObjects) {
    int nDeletedDIBs = 0;
    int nDeletedPalettes = 0;
    auto* pWnd = new CShowWnd(TRUE);
    pWnd->m_pDIB = new CCountedDIB(&nDeletedDIBs);
    pWnd->m_pPalette = new CCountedPalette(&nDeletedPalettes);

    delete pWnd;

    EXPECT_EQ(nDeletedDIBs, 1);
    EXPECT_EQ(nDeletedPalettes, 1);
}

TEST_F(ShowWindowTest, FirstPaintBlacksOutTheClientAndStartsTheShowTimer) {
    CShowWnd* pWnd = Popup(200, 150);
    ASSERT_NE(pWnd, nullptr);
    HWND hWnd = pWnd->m_hWnd;
    varno_test::FillClient(hWnd, kWhite);
    ::InvalidateRect(hWnd, nullptr, FALSE);

    ::UpdateWindow(hWnd);

    EXPECT_EQ(varno_test::PixelAt(hWnd, 0, 0), kBlack);
    EXPECT_EQ(varno_test::PixelAt(hWnd, 199, 149), kBlack);
    EXPECT_EQ(g_bTimerStarted, 1);
    MSG msg;
    ASSERT_TRUE(TimerQueuedFor(hWnd, &msg));
    EXPECT_EQ(msg.wParam, kShowTimerId);
}

TEST_F(ShowWindowTest, RepaintBlacksOutOnlyTheExposedPart) {
    CShowWnd* pWnd = Popup(200, 150);
    ASSERT_NE(pWnd, nullptr);
    HWND hWnd = pWnd->m_hWnd;
    ::UpdateWindow(hWnd);
    varno_test::FillClient(hWnd, kWhite);

    RECT rcExposed = {10, 20, 30, 40};
    ::InvalidateRect(hWnd, &rcExposed, FALSE);
    ::UpdateWindow(hWnd);

    EXPECT_EQ(varno_test::PixelAt(hWnd, 10, 20), kBlack);
    EXPECT_EQ(varno_test::PixelAt(hWnd, 29, 39), kBlack);
    EXPECT_EQ(varno_test::PixelAt(hWnd, 30, 40), kWhite);
    EXPECT_EQ(varno_test::PixelAt(hWnd, 9, 20), kWhite);
}

TEST_F(ShowWindowTest, OnlyTheFirstPaintOfTheProcessStartsATimer) {
    CShowWnd* pFirst = Popup(100, 100);
    ASSERT_NE(pFirst, nullptr);
    ::UpdateWindow(pFirst->m_hWnd);
    CShowWnd* pSecond = Popup(100, 100);
    ASSERT_NE(pSecond, nullptr);

    ::UpdateWindow(pSecond->m_hWnd);

    MSG msg;
    EXPECT_FALSE(TimerQueuedFor(pSecond->m_hWnd, &msg));
    EXPECT_TRUE(varno_test::TakeQueuedMessage(pFirst->m_hWnd, WM_TIMER));
}

TEST_F(ShowWindowTest, OnlyTheShowTimerRunsATick) {
    CShowWnd* pWnd = Popup(100, 100);
    ASSERT_NE(pWnd, nullptr);

    for (UINT_PTR id : {UINT_PTR{0}, UINT_PTR{1}, UINT_PTR{1024}, UINT_PTR{1026}}) {
        pWnd->SendMessage(WM_TIMER, id, 0);
        EXPECT_EQ(pWnd->m_nScene, 0) << "timer " << id;
    }
    varno_test::Tick(pWnd);
    EXPECT_EQ(pWnd->m_nScene, 1);
}

TEST_F(ShowWindowTest, TheObjectDeletesItselfWithItsWindow) {
    std::vector<port::SoundRequest> requests;
    port::SetSoundObserver([&requests](const port::SoundRequest& request) { requests.push_back(request); });
    CShowWnd* pWnd = varno_test::CreateShowPopup(100, 100);
    ASSERT_NE(pWnd, nullptr);
    HWND hWnd = pWnd->m_hWnd;

    ::DestroyWindow(hWnd);

    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
    ASSERT_EQ(requests.size(), 1u) << "the destructor ran and stopped the sound";
    EXPECT_EQ(requests[0].clip, nullptr);
}

}  // namespace
