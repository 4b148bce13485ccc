// How the SVG element tree turns into graphics manager calls: viewports, groups with their
// transforms, clip paths and masks, shapes, markers and text, and the elements' bounds. A hostile
// document is bounded here too: marker nesting and the element draws of one render.
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/graphics/geometry/ZUVIGeometry.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/svg/ZUVISVGDeviceShapes.h"
#include "uilib/graphics/svg/ZUVISVGGroup.h"
#include "uilib/graphics/svg/ZUVISVGShapes.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace
{
BOOL HasCentre(const CZUVIPoint& centre)
{
    return !(centre.x == -DBL_MAX && centre.y == -DBL_MAX) && !(centre.x == DBL_MAX && centre.y == DBL_MAX);
}

CZUVITransformMatrix Translation(double x, double y)
{
    CZUVITransformMatrix matrix;
    matrix.SetTranslate(x, y);
    return matrix;
}

// The rectangle of the integer points of a flattened geometry.
CZUVIRect FlattenedBounds(const CZUVIGeometry& geometry)
{
    CZUVIIntPoints points;
    CZUVIPolygonCounts counts;
    geometry.GetPolygons(points, counts);
    if (points.IsEmpty())
        return CZUVIRect();
    CZUVIRect bounds(points[0].x, points[0].y, points[0].x, points[0].y);
    for (int i = 1; i < points.GetSize(); i++)
    {
        bounds.left = std::min(bounds.left, double(points[i].x));
        bounds.right = std::max(bounds.right, double(points[i].x));
        bounds.top = std::min(bounds.top, double(points[i].y));
        bounds.bottom = std::max(bounds.bottom, double(points[i].y));
    }
    return bounds;
}

// Composes n after m, both x' = a0 x + a2 y + a4, y' = a1 x + a3 y + a5: m becomes m n.
void ComposeOnto(double m[6], const double n[6])
{
    const double r[6] = {m[0] * n[0] + m[2] * n[1], m[1] * n[0] + m[3] * n[1],        m[0] * n[2] + m[2] * n[3],
                         m[1] * n[2] + m[3] * n[3], m[0] * n[4] + m[2] * n[5] + m[4], m[1] * n[4] + m[3] * n[5] + m[5]};
    std::copy(std::begin(r), std::end(r), m);
}

CZUVITransformMatrix MatrixOf(const double m[6])
{
    CZUVITransformMatrix matrix;
    matrix.m_arValues.SetSize(6);
    for (int j = 0; j < 6; j++)
        matrix.m_arValues[j] = m[j];
    matrix.m_ptCenter = CZUVIPoint(CZUVITransformMatrix::kNoCentre, CZUVITransformMatrix::kNoCentre);
    return matrix;
}

// A transform list as one affine matrix's values, the centres of its rotations folded in: without
// the matrix's own list, which each child of every render would make on the heap.
ZUVISVGWorld CombinedValues(const CZUVITransformMatrices& transforms)
{
    ZUVISVGWorld m = {1., 0., 0., 1., 0., 0.};
    for (int i = 0; i < transforms.GetSize(); i++)
    {
        const CZUVITransformMatrix& step = transforms[i];
        double values[6] = {1., 0., 0., 1., 0., 0.};
        for (int j = 0; j < 6 && j < step.m_arValues.GetSize(); j++)
            values[j] = step.m_arValues[j];
        const BOOL bCentre = HasCentre(step.m_ptCenter);
        const double toCentre[6] = {1., 0., 0., 1., step.m_ptCenter.x, step.m_ptCenter.y};
        const double fromCentre[6] = {1., 0., 0., 1., -step.m_ptCenter.x, -step.m_ptCenter.y};
        if (bCentre)
            ComposeOnto(m.data(), toCentre);
        ComposeOnto(m.data(), values);
        if (bCentre)
            ComposeOnto(m.data(), fromCentre);
    }
    return m;
}

ZUVISVGWorld CombinedValues(std::initializer_list<CZUVITransformMatrix> steps)
{
    CZUVITransformMatrices transforms;
    for (const CZUVITransformMatrix& step : steps)
        transforms.Add(step);
    return CombinedValues(transforms);
}

CZUVITransformMatrix CombinedTransform(const CZUVITransformMatrices& transforms)
{
    return MatrixOf(CombinedValues(transforms).data());
}

BOOL IsValidRect(const CZUVIRect& rect)
{
    return rect.left < rect.right && rect.top < rect.bottom;
}

// A group that only holds its children, without a viewport or a role of its own: a "g" or a "use".
BOOL IsPlainGroup(const CZUVISVGBase& element)
{
    const CRuntimeClass* pClass = element.GetRuntimeClass();
    return pClass == RUNTIME_CLASS(CZUVISVGGroup) || pClass == RUNTIME_CLASS(CZUVISVGUse);
}

// The rectangle round a rectangle's corners carried by a matrix.
CZUVIRect MappedBounds(const CZUVIRect& rect, const double m[6])
{
    CZUVIRect bounds(DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX);
    for (const double x : {rect.left, rect.right})
    {
        for (const double y : {rect.top, rect.bottom})
        {
            const double tx = m[0] * x + m[2] * y + m[4];
            const double ty = m[1] * x + m[3] * y + m[5];
            bounds = CZUVIRect(std::min(bounds.left, tx), std::min(bounds.top, ty), std::max(bounds.right, tx),
                               std::max(bounds.bottom, ty));
        }
    }
    return bounds;
}

// The rectangle round a rectangle's corners carried by a transform list.
CZUVIRect TransformedBounds(const CZUVIRect& rect, const CZUVITransformMatrices& transforms)
{
    if (transforms.IsEmpty())
        return rect;
    return MappedBounds(rect, CombinedValues(transforms).data());
}

// Pixels of the surface, at least one and at most all; not a number (an infinite scale of
// nothing) counts as the whole surface.
double OnSurface(double pixels, double surfacePixels)
{
    return pixels >= 1. ? std::min(pixels, surfacePixels) : pixels < 1. ? 1. : surfacePixels;
}

void Unite(CZUVIRect& rect, const CZUVIRect& other)
{
    if (!IsValidRect(rect))
        rect = other;
    else if (IsValidRect(other))
        rect = CZUVIRect(std::min(rect.left, other.left), std::min(rect.top, other.top),
                         std::max(rect.right, other.right), std::max(rect.bottom, other.bottom));
}
}  // namespace

// --- drawing work -------------------------------------------------------------------------------

const ZUVISVGDrawWeights& ZUVISVGDrawWeights::ForBackEnd(int kind)
{
    // GDI fills plain pixels fastest and computes radial gradients itself. GDI+ and Direct2D under
    // Wine paint a pixel about eight times as slowly and a radial gradient's three times as slowly
    // again; Direct2D makes every layer a render target of its own, composed on its own threads,
    // which costs it some 15 to 30 ms whatever the size, and a marker (a layer with the elements in
    // it) about as much. A render's surface (binding, clearing, copying out, joining the passes)
    // costs GDI and GDI+ some 75 ns a pixel under load, Direct2D four to five times as much: an
    // empty 2048 px render takes it over a second. The surface weights refuse a render whose
    // surface alone would take most of a second, and hand Direct2D's large ones to GDI+. GDI and
    // GDI+ clip by regions and make a layer over what is left unclipped; Direct2D's layer target is
    // made over its cut's bounds, and costs it per pixel what its render surface does; a clip
    // path's bounds are not what is charged, and a mask paints its luminance on a second surface
    // as large as the render's, so each of those pays for the whole surface again. Any element it
    // paints costs Direct2D a geometry and a fill of its own, an ellipse or a path up to 0.8 ms a
    // pass under load: its element weight lets some 340 elements draw in a pass, and a drawing of
    // more, which GDI+ affords, is handed to GDI+ and drawn whole there. Every fill copies a
    // gradient's stops and builds its table or blend from them, some 2 to 3 microseconds a stop on
    // GDI under load. A marker with one shape in it costs GDI under 50
    // microseconds and GDI+ 80 on a quiet machine, 250 under load; a radial gradient's pixel costs
    // GDI 0.15 to 0.25 microseconds above a plain one (SvgBench --hostile prints these): the
    // weights keep a margin over them, so that a drawing of markers nested in markers is still cut
    // well within the budget's time.
    static constexpr ZUVISVGDrawWeights kGdi{64., 1., 48., 4096., 0., 64., 0., double(1 << 14), 8., 20., 2048.};
    static constexpr ZUVISVGDrawWeights kGdiPlus{64., 8., 24., 4096., 0., 64., 0., double(1 << 16), 8., 160., 4096.};
    static constexpr ZUVISVGDrawWeights kD2D{double(3 << 16), 8.,  24.,  4096., double(5 << 20), 8., 8.,
                                             double(1 << 22), 24., 960., 4096.};
    switch (kind)
    {
    case CZUVIGraphicsManager::kGDI:
        return kGdi;
    case CZUVIGraphicsManager::kGdiPlus:
        return kGdiPlus;
    default:
        return kD2D;
    }
}

