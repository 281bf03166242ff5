// The open and save dialogs. The desktop's own file chooser (zenity or kdialog) serves when
// the program shows real windows and one is installed; otherwise, and on the headless
// backend, a small dialog of the port asks for the path in an edit field.
//
// VARNO_FILE_CHOOSER chooses explicitly: "builtin", "zenity" or "kdialog".
#pragma once

#include "Win32Api.h"

#include <optional>
#include <string>
#include <vector>

namespace port::user {

// One entry of a filter list: its description and its patterns ("*.BMP").
struct FileFilter {
    std::string description;
    std::vector<std::string> patterns;
};

// What an OPENFILENAMEA asks for, as plain values.
struct FileRequest {
    bool save = false;
    std::string title;
    std::string initialName;  // lpstrFile's content on the way in
    std::string initialDir;
    std::string defaultExtension;
    std::vector<FileFilter> filters;
    DWORD flags = 0;
};

FileRequest DescribeRequest(const OPENFILENAMEA& ofn, bool save);
// A list of description and pattern strings, each ended by a null, the list by another.
std::vector<FileFilter> ParseFilterList(LPCSTR filter);

// The chooser program to run, as a full path; nullopt for the port's own dialog.
std::optional<std::string> FindDesktopChooser();
// The command line that asks `program` (zenity or kdialog, by its base name) for a file.
std::vector<std::string> DesktopChooserCommand(const std::string& program, const FileRequest& request);

struct ChooserAnswer {
    enum Outcome { Chosen, Cancelled, Failed } outcome = Failed;
    std::string path;
};
// Runs the chooser as a child process and reads the chosen path from its standard output.
ChooserAnswer RunDesktopChooser(const std::vector<std::string>& command);

// The port's own dialog; nullopt when it was cancelled.
std::optional<std::string> RunBuiltinFileDialog(const FileRequest& request, HWND owner);

}  // namespace port::user
