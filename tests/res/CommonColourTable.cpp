/*
 * Builds the colour table every picture must carry: a 6 x 6 x 6 cube, seven greys, then white,
 * with each entry's flags zero.
 */
#include "CommonColourTable.h"

std::array<TableEntry, 256> CommonColourTable() {
    std::array<TableEntry, 256> table{};
    for (int i = 0; i < 216; ++i) {
        const auto level = [](int step) { return static_cast<uint8_t>(step * 51); };
        // Red changes slowest; entry 43 gets blue 51, green 51, red 51.
        table[i] = {level(i % 6), level(i / 6 % 6), level(i / 36), 0};
    }
    for (int i = 216; i < 223; ++i) {
        const auto grey = static_cast<uint8_t>((i - 216) * 40);
        table[i] = {grey, grey, grey, 0};
    }
    for (int i = 223; i < 256; ++i) {
        table[i] = {255, 255, 255, 0};
    }
    return table;
}
