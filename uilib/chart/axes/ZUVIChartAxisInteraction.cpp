// What the chart's mouse handling asks of an axis: thumb grips that resize the displayed range,
// and split axes whose shared boundary is dragged.
#include "uilib/chart/axes/ZUVIChartAxis.h"

#include "uilib/chart/model/ZUVIChartVisualObject.h"

#include <algorithm>
#include <cmath>

// The distance is measured from the edge into the thumb, so a point inside gives a positive
// number. Grip 0 is the start edge (bottom when vertical, left when horizontal), grip 1 the end
// edge, and other values give 0. MoveThumbEdge reverses the same sum with its gripOffset, so the
// signs in both must stay matched or the edge jumps when a drag begins.
double CZUVIChartAxis::GripOffset(const CZUVIPoint& pt, int grip) const
{
    if (grip == 0)
        return IsVertical() ? m_rectThumb.bottom - pt.y : pt.x - m_rectThumb.left;
    if (grip == 1)
        return IsVertical() ? pt.y - m_rectThumb.top : m_rectThumb.right - pt.x;
    return 0.;
}

// Moves one edge on a copy of the thumb, then converts the free track on both sides of it into new
// displayed limits. Each FALSE is returned before m_rectThumb is written, so a rejected move
// leaves the axis as it was.
BOOL CZUVIChartAxis::MoveThumbEdge(const CZUVIPoint& pt, BOOL startEdge, double gripOffset)
{
    const double full = m_dblUpperLimit - m_dblLowerLimit;
    if (m_rectScrollBar.Width() == 0. || m_rectScrollBar.Height() == 0. || !IsZoomEnabled() || !m_bThumbGrips ||
        full == 0. || !std::isfinite(full) || !std::isfinite(pt.x) || !std::isfinite(pt.y))
        return FALSE;
    const double size = std::abs(GetAxisSize());
    if (size == 0.)
        return FALSE;
    CZUVIRect thumb = m_rectThumb;
    double length = 0.;
    if (IsVertical())
    {
        if (startEdge)
            length = (thumb.bottom = pt.y + gripOffset) - m_rectThumb.top;
        else
            length = m_rectThumb.bottom - (thumb.top = pt.y - gripOffset);
    }
    else
    {
        if (startEdge)
            length = m_rectThumb.right - (thumb.left = pt.x - gripOffset);
        else
            length = (thumb.right = pt.x + gripOffset) - m_rectThumb.left;
    }
    // A thumb as long as the axis or longer becomes exactly the whole axis. For a vertical axis
    // the start lies at the bottom, hence top takes m_ptEnd.
    if (length >= size)
    {
        if (IsVertical())
        {
            thumb.top = m_ptEnd.y;
            thumb.bottom = m_ptStart.y;
        }
        else
        {
            thumb.left = m_ptStart.x;
            thumb.right = m_ptEnd.x;
        }
    }
    // These are references into the copy, so the swap and the clamps below change thumb itself.
    double& low = IsVertical() ? thumb.top : thumb.left;
    double& high = IsVertical() ? thumb.bottom : thumb.right;
    HoldMinimumThumb(low, high, IsVertical() ? m_rectScrollBar.top : m_rectScrollBar.left,
                     IsVertical() ? m_rectScrollBar.bottom : m_rectScrollBar.right);
    // Dragging one edge past the other reverses their order, and the sums below need low to be the
    // smaller.
    if (low > high)
        std::swap(low, high);
    const double axisLow = IsVertical() ? std::min(m_ptStart.y, m_ptEnd.y) : std::min(m_ptStart.x, m_ptEnd.x);
    const double axisHigh = IsVertical() ? std::max(m_ptStart.y, m_ptEnd.y) : std::max(m_ptStart.x, m_ptEnd.x);
    low = std::clamp(low, axisLow, axisHigh);
    high = std::clamp(high, axisLow, axisHigh);
    if (thumb.Width() == m_rectThumb.Width() && thumb.Height() == m_rectThumb.Height())
        return FALSE;
    // With a 200 pixel axis, limits 0 to 100 and a thumb from 50 to 150, before and after are both
    // 50, which gives a range of 25 to 75.
    const double before = IsVertical() ? m_ptStart.y - thumb.bottom : thumb.left - m_ptStart.x;
    const double after = IsVertical() ? thumb.top - m_ptEnd.y : m_ptEnd.x - thumb.right;
    const double minimumValue = m_dblLowerLimit + before / size * full;
    const double maximumValue = m_dblUpperLimit - after / size * full;
    m_rectThumb = thumb;
    // This has to come before SetFixedDisplayRange, which replaces the range that was shown until
    // now.
    SaveState();
    SetFixedDisplayRange(minimumValue, maximumValue, 0.);
    if (m_pChart != nullptr)
        m_pChart->OnAxisZoomed(this);
    return TRUE;
}

