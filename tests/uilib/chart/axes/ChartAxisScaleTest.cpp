// The scale of an axis: nice units, rounding with headroom, the displayed range, label texts, and
// the refusal of hostile steps, bases and formats.
#include "tests/uilib/chart/ChartTestSupport.h"

#include <cfloat>
#include <cmath>
#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

namespace
{
using charttest::AddLine;
using charttest::CMeasuredChart;

// A 300-pixel primary Y axis of a chart whose one series holds the two values. Labels measure 12
// high plus 2 + 2 padding: 16.
struct ScaledAxis
{
    explicit ScaledAxis(std::initializer_list<double> values) { AddLine(chart, values); }

    // The order matters: the unit depends on the pixel length and on the data range, so the axis
    // is placed first, then measures its data, then picks its units. Settings such as a log scale
    // or a step must be made before this call.
    CZUVIChartAxis& Compute()
    {
        CZUVIChartAxis& axis = *chart.GetChartAxis(0);
        charttest::PlaceVertical(axis);
        axis.CalcDataRange();
        axis.CalcMajorMinorUnits(nullptr);
        return axis;
    }

    CMeasuredChart chart;
};

TEST(ChartAxisScale, UnitsAndDisplayedRangeOfAVerticalAxis)
{
    struct Case
    {
        double low, high;
        double unit;
        int intervals;
        double shownLow, shownHigh;
    };
    // In the first two rows the interval count is the shown range over the unit, 100 / 20 and 120
    // / 20. In the last two it is not: 79..89 spans ten units with a count of 8, and 3..6 spans
    // three with a count of 2, so neither figure can be derived from the other.
    const Case cases[] = {
        {3., 87., 20., 5, 0., 100.},  // starts at zero; 87 x 1.06 rounds the top past 90
        {-13., 87., 20., 6, -20., 100.},
        {80., 87., 1., 8, 79., 89.},  // far from zero: the scale starts near the data
        {5., 5., 1., 2, 3., 6.},      // one value: no division by a zero range
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.low << ".." << test.high);
        ScaledAxis scaled{test.low, test.high};
        const CZUVIChartAxis& axis = scaled.Compute();
        EXPECT_DOUBLE_EQ(test.unit, axis.GetMajorUnit());
        EXPECT_EQ(test.intervals, axis.GetIntervalCount());
        EXPECT_DOUBLE_EQ(test.shownLow, axis.GetMinDisplayedValue());
        EXPECT_DOUBLE_EQ(test.shownHigh, axis.GetMaxDisplayedValue());
        EXPECT_TRUE(axis.IsScaleComputed());
    }
}

TEST(ChartAxisScale, NiceUnitsAndRounding)
{
    CZUVIChartAxisY axis;
    // With the headroom factor 100 x 1.05 / 10 is 10.5, just past 10, so the next nice unit is 20.
    // Five intervals need 21 and get 50. A zero or infinite range has no usable quotient and falls
    // back to 1.
    EXPECT_DOUBLE_EQ(20., axis.CalcNiceMajorUnit(10, 100., 1.05));
    EXPECT_DOUBLE_EQ(50., axis.CalcNiceMajorUnit(5, 100., 1.05));
    EXPECT_DOUBLE_EQ(1., axis.CalcNiceMajorUnit(10, 0., 1.05));
    EXPECT_DOUBLE_EQ(1., axis.CalcNiceMajorUnit(10, std::numeric_limits<double>::infinity(), 1.05));

    struct Case
    {
        double value, unit, factor, expected;
    };
    // The value takes the factor first and is then rounded upwards: 87 x 1.06 = 92.22 goes to 100
    // and .7738 to .8. Upwards also holds below zero, where -13.78 goes to -10 and not to -15.
    // Zero itself moves one whole unit up.
    const Case cases[] = {{87., 10., 1.06, 100.}, {.73, .1, 1.06, .8}, {-13., 5., 1.06, -10.}, {0., 20., 1., 20.}};
    for (const Case& test : cases)
        EXPECT_NEAR(test.expected, axis.RoundToMajorUnit(test.value, test.unit, test.factor), 1e-12)
            << test.value << " to " << test.unit;
}

