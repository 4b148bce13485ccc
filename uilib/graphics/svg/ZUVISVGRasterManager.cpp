/*
 * Draws geometries in software onto a float surface and records, through MarkInexact, requests it
 * cannot meet. The simple shape calls build a geometry and pass it to FillGeometry or
 * DrawGeometry, which flatten it in user space, place its rings on the surface through the world
 * transform, turn them into per-pixel coverage and blend the brush by that coverage. Clips and
 * layers are stacks: the top clip scales coverage, and the top layer's surface, or the base one,
 * receives the paint. After drawing, IsExact tells whether the surface matches what was asked, and
 * CreateBitmap converts the base surface only, so layers must have been ended by then.
 */
#include "uilib/graphics/svg/ZUVISVGRasterManager.h"

#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/graphics/resources/ZUVIComplexGeometry.h"
#include "uilib/graphics/resources/ZUVIGradientBitmap.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
// In surface pixels; UserTolerance converts it to user units before curves are cut.
constexpr double kPixelTolerance = .05;

// A surface's pixels: blue, green, red and alpha, premultiplied.
std::vector<float> NewSurface(int width, int height)
{
    return std::vector<float>(size_t(width) * size_t(height) * 4, 0.f);
}

// Not a number is 0.
BYTE ToByte(float value)
{
    // The added half makes the cast round to nearest: .5 becomes 128.0 and gives 128. A NaN fails
    // the comparison below and so takes the 0 branch, which keeps it away from the cast.
    const float scaled = value * 255.f + .5f;
    return scaled >= 0.f ? BYTE(std::min(scaled, 255.f)) : BYTE(0);
}
}  // namespace

// The pixel, coverage and clip buffers are sized from the clamped members, not from size, so
// m_width and m_height must stay declared before those buffers in the class: members are
// initialised in declaration order.
CZUVISVGRasterManager::CZUVISVGRasterManager(int standInKind, SIZE size)
    : CZUVIGraphicsManager(standInKind), m_width(std::clamp(int(size.cx), 1, kMaxSide)),
      m_height(std::clamp(int(size.cy), 1, kMaxSide)), m_pixels(NewSurface(m_width, m_height)),
      m_coverage(m_width, m_height), m_covered(size_t(m_width) * size_t(m_height))
{
    m_nCapabilityFlags = kCapabilitiesAll;
}

CZUVISVGRasterManager::~CZUVISVGRasterManager()
{
    CZUVISVGRasterPath::GiveBack(m_placed);
    CZUVISVGRasterPath::GiveBack(m_figures);
    CZUVISVGRasterPath::GiveBack(m_rings);
}

HBITMAP CZUVISVGRasterManager::CreateBitmap() const
{
    // The caller owns the returned bitmap. A handle that came without its bits is deleted here,
    // since there would be nowhere to write the pixels.
    void* pBits = nullptr;
    const HBITMAP bitmap = CZUVIDrawManager::CreateBitmap32(SIZE{m_width, m_height}, &pBits);
    if (bitmap == nullptr || pBits == nullptr)
    {
        if (bitmap != nullptr)
            ::DeleteObject(bitmap);
        return nullptr;
    }
    BYTE* pOut = static_cast<BYTE*>(pBits);
    // The surface is stored top row first and the bitmap bottom row first, so rows are read from
    // the last to the first while pOut simply runs forward.
    for (int y = m_height - 1; y >= 0; y--)
    {
        const float* pIn = m_pixels.data() + size_t(y) * size_t(m_width) * 4;
        for (int x = 0; x < m_width; x++, pIn += 4, pOut += 4)
        {
            const BYTE alpha = ToByte(pIn[3]);
            // Premultiplied colour may not exceed its alpha. Float error in the blends could leave
            // a channel a step above it after rounding, so each channel is capped at the alpha
            // byte.
            for (int channel = 0; channel < 3; channel++)
                pOut[channel] = std::min(alpha, ToByte(pIn[channel]));
            pOut[3] = alpha;
        }
    }
    return bitmap;
}

// --- what it does not draw ------------------------------------------------------------------------

CZUVIGraphicsManager* CZUVISVGRasterManager::CreateOffScreenManager(const CZUVIRect&, CZUVIImage*)
{
    MarkInexact();
    return nullptr;
}

void CZUVISVGRasterManager::BindDC(CDC*, const CRect&)
{
    MarkInexact();
}

