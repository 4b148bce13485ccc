// Static gauge elements: clicks of interactive ones, flashing, scrolling content that does not
// fit, their colour themes, and the frame's drawing.
#include "tests/uilib/visual/gauges/GaugeTestSupport.h"
#include "uilib/visual/gauges/indicators/ZUVIStaticGaugeImpl.h"

namespace
{
// A frame whose content is a given width, recording the flash phase after every animation step.
class CRecordingFrame : public CZUVIStaticFrameImpl
{
public:
    using CZUVIStaticFrameImpl::CZUVIStaticFrameImpl;

    // The width comes from the test, so it decides whether the content overflows; the height
    // follows the element's own rect, so only the width can. Left at 0, the content fits.
    CZUVISize GetContentSize(CZUVIGraphicsManager*) override { return CZUVISize(contentWidth, m_rect.Height()); }
    void OnAnimationStep(CZUVIVisualDataObject* pData) override
    {
        // The base class advances the animation first, so the phase recorded below is the one
        // after the step, not the one before it.
        CZUVIStaticFrameImpl::OnAnimationStep(pData);
        // Steps of a pure scroll are not recorded. Once a flash has left an entry, later steps are
        // recorded in any mode, which keeps the closing step whose mode has already gone back to
        // none.
        if (m_nAnimationMode == GAUGE_ANIMATION_FLASH || !phases.empty())
            phases.push_back(IsFlashPhase());
    }

    double contentWidth = 0.;
    std::vector<BOOL> phases;
};

}  // namespace

class StaticElementTest : public gaugetest::GaugeFixture
{
protected:
    void SetUp() override
    {
        CreateCtrl();
        // The frame attaches to the container given here, and the tests never delete it. Its rect
        // is 100 x 40 in control coordinates, and the ID 3 is what a click notification must
        // carry.
        m_pFrame = new CRecordingFrame(&Container());
        m_pFrame->SetRect(CZUVIRect(40., 40., 140., 80.));
        m_pFrame->SetID(3);
        editstest::PumpFor(30);
    }

    CRecordingFrame* m_pFrame = nullptr;
};

TEST_F(StaticElementTest, OnlyInteractiveElementsPostClicks)
{
    // The middle of the frame: x runs from 40 to 140 and y from 40 to 80.
    editstest::Click(Screen(90, 60));
    editstest::PumpFor(30);
    EXPECT_EQ(m_host.Count(RUVO_ON_GAUGE_CLICK), 0);

    m_pFrame->SetInteractive(TRUE);
    editstest::Click(Screen(90, 60));
    EXPECT_TRUE(PumpUntil([&] { return m_host.Count(RUVO_ON_GAUGE_CLICK) == 1; }));
    // The position arrives in control coordinates, x in the low word and y in the high word.
    // Relative to the frame it would have been 50, 20.
    const gaugetest::Notification& click = m_host.received.back();
    EXPECT_EQ(click.id, 3u);
    EXPECT_EQ(LOWORD(click.lParam), 90);
    EXPECT_EQ(HIWORD(click.lParam), 60);

    // A cancel between press and release swallows the click.
    m_pFrame->OnMouseDown(0, CZUVIPoint(90., 60.));
    m_pFrame->OnCancelMode();
    m_pFrame->OnMouseUp(0, CZUVIPoint(90., 60.));
    editstest::PumpFor(50);
    // The count is still 1 from the real click above, so the cancelled press added nothing.
    EXPECT_EQ(m_host.Count(RUVO_ON_GAUGE_CLICK), 1);
    EXPECT_EQ(m_host.Count(RUVO_ON_GAUGE_CANCEL_TRACK), 0) << "a pressed element only forgets the press";
}

TEST_F(StaticElementTest, ACountedFlashEndsInTheNormalPhase)
{
    m_pFrame->StartFlashAnimation(40, 3);
    EXPECT_EQ(m_pFrame->GetAnimationMode(), GAUGE_ANIMATION_FLASH);
    ASSERT_TRUE(PumpUntil([&] { return m_pFrame->GetAnimationMode() == GAUGE_ANIMATION_NONE; }, 8000));
    // Three flashes give three TRUE/FALSE pairs, and the step that ends the run adds one more
    // FALSE, seven entries in all.
    EXPECT_EQ(m_pFrame->phases, (std::vector<BOOL>{TRUE, FALSE, TRUE, FALSE, TRUE, FALSE, FALSE}));
    EXPECT_FALSE(m_pFrame->IsFlashPhase());

    // Without a count it runs until stopped; a period of 0 starts nothing.
    m_pFrame->StartFlashAnimation(0, 0);
    EXPECT_EQ(m_pFrame->GetAnimationMode(), GAUGE_ANIMATION_NONE);
    m_pFrame->StartFlashAnimation(30, 0);
    // The seven entries of the counted run are still in the list, so more than 12 means at least
    // six new steps.
    ASSERT_TRUE(PumpUntil([&] { return m_pFrame->phases.size() > 12; }, 8000));
    EXPECT_EQ(m_pFrame->GetAnimationMode(), GAUGE_ANIMATION_FLASH);
    m_pFrame->StopFlashAnimation();
    EXPECT_FALSE(m_pFrame->IsFlashPhase());
    EXPECT_EQ(m_pFrame->GetAnimationMode(), GAUGE_ANIMATION_NONE);
}

