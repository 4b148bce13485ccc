#pragma once
// The screen's font families as the platform reports them, which the font combo boxes must list.

#include "platform/mfc/Mfc.h"

#include <set>

namespace fonttest
{
struct FaceFilter
{
    DWORD dwTypeMask = 0;  // font types a family needs one of; 0 takes every type
    std::set<CString> names;
};

inline int CALLBACK CollectFaceName(const LOGFONTW* pLogFont, const TEXTMETRICW*, DWORD dwType, LPARAM lParam)
{
    auto& filter = *reinterpret_cast<FaceFilter*>(lParam);
    const CString strName(pLogFont->lfFaceName);
    if (pLogFont->lfCharSet != MAC_CHARSET && !strName.IsEmpty() &&
        (filter.dwTypeMask == 0 || (dwType & filter.dwTypeMask) != 0) &&
        !(::GetSystemMetrics(SM_DBCSENABLED) && strName[0] == L'@'))
        filter.names.insert(strName);
    return 1;
}

inline std::set<CString> ScreenFaceNames(DWORD dwTypeMask = 0)
{
    FaceFilter filter{dwTypeMask, {}};
    const HDC hDC = ::GetDC(nullptr);
    LOGFONTW lf{};
    lf.lfCharSet = DEFAULT_CHARSET;
    ::EnumFontFamiliesExW(hDC, &lf, CollectFaceName, reinterpret_cast<LPARAM>(&filter), 0);
    ::ReleaseDC(nullptr, hDC);
    return filter.names;
}
}  // namespace fonttest
