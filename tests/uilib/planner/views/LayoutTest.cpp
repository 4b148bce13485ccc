// Where an appointment was laid out: pieces per run of days, the edges each piece carries, hit
// codes of one-piece and multi-piece appointments, and visibility per date.

#include "tests/uilib/planner/PlannerTestSupport.h"

namespace layout_test
{
using namespace plannertest;

const COleDateTime kZero(0.0);

TEST(AppointmentDSMap, ConsecutiveDaysOnOneRowMergeIntoOnePiece)
{
    CZUVIAppointmentDSExMap map;
    // Monday to Wednesday on one row, Thursday on the next
    map.Add(Date(2024, 4, 1), CRect(0, 20, 100, 40));
    map.Add(Date(2024, 4, 2), CRect(100, 20, 200, 40));
    map.Add(Date(2024, 4, 3), CRect(200, 20, 300, 40));
    ASSERT_EQ(1, map.GetCount());
    EXPECT_EQ(CRect(0, 20, 300, 40), map.GetAt(0)->GetRect());
    EXPECT_EQ(3u, map.GetAt(0)->GetBorder());
    map.Add(Date(2024, 4, 4), CRect(0, 60, 100, 80));
    ASSERT_EQ(2, map.GetCount());
    EXPECT_EQ(1u, map.GetAt(0)->GetBorder());
    EXPECT_EQ(2u, map.GetAt(1)->GetBorder());
    EXPECT_EQ(map.GetAt(0), map.Find(Date(2024, 4, 2, 12, 0, 0)));
    EXPECT_EQ(nullptr, map.Find(Date(2024, 4, 5)));

    // the same date again replaces its piece's rectangle
    map.Add(Date(2024, 4, 4), CRect(0, 60, 90, 80));
    EXPECT_EQ(2, map.GetCount());
    EXPECT_EQ(CRect(0, 60, 90, 80), map.GetAt(1)->GetRect());

    CZUVIAppointmentDSMap separate;
    separate.SetConcatenate(FALSE);
    separate.Add(Date(2024, 4, 1), CRect(0, 20, 100, 40));
    separate.Add(Date(2024, 4, 2), CRect(100, 20, 200, 40));
    EXPECT_EQ(2, separate.GetCount());
}

TEST(AppointmentLayout, AFinishAtMidnightShowsNoPartOnItsDay)
{
    auto pApp = MakeAppointment(Date(2024, 4, 1, 22, 0, 0), Date(2024, 4, 2, 0, 0, 0));
    pApp->ResetDraw();
    pApp->SetDrawRect(CRect(0, 0, 100, 50), Date(2024, 4, 1));
    pApp->SetDrawRect(CRect(100, 0, 200, 50), Date(2024, 4, 2));
    ASSERT_EQ(1, pApp->GetDrawParts().GetCount());
    EXPECT_EQ(3u, pApp->GetDrawParts().GetAt(0)->GetBorder());
    EXPECT_EQ(CRect(0, 0, 100, 50), pApp->GetDrawRect(Date(2024, 4, 2)));
}

TEST(AppointmentLayout, HitCodesFollowTheEdgesEachPieceCarries)
{
    const int d = 4;  // the tests run at 100 % scale
    auto pOne = MakeAppointment(Date(2024, 4, 1, 9, 0, 0), Date(2024, 4, 1, 10, 0, 0));
    pOne->ResetDraw();
    pOne->SetDrawRect(CRect(50, 100, 150, 200), kZero);
    pOne->SetVisibleDraw(TRUE, kZero);
    struct Case
    {
        const char* name;
        CPoint point;
        UINT nMode;
        int nExpected;
    };
    const Case oneCases[] = {
        {"near the top, vertical edges", CPoint(100, 103), 1, 3},
        {"near the top, horizontal edges", CPoint(100, 103), 2, 1},
        {"near the bottom", CPoint(100, 198), 1, 4},
        {"near the left, horizontal edges", CPoint(52, 150), 2, 5},
        {"near the right", CPoint(148, 150), 2, 6},
        {"inside", CPoint(100, 150), 1, 1},
        {"outside", CPoint(10, 10), 1, 0},
    };
    for (const Case& c : oneCases)
        EXPECT_EQ(c.nExpected, pOne->HitTestEx(c.point, c.nMode)) << c.name;
    EXPECT_EQ(3, pOne->HitTest(CPoint(100, 100 + d)));
    pOne->SetVisibleDraw(FALSE, kZero);
    EXPECT_EQ(0, pOne->HitTest(CPoint(100, 150)));

    // Friday to the next Tuesday over two week rows: the left edge only on the first piece, the
    // right edge only on the second
    auto pTwoRows = MakeAppointment(Date(2024, 4, 5, 9, 0, 0), Date(2024, 4, 9, 17, 0, 0));
    pTwoRows->ResetDraw();
    for (int nDay = 5; nDay <= 7; ++nDay)
        pTwoRows->SetDrawRect(CRect((nDay - 1) * 100, 0, nDay * 100, 20), Date(2024, 4, nDay));
    for (int nDay = 8; nDay <= 9; ++nDay)
        pTwoRows->SetDrawRect(CRect((nDay - 8) * 100, 100, (nDay - 7) * 100, 120), Date(2024, 4, nDay));
    for (int nDay = 5; nDay <= 9; ++nDay)
        pTwoRows->SetVisibleDraw(TRUE, Date(2024, 4, nDay));
    ASSERT_EQ(2, pTwoRows->GetDrawParts().GetCount());
    const Case partCases[] = {
        {"left end of the first row", CPoint(402, 10), 2, 5},
        {"right end of the first row", CPoint(698, 10), 2, 1},
        {"left end of the second row", CPoint(2, 110), 2, 1},
        {"right end of the second row", CPoint(198, 110), 2, 6},
    };
    for (const Case& c : partCases)
        EXPECT_EQ(c.nExpected, pTwoRows->HitTest(c.point)) << c.name;
    EXPECT_EQ(CRect(400, 0, 700, 20), pTwoRows->GetVisibleDrawRect(TRUE));
    EXPECT_EQ(CRect(0, 100, 200, 120), pTwoRows->GetVisibleDrawRect(FALSE));

    // visibility by a date no piece covers changes nothing
    pTwoRows->SetVisibleDraw(FALSE, Date(2024, 4, 20));
    EXPECT_TRUE(pTwoRows->IsVisibleDraw(Date(2024, 4, 8)));
    pTwoRows->SetVisibleDraw(FALSE, Date(2024, 4, 8));
    EXPECT_FALSE(pTwoRows->PtInDrawRect(CPoint(50, 110)));
    EXPECT_TRUE(pTwoRows->PtInDrawRect(CPoint(450, 10)));
}
}  // namespace layout_test
