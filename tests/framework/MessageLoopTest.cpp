// The application's start-up and message loop: the init hook decides whether a loop runs,
// the loop dispatches until WM_QUIT, whose code becomes the exit code, and the idle hook runs
// whenever the queue is empty.
#include "FrameworkTestApp.h"
#include "RecordingWnd.h"
#include "support/FrameworkTestSupport.h"

#include <gtest/gtest.h>

namespace {

class MessageLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        varno_test::DiscardQueuedMessages();
        ASSERT_TRUE(m_wnd.CreatePopup());
        m_wnd.m_defaulted.clear();
    }
    void TearDown() override {
        theTestApp.m_bInitResult = TRUE;
        theTestApp.m_onIdle = nullptr;
        theTestApp.m_idleCounts.clear();
        m_wnd.DestroyWindow();
        varno_test::DiscardQueuedMessages();
    }

    int RunWinMain() {
        static char commandLine[] = "";
        return AfxWinMain(::GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWNORMAL);
    }

    CRecordingWnd m_wnd;
};

TEST_F(MessageLoopTest, InitHookFalseEndsWithCodeZeroWithoutALoop) {
    theTestApp.m_bInitResult = FALSE;
    const int calls = theTestApp.m_nInitCalls;
    m_wnd.PostMessage(WM_USER + 1, 5, 6);

    EXPECT_EQ(RunWinMain(), 0);

    EXPECT_EQ(theTestApp.m_nInitCalls, calls + 1);
    EXPECT_FALSE(m_wnd.Defaulted(WM_USER + 1));
    EXPECT_TRUE(varno_test::TakeQueuedMessage(m_wnd.m_hWnd, WM_USER + 1)) << "no loop took the message";
}

TEST_F(MessageLoopTest, LoopDispatchesQueuedMessagesThenReturnsTheQuitCode) {
    m_wnd.PostMessage(WM_USER + 1, 5, 6);
    ::PostQuitMessage(4);

    EXPECT_EQ(RunWinMain(), 4);

    ASSERT_EQ(m_wnd.m_defaulted.size(), 1u);
    EXPECT_EQ(m_wnd.m_defaulted[0].message, static_cast<UINT>(WM_USER + 1));
    EXPECT_EQ(m_wnd.m_defaulted[0].wParam, 5u);
    EXPECT_EQ(m_wnd.m_defaulted[0].lParam, 6);
}

TEST_F(MessageLoopTest, IdleCallsComeOnlyWithAnEmptyQueueAndCountSinceTheLastMessage) {
    m_wnd.PostMessage(WM_USER + 1, 0, 0);
    int nCalls = 0;
    theTestApp.m_onIdle = [&](LONG lCount) -> BOOL {
        ++nCalls;
        if (nCalls == 1)
            return TRUE;  // more idle work: called again before the loop waits
        if (nCalls == 2) {
            EXPECT_EQ(lCount, 1);
            m_wnd.PostMessage(WM_USER + 2, 0, 0);
            return TRUE;  // a message came meanwhile: it is dispatched first
        }
        ::PostQuitMessage(7);
        return FALSE;
    };

    EXPECT_EQ(RunWinMain(), 7);

    EXPECT_EQ(theTestApp.m_idleCounts, (std::vector<LONG>{0, 1, 0}));
    std::vector<UINT> posted;  // the window's own painting comes in between
    for (const RecordedMessage& m : m_wnd.m_defaulted)
        if (m.message >= WM_USER)
            posted.push_back(m.message);
    EXPECT_EQ(posted, (std::vector<UINT>{WM_USER + 1, WM_USER + 2}));
}

}  // namespace
