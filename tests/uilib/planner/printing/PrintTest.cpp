// Printing the planner: the print kind each view kind makes, one page per job, the printer's scale,
// the day, week, dual and month pages' geometry and what they draw on a memory page, the host view
// that hands its print jobs to the planner, and real jobs on the run's PDF printer.
#include "tests/uilib/planner/PlannerCtrlTestSupport.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/planner/model/ZUVIAppointmentMultiStorage.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerView.h"
#include "uilib/planner/printing/ZUVIPlannerPrintDay.h"
#include "uilib/planner/printing/ZUVIPlannerPrintDual.h"
#include "uilib/planner/printing/ZUVIPlannerPrintMonth.h"
#include "uilib/planner/printing/ZUVIPlannerPrintWeek.h"
#include "uilib/planner/views/ZUVIPlannerViewMonth.h"

#include <winspool.h>

#include <string>

using namespace plannerctrltest;

namespace planner_print_test
{
// Has to name a printer installed on the machine that runs the test, because the scale test opens
// a device context on it and asserts a vertical resolution of 300 dots per inch.
constexpr wchar_t kPrintPrinter[] = L"PDF";

// A white page of the given size in a 24-bit memory DC (the screen's resolution: scale 1).
class PaperDC
{
public:
    // The DIB section gives the memory DC real colour pixels; a fresh memory DC holds a 1x1
    // monochrome bitmap, on which colours could not be read back. The object it replaces is kept
    // for the destructor.
    explicit PaperDC(CSize size = CSize(800, 1000)) : m_size(size)
    {
        m_dc.CreateCompatibleDC(nullptr);
        BITMAPINFO bmi{};
        // The negative height makes the rows run top-down, so y = 0 is the first row in memory, as
        // on the page.
        bmi.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 24, BI_RGB};
        m_bitmap = CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, nullptr, nullptr, 0);
        m_old = m_dc.SelectObject(HGDIOBJ(m_bitmap));
        m_dc.FillSolidRect(0, 0, size.cx, size.cy, RGB(255, 255, 255));
    }
    // The bitmap is taken out of the DC before it is deleted, since GDI does not delete a bitmap
    // that is still selected.
    ~PaperDC()
    {
        m_dc.SelectObject(m_old);
        DeleteObject(m_bitmap);
    }
    CDC& Dc() { return m_dc; }
    CRect Rect() const { return CRect(CPoint(0, 0), m_size); }
    // GetPixel takes logical coordinates, so a caller who wants device pixels must read while no
    // scaled mapping is set.
    COLORREF Pixel(int x, int y) { return m_dc.GetPixel(x, y); }
    // Counts by the green channel alone, with the right and bottom edges left out. Black text
    // counts; the header's grey of 228 and white paper do not, so the result tells whether
    // something was written in an area.
    int DarkPixels(const CRect& rect)
    {
        int nDark = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                nDark += GetGValue(Pixel(x, y)) < 100 ? 1 : 0;
        return nDark;
    }

private:
    CDC m_dc;
    CSize m_size;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
};

// The tolerance holds for each channel by itself and includes its limit: against 228, a channel of
// 236 still passes and 237 does not.
bool Near(COLORREF a, COLORREF b, int nTolerance = 8)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= nTolerance && std::abs(GetGValue(a) - GetGValue(b)) <= nTolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= nTolerance;
}

// Holds the paper and the print info of one job at a time. A test that prints through PrintPage
// more than once ends the job itself and clears m_bBegun before the next one.
class PlannerPrintTest : public PlannerWindowTest
{
protected:
    void TearDown() override
    {
        // The job ends before the base class's tear-down, while the planner pointer and the paper
        // are still usable, and also after a fatal assertion has cut the test short.
        if (m_bBegun)
            planner->OnEndPrinting(&m_paper.Dc(), &m_info);
        PlannerWindowTest::TearDown();
    }

