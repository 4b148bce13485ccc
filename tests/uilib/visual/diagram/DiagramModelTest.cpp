// The diagram's model without a window: ports and incident edges of items, anchors, arrow heads
// and the line geometry of connectors, ids and removal in the container, the routes of elbow and
// shelf connectors, and the geometry of shapes, tables and images.
#include "platform/mfc/Mfc.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/graphics/resources/ZUVIComplexGeometry.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"
#include "uilib/visual/diagram/ZUVIDiagramConnector.h"
#include "uilib/visual/diagram/ZUVIDiagramElbowConnector.h"
#include "uilib/visual/diagram/ZUVIDiagramImageObject.h"
#include "uilib/visual/diagram/ZUVIDiagramShape.h"
#include "uilib/visual/diagram/ZUVIDiagramShelfConnector.h"
#include "uilib/visual/diagram/ZUVIDiagramVisualContainer.h"

#include <malloc.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace
{
// Reads the port's position and ignores the call's result. The point starts far from the
// coordinates the tests expect, so a call that leaves it untouched shows up as a failed comparison
// and not as a believable (0, 0).
CZUVIPoint PortOf(const CZUVIDiagramVisualObject& item, UINT port)
{
    CZUVIPoint pt(-999., -999.);
    item.GetConnectionPort(port, pt, FALSE);
    return pt;
}

// Compares with a tolerance of 1e-9 because ports and route points are results of divisions and
// additions. The EXPECT macros let both coordinates be reported, and what tells apart the several
// calls of one test.
void ExpectPointAt(const CZUVIPoint& actual, double x, double y, const char* what)
{
    EXPECT_NEAR(actual.x, x, 1e-9) << what;
    EXPECT_NEAR(actual.y, y, 1e-9) << what;
}

// A connector between two free points inside the container.
CZUVIDiagramConnector* AddFreeLine(CZUVIDiagramVisualContainer& container, std::initializer_list<CZUVIPoint> points)
{
    // The points go in before the connector joins the container, which owns it from AddItem on.
    // The returned pointer is therefore only for looking and changing, and dies with the container
    // or with the line's removal.
    auto* pConnector = new CZUVIDiagramConnector;
    int i = 0;
    for (const CZUVIPoint& pt : points)
        pConnector->InsertPoint(i++, pt);
    container.AddItem(pConnector);
    return pConnector;
}

// Sets the rectangle before adding, so the item has its ports when the first connector binds to
// it. The container owns the item, and AddItem is also what gives it the number that BoundToPort
// reads.
CZUVIDiagramVisualObject* AddPlainItem(CZUVIDiagramVisualContainer& container, const CZUVIRect& rect)
{
    auto* pItem = new CZUVIDiagramVisualObject;
    pItem->SetRect(rect);
    container.AddItem(pItem);
    return pItem;
}

// The anchor names its target by number, not by pointer, so the item must already be in a
// container: before that its number is -1. FALSE says that the target is an item and not a
// connector.
CZUVIDiagramAnchorPoint BoundToPort(const CZUVIDiagramVisualObject& item, UINT port)
{
    return CZUVIDiagramAnchorPoint(item.GetItemID().m_nId, FALSE, port);
}

// The bytes of the blocks in use on the C runtime's heap, which operator new takes from.
size_t HeapBytesInUse()
{
    // A zeroed entry has a null block pointer, which is how _heapwalk is told to start at the
    // first block. Each call then moves the same entry on to the next one.
    _HEAPINFO entry{};
    size_t bytes = 0;
    // Any status other than _HEAPOK ends the loop, the normal end of the heap included. Free
    // blocks are walked too but add 0.
    while (_heapwalk(&entry) == _HEAPOK)
        bytes += entry._useflag == _USEDENTRY ? entry._size : 0;
    return bytes;
}

// The outline of an arrow made of straight segments: its start, then every segment's end.
std::vector<CZUVIPoint> ArrowPathPoints(CZUVIGeometry& geometry)
{
    // An outline that is not a path, such as the ellipse of a round arrow, gives an empty list.
    // The caller has to compare the size before it indexes, and that comparison is what reports
    // the wrong kind of geometry.
    std::vector<CZUVIPoint> points;
    auto* pPath = DYNAMIC_DOWNCAST(CZUVIComplexGeometry, &geometry);
    if (pPath == nullptr)
        return points;
    points.push_back(pPath->GetStart());
    // The cast to a line segment is unchecked, so this helper may be used only for arrow types
    // whose outline has no curves.
    for (const auto& pSegment : pPath->GetSegments())
        points.push_back(static_cast<CZUVILineSegment*>(pSegment.get())->m_Point);
    return points;
}
}  // namespace

TEST(DiagramItemTest, PortsFollowTheRectangleAndAreHitInMapOrder)
{
    CZUVIDiagramVisualObject item;
    // Until a container numbers it, an item carries the number -1, and it has no ports before its
    // first rectangle.
    EXPECT_EQ(item.GetItemID(), CZUVIDiagramItemID(-1, FALSE));
    EXPECT_EQ(item.GetConnectionPorts().GetCount(), 0);

    item.SetRect(CZUVIRect(0., 0., 100., 50.));
    // Ports 10 to 17 are the Win32 hit codes HTLEFT to HTBOTTOMRIGHT, and 1 is the centre. For a
    // 100 by 50 rectangle HTRIGHT (11) is at (100, 25), the middle of the right side.
    const struct
    {
        UINT port;
        double x, y;
    } ports[] = {{1, 50., 25.},  {10, 0., 25.},  {11, 100., 25.}, {12, 50., 0.},  {13, 0., 0.},
                 {14, 100., 0.}, {15, 50., 50.}, {16, 0., 50.},   {17, 100., 50.}};
    for (const auto& expected : ports)
        ExpectPointAt(PortOf(item, expected.port), expected.x, expected.y, "port");

    // The point is 3 units outside the right edge, so markers reach beyond the rectangle. The
    // second point, 20 units from the centre port and near no other, falls back to port 1 because
    // it is inside; the third is outside everything and gives 0, no port.
    EXPECT_EQ(item.HitTestConnectionPort(CZUVIPoint(103., 50.)), 17u) << "within the marker of a corner";
    EXPECT_EQ(item.HitTestConnectionPort(CZUVIPoint(30., 30.)), 1u) << "inside, away from every marker";
    EXPECT_EQ(item.HitTestConnectionPort(CZUVIPoint(120., 30.)), 0u);

    // Overlapping markers: the first port in the map's walk wins.
    item.SetRect(CZUVIRect(0., 0., 6., 6.));
    // In a 6 by 6 item every port is at most 3 units from (3, 3) on either axis. The centre port
    // lies exactly there and still loses to 17, so the answer depends on the walk's order and not
    // on distance. Changing the map's buckets or insertion order can change it.
    EXPECT_EQ(item.HitTestConnectionPort(CZUVIPoint(3., 3.)), 17u);
}

TEST(DiagramItemTest, AMinimumOnOneSideOnlyStillHoldsOnThatSide)
{
    // 20 wide at least, any height.
    class CNarrowLimitedItem : public CZUVIDiagramVisualObject
    {
    public:
        // A zero in the minimum size means no limit on that side, so each side has to be checked
        // on its own. A check that applied the minimum only when both sides are set would let the
        // 10 wide rectangle below through.
        CZUVISize GetMinSize() const override { return CZUVISize(20., 0.); }
    };
    class CLowLimitedLine : public CZUVIDiagramConnector
    {
    public:
        CZUVISize GetMinSize() const override { return CZUVISize(0., 20.); }
    };

    CNarrowLimitedItem item;
    item.SetRect(CZUVIRect(0., 0., 100., 50.));
    // A width of 10 is under the minimum of 20, so the whole rectangle is refused instead of being
    // widened. Asking for the port afterwards shows that a refused rectangle does not move the
    // ports either.
    item.SetRect(CZUVIRect(0., 0., 10., 50.));
    ExpectPointAt(PortOf(item, HTRIGHT), 100., 25., "too narrow: the old ports stay");
    // The height of 2 is accepted, as the minimum there is 0, and the right port lands at half of
    // it, y = 1.
    item.SetRect(CZUVIRect(0., 0., 40., 2.));
    ExpectPointAt(PortOf(item, HTRIGHT), 40., 1., "no minimum height");

    // A connector applies the same rule in SetTrackingRect: a height of 5 under the minimum of 20
    // leaves the old rectangle, while a width of 3 with no minimum is taken.
    CLowLimitedLine line;
    line.SetTrackingRect(CZUVIRect(0., 0., 100., 30.));
    line.SetTrackingRect(CZUVIRect(0., 0., 100., 5.));
    EXPECT_EQ(line.GetTrackingRect(), CZUVIRect(0., 0., 100., 30.)) << "too low: refused";
    line.SetTrackingRect(CZUVIRect(0., 0., 3., 30.));
    EXPECT_EQ(line.GetTrackingRect(), CZUVIRect(0., 0., 3., 30.)) << "no minimum width";
}

