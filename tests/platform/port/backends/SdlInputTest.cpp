/*
 * Checks how SDL events become the port's Event. Key codes come from VirtualKeyOf, and then
 * TranslateInput takes an SDL_Event, a window id, a LogicalScreen and an Event to fill, and
 * returns whether the SDL event was input at all. Keys, single-byte text, pointer motion and
 * buttons are tied to the given window; quit is tied to none.
 */
#include "backends/sdl2/SdlInput.h"
#include "backends/sdl2/SdlKeyMap.h"

#include "Win32Api.h"

#include <gtest/gtest.h>

#include <cstring>

namespace port::sdl2 {
namespace {

// Letters and digits map to their upper-case ASCII codes, and F1 to F12 map to 0x70 onwards. Left
// and right modifiers share one code. A key with no code of its own gets 0xFF rather than being
// dropped.
TEST(SdlKeyMapTest, KeysGetTheirVirtualKeyCodes) {
    struct Case {
        SDL_Keycode key;
        unsigned vk;
    } cases[] = {
        {SDLK_a, 'A'},
        {SDLK_z, 'Z'},
        {SDLK_0, '0'},
        {SDLK_9, '9'},
        {SDLK_F1, 0x70},
        {SDLK_F12, 0x7B},
        {SDLK_RETURN, VK_RETURN},
        {SDLK_KP_ENTER, VK_RETURN},
        {SDLK_ESCAPE, VK_ESCAPE},
        {SDLK_TAB, VK_TAB},
        {SDLK_SPACE, VK_SPACE},
        {SDLK_BACKSPACE, VK_BACK},
        {SDLK_LEFT, VK_LEFT},
        {SDLK_RIGHT, VK_RIGHT},
        {SDLK_UP, VK_UP},
        {SDLK_DOWN, VK_DOWN},
        {SDLK_LSHIFT, VK_SHIFT},
        {SDLK_RSHIFT, VK_SHIFT},
        {SDLK_LCTRL, VK_CONTROL},
        {SDLK_RCTRL, VK_CONTROL},
        {SDLK_LALT, VK_MENU},
        {SDLK_RALT, VK_MENU},
        // Keys without a code of their own still go down and up.
        {SDLK_F13, 0xFF},
        {SDLK_CAPSLOCK, 0xFF},
        {SDLK_KP_5, 0xFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeyOf(c.key), c.vk) << SDL_GetKeyName(c.key);
}

// Builds a zero-filled SDL_Event, so any field a case leaves unset reads as zero, then sets only
// the type, key, modifier bits and repeat flag.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint16 mod, bool repeat) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

TEST(SdlInputTest, KeysCarryAltAndRepeat) {
    struct Case {
        SDL_Event sdl;
        EventType type;
        unsigned vk;
        bool alt, repeat;
    } cases[] = {
        {KeyEvent(SDL_KEYDOWN, SDLK_x, KMOD_NONE, false), EventType::KeyDown, 'X', false, false},
        {KeyEvent(SDL_KEYDOWN, SDLK_x, KMOD_NONE, true), EventType::KeyDown, 'X', false, true},
        {KeyEvent(SDL_KEYDOWN, SDLK_F4, KMOD_LALT, false), EventType::KeyDown, 0x73, true, false},
        {KeyEvent(SDL_KEYUP, SDLK_F4, KMOD_RALT, false), EventType::KeyUp, 0x73, true, false},
        // Alt itself goes down before its modifier bit is set.
        {KeyEvent(SDL_KEYDOWN, SDLK_LALT, KMOD_NONE, false), EventType::KeyDown, VK_MENU, true, false},
    };
    for (const Case& c : cases) {
        Event event;
        // Event.alt must come out true for either Alt bit in mod, and also for the Alt key's own
        // press, whose mod is still empty.
        ASSERT_TRUE(TranslateInput(c.sdl, 7, LogicalScreen(), event));
        EXPECT_EQ(event.type, c.type);
        EXPECT_EQ(event.window, 7u);
        EXPECT_EQ(event.vk, c.vk);
        EXPECT_EQ(event.alt, c.alt) << c.vk;
        EXPECT_EQ(event.repeat, c.repeat) << c.vk;
    }
}

TEST(SdlInputTest, OnlySingleByteTextPasses) {
    struct Case {
        const char* text;
        bool passes;
    } cases[] = {{"a", true}, {"~", true}, {"\xc3\xa9", false}, {"ab", false}, {"", false}};
    for (const Case& c : cases) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event starts zeroed and strncpy copies at most one byte short of the buffer, so the
        // text stays terminated; the empty case leaves it all zeros.
        std::strncpy(e.text.text, c.text, sizeof e.text.text - 1);
        Event event;
        EXPECT_EQ(TranslateInput(e, 1, LogicalScreen(), event), c.passes) << c.text;
        if (c.passes) {
            EXPECT_EQ(event.type, EventType::Text);
            EXPECT_EQ(event.text, c.text[0]);
        }
    }
}

TEST(SdlInputTest, PointerPositionsAreLogical) {
    // Positions are divided by the scale, rounding down: 301 gives 150, -1 stays -1, and a button
    // at (9, 4) gives (4, 2). The origin of 100 does not move them.
    const LogicalScreen screen(2, 100, 100);  // window coordinates ignore the origin
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 301;
    move.motion.y = -1;
    Event event;
    ASSERT_TRUE(TranslateInput(move, 2, screen, event));
    EXPECT_EQ(event.type, EventType::MouseMove);
    EXPECT_EQ(event.x, 150);
    EXPECT_EQ(event.y, -1);

    struct Case {
        Uint32 type;
        Uint8 button;
        EventType eventType;
        int number;
    } cases[] = {
        {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, EventType::ButtonDown, 1},
        {SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, EventType::ButtonUp, 2},
        {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, EventType::ButtonDown, 3},
        {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, EventType::ButtonDown, 3},  // any other button still counts
    };
    for (const Case& c : cases) {
        SDL_Event e{};
        e.type = c.type;
        e.button.button = c.button;
        e.button.x = 9;
        e.button.y = 4;
        ASSERT_TRUE(TranslateInput(e, 2, screen, event));
        EXPECT_EQ(event.type, c.eventType);
        EXPECT_EQ(event.button, c.number);
        EXPECT_EQ(event.x, 4);
        EXPECT_EQ(event.y, 2);
    }
}

// Quit reports window 0 even though 3 is passed, and a wheel event makes TranslateInput return
// false.
TEST(SdlInputTest, QuitIsForNoWindowAndOtherEventsAreNotInput) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Event event;
    ASSERT_TRUE(TranslateInput(quit, 3, LogicalScreen(), event));
    EXPECT_EQ(event.type, EventType::Quit);
    EXPECT_EQ(event.window, 0u);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    EXPECT_FALSE(TranslateInput(wheel, 3, LogicalScreen(), event));
}

}  // namespace
}  // namespace port::sdl2
