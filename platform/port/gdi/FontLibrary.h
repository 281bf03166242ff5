// FreeType and fontconfig, shared by every font: resolves a LOGFONT's face name, weight
// and slant to a font file and shares the realized faces. A face stays open while a font
// uses it, and the last few realized stay open besides: a program asks for the same few
// fonts again and again, but one that asks for every size there is (a dialog template
// from anywhere) must not keep them all.
#pragma once

#include "FontFace.h"

#include <array>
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
    static constexpr size_t kRecentFaces = 16;
    static constexpr size_t kResolvedFaces = 64;

private:
    struct FontFile {
        std::string path;  // empty: nothing matched
        int index = 0;     // of the face within the file
    };

    FontLibrary();
    const FontFile& Resolve(const LOGFONTA& font);
    static FontFile Match(const std::string& face, int weight, bool italic);
    void KeepRecent(const std::shared_ptr<FontFace>& face);

    FT_Library m_freeType = nullptr;
    std::map<std::string, std::weak_ptr<FontFace>> m_faces;        // by file, index, height, weight, slant
    std::array<std::shared_ptr<FontFace>, kRecentFaces> m_recent;  // the latest first
    std::map<std::string, FontFile> m_resolved;  // by face name, weight and slant; a few at a time
};

}  // namespace port::gdi
