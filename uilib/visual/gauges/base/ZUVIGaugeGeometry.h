#pragma once
// Points around a round gauge's centre: angles in radians, counter-clockwise from three o'clock,
// with the screen's y axis pointing down.

#include "uilib/graphics/types/ZUVIPoint.h"

#include <cmath>
#include <numbers>

namespace gaugegeometry
{
// The point a distance from another in the direction of the angle.
inline CZUVIPoint Along(const CZUVIPoint& from, double distance, double angle)
{
    return CZUVIPoint(from.x + distance * std::cos(angle), from.y - distance * std::sin(angle));
}

// The point a distance from another across the direction of the angle (a quarter turn clockwise).
inline CZUVIPoint Across(const CZUVIPoint& from, double distance, double angle)
{
    return Along(from, distance, angle - std::numbers::pi / 2.);
}
}  // namespace gaugegeometry
