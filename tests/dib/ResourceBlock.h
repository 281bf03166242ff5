// Stands in for the module's resources: a compiled resource block made in memory with
// "DIB" resources of the test's choosing, registered for the life of the object; the
// program's own resources come back afterwards.
//
// The block ends exactly where its last resource ends, so a loader that reads past that
// resource reads past the allocation, which AddressSanitizer reports.
#pragma once

#include "BitmapBytes.h"
#include "ScopedModuleResources.h"

namespace dib_test {

class ScopedDibResources {
public:
    // Each pair: resource id and the resource's bytes.
    explicit ScopedDibResources(const std::vector<std::pair<WORD, Bytes>>& resources);
    ScopedDibResources(const ScopedDibResources&) = delete;
    ScopedDibResources& operator=(const ScopedDibResources&) = delete;

    bool Registered() const { return m_registered.Registered(); }

private:
    varno_test::ScopedModuleResources m_registered;
};

}  // namespace dib_test
