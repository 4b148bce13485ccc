// The Office 2013, 2016 and 2019 grid: headers in the bar face with dark-shadow edges, rows on the
// separator colour, selections in the accent hilite (2013) or the palette colour (the 2016 coloured
// styles), and the colour set a grid takes over when it follows the theme.

#include "uilib/themes/office2013/ZUVIVisualManager2013.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/grid/look/ZUVIGridColors.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

namespace
{
// The grid draws with the theme's colours rather than its own.
BOOL IsThemedGrid(const CZUVIGridCtrl* pGrid)
{
    // TRUE also proves that the pointer is not null. Methods that return early when this is FALSE
    // rely on that and use pGrid afterwards without a test of their own.
    return pGrid != nullptr && pGrid->IsVisualManagerStyle();
}

BOOL HasFocus(const CZUVIGridCtrl* pGrid)
{
    return pGrid != nullptr && pGrid->IsFocused();
}

void FillWith(CDC* pDC, const CRect& rect, COLORREF color)
{
    // For colours that have no ready brush in the manager. The brush is created and destroyed with
    // each call, and FillRect does not leave it selected in the DC.
    CBrush brush(color);
    pDC->FillRect(rect, &brush);
}

// LineTo leaves out its end point, so right is exclusive as in a CRect. Callers pass rect.right as
// it is, but rect.bottom - 1 for a line on the last pixel row.
void HorzLine(CDC* pDC, int left, int right, int y, COLORREF color)
{
    CZUVIPenSelector pen(*pDC, color);
    pDC->MoveTo(left, y);
    pDC->LineTo(right, y);
}

// bottom is exclusive here in the same way, while x is the exact pixel column; the right edge of a
// rectangle is therefore rect.right - 1.
void VertLine(CDC* pDC, int x, int top, int bottom, COLORREF color)
{
    CZUVIPenSelector pen(*pDC, color);
    pDC->MoveTo(x, top);
    pDC->LineTo(x, bottom);
}

// The top of the grid window's client area in the coordinates the grid paints in.
int ClientTop(CZUVIGridCtrl* pGrid)
{
    // Without a grid or a window the top counts as 0, so the caller's test then depends on the
    // header's position alone.
    if (pGrid == nullptr || pGrid->GetSafeHwnd() == nullptr)
        return 0;
    CRect client;
    pGrid->GetClientRect(client);
    return client.top;
}

// Sets back and text and resets the gradient and border to kNoColor, so that no value from an
// earlier theme or base class stays in the entry.
void SetEntry(ZUVI_GRID_COLOR_DATA::ColorData& entry, COLORREF back, COLORREF text)
{
    entry.m_clrBackground = back;
    entry.m_clrText = text;
    entry.m_clrGradient = kNoColor;
    entry.m_clrBorder = kNoColor;
}

// Resets only the background and the gradient angle. Text, gradient and border colours keep what
// was stored before, so a border set by the base class survives this call.
void ClearEntry(ZUVI_GRID_COLOR_DATA::ColorData& entry)
{
    entry.m_clrBackground = kNoColor;
    entry.m_nGradientAngle = 90;
}
}  // namespace

// --- Office 2013 ---------------------------------------------------------------------------------

BOOL CZUVIVisualManager2013::OnDrawGridHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed)
{
    if (!IsRich() || !IsThemedGrid(pGrid))
        return CZUVIVisualManagerVS2012::OnDrawGridHeaderItemBorder(pGrid, pDC, rect, bPressed);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // Pressed wins over hot. With neither, nothing is filled and the header background painted
    // earlier stays.
    if (bPressed)
        pDC->FillRect(rect, &m_brHighlightDn);
    else if (pGrid->IsHeaderHot())
        pDC->FillRect(rect, &m_brHighlight);

    // Headers low in the window (a second header band) get a plain edge, the top band a fading one.
    const CRect edge(rect.right - 1, rect.top, rect.right, rect.bottom);
    // With headers 20 pixels high and a client top of 0, a header at top 0 gives 0 > 10, which is
    // false, and gets the fading edge; one in a second band at top 20 gives 20 > 10 and gets the
    // plain line.
    if (rect.top - ClientTop(pGrid) > rect.Height() / 2)
        VertLine(pDC, edge.left, edge.top, edge.bottom, g.barDarkShadowColor);
    else
        CZUVIDrawManager(*pDC).FillGradient(edge, g.barDarkShadowColor, g.barFaceColor, TRUE);
    // Drawn after the right edge, so the bottom line also covers the corner pixel where the
    // gradient ends.
    HorzLine(pDC, rect.left, rect.right, rect.bottom - 1, g.barDarkShadowColor);
    return FALSE;
}

