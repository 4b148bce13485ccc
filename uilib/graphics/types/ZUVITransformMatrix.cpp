/*
 * Fills one transform step with the coefficients of a rotation, scale, skew or translation. Each
 * setter replaces the whole value array, but only SetRotate writes the centre and only
 * SetTranslate the sub-pixel flag, assignment aside.
 */
#include "uilib/graphics/types/ZUVITransformMatrix.h"

#include "uilib/graphics/types/ZUVIGraphicsMath.h"

#include <cmath>

namespace
{
bool IsSubPixel(double offset)
{
    return std::fabs(offset) > 0. && std::fabs(offset) <= 1.;
}
}  // namespace

CZUVITransformMatrix& CZUVITransformMatrix::operator=(const CZUVITransformMatrix& other)
{
    // CArray has no copy assignment, so the elements go through Copy.
    m_arValues.Copy(other.m_arValues);
    m_ptCenter = other.m_ptCenter;
    m_bSubPixelTranslate = other.m_bSubPixelTranslate;
    return *this;
}

void CZUVITransformMatrix::SetValues(std::initializer_list<double> values)
{
    m_arValues.RemoveAll();
    for (double value : values)
        m_arValues.Add(value);
}

void CZUVITransformMatrix::SetRotate(double angle, double cx, double cy)
{
    const double cosine = std::cos(DegreesToRadians(angle));
    const double sine = std::sin(DegreesToRadians(angle));
    // The centre is kept apart, not folded into the zero offsets. At 90 degrees (1, 0) maps to
    // about (0, 1).
    SetValues({cosine, sine, -sine, cosine, 0., 0.});
    m_ptCenter = CZUVIPoint(cx, cy);
}

void CZUVITransformMatrix::SetScale(double sx, double sy)
{
    SetValues({sx, 0., 0., sy == 0. ? sx : sy, 0., 0.});
}

void CZUVITransformMatrix::SetSkewX(double angle)
{
    // At 45 degrees the tangent is 1, so (0, 10) moves to (10, 10).
    SetValues({1., 0., std::tan(DegreesToRadians(angle)), 1.});
}

void CZUVITransformMatrix::SetSkewY(double angle)
{
    SetValues({1., std::tan(DegreesToRadians(angle)), 0., 1.});
}

void CZUVITransformMatrix::SetTranslate(double tx, double ty)
{
    SetValues({1., 0., 0., 1., tx, ty});
    m_bSubPixelTranslate = IsSubPixel(tx) || IsSubPixel(ty);
}
