// The window manager's record of one window, and the tables that find records by handle.
//
// The port draws no non-client area: a top-level window's frame, if any, belongs to the
// desktop's window manager, so a window's rectangle and its client area coincide.
#pragma once

#include "Win32Api.h"
#include "backends/Backend.h"
#include "DialogState.h"

#include <pixman.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace port::user {

struct WindowClassRecord {
    std::string name;
    WNDCLASSA wc{};
};

struct DialogState;  // DialogState.h

struct WindowRecord {
    WindowRecord();
    ~WindowRecord();
    WindowRecord(const WindowRecord&) = delete;
    WindowRecord& operator=(const WindowRecord&) = delete;

    HWND handle = nullptr;
    const WindowClassRecord* windowClass = nullptr;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string text;
    WindowRecord* parent = nullptr;  // null for top-level windows
    HWND owner = nullptr;
    std::vector<WindowRecord*> children;  // in z-order, topmost first
    RECT rect{};                          // parent's client coordinates (screen for top-level)
    NativeWindow native = 0;              // top-level and foreign windows
    bool foreign = false;                 // a window of another program, adopted as a parent
    pixman_region32_t update;             // invalid part, client coordinates
    bool eraseNeeded = false;
    bool destroying = false;
    LONG_PTR id = 0;  // control id of a child window
    LONG_PTR userData = 0;
    std::vector<uint8_t> extra;           // cbWndExtra bytes
    std::any control;                     // state of a built-in control
    std::unique_ptr<DialogState> dialog;  // set on dialog windows

    bool IsChild() const { return (style & WS_CHILD) != 0 && parent != nullptr; }
    bool IsVisible() const;  // this window and every ancestor have WS_VISIBLE
    int Width() const { return rect.right - rect.left; }
    int Height() const { return rect.bottom - rect.top; }
};

// Finds our own window; null for anything else.
WindowRecord* FindWindow(HWND hwnd);
// Finds our window, or adopts a window of another program that has this native id.
WindowRecord* FindOrAdoptWindow(HWND hwnd);
// Lets go of an adopted window once nothing of ours is inside it: the backend forgets it
// and the record is freed. The next use of its handle adopts it afresh.
void ReleaseForeignWindow(WindowRecord* foreign);
// The record for `hwnd`, or null after setting ERROR_INVALID_WINDOW_HANDLE.
WindowRecord* CheckWindow(HWND hwnd);

WindowRecord* NewWindowRecord();
void DeleteWindowRecord(WindowRecord* window);
void AddTopLevel(WindowRecord* window);
std::vector<WindowRecord*> TopLevelWindows();  // in z-order, topmost first
WindowRecord* TopLevelOf(WindowRecord* window);
WindowRecord* WindowOfNative(NativeWindow native);

const WindowClassRecord* FindWindowClass(LPCSTR name);

// The client area's origin on the native surface that shows it.
POINT SurfaceOrigin(const WindowRecord* window);
// The client area's visible part on that surface: clipped by every ancestor.
RECT VisibleSurfaceRect(const WindowRecord* window);
// The client area's top-left corner in screen coordinates.
POINT ScreenOrigin(const WindowRecord* window);

// Makes the whole client area (or a part, in client coordinates) invalid.
void Invalidate(WindowRecord* window, const RECT* rect, bool erase);
void InvalidateTree(WindowRecord* window);

}  // namespace port::user
