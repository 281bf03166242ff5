// One human-readable settings file: the values of the registry keys below
// HKEY_CURRENT_USER\Software\<maker>\<application>, kept as
//
//   [Config]
//   Use Sound=dword:00000001
//   Name="text"
//
// Lines the store does not understand are ignored when reading and kept, unchanged, when
// writing; a write replaces the file atomically (a temporary file, then a rename).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace port {

struct SettingsValue {
    enum class Type { Dword, String } type = Type::Dword;
    uint32_t dword = 0;
    std::string text;
};

class SettingsFile {
public:
    explicit SettingsFile(std::string path);

    const std::string& Path() const { return m_path; }

    // The value, or nothing when the file, the section or the value is missing or unreadable.
    std::optional<SettingsValue> Read(const std::string& section, const std::string& name) const;
    bool HasSection(const std::string& section) const;

    // Sets or removes one value, keeping every other line. False when the file could not be
    // written; the old file is then left as it was.
    bool Write(const std::string& section, const std::string& name, const SettingsValue& value);
    bool Remove(const std::string& section, const std::string& name);

private:
    std::vector<std::string> ReadLines() const;
    bool Replace(const std::string& section, const std::string& name, const std::optional<SettingsValue>& value);
    bool WriteLines(const std::vector<std::string>& lines) const;

    std::string m_path;
};

}  // namespace port