    // A whole job on the memory page through the planner, as the host view drives it; the job is
    // ended by the fixture.
    CZUVIPlannerPrint* PrintPage(CRuntimeClass* pPrintClass = nullptr)
    {
        // Preparing creates the print object that the later calls work on, so the order prepare,
        // begin, print must stay, with the same print info passed through.
        planner->OnPreparePrinting(&m_info, pPrintClass);
        planner->OnBeginPrinting(&m_paper.Dc(), &m_info, pPrintClass);
        m_bBegun = TRUE;
        // The drawing area is set once the job has begun and before the page is drawn. For the 800
        // by 1000 page it runs from 20,20 to 780,980, which is 760 wide.
        m_info.m_rectDraw = m_paper.Rect();
        m_info.m_rectDraw.DeflateRect(20, 20);
        planner->OnPrint(&m_paper.Dc(), &m_info);
        return planner->GetPrint();
    }

    // Returns the appointment for later checks, or null when the planner refuses it. Start and
    // finish may be equal, which gives an appointment without length.
    CZUVIAppointment* AddSpan(const COleDateTime& start, const COleDateTime& finish, BOOL bAllDay = FALSE,
                              LPCTSTR lpszText = L"Printed")
    {
        auto pApp = MakeAppointment(start, finish, lpszText);
        pApp->SetAllDay(bAllDay);
        // The raw pointer is taken first because the smart pointer is empty once release() has
        // handed the appointment over.
        CZUVIAppointment* pRaw = pApp.get();
        return planner->AddAppointment(pApp.release(), TRUE, FALSE) ? pRaw : nullptr;
    }

    PaperDC m_paper;
    CPrintInfo m_info;
    // TRUE from the start of a job in PrintPage until a test ends it; it tells TearDown whether a
    // job is still open.
    BOOL m_bBegun = FALSE;
};
}  // namespace planner_print_test

using namespace planner_print_test;

TEST_F(PlannerPrintTest, EachViewKindPrintsOnePageOfItsOwnKind)
{
    struct Case
    {
        int nType;
        // 0 leaves the dates as the switch of the view kind made them; otherwise the number of
        // days to show.
        int nDays;
        CRuntimeClass* pExpected;
    };
    const Case cases[] = {
        {ZUVI_PLANNER_TYPE_DAY, 1, RUNTIME_CLASS(CZUVIPlannerPrintDay)},
        {ZUVI_PLANNER_TYPE_DAY, 3, RUNTIME_CLASS(CZUVIPlannerPrintDual)},
        {ZUVI_PLANNER_TYPE_SCHEDULE, 1, RUNTIME_CLASS(CZUVIPlannerPrintDay)},
        {ZUVI_PLANNER_TYPE_WORK_WEEK, 0, RUNTIME_CLASS(CZUVIPlannerPrintWeek)},
        {ZUVI_PLANNER_TYPE_WEEK, 0, RUNTIME_CLASS(CZUVIPlannerPrintWeek)},
        {ZUVI_PLANNER_TYPE_FULL_WEEK, 0, RUNTIME_CLASS(CZUVIPlannerPrintWeek)},
        {ZUVI_PLANNER_TYPE_MONTH, 0, RUNTIME_CLASS(CZUVIPlannerPrintMonth)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "kind " << c.nType << ", days " << c.nDays);
        planner->SetType(c.nType, FALSE);
        // Both ends of the interval are shown, hence the minus one: three days run from Monday to
        // Wednesday, and that is what turns the day view's page into the dual one.
        if (c.nDays > 0)
            planner->SetDateInterval(kMonday, kMonday + COleDateTimeSpan(c.nDays - 1, 0, 0, 0), FALSE);
        // A new print info starts with a last page of 0xffff, so a maximum of 1 below shows that
        // preparing the job set it.
        CPrintInfo info;
        planner->OnPreparePrinting(&info);
        ASSERT_NE(planner->GetPrint(), nullptr);
        EXPECT_EQ(planner->GetPrint()->GetRuntimeClass(), c.pExpected);
        EXPECT_EQ(info.GetMinPage(), 1u);
        EXPECT_EQ(info.GetMaxPage(), 1u);
        // Masking first makes the check ask for both flags at once, whatever else is set: the
        // print dialog offers neither a page range nor a selection.
        EXPECT_EQ(info.m_pd.Flags & (PD_NOPAGENUMS | PD_NOSELECTION), DWORD(PD_NOPAGENUMS | PD_NOSELECTION));
        // This job was prepared but not begun, so there is no DC to pass; ending it must still
        // drop the print object.
        planner->OnEndPrinting(nullptr, &info);
        EXPECT_EQ(planner->GetPrint(), nullptr);
    }
    // A print class given by the caller wins over the kind; anything else is not taken.
    CPrintInfo info;
    planner->OnPreparePrinting(&info, RUNTIME_CLASS(CZUVIPlannerPrintMonth));
    EXPECT_EQ(planner->GetPrint()->GetRuntimeClass(), RUNTIME_CLASS(CZUVIPlannerPrintMonth));
    planner->OnPreparePrinting(&info, RUNTIME_CLASS(CZUVIAppointment));
    EXPECT_EQ(planner->GetPrint()->GetRuntimeClass(), RUNTIME_CLASS(CZUVIPlannerPrintMonth));
    // The loop left the planner in the month view, where a month page says nothing about which
    // rule chose it. After the switch to the week, a week page shows that the refused class fell
    // back to the view's kind and that the earlier month print was replaced.
    planner->SetType(ZUVI_PLANNER_TYPE_WEEK, FALSE);
    planner->OnPreparePrinting(&info, RUNTIME_CLASS(CZUVIAppointment));
    EXPECT_EQ(planner->GetPrint()->GetRuntimeClass(), RUNTIME_CLASS(CZUVIPlannerPrintWeek));
    planner->OnEndPrinting(nullptr, &info);
}

