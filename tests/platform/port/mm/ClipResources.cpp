/*
 * Registers test clips as the module's "WAVE" resources through a scoped registration and finds
 * them again by index. The constructor and Clip share one numbering, index i as resource id i + 1,
 * and both throw rather than leave a test without its clips.
 */
#include "ClipResources.h"

#include "ResourceBlockBuilder.h"
#include "kernel/ModuleResources.h"

#include <stdexcept>
#include <string>

namespace {

std::vector<uint8_t> WaveBlock(const std::vector<std::vector<uint8_t>>& clips) {
    varno_test::ResourceBlockBuilder block;
    for (size_t i = 0; i < clips.size(); ++i)
        block.Add("WAVE", static_cast<uint16_t>(i + 1), clips[i]);
    return block.Bytes();
}

port::ResourceKey WaveType() {
    return port::ResourceKey::FromArgument("WAVE");
}

}  // namespace

ClipResources::ClipResources(const std::vector<std::vector<uint8_t>>& clips,
                             const std::vector<uint8_t>& beyond)
    : m_registered(WaveBlock(clips), beyond) {
    // Throws when the built block is refused.
    if (!m_registered.Registered())
        throw std::runtime_error("the test's resource block is malformed");
}

const uint8_t* ClipResources::Clip(size_t index) const {
    port::ResourceKey name;
    name.id = static_cast<uint16_t>(index + 1);
    const port::ResourceData* data = port::FindModuleResource(WaveType(), name);
    if (data == nullptr)
        throw std::runtime_error("clip " + std::to_string(index) + " is not registered");
    return data->bytes;
}
