// How the calendar paints its month: caption, week-day names, day cells with the selection and
// today's frame, the arrows, and the one-pixel border.
#include "uilib/controls/ZUVICalendar.h"

#include "uilib/controls/ZUVICalendarColors.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIMemDC.h"
#include "uilib/drawing/ZUVIGdiSelectors.h"
#include "uilib/drawing/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/ZUVIVisualManager.h"

namespace calendar_paint
{
// No RGB value equals this, since RGB leaves the top byte zero, so it can mark a colour that was
// left unset.
constexpr COLORREF kUnset = COLORREF(-1);
constexpr UINT kCentredText = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

COLORREF Or(COLORREF clr, COLORREF clrDefault)
{
    return clr != kUnset ? clr : clrDefault;
}

// The colours of one paint, with every default filled in.
struct Palette
{
    COLORREF caption;
    COLORREF captionText;
    COLORREF selected;
    COLORREF selectedText;
    COLORREF todayFrame;
    COLORREF background;
    COLORREF text;
    COLORREF otherText;
    COLORREF line;
};

// Resolves the text colour first because the caption text falls back to it before any system
// colour. The caption colour alone passes through unresolved: DrawCaption reads kUnset there as
// leave the background showing.
Palette MakePalette(const CZUVICalendarColors& colors)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const COLORREF clrText = Or(colors.m_clrText, g.windowTextColor);
    return {colors.m_clrCaption,
            Or(colors.m_clrCaptionText, clrText),
            Or(colors.m_clrSelected, g.highlightColor),
            Or(colors.m_clrSelectedText, g.highlightTextColor),
            Or(colors.m_clrTodayBorder, g.highlightColor),
            Or(colors.m_clrBackground, g.windowColor),
            clrText,
            Or(colors.m_clrInactiveText, g.grayTextColor),
            Or(colors.m_clrLine, g.buttonShadowColor)};
}

}  // namespace calendar_paint

using namespace calendar_paint;

void CZUVICalendar::OnPaint()
{
    CPaintDC dcPaint(this);
    CZUVIMemDC memDC(dcPaint, this);
    OnDraw(memDC.GetDC());
}

// Reports the background as erased, because OnDraw fills the whole client area itself and a
// separate erase would only add flicker.
BOOL CZUVICalendar::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

// Refreshes m_colors before anything is drawn, since each Draw method builds its palette from that
// member. The background fill must stay first, or it would cover the month.
void CZUVICalendar::OnDraw(CDC& dc)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    // Starts from unthemed values, so a colour the current theme does not set cannot linger from
    // an earlier theme.
    m_colors = CZUVICalendarColors();
    // Without the theme look a calendar keeps the base look under any theme.
    if (m_bVisualManagerStyle)
        pTheme->GetCalendarColors(this, m_colors);
    else
        pTheme->CZUVIVisualManager::GetCalendarColors(this, m_colors);
    const Palette palette = MakePalette(m_colors);
    CRect rectClient;
    GetClientRect(rectClient);
    dc.FillSolidRect(rectClient, palette.background);
    CZUVIBkModeSelector bkMode(dc, TRANSPARENT);
    CZUVIObjectSelector font(dc, GetCalendarFont());
    DrawCaption(dc);
    DrawDayNames(dc);
    DrawDays(dc);
    DrawArrows(dc);
}

void CZUVICalendar::DrawCaption(CDC& dc)
{
    const Palette palette = MakePalette(m_colors);
    // Stays one pixel inside the month at the left, top and right. With a month top of 0, a row
    // height of 20 and a gap of 4, the caption spans 1 to 24 and the day names start at 24, the
    // same sum DrawDayNames uses.
    CRect rectCaption(m_rectMonth.left + 1, m_rectMonth.top + 1, m_rectMonth.right - 1,
                      m_rectMonth.top + m_nRowHeight + m_nCaptionGap);
    if (palette.caption != kUnset)
        dc.FillSolidRect(rectCaption, palette.caption);
    CZUVITextColorSelector color(dc, palette.captionText);
    dc.DrawText(GetMonthTitle(), rectCaption, kCentredText);
}

void CZUVICalendar::DrawDayNames(CDC& dc)
{
    const Palette palette = MakePalette(m_colors);
    CRect rectFirst;
    // The first shown day's cell supplies the left edge, so the names line up with the columns of
    // DrawDays.
    GetDayCellRect(FirstShownDate(), rectFirst);
    const int nTop = m_rectMonth.top + m_nRowHeight + m_nCaptionGap;
    CZUVITextColorSelector color(dc, palette.otherText);
    for (int i = 0; i < 7; ++i)
    {
        CRect rectName(rectFirst.left + i * m_nCellWidth, nTop, rectFirst.left + (i + 1) * m_nCellWidth,
                       nTop + m_nRowHeight);
        dc.DrawText(m_dayNames[i], rectName, kCentredText);
    }
    CZUVIPenSelector pen(dc, palette.line);
    dc.MoveTo(rectFirst.left, nTop + m_nRowHeight);
    dc.LineTo(rectFirst.left + 7 * m_nCellWidth, nTop + m_nRowHeight);
}

