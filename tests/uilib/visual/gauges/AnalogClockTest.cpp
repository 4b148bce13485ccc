// The analog clock: hands from a time, its dial, the second hand switched off and on, and the
// shared one-second timer that keeps drawn clocks current.
#include "GaugeTestSupport.h"
#include "uilib/visual/gauges/ZUVIAnalogClock.h"
#include "uilib/visual/gauges/ZUVINumericIndicatorImpl.h"

#include <oleacc.h>

namespace
{
SYSTEMTIME At(WORD hour, WORD minute, WORD second)
{
    SYSTEMTIME time{};
    time.wYear = 2026;
    time.wMonth = 12;
    time.wDay = 15;
    time.wHour = hour;
    time.wMinute = minute;
    time.wSecond = second;
    return time;
}
}  // namespace

TEST(AnalogClockTest, HandsFollowTheTimeOnATwelveHourDial)
{
    CZUVIAnalogClock clock;
    EXPECT_TRUE(clock.IsClosedScale());
    EXPECT_EQ(clock.GetTicksAreaStart(), 90.);
    EXPECT_EQ(clock.GetScaleFinish(), 12.);
    EXPECT_EQ(clock.GetFrameSize(), 6);
    ASSERT_EQ(clock.GetDataCount(), 3);
    const struct
    {
        WORD hour, minute, second;
        double hourHand, minuteHand, secondHand;
    } cases[] = {
        {15, 30, 45, 3.5, 6., 9.},
        {0, 0, 0, 0., 0., 0.},
        {23, 59, 59, 11. + 59. / 60., 11.8, 11.8},
    };
    for (const auto& c : cases)
    {
        clock.SetTime(At(c.hour, c.minute, c.second));
        EXPECT_DOUBLE_EQ(clock.GetValue(1), c.hourHand) << c.hour;
        EXPECT_DOUBLE_EQ(clock.GetValue(0), c.minuteHand) << c.hour;
        EXPECT_DOUBLE_EQ(clock.GetValue(2), c.secondHand) << c.hour;
    }
    // Fields that did not convert leave their hands where they were.
    clock.SetTime(At(WORD(-1), WORD(-1), WORD(-1)));
    EXPECT_DOUBLE_EQ(clock.GetValue(1), 11. + 59. / 60.);

    clock.EnableSecondHand(FALSE);
    EXPECT_EQ(clock.GetDataCount(), 2);
    clock.EnableSecondHand(TRUE);
    ASSERT_EQ(clock.GetDataCount(), 3);
    const auto* pSecond = DYNAMIC_DOWNCAST(CZUVICircularGaugePointer, clock.GetData(2));
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pSecond->m_nStyle, CIRCULAR_POINTER_NEEDLE_RECT);
    EXPECT_TRUE(pSecond->m_bExtraLen);

    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role{};
    ASSERT_EQ(clock.get_accRole(self, &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_CLOCK);
    BSTR text = nullptr;
    ASSERT_EQ(clock.get_accValue(self, &text), S_OK);
    EXPECT_GT(::SysStringLen(text), 0u);
    ::SysFreeString(text);
    EXPECT_EQ(clock.GetTimerID(), 0u) << "a clock never drawn starts no timer";
}

// The date indicator is one of the clock's own sub-gauges: the public removal of the sub-gauges takes
// it with them, and the clock's time no longer reaches it.
TEST(AnalogClockTest, TheDateIndicatorIsOneOfTheClocksSubGaugesAndGoesWithThem)
{
    CZUVIAnalogClock clock;
    CZUVINumericIndicatorImpl stranger(NUMERIC_STYLE_TEXT);
    EXPECT_FALSE(clock.SetDateIndicator(&stranger));
    EXPECT_EQ(clock.GetDateIndicator(), nullptr);
    auto* pDate = new CZUVINumericIndicatorImpl(NUMERIC_STYLE_TEXT);
    ASSERT_TRUE(clock.AddSubGauge(pDate, SUBGAUGE_POS_RIGHT, CZUVISize(24., 16.)));
    ASSERT_TRUE(clock.SetDateIndicator(pDate));
    clock.SetTime(At(10, 0, 0));
    EXPECT_DOUBLE_EQ(pDate->GetValue(0), 15.);

    clock.RemoveAllSubGauges();
    EXPECT_EQ(clock.GetDateIndicator(), nullptr);
    clock.SetTime(At(11, 0, 0));
    EXPECT_DOUBLE_EQ(clock.GetValue(1), 11.);
    EXPECT_TRUE(clock.SetDateIndicator(nullptr));
}

using AnalogClockWindowTest = gaugetest::GaugeWindowFixture;

TEST_F(AnalogClockWindowTest, DrawnClocksEachGetATimerAndAdvance)
{
    auto* pFirst = new CZUVIAnalogClock(&Container());
    pFirst->SetRect(CZUVIRect(0., 0., 180., 180.));
    auto* pSecond = new CZUVIAnalogClock(&Container());
    pSecond->SetRect(CZUVIRect(200., 0., 380., 180.));
    m_ctrl.RedrawWindow();
    ASSERT_TRUE(PumpUntil([&] { return pFirst->GetTimerID() != 0 && pSecond->GetTimerID() != 0; }));
    EXPECT_NE(pFirst->GetTimerID(), pSecond->GetTimerID());
    // Put the hands somewhere the clock's own timer must move them away from.
    pFirst->SetTime(At(6, 6, 6));
    pSecond->SetTime(At(6, 6, 6));
    EXPECT_TRUE(PumpUntil([&] { return pFirst->GetValue(0) != 1.2 && pSecond->GetValue(0) != 1.2; }, 5000));
}
