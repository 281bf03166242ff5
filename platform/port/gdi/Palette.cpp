#include "Palette.h"

#include <algorithm>

namespace port::gdi {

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
    return n;
}

UINT Palette::Nearest(COLORREF color) const {
    int red = GetRValue(color), green = GetGValue(color), blue = GetBValue(color);
    UINT best = 0;
    long bestDistance = -1;
    for (UINT i = 0; i < Count(); ++i) {
        int dr = m_entries[i].peRed - red, dg = m_entries[i].peGreen - green, db = m_entries[i].peBlue - blue;
        long distance = long{dr} * dr + long{dg} * dg + long{db} * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace port::gdi
