#pragma once
// The segments of a line that a renderer draws one by one through the chart's line painter,
// gathered by the painter's own body while they share a look and drawn together by one call of
// the graphics manager, each still a line of its own (no joins). Wine's GDI+ turns the chart's
// clips into a region on every call, which made a line of ten thousand segments take a second.
// The painter is still called for every segment, in order: one overridden without the library's
// body draws as it did. Only GDI+ gathers, and only plain opaque lines without dashes of their
// own, which it draws at once pixel for pixel as one by one.

#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/resources/ZUVIBrush.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"

#include <vector>

class CZUVIChartLineRun
{
public:
    // Open on the chart while it lives; what it gathered is drawn by Flush, which its opener calls
    // at the end of the line (an ending by an exception draws nothing more).
    CZUVIChartLineRun(CZUVIChartVisualObject& chart, CZUVIGraphicsManager& gm)
        : m_chart(chart), m_pOuter(chart.m_pLineRun), m_gm(gm),
          m_bGathers(gm.GetType() == CZUVIGraphicsManager::kGdiPlus)
    {
        chart.m_pLineRun = this;
    }
    ~CZUVIChartLineRun() { m_chart.m_pLineRun = m_pOuter; }
    CZUVIChartLineRun(const CZUVIChartLineRun&) = delete;
    CZUVIChartLineRun& operator=(const CZUVIChartLineRun&) = delete;

    // FALSE when the segment is to be drawn at once; what was gathered before it is drawn by then.
    BOOL Add(CZUVIGraphicsManager& gm, const CZUVIPoint& from, const CZUVIPoint& to, const CZUVIBrush& brush,
             double width, const CZUVIStrokeStyle& style)
    {
        if (!m_bGathers || &gm != &m_gm || !IsPlain(brush, style))
        {
            Flush();
            return FALSE;
        }
        if (!m_ends.empty() && !(brush == m_brush && width == m_dblWidth && style == m_style))
            Flush();
        if (m_ends.empty())
        {
            m_brush = brush;
            m_dblWidth = width;
            m_style = style;
        }
        m_ends.insert(m_ends.end(), {from, to});
        return TRUE;
    }

    // A single segment goes through DrawLine, as it went before.
    void Flush()
    {
        if (m_ends.size() == 2)
            m_gm.DrawLine(m_ends[0], m_ends[1], m_brush, m_dblWidth, &m_style);
        else if (!m_ends.empty())
            m_gm.DrawLineSegments(m_ends, m_brush, m_dblWidth, &m_style);
        m_ends.clear();
    }

private:
    // Brush equality leaves out a gradient's points and style equality a custom dash array: a look
    // is gathered only where those take no part.
    static BOOL IsPlain(const CZUVIBrush& brush, const CZUVIStrokeStyle& style)
    {
        return brush.GetTexture().IsEmpty() && brush.GetGradientType() == CZUVIBrush::kGradientSolid &&
               brush.GetColor().a >= 1. && brush.GetOpacity() >= 1. &&
               style.GetDashStyle() != CZUVIStrokeStyle::kDashStyleCustom;
    }

    CZUVIChartVisualObject& m_chart;
    CZUVIChartLineRun* const m_pOuter;
    CZUVIGraphicsManager& m_gm;
    const BOOL m_bGathers;
    CZUVIBrush m_brush;
    double m_dblWidth = 0.;
    CZUVIStrokeStyle m_style;
    // Two points a segment.
    std::vector<CZUVIPoint> m_ends;
};
