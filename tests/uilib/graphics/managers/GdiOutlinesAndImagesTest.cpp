// The GDI manager's outlines of curved geometries (sampled on the curve and off it) and the colour
// changes and resizing that an image gets when the manager realises it.
#include "tests/uilib/graphics/GdiScene.h"
#include "tests/uilib/graphics/managers/ScaledImageChecks.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/graphics/resources/ZUVIComplexGeometry.h"
#include "uilib/graphics/resources/ZUVIGdiDashPattern.h"
#include "uilib/graphics/geometry/ZUVIGeometryGroup.h"
#include "uilib/graphics/resources/ZUVIImage.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace
{
// Lets a test write its points inline as a braced list and pass them as a temporary. The list's
// order is kept, and it matters: the splines and polygons below run through or along their points
// in that order.
class Points : public CZUVIPointsArray
{
public:
    Points(std::initializer_list<CZUVIPoint> points)
    {
        for (const CZUVIPoint& point : points)
            Add(point);
    }
};

// Thin smoothed strokes spread over neighbouring pixels: some pixel within one of the point
// carries most of the ink.
bool InkedNear(const TestDib& dib, int x, int y, COLORREF ink)
{
    // The right and bottom of the rectangle are exclusive, so x - 1 to x + 2 spans three columns
    // and the whole area is 3 by 3 pixels. The wide colour tolerance of 110 lets a pixel count
    // that smoothing has mixed with the paper.
    return CountNear(dib, ink, CRect(x - 1, y - 1, x + 2, y + 2), 110) > 0;
}

// The first pixel of a 32-bit DIB section: blue in the low byte, alpha in the high one.
DWORD FirstPixel(HBITMAP bitmap)
{
    // The bitmap must be a DIB section: only then does GetObject fill in a pointer to the pixels,
    // which is read below without a check.
    DIBSECTION section{};
    GetObjectW(bitmap, sizeof(section), &section);
    // GDI may still hold drawing calls in its batch; without the flush the memory could be read
    // before they have reached it.
    GdiFlush();
    return *static_cast<const DWORD*>(section.dsBm.bmBits);
}
}  // namespace

// Uses a symmetric arch twice, so the points to sample follow from the input: the apex is a given
// point, and the straight line between the two ends has its middle right below it.
TEST_F(GdiSceneTest, SplinesAreOutlinedThroughTheirPoints)
{
    const Points arch({CZUVIPoint(8., 28.), CZUVIPoint(32., 4.), CZUVIPoint(56., 28.)});
    CZUVISplineGeometry open;
    open.SetPoints(arch, CZUVISplineGeometry::kChordLength, FALSE);
    CZUVIBrush blue(kInkBlue);
    manager.DrawGeometry(open, blue);
    for (const CPoint& onCurve : {CPoint(8, 28), CPoint(32, 4), CPoint(56, 28)})
        EXPECT_TRUE(InkedNear(dib, onCurve.x, onCurve.y, RGB(0, 0, 255))) << onCurve.x << "," << onCurve.y;
    // This point is 12 px below the apex at (32, 4) and 12 px above the line between the ends at y
    // = 28, well clear of a thin outline but inside the shape if it were filled.
    EXPECT_EQ(At(32, 16), kSceneWhite) << "under the arch: an outline, not a fill";
    EXPECT_EQ(At(32, 28), kSceneWhite) << "an open spline does not go back to its start";

    // The same arch 32 px lower, now closed. Its ends are at y = 60, so (32, 60) is the middle of
    // the line that joins them and (32, 50) lies inside the outline.
    CZUVISplineGeometry closed;
    closed.SetPoints(Points({CZUVIPoint(8., 60.), CZUVIPoint(32., 36.), CZUVIPoint(56., 60.)}),
                     CZUVISplineGeometry::kChordLength, TRUE);
    CZUVIBrush red(kInkRed);
    manager.DrawGeometry(closed, red, 2.);
    EXPECT_TRUE(InkedNear(dib, 32, 36, RGB(255, 0, 0)));
    EXPECT_TRUE(InkedNear(dib, 32, 60, RGB(255, 0, 0))) << "the closing line";
    EXPECT_EQ(At(32, 50), kSceneWhite);
    manager.EndDraw();
}

