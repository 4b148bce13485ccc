// Trend formulas: least-squares coefficients of each curve kind, degenerate samples that keep no
// coefficients, equation texts, the linear solver, the curve a trend series computes and draws
// against its axes, and a derived formula's own fit.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "uilib/chart/model/ZUVIChartFormula.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace
{
using charttest::CMeasuredChart;
using Trend = CZUVIChartTrendFormula;

// One row of a fitting table, fed to a formula by Fit() or by the test for degenerate samples. The
// coefficients in expected stand in the order GetCoefficients() answers them: slope then
// intercept, factor then exponent or rate, and for a polynomial the highest power first, so {1.,
// -2., 3.} is x^2 - 2x + 3. The degenerate rows leave expected empty and their test does not read
// it.
struct TrendFitCase
{
    const char* name;
    int type;
    int order;
    std::vector<double> y;
    std::vector<double> x;  // empty: the points are numbered from 1
    std::vector<double> expected;
};

// Counts the segments and the curves (with their points) the renderers hand to the chart.
class CSegmentCountingChart : public CMeasuredChart
{
public:
    void OnDrawSeriesLine(CZUVIGraphicsManager*, const CZUVIPoint&, const CZUVIPoint&, CZUVIChartSeries*, int) override
    {
        ++segments;
    }
    // Each call counts as one curve whatever the geometry is, but points are added only when it is
    // a polygon geometry. A curve handed over in another form would show up as curves = 1 with
    // curvePoints = 0.
    void OnDrawSeriesGeometry(CZUVIGraphicsManager*, CZUVIGeometry& geometry, CZUVIChartSeries*, int, int, BOOL,
                              BOOL) override
    {
        ++curves;
        if (auto* pPolygon = DYNAMIC_DOWNCAST(CZUVIPolygonGeometry, &geometry))
            curvePoints += int(pPolygon->GetPoints().GetSize());
    }
    // The counters add up over draws, so a test calls this right before the OnDrawSeries() it
    // wants to measure.
    void Clear() { segments = curves = curvePoints = 0; }
    int segments = 0;
    int curves = 0;
    int curvePoints = 0;
};

// Gives the chart a new series that serves as the input of a trend. The returned pointer is used
// only while the chart lives, and nothing here deletes it. The x list must be empty or at least as
// long as y, because x[i] is read without a check.
CZUVIChartSeries* AddInput(CZUVIChartVisualObject& chart, const std::vector<double>& y, const std::vector<double>& x)
{
    auto* pSeries = new CZUVIChartSeries(&chart, 1, CZUVIChartSeries::TypeSimple);
    chart.AddSeries(pSeries);
    for (size_t i = 0; i < y.size(); ++i)
    {
        // Without x values the points count as x = 1, 2, 3 and so on. That is why y = 2, 4, 6 is
        // expected to fit y = 2x + 0 and not 2x + 2.
        if (x.empty())
            pSeries->AddDataPoint(y[i]);
        else
            pSeries->AddDataPoint(y[i], x[i]);
    }
    return pSeries;
}

// Runs one fit apart from any layout or drawing. Type and order have to be set before
// CalcCoefficients(), which reads them. The chart is declared ahead of the formula, so the formula
// that refers to its series is destroyed first, and the result is returned by value because both
// end here.
std::vector<double> Fit(const TrendFitCase& fit)
{
    CMeasuredChart chart;
    Trend trend;
    trend.SetInputSeries(AddInput(chart, fit.y, fit.x));
    trend.SetTrendType(fit.type);
    trend.SetPolynomialOrder(fit.order);
    trend.CalcCoefficients();
    return trend.GetCoefficients();
}

// The points that count in each sample lie exactly on a known curve, so the least-squares fit has
// to give that curve's own coefficients back. The rows with a "skips" in their name add points
// without a logarithm, which would spoil the result if they were used.
TEST(ChartTrend, CoefficientsOfEachCurveKind)
{
    // In the row that skips y <= 0, the values e and e^4 remain at x = 1 and 4. Their logarithms 1
    // and 4 lie on a line of slope 1 through 0, which gives the factor e^0 = 1 and the rate 1. In
    // the logarithmic row, y = 100 at x = -1 must drop out in the same way.
    const TrendFitCase cases[] = {
        {"linear through 2, 4, 6", Trend::TrendLinear, 0, {2., 4., 6.}, {}, {2., 0.}},
        {"linear with X values", Trend::TrendLinear, 0, {1., 3., 5., 7.}, {0., 1., 2., 3.}, {2., 1.}},
        {"exponential 3 e^0.5x",
         Trend::TrendExponential,
         0,
         {3. * std::exp(.5), 3. * std::exp(1.), 3. * std::exp(1.5), 3. * std::exp(2.)},
         {},
         {3., .5}},
        {"exponential skips y <= 0", Trend::TrendExponential, 0, {std::exp(1.), -4., 0., std::exp(4.)}, {}, {1., 1.}},
        {"logarithmic 2 ln x + 1 skips x <= 0",
         Trend::TrendLogarithmic,
         0,
         {100., 1., 1. + 2. * std::log(2.), 1. + 2. * std::log(4.)},
         {-1., 1., 2., 4.},
         {2., 1.}},
        {"power 2 x^1.5", Trend::TrendPower, 0, {2., 2. * std::pow(2., 1.5), 2. * std::pow(3., 1.5)}, {}, {2., 1.5}},
        {"quadratic x^2 - 2x + 3", Trend::TrendPolynomial, 2, {2., 3., 6., 11., 18.}, {}, {1., -2., 3.}},
        {"order 0 fits a line", Trend::TrendPolynomial, 0, {2., 4., 6.}, {}, {2., 0.}},
        {"order 9 on 3 points is a parabola", Trend::TrendPolynomial, 9, {1., 4., 9.}, {}, {1., 0., 0.}},
    };
    for (const TrendFitCase& fit : cases)
    {
        SCOPED_TRACE(fit.name);
        const std::vector<double> coefficients = Fit(fit);
        // The sizes must agree before the loop starts: it runs to the size of the result and
        // indexes fit.expected with the same i, so a longer result would read past the end.
        ASSERT_EQ(fit.expected.size(), coefficients.size());
        for (size_t i = 0; i < coefficients.size(); ++i)
            EXPECT_NEAR(fit.expected[i], coefficients[i], 1e-6) << "coefficient " << i;
    }
}

TEST(ChartTrend, PolynomialDegreeFollowsOrderAndPointCount)
{
    // The degree is at least 1, at most 6 and at most one less than the number of points; a fit
    // holds one coefficient more than its degree. Order 9 on 5 points gives degree 4 and 5
    // coefficients, on 20 points degree 6 and 7 coefficients. Orders 0 and -3 rise to a line, and
    // order 3 on 2 points falls to one.
    struct Case
    {
        int order, points;
        size_t coefficients;
    } cases[] = {{9, 5, 5}, {9, 20, 7}, {0, 5, 2}, {-3, 5, 2}, {3, 2, 2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "order " << c.order << ", " << c.points << " points");
        std::vector<double> y;
        // The values repeat 0, 1, 2. Their shape does not matter, since only the number of
        // coefficients is compared.
        for (int i = 0; i < c.points; ++i)
            y.push_back(i % 3);
        EXPECT_EQ(c.coefficients, Fit({"", Trend::TrendPolynomial, c.order, y, {}, {}}).size());
    }
}

TEST(ChartTrend, DegenerateSamplesKeepNoCoefficients)
{
    // Every row leaves too little to fit: too few points, no spread in x, or no point whose
    // logarithms exist. In the power row the first point fails by y = -1 and the second by x = -2,
    // so neither remains although each has one usable coordinate.
    const TrendFitCase cases[] = {
        {"polynomial of one point", Trend::TrendPolynomial, 2, {5.}, {}, {}},
        {"exponential without a positive y", Trend::TrendExponential, 0, {0., -1., -2.}, {}, {}},
        {"logarithmic without a positive x", Trend::TrendLogarithmic, 0, {1., 2.}, {-1., 0.}, {}},
        {"power without a usable point", Trend::TrendPower, 0, {-1., 2.}, {1., -2.}, {}},
        {"linear with every x equal", Trend::TrendLinear, 0, {1., 2., 3.}, {2., 2., 2.}, {}},
        {"polynomial with every x equal", Trend::TrendPolynomial, 2, {1., 2., 3.}, {2., 2., 2.}, {}},
        // Equal x whose sums do not cancel exactly: rounding leaves a residue, not a spread.
        {"linear with six x of 8.02",
         Trend::TrendLinear,
         0,
         {1., 2., 3., 4., 5., 6.},
         {8.02, 8.02, 8.02, 8.02, 8.02, 8.02},
         {}},
        {"polynomial with six x of 8.02",
         Trend::TrendPolynomial,
         2,
         {1., 2., 3., 4., 5., 6.},
         {8.02, 8.02, 8.02, 8.02, 8.02, 8.02},
         {}},
        {"logarithmic with six x of 8.02",
         Trend::TrendLogarithmic,
         0,
         {1., 2., 3., 4., 5., 6.},
         {8.02, 8.02, 8.02, 8.02, 8.02, 8.02},
         {}},
        {"linear of no points", Trend::TrendLinear, 0, {}, {}, {}},
        {"no type", Trend::TrendNone, 0, {1., 2.}, {}, {}},
    };
    for (const TrendFitCase& fit : cases)
    {
        SCOPED_TRACE(fit.name);
        CMeasuredChart chart;
        Trend trend;
        trend.SetInputSeries(AddInput(chart, fit.y, fit.x));
        trend.SetTrendType(fit.type);
        trend.SetPolynomialOrder(fit.order);
        // Coefficients are planted before the fit, so that an empty result proves
        // CalcCoefficients() cleared them. With a formula that starts out empty, a fit that simply
        // returned early would pass as well.
        trend.SetCoefficients({7., 7.});
        trend.CalcCoefficients();
        EXPECT_TRUE(trend.GetCoefficients().empty()) << "an earlier fit is not kept either";
        // Without coefficients the formula answers an empty value and not 0, which could be taken
        // for a real point of the curve.
        EXPECT_TRUE(trend.CalcValue(1.).IsEmpty());
        EXPECT_TRUE(trend.CalcValue(3.).IsEmpty());
    }
    // A missing input differs from a degenerate one: CalcCoefficients() then leaves the
    // coefficients set by hand as they are, where a degenerate sample wipes them.
    Trend noInput;
    noInput.SetTrendType(Trend::TrendLinear);
    noInput.SetCoefficients({2., 1.});
    noInput.CalcCoefficients();
    EXPECT_EQ(2u, noInput.GetCoefficients().size()) << "without an input the coefficients stay";
}

TEST(ChartTrend, ValuesWhereTheCurveIsNotDefinedAreEmpty)
{
    // The coefficients are set directly, so CalcValue() is tested apart from any fit. The
    // logarithm has no value at 0 or -1, e^(1000 x 1000) is beyond the range of a double, and
    // -4^0.5 is not real. The polynomial at 2 gives 2 x 8 - 3 x 4 + 0 x 2 + 5 = 9, and the
    // logarithmic curve at 1 gives 2 x 0 + 1 = 1.
    struct Case
    {
        int type;
        std::vector<double> coefficients;
        double x;
        bool empty;
        double value;
    } cases[] = {
        {Trend::TrendLogarithmic, {2., 1.}, 0., true, 0.},
        {Trend::TrendLogarithmic, {2., 1.}, -1., true, 0.},
        {Trend::TrendLogarithmic, {2., 1.}, 1., false, 1.},
        {Trend::TrendExponential, {1., 1000.}, 1000., true, 0.},
        {Trend::TrendPower, {2., .5}, -4., true, 0.},
        {Trend::TrendPower, {2., .5}, 4., false, 4.},
        {Trend::TrendPolynomial, {2., -3., 0., 5.}, 2., false, 9.},
        {Trend::TrendLinear, {2., 1.}, 3., false, 7.},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.x);
        Trend trend;
        trend.SetTrendType(c.type);
        trend.SetCoefficients(c.coefficients);
        const CZUVIChartValue value = trend.CalcValue(c.x);
        EXPECT_EQ(c.empty, bool(value.IsEmpty()));
        // The rows marked empty carry a 0. that is not compared, because an empty value has no
        // number to read.
        if (!c.empty)
        {
            EXPECT_DOUBLE_EQ(c.value, value.GetValue());
        }
    }
}

