// Dragging a gauge's pointer with real mouse input, the tracking notifications the owner window
// gets (and may answer with another value), cancelling, and the keyboard.
#include "tests/uilib/visual/gauges/GaugeTestSupport.h"

using gaugetest::CBarGauge;

// Puts one interactive gauge in a shown host window and drives it with mouse input, while the host
// records each notification. The gauge starts at 50, so its pointer stands at x = 50 + 2 * 50 =
// 150.
class GaugeTrackingTest : public gaugetest::GaugeFixture
{
protected:
    void SetUp() override
    {
        CreateCtrl();
        // x = 50 + 2 * value along the bar.
        m_pGauge = new CBarGauge(&Container());
        m_pGauge->SetRect(CZUVIRect(50., 50., 250., 90.));
        m_pGauge->SetInteractive(TRUE);
        // The id comes back as the notification's wParam, which lets the owner tell its gauges
        // apart.
        m_pGauge->SetID(7);
        ASSERT_TRUE(m_pGauge->SetValue(50.));
        // Lets pending window messages run before the first mouse input.
        editstest::PumpFor(30);
    }

    std::vector<UINT> Messages() const
    {
        std::vector<UINT> messages;
        for (const auto& record : m_host.received)
            messages.push_back(record.message);
        return messages;
    }

    CBarGauge* m_pGauge = nullptr;
};

TEST_F(GaugeTrackingTest, DraggingThePointerPastTheThresholdMovesIt)
{
    // The pointer is hit within 3 pixels of its x, so 150 is a press on it and starts a drag
    // without moving it.
    editstest::Press(Screen(150, 70));
    EXPECT_TRUE(m_pGauge->IsCaptured());
    ASSERT_EQ(m_host.Count(RUVO_ON_GAUGE_START_TRACK), 1);
    EXPECT_EQ(m_host.received[0].id, 7u);
    EXPECT_EQ(m_pGauge->GetValue(0), 50.) << "a press on the pointer does not jump";

    editstest::MoveMouse(Screen(153, 70));
    EXPECT_EQ(m_host.Count(RUVO_ON_GAUGE_TRACK), 0) << "3 pixels is within the threshold";
    EXPECT_EQ(m_pGauge->GetValue(0), 50.);

    // 10 pixels from the press exceeds the threshold, and the value follows the mouse: (160 - 50)
    // / 200 * 100 = 55.
    editstest::MoveMouse(Screen(160, 70));
    ASSERT_GE(m_host.Count(RUVO_ON_GAUGE_TRACK), 1);
    EXPECT_DOUBLE_EQ(m_pGauge->GetValue(0), 55.);

    // Past the end the value stays at the finish.
    editstest::MoveMouse(Screen(300, 70));
    EXPECT_DOUBLE_EQ(m_pGauge->GetValue(0), 100.);
    editstest::Release(Screen(300, 70));
    ASSERT_EQ(m_host.Count(RUVO_ON_GAUGE_FINISH_TRACK), 1);
    EXPECT_DOUBLE_EQ(m_host.received.back().value, 100.);
    EXPECT_FALSE(m_pGauge->IsCaptured());
    EXPECT_EQ(m_pGauge->GetTrackedPointer(), -1);
}

TEST_F(GaugeTrackingTest, ReleasingNearThePressChangesNothing)
{
    editstest::Press(Screen(150, 70));
    // 2 pixels across and 1 down stay within the threshold, so this counts as no drag and no
    // finish is sent.
    editstest::Release(Screen(152, 71));
    EXPECT_EQ(m_host.Count(RUVO_ON_GAUGE_FINISH_TRACK), 0);
    EXPECT_EQ(m_pGauge->GetValue(0), 50.);
    EXPECT_FALSE(m_pGauge->IsCaptured());
}

