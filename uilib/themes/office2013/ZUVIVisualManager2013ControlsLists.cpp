// How the Office 2013 family paints list boxes, header controls, spin buttons, tile views,
// breadcrumbs and the menu-bar highlight: flat fills in the highlight tints, and the page lists of
// property sheets and the recent-files list in the colours of the page they sit on.

#include "uilib/themes/office2013/ZUVIVisualManager2013.h"

#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/controls/lists/ZUVIHeaderCtrl.h"
#include "uilib/controls/lists/ZUVIListBox.h"
#include "uilib/controls/edits/ZUVISpinButtonCtrl.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/visual/tiles/ZUVIWinUITilesColors.h"

namespace
{
// A list of a property sheet's pages, or the recent-files list shown as a page.
BOOL IsPageLookList(const CZUVIListBox* pListBox)
{
    // A recent-files list counts only in backstage mode; elsewhere it is painted like an ordinary
    // list.
    if (pListBox == nullptr)
        return FALSE;
    return pListBox->IsPropertySheetNavigator() || (pListBox->IsRecentFilesList() && pListBox->IsBackstageMode());
}

// Narrower than IsPageLookList: it leaves out the recent-files list. The 2013 methods use this
// test, while the 2016 fills use the wider one.
BOOL IsPropertySheetList(const CZUVIListBox* pListBox)
{
    return pListBox != nullptr && pListBox->IsPropertySheetNavigator();
}

// The fill of an item that is highlighted, selected or both, from the three choices in that order.
COLORREF ByItemState(BOOL bHighlighted, BOOL bSelected, COLORREF clrBoth, COLORREF clrHighlighted, COLORREF clrSelected)
{
    // With neither flag set the result is clrSelected, so callers must turn away plain items
    // first, as both OnFillListBoxItem methods do.
    if (bHighlighted && bSelected)
        return clrBoth;
    return bHighlighted ? clrHighlighted : clrSelected;
}
}  // namespace

// --- Office 2013 ---

int CZUVIVisualManager2013::GetListBoxItemExtraHeight(CZUVIListBox* pListBox)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::GetListBoxItemExtraHeight(pListBox);
    // The 20 is scaled for the display, so the page entries keep their proportions; other lists
    // get no extra height.
    return IsPropertySheetList(pListBox) ? ZUVIGlobalUtils.ScaleForDpi(20) : 0;
}

BOOL CZUVIVisualManager2013::IsListBoxSeparatorLine(CZUVIListBox* pListBox)
{
    // The base is not asked: outside rich colour the answer is TRUE for every list.
    return !(IsRichColor() && IsPropertySheetList(pListBox));
}

COLORREF CZUVIVisualManager2013::GetListBoxItemTextColor(CZUVIListBox* pListBox, CZUVIGridItem* pItem)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::GetListBoxItemTextColor(pListBox, pItem);
    return IsPropertySheetList(pListBox) ? GetBackstagePageTextColor() : kNoColor;
}

BOOL CZUVIVisualManager2013::IsListBoxItemDisabled(const CZUVIListBox* pListBox, int nIndex)
{
    // A null list or a negative index counts as enabled, so callers may pass an item that does not
    // exist.
    return pListBox != nullptr && nIndex >= 0 && !pListBox->IsItemEnabled(nIndex);
}

COLORREF CZUVIVisualManager2013::OnFillListBoxItem(CDC* pDC, CZUVIListBox* pListBox, int nIndex, CRect rect,
                                                   BOOL bHighlighted, BOOL bSelected)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::OnFillListBoxItem(pDC, pListBox, nIndex, rect, bHighlighted, bSelected);
    // Plain items are left unpainted and keep the list's background. This must stay ahead of
    // ByItemState, which would give them the selected fill.
    if (!bHighlighted && !bSelected)
        return kNoColor;
    // A disabled item gets one fill for all states, so hovering over it shows no change once it is
    // selected.
    if (IsListBoxItemDisabled(pListBox, nIndex))
        pDC->FillSolidRect(rect, ZUVIGlobalData.barShadowColor);
    else
        pDC->FillSolidRect(
            rect, ByItemState(bHighlighted, bSelected, m_clrHighlightChecked, m_clrHighlight, m_clrHighlightDn));
    return kNoColor;
}

