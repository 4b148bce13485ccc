// The chart's picture of its own elements: areas, grid lines, axis lines, labels and titles.
// Series are drawn by their renderers.
#include "uilib/chart/ZUVIChartVisualObject.h"

#include "uilib/chart/ZUVIChartAxisKinds.h"
#include "uilib/chart/ZUVIChartSeriesKinds.h"
#include "uilib/core/ZUVIRegisteredMessages.h"
#include "uilib/graphics/ZUVIGraphicsManager.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

// Paints the static part of the chart, from the cached picture when it is still good and afresh
// otherwise. Whichever path is taken with a non-null manager, it ends by offering the owner its
// notification.
void CZUVIChartVisualObject::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect&, DWORD drawFlags)
{
    if (pGM == nullptr)
        return;
    // Without the static bit nothing is painted, but the owner may still want to draw its own
    // dynamic part.
    if ((drawFlags & VISUAL_DRAW_STATIC) == 0)
    {
        NotifyAfterDraw(pGM, drawFlags);
        return;
    }
    // An off-screen manager is itself drawing into a picture; another manager (a printout's) cannot
    // draw the handle this one realised.
    const BOOL cached = m_bCacheImage && pGM->GetParentGM() == nullptr;
    // A picture that is missing, or that another manager realised, cannot be reused. Raising the
    // dirty flag keeps the shortcut below from being taken.
    if (cached && (m_imageCache.IsNull() || m_imageCache.GetGraphicsManager() != pGM))
        m_bIsDirty = TRUE;
    if (cached && !m_bIsDirty)
    {
        // The chart has no moving part to draw over its picture: what is left is the notification.
        DrawCachedImage(pGM);
        // The static bit is masked out, so the flags the owner receives differ from those sent
        // after a fresh drawing.
        NotifyAfterDraw(pGM, drawFlags & ~DWORD(VISUAL_DRAW_STATIC));
        return;
    }
    // The caller's smoothing setting is saved here and put back at the end. The early returns
    // above come before it is changed.
    const BOOL antialiasing = pGM->IsAntialiasingEnabled();
    pGM->EnableAntialiasing(m_bAntialiasing);
    const CZUVIRect rect = m_rect;
    // When no off-screen manager can be had, pImageGM stays null and the chart is drawn straight
    // to pGM. Otherwise m_rect is moved to the origin for the time of the drawing: (40, 20, 340,
    // 220) becomes (0, 0, 300, 200).
    CZUVIGraphicsManager* pImageGM = cached ? pGM->CreateOffScreenManager(m_rect, &m_imageCache) : nullptr;
    if (pImageGM != nullptr)
        m_rect = CZUVIRect(0., 0., rect.Width(), rect.Height());
    DrawChart(pImageGM != nullptr ? pImageGM : pGM);
    if (pImageGM != nullptr)
    {
        // Deleting the manager completes the picture.
        delete pImageGM;
        // Must come before DrawCachedImage, which places the picture at m_rect's top left corner.
        m_rect = rect;
        DrawCachedImage(pGM);
        // The picture was laid out at the origin; hit tests and screen points must match the window.
        if (rect.left != 0. || rect.top != 0.)
        {
            // PlaceElements repeats the layout only for a dirty chart, so the flag is raised
            // first.
            m_bIsDirty = TRUE;
            PlaceElements(pGM);
        }
    }
    NotifyAfterDraw(pGM, drawFlags);
    pGM->EnableAntialiasing(antialiasing);
}

// Sends the message only when the dynamic bit is set. The low word carries the chart's ID, the
// high word the lower 16 bits of the flags, and LPARAM the manager to draw with.
void CZUVIChartVisualObject::NotifyAfterDraw(CZUVIGraphicsManager* pGM, DWORD drawFlags)
{
    if (drawFlags & VISUAL_DRAW_DYNAMIC)
        SendToOwner(RUVO_ON_CHART_AFTER_DRAW, MAKEWPARAM(WORD(GetID()), WORD(drawFlags)), LPARAM(pGM));
}

void CZUVIChartVisualObject::DrawCachedImage(CZUVIGraphicsManager* pGM)
{
    pGM->DrawImage(m_imageCache, CZUVIPoint(m_rect.left, m_rect.top), CZUVISize(), 1.,
                   CZUVIGraphicsManager::InterpolationLinear);
}

