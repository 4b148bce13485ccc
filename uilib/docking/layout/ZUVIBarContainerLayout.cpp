// Node geometry: the node's rectangle and minimum sizes, laying out its two parts by their shares,
// moving the split and stretching the node when an outer slider moves.

#include "uilib/docking/layout/ZUVIBarContainer.h"

#include "uilib/docking/layout/ZUVIBarContainerManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/panes/ZUVISlider.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// Lengths along the node's axis: heights when the slider lies horizontally, else widths.
int AxisLength(const CRect& rect, BOOL bHorz)
{
    return bHorz ? rect.Height() : rect.Width();
}
// Returns a reference, so callers use it both to read an edge and to assign one. It therefore
// needs a non-const rectangle, which is why FindSplit takes its rectangles by value.
LONG& NearEdge(CRect& rect, BOOL bHorz)
{
    return bHorz ? rect.top : rect.left;
}
LONG& FarEdge(CRect& rect, BOOL bHorz)
{
    return bHorz ? rect.bottom : rect.right;
}
int AxisSize(const CSize& size, BOOL bHorz)
{
    return bHorz ? size.cy : size.cx;
}
// Drops the fraction toward zero, for percentages and pixel offsets alike: 33.75 becomes 33, and
// -2.5 would become -2.
int Truncate(double value)
{
    return int(std::trunc(value));
}
// A remembered share of 0 or 100 says nothing about the split.
int UsableShare(int nShare)
{
    return nShare <= 0 || nShare >= 100 ? 50 : nShare;
}

// Widens each dimension on its own, so the result may match neither input: (100, 20) with (50, 80)
// gives (100, 80).
void MaxSize(CSize& size, const CSize& other)
{
    size.cx = std::max(size.cx, other.cx);
    size.cy = std::max(size.cy, other.cy);
}

// Window rectangles are read in screen coordinates, but child windows are placed in their parent's
// client coordinates, so layout code converts in between. Without a live site window the rectangle
// stays as it was.
void ScreenToSite(CWnd* pSite, CRect& rect)
{
    if (pSite != nullptr && pSite->GetSafeHwnd() != nullptr)
        pSite->ScreenToClient(&rect);
}

CSize PaneMinSize(const CZUVIDockingControlBar* pPane)
{
    CSize size(0, 0);
    pPane->GetMinSize(size);
    return size;
}

CRect WindowRectOf(const CWnd* pWnd)
{
    CRect rect;
    pWnd->GetWindowRect(&rect);
    return rect;
}
}  // namespace

// The pane wins over the sub-node. When neither counts the rectangle stays empty, and FindSplit
// and ShiftSplit test for that to recognise a part that takes no room.
CRect CZUVIBarContainer::PartRect(CZUVIDockingControlBar* pPane, CZUVIBarContainer* pNode) const
{
    CRect rect;
    if (PaneCounts(pPane))
        pPane->GetWindowRect(&rect);
    else if (NodeCounts(pNode))
        pNode->CalcNodeRect(rect, FALSE);
    return rect;
}

// Asks the sub-node first, the reverse of PartRect, and does not check whether a pane counts: a
// hidden pane still reports its minimum here, unlike in CalcFirstMinSize and CalcSecondMinSize.
CSize CZUVIBarContainer::PartMinSize(CZUVIDockingControlBar* pPane, CZUVIBarContainer* pNode) const
{
    CSize size(0, 0);
    if (pNode != nullptr)
        pNode->CalcNodeMinSize(size);
    else if (pPane != nullptr)
        size = PaneMinSize(pPane);
    return size;
}

// The slider is not added itself, but with both parts shown it lies between them, so the union
// spans it: parts of 100 and 296 around a 4 pixel slider give a length of 400. The result stays
// empty when nothing counts.
void CZUVIBarContainer::CalcNodeRect(CRect& rect, BOOL bIgnoreVisibility) const
{
    rect.SetRectEmpty();
    const BOOL bAutoHide = InAutoHideTree();
    for (const CZUVIDockingControlBar* pPane : {m_pFirstPane, m_pSecondPane})
    {
        if (pPane == nullptr || pPane->GetSafeHwnd() == nullptr ||
            !(bIgnoreVisibility || bAutoHide || (pPane->GetStyle() & WS_VISIBLE) != 0))
            continue;
        CRect rectPane = WindowRectOf(pPane);
        if (rectPane.IsRectEmpty())
        {
            // A pane that was never laid out still claims its minimum size.
            const CSize sizeMin = PaneMinSize(pPane);
            // UnionRect ignores a rectangle with no width or no height, so the pane would vanish
            // from the union. Only the zero dimension is replaced: a pane at left 200 with width 0
            // and a minimum of 80 claims 200 to 280.
            if (rectPane.Width() == 0)
                rectPane.right = rectPane.left + sizeMin.cx;
            if (rectPane.Height() == 0)
                rectPane.bottom = rectPane.top + sizeMin.cy;
        }
        rect.UnionRect(rect, rectPane);
    }
    for (const CZUVIBarContainer* pNode : {m_pFirstNode, m_pSecondNode})
    {
        if (pNode == nullptr || !(bIgnoreVisibility || bAutoHide || pNode->HasVisiblePane()))
            continue;
        CRect rectNode;
        // The flag is not handed down: it decides whether this sub-node is counted at all, while
        // inside the sub-node hidden panes are again left out unless the tree is an auto-hide one.
        pNode->CalcNodeRect(rectNode, FALSE);
        rect.UnionRect(rect, rectNode);
    }
}

