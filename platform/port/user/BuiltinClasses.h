// The window classes the port provides itself: the dialog class and the controls that
// dialog templates name.
#pragma once

#include "Win32Api.h"

#include <vector>

namespace port::user {

struct BuiltinClass {
    const char* name;
    UINT style;
    WNDPROC proc;
    int extraBytes;
};

const std::vector<BuiltinClass>& BuiltinClassList();

// The class of dialog windows.
inline constexpr const char* kDialogClass = "#32770";

LRESULT CALLBACK ButtonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK EditProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK StaticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK DialogWindowProc(HWND, UINT, WPARAM, LPARAM);

// The brush that the parent gives a control drawn on the dialog's face (a static, a check
// box) through WM_CTLCOLORSTATIC; null for the default. The parent's procedure runs and may
// destroy the control, so callers look their record up again afterwards.
HBRUSH ParentBackground(HWND control, HDC dc);

}  // namespace port::user
