/*
 * Builds the SVG shape and text objects from their XML elements and copies them. Each constructor
 * lets the base class read first, then adds its own lengths, geometry and marker positions; the
 * marker names it tests are set by then. Polygons and paths get their points and segments from
 * CZUVISVGPathReader, and a text builds a tree of runs by constructing itself again for nested
 * elements. Each CopyFrom likewise runs the base copy first and then rebuilds what the object
 * owns, so that a copy shares no geometry or run with its source.
 */
#include "uilib/graphics/svg/ZUVISVGShapes.h"

#include "uilib/graphics/svg/ZUVISVGPathReader.h"
#include "uilib/graphics/svg/ZUVISVGTokens.h"

#include <algorithm>

// The run-time class information lets DYNAMIC_DOWNCAST recognise a text run in
// CZUVISVGText::CopyFrom. Dynamic creation also requires every class here to keep a default
// constructor.
IMPLEMENT_DYNCREATE(CZUVISVGRect, CZUVISVGBase)
IMPLEMENT_DYNCREATE(CZUVISVGEllipse, CZUVISVGBase)
IMPLEMENT_DYNCREATE(CZUVISVGLine, CZUVISVGBase)
IMPLEMENT_DYNCREATE(CZUVISVGPolygon, CZUVISVGBase)
IMPLEMENT_DYNCREATE(CZUVISVGPath, CZUVISVGBase)
IMPLEMENT_DYNCREATE(CZUVISVGText, CZUVISVGBase)

namespace
{
void PlaceMarker(const ZUVISVGMarkerPlacement& placement, CZUVIPoint& point, double& angle)
{
    // A placement that was never set leaves the caller's point and angle untouched.
    if (!placement.placed)
        return;
    point = placement.point;
    angle = placement.angle;
}

void PlaceMidMarkers(const std::vector<ZUVISVGMarkerPlacement>& placements,
                     std::vector<std::pair<CZUVIPoint, double>>& markers)
{
    // Cleared first, so that reading a path again replaces the markers rather than adding to them.
    markers.clear();
    for (const ZUVISVGMarkerPlacement& placement : placements)
        markers.emplace_back(placement.point, placement.angle);
}

std::unique_ptr<CZUVIComplexGeometry> MakeGeometry(const ZUVISVGSubpath& subpath)
{
    auto pGeometry = std::make_unique<CZUVIComplexGeometry>();
    if (subpath.hasStart)
        pGeometry->SetStart(subpath.start);
    // The order of the segments matters: each holds only its end, and starts where the one before
    // it ended.
    for (const ZUVISVGPathSegment& segment : subpath.segments)
    {
        if (segment.kind == ZUVISVGPathSegment::kLine)
            pGeometry->AddLine(segment.end);
        else if (segment.kind == ZUVISVGPathSegment::kBezier)
            pGeometry->AddBezier(segment.control1, segment.control2, segment.end);
        else
            pGeometry->AddArc(segment.end, segment.radiusX, segment.radiusY, segment.clockwise, segment.largeArc,
                              segment.rotation);
    }
    pGeometry->SetClosed(subpath.closed);
    return pGeometry;
}
}  // namespace

CZUVISVGRect::CZUVISVGRect(CZUVISVGBase* pParent, CZUVIXmlElement& node) : CZUVISVGBase(pParent, node, L"rect")
{
    // Positions pass FALSE as the last argument and sizes TRUE, which takes a percentage without
    // the viewBox's origin.
    m_ptPosition = CZUVIPoint(ReadLength(node, L"x", TRUE, FALSE), ReadLength(node, L"y", FALSE, FALSE));
    m_dblWidth = ReadLength(node, L"width", TRUE, TRUE);
    m_dblHeight = ReadLength(node, L"height", FALSE, TRUE);
    // A negative radius becomes 0 here. The single radius is then shared with the other axis
    // before either is limited, so each axis is cut by its own side: rx="30" alone on a 40 by 100
    // rectangle gives 20 across and 30 down.
    m_dblRadiusX = std::max(0., ReadLength(node, L"rx", TRUE, TRUE));
    m_dblRadiusY = std::max(0., ReadLength(node, L"ry", FALSE, TRUE));
    if (m_dblRadiusX > 0. && m_dblRadiusY == 0.)
        m_dblRadiusY = m_dblRadiusX;
    else if (m_dblRadiusY > 0. && m_dblRadiusX == 0.)
        m_dblRadiusX = m_dblRadiusY;
    // A corner takes at most half the side.
    m_dblRadiusX = std::min(m_dblRadiusX, m_dblWidth / 2.);
    m_dblRadiusY = std::min(m_dblRadiusY, m_dblHeight / 2.);
}

