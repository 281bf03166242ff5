// The per-user registry subset: keys below HKEY_CURRENT_USER\Software\<maker>\<application>
// live in <settings home>/<maker>/<application>.conf (reg/SettingsHome.h), one section per
// key below the application's key. Anything outside that shape is refused loudly.
#include "SettingOverrides.h"
#include "SettingsFile.h"
#include "SettingsHome.h"
#include "Win32Api.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using KeyPath = std::vector<std::string>;  // components below HKEY_CURRENT_USER

// Process-wide registry state. open maps each handle value given out to its key path. created
// remembers keys made by RegCreateKeyExA that have no file or section behind them yet. next is the
// last handle value handed out. All three are touched only under lock.
struct KeyTable {
    std::mutex lock;
    std::map<uintptr_t, KeyPath> open;
    std::set<std::string> created;  // keys created by this process, joined, lower case
    uintptr_t next = 0x7e000;
};

KeyTable& Keys() {
    static KeyTable table;
    return table;
}

// Each char goes through unsigned char first, because std::tolower accepts only unsigned char
// values or EOF.
std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Joins components from index `from` with backslashes. For example, {Software, M, A, Win, Pos}
// from 3 gives Win\Pos, the section name inside the application's file. From 0 it gives the whole
// path, which the created set and the overrides use.
std::string Join(const KeyPath& path, size_t from = 0) {
    std::string out;
    for (size_t i = from; i < path.size(); ++i)
        out += (i > from ? "\\" : "") + path[i];
    return out;
}

// HKCU\Software\<maker>\<application>\<section...>
bool IsUnderSoftware(const KeyPath& path) {
    return !path.empty() && Lower(path[0]) == "software";
}

// Nothing when the user has no home folder: the store is then empty and takes no values.
std::optional<port::SettingsFile> FileFor(const KeyPath& path) {
    std::string home = port::SettingsHome();
    if (home.empty())
        return std::nullopt;
    // Components 1 and 2 name the folder and the file: Software\M\A\S maps to <home>/M/A.conf.
    return port::SettingsFile(home + "/" + path[1] + "/" + path[2] + ".conf");
}

std::optional<port::SettingsValue> ReadValue(const KeyPath& path, LPCSTR name) {
    auto file = FileFor(path);
    return file ? file->Read(Join(path, 3), name ? name : "") : std::nullopt;
}

// HKEY_CURRENT_USER and its Software key always exist, and nothing outside Software does. Below
// Software, a key exists if this process created it. Otherwise, depending on its depth, the
// maker's folder, the application's .conf file or the key's section must exist.
bool Exists(const KeyPath& path) {
    if (path.size() <= 1)
        return path.empty() || IsUnderSoftware(path);
    if (!IsUnderSoftware(path))
        return false;
    {
        std::lock_guard<std::mutex> guard(Keys().lock);
        if (Keys().created.count(Lower(Join(path))))
            return true;
    }
    auto file = FileFor(path);
    if (!file)
        return false;
    struct stat info {};
    if (path.size() == 2)
        return stat((port::SettingsHome() + "/" + path[1]).c_str(), &info) == 0;
    if (path.size() == 3)
        return stat(file->Path().c_str(), &info) == 0;
    return file->HasSection(Join(path, 3));
}

// HKEY_CURRENT_USER resolves to the empty path. Any other handle must come from NewHandle and
// still be open, so the other predefined roots fail here.
bool Resolve(HKEY key, KeyPath* path) {
    if (key == HKEY_CURRENT_USER) {
        path->clear();
        return true;
    }
    std::lock_guard<std::mutex> guard(Keys().lock);
    auto it = Keys().open.find(reinterpret_cast<uintptr_t>(key));
    if (it == Keys().open.end())
        return false;
    *path = it->second;
    return true;
}

KeyPath Append(KeyPath path, LPCSTR subKey) {
    if (subKey == nullptr)
        return path;
    std::string part;
    for (const char* p = subKey;; ++p) {
        if (*p == '\\' || *p == 0) {
            if (!part.empty())
                path.push_back(part);
            part.clear();
            if (*p == 0)
                break;
        } else {
            part.push_back(*p);
        }
    }
    return path;
}

// Every call hands out a fresh value, even for a path that is already open, so each handle is
// closed on its own. Values are never reused.
HKEY NewHandle(const KeyPath& path) {
    std::lock_guard<std::mutex> guard(Keys().lock);
    uintptr_t handle = Keys().next += 4;
    Keys().open[handle] = path;
    return reinterpret_cast<HKEY>(handle);
}

LSTATUS Unsupported(const char* call, HKEY root) {
    std::fprintf(stderr, "varno port: %s: only HKEY_CURRENT_USER keys are supported (got %p)\n", call,
                 static_cast<void*>(root));
    return ERROR_NOT_SUPPORTED;
}

// Values live in sections: a key at least three levels below Software.
bool HoldsValues(const KeyPath& path) {
    return path.size() >= 4 && IsUnderSoftware(path);
}

}  // namespace

extern "C" {

LSTATUS WINAPI RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD, REGSAM, PHKEY result) {
    KeyPath path;
    if (result == nullptr)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    // Unknown handles other than HKEY_LOCAL_MACHINE and HKEY_CLASSES_ROOT are simply invalid and
    // print no message.
    if (!Resolve(key, &path))
        return key == HKEY_LOCAL_MACHINE || key == HKEY_CLASSES_ROOT ? Unsupported("RegOpenKeyExA", key)
                                                                     : ERROR_INVALID_HANDLE;
    path = Append(path, subKey);
    if (!Exists(path))
        return ERROR_FILE_NOT_FOUND;
    *result = NewHandle(path);
    return ERROR_SUCCESS;
}

