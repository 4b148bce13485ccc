#pragma once
// Renderers of pyramid and funnel series: each section is a band of the body drawn by the graphics
// manager, flat or with depth. Hit tests and label anchors rebuild the section's drawn outline.

#include "uilib/chart/renderers/ZUVIPieChartImpl.h"
#include "uilib/graphics/types/ZUVIPointsArray.h"

class CZUVIChartPyramidSeries;

class CZUVIPyramidChartImpl : public CZUVIPercentChartImpl
{
    DECLARE_DYNCREATE(CZUVIPyramidChartImpl)

public:
    // A section's outline: a polygon, with depth the ellipses of its round rims, and the points on
    // its left and right sides at its middle height.
    struct SectionShape
    {
        CZUVIPointsArray polygon;
        std::vector<CZUVIEllipse> rims;
        CZUVIPoint left, right;
    };

    explicit CZUVIPyramidChartImpl(CZUVIChartVisualObject* pChart = nullptr, BOOL is3D = FALSE)
        : CZUVIPercentChartImpl(pChart, is3D)
    {
        m_bReversedDrawing = TRUE;
    }

    // The section's full-width band.
    void OnCalcScreenPosition(CZUVIChartDataPoint* pPoint, const CZUVIRect& plot, CZUVIChartSeries* pSeries,
                              int index) override;
    // Outside labels hang on the section's side, inner ones at its centre.
    CZUVIPoint GetDataPointAnchor(const CZUVIChartSeries* pSeries, int index) const override;
    // Inside labels at the section's top or bottom; outside ones level with their anchor, beside the
    // section or, aligned, in a column at the cell's edge.
    void OnCalcDataLabelPosition(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries,
                                 int index) override;
    BOOL HitTestDataPoint(const CZUVIPoint& point, CZUVIChartSeries* pSeries, int index) const override;
    void OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartFormatSeries& format,
                         CZUVIChartSeries* pSeries, int index) override;
    void OnDrawLegendEntryKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartLegendCellFormat& format,
                              CZUVIChartSeries* pSeries) override;
    void OnDrawDataPoint(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries, int index) override
    {
        OnDrawSection(pGM, pSeries, index);
    }
    virtual void OnDrawSection(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries, int index);
    // FALSE for a point without a section.
    virtual BOOL CalcSectionShape(const CZUVIChartPyramidSeries& series, int index, SectionShape& shape) const;

protected:
    // The inner rect and the section's (top, bottom) offsets; FALSE without a section.
    static BOOL GetSection(const CZUVIChartSeries& series, int index, CZUVIRect& inner, CZUVIPoint& offsets);
    // The depth the body is drawn with.
    double GetDepth(const CZUVIChartPyramidSeries& series, const CZUVIRect& inner) const;
};

class CZUVIFunnelChartImpl : public CZUVIPyramidChartImpl
{
    DECLARE_DYNCREATE(CZUVIFunnelChartImpl)

public:
    explicit CZUVIFunnelChartImpl(CZUVIChartVisualObject* pChart = nullptr, BOOL is3D = FALSE)
        : CZUVIPyramidChartImpl(pChart, is3D)
    {
        m_bReversedDrawing = FALSE;
        m_bReversedHitTest = TRUE;
    }

    void OnDrawDataPoint(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries, int index) override
    {
        OnDrawFunnelSection(pGM, pSeries, index);
    }
    virtual void OnDrawFunnelSection(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries, int index);
    BOOL CalcSectionShape(const CZUVIChartPyramidSeries& series, int index, SectionShape& shape) const override;
};
