// Whether the compositor shows any of our surfaces, judged by its frame callbacks.
//
// A compositor answers a surface's frame request when it next draws the surface; one that
// no longer shows it (its output is off, asleep, or the surface is covered or on another
// workspace) simply stops answering, and says nothing else. So a request left unanswered
// for longer than any showing compositor takes marks its surface unseen, and the next
// answer marks it seen again. A compositor that shows the surface answers within a
// refresh or two (17 ms at 60 Hz), a software renderer under load within a few more; a
// quarter of a second, five of the show's ticks, is far past that, yet short enough that
// the show rests almost as soon as the screen goes dark. Judging wrongly costs little: the
// clock stands still until the late answer comes.
//
// Nobody watches once every surface of ours is unseen. A surface that asks for nothing
// (a black window on another monitor, drawn once) gives no sign either way, so while
// another one goes unanswered it is asked again (probed), at most once a patience: if that
// is not answered either, every monitor is dark. Without an unanswered request nothing
// is judged: a picture that stands still is no sign that nobody sees it.
#pragma once

#include "backends/Backend.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace port::wayland {

class FrameWatch {
public:
    static constexpr uint32_t kPatienceMs = 250;

    // `surface` asked for a frame callback at `nowMs` (a later request while one waits
    // changes nothing: the compositor answers them together).
    void Requested(NativeWindow surface, uint32_t nowMs);
    // The compositor drew `surface`.
    void Answered(NativeWindow surface, uint32_t nowMs);
    void Forget(NativeWindow surface);

    // Whether anybody can see one of our surfaces at `nowMs`; true without surfaces.
    bool Watched(uint32_t nowMs) const;
    // The surfaces to ask for a frame now, to learn whether they are still seen.
    std::vector<NativeWindow> ToProbe(uint32_t nowMs) const;
    // Milliseconds until a waiting request is overdue; -1 while none is pending that
    // could still change the verdict.
    int MsUntilOverdue(uint32_t nowMs) const;

private:
    struct State {
        std::optional<uint32_t> waitingSince;
        std::optional<uint32_t> answeredAt;
    };
    static bool Overdue(const State& state, uint32_t nowMs);

    std::map<NativeWindow, State> m_surfaces;
};

}  // namespace port::wayland
