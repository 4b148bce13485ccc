// The base look of grid, its colours, solid, paired and framed boxes, item text, colour bar.

#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <vssym32.h>

namespace
{
// A grid without a window object is drawn as a fresh grid: unfocused, on a dialog, plain texts.
BOOL GridIsFocused(const CZUVIGridCtrl* pGrid)
{
    // The null test comes first and stops the member call, so the drawing methods can hand on
    // their grid pointer unchecked.
    return pGrid != nullptr && pGrid->IsFocused();
}

// Chooses between two palettes: TRUE leads to the bar colours, FALSE and a null grid to the button
// colours. GridFaceBrush and GridShadowColor both ask here, so a grid's face and shadow come from
// the same palette.
BOOL GridUsesBarColors(const CZUVIGridCtrl* pGrid)
{
    return pGrid != nullptr && pGrid->IsControlBarColors();
}

// In these modes a selection in an unfocused grid is still painted in the highlight colours;
// OnFillGridItem and OnFillGridSelectionBackground both test this beside the focus.
BOOL GridIsLowColorOrHighContrast()
{
    return ZUVIGlobalData.bitsPerPixel <= 8 || ZUVIGlobalData.IsHighContrastMode();
}

// Answers a reference to a brush that ZUVIGlobalData owns. Callers take its address for FillRect
// and must neither delete nor recreate it.
CBrush& GridFaceBrush(const CZUVIGridCtrl* pGrid)
{
    return GridUsesBarColors(pGrid) ? ZUVIGlobalData.barFaceBrush : ZUVIGlobalData.buttonFaceBrush;
}

COLORREF GridShadowColor(const CZUVIGridCtrl* pGrid)
{
    return GridUsesBarColors(pGrid) ? ZUVIGlobalData.barShadowColor : ZUVIGlobalData.buttonShadowColor;
}

}  // namespace

BOOL CZUVIVisualManager::OnFillGridBackground(CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
    return TRUE;
}

// The grid has no box drawing of its own, so a change to OnDrawExpandingBox shows in grids too.
void CZUVIVisualManager::OnDrawGridExpandingBox(CDC* pDC, CRect rect, BOOL bExpanded, COLORREF clrValue)
{
    OnDrawExpandingBox(pDC, rect, bExpanded, clrValue);
}

BOOL CZUVIVisualManager::OnFillGridHeaderItem(CZUVIGridCtrl*, CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    return TRUE;
}

BOOL CZUVIVisualManager::OnDrawGridHeaderItemBorder(CZUVIGridCtrl*, CDC* pDC, CRect rect, BOOL)
{
    // Draw3dRect takes the top and left colour first, then the bottom and right one, so highlight
    // before dark shadow makes the edge look raised. Swapping them would make it look sunken.
    pDC->Draw3dRect(rect, ZUVIGlobalData.buttonHighlightColor, ZUVIGlobalData.buttonDarkShadowColor);
    return TRUE;
}

COLORREF CZUVIVisualManager::GetGridHeaderTextColor(CZUVIGridCtrl*, BOOL, BOOL)
{
    // kNoColor in every state: the base look names no header text colour of its own.
    return kNoColor;
}

BOOL CZUVIVisualManager::OnFillGridRowHeaderBackground(CZUVIGridCtrl*, CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    return TRUE;
}

BOOL CZUVIVisualManager::OnDrawGridRowHeaderItemBorder(CZUVIGridCtrl*, CDC* pDC, CRect rect, BOOL)
{
    pDC->Draw3dRect(rect, ZUVIGlobalData.buttonHighlightColor, ZUVIGlobalData.buttonDarkShadowColor);
    return TRUE;
}

BOOL CZUVIVisualManager::OnFillGridSelectAllAreaBackground(CZUVIGridCtrl*, CDC* pDC, CRect rect, BOOL)
{
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    return TRUE;
}

