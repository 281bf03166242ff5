// The static control: a line of text (left, centred or right, wrapped at word ends as
// Win32 does) or a bitmap, on the background its parent chooses.
#include "BuiltinClasses.h"
#include "UserInternal.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace port;
using namespace port::user;

namespace {

struct StaticState {
    HFONT font = nullptr;
    HBITMAP bitmap = nullptr;
};

// Made on first use, so a control that never got WM_SETFONT or STM_SETIMAGE has a null font and
// bitmap.
StaticState& StateOf(WindowRecord* window) {
    if (!window->control.has_value())
        window->control = StaticState{};
    return *std::any_cast<StaticState>(&window->control);
}

UINT TypeOf(const WindowRecord* w) {
    return w->style & SS_TYPEMASK;
}

// Breaks the text into lines no wider than `width`, at spaces where it can.
std::vector<std::string> WrapLines(HDC dc, const std::string& text, int width) {
    std::vector<std::string> lines;
    std::string line, word;
    // Measures with whatever font is selected into dc, so Paint must select the control's font
    // before wrapping.
    auto fits = [&](const std::string& s) {
        SIZE size{};
        GetTextExtentPoint32A(dc, s.c_str(), static_cast<int>(s.size()), &size);
        return size.cx <= width;
    };
    // When the line is empty the word starts it with no space; otherwise, if line plus the word is
    // too wide, the line is finished and the word begins the next one, so a word wider than width
    // still gets a line of its own and is never split. With "aa bb" measuring 60 and width 50, the
    // result is "aa" then "bb".
    auto flushWord = [&]() {
        std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && !fits(candidate)) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        word.clear();
    };
    for (char c : text) {
        // A newline always ends a line, even an empty one: "a\n\nb" gives "a", "" and "b".
        if (c == '\n') {
            flushWord();
            lines.push_back(line);
            line.clear();
        } else if (c == ' ') {
            flushWord();
        } else {
            word.push_back(c);
        }
    }
    flushWord();
    // The last line is always pushed, so empty text gives one empty line.
    lines.push_back(line);
    return lines;
}

void PaintText(WindowRecord* w, HDC dc) {
    // SS_CENTER and SS_RIGHT get their DrawText alignment; every other type, SS_LEFT included, is
    // drawn left-aligned.
    UINT align = TypeOf(w) == SS_CENTER ? DT_CENTER : TypeOf(w) == SS_RIGHT ? DT_RIGHT : DT_LEFT;
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    // 13 pixels stands in when the metrics give no height, so y always advances and the loop ends.
    int lineHeight = metrics.tmHeight > 0 ? metrics.tmHeight : 13;
    int y = 0;
    for (const std::string& line : WrapLines(dc, w->text, w->Width())) {
        RECT r{0, y, w->Width(), y + lineHeight};
        DrawTextA(dc, line.c_str(), -1, &r, align | DT_SINGLELINE | DT_NOPREFIX);
        y += lineHeight;
        // The loop stops once the next line would start at or below the bottom; a line that starts
        // inside but runs past the bottom is still drawn.
        if (y >= w->Height())
            break;
    }
}

void PaintBitmap(WindowRecord* w, HDC dc, HBITMAP bitmap) {
    if (bitmap == nullptr)
        return;
    // The bitmap is copied from a memory DC at the window's size from its top-left corner, and the
    // DC's old object is put back before the DC is deleted.
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(dc, 0, 0, w->Width(), w->Height(), memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
}

void Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    // The parent is asked before anything is drawn; a null answer falls back to the button-face
    // colour.
    HBRUSH background = ParentBackground(hwnd, dc);
    if (WindowRecord* w = FindWindow(hwnd)) {
        StaticState& s = StateOf(w);
        // The font is selected only when one was set, and the old one is put back after drawing.
        HGDIOBJ oldFont = s.font ? SelectObject(dc, s.font) : nullptr;
        RECT client{0, 0, w->Width(), w->Height()};
        FillRect(dc, &client, background ? background : GetSysColorBrush(COLOR_BTNFACE));
        if (TypeOf(w) == SS_BITMAP)
            PaintBitmap(w, dc, s.bitmap);
        else
            PaintText(w, dc);
        if (oldFont)
            SelectObject(dc, oldFont);
    }
    EndPaint(hwnd, &ps);
}

// A bitmap static takes the size of its bitmap.
LRESULT SetImage(WindowRecord* w, WPARAM type, HBITMAP bitmap) {
    // Any other image type is logged and refused, and the stored bitmap stays as it was.
    if (type != IMAGE_BITMAP) {
        std::fprintf(stderr, "varno port: Static: STM_SETIMAGE supports bitmaps only\n");
        return 0;
    }
    StaticState& s = StateOf(w);
    HBITMAP old = s.bitmap;
    // The previous bitmap is handed back to the caller and is not deleted here.
    s.bitmap = bitmap;
    BITMAP info{};
    // SetWindowPos sends WM_SIZE, whose handler may destroy the control, so the record is looked
    // up again before invalidating.
    const WindowRef ref(w);
    if (bitmap && GetObjectA(bitmap, sizeof info, &info))
        SetWindowPos(ref.Handle(), nullptr, 0, 0, info.bmWidth, info.bmHeight, SWP_NOMOVE | SWP_NOZORDER);
    if (WindowRecord* again = ref.Get())
        Invalidate(again, nullptr, true);
    return reinterpret_cast<LRESULT>(old);
}

}  // namespace

namespace port::user {

HBRUSH ParentBackground(HWND control, HDC dc) {
    WindowRecord* w = FindWindow(control);
    // Without a parent, or with another program's window as parent, there is no procedure of ours
    // to ask, so the caller uses its default brush.
    if (w == nullptr || w->parent == nullptr || w->parent->foreign)
        return nullptr;
    // The DC goes in wParam and the control's handle in lParam; whatever brush the parent returns
    // is used, and null means the default.
    return reinterpret_cast<HBRUSH>(SendMessageA(w->parent->handle, WM_CTLCOLORSTATIC,
                                                 reinterpret_cast<WPARAM>(dc),
                                                 reinterpret_cast<LPARAM>(control)));
}

LRESULT CALLBACK StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* w = FindWindow(hwnd);
    if (w == nullptr)
        return 0;
    switch (message) {
        case WM_CREATE: {
            UINT type = TypeOf(w);
            // Other types are still created; Paint draws them as text.
            if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_BITMAP)
                std::fprintf(stderr, "varno port: Static: style %u is drawn as text\n", type);
            return 0;
        }
        case WM_PAINT:
            Paint(hwnd);
            return 0;
        case WM_ERASEBKGND:
            // 1 tells the caller the background is handled, since Paint fills the whole client
            // area itself.
            return 1;
        case WM_NCDESTROY:
            // The control owns a bitmap it loaded from the template.
            if (HBITMAP bitmap = StateOf(w).bitmap)
                DeleteObject(bitmap);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        case WM_SETFONT:
            // Only the handle is stored; WM_NCDESTROY deletes the bitmap but never the font.
            StateOf(w).font = reinterpret_cast<HFONT>(wParam);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(StateOf(w).font);
        case STM_SETIMAGE:
            return SetImage(w, wParam, reinterpret_cast<HBITMAP>(lParam));
        case STM_GETIMAGE:
            return reinterpret_cast<LRESULT>(StateOf(w).bitmap);
        default:
            return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}  // namespace port::user
