// The composite shapes of the graphics manager, written once on its primitives so that every
// back-end draws them alike.

#include "uilib/graphics/resources/ZUVIComplexGeometry.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/types/ZUVIGraphicsMath.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// Gradient type that makes the ring and sector methods fill two nested geometries through
// FillGeometryPair, the second one slightly smaller, instead of a single one.
constexpr int kGradientBevel = 16;

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.;
}

// The point at an angle of an ellipse, counter-clockwise on the screen.
CZUVIPoint PointAt(const CZUVIPoint& centre, double rx, double ry, double degrees)
{
    // Screen y grows downward, so the sine is subtracted: 90 degrees gives the top of the ellipse
    // (centre.y - ry) and 270 the bottom. Zero radii give the centre itself, which BuildSector
    // relies on for a sector without a hole.
    return CZUVIPoint(centre.x + rx * std::cos(Radians(degrees)), centre.y - ry * std::sin(Radians(degrees)));
}

int RoundHalfUp(double value)
{
    // Halves go toward positive infinity: 2.5 becomes 3 and -2.5 becomes -2, where std::round
    // would give -3.
    return int(std::floor(value + .5));
}

// The square a glyph is drawn in, centred in the rectangle; empty below 4 pixels.
CZUVIRect GlyphSquare(const CZUVIRect& rect)
{
    // The side and both offsets are cut to whole pixels, so the glyph's edges have integer
    // coordinates. A 30 by 21 rectangle at the origin gives side 21 and left int(4.5) = 4, a
    // square from 4 to 25 across.
    const int side = int(std::min(rect.Width(), rect.Height()));
    if (side < 4)
        return CZUVIRect();
    const int left = int((rect.Width() - side) / 2 + rect.left);
    const int top = int((rect.Height() - side) / 2 + rect.top);
    return CZUVIRect(left, top, left + side, top + side);
}

// The sector outline: from the inner start point (the centre without a hole) out, along the outer
// arc, and back along the inner arc.
void BuildSector(CZUVIComplexGeometry& sector, const CZUVIPoint& centre, double rx, double ry, double innerX,
                 double innerY, double start, double finish)
{
    // Angles grow counter-clockwise, so a start above the finish means the outer arc runs
    // clockwise. The arc along the hole then takes the opposite direction to come back.
    const int clockwise = start > finish;
    // The end points and radii alone leave two possible arcs. From 180 degrees on the longer one
    // is meant, for the outer and the inner arc alike, since both span the same sweep.
    const int large = std::fabs(finish - start) >= 180.;
    // Either inner radius at zero means no hole. With both at zero innerStart falls on the centre,
    // and closing the figure after the outer arc draws the second straight edge back to it.
    const bool hole = innerX != 0. && innerY != 0.;
    const CZUVIPoint innerStart = PointAt(centre, innerX, innerY, start);
    sector.SetStart(innerStart);
    sector.AddLine(PointAt(centre, rx, ry, start));
    sector.AddArc(PointAt(centre, rx, ry, finish), rx, ry, clockwise, large, 0.);
    if (hole)
    {
        sector.AddLine(PointAt(centre, innerX, innerY, finish));
        sector.AddArc(innerStart, innerX, innerY, !clockwise, large, 0.);
    }
    sector.SetClosed(TRUE);
}
}  // namespace

// Fill and outline are independent, and an empty brush skips its part. Fewer than three points
// draw nothing at all, so callers can pass an empty array for a face that is absent, as the
// pyramid and doughnut code does.
void CZUVIGraphicsManager::DrawFillPolygonEx(const CZUVIPointsArray& points, CZUVIBrush& fill, CZUVIBrush& line,
                                             double width, const CZUVIStrokeStyle* pStyle)
{
    if (points.GetSize() < 3)
        return;
    if (!fill.IsEmpty())
    {
        CZUVIComplexGeometry polygon(points[0]);
        for (INT_PTR i = 1; i < points.GetSize(); ++i)
            polygon.AddLine(points[i]);
        FillGeometry(polygon, fill);
    }
    if (line.IsEmpty())
        return;
    // The outline is drawn edge by edge; the modulo closes it, joining point 3 back to point 0 in
    // a polygon of four.
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        DrawLine(points[i], points[(i + 1) % points.GetSize()], line, width, pStyle);
}

// Works like DrawFillPolygonEx for exactly four corners, taken in the order given around the
// shape, but without a stroke style.
void CZUVIGraphicsManager::DrawQuadrangle(const CZUVIPoint& p1, const CZUVIPoint& p2, const CZUVIPoint& p3,
                                          const CZUVIPoint& p4, CZUVIBrush& fill, CZUVIBrush& line, double width)
{
    if (!fill.IsEmpty())
    {
        CZUVIComplexGeometry quadrangle(p1);
        for (const CZUVIPoint* point : {&p2, &p3, &p4})
            quadrangle.AddLine(*point);
        FillGeometry(quadrangle, fill);
    }
    if (line.IsEmpty())
        return;
    const CZUVIPoint* corners[] = {&p1, &p2, &p3, &p4};
    for (int i = 0; i < 4; ++i)
        DrawLine(*corners[i], *corners[(i + 1) % 4], line, width);
}

// With insetFrame the outermost pixel is kept for a dark frame: the box shrinks by one and loses
// one step, so the inner area stays where it would be without the frame. For 5 steps it still
// begins 1 + 4 = 5 pixels in.
void CZUVIGraphicsManager::DrawBeveledRectangle(const CZUVIRect& rect, CZUVIBrush& brush, int bevelSize,
                                                BOOL insetFrame)
{
    if (brush.IsEmpty())
        return;
    CRect box(rect);
    int steps = BevelSteps(rect, bevelSize);
    if (insetFrame)
    {
        box.DeflateRect(1, 1);
        --steps;
    }
    // The box is passed as its own visible part, so PaintBevel cuts nothing.
    PaintBevel(box, box, brush, steps);
    if (!insetFrame)
        return;
    CZUVIRect frame = rect;
    // On the Direct2D back-end the frame's right and bottom edges are pulled in by one pixel
    // before the stroke; the other back-ends take the rectangle as it is.
    if (GetType() == kD2D)
    {
        frame.right -= 1.;
        frame.bottom -= 1.;
    }
    // The frame is the bevel's dark shade darkened once more by .2, with the brush's own opacity,
    // so it stands out against the bevel beside it.
    CZUVIBrush frameBrush(BevelShadesOf(brush).dark, brush.GetOpacity());
    frameBrush.MakeDarker(.2);
    DrawRectangle(frame, frameBrush);
}

// Paints one rectangle of a larger shape that is filled piece by piece. The current fill bounds
// stand for the whole shape: the bevel is laid out on them and only the part inside the rectangle
// is shown, so neighbouring pieces continue one common bevel.
void CZUVIGraphicsManager::FillBevelled(const CZUVIRect& rect, CZUVIBrush& brush, int bevelSize)
{
    // Both rectangles are turned into integer ones first, so the containment test below compares
    // whole pixels and not fractions.
    const CRect box(GetFillBounds());
    const CRect visible(rect);
    CRect inBox;
    // Bounds that leave part of the rectangle out cannot place its bevel: it takes one of its own.
    if (box.IsRectEmpty() || !inBox.IntersectRect(box, visible) || !inBox.EqualRect(visible))
        DrawBeveledRectangle(rect, brush, bevelSize, FALSE);
    else if (!brush.IsEmpty())
        PaintBevel(box, visible, brush, BevelSteps(GetFillBounds(), bevelSize));
}

