// Panels in a real ribbon: a frame narrowed until panels collapse to buttons, and widened again.

#include "tests/uilib/ribbon/RibbonTestSupport.h"

namespace panel_in_frame_test
{
using ribbontest::CRibbonTestFrame;

int CollapsedPanels(CZUVIRibbonCategory& category)
{
    int nCollapsed = 0;
    for (int i = 0; i < category.GetPanelCount(); i++)
        nCollapsed += category.GetPanel(i)->IsCollapsed() ? 1 : 0;
    return nCollapsed;
}

void ResizeFrame(CRibbonTestFrame& frame, int nWidth)
{
    frame.SetWindowPos(nullptr, 0, 0, nWidth, 420, SWP_NOMOVE | SWP_NOZORDER);
    framestest::Settle(frame, 150);
}

TEST(PanelInFrame, NarrowingTheFrameCollapsesPanelsToButtonsAndWideningExpandsThem)
{
    CRibbonTestFrame frame;
    ASSERT_TRUE(frame.CreateRibbonFrame());
    CZUVIRibbonCategory& home = *frame.Home();
    CZUVIRibbonPanel* pStyles = home.AddPanel(L"Styles");
    for (UINT i = 0; i < 6; i++)
        pStyles->Add(new CZUVIRibbonButton(0x8900 + i, L"Style", -1, 0));
    frame.Ribbon().RecalcLayout();

    ResizeFrame(frame, 760);
    ASSERT_EQ(0, CollapsedPanels(home)) << "a wide frame shows every panel";

    ResizeFrame(frame, 320);
    ASSERT_FALSE(home.GetRect().IsRectEmpty()) << "the ribbon still shows its panels";
    ASSERT_GT(CollapsedPanels(home), 0);
    for (int i = 0; i < home.GetPanelCount(); i++)
    {
        CZUVIRibbonPanel* pPanel = home.GetPanel(i);
        if (!pPanel->IsCollapsed())
            continue;
        EXPECT_EQ(pPanel->GetRect(), pPanel->GetDefaultButton().GetRect()) << i;
        for (int j = 0; j < pPanel->GetCount(); j++)
            EXPECT_TRUE(pPanel->GetElement(j)->GetRect().IsRectEmpty()) << i << " " << j;
    }

    ResizeFrame(frame, 760);
    EXPECT_EQ(0, CollapsedPanels(home)) << "widening expands them again";
    frame.DestroyWindow();
}
}  // namespace panel_in_frame_test
