// A "DIB" picture of the module as the colours it should show, read straight from its
// pixels and colour table, to check where the show drew it.
#pragma once

#include "Win32Api.h"

#include <vector>

namespace varno_test {

class DibReference {
public:
    // Loaded once per process. Loading looks the resource up, so tests that watch lookups
    // fetch their references before they start watching.
    static const DibReference& Of(int nId);

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    COLORREF ColorAt(int px, int py) const { return m_colors[static_cast<size_t>(py) * m_nWidth + px]; }

    // Of the picture's pixels that fall inside the window's client area when its top-left
    // corner is at (x, y), the share that the window shows; -1 when none falls inside.
    double ShareShownAt(HWND hWnd, int x, int y) const;

private:
    explicit DibReference(int nId);

    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<COLORREF> m_colors;
};

}  // namespace varno_test
