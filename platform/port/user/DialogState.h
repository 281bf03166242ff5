// What the dialog manager keeps for each dialog window.
#pragma once

#include "Win32Api.h"

namespace port::user {

struct DialogState {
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
