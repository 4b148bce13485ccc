// Drawings the GDI+ manager writes straight into its canvas where Wine's GDI+ would set their
// pixels one by one: a line a pixel wide (a long-data line's columns, level and upright lines,
// slanting joins they hide and ones they do not; as one line and as separate segments) and a
// translucent plain fill. Each must come out
// pixel for pixel as GDI+ itself draws it onto premultiplied pixels, as the manager drew it before.
#include "tests/uilib/drawing/TestDib.h"
#include "uilib/graphics/managers/ZUVIGdiPlusObject.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGdiPlus.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace gdipluscanvaswrites
{
using namespace Gdiplus::DllExports;

constexpr int kWidth = 240;
constexpr int kHeight = 120;

// How a drawing is placed: a world move, the manager's clip, the context's clip (which makes the
// canvas a copy of its box, drawn on moved), all in the context's pixels.
struct Placement
{
    const char* name;
    CZUVISize move;
    CZUVIRect clip;
    RECT contextClip;
};

// An opaque surface of many colours, as a chart's background and grid leave it.
std::vector<DWORD> Surface()
{
    std::vector<DWORD> pixels(size_t(kWidth) * kHeight);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xFF000000u | (DWORD(i * 0x9E3779u) & 0xFFFFFFu);
    return pixels;
}

// Draws through the manager on a top-down section holding the surface; its pixels, top row first.
std::vector<DWORD> ThroughManager(const Placement& placement,
                                  const std::function<void(CZUVIGraphicsManagerGdiPlus&)>& draw)
{
    TestDib dib(kWidth, -kHeight);
    const std::vector<DWORD> surface = Surface();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            dib.SetPixel(x, y, surface[size_t(y) * kWidth + size_t(x)]);
    if (placement.contextClip.right > placement.contextClip.left)
        ::IntersectClipRect(dib.Dc(), placement.contextClip.left, placement.contextClip.top,
                            placement.contextClip.right, placement.contextClip.bottom);
    {
        CZUVIGraphicsManagerGdiPlus manager;
        manager.BindDCEx(CDC::FromHandle(dib.Dc()), FALSE);
        if (!manager.BeginDraw())
            return {};
        manager.SetTranslateTransform(placement.move);
        if (!placement.clip.IsRectEmpty())
            manager.SetClipRect(placement.clip);
        draw(manager);
        manager.EndDraw();
    }
    std::vector<DWORD> pixels;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            pixels.push_back(dib.Pixel(x, y));
    return pixels;
}

// Draws by GDI+ itself, set as the manager sets its graphics object, onto the surface's pixels.
std::vector<DWORD> ThroughGdiPlus(const Placement& placement, BOOL smooth,
                                  const std::function<void(Gdiplus::GpGraphics*)>& draw)
{
    std::vector<DWORD> pixels = Surface();
    Gdiplus::GpBitmap* bitmap = nullptr;
    GdipCreateBitmapFromScan0(kWidth, kHeight, kWidth * 4, PixelFormat32bppPARGB,
                              reinterpret_cast<BYTE*>(pixels.data()), &bitmap);
    const auto bitmapHolder = CZUVIGdiPlusObject<Gdiplus::GpBitmap>::Wrap(bitmap);
    Gdiplus::GpGraphics* graphics = nullptr;
    if (bitmapHolder == nullptr || GdipGetImageGraphicsContext(bitmap, &graphics) != Gdiplus::Ok)
        return {};
    const auto graphicsHolder = CZUVIGdiPlusObject<Gdiplus::GpGraphics>::Wrap(graphics);
    GdipSetPixelOffsetMode(graphics, Gdiplus::PixelOffsetModeHighQuality);
    GdipSetPageUnit(graphics, Gdiplus::UnitPixel);
    GdipSetSmoothingMode(graphics, smooth ? Gdiplus::SmoothingModeAntiAlias : Gdiplus::SmoothingModeNone);
    const RECT& box = placement.contextClip;
    if (box.right > box.left)
        GdipSetClipRectI(graphics, box.left, box.top, box.right - box.left, box.bottom - box.top,
                         Gdiplus::CombineModeReplace);
    GdipTranslateWorldTransform(graphics, Gdiplus::REAL(placement.move.cx), Gdiplus::REAL(placement.move.cy),
                                Gdiplus::MatrixOrderPrepend);
    const CZUVIRect& clip = placement.clip;
    if (!clip.IsRectEmpty())
        GdipSetClipRect(graphics, Gdiplus::REAL(clip.left), Gdiplus::REAL(clip.top), Gdiplus::REAL(clip.Width()),
                        Gdiplus::REAL(clip.Height()), Gdiplus::CombineModeIntersect);
    draw(graphics);
    return pixels;
}

const Placement kPlacements[] = {
    {"as it is", CZUVISize(), CZUVIRect(), RECT{}},
    {"under a clip", CZUVISize(), CZUVIRect(20.3, 9.5, 201.7, 104.25), RECT{}},
    {"moved by whole pixels under a clip", CZUVISize(-3., 5.), CZUVIRect(6.5, 2.75, 230.2, 99.5), RECT{}},
    {"on a copy of the context's clip", CZUVISize(2., -1.), CZUVIRect(15.5, 7.2, 220.4, 112.6), RECT{11, 4, 229, 113}},
};

// A long-data line: per column the first and the second extreme, joined to the next column's; a
// few columns on whole pixels and at other fractions, some short enough that their joins show.
void LongDataLine(CZUVIPointsArray& points)
{
    unsigned seed = 12345u;
    const auto next = [&seed](double range)
    {
        seed = seed * 1103515245u + 12345u;
        return double((seed >> 8) % 100000u) / 100000. * range;
    };
    for (int column = 0; column < 200; ++column)
    {
        // Within a hair of pixel centres, on either side, as the decimation places them.
        const double x = column % 37 == 5   ? 20.5 + column
                         : column % 41 == 7 ? 20. + column
                         : column % 4 == 3  ? 20.37 + column * 1.0013
                                            : 20.5 + column + double(column * 7919 % 11 - 5) * 2e-5;
        const double span = column % 9 == 0 ? 6. : 95.;
        const double first = 8. + next(100. - span);
        const double second = first + span * (.5 + next(.5));
        const bool upward = column % 3 == 0;
        points.Add(CZUVIPoint(x, upward ? second : first));
        points.Add(CZUVIPoint(x, upward ? first : second));
    }
}

// Level, upright and slanting segments, and ones within a pixel.
void OtherLine(CZUVIPointsArray& points)
{
    for (const CZUVIPoint& point :
         {CZUVIPoint(4.2, 60.25), CZUVIPoint(235.6, 60.25), CZUVIPoint(235.6, 2.5), CZUVIPoint(12.5, 2.5),
          CZUVIPoint(12.5, 117.), CZUVIPoint(13.1, 117.4), CZUVIPoint(230.3, 40.8), CZUVIPoint(229.9, 41.2)})
        points.Add(point);
}

// Slanting segments of every steepness, shallow and steep ones crossing many whole pixels across.
void SlantingLine(CZUVIPointsArray& points)
{
    unsigned seed = 2024u;
    const auto next = [&seed](double range)
    {
        seed = seed * 1103515245u + 12345u;
        return double((seed >> 8) % 100000u) / 100000. * range;
    };
    for (int i = 0; i < 60; ++i)
        points.Add(CZUVIPoint(2. + next(236.), 2. + next(116.)));
}

struct LineLook
{
    const char* name;
    double width;
    int cap;
};

// The pixels differing between the two drawings, and those the drawing changed.
struct Comparison
{
    int differing = 0;
    int changed = 0;
};

Comparison Compare(const std::vector<DWORD>& actual, const std::vector<DWORD>& expected)
{
    Comparison result;
    const std::vector<DWORD> surface = Surface();
    for (size_t i = 0; i < actual.size() && i < expected.size(); ++i)
    {
        result.differing += actual[i] != expected[i];
        result.changed += expected[i] != surface[i];
    }
    return result;
}
// A pen of the ink, its ends and join set as the manager sets them for a stroke style.
struct InkPen
{
    std::unique_ptr<CZUVIGdiPlusObject<Gdiplus::GpSolidFill>> fill;
    std::unique_ptr<CZUVIGdiPlusObject<Gdiplus::GpPen>> pen;
    Gdiplus::GpPen* Get() const { return pen != nullptr ? pen->Get() : nullptr; }
};

InkPen MakeInkPen(COLORREF ink, double width, Gdiplus::LineCap cap = Gdiplus::LineCapFlat,
                  Gdiplus::DashCap dashCap = Gdiplus::DashCapFlat, Gdiplus::LineJoin join = Gdiplus::LineJoinMiter)
{
    InkPen result;
    Gdiplus::GpSolidFill* fill = nullptr;
    GdipCreateSolidFill(Gdiplus::ARGB(CZUVIGraphicsManagerGdiPlus::ColorToArgb(CZUVIColor(ink))), &fill);
    result.fill = CZUVIGdiPlusObject<Gdiplus::GpSolidFill>::Wrap(fill);
    Gdiplus::GpPen* pen = nullptr;
    GdipCreatePen2(fill, Gdiplus::REAL(width), Gdiplus::UnitWorld, &pen);
    result.pen = CZUVIGdiPlusObject<Gdiplus::GpPen>::Wrap(pen);
    GdipSetPenLineCap197819(pen, cap, cap, dashCap);
    GdipSetPenLineJoin(pen, join);
    return result;
}
}  // namespace gdipluscanvaswrites

