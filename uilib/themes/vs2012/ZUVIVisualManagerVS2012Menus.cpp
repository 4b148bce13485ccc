// Popup menus of the Visual Studio 2012 family: the Office XP menu structure in flat colours, check
// marks and arrows from the recoloured menu glyph set, a dotted accent grip on tear-off bars.

#include "uilib/themes/vs2012/ZUVIVisualManagerVS2012.h"

#include "uilib/bars/customize/ZUVICustomizeMenuButton.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/windows/ZUVIWnd.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstageView.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBar.h"

namespace
{
// Paints the parts of popup menus: item highlight, image margin, check box and glyph, borders,
// scroll arrows and tear-off grip. Many painters test IsRich() first and hand over to an inherited
// version when it is false; otherwise they choose by m_Style among brushes and colours that the
// palette rebuild must already have filled. A checked item is put together from separate calls for
// cell fill, cell border and glyph, which share the small predicates below so that they agree on
// its state. The 2013 and 2019 classes replace a few of these steps and pass the remaining cases
// to their parent class.
constexpr UINT kCheckedMenuButton = 0x800000;
// The nState value that the 2013 and 2019 image cell fills treat as highlighted; other values take
// their normal branch.
constexpr int kHighlightedState = 2;

// A null button counts as unchecked, so a painter that returns on FALSE may dereference the button
// afterwards.
BOOL IsCheckedItem(const CZUVIToolbarButton* pButton)
{
    return pButton != nullptr && (pButton->m_nStyle & CZUVIToolbarButton::StateChecked) != 0;
}

BOOL IsDisabledItem(const CZUVIToolbarButton* pButton)
{
    return pButton != nullptr && (pButton->m_nStyle & CZUVIToolbarButton::StateDisabled) != 0;
}

BOOL IsCustomizeMenuButton(const CZUVIToolbarButton* pButton)
{
    return pButton != nullptr && pButton->IsKindOf(RUNTIME_CLASS(CZUVICustomizeMenuButton));
}

// A checked item drawn with its own image rather than a check glyph.
BOOL HasImage(const CZUVIToolbarButton* pButton)
{
    // A negative index means no active image. Customize menu buttons answer FALSE whatever their
    // image, so the 2012 border gives them the double frame of an imageless item.
    return pButton != nullptr && pButton->GetActiveImage() >= 0 && !IsCustomizeMenuButton(pButton);
}

BOOL IsOnGlassWindow(const CZUVIToolbarButton* pButton)
{
    // The downcast yields null when the parent is not a CZUVIWnd, and such an item then counts as
    // not being on glass.
    auto* pOwner = pButton != nullptr ? DYNAMIC_DOWNCAST(CZUVIWnd, pButton->GetParentWnd()) : nullptr;
    return pOwner != nullptr && pOwner->IsOnGlass();
}

void Outline(CDC* pDC, CRect rect, COLORREF color)
{
    // Giving both sides the same colour turns the 3D rectangle into a flat frame, one pixel wide,
    // along the inside of rect.
    pDC->Draw3dRect(rect, color, color);
}
}  // namespace

COLORREF CZUVIVisualManagerVS2012::GetMenuItemTextColor(CZUVIToolbarButton* pButton, BOOL bHighlighted, BOOL bDisabled)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::GetMenuItemTextColor(pButton, bHighlighted, bDisabled);
    // bHighlighted plays no part here; the colour of highlighted text comes from
    // OnHighlightMenuItem through its clrText argument.
    return bDisabled ? m_clrTextDisabled : ZUVIGlobalData.barTextColor;
}

// Answers the glyph variant for the item's marks.
BOOL CZUVIVisualManagerVS2012::IsMenuItemDrawnHighlighted(CZUVIToolbarButton* pButton, CRect rect, CWnd* pWnd,
                                                          BOOL bHighlight)
{
    // BOOL is an int, which lets a glyph variant travel through it; reducing the result to TRUE or
    // FALSE would lose the variant. The blue palette and items on glass keep the inherited answer.
    if (!IsRich() || m_Style == Blue || IsOnGlassWindow(pButton))
        return CZUVIVisualManagerVS2010::IsMenuItemDrawnHighlighted(pButton, rect, pWnd, bHighlight);
    // Tested before bHighlight, so a disabled item keeps the Silver glyph even while it is
    // highlighted.
    if (IsDisabledItem(pButton))
        return CZUVIMenuGlyphSet::Silver;
    if (bHighlight)
        return m_bIsAccentLight ? CZUVIMenuGlyphSet::Plain : CZUVIMenuGlyphSet::White;
    return m_Style == Dark ? CZUVIMenuGlyphSet::White : CZUVIMenuGlyphSet::Plain;
}

