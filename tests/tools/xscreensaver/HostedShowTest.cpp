// The show inside another program's window keeps to that window's size, in the same
// process: a new size that holds makes a new show window, which starts the show afresh.
#include "HostedShow.h"
#include "support/SaverTestSupport.h"
#include "ShowGlobals.h"
#include "ShowWnd.h"
#include "WinApp.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kSettleMs = 300;

class HostedShowTest : public ::testing::Test {
protected:
    void SetUp() override {
        AfxGetApp()->SetRegistryKey("Talbek Reredivid");
        ResetShowGlobals();
        m_hostId = varno_test::Headless().CreateForeignWindow(300, 200);
        m_hWndHost = reinterpret_cast<HWND>(static_cast<uintptr_t>(m_hostId));
    }
    void TearDown() override {
        CWinApp* pApp = AfxGetApp();
        pApp->m_pMainWnd = nullptr;
        varno_test::Headless().DestroyForeignWindow(m_hostId);
        varno_test::PumpMessagesFor(100);
    }

    static CShowWnd* Show(const HostedShow& hosted) { return static_cast<CShowWnd*>(hosted.Window()); }

    static SIZE ClientSize(HWND hWnd) {
        RECT rc;
        ::GetClientRect(hWnd, &rc);
        return {rc.right, rc.bottom};
    }

    varno_test::ScopedSettingsHome m_settings;  // the user's own settings stay untouched
    uint64_t m_hostId = 0;
    HWND m_hWndHost = nullptr;
};

TEST_F(HostedShowTest, ASettledNewSizeMakesANewShowWindowThatFillsIt) {
    HostedShow hosted(m_hWndHost, kSettleMs);
    ASSERT_NE(hosted.Open(), nullptr);
    AfxGetApp()->m_pMainWnd = hosted.Window();
    const HWND hWndFirst = hosted.Window()->m_hWnd;
    EXPECT_FALSE(varno_test::PumpMessagesFor(2000).quit);
    ASSERT_EQ(g_bTimerStarted, 1);
    ASSERT_GT(Show(hosted)->m_nScene, 0) << "the show runs in the first window";

    varno_test::Headless().ResizeForeignWindow(m_hostId, 600, 450);
    EXPECT_FALSE(varno_test::PumpMessagesFor(100).quit);
    ASSERT_TRUE(hosted.Follow(::GetTickCount()));
    EXPECT_EQ(hosted.Window()->m_hWnd, hWndFirst) << "a size is not taken before it has held";

    EXPECT_FALSE(varno_test::PumpMessagesFor(kSettleMs).quit);
    ASSERT_TRUE(hosted.Follow(::GetTickCount()));
    const HWND hWndSecond = hosted.Window()->m_hWnd;
    EXPECT_NE(hWndSecond, hWndFirst);
    EXPECT_FALSE(::IsWindow(hWndFirst));
    EXPECT_EQ(AfxGetApp()->m_pMainWnd, hosted.Window()) << "the main window passes to the new one";
    const SIZE size = ClientSize(hWndSecond);
    EXPECT_EQ(size.cx, 600);
    EXPECT_EQ(size.cy, 450);

    // The old window's end did not end the program, and the new window's first paint starts
    // the show's timer again.
    EXPECT_FALSE(varno_test::PumpMessagesFor(2000).quit);
    EXPECT_EQ(g_bTimerStarted, 1);
    EXPECT_GT(Show(hosted)->m_nScene, 0);
    EXPECT_GT(Show(hosted)->m_rcClient.right, 300) << "laid out for the new size";
}

TEST_F(HostedShowTest, TheSameSizeOrAGoneHostChangesNothing) {
    HostedShow hosted(m_hWndHost, kSettleMs);
    ASSERT_NE(hosted.Open(), nullptr);
    const HWND hWndShow = hosted.Window()->m_hWnd;
    varno_test::PumpMessagesFor(1000);
    EXPECT_TRUE(hosted.Follow(::GetTickCount()));
    EXPECT_EQ(hosted.Window()->m_hWnd, hWndShow);

    // A resize still waiting to settle when the host goes must bring no new show.
    varno_test::Headless().ResizeForeignWindow(m_hostId, 500, 400);
    varno_test::Headless().DestroyForeignWindow(m_hostId);
    varno_test::PumpMessagesFor(1000);
    EXPECT_FALSE(::IsWindow(hWndShow)) << "the show goes with its host";
    EXPECT_TRUE(hosted.Follow(::GetTickCount())) << "nothing to follow is no failure";
}

}  // namespace

// The program's application object: the show reads its settings through it.
CWinApp theHostTestApp("varno");
