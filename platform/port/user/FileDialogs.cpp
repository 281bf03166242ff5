// GetOpenFileNameA and GetSaveFileNameA: the desktop's chooser as a child process, or a
// small dialog of the port with a path field.
#include "FileDialogs.h"

#include "backends/Backend.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

extern char** environ;

namespace fs = std::filesystem;

namespace port::user {
namespace {

// The edit field of the port's own dialog gets this id in its template, and FieldText and
// WM_INITDIALOG find the field by it.
constexpr int kPathFieldId = 1152;

// Everything after the last slash, or the whole string when there is none: "/tmp/a.txt" gives
// "a.txt", and "/tmp/" gives an empty name.
std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Only the base name is searched, so a dot in a folder name ("/a.b/c") does not count, while a
// name such as ".profile" counts as having an extension.
bool HasExtension(const std::string& path) {
    return BaseName(path).find('.') != std::string::npos;
}

// "report" with the default extension "txt" becomes "report.txt", and "report.doc" is kept as it
// is. DescribeRequest has already stripped a leading dot from the default, so no double dot can
// appear.
std::string WithDefaultExtension(const std::string& path, const FileRequest& request) {
    if (request.defaultExtension.empty() || HasExtension(path))
        return path;
    return path + "." + request.defaultExtension;
}

// PATH is split at each ':' and an empty entry means the current folder. Because the loop runs
// while start <= size, a trailing ':' still yields a last, empty entry. For example, "/opt/bin:"
// tries "/opt/bin/zenity" and then "./zenity". The first executable candidate wins, and
// "/usr/bin:/bin" stands in only when PATH is unset.
std::optional<std::string> FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string directories = path ? path : "/usr/bin:/bin";
    for (size_t start = 0; start <= directories.size();) {
        size_t end = directories.find(':', start);
        if (end == std::string::npos)
            end = directories.size();
        std::string candidate = directories.substr(start, end - start);
        candidate = (candidate.empty() ? "." : candidate) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

// Linux file names are case-sensitive where the filter's Windows patterns are not.
std::vector<std::string> PatternVariants(const FileFilter& filter) {
    // Each pattern is kept as written and is also added in all-lower and all-upper forms. The set
    // drops repeats but keeps the order of first sight, so "*.Bmp" gives "*.Bmp", "*.bmp", "*.BMP"
    // and "*.bmp" gives only two. On Windows "*.*" matches every name, but as a glob it would skip
    // names without a dot, so it becomes "*".
    std::vector<std::string> variants;
    std::set<std::string> seen;
    auto add = [&](const std::string& pattern) {
        if (seen.insert(pattern).second)
            variants.push_back(pattern);
    };
    for (const std::string& pattern : filter.patterns) {
        if (pattern == "*.*") {
            add("*");
            continue;
        }
        std::string lower = pattern, upper = pattern;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        add(pattern);
        add(lower);
        add(upper);
    }
    return variants;
}

// The separator goes only between parts, so {"a","b"} with " " gives "a b", and an empty list
// gives "".
std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : separator) + part;
    return joined;
}

// With no folder the name is used alone. With no name the folder gets a trailing '/' so that the
// chooser opens inside it. Otherwise the two are joined, and an absolute initial name replaces the
// folder, as std::filesystem's '/' does.
std::string StartPath(const FileRequest& request) {
    if (request.initialDir.empty())
        return request.initialName;
    if (request.initialName.empty())
        return request.initialDir + "/";
    return (fs::path(request.initialDir) / request.initialName).string();
}

std::vector<std::string> ZenityCommand(const std::string& program, const FileRequest& request) {
    // Each argument is its own argv element for posix_spawnp, so titles and descriptions with
    // spaces need no quoting.
    std::vector<std::string> command = {program, "--file-selection", "--title=" + request.title};
    if (request.save) {
        command.push_back("--save");
        // Zenity is asked to confirm an overwrite only for a save that carries
        // OFN_OVERWRITEPROMPT.
        if (request.flags & OFN_OVERWRITEPROMPT)
            command.push_back("--confirm-overwrite");
    }
    if (std::string start = StartPath(request); !start.empty())
        command.push_back("--filename=" + start);
    for (const FileFilter& filter : request.filters)
        command.push_back("--file-filter=" + filter.description + " | " + Join(PatternVariants(filter), " "));
    return command;
}

std::vector<std::string> KdialogCommand(const std::string& program, const FileRequest& request) {
    std::vector<std::string> command = {program, "--title", request.title,
                                        request.save ? "--getsavefilename" : "--getopenfilename"};
    // Kdialog takes the start path as a positional argument, so "." stands in when the request
    // names none.
    std::string start = StartPath(request);
    command.push_back(start.empty() ? "." : start);
    std::vector<std::string> filters;
    for (const FileFilter& filter : request.filters)
        filters.push_back(Join(PatternVariants(filter), " ") + "|" + filter.description);
    if (!filters.empty())
        command.push_back(Join(filters, "\n"));
    return command;
}

// A dialog template in memory, in the layout DialogBoxIndirectParamA reads.
class TemplateWriter {
public:
    // The fields are written in template order: style, a zero extended style, the item count, then
    // x, y, cx and cy. Next come a zero menu and class, the caption, and, because DS_SETFONT is
    // set, the point size and face name. The item count must equal the number of Item calls that
    // follow.
    void Header(DWORD style, int items, int cx, int cy, const std::string& caption) {
        U32(style);
        U32(0);
        U16(static_cast<WORD>(items));
        for (int v : {0, 0, cx, cy})
            U16(static_cast<WORD>(v));
        U16(0);  // no menu
        U16(0);  // the dialog class
        String(caption);
        U16(8);
        String("MS Sans Serif");
    }
    void Item(DWORD style, int x, int y, int cx, int cy, int id, WORD classAtom, const std::string& text) {
        // Each item must start on a 4-byte boundary, so zero bytes pad the template up to it.
        while (m_bytes.size() % 4)
            m_bytes.push_back(0);
        U32(style | WS_CHILD | WS_VISIBLE);
        U32(0);
        for (int v : {x, y, cx, cy})
            U16(static_cast<WORD>(v));
        U16(static_cast<WORD>(id));
        // 0xFFFF says that the next word is a predefined class atom, not a class name.
        U16(0xFFFF);
        U16(classAtom);
        String(text);
        U16(0);  // no creation data
    }
    // The pointer is into m_bytes, so it is valid only while the writer lives and nothing more is
    // appended.
    LPCDLGTEMPLATEA Get() const { return reinterpret_cast<LPCDLGTEMPLATEA>(m_bytes.data()); }

private:
    // Little-endian: low byte first.
    void U16(WORD v) {
        m_bytes.push_back(static_cast<uint8_t>(v));
        m_bytes.push_back(static_cast<uint8_t>(v >> 8));
    }
    void U32(DWORD v) {
        U16(static_cast<WORD>(v));
        U16(static_cast<WORD>(v >> 16));
    }
    // Each char's byte value becomes one 16-bit unit with no code-page conversion, followed by a
    // zero terminator.
    void String(const std::string& s) {
        for (char c : s)
            U16(static_cast<unsigned char>(c));
        U16(0);
    }
    std::vector<uint8_t> m_bytes;
};

constexpr WORD kButtonAtom = 0x80;
constexpr WORD kEditAtom = 0x81;
constexpr WORD kStaticAtom = 0x82;

// RunBuiltinFileDialog and PathDialogProc share this through GWLP_USERDATA. The request points to
// the caller's FileRequest, and chosen is filled only by OnOk once a path is accepted.
struct PathDialogState {
    const FileRequest* request = nullptr;
    std::string chosen;
};

// Only spaces and tabs are cut: "  a b\t" gives "a b", and a blank string gives "".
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
    // With HOME=/home/u, "~/x" becomes "/home/u/x" and "~" becomes "/home/u". "~name" is left
    // unexpanded.
    if (home != nullptr && (text == "~" || text.rfind("~/", 0) == 0))
        text = home + text.substr(1);
    fs::path path(text);
    if (path.is_relative()) {
        std::error_code ignored;
        // The error_code overload of current_path gives an empty path on failure instead of
        // throwing.
        path = (request.initialDir.empty() ? fs::current_path(ignored) : fs::path(request.initialDir)) / path;
    }
    // lexically_normal folds "." and ".." by text alone, without touching the file system:
    // "/a/b/../c" gives "/a/c".
    return path.lexically_normal().string();
}

