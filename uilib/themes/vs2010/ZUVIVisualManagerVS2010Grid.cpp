// How the Visual Studio 2010 theme paints the grid: light gradient headers with separator lines,
// the blue selection brushes and the grid colour set.

#include "uilib/themes/vs2010/ZUVIVisualManagerVS2010.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/grid/look/ZUVIGridColors.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

namespace
{
// A null grid counts as not focused, so callers may pass one without testing it first.
BOOL VS2010GridFocused(const CZUVIGridCtrl* pGrid)
{
    return pGrid != nullptr && pGrid->IsFocused();
}
}  // namespace

// Both brushes must exist, because GridSelectionBrush picks either one depending on the focus. The
// methods that test this fall back to the VS2008 painting when one is missing.
BOOL CZUVIVisualManagerVS2010::HasGridSelectionBrushes() const
{
    return m_brGridSelection.brush.GetSafeHandle() != nullptr &&
           m_brGridSelectionLight.brush.GetSafeHandle() != nullptr;
}

// Returns a reference to a member, valid while the manager keeps its brushes. Call
// HasGridSelectionBrushes first, since there is no check here. A null grid gets the light,
// unfocused selection.
const CZUVIVisualManagerVS2010::XBrushWithText& CZUVIVisualManagerVS2010::GridSelectionBrush(
    const CZUVIGridCtrl* pGrid) const
{
    return VS2010GridFocused(pGrid) ? m_brGridSelection : m_brGridSelectionLight;
}

// The one gradient behind header items, the select-all area and column headers. A change here
// alters them together, which keeps neighbouring areas alike. It does not check the colour mode;
// the callers do that.
void CZUVIVisualManagerVS2010::FillGridHeader(CDC* pDC, const CRect& rect)
{
    CZUVIDrawManager(*pDC).FillGradient(rect, m_clrMenuBkgnd, m_clrHeader, TRUE);
}

void CZUVIVisualManagerVS2010::OnDrawGridExpandingBox(CDC* pDC, CRect rect, BOOL bExpanded, COLORREF clrValue)
{
    // In rich colour the grid reuses the theme's general expanding box, so both show the same
    // triangles and follow the same colour mapping.
    if (!IsRichColor())
        CZUVIVisualManagerVS2008::OnDrawGridExpandingBox(pDC, rect, bExpanded, clrValue);
    else
        OnDrawExpandingBox(pDC, rect, bExpanded, clrValue);
}

BOOL CZUVIVisualManagerVS2010::OnFillGridHeaderItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2008::OnFillGridHeaderItem(pGrid, pDC, rect);
    // The grid is not consulted in this mode, so a null pGrid does no harm here.
    FillGridHeader(pDC, rect);
    return TRUE;
}

BOOL CZUVIVisualManagerVS2010::OnFillGridSelectAllAreaBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                                 BOOL bPressed)
{
    // The pressed flag matters to the base version alone; in rich colour the area looks the same
    // whether pressed or not.
    if (!IsRichColor())
        return CZUVIVisualManagerVS2008::OnFillGridSelectAllAreaBackground(pGrid, pDC, rect, bPressed);
    FillGridHeader(pDC, rect);
    return TRUE;
}

void CZUVIVisualManagerVS2010::OnDrawGridColumnHeaderItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    // The test is for the header brush itself, not for the colour mode, so this look is used
    // whenever that brush has been created.
    if (m_brHeader.GetSafeHandle() == nullptr)
    {
        CZUVIVisualManagerVS2008::OnDrawGridColumnHeaderItem(pGrid, pDC, rect);
        return;
    }
    FillGridHeader(pDC, rect);
    // The first colour goes to the top and left edges and the second to the bottom and right,
    // which makes the header look raised. It has to follow the fill, which covers the whole
    // rectangle.
    pDC->Draw3dRect(rect, ZUVIGlobalData.windowColor, ZUVIGlobalData.buttonShadowColor);
}

