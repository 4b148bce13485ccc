/*
 * Finds the overlap of two rectangles and tests points against an ellipse by handing its centre
 * and radii to the polygon maths.
 */
#include "uilib/graphics/ZUVIRect.h"

#include "uilib/graphics/ZUVIPolygonMath.h"

#include <algorithm>

bool CZUVIRect::IntersectRect(const CZUVIRect& a, const CZUVIRect& b)
{
    // Rectangles that merely touch have no overlap and give the empty rectangle.
    const CZUVIRect overlap(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                            std::min(a.bottom, b.bottom));
    *this = overlap.left >= overlap.right || overlap.top >= overlap.bottom ? CZUVIRect() : overlap;
    return !IsRectEmpty();
}

bool CZUVIEllipse::PtInEllipse(const CZUVIPoint& pt) const
{
    return IsPointInEllipse(point, radiusX, radiusY, pt);
}
