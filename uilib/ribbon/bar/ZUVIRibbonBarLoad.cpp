// Building the ribbon from its description: the description is read, then a ribbon builder turns it
// into the bar's categories, panels and elements.

#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/model/ZUVIRibbonConstructor.h"
#include "uilib/ribbon/model/ZUVIRibbonInfoLoader.h"

namespace ribbon_bar_load
{
// The type is the number 28 carried in a pointer by MAKEINTRESOURCE, so it must never be read as
// text.
const LPCTSTR kResourceType28 = MAKEINTRESOURCE(28);
}

// Both loaders end here, and only after the description was read successfully.
void CZUVIRibbonBar::BuildFromDescription(const CZUVIRibbonInfo& info)
{
    CZUVIRibbonConstructor constructor(info);
    constructor.ConstructRibbonBar(*this);
}

BOOL CZUVIRibbonBar::LoadFromResource(LPCTSTR lpszResID, LPCTSTR lpszResType, HINSTANCE hInstance)
{
    CZUVIRibbonInfo info;
    CZUVIRibbonInfoLoader loader(info);
    // The loader fills info through the reference it holds. A failed read returns before the bar
    // is touched, so its present content stays.
    if (!loader.LoadFromResource(lpszResID, lpszResType, hInstance))
        return FALSE;
    BuildFromDescription(info);
    return TRUE;
}

BOOL CZUVIRibbonBar::LoadFromResourceID(UINT uiResID, LPCTSTR lpszResType, HINSTANCE hInstance)
{
    // MAKEINTRESOURCE carries 16 bits, so LOWORD drops the rest: 0x10005 is looked up as 5.
    return LoadFromResource(MAKEINTRESOURCE(LOWORD(uiResID)), lpszResType, hInstance);
}

BOOL CZUVIRibbonBar::LoadFromResourceType28(LPCTSTR lpszResID, HINSTANCE hInstance)
{
    if (!LoadFromResource(lpszResID, ribbon_bar_load::kResourceType28, hInstance))
        return FALSE;
    // Only the type 28 loaders recalculate the bar themselves, and only after a successful load.
    RecalcAll(TRUE);
    return TRUE;
}

BOOL CZUVIRibbonBar::LoadFromResourceType28ID(UINT uiResID, HINSTANCE hInstance)
{
    return LoadFromResourceType28(MAKEINTRESOURCE(LOWORD(uiResID)), hInstance);
}

BOOL CZUVIRibbonBar::LoadFromBuffer(LPCTSTR lpszBuffer)
{
    CZUVIRibbonInfo info;
    CZUVIRibbonInfoLoader loader(info);
    if (!loader.LoadFromBuffer(lpszBuffer))
        return FALSE;
    BuildFromDescription(info);
    return TRUE;
}

void CZUVIRibbonBar::SetOwnedApplicationButton(CZUVIRibbonMainButton* pButton, CSize sizeButton)
{
    // The bar switches to the new button before reset drops the one owned until now. Ownership of
    // pButton passes to the bar.
    SetApplicationButton(pButton, sizeButton);
    m_pOwnedMainButton.reset(pButton);
}