void ZUVISVGDrawTally::AddTimes(const ZUVISVGDrawTally& other, long long nTimes)
{
    const auto add = [nTimes](long long& sum, long long count)
    {
        const long long product = count != 0 && nTimes > kMost / count ? kMost : count * nTimes;
        sum = std::min(kMost, sum + product);
    };
    add(nSteps, other.nSteps);
    add(nLayers, other.nLayers);
    add(nCuts, other.nCuts);
    add(nSurfaceLayers, other.nSurfaceLayers);
    add(nMarkers, other.nMarkers);
}

double ZUVISVGDrawTally::LeastWork(const ZUVISVGDrawWeights& weights, double surfacePixels) const
{
    return surfacePixels * weights.surfacePixel + double(nSteps) * weights.element +
           double(nLayers) * (weights.layer + weights.layerPixel) +
           double(nSurfaceLayers) * (weights.layer + surfacePixels * weights.layerPixel) +
           double(nCuts) * surfacePixels * weights.cutSurfacePixel + double(nMarkers) * weights.marker;
}

// --- base ---------------------------------------------------------------------------------------

int CZUVISVGBase::Draw(CZUVIGraphicsManager*)
{
    return 1;
}

void CZUVISVGBase::GetBoundingRect(CZUVIRect& rect)
{
    rect = CZUVIRect();
}

CZUVISVGBase* CZUVISVGBase::FindDrawnElement(const CString& id)
{
    CZUVISVGBase* pRoot = GetRoot();
    BOOL bIndexed = FALSE;
    if (const CZUVISVG* pDocument = DYNAMIC_DOWNCAST(CZUVISVG, pRoot))
    {
        CZUVISVGBase* pFound = pDocument->FindIndexed(id, bIndexed);
        if (bIndexed)
            return pFound;
    }
    return pRoot->FindElementByID(id);
}

BOOL CZUVISVGBase::ConsumeDrawStep()
{
    ZUVISVGLimits* pLimits = GetLimits();
    if (pLimits == nullptr)
        return TRUE;
    if (pLimits->nDrawStepsLeft > 0)
    {
        pLimits->nDrawStepsLeft--;
        return ConsumeDrawWork(pLimits->pWeights->element);
    }
    if (!pLimits->bDrawLimitReported)
    {
        pLimits->bDrawLimitReported = TRUE;
        AddMessage(L"CZUVISVGImage: too many elements to draw, the rest is skipped");
    }
    return FALSE;
}

BOOL CZUVISVGBase::ConsumeDrawWork(double pixels)
{
    ZUVISVGLimits* pLimits = GetLimits();
    if (pLimits == nullptr)
        return TRUE;
    if (pLimits->dblDrawWorkLeft >= pixels)
    {
        pLimits->dblDrawWorkLeft -= pixels;
        return TRUE;
    }
    pLimits->dblDrawWorkLeft = 0.;
    pLimits->nDrawStepsLeft = 0;
    if (!pLimits->bWorkLimitReported)
    {
        pLimits->bWorkLimitReported = TRUE;
        AddMessage(L"CZUVISVGImage: too much drawing work, the rest is skipped");
    }
    return FALSE;
}

BOOL CZUVISVGBase::ConsumeLayerWork(const CZUVIRect* pBounds)
{
    const ZUVISVGLimits* pLimits = GetLimits();
    if (pLimits == nullptr)
        return TRUE;
    const ZUVISVGDrawWeights& weights = *pLimits->pWeights;
    const double pixels = pBounds != nullptr ? SurfaceBoxPixelsOf(*pBounds) : pLimits->dblSurfacePixels;
    return ConsumeDrawWork(weights.layer + pixels * weights.layerPixel);
}

BOOL CZUVISVGBase::ConsumeCutWork(const CZUVIRect& bounds)
{
    const ZUVISVGLimits* pLimits = GetLimits();
    if (pLimits == nullptr)
        return TRUE;
    return ConsumeLayerWork(&bounds) && ConsumeDrawWork(pLimits->dblSurfacePixels * pLimits->pWeights->cutSurfacePixel);
}

double ZUVISVGLimits::AreaScale() const
{
    return std::fabs(world[0] * world[3] - world[1] * world[2]);
}

double CZUVISVGBase::SurfacePixelsOf(double userArea)
{
    const ZUVISVGLimits* pLimits = GetLimits();
    if (pLimits == nullptr)
        return 1.;
    return OnSurface(userArea * pLimits->AreaScale(), pLimits->dblSurfacePixels);
}

double CZUVISVGBase::SurfaceBoxPixelsOf(const CZUVIRect& rect)
{
    const ZUVISVGLimits* pLimits = GetLimits();
    if (pLimits == nullptr)
        return 1.;
    const CZUVIRect box = MappedBounds(rect, pLimits->world.data());
    return OnSurface(box.Width() * box.Height(), pLimits->dblSurfacePixels);
}

ZUVISVGWorld CZUVISVGBase::TransformWorld(const ZUVISVGWorld& step)
{
    ZUVISVGLimits* pLimits = GetLimits();
    if (pLimits == nullptr)
        return ZUVISVGLimits::kIdentityWorld;
    const ZUVISVGWorld saved = pLimits->world;
    ComposeOnto(pLimits->world.data(), step.data());
    return saved;
}

void CZUVISVGBase::RestoreWorld(const ZUVISVGWorld& saved)
{
    if (ZUVISVGLimits* pLimits = GetLimits(); pLimits != nullptr)
        pLimits->world = saved;
}

double CZUVISVGBase::GetOutlineLength()
{
    CZUVIRect bounds;
    GetBoundingRect(bounds);
    return 2. * (std::fabs(bounds.Width()) + std::fabs(bounds.Height()));
}

double CZUVISVGBase::PaintWork(const CZUVIBrush& fill, const CZUVIBrush& stroke, double width, const CZUVIRect* pBounds)
{
    const ZUVISVGLimits* pLimits = GetLimits();
    if (pLimits == nullptr)
        return 0.;
    CZUVIRect bounds;
    if (pBounds != nullptr)
        bounds = *pBounds;
    else
        GetBoundingRect(bounds);
    const ZUVISVGDrawWeights& weights = *pLimits->pWeights;
    const BOOL bStroke = !stroke.IsEmpty() && width > 0.;
    const double margin = bStroke ? width : 0.;
    const auto isRadial = [](const CZUVIBrush& brush)
    { return !brush.IsEmpty() && brush.GetGradientType() >= 7 && brush.GetGradientType() <= 15; };
    const BOOL bRadial = isRadial(fill) || (bStroke && isRadial(stroke));
    double work = SurfacePixelsOf((std::fabs(bounds.Width()) + margin) * (std::fabs(bounds.Height()) + margin)) *
                  (bRadial ? weights.radialPixel : weights.pixel);
    const INT_PTR nStops = fill.GetGradientStops().GetSize() + (bStroke ? stroke.GetGradientStops().GetSize() : 0);
    work += double(nStops) * weights.stop;
    const CZUVIStrokeStyle* pStyle = bStroke ? FindStrokeStyle() : nullptr;
    if (pStyle != nullptr && !pStyle->GetDashes().IsEmpty())
    {
        double period = 0.;
        for (INT_PTR i = 0; i < pStyle->GetDashes().GetSize(); i++)
            period += std::max(0.f, pStyle->GetDashes()[i]);
        const double nEntries = double(pStyle->GetDashes().GetSize());
        // Dashes finer than a unit in a hundred are drawn no finer.
        period = std::max(period, .01 * nEntries);
        // Every paint copies the whole list, however short the outline: a copy of a float, not a
        // figure drawn.
        work += GetOutlineLength() / period * nEntries * weights.dash + nEntries * weights.element / 16.;
    }
    return work;
}

BOOL CZUVISVGBase::ApplyTransforms(CZUVIGraphicsManager* pGM)
{
    if (m_arTransforms.IsEmpty())
        return FALSE;
    pGM->GetTransform();
    for (int i = 0; i < m_arTransforms.GetSize(); i++)
    {
        const CZUVITransformMatrix& matrix = m_arTransforms[i];
        const CZUVIPoint& centre = matrix.m_ptCenter;
        if (HasCentre(centre))
        {
            pGM->MultiplyTransform(Translation(centre.x, centre.y));
            pGM->MultiplyTransform(matrix);
            pGM->MultiplyTransform(Translation(-centre.x, -centre.y));
        }
        else
            pGM->MultiplyTransform(matrix);
    }
    return TRUE;
}

