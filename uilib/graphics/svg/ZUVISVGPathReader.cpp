/*
 * Turns SVG path text into subpaths of line, cubic and arc segments, and records every vertex with
 * its directions so that markers can be placed on the result. The text is split into tokens, and
 * one shared index moves through them: each command method reads as many groups of coordinates as
 * follow it and hands them on as segments. Every segment passes through AddSegment, which updates
 * the subpath, the vertex track and the current point together. The current point, the last
 * control point and the kind of the last curve carry over from one command to the next. Plain
 * point lists skip the commands but build the same kind of track, which is queried for start,
 * middle and end placements once it is complete.
 */
#include "uilib/graphics/svg/ZUVISVGPathReader.h"

#include "uilib/graphics/resources/ZUVIComplexGeometry.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

namespace
{
constexpr double kPi = 3.14159265358979323846;

// Any single letter counts, known or not, so an unknown one reaches ReadCommand and is reported
// instead of being tried as a number.
BOOL IsCommandToken(const CString& token)
{
    return token.GetLength() == 1 && std::iswalpha(token[0]) != 0;
}

CZUVIPoint Reflect(const CZUVIPoint& point, const CZUVIPoint& about)
{
    return {2. * about.x - point.x, 2. * about.y - point.y, 0.};
}

// The point two thirds of the way from "from" to "towards": a cubic control of a quadratic curve.
CZUVIPoint TwoThirdsTowards(const CZUVIPoint& from, const CZUVIPoint& towards)
{
    return {from.x + 2. / 3. * (towards.x - from.x), from.y + 2. / 3. * (towards.y - from.y), 0.};
}
}  // namespace

// FALSE only for empty text, which still clears the results of an earlier read. Bad data gives
// TRUE with whatever was read up to there, the errors going to pMessages, which may be null.
BOOL CZUVISVGPathReader::Read(const CString& text, CStringArray* pMessages)
{
    Reset();
    if (text.IsEmpty())
        return FALSE;
    m_pMessages = pMessages;
    SplitNumbers(text, m_tokens, L",");
    // One subpath exists from the start, so the later calls of m_subpaths.back() are valid even
    // when the text does not begin with a move.
    m_subpaths.emplace_back();
    while (m_nIndex < m_tokens.GetSize())
    {
        const CString& token = m_tokens[m_nIndex];
        if (!IsCommandToken(token))
        {
            // Numbers without a command letter are line points, relative when the last command was
            // lower case. Before any command the stored letter is 0, which makes them absolute.
            ReadLinesTo(std::iswlower(m_chPreviousCommand) != 0);
            continue;
        }
        const BOOL bFirstToken = m_nIndex == 0;
        m_nIndex++;
        ReadCommand(token[0], bFirstToken);
        // Set only after the command has run: ReadMoveTo needs to see the command before its own
        // to tell whether a close has already opened a subpath.
        m_chPreviousCommand = token[0];
    }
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
    m_track = CZUVISVGVertexTrack();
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
    if (!ReadPoint(point, bRelative))
        return;
    // A close has already begun the next subpath.
    if (!bFirstToken && m_chPreviousCommand != L'Z' && m_chPreviousCommand != L'z')
        m_subpaths.emplace_back();
    // A move that is the first token fills the subpath Read has made, and one right after a close
    // fills the one ClosePath has made, so no empty subpath is left between them.
    ZUVISVGSubpath& subpath = m_subpaths.back();
    subpath.hasStart = TRUE;
    subpath.start = point;
    m_current = m_lastControl = point;
    m_lastCurve = LastCurve::kNone;
    m_track.Move(point);
    // Further pairs after a move are lines in the same mode: "M 1 1 4 1" starts at (1, 1) and
    // draws a line to (4, 1).
    ReadLinesTo(bRelative);
}

void CZUVISVGPathReader::ReadLinesTo(BOOL bRelative)
{
    CZUVIPoint point = m_current;
    while (ReadPoint(point, bRelative))
    {
        AddLine(point);
        // Seeded again from the new current point, so that each relative pair counts from the end
        // of the line before it, not from the start of the command.
        point = m_current;
    }
}

