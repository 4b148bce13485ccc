// How the Direct2D manager draws: each operation realises its brush, fits it to the shape
// (gradient points, radii, origin and transforms, or a texture offset), applies the global
// opacity and calls the current render target.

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

namespace
{
bool IsLinearGradientKind(int kind)
{
    return (kind >= 1 && kind <= 6) || (kind >= 16 && kind <= 18);
}

bool IsRadialGradientKind(int kind)
{
    return kind >= 7 && kind <= 15;
}

D2D1_POINT_2F D2DPlainPoint(double x, double y)
{
    return D2D1_POINT_2F{float(x), float(y)};
}

CZUVIRect D2DEllipseBounds(const CZUVIEllipse& ellipse)
{
    return CZUVIRect(ellipse.point.x - ellipse.radiusX, ellipse.point.y - ellipse.radiusY,
                     ellipse.point.x + ellipse.radiusX, ellipse.point.y + ellipse.radiusY);
}

// A fill of no width or no height covers no pixel; Direct2D under Wine would still spend a
// geometry and a draw of its own on it, a tenth of a millisecond or more each.
bool CoversNoArea(const CZUVIRect& rect)
{
    return rect.Width() == 0. || rect.Height() == 0.;
}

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
    GlobalOpacityScope(const CZUVIGraphicsManager& manager, CZUVIBrush& brush)
        : m_brush(brush), m_opacity(brush.GetOpacity()), m_active(manager.GetGlobalOpacity() >= 0.)
    {
        if (m_active)
            brush.SetOpacity(m_opacity * manager.GetGlobalOpacity());
    }
    ~GlobalOpacityScope()
    {
        if (m_active)
            m_brush.SetOpacity(m_opacity);
    }
    GlobalOpacityScope(const GlobalOpacityScope&) = delete;
    GlobalOpacityScope& operator=(const GlobalOpacityScope&) = delete;

private:
    CZUVIBrush& m_brush;
    double m_opacity;
    bool m_active;
};

D2D1_MATRIX_3X2_F CZUVIGraphicsManagerD2D::Multiply(const D2D1_MATRIX_3X2_F& first, const D2D1_MATRIX_3X2_F& second)
{
    D2D1_MATRIX_3X2_F r;
    r._11 = first._11 * second._11 + first._12 * second._21;
    r._12 = first._11 * second._12 + first._12 * second._22;
    r._21 = first._21 * second._11 + first._22 * second._21;
    r._22 = first._21 * second._12 + first._22 * second._22;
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
    auto* realised = static_cast<ID2D1Brush*>(CreateBrush(brush));
    if (realised == nullptr || IsShadowMode())
        return realised;
    const CZUVIRect area = GetFillBounds().IsRectEmpty() ? rect : GetFillBounds();
    if (!brush.GetGradientStops().IsEmpty())
        ApplyGradientStops(brush, realised, area);
    else if (brush.GetTexture().IsEmpty())
        SetGradientGeometry(realised, area, gradientType);
    else if (brush.GetTextureAnchoring() == 0)
    {
        // The texture starts at the shape's corner; anchored ones stay on the surface's grid.
        const D2D1_MATRIX_3X2_F offset = Translation(float(area.left), float(area.top));
        realised->SetTransform(&offset);
    }
    return realised;
}

ID2D1Brush* CZUVIGraphicsManagerD2D::PrepareLineBrush(CZUVIBrush& brush, const CZUVIPoint& from, const CZUVIPoint& to,
                                                      int gradientType)
{
    auto* realised = static_cast<ID2D1Brush*>(CreateBrush(brush));
    if (realised == nullptr || IsShadowMode())
        return realised;
    if (!brush.GetGradientStops().IsEmpty())
        ApplyGradientStops(brush, realised, CZUVIRect(from.x, from.y, to.x, to.y));
    else if (brush.GetTexture().IsEmpty())
        SetLinearGradientPoints(realised, from, to, gradientType);
    else if (brush.GetTextureAnchoring() == 0)
    {
        const D2D1_MATRIX_3X2_F offset = Translation(float(from.x), float(from.y));
        realised->SetTransform(&offset);
    }
    return realised;
}

