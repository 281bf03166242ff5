// Emblem vertices: polar form from an integer offset, screen points by truncation.
#include "PolarPoint.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The vertex tables start zeroed: a vertex nothing has set yet lies on the origin.
TEST(PolarPointTest, AVertexNeverSetLiesOnTheOrigin) {
    const POINT pt = CPolarPoint().GetPoint();
    EXPECT_EQ(pt.x, 0);
    EXPECT_EQ(pt.y, 0);
}

// The angle is measured from the rightward axis, turning toward +y (downward on the
// screen), within (-pi, pi]; the radius is the offset's length. An offset along an axis
// comes back whole about whatever centre the vertex is given.
TEST(PolarPointTest, OffsetAlongAnAxisComesBackAboutItsCentre) {
    const double pi = std::acos(-1.0);
    struct Case {
        POINT offset;
        double angle;
    };
    const Case cases[] = {{{10, 0}, 0.0}, {{0, 10}, pi / 2}, {{-10, 0}, pi}, {{0, -10}, -pi / 2}};
    for (const Case& c : cases) {
        CPolarPoint vertex(c.offset.x, c.offset.y);
        EXPECT_DOUBLE_EQ(vertex.m_dAngle, c.angle) << c.offset.x << "," << c.offset.y;
        EXPECT_DOUBLE_EQ(vertex.m_dRadius, 10.0) << c.offset.x << "," << c.offset.y;
        vertex.m_ptCentre = POINT{100, -50};
        const POINT pt = vertex.GetPoint();
        EXPECT_EQ(pt.x, 100 + c.offset.x) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(pt.y, -50 + c.offset.y) << c.offset.x << "," << c.offset.y;
    }
}

// Off the axes each offset keeps its quadrant and its exact length.
TEST(PolarPointTest, OffsetOffTheAxesKeepsItsQuadrantAndLength) {
    const double pi = std::acos(-1.0);
    struct Case {
        POINT offset;
        double lowest, highest;  // the angle lies strictly between
    };
    const Case cases[] = {{{3, 4}, 0.0, pi / 2},
                          {{-3, 4}, pi / 2, pi},
                          {{-4, -3}, -pi, -pi / 2},
                          {{4, -3}, -pi / 2, 0.0},
                          {{-220, -100}, -pi, -pi / 2}};
    for (const Case& c : cases) {
        const CPolarPoint vertex(c.offset.x, c.offset.y);
        EXPECT_GT(vertex.m_dAngle, c.lowest) << c.offset.x << "," << c.offset.y;
        EXPECT_LT(vertex.m_dAngle, c.highest) << c.offset.x << "," << c.offset.y;
    }
    EXPECT_DOUBLE_EQ(CPolarPoint(3, 4).m_dRadius, 5.0);
    EXPECT_DOUBLE_EQ(CPolarPoint(-4, -3).m_dRadius, 5.0);
    EXPECT_DOUBLE_EQ(CPolarPoint(-60, 11).m_dRadius, 61.0);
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
