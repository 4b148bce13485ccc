/*
 * Draws ten small scenes through the graphics manager interface and pairs each with points whose
 * colours can be worked out from its geometry. BackendScenes holds the table of name, draw
 * function and samples; DrawBackendScene paints the paper and runs one draw function, and
 * SamplePixel turns a sample's grid position into a pixel to read back. The draw functions place
 * everything through SceneFrame, so shapes and samples share one grid. Moving or recolouring a
 * shape therefore means working out its samples in the table again.
 */
#include "tests/uilib/graphics/BackendScenes.h"

#include "uilib/graphics/resources/ZUVIComplexGeometry.h"
#include "uilib/graphics/geometry/ZUVIGeometry.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"

#include <cmath>

namespace
{
const CZUVIColor kRed(RGB(220, 30, 30));
const CZUVIColor kBlue(RGB(30, 60, 200));
const CZUVIColor kGreen(RGB(20, 140, 60));
const CZUVIColor kOrange(RGB(240, 140, 20));
const CZUVIColor kPurple(RGB(120, 40, 160));
const CZUVIColor kTeal(RGB(0, 128, 128));
const CZUVIColor kBlack(RGB(0, 0, 0));
const CZUVIColor kYellow(RGB(250, 220, 60));
const CZUVIColor kGrey(RGB(128, 128, 128));

// These values are passed straight to CZUVIStrokeStyle as plain integers, so they have to match
// the numbering it uses for caps and dashes.
constexpr int kCapFlat = 0;
constexpr int kCapSquare = 1;
constexpr int kCapRound = 2;
constexpr int kDash = 1;
constexpr int kDot = 2;

// Round caps are the one kind every back-end draws (GDI's wide pens have no other), so the samples
// beyond a line's end are taken only there.
void DrawCapsAndDashes(CZUVIGraphicsManager& manager, const SceneFrame& frame)
{
    const struct
    {
        double y;
        int cap;
        // A reference is enough here, because the colours are constants that live as long as the
        // program.
        const CZUVIColor& color;
    } capped[] = {{15., kCapRound, kBlue}, {35., kCapSquare, kRed}, {55., kCapFlat, kGreen}};
    for (const auto& line : capped)
    {
        CZUVIBrush brush(line.color);
        const CZUVIStrokeStyle style(line.cap, line.cap);
        manager.DrawLine(frame.Point(15., line.y), frame.Point(85., line.y), brush, frame.Length(8.), &style);
    }
    CZUVIBrush black(kBlack);
    const CZUVIStrokeStyle dashed(kCapFlat, kCapFlat, kCapFlat, 0, 10.f, kDash);
    manager.DrawLine(frame.Point(10., 75.), frame.Point(90., 75.), black, frame.Length(4.), &dashed);
    const CZUVIStrokeStyle dotted(kCapFlat, kCapFlat, kCapFlat, 0, 10.f, kDot);
    manager.DrawLine(frame.Point(10., 90.), frame.Point(90., 90.), black, frame.Length(2.), &dotted);
}

// Converts grid points to surface points in the order given. The order matters, since it is the
// order in which the polygon's corners are joined.
void AddGridPoints(CZUVIPointsArray& points, const SceneFrame& frame, std::initializer_list<CZUVIPoint> gridPoints)
{
    for (const CZUVIPoint& point : gridPoints)
        points.Add(frame.Point(point.x, point.y));
}

// Every shape is filled first and outlined second, so that the outline covers the edge of the
// fill. Samples on the paper have to clear the outline too: the circle about (25, 72) has radius
// 20 plus half of the 3-wide outline, 21.5 in all, and the sample at (8, 55) is about 24 from the
// centre.
void DrawFilledAndOutlinedShapes(CZUVIGraphicsManager& manager, const SceneFrame& frame)
{
    CZUVIBrush red(kRed);
    CZUVIBrush green(kGreen);
    CZUVIBrush blue(kBlue);
    CZUVIBrush orange(kOrange);
    CZUVIBrush black(kBlack);
    const double outline = frame.Length(3.);

    const CZUVIRect rectangle = frame.Rect(5., 5., 45., 45.);
    manager.FillRectangle(rectangle, red);
    manager.DrawRectangle(rectangle, black, outline);

    const CZUVIRoundedRect rounded(frame.Rect(55., 5., 95., 45.), frame.Length(12.), frame.Length(12.));
    manager.FillRoundedRectangle(rounded, green);
    manager.DrawRoundedRectangle(rounded, black, outline);

    const CZUVIEllipse ellipse(frame.Point(25., 72.), frame.Length(20.), frame.Length(20.));
    manager.FillEllipse(ellipse, blue);
    manager.DrawEllipse(ellipse, black, outline);

    CZUVIPointsArray corners;
    // The apex is at (75, 55) and the base runs along y 95. At y 62 the left edge is at x 71.5, so
    // the sample at x 60 is on paper; at y 85 the triangle spans x 60 to 90, so x 75 is well
    // inside.
    AddGridPoints(corners, frame, {{55., 95.}, {95., 95.}, {75., 55.}});
    CZUVIPolygonGeometry triangle(corners);
    manager.FillGeometry(triangle, orange);
    manager.DrawGeometry(triangle, black, frame.Length(2.));
}

// A "D" of a line, an arc and the closing edge, and a lens of two Bezier curves.
void DrawArcsAndBeziers(CZUVIGraphicsManager& manager, const SceneFrame& frame)
{
    CZUVIComplexGeometry letter(frame.Point(15., 10.));
    letter.AddLine(frame.Point(40., 10.));
    // The end points are 50 apart and the radius is 25, so the arc is a half circle about (40, 35)
    // that reaches x 65. The sample at x 52 is inside only if the arc bulges to the right. The one
    // at (62, 14) is about 30 from that centre, so it stays paper unless the corner is drawn
    // square.
    letter.AddArc(frame.Point(40., 60.), frame.Length(25.), frame.Length(25.), TRUE, FALSE, 0.);
    letter.AddLine(frame.Point(15., 60.));
    CZUVIBrush purple(kPurple);
    manager.FillGeometry(letter, purple);

    CZUVIComplexGeometry lens(frame.Point(15., 85.));
    // A Bezier curve does not reach its control points. The middle of this one is at y (85 + 3 *
    // 60 + 3 * 60 + 85) / 8 = 66.25, so the sample at y 62 is above the lens although the control
    // points are at y 60. The lower curve's middle is at y 94.75, which leaves y 80 inside.
    lens.AddBezier(frame.Point(40., 60.), frame.Point(60., 60.), frame.Point(85., 85.));
    lens.AddBezier(frame.Point(60., 98.), frame.Point(40., 98.), frame.Point(15., 85.));
    CZUVIBrush teal(kTeal);
    manager.FillGeometry(lens, teal);
    CZUVIBrush black(kBlack);
    manager.DrawGeometry(lens, black, frame.Length(2.));
}

// Two colours: offset 0 carries colour 2, offset 1 colour 1.
void DrawLinearGradients(CZUVIGraphicsManager& manager, const SceneFrame& frame)
{
    constexpr int kVertical = 1;
    // Expected with blue at the top and red at the bottom. The middle sample is the mean of the
    // two: (220 + 30) / 2 = 125, (30 + 60) / 2 = 45 and (30 + 200) / 2 = 115.
    CZUVIBrush vertical(kRed, kBlue, kVertical);
    manager.FillRectangle(frame.Rect(5., 5., 45., 95.), vertical);
    // Here the first colour, green, is expected on the left and the second, yellow, on the right.
    CZUVIBrush horizontal(kGreen, kYellow, CZUVIBrush::kGradientHorizontal);
    manager.FillRectangle(frame.Rect(55., 5., 95., 95.), horizontal);
}

// Colour 2 at the centre, colour 1 toward the rim; the gradient's radii are 2/3 of the box.
void DrawRadialGradient(CZUVIGraphicsManager& manager, const SceneFrame& frame)
{
    // The box is 90 wide, so the gradient's radius is 60 and the rim of the circle, at 45, never
    // reaches pure blue. The sample at (50, 8) is 42 from the centre, 0.7 of the way: red is 250 -
    // 0.7 * 220 = 96, green 220 - 0.7 * 160 = 108 and blue 60 + 0.7 * 140 = 158.
    CZUVIBrush radial(kBlue, kYellow, CZUVIBrush::kGradientRadialCentre);
    manager.FillEllipse(CZUVIEllipse(frame.Point(50., 50.), frame.Length(45.), frame.Length(45.)), radial);
}

void DrawLargeAndWrappedText(CZUVIGraphicsManager& manager, const SceneFrame& frame)
{
    constexpr int kBold = 700;
    constexpr int kCentre = 2;
    // The letter is large and bold so that its stem is wide enough to sample away from smoothed
    // edges: the point at x 46 is 4 left of the centre and still in the stem.
    CZUVITextFormat large(L"Tahoma", float(frame.Length(64.)), kBold);
    large.SetTextAlignment(kCentre);
    large.SetTextVerticalAlignment(kCentre);
    CZUVIBrush black(kBlack);
    manager.DrawText(L"I", frame.Rect(5., 5., 95., 55.), large, black);

    CZUVIBrush band(kYellow);
    manager.FillRectangle(frame.Rect(5., 60., 95., 95.), band);
    CZUVITextFormat small(L"Tahoma", float(frame.Length(11.)));
    small.SetWordWrap(TRUE);
    small.SetClipText(TRUE);
    CZUVIBrush blue(kBlue);
    // The text rectangle starts at x 8, inside the band that starts at x 5. The sample at x 7 lies
    // in that margin, where no glyph should reach whatever the wrapping.
    manager.DrawText(L"Text wraps inside its band", frame.Rect(8., 62., 92., 93.), small, blue);
}

// A 32 x 32 premultiplied bitmap: the left half blue at half alpha, the right half opaque green.
HBITMAP HalfTranslucentBitmap()
{
    constexpr int kSide = 32;
    BITMAPINFO info{};
    // The negative height makes the rows run from top to bottom, so that row y starts at pixel y *
    // kSide.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kSide, -kSide, 1, 32, BI_RGB};
    void* bits = nullptr;
    const HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr)
        return nullptr;
    // The pixels are 0xAARRGGBB with colours already multiplied by alpha: full blue at alpha 0x80
    // is stored as 0x80, not 0xFF. This kGreen hides the scene colour of the same name and is
    // RGB(0, 128, 0).
    constexpr DWORD kHalfBlue = 0x80000080;
    constexpr DWORD kGreen = 0xFF008000;
    auto* pixels = static_cast<DWORD*>(bits);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            pixels[y * kSide + x] = x < kSide / 2 ? kHalfBlue : kGreen;
    return bitmap;
}

