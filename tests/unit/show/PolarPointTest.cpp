// Emblem vertices: polar form from an integer offset, screen points by truncation.
#include "PolarPoint.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PolarPointTest, DefaultVertexIsAtTheOrigin) {
    CPolarPoint vertex;
    EXPECT_EQ(vertex.m_dAngle, 0.0);
    EXPECT_EQ(vertex.m_dRadius, 0.0);
    EXPECT_EQ(vertex.m_ptCentre.x, 0);
    EXPECT_EQ(vertex.m_ptCentre.y, 0);
}

TEST(PolarPointTest, OffsetBecomesAngleAndRadius) {
    // Offset (-220, -100) lies in the third quadrant. `atan2` gives about -2.715 rad, and the
    // radius is √58400 ≈ 241.66.
    const CPolarPoint vertex(-220, -100);
    EXPECT_DOUBLE_EQ(vertex.m_dAngle, std::atan2(-100.0, -220.0));
    EXPECT_DOUBLE_EQ(vertex.m_dRadius, std::sqrt(220.0 * 220.0 + 100.0 * 100.0));
}

TEST(PolarPointTest, ScreenPointTruncatesTowardZero) {
    struct Case {
        double angle, radius;
        POINT expected;
    };
    const double pi = std::acos(-1.0);
    // Taken together, the cases expect x = 100 + trunc(r·cos) and y = 50 + trunc(r·sin). For angle
    // π, -12.9 gives 88.
    const Case cases[] = {
        {0.0, 12.9, {112, 50}},                                 // 12.9 -> 12
        {pi, 12.9, {88, 50}},                                   // -12.9 -> -12, not -13
        {pi / 2, 7.99, {100, 57}},                              // y downward
        {-pi / 2, 7.99, {100, 43}}, {pi / 4, 10.0, {107, 57}},  // 7.07 -> 7 on both axes
    };
    for (const Case& c : cases) {
        // The fields are set directly so each case controls the exact angle, radius and centre.
        CPolarPoint vertex;
        vertex.m_dAngle = c.angle;
        vertex.m_dRadius = c.radius;
        vertex.m_ptCentre = POINT{100, 50};
        const POINT pt = vertex.GetPoint();
        EXPECT_EQ(pt.x, c.expected.x) << c.angle << " " << c.radius;
        EXPECT_EQ(pt.y, c.expected.y) << c.angle << " " << c.radius;
    }
}

}  // namespace