// A part that does not count asks for no room, so the size is then zero. Should both a pane and a
// sub-node count on this side, the larger of each dimension is taken.
void CZUVIBarContainer::CalcFirstMinSize(CSize& size) const
{
    size = CSize(0, 0);
    if (PaneCounts(m_pFirstPane))
        size = PaneMinSize(m_pFirstPane);
    if (NodeCounts(m_pFirstNode))
    {
        CSize sizeNode;
        m_pFirstNode->CalcNodeMinSize(sizeNode);
        MaxSize(size, sizeNode);
    }
}

void CZUVIBarContainer::CalcSecondMinSize(CSize& size) const
{
    size = CSize(0, 0);
    if (PaneCounts(m_pSecondPane))
        size = PaneMinSize(m_pSecondPane);
    if (NodeCounts(m_pSecondNode))
    {
        CSize sizeNode;
        m_pSecondNode->CalcNodeMinSize(sizeNode);
        MaxSize(size, sizeNode);
    }
}

// Adds up the minimum sizes along the split and takes the largest across it, working recursively
// through the sub-nodes. Parts that do not count enter as zero, so they drop out of both the sum
// and the maximum.
void CZUVIBarContainer::CalcNodeMinSize(CSize& size) const
{
    const CSize sizeFirstPane = PaneCounts(m_pFirstPane) ? PaneMinSize(m_pFirstPane) : CSize(0, 0);
    const CSize sizeSecondPane = PaneCounts(m_pSecondPane) ? PaneMinSize(m_pSecondPane) : CSize(0, 0);
    CSize sizeFirstNode(0, 0);
    CSize sizeSecondNode(0, 0);
    if (NodeCounts(m_pFirstNode))
        m_pFirstNode->CalcNodeMinSize(sizeFirstNode);
    if (NodeCounts(m_pSecondNode))
        m_pSecondNode->CalcNodeMinSize(sizeSecondNode);

    const BOOL bSliderCounts =
        m_pSlider != nullptr &&
        (InAutoHideTree() || (m_pSlider->GetSafeHwnd() != nullptr && m_pSlider->IsWindowVisible()));
    // With no slider showing, the parts are not side by side, so nothing is added up. A sub-node
    // with a visible pane replaces the size found so far instead of being merged into it, and the
    // second sub-node is asked last.
    if (!bSliderCounts)
    {
        size = sizeFirstPane;
        MaxSize(size, sizeSecondPane);
        if (m_pFirstNode != nullptr && m_pFirstNode->HasVisiblePane())
            size = sizeFirstNode;
        if (m_pSecondNode != nullptr && m_pSecondNode->HasVisiblePane())
            size = sizeSecondNode;
        return;
    }
    const BOOL bHorz = IsSplitHorizontal();
    // With a horizontal slider of thickness 4 between panes of at least 100 x 50 and 80 x 60, the
    // heights add up to 50 + 60 + 4 = 114 and the larger width is 100, so the node needs 100 x
    // 114.
    const int nAlong = AxisSize(sizeFirstPane, bHorz) + AxisSize(sizeSecondPane, bHorz) +
                       AxisSize(sizeFirstNode, bHorz) + AxisSize(sizeSecondNode, bHorz) + SliderThickness();
    const int nAcross = std::max({AxisSize(sizeFirstPane, !bHorz), AxisSize(sizeSecondPane, !bHorz),
                                  AxisSize(sizeFirstNode, !bHorz), AxisSize(sizeSecondNode, !bHorz)});
    size = bHorz ? CSize(nAcross, nAlong) : CSize(nAlong, nAcross);
}

// Used for a part whose window no longer tells its proportion. The answer lies between 1 and 99,
// so the split computed from it leaves a share to both parts; a side that holds nothing yields 50.
int CZUVIBarContainer::ShareOfPart(CZUVIDockingControlBar* pPane, CZUVIBarContainer* pNode) const
{
    if (pPane != nullptr)
        return UsableShare(pPane->GetShare());
    if (pNode != nullptr)
        return UsableShare(pNode->GetShare());
    return 50;
}

// Gives the one shown part the whole rectangle and, unlike LayoutPart, leaves its share alone, so
// the proportion it had beside its neighbour is still known when the neighbour returns.
void CZUVIBarContainer::LayoutSinglePart(CZUVIDockingControlBar* pPane, CZUVIBarContainer* pNode, const CRect& rect,
                                         HDWP& hdwp, BOOL bRedraw)
{
    if (pPane != nullptr)
        hdwp = pPane->MoveBarWindow(rect, bRedraw, hdwp);
    if (pNode != nullptr)
        pNode->LayoutNode(rect, hdwp, bRedraw);
}

// Places the part and records its share with it. The handle coming back from each move replaces
// the old one, because a deferred move may hand back a different handle and the later moves must
// go on with that one.
void CZUVIBarContainer::LayoutPart(CZUVIDockingControlBar* pPane, CZUVIBarContainer* pNode, const CRect& rect,
                                   int nShare, HDWP& hdwp, BOOL bRedraw)
{
    if (pPane != nullptr)
    {
        hdwp = pPane->MoveBarWindow(rect, bRedraw, hdwp);
        pPane->SetShare(nShare);
    }
    if (pNode != nullptr)
    {
        pNode->LayoutNode(rect, hdwp, bRedraw);
        pNode->SetShare(nShare);
    }
}

