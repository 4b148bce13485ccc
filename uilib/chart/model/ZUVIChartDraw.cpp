// The chart's picture of its own elements: areas, grid lines, axis lines, labels and titles.
// Series are drawn by their renderers.
#include "uilib/chart/model/ZUVIChartVisualObject.h"

#include "uilib/chart/engine3d/ZUVIChart3DImpl.h"
#include "uilib/chart/model/ZUVIChartAnimationClip.h"
#include "uilib/chart/axes/ZUVIChartAxisKinds.h"
#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"
#include "uilib/chart/engine3d/ZUVIEngine3D.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

void CZUVIChartVisualObject::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect&, DWORD drawFlags)
{
    if (pGM == nullptr)
        return;
    ++m_nPaintDepth;
    DrawPass(pGM, drawFlags);
    if (--m_nPaintDepth == 0)
        ApplyPendingSeriesChanges();
}

void CZUVIChartVisualObject::DrawPass(CZUVIGraphicsManager* pGM, DWORD drawFlags)
{
    if ((drawFlags & VISUAL_DRAW_STATIC) == 0)
    {
        NotifyAfterDraw(pGM, drawFlags);
        return;
    }
    // An off-screen manager is itself drawing into a picture; another manager (a printout's) cannot
    // draw the handle this one realised.
    const BOOL cached = m_bCacheImage && pGM->GetParentGM() == nullptr;
    if (cached && (m_imageCache.IsNull() || m_imageCache.GetGraphicsManager() != pGM))
        m_bIsDirty = TRUE;
    const BOOL pictureValid = cached && !m_bIsDirty;
    if (pictureValid)
    {
        DrawCachedImage(pGM);
        drawFlags &= ~DWORD(VISUAL_DRAW_STATIC);
        if (drawFlags == 0)
        {
            OnDrawZoomSelection(pGM);
            return;
        }
    }
    // With the dynamic bit left over a valid picture, the chart is drawn over it on the manager itself.
    const BOOL antialiasing = pGM->IsAntialiasingEnabled();
    pGM->EnableAntialiasing(m_bAntialiasing);
    const CZUVIRect rect = m_rect;
    CZUVIGraphicsManager* pImageGM =
        cached && !pictureValid ? pGM->CreateOffScreenManager(m_rect, &m_imageCache) : nullptr;
    if (pImageGM != nullptr)
        m_rect = CZUVIRect(0., 0., rect.Width(), rect.Height());
    DrawChart(pImageGM != nullptr ? pImageGM : pGM);
    if (pImageGM != nullptr)
    {
        // Deleting the manager completes the picture.
        delete pImageGM;
        m_rect = rect;
        DrawCachedImage(pGM);
        // The picture was laid out at the origin; hit tests and screen points must match the window.
        if (rect.left != 0. || rect.top != 0.)
        {
            m_bIsDirty = TRUE;
            PlaceElements(pGM);
        }
    }
    OnDrawZoomSelection(pGM);
    NotifyAfterDraw(pGM, drawFlags);
    pGM->EnableAntialiasing(antialiasing);
}

// Drawn over the finished picture, never into the cached one: while the mouse drags, the picture
// stays valid and only the rectangle is drawn again.
void CZUVIChartVisualObject::OnDrawZoomSelection(CZUVIGraphicsManager* pGM)
{
    if (!m_interaction.selecting || IsThumbnailMode())
        return;
    const CZUVIPoint& a = m_interaction.selectionStart;
    const CZUVIPoint& b = m_interaction.selectionEnd;
    OnDrawChartElement(pGM, CZUVIBaseChartImpl::Normalized(CZUVIRect(a.x, a.y, b.x, b.y)), m_formatSelection, 4);
}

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

void CZUVIChartVisualObject::PlaceElements(CZUVIGraphicsManager* pGM)
{
    if (IsDirty())
    {
        UpdateBarSeriesGroups();
        UpdateFormulaSeries();
        RecalcLayout(pGM);
    }
    RecalcDataPointPositions(pGM);
}

