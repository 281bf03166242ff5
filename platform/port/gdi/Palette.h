// A logical palette. On a true-colour surface it only translates PALETTEINDEX colours and
// DIB_PAL_COLORS tables; realizing it changes no pixel.
#pragma once

#include "GdiObject.h"

#include <vector>

namespace port::gdi {

class Palette : public GdiObject {
public:
    explicit Palette(std::vector<PALETTEENTRY> entries);

    UINT Count() const { return static_cast<UINT>(m_entries.size()); }
    const PALETTEENTRY& Entry(UINT index) const { return m_entries[index]; }
    UINT Read(UINT start, UINT count, PALETTEENTRY* out) const;
    UINT Write(UINT start, UINT count, const PALETTEENTRY* in);
    // The entry nearest to the colour in RGB space, the first of equals.
    UINT Nearest(COLORREF color) const;

private:
    void OrderByColour();

    std::vector<PALETTEENTRY> m_entries;
    // Entry indices by colour (red, green, blue), then by index: the search for the nearest
    // entry starts at the colour and stops once red alone is farther than the best match.
    std::vector<UINT> m_byColour;
};

}  // namespace port::gdi
