#pragma once
// The GDI+ graphics manager: draws through the GDI+ flat interface into the bound device context,
// into a double buffer in front of it, or (off-screen) into a 32-bit bitmap that becomes an image
// when the pass ends. On a context showing a 32-bit bitmap it draws into a canvas: the bitmap's own
// memory where the context maps it whole, else a copy given back when the pass ends. GDI+ is started by the first manager, once per process, and shut down only by
// the library's clean-up at exit. Resources become GDI+ objects held on the resource: a brush a
// GDI+ brush (a bevelled brush three of them), a text format a string format and a font, an image a
// bitmap and a geometry a path or, once combined, a region. Pens are made per drawing call.

#include "uilib/graphics/managers/ZUVIGdiPlusMeasuredTexts.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/managers/ZUVIOffScreenSurface.h"

#include <functional>
#include <memory>
#include <vector>

namespace Gdiplus
{
class GpBitmap;
class GpBrush;
class GpFont;
class GpFontFamily;
class GpGraphics;
class GpImageAttributes;
class GpLineGradient;
class GpMatrix;
class GpPath;
class GpPathGradient;
class GpPen;
class GpRegion;
class GpStringFormat;
struct BitmapData;
struct PointF;
struct RectF;
}  // namespace Gdiplus

template <class Object>
class CZUVIGdiPlusObject;
class CZUVIArcSegment;
class CZUVIComplexGeometry;
class CZUVIGdiPlusClipBuffer;
class CZUVIGdiPlusGeometry;
class CZUVIGdiPlusImage;
class CZUVIGeometryGroup;
class CZUVIPolygonGeometry;
class CZUVISplineGeometry;
class CZUVIMemDC;

class CZUVIGraphicsManagerGdiPlus : public CZUVIGraphicsManager
{
    DECLARE_DYNCREATE(CZUVIGraphicsManagerGdiPlus)

public:
    // With a device context the manager is bound and already drawing.
    CZUVIGraphicsManagerGdiPlus(CDC* pDC = nullptr, BOOL doubleBuffering = TRUE,
                                const CZUVIGraphicsManagerParams* params = nullptr);
    ~CZUVIGraphicsManagerGdiPlus() override;

    // Starts GDI+ for the process unless it runs; whether it runs. Only the first success counts.
    static BOOL AcquireGdiplus();
    // Shuts GDI+ down when it runs (the library's clean-up at exit); nothing otherwise.
    static void ReleaseGdiplus();
    static int GetGdiplusStartupCount();
    // The GDI+ colour of a colour at an opacity: alpha, red, green, blue bytes from the high end.
    static DWORD ColorToArgb(const CZUVIColor& color, double opacity = 1.);
    // A new GDI+ bitmap holding a copy of the bitmap's pixels (32-bit ones as premultiplied alpha
    // unless ignored); the handle stays the caller's. Null when it cannot be read.
    static Gdiplus::GpBitmap* CreateGdiplusBitmapFromHBITMAP(HBITMAP bitmap, BOOL ignoreAlpha);

    // Clip modes 1 intersect, 2 union, 3 exclusive or, 4 exclude; any other replaces the clip. Each
    // release puts back the clip that its clip area changed. Layers nest; a null geometry cuts
    // nothing. The mask transform is not read: the geometry and the mask brush are placed by the
    // world transform in force, and the brush's luminance over the geometry weighs what the layer
    // shows. Combining geometries makes a region; a mode other than 1 to 4 leaves a copy of the
    // first geometry. The world transform is saved and restored in nested pairs; a positive angle
    // turns counter-clockwise on the screen about the centre.
#include "uilib/graphics/managers/ZUVIGraphicsManagerOverrides.inl"

