#pragma once
// The graphics layer's geometries as rings of points for the SVG image's own rasteriser: curves
// and arcs cut into lines, and outlines stroked into rings whose non-zero fill is the stroke.

#include "uilib/graphics/geometry/ZUVIGeometryPlacement.h"

#include <vector>

class CZUVIStrokeStyle;

class CZUVISVGRasterPath
{
public:
    using Affine = CZUVIGeometryPlacement::Affine;
    using Ring = std::vector<CZUVIPoint>;
    struct Figure
    {
        Ring points;
        bool bClosed = true;
    };

    // The geometry's figures placed by the affine (after the geometry's own transforms), curves
    // cut into lines that keep within the tolerance, in placed units; FALSE for a kind it does
    // not know and for a group that unites its members.
    static BOOL Flatten(const CZUVIGeometry& geometry, const Affine& affine, double tolerance,
                        std::vector<Figure>& figures);
    // Rings whose non-zero fill is the figures stroked at the width with the style's caps, joins
    // and custom dashes (the default style's without one); FALSE for the other dash styles, for a
    // figure or dash of one point (a dot) and for dashes too many (over all figures) to draw.
    static BOOL Stroke(const std::vector<Figure>& figures, double width, const CZUVIStrokeStyle* pStyle,
                       double tolerance, std::vector<Ring>& rings);

    // An empty ring, with the room of one given back when there is one: under Wine each new list
    // is a heap call, dearer than the points a small render places in it.
    static Ring TakeRing();
    // Each leaves what it is given empty, its rings kept for the next to take.
    static void GiveBack(Ring& ring);
    static void GiveBack(std::vector<Figure>& figures);
    static void GiveBack(std::vector<Ring>& rings);
};
