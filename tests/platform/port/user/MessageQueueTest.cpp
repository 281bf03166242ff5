/*
 * Checks the port's message queue on the headless backend with a controlled clock: when timers
 * come due and how missed periods merge, the order in which posted, input, paint and timer
 * messages are delivered, WM_QUIT after posted messages, and that a destroyed window or an
 * unvalidated paint yields no further messages. Each test works on one visible popup made in
 * SetUp, whose creation messages are pumped and cleared first, and reads what arrived from the
 * shared Log after Pump.
 */
#include "PortTestSupport.h"

#include <gtest/gtest.h>

using namespace porttest;

namespace {

class MessageQueue : public ::testing::Test {
protected:
    void SetUp() override {
        backend = &InstallHeadless();
        Log().clear();
        hwnd = CreateWindowExA(0, TestClass(), "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 80, nullptr, nullptr,
                               nullptr, nullptr);
        ASSERT_NE(hwnd, nullptr);
        Pump();  // the first paint and anything else creation left behind
        Log().clear();
    }
    void TearDown() override {
        if (IsWindow(hwnd))
            DestroyWindow(hwnd);
        Pump();
    }
    // Counts WM_TIMER arrivals since the last call: pumping delivers what is due, and clearing the
    // log afterwards keeps a later call from counting them again.
    int TimerMessages() {
        Pump();
        int n = 0;
        for (const Received& r : Log())
            n += r.message == WM_TIMER;
        Log().clear();
        return n;
    }
    port::HeadlessBackend* backend = nullptr;
    HWND hwnd = nullptr;
};

TEST_F(MessageQueue, TimerComesDueAfterItsPeriodAndMissedTicksMerge) {
    ASSERT_EQ(SetTimer(hwnd, 1025, 50, nullptr), 1025u);
    // Clock trace: at 49 ms nothing, at 50 one tick, at 550 one tick for all ten periods, at 599
    // nothing, at 600 one, and after KillTimer at 700 nothing.
    backend->Advance(49);
    EXPECT_EQ(TimerMessages(), 0);
    backend->Advance(1);
    EXPECT_EQ(TimerMessages(), 1);
    EXPECT_EQ(TimerMessages(), 0);
    backend->Advance(500);  // ten periods pass while the program is busy: one message
    EXPECT_EQ(TimerMessages(), 1);
    backend->Advance(49);
    EXPECT_EQ(TimerMessages(), 0);
    backend->Advance(1);
    EXPECT_EQ(TimerMessages(), 1);
    ASSERT_TRUE(KillTimer(hwnd, 1025));
    backend->Advance(100);
    EXPECT_EQ(TimerMessages(), 0);
}

TEST_F(MessageQueue, PostedThenInputThenPaintThenTimer) {
    SetTimer(hwnd, 7, 50, nullptr);
    // The timer is already due before the paint, the input and the post are queued, so the
    // expected order comes from the kind of message, not from when it was queued.
    backend->Advance(60);
    InvalidateRect(hwnd, nullptr, FALSE);
    port::Event move;
    move.type = port::EventType::MouseMove;
    move.window = backend->Windows().front();
    move.x = 5;
    move.y = 6;
    backend->PushEvent(move);
    PostMessageA(hwnd, WM_USER + 1, 0, 0);
    Pump();
    EXPECT_EQ(Messages({WM_USER + 1, WM_MOUSEMOVE, WM_PAINT, WM_TIMER}),
              (std::vector<UINT>{WM_USER + 1, WM_MOUSEMOVE, WM_PAINT, WM_TIMER}));
}

TEST_F(MessageQueue, QuitComesAfterPostedMessagesWithItsCode) {
    PostMessageA(hwnd, WM_USER, 0, 0);
    PostQuitMessage(3);
    MSG msg;
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(MessageQueue, MessagesForADestroyedWindowAreDropped) {
    // The first WM_CLOSE destroys the window through default processing, so the second is dropped
    // and only one WM_CLOSE is logged.
    PostMessageA(hwnd, WM_CLOSE, 0, 0);
    PostMessageA(hwnd, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(Messages({WM_CLOSE, WM_DESTROY}), (std::vector<UINT>{WM_CLOSE, WM_DESTROY}));
    EXPECT_FALSE(PostMessageA(hwnd, WM_CLOSE, 0, 0));
    EXPECT_EQ(SetTimer(hwnd, 1, 50, nullptr), 0u);
}

TEST_F(MessageQueue, APaintThatIsNotValidatedIsNotRepeated) {
    // The logging procedure validates through default processing; a procedure that
    // swallows WM_PAINT must still not be asked again and again.
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC,
                      reinterpret_cast<LONG_PTR>(+[](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
                          if (m == WM_PAINT)
                              return 0;
                          return DefWindowProcA(h, m, w, l);
                      }));
    InvalidateRect(hwnd, nullptr, TRUE);
    EXPECT_EQ(Pump(), 1);
    EXPECT_EQ(Pump(), 0);
}

}  // namespace
