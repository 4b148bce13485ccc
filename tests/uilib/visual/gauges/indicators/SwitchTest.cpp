// The switch: thumb layout, keys by orientation, toggling by a real click with the click
// notification held back until the thumb arrives, and its accessibility as a check button.
#include "tests/uilib/visual/gauges/GaugeTestSupport.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"
#include "uilib/visual/gauges/indicators/ZUVISwitchImpl.h"

#include <oleacc.h>

#include <memory>

TEST(SwitchTest, ThumbSitsAtTheEndOfItsState)
{
    CZUVISwitchImpl button;
    button.SetRect(CZUVIRect(0., 0., 100., 30.));
    // The track lies half a pixel inside the rect on every side, so it is 29 high, and the thumb
    // takes two thirds of that, about 19.33. Off, it spans .5 to 19.83; on, 80.17 to 99.5.
    const double extent = 29. * 2. / 3.;
    CZUVIRect thumb = button.GetThumbRect();
    EXPECT_DOUBLE_EQ(thumb.left, .5);
    EXPECT_DOUBLE_EQ(thumb.right, .5 + extent);
    button.SetOn(TRUE);
    thumb = button.GetThumbRect();
    EXPECT_DOUBLE_EQ(thumb.right, 99.5);
    EXPECT_DOUBLE_EQ(thumb.left, 99.5 - extent);
    // A pill-shaped switch's thumb is as wide as the track is high.
    button.m_nStyle = 4;
    EXPECT_DOUBLE_EQ(button.GetThumbRect().Width(), 29.);
    button.SetAnimationTime(10000);
    // Longer times are cut to 3000 rather than refused.
    EXPECT_EQ(button.GetAnimationTime(), 3000u);
}

TEST(SwitchTest, ArrowKeysFollowTheOrientationAndSpaceAlwaysToggles)
{
    // The rect alone gives the orientation. A switch wider than high takes the right key, one
    // higher than wide the down key, and a square one neither, so only the space key toggles it. A
    // key that does not fit is reported as not handled and leaves the state alone.
    const struct
    {
        double width, height;
        UINT key;
        BOOL on;
        BOOL handled;
    } cases[] = {
        {100., 30., VK_RIGHT, TRUE, TRUE},   {100., 30., VK_DOWN, FALSE, FALSE}, {30., 100., VK_DOWN, TRUE, TRUE},
        {30., 100., VK_RIGHT, FALSE, FALSE}, {30., 30., VK_RIGHT, FALSE, FALSE}, {30., 30., VK_DOWN, FALSE, FALSE},
        {30., 30., VK_SPACE, TRUE, TRUE},
    };
    for (const auto& c : cases)
    {
        // Each case needs a new switch, because a toggle from the case before would turn the
        // expected state round.
        CZUVISwitchImpl button;
        button.SetRect(CZUVIRect(0., 0., c.width, c.height));
        EXPECT_EQ(button.OnKeyDown(c.key, 1, 0), c.handled) << c.width << "x" << c.height << " key " << c.key;
        EXPECT_EQ(button.IsOn(), c.on) << c.width << "x" << c.height << " key " << c.key;
    }
    CZUVISwitchImpl fixed;
    // Without interaction even the space key, which works in any orientation, must leave the state
    // off.
    fixed.SetInteractive(FALSE);
    fixed.SetRect(CZUVIRect(0., 0., 100., 30.));
    fixed.OnKeyDown(VK_SPACE, 1, 0);
    EXPECT_FALSE(fixed.IsOn());
}

TEST(SwitchTest, AnswersAsACheckButton)
{
    CZUVISwitchImpl button;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT answer{};
    ASSERT_EQ(button.get_accRole(self, &answer), S_OK);
    EXPECT_EQ(answer.lVal, ROLE_SYSTEM_CHECKBUTTON);
    ASSERT_EQ(button.get_accState(self, &answer), S_OK);
    // The comparison is exact, so it also shows that a switch that is off and has no window
    // reports neither checked nor focused.
    EXPECT_EQ(answer.lVal, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE);
    BSTR text = nullptr;
    // The returned string belongs to the caller, so it is freed after each successful call.
    ASSERT_EQ(button.get_accName(self, &text), S_OK);
    EXPECT_STREQ(text, L"Switch");
    ::SysFreeString(text);
    // The default action toggles at once, with no window or message loop, so the new state can be
    // read on the next line.
    ASSERT_EQ(button.accDoDefaultAction(self), S_OK);
    EXPECT_TRUE(button.IsOn());
    ASSERT_EQ(button.get_accValue(self, &text), S_OK);
    EXPECT_STREQ(text, L"On");
    ::SysFreeString(text);
    ASSERT_EQ(button.get_accState(self, &answer), S_OK);
    EXPECT_TRUE(answer.lVal & STATE_SYSTEM_CHECKED);
    // With an empty label there is no text to give as the value, and the answer is S_FALSE instead
    // of an empty string.
    button.m_strLabelOn.Empty();
    EXPECT_EQ(button.get_accValue(self, &text), S_FALSE);
}

