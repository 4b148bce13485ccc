#pragma once
// The screen's font families as the platform reports them, which the font combo boxes must list.

#include "platform/mfc/Mfc.h"

#include <set>
#include <utility>

namespace fonttest
{
// Face names with the script each is reported in, ordered by their texts.
struct FaceOrder
{
    bool operator()(const std::pair<CString, CString>& a, const std::pair<CString, CString>& b) const
    {
        const int nByName = a.first.Compare(b.first);
        return nByName != 0 ? nByName < 0 : a.second.Compare(b.second) < 0;
    }
};
using Faces = std::set<std::pair<CString, CString>, FaceOrder>;

struct FaceFilter
{
    DWORD dwTypeMask = 0;  // font types a family needs one of; 0 takes every type
    Faces faces;
};

inline int CALLBACK CollectFace(const LOGFONTW* pLogFont, const TEXTMETRICW*, DWORD dwType, LPARAM lParam)
{
    auto& filter = *reinterpret_cast<FaceFilter*>(lParam);
    const CString strName(pLogFont->lfFaceName);
    if (pLogFont->lfCharSet != MAC_CHARSET && !strName.IsEmpty() &&
        (filter.dwTypeMask == 0 || (dwType & filter.dwTypeMask) != 0) &&
        !(::GetSystemMetrics(SM_DBCSENABLED) && strName[0] == L'@'))
        filter.faces.insert({strName, CString(reinterpret_cast<const ENUMLOGFONTEXW*>(pLogFont)->elfScript)});
    return 1;
}

inline Faces ScreenFaces(DWORD dwTypeMask = 0)
{
    FaceFilter filter{dwTypeMask, {}};
    const HDC hDC = ::GetDC(nullptr);
    LOGFONTW lf{};
    lf.lfCharSet = DEFAULT_CHARSET;
    ::EnumFontFamiliesExW(hDC, &lf, CollectFace, reinterpret_cast<LPARAM>(&filter), 0);
    ::ReleaseDC(nullptr, hDC);
    return filter.faces;
}

inline std::set<CString> ScreenFaceNames(DWORD dwTypeMask = 0)
{
    std::set<CString> names;
    for (const auto& face : ScreenFaces(dwTypeMask))
        names.insert(face.first);
    return names;
}
}  // namespace fonttest