void CZUVISVGPathReader::ReadAxisLinesTo(BOOL bRelative, BOOL bHorizontal)
{
    double value = 0.;
    while (ReadNumber(value))
    {
        // Copying the current point keeps the other coordinate. From (3, 4) without a bearing, "h
        // 5" ends at (8, 4) and "H 5" at (5, 4).
        CZUVIPoint point = m_current;
        double& coordinate = bHorizontal ? point.x : point.y;
        coordinate = bRelative ? coordinate + value : value;
        AddLine(RotateByBearing(point));
    }
}

void CZUVISVGPathReader::ReadCubicsTo(wchar_t command)
{
    const BOOL bRelative = std::iswlower(command) != 0;
    for (;;)
    {
        CZUVIPoint control1 = m_current;
        CZUVIPoint control2 = m_current;
        CZUVIPoint end = m_current;
        // Failing on the first point of a group is the normal end of the command and is not
        // reported; failing on a later point means an incomplete group, which is. The other curve
        // commands and the arcs work the same way.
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
        // Each curve's control becomes the last control, so a chain of these keeps reflecting:
        // with control (3, 3) and current point (6, 0) the next control is (9, -3).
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
        if (!ReadNextPair(m_tokens, m_nIndex, radii))
            return;
        if (!ReadNumber(rotation))
            return ReportMissingPoint(command, 2);
        // A flag that is not "0" or "1" is an error in the data: the path ends there, as renderers
        // end it, rather than going on with what follows as lines.
        const BOOL bLargeArcRead = ReadFlag(largeArc);
        if (!bLargeArcRead || !ReadFlag(sweep))
        {
            // The number names the part of the group that failed: radii 1, rotation 2, large-arc
            // flag 3, sweep flag 4, end point 5.
            ReportMissingPoint(command, bLargeArcRead ? 4 : 3);
            // Moving the index to the end also stops the loop in Read; the segments added so far
            // stay.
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
        arc.radiusX = std::fabs(radii[0]);
        arc.radiusY = std::fabs(radii[1]);
        arc.rotation = rotation;
        arc.clockwise = sweep != 0.;
        arc.largeArc = largeArc != 0.;
        AddSegment(arc);
    }
}

void CZUVISVGPathReader::ClosePath()
{
    ZUVISVGSubpath& subpath = m_subpaths.back();
    subpath.closed = TRUE;
    m_lastCurve = LastCurve::kNone;
    if (subpath.hasStart)
        m_current = subpath.start;
    m_track.Close();
    // With fewer than two tokens left no coordinate pair can follow, so a final close leaves no
    // empty subpath behind.
    if (m_tokens.GetSize() - m_nIndex >= 2)
    {
        // What follows without a move starts where the closed subpath started.
        ZUVISVGSubpath next;
        // Taken over before the push_back, which may move the vector's elements and leave the
        // subpath reference dangling.
        next.hasStart = subpath.hasStart;
        next.start = m_current;
        m_subpaths.push_back(next);
    }
}

// Sets the direction, in degrees, that horizontal and vertical lines take; other segments ignore
// it. "B 90 b 10" gives 100. Without a number the value stays 0, so "b" changes nothing and "B"
// clears the bearing.
void CZUVISVGPathReader::ReadBearing(BOOL bRelative)
{
    double value = 0.;
    ReadNumber(value);
    m_dblBearing = bRelative ? m_dblBearing + value : value;
}

// Only reports. The letter has already been passed, so numbers after it are read as line points by
// the loop in Read.
void CZUVISVGPathReader::ReportUnsupported(wchar_t command)
{
    if (m_pMessages == nullptr)
        return;
    CString message;
    message.Format(L"CZUVISVGImage: Unsupported command: %c", command);
    m_pMessages->Add(message);
}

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
    // The digit is cut from the stored token and the index moves on only when nothing is left. A
    // token "0110" gives large-arc 0, then sweep 1, and leaves "10" as the x of the end point.
    value = token[0] - L'0';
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
    const double distance = std::hypot(point.x - m_lastControl.x, point.y - m_lastControl.y);
    const double radians = m_dblBearing * kPi / 180.;
    return {m_lastControl.x + distance * std::cos(radians), m_lastControl.y + distance * std::sin(radians), 0.};
}

