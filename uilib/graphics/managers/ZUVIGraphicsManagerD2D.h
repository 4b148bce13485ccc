#pragma once
// The Direct2D graphics manager: draws through a DC render target bound to a device context,
// measures and draws text with DirectWrite and decodes images with WIC. The three are reached at
// run time only, once per process, by a probe that also draws a small test image to check that
// Direct2D really renders here. Resources become Direct2D objects: brushes, stroke styles, path
// and shape geometries, bitmaps, and DirectWrite text formats.

// Methods that return structures follow the platform's calling convention only in this form.
#ifndef WIDL_EXPLICIT_AGGREGATE_RETURNS
#define WIDL_EXPLICIT_AGGREGATE_RETURNS
#endif

#include "platform/mfc/MfcGdi.h"
#include "uilib/graphics/managers/ZUVIComOwner.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"

#include <d2d1.h>
#include <dwrite.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

struct IWICImagingFactory;
struct IWICBitmapSource;

class CPrintInfo;
class CZUVIArcSegment;
class CZUVIGeometryGroup;

class CZUVIGraphicsManagerD2D : public CZUVIGraphicsManager
{
    DECLARE_DYNCREATE(CZUVIGraphicsManagerD2D)

public:
    // With a device context the manager is bound and already drawing.
    CZUVIGraphicsManagerD2D(CDC* pDC = nullptr, BOOL doubleBuffering = TRUE,
                            const CZUVIGraphicsManagerParams* params = nullptr);
    // An off-screen manager; CreateOffScreenManager makes them.
    CZUVIGraphicsManagerD2D(const CZUVIRect& rect, CZUVIImage* pImage);
    ~CZUVIGraphicsManagerD2D() override;

    // The process-wide probe: loads Direct2D, DirectWrite and WIC once and checks by a test
    // drawing that Direct2D renders. A machine where it does not is never probed again.
    static BOOL InitializeD2D(D2D1_FACTORY_TYPE d2dFactoryType = D2D1_FACTORY_TYPE_SINGLE_THREADED,
                              DWRITE_FACTORY_TYPE writeFactoryType = DWRITE_FACTORY_TYPE_ISOLATED);
    // Releases the process-wide objects; the library's clean-up calls it at exit.
    static void ReleaseD2D();
    // Whether what the library relies on beyond the probe works here: a layer clips, geometries
    // combine and a dashed stroke has gaps. Tried once per process, on the first call.
    static BOOL HasFullFeatureSet();

    // Binding takes the window's client area; a DC of no window fails the bind. A printer DC is
    // bound with the page of the print info when one is set, else with the printable area. A mask
    // layer shows its content as far as the brush's paint over the geometry is luminous, pixel by
    // pixel.
#include "uilib/graphics/managers/ZUVIGraphicsManagerOverrides.inl"

    BOOL IsValid() const override
    {
        return InitializeD2D();
    }
    // Set by a visual control for the time it prints through the manager.
    void SetPrintInfo(CPrintInfo* pInfo)
    {
        m_pPrintInfo = pInfo;
    }
    CPrintInfo* GetPrintInfo() const
    {
        return m_pPrintInfo;
    }
    // Flag 5 clips to the rectangle itself; any other clip is a layer cut by the area (exclusion
    // by its complement), so that clips nest and each release ends the innermost.
    void SetClipRect(const CZUVIRect& rect, int combineMode = 1) override;
    void SetBrushOpacity(CZUVIBrush& brush) override;
    HBITMAP ExportImageToBitmap(CZUVIImage& image) override;
    LPVOID CreateStrokeStyle(CZUVIStrokeStyle& style) override;
    void DestroyStrokeStyle(CZUVIStrokeStyle& style) override;

    void EnableAntialiasing(BOOL enable = TRUE) override;
    BOOL IsAntialiasingEnabled() const override;
    BOOL IsBindFailed() const override
    {
        return m_bBindFailed;
    }
    BOOL IsLastDrawLost() const override
    {
        return m_bLastDrawLost;
    }

    void FillGeometryPair(CZUVIBrush& brush, CZUVIGeometry& geometry1, CZUVIGeometry& geometry2) override;
    // A plain opaque colour fills a batch of rectangles, and strokes a batch of axis-parallel lines,
    // as the figures of a few paths: Wine's Direct2D spends a geometry and a draw on every call,
    // over a millisecond for each leaf of a large tree map.
    void FillRectangles(const std::vector<CZUVIRect>& rects, CZUVIBrush& brush) override;
    void FillRectangleSets(const std::vector<RectangleFill>& fills) override;
    void DrawLineSegments(const std::vector<CZUVIPoint>& ends, CZUVIBrush& brush, double width = 1.,
                          const CZUVIStrokeStyle* pStyle = nullptr) override;

