// The chart's painters: every fill and outline of an element, a series shape or a marker goes
// through them, so that a derived chart restyles one kind of element everywhere at once.
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/chart/renderers/ZUVIChartLineRun.h"

#include "uilib/chart/legend/ZUVIChartLegendVisualObject.h"
#include "uilib/chart/series/ZUVIChartSeries.h"
#include "uilib/chart/series/ZUVIChartSurfaceSeries.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// Brushes whose GetGradientType equals this get a frame that follows the chart's scale in
// FillChartRectScaled and a darkened outline in OnDrawChartRect.
constexpr int kGradientBevel = 16;
// The luminance below which a fill counts as dark, and how far a mark on a fill stands from it.
constexpr double kDarkFill = .4;
// With the .4 threshold the target luminance stays within 0 to 1: a fill at .4 aims at .07, one
// just below it at about .73.
constexpr double kShadeGap = .33;

// A null pointer and an empty brush both mean that nothing is to be painted, so callers can pass
// on colour references without a check of their own.
BOOL PainterHasBrush(const CZUVIBrush* pBrush)
{
    return pBrush != nullptr && !pBrush->IsEmpty();
}

// A bevel brush's frame follows the chart's scale ratio; the brush itself keeps its size.
void FillChartRectScaled(CZUVIGraphicsManager& gm, const CZUVIRect& rect, CZUVIBrush& fill, const CZUVISize& ratio)
{
    // Unequal ratios are averaged, so 1.5 across and 2 down give a frame scaled by 1.75.
    const double scale = ratio.cx == ratio.cy ? ratio.cx : (ratio.cx + ratio.cy) / 2.;
    // Other gradients, textured brushes and an unscaled chart need no adjusted frame and take the
    // ordinary fill.
    if (fill.GetGradientType() != kGradientBevel || !fill.GetTexture().IsEmpty() || scale == 1.)
    {
        gm.FillRectangle(rect, fill);
        return;
    }
    // A negative size means that the frame is derived from the rectangle, a fifteenth of its
    // shorter side (150 by 60 gives 4). That already grows with the chart, so only an explicit
    // size is multiplied by the scale: 3 at 1.5 becomes 5 after rounding.
    const int ownSize = fill.GetBevelSize();
    const int size = ownSize < 0 ? int(std::min(rect.Width(), rect.Height()) / 15. + .5) : int(ownSize * scale + .5);
    gm.DrawBeveledRectangle(rect, fill, size, FALSE);
}

// The square a marker of the size and outline width fits in, and its centre on the pixel grid.
struct PainterMarkerMetrics
{
    double box = 0.;
    double radius = 0.;
    CZUVIPoint centre;
};

// The outline width counts towards the box, so size 6 with a 1 pixel outline needs 7, is widened
// to 8 and gets radius 4. GDI keeps the point as the centre; the other managers move it to the
// middle of its pixel.
PainterMarkerMetrics CalcPainterMarkerMetrics(const CZUVIGraphicsManager& gm, const CZUVIPoint& point, double size,
                                              double lineWidth)
{
    PainterMarkerMetrics metrics;
    int box = int(std::ceil(size + lineWidth));
    // An even box has a whole radius, which the integer division in the GDI branch relies on.
    if (box % 2 != 0)
        ++box;
    metrics.box = box;
    if (gm.GetType() == CZUVIGraphicsManager::kGDI)
    {
        metrics.radius = box / 2;
        metrics.centre = CZUVIPoint(point.x, point.y);
        return metrics;
    }
    metrics.radius = box / 2.;
    // The fraction is dropped before the half is added, so 10.2 and 10.9 both give 10.5 and equal
    // markers cover their pixels in the same way wherever they fall.
    metrics.centre = CZUVIPoint(int(point.x) + .5, int(point.y) + .5);
    return metrics;
}

