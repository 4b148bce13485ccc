// How the skinned Office 2007 look paints the grid: header items and the select-all corner as
// gradients and 3-D frames from the style's GRID section, and the colour set the style gives.

#include "uilib/themes/office2007/ZUVIVisualManager2007.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/grid/look/ZUVIGridColors.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <algorithm>

namespace
{
// The grid style bit that asks for full-height column separators.
constexpr DWORD kFullHeightSeparators = 0x100;

// Draws with whatever pen the DC holds, so callers keep a CZUVIPenSelector alive around the call.
// LineTo leaves out its end point, which is why callers pass one past the last pixel they want
// painted.
void DrawGridLine(CDC* pDC, CPoint from, CPoint to)
{
    pDC->MoveTo(from);
    pDC->LineTo(to);
}

// Giving Draw3dRect the same colour for both edge pairs turns the raised look into a flat frame
// one pixel wide.
void FrameGridRect(CDC* pDC, const CRect& rect, COLORREF color)
{
    pDC->Draw3dRect(rect, color, color);
}

// A primary colour lightened in HSL the way the style marks its markers.
COLORREF GridMarkerColor(COLORREF color)
{
    double hue = 0, saturation = 0, lightness = 0;
    CZUVIDrawManager::RGBToHSL(color, &hue, &saturation, &lightness);
    // The floor of 0.85 comes before the subtraction, so dark and mid colours all end at lightness
    // 0.55. Pure blue starts at 0.5, is raised to 0.85 and lands at 0.55; a colour at 0.95 lands
    // at 0.65. Hue and saturation pass through unchanged.
    return CZUVIDrawManager::HSLToRGB(hue, saturation, std::max(lightness, 0.85) - 0.3);
}
}  // namespace

BOOL CZUVIVisualManager2007::OnFillGridHeaderItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::OnFillGridHeaderItem(pGrid, pDC, rect);
    // A flat base only: OnDrawGridHeaderItemBorder later covers the same rectangle with its
    // gradient, so the fill has to come before the border.
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    return TRUE;
}

// Paints the whole face of a column header as well as its edges: gradient first, then the
// separator on the right, then the top and bottom lines. The gradient fills the rectangle, so text
// or anything else meant to stay visible must be drawn after this call.
BOOL CZUVIVisualManager2007::OnDrawGridHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::OnDrawGridHeaderItemBorder(pGrid, pDC, rect, bPressed);
    const COLORREF clrStart = bPressed ? m_clrGridHeaderPressedStart : m_clrGridHeaderNormalStart;
    const COLORREF clrFinish = bPressed ? m_clrGridHeaderPressedFinish : m_clrGridHeaderNormalFinish;
    const COLORREF clrBorder = bPressed ? m_clrGridHeaderPressedBorder : m_clrGridHeaderNormalBorder;
    CZUVIDrawManager(*pDC).FillGradient(rect, clrFinish, clrStart, TRUE);
    // A null grid, or one without a window, counts as not having the style, so the style bits are
    // read only from a live window.
    const BOOL bFullHeight =
        pGrid != nullptr && pGrid->GetSafeHwnd() != nullptr && (pGrid->GetStyle() & kFullHeightSeparators) != 0;
    // Without the style bit the separator is shortened by a fifth of the height at each end. A
    // header 20 pixels high gives a gap of 4, so the line covers rows 4 to 15; one under 5 pixels
    // high gives 0 by integer division and gets a full line.
    const int nGap = bFullHeight ? 0 : rect.Height() / 5;
    {
        // The inner block ends this selector before the border pen is selected, so the two
        // selections never overlap on the DC.
        CZUVIPenSelector separator(*pDC, &m_penGridSeparator);
        DrawGridLine(pDC, CPoint(rect.right - 1, rect.top + nGap), CPoint(rect.right - 1, rect.bottom - nGap));
    }
    CZUVIPenSelector border(*pDC, clrBorder);
    // Drawn after the separator, so with full-height separators the border colour wins at the two
    // pixels they share in the last column.
    DrawGridLine(pDC, CPoint(rect.left, rect.top), CPoint(rect.right, rect.top));
    DrawGridLine(pDC, CPoint(rect.left, rect.bottom - 1), CPoint(rect.right, rect.bottom - 1));
    return FALSE;
}

BOOL CZUVIVisualManager2007::OnFillGridRowHeaderBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::OnFillGridRowHeaderBackground(pGrid, pDC, rect);
    // The top pixel row is left unpainted, matching the gradient in OnDrawGridRowHeaderItemBorder.
    // A line drawn there by the row above survives.
    rect.top++;
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    return TRUE;
}