    BOOL IsValid() const override
    {
        return GetGdiplusStartupCount() > 0;
    }
    // An opaque plain colour goes into the canvas where it can, else in one GDI+ call: under Wine
    // each call on a 32-bit surface costs a bitmap of the shape's extent blended onto it, whatever
    // the shape's size.
    void FillRectangles(const std::vector<CZUVIRect>& rects, CZUVIBrush& brush) override;
    // An opaque polygon of a plain colour or of two colours from top to bottom or right to left
    // (gradient kinds 1 and 2, no stops or transforms), unsmoothed and untransformed, written
    // straight into the canvas where a start-up check finds GDI+ fill it alike: Wine's fills each
    // work out the colour of every pixel of the polygon's box, millions a frame for a 3-D chart's
    // long, slanted sides. False, having drawn nothing, where that does not hold.
    BOOL FillPolygonOnCanvas(const CZUVIPointsArray& points, CZUVIBrush& brush);
    // Opaque plain lines in one path where that covers what they cover drawn one by one (flat or
    // square ends, or round ends and joins at most a pixel wide; no dash array of their own); any
    // other one by one, as DrawLine draws them.
    void DrawLineSegments(const std::vector<CZUVIPoint>& ends, CZUVIBrush& brush, double width = 1.,
                          const CZUVIStrokeStyle* pStyle = nullptr) override;
    void SetBrushOpacity(CZUVIBrush& brush) override;
    // Asked once, on small surfaces: whether plain lines a pixel wide of upright, level and slanting
    // segments at awkward fractions come out alike drawn by GDI+ (in one path, and a plain pen's
    // each by a call as DrawLine strokes it) and with their segments along an axis written straight
    // into the canvas, as DrawLines and DrawLine write them, as they are and moved under a clip.
    // Wine's GDI+ sets such a line's pixels one by one.
    static BOOL WritesThinLinesAsGdiPlus();
    // Asked once, on small surfaces of opaque pixels: whether translucent rectangles with edges at
    // awkward fractions come out alike filled by GDI+, with and without smoothing, and blended
    // straight into the canvas, as FillRectangle blends them, as they are and scaled under a clip.
    static BOOL BlendsRectanglesAsGdiPlus();

    // The graphics object keeps the setting: off outside a pass.
    void EnableAntialiasing(BOOL enable = TRUE) override;
    BOOL IsAntialiasingEnabled() const override;

    // While it lives, the clip of a pass that draws on a canvas is set aside: a run of many small
    // drawings under one clip (a 3-D chart's sides) no longer pays at every call for the clip made a
    // region (Wine's GDI+ makes it through a device context of its own each time). When it ends the
    // clip is back and each canvas pixel outside it is as it was before, so the run changes only what
    // the clip let it change. Clips and layers opened meanwhile work as ever. Nothing is set aside on
    // another manager, without a canvas or clip, in a layer, or inside another such scope.
    class ClipAside;

private:
    using GraphicsHolder = CZUVIGdiPlusObject<Gdiplus::GpGraphics>;
    using MatrixHolder = CZUVIGdiPlusObject<Gdiplus::GpMatrix>;
    using PenHolder = CZUVIGdiPlusObject<Gdiplus::GpPen>;
    using PathHolder = CZUVIGdiPlusObject<Gdiplus::GpPath>;
    using BrushHolder = CZUVIGdiPlusObject<Gdiplus::GpBrush>;
    using FontHolder = CZUVIGdiPlusObject<Gdiplus::GpFont>;
    class BrushScope;
    class Canvas;
    // A layer: the bitmap that takes the drawing, the area of the surface below that it covers,
    // the graphics object drawing there, and how the bitmap is drawn onto it when the layer ends.
    struct Layer
    {
        std::unique_ptr<CZUVIGdiPlusObject<Gdiplus::GpGraphics>> pBelow;
        std::unique_ptr<CZUVIGdiPlusObject<Gdiplus::GpBitmap>> pBitmap;
        CRect area;
        double opacity = 1.;
        // In device units; null: no geometry cuts the layer.
        std::unique_ptr<CZUVIGdiPlusObject<Gdiplus::GpRegion>> pGeometry;
        // The mask brush painted over the geometry; null for a plain layer.
        std::unique_ptr<CZUVIGdiPlusObject<Gdiplus::GpBitmap>> pMask;
    };

    // Bevelled brushes are three sub-brushes; filled in steps, never placed.
    static constexpr int kGradientBevel = 16;

