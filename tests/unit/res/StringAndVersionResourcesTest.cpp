// The string table, read with LoadStringA, and the version block, parsed node by node.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ResourceBytes.h"

namespace {
// `LoadStringA` returns the copied length without the terminator, and 0 for a missing id.
// `std::max` guards against a negative result. Text longer than the buffer comes back truncated.
std::string LoadString(UINT id) {
    char buffer[256] = {};
    const int length = LoadStringA(GetModuleHandleA(nullptr), id, buffer, sizeof buffer);
    return std::string(buffer, static_cast<size_t>(std::max(length, 0)));
}

// One node of a version block: its key, its value bytes (offset and length in bytes) and
// its children.
struct VersionNode {
    std::string key;
    uint16_t valueLength = 0;  // in bytes for binary values, in characters for text
    uint16_t type = 0;         // 1 for text
    // Byte offset of the value from the start of the resource, DWORD-aligned after the key.
    size_t valueOffset = 0;
    std::vector<VersionNode> children;
};

size_t AlignToDword(size_t offset) {
    return (offset + 3) & ~size_t{3};
}

// Reads the header words (total length, value length, type), then the key. Children follow on the
// DWORD after the value and continue until `offset` plus the total length.
VersionNode ReadNode(const ResourceBytes& bytes, size_t offset) {
    VersionNode node;
    const size_t end = offset + bytes.U16(offset);
    node.valueLength = bytes.U16(offset + 2);
    node.type = bytes.U16(offset + 4);
    size_t at = offset + 6;
    node.key = bytes.Utf16(at);
    node.valueOffset = AlignToDword(at);
    // Text lengths count UTF-16 characters: `valueLength` 4 with type 1 spans 8 bytes, while a
    // binary 52 spans 52.
    const size_t valueBytes = node.type == 1 ? node.valueLength * 2u : node.valueLength;
    for (size_t child = AlignToDword(node.valueOffset + valueBytes); child < end;) {
        const uint16_t length = bytes.U16(child);
        // A zero length would not move `child` past an aligned position, so the loop would never
        // end; stopping here prevents that.
        if (length == 0) {
            break;
        }
        node.children.push_back(ReadNode(bytes, child));
        // The next sibling starts at the first DWORD boundary after this child's length.
        child = AlignToDword(child + length);
    }
    return node;
}

// Returns the first child with that key, or nullptr. The pointer is valid only while `node` and
// its `children` are unchanged.
const VersionNode* Child(const VersionNode& node, const std::string& key) {
    for (const VersionNode& child : node.children) {
        if (child.key == key) {
            return &child;
        }
    }
    return nullptr;
}

class VersionBlock : public ::testing::Test {
protected:
    void SetUp() override {
        // `bytes` is kept as a member because the tests read values at the offsets stored in
        // `root`.
        bytes = ResourceBytes::Load(RT_VERSION, 1);
        ASSERT_TRUE(bytes.Found());
        root = ReadNode(bytes, 0);
    }
    ResourceBytes bytes;
    VersionNode root;
};
}  // namespace

TEST(StringTable, HoldsTheDescriptionTheNoticeAndTheIndicatorTexts) {
    const std::map<UINT, std::string> expected = {
        {1, "Varno Screen Saver"},
        {101, "&About Saver..."},
        {102, "This is a screen saver and can not be run as a standalone executable."},
        {59136, "EXT"},
        {59137, "CAP"},
        {59138, "NUM"},
        {59139, "SCRL"},
        {59140, "OVR"},
        {59141, "REC"},
    };
    for (const auto& [id, text] : expected) {
        EXPECT_EQ(LoadString(id), text) << "string " << id;
    }
    // Each absent id sits directly next to a present one, so off-by-one lookups show up.
    for (UINT absent : {2u, 100u, 103u, 59135u, 59142u}) {
        EXPECT_EQ(LoadString(absent), "") << "string " << absent;
    }
}

TEST_F(VersionBlock, FixedInfoNamesVersion1002ForAWindowsApplication) {
    EXPECT_EQ(root.key, "VS_VERSION_INFO");
    // Asserting the 52-byte size first keeps the reads up to `fixed + 51` inside the value.
    ASSERT_EQ(root.valueLength, 52);
    const size_t fixed = root.valueOffset;
    EXPECT_EQ(bytes.U32(fixed), 0xFEEF04BDu) << "signature";
    EXPECT_EQ(bytes.U32(fixed + 8), 0x00010000u) << "file version 1.0";
    EXPECT_EQ(bytes.U32(fixed + 12), 0x00000002u) << "file version .0.2";
    EXPECT_EQ(bytes.U32(fixed + 16), 0x00010000u) << "product version 1.0";
    EXPECT_EQ(bytes.U32(fixed + 20), 0x00000002u) << "product version .0.2";
    EXPECT_EQ(bytes.U32(fixed + 24), 0x3Fu) << "flags mask";
    EXPECT_EQ(bytes.U32(fixed + 28), 0u) << "flags";
    EXPECT_EQ(bytes.U32(fixed + 32), 0x00000004u) << "VOS__WINDOWS32";
    EXPECT_EQ(bytes.U32(fixed + 36), 0x00000001u) << "VFT_APP";
    EXPECT_EQ(bytes.U32(fixed + 40), 0u) << "subtype";
    EXPECT_EQ(bytes.U32(fixed + 44), 0u) << "date";
    EXPECT_EQ(bytes.U32(fixed + 48), 0u) << "date";
}

TEST_F(VersionBlock, UsEnglishStringsNameTheSaverAndItsMaker) {
    const VersionNode* stringInfo = Child(root, "StringFileInfo");
    ASSERT_NE(stringInfo, nullptr);
    // The table key combines the same language and code-page pair that
    // `TranslationIsUsEnglishUnicode` reads.
    const VersionNode* table = Child(*stringInfo, "040904b0");
    ASSERT_NE(table, nullptr);
    std::map<std::string, std::string> values;
    for (const VersionNode& entry : table->children) {
        size_t at = entry.valueOffset;
        // An empty value is stored as "" rather than read. `Utf16` works on the copy `at`, so
        // `valueOffset` is left unchanged.
        values[entry.key] = entry.valueLength == 0 ? "" : bytes.Utf16(at);
    }
    const std::string legal = values["LegalCopyright"];
    EXPECT_NE(legal.find("1996"), std::string::npos) << legal;
    values.erase("LegalCopyright");
    const std::map<std::string, std::string> expected = {
        {"CompanyName", "Talbek Reredivid"},
        {"FileDescription", "Varno Screen Saver"},
        {"FileVersion", "1.2"},
        {"InternalName", "daVarno"},
        {"OriginalFilename", "Varno Screen Saver.scr"},
        {"ProductName", "Varno Screen Saver"},
        {"ProductVersion", "1.2"},
    };
    EXPECT_EQ(values, expected);
}

TEST_F(VersionBlock, TranslationIsUsEnglishUnicode) {
    const VersionNode* varInfo = Child(root, "VarFileInfo");
    ASSERT_NE(varInfo, nullptr);
    const VersionNode* translation = Child(*varInfo, "Translation");
    ASSERT_NE(translation, nullptr);
    // The value is two 16-bit words: the language, then the code page.
    ASSERT_EQ(translation->valueLength, 4);
    EXPECT_EQ(bytes.U16(translation->valueOffset), 0x0409);
    EXPECT_EQ(bytes.U16(translation->valueOffset + 2), 0x04B0);
}