void CZUVISVGRect::CopyFrom(const CZUVISVGBase& source)
{
    CZUVISVGBase::CopyFrom(source);
    // The cast is unchecked, as in the other CopyFrom methods: the source must be of the same
    // class as this object.
    const CZUVISVGRect& rect = static_cast<const CZUVISVGRect&>(source);
    m_dblWidth = rect.m_dblWidth;
    m_dblHeight = rect.m_dblHeight;
    m_dblRadiusX = rect.m_dblRadiusX;
    m_dblRadiusY = rect.m_dblRadiusY;
}

CZUVISVGEllipse::CZUVISVGEllipse(CZUVISVGBase* pParent, CZUVIXmlElement& node) : CZUVISVGBase(pParent, node)
{
    m_ptPosition = CZUVIPoint(ReadLength(node, L"cx", TRUE, FALSE), ReadLength(node, L"cy", FALSE, FALSE));
    // A radius in "r" other than 0 sets both axes, and "rx" and "ry" are then not used. Otherwise
    // the two are read, and a missing one is taken from the other: rx="8" alone gives 8 and 8.
    const double radius = ReadDiagonalLength(ReadAttributeText(node, L"r"), 0.);
    m_dblRadiusX = radius != 0. ? radius : ReadLength(node, L"rx", TRUE, TRUE);
    m_dblRadiusY = radius != 0. ? radius : ReadLength(node, L"ry", FALSE, TRUE);
    // An ellipse with one radius takes it for both.
    if (radius == 0. && ReadAttributeText(node, L"ry").IsEmpty())
        m_dblRadiusY = m_dblRadiusX;
    else if (radius == 0. && ReadAttributeText(node, L"rx").IsEmpty())
        m_dblRadiusX = m_dblRadiusY;
}

void CZUVISVGEllipse::CopyFrom(const CZUVISVGBase& source)
{
    CZUVISVGBase::CopyFrom(source);
    const CZUVISVGEllipse& ellipse = static_cast<const CZUVISVGEllipse&>(source);
    m_dblRadiusX = ellipse.m_dblRadiusX;
    m_dblRadiusY = ellipse.m_dblRadiusY;
}

CZUVISVGLine::CZUVISVGLine(CZUVISVGBase* pParent, CZUVIXmlElement& node) : CZUVISVGBase(pParent, node, L"line")
{
    m_ptPosition = CZUVIPoint(ReadLength(node, L"x1", TRUE, FALSE), ReadLength(node, L"y1", FALSE, FALSE));
    m_ptSecond = CZUVIPoint(ReadLength(node, L"x2", TRUE, FALSE), ReadLength(node, L"y2", FALSE, FALSE));
    // A straight line has one direction, so both ends share the angle. Unlike polygons and paths,
    // the marker positions are set even when no marker is named.
    const double angle = CZUVISVGPathReader::GetMarkerAngle(m_ptPosition, m_ptSecond);
    m_ptMarkerStart = m_ptPosition;
    m_dblMarkerStartAngle = angle;
    m_ptMarkerEnd = m_ptSecond;
    m_dblMarkerEndAngle = angle;
}

void CZUVISVGLine::CopyFrom(const CZUVISVGBase& source)
{
    CZUVISVGBase::CopyFrom(source);
    m_ptSecond = static_cast<const CZUVISVGLine&>(source).m_ptSecond;
}

CZUVISVGPolygon::CZUVISVGPolygon(CZUVISVGBase* pParent, CZUVIXmlElement& node, BOOL bClosed)
    : CZUVISVGBase(pParent, node)
{
    const std::vector<CZUVIPoint> points = CZUVISVGPathReader::ReadPoints(ReadAttributeText(node, L"points"));
    CZUVIPointsArray geometryPoints;
    for (const CZUVIPoint& point : points)
        geometryPoints.Add(point);
    // The last argument is the curve flag: the points are joined by straight lines.
    m_pGeometry = std::make_unique<CZUVIPolygonGeometry>(geometryPoints, bClosed ? 1 : 0, 0);
    // The track follows the same points and closing as the geometry, so the markers sit on its
    // vertices. Positions are stored only for the markers the element names.
    const CZUVISVGVertexTrack track = CZUVISVGPathReader::TrackPoints(points, bClosed);
    if (!m_strMarkerStart.IsEmpty())
        PlaceMarker(track.GetStart(), m_ptMarkerStart, m_dblMarkerStartAngle);
    if (!m_strMarkerEnd.IsEmpty())
        PlaceMarker(track.GetEnd(), m_ptMarkerEnd, m_dblMarkerEndAngle);
    if (!m_strMarkerMid.IsEmpty())
        PlaceMidMarkers(track.GetMids(), m_midMarkers);
}