// The corners of a marker shape other than the circle and the square: a regular polygon or a star.
void BuildPainterMarkerGeometry(int shape, const PainterMarkerMetrics& metrics, CZUVIPointsArray& points)
{
    // For a star, corners counts the tips. The start angle runs clockwise from the top, so among
    // the triangles 360 points up, 90 right, 180 down and 270 left.
    struct Figure
    {
        int corners;
        double startDegrees;
        BOOL star;
    };
    // Indexed by shape; 0 (circle) and 2 (square) are drawn without corners.
    static const Figure kFigures[10] = {{0, 0., FALSE},   {3, 360., FALSE}, {0, 0., FALSE},  {4, 0., FALSE},
                                        {3, 270., FALSE}, {3, 180., FALSE}, {3, 90., FALSE}, {5, 0., FALSE},
                                        {6, 0., FALSE},   {5, 0., TRUE}};
    // The index is not checked here: OnDrawSeriesMarker and OnDrawMarker reject shapes outside 0
    // to 9 before they get this far, and any new caller has to do the same.
    const Figure& figure = kFigures[shape];
    double radius = metrics.radius;
    // A figure with an odd number of corners spans less than twice its radius, so the radius is
    // enlarged until its widest part fills the box. A triangle with radius 10 gets 11.55 and is
    // then 20 wide; its tip reaches past the box.
    if (figure.corners % 2 != 0)
        radius /= std::cos(std::numbers::pi / 2. / figure.corners);
    // A star has an inner corner between each two tips, so five tips give ten points, 36 degrees
    // apart, the odd ones at half the radius.
    const int count = figure.star ? figure.corners * 2 : figure.corners;
    for (int i = 0; i < count; ++i)
    {
        const double r = figure.star && i % 2 != 0 ? radius / 2. : radius;
        const double angle = (figure.startDegrees + 360. * i / count) * std::numbers::pi / 180.;
        // Screen y grows downwards, hence the minus: angle 0 lies above the centre and the corners
        // follow clockwise.
        points.Add(CZUVIPoint(metrics.centre.x + r * std::sin(angle), metrics.centre.y - r * std::cos(angle)));
    }
}

// Hands the marker to the painter for its figure: an ellipse for the circle (0), a square (2), else
// the shape's polygon.
template <typename PaintEllipse, typename PaintRect, typename PaintGeometry>
void PaintMarkerShape(int shape, const PainterMarkerMetrics& metrics, PaintEllipse&& paintEllipse,
                      PaintRect&& paintRect, PaintGeometry&& paintGeometry)
{
    if (shape == 0)
    {
        paintEllipse(CZUVIEllipse(metrics.centre, metrics.radius, metrics.radius));
        return;
    }
    if (shape == 2)
    {
        // The square is built from the box around the centre: centre 10.5 with box 8 gives 6.5 to
        // 14.5.
        const double left = metrics.centre.x - metrics.radius;
        const double top = metrics.centre.y - metrics.radius;
        paintRect(CZUVIRect(left, top, left + metrics.box, top + metrics.box));
        return;
    }
    CZUVIPointsArray corners;
    BuildPainterMarkerGeometry(shape, metrics, corners);
    // The corners and the geometry live only until the painter returns, so a painter must not keep
    // a reference to them.
    CZUVIPolygonGeometry geometry(corners, 1);
    paintGeometry(geometry);
}

// The weights add up to 1, so channels from 0 to 1 give a result from 0 to 1. Opacity plays no
// part.
double Luminance(const CZUVIColor& color)
{
    return .299 * color.r + .587 * color.g + .114 * color.b;
}

// A solid shade of the line's hue whose luminance stands apart from the fill's: darker on a light
// or middle fill, lighter on a dark one, so that a mark on the fill reads whatever the palette.
CZUVIBrush OnFillBrush(const CZUVIBrush& line, const CZUVIBrush& fill)
{
    // One colour stands for each brush, so for a gradient the choice rests on what GetColor
    // returns and not on the whole run of colours.
    const CZUVIColor base = line.GetColor();
    const double own = Luminance(base);
    const double under = Luminance(fill.GetColor());
    CZUVIColor shade = base;
    if (under >= kDarkFill)
    {
        // Towards black, to the fill's luminance less the gap (never lighter than the line).
        const double keep = own > 0. ? std::clamp((under - kShadeGap) / own, 0., 1.) : 0.;
        // One factor for all three channels keeps the hue and scales the luminance alike. A line
        // of .5 on a fill of .7 is multiplied by .74 and lands on .37; a line of .2 would need
        // 1.85, is clamped to 1 and stays as it is. A black line skips the division and stays
        // black.
        shade = CZUVIColor(base.r * keep, base.g * keep, base.b * keep);
    }
    else
    {
        // Towards white, to the fill's luminance and the gap.
        const double mix = own < 1. ? std::clamp((under + kShadeGap - own) / (1. - own), 0., 1.) : 0.;
        // Mixing every channel towards 1 by the same share raises the luminance linearly. A line
        // of .1 on a fill of .2 gets a mix of about .48 and lands on .53; a line of .8 is light
        // enough already, so its negative mix is clamped to 0. A white line skips the division by
        // zero.
        shade = CZUVIColor(base.r + (1. - base.r) * mix, base.g + (1. - base.g) * mix, base.b + (1. - base.b) * mix);
    }
    return CZUVIBrush(shade);
}

