/*
 * Tracks each compositor output as a heap-allocated Entry whose address is the listener data for
 * its wl_output and, once a manager is set, its xdg-output, so the callbacks write straight into
 * the entry's OutputState. Add binds the output and Describe attaches an xdg-output; UseXdgOutputs
 * may come before or after outputs are added. wl_output's done event marks the state ready and
 * reports the id through NotifyChanged. Below version 3, xdg-output's own done event reports it as
 * well. Remove and the destructor destroy the proxies, and States copies every entry's state.
 */
#include "WaylandOutputs.h"

#include "xdg-output-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <algorithm>

namespace port::wayland {

// Held through unique_ptr so the address given to the listeners stays fixed while m_entries grows
// or shrinks. placedByXdg records that xdg-output has given a position, after which wl_output's
// geometry no longer overwrites it.
struct WaylandOutputs::Entry {
    WaylandOutputs* owner = nullptr;
    OutputState state;
    wl_output* output = nullptr;
    zxdg_output_v1* xdg = nullptr;
    bool placedByXdg = false;
};

namespace {

using Entry = WaylandOutputs::Entry;

void Changed(Entry* entry);

void OnGeometry(void* data, wl_output*, int32_t x, int32_t y, int32_t, int32_t, int32_t, const char*,
                const char*, int32_t transform) {
    auto* entry = static_cast<Entry*>(data);
    // The layout position of a scaled output is logical only through xdg-output.
    if (!entry->placedByXdg) {
        entry->state.x = x;
        entry->state.y = y;
    }
    entry->state.transform = transform;
}

void OnMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
    auto* entry = static_cast<Entry*>(data);
    // Every supported mode may be announced, but only the current one sets the physical size.
    if (flags & WL_OUTPUT_MODE_CURRENT) {
        entry->state.physicalWidth = width;
        entry->state.physicalHeight = height;
    }
}

void OnDone(void* data, wl_output*) {
    auto* entry = static_cast<Entry*>(data);
    entry->state.ready = true;
    Changed(entry);
}

void OnScale(void* data, wl_output*, int32_t factor) {
    // A factor of 0 or below, e.g. -2, is stored as 1.
    static_cast<Entry*>(data)->state.scale = std::max(factor, 1);
}

void OnName(void* data, wl_output*, const char* name) {
    static_cast<Entry*>(data)->state.name = name;
}

void OnDescription(void*, wl_output*, const char*) {}

const wl_output_listener kOutputListener = {OnGeometry, OnMode, OnDone, OnScale, OnName, OnDescription};

void OnXdgPosition(void* data, zxdg_output_v1*, int32_t x, int32_t y) {
    auto* entry = static_cast<Entry*>(data);
    entry->placedByXdg = true;
    entry->state.x = x;
    entry->state.y = y;
}

void OnXdgSize(void* data, zxdg_output_v1*, int32_t width, int32_t height) {
    auto* entry = static_cast<Entry*>(data);
    entry->state.logicalWidth = width;
    entry->state.logicalHeight = height;
}

// Before xdg-output's version 3 its own done event closes its description.
void OnXdgDone(void* data, zxdg_output_v1* xdg) {
    auto* entry = static_cast<Entry*>(data);
    // The change is reported only once wl_output's done event has set ready, so an output is not
    // reported before its mode and scale are in.
    if (zxdg_output_v1_get_version(xdg) < 3 && entry->state.ready)
        Changed(entry);
}

void OnXdgName(void* data, zxdg_output_v1*, const char* name) {
    auto* entry = static_cast<Entry*>(data);
    // OnName always overwrites the name, so wl_output's name (version 4) wins whichever arrives
    // first. xdg-output's name fills in only when none came, e.g. from a version 3 output.
    if (entry->state.name.empty())
        entry->state.name = name;
}

void OnXdgDescription(void*, zxdg_output_v1*, const char*) {}

const zxdg_output_v1_listener kXdgOutputListener = {OnXdgPosition, OnXdgSize, OnXdgDone, OnXdgName,
                                                    OnXdgDescription};

}  // namespace

namespace {
void Changed(Entry* entry) {
    entry->owner->NotifyChanged(entry->state.id);
}
}  // namespace

WaylandOutputs::WaylandOutputs() = default;

// Each xdg-output is destroyed before the wl_output it describes, and the manager after all of
// them.
WaylandOutputs::~WaylandOutputs() {
    for (auto& entry : m_entries) {
        if (entry->xdg)
            zxdg_output_v1_destroy(entry->xdg);
        wl_output_destroy(entry->output);
    }
    if (m_xdgManager)
        zxdg_output_manager_v1_destroy(m_xdgManager);
}

void WaylandOutputs::NotifyChanged(uint32_t id) {
    // Without a handler set through OnChange, the change goes unreported.
    if (m_changed)
        m_changed(id);
}

// The bind is capped at version 4, the highest whose events kOutputListener covers (geometry,
// mode, done, scale, name, description). The entry is stored after its listeners and xdg-output
// are set up.
void WaylandOutputs::Add(wl_registry* registry, uint32_t id, uint32_t version) {
    auto entry = std::make_unique<Entry>();
    entry->owner = this;
    entry->state.id = id;
    entry->output =
        static_cast<wl_output*>(wl_registry_bind(registry, id, &wl_output_interface, std::min(version, 4u)));
    wl_output_add_listener(entry->output, &kOutputListener, entry.get());
    Describe(*entry);
    m_entries.push_back(std::move(entry));
}

void WaylandOutputs::Describe(Entry& entry) {
    // Does nothing until a manager is set and at most once per entry, so Add and UseXdgOutputs can
    // both call it in either order.
    if (m_xdgManager == nullptr || entry.xdg != nullptr)
        return;
    entry.xdg = zxdg_output_manager_v1_get_xdg_output(m_xdgManager, entry.output);
    zxdg_output_v1_add_listener(entry.xdg, &kXdgOutputListener, &entry);
}

void WaylandOutputs::UseXdgOutputs(zxdg_output_manager_v1* manager) {
    m_xdgManager = manager;
    for (auto& entry : m_entries)
        Describe(*entry);
}

bool WaylandOutputs::Remove(uint32_t id) {
    auto it =
        std::find_if(m_entries.begin(), m_entries.end(), [id](const auto& e) { return e->state.id == id; });
    if (it == m_entries.end())
        return false;
    if ((*it)->xdg)
        zxdg_output_v1_destroy((*it)->xdg);
    // wl_output_release, a request from version 3 on, also tells the compositor. Older outputs can
    // only have their proxy destroyed locally.
    if (wl_output_get_version((*it)->output) >= 3)
        wl_output_release((*it)->output);
    else
        wl_output_destroy((*it)->output);
    m_entries.erase(it);
    return true;
}

// Returns copies, so callers hold snapshots that later events do not change. Entries not yet ready
// are included, with ready false.
std::vector<OutputState> WaylandOutputs::States() const {
    std::vector<OutputState> states;
    states.reserve(m_entries.size());
    for (const auto& entry : m_entries)
        states.push_back(entry->state);
    return states;
}

wl_output* WaylandOutputs::Find(uint32_t id) const {
    for (const auto& entry : m_entries)
        if (entry->state.id == id)
            return entry->output;
    return nullptr;
}

uint32_t WaylandOutputs::IdOf(const wl_output* output) const {
    for (const auto& entry : m_entries)
        if (entry->output == output)
            return entry->state.id;
    // 0 when no entry holds this output.
    return 0;
}

}  // namespace port::wayland
