/*
 * Gives a Wayland surface a shell role and keeps its size and scale in step with the compositor. A
 * full-screen surface becomes a layer-shell overlay when the compositor offers one, else a
 * full-screen xdg toplevel; a dialog is a fixed-size toplevel. Configure events arrive through the
 * listener callbacks, are acknowledged and run Acknowledged, which sets the viewport, reports the
 * size to the configured handler and tells the SurfacePresenter its scale.
 */
#include "ShellSurface.h"

#include "WaylandGlobals.h"
#include "viewporter-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#include "xdg-decoration-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

#include <wayland-client.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace port::wayland {
namespace {

constexpr const char* kNamespace = "varno";

// Each callback gets the ShellSurface as its data pointer, registered by add_listener in MakeLayer
// or MakeToplevel.
void OnLayerConfigure(void* data, zwlr_layer_surface_v1*, uint32_t serial, uint32_t width, uint32_t height) {
    static_cast<ShellSurface*>(data)->LayerConfigure(serial, int(width), int(height));
}

void OnLayerClosed(void* data, zwlr_layer_surface_v1*) {
    static_cast<ShellSurface*>(data)->Closed();
}

const zwlr_layer_surface_v1_listener kLayerListener = {OnLayerConfigure, OnLayerClosed};

void OnXdgSurfaceConfigure(void* data, xdg_surface*, uint32_t serial) {
    static_cast<ShellSurface*>(data)->XdgConfigure(serial);
}

const xdg_surface_listener kXdgSurfaceListener = {OnXdgSurfaceConfigure};

void OnToplevelConfigure(void* data, xdg_toplevel*, int32_t width, int32_t height, wl_array*) {
    static_cast<ShellSurface*>(data)->ToplevelConfigure(width, height);
}

void OnToplevelClose(void* data, xdg_toplevel*) {
    static_cast<ShellSurface*>(data)->Closed();
}

// Bounds and capabilities are ignored, but each listener entry needs a function for an event the
// compositor may send.
void OnToplevelBounds(void*, xdg_toplevel*, int32_t, int32_t) {}

void OnToplevelCapabilities(void*, xdg_toplevel*, wl_array*) {}

const xdg_toplevel_listener kToplevelListener = {OnToplevelConfigure, OnToplevelClose, OnToplevelBounds,
                                                 OnToplevelCapabilities};

}  // namespace

ShellSurface::ShellSurface(WaylandGlobals& globals, Scale scale, Surface* pixels, Handlers handlers)
    : m_scale(scale), m_handlers(std::move(handlers)) {
    m_surface = wl_compositor_create_surface(globals.Compositor());
    wl_region* opaque = wl_compositor_create_region(globals.Compositor());
    // The surface is opaque at any size, so the compositor need not draw what lies beneath it.
    wl_region_add(opaque, 0, 0, INT32_MAX, INT32_MAX);
    wl_surface_set_opaque_region(m_surface, opaque);
    wl_region_destroy(opaque);
    m_presenter = std::make_unique<SurfacePresenter>(globals.Shm(), m_surface, pixels);
}

ShellSurface::~ShellSurface() {
    // The presenter goes first since it uses the surface; role objects go before the objects they
    // were made from, and the wl_surface last.
    m_presenter.reset();
    if (m_viewport)
        wp_viewport_destroy(m_viewport);
    if (m_layer)
        zwlr_layer_surface_v1_destroy(m_layer);
    if (m_decoration)
        zxdg_toplevel_decoration_v1_destroy(m_decoration);
    if (m_toplevel)
        xdg_toplevel_destroy(m_toplevel);
    if (m_xdgSurface)
        xdg_surface_destroy(m_xdgSurface);
    wl_surface_destroy(m_surface);
}

std::unique_ptr<ShellSurface> ShellSurface::CreateFullScreen(WaylandGlobals& globals, wl_output* output,
                                                             Scale scale, Surface* pixels,
                                                             Handlers handlers) {
    std::unique_ptr<ShellSurface> shell(new ShellSurface(globals, scale, pixels, std::move(handlers)));
    shell->m_fullScreen = true;
    if (globals.Viewporter())
        shell->m_viewport = wp_viewporter_get_viewport(globals.Viewporter(), shell->m_surface);
    // The layer shell is preferred; without it the surface asks to be a full-screen toplevel on
    // the output, and without the xdg shell either nothing is made. The empty spec goes unused, as
    // the full-screen branch reads no title or size.
    if (globals.LayerShell() ? shell->MakeLayer(globals, output)
                             : shell->MakeToplevel(globals, NativeWindowSpec{}, output))
        return shell;
    return nullptr;
}

std::unique_ptr<ShellSurface> ShellSurface::CreateToplevel(WaylandGlobals& globals,
                                                           const NativeWindowSpec& desc, int scale,
                                                           Surface* pixels, Handlers handlers) {
    std::unique_ptr<ShellSurface> shell(
        new ShellSurface(globals, Scale{scale, double(scale)}, pixels, std::move(handlers)));
    if (globals.WmBase() && shell->MakeToplevel(globals, desc, nullptr))
        return shell;
    return nullptr;
}