TEST(DiagramItemTest, IncidentEdgesAreUniqueAndAnchorsCompareByBinding)
{
    CZUVIDiagramVisualObject item;
    const CZUVIDiagramItemID connector(4, TRUE);
    item.AddIncidentEdge(13, connector);
    // The second call with the same port and id changes nothing, which is why one removal below is
    // enough to leave the port without edges.
    item.AddIncidentEdge(13, connector);
    EXPECT_EQ(item.GetIncidentEdgeCount(), 1);
    EXPECT_TRUE(item.HasIncidentEdge(13));
    item.RemoveIncidentEdge(13, connector);
    EXPECT_FALSE(item.HasIncidentEdge(13));

    // Free anchors are equal only if their points are. Bound anchors compare by number, kind and
    // port, so the stray point given to first has no effect, while item 3 and connector 3 stay
    // different targets.
    EXPECT_FALSE(CZUVIDiagramAnchorPoint(CZUVIPoint(1., 2.)) == CZUVIDiagramAnchorPoint(CZUVIPoint(1., 3.)));
    CZUVIDiagramAnchorPoint first(3, FALSE, 12), second(3, FALSE, 12);
    first.m_ptNullAnchor = CZUVIPoint(5., 5.);
    EXPECT_TRUE(first == second) << "a bound anchor's own point takes no part";
    EXPECT_FALSE(first == CZUVIDiagramAnchorPoint(3, TRUE, 12));
}

// A hub's edges, added, repeated and removed past the few that a walk of its list finds: each
// is found, kept once and in the order it came, whether the item indexes its edges or not.
TEST(DiagramItemTest, ManyIncidentEdgesStayUniqueAndInOrder)
{
    CZUVIDiagramVisualObject hub;
    std::vector<CZUVIDiagramItemID> expected;
    for (int i = 1; i <= 30; ++i)
    {
        // Odd lines go to the top port and even ones to the left port, 15 each, so the two ports'
        // lists grow side by side in one item.
        const UINT port = i % 2 != 0 ? HTTOP : HTLEFT;
        const UINT other = port == HTTOP ? HTLEFT : HTTOP;
        hub.AddIncidentEdge(port, CZUVIDiagramItemID(i, TRUE));
        hub.AddIncidentEdge(port, CZUVIDiagramItemID(i, TRUE));
        // The same line at another port is another edge, and goes alone.
        hub.AddIncidentEdge(other, CZUVIDiagramItemID(i, TRUE));
        hub.RemoveIncidentEdge(other, CZUVIDiagramItemID(i, TRUE));
        if (port == HTTOP)
            expected.push_back(CZUVIDiagramItemID(i, TRUE));
        // Checked after every pass, so a failure names the size at which uniqueness breaks, for
        // instance where the item changes the way it looks its edges up.
        ASSERT_EQ(hub.GetIncidentEdgeCount(), i) << "after edge " << i;
    }
    for (int i = 1; i <= 30; i += 4)
    {
        hub.RemoveIncidentEdge(HTTOP, CZUVIDiagramItemID(i, TRUE));
        expected.erase(std::find(expected.begin(), expected.end(), CZUVIDiagramItemID(i, TRUE)));
    }
    hub.RemoveIncidentEdge(HTTOP, CZUVIDiagramItemID(2, TRUE));
    hub.RemoveIncidentEdge(HTTOP, CZUVIDiagramItemID(99, TRUE));
    hub.AddIncidentEdge(HTTOP, CZUVIDiagramItemID(1, TRUE));
    expected.push_back(CZUVIDiagramItemID(1, TRUE));

    CZUVIDiagramItemIDList atTop;
    ASSERT_TRUE(hub.GetPortConnectors(HTTOP, atTop));
    ASSERT_EQ(size_t(atTop.GetCount()), expected.size());
    POSITION pos = atTop.GetHeadPosition();
    for (const CZUVIDiagramItemID& id : expected)
        EXPECT_EQ(atTop.GetNext(pos), id);
    EXPECT_EQ(hub.GetIncidentEdgeCount(), int(expected.size()) + 15);

    // Each line is removed from both ports although it hangs on one at most, so removals that find
    // nothing are mixed with real ones until the hub is empty.
    for (int i = 1; i <= 30; ++i)
    {
        hub.RemoveIncidentEdge(HTTOP, CZUVIDiagramItemID(i, TRUE));
        hub.RemoveIncidentEdge(HTLEFT, CZUVIDiagramItemID(i, TRUE));
    }
    EXPECT_EQ(hub.GetIncidentEdgeCount(), 0);
    hub.AddIncidentEdge(HTLEFT, CZUVIDiagramItemID(5, TRUE));
    hub.AddIncidentEdge(HTLEFT, CZUVIDiagramItemID(5, TRUE));
    EXPECT_EQ(hub.GetIncidentEdgeCount(), 1);
    EXPECT_TRUE(hub.HasIncidentEdge(HTLEFT));
    EXPECT_FALSE(hub.HasIncidentEdge(HTTOP));
}

TEST(DiagramConnectorTest, ArrowHeadsAndWhereTheLineEnds)
{
    CZUVIDiagramConnector connector;
    const CZUVIPoint tip(100., 0.), neighbour(0., 0.);
    // The line runs along the x axis and ends at x = 100, so an arrow of the default size reaches
    // back to 100 - 11 = 89 and 3 units to either side. lineEndX is where the line itself stops:
    // at the base for type 4, in the notch at 98 for type 2, and at the tip for the open type 1.
    const struct
    {
        int type;
        std::vector<CZUVIPoint> outline;
        double lineEndX;
    } cases[] = {
        {4, {{100., 0.}, {89., 3.}, {89., -3.}}, 89.},
        {2, {{100., 0.}, {89., 3.}, {98., 0.}, {89., -3.}}, 98.},
        {1, {{89., 3.}, {100., 0.}, {89., -3.}}, 100.},
        {8, {{100., 0.}, {94.5, 3.}, {89., 0.}, {94.5, -3.}}, 89.},
    };
    for (const auto& test : cases)
    {
        CZUVIDiagramArrow arrow;
        arrow.m_nType = test.type;
        CZUVIPointsArray points;
        ASSERT_TRUE(connector.CalcArrowPoints(tip, neighbour, arrow, points));
        CZUVIPoint offset;
        // CreateArrowGeometry hands over a geometry that the caller must delete, and sets offset,
        // the step from the tip to the place where the line should end. For type 4 that is -11
        // along x, as 100 - 11 = 89.
        std::unique_ptr<CZUVIGeometry> pGeometry(
            CZUVIDiagramConnector::CreateArrowGeometry(arrow, points, CZUVISize(1., 1.), offset));
        ASSERT_NE(pGeometry, nullptr);
        const std::vector<CZUVIPoint> outline = ArrowPathPoints(*pGeometry);
        // Stops the test before the loop indexes both lists, and also catches the empty list that
        // ArrowPathPoints gives for a geometry of another kind.
        ASSERT_EQ(outline.size(), test.outline.size()) << "type " << test.type;
        for (size_t i = 0; i < outline.size(); ++i)
            ExpectPointAt(outline[i], test.outline[i].x, test.outline[i].y, "outline");
        EXPECT_NEAR(tip.x + offset.x, test.lineEndX, 1e-9) << "type " << test.type;
    }

    // A circle of diameter 11 centred 5.5 before the tip.
    CZUVIDiagramArrow circle;
    circle.m_nType = 6;
    CZUVIPointsArray points;
    connector.CalcArrowPoints(tip, neighbour, circle, points);
    CZUVIPoint offset;
    std::unique_ptr<CZUVIGeometry> pCircle(
        CZUVIDiagramConnector::CreateArrowGeometry(circle, points, CZUVISize(1., 1.), offset));
    const CZUVIEllipse& ellipse = DYNAMIC_DOWNCAST(CZUVIEllipseGeometry, pCircle.get())->GetEllipse();
    ExpectPointAt(ellipse.point, 94.5, 0., "circle centre");
    EXPECT_DOUBLE_EQ(ellipse.radiusX, 5.5);

    // Coincident points: laid out along +x; type 0 or no length is no arrow at all.
    CZUVIDiagramArrow triangle;
    triangle.m_nType = 4;
    connector.CalcArrowPoints(tip, tip, triangle, points);
    // Two equal points give no direction to lay the arrow along, so a fixed one is used: the base
    // is at 100 + 11 = 111, beyond the tip and not before it.
    ExpectPointAt(points[CZUVIDiagramConnector::ArrowBase], 111., 0., "base to the right");
    triangle.m_dblLength = 0.;
    EXPECT_FALSE(connector.CalcArrowPoints(tip, neighbour, triangle, points));
    // A default arrow has type 0, so this is the no arrow case, while the line above keeps the
    // type and takes away the length. Both return FALSE, and the caller must not build a geometry
    // then.
    EXPECT_FALSE(connector.CalcArrowPoints(tip, neighbour, CZUVIDiagramArrow(), points));
}

