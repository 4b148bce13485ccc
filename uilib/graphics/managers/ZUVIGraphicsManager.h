#pragma once
// The library's device-independent 2-D drawing interface. A caller gets a manager from
// CreateInstance, binds a device context, draws between BeginDraw and EndDraw with value types,
// resources and geometries, and never sees which back-end draws. Resources are realised by the
// manager that first draws them and listed in it, so that destroying the manager releases them.

#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/mfc/MfcList.h"
#include "platform/mfc/MfcObject.h"
#include "uilib/graphics/resources/ZUVIBrush.h"
#include "uilib/graphics/types/ZUVIPointsArray.h"
#include "uilib/graphics/types/ZUVIRect.h"
#include "uilib/graphics/types/ZUVISize.h"

class CDC;
class CZUVIGeometry;
class CZUVIImage;
class CZUVIStrokeStyle;
class CZUVITextFormat;

// Only the Direct2D back-end reads these; the others accept and ignore them.
struct CZUVIGraphicsManagerParams
{
    BOOL bSoftwareRendering = FALSE;
    BOOL bPremultipliedAlpha = FALSE;
    float fDpiX = 0.f;
    float fDpiY = 0.f;
};

class CZUVIGraphicsManager : public CObject
{
    DECLARE_DYNAMIC(CZUVIGraphicsManager)

public:
    static constexpr int kDefault = 0;
    static constexpr int kGDI = 1;
    static constexpr int kD2D = 2;
    static constexpr int kGdiPlus = 3;

    // How an image drawn at another size than its own is resampled: GDI always smooths (halftone).
    enum ImageInterpolation
    {
        InterpolationNearestNeighbor = 0,
        InterpolationLinear = 1,
    };

    // Kind 0 is the default (Direct2D); with the fallback flag a kind that cannot draw gives way to
    // the next in the order Direct2D, GDI+, GDI. The caller owns the result; null for an unknown kind.
    static CZUVIGraphicsManager* CreateInstance(int kind = kDefault, BOOL fallback = TRUE,
                                                const CZUVIGraphicsManagerParams* params = nullptr);
    ~CZUVIGraphicsManager() override;
    CZUVIGraphicsManager(const CZUVIGraphicsManager&) = delete;
    CZUVIGraphicsManager& operator=(const CZUVIGraphicsManager&) = delete;

    int GetType() const { return m_nType; }

    // --- drawing surface --------------------------------------------------------------------------
    // A manager of the same kind drawing into an off-screen surface of the rectangle's size, with
    // this one as its parent, already drawing; its EndDraw delivers the drawing into the image.
    // Null when nothing is bound, the rectangle is empty or the surface cannot be made.
    virtual CZUVIGraphicsManager* CreateOffScreenManager(const CZUVIRect& rect, CZUVIImage* pImage) = 0;
    virtual BOOL IsValid() const = 0;
    virtual void BindDC(CDC* pDC, const CRect& rect) = 0;
    // Double buffering only for a window's device context that is not a printer's.
    virtual void BindDCEx(CDC* pDC, BOOL doubleBuffering) = 0;
    // False when a pass is open or the surface cannot be made.
    virtual BOOL BeginDraw() = 0;
    virtual void EndDraw() = 0;
    // An empty colour means the system window colour.
    virtual void Clear(const CZUVIColor& color = CZUVIColor()) = 0;

