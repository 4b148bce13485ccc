#pragma once
// A connector that routes itself at right angles: out of its start, across on a middle segment,
// into its end. Its first and last of four anchors are the ends; the two between are computed.
// In edit mode the middle segment can be dragged; where it lies between the ends is kept as a
// ratio, so it keeps its place when the items move.

#include "uilib/visual/diagram/ZUVIDiagramConnector.h"

class CZUVIDiagramElbowConnector : public CZUVIDiagramConnector
{
    DECLARE_DYNCREATE(CZUVIDiagramElbowConnector)

public:
    enum Orientation
    {
        Automatic,
        Horizontal,
        Vertical
    };
    // The handle-map entry of the middle segment's handle.
    static constexpr UINT kSegmentHandle = 23;

    explicit CZUVIDiagramElbowConnector(int orientation = Automatic, CZUVIVisualContainer* pContainer = nullptr);

    BOOL SetSelected(BOOL bSelect = TRUE) override;
    void CopyFrom(const CZUVIBaseVisualObject& src) override;
    BOOL OnSetCursor(const CZUVIPoint& pt) override;
    void SetTrackingRect(const CZUVIRect& rect) override;
    BOOL IsTrackingSegment() const override { return m_nTrackedIndex == 1 || m_nTrackedIndex == 2; }
    BOOL TrackSegment(const CZUVIPoint& pt) override;
    int HitTestPoint(const CZUVIPoint& pt, int& index) const override;
    void BeginTrackPoint(const CZUVIDiagramAnchorPoint& anchor) override;
    void EndTrackPoint(BOOL bApply) override;
    void TrackFreePoints() override;
    void ApplyTrackingPoints(BOOL bApply) override;

    int GetOrientation() const { return m_nOrientation; }
    void SetOrientation(int orientation);
    const CZUVIPoint& GetSegmentHandle() const { return m_ptSegmentHandle; }
    // From a description: the middle segment through the point, or halfway for (0, 0, 0).
    void SetSegmentHandle(const CZUVIPoint& point);
    double GetSegmentRatio() const { return m_dblSegmentRatio; }

    // The orientation in effect between two ends: the stored one, else the longer direction.
    int CalcOrientation(const CZUVIPoint& start, const CZUVIPoint& end) const;
    CZUVIPoint CalcSegmentHandle(const CZUVIPoint& start, const CZUVIPoint& end, double ratio) const;
    // Not limited to 0..1: the middle segment may lie beyond an end.
    double CalcSegmentRatio(const CZUVIPoint& start, const CZUVIPoint& end, const CZUVIPoint& point) const;
    void UpdateElbowPoints(Anchors& anchors, CZUVIPoint& handle, double ratio, BOOL bTracking) const;

protected:
    // Anchors 0 and 3 resolved; FALSE outside a diagram or with fewer than four anchors.
    BOOL GetEnds(const Anchors& anchors, BOOL bTracking, CZUVIPoint& start, CZUVIPoint& end) const;
    void SetSegmentHandleMarker();

    int m_nOrientation;
    double m_dblSegmentRatio = .5;
    double m_dblTrackSegmentRatio = .5;
    CZUVIPoint m_ptSegmentHandle;
    CZUVIPoint m_ptTrackSegmentHandle;
};
