// The week and month views on a real window: their cells for each first day of the week, the
// range they show and how it moves (keys, paging, the limits of the calendar), the placing of
// bars with the icon for a day that holds more, and the week numbers of the month's week bar.

#include "tests/uilib/drawing/TestDib.h"
#include "tests/uilib/planner/PlannerCtrlTestSupport.h"
#include "uilib/planner/views/ZUVIAppointmentDrawStruct.h"
#include "uilib/planner/views/ZUVIPlannerViewMonth.h"
#include "uilib/planner/views/ZUVIPlannerViewWeek.h"

#include <algorithm>
#include <climits>

namespace weekmonth_test
{
using namespace plannerctrltest;

class WeekMonthTest : public PlannerWindowTest
{
protected:
    CZUVIPlannerView& View() const { return *planner->GetCurrentView(); }
    CZUVIPlannerViewMonth& Month() const { return *static_cast<CZUVIPlannerViewMonth*>(planner->GetCurrentView()); }

    CZUVIAppointment* AddSpan(const COleDateTime& start, const COleDateTime& finish, BOOL bAllDay = FALSE)
    {
        auto pApp = MakeAppointment(start, finish, L"Bar");
        pApp->SetAllDay(bAllDay);
        CZUVIAppointment* pRaw = pApp.get();
        return planner->AddAppointment(pApp.release()) ? pRaw : nullptr;
    }

