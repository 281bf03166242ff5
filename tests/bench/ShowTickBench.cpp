// The show's ticks as the port draws them. A spotlight tick: three bounding-box fills, three
// clipped 408 x 412 picture copies through 75 x 75 circles, the emblem's 46 lines, and the
// damage a presentation would upload. The cost must not grow with the screen size.
//
// For a repeatable instruction count run under callgrind and collect only the tick:
//   valgrind --tool=callgrind --toggle-collect='*RunSpotlightTick*' gdi_bench --benchmark_filter=counted/1920
// and divide the count by the 1000 ticks it runs.
#include "Win32Api.h"
#include "backends/Surface.h"
#include "gdi/WindowDC.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

struct Vertex {
    double angle;
    double radius;
};

std::vector<Vertex> Outline(std::initializer_list<POINT> offsets) {
    std::vector<Vertex> vertices;
    for (const POINT& p : offsets)
        vertices.push_back(
            {std::atan2(double(p.y), double(p.x)), std::sqrt(double(p.x * p.x + p.y * p.y)) * 0.75});
    return vertices;
}

class SpotlightScene {
public:
    SpotlightScene(int width, int height) : m_surface(width, height), m_width(width), m_height(height) {
        m_target.surface = &m_surface;
        m_target.visible = RECT{0, 0, width, height};
        HDC screen = port::gdi::CreateWindowDC(Window(), m_target);
        m_memory = CreateCompatibleDC(screen);
        m_picture = CreateCompatibleBitmap(screen, 408, 412);
        HGDIOBJ old = SelectObject(m_memory, m_picture);
        for (int band = 0; band < 412; band += 4) {
            HBRUSH brush = CreateSolidBrush(RGB(band % 256, 255 - band % 256, 90));
            RECT rect = {0, band, 408, band + 4};
            FillRect(m_memory, &rect, brush);
            DeleteObject(brush);
        }
        SelectObject(m_memory, old);
        port::gdi::DeleteWindowDC(screen);
        m_rcPicture = RECT{width / 2 - 204, height / 2 - 206, width / 2 + 204, height / 2 + 206};
        const RECT& r = m_rcPicture;
        m_spots[0] = CreateEllipticRgn(r.left, r.top, r.left + 75, r.top + 75);
        m_spots[1] = CreateEllipticRgn(r.right - 75, r.top, r.right, r.top + 75);
        m_spots[2] = CreateEllipticRgn(r.left, r.bottom - 75, r.left + 75, r.bottom);
        m_black = CreateSolidBrush(RGB(0, 0, 0));
        m_penGreen = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
        m_penBlack = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
        m_centre = POINT{width / 2, height / 2};
        m_centres[0] = m_centres[1] = m_centre;
    }
    ~SpotlightScene() {
        for (HRGN spot : m_spots)
            DeleteObject(spot);
        for (HGDIOBJ object :
             {HGDIOBJ(m_black), HGDIOBJ(m_penGreen), HGDIOBJ(m_penBlack), HGDIOBJ(m_picture)})
            DeleteObject(object);
        DeleteDC(m_memory);
    }

    // The tick's drawing, from GetDC to ReleaseDC, then what presentation takes.
    __attribute__((noinline)) long RunSpotlightTick() {
        HDC dc = port::gdi::CreateWindowDC(Window(), m_target);
        for (HRGN spot : m_spots) {
            RECT box;
            GetRgnBox(spot, &box);
            FillRect(dc, &box, m_black);
        }
        for (int i = 0; i < 3; ++i)
            MoveSpot(m_spots[i], m_steps[i]);
        HGDIOBJ old = SelectObject(m_memory, m_picture);
        for (HRGN spot : m_spots) {
            SelectClipRgn(dc, spot);
            BitBlt(dc, m_rcPicture.left, m_rcPicture.top, 408, 412, m_memory, 0, 0, SRCCOPY);
        }
        SelectClipRgn(dc, nullptr);
        SelectObject(m_memory, old);
        DrawEmblem(dc);
        port::gdi::DeleteWindowDC(dc);
        return TakeDamage();
    }

private:
    static HWND Window() { return reinterpret_cast<HWND>(uintptr_t{0xBE7C}); }

    void MoveSpot(HRGN spot, POINT& step) {
        OffsetRgn(spot, step.x, step.y);
        RECT box;
        GetRgnBox(spot, &box);
        if (box.top < m_rcPicture.top || box.bottom > m_rcPicture.bottom) {
            step.y = -step.y;
            OffsetRgn(spot, 0, step.y);
        }
        if (box.left < m_rcPicture.left || box.right > m_rcPicture.right) {
            step.x = -step.x;
            OffsetRgn(spot, step.x, 0);
        }
    }

    POINT PointOf(const Vertex& v, POINT centre) const {
        return POINT{LONG(std::cos(v.angle) * v.radius) + centre.x,
                     LONG(std::sin(v.angle) * v.radius) + centre.y};
    }

    void Trace(HDC dc, std::vector<Vertex>& outline, POINT& centre, bool advance) {
        POINT first = PointOf(outline[0], centre);
        MoveToEx(dc, first.x, first.y, nullptr);
        for (size_t i = 1; i <= outline.size(); ++i) {
            POINT p = PointOf(outline[i % outline.size()], centre);
            LineTo(dc, p.x, p.y);
        }
        if (advance) {
            for (Vertex& v : outline)
                v.angle += 0.0873;
            centre = m_centre;
        }
    }

