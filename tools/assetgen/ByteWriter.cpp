/*
 * Every multi-byte value is built from single U8 calls, low byte first, so U32(0x11223344) appends
 * 44 33 22 11.
 */
#include "ByteWriter.h"

void ByteWriter::U16(uint16_t value) {
    U8(static_cast<uint8_t>(value));
    U8(static_cast<uint8_t>(value >> 8));
}

void ByteWriter::U32(uint32_t value) {
    U16(static_cast<uint16_t>(value));
    U16(static_cast<uint16_t>(value >> 16));
}

// Each character becomes one byte and nothing is added after it, so "BM" appends exactly two
// bytes.
void ByteWriter::Tag(std::string_view fourChars) {
    for (char c : fourChars) {
        U8(static_cast<uint8_t>(c));
    }
}

void ByteWriter::Bytes(const std::vector<uint8_t>& bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

// This overwrites bytes that were already written. at() throws std::out_of_range if offset + 3 is
// past the end, instead of growing the buffer.
void ByteWriter::PatchU32(size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        m_bytes.at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
    }
}