void CZUVISVGRasterManager::BindDCEx(CDC*, BOOL)
{
    MarkInexact();
}

BOOL CZUVISVGRasterManager::BeginDraw()
{
    // No drawing method here checks for a begun draw; the surface takes calls from construction
    // on. Asking for a begun draw therefore counts as something this manager cannot do.
    MarkInexact();
    return FALSE;
}

void CZUVISVGRasterManager::EndDraw() {}

void CZUVISVGRasterManager::Clear(const CZUVIColor&)
{
    MarkInexact();
}

void CZUVISVGRasterManager::DrawScatter(const CZUVIPointsArray&, CZUVIBrush&, double, const CZUVIStrokeStyle*)
{
    MarkInexact();
}

void CZUVISVGRasterManager::DrawArc(const CZUVIPoint&, const CZUVIPoint&, double, double, BOOL, BOOL, CZUVIBrush&,
                                    double, const CZUVIStrokeStyle*)
{
    MarkInexact();
}

void CZUVISVGRasterManager::DrawArcEx(const CZUVIEllipse&, double, double, BOOL, CZUVIBrush&, double,
                                      const CZUVIStrokeStyle*)
{
    MarkInexact();
}

void CZUVISVGRasterManager::DrawImage(CZUVIImage&, const CZUVIPoint&, const CZUVISize&, double, int, const CZUVIRect&)
{
    MarkInexact();
}

void CZUVISVGRasterManager::DrawText(const CString&, const CZUVIRect&, CZUVITextFormat&, CZUVIBrush&)
{
    MarkInexact();
}

CZUVISize CZUVISVGRasterManager::GetTextSize(const CString&, CZUVITextFormat&, double, BOOL)
{
    MarkInexact();
    return CZUVISize();
}

void CZUVISVGRasterManager::BeginMaskLayer(CZUVIGeometry&, CZUVIBrush&, const CZUVITransformMatrix*)
{
    MarkInexact();
}

void CZUVISVGRasterManager::CombineGeometry(CZUVIGeometry&, CZUVIGeometry&, CZUVIGeometry&, int)
{
    MarkInexact();
}

CZUVIRect CZUVISVGRasterManager::GetGeometryBoundingRect(CZUVIGeometry&)
{
    MarkInexact();
    return CZUVIRect();
}

// Nothing is realised: every call reads the descriptions themselves.
LPVOID CZUVISVGRasterManager::CreateGeometry(CZUVIGeometry&)
{
    return nullptr;
}

void CZUVISVGRasterManager::DestroyGeometry(CZUVIGeometry&) {}

LPVOID CZUVISVGRasterManager::CreateTextFormat(CZUVITextFormat&)
{
    return nullptr;
}

void CZUVISVGRasterManager::DestroyTextFormat(CZUVITextFormat&) {}

LPVOID CZUVISVGRasterManager::CreateBrush(CZUVIBrush&)
{
    return nullptr;
}

void CZUVISVGRasterManager::DestroyBrush(CZUVIBrush&) {}

LPVOID CZUVISVGRasterManager::CreateImage(CZUVIImage&)
{
    MarkInexact();
    return nullptr;
}

void CZUVISVGRasterManager::DestroyImage(CZUVIImage&) {}

CZUVISize CZUVISVGRasterManager::GetImageSize(CZUVIImage&)
{
    MarkInexact();
    return CZUVISize();
}

BOOL CZUVISVGRasterManager::CopyImage(CZUVIImage&, CZUVIImage&, const CZUVIRect&)
{
    MarkInexact();
    return FALSE;
}

void CZUVISVGRasterManager::EnableAntialiasing(BOOL enable)
{
    if (!enable)
        MarkInexact();
}

// --- transforms -----------------------------------------------------------------------------------

void CZUVISVGRasterManager::GetTransform()
{
    // Despite its name this saves the current transform, and SetTransform restores a saved one, so
    // the two calls are used as a pair around a change.
    m_world.Save();
}

BOOL CZUVISVGRasterManager::SetTransform()
{
    return m_world.Restore();
}

void CZUVISVGRasterManager::ResetTransform()
{
    m_world.Reset();
}

// Documents place by matrices; a turn asked for otherwise is left to GDI+.
void CZUVISVGRasterManager::SetRotateTransform(double angle, const CZUVIPoint&)
{
    // A zero angle changes nothing, so it leaves the render exact.
    if (angle != 0.)
        MarkInexact();
}

