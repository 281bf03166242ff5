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

}  // namespace port::user
