#pragma once
// Geometry texts of SVG documents: path data ("d", every command of it, with the bearing commands)
// and point lists ("points" of polygons and polylines), with where their start and end markers
// stand. Errors in path data go to the document's message list; what was read before them is kept.

#include "uilib/graphics/ZUVISVGTokens.h"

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

class CZUVISVGPathReader
{
public:
    // False for an empty text; otherwise true, whatever the text holds. Problems are appended to
    // pMessages when it is given.
    BOOL Read(const CString& text, CStringArray* pMessages);

    const std::vector<ZUVISVGSubpath>& GetSubpaths() const { return m_subpaths; }
    const ZUVISVGMarkerPlacement& GetStartMarker() const { return m_startMarker; }
    const ZUVISVGMarkerPlacement& GetEndMarker() const { return m_endMarker; }
    // The vertices between the first and the last, each along the segment that reaches it.
    std::vector<ZUVISVGMarkerPlacement> GetMidMarkers() const;

    // The points of a "points" list; a final odd number is dropped.
    static std::vector<CZUVIPoint> ReadPoints(const CString& text);
    // Markers of a polygon or polyline: at the first and last point, along the first and last edge.
    static ZUVISVGMarkerPlacement GetFirstPointMarker(const std::vector<CZUVIPoint>& points);
    static ZUVISVGMarkerPlacement GetLastPointMarker(const std::vector<CZUVIPoint>& points);
    static std::vector<ZUVISVGMarkerPlacement> GetMidPointMarkers(const std::vector<CZUVIPoint>& points);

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
    // lastControl: what the next smooth curve reflects and the markers aim along.
    void AddCurve(const CZUVIPoint& control1, const CZUVIPoint& control2, const CZUVIPoint& end,
                  const CZUVIPoint& lastControl);
    // curveControl: the last control point of a curve, which the markers aim along; none for lines and arcs.
    void AddSegment(const ZUVISVGPathSegment& segment, const CZUVIPoint* curveControl);
    void PlaceMarkers();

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
    BOOL m_bHasMovePoint = FALSE;
    CZUVIPoint m_firstMovePoint;
    int m_nSegments = 0;
    CZUVIPoint m_firstSegmentReference;
    CZUVIPoint m_lastSegmentReference;
    ZUVISVGMarkerPlacement m_startMarker;
    ZUVISVGMarkerPlacement m_endMarker;
    // Every segment's end, along the segment.
    std::vector<ZUVISVGMarkerPlacement> m_vertices;
};
