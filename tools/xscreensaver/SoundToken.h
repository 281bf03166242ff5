// One sound per display. The daemon runs one instance of the display mode per monitor; only
// the first to take this display-wide token plays the clips, the others run silent. The
// token is an X selection owned through a connection of our own, so the server hands it
// back when its holder ends, however it ends.
#pragma once

struct _XDisplay;

class SoundToken {
public:
    SoundToken() = default;
    ~SoundToken();
    SoundToken(const SoundToken&) = delete;
    SoundToken& operator=(const SoundToken&) = delete;

    // True when this process holds the token (now or already); false when another does or
    // the display cannot be reached.
    bool Take();

private:
    _XDisplay* m_display = nullptr;
    bool m_held = false;
};
