#pragma once
// A 4 x 4 matrix of the 3-D view; points are row vectors multiplied from the left.

#include "uilib/graphics/ZUVIPoint.h"

class CZUVIMatrix
{
public:
    CZUVIMatrix() { SetIdentity(); }

    void SetIdentity();
    static CZUVIMatrix RotationX(double radians);
    static CZUVIMatrix RotationY(double radians);
    static CZUVIMatrix RotationZ(double radians);
    CZUVIMatrix operator*(const CZUVIMatrix& other) const;
    // The point times the matrix, divided by its fourth coordinate when that is not 0.
    CZUVIPoint Transform(const CZUVIPoint& pt) const;
    // FALSE, leaving the matrix as it was, when it cannot be inverted.
    BOOL Invert();

    double m[4][4];
};
