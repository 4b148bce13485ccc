#pragma once
// The 3-D engine that draws with OpenGL 1.x into an off-screen surface with a depth buffer, then
// copies the picture into the chart's graphics manager. OpenGL is loaded at run time, so where it
// is missing or does not start the factory answers the software engine instead.

#include "uilib/chart/engine3d/ZUVIEngine3D.h"

class CZUVIEngine3DOpenGL : public CZUVIEngine3D
{
    DECLARE_DYNCREATE(CZUVIEngine3DOpenGL)

public:
    CZUVIEngine3DOpenGL() = default;
    ~CZUVIEngine3DOpenGL() override;
    CZUVIEngine3DOpenGL(const CZUVIEngine3DOpenGL&) = delete;
    CZUVIEngine3DOpenGL& operator=(const CZUVIEngine3DOpenGL&) = delete;

    void Release() override;
    int GetEngineType() const override { return EngineOpenGL; }
    // Only a started engine has a depth buffer; a failed context switch leaves the renderers'
    // back-to-front order to do the work.
    BOOL NeedsSorting() const override { return !m_bInitialized; }
    BOOL Initialize(BOOL windowMode) override;
    void SetWindowMode(BOOL windowMode) override;
    BOOL IsWindowMode() const override { return m_bWindowMode; }
    void SetViewport(const CZUVIRect& rect, double nearest, double farthest) override;
    void SetBackgroundColor(const CZUVIColor& color) override;
    CZUVIGraphicsManager* BeginDraw(CZUVIGraphicsManager* pGM) override;
    void EndDraw(const CZUVIRect& destination, CZUVIGraphicsManager* pGM) override;
    BOOL EnableAntialiasing(BOOL enable) override;
    void SetNormal(double x, double y, double z) override;
    void DrawLine(const CZUVIPoint& from, const CZUVIPoint& to, CZUVIBrush& brush, double width = 1.,
                  const CZUVIStrokeStyle* pStyle = nullptr) override;
    void DrawLines(const CZUVIPointsArray& points, CZUVIBrush& brush, double width = 1.,
                   const CZUVIStrokeStyle* pStyle = nullptr) override;
    void FillGeometry(CZUVIGeometry& geometry, CZUVIBrush& brush) override;
    void FillPolygon(const CZUVIPointsArray& points, CZUVIBrush& brush) override;
    void DrawPolygon(const CZUVIPointsArray& points, CZUVIBrush& brush, double width = 1.) override;
    void DrawQuadrangle(const CZUVIPoint& p1, const CZUVIPoint& p2, const CZUVIPoint& p3, const CZUVIPoint& p4,
                        CZUVIBrush& fill, CZUVIBrush& line, double width) override;

protected:
    virtual BOOL CreateDummyWindow();
    virtual BOOL CreateContext(HDC hDC);
    virtual void SetupRenderState();
    virtual BOOL SetPixelFormat(HDC hDC, DWORD flags);
    virtual BOOL CreateBitmap(int width, int height);

private:
    BOOL CreateSurface();
    // A hidden window's surface keeps the size it had when it got its pixel format (so under
    // Wine): a new size needs a new window and context.
    BOOL RebuildWindowSurface(int width, int height);
    // A known quad drawn and read back: a driver that starts but draws wrong counts as failed.
    BOOL DrawsKnownQuad();
    void SetColor(const CZUVIBrush& brush);
    // The next colour is sent whatever it is (another colour was set behind SetColor's back).
    void ForgetSentColour();
    void SendNormal();
    // Lines and plain triangles drawn one after another share one glBegin (a frame of thousands of
    // them is mostly calls into the driver): anything else drawn or set closes it first.
    void OpenPrimitives(unsigned mode);
    void ClosePrimitives();
    void DrawVertices(unsigned mode, const CZUVIPoint* points, INT_PTR count, CZUVIBrush& brush, double width);
    void FillVertices(const CZUVIPoint* points, int count, CZUVIBrush& brush);
    // A gradient side as pieces whose corners carry the gradient's colours.
    void FillShadedPieces(const CZUVIPoint* points, int count, const CZUVIBrush& brush, double alpha);
    void CopyPicture(const CZUVIRect& destination, CZUVIGraphicsManager* pGM);

    HWND m_hDummyWnd = nullptr;
    HGLRC m_hRC = nullptr;
    HDC m_hDC = nullptr;
    BOOL m_bWindowMode = TRUE;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOldBitmap = nullptr;
    int m_nSurfaceWidth = 0;
    int m_nSurfaceHeight = 0;
    double m_normal[3] = {0., 0., 1.};
    // The context's line width; below 0 while unknown.
    float m_fLineWidth = -1.f;
    // The context's current colour (red below 0 while unknown) and whether it has m_normal.
    double m_sentColour[4] = {-1., 0., 0., 0.};
    BOOL m_bNormalSent = FALSE;
    // The mode of the glBegin left open, or none (all bits set).
    unsigned m_nOpenPrimitive = 0xFFFFFFFF;
};
