#pragma once
// The rectangle family of the drawing layer: a rectangle, an ellipse and a rounded rectangle, all
// of doubles. A rectangle keeps its edges as given (never reordered) and stores them in the order
// left, right, top, bottom.

#include "platform/mfc/MfcGeometry.h"
#include "uilib/graphics/types/ZUVIPoint.h"

class CZUVIRect
{
public:
    CZUVIRect() = default;
    // The platform's argument order: left, top, right, bottom.
    CZUVIRect(double l, double t, double r, double b) : left(l), right(r), top(t), bottom(b) {}
    explicit CZUVIRect(const CRect& rect) : CZUVIRect(rect.left, rect.top, rect.right, rect.bottom) {}
    bool operator==(const CZUVIRect&) const = default;

    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    // A rectangle with a negative width is not empty.
    bool IsRectEmpty() const { return left == right || top == bottom; }
    bool IsRectNull() const { return left == 0. && right == 0. && top == 0. && bottom == 0.; }
    // Each edge truncated toward zero.
    operator CRect() const { return CRect(int(left), int(top), int(right), int(bottom)); }
    // An intersection without area is all zeros; both return whether it is not empty.
    bool IntersectRect(const CZUVIRect& a, const CZUVIRect& b);
    bool operator&=(const CZUVIRect& other) { return IntersectRect(*this, other); }
    // The smallest rectangle holding both; an empty or inverted one gives way to the other (b when
    // both are).
    void UnionRect(const CZUVIRect& a, const CZUVIRect& b);
    // Edges included.
    bool PtInRect(const CZUVIPoint& point) const
    {
        return left <= point.x && point.x <= right && top <= point.y && point.y <= bottom;
    }

    double left = 0.;
    double right = 0.;
    double top = 0.;
    double bottom = 0.;
};

class CZUVIEllipse
{
public:
    CZUVIEllipse() = default;
    CZUVIEllipse(const CZUVIPoint& centre, double rx, double ry) : point(centre), radiusX(rx), radiusY(ry) {}
    bool operator==(const CZUVIEllipse&) const = default;
    // Never true for an ellipse with a zero radius.
    bool PtInEllipse(const CZUVIPoint& pt) const;

    CZUVIPoint point;
    double radiusX = 0.;
    double radiusY = 0.;
};

class CZUVIRoundedRect
{
public:
    CZUVIRoundedRect() = default;
    CZUVIRoundedRect(const CZUVIRect& r, double rx, double ry) : rect(r), radiusX(rx), radiusY(ry) {}
    bool operator==(const CZUVIRoundedRect&) const = default;

    CZUVIRect rect;
    double radiusX = 0.;
    double radiusY = 0.;
};