// Walks six weeks of seven days from the first shown date. Each cell is layered in order:
// selection fill, number, today's frame, focus rectangle; an earlier frame would be painted over
// by the fill.
void CZUVICalendar::DrawDays(CDC& dc)
{
    const Palette palette = MakePalette(m_colors);
    const COleDateTime first = FirstShownDate();
    // The time of day is cut off, as the cells are compared with today for equality.
    const COleDateTime today = TruncateToDay(COleDateTime::GetCurrentTime());
    for (int i = 0; i < 42; ++i)
    {
        const COleDateTime day = first + COleDateTimeSpan(i, 0, 0, 0);
        CRect rectCell;
        if (!GetDayCellRect(day, rectCell))
            continue;
        // Comparing the month number is enough, because 42 days around one month cannot reach the
        // same month of another year.
        const BOOL bThisMonth = day.GetMonth() == m_nFirstMonth;
        COLORREF clrText = bThisMonth ? palette.text : palette.otherText;
        if (IsDateSelected(day) || IsInDragRange(day))
        {
            dc.FillSolidRect(rectCell, palette.selected);
            clrText = palette.selectedText;
        }
        const COLORREF clrDay = GetDateColor(day);
        // A date's own colour replaces the month's text colour, but a selected day keeps the
        // selected text colour so that it stays readable on the fill.
        if (clrDay != COLORREF(-1) && !IsDateSelected(day))
            clrText = clrDay;
        CString text;
        text.Format(L"%d", day.GetDay());
        CZUVITextColorSelector color(dc, clrText);
        CZUVIObjectSelector bold(dc, IsDateMarked(day) ? ZUVIGlobalData.boldFont.GetSafeHandle() : nullptr);
        CRect rectText = rectCell;
        // Integer division takes half the inset from each side: an inset of 5 narrows the text by
        // 2 pixels left and right.
        rectText.DeflateRect(m_nTextInset / 2, 0);
        dc.DrawText(text, rectText, kCentredText);
        if (bThisMonth && day == today)
            dc.Draw3dRect(rectCell, palette.todayFrame, palette.todayFrame);
        if (day == TruncateToDay(m_dateFocused) && ::GetFocus() == m_hWnd)
        {
            // DrawFocusRect builds its dots from the current text and background colours, so both
            // are fixed here instead of following the day's colour.
            CZUVIBkColorSelector bk(dc, RGB(255, 255, 255));
            CZUVITextColorSelector black(dc, RGB(0, 0, 0));
            dc.DrawFocusRect(rectCell);
        }
    }
}

CString CZUVICalendar::GetMonthTitle() const
{
    CString title;
    {
        // Only the month name depends on the locale, so the scope closes before the year is added.
        // Month 3 of 2024 gives "March 2024" under an English locale.
        CZUVIUserLocaleScope locale(m_bKeepRuntimeLocale);
        title = COleDateTime(m_nFirstYear, m_nFirstMonth, 1, 0, 0, 0).Format(L"%B");
    }
    title.AppendFormat(L" %04d", m_nFirstYear);
    return title;
}

// A mouse range being dragged shows as selected before the release takes it, widened to whole
// weeks when it will be.
BOOL CZUVICalendar::IsInDragRange(const COleDateTime& day) const
{
    // A zero anchor or end date means that no drag is under way.
    if (!m_bMultiSelect || IsZeroDate(m_dateAnchor) || IsZeroDate(m_dateDragEnd))
        return FALSE;
    // Puts the two ends in order, since the mouse may be dragged backwards from the anchor.
    COleDateTime first = m_dateAnchor < m_dateDragEnd ? m_dateAnchor : m_dateDragEnd;
    COleDateTime last = m_dateAnchor < m_dateDragEnd ? m_dateDragEnd : m_dateAnchor;
    // Ends exactly six days apart, a range of seven days, stay as they are. With weeks starting on
    // Sunday, Wednesday the 5th to Thursday the 13th is eight days apart and widens to the 2nd
    // through the 15th.
    if (m_bSnapWeeks && (last - first).GetTotalDays() > 6)
    {
        first = StartOfWeek(first);
        last = StartOfWeek(last) + COleDateTimeSpan(6, 0, 0, 0);
    }
    return day >= first && day <= last;
}

// A disabled calendar gets a faded glyph. Otherwise light caption text, with all three channels at
// 193 or more, selects the white one: RGB(255, 255, 255) does, RGB(192, 192, 192) keeps the plain
// glyph.
void CZUVICalendar::DrawArrows(CDC& dc)
{
    const Palette palette = MakePalette(m_colors);
    int nVariant = CZUVIMenuGlyphSet::Plain;
    if (!IsWindowEnabled())
        nVariant = ZUVIGlobalData.isHighContrastWhite ? CZUVIMenuGlyphSet::Gray : CZUVIMenuGlyphSet::Silver;
    else if (GetRValue(palette.captionText) >= 193 && GetGValue(palette.captionText) >= 193 &&
             GetBValue(palette.captionText) >= 193)
        nVariant = CZUVIMenuGlyphSet::White;
    // In a right-to-left window the two glyphs trade places, while the previous and next
    // rectangles keep their roles.
    const BOOL bRtl = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    CZUVIMenuGlyphSet::Draw(&dc, bRtl ? CZUVIMenuGlyphSet::ArrowRightLarge : CZUVIMenuGlyphSet::ArrowLeftLarge,
                            m_rectPrev, nVariant);
    CZUVIMenuGlyphSet::Draw(&dc, bRtl ? CZUVIMenuGlyphSet::ArrowLeftLarge : CZUVIMenuGlyphSet::ArrowRightLarge,
                            m_rectNext, nVariant);
}

void CZUVICalendar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    OnNcCalcSizeOnePixelBorder(bCalcValidRects, lpncsp);
}

void CZUVICalendar::OnNcPaint()
{
    if (!DrawFrameBorder(this, m_bVisualManagerStyle))
        Default();
}

// Returns FALSE without drawing when the window has no WS_BORDER, which OnNcPaint takes as the cue
// to let the system paint the frame.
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
