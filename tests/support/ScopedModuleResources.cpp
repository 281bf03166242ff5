/*
 * Copies a resource block into an allocation of its own, registers it for the object's life, and
 * registers `afterwards` when the object goes.
 */
#include "ScopedModuleResources.h"

#include "kernel/ModuleResources.h"

#include <algorithm>

namespace varno_test {

ScopedModuleResources::ScopedModuleResources(std::span<const uint8_t> block, std::span<const uint8_t> beyond,
                                             std::span<const uint8_t> afterwards)
    : m_memory(std::make_unique<uint8_t[]>(block.size() + beyond.size())), m_afterwards(afterwards) {
    // The inner copy returns where the block ends, so `beyond` follows it directly.
    std::copy(beyond.begin(), beyond.end(), std::copy(block.begin(), block.end(), m_memory.get()));
    m_registered = port::RegisterModuleResources(m_memory.get(), block.size());
}

ScopedModuleResources::~ScopedModuleResources() {
    port::RegisterModuleResources(m_afterwards.data(), m_afterwards.size());
}

}  // namespace varno_test