void CZUVIChartVisualObject::DrawChart(CZUVIGraphicsManager* pGM)
{
    PlaceElements(pGM);
    // A 3-D chart paints through its view's engine until its picture is done; a 2-D chart never
    // opens such a pass, and the engine forgets the manager when the pass ends.
    CZUVIEngine3D* pEngine = IsChart3D() ? Begin3DPass(pGM) : nullptr;
    OnPrepareDraw(pGM);
    CZUVIRect area = m_rect;
    if (pGM->GetType() != CZUVIGraphicsManager::kGDI)
    {
        area.right -= 1.;
        area.bottom -= 1.;
    }
    OnDrawChartArea(pGM, area);
    if (m_rectDiagram.Width() > 2. && m_rectDiagram.Height() > 2.)
    {
        OnDrawPlotArea(pGM, m_rectPlotArea, m_rectDiagram);
        OnDrawDiagram(pGM, m_rectPlotArea, m_rectDiagram);
    }
    OnDrawChartTitle(pGM, m_strTitle, m_rectTitle, m_formatTitle);
    OnDrawChartObjects(pGM, TRUE);
    if (!IsThumbnailMode())
    {
        if (m_rectDataTable.Width() != 0. && m_rectDataTable.Height() != 0.)
            OnDrawDataTable(pGM, m_rectDataTable, m_dblDataTableHeaderWidth);
        OnDrawLegend(pGM, m_rectLegend, m_formatLegend);
    }
    // The diagram ends the pass before its labels; a plot area too small to draw leaves it open.
    if (pEngine != nullptr && pEngine->GetGraphicsManager() != nullptr)
        m_pDiagram3D->EndDraw3D(m_rectPlotArea, pGM);
}

CZUVIEngine3D* CZUVIChartVisualObject::Begin3DPass(CZUVIGraphicsManager* pGM)
{
    if (m_pDiagram3D == nullptr || m_pDiagram3D->GetEngine() == nullptr)
        return nullptr;
    m_pDiagram3D->GetEngine()->SetBackgroundColor(Get3DBackgroundColor());
    return m_pDiagram3D->BeginDraw3D(pGM);
}

// An engine that paints off screen clears to what lies behind the series: the plot area where it
// is a rectangle, else the chart area; the theme's colour while the format's has nothing set.
CZUVIColor CZUVIChartVisualObject::Get3DBackgroundColor()
{
    const BOOL plot = IsPlotAreaFilled();
    const CZUVIColor color = (plot ? m_formatPlotArea : m_formatChartArea).m_brFill.GetColor();
    if (!color.IsEmpty())
        return color;
    CZUVIChartThemeColors& theme = m_Theme.GetColors();
    return (plot ? theme.PlotFill : theme.ChartFill).GetColor();
}

void CZUVIChartVisualObject::OnDrawChartArea(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    OnDrawChartElement(pGM, rect, m_formatChartArea, 0);
}

// In 3-D the walls stand for the plot area and are drawn with the series, stripes and all; only the
// surface chart keeps a framed plot area round its view. Polar stripes are drawn though a polar plot
// is no rectangle.
void CZUVIChartVisualObject::OnDrawPlotArea(CZUVIGraphicsManager* pGM, const CZUVIRect& rectChartArea,
                                            const CZUVIRect& rectPlotArea)
{
    if (IsChart3D() && m_nCategory != 25)
        return;
    const BOOL framed = IsPlotAreaFilled() && rectChartArea.Width() >= 2. && rectChartArea.Height() >= 2.;
    const CZUVIRect frame = framed ? GetPlotAreaFrame(rectChartArea) : CZUVIRect();
    if (framed)
        OnDrawChartElement(pGM, frame, m_formatPlotArea, 1, FALSE, TRUE);
    if (!IsChart3D())
        OnDrawAxesInterlace(pGM, rectPlotArea);
    if (framed)
        OnDrawChartElement(pGM, frame, m_formatPlotArea, 1, TRUE, FALSE);
}

// The union of the axes' plot rects; the chart area where no axes share the plot.
CZUVIRect CZUVIChartVisualObject::GetPlotAreaFrame(const CZUVIRect& rectChartArea) const
{
    if (!HasAxes() || m_nCategory == 20 || IsChart3D())
        return rectChartArea;
    CZUVIRect united;
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
    {
        const CZUVIRect bounds = m_arAxes[i] != nullptr ? m_arAxes[i]->GetBoundingRect() : CZUVIRect();
        if (bounds.IsRectEmpty())
            continue;
        if (united.IsRectEmpty())
            united = bounds;
        else
            united.UnionRect(united, bounds);
    }
    return united;
}

// Stripes lie under the grid, the grid and axis lines under the series, labels, titles and scroll
// bars on top.
void CZUVIChartVisualObject::OnDrawDiagram(CZUVIGraphicsManager* pGM, const CZUVIRect&, const CZUVIRect& rectPlotArea)
{
    if (IsChart3D())
    {
        OnDrawDiagram3D(pGM, rectPlotArea);
        return;
    }
    const BOOL axes = HasAxes();
    if (axes)
    {
        OnDrawGridLines(pGM, rectPlotArea);
        OnDrawAxes(pGM, rectPlotArea);
    }
    OnDrawChartObjects(pGM, FALSE);
    CZUVIRect clip = CZUVIBaseChartImpl::Normalized(rectPlotArea);
    clip.bottom += 1.;
    // First-pass series lie, with their error bars and markers, under all others.
    for (const int pass : {1, 2})
    {
        m_nSeriesDrawingPass = pass;
        pGM->SetClipRect(clip);
        OnDrawSeries(pGM, rectPlotArea);
        OnDrawSeriesErrorBars(pGM, rectPlotArea);
        pGM->ReleaseClipArea();
        if (IsKeptInThumbnail(ThumbnailMarkers))
            OnDrawSeriesMarkers(pGM, rectPlotArea);
    }
    m_nSeriesDrawingPass = 0;
    // Break bands lie under the data labels, so that a label crossing a band stays readable.
    if (axes)
        OnDrawScaleBreaks(pGM, rectPlotArea);
    if (!IsThumbnailMode())
        OnDrawSeriesDataLabels(pGM, rectPlotArea);
    if (!axes)
        return;
    OnDrawAxesLabels(pGM, rectPlotArea);
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
    {
        if (m_arAxes[i] == nullptr)
            continue;
        OnDrawAxisTitle(pGM, m_arAxes[i]);
        m_arAxes[i]->DrawScrollBar(pGM);
    }
}

