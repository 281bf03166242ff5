/*
 * Checks how the port drives top-level and child windows on an 800 by 600 headless backend: the
 * order of creation, activation, focus and destruction messages as Win32 sends them, input events
 * turned into client messages, children inside another program's window that the backend adopts
 * and lets go, showing without activation, the cursor, and monitor changes. Each test pushes
 * backend events or calls the API, pumps, and compares the messages recorded in the shared Log,
 * usually filtered through a list of message kinds so unrelated traffic does not disturb the
 * expected order.
 */
#include "PortTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace porttest;

namespace {

// Messages is given this list so that only these kinds are compared; other traffic such as
// WM_SETCURSOR or painting stays out of the expected lists.
const std::vector<UINT> kLifecycle = {WM_NCCREATE, WM_CREATE,    WM_SHOWWINDOW, WM_ACTIVATEAPP, WM_NCACTIVATE,
                                      WM_ACTIVATE, WM_SETFOCUS,  WM_KILLFOCUS,  WM_SIZE,        WM_MOVE,
                                      WM_DESTROY,  WM_NCDESTROY, WM_CLOSE,      WM_SYSCOMMAND};

class Windows : public ::testing::Test {
protected:
    void SetUp() override {
        backend = &InstallHeadless(800, 600);
        Log().clear();
    }
    // A topmost popup as large as the screen metrics report, 800 by 600 here; having no frame, its
    // client area is the whole window.
    HWND FullScreen() {
        return CreateWindowExA(WS_EX_TOPMOST, TestClass(), "", WS_POPUP | WS_VISIBLE, 0, 0,
                               GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr,
                               nullptr, nullptr);
    }
    // The event is aimed at the last native window the backend lists, which in these tests is the
    // window just created.
    port::Event EventFor(HWND, port::EventType type) {
        port::Event e;
        e.type = type;
        e.window = backend->Windows().back();
        return e;
    }
    // Searches the log from its end, so the most recent message of that kind is found; returns
    // nullptr when none arrived.
    const Received* Last(UINT message) {
        for (auto it = Log().rbegin(); it != Log().rend(); ++it)
            if (it->message == message)
                return &*it;
        return nullptr;
    }
    port::HeadlessBackend* backend = nullptr;
};

TEST_F(Windows, AVisiblePopupIsCreatedShownAndActivatedInWin32Order) {
    HWND hwnd = FullScreen();
    ASSERT_NE(hwnd, nullptr);
    // WM_SIZE and WM_MOVE arrive between WM_CREATE and WM_SHOWWINDOW, and the application, frame,
    // window and focus activation steps follow the show in that order.
    EXPECT_EQ(Messages(kLifecycle),
              (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_ACTIVATEAPP,
                                 WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS}));
    EXPECT_EQ(Last(WM_ACTIVATE)->wParam, static_cast<WPARAM>(WA_ACTIVE));
    EXPECT_EQ(GetActiveWindow(), hwnd);
    EXPECT_EQ(GetFocus(), hwnd);
    RECT client;
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, 800);
    EXPECT_EQ(client.bottom, 600);
    const auto* info = backend->Info(backend->Windows().back());
    EXPECT_TRUE(info->desc.fullScreen);
    EXPECT_TRUE(info->desc.topmost);
    DestroyWindow(hwnd);
}

TEST_F(Windows, LosingTheKeyboardToAnotherProgramDeactivatesInWin32Order) {
    HWND hwnd = FullScreen();
    Pump();
    Log().clear();
    // Losing focus to another program undoes activation frame first, then window, then
    // application, and takes the keyboard focus last.
    backend->PushEvent(EventFor(hwnd, port::EventType::FocusLost));
    Pump();
    EXPECT_EQ(Messages(kLifecycle),
              (std::vector<UINT>{WM_NCACTIVATE, WM_ACTIVATE, WM_ACTIVATEAPP, WM_KILLFOCUS}));
    EXPECT_EQ(Last(WM_NCACTIVATE)->wParam, static_cast<WPARAM>(FALSE));
    EXPECT_EQ(LOWORD(Last(WM_ACTIVATE)->wParam), WA_INACTIVE);
    EXPECT_EQ(Last(WM_ACTIVATEAPP)->wParam, static_cast<WPARAM>(FALSE));
    EXPECT_EQ(GetActiveWindow(), nullptr);
    DestroyWindow(hwnd);
}

