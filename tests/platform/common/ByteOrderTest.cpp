// The shared little-endian reader and writer: every parser of outside bytes leans on the
// reader never reading past the end, whatever offsets and lengths the bytes claim.
#include "ByteReader.h"
#include "ByteWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

// Seven bytes: 0x1234 little-endian at 0, the 32-bit -2 as FE FF FF FF at 2, and 0x80 as the last
// byte at 6.
const std::vector<uint8_t> kBytes = {0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0x80};

TEST(ByteReader, FieldsAtAnOffsetAreLittleEndianAndOnlyWhereAllTheirBytesAre) {
    const ByteReader bytes(kBytes);
    EXPECT_EQ(bytes.U16At(0), 0x1234);
    // Bytes 34 12 FE FF taken low byte first give 0xFFFE1234.
    EXPECT_EQ(bytes.U32At(0), 0xFFFE1234u);
    EXPECT_EQ(bytes.I16At(2), -2);
    EXPECT_EQ(bytes.I32At(2), -2);
    EXPECT_EQ(bytes.U8At(6), 0x80);
    // The last two bytes, FF then 80, give 0x80FF.
    EXPECT_EQ(bytes.U16At(5), 0x80FF);

    // kFar - 1 plus a four-byte field wraps around to 2, inside the seven bytes, so a bounds check
    // by that sum alone would accept it; the reader must refuse both far offsets.
    constexpr size_t kFar = std::numeric_limits<size_t>::max();
    struct Case {
        const char* name;
        size_t offset;
    };
    for (const Case& c :
         {Case{"last byte only", 6}, Case{"at the end", 7}, Case{"past the end", 8},
          Case{"where offset plus size wraps", kFar - 1}, Case{"at the largest offset", kFar}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bytes.U16At(c.offset), std::nullopt);
        EXPECT_EQ(bytes.U32At(c.offset), std::nullopt);
        EXPECT_EQ(bytes.I32At(c.offset), std::nullopt);
        // At offset 6 only the first of the tag's two bytes exists, so the tag fails there; the
        // one-byte tag at 6 matches below.
        EXPECT_FALSE(bytes.TagAt(c.offset, "\x80?")) << "a tag is matched whole or not at all";
    }
    EXPECT_FALSE(bytes.Has(1, kFar));
    EXPECT_TRUE(bytes.TagAt(6, "\x80"));
    EXPECT_EQ(ByteReader(nullptr, 16).Size(), 0u) << "no bytes, whatever size is claimed";
}

TEST(ByteReader, TheCursorFailsOnceAndForAllAtTheFirstShortRead) {
    ByteReader cursor(kBytes);
    EXPECT_EQ(cursor.U16(), 0x1234);
    EXPECT_EQ(cursor.I32(), -2);
    EXPECT_TRUE(cursor.ok());
    // Two bytes, then four, leave the cursor at 6 with one byte left, so this two-byte read fails,
    // returns 0 and leaves the offset at 6.
    EXPECT_EQ(cursor.U16(), 0) << "one byte left";
    EXPECT_FALSE(cursor.ok());
    EXPECT_EQ(cursor.U8(), 0) << "the byte that is left is not read after a failure";
    // Once failed, every read yields zero or null, even a Take of nothing.
    EXPECT_EQ(cursor.Take(0), nullptr);
    EXPECT_EQ(cursor.Offset(), 6u);

    ByteReader skipping(kBytes);
    // A skip that cannot fit fails without moving, so all seven bytes remain.
    EXPECT_FALSE(skipping.Skip(std::numeric_limits<size_t>::max()));
    EXPECT_EQ(skipping.Remaining(), 7u);

    ByteReader taking(kBytes);
    // Take returns a pointer into the reader's own bytes, and taking exactly what remains is no
    // failure.
    EXPECT_EQ(taking.Take(7), kBytes.data());
    EXPECT_EQ(taking.Remaining(), 0u);
    EXPECT_TRUE(taking.ok());
}

TEST(ByteReader, AlignmentMayStepPastTheEndButNoReadFollowsIt) {
    ByteReader cursor(kBytes);
    cursor.U8();
    // From offset 1, aligning to 4 goes to 4; after two bytes there, offset 6 aligns to 8, one
    // past the end, which leaves ok() true until the next read.
    cursor.AlignTo(4);
    EXPECT_EQ(cursor.Offset(), 4u);
    EXPECT_EQ(cursor.U16(), 0xFFFF);
    cursor.AlignTo(4);
    EXPECT_EQ(cursor.Offset(), 8u);
    EXPECT_EQ(cursor.Remaining(), 0u);
    EXPECT_TRUE(cursor.ok());
    EXPECT_EQ(cursor.U8(), 0);
    EXPECT_FALSE(cursor.ok());
}

TEST(ByteReader, ASliceReadsFromItsOwnStartAndNoFurtherThanItsEnd) {
    const ByteReader bytes(kBytes);
    // The slice covers bytes 2 to 5, so its offset 0 is the whole reader's 2 and its offset 4 is
    // refused though the whole reader has that byte.
    ByteReader slice = bytes.Slice(2, 4);
    EXPECT_EQ(slice.U32At(0), 0xFFFFFFFEu);
    EXPECT_EQ(slice.U8At(4), std::nullopt) << "the whole reader's next byte";
    EXPECT_EQ(slice.I32(), -2);
    EXPECT_TRUE(slice.ok());

    // Bytes 4 to 7 would be needed but only 0 to 6 exist, so the slice is empty and already
    // failed.
    ByteReader outside = bytes.Slice(4, 4);
    EXPECT_FALSE(outside.ok());
    EXPECT_EQ(outside.Size(), 0u);
    EXPECT_EQ(outside.U8(), 0);
}

TEST(ByteWriter, WritesFieldsLittleEndianAndPatchesOnlyWhatItWrote) {
    ByteWriter out;
    out.Tag("RI");
    out.U16(0x1234);
    out.I32(-2);
    out.WideString("A\xE9");
    // After 2 + 2 + 4 bytes of fields and six of the wide text with its terminator the size is 14,
    // so the alignment pads to 16; the byte and two zeros make 19, padded to 20.
    out.AlignTo(4);
    out.U8(7);
    out.Zeros(2);
    out.AlignTo(4);
    // The text's terminator, then two bytes of alignment; the byte and its two zeros, then one.
    const std::vector<uint8_t> expected = {'R',  'I', 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 'A', 0,
                                           0xE9, 0,   0,    0,    0,    0,    7,    0,    0,   0};
    ASSERT_EQ(out.Data(), expected);

    // The last four bytes were written, so patching at Size() - 4 succeeds; at Size() - 3 it would
    // run one byte past them and throws, as does an offset near size_t's maximum.
    out.PatchU32(out.Size() - 4, 0xA1B2C3D4);
    EXPECT_EQ(ByteReader(out.Data()).U32At(out.Size() - 4), 0xA1B2C3D4u);
    EXPECT_THROW(out.PatchU32(out.Size() - 3, 0), std::out_of_range);
    EXPECT_THROW(out.PatchU16(std::numeric_limits<size_t>::max(), 0), std::out_of_range);
}

}  // namespace
