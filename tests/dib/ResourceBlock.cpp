#include "ResourceBlock.h"

#include "ResourceBlockBuilder.h"

// The program's compiled resources, as the resource library links them in.
extern "C" const unsigned char varno_res_begin[];
extern "C" const unsigned char varno_res_end[];

namespace dib_test {
namespace {

Bytes DibBlock(const std::vector<std::pair<WORD, Bytes>>& resources) {
    varno_test::ResourceBlockBuilder block;
    for (const auto& [id, data] : resources) {
        block.Add("DIB", id, data);
    }
    return block.Bytes();
}

}  // namespace

ScopedDibResources::ScopedDibResources(const std::vector<std::pair<WORD, Bytes>>& resources)
    : m_registered(DibBlock(resources), {}, std::span<const uint8_t>(varno_res_begin, varno_res_end)) {}

}  // namespace dib_test