void Tell(HWND dialog, const FileRequest& request, const std::string& text) {
    MessageBoxA(dialog, text.c_str(), request.title.c_str(), MB_OK);
}

// Whether the path may be handed back, asking the user where Win32's dialogs would.
bool Acceptable(HWND dialog, const FileRequest& request, const std::string& path) {
    // The error_code overloads turn status failures into false, so a path that cannot be examined
    // counts as missing rather than throwing. A folder is refused before the open and save rules
    // are checked.
    std::error_code error;
    if (fs::is_directory(path, error)) {
        Tell(dialog, request, path + "\nis a folder. Type the name of a file.");
        return false;
    }
    const bool exists = fs::exists(path, error);
    // Without OFN_FILEMUSTEXIST, an open accepts any path that is not a folder.
    if (!request.save) {
        if ((request.flags & OFN_FILEMUSTEXIST) && !exists) {
            Tell(dialog, request, path + "\nFile not found.\nCheck the file name and try again.");
            return false;
        }
        return true;
    }
    // A save needs an existing parent folder: "/nope/x.txt" is refused when "/nope" is missing.
    if (!fs::is_directory(fs::path(path).parent_path(), error)) {
        Tell(dialog, request, path + "\nPath does not exist.\nCheck the path and try again.");
        return false;
    }
    if ((request.flags & OFN_OVERWRITEPROMPT) && exists) {
        const std::string question = path + " already exists.\nDo you want to replace it?";
        // Only Yes accepts; No leaves the dialog open with the typed text.
        return MessageBoxA(dialog, question.c_str(), request.title.c_str(), MB_YESNO) == IDYES;
    }
    return true;
}

