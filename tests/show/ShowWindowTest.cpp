// The show window's construction, destruction, paint and timer rules.
#include "Dib.h"
#include "DibPalette.h"
#include "PolarPoint.h"
#include "ShowGlobals.h"
#include "ShowTestSupport.h"
#include "mm/SoundEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

class ShowWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        theApp.SetRegistryKey("Talbek Reredivid");
        ResetShowGlobals();  // each test's window starts as in a new process
        // Empties the queue so a timer or quit message left by an earlier test is not taken as
        // this test's.
        varno_test::DiscardQueuedMessages();
    }
    void TearDown() override {
        // DestroyAndDiscard tolerates handles already destroyed inside a test, as
        // EachNewShowStartsTheEmblemAfresh does.
        for (HWND hWnd : m_windows) {
            varno_test::DestroyAndDiscard(hWnd);
        }
        port::SetSoundObserver(nullptr);
    }

    // Records the handle for TearDown only when a window was created.
    CShowWnd* Popup(int width, int height) {
        CShowWnd* pWnd = varno_test::CreateShowPopup(width, height);
        if (pWnd != nullptr) {
            m_windows.push_back(pWnd->m_hWnd);
        }
        return pWnd;
    }

    // Moves the clock one show-timer period so a running timer has posted WM_TIMER, then takes
    // that message for hWnd from the queue; false means no timer fired for it.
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
    // A stored zero is the only value that turns sound off; an absent value and any non-zero value
    // leave it on.
    const Case cases[] = {{"absent", -1, TRUE}, {"zero", 0, FALSE}, {"one", 1, TRUE}, {"five", 5, TRUE}};
    for (const Case& c : cases) {
        // A fresh settings home per case, so the previous case's stored value is gone.
        varno_test::ScopedSettingsHome home;
        if (c.stored >= 0) {
            theApp.WriteProfileInt("Config", "Use Sound", c.stored);
        }
        // Only the constructor runs; no window is created.
        CShowWnd wnd(TRUE);
        EXPECT_EQ(wnd.m_bSound != FALSE, c.expected != FALSE) << c.name;
    }
}

// The emblem's outlines are shared by every show window of the process and turn a step
// each tick: a show opened after another (a preview shown again) still starts with the
// emblem upright and at its starting size, so it draws just as the first one did.
TEST_F(ShowWindowTest, EachNewShowStartsTheEmblemAfresh) {
    auto outlineAfterTicks = [this](int nTicks) {
        std::vector<POINT> points;
        CShowWnd* pWnd = Popup(640, 480);
        if (pWnd == nullptr) {
            ADD_FAILURE() << "no show window";
            return points;
        }
        for (int i = 0; i < nTicks; ++i) {
            varno_test::Tick(pWnd);
        }
        for (const CPolarPoint& v : g_polarSeven) {
            points.push_back(v.m_ptScreen);
        }
        for (const CPolarPoint& v : g_polarTwo) {
            points.push_back(v.m_ptScreen);
        }
        varno_test::DestroyAndDiscard(pWnd->m_hWnd);
        return points;
    };

    const std::vector<POINT> first = outlineAfterTicks(6);
    const std::vector<POINT> second = outlineAfterTicks(6);

    ASSERT_FALSE(first.empty());
    const auto [left, right] =
        std::minmax_element(first.begin(), first.end(), [](POINT a, POINT b) { return a.x < b.x; });
    // Two shows collapsed to a point would also match each other, so the first outline must span
    // more than 250 pixels across.
    EXPECT_GT(right->x - left->x, 250) << "the emblem at its drawn size, not shrunk to a point";
    ASSERT_EQ(second.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(second[i].x, first[i].x) << "vertex " << i;
        EXPECT_EQ(second[i].y, first[i].y) << "vertex " << i;
    }
}

TEST_F(ShowWindowTest, DestructionStopsTheSound) {
    std::vector<port::SoundRequest> requests;
    port::SetSoundObserver([&requests](const port::SoundRequest& request) { requests.push_back(request); });

    // Constructed and deleted without a window: the one request must be the destructor's stop, so
    // the constructor makes none.
    delete new CShowWnd(TRUE);

    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].clip, nullptr);
}

// Picture objects that report their own deletion.
struct CCountedDIB : CDIB {
    explicit CCountedDIB(int* pDeleted) : m_pDeleted(pDeleted) {}
    // The override requires a virtual base destructor, so the window's delete through its base
    // pointer reaches this count.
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

    // Deleting the window must delete both objects it was handed, each exactly once.
    delete pWnd;

    EXPECT_EQ(nDeletedDIBs, 1);
    EXPECT_EQ(nDeletedPalettes, 1);
}

TEST_F(ShowWindowTest, FirstPaintBlacksOutTheClientAndStartsTheShowTimer) {
    CShowWnd* pWnd = Popup(200, 150);
    ASSERT_NE(pWnd, nullptr);
    HWND hWnd = pWnd->m_hWnd;
    // White is painted first, and the invalidation does not ask for erasing, so only the paint
    // handler can turn the corners black.
    varno_test::FillClient(hWnd, kWhite);
    ::InvalidateRect(hWnd, nullptr, FALSE);

    ::UpdateWindow(hWnd);

    EXPECT_EQ(varno_test::PixelAt(hWnd, 0, 0), kBlack);
    // (199, 149) is the last pixel of the 200 by 150 client.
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
    // The first paint has already run, so this white fill and the partial invalidation test only
    // the repaint.
    varno_test::FillClient(hWnd, kWhite);

    RECT rcExposed = {10, 20, 30, 40};
    ::InvalidateRect(hWnd, &rcExposed, FALSE);
    ::UpdateWindow(hWnd);

    // The exposed rectangle excludes its right and bottom edges: (29, 39) is inside, while (30,
    // 40) and (9, 20) are just outside.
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
    // The second window's paint starts no timer, since the started flag is shared by the process;
    // the first window's timer is still queued after the same clock advance.
    EXPECT_FALSE(TimerQueuedFor(pSecond->m_hWnd, &msg));
    EXPECT_TRUE(varno_test::TakeQueuedMessage(pFirst->m_hWnd, WM_TIMER));
}

TEST_F(ShowWindowTest, OnlyTheShowTimerRunsATick) {
    CShowWnd* pWnd = Popup(100, 100);
    ASSERT_NE(pWnd, nullptr);

    // Every identifier other than kShowTimerId leaves the sequencer on scene 0.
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

    // Only DestroyWindow is called: the MFC handle map no longer holds the object, and the single
    // stop request shows its destructor ran.
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
    ASSERT_EQ(requests.size(), 1u) << "the destructor ran and stopped the sound";
    EXPECT_EQ(requests[0].clip, nullptr);
}

}  // namespace