// The arrows' and the shadow's brushes are kept only once one is set; until then an arrow is
// drawn in its line's colour, and a copy takes what was set.
TEST(DiagramConnectorTest, ArrowAndShadowBrushesAreTheLinesUntilSet)
{
    const CZUVIBrush red(CZUVIColor(RGB(220, 0, 0)), 1.);
    const CZUVIBrush blue(CZUVIColor(RGB(0, 0, 200)), 1.);
    CZUVIDiagramConnector connector;
    connector.InsertPoint(0, CZUVIPoint(0., 0.));
    connector.InsertPoint(1, CZUVIPoint(60., 40.));
    connector.SetOutlineBrush(blue);
    connector.SetFinishArrow(4, 30., 12.);
    // Setting an empty brush must count as setting none: the getters still return an empty brush,
    // and drawing falls back to the outline brush, blue here.
    connector.SetFinishArrowFillBrush(CZUVIBrush());
    connector.SetShadowBrush(CZUVIBrush());
    EXPECT_TRUE(connector.GetFinishArrowFillBrush().IsEmpty());
    EXPECT_TRUE(connector.GetShadowBrush().IsEmpty());

    // Inside the triangle, halfway from the tip to its base.
    const auto arrowMiddle = [](const CZUVIDiagramConnector& line)
    {
        CZUVIGraphicsManagerGDI gm;
        // GetBitmap is not const, hence the cast. It returns a bitmap that the caller owns, and a
        // null one becomes CLR_INVALID, a value that equals neither of the expected colours.
        HBITMAP hBitmap = const_cast<CZUVIDiagramConnector&>(line).GetBitmap(&gm);
        if (hBitmap == nullptr)
            return COLORREF(CLR_INVALID);
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        // The old bitmap is kept and selected back before the delete, because GDI does not delete
        // a bitmap that is still selected into a device context.
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
        // The pixel is on the line, as 48 * 40 / 60 = 32, and about 14.4 units before the tip at
        // (60, 40). With a head 30 long that is near its middle, well away from its smoothed
        // edges.
        const COLORREF color = ::GetPixel(dc.GetSafeHdc(), 48, 32);
        ::SelectObject(dc.GetSafeHdc(), hOld);
        ::DeleteObject(hBitmap);
        return color;
    };
    EXPECT_EQ(arrowMiddle(connector), RGB(0, 0, 200)) << "the line's colour";

    connector.SetFinishArrowFillBrush(red);
    connector.SetShadowBrush(red);
    CZUVIDiagramConnector copy;
    copy.CopyFrom(connector);
    // The original and its copy must read and draw alike. The two getters that expect an empty
    // brush show that setting one brush does not fill in the others.
    for (const CZUVIDiagramConnector* pLine : {&connector, &copy})
    {
        EXPECT_EQ(pLine->GetFinishArrowFillBrush(), red);
        EXPECT_TRUE(pLine->GetFinishArrowOutlineBrush().IsEmpty());
        EXPECT_TRUE(pLine->GetStartArrowFillBrush().IsEmpty());
        EXPECT_EQ(pLine->GetShadowBrush(), red);
        EXPECT_EQ(arrowMiddle(*pLine), RGB(220, 0, 0)) << "its own fill";
    }

    // Set empty again, the arrow takes the line's colour once more.
    connector.SetFinishArrowFillBrush(CZUVIBrush());
    EXPECT_EQ(arrowMiddle(connector), RGB(0, 0, 200));
    EXPECT_EQ(copy.GetFinishArrowFillBrush(), red) << "the copy keeps its own";
}

// A copy into a line changes the brushes it already has in place: a reference handed out before
// still reads the line's brush, also when the copy takes an empty one.
TEST(DiagramConnectorTest, BrushesHandedOutStayTheLinesThroughACopy)
{
    const CZUVIBrush red(CZUVIColor(RGB(220, 0, 0)), 1.);
    const CZUVIBrush green(CZUVIColor(RGB(0, 160, 0)), 1.);
    CZUVIDiagramConnector source;
    source.SetFinishArrowFillBrush(red);
    source.SetShadowBrush(red);
    CZUVIDiagramConnector line;
    line.SetFinishArrowFillBrush(green);
    line.SetShadowBrush(green);
    // The references are taken before the copy and read after it, so CopyFrom has to assign into
    // the existing brush objects and must not replace them.
    const CZUVIBrush& arrow = line.GetFinishArrowFillBrush();
    const CZUVIBrush& shadow = line.GetShadowBrush();

    line.CopyFrom(source);
    // The addresses are asserted first: if the copy had replaced a brush, reading through the old
    // reference below would touch a deleted object.
    ASSERT_EQ(&arrow, &line.GetFinishArrowFillBrush());
    ASSERT_EQ(&shadow, &line.GetShadowBrush());
    EXPECT_EQ(arrow, red);
    EXPECT_EQ(shadow, red);

    // A new connector has no brush set. The copy must empty the line's brushes but keep the
    // objects, since dropping them would leave the two references dangling.
    line.CopyFrom(CZUVIDiagramConnector());
    ASSERT_EQ(&arrow, &line.GetFinishArrowFillBrush());
    ASSERT_EQ(&shadow, &line.GetShadowBrush());
    EXPECT_TRUE(arrow.IsEmpty());
    EXPECT_TRUE(shadow.IsEmpty());
}

// A line's two ends share one bucket of its port map: where their markers overlap, the end is
// hit, as a line always did.
TEST(DiagramConnectorTest, OverlappingEndMarkersHitTheEnd)
{
    CZUVIDiagramVisualContainer container;
    CZUVIDiagramConnector* pLine = AddFreeLine(container, {CZUVIPoint(10., 10.), CZUVIPoint(14., 13.)});
    // A line has only two ports, its start under HTTOPLEFT and its end under HTBOTTOMRIGHT, where
    // a plain item has nine.
    ASSERT_EQ(pLine->GetConnectionPorts().GetCount(), 2);
    ExpectPointAt(PortOf(*pLine, HTTOPLEFT), 10., 10., "start");
    ExpectPointAt(PortOf(*pLine, HTBOTTOMRIGHT), 14., 13., "end");
    // The point is (2, 1) away from the start and (2, 2) from the end, so it is in both markers
    // and nearer to the start, yet the end wins. As with items, the order of the walk decides. At
    // (7, 7) only the start is within reach.
    EXPECT_EQ(pLine->HitTestConnectionPort(CZUVIPoint(12., 11.)), UINT(HTBOTTOMRIGHT));
    EXPECT_EQ(pLine->HitTestConnectionPort(CZUVIPoint(7., 7.)), UINT(HTTOPLEFT));
}

