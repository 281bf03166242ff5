// The string table, read with LoadStringA, and the version block, parsed node by node: the
// name the system lists the saver under, and a version block that tools can read, whose
// entries agree with each other and with the release being built.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ResourceBytes.h"
#include "resource.h"

namespace {
std::string LoadString(UINT id) {
    char buffer[256] = {};
    const int length = LoadStringA(GetModuleHandleA(nullptr), id, buffer, sizeof buffer);
    return std::string(buffer, static_cast<size_t>(std::max(length, 0)));
}

// One node of a version block: its key, its value bytes (offset and length in bytes) and
// its children.
struct VersionNode {
    std::string key;
    size_t length = 0;         // in bytes, the node with its children
    uint16_t valueLength = 0;  // in bytes for binary values, in characters for text
    uint16_t type = 0;         // 1 for text
    size_t valueOffset = 0;
    std::vector<VersionNode> children;
};

size_t AlignToDword(size_t offset) {
    return (offset + 3) & ~size_t{3};
}

// A node that claims more room than its parent gives it is malformed: tools that read the
// block stop there, or read past it.
VersionNode ReadNode(const ResourceBytes& bytes, size_t offset, size_t parentEnd) {
    VersionNode node;
    node.length = bytes.U16(offset);
    const size_t end = offset + node.length;
    node.valueLength = bytes.U16(offset + 2);
    node.type = bytes.U16(offset + 4);
    size_t at = offset + 6;
    node.key = bytes.Utf16(at);
    if (end > parentEnd || at > end) {
        throw std::out_of_range("version node \"" + node.key + "\" runs past its parent");
    }
    node.valueOffset = AlignToDword(at);
    const size_t valueBytes = node.type == 1 ? node.valueLength * 2u : node.valueLength;
    for (size_t child = AlignToDword(node.valueOffset + valueBytes); child < end;) {
        const uint16_t length = bytes.U16(child);
        if (length == 0) {
            break;
        }
        node.children.push_back(ReadNode(bytes, child, end));
        child = AlignToDword(child + length);
    }
    return node;
}

const VersionNode* Child(const VersionNode& node, const std::string& key) {
    for (const VersionNode& child : node.children) {
        if (child.key == key) {
            return &child;
        }
    }
    return nullptr;
}

// The four 16-bit parts of a version held in two DWORDs, most significant first.
std::vector<uint32_t> VersionParts(const ResourceBytes& bytes, size_t offset) {
    const uint32_t high = bytes.U32(offset);
    const uint32_t low = bytes.U32(offset + 4);
    return {high >> 16, high & 0xFFFF, low >> 16, low & 0xFFFF};
}

class VersionBlock : public ::testing::Test {
protected:
    void SetUp() override {
        bytes = ResourceBytes::Load(RT_VERSION, 1);
        ASSERT_TRUE(bytes.Found());
        root = ReadNode(bytes, 0, bytes.Size());
        const VersionNode* stringInfo = Child(root, "StringFileInfo");
        ASSERT_NE(stringInfo, nullptr);
        ASSERT_EQ(stringInfo->children.size(), 1u) << "one language";
        table = &stringInfo->children[0];
        for (const VersionNode& entry : table->children) {
            size_t at = entry.valueOffset;
            strings[entry.key] = entry.valueLength == 0 ? "" : bytes.Utf16(at);
        }
    }
    ResourceBytes bytes;
    VersionNode root;
    const VersionNode* table = nullptr;
    std::map<std::string, std::string> strings;
};

// VS_FIXEDFILEINFO: its signature, then its fields as DWORDs.
constexpr size_t kSignature = 0, kStructVersion = 4, kFileVersion = 8, kProductVersion = 16, kFlagsMask = 24,
                 kFlags = 28, kOs = 32, kFileType = 36, kFixedInfoBytes = 52;
// The operating system and file type an application for 32-bit Windows declares
// (VOS__WINDOWS32, VFT_APP).
constexpr uint32_t kOsWindows32 = 0x00000004, kTypeApplication = 0x00000001;
}  // namespace

// The name the system's screen-saver settings list the saver under, and the texts the
// program carries besides; nothing else stands in their blocks of sixteen.
TEST(StringTable, HoldsTheSaversNameAndTheFrameworksTexts) {
    const std::map<UINT, std::string> expected = {
        {IDS_DESCRIPTION, "Varno Screen Saver"},
        {IDS_ABOUT, "&About Saver..."},
        {IDS_STANDALONE, "This is a screen saver and can not be run as a standalone executable."},
        {59136, "EXT"},
        {59137, "CAP"},
        {59138, "NUM"},
        {59139, "SCRL"},
        {59140, "OVR"},
        {59141, "REC"},
    };
    std::map<UINT, std::string> found;
    for (UINT block : {0u, 96u, 59136u}) {
        for (UINT id = block; id < block + 16; ++id) {
            if (const std::string text = LoadString(id); !text.empty()) {
                found[id] = text;
            }
        }
    }
    EXPECT_EQ(found, expected);
}

