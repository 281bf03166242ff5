/*
 * Checks the port's resource lookups against resource blocks built in memory as the resource
 * compiler lays them out. Before each test the fixture registers one holding a wave, a bitmap and
 * two string-table blocks; TearDown clears any lookup observer a test set, and a malformed block
 * must be refused with the table registered before it kept.
 */
#include "Win32Api.h"
#include "kernel/ModuleResources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes a compiled resource file the way the resource compiler lays it out.
class ResFile {
public:
    ResFile() { Entry(Key(0), Key(0), 0, {}); }  // the leading empty entry

    struct KeyBytes {
        std::vector<uint8_t> bytes;
    };
    static KeyBytes Key(uint16_t id) { return {{0xFF, 0xFF, uint8_t(id), uint8_t(id >> 8)}}; }
    // A string key: each char as one little-endian UTF-16 unit, then a zero unit.
    static KeyBytes Key(const std::string& name) {
        KeyBytes k;
        for (char c : name) {
            k.bytes.push_back(uint8_t(c));
            k.bytes.push_back(0);
        }
        k.bytes.push_back(0);
        k.bytes.push_back(0);
        return k;
    }

    void Entry(const KeyBytes& type, const KeyBytes& name, uint16_t language,
               const std::vector<uint8_t>& data) {
        std::vector<uint8_t> header;
        header.insert(header.end(), type.bytes.begin(), type.bytes.end());
        header.insert(header.end(), name.bytes.begin(), name.bytes.end());
        // Pads so the fixed fields land on a 4-byte boundary, counting the two size fields written
        // before the header: for WAVE and 134, 10 + 4 = 14 bytes, and 14 + 8 = 22 needs 2 zeros.
        while ((header.size() + 8) % 4)
            header.push_back(0);
        Put32(header, 0);                                // data version
        header.push_back(0x30), header.push_back(0x10);  // memory flags
        header.push_back(uint8_t(language)), header.push_back(uint8_t(language >> 8));
        Put32(header, 0);  // version
        Put32(header, 0);  // characteristics
        Put32(m_bytes, static_cast<uint32_t>(data.size()));
        // The header size counts the two 32-bit size fields themselves, hence the + 8.
        Put32(m_bytes, static_cast<uint32_t>(header.size() + 8));
        m_bytes.insert(m_bytes.end(), header.begin(), header.end());
        m_bytes.insert(m_bytes.end(), data.begin(), data.end());
        // Padding after the data puts the next entry's sizes on a 4-byte boundary.
        while (m_bytes.size() % 4)
            m_bytes.push_back(0);
    }

    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    static void Put32(std::vector<uint8_t>& v, uint32_t x) {
        for (int i = 0; i < 4; ++i)
            v.push_back(uint8_t(x >> (8 * i)));
    }
    std::vector<uint8_t> m_bytes;
};

// Lays out a string-table block: 16 slots, each a 16-bit length and that many UTF-16 units, with
// slots past `strings` written as length 0.
std::vector<uint8_t> StringBlock(const std::vector<std::string>& strings) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < 16; ++i) {
        std::string s = i < strings.size() ? strings[i] : "";
        out.push_back(uint8_t(s.size()));
        out.push_back(0);
        for (char c : s) {
            out.push_back(uint8_t(c));
            out.push_back(0);
        }
    }
    return out;
}

class Resources : public ::testing::Test {
protected:
    void SetUp() override {
        file.Entry(ResFile::Key("WAVE"), ResFile::Key(134), 1033, {'R', 'I', 'F', 'F', 1, 2, 3});
        file.Entry(ResFile::Key("DIB"), ResFile::Key(144), 1033, {'B', 'M'});
        // Block n holds string ids (n - 1) * 16 to n * 16 - 1, so slot 1 of block 1 is id 1, and
        // slots 5 and 6 of block 7 are ids 101 and 102.
        file.Entry(ResFile::Key(6), ResFile::Key(1), 1033, StringBlock({"", "Varno Screen Saver"}));
        file.Entry(ResFile::Key(6), ResFile::Key(7), 1033,
                   StringBlock({"", "", "", "", "", "&About Saver...", "This is a screen saver"}));
        ASSERT_TRUE(port::RegisterModuleResources(file.Bytes().data(), file.Bytes().size()));
    }
    void TearDown() override { port::SetResourceLookupObserver(nullptr); }
    ResFile file;
};