TEST_F(GdiSceneTest, CurvedPolygonsTakeTheirPointsAsBezierPieces)
{
    // The four points are one cubic Bezier: start, two controls, end. Halfway along, y is (40 + 3
    // * 8 + 3 * 8 + 40) / 8 = 16 and x is 32, which is the top sampled below. The closing edge
    // runs along y = 40 from x = 56 back to x = 8.
    CZUVIPolygonGeometry curve(
        Points({CZUVIPoint(8., 40.), CZUVIPoint(8., 8.), CZUVIPoint(56., 8.), CZUVIPoint(56., 40.)}), 1, 1);
    CZUVIBrush blue(kInkBlue);
    manager.DrawGeometry(curve, blue);
    EXPECT_TRUE(InkedNear(dib, 32, 16, RGB(0, 0, 255))) << "the curve's top, a quarter down from the controls";
    EXPECT_EQ(At(8, 8), kSceneWhite) << "a control point is off the curve";
    EXPECT_EQ(At(32, 40), RGB(0, 0, 255)) << "closed: back from the last point to the first";

    // Open outlines in a group: one polygon and one open path, which have no region to frame.
    CZUVIPolygonGeometry polyline(Points({CZUVIPoint(4., 50.), CZUVIPoint(30., 50.), CZUVIPoint(30., 60.)}), 0);
    CZUVIComplexGeometry path(CZUVIPoint(40., 50.), 0);
    path.AddLine(CZUVIPoint(60., 50.));
    // The group gets the addresses of two locals. Declared after them, it is destroyed first,
    // while both still exist.
    CZUVIGeometryGroup group;
    group.AddGeometry(&polyline);
    group.AddGeometry(&path);
    CZUVIBrush red(kInkRed);
    manager.DrawGeometry(group, red, 2.);
    EXPECT_EQ(At(16, 50), RGB(255, 0, 0));
    EXPECT_EQ(At(30, 56), RGB(255, 0, 0));
    // The middle of the line a closed polygon would draw from its last point (30, 60) back to its
    // first (4, 50).
    EXPECT_EQ(At(17, 55), kSceneWhite) << "an open polygon has no closing edge";
    EXPECT_EQ(At(50, 50), RGB(255, 0, 0));
    manager.EndDraw();
}

// A path along the top, round a half circle on the right and back under a Bezier dip:
// (4, 4) - (40, 4), arc about (40, 20) to (40, 36), Bezier through (22, 51) to (4, 36).
class GdiPathTest : public GdiSceneTest
{
protected:
    // Each segment starts where the one before it ended. The arc's ends are 32 px apart, exactly
    // twice its radius, so it is a half circle and reaches x = 40 + 16 = 56. The Bezier's middle
    // is at x = (40 + 3 * 30 + 3 * 14 + 4) / 8 = 22 and y = (36 + 3 * 56 + 3 * 56 + 36) / 8 = 51.
    // Closing adds the line from (4, 36) up to (4, 4).
    static void BuildPath(CZUVIComplexGeometry& path, int closed)
    {
        path.SetStart(CZUVIPoint(4., 4.));
        path.SetClosed(closed);
        path.AddLine(CZUVIPoint(40., 4.));
        path.AddArc(CZUVIPoint(40., 36.), 16., 16., TRUE, FALSE, 0.);
        path.AddBezier(CZUVIPoint(30., 56.), CZUVIPoint(14., 56.), CZUVIPoint(4., 36.));
    }
    bool Inked(int x, int y) const { return InkedNear(dib, x, y, RGB(0, 0, 255)); }
};

TEST_F(GdiPathTest, PathsAreOutlinedSegmentBySegment)
{
    CZUVIBrush blue(kInkBlue);
    struct Case
    {
        double width;
        int closed;
    };
    for (const Case c : {Case{1., FALSE}, Case{3., FALSE}, Case{1., TRUE}})
    {
        // Fresh paper for each case; otherwise the ink of an earlier outline would satisfy the
        // checks of the next one.
        dib.Fill(kScenePaper);
        CZUVIComplexGeometry path;
        BuildPath(path, c.closed);
        manager.DrawGeometry(path, blue, c.width);
        const auto label = ::testing::Message() << "width " << c.width << ", closed " << c.closed;
        EXPECT_TRUE(Inked(20, 4)) << label << ": the line";
        EXPECT_TRUE(Inked(56, 20)) << label << ": the arc's far side";
        EXPECT_TRUE(Inked(50, 8)) << label << ": the arc on the way";
        EXPECT_TRUE(Inked(22, 51)) << label << ": the Bezier's lowest point";
        EXPECT_EQ(At(40, 20), kSceneWhite) << label << ": the arc's centre";
        EXPECT_EQ(At(22, 44), kSceneWhite) << label << ": above the dip";
        EXPECT_EQ(At(14, 56), kSceneWhite) << label << ": a control point";
        // Checked in both directions: the left side must be inked when the path is closed and must
        // stay free of ink when it is open.
        EXPECT_EQ(Inked(4, 20), c.closed != 0) << label << ": the closing line";
    }
    manager.EndDraw();
}

