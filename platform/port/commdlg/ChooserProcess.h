// The desktop's chooser run as a child process: its answer is the first line it prints.
#pragma once

#include <string>
#include <vector>

namespace port::commdlg {

struct ChooserAnswer {
    enum Outcome { Chosen, Cancelled, Failed } outcome = Failed;
    std::string path;
};

// Runs the command and reads the chosen path from its standard output. A chooser that
// ends with 0 and a path chose it, with 0 or 1 and nothing was cancelled; anything else,
// or a program that would not start, failed.
ChooserAnswer RunDesktopChooser(const std::vector<std::string>& command);

}  // namespace port::commdlg
