// Resource lookup by type and integer id (or name), served from the module's compiled
// resources. HRSRC and HGLOBAL are addresses inside that table; resource memory belongs
// to the module and is never freed.
#include "ByteReader.h"
#include "ModuleResources.h"
#include "Win32Api.h"

namespace {

const port::ResourceData* FromHandle(HRSRC resource) {
    return reinterpret_cast<const port::ResourceData*>(resource);
}

bool IsOwnModule(HMODULE module) {
    return module == nullptr || module == GetModuleHandleA(nullptr);
}

}  // namespace

extern "C" {

HRSRC WINAPI FindResourceExA(HMODULE module, LPCSTR type, LPCSTR name, WORD language) {
    if (!IsOwnModule(module) || type == nullptr || name == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    const port::ResourceData* found =
        port::FindModuleResource(port::ResourceKey::FromArgument(type), port::ResourceKey::FromArgument(name),
                                 language ? language : 1033);
    if (found == nullptr) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<HRSRC>(const_cast<port::ResourceData*>(found));
}

HRSRC WINAPI FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) {
    return FindResourceExA(module, type, name, 0);
}

HGLOBAL WINAPI LoadResource(HMODULE module, HRSRC resource) {
    if (!IsOwnModule(module) || resource == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return const_cast<uint8_t*>(FromHandle(resource)->bytes);
}

LPVOID WINAPI LockResource(HGLOBAL data) {
    return data;
}

DWORD WINAPI SizeofResource(HMODULE module, HRSRC resource) {
    if (!IsOwnModule(module) || resource == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return static_cast<DWORD>(FromHandle(resource)->size);
}

BOOL WINAPI FreeResource(HGLOBAL) {
    return FALSE;
}

// Strings live in blocks of sixteen: block (id / 16) + 1 holds, for each of its ids, a
// 16-bit length and that many UTF-16 units.
int WINAPI LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int bufferMax) {
    if (!IsOwnModule(instance) || buffer == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    HRSRC block = FindResourceExA(instance, RT_STRING, MAKEINTRESOURCEA((id >> 4) + 1), 0);
    if (block == nullptr)
        return 0;
    const port::ResourceData* data = FromHandle(block);
    ByteReader strings(data->bytes, data->size);
    for (UINT index = 0; index < (id & 15); ++index)
        strings.Skip(2 * size_t(strings.U16()));
    unsigned length = strings.U16();
    if (!strings.ok())
        return 0;
    const uint8_t* units = strings.Take(2 * size_t(length));
    if (length == 0 || units == nullptr) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return 0;
    }
    if (bufferMax <= 0)
        return 0;
    int copied = 0;
    for (; copied < int(length) && copied < bufferMax - 1; ++copied) {
        unsigned unit = byte_order::LoadU16(units + 2 * copied);
        buffer[copied] = unit < 0x100 ? static_cast<char>(unit) : '?';
    }
    buffer[copied] = 0;
    return copied;
}

}  // extern "C"
