#include "backends/wayland/XkbKeyMap.h"

#include "Win32Api.h"

#include <gtest/gtest.h>

namespace port::wayland {
namespace {

// The same keys get the same codes as through the SDL key map on X11.
TEST(XkbKeyMapTest, KeysGetTheirVirtualKeyCodes) {
    struct Case {
        xkb_keysym_t sym;
        unsigned vk;
    } cases[] = {
        {XKB_KEY_a, 'A'},
        {XKB_KEY_z, 'Z'},
        // Shift makes a capital; the key is still the same key.
        {XKB_KEY_A, 'A'},
        {XKB_KEY_Q, 'Q'},
        {XKB_KEY_0, '0'},
        {XKB_KEY_9, '9'},
        {XKB_KEY_F1, 0x70},
        {XKB_KEY_F12, 0x7B},
        {XKB_KEY_Return, VK_RETURN},
        {XKB_KEY_KP_Enter, VK_RETURN},
        {XKB_KEY_Escape, VK_ESCAPE},
        {XKB_KEY_Tab, VK_TAB},
        {XKB_KEY_ISO_Left_Tab, VK_TAB},
        {XKB_KEY_space, VK_SPACE},
        {XKB_KEY_BackSpace, VK_BACK},
        {XKB_KEY_Left, VK_LEFT},
        {XKB_KEY_Right, VK_RIGHT},
        {XKB_KEY_Up, VK_UP},
        {XKB_KEY_Down, VK_DOWN},
        {XKB_KEY_Shift_L, VK_SHIFT},
        {XKB_KEY_Shift_R, VK_SHIFT},
        {XKB_KEY_Control_L, VK_CONTROL},
        {XKB_KEY_Control_R, VK_CONTROL},
        {XKB_KEY_Alt_L, VK_MENU},
        {XKB_KEY_Alt_R, VK_MENU},
        // Keys without a code of their own still go down and up.
        {XKB_KEY_F13, 0xFF},
        {XKB_KEY_Caps_Lock, 0xFF},
        {XKB_KEY_KP_5, 0xFF},
        {XKB_KEY_exclam, 0xFF},
        {XKB_KEY_NoSymbol, 0xFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeyOf(c.sym), c.vk) << "keysym 0x" << std::hex << c.sym;
}

// A real keymap, as a compositor sends it: the evdev code of each key through xkbcommon.
TEST(XkbKeyMapTest, EvdevKeysOfAnUsKeymap) {
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    ASSERT_NE(context, nullptr);
    const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
    xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (keymap == nullptr) {
        xkb_context_unref(context);
        GTEST_SKIP() << "no XKB data on this machine";
    }
    xkb_state* state = xkb_state_new(keymap);
    struct Case {
        uint32_t evdev;
        unsigned vk;
    } cases[] = {{1, VK_ESCAPE}, {16, 'Q'}, {28, VK_RETURN}, {57, VK_SPACE}, {56, VK_MENU}, {105, VK_LEFT}};
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeyOf(xkb_state_key_get_one_sym(state, c.evdev + 8)), c.vk) << "evdev " << c.evdev;
    xkb_state_unref(state);
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
}

}  // namespace
}  // namespace port::wayland
