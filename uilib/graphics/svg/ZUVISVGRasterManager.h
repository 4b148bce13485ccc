#pragma once
// A graphics manager that draws an SVG document's small renders itself, without a device context:
// anti-aliased fills and strokes of geometries in solid paints and the gradients of stops, clips
// and translucent layers, all blended in premultiplied form on a 32-bit surface of its own. Under
// Wine a GDI+ call costs a small icon more than its pixels do; here a call costs what it draws.
// What it cannot draw as asked (text, images, masks, the other paints, dash styles and calls)
// it only records, so that the render is made the usual way instead. It counts as the kind it
// stands in for, whose draw weights bound the document's drawing.

#include "uilib/graphics/geometry/ZUVIWorldTransform.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/svg/ZUVISVGCoverage.h"
#include "uilib/graphics/svg/ZUVISVGRasterPath.h"

#include <vector>

class CZUVISVGRasterManager : public CZUVIGraphicsManager
{
public:
    // The largest side it draws: the 16 to 48 pixel images of toolbars, ribbons and menus at up
    // to twice their size. Its clips and layers each take a surface of their own, and larger
    // renders are few.
    static constexpr int kMaxSide = 64;

    CZUVIGraphicsManager* CreateOffScreenManager(const CZUVIRect& rect, CZUVIImage* pImage) override;
    void BindDC(CDC* pDC, const CRect& rect) override;
    void BindDCEx(CDC* pDC, BOOL doubleBuffering) override;
    BOOL BeginDraw() override;
    void EndDraw() override;
    void Clear(const CZUVIColor& color = CZUVIColor()) override;

    void DrawLine(const CZUVIPoint& from, const CZUVIPoint& to, CZUVIBrush& brush, double width = 1.,
                  const CZUVIStrokeStyle* pStyle = nullptr) override;
    void DrawLines(const CZUVIPointsArray& points, CZUVIBrush& brush, double width = 1.,
                   const CZUVIStrokeStyle* pStyle = nullptr) override;
    void DrawRectangle(const CZUVIRect& rect, CZUVIBrush& brush, double width = 1.,
                       const CZUVIStrokeStyle* pStyle = nullptr) override;
    void DrawScatter(const CZUVIPointsArray& points, CZUVIBrush& brush, double size = 1.,
                     const CZUVIStrokeStyle* pStyle = nullptr) override;
    void FillRectangle(const CZUVIRect& rect, CZUVIBrush& brush) override;
    void DrawRoundedRectangle(const CZUVIRoundedRect& rect, CZUVIBrush& brush, double width = 1.,
                              const CZUVIStrokeStyle* pStyle = nullptr) override;
    void FillRoundedRectangle(const CZUVIRoundedRect& rect, CZUVIBrush& brush) override;
    void DrawEllipse(const CZUVIEllipse& ellipse, CZUVIBrush& brush, double width = 1.,
                     const CZUVIStrokeStyle* pStyle = nullptr) override;
    void FillEllipse(const CZUVIEllipse& ellipse, CZUVIBrush& brush) override;
    void DrawArc(const CZUVIPoint& from, const CZUVIPoint& to, double radiusX, double radiusY, BOOL clockwise,
                 BOOL largeArc, CZUVIBrush& brush, double width = 1.,
                 const CZUVIStrokeStyle* pStyle = nullptr) override;
    void DrawArcEx(const CZUVIEllipse& ellipse, double startAngle, double finishAngle, BOOL clockwise,
                   CZUVIBrush& brush, double width = 1., const CZUVIStrokeStyle* pStyle = nullptr) override;
    void DrawGeometry(CZUVIGeometry& geometry, CZUVIBrush& brush, double width = 1.,
                      const CZUVIStrokeStyle* pStyle = nullptr) override;
    void FillGeometry(CZUVIGeometry& geometry, CZUVIBrush& brush) override;
    void DrawImage(CZUVIImage& image, const CZUVIPoint& point, const CZUVISize& size = CZUVISize(), double opacity = 1.,
                   int interpolation = InterpolationLinear, const CZUVIRect& sourceRect = CZUVIRect()) override;
    void DrawText(const CString& text, const CZUVIRect& rect, CZUVITextFormat& textFormat, CZUVIBrush& brush) override;
    CZUVISize GetTextSize(const CString& text, CZUVITextFormat& textFormat, double width = 0.,
                          BOOL ignoreTextRotation = FALSE) override;

    void SetClipArea(CZUVIGeometry& geometry, int combineMode = 1) override;
    void ReleaseClipArea() override;
    void BeginLayer(CZUVIGeometry& geometry, double opacity = 1.,
                    const CZUVITransformMatrix* pMaskTransform = nullptr) override;
    void BeginMaskLayer(CZUVIGeometry& geometry, CZUVIBrush& brush,
                        const CZUVITransformMatrix* pMaskTransform = nullptr) override;
    void EndLayer() override;