    // --- primitives: nothing outside a pass or with an empty brush ---------------------------------
    virtual void DrawLineCoords(double x1, double y1, double x2, double y2, CZUVIBrush& brush, double width = 1.,
                                const CZUVIStrokeStyle* pStyle = nullptr);
    virtual void DrawLine(const CZUVIPoint& from, const CZUVIPoint& to, CZUVIBrush& brush, double width = 1.,
                          const CZUVIStrokeStyle* pStyle = nullptr) = 0;
    virtual void DrawLines(const CZUVIPointsArray& points, CZUVIBrush& brush, double width = 1.,
                           const CZUVIStrokeStyle* pStyle = nullptr) = 0;
    virtual void DrawRectangle(const CZUVIRect& rect, CZUVIBrush& brush, double width = 1.,
                               const CZUVIStrokeStyle* pStyle = nullptr) = 0;
    // A cross of half-size `size` at every point.
    virtual void DrawScatter(const CZUVIPointsArray& points, CZUVIBrush& brush, double size = 1.,
                             const CZUVIStrokeStyle* pStyle = nullptr) = 0;
    virtual void FillRectangle(const CZUVIRect& rect, CZUVIBrush& brush) = 0;
    // Many rectangles with one brush, and separate lines from each even point to the odd one after
    // it: one call for a view of many shapes, which a manager paying per call may draw at once. By
    // default each is drawn on its own, in order.
    virtual void FillRectangles(const std::vector<CZUVIRect>& rects, CZUVIBrush& brush);
    // Sets of rectangles, each with its brush, filled in order: one call for a view of many
    // colours. By default each set is filled as FillRectangles fills it.
    struct RectangleFill
    {
        const std::vector<CZUVIRect>* pRects;
        CZUVIBrush* pBrush;
    };
    virtual void FillRectangleSets(const std::vector<RectangleFill>& fills);
    virtual void DrawLineSegments(const std::vector<CZUVIPoint>& ends, CZUVIBrush& brush, double width = 1.,
                                  const CZUVIStrokeStyle* pStyle = nullptr);
    virtual void DrawRoundedRectangle(const CZUVIRoundedRect& rect, CZUVIBrush& brush, double width = 1.,
                                      const CZUVIStrokeStyle* pStyle = nullptr) = 0;
    virtual void FillRoundedRectangle(const CZUVIRoundedRect& rect, CZUVIBrush& brush) = 0;
    virtual void DrawEllipse(const CZUVIEllipse& ellipse, CZUVIBrush& brush, double width = 1.,
                             const CZUVIStrokeStyle* pStyle = nullptr) = 0;
    virtual void FillEllipse(const CZUVIEllipse& ellipse, CZUVIBrush& brush) = 0;
    // The elliptic arc between two points, its centre found as an arc segment's.
    virtual void DrawArc(const CZUVIPoint& from, const CZUVIPoint& to, double radiusX, double radiusY, BOOL clockwise,
                         BOOL largeArc, CZUVIBrush& brush, double width = 1.,
                         const CZUVIStrokeStyle* pStyle = nullptr) = 0;
    // The arc of an ellipse between two angles in degrees.
    virtual void DrawArcEx(const CZUVIEllipse& ellipse, double startAngle, double finishAngle, BOOL clockwise,
                           CZUVIBrush& brush, double width = 1., const CZUVIStrokeStyle* pStyle = nullptr) = 0;
    virtual void DrawGeometry(CZUVIGeometry& geometry, CZUVIBrush& brush, double width = 1.,
                              const CZUVIStrokeStyle* pStyle = nullptr) = 0;
    virtual void FillGeometry(CZUVIGeometry& geometry, CZUVIBrush& brush) = 0;
    // 0 size components mean the image's own size; an empty source rectangle the whole image.
    virtual void DrawImage(CZUVIImage& image, const CZUVIPoint& point, const CZUVISize& size = CZUVISize(),
                           double opacity = 1., int interpolation = InterpolationLinear,
                           const CZUVIRect& sourceRect = CZUVIRect()) = 0;
    virtual void DrawText(const CString& text, const CZUVIRect& rect, CZUVITextFormat& textFormat,
                          CZUVIBrush& brush) = 0;
    // Within the width when the format wraps; rotated by the format's angle unless asked not to.
    virtual CZUVISize GetTextSize(const CString& text, CZUVITextFormat& textFormat, double width = 0.,
                                  BOOL ignoreTextRotation = FALSE) = 0;

