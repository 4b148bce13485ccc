/*
 * Draws stock series as price items and draws their legend keys. OnDrawSeries passes the line
 * kinds to the line renderer; for bars and candles it reads screen points that must already be
 * set, the open from the main series and high, low and close from its children 0, 1 and 2. Each
 * visible index becomes a StockItem, which OnDrawStockItem sends to the bar or the candle method,
 * and that method also stores the item's screen rect in the series. Legend keys of a series run
 * through the same methods with a made-up item, while legend entry keys are drawn from the entry's
 * format alone.
 */
#include "uilib/chart/renderers/ZUVIStockChartImpl.h"

#include "uilib/chart/axes/ZUVIChartAxis.h"
#include "uilib/chart/legend/ZUVIChartLegendVisualObject.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/model/ZUVIChartThemeColors.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(CZUVIStockChartImpl, CZUVILineChartImpl)

namespace
{
constexpr double kBarKeySize = 20.;

BOOL IsBarsOrCandles(const CZUVIChartSeries* pSeries)
{
    // The const_cast only satisfies the macro; the series is just queried. A null or unrelated
    // series gives null here and so FALSE.
    const auto* pStock = DYNAMIC_DOWNCAST(CZUVIBaseChartStockSeries, const_cast<CZUVIChartSeries*>(pSeries));
    // Relies on the enum's order: a kind placed before StockCandles would count as a bar or
    // candle, and OnDrawStockItem draws whatever is not StockBars as a candle.
    return pStock != nullptr && pStock->GetStockKind() <= StockCandles;
}

// The first value the point shows: its animated one while it animates.
double CurrentValue(CZUVIChartDataPoint& point)
{
    const CZUVIChartValueArray& values =
        IsAllEmpty(point.GetAnimatedValues()) ? point.GetValues() : point.GetAnimatedValues();
    // As the animated value is preferred, an item can switch between rising and falling formats
    // while it animates.
    return GetChartValueAt(values, 0).GetValue();
}

// Switches antialiasing off for a scope: bars and candles stay on whole pixels.
class CAntialiasingOff
{
public:
    // The former state is read in the initialiser list, before the body switches antialiasing off.
    explicit CAntialiasingOff(CZUVIGraphicsManager& gm) : m_gm(gm), m_bWas(gm.IsAntialiasingEnabled())
    {
        m_gm.EnableAntialiasing(FALSE);
    }
    // Restores the former state instead of switching on, so a caller that had antialiasing off
    // keeps it off. As a destructor it also runs on early returns.
    ~CAntialiasingOff() { m_gm.EnableAntialiasing(m_bWas); }
    // A copy would restore the state a second time, at the end of its own scope.
    CAntialiasingOff(const CAntialiasingOff&) = delete;
    CAntialiasingOff& operator=(const CAntialiasingOff&) = delete;

private:
    // Held by reference, so the manager must outlive this object.
    CZUVIGraphicsManager& m_gm;
    BOOL m_bWas;
};

// A line of a legend entry's key, in the key's line format.
void DrawKeyLine(CZUVIGraphicsManager& gm, const CZUVIPoint& from, const CZUVIPoint& to,
                 ZUVIChartLegendCellFormat& format)
{
    gm.DrawLine(from, to, format.m_keyLine.m_brLine, format.m_keyLine.GetScaledWidth(),
                &format.m_keyLine.m_strokeStyle);
}

// An empty falling brush falls back to the series' line brush, so that falling items always show.
CZUVIBrush& FallingBrush(CZUVIBrush& own, CZUVIBrush& seriesLine)
{
    // Returns one of the two arguments by reference, so the result lives only as long as the brush
    // passed in.
    return own.IsEmpty() ? seriesLine : own;
}
}  // namespace

CZUVISize CZUVIStockChartImpl::GetLegendKeySize(const CZUVIChartSeries* pSeries) const
{
    if (!IsBarsOrCandles(pSeries))
        return CZUVILineChartImpl::GetLegendKeySize(pSeries);
    // Without a chart there is no scale ratio, so the key keeps its unscaled size of 20 by 20;
    // with a ratio of 1.5 it would be 30 by 30.
    if (m_pChart == nullptr)
        return CZUVISize(kBarKeySize, kBarKeySize);
    return CZUVISize(kBarKeySize * m_pChart->GetScaleRatio().cx, kBarKeySize * m_pChart->GetScaleRatio().cy);
}

// The scale comes from the cell format, so this works without a chart, and the size is the same
// for bars, candles and line kinds.
CZUVISize CZUVIStockChartImpl::GetLegendEntryKeySize(const ZUVIChartLegendCellFormat& format) const
{
    return CZUVISize(kBarKeySize * format.m_sizeScaleRatio.cx, kBarKeySize * format.m_sizeScaleRatio.cy);
}