TEST(ChartAxisScale, RoundingStaysFiniteWhereIntegersWouldOverflow)
{
    CZUVIChartAxisY axis;
    // 1e300 / 3 is far beyond a 64-bit integer, so counting whole units in one would overflow. The
    // bound just under 1e300 catches a result that collapsed to something small.
    const double huge = axis.RoundToMajorUnit(1e300, 3., 1.06);
    EXPECT_TRUE(std::isfinite(huge));
    EXPECT_GT(huge, 1e300 * .99);
    const double tinyUnit = axis.RoundToMajorUnit(5., 1e-300, 1.06);
    EXPECT_TRUE(std::isfinite(tinyUnit));
    EXPECT_GE(tinyUnit, 5.);
    // 9.2e18 still fits a signed 64-bit integer, but 9.2e18 x 1.06 / .5 is about 1.95e19 and does
    // not.
    EXPECT_TRUE(std::isfinite(axis.RoundToMajorUnit(9.2e18, .5, 1.06)));
    // A value that is not a number comes back as such, while an unusable unit leaves the value as
    // it was, without the factor.
    EXPECT_TRUE(std::isnan(axis.RoundToMajorUnit(std::nan(""), 1., 1.06)));
    EXPECT_DOUBLE_EQ(7., axis.RoundToMajorUnit(7., std::nan(""), 1.06));
    for (const double unit : {-5., -.5})
        EXPECT_DOUBLE_EQ(7., axis.RoundToMajorUnit(7., unit, 1.06)) << "a unit below 0 rounds nothing: " << unit;
}

// A fixed unit finer than the doubles far from zero: the rounding stays finite and above the value,
// where dividing by the unit would give infinity and an axis without ticks.
TEST(ChartAxisScale, ATinyUnitFarFromZeroRoundsToAFiniteValueAbove)
{
    CZUVIChartAxisY axis;
    struct Case
    {
        double value, unit;
    };
    // 1e300 / 1e-300 overflows even a double. Near 1e20 neighbouring doubles lie 16384 apart, so
    // adding a unit of 1e-5 changes nothing, and DBL_MAX has no room for the 1.06 headroom.
    const Case cases[] = {{1e300, 1e-300}, {-1e300, 1e-300}, {1e20, 1e-5}, {-1e20, 3e-7}, {DBL_MAX, .25}};
    for (const Case& c : cases)
    {
        const double rounded = axis.RoundToMajorUnit(c.value, c.unit, 1.06);
        EXPECT_TRUE(std::isfinite(rounded)) << c.value << " by " << c.unit;
        EXPECT_GE(rounded, c.value) << c.value << " by " << c.unit;
    }
}