    // --- composite shapes, built once on the primitives ---------------------------------------------
    // Angles are degrees counter-clockwise on the screen; start > finish sweeps clockwise. An empty
    // fill or line brush skips the fill or the outline. The short forms draw lines of width 1.
    void DrawFillPolygon(const CZUVIPointsArray& points, CZUVIBrush& fill, CZUVIBrush& line)
    {
        DrawFillPolygonEx(points, fill, line, 1., nullptr);
    }
    // Fewer than three points draw nothing.
    virtual void DrawFillPolygonEx(const CZUVIPointsArray& points, CZUVIBrush& fill, CZUVIBrush& line, double width,
                                   const CZUVIStrokeStyle* pStyle);
    // Nested one-pixel frames around a gradient; a negative bevel size picks the steps from the size.
    virtual void DrawBeveledRectangle(const CZUVIRect& rect, CZUVIBrush& brush, int bevelSize = -1,
                                      BOOL insetFrame = FALSE);
    void DrawPie(const CZUVIEllipse& ellipse, double start, double finish, CZUVIBrush& fill, CZUVIBrush& line,
                 double offset = 0.)
    {
        DrawDoughnutEx(ellipse, 0., start, finish, fill, line, offset, 1., nullptr);
    }
    void DrawPieEx(const CZUVIEllipse& ellipse, double start, double finish, CZUVIBrush& fill, CZUVIBrush& line,
                   double offset, double width, const CZUVIStrokeStyle* pStyle)
    {
        DrawDoughnutEx(ellipse, 0., start, finish, fill, line, offset, width, pStyle);
    }
    void DrawDoughnut(const CZUVIEllipse& ellipse, double holeRatio, double start, double finish, CZUVIBrush& fill,
                      CZUVIBrush& line, double offset = 0.)
    {
        DrawDoughnutEx(ellipse, holeRatio, start, finish, fill, line, offset, 1., nullptr);
    }
    // The offset pulls the sector out of its figure along its middle angle.
    virtual void DrawDoughnutEx(const CZUVIEllipse& ellipse, double holeRatio, double start, double finish,
                                CZUVIBrush& fill, CZUVIBrush& line, double offset, double width,
                                const CZUVIStrokeStyle* pStyle);
    // One slice of a funnel filling the rectangle: a cone narrowing into a neck at the bottom.
    void DrawFunnel(const CZUVIRect& rect, double neckHeight, double neckWidth, CZUVIBrush& fill, CZUVIBrush& line,
                    double sliceTop, double sliceBottom)
    {
        DrawFunnelEx(rect, neckHeight, neckWidth, fill, line, sliceTop, sliceBottom, 1., nullptr);
    }
    void DrawFunnelEx(const CZUVIRect& rect, double neckHeight, double neckWidth, CZUVIBrush& fill, CZUVIBrush& line,
                      double sliceTop, double sliceBottom, double width, const CZUVIStrokeStyle* pStyle)
    {
        CZUVIBrush none;
        Draw3DFunnelEx(rect, 0., neckHeight, neckWidth, fill, line, sliceTop, sliceBottom, TRUE, none, width, pStyle);
    }
    void Draw3DFunnel(const CZUVIRect& rect, double depth, double neckHeight, double neckWidth, CZUVIBrush& fill,
                      CZUVIBrush& line, double sliceTop, double sliceBottom, BOOL flag, CZUVIBrush& top)
    {
        Draw3DFunnelEx(rect, depth, neckHeight, neckWidth, fill, line, sliceTop, sliceBottom, flag, top, 1., nullptr);
    }
    // The flag is kept for callers and not read.
    virtual void Draw3DFunnelEx(const CZUVIRect& rect, double depth, double neckHeight, double neckWidth,
                                CZUVIBrush& fill, CZUVIBrush& line, double sliceTop, double sliceBottom, BOOL flag,
                                CZUVIBrush& top, double width, const CZUVIStrokeStyle* pStyle);
    // One slice of a pyramid (or cone) filling the rectangle; slice top and bottom are distances
    // from the rectangle's top, a slice top of 0 or less includes the apex.
    void DrawPyramid(const CZUVIRect& rect, CZUVIBrush& fill, CZUVIBrush& line, double sliceTop, double sliceBottom)
    {
        DrawPyramidEx(rect, fill, line, sliceTop, sliceBottom, 1., nullptr);
    }
    void DrawPyramidEx(const CZUVIRect& rect, CZUVIBrush& fill, CZUVIBrush& line, double sliceTop, double sliceBottom,
                       double width, const CZUVIStrokeStyle* pStyle)
    {
        CZUVIBrush none;
        Draw3DPyramidEx(rect, 0., fill, none, line, 0., sliceTop, sliceBottom, FALSE, none, width, pStyle);
    }
    void Draw3DPyramid(const CZUVIRect& rect, double depth, CZUVIBrush& fill, CZUVIBrush& side, CZUVIBrush& line,
                       double shift, double sliceTop, double sliceBottom, BOOL cone, CZUVIBrush& top)
    {
        Draw3DPyramidEx(rect, depth, fill, side, line, shift, sliceTop, sliceBottom, cone, top, 1., nullptr);
    }
    // A depth of 4 or less draws flat faces; the shift moves the front edge sideways.
    virtual void Draw3DPyramidEx(const CZUVIRect& rect, double depth, CZUVIBrush& fill, CZUVIBrush& side,
                                 CZUVIBrush& line, double shift, double sliceTop, double sliceBottom, BOOL cone,
                                 CZUVIBrush& top, double width, const CZUVIStrokeStyle* pStyle);
    // Face flags of the 3-D sectors: 1 top, 2 outer wall (or its part ending at the start angle),
    // 4 the outer wall's part ending at the finish angle, 8 and 16 the radial faces at the start and
    // finish angles, 32 the hole's wall. A height of 1.5 or less draws the flat sector.
    void Draw3DPie(const CZUVIEllipse& ellipse, double height, double start, double finish, CZUVIBrush& fill,
                   CZUVIBrush& side, CZUVIBrush& line, double offset = 0., int faces = 0xFF)
    {
        Draw3DDoughnutEx(ellipse, 0., height, start, finish, fill, side, line, offset, faces, 1., nullptr);
    }
    void Draw3DPieEx(const CZUVIEllipse& ellipse, double height, double start, double finish, CZUVIBrush& fill,
                     CZUVIBrush& side, CZUVIBrush& line, double offset, int faces, double width,
                     const CZUVIStrokeStyle* pStyle)
    {
        Draw3DDoughnutEx(ellipse, 0., height, start, finish, fill, side, line, offset, faces, width, pStyle);
    }
    void Draw3DDoughnut(const CZUVIEllipse& ellipse, double holeRatio, double height, double start, double finish,
                        CZUVIBrush& fill, CZUVIBrush& side, CZUVIBrush& line, double offset = 0., int faces = 0xFF)
    {
        Draw3DDoughnutEx(ellipse, holeRatio, height, start, finish, fill, side, line, offset, faces, 1., nullptr);
    }
    virtual void Draw3DDoughnutEx(const CZUVIEllipse& ellipse, double holeRatio, double height, double start,
                                  double finish, CZUVIBrush& fill, CZUVIBrush& side, CZUVIBrush& line, double offset,
                                  int faces, double width, const CZUVIStrokeStyle* pStyle);
    // A sector of a ring-shaped tube; face flags 2 or 4 draw its surface, 8 and 16 its end caps.
    // A thickness of 2 or less draws a doughnut with a hole of half its size.
    virtual void DrawTorus(const CZUVIEllipse& ellipse, double thickness, double start, double finish,
                           CZUVIBrush& surface, CZUVIBrush& face, CZUVIBrush& line, double offset = 0.,
                           int faces = 0xFF);
    // Placement 0 puts the apex at the to point, 1 half the size and 2 the size beyond it.
    void DrawArrowHead(const CZUVIPoint& from, const CZUVIPoint& to, double size, CZUVIBrush& fill, CZUVIBrush& line,
                       double angle = 30., int placement = 0)
    {
        DrawArrowHeadEx(from, to, size, fill, line, angle, placement, 1., nullptr);
    }
    virtual void DrawArrowHeadEx(const CZUVIPoint& from, const CZUVIPoint& to, double size, CZUVIBrush& fill,
                                 CZUVIBrush& line, double angle, int placement, double width,
                                 const CZUVIStrokeStyle* pStyle);
    void DrawNotchedArrowHead(const CZUVIPoint& from, const CZUVIPoint& to, double size, CZUVIBrush& fill,
                              CZUVIBrush& line, double angle = 30., int placement = 0)
    {
        DrawNotchedArrowHeadEx(from, to, size, fill, line, angle, placement, 1., nullptr);
    }
    virtual void DrawNotchedArrowHeadEx(const CZUVIPoint& from, const CZUVIPoint& to, double size, CZUVIBrush& fill,
                                        CZUVIBrush& line, double angle, int placement, double width,
                                        const CZUVIStrokeStyle* pStyle);
    virtual void DrawQuadrangle(const CZUVIPoint& p1, const CZUVIPoint& p2, const CZUVIPoint& p3, const CZUVIPoint& p4,
                                CZUVIBrush& fill, CZUVIBrush& line, double width = 1.);
    // State 1 draws the check mark; a square under 4 pixels draws nothing.
    virtual void DrawCheckBox(const CZUVIRect& rect, int state, const CZUVIColor& markColor, CZUVIBrush& fill);
    virtual void DrawRadioButton(const CZUVIRect& rect, BOOL checked, const CZUVIColor& markColor, CZUVIBrush& fill);

