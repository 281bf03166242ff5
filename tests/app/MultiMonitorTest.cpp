// Several monitors: the monitor calls answer from the backend's list in the program's
// coordinates, and full screen keeps the show on the primary monitor while blank windows
// cover the others and pass what happens there on to the show, also after the monitors
// change while the show runs.
#include "ShowGlobals.h"
#include "ShowTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// A small monitor left of the primary one and a larger one right of it, lower down.
const port::Monitor kLeft{-320, 0, 320, 240, false};
// With kLeft at x -320 and kRight reaching 640 + 800 = 1440 and 100 + 600 = 700 down, the virtual
// screen spans 1760 by 700.
const port::Monitor kRight{640, 100, 800, 600, false};

// SetUp adds kLeft and kRight beside the primary; TearDown leaves one 640 by 480 monitor for
// whatever runs next.
class MultiMonitorTest : public ::testing::Test {
protected:
    void SetUp() override {
        theApp.SetRegistryKey("Talbek Reredivid");
        varno_test::Headless().SetOtherMonitors({kLeft, kRight});
    }
    void TearDown() override {
        varno_test::Headless().ChangeMonitors(640, 480, {});
        varno_test::DiscardQueuedMessages();
    }

    varno_test::ScopedSettingsHome m_home;
};

// Checks that the rectangle passed in matches GetMonitorInfo, appends the info to the vector
// passed as dwData, and returns TRUE to go on enumerating.
BOOL CALLBACK CollectMonitor(HMONITOR hMonitor, HDC, LPRECT lprc, LPARAM dwData) {
    MONITORINFO mi{};
    mi.cbSize = sizeof(mi);
    EXPECT_TRUE(::GetMonitorInfoA(hMonitor, &mi));
    EXPECT_TRUE(::EqualRect(&mi.rcMonitor, lprc));
    reinterpret_cast<std::vector<MONITORINFO>*>(dwData)->push_back(mi);
    return TRUE;
}

TEST_F(MultiMonitorTest, MonitorsAndTheVirtualScreen) {
    std::vector<MONITORINFO> monitors;
    ASSERT_TRUE(::EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&monitors)));
    ASSERT_EQ(monitors.size(), 3u);
    // The primary comes first, then the others in the order they were given, so monitors[2] is
    // kRight with bottom 700.
    EXPECT_EQ(monitors[0].dwFlags, DWORD(MONITORINFOF_PRIMARY));
    EXPECT_EQ(monitors[0].rcMonitor.right, 640);
    EXPECT_EQ(monitors[1].dwFlags, 0u);
    EXPECT_EQ(monitors[2].rcMonitor.bottom, 700);
    EXPECT_EQ(::GetSystemMetrics(SM_CMONITORS), 3);
    EXPECT_EQ(::GetSystemMetrics(SM_CXSCREEN), 640);
    EXPECT_EQ(::GetSystemMetrics(SM_XVIRTUALSCREEN), -320);
    EXPECT_EQ(::GetSystemMetrics(SM_YVIRTUALSCREEN), 0);
    EXPECT_EQ(::GetSystemMetrics(SM_CXVIRTUALSCREEN), 1760);
    EXPECT_EQ(::GetSystemMetrics(SM_CYVIRTUALSCREEN), 700);
}

TEST_F(MultiMonitorTest, MonitorFromPointAndRect) {
    const HMONITOR primary = ::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTONULL);
    // (-1, 10) lies inside kLeft; (640, 100) is kRight's top-left corner, included there, while
    // the primary's right edge at 640 is excluded.
    const HMONITOR left = ::MonitorFromPoint(POINT{-1, 10}, MONITOR_DEFAULTTONULL);
    const HMONITOR right = ::MonitorFromPoint(POINT{640, 100}, MONITOR_DEFAULTTONULL);
    ASSERT_NE(primary, nullptr);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_NE(left, primary);
    EXPECT_NE(right, primary);
    // Below the left monitor lies no monitor: nothing, the primary, or the nearest one.
    EXPECT_EQ(::MonitorFromPoint(POINT{-100, 400}, MONITOR_DEFAULTTONULL), nullptr);
    EXPECT_EQ(::MonitorFromPoint(POINT{-100, 400}, MONITOR_DEFAULTTOPRIMARY), primary);
    // (-200, 260) is 20 pixels below kLeft and 200 left of the primary, so kLeft is nearest.
    EXPECT_EQ(::MonitorFromPoint(POINT{-200, 260}, MONITOR_DEFAULTTONEAREST), left);
    // A rectangle belongs to the monitor it overlaps most.
    const RECT mostlyRight{600, 200, 700, 300};
    // It overlaps the primary by 40 by 100 and kRight by 60 by 100, so kRight wins.
    EXPECT_EQ(::MonitorFromRect(&mostlyRight, MONITOR_DEFAULTTONULL), right);
    MONITORINFO tooSmall{};
    // One byte short of MONITORINFO, so the call refuses it.
    tooSmall.cbSize = sizeof(tooSmall) - 1;
    EXPECT_FALSE(::GetMonitorInfoA(primary, &tooSmall));
}

