// Message boxes: a small dialog made from a template built in memory, with the text and
// the buttons the type asks for.
#include "DialogTemplateWriter.h"
#include "Win32Api.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using port::user::DialogTemplateWriter;

namespace {

// Pairs a command id with its label. The id serves as the button's control id and is also the
// value MessageBoxA returns when that button is clicked.
struct ButtonSpec {
    int id;
    const char* text;
};

// Only the low four bits of the type pick the button set, so the other bits of the type do not
// change the buttons. The order of the list is the left-to-right order of the row, and its first
// entry becomes the default button. Any set not handled here prints a note and falls back to a
// single OK.
std::vector<ButtonSpec> ButtonsFor(UINT type) {
    switch (type & 0xF) {
        case MB_OKCANCEL:
            return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
        case MB_YESNO:
            return {{IDYES, "&Yes"}, {IDNO, "&No"}};
        case MB_OK:
            return {{IDOK, "OK"}};
        default:
            std::fprintf(stderr, "varno port: MessageBoxA: button set %u is shown as OK\n", type & 0xF);
            return {{IDOK, "OK"}};
    }
}

// The dialog manager returns the id given to EndDialog from DialogBoxIndirectParamA, so the
// button's id becomes MessageBoxA's answer.
INT_PTR CALLBACK MessageBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        RECT r;
        GetWindowRect(dialog, &r);
        int w = r.right - r.left, h = r.bottom - r.top;
        // The size comes from the template, so only the position changes. For example, a
        // 200-pixel-wide box on a 640-pixel screen is placed at x = 220.
        SetWindowPos(dialog, nullptr, (GetSystemMetrics(SM_CXSCREEN) - w) / 2,
                     (GetSystemMetrics(SM_CYSCREEN) - h) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return TRUE;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        int id = LOWORD(wParam);
        // Escape in a box without a Cancel button answers with its only button, OK.
        if (id == IDCANCEL && GetDlgItem(dialog, IDCANCEL) == nullptr)
            id = GetDlgItem(dialog, IDOK) ? IDOK : 0;
        // An id of 0 means the box has neither Cancel nor OK, so Escape leaves it open.
        if (id)
            EndDialog(dialog, id);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

extern "C" {

int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    std::string body = text ? text : "";
    // The line count is the number of newlines plus one, so "a\nbc" has 2 lines.
    size_t lines = 1 + static_cast<size_t>(std::count(body.begin(), body.end(), '\n'));
    size_t longest = 0;
    // The loop runs while start <= size, so a text ending in '\n' still measures an empty last
    // line. It stops once start passes the end. For "ab\ncde", longest is 3.
    for (size_t start = 0; start <= body.size();) {
        size_t end = body.find('\n', start);
        if (end == std::string::npos)
            end = body.size();
        longest = std::max(longest, end - start);
        start = end + 1;
    }
    std::vector<ButtonSpec> buttons = ButtonsFor(type);
    // Dialog units: a character is about 4 wide and 8 high.
    int textWidth = std::max<int>(static_cast<int>(longest) * 4 + 8, 60);
    int buttonsWidth = static_cast<int>(buttons.size()) * 54;
    int width = std::max(textWidth, buttonsWidth) + 20;
    int textHeight = static_cast<int>(lines) * 8;
    // The height is an 8-unit top margin, the text, a 6-unit gap, a 14-unit button row and a
    // 12-unit bottom margin.
    int height = textHeight + 14 + 14 + 12;

    DialogTemplateWriter t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | WS_VISIBLE, 0, 0,
                           width, height, caption ? caption : "Error");
    t.Item(SS_LEFT, 10, 8, width - 20, textHeight, -1, port::user::kStaticAtom, body);
    // Each button gets a 54-unit slot holding a 50-unit button, and the +2 centres the button in
    // its slot. For example, one OK with a 10-character line gives width 80 and x = 15.
    int x = (width - buttonsWidth) / 2 + 2;
    for (size_t i = 0; i < buttons.size(); ++i) {
        DWORD style = WS_TABSTOP | (i == 0 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        t.Item(style, x + static_cast<int>(i) * 54, textHeight + 14, 50, 14, buttons[i].id,
               port::user::kButtonAtom, buttons[i].text);
    }
    INT_PTR result = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), t.Get(), owner, MessageBoxProc, 0);
    // A failure result of -1 and a zero result are both reported as 0.
    return result > 0 ? static_cast<int>(result) : 0;
}

}  // extern "C"
