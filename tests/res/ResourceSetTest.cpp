// The compiled resource block holds exactly the catalogue: every resource by type and
// integer identifier, nothing else, and all of it in US English.
#include "ByteReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>

extern "C" const unsigned char varno_res_begin[];
extern "C" const unsigned char varno_res_end[];

namespace {
struct Entry {
    std::string type;
    std::string name;
    uint16_t language;
};

// A type or name field: 0xFFFF and an ordinal, or a zero-terminated UTF-16 string.
std::string ReadKey(ByteReader& header) {
    const uint16_t first = header.U16();
    if (first == 0xFFFF) {
        return "#" + std::to_string(header.U16());
    }
    std::string key;
    for (uint16_t unit = first; header.ok() && unit != 0; unit = header.U16()) {
        key.push_back(static_cast<char>(unit));
    }
    return key;
}

// Bytes missing where an entry's header says they are end the walk with an exception, and
// the test with them.
std::vector<Entry> ReadEntries() {
    const ByteReader block(varno_res_begin, static_cast<size_t>(varno_res_end - varno_res_begin));
    std::vector<Entry> entries;
    for (size_t offset = 0; block.Has(offset, 8);) {
        const uint32_t dataSize = block.U32At(offset).value();
        const uint32_t headerSize = block.U32At(offset + 4).value();
        ByteReader header = block.Slice(offset + 8, headerSize - 8);
        Entry entry;
        entry.type = ReadKey(header);
        entry.name = ReadKey(header);
        entry.language = block.U16At(offset + headerSize - 10).value();
        if (!header.ok()) {
            throw std::out_of_range("a resource header runs past its size");
        }
        if (dataSize != 0 || entry.type != "#0") {
            entries.push_back(entry);
        }
        offset += (headerSize + dataSize + 3) & ~3u;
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
