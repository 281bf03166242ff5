/*
 * Builds the colours each "DIB" picture should show, by loading it through CDIB and looking up
 * every pixel in its colour table, then counts how many of them a window actually shows. Of keeps
 * one instance per id for the process, loading it only on first request.
 */
#include "DibReference.h"

#include "Dib.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace varno_test {

const DibReference& DibReference::Of(int nId) {
    static std::map<int, std::unique_ptr<DibReference>> cache;
    std::unique_ptr<DibReference>& entry = cache[nId];
    // A constructor that throws leaves this entry null, so a later call tries the load again.
    if (!entry) {
        entry.reset(new DibReference(nId));
    }
    return *entry;
}

DibReference::DibReference(int nId) {
    CDIB dib;
    if (!dib.LoadFromResource(nId)) {
        throw std::runtime_error("no \"DIB\" resource " + std::to_string(nId));
    }
    m_nWidth = dib.GetWidth();
    m_nHeight = dib.GetHeight();
    m_colors.reserve(static_cast<size_t>(m_nWidth) * m_nHeight);
    for (int py = 0; py < m_nHeight; ++py) {
        for (int px = 0; px < m_nWidth; ++px) {
            // Each pixel's byte is read as an index into the colour table.
            const RGBQUAD& color = dib.m_pBMI->bmiColors[*dib.GetPixelAddress(px, py)];
            m_colors.push_back(RGB(color.rgbRed, color.rgbGreen, color.rgbBlue));
        }
    }
}

double DibReference::ShareShownAt(HWND hWnd, int x, int y) const {
    RECT rcClient;
    ::GetClientRect(hWnd, &rcClient);
    const int left = std::max<int>(x, rcClient.left);
    const int top = std::max<int>(y, rcClient.top);
    const int right = std::min<int>(x + m_nWidth, rcClient.right);
    const int bottom = std::min<int>(y + m_nHeight, rcClient.bottom);
    // A 100-wide picture at x = -152 gives left 0 and right -52, so nothing falls inside.
    if (left >= right || top >= bottom) {
        return -1.0;
    }
    HDC hdc = ::GetDC(hWnd);
    long nMatching = 0;
    for (int wy = top; wy < bottom; ++wy) {
        for (int wx = left; wx < right; ++wx) {
            nMatching += ::GetPixel(hdc, wx, wy) == ColorAt(wx - x, wy - y) ? 1 : 0;
        }
    }
    ::ReleaseDC(hWnd, hdc);
    // The divisor counts only the pixels inside the client area, so a picture overhanging the
    // edges can still score 1.0.
    return static_cast<double>(nMatching) / (static_cast<double>(right - left) * (bottom - top));
}

}  // namespace varno_test