// A wide dashed outline is dashed on every segment, those that share the one pen selected for the
// whole outline as much as the arc that takes its own, and leaves no GDI object behind.
TEST_F(GdiPathTest, WideDashedOutlinesAreDashedOnEverySegment)
{
    CZUVIBrush blue(kInkBlue);
    CZUVIStrokeStyle dashed;
    dashed.SetDashStyle(gdi_dashes::kDash);
    CZUVIComplexGeometry path;
    BuildPath(path, TRUE);
    // A first drawing before the objects are counted, so that anything created once and then kept
    // is already included and only objects left by the second drawing would raise the count.
    manager.DrawGeometry(path, blue, 3., &dashed);
    dib.Fill(kScenePaper);
    const DWORD objects = GdiObjectCount();
    manager.DrawGeometry(path, blue, 3., &dashed);
    EXPECT_EQ(GdiObjectCount(), objects);
    struct Stretch
    {
        const char* name;
        CRect area;
    };
    // Strips one pixel wide along the middle of each stroke, two pixels short of the corners so
    // that neighbouring segments do not add ink. A solid line would show no white there and a
    // missing one no blue.
    for (const Stretch& stretch :
         {Stretch{"the line", CRect(6, 4, 38, 5)}, Stretch{"the closing line", CRect(4, 6, 5, 34)}})
    {
        EXPECT_GT(CountNear(dib, RGB(0, 0, 255), stretch.area), 0) << stretch.name << ": its dashes";
        EXPECT_GT(CountNear(dib, RGB(255, 255, 255), stretch.area), 0) << stretch.name << ": its gaps";
    }
    // This box is larger than the stroke and holds paper in any case, so white pixels would prove
    // nothing about gaps; only the ink is counted.
    EXPECT_GT(CountNear(dib, RGB(0, 0, 255), CRect(8, 40, 36, 56)), 0) << "the Bezier's dashes";
    manager.EndDraw();
}

// A 3 px stroke centred on the line y = 4 covers rows 3, 4 and 5, and on x = 4 the same columns,
// so row 6 is the first paper inside. The circle's left edge is at x = 32 - 16 = 16: its stroke
// covers 15 to 17, and 18 is paper.
TEST_F(GdiPathTest, WideClosedOutlinesAreCentredOnTheEdgeAndZeroRadiusArcsEndTheOutline)
{
    CZUVIBrush blue(kInkBlue);
    CZUVIComplexGeometry path;
    BuildPath(path, TRUE);
    manager.DrawGeometry(path, blue, 3.);
    for (const CPoint& inked : {CPoint(20, 3), CPoint(20, 5), CPoint(3, 20), CPoint(5, 20)})
        EXPECT_EQ(At(inked.x, inked.y), RGB(0, 0, 255)) << inked.x << "," << inked.y << ": half on each side";
    EXPECT_EQ(At(20, 6), kSceneWhite) << "not more than half the width inside";
    EXPECT_EQ(At(20, 20), kSceneWhite);

    dib.Fill(kScenePaper);
    CZUVIEllipseGeometry circle(CZUVIEllipse(CZUVIPoint(32., 32.), 16., 16.));
    manager.DrawGeometry(circle, blue, 3.);
    EXPECT_EQ(At(15, 32), RGB(0, 0, 255)) << "the circle's outline outside its edge";
    EXPECT_EQ(At(18, 32), kSceneWhite) << "not more than half the width inside";
    EXPECT_EQ(At(32, 32), kSceneWhite);
    dib.Fill(kScenePaper);

    // The arc without radius sits between two lines on the same row. The line before it is drawn,
    // while the last one, from x = 30 to 60, is not, which the sample at x = 45 shows.
    CZUVIComplexGeometry broken(CZUVIPoint(4., 60.), 0);
    broken.AddLine(CZUVIPoint(20., 60.));
    broken.AddArc(CZUVIPoint(30., 60.), 0., 0., TRUE, FALSE, 0.);
    broken.AddLine(CZUVIPoint(60., 60.));
    manager.DrawGeometry(broken, blue, 2.);
    EXPECT_EQ(At(10, 60), RGB(0, 0, 255));
    EXPECT_EQ(At(45, 60), kSceneWhite) << "nothing after an arc without radius";
    manager.EndDraw();
}

