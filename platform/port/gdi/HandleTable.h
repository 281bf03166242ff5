// GDI handles: small tagged numbers, checked on every use.
//
// A handle carries a slot index, a generation and a tag, so a handle that was deleted (or
// one that never came from here, such as a window handle passed by mistake) is recognised
// and refused, as Win32 refuses it, instead of reaching a reused or foreign object.
#pragma once

#include "GdiObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace port::gdi {

class HandleTable {
public:
    // 0 when the table is full.
    void* Add(std::shared_ptr<GdiObject> object);
    // The live object the handle names, or null.
    std::shared_ptr<GdiObject> Find(const void* handle) const;
    GdiObject* FindRaw(const void* handle) const;
    // Forgets the handle; the object lives on while others (a DC) still hold it.
    bool Remove(const void* handle);
    // How many handles name a live object (stock objects included).
    size_t LiveCount() const { return m_slots.size() - m_free.size(); }

    template <typename T>
    T* Get(const void* handle, ObjectKind kind) const {
        GdiObject* object = FindRaw(handle);
        return object && object->Kind() == kind ? static_cast<T*>(object) : nullptr;
    }
    template <typename T>
    std::shared_ptr<T> GetShared(const void* handle, ObjectKind kind) const {
        std::shared_ptr<GdiObject> object = Find(handle);
        return object && object->Kind() == kind ? std::static_pointer_cast<T>(object) : nullptr;
    }

private:
    struct Slot {
        std::shared_ptr<GdiObject> object;
        uint32_t generation = 1;
    };
    bool Decode(const void* handle, uint32_t* index) const;

    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_free;
};

HandleTable& Handles();

}  // namespace port::gdi
