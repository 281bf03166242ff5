// What a DC has selected of one kind: the handle the program passed and the object behind
// it, held so that deleting the handle while it is selected leaves the DC drawing.
#pragma once

#include "Win32Api.h"

#include <memory>

namespace port::gdi {

template <typename T>
struct Selection {
    HGDIOBJ handle = nullptr;
    std::shared_ptr<T> object;
};

}  // namespace port::gdi
