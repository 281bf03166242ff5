// Whole-file reads and atomic replacements for files that anyone may have put in the user's
// folders: a link to a device, a named pipe or a file of gigabytes must neither hang the
// program nor fill its memory, and replacing a file must not change who may read it.
#pragma once

#include <cstddef>
#include <string>

namespace port {

enum class ReadOutcome {
    Read,     // the text is the file's whole contents
    Missing,  // there is no file, nor a folder for one
    Refused   // something is there but is no readable regular file of at most the size asked for
};

// Reads the regular file at `path` (links followed) without ever waiting on it: a named pipe
// or a device is refused before anything is read, as is a file of more than `maxBytes`.
ReadOutcome ReadRegularFile(const std::string& path, size_t maxBytes, std::string* text, std::string* whyNot);

// Replaces the file that `path` names, following symbolic links to the file they lead to, by
// `text`: a temporary file beside that one, then a rename over it. The replacement keeps the
// old file's permission bits, owner and group; a new file gets the usual ones (0666 less the
// umask). False, with the reason, when nothing was replaced.
bool ReplaceRegularFile(const std::string& path, const std::string& text, std::string* whyNot);

}  // namespace port
