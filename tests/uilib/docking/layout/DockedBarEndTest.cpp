// A toolbar docked in a frame's dock bar whose window goes first while the frame lives (its class
// deleting it with its window, or its maker deleting it afterwards or while its window lives) leaves
// every list that kept it: the dock bar's rows and bars, the dock manager's bars. The frame then lays
// out, resizes, floats and docks its other bars, saves its layout and closes without reading it.
#include "tests/uilib/docking/DockingTestSupport.h"

#include "tests/support/WatchedControl.h"

#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/docking/layout/ZUVIDockBar.h"
#include "uilib/docking/layout/ZUVIDockBarRow.h"

namespace docked_bar_end_test
{
constexpr LPCTSTR kProfile = L"Software\\DapplinTests\\DockedBarEnd\\";

using CWatchedToolBar = CWatchedControl<CZUVIToolBar>;

enum class End
{
    ItsClassWithItsWindow,
    ItsMakerAfterItsWindow,
    ItsMakerWhileItsWindowLives
};

class DockedBarEnd : public WatchedControlTest<>
{
protected:
    void MakeHost() override
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\DapplinTests\\DockedBarEnd");
        ASSERT_TRUE(m_frame.CreateFrame(CRect(60, 60, 660, 460)));
        ASSERT_TRUE(m_frame.EnableDocking(CZUVIBaseControlBar::AlignAny));
    }
    void EndHost() override
    {
        // Closed as the user closes it.
        if (m_frame.GetSafeHwnd() != nullptr)
            m_frame.SendMessage(WM_CLOSE);
        if (m_frame.GetSafeHwnd() != nullptr)
            m_frame.DestroyWindow();
        ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\DapplinTests\\DockedBarEnd");
    }

    // A toolbar with one button docked at the top, in the row of the neighbour when one is given.
    CWatchedToolBar* DockToolBar(bool bEndsItself, UINT nID, CZUVIToolBar* pNeighbour = nullptr)
    {
        auto* pBar = new CWatchedToolBar(bEndsItself);
        EXPECT_TRUE(pBar->Create(&m_frame, CZUVIToolBar::DefaultBarStyle, nID));
        pBar->InsertButtonCopy(CZUVIToolbarButton(40001 + nID, -1, L"Run", TRUE));
        pBar->SetWindowText(L"Bar");
        pBar->SetControlBarStyle(CZUVIBaseControlBar::CanFloatBit);
        pBar->EnableDocking(CZUVIBaseControlBar::AlignAny);
        if (pNeighbour == nullptr)
            m_frame.DockControlBar(pBar, CZUVIDockBar::IdTop);
        else
            TopDockBar()->DockBarInRow(pBar, pNeighbour);
        return pBar;
    }

    CZUVIDockBar* TopDockBar() { return m_frame.GetDockManager()->DockBarForSide(CZUVIBaseControlBar::AlignTop); }

    // Whether any list of the dock site still holds the object (compared, never read).
    bool IsListed(const void* pBar)
    {
        const auto holds = [pBar](const CObList& list)
        {
            for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
                if (list.GetNext(pos) == pBar)
                    return true;
            return false;
        };
        CZUVIDockManager& manager = *m_frame.GetDockManager();
        if (holds(manager.GetBars()))
            return true;
        for (POSITION pos = manager.GetBars().GetHeadPosition(); pos != nullptr;)
        {
            const auto* pDockBar = DYNAMIC_DOWNCAST(CZUVIDockBar, manager.GetBars().GetNext(pos));
            if (pDockBar == nullptr)
                continue;
            if (holds(pDockBar->GetDockedBars()))
                return true;
            for (int i = 0; i < pDockBar->GetRowCount(); ++i)
                if (holds(pDockBar->GetRow(i)->GetBars()))
                    return true;
        }
        return false;
    }

