#include "SettingsFile.h"

#include "RegularFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <strings.h>

namespace port {
namespace {

// Far more than any settings file of ours; what is bigger was not written by us.
constexpr size_t kMaxFileBytes = 1 << 20;

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Whole names, NUL bytes included: a name that only starts like ours is not ours.
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// "[Section]" → Section; empty when the line is no section header.
std::optional<std::string> SectionOf(const std::string& line) {
    std::string t = Trim(line);
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']')
        return t.substr(1, t.size() - 2);
    return std::nullopt;
}

// "Name=..." → Name, with the text after '=' in `rest`.
std::optional<std::string> NameOf(const std::string& line, std::string* rest) {
    std::string t = Trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '#' || t[0] == '[')
        return std::nullopt;
    size_t eq = t.find('=');
    if (eq == std::string::npos || eq == 0)
        return std::nullopt;
    if (rest)
        *rest = Trim(t.substr(eq + 1));
    return Trim(t.substr(0, eq));
}

std::optional<SettingsValue> ParseValue(const std::string& text) {
    SettingsValue value;
    if (text.rfind("dword:", 0) == 0) {
        std::string hex = text.substr(6);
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

bool MakeParentDirectories(const std::string& path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        std::string dir = path.substr(0, slash);
        if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

}  // namespace

SettingsFile::SettingsFile(std::string path) : m_path(std::move(path)) {}

std::optional<std::vector<std::string>> SettingsFile::ReadLines(std::string* whyNot) const {
    std::vector<std::string> lines;
    std::string text;
    switch (ReadRegularFile(m_path, kMaxFileBytes, &text, whyNot)) {
        case ReadOutcome::Missing:
            return lines;  // no file, nor the folder for one: no settings yet
        case ReadOutcome::Refused:
            return std::nullopt;
        case ReadOutcome::Read:
            break;
    }
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Said once for each file: a program looks up its settings many times.
std::optional<std::vector<std::string>> SettingsFile::ReadForLookup() const {
    std::string whyNot;
    auto lines = ReadLines(&whyNot);
    static std::mutex lock;
    static std::set<std::string> reported;
    std::lock_guard guard(lock);
    if (!lines && reported.insert(m_path).second)
        std::fprintf(stderr, "varno port: the settings file %s is not read (%s); the defaults apply\n",
                     m_path.c_str(), whyNot.c_str());
    return lines;
}

std::optional<SettingsValue> SettingsFile::Read(const std::string& section, const std::string& name) const {
    auto lines = ReadForLookup();
    if (!lines)
        return std::nullopt;
    bool inSection = false;
    for (const std::string& line : *lines) {
        if (auto s = SectionOf(line)) {
            inSection = SameName(*s, section);
            continue;
        }
        std::string rest;
        auto n = NameOf(line, &rest);
        if (inSection && n && SameName(*n, name))
            return ParseValue(rest);
    }
    return std::nullopt;
}

bool SettingsFile::HasSection(const std::string& section) const {
    auto lines = ReadForLookup();
    for (const std::string& line : lines.value_or(std::vector<std::string>{}))
        if (auto s = SectionOf(line); s && SameName(*s, section))
            return true;
    return false;
}

std::optional<std::vector<std::string>> SettingsFile::ReadForRewrite() const {
    std::string whyNot;
    auto lines = ReadLines(&whyNot);
    // Writing now would replace settings that were never seen.
    if (!lines)
        std::fprintf(stderr,
                     "varno port: the settings file %s cannot be read (%s); it is left as it is and "
                     "the setting is not saved\n",
                     m_path.c_str(), whyNot.c_str());
    return lines;
}

bool SettingsFile::Write(const std::string& section, const std::string& name, const SettingsValue& value) {
    auto read = ReadForRewrite();
    if (!read)
        return false;
    std::vector<std::string>& lines = *read;
    std::string newLine = name + "=" + FormatValue(value);
    bool inSection = false;
    size_t sectionEnd = lines.size();  // where to insert when the value is new
    bool sectionFound = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (auto s = SectionOf(lines[i])) {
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
        if (!Trim(lines[i]).empty())
            sectionEnd = i + 1;
        auto n = NameOf(lines[i], nullptr);
        if (n && SameName(*n, name)) {
            lines[i] = newLine;
            return WriteLines(lines);
        }
    }
    if (!sectionFound) {
        if (!lines.empty() && !Trim(lines.back()).empty())
            lines.push_back("");
        lines.push_back("[" + section + "]");
        sectionEnd = lines.size();
    }
    lines.insert(lines.begin() + static_cast<long>(sectionEnd), newLine);
    return WriteLines(lines);
}

// Every line of the value goes, in every section of that name: reading takes the first one
// it meets, so a duplicate left behind would come back as the value.
bool SettingsFile::Remove(const std::string& section, const std::string& name) {
    auto lines = ReadForRewrite();
    if (!lines)
        return false;
    bool inSection = false, removed = false;
    for (auto it = lines->begin(); it != lines->end();) {
        if (auto s = SectionOf(*it)) {
            inSection = SameName(*s, section);
        } else if (auto n = NameOf(*it, nullptr); inSection && n && SameName(*n, name)) {
            it = lines->erase(it);
            removed = true;
            continue;
        }
        ++it;
    }
    return removed ? WriteLines(*lines) : true;
}

bool SettingsFile::WriteLines(const std::vector<std::string>& lines) const {
    if (!MakeParentDirectories(m_path))
        return NotWritten(std::strerror(errno));
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    std::string whyNot;
    return ReplaceRegularFile(m_path, text, &whyNot) || NotWritten(whyNot.c_str());
}

bool SettingsFile::NotWritten(const char* why) const {
    std::fprintf(stderr, "varno port: the settings file %s cannot be written (%s); it is left as it was\n",
                 m_path.c_str(), why);
    return false;
}

}  // namespace port
