// How the Direct2D manager draws: each operation realises its brush, fits it to the shape
// (gradient points, radii, origin and transforms, or a texture offset), applies the global
// opacity and calls the current render target.

#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/painting/ZUVISurfacePixels.h"
#include "uilib/graphics/resources/ZUVIComplexGeometry.h"
#include "uilib/graphics/geometry/ZUVIGeometry.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerD2D.h"
#include "uilib/graphics/types/ZUVIGraphicsMath.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace
{
// This test and the radial one guard the static_casts to Direct2D's gradient brush interfaces. A
// kind in neither range, as the solid one must be, leaves the realised brush's gradient points
// alone.
bool IsLinearGradientKind(int kind)
{
    return (kind >= 1 && kind <= 6) || (kind >= 16 && kind <= 18);
}

// The nine kinds 7 to 15 index kOriginQuarters in SetGradientGeometry as kind - 7, so this range
// and that table must change together.
bool IsRadialGradientKind(int kind)
{
    return kind >= 7 && kind <= 15;
}

D2D1_POINT_2F D2DPlainPoint(double x, double y)
{
    return D2D1_POINT_2F{float(x), float(y)};
}

// An ellipse at (50, 40) with radii 20 and 10 gives the rectangle 30, 30, 70, 50. The callers lay
// the gradient over it.
CZUVIRect D2DEllipseBounds(const CZUVIEllipse& ellipse)
{
    return CZUVIRect(ellipse.point.x - ellipse.radiusX, ellipse.point.y - ellipse.radiusY,
                     ellipse.point.x + ellipse.radiusX, ellipse.point.y + ellipse.radiusY);
}

// A fill of no width or no height covers no pixel; Direct2D under Wine would still spend a
// geometry and a draw of its own on it, a tenth of a millisecond or more each.
bool CoversNoArea(const CZUVIRect& rect)
{
    // Compared with exactly zero, so a sliver far thinner than a pixel still goes on to be drawn,
    // and its antialiased trace is kept.
    return rect.Width() == 0. || rect.Height() == 0.;
}

// The pixels whose centres an area moved by the offset covers, its edges snapped to 1/256 of a pixel
// as the rasteriser snaps them: a centre on the left or top edge is inside, on the right or
// bottom one outside.
CRect CoveredPixels(const D2D1_RECT_F& area, const D2D1_POINT_2F& offset)
{
    // Gives the first pixel whose centre is at the edge or beyond it. An edge at 2.5 gives 2; one
    // at 2.51 snaps to 643/256, about 2.512, and gives 3.
    const auto first = [](double edge)
    {
        // The clamp to 2^28 keeps the result inside a LONG; converting a larger double to it would
        // be undefined.
        constexpr double kFar = 1 << 28;
        const double snapped = std::nearbyint(std::clamp(edge, -kFar, kFar) * 256.) / 256.;
        return LONG(std::ceil(snapped - .5));
    };
    // The edges are ordered first, so a reversed area covers the same pixels as its mirror image.
    // The sum is made in double, because a large offset added in float would lose the fraction the
    // snapping needs.
    const double left = std::min(area.left, area.right) + double(offset.x);
    const double right = std::max(area.left, area.right) + double(offset.x);
    const double top = std::min(area.top, area.bottom) + double(offset.y);
    const double bottom = std::max(area.top, area.bottom) + double(offset.y);
    // Right and bottom go through the same function and so are exclusive: .5 to 2.5 covers pixels
    // 0 and 1. Areas that share an edge neither overlap nor leave a gap, and an area that lies
    // between two centres, such as 2.6 to 3.4, comes out empty (3 to 3).
    return CRect(first(left), first(top), first(right), first(bottom));
}

// Bounds without a transform are in the geometry's own coordinates, the ones the brush's gradient
// points are given in. The world transform then moves both together.
CZUVIRect D2DGeometryBounds(ID2D1Geometry* geometry)
{
    D2D1_RECT_F bounds{};
    geometry->GetBounds(nullptr, &bounds);
    return CZUVIRect(bounds.left, bounds.top, bounds.right, bounds.bottom);
}
}  // namespace

// The brush at its own opacity times the manager's global opacity while the scope lasts.
class CZUVIGraphicsManagerD2D::GlobalOpacityScope
{
public:
    // The brush's own opacity is read before the body changes it. A negative global opacity means
    // that none is set, and the brush is then left untouched both here and in the destructor.
    GlobalOpacityScope(const CZUVIGraphicsManager& manager, CZUVIBrush& brush)
        : m_brush(brush), m_opacity(brush.GetOpacity()), m_active(manager.GetGlobalOpacity() >= 0.)
    {
        // A brush at .8 under a global opacity of .5 draws at .4 and goes back to .8 when the
        // scope ends.
        if (m_active)
            brush.SetOpacity(m_opacity * manager.GetGlobalOpacity());
    }
    ~GlobalOpacityScope()
    {
        if (m_active)
            m_brush.SetOpacity(m_opacity);
    }
    // A copy would restore the opacity when it is destroyed, while the first scope still needs the
    // product.
    GlobalOpacityScope(const GlobalOpacityScope&) = delete;
    GlobalOpacityScope& operator=(const GlobalOpacityScope&) = delete;

private:
    // Held by reference, so the brush has to outlive the scope. The drawing methods meet this by
    // making the scope a local of the call that was given the brush.
    CZUVIBrush& m_brush;
    double m_opacity;
    bool m_active;
};

// Points are row vectors, so the result applies first and then second, and swapping the arguments
// changes it. Doubling followed by a move of 10 takes x = 3 to 16; the move followed by the
// doubling takes it to 26.
D2D1_MATRIX_3X2_F CZUVIGraphicsManagerD2D::Multiply(const D2D1_MATRIX_3X2_F& first, const D2D1_MATRIX_3X2_F& second)
{
    D2D1_MATRIX_3X2_F r;
    r._11 = first._11 * second._11 + first._12 * second._21;
    r._12 = first._11 * second._12 + first._12 * second._22;
    r._21 = first._21 * second._11 + first._22 * second._21;
    r._22 = first._21 * second._12 + first._22 * second._22;
    // The third column is implied to be 0, 0, 1: the first translation is mapped by the second
    // matrix, and the second translation is added as it is.
    r._31 = first._31 * second._11 + first._32 * second._21 + second._31;
    r._32 = first._31 * second._12 + first._32 * second._22 + second._32;
    return r;
}

D2D1_MATRIX_3X2_F CZUVIGraphicsManagerD2D::Translation(float dx, float dy)
{
    D2D1_MATRIX_3X2_F r{};
    r._11 = r._22 = 1.f;
    r._31 = dx;
    r._32 = dy;
    return r;
}

// --- fitting brushes to shapes ------------------------------------------------------------------

ID2D1Brush* CZUVIGraphicsManagerD2D::PrepareBrush(CZUVIBrush& brush, const CZUVIRect& rect, int gradientType)
{
    // Realises the brush, then fits it by one of three ways: its own gradient stops, the points of
    // a built-in gradient kind, or a texture offset. Stops win over a texture. In shadow mode the
    // realised brush is returned as it is, without any fitting.
    auto* realised = static_cast<ID2D1Brush*>(CreateBrush(brush));
    if (realised == nullptr || IsShadowMode())
        return realised;
    // Fill bounds, when set, replace the shape's rectangle, so that several shapes drawn in turn
    // show parts of one common gradient or texture.
    const CZUVIRect area = GetFillBounds().IsRectEmpty() ? rect : GetFillBounds();
    if (!brush.GetGradientStops().IsEmpty())
        ApplyGradientStops(brush, realised, area);
    else if (brush.GetTexture().IsEmpty())
        SetGradientGeometry(realised, area, gradientType);
    else if (brush.GetTextureAnchoring() == 0)
    {
        // The texture starts at the shape's corner; anchored ones stay on the surface's grid.
        const D2D1_MATRIX_3X2_F offset = Translation(float(area.left), float(area.top));
        // This replaces the brush's transform instead of adding to it, so a brush used for one
        // shape after another does not gather their offsets.
        realised->SetTransform(&offset);
    }
    return realised;
}

