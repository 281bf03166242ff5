// The folder that holds the per-user settings files: $XDG_CONFIG_HOME (default ~/.config),
// unless a host has pointed the store at a folder of its own for one run.
#pragma once

#include <string>

namespace port {

std::string SettingsHome();
// An empty folder goes back to the user's own.
void RedirectSettingsHome(const std::string& folder);

}  // namespace port
