/*
 * Builds an in-memory block of compiled resource entries for sound tests and registers it as the
 * module's resources for the object's lifetime. The constructor turns each clip into a "WAVE"
 * entry with integer id index + 1. It then appends the `beyond` bytes after the block, outside the
 * registered length. `Clip` looks clips up through `port::FindModuleResource` by that same id. The
 * destructor registers a null block of zero length.
 */
#include "ClipResources.h"

#include "kernel/ModuleResources.h"

#include <stdexcept>
#include <string>

namespace {

// Little-endian: 0x1234 is written as 0x34 then 0x12.
void AppendU16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void AppendU32(std::vector<uint8_t>& out, uint32_t value) {
    AppendU16(out, static_cast<uint16_t>(value));
    AppendU16(out, static_cast<uint16_t>(value >> 16));
}

// Zero-pads to a 4-byte boundary; an already aligned vector is left unchanged.
void AlignTo4(std::vector<uint8_t>& out) {
    while (out.size() % 4 != 0)
        out.push_back(0);
}

// One entry of a compiled resource file: the header (sizes, type "WAVE" as a string,
// integer name, language 1033) and then the bytes.
void AppendWaveEntry(std::vector<uint8_t>& block, uint16_t id, const std::vector<uint8_t>& bytes) {
    // `names` holds "WAVE" as UTF-16 with its terminator, then 0xFFFF and the id as an integer
    // name. That is 14 bytes, and 8 + 14 = 22 is padded to 24, so `names` ends at 16 bytes.
    std::vector<uint8_t> names;
    for (char c : std::string("WAVE"))
        AppendU16(names, static_cast<uint16_t>(c));
    AppendU16(names, 0);
    AppendU16(names, 0xFFFF);
    AppendU16(names, id);
    while ((8 + names.size()) % 4 != 0)
        names.push_back(0);
    // The data size counts only the clip bytes, not the padding that `AlignTo4` adds after them.
    AppendU32(block, static_cast<uint32_t>(bytes.size()));
    // Header size is the two size fields (8) plus `names` plus the 16 fixed bytes written below
    // (4+2+2+4+4). With a 16-byte `names` that is 40.
    AppendU32(block, static_cast<uint32_t>(8 + names.size() + 16));
    block.insert(block.end(), names.begin(), names.end());
    AppendU32(block, 0);     // data version
    AppendU16(block, 0x30);  // memory flags
    AppendU16(block, 1033);  // language
    AppendU32(block, 0);     // version
    AppendU32(block, 0);     // characteristics
    block.insert(block.end(), bytes.begin(), bytes.end());
    AlignTo4(block);
}

port::ResourceKey WaveType() {
    return port::ResourceKey::FromArgument("WAVE");
}

}  // namespace

ClipResources::ClipResources(const std::vector<std::vector<uint8_t>>& clips,
                             const std::vector<uint8_t>& beyond) {
    // Ids start at 1, so clip i has id i + 1; `Clip` relies on this mapping.
    for (size_t i = 0; i < clips.size(); ++i)
        AppendWaveEntry(m_block, static_cast<uint16_t>(i + 1), clips[i]);
    // The length is taken before `beyond` is appended, so registration covers only the entries and
    // `beyond` sits directly past them in the same buffer.
    const size_t blockBytes = m_block.size();
    m_block.insert(m_block.end(), beyond.begin(), beyond.end());
    // Registration holds `m_block.data()`, so `m_block` must not grow after this point or that
    // pointer goes stale.
    if (!port::RegisterModuleResources(m_block.data(), blockBytes))
        throw std::runtime_error("the test's resource block is malformed");
}

ClipResources::~ClipResources() {
    // Replaces the registration before `m_block` is freed.
    port::RegisterModuleResources(nullptr, 0);
}

// Looks up type "WAVE" with the integer id index + 1. Throws `runtime_error` naming the index when
// no such entry is registered.
const uint8_t* ClipResources::Clip(size_t index) const {
    port::ResourceKey name;
    name.id = static_cast<uint16_t>(index + 1);
    const port::ResourceData* data = port::FindModuleResource(WaveType(), name);
    if (data == nullptr)
        throw std::runtime_error("clip " + std::to_string(index) + " is not registered");
    return data->bytes;
}
