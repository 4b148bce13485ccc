/*
 * Turns the text of an SVG path into subpaths of lines, cubic curves and arcs, and works out where
 * markers go. Read splits the text into tokens, and the command methods consume them through the
 * shared index m_nIndex, the drawing commands repeating while numbers follow. Segments all pass
 * through AddSegment, which moves the current point and records vertices, while m_lastControl and
 * m_lastCurve hold what the smooth commands reflect. Marker results are complete only after Read;
 * the static methods serve plain point lists.
 */
#include "uilib/graphics/ZUVISVGPathReader.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

namespace
{
constexpr double kPi = 3.14159265358979323846;

BOOL IsCommandToken(const CString& token)
{
    return token.GetLength() == 1 && std::iswalpha(token[0]) != 0;
}

CZUVIPoint Reflect(const CZUVIPoint& point, const CZUVIPoint& about)
{
    // Point 2,3 about 5,5 gives 8,7.
    return {2. * about.x - point.x, 2. * about.y - point.y, 0.};
}

// The point two thirds of the way from "from" to "towards": a cubic control of a quadratic curve.
CZUVIPoint TwoThirdsTowards(const CZUVIPoint& from, const CZUVIPoint& towards)
{
    // From 0,0 towards 3,6 gives 2,4.
    return {from.x + 2. / 3. * (towards.x - from.x), from.y + 2. / 3. * (towards.y - from.y), 0.};
}
}  // namespace

BOOL CZUVISVGPathReader::Read(const CString& text, CStringArray* pMessages)
{
    // Clears the results of an earlier path, so one reader can be used again; an empty text leaves
    // it empty.
    Reset();
    if (text.IsEmpty())
        return FALSE;
    m_pMessages = pMessages;
    SplitNumbers(text, m_tokens, L",");
    // AddSegment and ClosePath use the last subpath unasked, so one must exist before the first
    // command.
    m_subpaths.emplace_back();
    while (m_nIndex < m_tokens.GetSize())
    {
        const CString& token = m_tokens[m_nIndex];
        if (!IsCommandToken(token))
        {
            // Numbers left over by the command before are taken as line points, relative if that
            // command was lower case. Before any command they are absolute.
            ReadLinesTo(std::iswlower(m_chPreviousCommand) != 0);
            continue;
        }
        const BOOL bFirstToken = m_nIndex == 0;
        m_nIndex++;
        ReadCommand(token[0], bFirstToken);
        // Set only after the command has run, because ReadMoveTo looks here for the command before
        // its own.
        m_chPreviousCommand = token[0];
    }
    // Needs the final current point and segment count, so it follows the loop.
    PlaceMarkers();
    return TRUE;
}

void CZUVISVGPathReader::Reset()
{
    m_tokens.RemoveAll();
    m_nIndex = 0;
    m_pMessages = nullptr;
    m_subpaths.clear();
    m_current = m_lastControl = CZUVIPoint();
    m_lastCurve = LastCurve::kNone;
    m_dblBearing = 0.;
    m_chPreviousCommand = 0;
    m_bHasMovePoint = FALSE;
    m_nSegments = 0;
    m_startMarker = m_endMarker = ZUVISVGMarkerPlacement();
    m_vertices.clear();
}

void CZUVISVGPathReader::ReadCommand(wchar_t command, BOOL bFirstToken)
{
    const BOOL bRelative = std::iswlower(command) != 0;
    switch (std::towupper(command))
    {
    case L'M':
        return ReadMoveTo(bRelative, bFirstToken);
    case L'L':
        return ReadLinesTo(bRelative);
    case L'H':
        return ReadAxisLinesTo(bRelative, TRUE);
    case L'V':
        return ReadAxisLinesTo(bRelative, FALSE);
    case L'C':
        return ReadCubicsTo(command);
    case L'S':
        return ReadSmoothCubicsTo(command);
    case L'Q':
        return ReadQuadraticsTo(command);
    case L'T':
        return ReadSmoothQuadraticsTo(bRelative);
    case L'A':
        return ReadArcsTo(command);
    case L'Z':
        return ClosePath();
    case L'B':
        return ReadBearing(bRelative);
    default:
        return ReportUnsupported(command);
    }
}

