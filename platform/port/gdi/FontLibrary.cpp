#include "FontLibrary.h"

#include "Diagnostics.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace port::gdi {

namespace {

// Face names of the Windows user interface that have no metric twin on Linux; the
// metric-compatible sans face comes closest to their widths.
const char* const kInterfaceFaces[] = {"",       "MS Sans Serif",        "MS Shell Dlg", "MS Shell Dlg 2",
                                       "System", "Microsoft Sans Serif", "Tahoma",       "Segoe UI"};
constexpr const char* kInterfaceFamily = "Liberation Sans";

const char* FamilyFor(const char* faceName) {
    for (const char* name : kInterfaceFaces)
        if (strcasecmp(faceName, name) == 0)
            return kInterfaceFamily;
    return faceName;
}

std::string FaceName(const LOGFONTA& font) {
    return std::string(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
}

}  // namespace

// Lives until the process ends: fonts in the handle table hold faces of this library, and
// no order of static destruction would free them before it.
FontLibrary& FontLibrary::Instance() {
    static FontLibrary* library = new FontLibrary;
    return *library;
}

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&m_freeType) != 0)
        ReportFailure("CreateFontA", "FreeType did not start");
    FcInit();
}

// Matching goes through the whole font configuration; a program asks for the same few faces
// again and again, so the answers are kept (the configuration does not change under us).
const FontLibrary::FontFile& FontLibrary::Resolve(const LOGFONTA& font) {
    const std::string face = FaceName(font);
    const int weight = font.lfWeight == FW_DONTCARE ? FW_NORMAL : int(font.lfWeight);
    const std::string key = face + "#" + std::to_string(weight) + (font.lfItalic ? "#i" : "#r");
    if (auto known = m_resolved.find(key); known != m_resolved.end())
        return known->second;
    if (m_resolved.size() == kResolvedFaces)
        m_resolved.clear();
    return m_resolved[key] = Match(face, weight, font.lfItalic != 0);
}

FontLibrary::FontFile FontLibrary::Match(const std::string& face, int weight, bool italic) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(FamilyFor(face.c_str())));
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FontFile found;
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        found.path = reinterpret_cast<const char*>(file);
        if (FcPatternGetInteger(match, FC_INDEX, 0, &found.index) != FcResultMatch)
            found.index = 0;
    }
    if (match)
        FcPatternDestroy(match);
    return found;
}

std::shared_ptr<FontFace> FontLibrary::Realize(const LOGFONTA& font) {
    const FontFile& file = Resolve(font);
    if (file.path.empty()) {
        ReportFailure("CreateFontA", "no font file for face \"%s\"", FaceName(font).c_str());
        return nullptr;
    }
    std::string key = file.path;
    for (long part : {long(file.index), long(font.lfHeight), long(font.lfWeight), long(font.lfItalic)})
        key.append("#").append(std::to_string(part));
    auto found = m_faces.find(key);
    std::shared_ptr<FontFace> face = found != m_faces.end() ? found->second.lock() : nullptr;
    if (!face) {
        face = FontFace::Open(file.path, file.index, font);
        if (!face)
            return nullptr;
        std::erase_if(m_faces, [](const auto& entry) { return entry.second.expired(); });
        m_faces[key] = face;
    }
    KeepRecent(face);
    return face;
}

// The kept faces are a fixed row, latest first: moving one to the front shifts those before
// it, and a new one pushes the oldest out. No allocation, so that keeping a face costs no
// memory that stays behind.
void FontLibrary::KeepRecent(const std::shared_ptr<FontFace>& face) {
    auto end = std::find(m_recent.begin(), m_recent.end(), face);
    if (end == m_recent.end())
        --end;
    std::move_backward(m_recent.begin(), end, end + 1);
    m_recent.front() = face;
}

}  // namespace port::gdi
