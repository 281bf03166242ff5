// The chosen path written back into the caller's OPENFILENAMEA.
#pragma once

#include "Win32Api.h"

#include <string>

namespace port::commdlg {

// Stores the path as Win32 reports it: the full path, the offsets of its name and extension,
// and the name alone when asked for. FALSE, with the size needed, when lpstrFile is too small;
// `call` names the API call in the message that says so.
BOOL StoreResult(OPENFILENAMEA& ofn, const std::string& path, const char* call);

}  // namespace port::commdlg
