// The dialog manager: dialogs from templates, their modal loop, keyboard navigation and the
// default dialog procedure.
#include "BuiltinClasses.h"
#include "DialogState.h"
#include "DialogTemplate.h"
#include "UserInternal.h"

#include <cstdio>

using namespace port;
using namespace port::user;

namespace {

// Null for a handle that is no window, or a window that is not a dialog. Callers rely on this to
// notice that a dialog has been destroyed.
DialogState* StateOf(HWND hwnd) {
    WindowRecord* window = FindWindow(hwnd);
    return window && window->dialog ? window->dialog.get() : nullptr;
}

// Dialog base units follow from the dialog's font: the average width of the Latin letters
// and the character height.
void MeasureBaseUnits(DialogState& state) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, state.font);
    SIZE size{};
    TEXTMETRICA metrics{};
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    if (GetTextExtentPoint32A(screen, kLetters, 52, &size) && GetTextMetricsA(screen, &metrics)) {
        // The 52 letters span twice the average width over 26, so the division is rounded and
        // halved. For example, an extent of 312 gives 312/26 = 12 and (12+1)/2 = 6. If either
        // measurement fails, the defaults 6 and 13 stay.
        state.baseUnitX = (size.cx / 26 + 1) / 2;
        state.baseUnitY = metrics.tmHeight;
    }
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
}

RECT ToPixels(const DialogState& state, int x, int y, int cx, int cy) {
    // Horizontal dialog units are quarters of baseUnitX and vertical ones eighths of baseUnitY.
    // With 6 and 13, x = 10 gives 15 pixels and cy = 14 gives MulDiv(14, 13, 8) = 23. Size is
    // converted separately from position and added to it.
    int left = MulDiv(x, state.baseUnitX, 4), top = MulDiv(y, state.baseUnitY, 8);
    return {left, top, left + MulDiv(cx, state.baseUnitX, 4), top + MulDiv(cy, state.baseUnitY, 8)};
}

HFONT CreateDialogFont(const DialogTemplate& tmpl) {
    if (!tmpl.hasFont)
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    // The negative height asks for that character height in pixels at 96 per inch: 8 points gives
    // -11. The stock font used without DS_SETFONT is not owned, so DialogState never deletes it.
    return CreateFontA(-MulDiv(tmpl.pointSize, 96, 72), 0, 0, 0, tmpl.weight, tmpl.italic, 0, 0,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0,
                       tmpl.face.c_str());
}

// The dialog's state is read before the control's procedure first runs: that may destroy
// the dialog, and the state with it.
bool CreateControl(HWND dialog, HINSTANCE instance, const DialogState& state, const DialogItem& item) {
    RECT r = ToPixels(state, item.x, item.y, item.cx, item.cy);
    const HFONT font = state.font;
    const char* text = item.titleIsResource ? "" : item.title.c_str();
    HWND control = CreateWindowExA(
        item.exStyle, item.className.c_str(), text, item.style | WS_CHILD, r.left, r.top, r.right - r.left,
        r.bottom - r.top, dialog, reinterpret_cast<HMENU>(static_cast<intptr_t>(item.id)), instance, nullptr);
    if (control == nullptr) {
        std::fprintf(stderr, "varno port: dialog control of class \"%s\" could not be created\n",
                     item.className.c_str());
        return false;
    }
    // FALSE means the font is set without an immediate redraw.
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // Only bitmap statics load their resource title; other controls with a resource title are left
    // with empty text.
    if (item.titleIsResource && (item.style & SS_TYPEMASK) == SS_BITMAP)
        SendMessageA(control, STM_SETIMAGE, IMAGE_BITMAP,
                     reinterpret_cast<LPARAM>(LoadBitmapA(instance, MAKEINTRESOURCEA(item.titleResource))));
    return true;
}

// A template is anyone's bytes: its font and size may ask for a window no screen could
// show and no memory could hold. Such a dialog is refused rather than attempted.
constexpr int kMaxDialogFontPixels = 1024;
constexpr int kMaxDialogSide = 8192;

bool FontFitsOnAScreen(const DialogTemplate& tmpl) {
    // Checked before any font is made. For example, 800 points is 1067 pixels and is refused.
    // Without DS_SETFONT the stock font is used, so the point size is not checked.
    int fontPixels = MulDiv(tmpl.pointSize, 96, 72);
    if (!tmpl.hasFont || fontPixels <= kMaxDialogFontPixels)
        return true;
    std::fprintf(stderr, "varno port: a dialog font of %d points (%d pixels) is refused; at most %d pixels\n",
                 tmpl.pointSize, fontPixels, kMaxDialogFontPixels);
    return false;
}