void CZUVISVGPathReader::AddLine(const CZUVIPoint& end)
{
    ZUVISVGPathSegment line;
    line.end = end;
    AddSegment(line);
}

void CZUVISVGPathReader::AddQuadratic(const CZUVIPoint& control, const CZUVIPoint& end)
{
    // Raises the quadratic to an equal cubic: from (0, 0) with control (3, 3) to (6, 0) the cubic
    // controls are (2, 2) and (4, 2). The original control is passed as the last one, since a
    // following smooth quadratic reflects that and not a cubic control.
    AddCurve(TwoThirdsTowards(m_current, control), TwoThirdsTowards(end, control), end, control);
    // Has to follow AddCurve, which marks the curve as cubic.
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
    AddSegment(cubic);
    // Set after AddSegment, which resets the curve kind; lines and arcs leave it reset, so a
    // smooth curve after them does not reflect an outdated control.
    m_lastControl = lastControl;
    m_lastCurve = LastCurve::kCubic;
}

void CZUVISVGPathReader::AddSegment(const ZUVISVGPathSegment& segment)
{
    m_lastCurve = LastCurve::kNone;
    ZUVISVGSubpath& subpath = m_subpaths.back();
    // Without a move before it the segment is not stored, but the current point still advances.
    if (subpath.hasStart)
        subpath.segments.push_back(segment);
    // A curve leaves towards its first distinct control point and arrives from its last; an arc
    // along its tangents.
    const CZUVIPoint& start = m_current;
    const CZUVIPoint& end = segment.end;
    CZUVIPoint leaving = end;
    CZUVIPoint arriving = start;
    if (segment.kind == ZUVISVGPathSegment::kBezier)
    {
        // A control point lying on the start or end has no direction to give, so the next distinct
        // one is used. From (0, 0) with controls (0, 0) and (5, 5) to (10, 0) the curve leaves at
        // 45 degrees and arrives at -45.
        leaving = segment.control1 != start ? segment.control1 : segment.control2 != start ? segment.control2 : end;
        arriving = segment.control2 != end ? segment.control2 : segment.control1 != end ? segment.control1 : start;
    }
    else if (segment.kind == ZUVISVGPathSegment::kArc)
    {
        // Along the curves that draw the arc; one that draws as a line keeps the line's directions.
        const CZUVIArcSegment arc(end, segment.radiusX, segment.radiusY, segment.clockwise, segment.largeArc,
                                  segment.rotation);
        CZUVIPointsArray curves;
        if (arc.GetBeziers(start, curves))
        {
            leaving = curves[0];
            arriving = curves[curves.GetSize() - 2];
        }
    }
    m_track.Segment(start, GetMarkerAngle(start, leaving), end, GetMarkerAngle(arriving, end));
    // Must come last, because start is a reference to m_current.
    m_current = end;
}

std::vector<CZUVIPoint> CZUVISVGPathReader::ReadPoints(const CString& text)
{
    CStringArray tokens;
    SplitNumbers(text, tokens, L",");
    std::vector<CZUVIPoint> points;
    int index = 0;
    CZUVIPoint point;
    while (ReadNextPoint(tokens, index, point, FALSE))
        points.push_back(point);
    return points;
}

// Gives point lists the same vertex track as a path. Each segment is straight, so it leaves and
// arrives at one angle.
CZUVISVGVertexTrack CZUVISVGPathReader::TrackPoints(const std::vector<CZUVIPoint>& points, BOOL bClosed)
{
    CZUVISVGVertexTrack track;
    if (points.empty())
        return track;
    track.Move(points[0]);
    for (size_t i = 1; i < points.size(); i++)
    {
        const double angle = GetMarkerAngle(points[i - 1], points[i]);
        track.Segment(points[i - 1], angle, points[i], angle);
    }
    if (bClosed)
        track.Close();
    return track;
}

