// A docking pane changing its place: docked to a frame side in a default slider of its own, the
// docking action it answers for a pane dragged over it, refused requests, and its tabbed pane.

#include "tests/uilib/docking/DockingTestSupport.h"

#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVISlider.h"
#include "uilib/docking/panes/ZUVITabbedControlBar.h"

namespace pane_docking_test
{
using dockingtest::CDockingTestFrame;
using Bar = CZUVIBaseControlBar;
using Pane = CZUVIDockingControlBar;

// A pane with a row of tabs along its bottom edge.
class CBottomTabsPane : public CZUVIDockingControlBar
{
public:
    // Both areas are in screen coordinates, since they come from the window rectangle. The top one
    // is empty and the bottom one is a strip 20 high across the full width, so the 300-high
    // fixture pane has tabs from 280 down.
    void GetTabAreas(CRect& rectTop, CRect& rectBottom) const override
    {
        CRect rectWindow;
        GetWindowRect(&rectWindow);
        rectTop.SetRectEmpty();
        rectBottom.SetRect(rectWindow.left, rectWindow.bottom - 20, rectWindow.right, rectWindow.bottom);
    }
};

// The pane starts as a captioned child of the frame that has not been docked, so each test makes
// its own docking calls.
class PaneDocking : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(60, 60, 660, 460)));
        ASSERT_TRUE(dockingtest::CreateCaptionedPane(m_pane, m_frame, CRect(10, 10, 250, 310), 901));
    }

    // The docking mode is static and outlives a test, so it is set here for the next one. A test
    // may have destroyed the pane's window already, hence the handle check, and the pane goes
    // before its parent frame.
    void TearDown() override
    {
        CZUVIDockManager::SetDockingMode(CZUVIDockManager::DockingModeOutline);
        if (m_pane.GetSafeHwnd() != nullptr)
            m_pane.DestroyWindow();
        m_frame.DestroyWindow();
        editstest::PumpFor(20);
    }

    // The search compares pointers only, so the cast away from const changes nothing in the bar.
    BOOL IsListed(const CObject* pBar)
    {
        return m_frame.GetDockManager()->GetBars().Find(const_cast<CObject*>(pBar)) != nullptr;
    }

    // The pane is declared after the frame and is therefore destructed before it.
    CDockingTestFrame m_frame;
    CBottomTabsPane m_pane;
};

TEST_F(PaneDocking, DockingToASideMakesADefaultSliderAcrossThatSide)
{
    const struct
    {
        DWORD dwSide;
        DWORD dwSliderStyle;
    } cases[] = {
        {Bar::AlignLeft, CZUVISlider::StyleVertical},
        {Bar::AlignRight, CZUVISlider::StyleVertical},
        {Bar::AlignTop, CZUVISlider::StyleHorizontal},
        {Bar::AlignBottom, CZUVISlider::StyleHorizontal},
    };
    // The same pane goes through the four sides without being undocked in between, so every pass
    // after the first also proves that a docked pane can move to another side.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.dwSide);
        ASSERT_TRUE(m_pane.DockToFrameSide(c.dwSide, nullptr));
        CZUVISlider* pSlider = m_pane.GetDefaultSlider();
        // The checks below read through the slider pointer, so a missing slider has to stop the
        // test here.
        ASSERT_NE(pSlider, nullptr);
        EXPECT_EQ(pSlider->GetSliderStyle(), c.dwSliderStyle);
        EXPECT_EQ(pSlider->GetCurrentAlignment(), c.dwSide);
        EXPECT_EQ(m_pane.GetCurrentAlignment(), c.dwSide);
        EXPECT_EQ(m_pane.m_dwRecentAlignmentToFrame, c.dwSide);
        EXPECT_TRUE(IsListed(&m_pane));
        EXPECT_TRUE(IsListed(pSlider));
        EXPECT_GT(m_pane.GetCaptionHeight(), 0);
        EXPECT_TRUE(m_pane.IsWindowVisible());
    }

    // A given rectangle sizes the pane; at a left side the frame's layout keeps its width.
    const CRect rectWanted(0, 0, 180, 220);
    // The loop left the pane at the bottom, so this call moves it as well as sizing it. The height
    // of 220 is not compared.
    ASSERT_TRUE(m_pane.DockToFrameSide(Bar::AlignLeft, &rectWanted));
    CRect rectWindow;
    m_pane.GetWindowRect(&rectWindow);
    EXPECT_EQ(rectWindow.Width(), rectWanted.Width());
}

