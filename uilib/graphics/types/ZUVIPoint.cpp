#include "uilib/graphics/types/ZUVIPoint.h"

#include "uilib/graphics/types/ZUVIGraphicsMath.h"

#include <cmath>

void CZUVIPoint::Rotate(double angle, double cx, double cy)
{
    const double distance = std::hypot(x - cx, y - cy);
    if (angle == 0. || distance == 0.)
        return;
    // The y difference is taken upward, so that the angle turns counter-clockwise on the screen.
    const double direction = SafeAtan2(x - cx, cy - y) + angle;
    x = cx + distance * std::cos(direction);
    y = cy - distance * std::sin(direction);
}