// Above everything, even panels that keep an edge for themselves, and the keyboard ours.
bool ShellSurface::MakeLayer(WaylandGlobals& globals, wl_output* output) {
    m_layer = zwlr_layer_shell_v1_get_layer_surface(globals.LayerShell(), m_surface, output,
                                                    ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, kNamespace);
    zwlr_layer_surface_v1_add_listener(m_layer, &kLayerListener, this);
    // Size 0 with all four edges anchored lets the compositor stretch the surface over the whole
    // output.
    zwlr_layer_surface_v1_set_size(m_layer, 0, 0);
    zwlr_layer_surface_v1_set_anchor(
        m_layer, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                     ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
    // -1 keeps the surface from being moved aside by other surfaces' exclusive zones.
    zwlr_layer_surface_v1_set_exclusive_zone(m_layer, -1);
    zwlr_layer_surface_v1_set_keyboard_interactivity(m_layer,
                                                     ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_EXCLUSIVE);
    // This first commit carries no buffer; it asks for the configure that must come before any
    // frame.
    wl_surface_commit(m_surface);
    return true;
}

bool ShellSurface::MakeToplevel(WaylandGlobals& globals, const NativeWindowSpec& desc,
                                wl_output* fullScreenOn) {
    if (globals.WmBase() == nullptr)
        return false;
    m_xdgSurface = xdg_wm_base_get_xdg_surface(globals.WmBase(), m_surface);
    xdg_surface_add_listener(m_xdgSurface, &kXdgSurfaceListener, this);
    m_toplevel = xdg_surface_get_toplevel(m_xdgSurface);
    xdg_toplevel_add_listener(m_toplevel, &kToplevelListener, this);
    xdg_toplevel_set_app_id(m_toplevel, kNamespace);
    if (m_fullScreen) {
        xdg_toplevel_set_fullscreen(m_toplevel, fullScreenOn);
    } else {
        // A fixed size: a tiling compositor floats such a window instead of stretching it.
        xdg_toplevel_set_title(m_toplevel, desc.title.c_str());
        xdg_toplevel_set_min_size(m_toplevel, desc.width, desc.height);
        xdg_toplevel_set_max_size(m_toplevel, desc.width, desc.height);
        // We draw no title bar of our own: a dialog's comes from the compositor.
        if (desc.decorated && globals.Decorations()) {
            m_decoration =
                zxdg_decoration_manager_v1_get_toplevel_decoration(globals.Decorations(), m_toplevel);
            zxdg_toplevel_decoration_v1_set_mode(m_decoration, ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE);
        }
    }
    wl_surface_commit(m_surface);
    return true;
}

void ShellSurface::SetTitle(const std::string& title) {
    if (m_toplevel)
        xdg_toplevel_set_title(m_toplevel, title.c_str());
}

void ShellSurface::SetScale(Scale scale) {
    // An unchanged scale does nothing; a changed one before the first configure is applied when
    // that configure comes.
    if (scale.whole == m_scale.whole && scale.factor == m_scale.factor)
        return;
    m_scale = scale;
    if (m_acknowledged)
        Acknowledged();
}

void ShellSurface::ToPixels(double x, double y, int* pixelX, int* pixelY) const {
    // Surface coordinates are compositor logical units; at a fractional scale they become pixels
    // at factor over whole, so with 1.5 and 1, x = 100 becomes 150. At a whole scale one logical
    // unit is already one program pixel.
    const double toPixels = Fractional() ? m_scale.factor / m_scale.whole : 1.0;
    *pixelX = static_cast<int>(std::floor(x * toPixels));
    *pixelY = static_cast<int>(std::floor(y * toPixels));
}

void ShellSurface::LayerConfigure(uint32_t serial, int width, int height) {
    // The layer configure carries both serial and size, so it is acknowledged and applied at once.
    zwlr_layer_surface_v1_ack_configure(m_layer, serial);
    m_configuredWidth = width;
    m_configuredHeight = height;
    Acknowledged();
}

// The toplevel's size is only stored; it takes effect when the xdg_surface configure that follows
// is acknowledged. A width or height of 0 leaves that size to us.
void ShellSurface::ToplevelConfigure(int width, int height) {
    m_configuredWidth = width;
    m_configuredHeight = height;
}

void ShellSurface::XdgConfigure(uint32_t serial) {
    xdg_surface_ack_configure(m_xdgSurface, serial);
    Acknowledged();
}

void ShellSurface::Acknowledged() {
    m_acknowledged = true;
    // Without a size from the compositor there is nothing to scale, so the whole-number path is
    // taken.
    if (Fractional() && m_configuredWidth > 0 && m_configuredHeight > 0) {
        ConfigureFractional();
        return;
    }
    if (m_viewport)
        wp_viewport_set_destination(m_viewport, -1, -1);
    // Only a full-screen window follows the compositor's size; a dialog keeps its own.
    if (m_fullScreen && m_handlers.configured)
        m_handlers.configured(m_configuredWidth, m_configuredHeight);
    m_presenter->Configured({m_scale.whole, m_scale.whole, 0, 0});
}

// The buffer has the output's pixels under the surface; the program, those divided by the
// whole-number scale.
void ShellSurface::ConfigureFractional() {
    // 1280x720 logical at 1.5 gives a 1920x1080 buffer; at whole scale 1 the program gets
    // 1920x1080, and the viewport shrinks the buffer back onto 1280x720.
    const int bufferWidth = static_cast<int>(std::lround(m_configuredWidth * m_scale.factor));
    const int bufferHeight = static_cast<int>(std::lround(m_configuredHeight * m_scale.factor));
    wp_viewport_set_destination(m_viewport, m_configuredWidth, m_configuredHeight);
    if (m_handlers.configured)
        m_handlers.configured(std::max(bufferWidth / m_scale.whole, 1),
                              std::max(bufferHeight / m_scale.whole, 1));
    m_presenter->Configured({m_scale.whole, 1, bufferWidth, bufferHeight});
}

void ShellSurface::Closed() {
    // Reached from both the layer's closed event and the toplevel's close.
    if (m_handlers.closed)
        m_handlers.closed();
}

}  // namespace port::wayland