// Both ways are taken here: the start-up checks find Wine's GDI+ drawing as the manager writes it.
TEST(GdiPlusCanvasWrites, TheStartUpChecksFindGdiPlusDrawingAsWritten)
{
    EXPECT_TRUE(CZUVIGraphicsManagerGdiPlus::WritesThinLinesAsGdiPlus());
    EXPECT_TRUE(CZUVIGraphicsManagerGdiPlus::BlendsRectanglesAsGdiPlus());
}

TEST(GdiPlusCanvasWrites, LinesAPixelWideComeOutAsGdiPlusDrawsThem)
{
    using namespace gdipluscanvaswrites;
    const LineLook looks[] = {
        {"round ends, width 1", 1., CZUVIStrokeStyle::kCapRound},
        {"flat ends, width 1", 1., CZUVIStrokeStyle::kCapFlat},
        {"round ends, half a pixel", .5, CZUVIStrokeStyle::kCapRound},
    };
    const COLORREF ink = RGB(49, 89, 211);
    for (const auto make : {LongDataLine, OtherLine, SlantingLine})
    {
        CZUVIPointsArray points;
        make(points);
        const CZUVIPointsArray* line = &points;
        for (const LineLook& look : looks)
            for (const Placement& placement : kPlacements)
            {
                SCOPED_TRACE(testing::Message()
                             << look.name << ", " << placement.name << ", " << line->GetSize() << " points");
                const int join = look.cap == CZUVIStrokeStyle::kCapRound ? CZUVIStrokeStyle::kJoinRound : 0;
                const CZUVIStrokeStyle style(look.cap, look.cap, look.cap, join);
                const std::vector<DWORD> written =
                    ThroughManager(placement,
                                   [&](CZUVIGraphicsManagerGdiPlus& manager)
                                   {
                                       CZUVIBrush brush{CZUVIColor(ink)};
                                       manager.DrawLines(*line, brush, look.width, &style);
                                   });
                const std::vector<DWORD> drawn = ThroughGdiPlus(
                    placement, TRUE,
                    [&](Gdiplus::GpGraphics* graphics)
                    {
                        const InkPen pen = MakeInkPen(ink, look.width, Gdiplus::LineCap(look.cap),
                                                      Gdiplus::DashCap(look.cap), Gdiplus::LineJoin(join));
                        std::vector<Gdiplus::PointF> points;
                        for (INT_PTR i = 0; i < line->GetSize(); ++i)
                            points.emplace_back(Gdiplus::REAL((*line)[i].x), Gdiplus::REAL((*line)[i].y));
                        GdipDrawLines(graphics, pen.Get(), points.data(), INT(points.size()));
                    });
                ASSERT_EQ(written.size(), drawn.size());
                const Comparison comparison = Compare(written, drawn);
                EXPECT_EQ(comparison.differing, 0);
                EXPECT_GT(comparison.changed, line->GetSize() > 100 ? 8000 : 250) << "the line was drawn";
            }
    }
}