// Row headers share their horizontal line with the next row. For a rectangle from 0 to 20 the
// gradient covers rows 1 to 19 and the separator lies on row 20, just outside the rectangle. If
// the next header starts at 20, it skips that row in its own fill and the line stays.
BOOL CZUVIVisualManager2007::OnDrawGridRowHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::OnDrawGridRowHeaderItemBorder(pGrid, pDC, rect, bPressed);
    const COLORREF clrStart = bPressed ? m_clrGridHeaderPressedStart : m_clrGridHeaderNormalStart;
    const COLORREF clrFinish = bPressed ? m_clrGridHeaderPressedFinish : m_clrGridHeaderNormalFinish;
    const COLORREF clrBorder = bPressed ? m_clrGridHeaderPressedBorder : m_clrGridHeaderNormalBorder;
    CRect fill = rect;
    fill.top++;
    // The colours go in start first and the last argument is FALSE, the reverse of the column
    // headers on both counts.
    CZUVIDrawManager(*pDC).FillGradient(fill, clrStart, clrFinish, FALSE);
    {
        CZUVIPenSelector separator(*pDC, &m_penGridSeparator);
        DrawGridLine(pDC, CPoint(rect.left, rect.bottom), CPoint(rect.right, rect.bottom));
    }
    CZUVIPenSelector border(*pDC, clrBorder);
    // The side lines end at bottom + 1 so that they also cover row rect.bottom, where the
    // separator lies. Being drawn last, they take over its two end pixels.
    DrawGridLine(pDC, CPoint(rect.left, rect.top), CPoint(rect.left, rect.bottom + 1));
    DrawGridLine(pDC, CPoint(rect.right - 1, rect.top), CPoint(rect.right - 1, rect.bottom + 1));
    return FALSE;
}

BOOL CZUVIVisualManager2007::OnFillGridSelectAllAreaBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                               BOOL bPressed)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::OnFillGridSelectAllAreaBackground(pGrid, pDC, rect, bPressed);
    const COLORREF clrTop = bPressed ? m_clrGridHeaderAllPressedBackStart : m_clrGridHeaderAllNormalBackStart;
    const COLORREF clrBottom = bPressed ? m_clrGridHeaderAllPressedBackFinish : m_clrGridHeaderAllNormalBackFinish;
    CZUVIDrawManager(*pDC).FillGradient(rect, clrBottom, clrTop, TRUE);
    return TRUE;
}

// Fills the triangle between the top right, bottom right and bottom left corners with the sign
// gradient. The gradient is laid over the whole rectangle and only the clip shapes it, so a given
// height has the same colour wherever the slanted edge cuts it.
void CZUVIVisualManager2007::OnDrawGridSelectAllMarkerEx(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, int nMargin,
                                                         BOOL bPressed)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawGridSelectAllMarkerEx(pGrid, pDC, rect, nMargin, bPressed);
        return;
    }
    // only the lower-right triangle of the corner
    const POINT corners[3] = {{rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
    CRgn triangle;
    // If the region cannot be created the marker is left out; going on without the clip would
    // paint over the entire corner.
    if (!triangle.CreatePolygonRgn(corners, 3, WINDING))
        return;
    // Declared after the region, so it is destroyed first and the region outlives its use as a
    // clip. It must stay in scope until the gradient is drawn.
    CZUVIClipSelector clip(*pDC, &triangle);
    const COLORREF clrTop = bPressed ? m_clrGridHeaderAllPressedSignStart : m_clrGridHeaderAllNormalSignStart;
    const COLORREF clrBottom = bPressed ? m_clrGridHeaderAllPressedSignFinish : m_clrGridHeaderAllNormalSignFinish;
    CZUVIDrawManager(*pDC).FillGradient(rect, clrBottom, clrTop, TRUE);
}

// Two nested frames: the outer one in the plain header border colour, then, one pixel further in,
// a 3-D frame with the highlight on the top and left and the shadow on the bottom and right.
BOOL CZUVIVisualManager2007::OnDrawGridSelectAllAreaBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::OnDrawGridSelectAllAreaBorder(pGrid, pDC, rect, bPressed);
    FrameGridRect(pDC, rect, bPressed ? m_clrGridHeaderPressedBorder : m_clrGridHeaderNormalBorder);
    rect.DeflateRect(1, 1);
    if (bPressed)
        pDC->Draw3dRect(rect, m_clrGridHeaderAllPressedBorderHighlighted, m_clrGridHeaderAllPressedBorderShadow);
    else
        pDC->Draw3dRect(rect, m_clrGridHeaderAllNormalBorderHighlighted, m_clrGridHeaderAllNormalBorderShadow);
    return FALSE;
}

