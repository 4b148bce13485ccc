// How the Direct2D manager clips, pushes layers and changes the world transform. A rectangle
// with the replace flag is Direct2D's axis-aligned clip; every other clip is one accumulated
// geometry, applied as the geometric mask of a layer.

#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/graphics/ZUVIGeometry.h"
#include "uilib/graphics/ZUVIGraphicsManagerD2D.h"

#include <cfloat>
#include <numbers>

namespace
{
// These modes have the values of GDI's RGN_COPY and RGN_OR, not those of Direct2D's own combine
// enumeration, where 2 means exclusive or.
constexpr int kCombineReplace = 5;
constexpr int kCombineUnion = 2;

D2D1_MATRIX_3X2_F D2DIdentity()
{
    D2D1_MATRIX_3X2_F identity{};
    identity._11 = identity._22 = 1.f;
    return identity;
}
}  // namespace

// --- clipping -----------------------------------------------------------------------------------

void CZUVIGraphicsManagerD2D::PopClip()
{
    // The layer and the rectangle clip are not active together, because each setter takes the
    // other down first. A non-null m_pClipLayer also serves as the mark that its layer is pushed,
    // so it must be reset with the pop.
    if (m_pClipLayer != nullptr)
    {
        if (m_pCurrentRenderTarget != nullptr)
            m_pCurrentRenderTarget->PopLayer();
        m_pClipLayer.reset();
    }
    if (m_bClipRectPushed && m_pCurrentRenderTarget != nullptr)
        m_pCurrentRenderTarget->PopAxisAlignedClip();
    m_bClipRectPushed = FALSE;
}