TEST(DiagramConnectorTest, BoundsHitTestingAndMovingFreePoints)
{
    CZUVIDiagramVisualContainer container;
    container.SetEditMode(TRUE);
    CZUVIDiagramConnector* pLine = AddFreeLine(container, {CZUVIPoint(0., 50.), CZUVIPoint(100., 50.)});
    // A horizontal line has no height of its own, so its bounds take 1 unit above and 1 below y =
    // 50. Hit testing uses a wider margin than these bounds, as y = 43 still hits.
    EXPECT_EQ(pLine->GetRect(), CZUVIRect(0., 49., 100., 51.)) << "a horizontal line is 2 units high";
    EXPECT_EQ(pLine->HitTest(CZUVIPoint(50., 43.)), HTCAPTION) << "7 above the line: within the margin";
    EXPECT_EQ(pLine->HitTest(CZUVIPoint(50., 41.)), HTNOWHERE) << "9 above";
    EXPECT_EQ(pLine->HitTest(CZUVIPoint(100., 52.)), HTBOTTOMRIGHT) << "the last point's handle";
    container.SetEditMode(FALSE);
    // Outside edit mode the line is still hit, here 5 units above it, but the code no longer
    // offers a move.
    EXPECT_EQ(pLine->HitTest(CZUVIPoint(50., 45.)), HTCLIENT) << "only edit mode moves";
    container.SetEditMode(TRUE);

    // The rectangle has the old size of 100 by 2, so this is a pure move by (10, 5): the free
    // points go from y = 50 to 55 and from x = 0 and 100 to 10 and 110.
    pLine->SetRect(CZUVIRect(10., 54., 110., 56.));
    ExpectPointAt(pLine->GetAnchor(0).m_ptNullAnchor, 10., 55., "moved start");
    ExpectPointAt(pLine->GetAnchor(1).m_ptNullAnchor, 110., 55., "moved end");
    pLine->SetEditFlags(VISUAL_EDIT_NORESIZE);
    // The rectangle asks for a width of 280, but with VISUAL_EDIT_NORESIZE only its position
    // counts. The start goes to 20 and the end keeps its distance of 100, which gives 120 and not
    // 300.
    pLine->SetRect(CZUVIRect(20., 54., 300., 56.));
    ExpectPointAt(pLine->GetAnchor(1).m_ptNullAnchor, 120., 55., "without resizing, only moved");
}

TEST(DiagramConnectorTest, BoundEndsFollowTheirItemAndCopiesHangOnNothing)
{
    CZUVIDiagramVisualContainer container;
    CZUVIDiagramVisualObject* pBox = AddPlainItem(container, CZUVIRect(200., 0., 300., 100.));
    auto* pLine = new CZUVIDiagramConnector;
    pLine->InsertPoint(0, CZUVIPoint(0., 50.));
    // The end is bound by the box's number, so the box had to be added first. Once AddItem has
    // taken the line in, the box lists it as an edge at its left port.
    pLine->AddAnchor(BoundToPort(*pBox, HTLEFT));
    container.AddItem(pLine);
    EXPECT_TRUE(pBox->HasIncidentEdge(HTLEFT));
    EXPECT_TRUE(pLine->GetItemID().m_bConnector);

    // Only the box is touched here. It reaches the line through its list of incident edges, so the
    // end moves to the new left port at (200, 150) and the line's bounds are worked out again down
    // to y = 150.
    pBox->SetRect(CZUVIRect(200., 100., 300., 200.));
    CZUVIPointsArray points;
    pLine->GetPoints(points);
    ExpectPointAt(points[1], 200., 150., "the end moved with the box");
    EXPECT_EQ(pLine->GetRect().bottom, 150.);

    // The copy belongs to no container, so the test has to delete it, and a bound end would have
    // nothing to be looked up in. Its second anchor therefore becomes a free point at the place
    // where the port was.
    std::unique_ptr<CZUVIBaseVisualObject> pCopy(pLine->CreateCopy());
    auto* pLineCopy = DYNAMIC_DOWNCAST(CZUVIDiagramConnector, pCopy.get());
    ASSERT_NE(pLineCopy, nullptr);
    EXPECT_FALSE(pLineCopy->IsConnected());
    ExpectPointAt(pLineCopy->GetAnchor(1).m_ptNullAnchor, 200., 150., "same shape");
}

TEST(DiagramConnectorTest, ACopyIntoABoundConnectorUnhooksItsOldEnds)
{
    CZUVIDiagramVisualContainer container;
    CZUVIDiagramVisualObject* pBox = AddPlainItem(container, CZUVIRect(200., 0., 300., 100.));
    auto* pLine = new CZUVIDiagramConnector;
    pLine->InsertPoint(0, CZUVIPoint(0., 50.));
    pLine->AddAnchor(BoundToPort(*pBox, HTLEFT));
    container.AddItem(pLine);
    ASSERT_TRUE(pBox->HasIncidentEdge(HTLEFT));
    const CZUVIDiagramConnector* pOther = AddFreeLine(container, {CZUVIPoint(0., 0.), CZUVIPoint(50., 0.)});

    // The copy overwrites the anchors, so the edge that the box holds for the old end must be
    // taken off as well. The box uses that list when it moves, and a stale entry would make it act
    // on a line that has no end there.
    pLine->CopyFrom(*pOther);
    EXPECT_FALSE(pLine->IsConnected());
    EXPECT_FALSE(pBox->HasIncidentEdge(HTLEFT)) << "the box must not name a line that no longer ends on it";
    // Moving the box leaves the copied line where it is.
    pBox->SetRect(CZUVIRect(200., 100., 300., 200.));
    ExpectPointAt(pLine->GetAnchor(1).m_ptNullAnchor, 50., 0., "copied end");
}

TEST(DiagramContainerTest, IdsComeFromOneCounterAndSkipNumbersInUse)
{
    CZUVIDiagramVisualContainer container;
    // Shapes and connectors draw from the same counter, so a connector takes 2 between the shapes
    // 1 and 3. RemoveAll starts the counter at 1 again.
    EXPECT_EQ(container.AddItem(new CZUVIDiagramShape), CZUVIDiagramItemID(1, FALSE));
    EXPECT_EQ(container.AddItem(new CZUVIDiagramConnector), CZUVIDiagramItemID(2, TRUE));
    EXPECT_EQ(container.AddItem(new CZUVIDiagramShape), CZUVIDiagramItemID(3, FALSE));
    container.RemoveAll();
    EXPECT_EQ(container.AddItem(new CZUVIDiagramShape), CZUVIDiagramItemID(1, FALSE));

    container.RemoveAll();
    auto* pSaved = new CZUVIDiagramShape;
    pSaved->SetItemID(CZUVIDiagramItemID(5, FALSE));
    // A number set before AddItem is kept if it is free, and the counter does not jump to it: the
    // next shapes get 1 and 2, not 6 and 7.
    EXPECT_EQ(container.AddItem(pSaved).m_nId, 5);
    EXPECT_EQ(container.AddItem(new CZUVIDiagramShape).m_nId, 1);
    EXPECT_EQ(container.AddItem(new CZUVIDiagramShape).m_nId, 2);
    EXPECT_EQ(container.FindItem(CZUVIDiagramItemID(5, FALSE)), pSaved);
    // An id is the number together with the kind, so asking for connector 5 does not find shape 5.
    EXPECT_EQ(container.FindItem(CZUVIDiagramItemID(5, TRUE)), nullptr) << "connectors live in their own map";
}

