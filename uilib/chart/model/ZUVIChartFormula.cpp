/*
 * Fits trend curves to the first input series by least squares and turns them into screen points
 * for the series that owns the formula. Recalc drives the work: it empties the point list,
 * computes the coefficients, settles the x range and step, and sends each x through CalcValue and
 * AddCurvePoint. The coefficients are the state shared by these steps, and their order and meaning
 * depend on the trend type, so after a change of type or data they must be computed again before
 * CalcValue or GetEquationText is used. The virtual formula takes its values from the owner series
 * or a function pointer instead.
 */
#include "uilib/chart/model/ZUVIChartFormula.h"

#include "uilib/chart/axes/ZUVIChartAxis.h"
#include "uilib/chart/model/ZUVIChartFormats.h"
#include "uilib/chart/series/ZUVIChartSeries.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

// A class declared with IMPLEMENT_DYNAMIC cannot be created through its runtime class, so
// CreateCopy returns null for it; a new formula that is to be copied needs IMPLEMENT_DYNCREATE.
IMPLEMENT_DYNAMIC(CZUVIChartBaseFormula, CObject)
IMPLEMENT_DYNCREATE(CZUVIChartTrendFormula, CZUVIChartBaseFormula)
IMPLEMENT_DYNCREATE(CZUVIChartVirtualFormula, CZUVIChartTrendFormula)
IMPLEMENT_DYNAMIC(CZUVIChartAdvancedFormula, CZUVIChartBaseFormula)

namespace
{
// Sums over the samples of a two-coefficient least-squares line through (u, w).
struct LineSums
{
    void Add(double u, double w)
    {
        ++n;
        su += u;
        sw += w;
        suw += u * w;
        suu += u * u;
    }
    // Slope and intercept; FALSE when there are no samples or the u do not spread beyond what
    // rounding the sums leaves (equal u whose squares do not cancel exactly leave a tiny residue).
    BOOL Fit(double& slope, double& intercept) const
    {
        // The denominator measures how far the u spread and is 0 when all are equal. For (1,2),
        // (2,4), (3,6) it is 3 * 14 - 36 = 6, the slope is (3 * 28 - 6 * 12) / 6 = 2 and the
        // intercept 0.
        const double denominator = n * suu - su * su;
        // Written as a negated "greater than" so that a NaN in the sums is refused too.
        if (n == 0 || !(denominator > n * suu * (n + 1) * 4. * DBL_EPSILON))
            return FALSE;
        slope = (n * suw - su * sw) / denominator;
        intercept = (sw - slope * su) / n;
        return std::isfinite(slope) && std::isfinite(intercept);
    }

