/*
 * Chooses the back-end that draws and supplies the behaviour the back-ends share. Batch fills,
 * separate lines and shaped clips are reduced here to the virtual single-shape operations, so a
 * back-end overrides them only where it has a better way. Realised resources are tracked in two
 * lists plus a map from resource to list position; listing, removal and release must change both
 * together. Parent links between managers decide whether a resource's realisation may be used by
 * another manager. Shadow settings are only stored here, for drawing code to read.
 */
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include "uilib/drawing/images/ZUVIBitmapPixels.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/graphics/geometry/ZUVIGeometry.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerD2D.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGdiPlus.h"
#include "uilib/graphics/resources/ZUVIImage.h"

#include <cmath>
#include <memory>
#include <numbers>

IMPLEMENT_DYNAMIC(CZUVIGraphicsManager, CObject)

CZUVIGraphicsManager* CZUVIGraphicsManager::CreateInstance(int kind, BOOL fallback,
                                                           const CZUVIGraphicsManagerParams* params)
{
    // The default choice with fallback also asks for what the library relies on beyond the
    // probe; an explicit request takes Direct2D as the probe finds it.
    const BOOL needsFullFeatures = kind == kDefault && fallback;
    if (kind == kDefault)
        kind = kD2D;
    switch (kind)
    {
    case kD2D:
    {
        auto manager = std::make_unique<CZUVIGraphicsManagerD2D>(nullptr, TRUE, params);
        // A rejected manager is destroyed at the end of this block, before GDI+ is tried. With
        // kind 0 and fallback, a valid Direct2D manager without the full feature set is rejected
        // too; with kind 0 and no fallback, validity alone decides.
        if (manager->IsValid() && (!needsFullFeatures || CZUVIGraphicsManagerD2D::HasFullFeatureSet()))
            return manager.release();
        if (!fallback)
            return nullptr;
        [[fallthrough]];
    }
    case kGdiPlus:
        if (auto gdiPlus = std::make_unique<CZUVIGraphicsManagerGdiPlus>(nullptr, TRUE, params); gdiPlus->IsValid())
            return gdiPlus.release();
        if (!fallback)
            return nullptr;
        [[fallthrough]];
    case kGDI:
        // The last resort is returned without an IsValid check, so a caller that needs a working
        // surface has to ask the result itself.
        return new CZUVIGraphicsManagerGDI(nullptr, TRUE, params);
    default:
        return nullptr;
    }
}

CZUVIGraphicsManager::~CZUVIGraphicsManager()
{
    m_brShadow.Destroy(TRUE);
    // Only the pointers are dropped. The back-end part of the object is already gone, and with it
    // the overrides a release needs, so resources must have been released in the back-end's
    // destructor.
    m_lstResources.RemoveAll();
    m_lstUntracked.RemoveAll();
    m_mapListed.clear();
}

void CZUVIGraphicsManager::InheritFrom(CZUVIGraphicsManager& parent)
{
    // A bare pointer that IsSameRootManager follows later, so the parent must outlive this
    // manager. The settings below are copied once; later changes to the parent do not reach it.
    m_pParentGM = &parent;
    m_nCapabilityFlags = parent.m_nCapabilityFlags;
    m_bTranslucentFill = parent.m_bTranslucentFill;
    EnableAntialiasing(parent.IsAntialiasingEnabled());
}

void CZUVIGraphicsManager::DrawLineCoords(double x1, double y1, double x2, double y2, CZUVIBrush& brush, double width,
                                          const CZUVIStrokeStyle* pStyle)
{
    DrawLine(CZUVIPoint(x1, y1), CZUVIPoint(x2, y2), brush, width, pStyle);
}

void CZUVIGraphicsManager::FillRectangles(const std::vector<CZUVIRect>& rects, CZUVIBrush& brush)
{
    for (const CZUVIRect& rect : rects)
        FillRectangle(rect, brush);
}

