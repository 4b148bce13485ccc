// The multi-resource view on a real window: one sub-column per resource in every day, each
// resource's appointments placed in its own, the resource line of the caption, a click that makes
// a resource current and tells the host once, and the accessible name.

#include "tests/uilib/planner/PlannerCtrlTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/planner/model/ZUVIAppointmentMultiStorage.h"
#include "uilib/planner/views/ZUVIPlannerViewMulti.h"

namespace multiview_test
{
using namespace plannerctrltest;

// Supplies a resource's name and working hours as fixed values. A zero start and end, which is
// what a default COleDateTime holds, leave the resource on the planner's own hours, as the
// working-hours test below expects of Anna.
class CTestResourceInfo : public CZUVIAppointmentResourceInfo
{
public:
    CTestResourceInfo(LPCTSTR lpszDescription, COleDateTime start, COleDateTime end)
        : m_strDescription(lpszDescription), m_start(start), m_end(end)
    {
    }
    CString GetDescription() const override { return m_strDescription; }
    COleDateTime GetWorkStart() const override { return m_start; }
    COleDateTime GetWorkEnd() const override { return m_end; }

private:
    CString m_strDescription;
    COleDateTime m_start;
    COleDateTime m_end;
};

class MultiViewTest : public PlannerWindowTest
{
protected:
    // The planner must be built with a multi-resource storage, because AddResource casts the
    // storage to that type without a check.
    std::unique_ptr<CZUVIPlannerManagerCtrl> MakePlanner() override
    {
        return std::make_unique<CZUVIPlannerManagerCtrl>(RUNTIME_CLASS(CZUVIAppointmentMultiStorage));
    }

    // IDs count from 1 in the order of the list, so a resource's ID is its index in GetResources()
    // plus one. The tests rely on this when they turn an ID back into an index.
    void AddResources(std::initializer_list<const wchar_t*> descriptions)
    {
        UINT nID = 1;
        for (const wchar_t* pszDescription : descriptions)
            AddResource(nID++, pszDescription, COleDateTime(), COleDateTime());
    }

    // ASSERT_TRUE needs a function that returns void, and on failure it leaves only this helper,
    // not the test that called it.
    void AddResource(UINT nID, const wchar_t* pszDescription, COleDateTime workStart, COleDateTime workEnd)
    {
        auto* pStorage = static_cast<CZUVIAppointmentBaseMultiStorage*>(planner->GetStorage());
        ASSERT_TRUE(pStorage->AddResource(nID, new CZUVIAppointmentStorage,
                                          new CTestResourceInfo(pszDescription, workStart, workEnd), TRUE));
    }

    // The cast is unchecked, so the planner must already have been switched to
    // ZUVI_PLANNER_TYPE_MULTI.
    CZUVIPlannerViewMulti& Multi() const { return *static_cast<CZUVIPlannerViewMulti*>(planner->GetCurrentView()); }

