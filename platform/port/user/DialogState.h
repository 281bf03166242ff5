// What the dialog manager keeps for each dialog window.
#pragma once

#include "Win32Api.h"

namespace port::user {

struct DialogState {
    DialogState() = default;
    DialogState(const DialogState&) = delete;
    DialogState& operator=(const DialogState&) = delete;
    // The font the template asked for lives as long as the dialog, on every path: a dialog whose
    // window could not be made must not leave it behind.
    ~DialogState() {
        if (ownsFont)
            DeleteObject(font);
    }

    DLGPROC proc = nullptr;
    HFONT font = nullptr;
    bool ownsFont = false;
    int baseUnitX = 6;   // horizontal dialog base unit, pixels
    int baseUnitY = 13;  // vertical dialog base unit, pixels
    bool ended = false;
    INT_PTR result = 0;
    HWND savedFocus = nullptr;
    WORD defaultId = IDOK;
};

}  // namespace port::user