// Bar slots are numbered and the layout is redone only when dirty. Point positions follow on each
// call and must come last, because they are worked out from the m_rectDiagram that the layout
// leaves.
void CZUVIChartVisualObject::PlaceElements(CZUVIGraphicsManager* pGM)
{
    if (IsDirty())
    {
        UpdateBarSeriesGroups();
        RecalcLayout(pGM);
    }
    RecalcDataPointPositions(pGM);
}

// Settles all positions first, then paints from back to front: chart area, plot area, diagram,
// title. Whatever is drawn later covers what came before.
void CZUVIChartVisualObject::DrawChart(CZUVIGraphicsManager* pGM)
{
    PlaceElements(pGM);
    OnPrepareDraw(pGM);
    CZUVIRect area = m_rect;
    // For managers other than GDI the far edges move in by one: a 300 by 200 area at the origin
    // ends at 299 and 199, still inside the rect.
    if (pGM->GetType() != CZUVIGraphicsManager::kGDI)
    {
        area.right -= 1.;
        area.bottom -= 1.;
    }
    OnDrawChartArea(pGM, area);
    // A diagram two units or less in either direction is left out, with its plot area; the title
    // is still drawn.
    if (m_rectDiagram.Width() > 2. && m_rectDiagram.Height() > 2.)
    {
        OnDrawPlotArea(pGM, m_rectPlotArea, m_rectDiagram);
        OnDrawDiagram(pGM, m_rectPlotArea, m_rectDiagram);
    }
    OnDrawChartTitle(pGM, m_strTitle, m_rectTitle, m_formatTitle);
}

void CZUVIChartVisualObject::OnDrawChartArea(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    OnDrawChartElement(pGM, rect, m_formatChartArea, 0);
}

// DrawChart passes m_rectDiagram as the last argument, so the area filled here is the diagram's
// rectangle and not m_rectPlotArea.
void CZUVIChartVisualObject::OnDrawPlotArea(CZUVIGraphicsManager* pGM, const CZUVIRect&, const CZUVIRect& rectPlotArea)
{
    if (IsPlotAreaFilled() && !IsChart3D())
        OnDrawChartElement(pGM, rectPlotArea, m_formatPlotArea, 1, FALSE, TRUE);
}

// The order sets what lies on top: axes and grid at the bottom, then series, markers and data
// labels. A thumbnail gets no data labels, and markers only if it is set to keep them.
void CZUVIChartVisualObject::OnDrawDiagram(CZUVIGraphicsManager* pGM, const CZUVIRect&, const CZUVIRect& rectPlotArea)
{
    DrawAxes(pGM);
    OnDrawSeries(pGM, rectPlotArea);
    if (IsKeptInThumbnail(ThumbnailMarkers))
        OnDrawSeriesMarkers(pGM, rectPlotArea);
    if (!IsThumbnailMode())
        OnDrawSeriesDataLabels(pGM, rectPlotArea);
}

void CZUVIChartVisualObject::OnDrawChartTitle(CZUVIGraphicsManager* pGM, const CString& text, const CZUVIRect& rect,
                                              ZUVIChartFormatLabel& format)
{
    if (!m_bShowTitle || !IsKeptInThumbnail(ThumbnailTitle) || rect.IsRectEmpty())
        return;
    CZUVIBrush& brush = format.m_brText.IsEmpty() ? m_Theme.GetColors().TitleText : format.m_brText;
    pGM->DrawText(text, rect, format.m_textFormat, brush);
}

// Gives each visible bar series the slot it takes inside a cluster. For the series stack A, plain,
// stack B, stack A, with one X axis, the indexes are 0, 0, 1, 0: stacks and plain bars are counted
// apart.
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
            // For a group not met before, found is the end of the list, so the difference is the
            // place the group is about to take. It has to be read before push_back, which can
            // invalidate the iterator.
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
        // A series with custom placement gets slot 0 and does not advance the axis' count, so the
        // next plain bar leaves no gap for it.
        pBars->SetClusterIndex(pBars->HasCustomPlacement() ? 0 : slot->second++);
    }
}

// Data labels are placed in one go after the loop, once the points of every visible series have
// their new positions.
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
    PlaceDataLabels(pGM);
}