void CZUVIVisualManager2013::GetWinUITilesColors(CZUVIWinUITilesColors& colors)
{
    // The base fills the whole set first; called later, it could overwrite the two colours set
    // below.
    CZUVIVisualManagerVS2012::GetWinUITilesColors(colors);
    if (!IsRichColor())
        return;
    colors.m_clrBorderFocused = CZUVIColor(m_clrHighlightDn);
    colors.m_brTileHighlighted.SetColor(CZUVIColor(IsDarkTheme() ? m_clrAccent : m_clrAccentHilite));
}

// The light styles keep the plain breadcrumb text and arrows; the dark ones take the flat family's.
int CZUVIVisualManager2013::OnDrawBreadcrumbItemText(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CZUVIGridItem* pItem,
                                                     CRect rect, int nState, COLORREF clrValue)
{
    if (IsDarkTheme())
        return CZUVIVisualManagerVS2012::OnDrawBreadcrumbItemText(pDC, pBreadcrumb, pItem, rect, nState, clrValue);
    // Naming the XP class steps over the VS2012 override in between. The choice rests on the dark
    // theme alone, without the rich-colour test used elsewhere.
    return CZUVIVisualManagerXP::OnDrawBreadcrumbItemText(pDC, pBreadcrumb, pItem, rect, nState, clrValue);
}

void CZUVIVisualManager2013::OnDrawBreadcrumbArrow(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CZUVIGridItem* pItem,
                                                   CRect rect, int nState, COLORREF clrValue)
{
    if (IsDarkTheme())
        CZUVIVisualManagerVS2012::OnDrawBreadcrumbArrow(pDC, pBreadcrumb, pItem, rect, nState, clrValue);
    else
        CZUVIVisualManagerXP::OnDrawBreadcrumbArrow(pDC, pBreadcrumb, pItem, rect, nState, clrValue);
}

// A menu-bar button is lit by a flat fill without a frame; a checked one keeps a pixel of the bar.
void CZUVIVisualManager2013::OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CZUVIToolbarButton* pButton)
{
    // DYNAMIC_DOWNCAST gives null for a null pointer or another class, so pButton is known to be
    // valid when its parent is asked for. A menu button inside a popup menu is excluded; one
    // without a parent still counts as being on the bar.
    const BOOL bMenuBarButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pButton) != nullptr &&
                                DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, pButton->GetParentWnd()) == nullptr;
    COLORREF fill = kNoColor;
    // The brush is recognised by its address, not its colour. A brush that is not one of these
    // three leaves fill at kNoColor, and the base then paints with it.
    if (pBrush == &m_brHighlight)
        fill = m_clrHighlight;
    else if (pBrush == &m_brHighlightDn)
        fill = m_clrHighlightDn;
    else if (pBrush == &m_brHighlightChecked)
        fill = m_clrHighlightChecked;
    if (!IsRichColor() || !bMenuBarButton || fill == kNoColor)
    {
        CZUVIVisualManagerVS2012::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
        return;
    }
    // One pixel goes from each side, so a 22 by 22 button is filled 20 by 20.
    if ((pButton->m_nStyle & CZUVIToolbarButton::StateChecked) != 0)
        rect.DeflateRect(1, 1);
    pDC->FillSolidRect(rect, fill);
}

// --- Office 2016 ---