void CZUVIStockChartImpl::OnCalcScreenPosition(CZUVIChartDataPoint* pPoint, const CZUVIRect& plot,
                                               CZUVIChartSeries* pSeries, int index)
{
    const auto* pStock = DYNAMIC_DOWNCAST(CZUVIBaseChartStockSeries, pSeries);
    // Only the main series of a line kind is placed here. For bars and candles the call leaves the
    // point untouched.
    if (pStock != nullptr && pStock->IsMainStockSeries() && !IsBarsOrCandles(pSeries))
        CZUVILineChartImpl::OnCalcScreenPosition(pPoint, plot, pSeries, index);
}

// Takes the pixels available to one X position, then the series' percentage of them, halved and
// rounded down. For example, 20 pixels at 70 percent give 7, and 15 pixels give 5.25, so 5.
int CZUVIStockChartImpl::CalcHalfWidth(const CZUVIChartStockSeries& series) const
{
    const CZUVIChartAxis* pX = series.GetAxis(0);
    if (pX == nullptr)
        return 0;
    double unit = pX->GetCategoryPixelWidth();
    if (pX->IsFixedIntervalMode())
    {
        const CZUVISize ratio = m_pChart != nullptr ? m_pChart->GetScaleRatio() : CZUVISize(1., 1.);
        // The interval is shared by its values; the lower bound of 1 keeps a count of zero from
        // dividing by zero. The scale ratio is taken along the axis' own direction.
        unit =
            pX->GetIntervalWidth() * (pX->IsVertical() ? ratio.cy : ratio.cx) / std::max(pX->GetValuesPerInterval(), 1);
    }
    else if (pX->IsDateAxis() && !pX->IsIndexedMode())
        unit *= pX->GetMajorUnit() * .5;
    const double half = std::floor(series.m_nBarWidthPercent * unit / 100. * .5);
    // Converting a NaN or an oversized double to int is undefined, hence the finite test and the
    // 1e6 cap. A result of 0 leaves a bar without visible ticks and a candle without a body.
    return std::isfinite(half) && half > 0. ? int(std::min(half, 1e6)) : 0;
}

void CZUVIStockChartImpl::OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries)
{
    auto* pStock = DYNAMIC_DOWNCAST(CZUVIChartStockSeries, pSeries);
    // A series that is not the main one draws nothing itself, because the main one draws all four
    // values.
    if (pGM == nullptr || m_pChart == nullptr || pStock == nullptr || !pStock->IsMainStockSeries())
        return;
    if (!IsBarsOrCandles(pStock))
    {
        // The series answers its screen points by kind: the line runs through the value it shows.
        CZUVILineChartImpl::OnDrawSeries(pGM, plot, pStock);
        return;
    }
    const CZUVIChartAxis* pX = pStock->GetAxis(0);
    // Children 0, 1 and 2 are read below, so all three must exist.
    if (pX == nullptr || pStock->GetChildCount() < 3)
        return;
    const int halfWidth = CalcHalfWidth(*pStock);
    const CAntialiasingOff crisp(*pGM);
    for (int i = pStock->GetFirstVisibleIndex(); i <= pStock->GetLastVisibleIndex(); ++i)
    {
        CZUVIChartDataPoint* pOpen = pStock->GetDataPointAt(i);
        CZUVIChartDataPoint* pClose = pStock->GetChild(2)->GetDataPointAt(i);
        // An item needs all four values: if one is empty at this index, the whole item is skipped.
        // The pointer tests come first because both points are dereferenced below.
        const BOOL placed = pOpen != nullptr && pClose != nullptr && !pStock->IsDataPointEmpty(i) &&
                            !pStock->GetChild(0)->IsDataPointEmpty(i) && !pStock->GetChild(1)->IsDataPointEmpty(i) &&
                            !pStock->GetChild(2)->IsDataPointEmpty(i);
        if (!placed)
            continue;
        // The comparison is strict, so an item whose close equals its open, say 10 and 10, takes
        // the falling formats.
        const StockItem item{pStock->GetDataPointScreenPoint(i, 0), pStock->GetChild(0)->GetDataPointScreenPoint(i, 0),
                             pStock->GetChild(1)->GetDataPointScreenPoint(i, 0), pClose->m_arScreenPoints[0],
                             CurrentValue(*pClose) > CurrentValue(*pOpen)};
        OnDrawStockItem(pGM, *pStock, i, item, halfWidth, pX->IsVertical());
    }
}