// A negative bevelSize asks for an automatic depth, a fifteenth of the shorter side kept between 3
// and 10: 90 pixels give 6, 30 give 3 and 300 give 10. An explicit size is capped at half the
// shorter side, so 8 on a 10 pixel box becomes 5. The automatic minimum of 3 has no such cap,
// which is why PaintBevel has to skip parts turned inside out.
int CZUVIGraphicsManager::BevelSteps(const CZUVIRect& rect, int bevelSize)
{
    const double size = std::min(rect.Width(), rect.Height());
    return bevelSize < 0 ? std::clamp(int(size / 15), 3, 10) : std::min(bevelSize, int(size * .5));
}

// Both shades start from the brush's main colour, its channels scaled from 0..255 to 0..1; the
// gradient colour plays no part. The shades are opaque, and the callers put the brush's opacity
// back when they build brushes from them.
CZUVIGraphicsManager::BevelShades CZUVIGraphicsManager::BevelShadesOf(const CZUVIBrush& brush)
{
    const COLORREF rgb = brush.GetColor();
    const CZUVIColor base(double(float(GetRValue(rgb)) / 255.f), double(float(GetGValue(rgb)) / 255.f),
                          double(float(GetBValue(rgb)) / 255.f), 1.);
    BevelShades shades{base, base};
    shades.light.MakeLighter(.23);
    shades.dark.MakeDarker(.2);
    return shades;
}

// Paints the inner area first and then one ring of four one-pixel strips per step. Box is the
// whole bevelled shape and fixes where the parts lie; visible only limits what is shown of them.
// The fill bounds change for every part and are put back at the end.
void CZUVIGraphicsManager::PaintBevel(const CRect& box, const CRect& visible, const CZUVIBrush& brush, int steps)
{
    const BevelShades shades = BevelShadesOf(brush);
    const double opacity = brush.GetOpacity();
    CZUVIBrush inner(shades.dark, shades.light, 1, opacity);
    // The top strip starts from the light shade and is lightened again, the bottom one starts from
    // the dark shade and is darkened again. The sides run between both shades, so the light seems
    // to come from above.
    CZUVIBrush top(shades.light, opacity);
    top.MakeLighter(.23);
    CZUVIBrush bottom(shades.dark, opacity);
    bottom.MakeDarker(.1);
    CZUVIBrush side(shades.dark, shades.light, 1, opacity);
    side.MakeDarker(1. / 15);

    // Each part takes its gradient over its whole self; a bevel larger than the visible rectangle
    // (one piece of a shape filled piece by piece) shows only what of each part falls in it.
    const BOOL cut = !visible.EqualRect(box);
    // Saved because FillBevelled reads the shape's box from these bounds: without the restore at
    // the end, the next piece of the same shape would take the last strip for the whole shape.
    const CZUVIRect previousBounds = GetFillBounds();
    const auto fillPart = [&](const CRect& part, CZUVIBrush& partBrush)
    {
        // Steps deeper than half a small box turn its inner parts inside out: those paint nothing.
        if (part.right <= part.left || part.bottom <= part.top)
            return;
        CRect shown = part;
        if (cut && !shown.IntersectRect(part, visible))
            return;
        // The bounds take the uncut part while the fill takes only what is shown of it, so a cut
        // strip has the same colours at a given pixel as the whole strip would.
        SetFillBounds(CZUVIRect(part));
        FillRectangle(CZUVIRect(shown), partBrush);
    };
    fillPart(CRect(box.left + steps, box.top + steps, box.right - steps, box.bottom - steps), inner);
    // Runs from the inner area outward. With 5 steps on a box from 0 to 100 the inner area covers
    // 5 to 95; the first ring lies on its edge pixels at 5, the last one on those at 1.
    for (int pass = 0; pass < steps; ++pass)
    {
        // Each pass one pixel further out, and one longer at both ends.
        const int outer = steps - pass;
        const int l = box.left + outer;
        const int t = box.top + outer;
        const int r = box.right - outer;
        const int b = box.bottom - outer;
        fillPart(CRect(l, t, r, t + 1), top);
        fillPart(CRect(l, b - 1, r, b), bottom);
        // The side strips leave out the first and last row, which belong to the top and bottom
        // strips. No corner pixel is painted twice within a ring, which would show with a
        // translucent brush.
        fillPart(CRect(l, t + 1, l + 1, b - 1), side);
        fillPart(CRect(r - 1, t + 1, r, b - 1), side);
    }
    SetFillBounds(previousBounds);
}

// Draws a closed ring, or a plain ellipse when either inner radius is zero; in that case there is
// no inner outline and the fill goes straight to FillEllipse, whatever its gradient type. Outlines
// come after the fill so that it doesn't cover them.
void CZUVIGraphicsManager::DrawFullRing(const CZUVIEllipse& outer, const CZUVIEllipse& inner, CZUVIBrush& fill,
                                        CZUVIBrush& line, double width, const CZUVIStrokeStyle* pStyle)
{
    if (inner.radiusX == 0. || inner.radiusY == 0.)
    {
        if (!fill.IsEmpty())
            FillEllipse(outer, fill);
    }
    else
    {
        CZUVIEllipseGeometry outerGeometry(outer);
        CZUVIEllipseGeometry innerGeometry(inner);
        CZUVIComplexGeometry ring;
        CombineGeometry(ring, outerGeometry, innerGeometry, 3);
        if (fill.GetGradientType() == kGradientBevel)
        {
            // The highlight is the ring combined with an ellipse at 96 percent of the outer radii:
            // for a radius of 100 that ellipse has 96, which sets off a rim of 4 pixels along the
            // outer edge.
            CZUVIEllipseGeometry reduced(CZUVIEllipse(outer.point, outer.radiusX * .96, outer.radiusY * .96));
            CZUVIComplexGeometry highlight;
            CombineGeometry(highlight, ring, reduced, 1);
            FillGeometryPair(fill, ring, highlight);
        }
        else if (!fill.IsEmpty())
            FillGeometry(ring, fill);
        if (!line.IsEmpty())
            DrawEllipse(inner, line, width, pStyle);
    }
    if (!line.IsEmpty())
        DrawEllipse(outer, line, width, pStyle);
}