TEST_F(PlannerPrintTest, ThePrinterScaleIsItsResolutionOverTheScreensRoundedHalfUp)
{
    CDC printer;
    ASSERT_TRUE(printer.Attach(CreateDCW(L"WINSPOOL", kPrintPrinter, nullptr, nullptr)));
    // The framework sets this flag when it prints a document; here the DC is opened by hand and no
    // document is started, so the test sets it itself.
    printer.m_bPrinting = TRUE;
    const HDC hScreen = GetDC(nullptr);
    // The screen's resolution is read at run time because the expected scale depends on it: at 96
    // dots per inch 300 / 96 = 3.125 gives 3, and at 120 the ratio 2.5 gives 3 as well, by
    // rounding the half up.
    const int nScreenY = GetDeviceCaps(hScreen, LOGPIXELSY);
    ReleaseDC(nullptr, hScreen);
    CPrintInfo info;
    planner->OnPreparePrinting(&info);
    planner->OnBeginPrinting(&printer, &info);
    const CSize scale = planner->GetPrint()->GetScale();
    EXPECT_EQ(printer.GetDeviceCaps(LOGPIXELSY), 300);
    EXPECT_EQ(scale.cy, CZUVIPlannerView::RoundHalfUp(300.0 / nScreenY));
    EXPECT_EQ(scale.cx, scale.cy);
    // The job is ended while the printer's DC still exists, since the planner is given that DC
    // once more.
    planner->OnEndPrinting(&printer, &info);
    printer.DeleteDC();
}

TEST_F(PlannerPrintTest, TheDayPageHasItsHoursItsAllDayBandAndHeaderAndFooter)
{
    // Both hours get a row: 8 to 17 makes 17 - 8 + 1 = 10 rows, the number checked below.
    planner->SetPrintHours(8, 17);
    for (int i = 0; i < 3; ++i)
        AddSpan(kMonday, kMonday, TRUE, L"All day");
    auto* pPrint = static_cast<CZUVIPlannerPrintDay*>(PrintPage());
    ASSERT_NE(pPrint, nullptr);
    const int nRow = pPrint->GetRowHeight();
    const CRect& grid = pPrint->GetAppsRect();
    const CRect band = pPrint->GetAllDayRect();

    // Ten whole hour rows fill the grid; the band above takes the rest, at least its three rows.
    EXPECT_EQ(pPrint->GetTimeRows(), 10);
    EXPECT_EQ(grid.Height(), 10 * nRow);
    // An all-day row takes the row height plus 2 pixels of spacing, the same step by which the
    // boxes are stacked below.
    EXPECT_GE(band.Height(), 3 * (nRow + 2));
    EXPECT_EQ(pPrint->GetTimeBarRect().right, grid.left);
    // The all-day appointments stack one per row, in list order.
    const CZUVIAppointmentArray& apps = pPrint->GetAppointments();
    ASSERT_EQ(apps.GetSize(), 3);
    for (int i = 0; i < 3; ++i)
    {
        const CRect rect = apps[i]->GetPrintRect(kMonday);
        // The first box starts one pixel under the band's top edge. With a row height of 20 the
        // tops lie 1, 23 and 45 pixels below it.
        EXPECT_EQ(rect.top, band.top + 1 + i * (nRow + 2)) << i;
        EXPECT_TRUE(apps[i]->IsVisiblePrint(kMonday)) << i;
    }
    // Grey header band outlined in black above the body; the page number in the footer's middle.
    const CRect& header = pPrint->GetPageHeaderRect();
    // Three pixels in from the bottom right corner the sample meets the fill, clear of the outline
    // and of the caption text.
    EXPECT_TRUE(Near(m_paper.Pixel(header.right - 3, header.bottom - 3), RGB(228, 228, 228)));
    EXPECT_EQ(m_paper.Pixel(header.left, header.CenterPoint().y), RGB(0, 0, 0));
    // The area is drawn in from the header's edges so that the black outline does not count as
    // caption text.
    EXPECT_GT(m_paper.DarkPixels(CRect(header.left + 4, header.top + 1, header.CenterPoint().x, header.bottom - 1)),
              50);
    const CRect& footer = pPrint->GetPageFooterRect();
    const int nMiddle = footer.CenterPoint().x;
    // The strip is just 20 pixels wide and holds a single digit, so a few dark pixels are enough.
    EXPECT_GT(m_paper.DarkPixels(CRect(nMiddle - 10, footer.top, nMiddle + 10, footer.bottom)), 3);
    EXPECT_GT(m_paper.DarkPixels(CRect(footer.right - 60, footer.top, footer.right, footer.bottom)), 10);
}

