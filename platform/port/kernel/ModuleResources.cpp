/*
 * Parses a compiled resource block into one process-wide table and answers lookups by key, by
 * address, or as a full list. Keys read from the block and keys built from call arguments are
 * normalized the same way (an id, or an upper-cased name), so plain equality matches them. Each
 * entry's data points into the registered block rather than a copy, so that block must outlive
 * every lookup. Hidden pairs filter key lookups, and an observer hears of each lookup whose type
 * is a name.
 */
#include "ModuleResources.h"

#include "ByteReader.h"
#include "Win32Api.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace port {
namespace {

struct ResourceEntry {
    ResourceKey type;
    ResourceKey name;
    uint16_t language = 0;
    ResourceData data;
};

// `hidden` is consulted only by FindModuleResource; address lookups and listing still see hidden
// entries.
struct ResourceTable {
    std::vector<ResourceEntry> entries;
    std::vector<std::pair<ResourceKey, ResourceKey>> hidden;
    ResourceLookupObserver observer;
};

ResourceTable& Table() {
    // A function-local static is built on first use, so registration may run before other static
    // objects exist.
    static ResourceTable table;
    return table;
}

std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Reads a type or name field of an entry header: 0xFFFF and an ordinal, or a
// zero-terminated UTF-16 string. False when the header ends first.
bool ReadKey(ByteReader& header, ResourceKey& key) {
    uint16_t first = header.U16();
    if (first == 0xFFFF) {
        key.isId = true;
        key.id = header.U16();
        return header.ok();
    }
    key.isId = false;
    key.name.clear();
    // Units of 0x80 and above all become '?', so names that differ only in non-ASCII characters
    // compare equal.
    for (uint16_t ch = first; header.ok() && ch != 0; ch = header.U16())
        key.name.push_back(ch < 0x80 ? static_cast<char>(ch) : '?');
    key.name = Upper(key.name);
    return header.ok();
}

size_t AlignUp4(size_t n) {
    // Rounds up to a multiple of 4: 13 gives 16, and 16 stays 16.
    return (n + 3) & ~size_t(3);
}

// Each entry starts on a 32-bit boundary of the block, so aligning inside its header is
// aligning in the block.
bool ParseResourceFile(const uint8_t* base, size_t size, std::vector<ResourceEntry>& out) {
    const ByteReader block(base, size);
    size_t offset = 0;
    // Eight bytes are needed for the two leading size fields; a shorter tail ends the loop without
    // error.
    while (block.Has(offset, 8)) {
        ByteReader entryBytes = block.Slice(offset, size - offset);
        uint32_t dataSize = entryBytes.U32();
        uint32_t headerSize = entryBytes.U32();
        // A header under 8 bytes would overlap its own size fields; Has rejects an entry whose
        // header plus data runs past the block.
        if (headerSize < 8 || !entryBytes.Has(headerSize, dataSize))
            return false;
        // The header is sliced to headerSize, so fields read beyond it clear ok() rather than
        // reading into the data.
        ByteReader header = block.Slice(offset, headerSize);
        header.Skip(8);
        ResourceEntry entry;
        if (!ReadKey(header, entry.type) || !ReadKey(header, entry.name))
            return false;
        header.AlignTo(4);
        header.Skip(4 + 2);  // DataVersion, MemoryFlags
        entry.language = header.U16();
        header.Skip(4 + 4);  // Version, Characteristics
        if (!header.ok())
            return false;
        entry.data.bytes = base + offset + headerSize;
        entry.data.size = dataSize;
        // The file starts with an empty entry (type 0, name 0) that marks it as 32-bit.
        if (!(entry.type.isId && entry.type.id == 0))
            out.push_back(entry);
        // For example, offset 0, header 32 and data 5 put the next entry at 40.
        offset = AlignUp4(offset + headerSize + dataSize);
    }
    return true;
}

bool IsHidden(const ResourceKey& type, const ResourceKey& name) {
    for (const auto& [t, n] : Table().hidden)
        if (t == type && n == name)
            return true;
    return false;
}

}  // namespace

ResourceKey ResourceKey::FromArgument(const char* typeOrName) {
    ResourceKey key;
    if (IS_INTRESOURCE(typeOrName)) {
        key.isId = true;
        key.id = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(typeOrName));
    } else if (typeOrName[0] == '#') {
        key.isId = true;
        key.id = static_cast<uint16_t>(std::strtoul(typeOrName + 1, nullptr, 10));
    } else {
        key.isId = false;
        key.name = Upper(typeOrName);
    }
    return key;
}

// On a parse failure the table already registered is left untouched.
bool RegisterModuleResources(const void* data, size_t size) {
    std::vector<ResourceEntry> entries;
    if (!ParseResourceFile(static_cast<const uint8_t*>(data), size, entries))
        return false;
    Table().entries = std::move(entries);
    return true;
}

// With no entry in the wanted language, the first match in block order wins; otherwise the last
// entry in that language wins.
const ResourceData* FindModuleResource(const ResourceKey& type, const ResourceKey& name, uint16_t language) {
    const ResourceData* found = nullptr;
    if (!IsHidden(type, name)) {
        const ResourceEntry* best = nullptr;
        for (const ResourceEntry& entry : Table().entries) {
            if (!(entry.type == type && entry.name == name))
                continue;
            if (best == nullptr || entry.language == language)
                best = &entry;
        }
        if (best)
            found = &best->data;
    }
    // The observer runs for hidden resources too, reporting them as not found.
    if (!type.isId && Table().observer)
        Table().observer(type.name, name, found != nullptr);
    return found;
}

const ResourceData* FindResourceContaining(const void* address) {
    auto p = static_cast<const uint8_t*>(address);
    // An empty resource contains no byte, but its address is still its own: whoever is
    // handed it may read nothing.
    for (const ResourceEntry& entry : Table().entries)
        if (p == entry.data.bytes || (p > entry.data.bytes && p < entry.data.bytes + entry.data.size))
            return &entry.data;
    return nullptr;
}

std::vector<std::pair<ResourceKey, ResourceKey>> ListModuleResources() {
    std::vector<std::pair<ResourceKey, ResourceKey>> list;
    for (const ResourceEntry& entry : Table().entries)
        list.emplace_back(entry.type, entry.name);
    return list;
}

bool IdentifyResource(const void* address, ResourceKey* type, ResourceKey* name) {
    for (const ResourceEntry& entry : Table().entries) {
        // Only the exact start address matches; an address inside the data does not.
        if (entry.data.bytes == address) {
            *type = entry.type;
            *name = entry.name;
            return true;
        }
    }
    return false;
}

void SetResourceLookupObserver(ResourceLookupObserver observer) {
    Table().observer = std::move(observer);
}

void HideModuleResource(const ResourceKey& type, const ResourceKey& name) {
    // Duplicates are kept; UnhideModuleResources clears them all at once.
    Table().hidden.emplace_back(type, name);
}

void UnhideModuleResources() {
    Table().hidden.clear();
}

}  // namespace port
