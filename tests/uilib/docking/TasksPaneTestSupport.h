#pragma once
// What the tasks pane tests share: a visible frame that records the commands it receives, holding a
// tasks pane child at a fixed place, and the screen points of the pane's parts.

#include "tests/uilib/bars/BarsTestSupport.h"
#include "uilib/docking/taskspane/ZUVITasksPane.h"

#include <gtest/gtest.h>

namespace taskspanetest
{
constexpr UINT kPaneId = 0x7100;

class CTestTasksPane : public CZUVITasksPane
{
public:
    // The window goes with the test; the object lives in the fixture.
    void PostNcDestroy() override {}
};

class TasksPaneFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateFrame(CRect(40, 40, 460, 560)));
        frame.SetWindowText(L"Tasks pane test");
    }

    void TearDown() override
    {
        if (pane.GetSafeHwnd() != nullptr)
            pane.DestroyWindow();
        frame.DestroyWindow();
    }

    // The pane at a fixed client place of the frame; the options are set before its creation.
    void CreatePane(const CRect& rect = CRect(10, 10, 250, 410), LPCTSTR lpszCaption = L"Tasks")
    {
        CreatePaneOf(pane, rect, lpszCaption);
    }
    void CreatePaneOf(CZUVITasksPane& target, const CRect& rect, LPCTSTR lpszCaption)
    {
        ASSERT_TRUE(target.CreateEx(0, lpszCaption, &frame, rect, TRUE, kPaneId,
                                    WS_CHILD | WS_VISIBLE | CZUVIBaseControlBar::AlignLeft));
        target.SetOwner(&frame);
        target.SetAnimationEnabled(FALSE);
        editstest::PumpFor(50);
    }

    // Commands the frame should record (and answer as enabled).
    void ListenTo(std::initializer_list<UINT> ids)
    {
        for (const UINT nID : ids)
            frame.states[nID] = barstest::CommandState{};
    }

    CPoint ScreenPoint(CPoint client) const
    {
        pane.ClientToScreen(&client);
        return client;
    }
    CPoint TaskPoint(int nGroup, int nTask) const
    {
        const CRect& rect = pane.GetTask(nGroup, nTask)->m_rect;
        return ScreenPoint(CPoint(rect.left + 4, rect.CenterPoint().y));
    }
    CPoint CaptionPoint(int nGroup) const { return ScreenPoint(pane.GetGroup(nGroup)->m_rect.CenterPoint()); }

    // A real click, then time for the posted command to arrive.
    void ClickAt(CPoint ptScreen)
    {
        ::BringToFront(frame.GetSafeHwnd());
        editstest::Click(ptScreen);
        editstest::PumpFor(80);
    }

    barstest::CBarsTestFrame frame;
    CTestTasksPane pane;
};
}  // namespace taskspanetest