// Offsets are percentages of the plot length, measured inwards from its two ends, so the axis
// keeps its share when the plot is resized. Only the offset on the dragged side changes; the
// neighbour across a split needs its own call.
BOOL CZUVIChartAxis::ApplyResizeDelta(const CZUVIPoint& delta, BOOL endSide, const CZUVIRect& plot)
{
    const double along = IsVertical() ? delta.y : delta.x;
    const double length = IsVertical() ? plot.bottom - plot.top : plot.right - plot.left;
    if (along == 0. || length == 0. || !std::isfinite(along))
        return FALSE;
    CZUVIRect bounds = GetAxisBounds(FALSE, TRUE, TRUE);
    if (bounds.left > bounds.right)
        std::swap(bounds.left, bounds.right);
    if (bounds.top > bounds.bottom)
        std::swap(bounds.top, bounds.bottom);
    // The gap counts only for an end side that is already set in from the plot, and it is read
    // before m_dblEndOffset is overwritten. With a plot from 0 to 400, bounds.top 100, a gap of 4
    // and delta.y 20, the end offset becomes 116 * 100 / 400 = 29.
    const double gap = m_dblEndOffset != 0. ? std::trunc(GetSplitGap()) : 0.;
    if (IsVertical())
    {
        if (endSide)
            m_dblEndOffset = (bounds.top + delta.y - gap - plot.top) * 100. / length;
        else
            m_dblStartOffset = (plot.bottom - (bounds.bottom + delta.y)) * 100. / length;
    }
    else
    {
        if (endSide)
            m_dblEndOffset = (plot.right - (bounds.right + delta.x) - gap) * 100. / length;
        else
            m_dblStartOffset = (bounds.left + delta.x - plot.left) * 100. / length;
    }
    return TRUE;
}

// Divides this axis's stretch of the plot with a new axis and returns that axis, or null on
// failure. The percentage is the share of the part at the end side, whichever of the two axes
// receives it.
CZUVIChartAxis* CZUVIChartAxis::Split(double percentage, int gap, CRuntimeClass* pClass, BOOL endSide)
{
    if (m_pChart == nullptr || !std::isfinite(percentage))
        return nullptr;
    percentage = std::clamp(percentage, 1., 99.);
    m_nSplitGap = gap;
    CRuntimeClass* pMade = pClass != nullptr ? pClass : GetRuntimeClass();
    // The static_cast below is valid only for classes that pass this test.
    if (!pMade->IsDerivedFrom(RUNTIME_CLASS(CZUVIChartAxis)))
        return nullptr;
    auto* pNew = static_cast<CZUVIChartAxis*>(pMade->CreateObject());
    if (pNew == nullptr)
        return nullptr;
    pNew->m_pChart = m_pChart;
    pNew->SetDefaultPosition(m_nPosition);
    pNew->m_nAxisId = m_pChart->GetFreeAxisId();
    pNew->Reset();
    // Set after Reset, so that the reset cannot overrule it.
    pNew->m_bZoomEnabled = FALSE;
    pNew->m_pPerpendicularAxis = m_pPerpendicularAxis;
    // Until the chart accepts the axis it belongs to this method, which must delete it on refusal.
    // Offsets and neighbour links are changed only afterwards, so no axis is left pointing at a
    // deleted one.
    if (m_pChart->AddAxis(pNew) < 0)
    {
        delete pNew;
        return nullptr;
    }
    pNew->m_nSplitGap = gap;
    const double start = m_dblStartOffset, end = m_dblEndOffset;
    const double share = 100. - start - end;
    // With offsets of 10 and 10 and a percentage of 30, share is 80 and startPart 56. The boundary
    // then lies at 66, so the start part gets an end offset of 34 and the end part a start offset
    // of 66.
    const double startPart = share * (100. - percentage) / 100.;
    if (endSide)
    {
        pNew->m_dblEndOffset = end;
        pNew->m_dblStartOffset = start + startPart;
        m_dblEndOffset = 100. - startPart - start;
        pNew->m_pPrevSplitAxis = this;
        // The new axis is spliced in between this one and its old neighbour, so the old link must
        // be read before it is replaced.
        pNew->m_pNextSplitAxis = m_pNextSplitAxis;
        if (m_pNextSplitAxis != nullptr)
            m_pNextSplitAxis->m_pPrevSplitAxis = pNew;
        m_pNextSplitAxis = pNew;
    }
    else
    {
        pNew->m_dblStartOffset = start;
        pNew->m_dblEndOffset = 100. - (start + startPart);
        m_dblStartOffset = start + startPart;
        pNew->m_pNextSplitAxis = this;
        pNew->m_pPrevSplitAxis = m_pPrevSplitAxis;
        if (m_pPrevSplitAxis != nullptr)
            m_pPrevSplitAxis->m_pNextSplitAxis = pNew;
        m_pPrevSplitAxis = pNew;
    }
    m_pChart->SetDirty(TRUE, FALSE);
    return pNew;
}