// Over grey 128 the half-transparent blue gives 128 * 127 / 255 = 64 in red and green, and 64 +
// 128 = 192 in blue. At opacity 0.5 its alpha drops to about a quarter, giving 96, 96 and 160,
// while the opaque green mixes evenly with the grey to 64, 128, 64.
void DrawImageWithAlpha(CZUVIGraphicsManager& manager, const SceneFrame& frame)
{
    CZUVIBrush grey(kGrey);
    manager.FillRectangle(frame.Rect(5., 5., 95., 95.), grey);
    const HBITMAP bitmap = HalfTranslucentBitmap();
    {
        // The inner braces end the image's life before the bitmap it was made from is deleted.
        CZUVIImage image(bitmap);
        const CZUVIRect top = frame.Rect(10., 10., 90., 48.);
        manager.DrawImage(image, CZUVIPoint(top.left, top.top), CZUVISize(top.Width(), top.Height()));
        const CZUVIRect bottom = frame.Rect(10., 52., 90., 90.);
        manager.DrawImage(image, CZUVIPoint(bottom.left, bottom.top), CZUVISize(bottom.Width(), bottom.Height()), .5);
    }
    ::DeleteObject(bitmap);
}

void DrawClipping(CZUVIGraphicsManager& manager, const SceneFrame& frame)
{
    CZUVIBrush red(kRed);
    manager.SetClipRect(frame.Rect(10., 10., 45., 90.));
    // The fill is larger than the clip on every side, so the samples at x 7 and x 47.5 are paper
    // only because the clip cuts it. The blue fill below likewise covers (54, 12), which lies
    // outside the circle.
    manager.FillRectangle(frame.Rect(5., 5., 95., 95.), red);
    manager.ReleaseClipArea();

    CZUVIEllipseGeometry circle(CZUVIEllipse(frame.Point(72., 50.), frame.Length(22.), frame.Length(22.)));
    manager.SetClipArea(circle);
    CZUVIBrush blue(kBlue);
    manager.FillRectangle(frame.Rect(50., 5., 95., 95.), blue);
    manager.ReleaseClipArea();
}