TEST(ChartTrend, EquationTexts)
{
    // The whole text is compared, so spaces and signs count. Terms with a zero coefficient drop
    // out: {2., -3., 0., 5.} shows no x term, and {0., 0.} still leaves "y = 0". A linear factor
    // of 1 is written when nothing follows it ("y = 1 x") and left out before a constant ("y = x +
    // 3"). Numbers are rounded and not cut: 1.234567 becomes 1.2346.
    struct Case
    {
        int type;
        std::vector<double> coefficients;
        const wchar_t* text;
    } cases[] = {
        {Trend::TrendLinear, {2., 0.}, L"y = 2 x"},
        {Trend::TrendLinear, {1., 0.}, L"y = 1 x"},
        {Trend::TrendLinear, {1., 3.}, L"y = x + 3"},
        {Trend::TrendLinear, {1., -3.}, L"y = x - 3"},
        {Trend::TrendLinear, {0., 3.}, L"y = 3"},
        {Trend::TrendLinear, {0., -3.}, L"y = -3"},
        {Trend::TrendLinear, {2.5, -1.5}, L"y = 2.5 x - 1.5"},
        {Trend::TrendLinear, {0., 0.}, L"y = 0"},
        {Trend::TrendExponential, {2., 0.}, L"y = 2"},
        {Trend::TrendExponential, {1., .5}, L"y = e^0.5x"},
        {Trend::TrendExponential, {3., .5}, L"y = 3 e^0.5x"},
        {Trend::TrendLogarithmic, {0., 2.}, L"y = 2"},
        {Trend::TrendLogarithmic, {0., -2.}, L"y = -2"},
        {Trend::TrendLogarithmic, {1., 2.}, L"y = ln(x) + 2"},
        {Trend::TrendLogarithmic, {1., -2.}, L"y = ln(x) - 2"},
        {Trend::TrendLogarithmic, {3., -2.}, L"y = 3 ln(x) - 2"},
        {Trend::TrendLogarithmic, {1., 0.}, L"y = ln(x)"},
        {Trend::TrendLogarithmic, {3., 0.}, L"y = 3 ln(x)"},
        {Trend::TrendPower, {1., 1.}, L"y = x"},
        {Trend::TrendPower, {1., 0.}, L"y = 1"},
        {Trend::TrendPower, {1., 2.}, L"y = x^2"},
        {Trend::TrendPower, {3., 1.}, L"y = 3 x"},
        {Trend::TrendPower, {3., 0.}, L"y = 3"},
        {Trend::TrendPower, {3., 2.}, L"y = 3 x^2"},
        {Trend::TrendPolynomial, {2., -3., 0., 5.}, L"y = 2 x^3 - 3 x^2 + 5"},
        {Trend::TrendPolynomial, {-1., 2., 1.}, L"y =  - 1 x^2 + 2 x + 1"},
        {Trend::TrendPolynomial, {1.234567, 0.}, L"y = 1.2346 x"},
        {Trend::TrendNone, {1., 2.}, L""},
    };
    for (const Case& c : cases)
    {
        Trend trend;
        trend.SetTrendType(c.type);
        trend.SetCoefficients(c.coefficients);
        EXPECT_EQ(CString(c.text), trend.GetEquationText());
    }
}