    int n = 0;
    double su = 0., sw = 0., suw = 0., suu = 0.;
};

// x to the integer power; NaN stays NaN.
double IntegerPower(double x, int power)
{
    // Power 0 gives 1 for x = 0 as well, which the constant term of a polynomial needs.
    double result = 1.;
    for (int i = 0; i < power; ++i)
        result *= x;
    return result;
}

// An overflow or NaN becomes an empty value, which AddCurvePoint leaves out of the curve.
CZUVIChartValue FiniteValue(double value)
{
    return std::isfinite(value) ? CZUVIChartValue(value) : CZUVIChartValue();
}

CString LinearEquation(double c0, double c1)
{
    if (c1 == 0.)
        return c0 == 0. ? CString(_T("y = 0")) : FormatNumber(_T("y = %G x"), c0);
    if (c0 == 0.)
        return FormatNumber(_T("y = %G"), c1);
    // The sign is written apart from the magnitude, so slope 2 and intercept -3 read "y = 2 x - 3"
    // and not "+ -3".
    const CString sign = c1 > 0. ? _T(" + ") : _T(" - ");
    const CString slope = c0 == 1. ? CString(_T("x")) : FormatNumber(_T("%G x"), c0);
    return _T("y = ") + slope + sign + FormatNumber(_T("%G"), std::abs(c1));
}

CString ExponentialEquation(double c0, double c1)
{
    if (c1 == 0.)
        return FormatNumber(_T("y = %G"), c0);
    if (c0 == 1.)
        return FormatNumber(_T("y = e^%Gx"), c1);
    CString text;
    // Formatted directly because FormatNumber takes one value and refuses a format with two
    // conversions. Factor 2 and exponent 0.5 read "y = 2 e^0.5x".
    text.Format(_T("y = %G e^%Gx"), c0, c1);
    return text;
}

CString LogarithmicEquation(double c0, double c1)
{
    if (c0 == 0.)
        return c1 < 0. ? FormatNumber(_T("y = -%G"), std::abs(c1)) : FormatNumber(_T("y = %G"), c1);
    // A factor of 1 is not written: 1 and 4 give "y = ln(x) + 4", 3 and -2 give "y = 3 ln(x) - 2".
    const CString term = c0 == 1. ? CString(_T("ln(x)")) : FormatNumber(_T("%G ln(x)"), c0);
    if (c1 == 0.)
        return _T("y = ") + term;
    return _T("y = ") + term + (c1 > 0. ? _T(" + ") : _T(" - ")) + FormatNumber(_T("%G"), std::abs(c1));
}

CString PowerEquation(double c0, double c1)
{
    if (c0 == 1.)
    {
        if (c1 == 1.)
            return _T("y = x");
        return c1 == 0. ? CString(_T("y = 1")) : FormatNumber(_T("y = x^%G"), c1);
    }
    if (c1 == 1.)
        return FormatNumber(_T("y = %G x"), c0);
    if (c1 == 0.)
        return FormatNumber(_T("y = %G"), c0);
    CString text;
    text.Format(_T("y = %G x^%G"), c0, c1);
    return text;
}

// Takes the coefficients with the highest power first and skips the zero ones: {2, 0, -3} gives "y
// = 2 x^2 - 3".
CString PolynomialEquation(const std::vector<double>& c)
{
    CString text = _T("y = ");
    const int count = int(c.size());
    for (int t = 0; t < count; ++t)
    {
        if (c[t] == 0.)
            continue;
        const int power = count - 1 - t;
        CString piece;
        if (power >= 2)
            piece.Format(_T("%.5G x^%d"), std::abs(c[t]), power);
        else
            piece = FormatNumber(power == 1 ? _T("%.5G x") : _T("%.5G"), std::abs(c[t]));
        if (c[t] < 0.)
            text += _T(" - ") + piece;
        else
            text += (t == 0 ? CString() : CString(_T(" + "))) + piece;
    }
    return text;
}
}  // namespace

// Gaussian elimination followed by back substitution, done in place: the matrix and the right side
// are overwritten, so a caller that needs them afterwards must keep a copy. The solution is
// meaningful only when TRUE is returned. For 2x + y = 5 and x + 3y = 10 the second row becomes
// 2.5y = 7.5, giving y = 3 and then x = 1.
BOOL SolveLinearSystem(std::vector<std::vector<double>>& a, std::vector<double>& r, std::vector<double>& solution)
{
    const size_t k = a.size();
    if (k == 0 || r.size() != k ||
        std::any_of(a.begin(), a.end(), [k](const std::vector<double>& row) { return row.size() != k; }))
        return FALSE;
    for (size_t i = 0; i < k; ++i)
    {
        if (a[i][i] != 0.)
            continue;
        for (size_t j = 0; j < k; ++j)
        {
            // Requires both crossing entries to be nonzero, so the swap fixes this diagonal
            // without putting a zero on the other row's. A zero with no such partner stays for the
            // pivot test, since elimination may still fill it.
            if (j != i && a[j][i] != 0. && a[i][j] != 0.)
            {
                std::swap(a[i], a[j]);
                std::swap(r[i], r[j]);
                break;
            }
        }
    }
    // A pivot is refused when elimination left no more of it than rounding does: such a system is
    // singular, however the sums happen to round.
    std::vector<double> diagonal(k);
    // Recorded after the swaps and before elimination, as the size each pivot is later measured
    // against.
    for (size_t i = 0; i < k; ++i)
        diagonal[i] = std::abs(a[i][i]);
    for (size_t i = 0; i < k; ++i)
    {
        // The negated comparison also stops on a NaN pivot.
        if (!(std::abs(a[i][i]) > diagonal[i] * double(k) * 64. * DBL_EPSILON))
            return FALSE;
        for (size_t j = i + 1; j < k; ++j)
        {
            const double factor = a[j][i] / a[i][i];
            // Starts at column i because the entries to its left were already cleared by earlier
            // pivots.
            for (size_t t = i; t < k; ++t)
                a[j][t] -= factor * a[i][t];
            r[j] -= factor * r[i];
        }
    }
    solution.assign(k, 0.);
    // Works from the last unknown back to the first, as each row needs the ones after it. The
    // decrement sits in the condition because an unsigned index cannot go below 0.
    for (size_t j = k; j-- > 0;)
    {
        double sum = r[j];
        for (size_t t = j + 1; t < k; ++t)
            sum -= a[j][t] * solution[t];
        solution[j] = sum / a[j][j];
        if (!std::isfinite(solution[j]))
            return FALSE;
    }
    return TRUE;
}