    // An off-screen manager, drawing the rectangle of its parent's surface into the image.
    CZUVIGraphicsManagerGdiPlus(const CZUVIRect& rect, CZUVIImage* pImage);

    BOOL IsDrawing() const
    {
        return m_pGraphics != nullptr;
    }
    BOOL BeginOffScreen();
    // Draws the pass on a clip buffer of the current context where one serves.
    void OpenClipBuffer();
    // Hands the off-screen bitmap to the target image.
    void DeliverOffScreen();
    CZUVIGraphicsManager* Root();
    // The canvas's pixels in the rectangle (in its own pixels, cut to its size) set to the colour;
    // nothing without a canvas.
    void SetCanvasPixels(const RECT& pixels, DWORD argb);
    // The canvas's size in its own pixels; none without a canvas.
    CSize CanvasSize() const;
    // The canvas's pixels in the rectangle blended with the colour as Wine's GDI+ blends a plain
    // translucent fill over opaque pixels, when every one of them is opaque; false otherwise and
    // without a canvas.
    BOOL BlendCanvasPixels(const std::vector<RECT>& pixels, DWORD argb);
    // The source's pixels that are opaque (every one where opaque is set) written into the canvas
    // with their corner at the point, within the pieces (both in its own pixels, cut to its size),
    // those of no alpha cleared where replace is set and left alone elsewhere; nothing without a
    // canvas.
    void CopyToCanvas(const std::vector<RECT>& pieces, const CPoint& at, const Gdiplus::BitmapData& source,
                      BOOL replace, BOOL opaque);
    // The surface's logical point that the graphics object's device pixel (0, 0) shows: the
    // canvas's corner and the open layers' offsets.
    CPoint SurfaceOrigin() const;
    // Appends the step from the surface's logical units to the graphics object's device pixels.
    void AppendSurfaceOffset(MatrixHolder& matrix) const;
    // The world transform's elements: from the surface's logical units to the graphics object's
    // device pixels. False when they cannot be read.
    BOOL GetWorldElements(float (&elements)[6]) const;
    // Whether the world transform is none: logical units drawn as they are.
    BOOL IsUntransformed() const;
    // The device pixels the world transform moves by, where it only moves by whole pixels on a page
    // in pixels; false under any other transform or page, or when the transform cannot be read.
    BOOL GetWholePixelMove(float& dx, float& dy) const;
    // Whether the page is in pixels, unscaled.
    BOOL IsPixelPage() const;
    // Prepends a step to the world transform.
    void PrependWorldTransform(const MatrixHolder& matrix);
    // The generic sans-serif family of the running GDI+, fetched once per start-up.
    static Gdiplus::GpFontFamily* GenericSansSerif();

