// Reads little-endian fields from bytes that came from outside (files, resources,
// templates, recordings) and never past their end.
//
// Two ways to read. At a given offset (U16At and the like), which answers std::nullopt for
// a field that is not all there. Or as a cursor (U16 and the like), which moves past what
// it reads: the first read that runs past the end marks the reader failed, every read from
// then on gives 0, and the parser asks ok() once after reading a whole structure.
#pragma once

#include "ByteOrder.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>

class ByteReader {
public:
    ByteReader() = default;
    ByteReader(const void* data, size_t size)
        : m_data(static_cast<const uint8_t*>(data)), m_size(data != nullptr ? size : 0) {}
    explicit ByteReader(std::span<const uint8_t> bytes) : ByteReader(bytes.data(), bytes.size()) {}

    const uint8_t* Data() const { return m_data; }
    size_t Size() const { return m_size; }

    // True when the `count` bytes from `offset` on are all there (no sum that could wrap).
    bool Has(size_t offset, size_t count) const { return offset <= m_size && count <= m_size - offset; }

    std::optional<uint8_t> U8At(size_t offset) const {
        return Has(offset, 1) ? std::optional<uint8_t>(m_data[offset]) : std::nullopt;
    }
    std::optional<uint16_t> U16At(size_t offset) const {
        return Has(offset, 2) ? std::optional<uint16_t>(byte_order::LoadU16(m_data + offset)) : std::nullopt;
    }
    std::optional<uint32_t> U32At(size_t offset) const {
        return Has(offset, 4) ? std::optional<uint32_t>(byte_order::LoadU32(m_data + offset)) : std::nullopt;
    }
    std::optional<int16_t> I16At(size_t offset) const {
        return Has(offset, 2) ? std::optional<int16_t>(byte_order::LoadI16(m_data + offset)) : std::nullopt;
    }
    std::optional<int32_t> I32At(size_t offset) const {
        return Has(offset, 4) ? std::optional<int32_t>(byte_order::LoadI32(m_data + offset)) : std::nullopt;
    }
    // True when the bytes at `offset` are those of `tag` ("RIFF", "BM"); false when they
    // differ or are not all there.
    bool TagAt(size_t offset, std::string_view tag) const {
        return Has(offset, tag.size()) && std::memcmp(m_data + offset, tag.data(), tag.size()) == 0;
    }
    // The `count` bytes from `offset` on, as a reader of their own; a failed, empty reader
    // when they are not all there.
    ByteReader Slice(size_t offset, size_t count) const {
        if (!Has(offset, count)) {
            ByteReader failed;
            failed.m_ok = false;
            return failed;
        }
        return ByteReader(m_data + offset, count);
    }

    // The cursor.
    bool ok() const { return m_ok; }
    size_t Offset() const { return m_offset; }
    size_t Remaining() const { return m_offset < m_size ? m_size - m_offset : 0; }

    uint8_t U8() { return Need(1) ? m_data[m_offset++] : 0; }
    uint16_t U16() { return Need(2) ? byte_order::LoadU16(Advance(2)) : 0; }
    uint32_t U32() { return Need(4) ? byte_order::LoadU32(Advance(4)) : 0; }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    // Moves past `count` bytes; false, and failed, when they are not all there.
    bool Skip(size_t count) {
        if (Need(count))
            m_offset += count;
        return m_ok;
    }
    // The address of the next `count` bytes, moving past them; null, and failed, when they
    // are not all there.
    const uint8_t* Take(size_t count) { return Need(count) ? Advance(count) : nullptr; }
    // Moves to the next multiple of `n` bytes from the start. Alignment may step past the
    // end; only a read after it fails then.
    void AlignTo(size_t n) { m_offset = (m_offset + n - 1) / n * n; }

private:
    bool Need(size_t count) {
        if (m_ok && !Has(m_offset, count))
            m_ok = false;
        return m_ok;
    }
    const uint8_t* Advance(size_t count) {
        const uint8_t* at = m_data + m_offset;
        m_offset += count;
        return at;
    }

    const uint8_t* m_data = nullptr;
    size_t m_size = 0;
    size_t m_offset = 0;
    bool m_ok = true;
};
