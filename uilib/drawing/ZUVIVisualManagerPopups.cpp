// The base look of popup (desktop alert) windows and their buttons, text editors, planner views.

#include "uilib/drawing/ZUVIVisualManager.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/drawing/ZUVIToolBarImages.h"

#include <algorithm>

// Draws popup window borders, captions and buttons, picks text editor colours and paints the
// planner's header and time areas. Most colours come from ZUVIGlobalData; the editor selection,
// planner cell and planner work colours are members of the manager and need values before they are
// asked for. Painters that return a colour leave its use to the caller. The planner context
// numbers and header flag are only stored here, so they matter to whoever reads them later.
COLORREF CZUVIVisualManager::GetPopupWindowBorderColor()
{
    return ZUVIGlobalData.barDarkShadowColor;
}

void CZUVIVisualManager::OnDrawPopupWindowRoundedBorder(CDC* pDC, CRect rect, CZUVIPopupWindow*, int nCornerSize)
{
    // Both pens are locals and must outlive their use in the DC, which is why the caller's pen is
    // put back before the function ends.
    CPen outer;
    outer.CreatePen(PS_SOLID, 1, ZUVIGlobalData.barShadowColor);
    CPen inner;
    inner.CreatePen(PS_SOLID, 1, ZUVIGlobalData.barLightColor);
    CPen* pOldPen = pDC->SelectObject(&outer);
    // With the null brush RoundRect draws just the outline; any other brush would fill the
    // interior and paint over the window's content.
    HGDIOBJ hOldBrush = ::SelectObject(pDC->GetSafeHdc(), ::GetStockObject(NULL_BRUSH));
    ::RoundRect(pDC->GetSafeHdc(), rect.left, rect.top, rect.right, rect.bottom, nCornerSize + 1, nCornerSize + 1);
    // The second outline lies one pixel further in with a corner smaller by one: a corner size of
    // 8 gives 9 outside and 8 inside, so the two curves follow each other.
    rect.DeflateRect(1, 1);
    // This replaces the outer pen; pOldPen still holds the caller's pen for the restore.
    pDC->SelectObject(&inner);
    ::RoundRect(pDC->GetSafeHdc(), rect.left, rect.top, rect.right, rect.bottom, nCornerSize, nCornerSize);
    ::SelectObject(pDC->GetSafeHdc(), hOldBrush);
    pDC->SelectObject(pOldPen);
}

COLORREF CZUVIVisualManager::OnDrawPopupWindowCaption(CDC* pDC, CRect rect, CZUVIPopupWindow*)
{
    // Both caption flags of a popup window are set unless it asks otherwise: the full caption.
    pDC->FillRect(rect, &ZUVIGlobalData.activeCaptionBrush);
    return ZUVIGlobalData.captionTextColor;
}

COLORREF CZUVIVisualManager::GetPopupWindowCaptionTextColor(CZUVIPopupWindow*, BOOL)
{
    // The flag is ignored, so the text keeps the colour that matches the caption fill above.
    return ZUVIGlobalData.captionTextColor;
}

COLORREF CZUVIVisualManager::GetPopupWindowTextColor(CZUVIPopupWindow*)
{
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManager::GetPopupWindowLinkTextColor(CZUVIPopupWindow*, BOOL bHover)
{
    return bHover ? ZUVIGlobalData.hotLightHoverColor : ZUVIGlobalData.hotLightColor;
}

BOOL CZUVIVisualManager::OnErasePopupWindowButton(CDC*, CRect, CZUVIPopupWindowButton*)
{
    // Nothing is erased, and FALSE tells the caller so.
    return FALSE;
}

void CZUVIVisualManager::OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CZUVIPopupWindowButton*)
{
    // Two nested edges, each lighter on the top left than on the bottom right, give the button a
    // raised look two pixels deep.
    pDC->Draw3dRect(rect, ZUVIGlobalData.barLightColor, ZUVIGlobalData.barDarkShadowColor);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
}

BOOL CZUVIVisualManager::IsPopupWindowButtonThemed(CZUVIPopupWindowButton*)
{
    return FALSE;
}

