// Builds a dialog template in memory, in the classic layout that DialogBoxIndirectParamA
// reads: message boxes are made this way, and so are the templates tests feed the
// dialog manager.
#pragma once

#include "ByteWriter.h"
#include "Win32Api.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace port::user {

// The built-in control classes, by the atoms a template names them with.
constexpr WORD kButtonAtom = 0x80;
constexpr WORD kEditAtom = 0x81;
constexpr WORD kStaticAtom = 0x82;

// The font of a template's dialog and controls.
struct DialogFont {
    WORD pointSize = 8;
    std::string face = "MS Sans Serif";
};

class DialogTemplateWriter {
public:
    // The dialog itself, first: position and size in dialog units, no menu, the dialog
    // class. The font is written only when the style has DS_SETFONT, as the layout asks.
    DialogTemplateWriter(DWORD style, int x, int y, int cx, int cy, const std::string& caption,
                         const DialogFont& font = {});

    // A control, always a visible child: its class by atom (one of the above) and its
    // text. The dialog's count of controls follows.
    void Item(DWORD style, int x, int y, int cx, int cy, int id, WORD classAtom, const std::string& text);

    LPCDLGTEMPLATEA Get() const { return reinterpret_cast<LPCDLGTEMPLATEA>(m_bytes.Data().data()); }
    const std::vector<uint8_t>& Bytes() const { return m_bytes.Data(); }

private:
    static constexpr size_t kCountOffset = 8;  // after style and extended style

    ByteWriter m_bytes;
    WORD m_count = 0;
};

}  // namespace port::user
