// One human-readable settings file on disk: the values of the registry keys below
// HKEY_CURRENT_USER\Software\<maker>\<application>, in the text SettingsText reads and
// edits. A write replaces the file atomically (a temporary file, then a rename),
// through a symbolic link to the file it names, keeping that file's permissions and owner.
// Only a regular file of sane size is read (reg/RegularFile.h); anything else there, like a
// file that exists but cannot be read, is never replaced.
#pragma once

#include "SettingsText.h"

#include <optional>
#include <string>

namespace port {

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
    // The file's text; empty when there is no file, nothing (with the reason in `whyNot`)
    // when it exists but cannot be read.
    std::optional<SettingsText> ReadText(std::string* whyNot) const;
    // The text, or nothing after saying why the file is not read.
    std::optional<SettingsText> ReadForLookup() const;
    // The text, or nothing after saying why the file cannot be rewritten.
    std::optional<SettingsText> ReadForRewrite() const;
    bool WriteText(const SettingsText& text) const;
    // Says why the file was not written; false.
    bool NotWritten(const char* why) const;

    std::string m_path;
};

}  // namespace port
