// Values that a host sets for one run. Reading one gives the host's value without opening
// the user's settings file; the file is neither read for it nor changed. A tool can so play
// the show with a choice of its own while the saver's dialog keeps the user's.
#pragma once

#include "SettingsFile.h"

#include <optional>
#include <string>

namespace port {

// `keyPath` is below HKEY_CURRENT_USER, its parts joined by backslashes; key and value names
// match without regard to case, as the registry's do.
void OverrideSetting(const std::string& keyPath, const std::string& name, const SettingsValue& value);
std::optional<SettingsValue> OverriddenSetting(const std::string& keyPath, const std::string& name);
void ClearSettingOverrides();

}  // namespace port