TEST_F(Resources, FoundByTypeStringInAnyCaseAndIntegerId) {
    HRSRC wave = FindResourceA(nullptr, MAKEINTRESOURCEA(134), "wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(SizeofResource(nullptr, wave), 7u);
    const char* bytes = static_cast<const char*>(LockResource(LoadResource(nullptr, wave)));
    EXPECT_EQ(std::string(bytes, 4), "RIFF");
    // A name written as "#144" finds the entry with integer id 144.
    EXPECT_NE(FindResourceA(GetModuleHandleA(nullptr), "#144", "DIB"), nullptr);

    EXPECT_EQ(FindResourceA(nullptr, MAKEINTRESOURCEA(135), "WAVE"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    EXPECT_EQ(FindResourceA(nullptr, MAKEINTRESOURCEA(144), "WAVE"), nullptr);
    // The wave's 7 bytes sit at offsets 0 to 6, so offset 6 is inside it and offset 7 is not.
    EXPECT_EQ(port::FindResourceContaining(bytes + 6)->size, 7u);
    EXPECT_EQ(port::FindResourceContaining(bytes + 7), nullptr);
}

TEST_F(Resources, StringsComeFromTheirBlockOfSixteen) {
    char buffer[64];
    EXPECT_EQ(LoadStringA(nullptr, 1, buffer, sizeof buffer), 18);
    EXPECT_STREQ(buffer, "Varno Screen Saver");
    EXPECT_EQ(LoadStringA(nullptr, 101, buffer, sizeof buffer), 15);  // block 7, index 5
    EXPECT_STREQ(buffer, "&About Saver...");
    // A 5-byte buffer takes 4 characters and the terminator.
    EXPECT_EQ(LoadStringA(nullptr, 102, buffer, 5), 4);  // truncated to the buffer
    EXPECT_STREQ(buffer, "This");
    EXPECT_EQ(LoadStringA(nullptr, 2, buffer, sizeof buffer), 0);  // an empty slot is no string
}

TEST_F(Resources, LookupsOfCustomTypesAreObserved) {
    std::vector<std::string> seen;
    port::SetResourceLookupObserver([&](const std::string& type, const port::ResourceKey& name, bool found) {
        seen.push_back(type + ":" + std::to_string(name.id) + (found ? "" : "?"));
    });
    FindResourceA(nullptr, MAKEINTRESOURCEA(134), "WAVE");
    // No DIB 150 exists, so the observer gets found as false, shown as "?".
    FindResourceA(nullptr, MAKEINTRESOURCEA(150), "DIB");
    FindResourceA(nullptr, MAKEINTRESOURCEA(1), RT_STRING);  // standard types are not reported
    EXPECT_EQ(seen, (std::vector<std::string>{"WAVE:134", "DIB:150?"}));
}

TEST_F(Resources, HiddenResourcesAreMissingUntilUnhidden) {
    port::HideModuleResource(port::ResourceKey::FromArgument("DIB"),
                             port::ResourceKey::FromArgument(MAKEINTRESOURCEA(144)));
    EXPECT_EQ(FindResourceA(nullptr, MAKEINTRESOURCEA(144), "DIB"), nullptr);
    port::UnhideModuleResources();
    EXPECT_NE(FindResourceA(nullptr, MAKEINTRESOURCEA(144), "DIB"), nullptr);
}

TEST(ResourceFile, MalformedBlocksAreRefusedAndKeepTheOldTable) {
    ResFile good;
    good.Entry(ResFile::Key("WAVE"), ResFile::Key(9), 1033, {1, 2, 3, 4});
    ASSERT_TRUE(port::RegisterModuleResources(good.Bytes().data(), good.Bytes().size()));
    // The good block is 76 bytes and ends in the wave's 4 data bytes, so cutting 2 leaves that
    // entry short of its data.
    std::vector<uint8_t> truncated(good.Bytes().begin(), good.Bytes().end() - 2);
    EXPECT_FALSE(port::RegisterModuleResources(truncated.data(), truncated.size()));
    std::vector<uint8_t> lying = good.Bytes();
    // The empty first entry takes 32 bytes, so byte 32 is the low byte of the wave's data size,
    // turning 4 into 255.
    lying[32] = 0xFF;  // the second entry claims more data than there is
    EXPECT_FALSE(port::RegisterModuleResources(lying.data(), lying.size()));
    EXPECT_NE(FindResourceA(nullptr, MAKEINTRESOURCEA(9), "WAVE"), nullptr);
}

}  // namespace
