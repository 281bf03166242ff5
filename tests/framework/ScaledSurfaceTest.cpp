// The logical image of a window on a dense screen: its size is the client area's divided by
// the scale, screen rectangles map to the logical pixels they touch, and what was drawn stays
// from one drawing context to the next, as a window's own pixels would.
#include "Afx.h"
#include "RecordingWnd.h"
#include "ScaledSurface.h"
#include "support/FrameworkTestSupport.h"

#include <gtest/gtest.h>

namespace {

class ScaledSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        varno_test::DiscardQueuedMessages();
        ASSERT_TRUE(m_wnd.CreatePopup());  // 200 x 100
    }
    void TearDown() override {
        m_wnd.DestroyWindow();
        varno_test::DiscardQueuedMessages();
    }

    CRecordingWnd m_wnd;
};

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(ScaledSurfaceTest, LogicalSizeDropsWhatIsLeftOverOfTheScale) {
    ScaledSurface surface(m_wnd.m_hWnd, 3);
    EXPECT_TRUE(SameRect(surface.LogicalClientRect(), RECT{0, 0, 66, 33}));
}

TEST_F(ScaledSurfaceTest, ScreenRectanglesCoverEveryLogicalPixelTheyTouch) {
    ScaledSurface surface(m_wnd.m_hWnd, 2);
    struct Case {
        RECT rcScreen, rcLogical;
    } cases[] = {
        {{0, 0, 2, 2}, {0, 0, 1, 1}},      // one block exactly
        {{1, 1, 3, 3}, {0, 0, 2, 2}},      // across four blocks
        {{4, 6, 5, 7}, {2, 3, 3, 4}},      // one pixel inside a block
        {{-3, -1, 0, 0}, {-2, -1, 0, 0}},  // left of and above the window: toward minus infinity
        {{10, 10, 10, 10}, {5, 5, 5, 5}},  // empty stays empty
    };
    for (const Case& c : cases) {
        const RECT rc = surface.CoveringLogicalRect(c.rcScreen);
        EXPECT_TRUE(SameRect(rc, c.rcLogical))
            << c.rcScreen.left << "," << c.rcScreen.top << "," << c.rcScreen.right << "," << c.rcScreen.bottom
            << " gave " << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom;
    }
    EXPECT_EQ(surface.ToLogical(5), 2);
    EXPECT_EQ(surface.ToLogical(-1), -1);
    EXPECT_EQ(surface.ToLogical(-2), -1);
}

// Each tick draws through a fresh context, on what the last tick left.
TEST_F(ScaledSurfaceTest, DrawingStaysBetweenContextsAndNestedDrawingSharesOne) {
    ScaledSurface surface(m_wnd.m_hWnd, 2);
    const RECT rcNothing = {0, 0, 0, 0};
    HDC hdcFirst = surface.BeginDrawing();
    ASSERT_NE(hdcFirst, nullptr);
    EXPECT_EQ(::GetPixel(hdcFirst, 99, 49), RGB(0, 0, 0)) << "a new image is black to its last logical pixel";
    EXPECT_EQ(::GetPixel(hdcFirst, 100, 50), CLR_INVALID) << "and ends there";
    ::SetPixel(hdcFirst, 7, 3, RGB(255, 0, 0));
    EXPECT_EQ(surface.BeginDrawing(), hdcFirst);
    surface.EndDrawing(hdcFirst, nullptr, &rcNothing);
    EXPECT_TRUE(surface.IsDrawingContext(hdcFirst)) << "the outer drawing still holds it";
    surface.EndDrawing(hdcFirst, nullptr, &rcNothing);
    EXPECT_FALSE(surface.IsDrawingContext(hdcFirst));

    HDC hdcNext = surface.BeginDrawing();
    EXPECT_EQ(::GetPixel(hdcNext, 7, 3), RGB(255, 0, 0));
    surface.EndDrawing(hdcNext, nullptr, &rcNothing);
}

TEST_F(ScaledSurfaceTest, ResizedWindowKeepsWhatItShowed) {
    ScaledSurface surface(m_wnd.m_hWnd, 2);
    const RECT rcNothing = {0, 0, 0, 0};
    HDC hDC = surface.BeginDrawing();
    ::SetPixel(hDC, 10, 10, RGB(0, 255, 0));
    surface.EndDrawing(hDC, nullptr, &rcNothing);

    ::SetWindowPos(m_wnd.m_hWnd, nullptr, 0, 0, 300, 160, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(SameRect(surface.LogicalClientRect(), RECT{0, 0, 150, 80}));
    hDC = surface.BeginDrawing();
    EXPECT_EQ(::GetPixel(hDC, 10, 10), RGB(0, 255, 0));
    EXPECT_EQ(::GetPixel(hDC, 149, 79), RGB(0, 0, 0));
    surface.EndDrawing(hDC, nullptr, &rcNothing);
}

}  // namespace
