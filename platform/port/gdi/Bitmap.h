// A device-dependent bitmap: 32-bit true colour, or monochrome (kept as black and white
// pixels of the same 32-bit layout, so every drawing path works on one pixel format).
#pragma once

#include "GdiObject.h"
#include "backends/Surface.h"

namespace port::gdi {

class DeviceContext;

class Bitmap : public GdiObject {
public:
    Bitmap(int width, int height, int bitsPixel);

    Surface& Pixels() { return m_surface; }
    int Width() const { return m_surface.Width(); }
    int Height() const { return m_surface.Height(); }
    int BitsPixel() const { return m_bitsPixel; }
    bool IsMonochrome() const { return m_bitsPixel == 1; }
    BITMAP Describe() const;

    // A bitmap is selected into at most one memory DC at a time.
    DeviceContext* SelectedInto() const { return m_selectedInto; }
    void SetSelectedInto(DeviceContext* dc) { m_selectedInto = dc; }

private:
    Surface m_surface;
    int m_bitsPixel;
    DeviceContext* m_selectedInto = nullptr;
};

}  // namespace port::gdi