void CZUVIVisualManager2016::OnDrawHeaderCtrlBorder(CZUVIHeaderCtrl* pHeader, CDC* pDC, CRect& rect, BOOL bPressed,
                                                    BOOL bHighlighted)
{
    // A null header counts as themed and gets the DarkGray look too.
    const BOOL bThemedHeader = pHeader == nullptr || pHeader->IsVisualManagerStyle();
    if (!IsRichColor() || m_Style != DarkGray || !bThemedHeader)
    {
        CZUVIVisualManager2013::OnDrawHeaderCtrlBorder(pHeader, pDC, rect, bPressed, bHighlighted);
        return;
    }
    // The global brush is const while FillRect takes a plain pointer; the cast only satisfies that
    // signature, and the brush is not modified.
    CBrush* pFill = const_cast<CBrush*>(&ZUVIGlobalData.barFaceBrush);
    if (bPressed)
        pFill = &m_brHighlightDn;
    else if (bHighlighted)
        pFill = &m_brHighlight;
    pDC->FillRect(rect, pFill);
    // Drawn after the fill, which covers the same rectangle and would hide it. rect is a reference
    // and is left unchanged for the caller.
    pDC->Draw3dRect(rect, m_clrHighlight, m_clrHighlight);
}

COLORREF CZUVIVisualManager2016::OnFillListBox(CDC* pDC, CZUVIListBox* pListBox, CRect clientRect)
{
    if (!IsColoredStyle() || !IsPageLookList(pListBox))
        return CZUVIVisualManager2013::OnFillListBox(pDC, pListBox, clientRect);
    // The parent is asked for only when the list has a window. A parent that is not a dialog
    // yields null, and the background brush is then requested without a dialog. IsPageLookList has
    // already ruled out a null list.
    CDialog* pDialog = pListBox->GetSafeHwnd() != nullptr ? DYNAMIC_DOWNCAST(CDialog, pListBox->GetParent()) : nullptr;
    ::FillRect(pDC->GetSafeHdc(), clientRect, GetDialogBackgroundBrush(pDialog));
    return GetBackstageTextColor();
}

COLORREF CZUVIVisualManager2016::ListBoxItemFill(const CZUVIListBox* pListBox, BOOL bHighlighted, BOOL bSelected) const
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    if (IsPageLookList(pListBox))
    {
        // The first and third choices are equal, so a selected page does not change under the
        // mouse; only an unselected one shows the hover tint.
        if (m_Style == Colorful)
            return ByItemState(bHighlighted, bSelected, Lightness(m_clrAccent, .8), m_clrAccentHilite,
                               Lightness(m_clrAccent, .8));
        return ByItemState(bHighlighted, bSelected, g.barShadowColor, Lighter(g.barShadowColor, .25), g.barShadowColor);
    }
    // The page look is settled above, so this order holds for ordinary lists only. Black lights a
    // hovered item with the bar shadow and keeps the highlight tints for selected ones.
    if (m_Style == Black)
        return ByItemState(bHighlighted, bSelected, m_clrHighlight, g.barShadowColor, m_clrHighlightDn);
    // The roles of the three tints differ from the 2013 list: there a hovered item takes
    // m_clrHighlight, here a selected one does.
    return ByItemState(bHighlighted, bSelected, m_clrHighlightDn, m_clrHighlightChecked, m_clrHighlight);
}

COLORREF CZUVIVisualManager2016::OnFillListBoxItem(CDC* pDC, CZUVIListBox* pListBox, int nIndex, CRect rect,
                                                   BOOL bHighlighted, BOOL bSelected)
{
    if (!IsColoredStyle())
        return CZUVIVisualManager2013::OnFillListBoxItem(pDC, pListBox, nIndex, rect, bHighlighted, bSelected);
    if (!bHighlighted && !bSelected)
        return kNoColor;
    // Only the sides are trimmed, so an item 100 pixels wide is filled 98 wide while selected
    // neighbours still touch vertically.
    rect.DeflateRect(1, 0);
    if (IsListBoxItemDisabled(pListBox, nIndex))
        pDC->FillSolidRect(rect, Darker(m_clrControlBack, 0.1));
    else
        pDC->FillSolidRect(rect, ListBoxItemFill(pListBox, bHighlighted, bSelected));
    return kNoColor;
}