void CZUVIVisualManager::OnDrawGridSelectAllMarker(CZUVIGridCtrl*, CDC* pDC, CRect rect, int, BOOL, COLORREF clrValue)
{
    // Top right, bottom right and bottom left make a right-angled triangle over the lower right
    // half. For a 10 by 10 cell at the origin the corners are (10,0), (10,10) and (0,10).
    const POINT corners[] = {{rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
    CRgn triangle;
    triangle.CreatePolygonRgn(corners, 3, WINDING);
    // The region is declared before the selector, so it is destroyed after it and outlives the
    // clipping that uses it.
    CZUVIClipSelector clip(*pDC, &triangle);
    // The fill covers the whole rectangle and relies on the clip to leave just the triangle.
    // FillSolidRect also changes the background colour of the device context.
    pDC->FillSolidRect(rect, clrValue);
}

void CZUVIVisualManager::OnDrawGridSelectAllMarkerEx(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, int nMargin,
                                                     BOOL bSelectAll)
{
    // Only the colour is settled here; the shape comes from OnDrawGridSelectAllMarker.
    OnDrawGridSelectAllMarker(pGrid, pDC, rect, nMargin, bSelectAll, ZUVIGlobalData.buttonShadowColor);
}

BOOL CZUVIVisualManager::OnDrawGridSelectAllAreaBorder(CZUVIGridCtrl*, CDC* pDC, CRect rect, BOOL)
{
    pDC->Draw3dRect(rect, ZUVIGlobalData.buttonHighlightColor, ZUVIGlobalData.buttonDarkShadowColor);
    return TRUE;
}

void CZUVIVisualManager::OnDrawGridSortArrow(CZUVIGridCtrl*, CDC* pDC, CRect rect, BOOL bAscending)
{
    // Shared with the header controls, so both kinds of header get the same arrow and the same
    // fallback when no theme is open.
    DrawHeaderSortArrow(pDC, rect, bAscending);
}

COLORREF CZUVIVisualManager::OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect)
{
    // ZUVIGlobalData is read for a colour here, not a brush, so a brush is made for this one call
    // and its destructor frees the GDI object.
    CBrush shadow;
    shadow.CreateSolidBrush(ZUVIGlobalData.buttonShadowColor);
    pDC->FillRect(rect, &shadow);
    // The same colour as GetGridGroupByBoxLineColor answers; changing one alone makes the two
    // differ.
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManager::OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    return ZUVIGlobalData.buttonShadowColor;
}

COLORREF CZUVIVisualManager::GetGridGroupByBoxLineColor()
{
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManager::OnDrawGridColumnHeaderItem(CZUVIGridCtrl*, CDC* pDC, CRect rect)
{
    // The themed button needs both the theme handle and the loaded drawing function. With either
    // missing, the classic button below is drawn instead.
    if (GetThemeHandle(ThemeButton) != nullptr && m_pfnDrawThemeBackground != nullptr)
    {
        DrawThemePart(ThemeButton, pDC, BP_PUSHBUTTON, PBS_NORMAL, rect);
        return;
    }
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    pDC->Draw3dRect(rect, ZUVIGlobalData.windowColor, ZUVIGlobalData.buttonTextColor);
    // Only right and bottom move in, so the second frame shares its left and top edges with the
    // first and adds a shadow line inside the other two. In an item 100 wide starting at 0, the
    // outer right edge is at x = 99 and the inner one at x = 98.
    rect.right--;
    rect.bottom--;
    pDC->Draw3dRect(rect, ZUVIGlobalData.windowColor, ZUVIGlobalData.buttonShadowColor);
}

COLORREF CZUVIVisualManager::GetGridHeaderBackgroundColor(CZUVIGridCtrl* pGrid)
{
    // With 256 colours or fewer the shadow colour is answered as it stands, with no computed
    // shade.
    if (ZUVIGlobalData.bitsPerPixel <= 8)
        return GridShadowColor(pGrid);
    const BOOL bBar = GridUsesBarColors(pGrid);
    return CZUVIDrawManager::ScaleColor(bBar ? ZUVIGlobalData.barFaceColor : ZUVIGlobalData.buttonFaceColor, 94);
}

COLORREF CZUVIVisualManager::GetGridSortedColumnColor(CZUVIGridCtrl* pGrid)
{
    // The grid's own alternate colour, when set, replaces the window colour as the base. The same
    // factor for all three channels is applied only above 8 bits per pixel; otherwise the base is
    // answered unchanged.
    const COLORREF own = pGrid != nullptr ? pGrid->GetCustomAlternateColor() : kNoColor;
    const COLORREF base = own != kNoColor ? own : ZUVIGlobalData.windowColor;
    return ZUVIGlobalData.bitsPerPixel > 8 ? CZUVIDrawManager::ScaleColorChannels(base, .97, .97, .97) : base;
}

BOOL CZUVIVisualManager::OnFillGridRowBackground(CZUVIGridCtrl*, CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
    return TRUE;
}

COLORREF CZUVIVisualManager::GetGridItemTextColor(CZUVIGridCtrl* pGrid, BOOL bSelected)
{
    // Gray text is tested before the selection, so a selected item of a grayed grid also gets the
    // shadow colour. A null grid skips this test and counts as unfocused further down, which gives
    // its selected items hotLightColor.
    if (pGrid != nullptr && pGrid->IsGrayText())
        return GridShadowColor(pGrid);
    if (!bSelected)
        return ZUVIGlobalData.windowTextColor;
    return GridIsFocused(pGrid) ? ZUVIGlobalData.highlightTextColor : ZUVIGlobalData.hotLightColor;
}

BOOL CZUVIVisualManager::IsGridSelectionFocusFrameShown()
{
    return TRUE;
}

void CZUVIVisualManager::OnFillGridRowLeftOffset(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    pDC->FillSolidRect(rect, GridShadowColor(pGrid));
}

COLORREF CZUVIVisualManager::GetGridExpandBoxColor(CZUVIGridCtrl*, BOOL bSelected, BOOL)
{
    // These are the modes in which OnFillGridItem fills a selected item with the highlight brush
    // whatever the focus, so the box takes the text colour that goes with that brush.
    if (GridIsLowColorOrHighContrast() && bSelected)
        return ZUVIGlobalData.highlightTextColor;
    return ZUVIGlobalData.buttonTextColor;
}

COLORREF CZUVIVisualManager::OnFillGridGroupRowBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected)
{
    pDC->FillRect(rect, GridIsFocused(pGrid) ? &ZUVIGlobalData.highlightBrush : &GridFaceBrush(pGrid));
    return GetGridItemTextColor(pGrid, bSelected);
}

COLORREF CZUVIVisualManager::OnFillGridItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                            BOOL bActiveItem, BOOL bSortedColumn)
{
    // Tested before the selection: the active item keeps the plain window background even when it
    // is part of a selected row.
    if (bActiveItem)
    {
        pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
        return kNoColor;
    }
    if (!bSelected)
    {
        // Unselected items are painted only in a sorted column, with an alternate colour set and
        // high contrast off. In all other cases nothing is drawn and the background already there
        // stays visible.
        const COLORREF clrSorted = pGrid != nullptr ? pGrid->GetAlternateRowColor() : kNoColor;
        if (bSortedColumn && !ZUVIGlobalData.IsHighContrastMode() && clrSorted != kNoColor)
        {
            CBrush sorted;
            sorted.CreateSolidBrush(clrSorted);
            pDC->FillRect(rect, &sorted);
        }
        return kNoColor;
    }
    // Fill and answered text colour must stay a pair here and below, since text in the other
    // palette's colour could vanish against the fill.
    if (GridIsFocused(pGrid) || GridIsLowColorOrHighContrast())
    {
        pDC->FillRect(rect, &ZUVIGlobalData.highlightBrush);
        return ZUVIGlobalData.highlightTextColor;
    }
    // The unfocused selection: a grid with bar colours gets the bar face with barTextColor, others
    // the button face with buttonTextColor.
    pDC->FillRect(rect, &GridFaceBrush(pGrid));
    return GridUsesBarColors(pGrid) ? ZUVIGlobalData.barTextColor : ZUVIGlobalData.buttonTextColor;
}