    // What the frame does with its bars afterwards.
    void UseFrame(CZUVIToolBar& other)
    {
        m_frame.RecalcLayout();
        m_frame.SetWindowPos(nullptr, 0, 0, 520, 380, SWP_NOMOVE | SWP_NOZORDER);
        editstest::PumpFor(50);
        EXPECT_TRUE(other.FloatBar(CRect(300, 300, 420, 340)));
        editstest::PumpFor(50);
        m_frame.DockControlBar(&other, CZUVIDockBar::IdTop);
        m_frame.RecalcLayout();
        EXPECT_EQ(other.GetParent(), TopDockBar());
        EXPECT_TRUE(m_frame.GetDockManager()->SaveState(kProfile, 1));
        editstest::PumpFor(50);
    }

    dockingtest::CDockingTestFrame m_frame;
};
}  // namespace docked_bar_end_test

using namespace docked_bar_end_test;

TEST_F(DockedBarEnd, ABarWhoseWindowGoesFirstLeavesTheDockBarItsRowAndTheDockManager)
{
    // The other bar stays to the end and goes with the frame.
    CZUVIToolBar* pOther = DockToolBar(true, 300);
    int nID = 301;
    for (const End end : {End::ItsClassWithItsWindow, End::ItsMakerAfterItsWindow, End::ItsMakerWhileItsWindowLives})
    {
        SCOPED_TRACE(::testing::Message() << "end " << int(end));
        CWatchedToolBar* pBar = DockToolBar(end == End::ItsClassWithItsWindow, UINT(nID++), pOther);
        m_frame.RecalcLayout();
        ASSERT_NE(pBar->GetDockBarRow(), nullptr);
        ASSERT_EQ(pBar->GetDockBarRow(), TopDockBar()->FindRowOfBar(pOther));
        ASSERT_TRUE(IsListed(pBar));
        const int nRows = TopDockBar()->GetRowCount();

        if (end != End::ItsMakerWhileItsWindowLives)
            pBar->DestroyWindow();
        if (end != End::ItsClassWithItsWindow)
            delete pBar;
        EXPECT_EQ(g_nAliveWatchedControls, 1);
        EXPECT_FALSE(IsListed(pBar));
        // Its row goes on with the other bar alone.
        EXPECT_EQ(TopDockBar()->GetRowCount(), nRows);
        ASSERT_NE(TopDockBar()->FindRowOfBar(pOther), nullptr);
        EXPECT_EQ(TopDockBar()->FindRowOfBar(pOther)->GetBars().GetCount(), 1);
        UseFrame(*pOther);
        EXPECT_EQ(m_watch.Touches(), 0);
    }
}

// Alone in its row, the bar takes the row with it and the dock bar gives the row's space back.
TEST_F(DockedBarEnd, ABarAloneInItsRowTakesTheRowAlong)
{
    CZUVIToolBar* pOther = DockToolBar(true, 300);
    for (const bool bEndsItself : {true, false})
    {
        SCOPED_TRACE(::testing::Message() << "ends itself: " << bEndsItself);
        CRect rectBefore;
        TopDockBar()->GetWindowRect(rectBefore);
        CWatchedToolBar* pBar = DockToolBar(bEndsItself, 301);
        m_frame.RecalcLayout();
        ASSERT_NE(pBar->GetDockBarRow(), TopDockBar()->FindRowOfBar(pOther));
        ASSERT_EQ(TopDockBar()->GetRowCount(), 2);
        pBar->DestroyWindow();
        if (!bEndsItself)
            delete pBar;
        EXPECT_FALSE(IsListed(pBar));
        EXPECT_EQ(TopDockBar()->GetRowCount(), 1);
        CRect rectAfter;
        TopDockBar()->GetWindowRect(rectAfter);
        EXPECT_EQ(rectAfter.Height(), rectBefore.Height());
        UseFrame(*pOther);
        EXPECT_EQ(m_watch.Touches(), 0);
    }
}
