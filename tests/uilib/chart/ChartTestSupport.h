#pragma once
// What the chart tests share: a chart that measures every text as 6 pixels per character and 12
// high, so that sizes and layouts are exact without a device context.

#include "tests/uilib/drawing/TestDib.h"
#include "uilib/chart/axes/ZUVIChartAxisKinds.h"
#include "uilib/chart/series/ZUVIChartSeries.h"
#include "uilib/chart/engine3d/ZUVIChartShape3D.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace charttest
{
constexpr double kCharWidth = 6.;
constexpr double kTextHeight = 12.;

class CMeasuredChart : public CZUVIChartVisualObject
{
public:
    CZUVISize OnGetTextSize(CZUVIGraphicsManager*, const CString& text, CZUVITextFormat&, double) override
    {
        ++m_nMeasured;
        return text.IsEmpty() ? CZUVISize() : CZUVISize(kCharWidth * text.GetLength(), kTextHeight);
    }

    int m_nMeasured = 0;
};

// A chart that shows its plot alone, without title or legend, in the rect.
inline void ShowPlotOnly(CZUVIChartVisualObject& chart, const CZUVIRect& rect)
{
    chart.m_bShowTitle = FALSE;
    chart.m_nLegendPosition = CZUVIChartVisualObject::LegendNone;
    chart.SetRect(rect);
}

// A vertical axis of the chart placed from y = 400 up to y = 100 at x = 50.
inline void PlaceVertical(CZUVIChartAxis& axis)
{
    axis.SetEndPoints(CZUVIPoint(50., 400.), CZUVIPoint(50., 100.));
}

inline void PlaceHorizontal(CZUVIChartAxis& axis, double from, double to, double y = 400.)
{
    axis.SetEndPoints(CZUVIPoint(from, y), CZUVIPoint(to, y));
}

// A line series on the chart's primary axes holding the values.
inline CZUVIChartSeries* AddLine(CZUVIChartVisualObject& chart, std::initializer_list<double> values,
                                 int chartType = CZUVIChartSeries::TypeSimple)
{
    auto* pSeries = new CZUVIChartSeries(&chart, 1, chartType);
    chart.AddSeries(pSeries);
    for (const double value : values)
        pSeries->AddDataPoint(value);
    return pSeries;
}

// Paints the object (a chart or a legend) over the whole DIB, first filled with the paper colour,
// through the manager; false when the manager could not begin drawing.
[[nodiscard]] inline bool DrawInto(CZUVIBaseVisualObject& object, TestDib& dib, CZUVIGraphicsManager& manager,
                                   DWORD paper, DWORD drawFlags = VISUAL_DRAW_STATIC)
{
    dib.Fill(paper);
    manager.BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, dib.Width(), dib.Height()));
    const bool began = manager.BeginDraw();
    if (began)
    {
        object.OnDraw(&manager, object.GetRect(), drawFlags);
        manager.EndDraw();
    }
    manager.BindDCEx(nullptr, FALSE);
    return began;
}

// The same through a manager of the kind made for this one paint.
[[nodiscard]] inline bool DrawInto(CZUVIBaseVisualObject& object, TestDib& dib, int managerKind, DWORD paper,
                                   DWORD drawFlags = VISUAL_DRAW_STATIC)
{
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(managerKind, FALSE));
    return DrawInto(object, dib, *pGM, paper, drawFlags);
}
// A series of the category on the chart's primary axes holding the values.
inline CZUVIChartSeries* AddSeriesOf(CZUVIChartVisualObject& chart, int category, std::initializer_list<double> values)
{
    CZUVIChartSeries* pSeries = chart.CreateSeries(category, 1);
    chart.AddSeries(pSeries);
    for (const double value : values)
        pSeries->AddDataPoint(value);
    return pSeries;
}

inline COLORREF PixelAt(const TestDib& dib, const CZUVIPoint& pt)
{
    const DWORD pixel = dib.Pixel(int(pt.x), int(pt.y));
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

inline bool NearColour(COLORREF a, COLORREF b, int tolerance)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// The pixels of two pictures of one size whose colours differ by more than the tolerance in a channel.
inline int DifferentPixels(const TestDib& first, const TestDib& second, int tolerance)
{
    int different = 0;
    for (int y = 0; y < first.Height(); ++y)
        for (int x = 0; x < first.Width(); ++x)
            different +=
                NearColour(PixelAt(first, CZUVIPoint(x, y)), PixelAt(second, CZUVIPoint(x, y)), tolerance) ? 0 : 1;
    return different;
}

// The area a closed polygon encloses, by the shoelace sum.
inline double PolygonArea(const std::vector<CZUVIPoint>& polygon)
{
    double twice = 0.;
    for (size_t i = 0; i < polygon.size(); ++i)
    {
        const CZUVIPoint& a = polygon[i];
        const CZUVIPoint& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2.;
}

// Whether a side of the solid that faces the viewer lies over the screen point.
inline bool ShapeCovers(const CZUVIChartShape3D& shape, const CZUVIPoint& pt)
{
    for (int side = 0; side < shape.GetSideCount(); ++side)
    {
        if (!shape.GetSide(side).m_bFrontFacing)
            continue;
        CZUVIPointsArray points;
        shape.GetSidePoints(points, side, CZUVIChartShape3D::PointsScreen);
        int positive = 0, negative = 0;
        for (int i = 0; i < points.GetSize(); ++i)
        {
            const CZUVIPoint& a = points[i];
            const CZUVIPoint& b = points[(i + 1) % points.GetSize()];
            const double cross = (b.x - a.x) * (pt.y - a.y) - (b.y - a.y) * (pt.x - a.x);
            positive += cross > 0. ? 1 : 0;
            negative += cross < 0. ? 1 : 0;
        }
        if (positive == points.GetSize() || negative == points.GetSize())
            return true;
    }
    return false;
}

// Runs this thread's messages (timers and animations arrive through them) until done or the deadline;
// answers whether done came first.
inline bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds = 2000)
{
    const DWORD start = ::GetTickCount();
    MSG message;
    while (!done())
    {
        if (::GetTickCount() - start > milliseconds)
            return false;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageW(&message);
        ::Sleep(2);
    }
    return true;
}
}  // namespace charttest
