// The edit control, single-line and small: its text is the window text, typed characters
// go at the end, where the caret always stands, and Backspace takes the last one off.
// Text wider than the control scrolls so that its end stays in view, as ES_AUTOHSCROLL
// asks; there is no selection, no caret movement and no clipboard.
#include "BuiltinClasses.h"
#include "UserInternal.h"

#include <cstdio>

using namespace port;
using namespace port::user;

namespace {

struct EditState {
    HFONT font = nullptr;
};

EditState& StateOf(WindowRecord* window) {
    if (!window->control.has_value())
        window->control = EditState{};
    return *std::any_cast<EditState>(&window->control);
}

constexpr int kMargin = 3;  // between the border and the text

void Line(HDC dc, int x1, int y1, int x2, int y2, COLORREF color) {
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
    SelectObject(dc, old);
    DeleteObject(pen);
}

// Shadow on the top and left edges, light on the bottom and right: sunken, twice.
void SunkenBorder(HDC dc, RECT r) {
    const int outer[2] = {COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT};
    const int inner[2] = {COLOR_3DDKSHADOW, COLOR_3DLIGHT};
    for (const int* colors : {outer, inner}) {
        Line(dc, r.left, r.bottom - 1, r.left, r.top, GetSysColor(colors[0]));
        Line(dc, r.left, r.top, r.right - 1, r.top, GetSysColor(colors[0]));
        Line(dc, r.right - 1, r.top, r.right - 1, r.bottom - 1, GetSysColor(colors[1]));
        Line(dc, r.right - 1, r.bottom - 1, r.left - 1, r.bottom - 1, GetSysColor(colors[1]));
        InflateRect(&r, -1, -1);
    }
}

void PaintText(WindowRecord* w, HDC dc, const RECT& area, bool focused) {
    SIZE extent{};
    GetTextExtentPoint32A(dc, w->text.c_str(), static_cast<int>(w->text.size()), &extent);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    const int width = area.right - area.left;
    // The caret sits just after the text; keep it inside the area.
    const int scroll = extent.cx + 1 > width ? extent.cx + 1 - width : 0;
    const int top = area.top + ((area.bottom - area.top) - metrics.tmHeight) / 2;
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    TextOutA(dc, area.left - scroll, top, w->text.c_str(), static_cast<int>(w->text.size()));
    if (focused) {
        const int caret = area.left - scroll + extent.cx;
        Line(dc, caret, top, caret, top + metrics.tmHeight, GetSysColor(COLOR_WINDOWTEXT));
    }
    RestoreDC(dc, saved);
}

void Paint(WindowRecord* w) {
    HWND hwnd = w->handle;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    EditState& s = StateOf(w);
    HGDIOBJ oldFont = s.font ? SelectObject(dc, s.font) : nullptr;
    RECT r{0, 0, w->Width(), w->Height()};
    FillRect(dc, &r, GetSysColorBrush(COLOR_WINDOW));
    if (w->style & WS_BORDER) {
        SunkenBorder(dc, r);
        InflateRect(&r, -2, -2);
    }
    RECT area{r.left + kMargin, r.top, r.right - kMargin, r.bottom};
    PaintText(w, dc, area, GetFocus() == hwnd);
    if (oldFont)
        SelectObject(dc, oldFont);
    EndPaint(hwnd, &ps);
}

void TypeCharacter(WindowRecord* w, char ch) {
    const auto code = static_cast<unsigned char>(ch);
    if (code < 0x20 || code == 0x7F)
        return;  // control characters are keys, not text
    w->text.push_back(ch);
    Invalidate(w, nullptr, false);
}

void DeleteLastCharacter(WindowRecord* w) {
    if (w->text.empty())
        return;
    w->text.pop_back();
    Invalidate(w, nullptr, false);
}

}  // namespace

namespace port::user {

LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* w = FindWindow(hwnd);
    if (w == nullptr)
        return 0;
    switch (message) {
        case WM_CREATE:
            if (w->style & ES_MULTILINE)
                std::fprintf(stderr, "varno port: Edit: ES_MULTILINE is shown as a single line\n");
            return 0;
        case WM_PAINT:
            Paint(w);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        // Enter, Escape and Tab stay with the dialog.
        case WM_GETDLGCODE:
            return DLGC_WANTCHARS | DLGC_HASSETSEL;
        case WM_SETFONT:
            StateOf(w).font = reinterpret_cast<HFONT>(wParam);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(StateOf(w).font);
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            Invalidate(w, nullptr, false);
            return 0;
        case WM_LBUTTONDOWN:
            SetFocus(hwnd);
            return 0;
        case WM_CHAR:
            TypeCharacter(w, static_cast<char>(wParam));
            return 0;
        // The port's keyboard gives no WM_CHAR for control keys, so Backspace is a key here.
        case WM_KEYDOWN:
            if (wParam == VK_BACK)
                DeleteLastCharacter(w);
            return 0;
        default:
            return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}  // namespace port::user
