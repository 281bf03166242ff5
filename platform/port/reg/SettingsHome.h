// The folder that holds the per-user settings files: $XDG_CONFIG_HOME (default ~/.config,
// the home folder from $HOME or else the password database), unless a host has pointed the
// store at a folder of its own for one run.
#pragma once

#include <string>

namespace port {

// Empty when the user has no home folder at all.
std::string SettingsHome();
// An empty folder goes back to the user's own.
void RedirectSettingsHome(const std::string& folder);

}  // namespace port