void CZUVIStockChartImpl::OnDrawStockItem(CZUVIGraphicsManager* pGM, CZUVIChartStockSeries& series, int index,
                                          const StockItem& item, int halfWidth, BOOL verticalX)
{
    if (series.GetStockKind() == StockBars)
        OnDrawStockBar(pGM, series, index, item, halfWidth, verticalX);
    else
        OnDrawCandle(pGM, series, index, item, halfWidth, verticalX);
}

// Needs a graphics manager and a chart, which OnDrawSeries and OnDrawLegendKey check before they
// get here. Without a format nothing is drawn and the stored rect stays as it was.
void CZUVIStockChartImpl::OnDrawStockBar(CZUVIGraphicsManager* pGM, CZUVIChartStockSeries& series, int index,
                                         const StockItem& item, int halfWidth, BOOL verticalX)
{
    ZUVISeriesColorRefs colors;
    ZUVIChartFormatSeries* pFormat = m_pChart->GetSeriesColors(&series, index, colors);
    if (pFormat == nullptr)
        return;
    // A rising bar uses the format found for its point, a falling one the series-wide down line.
    const ZUVIChartFormatLine& line = item.rising ? pFormat->m_element.m_outline : series.m_formatDownLine;
    CZUVIBrush& brush = item.rising ? *colors.Line : FallingBrush(series.m_formatDownLine.m_brLine, *colors.Line);
    const double width = line.GetScaledWidth();
    // With a vertical X axis the ticks run along y instead: open towards smaller y, close towards
    // larger.
    const CZUVIPoint openEnd =
        verticalX ? CZUVIPoint(item.open.x, item.open.y - halfWidth) : CZUVIPoint(item.open.x - halfWidth, item.open.y);
    const CZUVIPoint closeEnd = verticalX ? CZUVIPoint(item.close.x, item.close.y + halfWidth)
                                          : CZUVIPoint(item.close.x + halfWidth, item.close.y);
    pGM->DrawLine(item.high, item.low, brush, width, &line.m_strokeStyle);
    pGM->DrawLine(item.open, openEnd, brush, width, &line.m_strokeStyle);
    pGM->DrawLine(item.close, closeEnd, brush, width, &line.m_strokeStyle);
    const CZUVIRect ticks = Normalized(CZUVIRect(openEnd.x, openEnd.y, closeEnd.x, closeEnd.y));
    const CZUVIRect range = Normalized(CZUVIRect(item.high.x, item.high.y, item.low.x, item.low.y));
    // The ticks bound the rect across the item and the high-low range bounds it along the values.
    // With open (100, 50), close (100, 30), high at y 20, low at y 60 and a half width of 7, the
    // rect is (93, 20, 107, 60).
    series.SetDataPointScreenRect(index, verticalX ? CZUVIRect(range.left, ticks.top, range.right, ticks.bottom)
                                                   : CZUVIRect(ticks.left, range.top, ticks.right, range.bottom));
}

void CZUVIStockChartImpl::OnDrawCandle(CZUVIGraphicsManager* pGM, CZUVIChartStockSeries& series, int index,
                                       const StockItem& item, int halfWidth, BOOL verticalX)
{
    ZUVISeriesColorRefs colors;
    ZUVIChartFormatSeries* pFormat = m_pChart->GetSeriesColors(&series, index, colors);
    if (pFormat == nullptr)
        return;
    const ZUVIChartFormatArea& area = item.rising ? pFormat->m_element : series.m_formatDownArea;
    CZUVIBrush& line =
        item.rising ? *colors.Line : FallingBrush(series.m_formatDownArea.m_outline.m_brLine, *colors.Line);
    // An empty falling fill falls back to the line brush, not to the rising fill, so a falling
    // candle is then filled in the line's colour.
    CZUVIBrush& fill = item.rising ? *colors.Fill : FallingBrush(series.m_formatDownArea.m_brFill, *colors.Line);
    const double width = area.m_outline.GetScaledWidth();
    // Both sides are measured from the open point. Normalized is needed because close may lie on
    // either side of open.
    const CZUVIRect body =
        verticalX ? Normalized(CZUVIRect(item.open.x, item.open.y - halfWidth, item.close.x, item.open.y + halfWidth))
                  : Normalized(CZUVIRect(item.open.x - halfWidth, item.open.y, item.open.x + halfWidth, item.close.y));
    // The wick goes first, so that the body is painted over it.
    pGM->DrawLine(item.high, item.low, line, width, &area.m_outline.m_strokeStyle);
    const double bodyWidth = verticalX ? body.Height() : body.Width();
    // Only the width across the item is tested: a half width of 0 leaves just the wick, while a
    // candle with equal open and close still gets its flat body.
    if (bodyWidth > 1.)
        m_pChart->OnDrawChartRect(pGM, body, &fill, &line, width, &area.m_outline.m_strokeStyle);
    const CZUVIRect range = Normalized(CZUVIRect(item.high.x, item.high.y, item.low.x, item.low.y));
    series.SetDataPointScreenRect(index, verticalX ? CZUVIRect(range.left, body.top, range.right, body.bottom)
                                                   : CZUVIRect(body.left, range.top, body.right, range.bottom));
}

