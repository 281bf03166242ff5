// The compositor's outputs, kept up to date as they come, change and go.
//
// wl_output says what an output is (mode, scale, rotation and, from version 4, its name);
// xdg-output, where offered, says where it lies in the compositor's layout in logical
// pixels and names it on compositors whose wl_output is older.
#pragma once

#include "OutputLayout.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct wl_output;
struct wl_registry;
struct zxdg_output_manager_v1;
struct zxdg_output_v1;

namespace port::wayland {

class WaylandOutputs {
public:
    WaylandOutputs();
    ~WaylandOutputs();
    WaylandOutputs(const WaylandOutputs&) = delete;
    WaylandOutputs& operator=(const WaylandOutputs&) = delete;

    // Called each time the compositor has finished describing an output (`id`), the first
    // time and after every change.
    void OnChange(std::function<void(uint32_t id)> handler) { m_changed = std::move(handler); }

    void Add(wl_registry* registry, uint32_t id, uint32_t version);
    // False when `id` is not one of the outputs.
    bool Remove(uint32_t id);
    void UseXdgOutputs(zxdg_output_manager_v1* manager);

    std::vector<OutputState> States() const;
    wl_output* Find(uint32_t id) const;
    uint32_t IdOf(const wl_output* output) const;

    struct Entry;
    // The compositor has finished describing an output.
    void NotifyChanged(uint32_t id);

private:
    void Describe(Entry& entry);

    std::vector<std::unique_ptr<Entry>> m_entries;
    zxdg_output_manager_v1* m_xdgManager = nullptr;
    std::function<void(uint32_t)> m_changed;
};

}  // namespace port::wayland