void CZUVIGraphicsManager::FillRectangleSets(const std::vector<RectangleFill>& fills)
{
    // Both pointers are dereferenced unchecked, so neither may be null.
    for (const RectangleFill& fill : fills)
        FillRectangles(*fill.pRects, *fill.pBrush);
}

void CZUVIGraphicsManager::DrawLineSegments(const std::vector<CZUVIPoint>& ends, CZUVIBrush& brush, double width,
                                            const CZUVIStrokeStyle* pStyle)
{
    for (size_t i = 0; i + 1 < ends.size(); i += 2)
        DrawLine(ends[i], ends[i + 1], brush, width, pStyle);
}

void CZUVIGraphicsManager::SetClipRect(const CZUVIRect& rect, int combineMode)
{
    // The geometry lives only for this call, so SetClipArea must not keep a reference to it.
    CZUVIRectangleGeometry geometry(rect);
    SetClipArea(geometry, combineMode);
}

void CZUVIGraphicsManager::SetClipEllipse(const CZUVIEllipse& ellipse, int combineMode)
{
    CZUVIEllipseGeometry geometry(ellipse);
    SetClipArea(geometry, combineMode);
}

void CZUVIGraphicsManager::SetClipRoundedRect(const CZUVIRoundedRect& rect, int combineMode)
{
    CZUVIRoundedRectangleGeometry geometry(rect);
    SetClipArea(geometry, combineMode);
}

void CZUVIGraphicsManager::FillGeometryPair(CZUVIBrush& brush, CZUVIGeometry& geometry1, CZUVIGeometry& geometry2)
{
    CZUVIColor pale;
    CZUVIColor dark;
    CZUVIColor::GetShadedPair(brush.GetColor(), pale, dark);
    CZUVIBrush diagonal(dark, pale, 3, brush.GetOpacity());
    FillGeometry(geometry1, diagonal);
    // Starts from the brush's own colour, not the dark shade used for the diagonal; both gradients
    // keep the brush's opacity.
    CZUVIBrush vertical(brush.GetColor(), pale, 1, brush.GetOpacity());
    FillGeometry(geometry2, vertical);
}

std::unique_ptr<CZUVIGeometry> CZUVIGraphicsManager::CreateDeviceGeometry(CZUVIGeometry&)
{
    return nullptr;
}

void CZUVIGraphicsManager::FillDeviceGeometry(CZUVIGeometry& geometry, CZUVIGeometry&, CZUVIBrush& brush)
{
    // The placed geometry is ignored by default, so a back-end that creates one must override both
    // device calls to make use of it.
    FillGeometry(geometry, brush);
}

void CZUVIGraphicsManager::DrawDeviceGeometry(CZUVIGeometry& geometry, CZUVIGeometry&, CZUVIBrush& brush, double width,
                                              const CZUVIStrokeStyle* pStyle)
{
    DrawGeometry(geometry, brush, width, pStyle);
}

void CZUVIGraphicsManager::ReleaseList(ResourceList& list, BOOL detach)
{
    // Taken off before the release, so that a resource the back-end cannot detach ends the walk too.
    while (!list.IsEmpty())
    {
        CZUVIGraphicsResource* pResource = list.RemoveHead();
        // The map entry goes with the list node: a stale one would make ListResource skip the
        // resource and RemoveResource use a dead position.
        m_mapListed.erase(pResource);
        pResource->ReleaseBy(*this, detach);
    }
}

void CZUVIGraphicsManager::ReleaseAllResources(BOOL detach)
{
    ReleaseList(m_lstResources, detach);
}

void CZUVIGraphicsManager::ReleaseEveryResource()
{
    ReleaseList(m_lstResources, FALSE);
    ReleaseList(m_lstUntracked, FALSE);
}

void CZUVIGraphicsManager::RemoveResource(CZUVIGraphicsResource* pResource)
{
    auto listed = m_mapListed.find(pResource);
    if (listed == m_mapListed.end())
        return;
    auto [pList, position] = listed->second;
    pList->RemoveAt(position);
    m_mapListed.erase(listed);
}