TEST_F(PaneDocking, PanesDockedOnThreeSidesShareTheFrameAndLeaveTheRestToTheView)
{
    ASSERT_TRUE(m_frame.EnableDocking(Bar::AlignAny));
    Pane left, right, bottom;
    // Each pane docks as soon as it exists, as an application does it.
    ASSERT_TRUE(dockingtest::CreateDockingPane(left, m_frame, CRect(0, 0, 150, 120), 301, L"Left"));
    ASSERT_TRUE(left.DockToFrameSide(Bar::AlignLeft, nullptr));
    ASSERT_TRUE(dockingtest::CreateDockingPane(right, m_frame, CRect(0, 0, 130, 120), 302, L"Right"));
    ASSERT_TRUE(right.DockToFrameSide(Bar::AlignRight, nullptr));
    ASSERT_TRUE(dockingtest::CreateDockingPane(bottom, m_frame, CRect(0, 0, 200, 90), 303, L"Bottom"));
    ASSERT_TRUE(bottom.DockToFrameSide(Bar::AlignBottom, nullptr));
    m_frame.RecalcLayout();

    CRect rectClient;
    m_frame.GetClientRect(rectClient);
    // Brings a window's screen rectangle into the frame's client coordinates, so that panes and
    // sliders can be compared with the client rectangle.
    const auto inFrame = [this](CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(rect);
        m_frame.ScreenToClient(rect);
        return rect;
    };
    const CRect rectLeft = inFrame(left), rectRight = inFrame(right), rectBottom = inFrame(bottom);
    // Left and right docked first and keep the full client height. Docking order matters: the
    // bottom pane came last and gets only the width between the two sliders.
    EXPECT_EQ(rectLeft, CRect(0, 0, 150, rectClient.bottom));
    EXPECT_EQ(rectRight, CRect(rectClient.right - 130, 0, rectClient.right, rectClient.bottom));
    // The slider of each side stands between its pane and the middle.
    const int nSlider = inFrame(*left.GetDefaultSlider()).Width();
    EXPECT_GT(nSlider, 0);
    EXPECT_EQ(inFrame(*left.GetDefaultSlider()).left, rectLeft.right);
    EXPECT_EQ(inFrame(*right.GetDefaultSlider()).right, rectRight.left);
    // One slider width serves both sides. With a client width of 600 and sliders of 4, for
    // example, the bottom pane would run from 150 + 4 = 154 to 600 - 130 - 4 = 466.
    EXPECT_EQ(rectBottom.left, rectLeft.right + nSlider);
    EXPECT_EQ(rectBottom.right, rectRight.left - nSlider);
    EXPECT_EQ(rectBottom.bottom, rectClient.bottom);
    EXPECT_EQ(rectBottom.Height(), 90);
    // These panes are locals and end before TearDown destroys the frame, so their windows are
    // destroyed here first.
    for (Pane* pPane : {&left, &right, &bottom})
        pPane->DestroyWindow();
}

TEST_F(PaneDocking, ADestroyedPaneLeavesTheDockManager)
{
    ASSERT_TRUE(m_pane.DockToFrameSide(Bar::AlignLeft, nullptr));
    ASSERT_TRUE(IsListed(&m_pane));
    // Only the window ends here. The pane object is still a member, so its address can be looked
    // up afterwards, and TearDown skips it because its handle is null.
    m_pane.DestroyWindow();
    EXPECT_FALSE(IsListed(&m_pane));
}