void CZUVISVGBase::PaintShape(CZUVIGraphicsManager* pGM,
                              const std::function<void(CZUVIBrush& fill, CZUVIBrush& stroke, double width,
                                                       const CZUVIStrokeStyle* pStyle)>& paint,
                              const CZUVIRect* pBounds)
{
    CZUVISVGBrush& fill = GetBrush(TRUE, TRUE);
    CZUVISVGBrush& stroke = GetBrush(FALSE, TRUE);
    const double width = GetStrokeWidth(TRUE);
    const ZUVISVGLimits* pLimits = GetLimits();
    const double markerWork = pLimits != nullptr && pLimits->nMarkerDepth > 0 ? pLimits->pWeights->marker : 0.;
    // The style (a copy of its dashes) is made only for a paint the budget allows.
    if (ConsumeDrawWork(PaintWork(fill, stroke, width, pBounds) + markerWork))
    {
        BOOL bCreated = FALSE;
        const CZUVIStrokeStyle* pStyle = GetStrokeStyle(width, bCreated);
        const std::unique_ptr<const CZUVIStrokeStyle> pCreated(bCreated ? pStyle : nullptr);
        paint(fill, stroke, width, pStyle);
    }
    for (CZUVISVGBrush* pBrush : {&fill, &stroke})
    {
        if (pBrush->m_dblSavedOpacity >= 0.)
        {
            pBrush->SetOpacity(pBrush->m_dblSavedOpacity);
            pBrush->m_dblSavedOpacity = -1.;
        }
    }
    // The alpha pass's copies, stops and all, live for this paint only.
    m_pFillAlpha.reset();
    m_pStrokeAlpha.reset();
}

CZUVIGeometry* CZUVISVGBase::FindDeviceShape(CZUVIGraphicsManager& gm, CZUVIGeometry& geometry, const CZUVIBrush& brush)
{
    // A paint that draws nothing needs no placing.
    ZUVISVGLimits* pLimits = GetLimits();
    if (brush.IsEmpty() || pLimits == nullptr || pLimits->pDeviceShapes == nullptr)
        return nullptr;
    return pLimits->pDeviceShapes->Find(gm, geometry, pLimits->world);
}

void CZUVISVGBase::FillShape(CZUVIGraphicsManager* pGM, CZUVIGeometry& geometry, CZUVIBrush& brush)
{
    if (CZUVIGeometry* pPlaced = FindDeviceShape(*pGM, geometry, brush); pPlaced != nullptr)
        pGM->FillDeviceGeometry(geometry, *pPlaced, brush);
    else
        pGM->FillGeometry(geometry, brush);
}

void CZUVISVGBase::OutlineShape(CZUVIGraphicsManager* pGM, CZUVIGeometry& geometry, CZUVIBrush& brush, double width,
                                const CZUVIStrokeStyle* pStyle)
{
    if (CZUVIGeometry* pPlaced = FindDeviceShape(*pGM, geometry, brush); pPlaced != nullptr)
        pGM->DrawDeviceGeometry(geometry, *pPlaced, brush, width, pStyle);
    else
        pGM->DrawGeometry(geometry, brush, width, pStyle);
}

double CZUVISVGBase::GetMarkersReach()
{
    double reach = 0.;
    for (const CString* pReference : {&m_strMarkerStart, &m_strMarkerMid, &m_strMarkerEnd})
    {
        if (pReference->IsEmpty())
            continue;
        if (const auto* pMarker = DYNAMIC_DOWNCAST(CZUVISVGMarker, FindDrawnElement(*pReference)))
            reach = std::max(reach, pMarker->GetReach(GetStrokeWidth(TRUE)));
    }
    return reach;
}

void CZUVISVGBase::DrawMarkers(CZUVIGraphicsManager* pGM)
{
    const struct
    {
        const CString& reference;
        const CZUVIPoint& position;
        double angle;
        BOOL bAtStart;
    } ends[] = {{m_strMarkerStart, m_ptMarkerStart, m_dblMarkerStartAngle, TRUE},
                {m_strMarkerEnd, m_ptMarkerEnd, m_dblMarkerEndAngle, FALSE}};
    for (const auto& end : ends)
    {
        if (end.reference.IsEmpty())
            continue;
        if (auto* pMarker = DYNAMIC_DOWNCAST(CZUVISVGMarker, FindDrawnElement(end.reference)))
            pMarker->DrawAt(pGM, *this, end.position, end.angle, end.bAtStart);
    }
    auto* pMid =
        m_strMarkerMid.IsEmpty() ? nullptr : DYNAMIC_DOWNCAST(CZUVISVGMarker, FindDrawnElement(m_strMarkerMid));
    for (size_t i = 0; pMid != nullptr && i < m_midMarkers.size(); i++)
    {
        if (!ConsumeDrawStep())
            return;
        pMid->DrawAt(pGM, *this, m_midMarkers[i].first, m_midMarkers[i].second, FALSE);
    }
}

void CZUVISVGBase::TallyMarkers(ZUVISVGDrawTally& tally)
{
    const auto markerOf = [this](const CString& reference)
    { return reference.IsEmpty() ? nullptr : DYNAMIC_DOWNCAST(CZUVISVGMarker, FindDrawnElement(reference)); };
    CZUVISVGMarker* pStart = markerOf(m_strMarkerStart);
    CZUVISVGMarker* pEnd = markerOf(m_strMarkerEnd);
    CZUVISVGMarker* pMid = markerOf(m_strMarkerMid);
    const long long nEnds = (pStart != nullptr ? 1 : 0) + (pEnd != nullptr ? 1 : 0);
    const long long nMid = pMid != nullptr ? (long long)(m_midMarkers.size()) : 0;
    // A marker between the ends takes a step of its own before the one of its drawing.
    ZUVISVGDrawTally placed;
    placed.nSteps = nEnds + 2 * nMid;
    placed.nLayers = nEnds + nMid;
    placed.nMarkers = nEnds + nMid;
    tally.AddTimes(placed, 1);
    const std::pair<CZUVISVGMarker*, long long> placements[] = {{pStart, 1}, {pEnd, 1}, {pMid, nMid}};
    for (const auto& [pMarker, nPlacements] : placements)
    {
        if (pMarker != nullptr)
            pMarker->TallyPlacements(tally, nPlacements);
    }
}

void CZUVISVGMarker::TallyPlacements(ZUVISVGDrawTally& tally, long long nPlacements)
{
    if (m_bDrawing || nPlacements <= 0 || tally.pMarkerContents == nullptr ||
        tally.nMarkerDepth >= ZUVISVGLimits::kMaxMarkerDepth)
        return;
    auto known = tally.pMarkerContents->find(this);
    if (known == tally.pMarkerContents->end())
    {
        ZUVISVGDrawTally content;
        content.nMarkerDepth = tally.nMarkerDepth + 1;
        content.pMarkerContents = tally.pMarkerContents;
        {
            const CZUVIScopedValue drawing(m_bDrawing, TRUE);
            TallyChildren(content);
        }
        for (int i = 0; i < GetChildCount(); i++)
        {
            const CZUVISVGBase* pChild = GetChild(i);
            if (pChild->IsShown() && !pChild->IsKindOf(RUNTIME_CLASS(CZUVISVGGroup)))
                content.nMarkers = std::min(ZUVISVGDrawTally::kMost, content.nMarkers + 1);
        }
        known = tally.pMarkerContents->emplace(this, content).first;
    }
    tally.AddTimes(known->second, nPlacements);
}

// --- containers ---------------------------------------------------------------------------------

int CZUVISVGGroup::Draw(CZUVIGraphicsManager* pGM)
{
    if (!m_bIsDefinitions)
        DrawChildren(pGM);
    return 1;
}

void CZUVISVGGroup::TallyDrawing(ZUVISVGDrawTally& tally)
{
    if (!m_bIsDefinitions)
        TallyChildren(tally);
}

void CZUVISVGGroup::TallyChildren(ZUVISVGDrawTally& tally)
{
    for (const auto& pChild : m_children)
    {
        if (!pChild->IsShown())
            continue;
        tally.nSteps++;
        const long long nCuts = (pChild->m_strClipPath.IsEmpty() ? 0 : 1) + (pChild->m_strMask.IsEmpty() ? 0 : 1);
        tally.nCuts += nCuts;
        tally.nLayers += nCuts;
        CZUVIRect area;
        if (GetOpacityGroupBounds(nullptr, *pChild, area))
            tally.nLayers++;
        else if (pChild->IsOpacityLayer())
            tally.nSurfaceLayers++;
        // A mask with an empty region hides what it masks: its content may never draw.
        if (pChild->m_strMask.IsEmpty())
            pChild->TallyDrawing(tally);
    }
}

void CZUVISVGGroup::PrepareDraw(CZUVIGraphicsManager* pGM)
{
    for (const auto& pChild : m_children)
        pChild->PrepareDraw(pGM);
}

void CZUVISVGGroup::DrawChildren(CZUVIGraphicsManager* pGM)
{
    for (const auto& pChild : m_children)
    {
        if (!pChild->IsShown())
            continue;
        if (!ConsumeDrawStep())
            return;
        DrawChild(pGM, *pChild);
    }
}

