// A Wayland surface with the role that puts it on screen.
//
// Full-screen windows cover one output each: where the compositor offers layer-shell, as a
// surface in the overlay layer anchored to all four edges that takes the keyboard for
// itself; elsewhere as an xdg-shell toplevel made full screen on that output. Any other
// window (dialogs, message boxes) is an ordinary xdg-shell toplevel of a fixed size.
//
// A full-screen surface on an output of a fractional scale gets a buffer of the output's
// own pixels, shown one to one at the compositor's logical size (a viewport), so the
// show's whole-number blocks stay crisp instead of being resampled by the compositor.
#pragma once

#include "SurfacePresenter.h"
#include "backends/Backend.h"

#include <functional>
#include <memory>
#include <string>

struct wl_output;
struct wl_surface;
struct wp_viewport;
struct xdg_surface;
struct xdg_toplevel;
struct zxdg_toplevel_decoration_v1;
struct zwlr_layer_surface_v1;

namespace port::wayland {

class WaylandGlobals;

class ShellSurface {
public:
    struct Handlers {
        // The compositor's size for the surface in the program's pixels (0: ours to choose).
        std::function<void(int width, int height)> configured;
        // The user or the compositor closed it (the close box; for a layer surface, its output went).
        std::function<void()> closed;
    };

    // How the output shows the program's pixels: `whole` physical pixels a side each, the
    // output having `factor` physical pixels per logical one.
    struct Scale {
        int whole = 1;
        double factor = 1.0;
    };

    // Covers `output` (null: one the compositor picks); null when nothing can.
    static std::unique_ptr<ShellSurface> CreateFullScreen(WaylandGlobals& globals, wl_output* output,
                                                          Scale scale, Surface* pixels, Handlers handlers);
    static std::unique_ptr<ShellSurface> CreateToplevel(WaylandGlobals& globals, const NativeWindowSpec& desc,
                                                        int scale, Surface* pixels, Handlers handlers);
    ~ShellSurface();
    ShellSurface(const ShellSurface&) = delete;
    ShellSurface& operator=(const ShellSurface&) = delete;

    wl_surface* Handle() const { return m_surface; }
    SurfacePresenter& Presenter() { return *m_presenter; }
    bool IsFullScreen() const { return m_fullScreen; }
    void SetTitle(const std::string& title);
    void SetScale(Scale scale);
    // A position on the surface, in the compositor's logical pixels, as the window's pixel.
    void ToPixels(double x, double y, int* pixelX, int* pixelY) const;

    // Called from the compositor's events.
    void LayerConfigure(uint32_t serial, int width, int height);
    void XdgConfigure(uint32_t serial);
    void ToplevelConfigure(int width, int height);
    void Closed();

private:
    ShellSurface(WaylandGlobals& globals, Scale scale, Surface* pixels, Handlers handlers);
    bool Fractional() const { return m_viewport != nullptr && m_scale.factor != double(m_scale.whole); }
    bool MakeLayer(WaylandGlobals& globals, wl_output* output);
    bool MakeToplevel(WaylandGlobals& globals, const NativeWindowSpec& desc, wl_output* fullScreenOn);
    void Acknowledged();
    void ConfigureFractional();

    wl_surface* m_surface = nullptr;
    zwlr_layer_surface_v1* m_layer = nullptr;
    xdg_surface* m_xdgSurface = nullptr;
    xdg_toplevel* m_toplevel = nullptr;
    zxdg_toplevel_decoration_v1* m_decoration = nullptr;
    bool m_fullScreen = false;
    bool m_acknowledged = false;
    Scale m_scale;
    wp_viewport* m_viewport = nullptr;
    int m_configuredWidth = 0;
    int m_configuredHeight = 0;
    Handlers m_handlers;
    std::unique_ptr<SurfacePresenter> m_presenter;
};

}  // namespace port::wayland