TEST_F(StaticElementTest, ContentWiderThanTheElementScrollsOnceAndReports)
{
    // Content 180 wide in a frame 100 wide leaves 80 to scroll, which is the offset expected at
    // the end.
    m_pFrame->contentWidth = 180.;
    EXPECT_FALSE(CRecordingFrame().StartScrollAnimation(.3)) << "no visual control owns it";
    ASSERT_TRUE(m_pFrame->StartScrollAnimation(.3));
    ASSERT_TRUE(PumpUntil([&] { return m_pFrame->GetAnimationMode() == GAUGE_ANIMATION_NONE; }, 8000));
    EXPECT_EQ(m_pFrame->GetContentScrollOffset(), 80.);
    // The report is pumped for separately, because the animation mode can go back to none before
    // the host has received the message.
    EXPECT_TRUE(PumpUntil([&] { return m_host.Count(RUVO_ON_GAUGE_SCROLL_FINISHED) == 1; }));

    // Stopped by request: back to the start and no report.
    m_pFrame->StopScrollAnimation(TRUE);
    // A finished scroll rests at its end offset of 80 until this stop puts it back to 0.
    EXPECT_EQ(m_pFrame->GetContentScrollOffset(), 0.);
    ASSERT_TRUE(m_pFrame->StartScrollAnimation(5.));
    m_pFrame->StopScrollAnimation(TRUE);
    EXPECT_EQ(m_pFrame->GetContentScrollOffset(), 0.);
    editstest::PumpFor(100);
    // The one report is that of the completed first run; the pumping above gives a wrong second
    // one time to arrive.
    EXPECT_EQ(m_host.Count(RUVO_ON_GAUGE_SCROLL_FINISHED), 1);

    // The limit case: a width equal to the frame's leaves nothing to scroll, so the start is
    // refused.
    m_pFrame->contentWidth = 100.;
    EXPECT_FALSE(m_pFrame->StartScrollAnimation(.3)) << "content that fits does not scroll";
}

TEST_F(StaticElementTest, RepeatedScrollingRunsBackWithoutReporting)
{
    m_pFrame->contentWidth = 180.;
    ASSERT_TRUE(m_pFrame->StartScrollAnimation(.2, 0., TRUE, GAUGE_SCROLL_REPEAT));
    double highest = 0.;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            // The highest offset is kept across polls, so the condition holds only after the end
            // at 80 was seen and the offset has since dropped below half of it.
            highest = std::max(highest, m_pFrame->GetContentScrollOffset());
            return highest == 80. && m_pFrame->GetContentScrollOffset() < 40.;
        },
        8000));
    EXPECT_EQ(m_pFrame->GetAnimationMode(), GAUGE_ANIMATION_SCROLL);
    EXPECT_EQ(m_host.Count(RUVO_ON_GAUGE_SCROLL_FINISHED), 0);

    // A flash stops the scroll where it is.
    m_pFrame->StartFlashAnimation(1000);
    EXPECT_EQ(m_pFrame->GetAnimationMode(), GAUGE_ANIMATION_FLASH);
    EXPECT_GT(m_pFrame->GetContentScrollOffset(), 0.);
    m_pFrame->StopFlashAnimation();
}

TEST_F(StaticElementTest, ElementThemesHoldFillAndOutline)
{
    const CZUVIBrush red(CZUVIColor(RGB(255, 0, 0)));
    const CZUVIBrush blue(CZUVIColor(RGB(0, 0, 255)));
    m_pFrame->SetFillBrush(red);
    // The red brush is set before the themes are added, and theme 1, never edited here, is later
    // expected to hold it too.
    m_pFrame->SetColorThemeCount(3);
    ASSERT_TRUE(m_pFrame->SetColorTheme(2));
    EXPECT_FALSE(m_pFrame->SetColorTheme(3));
    m_pFrame->SetFillBrush(blue);
    // Stores the edited brush in the current theme 2, so that blue can be found again after
    // switching away.
    m_pFrame->UpdateColorTheme();
    EXPECT_FALSE(m_pFrame->RemoveColorTheme(2));
    // Removing theme 0 moves the later ones down: the current theme 2 becomes 1 and the untouched
    // theme 1 becomes 0. That is why red is then read from 0 and blue from 1.
    ASSERT_TRUE(m_pFrame->RemoveColorTheme(0));
    EXPECT_EQ(m_pFrame->GetColorTheme(), 1);
    ASSERT_TRUE(m_pFrame->SetColorTheme(0));
    EXPECT_EQ(m_pFrame->GetFillBrush(), red);
    ASSERT_TRUE(m_pFrame->SetColorTheme(1));
    EXPECT_EQ(m_pFrame->GetFillBrush(), blue);
}

TEST_F(StaticElementTest, FrameDrawsItsFillAndAScaledOutline)
{
    m_pFrame->SetFillBrush(CZUVIBrush(CZUVIColor(RGB(255, 0, 0))));
    m_pFrame->SetFrameWidth(2.);
    // The outline width is multiplied by this ratio: 2 times 2 gives 4, of which 2 pixels fall
    // inside the edge.
    m_pFrame->SetScaleRatio(CZUVISize(2., 2.));
    m_pFrame->SetRect(CZUVIRect(0., 0., 100., 40.));
    CZUVIGraphicsManager* pGM = m_ctrl.GetGraphicsManager();
    ASSERT_NE(pGM, nullptr);
    HBITMAP picture = m_pFrame->GetBitmap(pGM);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(gaugetest::PixelOf(picture, 50, 20), RGB(255, 0, 0));
    // A 4-unit outline centred on the edge: black a pixel inside it.
    EXPECT_EQ(gaugetest::PixelOf(picture, 1, 20), RGB(0, 0, 0));
    EXPECT_EQ(gaugetest::PixelOf(picture, 50, 1), RGB(0, 0, 0));
    // Ten pixels in is well past the inner half of the outline, so the fill shows again.
    EXPECT_EQ(gaugetest::PixelOf(picture, 10, 20), RGB(255, 0, 0));
    ::DeleteObject(picture);
}
