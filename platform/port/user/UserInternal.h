// What the parts of the user layer tell one another.
#pragma once

#include "WindowRecord.h"
#include "WindowRef.h"

namespace port::user {

// Sends a message straight to a window's procedure. The window may be gone afterwards: hold it
// in a WindowRef across the call.
LRESULT SendTo(WindowRecord* window, UINT message, WPARAM wParam, LPARAM lParam);

// Activation and focus.
WindowRecord* ActiveWindow();
void ActivateWindow(WindowRecord* topLevel, bool byClick);
void DeactivateApplication();
void ForgetWindow(WindowRecord* window);  // a destroyed window holds no focus, activation or capture

// The message queue.
void PostToQueue(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PurgeMessagesFor(HWND hwnd);
void KillTimersOf(HWND hwnd);
void PresentAll();

// Backend events become messages.
void ProcessBackendEvents();

// Destroys a window and its children with Win32's messages.
BOOL Destroy(WindowRecord* window);

// The bounding box of all monitors, and whether a rectangle is exactly one monitor's.
RECT VirtualScreenRect();
bool IsMonitorRect(const RECT& rect);

// The cursor of the window under the pointer.
void ApplyCursor(HCURSOR cursor);

}  // namespace port::user
