#pragma once
// A group of geometries drawn and filled as one; the members belong to the caller.

#include "uilib/graphics/ZUVIGeometry.h"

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
    // Every member's polygons, with their own counts.
    void GetPolygons(CZUVIIntPoints& points, CZUVIPolygonCounts& counts, BOOL convertToDevice = FALSE,
                     CDC* pDC = nullptr) const override;

private:
    CArray<CZUVIGeometry*, CZUVIGeometry*> m_arGeometries;
};
