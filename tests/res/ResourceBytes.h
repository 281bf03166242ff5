// A resource's bytes as the program sees them, with bounds-checked little-endian reads so
// that a malformed resource fails a test instead of reading past its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Win32Api.h"

class ResourceBytes {
public:
    // FindResourceA on the program's own module, then LoadResource, LockResource and
    // SizeofResource. An absent resource gives an empty view.
    static ResourceBytes Load(LPCSTR type, int id);

    bool Found() const { return m_data != nullptr; }
    size_t Size() const { return m_size; }
    const uint8_t* Data() const { return m_data; }

    uint8_t U8(size_t offset) const;
    uint16_t U16(size_t offset) const;
    uint32_t U32(size_t offset) const;
    int32_t I32(size_t offset) const { return static_cast<int32_t>(U32(offset)); }
    int16_t I16(size_t offset) const { return static_cast<int16_t>(U16(offset)); }
    std::string Chars(size_t offset, size_t count) const;
    // A zero-terminated UTF-16 string of plain ASCII; `offset` moves past its terminator.
    std::string Utf16(size_t& offset) const;

private:
    void Require(size_t offset, size_t count) const;

    const uint8_t* m_data = nullptr;
    size_t m_size = 0;
};
