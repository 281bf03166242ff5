// What a shape is filled with: a colour for every point. Gradients and textures are paints.
#pragma once

#include <cstdint>
#include <functional>

#include "Rgb.h"

class Paint {
public:
    using Function = std::function<Rgb(float x, float y)>;

    Paint(Rgb colour);  // NOLINT: a plain colour is the commonest paint
    Paint(Function function) : m_function(std::move(function)) {}

    Rgb At(float x, float y) const { return m_function(x, y); }

    static Paint Linear(float x0, float y0, Rgb from, float x1, float y1, Rgb to);
    static Paint Radial(float cx, float cy, float radius, Rgb centre, Rgb edge);
    static Paint Stripes(float angleDegrees, float period, Rgb first, Rgb second);
    // Smooth, repeatable value noise between two colours: crowds, floors, skies.
    static Paint Noise(uint32_t seed, float cellSize, Rgb low, Rgb high);

private:
    Function m_function;
};

// A repeatable pseudo-random value in [0, 1) for an integer lattice point and a seed.
float LatticeRandom(uint32_t seed, int x, int y);
