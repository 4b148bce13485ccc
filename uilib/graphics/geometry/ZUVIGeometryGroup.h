#pragma once
// A group of geometries drawn and filled as one; the members belong to the caller. A uniting
// group is instead the union of its members, each filled by its own rule (the outlines of an SVG
// clip path): the back-ends realise it and clip to it so.

#include "uilib/graphics/geometry/ZUVIGeometry.h"

class CZUVIGeometryGroup : public CZUVIGeometry
{
    DECLARE_DYNAMIC(CZUVIGeometryGroup)

public:
    CZUVIGeometryGroup() = default;
    ~CZUVIGeometryGroup() override { Destroy(TRUE); }

    void AddGeometry(CZUVIGeometry* geometry) { m_arGeometries.Add(geometry); }
    // Forgets the members without deleting them.
    void Clear();
    const CArray<CZUVIGeometry*, CZUVIGeometry*>& GetGeometries() const { return m_arGeometries; }
    void SetUniting(BOOL bUniting);
    // Whether the members are united one by one: a group of one member is that member's outline
    // as it stands.
    BOOL UnitesMembers() const { return m_bUniting && m_arGeometries.GetSize() > 1; }
    // Every member's polygons, with their own counts.
    void GetPolygons(CZUVIIntPoints& points, CZUVIPolygonCounts& counts, BOOL convertToDevice = FALSE,
                     CDC* pDC = nullptr) const override;

private:
    CArray<CZUVIGeometry*, CZUVIGeometry*> m_arGeometries;
    BOOL m_bUniting = FALSE;
};
