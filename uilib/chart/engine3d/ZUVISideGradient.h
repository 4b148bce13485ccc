#pragma once
// How a gradient brush shades one flat side of a 3-D chart on the screen: the brush's kind laid
// out over the side's screen bounds, as the graphics managers lay a gradient over a filled shape.
// An engine that colours corners rather than filling shapes cuts the side where the colour stops
// changing linearly and colours the corners of each piece.

#include "uilib/graphics/resources/ZUVIBrush.h"
#include "uilib/graphics/types/ZUVIPoint.h"
#include "uilib/graphics/types/ZUVIRect.h"

#include <vector>

class CZUVISideGradient
{
public:
    using Polygon = std::vector<CZUVIPoint>;

    // Whether the brush shades a side with more than one colour (textures and bevels do not here).
    static BOOL IsGradient(const CZUVIBrush& brush);
    // Whether its colour changes along one screen axis at most, laid out as the GDI manager lays it:
    // a plain colour, or two colours of kind 1, 2, 5 or 6 (GDI puts the highlight of kinds 17 and
    // 18 in the middle, unlike the side's layout).
    static BOOL RunsAlongOneAxis(const CZUVIBrush& brush);
    // The bounding rectangle of the corners.
    static CZUVIRect BoundsOf(const CZUVIPoint* points, int count);

    CZUVISideGradient(const CZUVIBrush& brush, const CZUVIRect& bounds);

    CZUVIColor ColourAt(const CZUVIPoint& point) const;
    // A convex polygon cut into pieces over which the colour is linear: exactly for the linear
    // kinds, in a fine grid for the radial ones. Depth is cut along with x and y.
    std::vector<Polygon> Cut(const Polygon& polygon) const;
    // Whether the colour changes from top to bottom only (otherwise along x, for brushes that
    // change along one axis).
    BOOL RunsDown() const { return m_start.x == m_end.x; }

private:
    // A family of parallel cuts: where value(point) = a.x * x + a.y * y takes each of the values.
    struct CutLines
    {
        CZUVIPoint along;
        std::vector<double> values;
    };

    void LayOutKind(int kind);
    void LayOutOwnPoints(const CZUVIBrush& brush);
    // Where the point lies in the gradient, before the extend mode: 0 at its start, 1 at its end.
    double OffsetAt(const CZUVIPoint& point) const;
    CZUVIColor ColourOfOffset(double offset) const;
    std::vector<CutLines> CutsOver(const Polygon& polygon) const;

    CZUVIRect m_bounds;
    CZUVIBrushGradientStops m_stops;
    int m_nExtendMode = 0;
    bool m_bRadial = false;
    // Linear: the screen points of offsets 0 and 1.
    CZUVIPoint m_start;
    CZUVIPoint m_end;
    // Radial: the outer ellipse and the origin in its unit circle; the share of the radius the
    // gradient starts at round the origin.
    CZUVIPoint m_centre;
    CZUVIPoint m_radii;
    CZUVIPoint m_focus;
    double m_dblFocalShare = 0.;
};
