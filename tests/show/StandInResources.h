// A small resource set of the test's own that stands in for the program's while the object
// lives: lookups then find only what the test added. The program's own set comes back when
// the object goes.
#pragma once

#include "ResourceBlockBuilder.h"
#include "ScopedModuleResources.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace varno_test {

class StandInResources {
public:
    StandInResources() = default;
    StandInResources(const StandInResources&) = delete;
    StandInResources& operator=(const StandInResources&) = delete;

    // Adds a "DIB" resource holding these bytes; only before Install.
    void AddDib(int nId, const std::vector<uint8_t>& bytes);
    // Makes the set the module's; false when the kernel refuses it.
    bool Install();

private:
    ResourceBlockBuilder m_block;
    std::unique_ptr<ScopedModuleResources> m_installed;
};

// A whole bitmap file of a 24-bit image: a sound picture, but one without a colour table
// to build a palette from.
std::vector<uint8_t> TrueColorBitmapFile(int nWidth, int nHeight);

}  // namespace varno_test
