// The base look of grid, its colours, solid, paired and framed boxes, item text, colour bar.

#include "uilib/drawing/ZUVIVisualManager.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIDrawManager.h"

// Paints grid parts from the shared brushes and colours in ZUVIGlobalData, without storing
// anything in the manager. Backgrounds are plain fills and most borders are one-pixel 3D edges.
// Several hooks named as fills draw nothing and just return a colour, so their callers cannot
// count on a painted background. Expanding boxes and sort arrows go to painters that other
// controls share, and the column chooser builds on the column header hook, so a change in those
// reaches further than one grid part.
BOOL CZUVIVisualManager::OnFillGridBackground(CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
    return TRUE;
}

void CZUVIVisualManager::OnDrawGridExpandingBox(CDC* pDC, CRect rect, CZUVIGridCtrl*, BOOL bOpen, COLORREF clrValue)
{
    // The grid pointer is dropped, so the box looks the same as elsewhere; clrValue colours both
    // its frame and its sign.
    OnDrawExpandingBox(pDC, rect, bOpen, clrValue);
}

BOOL CZUVIVisualManager::OnFillGridHeaderItem(CZUVIGridCtrl*, CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    return TRUE;
}

BOOL CZUVIVisualManager::OnDrawGridHeaderItemBorder(CZUVIGridCtrl*, CDC* pDC, CRect rect, BOOL)
{
    // Draw3dRect uses the first colour for the top and left edges and the second for the right and
    // bottom, which gives a raised cell. It draws edges only, so the background fill has to come
    // before it or would cover them.
    pDC->Draw3dRect(rect, ZUVIGlobalData.buttonHighlightColor, ZUVIGlobalData.buttonDarkShadowColor);
    return TRUE;
}

COLORREF CZUVIVisualManager::GetGridHeaderTextColor(CZUVIGridCtrl*, BOOL, CZUVIGridItem*)
{
    // No colour is chosen here; a caller has to test for kNoColor before using the result for
    // text.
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

void CZUVIVisualManager::OnDrawGridSelectAllMarker(CZUVIGridCtrl*, CDC*, CRect, COLORREF)
{
}

void CZUVIVisualManager::OnDrawGridSelectAllMarkerEx(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    // Forwards to the marker hook with a fixed shadow colour. That hook is empty in this class, so
    // nothing appears by default.
    OnDrawGridSelectAllMarker(pGrid, pDC, rect, ZUVIGlobalData.buttonShadowColor);
}

BOOL CZUVIVisualManager::OnDrawGridSelectAllAreaBorder(CZUVIGridCtrl*, CDC* pDC, CRect rect, BOOL)
{
    pDC->Draw3dRect(rect, ZUVIGlobalData.buttonHighlightColor, ZUVIGlobalData.buttonDarkShadowColor);
    return TRUE;
}

void CZUVIVisualManager::OnDrawGridSortArrow(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bAscending)
{
    DrawHeaderSortArrow(pDC, rect, bAscending);
}

COLORREF CZUVIVisualManager::OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect)
{
    // The brush is a local whose destructor frees the GDI object on return. That works because
    // FillRect takes it directly and it is never selected into the DC.
    CBrush shadow;
    shadow.CreateSolidBrush(ZUVIGlobalData.buttonShadowColor);
    pDC->FillRect(rect, &shadow);
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManager::OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    // This is the colour the surrounding group-by box is filled with, set here against a
    // button-face background.
    return ZUVIGlobalData.buttonShadowColor;
}