void CZUVISVGRasterManager::SetScaleTransform(const CZUVISize& scale, const CZUVIPoint& centre)
{
    m_world.Scale(scale, centre);
}

void CZUVISVGRasterManager::SetTranslateTransform(const CZUVISize& offset)
{
    m_world.Translate(offset);
}

void CZUVISVGRasterManager::MultiplyTransform(const CZUVITransformMatrix& matrix)
{
    m_world.Multiply(matrix);
}

// --- outlines -------------------------------------------------------------------------------------

double CZUVISVGRasterManager::UserTolerance() const
{
    // Flattening happens before the world transform, which then enlarges any error. At a scale of
    // 2 the tolerance is .05 / 2 = .025 user units, again .05 pixel on the surface. A zero, tiny
    // or non-finite scale would give a useless quotient, so the plain pixel tolerance is used.
    const double scale = m_world.LengthScale();
    return scale > 1e-9 && std::isfinite(scale) ? kPixelTolerance / scale : kPixelTolerance;
}

BOOL CZUVISVGRasterManager::FlattenInUserSpace(const CZUVIGeometry& geometry,
                                               std::vector<CZUVISVGRasterPath::Figure>& figures)
{
    CZUVISVGRasterPath::GiveBack(figures);
    // Flattened with the identity placement because stroke widths and gradient boxes are in user
    // units; the world transform is applied later, ring by ring, in AddDeviceRing.
    if (CZUVISVGRasterPath::Flatten(geometry, CZUVIGeometryPlacement::kIdentity, UserTolerance(), figures))
        return TRUE;
    MarkInexact();
    return FALSE;
}

void CZUVISVGRasterManager::AddDeviceRing(const Ring& ring)
{
    // m_placed is reused for each ring to spare an allocation. The rings gather in m_coverage
    // until the next Fill, so a shape's rings must all be added before it, or holes and overlaps
    // would not be resolved together.
    m_placed.clear();
    for (const CZUVIPoint& point : ring)
        m_placed.push_back(CZUVIGeometryPlacement::Apply(m_world.Get(), point));
    if (!m_coverage.AddRing(m_placed))
        MarkInexact();
}

CZUVIRect CZUVISVGRasterManager::BoundsOf(const std::vector<CZUVISVGRasterPath::Figure>& figures)
{
    // Starts inside out so that the first point sets all four sides. With no points it stays
    // inverted, left greater than right, and the default rectangle is returned instead.
    CZUVIRect bounds(DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX);
    for (const auto& figure : figures)
    {
        for (const CZUVIPoint& point : figure.points)
            bounds = CZUVIRect(std::min(bounds.left, point.x), std::min(bounds.top, point.y),
                               std::max(bounds.right, point.x), std::max(bounds.bottom, point.y));
    }
    return bounds.left <= bounds.right ? bounds : CZUVIRect();
}

CZUVISVGCoverage::Box CZUVISVGRasterManager::FillCoverage(bool bNonZero)
{
    CZUVISVGCoverage::Box box = m_coverage.Fill(bNonZero, m_covered);
    if (m_clips.empty() || box.IsEmpty())
        return box;
    // Only the top clip is needed, as SetClipArea has already multiplied the outer ones into it.
    // Painting reads m_covered only inside the box, so the clip is applied only there.
    const std::vector<float>& clip = m_clips.back();
    for (int y = box.top; y < box.bottom; y++)
    {
        const size_t row = size_t(y) * size_t(m_width);
        for (int x = box.left; x < box.right; x++)
            m_covered[row + size_t(x)] *= clip[row + size_t(x)];
    }
    return box;
}

// --- drawing --------------------------------------------------------------------------------------

void CZUVISVGRasterManager::FillGeometry(CZUVIGeometry& geometry, CZUVIBrush& brush)
{
    // An empty brush paints nothing, which is the right result, so it returns without marking the
    // render inexact.
    if (brush.IsEmpty() || !FlattenInUserSpace(geometry, m_figures))
        return;
    for (const auto& figure : m_figures)
        AddDeviceRing(figure.points);
    Paint(FillCoverage(geometry.IsWinding() != 0), brush, BoundsOf(m_figures));
}