    // --- brushes, pens, text formats and geometries (ZUVIGraphicsManagerGdiPlusResources.cpp) ---
    LPVOID RealiseBrush(CZUVIBrush& brush);
    std::unique_ptr<BrushHolder> CreateLineGradient(const CZUVIBrush& brush);
    // The stops run over [from, to] of the axis from start (0) to end (1): a padded gradient
    // reaches past its stops to the ends of the shape in the first and last colours.
    static std::unique_ptr<BrushHolder> CreateLineGradientBetween(const CZUVIBrush& brush, const Gdiplus::PointF& start,
                                                                  const Gdiplus::PointF& end, double from = 0.,
                                                                  double to = 1.);
    std::unique_ptr<BrushHolder> CreatePathGradient(const CZUVIBrush& brush);
    // The brush's colours over the path, without a focus.
    static std::unique_ptr<BrushHolder> CreatePathGradientFromPath(const CZUVIBrush& brush, PathHolder& path);
    static std::unique_ptr<BrushHolder> CreateTextureBrushWithOpacity(Gdiplus::GpBitmap* image, int wrapMode,
                                                                      double opacity);
    // Attributes that scale an image's alpha by the opacity; none for an opaque one.
    static std::unique_ptr<CZUVIGdiPlusObject<Gdiplus::GpImageAttributes>> CreateOpacityAttributes(double opacity);
    // The description of part 0 (the main one), 1 or 2 of a bevelled brush.
    static CZUVIBrush BevelPart(const CZUVIBrush& brush, int part);
    void AttachBevelBrush(CZUVIBrush& brush);
    // Fits a realised gradient or texture to a rectangle (the fill bounds when set).
    void PlaceBrush(CZUVIBrush& brush, Gdiplus::GpBrush* realised, const CZUVIRect& shape);
    void PlaceLineGradient(CZUVIBrush& brush, Gdiplus::GpLineGradient* line, const CZUVIRect& rect);
    void PlacePathGradient(CZUVIBrush& brush, Gdiplus::GpPathGradient* radial, const CZUVIRect& rect);
    // The circle of a radial gradient over the rectangle (before the brush's transforms), its
    // centre and the focus as a share of the radii.
    static void GetPathGradientFrame(const CZUVIBrush& brush, const CZUVIRect& rect, CZUVIPoint& scale,
                                     CZUVIPoint& translation, Gdiplus::PointF& focus);
    // Where gradient brushes do not follow their transforms (Wine), a gradient is made again for
    // each shape in the coordinates of the drawing.
    static BOOL GradientTransformsWork();
    void RebuildPathGradient(CZUVIBrush& brush, const CZUVIPoint& scale, const CZUVIPoint& translation,
                             const Gdiplus::PointF& focus, MatrixHolder& transforms);
    // A texture of the device pixels round the rectangle, each in its colour of the gradient: its
    // stops, focus, focal radius and spread method, inside and outside its circle.
    void RenderRadialGradient(CZUVIBrush& brush, const CZUVIRect& rect, const CZUVIPoint& scale,
                              const CZUVIPoint& translation, const Gdiplus::PointF& focus, MatrixHolder& transforms);
    // The brush's own transforms over the rectangle, as one matrix.
    static std::unique_ptr<MatrixHolder> BrushTransforms(const CZUVIBrush& brush, const CZUVIRect& rect);
    // A new pen from a realised brush; null when GDI+ cannot make one.
    static std::unique_ptr<PenHolder> CreatePenFromStrokeStyle(Gdiplus::GpBrush* brush, double width,
                                                               const CZUVIStrokeStyle* pStyle);
    // The named family, else the generic one; null only when no font can be made at all.
    static std::unique_ptr<FontHolder> CreateFontWithFallback(const CString& name, double size, INT style);
    static void UpdateStringFormat(CZUVITextFormat& textFormat);
    // Null for a size not above single precision's epsilon or a radius not above 0.
    static std::unique_ptr<PathHolder> CreateRoundedRectPath(float x, float y, float width, float height, float rx,
                                                             float ry);
    // The geometry's path, without the shadow offset.
    std::unique_ptr<PathHolder> BuildPath(CZUVIGeometry& geometry);
    // The union of the members' areas, each by its own fill rule, without the shadow offset.
    std::unique_ptr<CZUVIGdiPlusObject<Gdiplus::GpRegion>> BuildUnitedRegion(CZUVIGeometryGroup& group);
    static void AddPolygonFigure(PathHolder& path, const CZUVIPolygonGeometry& polygon);
    static void AddSplineFigure(PathHolder& path, const CZUVISplineGeometry& spline);
    static void AddComplexFigure(PathHolder& path, const CZUVIComplexGeometry& complex);
    // False when the arc cannot be placed.
    static BOOL AddArcFigure(PathHolder& path, const CZUVIArcSegment& arc, const CZUVIPoint& from);