COLORREF CZUVIVisualManager2007::OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::OnFillGridGroupByBoxBackground(pDC, rect);
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManager2007::OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::OnFillGridGroupByBoxTitleBackground(pDC, rect);
    // Nothing is painted here, so the title shows whatever already lies beneath it; only the text
    // colour is supplied.
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManager2007::OnDrawGridColumnHeaderItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawGridColumnHeaderItem(pGrid, pDC, rect);
        return;
    }
    CZUVIDrawManager(*pDC).FillGradient(rect, m_clrGridHeaderNormalFinish, m_clrGridHeaderNormalStart, TRUE);
    FrameGridRect(pDC, rect, m_clrGridHeaderNormalBorder);
}

COLORREF CZUVIVisualManager2007::GetGridHeaderBackgroundColor(CZUVIGridCtrl* pGrid)
{
    return IsStyleInForce() ? m_clrGridLeftOffset : CZUVIVisualManager2003::GetGridHeaderBackgroundColor(pGrid);
}

// A selected group row keeps the bar text while the grid has the focus, and greys out without it.
COLORREF CZUVIVisualManager2007::OnFillGridGroupRowBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                              BOOL bSelected)
{
    // The 2003 method runs in either case because it paints the row. Its text colour is kept only
    // when the style is not in force.
    const COLORREF clrText = CZUVIVisualManager2003::OnFillGridGroupRowBackground(pGrid, pDC, rect, bSelected);
    if (!IsStyleInForce())
        return clrText;
    if (!bSelected)
        return ZUVIGlobalData.windowTextColor;
    // A null grid counts as unfocused and gives the grey text.
    return pGrid != nullptr && pGrid->IsFocused() ? ZUVIGlobalData.barTextColor : ZUVIGlobalData.buttonShadowColor;
}

// The menu group brush is preferred and the bar background stands in when it was never created.
// The handle belongs to the manager's member, so callers must not delete it, and it is null if
// neither brush exists.
HBRUSH CZUVIVisualManager2007::GetGridCaptionBrush(CZUVIGridCtrl*)
{
    if (m_brMenuGroupBackground.GetSafeHandle() != nullptr)
        return static_cast<HBRUSH>(m_brMenuGroupBackground.GetSafeHandle());
    return static_cast<HBRUSH>(m_brBarBkgnd.GetSafeHandle());
}

void CZUVIVisualManager2007::OnDrawGridDataBar(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawGridDataBar(pGrid, pDC, rect);
        return;
    }
    // The greens are fixed here and do not come from the style; the frame repeats the first
    // gradient colour.
    CZUVIDrawManager(*pDC).FillGradient(rect, RGB(99, 195, 132), RGB(223, 243, 229), FALSE);
    FrameGridRect(pDC, rect, RGB(99, 195, 132));
}

COLORREF CZUVIVisualManager2007::GetGridHorzLineColor(CZUVIGridCtrl* pGrid)
{
    // Reads the same m_gridColors that OnSetGridColorTheme hands out, so a grid asking for one
    // colour and a grid taking the full set agree.
    return IsStyleInForce() ? m_gridColors.m_clrHorzLine : CZUVIVisualManager2003::GetGridHorzLineColor(pGrid);
}

BOOL CZUVIVisualManager2007::OnSetGridColorTheme(CZUVIGridCtrl* pGrid, CZUVIGridColors& colors)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::OnSetGridColorTheme(pGrid, colors);
    colors = m_gridColors;
    return TRUE;
}

void CZUVIVisualManager2007::OnFillGridColorSet(CZUVIGridCtrl* pGrid, CZUVIGridColorSet& colors, COLORREF clrBase)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnFillGridColorSet(pGrid, colors, clrBase);
        return;
    }
    // kColorNotSet means the caller has no colour of its own. The planner's default then serves as
    // the base, and the light line becomes the bar face colour instead of a tint of the base.
    const BOOL bDefault = clrBase == kColorNotSet;
    const COLORREF clrOwn = bDefault ? m_clrPlannerWorkingDefault : clrBase;
    colors.m_clrBackground = ZUVIGlobalData.barWindowColor;
    colors.m_clrBackground2 = RGB(255, 255, 255);
    colors.m_clrCell = CalcPlannerCellColor(clrOwn, TRUE);
    colors.m_clrMarker1 = GridMarkerColor(RGB(0, 0, 255));
    colors.m_clrMarker2 = GridMarkerColor(RGB(0, 255, 0));
    colors.m_clrLine = CalcPlannerLineColor(clrOwn);
    colors.m_clrLineLight = bDefault ? ZUVIGlobalData.barFaceColor : CalcPlannerTint(clrOwn, TRUE, TRUE);
    colors.m_clrFrame = CalcPlannerSelectionColor(clrOwn);
    colors.m_clrShadow = m_clrMenuShadowTint;
    // the first selection colour repeats the line, the second the frame
    colors.m_clrSelection = colors.m_clrLine;
    // The line and frame colours must be set before these two copies, or the selection would pick
    // up old values.
    colors.m_clrSelection2 = colors.m_clrFrame;
}