// The counterpart of PrepareBrush for a line: the gradient runs between the line's two ends and
// not across a rectangle, and the fill bounds are not consulted.
ID2D1Brush* CZUVIGraphicsManagerD2D::PrepareLineBrush(CZUVIBrush& brush, const CZUVIPoint& from, const CZUVIPoint& to,
                                                      int gradientType)
{
    auto* realised = static_cast<ID2D1Brush*>(CreateBrush(brush));
    if (realised == nullptr || IsShadowMode())
        return realised;
    // The rectangle is made with the line's start as its left top corner and its end as the right
    // bottom one, so that relative gradient points are measured from the start towards the end.
    if (!brush.GetGradientStops().IsEmpty())
        ApplyGradientStops(brush, realised, CZUVIRect(from.x, from.y, to.x, to.y));
    else if (brush.GetTexture().IsEmpty())
        SetLinearGradientPoints(realised, from, to, gradientType);
    else if (brush.GetTextureAnchoring() == 0)
    {
        // A texture that is not anchored begins at the first end of the line, as it begins at the
        // left top corner of a shape.
        const D2D1_MATRIX_3X2_F offset = Translation(float(from.x), float(from.y));
        realised->SetTransform(&offset);
    }
    return realised;
}

void CZUVIGraphicsManagerD2D::SetLinearGradientPoints(ID2D1Brush* realised, const CZUVIPoint& start,
                                                      const CZUVIPoint& end, int gradientType)
{
    // The cast below is unchecked. The kind is what tells that the brush is a linear one, so other
    // kinds must leave here.
    if (!IsLinearGradientKind(gradientType))
        return;
    auto* linear = static_cast<ID2D1LinearGradientBrush*>(realised);
    linear->SetStartPoint(ToD2DPoint(start));
    linear->SetEndPoint(ToD2DPoint(end));
}

