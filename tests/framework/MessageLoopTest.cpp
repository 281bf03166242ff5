// The application's start-up and message loop: the init hook decides whether a loop runs,
// and the loop dispatches until WM_QUIT, whose code becomes the exit code.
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

}  // namespace