double CZUVISVGPathReader::GetMarkerAngle(const CZUVIPoint& from, const CZUVIPoint& to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    // Horizontal directions are decided without atan2, whose result for a leftward line would be
    // 180 or -180 depending on the sign of the zero. Coinciding points give 0.
    if (dy == 0.)
        return dx >= 0. ? 0. : -180.;
    return std::atan2(dy, dx) * 180. / kPi;
}

void CZUVISVGVertexTrack::Move(const CZUVIPoint& point)
{
    m_nSubpathStart = m_vertices.size();
    m_vertices.push_back({point});
    m_bSubpathClosed = FALSE;
}

void CZUVISVGVertexTrack::Segment(const CZUVIPoint& start, double outAngle, const CZUVIPoint& end, double inAngle)
{
    // After a close, drawing may go on without a move, so a new subpath is opened at the segment's
    // start.
    if (m_vertices.empty() || m_bSubpathClosed)
        Move(start);
    m_nSegments++;
    // Used up before the push_back below, which may invalidate the reference.
    Vertex& from = m_vertices.back();
    if (!from.bOut)
    {
        from.bOut = TRUE;
        from.out = outAngle;
    }
    m_vertices.push_back({end, TRUE, inAngle});
}

void CZUVISVGVertexTrack::Close()
{
    // Nothing to close without vertices, after an earlier close, or when the subpath has only its
    // start.
    if (m_vertices.empty() || m_bSubpathClosed || m_vertices.size() - 1 == m_nSubpathStart)
        return;
    // Copies, because Segment grows the vector these points are stored in.
    const CZUVIPoint start = m_vertices[m_nSubpathStart].point;
    const CZUVIPoint last = m_vertices.back().point;
    if (last != start)
    {
        const double angle = CZUVISVGPathReader::GetMarkerAngle(last, start);
        Segment(last, angle, start, angle);
    }
    // The closing vertex goes on into the subpath's first segment; the start is reached by the close.
    Vertex& first = m_vertices[m_nSubpathStart];
    // Start and closing vertex end up with the same two directions, so their markers turn alike.
    // For (0, 0), (4, 0), (4, 4) the close arrives at -135 and the first segment leaves at 0, so
    // both are placed at -67.5.
    Vertex& closing = m_vertices.back();
    closing.bOut = first.bOut;
    closing.out = first.out;
    first.bIn = closing.bIn;
    first.in = closing.in;
    m_bSubpathClosed = TRUE;
}

ZUVISVGMarkerPlacement CZUVISVGVertexTrack::PlacementAt(const Vertex& vertex)
{
    double angle = vertex.bIn ? vertex.in : vertex.out;
    if (vertex.bIn && vertex.bOut)
    {
        // The remainder lies between -180 and 180, so the marker halves the shorter turn. Arriving
        // at 170 and leaving at -170 is a turn of 20 and gives 180, where a plain average would
        // give 0.
        double turn = std::remainder(vertex.out - vertex.in, 360.);
        angle = vertex.in + turn / 2.;
    }
    return {TRUE, vertex.point, angle};
}

ZUVISVGMarkerPlacement CZUVISVGVertexTrack::GetStart() const
{
    return m_vertices.empty() ? ZUVISVGMarkerPlacement() : PlacementAt(m_vertices.front());
}

ZUVISVGMarkerPlacement CZUVISVGVertexTrack::GetEnd() const
{
    // A lone move has a start placement but no end, as no segment arrives anywhere.
    return m_nSegments == 0 ? ZUVISVGMarkerPlacement() : PlacementAt(m_vertices.back());
}

std::vector<ZUVISVGMarkerPlacement> CZUVISVGVertexTrack::GetMids() const
{
    std::vector<ZUVISVGMarkerPlacement> mids;
    // Every vertex but the very first and last, so the starts and ends of inner subpaths count as
    // middles. Comparing i + 1 avoids the unsigned wrap of size() - 1 on an empty track.
    for (size_t i = 1; i + 1 < m_vertices.size(); i++)
        mids.push_back(PlacementAt(m_vertices[i]));
    return mids;
}