    // The DC render target, on which device resources are made (also while off-screen).
    virtual ID2D1RenderTarget* GetRenderTarget() const;

    // A premultiplied Direct2D bitmap of a GDI bitmap, or null.
    ID2D1Bitmap* CreateBitmapFromHBITMAP(HBITMAP bitmap, BOOL ignoreAlpha);
    IDWriteTextFormat* CreateTextFormatFromLogFont(const LOGFONTW& logFont, const CString& locale);

    // Process-wide switches: nearly axis-parallel lines and rectangles are aligned to pixel
    // centres; measured widths include trailing white space; text formats come from GDI fonts.
    static inline BOOL m_bAlignLinesToPixels = TRUE;
    static inline BOOL m_bAlignRectanglesToPixels = TRUE;
    static inline BOOL m_bMeasureTrailingWhitespace = FALSE;
    static inline BOOL m_bUseGdiFontInterop = FALSE;
    // The radians of MakeRotationMatrix about a centre (a positive angle turns counter-clockwise).
    static D2D1_MATRIX_3X2_F MakeRotationMatrix(double angle, const CZUVIPoint& centre);

protected:
    // After a lost device: drops every realised resource and binds a new DC render target where
    // the old one was bound.
    void RecreateRenderTarget();

private:
    static constexpr int kGradientBevel = 16;
    // Wine's Direct2D pads every gradient and Direct2D has no focal radius: a repeated or reflected
    // gradient of stops is laid out by its stops over this many periods on each side of its own
    // (outward from a radial one's focus), and a focal radius by where the stops begin.
    static constexpr int kSpreadPeriods = 16;
    // The span of the gradient's own offsets that the realised gradient runs over, from its start
    // to its end; 0 to 1 for a gradient drawn as it is.
    static void GetLaidOutSpan(const CZUVIBrush& brush, double& from, double& to);

    // --- process-wide state ---
    static inline HMODULE m_hinstD2DDLL = nullptr;
    static inline HMODULE m_hinstDWriteDLL = nullptr;
    static inline ID2D1Factory* m_pD2DFactory = nullptr;
    static inline IDWriteFactory* m_pWriteFactory = nullptr;
    static inline IWICImagingFactory* m_pWICFactory = nullptr;
    static inline IDWriteGdiInterop* m_pGdiInterop = nullptr;
    static inline float m_fDpiX = 96.f;
    static inline float m_fDpiY = 96.f;
    static inline BOOL m_bD2DInitialized = FALSE;
    static inline BOOL m_bD2DFailed = FALSE;
    static inline BOOL m_bUseSoftwareRendering = FALSE;
    // -1 until tried, then whether the feature test passed.
    static inline int s_nFullFeatureSet = -1;

    static BOOL LoadFactories(D2D1_FACTORY_TYPE d2dFactoryType, DWRITE_FACTORY_TYPE writeFactoryType);
    static void ReadDesktopDpi();
    // One drawing of the 9 x 9 test image; false when a pixel is not the test colour.
    static BOOL RenderTestPasses();
    static BOOL RunFeatureTest();

    // --- surface ---
    void CreateDCRenderTarget();
    BOOL BindPrintDC(const CRect& rect);
    void DeliverOffScreen();
    void PrintAndReleasePrintDC();
    void ReleasePrintDC();
    CZUVIGraphicsManagerD2D* Root();

    // --- conversions; in shadow mode points and rectangles move by the shadow offset ---
    D2D1_POINT_2F ToD2DPoint(const CZUVIPoint& point, BOOL align = FALSE) const;
    D2D1_RECT_F ToD2DRect(const CZUVIRect& rect, BOOL align = FALSE) const;
    D2D1_ELLIPSE ToD2DEllipse(const CZUVIEllipse& ellipse, BOOL align = FALSE) const;
    D2D1_ROUNDED_RECT ToD2DRoundedRect(const CZUVIRoundedRect& rect, BOOL align = FALSE) const;
    static D2D1_COLOR_F ToD2DColor(const CZUVIColor& color);
    static D2D1_MATRIX_3X2_F ToD2DMatrix(const CZUVITransformMatrix& matrix, const CZUVISize& size);
    // The first, then the second, in Direct2D's row-vector order.
    static D2D1_MATRIX_3X2_F Multiply(const D2D1_MATRIX_3X2_F& first, const D2D1_MATRIX_3X2_F& second);
    static D2D1_MATRIX_3X2_F Translation(float dx, float dy);

