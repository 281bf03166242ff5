/*
 * Tracks three things that hide the program: the server's screen saver coming on, DPMS putting the
 * monitors to sleep, and every tracked window being unmapped or fully covered. Handle updates the
 * saver flag and the per-window flags from events. Watched polls DPMS at most once per
 * kMonitorPowerCheckMs, then applies Visibility's rule to the snapshot Current builds.
 */
#include "XVisibilityWatch.h"

#include <X11/Xlib.h>
#include <X11/extensions/dpms.h>
#include <X11/extensions/scrnsaver.h>

namespace port::x11 {
namespace {

constexpr uint32_t kMonitorPowerCheckMs = 1000;

}  // namespace

XVisibilityWatch::XVisibilityWatch(Display* display) : m_display(display) {
    int errorBase = 0;
    // Only a screen saver that comes on while the show runs hides it. One that is on already
    // is what started the show (a locker run on the server's screen-saver event), and the
    // show's windows go above it.
    if (XScreenSaverQueryExtension(display, &m_saverEventBase, &errorBase)) {
        XScreenSaverSelectInput(display, DefaultRootWindow(display), ScreenSaverNotifyMask);
    } else {
        m_saverEventBase = -1;
    }
    int dpmsEvents = 0, dpmsErrors = 0;
    // Without DPMS, m_asleep stays false and RecheckMs returns 0.
    m_dpms = DPMSQueryExtension(display, &dpmsEvents, &dpmsErrors) && DPMSCapable(display);
}

void XVisibilityWatch::Track(unsigned long window) {
    XWindowAttributes attributes;
    const bool mapped =
        XGetWindowAttributes(m_display, window, &attributes) && attributes.map_state != IsUnmapped;
    XSelectInput(m_display, window, VisibilityChangeMask | StructureNotifyMask);
    // Tracking a window again only refreshes its flag, because the map keeps one entry per window.
    m_windows[window] = mapped;
}

void XVisibilityWatch::Forget(unsigned long window) {
    m_windows.erase(window);
}

bool XVisibilityWatch::Handle(const XEvent& event) {
    if (m_saverEventBase >= 0 && event.type == m_saverEventBase + ScreenSaverNotify) {
        m_saverOn = reinterpret_cast<const XScreenSaverNotifyEvent&>(event).state == ScreenSaverOn;
        return true;
    }
    auto window = m_windows.find(event.xany.window);
    if (window == m_windows.end())
        return false;
    switch (event.type) {
        case VisibilityNotify:
            // A partly covered window still counts as shown.
            window->second = event.xvisibility.state != VisibilityFullyObscured;
            return true;
        case UnmapNotify:
            window->second = false;
            return true;
        case MapNotify:
            window->second = true;
            return true;
        default:
            return false;
    }
}

void XVisibilityWatch::AskMonitorPower(uint32_t nowMs) {
    // The unsigned subtraction keeps the pacing right when the 32-bit clock wraps. m_askedOnce
    // lets the first call ask even when nowMs is below 1000.
    if (!m_dpms || (m_askedOnce && nowMs - m_askedAt < kMonitorPowerCheckMs))
        return;
    m_askedOnce = true;
    m_askedAt = nowMs;
    CARD16 level = DPMSModeOn;
    BOOL enabled = False;
    // A failed query, or DPMS switched off, counts as awake; any mode other than on counts as
    // asleep.
    m_asleep = DPMSInfo(m_display, &level, &enabled) && enabled && level != DPMSModeOn;
}

Visibility XVisibilityWatch::Current() const {
    Visibility visibility;
    visibility.screenSaverOn = m_saverOn;
    visibility.monitorsAsleep = m_asleep;
    visibility.windows = static_cast<int>(m_windows.size());
    for (const auto& [window, shown] : m_windows)
        visibility.windowsShown += shown ? 1 : 0;
    return visibility;
}

bool XVisibilityWatch::Watched(uint32_t nowMs) {
    AskMonitorPower(nowMs);
    return Current().Watched();
}

int XVisibilityWatch::RecheckMs() const {
    return m_dpms ? static_cast<int>(kMonitorPowerCheckMs) : 0;
}

}  // namespace port::x11
