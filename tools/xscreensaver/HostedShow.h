// The show inside a window of another program (the daemon's, a settings preview's), kept
// the size of that window. The show lays itself out once, on its first tick, for the
// window it was made in; when the host window settles on a new size, the show window is
// made again in it and the show starts over, as a new run of the program would.
#pragma once

#include "ResizeWatch.h"
#include "Win32Api.h"

#include <optional>

class CWnd;

class HostedShow {
public:
    HostedShow(HWND hWndHost, uint32_t settleMs);

    // Makes the show window, filling the host's client area; null when it cannot be made.
    CWnd* Open();
    // Looks at the host's size at `nowMs`. Once a new size has held for the settle period,
    // the show window is destroyed and a new one made. False when that one cannot be made.
    bool Follow(uint32_t nowMs);

    CWnd* Window() const { return m_pShow; }

private:
    HWND m_hWndHost;
    uint32_t m_settleMs;
    CWnd* m_pShow = nullptr;    // deletes itself after its last message
    HWND m_hWndShow = nullptr;  // tells whether m_pShow is still there
    std::optional<ResizeWatch> m_resizeWatch;
};
