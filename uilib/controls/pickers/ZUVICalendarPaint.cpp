// How the calendar paints its months: captions, week-day names, day cells with the selection and
// today's frame, week numbers, the focus, the arrows, and the one-pixel border.
#include "uilib/controls/pickers/ZUVICalendar.h"

#include "uilib/controls/pickers/ZUVICalendarColors.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

namespace calendar_paint
{
// All bits set, which no RGB() value can equal because its top byte is zero. It marks a colour
// that has not been given.
constexpr COLORREF kUnset = COLORREF(-1);
// DT_VCENTER takes effect only together with DT_SINGLELINE, so the two stay paired here and in
// DayTextFormat.
constexpr UINT kCentredText = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

// The colours of one paint, with every default filled in.
struct Palette
{
    // The one colour copied without a default, so it can still be kUnset; DrawCaption then leaves
    // the background showing.
    COLORREF caption;
    COLORREF captionText;
    COLORREF selected;
    COLORREF selectedText;
    COLORREF todayFrame;
    COLORREF background;
    COLORREF text;
    // Used for days of the neighbouring months, and also for the day names and the week numbers.
    COLORREF otherText;
    COLORREF line;
};

// The braces fill Palette by position, so its members and these values must keep the same order;
// as all are COLORREF, a swap would compile unnoticed.
Palette MakePalette(const CZUVICalendarColors& colors)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // Worked out first because the caption text falls back on it: a calendar given just a text
    // colour uses it for its captions too.
    const COLORREF clrText = CZUVICalendarColors::Or(colors.m_clrText, g.windowTextColor);
    return {colors.m_clrCaption,
            CZUVICalendarColors::Or(colors.m_clrCaptionText, clrText),
            CZUVICalendarColors::Or(colors.m_clrSelected, g.highlightColor),
            CZUVICalendarColors::Or(colors.m_clrSelectedText, g.highlightTextColor),
            CZUVICalendarColors::Or(colors.m_clrTodayBorder, g.highlightColor),
            CZUVICalendarColors::Or(colors.m_clrBackground, g.windowColor),
            clrText,
            CZUVICalendarColors::Or(colors.m_clrInactiveText, g.grayTextColor),
            CZUVICalendarColors::Or(colors.m_clrLine, g.buttonShadowColor)};
}

}  // namespace calendar_paint

using namespace calendar_paint;

void CZUVICalendar::OnPaint()
{
    CPaintDC dcPaint(this);
    // Declared after dcPaint and so destroyed before it, while the DC it was made from still
    // exists.
    CZUVIMemDC memDC(dcPaint, this);
    OnDraw(memDC.GetDC());
}

BOOL CZUVICalendar::OnEraseBkgnd(CDC*)
{
    // Tells Windows that the background is dealt with. OnDraw fills the whole client area itself,
    // and erasing beforehand would flicker.
    return TRUE;
}

// Draws the whole client area for both OnPaint and OnPrintClient. The months come first, and the
// focus, the drop frame and the arrows go over them, since cell and caption fills would otherwise
// cover them.
void CZUVICalendar::OnDraw(CDC& dc)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    if (!m_bColorsFixed)
    {
        // Reset before the manager fills it, so no colour from an earlier paint or theme lingers.
        // The qualified call in the second branch bypasses any override in a derived manager. With
        // m_bColorsFixed set, m_colors is used as it stands.
        m_colors = CZUVICalendarColors();
        // Without the theme look a calendar keeps the base look under any theme.
        if (m_bVisualManagerStyle)
            pTheme->GetCalendarColors(this, m_colors);
        else
            pTheme->CZUVIVisualManager::GetCalendarColors(this, m_colors);
    }
    const Palette palette = MakePalette(m_colors);
    CRect rectClient;
    GetClientRect(rectClient);
    dc.FillSolidRect(rectClient, palette.background);
    CRect rectClip;
    dc.GetClipBox(rectClip);
    // These selectors last for the whole method, so the helpers called below start with
    // transparent text, the text colour and the calendar font already in the DC. Opaque text would
    // paint boxes over selected cells and caption gradients.
    CZUVIBkModeSelector bkMode(dc, TRANSPARENT);
    CZUVITextColorSelector text(dc, palette.text);
    CZUVIObjectSelector font(dc, GetCalendarFont());
    for (int i = 0; i < m_nMonthsShown; ++i)
    {
        CRect rectMonth;
        // GetMonthRect also answers TRUE for months past the latest date, with an empty rectangle,
        // so both tests are needed.
        if (GetMonthRect(i, rectMonth) && !rectMonth.IsRectEmpty() && CRect().IntersectRect(rectMonth, rectClip))
            OnDrawMonth(dc, rectMonth, i);
    }
    DrawFocus(dc);
    DrawDropFrame(dc);
    DrawArrows(dc);
}