// A label drawn straight onto its own bar (no label fill between them) whose text is about as light
// as the bar: black or white text instead, whichever stands out from the bar.
BOOL NeedsContrastText(const CZUVIRect& label, const CZUVIRect& bar, const CZUVIBrush& text, const CZUVIBrush& fill)
{
    // The label's centre decides whether it lies on the bar, so a label that merely overlaps the
    // bar's edge keeps its text colour.
    const CZUVIPoint centre((label.left + label.right) / 2., (label.top + label.bottom) / 2.);
    // The bar's edges may come in reverse order, so they are sorted before the size and the hit
    // are tested.
    const CZUVIRect area(std::min(bar.left, bar.right), std::min(bar.top, bar.bottom), std::max(bar.left, bar.right),
                         std::max(bar.top, bar.bottom));
    // A bar without area never counts as lying under the label. Text of .2 on a fill of .45
    // differs by .25 and needs contrast; on a fill of .6 it does not.
    return area.Width() > 0. && area.Height() > 0. && area.PtInRect(centre) &&
           std::abs(Luminance(text.GetColor()) - Luminance(fill.GetColor())) < .3;
}
}  // namespace

// Collects the brushes to paint a series or one of its points with. A negative index stands for
// the series itself. Null means that there is no format to draw with, and callers then draw
// nothing; otherwise they take colours from refs, and widths and styles from the returned format.
ZUVIChartFormatSeries* CZUVIChartVisualObject::GetSeriesColors(CZUVIChartSeries* pSeries, int index,
                                                               ZUVISeriesColorRefs& refs)
{
    if (pSeries == nullptr)
        return nullptr;
    ZUVIChartFormatSeries* pFormat = index < 0 ? &pSeries->m_format : pSeries->GetDataPointFormat(index, FALSE);
    if (pFormat == nullptr)
        return nullptr;
    // The references start at the format's own brushes and are then passed to the theme. They are
    // pointers and not copies, so a change made through them, such as the opacity below, reaches
    // the brush itself.
    refs.Fill = &pFormat->m_element.m_brFill;
    refs.Line = &pFormat->m_element.m_outline.m_brLine;
    refs.FillLight = &pFormat->m_element.m_brFillLight;
    refs.FillDark = &pFormat->m_element.m_brFillDark;
    refs.FillDarker = &pFormat->m_element.m_brFillDarker;
    refs.MarkerFill = &pFormat->m_marker.m_brFill;
    refs.MarkerLine = &pFormat->m_marker.m_outline.m_brLine;
    refs.DataLabelFill = &pFormat->m_dataLabel.m_brFill;
    refs.DataLabelLine = &pFormat->m_dataLabel.m_outline.m_brLine;
    refs.DataLabelText = &pFormat->m_dataLabel.m_brText;
    // A point colours itself only under a per-point palette; a negative colour index falls back to
    // the series' colour.
    const int pointColor = index >= 0 && pSeries->IsPerPointPalette() ? pSeries->GetDataPointColorIndex(index) : -1;
    m_Theme.GetSeriesColors(refs, pointColor >= 0 ? pointColor : pSeries->GetColorIndex(),
                            m_bPlainColors ? 0 : pSeries->GetThemeStyle());
    // The format's own opacity wins over the chart's.
    if (refs.Fill != nullptr)
        refs.Fill->SetOpacity(pFormat->m_dblOpacity >= 0. && pFormat->m_dblOpacity <= 1. ? pFormat->m_dblOpacity
                                                                                         : m_dblOpacity);
    // This runs after the theme and the opacity, so whatever the series changes here has the last
    // word.
    pSeries->OverrideColors(refs, index);
    return pFormat;
}

// GetElementBrushes picks the two brushes for the kind, and nothing is drawn when it returns
// false. The outline's width and stroke style come from the format itself.
void CZUVIChartVisualObject::OnDrawChartElement(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                                ZUVIChartFormatArea& format, int kind, BOOL noFill, BOOL noOutline)
{
    CZUVIBrush* pFill = nullptr;
    CZUVIBrush* pLine = nullptr;
    if (GetElementBrushes(format, kind, pFill, pLine))
        OnDrawChartRect(pGM, rect, pFill, pLine, format.m_outline.GetScaledWidth(), &format.m_outline.m_strokeStyle,
                        noFill, noOutline);
}

// Resolves its brushes as OnDrawChartElement does, but paints through OnDrawChartEllipse.
void CZUVIChartVisualObject::OnDrawChartElementEllipse(CZUVIGraphicsManager* pGM, const CZUVIEllipse& ellipse,
                                                       ZUVIChartFormatArea& format, int kind, BOOL noFill,
                                                       BOOL noOutline)
{
    CZUVIBrush* pFill = nullptr;
    CZUVIBrush* pLine = nullptr;
    if (GetElementBrushes(format, kind, pFill, pLine))
        OnDrawChartEllipse(pGM, ellipse, pFill, pLine, format.m_outline.GetScaledWidth(),
                           &format.m_outline.m_strokeStyle, noFill, noOutline);
}