// The show window and the native windows the backend was asked for.
struct FullScreen {
    HWND hWndShow = nullptr;
    std::vector<const port::HeadlessBackend::WindowInfo*> windows;
};

// Creates the show, empties the queue, and snapshots the info of every native window the backend
// holds at that moment.
FullScreen StartFullScreen() {
    FullScreen result;
    auto* pWnd = new CFullScreenWnd;
    EXPECT_TRUE(pWnd->CreateFullScreen());
    result.hWndShow = pWnd->m_hWnd;
    varno_test::DiscardQueuedMessages();
    for (port::NativeWindow native : varno_test::Headless().Windows())
        result.windows.push_back(varno_test::Headless().Info(native));
    return result;
}

// The top byte is masked off, so only the colour channels must be zero.
bool AllBlack(const port::Surface& surface) {
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x)
            if ((surface.Row(y)[x] & 0xFFFFFF) != 0)
                return false;
    return true;
}

TEST_F(MultiMonitorTest, FullScreenCoversEveryMonitor) {
    FullScreen fs = StartFullScreen();
    ASSERT_EQ(fs.windows.size(), 3u);
    int blanks = 0;
    for (const auto* info : fs.windows) {
        EXPECT_TRUE(info->desc.fullScreen);
        EXPECT_TRUE(info->desc.topmost);
        // The show window is the one at the primary's top-left corner.
        const bool isShow = info->desc.x == 0 && info->desc.y == 0;
        if (isShow) {
            EXPECT_EQ(info->desc.width, 640);
            EXPECT_EQ(info->desc.height, 480);
        } else {
            ++blanks;
            // Blank windows are matched to kLeft by x and width and to kRight by x, y and height.
            const bool onLeft = info->desc.x == kLeft.x && info->desc.width == kLeft.width;
            const bool onRight =
                info->desc.x == kRight.x && info->desc.y == kRight.y && info->desc.height == 600;
            EXPECT_TRUE(onLeft || onRight) << info->desc.x << "," << info->desc.y;
            // A blank window without a surface was never painted.
            ASSERT_TRUE(info->surface) << "a blank window was never painted";
            EXPECT_TRUE(AllBlack(*info->surface));
        }
    }
    EXPECT_EQ(blanks, 2);
    // The show, not a blank window, must hold the activation.
    EXPECT_EQ(::GetActiveWindow(), fs.hWndShow);
    varno_test::DestroyAndDiscard(fs.hWndShow);
    // Destroying the show must take the blank windows with it.
    EXPECT_TRUE(varno_test::Headless().Windows().empty()) << "blank windows outlive the show";
}

// The blank window over the right-hand monitor, as a native window.
port::NativeWindow RightBlank() {
    // Returns 0 when no window starts at kRight's x.
    for (port::NativeWindow native : varno_test::Headless().Windows())
        if (varno_test::Headless().Info(native)->desc.x == kRight.x)
            return native;
    return 0;
}

// Fills the fields every event type reads: the position for moves, button 1 for clicks and 'A' for
// keys, at (10, 10) unless given.
port::Event InputOn(port::NativeWindow window, port::EventType type, int x = 10, int y = 10) {
    port::Event event;
    event.type = type;
    event.window = window;
    event.x = x;
    event.y = y;
    event.button = 1;
    event.vk = 'A';
    return event;
}

TEST_F(MultiMonitorTest, InputOnAnotherMonitorEndsTheShow) {
    struct Case {
        const char* name;
        std::vector<port::Event> (*events)(port::NativeWindow);
        bool ends;
    };
    // A move followed by one 20 pixels right ends the show; two moves at the same point do not, as
    // with the show window's own first-move rule.
    const Case cases[] = {
        {"a key", [](port::NativeWindow w) { return std::vector{InputOn(w, port::EventType::KeyDown)}; },
         true},
        {"a click", [](port::NativeWindow w) { return std::vector{InputOn(w, port::EventType::ButtonDown)}; },
         true},
        {"a movement",
         [](port::NativeWindow w) {
             return std::vector{InputOn(w, port::EventType::MouseMove),
                                InputOn(w, port::EventType::MouseMove, 30)};
         },
         true},
        {"the pointer standing still",
         [](port::NativeWindow w) {
             return std::vector{InputOn(w, port::EventType::MouseMove),
                                InputOn(w, port::EventType::MouseMove)};
         },
         false},
    };
    for (const Case& c : cases) {
        // Each case starts a new full-screen show and gets 200 ms of pumping; when no quit came,
        // the show is destroyed by hand.
        FullScreen fs = StartFullScreen();
        const port::NativeWindow blank = RightBlank();
        ASSERT_NE(blank, 0u) << c.name;
        for (const port::Event& event : c.events(blank))
            varno_test::Headless().PushEvent(event);
        const varno_test::PumpResult result = varno_test::PumpMessagesFor(200);
        EXPECT_EQ(result.quit, c.ends) << c.name;
        if (!result.quit)
            varno_test::DestroyAndDiscard(fs.hWndShow);
        varno_test::DiscardQueuedMessages();
    }
}

// Where the headless backend's windows are, as (x, y, width, height), in order.
using Place = std::tuple<int, int, int, int>;