// DrawDays has to run before the week numbers and the closing line, since both depend on the
// bottom of the last row that it returns.
void CZUVICalendar::OnDrawMonth(CDC& dc, const CRect& rectMonth, int nIndex)
{
    // The first month painted gives the keyboard a day to start from.
    if (IsZeroDate(m_dateFocused))
    {
        m_dateFocused = GetMonthStartDate(nIndex);
        m_bFocusFollowsSelection = TRUE;
    }
    DrawCaption(dc, rectMonth, nIndex);
    DrawDayNames(dc, rectMonth);
    const int nCellsBottom = DrawDays(dc, nIndex);
    if (m_bWeekNumbers)
        DrawWeekNumbers(dc, rectMonth, nIndex, nCellsBottom);
    // The Today button is set apart by a line where a single month or a popup ends.
    if (m_bShowTodayButton && nCellsBottom > 0 && (m_bSingleMonth || (GetStyle() & WS_POPUP) != 0))
    {
        CZUVIPenSelector pen(dc, MakePalette(m_colors).line);
        // The line starts after the week column and ends short of the right margin, the same span
        // as the line under the day names.
        dc.MoveTo(rectMonth.left + m_nWeekColumnWidth, nCellsBottom);
        dc.LineTo(rectMonth.right - m_nRightMargin + 2, nCellsBottom);
    }
}

// A light colour runs from a darker shade to itself, any other from itself to a lighter one.
void CZUVICalendar::FillCaption(CDC& dc, const CRect& rectCaption, COLORREF clrCaption) const
{
    if (!m_bGradientCaptions)
    {
        dc.FillSolidRect(rectCaption, clrCaption);
        return;
    }
    // All three channels must pass, so RGB(200, 200, 200) is light while RGB(255, 255, 0) is not.
    const BOOL bLight = GetRValue(clrCaption) > 192 && GetGValue(clrCaption) > 192 && GetBValue(clrCaption) > 192;
    CZUVIDrawManager dm(dc);
    if (bLight)
        dm.FillGradient(rectCaption, CZUVIDrawManager::ScaleColor(clrCaption, 80), clrCaption);
    else
        dm.FillGradient(rectCaption, clrCaption, CZUVIDrawManager::ScaleColor(clrCaption, 120));
}

// Right alignment lines up the units digits of 9 and 10 in a column of narrow cells; a single
// month, whose cells can grow with the window, centres its text. Day names and week numbers build
// on the same format.
UINT CZUVICalendar::DayTextFormat() const
{
    return m_bSingleMonth ? kCentredText : DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
}

void CZUVICalendar::DrawCaption(CDC& dc, const CRect& rectMonth, int nIndex)
{
    const Palette palette = MakePalette(m_colors);
    CRect rectCaption(rectMonth.left + 1, rectMonth.top + 1, rectMonth.right - 1,
                      rectMonth.top + m_nRowHeight + m_nCaptionGap);
    // A single month's caption band runs across the whole window within the margins; the month
    // already starts below the top margin.
    if (m_bSingleMonth)
    {
        CRect rectClient;
        GetClientRect(rectClient);
        // The bottom is taken from the block's own caption, so the band gets wider but ends at the
        // same height as the caption row.
        rectCaption.SetRect(rectClient.left + m_nMargin, rectMonth.top, rectClient.right - m_nMargin,
                            rectCaption.bottom);
    }
    if (palette.caption != kUnset)
        FillCaption(dc, rectCaption, palette.caption);
    // Done after the fill, so only the title is affected: with a gap of 4 its centre moves 2
    // pixels to the left.
    rectCaption.right -= m_nCaptionGap;
    CZUVITextColorSelector color(dc, palette.captionText);
    dc.DrawText(GetMonthTitle(nIndex), rectCaption, kCentredText);
}