TEST_F(GaugeTrackingTest, APressBesideThePointerJumpsThere)
{
    // 60 pixels left of the pointer; the value there is (90 - 50) / 2 = 20, taken on the press
    // itself.
    editstest::Press(Screen(90, 70));
    EXPECT_DOUBLE_EQ(m_pGauge->GetValue(0), 20.);
    editstest::Release(Screen(90, 70));
    EXPECT_DOUBLE_EQ(m_pGauge->GetValue(0), 20.);
}

TEST_F(GaugeTrackingTest, AnOwnerThatAnswersReplacesTheValue)
{
    // Makes the host return 1 and write 50 into the tracking data, which the gauge must take over
    // its own proposal.
    m_host.replaceValue = 50.;
    editstest::Press(Screen(90, 70));
    EXPECT_EQ(m_pGauge->GetValue(0), 50.) << "a handled start consumes the press";
    EXPECT_TRUE(m_pGauge->IsCaptured());
    editstest::MoveMouse(Screen(200, 70));
    ASSERT_GE(m_host.Count(RUVO_ON_GAUGE_TRACK), 1);
    // The host records the value before replacing it, so this is the gauge's proposal: (200 - 50)
    // / 2 = 75.
    EXPECT_DOUBLE_EQ(m_host.received.back().value, 75.) << "the proposal follows the mouse";
    EXPECT_EQ(m_pGauge->GetValue(0), 50.);
    editstest::Release(Screen(230, 70));
    EXPECT_EQ(m_pGauge->GetValue(0), 50.);
}

TEST_F(GaugeTrackingTest, CancellingTellsTheOwnerWithoutARecord)
{
    editstest::Press(Screen(150, 70));
    ASSERT_TRUE(m_pGauge->IsCaptured());
    m_pGauge->OnCancelMode();
    EXPECT_FALSE(m_pGauge->IsCaptured());
    ASSERT_EQ(m_host.Count(RUVO_ON_GAUGE_CANCEL_TRACK), 1);
    // A cancel carries no tracking data, so a handler must not read lParam as a pointer to it.
    EXPECT_EQ(m_host.received.back().lParam, 0);
    editstest::Release(Screen(150, 70));
    EXPECT_EQ(m_host.Count(RUVO_ON_GAUGE_FINISH_TRACK), 0);
}

TEST_F(GaugeTrackingTest, KeysStepWithinTheScale)
{
    m_pGauge->SetStep(30.);
    const struct
    {
        // Each row starts from the value the previous one left: 50 + 30 = 80, then 110 is cut to
        // 100. A key that cannot change the value, such as VK_RIGHT at 100, reports itself
        // unhandled and sends nothing.
        UINT key;
        double expected;
        BOOL handled;
    } steps[] = {
        {VK_RIGHT, 80., TRUE}, {VK_ADD, 100., TRUE}, {VK_RIGHT, 100., FALSE},  {VK_HOME, 0., TRUE},
        {VK_LEFT, 0., FALSE},  {VK_END, 100., TRUE}, {VK_SUBTRACT, 70., TRUE}, {'A', 70., FALSE},
    };
    for (const auto& step : steps)
    {
        const size_t before = m_host.received.size();
        EXPECT_EQ(m_pGauge->OnKeyDown(step.key, 1, 0), step.handled) << step.key;
        EXPECT_DOUBLE_EQ(m_pGauge->GetValue(0), step.expected) << step.key;
        EXPECT_EQ(m_host.received.size(), before + (step.handled ? 1 : 0));
    }
    // The last record comes from VK_SUBTRACT, since 'A' sent none. A key has no mouse position, so
    // the point is -1, -1.
    const gaugetest::Notification& last = m_host.received.back();
    EXPECT_EQ(last.message, RUVO_ON_GAUGE_FINISH_TRACK);
    EXPECT_EQ(last.point.x, -1.);
    EXPECT_EQ(last.point.y, -1.);

    // At 70, VK_HOME would otherwise move the value to 0.
    m_pGauge->SetInteractive(FALSE);
    EXPECT_FALSE(m_pGauge->OnKeyDown(VK_HOME, 1, 0));
}
