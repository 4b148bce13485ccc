#pragma once
// The plain-GDI graphics manager: draws into a device context, through a memory device context
// when double buffering. Its world transforms are its own: what is drawn, filled or clipped under
// one is placed on the device first (curves and arcs as Beziers), so that regions, layers and
// blends keep working in device pixels. Its layers compose what was drawn onto what lay below
// when each began (CZUVIGdiLayer), and its clip areas nest. It builds pens per call; thin
// lines and ellipses go through the theme base's alpha-aware drawing helper for smooth edges.
// Resources become GDI objects: a brush a solid brush or a pen, a text format a font, a geometry
// a region and an image a toolbar image strip.

#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/graphics/geometry/ZUVIGeometryPlacement.h"
#include "uilib/graphics/geometry/ZUVIWorldTransform.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/managers/ZUVIOffScreenSurface.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

class CZUVIArcSegment;
class CZUVIBezierSegment;
class CZUVIClipSelector;
class CZUVIComplexGeometry;
class CZUVIDrawManager;
class CZUVIGdiLayer;
class CZUVIMemDC;
class CZUVIPolygonGeometry;
class CZUVISplineGeometry;
class CZUVIGdiImage;
class CZUVIToolBarImages;

class CZUVIGraphicsManagerGDI : public CZUVIGraphicsManager
{
    DECLARE_DYNAMIC(CZUVIGraphicsManagerGDI)

public:
    // With a device context the manager is bound and already drawing.
    CZUVIGraphicsManagerGDI(CDC* pDC = nullptr, BOOL doubleBuffering = TRUE,
                            const CZUVIGraphicsManagerParams* params = nullptr);
    // An off-screen manager; CreateOffScreenManager makes them.
    CZUVIGraphicsManagerGDI(const CZUVIRect& rect, CZUVIImage* pImage);
    ~CZUVIGraphicsManagerGDI() override;

    // Each release of a clip area puts back the clip that its area changed. Layers nest; a null
    // geometry cuts nothing. The mask transform is not read: the geometry and the mask brush are
    // drawn as they are given. Each transform step runs before those already in force, as on the
    // other back-ends.
#include "uilib/graphics/managers/ZUVIGraphicsManagerOverrides.inl"
    // The geometry placed by the world in force, as the fills and strokes place it; null under none.
    std::unique_ptr<CZUVIGeometry> CreateDeviceGeometry(CZUVIGeometry& geometry) override;
    void FillDeviceGeometry(CZUVIGeometry& geometry, CZUVIGeometry& placed, CZUVIBrush& brush) override;
    void DrawDeviceGeometry(CZUVIGeometry& geometry, CZUVIGeometry& placed, CZUVIBrush& brush, double width,
                            const CZUVIStrokeStyle* pStyle) override;

    BOOL IsValid() const override
    {
        return TRUE;
    }
    void SetBrushOpacity(CZUVIBrush&) override {}
    // A plain colour selects its brush once for the whole batch, and lines of a plain solid pen
    // select it once and go to GDI some thousands a call: under Wine the selections cost more than
    // a small rectangle or line itself. Anything else is drawn one by one, as FillRectangle and
    // DrawLine draw it.
    void FillRectangles(const std::vector<CZUVIRect>& rects, CZUVIBrush& brush) override;
    void DrawLineSegments(const std::vector<CZUVIPoint>& ends, CZUVIBrush& brush, double width = 1.,
                          const CZUVIStrokeStyle* pStyle = nullptr) override;

    void EnableAntialiasing(BOOL enable = TRUE) override
    {
        m_bAntialiasing = enable;
    }
    BOOL IsAntialiasingEnabled() const override
    {
        return m_bAntialiasing;
    }

    // Process-wide: translucent solid and gradient fills go through alpha-blended bitmaps while set.
    static void EnableTransparency(BOOL enable = TRUE)
    {
        s_bTransparency = enable;
    }
    static BOOL IsTransparencyEnabled()
    {
        return s_bTransparency;
    }