// Draws a flat pie or doughnut sector with angles in degrees, counter-clockwise from the right.
// HoleRatio is the hole's share of both radii, and 0 gives a pie. A full circle is handed to
// DrawFullRing at the ellipse's own centre, so offset has no effect there.
void CZUVIGraphicsManager::DrawDoughnutEx(const CZUVIEllipse& ellipse, double holeRatio, double start, double finish,
                                          CZUVIBrush& fill, CZUVIBrush& line, double offset, double width,
                                          const CZUVIStrokeStyle* pStyle)
{
    const double rx = ellipse.radiusX;
    const double ry = ellipse.radiusY;
    if (rx < 1. || ry < 1.)
        return;
    const double innerX = rx * holeRatio;
    const double innerY = ry * holeRatio;
    if (IsFullCircle(start, finish, 1, .1))
        return DrawFullRing(ellipse, CZUVIEllipse(ellipse.point, innerX, innerY), fill, line, width, pStyle);
    // A sweep under a tenth of a degree that isn't a full circle has no area worth drawing. This
    // comes after the full circle test, so it only sees real sectors.
    if (std::fabs(start - finish) < .1)
        return;
    CZUVIPoint centre = ellipse.point;
    if (offset != 0.)
    {
        // The sector moves outward along its middle angle. From 0 to 90 degrees with an offset of
        // 10 the middle is 45 degrees, and the centre moves about 7.07 right and 7.07 up.
        const double middle = Radians((start + finish) / 2);
        centre.x += offset * std::cos(middle);
        centre.y -= offset * std::sin(middle);
    }
    CZUVIComplexGeometry sector;
    BuildSector(sector, centre, rx, ry, innerX, innerY, start, finish);
    // The bounds are those of the whole ellipse at its unshifted centre, so the sectors of one pie
    // share one gradient and a shifted sector doesn't start a gradient of its own. A textured fill
    // keeps the bounds it finds.
    if (fill.GetTexture().IsEmpty())
        SetFillBounds(
            CZUVIRect(ellipse.point.x - rx, ellipse.point.y - ry, ellipse.point.x + rx, ellipse.point.y + ry));
    if (fill.GetGradientType() == kGradientBevel)
    {
        // The rim is 4 percent of the smaller radius and the same on both axes: radii of 100 and
        // 50 give 2, so the reduced sector has 98 and 48. The hole's edge stays put, and the rim
        // shows along the outer arc only.
        const double k = std::min(rx, ry) * .04;
        CZUVIComplexGeometry reduced;
        BuildSector(reduced, centre, rx - k, ry - k, innerX, innerY, start, finish);
        reduced.SetStart(sector.GetStart());
        FillGeometryPair(fill, sector, reduced);
    }
    else if (!fill.IsEmpty())
        FillGeometry(sector, fill);
    if (!line.IsEmpty())
        DrawGeometry(sector, line, width, pStyle);
    // The bounds are emptied here and not put back to what they were on entry. A caller that needs
    // its own must set them again after this call.
    SetFillBounds(CZUVIRect());
}

// Builds the head from its apex and two corners, with a fourth point between the corners when
// notched. The head points from the first point toward the second; fill and outline use the same
// geometry.
void CZUVIGraphicsManager::DrawArrowHeadShape(const CZUVIPoint& from, const CZUVIPoint& to, double size,
                                              CZUVIBrush& fill, CZUVIBrush& line, double angle, int placement,
                                              double width, const CZUVIStrokeStyle* pStyle, BOOL notched)
{
    // The x difference is passed first, unlike std::atan2. Theta is a screen angle with y
    // downward, so the points below add the sine instead of subtracting it as PointAt does.
    const double theta = SafeAtan2(to.x - from.x, to.y - from.y);
    // Says how far the apex lies beyond the target point. For size 10, placement 1 puts it 5
    // further on, placement 2 puts it 10 further on, and other values leave it on the point.
    const double advance = placement == 1 ? size / 2 : placement == 2 ? size : 0.;
    const CZUVIPoint apex(to.x + advance * std::cos(theta), to.y + advance * std::sin(theta));
    const double alpha = Radians(angle);
    // The sine of the degrees divided by 180 as they stand: the heads' proportions depend on it.
    const double length = size / std::sin(angle / 180.);
    // Directions are measured from the way the arrow points, so angles above 90 put the corners
    // behind the apex. Size 10 at 150 degrees gives a length of 10 / sin(.833) = 13.5, which
    // places them about 11.7 back and 6.8 to either side.
    const auto corner = [&](double direction)
    { return CZUVIPoint(apex.x + length * std::cos(direction), apex.y + length * std::sin(direction)); };
    CZUVIComplexGeometry head(apex);
    head.AddLine(corner(theta - alpha));
    // The notch lies on the axis, three quarters of the size behind the apex: 7.5 for size 10. It
    // must be added between the two corners to become the dent in the back edge.
    if (notched)
        head.AddLine(
            CZUVIPoint(apex.x - 1.5 * (size / 2) * std::cos(theta), apex.y - 1.5 * (size / 2) * std::sin(theta)));
    head.AddLine(corner(theta + alpha));
    FillGeometry(head, fill);
    DrawGeometry(head, line, width, pStyle);
}

void CZUVIGraphicsManager::DrawArrowHeadEx(const CZUVIPoint& from, const CZUVIPoint& to, double size, CZUVIBrush& fill,
                                           CZUVIBrush& line, double angle, int placement, double width,
                                           const CZUVIStrokeStyle* pStyle)
{
    DrawArrowHeadShape(from, to, size, fill, line, angle, placement, width, pStyle, FALSE);
}

void CZUVIGraphicsManager::DrawNotchedArrowHeadEx(const CZUVIPoint& from, const CZUVIPoint& to, double size,
                                                  CZUVIBrush& fill, CZUVIBrush& line, double angle, int placement,
                                                  double width, const CZUVIStrokeStyle* pStyle)
{
    DrawArrowHeadShape(from, to, size, fill, line, angle, placement, width, pStyle, TRUE);
}

// Only state 1 draws the tick; other states leave a plain box. The frame is drawn last, so neither
// the fill nor the tick covers it. A rectangle too small for a glyph draws nothing.
void CZUVIGraphicsManager::DrawCheckBox(const CZUVIRect& rect, int state, const CZUVIColor& markColor, CZUVIBrush& fill)
{
    const CZUVIRect square = GlyphSquare(rect);
    if (square.IsRectEmpty())
        return;
    if (!fill.IsEmpty())
        FillRectangle(square, fill);
    // The pen grows with the glyph, a tenth of its side but at least one pixel: side 20 gives 2,
    // side 8 gives 1.
    const double pen = std::max(1., square.Width() / 10);
    CZUVIBrush mark(markColor);
    if (state == 1)
    {
        // The tick keeps two and a half pens away from the box's edges. Side 20 has pen 2 and
        // margin 5, so the tick runs from (5, 10) through (10, 15) to (15, 5) within the square.
        const int m = RoundHalfUp(2.5 * pen);
        CZUVIPointsArray points;
        points.Add(CZUVIPoint(square.left + m, (square.top + m + square.bottom - m) / 2));
        points.Add(CZUVIPoint((square.left + m + square.right - m) / 2, square.bottom - m));
        points.Add(CZUVIPoint(square.right - m, square.top + m));
        constexpr int kRound = 2;
        const CZUVIStrokeStyle rounded(kRound, kRound, kRound, kRound, 10.f);
        DrawLines(points, mark, pen, &rounded);
    }
    DrawRectangle(square, mark, pen);
}

void CZUVIGraphicsManager::DrawRadioButton(const CZUVIRect& rect, BOOL checked, const CZUVIColor& markColor,
                                           CZUVIBrush& fill)
{
    const CZUVIRect square = GlyphSquare(rect);
    if (square.IsRectEmpty())
        return;
    const CZUVIPoint centre((square.left + square.right) / 2, (square.top + square.bottom) / 2);
    const double radius = square.Width() / 2;
    if (!fill.IsEmpty())
        FillEllipse(CZUVIEllipse(centre, radius, radius), fill);
    const double pen = std::max(1., square.Width() / 10);
    CZUVIBrush mark(markColor);
    if (checked)
    {
        // The dot leaves a gap of two pens, rounded, to the circle. Side 20 has radius 10 and pen
        // 2, so the dot has radius 6. GlyphSquare's minimum side of 4 gives exactly 0, so the
        // radius can't turn negative.
        const double dot = radius - RoundHalfUp(2 * pen);
        FillEllipse(CZUVIEllipse(centre, dot, dot), mark);
    }
    DrawEllipse(CZUVIEllipse(centre, radius, radius), mark, pen);
}

namespace
{
// A pyramid or cone at one height: k runs from 0 at the base to 1 at the apex.
struct PyramidLevel
{
    double y;
    double k;
};

void SetPoints(CZUVIPointsArray& array, std::initializer_list<CZUVIPoint> points)
{
    // Old points go first, so an array can be reused without carrying points over from an earlier
    // face.
    array.RemoveAll();
    for (const CZUVIPoint& point : points)
        array.Add(point);
}
}  // namespace

