/*
 * Keeps for each surface when its pending frame request began and when it was last answered;
 * Watched, ToProbe and MsUntilOverdue judge from those two times against kPatienceMs. An entry
 * appears on the first Requested or Answered and leaves only through Forget.
 */
#include "FrameWatch.h"

namespace port::wayland {

void FrameWatch::Requested(NativeWindow surface, uint32_t nowMs) {
    State& state = m_surfaces[surface];
    // Only the first request of a wait sets the start, so repeated requests cannot postpone the
    // verdict.
    if (!state.waitingSince)
        state.waitingSince = nowMs;
}

void FrameWatch::Answered(NativeWindow surface, uint32_t nowMs) {
    State& state = m_surfaces[surface];
    state.waitingSince.reset();
    state.answeredAt = nowMs;
}

void FrameWatch::Forget(NativeWindow surface) {
    m_surfaces.erase(surface);
}

bool FrameWatch::Overdue(const State& state, uint32_t nowMs) {
    // Unsigned subtraction stays right across the millisecond clock's wrap.
    return state.waitingSince && nowMs - *state.waitingSince >= kPatienceMs;
}

bool FrameWatch::Watched(uint32_t nowMs) const {
    for (const auto& [surface, state] : m_surfaces)
        if (!Overdue(state, nowMs))
            return true;
    // Reached only when every surface is overdue: false then, unless there are none.
    return m_surfaces.empty();
}

std::vector<NativeWindow> FrameWatch::ToProbe(uint32_t nowMs) const {
    bool doubt = false;
    for (const auto& [surface, state] : m_surfaces)
        doubt = doubt || Overdue(state, nowMs);
    std::vector<NativeWindow> quiet;
    if (!doubt)
        return quiet;
    for (const auto& [surface, state] : m_surfaces)
        if (!state.waitingSince && (!state.answeredAt || nowMs - *state.answeredAt >= kPatienceMs))
            quiet.push_back(surface);
    return quiet;
}

int FrameWatch::MsUntilOverdue(uint32_t nowMs) const {
    int soonest = -1;
    for (const auto& [surface, state] : m_surfaces) {
        if (!state.waitingSince || Overdue(state, nowMs))
            continue;
        // Waiting since 1000, at 1100 this leaves 150 ms.
        const int left = static_cast<int>(kPatienceMs - (nowMs - *state.waitingSince));
        if (soonest < 0 || left < soonest)
            soonest = left;
    }
    return soonest;
}

}  // namespace port::wayland
