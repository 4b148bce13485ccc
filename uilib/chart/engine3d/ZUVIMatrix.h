#pragma once
// A small dense matrix of doubles: rows by columns. Made 4 x 4 and the identity, it is a transform
// of the 3-D view, points being row vectors multiplied from the left.

#include "uilib/graphics/types/ZUVIPoint.h"

#include <vector>

class CZUVIMatrix
{
public:
    CZUVIMatrix() { SetIdentity(); }
    CZUVIMatrix(int rows, int columns) { Create(rows, columns); }
    virtual ~CZUVIMatrix() = default;
    CZUVIMatrix(const CZUVIMatrix&) = default;
    CZUVIMatrix& operator=(const CZUVIMatrix&) = default;

    // Rows by columns of zeros in place of the old values; ignored unless both are positive.
    void Create(int rows, int columns);
    // No rows and no columns.
    void Free();
    void Fill(double value);
    int GetRows() const { return m_nRows; }
    int GetColumns() const { return m_nColumns; }

    // The 4 x 4 identity.
    void SetIdentity();
    static CZUVIMatrix RotationX(double radians);
    static CZUVIMatrix RotationY(double radians);
    static CZUVIMatrix RotationZ(double radians);
    // The product; empty when the columns of this one are not the rows of the other.
    CZUVIMatrix operator*(const CZUVIMatrix& other) const;
    // The point times a 4 x 4 matrix, divided by its fourth coordinate when that is not 0; another
    // size leaves the point as it is.
    CZUVIPoint Transform(const CZUVIPoint& pt) const;
    // FALSE, leaving the matrix as it was, when it is not 4 x 4 or cannot be inverted.
    BOOL Invert();

    // The rows, each of its columns' values.
    std::vector<std::vector<double>> m;

private:
    int m_nRows = 0;
    int m_nColumns = 0;
};