// Places the points of a built-in gradient kind over a rectangle. The kind must match the realised
// brush, since it alone decides which interface the pointer is cast to. Kinds without a case here
// that are not radial change nothing.
void CZUVIGraphicsManagerD2D::SetGradientGeometry(ID2D1Brush* realised, const CZUVIRect& rect, int gradientType)
{
    // Shadow mode and the fill bounds are tested again here because the bevel faces and
    // FillGeometryPair call this method directly, without PrepareBrush.
    if (IsShadowMode())
        return;
    const CZUVIRect area = GetFillBounds().IsRectEmpty() ? rect : GetFillBounds();
    const double l = area.left, r = area.right, t = area.top, b = area.bottom;
    const double cx = (l + r) / 2., cy = (t + b) / 2.;
    const float w = float(r - l), h = float(b - t);
    const auto linear = [realised](D2D1_POINT_2F start, D2D1_POINT_2F end)
    {
        static_cast<ID2D1LinearGradientBrush*>(realised)->SetStartPoint(start);
        static_cast<ID2D1LinearGradientBrush*>(realised)->SetEndPoint(end);
    };
    switch (gradientType)
    {
    // Top to bottom through the middle: a rectangle 0, 0, 100, 40 gives (50, 0) to (50, 40).
    case 1:
    case 5:
    case 18:
        return linear(D2DPlainPoint(cx, t), D2DPlainPoint(cx, b));
    // Right to left through the middle: the same rectangle gives (100, 20) to (0, 20). The start
    // is on the right, so the first stop's colour is there.
    case 2:
    case 6:
    case 17:
        return linear(D2DPlainPoint(r, cy), D2DPlainPoint(l, cy));
    case 3:
        return linear(D2DPlainPoint(l, t), D2DPlainPoint(r, b));
    case 4:
        return linear(D2DPlainPoint(r, t), D2DPlainPoint(l, b));
    default:
        break;
    }
    if (!IsRadialGradientKind(gradientType))
        return;
    // Origin offsets of kinds 7 to 15 in quarters of the width and height.
    static constexpr int kOriginQuarters[9][2] = {{0, -1},  {0, 0},  {0, 1},  {-1, 0}, {1, 0},
                                                  {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    // The range test above keeps this index within 0 to 8. Kind 10, for example, takes the entry
    // {-1, 0}, which moves the origin a quarter of the width to the left.
    const int* quarters = kOriginQuarters[gradientType - 7];
    auto* radial = static_cast<ID2D1RadialGradientBrush*>(realised);
    radial->SetCenter(D2DPlainPoint(cx, cy));
    // Radii of two thirds pass the rectangle's sides, which are half its size from the centre: a
    // width of 120 gives a radius of 80, so a side is reached at 60/80 of the gradient when the
    // origin is central. The quarter offsets keep the origin well inside the ellipse.
    radial->SetRadiusX(w * 2.f / 3.f);
    radial->SetRadiusY(h * 2.f / 3.f);
    radial->SetGradientOriginOffset(D2D1_POINT_2F{float(quarters[0]) * w / 4.f, float(quarters[1]) * h / 4.f});
}

// Fits a gradient with stops of its own: its start and end are placed in the rectangle, stretched
// over the span the stops were laid out for, and the brush's transforms follow. The kind is read
// from the brush itself and not taken from the caller.
void CZUVIGraphicsManagerD2D::ApplyGradientStops(CZUVIBrush& brush, ID2D1Brush* realised, const CZUVIRect& rect)
{
    const double w = rect.Width(), h = rect.Height();
    // A relative point is in percent of the rectangle: with a left edge of 20 and a width of 200,
    // x = 25 lands on 70. An absolute point is used as given.
    const auto place = [&rect, w, h](const CZUVIBrushGradientPoint& point)
    {
        return point.m_bIsAbsolute != 0 ? D2DPlainPoint(point.x, point.y)
                                        : D2DPlainPoint(rect.left + w * point.x / 100., rect.top + h * point.y / 100.);
    };
    const D2D1_POINT_2F start = place(brush.GetGradientStart());
    const D2D1_POINT_2F end = place(brush.GetGradientEnd());
    const int kind = brush.GetGradientType();
    // The realised gradient runs over the span its stops were laid out for.
    double from = 0.;
    // With the span 0 to 1 the stretching below changes nothing: the gradient keeps its own start,
    // end and radii.
    double to = 1.;
    GetLaidOutSpan(brush, from, to);
    // Offsets outside 0 to 1 run on along the same line: from 0 to 100, a span of -1 to 2 gives
    // the ends -100 and 200.
    const auto along = [&start, &end](double offset) {
        return D2D1_POINT_2F{float(start.x + (end.x - start.x) * offset), float(start.y + (end.y - start.y) * offset)};
    };
    if (kind == CZUVIBrush::kGradientRadialCentre)
    {
        // Here the start point is the centre and the end point the focus. A relative radius is in
        // percent of the width or height.
        const CZUVIBrushGradientPoint& radius = brush.GetGradientRadius();
        double rx = radius.m_bIsAbsolute != 0 ? radius.x : w / 100. * radius.x;
        double ry = radius.m_bIsAbsolute != 0 ? radius.y : h / 100. * radius.y;
        // A radius of zero stands for half the rectangle in that direction, and it is decided for
        // x and y separately.
        if (rx == 0.)
            rx = w / 2.;
        if (ry == 0.)
            ry = h / 2.;
        // Radii as many times the gradient's own as the span runs, round the centre that keeps the
        // focus where it is.
        const double scale = (to - from) / (1. - from);
        // With the centre at 50, the focus at 60 and a scale of 2, the offset becomes 20 and the
        // centre moves to 40, so the focus stays at 40 + 20 = 60. The scale divides by 1 - from,
        // so the span must not begin at 1.
        const D2D1_POINT_2F focusOffset{float((end.x - start.x) * scale), float((end.y - start.y) * scale)};
        auto* radial = static_cast<ID2D1RadialGradientBrush*>(realised);
        radial->SetCenter(D2D1_POINT_2F{end.x - focusOffset.x, end.y - focusOffset.y});
        radial->SetRadiusX(float(rx * scale));
        radial->SetRadiusY(float(ry * scale));
        radial->SetGradientOriginOffset(focusOffset);
    }
    else if (IsLinearGradientKind(kind))
    {
        static_cast<ID2D1LinearGradientBrush*>(realised)->SetStartPoint(along(from));
        static_cast<ID2D1LinearGradientBrush*>(realised)->SetEndPoint(along(to));
    }
    else if (IsRadialGradientKind(kind))
    {
        static_cast<ID2D1RadialGradientBrush*>(realised)->SetCenter(start);
        static_cast<ID2D1RadialGradientBrush*>(realised)->SetGradientOriginOffset(end);
    }
    ApplyBrushTransforms(brush, realised, rect);
}

// Multiplies the brush's transforms onto whatever transform the realised brush has already. The
// flag set at the end is therefore essential: without it, each further draw with the same brush
// would apply the list once more.
void CZUVIGraphicsManagerD2D::ApplyBrushTransforms(CZUVIBrush& brush, ID2D1Brush* realised, const CZUVIRect& rect)
{
    if (brush.IsTransformsApplied())
        return;
    const double w = rect.Width(), h = rect.Height();
    const CZUVITransformMatrices& transforms = brush.GetTransforms();
    // Each entry is multiplied in front of the ones before it, so the last entry in the list is
    // the first to act on the brush's own coordinates.
    for (INT_PTR i = 0; i < transforms.GetSize(); ++i)
    {
        const CZUVITransformMatrix& entry = transforms[i];
        // The centre is coded in its values: DBL_MAX in both means the middle of the rectangle,
        // two fractions mean shares of its width and height, and -DBL_MAX in both with z = 0 means
        // no origin. Other values are a point.
        CZUVIPoint origin = entry.m_ptCenter;
        // Zero does not count as a fraction, and both coordinates must be one. So (0, 0) is a
        // point and so is (.5, 1).
        const auto isFraction = [](double v) { return v > -1. && v < 1. && v != 0.; };
        if (origin.x == DBL_MAX && origin.y == DBL_MAX)
            origin = CZUVIPoint((rect.left + rect.right) / 2., (rect.top + rect.bottom) / 2.);
        else if (isFraction(origin.x) && isFraction(origin.y))
            origin = CZUVIPoint(w * origin.x, h * origin.y);
        // Each entry acts about its origin: moved there, mapped, moved back.
        const bool aboutOrigin = !(origin.x == -DBL_MAX && origin.y == -DBL_MAX && origin.z == 0.);
        // The product is built from its end: the move back is put in front of the current
        // transform, the entry in front of that and the move to the origin first. Doubling about x
        // = 10 thus takes 12 to 2, then 4, then 14, and leaves 10 where it is.
        D2D1_MATRIX_3X2_F current;
        realised->GetTransform(&current);
        if (aboutOrigin)
            current = Multiply(Translation(float(origin.x), float(origin.y)), current);
        const CZUVISize fraction = entry.m_bSubPixelTranslate != 0 ? CZUVISize(w, h) : CZUVISize();
        current = Multiply(ToD2DMatrix(entry, fraction), current);
        if (aboutOrigin)
            current = Multiply(Translation(float(-origin.x), float(-origin.y)), current);
        realised->SetTransform(&current);
    }
    brush.SetTransformsApplied();
}

// Null is Direct2D's plain solid stroke, so a default style costs no object. The callers do not
// release what they get, since the style keeps it.
ID2D1StrokeStyle* CZUVIGraphicsManagerD2D::GetStrokeStyle(const CZUVIStrokeStyle* pStyle)
{
    if (pStyle == nullptr || pStyle->IsDefault())
        return nullptr;
    // Realising records the Direct2D object in the style: a cache, not a change of the style.
    return static_cast<ID2D1StrokeStyle*>(CreateStrokeStyle(const_cast<CZUVIStrokeStyle&>(*pStyle)));
}

// --- lines --------------------------------------------------------------------------------------

void CZUVIGraphicsManagerD2D::DrawLine(const CZUVIPoint& from, const CZUVIPoint& to, CZUVIBrush& brush, double width,
                                       const CZUVIStrokeStyle* pStyle)
{
    if (m_pCurrentRenderTarget == nullptr || brush.IsEmpty())
        return;
    ID2D1Brush* realised = PrepareLineBrush(brush, from, to, brush.GetGradientType());
    if (realised == nullptr)
        return;
    GlobalOpacityScope opacity(*this, brush);
    // Only lines that are upright or level to within .1 are aligned. Moving the ends of a slanted
    // line to the pixel grid would change its slope.
    const BOOL align = m_bAlignLinesToPixels && (std::fabs(from.x - to.x) < .1 || std::fabs(from.y - to.y) < .1);
    m_pCurrentRenderTarget->DrawLine(ToD2DPoint(from, align), ToD2DPoint(to, align), realised, float(width),
                                     GetStrokeStyle(pStyle));
}

// Strokes n points as n - 1 separate lines with one realised brush and one style. Corners
// therefore get the style's caps and no joins, and where two pieces overlap a translucent brush
// shows twice.
void CZUVIGraphicsManagerD2D::DrawLines(const CZUVIPointsArray& points, CZUVIBrush& brush, double width,
                                        const CZUVIStrokeStyle* pStyle)
{
    if (m_pCurrentRenderTarget == nullptr || points.GetSize() < 2 || brush.IsEmpty())
        return;
    // Realised without being fitted: no gradient points or texture offset are set from the points,
    // here or in DrawScatter.
    auto* realised = static_cast<ID2D1Brush*>(CreateBrush(brush));
    if (realised == nullptr)
        return;
    GlobalOpacityScope opacity(*this, brush);
    ID2D1StrokeStyle* style = GetStrokeStyle(pStyle);
    for (INT_PTR i = 0; i + 1 < points.GetSize(); ++i)
        m_pCurrentRenderTarget->DrawLine(ToD2DPoint(points[i]), ToD2DPoint(points[i + 1]), realised, float(width),
                                         style);
}

// Marks each point with a cross whose arms reach size to every side, so it spans twice the size.
// The stroke style is not used.
void CZUVIGraphicsManagerD2D::DrawScatter(const CZUVIPointsArray& points, CZUVIBrush& brush, double size,
                                          const CZUVIStrokeStyle*)
{
    if (m_pCurrentRenderTarget == nullptr || points.IsEmpty() || brush.IsEmpty())
        return;
    auto* realised = static_cast<ID2D1Brush*>(CreateBrush(brush));
    if (realised == nullptr)
        return;
    GlobalOpacityScope opacity(*this, brush);
    // A quarter of the size, but at least 1: size 8 gives 2, size 3 would give .75 and gets 1.
    const float width = float(std::max(1., size * .25));
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
    {
        const CZUVIPoint& p = points[i];
        m_pCurrentRenderTarget->DrawLine(ToD2DPoint(CZUVIPoint(p.x - size, p.y)),
                                         ToD2DPoint(CZUVIPoint(p.x + size, p.y)), realised, width, nullptr);
        m_pCurrentRenderTarget->DrawLine(ToD2DPoint(CZUVIPoint(p.x, p.y - size)),
                                         ToD2DPoint(CZUVIPoint(p.x, p.y + size)), realised, width, nullptr);
    }
}

// --- rectangles and ellipses --------------------------------------------------------------------

void CZUVIGraphicsManagerD2D::DrawRectangle(const CZUVIRect& rect, CZUVIBrush& brush, double width,
                                            const CZUVIStrokeStyle* pStyle)
{
    if (m_pCurrentRenderTarget == nullptr || brush.IsEmpty())
        return;
    ID2D1Brush* realised = PrepareBrush(brush, rect, brush.GetGradientType());
    if (realised == nullptr)
        return;
    GlobalOpacityScope opacity(*this, brush);
    // Only the outline is aligned to pixels; the gradient was laid over the rectangle as given.
    const D2D1_RECT_F outline = ToD2DRect(rect, m_bAlignRectanglesToPixels);
    m_pCurrentRenderTarget->DrawRectangle(&outline, realised, float(width), GetStrokeStyle(pStyle));
}

void CZUVIGraphicsManagerD2D::FillRectangle(const CZUVIRect& rect, CZUVIBrush& brush)
{
    if (m_pCurrentRenderTarget == nullptr || brush.IsEmpty())
        return;
    // The bevel is tested before the empty area is, because FillBevelled has its own way of
    // drawing and decides for itself what a flat rectangle shows.
    if (brush.GetGradientType() == kGradientBevel)
    {
        FillBevelled(rect, brush, brush.GetBevelSize());
        return;
    }
    if (CoversNoArea(rect))
        return;
    ID2D1Brush* realised = PrepareBrush(brush, rect, brush.GetGradientType());
    if (realised == nullptr)
        return;
    GlobalOpacityScope opacity(*this, brush);
    const D2D1_RECT_F area = ToD2DRect(rect);
    m_pCurrentRenderTarget->FillRectangle(&area, realised);
}

// Tells whether rectangles may be painted together. With one opaque colour it does not matter
// inside the areas if an overlap is painted once or twice; a translucent brush would blend twice
// there, and a gradient or texture has to be fitted to each rectangle. A negative global opacity
// means none is set and so passes, while .5 fails.
BOOL CZUVIGraphicsManagerD2D::IsPlainOpaque(const CZUVIBrush& brush) const
{
    return brush.GetTexture().IsEmpty() && brush.GetGradientType() == CZUVIBrush::kGradientSolid &&
           brush.GetColor().a >= 1. && brush.GetOpacity() >= 1. &&
           !(GetGlobalOpacity() >= 0. && GetGlobalOpacity() < 1.);
}

void CZUVIGraphicsManagerD2D::FillRectangles(const std::vector<CZUVIRect>& rects, CZUVIBrush& brush)
{
    if (!IsPlainOpaque(brush))
        return CZUVIGraphicsManager::FillRectangles(rects, brush);
    // A single set goes the same way as several, so the choice between bitmap, paths and the base
    // class is made in one place.
    FillRectangleSets({{&rects, &brush}});
}

void CZUVIGraphicsManagerD2D::FillRectangleSets(const std::vector<RectangleFill>& fills)
{
    // One brush that is not plain sends the whole list to the base class. Splitting the list would
    // risk the order of the sets, where later ones lie on top.
    const bool plain = std::all_of(fills.begin(), fills.end(),
                                   [this](const RectangleFill& fill) { return IsPlainOpaque(*fill.pBrush); });
    if (!plain)
        return CZUVIGraphicsManager::FillRectangleSets(fills);
    // Sized once and not grown afterwards: placed keeps pointers to these vectors, which a
    // reallocation would leave dangling.
    std::vector<std::vector<D2D1_RECT_F>> areas(fills.size());
    std::vector<AreaFill> placed;
    for (size_t i = 0; i < fills.size(); ++i)
    {
        areas[i].reserve(fills[i].pRects->size());
        for (const CZUVIRect& rect : *fills[i].pRects)
        {
            if (!CoversNoArea(rect))
                areas[i].push_back(ToD2DRect(rect));
        }
        placed.push_back({&areas[i], fills[i].pBrush});
    }
    if (FillAreasAtOnce(placed))
        return;
    // The base class is named on purpose. The override of FillRectangles comes back to this method
    // and would go round without end. A set that was painted before the failure is painted again,
    // which its opaque colour allows.
    for (const RectangleFill& fill : fills)
        CZUVIGraphicsManager::FillRectangles(*fill.pRects, *fill.pBrush);
}

void CZUVIGraphicsManagerD2D::DrawLineSegments(const std::vector<CZUVIPoint>& ends, CZUVIBrush& brush, double width,
                                               const CZUVIStrokeStyle* pStyle)
{
    // The areas below are a plain line's: caps, joins and dashes of a style are its strokes'.
    if (!IsPlainOpaque(brush) || !(width > 0.) || (pStyle != nullptr && !pStyle->IsDefault()))
        return CZUVIGraphicsManager::DrawLineSegments(ends, brush, width, pStyle);
    // A line with Direct2D's flat caps covers the rectangle its width spans about it; a slanted
    // one is stroked by itself. Across and upright lines go in paths of their own, and the pieces
    // of one line that meet are joined: Wine splits the figures of a path where they cross.
    std::vector<D2D1_RECT_F> across;
    // Kept as (top, left, bottom, right), so that JoinLinePieces can treat an upright line as a
    // level one: x = 5 from y = 2 to 8 with width 2 is stored as 2, 4, 8, 6 and turned back into
    // 4, 2, 6, 8.
    std::vector<D2D1_RECT_F> upright;
    std::vector<CZUVIPoint> slanted;
    const float half = float(width / 2.);
    // The points are taken in pairs, two for each line; an odd one left at the end is ignored.
    for (size_t i = 0; i + 1 < ends.size(); i += 2)
    {
        const CZUVIPoint& from = ends[i];
        const CZUVIPoint& to = ends[i + 1];
        // The same rule as in DrawLine, so that a line lands on the same pixels whether it is
        // drawn alone or in a batch.
        const BOOL align = m_bAlignLinesToPixels && (std::fabs(from.x - to.x) < .1 || std::fabs(from.y - to.y) < .1);
        const D2D1_POINT_2F a = ToD2DPoint(from, align);
        const D2D1_POINT_2F b = ToD2DPoint(to, align);
        // With flat caps a line without length covers nothing.
        if (a.x == b.x && a.y == b.y)
            continue;
        // A level line at y = 10 from x = 2 to 8 with width 2 becomes the rectangle 2, 9, 8, 11.
        // The comparison is exact and made after the alignment, so lines the alignment has
        // levelled count as level.
        if (a.y == b.y)
            across.push_back(D2D1_RECT_F{std::min(a.x, b.x), a.y - half, std::max(a.x, b.x), a.y + half});
        else if (a.x == b.x)
            upright.push_back(D2D1_RECT_F{std::min(a.y, b.y), a.x - half, std::max(a.y, b.y), a.x + half});
        else
            slanted.insert(slanted.end(), {from, to});
    }
    JoinLinePieces(across);
    JoinLinePieces(upright);
    // The upright ones were kept with their axes swapped, for the joining.
    for (D2D1_RECT_F& area : upright)
        area = D2D1_RECT_F{area.top, area.left, area.bottom, area.right};
    // On failure the base class gets the complete list again, slanted lines included. Straight
    // ones that were already filled are covered by the same opaque colour.
    if (!FillAreasAtOnce({{&across, &brush}, {&upright, &brush}}))
        return CZUVIGraphicsManager::DrawLineSegments(ends, brush, width, pStyle);
    // Slanted lines are drawn last, whatever their place in the list. With one opaque brush the
    // order does not show.
    CZUVIGraphicsManager::DrawLineSegments(slanted, brush, width, pStyle);
}

void CZUVIGraphicsManagerD2D::JoinLinePieces(std::vector<D2D1_RECT_F>& pieces)
{
    // Sorting by top, then bottom, then left brings the pieces of one line next to each other and
    // in order along it. The merging below compares neighbours and relies on this.
    std::sort(pieces.begin(), pieces.end(),
              [](const D2D1_RECT_F& a, const D2D1_RECT_F& b) {
                  return a.top != b.top ? a.top < b.top : a.bottom != b.bottom ? a.bottom < b.bottom : a.left < b.left;
              });
    // The number of finished pieces at the front of the vector. It does not exceed i, so writing
    // there overwrites nothing that is still to be read.
    size_t kept = 0;
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        // With nothing kept yet the reference is to element 0 merely to be valid; the test of kept
        // below keeps it from being used.
        D2D1_RECT_F& last = pieces[kept == 0 ? 0 : kept - 1];
        // Pieces that just touch are merged too, and the larger right end wins, so a piece inside
        // another does not shorten it: 0-5, 3-4 and 5-9 become 0-9.
        if (kept > 0 && last.top == pieces[i].top && last.bottom == pieces[i].bottom && pieces[i].left <= last.right)
            last.right = std::max(last.right, pieces[i].right);
        else
            pieces[kept++] = pieces[i];
    }
    pieces.resize(kept);
}

// Paints sets of areas in their order, by one bitmap where that is exact and small enough, else by
// paths. FALSE may come after some sets were drawn, so callers must be able to paint everything
// again; that is why the brushes have to be plain and opaque.
BOOL CZUVIGraphicsManagerD2D::FillAreasAtOnce(const std::vector<AreaFill>& fills)
{
    // More than a path's figures, in a bitmap of at most this many pixels for each.
    constexpr size_t kFewestForBitmap = 64;
    constexpr long long kBitmapPixelsAnArea = 4096;
    size_t count = 0;
    for (const AreaFill& fill : fills)
        count += fill.pAreas->size();
    // Filled in by BitmapBounds and needed again by FillAreasByBitmap, which has to place the
    // areas with the same offset. The test of the count comes first, so small batches do not set
    // off the trial drawing in RastersAreasAsPaths.
    D2D1_POINT_2F offset{};
    const std::optional<CRect> bounds =
        count >= kFewestForBitmap && RastersAreasAsPaths() ? BitmapBounds(fills, offset) : std::nullopt;
    // No pixel of the target is covered.
    if (bounds.has_value() && bounds->IsRectEmpty())
        return TRUE;
    // Computed in 64 bits, as the product could pass the range of a LONG. For 64 areas the limit
    // is 262,144 pixels, a bitmap of 512 by 512.
    const bool compact = bounds.has_value() && static_cast<long long>(bounds->Width()) * bounds->Height() <=
                                                   static_cast<long long>(count) * kBitmapPixelsAnArea;
    // A bitmap that cannot be made is no failure yet: nothing has been drawn at that point, and
    // the paths take over.
    if (compact && FillAreasByBitmap(fills, *bounds, offset))
        return TRUE;
    // Stops at the first set that fails, so that later sets are not painted over a missing one.
    return std::all_of(fills.begin(), fills.end(),
                       [this](const AreaFill& fill) { return FillAreasByPaths(*fill.pAreas, *fill.pBrush); });
}

BOOL CZUVIGraphicsManagerD2D::FillAreasByPaths(const std::vector<D2D1_RECT_F>& areas, CZUVIBrush& brush)
{
    // Nothing to fill counts as success. FALSE would make the callers draw everything again
    // through the base class.
    if (areas.empty() || m_pCurrentRenderTarget == nullptr)
        return TRUE;
    // The empty rectangle serves because plain brushes have neither gradient nor texture to fit.
    ID2D1Brush* realised = PrepareBrush(brush, CZUVIRect(), brush.GetGradientType());
    if (m_pD2DFactory == nullptr || realised == nullptr)
        return FALSE;
    // Wine's Direct2D fills no geometry group and tests every figure of a path against every
    // other when it closes: paths of a few dozen figures each cost least (measured from 8 to
    // 1,024 on a tree map of 100,000 leaves: 256 took half as long again as 32).
    constexpr size_t kFiguresAPath = 32;
    // 100 areas go into four paths of 32, 32, 32 and 4 figures. A failure in a later path leaves
    // the earlier ones drawn.
    for (size_t first = 0; first < areas.size(); first += kFiguresAPath)
    {
        ID2D1PathGeometry* created = nullptr;
        if (FAILED(m_pD2DFactory->CreatePathGeometry(&created)))
            return FALSE;
        const CZUVIComOwner<ID2D1PathGeometry> path(created);
        ID2D1GeometrySink* opened = nullptr;
        if (FAILED(path->Open(&opened)))
            return FALSE;
        // Owned like the path, so the early returns below release both.
        const CZUVIComOwner<ID2D1GeometrySink> sink(opened);
        // Every figure turns the same way: under the winding rule overlaps stay filled.
        sink->SetFillMode(D2D1_FILL_MODE_WINDING);
        for (size_t i = first; i < std::min(areas.size(), first + kFiguresAPath); ++i)
        {
            const D2D1_RECT_F& area = areas[i];
            // The edges are put in order because a reversed area would turn the other way round,
            // and under the winding rule it would cancel out where it overlaps another.
            const float left = std::min(area.left, area.right);
            const float right = std::max(area.left, area.right);
            const float top = std::min(area.top, area.bottom);
            const float bottom = std::max(area.top, area.bottom);
            sink->BeginFigure(D2D1_POINT_2F{left, top}, D2D1_FIGURE_BEGIN_FILLED);
            // Three corners are enough; closing the figure draws the fourth side back to the left
            // top one.
            const D2D1_POINT_2F corners[] = {{right, top}, {right, bottom}, {left, bottom}};
            sink->AddLines(corners, 3);
            sink->EndFigure(D2D1_FIGURE_END_CLOSED);
        }
        // A path can be filled only after its sink was closed without an error.
        if (FAILED(sink->Close()))
            return FALSE;
        m_pCurrentRenderTarget->FillGeometry(path.get(), realised, nullptr);
    }
    return TRUE;
}

// Has three results: no value if a bitmap could not match the path rendering, an empty rectangle
// if no pixel of the target is covered, and otherwise the covered pixels within the target. The
// caller falls back to paths for the first and draws nothing for the second.
std::optional<CRect> CZUVIGraphicsManagerD2D::BitmapBounds(const std::vector<AreaFill>& fills,
                                                           D2D1_POINT_2F& offset) const
{
    if (m_pCurrentRenderTarget == nullptr || IsShadowMode())
        return std::nullopt;
    D2D1_MATRIX_3X2_F world{};
    m_pCurrentRenderTarget->GetTransform(&world);
    float dpiX = 0.f;
    float dpiY = 0.f;
    m_pCurrentRenderTarget->GetDpi(&dpiX, &dpiY);
    // At 96 DPI a unit is one pixel. With a world that only moves by whole pixels, an area's
    // pixels can be worked out by adding the offset; scaling, rotation or a fractional move would
    // need real rasterising. The cap of a million keeps the offsets small enough for a float to
    // hold whole numbers exactly.
    if (world._11 != 1.f || world._12 != 0.f || world._21 != 0.f || world._22 != 1.f ||
        world._31 != std::floor(world._31) || world._32 != std::floor(world._32) || std::fabs(world._31) > 1e6f ||
        std::fabs(world._32) > 1e6f || dpiX != 96.f || dpiY != 96.f)
        return std::nullopt;
    offset = D2D1_POINT_2F{world._31, world._32};
    CRect bounds;
    for (const AreaFill& fill : fills)
    {
        for (const D2D1_RECT_F& area : *fill.pAreas)
        {
            const CRect pixels = CoveredPixels(area, offset);
            if (!pixels.IsRectEmpty())
                bounds.UnionRect(bounds, pixels);
        }
    }
    // The bounds are cut to the target below, so when the target itself is within the largest
    // bitmap size, the bitmap made from them is too.
    const D2D1_SIZE_U size = m_pCurrentRenderTarget->GetPixelSize();
    const UINT32 largest = m_pCurrentRenderTarget->GetMaximumBitmapSize();
    if (size.width > largest || size.height > largest)
        return std::nullopt;
    // An empty rectangle and not nullopt: the areas are known to be outside the target or to miss
    // every pixel centre, so the paths need not be tried.
    if (!bounds.IntersectRect(bounds, CRect(0, 0, LONG(size.width), LONG(size.height))))
        return CRect();
    return bounds;
}

// Paints the areas into memory and draws the result once. The bounds must be a non-empty result of
// BitmapBounds and the offset the one it gave, since both the buffer and the destination are
// computed from them.
BOOL CZUVIGraphicsManagerD2D::FillAreasByBitmap(const std::vector<AreaFill>& fills, const CRect& bounds,
                                                const D2D1_POINT_2F& offset)
{
    const LONG width = bounds.Width();
    // Premultiplied: the areas' opaque colours, clear between them.
    std::vector<DWORD> pixels(size_t(width) * size_t(bounds.Height()), 0);
    for (const AreaFill& fill : fills)
    {
        // Realised all the same, as every drawing realises its brush: callers hold its handle.
        if (CreateBrush(*fill.pBrush) == nullptr)
            return FALSE;
        const D2D1_COLOR_F color = ToD2DColor(fill.pBrush->GetColor());
        // In single precision, halves to even, as the rasteriser converts them.
        const auto byte = [](float channel) { return DWORD(std::nearbyint(std::clamp(channel, 0.f, 1.f) * 255.f)); };
        // Blue is in the lowest byte, which matches B8G8R8A8 in little-endian memory. With full
        // alpha, premultiplied and plain colour are the same.
        const DWORD argb = 0xFF000000 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
        for (const D2D1_RECT_F& area : *fill.pAreas)
        {
            CRect covered = CoveredPixels(area, offset);
            // Cutting to the bounds keeps the writes below inside the buffer, also for areas that
            // reach beyond the target.
            if (!covered.IntersectRect(covered, bounds))
                continue;
            for (LONG y = covered.top; y < covered.bottom; ++y)
            {
                // Shifted left by bounds.left, so that the target's columns serve as indices. With
                // left 10 and width 20, the second row starts at base + 20 - 10, and column 10 is
                // base + 20.
                DWORD* row = pixels.data() + size_t(y - bounds.top) * size_t(width) - bounds.left;
                // Later sets overwrite earlier ones, the same result as drawing them in order.
                std::fill(row + covered.left, row + covered.right, argb);
            }
        }
    }
    const D2D1_BITMAP_PROPERTIES properties{{DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED}, 96.f, 96.f};
    ID2D1Bitmap* created = nullptr;
    if (FAILED(m_pCurrentRenderTarget->CreateBitmap(D2D1_SIZE_U{UINT32(width), UINT32(bounds.Height())}, pixels.data(),
                                                    UINT32(width) * 4, &properties, &created)))
        return FALSE;
    const CZUVIComOwner<ID2D1Bitmap> bitmap(created);
    // The world transform adds the offset again when the bitmap is drawn, so it is taken off here:
    // pixel 12 with an offset of 5 is drawn at 7 and lands on 12.
    const D2D1_RECT_F destination{float(bounds.left) - offset.x, float(bounds.top) - offset.y,
                                  float(bounds.right) - offset.x, float(bounds.bottom) - offset.y};
    // The bitmap's pixels fall one to one on the target's, so nearest neighbour copies them
    // unchanged. The clear ones leave what is below.
    m_pCurrentRenderTarget->DrawBitmap(bitmap.get(), &destination, 1.f, D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR,
                                       nullptr);
    return TRUE;
}

BOOL CZUVIGraphicsManagerD2D::RastersAreasAsPaths()
{
    // Draws the same areas by bitmap and by paths on a small surface and compares all pixels; the
    // bitmap way is used only if they are equal. The static is initialised once, so the trial runs
    // once in a process. It must not go through FillAreasAtOnce, which asks this method and would
    // enter the initialisation again.
    static const BOOL alike = []
    {
        constexpr SIZE kSurface{16, 8};
        // Chosen for the hard cases: edges on and just beside pixel centres, a strip less than
        // half a pixel wide, a reversed area, one that runs past the surface, and overlaps within
        // the set and with the second one.
        const std::vector<D2D1_RECT_F> first{{.5f, .5f, 2.5f, 3.5f},           {3.25f, .75f, 5.75f, 2.25f},
                                             {6.49f, .51f, 8.51f, 3.49f},      {9.5f, 1.5f, 9.9f, 3.f},
                                             {10.f, 0.f, 11.999f, 4.f},        {15.5f, 3.75f, 12.75f, .25f},
                                             {2.499f, 4.501f, 7.501f, 7.499f}, {-3.f, 6.2f, 30.f, 9.f}};
        const std::vector<D2D1_RECT_F> second{{1.2f, 3.2f, 14.6f, 5.4f}, {8.5f, -1.f, 9.5f, 7.5f}};
        CZUVIBrush red(CZUVIColor(200. / 255., 40. / 255., 10. / 255.));
        CZUVIBrush blue(CZUVIColor(.1, .3, .77));
        const std::vector<AreaFill> fills{{&first, &red}, {&second, &blue}};
        const auto fill = [&](BOOL byBitmap)
        {
            const auto draw = [&](CZUVIBitmapDC& dc)
            {
                CZUVIGraphicsManagerD2D manager;
                manager.BindDC(&dc.Cdc(), CRect(0, 0, kSurface.cx, kSurface.cy));
                // FALSE reports that nothing usable was drawn. The comparison at the end has to
                // see this as a failure and not as a match.
                if (manager.IsBindFailed() || !manager.BeginDraw())
                    return FALSE;
                manager.Clear(CZUVIColor(RGB(250, 240, 230)));
                D2D1_POINT_2F offset{};
                const std::optional<CRect> bounds = byBitmap ? manager.BitmapBounds(fills, offset) : std::nullopt;
                const BOOL filled =
                    byBitmap ? bounds.has_value() && manager.FillAreasByBitmap(fills, *bounds, offset)
                             : manager.FillAreasByPaths(first, red) && manager.FillAreasByPaths(second, blue);
                manager.EndDraw();
                return filled;
            };
            return ZUVIPixelsDrawnOnSurface(kSurface, {}, draw);
        };
        const std::vector<DWORD> byBitmap = fill(TRUE);
        // The test for empty pixels is needed because two failed drawings would compare equal. It
        // also spares the second drawing when the first one failed.
        return BOOL(!byBitmap.empty() && byBitmap == fill(FALSE));
    }();
    return alike;
}

void CZUVIGraphicsManagerD2D::DrawRoundedRectangle(const CZUVIRoundedRect& rect, CZUVIBrush& brush, double width,
                                                   const CZUVIStrokeStyle* pStyle)
{
    if (m_pCurrentRenderTarget == nullptr || brush.IsEmpty())
        return;
    ID2D1Brush* realised = PrepareBrush(brush, rect.rect, brush.GetGradientType());
    if (realised == nullptr)
        return;
    GlobalOpacityScope opacity(*this, brush);
    const D2D1_ROUNDED_RECT outline = ToD2DRoundedRect(rect);
    m_pCurrentRenderTarget->DrawRoundedRectangle(&outline, realised, float(width), GetStrokeStyle(pStyle));
}

void CZUVIGraphicsManagerD2D::FillRoundedRectangle(const CZUVIRoundedRect& rect, CZUVIBrush& brush)
{
    // A bevel's face is inset from the rectangle and is drawn as it always was.
    if (m_pCurrentRenderTarget == nullptr || brush.IsEmpty() ||
        (CoversNoArea(rect.rect) && brush.GetGradientType() != kGradientBevel))
        return;
    ID2D1Brush* realised = PrepareBrush(brush, rect.rect, brush.GetGradientType());
    if (realised == nullptr)
        return;
    GlobalOpacityScope opacity(*this, brush);
    // For a bevel this first fill is the rim; the inset face drawn below covers its middle.
    const D2D1_ROUNDED_RECT outer = ToD2DRoundedRect(rect);
    m_pCurrentRenderTarget->FillRoundedRectangle(&outer, realised);
    if (brush.GetGradientType() != kGradientBevel)
        return;
    // The bevel's face: an inset rounded rectangle in the third sub-brush's vertical gradient.
    const CZUVIBrush& source = IsShadowMode() ? GetShadowBrush() : brush;
    // Read after PrepareBrush has realised the brush. In shadow mode the handles are those of the
    // shadow brush; without a third one the rim alone is drawn.
    auto* face = static_cast<ID2D1Brush*>(source.GetHandle3());
    if (face == nullptr)
        return;
    // The face is 3 units inside each side and its radii are 1.5 smaller: a rectangle of 100 by 30
    // with radius 6 has a face of 94 by 24 with radius 4.5.
    const CZUVIRect inner(rect.rect.left + 3., rect.rect.top + 3., rect.rect.right - 3., rect.rect.bottom - 3.);
    SetGradientGeometry(face, inner, 1);
    const D2D1_ROUNDED_RECT inset = ToD2DRoundedRect(CZUVIRoundedRect(inner, rect.radiusX - 1.5, rect.radiusY - 1.5));
    m_pCurrentRenderTarget->FillRoundedRectangle(&inset, face);
}

void CZUVIGraphicsManagerD2D::DrawEllipse(const CZUVIEllipse& ellipse, CZUVIBrush& brush, double width,
                                          const CZUVIStrokeStyle* pStyle)
{
    if (m_pCurrentRenderTarget == nullptr || brush.IsEmpty() || ellipse.radiusX <= 0. || ellipse.radiusY <= 0.)
        return;
    ID2D1Brush* realised = PrepareBrush(brush, D2DEllipseBounds(ellipse), brush.GetGradientType());
    if (realised == nullptr)
        return;
    GlobalOpacityScope opacity(*this, brush);
    const D2D1_ELLIPSE outline = ToD2DEllipse(ellipse);
    m_pCurrentRenderTarget->DrawEllipse(&outline, realised, float(width), GetStrokeStyle(pStyle));
}

void CZUVIGraphicsManagerD2D::FillEllipse(const CZUVIEllipse& ellipse, CZUVIBrush& brush)
{
    if (m_pCurrentRenderTarget == nullptr || brush.IsEmpty() || ellipse.radiusX <= 0. || ellipse.radiusY <= 0.)
        return;
    ID2D1Brush* realised = PrepareBrush(brush, D2DEllipseBounds(ellipse), brush.GetGradientType());
    if (realised == nullptr)
        return;
    GlobalOpacityScope opacity(*this, brush);
    if (brush.GetGradientType() != kGradientBevel)
    {
        const D2D1_ELLIPSE area = ToD2DEllipse(ellipse);
        m_pCurrentRenderTarget->FillEllipse(&area, realised);
        return;
    }
    // The bevel: the whole ellipse in the diagonal shade, a slightly smaller one in the face.
    const CZUVIBrush& source = IsShadowMode() ? GetShadowBrush() : brush;
    // Drawn over the fill area first, so that the smaller face below leaves a ring of it visible.
    // A missing shade skips the ring and still draws the face.
    if (auto* shade = static_cast<ID2D1Brush*>(source.GetHandle3()); shade != nullptr)
    {
        SetGradientGeometry(shade, D2DEllipseBounds(ellipse), 1);
        const D2D1_ELLIPSE area = ToD2DEllipse(ellipse);
        m_pCurrentRenderTarget->FillEllipse(&area, shade);
    }
    // One twentieth of the smaller radius, the same on both axes so that the ring keeps an even
    // width: radii 40 and 20 give an inset of 1 and a face of 39 and 19.
    const double inset = .05 * std::min(ellipse.radiusX, ellipse.radiusY);
    const CZUVIEllipse inner(ellipse.point, ellipse.radiusX - inset, ellipse.radiusY - inset);
    // PrepareBrush fitted this brush to the whole ellipse for the bevel kind. It is fitted again,
    // top to bottom, over the smaller face.
    SetGradientGeometry(realised, D2DEllipseBounds(inner), 1);
    const D2D1_ELLIPSE face = ToD2DEllipse(inner);
    m_pCurrentRenderTarget->FillEllipse(&face, realised);
}

// --- arcs and geometries ------------------------------------------------------------------------

void CZUVIGraphicsManagerD2D::DrawArc(const CZUVIPoint& from, const CZUVIPoint& to, double radiusX, double radiusY,
                                      BOOL clockwise, BOOL largeArc, CZUVIBrush& brush, double width,
                                      const CZUVIStrokeStyle* pStyle)
{
    if (brush.IsEmpty())
        return;
    DrawArcPath(ToD2DPoint(from), {ToD2DPoint(to)}, D2D1_SIZE_F{float(radiusX), float(radiusY)}, clockwise, largeArc,
                brush, width, pStyle);
}

void CZUVIGraphicsManagerD2D::DrawArcEx(const CZUVIEllipse& ellipse, double startAngle, double finishAngle,
                                        BOOL clockwise, CZUVIBrush& brush, double width, const CZUVIStrokeStyle* pStyle)
{
    if (brush.IsEmpty() || ellipse.radiusX <= 0. || ellipse.radiusY <= 0.)
        return;
    const double start = NormalizeDegrees(startAngle);
    const double finish = NormalizeDegrees(finishAngle);
    // The angles count anticlockwise, so a clockwise sweep is start less finish. From 90 to 0
    // clockwise it is 90, a small arc; anticlockwise it is -90, normalised to 270, which asks for
    // the large arc.
    const double sweep = NormalizeDegrees(clockwise ? start - finish : finish - start);
    const D2D1_POINT_2F from = ToD2DPoint(EllipsePointAt(ellipse, start));
    const D2D1_SIZE_F radii{float(ellipse.radiusX), float(ellipse.radiusY)};
    // Equal angles go the whole way round, as GDI's Arc does: through the opposite point, since an
    // arc from a point to itself is none.
    if (sweep == 0.)
        DrawArcPath(from, {ToD2DPoint(EllipsePointAt(ellipse, start + 180.)), from}, radii, clockwise, FALSE, brush,
                    width, pStyle);
    else
        DrawArcPath(from, {ToD2DPoint(EllipsePointAt(ellipse, finish))}, radii, clockwise, sweep > 180., brush, width,
                    pStyle);
}

// Builds an open path of arcs, each starting where the one before ended, and strokes it through
// DrawGeometry. Both public arc methods end here, so the brush and style are treated as for any
// other geometry.
void CZUVIGraphicsManagerD2D::DrawArcPath(const D2D1_POINT_2F& from, std::initializer_list<D2D1_POINT_2F> ends,
                                          const D2D1_SIZE_F& radii, BOOL clockwise, BOOL largeArc, CZUVIBrush& brush,
                                          double width, const CZUVIStrokeStyle* pStyle)
{
    if (m_pCurrentRenderTarget == nullptr || m_pD2DFactory == nullptr)
        return;
    ID2D1PathGeometry* path = nullptr;
    if (FAILED(m_pD2DFactory->CreatePathGeometry(&path)))
        return;
    ID2D1GeometrySink* sink = nullptr;
    if (FAILED(path->Open(&sink)))
    {
        // The path has no owner object yet, so this early return has to release it by hand.
        path->Release();
        return;
    }
    sink->BeginFigure(from, D2D1_FIGURE_BEGIN_FILLED);
    // AddArcBeziers needs the start of each arc as well as its end, and so the end is carried over
    // to the next round.
    CZUVIPoint current(from.x, from.y);
    for (const D2D1_POINT_2F& end : ends)
    {
        const CZUVIPoint to(end.x, end.y);
        AddArcBeziers(sink, current, CZUVIArcSegment(to, radii.width, radii.height, clockwise, largeArc, 0.));
        current = to;
    }
    sink->EndFigure(D2D1_FIGURE_END_OPEN);
    // The sink must be closed before the path can be measured or stroked, which DrawGeometry does
    // next.
    sink->Close();
    sink->Release();
    // A geometry of no manager hands its path to any manager.
    CZUVIGeometry arcGeometry;
    // From here on the path belongs to arcGeometry and is not released directly. DestroyGeometry
    // ends it, after the drawing has used it.
    arcGeometry.Attach(nullptr, path);
    DrawGeometry(arcGeometry, brush, width, pStyle);
    DestroyGeometry(arcGeometry);
}

void CZUVIGraphicsManagerD2D::DrawGeometry(CZUVIGeometry& geometry, CZUVIBrush& brush, double width,
                                           const CZUVIStrokeStyle* pStyle)
{
    // The address of the width marks a stroke; FillGeometry passes null for a fill. A width of
    // zero is thus still a stroke.
    DrawOrFillGeometry(geometry, brush, &width, pStyle);
}

void CZUVIGraphicsManagerD2D::FillGeometry(CZUVIGeometry& geometry, CZUVIBrush& brush)
{
    DrawOrFillGeometry(geometry, brush, nullptr, nullptr);
}

void CZUVIGraphicsManagerD2D::DrawOrFillGeometry(CZUVIGeometry& geometry, CZUVIBrush& brush, const double* pWidth,
                                                 const CZUVIStrokeStyle* pStyle)
{
    if (m_pCurrentRenderTarget == nullptr || brush.IsEmpty())
        return;
    // The geometry is realised before the brush, because its bounds are the area the brush is
    // fitted to.
    auto* realisedGeometry = static_cast<ID2D1Geometry*>(CreateGeometry(geometry));
    if (realisedGeometry == nullptr)
        return;
    ID2D1Brush* realised = PrepareBrush(brush, D2DGeometryBounds(realisedGeometry), brush.GetGradientType());
    // No early return for a missing brush: the clean-up after shadow mode below must run either
    // way, as the geometry has been realised by now.
    if (realised != nullptr)
    {
        GlobalOpacityScope opacity(*this, brush);
        if (pWidth != nullptr)
            m_pCurrentRenderTarget->DrawGeometry(realisedGeometry, realised, float(*pWidth), GetStrokeStyle(pStyle));
        else
            m_pCurrentRenderTarget->FillGeometry(realisedGeometry, realised, nullptr);
    }
    // Realised with the shadow offset: the next ordinary drawing realises it again.
    if (IsShadowMode())
        geometry.Destroy(TRUE);
}

void CZUVIGraphicsManagerD2D::FillGeometryPair(CZUVIBrush& brush, CZUVIGeometry& geometry1, CZUVIGeometry& geometry2)
{
    // CreateBrush is called for its effect: it realises the sub-brushes whose handles are read
    // below.
    if (m_pCurrentRenderTarget == nullptr || CreateBrush(brush) == nullptr)
        return;
    const CZUVIBrush& source = IsShadowMode() ? GetShadowBrush() : brush;
    if (source.GetHandle3() == nullptr)
        return;
    const auto fill = [this](CZUVIGeometry& geometry, LPVOID subBrush)
    {
        auto* realisedGeometry = static_cast<ID2D1Geometry*>(CreateGeometry(geometry));
        if (realisedGeometry == nullptr)
            return;
        auto* realised = static_cast<ID2D1Brush*>(subBrush);
        // Kind 1 casts to a linear gradient brush, so both sub-brushes have to be linear ones.
        // Each is laid top to bottom over its own geometry.
        SetGradientGeometry(realised, D2DGeometryBounds(realisedGeometry), 1);
        m_pCurrentRenderTarget->FillGeometry(realisedGeometry, realised, nullptr);
    };
    // The first geometry takes the third sub-brush and the second the main handle. The second is
    // filled later and lies on top where they overlap.
    fill(geometry1, source.GetHandle3());
    fill(geometry2, source.GetHandle());
}

// --- images and text ----------------------------------------------------------------------------

void CZUVIGraphicsManagerD2D::DrawImage(CZUVIImage& image, const CZUVIPoint& point, const CZUVISize& size,
                                        double opacity, int interpolation, const CZUVIRect& sourceRect)
{
    if (m_pCurrentRenderTarget == nullptr || size.cx < 0. || size.cy < 0.)
        return;
    auto* bitmap = static_cast<ID2D1Bitmap*>(CreateImage(image));
    if (bitmap == nullptr)
        return;
    // If either side is zero, both come from the image: a size of 0 by 50 draws at the natural
    // size and not at height 50.
    const CZUVISize drawn = size.cx == 0. || size.cy == 0. ? GetImageSize(image) : size;
    const D2D1_RECT_F destination = ToD2DRect(CZUVIRect(point.x, point.y, point.x + drawn.cx, point.y + drawn.cy));
    const D2D1_RECT_F source = ToD2DRect(sourceRect);
    // An image has no brush for a GlobalOpacityScope, so the global opacity is multiplied in here.
    // The clamp below keeps the product within 0 to 1.
    if (GetGlobalOpacity() >= 0.)
        opacity *= GetGlobalOpacity();
    m_pCurrentRenderTarget->DrawBitmap(bitmap, &destination, float(std::clamp(opacity, 0., 1.)),
                                       interpolation == InterpolationLinear
                                           ? D2D1_BITMAP_INTERPOLATION_MODE_LINEAR
                                           : D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR,
                                       sourceRect.IsRectEmpty() ? nullptr : &source);
}

// Sets alignment and wrapping on the realised text format, fits the brush and draws directly or
// through a layout. The format outlives the call, so alignment and wrapping are set anew for each
// text, and a changed line spacing is put back at the end.
void CZUVIGraphicsManagerD2D::DrawText(const CString& text, const CZUVIRect& rect, CZUVITextFormat& textFormat,
                                       CZUVIBrush& brush)
{
    if (m_pCurrentRenderTarget == nullptr || text.IsEmpty())
        return;
    auto* format = static_cast<IDWriteTextFormat*>(CreateTextFormat(textFormat));
    if (format == nullptr)
        return;
    GlobalOpacityScope opacity(*this, brush);
    // The point a rotated text turns about. It starts in the middle, and the alignments below move
    // it to the side or corner the text is attached to.
    CZUVIPoint anchor((rect.left + rect.right) / 2., (rect.top + rect.bottom) / 2.);
    switch (textFormat.GetTextAlignment())
    {
    case 0:
        format->SetTextAlignment(DWRITE_TEXT_ALIGNMENT_LEADING);
        anchor.x = rect.left;
        break;
    case 1:
        format->SetTextAlignment(DWRITE_TEXT_ALIGNMENT_TRAILING);
        anchor.x = rect.right;
        break;
    case 2:
        format->SetTextAlignment(DWRITE_TEXT_ALIGNMENT_CENTER);
        break;
    default:
        break;
    }
    const double angle = textFormat.GetDrawingAngle();
    DWRITE_LINE_SPACING_METHOD savedMethod = DWRITE_LINE_SPACING_METHOD_DEFAULT;
    FLOAT savedSpacing = 0.f;
    FLOAT savedBaseline = 0.f;
    BOOL spacingChanged = FALSE;
    switch (textFormat.GetTextVerticalAlignment())
    {
    case 0:
        format->SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_NEAR);
        anchor.y = rect.top;
        break;
    case 1:
        format->SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_FAR);
        anchor.y = rect.bottom;
        // A single baseline-placed line ends on the rectangle's bottom, without its line gap.
        if (!textFormat.IsWordWrap() && angle == 0. && textFormat.IsBaselineFlag())
        {
            // Saved because the uniform spacing is meant for this text alone; the baseline is kept
            // and only the line height becomes zero.
            format->GetLineSpacing(&savedMethod, &savedSpacing, &savedBaseline);
            format->SetLineSpacing(DWRITE_LINE_SPACING_METHOD_UNIFORM, 0.f, savedBaseline);
            spacingChanged = TRUE;
        }
        break;
    case 2:
        format->SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_CENTER);
        break;
    default:
        break;
    }
    format->SetWordWrapping(textFormat.IsWordWrap() ? DWRITE_WORD_WRAPPING_WRAP : DWRITE_WORD_WRAPPING_NO_WRAP);
    if (ID2D1Brush* realised = PrepareBrush(brush, rect, brush.GetGradientType()); realised != nullptr)
    {
        D2D1_DRAW_TEXT_OPTIONS options =
            textFormat.IsClipText() ? D2D1_DRAW_TEXT_OPTIONS_CLIP : D2D1_DRAW_TEXT_OPTIONS_NONE;
        D2D1_MATRIX_3X2_F savedTransform;
        // Saved as the target's own transform, which already includes a layer's offset, so it can
        // be put back directly without SetWorld.
        m_pCurrentRenderTarget->GetTransform(&savedTransform);
        if (angle != 0.)
        {
            // The rotation replaces any world transform for this text.
            SetWorld(MakeRotationMatrix(-DegreesToRadians(angle), anchor));
            // Rotated text is drawn without clipping to its rectangle, even when the format asks
            // for it.
            options = D2D1_DRAW_TEXT_OPTIONS_NONE;
        }
        // Underline, strikethrough and trimming with a sign are set on a layout here; text without
        // them is spared making one.
        if (textFormat.IsUnderline() || textFormat.IsStrikethrough() || textFormat.IsEndEllipsis())
            DrawTextWithLayout(text, rect, format, textFormat, realised, options);
        else
        {
            const D2D1_RECT_F area = ToD2DRect(rect);
            m_pCurrentRenderTarget->DrawText(text, UINT32(text.GetLength()), format, &area, realised, options,
                                             DWRITE_MEASURING_MODE_NATURAL);
        }
        if (angle != 0.)
            m_pCurrentRenderTarget->SetTransform(&savedTransform);
    }
    // Outside the block above, so that the spacing is restored also when the brush could not be
    // realised.
    if (spacingChanged)
        format->SetLineSpacing(savedMethod, savedSpacing, savedBaseline);
}