TEST(ChartAxisScale, HostileStepsBasesAndFormatsAreRefused)
{
    CZUVIChartAxisY axis;
    const double inf = std::numeric_limits<double>::infinity();
    for (const double step : {-1., std::nan(""), inf, -inf})
        EXPECT_FALSE(axis.SetMajorUnitStep(step)) << step;
    EXPECT_TRUE(axis.SetMajorUnitStep(5.));
    EXPECT_TRUE(axis.SetMajorUnitStep(0.)) << "0 clears the step";
    for (const double unit : {-2., std::nan(""), inf})
        EXPECT_FALSE(axis.SetFixedMajorUnit(unit, TRUE)) << unit;
    // The refused calls above must not leave the axis half switched to a fixed unit.
    EXPECT_FALSE(axis.IsFixedMajorUnit());
    // A base has to be finite and above 1: the logarithm of 1 is 0, which would be divided by, and
    // bases of 0 or less have no real logarithm.
    for (const double base : {1., .5, 0., -10., std::nan(""), inf})
        EXPECT_FALSE(axis.SetLogScale(TRUE, base)) << base;
    EXPECT_FALSE(axis.IsLogScale());
    EXPECT_TRUE(axis.SetLogScale(TRUE, 2.));
    EXPECT_FALSE(axis.SetFixedMajorUnit(5., TRUE)) << "a logarithmic axis keeps its units";
    // Bases past the int range stay valid: their minor parts stop at the walks' cap.
    struct LogCase
    {
        double base;
        int minorParts;
    };
    // Base 10 has the nine parts 1 to 9 in a decade. 4294967296 is 2 to the 32nd, so its parts no
    // longer fit an int and the count has to be capped before it is converted.
    for (const LogCase& c : {LogCase{10., 9}, LogCase{4294967296., CZUVIChartAxis::MaxLabelWalk},
                             LogCase{1e300, CZUVIChartAxis::MaxLabelWalk}})
    {
        ScaledAxis logAxis{3., 870.};
        ASSERT_TRUE(logAxis.chart.GetChartAxis(0)->SetLogScale(TRUE, c.base)) << c.base;
        EXPECT_EQ(c.minorParts, logAxis.Compute().m_nMinorUnitCount) << c.base;
    }

    // The format is applied to one double, so it must hold exactly one floating-point conversion.
    // %s, %n and %p would read the number as a pointer, a second conversion or a * would take an
    // argument that is not there, and 999 places or columns would ask for a huge text.
    const LPCTSTR refused[] = {_T("%s"),  _T("%n"),   _T("%d"), _T("%f %f"), _T("%*f"), _T("%.999f"), _T("%999f"),
                               _T("%lf"), _T("text"), _T("%"),  _T("%.2f%"), _T("%p"),  _T("%x%f")};
    for (const LPCTSTR format : refused)
        EXPECT_FALSE(axis.SetLabelFormat(format)) << CStringA(format).GetString();
    // Flags, a modest width and precision, literal text and a doubled percent sign stay allowed.
    for (const LPCTSTR format : {_T("%.2f%%"), _T("$%+08.3f"), _T("%G"), _T("%e units")})
        EXPECT_TRUE(axis.SetLabelFormat(format)) << CStringA(format).GetString();
}

TEST(ChartAxisScale, LabelTexts)
{
    CZUVIChartAxisY axis;
    CString text;
    axis.SetFixedMajorUnit(1., TRUE);
    ScaledAxis scaled{0., 10.};
    CZUVIChartAxis& shown = scaled.Compute();
    struct Case
    {
        double value;
        LPCTSTR expected;
    };
    // Whole values show no decimals and 2.5 keeps the one it needs.
    for (const Case& test : {Case{5., _T("5")}, Case{1., _T("1")}, Case{0., _T("0")}, Case{2.5, _T("2.5")}})
    {
        shown.GetDisplayedLabel(test.value, text);
        EXPECT_STREQ(test.expected, text) << test.value;
    }
    ASSERT_TRUE(shown.SetLabelFormat(_T("%.1f%%")));
    shown.GetDisplayedLabel(5., text);
    EXPECT_STREQ(_T("5.0%"), text);

    ScaledAxis large{0., 2e9};
    CZUVIChartAxis& big = large.Compute();
    // At this size the automatic format changes to an exponent, while the 2e6 axis below still
    // writes its digits out.
    ASSERT_DOUBLE_EQ(5e8, big.GetMajorUnit());
    big.GetDisplayedLabel(1e9, text);
    EXPECT_STREQ(_T("1E+09"), text);

    // The default formats group the digits as the user's locale does (threes here); a format the
    // caller set is kept as it is.
    TCHAR separator[8] = {};
    // The separator is read from the system, so the expected texts hold whichever character the
    // user's locale has.
    ASSERT_GT(GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, separator, 8), 0);
    ScaledAxis million{0., 2e6};
    CZUVIChartAxis& grouped = million.Compute();
    grouped.GetDisplayedLabel(1e6, text);
    EXPECT_EQ(CString(_T("1")) + separator + _T("000") + separator + _T("000"), text);
    grouped.GetDisplayedLabel(-1500., text);
    EXPECT_EQ(CString(_T("-1")) + separator + _T("500"), text);
    ASSERT_TRUE(grouped.SetLabelFormat(_T("%.0f")));
    grouped.GetDisplayedLabel(1e6, text);
    EXPECT_STREQ(_T("1000000"), text);
}

