// What an OPENFILENAMEA asks for, read once into plain values that the chooser command and
// the port's own dialog share.
#pragma once

#include "Win32Api.h"

#include <string>
#include <vector>

namespace port::commdlg {

// One entry of a filter list: its description and its patterns ("*.BMP").
struct FileFilter {
    std::string description;
    std::vector<std::string> patterns;
};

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

// Where the question starts: the initial name inside the initial folder, either may be missing.
std::string StartPath(const FileRequest& request);
// The path with the request's default extension added when its name has none.
std::string WithDefaultExtension(const std::string& path, const FileRequest& request);
// The part of a path after its last slash.
std::string BaseName(const std::string& path);

}  // namespace port::commdlg
