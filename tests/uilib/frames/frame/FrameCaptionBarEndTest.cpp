// A caption bar of the application's class ends exactly once whether or not that class deletes
// itself with its window: switched off, gone with the frame, never made because the frame had no
// window, or refused its window (early or late); a refused bar is reported, not taken for made.
#include "tests/uilib/frames/FramesTestSupport.h"

#include "tests/support/CreationRefusal.h"
#include "tests/support/WatchedControl.h"

#include "uilib/ribbon/caption/ZUVIRibbonFrameCaptionBar.h"

#include <memory>

namespace frame_caption_bar_end_test
{
using framestest::CFramesTestFrame;
constexpr UINT kCaptionBarID = 0xE807;

// Watched caption bars of the application's classes.
class CWatchedCaptionBar : public CWatchedControl<CZUVIRibbonFrameCaptionBar>
{
    DECLARE_DYNCREATE(CWatchedCaptionBar)
public:
    explicit CWatchedCaptionBar(bool bEndsItself = false) : CWatchedControl<CZUVIRibbonFrameCaptionBar>(bEndsItself) {}
};
IMPLEMENT_DYNCREATE(CWatchedCaptionBar, CZUVIRibbonFrameCaptionBar)

class CSelfEndingCaptionBar : public CWatchedCaptionBar
{
    DECLARE_DYNCREATE(CSelfEndingCaptionBar)
public:
    CSelfEndingCaptionBar() : CWatchedCaptionBar(true) {}
};
IMPLEMENT_DYNCREATE(CSelfEndingCaptionBar, CWatchedCaptionBar)

bool IsCaptionBarWindow(const CREATESTRUCTW& cs)
{
    return (cs.style & WS_CHILD) != 0 && UINT_PTR(cs.hMenu) == kCaptionBarID;
}

CRuntimeClass* const kBarClasses[] = {RUNTIME_CLASS(CWatchedCaptionBar), RUNTIME_CLASS(CSelfEndingCaptionBar)};

// Each case makes its own frame: the host is made in the test and ended here.
class FrameCaptionBarEnd : public WatchedControlTest<>
{
protected:
    void MakeHost() override {}
    void EndHost() override { EndFrame(); }

    void EndFrame()
    {
        if (m_pFrame != nullptr && m_pFrame->GetSafeHwnd() != nullptr)
            m_pFrame->DestroyWindow();
        m_pFrame.reset();
    }

    BOOL EnableBar(CRuntimeClass* pClass)
    {
        CZUVIFrameImpl::CaptionBarOptions options;
        options.pBarClass = pClass;
        return m_pFrame->GetFrameImpl().EnableCaptionBar(TRUE, &options);
    }

    std::unique_ptr<CFramesTestFrame> m_pFrame;
};

TEST_F(FrameCaptionBarEnd, TheBarEndsOnceSwitchedOffWithTheFrameOrWithoutAWindow)
{
    enum class End
    {
        SwitchedOff,
        WithTheFrame,
        FrameNeverMade
    };
    for (CRuntimeClass* pClass : kBarClasses)
        for (const End end : {End::SwitchedOff, End::WithTheFrame, End::FrameNeverMade})
        {
            SCOPED_TRACE(::testing::Message() << pClass->m_lpszClassName << " end " << int(end));
            m_pFrame = std::make_unique<CFramesTestFrame>();
            ASSERT_TRUE(EnableBar(pClass));
            if (end != End::FrameNeverMade)
            {
                ASSERT_TRUE(m_pFrame->CreateFrame(CRect(60, 60, 560, 400)));
                ASSERT_NE(::GetDlgItem(m_pFrame->GetSafeHwnd(), kCaptionBarID), nullptr);
            }
            EXPECT_EQ(g_nAliveWatchedControls, 1);
            if (end == End::SwitchedOff)
            {
                ASSERT_TRUE(m_pFrame->GetFrameImpl().EnableCaptionBar(FALSE));
                EXPECT_EQ(g_nAliveWatchedControls, 0);
            }
            EndFrame();
            EXPECT_EQ(g_nAliveWatchedControls, 0);
            EXPECT_EQ(m_watch.Touches(), 0);
        }
}

TEST_F(FrameCaptionBarEnd, ABarWhoseWindowCannotBeMadeEndsOnceAndIsReported)
{
    for (CRuntimeClass* pClass : kBarClasses)
        for (const bool bAfterLibrary : {false, true})
        {
            SCOPED_TRACE(::testing::Message() << pClass->m_lpszClassName << " refused late: " << bAfterLibrary);
            m_pFrame = std::make_unique<CFramesTestFrame>();
            ASSERT_TRUE(m_pFrame->CreateFrame(CRect(60, 60, 560, 400)));
            {
                CreationRefusal refusal(IsCaptionBarWindow, bAfterLibrary);
                EXPECT_FALSE(EnableBar(pClass));
                EXPECT_TRUE(refusal.Refused());
            }
            EXPECT_EQ(g_nAliveWatchedControls, 0);
            EXPECT_EQ(m_pFrame->GetFrameImpl().GetCaptionBar(), nullptr);
            EXPECT_EQ(m_pFrame->GetFrameImpl().GetRibbonBar(), nullptr);
            EndFrame();
            EXPECT_EQ(m_watch.Touches(), 0);
        }
}
}  // namespace frame_caption_bar_end_test