    // --- drawing helpers ---
    // The realised brush fitted to the rectangle (or to the fill-bounds override), or null.
    ID2D1Brush* PrepareBrush(CZUVIBrush& brush, const CZUVIRect& rect, int gradientType);
    ID2D1Brush* PrepareLineBrush(CZUVIBrush& brush, const CZUVIPoint& from, const CZUVIPoint& to, int gradientType);
    void SetLinearGradientPoints(ID2D1Brush* realised, const CZUVIPoint& start, const CZUVIPoint& end,
                                 int gradientType);
    void SetGradientGeometry(ID2D1Brush* realised, const CZUVIRect& rect, int gradientType);
    void ApplyGradientStops(CZUVIBrush& brush, ID2D1Brush* realised, const CZUVIRect& rect);
    void ApplyBrushTransforms(CZUVIBrush& brush, ID2D1Brush* realised, const CZUVIRect& rect);
    ID2D1StrokeStyle* GetStrokeStyle(const CZUVIStrokeStyle* pStyle);
    // A brush drawn at its own opacity times the global opacity for one call.
    class GlobalOpacityScope;
    // One open figure of arcs from the point through each end in turn.
    void DrawArcPath(const D2D1_POINT_2F& from, std::initializer_list<D2D1_POINT_2F> ends, const D2D1_SIZE_F& radii,
                     BOOL clockwise, BOOL largeArc, CZUVIBrush& brush, double width, const CZUVIStrokeStyle* pStyle);
    void DrawOrFillGeometry(CZUVIGeometry& geometry, CZUVIBrush& brush, const double* pWidth,
                            const CZUVIStrokeStyle* pStyle);
    // Overlaps of a batch drawn at once are painted once: only an opaque plain colour looks the same.
    BOOL IsPlainOpaque(const CZUVIBrush& brush) const;
    // Areas (placed on the target) of one opaque plain brush.
    struct AreaFill
    {
        const std::vector<D2D1_RECT_F>* pAreas;
        CZUVIBrush* pBrush;
    };
    // The areas of each fill in turn, as one bitmap where that serves, else as the figures of a few
    // paths; FALSE when a path could not be made, and the caller draws them one by one (over them:
    // the colours are opaque).
    BOOL FillAreasAtOnce(const std::vector<AreaFill>& fills);
    BOOL FillAreasByPaths(const std::vector<D2D1_RECT_F>& areas, CZUVIBrush& brush);
    // Wine's Direct2D takes over half a millisecond to close a path of a few dozen rectangles, and
    // fills them without smoothing: the pixels whose centres they cover. Many of them are then
    // drawn as one bitmap of those pixels (in bounds, on the target's pixels), where the pixels
    // come out as the paths give them (asked once, by RastersAreasAsPaths); FALSE when the bitmap
    // could not be made, with nothing drawn.
    BOOL FillAreasByBitmap(const std::vector<AreaFill>& fills, const CRect& bounds, const D2D1_POINT_2F& offset);
    // The target's pixels into which the areas fall (empty where none does), and the step from the
    // areas to them: none where the target turns, scales or moves by a fraction, is not at 96 dots an inch, or draws
    // shadows.
    std::optional<CRect> BitmapBounds(const std::vector<AreaFill>& fills, D2D1_POINT_2F& offset) const;
    // Asked once, on a small surface: rectangles with edges at awkward fractions, in two colours
    // overlapping, come out alike filled as paths and as a bitmap.
    static BOOL RastersAreasAsPaths();
    // Pieces of lines along x (as rectangles) joined where they touch or overlap on the same line.
    static void JoinLinePieces(std::vector<D2D1_RECT_F>& pieces);
    void DrawTextWithLayout(const CString& text, const CZUVIRect& rect, IDWriteTextFormat* format,
                            const CZUVITextFormat& textFormat, ID2D1Brush* brush, D2D1_DRAW_TEXT_OPTIONS options);

