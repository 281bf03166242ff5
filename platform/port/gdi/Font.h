// A logical font; the face behind it is found when it is first used for text.
#pragma once

#include "FontFace.h"
#include "GdiObject.h"

#include <memory>

namespace port::gdi {

class Font : public GdiObject {
public:
    explicit Font(const LOGFONTA& description) : GdiObject(ObjectKind::Font), m_description(description) {}

    const LOGFONTA& Describe() const { return m_description; }
    // Null when no face can be found (reported once).
    FontFace* Face();

private:
    LOGFONTA m_description;
    std::shared_ptr<FontFace> m_face;
    bool m_tried = false;
};

}  // namespace port::gdi