// Where the two parts split before a change, and the proportion to keep when the windows do not
// tell one: a part that fills the node had its neighbour hidden, and the neighbour comes back at
// its remembered share. bBothShown asks both parts to have a size for their split to count.
void CZUVIBarContainer::FindSplit(CRect rectFirst, CRect rectSecond, int nTotal, BOOL bBothShown, int& nSplit,
                                  int& nFixedShare) const
{
    const BOOL bHorz = IsSplitHorizontal();
    const int nFirst = AxisLength(rectFirst, bHorz);
    const int nSecond = AxisLength(rectSecond, bHorz);
    const int nFirstNear = NearEdge(rectFirst, bHorz);
    // The split starts out as the first part's far edge. Both callers use only its distance from
    // that part's near edge, so the coordinate system cancels out.
    nSplit = FarEdge(rectFirst, bHorz);
    // Minus one means that the windows themselves tell the proportion and no remembered share is
    // needed.
    nFixedShare = -1;
    // Parts that stand side by side add up to no more than the node, the slider taking the rest. A
    // larger sum means they overlap, as when one still covers the whole node while the other is
    // coming back.
    const BOOL bPartsFit =
        nFirst + nSecond <= nTotal && (!bBothShown || (!rectFirst.IsRectEmpty() && !rectSecond.IsRectEmpty()));
    if (bPartsFit)
        return;
    if (nFirst == nTotal)
    {
        // The first part fills the node, so the second part's remembered share decides. With a
        // total of 400 and a share of 25 the split falls 400 - 100 = 300 past the near edge, and
        // the first part's fixed share is 75.
        const int nShare = ShareOfPart(m_pSecondPane, m_pSecondNode);
        nSplit = nFirstNear + nTotal - nTotal * nShare / 100;
        nFixedShare = 100 - nShare;
    }
    else if (nSecond == nTotal)
    {
        // The mirrored case: the second part fills the node and the first comes back. A remembered
        // first share of 25 in a total of 400 puts the split 100 past the near edge.
        nFixedShare = ShareOfPart(m_pFirstPane, m_pFirstNode);
        nSplit = nFirstNear + nTotal * nFixedShare / 100;
    }
    else if (bHorz)
    {
        nFixedShare = 50;
    }
}

// Reads the old split from where the windows stand now, carries it over to the new rectangle, then
// places first part, second part and slider, descending into sub-nodes. The rectangle is in the
// dock site's client coordinates, while the measured ones are in screen coordinates; only lengths
// and distances are taken from the latter.
void CZUVIBarContainer::LayoutNode(CRect rect, HDWP& hdwp, BOOL bRedraw)
{
    // In an auto-hide tree visibility is not checked, in line with PaneCounts, so hidden panes
    // there are laid out as if they were shown.
    const BOOL bFirstEmpty = IsFirstPartEmpty(!InAutoHideTree());
    const BOOL bSecondEmpty = IsSecondPartEmpty(!InAutoHideTree());
    if (bFirstEmpty && bSecondEmpty)
        return;
    // A lone part gets the full rectangle with no strip kept for the slider, and the slider is not
    // moved.
    if (bSecondEmpty)
    {
        LayoutSinglePart(m_pFirstPane, m_pFirstNode, rect, hdwp, bRedraw);
        return;
    }
    if (bFirstEmpty)
    {
        LayoutSinglePart(m_pSecondPane, m_pSecondNode, rect, hdwp, bRedraw);
        return;
    }

    const BOOL bHorz = IsSplitHorizontal();
    // All measuring comes before the first LayoutPart call: moving a window first could change the
    // very rectangles from which the old split is read.
    CRect rectNode;
    CalcNodeRect(rectNode, FALSE);
    CRect rectFirst = PartRect(m_pFirstPane, m_pFirstNode);
    const CRect rectSecond = PartRect(m_pSecondPane, m_pSecondNode);
    const int nTotal = AxisLength(rectNode, bHorz);
    const int nFirstNear = NearEdge(rectFirst, bHorz);

    int nSplit = 0;
    int nFixedShare = -1;
    FindSplit(rectFirst, rectSecond, nTotal, TRUE, nSplit, nFixedShare);

    // The first part's percentage of the old length: a split 100 into a length of 400 gives 25. A
    // node without any length yet has no proportion to keep and starts at 50.
    double dRatio = nTotal != 0 ? double(nSplit - nFirstNear) / double(nTotal) * 100.0 : 50.0;
    // A split at either end would give one part the whole change in length, so it is treated as an
    // even one.
    if (dRatio == 100.0 || dRatio == 0.0)
        dRatio = 50.0;

    const int nDelta = AxisLength(rect, bHorz) - nTotal;
    // Starts from the first part's old length, measured from the new near edge. With 100 of 400
    // (25 per cent), growing by 100 adds 75 and puts the split at 175, while shrinking by 100
    // takes off 25 and puts it at 75.
    int nNewSplit = NearEdge(rect, bHorz) + (nSplit - nFirstNear);
    if (nDelta > 0)
        nNewSplit += Truncate((100.0 - dRatio) * nDelta / 100.0);
    else if (nDelta < 0)
        nNewSplit -= Truncate(dRatio * (-nDelta) / 100.0);
    else if (nFixedShare != -1)
        dRatio = nFixedShare;

    CRect rectNewFirst = rect;
    FarEdge(rectNewFirst, bHorz) = nNewSplit;
    // The slider's strip starts at the split and the second part starts behind it, so the slider's
    // thickness comes out of the second part's room.
    CRect rectSlider = rect;
    NearEdge(rectSlider, bHorz) = nNewSplit;
    FarEdge(rectSlider, bHorz) = nNewSplit + SliderThickness();
    CRect rectNewSecond = rect;
    NearEdge(rectNewSecond, bHorz) = nNewSplit + SliderThickness();

    // The second part gets the complement rather than a truncated share of its own, so the two add
    // up to 100: 33.75 is stored as 33 and 67.
    const int nShare = Truncate(dRatio);
    LayoutPart(m_pFirstPane, m_pFirstNode, rectNewFirst, nShare, hdwp, bRedraw);
    LayoutPart(m_pSecondPane, m_pSecondNode, rectNewSecond, 100 - nShare, hdwp, bRedraw);
    if (m_pSlider != nullptr && m_pSlider->GetSafeHwnd() != nullptr && m_pSlider->IsWindowVisible())
        hdwp = m_pSlider->MoveBarWindow(rectSlider, bRedraw, hdwp);
}