void CZUVISVGPathReader::ReadMoveTo(BOOL bRelative, BOOL bFirstToken)
{
    CZUVIPoint point = m_current;
    // A move without a point changes nothing: no subpath begins and the current point stays.
    if (!ReadPoint(point, bRelative))
        return;
    // A close has already begun the next subpath.
    if (!bFirstToken && m_chPreviousCommand != L'Z' && m_chPreviousCommand != L'z')
        m_subpaths.emplace_back();
    ZUVISVGSubpath& subpath = m_subpaths.back();
    // AddSegment stores segments only in a subpath that has a start.
    subpath.hasStart = TRUE;
    subpath.start = point;
    m_current = m_lastControl = point;
    m_lastCurve = LastCurve::kNone;
    // The start marker belongs to the first move of the whole path, so later moves leave it alone.
    if (!m_bHasMovePoint)
    {
        m_bHasMovePoint = TRUE;
        m_firstMovePoint = point;
    }
    // Further pairs after a move are lines: "M 0,0 10,0 10,10" is one move and two lines.
    ReadLinesTo(bRelative);
}

void CZUVISVGPathReader::ReadLinesTo(BOOL bRelative)
{
    CZUVIPoint point = m_current;
    while (ReadPoint(point, bRelative))
    {
        AddLine(point);
        point = m_current;
    }
}

void CZUVISVGPathReader::ReadAxisLinesTo(BOOL bRelative, BOOL bHorizontal)
{
    double value = 0.;
    while (ReadNumber(value))
    {
        CZUVIPoint point = m_current;
        double& coordinate = bHorizontal ? point.x : point.y;
        // From 10,20 "h 5" leads to 15,20 and "H 5" to 5,20.
        coordinate = bRelative ? coordinate + value : value;
        // The bearing affects only these axis lines; points given as pairs are not turned.
        AddLine(RotateByBearing(point));
    }
}

void CZUVISVGPathReader::ReadCubicsTo(wchar_t command)
{
    const BOOL bRelative = std::iswlower(command) != 0;
    for (;;)
    {
        // Each point starts from the current point, so relative pairs count from the start of the
        // curve and not from the previous control: from 10,10 "c 1,1 2,2 3,3" ends at 13,13.
        CZUVIPoint control1 = m_current;
        CZUVIPoint control2 = m_current;
        CZUVIPoint end = m_current;
        // Finding no first point is the normal end of the repeats. A curve that breaks off later
        // is reported and dropped.
        if (!ReadPoint(control1, bRelative))
            return;
        if (!ReadPoint(control2, bRelative))
            return ReportMissingPoint(command, 2);
        if (!ReadPoint(end, bRelative))
            return ReportMissingPoint(command, 3);
        AddCurve(control1, control2, end, control2);
    }
}

void CZUVISVGPathReader::ReadSmoothCubicsTo(wchar_t command)
{
    const BOOL bRelative = std::iswlower(command) != 0;
    for (;;)
    {
        CZUVIPoint control2 = m_current;
        CZUVIPoint end = m_current;
        if (!ReadPoint(control2, bRelative))
            return;
        if (!ReadPoint(end, bRelative))
            return ReportMissingPoint(command, 2);
        // After anything but a cubic the first control point is the current point.
        const CZUVIPoint control1 = m_lastCurve == LastCurve::kCubic ? Reflect(m_lastControl, m_current) : m_current;
        AddCurve(control1, control2, end, control2);
    }
}

void CZUVISVGPathReader::ReadQuadraticsTo(wchar_t command)
{
    const BOOL bRelative = std::iswlower(command) != 0;
    for (;;)
    {
        CZUVIPoint control = m_current;
        CZUVIPoint end = m_current;
        if (!ReadPoint(control, bRelative))
            return;
        if (!ReadPoint(end, bRelative))
            return ReportMissingPoint(command, 2);
        AddQuadratic(control, end);
    }
}