// Clips nest, each release putting back the clip before it; layers fade what they hold as one,
// nest, are cut by a geometry or shown as far as a mask brush is light, pixel by pixel under a
// gradient.
void DrawLayers(CZUVIGraphicsManager& manager, const SceneFrame& frame)
{
    CZUVIBrush red(kRed);
    CZUVIBrush blue(kBlue);
    CZUVIBrush green(kGreen);
    manager.SetClipRect(frame.Rect(5., 5., 30., 45.));
    CZUVIEllipseGeometry circle(CZUVIEllipse(frame.Point(25., 25.), frame.Length(15.), frame.Length(15.)));
    manager.SetClipArea(circle);
    // The clip rectangle ends at x 30 and the circle spans x 10 to 40, so red may appear only
    // where they overlap. The blue fill after the first release is still cut at x 30, which shows
    // that the rectangle is back in force.
    manager.FillRectangle(frame.Rect(5., 5., 45., 45.), red);
    manager.ReleaseClipArea();
    manager.FillRectangle(frame.Rect(5., 40., 45., 45.), blue);
    manager.ReleaseClipArea();

    CZUVIRectangleGeometry everywhere;
    // The layer is faded as a whole: blue covers red completely inside it, and only the result is
    // mixed with the paper. At (72, 22) this gives half-faded blue, 143, 158, 228, with no red
    // showing through.
    manager.BeginLayer(everywhere, .5);
    manager.FillRectangle(frame.Rect(55., 5., 80., 30.), red);
    manager.FillRectangle(frame.Rect(65., 15., 95., 45.), blue);
    // The fades multiply, so green arrives at a quarter: 20 * 0.25 + 255 * 0.75 = 196, and
    // likewise 226 and 206. The sample at (91, 8) is clear of the red and blue fills.
    manager.BeginLayer(everywhere, .5);
    manager.FillRectangle(frame.Rect(85., 3., 97., 12.), green);
    manager.EndLayer();
    manager.EndLayer();

    CZUVIRectangleGeometry left(frame.Rect(5., 55., 25., 95.));
    manager.BeginLayer(left, 1.);
    manager.FillRectangle(frame.Rect(5., 55., 45., 95.), blue);
    manager.EndLayer();

    CZUVIRectangleGeometry masked(frame.Rect(55., 55., 95., 75.));
    CZUVIBrush grey(kGrey);
    // Grey 128 lets about half of the red through: (220 + 255) / 2 is 238 when rounded, and (30 +
    // 255) / 2 is 143. The fill runs on to y 95, but the layer's geometry ends at y 75, so y 77
    // must stay paper.
    manager.BeginMaskLayer(masked, grey);
    manager.FillRectangle(frame.Rect(55., 55., 95., 95.), red);
    manager.EndLayer();

    CZUVIRectangleGeometry graded(frame.Rect(55., 80., 95., 95.));
    // White is on the left and lets everything through. At x 60, 5 of 40 units along, the mask is
    // 0.875 light, so red is 220 * 0.875 + 255 * 0.125 = 224; at x 90 it is 0.125 light and gives
    // 251.
    CZUVIBrush whiteToBlack(CZUVIColor(RGB(255, 255, 255)), kBlack, CZUVIBrush::kGradientHorizontal);
    manager.BeginMaskLayer(graded, whiteToBlack);
    manager.FillRectangle(frame.Rect(55., 80., 95., 95.), red);
    manager.EndLayer();
}