void CZUVIGraphicsManagerD2D::SetClipRect(const CZUVIRect& rect, int combineMode)
{
    if (m_pCurrentRenderTarget == nullptr)
        return;
    // The flag and the target's clip stack must change together: a second pop without a push is an
    // error in Direct2D.
    if (m_bClipRectPushed)
        m_pCurrentRenderTarget->PopAxisAlignedClip();
    m_bClipRectPushed = FALSE;
    if (combineMode != kCombineReplace)
    {
        // The local geometry may go out of scope afterwards, since its area has by then been
        // combined into m_ClipGeometry.
        CZUVIRectangleGeometry geometry(rect);
        SetClipArea(geometry, combineMode);
        return;
    }
    ReleaseClipArea();
    const D2D1_RECT_F area = ToD2DRect(rect);
    m_pCurrentRenderTarget->PushAxisAlignedClip(&area, D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
    m_bClipRectPushed = TRUE;
}

void CZUVIGraphicsManagerD2D::SetClipArea(CZUVIGeometry& geometry, int combineMode)
{
    if (m_pCurrentRenderTarget == nullptr)
        return;
    // The pushed layer uses m_ClipGeometry as its mask, so it comes off before that geometry is
    // rebuilt.
    PopClip();
    if (m_ClipGeometry.GetHandle() == nullptr || combineMode == kCombineReplace)
    {
        // A new clip starts from an empty area united with the given one.
        ReleaseClipArea();
        m_ClipGeometry.Clear();
        // Union is forced because the accumulated area is now empty, and intersecting with it
        // would clip everything away.
        combineMode = kCombineUnion;
    }
    // The given geometry first: with exclude it is the given area minus the previous clip.
    CombineGeometry(m_ClipGeometry, geometry, m_ClipGeometry, combineMode);
    PushLayer(m_pClipLayer, static_cast<ID2D1Geometry*>(m_ClipGeometry.GetHandle()), D2DIdentity(), 1.f, nullptr);
}

void CZUVIGraphicsManagerD2D::ReleaseClipArea()
{
    // The layer is popped before the geometry that masks it is destroyed.
    PopClip();
    m_ClipGeometry.Destroy(TRUE);
}

// --- layers -------------------------------------------------------------------------------------

void CZUVIGraphicsManagerD2D::PushLayer(CZUVIComOwner<ID2D1Layer>& layer, ID2D1Geometry* mask,
                                        const D2D1_MATRIX_3X2_F& maskTransform, float opacity, ID2D1Brush* opacityBrush)
{
    // If creation fails, nothing is pushed and the owner stays null, so the later pop is skipped
    // as well and the stack remains balanced.
    if (layer == nullptr)
    {
        ID2D1Layer* created = nullptr;
        if (FAILED(m_pCurrentRenderTarget->CreateLayer(nullptr, &created)))
            return;
        layer.reset(created);
    }
    D2D1_LAYER_PARAMETERS parameters{};
    // Practically unbounded, so that only the mask and the opacity limit the content.
    parameters.contentBounds = ToD2DRect(CZUVIRect(-FLT_MAX, -FLT_MAX, FLT_MAX, FLT_MAX));
    parameters.geometricMask = mask;
    parameters.maskAntialiasMode = D2D1_ANTIALIAS_MODE_PER_PRIMITIVE;
    parameters.maskTransform = maskTransform;
    parameters.opacity = opacity;
    parameters.opacityBrush = opacityBrush;
    parameters.layerOptions = D2D1_LAYER_OPTIONS_NONE;
    m_pCurrentRenderTarget->PushLayer(&parameters, layer.get());
}

void CZUVIGraphicsManagerD2D::BeginLayer(CZUVIGeometry& geometry, double opacity,
                                         const CZUVITransformMatrix* pMaskTransform)
{
    if (m_pCurrentRenderTarget == nullptr)
        return;
    // There is one user layer at a time: beginning another ends the open one instead of nesting
    // inside it.
    EndLayer();
    // An absent or empty matrix counts as the identity.
    const D2D1_MATRIX_3X2_F maskTransform = pMaskTransform != nullptr && pMaskTransform->m_arValues.GetSize() > 0
                                                ? ToD2DMatrix(*pMaskTransform, CZUVISize())
                                                : D2DIdentity();
    // A null geometry cuts nothing: the layer only sets the opacity.
    PushLayer(m_pUserLayer, geometry.IsNull() ? nullptr : static_cast<ID2D1Geometry*>(CreateGeometry(geometry)),
              maskTransform, float(opacity), nullptr);
}

void CZUVIGraphicsManagerD2D::BeginMaskLayer(CZUVIGeometry& geometry, CZUVIBrush& brush,
                                             const CZUVITransformMatrix* pMaskTransform)
{
    if (m_pCurrentRenderTarget == nullptr)
        return;
    EndLayer();
    // The brush is prepared on a copy, not on the caller's object.
    CZUVIBrush mask(brush);
    double opacity = 1.;
    ID2D1Brush* opacityBrush = nullptr;
    if (!mask.GetGradientStops().IsEmpty())
    {
        // A gradient sets the opacity pixel by pixel, spread over the geometry's bounds, so the
        // uniform factor stays 1. If it cannot be prepared, no layer is opened and the matching
        // EndLayer does nothing.
        opacityBrush = PrepareBrush(mask, GetGeometryBoundingRect(geometry), mask.GetGradientType());
        if (opacityBrush == nullptr)
            return;
    }
    else
    {
        // As in luminance masks: white keeps the content, black hides it.
        double hue = 0.;
        double saturation = 0.;
        double lightness = 0.;
        CZUVIDrawManager::RGBToHSL(COLORREF(mask.GetColor()), &hue, &saturation, &lightness);
        // A plain colour gives one factor for the whole layer: lightness 0.5 at opacity 0.8 leaves
        // the content at 0.4.
        opacity = mask.GetOpacity() * lightness;
    }
    const D2D1_MATRIX_3X2_F maskTransform = pMaskTransform != nullptr && pMaskTransform->m_arValues.GetSize() > 0
                                                ? ToD2DMatrix(*pMaskTransform, CZUVISize())
                                                : D2DIdentity();
    PushLayer(m_pUserLayer, static_cast<ID2D1Geometry*>(CreateGeometry(geometry)), maskTransform, float(opacity),
              opacityBrush);
}

void CZUVIGraphicsManagerD2D::EndLayer()
{
    // Calling this without an open layer is harmless, which lets both Begin methods call it
    // unconditionally.
    if (m_pUserLayer == nullptr)
        return;
    if (m_pCurrentRenderTarget != nullptr)
        m_pCurrentRenderTarget->PopLayer();
    m_pUserLayer.reset();
}

// --- world transforms ---------------------------------------------------------------------------

void CZUVIGraphicsManagerD2D::MultiplyBy(const D2D1_MATRIX_3X2_F& matrix)
{
    // Callers must have checked the render target. Direct2D multiplies row vectors, so the matrix
    // on the left acts first: a scale by 2 added after a shift by 10 sends x 3 to 6 and then 16.
    D2D1_MATRIX_3X2_F current;
    m_pCurrentRenderTarget->GetTransform(&current);
    const D2D1_MATRIX_3X2_F product = Multiply(matrix, current);
    m_pCurrentRenderTarget->SetTransform(&product);
}

// Saves the current transform on a stack instead of returning it; SetTransform restores the latest
// one. Calls should pair up, and pairs may nest.
void CZUVIGraphicsManagerD2D::GetTransform()
{
    if (m_pCurrentRenderTarget == nullptr)
        return;
    D2D1_MATRIX_3X2_F current;
    m_pCurrentRenderTarget->GetTransform(&current);
    m_TransformStack.push_back(current);
}

BOOL CZUVIGraphicsManagerD2D::SetTransform()
{
    if (m_pCurrentRenderTarget == nullptr || m_TransformStack.empty())
        return FALSE;
    // Set before the pop, because the call reads the matrix from the stack's own storage.
    m_pCurrentRenderTarget->SetTransform(&m_TransformStack.back());
    m_TransformStack.pop_back();
    return TRUE;
}

// Leaves the stack alone, so transforms saved earlier can still be restored.
void CZUVIGraphicsManagerD2D::ResetTransform()
{
    if (m_pCurrentRenderTarget == nullptr)
        return;
    const D2D1_MATRIX_3X2_F identity = D2DIdentity();
    m_pCurrentRenderTarget->SetTransform(&identity);
}

void CZUVIGraphicsManagerD2D::SetRotateTransform(double angle, const CZUVIPoint& centre)
{
    if (m_pCurrentRenderTarget == nullptr || angle == 0.)
        return;
    // DBL_MAX marks a missing coordinate and is tested for x and y separately, each falling back
    // to 0.
    const CZUVIPoint about(centre.x == DBL_MAX ? 0. : centre.x, centre.y == DBL_MAX ? 0. : centre.y);
    // Degrees become radians with the sign reversed: 90 is passed on as -pi / 2.
    MultiplyBy(MakeRotationMatrix(-angle * std::numbers::pi / 180., about));
}

void CZUVIGraphicsManagerD2D::SetScaleTransform(const CZUVISize& scale, const CZUVIPoint& centre)
{
    if (m_pCurrentRenderTarget == nullptr)
        return;
    D2D1_MATRIX_3X2_F matrix = D2DIdentity();
    matrix._11 = float(scale.cx);
    matrix._22 = float(scale.cy);
    // The point (-1, -1) stands for no centre, which scales about the origin. Otherwise the shift
    // holds the centre still: centre 10 with factor 2 gives 10 - 20 = -10, and 10 * 2 - 10 is 10
    // again.
    if (!(centre == CZUVIPoint(-1., -1., 0.)))
    {
        const D2D1_POINT_2F about = ToD2DPoint(centre);
        matrix._31 = about.x - about.x * float(scale.cx);
        matrix._32 = about.y - about.y * float(scale.cy);
    }
    MultiplyBy(matrix);
}

void CZUVIGraphicsManagerD2D::SetTranslateTransform(const CZUVISize& offset)
{
    if (m_pCurrentRenderTarget != nullptr)
        MultiplyBy(Translation(float(offset.cx), float(offset.cy)));
}

void CZUVIGraphicsManagerD2D::MultiplyTransform(const CZUVITransformMatrix& matrix)
{
    // An empty matrix leaves the world transform as it is.
    if (m_pCurrentRenderTarget != nullptr && matrix.m_arValues.GetSize() > 0)
        MultiplyBy(ToD2DMatrix(matrix, CZUVISize()));
}
