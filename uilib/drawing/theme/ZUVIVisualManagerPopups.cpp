// The base look of popup (desktop alert) windows and their buttons, text editors, planner views.

#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include "uilib/controls/edits/ZUVIOutlineNode.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"
#include "uilib/planner/model/ZUVIAppointment.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/views/ZUVIPlannerViewDay.h"
#include "uilib/planner/views/ZUVIPlannerViewMonth.h"
#include "uilib/planner/views/ZUVIPlannerViewSchedule.h"

#include <algorithm>

namespace
{
// Marks a colour nobody has set. RGB() leaves the top byte zero, so this value can't be mistaken
// for a real colour, not even black, which is 0. The planner methods below test for it before they
// pick a default.
constexpr COLORREF kPopupsUnsetColor = 0xFF000000;

// The result is null for a null view and can be null for a real one, so each caller tests it
// before use.
CZUVIPlannerManagerCtrl* PopupsPlannerOf(const CZUVIPlannerView* pView)
{
    return pView == nullptr ? nullptr : pView->GetPlanner();
}

// The planner's own background colour; none under high contrast.
COLORREF PopupsPlannerBackground(const CZUVIPlannerView* pView)
{
    const CZUVIPlannerManagerCtrl* pPlanner = PopupsPlannerOf(pView);
    // A missing planner and high contrast give the same answer, so the caller falls back to its
    // default without having to know which of the two applied.
    if (pPlanner == nullptr || ZUVIGlobalData.IsHighContrastMode())
        return kPopupsUnsetColor;
    return pPlanner->GetBackgroundColor();
}

// A null view is of no kind, so callers fall into their general branch instead of failing.
bool PopupsIsKindOf(const CZUVIPlannerView* pView, CRuntimeClass* pClass)
{
    return pView != nullptr && pView->IsKindOf(pClass);
}

// Day, work week, multi-resource and schedule views lay time out in hour rows.
bool PopupsPlannerShowsHourRows(const CZUVIPlannerView* pView)
{
    const CZUVIPlannerManagerCtrl* pPlanner = PopupsPlannerOf(pView);
    // With no planner to ask, the day type is assumed, so the answer is true and the background is
    // painted with the hour-row pattern.
    const int type = pPlanner == nullptr ? ZUVI_PLANNER_TYPE_DAY : pPlanner->GetType();
    return type == ZUVI_PLANNER_TYPE_DAY || type == ZUVI_PLANNER_TYPE_WORK_WEEK || type == ZUVI_PLANNER_TYPE_MULTI ||
           type == ZUVI_PLANNER_TYPE_SCHEDULE;
}
}  // namespace

COLORREF CZUVIVisualManager::GetPopupWindowBorderColor()
{
    return ZUVIGlobalData.barDarkShadowColor;
}

// Draws two nested outlines, the outer in the shadow colour and the inner in the light one. The
// corner size shrinks with the rectangle so the curves stay close: for nCornerSize 8 the outer
// corners use 9 and the inner ones 8.
void CZUVIVisualManager::OnDrawPopupWindowRoundedBorder(CDC* pDC, CRect rect, CZUVIPopupWindow*, int nCornerSize)
{
    // Declared ahead of the selector that later selects it, so the selector is destroyed first,
    // while this pen still exists. Swapping the two declarations would reverse that.
    CPen inner;
    inner.CreatePen(PS_SOLID, 1, ZUVIGlobalData.barLightColor);
    CZUVIPenSelector pen(*pDC, ZUVIGlobalData.barShadowColor);
    // RoundRect fills its inside with the current brush. The null brush keeps the popup content
    // that is already painted.
    CZUVIBrushSelector brush(*pDC, ::GetStockObject(NULL_BRUSH));
    ::RoundRect(pDC->GetSafeHdc(), rect.left, rect.top, rect.right, rect.bottom, nCornerSize + 1, nCornerSize + 1);
    rect.DeflateRect(1, 1);
    pen.Select(&inner);
    ::RoundRect(pDC->GetSafeHdc(), rect.left, rect.top, rect.right, rect.bottom, nCornerSize, nCornerSize);
}