// Each side is limited on its own: 8192 x 8192 passes and 8193 x 10 is refused.
bool FitsOnAScreen(const RECT& r) {
    if (r.right - r.left <= kMaxDialogSide && r.bottom - r.top <= kMaxDialogSide)
        return true;
    std::fprintf(stderr, "varno port: a dialog of %ld x %ld pixels is refused; at most %d on a side\n",
                 long(r.right - r.left), long(r.bottom - r.top), kMaxDialogSide);
    return false;
}

HWND CreateDialogWindow(HINSTANCE instance, const DialogTemplate& tmpl, HWND owner, DLGPROC proc,
                        LPARAM param) {
    if (!FontFitsOnAScreen(tmpl))
        return nullptr;
    // If the size check below refuses the dialog, this state goes out of scope and its destructor
    // deletes an owned font.
    auto state = std::make_unique<DialogState>();
    state->proc = proc;
    state->font = CreateDialogFont(tmpl);
    state->ownsFont = tmpl.hasFont;
    MeasureBaseUnits(*state);
    RECT r = ToPixels(*state, tmpl.x, tmpl.y, tmpl.cx, tmpl.cy);
    if (!FitsOnAScreen(r))
        return nullptr;
    // The dialog is made hidden and top-level. Controls and WM_INITDIALOG run before it can be
    // seen, and it is shown only if the template asked for WS_VISIBLE.
    DWORD style = (tmpl.style & ~WS_VISIBLE) & ~WS_CHILD;
    HWND hwnd = CreateWindowExA(tmpl.exStyle, kDialogClass, tmpl.title.c_str(), style, r.left, r.top,
                                r.right - r.left, r.bottom - r.top, owner, nullptr, instance, nullptr);
    if (hwnd == nullptr)
        return nullptr;
    FindWindow(hwnd)->dialog = std::move(state);
    // A control's creation or WM_INITDIALOG may destroy the dialog, so the record is fetched again
    // through this reference before each step.
    const WindowRef dialog(hwnd);
    for (const DialogItem& item : tmpl.items) {
        WindowRecord* w = dialog.Get();
        if (w == nullptr)
            return nullptr;
        if (!CreateControl(hwnd, instance, *w->dialog, item)) {
            // One control that fails takes the whole dialog with it.
            DestroyWindow(hwnd);
            return nullptr;
        }
    }
    HWND first = GetNextDlgTabItem(hwnd, nullptr, FALSE);
    // The first tab stop goes to WM_INITDIALOG, and a nonzero return asks for focus on it. Focus
    // is set only if such a stop exists and the dialog still lives.
    if (SendMessageA(hwnd, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param) && first && dialog)
        SetFocus(first);
    if (dialog && (tmpl.style & WS_VISIBLE))
        ShowWindow(hwnd, SW_SHOW);
    return dialog ? hwnd : nullptr;
}

bool IsInside(HWND dialog, HWND hwnd) {
    // Walks up the parent chain, so the dialog itself and every nested child count as inside.
    for (WindowRecord* w = FindWindow(hwnd); w; w = w->parent)
        if (w->handle == dialog)
            return true;
    return false;
}

void Click(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    // A disabled control ignores the key. A missing control still sends the command with a null
    // lParam, so Escape in a dialog with no IDCANCEL button still reports IDCANCEL.
    if (control && !IsWindowEnabled(control))
        return;
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

// The focused control is asked for its dialog code first, so controls that want keys keep them. It
// returns true when the key was consumed as navigation or a button press.
bool HandleDialogKey(HWND dialog, const MSG& msg) {
    HWND focus = GetFocus();
    LRESULT code = focus ? SendMessageA(focus, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg)) : 0;
    if (code & DLGC_WANTALLKEYS)
        return false;
    switch (msg.wParam) {
        case VK_TAB:
            if (code & DLGC_WANTTAB)
                return false;
            // GetKeyState is negative while Shift is down, which reverses the tab order. Without a
            // tab stop, focus stays where it is, but the Tab is still consumed.
            if (HWND next = GetNextDlgTabItem(dialog, focus, GetKeyState(VK_SHIFT) < 0))
                SetFocus(next);
            return true;
        case VK_RETURN:
            // A focused push button clicks itself. Any other control triggers the id in the low
            // word of DM_GETDEFID.
            if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
                Click(dialog, GetDlgCtrlID(focus));
            else
                Click(dialog, LOWORD(SendMessageA(dialog, DM_GETDEFID, 0, 0)));
            return true;
        case VK_ESCAPE:
            Click(dialog, IDCANCEL);
            return true;
        default:
            return false;
    }
}