// Draws a slice of a pyramid or cone that fills the rectangle. SliceTop and sliceBottom are
// distances from the rectangle's top, where the apex is: a sliceTop of 0 or less means the slice
// holds the apex, and a negative sliceBottom means it reaches the base. Every slice of one figure
// needs the same rectangle, depth and shift, since the slopes come from these.
void CZUVIGraphicsManager::Draw3DPyramidEx(const CZUVIRect& rect, double depth, CZUVIBrush& fill, CZUVIBrush& side,
                                           CZUVIBrush& line, double shift, double sliceTop, double sliceBottom,
                                           BOOL cone, CZUVIBrush& top, double width, const CZUVIStrokeStyle* pStyle)
{
    if (rect.IsRectEmpty())
        return;
    const bool transparent = fill.GetOpacity() < 1. && depth > 0.;
    // The depth stays below half of each side, so the base keeps a width of at least 2 when there
    // is depth. A 200 by 100 rectangle with depth 60 gets 49 and a base 102 wide. Depths of 4 or
    // less, negative ones from tiny rectangles included, are drawn flat.
    double d = std::min({depth, rect.Height() / 2 - 1, rect.Width() / 2 - 1});
    if (d <= 4.)
        d = 0.;
    const double left = rect.left + d;
    const double right = rect.right - d;
    const double bottom = rect.bottom - d;
    const double apexY = rect.top;
    const double w = right - left;
    const double cx = (left + right) / 2;
    shift = std::clamp(shift, -w / 2, w / 2);
    // Turning a pyramid's front edge aside makes its base look flatter: with a base 100 wide, a
    // shift of 25 halves the depth and one of 50 removes it. This must follow the computation of
    // left, right and bottom, which keep the unreduced depth so that the outline doesn't move.
    if (!cone && shift != 0.)
        d = d * (w / 2 - std::fabs(shift)) / (w / 2);
    // K scales everything at a height: width, depth and shift all shrink with 1 - k and meet on
    // the axis at the apex. Halfway up a base 100 wide, k is .5, the left corner is 25 further in
    // and the depth is halved.
    const auto level = [&](double y) { return PyramidLevel{y, (bottom - y) / (bottom - apexY)}; };
    const PyramidLevel base = level(sliceBottom < 0. ? bottom : apexY + sliceBottom);
    const auto leftAt = [&](const PyramidLevel& l) { return CZUVIPoint(left + l.k * w / 2, l.y - (1 - l.k) * d / 2); };
    const auto rightAt = [&](const PyramidLevel& l)
    { return CZUVIPoint(right - l.k * w / 2, l.y - (1 - l.k) * d / 2); };
    // The front corner lies on the level's line, the back corner the scaled depth above it and the
    // side corners halfway between, which makes a diamond. The shift moves front and back in
    // opposite directions.
    const auto frontAt = [&](const PyramidLevel& l) { return CZUVIPoint(cx + (1 - l.k) * shift, l.y); };
    const auto backAt = [&](const PyramidLevel& l) { return CZUVIPoint(cx - (1 - l.k) * shift, l.y - (1 - l.k) * d); };
    const auto halfWidth = [&](const PyramidLevel& l) { return w / 2 - l.k * w / 2; };
    const bool gdi = GetType() == kGDI;

    if (cone)
    {
        CZUVIComplexGeometry body;
        CZUVIEllipse topEllipse;
        CZUVIEllipse bottomEllipse;
        // The ellipse is half a pixel smaller than the rim on both axes and half a pixel lower.
        // Without depth its vertical radius is -.5, and the radius tests further down then skip
        // it.
        const auto levelEllipse = [&](const PyramidLevel& l)
        {
            const double ry = (1 - l.k) * d / 2;
            return CZUVIEllipse(CZUVIPoint(cx, l.y - ry + .5), halfWidth(l) - .5, ry - .5);
        };
        if (sliceTop <= 0.)
        {
            body.SetStart(CZUVIPoint(cx, apexY));
            body.AddLine(leftAt(base));
            const double ry = (1 - base.k) * d / 2;
            // A flat cone has a vertical radius of zero at its base, which makes no arc; a
            // straight line takes its place.
            if (ry > 0.)
                body.AddArc(rightAt(base), std::fabs(cx - leftAt(base).x), ry, FALSE, FALSE, 0.);
            else
                body.AddLine(rightAt(base));
        }
        else
        {
            const PyramidLevel upper = level(apexY + sliceTop);
            body.SetStart(leftAt(base));
            if (d > 0.)
            {
                // The outline follows the front of the base from left to right, goes up and
                // returns along the front of the upper rim. On GDI the base arc is one pixel
                // deeper and the upper one a pixel shallower.
                body.AddArc(rightAt(base), halfWidth(base), (1 - base.k) * d / 2 + (gdi ? 1 : 0), FALSE, FALSE, 0.);
                body.AddLine(rightAt(upper));
                body.AddArc(leftAt(upper), halfWidth(upper), (1 - upper.k) * d / 2 - (gdi ? 1 : 0), TRUE, FALSE, 0.);
            }
            else
            {
                body.AddLine(rightAt(base));
                body.AddLine(rightAt(upper));
                body.AddLine(leftAt(upper));
            }
            topEllipse = levelEllipse(upper);
        }
        if (transparent)
            bottomEllipse = levelEllipse(base);
        // The base ellipse belongs only to a translucent cone and is drawn before the body, so
        // that its back half shows through the fill.
        if (bottomEllipse.radiusX > 0. && bottomEllipse.radiusY > 0. && !line.IsEmpty())
            DrawEllipse(bottomEllipse, line, width, pStyle);
        if (!fill.IsEmpty())
            FillGeometry(body, fill);
        if (!line.IsEmpty())
            DrawGeometry(body, line, width, pStyle);
        // The cut surface goes on last because it covers the body's upper edge. Without a top
        // brush of its own it takes the fill.
        if (topEllipse.radiusX > 0. && topEllipse.radiusY > 0.)
        {
            FillEllipse(topEllipse, top.IsEmpty() ? fill : top);
            if (!line.IsEmpty())
                DrawEllipse(topEllipse, line, width, pStyle);
        }
        return;
    }

    // Pyramid faces: one polygon, or a left face and a right face meeting at the front edge.
    CZUVIPointsArray faces;
    CZUVIPointsArray topFace;
    CZUVIPointsArray hidden;
    int firstFaceSize = 0;
    // A slice with the apex has triangular faces. With no side brush one triangle spans the whole
    // front; otherwise two of them meet at the front corner, and firstFaceSize tells
    // DrawPyramidSlice where the second begins in the shared array.
    if (sliceTop <= 0.)
    {
        const CZUVIPoint apex(cx, apexY);
        if (side.IsEmpty())
            SetPoints(faces, {apex, leftAt(base), rightAt(base)});
        else
            SetPoints(faces, {apex, leftAt(base), frontAt(base), apex, rightAt(base), frontAt(base)});
        firstFaceSize = 3;
        // The back corner must come first: DrawPyramidSlice draws one line from it to each of the
        // other three points.
        if (transparent)
            SetPoints(hidden, {backAt(base), leftAt(base), apex, rightAt(base)});
    }
    else
    {
        const PyramidLevel upper = level(apexY + sliceTop);
        // A flat pyramid shows no cut surface, so its top face stays empty and is skipped when
        // drawn.
        if (d > 0.)
            SetPoints(topFace, {backAt(upper), leftAt(upper), frontAt(upper), rightAt(upper)});
        if (side.IsEmpty())
            SetPoints(faces, {leftAt(upper), leftAt(base), rightAt(base), rightAt(upper)});
        else
            SetPoints(faces, {frontAt(upper), leftAt(upper), leftAt(base), frontAt(base), frontAt(upper),
                              rightAt(upper), rightAt(base), frontAt(base)});
        firstFaceSize = 4;
        if (transparent)
            SetPoints(hidden, {backAt(base), leftAt(base), backAt(upper), rightAt(base)});
    }
    DrawPyramidSlice(faces, firstFaceSize, topFace, hidden, fill, side, line, top, width, pStyle);
}

