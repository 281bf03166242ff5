/*
 * Turns the seat's keyboard, pointer and touch events into the port's Event values and hands them
 * to an InputSink. Fixed listener tables forward each protocol callback to one member; ignored
 * events still get a slot, because the tables are filled by position. The object tracks which of
 * our surfaces each device is on, along with the last pointer and touch positions and the xkb
 * keymap state. Send drops any event while its device is on no surface of ours. The sink maps
 * positions into window pixels and decides where the pointer is hidden.
 */
#include "WaylandInput.h"

#include "XkbKeyMap.h"

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <cmath>

namespace port::wayland {
namespace {

WaylandInput* InputOf(void* data) {
    return static_cast<WaylandInput*>(data);
}

// The seat reports its devices here, possibly more than once.
void OnCapabilities(void* data, wl_seat*, uint32_t capabilities) {
    InputOf(data)->Capabilities(capabilities);
}
void OnSeatName(void*, wl_seat*, const char*) {}
const wl_seat_listener kSeatListener = {OnCapabilities, OnSeatName};

void OnKeymap(void* data, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size) {
    InputOf(data)->Keymap(format, fd, size);
}
void OnKeyboardEnter(void* data, wl_keyboard*, uint32_t, wl_surface* surface, wl_array*) {
    InputOf(data)->KeyboardEnter(surface);
}
void OnKeyboardLeave(void* data, wl_keyboard*, uint32_t, wl_surface* surface) {
    InputOf(data)->KeyboardLeave(surface);
}
void OnKey(void* data, wl_keyboard*, uint32_t, uint32_t, uint32_t key, uint32_t state) {
    InputOf(data)->Key(key, state == WL_KEYBOARD_KEY_STATE_PRESSED);
}
void OnModifiers(void* data, wl_keyboard*, uint32_t, uint32_t depressed, uint32_t latched, uint32_t locked,
                 uint32_t group) {
    InputOf(data)->Modifiers(depressed, latched, locked, group);
}
// A saver ends at the first key; it has no use for repeats.
void OnRepeatInfo(void*, wl_keyboard*, int32_t, int32_t) {}
const wl_keyboard_listener kKeyboardListener = {OnKeymap, OnKeyboardEnter, OnKeyboardLeave,
                                                OnKey,    OnModifiers,     OnRepeatInfo};

void OnPointerEnter(void* data, wl_pointer*, uint32_t serial, wl_surface* surface, wl_fixed_t x,
                    wl_fixed_t y) {
    InputOf(data)->PointerEnter(serial, surface, wl_fixed_to_double(x), wl_fixed_to_double(y));
}
void OnPointerLeave(void* data, wl_pointer*, uint32_t, wl_surface* surface) {
    InputOf(data)->PointerLeave(surface);
}
void OnMotion(void* data, wl_pointer*, uint32_t, wl_fixed_t x, wl_fixed_t y) {
    InputOf(data)->PointerMotion(wl_fixed_to_double(x), wl_fixed_to_double(y));
}
void OnButton(void* data, wl_pointer*, uint32_t, uint32_t, uint32_t button, uint32_t state) {
    InputOf(data)->PointerButton(button, state == WL_POINTER_BUTTON_STATE_PRESSED);
}
// Scrolling and pointer frame grouping produce no events.
void OnAxis(void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {}
void OnPointerFrame(void*, wl_pointer*) {}
void OnAxisSource(void*, wl_pointer*, uint32_t) {}
void OnAxisStop(void*, wl_pointer*, uint32_t, uint32_t) {}
void OnAxisDiscrete(void*, wl_pointer*, uint32_t, int32_t) {}
void OnAxisValue120(void*, wl_pointer*, uint32_t, int32_t) {}
const wl_pointer_listener kPointerListener = {OnPointerEnter, OnPointerLeave, OnMotion,     OnButton,
                                              OnAxis,         OnPointerFrame, OnAxisSource, OnAxisStop,
                                              OnAxisDiscrete, OnAxisValue120};

void OnTouchDown(void* data, wl_touch*, uint32_t, uint32_t, wl_surface* surface, int32_t, wl_fixed_t x,
                 wl_fixed_t y) {
    InputOf(data)->TouchDown(surface, wl_fixed_to_double(x), wl_fixed_to_double(y));
}
void OnTouchUp(void* data, wl_touch*, uint32_t, uint32_t, int32_t) {
    InputOf(data)->TouchUp();
}
// Only a finger landing and lifting count; motion leaves m_touchX and m_touchY where the finger
// landed.
void OnTouchMotion(void*, wl_touch*, uint32_t, int32_t, wl_fixed_t, wl_fixed_t) {}
void OnTouchFrame(void*, wl_touch*) {}
void OnTouchCancel(void*, wl_touch*) {}
void OnTouchShape(void*, wl_touch*, int32_t, wl_fixed_t, wl_fixed_t) {}
void OnTouchOrientation(void*, wl_touch*, int32_t, wl_fixed_t) {}
const wl_touch_listener kTouchListener = {OnTouchDown,   OnTouchUp,    OnTouchMotion,     OnTouchFrame,
                                          OnTouchCancel, OnTouchShape, OnTouchOrientation};

// Left is 1 and middle is 2; any other button (right, side, extra) becomes 3, so BTN_SIDE also
// reports 3.
int ButtonNumberOf(uint32_t button) {
    switch (button) {
        case BTN_LEFT:
            return 1;
        case BTN_MIDDLE:
            return 2;
        default:
            return 3;
    }
}

}  // namespace

// The xkb context exists even without a seat; with a null seat no device is ever fetched, and no
// event arrives.
WaylandInput::WaylandInput(wl_seat* seat, InputSink& sink) : m_seat(seat), m_sink(sink) {
    m_xkb = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (m_seat)
        wl_seat_add_listener(m_seat, &kSeatListener, this);
}

WaylandInput::~WaylandInput() {
    if (m_keyboard)
        wl_keyboard_destroy(m_keyboard);
    if (m_pointer)
        wl_pointer_destroy(m_pointer);
    if (m_touch)
        wl_touch_destroy(m_touch);
    xkb_state_unref(m_state);
    xkb_keymap_unref(m_keymap);
    xkb_context_unref(m_xkb);
}

// Each device is fetched at most once; a capability that later disappears keeps its object until
// destruction.
void WaylandInput::Capabilities(uint32_t capabilities) {
    if ((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) && m_keyboard == nullptr) {
        m_keyboard = wl_seat_get_keyboard(m_seat);
        wl_keyboard_add_listener(m_keyboard, &kKeyboardListener, this);
    }
    if ((capabilities & WL_SEAT_CAPABILITY_POINTER) && m_pointer == nullptr) {
        m_pointer = wl_seat_get_pointer(m_seat);
        wl_pointer_add_listener(m_pointer, &kPointerListener, this);
    }
    if ((capabilities & WL_SEAT_CAPABILITY_TOUCH) && m_touch == nullptr) {
        m_touch = wl_seat_get_touch(m_seat);
        wl_touch_add_listener(m_touch, &kTouchListener, this);
    }
}

// The fd is closed on every path. Any failure (wrong format, mmap, compile) keeps the previous
// keymap and state.
void WaylandInput::Keymap(uint32_t format, int fd, uint32_t size) {
    if (format != WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1) {
        close(fd);
        return;
    }
    void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (text == MAP_FAILED)
        return;
    xkb_keymap* keymap = xkb_keymap_new_from_string(m_xkb, static_cast<const char*>(text),
                                                    XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
    munmap(text, size);
    if (keymap == nullptr)
        return;
    xkb_state_unref(m_state);
    xkb_keymap_unref(m_keymap);
    m_keymap = keymap;
    // A fresh state has no modifiers set until the next Modifiers event.
    m_state = xkb_state_new(keymap);
}

void WaylandInput::KeyboardEnter(wl_surface* surface) {
    m_keyboardSurface = surface;
}

// A surface we destroyed first arrives as null.
void WaylandInput::KeyboardLeave(wl_surface* surface) {
    if (surface == nullptr || m_keyboardSurface == surface)
        m_keyboardSurface = nullptr;
}

void WaylandInput::Forget(wl_surface* surface) {
    if (m_keyboardSurface == surface)
        m_keyboardSurface = nullptr;
    if (m_pointerSurface == surface)
        m_pointerSurface = nullptr;
    if (m_touchSurface == surface)
        m_touchSurface = nullptr;
}

// Without a keymap a key still counts: it has no name of its own, as any unnamed key.
void WaylandInput::Key(uint32_t key, bool down) {
    // For example, evdev KEY_ESC (1) is xkb keycode 9.
    const xkb_keycode_t code = key + 8;  // evdev codes are 8 below X's
    Event event;
    event.type = down ? EventType::KeyDown : EventType::KeyUp;
    event.vk = m_state ? VirtualKeyOf(xkb_state_key_get_one_sym(m_state, code)) : 0xFF;
    // Effective modifiers, so a latched or locked Alt counts as well as a held one.
    event.alt =
        m_state && xkb_state_mod_name_is_active(m_state, XKB_MOD_NAME_ALT, XKB_STATE_MODS_EFFECTIVE) > 0;
    Send(m_keyboardSurface, event);
    char text[8] = {};
    // The KeyDown goes out first. A Text event follows only for a press whose UTF-8 is exactly one
    // positive byte: 'a' yields one byte and a Text event, while 'é' yields two bytes and none.
    if (down && m_state && xkb_state_key_get_utf8(m_state, code, text, sizeof text) == 1 && text[0] > 0) {
        Event typed;
        typed.type = EventType::Text;
        typed.text = text[0];
        Send(m_keyboardSurface, typed);
    }
}

void WaylandInput::Modifiers(uint32_t depressed, uint32_t latched, uint32_t locked, uint32_t group) {
    // Modifier updates that come before any keymap are lost. The depressed and latched layout
    // arguments are zero; only the locked group is passed.
    if (m_state)
        xkb_state_update_mask(m_state, depressed, latched, locked, 0, 0, group);
}

void WaylandInput::PointerEnter(uint32_t serial, wl_surface* surface, double x, double y) {
    m_pointerSurface = surface;
    // wl_pointer_set_cursor must quote the serial of the latest enter, so it is kept for
    // RehidePointer.
    m_enterSerial = serial;
    RehidePointer();
    // Where the pointer came in is the first position the window hears of.
    PointerMotion(x, y);
}

void WaylandInput::RehidePointer() {
    // A null cursor surface hides the pointer; this happens only where the sink asks for it.
    if (m_pointer && m_pointerSurface && m_sink.HidesPointer(m_pointerSurface))
        wl_pointer_set_cursor(m_pointer, m_enterSerial, nullptr, 0, 0);
}

void WaylandInput::PointerLeave(wl_surface* surface) {
    if (surface == nullptr || m_pointerSurface == surface)
        m_pointerSurface = nullptr;
}

void WaylandInput::PointerMotion(double x, double y) {
    // While the pointer is on none of our surfaces, the stored position stays as it was and Send
    // drops the event.
    if (m_pointerSurface)
        m_sink.ToWindow(m_pointerSurface, x, y, &m_pointerX, &m_pointerY);
    Event event;
    event.type = EventType::MouseMove;
    event.x = m_pointerX;
    event.y = m_pointerY;
    Send(m_pointerSurface, event);
}

void WaylandInput::PointerButton(uint32_t button, bool down) {
    Event event;
    event.type = down ? EventType::ButtonDown : EventType::ButtonUp;
    event.button = ButtonNumberOf(button);
    // Buttons carry the position from the last motion, not a position of their own.
    event.x = m_pointerX;
    event.y = m_pointerY;
    Send(m_pointerSurface, event);
}

// A touch is a press of the first button where the finger is.
void WaylandInput::TouchDown(wl_surface* surface, double x, double y) {
    m_touchSurface = surface;
    // Touch keeps its own position, so a finger never moves the pointer position buttons report.
    m_sink.ToWindow(surface, x, y, &m_touchX, &m_touchY);
    Event event;
    event.type = EventType::ButtonDown;
    event.button = 1;
    event.x = m_touchX;
    event.y = m_touchY;
    Send(m_touchSurface, event);
}

// Touch ids are not tracked: any finger lifting sends a ButtonUp at the last landing position, on
// the last surface touched.
void WaylandInput::TouchUp() {
    Event event;
    event.type = EventType::ButtonUp;
    event.button = 1;
    event.x = m_touchX;
    event.y = m_touchY;
    Send(m_touchSurface, event);
}

// The Event is taken by value so the sink may fill in its window without touching the caller's
// copy.
void WaylandInput::Send(wl_surface* surface, Event event) {
    if (surface != nullptr)
        m_sink.Deliver(surface, event);
}

}  // namespace port::wayland