TEST_F(GdiSceneTest, ImagesAreTintedDarkenedAndLightenedAsTheyAreRealised)
{
    const HBITMAP grey = PremultipliedBitmap(8, RGB(128, 128, 128), 255);
    const HBITMAP red = PremultipliedBitmap(8, RGB(255, 0, 0), 255);
    {
        // Red at full strength: the middle grey takes red's own luminance, 0.299 (lightness 0.302).
        CZUVIImage tinted(grey);
        // At full saturation and lightness 0.302 the red channel is 2 * 0.302 * 255 = 154 and the
        // other two are 0.
        tinted.SetTintColor(kInkRed);
        manager.DrawImage(tinted, CZUVIPoint(0., 0.));
        EXPECT_TRUE(Near(At(4, 4), RGB(154, 0, 0), 3)) << std::hex << At(4, 4);

        CZUVIImage darker(red);
        // Halfway to black: 255 * 0.5 = 127.5 for red, with green and blue staying 0. The
        // tolerance takes up the rounding.
        darker.MakeDarker(.5);
        manager.DrawImage(darker, CZUVIPoint(10., 0.));
        EXPECT_TRUE(Near(At(14, 4), RGB(128, 0, 0), 2)) << std::hex << At(14, 4);

        CZUVIImage lighter(red);
        // Halfway to white: red is already 255, while green and blue rise from 0 to 127.5.
        lighter.MakeLighter(.5);
        manager.DrawImage(lighter, CZUVIPoint(20., 0.));
        EXPECT_TRUE(Near(At(24, 4), RGB(255, 128, 128), 2)) << std::hex << At(24, 4);

        CZUVIImage pale(red);
        pale.MakePale(.5);
        manager.DrawImage(pale, CZUVIPoint(30., 0.));
        EXPECT_EQ(At(34, 4), RGB(255, 0, 0)) << "no back-end applies a pale effect";
    }
    // Has to be read before the bitmaps are deleted. The tint and the effects must have worked on
    // a copy, since the pixels still hold their first values: opaque grey, 128 being 0x80, and
    // opaque red.
    EXPECT_EQ(FirstPixel(grey), 0xFF808080u) << "the caller's bitmap is left alone";
    EXPECT_EQ(FirstPixel(red), 0xFFFF0000u);
    // The test made these bitmaps and deletes them itself, after the images built from them have
    // gone out of scope with the block above.
    DeleteObject(grey);
    DeleteObject(red);
    manager.EndDraw();
}

TEST_F(GdiSceneTest, ImagesAreRealisedAtTheRequestedSize)
{
    const HBITMAP bitmap = PremultipliedBitmap(8, RGB(255, 0, 0), 128);
    {
        CZUVIImage image(bitmap);
        image.SetSize(CZUVISize(20., 12.));
        EXPECT_EQ(image.GetSize(&manager), CZUVISize(20., 12.));
        manager.DrawImage(image, CZUVIPoint(10., 10.));
        // Half-transparent red over white paper: red stays 255, and green and blue become 255 * (1
        // - 128 / 255) = 127.
        EXPECT_TRUE(Near(At(20, 16), RGB(255, 127, 127), 4)) << "its alpha kept: " << std::hex << At(20, 16);
        // Drawn at (10, 10) with 20 x 12 pixels, the image ends with column 29 and row 21. This is
        // its last corner pixel; the next two samples are one column and one row outside.
        EXPECT_NE(At(29, 21), kSceneWhite);
        EXPECT_EQ(At(30, 21), kSceneWhite);
        EXPECT_EQ(At(29, 22), kSceneWhite);

        CZUVIImage ownSize(bitmap);
        // One 0 cancels the whole request: the height of 12 is not used either, and the bitmap's
        // own 8 x 8 is reported.
        ownSize.SetSize(CZUVISize(0., 12.));
        EXPECT_EQ(ownSize.GetSize(&manager), CZUVISize(8., 8.)) << "a 0 component keeps the own size at scale 1";
    }
    DeleteObject(bitmap);
    manager.EndDraw();
}

// Above a million pixels a requested size is left to the drawing to stretch the strip to, as
// redrawing it at that size ahead would look.
TEST(GraphicsManagerGdiImages, ALargeSizeLeftToTheDrawingLooksAsRedrawnAhead)
{
    // Built here and not taken from the scene fixture, so the shared check starts with a manager
    // that has drawn nothing yet.
    CZUVIGraphicsManagerGDI manager;
    scaled_image_checks::ExpectLargeSizeLooksAsRedrawnAhead(manager);
}

