// The global data's window classes, cursor and icon caches, parent backgrounds and command-id tests.
#include "uilib/core/globals/ZUVIGlobalData.h"

#include "uilib/bars/managers/ZUVIUserToolsManager.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/application/ZUVIWinApp.h"
#include "uilib/docking/panes/ZUVIDialogBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/graphics/svg/ZUVISVGImageList.h"
#include "resources/uilib/uilib_res.h"

#include <algorithm>
#include <iterator>

namespace
{
HICON LoadIconOnce(HICON (&cache)[2], int id, BOOL bLarge, const int (&smallSize)[2], const int (&largeSize)[2])
{
    HICON& icon = cache[bLarge ? 1 : 0];
    if (icon == nullptr)
    {
        CZUVILocalResource libraryResources;
        const int(&size)[2] = bLarge ? largeSize : smallSize;
        icon = static_cast<HICON>(::LoadImageW(AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_GROUP_ICON),
                                               MAKEINTRESOURCE(id), IMAGE_ICON, size[0], size[1], LR_SHARED));
    }
    return icon;
}

// The slot of a standard cursor in the scaled-cursor cache (cross, wait, I-beam, up arrow), or -1.
int ScaledCursorSlot(LPCTSTR lpszCursorId)
{
    const LPCTSTR cursors[] = {IDC_CROSS, IDC_WAIT, IDC_IBEAM, IDC_UPARROW};
    const auto found = std::find(std::begin(cursors), std::end(cursors), lpszCursorId);
    return found == std::end(cursors) ? -1 : int(found - std::begin(cursors));
}

BOOL ParentIsDialogBar(HWND hParent)
{
    const CWnd* pParent = CWnd::FromHandlePermanent(hParent);
    return pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CZUVIDialogBar));
}
}  // namespace

// One class serves every window whose kind has the same prefix.
CString CZUVIGlobalData::RegisterLibraryWindowClass(LPCTSTR lpszPrefix)
{
    const HINSTANCE instance = AfxGetInstanceHandle();
    const HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
    const HBRUSH background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    CString name;
    // handles in full (pointer-sized "%Ix"): cut to 32 bits, names of two modules could collide
    name.Format(L"%s:%Ix:%x:%Ix:%Ix", lpszPrefix, UINT_PTR(instance), UINT(CS_DBLCLKS), UINT_PTR(arrow),
                UINT_PTR(background));
    WNDCLASSW existing{};
    if (!::GetClassInfoW(instance, name, &existing))
    {
        WNDCLASSW windowClass{CS_DBLCLKS, ::DefWindowProcW, 0, 0, instance, nullptr, arrow, background, nullptr, name};
        if (!AfxRegisterClass(&windowClass))
            AfxThrowResourceException();
    }
    return name;
}

