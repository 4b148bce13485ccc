#pragma once
// Fills a side of a 3-D chart with an opaque gradient along one screen axis straight into the
// 32-bit DIB section that a GDI device context draws on: the rectangles of the side's region, row
// by row, from a table of the gradient's colours. A frame of a thousand bars has thousands of such sides,
// and GDI's own gradients cost dozens of solid fills (or a slow path under Wine) for each.

#include "uilib/chart/engine3d/ZUVIDibTarget.h"
#include "uilib/chart/engine3d/ZUVISideGradient.h"

#include <windows.h>

#include <vector>

class CZUVISideDibFill
{
public:
    // The rectangles of the side's region, in logical units, with the gradient laid over their
    // box as the GDI manager lays it over a filled polygon. FALSE, having drawn nothing, where the
    // DC is not a plain 32-bit DIB section in device pixels with a rectangular clip; the caller
    // then fills through its graphics manager. The known rows are the caller's, for its frame.
    static BOOL Fill(HDC hDC, const std::vector<RECT>& rects, const RECT& box, const CZUVIBrush& brush,
                     CZUVIDibTarget::KnownRows& known);

private:
    // Each pixel's colour along the gradient's axis over the box, from its first row or column.
    static std::vector<DWORD> ColourTable(const CZUVISideGradient& gradient, const RECT& box, BOOL down);
    static void FillRect(const CZUVIDibTarget& target, const RECT& rect, const RECT& box,
                         const std::vector<DWORD>& table, BOOL down);
};
