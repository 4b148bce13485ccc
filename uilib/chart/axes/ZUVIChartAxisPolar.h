#pragma once
// The two axes of polar charts: the radius axis runs from the centre of the plot area outward and
// its length is the circle's radius; the angle axis runs round that circle in degrees (or evenly
// spread categories) and takes its centre and radius from the radius axis. Neither zooms nor
// scrolls. Their grid is rings (or category polygons) and spokes.

#include "uilib/chart/axes/ZUVIChartAxisKinds.h"
#include "uilib/graphics/types/ZUVIPointsArray.h"

#include <vector>

class CZUVIChartAxisPolarX;

class CZUVIChartAxisPolarY : public CZUVIChartAxisY
{
    DECLARE_DYNCREATE(CZUVIChartAxisPolarY)

public:
    CZUVIChartAxisPolarY() = default;
    CZUVIChartAxisPolarY(int axisId, int position, CZUVIChartVisualObject* pChart);

    void Reset() override;
    void ResetScale() override;
    // Along the direction of angle 0: vertical unless angle 0 lies right or left.
    BOOL IsVertical() const override;
    CZUVIChartAxis* GetPerpendicularAxis() const override;
    CZUVIChartAxisPolarX* GetAngleAxis() const;
    // The centre the circle is drawn round: the start point, the end point when reversed.
    CZUVIPoint GetCentre() const { return m_bReversed ? m_ptEnd : m_ptStart; }
    // The distance of a value from the centre; finite for any value.
    double GetRadiusOf(double value) const;

    void CalcAxisMargins(CZUVIRect&, const CZUVIRect&) override {}
    void CalcAxisPosition(const CZUVIRect& plot) override { CalcAxisRect(plot, FALSE); }
    void CalcAxisRect(const CZUVIRect& plot, BOOL keepPrevious = FALSE) override;
    void CalcLabelsRect(const CZUVIRect& plot) override;
    void CalcTitleRect(CZUVIGraphicsManager*, CZUVIRect&, const CZUVIRect&, BOOL) override {}
    double ValueFromPoint(const CZUVIPoint& pt, int rounding = RoundNone) const override;
    CZUVIRect GetBoundingRect() const override;
    void GetBoundingRects(CZUVIRect& united, std::vector<CZUVIRect>& rects) const override;

    BOOL Zoom(int, const CZUVIPoint&) override { return FALSE; }
    BOOL Scroll(double, BOOL) override { return FALSE; }
    BOOL IsZoomed() const override { return FALSE; }
    BOOL IsScrollBarVisible() const override { return FALSE; }
    BOOL IsZoomEnabled() const override { return FALSE; }
    // Rings, spokes and the triangle have no straight run to cut.
    BOOL IsScaleBreakEnabled() const override { return FALSE; }
    void SetFixedIntervalWidth(int, int) override {}

    // Rings one major unit wide, every interlace step from the first interlaced interval.
    void OnFillInterlace(CZUVIGraphicsManager* pGM, const CZUVIRect& plot) override;
    void OnDrawMinorGridLines(CZUVIGraphicsManager* pGM, const CZUVIRect& plot) override;
    void OnDrawMajorGridLines(CZUVIGraphicsManager* pGM, const CZUVIRect& plot) override;
    void OnDrawTickMarks(CZUVIGraphicsManager* pGM, const CZUVIRect& plot) override;
    // The outline of the grid at the radius, clockwise: a circle's points or the category polygon.
    void GetGridOutline(double radius, CZUVIPointsArray& outline) const;

    // Rings round the centre; when clear, polygons with a corner at each angle step.
    BOOL m_bCircularGrid = TRUE;

protected:
    void DrawGridRings(CZUVIGraphicsManager* pGM, BOOL major);
    void DrawGridRing(CZUVIGraphicsManager* pGM, double value, BOOL major);
};

class CZUVIChartAxisPolarX : public CZUVIChartAxisX
{
    DECLARE_DYNCREATE(CZUVIChartAxisPolarX)

public:
    // Where angle 0 lies.
    enum StartPosition
    {
        StartRight = 0,
        StartTop = 1,
        StartLeft = 2,
        StartBottom = 3,
    };
    static constexpr double DefaultAngleUnit = 15.;

    CZUVIChartAxisPolarX() = default;
    CZUVIChartAxisPolarX(int axisId, int position, CZUVIChartVisualObject* pChart);