HCURSOR CZUVIGlobalData::LoadHandCursor()
{
    if (handCursor != nullptr)
        return handCursor;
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

HCURSOR CZUVIGlobalData::LoadScaledCursor(LPCTSTR lpszCursorId)
{
    if (std::count(std::begin(scaledStandardCursors), std::end(scaledStandardCursors), nullptr) != 0)
        LoadScaledCursorImages();
    const int slot = ScaledCursorSlot(lpszCursorId);
    return slot < 0 ? nullptr : scaledStandardCursors[slot];
}

namespace
{
// The library's SVG icon list drawn at icon size; empty when the list cannot be loaded.
void LoadIconListAtIconSize(CZUVIToolBarImages& strip)
{
    CZUVILocalResource libraryResources;
    CZUVISVGImageList images;
    if (!images.Load(IDR_ZUVI_ICON_LIST))
        return;
    const int side = ::GetSystemMetrics(SM_CYICON);
    strip.SetImageSize(SIZE{side, side});
    strip.AddFromSVGList(images);
}

// Missing entries of a cache are made from the icon list's images; one that cannot be made stays
// null and is asked for again.
template <size_t N>
void ExtractMissingIcons(HICON (&cache)[N], const int (&imageOfSlot)[N])
{
    CZUVIToolBarImages strip;
    LoadIconListAtIconSize(strip);
    if (strip.GetCount() == 0)
        return;
    for (size_t slot = 0; slot < N; ++slot)
    {
        if (cache[slot] == nullptr)
            cache[slot] = strip.ExtractIcon(imageOfSlot[slot]);
    }
}
}  // namespace

// The cursors are cells of the library's SVG icon list drawn at icon size.
void CZUVIGlobalData::LoadScaledCursorImages()
{
    // The list's image of each slot: cross, wait, I-beam, up arrow.
    static constexpr int kImageOfSlot[] = {4, 6, 1, 5};
    ExtractMissingIcons(scaledStandardCursors, kImageOfSlot);
}

HICON CZUVIGlobalData::GetStdMessageIcon(LPCTSTR lpszIconId)
{
    // The list's image for the hand (error), question, exclamation (warning) and asterisk
    // (information) icons.
    static constexpr int kImageOfSlot[] = {1, 6, 4, 5};
    const UINT_PTR id = reinterpret_cast<UINT_PTR>(lpszIconId);
    const UINT_PTR first = reinterpret_cast<UINT_PTR>(IDI_HAND);
    if (!IS_INTRESOURCE(lpszIconId) || id < first || id >= first + std::size(stdMessageIcons))
        return nullptr;
    if (std::count(std::begin(stdMessageIcons), std::end(stdMessageIcons), nullptr) != 0)
        ExtractMissingIcons(stdMessageIcons, kImageOfSlot);
    return stdMessageIcons[id - first];
}

BOOL CZUVIGlobalData::PaintParentBackground(CWnd* pWnd, CDC* pDC, LPCRECT lpClipRect)
{
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr || pDC == nullptr)
        return FALSE;
    const HWND child = pWnd->GetSafeHwnd();
    const HWND parent = ::GetParent(child);
    CZUVIClipSelector clip(*pDC);
    if (lpClipRect != nullptr)
        clip.SelectRect(*lpClipRect);

    BOOL painted =
        ::SendMessageW(parent, RUVO_ONERASECHILDCONTROLBACKGROUND, WPARAM(pDC->GetSafeHdc()), LPARAM(child)) != 0;
    // A dialog bar draws its own face; the visual styles would paint the frame's under its controls.
    if (!painted && pfnDrawThemeParentBackground != nullptr && !ParentIsDialogBar(parent))
        painted = pfnDrawThemeParentBackground(child, pDC->GetSafeHdc(), lpClipRect) == S_OK;
    if (!painted)
    {
        // The parent paints in its own client coordinates: move the origin to where the child sits.
        POINT offset{0, 0};
        ::MapWindowPoints(child, parent, &offset, 1);
        CZUVIWindowOrgSelector origin(*pDC, pDC->GetWindowOrg() + CSize(offset.x, offset.y));
        painted = ::SendMessageW(parent, WM_ERASEBKGND, WPARAM(pDC->GetSafeHdc()), 0) != 0;
    }
    return painted;
}

BOOL ZUVIIsStandardCommandId(UINT nID)
{
    return (nID >= 0xE110 && nID <= 0xE11F) || (nID >= 0xE210 && nID <= 0xE21F) || (nID >= 0xF000 && nID <= 0xF1EF) ||
           nID >= 0xFF00 || (g_pUserToolsManager != nullptr && nID == g_pUserToolsManager->GetToolsEntryCmd());
}

CFrameWnd* ZUVIFindParentFrameWnd(const CWnd* pWnd, BOOL bStopAtTopLevel)
{
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
        return nullptr;
    for (const CWnd* pCurrent = pWnd;;)
    {
        if (pCurrent->IsKindOf(RUNTIME_CLASS(CZUVIMiniFrameWnd)))
            pCurrent = pCurrent->GetOwner();
        else if (bStopAtTopLevel && (pCurrent->GetStyle() & WS_CHILD) == 0)
            return nullptr;
        else
            pCurrent = pCurrent->GetParent();
        if (pCurrent == nullptr)
            return nullptr;
        if (pCurrent->IsFrameWnd())
            return static_cast<CFrameWnd*>(const_cast<CWnd*>(pCurrent));
    }
}

UINT ZUVIGetAppReservedCommandId()
{
    const CZUVIWinApp* pApp = ZUVIGetWinApp();
    return pApp != nullptr ? pApp->m_nAppReservedCommandId : 0;
}

// --- window classes of the library's own windows ---

LPCTSTR CZUVIGlobalData::RegisterWindowClass(LPCTSTR lpszClassNamePrefix)
{
    WNDCLASS wndClass{};
    wndClass.style = CS_DBLCLKS;
    wndClass.lpfnWndProc = ::DefWindowProc;
    wndClass.hInstance = AfxGetInstanceHandle();
    wndClass.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    wndClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wndClass.lpszClassName = lpszClassNamePrefix;
    return AfxRegisterClass(&wndClass) ? lpszClassNamePrefix : nullptr;
}
