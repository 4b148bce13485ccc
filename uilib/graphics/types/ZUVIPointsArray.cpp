/*
 * Bounds, scaling and copying for an array of points with an optional preset rectangle. A preset
 * rectangle wins over the points and is not adjusted when they change or are scaled, so whoever
 * sets it has to keep it current.
 */
#include "uilib/graphics/types/ZUVIPointsArray.h"

#include <algorithm>

CZUVIRect CZUVIPointsArray::GetBoundsRect() const
{
    if (!m_rectBounds.IsRectNull() || IsEmpty())
        return m_rectBounds;
    CZUVIRect bounds(GetAt(0).x, GetAt(0).y, GetAt(0).x, GetAt(0).y);
    for (const CZUVIPoint& point : m_data)
    {
        bounds.left = std::min(bounds.left, point.x);
        bounds.right = std::max(bounds.right, point.x);
        bounds.top = std::min(bounds.top, point.y);
        bounds.bottom = std::max(bounds.bottom, point.y);
    }
    return bounds;
}

void CZUVIPointsArray::Scale(const CZUVIPoint& centre, double fx, double fy, double fz)
{
    for (CZUVIPoint& point : m_data)
        point = CZUVIPoint(centre.x + (point.x - centre.x) * fx, centre.y + (point.y - centre.y) * fy,
                           centre.z + (point.z - centre.z) * fz);
}

void CZUVIPointsArray::CopyFrom(const CZUVIPointsArray& other)
{
    // Copy takes over the points only, so the rectangle has to follow separately.
    Copy(other);
    m_rectBounds = other.m_rectBounds;
}