COLORREF CZUVIVisualManager2013::GetGridHeaderTextColor(CZUVIGridCtrl* pGrid, BOOL bSelected, BOOL bRowHeader)
{
    // The fallback is the root manager's method and not that of CZUVIVisualManagerVS2012, which is
    // the usual fallback in this class.
    if (!IsRich() || !IsThemedGrid(pGrid))
        return CZUVIVisualManager::GetGridHeaderTextColor(pGrid, bSelected, bRowHeader);
    return ZUVIGlobalData.barTextColor;
}

BOOL CZUVIVisualManager2013::OnDrawGridRowHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed)
{
    // The theme is not asked about here, so in rich colour a grid with its own look gets these
    // lines too. pGrid is only passed on and may be null as far as the lines below go.
    if (!IsRich())
        return CZUVIVisualManagerVS2012::OnDrawGridRowHeaderItemBorder(pGrid, pDC, rect, bPressed);
    {
        // The block ends the life of the separator pen's selector before VertLine selects pens of
        // its own.
        CZUVIPenSelector separator(*pDC, &m_penSeparator);
        pDC->MoveTo(rect.right - 1, rect.top);
        pDC->LineTo(rect.right - 1, rect.bottom);
        pDC->MoveTo(rect.left, rect.bottom - 1);
        pDC->LineTo(rect.right, rect.bottom - 1);
    }
    // The dark verticals come last and run over both ends of the bottom separator line, so the
    // cell ends up with dark sides and a separator-coloured bottom between them.
    VertLine(pDC, rect.left, rect.top, rect.bottom, ZUVIGlobalData.barDarkShadowColor);
    VertLine(pDC, rect.right - 1, rect.top, rect.bottom, ZUVIGlobalData.barDarkShadowColor);
    return FALSE;
}

BOOL CZUVIVisualManager2013::OnFillGridSelectAllAreaBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                               BOOL bPressed)
{
    if (!IsRich() || !IsThemedGrid(pGrid))
        return CZUVIVisualManagerVS2012::OnFillGridSelectAllAreaBackground(pGrid, pDC, rect, bPressed);
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    CRect inner = rect;
    inner.DeflateRect(5, 5);
    // The leg of the corner triangle is the smallest of three limits, so it fits the inset area
    // and one grid row. For a rect of (0, 0, 40, 20) and a row height of 20 the inner area is (5,
    // 5, 35, 15), the limits are 30, 10 and 15, and the leg is 10.
    const int nLeg = std::min({inner.Width(), inner.Height(), pGrid->GetRowHeight() - 5});
    // In a very small corner the inset leaves no room for a triangle. The background is already
    // painted, so the method can stop here.
    if (nLeg <= 0)
        return TRUE;
    // A right-angled triangle with its square corner at the bottom right. With the numbers above
    // its points are (35, 5), (35, 15) and (25, 15).
    const POINT triangle[] = {
        {inner.right, inner.bottom - nLeg}, {inner.right, inner.bottom}, {inner.right - nLeg, inner.bottom}};
    CBrush fill(m_clrSeparator);
    CZUVIBrushSelector brush(*pDC, &fill);
    // Polygon outlines with the current pen, so the pen takes the fill colour to keep a
    // differently coloured outline off the triangle.
    CZUVIPenSelector pen(*pDC, m_clrSeparator);
    pDC->Polygon(triangle, 3);
    return TRUE;
}

COLORREF CZUVIVisualManager2013::OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2012::OnFillGridGroupByBoxTitleBackground(pDC, rect);
    // Fills the title and returns the text colour meant for that fill. No grid is passed in, so
    // the theme test used elsewhere cannot be made.
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManager2013::GetGridGroupByBoxLineColor()
{
    return IsRich() ? ZUVIGlobalData.barDarkShadowColor : CZUVIVisualManagerVS2012::GetGridGroupByBoxLineColor();
}

