// The base look of command lists, menu arrows, mini-frames, headers, list boxes, combo items, list and tree controls, tasks pane, property sheets, sliders and expanding boxes.

#include "uilib/drawing/ZUVIVisualManager.h"

#include "uilib/core/ZUVIGlobalData.h"

COLORREF CZUVIVisualManager::OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bSelected)
{
    if (!bSelected)
    {
        pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
        return ZUVIGlobalData.barTextColor;
    }
    pDC->FillRect(rect, &ZUVIGlobalData.highlightBrush);
    rect.DeflateRect(1, 1);
    rect.right -= 1;
    rect.bottom -= 1;
    pDC->PatBlt(rect.left, rect.top + 1, 1, rect.Height() - 1, PATINVERT);
    pDC->PatBlt(rect.left, rect.top, rect.Width(), 1, PATINVERT);
    pDC->PatBlt(rect.right, rect.top, 1, rect.Height(), PATINVERT);
    pDC->PatBlt(rect.left + 1, rect.bottom, rect.Width() - 1, 1, PATINVERT);
    return ZUVIGlobalData.highlightTextColor;
}

void CZUVIVisualManager::OnDrawMenuArrow(CDC* pDC, CRect rect, BOOL bFlag)
{
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    CRect arrow = rect;
    arrow.left = arrow.right - glyph.cx;
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowRightLarge, arrow,
                            bFlag ? CZUVIMenuGlyphSet::White : CZUVIMenuGlyphSet::Plain);
    const CRect line(arrow.left - 3, rect.top + 2, arrow.left - 1, rect.bottom - 2);
    pDC->Draw3dRect(line, ZUVIGlobalData.buttonShadowColor, ZUVIGlobalData.buttonHighlightColor);
}

CSize CZUVIVisualManager::GetButtonExtraSize()
{
    return CSize(0, 0);
}

CSize CZUVIVisualManager::GetCaptionButtonExtraSize()
{
    return CSize(0, 0);
}

COLORREF CZUVIVisualManager::OnFillMiniFrameCaption(CDC* pDC, CRect rect, CZUVIMiniFrameWnd*, BOOL bActive)
{
    pDC->FillSolidRect(rect, bActive ? ZUVIGlobalData.activeCaptionColor : ZUVIGlobalData.inactiveCaptionColor);
    return bActive ? ZUVIGlobalData.captionTextColor : ZUVIGlobalData.inactiveCaptionTextColor;
}

void CZUVIVisualManager::OnDrawMiniFrameBorder(CDC* pDC, CZUVIMiniFrameWnd*, CRect borderRect, CSize borderSize)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    pDC->Draw3dRect(borderRect, g.barFaceColor, g.barDarkShadowColor);
    borderRect.DeflateRect(1, 1);
    pDC->Draw3dRect(borderRect, g.barHighlightColor, g.barShadowColor);
    borderRect.InflateRect(2 - borderSize.cx, 2 - borderSize.cy);
    pDC->Draw3dRect(borderRect, g.barFaceColor, g.barFaceColor);
    borderRect.InflateRect(1, 1);
    pDC->Draw3dRect(borderRect, g.barFaceColor, g.barFaceColor);
}

void CZUVIVisualManager::OnDrawFloatingToolbarBorder(CDC* pDC, CZUVIBaseControlBar*, CRect borderRect, CSize)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    pDC->Draw3dRect(borderRect, g.barFaceColor, g.barDarkShadowColor);
    borderRect.DeflateRect(1, 1);
    pDC->Draw3dRect(borderRect, g.barHighlightColor, g.barShadowColor);
    borderRect.DeflateRect(1, 1);
    pDC->Draw3dRect(borderRect, g.barFaceColor, g.barFaceColor);
}

COLORREF CZUVIVisualManager::GetHeaderCtrlTextColor(CZUVIHeaderCtrl*, BOOL bPressed, BOOL bHighlighted)
{
    return ZUVIGlobalData.IsHighContrastMode() && (bPressed || bHighlighted) ? ZUVIGlobalData.highlightTextColor
                                                                             : kNoColor;
}

