// One human-readable settings file: the values of the registry keys below
// HKEY_CURRENT_USER\Software\<maker>\<application>, kept as
//
//   [Config]
//   Use Sound=dword:00000001
//   Name="text"
//
// Lines the store does not understand are ignored when reading and kept, byte for byte,
// when writing; a write replaces the file atomically (a temporary file, then a rename),
// through a symbolic link to the file it names, keeping that file's permissions and owner.
// Only a regular file of sane size is read (reg/RegularFile.h); anything else there, like a
// file that exists but cannot be read, is never replaced.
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

    // Sets or removes one value (every line of it), keeping every other line. False when the
    // file could not be read or written; the old file is then left as it was.
    bool Write(const std::string& section, const std::string& name, const SettingsValue& value);
    bool Remove(const std::string& section, const std::string& name);

private:
    // The file's lines without their line feeds; no lines when there is no file, nothing
    // (with the reason in `whyNot`) when it exists but cannot be read.
    std::optional<std::vector<std::string>> ReadLines(std::string* whyNot) const;
    // The lines, or nothing after saying why the file is not read.
    std::optional<std::vector<std::string>> ReadForLookup() const;
    // The lines, or nothing after saying why the file cannot be rewritten.
    std::optional<std::vector<std::string>> ReadForRewrite() const;
    bool WriteLines(const std::vector<std::string>& lines) const;
    // Says why the file was not written; false.
    bool NotWritten(const char* why) const;

    std::string m_path;
};

}  // namespace port