void CZUVIVisualManagerVS2012::OnHighlightMenuItem(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, COLORREF& clrText)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnHighlightMenuItem(pDC, pButton, rect, clrText);
        return;
    }
    // A disabled item gets only a thin frame, without a fill, and clrText keeps the value the
    // caller put in.
    if (IsDisabledItem(pButton))
    {
        rect.DeflateRect(1, 1);
        Outline(pDC, rect, m_clrMenuSeparator);
        return;
    }
    // The fill stays two pixels inside the item, so a strip of menu background remains visible
    // around it.
    rect.DeflateRect(2, 2);
    OnFillHighlightedArea(pDC, rect, &m_brHighlight, pButton);
    clrText = GetHighlightedMenuItemTextColor(pButton);
}

void CZUVIVisualManagerVS2012::OnFillMenuImageMargin(CDC* pDC, CRect rect)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnFillMenuImageMargin(pDC, rect);
        return;
    }
    if (m_Style == Blue)
    {
        // Names the 2008 class directly, so the 2010 version is skipped for the blue palette.
        CZUVIVisualManagerVS2008::OnFillMenuImageMargin(pDC, rect);
        return;
    }
    // The incoming right edge is ignored and the width is worked out from the image size. With
    // rect.left 10, an image 16 wide and a margin of 4, left becomes 9 and right becomes 9 + 16 +
    // 8 + 2 = 35.
    rect.left--;
    rect.right = rect.left + CZUVIToolBar::GetScaledMenuImageSize().cx +
                 2 * GetPopupMenuImageMargin(CZUVIPopupMenu::GetCurrentMenu()) + 2;
    pDC->FillRect(rect, &m_brHighlight);
}

void CZUVIVisualManagerVS2012::OnFillMenuImageRect(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnFillMenuImageRect(pDC, pButton, rect, nState);
        return;
    }
    // outside the blue palette the check stands on the menu without a box
    if (m_Style == Blue && IsCheckedItem(pButton) && HasImage(pButton))
        OnFillButtonInterior(pDC, pButton, rect, nState);
}

void CZUVIVisualManagerVS2012::OnDrawMenuImageRectBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawMenuImageRectBorder(pDC, pButton, rect, nState);
        return;
    }
    if (!IsCheckedItem(pButton))
        return;
    const BOOL bDark = m_Style == Dark;
    // In customize mode a disabled item falls through to the borders below and looks like an
    // enabled one.
    if (IsDisabledItem(pButton) && !CZUVIToolBar::IsCustomizeMode())
    {
        Outline(pDC, rect, ZUVIGlobalData.barShadowColor);
        return;
    }
    if (!HasImage(pButton))
    {
        // Two nested one-pixel frames make a ring two pixels thick. The style bit chooses the
        // stronger of two greys: RGB(30, 30, 30) instead of RGB(113, 113, 113) on the lighter
        // palettes, and RGB(241, 241, 241) instead of RGB(153, 153, 153) on the dark one.
        const BOOL bMarked = (pButton->m_nStyle & kCheckedMenuButton) != 0;
        const COLORREF color = bMarked ? (bDark ? RGB(241, 241, 241) : RGB(30, 30, 30))
                                       : (bDark ? RGB(153, 153, 153) : RGB(113, 113, 113));
        Outline(pDC, rect, color);
        rect.DeflateRect(1, 1);
        Outline(pDC, rect, color);
        return;
    }
    Outline(pDC, rect, m_Style == Blue ? m_clrHighlightBorder : m_clrHighlightDn);
}

void CZUVIVisualManagerVS2012::OnDrawMenuCheck(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, BOOL bHighlighted,
                                               BOOL bRadio)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawMenuCheck(pDC, pButton, rect, bHighlighted, bRadio);
        return;
    }
    rect.DeflateRect(0, 1);
    // Gray is the default, and its colour comes from m_clrGrayGlyph through RecolorGlyphs.
    // Disabled outranks highlighted, so a disabled item shows Silver in either state.
    int nVariant = CZUVIMenuGlyphSet::Gray;
    if (IsDisabledItem(pButton))
        nVariant = CZUVIMenuGlyphSet::Silver;
    else if (bHighlighted)
        nVariant = m_Style == Dark ? CZUVIMenuGlyphSet::Silver : CZUVIMenuGlyphSet::DarkGray;
    CZUVIMenuGlyphSet::Draw(pDC, bRadio ? CZUVIMenuGlyphSet::Radio : CZUVIMenuGlyphSet::Check, rect, nVariant);
}

