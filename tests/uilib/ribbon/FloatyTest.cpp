// The floaty: shown at a point with copies of ribbon commands, a click runs one at the frame, it
// fades as the pointer goes away and closes beyond a limit, and a second floaty replaces the first.

#include "RibbonTestSupport.h"

#include "uilib/ribbon/ZUVIRibbonFloaty.h"

namespace floaty_test
{
using namespace ribbontest;

TEST(FloatyOpacity, FadesInStepsAndClosesBeyondTheLimit)
{
    struct Case
    {
        int nDistance;
        BOOL bEntered;
        int nOpacity;
    };
    // Neighbouring distances stand on both sides of a step: before entering, 10 still gives 200
    // and 11 gives 100. The answer -1 is no opacity but means that the floaty closes. Having
    // entered extends the reach from 44 to 176 pixels.
    const Case cases[] = {
        {0, FALSE, 200}, {10, FALSE, 200}, {11, FALSE, 100}, {21, FALSE, 100}, {22, FALSE, 50},
        {33, FALSE, 0},  {44, FALSE, 0},   {45, FALSE, -1},  {21, TRUE, 200},  {22, TRUE, 100},
        {65, TRUE, 50},  {66, TRUE, 0},    {176, TRUE, 0},   {177, TRUE, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.nOpacity, CZUVIRibbonFloaty::OpacityAtDistance(c.nDistance, c.bEntered))
            << c.nDistance << (c.bEntered ? " after entering" : " before entering");
}

class FloatyTest : public RibbonFrameTest
{
protected:
    void SetUp() override
    {
        RibbonFrameTest::SetUp();
        frame.handled = {ribbontest::kCmdCut, ribbontest::kCmdCopy};
    }
    void TearDown() override
    {
        // A test may end with its floaty still open; it is destroyed here while the frame and its
        // ribbon still exist, before the base class takes them down.
        if (CZUVIRibbonFloaty* pFloaty = CZUVIRibbonFloaty::GetCurrent(); pFloaty != nullptr)
            pFloaty->DestroyWindow();
        PumpFor(50);
        RibbonFrameTest::TearDown();
    }

    // A floaty with Cut and Copy whose top-left corner lies at the frame's client point (200, 250),
    // the pointer resting the given offset away from that corner.
    CZUVIRibbonFloaty* ShowFloaty(CSize sizePointerOffset)
    {
        BringToFront(frame.GetSafeHwnd());
        CPoint ptCorner(200, 250);
        frame.ClientToScreen(&ptCorner);
        // The pointer is placed before the floaty opens, since a pointer left too far away would
        // make it fade or close. Subtracting the offset puts it above and to the left of the
        // corner.
        editstest::MoveMouse(ptCorner - sizePointerOffset);
        std::vector<CZUVIBaseRibbonElement*> elements = {Bar().FindByID(ribbontest::kCmdCut),
                                                         Bar().FindByID(ribbontest::kCmdCopy)};
        auto* pFloaty = new CZUVIRibbonFloaty();
        if (!pFloaty->Show(&Bar(), elements, ptCorner))
            return nullptr;
        m_hFloaty = pFloaty->GetSafeHwnd();
        PumpFor(250);
        return pFloaty;
    }

    // Asks by window handle, so it can be called after the floaty has closed, when its object
    // pointer must no longer be used.
    BOOL IsFloatyOpen() const { return ::IsWindow(m_hFloaty); }

    // Looks in the floaty's own panel rather than the bar. A command that is not there gives (-1,
    // -1), which the tests compare against.
    static CPoint CopyPoint(CZUVIRibbonFloaty* pFloaty, UINT nID)
    {
        CZUVIRibbonPanelMenuBar& bar = pFloaty->GetRibbonMenuBar();
        CZUVIBaseRibbonElement* pCopy = bar.GetPanel()->FindByID(nID);
        return pCopy != nullptr ? ElementScreenPoint(bar, pCopy->GetRect()) : CPoint(-1, -1);
    }

    HWND m_hFloaty = nullptr;
};

TEST_F(FloatyTest, ShowsItsCommandsAtThePointAndIsFoundByTheBar)
{
    CZUVIRibbonFloaty* pFloaty = ShowFloaty(CSize(5, 5));
    ASSERT_NE(nullptr, pFloaty);
    EXPECT_EQ(pFloaty, CZUVIRibbonFloaty::GetCurrent());
    CPoint ptCorner(200, 250);
    frame.ClientToScreen(&ptCorner);
    EXPECT_EQ(ptCorner, framestest::WindowRectOf(*pFloaty).TopLeft());
    EXPECT_NE(CPoint(-1, -1), CopyPoint(pFloaty, ribbontest::kCmdCut));
    EXPECT_NE(CPoint(-1, -1), CopyPoint(pFloaty, ribbontest::kCmdCopy));

    std::vector<CZUVIBaseRibbonElement*> withoutFloaty;
    std::vector<CZUVIBaseRibbonElement*> withFloaty;
    Bar().GetElementsByID(ribbontest::kCmdCut, withoutFloaty, FALSE);
    Bar().GetElementsByID(ribbontest::kCmdCut, withFloaty, TRUE);
    // The flag adds the floaty's copy to the bar's own matches, and the copy comes last: if the
    // bar holds one Cut element, the second list has two.
    ASSERT_EQ(withoutFloaty.size() + 1, withFloaty.size());
    EXPECT_EQ(pFloaty->GetRibbonMenuBar().GetPanel()->FindByID(ribbontest::kCmdCut), withFloaty.back());

    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    ASSERT_EQ(S_OK, pFloaty->get_accName(self, &name));
    EXPECT_STREQ(L"RibbonMiniToolbar", name);
    ::SysFreeString(name);
}

TEST_F(FloatyTest, AClickOnACommandRunsItAtTheFrameAndCloses)
{
    CZUVIRibbonFloaty* pFloaty = ShowFloaty(CSize(5, 5));
    ASSERT_NE(nullptr, pFloaty);
    editstest::Click(CopyPoint(pFloaty, ribbontest::kCmdCopy));
    PumpUntil([&] { return CountCommand(frame, ribbontest::kCmdCopy) == 1; }, 1000);
    EXPECT_EQ(1, CountCommand(frame, ribbontest::kCmdCopy));
    // The window may close after the command has arrived, so this is a separate wait.
    PumpUntil([&] { return !IsFloatyOpen(); }, 1000);
    EXPECT_FALSE(IsFloatyOpen());
    EXPECT_EQ(nullptr, CZUVIRibbonFloaty::GetCurrent());
}

TEST_F(FloatyTest, FadesAsThePointerLeavesAndClosesFarAway)
{
    CZUVIRibbonFloaty* pFloaty = ShowFloaty(CSize(5, 5));
    ASSERT_NE(nullptr, pFloaty);
    EXPECT_EQ(200, pFloaty->GetOpacity()) << "5 pixels away before entering";

    const CRect rectFloaty = framestest::WindowRectOf(*pFloaty);
    editstest::MoveMouse(rectFloaty.CenterPoint());
    PumpUntil([&] { return pFloaty->HasPointerEntered(); }, 1000);
    ASSERT_TRUE(pFloaty->HasPointerEntered()) << "the pointer over a hot element is inside";
    // With the pointer inside, the floaty is fully opaque, above the 200 at which the distance
    // steps begin.
    EXPECT_EQ(255, pFloaty->GetOpacity());

    editstest::MoveMouse(CPoint(rectFloaty.CenterPoint().x, rectFloaty.bottom + 50));
    // IsFloatyOpen is tested first so that pFloaty is not used once the window has closed.
    PumpUntil([&] { return !IsFloatyOpen() || pFloaty->GetOpacity() == 50; }, 1000);
    ASSERT_TRUE(IsFloatyOpen()) << "50 pixels is within reach once the pointer was inside";
    EXPECT_EQ(50, pFloaty->GetOpacity());

    // 190 pixels lies beyond the 176 allowed after entering, so this move closes it.
    editstest::MoveMouse(CPoint(rectFloaty.CenterPoint().x, rectFloaty.bottom + 190));
    PumpUntil([&] { return !IsFloatyOpen(); }, 1000);
    EXPECT_FALSE(IsFloatyOpen());
}

TEST_F(FloatyTest, APointerThatNeverEnteredClosesItBeyond44Pixels)
{
    // The corner is about 49 pixels away in a straight line, which would exceed 44. Staying open
    // therefore shows that the distance is not the diagonal; at 35 the opacity is 0.
    ASSERT_NE(nullptr, ShowFloaty(CSize(35, 35)));
    EXPECT_TRUE(IsFloatyOpen()) << "35 pixels away it stays, invisible";
    EXPECT_EQ(0, CZUVIRibbonFloaty::GetCurrent()->GetOpacity());
    // 50 pixels left of and above the corner, past the limit of 44 for a pointer that never
    // entered.
    CPoint ptAway(200 - 50, 250 - 50);
    frame.ClientToScreen(&ptAway);
    editstest::MoveMouse(ptAway);
    PumpUntil([&] { return !IsFloatyOpen(); }, 1000);
    EXPECT_FALSE(IsFloatyOpen());
}

TEST_F(FloatyTest, ASecondFloatyClosesTheFirst)
{
    ASSERT_NE(nullptr, ShowFloaty(CSize(5, 5)));
    // The next ShowFloaty overwrites m_hFloaty, so the first handle is saved here.
    const HWND hFirst = m_hFloaty;
    CZUVIRibbonFloaty* pSecond = ShowFloaty(CSize(5, 5));
    ASSERT_NE(nullptr, pSecond);
    EXPECT_FALSE(::IsWindow(hFirst));
    EXPECT_EQ(pSecond, CZUVIRibbonFloaty::GetCurrent());
}
}  // namespace floaty_test
