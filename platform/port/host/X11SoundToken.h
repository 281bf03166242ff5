// One sound per X display. A host that runs one instance per monitor lets only the first
// to take this display-wide token play the clips. The token is an X selection owned
// through a connection of our own, so the server hands it back when its holder ends,
// however it ends.
#pragma once

struct _XDisplay;

namespace port {

class X11SoundToken {
public:
    X11SoundToken() = default;
    ~X11SoundToken();
    X11SoundToken(const X11SoundToken&) = delete;
    X11SoundToken& operator=(const X11SoundToken&) = delete;

    // True when this process holds the token (now or already); false when another does or
    // the display cannot be reached.
    bool Take();

private:
    _XDisplay* m_display = nullptr;
    bool m_held = false;
};

}  // namespace port