TEST_F(PlannerPrintTest, DayAppointmentsShareTheCellInColumnsAndMarkTheirDuration)
{
    // These two overlap from 9:30 to 10:00 and so have to share the cell's width; the two later
    // ones overlap nothing.
    AddSpan(Date(2024, 4, 1, 9, 0), Date(2024, 4, 1, 10, 0));
    AddSpan(Date(2024, 4, 1, 9, 30), Date(2024, 4, 1, 11, 0));
    CZUVIAppointment* pQuarter = AddSpan(Date(2024, 4, 1, 14, 15), Date(2024, 4, 1, 14, 45));
    CZUVIAppointment* pInstant = AddSpan(Date(2024, 4, 1, 17, 0), Date(2024, 4, 1, 17, 0));
    pQuarter->SetDurationColor(RGB(255, 0, 0));
    pInstant->SetDurationColor(RGB(0, 0, 255));
    auto* pPrint = static_cast<CZUVIPlannerPrintDay*>(PrintPage());
    ASSERT_NE(pPrint, nullptr);
    const int nRow = pPrint->GetRowHeight();
    const CRect cell = pPrint->GetViewRects()[0];
    // Rows are counted from one pixel above the cell. No print hours are set here, and the checks
    // below find row n at hour n, so the page starts at midnight.
    const int y0 = cell.top - 1;
    const CZUVIAppointmentArray& apps = pPrint->GetAppointments();
    ASSERT_EQ(apps.GetSize(), 4);
    const CRect first = apps[0]->GetPrintRect(kMonday), second = apps[1]->GetPrintRect(kMonday);
    const int cw = cell.Width() / 2;
    // The left column's box ends 3 pixels before the second column starts and covers the single
    // row from 9 to 10.
    EXPECT_EQ(first, CRect(cell.left, y0 + 9 * nRow, cell.left + cw - 3, y0 + 10 * nRow));
    // 9:30 to 11:00 is widened to whole rows, 9 to 11, so the box is two rows high. In the last
    // column the gap on the right is 6 pixels.
    EXPECT_EQ(second, CRect(cell.left + cw, y0 + 9 * nRow, cell.right - 6, y0 + 11 * nRow));

    // 14:15-14:45 is a box of the whole row whose strip is red only in the row's middle half.
    const CRect quarter = pQuarter->GetPrintRect(kMonday);
    EXPECT_EQ(quarter.top, y0 + 14 * nRow);
    EXPECT_EQ(quarter.bottom, y0 + 15 * nRow);
    // Three pixels in from the box's left edge lies inside the duration strip.
    const int xStrip = quarter.left + 3;
    // With a row height of 40 the quarter hours 14:15 and 14:45 fall at 10 and 30. The samples at
    // 20, 5 and 35 therefore lie inside, before and after the marked time.
    EXPECT_TRUE(Near(m_paper.Pixel(xStrip, quarter.top + nRow / 2), RGB(255, 0, 0)));
    EXPECT_TRUE(Near(m_paper.Pixel(xStrip, quarter.top + nRow / 8), RGB(255, 255, 255)));
    EXPECT_TRUE(Near(m_paper.Pixel(xStrip, quarter.bottom - nRow / 8), RGB(255, 255, 255)));
    // An appointment without length gets a triangle: filled at the strip's top right, not its bottom left.
    const CRect instant = pInstant->GetPrintRect(kMonday);
    // An appointment without length still gets a whole row, otherwise its box would be empty and
    // could hold neither mark nor text.
    EXPECT_EQ(instant.Height(), nRow);
    EXPECT_TRUE(Near(m_paper.Pixel(instant.left + 5, instant.top + 2), RGB(0, 0, 255)));
    EXPECT_TRUE(Near(m_paper.Pixel(instant.left + 1, instant.top + 5), RGB(255, 255, 255)));
}

