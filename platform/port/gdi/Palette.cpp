#include "Palette.h"

#include <algorithm>

namespace port::gdi {

Palette::Palette(std::vector<PALETTEENTRY> entries)
    : GdiObject(ObjectKind::Palette), m_entries(std::move(entries)) {
    OrderByRed();
}

void Palette::OrderByRed() {
    m_byRed.resize(m_entries.size());
    for (UINT i = 0; i < Count(); ++i)
        m_byRed[i] = i;
    std::stable_sort(m_byRed.begin(), m_byRed.end(),
                     [this](UINT a, UINT b) { return m_entries[a].peRed < m_entries[b].peRed; });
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
    OrderByRed();
    return n;
}

// Exactly the first of the entries at the least squared RGB distance, as a scan of every
// entry would find it; images are mapped colour by colour, so the search skips the entries
// whose red alone is farther than the best match so far.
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
    const auto first = std::partition_point(m_byRed.begin(), m_byRed.end(),
                                            [&](UINT index) { return m_entries[index].peRed < red; });
    for (auto it = first; it != m_byRed.end() && consider(*it); ++it) {
    }
    for (auto it = first; it != m_byRed.begin() && consider(*(it - 1)); --it) {
    }
    return best;
}

}  // namespace port::gdi