LSTATUS WINAPI RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM, LPSECURITY_ATTRIBUTES,
                               PHKEY result, LPDWORD disposition) {
    KeyPath path;
    if (result == nullptr)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (!Resolve(key, &path))
        return key == HKEY_LOCAL_MACHINE || key == HKEY_CLASSES_ROOT ? Unsupported("RegCreateKeyExA", key)
                                                                     : ERROR_INVALID_HANDLE;
    path = Append(path, subKey);
    // An empty path, meaning HKEY_CURRENT_USER itself, passes; any other path must lie under
    // Software.
    if (!path.empty() && !IsUnderSoftware(path)) {
        std::fprintf(
            stderr,
            "varno port: RegCreateKeyExA: only keys below HKEY_CURRENT_USER\\Software are supported\n");
        return ERROR_NOT_SUPPORTED;
    }
    bool existed = Exists(path);
    if (!existed) {
        // A key is made real by its first value; until then this process remembers it.
        std::lock_guard<std::mutex> guard(Keys().lock);
        // Every prefix is remembered, so the parents count as existing too. Creating
        // Software\M\A\S adds software, software\m, software\m\a and software\m\a\s, all
        // lower-cased so that Exists ignores case.
        for (size_t n = 1; n <= path.size(); ++n)
            Keys().created.insert(Lower(Join(KeyPath(path.begin(), path.begin() + static_cast<long>(n)))));
    }
    if (disposition)
        *disposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    *result = NewHandle(path);
    return ERROR_SUCCESS;
}

LSTATUS WINAPI RegQueryValueExA(HKEY key, LPCSTR name, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD size) {
    KeyPath path;
    if (!Resolve(key, &path))
        return ERROR_INVALID_HANDLE;
    if (!HoldsValues(path))
        return ERROR_FILE_NOT_FOUND;
    // An override, looked up by the full joined path, wins over the value stored in the file.
    auto value = port::OverriddenSetting(Join(path), name ? name : "");
    if (!value)
        value = ReadValue(path, name);
    if (!value)
        return ERROR_FILE_NOT_FOUND;
    bool isDword = value->type == port::SettingsValue::Type::Dword;
    // A string's size counts its terminating NUL, so "abc" needs 4 bytes.
    DWORD needed = isDword ? 4 : static_cast<DWORD>(value->text.size() + 1);
    if (type)
        *type = isDword ? REG_DWORD : REG_SZ;
    // With no buffer, only the type and the size needed are reported.
    if (data == nullptr) {
        if (size)
            *size = needed;
        return ERROR_SUCCESS;
    }
    if (size == nullptr)
        return ERROR_INVALID_PARAMETER;
    // A buffer that is too small gets nothing copied, and the caller learns the size to ask again
    // with.
    if (*size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    if (isDword)
        std::memcpy(data, &value->dword, 4);
    else
        std::memcpy(data, value->text.c_str(), needed);
    *size = needed;
    return ERROR_SUCCESS;
}

LSTATUS WINAPI RegSetValueExA(HKEY key, LPCSTR name, DWORD, DWORD type, const BYTE* data, DWORD size) {
    KeyPath path;
    if (!Resolve(key, &path))
        return ERROR_INVALID_HANDLE;
    if (!HoldsValues(path)) {
        std::fprintf(stderr,
                     "varno port: RegSetValueExA: values are kept only in keys below "
                     "HKEY_CURRENT_USER\\Software\\<maker>\\<application>\n");
        return ERROR_NOT_SUPPORTED;
    }
    port::SettingsValue value;
    if (type == REG_DWORD) {
        if (data == nullptr || size != 4)
            return ERROR_INVALID_PARAMETER;
        value.type = port::SettingsValue::Type::Dword;
        std::memcpy(&value.dword, data, 4);
    } else if (type == REG_SZ) {
        value.type = port::SettingsValue::Type::String;
        // The text stops at the first NUL within size, so a size with or without the terminator
        // stores the same text. Null data stores an empty string.
        value.text.assign(reinterpret_cast<const char*>(data),
                          data ? strnlen(reinterpret_cast<const char*>(data), size) : 0);
    } else {
        std::fprintf(stderr, "varno port: RegSetValueExA: value type %u is not supported\n", type);
        return ERROR_NOT_SUPPORTED;
    }
    auto file = FileFor(path);
    if (!file) {
        std::fprintf(stderr,
                     "varno port: the setting is not saved: the user has no home folder (HOME is not set "
                     "and the password database names none)\n");
        return ERROR_ACCESS_DENIED;
    }
    return file->Write(Join(path, 3), name ? name : "", value) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

LSTATUS WINAPI RegDeleteValueA(HKEY key, LPCSTR name) {
    KeyPath path;
    if (!Resolve(key, &path))
        return ERROR_INVALID_HANDLE;
    if (!HoldsValues(path))
        return ERROR_FILE_NOT_FOUND;
    auto file = FileFor(path);
    // An absent value, or a missing home folder, is reported as not found rather than as a failed
    // removal.
    if (!file || !file->Read(Join(path, 3), name ? name : ""))
        return ERROR_FILE_NOT_FOUND;
    return file->Remove(Join(path, 3), name ? name : "") ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

// HKEY_CURRENT_USER is never in the table, so closing it always succeeds. A second close of the
// same handle is invalid.
LSTATUS WINAPI RegCloseKey(HKEY key) {
    if (key == HKEY_CURRENT_USER)
        return ERROR_SUCCESS;
    std::lock_guard<std::mutex> guard(Keys().lock);
    return Keys().open.erase(reinterpret_cast<uintptr_t>(key)) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

}  // extern "C"