void CZUVIChartVisualObject::OnDrawChartTitle(CZUVIGraphicsManager* pGM, const CString& text, const CZUVIRect& rect,
                                              ZUVIChartFormatLabel& format)
{
    if (!m_bShowTitle || !IsKeptInThumbnail(ThumbnailTitle) || rect.IsRectEmpty())
        return;
    OnDrawChartElement(pGM, rect, format, 2);
    CZUVIBrush& brush = format.m_brText.IsEmpty() ? m_Theme.GetColors().TitleText : format.m_brText;
    pGM->DrawText(text, rect, format.m_textFormat, brush);
}

void CZUVIChartVisualObject::OnDrawSeriesTitle(CZUVIGraphicsManager* pGM, const CString& text, const CZUVIRect& rect,
                                               ZUVIChartFormatLabel& format, CZUVIChartSeries*)
{
    if (text.IsEmpty() || rect.IsRectEmpty() || !IsKeptInThumbnail(ThumbnailSeriesTitles))
        return;
    CZUVIBrush& brush = format.m_brText.IsEmpty() ? m_Theme.GetColors().TitleText : format.m_brText;
    pGM->DrawText(text, rect, format.m_textFormat, brush);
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
    if (m_pDiagram3D != nullptr && IsChart3D())
        m_pDiagram3D->BeginDepthFitting();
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

// A 2-D series keeps inside the rect of its own axes (a band of the plot for a split axis), so that
// points beyond the displayed range, zoomed, scrolled or past a fixed interval's room, stay off the
// labels. Unzoomed the rect grows by a pixel, so that lines on its edges keep their whole width;
// markers are drawn later without this clip.
CZUVIRect CZUVIChartVisualObject::GetSeriesClipRect(const CZUVIChartSeries& series) const
{
    const CZUVIChartAxis* pX = series.GetAxis(0);
    const CZUVIChartAxis* pY = series.GetAxis(1);
    if (IsChart3D() || m_nCategory == 25 || pX == nullptr || pY == nullptr)
        return CZUVIRect();
    CZUVIRect rect = CZUVIBaseChartImpl::Normalized(series.GetAxesBoundingRect());
    if (rect.IsRectEmpty())
        return rect;
    // A series' own title stands above or below its cell.
    if (const CZUVIRect title = CZUVIBaseChartImpl::Normalized(series.GetSeriesTitleRect()); !title.IsRectEmpty())
    {
        rect.top = std::min(rect.top, title.top);
        rect.bottom = std::max(rect.bottom, title.bottom);
    }
    if (pX->HasSavedState() || pY->HasSavedState())
        return rect;
    return CZUVIRect(rect.left - 1., rect.top - 1., rect.right + 1., rect.bottom + 1.);
}

std::vector<CZUVIChartSeries*> CZUVIChartVisualObject::GetDrawnSeries(BOOL reversible)
{
    std::vector<CZUVIChartSeries*> drawn;
    for (int i = 0; i < GetSeriesCount(TRUE); ++i)
    {
        CZUVIChartSeries* pSeries = GetSeries(i, FALSE);
        if (pSeries != nullptr && pSeries->IsVisible() && pSeries->GetChartImpl() != nullptr)
            drawn.push_back(pSeries);
    }
    if (reversible && IsSeriesOrderReversed())
        std::reverse(drawn.begin(), drawn.end());
    return drawn;
}

std::vector<int> CZUVIChartVisualObject::GetPassesToRun() const
{
    return m_nSeriesDrawingPass == 0 ? std::vector<int>{1, 2} : std::vector<int>{m_nSeriesDrawingPass};
}

BOOL CZUVIChartVisualObject::IsInDrawingPass(const CZUVIChartSeries& series, int pass) const
{
    return pass == 0 || !series.m_bFirstPass == (pass == 2);
}

void CZUVIChartVisualObject::BeginSeriesShadow(CZUVIGraphicsManager* pGM, const CZUVIChartSeries& series)
{
    const ZUVIChartShadow& shadow = series.m_format.m_element.m_shadow;
    const BOOL darkBackground = m_Theme.GetColors().ChartFill.GetColor().IsDark();
    const CZUVISize& ratio = GetScaleRatio();
    pGM->SetShadow(TRUE, darkBackground ? shadow.m_clrDark : shadow.m_clrLight, series.GetShadowTransparency(),
                   series.GetShadowAngle(), shadow.m_nDistance * (ratio.cx + ratio.cy) / 2.);
}

// A fading series would show its shadow at full strength through its own translucent shapes.
BOOL CZUVIChartVisualObject::CastsShadow(const CZUVIChartSeries& series, BOOL shadowSwitch) const
{
    return shadowSwitch && !IsThumbnailMode() && !IsChart3D() &&
           !(series.IsAnimating() && series.GetAnimationStyle() == CZUVIChartSeries::AnimationFade);
}

void CZUVIChartVisualObject::DrawSeriesInClip(CZUVIGraphicsManager* pGM, const CZUVIRect& rectPlotArea,
                                              CZUVIChartSeries& series, BOOL errorBars)
{
    CZUVIBaseChartImpl* pImpl = series.GetChartImpl();
    const CZUVIRect clip = GetSeriesClipRect(series);
    if (!clip.IsRectEmpty())
        pGM->SetClipRect(clip);
    pImpl->m_rectSeriesClip = clip.IsRectEmpty() ? rectPlotArea : clip;
    {
        // Pies sweep their slices round instead of being wiped across: a wipe kept the swept half out of
        // sight for half the run.
        const BOOL sweeps = series.IsKindOf(RUNTIME_CLASS(CZUVIChartPieSeries));
        const CZUVIChartAnimationClip animation(*pGM, series, sweeps ? CZUVIRect() : rectPlotArea, clip);
        const auto draw = [&]
        {
            if (errorBars)
                pImpl->OnDrawSeriesErrorBars(pGM, rectPlotArea, &series);
            else
                pImpl->OnDrawSeries(pGM, rectPlotArea, &series);
        };
        if (CastsShadow(series, series.HasShadow()))
        {
            BeginSeriesShadow(pGM, series);
            draw();
            pGM->SetShadow(FALSE);
        }
        draw();
    }
    if (!errorBars && series.IsLegendPerPoint())
        OnDrawSeriesTitle(pGM, series.GetName(), series.GetSeriesTitleRect(), m_formatTitle, &series);
    pImpl->m_rectSeriesClip = CZUVIRect();
    if (!clip.IsRectEmpty())
        pGM->ReleaseClipArea();
}

// Outside the diagram's two passes (pass 0) both run here one after the other.
void CZUVIChartVisualObject::OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect& rectPlotArea)
{
    if (!IsAnySeriesAnimating())
    {
        PrepareChartEffects(pGM);
        OnDrawChartEffects(pGM);
    }
    const std::vector<CZUVIChartSeries*> drawn = GetDrawnSeries(TRUE);
    for (const int pass : GetPassesToRun())
    {
        for (CZUVIChartSeries* pSeries : drawn)
        {
            if (IsInDrawingPass(*pSeries, pass))
                DrawSeriesInClip(pGM, rectPlotArea, *pSeries, FALSE);
        }
    }
}

