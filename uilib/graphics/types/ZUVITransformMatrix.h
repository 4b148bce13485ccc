#pragma once
// One step of a transform list. Affine steps hold a, b, c, d, e, f of [a c e; b d f; 0 0 1]
// (x' = a*x + c*y + e, y' = b*x + d*y + f); the skew steps hold only a, b, c, d.

#include "platform/mfc/MfcArray.h"
#include "uilib/graphics/types/ZUVIPoint.h"

#include <initializer_list>
#include <limits>

class CZUVITransformMatrix
{
public:
    CZUVITransformMatrix() = default;
    CZUVITransformMatrix(const CZUVITransformMatrix& other) { *this = other; }
    CZUVITransformMatrix& operator=(const CZUVITransformMatrix& other);

    // Angles in degrees. A scale with sy 0 scales both axes by sx.
    void SetRotate(double angle, double cx, double cy);
    void SetScale(double sx, double sy);
    void SetSkewX(double angle);
    void SetSkewY(double angle);
    void SetTranslate(double tx, double ty);

    // The x and y of a centre that is not set (a geometry's own transform starts with it).
    static constexpr double kNoCentre = std::numeric_limits<double>::lowest();

    CArray<double> m_arValues;
    // The centre of a rotation step.
    CZUVIPoint m_ptCenter;
    // Set by a translation of more than 0 and at most 1 pixel in x or y.
    int m_bSubPixelTranslate = 0;

private:
    void SetValues(std::initializer_list<double> values);
};
