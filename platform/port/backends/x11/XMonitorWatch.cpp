#include "XMonitorWatch.h"

#include "XScreenLayout.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace port::x11 {

XMonitorWatch::XMonitorWatch(Display* display, const char* scaleSetting) : m_display(display) {
    int errorBase = 0;
    // A monitor switched on inside the screen's present size changes a CRTC, not the screen.
    if (XRRQueryExtension(display, &m_randrEventBase, &errorBase))
        XRRSelectInput(display, DefaultRootWindow(display),
                       RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
    else
        m_randrEventBase = -1;
    m_monitors = ReadMonitors(display);
    m_screen = LogicalScreen(ChooseScale(display, scaleSetting), m_monitors.front().x, m_monitors.front().y);
}

bool XMonitorWatch::IsRandrEvent(const XEvent& event) const {
    return m_randrEventBase >= 0 && (event.type == m_randrEventBase + RRScreenChangeNotify ||
                                     event.type == m_randrEventBase + RRNotify);
}

bool XMonitorWatch::Handle(const XEvent& event) {
    if (!IsRandrEvent(event))
        return false;
    XRRUpdateConfiguration(const_cast<XEvent*>(&event));
    // One change of layout arrives as several events; only the first that shows it counts.
    std::vector<Monitor> monitors = ReadMonitors(m_display);
    if (monitors == m_monitors)
        return false;
    m_monitors = std::move(monitors);
    // The primary monitor's corner is the origin, as on Windows, wherever it has gone.
    m_screen = LogicalScreen(m_screen.Scale(), m_monitors.front().x, m_monitors.front().y);
    return true;
}

}  // namespace port::x11