// Error bars lie over the series of their pass, so that no neighbour's bar hides them; they wait
// until no series is growing or wiping in.
void CZUVIChartVisualObject::OnDrawSeriesErrorBars(CZUVIGraphicsManager* pGM, const CZUVIRect& rectPlotArea)
{
    if (IsAnySeriesAnimating())
        return;
    PrepareChartEffects(pGM);
    OnDrawChartEffects(pGM);
    const std::vector<CZUVIChartSeries*> drawn = GetDrawnSeries(FALSE);
    for (const int pass : GetPassesToRun())
    {
        for (CZUVIChartSeries* pSeries : drawn)
        {
            if (pSeries->GetErrorBars() != nullptr && IsInDrawingPass(*pSeries, pass))
                DrawSeriesInClip(pGM, rectPlotArea, *pSeries, TRUE);
        }
    }
}

// All series at once: the first shown series' renderer draws every solid and wall, so that they
// are ordered together.
void CZUVIChartVisualObject::OnDrawSeries3D(CZUVIGraphicsManager* pGM, const CZUVIRect& rectPlotArea)
{
    CZUVIEngine3D* pEngine = m_pDiagram3D != nullptr ? m_pDiagram3D->GetEngine() : nullptr;
    if (pEngine == nullptr || pEngine->GetGraphicsManager() != pGM)
        return;
    if (!m_pDiagram3D->m_bWallsAsShapes)
        m_pDiagram3D->DrawWallPlanes();
    CZUVIChartSeries* pFirst = nullptr;
    for (int i = 0; i < GetSeriesCount(TRUE) && pFirst == nullptr; ++i)
    {
        CZUVIChartSeries* pSeries = GetSeries(i, FALSE);
        if (pSeries != nullptr && pSeries->IsVisible() && pSeries->GetChartImpl() != nullptr)
            pFirst = pSeries;
    }
    if (pFirst != nullptr)
        pFirst->GetChartImpl()->OnDrawSeries(pGM, rectPlotArea, pFirst);
    else
        CZUVIChart3DPass::Draw(*this, FALSE);
}