TEST_F(PaneDocking, DraggedPaneLandsBesideOrAsATabByWhereTheCursorIs)
{
    CRect rectWindow;
    m_pane.GetWindowRect(&rectWindow);
    const int nCaption = m_pane.GetCaptionHeight();
    // 60 below the caption is more than the sensitivity of 15 away from it and, in a pane 300
    // high, well above the tabs, so only the distance to the left or right edge decides.
    const int yBody = rectWindow.top + nCaption + 60;
    const struct
    {
        const char* name;
        CPoint pt;
        // The distance from an edge within which the answer is "beside". The limit is exclusive:
        // with 15, a point 14 inside counts and one 15 inside does not. With -1 even the centre,
        // 120 from either side, counts.
        int nSensitivity;
        int nAction;
    } cases[] = {
        {"14 inside the left edge", CPoint(rectWindow.left + 14, yBody), 15, Pane::DockActionBeside},
        {"15 inside the left edge", CPoint(rectWindow.left + 15, yBody), 15, Pane::DockActionNone},
        {"near the right edge", CPoint(rectWindow.right - 3, yBody), 15, Pane::DockActionBeside},
        {"on the caption", CPoint(rectWindow.left + 60, rectWindow.top + nCaption / 2), 15, Pane::DockActionTab},
        {"on the bottom tabs", CPoint(rectWindow.CenterPoint().x, rectWindow.bottom - 5), 15, Pane::DockActionTab},
        {"outside", CPoint(rectWindow.right + 5, yBody), 15, Pane::DockActionNone},
        {"smart docking, inside", rectWindow.CenterPoint(), -1, Pane::DockActionBeside},
    };
    // The tab cases also fix a precedence: the point on the bottom tabs is 5 from the lower edge,
    // within the sensitivity of 15, yet the answer is a tab and not "beside".
    for (const auto& c : cases)
        EXPECT_EQ(m_pane.TrackDockingAt(c.pt, c.nSensitivity), c.nAction) << c.name;
}

TEST_F(PaneDocking, RequestsThePaneCannotTakeAreRefused)
{
    CZUVIDockingControlBar other;
    ASSERT_TRUE(dockingtest::CreateCaptionedPane(other, m_frame, CRect(300, 10, 500, 200), 902));
    // A bar of the base class, not a docking pane, which is the kind the pane must turn down both
    // as a docking target and as a bar to accept.
    CZUVIBaseControlBar plainBar;
    ASSERT_TRUE(plainBar.CreateEx(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 350, 100, 370), &m_frame, 903));

    EXPECT_FALSE(m_pane.DockToTarget(nullptr, nullptr, 4));  // a rectangle is needed
    EXPECT_FALSE(m_pane.DockToTarget(&plainBar, nullptr, 1));
    EXPECT_FALSE(m_pane.CanAcceptBar(&plainBar));
    // The counterpart of the refusal above: a real docking pane is accepted, so CanAcceptBar does
    // not simply refuse everything.
    EXPECT_TRUE(m_pane.CanAcceptBar(&other));
    EXPECT_EQ(m_pane.AttachAsTab(nullptr, 1, TRUE), nullptr);
    // Beside a pane that has no default slider: refused, and the pane stays shown.
    EXPECT_FALSE(m_pane.DockBesideBar(&other, Bar::AlignLeft, TRUE));
    EXPECT_TRUE(m_pane.IsWindowVisible());
    // Both bars are locals, so their windows end here, before TearDown destroys the parent frame.
    other.DestroyWindow();
    plainBar.DestroyWindow();
}

TEST_F(PaneDocking, TabbedPaneIsMadeOfTheConfiguredClassAtThePanesPlace)
{
    // The two rectangles differ in every number, so a tabbed pane that got them swapped or left
    // them unset would fail the comparisons below.
    m_pane.m_rectRecentFloatingRect = CRect(1, 2, 3, 4);
    m_pane.m_rectRecentDocked = CRect(5, 6, 7, 8);
    CZUVIDockingControlBar* pTabbed = m_pane.CreateTabbedBar();
    ASSERT_NE(pTabbed, nullptr);
    EXPECT_TRUE(pTabbed->IsKindOf(RUNTIME_CLASS(CZUVITabbedControlBar)));
    CRect rectPane;
    m_pane.GetWindowRect(&rectPane);
    CRect rectTabbed;
    pTabbed->GetWindowRect(&rectTabbed);
    // The pane was never docked in this test, so the place compared is the one it was created at.
    EXPECT_EQ(rectTabbed, rectPane);
    EXPECT_EQ(pTabbed->GetControlBarStyle(), 0xFu);
    EXPECT_EQ(pTabbed->m_rectRecentFloatingRect, CRect(1, 2, 3, 4));
    EXPECT_EQ(pTabbed->m_rectRecentDocked, CRect(5, 6, 7, 8));
    // DestroyWindow ends only the window here. The caller of CreateTabbedBar still holds the
    // object and deletes it.
    pTabbed->DestroyWindow();
    delete pTabbed;
}
}  // namespace pane_docking_test