void CZUVIChartVisualObject::OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect& rectPlotArea)
{
    for (int i = 0; i < GetSeriesCount(TRUE); ++i)
    {
        CZUVIChartSeries* pSeries = GetSeries(i, FALSE);
        CZUVIBaseChartImpl* pImpl = pSeries != nullptr && pSeries->IsVisible() ? pSeries->GetChartImpl() : nullptr;
        if (pImpl == nullptr)
            continue;
        // The clip rectangle is lent to the renderer for this one call and emptied afterwards, so
        // it does not linger into later work.
        pImpl->m_rectSeriesClip = rectPlotArea;
        pImpl->OnDrawSeries(pGM, rectPlotArea, pSeries);
        pImpl->m_rectSeriesClip = CZUVIRect();
    }
}

// A pass of its own after all series are drawn, so that a later series' lines or areas do not
// cover an earlier one's markers.
void CZUVIChartVisualObject::OnDrawSeriesMarkers(CZUVIGraphicsManager* pGM, const CZUVIRect& rectPlotArea)
{
    for (int i = 0; i < GetSeriesCount(TRUE); ++i)
    {
        CZUVIChartSeries* pSeries = GetSeries(i, FALSE);
        CZUVIBaseChartImpl* pImpl = pSeries != nullptr && pSeries->IsVisible() ? pSeries->GetChartImpl() : nullptr;
        if (pImpl != nullptr)
            pImpl->OnDrawSeriesMarkers(pGM, pSeries, rectPlotArea);
    }
}

void CZUVIChartVisualObject::DrawAxes(CZUVIGraphicsManager* pGM)
{
    if (IsChart3D() || !HasAxes())
        return;
    // All grids are drawn before the first axis line or label; in a single loop, the grid of a
    // later axis would run over the line and labels of an earlier one.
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
    // A unit of zero or less would never carry the walk below past the maximum.
    if (!axis.m_bMajorGrid || unit <= 0. || axis.IsLogScale())
        return;
    const CZUVIRect bounds = axis.GetBoundingRect();
    // Hit zones of the lines drawn now replace those of the last drawing.
    axis.ClearGridRects();
    CZUVIBrush& brush =
        axis.m_formatMajorGrid.m_brLine.IsEmpty() ? m_Theme.GetColors().AxisLineMajor : axis.m_formatMajorGrid.m_brLine;
    const double first = axis.GetMinDisplayedValue();
    // Each value is computed from the first one, so rounding errors do not add up, and
    // MaxLabelWalk bounds the work when the unit is tiny against the range.
    for (int k = 0; k <= CZUVIChartAxis::MaxLabelWalk; ++k)
    {
        const double value = first + k * unit;
        // The tolerance saves the last line from rounding: with 0 to 0.3 and a unit of 0.1, 3 *
        // 0.1 comes out slightly above 0.3 and would otherwise be dropped.
        if (value > axis.GetMaxDisplayedValue() + unit * 1e-9)
            break;
        const double at = axis.PointFromValue(value, TRUE);
        if (axis.IsVertical())
        {
            pGM->DrawLineCoords(bounds.left, at, bounds.right, at, brush, axis.m_formatMajorGrid.GetScaledWidth());
            // The hit zone reaches four units to either side of the line and is rounded to whole
            // units: a line at 100.4 is hit from 96 to 104.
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
    // With 0 to 3, a unit of 1 and data between the tick marks, last is 2.5, giving labels for 0,
    // 1 and 2, one for each of the three intervals. Otherwise 3 is labelled as well.
    for (int k = 0; k <= CZUVIChartAxis::MaxLabelWalk; ++k)
    {
        const double value = axis.GetMinDisplayedValue() + k * unit;
        if (value > last)
            break;
        CString text;
        axis.GetDisplayedLabel(value, text);
        const double at = axis.PointFromValue(value);
        // Every label gets a box of the same size along the axis, centred on its value, and the
        // full labels strip across it: at 100 with a width of 40, a horizontal axis' box runs from
        // 80 to 120.
        const CZUVIRect rect = axis.IsVertical()
                                   ? CZUVIRect(labels.left, at - size.cy / 2., labels.right, at + size.cy / 2.)
                                   : CZUVIRect(at - size.cx / 2., labels.top, at + size.cx / 2., labels.bottom);
        pGM->DrawText(text, rect, axis.m_formatLabel.m_textFormat, brush);
    }
    if (axis.m_bShowTitle && IsKeptInThumbnail(ThumbnailAxisTitles) && !axis.GetTitleRect().IsRectEmpty())
        pGM->DrawText(axis.m_strTitle, axis.GetTitleRect(), axis.m_formatTitle.m_textFormat,
                      m_Theme.GetColors().AxisTitleText);
}