void CZUVISVGPathReader::ReadSmoothQuadraticsTo(BOOL bRelative)
{
    CZUVIPoint end = m_current;
    while (ReadPoint(end, bRelative))
    {
        // AddQuadratic stores the reflected control in turn, so a chain of T commands keeps
        // alternating. After "M0,0 Q5,10 10,0", "T20,0" reflects 5,10 about 10,0 and uses 15,-10.
        AddQuadratic(m_lastCurve == LastCurve::kQuadratic ? Reflect(m_lastControl, m_current) : m_current, end);
        end = m_current;
    }
}

void CZUVISVGPathReader::ReadArcsTo(wchar_t command)
{
    const BOOL bRelative = std::iswlower(command) != 0;
    for (;;)
    {
        double radii[2] = {};
        double rotation = 0.;
        double largeArc = 0.;
        double sweep = 0.;
        CZUVIPoint end = m_current;
        // Radii are lengths, so they are read as a bare pair and never offset by the current
        // point.
        if (!ReadNextPair(m_tokens, m_nIndex, radii))
            return;
        if (!ReadNumber(rotation))
            return ReportMissingPoint(command, 2);
        // A flag that is not "0" or "1" is an error in the data: the path ends there, as renderers
        // end it, rather than going on with what follows as lines.
        const BOOL bLargeArcRead = ReadFlag(largeArc);
        if (!bLargeArcRead || !ReadFlag(sweep))
        {
            ReportMissingPoint(command, bLargeArcRead ? 4 : 3);
            // Moving the index to the end also stops the loop in Read.
            m_nIndex = int(m_tokens.GetSize());
            return;
        }
        if (!ReadPoint(end, bRelative))
            return ReportMissingPoint(command, 5);
        // An arc to its own start is left out; one without a radius is a straight line.
        if (end.x == m_current.x && end.y == m_current.y)
            continue;
        if (radii[0] == 0. || radii[1] == 0.)
        {
            AddLine(end);
            continue;
        }
        ZUVISVGPathSegment arc;
        arc.kind = ZUVISVGPathSegment::kArc;
        arc.end = end;
        // The sign of a radius is ignored, as SVG prescribes. Radii too small to reach the end
        // point are passed on unscaled.
        arc.radiusX = std::fabs(radii[0]);
        arc.radiusY = std::fabs(radii[1]);
        arc.rotation = rotation;
        arc.clockwise = sweep != 0.;
        arc.largeArc = largeArc != 0.;
        AddSegment(arc, nullptr);
    }
}

void CZUVISVGPathReader::ClosePath()
{
    ZUVISVGSubpath& subpath = m_subpaths.back();
    // Closing only sets this mark: no segment is added, so the closing line adds no vertex for
    // markers.
    subpath.closed = TRUE;
    m_lastCurve = LastCurve::kNone;
    if (subpath.hasStart)
        m_current = subpath.start;
    // Anything drawable needs at least two more tokens, so a final "Z" leaves no empty subpath
    // behind. A move that follows fills the subpath opened here instead of adding another.
    if (m_tokens.GetSize() - m_nIndex >= 2)
    {
        // What follows without a move starts where the closed subpath started.
        ZUVISVGSubpath next;
        // Carried over so that a path that never had a move stays without stored segments.
        next.hasStart = subpath.hasStart;
        next.start = m_current;
        m_subpaths.push_back(next);
    }
}

void CZUVISVGPathReader::ReadBearing(BOOL bRelative)
{
    double value = 0.;
    ReadNumber(value);
    // Relative bearings add up: "B 30" and then "b 15" give 45 degrees.
    m_dblBearing = bRelative ? m_dblBearing + value : value;
}

void CZUVISVGPathReader::ReportUnsupported(wchar_t command)
{
    // Messages are optional; a caller that passes no list gets none.
    if (m_pMessages == nullptr)
        return;
    CString message;
    message.Format(L"CZUVISVGImage: Unsupported command: %c", command);
    m_pMessages->Add(message);
}