// Resolves its brushes as OnDrawChartElement does, but paints through OnDrawChartGeometry.
void CZUVIChartVisualObject::OnDrawChartElementGeometry(CZUVIGraphicsManager* pGM, CZUVIGeometry& geometry,
                                                        ZUVIChartFormatArea& format, int kind, BOOL noFill,
                                                        BOOL noOutline)
{
    CZUVIBrush* pFill = nullptr;
    CZUVIBrush* pLine = nullptr;
    if (GetElementBrushes(format, kind, pFill, pLine))
        OnDrawChartGeometry(pGM, geometry, pFill, pLine, format.m_outline.GetScaledWidth(),
                            &format.m_outline.m_strokeStyle, noFill, noOutline);
}

// Fills first and then frames. A solid frame exactly one pixel wide takes the plain path:
// rectangle and frame are rounded to whole pixels together, and the frame is filled as four thin
// rectangles. Any other frame is stroked by the manager along the unrounded rectangle.
void CZUVIChartVisualObject::OnDrawChartRect(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVIBrush* pFill,
                                             CZUVIBrush* pLine, double width, const CZUVIStrokeStyle* pStyle,
                                             BOOL noFill, BOOL noOutline)
{
    if (pGM == nullptr)
        return;
    const BOOL filled = !noFill && PainterHasBrush(pFill);
    const BOOL outlined = !noOutline && PainterHasBrush(pLine);
    // GDI's own pen meets a fill on fractions whatever its caps and joins; elsewhere (Wine's GDI+
    // strokes half a pixel further out) only an undashed single-pixel frame on whole pixels does.
    const BOOL solid = pStyle == nullptr || pStyle->IsDefault() ||
                       (pStyle->GetDashStyle() == 0 && pGM->GetType() != CZUVIGraphicsManager::kGDI);
    // The width is compared after scaling, so a 1 pixel outline on a chart scaled by 1.5 is
    // stroked by the manager instead.
    const BOOL plain = outlined && solid && pLine->GetGradientType() == 0 && width == 1.;
    // A fill on whole pixels ends where its single-pixel frame begins; on fractions the two would
    // round apart and leave a pale seam between them.
    const CZUVIRect drawn =
        plain ? CZUVIRect(std::round(std::min(rect.left, rect.right)), std::round(std::min(rect.top, rect.bottom)),
                          std::round(std::max(rect.left, rect.right)), std::round(std::max(rect.top, rect.bottom)))
              : rect;
    if (filled)
    {
        FillChartRectScaled(*pGM, drawn, *pFill, GetScaleRatio());
        // In shadow mode a filled rectangle already gives the whole silhouette, so the outline is
        // drawn only when there was no fill.
        if (pGM->IsShadowMode())
            return;
    }
    if (!outlined)
        return;
    // A bevelled fill is framed a shade darker than its outline brush.
    CZUVIBrush darker;
    // The darker shade goes into a local copy, since the line brush belongs to the caller and is
    // used again. The copy is declared outside the block because pLine points to it until the end
    // of the method.
    if (filled && pFill->GetGradientType() == kGradientBevel)
    {
        darker = *pLine;
        darker.MakeDarker(.2);
        pLine = &darker;
    }
    if (!plain)
    {
        // The rectangle was not rounded on this path, so fill and stroke share the same
        // coordinates.
        pGM->DrawRectangle(rect, *pLine, width, pStyle);
        return;
    }
    // Single-pixel edges just past the fill's last pixels, where the series' own lines to the same
    // coordinates end, filled as rectangles of their own: every back-end fills rectangles alike,
    // where a line on a whole pixel lands on one side of it or the other (Wine's GDI+ one further).
    const auto edge = [&](double left, double top, double right, double bottom)
    {
        // Sides that a flat rectangle leaves without any length are skipped.
        if (right > left && bottom > top)
            pGM->FillRectangle(CZUVIRect(left, top, right, bottom), *pLine);
    };
    // The top and bottom edges own the corners and the sides fit between them, so a translucent
    // line does not darken there. For 10, 20 to 30, 40 the top covers x 10 to 31 at y 20 to 21,
    // the bottom the same x at y 40 to 41, and the sides run from y 21 to 40.
    edge(drawn.left, drawn.top, drawn.right + 1., drawn.top + 1.);
    edge(drawn.left, drawn.bottom, drawn.right + 1., drawn.bottom + 1.);
    edge(drawn.left, drawn.top + 1., drawn.left + 1., drawn.bottom);
    edge(drawn.right, drawn.top + 1., drawn.right + 1., drawn.bottom);
}