    void DrawEmblem(HDC dc) {
        HGDIOBJ old = SelectObject(dc, m_penBlack);
        m_centre.x += m_emblemStep.x;
        if (m_centre.x < 200 || m_centre.x > m_width - 200) {
            m_emblemStep.x = -m_emblemStep.x;
            m_centre.x += m_emblemStep.x;
        }
        m_centre.y += m_emblemStep.y;
        if (m_centre.y < 200 || m_centre.y > m_height - 200) {
            m_emblemStep.y = -m_emblemStep.y;
            m_centre.y += m_emblemStep.y;
        }
        Trace(dc, m_seven, m_centres[0], true);
        Trace(dc, m_two, m_centres[1], true);
        SelectObject(dc, m_penGreen);
        Trace(dc, m_seven, m_centres[0], false);
        Trace(dc, m_two, m_centres[1], false);
        SelectObject(dc, old);
    }

    // What presentation would upload: the damage's pixel count.
    long TakeDamage() {
        pixman_region32_t damage;
        pixman_region32_init(&damage);
        m_surface.TakeDamage(&damage);
        int count = 0;
        const pixman_box32_t* boxes = pixman_region32_rectangles(&damage, &count);
        long pixels = 0;
        for (int i = 0; i < count; ++i)
            pixels += long(boxes[i].x2 - boxes[i].x1) * (boxes[i].y2 - boxes[i].y1);
        pixman_region32_fini(&damage);
        return pixels;
    }

    port::Surface m_surface;
    int m_width, m_height;
    port::gdi::WindowTarget m_target;
    HDC m_memory;
    HBITMAP m_picture;
    RECT m_rcPicture;
    HRGN m_spots[3];
    POINT m_steps[3] = {{10, 10}, {-9, 11}, {7, -12}};
    HBRUSH m_black;
    HPEN m_penGreen, m_penBlack;
    POINT m_centre;
    POINT m_centres[2];
    POINT m_emblemStep = {15, -7};
    std::vector<Vertex> m_seven =
        Outline({{-220, -100}, {-20, -100}, {-120, 100}, {-160, 100}, {-80, -60}, {-220, -60}});
    std::vector<Vertex> m_two = Outline({{20, -20},
                                         {20, -80},
                                         {40, -100},
                                         {200, -100},
                                         {220, -80},
                                         {220, 0},
                                         {100, 60},
                                         {220, 60},
                                         {220, 100},
                                         {20, 100},
                                         {20, 60},
                                         {180, -20},
                                         {180, -40},
                                         {160, -60},
                                         {80, -60},
                                         {60, -40},
                                         {60, -20}});
};

void SpotlightTick(benchmark::State& state) {
    SpotlightScene scene(int(state.range(0)), int(state.range(1)));
    long damaged = 0;
    for (auto _ : state)
        damaged = scene.RunSpotlightTick();
    state.counters["damage_px"] = double(damaged);
}

// A parade tick: the uncovered strip filled black, the palette selected and realized, and
// an 8-bit 304 x 228 picture drawn at natural size with StretchDIBits (CDIB::Draw).
void ParadeTick(benchmark::State& state) {
    int width = int(state.range(0)), height = int(state.range(1));
    port::Surface surface(width, height);
    port::gdi::WindowTarget target;
    target.surface = &surface;
    target.visible = RECT{0, 0, width, height};
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[256];
    } info = {};
    info.header = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 304, 228, 1, 8, BI_RGB, 0, 0, 0, 256, 0};
    struct {
        WORD version, count;
        PALETTEENTRY entries[256];
    } logical = {0x300, 256, {}};
    for (int i = 0; i < 256; ++i) {
        info.colors[i] = RGBQUAD{BYTE(i), BYTE(255 - i), BYTE(i / 2), 0};
        logical.entries[i] = PALETTEENTRY{BYTE(i / 2), BYTE(255 - i), BYTE(i), 0};
    }
    std::vector<BYTE> pixels(304 * 228);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = BYTE(i * 7);
    HPALETTE palette = CreatePalette(reinterpret_cast<LOGPALETTE*>(&logical));
    HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
    int x = -304, y = height / 3;
    for (auto _ : state) {
        HDC dc = port::gdi::CreateWindowDC(reinterpret_cast<HWND>(uintptr_t{0xBE7D}), target);
        x = x > width ? -304 : x + 5;
        RECT strip = {x - 5, y, x, y + 228};
        FillRect(dc, &strip, black);
        HPALETTE old = SelectPalette(dc, palette, TRUE);
        RealizePalette(dc);
        StretchDIBits(dc, x, y, 304, 228, 0, 0, 304, 228, pixels.data(), reinterpret_cast<BITMAPINFO*>(&info),
                      DIB_RGB_COLORS, SRCCOPY);
        SelectPalette(dc, old, FALSE);
        port::gdi::DeleteWindowDC(dc);
        pixman_region32_t damage;
        pixman_region32_init(&damage);
        surface.TakeDamage(&damage);
        pixman_region32_fini(&damage);
    }
    DeleteObject(black);
    DeleteObject(palette);
}

}  // namespace

BENCHMARK(ParadeTick)
    ->Args({640, 480})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(SpotlightTick)
    ->Args({640, 480})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond);
// A fixed number of ticks, for dividing a callgrind count.
BENCHMARK(SpotlightTick)
    ->Name("SpotlightTick/counted")
    ->Args({640, 480})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Iterations(1000);
BENCHMARK_MAIN();