BOOL CZUVISVGGroup::ConsumeLayersOf(CZUVISVGBase& child, const CZUVIRect* pLayerArea)
{
    CZUVIRect bounds;
    child.GetBoundingRect(bounds);
    if (!child.m_strClipPath.IsEmpty())
    {
        auto* pClipPath = DYNAMIC_DOWNCAST(CZUVISVGClipPath, FindDrawnElement(child.m_strClipPath));
        if (!(pClipPath != nullptr ? pClipPath->ConsumeClipWork(bounds) : ConsumeCutWork(bounds)))
            return FALSE;
    }
    if (!child.m_strMask.IsEmpty())
    {
        auto* pMask = DYNAMIC_DOWNCAST(CZUVISVGMask, FindDrawnElement(child.m_strMask));
        const CZUVIRect region = pMask != nullptr ? pMask->GetRegion(child) : bounds;
        if (!ConsumeCutWork(region))
            return FALSE;
    }
    // An opacity layer is made over all the surface that is not clipped; where its area is known,
    // over that area alone, after a clip to it where the back-end needs one.
    if (!child.IsOpacityLayer())
        return TRUE;
    if (pLayerArea == nullptr)
        return ConsumeLayerWork(nullptr);
    return (GetLimits()->bLayerFollowsCut || ConsumeLayerWork(pLayerArea)) && ConsumeLayerWork(pLayerArea);
}

BOOL CZUVISVGGroup::FindLayerArea(CZUVIGraphicsManager* pGM, CZUVISVGBase& child, CZUVIRect& area)
{
    const ZUVISVGLimits* pLimits = GetLimits();
    if (pLimits == nullptr || !GetOpacityGroupBounds(pGM, child, area))
        return FALSE;
    // Two pixels more for the smoothed edges.
    const double margin = 2. / std::sqrt(std::max(pLimits->AreaScale(), 1e-12));
    area = CZUVIRect(area.left - margin, area.top - margin, area.right + margin, area.bottom + margin);
    return IsValidRect(area);
}

BOOL CZUVISVGGroup::GetOpacityGroupBounds(CZUVIGraphicsManager* pGM, CZUVISVGBase& child, CZUVIRect& area)
{
    return child.IsOpacityLayer() && IsPlainGroup(child) &&
           static_cast<CZUVISVGGroup&>(child).GetPaintedBounds(pGM, area);
}

BOOL CZUVISVGGroup::GetPaintedBounds(CZUVIGraphicsManager* pGM, CZUVIRect& rect)
{
    rect = CZUVIRect();
    for (const auto& pChild : m_children)
    {
        if (!pChild->IsShown())
            continue;
        CZUVIRect child;
        if (!GetChildPaintedBounds(pGM, *pChild, child))
            return FALSE;
        Unite(rect, TransformedBounds(child, pChild->m_arTransforms));
    }
    return TRUE;
}

BOOL CZUVISVGGroup::GetChildPaintedBounds(CZUVIGraphicsManager* pGM, CZUVISVGBase& child, CZUVIRect& rect)
{
    rect = CZUVIRect();
    // Definitions, symbols, clip paths and masks draw only where they are referred to.
    const auto* pGroup = DYNAMIC_DOWNCAST(CZUVISVGGroup, &child);
    if ((pGroup != nullptr && pGroup->m_bIsDefinitions) || child.IsKindOf(RUNTIME_CLASS(CZUVISVGSymbol)) ||
        child.IsKindOf(RUNTIME_CLASS(CZUVISVGClipPath)) || child.IsKindOf(RUNTIME_CLASS(CZUVISVGMask)))
        return TRUE;
    if (IsPlainGroup(child))
        return static_cast<CZUVISVGGroup&>(child).GetPaintedBounds(pGM, rect);
    if (auto* pText = DYNAMIC_DOWNCAST(CZUVISVGText, &child))
        return pText->GetPaintedBounds(pGM, rect);
    // A nested document or a symbol's copy paints its content placed in its viewport; a nested
    // document of a size is clipped to that viewport too.
    if (child.GetRuntimeClass() == RUNTIME_CLASS(CZUVISVG) || child.GetRuntimeClass() == RUNTIME_CLASS(CZUVISVGViewBox))
    {
        auto& viewport = static_cast<CZUVISVGViewBox&>(child);
        if (viewport.HasViewportClip())
        {
            rect = viewport.GetViewportRect();
            return TRUE;
        }
        if (!static_cast<CZUVISVGGroup&>(viewport).GetPaintedBounds(pGM, rect))
            return FALSE;
        rect = viewport.ToParentUnits(rect);
        return TRUE;
    }
    // Images, markers drawn as elements and what else is left paint where their bounds do not tell.
    const BOOL bShape = child.IsKindOf(RUNTIME_CLASS(CZUVISVGRect)) || child.IsKindOf(RUNTIME_CLASS(CZUVISVGEllipse)) ||
                        child.IsKindOf(RUNTIME_CLASS(CZUVISVGLine)) || child.IsKindOf(RUNTIME_CLASS(CZUVISVGPolygon)) ||
                        child.IsKindOf(RUNTIME_CLASS(CZUVISVGPath));
    if (!bShape)
        return FALSE;
    CZUVIRect shape;
    child.GetBoundingRect(shape);
    // A line keeps its ends in document order, so the corners come in any order.
    const double left = std::min(shape.left, shape.right);
    const double right = std::max(shape.left, shape.right);
    const double top = std::min(shape.top, shape.bottom);
    const double bottom = std::max(shape.top, shape.bottom);
    // An outline reaches past the shape by half its width, and a mitred spike up to half the miter
    // limit times the width; a marker as far from its vertex as its viewport's corners. Path and
    // polygon bounds come from rounded points, half a unit off at most.
    const double strokeReach = std::fabs(child.GetStrokeWidth(TRUE)) * std::max(2., child.GetMiterLimit() / 2.);
    const double reach = std::max(strokeReach, child.GetMarkersReach()) + .5;
    rect = CZUVIRect(left - reach, top - reach, right + reach, bottom + reach);
    return TRUE;
}

void CZUVISVGGroup::DrawChild(CZUVIGraphicsManager* pGM, CZUVISVGBase& child)
{
    const ZUVISVGWorld savedWorld = TransformWorld(CombinedValues(child.m_arTransforms));
    CZUVIRect layerArea;
    const BOOL bLayerArea = FindLayerArea(pGM, child, layerArea);
    if (!ConsumeLayersOf(child, bLayerArea ? &layerArea : nullptr))
    {
        RestoreWorld(savedWorld);
        return;
    }
    const BOOL bSaved = child.ApplyTransforms(pGM);
    std::unique_ptr<CZUVIGeometry> pClip;
    if (!child.m_strClipPath.IsEmpty())
    {
        CZUVISVGBase* pClipElement = FindDrawnElement(child.m_strClipPath);
        if (pClipElement != nullptr)
            pClip.reset(pClipElement->CreateGeometry());
        if (auto* pClipPath = DYNAMIC_DOWNCAST(CZUVISVGClipPath, pClipElement);
            pClipPath != nullptr && pClip != nullptr)
            pClipPath->ClipElement(pGM, child, *pClip);
        else if (pClip != nullptr)
            pGM->SetClipArea(*pClip, 1);
    }
    std::unique_ptr<CZUVIGeometry> pMask;
    const MaskState mask = child.m_strMask.IsEmpty() ? MaskState::kNone : BeginMask(pGM, child, pMask);
    if (mask != MaskState::kHidden)
    {
        CZUVIRectangleGeometry area(layerArea);
        const BOOL bClipFirst = bLayerArea && !GetLimits()->bLayerFollowsCut;
        if (bClipFirst)
            pGM->SetClipArea(area, 1);
        const BOOL bLayer = BeginOpacityLayer(pGM, child, bLayerArea && !bClipFirst ? &area : nullptr);
        child.Draw(pGM);
        if (bLayer)
            pGM->EndLayer();
        if (bClipFirst)
            pGM->ReleaseClipArea();
    }
    if (mask == MaskState::kBegun)
    {
        pGM->EndLayer();
        pGM->ReleaseClipArea();
    }
    pMask.reset();
    if (pClip != nullptr)
        pGM->ReleaseClipArea();
    pClip.reset();
    if (bSaved)
        pGM->SetTransform();
    RestoreWorld(savedWorld);
}

BOOL CZUVISVGGroup::BeginOpacityLayer(CZUVIGraphicsManager* pGM, const CZUVISVGBase& element, CZUVIGeometry* pCut)
{
    if (!element.IsOpacityLayer())
        return FALSE;
    // Without a cut, a null geometry: the layer cuts nothing, it only fades.
    CZUVIRectangleGeometry everywhere;
    pGM->BeginLayer(pCut != nullptr ? *pCut : everywhere, element.m_dblOpacity);
    return TRUE;
}

CZUVISVGGroup::MaskState CZUVISVGGroup::BeginMask(CZUVIGraphicsManager* pGM, CZUVISVGBase& element,
                                                  std::unique_ptr<CZUVIGeometry>& pGeometry)
{
    auto* pMask = DYNAMIC_DOWNCAST(CZUVISVGMask, FindDrawnElement(element.m_strMask));
    if (pMask == nullptr || pMask->GetChildCount() == 0)
        return MaskState::kNone;
    CZUVISVGBase* pFirst = pMask->GetChild(0);
    pGeometry.reset(pFirst->CreateGeometry());
    if (pGeometry == nullptr)
        return MaskState::kNone;
    const CZUVIRect region = pMask->GetRegion(element);
    if (region.Width() <= 0. || region.Height() <= 0.)
        return MaskState::kHidden;
    CZUVIRectangleGeometry regionGeometry(region);
    pGM->SetClipArea(regionGeometry, 1);
    ZUVISVGSetMaskBrushLookup(TRUE);
    CZUVIBrush& brush = pFirst->GetBrush(TRUE, TRUE);
    ZUVISVGSetMaskBrushLookup(FALSE);
    const CZUVITransformMatrix identity;
    // The mask is painted once its layer begins: its content's placing is needed only for that call.
    const BOOL bPlaced = pMask->PlaceContent(pGM, element);
    pGM->BeginMaskLayer(*pGeometry, brush, &identity);
    if (bPlaced)
        pGM->SetTransform();
    return MaskState::kBegun;
}