TEST(ChartTrend, SolverSwapsAZeroPivotAndRefusesSingularSystems)
{
    // The rows read 2b = 4, a + b = 3 and 4c = 8, so the solution is 1, 2, 2. The first row has a
    // zero in the first column; dividing by it would fail, and the solver has to exchange it with
    // the second row first.
    std::vector<std::vector<double>> a = {{0., 2., 0.}, {1., 1., 0.}, {0., 0., 4.}};
    std::vector<double> r = {4., 3., 8.};
    std::vector<double> s;
    ASSERT_TRUE(SolveLinearSystem(a, r, s));
    ASSERT_EQ(3u, s.size());
    EXPECT_DOUBLE_EQ(1., s[0]);
    EXPECT_DOUBLE_EQ(2., s[1]);
    EXPECT_DOUBLE_EQ(2., s[2]);

    // The second row is twice the first, on the right side too. The system has endless solutions
    // and not none, but without a single answer the solver still has to refuse it.
    std::vector<std::vector<double>> singular = {{1., 2.}, {2., 4.}};
    std::vector<double> r2 = {1., 2.};
    EXPECT_FALSE(SolveLinearSystem(singular, r2, s));
    std::vector<std::vector<double>> notSquare = {{1., 2.}};
    std::vector<double> r3 = {1.};
    EXPECT_FALSE(SolveLinearSystem(notSquare, r3, s));
}

