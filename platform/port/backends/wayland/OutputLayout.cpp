/*
 * Turns the compositor's outputs into the program's monitors. PrimaryOutput picks the origin,
 * ScaleFactorOf and WholeScaleOf give each output its factor and whole scale, and PlaceOutputs
 * sizes each monitor by its own scale and places it relative to the primary, in the primary's
 * program pixels. OutputUnder then finds the placed monitor a window covers most.
 */
#include "OutputLayout.h"

#include "DisplayScale.h"

#include <algorithm>
#include <cmath>

namespace port::wayland {
namespace {

Monitor LogicalSize(const OutputState& output, int scale) {
    // An odd transform turns the output a quarter, so width and height swap: 3840x2160 at scale 2
    // gives 1920x1080, or 1080x1920 when turned.
    const bool turned = (output.transform & 1) != 0;
    Monitor monitor;
    monitor.width = std::max((turned ? output.physicalHeight : output.physicalWidth) / scale, 1);
    monitor.height = std::max((turned ? output.physicalWidth : output.physicalHeight) / scale, 1);
    return monitor;
}

}  // namespace

double ScaleFactorOf(const OutputState& output) {
    const int physical = (output.transform & 1) ? output.physicalHeight : output.physicalWidth;
    if (output.logicalWidth <= 0 || physical <= 0)
        return std::max(output.scale, 1);
    const double factor = double(physical) / output.logicalWidth;
    // A logical size rounded to whole pixels leaves a whole scale a hair off.
    const double whole = std::round(factor);
    // 2880 over 1920 gives 1.5 and stays; 3840 over 1919 gives about 2.001, within 0.01 of 2, so
    // 2.
    return std::fabs(factor - whole) < 0.01 && whole >= 1 ? whole : factor;
}

int WholeScaleOf(double factor) {
    if (factor == std::round(factor))
        return std::max(static_cast<int>(factor), 1);
    return display_scale::ForDpi(factor * display_scale::kStandardDpi);
}

bool HasOutputNamed(const std::vector<OutputState>& outputs, const std::string& name) {
    return std::any_of(outputs.begin(), outputs.end(),
                       [&](const OutputState& output) { return output.name == name; });
}

int PrimaryOutput(const std::vector<OutputState>& outputs, const std::string& wanted) {
    int first = -1;
    for (size_t i = 0; i < outputs.size(); ++i) {
        if (!outputs[i].ready)
            continue;
        // A wanted name whose output is not yet ready falls back to the first ready output.
        if (!wanted.empty() && outputs[i].name == wanted)
            return static_cast<int>(i);
        if (first < 0)
            first = static_cast<int>(i);
    }
    return first;
}

std::vector<PlacedOutput> PlaceOutputs(const std::vector<OutputState>& outputs, const std::string& wanted) {
    std::vector<PlacedOutput> placed;
    const int primary = PrimaryOutput(outputs, wanted);
    if (primary < 0)
        return placed;
    const OutputState& origin = outputs[primary];
    // The compositor's layout in the primary monitor's logical pixels.
    const double originFactor = ScaleFactorOf(origin);
    // Converts compositor logical units into program pixels: a factor of 2 at whole scale 2 gives
    // 1, so the layout offsets pass unchanged.
    const double toProgram = originFactor / WholeScaleOf(originFactor);
    auto place = [&](const OutputState& output, bool isPrimary) {
        PlacedOutput entry;
        entry.id = output.id;
        entry.factor = ScaleFactorOf(output);
        entry.scale = WholeScaleOf(entry.factor);
        entry.monitor = LogicalSize(output, entry.scale);
        entry.monitor.x = static_cast<int>(std::lround((output.x - origin.x) * toProgram));
        entry.monitor.y = static_cast<int>(std::lround((output.y - origin.y) * toProgram));
        entry.monitor.primary = isPrimary;
        placed.push_back(entry);
    };
    place(origin, true);
    for (size_t i = 0; i < outputs.size(); ++i)
        if (outputs[i].ready && static_cast<int>(i) != primary)
            place(outputs[i], false);
    return placed;
}

}  // namespace port::wayland

namespace port::wayland {

int OutputUnder(const std::vector<PlacedOutput>& outputs, int x, int y, int width, int height) {
    int best = -1;
    long long bestArea = 0;
    for (size_t i = 0; i < outputs.size(); ++i) {
        const Monitor& m = outputs[i].monitor;
        const long long w = std::min(x + width, m.x + m.width) - std::max(x, m.x);
        const long long h = std::min(y + height, m.y + m.height) - std::max(y, m.y);
        // Strict greater keeps the earlier output on equal overlap, and the primary comes first. A
        // 100x100 window at 0,0 against a monitor at 50,0 overlaps it 50 by 100.
        if (w > 0 && h > 0 && w * h > bestArea) {
            bestArea = w * h;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace port::wayland
