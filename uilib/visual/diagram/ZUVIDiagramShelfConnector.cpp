/*
 * Keeps a line's two inner anchors computed from its ends. UpdateShelfPoints writes them as free
 * points, once into the settled anchors and once into the tracking ones, each time TrackFreePoints
 * runs. Hit testing and the tracking rectangle then hide the bends, which would be overwritten at
 * the next update anyway.
 */
#include "uilib/visual/diagram/ZUVIDiagramShelfConnector.h"

#include "uilib/visual/diagram/ZUVIDiagramVisualContainer.h"

IMPLEMENT_DYNCREATE(CZUVIDiagramShelfConnector, CZUVIDiagramConnector)

void diagramrouting::RemoveBendHandles(CZUVIVisualTrackHandles& handles)
{
    // The codes are gathered first and removed afterwards, so the map is not changed while it is
    // being walked.
    CArray<UINT, UINT> bends;
    for (POSITION pos = handles.GetStartPosition(); pos != nullptr;)
    {
        UINT code = 0;
        CZUVIRect rect;
        handles.GetNextAssoc(pos, code, rect);
        if (code > UINT(CZUVIDiagramConnector::kInteriorHandleBase))
            bends.Add(code);
    }
    for (INT_PTR i = 0; i < bends.GetSize(); ++i)
        handles.RemoveKey(bends[i]);
}

CZUVIDiagramShelfConnector::CZUVIDiagramShelfConnector(double offset, CZUVIVisualContainer* pContainer)
    : m_dblShelfOffset(offset)
{
    m_nCurveType = 0;
    if (pContainer != nullptr)
        pContainer->Add(this, TRUE);
}

void CZUVIDiagramShelfConnector::CopyFrom(const CZUVIBaseVisualObject& src)
{
    if (&src == this)
        return;
    CZUVIDiagramConnector::CopyFrom(src);
    if (const auto* pShelf = DYNAMIC_DOWNCAST(CZUVIDiagramShelfConnector, const_cast<CZUVIBaseVisualObject*>(&src)))
        m_dblShelfOffset = pShelf->m_dblShelfOffset;
}

void CZUVIDiagramShelfConnector::SetShelfOffset(double offset)
{
    m_dblShelfOffset = offset;
    TrackFreePoints();
    SetDirty(TRUE, FALSE);
}

void CZUVIDiagramShelfConnector::UpdateShelfPoints(Anchors& anchors, double offset, BOOL bTracking) const
{
    const CZUVIDiagramVisualContainer* pContainer = GetDiagramContainer();
    // With fewer than four anchors there is no index 3 to read as the end, so the points stay as
    // they are.
    if (pContainer == nullptr || anchors.GetSize() < 4)
        return;
    const CZUVIPoint start = pContainer->GetAnchorPosition(anchors[0], bTracking);
    const CZUVIPoint end = pContainer->GetAnchorPosition(anchors[3], bTracking);
    // With an offset of 10, a ratio of 1 and ends at x 100 and 300, the bends lie at 110 and 290;
    // with the end at x 40 they lie at 90 and 50.
    double shelf = offset * m_sizeScaleRatio.cx;
    // An end left of the start turns both shelves round.
    if (end.x < start.x)
        shelf = -shelf;
    anchors[1] = CZUVIDiagramAnchorPoint::Free(CZUVIPoint(start.x + shelf, start.y));
    anchors[2] = CZUVIDiagramAnchorPoint::Free(CZUVIPoint(end.x - shelf, end.y));
}

void CZUVIDiagramShelfConnector::TrackFreePoints()
{
    // The base goes first, so that the computed bends replace whatever it leaves in the inner
    // anchors.
    CZUVIDiagramConnector::TrackFreePoints();
    UpdateShelfPoints(m_arAnchors, m_dblShelfOffset, FALSE);
    UpdateShelfPoints(m_arTrackAnchors, m_dblShelfOffset, TRUE);
}

int CZUVIDiagramShelfConnector::HitTestPoint(const CZUVIPoint& pt, int& index) const
{
    const int code = CZUVIDiagramConnector::HitTestPoint(pt, index);
    // The bends follow the ends: they are not dragged one by one.
    if (code > kInteriorHandleBase)
    {
        index = -1;
        return 0;
    }
    return code;
}

void CZUVIDiagramShelfConnector::SetTrackingRect(const CZUVIRect& rect)
{
    if (IsBelowMinSize(rect))
        return;
    CZUVIDiagramConnector::SetTrackingRect(rect);
    diagramrouting::RemoveBendHandles(m_mapTrackHandles);
}