TEST(ChartAxisScale, LogarithmicRange)
{
    ScaledAxis scaled{3., 870.};
    ASSERT_TRUE(scaled.chart.GetChartAxis(0)->SetLogScale(TRUE, 10.));
    const CZUVIChartAxis& axis = scaled.Compute();
    // The top is the power of ten above 870. The bottom is .1, one decade below the 1 that lies
    // under the smallest value 3.
    EXPECT_NEAR(.1, axis.GetMinDisplayedValue(), 1e-12);
    EXPECT_NEAR(1000., axis.GetMaxDisplayedValue(), 1e-9);

    ScaledAxis withZero{0., 870.};
    ASSERT_TRUE(withZero.chart.GetChartAxis(0)->SetLogScale(TRUE, 10.));
    // Zero has no decade to start from, so the scale begins at 1.
    EXPECT_DOUBLE_EQ(1., withZero.Compute().GetMinDisplayedValue());
}

TEST(ChartAxisScale, MajorUnitStepMovesTheUnitToAMultiple)
{
    ScaledAxis tens{0., 87.};
    ASSERT_TRUE(tens.chart.GetChartAxis(0)->SetMajorUnitStep(15.));
    // Both results match the whole steps in the unit plus one: 20 holds one 15 and becomes 2 x 15,
    // 10 holds two 5s and becomes 3 x 5.
    EXPECT_DOUBLE_EQ(30., tens.Compute().GetMajorUnit()) << "20 becomes the next multiple of 15";

    ScaledAxis fives{0., 87.};
    ASSERT_TRUE(fives.chart.GetChartAxis(0)->SetMajorUnitStep(5.));
    EXPECT_DOUBLE_EQ(15., fives.Compute().GetMajorUnit()) << "a unit of 10 moves to the multiple above it";
}

TEST(ChartAxisScale, TinyFixedUnitMeasuresABoundedNumberOfLabels)
{
    ScaledAxis scaled{0., 100.};
    CZUVIChartAxis& axis = *scaled.chart.GetChartAxis(0);
    // 0..100 in units of 1e-9 would be 1e11 labels if the walk measured them one by one.
    ASSERT_TRUE(axis.SetFixedMajorUnit(1e-9, TRUE));
    // Counting starts here, so the bound covers both the units pass and the label pass below.
    scaled.chart.m_nMeasured = 0;
    scaled.Compute().CalcMaxLabelSize(nullptr);
    EXPECT_LE(scaled.chart.m_nMeasured, 4 * 300 + 2) << "about four labels per pixel at most";
    // The capped walk must still measure something, or the axis would reserve no room for its
    // labels.
    EXPECT_GT(axis.GetLabelSize().cy, 0.);
}

TEST(ChartAxisScale, HundredPercentStackFixesTheTopAt100)
{
    CMeasuredChart chart;
    AddLine(chart, {60., 30.}, CZUVIChartSeries::TypeStacked100);
    AddLine(chart, {39.7, 70.}, CZUVIChartSeries::TypeStacked100);
    CZUVIChartAxis& axis = *chart.GetChartAxis(0);
    charttest::PlaceVertical(axis);
    // In a 100% stack a share depends on both series, and the second was added after the first, so
    // both are recalculated before the axis reads their ranges.
    chart.GetSeries(0)->RecalcMinMaxValues();
    chart.GetSeries(1)->RecalcMinMaxValues();
    axis.CalcDataRange();
    EXPECT_TRUE(axis.IsFixedMaximumDisplayValue());
    // The top stays at exactly 100; with the usual headroom 100 x 1.06 would have been rounded up
    // to a further unit.
    EXPECT_DOUBLE_EQ(100., axis.GetMaxValue());
    EXPECT_DOUBLE_EQ(0., axis.GetMinValue());
}

