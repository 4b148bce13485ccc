#pragma once
// Geometries through listed points: a polygon (optionally of cubic Bezier pieces) and a spline
// whose Bezier control points are built from the points it passes through.

#include "uilib/graphics/geometry/ZUVIGeometry.h"
#include "uilib/graphics/types/ZUVIPointsArray.h"

class CZUVIPolygonGeometry : public CZUVIGeometry
{
    DECLARE_DYNAMIC(CZUVIPolygonGeometry)

public:
    CZUVIPolygonGeometry() = default;
    // With the curve flag the points after the first come in threes: two controls and an end.
    explicit CZUVIPolygonGeometry(const CZUVIPointsArray& points, int closed = 1, int curve = 0);
    ~CZUVIPolygonGeometry() override { Destroy(TRUE); }

    BOOL IsNull() const override { return m_arPoints.IsEmpty() && GetHandle() == nullptr; }
    void Scale(double sx, double sy, const CZUVIPoint& centre) override;
    void Clear();

    const CZUVIPointsArray& GetPoints() const { return m_arPoints; }
    int IsClosed() const { return m_bIsClosed; }
    int IsCurve() const { return m_bIsCurve; }

protected:
    // Every vertex of a closed polygon (the curve flag plays no part).
    void FlattenPoints(CZUVIIntPoints& points) const override;

private:
    CZUVIPointsArray m_arPoints;
    int m_bIsClosed = 1;
    int m_bIsCurve = 0;
};

class CZUVISplineGeometry : public CZUVIGeometry
{
    DECLARE_DYNAMIC(CZUVISplineGeometry)

public:
    // Kochanek-Bartels with tension, bias and continuity, or chord-length weighted.
    static constexpr int kKochanekBartels = 0;
    static constexpr int kChordLength = 1;

    CZUVISplineGeometry() = default;
    ~CZUVISplineGeometry() override { Destroy(TRUE); }

    BOOL IsNull() const override { return m_arControlPoints.IsEmpty() && GetHandle() == nullptr; }
    void Scale(double sx, double sy, const CZUVIPoint& centre) override;
    void Clear();
    // 3n - 2 control points for n points, none for fewer than three; realises nothing.
    void SetPoints(const CZUVIPointsArray& points, int kind = kKochanekBartels, int closed = 1, double tension = 0.,
                   double bias = 0., double continuity = 0.);

    const CZUVIPointsArray& GetControlPoints() const { return m_arControlPoints; }
    int IsClosed() const { return m_bIsClosed; }

protected:
    // Each whole segment of a closed spline as a Bezier curve.
    void FlattenPoints(CZUVIIntPoints& points) const override;

private:
    CZUVIPointsArray m_arControlPoints;
    int m_bIsClosed = 1;
};