// The counterpart of LayoutNode: it moves nothing, but derives the shares of the whole subtree
// from where the windows stand. Call it once they are in their places, since deferred moves not
// yet carried out would not be seen.
void CZUVIBarContainer::UpdateShares()
{
    const BOOL bFirstEmpty = IsFirstPartEmpty(!InAutoHideTree());
    const BOOL bSecondEmpty = IsSecondPartEmpty(!InAutoHideTree());
    auto setPart = [](CZUVIDockingControlBar* pPane, CZUVIBarContainer* pNode, int nShare)
    {
        if (pPane != nullptr)
            pPane->SetShare(nShare);
        if (pNode != nullptr)
        {
            // The sub-node settles the shares inside itself, while its own share within this node
            // is set from here.
            pNode->UpdateShares();
            pNode->SetShare(nShare);
        }
    };
    if (bFirstEmpty && bSecondEmpty)
        return;
    if (bSecondEmpty)
    {
        // The lone part is recorded as 100, which UsableShare later reads as no information and
        // turns into 50. The hidden part's share is left as it was, and FindSplit relies on it
        // when that part comes back.
        setPart(m_pFirstPane, m_pFirstNode, 100);
        return;
    }
    if (bFirstEmpty)
    {
        setPart(m_pSecondPane, m_pSecondNode, 100);
        return;
    }

    const BOOL bHorz = IsSplitHorizontal();
    CRect rectNode;
    CalcNodeRect(rectNode, FALSE);
    CRect rectFirst = PartRect(m_pFirstPane, m_pFirstNode);
    const CRect rectSecond = PartRect(m_pSecondPane, m_pSecondNode);
    const int nTotal = AxisLength(rectNode, bHorz);
    int nSplit = 0;
    int nFixed = -1;
    FindSplit(rectFirst, rectSecond, nTotal, FALSE, nSplit, nFixed);
    // Moving the far edge to the split turns the first rectangle's length into the distance that
    // the share is taken from: 100 of 300 gives 33, and the second part gets 67.
    FarEdge(rectFirst, bHorz) = nSplit;
    double dRatio = nTotal != 0 ? double(AxisLength(rectFirst, bHorz)) / double(nTotal) * 100.0 : 50.0;
    if (nFixed != -1)
        dRatio = nFixed;
    const int nShare = Truncate(dRatio);
    setPart(m_pFirstPane, m_pFirstNode, nShare);
    setPart(m_pSecondPane, m_pSecondNode, 100 - nShare);
}

// Moves the border between the two parts; a positive delta enlarges the first part and shrinks the
// second. Each part is held to its own minimum separately, and the return value is the delta as
// passed in, even where a minimum held an edge back. The slider window itself is not moved here.
int CZUVIBarContainer::ShiftSplit(int nDelta, HDWP& hdwp)
{
    const BOOL bHorz = IsSplitHorizontal();
    CWnd* pSite = m_pSlider != nullptr ? m_pSlider->GetParent() : DockSiteWnd();
    CRect rectFirst = PartRect(m_pFirstPane, m_pFirstNode);
    CRect rectSecond = PartRect(m_pSecondPane, m_pSecondNode);
    const int nFirstMin = AxisSize(PartMinSize(m_pFirstPane, m_pFirstNode), bHorz);
    const int nSecondMin = AxisSize(PartMinSize(m_pSecondPane, m_pSecondNode), bHorz);
    ScreenToSite(pSite, rectFirst);
    ScreenToSite(pSite, rectSecond);
    // An empty rectangle belongs to a part that takes no room, so its edges are not stretched.
    if (!rectFirst.IsRectEmpty())
        FarEdge(rectFirst, bHorz) =
            std::max<LONG>(FarEdge(rectFirst, bHorz) + nDelta, NearEdge(rectFirst, bHorz) + nFirstMin);
    if (!rectSecond.IsRectEmpty())
        NearEdge(rectSecond, bHorz) =
            std::min<LONG>(NearEdge(rectSecond, bHorz) + nDelta, FarEdge(rectSecond, bHorz) - nSecondMin);
    if (m_pFirstPane != nullptr)
        hdwp = m_pFirstPane->MoveBarWindow(rectFirst, TRUE, hdwp);
    if (m_pFirstNode != nullptr)
        m_pFirstNode->LayoutNode(rectFirst, hdwp, FALSE);
    if (m_pSecondPane != nullptr)
        hdwp = m_pSecondPane->MoveBarWindow(rectSecond, TRUE, hdwp);
    if (m_pSecondNode != nullptr)
        m_pSecondNode->LayoutNode(rectSecond, hdwp, FALSE);
    return nDelta;
}