// Emptying a diagram whose connectors lie among its items: every object it owns is deleted once,
// the connectors before any item, and the connectors it does not own are let go with their ends
// freed where their items' ports were, their items still there when they were freed.
TEST(DiagramContainerTest, EmptyingAMixedDiagramReleasesEachObjectOnceConnectorsFirst)
{
    // 'S' for a shape deleted, 'C' for a connector
    static std::string deleted;
    // The destructors can reach deleted only because it is static: members of a local class cannot
    // use the automatic variables of the function around it. A static also keeps its text if the
    // test runs again in the same process, so it is cleared before use.
    struct CountedShape : CZUVIDiagramShape
    {
        ~CountedShape() override { deleted += 'S'; }
    };
    struct CountedConnector : CZUVIDiagramConnector
    {
        ~CountedConnector() override { deleted += 'C'; }
    };
    deleted.clear();
    CZUVIDiagramVisualContainer container;
    constexpr int kShapes = 41;
    std::vector<CZUVIDiagramShape*> shapes;
    for (int i = 0; i < kShapes; ++i)
    {
        auto* pShape = new CountedShape;
        pShape->SetRect(CZUVIRect(i * 40., 0., i * 40. + 28., 16.));
        container.AddItem(pShape);
        shapes.push_back(pShape);
    }
    // Three lines the test owns (the first and last in the list among them), the others owned by
    // the container, each put somewhere among the shapes.
    std::vector<std::unique_ptr<CZUVIDiagramConnector>> kept;
    // Forty lines for 41 shapes, each from the right port of one shape to the left port of the
    // next, so every inner shape holds the ends of two lines.
    for (int i = 0; i + 1 < kShapes; ++i)
    {
        const bool bKept = i == 0 || i == 17 || i == kShapes - 2;
        // The lines that the test keeps are plain connectors, so deleting them later adds nothing
        // to the record. Only those that the container owns write a 'C'.
        CZUVIDiagramConnector* pLine = bKept ? new CZUVIDiagramConnector : new CountedConnector;
        pLine->AddAnchor(BoundToPort(*shapes[size_t(i)], HTRIGHT));
        pLine->AddAnchor(BoundToPort(*shapes[size_t(i) + 1], HTLEFT));
        // The first line goes to the bottom and the last to the top; the rest are scattered. For i
        // = 10 there are 51 objects, so the place is 70 % 51 = 19. None of the lines between works
        // out to 0, so the first one stays at the bottom, as asserted below.
        const int place = i == 0 ? 0 : i == kShapes - 2 ? container.GetCount() : (i * 7) % container.GetCount();
        // The last argument says whether the container owns the line. For the kept lines it is
        // false, and their deletion is left to the unique_ptr.
        ASSERT_TRUE(container.Insert(pLine, place, !bKept));
        if (bKept)
            kept.emplace_back(pLine);
    }
    ASSERT_EQ(container.GetAt(0), kept.front().get());
    ASSERT_EQ(container.GetAt(container.GetCount() - 1), kept.back().get());
    // The positions have to be taken now, while the shapes exist, because a bound anchor gets its
    // place from its item. The first line runs from (28, 8) to (40, 8).
    std::vector<std::pair<CZUVIPoint, CZUVIPoint>> ends;
    for (const auto& pLine : kept)
        ends.emplace_back(container.GetAnchorPosition(pLine->GetAnchor(0), FALSE),
                          container.GetAnchorPosition(pLine->GetAnchor(1), FALSE));

    container.RemoveAll();

    EXPECT_EQ(container.GetCount(), 0);
    const std::string expected =
        std::string(size_t(kShapes - 1) - kept.size(), 'C') + std::string(size_t(kShapes), 'S');
    EXPECT_EQ(deleted, expected);
    for (size_t i = 0; i < kept.size(); ++i)
    {
        const CZUVIDiagramConnector& line = *kept[i];
        EXPECT_EQ(line.GetParentContainer(), nullptr) << i;
        // Both ends are asserted to be free first, since an anchor's own point says where it is
        // only while it is bound to nothing.
        ASSERT_TRUE(line.GetAnchor(0).IsFree() && line.GetAnchor(1).IsFree()) << i;
        ExpectPointAt(line.GetAnchor(0).m_ptNullAnchor, ends[i].first.x, ends[i].first.y, "start");
        ExpectPointAt(line.GetAnchor(1).m_ptNullAnchor, ends[i].second.x, ends[i].second.y, "end");
    }
}

TEST(DiagramContainerTest, RemovingAnItemFreesTheEndsBoundToIt)
{
    CZUVIDiagramVisualContainer container;
    container.SetEditMode(TRUE);
    CZUVIDiagramVisualObject* pBox = AddPlainItem(container, CZUVIRect(100., 0., 200., 60.));
    auto* pLine = new CZUVIDiagramConnector;
    pLine->InsertPoint(0, CZUVIPoint(0., 0.));
    pLine->AddAnchor(BoundToPort(*pBox, HTTOP));
    container.AddItem(pLine);
    // The id is copied out because removing the box also deletes it, and pBox may not be used
    // after that.
    const CZUVIDiagramItemID boxId = pBox->GetItemID();

    container.Select(pBox);
    container.RemoveSelected();
    EXPECT_EQ(container.FindItem(boxId), nullptr);
    // Only the box goes, although the line hangs on it. The line stays with a free end at (150,
    // 0), the middle of the box's top side.
    EXPECT_EQ(container.GetCount(), 1);
    ASSERT_TRUE(pLine->GetAnchor(1).IsFree());
    ExpectPointAt(pLine->GetAnchor(1).m_ptNullAnchor, 150., 0., "left where the port was");
}

// A hub that many connectors hang on, every other one selected with the hub's neighbour and
// removed: the rest keep their order in the container and at the hub's port, and the hub lets go
// of exactly the removed ones.
TEST(DiagramContainerTest, RemovingASelectionKeepsTheOrderOfTheRestAndTheHubsEdges)
{
    CZUVIDiagramVisualContainer container;
    container.SetEditMode(TRUE);
    CZUVIDiagramVisualObject* pHub = AddPlainItem(container, CZUVIRect(100., 100., 200., 160.));
    CZUVIDiagramVisualObject* pNeighbour = AddPlainItem(container, CZUVIRect(300., 100., 400., 160.));
    constexpr int kLines = 30;
    std::vector<CZUVIDiagramConnector*> lines;
    for (int i = 0; i < kLines; ++i)
    {
        auto* pLine = new CZUVIDiagramConnector;
        pLine->InsertPoint(0, CZUVIPoint(i * 10., 0.));
        pLine->AddAnchor(BoundToPort(*pHub, HTTOP));
        container.AddItem(pLine);
        lines.push_back(pLine);
    }
    for (int i = 0; i < kLines; i += 2)
        container.Select(lines[i], TRUE);
    container.Select(pNeighbour, TRUE);
    container.RemoveSelected();

    ASSERT_EQ(container.GetCount(), 1 + kLines / 2);
    EXPECT_EQ(container.GetSelectedCount(), 0);
    CZUVIDiagramItemIDList atPort;
    ASSERT_TRUE(pHub->GetPortConnectors(HTTOP, atPort));
    ASSERT_EQ(atPort.GetCount(), kLines / 2);
    POSITION pos = atPort.GetHeadPosition();
    for (int i = 1; i < kLines; i += 2)
    {
        EXPECT_EQ(container.GetAt((kLines - 1 - i) / 2), lines[i]) << "each added connector goes beneath";
        EXPECT_EQ(atPort.GetNext(pos), lines[i]->GetItemID()) << i;
    }
    EXPECT_EQ(container.GetAt(kLines / 2), pHub);
    EXPECT_EQ(container.GetItemCount(), 1);
    EXPECT_EQ(container.GetConnectorCount(), kLines / 2);

    // A connector bound again after its edge went keeps one edge at the end of the port's list.
    pHub->RemoveIncidentEdge(HTTOP, lines[1]->GetItemID());
    pHub->AddIncidentEdge(HTTOP, lines[1]->GetItemID());
    pHub->AddIncidentEdge(HTTOP, lines[1]->GetItemID());
    // The list still holds the 15 ids from the call above, so a count of 15 also shows that
    // GetPortConnectors replaces what is in it and does not append.
    ASSERT_TRUE(pHub->GetPortConnectors(HTTOP, atPort));
    EXPECT_EQ(atPort.GetCount(), kLines / 2);
    EXPECT_EQ(atPort.GetTail(), lines[1]->GetItemID());

    // Now the hub goes and its lines stay. Each surviving line loses the binding of its second
    // end, but none is removed with the hub.
    container.Select(pHub);
    container.RemoveSelected();
    EXPECT_EQ(container.GetCount(), kLines / 2);
    for (int i = 1; i < kLines; i += 2)
        EXPECT_TRUE(lines[i]->GetAnchor(1).IsFree()) << i;
}

