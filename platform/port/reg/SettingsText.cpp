/*
 * Keeps a settings file as a vector of lines and walks them in order. A section header decides
 * whether the lines after it belong to the section asked for, and a name line inside it matches
 * without regard to case. Values are parsed from and formatted to two forms: dword:XXXXXXXX in
 * hex, and a quoted string with backslash escapes. Edits replace, insert or erase only the lines
 * of the value concerned.
 */
#include "SettingsText.h"

#include <cstdio>
#include <cstdlib>
#include <strings.h>

namespace port {
namespace {

// The helpers below look at a line without copying it: every lookup and edit walks every
// line of the file.
std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos)
        return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Whole names, NUL bytes included: a name that only starts like ours is not ours.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// "[Section]" → Section; nothing when the line is no section header.
std::optional<std::string_view> SectionOf(std::string_view line) {
    std::string_view t = Trim(line);
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']')
        return t.substr(1, t.size() - 2);
    return std::nullopt;
}

// "Name=..." → Name, with the text after '=' in `rest`.
std::optional<std::string_view> NameOf(std::string_view line, std::string_view* rest) {
    std::string_view t = Trim(line);
    // Comments, blank lines, headers, lines without '=' and lines starting with '=' carry no name,
    // so lookups pass over them and edits leave them alone.
    if (t.empty() || t[0] == ';' || t[0] == '#' || t[0] == '[')
        return std::nullopt;
    size_t eq = t.find('=');
    if (eq == std::string_view::npos || eq == 0)
        return std::nullopt;
    if (rest)
        *rest = Trim(t.substr(eq + 1));
    return Trim(t.substr(0, eq));
}

std::optional<SettingsValue> ParseValue(std::string_view text) {
    SettingsValue value;
    if (text.substr(0, 6) == "dword:") {
        std::string hex(text.substr(6));
        // Only one to eight hex digits are accepted, so the value fits in 32 bits:
        // "dword:00000001" gives 1, while "dword:", "dword:123456789" and "dword:0x1" give no
        // value.
        if (hex.empty() || hex.size() > 8 ||
            hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return std::nullopt;
        value.type = SettingsValue::Type::Dword;
        value.dword = static_cast<uint32_t>(std::strtoul(hex.c_str(), nullptr, 16));
        return value;
    }
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        value.type = SettingsValue::Type::String;
        for (size_t i = 1; i + 1 < text.size(); ++i) {
            char c = text[i];
            // A backslash takes the next character as it is, and \n becomes a line feed. The test
            // i + 2 < size stops the closing quote from being consumed, so a backslash just before
            // it is kept as a backslash.
            if (c == '\\' && i + 2 < text.size()) {
                char n = text[++i];
                value.text.push_back(n == 'n' ? '\n' : n);
            } else {
                value.text.push_back(c);
            }
        }
        return value;
    }
    return std::nullopt;
}

std::string FormatValue(const SettingsValue& value) {
    if (value.type == SettingsValue::Type::Dword) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "dword:%08x", value.dword);
        return buffer;
    }
    std::string out = "\"";
    // Quote and backslash gain a backslash and a line feed becomes \n, the reverse of ParseValue;
    // a raw line feed would split the value over two lines.
    for (char c : value.text) {
        if (c == '"' || c == '\\')
            out.push_back('\\');
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out.push_back(c);
    }
    return out + "\"";
}

}  // namespace

SettingsText::SettingsText(std::string_view text) {
    // A final line feed starts no extra line: "a\nb\n" gives two lines, and Text() writes them
    // back unchanged.
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        m_lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string SettingsText::Text() const {
    std::string text;
    for (const std::string& line : m_lines)
        text += line + '\n';
    return text;
}

std::optional<SettingsValue> SettingsText::Read(const std::string& section, const std::string& name) const {
    bool inSection = false;
    for (const std::string& line : m_lines) {
        if (auto s = SectionOf(line)) {
            inSection = SameName(*s, section);
            continue;
        }
        std::string_view rest;
        auto n = NameOf(line, &rest);
        if (inSection && n && SameName(*n, name))
            return ParseValue(rest);
    }
    return std::nullopt;
}

bool SettingsText::HasSection(const std::string& section) const {
    for (const std::string& line : m_lines)
        if (auto s = SectionOf(line); s && SameName(*s, section))
            return true;
    return false;
}

void SettingsText::Set(const std::string& section, const std::string& name, const SettingsValue& value) {
    std::string newLine = name + "=" + FormatValue(value);
    bool inSection = false;
    size_t sectionEnd = m_lines.size();  // where to insert when the value is new
    bool sectionFound = false;
    // The loop stops at the header after the first matching section, so only that section is
    // searched or extended. sectionEnd follows its last non-blank line: for "[Config]", "A=1", "",
    // "[Other]" a new value goes in at index 2, before the blank line.
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (auto s = SectionOf(m_lines[i])) {
            if (inSection)
                break;
            inSection = SameName(*s, section);
            if (inSection) {
                sectionFound = true;
                sectionEnd = i + 1;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (!Trim(m_lines[i]).empty())
            sectionEnd = i + 1;
        auto n = NameOf(m_lines[i], nullptr);
        if (n && SameName(*n, name)) {
            m_lines[i] = newLine;
            return;
        }
    }
    if (!sectionFound) {
        // A blank line separates the new section unless the file is empty or already ends blank.
        if (!m_lines.empty() && !Trim(m_lines.back()).empty())
            m_lines.push_back("");
        m_lines.push_back("[" + section + "]");
        sectionEnd = m_lines.size();
    }
    m_lines.insert(m_lines.begin() + static_cast<long>(sectionEnd), newLine);
}

bool SettingsText::Remove(const std::string& section, const std::string& name) {
    bool inSection = false, removed = false;
    for (auto it = m_lines.begin(); it != m_lines.end();) {
        if (auto s = SectionOf(*it)) {
            inSection = SameName(*s, section);
        } else if (auto n = NameOf(*it, nullptr); inSection && n && SameName(*n, name)) {
            it = m_lines.erase(it);
            removed = true;
            continue;
        }
        ++it;
    }
    return removed;
}

}  // namespace port