void CZUVIVisualManager::OnDrawGridHeaderImageFrame(CZUVIGridCtrl*, CDC* pDC, CRect rect, BOOL bPressed)
{
    // The frame goes one pixel inside the given rectangle, and only when pressed; otherwise
    // nothing is drawn.
    rect.DeflateRect(1, 1);
    if (bPressed)
        pDC->Draw3dRect(rect, ZUVIGlobalData.buttonHighlightColor, ZUVIGlobalData.buttonDarkShadowColor);
}

void CZUVIVisualManager::OnDrawGridSelectionBorder(CZUVIGridCtrl*, CDC* pDC, CRect rect)
{
    // Two frames of one pixel, one inside the other, make a border two pixels thick. For a
    // rectangle from 0 to 50 the vertical edges take columns 0, 1, 48 and 49.
    pDC->Draw3dRect(rect, ZUVIGlobalData.buttonDarkShadowColor, ZUVIGlobalData.buttonDarkShadowColor);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, ZUVIGlobalData.buttonDarkShadowColor, ZUVIGlobalData.buttonDarkShadowColor);
}

COLORREF CZUVIVisualManager::OnFillGridCaptionRow(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    ::FillRect(pDC->GetSafeHdc(), rect, GetGridCaptionBrush(pGrid));

    // The starting colour for both directions. High contrast takes the bar shadow instead of the
    // button face.
    const COLORREF clrDefault =
        ZUVIGlobalData.IsHighContrastMode() ? ZUVIGlobalData.barShadowColor : ZUVIGlobalData.buttonFaceColor;
    COLORREF clrVert = clrDefault;
    COLORREF clrHorz = clrDefault;
    // Each direction is replaced on its own, so a grid may set just one line colour and keep the
    // default for the other; kNoColor means not set.
    if (pGrid != nullptr)
    {
        if (pGrid->GetCaptionRowVertLineColor() != kNoColor)
            clrVert = pGrid->GetCaptionRowVertLineColor();
        if (pGrid->GetCaptionRowHorzLineColor() != kNoColor)
            clrHorz = pGrid->GetCaptionRowHorzLineColor();
    }
    ThemeDraw::DrawLine(pDC, CPoint(rect.right, rect.top), CPoint(rect.right, rect.bottom), clrVert);
    ThemeDraw::DrawLine(pDC, CPoint(rect.left, rect.top), CPoint(rect.right, rect.top), clrHorz);
    // FillRect leaves out the bottom row, so the last filled row is bottom - 1. For a caption from
    // 0 to 20 the horizontal lines are at y = 0 and y = 19.
    ThemeDraw::DrawLine(pDC, CPoint(rect.left, rect.bottom - 1), CPoint(rect.right, rect.bottom - 1), clrHorz);
    return ZUVIGlobalData.barTextColor;
}