    // --- realisation helpers ---
    ID2D1Brush* CreateColorBrush(CZUVIBrush& brush, const D2D1_BRUSH_PROPERTIES& properties);
    BOOL CreateBevelBrush(CZUVIBrush& brush);
    ID2D1Geometry* BuildGeometry(CZUVIGeometry& geometry);
    // One figure of a polygon, spline, path, rectangle, rounded rectangle or ellipse geometry, or
    // those of a group of them.
    void AddFigure(ID2D1GeometrySink* sink, CZUVIGeometry& geometry);
    void AddShapeFigure(ID2D1GeometrySink* sink, CZUVIGeometry& geometry);
    // An elliptic arc, its points already placed on the target, as cubic Beziers of at most a
    // quarter turn each: Wine's Direct2D builds no arcs.
    static void AddArcBeziers(ID2D1GeometrySink* sink, const CZUVIPoint& from, const CZUVIArcSegment& arc);
    // The point where ToD2DPoint puts it, as a point of the library.
    CZUVIPoint Placed(const CZUVIPoint& point) const;
    ID2D1Bitmap* CreateAdjustedImage(CZUVIImage& image);
    ID2D1Bitmap* LoadImageBitmap(CZUVIImage& image);
    ID2D1Bitmap* LoadResourceBitmap(CZUVIImage& image, double scale);
    // The Direct2D copy of a rendered SVG bitmap, which is deleted.
    ID2D1Bitmap* ConvertSvgExport(HBITMAP exported);
    // A premultiplied bitmap of a decoded frame or icon, at the image's requested size or scaled.
    ID2D1Bitmap* ConvertFrame(IWICBitmapSource* source, const CZUVIImage& image, double scale);
    ID2D1Bitmap* BitmapFromWicSource(IWICBitmapSource* source, BOOL convert);
    // A layer is a target of its own that takes the drawing until it ends and is then composed
    // onto the target below, cut by a geometry and faded: Wine's Direct2D pushes no layers. Its
    // target covers only what its cut's bounds keep of the target below (all of it without a
    // cut): a target as large as the surface costs Wine's Direct2D as much as the surface does.
    struct Layer
    {
        ID2D1RenderTarget* pBelow = nullptr;
        CZUVIComOwner<ID2D1BitmapRenderTarget> pTarget;
        // In the world the layer began in; null cuts nothing.
        CZUVIComOwner<ID2D1Geometry> pCut;
        // The world of the target below when the layer began; the layer's own target draws in it
        // moved by the offset.
        D2D1_MATRIX_3X2_F world{};
        // Where the layer target's corner lies on the target below.
        D2D1_POINT_2F offset{};
        float opacity = 1.f;
        // A clip area, ended by ReleaseClipArea rather than EndLayer.
        BOOL bClip = FALSE;
        // Its alpha masks the layer's pixels where they lie; null masks nothing.
        CZUVIComOwner<ID2D1BitmapRenderTarget> pMask;
    };
    // False (nothing pushed) when no target of the layer's own can be made.
    BOOL PushLayer(ID2D1Geometry* cut, float opacity, BOOL bClip);
    // What the cut's bounds keep of the current target, in whole pixels; all of it without a cut.
    D2D1_RECT_F LayerArea(ID2D1Geometry* cut) const;
    // Where the current target's corner lies on the surface: the sum of the open layers' offsets.
    D2D1_POINT_2F CurrentOrigin() const;
    // The current target's world as the surface sees it, and set from such a world.
    D2D1_MATRIX_3X2_F GetWorld() const;
    void SetWorld(const D2D1_MATRIX_3X2_F& world);
    // The brush's luminance painted as alpha over the geometry, on a target like the current one.
    CZUVIComOwner<ID2D1BitmapRenderTarget> PaintLuminanceMask(CZUVIGeometry& geometry, const CZUVIBrush& brush);
    // What the step paints, under the current world, on a target like the current one: a mask.
    CZUVIComOwner<ID2D1BitmapRenderTarget> PaintMask(const std::function<void()>& paint);
    // Clips to the union of the members, each by its own fill rule: one geometry cannot hold
    // figures that fill by different rules, so the union is a mask.
    void ClipToUnion(CZUVIGeometryGroup& group);
    // A clip that keeps nothing.
    void PushEmptyCut();
    void PopLayer();
    // Ends the innermost layer of the kind, with the layers begun inside it.
    void EndLayerOfKind(BOOL bClip);
    void PopClipRect();
    void MultiplyBy(const D2D1_MATRIX_3X2_F& matrix);

    std::unique_ptr<CZUVIGraphicsManagerParams> m_Params;
    CDC* m_pBoundDC = nullptr;
    CRect m_rectBound;
    CZUVIComOwner<ID2D1DCRenderTarget> m_pDCRenderTarget;
    CZUVIComOwner<ID2D1BitmapRenderTarget> m_pOffScreenTarget;
    ID2D1RenderTarget* m_pCurrentRenderTarget = nullptr;
    std::vector<Layer> m_layers;
    // The target an axis-aligned clip was pushed on, or null.
    ID2D1RenderTarget* m_pClipRectTarget = nullptr;
    BOOL m_bBindFailed = FALSE;
    // The last EndDraw failed, so the target does not hold the pass.
    BOOL m_bLastDrawLost = FALSE;
    CBitmap m_PrintBitmap;
    CDC m_PrintDC;
    HGDIOBJ m_hPrintDCOldBitmap = nullptr;
    CPrintInfo* m_pPrintInfo = nullptr;
    std::vector<D2D1_MATRIX_3X2_F> m_TransformStack;
};
