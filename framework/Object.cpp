/*
 * Defines the root class record, which has no base and no creation function, and links it into the
 * class list at startup.
 */
#include "Object.h"

CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, nullptr, nullptr, nullptr};
static const AFX_CLASSINIT _init_CObject(&CObject::classCObject);

CRuntimeClass* CObject::GetRuntimeClass() const {
    return RUNTIME_CLASS(CObject);
}

void CObject::Serialize(CArchive&) {}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const {
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

BOOL CObject::IsSerializable() const {
    // 0xFFFF marks a class as not storable. Only IMPLEMENT_SERIAL records carry a different
    // schema.
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}
