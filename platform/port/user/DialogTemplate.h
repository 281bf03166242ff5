// Dialog templates as the resource compiler writes them: the classic layout and the
// extended one, with their controls.
#pragma once

#include "Win32Api.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace port::user {

struct DialogItem {
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    int id = 0;
    std::string className;  // "Button", "Static", ... or a registered class
    std::string title;
    bool titleIsResource = false;  // the title names a resource (a static's bitmap)
    WORD titleResource = 0;
};

struct DialogTemplate {
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    std::string title;
    bool hasFont = false;
    int pointSize = 8;
    int weight = FW_NORMAL;
    bool italic = false;
    std::string face;
    std::vector<DialogItem> items;
};

// False when the bytes are not a whole template.
bool ParseDialogTemplate(const uint8_t* bytes, size_t size, DialogTemplate* out);

}  // namespace port::user