void CZUVISVGRasterManager::DrawGeometry(CZUVIGeometry& geometry, CZUVIBrush& brush, double width,
                                         const CZUVIStrokeStyle* pStyle)
{
    // Written as a negated comparison so that a NaN width is turned away along with zero and
    // negative ones.
    if (brush.IsEmpty() || !(width > 0.) || !FlattenInUserSpace(geometry, m_figures))
        return;
    CZUVISVGRasterPath::GiveBack(m_rings);
    if (!CZUVISVGRasterPath::Stroke(m_figures, width, pStyle, UserTolerance(), m_rings))
    {
        MarkInexact();
        return;
    }
    for (const Ring& ring : m_rings)
        AddDeviceRing(ring);
    // The stroke's rings are filled by the non-zero rule whatever the geometry's own rule is,
    // because even-odd would cut holes where rings overlap. The gradient box is that of the
    // outline itself, without the stroke's width.
    Paint(FillCoverage(true), brush, BoundsOf(m_figures));
}

void CZUVISVGRasterManager::DrawLine(const CZUVIPoint& from, const CZUVIPoint& to, CZUVIBrush& brush, double width,
                                     const CZUVIStrokeStyle* pStyle)
{
    // As GDI+ draws it: a level or upright line lies on the middle of its units.
    const BOOL bAligned = std::fabs(to.x - from.x) < .1 || std::fabs(to.y - from.y) < .1;
    // A line from (2, 3.7) to (10, 3.7) is level, so it becomes (2.5, 3.5) to (10.5, 3.5): both
    // coordinates of both ends move, not just the one across the line. Slanted lines keep their
    // points.
    const auto align = [bAligned](const CZUVIPoint& point)
    { return bAligned ? CZUVIPoint(std::trunc(point.x) + .5, std::trunc(point.y) + .5) : point; };
    CZUVIComplexGeometry line(align(from), 0);
    line.AddLine(align(to));
    DrawGeometry(line, brush, width, pStyle);
}

void CZUVISVGRasterManager::DrawLines(const CZUVIPointsArray& points, CZUVIBrush& brush, double width,
                                      const CZUVIStrokeStyle* pStyle)
{
    CZUVIPolygonGeometry lines(points, 0, 0);
    DrawGeometry(lines, brush, width, pStyle);
}

void CZUVISVGRasterManager::DrawRectangle(const CZUVIRect& rect, CZUVIBrush& brush, double width,
                                          const CZUVIStrokeStyle* pStyle)
{
    CZUVIRectangleGeometry outline(rect);
    DrawGeometry(outline, brush, width, pStyle);
}

void CZUVISVGRasterManager::FillRectangle(const CZUVIRect& rect, CZUVIBrush& brush)
{
    CZUVIRectangleGeometry area(rect);
    FillGeometry(area, brush);
}

void CZUVISVGRasterManager::DrawRoundedRectangle(const CZUVIRoundedRect& rect, CZUVIBrush& brush, double width,
                                                 const CZUVIStrokeStyle* pStyle)
{
    CZUVIRoundedRectangleGeometry outline(rect);
    DrawGeometry(outline, brush, width, pStyle);
}

void CZUVISVGRasterManager::FillRoundedRectangle(const CZUVIRoundedRect& rect, CZUVIBrush& brush)
{
    CZUVIRoundedRectangleGeometry area(rect);
    FillGeometry(area, brush);
}

void CZUVISVGRasterManager::DrawEllipse(const CZUVIEllipse& ellipse, CZUVIBrush& brush, double width,
                                        const CZUVIStrokeStyle* pStyle)
{
    CZUVIEllipseGeometry outline(ellipse);
    DrawGeometry(outline, brush, width, pStyle);
}

void CZUVISVGRasterManager::FillEllipse(const CZUVIEllipse& ellipse, CZUVIBrush& brush)
{
    CZUVIEllipseGeometry area(ellipse);
    FillGeometry(area, brush);
}

// --- paints ---------------------------------------------------------------------------------------

void CZUVISVGRasterManager::SolidColour(const CZUVIBrush& brush, double opacity, float colour[4])
{
    const CZUVIColor& c = brush.GetColor();
    // Opacity goes into alpha first and alpha then into each channel, as BlendPixel expects
    // premultiplied input. Opaque red at opacity .5 gives blue 0, green 0, red .5, alpha .5.
    const double alpha = std::clamp(c.a * opacity, 0., 1.);
    colour[0] = float(std::clamp(c.b, 0., 1.) * alpha);
    colour[1] = float(std::clamp(c.g, 0., 1.) * alpha);
    colour[2] = float(std::clamp(c.r, 0., 1.) * alpha);
    colour[3] = float(alpha);
}

