// What the API functions share: looking up handles and their objects.
#pragma once

#include "DeviceContext.h"
#include "HandleTable.h"

#include <memory>

namespace port::gdi {

inline DeviceContext* DcOf(HDC dc) {
    return Handles().Get<DeviceContext>(dc, ObjectKind::DeviceContext);
}

template <typename T>
T* ObjectOf(const void* handle, ObjectKind kind) {
    return Handles().Get<T>(handle, kind);
}

template <typename T>
HGDIOBJ AddObject(std::shared_ptr<T> object) {
    return Handles().Add(std::move(object));
}

// Win32's order rule for the sides of a filled rectangle: a pair given low to high covers
// [low, high); given high to low it covers (low, high], one pixel further along.
inline void OrderSpan(int from, int to, int* first, int* end) {
    if (from <= to) {
        *first = from;
        *end = to;
    } else {
        *first = to + 1;
        *end = from + 1;
    }
}

}  // namespace port::gdi
