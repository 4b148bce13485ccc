#pragma once
// Where the program's resources are looked up, the same for every reader of them: in the module
// given, else in the one the framework's resource search names for the name and type.

#include "platform/mfc/MfcResources.h"

class CZUVIResourceLookup
{
public:
    // The resource of the name and type; null when the module holds none. A null module is
    // replaced by the one searched (the program's own when no module holds the resource).
    static HRSRC Find(LPCTSTR lpszName, LPCTSTR lpszType, HINSTANCE& hModule)
    {
        if (hModule == nullptr)
            hModule = AfxFindResourceHandle(lpszName, lpszType);
        return ::FindResourceW(hModule, lpszName, lpszType);
    }

    // The first of the image types "SVG", "PNG" and bitmap that holds the id, with its module;
    // null, and the module null, when none does.
    static LPCTSTR FindImageType(UINT id, HINSTANCE& hModule)
    {
        for (LPCTSTR type : {L"SVG", L"PNG", static_cast<LPCTSTR>(RT_BITMAP)})
        {
            hModule = nullptr;
            if (Find(MAKEINTRESOURCE(id), type, hModule) != nullptr && hModule != nullptr)
                return type;
        }
        hModule = nullptr;
        return nullptr;
    }
};
