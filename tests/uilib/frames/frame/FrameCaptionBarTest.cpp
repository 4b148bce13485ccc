// A frame without a ribbon can have a caption bar: a ribbon bar that only draws the frame's caption.
// It is made with the frame window (or at once when the window exists), gives way to a main ribbon,
// and switched off it goes and gives the frame its caption back.
#include "tests/uilib/frames/FramesTestSupport.h"

#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/caption/ZUVIRibbonFrameCaptionBar.h"

namespace frame_caption_bar_test
{
using framestest::CFramesTestFrame;
constexpr UINT kCaptionBarID = 0xE807;

class FrameCaptionBar : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (m_frame.GetSafeHwnd() != nullptr)
            m_frame.DestroyWindow();
        PumpFor(20);
    }

    CZUVIFrameImpl& Impl() { return m_frame.GetFrameImpl(); }
    HWND CaptionBarWindow() { return ::GetDlgItem(m_frame.GetSafeHwnd(), kCaptionBarID); }

    CFramesTestFrame m_frame;
};

TEST_F(FrameCaptionBar, EnabledBeforeTheWindowItComesWithTheFrameAndGoesWhenSwitchedOff)
{
    ASSERT_TRUE(Impl().EnableCaptionBar(TRUE));
    ASSERT_NE(Impl().GetCaptionBar(), nullptr);
    EXPECT_EQ(Impl().GetCaptionBar()->GetSafeHwnd(), nullptr) << "no frame window yet";

    ASSERT_TRUE(m_frame.CreateFrame(CRect(60, 60, 560, 400)));
    const HWND hBar = CaptionBarWindow();
    ASSERT_NE(hBar, nullptr);
    EXPECT_EQ(hBar, Impl().GetCaptionBar()->GetSafeHwnd());
    EXPECT_EQ(Impl().GetRibbonBar(), Impl().GetCaptionBar());
    EXPECT_TRUE(Impl().GetRibbonBar()->IsFrameCaptionBar());
    EXPECT_FALSE(Impl().EnableCaptionBar(TRUE)) << "one caption bar at a time";

    ASSERT_TRUE(Impl().EnableCaptionBar(FALSE));
    EXPECT_FALSE(::IsWindow(hBar));
    EXPECT_EQ(Impl().GetCaptionBar(), nullptr);
    EXPECT_EQ(Impl().GetRibbonBar(), nullptr);
    EXPECT_EQ(m_frame.GetStyle() & WS_CAPTION, DWORD(WS_CAPTION));
    EXPECT_FALSE(Impl().EnableCaptionBar(FALSE)) << "nothing left to switch off";
}

TEST_F(FrameCaptionBar, AMainRibbonTakesItsPlaceAndAForeignClassIsRefused)
{
    ASSERT_TRUE(m_frame.CreateFrame(CRect(60, 60, 560, 400)));
    CZUVIFrameImpl::CaptionBarOptions options;
    options.pBarClass = RUNTIME_CLASS(CZUVIRibbonBar);
    EXPECT_FALSE(Impl().EnableCaptionBar(TRUE, &options));
    EXPECT_EQ(CaptionBarWindow(), nullptr);

    ASSERT_TRUE(Impl().EnableCaptionBar(TRUE));
    const HWND hBar = CaptionBarWindow();
    ASSERT_NE(hBar, nullptr) << "made at once in a frame that has its window";

    CZUVIRibbonBar ribbon;
    ASSERT_TRUE(ribbon.Create(&m_frame));
    EXPECT_FALSE(::IsWindow(hBar));
    EXPECT_EQ(Impl().GetCaptionBar(), nullptr);
    EXPECT_EQ(Impl().GetRibbonBar(), &ribbon);
    EXPECT_FALSE(Impl().EnableCaptionBar(TRUE)) << "not beside a ribbon";
    m_frame.DestroyWindow();
}
}  // namespace frame_caption_bar_test