// Moves the inner edge of one part, the one facing the slider, and leaves the other part and the
// slider to the caller. A positive delta therefore enlarges the first part but shrinks the second.
void CZUVIBarContainer::ResizeSide(int nDelta, BOOL bFirst, HDWP& hdwp)
{
    if (m_pSlider == nullptr)
        return;
    CZUVIDockingControlBar* pPane = bFirst ? m_pFirstPane : m_pSecondPane;
    CZUVIBarContainer* pNode = bFirst ? m_pFirstNode : m_pSecondNode;
    if (pPane == nullptr && pNode == nullptr)
        return;
    const BOOL bHorz = IsSplitHorizontal();
    CRect rect;
    if (pNode != nullptr)
        pNode->CalcNodeRect(rect, FALSE);
    else
        pPane->GetWindowRect(&rect);
    const int nMin = AxisSize(PartMinSize(pNode != nullptr ? nullptr : pPane, pNode), bHorz);
    // The minimum size limits the move: a first part from 0 to 200 with a minimum of 50 and a
    // delta of -180 ends at 50, not at 20.
    if (bFirst)
        FarEdge(rect, bHorz) = std::max<LONG>(FarEdge(rect, bHorz) + nDelta, NearEdge(rect, bHorz) + nMin);
    else
        NearEdge(rect, bHorz) = std::min<LONG>(NearEdge(rect, bHorz) + nDelta, FarEdge(rect, bHorz) - nMin);
    ScreenToSite(DockSiteWnd(), rect);
    if (pNode != nullptr)
        pNode->LayoutNode(rect, hdwp, TRUE);
    else
        hdwp = pPane->MoveBarWindow(rect, FALSE, hdwp);
}

// Tells how much of a wanted edge move the node can take before it falls below its minimum size.
// Each dimension is judged separately, and the answer keeps the sign of the wanted move.
void CZUVIBarContainer::CalcNodeRoom(CSize& sizeRoom, int dx, int dy, BOOL bAtFarEdge) const
{
    CRect rect;
    CalcNodeRect(rect, FALSE);
    CRect rectNew = rect;
    if (bAtFarEdge)
    {
        rectNew.right += dx;
        rectNew.bottom += dy;
    }
    else
    {
        rectNew.left += dx;
        rectNew.top += dy;
    }
    CSize sizeMin;
    CalcNodeMinSize(sizeMin);
    sizeRoom = CSize(dx, dy);
    auto signed_ = [](int nValue, int nSignOf) { return nSignOf < 0 ? -nValue : nValue; };
    // A far edge moved by -30 on a width of 100 with a minimum of 80 would leave 70, so the room
    // is -20. A node already below its minimum has no room left and yields 0.
    if (rectNew.Width() < sizeMin.cx)
        sizeRoom.cx = signed_(std::max(0, rect.Width() - int(sizeMin.cx)), dx);
    if (rectNew.Height() < sizeMin.cy)
        sizeRoom.cy = signed_(std::max(0, rect.Height() - int(sizeMin.cy)), dy);
}

// A pane answers through CalcSizeForFloating for its moved rectangle, a sub-node through
// CalcNodeRoom along the split axis. StretchNode compares the two magnitudes and derives the
// slider's offset from them. An empty side answers 0.
int CZUVIBarContainer::CalcPartRoom(int nDelta, CZUVIDockingControlBar* pPane, CZUVIBarContainer* pNode,
                                    BOOL bAtFarEdge) const
{
    const BOOL bHorz = IsSplitHorizontal();
    if (pPane != nullptr)
    {
        CRect rect = WindowRectOf(pPane);
        (bAtFarEdge ? FarEdge(rect, bHorz) : NearEdge(rect, bHorz)) += nDelta;
        return AxisSize(pPane->CalcSizeForFloating(rect), bHorz);
    }
    if (pNode != nullptr)
    {
        CSize sizeRoom;
        // The delta goes into the one dimension that the split divides: dy under a horizontal
        // slider, dx beside a vertical one.
        pNode->CalcNodeRoom(sizeRoom, bHorz ? 0 : nDelta, bHorz ? nDelta : 0, bAtFarEdge);
        return AxisSize(sizeRoom, bHorz);
    }
    return 0;
}

void CZUVIBarContainer::StretchPart(int nDelta, CZUVIDockingControlBar* pPane, CZUVIBarContainer* pNode,
                                    BOOL bHorizontal, BOOL bAtFarEdge, HDWP& hdwp)
{
    if (pPane != nullptr)
    {
        CRect rect = WindowRectOf(pPane);
        LONG& edge = bHorizontal ? (bAtFarEdge ? rect.right : rect.left) : (bAtFarEdge ? rect.bottom : rect.top);
        edge += nDelta;
        CSize sizeChange;
        pPane->ClampToMinSize(sizeChange, rect, FALSE);
    }
    if (pNode != nullptr)
        pNode->StretchNode(nDelta, bHorizontal, bAtFarEdge, TRUE, hdwp);
}

