// Whether Direct2D here does what the library relies on beyond drawing shapes. Some
// implementations create the factory and bind a device context, yet push layers that clip
// nothing, cannot combine geometries, build no arcs and ignore stroke styles; the factory's
// default choice then gives way to the next back-end.

#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/graphics/resources/ZUVIComplexGeometry.h"
#include "uilib/graphics/geometry/ZUVIGeometry.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerD2D.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"

#include <cmath>

namespace
{
constexpr int kFeatureWidth = 32;
constexpr int kFeatureHeight = 8;

// The test surface's pixels, top-down, blue in the low byte.
class FeatureSurface
{
public:
    FeatureSurface()
        : m_bitmap(CZUVIDrawManager::CreateBitmap32(SIZE{kFeatureWidth, -kFeatureHeight}, &m_bits)), m_dc(m_bitmap)
    {
    }
    ~FeatureSurface() { ::DeleteObject(m_bitmap); }
    FeatureSurface(const FeatureSurface&) = delete;
    FeatureSurface& operator=(const FeatureSurface&) = delete;

    bool IsValid() const { return m_bitmap != nullptr && m_dc.IsValid(); }
    CDC& Dc() { return m_dc.Cdc(); }
    // Whether the pixel is closer to red than to the white paper.
    bool IsInked(int x, int y) const
    {
        ::GdiFlush();
        const DWORD pixel = static_cast<const DWORD*>(m_bits)[y * kFeatureWidth + x];
        return (pixel & 0xFF) < 128;
    }

private:
    void* m_bits = nullptr;
    HBITMAP m_bitmap;
    CZUVIBitmapDC m_dc;
};

// One pass over a white surface; the pixels are there once the pass has ended.
template <class Drawing>
bool DrawPass(CZUVIGraphicsManager& manager, FeatureSurface& surface, Drawing draw)
{
    manager.BindDC(&surface.Dc(), CRect(0, 0, kFeatureWidth, kFeatureHeight));
    if (!manager.BeginDraw())
        return false;
    manager.Clear(CZUVIColor(1., 1., 1., 1.));
    const bool drawn = draw();
    manager.EndDraw();
    return drawn;
}

// A layer masked by the left half keeps a fill of the whole surface out of the right half.
bool LayerClips(CZUVIGraphicsManager& manager, FeatureSurface& surface)
{
    CZUVIBrush red(CZUVIColor(1., 0., 0., 1.));
    CZUVIRectangleGeometry leftHalf(CZUVIRect(0., 0., kFeatureWidth / 2., kFeatureHeight));
    const bool drawn = DrawPass(manager, surface,
                                [&]()
                                {
                                    manager.BeginLayer(leftHalf);
                                    manager.FillRectangle(CZUVIRect(0., 0., kFeatureWidth, kFeatureHeight), red);
                                    manager.EndLayer();
                                    return true;
                                });
    return drawn && surface.IsInked(4, 4) && !surface.IsInked(kFeatureWidth - 4, 4);
}

// The intersection of two overlapping squares is realised with the bounds of their overlap, and
// an arc of a path bulges out of the chord between its end points.
bool GeometriesCombineAndCurve(CZUVIGraphicsManager& manager, FeatureSurface& surface)
{
    CZUVIRectangleGeometry first(CZUVIRect(0., 0., 8., 8.));
    CZUVIRectangleGeometry second(CZUVIRect(4., 0., 12., 8.));
    CZUVIGeometry result;
    CZUVIComplexGeometry arc(CZUVIPoint(12., 4.), 0);
    arc.AddArc(CZUVIPoint(4., 4.), 4., 4., FALSE, FALSE, 0.);
    return DrawPass(manager, surface,
                    [&]()
                    {
                        manager.CombineGeometry(result, first, second, 1);
                        const CZUVIRect bounds = manager.GetGeometryBoundingRect(result);
                        const bool combined = result.GetHandle() != nullptr && std::fabs(bounds.left - 4.) < .5 &&
                                              std::fabs(bounds.right - 8.) < .5;
                        result.Destroy(TRUE);
                        return combined && manager.GetGeometryBoundingRect(arc).top < 1.;
                    });
}

// A dashed line across the surface leaves gaps.
bool DashesHaveGaps(CZUVIGraphicsManager& manager, FeatureSurface& surface)
{
    CZUVIBrush red(CZUVIColor(1., 0., 0., 1.));
    CZUVIStrokeStyle dashed;
    dashed.SetDashStyle(1);
    const bool drawn =
        DrawPass(manager, surface,
                 [&]()
                 {
                     manager.DrawLine(CZUVIPoint(0., 4.), CZUVIPoint(kFeatureWidth, 4.), red, 2., &dashed);
                     return true;
                 });
    int inked = 0;
    for (int x = 0; x < kFeatureWidth; ++x)
        inked += surface.IsInked(x, 4) ? 1 : 0;
    return drawn && inked > 0 && inked < kFeatureWidth - 2;
}
}  // namespace

BOOL CZUVIGraphicsManagerD2D::HasFullFeatureSet()
{
    if (s_nFullFeatureSet < 0)
        s_nFullFeatureSet = InitializeD2D() && RunFeatureTest() ? 1 : 0;
    return s_nFullFeatureSet == 1;
}

BOOL CZUVIGraphicsManagerD2D::RunFeatureTest()
{
    FeatureSurface surface;
    if (!surface.IsValid())
        return FALSE;
    CZUVIGraphicsManagerD2D manager;
    return LayerClips(manager, surface) && GeometriesCombineAndCurve(manager, surface) &&
           DashesHaveGaps(manager, surface);
}
