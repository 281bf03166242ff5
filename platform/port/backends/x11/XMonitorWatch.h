// The X display's monitors, kept up to date as they change (RandR screen, CRTC and output
// changes), and the logical screen the program sees on them.
#pragma once

#include "backends/Backend.h"
#include "backends/LogicalScreen.h"

#include <vector>

struct _XDisplay;
union _XEvent;

namespace port::x11 {

class XMonitorWatch {
public:
    // Reads the monitors, chooses the scale (`scaleSetting`: VARNO_SCALE's value) and asks
    // to hear of screen changes where the server offers RandR.
    XMonitorWatch(_XDisplay* display, const char* scaleSetting);

    // In the server's pixels and root coordinates, the primary monitor first.
    const std::vector<Monitor>& Physical() const { return m_monitors; }
    const LogicalScreen& Screen() const { return m_screen; }

    // True when `event` was a screen change that changed the monitors; they have then been
    // read again, and the program's origin has moved to the primary monitor's new corner
    // (the scale stays: the windows' images were made for it).
    bool Handle(const _XEvent& event);
    // Whether `event` is one of RandR's, which only this watch wants.
    bool IsRandrEvent(const _XEvent& event) const;

private:
    _XDisplay* m_display;
    int m_randrEventBase = -1;
    std::vector<Monitor> m_monitors;
    LogicalScreen m_screen;
};

}  // namespace port::x11