// Splits the joined list of faces at firstFaceSize and paints the first part with the fill and the
// rest with the side brush. With a single face the second array stays empty and draws nothing. The
// top comes after both, over their upper edges.
void CZUVIGraphicsManager::DrawPyramidSlice(const CZUVIPointsArray& faces, int firstFaceSize,
                                            const CZUVIPointsArray& topFace, const CZUVIPointsArray& hidden,
                                            CZUVIBrush& fill, CZUVIBrush& side, CZUVIBrush& line, CZUVIBrush& top,
                                            double width, const CZUVIStrokeStyle* pStyle)
{
    CZUVIPointsArray first;
    CZUVIPointsArray second;
    for (INT_PTR i = 0; i < faces.GetSize(); ++i)
        (i < firstFaceSize ? first : second).Add(faces[i]);
    DrawFillPolygonEx(first, fill, line, width, pStyle);
    DrawFillPolygonEx(second, side, line, width, pStyle);
    DrawFillPolygonEx(topFace, top.IsEmpty() ? fill : top, line, width, pStyle);
    if (hidden.GetSize() < 4 || line.IsEmpty())
        return;
    // Edges behind the faces, faint.
    CZUVIBrush faint(line.GetColor(), line.GetOpacity() / 5);
    // The lines run from the hidden back corner to its three neighbours. They are drawn over the
    // faces already painted, at a fifth of the line's opacity, so they look as if seen through
    // them.
    for (INT_PTR i = 1; i < 4; ++i)
        DrawLine(hidden[0], hidden[i], faint);
}

// Draws a slice of a funnel that narrows from the rectangle's full width at the top to a straight
// neck at the bottom. SliceTop and sliceBottom are distances from the rectangle's top, so all
// slices of one funnel need the same rectangle, depth and neck to fit together.
void CZUVIGraphicsManager::Draw3DFunnelEx(const CZUVIRect& rect, double depth, double neckHeight, double neckWidth,
                                          CZUVIBrush& fill, CZUVIBrush& line, double sliceTop, double sliceBottom, BOOL,
                                          CZUVIBrush& top, double width, const CZUVIStrokeStyle* pStyle)
{
    if (rect.IsRectEmpty())
        return;
    const double fullHeight = rect.Height();
    neckHeight = std::min(neckHeight, fullHeight);
    double topRy = 5.;
    double bottomRy = 5.;
    const bool transparent = fill.GetOpacity() < 1. && depth > 0.;
    const bool withDepth = depth >= 1.;
    double upper = rect.top;
    double lower = rect.bottom;
    // Half the depth is kept free above and below for the rims, and all heights are scaled to what
    // remains. A height of 200 with depth 40 leaves 160, a factor of .8, so a slice from 50 to 100
    // becomes 40 to 80. Its rims then have vertical radii of 20 * 40 / 160 = 5 and 20 * 80 / 160 =
    // 10.
    if (withDepth)
    {
        upper += depth / 2;
        lower -= depth / 2;
        const double height = lower - upper;
        const double f = height / fullHeight;
        sliceTop *= f;
        sliceBottom *= f;
        neckHeight *= f;
        // The rims flatten toward the funnel's top.
        if (const double ry = depth / 2 * sliceTop / height; ry >= 5.)
            topRy = ry;
        if (const double ry = depth / 2 * sliceBottom / height; ry >= 5.)
            bottomRy = ry;
    }
    const double yTop = upper + sliceTop;
    const double yBottom = upper + sliceBottom;
    const double yNeck = lower - neckHeight;
    const double cx = (rect.left + rect.right) / 2;
    // From here on widths are half widths, measured from the axis at cx.
    const double w = std::min(neckWidth, rect.Width()) / 2;

    CZUVIComplexGeometry slice;
    double wTop = w;
    double wBottom = w;
    // The slice lies wholly within the neck, so both sides are vertical and the widths keep their
    // starting value.
    if (yNeck <= yTop)
    {
        // GDI's arcs already meet the rim; the other back-ends start two pixels lower.
        const double startDrop = withDepth && GetType() != kGDI ? 2. : 0.;
        slice.SetStart(CZUVIPoint(cx - w, yTop + startDrop));
        if (withDepth)
            slice.AddArc(CZUVIPoint(cx + w, yTop), w, topRy, FALSE, FALSE, 0.);
        else
            slice.AddLine(CZUVIPoint(cx + w, yTop));
        slice.AddLine(CZUVIPoint(cx + w, yBottom));
    }
    else
    {
        // Slope is height per pixel of width. The horizontal distance goes into the angle first,
        // so its tangent is vertical over horizontal: 80 across and 120 down give 1.5, and the
        // wall widens by one pixel for every 1.5 it rises.
        const double slope = std::tan(SafeAtan2(rect.Width() / 2 - w, yNeck - upper));
        const double yCone = std::min(yBottom, yNeck);
        // Widths grow upward from the neck. With slope 1.5 and a half width of 20 at the neck, a
        // slice from 30 to 60 above it has 20 + 30 / 1.5 = 40 at its bottom and 60 at its top. A
        // slice that reaches into the neck ends at the neck's width.
        wBottom = yBottom <= yNeck ? w + (yNeck - yBottom) / slope : w;
        wTop = wBottom + (yCone - yTop) / slope;
        slice.SetStart(CZUVIPoint(cx - wTop, yTop));
        if (withDepth)
            slice.AddArc(CZUVIPoint(cx + wTop, yTop), wTop, topRy, FALSE, FALSE, 0.);
        else
            slice.AddLine(CZUVIPoint(cx + wTop, yTop));
        // The first line follows the slope to the neck or the slice's bottom, the second goes
        // straight down the neck. When the slice ends above the neck both have the same end point
        // and the second adds nothing.
        slice.AddLine(CZUVIPoint(cx + wBottom, yCone));
        slice.AddLine(CZUVIPoint(cx + wBottom, yBottom));
    }
    if (withDepth)
        slice.AddArc(CZUVIPoint(cx - wBottom, yBottom), wBottom, bottomRy, TRUE, FALSE, 0.);
    else
        slice.AddLine(CZUVIPoint(cx - wBottom, yBottom));
    // The same bend on the left side; closing the figure then draws the left slope.
    if (yNeck > yTop)
        slice.AddLine(CZUVIPoint(cx - wBottom, std::min(yBottom, yNeck)));
    slice.SetClosed(TRUE);

    const CZUVIEllipse topEllipse(CZUVIPoint(cx, yTop + 1), wTop, topRy);
    const CZUVIEllipse bottomEllipse(CZUVIPoint(cx, yBottom), wBottom, bottomRy);
    // Drawn before the body, so that the far half of the lower rim shows through a translucent
    // fill.
    if (withDepth && transparent && !line.IsEmpty() && wBottom > 0.)
        DrawEllipse(bottomEllipse, line, width, pStyle);
    if (!fill.IsEmpty())
        FillGeometry(slice, fill);
    if (!line.IsEmpty())
        DrawGeometry(slice, line, width, pStyle);
    if (!withDepth || wTop <= 0.)
        return;
    FillEllipse(topEllipse, top.IsEmpty() ? fill : top);
    if (!line.IsEmpty())
        DrawEllipse(topEllipse, line, width, pStyle);
}

