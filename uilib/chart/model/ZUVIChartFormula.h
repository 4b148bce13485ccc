#pragma once
// Formulas: a series (the owner) shows what a formula computes from other series (the inputs)
// instead of points of its own. A trend formula fits a curve to its first input by least squares
// (linear, exponential, logarithmic, polynomial or power) and gives the curve as screen points and
// an equation; a virtual formula takes its values from a callback. A fit that cannot be made
// (too few usable points, all x equal, a singular system) or whose result is not finite keeps no
// coefficients, so the curve has no values and nothing is drawn.

#include "platform/mfc/MfcObject.h"
#include "platform/mfc/MfcString.h"
#include "uilib/chart/model/ZUVIChartDataPoint.h"
#include "uilib/graphics/types/ZUVIPointsArray.h"

#include <memory>
#include <vector>

class CZUVIChartSeries;

class CZUVIChartBaseFormula : public CObject
{
    DECLARE_DYNAMIC(CZUVIChartBaseFormula)

public:
    CZUVIChartBaseFormula() = default;
    CZUVIChartBaseFormula(const CZUVIChartBaseFormula&) = delete;
    CZUVIChartBaseFormula& operator=(const CZUVIChartBaseFormula&) = delete;

    // Computes the formula's result for the owner.
    virtual void Recalc() = 0;
    // TRUE when the owner draws the formula's points in place of its own.
    virtual BOOL DrawsOwnPoints() const { return FALSE; }
    virtual int GetInputSeriesCount() const { return int(m_arInputSeries.size()); }
    // Null out of range.
    virtual CZUVIChartSeries* GetInputSeries(int index) const;
    // -1 when the series is no input.
    virtual int FindInputSeries(const CZUVIChartSeries* pSeries) const;
    // A null series is not added.
    void AddInputSeries(CZUVIChartSeries* pSeries);
    // The series becomes the only input.
    void SetInputSeries(CZUVIChartSeries* pSeries);
    // Owner, user data and the inputs of the other formula, appended to these.
    virtual void CopyFrom(const CZUVIChartBaseFormula& source);
    // A new formula of the source's run-time class holding a copy of it; null for a class that
    // cannot be created.
    static std::unique_ptr<CZUVIChartBaseFormula> CreateCopy(const CZUVIChartBaseFormula& source);

    CZUVIChartSeries* GetOwnerSeries() const { return m_pOwnerSeries; }
    void SetOwnerSeries(CZUVIChartSeries* pSeries) { m_pOwnerSeries = pSeries; }

    DWORD_PTR m_dwUserData = 0;

protected:
    CZUVIChartSeries* m_pOwnerSeries = nullptr;
    std::vector<CZUVIChartSeries*> m_arInputSeries;
};

class CZUVIChartTrendFormula : public CZUVIChartBaseFormula
{
    DECLARE_DYNCREATE(CZUVIChartTrendFormula)

public:
    enum TrendType
    {
        TrendNone = -1,
        TrendLinear = 0,
        TrendExponential = 1,
        TrendLogarithmic = 2,
        TrendPolynomial = 3,
        TrendPower = 4,
    };
    static constexpr int MaxPolynomialDegree = 6;

    CZUVIChartTrendFormula() = default;

    void Recalc() override;
    BOOL DrawsOwnPoints() const override { return TRUE; }
    // From a trend formula (a virtual one too): its type, X range, order and coefficients.
    void CopyFrom(const CZUVIChartBaseFormula& source) override;

    // The curve's equation, as "y = 2 x + 1"; empty for no type.
    virtual CString GetEquationText() const;
    // A hook for a derived formula's own curve: TRUE with the value at x to use.
    virtual BOOL OnCalcValue(double x, CZUVIChartValue& value) const { return FALSE; }
    // Fits the coefficients of the type to the first input; nothing without an input.
    virtual void CalcCoefficients();
    // The curve at x; empty without coefficients or where the curve is not defined.
    virtual CZUVIChartValue CalcValue(double x) const;

    void SetTrendType(int type) { m_nTrendType = type; }
    int GetTrendType() const { return m_nTrendType; }
    // Equal ends mean the X axis' range.
    void SetXRange(double minimum, double maximum);
    void GetXRange(double& minimum, double& maximum) const;
    void SetPolynomialOrder(int order) { m_nPolynomialOrder = order; }
    int GetPolynomialOrder() const { return m_nPolynomialOrder; }
    void SetCoefficients(const std::vector<double>& coefficients) { m_arCoefficients = coefficients; }
    const std::vector<double>& GetCoefficients() const { return m_arCoefficients; }
    // The curve's screen points of the last Recalc.
    const CZUVIPointsArray& GetPoints() const { return m_arPoints; }
    // The curve is computed again at the next position pass.
    void DropPoints() { m_arPoints.RemoveAll(); }

protected:
    struct Sample
    {
        double x, y;
    };
    // The first input's points: y its value, x its X value or its position from 1; none without
    // an input.
    std::vector<Sample> CollectSamples() const;
    // Each fit sets the coefficients of its curve, or leaves them as they are when it cannot fit.
    virtual void CalcLinear();
    virtual void CalcLogarithmic();
    virtual void CalcExponential();
    virtual void CalcPower();
    virtual void CalcPolynomial();
    // The curve's X range, and the step between its points; FALSE when there is no curve to make.
    BOOL CalcCurveRange(double& low, double& high, double& step) const;
    // Widens the owner's Y range by the value and appends its screen point when it has one.
    void AddCurvePoint(double x, CZUVIChartValue y);

    int m_nTrendType = TrendNone;
    CZUVIPointsArray m_arPoints;
    std::vector<double> m_arCoefficients;
    double m_dblXMin = 0.;
    double m_dblXMax = 0.;
    int m_nPolynomialOrder = 2;
};

// A curve whose values come from the owner's hook or a callback, not from a fit.
class CZUVIChartVirtualFormula : public CZUVIChartTrendFormula
{
    DECLARE_DYNCREATE(CZUVIChartVirtualFormula)

public:
    using ValueCallback = CZUVIChartValue (*)(double x, CZUVIChartSeries* pOwner, DWORD_PTR userData);

    void CopyFrom(const CZUVIChartBaseFormula& source) override;
    CZUVIChartValue CalcValue(double x) const override;

    ValueCallback m_pfnValue = nullptr;
};

// The base of formulas that decide themselves how far past the X axis' end their owner is read:
// such an owner keeps no margin of points beyond the axis.
class CZUVIChartAdvancedFormula : public CZUVIChartBaseFormula
{
    DECLARE_DYNAMIC(CZUVIChartAdvancedFormula)
};

// Solves a x = r for a square matrix by Gaussian elimination; a zero pivot is first swapped with
// the first row that can take its place. FALSE for a system of the wrong shape, a singular one
// or a solution that is not finite. The matrix and right side are consumed.
BOOL SolveLinearSystem(std::vector<std::vector<double>>& a, std::vector<double>& r, std::vector<double>& solution);
