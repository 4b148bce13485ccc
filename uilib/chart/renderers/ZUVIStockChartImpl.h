#pragma once
// Stock series: each X position as an OHLC bar (a high-low line with the open tick to the left and
// the close tick to the right) or a candlestick (a high-low wick and a body between open and
// close), in the series' formats when it rises and in the falling formats otherwise; the line
// kinds draw one of the values as a line.

#include "uilib/chart/renderers/ZUVILineChartImpl.h"

class CZUVIChartStockSeries;

class CZUVIStockChartImpl : public CZUVILineChartImpl
{
    DECLARE_DYNCREATE(CZUVIStockChartImpl)

public:
    explicit CZUVIStockChartImpl(CZUVIChartVisualObject* pChart = nullptr) : CZUVILineChartImpl(pChart) {}

    CZUVISize GetLegendKeySize(const CZUVIChartSeries* pSeries) const override;
    CZUVISize GetLegendEntryKeySize(const ZUVIChartLegendCellFormat& format) const override;
    void OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartFormatSeries& format,
                         CZUVIChartSeries* pSeries, int index) override;
    void OnDrawLegendEntryKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartLegendCellFormat& format,
                              CZUVIChartSeries* pSeries) override;
    void OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries) override;
    // Bars and candles store their rects while they are drawn; line kinds place points as lines do.
    void OnCalcScreenPosition(CZUVIChartDataPoint* pPoint, const CZUVIRect& plot, CZUVIChartSeries* pSeries,
                              int index) override;

    // Half the width of a bar or candle on the series' X axis, in pixels.
    int CalcHalfWidth(const CZUVIChartStockSeries& series) const;

protected:
    // The screen points of one X position, open, high, low and close.
    struct StockItem
    {
        CZUVIPoint open, high, low, close;
        BOOL rising;
    };
    virtual void OnDrawStockItem(CZUVIGraphicsManager* pGM, CZUVIChartStockSeries& series, int index,
                                 const StockItem& item, int halfWidth, BOOL verticalX);
    // One item of each kind; each stores the item's screen rect.
    virtual void OnDrawStockBar(CZUVIGraphicsManager* pGM, CZUVIChartStockSeries& series, int index,
                                const StockItem& item, int halfWidth, BOOL verticalX);
    virtual void OnDrawCandle(CZUVIGraphicsManager* pGM, CZUVIChartStockSeries& series, int index,
                              const StockItem& item, int halfWidth, BOOL verticalX);
    // The legend entry's key of each kind, in the entry's key format.
    virtual void OnDrawCandleKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartLegendCellFormat& format);
    virtual void OnDrawStockBarKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartLegendCellFormat& format);
    // A rising item of the key rect's size: ticks and body a quarter of the key in.
    static StockItem KeyItem(const CZUVIRect& rect);
};