// A square turned by 45 degrees and a circle stretched to twice its width, each about its centre.
void DrawTransforms(CZUVIGraphicsManager& manager, const SceneFrame& frame)
{
    CZUVIBrush orange(kOrange);
    // The half diagonal of the 30-wide square is 21.2, so its upper corner rises to y 18.8 and the
    // sample at y 21, above the unturned top at 25, is covered. The old corner at (36, 26) falls
    // outside the turned square.
    manager.SetRotateTransform(45., frame.Point(50., 40.));
    manager.FillRectangle(frame.Rect(35., 25., 65., 55.), orange);
    manager.ResetTransform();

    CZUVIBrush teal(kTeal);
    const CZUVIPoint circleCentre = frame.Point(50., 82.);
    const double radius = frame.Length(10.);
    // The scale is taken about the circle's own centre, which therefore stays in place. The radius
    // of 10 becomes 20 across, so x 66, 16 from the centre, is inside only when stretched; the
    // height is unchanged and y 70 stays paper.
    manager.SetScaleTransform(CZUVISize(2., 1.), circleCentre);
    manager.FillEllipse(CZUVIEllipse(circleCentre, radius, radius), teal);
    manager.ResetTransform();
}

// Exact fills and paper: what rounding and smoothing leave of a solid colour.
constexpr int kSolid = 4;
// Mixed colours: gradients and blends, which each back-end interpolates its own way.
constexpr int kBlend = 40;
// A layer's fade: one blend of a solid colour, which every back-end computes alike.
constexpr int kFade = 8;
// How far toward the rim a radial gradient has come: its falloff is the least alike of all.
constexpr int kFalloff = 64;
}  // namespace

