#include "ResourceBlock.h"

#include "kernel/ModuleResources.h"

#include <algorithm>

// The program's compiled resources, as the resource library links them in.
extern "C" const unsigned char varno_res_begin[];
extern "C" const unsigned char varno_res_end[];

namespace dib_test {
namespace {

void AppendU16(Bytes& block, uint16_t value) {
    block.push_back(static_cast<uint8_t>(value));
    block.push_back(static_cast<uint8_t>(value >> 8));
}

void AppendU32(Bytes& block, uint32_t value) {
    AppendU16(block, static_cast<uint16_t>(value));
    AppendU16(block, static_cast<uint16_t>(value >> 16));
}

// One entry: its header (sizes, type, name, the fixed tail) and its data.
void AppendEntry(Bytes& block, const std::u16string& type, WORD typeId, WORD nameId, const Bytes& data) {
    Bytes header;
    if (type.empty()) {
        AppendU16(header, 0xFFFF);
        AppendU16(header, typeId);
    } else {
        for (char16_t ch : type) {
            AppendU16(header, ch);
        }
        AppendU16(header, 0);
    }
    AppendU16(header, 0xFFFF);
    AppendU16(header, nameId);
    while ((header.size() + 8) % 4 != 0) {
        header.push_back(0);
    }
    AppendU32(header, 0);       // data version
    AppendU16(header, 0x1030);  // memory flags
    AppendU16(header, 1033);    // US English
    AppendU32(header, 0);       // version
    AppendU32(header, 0);       // characteristics
    while (block.size() % 4 != 0) {
        block.push_back(0);
    }
    AppendU32(block, static_cast<uint32_t>(data.size()));
    AppendU32(block, static_cast<uint32_t>(header.size() + 8));
    block.insert(block.end(), header.begin(), header.end());
    block.insert(block.end(), data.begin(), data.end());
}

}  // namespace

ScopedDibResources::ScopedDibResources(const std::vector<std::pair<WORD, Bytes>>& resources) {
    Bytes block;
    AppendEntry(block, u"", 0, 0, {});  // the empty entry that opens every resource file
    for (const auto& [id, data] : resources) {
        AppendEntry(block, u"DIB", 0, id, data);
    }
    m_block = std::make_unique<uint8_t[]>(block.size());
    std::copy(block.begin(), block.end(), m_block.get());
    m_bRegistered = port::RegisterModuleResources(m_block.get(), block.size());
}

ScopedDibResources::~ScopedDibResources() {
    port::RegisterModuleResources(varno_res_begin, static_cast<size_t>(varno_res_end - varno_res_begin));
}

}  // namespace dib_test
