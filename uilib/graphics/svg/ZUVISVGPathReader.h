#pragma once
// Geometry texts of SVG documents: path data ("d", every command of it, with the bearing commands)
// and point lists ("points" of polygons and polylines), with where their start and end markers
// stand. Errors in path data go to the document's message list; what was read before them is kept.

#include "uilib/graphics/svg/ZUVISVGTokens.h"

#include <vector>

struct ZUVISVGPathSegment
{
    enum Kind
    {
        kLine,
        kBezier,
        kArc
    };
    Kind kind = kLine;
    CZUVIPoint end;
    // Cubic Bezier controls; a quadratic curve is stored as the cubic that draws it.
    CZUVIPoint control1;
    CZUVIPoint control2;
    // Arcs: radii, x-axis rotation in degrees and the two flags.
    double radiusX = 0.;
    double radiusY = 0.;
    double rotation = 0.;
    BOOL clockwise = FALSE;
    BOOL largeArc = FALSE;
};

// One subpath; segments added before it has a start point are dropped, as the geometry drops them.
struct ZUVISVGSubpath
{
    BOOL hasStart = FALSE;
    CZUVIPoint start;
    BOOL closed = FALSE;
    std::vector<ZUVISVGPathSegment> segments;
};

// Where a marker stands and its angle in degrees; not placed when the geometry gives no position.
struct ZUVISVGMarkerPlacement
{
    BOOL placed = FALSE;
    CZUVIPoint point;
    double angle = 0.;
};

// The vertices of a path or point list in order, with the directions in which it reaches and
// leaves each: where markers stand and how "orient='auto'" turns them.
class CZUVISVGVertexTrack
{
public:
    void Move(const CZUVIPoint& point);
    // A segment from start (the last vertex, unless a subpath begins there) leaving along outAngle
    // and reaching end along inAngle, in degrees.
    void Segment(const CZUVIPoint& start, double outAngle, const CZUVIPoint& end, double inAngle);
    // Closes the subpath: back to its start, which the closing segment then reaches.
    void Close();
    // At the first vertex; not placed without one.
    ZUVISVGMarkerPlacement GetStart() const;
    // At the last vertex; not placed without a segment.
    ZUVISVGMarkerPlacement GetEnd() const;
    // At every vertex between the first and the last.
    std::vector<ZUVISVGMarkerPlacement> GetMids() const;

private:
    struct Vertex
    {
        CZUVIPoint point;
        BOOL bIn = FALSE;
        double in = 0.;
        BOOL bOut = FALSE;
        double out = 0.;
    };
    // Along the one direction it has, or halfway between the two.
    static ZUVISVGMarkerPlacement PlacementAt(const Vertex& vertex);

    std::vector<Vertex> m_vertices;
    size_t m_nSubpathStart = 0;
    // After a close, a segment without a move begins a subpath where the closed one began.
    BOOL m_bSubpathClosed = FALSE;
    int m_nSegments = 0;
};

class CZUVISVGPathReader
{
public:
    // False for an empty text; otherwise true, whatever the text holds. Problems are appended to
    // pMessages when it is given.
    BOOL Read(const CString& text, CStringArray* pMessages);

    const std::vector<ZUVISVGSubpath>& GetSubpaths() const { return m_subpaths; }
    ZUVISVGMarkerPlacement GetStartMarker() const { return m_track.GetStart(); }
    ZUVISVGMarkerPlacement GetEndMarker() const { return m_track.GetEnd(); }
    std::vector<ZUVISVGMarkerPlacement> GetMidMarkers() const { return m_track.GetMids(); }

    // The points of a "points" list; a final odd number is dropped.
    static std::vector<CZUVIPoint> ReadPoints(const CString& text);
    // The vertices of a polyline, or of a polygon (closed back to its first point).
    static CZUVISVGVertexTrack TrackPoints(const std::vector<CZUVIPoint>& points, BOOL bClosed);

    // atan2 in degrees, with a horizontal direction giving 0 or -180 (never 180).
    static double GetMarkerAngle(const CZUVIPoint& from, const CZUVIPoint& to);

private:
    void Reset();
    void ReadCommand(wchar_t command, BOOL bFirstToken);
    void ReadMoveTo(BOOL bRelative, BOOL bFirstToken);
    void ReadLinesTo(BOOL bRelative);
    void ReadAxisLinesTo(BOOL bRelative, BOOL bHorizontal);
    void ReadCubicsTo(wchar_t command);
    void ReadSmoothCubicsTo(wchar_t command);
    void ReadQuadraticsTo(wchar_t command);
    void ReadSmoothQuadraticsTo(BOOL bRelative);
    void ReadArcsTo(wchar_t command);
    void ClosePath();
    void ReadBearing(BOOL bRelative);
    void ReportUnsupported(wchar_t command);
    void ReportMissingPoint(wchar_t command, int nGroup);

    BOOL ReadPoint(CZUVIPoint& point, BOOL bRelative);
    BOOL ReadNumber(double& value);
    // An arc flag: one digit, which may be written together with what follows ("11-18").
    BOOL ReadFlag(double& value);
    CZUVIPoint RotateByBearing(const CZUVIPoint& point) const;
    void AddLine(const CZUVIPoint& end);
    void AddQuadratic(const CZUVIPoint& control, const CZUVIPoint& end);
    // lastControl: what the next smooth curve reflects.
    void AddCurve(const CZUVIPoint& control1, const CZUVIPoint& control2, const CZUVIPoint& end,
                  const CZUVIPoint& lastControl);
    void AddSegment(const ZUVISVGPathSegment& segment);

    CStringArray m_tokens;
    int m_nIndex = 0;
    CStringArray* m_pMessages = nullptr;
    std::vector<ZUVISVGSubpath> m_subpaths;
    CZUVIPoint m_current;
    CZUVIPoint m_lastControl;
    // What the last segment was, for the reflected control point of "S" and "T".
    enum class LastCurve
    {
        kNone,
        kCubic,
        kQuadratic
    };
    LastCurve m_lastCurve = LastCurve::kNone;
    double m_dblBearing = 0.;
    wchar_t m_chPreviousCommand = 0;
    CZUVISVGVertexTrack m_track;
};
