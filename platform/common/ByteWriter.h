// Appends little-endian fields to bytes made in memory: bitmap files, clips, icons and
// cursors, compiled resources, dialog templates.
#pragma once

#include "ByteOrder.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class ByteWriter {
public:
    void U8(uint8_t value) { m_bytes.push_back(value); }
    void U16(uint16_t value) {
        m_bytes.push_back(static_cast<uint8_t>(value));
        m_bytes.push_back(static_cast<uint8_t>(value >> 8));
    }
    void U32(uint32_t value) {
        U16(static_cast<uint16_t>(value));
        U16(static_cast<uint16_t>(value >> 16));
    }
    void I16(int16_t value) { U16(static_cast<uint16_t>(value)); }
    void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
    // The characters as they are, one byte each and no terminator: "RIFF", "BM".
    void Tag(std::string_view chars) { m_bytes.insert(m_bytes.end(), chars.begin(), chars.end()); }
    // Text as Win32 stores names and captions in templates and resource headers: each
    // character (Latin-1) one UTF-16 unit, then a zero unit.
    void WideString(std::string_view text) {
        for (char c : text)
            U16(static_cast<unsigned char>(c));
        U16(0);
    }
    void Bytes(std::span<const uint8_t> bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    void Zeros(size_t count) { m_bytes.insert(m_bytes.end(), count, 0); }
    // Zeros up to the next multiple of `n` bytes from the start.
    void AlignTo(size_t n) { Zeros((n - m_bytes.size() % n) % n); }

    // Fill in a field written earlier (a length known only at the end); std::out_of_range
    // when it was not.
    void PatchU16(size_t at, uint16_t value) { byte_order::PatchU16(m_bytes, at, value); }
    void PatchU32(size_t at, uint32_t value) { byte_order::PatchU32(m_bytes, at, value); }

    size_t Size() const { return m_bytes.size(); }
    const std::vector<uint8_t>& Data() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};