// Fills the caption and returns the text colour that suits the fill, so the two choices must
// change together. The rectangle is a copy, and the caller's own stays as it was.
COLORREF CZUVIVisualManager::OnDrawPopupWindowCaption(CDC* pDC, CRect rect, CZUVIPopupWindow* pPopupWnd)
{
    // the caption fill reaches over the tail's strip to the window edge
    if (pPopupWnd != nullptr)
        pPopupWnd->ExtendOverTail(rect);
    // Only a small caption without a gripper blends into the popup's background. Everything else,
    // a null popup included, gets the active caption brush. The null test comes first because the
    // later tests use the pointer.
    if (pPopupWnd == nullptr || !pPopupWnd->HasSmallCaption() || pPopupWnd->HasSmallCaptionGripper())
    {
        pDC->FillRect(rect, &ZUVIGlobalData.activeCaptionBrush);
        return ZUVIGlobalData.captionTextColor;
    }
    OnFillPopupWindowBackground(pDC, rect);
    return ZUVIGlobalData.barTextColor;
}

// Gives the text colour that goes with the active caption fill, whatever the window or flag. For a
// small caption without a gripper, OnDrawPopupWindowCaption returns the bar text colour instead.
COLORREF CZUVIVisualManager::GetPopupWindowCaptionTextColor(CZUVIPopupWindow*, BOOL)
{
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

BOOL CZUVIVisualManager::OnErasePopupWindowButton(CDC* pDC, CRect, CZUVIPopupWndButton* pPopupButton)
{
    return ZUVIGlobalData.PaintParentBackground(pPopupButton, pDC);
}

void CZUVIVisualManager::OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CZUVIPopupWndButton* pPopupButton)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // Both states are needed: a button that is pushed but not highlighted keeps its raised border.
    const bool sunken = pPopupButton != nullptr && pPopupButton->IsHighlighted() && pPopupButton->IsPushed();
    if (!sunken)
    {
        // Draw3dRect takes the top and left colour first, then the bottom and right one. Light
        // before dark looks raised. The sunken branch below swaps each pair, and both use a second
        // frame one pixel further in for depth.
        pDC->Draw3dRect(rect, g.barLightColor, g.barDarkShadowColor);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, g.barHighlightColor, g.barShadowColor);
    }
    else if (g.IsHighContrastMode())
        pDC->Draw3dRect(rect, g.highlightColor, g.highlightColor);
    else
    {
        pDC->Draw3dRect(rect, g.barDarkShadowColor, g.barLightColor);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, g.barShadowColor, g.barHighlightColor);
    }
}

BOOL CZUVIVisualManager::IsPopupWindowButtonThemed(CZUVIPopupWndButton*)
{
    return FALSE;
}

// Background and text colours come in pairs, one for the focused state and one for the unfocused.
// Ask GetTextEditorSelectionTextColor with the same bFocused, or the pair won't match.
COLORREF CZUVIVisualManager::GetTextEditorSelectionBkColor(CZUVITextEditCtrl*, BOOL bFocused)
{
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

// The brush belongs to the system, so the caller must not delete it.
HBRUSH CZUVIVisualManager::GetTextEditorBkBrush(CZUVITextEditCtrl*)
{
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
    return RGB(128, 128, 128);
}

BOOL CZUVIVisualManager::IsTextEditorDefaultLook()
{
    return TRUE;
}

void CZUVIVisualManager::OnFillTextEditorOutlineMargin(CDC* pDC, CZUVITextEditCtrl*, CRect rect)
{
    CBrush margin;
    margin.CreateSolidBrush(ZUVIGlobalData.barLightColor);
    pDC->FillRect(rect, &margin);
}

void CZUVIVisualManager::OnDrawTextEditorOutlineButton(CDC* pDC, CRect rect, CZUVIGridRow*)
{
    CZUVIOutlineBaseNode::DrawOutlineButton(pDC, rect);
}

BOOL CZUVIVisualManager::IsPlannerModernLook()
{
    return FALSE;
}

// Fills a day's caption and returns the colour for its text. Today wins over selected: a day that
// is both gets the dithered fill and the plain button text colour. bNoLine drops the line below
// only for days other than today.
COLORREF CZUVIVisualManager::OnFillPlannerCaption(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bToday,
                                                  BOOL bSelected, BOOL bNoLine, BOOL)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    COLORREF clrText = g.buttonTextColor;
    // A month view gives its plain days no caption of their own.
    if (PopupsIsKindOf(pView, RUNTIME_CLASS(CZUVIPlannerViewMonth)) && !bToday && !bSelected)
        return clrText;
    // Leaves a one-pixel margin that also makes room for the line. With a rect from 0 to 20 in
    // height, the fill covers rows 1 to 18 and the line falls on row 19, still inside the caller's
    // rectangle.
    rect.DeflateRect(1, 1);
    if (bToday)
        CZUVIToolBarImages::FillDitheredRect(pDC, rect);
    else
    {
        if (bSelected)
        {
            pDC->FillRect(rect, &ZUVIGlobalData.highlightBrush);
            clrText = g.highlightTextColor;
        }
        else
            pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
        if (bNoLine)
            return clrText;
    }
    CZUVIPenSelector pen(*pDC, bToday ? g.barShadowColor : g.buttonShadowColor);
    pDC->MoveTo(rect.left, rect.bottom);
    pDC->LineTo(rect.right, rect.bottom);
    return clrText;
}

