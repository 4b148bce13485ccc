// The chart's picture of its own elements: areas, grid lines, axis lines, labels and titles.
// Series are drawn by their renderers.
#include "uilib/chart/ZUVIChartVisualObject.h"

#include "uilib/chart/ZUVIChartAxisKinds.h"
#include "uilib/chart/ZUVIChartSeriesKinds.h"
#include "uilib/graphics/ZUVIGraphicsManager.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

void CZUVIChartVisualObject::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect&, DWORD)
{
    if (pGM == nullptr)
        return;
    if (IsDirty())
    {
        UpdateBarSeriesGroups();
        RecalcLayout(pGM);
        RecalcDataPointPositions(pGM);
    }
    OnDrawChartElement(pGM, m_rect, m_formatChartArea, 0);
    if (IsPlotAreaFilled() && !IsChart3D())
        OnDrawChartElement(pGM, m_rectDiagram, m_formatPlotArea, 1, FALSE, TRUE);
    DrawAxes(pGM);
    DrawSeries(pGM);
    DrawSeriesMarkers(pGM);
    DrawTexts(pGM);
}

void CZUVIChartVisualObject::UpdateBarSeriesGroups()
{
    // Stacks share one slot numbered by first appearance; other bars count per X axis.
    std::vector<DWORD_PTR> stacks;
    std::vector<std::pair<const CZUVIChartAxis*, int>> slotsPerAxis;
    for (int i = 0; i < GetSeriesCount(TRUE); ++i)
    {
        auto* pBars = DYNAMIC_DOWNCAST(CZUVIChartBarSeries, GetSeries(i, FALSE));
        if (pBars == nullptr || !pBars->IsVisible())
            continue;
        pBars->RecalcClusterSize();
        if (pBars->IsStacked())
        {
            auto found = std::find(stacks.begin(), stacks.end(), pBars->GetStackGroup());
            pBars->SetClusterIndex(int(found - stacks.begin()));
            if (found == stacks.end())
                stacks.push_back(pBars->GetStackGroup());
            continue;
        }
        const CZUVIChartAxis* pX = pBars->GetAxis(0);
        auto slot =
            std::find_if(slotsPerAxis.begin(), slotsPerAxis.end(),
                         [pX](const std::pair<const CZUVIChartAxis*, int>& entry) { return entry.first == pX; });
        if (slot == slotsPerAxis.end())
            slot = slotsPerAxis.insert(slotsPerAxis.end(), {pX, 0});
        pBars->SetClusterIndex(pBars->HasCustomPlacement() ? 0 : slot->second++);
    }
}

void CZUVIChartVisualObject::RecalcDataPointPositions(CZUVIGraphicsManager* pGM)
{
    for (int i = 0; i < GetSeriesCount(TRUE); ++i)
    {
        CZUVIChartSeries* pSeries = GetSeries(i, FALSE);
        if (pSeries == nullptr || !pSeries->IsVisible())
            continue;
        if (CZUVIBaseChartImpl* pImpl = pSeries->GetChartImpl())
            pImpl->OnCalcScreenPositions(pGM, m_rectDiagram, pSeries);
    }
}

void CZUVIChartVisualObject::DrawSeries(CZUVIGraphicsManager* pGM)
{
    for (int i = 0; i < GetSeriesCount(TRUE); ++i)
    {
        CZUVIChartSeries* pSeries = GetSeries(i, FALSE);
        CZUVIBaseChartImpl* pImpl = pSeries != nullptr && pSeries->IsVisible() ? pSeries->GetChartImpl() : nullptr;
        if (pImpl == nullptr)
            continue;
        pImpl->m_rectSeriesClip = m_rectDiagram;
        pImpl->OnDrawSeries(pGM, m_rectDiagram, pSeries);
        pImpl->m_rectSeriesClip = CZUVIRect();
    }
}

void CZUVIChartVisualObject::DrawSeriesMarkers(CZUVIGraphicsManager* pGM)
{
    if (!IsKeptInThumbnail(ThumbnailMarkers))
        return;
    for (int i = 0; i < GetSeriesCount(TRUE); ++i)
    {
        CZUVIChartSeries* pSeries = GetSeries(i, FALSE);
        CZUVIBaseChartImpl* pImpl = pSeries != nullptr && pSeries->IsVisible() ? pSeries->GetChartImpl() : nullptr;
        if (pImpl != nullptr)
            pImpl->OnDrawSeriesMarkers(pGM, pSeries, m_rectDiagram);
    }
}

