/*
 * Keeps the registry of run-time class records and answers questions of kind and creation from it.
 * Static AFX_CLASSINIT objects link each record in during start-up; FromName then searches that
 * list, while IsDerivedFrom follows the separate chain of base pointers.
 */
#include "platform/mfc/MfcObject.h"

#include <cstring>
#include <string>

namespace
{
// Constant-initialised, so registrations from any translation unit's static initialisers find it.
CRuntimeClass* registeredClasses = nullptr;
}  // namespace

// Written out by hand because the macros need a base class. The null base ends every walk in
// IsDerivedFrom.
CRuntimeClass CObject::classCObject = {"CObject", int(sizeof(CObject)), 0xFFFF, nullptr, nullptr, nullptr};
static const AFX_CLASSINIT _init_CObject(&CObject::classCObject);

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass)
{
    // Pushed at the front, so if two records share a name, FromName finds the one registered last.
    pNewClass->m_pNextClass = registeredClasses;
    registeredClasses = pNewClass;
}

CObject* CRuntimeClass::CreateObject() const
{
    // Null for classes declared without a factory, as with IMPLEMENT_DYNAMIC.
    return m_pfnCreateObject != nullptr ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    // Starts at the class itself, so a class counts as derived from itself. Records are compared
    // by address, and a null pBaseClass gives FALSE.
    for (const CRuntimeClass* pClass = this; pClass != nullptr; pClass = pClass->m_pBaseClass)
        if (pClass == pBaseClass)
            return TRUE;
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName)
{
    if (lpszClassName == nullptr)
        return nullptr;
    for (CRuntimeClass* pClass = registeredClasses; pClass != nullptr; pClass = pClass->m_pNextClass)
        if (std::strcmp(pClass->m_lpszClassName, lpszClassName) == 0)
            return pClass;
    return nullptr;
}

CRuntimeClass* CRuntimeClass::FromName(LPCWSTR lpszClassName)
{
    if (lpszClassName == nullptr)
        return nullptr;
    // Class names are plain identifiers: anything outside ASCII cannot name a class.
    std::string name;
    for (const wchar_t* p = lpszClassName; *p != 0; ++p)
    {
        // Rejected rather than narrowed: the cast would cut 0x143 to 0x43, which is "C", and could
        // match a wrong class.
        if (*p > 0x7F)
            return nullptr;
        name += char(*p);
    }
    return FromName(name.c_str());
}

CObject* CRuntimeClass::CreateObject(LPCSTR lpszClassName)
{
    const CRuntimeClass* pClass = FromName(lpszClassName);
    return pClass != nullptr ? pClass->CreateObject() : nullptr;
}

CObject* CRuntimeClass::CreateObject(LPCWSTR lpszClassName)
{
    const CRuntimeClass* pClass = FromName(lpszClassName);
    return pClass != nullptr ? pClass->CreateObject() : nullptr;
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return RUNTIME_CLASS(CObject);
}

void CObject::Serialize(CArchive&) {}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    // GetRuntimeClass is virtual, so the test starts from the object's actual class, provided that
    // class uses the declaration macros; otherwise its nearest base that does answers.
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

BOOL CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}