void CZUVICalendar::DrawDayNames(CDC& dc, const CRect& rectMonth)
{
    const Palette palette = MakePalette(m_colors);
    const int nLeft = rectMonth.left + m_nWeekColumnWidth;
    const int nTop = rectMonth.top + m_nRowHeight + m_nCaptionGap;
    CZUVITextColorSelector color(dc, palette.otherText);
    for (int i = 0; i < 7; ++i)
    {
        // The columns follow the day cells but lie one pixel further left, as the day numbers do
        // when several months are shown.
        CRect rectName(nLeft - 1 + i * m_nCellWidth, nTop, nLeft - 1 + (i + 1) * m_nCellWidth, nTop + m_nRowHeight);
        dc.DrawText(m_dayNames[i], rectName, DayTextFormat() | (m_nDayNameLength > 1 ? DT_CENTER : 0));
    }
    CZUVIPenSelector pen(dc, palette.line);
    // The rule lies one caption gap above the first row of days, which begins two gaps and two row
    // heights below the top of the month.
    dc.MoveTo(nLeft, nTop + m_nRowHeight);
    dc.LineTo(rectMonth.right - m_nRightMargin + 2, nTop + m_nRowHeight);
}

// Paints the days inside the clip box and returns the bottom of the last cell that shows a day, or
// 0 when no cell does.
int CZUVICalendar::DrawDays(CDC& dc, int nIndex)
{
    const Palette palette = MakePalette(m_colors);
    // Cut to midnight so that the equality test for today's frame can match; the cells' days are
    // whole days counted from the first of the month.
    const COleDateTime today = TruncateToDay(COleDateTime::GetCurrentTime());
    const COleDateTime first = GetMonthStartDate(nIndex);
    CRect cells[42];
    int nFirstColumn = 0;
    int nPrevLength = 0;
    BuildMonthCells(nIndex, cells, nFirstColumn, nPrevLength);
    CRect rectClip;
    dc.GetClipBox(rectClip);
    // A Ctrl drag will flip the days it covers; it shows them flipped before the release.
    const BOOL bCtrl = ::GetKeyState(VK_CONTROL) < 0;
    int nCellsBottom = 0;
    for (int k = 0; k < 42; ++k)
    {
        if (cells[k].IsRectEmpty())
            continue;
        // Taken before the clip test on purpose: a partial repaint must still return the true
        // bottom, or week numbers and the closing line would be cut short.
        nCellsBottom = cells[k].bottom;
        if (!CRect().IntersectRect(cells[k], rectClip))
            continue;
        const COleDateTime day = first + COleDateTimeSpan(k - nFirstColumn, 0, 0, 0);
        // Borrowed days of the neighbouring months take the muted text colour and are left out of
        // the selection, date colours, bold marks and today's frame.
        const BOOL bThisMonth = day.GetMonth() == first.GetMonth();
        COLORREF clrText = bThisMonth ? palette.text : palette.otherText;
        BOOL bSelected = bThisMonth && IsDateSelected(day);
        // With Ctrl held, a selected day inside the drag shows as unselected and an unselected one
        // as selected; without Ctrl every day in the drag shows as selected.
        if (bThisMonth && IsInDragRange(day))
            bSelected = bCtrl ? !bSelected : TRUE;
        if (bSelected)
        {
            dc.FillSolidRect(cells[k], palette.selected);
            clrText = palette.selectedText;
        }
        const COLORREF clrDay = bThisMonth ? GetDateColor(day) : kUnset;
        // A day's own colour gives way to the selection, where it might be unreadable on the
        // selected background.
        if (clrDay != kUnset && !bSelected)
            clrText = clrDay;
        CString text;
        text.Format(L"%d", day.GetDay());
        CZUVITextColorSelector color(dc, clrText);
        CZUVIObjectSelector bold(dc, bThisMonth && IsDateMarked(day) ? GetCalendarFont(TRUE) : nullptr);
        CRect rectText = cells[k];
        if (!m_bSingleMonth)
            rectText.OffsetRect(-1, 0);
        rectText.DeflateRect(m_nTextInset / 2, 0);
        dc.DrawText(text, rectText, DayTextFormat());
        // Drawn after the fill and the number, so the frame stays visible on a selected day.
        if (bThisMonth && day == today)
            dc.Draw3dRect(cells[k], palette.todayFrame, palette.todayFrame);
    }
    return nCellsBottom;
}