COLORREF CZUVIVisualManager::GetGridGroupByBoxLineColor()
{
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManager::OnDrawGridColumnHeaderItem(CZUVIGridCtrl*, CDC*, CRect)
{
}

COLORREF CZUVIVisualManager::GetGridHeaderBackgroundColor(CZUVIGridCtrl*)
{
    // A computed shade may not exist in a palette of 8 bits or fewer, so those displays get the
    // stock shadow colour. Exactly 8 takes that path too; 16, 24 and 32 use the scaled button
    // face.
    return ZUVIGlobalData.bitsPerPixel > 8 ? CZUVIDrawManager::ScaleColor(ZUVIGlobalData.buttonFaceColor, 94)
                                           : ZUVIGlobalData.buttonShadowColor;
}

COLORREF CZUVIVisualManager::GetGridAlternateRowColor(CZUVIGridCtrl*)
{
    const COLORREF base = ZUVIGlobalData.windowColor;
    // The three channels get the same .97 factor, which shifts the shade without tinting it.
    // Palette displays get the plain window colour, so alternate rows look like the others there.
    return ZUVIGlobalData.bitsPerPixel > 8 ? CZUVIDrawManager::ScaleColorChannels(base, .97, .97, .97) : base;
}

BOOL CZUVIVisualManager::OnFillGridRowBackground(CZUVIGridCtrl*, CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
    return TRUE;
}

COLORREF CZUVIVisualManager::GetGridItemTextColor(CZUVIGridCtrl*, BOOL)
{
    return ZUVIGlobalData.windowTextColor;
}

BOOL CZUVIVisualManager::IsGridSelectionFocusFrameShown()
{
    return TRUE;
}

void CZUVIVisualManager::OnFillGridRowLeftOffset(CZUVIGridCtrl*, CDC* pDC, CRect rect)
{
    // Saved and put back around the fill, so that text the caller draws later does not depend on
    // the background colour FillSolidRect leaves in the DC.
    const COLORREF clrOld = pDC->GetBkColor();
    pDC->FillSolidRect(rect, ZUVIGlobalData.buttonShadowColor);
    pDC->SetBkColor(clrOld);
}

COLORREF CZUVIVisualManager::GetGridExpandBoxColor(CZUVIGridRow*, BOOL)
{
    return ZUVIGlobalData.buttonTextColor;
}

COLORREF CZUVIVisualManager::OnFillGridGroupRowBackground(CZUVIGridCtrl*, CDC*, CRect, BOOL)
{
    // The DC, rectangle and flag go unused: nothing is painted and the bar face colour is merely
    // returned.
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::OnFillGridItem(CZUVIGridCtrl*, CDC*, CRect, BOOL)
{
    return ZUVIGlobalData.barFaceColor;
}

void CZUVIVisualManager::OnDrawGridHeaderImageFrame(CZUVIGridCtrl*, CDC* pDC, CRect rect, BOOL bPressed)
{
    // The frame sits one pixel inside the cell: 0 to 20 becomes 1 to 19. An image that is not
    // pressed gets no frame at all.
    rect.DeflateRect(1, 1);
    if (bPressed)
        pDC->Draw3dRect(rect, ZUVIGlobalData.buttonHighlightColor, ZUVIGlobalData.buttonDarkShadowColor);
}

void CZUVIVisualManager::OnDrawGridSelectionBorder(CZUVIGridCtrl*, CDC* pDC, CRect rect)
{
    pDC->Draw3dRect(rect, ZUVIGlobalData.buttonDarkShadowColor, ZUVIGlobalData.buttonDarkShadowColor);
    // A second ring one pixel further in makes the border two pixels thick: for a selection from 0
    // to 10 the rings run from 0 to 10 and from 1 to 9.
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, ZUVIGlobalData.buttonDarkShadowColor, ZUVIGlobalData.buttonDarkShadowColor);
}

COLORREF CZUVIVisualManager::OnFillGridCaptionRow(CZUVIGridCtrl*, CDC*, CRect)
{
    return ZUVIGlobalData.barFaceColor;
}

HBRUSH CZUVIVisualManager::GetGridCaptionBrush(CZUVIGridCtrl*)
{
    return static_cast<HBRUSH>(ZUVIGlobalData.barFaceBrush.GetSafeHandle());
}

void CZUVIVisualManager::OnDrawGridDataBar(CZUVIGridCtrl*, CDC*, CRect)
{
}

void CZUVIVisualManager::GetGridColorScaleColors(CZUVIGridCtrl*, COLORREF& clrLow, COLORREF& clrMiddle,
                                                 COLORREF& clrHigh)
{
    // These are fixed values that follow neither theme nor system colours. All three references
    // are overwritten, so earlier contents are lost.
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
    // High contrast takes the window text colour, which is meant to stand out from the window
    // background, instead of a shadow shade that could vanish there.
    return ZUVIGlobalData.IsHighContrastMode() ? ZUVIGlobalData.windowTextColor : ZUVIGlobalData.barShadowColor;
}

BOOL CZUVIVisualManager::OnSetGridColorTheme(CWnd*, CZUVIGridColors&)
{
    // The colour set is left exactly as the caller passed it, so any defaults must already be in
    // it.
    return TRUE;
}

COLORREF CZUVIVisualManager::OnDrawGridColumnChooserItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected)
{
    // The header look goes down first because the selection is painted over it. In this class that
    // hook is empty, so an unselected item leaves the background untouched.
    OnDrawGridColumnHeaderItem(pGrid, pDC, rect);
    if (!bSelected)
        return kNoColor;
    // Keeps the outermost pixel ring free of the highlight, so a border drawn by the header hook
    // stays visible around a selected item.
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
    return ::GetSysColor(COLOR_3DLIGHT);
}

COLORREF CZUVIVisualManager::OnFillGridSelectionBackground(CZUVIGridCtrl*, CDC*, CRect, BOOL, BOOL)
{
    return ZUVIGlobalData.barFaceColor;
}

void CZUVIVisualManager::OnFillGridColorSet(CZUVIGridCtrl*, CZUVIGridColors&, COLORREF)
{
}

void CZUVIVisualManager::OnFillSolidColorRect(CWnd*, CDC* pDC, CRect rect, COLORREF clrValue)
{
    // The colour is used as it comes, with no fallback for kNoColor; callers must pass a real one.
    pDC->FillSolidRect(rect, clrValue);
}

void CZUVIVisualManager::OnFillColorPairRect(CWnd*, CDC*, CRect, CZUVIGridColors&, BOOL)
{
}

void CZUVIVisualManager::OnDrawFramedBox(CWnd*, CDC* pDC, CRect rect)
{
    // Fill before edge: in the other order the fill would wipe out the one-pixel border.
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    pDC->Draw3dRect(rect, ZUVIGlobalData.buttonHighlightColor, ZUVIGlobalData.buttonDarkShadowColor);
}

void CZUVIVisualManager::OnDrawItemTextInWindowFont(CWnd*, CDC*, CZUVIGridItem*, const CString&, BOOL)
{
}

COLORREF CZUVIVisualManager::GetItemTextColorByState(BOOL bState)
{
    return bState ? ZUVIGlobalData.hotLightColor : ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManager::OnFillColorBar(CWnd*, CDC* pDC, CRect rect, COLORREF clrValue)
{
    pDC->FillSolidRect(rect, clrValue);
}
