// The application menu's panel laid out for real in a screen device context: the command column
// with flagged commands, the bottom row filled from the right, and the right pane's minimum width.
#include "uilib/ribbon/backstage/ZUVIRibbonMainPanel.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/ribbon/backstage/ZUVIRibbonRecentFilesList.h"

#include <gtest/gtest.h>

namespace main_panel_test
{
// A command of a fixed size in every mode.
class CFixedButton : public CZUVIRibbonButton
{
public:
    CFixedButton(UINT nID, CSize size, BOOL bFlagged = FALSE) : CZUVIRibbonButton(nID, L"x"), m_size(size)
    {
        SetInMainPanel(bFlagged);
    }
    CSize GetRegularSize(CDC*) override { return m_size; }
    CSize GetIntermediateSize(CDC*) override { return m_size; }
    CSize GetCompactSize(CDC*) override { return m_size; }

private:
    CSize m_size;
};

class MainPanelTest : public testing::Test
{
protected:
    void Layout(const CRect& rect = CRect(0, 0, 1000, 800)) { m_panel.Reposition(&m_dc, rect); }

    CWindowDC m_dc{nullptr};
    CZUVIRibbonMainPanel m_panel;
};

TEST_F(MainPanelTest, FlaggedCommandsSpanTheColumnInsetBySixPixels)
{
    auto* pNarrow = new CFixedButton(1, CSize(100, 30), TRUE);
    auto* pWide = new CFixedButton(2, CSize(140, 30), TRUE);
    m_panel.Add(pNarrow);
    m_panel.Add(pWide);
    Layout();
    const CRect column = m_panel.GetCommandsFrame();
    // 140 + 12 for the flag, plus the 4-pixel margins on both sides, grown by 1 on each side.
    EXPECT_EQ(column.Width(), 160 + 2);
    for (const CFixedButton* pButton : {pNarrow, pWide})
    {
        EXPECT_EQ(pButton->GetRect().left, column.left + 1 + 6);
        EXPECT_EQ(pButton->GetRect().right, column.right - 1 - 6);
    }
    EXPECT_EQ(pWide->GetRect().top, pNarrow->GetRect().bottom);
}

TEST_F(MainPanelTest, TheBottomRowFillsFromTheRightAndWrapsToASecondRow)
{
    m_panel.Add(new CFixedButton(1, CSize(300, 30)));
    auto* pA = new CFixedButton(10, CSize(60, 20));
    auto* pB = new CFixedButton(11, CSize(80, 20));
    m_panel.AddToBottom(pA);
    m_panel.AddToBottom(pB);
    EXPECT_EQ(m_panel.GetCommandsCount(), 1);
    Layout();
    const CRect a = pA->GetRect();
    const CRect b = pB->GetRect();
    EXPECT_EQ(b.Width(), 83);
    EXPECT_EQ(a.Width(), 63);
    EXPECT_EQ(a.right + 4, b.left);
    EXPECT_EQ(a.top, b.top);
    EXPECT_GT(a.top, m_panel.GetCommandsFrame().bottom);

    // Too narrow for both: A starts a second row at the right edge again.
    auto* pC = new CFixedButton(12, CSize(200, 20));
    m_panel.AddToBottom(pC);
    Layout();
    EXPECT_EQ(pC->GetRect().top, pB->GetRect().top);
    EXPECT_EQ(pA->GetRect().top, pC->GetRect().bottom);
    EXPECT_EQ(pA->GetRect().right, pC->GetRect().right);
}

TEST_F(MainPanelTest, TheRightPaneKeepsItsScaledMinimumWidth)
{
    const double dSavedScale = ZUVIGlobalData.dpiScale;
    const int nSavedSwitch = ZUVIGlobalData.dpiScalingEnabled;
    ZUVIGlobalData.dpiScale = 1.25;
    ZUVIGlobalData.dpiScalingEnabled = 1;
    m_panel.Add(new CFixedButton(1, CSize(100, 30)));
    auto* pPane = new CFixedButton(20, CSize(50, 40));
    m_panel.AddToRight(pPane, 300);
    Layout();
    ZUVIGlobalData.dpiScale = dSavedScale;
    ZUVIGlobalData.dpiScalingEnabled = nSavedSwitch;
    EXPECT_GE(pPane->GetRect().Width(), 375);
    EXPECT_EQ(pPane->GetRect().left, m_panel.GetCommandsFrame().left + 100 + 8 + 2);
    EXPECT_EQ(m_panel.GetCommandsFrame().right, pPane->GetRect().right);
    // A second pane replaces the first.
    m_panel.AddToRight(new CFixedButton(21, CSize(50, 40)), 100);
    EXPECT_EQ(m_panel.GetCount(), 2);
}
}  // namespace main_panel_test
