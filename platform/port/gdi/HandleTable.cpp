#include "HandleTable.h"

#include "Diagnostics.h"

namespace port::gdi {

namespace {
// Bits 24..30 mark a GDI handle; 16..23 hold the generation; 0..15 the slot.
constexpr uintptr_t kTag = 0x47u << 24;
constexpr uintptr_t kTagMask = 0x7Fu << 24;
constexpr uint32_t kMaxSlots = 0xFFFF;

uintptr_t Encode(uint32_t index, uint32_t generation) {
    return kTag | ((generation & 0xFFu) << 16) | (index + 1);
}
}  // namespace

bool HandleTable::Decode(const void* handle, uint32_t* index) const {
    auto value = reinterpret_cast<uintptr_t>(handle);
    if ((value & ~uintptr_t{0x7FFFFFFF}) != 0 || (value & kTagMask) != kTag)
        return false;
    uint32_t slot = static_cast<uint32_t>(value & 0xFFFF);
    if (slot == 0 || slot > m_slots.size())
        return false;
    const Slot& entry = m_slots[slot - 1];
    if (!entry.object || ((entry.generation & 0xFFu) != ((value >> 16) & 0xFFu)))
        return false;
    *index = slot - 1;
    return true;
}

void* HandleTable::Add(std::shared_ptr<GdiObject> object) {
    uint32_t index;
    if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
    } else if (m_slots.size() < kMaxSlots) {
        index = static_cast<uint32_t>(m_slots.size());
        m_slots.emplace_back();
    } else {
        ReportFailure("GDI", "the handle table is full (%u objects)", kMaxSlots);
        return nullptr;
    }
    m_slots[index].object = std::move(object);
    return reinterpret_cast<void*>(Encode(index, m_slots[index].generation));
}

std::shared_ptr<GdiObject> HandleTable::Find(const void* handle) const {
    uint32_t index;
    return Decode(handle, &index) ? m_slots[index].object : nullptr;
}

GdiObject* HandleTable::FindRaw(const void* handle) const {
    uint32_t index;
    return Decode(handle, &index) ? m_slots[index].object.get() : nullptr;
}

bool HandleTable::Remove(const void* handle) {
    uint32_t index;
    if (!Decode(handle, &index))
        return false;
    m_slots[index].object.reset();
    ++m_slots[index].generation;
    m_free.push_back(index);
    return true;
}

// Objects a program never deleted stay to the end of the process, as in Win32.
HandleTable& Handles() {
    static HandleTable* table = new HandleTable;
    return *table;
}

}  // namespace port::gdi

extern "C" {

// The process's count of GDI objects, as a leak check reads it. The port has one process
// and keeps no USER object count.
DWORD WINAPI GetGuiResources(HANDLE process, DWORD flags) {
    if (process != GetCurrentProcess() || flags != GR_GDIOBJECTS) {
        port::gdi::ReportUnsupported("GetGuiResources", "flags %u for process %p", unsigned(flags), process);
        return 0;
    }
    return static_cast<DWORD>(port::gdi::Handles().LiveCount());
}

}  // extern "C"
