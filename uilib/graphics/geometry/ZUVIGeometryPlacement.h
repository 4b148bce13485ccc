#pragma once
// Geometries placed by an affine transform: a copy whose points are where the transform (and each
// member's own transform before it) puts them. Shapes that stay axis-aligned keep their kind;
// turned or skewed ones, arcs and splines become paths of lines and Beziers, which an affine
// transform maps exactly. For back-ends that place what they draw themselves.

#include "uilib/graphics/geometry/ZUVIGeometry.h"

#include <array>
#include <memory>

class CZUVIComplexGeometry;

class CZUVIGeometryPlacement
{
public:
    // a, b, c, d, e, f: x' = a*x + c*y + e, y' = b*x + d*y + f.
    using Affine = std::array<double, 6>;
    static constexpr Affine kIdentity{1., 0., 0., 1., 0., 0.};

    // outer(inner(p)).
    static Affine Compose(const Affine& outer, const Affine& inner);
    static CZUVIPoint Apply(const Affine& affine, const CZUVIPoint& point);
    static Affine Translation(double x, double y) { return Affine{1., 0., 0., 1., x, y}; }
    // A matrix's six values; those it leaves out are 0, as the back-ends read them.
    static Affine FromMatrix(const CZUVITransformMatrix& matrix);
    // A transform list as one affine, rotation centres folded in.
    static Affine FromList(const CArray<CZUVITransformMatrix, const CZUVITransformMatrix&>& transforms);
    // All zeros (every point to the origin) for one that flattens the plane.
    static Affine Inverse(const Affine& affine);
    static BOOL IsAxisAligned(const Affine& affine) { return affine[1] == 0. && affine[2] == 0.; }
    // The box of the rectangle's four placed corners.
    static CZUVIRect PlaceBox(const Affine& affine, const CZUVIRect& rect);

    // Null for a kind that cannot be placed. Shape geometries are built first.
    static std::unique_ptr<CZUVIGeometry> Place(CZUVIGeometry& geometry, const Affine& affine);
    // The rounded kinds as paths of arcs: an ellipse from its right end, a rounded rectangle
    // clockwise from its top side's left end, as SVG lays their outlines out.
    static std::unique_ptr<CZUVIComplexGeometry> EllipseOutline(const CZUVIEllipse& ellipse);
    static std::unique_ptr<CZUVIComplexGeometry> RoundedOutline(const CZUVIRoundedRect& rounded);
    // Whether the geometry, or a member of a group, carries a transform of its own.
    static BOOL HasOwnTransforms(const CZUVIGeometry& geometry);
};
