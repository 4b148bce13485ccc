// Auto-hide strips along a frame's left edge as real windows: a pane's button on its strip, the
// strip docked in the auto-hide row against the frame edge and painted through the theme, the
// hover that slides a hidden pane out (real mouse), and the strip that goes with its last button.
#include "tests/uilib/docking/DockingTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/autohide/ZUVIAutoHideButton.h"
#include "uilib/docking/autohide/ZUVIAutoHideDockBar.h"
#include "uilib/docking/autohide/ZUVIAutoHideToolBar.h"
#include "uilib/docking/layout/ZUVIDockBarRow.h"

#include <vector>

namespace auto_hide_strip_test
{
using dockingtest::CDockingTestFrame;

// A pane whose slides are recorded: sliding itself belongs to the pane.
class CSlidePane : public CZUVIDockingControlBar
{
public:
    int SlideAutoHidden(BOOL bIntoView, BOOL) override
    {
        slides.push_back(bIntoView);
        dwLastSlide = ::GetTickCount();
        return 0;
    }
    std::vector<BOOL> slides;
    DWORD dwLastSlide = 0;
};

CRect WindowRect(const CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(rect);
    return rect;
}

class AutoHideStrip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 640, 440)));
        for (CSlidePane* pPane : {&m_pane, &m_second})
        {
            ASSERT_TRUE(dockingtest::CreateDockingPane(*pPane, m_frame, CRect(300, 40, 500, 300),
                                                       pPane == &m_pane ? 401 : 402,
                                                       pPane == &m_pane ? L"Output" : L"Tasks"));
            pPane->ShowWindow(SW_HIDE);
        }
        m_pDockBar = new CZUVIAutoHideDockBar;
        ASSERT_TRUE(m_pDockBar->Create(CZUVIBaseControlBar::AlignLeft, CRect(), &m_frame));
    }
    void TearDown() override { m_frame.DestroyWindow(); }

    // What the dock manager does for a pane that goes into auto-hide mode on the left.
    CZUVIAutoHideToolBar* AddStrip(CSlidePane& pane)
    {
        auto* pStrip = new CZUVIAutoHideToolBar;
        EXPECT_TRUE(pStrip->Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &m_frame, 1, 0));
        EXPECT_NE(pStrip->AddButton(&pane, CZUVIBaseControlBar::AlignLeft), nullptr);
        pStrip->OnDockedToBar(m_pDockBar, CZUVIDockBar::DockAtRect);
        m_pDockBar->DockBar(pStrip, CZUVIDockBar::DockAtRect);
        pStrip->UpdateWindow();
        return pStrip;
    }

    CWinApp m_app{L"AutoHideStrip"};
    CDockingTestFrame m_frame;
    CSlidePane m_pane;
    CSlidePane m_second;
    CZUVIAutoHideDockBar* m_pDockBar = nullptr;
};

TEST_F(AutoHideStrip, APanesButtonSizesItsStripWhichStandsAgainstTheFrameEdge)
{
    CZUVIAutoHideToolBar strip;
    EXPECT_EQ(strip.AddButton(nullptr, CZUVIBaseControlBar::AlignLeft), nullptr);

    CZUVIAutoHideToolBar* pStrip = AddStrip(m_pane);
    CZUVIAutoHideButton* pButton = pStrip->FindButton(&m_pane);
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(m_pane.GetAutoHideButton(), pButton);
    EXPECT_FALSE(pButton->IsHorizontal());
    const CRect rectButton = pButton->GetRect();
    EXPECT_EQ(rectButton.TopLeft(), CPoint(0, 0));
    // A vertical button is longer than wide: icon and caption run down the strip.
    EXPECT_GT(rectButton.Height(), rectButton.Width());
    EXPECT_EQ(WindowRect(*pStrip).Size(), rectButton.Size());

    ASSERT_EQ(m_pDockBar->GetRowCount(), 1);
    const CZUVIDockBarRow* pRow = m_pDockBar->GetRow(0);
    EXPECT_EQ(pRow->GetRowHeight(), rectButton.Width() + 2);
    EXPECT_EQ(WindowRect(*m_pDockBar).Width(), rectButton.Width() + 2);
    // On the left the strip touches the frame edge; the gap lies toward the client area.
    EXPECT_EQ(WindowRect(*pStrip).left, WindowRect(*m_pDockBar).left);
    EXPECT_EQ(WindowRect(*pStrip).top, WindowRect(*m_pDockBar).top);

    // The button is drawn through the theme: border on the inner side, none on the frame side.
    PumpFor(50);
    const CPoint ptMiddle(rectButton.Width() / 2, rectButton.Height() / 2);
    EXPECT_EQ(editstest::WindowPixel(*pStrip, rectButton.right - 1, ptMiddle.y), ZUVIGlobalData.barShadowColor);
    EXPECT_EQ(editstest::WindowPixel(*pStrip, 0, ptMiddle.y), ZUVIGlobalData.barFaceColor);
}