void CZUVIGraphicsManagerD2D::DrawTextWithLayout(const CString& text, const CZUVIRect& rect, IDWriteTextFormat* format,
                                                 const CZUVITextFormat& textFormat, ID2D1Brush* brush,
                                                 D2D1_DRAW_TEXT_OPTIONS options)
{
    if (m_pWriteFactory == nullptr)
        return;
    IDWriteTextLayout* created = nullptr;
    // The layout takes over the format's alignment, wrapping and spacing as they are now, so
    // DrawText must have set them before it calls this.
    if (FAILED(m_pWriteFactory->CreateTextLayout(text, UINT32(text.GetLength()), format, float(rect.Width()),
                                                 float(rect.Height()), &created)))
        return;
    CZUVIComOwner<IDWriteTextLayout> layout(created);
    const DWRITE_TEXT_RANGE whole{0, UINT32(text.GetLength())};
    layout->SetUnderline(textFormat.IsUnderline(), whole);
    layout->SetStrikethrough(textFormat.IsStrikethrough(), whole);
    CZUVIComOwner<IDWriteInlineObject> sign;
    if (textFormat.IsEndEllipsis())
    {
        IDWriteInlineObject* ellipsis = nullptr;
        // Without a sign the pointer stays null, and the text is still trimmed at a character,
        // just with no ellipsis shown.
        if (SUCCEEDED(m_pWriteFactory->CreateEllipsisTrimmingSign(layout.get(), &ellipsis)))
            sign.reset(ellipsis);
        const DWRITE_TRIMMING trimming{DWRITE_TRIMMING_GRANULARITY_CHARACTER, 0, 0};
        layout->SetTrimming(&trimming, sign.get());
    }
    // The origin is the left top corner for every alignment, since the layout aligns the text
    // within its own width and height.
    m_pCurrentRenderTarget->DrawTextLayout(ToD2DPoint(CZUVIPoint(rect.left, rect.top)), layout.get(), brush, options);
}

