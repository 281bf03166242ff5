// The port's own file dialog: a path typed into an edit field, checked as Win32's dialogs
// check a typed name. It asks where no desktop chooser can.
#pragma once

#include "FileRequest.h"

#include <optional>
#include <string>

namespace port::commdlg {

// The chosen path, absolute and with the default extension; nullopt when it was cancelled.
std::optional<std::string> RunBuiltinFileDialog(const FileRequest& request, HWND owner);

}  // namespace port::commdlg
