#pragma once
// A stroke's dash pattern as GDI's two dash drawers take it: lengths at the stroke's width, with an
// odd pattern repeated once so that dashes and gaps alternate, and where the offset starts it.
// Stock dash styles are laid as patterns too where GDI's own pens would not give a thin stroke the
// proportions of a wide one.

#include <algorithm>
#include <cmath>
#include <vector>

#include "uilib/graphics/resources/ZUVIStrokeStyle.h"

namespace gdi_dashes
{
// The stroke style's dash styles: 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 custom.
constexpr int kDash = 1;
constexpr int kDot = 2;
constexpr int kDashDot = 3;
constexpr int kDashDotDot = 4;
constexpr int kCustom = 5;

struct Pattern
{
    std::vector<double> lengths;
    double total = 0.;
    // The entry the offset puts the start in, and how much of that entry it has used.
    size_t start = 0;
    double phase = 0.;
};

// The style's pattern in line widths: its custom dashes, or a stock style's lengths as GDI+ and
// GDI's wide pens lay them (a dash of 3 and gaps and dots of 1).
inline std::vector<double> LengthsInWidths(const CZUVIStrokeStyle& style)
{
    switch (style.GetDashStyle())
    {
    case kDash:
        return {3., 1.};
    case kDot:
        return {1., 1.};
    case kDashDot:
        return {3., 1., 1., 1.};
    case kDashDotDot:
        return {3., 1., 1., 1., 1., 1.};
    default:
        break;
    }
    std::vector<double> lengths;
    for (INT_PTR i = 0; i < style.GetDashes().GetSize(); ++i)
        lengths.push_back(std::max(0., double(style.GetDashes()[i])));
    return lengths;
}

// How each dash ends: a stock pattern's dashes end flat, as GDI+ draws them (a square end would
// close a dotted line's gaps); a custom one takes the style's dash cap.
inline int DashCapOf(const CZUVIStrokeStyle& style)
{
    return style.GetDashStyle() == kCustom ? style.GetDashCap() : 0;
}

// Whether the style has a stock pattern and the line is thin enough for GDI's cosmetic pens.
inline bool IsThinStock(const CZUVIStrokeStyle* pStyle, double width)
{
    return pStyle != nullptr && pStyle->GetDashStyle() >= kDash && pStyle->GetDashStyle() <= kDashDotDot && width < 1.5;
}

// A pattern without length (total 0) has no start.
inline Pattern PatternOf(const CZUVIStrokeStyle& style, double width)
{
    Pattern pattern;
    // A stock pattern is laid at the drawn width, a pixel at least.
    const double unit = style.GetDashStyle() == kCustom ? width : std::max(width, 1.);
    for (double length : LengthsInWidths(style))
        pattern.lengths.push_back(length * unit);
    if (pattern.lengths.size() % 2 != 0)
        pattern.lengths.insert(pattern.lengths.end(), pattern.lengths.begin(), pattern.lengths.end());
    for (double length : pattern.lengths)
        pattern.total += length;
    if (!(pattern.total > 0.))
        return pattern;
    pattern.phase = std::fmod(double(style.GetDashOffset()) * width, pattern.total);
    if (pattern.phase < 0.)
        pattern.phase += pattern.total;
    for (size_t step = 0; step < pattern.lengths.size() && pattern.phase >= pattern.lengths[pattern.start]; ++step)
    {
        pattern.phase -= pattern.lengths[pattern.start];
        pattern.start = (pattern.start + 1) % pattern.lengths.size();
    }
    return pattern;
}
}  // namespace gdi_dashes
