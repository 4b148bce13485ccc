// The global data's window classes, cursor and icon caches, parent backgrounds and command-id tests.
#include "uilib/core/ZUVIGlobalData.h"

#include "uilib/core/ZUVILocalResource.h"
#include "uilib/core/ZUVIRegisteredMessages.h"
#include "uilib/drawing/ZUVIGdiSelectors.h"
#include "uilib/resources/uilib_res.h"

namespace
{
// Slot 0 of the cache holds the small icon and slot 1 the large one. A filled slot is returned
// without looking at id, so each icon id needs a cache of its own.
HICON LoadIconOnce(HICON (&cache)[2], int id, BOOL bLarge, const int (&smallSize)[2], const int (&largeSize)[2])
{
    HICON& icon = cache[bLarge ? 1 : 0];
    // A failed load leaves the slot null, so the caller gets null and the next call tries again.
    if (icon == nullptr)
    {
        // Must precede the lookup and stay in scope through it, so that it is in force while
        // AfxFindResourceHandle picks the module.
        CZUVILocalResource libraryResources;
        const int(&size)[2] = bLarge ? largeSize : smallSize;
        // LR_SHARED leaves the icon with the system, so callers must not destroy it.
        icon = static_cast<HICON>(::LoadImageW(AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_GROUP_ICON),
                                               MAKEINTRESOURCE(id), IMAGE_ICON, size[0], size[1], LR_SHARED));
    }
    return icon;
}
}  // namespace

// One class serves every window whose kind has the same prefix.
CString CZUVIGlobalData::RegisterLibraryWindowClass(LPCTSTR lpszPrefix)
{
    const HINSTANCE instance = AfxGetInstanceHandle();
    const HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
    // A class brush may be a system colour index plus one; the offset keeps index 0 distinct from
    // a null brush.
    const HBRUSH background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    // The name encodes the class attributes, so equal attributes give an equal name. Prefix
    // "Grid", instance 0x400000 and arrow 0x10003 give "Grid:400000:8:10003:10".
    CString name;
    // handles in full (pointer-sized "%Ix"): cut to 32 bits, names of two modules could collide
    name.Format(L"%s:%Ix:%x:%Ix:%Ix", lpszPrefix, UINT_PTR(instance), UINT(CS_DBLCLKS), UINT_PTR(arrow),
                UINT_PTR(background));
    WNDCLASSW existing{};
    if (!::GetClassInfoW(instance, name, &existing))
    {
        WNDCLASSW windowClass{CS_DBLCLKS, ::DefWindowProcW, 0, 0, instance, nullptr, arrow, background, nullptr, name};
        // Failure throws, so a returned name always belongs to a registered class.
        if (!AfxRegisterClass(&windowClass))
            AfxThrowResourceException();
    }
    return name;
}

HCURSOR CZUVIGlobalData::LoadHandCursor()
{
    if (handCursor != nullptr)
        return handCursor;
    // These systems have no IDC_HAND of their own, so the library's cursor stands in.
    if (isWinNT4 || isWin9x)
    {
        CZUVILocalResource libraryResources;
        handCursor = ::LoadCursorW(AfxFindResourceHandle(MAKEINTRESOURCE(IDC_ZUVI_HAND), RT_GROUP_CURSOR),
                                   MAKEINTRESOURCE(IDC_ZUVI_HAND));
    }
    else
        handCursor = ::LoadCursorW(nullptr, IDC_HAND);
    return handCursor;
}

HICON CZUVIGlobalData::GetFallbackIcon(BOOL bLarge)
{
    return LoadIconOnce(fallbackIcons, IDI_ZUVI_LINK, bLarge, smallIconSize, largeIconSize);
}

HICON CZUVIGlobalData::GetAlternateFallbackIcon(BOOL bLarge)
{
    return LoadIconOnce(alternateFallbackIcons, IDI_ZUVI_PROGRAM, bLarge, smallIconSize, largeIconSize);
}

BOOL CZUVIGlobalData::PaintParentBackground(CWnd* pWnd, CDC* pDC, LPCRECT lpClipRect)
{
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr || pDC == nullptr)
        return FALSE;
    const HWND child = pWnd->GetSafeHwnd();
    const HWND parent = ::GetParent(child);
    // Declared at function level so the clip covers all three painting attempts below.
    CZUVIClipSelector clip(*pDC);
    if (lpClipRect != nullptr)
        clip.SelectRect(*lpClipRect);

    BOOL painted = ::SendMessageW(parent, RUVO_ONERASECHILDCONTROLBACKGROUND, WPARAM(pDC->GetSafeHdc()),
                                  LPARAM(child)) != 0;
    // The pointer is null where the theme function is unavailable; the plain erase below then
    // takes over.
    if (!painted && pfnDrawThemeParentBackground != nullptr)
        painted = pfnDrawThemeParentBackground(child, pDC->GetSafeHdc(), lpClipRect) == S_OK;
    if (!painted)
    {
        // The parent paints in its own client coordinates: move the origin to where the child sits.
        POINT offset{0, 0};
        ::MapWindowPoints(child, parent, &offset, 1);
        // For a child at (10, 20) in its parent and an origin of (0, 0), the origin becomes (10,
        // 20), so the parent's pixel there lands on the child's top left corner.
        CZUVIWindowOrgSelector origin(*pDC, pDC->GetWindowOrg() + CSize(offset.x, offset.y));
        painted = ::SendMessageW(parent, WM_ERASEBKGND, WPARAM(pDC->GetSafeHdc()), 0) != 0;
    }
    return painted;
}

BOOL ZUVIIsStandardCommandId(UINT nID)
{
    // Bounds are inclusive: 0xE11F passes and 0xE120 does not. The last range has no upper limit,
    // so values above 0xFFFF pass too.
    return (nID >= 0xE110 && nID <= 0xE11F) || (nID >= 0xE210 && nID <= 0xE21F) || (nID >= 0xF000 && nID <= 0xF1EF) ||
           nID >= 0xFF00;
}
