#include "Bitmap.h"

namespace port::gdi {

Bitmap::Bitmap(int width, int height, int bitsPixel)
    : GdiObject(ObjectKind::Bitmap), m_surface(width, height), m_bitsPixel(bitsPixel) {}

// Rows of a device-dependent bitmap are padded to 16 bits, as GetObject reports them.
BITMAP Bitmap::Describe() const {
    LONG widthBytes = ((Width() * m_bitsPixel + 15) / 16) * 2;
    return BITMAP{0, Width(), Height(), widthBytes, 1, WORD(m_bitsPixel), nullptr};
}

}  // namespace port::gdi
