// The data table under the horizontal axis: its columns follow the X axis' major grid lines, its
// rows the series shown in it, each cell the value of the point that stands above it.
#include "uilib/chart/model/ZUVIChartVisualObject.h"

#include "uilib/chart/series/ZUVIChartSeries.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Boundaries closer than this to an end of the axis stand for that end.
constexpr double kColumnSnap = 1.;

// Only the last entry is compared, which is enough because boundaries arrive in order. Dropping
// the repeat prevents a column of zero width.
void AddColumn(std::vector<double>& columns, double x)
{
    if (columns.empty() || columns.back() != x)
        columns.push_back(x);
}
}  // namespace

// Column boundaries in the axis' value order: its two ends and the middle of every major grid
// line between them. A reversed axis lists them right to left.
std::vector<double> CZUVIChartVisualObject::GetDataTableColumns(const CZUVIChartAxis& axis, double x0, double x1) const
{
    const double first = axis.IsReversed() ? x1 : x0;
    const double last = axis.IsReversed() ? x0 : x1;
    const std::vector<CZUVIRect>& grid = axis.GetGridRects(TRUE);
    std::vector<double> columns;
    for (size_t i = 0; i < grid.size(); ++i)
    {
        // Flooring puts the line's middle on a whole pixel like the floored axis ends, so a rect
        // from 100 to 101 gives 100 and the exact comparison in AddColumn works.
        const double middle = std::floor((grid[i].left + grid[i].right) / 2.);
        const BOOL atFirst = std::abs(middle - first) <= kColumnSnap;
        // A first grid line within the snap distance replaces the axis end. With ends 40 and 240
        // and middles 41, 140 and 239, the result is 41, 140, 239; a last middle of 200 would
        // instead be followed by 240.
        if (i == 0)
            AddColumn(columns, atFirst ? middle : first);
        if (!atFirst)
            AddColumn(columns, middle);
        if (i + 1 == grid.size())
            AddColumn(columns, std::abs(middle - last) <= kColumnSnap ? middle : last);
    }
    // Without major grid lines one column spans the whole axis. The result is therefore never
    // empty, which callers rely on when they take its front, back, minimum and maximum.
    if (columns.empty())
        columns = {first, last};
    return columns;
}

// Backgrounds and cell texts are painted row by row first, then the vertical lines and the border,
// because these need the final y and must not be covered by the row stripes.
void CZUVIChartVisualObject::OnDrawDataTable(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, double headerWidth)
{
    CZUVIChartAxis* pX = m_arAxes.GetSize() >= 3 ? GetChartAxis(2) : nullptr;
    if (pGM == nullptr || pX == nullptr || m_dblDataTableRowHeight <= 0.)
        return;
    ZUVIChartFormatDataTable& format = m_formatDataTable;
    CZUVIChartThemeColors& theme = m_Theme.GetColors();
    // The derived stripe brush is stored in the format itself, so the next draw finds it set and
    // skips this block. It starts from the cell brush, or the chart fill if there is none, and is
    // shifted slightly to stand out from it.
    if (format.m_bInterlace && format.m_brInterlace.IsEmpty())
    {
        format.m_brInterlace = format.m_brCell.IsEmpty() ? theme.ChartFill : format.m_brCell;
        if (format.m_brInterlace.GetColor().IsVeryLight())
            format.m_brInterlace.MakeDarker(.02);
        else
            format.m_brInterlace.MakeLighter(.1);
    }
    if (!format.m_brCell.IsEmpty())
        pGM->FillRectangle(rect, format.m_brCell);

    const CZUVIRect bounds = pX->GetAxisBounds(FALSE, FALSE, FALSE);
    const double x0 = std::floor(bounds.left), x1 = std::floor(bounds.right);
    const std::vector<double> columns = GetDataTableColumns(*pX, x0, x1);
    CZUVIRect table = rect;
    // A scrolled axis shows only part of its values: the table ends with the last column.
    if (pX->IsScrollEnabled() && std::floor(pX->PointFromValue(pX->GetMinValue())) != x0)
        table.right = std::min(table.right, pX->IsReversed() ? columns.front() : columns.back());
    // Vertical lines begin at the bottom of the diagram, or of the scroll bar when there is one,
    // so they join the columns to the plot above the table.
    const double upper = pX->GetScrollBarRect().IsRectEmpty() ? m_rectDiagram.bottom : pX->GetScrollBarRect().bottom;

    // Series left out of the table leave no gap: the row number counts only the listed ones, and
    // the striping follows it.
    std::vector<CZUVIChartSeries*> rows;
    for (int i = 0; i < GetSeriesCount(TRUE); ++i)
    {
        if (CZUVIChartSeries* pSeries = GetSeries(i); pSeries != nullptr && pSeries->IsShownInDataTable())
            rows.push_back(pSeries);
    }
    // After the loop y is the bottom of the last row, and the lines below end there rather than at
    // rect.bottom. A top of 300 with three rows of 20 gives 360.
    double y = table.top;
    for (size_t row = 0; row < rows.size(); ++row)
    {
        const CZUVIRect rowRect(table.left, y, table.right, y + m_dblDataTableRowHeight);
        if (format.m_bInterlace && row % 2 == 0)
            pGM->FillRectangle(rowRect, format.m_brInterlace);
        // The clip keeps a long series name from running into the value cells.
        if (headerWidth > 0.)
        {
            const CZUVIRect header(table.left, rowRect.top, table.left + headerWidth, rowRect.bottom);
            pGM->SetClipRect(header);
            OnDrawDataTableSeriesName(pGM, header, rows[row], int(row));
            pGM->ReleaseClipArea();
        }
        DrawDataTableCells(pGM, rows[row], columns, rowRect, int(row));
        y = rowRect.bottom;
        // The last row gets no line here, since its lower edge belongs to the border.
        if (format.m_bHorzLines && row + 1 < rows.size())
            DrawDataTableLine(pGM, table.left, y, table.right, y, format.m_gridHorz, theme.AxisLineMajor);
    }
    for (size_t i = 0; i < columns.size(); ++i)
    {
        // The first and last boundaries count as border and follow its switch and outline; those
        // between follow the vertical grid settings.
        const BOOL outer = i == 0 || i + 1 == columns.size();
        if (outer ? format.m_bBorder : format.m_bVertLines)
            DrawDataTableLine(pGM, columns[i], upper, columns[i], y, outer ? format.m_outline : format.m_gridVert,
                              outer ? theme.AxisLine : theme.AxisLineMajor);
    }
    if (!format.m_bBorder)
        return;
    // Only top, left and bottom are drawn here. The left edge also encloses the header, and the
    // right edge comes from the rightmost column line of the loop above.
    DrawDataTableLine(pGM, table.left, table.top, table.right, table.top, format.m_outline, theme.AxisLine);
    DrawDataTableLine(pGM, table.left, table.top, table.left, y, format.m_outline, theme.AxisLine);
    DrawDataTableLine(pGM, table.left, y, table.right, y, format.m_outline, theme.AxisLine);
}

