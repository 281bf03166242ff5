/*
 * Keeps the list of class records and answers lookups by name, creation and ancestry checks. Each
 * AFX_CLASSINIT pushes its record onto the front during static initialisation. The list therefore
 * holds classes in reverse order of linking, and FromName returns the last linked record with a
 * given name.
 */
#include "RuntimeClass.h"

#include "Object.h"

#include <cstring>

namespace {
// Constant-initialised, so records may link themselves in from any translation unit's
// static initialisation.
CRuntimeClass* g_pFirstClass = nullptr;
}  // namespace

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass) {
    // Inserts at the front, so each link takes constant time.
    pNewClass->m_pNextClass = g_pFirstClass;
    g_pFirstClass = pNewClass;
}

CObject* CRuntimeClass::CreateObject() const {
    if (m_pfnCreateObject == nullptr) {
        return nullptr;
    }
    return m_pfnCreateObject();
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
    // The walk starts at the class itself, so a class counts as derived from itself. It stops at
    // CObject, whose base pointer is null.
    for (const CRuntimeClass* pClass = this; pClass != nullptr; pClass = pClass->m_pBaseClass) {
        if (pClass == pBaseClass) {
            return TRUE;
        }
    }
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName) {
    if (lpszClassName == nullptr) {
        return nullptr;
    }
    for (CRuntimeClass* pClass = g_pFirstClass; pClass != nullptr; pClass = pClass->m_pNextClass) {
        // Exact, case-sensitive comparison of the whole name.
        if (std::strcmp(pClass->m_lpszClassName, lpszClassName) == 0) {
            return pClass;
        }
    }
    return nullptr;
}

CObject* CRuntimeClass::CreateObject(LPCSTR lpszClassName) {
    const CRuntimeClass* pClass = FromName(lpszClassName);
    // Gives null both for an unknown name and for a class without a creation function.
    return pClass != nullptr ? pClass->CreateObject() : nullptr;
}
