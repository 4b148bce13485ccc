/*
 * Keeps a list of geometries and answers for them as one; flattening strings the members' polygons
 * together, whether the group is uniting or not.
 */
#include "uilib/graphics/geometry/ZUVIGeometryGroup.h"

IMPLEMENT_DYNAMIC(CZUVIGeometryGroup, CZUVIGeometry)

void CZUVIGeometryGroup::Clear()
{
    m_arGeometries.RemoveAll();
    Invalidate();
}

void CZUVIGeometryGroup::SetUniting(BOOL bUniting)
{
    if (m_bUniting == bUniting)
        return;
    m_bUniting = bUniting;
    Invalidate();
}

void CZUVIGeometryGroup::GetPolygons(CZUVIIntPoints& points, CZUVIPolygonCounts& counts, BOOL convertToDevice,
                                     CDC* pDC) const
{
    points.RemoveAll();
    counts.RemoveAll();
    for (INT_PTR i = 0; i < m_arGeometries.GetSize(); ++i)
    {
        if (m_arGeometries[i] == nullptr)
            continue;
        // Each member gets fresh arrays, because GetPolygons clears its outputs and would wipe
        // what earlier members left.
        CZUVIIntPoints memberPoints;
        CZUVIPolygonCounts memberCounts;
        m_arGeometries[i]->GetPolygons(memberPoints, memberCounts, convertToDevice, pDC);
        points.Append(memberPoints);
        counts.Append(memberCounts);
    }
}