    // --- images (ZUVIGraphicsManagerGdiPlusImages.cpp) ---
    const CZUVIGdiPlusImage* RealisedImage(CZUVIImage& image);
    // A new GDI+ bitmap of the image's source, before sizing and colours; null when none loads. An
    // SVG source is rendered at the scale, which is then set to 1.
    Gdiplus::GpBitmap* LoadBitmap(const CZUVIImage& image, double& scale);
    static Gdiplus::GpBitmap* LoadResourceBitmap(const CZUVIImage& image, double& scale);
    // The GDI+ copy of a rendered SVG bitmap, which is deleted; the scale is spent.
    static Gdiplus::GpBitmap* ConvertSvgExport(HBITMAP exported, const CZUVIImage& image, double& scale);
    // The size the image is drawn at: the requested one, else the bitmap's own at the scale.
    static CZUVISize TargetSize(const CZUVIImage& image, const CZUVISize& own, double scale);
    // A new bitmap: the given one redrawn at the target size (unless that is left to the drawing)
    // with the image's colours; null when nothing changes (or the redrawing fails), and the given
    // one stays.
    static Gdiplus::GpBitmap* AdjustBitmap(const CZUVIImage& image, Gdiplus::GpBitmap* bitmap, const CZUVISize& target);

    // --- clips and layers (ZUVIGraphicsManagerGdiPlus.cpp) ---
    // Runs the step with the world transform set aside.
    void InDeviceUnits(const std::function<void()>& step);
    std::unique_ptr<CZUVIGdiPlusObject<Gdiplus::GpRegion>> GetDeviceClip();
    void SetDeviceClip(CZUVIGdiPlusObject<Gdiplus::GpRegion>& clip);
    // The geometry's area under the world transform; null for a null geometry.
    std::unique_ptr<CZUVIGdiPlusObject<Gdiplus::GpRegion>> DeviceRegionOf(CZUVIGeometry& geometry);
    // A graphics object drawing into the bitmap as this one draws onto the area of its surface.
    std::unique_ptr<GraphicsHolder> CreateLayerGraphics(Gdiplus::GpBitmap* bitmap, const CRect& area);
    BOOL PushLayer(CZUVIGeometry& geometry, double opacity);

    // --- strokes laid out here (ZUVIGraphicsManagerGdiPlusDraw.cpp) ---
    // Whether the style has dashes, caps or miter joins that StrokePath lays out itself.
    static BOOL IsOwnStroke(const CZUVIStrokeStyle* pStyle);
    // Draws the path with the pen made from the style at the width.
    void StrokePath(Gdiplus::GpPen* pen, Gdiplus::GpPath* path, double width, const CZUVIStrokeStyle* pStyle);

