// The chart's primitive painters drawn into bitmaps through GDI and GDI+: element ellipses and
// geometries with the brushes of their kind, the inner ring of filled ellipses, bevelled rects that
// follow the chart's scale, and series lines that may be hidden or take their 3-D width.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "tests/uilib/drawing/TestDib.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace
{
using charttest::CMeasuredChart;

constexpr int kPainterSide = 320;
constexpr DWORD kPainterBlack = 0x000000;
constexpr DWORD kPainterRed = 0xFF0000;
constexpr DWORD kPainterBlue = 0x0000FF;
const int kPainterKinds[] = {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus};

DWORD PainterRgb(const TestDib& dib, int x, int y)
{
    return dib.Pixel(x, y) & 0xFFFFFF;
}

DWORD PainterPixelOf(COLORREF color)
{
    return DWORD(GetRValue(color)) << 16 | DWORD(GetGValue(color)) << 8 | GetBValue(color);
}

// Paints into a black bitmap through a manager of the kind.
void PaintInto(int kind, TestDib& dib, const std::function<void(CZUVIGraphicsManager&)>& paint)
{
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
    ASSERT_NE(nullptr, pGM);
    dib.Fill(kPainterBlack);
    pGM->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, kPainterSide, kPainterSide));
    ASSERT_TRUE(pGM->BeginDraw());
    paint(*pGM);
    pGM->EndDraw();
    pGM->BindDCEx(nullptr, FALSE);
}

// A diamond inscribed in the rect.
CZUVIPolygonGeometry PainterDiamond(const CZUVIRect& rect)
{
    const double midX = (rect.left + rect.right) / 2.;
    const double midY = (rect.top + rect.bottom) / 2.;
    CZUVIPointsArray corners;
    corners.Add(CZUVIPoint(midX, rect.top));
    corners.Add(CZUVIPoint(rect.right, midY));
    corners.Add(CZUVIPoint(midX, rect.bottom));
    corners.Add(CZUVIPoint(rect.left, midY));
    return CZUVIPolygonGeometry(corners, 1);
}

// Rows from y downwards in column x that keep the colour of row y.
int PainterRunDown(const TestDib& dib, int x, int y)
{
    const DWORD colour = PainterRgb(dib, x, y);
    int rows = 0;
    while (y + rows < kPainterSide && PainterRgb(dib, x, y + rows) == colour)
        ++rows;
    return rows;
}
}  // namespace

TEST(ChartPainters, ElementEllipsesAndGeometriesTakeTheBrushesOfTheirKind)
{
    CMeasuredChart chart;
    const CZUVIRect box(60., 60., 260., 260.);
    const CZUVIEllipse ellipse(CZUVIPoint(160., 160.), 100., 100.);
    TestDib dib(kPainterSide, kPainterSide);
    for (const int kind : kPainterKinds)
    {
        SCOPED_TRACE(kind);
        // An empty fill takes the theme's chart-area fill for kind 0, as the element rect does.
        ZUVIChartFormatArea themed;
        PaintInto(kind, dib, [&](CZUVIGraphicsManager& gm) { chart.OnDrawChartElement(&gm, box, themed, 0); });
        const DWORD themeFill = PainterRgb(dib, 160, 160);
        ASSERT_NE(kPainterBlack, themeFill);
        PaintInto(kind, dib,
                  [&](CZUVIGraphicsManager& gm) { chart.OnDrawChartElementEllipse(&gm, ellipse, themed, 0); });
        EXPECT_EQ(themeFill, PainterRgb(dib, 160, 160)) << "ellipse";
        EXPECT_EQ(kPainterBlack, PainterRgb(dib, 65, 65)) << "outside the ellipse, inside its box";
        PaintInto(kind, dib,
                  [&](CZUVIGraphicsManager& gm)
                  {
                      CZUVIPolygonGeometry diamond = PainterDiamond(box);
                      chart.OnDrawChartElementGeometry(&gm, diamond, themed, 0);
                  });
        EXPECT_EQ(themeFill, PainterRgb(dib, 160, 160)) << "geometry";
        EXPECT_EQ(kPainterBlack, PainterRgb(dib, 80, 80)) << "outside the diamond";

        // Kind 7 paints the format's own brushes only: empty draws nothing, red draws red.
        PaintInto(kind, dib,
                  [&](CZUVIGraphicsManager& gm) { chart.OnDrawChartElementEllipse(&gm, ellipse, themed, 7); });
        EXPECT_EQ(kPainterBlack, PainterRgb(dib, 160, 160));
        ZUVIChartFormatArea red;
        red.m_brFill = CZUVIBrush(CZUVIColor(RGB(255, 0, 0)));
        PaintInto(kind, dib,
                  [&](CZUVIGraphicsManager& gm)
                  {
                      CZUVIPolygonGeometry diamond = PainterDiamond(box);
                      chart.OnDrawChartElementGeometry(&gm, diamond, red, 7);
                  });
        EXPECT_EQ(kPainterRed, PainterRgb(dib, 160, 160));
        PaintInto(kind, dib, [&](CZUVIGraphicsManager& gm) { chart.OnDrawChartElementEllipse(&gm, ellipse, red, 9); });
        EXPECT_EQ(kPainterBlack, PainterRgb(dib, 160, 160)) << "a kind without brushes";
    }
}