void CZUVIVisualManagerVS2012::OnDrawMenuBorder(CDC* pDC, CZUVIPopupMenu* pMenu, CRect rect)
{
    // only a menu dropped from a menu bar joins its parent button
    CZUVIToolBar* pParentBar = pMenu != nullptr ? pMenu->GetParentToolBar() : nullptr;
    const BOOL bJoinsParent = pParentBar != nullptr && (pParentBar->IsKindOf(RUNTIME_CLASS(CZUVIMenuBar)) ||
                                                        pParentBar->IsKindOf(RUNTIME_CLASS(CZUVIPopupMenuBar)));
    // The inherited painter reads the setting from the member, so it is switched off just for this
    // call and put back afterwards. Without the restore, one context menu would turn off the
    // joined look for later menus too.
    const BOOL bConnect = m_bConnectMenuToParent;
    if (!bJoinsParent)
        m_bConnectMenuToParent = FALSE;
    CZUVIVisualManagerVS2010::OnDrawMenuBorder(pDC, pMenu, rect);
    m_bConnectMenuToParent = bConnect;
}

void CZUVIVisualManagerVS2012::OnDrawMenuResizeBar(CDC* pDC, CRect rect, UINT nResize)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawMenuResizeBar(pDC, rect, nResize);
        return;
    }
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    OnDrawMenuResizeGripper(pDC, rect, nResize, m_Style == Dark ? ZUVIGlobalData.barTextColor : m_clrMenuBorder);
}

void CZUVIVisualManagerVS2012::OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bScrollDown, BOOL bHighlighted,
                                                      BOOL bPressed, BOOL bDisabled)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawMenuScrollButton(pDC, rect, bScrollDown, bHighlighted, bPressed, bDisabled);
        return;
    }
    // Stretches the button one pixel upwards, so the fill also covers the row just above it.
    rect.top--;
    pDC->FillRect(rect, bHighlighted ? &m_brHighlight : &ZUVIGlobalData.barFaceBrush);
    // The arrow variant is chosen from the colour that was just filled behind it, so brush and
    // colour must be switched together. Pressed and disabled have no look of their own in this
    // branch.
    const COLORREF back = bHighlighted ? m_clrHighlight : ZUVIGlobalData.barFaceColor;
    CZUVIMenuGlyphSet::Draw(pDC, bScrollDown ? CZUVIMenuGlyphSet::ArrowDown : CZUVIMenuGlyphSet::ArrowUp, rect,
                            CZUVIMenuGlyphSet::GetVariantForColor(back, TRUE));
}

void CZUVIVisualManagerVS2012::OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bActive)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawTearOffCaption(pDC, rect, bActive);
        return;
    }
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    // Each dot sits in a cell a little narrower than the bar is high. A bar too low for a cell
    // shows only the background.
    const int nCell = rect.Height() - ZUVIGlobalUtils.ScaleForDpi(2);
    if (nCell <= 0)
        return;
    const COLORREF color = bActive ? m_clrAccent : ZUVIGlobalData.barTextColor;
    const int nInsetX = ZUVIGlobalUtils.ScaleForDpi(2);
    const int nInsetY = ZUVIGlobalUtils.ScaleForDpi(3);
    const int nCenter = rect.CenterPoint().x;
    CZUVIDrawManager dm(*pDC);
    // Six cells lie evenly around the centre. At unscaled DPI with a height of 10 and the centre
    // at 50, nCell is 8 and x runs 26, 34, 42, 50, 58, 66; the insets then leave dots of 4 by 4
    // pixels.
    for (int x = nCenter - 3 * nCell; x < nCenter + 3 * nCell; x += nCell)
    {
        CRect dot(x, rect.top, x + nCell, rect.bottom);
        dot.DeflateRect(nInsetX, nInsetY);
        dm.DrawEllipse(dot, color, color);
    }
}

