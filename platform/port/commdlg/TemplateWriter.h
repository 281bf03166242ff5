// A dialog template built in memory, in the layout DialogBoxIndirectParamA reads: the port's
// own file dialog has no resource to load its template from.
#pragma once

#include "Win32Api.h"

#include <cstdint>
#include <string>
#include <vector>

namespace port::commdlg {

class TemplateWriter {
public:
    // The dialog itself, with DS_SETFONT's font; `items` controls are to follow.
    void Header(DWORD style, int items, int cx, int cy, const std::string& caption);
    // One control of a built-in class, named by its atom; always a visible child.
    void Item(DWORD style, int x, int y, int cx, int cy, int id, WORD classAtom, const std::string& text);
    LPCDLGTEMPLATEA Get() const { return reinterpret_cast<LPCDLGTEMPLATEA>(m_bytes.data()); }

    static constexpr WORD kButtonAtom = 0x80;
    static constexpr WORD kEditAtom = 0x81;
    static constexpr WORD kStaticAtom = 0x82;

private:
    void U16(WORD v);
    void U32(DWORD v);
    void String(const std::string& s);

    std::vector<uint8_t> m_bytes;
};

}  // namespace port::commdlg
