#pragma once
// One of the three component axes of a ternary chart. The three share an equilateral triangle
// inside the plot area, each running along one side and measuring one component (A, B or C) from
// 0 to 100; together they turn a component triple into a point inside it and back.

#include "uilib/chart/axes/ZUVIChartAxis.h"
#include "uilib/chart/model/ZUVIChartDataPoint.h"

class CZUVIChartTernaryAxis : public CZUVIChartAxis
{
    DECLARE_DYNCREATE(CZUVIChartTernaryAxis)

public:
    // The position kind says which component the axis measures and along which side.
    enum Component
    {
        ComponentB = PositionLeft,
        ComponentC = PositionBottom,
        ComponentA = PositionRight,
    };
    static constexpr double ComponentMaximum = 100.;

    CZUVIChartTernaryAxis() = default;
    CZUVIChartTernaryAxis(int axisId, int position, CZUVIChartVisualObject* pChart);

    void Reset() override;
    BOOL IsVertical() const override { return FALSE; }
    CZUVIChartAxis* GetPerpendicularAxis() const override;
    BOOL HitTestAxisLine(const CZUVIPoint& pt) const override;
    BOOL HitTestAxisLabels(const CZUVIPoint&) const override { return FALSE; }
    // The scale always shows 0 to 100: there is nothing to zoom or scroll.
    BOOL IsZoomEnabled() const override { return FALSE; }
    // Rings, spokes and the triangle have no straight run to cut.
    BOOL IsScaleBreakEnabled() const override { return FALSE; }
    BOOL IsScrollEnabled() const override { return FALSE; }

    void CalcAxisMargins(CZUVIRect&, const CZUVIRect&) override {}
    void CalcAxisPosition(const CZUVIRect&) override {}
    void CalcLabelsRect(const CZUVIRect&) override {}
    void CalcMinMaxValues(BOOL allowNonZeroStart, double factor) override;
    BOOL CalcDataRange() override;
    // The triangle from the plot rect, the labels and the titles of the three axes, and this
    // axis' side of it.
    void CalcAxisRect(const CZUVIRect& plot, BOOL keepPrevious = FALSE) override;
    void CalcTitleRect(CZUVIGraphicsManager* pGM, CZUVIRect& plot, const CZUVIRect& outer, BOOL final) override;
    void GetDisplayedLabel(double value, CString& text) override;
    double PointFromValue(double, BOOL = FALSE, BOOL = TRUE) const override { return 0.; }
    // The axis' component (0 to 100) of the screen point.
    double ValueFromPoint(const CZUVIPoint& pt, int rounding = RoundNone) const override;
    CZUVIRect GetBoundingRect() const override { return m_rectTriangle; }
    double GetAxisLength() const override { return m_rectTriangle.right - m_rectTriangle.left; }

    void OnFillInterlace(CZUVIGraphicsManager*, const CZUVIRect&) override {}
    void OnDrawTickMarks(CZUVIGraphicsManager* pGM, const CZUVIRect& plot) override;
    void OnDrawMajorGridLines(CZUVIGraphicsManager* pGM, const CZUVIRect& plot) override;
    void OnDrawMinorGridLines(CZUVIGraphicsManager* pGM, const CZUVIRect& plot) override;
    void OnDrawAxisLabels(CZUVIGraphicsManager* pGM, const CZUVIRect& plot) override;
    // The line of constant own component through the triangle.
    virtual void OnDrawTernaryGridLine(CZUVIGraphicsManager* pGM, double value, BOOL major);

    // The screen point of components A, B, C (value components 0, 3 and 4; their absolute values
    // count); (0, 0, 0) without a chart or when all three are 0.
    void PointFromComponents(CZUVIPoint& pt, const CZUVIChartValueArray& values) const;

    double GetOutwardAngle() const { return m_dblOutwardAngle; }
    double GetSlope() const { return m_dblSlope; }
    double GetIntercept() const { return m_dblIntercept; }

    // 0 the number, 1 "value/rest", 2 the value as a fraction of 1.
    int m_nLabelMode = 0;
    // 0 the title at a vertex, 1 beside the middle of the side.
    int m_nTitleMode = 0;

protected:
    CZUVIChartTernaryAxis* GetTernaryAxis(int id) const;
    // The point of value v on this axis' side.
    CZUVIPoint PointOnSide(double value) const;
    void DrawTick(CZUVIGraphicsManager* pGM, double value, int kind, double length, BOOL major);

    CZUVIRect m_rectTriangle;
    double m_dblOutwardAngle = 0.;
    double m_dblSlope = 0.;
    double m_dblIntercept = 0.;
};