// OnFillGridCaptionRow fills with this handle. The brush belongs to ZUVIGlobalData and must not be
// deleted by the caller.
HBRUSH CZUVIVisualManager::GetGridCaptionBrush(CZUVIGridCtrl*)
{
    return static_cast<HBRUSH>(ZUVIGlobalData.barFaceBrush.GetSafeHandle());
}

void CZUVIVisualManager::OnDrawGridDataBar(CZUVIGridCtrl*, CDC* pDC, CRect rect)
{
    // In high contrast mode only the real window colour decides, and the theme's own darkness is
    // ignored. Outside it either one is enough for the dark pair.
    const BOOL bDark = CZUVIDrawManager::IsDarkColor(ZUVIGlobalData.windowColor) ||
                       (!ZUVIGlobalData.IsHighContrastMode() && IsDarkTheme());
    const COLORREF clrFill = bDark ? RGB(20, 75, 175) : RGB(205, 221, 249);
    const COLORREF clrFrame = bDark ? RGB(76, 131, 233) : RGB(156, 187, 243);
    // The fill goes first, because it covers the edge pixels on which the frame is then drawn.
    pDC->FillSolidRect(rect, clrFill);
    pDC->Draw3dRect(rect, clrFrame, clrFrame);
}

// The three colours are handed back through the references and are fixed: they follow neither the
// theme, nor high contrast, nor the system colours.
void CZUVIVisualManager::GetGridColorScaleColors(CZUVIGridCtrl*, COLORREF& clrLow, COLORREF& clrMiddle,
                                                 COLORREF& clrHigh)
{
    clrLow = RGB(250, 149, 150);
    clrMiddle = RGB(255, 235, 132);
    clrHigh = RGB(99, 190, 123);
}

COLORREF CZUVIVisualManager::GetGridSelectionBorderColor(CZUVIGridCtrl*)
{
    return ZUVIGlobalData.barDarkShadowColor;
}

COLORREF CZUVIVisualManager::GetGridPopupBorderColor(CWnd*)
{
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManager::GetGridHorzLineColor(CZUVIGridCtrl*)
{
    // In high contrast the lines take the window text colour, which stands out against the window
    // background.
    return ZUVIGlobalData.IsHighContrastMode() ? ZUVIGlobalData.windowTextColor : ZUVIGlobalData.barShadowColor;
}

BOOL CZUVIVisualManager::OnSetGridColorTheme(CZUVIGridCtrl*, CZUVIGridColors&)
{
    return TRUE;
}

COLORREF CZUVIVisualManager::OnDrawGridColumnChooserItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected)
{
    // The item is first drawn as a full column header. A selection then covers its inside and
    // leaves the outermost pixel of the button edge visible: in an item from 0 to 100 the
    // highlight takes columns 1 to 98.
    OnDrawGridColumnHeaderItem(pGrid, pDC, rect);
    if (!bSelected)
        return kNoColor;
    rect.DeflateRect(1, 1);
    pDC->FillRect(rect, &ZUVIGlobalData.highlightBrush);
    return ZUVIGlobalData.highlightTextColor;
}

BOOL CZUVIVisualManager::IsGridScrollBarThemed()
{
    return FALSE;
}

COLORREF CZUVIVisualManager::GetGridExtraColor()
{
    // Asked from the system on each call, so a changed system colour is answered without
    // ZUVIGlobalData being refreshed.
    return ::GetSysColor(COLOR_3DLIGHT);
}