CZUVIChartSeries* CZUVIChartBaseFormula::GetInputSeries(int index) const
{
    // An index out of range gives null, so callers can ask for series 0 without checking the
    // count.
    return index >= 0 && index < GetInputSeriesCount() ? m_arInputSeries[size_t(index)] : nullptr;
}

int CZUVIChartBaseFormula::FindInputSeries(const CZUVIChartSeries* pSeries) const
{
    const auto found = std::find(m_arInputSeries.begin(), m_arInputSeries.end(), pSeries);
    return found == m_arInputSeries.end() ? -1 : int(found - m_arInputSeries.begin());
}

void CZUVIChartBaseFormula::AddInputSeries(CZUVIChartSeries* pSeries)
{
    // Null is dropped, but a series added twice is listed twice; FindInputSeries then reports the
    // first place.
    if (pSeries != nullptr)
        m_arInputSeries.push_back(pSeries);
}

void CZUVIChartBaseFormula::SetInputSeries(CZUVIChartSeries* pSeries)
{
    m_arInputSeries.clear();
    AddInputSeries(pSeries);
}

// The input series are appended to those the target already has, and the copy points to the same
// series objects as the source.
void CZUVIChartBaseFormula::CopyFrom(const CZUVIChartBaseFormula& source)
{
    m_pOwnerSeries = source.m_pOwnerSeries;
    m_dwUserData = source.m_dwUserData;
    for (CZUVIChartSeries* pSeries : source.m_arInputSeries)
        AddInputSeries(pSeries);
}

std::unique_ptr<CZUVIChartBaseFormula> CZUVIChartBaseFormula::CreateCopy(const CZUVIChartBaseFormula& source)
{
    std::unique_ptr<CObject> pCreated(source.GetRuntimeClass()->CreateObject());
    std::unique_ptr<CZUVIChartBaseFormula> pCopy(DYNAMIC_DOWNCAST(CZUVIChartBaseFormula, pCreated.get()));
    if (pCopy == nullptr)
        return nullptr;
    // Until this release both pointers hold the same object, so no return may come between a
    // successful cast and this line, or it would be deleted twice. When the cast fails, the first
    // pointer deletes the object.
    pCreated.release();
    pCopy->CopyFrom(source);
    return pCopy;
}

void CZUVIChartTrendFormula::CopyFrom(const CZUVIChartBaseFormula& source)
{
    // The type is checked before anything is changed, so a source of another kind leaves the
    // target as it was. The cast is there because the MFC macro takes a non-const pointer; the
    // source is only read.
    const auto* pTrend = DYNAMIC_DOWNCAST(CZUVIChartTrendFormula, const_cast<CZUVIChartBaseFormula*>(&source));
    if (pTrend == nullptr)
        return;
    CZUVIChartBaseFormula::CopyFrom(source);
    m_nTrendType = pTrend->m_nTrendType;
    m_dblXMin = pTrend->m_dblXMin;
    m_dblXMax = pTrend->m_dblXMax;
    m_nPolynomialOrder = pTrend->m_nPolynomialOrder;
    // The screen points are not copied; Recalc builds them for the new formula.
    m_arCoefficients = pTrend->m_arCoefficients;
}

// Two equal ends mean that no range is set, and CalcCurveRange then picks one from the axis or the
// data.
void CZUVIChartTrendFormula::SetXRange(double minimum, double maximum)
{
    m_dblXMin = minimum;
    m_dblXMax = maximum;
}

void CZUVIChartTrendFormula::GetXRange(double& minimum, double& maximum) const
{
    minimum = m_dblXMin;
    maximum = m_dblXMax;
}