void CZUVISVGGroup::GetBoundingRect(CZUVIRect& rect)
{
    rect = CZUVIRect();
    for (const auto& pChild : m_children)
    {
        CZUVIRect child;
        pChild->GetBoundingRect(child);
        if (child.IsRectNull())
            continue;
        // A child's bounds are in its own user space; the group's are in the group's.
        child = TransformedBounds(child, pChild->m_arTransforms);
        if (!IsValidRect(rect))
            rect = child;
        else if (IsValidRect(child))
        {
            rect.left = std::min(rect.left, child.left);
            rect.right = std::max(rect.right, child.right);
            rect.top = std::min(rect.top, child.top);
            rect.bottom = std::max(rect.bottom, child.bottom);
        }
    }
}

int CZUVISVGViewBox::Draw(CZUVIGraphicsManager* pGM)
{
    const BOOL bClipped = ClipToViewport(pGM);
    const BOOL bViewport = PushViewportTransform(pGM);
    const ZUVISVGWorld savedWorld = TransformWorld(GetViewportMatrix());
    // Nested viewports take their own transforms from their parent's group loop.
    const BOOL bOwn = m_pParent == nullptr && ApplyTransforms(pGM);
    if (bOwn)
        TransformWorld(CombinedValues(m_arTransforms));
    DrawChildren(pGM);
    if (bOwn)
        pGM->SetTransform();
    RestoreWorld(savedWorld);
    if (bViewport)
        pGM->SetTransform();
    if (bClipped)
        pGM->ReleaseClipArea();
    return 1;
}

void CZUVISVGViewBox::TallyDrawing(ZUVISVGDrawTally& tally)
{
    tally.nLayers += HasViewportClip() ? 1 : 0;
    TallyChildren(tally);
}

BOOL CZUVISVGViewBox::HasViewportClip() const
{
    return m_pParent != nullptr && IsKindOf(RUNTIME_CLASS(CZUVISVG)) && !m_bOverflowVisible && m_dblWidth > 0. &&
           m_dblHeight > 0.;
}

BOOL CZUVISVGViewBox::ClipToViewport(CZUVIGraphicsManager* pGM)
{
    if (!HasViewportClip())
        return FALSE;
    const CZUVIRect bounds = GetViewportRect();
    if (!ConsumeLayerWork(&bounds))
        return FALSE;
    CZUVIRectangleGeometry viewport(bounds);
    pGM->SetClipArea(viewport, 1);
    return TRUE;
}

CZUVIRect CZUVISVGViewBox::GetViewportRect() const
{
    return CZUVIRect(m_ptPosition.x, m_ptPosition.y, m_ptPosition.x + m_dblWidth, m_ptPosition.y + m_dblHeight);
}

CZUVIRect CZUVISVGViewBox::ToParentUnits(const CZUVIRect& rect) const
{
    return MappedBounds(rect, GetViewportMatrix().data());
}

ZUVISVGWorld CZUVISVGViewBox::GetViewportMatrix() const
{
    // The steps of PushViewportTransform, the last one first.
    const double sx = GetScaleX() * m_dblScaleX;
    const double sy = GetScaleY() * m_dblScaleY;
    const CZUVIPoint offset = GetAlignmentOffset();
    const BOOL bMirror = m_bMirror && m_rectViewBox.Width() > 0.;
    const double mirrorShift = bMirror ? sx * (m_rectViewBox.left + m_rectViewBox.right) : 0.;
    return {bMirror ? -sx : sx,
            0.,
            0.,
            sy,
            m_ptPosition.x + offset.x * GetScaleX() - sx * m_rectViewBox.left + mirrorShift,
            m_ptPosition.y + offset.y * GetScaleY() - sy * m_rectViewBox.top};
}

CZUVIPoint CZUVISVGViewBox::GetAlignmentOffset() const
{
    if (!m_bUniformScale || m_rectViewBox.Width() <= 0. || m_rectViewBox.Height() <= 0. || m_dblWidth <= 0. ||
        m_dblHeight <= 0.)
        return CZUVIPoint();
    return CZUVIPoint((m_dblWidth - m_rectViewBox.Width() * m_dblScaleX) * m_aspect.alignX,
                      (m_dblHeight - m_rectViewBox.Height() * m_dblScaleY) * m_aspect.alignY);
}

BOOL CZUVISVGViewBox::PushViewportTransform(CZUVIGraphicsManager* pGM)
{
    const double sx = GetScaleX() * m_dblScaleX;
    const double sy = GetScaleY() * m_dblScaleY;
    const BOOL bMirror = m_bMirror && m_rectViewBox.Width() > 0.;
    const BOOL bOrigin = m_rectViewBox.left != 0. || m_rectViewBox.top != 0.;
    const BOOL bPosition = m_ptPosition.x != 0. || m_ptPosition.y != 0.;
    const CZUVIPoint offset = GetAlignmentOffset();
    const BOOL bOffset = offset.x != 0. || offset.y != 0.;
    if (!bOrigin && sx == 1. && sy == 1. && !bPosition && !bMirror && !bOffset)
        return FALSE;
    pGM->GetTransform();
    if (bPosition)
        pGM->SetTranslateTransform(CZUVISize(m_ptPosition.x, m_ptPosition.y));
    if (bOffset)
        pGM->SetTranslateTransform(CZUVISize(offset.x * GetScaleX(), offset.y * GetScaleY()));
    if (sx != 1. || sy != 1.)
        pGM->SetScaleTransform(CZUVISize(sx, sy), CZUVIPoint(-1., -1.));
    if (bOrigin)
        pGM->SetTranslateTransform(CZUVISize(-m_rectViewBox.left, -m_rectViewBox.top));
    if (bMirror)
    {
        pGM->SetTranslateTransform(CZUVISize(m_rectViewBox.left + m_rectViewBox.right, 0.));
        pGM->SetScaleTransform(CZUVISize(-1., 1.), CZUVIPoint(-1., -1.));
    }
    return TRUE;
}

void CZUVISVGViewBox::GetBoundingRect(CZUVIRect& rect)
{
    if (!m_rectViewBox.IsRectNull())
        rect = m_rectViewBox;
    else
        CZUVISVGGroup::GetBoundingRect(rect);
}

int CZUVISVG::Draw(CZUVIGraphicsManager* pGM)
{
    if (m_pParent != nullptr)
        return CZUVISVGViewBox::Draw(pGM);
    m_limits.nDrawStepsLeft = ZUVISVGLimits::kMaxDrawSteps;
    m_limits.nMarkerDepth = 0;
    m_limits.pWeights = &ZUVISVGDrawWeights::ForBackEnd(pGM->GetType());
    m_limits.bLayerFollowsCut = pGM->GetType() == CZUVIGraphicsManager::kD2D;
    m_limits.world = ZUVISVGLimits::kIdentityWorld;
    m_limits.dblSurfacePixels = SurfacePixelsAt(GetScaleX(), GetScaleY());
    // The surface is paid for before anything is drawn on it.
    const double budget = m_pSharedDrawWork != nullptr ? std::min(ZUVISVGLimits::kMaxDrawWork, *m_pSharedDrawWork)
                                                       : ZUVISVGLimits::kMaxDrawWork;
    m_limits.dblDrawWorkLeft = std::max(0., budget - m_limits.dblSurfacePixels * m_limits.pWeights->surfacePixel);
    WithIdsIndexed(
        [&]
        {
            const BOOL bLayer = BeginOpacityLayer(pGM, *this);
            CZUVISVGViewBox::Draw(pGM);
            if (bLayer)
                pGM->EndLayer();
        });
    if (m_pSharedDrawWork != nullptr)
        *m_pSharedDrawWork = std::max(0., *m_pSharedDrawWork - (budget - m_limits.dblDrawWorkLeft));
    return 1;
}

ZUVISVGDrawTally CZUVISVG::CountDrawing()
{
    ZUVISVGDrawTally tally;
    std::map<const CZUVISVGMarker*, ZUVISVGDrawTally> markerContents;
    tally.pMarkerContents = &markerContents;
    WithIdsIndexed([&] { TallyDrawing(tally); });
    tally.pMarkerContents = nullptr;
    return tally;
}

double CZUVISVG::SurfacePixelsAt(double zoomX, double zoomY) const
{
    const double surface = m_dblWidth * zoomX * m_dblHeight * zoomY;
    return surface >= 1. && surface < double(ZUVISVGLimits::kMaxSurfacePixels)
               ? surface
               : double(ZUVISVGLimits::kMaxSurfacePixels);
}