    // The nearest integer, halves up: how the back-end rounds coordinates and widths.
    static int Round(double value)
    {
        return int(std::floor(value + .5));
    }
    // A geometry's flattened figures (a shape built first); FALSE when it has none.
    static BOOL FlattenFigures(CZUVIGeometry& geometry, CZUVIIntPoints& points, CZUVIPolygonCounts& counts);
    // The device context a pass draws into, for callers that write pixels themselves; null outside
    // a pass and under a world transform, where logical places are not device ones.
    HDC GetUntransformedDC() const;
    // A global opacity below 1 (a fading series) blends everything drawn, whatever the switch.
    BOOL IsGloballyTranslucent() const
    {
        return GetGlobalOpacity() >= 0. && GetGlobalOpacity() < 1.;
    }

private:
    using World = CZUVIGeometryPlacement::Affine;
    static constexpr World kIdentity = CZUVIGeometryPlacement::kIdentity;

    // --- world transforms ---------------------------------------------------------------------------
    BOOL IsTransformed() const
    {
        return !m_world.IsIdentity();
    }
    // Whether the geometry must be placed before GDI sees it: a world or its own transform is in
    // force (a group's members may carry their own).
    BOOL NeedsPlacing(const CZUVIGeometry& geometry) const;
    CZUVIPoint ToDevice(const CZUVIPoint& point) const;
    // The device box of the rectangle's four corners.
    CZUVIRect ToDeviceBox(const CZUVIRect& rect) const;
    double ToDeviceWidth(double width) const;
    // The geometry on the device, under its own transform and then the world's; null for a kind
    // that cannot be placed.
    std::unique_ptr<CZUVIGeometry> PlaceGeometry(CZUVIGeometry& geometry) const;
    // Runs the drawing with no world in force: for what is already placed on the device.
    // A template, as a closure held by a function object would be made on the heap for every call.
    template <class Draw>
    void OnDevice(const Draw& draw);
    // A placed geometry stroked or filled as the slot of its kind does it.
    void DrawPlaced(CZUVIGeometry& placed, CZUVIBrush& brush, double width, const CZUVIStrokeStyle* pStyle);
    void FillPlaced(CZUVIGeometry& placed, CZUVIBrush& brush);
    // The geometry stroked, or filled, under a world: its placing given, or made when null.
    void StrokeGeometry(CZUVIGeometry& geometry, CZUVIGeometry* pPlaced, CZUVIBrush& brush, double width,
                        const CZUVIStrokeStyle* pStyle);
    void FillOnDevice(CZUVIGeometry& geometry, CZUVIGeometry& placed, CZUVIBrush& brush);
    // A gradient of stops (in the filled box's percentages or surface coordinates, under a
    // gradient transform or not, on a turned drawing or not): laid out pixel by pixel, at the
    // filled area's own size, through the world it was placed from.
    static BOOL IsPlacedGradient(const CZUVIBrush& brush);
    BOOL FillPlacedGradient(const CRect& rect, CZUVIBrush& brush);
    // A pen has one opaque colour: a stroke of a gradient, a texture or a translucent paint is
    // drawn by the outline (given a solid stand-in brush) widened into a region, which is then
    // filled with the brush, its gradient laid over the box (user space), which boxOf gives only
    // then. False when the brush needs no such stroke here, or one is being recorded.
    template <class Box, class Outline>
    BOOL StrokeThroughRegion(CZUVIBrush& brush, const Box& boxOf, const Outline& outline);
    BOOL NeedsRegionStroke(const CZUVIBrush& brush) const;

    // Filled as a bevel: the shape itself, then the shape inset by the shading pair's inset.
    static constexpr int kGradientBevel = 16;
    static void FillBevelled(const CZUVIBrush& brush, const std::function<void(CZUVIBrush&, double)>& fillInset);

