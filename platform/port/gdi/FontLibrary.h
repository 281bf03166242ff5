// FreeType and fontconfig, shared by every font: resolves a LOGFONT's face name, weight
// and slant to a font file and keeps the realized faces.
#pragma once

#include "FontFace.h"

#include <map>
#include <memory>
#include <string>

typedef struct FT_LibraryRec_* FT_Library;

namespace port::gdi {

class FontLibrary {
public:
    static FontLibrary& Instance();
    FT_Library FreeType() const { return m_freeType; }
    // The face for a LOGFONT, shared between fonts that ask for the same thing; null when
    // no usable face exists.
    std::shared_ptr<FontFace> Realize(const LOGFONTA& font);

private:
    FontLibrary();
    bool Resolve(const LOGFONTA& font, std::string* path, int* index);

    FT_Library m_freeType = nullptr;
    std::map<std::string, std::shared_ptr<FontFace>> m_faces;
};

}  // namespace port::gdi
