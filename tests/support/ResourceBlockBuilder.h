// A compiled resource block made in memory, entry by entry, as the resource compiler
// writes one: an empty entry first, then each resource's header (sizes, type, name,
// language) and bytes, every entry starting on a 32-bit boundary.
//
// The block ends exactly where its last resource ends, with no padding after it, so that
// a reader that overruns that resource leaves the block.
#pragma once

#include "ByteWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace varno_test {

class ResourceBlockBuilder {
public:
    // A type or a name: an integer id (6 for string tables), or a string ("DIB", "WAVE").
    struct Key {
        Key(uint16_t id) : id(id) {}
        Key(const char* name) : name(name) {}
        uint16_t id = 0;
        std::string name;  // empty for an id
    };
    static constexpr uint16_t kEnglishUs = 1033;

    ResourceBlockBuilder();

    ResourceBlockBuilder& Add(const Key& type, const Key& name, const std::vector<uint8_t>& bytes,
                              uint16_t language = kEnglishUs);

    const std::vector<uint8_t>& Bytes() const { return m_block.Data(); }

private:
    void AddEntry(const Key& type, const Key& name, uint16_t flags, uint16_t language,
                  const std::vector<uint8_t>& bytes);
    void AddKey(const Key& key);

    ByteWriter m_block;
};

}  // namespace varno_test
