/*
 * Picks the desktop's file chooser and builds the argument list that asks it a FileRequest.
 * FindDesktopChooser obeys VARNO_FILE_CHOOSER first; otherwise it needs a display and a desktop
 * backend, then searches PATH for zenity before kdialog. DesktopChooserCommand picks a builder by
 * the program's base name. Both builders use StartPath and PatternVariants and put each value in
 * its own argument, so nothing needs shell quoting.
 */
#include "ChooserCommand.h"

#include "backends/Backend.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace port::commdlg {
namespace {

// Searches PATH as a shell does and returns the first executable match.
std::optional<std::string> FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    // An unset PATH falls back to "/usr/bin:/bin". A PATH that is set but empty is read as one
    // empty entry.
    std::string directories = path ? path : "/usr/bin:/bin";
    // The `<=` visits one more entry after a trailing colon: "/usr/bin:" gives "/usr/bin", then an
    // empty entry at start 9.
    for (size_t start = 0; start <= directories.size();) {
        size_t end = directories.find(':', start);
        if (end == std::string::npos)
            end = directories.size();
        std::string candidate = directories.substr(start, end - start);
        // An empty entry means the current folder, so "" with zenity becomes "./zenity".
        candidate = (candidate.empty() ? "." : candidate) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

std::string CaseMapped(std::string text, int (*map)(int)) {
    // The unsigned char cast keeps bytes above 127 from reaching tolower or toupper as negative
    // values, which those functions do not accept.
    for (char& c : text)
        c = static_cast<char>(map(static_cast<unsigned char>(c)));
    return text;
}

// Linux file names are case-sensitive where the filter's Windows patterns are not.
std::vector<std::string> PatternVariants(const FileFilter& filter) {
    std::vector<std::string> variants;
    std::set<std::string> seen;
    // The set drops repeats while the vector keeps first-seen order. "*.txt" gives "*.txt" and
    // "*.TXT", because its lowercase copy is a repeat.
    auto add = [&](const std::string& pattern) {
        if (seen.insert(pattern).second)
            variants.push_back(pattern);
    };
    for (const std::string& pattern : filter.patterns) {
        // Win32 matches every file with "*.*", but as a glob it would demand a dot, so it becomes
        // "*".
        if (pattern == "*.*") {
            add("*");
            continue;
        }
        add(pattern);
        add(CaseMapped(pattern, [](int c) { return std::tolower(c); }));
        add(CaseMapped(pattern, [](int c) { return std::toupper(c); }));
    }
    return variants;
}

std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : separator) + part;
    return joined;
}

std::vector<std::string> ZenityCommand(const std::string& program, const FileRequest& request) {
    std::vector<std::string> command = {program, "--file-selection", "--title=" + request.title};
    if (request.save) {
        command.push_back("--save");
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
    std::string start = StartPath(request);
    // kdialog's start location is positional and comes before the filter, so a missing start path
    // becomes the current folder to keep the filter in its place.
    command.push_back(start.empty() ? "." : start);
    std::vector<std::string> filters;
    for (const FileFilter& filter : request.filters)
        filters.push_back(Join(PatternVariants(filter), " ") + "|" + filter.description);
    if (!filters.empty())
        command.push_back(Join(filters, "\n"));
    return command;
}

// The chooser VARNO_FILE_CHOOSER names; nullopt for the port's own dialog.
std::optional<std::string> ChosenByEnvironment(const std::string& wanted) {
    if (wanted == "builtin")
        return std::nullopt;
    // An unknown value falls back to the port's own dialog with a message. So does a named chooser
    // that is not on PATH. Neither case tries the other chooser.
    if (wanted != "zenity" && wanted != "kdialog") {
        std::fprintf(stderr, "varno port: VARNO_FILE_CHOOSER=%s is not builtin, zenity or kdialog\n",
                     wanted.c_str());
        return std::nullopt;
    }
    std::optional<std::string> found = FindOnPath(wanted);
    if (!found)
        std::fprintf(stderr, "varno port: VARNO_FILE_CHOOSER names %s, which is not installed\n",
                     wanted.c_str());
    return found;
}

// A chooser shows its own window: that needs a display to show it on, and a program whose
// windows are on that desktop too.
bool DesktopAvailable() {
    const bool display = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    // Needs both a display variable and a backend whose windows are on a desktop. HasBackend is
    // checked first, so CurrentBackend is asked only when a backend exists.
    return display && HasBackend() && CurrentBackend().HasDesktop();
}

}  // namespace

std::optional<std::string> FindDesktopChooser() {
    const char* choice = std::getenv("VARNO_FILE_CHOOSER");
    // A non-empty VARNO_FILE_CHOOSER decides alone and skips the desktop check. An empty one
    // counts as unset.
    if (choice != nullptr && *choice != '\0')
        return ChosenByEnvironment(choice);
    if (!DesktopAvailable())
        return std::nullopt;
    for (const char* program : {"zenity", "kdialog"})
        if (std::optional<std::string> found = FindOnPath(program))
            return found;
    return std::nullopt;
}

std::vector<std::string> DesktopChooserCommand(const std::string& program, const FileRequest& request) {
    // Only the base name is compared, so "/usr/bin/kdialog" matches. Any other program gets
    // zenity's command line.
    if (BaseName(program) == "kdialog")
        return KdialogCommand(program, request);
    return ZenityCommand(program, request);
}

}  // namespace port::commdlg