// Draws one line of caption text, over a highlight box if asked, and returns the text colour the
// device context had before the call.
int CZUVIVisualManager::OnDrawPlannerCaptionText(CDC* pDC, CZUVIPlannerView*, CRect rect, const CString& text,
                                                 COLORREF clrText, UINT nAlignment, BOOL bHighlight)
{
    if (bHighlight)
    {
        CSize extent;
        ::GetTextExtentPoint32W(pDC->GetSafeHdc(), text, text.GetLength(), &extent);
        // Two pixels of padding on each side of the text, limited to the width of the caption. In
        // a rect 100 wide, centred text of 40 gives a width of 44, and the box runs from 50 - 22 =
        // 28 to 72.
        const int width = std::min(int(extent.cx) + 4, rect.Width());
        CRect box = rect;
        box.DeflateRect(1, 1);
        // The alignment is compared as a whole value, not as a bit. If nAlignment carried further
        // DT_ flags, the box would stay on the left while DrawText still followed the alignment.
        if (nAlignment == DT_CENTER)
            box.left = (box.left + box.right) / 2 - width / 2;
        else if (nAlignment == DT_RIGHT)
            box.left = box.right - width;
        box.right = box.left + width;
        pDC->FillRect(box, &ZUVIGlobalData.highlightBrush);
        clrText = ZUVIGlobalData.highlightTextColor;
    }
    rect.DeflateRect(2, 0);
    // Must be read before the selector below puts in the new colour, or the caller would get
    // clrText back.
    const COLORREF clrOld = pDC->GetTextColor();
    CZUVITextColorSelector textColor(*pDC, clrText);
    pDC->DrawText(text, rect, nAlignment | DT_VCENTER | DT_SINGLELINE);
    return int(clrOld);
}