void CZUVISVGRasterManager::BlendPixel(size_t index, const float colour[4], float coverage)
{
    // index counts pixels, hence the factor of 4 floats. The blend is source-over with coverage
    // scaling the source: red .5 with alpha .5 at coverage .5 over opaque white keeps 1 - .25 =
    // .75 of it, giving red .25 + .75 = 1, green and blue .75, alpha 1.
    float* pPixel = Surface().data() + index * 4;
    const float keep = 1.f - colour[3] * coverage;
    for (int channel = 0; channel < 4; channel++)
        pPixel[channel] = colour[channel] * coverage + pPixel[channel] * keep;
}

void CZUVISVGRasterManager::Paint(const CZUVISVGCoverage::Box& box, const CZUVIBrush& brush, const CZUVIRect& userBox)
{
    if (box.IsEmpty())
        return;
    // A negative global opacity counts as none set, that is 1.
    const double opacity = brush.GetOpacity() * (GetGlobalOpacity() >= 0. ? GetGlobalOpacity() : 1.);
    const int kind = brush.GetGradientType();
    // Textures, bevels, gradients without stops and gradient kinds other than these two are
    // recorded instead of being approximated. This check must come before any blending choice,
    // since PaintGradient assumes a brush with stops.
    if (!brush.GetTexture().IsEmpty() || brush.GetBevelSize() >= 0 ||
        (kind != CZUVIBrush::kGradientSolid &&
         !(brush.GetGradientStops().GetSize() > 0 &&
           (kind == CZUVIBrush::kGradientHorizontal || kind == CZUVIBrush::kGradientRadialCentre))))
    {
        MarkInexact();
        return;
    }
    if (kind != CZUVIBrush::kGradientSolid)
    {
        PaintGradient(box, brush, opacity, userBox);
        return;
    }
    float colour[4];
    SolidColour(brush, opacity, colour);
    for (int y = box.top; y < box.bottom; y++)
    {
        const size_t row = size_t(y) * size_t(m_width);
        for (int x = box.left; x < box.right; x++)
        {
            if (const float coverage = m_covered[row + size_t(x)]; coverage > 0.f)
                BlendPixel(row + size_t(x), colour, coverage);
        }
    }
}

void CZUVISVGRasterManager::PaintGradient(const CZUVISVGCoverage::Box& box, const CZUVIBrush& brush, double opacity,
                                          const CZUVIRect& userBox)
{
    // Each entry holds blue in its low byte, then green, red and alpha in its high byte. The
    // entries are used as already premultiplied: below they are scaled by opacity but not by their
    // own alpha.
    DWORD table[256];
    CZUVIGradientBitmap::FillTable(brush.GetGradientStops(), table);
    // Painting runs backwards, from surface pixel to gradient position, so both the world
    // transform and the brush's own transforms are inverted once here instead of for each pixel.
    const Affine toUser = CZUVIGeometryPlacement::Inverse(m_world.Get());
    const Affine fromGradient =
        CZUVIGeometryPlacement::Inverse(CZUVIGeometryPlacement::FromList(brush.GetTransforms()));
    const BOOL bUserSpace = brush.GetGradientStart().m_bIsAbsolute != 0;
    // As the GDI back-end lays a gradient of stops out: a bounding-box gradient's transform works
    // on fractions of the box, its points are percentages of it.
    const auto toGradient = [&](double x, double y)
    {
        const CZUVIPoint user = CZUVIGeometryPlacement::Apply(toUser, CZUVIPoint(x, y));
        if (bUserSpace)
            return CZUVIGeometryPlacement::Apply(fromGradient, user);
        // With a box starting at 10 and 40 wide, a user x of 20 is the fraction .25, which the
        // inverse transform works on before it becomes 25 percent. A box without width or height,
        // such as that of a level line, gives 0 on that axis rather than a division by zero.
        const CZUVIPoint fraction = CZUVIGeometryPlacement::Apply(
            fromGradient, CZUVIPoint(userBox.Width() > 0. ? (user.x - userBox.left) / userBox.Width() : 0.,
                                     userBox.Height() > 0. ? (user.y - userBox.top) / userBox.Height() : 0.));
        return CZUVIPoint(fraction.x * 100., fraction.y * 100.);
    };
    // Combines the step from bytes to 0..1 with the opacity, so one multiplication per channel
    // does both and the colour stays premultiplied.
    const float scale = float(std::clamp(opacity, 0., 1.) / 255.);
    for (int y = box.top; y < box.bottom; y++)
    {
        const size_t row = size_t(y) * size_t(m_width);
        for (int x = box.left; x < box.right; x++)
        {
            const float coverage = m_covered[row + size_t(x)];
            if (coverage <= 0.f)
                continue;
            // The half offsets sample the gradient at the pixel's centre rather than its corner.
            const DWORD pixel = table[CZUVIGradientBitmap::IndexOfPoint(brush, toGradient(x + .5, y + .5))];
            const float colour[4] = {float(pixel & 0xFF) * scale, float((pixel >> 8) & 0xFF) * scale,
                                     float((pixel >> 16) & 0xFF) * scale, float(pixel >> 24) * scale};
            BlendPixel(row + size_t(x), colour, coverage);
        }
    }
}