// Removing every connector while items and connectors are selected leaves the items selected in
// their order and lets the hub go of every line.
TEST(DiagramContainerTest, RemovingAllConnectorsKeepsTheSelectedItems)
{
    CZUVIDiagramVisualContainer container;
    container.SetEditMode(TRUE);
    CZUVIDiagramVisualObject* pHub = AddPlainItem(container, CZUVIRect(100., 100., 200., 160.));
    CZUVIDiagramVisualObject* pOther = AddPlainItem(container, CZUVIRect(300., 100., 400., 160.));
    // The selection is built as item, six lines, item, so that dropping the lines has to close a
    // gap in its middle without swapping the two items.
    container.Select(pOther, TRUE);
    for (int i = 0; i < 6; ++i)
    {
        auto* pLine = new CZUVIDiagramConnector;
        pLine->InsertPoint(0, CZUVIPoint(i * 10., 0.));
        pLine->AddAnchor(BoundToPort(*pHub, HTTOP));
        container.AddItem(pLine);
        container.Select(pLine, TRUE);
    }
    container.Select(pHub, TRUE);
    container.RemoveAllConnectors();

    EXPECT_EQ(container.GetCount(), 2);
    EXPECT_EQ(container.GetConnectorCount(), 0);
    ASSERT_EQ(container.GetSelectedCount(), 2);
    EXPECT_EQ(container.GetSelectedObject(0), pOther);
    EXPECT_EQ(container.GetSelectedObject(1), pHub);
    // The hub is still there after its lines were deleted, so any edge left in its list would name
    // a connector that no longer exists.
    EXPECT_EQ(pHub->GetIncidentEdgeCount(), 0);
}

// The removal hook is the one place a container made on the diagram's hears that an element goes:
// each removal hands it every connector it removes (emptying hands it no item, as the visual
// container's own emptying does not), whatever was selected.
TEST(DiagramContainerTest, EveryRemovalHandsEachConnectorToTheRemovalHook)
{
    // Records each call and then passes it on, since the base still has to do the real
    // unselecting. The pointers may outlive their objects, so the test only compares them and
    // never follows them.
    struct CHookedContainer : CZUVIDiagramVisualContainer
    {
        void Unselect(CZUVIBaseVisualObject* pObject) override
        {
            handed.push_back(pObject);
            CZUVIDiagramVisualContainer::Unselect(pObject);
        }
        std::vector<CZUVIBaseVisualObject*> handed;
    };
    struct XCase
    {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; each gets its
        // container as an argument.
        void (*remove)(CHookedContainer&);
        bool connectorsOnly;
    };
    const XCase cases[] = {
        {"all connectors", [](CHookedContainer& c) { c.RemoveAllConnectors(); }, true},
        {"everything", [](CHookedContainer& c) { c.RemoveAll(); }, true},
        {"the selection", [](CHookedContainer& c) { c.RemoveSelected(); }, false},
    };
    for (const XCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        // A new container for every case, so the record starts empty and no removal sees what an
        // earlier one left.
        CHookedContainer container;
        container.SetEditMode(TRUE);
        CZUVIDiagramVisualObject* pHub = AddPlainItem(container, CZUVIRect(100., 100., 200., 160.));
        CZUVIDiagramVisualObject* pOther = AddPlainItem(container, CZUVIRect(300., 100., 400., 160.));
        std::set<CZUVIBaseVisualObject*> connectors;
        for (int i = 0; i < 5; ++i)
        {
            auto* pLine = new CZUVIDiagramConnector;
            pLine->InsertPoint(0, CZUVIPoint(i * 10., 0.));
            pLine->AddAnchor(BoundToPort(*pHub, HTTOP));
            container.AddItem(pLine);
            connectors.insert(pLine);
        }
        // Selects all seven objects, so that in each case the hook is asked about elements that
        // are selected. What must arrive depends on the way of removing: five connectors, or all
        // seven for the selection.
        for (int i = 0; i < container.GetCount(); ++i)
            container.Select(container.GetAt(i), TRUE);

        test.remove(container);

        std::set<CZUVIBaseVisualObject*> expected = connectors;
        if (!test.connectorsOnly)
            expected.insert({pHub, pOther});
        const std::set<CZUVIBaseVisualObject*> handed(container.handed.begin(), container.handed.end());
        // The vector would count an object handed over twice, which the set would hide. The equal
        // sizes show that each came once, and the equal sets that they were the right ones.
        EXPECT_EQ(container.handed.size(), expected.size());
        EXPECT_EQ(handed, expected);
    }
}

// Hundreds of items and connectors added in turn, some at given places, then a selection removed
// and the items moved beneath: the container's order, its hit testing and its indexes follow a
// plain list given the same steps (each connector beneath all, each item on top).
// A large diagram is mostly its lines: what a line binding two shapes costs beyond the connector
// itself (its ports, its place in the container, its edges at both shapes) stays a small part of
// it, not room for nine ports and ten edges that a line never uses.
TEST(DiagramContainerTest, ALineBetweenShapesCostsLittleBeyondItself)
{
    CZUVIDiagramVisualContainer container;
    constexpr int kLines = 400;
    std::vector<CZUVIDiagramShape*> shapes;
    for (int i = 0; i <= kLines; ++i)
    {
        auto* pShape = new CZUVIDiagramShape;
        pShape->SetRect(CZUVIRect(i * 40., 0., i * 40. + 28., 16.));
        container.AddItem(pShape);
        shapes.push_back(pShape);
    }
    // Measured after the shapes and the vector are in place, so only what the lines add is
    // counted. That includes the growth of the container's own lists and of the edge lists at the
    // shapes.
    const size_t before = HeapBytesInUse();
    for (int i = 0; i < kLines; ++i)
    {
        auto* pLine = new CZUVIDiagramConnector;
        pLine->AddAnchor(BoundToPort(*shapes[size_t(i)], HTRIGHT));
        pLine->AddAnchor(BoundToPort(*shapes[size_t(i) + 1], HTLEFT));
        container.AddItem(pLine);
    }
    ASSERT_EQ(shapes[1]->GetIncidentEdgeCount(), 2);
    // An average over 400 lines, which spreads the blocks that grow in steps, such as the
    // container's arrays, over all of them.
    const size_t perLine = (HeapBytesInUse() - before) / kLines;
    // The share beyond the connector itself may be at most a third of its size. Each line
    // allocates at least its own object, so the unsigned subtraction does not go below zero.
    EXPECT_LE(perLine - sizeof(CZUVIDiagramConnector), sizeof(CZUVIDiagramConnector) / 3) << perLine << " bytes a line";
}

TEST(DiagramContainerTest, ItemsAndConnectorsAddedInTurnStackAsAPlainListWould)
{
    CZUVIDiagramVisualContainer container;
    container.SetEditMode(TRUE);
    std::vector<CZUVIBaseVisualObject*> expected;
    std::vector<CZUVIBaseVisualObject*> items;
    constexpr int kEach = 300;
    for (int i = 0; i < kEach; ++i)
    {
        CZUVIDiagramVisualObject* pItem = AddPlainItem(container, CZUVIRect(i * 3., 0., i * 3. + 100., 100.));
        expected.push_back(pItem);
        items.push_back(pItem);
        CZUVIDiagramConnector* pLine = AddFreeLine(container, {CZUVIPoint(0., i), CZUVIPoint(5., i)});
        // expected copies the rule of AddItem by hand: a connector goes in at the front, which is
        // the bottom, and an item at the back, which is the top.
        expected.insert(expected.begin(), pLine);
        if (i % 50 == 25)
        {
            auto* pPlaced = new CZUVIDiagramVisualObject;
            pPlaced->SetRect(CZUVIRect(1000., 1000., 1010., 1010.));
            // A third of the way up is still among the connectors: at i = 25 the list has 52
            // entries and the place is 17, with 26 connectors at the bottom. So Insert puts an
            // item beneath connectors, and the order is not simply all lines and then all items.
            const int at = int(expected.size()) / 3;
            ASSERT_TRUE(container.Insert(pPlaced, at));
            expected.insert(expected.begin() + at, pPlaced);
        }
    }
    // An ASSERT inside the lambda leaves only the lambda, so later steps still run after a
    // failure. FindIndex is asked as well, because it answers the opposite question to GetAt and
    // must agree with it.
    const auto expectOrder = [&](const char* step)
    {
        ASSERT_EQ(container.GetCount(), int(expected.size())) << step;
        for (int i = 0; i < container.GetCount(); ++i)
            ASSERT_EQ(container.GetAt(i), expected[size_t(i)]) << step << ", index " << i;
        EXPECT_EQ(container.FindIndex(expected.back()), int(expected.size()) - 1) << step;
    };
    expectOrder("added");
    // The last item added covers the others where they overlap.
    EXPECT_EQ(container.GetObjectAtPoint(CPoint(950, 50)), items.back());

    for (int i = 0; i < kEach; i += 7)
        container.Select(items[size_t(i)], TRUE);
    container.RemoveSelected();
    // The removed items are deleted by now; their pointers serve only as values to find in the
    // plain list.
    for (int i = 0; i < kEach; i += 7)
        expected.erase(std::find(expected.begin(), expected.end(), items[size_t(i)]));
    expectOrder("a selection removed");

    const int lines = container.GetConnectorCount();
    // Everything from index 300 up moves beneath the rest. The six placed items lie among the
    // connectors, so that index is not the border between the two kinds: the six topmost
    // connectors move down along with the items.
    container.MoveToBottom(lines);
    std::rotate(expected.begin(), expected.begin() + lines, expected.end());
    expectOrder("the upper part moved beneath");
}

