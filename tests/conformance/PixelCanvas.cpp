/*
 * Gives each conformance test a real port surface to draw on. The constructor fills the surface
 * with one colour, then opens a window DC whose visible area is the whole surface, so GDI calls on
 * Dc() draw straight into it. Pixels flattens the surface rows into one row-major vector, the
 * layout Image uses. CompareImages checks that vector against an Image exactly, and only on a
 * mismatch calls WritePng to leave actual, expected and diff pictures.
 */
#include "PixelCanvas.h"

#include "gdi/WindowDC.h"

#include <png.h>

#include <algorithm>
#include <cstdio>

namespace conformance {

namespace {
// A fixed non-null handle value, the same for every canvas, given to the window DC as its window.
HWND CanvasWindow() {
    return reinterpret_cast<HWND>(uintptr_t{0x7E57});
}
}  // namespace

PixelCanvas::PixelCanvas(int width, int height, uint32_t fill)
    : m_surface(std::make_unique<port::Surface>(width, height)) {
    // The fill goes through Row(y) one row at a time and happens before the DC exists, so the
    // first drawing call already sees the fill colour.
    for (int y = 0; y < height; ++y)
        std::fill_n(m_surface->Row(y), width, fill);
    port::gdi::WindowTarget target;
    target.surface = m_surface.get();
    target.visible = RECT{0, 0, width, height};
    m_dc = port::gdi::CreateWindowDC(CanvasWindow(), target);
}

// The DC is deleted in the destructor body, which runs before m_surface is released, so the DC
// never outlives the surface it draws into.
PixelCanvas::~PixelCanvas() {
    port::gdi::DeleteWindowDC(m_dc);
}

std::vector<uint32_t> PixelCanvas::Pixels() const {
    std::vector<uint32_t> pixels;
    pixels.reserve(size_t(Width()) * size_t(Height()));
    for (int y = 0; y < Height(); ++y)
        pixels.insert(pixels.end(), m_surface->Row(y), m_surface->Row(y) + Width());
    return pixels;
}

// Right and bottom are exclusive and the box is clipped to the image, so Fill(2, 1, 7, 2, p) sets
// x 2 to 6 of row 1, and a box with left >= right sets nothing.
void Image::Fill(int left, int top, int right, int bottom, uint32_t pixel) {
    for (int y = std::max(0, top); y < std::min(bottom, height); ++y)
        for (int x = std::max(0, left); x < std::min(right, width); ++x)
            At(x, y) = pixel;
}

void WritePng(const std::string& path, const uint32_t* pixels, int width, int height) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t p = pixels[size_t(y) * size_t(width) + size_t(x)];
            // Each pixel is read as 0xAARRGGBB and written as three bytes with alpha dropped, so
            // 0xFF336699 becomes 0x33, 0x66, 0x99.
            row[size_t(x) * 3] = png_byte(p >> 16);
            row[size_t(x) * 3 + 1] = png_byte(p >> 8);
            row[size_t(x) * 3 + 2] = png_byte(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

std::string CompareImages(const std::string& name, const std::vector<uint32_t>& actual,
                          const Image& expected) {
    if (actual.size() != expected.pixels.size())
        return name + ": size differs";
    // x0 and y0 start past the far edges and x1 and y1 at -1, so the first difference sets the
    // whole box. The message turns x1 and y1 into exclusive edges: one differing pixel at (3, 4)
    // reads (3, 4)-(4, 5).
    int count = 0, x0 = expected.width, y0 = expected.height, x1 = -1, y1 = -1;
    std::vector<uint32_t> diff(actual.size(), 0xFF000000u);
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            size_t i = size_t(y) * size_t(expected.width) + size_t(x);
            if (actual[i] == expected.pixels[i])
                continue;
            diff[i] = 0xFFFF00FFu;
            ++count;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    if (count == 0)
        return "";
    WritePng(name + "-actual.png", actual.data(), expected.width, expected.height);
    WritePng(name + "-expected.png", expected.pixels.data(), expected.width, expected.height);
    WritePng(name + "-diff.png", diff.data(), expected.width, expected.height);
    char text[256];
    std::snprintf(text, sizeof text, "%s: %d pixels differ within (%d, %d)-(%d, %d); see %s-diff.png",
                  name.c_str(), count, x0, y0, x1 + 1, y1 + 1, name.c_str());
    return text;
}

}  // namespace conformance