void CZUVIChartVisualObject::OnDrawChartEllipse(CZUVIGraphicsManager* pGM, const CZUVIEllipse& ellipse,
                                                CZUVIBrush* pFill, CZUVIBrush* pLine, double width,
                                                const CZUVIStrokeStyle* pStyle, BOOL noFill, BOOL noOutline)
{
    if (pGM == nullptr)
        return;
    const BOOL filled = !noFill && PainterHasBrush(pFill);
    if (filled)
    {
        pGM->FillEllipse(ellipse, *pFill);
        // The filled ellipse is the whole shadow; an outline would only add to it.
        if (pGM->IsShadowMode())
            return;
    }
    if (noOutline || !PainterHasBrush(pLine))
        return;
    pGM->DrawEllipse(ellipse, *pLine, width, pStyle);
    // Where the back-end leaves a seam between an outline and its fill, a ring of the fill closes it.
    if (filled && (pGM->GetCapabilityFlags() & CZUVIGraphicsManager::kCapabilitySmoothEdges) == 0 &&
        ellipse.radiusX > 1. && ellipse.radiusY > 1.)
    {
        // The ring lies one pixel inside the outline and is drawn after it. Radii of 1 or less are
        // excluded above because the inner ellipse would have no size left.
        const CZUVIEllipse inner(ellipse.point, ellipse.radiusX - 1., ellipse.radiusY - 1.);
        pGM->DrawEllipse(inner, *pFill, width, pStyle);
    }
}

void CZUVIChartVisualObject::OnDrawChartGeometry(CZUVIGraphicsManager* pGM, CZUVIGeometry& geometry, CZUVIBrush* pFill,
                                                 CZUVIBrush* pLine, double width, const CZUVIStrokeStyle* pStyle,
                                                 BOOL noFill, BOOL noOutline)
{
    if (pGM == nullptr)
        return;
    if (!noFill && pFill != nullptr)
        pGM->FillGeometry(geometry, *pFill);
    // In shadow mode the outline is drawn only for a caller that passed noFill, whose shape has no
    // filled area to cast.
    if (!noOutline && PainterHasBrush(pLine) && (!pGM->IsShadowMode() || noFill))
        pGM->DrawGeometry(geometry, *pLine, width, pStyle);
}

// Brush kind 8 paints with the element's fill and outline, any other value with the marker's. The
// colours come from GetSeriesColors, while the outline's width and style come from the matching
// part of the format, so both must be chosen by the same test.
void CZUVIChartVisualObject::OnDrawSeriesRect(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                              CZUVIChartSeries* pSeries, int index, int brushKind, BOOL noFill,
                                              BOOL noOutline)
{
    ZUVISeriesColorRefs colors;
    ZUVIChartFormatSeries* pFormat = GetSeriesColors(pSeries, index, colors);
    if (pFormat == nullptr)
        return;
    const ZUVIChartFormatArea& area = brushKind == 8 ? pFormat->m_element : pFormat->m_marker;
    OnDrawChartRect(pGM, rect, brushKind == 8 ? colors.Fill : colors.MarkerFill,
                    brushKind == 8 ? colors.Line : colors.MarkerLine, area.m_outline.GetScaledWidth(),
                    &area.m_outline.m_strokeStyle, noFill, noOutline);
}

// Chooses between element and marker as OnDrawSeriesRect does; a change to the meaning of the
// brush kind has to be made in all three series painters.
void CZUVIChartVisualObject::OnDrawSeriesEllipse(CZUVIGraphicsManager* pGM, const CZUVIEllipse& ellipse,
                                                 CZUVIChartSeries* pSeries, int index, int brushKind, BOOL noFill,
                                                 BOOL noOutline)
{
    ZUVISeriesColorRefs colors;
    ZUVIChartFormatSeries* pFormat = GetSeriesColors(pSeries, index, colors);
    if (pFormat == nullptr)
        return;
    const ZUVIChartFormatArea& area = brushKind == 8 ? pFormat->m_element : pFormat->m_marker;
    OnDrawChartEllipse(pGM, ellipse, brushKind == 8 ? colors.Fill : colors.MarkerFill,
                       brushKind == 8 ? colors.Line : colors.MarkerLine, area.m_outline.GetScaledWidth(),
                       &area.m_outline.m_strokeStyle, noFill, noOutline);
}