// Walls, grid, solids and tick marks go through the 3-D engine; labels and titles stand beside the
// finished picture, each axis' once, and the titles may reach past the chart area.
void CZUVIChartVisualObject::OnDrawDiagram3D(CZUVIGraphicsManager* pGM, const CZUVIRect& rectPlotArea)
{
    static constexpr int kBoxAxes[] = {0, 2, 4};
    const CZUVIRect area = CZUVIBaseChartImpl::Normalized(m_rectPlotArea);
    pGM->SetClipRect(area);
    OnDrawSeries3D(pGM, rectPlotArea);
    const BOOL axes = HasAxes();
    // Walls drawn as solids carry the tick marks of the axes on their edges.
    for (const int id : kBoxAxes)
    {
        const BOOL onWall = m_pDiagram3D != nullptr && m_pDiagram3D->m_bWallsAsShapes && m_pDiagram3D->HasTickSide(id);
        if (axes && GetChartAxis(id) != nullptr && !onWall)
            GetChartAxis(id)->OnDrawTickMarks(pGM, rectPlotArea);
    }
    // The engine's picture covers the area its viewport was given, less a pixel on the left, right
    // and top where the plot area's outline shows.
    if (m_pDiagram3D != nullptr)
    {
        const CZUVIRect picture(m_rectPlotArea.left + 1., m_rectPlotArea.top + 1., m_rectPlotArea.right - 1.,
                                m_rectPlotArea.bottom);
        m_pDiagram3D->EndDraw3D(picture, pGM);
    }
    for (const int id : kBoxAxes)
    {
        if (axes && GetChartAxis(id) != nullptr)
            GetChartAxis(id)->OnDrawAxisLabels(pGM, rectPlotArea);
    }
    pGM->ReleaseClipArea();
    for (const int id : kBoxAxes)
        OnDrawAxisTitle(pGM, GetChartAxis(id));
    if (!IsThumbnailMode())
        OnDrawSeriesDataLabels(pGM, rectPlotArea);
}

// The format's shadow switch is read directly: kinds without a shadow of their shapes may still
// give their markers one.
void CZUVIChartVisualObject::OnDrawSeriesMarkers(CZUVIGraphicsManager* pGM, const CZUVIRect& rectPlotArea)
{
    for (CZUVIChartSeries* pSeries : GetDrawnSeries(FALSE))
    {
        if (!IsInDrawingPass(*pSeries, m_nSeriesDrawingPass))
            continue;
        CZUVIBaseChartImpl* pImpl = pSeries->GetChartImpl();
        // Markers at the plot's outer edges stay whole; a series in a band of a split or user axis
        // keeps its markers out of the neighbouring bands.
        const CZUVIRect band =
            pSeries->HasSplitAxis() ? CZUVIBaseChartImpl::Normalized(pSeries->GetAxesBoundingRect()) : CZUVIRect();
        if (!band.IsRectEmpty())
        {
            pGM->SetClipRect(band);
            pImpl->m_rectSeriesClip = band;
        }
        DrawSeriesMarkers(pGM, *pSeries, rectPlotArea);
        if (!band.IsRectEmpty())
        {
            pImpl->m_rectSeriesClip = CZUVIRect();
            pGM->ReleaseClipArea();
        }
    }
}

void CZUVIChartVisualObject::DrawSeriesMarkers(CZUVIGraphicsManager* pGM, CZUVIChartSeries& series,
                                               const CZUVIRect& rectPlotArea)
{
    CZUVIBaseChartImpl* pImpl = series.GetChartImpl();
    const CZUVIChartAnimationClip animation(*pGM, series, rectPlotArea, GetSeriesClipRect(series));
    if (CastsShadow(series, series.m_format.m_element.m_shadow.m_bEnabled))
    {
        BeginSeriesShadow(pGM, series);
        pImpl->OnDrawSeriesMarkers(pGM, &series, rectPlotArea);
        pGM->SetShadow(FALSE);
    }
    pImpl->OnDrawSeriesMarkers(pGM, &series, rectPlotArea);
}

void CZUVIChartVisualObject::OnDrawChartObjects(CZUVIGraphicsManager* pGM, BOOL foreground)
{
    if (!IsKeptInThumbnail(ThumbnailChartObjects) || (foreground && IsAnySeriesAnimating()))
        return;
    for (const auto& pObject : m_chartObjects)
    {
        if (!pObject->m_bForeground != !foreground || !pObject->IsVisible() || pObject->m_rect.IsRectEmpty())
            continue;
        pGM->SetClipRect(pObject->m_rect);
        pObject->OnDraw(pGM, m_rectDiagram);
        pGM->ReleaseClipArea();
    }
}

