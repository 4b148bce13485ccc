// How the Direct2D manager clips, draws layers and changes the world transform. A rectangle with
// the replace flag is Direct2D's axis-aligned clip; every other clip is a layer cut by its area.
// Layers are targets of their own composed onto the one below when they end, so that they nest
// and work where Direct2D's own layers do not (Wine).

#include "uilib/graphics/geometry/ZUVIGeometry.h"
#include "uilib/graphics/geometry/ZUVIGeometryGroup.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerD2D.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace
{
constexpr int kCombineReplace = 5;
constexpr int kCombineExclude = 4;

D2D1_MATRIX_3X2_F D2DIdentity()
{
    D2D1_MATRIX_3X2_F identity{};
    identity._11 = identity._22 = 1.f;
    return identity;
}
// The matrix that undoes the given one; the identity for one that cannot be undone.
D2D1_MATRIX_3X2_F Inverse(const D2D1_MATRIX_3X2_F& m)
{
    const float determinant = m._11 * m._22 - m._12 * m._21;
    if (determinant == 0.f)
        return D2DIdentity();
    D2D1_MATRIX_3X2_F inverse;
    inverse._11 = m._22 / determinant;
    inverse._12 = -m._12 / determinant;
    inverse._21 = -m._21 / determinant;
    inverse._22 = m._11 / determinant;
    inverse._31 = (m._21 * m._32 - m._22 * m._31) / determinant;
    inverse._32 = (m._12 * m._31 - m._11 * m._32) / determinant;
    return inverse;
}
// A brush of the mask target's pixels where they lie, for the transform that undoes the world;
// null without a mask.
CZUVIComOwner<ID2D1BitmapBrush> MaskBrush(ID2D1RenderTarget* target, ID2D1BitmapRenderTarget* mask,
                                          const D2D1_MATRIX_3X2_F& unworld)
{
    ID2D1Bitmap* drawn = nullptr;
    if (mask == nullptr || FAILED(mask->GetBitmap(&drawn)))
        return nullptr;
    const CZUVIComOwner<ID2D1Bitmap> bitmap(drawn);
    const D2D1_BRUSH_PROPERTIES properties{1.f, unworld};
    ID2D1BitmapBrush* brush = nullptr;
    if (FAILED(target->CreateBitmapBrush(bitmap.get(), nullptr, &properties, &brush)))
        return nullptr;
    return CZUVIComOwner<ID2D1BitmapBrush>(brush);
}
}  // namespace

// --- clipping -----------------------------------------------------------------------------------

void CZUVIGraphicsManagerD2D::PopClipRect()
{
    if (m_pClipRectTarget != nullptr)
        m_pClipRectTarget->PopAxisAlignedClip();
    m_pClipRectTarget = nullptr;
}