// The polygon counterpart of OnDrawSeriesRect, with the same choice by brush kind.
void CZUVIChartVisualObject::OnDrawSeriesGeometry(CZUVIGraphicsManager* pGM, CZUVIGeometry& geometry,
                                                  CZUVIChartSeries* pSeries, int index, int brushKind, BOOL noFill,
                                                  BOOL noOutline)
{
    ZUVISeriesColorRefs colors;
    ZUVIChartFormatSeries* pFormat = GetSeriesColors(pSeries, index, colors);
    if (pFormat == nullptr)
        return;
    const ZUVIChartFormatArea& area = brushKind == 8 ? pFormat->m_element : pFormat->m_marker;
    OnDrawChartGeometry(pGM, geometry, brushKind == 8 ? colors.Fill : colors.MarkerFill,
                        brushKind == 8 ? colors.Line : colors.MarkerLine, area.m_outline.GetScaledWidth(),
                        &area.m_outline.m_strokeStyle, noFill, noOutline);
}

void CZUVIChartVisualObject::OnDrawSeriesLine(CZUVIGraphicsManager* pGM, const CZUVIPoint& from, const CZUVIPoint& to,
                                              CZUVIChartSeries* pSeries, int index)
{
    DrawSeriesLine(pGM, from, to, pSeries, index, FALSE);
}

void CZUVIChartVisualObject::OnDrawSeriesLineOnFill(CZUVIGraphicsManager* pGM, const CZUVIPoint& from,
                                                    const CZUVIPoint& to, CZUVIChartSeries* pSeries, int index)
{
    DrawSeriesLine(pGM, from, to, pSeries, index, TRUE);
}

// Draws one segment of a series line. With onFill set, the colour is moved away from the fill's
// luminance and the segment bypasses the gathered run; otherwise it is offered to the run first
// and drawn directly only if there is no run or the run does not take it.
void CZUVIChartVisualObject::DrawSeriesLine(CZUVIGraphicsManager* pGM, const CZUVIPoint& from, const CZUVIPoint& to,
                                            CZUVIChartSeries* pSeries, int index, BOOL onFill)
{
    if (pGM == nullptr || pSeries == nullptr)
        return;
    ZUVISeriesColorRefs colors;
    // Without a per-point palette the colours are resolved for the whole series, even though the
    // width, style and visibility below still come from the point's format.
    const BOOL perPoint = index >= 0 && pSeries->IsPerPointPalette();
    if (GetSeriesColors(pSeries, perPoint ? index : -1, colors) == nullptr)
        return;
    const ZUVIChartFormatSeries* pFormat = index >= 0 ? pSeries->GetDataPointFormat(index) : &pSeries->m_format;
    if (pFormat == nullptr || pFormat->m_nLineShown == 0)
        return;
    const ZUVIChartFormatLine& outline = pFormat->m_element.m_outline;
    // A line brush set on the format wins over the resolved colour, which serves only when that
    // brush is empty.
    CZUVIBrush& own = outline.m_brLine.IsEmpty() ? *colors.Line : const_cast<CZUVIBrush&>(outline.m_brLine);
    CZUVIBrush shade = onFill ? OnFillBrush(own, *colors.Fill) : CZUVIBrush();
    const double ratio = std::max(GetScaleRatio().cx, GetScaleRatio().cy);
    const double drawnWidth = IsChart3D() ? pFormat->m_dblLine3DWidth : outline.GetScaledWidth();
    // At ratio 1 the width stays between 1 and 7. The inner maximum keeps the upper bound from
    // falling below the lower one, which std::clamp does not allow: at ratio .1 it would be .7.
    const double width = std::clamp(drawnWidth, 1., std::max(1., 7. * ratio));
    // The line's own segment joins the open run; any other line is drawn after what it gathered.
    if (!onFill && m_pLineRun != nullptr && m_pLineRun->Add(*pGM, from, to, own, width, outline.m_strokeStyle))
        return;
    // The gathered segments have to reach the manager first, or they would later be painted over
    // this mark.
    if (onFill && m_pLineRun != nullptr)
        m_pLineRun->Flush();
    pGM->DrawLine(from, to, onFill ? shade : own, width, &outline.m_strokeStyle);
}

// Fills and outlines the marker in one shade, derived from the series' line colour so that it
// shows on the series' fill.
void CZUVIChartVisualObject::OnDrawSeriesMarkerOnFill(CZUVIGraphicsManager* pGM, const CZUVIPoint& centre,
                                                      const ZUVIChartFormatMarker& marker, CZUVIChartSeries* pSeries,
                                                      int index)
{
    ZUVISeriesColorRefs colors;
    if (GetSeriesColors(pSeries, index, colors) == nullptr)
        return;
    CZUVIBrush shade = OnFillBrush(*colors.Line, *colors.Fill);
    // The outline is copied because its brush is replaced, and the marker's format must keep its
    // own.
    ZUVIChartFormatLine outline = marker.m_outline;
    outline.m_brLine = shade;
    OnDrawMarker(pGM, centre, marker.m_options.m_nSize * marker.m_sizeScaleRatio.cy, &shade, outline,
                 marker.m_options.m_nShape);
}