void CZUVIChartVisualObject::OnDrawChartEffects(CZUVIGraphicsManager* pGM)
{
    for (const auto& pEffect : m_chartEffects)
    {
        pEffect->OnPrepare(pGM);
        pEffect->OnDraw(pGM);
    }
}

void CZUVIChartVisualObject::PrepareChartEffects(CZUVIGraphicsManager* pGM)
{
    if (!IsDirty())
        return;
    for (const auto& pEffect : m_chartEffects)
        pEffect->OnPrepare(pGM);
}

BOOL CZUVIChartVisualObject::IsAnySeriesAnimating() const
{
    for (int i = 0; i < GetSeriesCount(TRUE); ++i)
    {
        const CZUVIChartSeries* pSeries = GetSeries(i);
        if (pSeries != nullptr && pSeries->IsAnimating())
            return TRUE;
    }
    return FALSE;
}

void CZUVIChartVisualObject::OnDrawAxesInterlace(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    if (!HasAxes())
        return;
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
    {
        if (m_arAxes[i] != nullptr && m_arAxes[i]->m_bInterlace)
            m_arAxes[i]->OnFillInterlace(pGM, rect);
    }
}

void CZUVIChartVisualObject::OnDrawGridLines(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    if (!HasAxes())
        return;
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
    {
        if (m_arAxes[i] != nullptr)
            m_arAxes[i]->OnDrawMinorGridLines(pGM, rect);
    }
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
    {
        if (m_arAxes[i] != nullptr)
            m_arAxes[i]->OnDrawMajorGridLines(pGM, rect);
    }
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
    {
        const CZUVIChartAxis* pAxis = m_arAxes[i];
        if (pAxis != nullptr && pAxis->IsAxisVisible() && pAxis->IsSplit())
            OnDrawAxisRegionBorder(pGM, pAxis->GetBoundingRect());
    }
}

void CZUVIChartVisualObject::OnDrawAxisRegionBorder(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    OnDrawChartElement(pGM, rect, m_formatPlotArea, 1, TRUE, FALSE);
}

void CZUVIChartVisualObject::OnDrawAxes(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    if (!HasAxes())
        return;
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
    {
        if (m_arAxes[i] != nullptr)
            m_arAxes[i]->OnDrawTickMarks(pGM, rect);
    }
}

void CZUVIChartVisualObject::OnDrawScaleBreaks(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
    {
        if (m_arAxes[i] != nullptr)
            m_arAxes[i]->OnDrawScaleBreaks(pGM, rect);
    }
}

void CZUVIChartVisualObject::OnDrawAxesLabels(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    if (!HasAxes())
        return;
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
    {
        if (m_arAxes[i] != nullptr)
            m_arAxes[i]->OnDrawAxisLabels(pGM, rect);
    }
}

void CZUVIChartVisualObject::OnDrawAxisTitle(CZUVIGraphicsManager* pGM, CZUVIChartAxis* pAxis)
{
    if (pAxis == nullptr || !HasAxes() || !pAxis->IsAxisVisible() || !pAxis->m_bShowTitle ||
        !IsKeptInThumbnail(ThumbnailAxisTitles))
        return;
    // The data table stands in for a horizontal axis' title.
    if (!pAxis->IsVertical() && !m_rectDataTable.IsRectEmpty())
        return;
    // A 3-D title follows its projected axis.
    if (IsChart3D())
    {
        pAxis->OnDrawAxisTitle3D(pGM);
        return;
    }
    const CZUVIRect& rect = pAxis->GetTitleRect();
    if (rect.IsRectEmpty())
        return;
    OnDrawChartElement(pGM, rect, pAxis->m_formatTitle, 5);
    CZUVIBrush& brush =
        pAxis->m_formatTitle.m_brText.IsEmpty() ? m_Theme.GetColors().AxisTitleText : pAxis->m_formatTitle.m_brText;
    pGM->DrawText(pAxis->m_strTitle, rect, pAxis->m_formatTitle.m_textFormat, brush);
}

void CZUVIChartVisualObject::DrawAxisPartLine(CZUVIGraphicsManager* pGM, const CZUVIPoint& from, const CZUVIPoint& to,
                                              CZUVIBrush& brush, ZUVIChartFormatLine& format)
{
    CZUVIEngine3D* pEngine = m_pDiagram3D != nullptr ? m_pDiagram3D->GetEngine() : nullptr;
    if (pEngine != nullptr && pEngine->GetGraphicsManager() == pGM)
        pEngine->DrawLine(from, to, brush, format.GetScaledWidth(), &format.m_strokeStyle);
    else
        pGM->DrawLine(from, to, brush, format.GetScaledWidth(), &format.m_strokeStyle);
}