BOOL CZUVIVisualManagerVS2010::OnDrawGridHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2008::OnDrawGridHeaderItemBorder(pGrid, pDC, rect, bPressed);
    // The border method also repaints the background, so header content has to be drawn after it.
    // The pressed gradient runs from dark to light, the reverse of the highlight on toolbar
    // buttons.
    if (bPressed)
        CZUVIDrawManager(*pDC).FillGradient(rect, m_clrHighlightGradientDark, m_clrHighlightGradientLight, TRUE);
    else
        FillGridHeader(pDC, rect);
    CZUVIPenSelector pen(*pDC, &m_penSeparator);
    // Draws top, right and bottom and leaves the left edge open. LineTo leaves out its end point,
    // so for (0, 0, 80, 20) the last line aims at x = -1 and the pixel at x = 0 is still painted.
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.right - 1, rect.top);
    pDC->LineTo(rect.right - 1, rect.bottom - 1);
    pDC->LineTo(rect.left - 1, rect.bottom - 1);
    return FALSE;
}

BOOL CZUVIVisualManagerVS2010::OnDrawGridRowHeaderItemBorder(CZUVIGridCtrl*, CDC* pDC, CRect rect, BOOL)
{
    // Draws left, top and right and leaves the bottom open. There is no colour mode test, so the
    // separator pen is used in all modes.
    CZUVIPenSelector pen(*pDC, &m_penSeparator);
    pDC->MoveTo(rect.left, rect.bottom);
    pDC->LineTo(rect.left, rect.top);
    pDC->LineTo(rect.right - 1, rect.top);
    pDC->LineTo(rect.right - 1, rect.bottom);
    return TRUE;
}

BOOL CZUVIVisualManagerVS2010::OnDrawGridSelectAllAreaBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2008::OnDrawGridSelectAllAreaBorder(pGrid, pDC, rect, bPressed);
    // The pressed flag is ignored here, as it is in the background of the same area.
    DrawFrame(pDC, rect, m_clrSeparator);
    return FALSE;
}

BOOL CZUVIVisualManagerVS2010::OnFillGridRowHeaderBackground(CZUVIGridCtrl*, CDC* pDC, CRect rect)
{
    // Painted without a colour mode test or a fallback, so the result depends on the menu
    // background brush in all modes.
    pDC->FillRect(rect, &m_brMenuBkgnd);
    return TRUE;
}

void CZUVIVisualManagerVS2010::OnFillGridRowLeftOffset(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    // kNoColor marks a highlight base that was not set, and the base class then paints the offset.
    if (m_clrHighlightBase == kNoColor)
    {
        CZUVIVisualManagerVS2008::OnFillGridRowLeftOffset(pGrid, pDC, rect);
        return;
    }
    CZUVIBkColorSelector back(*pDC, m_clrHighlightBase);
    // An opaque text call with no characters fills the rectangle with the current background
    // colour and needs no brush. That is why the colour has to be selected on the line before.
    pDC->ExtTextOut(0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
}

COLORREF CZUVIVisualManagerVS2010::OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect)
{
    // This path depends on the dialog brush rather than on the colour mode. The returned colour is
    // the one for text on this background, so fill and result belong together.
    if (m_brDialogBack.GetSafeHandle() == nullptr)
        return CZUVIVisualManagerVS2008::OnFillGridGroupByBoxBackground(pDC, rect);
    pDC->FillRect(rect, &m_brDialogBack);
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManagerVS2010::OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect)
{
    if (m_brDialogBack.GetSafeHandle() == nullptr)
        return CZUVIVisualManagerVS2008::OnFillGridGroupByBoxTitleBackground(pDC, rect);
    // Uses the same brush and text colour as the box around it, so the title blends into the box.
    pDC->FillRect(rect, &m_brDialogBack);
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManagerVS2010::OnFillGridCaptionRow(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    // The base does all the painting; this override changes nothing but the text colour. A grid
    // with its own caption colours keeps the colour the base returned.
    const COLORREF clrText = CZUVIVisualManagerVS2008::OnFillGridCaptionRow(pGrid, pDC, rect);
    return IsRichColor() && !HasOwnCaptionColors(pGrid) ? ZUVIGlobalData.barTextColor : clrText;
}

COLORREF CZUVIVisualManagerVS2010::OnFillGridItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                                  BOOL bActiveItem, BOOL bSortedColumn)
{
    // This look covers selected items other than the active one. Unselected items and the active
    // item are left to the base, as is everything when a selection brush is missing.
    if (!HasGridSelectionBrushes() || !bSelected || bActiveItem)
        return CZUVIVisualManagerVS2008::OnFillGridItem(pGrid, pDC, rect, bSelected, bActiveItem, bSortedColumn);
    const XBrushWithText& selection = GridSelectionBrush(pGrid);
    // FillRect takes a non-const brush pointer but does not change the brush, so casting away the
    // const is harmless.
    pDC->FillRect(rect, const_cast<CBrush*>(&selection.brush));
    return selection.clrText;
}

