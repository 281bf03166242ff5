// Little-endian integers in memory. Every format the program reads or writes (bitmap files,
// RIFF clips, compiled resources, dialog templates, icons and cursors) stores them so,
// whatever the order of the machine that runs it.
//
// Load and Store trust the caller to have checked that the bytes are there: they are for
// loops over bytes already bounded (pixel rows, a header whose size was checked). Bytes
// from outside go through ByteReader; bytes being made go through ByteWriter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace byte_order {

constexpr uint16_t LoadU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

constexpr uint32_t LoadU32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

constexpr int16_t LoadI16(const uint8_t* p) {
    return static_cast<int16_t>(LoadU16(p));
}

constexpr int32_t LoadI32(const uint8_t* p) {
    return static_cast<int32_t>(LoadU32(p));
}

constexpr void StoreU16(uint8_t* p, uint16_t value) {
    p[0] = static_cast<uint8_t>(value);
    p[1] = static_cast<uint8_t>(value >> 8);
}

constexpr void StoreU32(uint8_t* p, uint32_t value) {
    StoreU16(p, static_cast<uint16_t>(value));
    StoreU16(p + 2, static_cast<uint16_t>(value >> 16));
}

// Overwrites a field of bytes that are already there (a length filled in afterwards, a
// header spoiled on purpose). A field that does not fit is a mistake of the caller's and
// throws std::out_of_range, as std::vector::at does.
inline void RequireField(std::span<const uint8_t> bytes, size_t at, size_t count) {
    if (at > bytes.size() || count > bytes.size() - at)
        throw std::out_of_range("a field of " + std::to_string(count) + " bytes at " + std::to_string(at) +
                                " does not fit in " + std::to_string(bytes.size()) + " bytes");
}

inline void PatchU16(std::span<uint8_t> bytes, size_t at, uint16_t value) {
    RequireField(bytes, at, 2);
    StoreU16(bytes.data() + at, value);
}

inline void PatchU32(std::span<uint8_t> bytes, size_t at, uint32_t value) {
    RequireField(bytes, at, 4);
    StoreU32(bytes.data() + at, value);
}

}  // namespace byte_order
