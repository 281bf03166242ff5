// The full-screen window's input and activation rules: what posts WM_CLOSE to itself, what
// is swallowed, and the mouse rule that compares every move with the first one seen.
#include "ShowTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a new full-screen window, with settings in a scoped home and the registry key set
// first, and starts with an empty message queue.
class FullScreenInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        theApp.SetRegistryKey("Talbek Reredivid");
        m_pWnd = new CFullScreenWnd;
        ASSERT_TRUE(m_pWnd->CreateFullScreen());
        m_hWnd = m_pWnd->m_hWnd;
        // Emptying the queue here makes ClosePosted report only what the test's own messages
        // cause.
        varno_test::DiscardQueuedMessages();
    }
    // The handle is kept apart from m_pWnd because some tests end with the window already
    // destroyed.
    void TearDown() override { varno_test::DestroyAndDiscard(m_hWnd); }

    // Takes a WM_CLOSE for this window off the queue, so each check sees only posts made since the
    // previous one.
    bool ClosePosted() { return varno_test::TakeQueuedMessage(m_hWnd, WM_CLOSE); }
    // SendMessage runs the handler at once, so any post it makes is queued by the time Send
    // returns.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return ::SendMessageA(m_hWnd, message, wParam, lParam);
    }

    varno_test::ScopedSettingsHome m_home;
    CFullScreenWnd* m_pWnd = nullptr;
    HWND m_hWnd = nullptr;
};

struct InputCase {
    const char* name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool closes;
};

// Key and button presses and every kind of deactivation post WM_CLOSE; releases, characters,
// activation, the two system commands and the show timer do not.
TEST_F(FullScreenInputTest, WhichMessagesPostClose) {
    const InputCase cases[] = {
        {"any key", WM_KEYDOWN, 'A', 0, true},
        {"shift alone", WM_KEYDOWN, VK_SHIFT, 0, true},
        {"ctrl alone", WM_KEYDOWN, VK_CONTROL, 0, true},
        {"alt alone", WM_SYSKEYDOWN, VK_MENU, 0x20000000, true},
        {"alt+F4's key", WM_SYSKEYDOWN, VK_F4, 0x20000000, true},
        {"left button", WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5), true},
        {"middle button", WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(5, 5), true},
        {"right button", WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5), true},
        {"deactivation", WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0, true},
        {"another application", WM_ACTIVATEAPP, FALSE, 0, true},
        {"activation", WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), 0, false},
        {"click activation", WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 0), 0, false},
        {"this application", WM_ACTIVATEAPP, TRUE, 0, false},
        {"key release", WM_KEYUP, 'A', 0, false},
        {"character", WM_CHAR, 'a', 0, false},
        {"button release", WM_LBUTTONUP, 0, MAKELPARAM(5, 5), false},
        {"double click", WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5), false},
        {"screen saver command", WM_SYSCOMMAND, SC_SCREENSAVE, 0, false},
        {"close command", WM_SYSCOMMAND, SC_CLOSE, 0, false},
        {"show timer", WM_TIMER, kShowTimerId, 0, false},
    };
    for (const InputCase& c : cases) {
        Send(c.message, c.wParam, c.lParam);
        EXPECT_EQ(ClosePosted(), c.closes) << c.name;
        // Nothing pumps messages here, so the posted WM_CLOSE has not yet run and the window still
        // exists.
        EXPECT_TRUE(::IsWindow(m_hWnd)) << c.name << ": posting is asynchronous";
        // Discarding the queue keeps one case's WM_CLOSE from being counted against the next.
        varno_test::DiscardQueuedMessages();
    }
}

TEST_F(FullScreenInputTest, SystemCommandsAreComparedWholeWithoutMaskingTheLowBits) {
    EXPECT_EQ(Send(WM_SYSCOMMAND, SC_CLOSE, 0), 0);
    EXPECT_TRUE(::IsWindow(m_hWnd)) << "SC_CLOSE itself is ignored";

    // SC_CLOSE | 1 is not equal to SC_CLOSE, so the handler passes it on and default processing
    // destroys the window during the send.
    Send(WM_SYSCOMMAND, SC_CLOSE | 1, 0);
    EXPECT_FALSE(::IsWindow(m_hWnd)) << "a variant goes to default processing, which closes the window";
}

TEST_F(FullScreenInputTest, InactiveNonClientActivationIsRefusedAndCursorIsHidden) {
    // An inactive non-client activation is refused with FALSE; an active one gets the default
    // result.
    EXPECT_EQ(Send(WM_NCACTIVATE, FALSE, 0), FALSE);
    EXPECT_EQ(Send(WM_NCACTIVATE, TRUE, 0), ::DefWindowProcA(m_hWnd, WM_NCACTIVATE, TRUE, 0));

    ::SetCursor(::LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_EQ(Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), TRUE);
    EXPECT_FALSE(varno_test::Headless().CursorVisible());
    EXPECT_FALSE(ClosePosted());
}

TEST_F(FullScreenInputTest, FirstMouseMoveOnlyRecordsItsPosition) {
    // (-1, -1) marks that no move has been seen yet.
    EXPECT_EQ(m_pWnd->m_ptLastMouse, CPoint(-1, -1));

    Send(WM_MOUSEMOVE, 0, MAKELPARAM(100, 50));
    EXPECT_FALSE(ClosePosted());
    EXPECT_EQ(m_pWnd->m_ptLastMouse, CPoint(100, 50));

    for (int i = 0; i < 3; ++i) {
        Send(WM_MOUSEMOVE, 0, MAKELPARAM(100, 50));
    }
    EXPECT_FALSE(ClosePosted()) << "moves at the first position never close";
}

// In the first round the move to 100,50 only records it; later rounds repeat the stored point, so
// each one-pixel step away is compared with that same first position.
TEST_F(FullScreenInputTest, OnePixelAwayFromTheFirstPositionCloses) {
    const POINT moves[] = {{101, 50}, {99, 50}, {100, 51}, {100, 49}};
    for (const POINT& move : moves) {
        Send(WM_MOUSEMOVE, 0, MAKELPARAM(100, 50));
        Send(WM_MOUSEMOVE, 0, MAKELPARAM(move.x, move.y));
        EXPECT_TRUE(ClosePosted()) << move.x << "," << move.y;
        Send(WM_MOUSEMOVE, 0, MAKELPARAM(100, 50));
        EXPECT_FALSE(ClosePosted()) << "the stored position is never updated";
    }
}

// The key posts WM_CLOSE; pumping delivers it, and closing destroys the window and posts a quit
// with code 0 within 100 ms.
TEST_F(FullScreenInputTest, CloseDestroysTheWindowAndPostsQuitZero) {
    Send(WM_KEYDOWN, 'Q', 0);
    const varno_test::PumpResult result = varno_test::PumpMessagesFor(100);

    EXPECT_TRUE(result.quit);
    EXPECT_EQ(result.quitCode, 0u);
    EXPECT_FALSE(::IsWindow(m_hWnd));
}

}  // namespace