TEST_F(Windows, InputBecomesClientMessagesAndAltF4ClosesThroughDefaultProcessing) {
    HWND hwnd = FullScreen();
    Pump();
    Log().clear();
    port::Event move = EventFor(hwnd, port::EventType::MouseMove);
    move.x = 30;
    move.y = 40;
    backend->PushEvent(move);
    port::Event altF4 = EventFor(hwnd, port::EventType::KeyDown);
    altF4.vk = VK_F4;
    altF4.alt = true;
    backend->PushEvent(altF4);
    Pump();
    EXPECT_EQ(Messages({WM_SETCURSOR, WM_MOUSEMOVE, WM_SYSKEYDOWN, WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY,
                        WM_NCDESTROY}),
              (std::vector<UINT>{WM_SETCURSOR, WM_MOUSEMOVE, WM_SYSKEYDOWN, WM_SYSCOMMAND, WM_CLOSE,
                                 WM_DESTROY, WM_NCDESTROY}));
    // The event's 30,40 reaches the procedure packed into lParam with x in the low word and y in
    // the high word.
    EXPECT_EQ(Last(WM_MOUSEMOVE)->lParam, MAKELPARAM(30, 40));
    // Bit 29 of a key message's lParam is the context code, set while Alt is held, which is why F4
    // arrives as WM_SYSKEYDOWN.
    EXPECT_TRUE(Last(WM_SYSKEYDOWN)->lParam & (LPARAM(1) << 29));
    // Default processing turns Alt+F4 into SC_CLOSE, which becomes WM_CLOSE, and default handling
    // of that destroys the window.
    EXPECT_EQ(Last(WM_SYSCOMMAND)->wParam, static_cast<WPARAM>(SC_CLOSE));
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(Windows, AChildOfAnotherProgramsWindowEndsWithIt) {
    // The backend makes a window standing for another program's; its id cast to an HWND is
    // accepted by IsWindow and GetClientRect.
    uint64_t foreign = backend->CreateForeignWindow(152, 112);
    HWND parent = reinterpret_cast<HWND>(uintptr_t(foreign));
    ASSERT_TRUE(IsWindow(parent));
    RECT area;
    ASSERT_TRUE(GetClientRect(parent, &area));
    EXPECT_EQ(area.right, 152);
    EXPECT_EQ(area.bottom, 112);
    HWND child = CreateWindowExA(0, TestClass(), "", WS_CHILD | WS_VISIBLE, 0, 0, area.right, area.bottom,
                                 parent, nullptr, nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    // A child is shown but not activated: activation belongs to top-level windows.
    EXPECT_EQ(Messages({WM_ACTIVATE, WM_NCACTIVATE}), std::vector<UINT>{});
    Log().clear();
    // Destroying the foreign window ends our child with it, WM_DESTROY then WM_NCDESTROY, and the
    // parent handle stops naming a window.
    backend->DestroyForeignWindow(foreign);
    Pump();
    EXPECT_EQ(Messages({WM_DESTROY, WM_NCDESTROY}), (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
    EXPECT_FALSE(IsWindow(child));
    EXPECT_FALSE(IsWindow(parent));
    EXPECT_FALSE(IsWindow(reinterpret_cast<HWND>(uintptr_t(0x7777777))));  // names no window at all
}

// The record made for another program's window lives only while something of ours is inside
// it: with our last child gone the backend lets go, and the handle is adopted afresh on use.
TEST_F(Windows, AnAdoptedWindowIsLetGoWithOurLastChildInIt) {
    uint64_t foreign = backend->CreateForeignWindow(152, 112);
    HWND parent = reinterpret_cast<HWND>(uintptr_t(foreign));
    HWND children[2];
    for (HWND& child : children)
        child = CreateWindowExA(0, TestClass(), "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent, nullptr,
                                nullptr, nullptr);
    // The backend's window count here includes the record adopted for the foreign parent.
    const size_t adopted = backend->Windows().size();
    EXPECT_NE(backend->NativeOfForeign(foreign), 0u);
    DestroyWindow(children[0]);
    EXPECT_NE(backend->NativeOfForeign(foreign), 0u) << "one child is still inside";
    DestroyWindow(children[1]);
    // With the last child gone the adoption record is dropped: the native lookup gives 0 and the
    // list is one entry shorter.
    EXPECT_EQ(backend->NativeOfForeign(foreign), 0u);
    EXPECT_EQ(backend->Windows().size(), adopted - 1);
    Pump();

    ASSERT_TRUE(IsWindow(parent)) << "adopted afresh";
    // A child made after the window is adopted again ends with the foreign window just as the
    // first children would have.
    HWND again = CreateWindowExA(0, TestClass(), "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent, nullptr,
                                 nullptr, nullptr);
    ASSERT_NE(again, nullptr);
    backend->DestroyForeignWindow(foreign);
    Pump();
    EXPECT_FALSE(IsWindow(again));
    EXPECT_FALSE(IsWindow(parent));
}

TEST_F(Windows, ActivationMovesToTheNextWindowBeforeTheActiveOneIsDestroyed) {
    HWND first = FullScreen();
    HWND second = CreateWindowExA(0, TestClass(), "", WS_POPUP | WS_VISIBLE, 300, 0, 200, 200, nullptr,
                                  nullptr, nullptr, nullptr);
    SetActiveWindow(first);
    Log().clear();
    DestroyWindow(first);
    // WM_SETCURSOR is left out of the recorded pairs, keeping the check to activation, focus and
    // destruction.
    std::vector<std::pair<HWND, UINT>> order;
    for (const Received& r : Log())
        if (r.message != WM_SETCURSOR)
            order.emplace_back(r.hwnd, r.message);
    // The active window is deactivated and the next one activated, with focus handed over, all
    // before the destroyed window gets WM_DESTROY.
    EXPECT_EQ(order, (std::vector<std::pair<HWND, UINT>>{{first, WM_NCACTIVATE},
                                                         {first, WM_ACTIVATE},
                                                         {second, WM_NCACTIVATE},
                                                         {second, WM_ACTIVATE},
                                                         {first, WM_KILLFOCUS},
                                                         {second, WM_SETFOCUS},
                                                         {first, WM_DESTROY},
                                                         {first, WM_NCDESTROY}}));
    EXPECT_EQ(GetActiveWindow(), second);
    DestroyWindow(second);
}

TEST_F(Windows, ChildWindowsAreDestroyedAfterTheirParentIsToldAndFinishedBeforeIt) {
    HWND parent =
        CreateWindowExA(0, TestClass(), "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    HWND child =
        CreateWindowExA(0, TestClass(), "", WS_CHILD, 0, 0, 10, 10, parent, nullptr, nullptr, nullptr);
    Log().clear();
    DestroyWindow(parent);
    std::vector<std::pair<HWND, UINT>> order;
    for (const Received& r : Log())
        if (r.message == WM_DESTROY || r.message == WM_NCDESTROY)
            order.emplace_back(r.hwnd, r.message);
    // WM_DESTROY goes parent first then child, while WM_NCDESTROY goes child first, so the parent
    // is the last to finish.
    EXPECT_EQ(order,
              (std::vector<std::pair<HWND, UINT>>{
                  {parent, WM_DESTROY}, {child, WM_DESTROY}, {child, WM_NCDESTROY}, {parent, WM_NCDESTROY}}));
}

TEST_F(Windows, ANullCursorHidesThePointer) {
    HWND hwnd = FullScreen();
    EXPECT_TRUE(backend->CursorVisible());
    // The backend's pointer visibility follows SetCursor: a null cursor hides it and a loaded
    // arrow shows it again.
    SetCursor(nullptr);
    EXPECT_FALSE(backend->CursorVisible());
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_TRUE(backend->CursorVisible());
    DestroyWindow(hwnd);
}

TEST_F(Windows, ShowingWithoutActivatingLeavesTheActiveWindow) {
    struct Case {
        const char* name;
        void (*show)(HWND);
    };
    const Case cases[] = {
        {"SW_SHOWNA", [](HWND h) { ShowWindow(h, SW_SHOWNA); }},
        {"SW_SHOWNOACTIVATE", [](HWND h) { ShowWindow(h, SW_SHOWNOACTIVATE); }},
        {"SWP_SHOWWINDOW | SWP_NOACTIVATE",
         [](HWND h) {
             SetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
         }},
    };
    for (const Case& c : cases) {
        HWND active = FullScreen();
        // Created hidden with WS_EX_NOACTIVATE, so the show call in each case is the only thing
        // that makes it visible.
        HWND other = CreateWindowExA(WS_EX_TOPMOST | WS_EX_NOACTIVATE, TestClass(), "", WS_POPUP, 0, 0,
                                     GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr,
                                     nullptr, nullptr, nullptr);
        Pump();
        Log().clear();
        c.show(other);
        Pump();
        EXPECT_TRUE(IsWindowVisible(other)) << c.name;
        // Only WM_SHOWWINDOW among the lifecycle kinds arrives: no activation or focus messages.
        EXPECT_EQ(Messages(kLifecycle), std::vector<UINT>{WM_SHOWWINDOW}) << c.name;
        EXPECT_EQ(GetActiveWindow(), active) << c.name;
        // Nor does the window ask for the keyboard, nor take activation when clicked.
        const port::NativeWindow native = backend->Windows().back();
        EXPECT_FALSE(backend->Info(native)->desc.takesFocus) << c.name;
        port::Event click;
        click.type = port::EventType::ButtonDown;
        click.window = native;
        click.button = 1;
        // A button-1 press on the non-activating window still leaves the first window active.
        backend->PushEvent(click);
        Pump();
        EXPECT_EQ(GetActiveWindow(), active) << c.name;
        DestroyWindow(other);
        DestroyWindow(active);
    }
}

TEST_F(Windows, ANewLayoutOfTheMonitorsIsSentToEveryTopLevelWindow) {
    HWND first = FullScreen();
    HWND second =
        CreateWindowExA(0, TestClass(), "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    HWND child =
        CreateWindowExA(0, TestClass(), "", WS_CHILD, 0, 0, 10, 10, second, nullptr, nullptr, nullptr);
    Pump();
    Log().clear();
    // The new layout is 1024 by 768 with one added monitor entry, so SM_CMONITORS becomes 2.
    backend->ChangeMonitors(1024, 768, {{1024, 0, 640, 480, false}});
    Pump();
    std::vector<HWND> told;
    for (const Received& r : Log()) {
        if (r.message != WM_DISPLAYCHANGE)
            continue;
        told.push_back(r.hwnd);
        // wParam carries 32 bits per pixel and lParam packs width low and height high, matching
        // the new 1024 by 768.
        EXPECT_EQ(r.wParam, WPARAM(32));
        EXPECT_EQ(LOWORD(r.lParam), 1024);
        EXPECT_EQ(HIWORD(r.lParam), 768);
    }
    // Delivery order among windows is not checked: both lists are sorted before comparing.
    std::sort(told.begin(), told.end());
    std::vector<HWND> topLevel{first, second};
    std::sort(topLevel.begin(), topLevel.end());
    EXPECT_EQ(told, topLevel);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 2);
    // The child gets no WM_DISPLAYCHANGE yet remains a window.
    EXPECT_TRUE(IsWindow(child));
    DestroyWindow(second);
    DestroyWindow(first);
}

}  // namespace
