#pragma once
// The 3-D engine that draws with OpenGL 1.x into an off-screen surface with a depth buffer, then
// copies the picture into the chart's graphics manager. OpenGL is loaded at run time, so where it
// is missing or does not start the factory answers the software engine instead.

#include "platform/mfc/MfcFlatTable.h"
#include "uilib/chart/engine3d/ZUVIEngine3D.h"

#include <array>
#include <vector>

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
    // The colour a brush is drawn in, its opacity with the pass' applied.
    void ColourOf(const CZUVIBrush& brush, double rgba[4]) const;
    void SetColor(const CZUVIBrush& brush);
    // The next colour is sent whatever it is (another colour was set behind SetColor's back).
    void ForgetSentColour();
    void SendNormal();
    // Plain polygons filled one after another are gathered as triangles, and single lines drawn one
    // after another as lines, into one array drawn by one call (a frame of thousands of them would
    // otherwise be mostly calls into the driver, a vertex each). Lines from an array are drawn as
    // those sent one by one, given each vertex's colour and no normal array (a normal array is what
    // changed them). Anything else drawn or set draws or closes them first.
    static BOOL IsGathered(unsigned mode);
    void OpenPrimitives(unsigned mode);
    void ClosePrimitives();
    // The index of the vertex added.
    unsigned AddToBatch(const CZUVIPoint& point, const double rgba[4]);
    // The index of the last vertex gathered where it is this one, else of this one added.
    unsigned StartAtLast(const CZUVIPoint& point, const double rgba[4]);
    // Records the single line; FALSE where the picture has it already: the edge two neighbouring
    // cells share comes from each of them. Drawn twice, a translucent or smoothed line is blended
    // over itself, heavier than the lines drawn once; drawn once, every line of a mesh has one
    // weight and the driver sets up half as many.
    BOOL AddDrawnLine(const CZUVIPoint& from, const CZUVIPoint& to, const CZUVIBrush& brush, double width);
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
    // The mode of the glBegin left open or of the triangles or lines being gathered, or none (all
    // bits set).
    unsigned m_nOpenPrimitive = 0xFFFFFFFF;
    // A gathered vertex as the context's arrays read it. It carries no normal: the context does not
    // light, and a normal array changes the lines drawn after it.
    struct BatchVertex
    {
        float position[3];
        float colour[4];
    };
    // Kept between frames, so that their storage is reused: the gathered vertices, and the
    // triangles' or lines' corners as indices into them.
    std::vector<BatchVertex> m_arBatch;
    std::vector<unsigned> m_arBatchIndices;
    // The single lines of the picture being drawn, each as the context takes it: its ends in
    // single precision (the lesser first, so that a line given from either end is one), its colour
    // and its width.
    using DrawnLine = std::array<float, 11>;
    // The zeros of either sign compare equal, so they hash alike.
    struct DrawnLineTraits
    {
        static size_t Hash(const DrawnLine& line);
        static bool Equal(const DrawnLine& a, const DrawnLine& b) { return a == b; }
    };
    // A surface gives thousands of lines a frame, which a set of nodes would allocate and free one
    // by one: the table keeps its slots from picture to picture.
    CFlatTable<DrawnLine, bool, DrawnLineTraits> m_drawnLines;
};
