// A small window-like drawing target for conformance tests: a surface with a window DC on
// it, as the user layer would hand one out.
#pragma once

#include "Win32Api.h"
#include "backends/Surface.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace conformance {

class PixelCanvas {
public:
    PixelCanvas(int width, int height, uint32_t fill = 0xFF000000u);
    ~PixelCanvas();
    PixelCanvas(const PixelCanvas&) = delete;
    PixelCanvas& operator=(const PixelCanvas&) = delete;

    HDC Dc() const { return m_dc; }
    port::Surface& Surface() { return *m_surface; }
    int Width() const { return m_surface->Width(); }
    int Height() const { return m_surface->Height(); }
    uint32_t At(int x, int y) const { return m_surface->Row(y)[x]; }
    // The surface's pixels, row by row.
    std::vector<uint32_t> Pixels() const;

private:
    std::unique_ptr<port::Surface> m_surface;
    HDC m_dc = nullptr;
};

// An expected image; starts as a copy of a colour everywhere.
struct Image {
    Image(int w, int h, uint32_t fill) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}
    uint32_t& At(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    void Fill(int left, int top, int right, int bottom, uint32_t pixel);
    int width;
    int height;
    std::vector<uint32_t> pixels;
};

// Compares pixels exactly. On a mismatch writes <name>-actual.png, <name>-expected.png and
// <name>-diff.png into the working directory and returns a description with the number of
// differing pixels and the box they lie in; returns an empty string when equal.
std::string CompareImages(const std::string& name, const std::vector<uint32_t>& actual,
                          const Image& expected);

void WritePng(const std::string& path, const uint32_t* pixels, int width, int height);

}  // namespace conformance
