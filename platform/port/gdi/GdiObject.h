// The common base of everything a GDI handle can name.
#pragma once

#include "Win32Api.h"

namespace port::gdi {

enum class ObjectKind { Pen, Brush, DeviceContext, Palette, Font, Bitmap, Region };

class GdiObject {
public:
    explicit GdiObject(ObjectKind kind) : m_kind(kind) {}
    virtual ~GdiObject() = default;
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    ObjectKind Kind() const { return m_kind; }
    // Stock objects live for the whole process; deleting them is a harmless no-op.
    bool IsStock() const { return m_stock; }
    void MarkStock() { m_stock = true; }

private:
    ObjectKind m_kind;
    bool m_stock = false;
};

}  // namespace port::gdi