void CZUVIChartVisualObject::OnDrawGridLine3D(CZUVIGraphicsManager* pGM, const CZUVIPoint& from, const CZUVIPoint& to,
                                              ZUVIChartFormatLine& format, BOOL major, double)
{
    if (pGM == nullptr)
        return;
    CZUVIChartThemeColors& theme = m_Theme.GetColors();
    CZUVIBrush& themeBrush = major ? theme.AxisLineMajor : theme.AxisLineMinor;
    DrawAxisPartLine(pGM, from, to, format.m_brLine.IsEmpty() ? themeBrush : format.m_brLine, format);
}

void CZUVIChartVisualObject::OnDrawGridEllipse(CZUVIGraphicsManager* pGM, const CZUVIEllipse& ellipse,
                                               ZUVIChartFormatLine& format, BOOL major, double)
{
    if (pGM == nullptr)
        return;
    CZUVIChartThemeColors& theme = m_Theme.GetColors();
    CZUVIBrush& themeBrush = major ? theme.AxisLineMajor : theme.AxisLineMinor;
    pGM->DrawEllipse(ellipse, format.m_brLine.IsEmpty() ? themeBrush : format.m_brLine, format.GetScaledWidth(),
                     &format.m_strokeStyle);
}

void CZUVIChartVisualObject::OnDrawAxisLine3D(CZUVIGraphicsManager* pGM, const CZUVIPoint& from, const CZUVIPoint& to,
                                              ZUVIChartFormatLine& format, BOOL, double)
{
    if (pGM == nullptr)
        return;
    DrawAxisPartLine(pGM, from, to, format.m_brLine.IsEmpty() ? m_Theme.GetColors().AxisLine : format.m_brLine, format);
}

void CZUVIChartVisualObject::OnFillAxisGeometry(CZUVIGraphicsManager* pGM, CZUVIGeometry& geometry, CZUVIBrush& brush,
                                                double)
{
    if (pGM != nullptr && !brush.IsEmpty())
        pGM->FillGeometry(geometry, brush);
}

void CZUVIChartVisualObject::OnFillAxisStrip(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVIBrush& brush,
                                             double)
{
    if (pGM != nullptr && !brush.IsEmpty())
        pGM->FillRectangle(rect, brush);
}

void CZUVIChartVisualObject::OnFillAxisStrip3D(CZUVIGraphicsManager* pGM, CZUVIGeometry& geometry, CZUVIBrush& brush,
                                               double)
{
    CZUVIEngine3D* pEngine = m_pDiagram3D != nullptr ? m_pDiagram3D->GetEngine() : nullptr;
    if (pGM != nullptr && pEngine != nullptr && !brush.IsEmpty())
        pEngine->FillGeometry(geometry, brush);
}

void CZUVIChartVisualObject::OnDrawAxisLabel(CZUVIGraphicsManager* pGM, double, const CString& text,
                                             CZUVIChartAxis* pAxis, const CZUVIRect& rectLabel, const CZUVIRect&,
                                             const CZUVIRect&)
{
    if (pGM == nullptr || pAxis == nullptr)
        return;
    ZUVIChartFormatLabel& format = pAxis->m_formatLabel;
    OnDrawChartElement(pGM, rectLabel, format, 6);
    CZUVIRect rectText = rectLabel;
    const CZUVISize padding = format.GetScaledPadding();
    if (pAxis->IsVertical())
        rectText.top += padding.cy, rectText.bottom -= padding.cy;
    else
        rectText.left += padding.cx, rectText.right -= padding.cx;
    CZUVIBrush& brush = format.m_brText.IsEmpty() ? m_Theme.GetColors().AxisLabelText : format.m_brText;
    pGM->DrawText(text, rectText, format.m_textFormat, brush);
}

namespace
{
BOOL HasScaleBreakBrush(const CZUVIBrush* pBrush)
{
    return pBrush != nullptr && !pBrush->IsEmpty();
}

// One torn edge of a wavy break: along the edge at `at` (y of a vertical axis' break, x of a
// horizontal one's), every half step between the edge and the edge moved by the amplitude.
void AddScaleBreakWave(CZUVIPointsArray& points, BOOL vertical, double at, double amplitude, double start, double end,
                       double halfStep)
{
    const double direction = end >= start ? 1. : -1.;
    const int count = int(std::min(std::abs(end - start) / halfStep, 100000.)) + 1;
    for (int k = 0; k <= count; ++k)
    {
        const double along = start + direction * k * halfStep;
        const double across = at + (k % 2 != 0 ? amplitude : 0.);
        points.Add(vertical ? CZUVIPoint(along, across) : CZUVIPoint(across, along));
    }
}
}  // namespace

