#pragma once
// Parametric shapes built as paths: a centre, radii and a rotation, and the regular polygon and
// star made of them. Their segments are built again before each realisation after a change.

#include "uilib/graphics/resources/ZUVIComplexGeometry.h"
#include "uilib/graphics/types/ZUVISize.h"

class CZUVIShapeGeometry : public CZUVIComplexGeometry
{
    DECLARE_DYNAMIC(CZUVIShapeGeometry)

public:
    void SetCenter(const CZUVIPoint& centre);
    void SetRadius(const CZUVISize& radius);
    // Degrees, kept in 0..360.
    void SetRotation(double angle);
    const CZUVIPoint& GetCenter() const { return m_ptCenter; }
    const CZUVISize& GetRadius() const { return m_szRadius; }
    double GetRotation() const { return m_dblAngle; }

    // Drops the built segments too.
    void Invalidate() override;
    void Clear();
    // Builds the segments when there are none; 0 when nothing could be built.
    virtual int BuildShape() = 0;
    // The start point and the points of every line and Bezier segment; false (and empty) for any
    // other segment.
    BOOL GetPoints(CZUVIPointsArray& points) const;

protected:
    CZUVIShapeGeometry() = default;

    // Stores a changed value and drops the built shape.
    template <class T>
    void Change(T& field, const T& value);

private:
    CZUVIPoint m_ptCenter;
    CZUVISize m_szRadius;
    double m_dblAngle = 0.;
};

class CZUVIShapePolygonGeometry : public CZUVIShapeGeometry
{
    DECLARE_DYNAMIC(CZUVIShapePolygonGeometry)

public:
    CZUVIShapePolygonGeometry() { Clear(); }
    ~CZUVIShapePolygonGeometry() override { Destroy(TRUE); }

    void Clear();
    // At least 3.
    void SetVertexCount(int count);
    // An inner vertex between each two outer ones: its radius offset in per cent of the outer
    // radius and its angle offset in degrees (kept in 0..360). Mode 1 measures the radius from the
    // middle of the outer chord.
    void SetStar(int mode, double innerRadiusOffset, double innerAngleOffset);
    int GetVertexCount() const { return m_nVertexCount; }
    int BuildShape() override;

private:
    // Odd polygons start with a vertex at the top, even ones with a vertex at the right.
    double FirstVertexAngle() const;
    CZUVIPoint Vertex(double angle, double rx, double ry) const;
    CZUVISize InnerRadius(double step) const;
    void RotateSegments();

    int m_nVertexCount = 3;
    double m_dblStartAngle = 0.;
    int m_nStarMode = 0;
    double m_dblInnerRadiusOffset = 0.;
    double m_dblInnerAngleOffset = 0.;
};

class CZUVIShapeStarGeometry : public CZUVIShapePolygonGeometry
{
    DECLARE_DYNAMIC(CZUVIShapeStarGeometry)

public:
    CZUVIShapeStarGeometry() { Clear(); }
    ~CZUVIShapeStarGeometry() override { Destroy(TRUE); }

    void Clear();
    // 1..99 per cent of the outer radius.
    void SetInnerRadiusPercent(double percent);
    double GetInnerRadiusPercent() const { return m_dblInnerRadiusPercent; }
    int BuildShape() override;

private:
    double m_dblInnerRadiusPercent = 50.;
};
