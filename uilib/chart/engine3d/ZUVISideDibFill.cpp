/*
 * Paints a gradient that changes along one screen axis by writing straight into bitmap memory.
 * Fill looks up the bitmap behind the device context and gives up before touching a pixel if there
 * is none to use. It then works out one colour for each row or column of the box and copies from
 * that table into the rectangles. Table entries count from the box's top or left, so the
 * rectangles have to lie inside the box.
 */
#include "uilib/chart/engine3d/ZUVISideDibFill.h"

#include <algorithm>
#include <cmath>

namespace
{
// As GDI's solid fills leave a 32-bit pixel: no alpha.
DWORD PixelOf(const CZUVIColor& color)
{
    // Rounds to the nearest step, so .5 gives 128; the clamp keeps a value outside 0 to 1 from
    // spilling into the next channel.
    const auto channel = [](double value) { return DWORD(std::clamp(int(value * 255. + .5), 0, 255)); };
    return channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}
}  // namespace

std::vector<DWORD> CZUVISideDibFill::ColourTable(const CZUVISideGradient& gradient, const RECT& box, BOOL down)
{
    // Each pixel takes the colour at its centre.
    const int size = down ? box.bottom - box.top : box.right - box.left;
    // An inverted box gives an empty table; its negative size would become a huge size_t.
    std::vector<DWORD> table(size_t(std::max(size, 0)));
    for (int i = 0; i < size; ++i)
        table[size_t(i)] = PixelOf(
            gradient.ColourAt(down ? CZUVIPoint(box.left, box.top + i + .5) : CZUVIPoint(box.left + i + .5, box.top)));
    return table;
}

void CZUVISideDibFill::FillRect(const CZUVIDibTarget& target, const RECT& rect, const RECT& box,
                                const std::vector<DWORD>& table, BOOL down)
{
    // The rectangle within the clip, then on the bitmap's pixels.
    const int left = std::max(rect.left, target.clip.left), right = std::min(rect.right, target.clip.right);
    const int top = std::max(rect.top, target.clip.top), bottom = std::min(rect.bottom, target.clip.bottom);
    const int x0 = std::max(left + target.dx, 0), x1 = std::min(right + target.dx, target.width);
    const int y0 = std::max(top + target.dy, 0), y1 = std::min(bottom + target.dy, target.height);
    for (int y = y0; y < y1; ++y)
    {
        // The table is indexed in logical units: with target.dy -40 and box.top 100, bitmap row 63
        // is logical row 103 and takes entry 3.
        DWORD* pRow = target.Row(y);
        if (down)
            std::fill(pRow + x0, pRow + x1, table[size_t(y - target.dy - box.top)]);
        else if (x1 > x0)
            std::copy_n(table.data() + (x0 - target.dx - box.left), x1 - x0, pRow + x0);
    }
}

BOOL CZUVISideDibFill::Fill(HDC hDC, const std::vector<RECT>& rects, const RECT& box, const CZUVIBrush& brush,
                            CZUVIDibTarget::KnownRows& known)
{
    CZUVIDibTarget target;
    if (!target.Find(hDC, &known))
        return FALSE;
    const CZUVISideGradient gradient(brush, CZUVIRect(box.left, box.top, box.right, box.bottom));
    const BOOL down = gradient.RunsDown();
    const std::vector<DWORD> table = ColourTable(gradient, box, down);
    // Drawing still queued in GDI lands before these pixels.
    ::GdiFlush();
    for (const RECT& rect : rects)
        FillRect(target, rect, box, table, down);
    return TRUE;
}