void CZUVISVG::WithIdsIndexed(const std::function<void()>& work)
{
    m_idIndex.clear();
    IndexIDs(*this);
    {
        const CZUVIScopedValue indexed(m_bIndexed, TRUE);
        work();
    }
    m_idIndex.clear();
}

void CZUVISVG::IndexIDs(CZUVISVGBase& element)
{
    // The first element in document order wins, as FindElementByID finds it.
    if (!element.m_strID.IsEmpty())
        m_idIndex.emplace(std::wstring(LPCWSTR(element.m_strID), size_t(element.m_strID.GetLength())), &element);
    if (const auto* pGroup = DYNAMIC_DOWNCAST(CZUVISVGGroup, &element))
    {
        for (int i = 0; i < pGroup->GetChildCount(); i++)
            IndexIDs(*pGroup->GetChild(i));
    }
}

CZUVISVGBase* CZUVISVG::FindIndexed(const CString& id, BOOL& bIndexed) const
{
    bIndexed = m_bIndexed;
    if (!m_bIndexed || id.IsEmpty())
        return nullptr;
    const auto it = m_idIndex.find(std::wstring_view(LPCWSTR(id), size_t(id.GetLength())));
    return it != m_idIndex.end() ? it->second : nullptr;
}

CZUVITextFormat& CZUVISVG::GetDefaultTextFormat()
{
    if (m_defaultTextFormat.GetFontFamily().IsEmpty() || m_defaultTextFormat.GetFontSize() == 0.f)
    {
        LOGFONTW logFont{};
        if (ZUVIGlobalData.regularFont.GetSafeHandle() == nullptr ||
            ::GetObjectW(ZUVIGlobalData.regularFont.GetSafeHandle(), sizeof(logFont), &logFont) == 0)
            ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(logFont), &logFont);
        m_defaultTextFormat.CreateFromLogFont(logFont);
        m_defaultTextFormat.SetTextAlignment(0);
        m_defaultTextFormat.SetTextVerticalAlignment(1);
        m_defaultTextFormat.SetBaselineFlag(TRUE);
    }
    return m_defaultTextFormat;
}

void CZUVISVGMarker::DrawAt(CZUVIGraphicsManager* pGM, CZUVISVGBase& context, const CZUVIPoint& position, double angle,
                            BOOL bAtStart)
{
    const double strokeWidth = context.GetStrokeWidth(TRUE);
    ZUVISVGLimits* pLimits = GetLimits();
    if (m_bDrawing)
    {
        if (pLimits != nullptr && !pLimits->bMarkerLoopReported)
        {
            pLimits->bMarkerLoopReported = TRUE;
            AddMessage(L"CZUVISVGImage: marker drawn inside itself, skipped: " + m_strID);
        }
        return;
    }
    if (pLimits != nullptr && pLimits->nMarkerDepth >= ZUVISVGLimits::kMaxMarkerDepth)
    {
        if (!pLimits->bMarkerLimitReported)
        {
            pLimits->bMarkerLimitReported = TRUE;
            AddMessage(L"CZUVISVGImage: markers nested too deeply, the inner ones are skipped: " + m_strID);
        }
        return;
    }
    // The reference point (refX, refY, in the marker's viewBox) lands on the vertex.
    const CZUVISize viewBoxScale = GetViewBoxScale();
    const double sx = viewBoxScale.cx;
    const double sy = viewBoxScale.cy;
    const double units = m_bStrokeWidthUnits ? strokeWidth : 1.;
    // The marker's clip is made over its viewport, as large as the marker is drawn.
    const CZUVIRect viewportBounds = GetMarkerViewport();
    CZUVITransformMatrix rotation;
    const double turn = !m_bOrientAuto ? m_dblOrientAngle : bAtStart && m_bReverseAtStart ? angle + 180. : angle;
    rotation.SetRotate(turn, CZUVITransformMatrix::kNoCentre, CZUVITransformMatrix::kNoCentre);
    CZUVITransformMatrix scale;
    scale.SetScale(sx * units, sy * units);
    const ZUVISVGWorld savedWorld = TransformWorld(CombinedValues(
        {Translation(position.x, position.y), rotation, scale, Translation(-m_ptPosition.x, -m_ptPosition.y)}));
    if (!ConsumeDrawStep() || !ConsumeLayerWork(&viewportBounds) ||
        !ConsumeDrawWork(pLimits != nullptr ? pLimits->pWeights->marker : 0.))
    {
        RestoreWorld(savedWorld);
        return;
    }
    pGM->GetTransform();
    pGM->MultiplyTransform(Translation(position.x, position.y));
    pGM->MultiplyTransform(rotation);
    pGM->MultiplyTransform(scale);
    pGM->MultiplyTransform(Translation(-m_ptPosition.x, -m_ptPosition.y));
    // What reaches past the marker's viewport is hidden, as SVG's default overflow for markers is.
    CZUVIRectangleGeometry viewport(viewportBounds);
    pGM->SetClipArea(viewport, 1);
    if (pLimits != nullptr)
        pLimits->nMarkerDepth++;
    {
        const CZUVIScopedValue drawing(m_bDrawing, TRUE);
        const CZUVIScopedValue inContext(m_pContext, &context);
        DrawChildren(pGM);
    }
    RestoreWorld(savedWorld);
    if (pLimits != nullptr)
        pLimits->nMarkerDepth--;
    pGM->ReleaseClipArea();
    pGM->SetTransform();
}

CZUVISize CZUVISVGMarker::GetViewBoxScale() const
{
    if (m_rectViewBox.Width() <= 0. || m_rectViewBox.Height() <= 0.)
        return CZUVISize(1., 1.);
    const double sx = m_dblMarkerWidth / m_rectViewBox.Width();
    const double sy = m_dblMarkerHeight / m_rectViewBox.Height();
    if (!m_bUniformScale)
        return CZUVISize(sx, sy);
    const double uniform = m_aspect.bSlice ? std::max(sx, sy) : std::min(sx, sy);
    return CZUVISize(uniform, uniform);
}

double CZUVISVGMarker::GetReach(double strokeWidth) const
{
    // Everything it draws is clipped to its viewport, placed with the reference point on the vertex.
    const CZUVIRect viewport = GetMarkerViewport();
    const CZUVISize scale = GetViewBoxScale();
    const double dx = std::max(std::fabs(viewport.left - m_ptPosition.x), std::fabs(viewport.right - m_ptPosition.x));
    const double dy = std::max(std::fabs(viewport.top - m_ptPosition.y), std::fabs(viewport.bottom - m_ptPosition.y));
    const double units = m_bStrokeWidthUnits ? std::fabs(strokeWidth) : 1.;
    return std::hypot(dx * std::fabs(scale.cx), dy * std::fabs(scale.cy)) * units;
}

CZUVIRect CZUVISVGMarker::GetMarkerViewport() const
{
    // With a viewBox, what lies outside it is hidden even where the viewport is wider.
    if (m_rectViewBox.Width() > 0. && m_rectViewBox.Height() > 0.)
        return m_rectViewBox;
    return CZUVIRect(0., 0., m_dblMarkerWidth, m_dblMarkerHeight);
}

void CZUVISVGClipPath::MakeClipGeometries()
{
    if (m_bClipGeometriesMade)
        return;
    m_bClipGeometriesMade = TRUE;
    for (int i = 0; i < GetChildCount(); i++)
    {
        // Each outline clips under its own transforms and by its clip rule, not its fill rule.
        CZUVISVGBase& child = *GetChild(i);
        // A child with display:none or visibility:hidden has no outline to clip by.
        if (!child.IsShown())
            continue;
        CZUVIGeometry* pGeometry = child.CreateGeometry();
        if (pGeometry == nullptr)
            continue;
        if (!child.m_arTransforms.IsEmpty())
            pGeometry->GetTransform() = CombinedTransform(child.m_arTransforms);
        pGeometry->SetWinding(IsSVGEvenOddRule(GetClipRuleOf(child)) ? 0 : 1);
        m_clipGeometries.emplace_back(pGeometry);
        CZUVIRect bounds;
        child.GetBoundingRect(bounds);
        m_clipMemberBounds.push_back(TransformedBounds(bounds, child.m_arTransforms));
    }
}

BOOL CZUVISVGClipPath::ConsumeClipWork(const CZUVIRect& bounds)
{
    MakeClipGeometries();
    if (!ConsumeCutWork(bounds))
        return FALSE;
    const ZUVISVGLimits* pLimits = GetLimits();
    if (m_clipGeometries.size() < 2 || pLimits == nullptr)
        return TRUE;
    // Uniting fills every outline over its box: on a mask as large as the surface where the
    // back-end paints one (its cut surface pixels), into a region of its own elsewhere.
    const ZUVISVGDrawWeights& weights = *pLimits->pWeights;
    double fills = pLimits->dblSurfacePixels * weights.cutSurfacePixel;
    for (const CZUVIRect& member : m_clipMemberBounds)
        fills += weights.element + SurfaceBoxPixelsOf(PlacedOnElement(member, bounds)) * weights.pixel;
    return ConsumeLayerWork(&bounds) && ConsumeDrawWork(fills);
}