// The break fills only its own band (never the whole chart through a clip, which would paint
// over everything where the clip failed).
void CZUVIChartVisualObject::OnDrawScaleBreak(CZUVIGraphicsManager* pGM, const ZUVIChartScaleBreakDraw& breakDraw)
{
    if (pGM == nullptr || breakDraw.pAxis == nullptr)
        return;
    CZUVIRect band = breakDraw.band;
    band.top = std::max(band.top, breakDraw.plot.top);
    if (band.Width() <= 0. || band.Height() <= 0.)
        return;
    const BOOL vertical = breakDraw.pAxis->IsVertical();
    const double gap = vertical ? band.Height() : band.Width();
    int style = breakDraw.style;
    if ((style == 4 || style == 5) && gap <= 3.)
        style = 2;
    const auto fill = [&](const CZUVIRect& rect)
    {
        if (!rect.IsRectEmpty() && HasScaleBreakBrush(breakDraw.pFill))
            pGM->FillRectangle(rect, *breakDraw.pFill);
    };
    const BOOL lined = HasScaleBreakBrush(breakDraw.pLine);
    const auto line = [&](double x1, double y1, double x2, double y2)
    {
        if (lined)
            pGM->DrawLineCoords(x1, y1, x2, y2, *breakDraw.pLine, breakDraw.width, breakDraw.pStyle);
    };
    const double l = band.left, r = band.right, t = band.top, b = band.bottom;
    switch (style)
    {
    case 1:
        fill(CZUVIRect(l + 1., t - 1., r - 1., b + 1.));
        fill(CZUVIRect(l - 1., t, r + 1., b));
        break;
    case 2:
        if (vertical)
        {
            fill(CZUVIRect(l - 2., t, r + 2., b));
            line(l - .5, t, r + .5, t);
            line(l - .5, b, r + .5, b);
        }
        else
        {
            fill(CZUVIRect(l, t - 2., r, b + 2.));
            line(l, t - .5, l, b + .5);
            line(r, t - .5, r, b + .5);
        }
        break;
    case 3:
        fill(band);
        if (lined)
            pGM->DrawRectangle(band, *breakDraw.pLine, breakDraw.width, breakDraw.pStyle);
        break;
    case 4:
    case 5:
        DrawScaleBreakWaves(pGM, breakDraw, band, style == 4);
        break;
    default:
        break;
    }
}

void CZUVIChartVisualObject::DrawScaleBreakWaves(CZUVIGraphicsManager* pGM, const ZUVIChartScaleBreakDraw& breakDraw,
                                                 const CZUVIRect& band, BOOL smooth)
{
    const CZUVIChartAxis& axis = *breakDraw.pAxis;
    const BOOL vertical = axis.IsVertical();
    const double gap = vertical ? band.Height() : band.Width();
    const double amplitude = gap / 2. - 1.;
    const double step = amplitude * (smooth ? 8. : 2.);
    // The waves start just outside the band at the axis line's end and run one step past the other.
    const double low = vertical ? band.left : band.top, high = vertical ? band.right : band.bottom;
    const double axisAt = vertical ? axis.GetStartPoint().x : axis.GetStartPoint().y;
    const BOOL fromLow = std::abs(axisAt - low) <= std::abs(axisAt - high);
    const double start = fromLow ? low - 1. : high + 1.;
    const double end = fromLow ? high + step : low - step;
    CZUVIPointsArray first, second;
    AddScaleBreakWave(first, vertical, vertical ? band.top : band.left, amplitude, start, end, step / 2.);
    AddScaleBreakWave(second, vertical, vertical ? band.bottom : band.right, amplitude - 1.5, start, end, step / 2.);
    if (HasScaleBreakBrush(breakDraw.pFill))
    {
        CZUVIPointsArray outline;
        outline.Append(first);
        for (INT_PTR i = second.GetSize() - 1; i >= 0; --i)
            outline.Add(second[i]);
        CZUVIPolygonGeometry area(outline, 1);
        pGM->FillGeometry(area, *breakDraw.pFill);
    }
    if (!HasScaleBreakBrush(breakDraw.pLine))
        return;
    // The lines stop at the band, widened on the side the waves swing to.
    CZUVIRect clip = band;
    (vertical ? clip.bottom : clip.right) += breakDraw.width + amplitude;
    pGM->SetClipRect(clip);
    for (CZUVIPointsArray* pPoints : {&first, &second})
    {
        if (smooth)
        {
            CZUVISplineGeometry wave;
            wave.SetPoints(*pPoints, CZUVISplineGeometry::kChordLength, 0);
            pGM->DrawGeometry(wave, *breakDraw.pLine, breakDraw.width, breakDraw.pStyle);
        }
        else
        {
            CZUVIPolygonGeometry wave(*pPoints, 0);
            pGM->DrawGeometry(wave, *breakDraw.pLine, breakDraw.width, breakDraw.pStyle);
        }
    }
    pGM->ReleaseClipArea();
}