    void CombineGeometry(CZUVIGeometry& result, CZUVIGeometry& geometry1, CZUVIGeometry& geometry2,
                         int combineMode) override;
    CZUVIRect GetGeometryBoundingRect(CZUVIGeometry& geometry) override;
    LPVOID CreateGeometry(CZUVIGeometry& geometry) override;
    void DestroyGeometry(CZUVIGeometry& geometry) override;
    LPVOID CreateTextFormat(CZUVITextFormat& textFormat) override;
    void DestroyTextFormat(CZUVITextFormat& textFormat) override;
    LPVOID CreateBrush(CZUVIBrush& brush) override;
    void DestroyBrush(CZUVIBrush& brush) override;
    LPVOID CreateImage(CZUVIImage& image) override;
    void DestroyImage(CZUVIImage& image) override;
    CZUVISize GetImageSize(CZUVIImage& image) override;
    BOOL CopyImage(CZUVIImage& source, CZUVIImage& destination, const CZUVIRect& sourceRect = CZUVIRect()) override;

    BOOL IsTransformSupported() const override { return TRUE; }
    void GetTransform() override;
    BOOL SetTransform() override;
    void ResetTransform() override;
    void SetRotateTransform(double angle, const CZUVIPoint& centre) override;
    void SetScaleTransform(const CZUVISize& scale, const CZUVIPoint& centre) override;
    void SetTranslateTransform(const CZUVISize& offset) override;
    void MultiplyTransform(const CZUVITransformMatrix& matrix) override;

    // A surface of the size (each side 1 to kMaxSide), all transparent.
    CZUVISVGRasterManager(int standInKind, SIZE size);
    // Its lists' rings are given back for the next render's.
    ~CZUVISVGRasterManager() override;

    BOOL IsValid() const override { return TRUE; }
    void SetBrushOpacity(CZUVIBrush&) override {}
    // Always smoothed.
    void EnableAntialiasing(BOOL enable = TRUE) override;
    BOOL IsAntialiasingEnabled() const override { return TRUE; }

    // Whether everything asked so far was drawn as asked.
    BOOL IsExact() const { return !m_bInexact; }
    // A new bottom-up 32-bit bitmap of the surface, premultiplied; null when none could be made.
    HBITMAP CreateBitmap() const;

private:
    using Affine = CZUVIGeometryPlacement::Affine;
    using Ring = CZUVISVGRasterPath::Ring;
    // A translucent group drawn on a surface of its own, blended on the one below at its end.
    struct Layer
    {
        std::vector<float> pixels;
        double opacity;
        BOOL bClipped;
    };

    void MarkInexact() { m_bInexact = TRUE; }
    // Curves are cut finely enough to keep within a twentieth of a pixel on the surface.
    double UserTolerance() const;
    // The figures of the geometry in its user space; FALSE (marked) for a kind it cannot draw.
    BOOL FlattenInUserSpace(const CZUVIGeometry& geometry, std::vector<CZUVISVGRasterPath::Figure>& figures);
    void AddDeviceRing(const Ring& ring);
    static CZUVIRect BoundsOf(const std::vector<CZUVISVGRasterPath::Figure>& figures);
    // The pixels the coverage's rings cover, by the rule, under the clips.
    CZUVISVGCoverage::Box FillCoverage(bool bNonZero);
    // Blends the brush on over the covered box; gradients are laid out over the user-space box.
    void Paint(const CZUVISVGCoverage::Box& box, const CZUVIBrush& brush, const CZUVIRect& userBox);
    // Premultiplied blue, green, red and alpha of a solid brush.
    static void SolidColour(const CZUVIBrush& brush, double opacity, float colour[4]);
    void PaintGradient(const CZUVISVGCoverage::Box& box, const CZUVIBrush& brush, double opacity,
                       const CZUVIRect& userBox);
    void BlendPixel(size_t index, const float colour[4], float coverage);
    std::vector<float>& Surface() { return m_layers.empty() ? m_pixels : m_layers.back().pixels; }

    int m_width;
    int m_height;
    std::vector<float> m_pixels;
    std::vector<Layer> m_layers;
    // Each clip's coverage, times those it lies inside.
    std::vector<std::vector<float>> m_clips;
    CZUVIWorldTransform m_world;
    CZUVISVGCoverage m_coverage;
    std::vector<float> m_covered;
    // A ring placed on the surface, and the figures and stroke rings of a call, kept for the next one.
    Ring m_placed = CZUVISVGRasterPath::TakeRing();
    std::vector<CZUVISVGRasterPath::Figure> m_figures;
    std::vector<Ring> m_rings;
    BOOL m_bInexact = FALSE;
};