// For a key rect (0, 0, 20, 20) the points all have x 10, with high at y 0, open at 5, close at 15
// and low at 20. The rising flag is set directly, not worked out from the points.
CZUVIStockChartImpl::StockItem CZUVIStockChartImpl::KeyItem(const CZUVIRect& rect)
{
    const double cx = (rect.left + rect.right) / 2.;
    const double quarter = rect.Height() / 4.;
    return StockItem{CZUVIPoint(cx, rect.top + quarter), CZUVIPoint(cx, rect.top), CZUVIPoint(cx, rect.bottom),
                     CZUVIPoint(cx, rect.bottom - quarter), TRUE};
}

void CZUVIStockChartImpl::OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                          ZUVIChartFormatSeries& format, CZUVIChartSeries* pSeries, int index)
{
    auto* pStock = DYNAMIC_DOWNCAST(CZUVIChartStockSeries, pSeries);
    // The line renderer also takes the call when the manager or the chart is null, as the item
    // methods below need both.
    if (!IsBarsOrCandles(pSeries) || pStock == nullptr || pGM == nullptr || m_pChart == nullptr)
    {
        CZUVILineChartImpl::OnDrawLegendKey(pGM, rect, format, pSeries, index);
        return;
    }
    // The key is drawn by the series' own rules; keep the rect the series had at the point.
    const CZUVIRect saved = pStock->GetDataPointScreenRect(index);
    const CAntialiasingOff crisp(*pGM);
    // The colours come from the series and index, not from the format argument. A key 20 wide
    // gives a half width of 5, so the item spans half the key, and it is drawn upright whatever
    // the X axis' direction.
    OnDrawStockItem(pGM, *pStock, index, KeyItem(rect), int(rect.Width() / 4.), FALSE);
    pStock->SetDataPointScreenRect(index, saved);
}

void CZUVIStockChartImpl::OnDrawLegendEntryKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                               ZUVIChartLegendCellFormat& format, CZUVIChartSeries* pSeries)
{
    const auto* pStock = DYNAMIC_DOWNCAST(CZUVIBaseChartStockSeries, pSeries);
    if (!IsBarsOrCandles(pSeries) || pGM == nullptr)
    {
        CZUVILineChartImpl::OnDrawLegendEntryKey(pGM, rect, format, pSeries);
        return;
    }
    const CAntialiasingOff crisp(*pGM);
    // pStock cannot be null here: IsBarsOrCandles succeeds only if the same downcast does.
    if (pStock->GetStockKind() == StockBars)
        OnDrawStockBarKey(pGM, rect, format);
    else
        OnDrawCandleKey(pGM, rect, format);
}

void CZUVIStockChartImpl::OnDrawStockBarKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                            ZUVIChartLegendCellFormat& format)
{
    const StockItem item = KeyItem(rect);
    const double quarter = rect.Width() / 4.;
    DrawKeyLine(*pGM, item.high, item.low, format);
    DrawKeyLine(*pGM, item.open, CZUVIPoint(item.open.x - quarter, item.open.y), format);
    DrawKeyLine(*pGM, item.close, CZUVIPoint(item.close.x + quarter, item.close.y), format);
}

void CZUVIStockChartImpl::OnDrawCandleKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                          ZUVIChartLegendCellFormat& format)
{
    const StockItem item = KeyItem(rect);
    const double quarter = rect.Width() / 4.;
    DrawKeyLine(*pGM, item.high, item.low, format);
    // KeyItem puts open above close, so this rect needs no normalising.
    const CZUVIRect body(item.open.x - quarter, item.open.y, item.open.x + quarter, item.close.y);
    // The body is half the key's width, so a key 2 pixels wide or less shows only the wick, as
    // does one drawn without a chart.
    if (body.Width() > 1. && m_pChart != nullptr)
        m_pChart->OnDrawChartRect(pGM, body, &format.m_brKeyFill, &format.m_keyLine.m_brLine,
                                  format.m_keyLine.GetScaledWidth(), &format.m_keyLine.m_strokeStyle);
}
