// Window classes: the program's own and the built-in control classes.
#include "BuiltinClasses.h"
#include "WindowRecord.h"

#include <strings.h>

#include <cstdio>
#include <map>
#include <memory>

namespace port::user {
namespace {

// Each record sits behind a unique_ptr, so the pointers FindWindowClass hands out keep their
// address as other classes come and go, until UnregisterClassA erases that entry.
struct ClassTable {
    std::map<std::string, std::unique_ptr<WindowClassRecord>> classes;  // by lower-case name
    // Atoms count up from here, one per successful registration, and are never reused, even after
    // a class is unregistered.
    ATOM nextAtom = 0xC000;
};

ClassTable& Classes() {
    static ClassTable table;
    return table;
}

// Class names are matched without regard to case: "Button" and "BUTTON" both give "button". An
// integer name such as MAKEINTRESOURCE(129) gives "#129", the same form ControlClassOfAtom
// produces for atoms it does not know.
std::string Key(LPCSTR name) {
    std::string key;
    if (IS_INTRESOURCE(name)) {
        key = "#" + std::to_string(reinterpret_cast<uintptr_t>(name));
    } else {
        for (const char* p = name; *p; ++p)
            key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*p))));
    }
    return key;
}

ATOM Register(const WNDCLASSA& wc) {
    if (wc.lpszClassName == nullptr || wc.lpfnWndProc == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string key = Key(wc.lpszClassName);
    // The check uses the folded key, so once "Button" exists, registering "BUTTON" fails.
    if (Classes().classes.count(key)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    auto record = std::make_unique<WindowClassRecord>();
    // A string name keeps its own case for GetClassInfoA to report; an integer name is stored as
    // its "#" key.
    record->name = IS_INTRESOURCE(wc.lpszClassName) ? key : wc.lpszClassName;
    record->wc = wc;
    record->wc.lpszClassName = nullptr;  // the record's own copy of the name is `name`
    // The menu name is not kept, so GetClassInfoA reports no menu for any class.
    record->wc.lpszMenuName = nullptr;
    Classes().classes[key] = std::move(record);
    // Lookups go by name only; the returned atom is not stored in the record.
    return Classes().nextAtom++;
}

void EnsureBuiltinClasses() {
    static bool registered = false;
    if (registered)
        return;
    // The flag is set before the loop, so any call that reaches back here during registration
    // returns at once instead of registering twice.
    registered = true;
    for (const BuiltinClass& builtin : BuiltinClassList()) {
        WNDCLASSA wc{};
        wc.style = builtin.style;
        wc.lpfnWndProc = builtin.proc;
        wc.lpszClassName = builtin.name;
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        wc.cbWndExtra = builtin.extraBytes;
        Register(wc);
    }
}

}  // namespace

// Built-ins are registered first, so "Button" is found even before the program registers anything.
const WindowClassRecord* FindWindowClass(LPCSTR name) {
    EnsureBuiltinClasses();
    if (name == nullptr)
        return nullptr;
    auto it = Classes().classes.find(Key(name));
    return it == Classes().classes.end() ? nullptr : it->second.get();
}

}  // namespace port::user

using namespace port::user;

extern "C" {

ATOM WINAPI RegisterClassA(const WNDCLASSA* wc) {
    // Registering the built-ins first means a program class named like one of them, such as
    // "Edit", fails with ERROR_CLASS_ALREADY_EXISTS.
    EnsureBuiltinClasses();
    if (wc == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return Register(*wc);
}

BOOL WINAPI GetClassInfoA(HINSTANCE, LPCSTR name, LPWNDCLASSA out) {
    const WindowClassRecord* record = FindWindowClass(name);
    if (record == nullptr || out == nullptr) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return FALSE;
    }
    *out = record->wc;
    // The name points into the record and stays valid until the class is unregistered.
    out->lpszClassName = record->name.c_str();
    return TRUE;
}

// The instance is ignored, and built-in classes can be unregistered like any other.
BOOL WINAPI UnregisterClassA(LPCSTR name, HINSTANCE) {
    EnsureBuiltinClasses();
    if (name == nullptr)
        return FALSE;
    return Classes().classes.erase(Key(name)) ? TRUE : FALSE;
}

}  // extern "C"

namespace port::user {

const std::vector<BuiltinClass>& BuiltinClassList() {
    // Dialogs keep their message result at offset 0 of their extra bytes (DWLP_MSGRESULT).
    static const std::vector<BuiltinClass> list = {
        {kDialogClass, CS_SAVEBITS, DialogWindowProc, 64},
        {"Button", CS_HREDRAW | CS_VREDRAW, ButtonProc, 0},
        {"Edit", 0, EditProc, 0},
        {"Static", 0, StaticProc, 0},
    };
    return list;
}

}  // namespace port::user