// The marker argument supplies the shape, the size and the outline width that the box allows for.
// The brushes and the outline actually painted are looked up again from the series and index by
// the OnDrawSeries painters.
void CZUVIChartVisualObject::OnDrawSeriesMarker(CZUVIGraphicsManager* pGM, const CZUVIPoint& centre,
                                                const ZUVIChartFormatMarker& marker, CZUVIChartSeries* pSeries,
                                                int index, BOOL elementBrushes)
{
    const int shape = marker.m_options.m_nShape;
    // The range check also protects the ten-row table in BuildPainterMarkerGeometry.
    if (pGM == nullptr || shape < 0 || shape > 9)
        return;
    const double size = marker.m_options.m_nSize * marker.m_sizeScaleRatio.cy;
    const PainterMarkerMetrics metrics =
        CalcPainterMarkerMetrics(*pGM, centre, size, marker.m_outline.GetScaledWidth());
    // These values are read by the OnDrawSeries painters, where 8 selects the element's brushes
    // and 9 falls to the marker's.
    const int brushKind = elementBrushes ? 8 : 9;
    PaintMarkerShape(
        shape, metrics,
        [&](const CZUVIEllipse& ellipse) { OnDrawSeriesEllipse(pGM, ellipse, pSeries, index, brushKind); },
        [&](const CZUVIRect& rect) { OnDrawSeriesRect(pGM, rect, pSeries, index, brushKind); },
        [&](CZUVIGeometry& geometry) { OnDrawSeriesGeometry(pGM, geometry, pSeries, index, brushKind); });
}

// Paints a marker with the brushes it is given and looks up no series. A null or empty fill leaves
// just the outline for circles and squares.
void CZUVIChartVisualObject::OnDrawMarker(CZUVIGraphicsManager* pGM, const CZUVIPoint& centre, double size,
                                          CZUVIBrush* pFill, ZUVIChartFormatLine& line, int shape)
{
    if (pGM == nullptr || shape < 0 || shape > 9)
        return;
    const double width = line.GetScaledWidth();
    const PainterMarkerMetrics metrics = CalcPainterMarkerMetrics(*pGM, centre, size, width);
    CZUVIBrush* pLine = &line.m_brLine;
    PaintMarkerShape(
        shape, metrics,
        [&](const CZUVIEllipse& ellipse)
        { OnDrawChartEllipse(pGM, ellipse, pFill, pLine, width, &line.m_strokeStyle); },
        [&](const CZUVIRect& rect) { OnDrawChartRect(pGM, rect, pFill, pLine, width, &line.m_strokeStyle); },
        [&](CZUVIGeometry& geometry) { OnDrawChartGeometry(pGM, geometry, pFill, pLine, width, &line.m_strokeStyle); });
}

// The series' chart implementation draws the key; a series without one gets none.
void CZUVIChartVisualObject::OnDrawLegendObjectKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                                   ZUVIChartLegendCellFormat& format, CZUVIChartSeries* pSeries)
{
    if (pSeries == nullptr)
        return;
    if (CZUVIBaseChartImpl* pImpl = pSeries->GetChartImpl())
        pImpl->OnDrawLegendEntryKey(pGM, rect, format, pSeries);
}

void CZUVIChartVisualObject::OnDrawLegendObjectText(CZUVIGraphicsManager* pGM, const CString& text,
                                                    const CZUVIRect& rect, ZUVIChartLegendCellFormat& format)
{
    if (pGM != nullptr && !text.IsEmpty())
        pGM->DrawText(text, rect, format.m_textFormat, format.m_brText);
}

void CZUVIChartVisualObject::OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                             CZUVIChartSeries* pSeries, int index)
{
    // A surface key's index is a level, not a point: the series' own format holds for it.
    const BOOL seriesKey = index < 0 || DYNAMIC_DOWNCAST(CZUVIChartSurfaceSeries, pSeries) != nullptr;
    // The null test comes first, so the other branches can use the series. A point without a
    // format gives null, and its key is left out.
    ZUVIChartFormatSeries* pFormat = pSeries == nullptr ? nullptr
                                     : seriesKey        ? &pSeries->m_format
                                                        : pSeries->GetDataPointFormat(index, FALSE);
    CZUVIBaseChartImpl* pImpl = pFormat != nullptr ? pSeries->GetChartImpl() : nullptr;
    if (pImpl != nullptr)
        pImpl->OnDrawLegendKey(pGM, rect, *pFormat, pSeries, index);
}

