/*
 * Ties GDI handles to the wrapper objects that own them. Attach registers each handle in one
 * process-wide map, so FromHandle can find its wrapper. Detach and DeleteObject undo that
 * registration, keeping the map and m_hObject in step.
 */
#include "GdiObject.h"

IMPLEMENT_DYNAMIC(CGdiObject, CObject)

CHandleMap<CGdiObject, HGDIOBJ, GdiHandleTraits>& AfxGdiHandleMap() {
    // A function-local static is built on its first call, so it is ready even when another
    // static's initialisation uses it.
    static CHandleMap<CGdiObject, HGDIOBJ, GdiHandleTraits> map;
    return map;
}

CGdiObject::CGdiObject() = default;

CGdiObject::~CGdiObject() {
    DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    if (hObject == nullptr || m_hObject != nullptr) {
        return FALSE;
    }
    AfxGdiHandleMap().SetPermanent(hObject, this);
    m_hObject = hObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ hObject = m_hObject;
    if (hObject != nullptr) {
        // The entry is erased only if it still names this object.
        AfxGdiHandleMap().RemovePermanent(hObject, this);
    }
    m_hObject = nullptr;
    return hObject;
}

BOOL CGdiObject::DeleteObject() {
    if (m_hObject == nullptr) {
        return FALSE;
    }
    // Detach clears both the map entry and the field first, so the handle is deleted once and the
    // object can be reused.
    return ::DeleteObject(Detach());
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject) {
    return FromHandleAs<CGdiObject>(hObject);
}

void CGdiObject::DeleteTempMap() {
    AfxGdiHandleMap().DeleteTemporaries();
}