    // --- drawing (ZUVIGraphicsManagerGdiPlusDraw.cpp) ---
    BOOL CanDraw(const CZUVIBrush& brush) const;
    // What the brush draws (in shadow mode the shadow's brush) is a plain colour that covers what it
    // is drawn over: shapes filled with it look the same drawn all at once as one after the other.
    BOOL IsPlainOpaque(const CZUVIBrush& brush) const;
    // What the brush draws outside shadow mode is a plain colour that does not cover what is below.
    BOOL IsPlainTranslucent(const CZUVIBrush& brush) const;
    // One path of the rectangles filled by the winding rule.
    void FillRectanglesPath(const std::vector<CZUVIRect>& rects, CZUVIBrush& brush);
    // Where GDI+ fills a rectangle as its corners, rounded half up after the world transform
    // (Wine's neither smooths them nor offsets them, yet blends each pixel of each call onto a
    // 32-bit surface one by one), opaque ones are written straight into the canvas, cut by the
    // clip as GDI+ cuts them: not in a layer or in shadow mode, nor under a transform that turns
    // or slants them, which GDI+ keeps drawing.
    BOOL FillOnCanvas(const std::vector<CZUVIRect>& rects, CZUVIBrush& brush);
    // An image drawn at its size on whole pixels, untransformed and whole (no opacity), whose
    // pixels are opaque or of no alpha, is written straight into the canvas, cut by the clip, as
    // GDI+ draws it after resampling and blending each pixel one by one; replace stands for the
    // image drawn in place of what is there. False where that does not hold: not in a layer or in
    // shadow mode. Pixels is the image's area in its own pixels.
    BOOL WriteImagePixels(const CZUVIGdiPlusImage& image, const CZUVIPoint& point, const CZUVISize& size,
                          const CZUVIRect& pixels, double opacity, int interpolation, BOOL replace);
    // The image drawn by GDI+ itself.
    void PaintImage(const CZUVIGdiPlusImage& image, const CZUVIPoint& point, const CZUVISize& size,
                    const CZUVIRect& pixels, double opacity, int interpolation, BOOL replace);
    // A bitmap of 32 bits whose alpha is ignored, drawn whole at its size on whole pixels (no
    // opacity), never realised, recoloured, resized or scaled, is written straight into the canvas
    // as GDI+ draws it in place of what is there. False where that does not hold.
    BOOL WriteOpaqueBitmapPixels(const CZUVIImage& image, const CZUVIPoint& point, const CZUVISize& size,
                                 const CZUVIRect& sourceRect, double opacity, int interpolation);
    // A picture of the size from the pixels' area can go into the canvas: there is one, outside a
    // layer and shadow mode, whole (no opacity) on whole pixels.
    BOOL CanWritePicture(const CZUVIPoint& point, const CZUVISize& size, const CZUVIRect& pixels, double opacity) const;
    // The source's pixels into the canvas with their corner at the point, moved by the world
    // transform and cut by the clip, as CopyToCanvas writes them. False under a transform other
    // than whole-pixel moves, on a page not in pixels or when the clip cannot be had. Opaque takes
    // every pixel as opaque, whatever its alpha bits hold.
    BOOL CopyPictureToCanvas(const CZUVIPoint& point, const Gdiplus::BitmapData& source, BOOL replace, BOOL opaque);
    // Where a picture of the size with its corner at the point goes into the canvas: the corner
    // moved by the world transform and the device pixels it covers cut by the clip, false as for
    // CopyPictureToCanvas.
    BOOL PicturePieces(const CZUVIPoint& point, const CSize& size, CPoint& at, std::vector<RECT>& pieces);
    // Asked once for each way, on small surfaces: an image of opaque and transparent pixels comes
    // out alike copied into the canvas and drawn by GDI+ unsmoothed (nearest neighbour) or smoothed
    // (linear), over what was there and in its place, as it is and moved under a clip.
    static BOOL CopiesImagesAsTheyAre(int interpolation);
    static BOOL ImagesCopiedAlike(int interpolation);
    // The polygon's pixels, its corners rounded half up, each in the brush's colour at the pixel's
    // corner, cut by the clip. False without a canvas, under a transform other than whole-pixel
    // moves, on a page not in pixels, when the clip cannot be had or for another brush.
    BOOL WritePolygonPixels(const CZUVIPointsArray& points, const CZUVIBrush& brush);
    // The region's pixels in a two-colour radial gradient of a kind laid over the shape, moved by
    // (dx, dy); FALSE where the shape has no area.
    BOOL WriteRadialPixels(const std::vector<RECT>& area, const CZUVIRect& shape, float dx, float dy,
                           const CZUVIBrush& brush);
    // The pixels of a few polygons at awkward fractions, scaled up by the factor, in the brush on
    // a small surface, written into the canvas or filled by GDI+ without smoothing, as they are or
    // under a clip.
    static std::vector<DWORD> TestPolygonsPixels(BOOL byCanvas, const CZUVIBrush& model, BOOL clipped, int scale);
    // Asked once, on small surfaces: polygons at awkward fractions in a plain colour and in
    // gradients of kinds 1 and 2 come out alike written into the canvas and filled by GDI+ without
    // smoothing, as they are and under a clip.
    static BOOL FillsPolygonsByCorners();
    // Asked once, as above, for two-colour radial gradients with the spot off the middle: the same
    // pixels filled, each within three levels of GDI+'s colour (it shades along a flattened curve).
    static BOOL ShadesRadialsAsGdiPlus();
    // The start and end of a two-colour line gradient of the kind laid over the rectangle.
    static void LineGradientEnds(int kind, const CZUVIRect& rect, CZUVIPoint& start, CZUVIPoint& end);
    // Where a radial kind (7 to 15) puts its bright spot, in radii from the centre; FALSE for another kind.
    static BOOL GetRadialKindFocus(int kind, Gdiplus::PointF& focus);
    // False without a canvas, under a transform that turns or slants, on a page not in pixels or
    // when the clip cannot be had.
    BOOL WriteCanvasPixels(const std::vector<CZUVIRect>& rects, DWORD argb);
    // The device pixels each of the rectangles covers after the world transform, as GDI+ fills them;
    // false without a canvas, under a transform that turns or slants, or on a page not in pixels.
    BOOL GetFilledPixels(const std::vector<CZUVIRect>& rects, std::vector<RECT>& pixels);
    // The device pixels cut by the clip as GDI+ cuts a drawing, with what GDI drew on the canvas's
    // context in its memory; false when the clip cannot be had. Without a clip the pixels are
    // taken over as the pieces, not copied, and left empty.
    BOOL CutByClip(std::vector<RECT>& pixels, std::vector<RECT>& pieces);
    // A plain translucent colour blended straight into the canvas where the pixels under it are
    // opaque, as GDI+ would blend them one by one (not in a layer or in shadow mode); the global
    // opacity counts.
    BOOL BlendOnCanvas(const std::vector<CZUVIRect>& rects, CZUVIBrush& brush);
    // The same without asking whether it may.
    BOOL BlendIntoCanvas(const std::vector<CZUVIRect>& rects, CZUVIBrush& brush);
    // The segments (from an even end to the odd one after it) of a plain line a pixel wide written
    // straight into the canvas as GDI+ sets their pixels, cut by the clip; those whose pixels cannot
    // be told stay in ends, in pairs as given, for GDI+ to draw. False where it does not hold: no
    // canvas, a layer, shadow mode, a transform other than a move by whole pixels.
    BOOL WriteThinLines(std::vector<CZUVIPoint>& ends, DWORD argb);
    // Whether lines of the brush, width and style are plain, opaque, solid and a pixel wide, which
    // WriteThinLines may write where the start-up check finds it draws as GDI+ does.
    BOOL IsThinLineWritable(const CZUVIBrush& brush, double width, const CZUVIStrokeStyle* pStyle) const;
    // The lines from an even point to the odd one after it drawn in one path with the pen.
    void DrawLinesPath(const std::vector<CZUVIPoint>& ends, Gdiplus::GpPen* pen, BOOL joinMeeting);
    // The clip's pixels as GDI+ cuts a fill by them, left empty when nothing cuts; false when they
    // cannot be had.
    BOOL GetClipPixels(CRgn& clip);
    // Without a canvas, opaque rectangles may go to GDI on the same context, which costs each its
    // own area: not under a clip, layer, shadow or transform.
    BOOL CanFillThroughGdi() const;
    // False when the surface's device context cannot be had or maps otherwise than pixel for pixel.
    BOOL FillThroughGdi(const std::vector<CZUVIRect>& rects, DWORD argb);
    // Logical units are device pixels, at most moved by whole pixels.
    static BOOL IsPixelMapping(HDC dc);
    // Asked once, on small surfaces: rectangles with edges at awkward fractions come out alike,
    // alpha included, filled by GDI+ with and without smoothing and written into the canvas, as
    // they are and scaled (one axis mirrored) under a clip.
    static BOOL FillsRectanglesByRounding();
    // A line's ends as DrawLine places them: on pixel centres when it runs along an axis.
    static void AlignLineEnds(CZUVIPoint& from, CZUVIPoint& to);
    // The shadow offset in shadow mode, else none.
    CZUVIPoint Shift() const;
    void StrokeLine(Gdiplus::GpPen* pen, double x1, double y1, double x2, double y2);
    // Whether a pen of the width is at most a device pixel wide across either axis.
    BOOL IsAtMostAPixelWide(double width) const;
    // A figure for each line from an even point to the odd one after it, or for each chain of lines
    // that meet end to start when asked, moved by the shadow's offset and, when asked, with the
    // ends of a level or upright line aligned as DrawLine aligns them.
    std::unique_ptr<CZUVIGdiPlusObject<Gdiplus::GpPath>> SeparateLinesPath(const std::vector<CZUVIPoint>& ends,
                                                                           BOOL align, BOOL joinMeeting) const;
    std::unique_ptr<PathHolder> ShiftedRoundedRectPath(const CZUVIRoundedRect& rect) const;
    static CZUVIRect EllipseBox(const CZUVIEllipse& ellipse)
    {
        return CZUVIRect(ellipse.point.x - ellipse.radiusX, ellipse.point.y - ellipse.radiusY,
                         ellipse.point.x + ellipse.radiusX, ellipse.point.y + ellipse.radiusY);
    }
    void PaintGeometry(CZUVIGeometry& geometry, CZUVIBrush& brush,
                       const std::function<void(Gdiplus::GpBrush*, const CZUVIGdiPlusGeometry&)>& paint);
    // The font's descent in pixels, which text on its baseline moves down by.
    int BaselineDescent(Gdiplus::GpFont* font);
    // Whether the drawing's device units are pixels, its context mapping nothing.
    BOOL IsMappedAsPixels() const;
    // The key of a text measured with the font and format in a layout of the width on this drawing;
    // false when a part of it cannot be had, or the text is not kept.
    BOOL MeasuredTextKey(const CString& text, Gdiplus::GpFont* font, Gdiplus::GpStringFormat* format, float layoutWidth,
                         CZUVIGdiPlusMeasuredTexts::Key& key) const;
    // Turns the drawing about the anchor and widens the layout to its turned extent.
    void RotateTextLayout(double angle, const CZUVIPoint& anchor, Gdiplus::RectF& layout);