void CZUVIVisualManager2013::OnDrawGridColumnHeaderItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    if (!IsRich() || !IsThemedGrid(pGrid))
    {
        CZUVIVisualManagerVS2012::OnDrawGridColumnHeaderItem(pGrid, pDC, rect);
        return;
    }
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barDarkShadowColor, ZUVIGlobalData.barDarkShadowColor);
}

COLORREF CZUVIVisualManager2013::GetGridHeaderBackgroundColor(CZUVIGridCtrl* pGrid)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2012::GetGridHeaderBackgroundColor(pGrid);
    // A grid with its own look, or no grid at all, takes the system-style button shadow in a dark
    // theme; the light bar colour serves the rest.
    if (!IsThemedGrid(pGrid) && IsDarkTheme())
        return ZUVIGlobalData.buttonShadowColor;
    return ZUVIGlobalData.barLightColor;
}

BOOL CZUVIVisualManager2013::OnFillGridRowBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    if (!IsRich() || !IsThemedGrid(pGrid))
        return CZUVIVisualManagerVS2012::OnFillGridRowBackground(pGrid, pDC, rect);
    // A row taller than the base height (a caption or preview row) shows the bar face above its line.
    if (rect.Height() > pGrid->GetBaseRowHeight())
    {
        pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
        // After the face fill the row is repainted one pixel lower. With a base height of 20, a
        // row from 0 to 40 keeps the bar face at y = 0 and has the separator colour from 1 to 39.
        rect.top++;
    }
    FillWith(pDC, rect, m_clrSeparator);
    return TRUE;
}

COLORREF CZUVIVisualManager2013::GetGridItemTextColor(CZUVIGridCtrl* pGrid, BOOL bSelected)
{
    // The test is wider than IsThemedGrid: a grid that only borrows the control bar colours gets
    // the theme's text colours as well.
    if (!IsRich() || pGrid == nullptr || !(pGrid->IsVisualManagerStyle() || pGrid->IsControlBarColors()))
        return CZUVIVisualManagerVS2012::GetGridItemTextColor(pGrid, bSelected);
    // Grey text is tested before the selection, so a greyed grid shows selected and unselected
    // items in the same colour.
    if (pGrid->IsGrayText())
        return ZUVIGlobalData.barShadowColor;
    if (!bSelected)
        return ZUVIGlobalData.barTextColor;
    return pGrid->IsFocused() ? m_clrAccentText : CZUVIDrawManager::GetContrastColor(m_clrAccentHilite);
}

BOOL CZUVIVisualManager2013::IsGridSelectionFocusFrameShown()
{
    return !IsRich();
}

void CZUVIVisualManager2013::OnFillGridRowLeftOffset(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    if (!IsRich() || !IsThemedGrid(pGrid))
    {
        CZUVIVisualManagerVS2012::OnFillGridRowLeftOffset(pGrid, pDC, rect);
        return;
    }
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
}

COLORREF CZUVIVisualManager2013::OnFillGridGroupRowBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                              BOOL bSelected)
{
    if (!IsRich() || !IsThemedGrid(pGrid))
        return CZUVIVisualManagerVS2012::OnFillGridGroupRowBackground(pGrid, pDC, rect, bSelected);
    // Three cases: an unselected row gets the shadow colour and a selected one in a focused grid
    // the accent hilite, while a selected row without focus is not filled here and keeps what is
    // already on the DC.
    if (!bSelected)
        FillWith(pDC, rect, ZUVIGlobalData.barShadowColor);
    else if (pGrid->IsFocused())
        pDC->FillRect(rect, &m_brAccentHilite);
    return GetGridItemTextColor(pGrid, bSelected);
}

