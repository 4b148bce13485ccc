// How the GDI+ manager realises brushes (solid, gradient kinds, gradient stops, textures), fits them
// to the shape being drawn, builds pens from stroke styles, and realises text formats and
// geometries as GDI+ objects.
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/graphics/resources/ZUVIComplexGeometry.h"
#include "uilib/graphics/managers/ZUVIGdiPlusObject.h"
#include "uilib/graphics/geometry/ZUVIGeometryGroup.h"
#include "uilib/graphics/resources/ZUVIGradientBitmap.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGdiPlus.h"
#include "uilib/graphics/types/ZUVIGraphicsMath.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"
#include "uilib/graphics/resources/ZUVIShapeGeometry.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace
{
using namespace Gdiplus::DllExports;

// Where the radial kinds 7 to 15 put their bright spot, in radii from the centre.
const Gdiplus::PointF kGdiPlusRadialFocus[] = {{0.f, -.5f},  {0.f, 0.f},  {0.f, .5f},  {-.5f, 0.f}, {.5f, 0.f},
                                               {-.5f, -.5f}, {.5f, -.5f}, {-.5f, .5f}, {.5f, .5f}};

// The kinds realised as a GDI+ line gradient. Kind 16 belongs neither here nor to the radial
// kinds, so unless an earlier branch of RealiseBrush takes it, it yields no brush.
bool GdiPlusIsLineGradientKind(int kind)
{
    return (kind >= 1 && kind <= 6) || kind == 17 || kind == 18;
}

// The range matches the nine entries of kGdiPlusRadialFocus, which is indexed by kind - 7.
// Widening one without the other would read past the table.
bool GdiPlusIsRadialKind(int kind)
{
    return kind >= 7 && kind <= 15;
}

// Kinds 17 and 18 brighten the middle: colour 2, or colour 1 lightened where colour 2 is white.
CZUVIColor GdiPlusHighlight(const CZUVIBrush& brush)
{
    // White is tested on the 8-bit COLORREF form, so a colour that rounds to white there counts as
    // white.
    if (COLORREF(brush.GetGradientColor()) != RGB(255, 255, 255))
        return brush.GetGradientColor();
    CZUVIColor lighter = brush.GetColor();
    lighter.MakeLighter(.5);
    return lighter;
}

// Elements are in GDI+ order for row vectors: x' = m11 * x + m21 * y + dx and y' = m12 * x + m22 *
// y + dy. The pointer starts out null, so a failed creation reaches Wrap as null, and callers test
// the result.
std::unique_ptr<CZUVIGdiPlusMatrix> GdiPlusMatrixOf(double m11, double m12, double m21, double m22, double dx,
                                                    double dy)
{
    Gdiplus::GpMatrix* matrix = nullptr;
    GdipCreateMatrix2(Gdiplus::REAL(m11), Gdiplus::REAL(m12), Gdiplus::REAL(m21), Gdiplus::REAL(m22), Gdiplus::REAL(dx),
                      Gdiplus::REAL(dy), &matrix);
    return CZUVIGdiPlusMatrix::Wrap(matrix);
}

std::unique_ptr<CZUVIGdiPlusPath> GdiPlusNewPath(Gdiplus::FillMode mode = Gdiplus::FillModeAlternate)
{
    Gdiplus::GpPath* path = nullptr;
    GdipCreatePath(mode, &path);
    return CZUVIGdiPlusPath::Wrap(path);
}

Gdiplus::FillMode GdiPlusFillMode(const CZUVIGeometry& geometry)
{
    return geometry.IsWinding() ? Gdiplus::FillModeWinding : Gdiplus::FillModeAlternate;
}

// A geometry's own transform (a clip path's transformed outline); null without one.
std::unique_ptr<CZUVIGdiPlusMatrix> GdiPlusOwnTransform(const CZUVIGeometry& geometry)
{
    const CZUVITransformMatrix& transform = geometry.GetTransform();
    // A transform with fewer than six values counts as none, which also keeps the reads below
    // inside the array.
    if (transform.m_arValues.GetSize() < 6)
        return nullptr;
    return GdiPlusMatrixOf(transform.m_arValues[0], transform.m_arValues[1], transform.m_arValues[2],
                           transform.m_arValues[3], transform.m_arValues[4], transform.m_arValues[5]);
}

// A gradient point as absolute coordinates or as percentages of the rectangle.
CZUVIPoint GdiPlusGradientPoint(const CZUVIBrushGradientPoint& point, const CZUVIRect& rect)
{
    // A percentage of 50 over a rectangle with left 10 and width 200 gives 10 + 200 * 50 / 100 =
    // 110.
    if (point.m_bIsAbsolute != 0)
        return CZUVIPoint(point.x, point.y);
    return CZUVIPoint(rect.left + rect.Width() * point.x / 100., rect.top + rect.Height() * point.y / 100.);
}

// The library's numbers differ from GDI+'s, where 1 is centre and 2 is far, so a plain cast would
// swap the two. An unknown number keeps the alignment already set.
Gdiplus::StringAlignment GdiPlusAlignment(int alignment, Gdiplus::StringAlignment current)
{
    switch (alignment)
    {
    case 0:
        return Gdiplus::StringAlignmentNear;
    case 1:
        return Gdiplus::StringAlignmentFar;
    case 2:
        return Gdiplus::StringAlignmentCenter;
    default:
        return current;
    }
}

// The stops as a GDI+ blend over [from, to] of the gradient's axis. GDI+ takes a blend only from 0
// to 1 in order: offsets are kept in order and in 0..1, and the first and last colours reach the ends.
void GdiPlusStopBlend(const CZUVIBrushGradientStops& stops, double opacity, double from, double to,
                      std::vector<Gdiplus::ARGB>& colors, std::vector<Gdiplus::REAL>& positions)
{
    const auto add = [&](const CZUVIColor& color, double position)
    {
        colors.push_back(CZUVIGraphicsManagerGdiPlus::ColorToArgb(color, opacity));
        positions.push_back(Gdiplus::REAL(position));
    };
    // Needs at least one stop, and to greater than from. With from -1 and to 2, stops at 0 and 1
    // land at 1/3 and 2/3, and the two added end entries hold the first and last colours flat
    // outside them.
    add(stops[0].m_Color, 0.);
    double previous = 0.;
    for (INT_PTR i = 0; i < stops.GetSize(); ++i)
    {
        // The previous offset is the lower limit, so offsets of .6 then .4 become .6 and .6. The
        // order never runs backwards.
        previous = std::clamp(stops[i].m_dblOffset, previous, 1.);
        add(stops[i].m_Color, (previous - from) / (to - from));
    }
    add(stops[stops.GetUpperBound()].m_Color, 1.);
}

// SVG's radial gradients are painted pixel by pixel: GDI+ path gradients paint only inside their
// path and, under Wine, only between two colours.
struct GdiPlusStop
{
    double offset;
    CZUVIColor color;
};

// Offsets kept in 0..1 and in order, as SVG clamps them.
std::vector<GdiPlusStop> GdiPlusOrderedStops(const CZUVIBrushGradientStops& stops)
{
    std::vector<GdiPlusStop> ordered;
    double previous = 0.;
    for (INT_PTR i = 0; i < stops.GetSize(); ++i)
    {
        previous = std::clamp(stops[i].m_dblOffset, previous, 1.);
        ordered.push_back({previous, stops[i].m_Color});
    }
    return ordered;
}

// The colour at the offset, approached from below or from above (where stops share an offset,
// the earlier one below, the later one above).
CZUVIColor GdiPlusStopColor(const std::vector<GdiPlusStop>& stops, double offset, bool fromBelow)
{
    // Stops next - 1 and next enclose the offset. With stops at 0, .5, .5 and 1 and an offset of
    // .5, coming from below stops at index 1 and yields the second stop's colour, while coming
    // from above goes on to index 3 and yields the third's.
    size_t next = 0;
    while (next < stops.size() && (fromBelow ? stops[next].offset < offset : stops[next].offset <= offset))
        ++next;
    if (next == 0)
        return stops.front().color;
    if (next == stops.size())
        return stops.back().color;
    const GdiPlusStop& a = stops[next - 1];
    const GdiPlusStop& b = stops[next];
    // The divisor cannot be zero: the search leaves a strictly before the offset or b strictly
    // after it, so stops that share an offset are never the pair blended here.
    const double u = (offset - a.offset) / (b.offset - a.offset);
    return CZUVIColor(a.color.r + (b.color.r - a.color.r) * u, a.color.g + (b.color.g - a.color.g) * u,
                      a.color.b + (b.color.b - a.color.b) * u, a.color.a + (b.color.a - a.color.a) * u);
}

// The colour at the gradient's parameter t after the spread method (0 pad, 1 repeat, 2 reflect).
CZUVIColor GdiPlusSpreadColor(const std::vector<GdiPlusStop>& stops, int spread, double t, bool fromBelow)
{
    if (spread == 1)
    {
        // Repeating keeps the fractional part: 1.25 gives .25 and -.25 gives .75. At a whole
        // number the part is 0, which is the end of one period seen from below and the start of
        // the next seen from above.
        const double u = t - std::floor(t);
        return u == 0. && fromBelow ? stops.back().color : GdiPlusStopColor(stops, u, fromBelow);
    }
    if (spread == 2)
    {
        // The period is 2 and its second half is mirrored: 1.25 stays 1.25 and reads the stops at
        // .75, while -.25 becomes 1.75 and reads them at .25.
        const double u = t - 2. * std::floor(t / 2.);
        // The odd periods run backwards: what comes from below there comes from above in the stops.
        return u <= 1. && !(u == 0. && fromBelow) ? GdiPlusStopColor(stops, u, fromBelow)
                                                  : GdiPlusStopColor(stops, u == 0. ? 0. : 2. - u, !fromBelow);
    }
    return GdiPlusStopColor(stops, std::clamp(t, 0., 1.), fromBelow);
}

// Where along the axis from start (0) to end (1) the rectangle's corners lie, taken back through
// the gradient's transforms, widened to hold 0 and 1: the reach of a padded gradient.
void GdiPlusPaddedRange(const CZUVIPoint& start, const CZUVIPoint& end, const CZUVIRect& rect,
                        const CZUVIGdiPlusMatrix* pTransforms, double& from, double& to)
{
    // Set before anything can fail, so each early return leaves the plain range from start to end.
    from = 0.;
    to = 1.;
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    const double length2 = dx * dx + dy * dy;
    // Start and end on the same spot give no axis to project on, and the division below would be
    // by zero. The negated test also turns away a length that is not a number.
    if (!(length2 > 0.))
        return;
    Gdiplus::PointF corners[4] = {{Gdiplus::REAL(rect.left), Gdiplus::REAL(rect.top)},
                                  {Gdiplus::REAL(rect.right), Gdiplus::REAL(rect.top)},
                                  {Gdiplus::REAL(rect.left), Gdiplus::REAL(rect.bottom)},
                                  {Gdiplus::REAL(rect.right), Gdiplus::REAL(rect.bottom)}};
    if (pTransforms != nullptr)
    {
        // The axis is given before the brush's transforms while the rectangle is given after them,
        // so the corners go back through the inverse. It is taken from a clone because
        // GdipInvertMatrix changes its matrix in place and the caller still needs the original.
        Gdiplus::GpMatrix* inverse = nullptr;
        if (GdipCloneMatrix(pTransforms->Get(), &inverse) != Gdiplus::Ok)
            return;
        const auto invertible = GdipInvertMatrix(inverse);
        if (invertible == Gdiplus::Ok)
            GdipTransformMatrixPoints(inverse, corners, 4);
        GdipDeleteMatrix(inverse);
        if (invertible != Gdiplus::Ok)
            return;
    }
    for (const Gdiplus::PointF& corner : corners)
    {
        // Projection onto the axis as a fraction of its length. With the axis from (0, 0) to (100,
        // 0), corners at x -50 and 150 give -.5 and 1.5, and the range grows to hold both.
        const double t = ((corner.X - start.x) * dx + (corner.Y - start.y) * dy) / length2;
        from = std::min(from, t);
        to = std::max(to, t);
    }
}

// The start and end of a two-colour line gradient of the kind over the rectangle.
void GdiPlusLineEnds(int kind, const CZUVIRect& rect, CZUVIPoint& start, CZUVIPoint& end)
{
    const double cx = (rect.left + rect.right) / 2.;
    const double cy = (rect.top + rect.bottom) / 2.;
    // The start takes the gradient colour and the end the brush's main colour in the plain
    // two-colour kinds. The default branch serves the remaining line kinds 2, 6 and 17, which run
    // from right to left.
    switch (kind)
    {
    case 1:
    case 5:
    case 18:
        start = CZUVIPoint(cx, rect.top);
        end = CZUVIPoint(cx, rect.bottom);
        break;
    case 3:
        start = CZUVIPoint(rect.left, rect.top);
        end = CZUVIPoint(rect.right, rect.bottom);
        break;
    case 4:
        start = CZUVIPoint(rect.right, rect.top);
        end = CZUVIPoint(rect.left, rect.bottom);
        break;
    default:
        start = CZUVIPoint(rect.right, cy);
        end = CZUVIPoint(rect.left, cy);
        break;
    }
}
}  // namespace