// Sorted, so the comparison does not depend on the order the backend lists its windows.
std::vector<Place> NativePlaces() {
    std::vector<Place> places;
    for (port::NativeWindow native : varno_test::Headless().Windows()) {
        const port::NativeWindowSpec& desc = varno_test::Headless().Info(native)->desc;
        places.emplace_back(desc.x, desc.y, desc.width, desc.height);
    }
    std::sort(places.begin(), places.end());
    return places;
}

// Matches only the top-left corner; the monitor's size and flag are ignored, so {0, 0, 0, 0, true}
// finds the show window.
port::NativeWindow NativeAt(const port::Monitor& monitor) {
    for (port::NativeWindow native : varno_test::Headless().Windows()) {
        const port::NativeWindowSpec& desc = varno_test::Headless().Info(native)->desc;
        if (desc.x == monitor.x && desc.y == monitor.y)
            return native;
    }
    return 0;
}

TEST_F(MultiMonitorTest, FullScreenFollowsTheMonitors) {
    struct Case {
        const char* name;
        int cxPrimary;
        int cyPrimary;
        std::vector<port::Monitor> others;
        bool newShowWindow;
    };
    // Only resizing the primary replaces the show window; adding, removing or moving the other
    // monitors keeps it.
    const Case cases[] = {
        {"a monitor added at the right", 640, 480, {kLeft, kRight, {1440, 0, 1024, 768, false}}, false},
        {"a monitor removed", 640, 480, {kRight}, false},
        {"the primary moved to the right of the others",
         640,
         480,
         {{-1120, 0, 800, 600, false}, {-320, 0, 320, 240, false}},
         false},
        {"the primary resized", 800, 600, {kLeft, {800, 100, 800, 600, false}}, true},
        {"the primary resized, the others gone", 1024, 768, {}, true},
    };
    for (const Case& c : cases) {
        // Clears the timer flag so this case's show window starts its timer on its first paint.
        ResetShowGlobals();  // each show starts as in a new process, its timer too
        FullScreen fs = StartFullScreen();
        // Set so the test can check that the main window follows a replacement show window.
        theApp.m_pMainWnd = CWnd::FromHandlePermanent(fs.hWndShow);
        varno_test::Headless().ChangeMonitors(c.cxPrimary, c.cyPrimary, c.others);
        // 300 ms of pumping lets the show handle the monitor change and make any new windows.
        EXPECT_FALSE(varno_test::PumpMessagesFor(300).quit) << c.name << ": the show ended";

        const HWND hWndShow = ::GetActiveWindow();
        ASSERT_NE(hWndShow, nullptr) << c.name;
        EXPECT_EQ(hWndShow != fs.hWndShow, c.newShowWindow) << c.name;
        // The old window is gone exactly when a new one took its place.
        EXPECT_EQ(::IsWindow(fs.hWndShow) == FALSE, c.newShowWindow) << c.name;
        ASSERT_NE(theApp.m_pMainWnd, nullptr) << c.name;
        EXPECT_EQ(theApp.m_pMainWnd->m_hWnd, hWndShow) << c.name;
        RECT rcShow;
        ::GetWindowRect(hWndShow, &rcShow);
        const RECT rcPrimary{0, 0, c.cxPrimary, c.cyPrimary};
        EXPECT_TRUE(::EqualRect(&rcShow, &rcPrimary)) << c.name;

        // The expected places are the primary plus every other monitor, sorted like NativePlaces.
        std::vector<Place> expected{{0, 0, c.cxPrimary, c.cyPrimary}};
        for (const port::Monitor& m : c.others)
            expected.emplace_back(m.x, m.y, m.width, m.height);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(NativePlaces(), expected) << c.name << ": the windows do not cover exactly the monitors";
        // The show goes on in its window.
        const port::NativeWindow nativeShow = NativeAt({0, 0, 0, 0, true});
        ASSERT_NE(nativeShow, 0u) << c.name;
        // A rising present count over 200 ms, about four 50 ms ticks, shows the show still draws
        // after the change.
        const int presented = varno_test::Headless().Info(nativeShow)->presentCount;
        varno_test::PumpMessagesFor(200);
        EXPECT_GT(varno_test::Headless().Info(nativeShow)->presentCount, presented) << c.name;

        // A movement on the last monitor, blank or the show's own, ends the show.
        const port::NativeWindow last = c.others.empty() ? nativeShow : NativeAt(c.others.back());
        ASSERT_NE(last, 0u) << c.name;
        varno_test::Headless().PushEvent(InputOn(last, port::EventType::MouseMove));
        varno_test::Headless().PushEvent(InputOn(last, port::EventType::MouseMove, 30));
        EXPECT_TRUE(varno_test::PumpMessagesFor(200).quit) << c.name << ": a movement did not end the show";
        EXPECT_TRUE(varno_test::Headless().Windows().empty()) << c.name;
        // Clears the main window and restores the two side monitors before the next case.
        theApp.m_pMainWnd = nullptr;
        varno_test::Headless().ChangeMonitors(640, 480, {kLeft, kRight});
        varno_test::DiscardQueuedMessages();
    }
}

}  // namespace