TEST_F(PlannerPrintTest, AnAllDayBandLargerThanThePageTakesTheBodyAndPrintsTheRowsThatFit)
{
    // Far more rows than the 960 pixels of drawing height can hold, so the band has to be cut at
    // the page.
    for (int i = 0; i < 80; ++i)
        AddSpan(kMonday, kMonday, TRUE, L"Busy");
    auto* pPrint = static_cast<CZUVIPlannerPrintDay*>(PrintPage());
    ASSERT_NE(pPrint, nullptr);
    EXPECT_EQ(pPrint->GetAppsRect().Height(), 0);
    const CRect band = pPrint->GetAllDayRect();
    int nPrinted = 0;
    for (INT_PTR i = 0; i < pPrint->GetAppointments().GetSize(); ++i)
    {
        const CZUVIAppointment* pApp = pPrint->GetAppointments()[i];
        const BOOL bShown = pApp->IsVisiblePrint(kMonday);
        nPrinted += bShown ? 1 : 0;
        // A row counts as shown as soon as its top lies above the band's bottom edge, even if its
        // lower part is cut. The hidden ones keep a place below that limit, which is why their
        // position can be compared too.
        EXPECT_EQ(bShown, pApp->GetPrintRect(kMonday).top < band.bottom - 1) << i;
    }
    EXPECT_GT(nPrinted, 5);
    EXPECT_LT(nPrinted, 80);
}

TEST_F(PlannerPrintTest, TheWeekPagePutsSaturdayOverSundayWhateverTheFirstWeekday)
{
    struct Case
    {
        LPCWSTR lpszFirstDay;  // the locale's digit: 0 Monday .. 6 Sunday
        COleDateTime expectedStart;
        // Index of Saturday's box in the view's list; Sunday's is the next one. It is 5 when the
        // page starts on Monday and 0 when it starts on Saturday.
        int nSplitSlot;
    };
    // With Sunday as first weekday, a week starting on Sunday would put Saturday and Sunday at
    // opposite ends, so the page starts on Monday, April 1, all the same. A Saturday start keeps
    // the pair together and is taken as it is: March 30.
    const Case cases[] = {
        {L"0", Date(2024, 4, 1), 5},
        {L"6", Date(2024, 4, 1), 5},
        {L"5", Date(2024, 3, 30), 0},
    };
    planner->SetType(ZUVI_PLANNER_TYPE_WEEK, FALSE);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(plannertest::Narrow(c.lpszFirstDay));
        CScopedLocaleValue firstDay(LOCALE_IFIRSTDAYOFWEEK, c.lpszFirstDay);
        ASSERT_TRUE(firstDay.IsSet());
        // The planner has to be told to read the locale again after the setting was changed, and
        // before the job works out its first date.
        CZUVIPlannerManagerCtrl::SetFirstDayOfWeekFromLocale();
        auto* pPrint = PrintPage();
        ASSERT_NE(pPrint, nullptr);
        EXPECT_EQ(pPrint->GetDateStart(), c.expectedStart);
        EXPECT_EQ(pPrint->GetViewDuration(), 7);
        const CArray<CRect, CRect&>& boxes = pPrint->GetViewRects();
        ASSERT_EQ(boxes.GetSize(), 7);
        const CRect& body = pPrint->GetAppsRect();
        const int nSaturday = c.nSplitSlot;
        // Saturday is the upper half of its slot, Sunday the lower one.
        EXPECT_EQ(boxes[nSaturday].left, boxes[nSaturday + 1].left);
        EXPECT_LT(boxes[nSaturday].bottom, boxes[nSaturday + 1].top);
        // COleDateTime counts weekdays from Sunday as 1, so 7 is Saturday.
        EXPECT_EQ((pPrint->GetDateStart() + COleDateTimeSpan(nSaturday, 0, 0, 0)).GetDayOfWeek(), 7);
        // Three boxes down the left column, three down the right, the last ending at the bottom.
        EXPECT_EQ(boxes[0].left, body.left);
        EXPECT_EQ(boxes[6].right, body.right);
        EXPECT_EQ(boxes[6].bottom, body.bottom);
        // The week's header breaks its date range after the dash, so the first line ends in " -".
        EXPECT_NE(pPrint->GetPageHeaderText().Find(L" -\r"), -1);
        planner->OnEndPrinting(&m_paper.Dc(), &m_info);
        // The job was just ended by hand; without clearing the flag TearDown would end the last
        // one a second time.
        m_bBegun = FALSE;
    }
}