const std::vector<BackendScene>& BackendScenes()
{
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the reference. The table reads the colour constants above, which are set up at program
    // start; calling this from another file's static initialiser could run before them.
    static const std::vector<BackendScene> scenes = {
        {"Lines with caps and dashes",
         DrawCapsAndDashes,
         {{50., 15., COLORREF(kBlue), kSolid, "round-capped line"},
          {13., 15., COLORREF(kBlue), kSolid, "its round cap"},
          {50., 35., COLORREF(kRed), kSolid, "square-capped line"},
          {50., 55., COLORREF(kGreen), kSolid, "flat-capped line"},
          {11., 75., RGB(0, 0, 0), kSolid, "first dash"},
          {50., 25., kPaperColor, kSolid, "between lines"},
          {50., 65., kPaperColor, kSolid, "above the dashes"}}},
        {"Filled and outlined shapes",
         DrawFilledAndOutlinedShapes,
         {{25., 25., COLORREF(kRed), kSolid, "rectangle"},
          {5., 25., RGB(0, 0, 0), kBlend, "rectangle's outline"},
          {75., 25., COLORREF(kGreen), kSolid, "rounded rectangle"},
          {55.5, 5.5, kPaperColor, kSolid, "rounded corner"},
          {25., 72., COLORREF(kBlue), kSolid, "ellipse"},
          {8., 55., kPaperColor, kSolid, "outside the ellipse"},
          {75., 85., COLORREF(kOrange), kSolid, "polygon"},
          {60., 62., kPaperColor, kSolid, "beside the polygon"}}},
        {"Path with arcs and Beziers",
         DrawArcsAndBeziers,
         {{52., 35., COLORREF(kPurple), kSolid, "inside the arc"},
          {72., 35., kPaperColor, kSolid, "beyond the arc"},
          {62., 14., kPaperColor, kSolid, "outside the arc's corner"},
          {50., 80., COLORREF(kTeal), kSolid, "inside the lens"},
          {50., 62., kPaperColor, kSolid, "above the lens"}}},
        {"Linear gradients",
         DrawLinearGradients,
         {{25., 6., COLORREF(kBlue), kBlend, "vertical gradient's top"},
          {25., 94., COLORREF(kRed), kBlend, "its bottom"},
          {25., 50., RGB(125, 45, 115), kBlend, "its middle"},
          {94., 50., COLORREF(kYellow), kBlend, "horizontal gradient's right end"},
          {56., 50., COLORREF(kGreen), kBlend, "its left end"},
          {50., 50., kPaperColor, kSolid, "between them"}}},
        {"Radial gradient",
         DrawRadialGradient,
         {{50., 50., COLORREF(kYellow), kBlend, "centre"},
          {50., 8., RGB(96, 108, 158), kFalloff, "near the rim"},
          {6., 6., kPaperColor, kSolid, "outside the circle"}}},
        {"Text",
         DrawLargeAndWrappedText,
         {{46., 32., RGB(0, 0, 0), kBlend, "the stem of a large I"},
          {20., 30., kPaperColor, kSolid, "beside it"},
          {7., 93., COLORREF(kYellow), kSolid, "the band under the small text"}}},
        {"Image with alpha",
         DrawImageWithAlpha,
         {{30., 29., RGB(64, 64, 192), kBlend, "half-transparent half over grey"},
          {70., 29., RGB(0, 128, 0), kSolid, "opaque half"},
          {30., 71., RGB(96, 96, 160), kBlend, "half-transparent half at opacity 0.5"},
          {70., 71., RGB(64, 128, 64), kBlend, "opaque half at opacity 0.5"},
          {7., 50., COLORREF(kGrey), kSolid, "the grey beside the images"}}},
        {"Clipping",
         DrawClipping,
         {{28., 50., COLORREF(kRed), kSolid, "inside the clip rectangle"},
          {7., 50., kPaperColor, kSolid, "left of it"},
          {47.5, 50., kPaperColor, kSolid, "right of it"},
          {72., 50., COLORREF(kBlue), kSolid, "inside the clip circle"},
          {54., 12., kPaperColor, kSolid, "outside the circle"}}},
        {"Layers",
         DrawLayers,
         {{20., 25., COLORREF(kRed), kSolid, "inside both clips"},
          {35., 25., kPaperColor, kSolid, "inside the inner clip only"},
          {8., 8., kPaperColor, kSolid, "inside the outer clip only"},
          {15., 43., COLORREF(kBlue), kSolid, "the outer clip back after the inner one"},
          {38., 43., kPaperColor, kSolid, "outside the outer clip"},
          {60., 10., RGB(238, 143, 143), kFade, "the lower shape at half opacity"},
          {72., 22., RGB(143, 158, 228), kFade, "only the upper shape where they overlap"},
          {91., 8., RGB(196, 226, 206), kFade, "a nested layer: half of a half"},
          {15., 75., COLORREF(kBlue), kSolid, "inside the layer's geometry"},
          {35., 75., kPaperColor, kSolid, "outside it"},
          {75., 65., RGB(238, 143, 143), kFade, "half shown under a mid-grey mask"},
          {75., 77., kPaperColor, kSolid, "between the masks"},
          {60., 88., RGB(224, 58, 58), kBlend, "mostly shown where the gradient mask is near white"},
          {75., 88., RGB(238, 143, 143), kBlend, "half shown where it is mid-grey"},
          {90., 88., RGB(251, 227, 227), kBlend, "hardly shown where it is near black"}}},
        {"Transforms",
         DrawTransforms,
         {{50., 40., COLORREF(kOrange), kSolid, "the turned square's centre"},
          {50., 21., COLORREF(kOrange), kSolid, "its upper corner, above the unturned square"},
          {36., 26., kPaperColor, kSolid, "a corner of the unturned square"},
          {66., 82., COLORREF(kTeal), kSolid, "inside the stretched circle"},
          {50., 70., kPaperColor, kSolid, "above it"}}},
    };
    return scenes;
}

