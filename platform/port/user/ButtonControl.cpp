// The button control: push buttons and check boxes, drawn in the classic raised style,
// worked by the mouse (press, release inside) and by the space bar.
#include "BuiltinClasses.h"
#include "UserInternal.h"

#include <cstdio>

using namespace port;
using namespace port::user;

namespace {

// Per-button state kept in the window record's control slot. check holds what BM_SETCHECK stored,
// pushed draws the button sunken, and font is the handle from WM_SETFONT, selected only while
// painting.
struct ButtonState {
    UINT check = BST_UNCHECKED;
    bool pushed = false;
    bool tracking = false;  // the mouse went down on the button and has not been released
    HFONT font = nullptr;
};

// The state is made the first time any message asks for it, so no message depends on WM_CREATE
// having come first.
ButtonState& StateOf(WindowRecord* window) {
    if (!window->control.has_value())
        window->control = ButtonState{};
    return *std::any_cast<ButtonState>(&window->control);
}

UINT TypeOf(const WindowRecord* window) {
    return window->style & BS_TYPEMASK;
}
bool IsCheckBox(const WindowRecord* w) {
    return TypeOf(w) == BS_CHECKBOX || TypeOf(w) == BS_AUTOCHECKBOX;
}

// Each line gets its own pen, and the old pen is selected back before the new one is deleted, so a
// deleted pen is never left in the DC.
void Line(HDC dc, int x1, int y1, int x2, int y2, COLORREF color) {
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
    SelectObject(dc, old);
    DeleteObject(pen);
}

// Light on the top and left edges, shadow on the bottom and right: raised; the reverse: sunken.
void Bevel(HDC dc, RECT r, COLORREF topLeft, COLORREF bottomRight) {
    // LineTo leaves out its end point. So the top-right pixel comes from the right edge, and the
    // bottom edge runs to left - 1 to cover the bottom-left pixel, which thereby takes the
    // bottomRight colour.
    Line(dc, r.left, r.bottom - 1, r.left, r.top, topLeft);
    Line(dc, r.left, r.top, r.right - 1, r.top, topLeft);
    Line(dc, r.right - 1, r.top, r.right - 1, r.bottom - 1, bottomRight);
    Line(dc, r.right - 1, r.bottom - 1, r.left - 1, r.bottom - 1, bottomRight);
}

void DottedFrame(HDC dc, RECT r) {
    for (int x = r.left; x < r.right; x += 2) {
        SetPixel(dc, x, r.top, RGB(0, 0, 0));
        SetPixel(dc, x, r.bottom - 1, RGB(0, 0, 0));
    }
    for (int y = r.top; y < r.bottom; y += 2) {
        SetPixel(dc, r.left, y, RGB(0, 0, 0));
        SetPixel(dc, r.right - 1, y, RGB(0, 0, 0));
    }
}

// A default button gets a black outer frame and the rest is drawn one pixel in. Pressed, the
// button shows one shadow frame and its text shifts one pixel down and right. Otherwise two
// bevels, an outer highlight/dark-shadow and an inner light/shadow, raise it.
void PaintPushButton(WindowRecord* w, HDC dc, const ButtonState& s, bool focused) {
    RECT r{0, 0, w->Width(), w->Height()};
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    if (TypeOf(w) == BS_DEFPUSHBUTTON) {
        FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        InflateRect(&r, -1, -1);
    }
    if (s.pushed) {
        FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW));
    } else {
        Bevel(dc, r, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_3DDKSHADOW));
        RECT inner = r;
        InflateRect(&inner, -1, -1);
        Bevel(dc, inner, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_BTNSHADOW));
    }
    RECT text = r;
    if (s.pushed)
        OffsetRect(&text, 1, 1);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor((w->style & WS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    DrawTextA(dc, w->text.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (focused) {
        RECT focus = r;
        InflateRect(&focus, -3, -3);
        DottedFrame(dc, focus);
    }
}

void PaintCheckBox(WindowRecord* w, HDC dc, const ButtonState& s, bool focused, HBRUSH background) {
    RECT r{0, 0, w->Width(), w->Height()};
    FillRect(dc, &r, background ? background : GetSysColorBrush(COLOR_BTNFACE));
    const int box = 13;
    // The 13-pixel box is centred vertically: in a control 20 pixels high, top is (20 - 13) / 2 =
    // 3.
    int top = (r.bottom - box) / 2;
    RECT square{0, top, box, top + box};
    RECT inside = square;
    InflateRect(&inside, -2, -2);
    FillRect(dc, &inside, GetSysColorBrush(s.pushed ? COLOR_BTNFACE : COLOR_WINDOW));
    // With the shadow on the top and left, the two bevels sink the box, the reverse of a raised
    // push button.
    Bevel(dc, square, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    RECT inner = square;
    InflateRect(&inner, -1, -1);
    Bevel(dc, inner, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
    if (s.check == BST_CHECKED) {
        // A tick: three pixels thick, down from the left then up to the right.
        for (int i = 0; i < 3; ++i) {
            // For i = 0 the tick runs from (3, top+5) to (5, top+7), then up to (10, top+2); i = 1
            // and 2 repeat it one and two pixels lower.
            Line(dc, 3, top + 5 + i, 5, top + 7 + i, RGB(0, 0, 0));
            Line(dc, 5, top + 7 + i, 10, top + 2 + i, RGB(0, 0, 0));
        }
    }
    RECT text{box + 4, 0, r.right, r.bottom};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor((w->style & WS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    DrawTextA(dc, w->text.c_str(), -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (focused) {
        RECT extent = text;
        // DT_CALCRECT only measures the label. The measured rectangle starts at the top, so the
        // frame is re-centred on the control's height, one pixel beyond the text on every side.
        DrawTextA(dc, w->text.c_str(), -1, &extent, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_CALCRECT);
        RECT frame{extent.left - 1, (r.bottom - (extent.bottom - extent.top)) / 2 - 1, extent.right + 1,
                   (r.bottom + (extent.bottom - extent.top)) / 2 + 1};
        DottedFrame(dc, frame);
    }
}

void Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    // A check box stands on its parent's background.
    WindowRecord* w = FindWindow(hwnd);
    // ParentBackground runs the parent's procedure, which may destroy this button, so the record
    // is looked up again before it is used. The DC from BeginPaint is ended in either case.
    HBRUSH background = w && IsCheckBox(w) ? ParentBackground(hwnd, dc) : nullptr;
    if ((w = FindWindow(hwnd)) != nullptr) {
        ButtonState& s = StateOf(w);
        HGDIOBJ oldFont = s.font ? SelectObject(dc, s.font) : nullptr;
        bool focused = GetFocus() == hwnd;
        if (IsCheckBox(w))
            PaintCheckBox(w, dc, s, focused, background);
        else
            PaintPushButton(w, dc, s, focused);
        // The earlier font goes back into the DC before EndPaint.
        if (oldFont)
            SelectObject(dc, oldFont);
    }
    EndPaint(hwnd, &ps);
}

void SetPushed(WindowRecord* w, bool pushed) {
    ButtonState& s = StateOf(w);
    if (s.pushed != pushed) {
        s.pushed = pushed;
        // Repainting only on a real change keeps repeated mouse moves during tracking from
        // invalidating the button each time.
        Invalidate(w, nullptr, false);
    }
}

void Clicked(HWND hwnd) {
    WindowRecord* w = FindWindow(hwnd);
    if (w == nullptr)
        return;
    // Only an auto check box flips its own check; a plain check box changes only through
    // BM_SETCHECK.
    if (TypeOf(w) == BS_AUTOCHECKBOX) {
        ButtonState& s = StateOf(w);
        s.check = s.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        Invalidate(w, nullptr, false);
    }
    // The parent gets WM_COMMAND with the control id in the low word and BN_CLICKED in the high
    // word, after any change to the check.
    if (w->parent)
        SendMessageA(w->parent->handle, WM_COMMAND, MAKEWPARAM(w->id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(hwnd));
}

bool Inside(WindowRecord* w, LPARAM lParam) {
    int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    // The GET_X/Y macros are signed, so a point left of or above the captured button comes out
    // negative and counts as outside.
    return x >= 0 && y >= 0 && x < w->Width() && y < w->Height();
}

}  // namespace

namespace port::user {

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* w = FindWindow(hwnd);
    if (w == nullptr)
        return 0;
    switch (message) {
        case WM_CREATE: {
            UINT type = TypeOf(w);
            if (type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON && type != BS_CHECKBOX &&
                type != BS_AUTOCHECKBOX)
                std::fprintf(stderr, "varno port: Button: style %u is drawn as a push button\n", type);
            return 0;
        }
        case WM_PAINT:
            Paint(hwnd);
            return 0;
        case WM_ERASEBKGND:
            // Returning 1 reports the background as erased, because Paint fills the whole client
            // area itself.
            return 1;
        case WM_GETDLGCODE:
            if (IsCheckBox(w))
                return DLGC_BUTTON;
            return DLGC_BUTTON | (TypeOf(w) == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
        case WM_SETFONT:
            StateOf(w).font = reinterpret_cast<HFONT>(wParam);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(StateOf(w).font);
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // Losing focus cancels a press held with the space bar. Gaining or losing focus
            // repaints to show or hide the dotted focus frame.
            if (message == WM_KILLFOCUS)
                SetPushed(w, false);
            Invalidate(w, nullptr, false);
            return 0;
        case WM_ENABLE:
            Invalidate(w, nullptr, false);
            return 0;
        case WM_LBUTTONDOWN:
            SetCapture(hwnd);
            SetFocus(hwnd);
            // SetFocus runs the focus handlers of other windows, which may destroy this one, so
            // the record is looked up again before tracking starts.
            if ((w = FindWindow(hwnd)) == nullptr)
                return 0;
            StateOf(w).tracking = true;
            SetPushed(w, true);
            return 0;
        case WM_MOUSEMOVE:
            if (StateOf(w).tracking)
                SetPushed(w, Inside(w, lParam));
            return 0;
        case WM_LBUTTONUP: {
            ButtonState& s = StateOf(w);
            // A click needs the press to have started on the button and the release to land inside
            // it. Tracking, capture and the pressed look are all cleared before Clicked runs the
            // parent's handler.
            bool click = s.tracking && Inside(w, lParam);
            s.tracking = false;
            ReleaseCapture();
            SetPushed(w, false);
            if (click)
                Clicked(hwnd);
            return 0;
        }
        case WM_KEYDOWN:
            if (wParam == VK_SPACE)
                SetPushed(w, true);
            return 0;
        case WM_KEYUP:
            // Because pushed must still be set, a space released after WM_KILLFOCUS has cleared
            // the press makes no click.
            if (wParam == VK_SPACE && StateOf(w).pushed) {
                SetPushed(w, false);
                Clicked(hwnd);
            }
            return 0;
        case BM_GETCHECK:
            // Only check boxes keep a check state: for push buttons BM_SETCHECK is ignored and
            // BM_GETCHECK reports unchecked.
            return IsCheckBox(w) ? StateOf(w).check : BST_UNCHECKED;
        case BM_SETCHECK:
            if (IsCheckBox(w) && StateOf(w).check != wParam) {
                StateOf(w).check = static_cast<UINT>(wParam);
                Invalidate(w, nullptr, false);
            }
            return 0;
        case BM_GETSTATE: {
            ButtonState& s = StateOf(w);
            return s.check | (s.pushed ? BST_PUSHED : 0) | (GetFocus() == hwnd ? BST_FOCUS : 0);
        }
        case BM_SETSTATE:
            SetPushed(w, wParam != 0);
            return 0;
        case BM_SETSTYLE:
            // Only the type bits are replaced, so the window styles and other button bits stay as
            // they were. The new type is used from the next paint on.
            w->style = (w->style & ~BS_TYPEMASK) | (wParam & BS_TYPEMASK);
            Invalidate(w, nullptr, false);
            return 0;
        case BM_CLICK:
            Clicked(hwnd);
            return 0;
        default:
            return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}  // namespace port::user