TEST_F(VersionBlock, IsWellFormed) {
    EXPECT_EQ(root.key, "VS_VERSION_INFO");
    EXPECT_EQ(root.length, bytes.Size());
    ASSERT_EQ(root.valueLength, kFixedInfoBytes);
    EXPECT_EQ(bytes.U32(root.valueOffset + kSignature), 0xFEEF04BDu);
    EXPECT_EQ(bytes.U32(root.valueOffset + kStructVersion), 0x00010000u);
    for (const VersionNode& entry : table->children) {
        SCOPED_TRACE(entry.key);
        EXPECT_EQ(entry.type, 1) << "text";
        // The length counts the terminating zero.
        EXPECT_EQ(entry.valueLength, strings[entry.key].size() + 1);
    }
}

// Explorer shows an application for 32-bit Windows, released: neither a debug nor a
// pre-release build.
TEST_F(VersionBlock, DescribesAReleasedWindowsApplication) {
    const size_t fixed = root.valueOffset;
    EXPECT_EQ(bytes.U32(fixed + kFlags), 0u);
    EXPECT_EQ(bytes.U32(fixed + kFlagsMask), 0x3Fu);  // every flag a file may carry is meant
    EXPECT_EQ(bytes.U32(fixed + kOs), kOsWindows32);
    EXPECT_EQ(bytes.U32(fixed + kFileType), kTypeApplication);
}

// The release "M.N" that CMake builds is the text of both version entries and, as M.0.0.N,
// both numeric versions.
TEST_F(VersionBlock, VersionsAreTheReleaseBeingBuilt) {
    EXPECT_EQ(strings["FileVersion"], VARNO_VERSION);
    EXPECT_EQ(strings["ProductVersion"], VARNO_VERSION);
    const std::vector<uint32_t> release = {VARNO_VERSION_MAJOR, 0, 0, VARNO_VERSION_MINOR};
    EXPECT_EQ(VersionParts(bytes, root.valueOffset + kFileVersion), release);
    EXPECT_EQ(VersionParts(bytes, root.valueOffset + kProductVersion), release);
}

TEST_F(VersionBlock, StringsNameTheSaverItsFileAndItsMaker) {
    std::set<std::string> keys;
    for (const auto& [key, value] : strings) {
        keys.insert(key);
    }
    EXPECT_EQ(keys,
              (std::set<std::string>{"CompanyName", "FileDescription", "FileVersion", "InternalName",
                                     "LegalCopyright", "OriginalFilename", "ProductName", "ProductVersion"}));
    const std::string name = LoadString(IDS_DESCRIPTION);
    EXPECT_EQ(strings["FileDescription"], name);
    EXPECT_EQ(strings["ProductName"], name);
    EXPECT_EQ(strings["CompanyName"], "Talbek Reredivid");
    EXPECT_EQ(strings["InternalName"], "daVarno");
    EXPECT_EQ(strings["OriginalFilename"], "Varno Screen Saver.scr");
    const std::string& legal = strings["LegalCopyright"];
    EXPECT_NE(legal.find("1996"), std::string::npos) << legal;
    EXPECT_NE(legal.find(strings["CompanyName"]), std::string::npos) << legal;
}

// Tools look the strings up by the language and code page that the translation names.
TEST_F(VersionBlock, TranslationNamesTheStringTablesUsEnglishUnicode) {
    const VersionNode* varInfo = Child(root, "VarFileInfo");
    ASSERT_NE(varInfo, nullptr);
    const VersionNode* translation = Child(*varInfo, "Translation");
    ASSERT_NE(translation, nullptr);
    ASSERT_EQ(translation->valueLength, 4);
    const uint16_t language = bytes.U16(translation->valueOffset);
    const uint16_t codePage = bytes.U16(translation->valueOffset + 2);
    EXPECT_EQ(language, 0x0409) << "US English";
    EXPECT_EQ(codePage, 0x04B0) << "Unicode";
    char expectedKey[9];
    std::snprintf(expectedKey, sizeof expectedKey, "%04x%04x", language, codePage);
    EXPECT_EQ(table->key, expectedKey);
}