    BOOL IsDrawing() const
    {
        return m_pDrawManager != nullptr && m_pCurrentDC != nullptr;
    }
    // Nothing is painted with an empty brush or at a drawn opacity of 0.
    BOOL CanPaint(const CZUVIBrush& brush) const
    {
        return IsDrawing() && !brush.IsEmpty() && DrawnOpacity(brush) > 0.;
    }
    // The brush's own opacity, times the global one while that blends.
    double DrawnOpacity(const CZUVIBrush& brush) const
    {
        return ScaledOpacity(brush.GetOpacity());
    }
    double ScaledOpacity(double opacity) const
    {
        return IsGloballyTranslucent() ? opacity * GetGlobalOpacity() : opacity;
    }
    static BYTE AlphaOf(double opacity)
    {
        return BYTE(std::clamp(int(opacity * 255.), 0, 255));
    }
    // The pen of a brush for the width (rounded) and the stroke style's dash style.
    HPEN CreatePen(CZUVIBrush& brush, const CZUVIStrokeStyle* pStyle, double width);
    // The GDI pen style of a stroke style's dash style; solid for none.
    static int PenStyle(const CZUVIStrokeStyle* pStyle);
    // An ellipse's outline under a custom dash pattern, laid clockwise from its right end.
    void DrawEllipseDashes(const CZUVIEllipse& ellipse, CZUVIBrush& brush, double width, const CZUVIStrokeStyle& style);
    // Outlines by geometry kind; the rest of the kinds are framed as regions.
    void DrawPolygonOutline(const CZUVIPolygonGeometry& polygon, CZUVIBrush& brush, double width,
                            const CZUVIStrokeStyle* pStyle);
    void DrawSplineOutline(const CZUVISplineGeometry& spline, CZUVIBrush& brush, double width,
                           const CZUVIStrokeStyle* pStyle);
    void DrawPathOutline(CZUVIComplexGeometry& path, CZUVIBrush& brush, double width, const CZUVIStrokeStyle* pStyle);
    // Whether DrawLine would draw the segment as a smoothed solid line.
    BOOL IsSmoothedSegment(const CZUVIPoint& from, const CZUVIPoint& to, CZUVIBrush& brush, double width,
                           const CZUVIStrokeStyle* pStyle) const;
    // Whether DrawLine would stroke every segment with the brush's plain solid pen.
    BOOL IsPlainPenRun(const std::vector<CZUVIPoint>& ends, CZUVIBrush& brush, double width,
                       const CZUVIStrokeStyle* pStyle) const;
    // Strokes a segment of an outline as DrawLine would; smoothed segments that join wait in the
    // run, drawn in one canvas before any other segment is drawn and by DrawRun at the end.
    void StrokeSegment(std::vector<CZUVIDrawManager::PointA>& run, const CZUVIPoint& from, const CZUVIPoint& to,
                       CZUVIBrush& brush, double width, const CZUVIStrokeStyle* pStyle);
    void DrawRun(std::vector<CZUVIDrawManager::PointA>& run, const CZUVIBrush& brush);
    void DrawBezierSegment(const CZUVIPoint& from, const CZUVIBezierSegment& bezier, CZUVIBrush& brush, double width,
                           const CZUVIStrokeStyle* pStyle);
    // Whether a segment of the path's outline is drawn with the brush's pen.
    BOOL StrokesWithPen(const CZUVIComplexGeometry& path, CZUVIBrush& brush, double width,
                        const CZUVIStrokeStyle* pStyle) const;
    // The brush's pen for an outline to select once for all its segments; null where each stroke
    // must select its own.
    HPEN HoldablePen(CZUVIBrush& brush, const CZUVIStrokeStyle* pStyle, double width);
    // False for an arc whose radii come out 0, which ends the path's outline.
    BOOL DrawArcSegment(const CZUVIPoint& from, const CZUVIArcSegment& arc, CZUVIBrush& brush, double width,
                        const CZUVIStrokeStyle* pStyle);
    // Rounded points as Bezier pieces (with the curve flag) or as a polyline; a closed outline
    // ends where it began.
    void StrokeVertices(std::vector<POINT> vertices, BOOL curve, BOOL closed, CZUVIBrush& brush, double width,
                        const CZUVIStrokeStyle* pStyle);
    void StrokeClosedOutline(CZUVIGeometry& geometry, CZUVIBrush& brush, double width, const CZUVIStrokeStyle* pStyle);
    // The geometry's region combined into the clip, for a fill's own clip that its caller restores.
    void SelectClipGeometry(CZUVIGeometry& geometry, CZUVIClipSelector& clip, int combineMode = RGN_AND);
    // A new layer at the opacity, on the stack even when its pixels cannot be read (it then
    // composes nothing), so that every EndLayer ends the layer it was meant for.
    CZUVIGdiLayer* PushLayer(double opacity);
    // The rectangle fill that every fill ends in: gradients through the theme base's routines.
    void FillRectangleArea(const CRect& rect, CZUVIBrush& brush);
    // Whether FillRectangleArea paints the brush's one colour with a plain solid brush.
    BOOL IsPlainFill(const CZUVIBrush& brush) const;
    BOOL FillGradient(const CRect& rect, const CZUVIBrush& brush);
    BOOL NeedsAlphaPath(const CZUVIBrush& brush) const;
    // The brush's gradient bitmap stretched over the rectangle at its drawn opacity; false when
    // the brush has no such bitmap (the bevel kind).
    BOOL FillTranslucent(const CRect& rect, CZUVIBrush& brush);
    const CZUVIGdiImage* RealisedImage(CZUVIImage& image);
    // The strip from the image's resource, icon, bitmap or file, whichever it has first.
    static void LoadStrip(const CZUVIImage& image, CZUVIToolBarImages& strip);
    // The size the strip is drawn at: the requested one, or its own times the scale when a
    // component of the request is 0.
    static SIZE TargetSize(const CZUVIToolBarImages& strip, const CZUVISize& requested, double scale);
    // The strip redrawn at the size; false when the new bitmap cannot be made.
    static BOOL ResizeStrip(CZUVIToolBarImages& strip, SIZE size);
    // Text under a world: its box placed, and one line turned with the world.
    void DrawPlacedText(const CString& text, const CZUVIRect& rect, CZUVITextFormat& textFormat, CZUVIBrush& brush);
    void DrawRotatedTextLine(const CString& text, const CZUVIRect& rect, CZUVITextFormat& textFormat, double angle,
                             int descent);
    // Text at a global opacity below 1: drawn opaque into an alpha DC over the area it can reach,
    // which blends it in at that opacity (a pen or a font has no opacity of its own).
    void DrawFadingText(const CString& text, const CZUVIRect& rect, CZUVITextFormat& textFormat, CZUVIBrush& brush);
    // The device-context area text drawn into the rectangle can reach, turned or overflowing; empty
    // where the clip leaves none of it.
    CRect TextReach(const CString& text, const CZUVIRect& rect, CZUVITextFormat& textFormat);
    UINT TextFlags(const CString& text, const CZUVITextFormat& textFormat) const;
    BOOL BeginOffScreen();
    // Hands the off-screen bitmap to the target image.
    void DeliverOffScreen();
    CDC* MeasuringDC() const
    {
        return m_pCurrentDC != nullptr ? m_pCurrentDC : m_pBoundDC;
    }
    // The measuring DC, or a plain memory DC that measures the same extents faster.
    CDC* TextMeasuringDC();