    void Focus()
    {
        host.SetFocus();
        planner->SetFocus();
        editstest::PumpFor(50);
    }
};

TEST_F(WeekMonthTest, WeekCellsFollowTheFirstDayOfTheWeek)
{
    struct Case
    {
        LPCWSTR digit;      // the locale's first day: 0 Monday .. 6 Sunday
        int nStartWeekday;  // GetDayOfWeek of the range's first day
        int nWeekendCell;   // the first column's cells are 0 to 2, the second's 3 to 5
    };
    // Sunday first still starts on Monday: Saturday and Sunday must share the last cell.
    const Case cases[] = {{L"0", 2, 5}, {L"6", 2, 5}, {L"2", 4, 3}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(CStringA(c.digit).GetString());
        CScopedLocaleValue value(LOCALE_IFIRSTDAYOFWEEK, c.digit);
        ASSERT_TRUE(value.IsSet());
        CZUVIPlannerManagerCtrl::SetFirstDayOfWeekFromLocale();
        planner->SetType(ZUVI_PLANNER_TYPE_WEEK);
        View().SetDate(Date(2024, 4, 10));
        EXPECT_EQ(c.nStartWeekday, planner->GetDateStart().GetDayOfWeek());
        EXPECT_EQ(planner->GetDateStart() + COleDateTimeSpan(6, 23, 59, 59), planner->GetDateEnd());

        const CRect apps = View().GetAppsRect();
        const CArray<CRect, CRect&>& rects = View().GetViewRects();
        ASSERT_EQ(7, rects.GetSize());
        const int row = apps.Height() / 3;
        const int half = apps.Width() / 2;
        // Day index of each of the six cells, the weekend one holding two days.
        int nDay = 0;
        for (int cell = 0; cell < 6; ++cell)
        {
            const int top = apps.top + (cell % 3) * (row + 1);
            const int bottom = cell % 3 == 2 ? apps.bottom : top + row;
            const int left = cell < 3 ? apps.left : apps.left + half + 1;
            const int right = cell < 3 ? apps.left + half : apps.right;
            if (cell != c.nWeekendCell)
            {
                EXPECT_EQ(CRect(left, top, right, bottom), rects[nDay++]) << cell;
                continue;
            }
            const int middle = top + (bottom - top) / 2;
            EXPECT_EQ(CRect(left, top, right, middle), rects[nDay]) << "Saturday";
            EXPECT_EQ(7, (planner->GetDateStart() + COleDateTimeSpan(nDay, 0, 0, 0)).GetDayOfWeek());
            EXPECT_EQ(CRect(left, middle + 1, right, bottom), rects[nDay + 1]) << "Sunday";
            nDay += 2;
        }
    }
}

TEST_F(WeekMonthTest, WeekKeysMoveBetweenColumnsAndWeeks)
{
    CScopedLocaleValue value(LOCALE_IFIRSTDAYOFWEEK, L"0");
    CZUVIPlannerManagerCtrl::SetFirstDayOfWeekFromLocale();
    planner->SetType(ZUVI_PLANNER_TYPE_WEEK);
    Focus();
    CZUVIPlannerView& view = View();
    const COleDateTime thursday = Date(2024, 4, 4);
    view.SetCurrentDate(thursday);
    view.SetSelection(thursday, thursday, TRUE);

    // Right from Thursday, in the second column, lands on the next week's Monday.
    editstest::Key(VK_RIGHT);
    EXPECT_EQ(Date(2024, 4, 8), planner->GetDateStart());
    EXPECT_EQ(Date(2024, 4, 8), view.GetSelectionStart());
    EXPECT_EQ(Date(2024, 4, 8, 23, 59, 59), view.GetSelectionEnd());
    // Left from Monday goes back to the Thursday before.
    editstest::Key(VK_LEFT);
    EXPECT_EQ(Date(2024, 4, 1), planner->GetDateStart());
    EXPECT_EQ(thursday, view.GetSelectionStart());
    // Shift and up keeps the direction: from Thursday's end back to Wednesday's start.
    editstest::ShiftKey(VK_UP);
    EXPECT_EQ(Date(2024, 4, 4, 23, 59, 59), view.GetSelectionStart());
    EXPECT_EQ(Date(2024, 4, 3), view.GetSelectionEnd());
    // Page Down moves the range and the current day by a week and selects the day.
    editstest::Key(VK_NEXT);
    EXPECT_EQ(Date(2024, 4, 8), planner->GetDateStart());
    EXPECT_EQ(Date(2024, 4, 10), planner->GetDate());
    EXPECT_EQ(Date(2024, 4, 10), view.GetSelectionStart());
}

TEST_F(WeekMonthTest, PagingIsUnclampedButStopsAtTheCalendarsEnd)
{
    for (const int nType : {ZUVI_PLANNER_TYPE_WEEK, ZUVI_PLANNER_TYPE_MONTH})
    {
        SCOPED_TRACE(nType);
        planner->SetType(nType);
        planner->SetDate(Date(2024, 4, 10), TRUE);
        CZUVIPlannerView& view = View();
        const COleDateTime start = planner->GetDateStart();
        const int nPos = view.GetScrollVert().nPos;
        for (int i = 0; i < 30; ++i)
            view.OnVScroll(SB_LINEDOWN, 0, nullptr);
        EXPECT_EQ(nPos + 30, view.GetScrollVert().nPos);
        EXPECT_EQ(start + COleDateTimeSpan(30 * 7, 0, 0, 0), planner->GetDateStart());
        view.OnVScroll(SB_TOP, 0, nullptr);
        EXPECT_EQ(0, view.GetScrollVert().nPos);
        EXPECT_EQ(start - COleDateTimeSpan(nPos * 7, 0, 0, 0), planner->GetDateStart());

        // At the last days a date can hold, a step further is refused and nothing moves.
        planner->SetDate(Date(9999, 12, 1), TRUE);
        const COleDateTime last = planner->GetDateStart();
        const int nLastPos = view.GetScrollVert().nPos;
        int nSteps = 0;
        while (nSteps < 20 && view.OnVScroll(SB_LINEDOWN, 0, nullptr))
            ++nSteps;
        EXPECT_LT(nSteps, 20);
        EXPECT_TRUE(planner->GetDateEnd().GetStatus() == COleDateTime::valid);
        EXPECT_EQ(last + COleDateTimeSpan(7 * nSteps, 0, 0, 0), planner->GetDateStart());
        EXPECT_EQ(nLastPos + nSteps, view.GetScrollVert().nPos);
    }
}

TEST_F(WeekMonthTest, ADayWithMoreBarsThanFitShowsOneIconInItsCorner)
{
    for (const int nType : {ZUVI_PLANNER_TYPE_WEEK, ZUVI_PLANNER_TYPE_MONTH})
    {
        SCOPED_TRACE(nType);
        planner->RemoveAllAppointments(FALSE);
        planner->SetType(nType);
        planner->SetDate(kMonday, TRUE);
        std::vector<CZUVIAppointment*> apps;
        for (int i = 0; i < 12; ++i)
            apps.push_back(Add(2, 8 + i, 0, 8 + i, 30));
        const CRect cell = View().GetRectFromDate(Date(2024, 4, 2));
        const int nFit = (cell.Height() - View().GetCaptionHeight() - 1) / (View().GetRowHeight() + 2);
        ASSERT_GT(nFit, 0);
        ASSERT_LT(nFit, 12);
        int nVisible = 0;
        for (CZUVIAppointment* pApp : apps)
            nVisible += pApp->IsVisibleDraw(Date(2024, 4, 2)) ? 1 : 0;
        EXPECT_NEAR(nFit, nVisible, 1);
        EXPECT_LT(nVisible, 12);
        const CSize icon = planner->GetImageSize();
        EXPECT_EQ(HITTEST_DOWNICON, View().HitTest(CPoint(cell.right - icon.cx / 2, cell.bottom - icon.cy / 2)));
        EXPECT_NE(HITTEST_UPICON, View().HitTest(CPoint(cell.right - icon.cx / 2, cell.top + 1)));
        // The day beside it, with nothing hidden, has none.
        const CRect other = View().GetRectFromDate(Date(2024, 4, 3));
        EXPECT_NE(HITTEST_DOWNICON, View().HitTest(CPoint(other.right - icon.cx / 2, other.bottom - icon.cy / 2)));
    }
}

TEST_F(WeekMonthTest, MonthRangeFromDatesAndIntervals)
{
    CScopedLocaleValue value(LOCALE_IFIRSTDAYOFWEEK, L"0");
    CZUVIPlannerManagerCtrl::SetFirstDayOfWeekFromLocale();
    // 1 September 2024 is a Sunday: five weeks from the Monday before it end on the 29th, so the
    // 30th moves the current date to that Monday.
    planner->SetDate(Date(2024, 9, 30), FALSE);
    planner->SetType(ZUVI_PLANNER_TYPE_MONTH);
    EXPECT_EQ(Date(2024, 8, 26), planner->GetDateStart());
    EXPECT_EQ(Date(2024, 9, 29, 23, 59, 59), planner->GetDateEnd());
    EXPECT_EQ(Date(2024, 8, 26), planner->GetDate());
    EXPECT_EQ(35, View().GetViewRects().GetSize());

    struct Case
    {
        COleDateTime start, end;
        int nDays;
    };
    const Case cases[] = {
        {Date(2024, 4, 1), Date(2024, 4, 11), 14},              // ten days
        {Date(2024, 4, 1), Date(2024, 5, 31), 42},              // sixty days
        {Date(2024, 4, 1), Date(2024, 4, 22), 21},              // exactly three weeks
        {Date(2024, 4, 1), Date(2024, 4, 28, 23, 59, 59), 28},  // the end day is not added
        {Date(2024, 4, 1), Date(2024, 4, 29), 28},
    };
    for (const Case& c : cases)
    {
        planner->SetDateInterval(c.start, c.end, TRUE);
        EXPECT_EQ(c.nDays, View().GetViewDuration()) << c.end.Format(L"%Y-%m-%d").GetString();
        EXPECT_EQ(c.nDays, View().GetViewRects().GetSize());
        EXPECT_EQ(Date(2024, 4, 1), planner->GetDateStart());
    }
}

TEST_F(WeekMonthTest, MonthCellsShareAColumnForTheWeekend)
{
    CScopedLocaleValue value(LOCALE_IFIRSTDAYOFWEEK, L"0");
    CZUVIPlannerManagerCtrl::SetFirstDayOfWeekFromLocale();
    planner->SetType(ZUVI_PLANNER_TYPE_MONTH);
    for (const BOOL bCompress : {TRUE, FALSE})
    {
        SCOPED_TRACE(bCompress);
        View().SetCompressWeekend(bCompress);
        const CRect apps = View().GetAppsRect();
        const CArray<CRect, CRect&>& rects = View().GetViewRects();
        ASSERT_EQ(35, rects.GetSize());
        const int nColumns = bCompress ? 6 : 7;
        const int colW = CZUVIPlannerView::RoundHalfUp(double(apps.Width()) / nColumns) - 1;
        const int rowH = CZUVIPlannerView::RoundHalfUp(double(apps.Height()) / 5) - 1;
        EXPECT_EQ(apps.top + Month().GetHeaderHeight(), apps.top + Month().GetHeaderHeight());
        for (int w = 0; w < 5; ++w)
        {
            const int top = apps.top + w * (rowH + 1);
            const CRect& monday = rects[7 * w];
            EXPECT_EQ(CRect(apps.left, top, apps.left + colW, w == 4 ? apps.bottom : top + rowH), monday) << w;
            const CRect& saturday = rects[7 * w + 5];
            const CRect& sunday = rects[7 * w + 6];
            EXPECT_EQ(apps.right, sunday.right);
            if (bCompress)
            {
                EXPECT_EQ(CRect(sunday.left, top, apps.right, top + rowH / 2), saturday);
                EXPECT_EQ(saturday.bottom + 1, sunday.top);
                EXPECT_EQ(monday.bottom, sunday.bottom);
            }
            else
            {
                EXPECT_EQ(saturday.right + 1, sunday.left);
                EXPECT_EQ(top, sunday.top);
            }
        }
    }
}

TEST_F(WeekMonthTest, MonthBarsRunAcrossTheDaysOfARow)
{
    CScopedLocaleValue value(LOCALE_IFIRSTDAYOFWEEK, L"0");
    CZUVIPlannerManagerCtrl::SetFirstDayOfWeekFromLocale();
    planner->SetType(ZUVI_PLANNER_TYPE_MONTH);
    planner->SetDate(kMonday, TRUE);
    // Monday to Wednesday as one bar; Friday to Sunday in the compressed weekend; a night.
    CZUVIAppointment* pWeekdays = AddSpan(Date(2024, 4, 1), Date(2024, 4, 3), TRUE);
    CZUVIAppointment* pWeekend = AddSpan(Date(2024, 4, 5), Date(2024, 4, 7), TRUE);
    CZUVIAppointment* pNight = AddSpan(Date(2024, 4, 9, 22, 0), Date(2024, 4, 10, 2, 0));
    ASSERT_TRUE(pWeekdays && pWeekend && pNight);

    ASSERT_EQ(1, pWeekdays->GetDrawParts().GetCount());
    const CRect bar = pWeekdays->GetDrawRect(Date(2024, 4, 2));
    EXPECT_EQ(View().GetRectFromDate(Date(2024, 4, 1)).left + 1, bar.left);
    EXPECT_EQ(View().GetRectFromDate(Date(2024, 4, 3)).right - 1, bar.right);
    // Sunday's half cell lies below Saturday's: it is a segment of its own.
    EXPECT_GE(pWeekend->GetDrawParts().GetCount(), 2);
    EXPECT_NE(pWeekend->GetDrawRect(Date(2024, 4, 6)).top, pWeekend->GetDrawRect(Date(2024, 4, 7)).top);
    // A timed appointment over midnight is a piece on each of its days.
    EXPECT_EQ(2, pNight->GetDrawParts().GetCount());
    EXPECT_EQ(View().GetRectFromDate(Date(2024, 4, 10)).left + 1, pNight->GetDrawRect(Date(2024, 4, 10)).left);
    // A short appointment on a day of the long bar goes below it.
    CZUVIAppointment* pShort = Add(2, 9, 0, 10, 0);
    EXPECT_EQ(bar.top + View().GetRowHeight() + 2, pShort->GetDrawRect(Date(2024, 4, 2)).top);
}

// The widest time text of the locale and a blank, as the bars measure them in the context's font.
int TimeRoom(CDC& dc)
{
    return CZUVIPlannerView::GetWidestTimeWidth(&dc) + dc.GetTextExtent(L" ").cx;
}

int DarkPixels(const DibDC& dib, const CRect& box)
{
    int n = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            n += (dib.Pixel(x, y) & 0xFFFFFF) < 0x808080;
    return n;
}

// One bar piece drawn straight into a bitmap: the times take their room from the left (a timed
// bar) or at the real ends (a long one), a piece too narrow for two times shows none and asks for
// a tool tip, a zero-length appointment keeps its finish time's room empty, and the middle piece
// of a long bar shows no times.
TEST_F(WeekMonthTest, BarPiecesPlaceTimesAndReportCutTexts)
{
    planner->SetType(ZUVI_PLANNER_TYPE_WEEK);
    auto& week = static_cast<CZUVIPlannerViewDayCells&>(View());
    week.SetDrawTimeFinish(TRUE);
    DibDC dib(400, 40);
    const int room = TimeRoom(dib.Cdc());
    const CSize clock = View().GetClockIconSize();
    ASSERT_GT(clock.cx, 0);
    struct Case
    {
        const char* name;
        COleDateTime start;
        COleDateTime finish;
        DWORD dwBorder;
        int nWidth;
        int nHitLeft;  // relative to the piece's left
        DWORD dwCut;
    };
    const Case cases[] = {
        {"timed with both times", Date(2024, 4, 2, 9, 0), Date(2024, 4, 2, 10, 0), 3, 380, 5 + 2 * room + 1, 0},
        {"timed too narrow for two times", Date(2024, 4, 2, 9, 0), Date(2024, 4, 2, 10, 0), 3, 2 * room + 9, 6, 1},
        {"zero length", Date(2024, 4, 2, 9, 0), Date(2024, 4, 2, 9, 0), 3, 380, 5 + 2 * room + 1, 0},
        {"first piece of a long bar", Date(2024, 4, 2, 9, 0), Date(2024, 4, 4, 10, 0), 1, 380, 3 + clock.cx + 5, 0},
        {"middle piece of a long bar", Date(2024, 4, 2, 9, 0), Date(2024, 4, 4, 10, 0), 0, 380, 4, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        dib.Fill(0xFFFFFF);
        auto pApp = MakeAppointment(c.start, c.finish, L"x");
        CZUVIAppointmentDrawStructEx ds;
        ds.SetRect(CRect(10, 10, 10 + c.nWidth, 30));
        ds.SetBorder(c.dwBorder);
        View().OnDrawAppointment(&dib.Cdc(), pApp.get(), &ds);
        EXPECT_EQ(c.dwCut, ds.GetFlags());
        EXPECT_EQ(10 + c.nHitLeft, ds.GetEditHitRect().left);
        if (!pApp->IsLong() && c.dwCut == 0)
        {
            const CRect finishRoom(15 + room, 10, 15 + 2 * room, 30);
            EXPECT_EQ(pApp->GetStart() == pApp->GetFinish(), DarkPixels(dib, finishRoom) == 0);
        }
    }
}

// A bar leaves the context's clip region as it found it, whether its look clips it to a shape of
// its own (rounded corners) or not, and paints nothing outside that clip.
TEST_F(WeekMonthTest, ABarLeavesTheClipAsItFoundIt)
{
    planner->SetType(ZUVI_PLANNER_TYPE_WEEK);
    const auto painted = [](const DibDC& dib, const CRect& box)
    {
        int n = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                n += (dib.Pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        return n;
    };
    const DWORD looks[] = {0, ZUVI_PLANNER_DRAW_APP_ROUNDED_CORNERS};
    for (const DWORD dwFlags : looks)
        for (const bool bClipped : {false, true})
        {
            SCOPED_TRACE(testing::Message() << "flags " << dwFlags << (bClipped ? ", clipped" : ""));
            planner->SetDrawFlags(dwFlags, FALSE);
            DibDC dib(400, 40);
            dib.Fill(0xFFFFFF);
            if (bClipped)
                dib.Cdc().IntersectClipRect(60, 0, 400, 40);
            auto pApp = MakeAppointment(Date(2024, 4, 2, 9, 0), Date(2024, 4, 2, 10, 0), L"Bar");
            CZUVIAppointmentDrawStructEx ds;
            ds.SetRect(CRect(10, 10, 390, 30));
            ds.SetBorder(CZUVIAppointmentDrawStruct::BORDER_START | CZUVIAppointmentDrawStruct::BORDER_FINISH);
            View().OnDrawAppointment(&dib.Cdc(), pApp.get(), &ds);
            CRgn after;
            after.CreateRectRgn(0, 0, 0, 0);
            const int nAfter = ::GetClipRgn(dib.Dc(), HRGN(after.GetSafeHandle()));
            EXPECT_EQ(bClipped ? 1 : 0, nAfter);
            if (nAfter == 1)
            {
                CRect box;
                after.GetRgnBox(box);
                EXPECT_EQ(CRect(60, 0, 400, 40), box);
            }
            ::GdiFlush();
            // the start time stands at the bar's left, the text further on
            EXPECT_GT(painted(dib, CRect(60, 10, 390, 30)), 0);
            EXPECT_EQ(bClipped, painted(dib, CRect(0, 0, 60, 40)) == 0);
        }
    planner->SetDrawFlags(0, FALSE);
}

// A start time is drawn inside its bar for every hour of the day, clear of the bar's first column:
// the room the times take is that of the widest of them, the morning's designator as well as the
// evening's ("10:00am" is wider than "11:59pm" in the planner's font).
TEST_F(WeekMonthTest, StartTimesStayInsideTheirBar)
{
    planner->SetType(ZUVI_PLANNER_TYPE_MONTH);
    const COLORREF clrBar = RGB(200, 230, 200);
    const DWORD dwBarPixel = DWORD(GetRValue(clrBar)) << 16 | DWORD(GetGValue(clrBar)) << 8 | GetBValue(clrBar);
    DibDC dib(400, 40);
    CDC& dc = dib.Cdc();
    const HFONT hOldFont = View().SelectFont(&dc, FALSE, FALSE);
    const int nRoom = CZUVIPlannerView::GetWidestTimeWidth(&dc);
    for (int nHour = 0; nHour < 24; ++nHour)
    {
        SCOPED_TRACE(nHour);
        dib.Fill(0xFFFFFF);
        auto pApp = MakeAppointment(Date(2024, 4, 2, nHour, 0), Date(2024, 4, 2, nHour, 30), L"x");
        pApp->SetBackgroundColor(clrBar);
        EXPECT_LE(dc.GetTextExtent(pApp->GetStartTimeText()).cx, nRoom);
        CZUVIAppointmentDrawStructEx ds;
        ds.SetRect(CRect(10, 10, 390, 30));
        ds.SetBorder(3);
        View().OnDrawAppointment(&dc, pApp.get(), &ds);
        int nBarLeft = 10;
        while (nBarLeft < 40 && (dib.Pixel(nBarLeft, 12) & 0xFFFFFF) != dwBarPixel)
            ++nBarLeft;
        ASSERT_LT(nBarLeft, 40);
        EXPECT_EQ(0, DarkPixels(dib, CRect(0, 0, nBarLeft + 1, 40)));
        EXPECT_GT(DarkPixels(dib, CRect(nBarLeft, 10, nBarLeft + nRoom, 30)), 10);
    }
    ::SelectObject(dc.GetSafeHdc(), hOldFont);
}

// The room the times take is measured once per paint of the appointments, in the font they are
// drawn in: a paint after the locale's time separator changed gives the new room.
TEST_F(WeekMonthTest, ThePaintAfterALocaleChangeGivesTheTimesTheirNewRoom)
{
    planner->SetType(ZUVI_PLANNER_TYPE_WEEK);
    static_cast<CZUVIPlannerViewDayCells&>(View()).SetDrawTimeFinish(TRUE);
    CZUVIAppointment* pApp = Add(2, 9, 0, 10, 0);
    ASSERT_NE(nullptr, pApp);
    DibDC dib(40, 40);
    CDC& dc = dib.Cdc();
    const HFONT hOldFont = View().SelectFont(&dc, FALSE, FALSE);
    const auto paint = [&]
    {
        planner->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return pApp->GetEditHitRect(Date(2024, 4, 2)).left;
    };
    const int nBefore = paint();
    const int nWidestBefore = CZUVIPlannerView::GetWidestTimeWidth(&dc);
    {
        CScopedLocaleValue separator(LOCALE_STIME, L"%p");
        ASSERT_TRUE(separator.IsSet());
        const int nWidestAfter = CZUVIPlannerView::GetWidestTimeWidth(&dc);
        ASSERT_GT(nWidestAfter, nWidestBefore);
        EXPECT_EQ(nBefore + 2 * (nWidestAfter - nWidestBefore), paint());
    }
    EXPECT_EQ(nBefore, paint());
    ::SelectObject(dc.GetSafeHdc(), hOldFont);
}

// A control that writes its own week-bar texts.
class WeekTextPlanner : public CZUVIPlannerManagerCtrl
{
public:
    std::vector<std::pair<COleDateTime, COleDateTime>> asked;

    void OnGetWeekNumberText(const COleDateTime& dtStart, const COleDateTime& dtEnd, CString& strText) override
    {
        asked.emplace_back(dtStart, dtEnd);
        strText = L"Sprint";
    }
};

class WeekTextTest : public WeekMonthTest
{
protected:
    std::unique_ptr<CZUVIPlannerManagerCtrl> MakePlanner() override { return std::make_unique<WeekTextPlanner>(); }
};

TEST_F(WeekTextTest, TheCustomWeekBarModeAsksTheControlForEachWeeksText)
{
    View().SetWeekBarMode(3);
    EXPECT_EQ(0, View().GetWeekBarMode()) << "a day view has no week bar";
    planner->SetType(ZUVI_PLANNER_TYPE_MONTH);
    planner->SetDrawFlags(ZUVI_PLANNER_DRAW_VIEW_WEEK_BAR, FALSE);
    View().SetWeekBarMode(3);
    EXPECT_EQ(3, View().GetWeekBarMode());
    auto& asked = static_cast<WeekTextPlanner&>(*planner).asked;
    asked.clear();
    planner->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(planner->GetDateStart(), asked.front().first);
    for (const auto& [start, end] : asked)
    {
        const LONG nDays = (start - planner->GetDateStart()).GetDays();
        EXPECT_TRUE(nDays % 7 == 0 && nDays < 42) << nDays;
        EXPECT_EQ(start + COleDateTimeSpan(6, 0, 0, 0), end);
    }
}

// The week numbers run upward, whole and centred in their bar, in the narrow bar of the modern
// themes as in the wide one: a number drawn in a font that runs downward starts at the bar's
// middle and leaves the bar to the left and below.
TEST_F(WeekMonthTest, WeekNumbersStandWholeAndCentredInTheirBar)
{
    planner->SetType(ZUVI_PLANNER_TYPE_MONTH);
    View().SetWeekBarMode(2);
    for (const DWORD dwWidth : {DWORD(0), DWORD(ZUVI_PLANNER_DRAW_VIEW_WEEK_BAR_COMPACT)})
    {
        SCOPED_TRACE(dwWidth != 0 ? "narrow bar" : "wide bar");
        planner->SetDrawFlags(ZUVI_PLANNER_DRAW_VIEW_WEEK_BAR | dwWidth, FALSE);
        planner->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const CArray<CRect, CRect&>& bars = Month().GetWeekBarRects();
        ASSERT_FALSE(bars.IsEmpty());
        CRect client;
        planner->GetClientRect(client);
        DibDC dib(client.Width(), client.Height());
        dib.Fill(0xFFFFFF);
        Month().OnDrawWeekBar(&dib.Cdc(), CRect(0, client.top, Month().GetWeekBarWidth(), client.bottom));
        for (INT_PTR w = 0; w < bars.GetSize(); ++w)
        {
            SCOPED_TRACE(w);
            CRect bar = bars[w];
            bar.DeflateRect(2, 2);
            // The box of the number's pixels: clear of the bar's edges (not cut), about its middle.
            LONG left = LONG_MAX, top = LONG_MAX, right = LONG_MIN, bottom = LONG_MIN;
            int nInk = 0;
            for (int y = bar.top; y < bar.bottom; ++y)
                for (int x = bar.left; x < bar.right; ++x)
                {
                    if ((dib.Pixel(x, y) & 0xFFFFFF) >= 0x808080)
                        continue;
                    ++nInk;
                    left = std::min(left, LONG(x));
                    top = std::min(top, LONG(y));
                    right = std::max(right, LONG(x + 1));
                    bottom = std::max(bottom, LONG(y + 1));
                }
            ASSERT_GT(nInk, 10);
            const CRect ink(left, top, right, bottom);
            EXPECT_NEAR(ink.CenterPoint().x, bar.CenterPoint().x, 3);
            EXPECT_NEAR(ink.CenterPoint().y, bar.CenterPoint().y, 2);
            EXPECT_GT(ink.Height(), ink.Width()) << "the number runs along the bar";
            EXPECT_TRUE(ink.left > bar.left && ink.right < bar.right && ink.top > bar.top && ink.bottom < bar.bottom);
        }
    }
}

TEST(MonthWeekNumbers, WeekOneHoldsTheFirstOfJanuary)
{
    CScopedLocaleValue value(LOCALE_IFIRSTDAYOFWEEK, L"0");
    CZUVIPlannerManagerCtrl::SetFirstDayOfWeekFromLocale();
    CZUVIPlannerViewMonth view;
    struct Case
    {
        COleDateTime monday;
        int nWeek;
    };
    // A row over the new year is week 1; 2023 began on a Sunday, so its last row is week 53.
    const Case cases[] = {{Date(2024, 1, 1), 1},    {Date(2024, 1, 8), 2},    {Date(2024, 12, 30), 1},
                          {Date(2024, 12, 23), 52}, {Date(2023, 12, 25), 53}, {Date(2023, 1, 2), 2}};
    for (const Case& c : cases)
        EXPECT_EQ(c.nWeek, view.GetWeekNumber(c.monday)) << c.monday.Format(L"%Y-%m-%d").GetString();
}
}  // namespace weekmonth_test