namespace
{
// The outer wall piece between a point on the top ellipse and the ellipse's left or right extreme.
void AddPieSideWall(CZUVIComplexGeometry& wall, const CZUVIPoint& point, double a, double b, double rx, double ry,
                    const CZUVIPoint& centre, double height)
{
    // A point above the centre is at the back, where the outer wall can't be seen. The geometry
    // stays empty, and the caller skips empty walls.
    if (centre.y > point.y)
        return;
    // The wall runs from the point along the sector to the widest point of the ellipse, where it
    // turns out of sight. For the start of a sector from 300 to 400 degrees that is the right
    // extreme; for a finish below the centre it is the left one.
    const CZUVIPoint extreme(a > b ? centre.x + rx : centre.x - rx, centre.y);
    wall.SetStart(CZUVIPoint(extreme.x, extreme.y + height));
    wall.AddArc(CZUVIPoint(point.x, point.y + height), rx, ry, a > b, FALSE, 0.);
    wall.AddLine(point);
    wall.AddArc(extreme, rx, ry, !(a > b), FALSE, 0.);
    wall.SetClosed(TRUE);
}

CZUVIPoint Lowered(const CZUVIPoint& point, double height)
{
    return CZUVIPoint(point.x, point.y + height);
}
}  // namespace

// Paints from back to front: radial faces, the hole's wall, the outer wall and then the top. Each
// covers what lies behind it, so the order matters. Faces is a bit mask: 1 the top, 2 the outer
// wall or its piece at the start, 4 its piece at the finish, 8 and 16 the radial faces at start
// and finish, 32 the hole's wall.
void CZUVIGraphicsManager::Draw3DDoughnutEx(const CZUVIEllipse& ellipse, double holeRatio, double height, double start,
                                            double finish, CZUVIBrush& fill, CZUVIBrush& sideBrush, CZUVIBrush& line,
                                            double offset, int faces, double width, const CZUVIStrokeStyle* pStyle)
{
    const bool bevel = fill.GetGradientType() == kGradientBevel;
    CZUVIColor pale;
    CZUVIColor dark;
    CZUVIColor::GetShadedPair(fill.GetColor(), pale, dark);
    CZUVIBrush body(dark, pale, 3, fill.GetOpacity());
    CZUVIBrush highlightBrush(fill.GetColor(), pale, 1, fill.GetOpacity());
    CZUVIColor sidePale;
    CZUVIColor sideDark;
    CZUVIColor::GetShadedPair(sideBrush.GetColor(), sidePale, sideDark);
    // The shaded side takes its opacity from the fill, so a translucent bevelled doughnut has
    // walls as translucent as its top.
    CZUVIBrush shadedSide(sideDark, sidePale, 3, fill.GetOpacity());
    CZUVIBrush& side = bevel ? shadedSide : sideBrush;

    const double rx = ellipse.radiusX;
    const double ry = ellipse.radiusY;
    if (rx < 1. || ry < 1.)
        return;
    const double irx = rx * holeRatio;
    const double iry = ry * holeRatio;
    const bool hole = irx != 0. && iry != 0.;
    const bool full = IsFullCircle(start, finish, 1, .1);
    height += .5;
    // With the half pixel added above, a requested height of 1.5 or less is drawn flat. The flat
    // version gets the original ellipse and applies the offset itself, so this must return before
    // the centre is moved.
    if (height <= 2.)
        return DrawDoughnutEx(ellipse, holeRatio, start, finish, fill, line, offset, width, pStyle);
    if (!full && std::fabs(start - finish) < .1)
        return;
    CZUVIPoint centre = ellipse.point;
    if (offset != 0.)
    {
        const double middle = Radians((start + finish) / 2);
        centre.x += offset * std::cos(middle);
        centre.y -= offset * std::sin(middle);
    }
    const CZUVIPoint s = PointAt(centre, rx, ry, start);
    const CZUVIPoint f = PointAt(centre, rx, ry, finish);
    const CZUVIPoint is = PointAt(centre, irx, iry, start);
    const CZUVIPoint iF = PointAt(centre, irx, iry, finish);
    const double sweep = std::fabs(finish - start);
    const int large = sweep >= 180.;
    const CZUVIRect bounds(ellipse.point.x - rx, ellipse.point.y - ry, ellipse.point.x + rx, ellipse.point.y + ry);

    CZUVIComplexGeometry top;
    CZUVIComplexGeometry highlight;
    if (!full)
    {
        BuildSector(top, centre, rx, ry, irx, iry, start, finish);
        BuildSector(highlight, centre, rx * .96, ry * .96, irx, iry, start, finish);
        highlight.SetStart(is);
    }

    // Outer wall pieces.
    CZUVIComplexGeometry wall1;
    CZUVIComplexGeometry wall2;
    const bool belowBoth = s.y >= centre.y && f.y >= centre.y;
    const bool aboveBoth = s.y < centre.y && f.y < centre.y;
    // The whole front half of the wall: along the top edge from left to right through the lowest
    // point, down by the height and back.
    const auto frontWall = [&]
    {
        wall1.SetStart(CZUVIPoint(centre.x - rx, centre.y));
        wall1.AddArc(CZUVIPoint(centre.x + rx, centre.y), rx, ry, FALSE, FALSE, 0.);
        wall1.AddLine(CZUVIPoint(centre.x + rx, centre.y + height));
        wall1.AddArc(CZUVIPoint(centre.x - rx, centre.y + height), rx, ry, TRUE, FALSE, 0.);
        wall1.SetClosed(TRUE);
    };
    // Which part of the wall shows depends on the ends. A full circle, or a sweep of 180 or more
    // with both ends at the back, shows the whole front half. Both ends in front with a smaller
    // sweep give one piece between them. In the remaining cases each end in front gets its own
    // piece, out to the ellipse's left or right extreme.
    if (full && (faces & 2))
        frontWall();
    else if (belowBoth && sweep < 180.)
    {
        if (faces & 2)
        {
            wall1.SetStart(Lowered(s, height));
            wall1.AddArc(Lowered(f, height), rx, ry, start > finish, FALSE, 0.);
            wall1.AddLine(f);
            wall1.AddArc(s, rx, ry, start < finish, FALSE, 0.);
            wall1.SetClosed(TRUE);
        }
    }
    else if (aboveBoth && sweep >= 180.)
    {
        if (faces & 2)
            frontWall();
    }
    else if (!full)
    {
        if (faces & 2)
            AddPieSideWall(wall1, s, finish, start, rx, ry, centre, height);
        if (faces & 4)
            AddPieSideWall(wall2, f, start, finish, rx, ry, centre, height);
    }

    // The hole's wall.
    CZUVIComplexGeometry innerWall;
    CZUVIPoint end1 = is;
    CZUVIPoint end2 = iF;
    // Only the far half of the hole's wall faces the viewer. Some of it shows if an inner end lies
    // above the centre or the sweep is at least half a turn.
    const bool innerVisible = is.y < centre.y || iF.y < centre.y || sweep >= 180.;
    if ((faces & 32) && hole && (innerVisible || full))
    {
        // With both ends in front, or none at all, the visible part is the whole back half, from
        // the right extreme over the top to the left one.
        if (full || (is.y >= centre.y && iF.y >= centre.y))
        {
            end1 = CZUVIPoint(centre.x + irx, centre.y);
            end2 = CZUVIPoint(centre.x - irx, centre.y);
        }
        innerWall.SetStart(end1);
        innerWall.AddArc(end2, irx, iry, FALSE, large, 0.);
        innerWall.AddLine(Lowered(end2, height));
        innerWall.AddArc(Lowered(end1, height), irx, iry, TRUE, large, 0.);
        innerWall.SetClosed(TRUE);
    }

    // Radial faces, the higher one first.
    CZUVIPointsArray startFace;
    CZUVIPointsArray finishFace;
    // An edge within 2 pixels of the vertical through the centre has its radial face seen edge-on,
    // so the face is left out; its empty array then draws nothing.
    if (!full && (faces & 8) && std::fabs(s.x - centre.x) > 2.)
        SetPoints(startFace, {is, s, Lowered(s, height), Lowered(is, height)});
    if (!full && (faces & 16) && std::fabs(f.x - centre.x) > 2.)
        SetPoints(finishFace, {iF, f, Lowered(f, height), Lowered(iF, height)});
    const bool startFirst = s.y <= f.y;
    DrawFillPolygonEx(startFirst ? startFace : finishFace, side, line, width, pStyle);
    DrawFillPolygonEx(startFirst ? finishFace : startFace, side, line, width, pStyle);

    if (!innerWall.IsEmpty())
    {
        if (side.GetTexture().IsEmpty())
            SetFillBounds(bounds);
        FillGeometry(innerWall, side);
        // Only the lower edge of the hole's wall is outlined here. The upper edge is also the
        // top's inner edge and gets its line with the top.
        if (!line.IsEmpty())
            DrawArc(Lowered(end2, height), Lowered(end1, height), irx, iry, TRUE, large, line, width, pStyle);
        SetFillBounds(CZUVIRect());
        // A radial face in front of the hole's wall is drawn again over it.
        if (s.y >= centre.y)
            DrawFillPolygonEx(startFace, side, line, width, pStyle);
        if (f.y >= centre.y)
            DrawFillPolygonEx(finishFace, side, line, width, pStyle);
    }

    // The walls' gradient covers the band from the centre line of the unshifted ellipse down by
    // the height, so the wall pieces of all sectors of one doughnut are shaded alike.
    if (side.GetTexture().IsEmpty())
        SetFillBounds(CZUVIRect(bounds.left, bounds.top + ry, bounds.right, bounds.top + ry + height));
    for (CZUVIComplexGeometry* wall : {&wall1, &wall2})
        if (!wall->IsEmpty())
        {
            FillGeometry(*wall, side);
            if (!line.IsEmpty())
                DrawGeometry(*wall, line, width, pStyle);
        }
    SetFillBounds(CZUVIRect());

    if (!(faces & 1))
        return;
    const CZUVIEllipse topEllipse(centre, rx, ry);
    // A bevelled full pie needs no combined geometry: a dark to pale ellipse is covered by a
    // second one at 96 percent of its radii, which leaves the first visible as a rim.
    if (full && !hole && bevel)
    {
        FillEllipse(topEllipse, body);
        FillEllipse(CZUVIEllipse(centre, rx * .96, ry * .96), highlightBrush);
        if (!line.IsEmpty())
            DrawEllipse(topEllipse, line, width, pStyle);
        return;
    }
    if (full)
        return DrawFullRing(topEllipse, CZUVIEllipse(centre, irx, iry), fill, line, width, pStyle);
    if (fill.GetTexture().IsEmpty())
        SetFillBounds(bounds);
    if (bevel)
        FillGeometryPair(fill, top, highlight);
    else if (!fill.IsEmpty())
        FillGeometry(top, fill);
    if (!line.IsEmpty())
        DrawGeometry(top, line, width, pStyle);
    SetFillBounds(CZUVIRect());
}