    static inline BOOL s_bTransparency = FALSE;

    CDC* m_pBoundDC = nullptr;
    CDC* m_pCurrentDC = nullptr;
    // Made on the first measure that can use it.
    CDC m_dcTextMeasure;
    std::unique_ptr<CZUVIMemDC> m_pMemDC;
    // An off-screen manager's surface.
    CZUVIOffScreenSurface m_offScreen;
    std::unique_ptr<CZUVIDrawManager> m_pDrawManager;
    // The clip region found when the pass began, put back by EndDraw.
    std::unique_ptr<CZUVIClipSelector> m_pClip;
    // One per clip area set and not yet released: each puts back the clip it found.
    std::vector<std::unique_ptr<CZUVIClipSelector>> m_clips;
    // Open layers, innermost last; null where a layer could not begin.
    std::vector<std::unique_ptr<CZUVIGdiLayer>> m_layers;
    CRect m_rectBound;
    CZUVIWorldTransform m_world;
    // The world that what OnDevice draws was placed from: gradients are laid out through it.
    World m_paintWorld = kIdentity;
    BOOL m_bAntialiasing = TRUE;
    // While an outline is widened into a region: the region its pens' paths are added to.
    HRGN m_strokeRegion = nullptr;
    // While a path's outline is drawn: the pen it selected for all its segments, or null.
    HPEN m_outlinePen = nullptr;
    // The box (user space) a stroke's gradient is laid over while its region is filled.
    const CZUVIRect* m_pGradientBox = nullptr;
    // Cleared while a polygon is outlined edge by edge: then every edge is smoothed, even one
    // along an axis.
    BOOL m_bPolyline = TRUE;
    BOOL m_bDoubleBuffering = FALSE;
};