// --- clips and layers -----------------------------------------------------------------------------

void CZUVISVGRasterManager::SetClipArea(CZUVIGeometry& geometry, int combineMode)
{
    // The document only ever narrows its clips.
    if (combineMode != 1)
        MarkInexact();
    // A request that is not drawn as asked returns before anything is pushed, leaving the clip
    // stack as it was.
    if (combineMode != 1 || !FlattenInUserSpace(geometry, m_figures))
        return;
    for (const auto& figure : m_figures)
        AddDeviceRing(figure.points);
    // A surface-sized buffer of its own rather than m_covered, because it stays on the stack while
    // later fills overwrite m_covered.
    std::vector<float> clip(size_t(m_width) * size_t(m_height), 0.f);
    // Outside the box it returns the clip stays empty. GDI+ clips to a region, which takes whole
    // pixels, those whose centre the outline holds: a clip does not smooth the edges it cuts.
    const CZUVISVGCoverage::Box box = m_coverage.Fill(geometry.IsWinding() != 0, clip);
    for (int y = box.top; y < box.bottom; y++)
    {
        float* pRow = clip.data() + size_t(y) * size_t(m_width);
        for (int x = box.left; x < box.right; x++)
            pRow[x] = pRow[x] >= .5f ? 1.f : 0.f;
    }
    if (!m_clips.empty())
    {
        // Every stored clip holds just 0 or 1, so the product is the intersection: a pixel stays
        // only if both the new clip and the outer one have it. Releasing the top clip then brings
        // the outer one back unchanged.
        const std::vector<float>& outer = m_clips.back();
        for (size_t i = 0; i < clip.size(); i++)
            clip[i] *= outer[i];
    }
    m_clips.push_back(std::move(clip));
}

void CZUVISVGRasterManager::ReleaseClipArea()
{
    if (!m_clips.empty())
        m_clips.pop_back();
}

void CZUVISVGRasterManager::BeginLayer(CZUVIGeometry& geometry, double opacity, const CZUVITransformMatrix*)
{
    // A null geometry cuts nothing: the layer only fades.
    const BOOL bClipped = !geometry.IsNull();
    // The clip limits what is drawn into the layer while it is open; EndLayer blends the layer
    // without applying a clip again.
    if (bClipped)
        SetClipArea(geometry, 1);
    // The new surface starts transparent and becomes the target of Surface() at once, so later
    // fills and strokes land in it until EndLayer.
    m_layers.push_back(Layer{NewSurface(m_width, m_height), std::clamp(opacity, 0., 1.), bClipped});
}

void CZUVISVGRasterManager::EndLayer()
{
    if (m_layers.empty())
        return;
    // Taken off the stack before Surface() is called below, so that Surface() yields the next
    // layer down or the base pixels, not the layer being ended.
    Layer layer = std::move(m_layers.back());
    m_layers.pop_back();
    if (layer.bClipped)
        ReleaseClipArea();
    std::vector<float>& below = Surface();
    const float opacity = float(layer.opacity);
    // The loop steps by whole pixels of 4 floats, and both surfaces have the same size. Fading
    // scales colour and alpha alike, which keeps them premultiplied: an opaque layer pixel at
    // opacity .5 adds half of itself and keeps half of what lies below.
    for (size_t i = 0; i < below.size(); i += 4)
    {
        const float keep = 1.f - layer.pixels[i + 3] * opacity;
        for (size_t channel = 0; channel < 4; channel++)
            below[i + channel] = layer.pixels[i + channel] * opacity + below[i + channel] * keep;
    }
}
