// Which of the desktop's file choosers (zenity or kdialog) asks the question, and the
// command line that asks it. The chooser serves when the program shows real windows on a
// desktop and one is installed; otherwise the port's own dialog asks.
//
// VARNO_FILE_CHOOSER chooses explicitly: "builtin", "zenity" or "kdialog".
#pragma once

#include "FileRequest.h"

#include <optional>
#include <string>
#include <vector>

namespace port::commdlg {

// The chooser program to run, as a full path; nullopt for the port's own dialog.
std::optional<std::string> FindDesktopChooser();
// The command line that asks `program` (zenity or kdialog, by its base name) for a file.
std::vector<std::string> DesktopChooserCommand(const std::string& program, const FileRequest& request);

}  // namespace port::commdlg
