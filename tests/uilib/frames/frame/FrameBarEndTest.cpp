// A ribbon or menu bar of the application's class may go before its frame, its window destroyed
// through a public call: whether its class deletes it with its window or its maker deletes it then,
// the frame forgets it as it goes and reads nothing freed afterwards, in its layout, its keys, its
// resizing or its end.
#include "tests/uilib/frames/FramesTestSupport.h"

#include "tests/support/WatchedControl.h"

#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include <functional>

namespace frame_bar_end_test
{
using framestest::CFramesTestFrame;

class FrameBarEnd : public WatchedControlTest<>
{
protected:
    void MakeHost() override { ASSERT_TRUE(m_frame.CreateFrame(CRect(60, 60, 660, 460))); }
    void EndHost() override
    {
        if (m_frame.GetSafeHwnd() != nullptr)
            m_frame.DestroyWindow();
    }

    // What the frame does with its bars: a layout, the keys its bars take, a new size.
    void UseFrame()
    {
        m_frame.RecalcLayout();
        for (const UINT message : {WM_SYSKEYDOWN, WM_SYSKEYUP})
        {
            MSG msg{m_frame.GetSafeHwnd(), message, VK_F10, 0};
            m_frame.GetFrameImpl().PreTranslateFrameMessage(&msg);
        }
        m_frame.SetWindowPos(nullptr, 0, 0, 520, 380, SWP_NOMOVE | SWP_NOZORDER);
        framestest::Settle(m_frame);
    }

    CFramesTestFrame m_frame;
};

struct BarCase
{
    const char* name;
    // Makes the bar in the frame and answers whether the frame took it.
    std::function<CWnd*(CFramesTestFrame&, bool)> make;
    std::function<CWnd*(CFramesTestFrame&)> kept;
};

const BarCase kBars[] = {
    {"ribbon",
     [](CFramesTestFrame& frame, bool bEndsItself) -> CWnd*
     {
         auto* pRibbon = new CWatchedControl<CZUVIRibbonBar>(bEndsItself);
         EXPECT_TRUE(pRibbon->Create(&frame));
         pRibbon->AddCategory(L"&Home", 0, 0);
         return pRibbon;
     },
     [](CFramesTestFrame& frame) -> CWnd* { return frame.GetFrameImpl().GetRibbonBar(); }},
    {"menu bar",
     [](CFramesTestFrame& frame, bool bEndsItself) -> CWnd*
     {
         HMENU hMenu = ::CreateMenu();
         ::AppendMenuW(hMenu, MF_STRING, 40001, L"&File");
         ::SetMenu(frame.GetSafeHwnd(), hMenu);
         auto* pMenuBar = new CWatchedControl<CZUVIMenuBar>(bEndsItself);
         EXPECT_TRUE(pMenuBar->Create(&frame));
         return pMenuBar;
     },
     [](CFramesTestFrame& frame) -> CWnd* { return frame.GetFrameImpl().GetMenuBar(); }},
};
}  // namespace frame_bar_end_test

using namespace frame_bar_end_test;

TEST_F(FrameBarEnd, ABarWhoseWindowGoesFirstIsForgottenAsItGoes)
{
    for (const BarCase& bar : kBars)
        for (const bool bEndsItself : {true, false})
        {
            SCOPED_TRACE(::testing::Message() << bar.name << " ends itself: " << bEndsItself);
            CWnd* pBar = bar.make(m_frame, bEndsItself);
            m_frame.RecalcLayout();
            ASSERT_EQ(bar.kept(m_frame), pBar);
            pBar->DestroyWindow();
            if (!bEndsItself)
                delete pBar;
            EXPECT_EQ(bar.kept(m_frame), nullptr);
            UseFrame();
            ExpectAllEnded();
        }
    m_frame.DestroyWindow();
    EXPECT_EQ(m_watch.Touches(), 0);
}

// Deleted by its maker while its window still lives (its class gets no WM_DESTROY of its own then):
// the frame and the theme's repaint of every bar read nothing freed.
TEST_F(FrameBarEnd, ABarDeletedWhileItsWindowLivesLeavesNoTrace)
{
    for (const BarCase& bar : kBars)
    {
        SCOPED_TRACE(bar.name);
        CWnd* pBar = bar.make(m_frame, false);
        m_frame.RecalcLayout();
        ASSERT_EQ(bar.kept(m_frame), pBar);
        delete pBar;
        EXPECT_EQ(bar.kept(m_frame), nullptr);
        UseFrame();
        CZUVIVisualManager::RedrawAll();
        ExpectAllEnded();
    }
    m_frame.DestroyWindow();
    EXPECT_EQ(m_watch.Touches(), 0);
}