// X from x = 100 to 500 showing 0..100, Y from y = 400 up to 100 showing 0..1000.
struct TrendChart : testing::Test
{
    // Fixes the pixel geometry the tests calculate with. With the ranges set in Position(), one X
    // unit is 400 / 100 = 4 pixels and one Y unit 300 / 1000 = 0.3 pixels, with Y counted upwards
    // from 400. The value 21 therefore lies at 400 - 6.3 = 393.7.
    TrendChart()
    {
        charttest::PlaceHorizontal(x, 100., 500.);
        charttest::PlaceVertical(y);
        chart.SetDiagramRect(CZUVIRect(100., 100., 500., 400.));
        chart.SetRect(CZUVIRect(0., 0., 600., 500.));
    }
    CZUVIChartSeries* AddTrend(CZUVIChartSeries* pInput, int type)
    {
        return AttachTrend(new CZUVIChartSeries(&chart, 1, CZUVIChartSeries::TypeSimple), pInput, type);
    }
    // Being a template, it hands back the owner in its own type, which the animation test needs to
    // call Step(). The local formula ends with this method while Curve() reads the owner's formula
    // later, so the tests count on SetFormula() keeping one of its own.
    template <class Owner>
    Owner* AttachTrend(Owner* pOwner, CZUVIChartSeries* pInput, int type)
    {
        chart.AddSeries(pOwner);
        Trend trend;
        trend.SetInputSeries(pInput);
        trend.SetTrendType(type);
        pOwner->SetFormula(&trend);
        return pOwner;
    }
    // Sets the ranges before the positions, since the curve's points are calculated from them. A
    // test calls it again after a new formula or an animation step, because the points of the
    // curve change only with a new calculation.
    void Position()
    {
        x.SetDisplayDataBetweenTickMarks(FALSE);
        x.SetFixedDisplayRange(0., 100.);
        y.SetFixedDisplayRange(0., 1000.);
        chart.RecalcDataPointPositions(pGM.get());
    }
    // The owner must carry a trend formula, as the result of the cast is used unchecked. The
    // reference leads into that formula: a later Position() changes what it shows and a new
    // formula replaces it, so values to be kept must be copied.
    static const CZUVIPointsArray& Curve(const CZUVIChartSeries& owner)
    {
        return DYNAMIC_DOWNCAST(CZUVIChartTrendFormula, owner.GetFormula())->GetPoints();
    }

