#include "Palette.h"

#include <algorithm>
#include <cstdint>

namespace port::gdi {

Palette::Palette(std::vector<PALETTEENTRY> entries)
    : GdiObject(ObjectKind::Palette), m_entries(std::move(entries)) {
    OrderByColour();
}

namespace {

// Colours in the order of their red, then green, then blue.
uint32_t OrderKey(int red, int green, int blue) {
    return uint32_t(red) << 16 | uint32_t(green) << 8 | uint32_t(blue);
}

uint32_t OrderKey(const PALETTEENTRY& entry) {
    return OrderKey(entry.peRed, entry.peGreen, entry.peBlue);
}

}  // namespace

void Palette::OrderByColour() {
    m_byColour.resize(m_entries.size());
    for (UINT i = 0; i < Count(); ++i)
        m_byColour[i] = i;
    std::sort(m_byColour.begin(), m_byColour.end(), [this](UINT a, UINT b) {
        const uint32_t keyA = OrderKey(m_entries[a]), keyB = OrderKey(m_entries[b]);
        return keyA != keyB ? keyA < keyB : a < b;
    });
}

UINT Palette::Read(UINT start, UINT count, PALETTEENTRY* out) const {
    if (start >= Count())
        return 0;
    UINT n = std::min(count, Count() - start);
    std::copy_n(m_entries.begin() + start, n, out);
    return n;
}

UINT Palette::Write(UINT start, UINT count, const PALETTEENTRY* in) {
    if (start >= Count())
        return 0;
    UINT n = std::min(count, Count() - start);
    std::copy_n(in, n, m_entries.begin() + start);
    OrderByColour();
    return n;
}

// Exactly the first of the entries at the least squared RGB distance, as a scan of every
// entry would find it; images are mapped colour by colour, so the search goes straight to an
// entry of the very colour, and otherwise skips the entries whose red alone is farther than
// the best match so far.
UINT Palette::Nearest(COLORREF color) const {
    const int red = GetRValue(color), green = GetGValue(color), blue = GetBValue(color);
    UINT best = 0;
    long bestDistance = -1;
    // False once this entry, and every one beyond it in the same direction, is farther.
    auto consider = [&](UINT index) {
        const PALETTEENTRY& entry = m_entries[index];
        const long dr = entry.peRed - red, dg = entry.peGreen - green, db = entry.peBlue - blue;
        if (bestDistance >= 0 && dr * dr > bestDistance)
            return false;
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance || (distance == bestDistance && index < best)) {
            best = index;
            bestDistance = distance;
        }
        return true;
    };
    const uint32_t key = OrderKey(red, green, blue);
    const auto first = std::partition_point(m_byColour.begin(), m_byColour.end(),
                                            [&](UINT index) { return OrderKey(m_entries[index]) < key; });
    // The colour itself: the first entry that holds it is the answer.
    if (first != m_byColour.end() && OrderKey(m_entries[*first]) == key)
        return *first;
    for (auto it = first; it != m_byColour.end() && consider(*it); ++it) {
    }
    for (auto it = first; it != m_byColour.begin() && consider(*(it - 1)); --it) {
    }
    return best;
}

}  // namespace port::gdi