TEST_F(PlannerPrintTest, AWeekDayPrintsOnlyTheLinesThatFitWhole)
{
    planner->SetType(ZUVI_PLANNER_TYPE_WEEK, FALSE);
    for (int i = 0; i < 40; ++i)
        AddSpan(Date(2024, 4, 2, 8, 0), Date(2024, 4, 2, 9, 0), FALSE, L"Line");
    auto* pPrint = PrintPage();
    ASSERT_NE(pPrint, nullptr);
    const COleDateTime tuesday = Date(2024, 4, 2);
    // The boxes follow the days from the page's first date, so the whole days between that date
    // and Tuesday are the index: 1 for a page that starts on Monday, April 1.
    const CRect box = pPrint->GetViewRects()[int(planner_dates::WholeDays(pPrint->GetDateStart(), tuesday))];
    const int nPitch = pPrint->GetRowHeight() + 2;
    // The first line of the box is taken by the day's caption, so the list starts one line lower.
    const int nListTop = box.top + nPitch;
    // Integer division drops a line that fits in part: 130 pixels of list with a pitch of 22 give
    // 5 lines.
    const int nFits = (box.bottom - nListTop) / nPitch;
    int nShown = 0;
    for (INT_PTR i = 0; i < pPrint->GetAppointments().GetSize(); ++i)
    {
        const CZUVIAppointment* pApp = pPrint->GetAppointments()[i];
        // Appointments past the box's end keep their place in the list as well, so the position
        // follows from the index alone, shown or not.
        EXPECT_EQ(pApp->GetPrintRect(tuesday).top, nListTop + int(i) * nPitch);
        nShown += pApp->IsVisiblePrint(tuesday) ? 1 : 0;
        // A line whose bottom just touches the box's bottom is hidden. That strict limit is why
        // the number shown may be one less than the number of whole lines.
        EXPECT_EQ(pApp->IsVisiblePrint(tuesday), pApp->GetPrintRect(tuesday).bottom < box.bottom) << i;
    }
    EXPECT_GE(nShown, nFits - 1);
    EXPECT_LE(nShown, nFits);
}

