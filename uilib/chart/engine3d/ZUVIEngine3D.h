#pragma once
// The 3-D engine the chart's 3-D view draws through. This class is the interface and the software
// engine: it forwards every call to the graphics manager of the drawing pass, the renderers having
// projected the points and sorted the sides back to front.

#include "platform/mfc/MfcObject.h"
#include "uilib/chart/engine3d/ZUVIDibTarget.h"
#include "uilib/graphics/types/ZUVIColor.h"
#include "uilib/graphics/types/ZUVIPointsArray.h"
#include "uilib/graphics/types/ZUVIRect.h"

#include <vector>

class CZUVIBrush;
class CZUVIGeometry;
class CZUVIGraphicsManager;
class CZUVIStrokeStyle;

class CZUVIEngine3D : public CObject
{
    DECLARE_DYNCREATE(CZUVIEngine3D)

public:
    enum
    {
        EngineSoftware = 0,
        EngineOpenGL = 1,
    };

    CZUVIEngine3D() = default;
    ~CZUVIEngine3D() override { m_bInitialized = FALSE; }

    // An engine of the kind, initialised; a kind that cannot start gives a software engine. The
    // caller owns it.
    static CZUVIEngine3D* CreateEngine(int kind, BOOL windowMode);
    // The candidate initialised, or, when it cannot start, deleted and replaced by a software
    // engine. The caller owns the result.
    static CZUVIEngine3D* InitializeOrFallBack(CZUVIEngine3D* pCandidate, BOOL windowMode);
    // Whether the views ask for the OpenGL engine's window surface rather than its memory one.
    static void SetOpenGLWindowMode(BOOL windowMode) { s_bOpenGLWindowMode = windowMode; }
    static BOOL IsOpenGLWindowMode() { return s_bOpenGLWindowMode; }

    virtual void Release() { m_bInitialized = FALSE; }
    virtual int GetEngineType() const { return EngineSoftware; }
    virtual BOOL NeedsSorting() const { return TRUE; }
    virtual BOOL Initialize(BOOL windowMode);
    virtual void SetWindowMode(BOOL) {}
    virtual BOOL IsWindowMode() const { return FALSE; }
    virtual void SetViewport(const CZUVIRect& rect, double nearest, double farthest);
    virtual void SetBackgroundColor(const CZUVIColor& color) { m_clrBackground = color; }
    virtual CZUVIGraphicsManager* BeginDraw(CZUVIGraphicsManager* pGM);
    virtual void EndDraw(const CZUVIRect& destination, CZUVIGraphicsManager* pGM);
    virtual BOOL EnableAntialiasing(BOOL enable);
    virtual void SetNormal(double, double, double) {}
    virtual void DrawLine(const CZUVIPoint& from, const CZUVIPoint& to, CZUVIBrush& brush, double width = 1.,
                          const CZUVIStrokeStyle* pStyle = nullptr);
    virtual void DrawLines(const CZUVIPointsArray& points, CZUVIBrush& brush, double width = 1.,
                           const CZUVIStrokeStyle* pStyle = nullptr);
    virtual void FillGeometry(CZUVIGeometry& geometry, CZUVIBrush& brush);
    virtual void FillPolygon(const CZUVIPointsArray& points, CZUVIBrush& brush);
    virtual void DrawPolygon(const CZUVIPointsArray& points, CZUVIBrush& brush, double width = 1.);
    virtual void DrawQuadrangle(const CZUVIPoint& p1, const CZUVIPoint& p2, const CZUVIPoint& p3, const CZUVIPoint& p4,
                                CZUVIBrush& fill, CZUVIBrush& line, double width);

    BOOL IsInitialized() const { return m_bInitialized; }
    const CZUVIRect& GetViewport() const { return m_rectViewport; }
    CZUVIGraphicsManager* GetGraphicsManager() const { return m_pGM; }

    BOOL m_bWallFace = FALSE;
    BOOL m_bSurface = FALSE;
    BOOL m_bForceOpaque = FALSE;
    // 0 or more: the drawing opacity of a pass.
    double m_dblOpacity = -1.;
    // Sets the pass' drawing opacity (below 0: none) and hands it to the bound manager.
    void SetPassOpacity(double opacity);
    // What the pass' opacity multiplies a fill's own by.
    double GetPassOpacityFactor() const { return m_dblOpacity >= 0. ? m_dblOpacity : 1.; }

protected:
    // The polygon as the rectangles of a GDI region: the fill that works on every back-end.
    void FillPolygonByRegion(const CZUVIPointsArray& points, CZUVIBrush& brush);
    // An opaque colour or gradient along one axis straight into the pixels under the GDI manager,
    // where the manager's own fill selects a clip region and, for a gradient, fills dozens of
    // solid bands a side. FALSE where the manager must fill.
    BOOL FillOnDevice(const CZUVIPointsArray& points, const CZUVIBrush& brush);
    // A side straight into the GDI+ manager's canvas, where the manager's fill works out the colour
    // of every pixel of the side's box. FALSE where the manager must fill.
    BOOL FillOnCanvas(const CZUVIPointsArray& points, CZUVIBrush& brush);

    BOOL m_bInitialized = FALSE;
    CZUVIRect m_rectViewport;
    CZUVIColor m_clrBackground;
    CZUVIGraphicsManager* m_pGM = nullptr;
    // The row order of the bitmap the sides of this drawing are written into.
    CZUVIDibTarget::KnownRows m_knownRows;

private:
    // The corners DrawQuadrangle hands on, kept so that their storage is reused.
    CZUVIPointsArray m_arQuadrangle;
    // A polygon's corners in device pixels and its region's rectangles, kept as those above: a
    // surface fills tens of thousands of polygons a frame.
    std::vector<POINT> m_deviceCorners;
    std::vector<CZUVIRect> m_regionRects;
    static inline BOOL s_bOpenGLWindowMode = FALSE;
};
