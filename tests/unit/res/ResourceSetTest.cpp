// The compiled resource block holds exactly the catalogue: every resource by type and
// integer identifier, nothing else, and all of it in US English.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

extern "C" const unsigned char varno_res_begin[];
extern "C" const unsigned char varno_res_end[];

namespace {
struct Entry {
    std::string type;
    std::string name;
    uint16_t language;
};

uint32_t U32(const unsigned char* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint16_t U16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// A type or name field: 0xFFFF and an ordinal, or a zero-terminated UTF-16 string.
std::string ReadKey(const unsigned char*& p) {
    if (U16(p) == 0xFFFF) {
        const std::string key = "#" + std::to_string(U16(p + 2));
        p += 4;
        return key;
    }
    std::string key;
    for (; U16(p) != 0; p += 2) {
        key.push_back(static_cast<char>(U16(p)));
    }
    p += 2;
    return key;
}

std::vector<Entry> ReadEntries() {
    std::vector<Entry> entries;
    const unsigned char* p = varno_res_begin;
    while (p + 8 <= varno_res_end) {
        const uint32_t dataSize = U32(p);
        const uint32_t headerSize = U32(p + 4);
        const unsigned char* field = p + 8;
        Entry entry;
        entry.type = ReadKey(field);
        entry.name = ReadKey(field);
        entry.language = U16(p + headerSize - 10);
        if (dataSize != 0 || entry.type != "#0") {
            entries.push_back(entry);
        }
        p += (headerSize + dataSize + 3) & ~3u;
    }
    return entries;
}

std::set<std::string> ExpectedCatalogue() {
    std::set<std::string> expected;
    auto add = [&](const std::string& type, int id) { expected.insert(type + "/#" + std::to_string(id)); };
    for (int id = 144; id <= 160; ++id) {
        add("DIB", id);
    }
    for (int id = 163; id <= 190; ++id) {
        add("DIB", id);
    }
    add("DIB", 193);
    for (int id : {134, 137, 138, 139, 140, 141, 162, 191}) {
        add("WAVE", id);
    }
    add("#2", 133);  // bitmaps
    add("#2", 143);
    add("#5", 102);   // dialog
    add("#12", 129);  // cursor group and its image
    add("#1", 2);
    add("#14", 128);  // icon group and its image
    add("#3", 1);
    add("#6", 1);  // string blocks: ids 1, 101-102, 59136-59141
    add("#6", 7);
    add("#6", 3697);
    add("#16", 1);  // version
    return expected;
}
}  // namespace

TEST(ResourceSet, HoldsExactlyTheCatalogueInUsEnglish) {
    const std::vector<Entry> entries = ReadEntries();
    std::set<std::string> found;
    for (const Entry& entry : entries) {
        found.insert(entry.type + "/" + entry.name);
        EXPECT_EQ(entry.language, 1033) << entry.type << "/" << entry.name;
    }
    EXPECT_EQ(found.size(), entries.size()) << "a resource appears twice";
    EXPECT_EQ(found, ExpectedCatalogue());
}
