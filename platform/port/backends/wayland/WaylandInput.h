// The seat's keyboard, pointer and touch screen, as the port's input events.
//
// Keys are read through the compositor's keymap (xkbcommon) and named by virtual-key code;
// pointer and touch positions are given in the window's pixels. Over a full-screen surface
// the pointer is hidden.
#pragma once

#include "backends/Backend.h"

#include <cstdint>

struct wl_keyboard;
struct wl_pointer;
struct wl_seat;
struct wl_surface;
struct wl_touch;
struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace port::wayland {

class InputSink {
public:
    virtual ~InputSink() = default;
    // `event` happened on `surface` (its window is for the sink to fill in).
    virtual void Deliver(wl_surface* surface, Event& event) = 0;
    virtual bool HidesPointer(wl_surface* surface) = 0;
    // A position on the surface (the compositor's logical pixels) in its window's pixels.
    virtual void ToWindow(wl_surface* surface, double x, double y, int* windowX, int* windowY) = 0;
};

class WaylandInput {
public:
    WaylandInput(wl_seat* seat, InputSink& sink);
    ~WaylandInput();
    WaylandInput(const WaylandInput&) = delete;
    WaylandInput& operator=(const WaylandInput&) = delete;

    // The surface that has the keyboard (null when none of ours has).
    wl_surface* KeyboardSurface() const { return m_keyboardSurface; }
    // The last pointer position seen, and the surface it was over (null when none).
    wl_surface* PointerSurface() const { return m_pointerSurface; }
    int PointerX() const { return m_pointerX; }
    int PointerY() const { return m_pointerY; }

    // Hides the pointer again over the surface it is on, where that is ours to hide it
    // over: a compositor may show its own image after a change of outputs.
    void RehidePointer();
    // The surface is going away: the keyboard, pointer or finger on it are on nothing of ours.
    void Forget(wl_surface* surface);

    // Called from the compositor's events.
    void Capabilities(uint32_t capabilities);
    void Keymap(uint32_t format, int fd, uint32_t size);
    void KeyboardEnter(wl_surface* surface);
    void KeyboardLeave(wl_surface* surface);
    void Key(uint32_t key, bool down);
    void Modifiers(uint32_t depressed, uint32_t latched, uint32_t locked, uint32_t group);
    void PointerEnter(uint32_t serial, wl_surface* surface, double x, double y);
    void PointerLeave(wl_surface* surface);
    void PointerMotion(double x, double y);
    void PointerButton(uint32_t button, bool down);
    void TouchDown(wl_surface* surface, double x, double y);
    void TouchUp();

private:
    void Send(wl_surface* surface, Event event);

    wl_seat* m_seat;
    InputSink& m_sink;
    wl_keyboard* m_keyboard = nullptr;
    wl_pointer* m_pointer = nullptr;
    wl_touch* m_touch = nullptr;
    xkb_context* m_xkb = nullptr;
    xkb_keymap* m_keymap = nullptr;
    xkb_state* m_state = nullptr;
    wl_surface* m_keyboardSurface = nullptr;
    wl_surface* m_pointerSurface = nullptr;
    wl_surface* m_touchSurface = nullptr;
    uint32_t m_enterSerial = 0;
    int m_pointerX = 0;
    int m_pointerY = 0;
    int m_touchX = 0;
    int m_touchY = 0;
};

}  // namespace port::wayland