INT_PTR RunModalDialog(HINSTANCE instance, const DialogTemplate& parsed, HWND parent, DLGPROC proc,
                       LPARAM param) {
    // The dialog is owned by the top-level window of the given parent, and that owner is disabled
    // only if it was enabled, so only this call re-enables it.
    WindowRecord* ownerRecord = parent ? TopLevelOf(FindWindow(parent)) : nullptr;
    HWND owner = ownerRecord ? ownerRecord->handle : nullptr;
    bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    if (ownerWasEnabled)
        EnableWindow(owner, FALSE);
    HWND dialog = CreateDialogWindow(instance, parsed, owner, proc, param);
    INT_PTR result = -1;
    if (dialog) {
        MSG msg;
        for (;;) {
            // The state is checked before each wait, so EndDialog or a destroyed dialog ends the
            // loop at the next message.
            DialogState* state = StateOf(dialog);
            if (state == nullptr || state->ended)
                break;
            if (!GetMessageA(&msg, nullptr, 0, 0)) {
                // On WM_QUIT, the quit is posted again so the program's own loop also sees it and
                // ends.
                PostQuitMessage(static_cast<int>(msg.wParam));
                break;
            }
            if (!IsDialogMessageA(dialog, &msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
        DialogState* state = StateOf(dialog);
        // The result is -1 if the dialog was never made, 0 if the loop ended without EndDialog,
        // and otherwise EndDialog's value.
        result = state && state->ended ? state->result : 0;
    }
    // The owner is re-enabled and activated before the dialog is destroyed.
    if (ownerWasEnabled && IsWindow(owner)) {
        EnableWindow(owner, TRUE);
        SetActiveWindow(owner);
    }
    if (dialog && IsWindow(dialog))
        DestroyWindow(dialog);
    return result;
}

}  // namespace

namespace port::user {

// Runs the program's dialog procedure first. A nonzero return means handled, and then the answer
// comes from DWLP_MSGRESULT, the first of the dialog class's 64 extra bytes. Three messages return
// the procedure's value directly. Unhandled messages go to DefDlgProcA.
LRESULT CALLBACK DialogWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogState* state = StateOf(hwnd);
    if (state && state->proc) {
        const WindowRef dialog(hwnd);
        // It is cleared before every call, so a stale result from an earlier message is never
        // returned.
        SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, 0);
        INT_PTR handled = state->proc(hwnd, message, wParam, lParam);
        if (handled) {
            switch (message) {
                case WM_INITDIALOG:
                case WM_CTLCOLORDLG:
                case WM_CTLCOLORSTATIC:
                    return handled;
                default:
                    return dialog ? GetWindowLongPtrA(hwnd, DWLP_MSGRESULT) : 0;
            }
        }
        // If the procedure destroyed the dialog, no default processing runs on the dead handle.
        if (!dialog)
            return 0;
    }
    return DefDlgProcA(hwnd, message, wParam, lParam);
}

}  // namespace port::user

extern "C" {

LRESULT WINAPI DefDlgProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogState* state = StateOf(hwnd);
    switch (message) {
        case WM_CLOSE:
            // Closing a dialog means cancelling it.
            PostMessageA(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(hwnd, IDCANCEL)));
            return 0;
        case WM_ERASEBKGND: {
            RECT client;
            GetClientRect(hwnd, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
            return 1;
        }
        case WM_ACTIVATE:
            if (state == nullptr)
                break;
            // Focus inside the dialog is saved when it is deactivated and given back on
            // reactivation. Without a saved control, focus goes to the first tab stop, or to the
            // dialog itself when there is none.
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus && IsInside(hwnd, focus))
                    state->savedFocus = focus;
            } else {
                HWND target =
                    IsWindow(state->savedFocus) ? state->savedFocus : GetNextDlgTabItem(hwnd, nullptr, FALSE);
                SetFocus(target ? target : hwnd);
            }
            return 0;
        case DM_GETDEFID:
            // The default id goes in the low word and DC_HASDEFID in the high word. A window
            // without dialog state answers 0.
            return state ? MAKELONG(state->defaultId, DC_HASDEFID) : 0;
        case DM_SETDEFID:
            if (state)
                state->defaultId = static_cast<WORD>(wParam);
            return TRUE;
        default:
            break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