TEST_F(AutoHideStrip, StripsLineUpAndTheLastButtonsRemovalTakesItsStripAway)
{
    CZUVIAutoHideToolBar* pFirst = AddStrip(m_pane);
    CZUVIAutoHideToolBar* pSecond = AddStrip(m_second);
    ASSERT_EQ(m_pDockBar->GetRowCount(), 1);
    EXPECT_EQ(m_pDockBar->GetRow(0)->GetBars().GetCount(), 2);
    EXPECT_EQ(WindowRect(*pSecond).top, WindowRect(*pFirst).bottom);
    EXPECT_EQ(pSecond->GetDockBarRow(), pFirst->GetDockBarRow());

    EXPECT_FALSE(pFirst->RemoveButton(&m_second));
    const HWND hSecond = pSecond->GetSafeHwnd();
    EXPECT_TRUE(pSecond->RemoveButton(&m_second));
    EXPECT_FALSE(::IsWindow(hSecond));
    ASSERT_EQ(m_pDockBar->GetRowCount(), 1);
    EXPECT_EQ(m_pDockBar->GetRow(0)->GetBars().GetCount(), 1);
    EXPECT_EQ(m_pDockBar->GetDockedBars().GetCount(), 1);

    // Hiding the only button hides the strip and gives its row's space back.
    EXPECT_TRUE(pFirst->ShowButtonOfPane(&m_pane, FALSE));
    EXPECT_FALSE(pFirst->IsWindowVisible());
    EXPECT_EQ(WindowRect(*m_pDockBar).Width(), 0);
    EXPECT_TRUE(pFirst->ShowButtonOfPane(&m_pane, TRUE));
    EXPECT_TRUE(pFirst->IsWindowVisible());
    EXPECT_GT(WindowRect(*m_pDockBar).Width(), 0);
}

TEST_F(AutoHideStrip, PointingAtTheButtonOfAHiddenPaneSlidesItOutAfterTheHoverDelay)
{
    CZUVIAutoHideToolBar* pStrip = AddStrip(m_pane);
    CZUVIAutoHideButton* pButton = pStrip->FindButton(&m_pane);
    const CPoint ptOnButton = WindowRect(*pStrip).TopLeft() + pButton->GetRect().CenterPoint();
    BringToFront(m_frame.GetSafeHwnd());

    // The delay counts from the first move the strip hears, which comes after this. Both moves are
    // taken before the delay can end: a move after it would point anew at a pane that here stays hidden.
    const DWORD dwPointed = ::GetTickCount();
    editstest::MoveWithoutTimers(ptOnButton);
    editstest::MoveWithoutTimers(ptOnButton + CSize(0, 2));
    EXPECT_TRUE(pButton->IsHighlighted());
    ASSERT_TRUE(PumpUntil([&] { return !m_pane.slides.empty(); }, 30000));
    EXPECT_EQ(m_pane.slides, std::vector<BOOL>{TRUE});
    constexpr DWORD kTickGranularity = 16;
    EXPECT_GE(m_pane.dwLastSlide - dwPointed, DWORD(CZUVIAutoHideToolBar::s_nHoverDelay) - kTickGranularity);

    // Gone from the button when the delay ends: nothing slides, and leaving un-highlights it.
    m_pane.slides.clear();
    editstest::MoveWithoutTimers(ptOnButton + CSize(0, 4));
    editstest::MoveWithoutTimers(CPoint(WindowRect(m_frame).right - 40, ptOnButton.y));
    PumpFor(CZUVIAutoHideToolBar::s_nHoverDelay + 300);
    EXPECT_TRUE(m_pane.slides.empty());
    EXPECT_TRUE(PumpUntil([&] { return !pButton->IsHighlighted(); }, 30000));
}
}  // namespace auto_hide_strip_test