void CZUVIGraphicsManagerD2D::SetLinearGradientPoints(ID2D1Brush* realised, const CZUVIPoint& start,
                                                      const CZUVIPoint& end, int gradientType)
{
    if (!IsLinearGradientKind(gradientType))
        return;
    auto* linear = static_cast<ID2D1LinearGradientBrush*>(realised);
    linear->SetStartPoint(ToD2DPoint(start));
    linear->SetEndPoint(ToD2DPoint(end));
}

void CZUVIGraphicsManagerD2D::SetGradientGeometry(ID2D1Brush* realised, const CZUVIRect& rect, int gradientType)
{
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
    case 1:
    case 5:
    case 18:
        return linear(D2DPlainPoint(cx, t), D2DPlainPoint(cx, b));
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
    const int* quarters = kOriginQuarters[gradientType - 7];
    auto* radial = static_cast<ID2D1RadialGradientBrush*>(realised);
    radial->SetCenter(D2DPlainPoint(cx, cy));
    radial->SetRadiusX(w * 2.f / 3.f);
    radial->SetRadiusY(h * 2.f / 3.f);
    radial->SetGradientOriginOffset(D2D1_POINT_2F{float(quarters[0]) * w / 4.f, float(quarters[1]) * h / 4.f});
}

void CZUVIGraphicsManagerD2D::ApplyGradientStops(CZUVIBrush& brush, ID2D1Brush* realised, const CZUVIRect& rect)
{
    const double w = rect.Width(), h = rect.Height();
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
    double to = 1.;
    GetLaidOutSpan(brush, from, to);
    const auto along = [&start, &end](double offset) {
        return D2D1_POINT_2F{float(start.x + (end.x - start.x) * offset), float(start.y + (end.y - start.y) * offset)};
    };
    if (kind == CZUVIBrush::kGradientRadialCentre)
    {
        const CZUVIBrushGradientPoint& radius = brush.GetGradientRadius();
        double rx = radius.m_bIsAbsolute != 0 ? radius.x : w / 100. * radius.x;
        double ry = radius.m_bIsAbsolute != 0 ? radius.y : h / 100. * radius.y;
        if (rx == 0.)
            rx = w / 2.;
        if (ry == 0.)
            ry = h / 2.;
        // Radii as many times the gradient's own as the span runs, round the centre that keeps the
        // focus where it is.
        const double scale = (to - from) / (1. - from);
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

void CZUVIGraphicsManagerD2D::ApplyBrushTransforms(CZUVIBrush& brush, ID2D1Brush* realised, const CZUVIRect& rect)
{
    if (brush.IsTransformsApplied())
        return;
    const double w = rect.Width(), h = rect.Height();
    const CZUVITransformMatrices& transforms = brush.GetTransforms();
    for (INT_PTR i = 0; i < transforms.GetSize(); ++i)
    {
        const CZUVITransformMatrix& entry = transforms[i];
        CZUVIPoint origin = entry.m_ptCenter;
        const auto isFraction = [](double v) { return v > -1. && v < 1. && v != 0.; };
        if (origin.x == DBL_MAX && origin.y == DBL_MAX)
            origin = CZUVIPoint((rect.left + rect.right) / 2., (rect.top + rect.bottom) / 2.);
        else if (isFraction(origin.x) && isFraction(origin.y))
            origin = CZUVIPoint(w * origin.x, h * origin.y);
        // Each entry acts about its origin: moved there, mapped, moved back.
        const bool aboutOrigin = !(origin.x == -DBL_MAX && origin.y == -DBL_MAX && origin.z == 0.);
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
    const BOOL align = m_bAlignLinesToPixels && (std::fabs(from.x - to.x) < .1 || std::fabs(from.y - to.y) < .1);
    m_pCurrentRenderTarget->DrawLine(ToD2DPoint(from, align), ToD2DPoint(to, align), realised, float(width),
                                     GetStrokeStyle(pStyle));
}

void CZUVIGraphicsManagerD2D::DrawLines(const CZUVIPointsArray& points, CZUVIBrush& brush, double width,
                                        const CZUVIStrokeStyle* pStyle)
{
    if (m_pCurrentRenderTarget == nullptr || points.GetSize() < 2 || brush.IsEmpty())
        return;
    auto* realised = static_cast<ID2D1Brush*>(CreateBrush(brush));
    if (realised == nullptr)
        return;
    GlobalOpacityScope opacity(*this, brush);
    ID2D1StrokeStyle* style = GetStrokeStyle(pStyle);
    for (INT_PTR i = 0; i + 1 < points.GetSize(); ++i)
        m_pCurrentRenderTarget->DrawLine(ToD2DPoint(points[i]), ToD2DPoint(points[i + 1]), realised, float(width),
                                         style);
}

void CZUVIGraphicsManagerD2D::DrawScatter(const CZUVIPointsArray& points, CZUVIBrush& brush, double size,
                                          const CZUVIStrokeStyle*)
{
    if (m_pCurrentRenderTarget == nullptr || points.IsEmpty() || brush.IsEmpty())
        return;
    auto* realised = static_cast<ID2D1Brush*>(CreateBrush(brush));
    if (realised == nullptr)
        return;
    GlobalOpacityScope opacity(*this, brush);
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
    const D2D1_RECT_F outline = ToD2DRect(rect, m_bAlignRectanglesToPixels);
    m_pCurrentRenderTarget->DrawRectangle(&outline, realised, float(width), GetStrokeStyle(pStyle));
}

void CZUVIGraphicsManagerD2D::FillRectangle(const CZUVIRect& rect, CZUVIBrush& brush)
{
    if (m_pCurrentRenderTarget == nullptr || brush.IsEmpty())
        return;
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
    std::vector<D2D1_RECT_F> areas;
    areas.reserve(rects.size());
    for (const CZUVIRect& rect : rects)
    {
        if (!CoversNoArea(rect))
            areas.push_back(ToD2DRect(rect));
    }
    if (!FillAreasAtOnce(areas, brush))
        CZUVIGraphicsManager::FillRectangles(rects, brush);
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
    std::vector<D2D1_RECT_F> upright;
    std::vector<CZUVIPoint> slanted;
    const float half = float(width / 2.);
    for (size_t i = 0; i + 1 < ends.size(); i += 2)
    {
        const CZUVIPoint& from = ends[i];
        const CZUVIPoint& to = ends[i + 1];
        const BOOL align = m_bAlignLinesToPixels && (std::fabs(from.x - to.x) < .1 || std::fabs(from.y - to.y) < .1);
        const D2D1_POINT_2F a = ToD2DPoint(from, align);
        const D2D1_POINT_2F b = ToD2DPoint(to, align);
        if (a.x == b.x && a.y == b.y)
            continue;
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
    if (!FillAreasAtOnce(across, brush) || !FillAreasAtOnce(upright, brush))
        return CZUVIGraphicsManager::DrawLineSegments(ends, brush, width, pStyle);
    CZUVIGraphicsManager::DrawLineSegments(slanted, brush, width, pStyle);
}

void CZUVIGraphicsManagerD2D::JoinLinePieces(std::vector<D2D1_RECT_F>& pieces)
{
    std::sort(pieces.begin(), pieces.end(),
              [](const D2D1_RECT_F& a, const D2D1_RECT_F& b) {
                  return a.top != b.top ? a.top < b.top : a.bottom != b.bottom ? a.bottom < b.bottom : a.left < b.left;
              });
    size_t kept = 0;
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        D2D1_RECT_F& last = pieces[kept == 0 ? 0 : kept - 1];
        if (kept > 0 && last.top == pieces[i].top && last.bottom == pieces[i].bottom && pieces[i].left <= last.right)
            last.right = std::max(last.right, pieces[i].right);
        else
            pieces[kept++] = pieces[i];
    }
    pieces.resize(kept);
}

BOOL CZUVIGraphicsManagerD2D::FillAreasAtOnce(const std::vector<D2D1_RECT_F>& areas, CZUVIBrush& brush)
{
    if (areas.empty() || m_pCurrentRenderTarget == nullptr)
        return TRUE;
    ID2D1Brush* realised = PrepareBrush(brush, CZUVIRect(), brush.GetGradientType());
    if (m_pD2DFactory == nullptr || realised == nullptr)
        return FALSE;
    // Wine's Direct2D fills no geometry group and tests every figure of a path against every
    // other when it closes: paths of a few dozen figures each cost least (measured from 8 to
    // 1,024 on a tree map of 100,000 leaves: 256 took half as long again as 32).
    constexpr size_t kFiguresAPath = 32;
    for (size_t first = 0; first < areas.size(); first += kFiguresAPath)
    {
        ID2D1PathGeometry* created = nullptr;
        if (FAILED(m_pD2DFactory->CreatePathGeometry(&created)))
            return FALSE;
        const CZUVIComOwner<ID2D1PathGeometry> path(created);
        ID2D1GeometrySink* opened = nullptr;
        if (FAILED(path->Open(&opened)))
            return FALSE;
        const CZUVIComOwner<ID2D1GeometrySink> sink(opened);
        // Every figure turns the same way: under the winding rule overlaps stay filled.
        sink->SetFillMode(D2D1_FILL_MODE_WINDING);
        for (size_t i = first; i < std::min(areas.size(), first + kFiguresAPath); ++i)
        {
            const D2D1_RECT_F& area = areas[i];
            const float left = std::min(area.left, area.right);
            const float right = std::max(area.left, area.right);
            const float top = std::min(area.top, area.bottom);
            const float bottom = std::max(area.top, area.bottom);
            sink->BeginFigure(D2D1_POINT_2F{left, top}, D2D1_FIGURE_BEGIN_FILLED);
            const D2D1_POINT_2F corners[] = {{right, top}, {right, bottom}, {left, bottom}};
            sink->AddLines(corners, 3);
            sink->EndFigure(D2D1_FIGURE_END_CLOSED);
        }
        if (FAILED(sink->Close()))
            return FALSE;
        m_pCurrentRenderTarget->FillGeometry(path.get(), realised, nullptr);
    }
    return TRUE;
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
    const D2D1_ROUNDED_RECT outer = ToD2DRoundedRect(rect);
    m_pCurrentRenderTarget->FillRoundedRectangle(&outer, realised);
    if (brush.GetGradientType() != kGradientBevel)
        return;
    // The bevel's face: an inset rounded rectangle in the third sub-brush's vertical gradient.
    const CZUVIBrush& source = IsShadowMode() ? GetShadowBrush() : brush;
    auto* face = static_cast<ID2D1Brush*>(source.GetHandle3());
    if (face == nullptr)
        return;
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
    if (auto* shade = static_cast<ID2D1Brush*>(source.GetHandle3()); shade != nullptr)
    {
        SetGradientGeometry(shade, D2DEllipseBounds(ellipse), 1);
        const D2D1_ELLIPSE area = ToD2DEllipse(ellipse);
        m_pCurrentRenderTarget->FillEllipse(&area, shade);
    }
    const double inset = .05 * std::min(ellipse.radiusX, ellipse.radiusY);
    const CZUVIEllipse inner(ellipse.point, ellipse.radiusX - inset, ellipse.radiusY - inset);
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
        path->Release();
        return;
    }
    sink->BeginFigure(from, D2D1_FIGURE_BEGIN_FILLED);
    CZUVIPoint current(from.x, from.y);
    for (const D2D1_POINT_2F& end : ends)
    {
        const CZUVIPoint to(end.x, end.y);
        AddArcBeziers(sink, current, CZUVIArcSegment(to, radii.width, radii.height, clockwise, largeArc, 0.));
        current = to;
    }
    sink->EndFigure(D2D1_FIGURE_END_OPEN);
    sink->Close();
    sink->Release();
    // A geometry of no manager hands its path to any manager.
    CZUVIGeometry arcGeometry;
    arcGeometry.Attach(nullptr, path);
    DrawGeometry(arcGeometry, brush, width, pStyle);
    DestroyGeometry(arcGeometry);
}

void CZUVIGraphicsManagerD2D::DrawGeometry(CZUVIGeometry& geometry, CZUVIBrush& brush, double width,
                                           const CZUVIStrokeStyle* pStyle)
{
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
    auto* realisedGeometry = static_cast<ID2D1Geometry*>(CreateGeometry(geometry));
    if (realisedGeometry == nullptr)
        return;
    ID2D1Brush* realised = PrepareBrush(brush, D2DGeometryBounds(realisedGeometry), brush.GetGradientType());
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
        SetGradientGeometry(realised, D2DGeometryBounds(realisedGeometry), 1);
        m_pCurrentRenderTarget->FillGeometry(realisedGeometry, realised, nullptr);
    };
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
    const CZUVISize drawn = size.cx == 0. || size.cy == 0. ? GetImageSize(image) : size;
    const D2D1_RECT_F destination = ToD2DRect(CZUVIRect(point.x, point.y, point.x + drawn.cx, point.y + drawn.cy));
    const D2D1_RECT_F source = ToD2DRect(sourceRect);
    if (GetGlobalOpacity() >= 0.)
        opacity *= GetGlobalOpacity();
    m_pCurrentRenderTarget->DrawBitmap(bitmap, &destination, float(std::clamp(opacity, 0., 1.)),
                                       interpolation == InterpolationLinear
                                           ? D2D1_BITMAP_INTERPOLATION_MODE_LINEAR
                                           : D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR,
                                       sourceRect.IsRectEmpty() ? nullptr : &source);
}

void CZUVIGraphicsManagerD2D::DrawText(const CString& text, const CZUVIRect& rect, CZUVITextFormat& textFormat,
                                       CZUVIBrush& brush)
{
    if (m_pCurrentRenderTarget == nullptr || text.IsEmpty())
        return;
    auto* format = static_cast<IDWriteTextFormat*>(CreateTextFormat(textFormat));
    if (format == nullptr)
        return;
    GlobalOpacityScope opacity(*this, brush);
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
        m_pCurrentRenderTarget->GetTransform(&savedTransform);
        if (angle != 0.)
        {
            // The rotation replaces any world transform for this text.
            SetWorld(MakeRotationMatrix(-DegreesToRadians(angle), anchor));
            options = D2D1_DRAW_TEXT_OPTIONS_NONE;
        }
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
        if (SUCCEEDED(m_pWriteFactory->CreateEllipsisTrimmingSign(layout.get(), &ellipsis)))
            sign.reset(ellipsis);
        const DWRITE_TRIMMING trimming{DWRITE_TRIMMING_GRANULARITY_CHARACTER, 0, 0};
        layout->SetTrimming(&trimming, sign.get());
    }
    m_pCurrentRenderTarget->DrawTextLayout(ToD2DPoint(CZUVIPoint(rect.left, rect.top)), layout.get(), brush, options);
}