INT_PTR WINAPI DialogBoxIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA templ, HWND parent, DLGPROC proc,
                                       LPARAM param) {
    DialogTemplate parsed;
    // An in-memory template carries no length: the caller vouches for it, and parsing reads
    // no further than its controls reach.
    if (templ == nullptr ||
        !ParseDialogTemplate(reinterpret_cast<const uint8_t*>(templ), SIZE_MAX / 2, &parsed))
        return -1;
    // Parsing fails for a null template or a malformed one, and both return -1.
    return RunModalDialog(instance, parsed, parent, proc, param);
}

INT_PTR WINAPI DialogBoxParamA(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc, LPARAM param) {
    HRSRC resource = FindResourceA(instance, name, RT_DIALOG);
    if (resource == nullptr)
        return -1;
    DWORD size = SizeofResource(instance, resource);
    const uint8_t* bytes = static_cast<const uint8_t*>(LockResource(LoadResource(instance, resource)));
    DialogTemplate parsed;
    // A malformed resource is refused with -1 before any window is made.
    if (!ParseDialogTemplate(bytes, size, &parsed)) {
        std::fprintf(stderr, "varno port: DialogBoxParamA: dialog template is malformed\n");
        return -1;
    }
    return RunModalDialog(instance, parsed, parent, proc, param);
}

BOOL WINAPI EndDialog(HWND hwnd, INT_PTR result) {
    DialogState* state = StateOf(hwnd);
    if (state == nullptr)
        return FALSE;
    // Only marks and hides the dialog. The modal loop notices the flag and destroys the window
    // after it returns.
    state->ended = true;
    state->result = result;
    ShowWindow(hwnd, SW_HIDE);
    return TRUE;
}

HWND WINAPI GetDlgItem(HWND dialog, int id) {
    WindowRecord* window = CheckWindow(dialog);
    if (window == nullptr)
        return nullptr;
    // Only direct children are searched, and the first one with a matching id wins.
    for (WindowRecord* child : window->children)
        if (static_cast<int>(child->id) == id)
            return child->handle;
    return nullptr;
}

int WINAPI GetDlgCtrlID(HWND hwnd) {
    WindowRecord* window = FindWindow(hwnd);
    // Top-level windows have no control id and give 0.
    return window && window->IsChild() ? static_cast<int>(window->id) : 0;
}

LRESULT WINAPI SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND control = GetDlgItem(dialog, id);
    return control ? SendMessageA(control, message, wParam, lParam) : 0;
}

BOOL WINAPI CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND control = GetDlgItem(dialog, id);
    if (control == nullptr)
        return FALSE;
    // Returns TRUE whenever the control exists, whatever the control does with BM_SETCHECK.
    SendMessageA(control, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT WINAPI IsDlgButtonChecked(HWND dialog, int id) {
    // A missing control gives 0, read as unchecked.
    return static_cast<UINT>(SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0));
}

HWND WINAPI GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    WindowRecord* window = CheckWindow(dialog);
    if (window == nullptr)
        return nullptr;
    std::vector<HWND> stops;
    // Tab stops are visible, enabled children with WS_TABSTOP, taken in child order.
    for (WindowRecord* child : window->children)
        if ((child->style & WS_TABSTOP) && (child->style & WS_VISIBLE) && !(child->style & WS_DISABLED))
            stops.push_back(child->handle);
    if (stops.empty())
        return nullptr;
    size_t n = stops.size();
    for (size_t i = 0; i < n; ++i)
        if (stops[i] == control)
            return stops[previous ? (i + n - 1) % n : (i + 1) % n];
    // A null or non-stop control starts the cycle: the first stop going forward, the last going
    // back.
    return previous ? stops.back() : stops.front();
}

BOOL WINAPI IsDialogMessageA(HWND dialog, LPMSG msg) {
    if (msg == nullptr || !IsInside(dialog, msg->hwnd))
        return FALSE;
    // Any message for the dialog or its descendants is handled here and reports TRUE, so the
    // caller must not translate or dispatch it again.
    if (msg->message == WM_KEYDOWN && HandleDialogKey(dialog, *msg))
        return TRUE;
    TranslateMessage(msg);
    DispatchMessageA(msg);
    return TRUE;
}

BOOL WINAPI MapDialogRect(HWND dialog, LPRECT rect) {
    DialogState* state = StateOf(dialog);
    if (state == nullptr || rect == nullptr)
        return FALSE;
    *rect = ToPixels(*state, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    return TRUE;
}

}  // extern "C"