COLORREF CZUVIVisualManager::OnFillGridSelectionBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                                           BOOL bSecond)
{
    // Nothing is painted without a selection; the second flag only changes the colour that is
    // answered.
    if (!bSelected)
        return bSecond ? m_clrHighlightBorder : kNoColor;
    // The same test as in OnFillGridItem, so both show a selection in highlight colours at the
    // same times. They differ for an unfocused grid, where this one answers m_clrHighlightBorder.
    if (GridIsLowColorOrHighContrast() || GridIsFocused(pGrid))
    {
        pDC->FillRect(rect, &ZUVIGlobalData.highlightBrush);
        return ZUVIGlobalData.highlightTextColor;
    }
    pDC->FillRect(rect, &GridFaceBrush(pGrid));
    return m_clrHighlightBorder;
}

void CZUVIVisualManager::OnFillGridColorSet(CZUVIGridCtrl*, CZUVIGridColorSet& colors, COLORREF clrBase)
{
    // Must come first: the general set is built from the base colour, and the assignments below
    // then put theme colours over parts of it. A base of kNoColor means the window colour.
    CZUVIGridCtrl::BuildColorSet(colors, clrBase == kNoColor ? ZUVIGlobalData.windowColor : clrBase);
    // The backgrounds are the window colour whatever base was given.
    colors.m_clrBackground = colors.m_clrBackground2 = ZUVIGlobalData.windowColor;
    colors.m_clrLine = ZUVIGlobalData.barShadowColor;
    colors.m_clrLineLight = ZUVIGlobalData.barLightColor;
    colors.m_clrSelection = colors.m_clrSelection2 = ZUVIGlobalData.highlightColor;
    colors.m_clrShadow = COLORREF(GetPopupShadowValue());
    colors.m_clrMarker1 = RGB(0, 0, 255);
    colors.m_clrMarker2 = RGB(0, 255, 0);
}

void CZUVIVisualManager::OnFillSolidColorRect(CWnd*, CDC* pDC, CRect rect, COLORREF clrValue)
{
    pDC->FillSolidRect(rect, clrValue);
}

void CZUVIVisualManager::OnFillColorPairRect(CWnd*, CDC* pDC, CRect rect, CZUVIGridColorSet& colors, BOOL bValue)
{
    // In a set filled by OnFillGridColorSet these two are barShadowColor and barLightColor.
    pDC->FillSolidRect(rect, bValue ? colors.m_clrLine : colors.m_clrLineLight);
}

void CZUVIVisualManager::OnDrawFramedBox(CWnd*, CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    pDC->Draw3dRect(rect, ZUVIGlobalData.buttonHighlightColor, ZUVIGlobalData.buttonDarkShadowColor);
}

void CZUVIVisualManager::OnDrawItemTextInWindowFont(CWnd* pWnd, CDC* pDC, CZUVIGridItem* pItem, const CString& text,
                                                    BOOL bState)
{
    if (pItem == nullptr)
        return;  // no cell to draw in
    // The text is inset by one pixel on the left and two on the other sides: a cell from (0,0) to
    // (100,20) gives text from (1,2) to (98,18).
    CRect textRect = pItem->GetRect();
    textRect.left += 1;
    textRect.top += 2;
    textRect.right -= 2;
    textRect.bottom -= 2;
    CRect visible;
    // The intersection serves only as a test that some of the cell can be seen. The text is still
    // laid out in the full textRect, so its alignment does not shift in a partly hidden cell.
    if (!visible.IntersectRect(textRect, pItem->GetClipRect()))
        return;

    CFont* pFont = nullptr;
    // WM_GETFONT needs a live window and answers null for one that uses the system font.
    // FromHandle gives a temporary object that does not own the font, so the pointer must not be
    // kept beyond this call.
    if (pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr)
        pFont = CFont::FromHandle(HFONT(pWnd->SendMessage(WM_GETFONT)));
    // Catches both a missing window and a window with no font set.
    if (pFont == nullptr || pFont->GetSafeHandle() == nullptr)
        pFont = &ZUVIGlobalData.regularFont;
    CZUVIFontSelector font(*pDC, pFont, GetItemTextColorByState(bState), TRUE);
    // DT_NOPREFIX keeps ampersands as text: R&D is shown as written, without an underlined D.
    pDC->DrawText(text, textRect, UINT(pItem->GetColumnAlign()) | DT_NOPREFIX | DT_VCENTER);
}

COLORREF CZUVIVisualManager::GetItemTextColorByState(BOOL bState)
{
    return bState ? ZUVIGlobalData.hotLightColor : ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManager::OnFillColorBar(CWnd*, CDC* pDC, CRect rect, COLORREF clrValue, double)
{
    pDC->FillSolidRect(rect, clrValue);
}