void CZUVIGraphicsManagerD2D::SetClipRect(const CZUVIRect& rect, int combineMode)
{
    if (m_pCurrentRenderTarget == nullptr)
        return;
    if (combineMode != kCombineReplace)
    {
        CZUVIRectangleGeometry geometry(rect);
        SetClipArea(geometry, combineMode);
        return;
    }
    PopClipRect();
    const D2D1_RECT_F area = ToD2DRect(rect);
    m_pCurrentRenderTarget->PushAxisAlignedClip(&area, D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
    m_pClipRectTarget = m_pCurrentRenderTarget;
}

void CZUVIGraphicsManagerD2D::SetClipArea(CZUVIGeometry& geometry, int combineMode)
{
    if (m_pCurrentRenderTarget == nullptr || m_pD2DFactory == nullptr)
        return;
    if (auto* group = DYNAMIC_DOWNCAST(CZUVIGeometryGroup, &geometry);
        group != nullptr && group->UnitesMembers() && combineMode != kCombineExclude)
    {
        ClipToUnion(*group);
        return;
    }
    auto* area = static_cast<ID2D1Geometry*>(CreateGeometry(geometry));
    if (area == nullptr)
        return;
    if (combineMode != kCombineExclude)
    {
        PushLayer(area, 1.f, TRUE);
        return;
    }
    // What lies outside the area: the plane less the area.
    const D2D1_RECT_F plane{-FLT_MAX / 4.f, -FLT_MAX / 4.f, FLT_MAX / 4.f, FLT_MAX / 4.f};
    ID2D1RectangleGeometry* created = nullptr;
    ID2D1PathGeometry* path = nullptr;
    if (FAILED(m_pD2DFactory->CreateRectangleGeometry(&plane, &created)))
        return;
    const CZUVIComOwner<ID2D1RectangleGeometry> outer(created);
    if (FAILED(m_pD2DFactory->CreatePathGeometry(&path)))
        return;
    const CZUVIComOwner<ID2D1PathGeometry> complement(path);
    ID2D1GeometrySink* sink = nullptr;
    if (FAILED(complement->Open(&sink)))
        return;
    const HRESULT combined = outer->CombineWithGeometry(area, D2D1_COMBINE_MODE_EXCLUDE, nullptr, .25f, sink);
    const HRESULT closed = sink->Close();
    sink->Release();
    if (SUCCEEDED(combined) && SUCCEEDED(closed))
        PushLayer(complement.get(), 1.f, TRUE);
}

void CZUVIGraphicsManagerD2D::ClipToUnion(CZUVIGeometryGroup& group)
{
    // The layer is cut to the box of all the members; the mask shapes it.
    D2D1_RECT_F box{FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX};
    const auto& members = group.GetGeometries();
    for (INT_PTR i = 0; i < members.GetSize(); ++i)
    {
        auto* member = members[i] != nullptr ? static_cast<ID2D1Geometry*>(CreateGeometry(*members[i])) : nullptr;
        D2D1_RECT_F bounds{};
        if (member == nullptr || FAILED(member->GetBounds(nullptr, &bounds)))
            continue;
        box = D2D1_RECT_F{std::min(box.left, bounds.left), std::min(box.top, bounds.top),
                          std::max(box.right, bounds.right), std::max(box.bottom, bounds.bottom)};
    }
    ID2D1RectangleGeometry* created = nullptr;
    if (box.left > box.right || box.top > box.bottom || FAILED(m_pD2DFactory->CreateRectangleGeometry(&box, &created)))
    {
        // Members without an area keep nothing inside the clip.
        PushEmptyCut();
        return;
    }
    const CZUVIComOwner<ID2D1RectangleGeometry> cut(created);
    auto mask = PaintMask(
        [&]
        {
            CZUVIBrush opaque(CZUVIColor(1., 1., 1., 1.));
            for (INT_PTR i = 0; i < members.GetSize(); ++i)
                if (members[i] != nullptr)
                    FillGeometry(*members[i], opaque);
        });
    if (mask == nullptr)
    {
        // Without its mask the box alone would keep the gaps between the members: the members
        // then cut by one rule for all, else nothing is kept.
        if (auto* oneRule = static_cast<ID2D1Geometry*>(CreateGeometry(group)); oneRule != nullptr)
            PushLayer(oneRule, 1.f, TRUE);
        else
            PushEmptyCut();
        return;
    }
    if (PushLayer(cut.get(), 1.f, TRUE))
        m_layers.back().pMask = std::move(mask);
}

void CZUVIGraphicsManagerD2D::PushEmptyCut()
{
    // Still a layer (of one pixel), so that the clip's release ends it and not an outer one.
    const D2D1_RECT_F none{0.f, 0.f, 0.f, 0.f};
    ID2D1RectangleGeometry* created = nullptr;
    if (FAILED(m_pD2DFactory->CreateRectangleGeometry(&none, &created)))
    {
        PushLayer(nullptr, 0.f, TRUE);
        return;
    }
    const CZUVIComOwner<ID2D1RectangleGeometry> cut(created);
    PushLayer(cut.get(), 1.f, TRUE);
}

void CZUVIGraphicsManagerD2D::ReleaseClipArea()
{
    // The rectangle replaced every clip, unless a layer began since on another target.
    if (m_pClipRectTarget != nullptr && m_pClipRectTarget == m_pCurrentRenderTarget)
        PopClipRect();
    else
        EndLayerOfKind(TRUE);
}

// --- layers -------------------------------------------------------------------------------------

D2D1_RECT_F CZUVIGraphicsManagerD2D::LayerArea(ID2D1Geometry* cut) const
{
    const D2D1_SIZE_F size = m_pCurrentRenderTarget->GetSize();
    D2D1_RECT_F area{0.f, 0.f, size.width, size.height};
    D2D1_MATRIX_3X2_F world;
    m_pCurrentRenderTarget->GetTransform(&world);
    D2D1_RECT_F bounds;
    if (cut == nullptr || FAILED(cut->GetBounds(&world, &bounds)))
        return area;
    // A cut that keeps nothing (empty, or of no number) still makes a layer, of one pixel, for
    // its EndLayer.
    if (!(bounds.left <= bounds.right && bounds.top <= bounds.bottom))
        return D2D1_RECT_F{0.f, 0.f, 1.f, 1.f};
    // Whole pixels, so that the layer's pixels land on the pixels below; at least one.
    area.left = std::clamp(std::floor(bounds.left), 0.f, size.width);
    area.top = std::clamp(std::floor(bounds.top), 0.f, size.height);
    area.right = std::clamp(std::ceil(bounds.right), area.left, size.width);
    area.bottom = std::clamp(std::ceil(bounds.bottom), area.top, size.height);
    area.right = std::max(area.right, area.left + 1.f);
    area.bottom = std::max(area.bottom, area.top + 1.f);
    return area;
}

D2D1_POINT_2F CZUVIGraphicsManagerD2D::CurrentOrigin() const
{
    D2D1_POINT_2F origin{0.f, 0.f};
    for (const Layer& layer : m_layers)
    {
        origin.x += layer.offset.x;
        origin.y += layer.offset.y;
    }
    return origin;
}

D2D1_MATRIX_3X2_F CZUVIGraphicsManagerD2D::GetWorld() const
{
    D2D1_MATRIX_3X2_F current;
    m_pCurrentRenderTarget->GetTransform(&current);
    const D2D1_POINT_2F origin = CurrentOrigin();
    return Multiply(current, Translation(origin.x, origin.y));
}

void CZUVIGraphicsManagerD2D::SetWorld(const D2D1_MATRIX_3X2_F& world)
{
    const D2D1_POINT_2F origin = CurrentOrigin();
    const D2D1_MATRIX_3X2_F placed = Multiply(world, Translation(-origin.x, -origin.y));
    m_pCurrentRenderTarget->SetTransform(&placed);
}

BOOL CZUVIGraphicsManagerD2D::PushLayer(ID2D1Geometry* cut, float opacity, BOOL bClip)
{
    const D2D1_RECT_F area = LayerArea(cut);
    const D2D1_SIZE_F size{area.right - area.left, area.bottom - area.top};
    ID2D1BitmapRenderTarget* created = nullptr;
    if (FAILED(m_pCurrentRenderTarget->CreateCompatibleRenderTarget(size, &created)))
        return FALSE;
    Layer layer;
    layer.pTarget.reset(created);
    layer.pBelow = m_pCurrentRenderTarget;
    layer.opacity = std::clamp(opacity, 0.f, 1.f);
    layer.bClip = bClip;
    layer.offset = D2D1_POINT_2F{area.left, area.top};
    if (cut != nullptr)
    {
        cut->AddRef();
        layer.pCut.reset(cut);
    }
    m_pCurrentRenderTarget->GetTransform(&layer.world);
    ID2D1BitmapRenderTarget* target = layer.pTarget.get();
    target->SetAntialiasMode(m_pCurrentRenderTarget->GetAntialiasMode());
    target->SetTextAntialiasMode(m_pCurrentRenderTarget->GetTextAntialiasMode());
    target->BeginDraw();
    target->Clear(D2D1_COLOR_F{0.f, 0.f, 0.f, 0.f});
    const D2D1_MATRIX_3X2_F moved = Multiply(layer.world, Translation(-area.left, -area.top));
    target->SetTransform(&moved);
    m_pCurrentRenderTarget = target;
    m_layers.push_back(std::move(layer));
    return TRUE;
}

void CZUVIGraphicsManagerD2D::PopLayer()
{
    Layer layer = std::move(m_layers.back());
    m_layers.pop_back();
    if (m_pClipRectTarget == layer.pTarget.get())
        PopClipRect();
    // The world the drawing ended in goes on below.
    D2D1_MATRIX_3X2_F ended;
    layer.pTarget->GetTransform(&ended);
    const D2D1_MATRIX_3X2_F world = Multiply(ended, Translation(layer.offset.x, layer.offset.y));
    layer.pTarget->EndDraw();
    m_pCurrentRenderTarget = layer.pBelow;
    ID2D1Bitmap* drawn = nullptr;
    if (SUCCEEDED(layer.pTarget->GetBitmap(&drawn)))
    {
        const CZUVIComOwner<ID2D1Bitmap> bitmap(drawn);
        const D2D1_MATRIX_3X2_F identity = D2DIdentity();
        if (layer.pCut == nullptr)
        {
            m_pCurrentRenderTarget->SetTransform(&identity);
            const D2D1_SIZE_F size = bitmap->GetSize();
            const D2D1_RECT_F placed{layer.offset.x, layer.offset.y, layer.offset.x + size.width,
                                     layer.offset.y + size.height};
            m_pCurrentRenderTarget->DrawBitmap(bitmap.get(), &placed, layer.opacity,
                                               D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR, nullptr);
        }
        else
        {
            // The cut is filled with the layer's pixels where they lie: the brush moves them by the
            // offset and undoes the world.
            m_pCurrentRenderTarget->SetTransform(&layer.world);
            const D2D1_MATRIX_3X2_F unworld = Inverse(layer.world);
            const D2D1_BRUSH_PROPERTIES properties{layer.opacity,
                                                   Multiply(Translation(layer.offset.x, layer.offset.y), unworld)};
            ID2D1BitmapBrush* brush = nullptr;
            if (SUCCEEDED(m_pCurrentRenderTarget->CreateBitmapBrush(bitmap.get(), nullptr, &properties, &brush)))
            {
                const CZUVIComOwner<ID2D1BitmapBrush> owned(brush);
                const auto mask = MaskBrush(m_pCurrentRenderTarget, layer.pMask.get(), unworld);
                m_pCurrentRenderTarget->FillGeometry(layer.pCut.get(), brush, mask.get());
            }
        }
    }
    m_pCurrentRenderTarget->SetTransform(&world);
}

void CZUVIGraphicsManagerD2D::EndLayerOfKind(BOOL bClip)
{
    const auto innermost =
        std::find_if(m_layers.rbegin(), m_layers.rend(), [bClip](const Layer& layer) { return layer.bClip == bClip; });
    if (innermost == m_layers.rend())
        return;
    const size_t depth = size_t(m_layers.rend() - innermost);
    while (m_layers.size() >= depth)
        PopLayer();
}

void CZUVIGraphicsManagerD2D::BeginLayer(CZUVIGeometry& geometry, double opacity, const CZUVITransformMatrix*)
{
    if (m_pCurrentRenderTarget == nullptr)
        return;
    // A null geometry cuts nothing: the layer only sets the opacity.
    PushLayer(geometry.IsNull() ? nullptr : static_cast<ID2D1Geometry*>(CreateGeometry(geometry)), float(opacity),
              FALSE);
}

void CZUVIGraphicsManagerD2D::BeginMaskLayer(CZUVIGeometry& geometry, CZUVIBrush& brush, const CZUVITransformMatrix*)
{
    if (m_pCurrentRenderTarget == nullptr)
        return;
    auto mask = PaintLuminanceMask(geometry, brush);
    if (PushLayer(static_cast<ID2D1Geometry*>(CreateGeometry(geometry)), 1.f, FALSE))
        m_layers.back().pMask = std::move(mask);
}

CZUVIComOwner<ID2D1BitmapRenderTarget> CZUVIGraphicsManagerD2D::PaintLuminanceMask(CZUVIGeometry& geometry,
                                                                                   const CZUVIBrush& brush)
{
    // Direct2D masks by alpha only: the luminance of every colour becomes its alpha, so that a
    // gradient's mask varies from pixel to pixel as its colours do.
    CZUVIBrush luminance(brush);
    luminance.ConvertLuminanceToAlpha();
    return PaintMask([&] { FillGeometry(geometry, luminance); });
}

CZUVIComOwner<ID2D1BitmapRenderTarget> CZUVIGraphicsManagerD2D::PaintMask(const std::function<void()>& paint)
{
    ID2D1BitmapRenderTarget* created = nullptr;
    if (FAILED(m_pCurrentRenderTarget->CreateCompatibleRenderTarget(&created)))
        return nullptr;
    CZUVIComOwner<ID2D1BitmapRenderTarget> mask(created);
    D2D1_MATRIX_3X2_F world;
    m_pCurrentRenderTarget->GetTransform(&world);
    mask->BeginDraw();
    mask->Clear(D2D1_COLOR_F{0.f, 0.f, 0.f, 0.f});
    mask->SetTransform(&world);
    ID2D1RenderTarget* const current = m_pCurrentRenderTarget;
    m_pCurrentRenderTarget = mask.get();
    paint();
    m_pCurrentRenderTarget = current;
    if (FAILED(mask->EndDraw()))
        return nullptr;
    return mask;
}

void CZUVIGraphicsManagerD2D::EndLayer()
{
    EndLayerOfKind(FALSE);
}

// --- world transforms ---------------------------------------------------------------------------

void CZUVIGraphicsManagerD2D::MultiplyBy(const D2D1_MATRIX_3X2_F& matrix)
{
    D2D1_MATRIX_3X2_F current;
    m_pCurrentRenderTarget->GetTransform(&current);
    const D2D1_MATRIX_3X2_F product = Multiply(matrix, current);
    m_pCurrentRenderTarget->SetTransform(&product);
}

// Saved worlds are the surface's, so that one saved outside a layer is restored inside it in place.
void CZUVIGraphicsManagerD2D::GetTransform()
{
    if (m_pCurrentRenderTarget != nullptr)
        m_TransformStack.push_back(GetWorld());
}

BOOL CZUVIGraphicsManagerD2D::SetTransform()
{
    if (m_pCurrentRenderTarget == nullptr || m_TransformStack.empty())
        return FALSE;
    SetWorld(m_TransformStack.back());
    m_TransformStack.pop_back();
    return TRUE;
}

void CZUVIGraphicsManagerD2D::ResetTransform()
{
    if (m_pCurrentRenderTarget != nullptr)
        SetWorld(D2DIdentity());
}

void CZUVIGraphicsManagerD2D::SetRotateTransform(double angle, const CZUVIPoint& centre)
{
    if (m_pCurrentRenderTarget == nullptr || angle == 0.)
        return;
    const CZUVIPoint about(centre.x == DBL_MAX ? 0. : centre.x, centre.y == DBL_MAX ? 0. : centre.y);
    MultiplyBy(MakeRotationMatrix(-angle * std::numbers::pi / 180., about));
}

void CZUVIGraphicsManagerD2D::SetScaleTransform(const CZUVISize& scale, const CZUVIPoint& centre)
{
    if (m_pCurrentRenderTarget == nullptr)
        return;
    D2D1_MATRIX_3X2_F matrix = D2DIdentity();
    matrix._11 = float(scale.cx);
    matrix._22 = float(scale.cy);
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
    if (m_pCurrentRenderTarget != nullptr && matrix.m_arValues.GetSize() > 0)
        MultiplyBy(ToD2DMatrix(matrix, CZUVISize()));
}