void DrawBackendScene(CZUVIGraphicsManager& manager, const BackendScene& scene, const CZUVIRect& rect)
{
    CZUVIBrush paper{CZUVIColor(kPaperColor)};
    manager.FillRectangle(rect, paper);
    scene.draw(manager, SceneFrame(rect));
    // The scenes above already undo their own clips and transforms; these two calls are a last
    // reset before the manager is used for the next scene.
    manager.ReleaseClipArea();
    manager.ResetTransform();
}

// Uses the same scaling as SceneFrame and then cuts down to whole pixels: in a rectangle 64 wide
// at left 0, x 13 gives 8.32 and so pixel 8. A sample at 100 would land on the right or bottom
// edge, which is already outside the rectangle.
CPoint SamplePixel(const SceneSample& sample, const CRect& rect)
{
    return CPoint(rect.left + int(sample.x * rect.Width() / 100.), rect.top + int(sample.y * rect.Height() / 100.));
}

const wchar_t* BackendName(int kind)
{
    switch (kind)
    {
    case CZUVIGraphicsManager::kGDI:
        return L"GDI";
    case CZUVIGraphicsManager::kD2D:
        return L"Direct2D";
    case CZUVIGraphicsManager::kGdiPlus:
        return L"GDI+";
    default:
        return L"none";
    }
}
