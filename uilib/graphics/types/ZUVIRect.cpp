/*
 * Intersects and unites rectangles and hit-tests ellipses; results are computed before the object
 * is assigned, so it may itself be an operand.
 */
#include "uilib/graphics/types/ZUVIRect.h"

#include "uilib/graphics/types/ZUVIPolygonMath.h"

#include <algorithm>

bool CZUVIRect::IntersectRect(const CZUVIRect& a, const CZUVIRect& b)
{
    // Edges that only touch leave no area: 0..10 and 10..20 overlap in 10..10, which becomes all
    // zeros.
    const CZUVIRect overlap(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                            std::min(a.bottom, b.bottom));
    *this = overlap.left >= overlap.right || overlap.top >= overlap.bottom ? CZUVIRect() : overlap;
    return !IsRectEmpty();
}

void CZUVIRect::UnionRect(const CZUVIRect& a, const CZUVIRect& b)
{
    // IsRectEmpty would let an inverted rectangle through, hence the strict comparison.
    const auto isProper = [](const CZUVIRect& r) { return r.left < r.right && r.top < r.bottom; };
    if (!isProper(a))
        *this = b;
    else if (!isProper(b))
        *this = a;
    else
        *this = CZUVIRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                          std::max(a.bottom, b.bottom));
}

bool CZUVIEllipse::PtInEllipse(const CZUVIPoint& pt) const
{
    return IsPointInEllipse(point, radiusX, radiusY, pt);
}
