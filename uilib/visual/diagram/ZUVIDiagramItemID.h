#pragma once
// How diagram elements name each other: an element's id inside its container, and an anchor,
// one point of a connector that is either free or bound to a connection port of an element.

#include "platform/mfc/MfcList.h"
#include "uilib/graphics/types/ZUVIRect.h"

class CZUVIDiagramItemID
{
public:
    CZUVIDiagramItemID() = default;
    CZUVIDiagramItemID(int id, BOOL bConnector) : m_nId(id), m_bConnector(bConnector) {}
    bool operator==(const CZUVIDiagramItemID& other) const
    {
        return m_nId == other.m_nId && (m_bConnector != FALSE) == (other.m_bConnector != FALSE);
    }
    BOOL IsNull() const { return m_nId == -1; }

    // -1: no id.
    int m_nId = -1;
    BOOL m_bConnector = FALSE;
};

using CZUVIDiagramItemIDList = CList<CZUVIDiagramItemID, const CZUVIDiagramItemID&>;

class CZUVIDiagramAnchorPoint
{
public:
    CZUVIDiagramAnchorPoint() = default;
    CZUVIDiagramAnchorPoint(int id, BOOL bConnector, UINT port) : m_idObject(id, bConnector), m_nConnectionPort(port) {}
    explicit CZUVIDiagramAnchorPoint(const CZUVIPoint& point) : m_ptNullAnchor(point) {}

    static CZUVIDiagramAnchorPoint Free(const CZUVIPoint& point)
    {
        return CZUVIDiagramAnchorPoint(CZUVIPoint(point.x, point.y, 0.));
    }

    BOOL IsFree() const { return m_idObject.m_nId == -1; }
    // A bound anchor's own point takes no part: only where it is bound counts.
    bool operator==(const CZUVIDiagramAnchorPoint& other) const
    {
        if (!(m_idObject == other.m_idObject) || m_nConnectionPort != other.m_nConnectionPort)
            return false;
        return !IsFree() || m_ptNullAnchor == other.m_ptNullAnchor;
    }

    CZUVIDiagramItemID m_idObject;
    UINT m_nConnectionPort = 0;
    // Where a free anchor is.
    CZUVIPoint m_ptNullAnchor;
};
