// The module's resources: a compiled resource file (.res) linked into the program.
//
// The resource compiler's output is a sequence of entries, each a header naming type, name
// and language followed by the resource's bytes. The kernel indexes that block once and
// serves FindResourceA, LoadResource, LockResource, SizeofResource and LoadStringA from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace port {

// Registers the module's compiled resources. Returns false (and registers nothing) when the
// block is not a well-formed resource file. Called once by the program's start-up code.
bool RegisterModuleResources(const void* data, size_t size);

// A type or name of a resource: an integer id, or a string (compared case-insensitively).
struct ResourceKey {
    bool isId = true;
    uint16_t id = 0;
    std::string name;  // upper case

    static ResourceKey FromArgument(const char* typeOrName);  // MAKEINTRESOURCE or a string, "#123" too
    bool operator==(const ResourceKey& other) const {
        return isId == other.isId && id == other.id && name == other.name;
    }
};

struct ResourceData {
    const uint8_t* bytes = nullptr;
    size_t size = 0;
};

// Finds a resource, preferring the given language; null when there is none. The pointer
// stays valid for the life of the process.
const ResourceData* FindModuleResource(const ResourceKey& type, const ResourceKey& name,
                                       uint16_t language = 1033);

// The module resource whose bytes contain `address` (or that starts there, an empty one
// too), or null: lets a consumer that is handed a bare pointer (a sound clip played from
// memory) know how far it may read.
const ResourceData* FindResourceContaining(const void* address);
// Every registered resource's type and name, in the order of the block.
std::vector<std::pair<ResourceKey, ResourceKey>> ListModuleResources();
// The type and name of the resource that starts at `address`; false for any other address.
bool IdentifyResource(const void* address, ResourceKey* type, ResourceKey* name);

// Observes every lookup of a resource whose type is given by name (custom types such as
// "DIB" and "WAVE"): the recorder logs them.
using ResourceLookupObserver =
    std::function<void(const std::string& type, const ResourceKey& name, bool found)>;
void SetResourceLookupObserver(ResourceLookupObserver observer);

// Hides a resource from lookups, as if the module did not have it (tests of missing
// resources); `Unhide` brings every hidden resource back.
void HideModuleResource(const ResourceKey& type, const ResourceKey& name);
void UnhideModuleResources();

}  // namespace port