// Each row's number, in the small font, down to the last row of days.
void CZUVICalendar::DrawWeekNumbers(CDC& dc, const CRect& rectMonth, int nIndex, int nCellsBottom)
{
    const Palette palette = MakePalette(m_colors);
    CZUVIObjectSelector small(dc, &ZUVIGlobalData.smallFont);
    CZUVITextColorSelector color(dc, palette.otherText);
    CZUVIPenSelector pen(dc, palette.line);
    const int nLeft = rectMonth.left + m_nWeekColumnWidth;
    const int nTop = rectMonth.top + 2 * (m_nCaptionGap + m_nRowHeight);
    // Row tops match those in BuildMonthCells. With a top of 60, rows of 20 and a cells' bottom of
    // 160, rows 0 to 4 are numbered and row 5, starting at 160, is not.
    for (int nRow = 0; nTop + nRow * m_nRowHeight < nCellsBottom; ++nRow)
    {
        CRect rectRow(rectMonth.left, nTop + nRow * m_nRowHeight, nLeft, nTop + (nRow + 1) * m_nRowHeight);
        // Keeps the right-aligned number clear of the vertical line drawn below.
        if (!m_bSingleMonth)
            rectRow.right -= 4;
        CString number;
        number.Format(L"%d", GetWeekNumber(nIndex, nRow));
        dc.DrawText(number, rectRow, DayTextFormat());
        if (!m_bSingleMonth)
        {
            // LineTo leaves out its end point, which is where the next row's piece begins, so the
            // pieces join into one unbroken line.
            dc.MoveTo(nLeft - 1, rectRow.top);
            dc.LineTo(nLeft - 1, rectRow.bottom);
        }
    }
}

void CZUVICalendar::DrawFocus(CDC& dc)
{
    CRect rectCell;
    // The focus shows only while this window itself has the keyboard and the day has a visible
    // cell.
    if (IsZeroDate(m_dateFocused) || ::GetFocus() != m_hWnd || !GetDayCellRect(m_dateFocused, rectCell))
        return;
    // The dotted pattern of DrawFocusRect depends on the DC's text and background colours, so both
    // are set to black and white rather than left to the palette.
    CZUVIBkColorSelector bk(dc, RGB(255, 255, 255));
    CZUVITextColorSelector black(dc, RGB(0, 0, 0));
    dc.DrawFocusRect(rectCell);
}

void CZUVICalendar::DrawDropFrame(CDC& dc)
{
    CRect rectCell;
    if (IsZeroDate(m_dateDrop) || !GetDayCellRect(m_dateDrop, rectCell))
        return;
    CBrush brush;
    // The frame takes the text colour that OnDraw selected, so it follows the palette without
    // building one here.
    brush.CreateSolidBrush(dc.GetTextColor());
    dc.FrameRect(rectCell, &brush);
}

CString CZUVICalendar::GetMonthTitle(int nMonthIndex) const
{
    const COleDateTime first = GetMonthStartDate(nMonthIndex);
    CString title = FormatDateField(first, L"%B", m_bKeepRuntimeLocale);
    // The name comes from the date format, the year is added by hand and padded to four digits, as
    // in "January 2024" with English names.
    title.AppendFormat(L" %04d", first.GetYear());
    return title;
}

// A mouse range being dragged shows as selected before the release takes it, widened to whole
// weeks when it will be (a drag from the week column always is).
BOOL CZUVICalendar::IsInDragRange(const COleDateTime& day) const
{
    // Both ends must be set; with either one zero there is no drag to show.
    if (!m_bMultiSelect || IsZeroDate(m_dateAnchor) || IsZeroDate(m_dateDragEnd))
        return FALSE;
    // The ends are put in order because a drag may run backwards from its anchor.
    COleDateTime first = m_dateAnchor < m_dateDragEnd ? m_dateAnchor : m_dateDragEnd;
    COleDateTime last = m_dateAnchor < m_dateDragEnd ? m_dateDragEnd : m_dateAnchor;
    // With snapping on and weeks from Monday, a drag from January 3 to January 10, 2024 spans 7
    // days and widens to January 1 through 14. A drag of 6 days or less keeps its own ends unless
    // it is a week drag.
    if (m_bWeekDrag || (m_bSnapWeeks && (last - first).GetTotalDays() > 6))
    {
        first = StartOfWeek(first);
        last = StartOfWeek(last) + COleDateTimeSpan(6, 0, 0, 0);
    }
    return day >= first && day <= last;
}