BOOL CZUVIVisualManager2016::OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorizontal,
                                               CZUVISpinButtonCtrl* pSpin)
{
    if (!IsColoredStyle() || (pSpin != nullptr && pSpin->IsTabSpin()))
        return CZUVIVisualManager2013::OnDrawSpinButtons(pDC, rect, nState, bHorizontal, pSpin);

    // Both halves start as the whole rectangle and then lose one side at the centre. Index 0 is
    // the up or right half, index 1 the down or left one, and the glyphs and state numbers below
    // use the same index.
    CRect halves[2] = {rect, rect};
    int glyphs[2] = {CZUVIMenuGlyphSet::ArrowUp, CZUVIMenuGlyphSet::ArrowDown};
    if (bHorizontal)
    {
        // For a rectangle from 0 to 20 the centre is 10, so half 0 spans 10 to 20 and half 1 spans
        // 0 to 10. A rectangle excludes its right edge, so the halves share no pixel column.
        halves[0].left = halves[1].right = rect.CenterPoint().x;
        glyphs[0] = CZUVIMenuGlyphSet::ArrowRight;
        glyphs[1] = CZUVIMenuGlyphSet::ArrowLeft;
        // Only the arrows swap in a mirrored window; each half keeps its coordinates and its state
        // index.
        if (pSpin != nullptr && ::IsWindow(pSpin->GetSafeHwnd()) && (pSpin->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
            std::swap(glyphs[0], glyphs[1]);
    }
    else
        halves[0].bottom = halves[1].top = rect.CenterPoint().y;

    const BOOL bDisabled = (nState & CZUVISpinButtonCtrl::Disabled) != 0;
    // The low two bits become an index: 1 gives 0, 2 gives 1, 0 gives -1 and 3 gives 2, which the
    // loop does not reach.
    const int nPressed = bDisabled ? -1 : (nState & 3) - 1;  // both bits together mark neither half
    int nHot = -1;
    // If both hot bits are set, the first half wins.
    if (!bDisabled)
        nHot = (nState & CZUVISpinButtonCtrl::FirstHot) ? 0 : (nState & CZUVISpinButtonCtrl::SecondHot) ? 1 : -1;
    for (int i = 0; i < 2; ++i)
    {
        // Pressed is tested before hot, so a half that is both gets the pressed brush. Null means
        // unlit and decides both the fill and the glyph below.
        CBrush* pLit = i == nPressed ? &m_brHighlightDn : i == nHot ? &m_brHighlight : nullptr;
        FillSpinHalf(pDC, pSpin, halves[i], bHorizontal, pLit, bDisabled);
        int nVariant = bDisabled ? kDisabledGlyph : kLightGrayGlyph;
        if (pLit != nullptr)
            nVariant = kNormalGlyph;
        CZUVIMenuGlyphSet::Draw(pDC, glyphs[i], halves[i], nVariant);
    }
    return TRUE;
}

// Fills one half, lit or plain, before the caller draws its arrow. A lit half goes through
// OnFillHighlightedArea with no button, which that method does not take for a menu-bar button, so
// the base fills it with pLit. An unlit Black half gets its own fill only when the control follows
// the visual manager; other unlit halves use the ordinary spin-button fill.
void CZUVIVisualManager2016::FillSpinHalf(CDC* pDC, CZUVISpinButtonCtrl* pSpin, const CRect& half, BOOL bHorizontal,
                                          CBrush* pLit, BOOL bDisabled)
{
    if (pLit != nullptr)
        OnFillHighlightedArea(pDC, half, pLit, nullptr);
    else if (m_Style == Black && pSpin != nullptr && pSpin->IsVisualManagerStyle())
        pDC->FillSolidRect(half, bHorizontal ? m_clrEditBackDisabled : m_clrComboItemArea);
    else
        OnFillSpinButton(pDC, pSpin, half, bDisabled);
}