COLORREF CZUVIVisualManager2013::OnFillGridItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                                BOOL bActiveItem, BOOL bSortedColumn)
{
    if (!IsRich() || !IsThemedGrid(pGrid))
        return CZUVIVisualManagerVS2012::OnFillGridItem(pGrid, pDC, rect, bSelected, bActiveItem, bSortedColumn);
    // Selected cells other than the active one. The fill depends on focus, and each fill has its
    // own text colour returned with it.
    if (bSelected && !bActiveItem)
    {
        if (pGrid->IsFocused())
        {
            pDC->FillRect(rect, &m_brAccentHilite);
            return CZUVIDrawManager::GetContrastColor(m_clrAccentHilite);
        }
        pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
        return m_clrAccentText;
    }
    // The active cell of a selection gets a fill of its own only while the grid has no focus; with
    // focus it goes on to the base class below.
    if (bSelected && !pGrid->IsFocused())
    {
        FillWith(pDC, rect, ZUVIGlobalData.barShadowColor);
        return m_clrAccentText;
    }
    // Reached by unselected cells and by the active cell of a focused grid. The base class paints
    // them, but the text colour it returns is dropped in favour of the bar text colour.
    CZUVIVisualManagerVS2012::OnFillGridItem(pGrid, pDC, rect, bSelected, bActiveItem, bSortedColumn);
    return ZUVIGlobalData.barTextColor;
}

HBRUSH CZUVIVisualManager2013::GetGridCaptionBrush(CZUVIGridCtrl* pGrid)
{
    if (!IsRich() || m_Style != White)
        return CZUVIVisualManagerVS2012::GetGridCaptionBrush(pGrid);
    // The caption brush is used once it has been created, and the bar background until then. Both
    // are members, so the returned handle stays with the manager and must not be deleted by the
    // caller.
    const CBrush& brush = m_brGridCaption.GetSafeHandle() != nullptr ? m_brGridCaption : m_brBarBkgnd;
    return static_cast<HBRUSH>(brush.GetSafeHandle());
}

COLORREF CZUVIVisualManager2013::GetGridHorzLineColor(CZUVIGridCtrl* pGrid)
{
    if (!IsRich() || !IsThemedGrid(pGrid))
        return CZUVIVisualManagerVS2012::GetGridHorzLineColor(pGrid);
    return m_clrSeparator;
}

BOOL CZUVIVisualManager2013::OnSetGridColorTheme(CZUVIGridCtrl* pGrid, CZUVIGridColors& colors)
{
    // The base class fills the set first, and the lines below replace only some of its entries.
    // Moving this call down would let it overwrite them.
    CZUVIVisualManagerVS2012::OnSetGridColorTheme(pGrid, colors);
    if (!IsRich())
        return TRUE;
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // A grid with forced cell navigation takes the background of an unselected tree item, so the
    // two match. A null grid counts as not forced.
    const BOOL bTreeBack = pGrid != nullptr && pGrid->IsCellNavigationForced();
    colors.m_clrBackground = bTreeBack ? GetTreeControlBkColor(nullptr, FALSE, FALSE, FALSE) : g.barLightColor;
    // Even rows lie between the face and highlight colours, while odd rows use the light bar
    // colour.
    colors.m_EvenColors.m_clrBackground = Mix(g.barFaceColor, g.barHighlightColor);
    colors.m_OddColors.m_clrBackground = g.barLightColor;
    constexpr COLORREF kHeaderBorder = RGB(171, 171, 171);
    colors.m_HeaderColors.m_clrBorder = kHeaderBorder;
    colors.m_HeaderSelColors.m_clrBorder = kHeaderBorder;
    colors.m_LeftOffsetColors.m_clrBorder = kHeaderBorder;
    colors.m_clrHorzLine = m_clrSeparator;
    colors.m_clrVertLine = m_clrSeparator;
    // kNoColor leaves the header entry without a background colour of its own.
    colors.m_HeaderColors.m_clrBackground = kNoColor;
    return TRUE;
}

COLORREF CZUVIVisualManager2013::GetGridExtraColor()
{
    return IsRich() ? ZUVIGlobalData.barShadowColor : CZUVIVisualManagerVS2012::GetGridExtraColor();
}

COLORREF CZUVIVisualManager2013::OnFillGridSelectionBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                               BOOL bSelected, BOOL bSecond)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2012::OnFillGridSelectionBackground(pGrid, pDC, rect, bSelected, bSecond);
    // Only a focused selection is painted. The other two cases return a colour and leave the DC as
    // it was, so the caller's background stays visible.
    if (!bSelected)
        return m_clrHighlightBase;
    if (!HasFocus(pGrid))
        return m_clrAccentText;
    pDC->FillRect(rect, &m_brAccentHilite);
    return m_clrHighlightBase;
}

// --- Office 2016 ---------------------------------------------------------------------------------

