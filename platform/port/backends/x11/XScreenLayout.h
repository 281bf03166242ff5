// What an X display looks like to the saver: its monitors and how much to scale.
//
// Monitors come from RandR's monitor list, then Xinerama's screens, then the whole screen,
// in the X server's own (physical) pixels and root coordinates, the primary monitor first.
#pragma once

#include "backends/Backend.h"

#include <vector>

struct _XDisplay;

namespace port::x11 {

std::vector<Monitor> ReadMonitors(_XDisplay* display);

// The whole-number scale that makes a dense screen look like one of standard density
// (96 dpi): 2 from 192 dpi, 3 from 288 dpi. `setting` is VARNO_SCALE's value: "1" to "4"
// force a scale, "auto" or null measure the screen (Xft.dpi, else the primary monitor's
// physical size as RandR reports it).
int ChooseScale(_XDisplay* display, const char* setting);

// What the scale is chosen from, once read off the display.
struct ScaleEvidence {
    const char* setting = nullptr;  // VARNO_SCALE's value, or null
    double xftDpi = 0;              // the Xft.dpi resource; 0 when unset
    int primaryWidth = 0;           // the primary monitor's width in pixels
    int primaryWidthMm = 0;         // and in millimetres; 0 when unknown
};
int ChooseScale(const ScaleEvidence& evidence);

// The density named by an X resource database text; 0 when it names none.
double XftDpiOf(const char* resources);

}  // namespace port::x11