TEST(GraphicsManagerGdiImages, AHugeRequestedSizeKeepsNoBitmapOfThatSize)
{
    CZUVIGraphicsManagerGDI manager;
    scaled_image_checks::ExpectHugeSizeKeepsNoBitmapOfThatSize(manager);
}

// The library's image scale is process-wide: the test puts it back.
TEST_F(GdiSceneTest, ScaleFlagScalesAnImageByTheLibraryScale)
{
    // Both settings are saved before they are changed. The checks in between are EXPECTs, which do
    // not leave the test when they fail, so the restoring lines at the end are still reached.
    const double previousScale = ZUVIGlobalData.dpiScale;
    const int previousEnabled = ZUVIGlobalData.dpiScalingEnabled;
    ZUVIGlobalData.dpiScale = 1.5;
    ZUVIGlobalData.dpiScalingEnabled = 1;
    {
        CZUVIImage plain(IDB_ZUVI_SWITCH_ON);
        CZUVIImage scaled(IDB_ZUVI_SWITCH_ON, nullptr, TRUE);
        CZUVIImage sized(IDB_ZUVI_SWITCH_ON, nullptr, TRUE);
        // Scaled as well, this request would come out as 30 x 15; the check below wants it
        // unchanged although the image has the scale flag.
        sized.SetSize(CZUVISize(20., 10.));
        EXPECT_EQ(plain.GetSize(&manager), CZUVISize(34., 14.));
        EXPECT_EQ(scaled.GetSize(&manager), CZUVISize(51., 21.)) << "34 x 14 times 1.5";
        EXPECT_EQ(sized.GetSize(&manager), CZUVISize(20., 10.)) << "a whole requested size is taken as it is";
    }
    ZUVIGlobalData.dpiScale = previousScale;
    ZUVIGlobalData.dpiScalingEnabled = previousEnabled;
    manager.EndDraw();
}

// The answer is TRUE only when something was requested and could be done. An empty image, a
// missing bitmap, no request, a pale effect alone or a bitmap of one bit per pixel all give FALSE.
TEST(GraphicsManager, ApplyImageColorsTellsWhetherTheRequestedStepsWereDone)
{
    TestDib colour(4, 4);
    // Below 16 bits per pixel neither the colouriser nor the blend can work.
    const HBITMAP monochrome = CreateBitmap(4, 4, 1, 1, nullptr);
    enum Effect
    {
        kNone,
        kDarker,
        kLighter,
        kPale
    };
    struct Case
    {
        const char* name;
        // Whether the image is given a source. Without one it counts as empty, and the answer is
        // FALSE even with a tint, an effect and a usable bitmap.
        bool source;
        bool tint;
        Effect effect;
        HBITMAP bitmap;
        BOOL expected;
    };
    // Just the returned value is compared, not the pixels, so the cases can share one colour
    // bitmap and one monochrome one.
    const Case cases[] = {
        {"an empty image", false, true, kDarker, colour.Handle(), FALSE},
        {"no bitmap", true, true, kDarker, nullptr, FALSE},
        {"nothing requested", true, false, kNone, colour.Handle(), FALSE},
        {"a pale effect only", true, false, kPale, colour.Handle(), FALSE},
        {"a tint", true, true, kNone, colour.Handle(), TRUE},
        {"darker", true, false, kDarker, colour.Handle(), TRUE},
        {"lighter", true, false, kLighter, colour.Handle(), TRUE},
        {"a tint and darker", true, true, kDarker, colour.Handle(), TRUE},
        {"a tint on one bit", true, true, kNone, monochrome, FALSE},
        {"darker on one bit", true, false, kDarker, monochrome, FALSE},
        {"a tint and darker on one bit", true, true, kDarker, monochrome, FALSE},
    };
    for (const Case& c : cases)
    {
        CZUVIImage image;
        // The path is there to make the image non-empty; the bitmap to work on is passed
        // separately in the call below.
        if (c.source)
            image.SetPath(L"picture.png");
        if (c.tint)
            image.SetTintColor(kInkBlue);
        if (c.effect == kDarker)
            image.MakeDarker(.3);
        else if (c.effect == kLighter)
            image.MakeLighter(.3);
        else if (c.effect == kPale)
            image.MakePale(.3);
        EXPECT_EQ(CZUVIGraphicsManager::ApplyImageColors(image, c.bitmap), c.expected) << c.name;
    }
    DeleteObject(monochrome);
}