// A chart's line run hands its line over as separate segments, which come out as GDI+ draws the
// line: slanting ones, and upright and level ones on pixel centres, where the manager puts them.
TEST(GdiPlusCanvasWrites, LineSegmentsAPixelWideComeOutAsGdiPlusDrawsTheLine)
{
    using namespace gdipluscanvaswrites;
    CZUVIPointsArray points;
    SlantingLine(points);
    for (int column = 0; column < 40; ++column)
        points.Add(CZUVIPoint(30.5 + column * 4, column % 2 == 0 ? 8.5 : 110.5));
    points.Add(CZUVIPoint(6.5, 110.5));
    std::vector<CZUVIPoint> ends;
    for (INT_PTR i = 0; i + 1 < points.GetSize(); ++i)
        ends.insert(ends.end(), {points[i], points[i + 1]});
    const COLORREF ink = RGB(170, 44, 90);
    for (const int cap : {CZUVIStrokeStyle::kCapRound, CZUVIStrokeStyle::kCapFlat})
        for (const Placement& placement : kPlacements)
        {
            SCOPED_TRACE(testing::Message() << "ends " << cap << ", " << placement.name);
            const int join = cap == CZUVIStrokeStyle::kCapRound ? CZUVIStrokeStyle::kJoinRound : 0;
            const CZUVIStrokeStyle style(cap, cap, cap, join);
            const std::vector<DWORD> written = ThroughManager(placement,
                                                              [&](CZUVIGraphicsManagerGdiPlus& manager)
                                                              {
                                                                  CZUVIBrush brush{CZUVIColor(ink)};
                                                                  manager.DrawLineSegments(ends, brush, 1., &style);
                                                              });
            const std::vector<DWORD> drawn =
                ThroughGdiPlus(placement, TRUE,
                               [&](Gdiplus::GpGraphics* graphics)
                               {
                                   const InkPen pen = MakeInkPen(ink, 1., Gdiplus::LineCap(cap), Gdiplus::DashCap(cap),
                                                                 Gdiplus::LineJoin(join));
                                   std::vector<Gdiplus::PointF> line;
                                   for (INT_PTR i = 0; i < points.GetSize(); ++i)
                                       line.emplace_back(Gdiplus::REAL(points[i].x), Gdiplus::REAL(points[i].y));
                                   GdipDrawLines(graphics, pen.Get(), line.data(), INT(line.size()));
                               });
            ASSERT_EQ(written.size(), drawn.size());
            const Comparison comparison = Compare(written, drawn);
            EXPECT_EQ(comparison.differing, 0);
            EXPECT_GT(comparison.changed, 4000) << "the line was drawn";
        }
}