void CZUVISVGPolygon::CopyFrom(const CZUVISVGBase& source)
{
    CZUVISVGBase::CopyFrom(source);
    // The points, closing and curve flag go into a new geometry, because each polygon owns its own
    // through a unique_ptr.
    const CZUVIPolygonGeometry& geometry = *static_cast<const CZUVISVGPolygon&>(source).m_pGeometry;
    m_pGeometry = std::make_unique<CZUVIPolygonGeometry>(geometry.GetPoints(), geometry.IsClosed(), geometry.IsCurve());
    // Bounds worked out for the earlier points must not outlive them.
    m_rectBounds = CZUVIRect();
}

long long CZUVISVGPolygon::GetCopyWeight() const
{
    return CZUVISVGBase::GetCopyWeight() +
           m_pGeometry->GetPoints().GetSize() * static_cast<long long>(sizeof(CZUVIPoint));
}

CZUVISVGPath::CZUVISVGPath(CZUVISVGBase* pParent, CZUVIXmlElement& node) : CZUVISVGBase(pParent, node, L"path")
{
    // Problems in the path data go to the document's error list, and the element is still created.
    ReadPathAttribute(node, L"d", GetErrorList());
}

void CZUVISVGPath::RemoveSubpaths()
{
    // The group and the bounds are made from the subpaths.
    m_pGeometryGroup.reset();
    m_rectBounds = CZUVIRect();
    m_subpaths.clear();
}

BOOL CZUVISVGPath::ReadPathAttribute(CZUVIXmlElement& node, LPCWSTR lpszName, CStringArray* pMessages)
{
    // The old subpaths go even when the read then fails, so after FALSE the path is empty rather
    // than showing its earlier outline.
    RemoveSubpaths();
    CZUVISVGPathReader reader;
    if (!reader.Read(ReadAttributeText(node, lpszName), pMessages))
        return FALSE;
    // Each subpath becomes a geometry of its own, in the order in which the reader found them.
    for (const ZUVISVGSubpath& subpath : reader.GetSubpaths())
        m_subpaths.push_back(MakeGeometry(subpath));
    if (!m_strMarkerStart.IsEmpty())
        PlaceMarker(reader.GetStartMarker(), m_ptMarkerStart, m_dblMarkerStartAngle);
    if (!m_strMarkerEnd.IsEmpty())
        PlaceMarker(reader.GetEndMarker(), m_ptMarkerEnd, m_dblMarkerEndAngle);
    if (!m_strMarkerMid.IsEmpty())
        PlaceMidMarkers(reader.GetMidMarkers(), m_midMarkers);
    return TRUE;
}

void CZUVISVGPath::CopyFrom(const CZUVISVGBase& source)
{
    CZUVISVGBase::CopyFrom(source);
    // This empties the path before the source is walked, so the source must be a different object.
    RemoveSubpaths();
    for (const auto& pSubpath : static_cast<const CZUVISVGPath&>(source).m_subpaths)
    {
        auto pCopy = std::make_unique<CZUVIComplexGeometry>();
        pCopy->CopyFrom(*pSubpath);
        m_subpaths.push_back(std::move(pCopy));
    }
}

long long CZUVISVGPath::GetCopyWeight() const
{
    // Each segment an object of its own, counted as the largest kind.
    constexpr long long kSegmentBytes =
        std::max({sizeof(CZUVILineSegment), sizeof(CZUVIBezierSegment), sizeof(CZUVIArcSegment)}) +
        sizeof(std::unique_ptr<CObject>);
    // Two subpaths of 3 and 5 segments add two geometries and eight times kSegmentBytes to the
    // base weight.
    long long nBytes = CZUVISVGBase::GetCopyWeight();
    for (const auto& pSubpath : m_subpaths)
        nBytes += static_cast<long long>(sizeof(CZUVIComplexGeometry) + pSubpath->GetSegments().size() * kSegmentBytes);
    return nBytes;
}

CZUVISVGText::CZUVISVGText(CZUVISVGBase* pParent, CZUVIXmlElement& node) : CZUVISVGBase(pParent, node, L"text")
{
    CString x;
    // x counts as given when the attribute is there, whereas y counts only when its text is not
    // empty.
    m_bXGiven = node.GetAttribute(L"x", x) ? 1 : 0;
    // A percentage is of the viewport's width, without the viewBox's left, as y is.
    m_ptPosition.x = ReadLength(node, L"x", TRUE, TRUE) + ReadLength(node, L"dx", TRUE, TRUE);
    ReadY(node);
    ReadRuns(node);
}

