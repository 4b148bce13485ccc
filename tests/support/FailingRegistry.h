#pragma once
// A registry whose writes of one value name fail, or that cannot make or copy into keys of one
// name, as a full disk or a denied key would make them: while a CFailingValueScope or a
// CFailingKeyScope lives, every registry object the library asks for is of this class.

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
    static inline CString s_strFailingKey;

    BOOL CreateKey(LPCTSTR lpszPath) override { return !FailsKey(lpszPath) && CZUVIRegistry::CreateKey(lpszPath); }
    BOOL CopyKeyTree(LPCTSTR lpszFromPath, LPCTSTR lpszToPath) override
    {
        return !FailsKey(lpszToPath) && CZUVIRegistry::CopyKeyTree(lpszFromPath, lpszToPath);
    }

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
    // Whether the path, a trailing backslash aside, is the failing key's or ends in its names: a
    // key's own name fails it wherever it stands, a longer path only there.
    static BOOL FailsKey(LPCTSTR lpszPath)
    {
        CString path = lpszPath;
        path.TrimRight(L'\\');
        const int nStart = path.GetLength() - s_strFailingKey.GetLength();
        return !s_strFailingKey.IsEmpty() && nStart >= 0 && s_strFailingKey.CompareNoCase(path.Mid(nStart)) == 0 &&
               (nStart == 0 || path[nStart - 1] == L'\\');
    }
};

inline CRuntimeClass CFailingRegistry::classCFailingRegistry = {"CFailingRegistry",
                                                                int(sizeof(CFailingRegistry)),
                                                                0xFFFF,
                                                                &CFailingRegistry::CreateObject,
                                                                RUNTIME_CLASS(CZUVIRegistry),
                                                                nullptr};

// Fails the value name's writes, or the key name's making, while it lives.
class CFailingRegistryScope
{
public:
    CFailingRegistryScope(LPCTSTR lpszValue, LPCTSTR lpszKey)
    {
        CFailingRegistry::s_strFailingValue = lpszValue;
        CFailingRegistry::s_strFailingKey = lpszKey;
        CZUVIRegistryProvider::SetRegistryClass(&CFailingRegistry::classCFailingRegistry);
    }
    ~CFailingRegistryScope()
    {
        CZUVIRegistryProvider::SetRegistryClass(nullptr);
        CFailingRegistry::s_strFailingValue.Empty();
        CFailingRegistry::s_strFailingKey.Empty();
    }
    CFailingRegistryScope(const CFailingRegistryScope&) = delete;
    CFailingRegistryScope& operator=(const CFailingRegistryScope&) = delete;
};

class CFailingValueScope : public CFailingRegistryScope
{
public:
    explicit CFailingValueScope(LPCTSTR lpszValue) : CFailingRegistryScope(lpszValue, L"") {}
};

class CFailingKeyScope : public CFailingRegistryScope
{
public:
    explicit CFailingKeyScope(LPCTSTR lpszKey) : CFailingRegistryScope(L"", lpszKey) {}
};
}  // namespace testsupport
