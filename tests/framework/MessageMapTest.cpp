// Message maps: a class's own entries first, then its base class's, then default
// processing, with Default() passing the current message on unchanged.
#include "FrameworkTestApp.h"
#include "RecordingWnd.h"
#include "support/FrameworkTestSupport.h"

#include <gtest/gtest.h>

namespace {

class MessageMapTest : public ::testing::Test {
protected:
    // Discarding leftovers keeps earlier tests' posted messages from reaching this window, and the
    // records are cleared after CreatePopup so messages from creation do not count.
    void SetUp() override {
        varno_test::DiscardQueuedMessages();
        ASSERT_TRUE(m_wnd.CreatePopup());
        m_wnd.m_handled.clear();
        m_wnd.m_defaulted.clear();
    }
    void TearDown() override {
        // The window is destroyed first, then whatever its destruction left queued is discarded.
        m_wnd.DestroyWindow();
        varno_test::DiscardQueuedMessages();
    }

    CDerivedRecordingWnd m_wnd;
};

TEST_F(MessageMapTest, DerivedEntryWinsAndDefaultPassesTheMessageOnUnchanged) {
    // Only the derived handler is recorded; its Default() call forwards wParam 77 and lParam
    // 0x1234 exactly as sent.
    m_wnd.SendMessage(WM_TIMER, 77, 0x1234);

    EXPECT_EQ(m_wnd.m_handled, (std::vector<std::string>{"derived timer"}));
    EXPECT_EQ(m_wnd.m_nLastTimer, 77u);
    ASSERT_EQ(m_wnd.m_defaulted.size(), 1u);
    EXPECT_EQ(m_wnd.m_defaulted[0].message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(m_wnd.m_defaulted[0].wParam, 77u);
    EXPECT_EQ(m_wnd.m_defaulted[0].lParam, 0x1234);
}

TEST_F(MessageMapTest, MessageMissingFromTheDerivedMapReachesTheBaseMap) {
    // The low word 3 is read as the repeat count and the high word 0x2A as the flags.
    m_wnd.SendMessage(WM_KEYDOWN, VK_SHIFT, MAKELPARAM(3, 0x2A));

    EXPECT_EQ(m_wnd.m_handled, (std::vector<std::string>{"base keydown"}));
    EXPECT_EQ(m_wnd.m_nLastChar, static_cast<UINT>(VK_SHIFT));
    EXPECT_EQ(m_wnd.m_nLastRepCnt, 3u);
    EXPECT_EQ(m_wnd.m_nLastFlags, 0x2Au);
    EXPECT_TRUE(m_wnd.m_defaulted.empty()) << "a handler that does not call Default() swallows the message";
}

TEST_F(MessageMapTest, MessageInNoMapGoesToDefaultProcessingWithItsParameters) {
    // No map has WM_USER + 5, so the message reaches default processing with its parameters, and
    // the result there is 0.
    const LRESULT result = m_wnd.SendMessage(WM_USER + 5, 7, -9);

    EXPECT_TRUE(m_wnd.m_handled.empty());
    ASSERT_EQ(m_wnd.m_defaulted.size(), 1u);
    EXPECT_EQ(m_wnd.m_defaulted[0].message, static_cast<UINT>(WM_USER + 5));
    EXPECT_EQ(m_wnd.m_defaulted[0].wParam, 7u);
    EXPECT_EQ(m_wnd.m_defaulted[0].lParam, -9);
    EXPECT_EQ(result, 0);
}

TEST_F(MessageMapTest, MouseCoordinatesAreSignedAndCommandsGoByIdentifier) {
    // MAKELPARAM stores -5 as 0xFFFB in the low word; the handler must sign-extend it to get -5,
    // not 65531.
    m_wnd.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(-5, 7));
    EXPECT_EQ(m_wnd.m_ptLastMouse, CPoint(-5, 7));

    m_wnd.SendMessage(WM_COMMAND, MAKEWPARAM(100, 0), 0);
    // Command 101 has no entry, so unlike 100 it falls through to default processing.
    m_wnd.SendMessage(WM_COMMAND, MAKEWPARAM(101, 0), 0);
    EXPECT_EQ(m_wnd.m_handled, (std::vector<std::string>{"derived mousemove", "command 100"}));
    EXPECT_TRUE(m_wnd.Defaulted(WM_COMMAND)) << "command 101 has no handler";
}

TEST_F(MessageMapTest, CommandWithoutWindowHandlerIsRoutedToTheApplication) {
    const int before = theTestApp.m_nAppCommands;

    // No window entry handles kAppCommandId, so the command goes on to theTestApp's OnAppCommand
    // instead of default processing.
    m_wnd.SendMessage(WM_COMMAND, MAKEWPARAM(kAppCommandId, 0), 0);

    EXPECT_EQ(theTestApp.m_nAppCommands, before + 1);
    EXPECT_FALSE(m_wnd.Defaulted(WM_COMMAND));
}

TEST_F(MessageMapTest, ControlNotificationOtherThanAClickIsNotACommand) {
    HWND hControl = m_wnd.m_hWnd;  // any non-null handle marks the message as a control's
    // With a control's handle in lParam, notification 0x0100 is not BN_CLICKED, so no command
    // handler runs; BN_CLICKED below is treated as command 100.
    m_wnd.SendMessage(WM_COMMAND, MAKEWPARAM(100, 0x0100), reinterpret_cast<LPARAM>(hControl));
    EXPECT_TRUE(m_wnd.m_handled.empty());

    m_wnd.SendMessage(WM_COMMAND, MAKEWPARAM(100, BN_CLICKED), reinterpret_cast<LPARAM>(hControl));
    EXPECT_EQ(m_wnd.m_handled, (std::vector<std::string>{"command 100"}));
}

TEST_F(MessageMapTest, PaintGoesToTheBaseHandlerThroughTheQueue) {
    ::InvalidateRect(m_wnd.m_hWnd, nullptr, FALSE);
    ::UpdateWindow(m_wnd.m_hWnd);
    // Invalidating the whole client area and updating makes the system deliver WM_PAINT, and only
    // the base class's paint handler records it.
    EXPECT_EQ(m_wnd.m_handled, (std::vector<std::string>{"base paint"}));
}

}  // namespace