void CZUVIGraphicsManagerGdiPlus::LineGradientEnds(int kind, const CZUVIRect& rect, CZUVIPoint& start, CZUVIPoint& end)
{
    GdiPlusLineEnds(kind, rect, start, end);
}

// Leaves focus untouched when the kind is not radial, so the caller must look at the result first.
BOOL CZUVIGraphicsManagerGdiPlus::GetRadialKindFocus(int kind, Gdiplus::PointF& focus)
{
    if (!GdiPlusIsRadialKind(kind))
        return FALSE;
    focus = kGdiPlusRadialFocus[kind - 7];
    return TRUE;
}

DWORD CZUVIGraphicsManagerGdiPlus::ColorToArgb(const CZUVIColor& color, double opacity)
{
    // Clamped before the conversion, since a negative or too large double has no defined DWORD
    // value. The fraction is cut off, not rounded: red 1, green .5, blue 0, alpha 1 at opacity .5
    // gives 0x7FFF7F00. Opacity touches alpha alone, as GDI+ colours are not premultiplied.
    const auto byte = [](double value) { return DWORD(std::clamp(value * 255., 0., 255.)); };
    return byte(color.a * opacity) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

LPVOID CZUVIGraphicsManagerGdiPlus::CreateBrush(CZUVIBrush& brush)
{
    // A manager with a parent keeps no brushes of its own: the parent makes the brush and is
    // attached to it as its manager. Text formats and geometries follow the same rule.
    if (m_pParentGM != nullptr)
        return m_pParentGM->CreateBrush(brush);
    // In shadow mode every shape takes the shadow brush; the given one is left as it is.
    return RealiseBrush(IsShadowMode() ? GetShadowBrush() : brush);
}

LPVOID CZUVIGraphicsManagerGdiPlus::RealiseBrush(CZUVIBrush& brush)
{
    // A filled optional ends the call with whatever pointer it holds, so changes to the brush's
    // colours or opacity show only after the old realisation has been destroyed, as
    // SetBrushOpacity does.
    if (const std::optional<LPVOID> existing = OwnRealisation(brush))
        return *existing;
    const double opacity = brush.GetOpacity();
    // A texture takes precedence over the gradient kind. Where its image cannot be realised, the
    // code goes on to the kind and colours, but where the image exists and only the texture brush
    // fails, the result is null.
    if (!brush.GetTexture().IsEmpty())
    {
        if (const CZUVIGdiPlusImage* image = RealisedImage(const_cast<CZUVIImage&>(brush.GetTexture()));
            image != nullptr)
        {
            // An image whose size differs from its pixel size gets the ratio of the two as its
            // scale. The scale goes in first, so the offset that PlaceBrush appends later is not
            // scaled along with it.
            auto texture =
                CreateTextureBrushWithOpacity(image->Get(), Gdiplus::WrapModeTile, std::clamp(opacity, 0., 1.));
            if (texture == nullptr)
                return nullptr;
            // Placing the brush moves it on from this scale to the shape.
            if (image->IsScaled())
                texture->Call(GdipScaleTextureTransform, Gdiplus::REAL(image->GetSize().cx / image->GetPixelSize().cx),
                              Gdiplus::REAL(image->GetSize().cy / image->GetPixelSize().cy),
                              Gdiplus::MatrixOrderAppend);
            brush.Attach(this, texture.get());
            return texture.release();
        }
    }
    const int kind = brush.GetGradientType();
    // A bevel is three brushes in one. AttachBevelBrush attaches them itself, so this branch must
    // leave before the single Attach at the end, and the caller gets only the first handle.
    if (kind == kGradientBevel)
    {
        AttachBevelBrush(brush);
        return brush.GetHandle();
    }
    std::unique_ptr<CZUVIGdiPlusBrush> realised;
    if (kind == CZUVIBrush::kGradientSolid)
    {
        Gdiplus::GpSolidFill* solid = nullptr;
        GdipCreateSolidFill(ColorToArgb(brush.GetColor(), opacity), &solid);
        realised = CZUVIGdiPlusBrush::Wrap(solid);
    }
    else if (GdiPlusIsLineGradientKind(kind))
        realised = CreateLineGradient(brush);
    else if (GdiPlusIsRadialKind(kind))
        realised = CreatePathGradient(brush);
    if (realised == nullptr)
        return nullptr;
    // The brush owns the object from here on and DestroyBrush deletes it. The returned pointer is
    // the same object, lent to the caller, who must not delete it.
    brush.Attach(this, realised.get());
    return realised.release();
}

std::unique_ptr<CZUVIGdiPlusBrush> CZUVIGraphicsManagerGdiPlus::CreateLineGradient(const CZUVIBrush& brush)
{
    // Laid out in unit space; placing the brush stretches it over the shape.
    return CreateLineGradientBetween(brush, Gdiplus::PointF(0.f, 0.f), Gdiplus::PointF(1.f, 0.f));
}

// Builds the brush between two given points with its colours already set. The range from..to says
// which stretch of the stops' axis these points cover, and it matters only with stops:
// PlaceLineGradient widens it to imitate padding.
std::unique_ptr<CZUVIGdiPlusBrush> CZUVIGraphicsManagerGdiPlus::CreateLineGradientBetween(const CZUVIBrush& brush,
                                                                                          const Gdiplus::PointF& start,
                                                                                          const Gdiplus::PointF& end,
                                                                                          double from, double to)
{
    const double opacity = brush.GetOpacity();
    const CZUVIBrushGradientStops& stops = brush.GetGradientStops();
    const DWORD c1 = ColorToArgb(brush.GetColor(), opacity);
    const DWORD c2 = ColorToArgb(brush.GetGradientColor(), opacity);
    // The gradient colour comes first and the main colour last, which fits the directions in
    // GdiPlusLineEnds: kind 1 shows the gradient colour at the top and the main colour at the
    // bottom.
    const DWORD first = stops.IsEmpty() ? c2 : ColorToArgb(stops[0].m_Color, opacity);
    const DWORD last = stops.IsEmpty() ? c1 : ColorToArgb(stops[stops.GetUpperBound()].m_Color, opacity);
    Gdiplus::GpLineGradient* line = nullptr;
    GdipCreateLineBrush(&start, &end, first, last, Gdiplus::WrapModeTile, &line);
    auto holder = CZUVIGdiPlusBrush::Wrap(line);
    if (holder == nullptr)
        return nullptr;
    std::vector<Gdiplus::ARGB> colors;
    std::vector<Gdiplus::REAL> positions;
    if (!stops.IsEmpty())
        GdiPlusStopBlend(stops, opacity, from, to, colors, positions);
    else if (brush.GetGradientType() == 5 || brush.GetGradientType() == 6)
    {
        // Kinds 5 and 6 run from the gradient colour to the main colour in the middle and back.
        colors = {c2, c1, c2};
        positions = {0.f, .5f, 1.f};
    }
    else if (brush.GetGradientType() == 17 || brush.GetGradientType() == 18)
    {
        colors = {c1, ColorToArgb(GdiPlusHighlight(brush), opacity), c1};
        // Kind 17 runs from right to left and kind 18 from top to bottom, so .7 and .3 both put
        // the highlight 30 percent in from the left or top edge.
        positions = {0.f, brush.GetGradientType() == 17 ? .7f : .3f, 1.f};
    }
    // Kinds 1 to 4 without stops leave the vectors empty and live on the two end colours given at
    // creation.
    if (!colors.empty())
        holder->Call(GdipSetLinePresetBlend, colors.data(), positions.data(), int(colors.size()));
    // Extend mode 2 reflects by flipping every other tile. The others tile plainly, padding
    // included, which is why PlaceLineGradient has to stretch a padded gradient past the shape.
    holder->Call(GdipSetLineWrapMode, brush.GetExtendMode() == 2 ? Gdiplus::WrapModeTileFlipXY : Gdiplus::WrapModeTile);
    return holder;
}

// Call it only for kinds 7 to 15, as the kind indexes the focus table. For a brush with stops this
// is a first realisation, which RenderRadialGradient replaces with a texture once the brush is
// placed.
std::unique_ptr<CZUVIGdiPlusBrush> CZUVIGraphicsManagerGdiPlus::CreatePathGradient(const CZUVIBrush& brush)
{
    // The unit circle about the origin; placing the brush stretches it over the shape.
    const auto circle = GdiPlusNewPath();
    if (circle == nullptr)
        return nullptr;
    circle->Call(GdipAddPathEllipse, -1.f, -1.f, 2.f, 2.f);
    auto holder = CreatePathGradientFromPath(brush, *circle);
    if (holder != nullptr)
    {
        const Gdiplus::PointF focus = kGdiPlusRadialFocus[brush.GetGradientType() - 7];
        holder->Call(GdipSetPathGradientCenterPoint, &focus);
    }
    return holder;
}

// Shared by the unit circle of CreatePathGradient and the shape-sized ellipse of
// RebuildPathGradient. The gradient colour sits at the centre and the main colour at the edge. The
// centre point is left to the caller.
std::unique_ptr<CZUVIGdiPlusBrush> CZUVIGraphicsManagerGdiPlus::CreatePathGradientFromPath(const CZUVIBrush& brush,
                                                                                           PathHolder& path)
{
    Gdiplus::GpPathGradient* radial = nullptr;
    GdipCreatePathGradientFromPath(path.Get(), &radial);
    auto holder = CZUVIGdiPlusBrush::Wrap(radial);
    if (holder == nullptr)
        return nullptr;
    const double opacity = brush.GetOpacity();
    const CZUVIBrushGradientStops& stops = brush.GetGradientStops();
    // With stops, the two end colours stand for the blend where GDI+ draws no blend (Wine).
    const CZUVIColor& centre = stops.IsEmpty() ? brush.GetGradientColor() : stops[0].m_Color;
    const CZUVIColor& edge = stops.IsEmpty() ? brush.GetColor() : stops[stops.GetUpperBound()].m_Color;
    holder->Call(GdipSetPathGradientCenterColor, Gdiplus::ARGB(ColorToArgb(centre, opacity)));
    Gdiplus::ARGB surround = ColorToArgb(edge, opacity);
    // GDI+ reads the count and writes back how many colours it used, so it needs a variable. A
    // single colour serves the whole outline.
    INT count = 1;
    holder->Call(GdipSetPathGradientSurroundColorsWithCount, &surround, &count);
    if (!stops.IsEmpty())
    {
        // GDI+ counts positions from the edge inwards.
        std::vector<Gdiplus::ARGB> colors;
        std::vector<Gdiplus::REAL> positions;
        GdiPlusStopBlend(stops, opacity, 0., 1., colors, positions);
        // Both lists are reversed and each position becomes 1 - p, so that they rise again:
        // positions 0, .3 and 1 turn into 0, .7 and 1, with the colours still attached to the same
        // places.
        std::reverse(colors.begin(), colors.end());
        std::reverse(positions.begin(), positions.end());
        for (Gdiplus::REAL& position : positions)
            position = 1.f - position;
        holder->Call(GdipSetPathGradientPresetBlend, colors.data(), positions.data(), int(colors.size()));
    }
    // Clamping means that nothing is painted outside the path, so the path has to reach over the
    // whole shape.
    holder->Call(GdipSetPathGradientWrapMode, Gdiplus::WrapModeClamp);
    return holder;
}

// Null at full opacity, where no attributes are needed, and null also when GDI+ makes none. The
// texture code passes a null on as no attributes.
std::unique_ptr<CZUVIGdiPlusImageAttributes> CZUVIGraphicsManagerGdiPlus::CreateOpacityAttributes(double opacity)
{
    if (opacity >= 1.)
        return nullptr;
    Gdiplus::GpImageAttributes* created = nullptr;
    GdipCreateImageAttributes(&created);
    auto attributes = CZUVIGdiPlusImageAttributes::Wrap(created);
    if (attributes == nullptr)
        return nullptr;
    // An identity matrix leaves red, green and blue alone. Row and column 3 scale alpha, so a
    // pixel alpha of 200 at opacity .5 becomes 100.
    Gdiplus::ColorMatrix matrix{};
    for (int i = 0; i < 5; ++i)
        matrix.m[i][i] = 1.f;
    matrix.m[3][3] = Gdiplus::REAL(opacity);
    attributes->Call(GdipSetImageAttributesColorMatrix, Gdiplus::ColorAdjustTypeBitmap, TRUE, &matrix, nullptr,
                     Gdiplus::ColorMatrixFlagsDefault);
    return attributes;
}

std::unique_ptr<CZUVIGdiPlusBrush> CZUVIGraphicsManagerGdiPlus::CreateTextureBrushWithOpacity(Gdiplus::GpBitmap* image,
                                                                                              int wrapMode,
                                                                                              double opacity)
{
    const auto attributes = CreateOpacityAttributes(std::clamp(opacity, 0., 1.));
    // The texture covers the whole image, so its size is asked for in pixels. The sizes start at 0
    // and stay there when the query fails.
    UINT width = 0;
    UINT height = 0;
    GdipGetImageWidth(image, &width);
    GdipGetImageHeight(image, &height);
    Gdiplus::GpTexture* texture = nullptr;
    GdipCreateTextureIAI(image, attributes != nullptr ? attributes->Get() : nullptr, 0, 0, INT(width), INT(height),
                         &texture);
    auto holder = CZUVIGdiPlusBrush::Wrap(texture);
    if (holder != nullptr)
        holder->Call(GdipSetTextureWrapMode, Gdiplus::WrapMode(wrapMode));
    return holder;
}

// Describes one of the three brushes of a bevel, without realising it. The first two are kind 1,
// from top to bottom, and the last is kind 3, from the top left corner to the bottom right. Each
// repeats the brush's opacity.
CZUVIBrush CZUVIGraphicsManagerGdiPlus::BevelPart(const CZUVIBrush& brush, int part)
{
    CZUVIColor pale;
    CZUVIColor dark;
    CZUVIColor::GetShadedPair(brush.GetColor(), pale, dark);
    switch (part)
    {
    case 0:
        return CZUVIBrush(brush.GetColor(), CZUVIColor(1., 1., 1., 1.), 1, brush.GetOpacity());
    case 1:
        return CZUVIBrush(dark, brush.GetColor(), 1, brush.GetOpacity());
    default:
        return CZUVIBrush(dark, pale, 3, brush.GetOpacity());
    }
}

void CZUVIGraphicsManagerGdiPlus::AttachBevelBrush(CZUVIBrush& brush)
{
    LPVOID parts[3] = {};
    for (int part = 0; part < 3; ++part)
    {
        CZUVIBrush description = BevelPart(brush, part);
        // RealiseBrush is called directly because CreateBrush would, in shadow mode, return the
        // shadow brush's own handle, which this brush must not take over. The parts are of kinds 1
        // and 3, so the call never comes back to the bevel branch.
        parts[part] = RealiseBrush(description);
        // The composite brush takes the GDI+ brush over.
        description.Attach(nullptr, nullptr);
    }
    // The first handle is what callers get, so without it nothing is attached and the other two
    // are deleted here, where they would otherwise leak. Deleting a null part does nothing.
    if (parts[0] == nullptr)
    {
        delete static_cast<CZUVIGdiPlusBrush*>(parts[1]);
        delete static_cast<CZUVIGdiPlusBrush*>(parts[2]);
        return;
    }
    brush.Attach(this, parts[0], parts[1], parts[2]);
}

void CZUVIGraphicsManagerGdiPlus::DestroyBrush(CZUVIBrush& brush)
{
    // Only a bevel fills all three handles, and deleting a null one is harmless. Detaching comes
    // afterwards, because the handles must be read first and must not remain as pointers to
    // deleted objects.
    for (LPVOID handle : {brush.GetHandle(), brush.GetHandle2(), brush.GetHandle3()})
        delete static_cast<CZUVIGdiPlusBrush*>(handle);
    brush.Attach(nullptr, nullptr);
}

void CZUVIGraphicsManagerGdiPlus::SetBrushOpacity(CZUVIBrush& brush)
{
    // The colours carry the opacity in their alpha: the brush is made again.
    if (brush.GetHandle() == nullptr)
        return;
    // An unrealised brush needs nothing, since its opacity is read when it is made. A realised one
    // must be destroyed first, or RealiseBrush would hand back the existing object with the old
    // opacity.
    DestroyBrush(brush);
    CreateBrush(brush);
}

// Fits a realised brush to the shape about to be painted. Line and radial gradients may be
// replaced on the way, so after this call the brush's handle counts, not the pointer that was
// passed in.
void CZUVIGraphicsManagerGdiPlus::PlaceBrush(CZUVIBrush& brush, Gdiplus::GpBrush* realised, const CZUVIRect& shape)
{
    const BOOL textured = !brush.GetTexture().IsEmpty();
    const int kind = brush.GetGradientType();
    // Solid colours look the same everywhere, and a bevel's parts are not placed through the
    // composite brush. A texture is placed whatever its gradient kind says.
    if (IsShadowMode() || realised == nullptr || (!textured && (kind == 0 || kind == kGradientBevel)))
        return;
    const CZUVIRect& fillBounds = GetFillBounds();
    // Fill bounds, when set, replace the shape's own rectangle, so that several shapes can share
    // one run of the gradient or texture.
    const CZUVIRect rect = fillBounds.IsRectEmpty() ? shape : fillBounds;
    if (textured)
    {
        // Appended after the scale that RealiseBrush may have set, so the image's corner lands
        // exactly on the rectangle's corner.
        GdipTranslateTextureTransform(static_cast<Gdiplus::GpTexture*>(realised), Gdiplus::REAL(rect.left),
                                      Gdiplus::REAL(rect.top), Gdiplus::MatrixOrderAppend);
        return;
    }
    Gdiplus::GpBrushType type = Gdiplus::BrushTypeSolidColor;
    // The realised type is asked for because it can differ from the kind: a radial brush with
    // stops is a texture once RenderRadialGradient has run. It still has to go to
    // PlacePathGradient, which in that case never touches the pointer, so the cast there does no
    // harm.
    GdipGetBrushType(realised, &type);
    if (type == Gdiplus::BrushTypeLinearGradient)
        PlaceLineGradient(brush, static_cast<Gdiplus::GpLineGradient*>(realised), rect);
    else if (type == Gdiplus::BrushTypePathGradient ||
             (GdiPlusIsRadialKind(kind) && !brush.GetGradientStops().IsEmpty()))
        PlacePathGradient(brush, static_cast<Gdiplus::GpPathGradient*>(realised), rect);
}

// Folds the brush's list of transforms into one matrix in the shape's coordinates, applied in list
// order. An empty list gives the identity, and null means that GDI+ could not make a matrix.
std::unique_ptr<CZUVIGdiPlusMatrix> CZUVIGraphicsManagerGdiPlus::BrushTransforms(const CZUVIBrush& brush,
                                                                                 const CZUVIRect& rect)
{
    auto combined = GdiPlusMatrixOf(1., 0., 0., 1., 0., 0.);
    if (combined == nullptr)
        return nullptr;
    const double w = rect.Width();
    const double h = rect.Height();
    const CZUVITransformMatrices& transforms = brush.GetTransforms();
    // Stops placed in percentages of the shape (an SVG gradient in bounding-box units) take their
    // transforms in the shape's unit square.
    if (!brush.GetGradientStops().IsEmpty() && brush.GetGradientStart().m_bIsAbsolute == 0 && w > 0. && h > 0. &&
        !transforms.IsEmpty())
    {
        // The rectangle is moved to the origin and shrunk to 1 by 1, the steps are applied, and
        // the way is taken back. With left 100 and width 200, a step that moves by .5 takes x 100
        // to 0, then .5, then 200: half the width. The test for a positive width and height keeps
        // 1 / w and 1 / h finite.
        combined->Call(GdipTranslateMatrix, Gdiplus::REAL(-rect.left), Gdiplus::REAL(-rect.top),
                       Gdiplus::MatrixOrderAppend);
        combined->Call(GdipScaleMatrix, Gdiplus::REAL(1. / w), Gdiplus::REAL(1. / h), Gdiplus::MatrixOrderAppend);
        for (INT_PTR i = 0; i < transforms.GetSize(); ++i)
        {
            const CZUVITransformMatrix& step = transforms[i];
            const CZUVIPoint& centre = step.m_ptCenter;
            // Moving the centre to the origin, applying the matrix and moving back makes the step
            // turn or scale about that centre. Without a centre it works about the corner of the
            // unit square.
            const bool hasCentre = centre.x != CZUVITransformMatrix::kNoCentre;
            if (hasCentre)
                combined->Call(GdipTranslateMatrix, Gdiplus::REAL(-centre.x), Gdiplus::REAL(-centre.y),
                               Gdiplus::MatrixOrderAppend);
            // Values that a short matrix lacks are read as 0, not as their identity values.
            const auto value = [&step](INT_PTR n) { return n < step.m_arValues.GetSize() ? step.m_arValues[n] : 0.; };
            if (const auto matrix = GdiPlusMatrixOf(value(0), value(1), value(2), value(3), value(4), value(5)))
                combined->Call(GdipMultiplyMatrix, matrix->Get(), Gdiplus::MatrixOrderAppend);
            if (hasCentre)
                combined->Call(GdipTranslateMatrix, Gdiplus::REAL(centre.x), Gdiplus::REAL(centre.y),
                               Gdiplus::MatrixOrderAppend);
        }
        combined->Call(GdipScaleMatrix, Gdiplus::REAL(w), Gdiplus::REAL(h), Gdiplus::MatrixOrderAppend);
        combined->Call(GdipTranslateMatrix, Gdiplus::REAL(rect.left), Gdiplus::REAL(rect.top),
                       Gdiplus::MatrixOrderAppend);
        return combined;
    }
    for (INT_PTR i = 0; i < transforms.GetSize(); ++i)
    {
        const CZUVITransformMatrix& step = transforms[i];
        CZUVIPoint centre = step.m_ptCenter;
        // Two kinds of centre are worked out from the rectangle. DBL_MAX in both coordinates
        // stands for its middle. Coordinates that are both non-zero and below 1 in size are
        // fractions of it: (.5, .25) over 200 by 100 becomes (100, 25). Others are taken as they
        // are.
        if (centre.x == DBL_MAX && centre.y == DBL_MAX)
            centre = CZUVIPoint((rect.left + rect.right) / 2., (rect.top + rect.bottom) / 2.);
        else if (std::fabs(centre.x) < 1. && std::fabs(centre.y) < 1. && centre.x != 0. && centre.y != 0.)
            centre = CZUVIPoint(centre.x * w, centre.y * h);
        // Minus DBL_MAX in both coordinates stands for no centre. It must not reach the
        // translations, as such a number does not fit a REAL.
        const bool hasCentre = !(centre == CZUVIPoint(-DBL_MAX, -DBL_MAX, 0.));
        if (hasCentre)
            combined->Call(GdipTranslateMatrix, Gdiplus::REAL(-centre.x), Gdiplus::REAL(-centre.y),
                           Gdiplus::MatrixOrderAppend);
        const auto value = [&step](INT_PTR n) { return n < step.m_arValues.GetSize() ? step.m_arValues[n] : 0.; };
        double dx = value(4);
        double dy = value(5);
        // With this flag a shift of up to 1 either way is a fraction of the shape: .5 over a width
        // of 200 becomes 100, while 5 stays 5.
        if (step.m_bSubPixelTranslate != 0)
        {
            if (std::fabs(dx) > 0. && std::fabs(dx) <= 1.)
                dx *= w;
            if (std::fabs(dy) > 0. && std::fabs(dy) <= 1.)
                dy *= h;
        }
        if (const auto matrix = GdiPlusMatrixOf(value(0), value(1), value(2), value(3), dx, dy); matrix != nullptr)
            combined->Call(GdipMultiplyMatrix, matrix->Get(), Gdiplus::MatrixOrderAppend);
        if (hasCentre)
            combined->Call(GdipTranslateMatrix, Gdiplus::REAL(centre.x), Gdiplus::REAL(centre.y),
                           Gdiplus::MatrixOrderAppend);
    }
    return combined;
}

void CZUVIGraphicsManagerGdiPlus::PlaceLineGradient(CZUVIBrush& brush, Gdiplus::GpLineGradient* line,
                                                    const CZUVIRect& rect)
{
    CZUVIPoint start;
    CZUVIPoint end;
    const BOOL bStops = !brush.GetGradientStops().IsEmpty();
    // Without stops the kind decides the direction. With stops the brush's own start and end
    // points do, and the kind no longer matters here.
    if (!bStops)
        GdiPlusLineEnds(brush.GetGradientType(), rect, start, end);
    else
    {
        start = GdiPlusGradientPoint(brush.GetGradientStart(), rect);
        end = GdiPlusGradientPoint(brush.GetGradientEnd(), rect);
    }
    const auto transforms = BrushTransforms(brush, rect);
    BOOL identity = TRUE;
    // A missing matrix or a failed query both count as the identity. The code below relies on
    // this: where identity is FALSE, transforms is not null.
    if (transforms != nullptr && GdipIsMatrixIdentity(transforms->Get(), &identity) != Gdiplus::Ok)
        identity = TRUE;
    // GDI+ line gradients only tile: a padded one is stretched over the whole shape instead, with
    // room for a stroke's outer half and the pixels on its edge.
    double from = 0.;
    double to = 1.;
    if (bStops && brush.GetExtendMode() == 0)
    {
        // Over 200 by 100 the margin is 101, so a stroke around the shape still finds the padded
        // colour. Repeated and reflected gradients skip this and keep 0 and 1, since tiling covers
        // them.
        const double margin = std::max(rect.Width(), rect.Height()) / 2. + 1.;
        const CZUVIRect reach(rect.left - margin, rect.top - margin, rect.right + margin, rect.bottom + margin);
        GdiPlusPaddedRange(start, end, reach, identity ? nullptr : transforms.get(), from, to);
    }
    // The axis is saved before either end moves, and start moves last because end is worked out
    // from it. An axis from 0 to 100 with the range -.5 to 1.5 becomes -50 to 150, and the blend
    // squeezes the stops to match.
    const CZUVIPoint axis(end.x - start.x, end.y - start.y);
    end = CZUVIPoint(start.x + to * axis.x, start.y + to * axis.y);
    start = CZUVIPoint(start.x + from * axis.x, start.y + from * axis.y);
    // Swaps in a newly built brush. The old one is deleted only once the new one exists, so a
    // failure leaves the brush usable, and line is moved over because it pointed into the deleted
    // object.
    const auto replace = [&](const Gdiplus::PointF& first, const Gdiplus::PointF& second)
    {
        auto rebuilt = CreateLineGradientBetween(brush, first, second, from, to);
        if (rebuilt == nullptr)
            return false;
        line = static_cast<Gdiplus::GpLineGradient*>(rebuilt->Get());
        delete static_cast<CZUVIGdiPlusBrush*>(brush.GetHandle());
        brush.Attach(this, rebuilt.release());
        return true;
    };
    if (!GradientTransformsWork())
    {
        // Made again between the shape's own points, the brush's transforms applied to them.
        Gdiplus::PointF ends[2] = {{Gdiplus::REAL(start.x), Gdiplus::REAL(start.y)},
                                   {Gdiplus::REAL(end.x), Gdiplus::REAL(end.y)}};
        if (!identity)
            transforms->Call(GdipTransformMatrixPoints, ends, 2);
        // The ends are already in the shape's coordinates, so no brush transform may follow. If
        // the rebuild fails, the earlier brush stays.
        replace(ends[0], ends[1]);
        return;
    }
    // A widened range needs a new blend, so the unit brush is made again with it. Where the range
    // is still 0 to 1, the existing unit brush serves.
    if ((from != 0. || to != 1.) && !replace(Gdiplus::PointF(0.f, 0.f), Gdiplus::PointF(1.f, 0.f)))
        return;
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    // Takes the unit line from (0, 0) to (1, 0) onto the axis, with each step appended to the
    // last: turn, stretch, move, then the brush's transforms. For kind 1 over 200 by 100 at the
    // origin that is 90 degrees, 100 times, and a move to (100, 0). Moving any earlier would turn
    // and stretch the offset too.
    GdipRotateLineTransform(line, Gdiplus::REAL(SafeAtan2(dx, dy) * 180. / std::numbers::pi),
                            Gdiplus::MatrixOrderAppend);
    const auto length = Gdiplus::REAL(std::hypot(dx, dy));
    GdipScaleLineTransform(line, length, length, Gdiplus::MatrixOrderAppend);
    GdipTranslateLineTransform(line, Gdiplus::REAL(start.x), Gdiplus::REAL(start.y), Gdiplus::MatrixOrderAppend);
    if (!identity)
        GdipMultiplyLineTransform(line, transforms->Get(), Gdiplus::MatrixOrderAppend);
}

// Works out how the unit circle lies over the shape: scale holds its radii, translation its
// centre, and focus the bright spot in radii from the centre. Without stops focus is left as the
// caller set it.
void CZUVIGraphicsManagerGdiPlus::GetPathGradientFrame(const CZUVIBrush& brush, const CZUVIRect& rect,
                                                       CZUVIPoint& scale, CZUVIPoint& translation,
                                                       Gdiplus::PointF& focus)
{
    const double w = rect.Width();
    const double h = rect.Height();
    // Half the square root of 2, which makes the ellipse pass through the rectangle's corners so
    // that the gradient covers it all. Over 200 by 100 the radii are 141.4 and 70.7, and the
    // corner at (100, 50) from the middle gives .5 + .5 = 1.
    constexpr double kCornerReach = .7071067811865476;
    scale = CZUVIPoint(w * kCornerReach, h * kCornerReach);
    translation = CZUVIPoint((rect.left + rect.right) / 2., (rect.top + rect.bottom) / 2.);
    if (brush.GetGradientStops().IsEmpty())
        return;
    const CZUVIPoint start = GdiPlusGradientPoint(brush.GetGradientStart(), rect);
    const CZUVIPoint end = GdiPlusGradientPoint(brush.GetGradientEnd(), rect);
    const CZUVIBrushGradientPoint& radius = brush.GetGradientRadius();
    scale = radius.m_bIsAbsolute != 0 ? CZUVIPoint(radius.x, radius.y)
                                      : CZUVIPoint(w * radius.x / 100., h * radius.y / 100.);
    // A zero radius falls back to half the rectangle's side, which also keeps the divisions for
    // the focus below from dividing by zero on a shape with some size.
    if (scale.x == 0.)
        scale.x = w / 2.;
    if (scale.y == 0.)
        scale.y = h / 2.;
    translation = start;
    // A centre at 100, a focus at 120 and a radius of 40 give .5.
    focus = Gdiplus::PointF(Gdiplus::REAL((end.x - start.x) / scale.x), Gdiplus::REAL((end.y - start.y) / scale.y));
}

// Chooses between three ways. With stops the gradient is painted into a texture, where GDI+ brush
// transforms cannot be relied on the brush is rebuilt at the shape's place, and otherwise the unit
// brush is stretched by its transform.
void CZUVIGraphicsManagerGdiPlus::PlacePathGradient(CZUVIBrush& brush, Gdiplus::GpPathGradient* radial,
                                                    const CZUVIRect& rect)
{
    CZUVIPoint scale;
    CZUVIPoint translation;
    Gdiplus::PointF focus{};
    // The stops branch must not use radial, because PlaceBrush may have passed a texture under
    // that type.
    if (!brush.GetGradientStops().IsEmpty())
    {
        // Painted again for each shape: the realised brush is the texture of the last one.
        GetPathGradientFrame(brush, rect, scale, translation, focus);
        if (const auto transforms = BrushTransforms(brush, rect); transforms != nullptr)
            RenderRadialGradient(brush, rect, scale, translation, focus, *transforms);
        return;
    }
    // The kind's focus in the unit circle: a brush made again for an earlier shape holds that
    // shape's own centre point instead.
    if (GdiPlusIsRadialKind(brush.GetGradientType()))
        focus = kGdiPlusRadialFocus[brush.GetGradientType() - 7];
    else
        GdipGetPathGradientCenterPoint(radial, &focus);
    GetPathGradientFrame(brush, rect, scale, translation, focus);
    const auto transforms = BrushTransforms(brush, rect);
    if (transforms == nullptr)
        return;
    // The rebuild puts the placement into the path itself, so it must replace the transform calls
    // below, not precede them.
    if (!GradientTransformsWork())
        return RebuildPathGradient(brush, scale, translation, focus, *transforms);
    // A world transform that shrinks the drawing shrinks the brush's offsets with it.
    Gdiplus::PointF unit[3] = {{0.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}};
    // Three points carried through the world transform show how long its two unit steps have
    // become. Outside a drawing they stay as they are and both factors come out as 1.
    if (auto world = GdiPlusMatrixOf(1., 0., 0., 1., 0., 0.); world != nullptr && IsDrawing())
    {
        m_pGraphics->Call(GdipGetWorldTransform, world->Get());
        GdipTransformMatrixPoints(world->Get(), unit, 3);
    }
    // The transformed origin is subtracted so that a shift in the world transform does not count
    // as size. A world scale of .5 gives .5, and one of 2 is held at 1.
    const double sx = std::min(1., double(std::hypot(unit[1].X - unit[0].X, unit[1].Y - unit[0].Y)));
    const double sy = std::min(1., double(std::hypot(unit[2].X - unit[0].X, unit[2].Y - unit[0].Y)));
    GdipScalePathGradientTransform(radial, Gdiplus::REAL(scale.x), Gdiplus::REAL(scale.y), Gdiplus::MatrixOrderAppend);
    GdipTranslatePathGradientTransform(radial, Gdiplus::REAL(translation.x * sx), Gdiplus::REAL(translation.y * sy),
                                       Gdiplus::MatrixOrderAppend);
    // Only the two offset elements are scaled, as the translation was above. The turning and
    // stretching part of the brush's transforms stays whole.
    Gdiplus::REAL elements[6] = {};
    GdipGetMatrixElements(transforms->Get(), elements);
    GdipSetMatrixElements(transforms->Get(), elements[0], elements[1], elements[2], elements[3],
                          Gdiplus::REAL(elements[4] * sx), Gdiplus::REAL(elements[5] * sy));
    GdipMultiplyPathGradientTransform(radial, transforms->Get(), Gdiplus::MatrixOrderAppend);
}

// Makes the gradient anew from an ellipse at its final place, for where brush transforms do not
// work. The radii and centre come from GetPathGradientFrame.
void CZUVIGraphicsManagerGdiPlus::RebuildPathGradient(CZUVIBrush& brush, const CZUVIPoint& scale,
                                                      const CZUVIPoint& translation, const Gdiplus::PointF& focus,
                                                      MatrixHolder& transforms)
{
    const auto ellipse = GdiPlusNewPath();
    if (ellipse == nullptr)
        return;
    ellipse->Call(GdipAddPathEllipse, Gdiplus::REAL(translation.x - scale.x), Gdiplus::REAL(translation.y - scale.y),
                  Gdiplus::REAL(2. * scale.x), Gdiplus::REAL(2. * scale.y));
    ellipse->Call(GdipTransformPath, transforms.Get());
    auto rebuilt = CreatePathGradientFromPath(brush, *ellipse);
    if (rebuilt == nullptr)
        return;
    // The path's own centre serves a focus in the middle: Wine leaves holes in a brush whose
    // centre point is set onto it.
    if (focus.X != 0.f || focus.Y != 0.f)
    {
        // The focus goes from radii to shape coordinates, then through the same transforms as the
        // ellipse, so the two stay together. A focus of -.5 with a centre at 50 and a radius of
        // 70.7 lands at about 14.6.
        Gdiplus::PointF centre(Gdiplus::REAL(translation.x + focus.X * scale.x),
                               Gdiplus::REAL(translation.y + focus.Y * scale.y));
        transforms.Call(GdipTransformMatrixPoints, &centre, 1);
        rebuilt->Call(GdipSetPathGradientCenterPoint, &centre);
    }
    // Reached only with the new brush ready, so an earlier return keeps the old one attached and
    // alive.
    delete static_cast<CZUVIGdiPlusBrush*>(brush.GetHandle());
    brush.Attach(this, rebuilt.release());
}

// Computes the gradient's colour for each visible device pixel, puts the result in a bitmap and
// makes that the brush's texture. Wherever something fails, it returns with the brush as it was.
// The picture fits only the current world transform, clip and shape, so it must be painted again
// when these change.
void CZUVIGraphicsManagerGdiPlus::RenderRadialGradient(CZUVIBrush& brush, const CZUVIRect& rect,
                                                       const CZUVIPoint& scale, const CZUVIPoint& translation,
                                                       const Gdiplus::PointF& focus, MatrixHolder& transforms)
{
    // The world transform and the clip come from the graphics being drawn on, so there must be
    // one. Radii that are zero, negative or not a number would spoil the division for each pixel.
    if (!IsDrawing() || !(scale.x > 0.) || !(scale.y > 0.))
        return;
    // Device pixels to the gradient's space before its unit scaling: the world and the brush's
    // transforms undone.
    auto world = GdiPlusMatrixOf(1., 0., 0., 1., 0., 0.);
    // The world transform is read twice: one copy is inverted now to lead from pixels to the
    // gradient, the other is still needed as it is for the corners and is inverted only at the
    // end.
    auto toGradient = GdiPlusMatrixOf(1., 0., 0., 1., 0., 0.);
    auto brushInverse = GdiPlusMatrixOf(1., 0., 0., 1., 0., 0.);
    if (world == nullptr || toGradient == nullptr || brushInverse == nullptr)
        return;
    m_pGraphics->Call(GdipGetWorldTransform, world->Get());
    m_pGraphics->Call(GdipGetWorldTransform, toGradient->Get());
    // The elements are copied over so that the inversion does not change the caller's matrix.
    Gdiplus::REAL values[6] = {};
    transforms.Call(GdipGetMatrixElements, values);
    brushInverse->Call(GdipSetMatrixElements, values[0], values[1], values[2], values[3], values[4], values[5]);
    if (toGradient->Call(GdipInvertMatrix) != Gdiplus::Ok || brushInverse->Call(GdipInvertMatrix) != Gdiplus::Ok)
        return;
    // A pixel first leaves the world transform and then the brush's transforms, the reverse of the
    // order in which they are applied in drawing.
    toGradient->Call(GdipMultiplyMatrix, brushInverse->Get(), Gdiplus::MatrixOrderAppend);
    Gdiplus::REAL m[6] = {};
    toGradient->Call(GdipGetMatrixElements, m);

    // The shape's device box, with room for a stroke's outer half, within what can be seen.
    const double margin = std::max(rect.Width(), rect.Height()) / 2. + 1.;
    Gdiplus::PointF corners[4] = {{Gdiplus::REAL(rect.left - margin), Gdiplus::REAL(rect.top - margin)},
                                  {Gdiplus::REAL(rect.right + margin), Gdiplus::REAL(rect.top - margin)},
                                  {Gdiplus::REAL(rect.left - margin), Gdiplus::REAL(rect.bottom + margin)},
                                  {Gdiplus::REAL(rect.right + margin), Gdiplus::REAL(rect.bottom + margin)}};
    world->Call(GdipTransformMatrixPoints, corners, 4);
    Gdiplus::Rect visible;
    // Asked for in device units because it is compared with the corners, which have just been
    // taken to device pixels.
    InDeviceUnits([&] { m_pGraphics->Call(GdipGetVisibleClipBoundsI, &visible); });
    // The world transform may turn or mirror the rectangle, so the box is gathered from all four
    // corners and not from two.
    double left = corners[0].X, top = corners[0].Y, right = left, bottom = top;
    for (const Gdiplus::PointF& corner : corners)
    {
        left = std::min(left, double(corner.X));
        top = std::min(top, double(corner.Y));
        right = std::max(right, double(corner.X));
        bottom = std::max(bottom, double(corner.Y));
    }
    // Rounded outwards so that partly covered pixels are kept, then cut to the visible clip, which
    // spares painting what would not be seen.
    const CRect area(std::max(int(std::floor(left)), visible.X), std::max(int(std::floor(top)), visible.Y),
                     std::min(int(std::ceil(right)), visible.X + visible.Width),
                     std::min(int(std::ceil(bottom)), visible.Y + visible.Height));
    // At four bytes a pixel this is 64 MB, and 4096 by 4096 just fits. The product is taken in 64
    // bits, since two large int sides could overflow.
    constexpr long long kMaxPixels = 16LL * 1024 * 1024;
    if (area.IsRectEmpty() || static_cast<long long>(area.Width()) * area.Height() > kMaxPixels)
        return;

    Gdiplus::GpBitmap* created = nullptr;
    // With no buffer given, GDI+ allocates the pixels itself. The format is premultiplied, and the
    // bytes written below have to match that.
    GdipCreateBitmapFromScan0(area.Width(), area.Height(), 0, PixelFormat32bppPARGB, nullptr, &created);
    auto bitmap = CZUVIGdiPlusBitmap::Wrap(created);
    if (bitmap == nullptr)
        return;
    const Gdiplus::Rect all(0, 0, area.Width(), area.Height());
    Gdiplus::BitmapData data{};
    if (bitmap->Call(GdipBitmapLockBits, &all, UINT(Gdiplus::ImageLockModeWrite), PixelFormat32bppPARGB, &data) !=
        Gdiplus::Ok)
        return;
    // There must be at least one stop, as GdiPlusStopColor takes the front of the list. The caller
    // has checked this.
    const std::vector<GdiPlusStop> stops = GdiPlusOrderedStops(brush.GetGradientStops());
    const double opacity = std::clamp(brush.GetOpacity(), 0., 1.);
    for (int y = 0; y < area.Height(); ++y)
    {
        // Rows are found through the stride, which may be longer than the width times 4.
        auto* pixel = static_cast<BYTE*>(data.Scan0) + y * data.Stride;
        for (int x = 0; x < area.Width(); ++x, pixel += 4)
        {
            // The half takes the colour at the middle of the pixel, not at its corner.
            const double dx = area.left + x + .5;
            const double dy = area.top + y + .5;
            // In the gradient's unit space the outer circle is the unit circle.
            const CZUVIPoint unit((m[0] * dx + m[2] * dy + m[4] - translation.x) / scale.x,
                                  (m[1] * dx + m[3] * dy + m[5] - translation.y) / scale.y);
            const double t =
                CZUVIGradientBitmap::RadialOffset(unit, CZUVIPoint(focus.X, focus.Y), brush.GetFocalRadius());
            // Passing false takes the colour from above, so where two stops share an offset the
            // later one wins.
            const CZUVIColor color = GdiPlusSpreadColor(stops, brush.GetExtendMode(), t, false);
            const double alpha = std::clamp(color.a * opacity, 0., 1.);
            // Memory order is blue, green, red, alpha. Each colour is multiplied by alpha and
            // rounded: blue 1 at alpha .5 is 127.5 + .5 = 128. Clamping the colour to 1 first
            // keeps it from exceeding alpha, as premultiplied pixels require.
            pixel[0] = BYTE(std::clamp(color.b, 0., 1.) * alpha * 255. + .5);
            pixel[1] = BYTE(std::clamp(color.g, 0., 1.) * alpha * 255. + .5);
            pixel[2] = BYTE(std::clamp(color.r, 0., 1.) * alpha * 255. + .5);
            pixel[3] = BYTE(alpha * 255. + .5);
        }
    }
    // Unlocking writes the pixels back and has to come before the texture is made from the bitmap.
    bitmap->Call(GdipBitmapUnlockBits, &data);
    // The picture lies on the device pixels it was computed for, whatever the world transform.
    Gdiplus::GpTexture* texture = nullptr;
    GdipCreateTexture(bitmap->Get(), Gdiplus::WrapModeClamp, &texture);
    auto holder = CZUVIGdiPlusBrush::Wrap(texture);
    if (holder == nullptr)
        return;
    // The texture moves to the area's corner in device pixels and then goes through the inverse of
    // the world transform, which drawing applies again and so cancels. With a world scale of 2, a
    // left edge at 100 is placed at 50 and drawn at 100.
    auto placement = GdiPlusMatrixOf(1., 0., 0., 1., area.left, area.top);
    if (placement == nullptr || world->Call(GdipInvertMatrix) != Gdiplus::Ok)
        return;
    placement->Call(GdipMultiplyMatrix, world->Get(), Gdiplus::MatrixOrderAppend);
    GdipSetTextureTransform(texture, placement->Get());
    // The old brush goes only now, when nothing can fail any more.
    delete static_cast<CZUVIGdiPlusBrush*>(brush.GetHandle());
    brush.Attach(this, holder.release());
}

// Null when GDI+ makes no pen. A missing or default style returns the plain solid pen at once,
// with GDI+'s own caps and joins.
std::unique_ptr<CZUVIGdiPlusPen> CZUVIGraphicsManagerGdiPlus::CreatePenFromStrokeStyle(Gdiplus::GpBrush* brush,
                                                                                       double width,
                                                                                       const CZUVIStrokeStyle* pStyle)
{
    Gdiplus::GpPen* created = nullptr;
    GdipCreatePen2(brush, Gdiplus::REAL(width), Gdiplus::UnitWorld, &created);
    auto pen = CZUVIGdiPlusPen::Wrap(created);
    if (pen == nullptr || pStyle == nullptr || pStyle->IsDefault())
        return pen;
    // The library numbers dash styles, caps and joins as GDI+ does.
    pen->Call(GdipSetPenDashStyle, Gdiplus::DashStyle(pStyle->GetDashStyle()));
    const CArray<float, float>& dashes = pStyle->GetDashes();
    // GDI+ counts dash lengths in pen widths, so a dash of 3 on a pen 2 wide is 6 long. An empty
    // list is skipped, since GDI+ refuses an array without entries.
    if (pStyle->GetDashStyle() == CZUVIStrokeStyle::kDashStyleCustom && !dashes.IsEmpty())
        pen->Call(GdipSetPenDashArray, dashes.GetData(), int(dashes.GetSize()));
    pen->Call(GdipSetPenDashCap197819, Gdiplus::DashCap(pStyle->GetDashCap()));
    pen->Call(GdipSetPenDashOffset, Gdiplus::REAL(pStyle->GetDashOffset()));
    pen->Call(GdipSetPenStartCap, Gdiplus::LineCap(pStyle->GetStartCap()));
    pen->Call(GdipSetPenEndCap, Gdiplus::LineCap(pStyle->GetEndCap()));
    pen->Call(GdipSetPenLineJoin, Gdiplus::LineJoin(pStyle->GetLineJoin()));
    pen->Call(GdipSetPenMiterLimit, Gdiplus::REAL(pStyle->GetMiterLimit()));
    return pen;
}

// A text format takes two GDI+ objects: the string format is its first handle and the font its
// second. A format without a font is still returned, and the next call tries to make both again.
LPVOID CZUVIGraphicsManagerGdiPlus::CreateTextFormat(CZUVITextFormat& textFormat)
{
    if (m_pParentGM != nullptr)
        return m_pParentGM->CreateTextFormat(textFormat);
    if (const std::optional<LPVOID> existing = OwnRealisation(textFormat))
    {
        if (textFormat.GetHandle2() != nullptr)
            return *existing;
        // Made without a font: tried again.
        DestroyTextFormat(textFormat);
    }
    // Only a format with neither a size nor a family takes over the library's regular font. If
    // that font is missing or cannot be read, the format stays as it is and the font falls back
    // further on.
    if (textFormat.GetFontSize() == 0.f && textFormat.GetFontFamily().IsEmpty())
    {
        LOGFONTW logFont{};
        if (ZUVIGlobalData.regularFont.GetSafeHandle() != nullptr &&
            ::GetObjectW(ZUVIGlobalData.regularFont.GetSafeHandle(), sizeof(logFont), &logFont) != 0)
            textFormat.CreateFromLogFont(logFont);
    }
    // GDI+ knows only regular and bold, so the weight is cut at FW_BOLD, 700: a weight of 600 is
    // drawn regular.
    INT style = textFormat.GetFontWeight() >= FW_BOLD ? Gdiplus::FontStyleBold : Gdiplus::FontStyleRegular;
    if (textFormat.GetFontStyle() != 0)
        style |= Gdiplus::FontStyleItalic;
    if (textFormat.IsUnderline())
        style |= Gdiplus::FontStyleUnderline;
    if (textFormat.IsStrikethrough())
        style |= Gdiplus::FontStyleStrikeout;
    // The sign is dropped because a LOGFONT gives its character height as a negative number, while
    // GDI+ wants a positive size.
    auto font = CreateFontWithFallback(textFormat.GetFontFamily(), std::fabs(textFormat.GetFontSize()), style);
    INT flags = 0;
    if (!textFormat.IsWordWrap())
        flags |= Gdiplus::StringFormatFlagsNoWrap;
    if (!textFormat.IsClipText())
        flags |= Gdiplus::StringFormatFlagsNoClip;
    Gdiplus::GpStringFormat* created = nullptr;
    GdipCreateStringFormat(flags, 0, &created);
    auto format = CZUVIGdiPlusStringFormat::Wrap(created);
    if (format == nullptr)
        return nullptr;
    // Attached before UpdateStringFormat, which reads the handle from the text format and would
    // otherwise do nothing. The font may be null here, which is what the check on the second
    // handle above looks for.
    textFormat.Attach(this, format.get(), font.release());
    UpdateStringFormat(textFormat);
    return format.release();
}

// Tries the named family first and the generic sans serif after it. Null comes back only when the
// generic one is missing or fails as well.
std::unique_ptr<CZUVIGdiPlusFont> CZUVIGraphicsManagerGdiPlus::CreateFontWithFallback(const CString& name, double size,
                                                                                      INT style)
{
    Gdiplus::GpFontFamily* named = nullptr;
    GdipCreateFontFamilyFromName(name, nullptr, &named);
    // The named family is freed by its holder when the method ends. The generic one is used
    // without a holder, as it is shared and must outlive this call.
    const auto namedHolder = CZUVIGdiPlusObject<Gdiplus::GpFontFamily>::Wrap(named);
    Gdiplus::GpFontFamily* generic = GenericSansSerif();
    Gdiplus::GpFontFamily* family = namedHolder != nullptr ? namedHolder->Get() : generic;
    Gdiplus::GpFont* font = nullptr;
    // A family can exist and still refuse the style asked for, so a failed font leads to the
    // generic family with the same size and style.
    if (family == nullptr ||
        GdipCreateFont(family, Gdiplus::REAL(size), style, Gdiplus::UnitWorld, &font) != Gdiplus::Ok)
    {
        if (generic != nullptr)
            GdipCreateFont(generic, Gdiplus::REAL(size), style, Gdiplus::UnitWorld, &font);
    }
    return CZUVIGdiPlusFont::Wrap(font);
}

void CZUVIGraphicsManagerGdiPlus::UpdateStringFormat(CZUVITextFormat& textFormat)
{
    auto* format = static_cast<CZUVIGdiPlusStringFormat*>(textFormat.GetHandle());
    if (format == nullptr)
        return;
    // Flags are only ever cleared here; they are set when the format is made.
    INT flags = 0;
    format->Call(GdipGetStringFormatFlags, &flags);
    if (textFormat.IsWordWrap())
        flags &= ~Gdiplus::StringFormatFlagsNoWrap;
    if (textFormat.IsClipText())
        flags &= ~Gdiplus::StringFormatFlagsNoClip;
    format->Call(GdipSetStringFormatFlags, flags);
    // Each alignment is read before it is set, so that a number GdiPlusAlignment does not know
    // leaves the current one in place.
    Gdiplus::StringAlignment align = Gdiplus::StringAlignmentNear;
    format->Call(GdipGetStringFormatAlign, &align);
    format->Call(GdipSetStringFormatAlign, GdiPlusAlignment(textFormat.GetTextAlignment(), align));
    format->Call(GdipGetStringFormatLineAlign, &align);
    format->Call(GdipSetStringFormatLineAlign, GdiPlusAlignment(textFormat.GetTextVerticalAlignment(), align));
}

void CZUVIGraphicsManagerGdiPlus::DestroyTextFormat(CZUVITextFormat& textFormat)
{
    delete static_cast<CZUVIGdiPlusStringFormat*>(textFormat.GetHandle());
    delete static_cast<CZUVIGdiPlusFont*>(textFormat.GetHandle2());
    textFormat.Attach(nullptr, nullptr);
}

// The realisation is a record that holds either a path or a region, and users ask IsRegion to tell
// which. The geometry owns the record after Attach, and the caller gets it on loan.
LPVOID CZUVIGraphicsManagerGdiPlus::CreateGeometry(CZUVIGeometry& geometry)
{
    if (m_pParentGM != nullptr)
        return m_pParentGM->CreateGeometry(geometry);
    if (const std::optional<LPVOID> existing = OwnRealisation(geometry))
        return *existing;
    std::unique_ptr<CZUVIGdiPlusGeometry> record(new (std::nothrow) CZUVIGdiPlusGeometry);
    if (record == nullptr)
        return nullptr;
    // Members that each fill by their own rule cannot share one path: their areas are united.
    if (auto* group = DYNAMIC_DOWNCAST(CZUVIGeometryGroup, &geometry); group != nullptr && group->UnitesMembers())
        record->region = BuildUnitedRegion(*group);
    else
        record->path = BuildPath(geometry);
    if (record->path == nullptr && record->region == nullptr)
        return nullptr;
    // The shadow's offset is put into the outline itself, before it is attached. A geometry
    // realised in shadow mode therefore stays shifted for as long as that realisation is kept.
    if (IsShadowMode())
    {
        const CZUVIPoint& offset = GetShadowOffset();
        if (record->IsRegion())
            record->region->Call(GdipTranslateRegion, Gdiplus::REAL(offset.x), Gdiplus::REAL(offset.y));
        else if (const auto shift = GdiPlusMatrixOf(1., 0., 0., 1., offset.x, offset.y); shift != nullptr)
            record->path->Call(GdipTransformPath, shift->Get());
    }
    geometry.Attach(this, record.get());
    return record.release();
}

// Returns a fresh path owned by the caller, and leaves the geometry's own handle alone, so group
// members are built without being realised themselves. A type that no branch knows gives an empty
// path, not null.
std::unique_ptr<CZUVIGdiPlusPath> CZUVIGraphicsManagerGdiPlus::BuildPath(CZUVIGeometry& geometry)
{
    auto path = GdiPlusNewPath();
    if (path == nullptr)
        return nullptr;
    // Runs before the type tests because the shape's outline has to exist when the branches below
    // read it.
    if (auto* shape = DYNAMIC_DOWNCAST(CZUVIShapeGeometry, &geometry); shape != nullptr)
        shape->BuildShape();
    if (auto* rectangle = DYNAMIC_DOWNCAST(CZUVIRectangleGeometry, &geometry); rectangle != nullptr)
    {
        const CZUVIRect& r = rectangle->GetRect();
        path->Call(GdipAddPathRectangle, Gdiplus::REAL(r.left), Gdiplus::REAL(r.top), Gdiplus::REAL(r.Width()),
                   Gdiplus::REAL(r.Height()));
    }
    else if (auto* ellipse = DYNAMIC_DOWNCAST(CZUVIEllipseGeometry, &geometry); ellipse != nullptr)
    {
        const CZUVIEllipse& e = ellipse->GetEllipse();
        path->Call(GdipAddPathEllipse, Gdiplus::REAL(e.point.x - e.radiusX), Gdiplus::REAL(e.point.y - e.radiusY),
                   Gdiplus::REAL(2. * e.radiusX), Gdiplus::REAL(2. * e.radiusY));
    }
    else if (auto* rounded = DYNAMIC_DOWNCAST(CZUVIRoundedRectangleGeometry, &geometry); rounded != nullptr)
    {
        const CZUVIRoundedRect& r = rounded->GetRoundedRect();
        // Null for a rectangle without extent or radii, in which case no figure is added.
        const auto figure =
            CreateRoundedRectPath(Gdiplus::REAL(r.rect.left), Gdiplus::REAL(r.rect.top), Gdiplus::REAL(r.rect.Width()),
                                  Gdiplus::REAL(r.rect.Height()), Gdiplus::REAL(r.radiusX), Gdiplus::REAL(r.radiusY));
        if (figure != nullptr)
            path->Call(GdipAddPathPath, figure->Get(), FALSE);
    }
    else if (auto* polygon = DYNAMIC_DOWNCAST(CZUVIPolygonGeometry, &geometry); polygon != nullptr)
        AddPolygonFigure(*path, *polygon);
    else if (auto* spline = DYNAMIC_DOWNCAST(CZUVISplineGeometry, &geometry); spline != nullptr)
        AddSplineFigure(*path, *spline);
    else if (auto* complex = DYNAMIC_DOWNCAST(CZUVIComplexGeometry, &geometry); complex != nullptr)
        AddComplexFigure(*path, *complex);
    else if (auto* group = DYNAMIC_DOWNCAST(CZUVIGeometryGroup, &geometry); group != nullptr)
    {
        // Adding a path copies its figures but not its fill mode, so the group's rule governs all
        // members. Members come with their own transforms applied, and the group's follows below
        // for the whole.
        path->Call(GdipSetPathFillMode, GdiPlusFillMode(geometry));
        for (INT_PTR i = 0; i < group->GetGeometries().GetSize(); ++i)
            if (const auto member = BuildPath(*group->GetGeometries()[i]); member != nullptr)
                path->Call(GdipAddPathPath, member->Get(), FALSE);
    }
    if (const auto matrix = GdiPlusOwnTransform(geometry))
        path->Call(GdipTransformPath, matrix->Get());
    return path;
}

std::unique_ptr<CZUVIGdiPlusRegion> CZUVIGraphicsManagerGdiPlus::BuildUnitedRegion(CZUVIGeometryGroup& group)
{
    Gdiplus::GpRegion* made = nullptr;
    GdipCreateRegion(&made);
    auto region = CZUVIGdiPlusRegion::Wrap(made);
    if (region == nullptr)
        return nullptr;
    // A new GDI+ region covers the whole plane, and a union with that would stay the whole plane.
    // Each member's path then enters with its own fill mode, which is what a shared path could not
    // give.
    region->Call(GdipSetEmpty);
    for (INT_PTR i = 0; i < group.GetGeometries().GetSize(); ++i)
        if (const auto member = BuildPath(*group.GetGeometries()[i]); member != nullptr)
            region->Call(GdipCombineRegionPath, member->Get(), Gdiplus::CombineModeUnion);
    if (const auto matrix = GdiPlusOwnTransform(group))
        region->Call(GdipTransformRegion, matrix->Get());
    return region;
}

void CZUVIGraphicsManagerGdiPlus::AddPolygonFigure(PathHolder& path, const CZUVIPolygonGeometry& polygon)
{
    path.Call(GdipSetPathFillMode, GdiPlusFillMode(polygon));
    const CZUVIPointsArray& points = polygon.GetPoints();
    const INT_PTR count = points.GetSize();
    if (polygon.IsCurve() == 1 && count >= 1)
    {
        // Points after the first come in threes; a short last group repeats the final point.
        CZUVIPoint current = points[0];
        for (INT_PTR next = 1; next < count;)
        {
            // Filled with the last point beforehand, so a short group needs no special case. With
            // six points the first curve uses points 1, 2 and 3 and the second 4, 5 and 5 again.
            CZUVIPoint controls[3] = {points[count - 1], points[count - 1], points[count - 1]};
            for (CZUVIPoint& control : controls)
                if (next < count)
                    control = points[next++];
            path.Call(GdipAddPathBezier, Gdiplus::REAL(current.x), Gdiplus::REAL(current.y),
                      Gdiplus::REAL(controls[0].x), Gdiplus::REAL(controls[0].y), Gdiplus::REAL(controls[1].x),
                      Gdiplus::REAL(controls[1].y), Gdiplus::REAL(controls[2].x), Gdiplus::REAL(controls[2].y));
            current = controls[2];
        }
    }
    else if (count > 0)
    {
        std::vector<Gdiplus::PointF> line;
        for (INT_PTR i = 0; i < count; ++i)
            line.emplace_back(Gdiplus::REAL(points[i].x), Gdiplus::REAL(points[i].y));
        path.Call(GdipAddPathLine2, line.data(), int(line.size()));
    }
    if (polygon.IsClosed())
        path.Call(GdipClosePathFigure);
}

void CZUVIGraphicsManagerGdiPlus::AddSplineFigure(PathHolder& path, const CZUVISplineGeometry& spline)
{
    const CZUVIPointsArray& controls = spline.GetControlPoints();
    // Neighbouring curves share a point, so 7 points make 2 curves and an eighth is not used. An
    // empty list gives -1 / 3, which is 0, and the method returns before touching any element.
    const INT_PTR segments = (controls.GetSize() - 1) / 3;
    if (segments <= 0)
        return;
    path.Call(GdipSetPathFillMode, GdiPlusFillMode(spline));
    path.Call(GdipStartPathFigure);
    for (INT_PTR s = 0; s < segments; ++s)
    {
        // The fourth point here is the first of the next round, so p[3] stays inside the array for
        // every segment counted above.
        const CZUVIPoint* p = &controls[3 * s];
        path.Call(GdipAddPathBezier, Gdiplus::REAL(p[0].x), Gdiplus::REAL(p[0].y), Gdiplus::REAL(p[1].x),
                  Gdiplus::REAL(p[1].y), Gdiplus::REAL(p[2].x), Gdiplus::REAL(p[2].y), Gdiplus::REAL(p[3].x),
                  Gdiplus::REAL(p[3].y));
    }
    if (spline.IsClosed())
        path.Call(GdipClosePathFigure);
}

void CZUVIGraphicsManagerGdiPlus::AddComplexFigure(PathHolder& path, const CZUVIComplexGeometry& complex)
{
    path.Call(GdipSetPathFillMode, GdiPlusFillMode(complex));
    path.Call(GdipStartPathFigure);
    // Segments store only where they go, so the running point supplies where each one starts and
    // must move on after every piece that is added.
    CZUVIPoint current = complex.GetStart();
    for (const auto& segment : complex.GetSegments())
    {
        if (const auto* line = DYNAMIC_DOWNCAST(CZUVILineSegment, segment.get()); line != nullptr)
        {
            path.Call(GdipAddPathLine, Gdiplus::REAL(current.x), Gdiplus::REAL(current.y),
                      Gdiplus::REAL(line->m_Point.x), Gdiplus::REAL(line->m_Point.y));
            current = line->m_Point;
        }
        else if (const auto* bezier = DYNAMIC_DOWNCAST(CZUVIBezierSegment, segment.get()); bezier != nullptr)
        {
            path.Call(GdipAddPathBezier, Gdiplus::REAL(current.x), Gdiplus::REAL(current.y),
                      Gdiplus::REAL(bezier->m_Point1.x), Gdiplus::REAL(bezier->m_Point1.y),
                      Gdiplus::REAL(bezier->m_Point2.x), Gdiplus::REAL(bezier->m_Point2.y),
                      Gdiplus::REAL(bezier->m_Point3.x), Gdiplus::REAL(bezier->m_Point3.y));
            current = bezier->m_Point3;
        }
        else if (const auto* arc = DYNAMIC_DOWNCAST(CZUVIArcSegment, segment.get()); arc != nullptr)
        {
            // An arc that cannot be placed ends the figure.
            if (!AddArcFigure(path, *arc, current))
                break;
            current = arc->m_Point;
        }
    }
    if (complex.IsClosed())
        path.Call(GdipClosePathFigure);
}

// Adds an arc that starts at from. FALSE means the arc could not be worked out or GDI+ refused it,
// and AddComplexFigure then drops the remaining segments.
BOOL CZUVIGraphicsManagerGdiPlus::AddArcFigure(PathHolder& path, const CZUVIArcSegment& arc, const CZUVIPoint& from)
{
    // An arc that ends where it starts adds nothing, yet counts as success so that the figure goes
    // on.
    if (arc.m_Point.x == from.x && arc.m_Point.y == from.y)
        return TRUE;
    // The arc's own curves, of equal sweeps: Wine's GdipAddPathArc ends some arcs with a sliver of a
    // curve a fraction of a pixel long, and Wine's flattening (every stroke and path brush) splits
    // such a sliver without end until the stack overflows and the drawing never returns.
    CZUVIPointsArray beziers;
    if (!arc.GetBeziers(from, beziers))
        return FALSE;
    // An arc shorter than that is a line to the eye, and safe from the flattening as one.
    constexpr double kSliver = .05;
    // The farthest distance of any curve point from the start, not just that of the end: an arc
    // that sweeps almost full circle ends near its start and is still no sliver. An empty list
    // leaves 0 and becomes a line.
    double reach = 0.;
    for (INT_PTR i = 0; i < beziers.GetSize(); ++i)
        reach = std::max(reach, std::hypot(beziers[i].x - from.x, beziers[i].y - from.y));
    std::vector<Gdiplus::PointF> points{Gdiplus::PointF(Gdiplus::REAL(from.x), Gdiplus::REAL(from.y))};
    if (!(reach >= kSliver))
    {
        points.emplace_back(Gdiplus::REAL(arc.m_Point.x), Gdiplus::REAL(arc.m_Point.y));
        return path.Call(GdipAddPathLine2, points.data(), INT(points.size())) == Gdiplus::Ok;
    }
    // The list holds the start followed by three points for each curve, the 3n + 1 points that
    // GdipAddPathBeziers expects.
    for (INT_PTR i = 0; i < beziers.GetSize(); ++i)
        points.emplace_back(Gdiplus::REAL(beziers[i].x), Gdiplus::REAL(beziers[i].y));
    return path.Call(GdipAddPathBeziers, points.data(), INT(points.size())) == Gdiplus::Ok;
}

std::unique_ptr<CZUVIGdiPlusPath> CZUVIGraphicsManagerGdiPlus::CreateRoundedRectPath(float x, float y, float width,
                                                                                     float height, float rx, float ry)
{
    // A negative size is turned round: x 100 with width -40 becomes x 60 with width 40.
    if (width < 0.f)
    {
        x += width;
        width = -width;
    }
    if (height < 0.f)
    {
        y += height;
        height = -height;
    }
    if (width <= FLT_EPSILON || height <= FLT_EPSILON || rx <= 0.f || ry <= 0.f)
        return nullptr;
    auto path = GdiPlusNewPath();
    if (path == nullptr)
        return nullptr;
    // GDI+ arcs take full diameters. They are held to the side's length, so a radius of 30 on a
    // side of 40 gives 40, and the two corners meet without overlapping.
    const float dx = std::min(2.f * rx, width);
    const float dy = std::min(2.f * ry, height);
    // Clockwise from the top side's left end, as SVG lays a rounded rectangle's outline out: dash
    // patterns start there.
    path->Call(GdipAddPathLine, x + dx / 2.f, y, x + width - dx / 2.f, y);
    // Angles run clockwise from the positive x axis, so 270 is the top. Each arc starts where its
    // side ends, and GDI+ joins consecutive pieces with straight lines, which draws the other
    // three sides.
    path->Call(GdipAddPathArc, x + width - dx, y, dx, dy, 270.f, 90.f);
    path->Call(GdipAddPathArc, x + width - dx, y + height - dy, dx, dy, 0.f, 90.f);
    path->Call(GdipAddPathArc, x, y + height - dy, dx, dy, 90.f, 90.f);
    path->Call(GdipAddPathArc, x, y, dx, dy, 180.f, 90.f);
    path->Call(GdipClosePathFigure);
    return path;
}

void CZUVIGraphicsManagerGdiPlus::DestroyGeometry(CZUVIGeometry& geometry)
{
    delete static_cast<CZUVIGdiPlusGeometry*>(geometry.GetHandle());
    geometry.Attach(nullptr, nullptr);
}

// Leaves a region in result, whatever the operands were. If an operand or the region cannot be
// made, result keeps what it had.
void CZUVIGraphicsManagerGdiPlus::CombineGeometry(CZUVIGeometry& result, CZUVIGeometry& geometry1,
                                                  CZUVIGeometry& geometry2, int combineMode)
{
    const auto* first = static_cast<CZUVIGdiPlusGeometry*>(CreateGeometry(geometry1));
    const auto* second = static_cast<CZUVIGdiPlusGeometry*>(CreateGeometry(geometry2));
    if (first == nullptr || second == nullptr)
        return;
    Gdiplus::GpRegion* region = nullptr;
    // Combining changes a region in place, so the first operand is cloned or converted and its own
    // realisation stays intact.
    if (first->IsRegion())
        GdipCloneRegion(first->region->Get(), &region);
    else
        GdipCreateRegionPath(first->path->Get(), &region);
    auto combined = CZUVIGdiPlusRegion::Wrap(region);
    if (combined == nullptr)
        return;
    // These are GDI+'s own numbers: 1 intersects, 2 unites, 3 keeps what lies in just one, and 4
    // takes the second away from the first. Any other number leaves the first shape alone as the
    // result.
    if (combineMode >= 1 && combineMode <= 4)
    {
        const auto mode = Gdiplus::CombineMode(combineMode);
        if (second->IsRegion())
            combined->Call(GdipCombineRegionRegion, second->region->Get(), mode);
        else
            combined->Call(GdipCombineRegionPath, second->path->Get(), mode);
    }
    std::unique_ptr<CZUVIGdiPlusGeometry> record(new (std::nothrow) CZUVIGdiPlusGeometry);
    if (record == nullptr)
        return;
    record->region = std::move(combined);
    // Destroyed only after both operands have been read, so result may be one of them. By now the
    // combined region stands on its own.
    result.Destroy(TRUE);
    result.Attach(this, record.release());
}

// Gives an empty rectangle outside a drawing or when the geometry cannot be realised, so an empty
// answer does not prove an empty shape.
CZUVIRect CZUVIGraphicsManagerGdiPlus::GetGeometryBoundingRect(CZUVIGeometry& geometry)
{
    if (!IsDrawing())
        return CZUVIRect();
    const auto* realised = static_cast<CZUVIGdiPlusGeometry*>(CreateGeometry(geometry));
    if (realised == nullptr)
        return CZUVIRect();
    if (realised->IsRegion())
    {
        // The region's box is taken from a GDI region, whose coordinates are whole numbers. GDI+
        // hands that region over to the caller, so it has to be deleted here.
        HRGN gdiRegion = nullptr;
        realised->region->Call(GdipGetRegionHRgn, m_pGraphics->Get(), &gdiRegion);
        RECT box{};
        if (gdiRegion == nullptr)
            return CZUVIRect();
        ::GetRgnBox(gdiRegion, &box);
        ::DeleteObject(gdiRegion);
        return CZUVIRect(box.left, box.top, box.right, box.bottom);
    }
    Gdiplus::RectF bounds;
    // Without a matrix and a pen these are the bounds of the bare outline, with no room for a
    // stroke's width.
    realised->path->Call(GdipGetPathWorldBounds, &bounds, nullptr, nullptr);
    return CZUVIRect(bounds.X, bounds.Y, bounds.X + bounds.Width, bounds.Y + bounds.Height);
}
