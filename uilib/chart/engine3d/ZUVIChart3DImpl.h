#pragma once
// The 3-D bar, line and area renderers: each point of a series becomes a solid in the view's model
// space during the position pass, and one drawing pass collects the sides of every solid and wall,
// orders them back to front and paints them through the view's 3-D engine.

#include "uilib/chart/renderers/ZUVIBarChartImpl.h"
#include "uilib/chart/renderers/ZUVILineChartImpl.h"

#include <vector>

class CZUVIChartDiagram3D;
class CZUVIChartShape3D;
class CZUVIChartShape3DCube;
class CZUVIChartSide3D;

// The drawing pass shared by the 3-D renderers.
class CZUVIChart3DPass
{
public:
    // Every solid's and wall's sides, back ones first when they show through.
    static void Draw(CZUVIChartVisualObject& chart, BOOL backSidesNeeded);
    // Fills the draw-before lists: of two sides that cover a common point, the deeper one is
    // painted first (the nearer one when the view is upside down). Only sides whose rotated bounds
    // meet, and that no edge of either separates, are compared.
    static void OrderSides(const std::vector<CZUVIChartSide3D*>& sides, BOOL flipped);
    // The depth the solids of a row take from half a row's width: the gap ratio leaves room
    // between the rows.
    static double ScaleDepth(const CZUVIChartDiagram3D& diagram, double halfSize);
    // The solid's projection stored with the point, and the side's bounds as its screen rect.
    static void StoreShape(CZUVIChartSeries& series, int index, CZUVIChartShape3D& shape, int rectSide);
    // Half the model width of one value unit of the axis.
    static double HalfUnitWidth(const CZUVIChartAxis& axis);
    // The box as deep as half a category of the series' X axis is wide (a row per series where
    // they stand one behind another), unless the pass or the application decided the depth;
    // TRUE when the box was laid out anew.
    static BOOL FitDepthToCategories(const CZUVIChartSeries& series, CZUVIGraphicsManager* pGM);
};

class CZUVIBarChart3DImpl : public CZUVIBarChartImpl
{
    DECLARE_DYNCREATE(CZUVIBarChart3DImpl)

public:
    explicit CZUVIBarChart3DImpl(CZUVIChartVisualObject* pChart = nullptr) : CZUVIBarChartImpl(pChart) {}

    // The first bar of a pass fits the box's depth to itself; the bars are placed again in the box
    // laid out anew.
    void OnCalcScreenPositions(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries) override;
    void OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries) override;
    void OnCalcScreenPosition(CZUVIChartDataPoint* pPoint, const CZUVIRect& plot, CZUVIChartSeries* pSeries,
                              int index) override;
    // The point's value end, on the screen.
    CZUVIPoint GetDataPointAnchor(const CZUVIChartSeries* pSeries, int index) const override;

protected:
    // Model units: the bars stand in the 3-D box, not on the screen.
    double GetBarUnitWidth(const CZUVIChartAxis& xAxis) const override;

private:
    // The insets of a tapered bar: it narrows from the axis' crossing towards the apex of its
    // pyramid, which a stack shares as one pyramid cut into slices.
    void TaperBar(const CZUVIChartSeries& series, int index, CZUVIChartShape3DCube& cube) const;
    // Where the stack of the point's side of the axis ends, as a value.
    double StackEndValue(const CZUVIChartSeries& series, int index, BOOL downward) const;
    // The largest (or, downward, the smallest) value of the shown series on the value axis.
    double ExtremeValueOnAxis(const CZUVIChartSeries& series, const CZUVIChartAxis& valueAxis, BOOL downward) const;

    // The model width of the series' first bar in this pass; 0 before one is placed.
    double m_dblFirstBarSize = 0.;
};

class CZUVILineChart3DImpl : public CZUVILineChartImpl
{
    DECLARE_DYNCREATE(CZUVILineChart3DImpl)

public:
    explicit CZUVILineChart3DImpl(CZUVIChartVisualObject* pChart = nullptr) : CZUVILineChartImpl(pChart) {}

    // The box's depth follows the width of a category, then the points are placed.
    void OnCalcScreenPositions(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries) override;
    void OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries) override;
    // A ribbon from the point to the next one drawn (none into a gap).
    void OnCalcScreenPosition(CZUVIChartDataPoint* pPoint, const CZUVIRect& plot, CZUVIChartSeries* pSeries,
                              int index) override;
};

class CZUVIAreaChart3DImpl : public CZUVIAreaChartImpl
{
    DECLARE_DYNCREATE(CZUVIAreaChart3DImpl)

public:
    explicit CZUVIAreaChart3DImpl(CZUVIChartVisualObject* pChart = nullptr) : CZUVIAreaChartImpl(pChart) {}

    // Fits the box's depth to the width of a category, finds the first, last-but-one and last
    // points that hold values, then places the points.
    void OnCalcScreenPositions(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries) override;
    void OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries) override;
    // A slab from the baseline up to the point and the next one; the slabs' inner faces are hidden.
    void OnCalcScreenPosition(CZUVIChartDataPoint* pPoint, const CZUVIRect& plot, CZUVIChartSeries* pSeries,
                              int index) override;

private:
    int m_nFirstFilled = -1;
    int m_nLastButOneFilled = -1;
    int m_nLastFilled = -1;
};
