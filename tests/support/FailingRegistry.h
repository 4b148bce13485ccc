#pragma once
// A registry whose writes of one value name fail, as a full disk or a denied key would make them:
// while a CFailingValueScope lives, every registry object the library asks for is of this class.

#include "uilib/core/application/ZUVIRegistry.h"

namespace testsupport
{
class CFailingRegistry : public CZUVIRegistry
{
public:
    static CObject* CreateObject() { return new CFailingRegistry; }
    static CRuntimeClass classCFailingRegistry;
    CRuntimeClass* GetRuntimeClass() const override { return &classCFailingRegistry; }

    static inline CString s_strFailingValue;

    BOOL WriteInt(LPCTSTR lpszName, int value) override
    {
        return !Fails(lpszName) && CZUVIRegistry::WriteInt(lpszName, value);
    }
    BOOL WriteRect(LPCTSTR lpszName, const RECT& rect) override
    {
        return !Fails(lpszName) && CZUVIRegistry::WriteRect(lpszName, rect);
    }
    BOOL WriteBinary(LPCTSTR lpszName, const BYTE* pData, UINT nBytes) override
    {
        return !Fails(lpszName) && CZUVIRegistry::WriteBinary(lpszName, pData, nBytes);
    }
    BOOL WriteString(LPCTSTR lpszName, LPCTSTR lpszText) override
    {
        return !Fails(lpszName) && CZUVIRegistry::WriteString(lpszName, lpszText);
    }
    BOOL WriteObject(LPCTSTR lpszName, CObject& object) override
    {
        return !Fails(lpszName) && CZUVIRegistry::WriteObject(lpszName, object);
    }

private:
    static BOOL Fails(LPCTSTR lpszName) { return s_strFailingValue.CompareNoCase(lpszName) == 0; }
};

inline CRuntimeClass CFailingRegistry::classCFailingRegistry = {"CFailingRegistry",
                                                                int(sizeof(CFailingRegistry)),
                                                                0xFFFF,
                                                                &CFailingRegistry::CreateObject,
                                                                RUNTIME_CLASS(CZUVIRegistry),
                                                                nullptr};

class CFailingValueScope
{
public:
    explicit CFailingValueScope(LPCTSTR lpszValue)
    {
        CFailingRegistry::s_strFailingValue = lpszValue;
        CZUVIRegistryProvider::SetRegistryClass(&CFailingRegistry::classCFailingRegistry);
    }
    ~CFailingValueScope()
    {
        CZUVIRegistryProvider::SetRegistryClass(nullptr);
        CFailingRegistry::s_strFailingValue.Empty();
    }
    CFailingValueScope(const CFailingValueScope&) = delete;
    CFailingValueScope& operator=(const CFailingValueScope&) = delete;
};
}  // namespace testsupport
