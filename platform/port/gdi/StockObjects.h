// The stock objects every DC starts with, made on first use and never freed.
#pragma once

#include "Bitmap.h"
#include "HandleTable.h"
#include "Selection.h"

#include <memory>

namespace port::gdi {

// The handle of GetStockObject's index, or null for an index this layer does not have.
HGDIOBJ StockHandle(int index);
// The 1 x 1 monochrome bitmap of a new memory DC.
HGDIOBJ DefaultBitmapHandle();

template <typename T>
Selection<T> StockSelection(int index, ObjectKind kind) {
    HGDIOBJ handle = StockHandle(index);
    return Selection<T>{handle, Handles().GetShared<T>(handle, kind)};
}

Selection<Bitmap> DefaultBitmapSelection();

}  // namespace port::gdi