void CZUVIVisualManager::OnFillPlannerBackground(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bWorkingTime)
{
    // The brush is created on first use and kept in the member for later calls. It holds only the
    // pattern and no colours, so one brush serves every view and both kinds of time.
    if (m_brPlannerPattern.GetSafeHandle() == nullptr)
    {
        // CreateBitmap expects each scan line to be padded to a WORD, so a row of eight one-bit
        // pixels takes one whole array element.
        static constexpr WORD checkerboard[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
        CBitmap pattern;
        pattern.CreateBitmap(8, 8, 1, 1, checkerboard);
        // The pattern brush doesn't depend on the bitmap once it is created, so the local bitmap
        // may go when the block ends.
        m_brPlannerPattern.CreatePatternBrush(&pattern);
    }
    const COLORREF clrOwn = PopupsPlannerBackground(pView);
    const COLORREF clrFill = clrOwn == kPopupsUnsetColor ? m_clrPlannerWork : clrOwn;
    if (PopupsPlannerShowsHourRows(pView))
    {
        // A monochrome pattern brush takes its two colours from the text and background colours of
        // the device context. Both must therefore be selected before FillRect. Working time mixes
        // the fill colour with white, other hours mix it with grey.
        CZUVITextColorSelector textColor(*pDC, clrFill);
        CZUVIBkColorSelector bkColor(*pDC, bWorkingTime ? RGB(255, 255, 255) : RGB(128, 128, 128));
        pDC->FillRect(rect, &m_brPlannerPattern);
    }
    else if (clrOwn != kPopupsUnsetColor && bWorkingTime)
    {
        CBrush own;
        own.CreateSolidBrush(clrFill);
        pDC->FillRect(rect, &own);
    }
    else
        pDC->FillRect(rect, bWorkingTime ? &ZUVIGlobalData.windowBrush : &ZUVIGlobalData.buttonFaceBrush);
}

// Settles the colours of one appointment. clrBack and clrText are read as well as written: a
// colour the caller has set survives unless the selection replaces it, and an unset one gets a
// default. The other three are only written. The return value equals clrFrame on each path.
COLORREF CZUVIVisualManager::GetPlannerAppointmentColors(CZUVIPlannerView* pView, BOOL bSelected, BOOL bSecond,
                                                         UINT nAppointment, COLORREF& clrBack, COLORREF& clrSecondBack,
                                                         COLORREF& clrFrame, COLORREF& clrSelectedFrame,
                                                         COLORREF& clrText)
{
    constexpr UINT kColoredDrawing = 0x1;
    constexpr UINT kSelectionHidden = 0x4;
    constexpr UINT kControlColor = 0x20000;
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // Coloured drawing needs the flag, more than 8 bits per pixel and no high contrast. Without
    // all three, the blends at the end are skipped.
    const bool colored = (nAppointment & kColoredDrawing) != 0 && g.bitsPerPixel > 8 && !g.IsHighContrastMode();
    const bool selected = bSelected && (nAppointment & kSelectionHidden) == 0;
    const bool dayView = PopupsIsKindOf(pView, RUNTIME_CLASS(CZUVIPlannerViewDay));

    // Selection overrides the caller's colours. Views other than the day view use the highlight
    // colours. A day view uses the button colours, and with bSecond set it keeps what the caller
    // passed.
    if (selected && !dayView)
    {
        clrBack = g.highlightColor;
        clrText = g.highlightTextColor;
    }
    else if (selected && !bSecond)
    {
        clrBack = g.buttonFaceColor;
        clrText = g.buttonTextColor;
    }

    bool defaultColored = false;
    // Fills in a background that is still unset. For example, flags 0x20000 with no planner colour
    // give the planner work colour, and if 0x1 is absent the text becomes the bar text colour.
    // With neither flag the window colour is used, except for bSecond outside a day view, where
    // the background stays unset.
    if (clrBack == kPopupsUnsetColor && (colored || (nAppointment & kControlColor) != 0))
    {
        const CZUVIPlannerManagerCtrl* pPlanner = PopupsPlannerOf(pView);
        // Asks the planner directly and not through PopupsPlannerBackground, which would return
        // nothing under high contrast. The control colour flag still counts there.
        clrBack = pPlanner == nullptr ? kPopupsUnsetColor : pPlanner->GetBackgroundColor();
        defaultColored = clrBack == kPopupsUnsetColor;
        if (defaultColored)
            clrBack = m_clrPlannerWork;
    }
    else if (clrBack == kPopupsUnsetColor)
        clrBack = dayView || !bSecond ? g.windowColor : kPopupsUnsetColor;

    // Copied only now, after the background is settled. This equal pair stands, giving a flat
    // fill, unless the blend below replaces it.
    clrSecondBack = clrBack;
    if (clrText == kPopupsUnsetColor)
        clrText = defaultColored && !colored ? g.barTextColor : g.windowTextColor;

    clrFrame = g.windowFrameColor;
    clrSelectedFrame = g.windowFrameColor;
    // Also keeps the unset marker out of the blends, which need a real colour.
    if (!colored || clrBack == kPopupsUnsetColor)
        return g.windowFrameColor;

    // Uses selected, which is false when the selection is hidden, so such an appointment still
    // gets its lighter second colour. The frame test further down uses bSelected itself.
    if (!selected)
        clrSecondBack =
            defaultColored ? RGB(255, 255, 255) : CZUVIDrawManager::BlendColors(clrBack, RGB(255, 255, 255), 25);
    clrFrame = CZUVIDrawManager::BlendColors(clrBack, RGB(0, 0, 0), 75);
    // A selected appointment keeps the window frame for its selection.
    if (!bSelected)
        clrSelectedFrame = clrFrame;
    return clrFrame;
}

// An appointment without a duration colour, or no appointment at all, takes the window colour, so
// the result is a usable colour either way.
COLORREF CZUVIVisualManager::GetPlannerAppointmentBackColor(CZUVIAppointment* pAppointment)
{
    if (pAppointment == nullptr || pAppointment->GetDurationColor() == CZUVIAppointment::kNoDurationColor)
        return ZUVIGlobalData.windowColor;
    return pAppointment->GetDurationColor();
}

COLORREF CZUVIVisualManager::GetPlannerAppointmentDurationColor(CZUVIPlannerView*, CZUVIAppointment*)
{
    return 0xFF000000;
}

COLORREF CZUVIVisualManager::GetPlannerCellColor(CZUVIPlannerView*, BOOL, BOOL)
{
    return m_clrPlannerCell;
}

// Hands back two colours besides filling: the line colour through clrLine and the text colour as
// the result.
COLORREF CZUVIVisualManager::OnFillPlannerTimeBar(CDC* pDC, CZUVIPlannerView*, CRect rect, BOOL, COLORREF& clrLine)
{
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    clrLine = ZUVIGlobalData.buttonShadowColor;
    return ZUVIGlobalData.buttonTextColor;
}

// Fills the time line and draws an edge along its right or bottom side. FillRect leaves out the
// right column and the bottom row, so the edge lies just outside the fill: with bottom at 10, the
// fill ends on row 9 and the line is on row 10.
void CZUVIVisualManager::OnDrawPlannerTimeLine(CDC* pDC, CZUVIPlannerView* pView, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.activeCaptionBrush);
    CZUVIPenSelector pen(*pDC, &ZUVIGlobalData.barShadowPen);
    // A schedule view runs time from left to right, so its time line stands upright.
    if (PopupsIsKindOf(pView, RUNTIME_CLASS(CZUVIPlannerViewSchedule)))
    {
        pDC->MoveTo(rect.right, rect.top);
        pDC->LineTo(rect.right, rect.bottom);
    }
    else
    {
        pDC->MoveTo(rect.left, rect.bottom);
        pDC->LineTo(rect.right, rect.bottom);
    }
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
    pDC->Draw3dRect(rect, ZUVIGlobalData.buttonHighlightColor, ZUVIGlobalData.buttonShadowColor);
}

