/*
 * Builds, combines, applies and inverts the transforms of the 3-D view. Points are row vectors, so
 * in a * b the transform a acts first and b second, and a translation sits in the fourth row. The
 * row and column counts are kept beside the nested vectors and must match them, because the loops
 * and size checks here rely on the counts; resizing m directly would break that.
 */
#include "uilib/chart/engine3d/ZUVIMatrix.h"

#include <algorithm>
#include <cmath>
#include <utility>

void CZUVIMatrix::Create(int rows, int columns)
{
    if (rows <= 0 || columns <= 0)
        return;
    m.assign(size_t(rows), std::vector<double>(size_t(columns), 0.));
    m_nRows = rows;
    m_nColumns = columns;
}

void CZUVIMatrix::Free()
{
    m.clear();
    m_nRows = m_nColumns = 0;
}

void CZUVIMatrix::Fill(double value)
{
    for (std::vector<double>& row : m)
        std::fill(row.begin(), row.end(), value);
}

void CZUVIMatrix::SetIdentity()
{
    Create(4, 4);
    for (int r = 0; r < 4; ++r)
    {
        for (int c = 0; c < 4; ++c)
            m[r][c] = r == c ? 1. : 0.;
    }
}

// Starts from the constructor's identity and sets only the four turning entries. A positive
// quarter turn takes (0, 1, 0) to (0, 0, 1).
CZUVIMatrix CZUVIMatrix::RotationX(double radians)
{
    CZUVIMatrix result;
    result.m[1][1] = result.m[2][2] = std::cos(radians);
    result.m[1][2] = std::sin(radians);
    result.m[2][1] = -std::sin(radians);
    return result;
}

// The sines have the opposite places to the other two rotations, which keeps the turn cyclic: a
// positive quarter turn takes (0, 0, 1) to (1, 0, 0).
CZUVIMatrix CZUVIMatrix::RotationY(double radians)
{
    CZUVIMatrix result;
    result.m[0][0] = result.m[2][2] = std::cos(radians);
    result.m[2][0] = std::sin(radians);
    result.m[0][2] = -std::sin(radians);
    return result;
}

CZUVIMatrix CZUVIMatrix::RotationZ(double radians)
{
    CZUVIMatrix result;
    result.m[0][0] = result.m[1][1] = std::cos(radians);
    result.m[0][1] = std::sin(radians);
    result.m[1][0] = -std::sin(radians);
    return result;
}

CZUVIMatrix CZUVIMatrix::operator*(const CZUVIMatrix& other) const
{
    CZUVIMatrix result;
    // A new matrix is the identity, so without this a size mismatch would return a valid-looking
    // transform instead of an empty one.
    result.Free();
    if (m_nColumns != other.m_nRows)
        return result;
    result.Create(m_nRows, other.m_nColumns);
    for (int r = 0; r < m_nRows; ++r)
    {
        for (int c = 0; c < other.m_nColumns; ++c)
        {
            double sum = 0.;
            for (int k = 0; k < m_nColumns; ++k)
                sum += m[r][k] * other.m[k][c];
            result.m[r][c] = sum;
        }
    }
    return result;
}

CZUVIPoint CZUVIMatrix::Transform(const CZUVIPoint& pt) const
{
    if (m_nRows != 4 || m_nColumns != 4)
        return pt;
    // Every point of a 3-D frame comes here, some twice: the rows are read once and the sums
    // are added up in the order of a general product, 0 first, so that results stay the same.
    const double* r0 = m[0].data();
    const double* r1 = m[1].data();
    const double* r2 = m[2].data();
    const double* r3 = m[3].data();
    const auto column = [&](int c) { return 0. + pt.x * r0[c] + pt.y * r1[c] + pt.z * r2[c] + r3[c]; };
    const double w = column(3);
    const double x = column(0), y = column(1), z = column(2);
    if (w != 0.)
        return CZUVIPoint(x / w, y / w, z / w);
    return CZUVIPoint(x, y, z);
}

// Gauss-Jordan elimination with partial pivoting.
BOOL CZUVIMatrix::Invert()
{
    if (m_nRows != 4 || m_nColumns != 4)
        return FALSE;
    // The left half holds a copy of the matrix and the right half the identity. Working on the
    // copy keeps m intact if a pivot fails halfway.
    double a[4][8];
    for (int r = 0; r < 4; ++r)
    {
        for (int c = 0; c < 4; ++c)
        {
            a[r][c] = m[r][c];
            a[r][c + 4] = r == c ? 1. : 0.;
        }
    }
    for (int col = 0; col < 4; ++col)
    {
        // Only rows from col down are candidates, since those above already hold the pivots of
        // earlier columns.
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
        {
            if (std::abs(a[r][col]) > std::abs(a[pivot][col]))
                pivot = r;
        }
        if (std::abs(a[pivot][col]) < 1e-300)
            return FALSE;
        for (int c = 0; c < 8; ++c)
            std::swap(a[col][c], a[pivot][c]);
        // Copied first, because the loop turns a[col][col] itself into 1.
        const double divisor = a[col][col];
        for (int c = 0; c < 8; ++c)
            a[col][c] /= divisor;
        // Rows above the pivot are cleared too, so the left half ends as the identity and needs no
        // back substitution.
        for (int r = 0; r < 4; ++r)
        {
            if (r == col)
                continue;
            const double factor = a[r][col];
            for (int c = 0; c < 8; ++c)
                a[r][c] -= factor * a[col][c];
        }
    }
    for (int r = 0; r < 4; ++r)
    {
        for (int c = 0; c < 4; ++c)
            m[r][c] = a[r][c + 4];
    }
    return TRUE;
}
