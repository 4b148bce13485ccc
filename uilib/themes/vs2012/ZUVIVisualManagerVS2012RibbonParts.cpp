// More of the Visual Studio 2012 family's ribbon: the accent-filled application button, category
// scroll buttons, collapsed panel buttons, combo drop glyphs and the backstage band.

#include "uilib/themes/vs2012/ZUVIVisualManagerVS2012.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategoryScroll.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"

// Paints ribbon parts in flat accent and bar colours. The scroll, panel button and combo glyph
// methods first test IsRich() and hand their unchanged arguments to the VS2010 theme when it
// fails; the first two do the same for a null element. The application button makes no such test
// and picks its fill from m_bIsAccentLight and the accent colours. The panel button painter works
// from back to front: state fill, image box, then the shared context method on top.
COLORREF CZUVIVisualManagerVS2012::FillApplicationButton(CDC* pDC, CZUVIRibbonMainButton& button)
{
    const BOOL bActive = button.IsHighlighted() || button.IsFocused() || button.IsDroppedDown();
    CRect rect = button.GetRect();
    rect.top += 2;
    rect.right -= 2;
    if (button.IsDisabled())
    {
        ThemeDraw::FillRect(pDC, rect, ZUVIGlobalData.barShadowColor);
        return kNoColor;
    }
    // An idle button without a framed main panel gets no fill, so whatever lies behind it stays
    // visible.
    if (bActive || IsRibbonMainPanelFramed())
    {
        // The active state has to stand out from m_clrAccent, so a light accent is darkened while
        // the others switch to m_clrAccentLight.
        if (m_bIsAccentLight)
            ThemeDraw::FillRect(pDC, rect, bActive ? Darker(m_clrAccent, 0.1) : m_clrAccent);
        else
            ThemeDraw::FillRect(pDC, rect, bActive ? m_clrAccentLight : m_clrAccent);
    }
    if (button.IsFocused())
    {
        rect.DeflateRect(1, 1);
        const auto* pBar = DYNAMIC_DOWNCAST(CZUVIRibbonBar, button.GetParentWnd());
        // With the ribbon open, the bottom edge returns to where it was before the deflation, so
        // the focus frame ends on the last row of the fill. A minimized ribbon keeps the inset on
        // all four sides.
        if (pBar != nullptr && !pBar->IsMinimized())
            rect.bottom++;
        if (ThemeDraw::OnGlass())
            CZUVIDrawManager(*pDC).DrawRect(rect, kNoColor, m_clrAccentHilite);
        else
            pDC->Draw3dRect(rect, m_clrAccentHilite, m_clrAccentHilite);
    }
    return kNoColor;
}

void CZUVIVisualManagerVS2012::OnDrawRibbonCategoryScroll(CDC* pDC, CZUVIRibbonCategoryScroll* pScrollButton)
{
    if (!IsRich() || pScrollButton == nullptr)
    {
        CZUVIVisualManagerVS2010::OnDrawRibbonCategoryScroll(pDC, pScrollButton);
        return;
    }
    const CZUVIRibbonCategoryScroll& button = *pScrollButton;
    CRect rect = button.GetRect();
    rect.bottom--;
    const BOOL bHot = button.IsHighlighted();
    OnFillHighlightedArea(pDC, rect, bHot ? &m_brHighlight : &ZUVIGlobalData.barFaceBrush, nullptr);

    // right-to-left main windows mirror the scroll direction
    const BOOL bLeft = ZUVIGlobalData.isRtlLayout ? !button.IsLeftScroll() : button.IsLeftScroll();
    int nGlyph = bLeft ? CZUVIMenuGlyphSet::ArrowLeftLarge : CZUVIMenuGlyphSet::ArrowRightLarge;
    // Vertical buttons replace the horizontal glyph chosen above but reuse bLeft, where "left" now
    // means up.
    if (button.IsVertical())
        nGlyph = bLeft ? CZUVIMenuGlyphSet::ArrowUpLarge : CZUVIMenuGlyphSet::ArrowDownLarge;
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, GlyphNormal);
    const COLORREF clrFrame = bHot ? m_clrAccentLight : m_clrMenuBorder;
    pDC->Draw3dRect(rect, clrFrame, clrFrame);
}

void CZUVIVisualManagerVS2012::OnDrawRibbonDefaultPaneButton(CDC* pDC, CZUVIRibbonButton* pPanelButton)
{
    if (!IsRich() || pPanelButton == nullptr)
    {
        CZUVIVisualManagerVS2010::OnDrawRibbonDefaultPaneButton(pDC, pPanelButton);
        return;
    }
    CZUVIRibbonButton& button = *pPanelButton;
    // Quick access copies and command list entries are painted like ordinary ribbon buttons,
    // without the image box below.
    if (button.IsQATCopy() || button.IsCommandListItem())
    {
        OnFillRibbonButton(pDC, pPanelButton);
        OnDrawRibbonDefaultPaneButtonContext(pDC, pPanelButton);
        return;
    }
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const COLORREF clrDown = m_Style == Dark ? g.barLightColor : g.barShadowColor;
    CRect rect = button.GetRect();
    rect.right--;
    // Dropped down is tested first, so an open button keeps the full shade even while it is also
    // hot.
    if (button.IsDroppedDown())
        ThemeDraw::FillRect(pDC, rect, clrDown);
    else if (button.IsHighlighted() || button.IsFocused())
        ThemeDraw::FillRect(pDC, rect, Scale(clrDown, 103));

    const CSize image = button.GetImageSize(CZUVIBaseRibbonElement::RibbonImageSmall);
    const CRect full = button.GetRect();
    // The box is centred across the button and starts 10 pixels down. For a button 60 wide at 0,0
    // and a 16x16 image it spans 22,10 to 38,26, and 17,5 to 43,31 once inflated.
    CRect box(CPoint(full.CenterPoint().x - image.cx / 2, full.top + 10), image);
    box.InflateRect(5, 5);
    // Focus alone fills the button but leaves the frame in the menu border colour.
    const BOOL bAccentFrame = m_Style == Dark && (button.IsHighlighted() || button.IsDroppedDown());
    const COLORREF clrFrame = bAccentFrame ? m_clrAccentText : m_clrMenuBorder;
    pDC->FillRect(box, &ZUVIGlobalData.barFaceBrush);
    pDC->Draw3dRect(box, clrFrame, clrFrame);
    OnDrawRibbonDefaultPaneButtonContext(pDC, pPanelButton);
}

COLORREF CZUVIVisualManagerVS2012::GetRibbonComboDropButtonColor(CZUVIBaseRibbonElement* pComboBox, BOOL bDisabled,
                                                                 BOOL bHighlighted)
{
    // the highlighted state asks for the light grey glyph, which stays the older themes'
    if (!IsRich() || bHighlighted || (!bDisabled && !IsDarkTheme()))
        return CZUVIVisualManagerVS2010::GetRibbonComboDropButtonColor(pComboBox, bDisabled, bHighlighted);
    // Only a disabled combo, or an enabled one in the dark theme, gets this far.
    return bDisabled ? m_clrTextDisabled : ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManagerVS2012::OnFillRibbonBarArea(CDC* pDC, CZUVIRibbonBar*, CRect rect)
{
    // Without the rich look nothing is painted here, not even by the older theme.
    if (IsRich())
        OnFillRibbonArea(pDC, rect);
}