BOOL CZUVIVisualManager2016::OnFillGridHeaderItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    if (!IsRich() || !IsThemedGrid(pGrid) || !IsDarkTheme())
        return CZUVIVisualManager2013::OnFillGridHeaderItem(pGrid, pDC, rect);
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    return TRUE;
}

BOOL CZUVIVisualManager2016::OnFillGridRowHeaderBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    // Row headers share the fill of the column headers, so a change in OnFillGridHeaderItem shows
    // in both.
    return OnFillGridHeaderItem(pGrid, pDC, rect);
}

BOOL CZUVIVisualManager2016::OnDrawGridHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed)
{
    // The 2013 border is drawn first in every style, and the dark styles then draw over it.
    const BOOL bResult = CZUVIVisualManager2013::OnDrawGridHeaderItemBorder(pGrid, pDC, rect, bPressed);
    // The theme is not tested, so dark styles go on for grids with their own look as well. That is
    // why pGrid needs a null test of its own here.
    if (!IsRich() || !IsDarkTheme() || pGrid == nullptr)
        return bResult;
    if (bPressed && pGrid->IsSortedColumnHighlighted())
        FillWith(pDC, rect, ZUVIGlobalData.barLightColor);
    // This line must follow the pressed fill, which covers the whole header including the edges
    // drawn by the 2013 method.
    HorzLine(pDC, rect.left, rect.right, rect.bottom - 1, ZUVIGlobalData.barShadowColor);
    return FALSE;
}

BOOL CZUVIVisualManager2016::OnDrawGridRowHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed)
{
    if (!IsRich() || m_Style == White)
        return CZUVIVisualManager2013::OnDrawGridRowHeaderItemBorder(pGrid, pDC, rect, bPressed);
    // A pressed row header in a dark themed grid is one solid block without border lines.
    if (bPressed && IsThemedGrid(pGrid) && IsDarkTheme())
    {
        FillWith(pDC, rect, ZUVIGlobalData.barDarkShadowColor);
        return FALSE;
    }
    // The coloured styles call the VS2012 method directly, which keeps the dark side lines of the
    // 2013 version out of their row headers.
    return CZUVIVisualManagerVS2012::OnDrawGridRowHeaderItemBorder(pGrid, pDC, rect, bPressed);
}

BOOL CZUVIVisualManager2016::OnFillGridSelectAllAreaBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                               BOOL bPressed)
{
    if (!IsRich() || !IsThemedGrid(pGrid))
        return CZUVIVisualManager2013::OnFillGridSelectAllAreaBackground(pGrid, pDC, rect, bPressed);
    // The corner gets a plain fill only; the triangle that the 2013 method draws is left out here.
    if (bPressed)
        FillWith(pDC, rect, ZUVIGlobalData.barDarkShadowColor);
    else
        pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    return TRUE;
}

void CZUVIVisualManager2016::OnDrawGridSelectAllMarkerEx(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, int nMargin,
                                                         BOOL bSelectAll)
{
    // Deliberately without the display test: the coloured styles keep the plain marker everywhere.
    if (m_Style != White && bSelectAll)
        CZUVIVisualManager::OnDrawGridSelectAllMarkerEx(pGrid, pDC, rect, nMargin, bSelectAll);
    else
        CZUVIVisualManager2003::OnDrawGridSelectAllMarkerEx(pGrid, pDC, rect, nMargin, bSelectAll);
}

BOOL CZUVIVisualManager2016::OnDrawGridSelectAllAreaBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed)
{
    // In rich colour a pressed corner gets no border: nothing is drawn and TRUE is returned at
    // once.
    if (!IsRich() || !bPressed)
        return CZUVIVisualManager2013::OnDrawGridSelectAllAreaBorder(pGrid, pDC, rect, bPressed);
    return TRUE;
}

