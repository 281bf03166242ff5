// The connection to the compositor and the global objects it offers.
//
// The registry announces what the compositor can do; we bind what the backend uses: the
// compositor and shared memory (required), the shells (layer-shell for covering outputs,
// xdg-shell for windows), the seat for input, and the outputs.
#pragma once

#include "WaylandOutputs.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct wl_compositor;
struct wl_display;
struct wl_registry;
struct wl_seat;
struct wl_shm;
struct wp_viewporter;
struct xdg_wm_base;
struct zxdg_decoration_manager_v1;
struct zwlr_layer_shell_v1;

namespace port::wayland {

class WaylandGlobals {
public:
    // Null, and a reason, when there is no compositor or it lacks what we need.
    static std::unique_ptr<WaylandGlobals> Connect(std::string* error);
    ~WaylandGlobals();
    WaylandGlobals(const WaylandGlobals&) = delete;
    WaylandGlobals& operator=(const WaylandGlobals&) = delete;

    wl_display* Display() const { return m_display; }
    wl_compositor* Compositor() const { return m_compositor; }
    wl_shm* Shm() const { return m_shm; }
    wl_seat* Seat() const { return m_seat; }
    xdg_wm_base* WmBase() const { return m_wmBase; }
    // Null where the compositor does not offer layer-shell.
    zwlr_layer_shell_v1* LayerShell() const { return m_layerShell; }
    // Null where the compositor draws no title bars (they are then nobody's).
    zxdg_decoration_manager_v1* Decorations() const { return m_decorations; }
    // Null where the compositor cannot show a buffer at a size of our choosing.
    wp_viewporter* Viewporter() const { return m_viewporter; }
    WaylandOutputs& Outputs() { return *m_outputs; }

    // Called when an output goes away, after it has left the list.
    void OnOutputRemoved(std::function<void(uint32_t id)> handler) { m_outputRemoved = std::move(handler); }

    void Global(uint32_t name, const char* interface, uint32_t version);
    void GlobalRemoved(uint32_t name);

private:
    explicit WaylandGlobals(wl_display* display);

    wl_display* m_display;
    wl_registry* m_registry = nullptr;
    wl_compositor* m_compositor = nullptr;
    wl_shm* m_shm = nullptr;
    wl_seat* m_seat = nullptr;
    xdg_wm_base* m_wmBase = nullptr;
    zwlr_layer_shell_v1* m_layerShell = nullptr;
    wp_viewporter* m_viewporter = nullptr;
    zxdg_decoration_manager_v1* m_decorations = nullptr;
    // Let go of before the connection closes.
    std::unique_ptr<WaylandOutputs> m_outputs = std::make_unique<WaylandOutputs>();
    std::function<void(uint32_t)> m_outputRemoved;
};

}  // namespace port::wayland
