// A true-colour drawing surface. Pictures are painted here with smooth edges and gradients
// and only then reduced to the common colour table.
#pragma once

#include <functional>
#include <vector>

#include "Paint.h"
#include "Shape.h"

class Canvas {
public:
    Canvas(int width, int height, Rgb background = {});

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Rgb At(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }

    void Fill(const Paint& paint);
    void Fill(const Shape& shape, const Paint& paint, float opacity = 1.0f);
    // Fills with an opacity that varies over the shape: glows, beams, fading shadows.
    void Fill(const Shape& shape, const Paint& paint, const std::function<float(float x, float y)>& opacity);
    void Blend(int x, int y, Rgb colour, float alpha);

    // Darkens towards the edges, as a lens or a spotlit stage does.
    void Vignette(float strength);

private:
    int m_width;
    int m_height;
    std::vector<Rgb> m_pixels;
};