TEST_F(PlannerPrintTest, TheDualPagePrintsTheDayLeftAndItsWeekRight)
{
    // Tuesday to Thursday: a day view of three days prints the dual page, and its left half must
    // still show a single day.
    planner->SetDateInterval(kMonday + COleDateTimeSpan(1, 0, 0, 0), kMonday + COleDateTimeSpan(3, 0, 0, 0), FALSE);
    auto* pDual = static_cast<CZUVIPlannerPrintDual*>(PrintPage());
    ASSERT_NE(pDual, nullptr);
    // The cast above checks nothing at run time, so the class is confirmed before the dual page's
    // own methods are used.
    ASSERT_EQ(pDual->GetRuntimeClass(), RUNTIME_CLASS(CZUVIPlannerPrintDual));
    const CZUVIPlannerPrintDay* pDay = pDual->GetDayPrint();
    const CZUVIPlannerPrintWeek* pWeek = pDual->GetWeekPrint();
    EXPECT_EQ(pDay->GetViewDuration(), 1);
    EXPECT_EQ(pWeek->GetViewDuration(), 7);
    // The header belongs to the halves and the footer to the page as a whole, so the two kinds of
    // rectangle are empty in opposite places.
    EXPECT_TRUE(pDual->GetPageHeaderRect().IsRectEmpty());
    EXPECT_FALSE(pDual->GetPageFooterRect().IsRectEmpty());
    EXPECT_TRUE(pDay->GetPageFooterRect().IsRectEmpty());
    EXPECT_TRUE(pWeek->GetPageFooterRect().IsRectEmpty());
    // Each half has its own header; the halves lie left and right of the page's middle.
    EXPECT_FALSE(pDay->GetPageHeaderRect().IsRectEmpty());
    EXPECT_FALSE(pWeek->GetPageHeaderRect().IsRectEmpty());
    const int nMiddle = pDual->GetAppsRect().CenterPoint().x;
    EXPECT_LT(pDay->GetPageHeaderRect().right, nMiddle);
    EXPECT_GT(pWeek->GetPageHeaderRect().left, nMiddle);
    // 800 less the 20 pixels taken off on both sides is 760: the footer spans the full drawing
    // width and not just one half.
    EXPECT_GE(pDual->GetPageFooterRect().Width(), m_paper.Rect().Width() - 40);
}

TEST_F(PlannerPrintTest, WithoutHeadersTheDualHalvesStartAtTheirTop)
{
    planner->SetDateInterval(kMonday, kMonday + COleDateTimeSpan(2, 0, 0, 0), FALSE);
    CPrintInfo info;
    planner->OnPreparePrinting(&info);
    // The print object exists from the preparation on, and the setting must be in place before the
    // page is laid out. It is made on the dual page and has to reach both halves.
    planner->GetPrint()->SetDrawPageHeader(FALSE);
    planner->OnBeginPrinting(&m_paper.Dc(), &info);
    // The whole page without a margin puts the top at 0, so the position checked below is made of
    // the print's own margins alone: 0 + 1 + 1 = 2 at scale 1.
    info.m_rectDraw = m_paper.Rect();
    planner->OnPrint(&m_paper.Dc(), &info);
    auto* pDual = static_cast<CZUVIPlannerPrintDual*>(planner->GetPrint());
    EXPECT_TRUE(pDual->GetDayPrint()->GetPageHeaderRect().IsRectEmpty());
    EXPECT_TRUE(pDual->GetWeekPrint()->GetPageHeaderRect().IsRectEmpty());
    // Page top, plus the margin of one scale unit, plus the half's own margin.
    EXPECT_EQ(pDual->GetWeekPrint()->GetViewRects()[0].top, 2);
    // This job bypasses PrintPage, so m_bBegun stays FALSE and TearDown would not end it.
    planner->OnEndPrinting(&m_paper.Dc(), &info);
}

