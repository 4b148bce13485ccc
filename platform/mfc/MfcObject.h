#pragma once
// The root of the class tree: CObject, run-time class records and the declaration macros that give
// a class its name, dynamic creation and serialization.

#include <windows.h>

class CObject;
class CArchive;

// Marks a schema whose reader copes with older versions itself (it asks the archive for the stored
// schema); without it a stored schema that differs from the class's is an error.
#define VERSIONABLE_SCHEMA (0x80000000)

struct CRuntimeClass
{
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;  // 0xFFFF for classes that are not serializable
    CObject* (*m_pfnCreateObject)();
    CRuntimeClass* m_pBaseClass;
    CRuntimeClass* m_pNextClass;  // registry of every class with a name, linked at start-up

    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;

    // Looks up a registered class by its exact (case-sensitive) name; null when unknown.
    static CRuntimeClass* FromName(LPCSTR lpszClassName);
    static CRuntimeClass* FromName(LPCWSTR lpszClassName);
    static CObject* CreateObject(LPCSTR lpszClassName);
    static CObject* CreateObject(LPCWSTR lpszClassName);

    // The class record of an archive.
    void Store(CArchive& ar) const;
    static CRuntimeClass* Load(CArchive& ar, UINT* pwSchemaNum);
};

// Links a class record into the registry; one static instance per IMPLEMENT_ macro.
struct AFX_CLASSINIT
{
    explicit AFX_CLASSINIT(CRuntimeClass* pNewClass);
};

// An opaque place in a list or map, walked with GetNext/GetNextAssoc; null past the end.
struct __POSITION
{
};
using POSITION = __POSITION*;
#define BEFORE_START_POSITION (reinterpret_cast<POSITION>(-1L))

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

class CObject
{
public:
    static CRuntimeClass classCObject;

    virtual ~CObject() = default;
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const {}

    BOOL IsKindOf(const CRuntimeClass* pClass) const;
    BOOL IsSerializable() const;

protected:
    CObject() = default;

private:
    // Copying a CObject slices it; derived classes that are values provide their own copy.
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};

// Checked downcasts through the run-time class: null when the object is not of that kind.
template <class T>
T* AfxDynamicDownCast(CObject* pObject, const CRuntimeClass* pClass)
{
    return pObject != nullptr && pObject->IsKindOf(pClass) ? static_cast<T*>(pObject) : nullptr;
}
#define DYNAMIC_DOWNCAST(class_name, object) AfxDynamicDownCast<class_name>(object, RUNTIME_CLASS(class_name))

// An object made from a class that a caller may set, kept only when it is of the kind asked for:
// one of another kind is deleted, never left to nobody. Null without a class.
template <class T>
T* AfxCreateObjectOfKind(const CRuntimeClass* pMaker, const CRuntimeClass* pKind)
{
    CObject* pObject = pMaker != nullptr ? pMaker->CreateObject() : nullptr;
    if (T* pKept = AfxDynamicDownCast<T>(pObject, pKind))
        return pKept;
    delete pObject;
    return nullptr;
}
#define CREATE_OBJECT_OF_KIND(class_name, pMaker) AfxCreateObjectOfKind<class_name>(pMaker, RUNTIME_CLASS(class_name))
#define STATIC_DOWNCAST(class_name, object) static_cast<class_name*>(object)

// --- declaration macros --------------------------------------------------------------------------

#define DECLARE_DYNAMIC(class_name)                                                                                    \
public:                                                                                                                \
    static CRuntimeClass class##class_name;                                                                            \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                                                  \
    DECLARE_DYNAMIC(class_name)                                                                                        \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name)                                                                                     \
    DECLARE_DYNCREATE(class_name)                                                                                      \
    friend CArchive& operator>>(CArchive& ar, class_name*& pOb);

// --- implementation macros -----------------------------------------------------------------------

#define AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                                       \
    CRuntimeClass class_name::class##class_name = {#class_name, int(sizeof(class_name)),        wSchema,               \
                                                   pfnNew,      RUNTIME_CLASS(base_class_name), nullptr};              \
    static const AFX_CLASSINIT _init_##class_name(&class_name::class##class_name);                                     \
    CRuntimeClass* class_name::GetRuntimeClass() const                                                                 \
    {                                                                                                                  \
        return RUNTIME_CLASS(class_name);                                                                              \
    }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                                 \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                               \
    CObject* class_name::CreateObject()                                                                                \
    {                                                                                                                  \
        return new class_name;                                                                                         \
    }                                                                                                                  \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                                                         \
    CObject* class_name::CreateObject()                                                                                \
    {                                                                                                                  \
        return new class_name;                                                                                         \
    }                                                                                                                  \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject)                         \
    [[maybe_unused]] CArchive& operator>>(CArchive& ar, class_name*& pOb)                                              \
    {                                                                                                                  \
        pOb = static_cast<class_name*>(AfxReadObjectOfClass(ar, RUNTIME_CLASS(class_name)));                           \
        return ar;                                                                                                     \
    }

// Reads an object that must be of the given class or derived from it (used by IMPLEMENT_SERIAL).
CObject* AfxReadObjectOfClass(CArchive& ar, const CRuntimeClass* pClass);
