// Makes a resource block the module's while the object lives.
//
// The block is copied into memory of exactly its size, followed only by `beyond`: bytes
// that do not belong to it, what a reader that overruns the last resource would find.
// Without them a read past the block is a read past the allocation, which
// AddressSanitizer reports. When the object goes, `afterwards` becomes the module's
// resources (none, unless given).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace varno_test {

class ScopedModuleResources {
public:
    explicit ScopedModuleResources(std::span<const uint8_t> block, std::span<const uint8_t> beyond = {},
                                   std::span<const uint8_t> afterwards = {});
    ~ScopedModuleResources();
    ScopedModuleResources(const ScopedModuleResources&) = delete;
    ScopedModuleResources& operator=(const ScopedModuleResources&) = delete;

    // False when the kernel refused the block (and kept what it had).
    bool Registered() const { return m_registered; }

private:
    std::unique_ptr<uint8_t[]> m_memory;
    std::span<const uint8_t> m_afterwards;
    bool m_registered = false;
};

}  // namespace varno_test