TEST(ChartAxisScale, AutomaticCrossingOnThePerpendicularAxis)
{
    struct Case
    {
        double low, high;
        BOOL category;
        double expected;
    };
    // The crossing is at 0 if the range holds it, otherwise at the end nearer to 0: 3 for 3..9 and
    // -3 for -9..-3. A category axis crosses at its first category, 1, even when its range holds
    // 0.
    const Case cases[] = {{-5., 5., FALSE, 0.}, {-5., 5., TRUE, 1.}, {3., 9., FALSE, 3.}, {-9., -3., FALSE, -3.}};
    for (const Case& test : cases)
    {
        CMeasuredChart chart;
        CZUVIChartAxis& x = *chart.GetChartAxis(2);
        CZUVIChartAxis& y = *chart.GetChartAxis(0);
        charttest::PlaceVertical(y);
        y.SetFixedDisplayRange(test.low, test.high);
        if (test.category)
        {
            // A vertical category axis as the perpendicular one: an X axis turned upright.
            auto* pCategory = new CZUVIChartAxisX(-1, CZUVIChartAxis::PositionLeft, &chart);
            pCategory->SetVertical(TRUE);
            pCategory->SetFixedDisplayRange(test.low, test.high);
            chart.AddAxis(pCategory);
            // Without this link x would go on using the value axis y, and the category case would
            // give 0.
            x.m_pPerpendicularAxis = pCategory;
        }
        EXPECT_DOUBLE_EQ(test.expected, x.GetCrossingPosition(FALSE)) << test.low << ".." << test.high;
    }
}
}  // namespace

namespace
{
// A date axis takes a date picture; a number format set before it became one shows the locale's date.
TEST(ChartAxisScale, DateAxesTakeDatePicturesAndShowNumberFormatsAsTheDefaultDate)
{
    CZUVIChartAxisX axis;
    CString text;
    EXPECT_FALSE(axis.SetLabelFormat(_T("yyyy'-'MM'-'dd"))) << "a picture is no number format";
    ASSERT_TRUE(axis.SetLabelFormat(_T("%.1f")));
    // The flag is set after the number format was accepted, which leaves the axis with a format
    // that cannot show a date.
    axis.m_bIsDateAxis = TRUE;
    SYSTEMTIME time{};
    ASSERT_TRUE(VariantTimeToSystemTime(45000., &time));
    TCHAR expected[128] = {};
    // The expected text comes from the same system call for the same day, so the comparison holds
    // in any locale. LOCALE_NOUSEROVERRIDE leaves out the user's own changes to the date format.
    ASSERT_GT(GetDateFormat(LOCALE_USER_DEFAULT, LOCALE_NOUSEROVERRIDE, &time, nullptr, expected, 128), 0);
    axis.GetDisplayedLabel(45000., text);
    EXPECT_STREQ(expected, text);

    ASSERT_TRUE(axis.SetLabelFormat(_T("yyyy'-'MM'-'dd")));
    axis.GetDisplayedLabel(45000., text);
    EXPECT_STREQ(_T("2023-03-15"), text);
    // Back on numbers, the picture leaves the automatic format.
    axis.m_bIsDateAxis = FALSE;
    axis.GetDisplayedLabel(5., text);
    EXPECT_STREQ(_T("5"), text);
}

TEST(ChartAxisScale, DateAxisStepsByTheClosestPointDistance)
{
    CMeasuredChart chart;
    CZUVIChartSeries* pSeries = AddLine(chart, {});
    // Twenty points two days apart but the first two, one day apart.
    for (int i = 0; i < 20; ++i)
        pSeries->AddDataPoint(1., 45000. + std::max(2 * i - 1, 0));
    CZUVIChartAxis& x = *chart.GetChartAxis(2);
    charttest::PlaceHorizontal(x, 100., 400.);
    x.m_bIsDateAxis = TRUE;
    x.CalcDataRange();
    x.CalcMajorMinorUnits(nullptr);
    EXPECT_DOUBLE_EQ(1., x.GetMajorUnit());
    EXPECT_DOUBLE_EQ(44999., x.GetMinDisplayedValue()) << "one distance before the first point";
    EXPECT_DOUBLE_EQ(45038., x.GetMaxDisplayedValue());

    // A saved state is what makes the axis count as zoomed for the interval count below.
    x.SaveState();
    x.SetFixedDisplayRange(45000., 45006.);
    EXPECT_EQ(6, x.GetMajorIntervalCount(-1)) << "a zoomed date axis counts point distances";
    x.m_bScrollEnabled = FALSE;
    // 1e15 intervals of one day do not fit an int, so the count has to be limited before it is
    // converted.
    x.SetFixedDisplayRange(45000., 45000. + 1e15);
    const int farCount = x.GetMajorIntervalCount(-1);
    EXPECT_GE(farCount, 0) << "a far range is still a count";
    EXPECT_LE(farCount, CZUVIChartAxis::MaxLabelWalk);
}

}  // namespace
