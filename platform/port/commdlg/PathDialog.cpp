/*
 * Shows a modal dialog with one path field and checks the typed path before returning it.
 * RunBuiltinFileDialog passes a PathDialogState whose address arrives with WM_INITDIALOG and is
 * kept in the window's user data. On OK the text is trimmed, made absolute, given the default
 * extension and checked against the request's flags. Only then is it stored in the state and the
 * dialog ended. The state and the request live on the caller's stack for the whole modal loop.
 */
#include "PathDialog.h"

#include "user/DialogTemplateWriter.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace port::commdlg {
namespace {

constexpr int kPathFieldId = 1152;

struct PathDialogState {
    const FileRequest* request = nullptr;
    std::string chosen;
};

// Only spaces and tabs are trimmed: "  a b\t" gives "a b", and blank text gives "".
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A typed path made absolute: "~" is the home folder, and a relative path starts in the
// request's initial folder (or the current one).
std::string ResolvePath(const std::string& typed, const FileRequest& request) {
    std::string text = Trimmed(typed);
    const char* home = std::getenv("HOME");
    // Only a lone "~" or a "~/" prefix is expanded, and only when HOME is set. "~user" stays as
    // typed.
    if (home != nullptr && (text == "~" || text.rfind("~/", 0) == 0))
        text = home + text.substr(1);
    fs::path path(text);
    if (path.is_relative()) {
        // If the current folder cannot be read, the error is ignored and the empty path leaves the
        // result relative.
        std::error_code ignored;
        path = (request.initialDir.empty() ? fs::current_path(ignored) : fs::path(request.initialDir)) / path;
    }
    // lexically_normal folds "." and ".." without touching the disk: "/a/b/../c" becomes "/a/c".
    return path.lexically_normal().string();
}

void Tell(HWND dialog, const FileRequest& request, const std::string& text) {
    MessageBoxA(dialog, text.c_str(), request.title.c_str(), MB_OK);
}

bool AcceptableToOpen(HWND dialog, const FileRequest& request, const std::string& path, bool exists) {
    if ((request.flags & OFN_FILEMUSTEXIST) && !exists) {
        Tell(dialog, request, path + "\nFile not found.\nCheck the file name and try again.");
        return false;
    }
    return true;
}

bool AcceptableToSave(HWND dialog, const FileRequest& request, const std::string& path, bool exists) {
    std::error_code error;
    // The error_code overload makes a failed check return false instead of throwing, so a parent
    // that cannot be read counts as missing.
    if (!fs::is_directory(fs::path(path).parent_path(), error)) {
        Tell(dialog, request, path + "\nPath does not exist.\nCheck the path and try again.");
        return false;
    }
    // Replacing is asked about only with OFN_OVERWRITEPROMPT. Answering No leaves the dialog open
    // for another name.
    if ((request.flags & OFN_OVERWRITEPROMPT) && exists) {
        const std::string question = path + " already exists.\nDo you want to replace it?";
        return MessageBoxA(dialog, question.c_str(), request.title.c_str(), MB_YESNO) == IDYES;
    }
    return true;
}

// Whether the path may be handed back, asking the user where Win32's dialogs would.
bool Acceptable(HWND dialog, const FileRequest& request, const std::string& path) {
    std::error_code error;
    // A folder is refused for both open and save, before existence is checked.
    if (fs::is_directory(path, error)) {
        Tell(dialog, request, path + "\nis a folder. Type the name of a file.");
        return false;
    }
    const bool exists = fs::exists(path, error);
    return request.save ? AcceptableToSave(dialog, request, path, exists)
                        : AcceptableToOpen(dialog, request, path, exists);
}

std::string FieldText(HWND dialog) {
    HWND field = GetDlgItem(dialog, kPathFieldId);
    // The buffer has room for the null. The resize after the copy drops anything past the first
    // null, in case the reported length is larger than the text copied.
    const auto length = static_cast<size_t>(SendMessageA(field, WM_GETTEXTLENGTH, 0, 0));
    std::string text(length + 1, '\0');
    SendMessageA(field, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(strnlen(text.c_str(), text.size()));
    return text;
}

void CentreOnScreen(HWND dialog) {
    RECT r;
    GetWindowRect(dialog, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    // Centres on the primary screen's size, not on the owner. SWP_NOSIZE keeps the size from the
    // template.
    SetWindowPos(dialog, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void OnOk(HWND dialog, PathDialogState& state) {
    const std::string typed = FieldText(dialog);
    // A blank field leaves the dialog open with no message.
    if (Trimmed(typed).empty())
        return;
    // The extension is added before the checks so they test the name that is returned. "notes"
    // typed with initial folder /home/u and extension "txt" becomes "/home/u/notes.txt".
    const std::string path = WithDefaultExtension(ResolvePath(typed, *state.request), *state.request);
    if (!Acceptable(dialog, *state.request, path))
        return;
    state.chosen = path;
    EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK PathDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // The state is null until WM_INITDIALOG stores it. Earlier messages get the default handling,
    // and WM_COMMAND checks for null.
    auto* state = reinterpret_cast<PathDialogState*>(GetWindowLongPtrA(dialog, GWLP_USERDATA));
    switch (message) {
        case WM_INITDIALOG:
            SetWindowLongPtrA(dialog, GWLP_USERDATA, lParam);
            state = reinterpret_cast<PathDialogState*>(lParam);
            SetWindowTextA(GetDlgItem(dialog, kPathFieldId), StartPath(*state->request).c_str());
            CentreOnScreen(dialog);
            return TRUE;
        case WM_COMMAND:
            if (state == nullptr)
                return FALSE;
            if (LOWORD(wParam) == IDOK)
                OnOk(dialog, *state);
            else if (LOWORD(wParam) == IDCANCEL)
                EndDialog(dialog, IDCANCEL);
            return TRUE;
        default:
            return FALSE;
    }
}

// No filter list here: any name may be typed, as into the name field of Win32's dialogs.
user::DialogTemplateWriter PathDialogTemplate(const FileRequest& request) {
    user::DialogTemplateWriter t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | WS_VISIBLE,
                                 0, 0, 250, 48, request.title);
    t.Item(SS_LEFT, 7, 9, 40, 8, -1, user::kStaticAtom, "File &name:");
    t.Item(ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 50, 7, 193, 12, kPathFieldId, user::kEditAtom,
           "");
    // As the default push button it makes Enter send IDOK, so pressing Enter runs the same checks.
    t.Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 139, 27, 50, 14, IDOK, user::kButtonAtom,
           request.save ? "&Save" : "&Open");
    t.Item(BS_PUSHBUTTON | WS_TABSTOP, 193, 27, 50, 14, IDCANCEL, user::kButtonAtom, "Cancel");
    return t;
}

}  // namespace

std::optional<std::string> RunBuiltinFileDialog(const FileRequest& request, HWND owner) {
    const user::DialogTemplateWriter t = PathDialogTemplate(request);
    PathDialogState state;
    state.request = &request;
    const INT_PTR result = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), t.Get(), owner, PathDialogProc,
                                                   reinterpret_cast<LPARAM>(&state));
    // DialogBoxIndirectParamA returns -1 when the dialog cannot be created, and that is treated
    // like Cancel.
    if (result != IDOK)
        return std::nullopt;
    return state.chosen;
}

}  // namespace port::commdlg