void CZUVIChartVisualObject::DrawAxes(CZUVIGraphicsManager* pGM)
{
    if (IsChart3D() || !HasAxes())
        return;
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
    {
        if (m_arAxes[i] != nullptr && m_arAxes[i]->IsAxisVisible())
            DrawAxisGrid(pGM, *m_arAxes[i]);
    }
    CZUVIBrush& axisLine = m_Theme.GetColors().AxisLine;
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
    {
        CZUVIChartAxis* pAxis = m_arAxes[i];
        if (pAxis == nullptr || !pAxis->IsAxisVisible())
            continue;
        CZUVIBrush& brush = pAxis->m_formatAxisLine.m_brLine.IsEmpty() ? axisLine : pAxis->m_formatAxisLine.m_brLine;
        pGM->DrawLine(pAxis->GetStartPoint(), pAxis->GetEndPoint(), brush, pAxis->m_formatAxisLine.GetScaledWidth());
        DrawAxisLabels(pGM, *pAxis);
    }
}

// Grid lines at every major unit across the perpendicular axis' extent.
void CZUVIChartVisualObject::DrawAxisGrid(CZUVIGraphicsManager* pGM, CZUVIChartAxis& axis)
{
    const double unit = axis.GetMajorUnit();
    if (!axis.m_bMajorGrid || unit <= 0. || axis.IsLogScale())
        return;
    const CZUVIRect bounds = axis.GetBoundingRect();
    // Hit zones of the lines drawn now replace those of the last drawing.
    axis.ClearGridRects();
    CZUVIBrush& brush =
        axis.m_formatMajorGrid.m_brLine.IsEmpty() ? m_Theme.GetColors().AxisLineMajor : axis.m_formatMajorGrid.m_brLine;
    const double first = axis.GetMinDisplayedValue();
    for (int k = 0; k <= CZUVIChartAxis::MaxLabelWalk; ++k)
    {
        const double value = first + k * unit;
        if (value > axis.GetMaxDisplayedValue() + unit * 1e-9)
            break;
        const double at = axis.PointFromValue(value, TRUE);
        if (axis.IsVertical())
        {
            pGM->DrawLineCoords(bounds.left, at, bounds.right, at, brush, axis.m_formatMajorGrid.GetScaledWidth());
            axis.AddGridRect(TRUE, CZUVIRect(std::round(bounds.left), std::round(at - 4.), std::round(bounds.right),
                                             std::round(at + 4.)));
        }
        else
        {
            pGM->DrawLineCoords(at, bounds.top, at, bounds.bottom, brush, axis.m_formatMajorGrid.GetScaledWidth());
            axis.AddGridRect(TRUE, CZUVIRect(std::round(at - 4.), std::round(bounds.top), std::round(at + 4.),
                                             std::round(bounds.bottom)));
        }
    }
}

void CZUVIChartVisualObject::DrawAxisLabels(CZUVIGraphicsManager* pGM, CZUVIChartAxis& axis)
{
    const CZUVIRect& labels = axis.GetLabelsRect();
    const double unit = axis.GetMajorUnit();
    if (labels.IsRectEmpty() || unit <= 0. || axis.IsLogScale())
        return;
    CZUVIBrush& brush =
        axis.m_formatLabel.m_brText.IsEmpty() ? m_Theme.GetColors().AxisLabelText : axis.m_formatLabel.m_brText;
    const CZUVISize& size = axis.GetLabelSize();
    // Categories sit between the tick marks, one label per interval.
    const double last = axis.GetMaxDisplayedValue() + (axis.IsDataBetweenTickMarks() ? -unit * .5 : unit * 1e-9);
    for (int k = 0; k <= CZUVIChartAxis::MaxLabelWalk; ++k)
    {
        const double value = axis.GetMinDisplayedValue() + k * unit;
        if (value > last)
            break;
        CString text;
        axis.GetDisplayedLabel(value, text);
        const double at = axis.PointFromValue(value);
        const CZUVIRect rect = axis.IsVertical()
                                   ? CZUVIRect(labels.left, at - size.cy / 2., labels.right, at + size.cy / 2.)
                                   : CZUVIRect(at - size.cx / 2., labels.top, at + size.cx / 2., labels.bottom);
        pGM->DrawText(text, rect, axis.m_formatLabel.m_textFormat, brush);
    }
    if (axis.m_bShowTitle && !axis.GetTitleRect().IsRectEmpty())
        pGM->DrawText(axis.m_strTitle, axis.GetTitleRect(), axis.m_formatTitle.m_textFormat,
                      m_Theme.GetColors().AxisTitleText);
}

void CZUVIChartVisualObject::DrawTexts(CZUVIGraphicsManager* pGM)
{
    if (m_bShowTitle && !m_rectTitle.IsRectEmpty())
    {
        CZUVIBrush& brush = m_formatTitle.m_brText.IsEmpty() ? m_Theme.GetColors().TitleText : m_formatTitle.m_brText;
        pGM->DrawText(m_strTitle, m_rectTitle, m_formatTitle.m_textFormat, brush);
    }
}
