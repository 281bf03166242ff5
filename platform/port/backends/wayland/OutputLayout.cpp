#include "OutputLayout.h"

#include <algorithm>

namespace port::wayland {
namespace {

Monitor LogicalSize(const OutputState& output) {
    const int scale = std::max(output.scale, 1);
    const bool turned = (output.transform & 1) != 0;
    Monitor monitor;
    monitor.width = std::max((turned ? output.physicalHeight : output.physicalWidth) / scale, 1);
    monitor.height = std::max((turned ? output.physicalWidth : output.physicalHeight) / scale, 1);
    return monitor;
}

}  // namespace

bool HasOutputNamed(const std::vector<OutputState>& outputs, const std::string& name) {
    return std::any_of(outputs.begin(), outputs.end(),
                       [&](const OutputState& output) { return output.name == name; });
}

int PrimaryOutput(const std::vector<OutputState>& outputs, const std::string& wanted) {
    int first = -1;
    for (size_t i = 0; i < outputs.size(); ++i) {
        if (!outputs[i].ready)
            continue;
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
    auto place = [&](const OutputState& output, bool isPrimary) {
        PlacedOutput entry;
        entry.id = output.id;
        entry.scale = std::max(output.scale, 1);
        entry.monitor = LogicalSize(output);
        entry.monitor.x = output.x - origin.x;
        entry.monitor.y = output.y - origin.y;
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
        if (w > 0 && h > 0 && w * h > bestArea) {
            bestArea = w * h;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace port::wayland
