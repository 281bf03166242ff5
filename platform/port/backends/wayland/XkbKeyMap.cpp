/*
 * Maps an xkb key symbol to a Win32 virtual-key code: first by ranges for letters, digits and
 * function keys, then by a switch over named keys.
 */
#include "XkbKeyMap.h"

#include "Win32Api.h"

namespace port::wayland {

unsigned VirtualKeyOf(xkb_keysym_t sym) {
    // Letters name the key, whatever the shift state made of them.
    if (sym >= XKB_KEY_a && sym <= XKB_KEY_z)
        return 'A' + (sym - XKB_KEY_a);
    // Both cases give one code: XKB_KEY_q and XKB_KEY_Q each give 'Q'.
    if (sym >= XKB_KEY_A && sym <= XKB_KEY_Z)
        return 'A' + (sym - XKB_KEY_A);
    if (sym >= XKB_KEY_0 && sym <= XKB_KEY_9)
        return '0' + (sym - XKB_KEY_0);
    // F3 gives 0x70 + 2 = 0x72. Keys past F12 fall through to the switch and get 0xFF.
    if (sym >= XKB_KEY_F1 && sym <= XKB_KEY_F12)
        return 0x70 + (sym - XKB_KEY_F1);
    switch (sym) {
        // Keypad Enter shares Return's code, and ISO_Left_Tab shares Tab's.
        case XKB_KEY_Return:
        case XKB_KEY_KP_Enter:
            return VK_RETURN;
        case XKB_KEY_Escape:
            return VK_ESCAPE;
        case XKB_KEY_Tab:
        case XKB_KEY_ISO_Left_Tab:
            return VK_TAB;
        case XKB_KEY_space:
            return VK_SPACE;
        case XKB_KEY_BackSpace:
            return VK_BACK;
        case XKB_KEY_Left:
            return VK_LEFT;
        case XKB_KEY_Right:
            return VK_RIGHT;
        case XKB_KEY_Up:
            return VK_UP;
        case XKB_KEY_Down:
            return VK_DOWN;
        // The left and right modifier keys each fold into one code.
        case XKB_KEY_Shift_L:
        case XKB_KEY_Shift_R:
            return VK_SHIFT;
        case XKB_KEY_Control_L:
        case XKB_KEY_Control_R:
            return VK_CONTROL;
        case XKB_KEY_Alt_L:
        case XKB_KEY_Alt_R:
            return VK_MENU;
        default:
            return 0xFF;
    }
}

}  // namespace port::wayland