    CDC* m_pBoundDC = nullptr;
    CDC* m_pCurrentDC = nullptr;
    std::unique_ptr<CZUVIMemDC> m_pMemDC;
    // What the pass draws on in front of the current context, where it has one.
    std::unique_ptr<Canvas> m_pCanvas;
    // Without a canvas, the part of a device-dependent bitmap under the clip, the current context
    // while the pass lasts.
    std::unique_ptr<CZUVIGdiPlusClipBuffer> m_pClipBuffer;
    BOOL m_bDoubleBuffering = FALSE;
    // An off-screen manager's surface.
    CZUVIOffScreenSurface m_offScreen;
    std::unique_ptr<GraphicsHolder> m_pGraphics;
    std::vector<std::unique_ptr<MatrixHolder>> m_transforms;
    // What GetWorldElements reads the world transform into, kept: a 3-D frame reads it for each of
    // thousands of sides.
    mutable std::unique_ptr<MatrixHolder> m_pWorldRead;
    // The pixel runs a plain fill or thin line written into the canvas covers and their pieces
    // under the clip, kept for the next: a 3-D frame writes tens of thousands.
    std::vector<RECT> m_canvasRuns;
    std::vector<RECT> m_canvasPieces;
    // The clips that the open clip areas replaced, in device units, innermost last.
    std::vector<std::unique_ptr<CZUVIGdiPlusObject<Gdiplus::GpRegion>>> m_clips;
    std::vector<Layer> m_layers;
    const ClipAside* m_pClipAside = nullptr;
    CZUVIGdiPlusMeasuredTexts m_measuredTexts;
};

class CZUVIGraphicsManagerGdiPlus::ClipAside
{
public:
    explicit ClipAside(CZUVIGraphicsManager* pGM);
    ~ClipAside();
    ClipAside(const ClipAside&) = delete;
    ClipAside& operator=(const ClipAside&) = delete;

    BOOL IsSetAside() const { return m_pManager != nullptr; }

private:
    friend class CZUVIGraphicsManagerGdiPlus;
    CZUVIGraphicsManagerGdiPlus* m_pManager = nullptr;
    const Canvas* m_pSetAsideCanvas = nullptr;
    // The clips open when it began: one opened later cuts as ever.
    size_t m_nClips = 0;
    std::unique_ptr<CZUVIGdiPlusObject<Gdiplus::GpRegion>> m_pClip;
    // The canvas pixels outside the clip, as they were, rectangle after rectangle.
    std::vector<RECT> m_outside;
    std::vector<DWORD> m_saved;
};
