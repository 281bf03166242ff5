// Regions and clipping: extents, combination, and a DC's clip region.
#include "PixelCanvas.h"

#include <gtest/gtest.h>

using conformance::CompareImages;
using conformance::Image;
using conformance::PixelCanvas;

namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Keeps only the bounding box from GetRgnBox and drops the region kind it answers, for checks on
// single sides.
RECT BoxOf(HRGN region) {
    RECT box;
    GetRgnBox(region, &box);
    return box;
}

// The first pixel of each row of the upper half of Windows' circular region for the box
// (0, 0, 75, 75); each row is symmetric about x = 37 and the lower half mirrors the upper.
const int kCircle75Left[37] = {31, 27, 24, 21, 19, 18, 16, 15, 14, 12, 11, 10, 9, 9, 8, 7, 6, 6, 5,
                               4,  4,  3,  3,  3,  2,  2,  2,  1,  1,  1,  1,  0, 0, 0, 0, 0, 0};

}  // namespace

// CreateEllipticRgn leaves out the box's last row and column: (0, 0, 75, 75) spans
// (0, 0, 74, 74).
TEST(Regions, EllipticRegionOfTheSpotlightBox) {
    HRGN circle = CreateEllipticRgn(0, 0, 75, 75);
    RECT box;
    EXPECT_EQ(GetRgnBox(circle, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, 74);
    EXPECT_EQ(box.bottom, 74);
    // Rows 37 to 73 reuse the table mirrored. Row 73 reads entry 0, so left is 31 and right is 74
    // - 31 = 43, and only x 31 to 42 lie inside. x runs from -1 to 75 to test one pixel beyond
    // each side of the extent.
    for (int row = 0; row < 74; ++row) {
        int left = kCircle75Left[row < 37 ? row : 73 - row], right = 74 - left;
        for (int x = -1; x <= 75; ++x)
            ASSERT_EQ(PtInRegion(circle, x, row), x >= left && x < right) << "row " << row << " x " << x;
    }
    DeleteObject(circle);
}

TEST(Regions, EllipticRegionExtentsForOtherBoxes) {
    struct Case {
        RECT box;
        RECT extent;
        int kind;
    };
    // Each case gives the box, the expected extent and the kind GetRgnBox must answer. The extent
    // loses the last row and column, and reversed corners are sorted first. Boxes one pixel high
    // or wide give an empty region, and a 2 x 2 box leaves only pixel (0, 0).
    const Case cases[] = {
        {{10, 20, 85, 95}, {10, 20, 84, 94}, COMPLEXREGION},
        {{20, 20, 10, 10}, {10, 10, 19, 19}, COMPLEXREGION},  // corners in any order
        {{0, 0, 1, 1}, {0, 0, 0, 0}, NULLREGION},
        {{0, 0, 3, 1}, {0, 0, 0, 0}, NULLREGION},
        {{0, 0, 2, 2}, {0, 0, 1, 1}, SIMPLEREGION},
    };
    for (const Case& c : cases) {
        HRGN region = CreateEllipticRgnIndirect(&c.box);
        RECT box;
        EXPECT_EQ(GetRgnBox(region, &box), c.kind);
        EXPECT_TRUE(box.left == c.extent.left && box.top == c.extent.top && box.right == c.extent.right &&
                    box.bottom == c.extent.bottom)
            << c.box.left << "," << c.box.top << "," << c.box.right << "," << c.box.bottom << " gave "
            << box.left << "," << box.top << "," << box.right << "," << box.bottom;
        DeleteObject(region);
    }
}

TEST(Regions, OffsetMovesTheWholeRegion) {
    HRGN circle = CreateEllipticRgn(10, 20, 85, 95);
    // Every side moves by the offset: 10 - 3 = 7, 20 + 4 = 24, 84 - 3 = 81, 94 + 4 = 98.
    EXPECT_EQ(OffsetRgn(circle, -3, 4), COMPLEXREGION);
    RECT box = BoxOf(circle);
    EXPECT_EQ(box.left, 7);
    EXPECT_EQ(box.top, 24);
    EXPECT_EQ(box.right, 81);
    EXPECT_EQ(box.bottom, 98);
    // The comparison ellipse is built from the original box moved by the same offset, 85 - 3 = 82
    // and 95 + 4 = 99, so EqualRgn checks the shape and not only the extent.
    HRGN expected = CreateEllipticRgn(7, 24, 82, 99);
    EXPECT_TRUE(EqualRgn(circle, expected));
    DeleteObject(circle);
    DeleteObject(expected);
}

TEST(Regions, CombineModesAndTheirComplexity) {
    HRGN a = CreateRectRgn(0, 0, 10, 10);
    HRGN b = CreateRectRgn(5, 0, 15, 10);
    // An empty region to receive each result; every CombineRgn call below overwrites what it held.
    HRGN out = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(BoxOf(out).right, 0);
    EXPECT_EQ(CombineRgn(out, a, b, RGN_AND), SIMPLEREGION);
    EXPECT_EQ(BoxOf(out).left, 5);
    EXPECT_EQ(BoxOf(out).right, 10);
    EXPECT_EQ(CombineRgn(out, a, b, RGN_OR), SIMPLEREGION);
    EXPECT_EQ(BoxOf(out).right, 15);
    // Removing the overlap leaves x 0 to 4 and x 10 to 14, two separate rectangles, so the result
    // is complex and x = 7 falls in the removed part.
    EXPECT_EQ(CombineRgn(out, a, b, RGN_XOR), COMPLEXREGION);
    EXPECT_TRUE(PtInRegion(out, 2, 2));
    EXPECT_FALSE(PtInRegion(out, 7, 2));
    EXPECT_TRUE(PtInRegion(out, 12, 2));
    EXPECT_EQ(CombineRgn(out, a, b, RGN_DIFF), SIMPLEREGION);
    EXPECT_EQ(BoxOf(out).right, 5);
    EXPECT_EQ(CombineRgn(out, b, b, RGN_DIFF), NULLREGION);
    // RGN_COPY reads only the first source, so the second may be null.
    EXPECT_EQ(CombineRgn(out, a, nullptr, RGN_COPY), SIMPLEREGION);
    EXPECT_EQ(CombineRgn(a, a, b, RGN_OR), SIMPLEREGION);  // a target that is also a source
    EXPECT_EQ(BoxOf(a).right, 15);
    // A mode outside RGN_AND to RGN_COPY gives ERROR.
    EXPECT_EQ(CombineRgn(out, a, b, 9), ERROR);
    for (HRGN r : {a, b, out})
        DeleteObject(r);
}

TEST(Regions, RectRegionCornersInAnyOrderAndEmptySides) {
    HRGN reversed = CreateRectRgn(20, 20, 10, 10);
    RECT box;
    EXPECT_EQ(GetRgnBox(reversed, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.bottom, 20);
    HRGN empty = CreateRectRgn(5, 5, 5, 10);
    EXPECT_EQ(GetRgnBox(empty, &box), NULLREGION);
    DeleteObject(reversed);
    DeleteObject(empty);
}

// The DC keeps a copy of the region: changing or deleting the region afterwards does not
// move the clip. Selecting no region removes the clip.
TEST(Regions, SelectClipRgnKeepsACopy) {
    PixelCanvas canvas(30, 20);
    HRGN clip = CreateRectRgn(5, 5, 10, 10);
    EXPECT_EQ(SelectClipRgn(canvas.Dc(), clip), SIMPLEREGION);
    // Moving and then deleting the caller's region after selection must leave the DC's clip at (5,
    // 5)-(10, 10).
    OffsetRgn(clip, 10, 0);
    DeleteObject(clip);
    RECT all = {0, 0, 30, 20};
    HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    FillRect(canvas.Dc(), &all, white);
    Image expected(30, 20, kBlack);
    expected.Fill(5, 5, 10, 10, kWhite);
    EXPECT_EQ(CompareImages("clip_copy", canvas.Pixels(), expected), "");
    RECT box;
    EXPECT_EQ(GetClipBox(canvas.Dc(), &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 5);
    EXPECT_EQ(box.right, 10);

    // Selecting no region answers SIMPLEREGION and makes the whole surface drawable again, so the
    // second fill turns every pixel white.
    EXPECT_EQ(SelectClipRgn(canvas.Dc(), nullptr), SIMPLEREGION);
    FillRect(canvas.Dc(), &all, white);
    EXPECT_EQ(CompareImages("clip_removed", canvas.Pixels(), Image(30, 20, kWhite)), "");
}

TEST(Regions, ClipRegionOutsideTheSurfaceLeavesNothingToDraw) {
    PixelCanvas canvas(10, 10);
    HRGN far = CreateRectRgn(50, 50, 60, 60);
    // A region wholly outside the 10 x 10 surface is expected to select as NULLREGION, and then
    // even a fill larger than the surface changes nothing.
    EXPECT_EQ(SelectClipRgn(canvas.Dc(), far), NULLREGION);
    RECT box;
    EXPECT_EQ(GetClipBox(canvas.Dc(), &box), NULLREGION);
    RECT all = {0, 0, 100, 100};
    FillRect(canvas.Dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(CompareImages("clip_far", canvas.Pixels(), Image(10, 10, kBlack)), "");
    DeleteObject(far);
}

TEST(Regions, IntersectClipRectNarrowsTheClip) {
    PixelCanvas canvas(20, 20);
    HRGN clip = CreateRectRgn(0, 0, 10, 10);
    SelectClipRgn(canvas.Dc(), clip);
    // The new clip is the overlap of x 0 to 9 with x 5 to 14, that is x 5 to 9, still one
    // rectangle.
    EXPECT_EQ(IntersectClipRect(canvas.Dc(), 5, 5, 15, 15), SIMPLEREGION);
    RECT box;
    GetClipBox(canvas.Dc(), &box);
    EXPECT_EQ(box.left, 5);
    EXPECT_EQ(box.right, 10);
    DeleteObject(clip);
}