void CZUVIVisualManager::OnFillHeaderCtrlBackground(CZUVIHeaderCtrl*, CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
}

void CZUVIVisualManager::OnDrawHeaderCtrlBorder(CZUVIHeaderCtrl*, CDC* pDC, CRect& rect, BOOL bPressed, BOOL)
{
    if (bPressed)
    {
        pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barShadowColor);
        rect.left++;
        rect.top++;
    }
    else
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
}

void CZUVIVisualManager::OnDrawHeaderCtrlSortArrow(CZUVIHeaderCtrl* pHeader, CDC* pDC, CRect rect, BOOL bAscending)
{
    DrawHeaderSortArrow(pDC, rect, bAscending);
}

void CZUVIVisualManager::DrawHeaderSortArrow(CDC* pDC, CRect rect, BOOL bUp)
{
    const HTHEME hHeader = GetThemeHandle(ThemeHeader);
    if (hHeader == nullptr || !ZUVIGlobalData.isWin7OrLater)
    {
        CZUVIMenuGlyphSet::Draw(pDC, bUp ? CZUVIMenuGlyphSet::ArrowUpLarge : CZUVIMenuGlyphSet::ArrowDownLarge, rect);
        return;
    }
    // The themed arrow is wider than high; a square cell would squeeze it.
    const int minWidth = rect.Height() * 3 / 2;
    if (rect.Width() < minWidth)
        rect.InflateRect((minWidth - rect.Width()) / 2, 0);
    DrawThemePart(ThemeHeader, pDC, 4, bUp ? 1 : 2, rect);
}

int CZUVIVisualManager::GetListBoxItemExtraHeight(CZUVIListBox*)
{
    return 0;
}

BOOL CZUVIVisualManager::IsListBoxSeparatorLine(CZUVIListBox*)
{
    return TRUE;
}

COLORREF CZUVIVisualManager::GetListBoxItemTextColor(CZUVIListBox*, CZUVIGridItem*)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::OnFillListBox(CDC* pDC, CZUVIListBox*, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
    return ZUVIGlobalData.windowTextColor;
}

COLORREF CZUVIVisualManager::OnFillListBoxItem(CDC* pDC, CZUVIListBox*, CZUVIGridItem*, CRect rect, BOOL bFocused,
                                               BOOL bSelected)
{
    COLORREF text = kNoColor;
    if (bSelected)
    {
        pDC->FillRect(rect, &ZUVIGlobalData.highlightBrush);
        text = ZUVIGlobalData.highlightTextColor;
    }
    if (bFocused)
        pDC->DrawFocusRect(rect);
    return text;
}

COLORREF CZUVIVisualManager::OnDrawEditListCaption(CDC*, CZUVIEdit*, CRect)
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::OnFillComboBoxItem(CDC* pDC, CZUVIComboBox*, CZUVIGridItem*, CRect rect, BOOL bFocused,
                                                BOOL bSelected)
{
    pDC->FillRect(rect, bSelected ? &ZUVIGlobalData.highlightBrush : &ZUVIGlobalData.windowBrush);
    if (bFocused)
        pDC->DrawFocusRect(rect);
    return bSelected ? ZUVIGlobalData.highlightTextColor : ZUVIGlobalData.windowTextColor;
}

BOOL CZUVIVisualManager::OnDrawComboBoxText(CDC*, CZUVIComboBox*)
{
    return FALSE;
}

HBRUSH CZUVIVisualManager::GetListControlBkBrush(CZUVIListCtrl*)
{
    return static_cast<HBRUSH>(ZUVIGlobalData.windowBrush.GetSafeHandle());
}

COLORREF CZUVIVisualManager::GetListControlTextColor(CZUVIListCtrl*)
{
    return ZUVIGlobalData.windowTextColor;
}

COLORREF CZUVIVisualManager::GetListControlBkColor(CZUVIListCtrl* pListCtrl)
{
    LOGBRUSH brush{};
    ::GetObjectW(GetListControlBkBrush(pListCtrl), sizeof(brush), &brush);
    return CZUVIDrawManager::ScaleColorChannels(brush.lbColor, .97, .97, .97);
}