// Draws the label from back to front: connector and underline, box, legend key, text. The text
// rectangle is narrowed on the way, so the key has to be placed before the text.
void CZUVIChartVisualObject::OnDrawDataLabel(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, const CString& text,
                                             CZUVIChartSeries* pSeries, int index)
{
    if (pGM == nullptr || IsThumbnailMode() || pSeries == nullptr)
        return;
    ZUVISeriesColorRefs colors;
    ZUVIChartFormatSeries* pFormat = GetSeriesColors(pSeries, index, colors);
    const CZUVIChartDataPoint* pPoint = pSeries->GetDataPointAt(index);
    // A point without a value gets no label unless the series treats empty points as zero.
    if (pFormat == nullptr || pPoint == nullptr ||
        (pSeries->GetEmptyPointMode() != CZUVIChartSeries::EmptyAsZero && pPoint->GetValue(0).IsEmpty()))
        return;
    ZUVIChartFormatDataLabel& label = pFormat->m_dataLabel;
    const ZUVIChartDataLabelOptions& options = label.m_options;
    const double width = label.m_outline.GetScaledWidth();
    const CZUVIStrokeStyle* pStyle = &label.m_outline.m_strokeStyle;
    // A border replaces the underline, so a label with both options shows only the border.
    const BOOL underline = options.m_bUnderline && !options.m_bBorder;
    CZUVIPoint start, end, middle;
    // A start or end with x of exactly 0 is taken as no position, and no line is drawn. Connectors
    // are left out in 3D.
    if (!IsChart3D() && (options.m_bConnector || options.m_bUnderline) && PainterHasBrush(colors.DataLabelLine) &&
        pSeries->GetDataLabelConnector(index, start, end, middle) && start.x != 0. && end.x != 0.)
    {
        // The underline needs both segments, start to end and start to middle; a connector alone
        // needs just the first.
        if (options.m_bConnector || underline)
            pGM->DrawLine(start, end, *colors.DataLabelLine, width, pStyle);
        if (underline)
            pGM->DrawLine(start, middle, *colors.DataLabelLine, width, pStyle);
    }
    if (options.m_bBorder)
        OnDrawChartRect(pGM, rect, colors.DataLabelFill, colors.DataLabelLine, width, pStyle);
    const CZUVISize padding = label.GetScaledPadding();
    CZUVIRect textRect(rect.left + padding.cx, rect.top + padding.cy, rect.right - padding.cx,
                       rect.bottom - padding.cy);
    if (options.m_bShowLegendKey)
    {
        const CZUVISize key = CalcLegendKeySize(pSeries, index);
        // The key is centred on the whole label's height, not on the padded text area.
        const double top = (rect.top + rect.bottom - key.cy) / 2.;
        OnDrawLegendKey(pGM, CZUVIRect(textRect.left, top, textRect.left + key.cx, top + key.cy), pSeries, index);
        // The text moves right by the key and the gap, the gap scaled by the larger ratio: a key
        // 10 wide with a gap of 4 at 1.5 shifts it by 16.
        textRect.left +=
            key.cx + options.m_nKeyGap * std::max(options.m_sizeScaleRatio.cx, options.m_sizeScaleRatio.cy);
    }
    // Tested only now, so that a label without a text brush still shows its box and key.
    if (!PainterHasBrush(colors.DataLabelText))
        return;
    CZUVIBrush* pText = colors.DataLabelText;
    // Declared outside the block below because pText may point to it until the text is drawn.
    CZUVIBrush contrast;
    // Behind a filled box the bar does not show, so the text keeps its own colour.
    const BOOL ownFill = options.m_bBorder && PainterHasBrush(colors.DataLabelFill);
    if (!ownFill && PainterHasBrush(colors.Fill) &&
        NeedsContrastText(rect, pSeries->GetDataPointScreenRect(index), *pText, *colors.Fill))
    {
        // The replacement is worked out from a copy of the bar's colour, which leaves the series'
        // fill untouched.
        CZUVIColor readable = colors.Fill->GetColor();
        readable.MakeMonochrome();
        contrast = CZUVIBrush(readable);
        pText = &contrast;
    }
    // A label the layout found too wide was measured wrapped, and is drawn so.
    if (pPoint->m_nFlag == 1 && !label.m_textFormat.IsWordWrap())
    {
        // Word wrap is switched on in a copy, since the format may serve other labels that must
        // stay on one line.
        CZUVITextFormat wrapped(label.m_textFormat);
        wrapped.SetWordWrap(TRUE);
        pGM->DrawText(text, textRect, wrapped, *pText);
        return;
    }
    pGM->DrawText(text, textRect, label.m_textFormat, *pText);
}
