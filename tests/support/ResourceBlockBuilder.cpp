#include "ResourceBlockBuilder.h"

namespace varno_test {
namespace {

constexpr uint16_t kMovablePureDiscardable = 0x1030;
constexpr uint16_t kOrdinal = 0xFFFF;

}  // namespace

ResourceBlockBuilder::ResourceBlockBuilder() {
    AddEntry(uint16_t(0), uint16_t(0), 0, 0, {});
}

ResourceBlockBuilder& ResourceBlockBuilder::Add(const Key& type, const Key& name,
                                                const std::vector<uint8_t>& bytes, uint16_t language) {
    AddEntry(type, name, kMovablePureDiscardable, language, bytes);
    return *this;
}

// The padding goes before an entry, never after one, so that the block ends with the last
// resource's bytes.
void ResourceBlockBuilder::AddEntry(const Key& type, const Key& name, uint16_t flags, uint16_t language,
                                    const std::vector<uint8_t>& bytes) {
    m_block.AlignTo(4);
    const size_t start = m_block.Size();
    m_block.U32(static_cast<uint32_t>(bytes.size()));
    m_block.U32(0);  // the header's size, once it is written
    AddKey(type);
    AddKey(name);
    m_block.AlignTo(4);
    m_block.U32(0);  // data version
    m_block.U16(flags);
    m_block.U16(language);
    m_block.U32(0);  // version
    m_block.U32(0);  // characteristics
    m_block.PatchU32(start + 4, static_cast<uint32_t>(m_block.Size() - start));
    m_block.Bytes(bytes);
}

void ResourceBlockBuilder::AddKey(const Key& key) {
    if (key.name.empty()) {
        m_block.U16(kOrdinal);
        m_block.U16(key.id);
    } else {
        m_block.WideString(key.name);
    }
}

}  // namespace varno_test
