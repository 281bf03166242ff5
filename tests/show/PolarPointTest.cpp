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
    const CPolarPoint vertex(-220, -100);
    EXPECT_DOUBLE_EQ(vertex.m_dAngle, std::atan2(-100.0, -220.0));
    EXPECT_DOUBLE_EQ(vertex.m_dRadius, std::sqrt(220.0 * 220.0 + 100.0 * 100.0));
}

// Each polar component is chopped toward zero before the centre is added, whatever the
// rounding mode: -12.9 gives -12, not -13.
TEST(PolarPointTest, ScreenPointTruncatesTowardZero) {
    struct Case {
        double angle, radius;
        POINT centre, expected;
    };
    const double pi = std::acos(-1.0);
    const Case cases[] = {
        {0.0, 12.9, {100, 50}, {112, 50}},     // 12.9 -> 12
        {pi, 12.9, {100, 50}, {88, 50}},       // -12.9 -> -12, not -13
        {pi / 2, 7.99, {100, 50}, {100, 57}},  // y downward
        {-pi / 2, 7.99, {100, 50}, {100, 43}},
        {pi / 2, 12.9, {100, 50}, {100, 62}},
        {-pi / 2, 12.9, {100, 50}, {100, 38}},
        {pi / 4, 10.0, {100, 50}, {107, 57}},             // 7.07 -> 7 on both axes
        {pi, 0.99, {-5, -5}, {-5, -5}},                   // less than a pixel: the centre itself
        {std::atan2(-3.0, -4.0), 4.5, {0, 0}, {-3, -2}},  // (-3.6, -2.7)
    };
    for (const Case& c : cases) {
        CPolarPoint vertex;
        vertex.m_dAngle = c.angle;
        vertex.m_dRadius = c.radius;
        vertex.m_ptCentre = c.centre;
        const POINT pt = vertex.GetPoint();
        EXPECT_EQ(pt.x, c.expected.x) << c.angle << " " << c.radius;
        EXPECT_EQ(pt.y, c.expected.y) << c.angle << " " << c.radius;
    }
}

}  // namespace
