// The compositor's outputs as the program's monitors.
//
// The show goes on the output the user names (VARNO_OUTPUT, by connector name, "HEADLESS-2")
// or else on the first one the compositor announced; it is the primary monitor, with its
// top-left corner at the program's origin. Each output shows the program's logical pixels
// in whole-number blocks of its own scale, so a monitor's logical size is its mode divided
// by that scale, and the compositor's layout (in the same logical units) places the others.
// An output of a fractional scale (1.5) is drawn pixel for pixel at the whole-number scale
// of the shared rule (1), its surface sized by the compositor's logical units.
#pragma once

#include "backends/Backend.h"

#include <cstdint>
#include <string>
#include <vector>

namespace port::wayland {

// What the compositor has told us of one output, in the order it announced them.
struct OutputState {
    uint32_t id = 0;  // the output's global name in the registry
    std::string name;
    int x = 0;  // its place in the compositor's layout, in logical pixels
    int y = 0;
    int physicalWidth = 0;  // its current mode, before any rotation
    int physicalHeight = 0;
    int scale = 1;         // wl_output's whole-number scale
    int logicalWidth = 0;  // its size in the compositor's logical pixels, where told (xdg-output)
    int logicalHeight = 0;
    int transform = 0;   // wl_output's transform: odd values turn it a quarter
    bool ready = false;  // the compositor has described it completely once
};

struct PlacedOutput {
    uint32_t id = 0;
    int scale = 1;        // the program's logical pixel is scale×scale of the output's
    double factor = 1.0;  // the output's physical pixels per compositor logical pixel
    Monitor monitor;

    bool Fractional() const { return factor != double(scale); }
};

// The output's physical pixels per logical pixel, and the whole-number scale of the shared
// rule for it.
double ScaleFactorOf(const OutputState& output);
int WholeScaleOf(double factor);

bool HasOutputNamed(const std::vector<OutputState>& outputs, const std::string& name);

// The index of the primary output among the ready ones; -1 when none is ready.
int PrimaryOutput(const std::vector<OutputState>& outputs, const std::string& wanted);

// The ready outputs as monitors, primary first.
std::vector<PlacedOutput> PlaceOutputs(const std::vector<OutputState>& outputs, const std::string& wanted);

}  // namespace port::wayland

namespace port::wayland {

// The output a window with this rectangle (program coordinates) covers most; -1 when it
// covers none.
int OutputUnder(const std::vector<PlacedOutput>& outputs, int x, int y, int width, int height);

}  // namespace port::wayland