namespace
{
// One end of a torus sector: the cap ellipse (zero radii where it faces away) and the arc along
// the cap's visible edge.
struct TorusEnd
{
    CZUVIEllipse cap;
    CZUVIPoint arcFrom;
    CZUVIPoint arcTo;
    // The radii are kept apart from the cap's, so the arc can still be drawn where the cap has
    // been set to zero.
    double arcRx = 0.;
    double arcRy = 0.;
    BOOL clockwise = FALSE;
};

// Works out the outline of a ring sector from its cross-sections. At each angle the tube is cut by
// a cap ellipse centred between the inner and outer ellipse; Outer and Inner give the points where
// the surface ends on either side of it, and Build strings these together.
class TorusSection
{
public:
    TorusSection(const CZUVIEllipse& outer, const CZUVIEllipse& inner, double thickness)
        : m_outer(outer), m_inner(inner), m_t(thickness)
    {
    }

    // Angles in degrees; the outline only when asked.
    void Build(double start, double finish, CZUVIComplexGeometry* outline, TorusEnd& startEnd,
               TorusEnd& finishEnd) const
    {
        const double a = Radians(start);
        const double b = Radians(finish);
        const double cx = m_outer.point.x;
        startEnd = End(a, Inner(a).x > cx, true);
        finishEnd = End(b, !(Inner(b).x > cx), false);
        // The cut at the start faces the viewer only on the right of the axis and the one at the
        // finish only on the left. Within 2 pixels of the axis the cut is too narrow to show and
        // counts as facing away.
        if (startEnd.cap.point.x <= cx + 2)
            startEnd.cap = CZUVIEllipse(startEnd.cap.point, 0., 0.);
        if (finishEnd.cap.point.x >= cx - 2)
            finishEnd.cap = CZUVIEllipse(finishEnd.cap.point, 0., 0.);
        if (outline == nullptr)
            return;
        const double low = std::min(a, b);
        const double high = std::max(a, b);
        outline->SetStart(Outer(low));
        // Steps of .01 radians, about .57 degrees, are short enough for the polygon to look round.
        // The outer side is followed upward and the inner side back down, which makes one closed
        // outline.
        for (double theta = low + .01; theta <= high; theta += .01)
            outline->AddLine(Outer(theta));
        // The end bulges along the cap's edge only when the cap is more than 2 pixels wide;
        // otherwise a straight line joins both sides.
        if (2 * CapX(b) > 2)
            outline->AddArc(Inner(b), CapX(b), CapY(b), !(cx < Inner(b).x), FALSE, 0.);
        for (double theta = high; theta >= low; theta -= .01)
            outline->AddLine(Inner(theta));
        if (2 * CapX(a) > 2)
            outline->AddArc(Outer(a), CapX(a), CapY(a), cx < Inner(a).x, FALSE, 0.);
        outline->SetClosed(TRUE);
    }

private:
    // The tube's thickness at an angle, larger in front to suggest perspective: 60 gives 70 at 270
    // degrees, 50 at 90 degrees and 60 at either side.
    double U(double theta) const { return m_t - m_t * std::sin(theta) / 6; }
    // The cap is widest at the left and right and shrinks to nothing at the front and back, where
    // the cut is seen edge-on.
    double CapX(double theta) const { return std::fabs(std::cos(theta)) * U(theta) / 2; }
    // Half the thickness at the sides, down to three eighths of it at the front and back.
    double CapY(double theta) const { return (U(theta) - std::fabs(std::sin(theta)) * U(theta) / 4) / 2; }
    CZUVIPoint Tube(double theta) const
    {
        const double cx = m_outer.point.x;
        const double cy = m_outer.point.y;
        // The tube's centre: across, the inner radius plus half the local thickness; down, the
        // mean of the inner and outer ellipse at this angle.
        return CZUVIPoint(m_inner.radiusX * std::cos(theta) + cx + U(theta) * std::cos(theta) / 2,
                          ((cy - m_inner.radiusY * std::sin(theta)) + (cy - m_outer.radiusY * std::sin(theta))) / 2);
    }
    // The surface's edge lies one pixel beyond the cap's radii, outward for sign 1 and inward for
    // -1.
    CZUVIPoint Ridge(double theta, double sign) const
    {
        const CZUVIPoint p = Tube(theta);
        return CZUVIPoint(p.x + sign * (CapX(theta) + 1) * std::cos(theta),
                          p.y - sign * (CapY(theta) + 1) * std::sin(theta));
    }
    CZUVIPoint Outer(double theta) const { return Ridge(theta, 1.); }
    CZUVIPoint Inner(double theta) const { return Ridge(theta, -1.); }
    // The arc has the same ends, radii and direction as the one Build adds to the outline there,
    // so the line drawn along it falls on the surface's edge.
    TorusEnd End(double theta, BOOL clockwise, bool atStart) const
    {
        TorusEnd end;
        end.cap = CZUVIEllipse(Tube(theta), CapX(theta), CapY(theta));
        end.arcFrom = atStart ? Inner(theta) : Outer(theta);
        end.arcTo = atStart ? Outer(theta) : Inner(theta);
        end.arcRx = CapX(theta);
        end.arcRy = CapY(theta);
        end.clockwise = clockwise;
        return end;
    }

