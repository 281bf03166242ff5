// The text of one settings file in memory, and the edits the store makes to it:
//
//   [Config]
//   Use Sound=dword:00000001
//   Name="text"
//
// Section and value names match without regard to case. Lines the store does not
// understand are ignored when reading and kept, byte for byte, by every edit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace port {

struct SettingsValue {
    enum class Type { Dword, String } type = Type::Dword;
    uint32_t dword = 0;
    std::string text;
};

class SettingsText {
public:
    SettingsText() = default;
    // Split at line feeds; a last line without one is a line all the same.
    explicit SettingsText(std::string_view text);

    // Every line followed by a line feed.
    std::string Text() const;
    const std::vector<std::string>& Lines() const { return m_lines; }

    // The first value of that name in the first section of that name that holds one.
    std::optional<SettingsValue> Read(const std::string& section, const std::string& name) const;
    bool HasSection(const std::string& section) const;

    // Replaces the value's line in the first section of that name, or adds the line at the
    // end of that section (after its last non-blank line), or adds the section at the end.
    void Set(const std::string& section, const std::string& name, const SettingsValue& value);
    // Takes out every line of the value in every section of that name: reading takes the
    // first one it meets, so a duplicate left behind would come back as the value. False
    // when there was none.
    bool Remove(const std::string& section, const std::string& name);

private:
    std::vector<std::string> m_lines;
};

}  // namespace port
