#pragma once
// A connector that leaves its start and enters its end through short horizontal shelves of a
// fixed length, joined by a straight segment. Its first and last of four anchors are the ends;
// the two between are computed.

#include "uilib/visual/diagram/ZUVIDiagramConnector.h"

class CZUVIDiagramShelfConnector : public CZUVIDiagramConnector
{
    DECLARE_DYNCREATE(CZUVIDiagramShelfConnector)

public:
    static constexpr double kDefaultOffset = 10.;

    explicit CZUVIDiagramShelfConnector(double offset = kDefaultOffset, CZUVIVisualContainer* pContainer = nullptr);

    void CopyFrom(const CZUVIBaseVisualObject& src) override;
    void SetTrackingRect(const CZUVIRect& rect) override;
    int HitTestPoint(const CZUVIPoint& pt, int& index) const override;
    void TrackFreePoints() override;

    double GetShelfOffset() const { return m_dblShelfOffset; }
    void SetShelfOffset(double offset);
    void UpdateShelfPoints(Anchors& anchors, double offset, BOOL bTracking) const;

protected:
    double m_dblShelfOffset;
};

namespace diagramrouting
{
// The shared part of routed connectors' tracking rectangles: the bends have no handles of their own.
void RemoveBendHandles(CZUVIVisualTrackHandles& handles);
}  // namespace diagramrouting