COLORREF CZUVIVisualManager2016::OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect)
{
    if (!IsColoredStyle())
        return CZUVIVisualManager2013::OnFillGridGroupByBoxBackground(pDC, rect);
    // The same text colour is returned for both backgrounds, so either colour must remain readable
    // under the bar text.
    FillWith(pDC, rect, IsDarkTheme() ? m_clrControlBack : m_clrDialogHeader);
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManager2016::GetGridGroupByBoxLineColor()
{
    return IsColoredStyle() ? ZUVIGlobalData.barShadowColor : CZUVIVisualManager2013::GetGridGroupByBoxLineColor();
}

void CZUVIVisualManager2016::OnDrawGridColumnHeaderItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    if (!IsColoredStyle())
    {
        CZUVIVisualManager2013::OnDrawGridColumnHeaderItem(pGrid, pDC, rect);
        return;
    }
    const CZUVIGlobalData& g = ZUVIGlobalData;
    if (IsDarkTheme())
    {
        // Dark styles raise the item slightly above the control background instead of using the
        // bar face, with a light frame in place of the shadow one.
        FillWith(pDC, rect, Lighter(m_clrControlBack, 0.1));
        pDC->Draw3dRect(rect, g.barLightColor, g.barLightColor);
        return;
    }
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    pDC->Draw3dRect(rect, g.barShadowColor, g.barShadowColor);
}

BOOL CZUVIVisualManager2016::OnFillGridRowBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    if (!IsColoredStyle() || !IsThemedGrid(pGrid))
        return CZUVIVisualManager2013::OnFillGridRowBackground(pGrid, pDC, rect);
    // Paints one pixel row below the row given: a row from 0 to 20 is filled through y = 20. rect
    // is a copy, so the caller's row is not changed.
    rect.bottom++;
    pDC->FillRect(rect, &m_brBarBkgnd);
    return TRUE;
}

BOOL CZUVIVisualManager2016::IsGridSelectionFocusFrameShown()
{
    // The frame is off in every mode, even where the 2013 method would show it because the display
    // is not rich.
    return FALSE;
}

COLORREF CZUVIVisualManager2016::GetGridExpandBoxColor(CZUVIGridCtrl* pGrid, BOOL bSelected, BOOL bExpanded)
{
    // A narrow exception: the box of an expanded row in Black, for a grid that does not follow the
    // theme but does use control bar colours. The null test must stay ahead of the two calls on
    // pGrid.
    if (IsRich() && m_Style == Black && bExpanded && pGrid != nullptr && !pGrid->IsVisualManagerStyle() &&
        pGrid->IsControlBarColors())
        return ZUVIGlobalData.buttonHighlightColor;
    return CZUVIVisualManager2013::GetGridExpandBoxColor(pGrid, bSelected, bExpanded);
}

COLORREF CZUVIVisualManager2016::OnFillGridItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                                BOOL bActiveItem, BOOL bSortedColumn)
{
    // The 2013 method paints first in every case, and the coloured styles repaint over it where
    // they differ. The active cell of a focused selection matches neither branch below and keeps
    // the 2013 fill.
    COLORREF clrText = CZUVIVisualManager2013::OnFillGridItem(pGrid, pDC, rect, bSelected, bActiveItem, bSortedColumn);
    if (!IsColoredStyle() || !IsThemedGrid(pGrid))
        return clrText;
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const BOOL bFocused = pGrid->IsFocused();
    // These two tests match those in the 2013 method, so every selected fill made there is covered
    // by a palette colour here. The cases have to be changed in both places.
    if (bSelected && !bActiveItem)
    {
        FillWith(pDC, rect, m_clrHighlightMenuItem);
        clrText = g.barTextColor;
    }
    else if (bSelected && !bFocused)
    {
        FillWith(pDC, rect, g.barFaceColor);
        clrText = g.barTextColor;
    }
    if (m_Style != Black)
        return clrText;
    // Black lifts a plain cell a shade off the dark grid by the focus and keeps its text light: the
    // shade as the text would vanish on the dark ground.
    if (!bSelected && !bActiveItem)
        FillWith(pDC, rect, bFocused ? g.barHighlightColor : g.barLightColor);
    // Black returns the light bar text for every cell, whichever fill it received above.
    return g.barTextColor;
}

void CZUVIVisualManager2016::OnDrawGridSelectionBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    if (!IsRich())
    {
        CZUVIVisualManager2013::OnDrawGridSelectionBorder(pGrid, pDC, rect);
        return;
    }
    // The pressed tint is used for one case only, a DarkGray grid that does not follow the theme.
    const COLORREF border = !IsThemedGrid(pGrid) && m_Style == DarkGray ? m_clrHighlightDn : m_clrAccentLight;
    pDC->Draw3dRect(rect, border, border);
    // Two frames, one inside the other, make a border two pixels thick: a selection at (0, 0, 50,
    // 20) is framed there and again at (1, 1, 49, 19).
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, border, border);
}