// nGroup counts the groups of numbers within one command from 1. For an arc these are radii,
// rotation, large-arc flag, sweep flag and end point.
void CZUVISVGPathReader::ReportMissingPoint(wchar_t command, int nGroup)
{
    if (m_pMessages == nullptr)
        return;
    CString message;
    message.Format(L"CZUVISVGPath::ReadPathAttribute[%d]: '%c' - cannot read point %d", m_nIndex, command, nGroup);
    m_pMessages->Add(message);
}

BOOL CZUVISVGPathReader::ReadPoint(CZUVIPoint& point, BOOL bRelative)
{
    return ReadNextPoint(m_tokens, m_nIndex, point, bRelative);
}

BOOL CZUVISVGPathReader::ReadNumber(double& value)
{
    return ReadNextNumber(m_tokens, m_nIndex, value, TRUE);
}

BOOL CZUVISVGPathReader::ReadFlag(double& value)
{
    if (m_nIndex >= m_tokens.GetSize())
        return FALSE;
    // A flag is one "0" or "1" character; what follows it in the token is the next number, so a
    // token such as "1.5" in the large-arc place leaves ".5" for the sweep, which is no flag.
    CString& token = m_tokens[m_nIndex];
    if (token.IsEmpty() || (token[0] != L'0' && token[0] != L'1'))
        return FALSE;
    value = token[0] - L'0';
    // Flags may be packed together, so the rest of the token stays in place for the next read:
    // "0110" gives large-arc 0 and sweep 1 and leaves "10" as the next number.
    if (token.GetLength() == 1)
        m_nIndex++;
    else
        token = token.Mid(1);
    return TRUE;
}

CZUVIPoint CZUVISVGPathReader::RotateByBearing(const CZUVIPoint& point) const
{
    if (m_dblBearing == 0.)
        return point;
    // The distance is kept and only the direction changes: after a move to 0,0 with a bearing of
    // 90, "H 10" ends at 0,10.
    const double distance = std::hypot(point.x - m_lastControl.x, point.y - m_lastControl.y);
    const double radians = m_dblBearing * kPi / 180.;
    return {m_lastControl.x + distance * std::cos(radians), m_lastControl.y + distance * std::sin(radians), 0.};
}

void CZUVISVGPathReader::AddLine(const CZUVIPoint& end)
{
    // The kind is left at its default, which stands for a line.
    ZUVISVGPathSegment line;
    line.end = end;
    AddSegment(line, nullptr);
}

void CZUVISVGPathReader::AddQuadratic(const CZUVIPoint& control, const CZUVIPoint& end)
{
    // The same curve as a cubic, its second control measured from the end: start 0,0, control 3,3
    // and end 6,0 give the controls 2,2 and 4,2.
    AddCurve(TwoThirdsTowards(m_current, control), TwoThirdsTowards(end, control), end, control);
    // Must follow AddCurve, which marks the curve as cubic; otherwise a following T would not
    // reflect and a following S would.
    m_lastCurve = LastCurve::kQuadratic;
}

void CZUVISVGPathReader::AddCurve(const CZUVIPoint& control1, const CZUVIPoint& control2, const CZUVIPoint& end,
                                  const CZUVIPoint& lastControl)
{
    ZUVISVGPathSegment cubic;
    cubic.kind = ZUVISVGPathSegment::kBezier;
    cubic.control1 = control1;
    cubic.control2 = control2;
    cubic.end = end;
    AddSegment(cubic, &lastControl);
    // Set after AddSegment, which resets m_lastCurve. For a quadratic this is its own control and
    // not the converted one, as T must reflect the original.
    m_lastControl = lastControl;
    m_lastCurve = LastCurve::kCubic;
}

