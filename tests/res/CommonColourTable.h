// The colour table every picture and bitmap must carry, built here from its description
// (a 6 x 6 x 6 cube, seven greys, white for the rest) rather than taken from the generator.
#pragma once

#include <array>
#include <cstdint>

struct TableEntry {
    uint8_t blue, green, red, flags;
    bool operator==(const TableEntry&) const = default;
};

std::array<TableEntry, 256> CommonColourTable();
