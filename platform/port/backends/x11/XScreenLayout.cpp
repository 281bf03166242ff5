/*
 * Reads an X display's monitor rectangles and picks a whole-number scale. ReadMonitors asks RandR
 * 1.5 and Xinerama, keeps the longer list, falls back to the whole screen, and moves the primary
 * to the front. ChooseScale collects a forced setting, Xft.dpi, or the primary's physical width
 * into ScaleEvidence, then decides from it in that order.
 */
#include "XScreenLayout.h"

#include "DisplayScale.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xinerama.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace port::x11 {
namespace {

using display_scale::kMaxScale;

bool HasRandrMonitors(Display* display) {
    int event = 0, error = 0, major = 0, minor = 0;
    // Monitor lists need RandR 1.5 or later; older servers count as having none, which leaves
    // Xinerama or the whole screen.
    return XRRQueryExtension(display, &event, &error) && XRRQueryVersion(display, &major, &minor) &&
           (major > 1 || (major == 1 && minor >= 5));
}

std::vector<Monitor> RandrMonitors(Display* display) {
    std::vector<Monitor> monitors;
    if (!HasRandrMonitors(display))
        return monitors;
    int count = 0;
    XRRMonitorInfo* info = XRRGetMonitors(display, DefaultRootWindow(display), True, &count);
    for (int i = 0; info && i < count; ++i)
        monitors.push_back({info[i].x, info[i].y, info[i].width, info[i].height, info[i].primary != 0});
    if (info)
        XRRFreeMonitors(info);
    return monitors;
}

std::vector<Monitor> XineramaMonitors(Display* display) {
    std::vector<Monitor> monitors;
    int event = 0, error = 0;
    if (!XineramaQueryExtension(display, &event, &error) || !XineramaIsActive(display))
        return monitors;
    int count = 0;
    XineramaScreenInfo* screens = XineramaQueryScreens(display, &count);
    // Xinerama knows no primary monitor; its first screen is the one desktops treat so.
    for (int i = 0; screens && i < count; ++i)
        monitors.push_back({screens[i].x_org, screens[i].y_org, screens[i].width, screens[i].height, i == 0});
    if (screens)
        XFree(screens);
    return monitors;
}

// The primary monitor's physical width in millimetres, 0 when nobody knows it.
int PrimaryWidthMm(Display* display) {
    if (HasRandrMonitors(display)) {
        int count = 0;
        XRRMonitorInfo* info = XRRGetMonitors(display, DefaultRootWindow(display), True, &count);
        int widthMm = 0;
        for (int i = 0; info && i < count; ++i)
            if (info[i].primary || (widthMm == 0 && i == 0))
                widthMm = info[i].mwidth > 0 ? info[i].mwidth : widthMm;
        if (info)
            XRRFreeMonitors(info);
        if (widthMm > 0)
            return widthMm;
    }
    return 0;
}

}  // namespace

std::vector<Monitor> ReadMonitors(Display* display) {
    std::vector<Monitor> randr = RandrMonitors(display);
    std::vector<Monitor> xinerama = XineramaMonitors(display);
    // With RandR switched off (a Xinerama layout), RandR still answers, with one monitor
    // that spans every screen.
    std::vector<Monitor> monitors = randr.size() >= xinerama.size() ? randr : xinerama;
    if (monitors.empty()) {
        const int screen = DefaultScreen(display);
        monitors.push_back({0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen), true});
    }
    auto primary = std::find_if(monitors.begin(), monitors.end(), [](const Monitor& m) { return m.primary; });
    if (primary == monitors.end())
        monitors.front().primary = true;
    else
        std::rotate(monitors.begin(), primary, primary + 1);
    for (size_t i = 1; i < monitors.size(); ++i)
        monitors[i].primary = false;
    return monitors;
}

double XftDpiOf(const char* resources) {
    if (resources == nullptr)
        return 0;
    for (const char* line = resources; *line;) {
        const char* end = std::strchr(line, '\n');
        const size_t length = end ? static_cast<size_t>(end - line) : std::strlen(line);
        // A length above 8 means text follows "Xft.dpi:". The match is case-sensitive and must
        // start the line. For "Xft.dpi:\t144", atof skips the tab and returns 144.
        if (length > 8 && std::strncmp(line, "Xft.dpi:", 8) == 0)
            return std::atof(std::string(line + 8, length - 8).c_str());
        // The newline is skipped too; a last line without one ends the loop at the string's
        // terminating null.
        line += length + (end ? 1 : 0);
    }
    return 0;
}

int ChooseScale(const ScaleEvidence& evidence) {
    const char* setting = evidence.setting;
    if (setting && *setting && std::strcmp(setting, "auto") != 0) {
        const int forced = std::atoi(setting);
        // The length check takes only a single digit, so "2x" or "02" falls through to measuring
        // even though atoi reads 2.
        if (forced >= 1 && forced <= kMaxScale && std::strlen(setting) == 1)
            return forced;
        std::fprintf(stderr, "varno: VARNO_SCALE=\"%s\" is not 1 to %d or auto; measuring the screen\n",
                     setting, kMaxScale);
    }
    if (evidence.xftDpi > 0)
        return display_scale::ForDpi(evidence.xftDpi);
    if (evidence.primaryWidthMm <= 0)
        return 1;
    // A monitor 3840 pixels wide and 344 mm across gives 3840 × 25.4 / 344 ≈ 283.5 dpi for ForDpi.
    return display_scale::ForDpi(evidence.primaryWidth * 25.4 / evidence.primaryWidthMm);
}

int ChooseScale(Display* display, const char* setting) {
    ScaleEvidence evidence;
    evidence.setting = setting;
    evidence.xftDpi = XftDpiOf(XResourceManagerString(display));
    // The monitors and their millimetres are read only without Xft.dpi, since ChooseScale uses
    // them in no other case.
    if (evidence.xftDpi <= 0) {
        evidence.primaryWidthMm = PrimaryWidthMm(display);
        evidence.primaryWidth = ReadMonitors(display).front().width;
    }
    return ChooseScale(evidence);
}

}  // namespace port::x11
