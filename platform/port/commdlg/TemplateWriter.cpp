/*
 * Appends a dialog template's fields, each little-endian, to a byte vector that Get exposes.
 * Header goes first, then Item once for each of the `items` controls it declares.
 */
#include "TemplateWriter.h"

namespace port::commdlg {

void TemplateWriter::Header(DWORD style, int items, int cx, int cy, const std::string& caption) {
    U32(style);
    U32(0);
    U16(static_cast<WORD>(items));
    for (int v : {0, 0, cx, cy})
        U16(static_cast<WORD>(v));
    U16(0);  // no menu
    U16(0);  // the dialog class
    String(caption);
    // The point size and face name that DS_SETFONT makes the template carry after the caption.
    U16(8);
    String("MS Sans Serif");
}

void TemplateWriter::Item(DWORD style, int x, int y, int cx, int cy, int id, WORD classAtom,
                          const std::string& text) {
    // Each item must start on a four-byte boundary, so the bytes before it are padded.
    while (m_bytes.size() % 4)
        m_bytes.push_back(0);
    U32(style | WS_CHILD | WS_VISIBLE);
    U32(0);
    for (int v : {x, y, cx, cy})
        U16(static_cast<WORD>(v));
    U16(static_cast<WORD>(id));
    // 0xFFFF marks the class as an atom, which the next word holds.
    U16(0xFFFF);
    U16(classAtom);
    String(text);
    U16(0);  // no creation data
}

void TemplateWriter::U16(WORD v) {
    m_bytes.push_back(static_cast<uint8_t>(v));
    m_bytes.push_back(static_cast<uint8_t>(v >> 8));
}

void TemplateWriter::U32(DWORD v) {
    U16(static_cast<WORD>(v));
    U16(static_cast<WORD>(v >> 16));
}

void TemplateWriter::String(const std::string& s) {
    // Each byte becomes one 16-bit character, which keeps ASCII text unchanged.
    for (char c : s)
        U16(static_cast<unsigned char>(c));
    U16(0);
}

}  // namespace port::commdlg
