// The Outlook bar's docking pane: tabbed with another pane it makes an Outlook bar, and it frees
// itself exactly once when its window is destroyed.

#include "tests/uilib/docking/DockingTestSupport.h"

#include "uilib/frames/outlook/ZUVIOutlookBar.h"
#include "uilib/frames/outlook/ZUVIOutlookBarDockingPane.h"

namespace outlook_bar_docking_pane_test
{
using dockingtest::CDockingTestFrame;

int g_nPanesDeleted = 0;

class CCountedPane : public CZUVIOutlookBarDockingPane
{
public:
    ~CCountedPane() override { ++g_nPanesDeleted; }
};

class OutlookBarDockingPane : public testing::Test
{
protected:
    void SetUp() override
    {
        g_nPanesDeleted = 0;
        ASSERT_TRUE(m_frame.CreateFrame(CRect(60, 60, 660, 460)));
    }
    void TearDown() override
    {
        m_frame.DestroyWindow();
        editstest::PumpFor(20);
    }

    CDockingTestFrame m_frame;
};

}  // namespace outlook_bar_docking_pane_test

using namespace outlook_bar_docking_pane_test;

TEST_F(OutlookBarDockingPane, TabbingMakesAnOutlookBarAndTheWindowsEndFreesThePaneOnce)
{
    auto* pPane = new CCountedPane;
    // No tabbed style: the pane keeps the tabbed-bar class it was built with.
    ASSERT_TRUE(pPane->CreateEx(0, L"Page", &m_frame, CRect(10, 10, 250, 310), TRUE, 902,
                                WS_CHILD | WS_VISIBLE | CZUVIBaseControlBar::AlignLeft, 0, 0xF));
    CZUVIDockingControlBar* pTabbed = pPane->CreateTabbedBar();
    ASSERT_NE(pTabbed, nullptr);
    EXPECT_TRUE(pTabbed->IsKindOf(RUNTIME_CLASS(CZUVIOutlookBar)));
    pTabbed->DestroyWindow();
    delete pTabbed;

    EXPECT_EQ(g_nPanesDeleted, 0);
    pPane->DestroyWindow();
    EXPECT_EQ(g_nPanesDeleted, 1);
    m_frame.DestroyWindow();
    editstest::PumpFor(20);
    EXPECT_EQ(g_nPanesDeleted, 1);
}
