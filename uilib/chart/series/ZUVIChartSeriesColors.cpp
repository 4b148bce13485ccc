// A series' colours on its points' own formats: taking the series' brushes again, and turning the
// fill gradients when the axes turn.
#include "uilib/chart/series/ZUVIChartSeries.h"

namespace seriescolors
{
// Vertical and horizontal gradients (and their two-way forms) swap; the first pairs run from the
// other end, so their colours swap too.
void TurnGradient(CZUVIBrush& brush)
{
    if (brush.GetGradientColor().IsEmpty())
        return;
    const CZUVIColor first = brush.GetColor(), second = brush.GetGradientColor();
    switch (brush.GetGradientType())
    {
    case 1:
    case 2:
        brush.SetColors(second, first, 3 - brush.GetGradientType(), brush.GetOpacity());
        break;
    case 5:
    case 6:
        brush.SetColors(second, first, 11 - brush.GetGradientType(), brush.GetOpacity());
        break;
    case 17:
    case 18:
        brush.SetColors(first, second, 35 - brush.GetGradientType(), brush.GetOpacity());
        break;
    default:
        break;
    }
}
}  // namespace seriescolors

void CZUVIChartSeries::ApplySeriesColorsToDataPoint(int index)
{
    const CZUVIChartDataPoint* pPoint = IsVirtualMode() ? nullptr : GetDataPointAt(index);
    ZUVIChartFormatSeries* pOwn = pPoint != nullptr ? pPoint->GetOwnFormat() : nullptr;
    if (pOwn == nullptr || pOwn == &m_format)
        return;
    pOwn->m_marker.m_brFill = m_format.m_marker.m_brFill;
    pOwn->m_marker.m_outline.m_brLine = m_format.m_marker.m_outline.m_brLine;
    pOwn->m_element.m_brFill = m_format.m_element.m_brFill;
    pOwn->m_element.m_outline.m_brLine = m_format.m_element.m_outline.m_brLine;
    pOwn->m_dataLabel.m_brFill = m_format.m_dataLabel.m_brFill;
    pOwn->m_dataLabel.m_outline.m_brLine = m_format.m_dataLabel.m_outline.m_brLine;
    pOwn->m_dataLabel.m_brText = m_format.m_dataLabel.m_brText;
    pOwn->m_element.m_brFillDark = pOwn->m_element.m_brFill;
    pOwn->m_element.m_brFillDark.MakeDarker(.2);
}

void CZUVIChartSeries::OnFlipAxesOrientation()
{
    const int count = IsLongDataMode() || IsVirtualMode() ? 0 : GetDataPointCount();
    for (int i = 0; i < count; ++i)
    {
        const CZUVIChartDataPoint* pPoint = GetDataPointAt(i);
        if (ZUVIChartFormatSeries* pOwn = pPoint != nullptr ? pPoint->GetOwnFormat() : nullptr)
            seriescolors::TurnGradient(pOwn->m_element.m_brFill);
    }
    seriescolors::TurnGradient(m_format.m_element.m_brFill);
}
