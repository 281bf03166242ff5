// xkbcommon's key symbols as the Win32 virtual-key codes the program expects, as the SDL
// key map gives them on X11.
#pragma once

#include <xkbcommon/xkbcommon.h>

namespace port::wayland {

// The virtual-key code of a key symbol; 0xFF for a key that has none of its own (the program
// still hears that a key went down, which is all a saver needs of it).
unsigned VirtualKeyOf(xkb_keysym_t sym);

}  // namespace port::wayland
