// A filled shape described by its signed distance (negative inside, in pixels) and the box
// outside which it is certainly empty. Distances give every edge one pixel of smoothing
// before the picture is reduced to the colour table.
#pragma once

#include <functional>
#include <vector>

struct Point {
    float x = 0;
    float y = 0;
};

struct Box {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Box Inflated(float by) const { return {left - by, top - by, right + by, bottom + by}; }
};

struct Shape {
    Box bounds;
    std::function<float(float x, float y)> distance;

    static Shape Circle(float cx, float cy, float radius);
    static Shape Ellipse(float cx, float cy, float rx, float ry);
    static Shape Rect(float left, float top, float right, float bottom);
    static Shape RoundRect(float left, float top, float right, float bottom, float radius);
    static Shape Segment(Point a, Point b, float width);
    static Shape Polygon(std::vector<Point> points);

    // The band of the given width centred on this shape's edge.
    Shape Outline(float width) const;
    Shape Grown(float by) const;
    Shape Intersect(const Shape& other) const;
    Shape Subtract(const Shape& other) const;
    Shape Union(const Shape& other) const;
    Shape Moved(float dx, float dy) const;
};
