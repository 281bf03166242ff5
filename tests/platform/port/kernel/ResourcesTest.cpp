/*
 * Builds a small resource block in the fixture, registers it as the module's resources, and checks
 * lookups through the Win32 calls: FindResourceA by type string and id, size and locked bytes,
 * LoadStringA from string-table blocks, the observer of custom-type lookups, hiding and unhiding,
 * and the refusal of malformed blocks. Each fixture test starts from the same four resources, and
 * TearDown clears the observer.
 */
#include "ByteWriter.h"
#include "ResourceBlockBuilder.h"
#include "ScopedModuleResources.h"
#include "Win32Api.h"
#include "kernel/ModuleResources.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using varno_test::ResourceBlockBuilder;

// The standard string-table resource type, given as its integer id.
constexpr uint16_t kStringTable = 6;

// Sixteen counted strings of UTF-16 units, as a string table resource holds them.
std::vector<uint8_t> StringBlock(const std::vector<std::string>& strings) {
    ByteWriter out;
    // Always sixteen entries; slots past the given strings are written as a length of 0 with no
    // units after it.
    for (size_t i = 0; i < 16; ++i) {
        std::string s = i < strings.size() ? strings[i] : "";
        out.U16(static_cast<uint16_t>(s.size()));
        // Casting through uint8_t keeps a byte above 0x7F from sign-extending into a 0xFFxx unit.
        for (char c : s)
            out.U16(static_cast<uint8_t>(c));
    }
    return out.Data();
}

class Resources : public ::testing::Test {
protected:
    void SetUp() override {
        file.Add("WAVE", 134, {'R', 'I', 'F', 'F', 1, 2, 3});
        file.Add("DIB", 144, {'B', 'M'});
        file.Add(kStringTable, 1, StringBlock({"", "Varno Screen Saver"}));
        file.Add(kStringTable, 7,
                 StringBlock({"", "", "", "", "", "&About Saver...", "This is a screen saver"}));
        // The optional lets the registration be built only after every Add; a failed ASSERT here
        // ends the test before its body runs.
        registered.emplace(file.Bytes());
        ASSERT_TRUE(registered->Registered());
    }
    // The observer set in one test captures that test's locals by reference, so it must not
    // outlive the test.
    void TearDown() override { port::SetResourceLookupObserver(nullptr); }
    ResourceBlockBuilder file;
    std::optional<varno_test::ScopedModuleResources> registered;
};

TEST_F(Resources, FoundByTypeStringInAnyCaseAndIntegerId) {
    HRSRC wave = FindResourceA(nullptr, MAKEINTRESOURCEA(134), "wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(SizeofResource(nullptr, wave), 7u);
    const char* bytes = static_cast<const char*>(LockResource(LoadResource(nullptr, wave)));
    EXPECT_EQ(std::string(bytes, 4), "RIFF");
    EXPECT_NE(FindResourceA(GetModuleHandleA(nullptr), "#144", "DIB"), nullptr);

    EXPECT_EQ(FindResourceA(nullptr, MAKEINTRESOURCEA(135), "WAVE"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    EXPECT_EQ(FindResourceA(nullptr, MAKEINTRESOURCEA(144), "WAVE"), nullptr);
    // The WAVE resource is 7 bytes, so bytes + 6 is its last byte and belongs to it, while bytes +
    // 7 lies just past its end.
    EXPECT_EQ(port::FindResourceContaining(bytes + 6)->size, 7u);
    EXPECT_EQ(port::FindResourceContaining(bytes + 7), nullptr);
}

// String id n lives in block n / 16 + 1 at index n % 16: id 101 is block 7, index 5, and id 102 is
// index 6, cut to 4 characters plus the terminator by a 5-byte buffer.
TEST_F(Resources, StringsComeFromTheirBlockOfSixteen) {
    char buffer[64];
    EXPECT_EQ(LoadStringA(nullptr, 1, buffer, sizeof buffer), 18);
    EXPECT_STREQ(buffer, "Varno Screen Saver");
    EXPECT_EQ(LoadStringA(nullptr, 101, buffer, sizeof buffer), 15);  // block 7, index 5
    EXPECT_STREQ(buffer, "&About Saver...");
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
    FindResourceA(nullptr, MAKEINTRESOURCEA(150), "DIB");
    FindResourceA(nullptr, MAKEINTRESOURCEA(1), RT_STRING);  // standard types are not reported
    // Id 134 was found and id 150 was not, which the trailing "?" marks.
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
    ResourceBlockBuilder good;
    good.Add("WAVE", 9, {1, 2, 3, 4});
    varno_test::ScopedModuleResources registered(good.Bytes());
    ASSERT_TRUE(registered.Registered());
    std::vector<uint8_t> truncated(good.Bytes().begin(), good.Bytes().end() - 2);
    EXPECT_FALSE(port::RegisterModuleResources(truncated.data(), truncated.size()));
    std::vector<uint8_t> lying = good.Bytes();
    lying[32] = 0xFF;  // the second entry claims more data than there is
    EXPECT_FALSE(port::RegisterModuleResources(lying.data(), lying.size()));
    // The table registered first still answers after both refusals.
    EXPECT_NE(FindResourceA(nullptr, MAKEINTRESOURCEA(9), "WAVE"), nullptr);
}

}  // namespace
