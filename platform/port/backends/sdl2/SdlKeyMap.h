// SDL's key codes as the Win32 virtual-key codes the program expects.
#pragma once

#include <SDL_keycode.h>

namespace port::sdl2 {

// The virtual-key code of a key; 0xFF for a key that has none of its own (the program
// still hears that a key went down, which is all a saver needs of it).
unsigned VirtualKeyOf(SDL_Keycode key);

}  // namespace port::sdl2
