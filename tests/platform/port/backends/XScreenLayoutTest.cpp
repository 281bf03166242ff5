// Google Test before Xlib, whose macros (None, Bool) would otherwise rewrite its names.
#include <gtest/gtest.h>

#include "DisplayScale.h"
#include "backends/x11/XForeignWindow.h"
#include "backends/x11/XScreenLayout.h"

#include <X11/Xlib.h>

namespace port::x11 {
namespace {

// Scale is the DPI's whole multiple of 96, never below 1 nor above 4: 287 / 96 is 2.99, so it
// gives 2, 1000 is capped at 4, and 0 still gives 1.
TEST(DisplayScaleTest, WholeFactorsOfStandardDensity) {
    struct Case {
        double dpi;
        int scale;
    } cases[] = {{0, 1},   {72, 1},  {96, 1},  {144, 1}, {191.9, 1},
                 {192, 2}, {287, 2}, {288, 3}, {384, 4}, {1000, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(display_scale::ForDpi(c.dpi), c.scale) << c.dpi;
}

// Only a line that begins exactly with the key "Xft.dpi:" counts, with its value after the tab; a
// null or empty resource string, a key with no value, a longer key and a wildcard-prefixed one all
// give 0.
TEST(XScreenLayoutTest, XftDpiIsReadFromItsOwnLine) {
    struct Case {
        const char* resources;
        double dpi;
    } cases[] = {
        {nullptr, 0},
        {"", 0},
        {"Xft.dpi:\t192\n", 192},
        {"Xcursor.size:\t24\nXft.dpi:\t120.5\nXft.hinting:\t1\n", 120.5},
        {"Xft.dpi:\t144", 144},  // the last line needs no newline
        {"Xft.dpi:", 0},
        {"Xft.dpis:\t200\n", 0},
        {"*Xft.dpi:\t200\n", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(XftDpiOf(c.resources), c.dpi) << (c.resources ? c.resources : "(none)");
}

// Physical density is the width in pixels over the width in inches: 3840 px over 344 mm (13.54 in)
// is about 283 dpi, so 2, while 1920 px over 508 mm (20 in) is 96 dpi, so 1. A setting such as "1"
// or "3" wins over everything; "auto", an empty, non-numeric or out-of-range one like "5" or "12"
// falls through, and a zero width in millimetres leaves 1.
TEST(XScreenLayoutTest, ScaleComesFromTheSettingThenXftThenThePhysicalSize) {
    struct Case {
        const char* setting;
        double xftDpi;
        int width, widthMm;
        int scale;
    } cases[] = {
        {"3", 96, 1920, 508, 3},                                    // forced, whatever the screen says
        {"1", 192, 3840, 344, 1},     {"auto", 192, 1920, 508, 2},  // Xft.dpi before the physical size
        {nullptr, 144, 3840, 344, 1}, {nullptr, 0, 3840, 344, 2},   // 283 dpi from its size
        {nullptr, 0, 1920, 508, 1},                                 // 96 dpi
        {nullptr, 0, 3840, 0, 1},                                   // size unknown
        {"", 0, 3840, 344, 2},        {"5", 0, 3840, 344, 2},       // out of range: measured instead
        {"12", 192, 1920, 508, 2},    {"x", 0, 1920, 508, 1},
    };
    for (const Case& c : cases) {
        ScaleEvidence evidence;
        evidence.setting = c.setting;
        evidence.xftDpi = c.xftDpi;
        evidence.primaryWidth = c.width;
        evidence.primaryWidthMm = c.widthMm;
        EXPECT_EQ(ChooseScale(evidence), c.scale)
            << (c.setting ? c.setting : "(unset)") << " " << c.xftDpi << " " << c.width << "/" << c.widthMm;
    }
}

TEST(XForeignWindowTest, EventsOfAWatchedWindow) {
    using Kind = ForeignWindowChange::Kind;
    // Brace initialisation zeroes the whole event, so every field not set below, such as the
    // Expose count, is 0.
    XEvent destroy{};
    destroy.type = DestroyNotify;
    destroy.xdestroywindow.window = 0x400001;
    XEvent configure{};
    configure.type = ConfigureNotify;
    configure.xconfigure.window = 0x400002;
    configure.xconfigure.width = 640;
    configure.xconfigure.height = 360;
    XEvent lastExpose{};
    lastExpose.type = Expose;
    lastExpose.xexpose.window = 0x400003;
    // Same window with a nonzero count: more Expose events follow, so only the one whose count is
    // 0 is reported as Exposed.
    XEvent moreExposesComing = lastExpose;
    moreExposesComing.xexpose.count = 2;
    XEvent map{};
    map.type = MapNotify;
    map.xmap.window = 0x400004;

    struct Case {
        const XEvent* event;
        Kind kind;
        unsigned long window;
        int width, height;
    } cases[] = {
        {&destroy, Kind::Destroyed, 0x400001, 0, 0},
        {&configure, Kind::Resized, 0x400002, 640, 360},
        {&lastExpose, Kind::Exposed, 0x400003, 0, 0},
        {&moreExposesComing, Kind::Other, 0, 0, 0},
        {&map, Kind::Other, 0, 0, 0},
    };
    // Anything not reported, including MapNotify, comes back as Other with window and size 0; only
    // Resized carries a width and height.
    for (const Case& c : cases) {
        const ForeignWindowChange change = ForeignWindowChangeOf(*c.event);
        EXPECT_EQ(change.kind, c.kind) << c.event->type;
        EXPECT_EQ(change.window, c.window) << c.event->type;
        EXPECT_EQ(change.width, c.width);
        EXPECT_EQ(change.height, c.height);
    }
}

}  // namespace
}  // namespace port::x11