COLORREF CZUVIVisualManager::GetTextEditorSelectionBkColor(CZUVITextEditCtrl*, BOOL bFocused)
{
    // Background and text colours come in pairs; ask for both with the same focus flag, or the
    // selection mixes the two sets.
    return bFocused ? m_clrEditorSelectionFocusedBk : m_clrEditorSelectionBk;
}

COLORREF CZUVIVisualManager::GetTextEditorSelectionTextColor(CZUVITextEditCtrl*, BOOL bFocused)
{
    return bFocused ? m_clrEditorSelectionFocusedText : m_clrEditorSelectionText;
}

COLORREF CZUVIVisualManager::GetTextEditorBkColor(CZUVITextEditCtrl*)
{
    return kNoColor;
}

HBRUSH CZUVIVisualManager::GetTextEditorBkBrush(CZUVITextEditCtrl*)
{
    // The system owns this brush, so callers must not delete it.
    return ::GetSysColorBrush(COLOR_WINDOW);
}

COLORREF CZUVIVisualManager::GetTextEditorTextColor(CZUVITextEditCtrl*)
{
    return ::GetSysColor(COLOR_WINDOWTEXT);
}

COLORREF CZUVIVisualManager::GetTextEditorAltBkColor(CZUVITextEditCtrl*)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::GetTextEditorAltTextColor(CZUVITextEditCtrl*)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::GetTextEditorLineColor(CZUVITextEditCtrl*)
{
    // A fixed mid grey that does not follow theme or system colours.
    return RGB(128, 128, 128);
}

BOOL CZUVIVisualManager::IsTextEditorDefaultLook()
{
    return TRUE;
}

void CZUVIVisualManager::OnFillTextEditorOutlineMargin(CDC* pDC, CZUVITextEditCtrl*, CRect rect)
{
    // Built for this one fill and freed by its destructor; FillRect needs no selection into the
    // DC, so there is nothing to restore.
    CBrush margin;
    margin.CreateSolidBrush(ZUVIGlobalData.barLightColor);
    pDC->FillRect(rect, &margin);
}

void CZUVIVisualManager::OnDrawTextEditorOutlineButton(CDC*, CRect, CZUVIGridRow*)
{
}

BOOL CZUVIVisualManager::IsPlannerModernLook()
{
    return FALSE;
}

COLORREF CZUVIVisualManager::OnFillPlannerCaption(CDC*, CZUVIPlannerView*, CRect, BOOL, BOOL, BOOL, BOOL)
{
    return ZUVIGlobalData.barFaceColor;
}

int CZUVIVisualManager::OnDrawPlannerCaptionText(CDC* pDC, CZUVIPlannerView*, CRect rect, const CString& text,
                                                 COLORREF clrText, UINT nAlignment, BOOL bHighlight)
{
    if (bHighlight)
    {
        CSize extent;
        ::GetTextExtentPoint32W(pDC->GetSafeHdc(), text, text.GetLength(), &extent);
        // The extra 4 pixels match the inset of 2 on each side that the text gets further down. In
        // a caption 100 wide, text of 50 gives a box of 54, and text of 120 is held to 100.
        const int width = std::min(int(extent.cx) + 4, rect.Width());
        CRect box = rect;
        box.DeflateRect(1, 1);
        // Compared for equality, so a value with further flags mixed in is treated as left
        // aligned. For a box from 1 to 99 and a width of 54, centring starts at 50 - 27 = 23,
        // right alignment at 45 and left at 1.
        if (nAlignment == DT_CENTER)
            box.left = (box.left + box.right) / 2 - width / 2;
        else if (nAlignment == DT_RIGHT)
            box.left = box.right - width;
        box.right = box.left + width;
        pDC->FillRect(box, &ZUVIGlobalData.highlightBrush);
        // Overrides the caller's colour so that the text is readable on the highlight.
        clrText = ZUVIGlobalData.highlightTextColor;
    }
    rect.DeflateRect(2, 0);
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    pDC->DrawText(text, rect, nAlignment | DT_VCENTER | DT_SINGLELINE);
    pDC->SetTextColor(clrOld);
    return int(clrOld);
}