    // The chart has to be declared before x and y: members are initialised in the order of their
    // declaration, and both references are taken from it.
    CSegmentCountingChart chart;
    CZUVIChartAxis& x = *chart.GetChartAxis(2);
    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    std::unique_ptr<CZUVIGraphicsManager> pGM{CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI)};
};

TEST_F(TrendChart, CurvesRunOverTheAxisOnePointAPixel)
{
    // The x values span 10 to 40 only, yet both curves are expected over the full axis from 0 to
    // 100.
    CZUVIChartSeries* pInput = AddInput(chart, {1., 2., 4., 8.}, {10., 20., 30., 40.});
    CZUVIChartSeries* pExponential = AddTrend(pInput, Trend::TrendExponential);
    CZUVIChartSeries* pLinear = AddTrend(pInput, Trend::TrendLinear);
    Position();

    const CZUVIPointsArray& curve = Curve(*pExponential);
    ASSERT_EQ(401, curve.GetSize()) << "400 pixels from 0 to 100 in steps of 0.25";
    EXPECT_DOUBLE_EQ(100., curve[0].x);
    EXPECT_DOUBLE_EQ(500., curve[400].x) << "the last point lies on the end";
    EXPECT_DOUBLE_EQ(101., curve[1].x);
    ASSERT_EQ(2, Curve(*pLinear).GetSize()) << "a straight line takes its two ends";
    EXPECT_DOUBLE_EQ(100., Curve(*pLinear)[0].x);
    EXPECT_DOUBLE_EQ(500., Curve(*pLinear)[1].x);
    // The fitted line y = 0.23 x - 2 gives 21 at x = 100: y = 400 - 21 x 0.3.
    EXPECT_NEAR(400. - 21. * .3, Curve(*pLinear)[1].y, 1e-9);
    // The series' range comes from the drawn curve and not from the input, whose values lie
    // between 1 and 8. The line is -2 at x = 0 and 21 at x = 100. The argument 0 asks for the Y
    // range, 1 for the X range.
    ASSERT_FALSE(pLinear->GetMaxValue(0).IsEmpty());
    EXPECT_NEAR(21., pLinear->GetMaxValue(0).GetValue(), 1e-9) << "the curve gives its series' range";
    EXPECT_NEAR(-2., pLinear->GetMinValue(0).GetValue(), 1e-9);

    EXPECT_NE(pExponential->GetFormula(), nullptr);
    EXPECT_EQ(pExponential, pExponential->GetFormula()->GetOwnerSeries());
    chart.Clear();
    // All 401 points must arrive in one geometry call; a curve drawn piece by piece would raise
    // the segment counter instead.
    pExponential->GetChartImpl()->OnDrawSeries(pGM.get(), chart.GetDiagramRect(), pExponential);
    EXPECT_EQ(1, chart.curves) << "the curve is drawn whole";
    EXPECT_EQ(401, chart.curvePoints);
    EXPECT_EQ(0, chart.segments);
}