TEST(DiagramRoutingTest, ElbowRoutesAndSegmentRatios)
{
    CZUVIDiagramVisualContainer container;
    auto* pElbow = new CZUVIDiagramElbowConnector;
    // Only the two ends are given. The middle points are placeholders that TrackFreePoints works
    // out from the ends and the ratio.
    for (const CZUVIPoint& pt : {CZUVIPoint(0., 0.), CZUVIPoint(), CZUVIPoint(), CZUVIPoint(100., 40.)})
        pElbow->InsertPoint(pElbow->GetAnchorCount(), pt);
    container.AddItem(pElbow);
    pElbow->TrackFreePoints();
    // The ends are 100 apart in x and 40 in y, so the route leaves horizontally and turns halfway,
    // at x = 50, running there from y = 0 to y = 40.
    ExpectPointAt(pElbow->GetAnchor(1).m_ptNullAnchor, 50., 0., "out of the start");
    ExpectPointAt(pElbow->GetAnchor(2).m_ptNullAnchor, 50., 40., "into the end");

    // On a horizontal route only the handle's x counts: 80 of a span of 100 gives .8. A default
    // point stands for no handle and brings the ratio back to .5.
    pElbow->SetSegmentHandle(CZUVIPoint(80., 20.));
    EXPECT_DOUBLE_EQ(pElbow->GetSegmentRatio(), .8);
    ExpectPointAt(pElbow->GetAnchor(1).m_ptNullAnchor, 80., 0., "the middle segment where it was put");
    pElbow->SetSegmentHandle(CZUVIPoint());
    EXPECT_DOUBLE_EQ(pElbow->GetSegmentRatio(), .5) << "no handle: halfway";

    // A tie between the directions routes horizontally first; a ratio may pass the end.
    const CZUVIPoint start(0., 0.), square(100., 100.);
    EXPECT_EQ(pElbow->CalcOrientation(start, square), CZUVIDiagramElbowConnector::Horizontal);
    EXPECT_EQ(pElbow->CalcOrientation(start, CZUVIPoint(10., 100.)), CZUVIDiagramElbowConnector::Vertical);
    // 150 over a span of 100 gives 1.5, so the ratio is not cut off at 1 and the middle segment
    // may lie beyond the end.
    EXPECT_DOUBLE_EQ(pElbow->CalcSegmentRatio(start, square, CZUVIPoint(150., 10.)), 1.5);
    // Horizontal on one vertical line: no span, the ratio stays halfway.
    pElbow->SetOrientation(CZUVIDiagramElbowConnector::Horizontal);
    EXPECT_DOUBLE_EQ(pElbow->CalcSegmentRatio(CZUVIPoint(5., 0.), CZUVIPoint(5., 80.), CZUVIPoint(40., 10.)), .5);
}

TEST(DiagramRoutingTest, ShelvesTurnWithTheEndsAndScale)
{
    // A shelf is 10 units long times the scale ratio and points from each end towards the other.
    // With the ends swapped the bends become 100 - 10 = 90 and 0 + 10 = 10; at a ratio of 2 they
    // are 0 + 20 = 20 and 100 - 20 = 80.
    const struct
    {
        CZUVIPoint start, end;
        double ratio;
        double bend1x, bend2x;
    } cases[] = {
        {{0., 0.}, {100., 50.}, 1., 10., 90.},
        {{100., 0.}, {0., 50.}, 1., 90., 10.},
        {{0., 0.}, {100., 0.}, 2., 20., 80.},
    };
    for (const auto& test : cases)
    {
        CZUVIDiagramVisualContainer container;
        container.SetScaleRatio(CZUVISize(test.ratio, test.ratio));
        auto* pShelf = new CZUVIDiagramShelfConnector;
        // A shelf connector has four anchors, and all of them must exist before the first and the
        // last are replaced by the real ends. The two between are then computed by
        // TrackFreePoints.
        for (int i = 0; i < 4; ++i)
            pShelf->InsertPoint(i, CZUVIPoint());
        container.AddItem(pShelf);
        pShelf->ReplaceAnchor(0, CZUVIDiagramAnchorPoint::Free(test.start));
        pShelf->ReplaceAnchor(3, CZUVIDiagramAnchorPoint::Free(test.end));
        pShelf->TrackFreePoints();
        ExpectPointAt(pShelf->GetAnchor(1).m_ptNullAnchor, test.bend1x, test.start.y, "shelf out");
        ExpectPointAt(pShelf->GetAnchor(2).m_ptNullAnchor, test.bend2x, test.end.y, "shelf in");
        EXPECT_EQ(pShelf->GetCurveType(), 0);
    }
}

TEST(DiagramShapeTest, OutlinesAndPortsOfShapesAndTables)
{
    CZUVIDiagramShape shape;
    shape.SetShapeType(CZUVIDiagramShape::Parallelogram);
    shape.SetRect(CZUVIRect(0., 0., 10., 40.));
    std::unique_ptr<CZUVIGeometry> pOutline(shape.CreateShapeGeometry(nullptr, FALSE));
    // This refers to points inside the geometry that pOutline holds, so it must not be used after
    // the reset further down.
    const CZUVIPointsArray& corners = DYNAMIC_DOWNCAST(CZUVIPolygonGeometry, pOutline.get())->GetPoints();
    ASSERT_EQ(corners.GetSize(), 4);
    // The rectangle is only 10 wide and 40 high, so the slant takes up the whole width. The top
    // left corner stops at the right edge and does not pass it, and the bottom right corner does
    // the same at the left edge.
    ExpectPointAt(corners[0], 10., 0., "narrow: the top collapses to the right corner");
    ExpectPointAt(corners[3], 0., 40., "and the bottom to the left one");

    shape.SetShapeType(CZUVIDiagramShape::Star);
    pOutline.reset(shape.CreateShapeGeometry(nullptr, FALSE));
    EXPECT_EQ(DYNAMIC_DOWNCAST(CZUVIPolygonGeometry, pOutline.get())->GetPoints().GetSize(), 10);
    shape.SetShapeType(CZUVIDiagramShape::Cloud);
    pOutline.reset(shape.CreateShapeGeometry(nullptr, FALSE));
    const auto* pCloud = DYNAMIC_DOWNCAST(CZUVIComplexGeometry, pOutline.get());
    ASSERT_NE(pCloud, nullptr);
    // The third point of a Bezier segment is where it ends, so for the last segment it has to meet
    // the start of the path. A gap would mean that the arcs do not add up to a full round.
    const auto* pLast = static_cast<CZUVIBezierSegment*>(pCloud->GetSegments().back().get());
    EXPECT_NEAR(pLast->m_Point3.x, pCloud->GetStart().x, 1e-9) << "the cloud closes on itself";
    EXPECT_NEAR(pLast->m_Point3.y, pCloud->GetStart().y, 1e-9);
    shape.SetRect(CZUVIRect(0., 0., 0., 40.));
    // A shape without width returns null, so callers have to check before they use the outline.
    EXPECT_EQ(shape.CreateShapeGeometry(nullptr, FALSE), nullptr) << "no area, no outline";

    CZUVIDiagramShape diamond;
    diamond.SetShapeType(CZUVIDiagramShape::Diamond);
    diamond.SetRect(CZUVIRect(0., 0., 80., 40.));
    ExpectPointAt(PortOf(diamond, HTTOP), 40., 0., "a diamond's top vertex");
    // The corners of the rectangle lie outside a diamond's outline, so a connector bound there
    // would end in empty space.
    EXPECT_FALSE(diamond.GetConnectionPorts().Find(HTTOPLEFT) != nullptr) << "no corners";

    // A table without rows or caption: port 2 at the top centre, port 1 at the centre.
    CZUVIDiagramTableShape table;
    table.SetRect(CZUVIRect(0., 0., 100., 60.));
    ExpectPointAt(PortOf(table, DIAGRAM_PORT_CAPTION), 50., 0., "top centre");
    ExpectPointAt(PortOf(table, DIAGRAM_PORT_CENTER), 50., 30., "centre");
    EXPECT_EQ(table.GetConnectionPorts().GetCount(), 2);

    // A row whose middle lies below the rectangle has its ports on the bottom edge.
    auto* pRow = new CZUVIDiagramTextDataObject(L"row", CZUVIColor(0., 0., 0.));
    // A text 100 high puts the middle of the row at about 50, below the bottom of the rectangle at
    // 40, so the row's ports are held at y = 40. They sit 4 units in from either side, at x = 4
    // and 96.
    pRow->SetTextSize(CZUVISize(20., 100.));
    table.AddData(pRow);
    // The rectangle is set again after the row was added, as the ports are laid out from the
    // rectangle and the rows together.
    table.SetRect(CZUVIRect(0., 0., 100., 40.));
    ExpectPointAt(PortOf(table, 32), 4., 40., "left port of row 0");
    ExpectPointAt(PortOf(table, 33), 96., 40., "right port of row 0");
    // The point is 16 units to the left of port 33 and 20 above it, out of reach of a marker, so
    // the hit falls to the row that covers it. HitTestText answers with the row's number 32 in the
    // same way.
    EXPECT_EQ(table.HitTestConnectionPort(CZUVIPoint(80., 20.)), 33u);
    EXPECT_EQ(table.HitTestText(CZUVIPoint(20., 20.)), 32);
}