    // The pointer is taken before release() empties the unique_ptr. The caller gets null when the
    // planner refuses the appointment, so tests that need it assert the result first.
    CZUVIAppointment* AddFor(UINT nResource, const COleDateTime& start, const COleDateTime& finish,
                             BOOL bAllDay = FALSE)
    {
        auto pApp = MakeAppointment(start, finish, L"");
        pApp->SetAllDay(bAllDay);
        pApp->SetResourceID(nResource);
        CZUVIAppointment* pRaw = pApp.get();
        return planner->AddAppointment(pApp.release()) ? pRaw : nullptr;
    }
};

TEST_F(MultiViewTest, EveryDayIsDividedIntoOneSubColumnPerResourceInTheirOrder)
{
    AddResources({L"Anna", L"Bert", L"Cleo"});
    planner->SetType(ZUVI_PLANNER_TYPE_MULTI);
    // The end date is part of the interval: Monday plus one day shows two days, hence the two view
    // rectangles asserted below.
    planner->SetDateInterval(kMonday, kMonday + COleDateTimeSpan(1, 0, 0, 0));
    editstest::PumpFor(30);
    const std::vector<CZUVIPlannerView::XResource>& resources = Multi().GetResources();
    ASSERT_EQ(3u, resources.size());
    EXPECT_EQ(CString(L"Bert"), resources[1].m_strDescription);
    const CArray<CRect, CRect&>& days = Multi().GetViewRects();
    ASSERT_EQ(2, days.GetSize());
    for (int d = 0; d < 2; ++d)
    {
        SCOPED_TRACE(d);
        // The leading columns get the rounded width and the last one takes what remains. A day 400
        // pixels wide gives 133, 133 and 134; one of 401 gives 134, 134 and 133. Without that rule
        // for the last column a gap or an overhang would stay at the day's edge.
        const int w = CZUVIPlannerView::RoundHalfUp(days[d].Width() / 3.0);
        int x = days[d].left;
        for (size_t r = 0; r < 3; ++r)
        {
            const CRect& column = resources[r].m_arRects[size_t(d)];
            EXPECT_EQ(x, column.left) << r;
            EXPECT_EQ(r == 2 ? days[d].right : x + w, column.right) << r;
            EXPECT_EQ(days[d].top, column.top);
            x = column.right;
        }
    }
    // The resource line lies in the lower half of the caption rows.
    const CRect& bert = resources[1].m_arRects[0];
    // Three quarters down the header is the middle of its lower half: y 30 in a header 40 pixels
    // high.
    const CPoint resourceLine(bert.CenterPoint().x, Multi().GetHeaderHeight() * 3 / 4);
    EXPECT_EQ(HITTEST_HEADER_RESOURCE, Multi().HitTestArea(resourceLine));
    // The result is the resource's ID, not its index, so Bert at index 1 answers 2.
    EXPECT_EQ(2u, Multi().GetResourceFromPoint(resourceLine));
}

TEST_F(MultiViewTest, EachResourcesAppointmentsStandInItsOwnSubColumn)
{
    AddResources({L"Anna", L"Bert"});
    planner->SetType(ZUVI_PLANNER_TYPE_MULTI);
    planner->SetDateInterval(kMonday, kMonday + COleDateTimeSpan(1, 0, 0, 0));
    CZUVIAppointment* pAnna = AddFor(1, Date(2024, 4, 1, 10, 0), Date(2024, 4, 1, 11, 0));
    CZUVIAppointment* pBert = AddFor(2, Date(2024, 4, 1, 10, 0), Date(2024, 4, 1, 11, 0));
    // An all-day appointment includes its finish day, so this one covers both days shown.
    CZUVIAppointment* pLong = AddFor(2, Date(2024, 4, 1), Date(2024, 4, 2), TRUE);
    ASSERT_TRUE(pAnna && pBert && pLong);
    editstest::PumpFor(30);
    // Queried copies are what the view places.
    const CZUVIAppointmentArray& apps = planner->GetQueriedAppointments();
    const std::vector<CZUVIPlannerView::XResource>& resources = Multi().GetResources();
    const int nGap = ZUVIGlobalUtils.ScaleForDpi(3);
    // Counted so that the test cannot pass merely because the query returned no timed
    // appointments.
    int nTimed = 0;
    for (INT_PTR i = 0; i < apps.GetSize(); ++i)
    {
        const CZUVIAppointment* pApp = apps[i];
        const size_t r = pApp->GetResourceID() - 1;
        if (pApp->IsAllDay())
        {
            SCOPED_TRACE("all-day of Bert over two days");
            ASSERT_EQ(2, pApp->GetDrawParts().GetCount()) << "one separate piece a day";
            for (int d = 0; d < 2; ++d)
            {
                // The date picks the piece drawn on that day. A timed appointment within one day
                // is asked with the zero date instead.
                const CRect rect = pApp->GetDrawRect(Date(2024, 4, 1 + d));
                EXPECT_EQ(resources[r].m_arRects[size_t(d)].left, rect.left);
                EXPECT_EQ(resources[r].m_arRects[size_t(d)].right, rect.right);
            }
            continue;
        }
        ++nTimed;
        const CRect rect = pApp->GetDrawRect(COleDateTime());
        // Both at 10:00, yet each has its whole sub-column: they do not share lanes.
        EXPECT_EQ(resources[r].m_arRects[0].left, rect.left) << r;
        // A timed appointment leaves a strip of two gaps free at the right of its sub-column, 6
        // pixels where ScaleForDpi(3) gives 3. An all-day piece runs to the very edge.
        EXPECT_EQ(resources[r].m_arRects[0].right - 2 * nGap, rect.right) << r;
    }
    EXPECT_EQ(2, nTimed);
}

TEST_F(MultiViewTest, AClickInAnotherResourceMakesItCurrentAndTellsTheHostOnce)
{
    AddResources({L"Anna", L"Bert"});
    planner->SetType(ZUVI_PLANNER_TYPE_MULTI);
    planner->SetCurrentResourceID(1);
    editstest::PumpFor(30);
    // Whatever the set-up reported to the host is dropped, so the count below holds only what the
    // clicks cause.
    host.received.clear();
    const CRect bertColumn = Multi().GetResources()[1].m_arRects[0];
    const CPoint inBert(bertColumn.CenterPoint().x, Multi().GetAppsRect().top + 30);
    editstest::Click(Screen(inBert));
    editstest::PumpFor(30);
    EXPECT_EQ(2u, planner->GetCurrentResourceID());
    EXPECT_EQ(1u, host.Count(ZUVI_PLANNER_RESOURCEID_CHANGED));
    // Only y changes, so the second click stays in Bert's column and must not report a change
    // again.
    editstest::Click(Screen(inBert + CSize(0, 40)));
    editstest::PumpFor(30);
    EXPECT_EQ(1u, host.Count(ZUVI_PLANNER_RESOURCEID_CHANGED)) << "already current";
    EXPECT_EQ(CString(L"Bert. Day View"), Multi().GetAccName());
}

TEST_F(MultiViewTest, EachResourceShowsItsOwnWorkingHoursAndALongNameGetsAToolTip)
{
    AddResource(1, L"Anna", COleDateTime(), COleDateTime());
    // The date of these hours lies months before the day shown; only their time of day counts.
    AddResource(2, L"Bert", Date(2024, 1, 1, 8, 0), Date(2024, 1, 1, 12, 0));
    AddResource(3, L"A description far too wide for its narrow sub-column", COleDateTime(), COleDateTime());
    planner->SetType(ZUVI_PLANNER_TYPE_MULTI);
    // Anna and Bert, whose cells are sampled below, are thus not the current resource.
    planner->SetCurrentResourceID(3);
    planner->EnableToolTips(TRUE);
    planner->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    editstest::PumpFor(50);
    const std::vector<CZUVIPlannerView::XResource>& resources = Multi().GetResources();
    // The base theme hatches time cells: white between the dots of a working cell, grey otherwise.
    auto isWorking = [&](size_t r, int nHour)
    {
        const CRect& column = resources[r].m_arRects[0];
        // The hour gives only the height here; the x comes from the resource's column, since one
        // time stands at the same height in all the sub-columns of a day.
        const int y = Multi().GetRectFromDate(Date(2024, 4, 1, nHour, 0)).CenterPoint().y;
        const CPoint point(column.right - 6, y);
        // The first pixel may fall on a hatch dot, so its right neighbour is tried too. One white
        // pixel of the two is enough to call the cell working.
        return editstest::ClientPixel(*planner, point) == RGB(255, 255, 255) ||
               editstest::ClientPixel(*planner, point + CSize(1, 0)) == RGB(255, 255, 255);
    };
    // Anna keeps the planner's hours (9 to 18), Bert has his own (8 to 12).
    EXPECT_TRUE(isWorking(0, 13));
    // The hours 8 and 13 tell the two resources apart: each is working time for one of them and
    // not for the other, so hours shared by all columns would fail here.
    EXPECT_FALSE(isWorking(0, 8));
    EXPECT_TRUE(isWorking(1, 8));
    EXPECT_TRUE(isWorking(1, 9));
    EXPECT_FALSE(isWorking(1, 13));
    EXPECT_FALSE(resources[1].m_bToolTip);
    EXPECT_TRUE(resources[2].m_bToolTip);
    const CPoint resourceLine(resources[2].m_arRects[0].CenterPoint().x, Multi().GetHeaderHeight() * 3 / 4);
    EXPECT_EQ(CString(L"A description far too wide for its narrow sub-column"), Multi().GetToolTipText(resourceLine));
}

TEST_F(MultiViewTest, WithoutResourcesTheViewShowsOneBandRowAndNoSubColumns)
{
    planner->SetType(ZUVI_PLANNER_TYPE_MULTI);
    editstest::PumpFor(30);
    EXPECT_TRUE(Multi().GetResources().empty());
    EXPECT_EQ(1, Multi().CountAllDayRows());
    // A time has no rectangle when there is no sub-column to hold it, so callers must expect an
    // empty one.
    EXPECT_TRUE(Multi().GetRectFromDate(Date(2024, 4, 1, 10, 0)).IsRectEmpty());
    EXPECT_EQ(CString(L"Day View"), Multi().GetAccName());
}
}  // namespace multiview_test