CZUVISize CZUVIGraphicsManagerD2D::GetTextSize(const CString& text, CZUVITextFormat& textFormat, double width,
                                               BOOL ignoreTextRotation)
{
    // Wrapped text needs a width to break at, so a width of zero has no size to report. The render
    // target is not asked for, as the layout alone does the measuring.
    if (m_pWriteFactory == nullptr || text.IsEmpty() || (textFormat.IsWordWrap() && width == 0.))
        return CZUVISize();
    auto* format = static_cast<IDWriteTextFormat*>(CreateTextFormat(textFormat));
    if (format == nullptr)
        return CZUVISize();
    IDWriteTextLayout* created = nullptr;
    // Without wrapping the width passed in is ignored, and the text is measured on lines of
    // unlimited length.
    const float maxWidth = textFormat.IsWordWrap() ? float(width) : FLT_MAX;
    if (FAILED(m_pWriteFactory->CreateTextLayout(text, UINT32(text.GetLength()), format, maxWidth, FLT_MAX, &created)))
        return CZUVISize();
    CZUVIComOwner<IDWriteTextLayout> layout(created);
    DWRITE_TEXT_METRICS metrics{};
    if (FAILED(layout->GetMetrics(&metrics)))
        return CZUVISize();
    CZUVISize size(m_bMeasureTrailingWhitespace ? metrics.widthIncludingTrailingWhitespace : metrics.width,
                   metrics.height);
    // The rotated size is worked out from the unrotated one, so the angle does not affect where
    // lines break.
    if (!ignoreTextRotation)
        GetRotatedSize(textFormat.GetDrawingAngle(), size);
    return size;
}