// Draws only a frame, with the header's two edge colours swapped, so a pane looks sunken in the
// raised header. The fill under it is left alone.
void CZUVIVisualManager::OnDrawPlannerHeaderPane(CDC* pDC, CZUVIPlannerView*, CRect rect)
{
    pDC->Draw3dRect(rect, ZUVIGlobalData.buttonShadowColor, ZUVIGlobalData.buttonHighlightColor);
}

void CZUVIVisualManager::OnFillPlannerHeaderAllDay(CDC* pDC, CZUVIPlannerView*, CRect rect)
{
    CBrush shadow;
    shadow.CreateSolidBrush(ZUVIGlobalData.buttonShadowColor);
    pDC->FillRect(rect, &shadow);
}

// An unselected item paints nothing, so whatever lies beneath, such as the fill of
// OnFillPlannerHeaderAllDay, shows through.
void CZUVIVisualManager::OnDrawPlannerHeaderAllDayItem(CDC* pDC, CZUVIPlannerView*, CRect rect, BOOL, BOOL bSelected)
{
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

// The base look ignores both arguments and resets the two stored values to zero.
void CZUVIVisualManager::SetPlannerViewDrawContext(int, int)
{
    m_nPlannerDrawContext = 0;
    m_nPlannerDrawContext2 = 0;
}

void CZUVIVisualManager::SetPlannerDrawingHeader(BOOL bValue)
{
    m_bPlannerDrawingHeader = bValue;
}

DWORD CZUVIVisualManager::GetPlannerDrawFlags()
{
    return 0;
}
