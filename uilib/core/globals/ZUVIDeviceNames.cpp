#include "uilib/core/globals/ZUVIDeviceNames.h"

#include <algorithm>

namespace devicenames
{
// The digits the system reads after "COM" and "LPT", the superscripts among them.
bool IsPortDigit(wchar_t c)
{
    return (c >= L'0' && c <= L'9') || c == L'\x00B9' || c == L'\x00B2' || c == L'\x00B3';
}
}  // namespace devicenames

BOOL ZUVIIsDeviceName(LPCTSTR lpszPath)
{
    if (lpszPath == nullptr)
        return FALSE;
    const CString path(lpszPath);
    const int slash = std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
    // The system drops what follows the first dot or colon, and the blanks before it.
    CString name = path.Mid(slash + 1).SpanExcluding(L".:");
    name.TrimRight();
    name.MakeUpper();
    for (LPCTSTR device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"})
    {
        if (name == device)
            return TRUE;
    }
    return name.GetLength() == 4 && (name.Left(3) == L"COM" || name.Left(3) == L"LPT") &&
           devicenames::IsPortDigit(name[3]);
}

BOOL ZUVIIsInDeviceNamespace(LPCTSTR lpszPath)
{
    const CString path(lpszPath != nullptr ? lpszPath : L"");
    if (path.GetLength() < 4 || !ZUVIIsPathSeparator(path[0]) || !ZUVIIsPathSeparator(path[1]) ||
        !ZUVIIsPathSeparator(path[3]))
        return FALSE;
    if (path[2] == L'.')
        return TRUE;
    if (path[2] != L'?')
        return FALSE;
    const CString rest = path.Mid(4);
    const bool bDriveFile = rest.GetLength() >= 3 && rest[1] == L':' && ZUVIIsPathSeparator(rest[2]);
    const bool bShare =
        rest.GetLength() >= 4 && rest.Left(3).CompareNoCase(L"UNC") == 0 && ZUVIIsPathSeparator(rest[3]);
    return !bDriveFile && !bShare;
}