using SwitchWindowTest = gaugetest::GaugeWindowFixture;

TEST_F(SwitchWindowTest, ClickTogglesAndReportsOnceTheThumbArrives)
{
    auto* pSwitch = new CZUVISwitchImpl(&Container());
    pSwitch->SetRect(CZUVIRect(20., 20., 120., 50.));
    pSwitch->SetAnimationTime(300);
    m_ctrl.RedrawWindow();
    // The middle of the switch in control coordinates: 20 to 120 across and 20 to 50 down.
    editstest::Click(Screen(70, 35));
    ASSERT_TRUE(PumpUntil([&] { return pSwitch->IsOn(); }));
    // The state changes before the thumb arrives. While the thumb still slides no click may have
    // been reported; if the slide is already over on a slow machine, the one report must be there.
    EXPECT_EQ(m_host.Count(RUVO_ON_GAUGE_CLICK), pSwitch->IsThumbAnimating() ? 0 : 1);
    ASSERT_TRUE(PumpUntil([&] { return m_host.Count(RUVO_ON_GAUGE_CLICK) == 1; }, 5000));
    EXPECT_FALSE(pSwitch->IsThumbAnimating());
    HBITMAP picture = pSwitch->GetBitmap(m_ctrl.GetGraphicsManager());
    // On: the blue track fill shows left of the thumb, which sits at the right end.
    EXPECT_EQ(gaugetest::PixelOf(picture, 30, 15), RGB(30, 144, 255));
    // Picture coordinates start at the switch's own corner. The thumb spans about 80 to 99.5, so x
    // = 90 hits it and x = 30 hits the track.
    EXPECT_EQ(gaugetest::PixelOf(picture, 90, 15), RGB(169, 169, 169));
    ::DeleteObject(picture);

    // Without an animation the click is reported at once.
    pSwitch->SetAnimationTime(0);
    editstest::Click(Screen(70, 35));
    ASSERT_TRUE(PumpUntil([&] { return !pSwitch->IsOn(); }));
    // The count runs on from the first click, so 2 means one report for each toggle.
    EXPECT_EQ(m_host.Count(RUVO_ON_GAUGE_CLICK), 2);
}

TEST_F(SwitchWindowTest, SwitchWindowWithTheFocusShowsItsFocusFrame)
{
    // Hides the fixture's control so that it is not in the way of the separate switch window,
    // which is to get the click and the focus.
    m_ctrl.ShowWindow(SW_HIDE);
    CZUVISwitchCtrl window;
    ASSERT_TRUE(window.CreateCustomControl(CRect(20, 20, 120, 50), &m_host, 2));
    CZUVISwitchImpl& button = *window.GetSwitch();
    button.SetAnimationTime(0);
    // Plain GDI draws the dashed line on whole pixels.
    std::unique_ptr<CZUVIGraphicsManager> pGM(new CZUVIGraphicsManagerGDI);
    // The track keeps 2 pixels off the edges for the frame: the top row shows only the frame.
    const auto framedTopRow = [&]
    {
        HBITMAP picture = button.GetBitmap(pGM.get());
        int marks = 0;
        for (int x = 0; x < 100; ++x)
            marks += gaugetest::PixelOf(picture, x, 0) != RGB(255, 255, 255);
        ::DeleteObject(picture);
        // Row 0 is otherwise white, so each pixel of another colour belongs to the focus frame.
        return marks;
    };
    const auto focusState = [&]
    {
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        VARIANT answer{};
        button.get_accState(self, &answer);
        // Only the two bits that follow the focus are kept; the checked bit would otherwise spoil
        // the comparison once the click has turned the switch on.
        return answer.lVal & (STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED);
    };

    EXPECT_EQ(framedTopRow(), 0);
    EXPECT_EQ(focusState(), 0);
    CPoint centre(50, 15);
    window.ClientToScreen(&centre);
    editstest::Click(centre);
    ASSERT_TRUE(PumpUntil([&] { return ::GetFocus() == window.GetSafeHwnd() && button.IsOn(); }));
    // The line is dashed, so the test asks for more than a few marks rather than for a full row of
    // 100.
    EXPECT_GT(framedTopRow(), 10);
    EXPECT_EQ(focusState(), STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED);
    m_host.SetFocus();
    EXPECT_EQ(framedTopRow(), 0);
    EXPECT_EQ(focusState(), 0);
    // The window object is local, so its window is destroyed before it goes out of scope; the
    // switch reference is not used after this.
    window.DestroyWindow();
}
