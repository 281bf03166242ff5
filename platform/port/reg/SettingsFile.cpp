/*
 * Every lookup and every edit reads the whole file anew through ReadRegularFile, so no text is
 * kept between calls. A lookup treats an unreadable file as holding no settings and reports that
 * once per path. An edit refuses to write when the read failed; otherwise it changes a
 * SettingsText, creates any missing parent folders and replaces the file through
 * ReplaceRegularFile.
 */
#include "SettingsFile.h"

#include "RegularFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>

namespace port {
namespace {

// Far more than any settings file of ours; what is bigger was not written by us.
constexpr size_t kMaxFileBytes = 1 << 20;

// Creates each folder on the way to the file, one prefix at a time. For
// "/home/u/.config/app/x.reg" it tries /home, /home/u, /home/u/.config and /home/u/.config/app,
// never the file itself. An existing folder (EEXIST) is accepted; any other failure returns false
// with errno still set for WriteText's message.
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

std::optional<SettingsText> SettingsFile::ReadText(std::string* whyNot) const {
    std::string text;
    switch (ReadRegularFile(m_path, kMaxFileBytes, &text, whyNot)) {
        case ReadOutcome::Missing:
            return SettingsText();  // no file, nor the folder for one: no settings yet
        case ReadOutcome::Refused:
            return std::nullopt;
        case ReadOutcome::Read:
            break;
    }
    return SettingsText(text);
}

// Said once for each file: a program looks up its settings many times.
std::optional<SettingsText> SettingsFile::ReadForLookup() const {
    std::string whyNot;
    auto text = ReadText(&whyNot);
    static std::mutex lock;
    static std::set<std::string> reported;
    // The reported set is shared by every SettingsFile, hence the static mutex. insert's second
    // member is true only the first time a path is added, so each path is reported once.
    std::lock_guard guard(lock);
    if (!text && reported.insert(m_path).second)
        std::fprintf(stderr, "varno port: the settings file %s is not read (%s); the defaults apply\n",
                     m_path.c_str(), whyNot.c_str());
    return text;
}

std::optional<SettingsValue> SettingsFile::Read(const std::string& section, const std::string& name) const {
    auto text = ReadForLookup();
    return text ? text->Read(section, name) : std::nullopt;
}

bool SettingsFile::HasSection(const std::string& section) const {
    auto text = ReadForLookup();
    return text && text->HasSection(section);
}

std::optional<SettingsText> SettingsFile::ReadForRewrite() const {
    std::string whyNot;
    // ReadText gives an empty text for a missing file, so a first write creates the file; only a
    // file that exists but is refused stops the edit.
    auto text = ReadText(&whyNot);
    // Writing now would replace settings that were never seen.
    if (!text)
        std::fprintf(stderr,
                     "varno port: the settings file %s cannot be read (%s); it is left as it is and "
                     "the setting is not saved\n",
                     m_path.c_str(), whyNot.c_str());
    return text;
}

bool SettingsFile::Write(const std::string& section, const std::string& name, const SettingsValue& value) {
    auto text = ReadForRewrite();
    if (!text)
        return false;
    text->Set(section, name, value);
    return WriteText(*text);
}

bool SettingsFile::Remove(const std::string& section, const std::string& name) {
    auto text = ReadForRewrite();
    if (!text)
        return false;
    // When nothing was removed, the file already lacks the value, so it is not rewritten and the
    // call still succeeds.
    return !text->Remove(section, name) || WriteText(*text);
}

bool SettingsFile::WriteText(const SettingsText& text) const {
    if (!MakeParentDirectories(m_path))
        return NotWritten(std::strerror(errno));
    std::string whyNot;
    return ReplaceRegularFile(m_path, text.Text(), &whyNot) || NotWritten(whyNot.c_str());
}

bool SettingsFile::NotWritten(const char* why) const {
    std::fprintf(stderr, "varno port: the settings file %s cannot be written (%s); it is left as it was\n",
                 m_path.c_str(), why);
    return false;
}

}  // namespace port
