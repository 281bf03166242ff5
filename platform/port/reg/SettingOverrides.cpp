/*
 * Holds one table of setting overrides for the whole process behind a single mutex, which setting,
 * looking up and clearing each hold for the whole of their work. Keys are the key path and the
 * value name, both case-folded before they are stored or looked up.
 */
#include "SettingOverrides.h"

#include <cctype>
#include <map>
#include <mutex>
#include <utility>

namespace port {
namespace {

using OverrideKey = std::pair<std::string, std::string>;  // key path, value name; lower case

struct Overrides {
    std::mutex lock;
    std::map<OverrideKey, SettingsValue> values;
};

Overrides& TheOverrides() {
    static Overrides overrides;
    return overrides;
}

// Lowers each byte through tolower, so "Software\Maker" with "Use Sound" and "SOFTWARE\maker" with
// "use sound" give one key.
std::string Folded(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void OverrideSetting(const std::string& keyPath, const std::string& name, const SettingsValue& value) {
    std::lock_guard<std::mutex> guard(TheOverrides().lock);
    // Overriding the same pair again replaces the earlier value.
    TheOverrides().values[{Folded(keyPath), Folded(name)}] = value;
}

std::optional<SettingsValue> OverriddenSetting(const std::string& keyPath, const std::string& name) {
    std::lock_guard<std::mutex> guard(TheOverrides().lock);
    auto it = TheOverrides().values.find({Folded(keyPath), Folded(name)});
    if (it == TheOverrides().values.end())
        return std::nullopt;
    return it->second;
}

void ClearSettingOverrides() {
    std::lock_guard<std::mutex> guard(TheOverrides().lock);
    TheOverrides().values.clear();
}

}  // namespace port