    void Reset() override;
    void FlipOrientation() override { m_bIsVertical = !m_bIsVertical; }
    BOOL IsVertical() const override { return FALSE; }
    BOOL IsLogScale() const override { return FALSE; }
    CZUVIChartAxis* GetPerpendicularAxis() const override;
    CZUVIChartAxisPolarY* GetRadiusAxis() const;
    BOOL IsDataBetweenTickMarks() const override { return !IsValueAxis(); }
    BOOL IsLabelsRotated() const override { return m_bRotateLabels; }
    using CZUVIChartAxisX::GetLabelAngle;
    // The direction of a value in mathematical degrees (counter-clockwise from 3 o'clock).
    double GetLabelAngle(double degrees) const;

    // The centre of the circle and its radius (0 without a radius axis).
    double GetPolarCenter(CZUVIPoint& centre) const;
    // The circumference.
    double GetAxisLength() const override;
    // Degrees of grid step i: i major units in value mode (at most a turn), i of n even sectors for
    // categories.
    double GetCategoryAngle(int index) const;
    // Moves the point from the centre to the circle point of the angle (radians from angle 0).
    void PointOnCircle(CZUVIPoint& pt, double rx, double ry, double angle) const;
    double ValueFromPoint(const CZUVIPoint& pt, int rounding = RoundNone) const override;
    BOOL HitTest(const CZUVIPoint& pt, ZUVIChartHitInfo& hit, DWORD flags) const override;
    // Value mode only: 1 to 360 degrees, 15 when cleared. The unit then holds through layout.
    BOOL SetFixedMajorUnit(double unit, BOOL set) override;

    void CalcAxisMargins(CZUVIRect&, const CZUVIRect&) override {}
    void CalcMajorMinorUnits(CZUVIGraphicsManager* pGM, int requested = -1) override;
    void CalcMinMaxValues(BOOL allowNonZeroStart, double factor) override;
    CZUVIRect GetBoundingRect() const override;
    void GetBoundingRects(CZUVIRect& united, std::vector<CZUVIRect>& rects) const override;
    // The number of angle steps round the circle: categories, or whole major units in 360 degrees.
    int GetAngleStepCount() const;

    BOOL Zoom(int, const CZUVIPoint&) override { return FALSE; }
    BOOL Scroll(double, BOOL) override { return FALSE; }
    BOOL IsZoomed() const override { return FALSE; }
    BOOL IsScrollBarVisible() const override { return FALSE; }
    BOOL IsZoomEnabled() const override { return FALSE; }
    // Rings, spokes and the triangle have no straight run to cut.
    BOOL IsScaleBreakEnabled() const override { return FALSE; }
    BOOL IsFixedDisplayRange() const override { return FALSE; }
    BOOL IsFixedMinimumDisplayValue() const override { return FALSE; }
    BOOL IsFixedMaximumDisplayValue() const override { return FALSE; }
    void SetFixedIntervalWidth(int, int) override {}
    void SetIndexedSeries(CZUVIChartSeries*) override {}

    // Wedges one angle step wide, every interlace step from the first interlaced interval.
    void OnFillInterlace(CZUVIGraphicsManager* pGM, const CZUVIRect& plot) override;
    void OnDrawMinorGridLines(CZUVIGraphicsManager* pGM, const CZUVIRect& plot) override;
    void OnDrawMajorGridLines(CZUVIGraphicsManager* pGM, const CZUVIRect& plot) override;
    void OnDrawTickMarks(CZUVIGraphicsManager* pGM, const CZUVIRect& plot) override;
    void OnDrawAxisLabels(CZUVIGraphicsManager* pGM, const CZUVIRect& plot) override;

    BOOL m_bRotateLabels = FALSE;
    // Ticks and the outer circle in the major grid format instead of the axis line format.
    BOOL m_bGridFormatTicks = FALSE;
    int m_nStartPosition = StartTop;

protected:
    void ApplyAngleUnits();
    void DrawSpokes(CZUVIGraphicsManager* pGM, BOOL major);
    void DrawCircleTick(CZUVIGraphicsManager* pGM, double degrees, int kind, double length, BOOL major);
    struct AngleLabel
    {
        double degrees = 0.;
        double value = 0.;
        CString text;
        CZUVIRect rect;
    };
    AngleLabel PlaceLabel(CZUVIGraphicsManager* pGM, double degrees, double value);
    // Every how-many-th of the count labels round the circle is drawn.
    size_t LabelThinning(size_t count) const;
    ZUVIChartFormatLine& GetTickFormat() { return m_bGridFormatTicks ? m_formatMajorGrid : m_formatAxisLine; }

    BOOL m_bCustomAngleUnit = FALSE;
};