    // --- clipping: modes 1 intersect, 2 union, 3 exclusive or, 4 exclude, 5 replace --------------
    virtual void SetClipRect(const CZUVIRect& rect, int combineMode = 1);
    virtual void SetClipEllipse(const CZUVIEllipse& ellipse, int combineMode = 1);
    virtual void SetClipRoundedRect(const CZUVIRoundedRect& rect, int combineMode = 1);
    virtual void SetClipArea(CZUVIGeometry& geometry, int combineMode = 1) = 0;
    virtual void ReleaseClipArea() = 0;
    // Layers masked by a geometry or an opacity brush; only Direct2D draws them.
    virtual void BeginLayer(CZUVIGeometry& geometry, double opacity = 1.,
                            const CZUVITransformMatrix* pMaskTransform = nullptr) = 0;
    virtual void BeginMaskLayer(CZUVIGeometry& geometry, CZUVIBrush& brush,
                                const CZUVITransformMatrix* pMaskTransform = nullptr) = 0;
    virtual void EndLayer() = 0;

    // --- resources --------------------------------------------------------------------------------
    // Realises in the result the combination of two geometries (modes as for clipping).
    virtual void CombineGeometry(CZUVIGeometry& result, CZUVIGeometry& geometry1, CZUVIGeometry& geometry2,
                                 int combineMode) = 0;
    virtual CZUVIRect GetGeometryBoundingRect(CZUVIGeometry& geometry) = 0;
    virtual LPVOID CreateGeometry(CZUVIGeometry& geometry) = 0;
    virtual void DestroyGeometry(CZUVIGeometry& geometry) = 0;
    virtual LPVOID CreateTextFormat(CZUVITextFormat& textFormat) = 0;
    virtual void DestroyTextFormat(CZUVITextFormat& textFormat) = 0;
    virtual LPVOID CreateBrush(CZUVIBrush& brush) = 0;
    virtual void DestroyBrush(CZUVIBrush& brush) = 0;
    // Makes a realised brush follow its new opacity.
    virtual void SetBrushOpacity(CZUVIBrush& brush) = 0;
    virtual LPVOID CreateImage(CZUVIImage& image) = 0;
    virtual void DestroyImage(CZUVIImage& image) = 0;
    // Realises the image; 0 x 0 when it cannot be loaded.
    virtual CZUVISize GetImageSize(CZUVIImage& image) = 0;
    // Realises the destination as a copy of (a rectangle of) the source; an empty rectangle copies all.
    virtual BOOL CopyImage(CZUVIImage& source, CZUVIImage& destination, const CZUVIRect& sourceRect = CZUVIRect()) = 0;
    // A new 32-bit bitmap of the image, owned by the caller, where the back-end can make one.
    virtual HBITMAP ExportImageToBitmap(CZUVIImage&) { return nullptr; }
    // A back-end that builds its pens per call from the style has nothing to realise.
    virtual LPVOID CreateStrokeStyle(CZUVIStrokeStyle&) { return nullptr; }
    virtual void DestroyStrokeStyle(CZUVIStrokeStyle&) {}

