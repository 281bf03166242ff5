// A Wayland surface with the role that puts it on screen.
//
// Full-screen windows cover one output each: where the compositor offers layer-shell, as a
// surface in the overlay layer anchored to all four edges that takes the keyboard for
// itself; elsewhere as an xdg-shell toplevel made full screen on that output. Any other
// window (dialogs, message boxes) is an ordinary xdg-shell toplevel of a fixed size.
#pragma once

#include "SurfacePresenter.h"
#include "backends/Backend.h"

#include <functional>
#include <memory>
#include <string>

struct wl_output;
struct wl_surface;
struct xdg_surface;
struct xdg_toplevel;
struct zwlr_layer_surface_v1;

namespace port::wayland {

class WaylandGlobals;

class ShellSurface {
public:
    struct Handlers {
        // The compositor's size for the surface, in logical pixels (0 where it leaves it to us).
        std::function<void(int width, int height)> configured;
        // The user or the compositor closed it (the close box; for a layer surface, its output went).
        std::function<void()> closed;
    };

    // Covers `output` (null: one the compositor picks); null when nothing can.
    static std::unique_ptr<ShellSurface> CreateFullScreen(WaylandGlobals& globals, wl_output* output,
                                                          int scale, Surface* pixels, Handlers handlers);
    static std::unique_ptr<ShellSurface> CreateToplevel(WaylandGlobals& globals, const NativeWindowSpec& spec,
                                                        int scale, Surface* pixels, Handlers handlers);
    ~ShellSurface();
    ShellSurface(const ShellSurface&) = delete;
    ShellSurface& operator=(const ShellSurface&) = delete;

    wl_surface* Handle() const { return m_surface; }
    SurfacePresenter& Presenter() { return *m_presenter; }
    bool IsFullScreen() const { return m_fullScreen; }
    void SetTitle(const std::string& title);
    void SetScale(int scale);

    // Called from the compositor's events.
    void LayerConfigure(uint32_t serial, int width, int height);
    void XdgConfigure(uint32_t serial);
    void ToplevelConfigure(int width, int height);
    void Closed();

private:
    ShellSurface(WaylandGlobals& globals, int scale, Surface* pixels, Handlers handlers);
    bool MakeLayer(WaylandGlobals& globals, wl_output* output);
    bool MakeToplevel(WaylandGlobals& globals, const NativeWindowSpec& spec, wl_output* fullScreenOn);
    void Acknowledged();

    wl_surface* m_surface = nullptr;
    zwlr_layer_surface_v1* m_layer = nullptr;
    xdg_surface* m_xdgSurface = nullptr;
    xdg_toplevel* m_toplevel = nullptr;
    bool m_fullScreen = false;
    bool m_acknowledged = false;
    int m_scale = 1;
    int m_configuredWidth = 0;
    int m_configuredHeight = 0;
    Handlers m_handlers;
    std::unique_ptr<SurfacePresenter> m_presenter;
};

}  // namespace port::wayland