COLORREF CZUVIVisualManager2016::OnFillGridCaptionRow(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    if (!IsRich())
        return CZUVIVisualManager2013::OnFillGridCaptionRow(pGrid, pDC, rect);
    ::FillRect(pDC->GetSafeHdc(), rect, GetGridCaptionBrush(pGrid));
    const BOOL bThemed = IsThemedGrid(pGrid);
    const COLORREF clrDefault = bThemed ? m_clrHighlight : ZUVIGlobalData.buttonLightColor;
    // A line colour set on the grid itself wins, and kNoColor means that none was set. Without a
    // grid both lines get the default, which depends on whether the grid is themed.
    const auto lineColor = [clrDefault](COLORREF clrOwn) { return clrOwn != kNoColor ? clrOwn : clrDefault; };
    const COLORREF clrVert = lineColor(pGrid != nullptr ? pGrid->GetCaptionRowVertLineColor() : kNoColor);
    const COLORREF clrHorz = lineColor(pGrid != nullptr ? pGrid->GetCaptionRowHorzLineColor() : kNoColor);
    VertLine(pDC, rect.right - 1, rect.top, rect.bottom, clrVert);
    // The horizontal lines are drawn after the vertical one and cover its end pixels, so they
    // decide the corner colours when the two line colours differ.
    HorzLine(pDC, rect.left, rect.right, rect.top, clrHorz);
    HorzLine(pDC, rect.left, rect.right, rect.bottom - 1, clrHorz);
    return bThemed ? ZUVIGlobalData.barTextColor : ZUVIGlobalData.buttonTextColor;
}

HBRUSH CZUVIVisualManager2016::GetGridCaptionBrush(CZUVIGridCtrl* pGrid)
{
    // A null grid counts as not themed and so gets the button face brush in a dark theme. The
    // brush is a shared global one, and the caller must not delete it.
    if (IsRich() && IsDarkTheme() && !IsThemedGrid(pGrid))
        return static_cast<HBRUSH>(ZUVIGlobalData.buttonFaceBrush.GetSafeHandle());
    return CZUVIVisualManager2013::GetGridCaptionBrush(pGrid);
}

COLORREF CZUVIVisualManager2016::GetGridHorzLineColor(CZUVIGridCtrl* pGrid)
{
    // Unlike the 2013 method this does not ask whether the grid follows the theme, so in rich
    // colour every grid gets the separator colour.
    return IsRich() ? m_clrSeparator : CZUVIVisualManager2013::GetGridHorzLineColor(pGrid);
}

BOOL CZUVIVisualManager2016::OnSetGridColorTheme(CZUVIGridCtrl* pGrid, CZUVIGridColors& colors)
{
    // The 2013 method, which calls its own base class in turn, fills the set first; what follows
    // relies on several of its values, such as the vertical line colour and the header borders.
    CZUVIVisualManager2013::OnSetGridColorTheme(pGrid, colors);
    if (!IsRich())
        return TRUE;
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const BOOL bDark = IsDarkTheme();
    colors.m_clrBackground = m_clrControlBack;
    if (m_Style != White)
    {
        colors.m_clrHeader = bDark ? g.barLightColor : g.barFaceColor;
        // Drops the header background but keeps the grey border stored by the 2013 method. The
        // dark styles remove that border further down.
        ClearEntry(colors.m_HeaderColors);
        colors.m_HeaderSelColors.m_clrBackground = g.barShadowColor;
        colors.m_HeaderSelColors.m_clrText = bDark ? RGB(255, 255, 255) : g.barTextColor;
        colors.m_SelColors.m_clrBackground = m_clrHighlight;
        colors.m_SelColors.m_clrText = g.barTextColor;
        // Group rows are set off from the light bar colour by going lighter in dark styles and
        // darker in the others. Selected groups share the background and differ only in their
        // accent text.
        const COLORREF group = bDark ? Lighter(g.barLightColor, 0.2) : Darker(g.barLightColor, 0.1);
        SetEntry(colors.m_GroupColors, group, g.barTextColor);
        SetEntry(colors.m_GroupSelColors, group, m_clrAccentText);
    }
    if (bDark)
    {
        colors.m_HeaderColors.m_clrBorder = kNoColor;
        colors.m_HeaderSelColors.m_clrBorder = kNoColor;
        colors.m_LeftOffsetColors.m_clrBackground = g.barFaceColor;
        // The border takes the vertical line colour, which the 2013 method has set to the
        // separator colour, so the left offset blends with the grid lines.
        colors.m_LeftOffsetColors.m_clrBorder = colors.m_clrVertLine;
    }
    // Removes the mixed even-row background stored by the 2013 method; only the odd rows are
    // shaded below.
    ClearEntry(colors.m_EvenColors);
    // Derived from the background assigned earlier in this method, so it must come after that
    // assignment. Even a White grid gets this slight shade.
    colors.m_OddColors.m_clrBackground = Darker(colors.m_clrBackground, 0.04);
    return TRUE;
}

