#pragma once
// The world transform of a back-end that places what it draws itself: the affine in force and
// those saved by GetTransform. Each step applies before what is already in force, as GDI+ and
// Direct2D prepend theirs.

#include "uilib/graphics/geometry/ZUVIGeometryPlacement.h"
#include "uilib/graphics/types/ZUVISize.h"

#include <cfloat>
#include <cmath>
#include <numbers>
#include <vector>

class CZUVIWorldTransform
{
public:
    using Affine = CZUVIGeometryPlacement::Affine;

    const Affine& Get() const { return m_world; }
    void Set(const Affine& world) { m_world = world; }
    BOOL IsIdentity() const { return m_world == CZUVIGeometryPlacement::kIdentity; }

    void Save() { m_saved.push_back(m_world); }
    // FALSE when nothing is saved.
    BOOL Restore()
    {
        if (m_saved.empty())
            return FALSE;
        m_world = m_saved.back();
        m_saved.pop_back();
        return TRUE;
    }
    void Reset() { m_world = CZUVIGeometryPlacement::kIdentity; }
    // A pass's transforms end with it, the saved ones too.
    void Clear()
    {
        Reset();
        m_saved.clear();
    }

    void Prepend(const Affine& step) { m_world = CZUVIGeometryPlacement::Compose(m_world, step); }
    // A positive angle turns counter-clockwise on the screen, as the GDI+ back-end turns; a centre
    // coordinate of DBL_MAX is 0.
    void Rotate(double angle, const CZUVIPoint& centre)
    {
        if (angle == 0.)
            return;
        const CZUVIPoint pivot(centre.x == DBL_MAX ? 0. : centre.x, centre.y == DBL_MAX ? 0. : centre.y);
        const double radians = angle * std::numbers::pi / 180.;
        const double cosine = std::cos(radians);
        const double sine = std::sin(radians);
        Prepend(CZUVIGeometryPlacement::Translation(pivot.x, pivot.y));
        Prepend(Affine{cosine, -sine, sine, cosine, 0., 0.});
        Prepend(CZUVIGeometryPlacement::Translation(-pivot.x, -pivot.y));
    }
    // About the origin for the centre (-1, -1).
    void Scale(const CZUVISize& scale, const CZUVIPoint& centre)
    {
        const bool bAboutCentre = !(centre == CZUVIPoint(-1., -1., 0.));
        if (bAboutCentre)
            Prepend(CZUVIGeometryPlacement::Translation(centre.x, centre.y));
        Prepend(Affine{scale.cx, 0., 0., scale.cy, 0., 0.});
        if (bAboutCentre)
            Prepend(CZUVIGeometryPlacement::Translation(-centre.x, -centre.y));
    }
    void Translate(const CZUVISize& offset) { Prepend(CZUVIGeometryPlacement::Translation(offset.cx, offset.cy)); }
    // An empty matrix changes nothing.
    void Multiply(const CZUVITransformMatrix& matrix)
    {
        if (!matrix.m_arValues.IsEmpty())
            Prepend(CZUVIGeometryPlacement::FromMatrix(matrix));
    }

    // How a length grows: the square root of the area scale, exact for uniform scales and turns.
    double LengthScale() const { return std::sqrt(std::fabs(m_world[0] * m_world[3] - m_world[1] * m_world[2])); }

private:
    Affine m_world = CZUVIGeometryPlacement::kIdentity;
    std::vector<Affine> m_saved;
};
