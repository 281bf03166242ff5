/*
 * Realizes the face on first use and keeps that result, even a failure.
 */
#include "Font.h"

#include "FontLibrary.h"

namespace port::gdi {

FontFace* Font::Face() {
    if (!m_tried) {
        m_tried = true;
        m_face = FontLibrary::Instance().Realize(m_description);
    }
    return m_face.get();
}

}  // namespace port::gdi
