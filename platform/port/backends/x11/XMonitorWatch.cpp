#include "XMonitorWatch.h"

#include "XScreenLayout.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace port::x11 {

XMonitorWatch::XMonitorWatch(Display* display, const char* scaleSetting) : m_display(display) {
    int errorBase = 0;
    if (XRRQueryExtension(display, &m_randrEventBase, &errorBase))
        XRRSelectInput(display, DefaultRootWindow(display), RRScreenChangeNotifyMask);
    else
        m_randrEventBase = -1;
    m_monitors = ReadMonitors(display);
    // The program's origin stays where the primary monitor was at the start: its windows
    // were placed from there.
    m_screen = LogicalScreen(ChooseScale(display, scaleSetting), m_monitors.front().x, m_monitors.front().y);
}

bool XMonitorWatch::Handle(const XEvent& event) {
    if (m_randrEventBase < 0 || event.type != m_randrEventBase + RRScreenChangeNotify)
        return false;
    XRRUpdateConfiguration(const_cast<XEvent*>(&event));
    m_monitors = ReadMonitors(m_display);
    return true;
}

}  // namespace port::x11