// The walk starts at the first point shown on the axis, in the column under it, and gives every
// following column the next point.
void CZUVIChartVisualObject::DrawDataTableCells(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries,
                                                const std::vector<double>& columns, const CZUVIRect& rowRect, int row)
{
    const CZUVIChartAxis* pX = GetChartAxis(2);
    // Needs a non-empty column list and an existing axis 2, both ensured by OnDrawDataTable.
    // Taking the minimum and maximum makes the range test work for a reversed axis too.
    const auto [low, high] = std::minmax_element(columns.begin(), columns.end());
    const int count = pSeries->GetDataPointCount();
    int first = -1;
    double firstX = 0.;
    for (int i = 0; i < count && first < 0; ++i)
    {
        const CZUVIChartDataPoint* pPoint = pSeries->GetDataPointAt(i);
        if (pPoint == nullptr)
            continue;
        CZUVIPoint pt;
        BOOL empty = FALSE;
        GetScreenPointFromValues(pt, pPoint->GetValues(), i, empty, pSeries);
        // Truncated to a whole pixel like the boundaries, so a point at 240.6 still belongs to a
        // table ending at 240. The value is meaningful after the loop only if a point was found.
        firstX = std::trunc(pt.x);
        if (!empty && firstX >= *low && firstX <= *high)
            first = i;
    }
    if (first < 0)
        return;
    // At least 1, or every cell would repeat the same point. With a step of 3 and a first index of
    // 4, the cells show points 4, 7 and 10.
    const int step = std::max(1, pX->GetValuesPerInterval());
    int index = -1;
    for (size_t k = 0; k + 1 < columns.size(); ++k)
    {
        const double left = std::min(columns[k], columns[k + 1]);
        const double right = std::max(columns[k], columns[k + 1]);
        // Columns are skipped only until the first point is placed. With boundaries 0, 50, 100,
        // 150 and firstX 70, the first column stays blank and the second takes the point; a point
        // exactly on 50 would go to the first.
        if (index < 0 && (firstX < left || firstX > right))
            continue;
        // From here on the index advances by count, not by position, so a null or empty point
        // still uses up its column.
        index = index < 0 ? first : index + step;
        if (index >= count)
            break;
        const CZUVIRect cell(left, rowRect.top, right, rowRect.bottom);
        pGM->SetClipRect(cell);
        OnDrawDataTableValue(pGM, cell, pSeries, index, row);
        pGM->ReleaseClipArea();
    }
}