TEST(ChartPainters, FilledEllipseCoversTheInsideOfItsOutlineWithARingOfItsFill)
{
    CMeasuredChart chart;
    CZUVIBrush fill(CZUVIColor(RGB(255, 0, 0)));
    CZUVIBrush line(CZUVIColor(RGB(0, 0, 255)));
    const CZUVIEllipse ellipse(CZUVIPoint(160., 160.), 100., 100.);
    TestDib dib(kPainterSide, kPainterSide);
    for (const int kind : kPainterKinds)
    {
        SCOPED_TRACE(kind);
        // A 3-pixel outline spans a pixel and a half either side of the radius; under GDI the ring
        // of the fill one pixel further in paints over its inner part.
        const auto blueAt = [&](int x)
        {
            const DWORD pixel = PainterRgb(dib, x, 160);
            return (pixel & 0xFF) > (pixel >> 16);
        };
        PaintInto(kind, dib,
                  [&](CZUVIGraphicsManager& gm)
                  { chart.OnDrawChartEllipse(&gm, ellipse, &fill, &line, 3., nullptr, TRUE, FALSE); });
        int innerBlue = 100;
        while (innerBlue > 40 && !blueAt(innerBlue))
            --innerBlue;
        ASSERT_GT(innerBlue, 55) << "the outline alone";
        PaintInto(kind, dib,
                  [&](CZUVIGraphicsManager& gm) { chart.OnDrawChartEllipse(&gm, ellipse, &fill, &line, 3., nullptr); });
        // GDI+ draws outline and fill without a seam and gets no ring.
        EXPECT_EQ(kind == CZUVIGraphicsManager::kGdiPlus, blueAt(innerBlue)) << "covered by the ring";
        EXPECT_TRUE(blueAt(innerBlue - 2)) << "the outer part of the outline shows";
        EXPECT_EQ(kPainterRed, PainterRgb(dib, 160, 160));
    }
}

TEST(ChartPainters, BevelFollowsTheChartScaleAndItsFrameIsDarker)
{
    CMeasuredChart chart;
    CZUVIBrush bevel(CZUVIColor(RGB(40, 120, 200)), 16);
    CZUVIBrush line(CZUVIColor(RGB(0, 200, 0)));
    CZUVIBrush darker(line);
    darker.MakeDarker(.2);
    const CZUVIRect rect(10., 10., 310., 310.);
    TestDib dib(kPainterSide, kPainterSide);
    for (const int kind : kPainterKinds)
    {
        SCOPED_TRACE(kind);
        // The automatic bevel of a 300-pixel rect is 10 pixels; at scale 2 it is 300 / 15 = 20.
        for (const double scale : {1., 2.})
        {
            SCOPED_TRACE(scale);
            chart.SetScaleRatio(CZUVISize(scale, scale));
            PaintInto(kind, dib,
                      [&](CZUVIGraphicsManager& gm) { chart.OnDrawChartRect(&gm, rect, &bevel, &line, 1., nullptr); });
            // The first painted row from the top is the outline (GDI+ lays it a row lower), the
            // bevel's top band follows.
            int outline = 0;
            while (outline < 40 && PainterRgb(dib, 160, outline) == kPainterBlack)
                ++outline;
            EXPECT_EQ(PainterPixelOf(darker.GetColor()), PainterRgb(dib, 160, outline)) << "the outline";
            if (kind == CZUVIGraphicsManager::kGDI || scale != 1.)
            {
                EXPECT_NEAR(10. * scale, PainterRunDown(dib, 160, outline + 1), 1.) << "the top band of the bevel";
            }
        }
        EXPECT_TRUE(line == CZUVIBrush(CZUVIColor(RGB(0, 200, 0)))) << "the outline brush itself is kept";
        chart.SetScaleRatio(CZUVISize(1., 1.));
    }
}