CZUVISize CZUVIGraphicsManagerD2D::GetTextSize(const CString& text, CZUVITextFormat& textFormat, double width,
                                               BOOL ignoreTextRotation)
{
    if (m_pWriteFactory == nullptr || text.IsEmpty() || (textFormat.IsWordWrap() && width == 0.))
        return CZUVISize();
    auto* format = static_cast<IDWriteTextFormat*>(CreateTextFormat(textFormat));
    if (format == nullptr)
        return CZUVISize();
    IDWriteTextLayout* created = nullptr;
    const float maxWidth = textFormat.IsWordWrap() ? float(width) : FLT_MAX;
    if (FAILED(m_pWriteFactory->CreateTextLayout(text, UINT32(text.GetLength()), format, maxWidth, FLT_MAX, &created)))
        return CZUVISize();
    CZUVIComOwner<IDWriteTextLayout> layout(created);
    DWRITE_TEXT_METRICS metrics{};
    if (FAILED(layout->GetMetrics(&metrics)))
        return CZUVISize();
    CZUVISize size(m_bMeasureTrailingWhitespace ? metrics.widthIncludingTrailingWhitespace : metrics.width,
                   metrics.height);
    if (!ignoreTextRotation)
        GetRotatedSize(textFormat.GetDrawingAngle(), size);
    return size;
}