void CZUVICalendar::DrawArrows(CDC& dc)
{
    const Palette palette = MakePalette(m_colors);
    int nVariant = CZUVIMenuGlyphSet::Plain;
    // The disabled state is tested first, so it wins over the caption colour. An enabled calendar
    // gets white arrows when every channel of the caption text is 193 or more, and plain ones
    // otherwise.
    if (!IsWindowEnabled())
        nVariant = ZUVIGlobalData.isHighContrastWhite ? CZUVIMenuGlyphSet::Gray : CZUVIMenuGlyphSet::Silver;
    else if (GetRValue(palette.captionText) >= 193 && GetGValue(palette.captionText) >= 193 &&
             GetBValue(palette.captionText) >= 193)
        nVariant = CZUVIMenuGlyphSet::White;
    // In a right-to-left layout x runs from the right edge, so m_rectPrev appears on the right.
    // Swapping the glyphs keeps each arrow pointing outwards.
    const BOOL bRtl = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    CZUVIMenuGlyphSet::Draw(&dc, bRtl ? CZUVIMenuGlyphSet::ArrowRightLarge : CZUVIMenuGlyphSet::ArrowLeftLarge,
                            m_rectPrev, nVariant);
    CZUVIMenuGlyphSet::Draw(&dc, bRtl ? CZUVIMenuGlyphSet::ArrowLeftLarge : CZUVIMenuGlyphSet::ArrowRightLarge,
                            m_rectNext, nVariant);
}

// rgrc[0] arrives as the window rectangle and leaves as the client rectangle, so shrinking it by
// one pixel reserves the strip that OnNcPaint draws in. This holds for both values of
// bCalcValidRects, since the first rectangle is at the same place in either case.
void CZUVICalendar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    // The theme draws the border one pixel wide in place of the system's own.
    if ((GetStyle() & WS_BORDER) == 0)
        CZUVIWnd::OnNcCalcSize(bCalcValidRects, lpncsp);
    else
        ::InflateRect(&lpncsp->rgrc[0], -1, -1);
}

void CZUVICalendar::OnNcPaint()
{
    // FALSE means the window has no WS_BORDER, and the system then paints the non-client area.
    if (!DrawFrameBorder(this, m_bVisualManagerStyle))
        Default();
}

LRESULT CZUVICalendar::OnPrint(WPARAM wParam, LPARAM lParam)
{
    // Draws the border into the caller's DC, which the window-based drawing in DrawFrameBorder
    // cannot do. Default then runs in either case and carries on with the other parts asked for.
    if ((lParam & PRF_NONCLIENT) != 0 && (GetStyle() & WS_BORDER) != 0)
    {
        CDC* pDC = CDC::FromHandle(HDC(wParam));
        CRect rectWindow;
        GetWindowRect(rectWindow);
        // Moves the screen rectangle to the origin, since the print DC starts at the window's
        // corner: (100, 50, 300, 250) becomes (0, 0, 200, 200).
        rectWindow.OffsetRect(-rectWindow.TopLeft());
        CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
        if (m_bVisualManagerStyle)
            pTheme->OnDrawControlBorder(pDC, rectWindow, this, FALSE);
        else
            pTheme->OnDrawBoxBorder(pDC, rectWindow, this, FALSE);
    }
    return Default();
}

LRESULT CZUVICalendar::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if ((lParam & PRF_CLIENT) == 0)
        return Default();
    // Goes through the same OnDraw as the screen, so a printed image also shows the current
    // selection and drag.
    CZUVIMemDC memDC(*CDC::FromHandle(HDC(wParam)), this);
    OnDraw(memDC.GetDC());
    return 0;
}

// Answers whether it drew the border, so the caller knows when to fall back on the default. It
// works on the window passed in and uses no calendar state.
BOOL CZUVICalendar::DrawFrameBorder(CWnd* pWnd, BOOL bVisualManagerStyle)
{
    if ((pWnd->GetStyle() & WS_BORDER) == 0)
        return FALSE;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    if (bVisualManagerStyle)
        pTheme->OnDrawControlBorderWnd(pWnd);
    else
        pTheme->OnDrawBoxBorderWnd(pWnd);
    return TRUE;
}