    CZUVIEllipse m_outer;
    CZUVIEllipse m_inner;
    double m_t;
};
}  // namespace

// Paints the surface first and then the two cut ends over it. The ring's proportions are derived
// from the ellipse and the thickness, both limited so that a hole remains. In faces, 8 and 16 show
// the cut at the start and at the finish.
void CZUVIGraphicsManager::DrawTorus(const CZUVIEllipse& ellipse, double thickness, double start, double finish,
                                     CZUVIBrush& surfaceBrush, CZUVIBrush& faceBrush, CZUVIBrush& lineBrush,
                                     double offset, int faces)
{
    if (ellipse.radiusX < 1. || ellipse.radiusY < 1.)
        return;
    if (thickness <= 2.)
        return DrawDoughnut(ellipse, .5, start, finish, surfaceBrush, lineBrush, offset);
    // Capability bit 8: the surface is filled in overlapping thin sections.
    const bool segmented = (m_nCapabilityFlags & kCapabilitySmoothEdges) != 0;
    double step = segmented ? 1.5 : 20.;
    const auto shaded = [](const CZUVIBrush& brush, int kind)
    {
        CZUVIColor dark = brush.GetColor();
        dark.MakeDarker(.1);
        CZUVIColor pale = brush.GetGradientColor();
        pale.MakePale(.97);
        return CZUVIBrush(dark, pale, kind, 1.);
    };
    CZUVIBrush surface = surfaceBrush.GetTexture().IsEmpty() ? shaded(surfaceBrush, 3) : surfaceBrush;
    // A texture is laid over one section that spans the whole sweep, so that it isn't begun anew
    // in every thin one.
    if (!surfaceBrush.GetTexture().IsEmpty())
        step = 360.;
    CZUVIBrush face = faceBrush.GetTexture().IsEmpty() ? shaded(faceBrush, 4) : faceBrush;
    // A copy, because the line is made paler here and the caller's brush must keep its colour.
    CZUVIBrush line(lineBrush);
    line.MakePale(.8);

    const double ry1 = std::min(ellipse.radiusY, .75 * ellipse.radiusX);
    // With radii 100 and 50 and thickness 30, ry1 stays 50 and t stays 30. The tube's middle line
    // gets radii of 86.7 and 40, and the ellipses below come out at about 72.8 by 25 inside and
    // 100.5 by 55 outside.
    const double t = std::min({thickness, .75 * ry1, .5 * ellipse.radiusX});
    const double h = t / ry1 * ellipse.radiusX;
    const double rx2 = ellipse.radiusX - (ellipse.radiusX - h) / 3;
    const double ry2 = ry1 - (ry1 - t) * .5;
    CZUVIPoint centre = ellipse.point;
    if (offset != 0.)
    {
        const double middle = Radians((start + finish) / 2);
        centre.x += offset * std::cos(middle);
        centre.y -= offset * std::sin(middle);
    }
    const CZUVIEllipse inner(centre, rx2 - t * ry2 / rx2, ry2 - t / 2);
    const CZUVIEllipse outer(centre, rx2 + t * ry2 / rx2, ry2 + t / 2);
    const TorusSection section(outer, inner, t);
    TorusEnd startEnd;
    TorusEnd finishEnd;

    if (IsFullCircle(start, finish, 1, .1))
    {
        if (segmented)
        {
            // Each section reaches 2 degrees into the next, so that no seam shows between them.
            // This way of filling a full ring draws no outlines.
            for (double s = 0.; s <= 360.; s += step)
            {
                CZUVIComplexGeometry piece;
                section.Build(s, s + step + 2, &piece, startEnd, finishEnd);
                FillGeometry(piece, surface);
            }
            return;
        }
        CZUVIEllipseGeometry outerGeometry(outer);
        CZUVIEllipseGeometry innerGeometry(inner);
        CZUVIComplexGeometry ring;
        CombineGeometry(ring, outerGeometry, innerGeometry, 3);
        // The gradient's box reaches twice the vertical radius above the centre but only once
        // below it, so the ring shows just the lower part of the gradient.
        if (surface.GetTexture().IsEmpty())
            SetFillBounds(CZUVIRect(ellipse.point.x - ellipse.radiusX, ellipse.point.y - 2 * ellipse.radiusY,
                                    ellipse.point.x + ellipse.radiusX, ellipse.point.y + ellipse.radiusY));
        FillGeometry(ring, surface);
        DrawEllipse(outer, line);
        DrawEllipse(inner, line);
        SetFillBounds(CZUVIRect());
        return;
    }

    // As with the other sectors, a sweep this small draws nothing: its piece would be a sliver.
    if (std::fabs(start - finish) < .1)
        return;
    CZUVIComplexGeometry outline;
    // Both ends are worked out in any case, since the caps and arcs below need them; the outline
    // is left out when neither wall bit is set.
    section.Build(start, finish, (faces & 6) != 0 ? &outline : nullptr, startEnd, finishEnd);
    if (!segmented)
        FillGeometry(outline, surface);
    else
        for (double b = start; b < finish; b += step)
        {
            CZUVIComplexGeometry piece;
            TorusEnd pieceStart;
            TorusEnd pieceFinish;
            // Each section covers two steps but advances by one, so it overlaps its neighbour by
            // half: 0 to 3, 1.5 to 4.5 and so on. The last one is cut at the finish.
            const double end = std::min(b + 2 * step, finish);
            section.Build(b, end, &piece, pieceStart, pieceFinish);
            FillGeometry(piece, surface);
            // The pieces overlap by a step: once one reaches the finish the rest is covered, and the
            // sliver that rounding can leave after it (its two cap arcs all but on top of each other)
            // takes Wine's Direct2D seconds to fill.
            if (end >= finish)
                break;
        }
    for (const auto& [end, flag] : {std::pair<const TorusEnd&, int>{startEnd, 8}, {finishEnd, 16}})
    {
        if ((faces & flag) && end.cap.radiusX > 0. && end.cap.radiusY > 0.)
        {
            FillEllipse(end.cap, face);
            DrawEllipse(end.cap, line);
        }
        // The arc is drawn even where the cap faces away or its bit is off, because it marks the
        // surface's own edge at that end.
        if (end.arcRx > 0. && end.arcRy > 0.)
            DrawArc(end.arcFrom, end.arcTo, end.arcRx, end.arcRy, end.clockwise, FALSE, line);
    }
}
