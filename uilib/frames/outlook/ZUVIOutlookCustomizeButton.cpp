/*
 * Draws the button as a theme face carrying either three dots or two stacked glyphs, and puts its
 * drop-down menu together anew on each request. Both jobs find the navigation window through the
 * owner of the parent toolbar, so that owner has to be set first. Without it the button falls back
 * to the stacked glyphs and offers no menu.
 */
#include "uilib/frames/outlook/ZUVIOutlookCustomizeButton.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/outlook/ZUVIOutlookWnd.h"

IMPLEMENT_SERIAL(CZUVIOutlookCustomizeButton, CCustomizeButton, VERSIONABLE_SCHEMA | 1)

namespace outlook_customize_button
{
CString LibraryString(UINT uiID)
{
    // Declared before the load so that it is still in force while LoadString runs; a string that
    // cannot be loaded leaves the result empty.
    CZUVILocalResource localResource;
    CString str;
    str.LoadString(uiID);
    return str;
}

// Null for a missing toolbar and also when its owner is some other kind of window, so callers must
// test the result.
CZUVIOutlookWnd* NavigationOf(CZUVIToolBar* pToolBar)
{
    return pToolBar != nullptr ? DYNAMIC_DOWNCAST(CZUVIOutlookWnd, pToolBar->GetOwner()) : nullptr;
}
}  // namespace outlook_customize_button

void CZUVIOutlookCustomizeButton::OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages*, BOOL, BOOL, BOOL bHighlight,
                                         BOOL, BOOL)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    // An open menu counts as both hot and pressed, which keeps the pressed face after the mouse
    // has moved off into the menu.
    const BOOL bDropped = GetPopupMenu() != nullptr;
    const BOOL bHot = bHighlight || bDropped;
    const int nState = bDropped ? FacePressed : bHot ? FaceHighlighted : FaceNormal;
    pTheme->OnFillButtonInterior(pDC, this, rect, nState);
    pTheme->OnDrawButtonBorder(pDC, this, rect, nState);
    const COLORREF clrText = ZUVIGlobalData.IsHighContrastMode() ? ZUVIGlobalData.barTextColor
                                                                 : pTheme->GetToolbarButtonTextColor(this, nState);
    CZUVIOutlookWnd* pNavigation = outlook_customize_button::NavigationOf(GetParentToolbar());
    if (pNavigation != nullptr && pNavigation->IsCompactLayout())
    {
        // Three dots, the middle one centred, their tops 2 pixels above the middle.
        const int nSide = ZUVIGlobalUtils.ScaleForDpi(4);
        const int nStep = ZUVIGlobalUtils.ScaleForDpi(8);
        const int nTop = rect.CenterPoint().y - ZUVIGlobalUtils.ScaleForDpi(2);
        // With sizes unscaled (side 4, step 8) and the centre at x = 20, the dots start at 10, 18
        // and 26.
        const int nMiddleLeft = rect.CenterPoint().x - nSide / 2;
        CBrush brush(clrText);
        CPen pen(PS_NULL, 0, clrText);
        CBrush* pOldBrush = pDC->SelectObject(&brush);
        CPen* pOldPen = pDC->SelectObject(&pen);
        for (int i = -1; i <= 1; ++i)
            pDC->Ellipse(nMiddleLeft + i * nStep, nTop, nMiddleLeft + i * nStep + nSide + 1, nTop + nSide + 1);
        // The old objects go back before pen and brush are destroyed, because GDI cannot delete an
        // object that is still selected.
        pDC->SelectObject(pOldPen);
        pDC->SelectObject(pOldBrush);
        return;
    }
    CSize sizeGlyph;
    CZUVIMenuGlyphSet::GetSize(&sizeGlyph);
    const int nVariant = CZUVIMenuGlyphSet::GetVariantForColor(clrText, FALSE);
    const CPoint ptCentre = rect.CenterPoint();
    // The upper glyph ends on the centre line and the second uses the same rectangle one glyph
    // height lower: centre y = 20 and height 9 give 11 to 20 and 20 to 29.
    const CRect rectUpper(ptCentre.x - sizeGlyph.cx / 2, ptCentre.y - sizeGlyph.cy, ptCentre.x + sizeGlyph.cx / 2 + 1,
                          ptCentre.y);
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::MoreButtons, rectUpper, nVariant);
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rectUpper + CPoint(0, sizeGlyph.cy), nVariant);
}

CZUVIPopupMenu* CZUVIOutlookCustomizeButton::CreatePopupMenuObject()
{
    using namespace outlook_customize_button;
    CZUVIOutlookWnd* pNavigation = NavigationOf(GetParentToolbar());
    if (CZUVIToolBar::IsCustomizeMode() || pNavigation == nullptr)
        return nullptr;
    CZUVIPopupMenu* pPopup = CZUVIToolbarMenuButton::CreatePopupMenuObject();
    if (pPopup == nullptr)
        return nullptr;
    // The hidden buttons are added first, so the item count tells whether a separator is needed;
    // with none hidden the menu does not begin with a line.
    AddHiddenItems(pPopup);
    if (pPopup->GetItemCount() > 0)
        pPopup->InsertSeparatorAt();
    // In compact mode the layout grants no large buttons, so there is no number to raise or lower.
    if (!pNavigation->IsCompactLayout())
    {
        pPopup->InsertItemAt(new CZUVIToolbarMenuButton(CZUVIOutlookWnd::CmdShowMoreButtons, nullptr, -1,
                                                        LibraryString(IDS_ZUVI_OUTLOOK_MORE_BUTTONS)));
        pPopup->InsertItemAt(new CZUVIToolbarMenuButton(CZUVIOutlookWnd::CmdShowFewerButtons, nullptr, -1,
                                                        LibraryString(IDS_ZUVI_OUTLOOK_FEWER_BUTTONS)));
    }
    pPopup->InsertItemAt(new CZUVIToolbarMenuButton(CZUVIOutlookWnd::CmdNavigationOptions, nullptr, -1,
                                                    LibraryString(IDS_ZUVI_OUTLOOK_OPTIONS)));
    // The message map of the navigation window handles the three command ids used above.
    pPopup->SetMessageTarget(pNavigation);
    return pPopup;
}