void CZUVIVisualManagerVS2012::OnDrawSeparator(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rect, BOOL bHorizontal)
{
    // Ribbon status bars get no separator at all, whether or not IsRich() holds.
    if (pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(CZUVIRibbonStatusBar)))
        return;
    // Only a backstage view has its own line here. Other bars, and a null bar, go straight to the
    // XP painter, past the classes in between.
    if (!IsRich() || pBar == nullptr || !pBar->IsKindOf(RUNTIME_CLASS(CZUVIRibbonBackstageView)))
    {
        CZUVIVisualManagerXP::OnDrawSeparator(pDC, pBar, rect, bHorizontal);
        return;
    }
    // The backstage line is horizontal through the middle of rect, whatever bHorizontal says.
    const int y = rect.CenterPoint().y;
    ThemeDraw::DrawLine(pDC, CPoint(rect.left, y), CPoint(rect.right, y),
                        m_bIsAccentLight ? m_clrAccentText : Lighter(m_clrAccent, 0.2));
}

int CZUVIVisualManagerVS2012::OnDrawShowAllMenuItems(CDC* pDC, CRect rect, int nState)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::OnDrawShowAllMenuItems(pDC, rect, nState);
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::PageDown, rect,
                            m_Style == Dark ? CZUVIMenuGlyphSet::White : CZUVIMenuGlyphSet::Plain);
    // The painter reports the height it used, which here is the full height of rect.
    return rect.Height();
}

int CZUVIVisualManagerVS2012::GetShowAllMenuItemsHeight(CDC* pDC, CSize size)
{
    // Calls the root manager by name, so the height overrides of the classes in between do not
    // take part.
    return CZUVIVisualManager::GetShowAllMenuItemsHeight(pDC, size);
}

void CZUVIVisualManagerVS2013::OnDrawMenuImageRectBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    // A checked item without an image has no border in this look; the cell fill alone marks it.
    // Customize menu buttons need their own test because HasImage is FALSE for them as well, and
    // they keep the 2012 frame.
    if (IsRich() && IsCheckedItem(pButton) && !HasImage(pButton) && !IsCustomizeMenuButton(pButton))
        return;
    CZUVIVisualManagerVS2012::OnDrawMenuImageRectBorder(pDC, pButton, rect, nState);
}

void CZUVIVisualManagerVS2013::OnFillMenuImageRect(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2012::OnFillMenuImageRect(pDC, pButton, rect, nState);
        return;
    }
    if (!IsCheckedItem(pButton) || IsDisabledItem(pButton) || IsCustomizeMenuButton(pButton))
        return;
    // Highlight is decided before the image test, so items with and without an image look the same
    // here. The light palette adds nothing, which leaves the item highlight showing through the
    // cell.
    if (nState == kHighlightedState)
    {
        if (m_Style == Light)
            return;
        rect.DeflateRect(1, 1);
        pDC->FillSolidRect(rect, Lighter(m_clrHighlight, 0.12));
        return;
    }
    if (HasImage(pButton))
    {
        OnFillButtonInterior(pDC, pButton, rect, nState);
        return;
    }
    rect.DeflateRect(1, 1);
    pDC->FillSolidRect(rect, ZUVIGlobalData.barFaceColor);
}

void CZUVIVisualManagerVS2019::OnHighlightMenuItem(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, COLORREF& clrText)
{
    // Only enabled items of the blue palette differ: the fill covers the whole rect, without the
    // two-pixel inset of the 2012 look.
    if (!IsRich() || m_Style != Blue || IsDisabledItem(pButton))
    {
        CZUVIVisualManagerVS2013::OnHighlightMenuItem(pDC, pButton, rect, clrText);
        return;
    }
    pDC->FillSolidRect(rect, m_clrHighlightMenuItem);
    clrText = ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManagerVS2019::OnFillMenuImageRect(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    if (!IsRich() || m_Style != Blue)
    {
        CZUVIVisualManagerVS2013::OnFillMenuImageRect(pDC, pButton, rect, nState);
        return;
    }
    if (!IsCheckedItem(pButton) || IsDisabledItem(pButton))
        return;
    // Filled twice to get a frame without a pen: in a 20 by 20 cell the highlighted state repaints
    // the inner 18 by 18, and the first colour survives as a one-pixel edge.
    pDC->FillSolidRect(rect, RGB(249, 252, 255));
    if (nState == kHighlightedState)
    {
        rect.DeflateRect(1, 1);
        pDC->FillSolidRect(rect, RGB(255, 248, 223));
    }
}
