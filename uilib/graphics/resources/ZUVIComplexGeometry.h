#pragma once
// A path: a start point followed by line, cubic Bezier and elliptic arc segments, each starting
// where the previous one ends.

#include "uilib/graphics/geometry/ZUVIGeometry.h"
#include "uilib/graphics/types/ZUVIPointsArray.h"

#include <memory>
#include <vector>

class CZUVILineSegment : public CObject
{
    DECLARE_DYNAMIC(CZUVILineSegment)

public:
    explicit CZUVILineSegment(const CZUVIPoint& point) : m_Point(point) {}

    CZUVIPoint m_Point;
};

class CZUVIBezierSegment : public CObject
{
    DECLARE_DYNAMIC(CZUVIBezierSegment)

public:
    CZUVIBezierSegment(const CZUVIPoint& control1, const CZUVIPoint& control2, const CZUVIPoint& point)
        : m_Point1(control1), m_Point2(control2), m_Point3(point)
    {
    }

    CZUVIPoint m_Point1;
    CZUVIPoint m_Point2;
    // The end point.
    CZUVIPoint m_Point3;
};

class CZUVIArcSegment : public CObject
{
    DECLARE_DYNAMIC(CZUVIArcSegment)

public:
    CZUVIArcSegment(const CZUVIPoint& point, double radiusX, double radiusY, int clockwise, int largeArc,
                    double rotation)
        : m_Point(point), m_dblRadiusX(radiusX), m_dblRadiusY(radiusY), m_bIsClockwise(clockwise),
          m_bIsLargeArc(largeArc), m_dblRotationAngle(rotation)
    {
    }

    // The centre of the ellipse through the start point and the end point, with the radii it
    // needs (grown when the given ones cannot reach, which also clears the large-arc result).
    CZUVIPoint GetCenter(const CZUVIPoint& start, double& radiusX, double& radiusY, int& largeArc) const;
    // The arc from the start as cubic Beziers of at most a quarter turn each, in threes of control,
    // control and end; FALSE, with no points, for an arc without a radius or a sweep, which SVG
    // draws as a line.
    BOOL GetBeziers(const CZUVIPoint& start, CZUVIPointsArray& points) const;

    CZUVIPoint m_Point;
    double m_dblRadiusX;
    double m_dblRadiusY;
    // A screen-clockwise sweep.
    int m_bIsClockwise;
    int m_bIsLargeArc;
    // Degrees, of the ellipse's x axis.
    double m_dblRotationAngle;
};

class CZUVIComplexGeometry : public CZUVIGeometry
{
    DECLARE_DYNAMIC(CZUVIComplexGeometry)

public:
    // The start point of a path that has none yet.
    static const CZUVIPoint kNoStart;

    explicit CZUVIComplexGeometry(const CZUVIPoint& start = kNoStart, int closed = 1)
        : m_ptStart(start), m_bIsClosed(closed)
    {
    }
    ~CZUVIComplexGeometry() override { Destroy(TRUE); }

    BOOL IsNull() const override { return m_arSegments.empty() && GetHandle() == nullptr; }
    BOOL IsEmpty() const { return m_arSegments.empty(); }
    void Clear();
    // Each is ignored while the path has no start point.
    void AddLine(const CZUVIPoint& point);
    // A negative radius is taken as 0.
    void AddArc(const CZUVIPoint& point, double radiusX, double radiusY, int clockwise, int largeArc, double rotation);
    void AddBezier(const CZUVIPoint& control1, const CZUVIPoint& control2, const CZUVIPoint& point);
    // Lines to the points, or Bezier segments of them taken in threes; the first point starts a
    // path that has no start yet.
    void AddPoints(const CZUVIPointsArray& points, BOOL bezier = FALSE);
    // The start, the closed flag and the line, Bezier and arc segments.
    void CopyFrom(const CZUVIComplexGeometry& other);
    // Room for that many segments, for a path built from another of a known length.
    void ReserveSegments(size_t count) { m_arSegments.reserve(count); }

    void SetStart(const CZUVIPoint& point) { m_ptStart = point; }
    const CZUVIPoint& GetStart() const { return m_ptStart; }
    int IsClosed() const { return m_bIsClosed; }
    void SetClosed(int closed) { m_bIsClosed = closed; }
    const std::vector<std::unique_ptr<CObject>>& GetSegments() const { return m_arSegments; }

protected:
    void FlattenPoints(CZUVIIntPoints& points) const override;
    void DeleteSegments() { m_arSegments.clear(); }
    void AddSegment(std::unique_ptr<CObject> segment);
    bool HasStart() const { return !(m_ptStart == kNoStart); }

private:
    CZUVIPoint m_ptStart;
    std::vector<std::unique_ptr<CObject>> m_arSegments;
    int m_bIsClosed;
};