CZUVIRect CZUVISVGClipPath::PlacedOnElement(const CZUVIRect& member, const CZUVIRect& elementBounds) const
{
    if (!m_bBoundingBoxUnits || elementBounds.Width() <= 0. || elementBounds.Height() <= 0.)
        return member;
    const double m[6] = {elementBounds.Width(), 0., 0., elementBounds.Height(), elementBounds.left, elementBounds.top};
    return MappedBounds(member, m);
}

CZUVIGeometry* CZUVISVGClipPath::CreateGeometry()
{
    MakeClipGeometries();
    if (m_clipGeometries.empty())
    {
        // Children that are all hidden leave nothing inside the clip: an area of no size. Where
        // none has an outline (no children, or text only) the element is drawn unclipped.
        BOOL bAllHidden = GetChildCount() > 0;
        for (int i = 0; i < GetChildCount() && bAllHidden; i++)
            bAllHidden = !GetChild(i)->IsShown();
        return bAllHidden ? new CZUVIRectangleGeometry : nullptr;
    }
    // SVG clips by the union of the outlines, each by its own rule; one outline is the group's
    // only figure source, so the group takes its rule.
    auto* pGroup = new CZUVIGeometryGroup;
    pGroup->SetUniting(TRUE);
    pGroup->SetWinding(m_clipGeometries.front()->IsWinding());
    for (const auto& pGeometry : m_clipGeometries)
        pGroup->AddGeometry(pGeometry.get());
    return pGroup;
}

CString CZUVISVGClipPath::GetClipRuleOf(const CZUVISVGBase& child)
{
    // The rule is inherited: from the clip path and its own ancestors where the child sets none.
    for (const CZUVISVGBase* pElement = &child; pElement != nullptr; pElement = pElement->GetParent())
    {
        if (!pElement->m_strClipRule.IsEmpty())
            return pElement->m_strClipRule;
    }
    return CString();
}

void CZUVISVGClipPath::ClipElement(CZUVIGraphicsManager* pGM, CZUVISVGBase& element, CZUVIGeometry& geometry)
{
    CZUVIRect bounds;
    if (m_bBoundingBoxUnits)
        element.GetBoundingRect(bounds);
    const BOOL bOnBounds = bounds.Width() > 0. && bounds.Height() > 0.;
    if (!bOnBounds && m_arTransforms.IsEmpty())
    {
        pGM->SetClipArea(geometry, 1);
        return;
    }
    // The clip is placed once it is set: the transform to the bounds is needed only for that call.
    pGM->GetTransform();
    if (bOnBounds)
    {
        CZUVITransformMatrix step;
        step.SetTranslate(bounds.left, bounds.top);
        pGM->MultiplyTransform(step);
        step.SetScale(bounds.Width(), bounds.Height());
        pGM->MultiplyTransform(step);
    }
    // The clip path's own transform works in its units, inside the bounding box.
    if (!m_arTransforms.IsEmpty())
        pGM->MultiplyTransform(CombinedTransform(m_arTransforms));
    pGM->SetClipArea(geometry, 1);
    pGM->SetTransform();
}

BOOL CZUVISVGMask::PlaceContent(CZUVIGraphicsManager* pGM, CZUVISVGBase& element)
{
    if (!m_bContentBoundingBoxUnits)
        return FALSE;
    CZUVIRect bounds;
    element.GetBoundingRect(bounds);
    if (bounds.Width() <= 0. || bounds.Height() <= 0.)
        return FALSE;
    pGM->GetTransform();
    CZUVITransformMatrix step;
    step.SetTranslate(bounds.left, bounds.top);
    pGM->MultiplyTransform(step);
    step.SetScale(bounds.Width(), bounds.Height());
    pGM->MultiplyTransform(step);
    return TRUE;
}

void CZUVISVGClipPath::CopyFrom(const CZUVISVGBase& source)
{
    m_bBoundingBoxUnits = static_cast<const CZUVISVGClipPath&>(source).m_bBoundingBoxUnits;
    CZUVISVGGroup::CopyFrom(source);
    m_clipGeometries.clear();
    m_clipMemberBounds.clear();
    m_bClipGeometriesMade = FALSE;
}

// --- shapes -------------------------------------------------------------------------------------

CZUVIRect CZUVISVGRect::GetRect() const
{
    return CZUVIRect(m_ptPosition.x, m_ptPosition.y, m_ptPosition.x + m_dblWidth, m_ptPosition.y + m_dblHeight);
}

int CZUVISVGRect::Draw(CZUVIGraphicsManager* pGM)
{
    PaintShape(pGM,
               [&](CZUVIBrush& fill, CZUVIBrush& stroke, double width, const CZUVIStrokeStyle* pStyle)
               {
                   // Outlines as geometries: the rectangle calls put lines on pixel centres, which
                   // suits a window's frames but moves an SVG outline by half a unit.
                   const std::unique_ptr<CZUVIGeometry> pOutline(CreateGeometry());
                   if (m_dblRadiusX != 0. || m_dblRadiusY != 0.)
                       pGM->FillRoundedRectangle(CZUVIRoundedRect(GetRect(), m_dblRadiusX, m_dblRadiusY), fill);
                   else
                       pGM->FillRectangle(GetRect(), fill);
                   pGM->DrawGeometry(*pOutline, stroke, width, pStyle);
               });
    return 1;
}

CZUVIGeometry* CZUVISVGRect::CreateGeometry()
{
    if (m_dblRadiusX != 0. || m_dblRadiusY != 0.)
        return new CZUVIRoundedRectangleGeometry(CZUVIRoundedRect(GetRect(), m_dblRadiusX, m_dblRadiusY));
    return new CZUVIRectangleGeometry(GetRect());
}

void CZUVISVGRect::GetBoundingRect(CZUVIRect& rect)
{
    rect = GetRect();
}

int CZUVISVGEllipse::Draw(CZUVIGraphicsManager* pGM)
{
    PaintShape(pGM,
               [&](CZUVIBrush& fill, CZUVIBrush& stroke, double width, const CZUVIStrokeStyle* pStyle)
               {
                   pGM->FillEllipse(GetEllipse(), fill);
                   pGM->DrawEllipse(GetEllipse(), stroke, width, pStyle);
               });
    return 1;
}

CZUVIGeometry* CZUVISVGEllipse::CreateGeometry()
{
    return new CZUVIEllipseGeometry(GetEllipse());
}

void CZUVISVGEllipse::GetBoundingRect(CZUVIRect& rect)
{
    rect = CZUVIRect(m_ptPosition.x - m_dblRadiusX, m_ptPosition.y - m_dblRadiusY, m_ptPosition.x + m_dblRadiusX,
                     m_ptPosition.y + m_dblRadiusY);
}

int CZUVISVGLine::Draw(CZUVIGraphicsManager* pGM)
{
    PaintShape(
        pGM, [&](CZUVIBrush&, CZUVIBrush& stroke, double width, const CZUVIStrokeStyle* pStyle)
        { pGM->DrawLineCoords(m_ptPosition.x, m_ptPosition.y, m_ptSecond.x, m_ptSecond.y, stroke, width, pStyle); });
    DrawMarkers(pGM);
    return 1;
}

void CZUVISVGLine::TallyDrawing(ZUVISVGDrawTally& tally)
{
    TallyMarkers(tally);
}

void CZUVISVGLine::GetBoundingRect(CZUVIRect& rect)
{
    rect = CZUVIRect(m_ptPosition.x, m_ptPosition.y, m_ptSecond.x, m_ptSecond.y);
}

double CZUVISVGLine::GetOutlineLength()
{
    return std::hypot(m_ptSecond.x - m_ptPosition.x, m_ptSecond.y - m_ptPosition.y);
}

void CZUVISVGPolygon::UpdateFillMode()
{
    const int winding = IsNonZeroFillRule() ? 1 : 0;
    if (m_pGeometry->IsWinding() != winding)
    {
        m_pGeometry->Destroy(TRUE);
        m_pGeometry->SetWinding(winding);
    }
}

int CZUVISVGPolygon::Draw(CZUVIGraphicsManager* pGM)
{
    UpdateFillMode();
    // A polyline is filled as if closed, as the platform's polygon fill does.
    PaintShape(pGM,
               [&](CZUVIBrush& fill, CZUVIBrush& stroke, double width, const CZUVIStrokeStyle* pStyle)
               {
                   FillShape(pGM, *m_pGeometry, fill);
                   OutlineShape(pGM, *m_pGeometry, stroke, width, pStyle);
               });
    DrawMarkers(pGM);
    return 1;
}

void CZUVISVGPolygon::TallyDrawing(ZUVISVGDrawTally& tally)
{
    TallyMarkers(tally);
}

double CZUVISVGPolygon::GetOutlineLength()
{
    const CZUVIPointsArray& points = m_pGeometry->GetPoints();
    double length = 0.;
    for (INT_PTR i = 1; i <= points.GetSize(); i++)
    {
        const CZUVIPoint& to = points[i % points.GetSize()];
        length += std::hypot(to.x - points[i - 1].x, to.y - points[i - 1].y);
    }
    return length;
}

