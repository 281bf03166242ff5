/*
 * Opens the compositor connection and binds the globals the backend draws and reads input through.
 * Connect creates the object, whose constructor attaches the registry listener, and one round trip
 * then has OnGlobal call Global once per announced global. Outputs, and the xdg-output manager
 * that describes them, go to WaylandOutputs. When a global leaves the registry, GlobalRemoved asks
 * that list, and the removal handler hears only of outputs.
 */
#include "WaylandGlobals.h"

#include "viewporter-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#include "xdg-decoration-unstable-v1-client-protocol.h"
#include "xdg-output-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

#include <wayland-client.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace port::wayland {
namespace {

// The registry passes back the WaylandGlobals given as listener data in the constructor.
void OnGlobal(void* data, wl_registry*, uint32_t name, const char* interface, uint32_t version) {
    static_cast<WaylandGlobals*>(data)->Global(name, interface, version);
}

void OnGlobalRemove(void* data, wl_registry*, uint32_t name) {
    static_cast<WaylandGlobals*>(data)->GlobalRemoved(name);
}

const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

// A compositor that finds us unresponsive may end the connection.
void OnPing(void*, xdg_wm_base* base, uint32_t serial) {
    // The ping listener is added with null data, since the pong needs only the base object and the
    // serial.
    xdg_wm_base_pong(base, serial);
}

const xdg_wm_base_listener kWmBaseListener = {OnPing};

template <typename T>
T* Bind(wl_registry* registry, uint32_t name, const wl_interface* interface, uint32_t version,
        uint32_t most) {
    // Binds at the lower of the announced version and the highest we handle, so newer events we
    // lack listeners for are never sent: a seat announced at version 9 is bound at 5, one at 3
    // stays at 3.
    return static_cast<T*>(wl_registry_bind(registry, name, interface, std::min(version, most)));
}

}  // namespace

std::unique_ptr<WaylandGlobals> WaylandGlobals::Connect(std::string* error) {
    // A null name lets libwayland pick the socket from the environment (WAYLAND_DISPLAY).
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        *error = "cannot connect to the Wayland compositor";
        return nullptr;
    }
    // From here on, each failed check returns null and the unique_ptr's destructor releases
    // whatever was bound and disconnects.
    std::unique_ptr<WaylandGlobals> globals(new WaylandGlobals(display));
    // The round trip lists the globals; what the bound ones say of themselves comes after,
    // once their listeners are in place.
    if (wl_display_roundtrip(display) < 0) {
        *error = "the Wayland compositor ended the connection";
        return nullptr;
    }
    // A compositor below version 4 counts as missing here, because Global skips binding it.
    if (globals->m_compositor == nullptr || globals->m_shm == nullptr) {
        *error = "the Wayland compositor offers no surfaces in shared memory";
        return nullptr;
    }
    if (globals->m_wmBase == nullptr && globals->m_layerShell == nullptr) {
        *error = "the Wayland compositor offers neither layer-shell nor xdg-shell";
        return nullptr;
    }
    return globals;
}

WaylandGlobals::WaylandGlobals(wl_display* display) : m_display(display) {
    m_registry = wl_display_get_registry(display);
    wl_registry_add_listener(m_registry, &kRegistryListener, this);
}

// Protocol objects go before the registry, and the registry before the connection, since each
// proxy needs the display to be destroyed.
WaylandGlobals::~WaylandGlobals() {
    m_outputs.reset();
    if (m_decorations)
        zxdg_decoration_manager_v1_destroy(m_decorations);
    if (m_viewporter)
        wp_viewporter_destroy(m_viewporter);
    if (m_layerShell)
        zwlr_layer_shell_v1_destroy(m_layerShell);
    if (m_wmBase)
        xdg_wm_base_destroy(m_wmBase);
    if (m_seat)
        wl_seat_destroy(m_seat);
    if (m_shm)
        wl_shm_destroy(m_shm);
    if (m_compositor)
        wl_compositor_destroy(m_compositor);
    wl_registry_destroy(m_registry);
    wl_display_disconnect(m_display);
}

// Dispatches on the interface name; interfaces not listed are ignored. Layer-shell is skipped
// whenever VARNO_NO_LAYER_SHELL is set at all, whatever its value, so the shells fall back to
// xdg-shell.
void WaylandGlobals::Global(uint32_t name, const char* interface, uint32_t version) {
    if (std::strcmp(interface, wl_compositor_interface.name) == 0) {
        // damage_buffer came with version 4.
        if (version >= 4)
            m_compositor = Bind<wl_compositor>(m_registry, name, &wl_compositor_interface, version, 4);
    } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
        m_shm = Bind<wl_shm>(m_registry, name, &wl_shm_interface, version, 1);
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && m_seat == nullptr) {
        // Only the first seat announced is bound; later seats are ignored.
        m_seat = Bind<wl_seat>(m_registry, name, &wl_seat_interface, version, 5);
    } else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0) {
        m_wmBase = Bind<xdg_wm_base>(m_registry, name, &xdg_wm_base_interface, version, 2);
        // The listener is attached at bind time so that pings sent during startup are answered.
        xdg_wm_base_add_listener(m_wmBase, &kWmBaseListener, nullptr);
    } else if (std::strcmp(interface, zwlr_layer_shell_v1_interface.name) == 0 &&
               !std::getenv("VARNO_NO_LAYER_SHELL")) {
        // VARNO_NO_LAYER_SHELL=1 tries the full-screen windows of compositors without it.
        m_layerShell =
            Bind<zwlr_layer_shell_v1>(m_registry, name, &zwlr_layer_shell_v1_interface, version, 4);
    } else if (std::strcmp(interface, zxdg_decoration_manager_v1_interface.name) == 0) {
        m_decorations = Bind<zxdg_decoration_manager_v1>(m_registry, name,
                                                         &zxdg_decoration_manager_v1_interface, version, 1);
    } else if (std::strcmp(interface, wp_viewporter_interface.name) == 0) {
        m_viewporter = Bind<wp_viewporter>(m_registry, name, &wp_viewporter_interface, version, 1);
    } else if (std::strcmp(interface, zxdg_output_manager_v1_interface.name) == 0) {
        m_outputs->UseXdgOutputs(
            Bind<zxdg_output_manager_v1>(m_registry, name, &zxdg_output_manager_v1_interface, version, 3));
    } else if (std::strcmp(interface, wl_output_interface.name) == 0) {
        // The registry name is kept by the output list, so GlobalRemoved can match it later.
        m_outputs->Add(m_registry, name, version);
    }
}

void WaylandGlobals::GlobalRemoved(uint32_t name) {
    // The handler runs only when the name belonged to an output and a handler was set; other
    // globals leaving are ignored.
    if (m_outputs->Remove(name) && m_outputRemoved)
        m_outputRemoved(name);
}

}  // namespace port::wayland