std::string FieldText(HWND dialog) {
    HWND field = GetDlgItem(dialog, kPathFieldId);
    // The buffer has room for the terminator. The text is then cut at its first null, because the
    // copied text may be shorter than the length reported first.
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
    // The window is centred on the primary screen: a 400×100 window on 1920×1080 goes to (760,
    // 490).
    SetWindowPos(dialog, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void OnOk(HWND dialog, PathDialogState& state) {
    const std::string typed = FieldText(dialog);
    // A blank field leaves the dialog open and shows no message.
    if (Trimmed(typed).empty())
        return;
    // The default extension is added before Acceptable runs, so the checks and the overwrite
    // question concern the final name.
    const std::string path = WithDefaultExtension(ResolvePath(typed, *state.request), *state.request);
    if (!Acceptable(dialog, *state.request, path))
        return;
    state.chosen = path;
    EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK PathDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // The state is read before the switch and stays null until WM_INITDIALOG stores lParam, which
    // is why WM_COMMAND checks for null.
    auto* state = reinterpret_cast<PathDialogState*>(GetWindowLongPtrA(dialog, GWLP_USERDATA));
    switch (message) {
        case WM_INITDIALOG:
            SetWindowLongPtrA(dialog, GWLP_USERDATA, lParam);
            state = reinterpret_cast<PathDialogState*>(lParam);
            SetWindowTextA(GetDlgItem(dialog, kPathFieldId), StartPath(*state->request).c_str());
            CentreOnScreen(dialog);
            // TRUE lets the dialog manager give the focus to the first tab stop.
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

// Stores the chosen path as Win32 reports it: the full path, the offsets of its name and
// extension, and the name alone when asked for.
BOOL StoreResult(OPENFILENAMEA& ofn, const std::string& path, const char* call) {
    // The buffer must hold the path plus its terminator: "/tmp/a.txt" needs 11 characters, so an
    // nMaxFile of 10 fails.
    if (path.size() + 1 > ofn.nMaxFile) {
        std::fprintf(stderr,
                     "varno port: %s: a buffer of %u characters cannot hold the %zu of the chosen path\n",
                     call, unsigned(ofn.nMaxFile), path.size() + 1);
        // Win32 leaves the size needed in the first two bytes.
        if (ofn.nMaxFile >= 2) {
            // The size needed is capped at 0xFFFF so that it fits the 16-bit value stored at the
            // start of the buffer.
            const WORD needed = static_cast<WORD>(std::min<size_t>(path.size() + 1, 0xFFFF));
            std::memcpy(ofn.lpstrFile, &needed, sizeof(needed));
        }
        return FALSE;
    }
    std::memcpy(ofn.lpstrFile, path.c_str(), path.size() + 1);
    // For "/tmp/a.txt" the name starts at 5 and the last dot is at 6, so nFileExtension is 7. For
    // "/a.b/c" the dot lies before the name, so nFileExtension is 6, the position of the
    // terminator.
    const size_t nameStart = path.size() - BaseName(path).size();
    const size_t dot = path.find_last_of('.');
    ofn.nFileOffset = static_cast<WORD>(nameStart);
    ofn.nFileExtension =
        static_cast<WORD>(dot != std::string::npos && dot >= nameStart ? dot + 1 : path.size());
    if (ofn.lpstrFileTitle != nullptr && ofn.nMaxFileTitle > 0)
        lstrcpynA(ofn.lpstrFileTitle, BaseName(path).c_str(), static_cast<int>(ofn.nMaxFileTitle));
    // The result never reports the read-only box as checked.
    ofn.Flags &= ~static_cast<DWORD>(OFN_READONLY);
    return TRUE;
}

std::optional<std::string> AskDesktopChooser(const std::string& program, const FileRequest& request,
                                             bool* failed) {
    // A failure is reported only for the Failed outcome. A cancel returns nullopt with failed
    // false, so the port's dialog is not shown after it.
    ChooserAnswer answer = RunDesktopChooser(DesktopChooserCommand(program, request));
    *failed = answer.outcome == ChooserAnswer::Failed;
    if (answer.outcome != ChooserAnswer::Chosen)
        return std::nullopt;
    return answer.path;
}

BOOL RunFileDialog(LPOPENFILENAMEA ofn, bool save, const char* call) {
    // A structure need only reach pvReserved, so the smaller OPENFILENAMEA layout is accepted too.
    if (ofn == nullptr || ofn->lStructSize < offsetof(OPENFILENAMEA, pvReserved) ||
        ofn->lpstrFile == nullptr || ofn->nMaxFile == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const FileRequest request = DescribeRequest(*ofn, save);
    std::optional<std::string> chosen;
    // This starts as true so that, when no chooser is found, the port's own dialog runs.
    bool failed = true;
    if (std::optional<std::string> chooser = FindDesktopChooser()) {
        chosen = AskDesktopChooser(*chooser, request, &failed);
        if (failed)
            std::fprintf(stderr, "varno port: %s: %s did not answer; asking in the port's own dialog\n", call,
                         chooser->c_str());
    }
    if (failed)
        chosen = RunBuiltinFileDialog(request, ofn->hwndOwner);
    if (!chosen)
        return FALSE;
    // The chooser's answer also gets the default extension; for the built-in dialog's answer this
    // changes nothing, as it already has one.
    return StoreResult(*ofn, WithDefaultExtension(*chosen, request), call);
}

}  // namespace

// No filter list here: any name may be typed, as into the name field of Win32's dialogs.
std::optional<std::string> RunBuiltinFileDialog(const FileRequest& request, HWND owner) {
    // The count of 4 matches the four Item calls below, and all positions and sizes are in dialog
    // units.
    TemplateWriter t;
    t.Header(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | WS_VISIBLE, 4, 250, 48,
             request.title);
    t.Item(SS_LEFT, 7, 9, 40, 8, -1, kStaticAtom, "File &name:");
    t.Item(ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 50, 7, 193, 12, kPathFieldId, kEditAtom, "");
    t.Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 139, 27, 50, 14, IDOK, kButtonAtom,
           request.save ? "&Save" : "&Open");
    t.Item(BS_PUSHBUTTON | WS_TABSTOP, 193, 27, 50, 14, IDCANCEL, kButtonAtom, "Cancel");
    // The state lives on this stack frame for the whole modal loop, so the pointer stored in
    // GWLP_USERDATA stays valid until the dialog ends.
    PathDialogState state;
    state.request = &request;
    const INT_PTR result = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), t.Get(), owner, PathDialogProc,
                                                   reinterpret_cast<LPARAM>(&state));
    // IDOK comes only from OnOk after Acceptable approved the path; any other result, including a
    // failure to create the dialog, counts as cancelled.
    if (result != IDOK)
        return std::nullopt;
    return state.chosen;
}

// "Text\0*.txt;*.log\0All\0*.*\0\0" gives two filters, the first with two patterns. Empty pieces
// between semicolons, as in "*.a;;*.b", are skipped.
std::vector<FileFilter> ParseFilterList(LPCSTR filter) {
    std::vector<FileFilter> filters;
    if (filter == nullptr)
        return filters;
    while (*filter != '\0') {
        FileFilter entry;
        entry.description = filter;
        filter += entry.description.size() + 1;
        const std::string patterns = filter;
        // The pointer does not step past an empty pattern string, because that null also ends the
        // list.
        filter += patterns.size() + (patterns.empty() ? 0 : 1);
        for (size_t start = 0; start < patterns.size();) {
            size_t end = patterns.find(';', start);
            if (end == std::string::npos)
                end = patterns.size();
            if (end > start)
                entry.patterns.push_back(patterns.substr(start, end - start));
            start = end + 1;
        }
        filters.push_back(entry);
        if (patterns.empty())
            break;  // a description without patterns ends the list
    }
    return filters;
}

FileRequest DescribeRequest(const OPENFILENAMEA& ofn, bool save) {
    FileRequest request;
    request.save = save;
    request.title = ofn.lpstrTitle ? ofn.lpstrTitle : (save ? "Save As" : "Open");
    // strnlen bounds the read by nMaxFile, so an unterminated buffer is not read past its end.
    request.initialName = std::string(ofn.lpstrFile, strnlen(ofn.lpstrFile, ofn.nMaxFile));
    request.initialDir = ofn.lpstrInitialDir ? ofn.lpstrInitialDir : "";
    request.defaultExtension = ofn.lpstrDefExt ? ofn.lpstrDefExt : "";
    // ".txt" becomes "txt", so that WithDefaultExtension adds a single dot.
    if (!request.defaultExtension.empty() && request.defaultExtension.front() == '.')
        request.defaultExtension.erase(0, 1);
    request.filters = ParseFilterList(ofn.lpstrFilter);
    request.flags = ofn.Flags;
    return request;
}

std::optional<std::string> FindDesktopChooser() {
    const char* choice = std::getenv("VARNO_FILE_CHOOSER");
    // A non-empty VARNO_FILE_CHOOSER settles the choice even without a display: "builtin", an
    // unknown name or a chooser that is not installed all give nullopt, which means the port's own
    // dialog.
    if (choice != nullptr && *choice != '\0') {
        const std::string wanted = choice;
        if (wanted == "builtin")
            return std::nullopt;
        if (wanted != "zenity" && wanted != "kdialog") {
            std::fprintf(stderr, "varno port: VARNO_FILE_CHOOSER=%s is not builtin, zenity or kdialog\n",
                         choice);
            return std::nullopt;
        }
        std::optional<std::string> found = FindOnPath(wanted);
        if (!found)
            std::fprintf(stderr, "varno port: VARNO_FILE_CHOOSER names %s, which is not installed\n", choice);
        return found;
    }
    // A headless program has no desktop to show a chooser on.
    const bool desktop = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    // Without the variable a chooser needs DISPLAY or WAYLAND_DISPLAY, a backend, and one that is
    // not the headless backend. Zenity is then tried before kdialog.
    if (!desktop || !HasBackend() || std::strcmp(CurrentBackend().Name(), "headless") == 0)
        return std::nullopt;
    for (const char* program : {"zenity", "kdialog"})
        if (std::optional<std::string> found = FindOnPath(program))
            return found;
    return std::nullopt;
}

std::vector<std::string> DesktopChooserCommand(const std::string& program, const FileRequest& request) {
    // The choice goes by base name, so "/usr/bin/kdialog" gets kdialog's syntax and any other
    // program gets zenity's.
    if (BaseName(program) == "kdialog")
        return KdialogCommand(program, request);
    return ZenityCommand(program, request);
}

ChooserAnswer RunDesktopChooser(const std::vector<std::string>& command) {
    ChooserAnswer answer;
    int pipeEnds[2];
    // O_CLOEXEC keeps both pipe ends out of the child except as the stdout that dup2 makes. Any
    // early return here leaves the outcome at Failed.
    if (command.empty() || pipe2(pipeEnds, O_CLOEXEC) != 0)
        return answer;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The chooser's standard input is /dev/null; its stderr is inherited.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : command)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = -1;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its write end before reading, or read would never see end of file.
    close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    // The loop reads until end of file, retries on EINTR and stops on any other error. When the
    // spawn failed, nothing is read.
    for (ssize_t n; spawned == 0 && (n = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        output.append(buffer, size_t(n));
    }
    close(pipeEnds[0]);
    if (spawned != 0)
        return answer;
    int status = 0;
    // waitpid is retried on EINTR so that the exit status is always collected.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Exit 0 with a non-empty first line means Chosen, and only that line is taken as the path.
    // Exit 0 with no output, or exit 1, means Cancelled. Anything else, including death by a
    // signal (code -1), stays Failed, and RunFileDialog then falls back to the port's dialog.
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const std::string firstLine = output.substr(0, output.find('\n'));
    if (code == 0 && !firstLine.empty()) {
        answer.outcome = ChooserAnswer::Chosen;
        answer.path = firstLine;
    } else if (code == 1 || code == 0) {
        answer.outcome = ChooserAnswer::Cancelled;
    }
    return answer;
}

}  // namespace port::user

extern "C" {

BOOL WINAPI GetOpenFileNameA(LPOPENFILENAMEA ofn) {
    // The name passed along appears only in the messages written to stderr.
    return port::user::RunFileDialog(ofn, false, "GetOpenFileNameA");
}

BOOL WINAPI GetSaveFileNameA(LPOPENFILENAMEA ofn) {
    return port::user::RunFileDialog(ofn, true, "GetSaveFileNameA");
}

}  // extern "C"