// Square ends reach half a pixel past each end, which the canvas's own line does not draw: such a
// line's segments come out as GDI+ strokes each of them.
TEST(GdiPlusCanvasWrites, SquareEndedLinesComeOutAsGdiPlusStrokesEachSegment)
{
    using namespace gdipluscanvaswrites;
    const COLORREF ink = RGB(23, 140, 61);
    CZUVIPointsArray points;
    OtherLine(points);
    const CZUVIStrokeStyle square(CZUVIStrokeStyle::kCapSquare, CZUVIStrokeStyle::kCapSquare,
                                  CZUVIStrokeStyle::kCapSquare, 0);
    for (const Placement& placement : kPlacements)
    {
        SCOPED_TRACE(placement.name);
        const std::vector<DWORD> written = ThroughManager(placement,
                                                          [&](CZUVIGraphicsManagerGdiPlus& manager)
                                                          {
                                                              CZUVIBrush brush{CZUVIColor(ink)};
                                                              manager.DrawLines(points, brush, 1., &square);
                                                          });
        const std::vector<DWORD> drawn = ThroughGdiPlus(
            placement, TRUE,
            [&](Gdiplus::GpGraphics* graphics)
            {
                const InkPen pen = MakeInkPen(ink, 1., Gdiplus::LineCapSquare);
                for (INT_PTR i = 0; i + 1 < points.GetSize(); ++i)
                    GdipDrawLine(graphics, pen.Get(), Gdiplus::REAL(points[i].x), Gdiplus::REAL(points[i].y),
                                 Gdiplus::REAL(points[i + 1].x), Gdiplus::REAL(points[i + 1].y));
            });
        ASSERT_EQ(written.size(), drawn.size());
        const Comparison comparison = Compare(written, drawn);
        EXPECT_EQ(comparison.differing, 0);
        EXPECT_GT(comparison.changed, 250) << "the line was drawn";
    }
}

