// The analog clock: hands from a time, its dial, the second hand switched off and on, and the
// shared one-second timer that keeps drawn clocks current.
#include "tests/uilib/visual/gauges/GaugeTestSupport.h"
#include "uilib/visual/gauges/circular/ZUVIAnalogClock.h"
#include "uilib/visual/gauges/indicators/ZUVINumericIndicatorImpl.h"

#include <oleacc.h>

#include <iterator>
#include <memory>
#include <vector>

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

// A sub-gauge its owner deletes while the clock holds it (one added without auto-destroy) leaves the
// clock's sub-gauges and is no longer its date indicator.
TEST(AnalogClockTest, ADateIndicatorItsOwnerDeletesLeavesTheClock)
{
    CZUVIAnalogClock clock;
    auto pDate = std::make_unique<CZUVINumericIndicatorImpl>(NUMERIC_STYLE_TEXT);
    ASSERT_TRUE(clock.AddSubGauge(pDate.get(), SUBGAUGE_POS_RIGHT, CZUVISize(24., 16.), CZUVIPoint(), FALSE));
    ASSERT_TRUE(clock.SetDateIndicator(pDate.get()));
    pDate.reset();
    EXPECT_TRUE(clock.GetSubGauges().empty());
    EXPECT_EQ(clock.GetDateIndicator(), nullptr);
    clock.SetTime(At(11, 0, 0));
    EXPECT_DOUBLE_EQ(clock.GetValue(1), 11.);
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

// The cap and the hour dots are radial gradients: each one drawn is shaded the same wherever it
// stands, in one paint and the next, through every back-end.
TEST(AnalogClockTest, CapsAndHourDotsAreShadedAlikeWhereverTheyStand)
{
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D})
    {
        std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
        if (pGM == nullptr)
            continue;
        SCOPED_TRACE(kind);
        CZUVIAnalogClock clock;
        clock.SetRect(CZUVIRect(0., 0., 200., 200.));
        constexpr double kDot = 40.;
        clock.SetTickMarkStyle(3, TRUE, kDot);
        const CZUVIPoint corners[] = {{10., 10.}, {100., 70.}, {30., 200.}};
        CZUVIBrush none;
        const auto draw = [&]
        {
            for (const CZUVIPoint& at : corners)
            {
                clock.DrawCap(pGM.get(), CZUVIRect(at.x, at.y, at.x + 40., at.y + 40.));
                // A major dot of the scale's size, centred 100 to the right of the cap's.
                const CZUVIPoint centre(at.x + 120., at.y + 20.);
                clock.DrawTickMark(pGM.get(), CZUVIPoint(centre.x, centre.y - kDot / 2.),
                                   CZUVIPoint(centre.x, centre.y + kDot / 2.), 3, TRUE, 1., 0., 0, none, none);
            }
        };
        const CPoint offsets[] = {{20, 20}, {12, 12}, {28, 26}, {132, 12}, {120, 20}, {108, 28}};
        std::vector<COLORREF> reference;
        for (int paint = 0; paint < 2; ++paint)
        {
            HBITMAP picture = gaugetest::PaintThrough(*pGM, draw);
            for (const CZUVIPoint& at : corners)
            {
                for (size_t i = 0; i < std::size(offsets); ++i)
                {
                    const COLORREF pixel =
                        gaugetest::PixelOf(picture, int(at.x) + offsets[i].x, int(at.y) + offsets[i].y);
                    if (reference.size() < std::size(offsets))
                        reference.push_back(pixel);
                    EXPECT_TRUE(gaugetest::Near(pixel, reference[i], 12))
                        << "paint " << paint << " at " << at.x << ", " << at.y << " offset " << offsets[i].x << ", "
                        << offsets[i].y << ": " << std::hex << pixel << " against " << reference[i];
                }
            }
            ::DeleteObject(picture);
        }
    }
}
