// Message-map entries for window messages, each with the handler signature the framework
// documents for it.
#pragma once

// Each adapter unpacks wParam and lParam into the handler's arguments and calls the handler on the
// object that AfxHandlerTarget returns. It returns 0 unless the handler's result is the message's
// result. Here wParam is the timer's ID.
template <auto pfn>
LRESULT AfxOnTimer(CCmdTarget* p, WPARAM wParam, LPARAM) {
    (AfxHandlerTarget<pfn>(p)->*pfn)(static_cast<UINT_PTR>(wParam));
    return 0;
}

template <auto pfn>
LRESULT AfxOnSysCommand(CCmdTarget* p, WPARAM wParam, LPARAM lParam) {
    (AfxHandlerTarget<pfn>(p)->*pfn)(static_cast<UINT>(wParam), lParam);
    return 0;
}

template <auto pfn>
LRESULT AfxOnSetCursor(CCmdTarget* p, WPARAM wParam, LPARAM lParam) {
    // The wParam window is wrapped with FromHandle and may be temporary. The low word is the
    // hit-test code, the high word the mouse message, and the handler's BOOL becomes the result.
    return (AfxHandlerTarget<pfn>(p)->*pfn)(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lParam),
                                            HIWORD(lParam));
}

template <auto pfn>
LRESULT AfxOnNcActivate(CCmdTarget* p, WPARAM wParam, LPARAM) {
    // The handler's answer becomes the message's result.
    return (AfxHandlerTarget<pfn>(p)->*pfn)(static_cast<BOOL>(wParam));
}

template <auto pfn>
LRESULT AfxOnActivate(CCmdTarget* p, WPARAM wParam, LPARAM lParam) {
    (AfxHandlerTarget<pfn>(p)->*pfn)(LOWORD(wParam), CWnd::FromHandle(reinterpret_cast<HWND>(lParam)),
                                     static_cast<BOOL>(HIWORD(wParam)));
    return 0;
}

template <auto pfn>
LRESULT AfxOnActivateApp(CCmdTarget* p, WPARAM wParam, LPARAM lParam) {
    (AfxHandlerTarget<pfn>(p)->*pfn)(static_cast<BOOL>(wParam), static_cast<DWORD>(lParam));
    return 0;
}

template <auto pfn>
LRESULT AfxOnMouse(CCmdTarget* p, WPARAM wParam, LPARAM lParam) {
    (AfxHandlerTarget<pfn>(p)->*pfn)(static_cast<UINT>(wParam),
                                     CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    return 0;
}

template <auto pfn>
LRESULT AfxOnDisplayChange(CCmdTarget* p, WPARAM wParam, LPARAM lParam) {
    (AfxHandlerTarget<pfn>(p)->*pfn)(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
    return 0;
}

template <auto pfn>
LRESULT AfxOnKey(CCmdTarget* p, WPARAM wParam, LPARAM lParam) {
    (AfxHandlerTarget<pfn>(p)->*pfn)(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
    return 0;
}

// Each entry is message, code 0 and adapter, with ThisClass as the class whose map is being
// defined. These three handlers take no arguments.
#define ON_WM_PAINT() {WM_PAINT, 0, &AfxDispatchCommand<&ThisClass::OnPaint>},
#define ON_WM_DESTROY() {WM_DESTROY, 0, &AfxDispatchCommand<&ThisClass::OnDestroy>},
#define ON_WM_NCDESTROY() {WM_NCDESTROY, 0, &AfxDispatchCommand<&ThisClass::OnNcDestroy>},
#define ON_WM_TIMER() {WM_TIMER, 0, &AfxOnTimer<&ThisClass::OnTimer>},
#define ON_WM_SYSCOMMAND() {WM_SYSCOMMAND, 0, &AfxOnSysCommand<&ThisClass::OnSysCommand>},
#define ON_WM_SETCURSOR() {WM_SETCURSOR, 0, &AfxOnSetCursor<&ThisClass::OnSetCursor>},
#define ON_WM_NCACTIVATE() {WM_NCACTIVATE, 0, &AfxOnNcActivate<&ThisClass::OnNcActivate>},
#define ON_WM_ACTIVATE() {WM_ACTIVATE, 0, &AfxOnActivate<&ThisClass::OnActivate>},
#define ON_WM_ACTIVATEAPP() {WM_ACTIVATEAPP, 0, &AfxOnActivateApp<&ThisClass::OnActivateApp>},
#define ON_WM_MOUSEMOVE() {WM_MOUSEMOVE, 0, &AfxOnMouse<&ThisClass::OnMouseMove>},
#define ON_WM_LBUTTONDOWN() {WM_LBUTTONDOWN, 0, &AfxOnMouse<&ThisClass::OnLButtonDown>},
#define ON_WM_MBUTTONDOWN() {WM_MBUTTONDOWN, 0, &AfxOnMouse<&ThisClass::OnMButtonDown>},
#define ON_WM_RBUTTONDOWN() {WM_RBUTTONDOWN, 0, &AfxOnMouse<&ThisClass::OnRButtonDown>},
#define ON_WM_KEYDOWN() {WM_KEYDOWN, 0, &AfxOnKey<&ThisClass::OnKeyDown>},
#define ON_WM_DISPLAYCHANGE() {WM_DISPLAYCHANGE, 0, &AfxOnDisplayChange<&ThisClass::OnDisplayChange>},
// System keys reuse the ordinary key adapter, so OnSysKeyDown takes the same arguments as
// OnKeyDown.
#define ON_WM_SYSKEYDOWN() {WM_SYSKEYDOWN, 0, &AfxOnKey<&ThisClass::OnSysKeyDown>},