COLORREF CZUVIVisualManager::GetListControlItemBkColor(CZUVIListCtrl*, BOOL, BOOL)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::GetListControlItemTextColor(CZUVIListCtrl*, BOOL, BOOL)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::GetTreeControlBkColor(CZUVITreeCtrl*)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::GetTreeControlLineColor(CZUVITreeCtrl*)
{
    return 0xFF000000;
}

COLORREF CZUVIVisualManager::GetTreeControlTextColor(CZUVITreeCtrl*)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::GetSelectionBkColor(CWnd*, BOOL bSelected)
{
    return ::GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
}

COLORREF CZUVIVisualManager::GetSelectionTextColor(CWnd*, BOOL bSelected)
{
    return ::GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
}

BOOL CZUVIVisualManager::OnDrawOptionalElement(CDC*, CZUVIBaseRibbonElement*)
{
    return FALSE;
}

void CZUVIVisualManager::OnFillTasksPaneBackground(CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
}

void CZUVIVisualManager::OnDrawTasksGroupCaption(CDC*, CZUVITasksGroup*, BOOL, const CString&, BOOL)
{
}

void CZUVIVisualManager::OnDrawTasksGroupIcon(CDC*, CZUVITasksGroup*, int, BOOL)
{
}

void CZUVIVisualManager::OnDrawTasksSeparator(CDC*, CZUVITask*, CRect)
{
}

void CZUVIVisualManager::OnDrawTasksGroupAreaBorder(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle)
{
    CPen* pOldPen = pDC->SelectObject(bSpecial ? &ZUVIGlobalData.highlightPen : &ZUVIGlobalData.barFacePen);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.right - 1, rect.bottom - 1);
    pDC->LineTo(rect.right - 1, rect.top);
    if (bNoTitle)
        pDC->LineTo(rect.left, rect.top);
    else
        pDC->LineTo(rect.right - 1, rect.top - 1);
    pDC->SelectObject(pOldPen);
}

void CZUVIVisualManager::OnDrawTask(CDC*, CZUVITask*, CImageList*, BOOL, BOOL)
{
}

void CZUVIVisualManager::OnDrawTasksScrollButton(CDC* pDC, CRect rect, BOOL, int nGlyph, BOOL bHighlighted)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    if (bHighlighted)
    {
        CZUVIDrawManager dm(*pDC);
        dm.HighlightRect(rect);
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barDarkShadowColor);
    }
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect);
}

void CZUVIVisualManager::OnDrawTasksPaneFrame(CDC* pDC, CRect rect)
{
    pDC->Draw3dRect(rect, ZUVIGlobalData.barFaceColor, ZUVIGlobalData.barFaceColor);
}

void CZUVIVisualManager::OnDrawFocusRect(CDC* pDC, CRect rect)
{
    pDC->DrawFocusRect(rect);
}

void CZUVIVisualManager::OnFillPropSheetHeaderArea(CDC* pDC, CZUVIPropertySheet*, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
}

BOOL CZUVIVisualManager::IsPropSheetHeaderFlat(CZUVIPropertySheet*)
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsPropSheetNavigationThemed()
{
    return FALSE;
}

void CZUVIVisualManager::OnDrawSlider(CDC* pDC, CZUVISliderCtrl*, CRect rect, BOOL)
{
    OnFillBarBackground(pDC, nullptr, rect, rect, FALSE);
}

void CZUVIVisualManager::OnDrawExpandingBox(CDC* pDC, CRect rect, BOOL bOpened, COLORREF clrValue)
{
    pDC->Draw3dRect(rect, clrValue, clrValue);
    rect.DeflateRect(2, 2);
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, clrValue);
    CPen* pOldPen = pDC->SelectObject(&pen);
    const CPoint middle = rect.CenterPoint();
    pDC->MoveTo(rect.left, middle.y);
    pDC->LineTo(rect.right, middle.y);
    if (!bOpened)
    {
        pDC->MoveTo(middle.x, rect.top);
        pDC->LineTo(middle.x, rect.bottom);
    }
    pDC->SelectObject(pOldPen);
}