    virtual void EnableAntialiasing(BOOL enable = TRUE) = 0;
    virtual BOOL IsAntialiasingEnabled() const = 0;
    virtual BOOL IsBindFailed() const { return FALSE; }
    virtual BOOL IsTransformSupported() const { return FALSE; }
    // World transforms: nothing where the back-end has none.
    virtual void GetTransform() {}
    virtual BOOL SetTransform() { return FALSE; }
    virtual void ResetTransform() {}
    virtual void SetRotateTransform(double, const CZUVIPoint&) {}
    // A centre of (-1, -1) means none.
    virtual void SetScaleTransform(const CZUVISize&, const CZUVIPoint&) {}
    virtual void SetTranslateTransform(const CZUVISize&) {}
    virtual void MultiplyTransform(const CZUVITransformMatrix&) {}

    // Geometry 1 in a diagonal gradient of colour 1's shading pair, geometry 2 in a vertical one.
    virtual void FillGeometryPair(CZUVIBrush& brush, CZUVIGeometry& geometry1, CZUVIGeometry& geometry2);
    // After the slots above, so theirs keep their order: TRUE when the last pass could not be
    // completed (a lost device), so what it drew is not on the target.
    virtual BOOL IsLastDrawLost() const { return FALSE; }
    // For a caller that paints one geometry several times under one transform: the geometry as
    // this back-end places it on the device under the current transform, or null where it draws
    // geometries as they are. The device calls take it for the geometry under that same transform.
    virtual std::unique_ptr<CZUVIGeometry> CreateDeviceGeometry(CZUVIGeometry& geometry);
    virtual void FillDeviceGeometry(CZUVIGeometry& geometry, CZUVIGeometry& placed, CZUVIBrush& brush);
    virtual void DrawDeviceGeometry(CZUVIGeometry& geometry, CZUVIGeometry& placed, CZUVIBrush& brush, double width,
                                    const CZUVIStrokeStyle* pStyle);

