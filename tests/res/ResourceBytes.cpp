/*
 * Exposes a resource of the running module as bounds-checked reads. Load leaves the object empty
 * when nothing matches, and every reader then throws out_of_range through Require. Utf16 moves the
 * caller's offset past the string's terminator.
 */
#include "ResourceBytes.h"

#include "ByteReader.h"

#include <stdexcept>

ResourceBytes ResourceBytes::Load(LPCSTR type, int id) {
    ResourceBytes bytes;
    // A null module handle searches the executable's own resources.
    HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(id), type);
    if (found == nullptr) {
        return bytes;
    }
    HGLOBAL loaded = LoadResource(nullptr, found);
    bytes.m_data = static_cast<const uint8_t*>(LockResource(loaded));
    bytes.m_size = SizeofResource(nullptr, found);
    return bytes;
}

void ResourceBytes::Require(size_t offset, size_t count) const {
    // A resource that was not found has null data, so every read from it fails here.
    if (m_data == nullptr || !ByteReader(m_data, m_size).Has(offset, count)) {
        throw std::out_of_range("read of " + std::to_string(count) + " bytes at " + std::to_string(offset) +
                                " past a resource of " + std::to_string(m_size));
    }
}

uint8_t ResourceBytes::U8(size_t offset) const {
    Require(offset, 1);
    return m_data[offset];
}

uint16_t ResourceBytes::U16(size_t offset) const {
    Require(offset, 2);
    return byte_order::LoadU16(m_data + offset);
}

uint32_t ResourceBytes::U32(size_t offset) const {
    Require(offset, 4);
    return byte_order::LoadU32(m_data + offset);
}

std::string ResourceBytes::Chars(size_t offset, size_t count) const {
    Require(offset, count);
    return std::string(reinterpret_cast<const char*>(m_data + offset), count);
}

std::string ResourceBytes::Utf16(size_t& offset) const {
    std::string text;
    // Reads 16-bit units until a zero one; each read is bounds-checked, so a missing terminator
    // throws.
    for (uint16_t unit = U16(offset); unit != 0; unit = U16(offset)) {
        if (unit > 0x7F) {
            throw std::runtime_error("unexpected non-ASCII character in a resource string");
        }
        text.push_back(static_cast<char>(unit));
        offset += 2;
    }
    // Skips the terminator, so the offset lands on the field that follows.
    offset += 2;
    return text;
}