TEST_F(TrendChart, NumberedInputsAndCustomRanges)
{
    // With numbered points the curve keeps to the input, unlike the one over explicit x values. It
    // runs from 1 to 4, that is from 100 + 1 x 4 = 104 to 100 + 4 x 4 = 116.
    CZUVIChartSeries* pInput = AddInput(chart, {2., 4., 6., 8.}, {});
    CZUVIChartSeries* pOwner = AddTrend(pInput, Trend::TrendLinear);
    Position();
    ASSERT_EQ(2, Curve(*pOwner).GetSize());
    EXPECT_DOUBLE_EQ(104., Curve(*pOwner)[0].x) << "from the first point at x = 1";
    EXPECT_DOUBLE_EQ(116., Curve(*pOwner)[1].x) << "to the last at x = 4";

    // A polynomial of order 1 is a straight line too, but it is walked point by point where the
    // linear type takes two ends. The range 50 to 60 is cut into 400 steps of 0.025 and lies
    // between the pixels 300 and 340.
    Trend ranged;
    ranged.SetInputSeries(pInput);
    ranged.SetTrendType(Trend::TrendPolynomial);
    ranged.SetPolynomialOrder(1);
    ranged.SetXRange(50., 60.);
    pOwner->SetFormula(&ranged);
    Position();
    ASSERT_EQ(401, Curve(*pOwner).GetSize()) << "a custom range is walked in as many steps as the axis has pixels";
    EXPECT_DOUBLE_EQ(300., Curve(*pOwner)[0].x);
    EXPECT_DOUBLE_EQ(340., Curve(*pOwner)[400].x);
    ASSERT_FALSE(pOwner->GetMinValue(1).IsEmpty());
    EXPECT_DOUBLE_EQ(50., pOwner->GetMinValue(1).GetValue()) << "a custom range widens the series' X range";
    EXPECT_DOUBLE_EQ(60., pOwner->GetMaxValue(1).GetValue());
}

// A formula of the application's own that answers a fixed line in place of the least-squares one.
class CFixedLineFormula : public CZUVIChartTrendFormula
{
protected:
    // Recalc() reaches this override through the linear trend type. It sets the coefficients of y
    // = 10x and never looks at the input.
    void CalcLinear() override { SetCoefficients({10., 0.}); }
};

TEST_F(TrendChart, ADerivedFitGivesTheCurve)
{
    CZUVIChartSeries* pInput = AddInput(chart, {2., 4., 6., 8.}, {});
    CZUVIChartSeries* pOwner = AddTrend(pInput, Trend::TrendLinear);
    x.SetDisplayDataBetweenTickMarks(FALSE);
    x.SetFixedDisplayRange(0., 100.);
    y.SetFixedDisplayRange(0., 1000.);
    // This formula is not attached with SetFormula(), so its owner and input are set by hand
    // before Recalc(). The owner's own trend would give y = 2x and a maximum of 8; the 40 read
    // from the owner at the end shows that the derived formula passed on its range.
    CFixedLineFormula fixed;
    fixed.SetOwnerSeries(pOwner);
    fixed.SetInputSeries(pInput);
    fixed.SetTrendType(Trend::TrendLinear);
    fixed.Recalc();

    EXPECT_EQ((std::vector<double>{10., 0.}), fixed.GetCoefficients()) << "not the fitted y = 2 x";
    ASSERT_EQ(2, fixed.GetPoints().GetSize());
    EXPECT_DOUBLE_EQ(400. - 10. * .3, fixed.GetPoints()[0].y) << "y = 10 at x = 1";
    EXPECT_DOUBLE_EQ(400. - 40. * .3, fixed.GetPoints()[1].y) << "y = 40 at x = 4";
    EXPECT_DOUBLE_EQ(40., pOwner->GetMaxValue(0).GetValue());
}

