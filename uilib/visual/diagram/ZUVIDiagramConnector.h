#pragma once
// The line of a diagram: a polyline or a spline through anchors that are free or bound to the
// connection ports of items, so that it follows them when they move, with an arrow head of eight
// kinds at either end. Its own ends are ports 13 and 17, so connectors can hang on connectors. In
// edit mode a selected connector edits a copy of its anchors, which a drag of one point or of the
// whole line changes and a release commits.

#include "uilib/graphics/types/ZUVIPointsArray.h"
#include "uilib/visual/diagram/ZUVIDiagramVisualObject.h"

#include <memory>
#include <vector>

class CZUVIGeometry;

// Arrow kinds: 1 open strokes, 2 notched (filled), 3/4 triangle, 5/6 circle, 7/8 diamond; the
// even kinds are filled.
class CZUVIDiagramArrow
{
public:
    CZUVIDiagramArrow() = default;
    CZUVIDiagramArrow(const CZUVIDiagramArrow& other) { CopyFrom(other); }
    CZUVIDiagramArrow& operator=(const CZUVIDiagramArrow& other)
    {
        CopyFrom(other);
        return *this;
    }
    // The line-end offset belongs to the last drawing and is not copied.
    void CopyFrom(const CZUVIDiagramArrow& other);
    BOOL IsFilled() const { return m_nType == 2 || m_nType == 4 || m_nType == 6 || m_nType == 8; }
    // The empty brush until one is set.
    const CZUVIBrush& GetFillBrush() const;
    const CZUVIBrush& GetOutlineBrush() const;
    void SetFillBrush(const CZUVIBrush& brush);
    void SetOutlineBrush(const CZUVIBrush& brush);
    // What the arrow is drawn with: its own brush when one is set, else the line's.
    CZUVIBrush& FillOr(CZUVIBrush& line);
    CZUVIBrush& OutlineOr(CZUVIBrush& line);

    int m_nType = 0;
    // Along the line, and half of the extent across it; before scaling.
    double m_dblLength = 11.;
    double m_dblWidth = 3.;
    // How far the line's end is moved back from the tip; set when the arrow is drawn.
    CZUVIPoint m_ptLineOffset;

private:
    struct Brushes
    {
        CZUVIBrush m_brFill;
        CZUVIBrush m_brOutline;
    };

    // The brushes to set, made when the arrow has none.
    Brushes& EditBrushes();

    // Made only once a brush is set: most arrows take their line's, and a large diagram has many.
    std::unique_ptr<Brushes> m_pBrushes;
};

class CZUVIDiagramConnector : public CZUVIDiagramVisualObject
{
    DECLARE_DYNCREATE(CZUVIDiagramConnector)

public:
    using Anchors = CArray<CZUVIDiagramAnchorPoint, const CZUVIDiagramAnchorPoint&>;
    // The characteristic points of an arrow: tip, middle, the middle's two corners, base, the
    // base's two corners and the notch.
    enum ArrowPoint
    {
        ArrowTip,
        ArrowMiddle,
        ArrowMiddleLeft,
        ArrowMiddleRight,
        ArrowBase,
        ArrowBaseLeft,
        ArrowBaseRight,
        ArrowNotch,
        ArrowPointCount
    };
    static constexpr int kHitTestMargin = 8;
    // Handle codes of interior points start above this.
    static constexpr int kInteriorHandleBase = 32;
    // The line's ports: its two ends, the end walked first (a hit on overlapping end markers
    // takes the first).
    static constexpr UINT kEndPorts = 2;
    // The anchors the first AddAnchor makes room for.
    static constexpr INT_PTR kFirstAnchorRoom = 2;

    explicit CZUVIDiagramConnector(CZUVIVisualContainer* pContainer = nullptr);
    ~CZUVIDiagramConnector() override;

