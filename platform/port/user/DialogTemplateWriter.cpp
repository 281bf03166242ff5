/*
 * Writes a classic-layout dialog template into a growing byte buffer: the header comes from the
 * constructor, then one record per Item call. The control count in the header starts at zero and
 * is patched at offset 8 after each item. Coordinates and ids are cut to 16 bits, so id 65535 is
 * read back by ParseDialogTemplate as -1.
 */
#include "DialogTemplateWriter.h"

namespace port::user {

DialogTemplateWriter::DialogTemplateWriter(DWORD style, int x, int y, int cx, int cy,
                                           const std::string& caption, const DialogFont& font) {
    m_bytes.U32(style);
    m_bytes.U32(0);  // extended style
    m_bytes.U16(0);  // controls, counted as they come
    for (int v : {x, y, cx, cy})
        m_bytes.U16(static_cast<WORD>(v));
    m_bytes.U16(0);  // no menu
    m_bytes.U16(0);  // the dialog class
    m_bytes.WideString(caption);
    if (style & DS_SETFONT) {
        m_bytes.U16(font.pointSize);
        m_bytes.WideString(font.face);
    }
}

void DialogTemplateWriter::Item(DWORD style, int x, int y, int cx, int cy, int id, WORD classAtom,
                                const std::string& text) {
    m_bytes.AlignTo(4);
    m_bytes.U32(style | WS_CHILD | WS_VISIBLE);
    m_bytes.U32(0);  // extended style
    for (int v : {x, y, cx, cy})
        m_bytes.U16(static_cast<WORD>(v));
    m_bytes.U16(static_cast<WORD>(id));
    m_bytes.U16(0xFFFF);
    // The class goes in as 0xFFFF plus an atom, which the parser maps back to a class name.
    m_bytes.U16(classAtom);
    m_bytes.WideString(text);
    m_bytes.U16(0);  // no creation data
    m_bytes.PatchU16(kCountOffset, ++m_count);
}

}  // namespace port::user