// A rect on fractional coordinates is filled right up to its single-pixel frame on either back-end,
// whether the frame's style has the chart lines' round caps and joins or none: no paper shows
// between the two.
TEST(ChartPainters, FillMeetsItsFrameOnFractionalEdges)
{
    CMeasuredChart chart;
    CZUVIBrush fill(CZUVIColor(RGB(255, 0, 0)));
    CZUVIBrush line(CZUVIColor(RGB(0, 0, 255)));
    const CZUVIStrokeStyle round(2, 2, 2, 2);
    TestDib dib(kPainterSide, kPainterSide);
    for (const int kind : kPainterKinds)
        for (const CZUVIStrokeStyle* pStyle : {static_cast<const CZUVIStrokeStyle*>(nullptr), &round})
            for (const double edge : {.3, .6})
            {
                SCOPED_TRACE(testing::Message() << kind << (pStyle != nullptr ? " round " : " plain ") << edge);
                const CZUVIRect rect(20. + edge, 20. + edge, 100. + edge, 100. + edge);
                PaintInto(kind, dib,
                          [&](CZUVIGraphicsManager& gm)
                          { chart.OnDrawChartRect(&gm, rect, &fill, &line, 1., pStyle); });
                int x = 60, y = 60;
                while (x < kPainterSide && PainterRgb(dib, x, 60) == kPainterRed)
                    ++x;
                while (y < kPainterSide && PainterRgb(dib, 60, y) == kPainterRed)
                    ++y;
                EXPECT_EQ(kPainterBlue, PainterRgb(dib, x, 60)) << "the right edge straight after the fill";
                EXPECT_EQ(kPainterBlue, PainterRgb(dib, 60, y)) << "the bottom edge straight after the fill";
            }
}

TEST(ChartPainters, SeriesLineMayBeHiddenAndTakesItsThreeDWidthIn3D)
{
    struct Case
    {
        int category;
        int lineShown;
        int blueRows;
    };
    TestDib dib(kPainterSide, kPainterSide);
    for (const int kind : kPainterKinds)
    {
        for (const Case& c : {Case{1, -1, 1}, Case{1, 1, 1}, Case{1, 0, 0}, Case{23, -1, 5}})
        {
            SCOPED_TRACE(testing::Message() << kind << " category " << c.category << " shown " << c.lineShown);
            CMeasuredChart chart;
            chart.SetChartType(c.category, 1, FALSE);
            CZUVIChartSeries* pLine = chart.CreateSeries(c.category, 1);
            chart.AddSeries(pLine);
            pLine->AddDataPoint(1.);
            pLine->m_format.m_element.m_outline.m_brLine = CZUVIBrush(CZUVIColor(RGB(0, 0, 255)));
            pLine->m_format.m_nLineShown = c.lineShown;
            pLine->m_format.m_dblLine3DWidth = 5.;
            ASSERT_EQ(c.category == 23, chart.IsChart3D());
            PaintInto(kind, dib,
                      [&](CZUVIGraphicsManager& gm)
                      { chart.OnDrawSeriesLine(&gm, CZUVIPoint(20., 100.5), CZUVIPoint(300., 100.5), pLine, -1); });
            int blue = 0;
            for (int y = 90; y < 110; ++y)
                blue += PainterRgb(dib, 160, y) == kPainterBlue ? 1 : 0;
            EXPECT_NEAR(c.blueRows, blue, c.blueRows > 1 ? 1 : 0);
        }
    }
}