void CZUVIGraphicsManager::ListResource(CZUVIGraphicsResource* pResource)
{
    // Must come before AddTail: emplace keeps an existing entry, so a second listing would leave a
    // node the map does not know.
    if (m_mapListed.count(pResource) != 0)
        return;
    ResourceList& list = pResource->IsUntracked() ? m_lstUntracked : m_lstResources;
    m_mapListed.emplace(pResource, std::make_pair(&list, list.AddTail(pResource)));
}

BOOL CZUVIGraphicsManager::ApplyImageColors(const CZUVIImage& image, HBITMAP bitmap)
{
    if (image.IsEmpty() || bitmap == nullptr)
        return FALSE;
    BOOL result = FALSE;
    if (const CZUVIColor& tint = image.GetTintColor(); !tint.IsEmpty())
    {
        BYTE table[3 * 256];
        InitIdentityColorTable(table);
        // The tint's alpha becomes a whole percentage, cut rather than rounded: 0.5 gives 50,
        // 0.255 gives 25.
        ColorizeColorTable(table, COLORREF(tint), int(tint.a * 100.));
        result = MapBitmapColors(bitmap, kNoColor, image.IsIgnoreAlpha(), table, TRUE);
        if (!result)
            return FALSE;
    }
    // Below 1 toward black, 1 to 2 toward white; 2 and above ask for a pale image, which no
    // back-end draws.
    if (const double effect = image.GetColorEffect(); effect != 1. && effect < 2.)
        result = BlendBitmapColors(bitmap, kNoColor, image.IsIgnoreAlpha(), effect);
    // Holds the result of the last step requested. When the tint succeeds and the blend fails, it
    // is false although the bitmap already carries the tint.
    return result;
}

BOOL CZUVIGraphicsManager::IsSameRootManager(const CZUVIGraphicsManager* pManager, const CZUVIGraphicsManager* pOwner)
{
    if (pOwner == nullptr)
        return TRUE;
    const auto root = [](const CZUVIGraphicsManager* manager)
    {
        // Climbs to the manager without a parent, so nested off-screen managers compare equal to
        // the one they began from. A null manager stays null and matches no owner.
        while (manager != nullptr && manager->m_pParentGM != nullptr)
            manager = manager->m_pParentGM;
        return manager;
    };
    return root(pManager) == root(pOwner);
}

std::optional<LPVOID> CZUVIGraphicsManager::OwnRealisation(CZUVIGraphicsResource& resource) const
{
    // Has to precede GetHandle, which is read for whichever back-end is current.
    resource.MakeCurrentFor(*this);
    if (resource.GetHandle() == nullptr)
        return std::nullopt;
    // An image or geometry of an unrelated manager draws nothing here.
    return IsSameRootManager(this, resource.GetGraphicsManager()) ? resource.GetHandle() : nullptr;
}

void CZUVIGraphicsManager::SetShadow(BOOL enable, const CZUVIColor& color, int transparency, double angle,
                                     double distance)
{
    m_bShadowMode = enable;
    if (!enable)
        return;
    // Transparency is turned into opacity: 30 per cent gives 0.7.
    const CZUVIBrush shadow(color, (100 - transparency) * .01);
    if (!(shadow == m_brShadow))
        m_brShadow.CopyFrom(shadow);
    const double radians = angle * std::numbers::pi / 180.;
    m_ptShadowOffset.x = distance * std::cos(radians);
    // Negated because y grows downward on the screen: 45 degrees at distance 2 gives about (1.41,
    // -1.41), up and to the right.
    m_ptShadowOffset.y = -distance * std::sin(radians);
}

void CZUVIGraphicsManager::SetShadowOffset(BOOL enable, const CZUVIPoint& offset)
{
    m_bShadowMode = enable;
    if (!enable)
        return;
    m_ptShadowOffset = offset;
    // A brush left by an earlier SetShadow is kept, since disabling the mode does not clear it.
    if (m_brShadow.IsEmpty())
    {
        const double grey = double(169.f / 255.f);
        m_brShadow.SetColor(CZUVIColor(grey, grey, grey, 1.), .3);
    }
}