    // --- resource bookkeeping ---------------------------------------------------------------------
    // Releases every listed resource; the list ends empty. Untracked resources stay realised.
    void ReleaseAllResources(BOOL detach = FALSE);
    // Takes the resource off the lists; nothing when it is not there.
    void RemoveResource(CZUVIGraphicsResource* pResource);
    // Puts a realised resource on the list, untracked ones on the list of those that are only
    // cut loose when the manager goes.
    void ListResource(CZUVIGraphicsResource* pResource);
    // The image's tint colour, then its darkening or lightening, applied to a bitmap before a
    // back-end takes it; false as soon as a requested step fails, and when none was requested.
    static BOOL ApplyImageColors(const CZUVIImage& image, HBITMAP bitmap);
    // True when the owner is null or both lead to the same root manager.
    static BOOL IsSameRootManager(const CZUVIGraphicsManager* pManager, const CZUVIGraphicsManager* pOwner);
    CZUVIGraphicsManager* GetParentGM() const { return m_pParentGM; }

    // --- shadow mode ------------------------------------------------------------------------------
    // Transparency in per cent, angle in degrees.
    void SetShadow(BOOL enable, const CZUVIColor& color = CZUVIColor(), int transparency = 50, double angle = 45.,
                   double distance = 2.);
    // Without a shadow brush, grey at opacity 0.3 is taken.
    void SetShadowOffset(BOOL enable, const CZUVIPoint& offset = CZUVIPoint(2., 2.));
    BOOL IsShadowMode() const { return m_bShadowMode; }
    const CZUVIPoint& GetShadowOffset() const { return m_ptShadowOffset; }
    const CZUVIBrush& GetShadowBrush() const { return m_brShadow; }
    CZUVIBrush& GetShadowBrush() { return m_brShadow; }

    // When 0 or more, every brush a drawing call uses is drawn at its own opacity times this; -1
    // means none.
    void SetGlobalOpacity(double opacity) { m_dblGlobalOpacity = opacity; }
    double GetGlobalOpacity() const { return m_dblGlobalOpacity; }

