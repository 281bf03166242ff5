// Clips made in a test, registered as the module's "WAVE" resources so that PlaySoundA
// sees them exactly as it sees the program's own: at a resource's address, bounded by
// the resource's size.
#pragma once

#include "ScopedModuleResources.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class ClipResources {
public:
    // Registers the clips as "WAVE" resources 1, 2, 3, ... in the order given; they stay
    // registered while this object lives. `beyond` follows the block in memory without
    // belonging to it: what a reader that overruns the last resource would find.
    explicit ClipResources(const std::vector<std::vector<uint8_t>>& clips,
                           const std::vector<uint8_t>& beyond = {});

    // The address of clip `index` (0-based) as FindResource and LoadResource give it.
    const uint8_t* Clip(size_t index) const;

private:
    varno_test::ScopedModuleResources m_registered;
};