void CZUVIVisualManager::OnFillPlannerBackground(CDC*, CZUVIPlannerView*, CRect, BOOL)
{
}

COLORREF CZUVIVisualManager::GetPlannerAppointmentColors(CZUVIPlannerView*, BOOL, BOOL, UINT, COLORREF&, COLORREF&, COLORREF&, COLORREF&, COLORREF&)
{
    // The five reference colours are not written, so the caller must give them values beforehand.
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::GetPlannerAppointmentBackColor(CZUVIAppointment*)
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::GetPlannerAppointmentDurationColor(CZUVIPlannerView*, CZUVIAppointment*)
{
    return 0xFF000000;
}

COLORREF CZUVIVisualManager::GetPlannerCellColor(CZUVIPlannerView*, BOOL, BOOL)
{
    return m_clrPlannerCell;
}

COLORREF CZUVIVisualManager::OnFillPlannerTimeBar(CDC* pDC, CZUVIPlannerView*, CRect rect, BOOL, COLORREF& clrLine)
{
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    // The line colour is set on each call, so the caller need not initialise it.
    clrLine = ZUVIGlobalData.buttonShadowColor;
    return ZUVIGlobalData.buttonTextColor;
}

void CZUVIVisualManager::OnDrawPlannerTimeLine(CDC*, CZUVIPlannerView*, CRect)
{
}

void CZUVIVisualManager::OnFillPlannerNcArea(CDC* pDC, CZUVIPlannerView*, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
}

COLORREF CZUVIVisualManager::GetPlannerControlColor()
{
    return 0;
}

int CZUVIVisualManager::GetPlannerMonthViewDefaultOption()
{
    return 1;
}

int CZUVIVisualManager::GetPlannerCaptionExtraHeight()
{
    return 0;
}

COLORREF CZUVIVisualManager::GetPlannerWorkColor()
{
    return m_clrPlannerWork;
}

void CZUVIVisualManager::OnDrawPlannerHeader(CDC* pDC, CZUVIPlannerView*, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    // Raised edge, drawn after the fill so that it stays visible.
    pDC->Draw3dRect(rect, ZUVIGlobalData.buttonHighlightColor, ZUVIGlobalData.buttonShadowColor);
}

void CZUVIVisualManager::OnDrawPlannerHeaderPane(CDC* pDC, CZUVIPlannerView*, CRect rect)
{
    // The same two colours as the header edge in reverse order, so a pane looks sunken in the
    // raised header. There is no fill, which keeps the header's face.
    pDC->Draw3dRect(rect, ZUVIGlobalData.buttonShadowColor, ZUVIGlobalData.buttonHighlightColor);
}

void CZUVIVisualManager::OnFillPlannerHeaderAllDay(CDC* pDC, CZUVIPlannerView*, CRect rect)
{
    CBrush shadow;
    shadow.CreateSolidBrush(ZUVIGlobalData.buttonShadowColor);
    pDC->FillRect(rect, &shadow);
}

void CZUVIVisualManager::OnDrawPlannerHeaderAllDayItem(CDC* pDC, CZUVIPlannerView*, CRect rect, BOOL, BOOL bSelected)
{
    // An item that is not selected paints nothing, so the all-day background shows through.
    if (bSelected)
        pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
}

COLORREF CZUVIVisualManager::GetPlannerSelectionColor(CZUVIPlannerView*)
{
    return ZUVIGlobalData.highlightColor;
}

COLORREF CZUVIVisualManager::GetPlannerHourLineColor(CZUVIPlannerView*)
{
    return ZUVIGlobalData.windowFrameColor;
}

void CZUVIVisualManager::SetPlannerViewDrawContext(int, int)
{
    // Both values return to 0 whatever is passed; the arguments have no names and no effect.
    m_nPlannerDrawContext = 0;
    m_nPlannerDrawContext2 = 0;
}

void CZUVIVisualManager::SetPlannerDrawingHeader(BOOL bValue)
{
    // Replaces the earlier value without keeping it, so calls do not nest.
    m_bPlannerDrawingHeader = bValue;
}
