// Win32 draws a one-pixel line along its major axis (x when |dx| >= |dy|) from the start
// point up to but not including the end point, which becomes the current position. At each
// step the minor coordinate is the exact one rounded to the nearest pixel, halves toward
// negative infinity.
#include "PixelCanvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using conformance::CompareImages;
using conformance::Image;
using conformance::PixelCanvas;

namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGreen = 0xFF00FF00u;

// The nearest integer to numerator / denominator (denominator > 0), the lower one on a tie,
// found by comparing distances rather than by the incremental walk the port uses.
int NearestLowOnTie(long numerator, long denominator) {
    long low = numerator >= 0 ? numerator / denominator : -((-numerator + denominator - 1) / denominator);
    // distance of low and low + 1 from the exact value, times the denominator
    long below = numerator - low * denominator, above = (low + 1) * denominator - numerator;
    return int(above < below ? low + 1 : low);
}

void ExpectLine(Image& image, int x0, int y0, int x1, int y1, uint32_t pixel) {
    int dx = x1 - x0, dy = y1 - y0;
    if (std::abs(dx) >= std::abs(dy)) {
        for (int i = 0; i < std::abs(dx); ++i)
            image.At(x0 + (dx > 0 ? i : -i), y0 + NearestLowOnTie(long(dy) * i, std::abs(dx))) = pixel;
    } else {
        for (int i = 0; i < std::abs(dy); ++i)
            image.At(x0 + NearestLowOnTie(long(dx) * i, std::abs(dy)), y0 + (dy > 0 ? i : -i)) = pixel;
    }
}

HPEN SelectNewPen(HDC dc, COLORREF color) {
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    SelectObject(dc, pen);
    return pen;
}

}  // namespace

TEST(Lines, EveryDirectionFollowsTheRoundingRule) {
    // Every direction from the centre to the border of a 41 x 41 square, plus the short
    // lines where ties are most frequent.
    std::vector<POINT> ends;
    for (int d = -20; d <= 20; ++d) {
        ends.push_back({d, -20});
        ends.push_back({d, 20});
        ends.push_back({-20, d});
        ends.push_back({20, d});
    }
    for (int dx = -6; dx <= 6; ++dx)
        for (int dy = -6; dy <= 6; ++dy)
            ends.push_back({dx, dy});
    for (const POINT& end : ends) {
        PixelCanvas canvas(48, 48);
        HPEN pen = SelectNewPen(canvas.Dc(), RGB(255, 255, 255));
        MoveToEx(canvas.Dc(), 24, 24, nullptr);
        LineTo(canvas.Dc(), 24 + end.x, 24 + end.y);
        Image expected(48, 48, kBlack);
        ExpectLine(expected, 24, 24, 24 + end.x, 24 + end.y, kWhite);
        std::string name = "line_" + std::to_string(end.x) + "_" + std::to_string(end.y);
        ASSERT_EQ(CompareImages(name, canvas.Pixels(), expected), "");
        DeleteObject(pen);
    }
}

TEST(Lines, LongLinesInBothDirections) {
    const int lines[][4] = {{3, 7, 200, 90},  {200, 90, 3, 7},  {10, 10, 250, 13},  {250, 13, 10, 10},
                            {17, 200, 40, 3}, {40, 3, 17, 200}, {100, 50, 37, 211}, {0, 0, 255, 255}};
    for (const auto& l : lines) {
        PixelCanvas canvas(256, 256);
        SelectNewPen(canvas.Dc(), RGB(255, 255, 255));
        MoveToEx(canvas.Dc(), l[0], l[1], nullptr);
        LineTo(canvas.Dc(), l[2], l[3]);
        Image expected(256, 256, kBlack);
        ExpectLine(expected, l[0], l[1], l[2], l[3], kWhite);
        ASSERT_EQ(CompareImages("long_line", canvas.Pixels(), expected), "")
            << l[0] << "," << l[1] << " to " << l[2] << "," << l[3];
    }
}

TEST(Lines, EndPointIsNotDrawnAndBecomesTheCurrentPosition) {
    PixelCanvas canvas(10, 4);
    SelectNewPen(canvas.Dc(), RGB(255, 255, 255));
    MoveToEx(canvas.Dc(), 2, 1, nullptr);
    LineTo(canvas.Dc(), 7, 1);
    POINT previous;
    MoveToEx(canvas.Dc(), 0, 0, &previous);
    EXPECT_EQ(previous.x, 7);
    EXPECT_EQ(previous.y, 1);
    Image expected(10, 4, kBlack);
    expected.Fill(2, 1, 7, 2, kWhite);
    EXPECT_EQ(CompareImages("line_end", canvas.Pixels(), expected), "");
}

// The emblem is erased by retracing its outline with a black pen: the second pass must
// cover exactly the pixels of the first.
TEST(Lines, RetracingAnOutlineInBlackErasesItCompletely) {
    const POINT outline[] = {{-165, -75}, {-15, -75}, {-90, 75}, {-120, 75}, {-60, -45}, {-165, -45}};
    PixelCanvas canvas(400, 200);
    auto trace = [&](COLORREF color) {
        HPEN pen = SelectNewPen(canvas.Dc(), color);
        MoveToEx(canvas.Dc(), 200 + outline[0].x, 100 + outline[0].y, nullptr);
        for (const POINT& p : outline)
            if (&p != outline)
                LineTo(canvas.Dc(), 200 + p.x, 100 + p.y);
        LineTo(canvas.Dc(), 200 + outline[0].x, 100 + outline[0].y);
        return pen;
    };
    trace(RGB(0, 255, 0));
    int green = 0;
    for (uint32_t p : canvas.Pixels())
        green += p == kGreen;
    EXPECT_GT(green, 500);
    trace(RGB(0, 0, 0));
    EXPECT_EQ(CompareImages("retrace", canvas.Pixels(), Image(400, 200, kBlack)), "");
}

TEST(Lines, ClipRegionLimitsTheLine) {
    PixelCanvas canvas(40, 20);
    SelectNewPen(canvas.Dc(), RGB(255, 255, 255));
    HRGN clip = CreateRectRgn(10, 0, 20, 20);
    SelectClipRgn(canvas.Dc(), clip);
    MoveToEx(canvas.Dc(), 0, 5, nullptr);
    LineTo(canvas.Dc(), 40, 5);
    Image expected(40, 20, kBlack);
    expected.Fill(10, 5, 20, 6, kWhite);
    EXPECT_EQ(CompareImages("line_clip", canvas.Pixels(), expected), "");
    DeleteObject(clip);
}

TEST(Lines, NullPenMovesWithoutDrawing) {
    PixelCanvas canvas(10, 10);
    SelectObject(canvas.Dc(), GetStockObject(NULL_PEN));
    MoveToEx(canvas.Dc(), 0, 0, nullptr);
    EXPECT_TRUE(LineTo(canvas.Dc(), 9, 9));
    POINT position;
    MoveToEx(canvas.Dc(), 0, 0, &position);
    EXPECT_EQ(position.x, 9);
    EXPECT_EQ(CompareImages("null_pen", canvas.Pixels(), Image(10, 10, kBlack)), "");
}
