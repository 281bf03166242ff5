// Drawing-object wrappers: each owns at most one GDI handle and deletes it when destroyed.
#pragma once

#include "HandleMap.h"
#include "Object.h"

class CGdiObject : public CObject {
    DECLARE_DYNAMIC(CGdiObject)
public:
    CGdiObject();
    ~CGdiObject() override;

    HGDIOBJ m_hObject = nullptr;

    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }

    // Takes ownership of a newly created handle; FALSE for a null handle or when the
    // object already holds one.
    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    BOOL DeleteObject();

    static CGdiObject* FromHandle(HGDIOBJ hObject);
    static void DeleteTempMap();

protected:
    // FromHandle for the wrapper classes: the attached object of that class, or a
    // temporary one.
    template <class TWrapper>
    static TWrapper* FromHandleAs(HGDIOBJ hObject);
};

// The handle map shared by all wrapper classes.
struct GdiHandleTraits {
    static HGDIOBJ GetHandle(const CGdiObject& object) { return object.m_hObject; }
    static void SetHandle(CGdiObject& object, HGDIOBJ hObject) { object.m_hObject = hObject; }
    static void ForgetHandle(CGdiObject& object) { object.m_hObject = nullptr; }
};

CHandleMap<CGdiObject, HGDIOBJ, GdiHandleTraits>& AfxGdiHandleMap();

template <class TWrapper>
TWrapper* CGdiObject::FromHandleAs(HGDIOBJ hObject) {
    return AfxGdiHandleMap().FromHandle<TWrapper>(hObject);
}
