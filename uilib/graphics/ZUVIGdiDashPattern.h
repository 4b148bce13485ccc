#pragma once
// A stroke's dash pattern as GDI's two dash drawers take it: lengths at the stroke's width, with an
// odd pattern repeated once so that dashes and gaps alternate, and where the offset starts it.

#include <algorithm>
#include <cmath>
#include <vector>

#include "uilib/graphics/ZUVIStrokeStyle.h"

namespace gdi_dashes
{
struct Pattern
{
    std::vector<double> lengths;
    double total = 0.;
    // The entry the offset puts the start in, and how much of that entry it has used.
    size_t start = 0;
    double phase = 0.;
};

// A pattern without length (total 0) has no start.
inline Pattern PatternOf(const CZUVIStrokeStyle& style, double width)
{
    Pattern pattern;
    for (INT_PTR i = 0; i < style.GetDashes().GetSize(); ++i)
        pattern.lengths.push_back(std::max(0., double(style.GetDashes()[i])) * width);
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