COLORREF CZUVIVisualManagerVS2010::OnFillGridGroupRowBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                                BOOL bSelected)
{
    if (!HasGridSelectionBrushes())
        return CZUVIVisualManagerVS2008::OnFillGridGroupRowBackground(pGrid, pDC, rect, bSelected);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // A null grid counts as not using bar colours and gets the button face colours.
    const BOOL bBarColors = pGrid != nullptr && pGrid->IsControlBarColors();
    if (VS2010GridFocused(pGrid))
        pDC->FillRect(rect, &m_brGridSelection.brush);
    else
        pDC->FillRect(rect, bBarColors ? &ZUVIGlobalData.barFaceBrush : &ZUVIGlobalData.buttonFaceBrush);
    if (pGrid != nullptr && pGrid->IsGridLinesEnabled())
        return bBarColors ? g.barShadowColor : g.buttonShadowColor;
    return bSelected ? GridSelectionBrush(pGrid).clrText : g.windowTextColor;
}

COLORREF CZUVIVisualManagerVS2010::OnFillGridSelectionBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                                 BOOL bSelected, BOOL bSecond)
{
    // All three conditions have to hold. The brush test protects GridSelectionBrush below, which
    // does not check the handles itself.
    if (!IsRichColor() || !bSelected || !HasGridSelectionBrushes())
        return CZUVIVisualManagerVS2008::OnFillGridSelectionBackground(pGrid, pDC, rect, bSelected, bSecond);
    pDC->FillRect(rect, const_cast<CBrush*>(&GridSelectionBrush(pGrid).brush));
    return m_clrHighlightBase;
}

void CZUVIVisualManagerVS2010::OnDrawGridSelectionBorder(CZUVIGridCtrl*, CDC* pDC, CRect rect)
{
    // Two nested frames make a border two pixels wide: for (0, 0, 50, 20) the second one follows
    // (1, 1, 49, 19).
    DrawFrame(pDC, rect, m_clrSeparator);
    rect.DeflateRect(1, 1);
    DrawFrame(pDC, rect, m_clrSeparator);
}

BOOL CZUVIVisualManagerVS2010::OnSetGridColorTheme(CZUVIGridCtrl* pGrid, CZUVIGridColors& colors)
{
    // The base fills the colour set first and the code below replaces some entries. The order
    // matters twice: a later base call could undo the changes, and the selection colours copied
    // below are read from what it leaves.
    CZUVIVisualManagerVS2008::OnSetGridColorTheme(pGrid, colors);
    if (!IsRichColor())
        return TRUE;
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // Copies the four selection colours to the selected group rows, so they match selected
    // ordinary rows.
    colors.m_GroupSelColors.m_clrBackground = colors.m_SelColors.m_clrBackground;
    colors.m_GroupSelColors.m_clrText = colors.m_SelColors.m_clrText;
    colors.m_GroupSelColors.m_clrGradient = colors.m_SelColors.m_clrGradient;
    colors.m_GroupSelColors.m_clrBorder = colors.m_SelColors.m_clrBorder;
    // Group rows and headers take their colours from the bar palette, so the text has to change
    // together with the background to stay readable.
    colors.m_GroupColors.m_clrBackground = g.barLightColor;
    colors.m_GroupColors.m_clrText = g.barTextColor;
    colors.m_HeaderColors.m_clrText = g.barTextColor;
    return TRUE;
}