CZUVIGeometry* CZUVISVGPolygon::CreateGeometry()
{
    UpdateFillMode();
    auto* pGroup = new CZUVIGeometryGroup;
    pGroup->AddGeometry(m_pGeometry.get());
    pGroup->SetWinding(m_pGeometry->IsWinding());
    return pGroup;
}

CZUVIGeometry* CZUVISVGPolygon::GetGeometry()
{
    return m_pGeometry.get();
}

void CZUVISVGPolygon::GetBoundingRect(CZUVIRect& rect)
{
    if (m_rectBounds.IsRectNull())
        m_rectBounds = FlattenedBounds(*m_pGeometry);
    rect = m_rectBounds;
}

int CZUVISVGPath::Draw(CZUVIGraphicsManager* pGM)
{
    CZUVIGeometry* pGeometry = GetGeometry();
    if (pGeometry == nullptr)
        return 0;
    PaintShape(pGM,
               [&](CZUVIBrush& fill, CZUVIBrush& stroke, double width, const CZUVIStrokeStyle* pStyle)
               {
                   FillShape(pGM, *pGeometry, fill);
                   OutlineShape(pGM, *pGeometry, stroke, width, pStyle);
               });
    DrawMarkers(pGM);
    return 1;
}

void CZUVISVGPath::TallyDrawing(ZUVISVGDrawTally& tally)
{
    // A path without a figure draws nothing, its markers neither.
    if (!m_subpaths.empty())
        TallyMarkers(tally);
}

double CZUVISVGPath::GetOutlineLength()
{
    // Through every control point: no shorter than the curves.
    double length = 0.;
    for (const auto& pSubpath : m_subpaths)
    {
        CZUVIPoint from = pSubpath->GetStart();
        const auto to = [&](const CZUVIPoint& point)
        {
            length += std::hypot(point.x - from.x, point.y - from.y);
            from = point;
        };
        for (const auto& pSegment : pSubpath->GetSegments())
        {
            if (const auto* pLine = DYNAMIC_DOWNCAST(CZUVILineSegment, pSegment.get()))
                to(pLine->m_Point);
            else if (const auto* pCurve = DYNAMIC_DOWNCAST(CZUVIBezierSegment, pSegment.get()))
            {
                to(pCurve->m_Point1);
                to(pCurve->m_Point2);
                to(pCurve->m_Point3);
            }
            else if (const auto* pArc = DYNAMIC_DOWNCAST(CZUVIArcSegment, pSegment.get()))
            {
                // Half an ellipse's outline of the larger radius, at most; the radii grow only to
                // reach the end point.
                length += std::numbers::pi * std::max({pArc->m_dblRadiusX, pArc->m_dblRadiusY,
                                                       std::hypot(pArc->m_Point.x - from.x, pArc->m_Point.y - from.y)});
                from = pArc->m_Point;
            }
        }
        length += std::hypot(pSubpath->GetStart().x - from.x, pSubpath->GetStart().y - from.y);
    }
    return length;
}

CZUVIGeometry* CZUVISVGPath::CreateGeometry()
{
    if (m_subpaths.empty())
        return nullptr;
    auto* pGroup = new CZUVIGeometryGroup;
    for (const auto& pSubpath : m_subpaths)
        pGroup->AddGeometry(pSubpath.get());
    pGroup->SetWinding(IsNonZeroFillRule() ? 1 : 0);
    return pGroup;
}

CZUVIGeometry* CZUVISVGPath::GetGeometry()
{
    if (m_pGeometryGroup == nullptr)
        m_pGeometryGroup.reset(static_cast<CZUVIGeometryGroup*>(CreateGeometry()));
    return m_pGeometryGroup.get();
}

void CZUVISVGPath::GetBoundingRect(CZUVIRect& rect)
{
    if (m_rectBounds.IsRectNull() && GetGeometry() != nullptr)
        m_rectBounds = FlattenedBounds(*GetGeometry());
    rect = m_rectBounds;
}

// --- text ---------------------------------------------------------------------------------------

CZUVISVGText* CZUVISVGText::GetFlowOwner()
{
    CZUVISVGText* pOwner = this;
    while (auto* pParentText = DYNAMIC_DOWNCAST(CZUVISVGText, pOwner->m_pParent))
        pOwner = pParentText;
    return pOwner;
}

int CZUVISVGText::Draw(CZUVIGraphicsManager* pGM)
{
    CZUVISVGText& owner = *GetFlowOwner();
    if (&owner == this)
        m_ptFlow = m_ptPosition;
    DrawOwnText(pGM, owner);
    for (const auto& pRun : m_runs)
    {
        if (!ConsumeDrawStep())
            break;
        pRun->ApplyClassStyles();
        pRun->Draw(pGM);
    }
    return 1;
}

BOOL CZUVISVGText::GetPaintedBounds(CZUVIGraphicsManager* pGM, CZUVIRect& rect)
{
    // Counting before a render asks only whether the bounds are known: a text's always are.
    if (pGM == nullptr)
    {
        rect = CZUVIRect();
        return TRUE;
    }
    CZUVISVGText& owner = *GetFlowOwner();
    if (&owner == this)
        m_ptFlow = m_ptPosition;
    rect = CZUVIRect();
    UnitePlacedRuns(pGM, owner, rect);
    return TRUE;
}

void CZUVISVGText::UnitePlacedRuns(CZUVIGraphicsManager* pGM, CZUVISVGText& owner, CZUVIRect& rect)
{
    CZUVIRect placed;
    if (PlaceOwnText(pGM, owner, placed))
    {
        // Glyphs reach past their advance box: descenders below the baseline, accents above the
        // ascent, slanted and swashed letters to the sides; none by a whole em.
        const double em = std::abs(GetTextFormat()->GetFontSize());
        Unite(rect, CZUVIRect(placed.left - em, placed.top - em, placed.right + em, placed.bottom + em));
    }
    // Each run is styled and measured again, however short its text.
    const ZUVISVGLimits* pLimits = GetLimits();
    const double runWork = pLimits == nullptr ? 0. : pLimits->pWeights->element;
    for (const auto& pRun : m_runs)
    {
        if (!ConsumeDrawWork(runWork))
            break;
        pRun->ApplyClassStyles();
        pRun->UnitePlacedRuns(pGM, owner, rect);
    }
}

void CZUVISVGText::TallyDrawing(ZUVISVGDrawTally& tally)
{
    // Every run takes a draw step of its own.
    for (const auto& pRun : m_runs)
    {
        tally.nSteps++;
        pRun->TallyDrawing(tally);
    }
}

BOOL CZUVISVGText::ConsumeTextWork()
{
    const ZUVISVGLimits* pLimits = GetLimits();
    if (pLimits == nullptr)
        return TRUE;
    return ConsumeDrawWork(double(m_strText.GetLength()) * pLimits->pWeights->character);
}

BOOL CZUVISVGText::PlaceOwnText(CZUVIGraphicsManager* pGM, CZUVISVGText& owner, CZUVIRect& bounds)
{
    CZUVITextFormat* pFormat = GetTextFormat();
    if (pFormat == nullptr || pFormat->GetFontFamily().IsEmpty() || pFormat->GetFontSize() == 0.f ||
        m_strText.IsEmpty() || !ConsumeTextWork())
        return FALSE;
    const CZUVISize size = pGM->GetTextSize(m_strText, *pFormat);
    const double fontSize = std::abs(pFormat->GetFontSize());
    double x = m_bXGiven ? m_ptPosition.x : owner.m_ptFlow.x;
    const double y = m_ptPosition.y * (m_bYInEm ? fontSize : 1.);
    const double dy = m_dblDY * (m_bDYInEm ? fontSize : 1.);
    const double baseline = (m_bYGiven ? y : owner.m_ptFlow.y) + dy;
    if (pFormat->GetTextAlignment() == 1)
        x -= size.cx;
    else if (pFormat->GetTextAlignment() == 2)
        x -= size.cx / 2.;
    bounds = CZUVIRect(x, baseline - size.cy, x + size.cx, baseline);
    owner.m_ptFlow = CZUVIPoint(x + size.cx + pGM->GetTextSize(L"-", *pFormat).cx, baseline);
    return TRUE;
}

void CZUVISVGText::DrawOwnText(CZUVIGraphicsManager* pGM, CZUVISVGText& owner)
{
    CZUVIRect bounds;
    if (!PlaceOwnText(pGM, owner, bounds))
        return;
    CZUVITextFormat& format = *GetTextFormat();
    PaintShape(
        pGM,
        [&](CZUVIBrush& fill, CZUVIBrush&, double, const CZUVIStrokeStyle*)
        { pGM->DrawText(m_strText, bounds, format, fill); },
        &bounds);
}

void CZUVISVGText::ChangeColors(const ZUVISVGColorChange& operation)
{
    CZUVISVGBase::ChangeColors(operation);
    for (const auto& pRun : m_runs)
        pRun->ChangeColors(operation);
}
