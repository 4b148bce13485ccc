#pragma once
// A growable array of points with a cached bounding rectangle (all zeros: nothing cached).

#include "platform/mfc/MfcArray.h"
#include "uilib/graphics/types/ZUVIRect.h"

class CZUVIPointsArray : public CArray<CZUVIPoint, const CZUVIPoint&>
{
public:
    CZUVIPointsArray() = default;

    // The cache when any edge of it is set, else the bounds of the points (not stored).
    CZUVIRect GetBoundsRect() const;
    void SetBoundsRect(const CZUVIRect& rect) { m_rectBounds = rect; }
    // Every point moves to centre + (point - centre) * factor, axis by axis.
    void Scale(const CZUVIPoint& centre, double fx, double fy, double fz);
    void CopyFrom(const CZUVIPointsArray& other);

private:
    CZUVIRect m_rectBounds;
};
