// Little-endian byte sink for the file formats the generator writes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class ByteWriter {
public:
    void U8(uint8_t value) { m_bytes.push_back(value); }
    void U16(uint16_t value);
    void U32(uint32_t value);
    // The signed value goes out as its two's-complement bit pattern, so -1 becomes FF FF FF FF.
    void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
    void Tag(std::string_view fourChars);
    void Bytes(const std::vector<uint8_t>& bytes);
    // Used for row and mask padding; a count of zero appends nothing.
    void Zeros(size_t count) { m_bytes.insert(m_bytes.end(), count, 0); }
    void PatchU32(size_t offset, uint32_t value);

    size_t Size() const { return m_bytes.size(); }
    // This returns a reference to the live buffer, so anything written later also shows through
    // it.
    const std::vector<uint8_t>& Data() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};
