#pragma once
// Point sets, polygons, segments, rectangle clipping, ellipse and pie-sector hit tests and 4 x 4
// matrices, shared by the graphics layer and the charts, gauges and diagrams. Only x and y take
// part unless said otherwise; nothing keeps state. Polygons come as a points array or as a
// buffer with a count. A 4 x 4 matrix is sixteen doubles in row order; points are row vectors
// multiplied from the left, so the translation lies in the fourth row.

#include "uilib/graphics/types/ZUVIPointsArray.h"

// Index of the first point with the same x and y, or -1.
int FindPoint(const CZUVIPointsArray& points, const CZUVIPoint& point);
int FindPointInBuffer(const CZUVIPoint* buffer, const CZUVIPoint& point, int count);
// 1 after appending a point whose x and y are not there yet, else 0. The buffer must have room.
int AddUniquePoint(CZUVIPointsArray& points, const CZUVIPoint& point);
int AddUniquePointToBuffer(CZUVIPoint* buffer, const CZUVIPoint& point, int& count);

// Crossing-number tests: a point on a left or lower edge is inside.
bool IsPointInPolygon(const CZUVIPoint* buffer, int count, const CZUVIPoint& point);
bool IsPointInPointsArray(const CZUVIPointsArray& points, const CZUVIPoint& point);
bool IsPointInTriangle(const CZUVIPoint* triangle, const CZUVIPoint& point);

// 1 with the crossing's x and y in out (its z untouched), 0 for parallel or disjoint segments.
int IntersectSegments(const CZUVIPoint& a1, const CZUVIPoint& a2, const CZUVIPoint& b1, const CZUVIPoint& b2,
                      CZUVIPoint& out);
// The mean of the points of the two polygons' overlap; false when it has fewer than two.
bool GetPolygonsIntersectionCenter(const CZUVIPointsArray& a, const CZUVIPointsArray& b, CZUVIPoint& out);
// The overlap polygon of two triangles (room for 15 points); 0 with count 0 below three points.
int IntersectTriangles(const CZUVIPoint* a, const CZUVIPoint* b, CZUVIPoint* out, int& count);
// 0 miss, 1 near the segment, 2 near the line beyond a, 3 near the line beyond b.
int HitTestLineSegment(const CZUVIPoint& a, const CZUVIPoint& b, const CZUVIPoint& point, double tolerance);

// Bit 1 left of, 2 right of, 4 above, 8 below the rectangle.
int GetRectOutCode(const CZUVIRect& rect, const CZUVIPoint& point);
// 1 when part of the segment lies in the rectangle: p1 then holds the clipped p2 and p2 the
// clipped p1 (callers rely on the exchange). A rectangle without area changes nothing and gives 1.
int ClipSegmentToRect(const CZUVIRect& rect, CZUVIPoint& p1, CZUVIPoint& p2);
// The number of pieces of the segment outside the rectangle: the first written back into p1, p2,
// a second (when both outputs are given) into secondStart, secondEnd.
int GetSegmentOutsideRect(const CZUVIRect& rect, CZUVIPoint& p1, CZUVIPoint& p2, CZUVIPoint* secondStart = nullptr,
                          CZUVIPoint* secondEnd = nullptr);
// 0 when both ends are inside; else 1 with where the segment from p1 enters, or p2 when it
// does not enter from outside.
int GetRectEntryPoint(const CZUVIRect& rect, const CZUVIPoint& p1, const CZUVIPoint& p2, CZUVIPoint& out);

bool IsPointInEllipse(const CZUVIPoint& centre, double rx, double ry, const CZUVIPoint& point);
// Angles in radians, growing clockwise on the screen; a hole ratio cuts out the middle (a ring).
bool IsPointInPieSector(const CZUVIRect& bounds, double start, double finish, const CZUVIPoint& point,
                        double holeRatio);

// The unit normal (nx, ny, nz, 0) of (p1 - p2) x (p2 - p3).
void CalcPlaneNormal(const CZUVIPoint& p1, const CZUVIPoint& p2, const CZUVIPoint& p3, double* normal);
// The plane k1*x + k2*y + k3*z + k4 = 0 through three points (the array's first three; an array
// with fewer leaves the plane as it was).
void CalcPlaneEquation(const CZUVIPoint& p1, const CZUVIPoint& p2, const CZUVIPoint& p3, double* plane);
void CalcPlaneEquation(const CZUVIPointsArray& points, double* plane);
// Leaves the matrix as it was when a diagonal element or a pivot (no row exchanges) is 0.
void InvertMatrix4x4(double* matrix);
// out = a * b; out must be neither a nor b.
void MultiplyMatrix4x4(double* out, const double* a, const double* b);
// The projected point (divided by w, which is not guarded against 0).
CZUVIPoint& TransformPoint3D(const double* matrix, const CZUVIPoint& source, CZUVIPoint& destination);