    // Gradients are laid out over this rectangle instead of the filled shape while it is not empty.
    void SetFillBounds(const CZUVIRect& rect) { m_rectFillBounds = rect; }
    const CZUVIRect& GetFillBounds() const { return m_rectFillBounds; }
    BOOL IsTranslucentFill() const { return m_bTranslucentFill; }
    void SetTranslucentFill(BOOL translucent) { m_bTranslucentFill = translucent; }
    // Capability bits: GDI sets none, GDI+ and Direct2D all.
    static constexpr int kCapabilityBlending = 1;     // translucent colours blend: shadows, see-through bands
    static constexpr int kCapabilitySmoothEdges = 8;  // curves are antialiased: no pixel corrections needed
    static constexpr int kCapabilitiesAll = 63;
    int GetCapabilityFlags() const { return m_nCapabilityFlags; }
    // Above 0: the Direct2D back-end draws at this multiple of the desktop DPI.
    void SetScale(double scale) { m_dblScale = scale; }
    double GetScale() const { return m_dblScale; }

protected:
    explicit CZUVIGraphicsManager(int type) : m_nType(type) {}
    // An off-screen manager: draws the rectangle of its parent's surface into the target image.
    CZUVIGraphicsManager(int type, const CZUVIRect& rect, CZUVIImage* pImage)
        : m_pOffScreenImage(pImage), m_rectOffScreen(rect), m_nType(type)
    {
    }
    // The parent's settings that an off-screen manager starts with.
    void InheritFrom(CZUVIGraphicsManager& parent);
    // Releases tracked and untracked resources alike: every back-end's destructor calls it, while
    // its release operations still exist, so that no resource keeps naming a destroyed manager.
    void ReleaseEveryResource();
    // The object this manager (or its root) realised the resource as, made current first where the
    // kind keeps one per back-end; null for one realised by an unrelated manager, none when the
    // resource is not realised.
    std::optional<LPVOID> OwnRealisation(CZUVIGraphicsResource& resource) const;
    // A rectangle's fill by a bevel brush: the bevelled rectangle, or while fill bounds are set the
    // rectangle's part of one bevel round them, so that a shape filled piece by piece has one bevel.
    void FillBevelled(const CZUVIRect& rect, CZUVIBrush& brush, int bevelSize);

    int m_nCapabilityFlags = 0;
    BOOL m_bTranslucentFill = TRUE;
    CZUVIGraphicsManager* m_pParentGM = nullptr;
    CZUVIImage* m_pOffScreenImage = nullptr;
    CZUVIRect m_rectOffScreen;

private:
    void DrawArrowHeadShape(const CZUVIPoint& from, const CZUVIPoint& to, double size, CZUVIBrush& fill,
                            CZUVIBrush& line, double angle, int placement, double width, const CZUVIStrokeStyle* pStyle,
                            BOOL notched);
    void DrawPyramidSlice(const CZUVIPointsArray& faces, int firstFaceSize, const CZUVIPointsArray& topFace,
                          const CZUVIPointsArray& hidden, CZUVIBrush& fill, CZUVIBrush& side, CZUVIBrush& line,
                          CZUVIBrush& top, double width, const CZUVIStrokeStyle* pStyle);
    // The colours a bevel is shaded in, from the brush's first colour made opaque.
    struct BevelShades
    {
        CZUVIColor light;
        CZUVIColor dark;
    };
    static BevelShades BevelShadesOf(const CZUVIBrush& brush);
    static int BevelSteps(const CZUVIRect& rect, int bevelSize);
    // The bevel's inner gradient and frames over the box, cut to the visible rectangle.
    void PaintBevel(const CRect& box, const CRect& visible, const CZUVIBrush& brush, int steps);
    void DrawFullRing(const CZUVIEllipse& outer, const CZUVIEllipse& inner, CZUVIBrush& fill, CZUVIBrush& line,
                      double width, const CZUVIStrokeStyle* pStyle);

    using ResourceList = CList<CZUVIGraphicsResource*, CZUVIGraphicsResource*>;
    void ReleaseList(ResourceList& list, BOOL detach);

    ResourceList m_lstResources;
    ResourceList m_lstUntracked;
    // The list each listed resource is on and where: views with thousands of brushes list and
    // unlist them without walking the lists, and a resource marked untracked after it was listed
    // still leaves the list it is on.
    std::unordered_map<CZUVIGraphicsResource*, std::pair<ResourceList*, POSITION>> m_mapListed;
    int m_nType;
    CZUVIRect m_rectFillBounds;
    BOOL m_bShadowMode = FALSE;
    CZUVIPoint m_ptShadowOffset{2., 2.};
    CZUVIBrush m_brShadow;
    double m_dblScale = 0.;
    double m_dblGlobalOpacity = -1.;
};