// An owner whose animation steps where the test says.
class CSteppedOwner : public CZUVIChartSeries
{
public:
    explicit CSteppedOwner(CZUVIChartVisualObject* pChart) : CZUVIChartSeries(pChart, 1, TypeSimple) {}
    // Reports a chosen progress as if the animation had reached it, so the test depends on no
    // timer.
    void Step(double progress) { OnAnimationValueChanged(m_currentValue, progress); }
};

// While its owner grows, the curve grows with it from the value 0 at y = 400; the range stays that
// of the whole curve. Other runs leave the curve whole.
TEST_F(TrendChart, CurvesGrowWithTheirOwnersRun)
{
    CZUVIChartSeries* pInput = AddInput(chart, {100., 150., 220., 330.}, {10., 20., 30., 40.});
    auto* pOwner = AttachTrend(new CSteppedOwner(&chart), pInput, Trend::TrendExponential);
    Position();
    // The heights are copied, because Curve() answers a reference whose points the next Position()
    // overwrites.
    std::vector<double> full;
    for (int i = 0; i < Curve(*pOwner).GetSize(); ++i)
        full.push_back(Curve(*pOwner)[i].y);
    ASSERT_EQ(401u, full.size());
    const double top = pOwner->GetMaxValue(0).GetValue();

    struct Case
    {
        int style;
        double progress;
        double scale;
    };
    // Style 2 scales the curve by its progress; style 4 is a run that must leave it whole, hence
    // the scale 1 at half way.
    for (const Case& c : {Case{2, .5, .5}, Case{2, .25, .25}, Case{4, .5, 1.}})
    {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " at " << c.progress);
        ASSERT_TRUE(pOwner->StartAnimation(30., c.style, 0));
        pOwner->Step(c.progress);
        Position();
        ASSERT_EQ(full.size(), size_t(Curve(*pOwner).GetSize()));
        // Compares the points 0, 100, 200, 300 and 400. A point's height above the base line at
        // 400 is scaled: one that stood at 300 is 100 pixels high, so at a quarter of the run it
        // lies at 400 - 25 = 375.
        for (size_t i = 0; i < full.size(); i += 100)
            EXPECT_NEAR(400. - (400. - full[i]) * c.scale, Curve(*pOwner)[int(i)].y, 1e-6) << "point " << i;
        EXPECT_DOUBLE_EQ(top, pOwner->GetMaxValue(0).GetValue());
        // Ends the run before the next case starts its own, so that no progress carries over.
        pOwner->StopAnimation(TRUE);
    }
    Position();
    EXPECT_DOUBLE_EQ(full.back(), Curve(*pOwner)[400].y) << "after the run";
}

TEST_F(TrendChart, DegenerateFitsDrawNothing)
{
    // None of the values -1, -2 and 0 has a logarithm, so the exponential fit keeps no
    // coefficients. The lack of them must carry through to the points, the owner's range and the
    // drawing.
    CZUVIChartSeries* pInput = AddInput(chart, {-1., -2., 0.}, {});
    CZUVIChartSeries* pOwner = AddTrend(pInput, Trend::TrendExponential);
    Position();
    EXPECT_EQ(0, Curve(*pOwner).GetSize());
    EXPECT_TRUE(pOwner->GetMaxValue(0).IsEmpty()) << "no range from a curve that is not there";
    chart.Clear();
    pOwner->GetChartImpl()->OnDrawSeries(pGM.get(), chart.GetDiagramRect(), pOwner);
    EXPECT_EQ(0, chart.segments + chart.curves);

    pOwner->SetFormula(nullptr);
    EXPECT_EQ(nullptr, pOwner->GetFormula());
}
}  // namespace