    void SetRect(const CZUVIRect& rect, BOOL bRedraw = FALSE) override;
    BOOL SetSelected(BOOL bSelect = TRUE) override;
    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags) override;
    void CopyFrom(const CZUVIBaseVisualObject& src) override;
    BOOL OnSetCursor(const CZUVIPoint& pt) override;
    int HitTest(const CZUVIPoint& pt) const override;
    double GetHitTestMargin() const override { return kHitTestMargin; }
    // The arrows, a selected line's 2 units more and a curve's swing past its points.
    double GetDrawOverhang() const override;
    void DrawTracker(CZUVIGraphicsManager* pGM, CZUVIBrush& brOutline, CZUVIBrush& brFill) override;
    void OnScaleRatioChanged(const CZUVISize& oldRatio) override;
    void SetTrackingRect(const CZUVIRect& rect) override;
    void UpdateConnectionPorts() override;
    UINT HitTestConnectionPort(const CZUVIPoint& pt) const override { return HitTestPortMarker(pt); }
    void ConnectAnchors(CZUVIDiagramVisualContainer* pContainer) override;
    void DisconnectAll(CZUVIDiagramVisualContainer* pContainer) override;

    // The handle code of the anchor under a window point, its index in index (-1 for none).
    virtual int HitTestPoint(const CZUVIPoint& pt, int& index) const;
    // What the drawn line covers, in window coordinates, added to the list: short pieces along each
    // segment, so that a long line is a band and not its whole rectangle; a curve, which swings out
    // between its points, is its rectangle.
    void GetDrawnAreas(std::vector<CZUVIRect>& areas) const;
    virtual void BeginTrackPoint(const CZUVIDiagramAnchorPoint& anchor);
    virtual void EndTrackPoint(BOOL bApply);
    // Draws the line's part inside the clip (all of it for an empty clip).
    virtual void OnDrawLine(CZUVIGraphicsManager* pGM, CZUVIBrush& brush, const CZUVIRect& rectClip);
    // Draw the arrow where it reaches into the clip (or the clip is empty); either way they tell
    // the line how far short of the tip to end.
    virtual void OnDrawStartArrow(CZUVIGraphicsManager* pGM, CZUVIBrush& brOutline, CZUVIBrush& brFill,
                                  const CZUVIRect& rectClip);
    virtual void OnDrawFinishArrow(CZUVIGraphicsManager* pGM, CZUVIBrush& brOutline, CZUVIBrush& brFill,
                                   const CZUVIRect& rectClip);
    // Moves the free anchors of the tracking copy with the tracking rectangle.
    virtual void TrackFreePoints();
    virtual void ApplyTrackingPoints(BOOL bApply);

    int GetAnchorCount() const { return int(m_arAnchors.GetSize()); }
    // A bad index raises the platform's invalid-argument exception.
    const CZUVIDiagramAnchorPoint& GetAnchor(int index) const;
    const Anchors& GetAnchors() const { return m_arAnchors; }
    const Anchors& GetTrackingAnchors() const { return m_arTrackAnchors; }
    int FindAnchor(const CZUVIDiagramAnchorPoint& anchor) const;
    // A free anchor at the point, at 0 <= index <= count.
    BOOL InsertPoint(int index, const CZUVIPoint& point);
    // Appends an anchor as it is (bound or free); the connector's rectangle follows.
    void AddAnchor(const CZUVIDiagramAnchorPoint& anchor);
    // Appends them all, the rectangle worked out once: a described connector may bring thousands.
    void AddAnchors(const Anchors& anchors);
    // Replaces anchor i, and the edited copy's when that still equals the old one; incident edges
    // are the caller's.
    void ReplaceAnchor(int index, const CZUVIDiagramAnchorPoint& anchor);
    int GetPoints(CZUVIPointsArray& points) const;
    int GetTrackingPoints(CZUVIPointsArray& points) const;
    CZUVIRect CalcBoundingRect() const;
    BOOL IsConnected() const;
    BOOL IsAnyAnchorItemSelected() const;
    int GetTrackedIndex() const { return m_nTrackedIndex; }
    const CZUVIDiagramAnchorPoint& GetTrackedAnchor() const;
    BOOL MoveTrackedPoint(const CZUVIDiagramAnchorPoint& anchor);

    int GetStartArrow(double* pLength = nullptr, double* pWidth = nullptr) const;
    int GetFinishArrow(double* pLength = nullptr, double* pWidth = nullptr) const;
    const CZUVIBrush& GetStartArrowFillBrush() const { return m_StartArrow.GetFillBrush(); }
    const CZUVIBrush& GetStartArrowOutlineBrush() const { return m_StartArrow.GetOutlineBrush(); }
    const CZUVIBrush& GetFinishArrowFillBrush() const { return m_FinishArrow.GetFillBrush(); }
    const CZUVIBrush& GetFinishArrowOutlineBrush() const { return m_FinishArrow.GetOutlineBrush(); }
    const CZUVIDiagramArrow& GetStartArrowInfo() const { return m_StartArrow; }
    const CZUVIDiagramArrow& GetFinishArrowInfo() const { return m_FinishArrow; }
    void SetStartArrow(int type, double length = 11., double width = 3.);
    void SetFinishArrow(int type, double length = 11., double width = 3.);
    void SetStartArrowFillBrush(const CZUVIBrush& brush);
    void SetStartArrowOutlineBrush(const CZUVIBrush& brush);
    void SetFinishArrowFillBrush(const CZUVIBrush& brush);
    void SetFinishArrowOutlineBrush(const CZUVIBrush& brush);
    int GetCurveType() const { return m_nCurveType; }
    void SetCurveType(int type);

    // The arrow's characteristic points in the drawing (ArrowPointCount of them), for a tip and
    // the line's point next to it; FALSE for an arrow that is not drawn.
    BOOL CalcArrowPoints(const CZUVIPoint& tip, const CZUVIPoint& neighbour, const CZUVIDiagramArrow& arrow,
                         CZUVIPointsArray& points) const;
    // The arrow's outline, owned by the caller (null for no kind), and how far the line ends short.
    static CZUVIGeometry* CreateArrowGeometry(const CZUVIDiagramArrow& arrow, const CZUVIPointsArray& points,
                                              const CZUVISize& scaleRatio, CZUVIPoint& offset);
    // Free anchors of the source mapped from the old rectangle into the new one; bound ones are copied.
    static void MoveFreeAnchors(Anchors& destination, const Anchors& source, const CZUVIRect& newRect,
                                const CZUVIRect& oldRect, BOOL bMoveOnly);

protected:
    // The points drawing and hit testing use: the edited copy while the connector is edited
    // alone, else the anchors; in window coordinates.
    int GetDisplayPoints(CZUVIPointsArray& points) const;
    void DrawArrow(CZUVIGraphicsManager* pGM, CZUVIDiagramArrow& arrow, BOOL bStart, CZUVIBrush& brOutline,
                   CZUVIBrush& brFill, const CZUVIRect& rectClip);
    // The answer for a hit on the line or a point: 1 where the user may not edit it.
    int EditableCode(int code) const;
    // The handle map for the tracking copy.
    void SetPointHandles();
    // The item's SetRect with the rectangle the points give.
    void SetBoundingRect(BOOL bRedraw);

    Anchors m_arAnchors;
    int m_nTrackedIndex = -1;
    Anchors m_arTrackAnchors;
    int m_nCurveType = 1;
    CZUVIDiagramArrow m_StartArrow;
    CZUVIDiagramArrow m_FinishArrow;
};