void CZUVISVGPathReader::AddSegment(const ZUVISVGPathSegment& segment, const CZUVIPoint* curveControl)
{
    m_nSegments++;
    m_lastCurve = LastCurve::kNone;
    if (m_nSegments == 1)
        m_firstSegmentReference = curveControl != nullptr ? *curveControl : segment.end;
    // For a line or an arc this is the segment's start, so it has to be taken before m_current
    // moves below.
    m_lastSegmentReference = curveControl != nullptr ? *curveControl : m_current;
    ZUVISVGSubpath& subpath = m_subpaths.back();
    // Without a move before it the segment is not stored, though it still counts and moves the
    // current point.
    if (subpath.hasStart)
        subpath.segments.push_back(segment);
    // The angle is that of arrival at the vertex, not a mean with the segment that leaves it.
    m_vertices.push_back({TRUE, segment.end, GetMarkerAngle(m_lastSegmentReference, segment.end)});
    m_current = segment.end;
}

void CZUVISVGPathReader::PlaceMarkers()
{
    // A path of a lone move still gets a start marker, with the default angle as it has no
    // direction.
    if (m_bHasMovePoint)
    {
        m_startMarker.placed = TRUE;
        m_startMarker.point = m_firstMovePoint;
        if (m_nSegments > 0)
            m_startMarker.angle = GetMarkerAngle(m_firstMovePoint, m_firstSegmentReference);
    }
    if (m_nSegments > 0)
    {
        m_endMarker.placed = TRUE;
        m_endMarker.point = m_current;
        m_endMarker.angle = GetMarkerAngle(m_lastSegmentReference, m_current);
    }
}

std::vector<ZUVISVGMarkerPlacement> CZUVISVGPathReader::GetMidMarkers() const
{
    if (m_vertices.size() < 2)
        return {};
    // Vertices are segment ends, so the path's start is not among them, and the last is dropped
    // because the end marker goes there: three lines give two mid markers.
    return std::vector<ZUVISVGMarkerPlacement>(m_vertices.begin(), m_vertices.end() - 1);
}

std::vector<ZUVISVGMarkerPlacement> CZUVISVGPathReader::GetMidPointMarkers(const std::vector<CZUVIPoint>& points)
{
    std::vector<ZUVISVGMarkerPlacement> markers;
    // Written as i + 1 < size because size - 1 would wrap round for an empty list.
    for (size_t i = 1; i + 1 < points.size(); i++)
        markers.push_back({TRUE, points[i], GetMarkerAngle(points[i - 1], points[i])});
    return markers;
}

std::vector<CZUVIPoint> CZUVISVGPathReader::ReadPoints(const CString& text)
{
    CStringArray tokens;
    SplitNumbers(text, tokens, L",");
    std::vector<CZUVIPoint> points;
    int index = 0;
    CZUVIPoint point;
    // Reading ends at the first place that yields no point, and the points before it are kept.
    while (ReadNextPoint(tokens, index, point, FALSE))
        points.push_back(point);
    return points;
}

ZUVISVGMarkerPlacement CZUVISVGPathReader::GetFirstPointMarker(const std::vector<CZUVIPoint>& points)
{
    ZUVISVGMarkerPlacement marker;
    // A single point has no direction, so the marker stays unplaced.
    if (points.size() < 2)
        return marker;
    marker.placed = TRUE;
    marker.point = points[0];
    marker.angle = GetMarkerAngle(points[0], points[1]);
    return marker;
}

ZUVISVGMarkerPlacement CZUVISVGPathReader::GetLastPointMarker(const std::vector<CZUVIPoint>& points)
{
    ZUVISVGMarkerPlacement marker;
    if (points.size() < 2)
        return marker;
    marker.placed = TRUE;
    marker.point = points.back();
    // The direction is that of the last line; the check above guarantees the point before it.
    marker.angle = GetMarkerAngle(points[points.size() - 2], points.back());
    return marker;
}

double CZUVISVGPathReader::GetMarkerAngle(const CZUVIPoint& from, const CZUVIPoint& to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    // Horizontal directions are fixed here: equal points give 0, and leftward gives -180 where
    // atan2 could give 180. Otherwise the angle is in degrees, so 0,0 to 0,5 gives 90.
    if (dy == 0.)
        return dx >= 0. ? 0. : -180.;
    return std::atan2(dy, dx) * 180. / kPi;
}
