#pragma once
// Rectangle arithmetic the visual objects and their container share.

#include "uilib/graphics/types/ZUVIRect.h"

#include <algorithm>

namespace visualrects
{
// Left above right and top above bottom.
inline CZUVIRect Normalized(const CZUVIRect& rect)
{
    return CZUVIRect(std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
                     std::max(rect.top, rect.bottom));
}

inline CZUVIRect Offset(const CZUVIRect& rect, double dx, double dy)
{
    return CZUVIRect(rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy);
}

// Content coordinates to window coordinates.
inline CZUVIRect Shifted(const CZUVIRect& rect, const CZUVIPoint& offset)
{
    return Offset(rect, -offset.x, -offset.y);
}

inline CZUVIRect Grown(const CZUVIRect& rect, double d)
{
    return CZUVIRect(rect.left - d, rect.top - d, rect.right + d, rect.bottom + d);
}

inline CZUVIRect ScaledFromOrigin(const CZUVIRect& rect, double f)
{
    return CZUVIRect(rect.left * f, rect.top * f, rect.right * f, rect.bottom * f);
}
}  // namespace visualrects