CString CZUVISVGText::TakeEm(const CString& text, int& bInEm)
{
    // At least one character must come before the suffix: "1.5em" gives "1.5" and sets the flag,
    // while a bare "em" is returned whole. The flag is never cleared here, so it relies on
    // starting at 0.
    if (text.GetLength() >= 3 && text.Right(2).CompareNoCase(L"em") == 0)
    {
        bInEm = 1;
        return text.Left(text.GetLength() - 2);
    }
    return text;
}

void CZUVISVGText::ReadY(CZUVIXmlElement& node)
{
    const CString y = ReadAttributeText(node, L"y");
    m_bYGiven = y.IsEmpty() ? 0 : 1;
    // The suffix is taken off before the number is parsed. The value itself stays in em units,
    // with m_bYInEm as the only sign of it.
    const CString yNumber = TakeEm(y, m_bYInEm);
    m_ptPosition.y = ParseNumber(yNumber, 0.);
    // A percentage is of the viewport's height, without the viewBox's top.
    if (yNumber.Find(L'%') >= 0 && m_ptPosition.y != 0.)
        ResolvePercent(m_ptPosition.y, FALSE, TRUE);
    m_dblDY = ParseNumber(TakeEm(ReadAttributeText(node, L"dy"), m_bDYInEm), 0.);
}

void CZUVISVGText::ReadRuns(CZUVIXmlElement& node)
{
    // Text and elements are read in document order. In "a<tspan>b</tspan>c" the "a" becomes
    // m_strText, and "b" and "c" become runs.
    CZUVIXmlNodeList childNodes;
    long nCount = 0;
    if (node.GetChildNodes(childNodes))
        childNodes.GetLength(nCount);
    CZUVIXmlElement child;
    while (childNodes.GetNextItem(child))
    {
        CString name;
        if (!GetSVGElementName(child, name))
            continue;
        CString text;
        if (name == L"tspan")
        {
            // The new run reads its own children through this method, so nested elements recurse;
            // the element budget and the depth limit bound that.
            if (ConsumeElement() && GetDepth() < ZUVISVGLimits::kMaxDepth)
                m_runs.push_back(std::make_unique<CZUVISVGText>(this, child));
        }
        else if (name == L"#text" && child.GetText(text) && !(text = TrimWhiteSpace(text)).IsEmpty())
        {
            // Only text that comes before every run may become the element's own text. Stored
            // there later, it would move ahead of the runs already read.
            if (m_strText.IsEmpty() && m_runs.empty())
                m_strText = text;
            else
                AddRun(text);
        }
    }
    if (m_strText.IsEmpty() && nCount <= 1)
        node.GetText(m_strText);
    NormalizeText(m_strText);
    // The limit applies to the normalised text, and to each run separately.
    LimitLength(m_strText);
}

void CZUVISVGText::LimitLength(CString& text)
{
    if (text.GetLength() <= kMaxChars)
        return;
    text.Truncate(kMaxChars);
    AddMessage(L"CZUVISVGImage: text too long, the rest is skipped");
}

void CZUVISVGText::AddRun(const CString& text)
{
    auto pRun = std::make_unique<CZUVISVGText>();
    pRun->SetParent(this);
    pRun->m_strText = text;
    NormalizeText(pRun->m_strText);
    LimitLength(pRun->m_strText);
    // Both flags default to 1, but plain text between elements has no x or y of its own.
    pRun->m_bXGiven = 0;
    pRun->m_bYGiven = 0;
    m_runs.push_back(std::move(pRun));
}

long long CZUVISVGText::GetCopyWeight() const
{
    // Counts this object's own characters; the runs are not part of the sum.
    return CZUVISVGBase::GetCopyWeight() + m_strText.GetLength() * static_cast<long long>(sizeof(wchar_t));
}

void CZUVISVGText::CopyFrom(const CZUVISVGBase& source)
{
    CZUVISVGBase::CopyFrom(source);
    const CZUVISVGText& text = static_cast<const CZUVISVGText&>(source);
    // Runs left from before would otherwise stay in front of the copied ones.
    m_runs.clear();
    m_strText = text.m_strText;
    m_bXGiven = text.m_bXGiven;
    m_bYGiven = text.m_bYGiven;
    m_dblDY = text.m_dblDY;
    m_bYInEm = text.m_bYInEm;
    m_bDYInEm = text.m_bDYInEm;
    for (const auto& pRun : text.m_runs)
    {
        // The copy is owned at once, so a result that is not a text is deleted at the end of the
        // pass. Once the cast succeeds, ownership moves to m_runs.
        std::unique_ptr<CZUVISVGBase> pCopy(pRun->CreateCopy(this));
        if (CZUVISVGText* pTextCopy = DYNAMIC_DOWNCAST(CZUVISVGText, pCopy.get()))
        {
            pCopy.release();
            m_runs.emplace_back(pTextCopy);
        }
    }
}