std::vector<CZUVIChartTrendFormula::Sample> CZUVIChartTrendFormula::CollectSamples() const
{
    std::vector<Sample> samples;
    const CZUVIChartSeries* pInput = GetInputSeries(0);
    if (pInput == nullptr)
        return samples;
    const int count = pInput->GetDataPointCount();
    const BOOL hasX = pInput->HasXValues();
    samples.reserve(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
    {
        // Value index 1 is x and index 0 is y. Without x values the samples are numbered from 1,
        // which matches the range from 1 to the point count in CalcCurveRange.
        const double x = hasX ? pInput->GetDataPointValue(i, 1).GetValue() : i + 1.;
        samples.push_back({x, pInput->GetDataPointValue(i, 0).GetValue()});
    }
    return samples;
}

void CZUVIChartTrendFormula::CalcCoefficients()
{
    // Without an input series the present coefficients are kept. With one, they are cleared first,
    // so a fit that fails leaves none and CalcValue returns an empty value.
    if (GetInputSeries(0) == nullptr)
        return;
    m_arCoefficients.clear();
    switch (m_nTrendType)
    {
    case TrendLinear:
        CalcLinear();
        break;
    case TrendExponential:
        CalcExponential();
        break;
    case TrendLogarithmic:
        CalcLogarithmic();
        break;
    case TrendPolynomial:
        CalcPolynomial();
        break;
    case TrendPower:
        CalcPower();
        break;
    default:
        break;
    }
}

void CZUVIChartTrendFormula::CalcLinear()
{
    const std::vector<Sample> samples = CollectSamples();
    LineSums sums;
    for (const Sample& sample : samples)
        sums.Add(sample.x, sample.y);
    double slope = 0., intercept = 0.;
    if (sums.Fit(slope, intercept))
        m_arCoefficients = {slope, intercept};
}

void CZUVIChartTrendFormula::CalcLogarithmic()
{
    const std::vector<Sample> samples = CollectSamples();
    LineSums sums;
    for (const Sample& sample : samples)
    {
        // The curve c0 ln(x) + c1 is a straight line in ln(x), so samples with x at or below 0
        // have no place in the fit.
        if (sample.x > 0.)
            sums.Add(std::log(sample.x), sample.y);
    }
    double slope = 0., intercept = 0.;
    if (sums.Fit(slope, intercept))
        m_arCoefficients = {slope, intercept};
}

void CZUVIChartTrendFormula::CalcExponential()
{
    const std::vector<Sample> samples = CollectSamples();
    LineSums sums;
    for (const Sample& sample : samples)
    {
        // Taking logarithms turns y = a e^(bx) into ln y = ln a + bx, so only positive y can take
        // part, and it is the error in ln y that is minimised.
        if (sample.y > 0.)
            sums.Add(sample.x, std::log(sample.y));
    }
    double exponent = 0., logFactor = 0.;
    // The intercept is ln a and has to be turned back, which can overflow. (0,1), (1,2), (2,4)
    // give about {1, 0.693}, the factor before the exponent.
    if (sums.Fit(exponent, logFactor) && std::isfinite(std::exp(logFactor)))
        m_arCoefficients = {std::exp(logFactor), exponent};
}

void CZUVIChartTrendFormula::CalcPower()
{
    const std::vector<Sample> samples = CollectSamples();
    LineSums sums;
    for (const Sample& sample : samples)
    {
        // Here both axes are logarithmic: ln y = ln a + b ln x. (1,3) and (2,12) give exponent 2
        // and factor 3.
        if (sample.x > 0. && sample.y > 0.)
            sums.Add(std::log(sample.x), std::log(sample.y));
    }
    double exponent = 0., logFactor = 0.;
    if (sums.Fit(exponent, logFactor) && std::isfinite(std::exp(logFactor)))
        m_arCoefficients = {std::exp(logFactor), exponent};
}

void CZUVIChartTrendFormula::CalcPolynomial()
{
    const std::vector<Sample> samples = CollectSamples();
    const int n = int(samples.size());
    if (n < 2)
        return;
    // A degree above n - 1 would leave the system singular, so order 5 with three samples fits a
    // parabola; an order of 0 or less fits a line.
    const int degree =
        m_nPolynomialOrder <= 0 ? 1 : std::clamp(std::min(m_nPolynomialOrder, n - 1), 1, MaxPolynomialDegree);
    const size_t k = size_t(degree) + 1;
    // powerSums[p] = sum of x^p for p up to 2 degree; right[j] = sum of y x^j.
    std::vector<double> powerSums(2 * k - 1, 0.);
    std::vector<double> right(k, 0.);
    for (const Sample& sample : samples)
    {
        double power = 1.;
        for (size_t p = 0; p < powerSums.size(); ++p)
        {
            // The power is carried from one p to the next, one multiplication each. For degree 2
            // this fills five power sums and three right-hand sums.
            powerSums[p] += power;
            if (p < k)
                right[p] += sample.y * power;
            power *= sample.x;
        }
    }
    std::vector<std::vector<double>> normal(k, std::vector<double>(k, 0.));
    for (size_t i = 0; i < k; ++i)
    {
        // The entries of the normal equations depend only on i + j, so one list of power sums
        // supplies the whole matrix.
        for (size_t j = 0; j < k; ++j)
            normal[i][j] = powerSums[i + j];
    }
    std::vector<double> solution;
    if (!SolveLinearSystem(normal, right, solution))
        return;
    // The solver yields the constant term first, while CalcValue and PolynomialEquation expect the
    // highest power first: 1 + 2x + 3x^2 is stored as {3, 2, 1}.
    m_arCoefficients.assign(solution.rbegin(), solution.rend());
}

CZUVIChartValue CZUVIChartTrendFormula::CalcValue(double x) const
{
    CZUVIChartValue hooked;
    // The hook is asked before the coefficients are looked at, so it can supply values even when
    // no fit succeeded.
    if (OnCalcValue(x, hooked))
        return hooked;
    if (m_arCoefficients.empty())
        return CZUVIChartValue();
    const double c0 = m_arCoefficients[0];
    const double c1 = m_arCoefficients.size() > 1 ? m_arCoefficients[1] : 0.;
    switch (m_nTrendType)
    {
    case TrendLinear:
        return FiniteValue(c0 * x + c1);
    case TrendExponential:
        return FiniteValue(c0 * std::exp(c1 * x));
    case TrendLogarithmic:
        return x > 0. ? FiniteValue(c0 * std::log(x) + c1) : CZUVIChartValue();
    case TrendPolynomial:
    {
        const int degree = int(m_arCoefficients.size()) - 1;
        double sum = 0.;
        // With {3, 2, 1} and x = 2 the terms are 12, 4 and 1, in all 17.
        for (int t = 0; t <= degree; ++t)
            sum += m_arCoefficients[size_t(t)] * IntegerPower(x, degree - t);
        return FiniteValue(sum);
    }
    case TrendPower:
        // A negative x with a fractional exponent gives NaN, and 0 with a negative exponent gives
        // infinity; both end as empty values.
        return FiniteValue(c0 * std::pow(x, c1));
    default:
        return CZUVIChartValue();
    }
}

// Describes the coefficients as they were last computed; it does not start a fit.
CString CZUVIChartTrendFormula::GetEquationText() const
{
    const double c0 = m_arCoefficients.empty() ? 0. : m_arCoefficients[0];
    const double c1 = m_arCoefficients.size() > 1 ? m_arCoefficients[1] : 0.;
    switch (m_nTrendType)
    {
    case TrendLinear:
        return LinearEquation(c0, c1);
    case TrendExponential:
        return ExponentialEquation(c0, c1);
    case TrendLogarithmic:
        return LogarithmicEquation(c0, c1);
    case TrendPolynomial:
        return PolynomialEquation(m_arCoefficients);
    case TrendPower:
        return PowerEquation(c0, c1);
    default:
        return CString();
    }
}

// Needs an owner series with an x axis, which Recalc checks before the call. A range set by
// SetXRange comes first, then 1 to the point count for an input without x values, otherwise what
// the axis displays.
BOOL CZUVIChartTrendFormula::CalcCurveRange(double& low, double& high, double& step) const
{
    const CZUVIChartAxis* pX = m_pOwnerSeries->GetAxis(0);
    low = pX->GetMinDisplayedValue();
    high = pX->GetMaxDisplayedValue();
    if (pX->IsDataBetweenTickMarks())
        low -= pX->GetMajorUnit();
    const double length = pX->GetAxisSize();
    const BOOL customRange = m_dblXMin != m_dblXMax;
    if (customRange)
    {
        low = m_dblXMin;
        high = m_dblXMax;
    }
    else if (const CZUVIChartSeries* pInput = GetInputSeries(0); pInput != nullptr && !pInput->HasXValues())
    {
        low = 1.;
        high = pInput->GetDataPointCount();
    }
    // One step for each unit of axis length: 0 to 50 on an axis of 200 gives 0.25. An axis without
    // length gives ten steps.
    step = length != 0. ? (high - low) / length : (high - low) / 10.;
    return std::isfinite(low) && std::isfinite(high) && std::isfinite(step) && high >= low;
}

void CZUVIChartTrendFormula::AddCurvePoint(double x, CZUVIChartValue y)
{
    if (y.IsEmpty())
        return;
    // Done before the animation shrinks y: at progress 0.5 a value of 10 is plotted at 5 but still
    // counts as 10 in the owner's range.
    m_pOwnerSeries->UpdateMinMaxValues(y, 0, -1);
    // The curve grows with its owner's data, inside the range of its full size.
    if (m_pOwnerSeries->IsAnimating() && m_pOwnerSeries->GetAnimationStyle() == CZUVIChartSeries::AnimationGrow)
        y.m_dblValue *= m_pOwnerSeries->GetAnimationProgress();
    const CZUVIChartSeries* pInput = GetInputSeries(0);
    // The input series converts the values where there is one, so the curve is placed by the same
    // conversion as the data it was fitted to.
    const CZUVIChartSeries& converter = pInput != nullptr ? *pInput : *m_pOwnerSeries;
    CZUVIChartValueArray values;
    SetChartValueAt(values, 0, y);
    SetChartValueAt(values, 1, CZUVIChartValue(x));
    const CZUVIPoint screen = converter.ScreenPointFromValues(values, -1);
    if (std::isfinite(screen.x) && std::isfinite(screen.y))
        m_arPoints.Add(screen);
}

void CZUVIChartTrendFormula::Recalc()
{
    // Cleared before the checks below, so that an early return leaves an empty curve and not the
    // previous one.
    m_arPoints.RemoveAll();
    if (m_pOwnerSeries == nullptr)
        return;
    m_pOwnerSeries->ResetMinMaxValues();
    const CZUVIChartAxis* pX = m_pOwnerSeries->GetAxis(0);
    const CZUVIChartAxis* pY = m_pOwnerSeries->GetAxis(1);
    if (pX == nullptr || pY == nullptr)
        return;
    CalcCoefficients();
    double low = 0., high = 0., step = 0.;
    if (!CalcCurveRange(low, high, step))
        return;
    if (m_dblXMin != m_dblXMax)
    {
        // A range that was set explicitly is also counted in the owner's x values, so it takes
        // part in their minimum and maximum.
        m_pOwnerSeries->UpdateMinMaxValues(CZUVIChartValue(low), 1, -1);
        m_pOwnerSeries->UpdateMinMaxValues(CZUVIChartValue(high), 1, -1);
    }
    // Two end points are enough for a straight line; on a logarithmic y axis it bends and is
    // walked in steps like the other curves.
    if (m_nTrendType == TrendLinear && !pY->IsLogScale())
    {
        AddCurvePoint(low, CalcValue(low));
        AddCurvePoint(high, CalcValue(high));
        return;
    }
    step = std::abs(step);
    // The step is 0 when both ends are equal, as with a single numbered sample, and the division
    // below would then fail.
    if (step == 0.)
        return;
    // Counted steps, so that rounding never adds or drops a point; the last one lies on the end.
    const double steps = std::ceil((high - low) / step - 1e-9);
    for (double i = 0.; i <= steps; ++i)
    {
        const double x = std::min(low + i * step, high);
        AddCurvePoint(x, CalcValue(x));
    }
}

void CZUVIChartVirtualFormula::CopyFrom(const CZUVIChartBaseFormula& source)
{
    const auto* pVirtual = DYNAMIC_DOWNCAST(CZUVIChartVirtualFormula, const_cast<CZUVIChartBaseFormula*>(&source));
    if (pVirtual == nullptr)
        return;
    // The base classes copy the rest, including the user data that is handed to the function.
    CZUVIChartTrendFormula::CopyFrom(source);
    m_pfnValue = pVirtual->m_pfnValue;
}

CZUVIChartValue CZUVIChartVirtualFormula::CalcValue(double x) const
{
    if (m_pOwnerSeries == nullptr)
        return CZUVIChartValue();
    CZUVIChartValue value;
    // The owner series is asked first and the function pointer only when it declines; with
    // neither, the value is empty and the curve gets no point at this x. The fitted coefficients
    // play no part.
    if (m_pOwnerSeries->OnCalcVirtualValue(x, value, m_dwUserData))
        return value;
    return m_pfnValue == nullptr ? CZUVIChartValue() : m_pfnValue(x, m_pOwnerSeries, m_dwUserData);
}