// A 3-D side's outline is a closed run of four segments (DrawLines of five corners, the first again
// at the end), which must come out as GDI+ strokes the closed polygon; an axis or grid line of a
// 3-D chart is one DrawLine of a plain pen or of round ends and joins, as GDI+ strokes the line.
TEST(GdiPlusCanvasWrites, SideOutlinesAndSingleLinesComeOutAsGdiPlusStrokesThem)
{
    using namespace gdipluscanvaswrites;
    const COLORREF ink = RGB(201, 17, 96);
    // Quadrangles as turned bars leave them: slanting, near level, thin slivers, one within a pixel.
    const std::vector<std::vector<CZUVIPoint>> sides = {
        {CZUVIPoint(10.3, 20.7), CZUVIPoint(60.8, 12.2), CZUVIPoint(71.45, 90.5), CZUVIPoint(15.1, 99.9)},
        {CZUVIPoint(80.5, 10.5), CZUVIPoint(130.25, 10.5), CZUVIPoint(130.25, 60.75), CZUVIPoint(80.5, 60.75)},
        {CZUVIPoint(140.2, 30.1), CZUVIPoint(141.9, 29.6), CZUVIPoint(143.3, 110.4), CZUVIPoint(141.6, 110.9)},
        {CZUVIPoint(150.6, 50.2), CZUVIPoint(230.7, 52.9), CZUVIPoint(231.2, 54.1), CZUVIPoint(151.1, 51.4)},
        {CZUVIPoint(200.2, 100.2), CZUVIPoint(200.7, 100.3), CZUVIPoint(200.8, 100.9), CZUVIPoint(200.3, 100.8)},
    };
    const std::pair<CZUVIPoint, CZUVIPoint> lines[] = {
        // Level and upright ones on pixel centres, where the manager puts a line along an axis.
        {CZUVIPoint(3.5, 7.5), CZUVIPoint(236.5, 7.5)},    {CZUVIPoint(118.5, 1.5), CZUVIPoint(118.5, 118.5)},
        {CZUVIPoint(5.3, 115.2), CZUVIPoint(233.9, 3.35)}, {CZUVIPoint(40.05, 2.6), CZUVIPoint(52.75, 117.1)},
        {CZUVIPoint(90.2, 70.1), CZUVIPoint(90.6, 70.4)},
    };
    const CZUVIStrokeStyle round(CZUVIStrokeStyle::kCapRound, CZUVIStrokeStyle::kCapRound, CZUVIStrokeStyle::kCapRound,
                                 CZUVIStrokeStyle::kJoinRound);
    for (const BOOL roundEnds : {FALSE, TRUE})
        for (const Placement& placement : kPlacements)
        {
            SCOPED_TRACE(testing::Message() << (roundEnds ? "round ends, " : "plain pen, ") << placement.name);
            const CZUVIStrokeStyle* style = roundEnds ? &round : nullptr;
            const std::vector<DWORD> written = ThroughManager(placement,
                                                              [&](CZUVIGraphicsManagerGdiPlus& manager)
                                                              {
                                                                  CZUVIBrush brush{CZUVIColor(ink)};
                                                                  for (const auto& side : sides)
                                                                  {
                                                                      CZUVIPointsArray corners;
                                                                      for (const CZUVIPoint& corner : side)
                                                                          corners.Add(corner);
                                                                      corners.Add(side.front());
                                                                      manager.DrawLines(corners, brush, 1., style);
                                                                  }
                                                                  for (const auto& [from, to] : lines)
                                                                      manager.DrawLine(from, to, brush, 1., style);
                                                              });
            const std::vector<DWORD> drawn =
                ThroughGdiPlus(placement, TRUE,
                               [&](Gdiplus::GpGraphics* graphics)
                               {
                                   const InkPen pen = roundEnds
                                                          ? MakeInkPen(ink, 1., Gdiplus::LineCapRound,
                                                                       Gdiplus::DashCapRound, Gdiplus::LineJoinRound)
                                                          : MakeInkPen(ink, 1.);
                                   for (const auto& side : sides)
                                   {
                                       std::vector<Gdiplus::PointF> corners;
                                       for (const CZUVIPoint& corner : side)
                                           corners.emplace_back(Gdiplus::REAL(corner.x), Gdiplus::REAL(corner.y));
                                       GdipDrawPolygon(graphics, pen.Get(), corners.data(), INT(corners.size()));
                                   }
                                   for (const auto& [from, to] : lines)
                                       GdipDrawLine(graphics, pen.Get(), Gdiplus::REAL(from.x), Gdiplus::REAL(from.y),
                                                    Gdiplus::REAL(to.x), Gdiplus::REAL(to.y));
                               });
            ASSERT_EQ(written.size(), drawn.size());
            const Comparison comparison = Compare(written, drawn);
            EXPECT_EQ(comparison.differing, 0);
            EXPECT_GT(comparison.changed, 800) << "the outlines and lines were drawn";
        }
}