TEST(DiagramImageTest, PlacementOfAnImageInItsRectangle)
{
    // In the first case the scale is the smaller of 200 / 50 = 4 and 100 / 50 = 2, so the image
    // becomes 100 by 100 and starts at (200 - 100) / 2 = 50. In the second, 100 / 25 = 4 makes it
    // 200 wide, which fills the item. In the third, (200 - 100) / 2 = 50 is cut from the source at
    // either side.
    const struct
    {
        int horz, vert;
        BOOL bLock;
        CZUVIRect rect;
        CZUVISize image;
        CZUVIRect destination, source;
    } cases[] = {
        // Both stretched with the ratio kept: scaled uniformly to fit and centred.
        {3, 3, TRUE, {0., 0., 200., 100.}, {50., 50.}, {50., 0., 150., 100.}, {0., 0., 50., 50.}},
        // Stretched to the height, placed at the left.
        {0, 3, TRUE, {0., 0., 200., 100.}, {50., 25.}, {0., 0., 200., 100.}, {0., 0., 50., 25.}},
        // Larger than the item and centred: cut on both sides alike.
        {1, 1, TRUE, {0., 0., 100., 100.}, {200., 100.}, {0., 0., 100., 100.}, {50., 0., 150., 100.}},
        // Stretched without the ratio: each side fills the rectangle.
        {3, 3, FALSE, {10., 10., 110., 60.}, {20., 20.}, {10., 10., 110., 60.}, {0., 0., 20., 20.}},
    };
    for (const auto& test : cases)
    {
        CZUVIDiagramImageObject image;
        image.SetRect(test.rect);
        image.SetImageAlign(test.horz, test.vert, test.bLock);
        CZUVIRect destination, source;
        // The image's size is passed in, so the placement can be checked without loading a
        // picture. It fills two rectangles: where to draw in the item, and which part of the image
        // to take.
        ASSERT_TRUE(image.CalcImagePlacement(test.image, destination, source));
        EXPECT_EQ(destination, test.destination) << test.horz << "," << test.vert;
        EXPECT_EQ(source, test.source) << test.horz << "," << test.vert;
    }
    CZUVIDiagramImageObject empty;
    empty.SetRect(CZUVIRect(0., 0., 10., 10.));
    CZUVIRect destination, source;
    // A size of zero leaves nothing to scale by, so the call returns FALSE and its rectangles are
    // not to be used.
    EXPECT_FALSE(empty.CalcImagePlacement(CZUVISize(), destination, source)) << "an image that did not load";
}

TEST(DiagramShapeTest, EveryKindFillsItsMiddle)
{
    CZUVIGraphicsManagerGDI gm;
    // Walks the kinds by number, so it relies on the enumeration being continuous with NoShape at
    // its end. A new kind placed between the two is tested without a change here.
    for (int kind = CZUVIDiagramShape::RoundedRectangle; kind <= CZUVIDiagramShape::NoShape; ++kind)
    {
        CZUVIDiagramShape shape;
        shape.SetShapeType(kind);
        shape.SetRect(CZUVIRect(0., 0., 80., 60.));
        shape.SetFillBrush(CZUVIBrush(CZUVIColor(RGB(0, 160, 0)), 1.));
        HBITMAP hBitmap = shape.GetBitmap(&gm);
        ASSERT_NE(hBitmap, nullptr) << kind;
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
        const COLORREF middle = ::GetPixel(dc.GetSafeHdc(), 40, 30);
        ::SelectObject(dc.GetSafeHdc(), hOld);
        ::DeleteObject(hBitmap);
        // The pixel is the centre of the 80 by 60 shape. NoShape has no area to fill, so there the
        // white background of the bitmap must show through.
        EXPECT_EQ(middle, kind == CZUVIDiagramShape::NoShape ? RGB(255, 255, 255) : RGB(0, 160, 0)) << kind;
    }
}

TEST(DiagramShapeTest, TextIsDrawnOnlyInsideTheClip)
{
    CZUVIDiagramShape shape;
    shape.SetRect(CZUVIRect(0., 0., 200., 40.));
    shape.AddData(new CZUVIDiagramTextDataObject(L"WWWWWWWWWWWWWWWW", CZUVIColor(RGB(0, 0, 0))));
    const CSize size(200, 40);
    HBITMAP hBitmap = CZUVIDrawManager::CreateBitmap32(size, nullptr);
    ASSERT_NE(hBitmap, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
    CZUVIGraphicsManagerGDI gm;
    gm.BindDC(&dc, CRect(CPoint(0, 0), size));
    ASSERT_TRUE(gm.BeginDraw());
    CZUVIBrush white(CZUVIColor(RGB(255, 255, 255)), 1.);
    // Painted white first, so that every pixel of another colour can be counted as text.
    gm.FillRectangle(CZUVIRect(0., 0., 200., 40.), white);
    // The left half only, as a partial repaint asks.
    shape.OnDrawText(&gm, CZUVIRect(0., 0., 100., 40.));
    gm.EndDraw();
    // Drawing is ended and the device context let go before the pixels are read, so nothing is
    // left pending in the manager.
    gm.BindDC(nullptr, CRect());
    int inkLeft = 0;
    int inkRight = 0;
    for (int y = 0; y < size.cy; ++y)
    {
        for (int x = 0; x < size.cx; ++x)
        {
            // The mask keeps the three colour bytes, so whatever stands in the top byte of the
            // value cannot turn a white pixel into ink.
            if ((::GetPixel(dc.GetSafeHdc(), x, y) & 0xFFFFFF) != RGB(255, 255, 255))
                ++(x < 100 ? inkLeft : inkRight);
        }
    }
    ::SelectObject(dc.GetSafeHdc(), hOld);
    ::DeleteObject(hBitmap);
    // Guards the check below: if no text were drawn at all, the right half would be empty too and
    // the test would pass without proving anything about the clip.
    EXPECT_GT(inkLeft, 20) << "the text crosses the middle";
    EXPECT_EQ(inkRight, 0);
}
