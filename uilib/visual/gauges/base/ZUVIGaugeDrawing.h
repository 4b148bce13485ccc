#pragma once
// What the round and linear gauges draw alike: the bound on a scale's ticks and small shape helpers.

#include "uilib/graphics/resources/ZUVIBrush.h"
#include "uilib/graphics/types/ZUVIRect.h"

namespace gaugedrawing
{
// A scale walks at most this many ticks, whatever its range and step say.
constexpr int kMaxTicks = 10000;

inline CZUVIRect Inset(const CZUVIRect& rect, double dx, double dy)
{
    return CZUVIRect(rect.left + dx, rect.top + dy, rect.right - dx, rect.bottom - dy);
}

inline CZUVIEllipse EllipseIn(const CZUVIRect& rect)
{
    return CZUVIEllipse(CZUVIPoint((rect.left + rect.right) / 2., (rect.top + rect.bottom) / 2.), rect.Width() / 2.,
                        rect.Height() / 2.);
}

inline CZUVIBrush& FirstNonEmpty(CZUVIBrush& first, CZUVIBrush& second)
{
    return first.IsEmpty() ? second : first;
}
}  // namespace gaugedrawing