// Here bHorizontal names the direction of the stretch, not the way the slider lies, so it means
// the opposite of bHorz in the other methods. The return value is the delta really applied, which
// is smaller than the wanted one when the minimum size is reached and 0 when there is no room.
int CZUVIBarContainer::StretchNode(int nDelta, BOOL bHorizontal, BOOL bAtFarEdge, BOOL bMoveSlider, HDWP& hdwp)
{
    CWnd* pMain = AfxGetMainWnd();
    if (bHorizontal && pMain != nullptr && pMain->GetSafeHwnd() != nullptr &&
        (pMain->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        nDelta = -nDelta;

    CSize sizeRoom;
    CalcNodeRoom(sizeRoom, bHorizontal ? nDelta : 0, bHorizontal ? 0 : nDelta, bAtFarEdge);
    const int nRoom = std::abs(bHorizontal ? int(sizeRoom.cx) : int(sizeRoom.cy));
    // Limits the magnitude and then puts the sign back: a delta of -30 with room for 20 becomes
    // -20.
    const int nApplied = std::min(std::abs(nDelta), nRoom) * (nDelta < 0 ? -1 : 1);
    if (nApplied == 0)
        return 0;

    // True when the slider stands across the stretch, as a vertical one does in a horizontal
    // stretch. The parts then follow each other in that direction, and only the one at the moved
    // edge is stretched directly.
    const BOOL bAlongStretch = m_pSlider != nullptr && (m_pSlider->IsHorizontal() != bHorizontal);
    if (bAlongStretch)
    {
        const int nFirstRoom = std::abs(CalcPartRoom(nDelta, m_pFirstPane, m_pFirstNode, bAtFarEdge));
        const int nSecondRoom = std::abs(CalcPartRoom(nDelta, m_pSecondPane, m_pSecondNode, bAtFarEdge));
        // When both parts report the same room the slider goes half of it plus one pixel, in the
        // direction of the delta: 40 and 40 with a negative delta give -21. Otherwise it follows
        // the applied delta in full.
        const int nSliderOffset = nFirstRoom == nSecondRoom ? (nFirstRoom / 2 + 1) * (nDelta < 0 ? -1 : 1) : nApplied;
        if (bMoveSlider)
            m_pSlider->MoveSliderBy(bHorizontal ? CSize(nSliderOffset, 0) : CSize(0, nSliderOffset));
        if (bAtFarEdge)
            StretchPart(nApplied, m_pSecondPane, m_pSecondNode, bHorizontal, bAtFarEdge, hdwp);
        else
            StretchPart(nApplied, m_pFirstPane, m_pFirstNode, bHorizontal, bAtFarEdge, hdwp);
        return nApplied;
    }

    // The parts lie next to each other across the stretch, or there is no slider, so both take the
    // full delta. The slider must grow at the same edge too, or it would no longer run along the
    // whole border.
    StretchPart(nApplied, m_pFirstPane, m_pFirstNode, bHorizontal, bAtFarEdge, hdwp);
    StretchPart(nApplied, m_pSecondPane, m_pSecondNode, bHorizontal, bAtFarEdge, hdwp);
    if (bMoveSlider && m_pSlider != nullptr && m_pSlider->GetSafeHwnd() != nullptr)
    {
        CRect rectSlider = WindowRectOf(m_pSlider);
        LONG& edge = bHorizontal ? (bAtFarEdge ? rectSlider.right : rectSlider.left)
                                 : (bAtFarEdge ? rectSlider.bottom : rectSlider.top);
        edge += nApplied;
        if (m_pSlider->IsWindowVisible())
        {
            ScreenToSite(m_pSlider->GetParent(), rectSlider);
            hdwp = m_pSlider->MoveBarWindow(rectSlider, TRUE, hdwp);
        }
    }
    return nApplied;
}

// Moves the windows without resizing them: first part, slider, second part, each placed by the
// size of what comes before it. With x at 0, a first part 100 wide and a vertical slider of
// thickness 4, the slider goes to 100 and the second part to 104.
void CZUVIBarContainer::MoveNodeTo(int x, int y)
{
    constexpr UINT kMoveOnly = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    if (m_pFirstPane != nullptr)
        m_pFirstPane->SetWindowPos(nullptr, x, y, 0, 0, kMoveOnly);
    if (m_pFirstNode != nullptr)
        m_pFirstNode->MoveNodeTo(x, y);
    // Only the size is used, and a pure move does not change it, so it can be measured after the
    // first part was moved.
    CSize sizeFirst(0, 0);
    if (m_pFirstNode != nullptr)
    {
        CRect rect;
        m_pFirstNode->CalcNodeRect(rect, FALSE);
        sizeFirst = rect.Size();
    }
    else if (m_pFirstPane != nullptr)
    {
        sizeFirst = WindowRectOf(m_pFirstPane).Size();
    }
    // Without a slider the second part goes to the same corner as the first.
    CPoint ptSecond(x, y);
    if (m_pSlider != nullptr)
    {
        const BOOL bHorz = m_pSlider->IsHorizontal();
        const CPoint ptSlider = bHorz ? CPoint(x, y + sizeFirst.cy) : CPoint(x + sizeFirst.cx, y);
        m_pSlider->SetWindowPos(nullptr, ptSlider.x, ptSlider.y, 0, 0, kMoveOnly);
        ptSecond = ptSlider + (bHorz ? CSize(0, SliderThickness()) : CSize(SliderThickness(), 0));
    }
    if (m_pSecondPane != nullptr)
        m_pSecondPane->SetWindowPos(nullptr, ptSecond.x, ptSecond.y, 0, 0, kMoveOnly);
    if (m_pSecondNode != nullptr)
        m_pSecondNode->MoveNodeTo(ptSecond.x, ptSecond.y);
}

void CZUVIBarContainer::FillAfterHide(CZUVIDockingControlBar* pPane, int nFlag)
{
    if (nFlag != 0)
        return;
    CRect rect;
    // Visibility is ignored so that the pane just hidden still adds its rectangle; otherwise the
    // union would cover just the room that the remaining content already has.
    CalcNodeRect(rect, TRUE);
    ScreenToSite(DockSiteWnd(), rect);
    // The node's other direct pane is preferred; the sub-nodes are tried only when there is none,
    // the first before the second.
    CZUVIDockingControlBar* pOther = m_pFirstPane != nullptr && m_pFirstPane != pPane     ? m_pFirstPane
                                     : m_pSecondPane != nullptr && m_pSecondPane != pPane ? m_pSecondPane
                                                                                          : nullptr;
    if (pOther != nullptr)
    {
        pOther->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    CZUVIBarContainer* pNode = m_pFirstNode != nullptr ? m_pFirstNode : m_pSecondNode;
    if (pNode != nullptr)
    {
        // No batch of deferred moves is open here, so the layout starts with a null handle.
        HDWP hdwp = nullptr;
        pNode->LayoutNode(rect, hdwp, TRUE);
    }
}

// --- putting a pane back ---

CZUVIDockingControlBar* CZUVIBarContainer::RestorePane(CZUVIDockingControlBar* pPane)
{
    CWnd* pSite = DockSiteWnd();
    if (pPane == nullptr || pPane->GetSafeHwnd() == nullptr || pSite == nullptr)
        return nullptr;
    // The recent-dock record is asked separately for docked and for floating places, so the kind
    // of site decides which remembered side, share and rectangle apply.
    const BOOL bDocked = DYNAMIC_DOWNCAST(CZUVIMiniFrameWnd, pSite) == nullptr;
    CZUVIRecentDockInfo& info = pPane->m_recentDockInfo;
    const BOOL bFirst = info.IsRecentFirstPane(bDocked);
    // A sub-node now stands on the remembered side, so the search goes on inside it until a node
    // is reached whose side holds a pane or nothing.
    if (CZUVIBarContainer* pSubNode = bFirst ? m_pFirstNode : m_pSecondNode)
        return pSubNode->RestorePane(pPane);
    CZUVIDockingControlBar* pHeld = bFirst ? m_pFirstPane : m_pSecondPane;
    // The side was taken by another pane in the meantime, so the returning pane joins it as a tab
    // instead of pushing it out.
    if (pHeld != nullptr && pHeld != pPane)
        return RestoreAsTab(pPane, pHeld, bFirst);

    // The ancestor, the emptiness of this node and the pane's rectangle are all determined before
    // SetPane. Afterwards the node would no longer count as empty, and the pane's present window
    // could enter the measured rectangles.
    CZUVIBarContainer* pAncestor = FirstAncestorWithPane();
    const BOOL bHeldNoPane = HoldsNoPane();
    const int nShare = UsableShare(info.GetRecentShare(bDocked));
    const CRect rectPane = RestoredPaneRect(pPane, info.GetRecentRect(bDocked), nShare, bFirst, pAncestor);
    pPane->SetShare(nShare);
    SetPane(pPane, bFirst);

    HDWP hdwp = ::BeginDeferWindowPos(10);
    hdwp = pPane->MoveBarWindow(rectPane, TRUE, hdwp);
    CRect rectNode = PlaceBesideRestored(rectPane, bFirst, hdwp);
    // The restored pane and the other part together span the node, slider included. If the other
    // side is empty its rectangle is empty too and the union is just the pane.
    rectNode.UnionRect(rectNode, rectPane);
    // A node that already held something divides its own room. One that was empty had none, so the
    // ancestor's other part must give way.
    if (bHeldNoPane && pAncestor != nullptr)
        pAncestor->MakeRoomForRestored(this, rectNode, hdwp);
    ::EndDeferWindowPos(hdwp);
    return pPane;
}

// The pane's rectangle (dock-site client coordinates): its remembered share of the node beside the
// part that stayed, or the node's (else the nearest ancestor's) whole room when it comes back alone.
CRect CZUVIBarContainer::RestoredPaneRect(CZUVIDockingControlBar* pPane, const CRect& rectRecent, int nShare,
                                          BOOL bFirst, const CZUVIBarContainer* pAncestor) const
{
    // Everything is measured in the dock site's client coordinates except the remembered
    // rectangle, which is used as it was stored. It is the last resort, for when neither the node
    // nor an ancestor has any extent.
    CWnd* pSite = DockSiteWnd();
    CRect rectNode;
    CalcNodeRect(rectNode, FALSE);
    ScreenToSite(pSite, rectNode);
    CRect rectAncestor;
    if (pAncestor != nullptr)
    {
        pAncestor->CalcNodeRect(rectAncestor, FALSE);
        ScreenToSite(pSite, rectAncestor);
    }
    const CSize sizeMin = PaneMinSize(pPane);
    // Width and height are chosen independently, each from the node, then the ancestor, then the
    // remembered rectangle, and neither falls below the pane's minimum.
    const int cx = std::max<int>(rectNode.Width() >= 1       ? rectNode.Width()
                                 : rectAncestor.Width() >= 1 ? rectAncestor.Width()
                                                             : rectRecent.Width(),
                                 sizeMin.cx);
    const int cy = std::max<int>(rectNode.Height() >= 1       ? rectNode.Height()
                                 : rectAncestor.Height() >= 1 ? rectAncestor.Height()
                                                              : rectRecent.Height(),
                                 sizeMin.cy);
    const CPoint ptTopLeft = !rectNode.IsRectEmpty()       ? rectNode.TopLeft()
                             : !rectAncestor.IsRectEmpty() ? rectAncestor.TopLeft()
                                                           : rectRecent.TopLeft();
    CRect rect(ptTopLeft, CSize(cx, cy));
    if (HoldsNoPane() || m_pSlider == nullptr)
        return rect;
    const BOOL bHorz = IsSplitHorizontal();
    const int nLength = AxisLength(rectNode, bHorz);
    if (bFirst)
    {
        NearEdge(rect, bHorz) = NearEdge(rectNode, bHorz);
        // With a node length of 400 and a share of 25 the pane takes the first 100;
        // PlaceBesideRestored then puts the slider behind it.
        FarEdge(rect, bHorz) = NearEdge(rect, bHorz) + nLength * nShare / 100;
    }
    else
    {
        FarEdge(rect, bHorz) = FarEdge(rectNode, bHorz);
        // The slider's thickness is taken from the second part. With a length of 400, a share of
        // 25 and a thickness of 4 the pane gets 400 - 300 - 4 = 96 and starts at 304, leaving 300
        // to 304 for the slider.
        NearEdge(rect, bHorz) = FarEdge(rect, bHorz) - (nLength - nLength * (100 - nShare) / 100 - SliderThickness());
    }
    return rect;
}

// The slider and the other part step aside for the restored pane; answers the other part's new
// rectangle (empty when that side holds nothing).
CRect CZUVIBarContainer::PlaceBesideRestored(const CRect& rectPane, BOOL bFirst, HDWP& hdwp)
{
    CZUVIDockingControlBar* pOtherPane = bFirst ? m_pSecondPane : m_pFirstPane;
    CZUVIBarContainer* pOtherNode = bFirst ? m_pSecondNode : m_pFirstNode;
    CRect rectOther;
    if (pOtherPane != nullptr)
        rectOther = WindowRectOf(pOtherPane);
    else if (pOtherNode != nullptr)
        pOtherNode->CalcNodeRect(rectOther, FALSE);
    ScreenToSite(DockSiteWnd(), rectOther);

    const BOOL bOtherHolds = pOtherPane != nullptr || pOtherNode != nullptr;
    if (m_pSlider != nullptr && m_pSlider->GetSafeHwnd() != nullptr)
    {
        const BOOL bHorz = IsSplitHorizontal();
        // Starting from the pane's rectangle gives the slider the pane's extent across the split;
        // along the split it is then cut down to a strip at the pane's inner edge.
        CRect rectSlider = rectPane;
        if (bFirst)
        {
            NearEdge(rectSlider, bHorz) = FarEdge(rectSlider, bHorz);
            FarEdge(rectSlider, bHorz) += SliderThickness();
            // Only the other part's inner edge moves, up to the slider. Its outer edge stays, so
            // the part gives up exactly the room that the pane and the slider take.
            NearEdge(rectOther, bHorz) = FarEdge(rectSlider, bHorz);
        }
        else
        {
            FarEdge(rectSlider, bHorz) = NearEdge(rectSlider, bHorz);
            NearEdge(rectSlider, bHorz) -= SliderThickness();
            FarEdge(rectOther, bHorz) = NearEdge(rectSlider, bHorz);
        }
        // With nothing on the other side there is no border to drag, so the slider is hidden
        // rather than placed.
        if (bOtherHolds)
            hdwp = m_pSlider->MoveBarWindow(rectSlider, TRUE, hdwp);
        else
            m_pSlider->ShowWindow(SW_HIDE);
    }
    if (!bOtherHolds)
        return CRect();
    if (pOtherPane != nullptr)
        hdwp = pOtherPane->MoveBarWindow(rectOther, TRUE, hdwp);
    else
        pOtherNode->LayoutNode(rectOther, hdwp, TRUE);
    return rectOther;
}

// A node that came back from empty takes its room from the other part of this ancestor: the
// ancestor's slider moves to the node's edge and the other part gives up the node's length.
void CZUVIBarContainer::MakeRoomForRestored(const CZUVIBarContainer* pNode, CRect rectNode, HDWP& hdwp)
{
    if (m_pSlider == nullptr || m_pSlider->GetSafeHwnd() == nullptr)
        return;
    // Climbs from the restored node to the direct child of this ancestor, since that child tells
    // on which side of the ancestor's slider the node lies. A node outside this subtree ends the
    // climb at null and nothing is moved.
    const CZUVIBarContainer* pChild = pNode;
    while (pChild != nullptr && pChild->m_pParent != this)
        pChild = pChild->m_pParent;
    if (pChild == nullptr || (pChild != m_pFirstNode && pChild != m_pSecondNode))
        return;
    const BOOL bInFirst = pChild == m_pFirstNode;
    const BOOL bHorz = IsSplitHorizontal();
    const int nThickness = SliderThickness();
    CRect rectSlider = WindowRectOf(m_pSlider);
    ScreenToSite(m_pSlider->GetParent(), rectSlider);
    // The slider is set against the node's inner edge: right after a node in the first part, or
    // one thickness before a node in the second.
    if (bInFirst)
        NearEdge(rectSlider, bHorz) = FarEdge(rectNode, bHorz);
    else
        NearEdge(rectSlider, bHorz) = NearEdge(rectNode, bHorz) - nThickness;
    FarEdge(rectSlider, bHorz) = NearEdge(rectSlider, bHorz) + nThickness;
    hdwp = m_pSlider->MoveBarWindow(rectSlider, TRUE, hdwp);
    // The other part gives up the node's length plus the slider: a node of 100 with a thickness of
    // 4 takes 104. The sign is chosen so that the inner edge moves away from the node, and
    // ResizeSide stops at the other part's minimum size.
    const int nGiven = AxisLength(rectNode, bHorz) + nThickness;
    ResizeSide(bInFirst ? nGiven : -nGiven, !bInFirst, hdwp);
}

CZUVIDockingControlBar* CZUVIBarContainer::RestoreAsTab(CZUVIDockingControlBar* pPane, CZUVIDockingControlBar* pHeld,
                                                        BOOL bFirst)
{
    CZUVIDockingControlBar* pTabbed = nullptr;
    pPane->AttachAsTab(pHeld, 2, TRUE, &pTabbed);
    // No tabbed pane came out of the attempt, so RestorePane passes null on to its caller.
    if (pTabbed == nullptr)
        return nullptr;
    // The side still names the old pane although the tabs now live in a different one, so the
    // manager is asked to put the new pane in its place. If the held pane was itself the tabbed
    // one, the side already names it and nothing changes.
    if ((bFirst ? m_pFirstPane : m_pSecondPane) == pHeld && pHeld != pTabbed)
    {
        m_pManager->ReplaceBar(pHeld, pTabbed);
        return pTabbed;
    }
    // The side names neither the held pane nor the tabbed one, so the tabbed pane is registered
    // with the manager and hung here directly.
    if ((bFirst ? m_pFirstPane : m_pSecondPane) != pTabbed)
    {
        m_pManager->AddBarToList(pTabbed);
        SetPane(pTabbed, bFirst);
    }
    return pTabbed;
}
