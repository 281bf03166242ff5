// Screen metrics and the system colours of the classic three-dimensional look.
#include "UserInternal.h"

#include <cstdio>

extern "C" {

// Most answers are fixed values. Only the screen, virtual-screen and monitor-count entries ask the
// backend.
int WINAPI GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXSCREEN:
            return port::CurrentBackend().ScreenWidth();
        case SM_CYSCREEN:
            return port::CurrentBackend().ScreenHeight();
        case SM_XVIRTUALSCREEN:
            return port::user::VirtualScreenRect().left;
        case SM_YVIRTUALSCREEN:
            return port::user::VirtualScreenRect().top;
        case SM_CXVIRTUALSCREEN: {
            // For example, two 1920 by 1080 monitors side by side give a bounds of {0, 0, 3840,
            // 1080} and a width of 3840.
            const RECT bounds = port::user::VirtualScreenRect();
            return bounds.right - bounds.left;
        }
        case SM_CYVIRTUALSCREEN: {
            const RECT bounds = port::user::VirtualScreenRect();
            return bounds.bottom - bounds.top;
        }
        case SM_CMONITORS:
            return static_cast<int>(port::CurrentBackend().Monitors().size());
        case SM_CXVSCROLL:
            return 16;
        case SM_CYCAPTION:
            return 18;
        case SM_CXBORDER:
        case SM_CYBORDER:
            return 1;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME:
            return 3;
        case SM_CXICON:
        case SM_CYICON:
        case SM_CXCURSOR:
        case SM_CYCURSOR:
            return 32;
        default:
            std::fprintf(stderr, "varno port: GetSystemMetrics: index %d is not supported\n", index);
            return 0;
    }
}

// A fixed palette is used. An unsupported index returns 0, the same value as black.
DWORD WINAPI GetSysColor(int index) {
    switch (index) {
        case COLOR_WINDOW:
            return RGB(255, 255, 255);
        case COLOR_WINDOWTEXT:
        case COLOR_BTNTEXT:
        case COLOR_3DDKSHADOW:
            return RGB(0, 0, 0);
        case COLOR_BTNFACE:
        case COLOR_3DLIGHT:
            return RGB(192, 192, 192);
        case COLOR_BTNSHADOW:
        case COLOR_GRAYTEXT:
            return RGB(128, 128, 128);
        case COLOR_BTNHIGHLIGHT:
            return RGB(255, 255, 255);
        default:
            std::fprintf(stderr, "varno port: GetSysColor: colour %d is not supported\n", index);
            return 0;
    }
}

// One brush per system colour, made once and never deleted, as Win32's are.
HBRUSH WINAPI GetSysColorBrush(int index) {
    // The cache is indexed by colour number, and only indexes 0 to 31 are accepted. A slot for a
    // colour GetSysColor does not know is filled with a brush made from 0.
    static HBRUSH brushes[32] = {};
    if (index < 0 || index >= 32)
        return nullptr;
    if (brushes[index] == nullptr)
        brushes[index] = CreateSolidBrush(GetSysColor(index));
    return brushes[index];
}

}  // extern "C"
