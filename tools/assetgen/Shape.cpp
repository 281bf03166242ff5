/*
 * Builds shapes as signed distance functions with a bounding box: values are negative inside, zero
 * on the edge and positive outside. Primitives capture their parameters by value in lambdas. The
 * combinators copy their operands' distance functions, so a combined shape does not depend on its
 * operands staying alive. Union, Intersect and Subtract use min and max, which keep the
 * inside/outside sign exact, but away from the edge the value is only an estimate.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>

namespace {
float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

float SegmentDistance(Point a, Point b, float x, float y) {
    const float abx = b.x - a.x;
    const float aby = b.y - a.y;
    const float lengthSquared = abx * abx + aby * aby;
    // The projection is clamped to the segment's ends, and a zero-length segment measures distance
    // to a.
    float t = lengthSquared > 0 ? ((x - a.x) * abx + (y - a.y) * aby) / lengthSquared : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return Length(x - (a.x + abx * t), y - (a.y + aby * t));
}

Box Enclosing(const std::vector<Point>& points) {
    // Needs at least one point, because the box starts from the first point.
    Box box{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const Point& p : points) {
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
               std::max(box.bottom, p.y)};
    }
    return box;
}
}  // namespace

Shape Shape::Circle(float cx, float cy, float radius) {
    return {Box{cx - radius, cy - radius, cx + radius, cy + radius},
            [=](float x, float y) { return Length(x - cx, y - cy) - radius; }};
}

Shape Shape::Ellipse(float cx, float cy, float rx, float ry) {
    // Scaled-circle distance: exact on the axes, close enough elsewhere for a one-pixel edge.
    return {Box{cx - rx, cy - ry, cx + rx, cy + ry}, [=](float x, float y) {
                // k is 1 on the ellipse. Dividing k(k−1) by the gradient's length approximates
                // distance. For example, with rx = 4 and ry = 2, the point 6 to the right of the
                // centre gives k = 1.5 and gradient 0.375, so the distance is exactly 2. At the
                // centre the gradient is 0, so the function returns minus the smaller radius.
                const float k = Length((x - cx) / rx, (y - cy) / ry);
                const float gradient = Length((x - cx) / (rx * rx), (y - cy) / (ry * ry));
                return gradient > 0 ? k * (k - 1) / gradient : -std::min(rx, ry);
            }};
}

Shape Shape::Rect(float left, float top, float right, float bottom) {
    return RoundRect(left, top, right, bottom, 0);
}

Shape Shape::RoundRect(float left, float top, float right, float bottom, float radius) {
    const float cx = (left + right) / 2;
    const float cy = (top + bottom) / 2;
    // hx and hy are the half-extents of the inner box whose corners are rounded by radius; a
    // radius of 0 gives a sharp box.
    const float hx = (right - left) / 2 - radius;
    const float hy = (bottom - top) / 2 - radius;
    return {Box{left, top, right, bottom}, [=](float x, float y) {
                const float qx = std::abs(x - cx) - hx;
                const float qy = std::abs(y - cy) - hy;
                const float outside = Length(std::max(qx, 0.0f), std::max(qy, 0.0f));
                // For a 10 × 6 box at the origin, the centre (5, 3) gives qx = −5 and qy = −3, so
                // the distance is −3, the gap to the nearer edge. The point (12, 3) gives qx = 2
                // and so a distance of 2.
                return outside + std::min(std::max(qx, qy), 0.0f) - radius;
            }};
}

Shape Shape::Segment(Point a, Point b, float width) {
    const float half = width / 2;
    Box box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    // The box is widened by half the width so that the rounded ends fit inside it.
    return {box.Inflated(half), [=](float x, float y) { return SegmentDistance(a, b, x, y) - half; }};
}

Shape Shape::Polygon(std::vector<Point> points) {
    const Box box = Enclosing(points);
    return {box, [points = std::move(points)](float x, float y) {
                float nearest = 1e9f;
                bool inside = false;
                // j trails i and starts at the last point, so the closing edge from last to first
                // is included.
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const Point& a = points[i];
                    const Point& b = points[j];
                    nearest = std::min(nearest, SegmentDistance(a, b, x, y));
                    // Counts crossings of a ray running right from the point, which gives the
                    // even-odd rule for self-crossing outlines. The y test runs first and ensures
                    // a.y differs from b.y, so the division never divides by zero.
                    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
                        inside = !inside;
                    }
                }
                return inside ? -nearest : nearest;
            }};
}

Shape Shape::Outline(float width) const {
    const float half = width / 2;
    auto inner = distance;
    // Taking the absolute value turns the edge into a band of the given width centred on it. Both
    // the old inside and the old outside become positive away from the edge.
    return {bounds.Inflated(half), [=](float x, float y) { return std::abs(inner(x, y)) - half; }};
}

Shape Shape::Grown(float by) const {
    auto inner = distance;
    return {bounds.Inflated(by), [=](float x, float y) { return inner(x, y) - by; }};
}

Shape Shape::Intersect(const Shape& other) const {
    auto a = distance;
    auto b = other.distance;
    Box box{std::max(bounds.left, other.bounds.left), std::max(bounds.top, other.bounds.top),
            std::min(bounds.right, other.bounds.right), std::min(bounds.bottom, other.bounds.bottom)};
    // A point is inside only where both operands are inside. Disjoint operands give a box with
    // left beyond right.
    return {box, [=](float x, float y) { return std::max(a(x, y), b(x, y)); }};
}

Shape Shape::Subtract(const Shape& other) const {
    auto a = distance;
    auto b = other.distance;
    // A point is inside where this shape is inside and the other is outside. The box stays this
    // shape's own, because removing area cannot enlarge it.
    return {bounds, [=](float x, float y) { return std::max(a(x, y), -b(x, y)); }};
}

Shape Shape::Union(const Shape& other) const {
    auto a = distance;
    auto b = other.distance;
    Box box{std::min(bounds.left, other.bounds.left), std::min(bounds.top, other.bounds.top),
            std::max(bounds.right, other.bounds.right), std::max(bounds.bottom, other.bounds.bottom)};
    return {box, [=](float x, float y) { return std::min(a(x, y), b(x, y)); }};
}

Shape Shape::Moved(float dx, float dy) const {
    auto inner = distance;
    Box box{bounds.left + dx, bounds.top + dy, bounds.right + dx, bounds.bottom + dy};
    // Samples the original shape at the point shifted back by the offset.
    return {box, [=](float x, float y) { return inner(x - dx, y - dy); }};
}