// Translucent colours over opaque pixels, edges at awkward fractions, with and without smoothing
// and under the global opacity.
TEST(GdiPlusCanvasWrites, TranslucentFillsComeOutAsGdiPlusBlendsThem)
{
    using namespace gdipluscanvaswrites;
    struct FillCase
    {
        const char* name;
        CZUVIColor color;
        double opacity;
        double global;
        BOOL smooth;
        // Blended over an opaque background of one colour, as a chart's area lies over its window's.
        BOOL overBackground;
    };
    const FillCase cases[] = {
        {"a faint plot fill", CZUVIColor(RGB(252, 252, 252), 10. / 255.), 1., -1., TRUE, FALSE},
        {"half a colour", CZUVIColor(RGB(16, 200, 48)), .5, -1., FALSE, FALSE},
        {"under a global opacity", CZUVIColor(RGB(255, 0, 129), .9), .8, .6, TRUE, FALSE},
        {"over a background of one colour", CZUVIColor(RGB(90, 20, 230), .3), 1., -1., FALSE, TRUE},
    };
    const CZUVIRect rects[] = {CZUVIRect(3.25, 2.5, 231.75, 110.49), CZUVIRect(40.5, 30.51, 90.49, 117.5)};
    const CZUVIRect background(10., 0., 200., 100.);
    const COLORREF backgroundColor = RGB(240, 244, 250);
    for (const FillCase& fill : cases)
        for (const Placement& placement : kPlacements)
        {
            SCOPED_TRACE(testing::Message() << fill.name << ", " << placement.name);
            const std::vector<DWORD> written = ThroughManager(placement,
                                                              [&](CZUVIGraphicsManagerGdiPlus& manager)
                                                              {
                                                                  manager.EnableAntialiasing(fill.smooth);
                                                                  manager.SetGlobalOpacity(fill.global);
                                                                  if (fill.overBackground)
                                                                  {
                                                                      CZUVIBrush opaque{CZUVIColor(backgroundColor)};
                                                                      manager.FillRectangle(background, opaque);
                                                                  }
                                                                  CZUVIBrush brush{fill.color, fill.opacity};
                                                                  for (const CZUVIRect& rect : rects)
                                                                      manager.FillRectangle(rect, brush);
                                                              });
            const double opacity = fill.opacity * (fill.global >= 0. ? fill.global : 1.);
            const std::vector<DWORD> drawn = ThroughGdiPlus(
                placement, fill.smooth,
                [&](Gdiplus::GpGraphics* graphics)
                {
                    Gdiplus::GpSolidFill* brush = nullptr;
                    GdipCreateSolidFill(Gdiplus::ARGB(CZUVIGraphicsManagerGdiPlus::ColorToArgb(fill.color, opacity)),
                                        &brush);
                    const auto brushHolder = CZUVIGdiPlusObject<Gdiplus::GpSolidFill>::Wrap(brush);
                    if (fill.overBackground)
                    {
                        Gdiplus::GpSolidFill* opaque = nullptr;
                        GdipCreateSolidFill(
                            Gdiplus::ARGB(CZUVIGraphicsManagerGdiPlus::ColorToArgb(CZUVIColor(backgroundColor))),
                            &opaque);
                        const auto opaqueHolder = CZUVIGdiPlusObject<Gdiplus::GpSolidFill>::Wrap(opaque);
                        GdipFillRectangle(graphics, opaque, Gdiplus::REAL(background.left),
                                          Gdiplus::REAL(background.top), Gdiplus::REAL(background.Width()),
                                          Gdiplus::REAL(background.Height()));
                    }
                    for (const CZUVIRect& rect : rects)
                        GdipFillRectangle(graphics, brush, Gdiplus::REAL(rect.left), Gdiplus::REAL(rect.top),
                                          Gdiplus::REAL(rect.Width()), Gdiplus::REAL(rect.Height()));
                });
            ASSERT_EQ(written.size(), drawn.size());
            const Comparison comparison = Compare(written, drawn);
            EXPECT_EQ(comparison.differing, 0);
            EXPECT_GT(comparison.changed, 5000) << "the rectangles were blended";
        }
}