void CZUVIChartVisualObject::DrawDataTableLine(CZUVIGraphicsManager* pGM, double x1, double y1, double x2, double y2,
                                               ZUVIChartFormatLine& format, CZUVIBrush& themeBrush)
{
    // Only the brush falls back to the theme; width and stroke style are taken from the format in
    // either case.
    CZUVIBrush& brush = format.m_brLine.IsEmpty() ? themeBrush : format.m_brLine;
    pGM->DrawLineCoords(x1, y1, x2, y2, brush, format.GetScaledWidth(), &format.m_strokeStyle);
}

// The table's own format counts only when both font family and size are set; otherwise the series'
// data label format is used. The result refers to the stored object, so a caller that needs a
// variation must copy it.
CZUVITextFormat& CZUVIChartVisualObject::GetDataTableTextFormat(CZUVIChartSeries* pSeries)
{
    CZUVITextFormat& own = m_formatDataTable.m_label.m_textFormat;
    return !own.GetFontFamily().IsEmpty() && own.GetFontSize() != 0.f ? own
                                                                      : pSeries->m_format.m_dataLabel.m_textFormat;
}

CZUVIBrush& CZUVIChartVisualObject::GetDataTableTextBrush()
{
    CZUVIBrush& own = m_formatDataTable.m_label.m_brText;
    return own.IsEmpty() ? m_Theme.GetColors().AxisLabelText : own;
}

void CZUVIChartVisualObject::OnDrawDataTableSeriesName(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                                       CZUVIChartSeries* pSeries, int)
{
    if (pGM == nullptr || pSeries == nullptr)
        return;
    const double padX = m_formatDataTable.m_sizePadding.cx * m_formatDataTable.m_sizeScaleRatio.cx;
    double left = rect.left + padX;
    if (m_formatDataTable.m_bShowLegendKeys)
    {
        const CZUVISize key = CalcLegendKeySize(pSeries, -1);
        // A key without size takes no room. With a left edge of 10, padding 4 and a key 12 wide,
        // the key spans 14 to 26 and the name starts at 30.
        if (key.cx > 0. && key.cy > 0.)
        {
            const double top = rect.top + (rect.Height() - key.cy) / 2.;
            OnDrawLegendKey(pGM, CZUVIRect(left, top, left + key.cx, top + key.cy), pSeries, -1);
            left += key.cx;
        }
    }
    const CZUVIRect text(left + padX, rect.top, rect.right - padX, rect.bottom);
    pGM->DrawText(pSeries->GetName(), text, GetDataTableTextFormat(pSeries), GetDataTableTextBrush());
}

void CZUVIChartVisualObject::OnDrawDataTableValue(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                                  CZUVIChartSeries* pSeries, int index, int)
{
    if (pGM == nullptr || pSeries == nullptr)
        return;
    const ZUVIChartFormatDataTable& table = m_formatDataTable;
    const double padX = table.m_sizePadding.cx * table.m_sizeScaleRatio.cx;
    const double padY = table.m_sizePadding.cy * table.m_sizeScaleRatio.cy;
    const CZUVIRect textRect(rect.left + padX, rect.top + padY, rect.right - padX, rect.bottom - padY);
    CZUVITextFormat& format = GetDataTableTextFormat(pSeries);
    CString text;
    if (!pSeries->OnGetDataTableText(index, text, -1) || text.IsEmpty())
        return;
    // Measures with the same format that draws the text, against the cell's width less its
    // padding.
    const auto fits = [&](const CString& candidate)
    { return OnGetTextSize(pGM, candidate, format, 0.).cx <= textRect.Width(); };
    // Fewer decimals are tried one by one; the last try stands even when it is still too wide.
    for (int digits = 5; table.m_bReducePrecision && digits >= 0 && !fits(text); --digits)
    {
        // Up to six shorter texts are requested, from 5 digits down to 0. If the series supplies
        // none for a try, the cell stays blank.
        text.Empty();
        if (!pSeries->OnGetDataTableText(index, text, digits) || text.IsEmpty())
            return;
    }
    if (fits(text) || format.GetTextAlignment() == 0)
    {
        pGM->DrawText(text, textRect, format, GetDataTableTextBrush());
        return;
    }
    // A text too wide for its cell shows its beginning.
    CZUVITextFormat leading(format);
    // Set on the copy, because format refers to the table's or series' stored text format, which
    // other cells use as well.
    leading.SetTextAlignment(0);
    pGM->DrawText(text, textRect, leading, GetDataTableTextBrush());
}