COLORREF CZUVIVisualManager2016::OnFillGridSelectionBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                               BOOL bSelected, BOOL bSecond)
{
    const COLORREF clrText =
        CZUVIVisualManager2013::OnFillGridSelectionBackground(pGrid, pDC, rect, bSelected, bSecond);
    if (!IsColoredStyle())
        return clrText;
    // In this case nothing is filled, neither here nor by the 2013 method in rich colour, so the
    // caller's background stays under the button text colour.
    if (!bSelected && IsDarkTheme() && !IsThemedGrid(pGrid))
        return ZUVIGlobalData.buttonTextColor;
    // Extends the fill by one pixel row at the bottom, after the 2013 method has used the original
    // rectangle.
    rect.bottom++;
    // This covers the accent fill that the 2013 method makes for a focused grid, so a selection
    // looks the same here with and without focus.
    if (bSelected)
        FillWith(pDC, rect, m_clrHighlightMenuItem);
    else
        ::FillRect(pDC->GetSafeHdc(), rect, GetGridCaptionBrush(pGrid));
    return ZUVIGlobalData.barTextColor;
}

// Every colour of the set but the base one, in the order the set holds them.
void CZUVIVisualManager2016::OnFillGridColorSet(CZUVIGridCtrl* pGrid, CZUVIGridColorSet& colors, COLORREF clrBase)
{
    // A grid counts as having its own look only once its window exists. A null grid or one not yet
    // created is given the theme's colours.
    const BOOL bOwnLook = pGrid != nullptr && pGrid->GetSafeHwnd() != nullptr && !pGrid->IsVisualManagerStyle();
    if (!IsColoredStyle() || bOwnLook)
    {
        CZUVIVisualManager2013::OnFillGridColorSet(pGrid, colors, clrBase);
        return;
    }
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const BOOL bDark = IsDarkTheme();
    // Two values stand for a missing base colour. Ordinary black, with a high byte of zero, is
    // neither of them by way of the second test and so is not confused with 0xFF000000.
    const BOOL bNoBase = clrBase == kNoColor || clrBase == 0xFF000000;
    colors.m_clrBackground = g.barHighlightColor;
    colors.m_clrBackground2 = Mix(g.barLightColor, g.barHighlightColor);
    // The base colour counts only in the lighter styles; in dark ones, or without a base, the cell
    // is a darker step of the second background. That background must be set before this line, and
    // the cell before the two line colours below.
    colors.m_clrCell = bNoBase || bDark ? Darker(colors.m_clrBackground2, 0.08) : Lightness(clrBase, 0.9);
    colors.m_clrMarker1 = m_clrAccentHilite;
    colors.m_clrMarker2 = m_clrAccent;
    colors.m_clrLine = bDark ? m_clrSeparator : Scale(colors.m_clrCell, 85);
    // With a base colour both lines come out the same. Without one this line is scaled by 95
    // instead of 85, so it differs from m_clrLine; in dark styles both are the separator colour.
    colors.m_clrLineLight = bDark ? m_clrSeparator : Scale(colors.m_clrCell, bNoBase ? 95 : 85);
    colors.m_clrFrame = g.barDarkShadowColor;
    colors.m_clrShadow = g.barFaceColor;
    colors.m_clrSelection = m_clrAccentHilite;
    colors.m_clrSelection2 = m_clrAccentText;
}