TEST_F(PlannerPrintTest, TheMonthPageHasSixOrSevenColumnsAndJoinsMultiDayBarsPerWeekRow)
{
    planner->SetType(ZUVI_PLANNER_TYPE_MONTH, FALSE);
    // Monday as first weekday fixes the indices used below: 5 is the first Saturday and 6 the
    // Sunday after it.
    CScopedLocaleValue firstDay(LOCALE_IFIRSTDAYOFWEEK, L"0");
    CZUVIPlannerManagerCtrl::SetFirstDayOfWeekFromLocale();
    auto* pMonthView = static_cast<CZUVIPlannerViewMonth*>(planner->GetCurrentView());
    // The order matters: the seven-column setting comes last and stays in force for the multi-day
    // appointment printed after the loop.
    for (BOOL bCompress : {TRUE, FALSE})
    {
        SCOPED_TRACE(bCompress ? "compressed weekend" : "seven columns");
        pMonthView->SetCompressWeekend(bCompress);
        planner->SetDate(kMonday, FALSE);
        auto* pPrint = PrintPage();
        ASSERT_NE(pPrint, nullptr);
        const CArray<CRect, CRect&>& cells = pPrint->GetViewRects();
        ASSERT_EQ(cells.GetSize(), pPrint->GetViewDuration());
        ASSERT_GE(cells.GetSize(), 28);
        const CRect& body = pPrint->GetAppsRect();
        if (bCompress)
        {
            // With the weekend compressed, Saturday closes the row in the sixth column and Sunday
            // lies beneath it in the same column.
            EXPECT_EQ(cells[5].right, body.right);
            EXPECT_EQ(cells[6].left, cells[5].left);
            EXPECT_GT(cells[6].top, cells[5].bottom);
        }
        else
        {
            EXPECT_EQ(cells[6].right, body.right);
            EXPECT_EQ(cells[6].top, cells[5].top);
        }
        EXPECT_STREQ(pPrint->GetCaptionFormat().Left(3), L"ddd");
        planner->OnEndPrinting(&m_paper.Dc(), &m_info);
        m_bBegun = FALSE;
    }
    // Thursday to the next Tuesday: one box from Thursday to Sunday with its start edge, one from
    // Monday to Tuesday with its finish edge.
    CZUVIAppointment* pApp = AddSpan(Date(2024, 4, 4), Date(2024, 4, 9), TRUE, L"Trip");
    auto* pPrint = PrintPage();
    ASSERT_NE(pPrint, nullptr);
    // This refers to the appointment's own list, which ending the job empties, so the parts are
    // examined before that.
    const CZUVIAppointmentDSMap& parts = pApp->GetPrintParts();
    ASSERT_EQ(parts.GetCount(), 2);
    EXPECT_EQ(parts.GetAt(0)->GetBorder(), DWORD(CZUVIAppointmentDrawStruct::BORDER_START));
    EXPECT_EQ(parts.GetAt(1)->GetBorder(), DWORD(CZUVIAppointmentDrawStruct::BORDER_FINISH));
    const CArray<CRect, CRect&>& cells = pPrint->GetViewRects();
    const int nThursday = int(planner_dates::WholeDays(pPrint->GetDateStart(), Date(2024, 4, 4)));
    EXPECT_EQ(parts.GetAt(0)->GetRect().left, cells[nThursday].left + 1);
    // Three cells after Thursday is Sunday, the last column of the row. The bar stays one pixel
    // inside the cells at both ends.
    EXPECT_EQ(parts.GetAt(0)->GetRect().right, cells[nThursday + 3].right - 1);
    // The job's end leaves no place on paper in the storage's appointments.
    planner->OnEndPrinting(&m_paper.Dc(), &m_info);
    m_bBegun = FALSE;
    EXPECT_EQ(pApp->GetPrintParts().GetCount(), 0);
    EXPECT_TRUE(pApp->GetPrintRect(Date(2024, 4, 4)).IsRectEmpty());
}

// A preview draws the page through a scaled mapping: the mark of an appointment without length must
// land where the scaled box is, as it does on the printer.
TEST_F(PlannerPrintTest, ADayMarkLandsInItsBoxOnAScaledPreviewPage)
{
    CZUVIAppointment* pInstant = AddSpan(Date(2024, 4, 1, 17, 0), Date(2024, 4, 1, 17, 0));
    pInstant->SetDurationColor(RGB(0, 0, 255));
    CDC& dc = m_paper.Dc();
    {
        // Restores the DC's mapping at the end of the block, so that the pixels below are read in
        // device coordinates.
        CZUVIDCStateSaver state(dc);
        // The extents take effect only in a mapping mode that allows them, so the mode comes
        // first. 400 by 500 logical units onto 800 by 1000 pixels doubles lengths in both
        // directions.
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(400, 500);
        dc.SetViewportExt(800, 1000);
        planner->OnPreparePrinting(&m_info);
        planner->OnBeginPrinting(&dc, &m_info);
        m_bBegun = TRUE;
        // The page is given in logical units, as the mapping expects; the appointment's print
        // rectangle comes out in the same units.
        m_info.m_rectDraw.SetRect(0, 0, 400, 500);
        planner->OnPrint(&dc, &m_info);
    }
    const CRect instant = pInstant->GetPrintRect(kMonday);
    ASSERT_FALSE(instant.IsRectEmpty());
    // The triangle's filled corner at the strip's top right, in device pixels.
    EXPECT_TRUE(Near(m_paper.Pixel(2 * instant.left + 9, 2 * instant.top + 3), RGB(0, 0, 255)));
    EXPECT_TRUE(Near(m_paper.Pixel(2 * instant.left + 2, 2 * instant.top + 10), RGB(255, 255, 255)));
}
