// Whether another program has taken the keyboard from the show.
//
// The keyboard moves between our own surfaces as they come and go, leaving one before it
// enters the next. Only when none of our full-screen surfaces has had it for a moment has
// someone else taken it (a screen locker, another saver), and the show ends, as it does on
// X11 when another window takes the keyboard.
#pragma once

#include <cstdint>
#include <optional>

namespace port::wayland {

class KeyboardWatch {
public:
    static constexpr uint32_t kGraceMs = 300;

    // Where the keyboard is at `nowMs`; true once, when it has been taken from us.
    bool Update(bool ours, uint32_t nowMs);
    // Milliseconds until the keyboard's absence is judged; -1 while nothing is pending.
    int GraceLeft(uint32_t nowMs) const;

private:
    bool m_had = false;
    std::optional<uint32_t> m_lostAt;
};

}  // namespace port::wayland
