/*
 * Lays out the bars of one dock bar row along its length. The arranging code copies window
 * rectangles into slots, computes on those copies, and hands them to ApplySlots, which stretches
 * and moves the real windows. Start, End and Length hide the row's direction, so the same
 * arithmetic serves both directions. The arithmetic treats list neighbours as screen neighbours,
 * so list order must follow screen order. A bar also has a full rectangle, the preferred place it
 * is brought back toward when room allows. Changes of thickness and visibility go to the parent
 * dock bar.
 */
#include "uilib/docking/layout/ZUVIDockBarRow.h"

#include "uilib/docking/panes/ZUVIControlBar.h"
#include "uilib/docking/layout/ZUVIDockBar.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CZUVIDockBarRow, CObject)

int CZUVIDockBarRow::s_nBarSpacing = 0;

namespace
{
// No z-order change, no activation; with and without the size.
constexpr UINT kMoveAndSize = SWP_NOZORDER | SWP_NOACTIVATE;
// The size arguments passed with these flags are ignored, so callers can give 0, 0.
constexpr UINT kMoveOnly = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
// The position arguments are ignored here; RepositionBars passes 0, 0 with it.
constexpr UINT kSizeOnly = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
// SWP_FRAMECHANGED makes the window recalculate its non-client area even when its size stays the
// same.
constexpr UINT kPlaceAndRecalc = SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
}  // namespace

// The alignment is read once, here, and a later change of the dock bar's alignment does not reach
// the row. It is taken from the parameter because m_pParentDockBar is declared, and so
// initialised, after m_dwRowAlignment. A null dock bar gives alignment 0, which counts as
// vertical.
CZUVIDockBarRow::CZUVIDockBarRow(CZUVIDockBar* pDockBar, int nOffset, int nHeight)
    : m_nRowHeight(nHeight), m_nRowOffset(nOffset),
      m_dwRowAlignment(pDockBar != nullptr ? pDockBar->GetCurrentAlignment() : 0), m_pParentDockBar(pDockBar)
{
}

// Creates no window; it only reports whether the dock bar has one. The geometry methods use the
// dock bar without a null check, so a row for which this fails must not be laid out.
BOOL CZUVIDockBarRow::Create()
{
    return m_pParentDockBar != nullptr && m_pParentDockBar->GetSafeHwnd() != nullptr;
}

// --- geometry ---

BOOL CZUVIDockBarRow::IsHorizontal() const
{
    return (m_dwRowAlignment & CZUVIBaseControlBar::AlignHorizontal) != 0;
}

int CZUVIDockBarRow::Start(const CRect& rect) const
{
    return IsHorizontal() ? rect.left : rect.top;
}

int CZUVIDockBarRow::End(const CRect& rect) const
{
    return IsHorizontal() ? rect.right : rect.bottom;
}

int CZUVIDockBarRow::Thickness(const CRect& rect) const
{
    return IsHorizontal() ? rect.Height() : rect.Width();
}

// Moves both edges, so the length stays the same; SetStart relies on this, while SetLength moves
// the far edge alone.
void CZUVIDockBarRow::OffsetAlong(CRect& rect, int nDelta) const
{
    rect.OffsetRect(IsHorizontal() ? nDelta : 0, IsHorizontal() ? 0 : nDelta);
}

void CZUVIDockBarRow::SetStart(CRect& rect, int nStart) const
{
    OffsetAlong(rect, nStart - Start(rect));
}

void CZUVIDockBarRow::SetLength(CRect& rect, int nLength) const
{
    (IsHorizontal() ? rect.right : rect.bottom) = Start(rect) + nLength;
}

// The length comes from the dock bar's current window rectangle, and only the position across
// comes from the row's own offset and height. A row at offset 30 with height 25 in a horizontal
// dock bar whose top is 100 spans 130 to 155.
void CZUVIDockBarRow::GetScreenRect(CRect& rect) const
{
    m_pParentDockBar->GetWindowRect(rect);
    if (IsHorizontal())
    {
        rect.top += m_nRowOffset;
        rect.bottom = rect.top + m_nRowHeight;
    }
    else
    {
        rect.left += m_nRowOffset;
        rect.right = rect.left + m_nRowHeight;
    }
}

// Along the row the result is in the dock bar's client coordinates, but across it the origin is
// the row itself: the near edge is moved to 0, so the row offset is not in it.
void CZUVIDockBarRow::GetLocalRect(CRect& rect) const
{
    GetScreenRect(rect);
    m_pParentDockBar->ScreenToClient(rect);
    if (IsHorizontal())
        rect.OffsetRect(0, -rect.top);
    else
        rect.OffsetRect(-rect.left, 0);
}

CZUVIDockBarRow::Span CZUVIDockBarRow::RowSpan() const
{
    CRect rect;
    GetScreenRect(rect);
    return {Start(rect), End(rect)};
}

int CZUVIDockBarRow::AcrossPosition() const
{
    CRect rectDockBar;
    m_pParentDockBar->GetWindowRect(rectDockBar);
    const int nOrigin = IsHorizontal() ? rectDockBar.top : rectDockBar.left;
    // Extra thickness placed before the bars pushes them away from the row's near edge; placed
    // after them it only makes the row thicker.
    return nOrigin + m_nRowOffset + (m_bExtraBefore ? m_nExtraThickness : 0);
}

// --- counting ---

BOOL CZUVIDockBarRow::IsCounted(const CZUVIControlBar* pBar) const
{
    // With m_bIgnoreBarVisibility set, hidden bars take part in the layout as if they were shown.
    return m_bIgnoreBarVisibility || pBar->IsBarVisible();
}

// Slots are a snapshot in list order. Changing one moves nothing until ApplySlots runs, and a
// snapshot taken before windows move is stale afterwards.
std::vector<CZUVIDockBarRow::Slot> CZUVIDockBarRow::WindowSlots() const
{
    std::vector<Slot> slots;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = static_cast<CZUVIControlBar*>(m_lstControlBars.GetNext(pos));
        if (!IsCounted(pBar))
            continue;
        CRect rect;
        pBar->GetWindowRect(rect);
        slots.push_back({pBar, rect});
    }
    return slots;
}

// Includes hidden bars while the row ignores visibility.
int CZUVIDockBarRow::GetVisibleBarCount() const
{
    return int(WindowSlots().size());
}

// Only lengths count, not positions, so gaps and overlaps do not change the result. Bars of 100
// and 150 in a span of 300 leave 50; in a span of 200 they give -50.
int CZUVIDockBarRow::FreeSpace(const std::vector<Slot>& slots, Span span) const
{
    int nFree = span.nEnd - span.nStart;
    for (const Slot& slot : slots)
        nFree -= Length(slot.rect);
    return nFree;
}

// With full rectangles the answer tells whether the bars would fit at their preferred lengths, not
// at the lengths they have now.
int CZUVIDockBarRow::GetFreeSpace(BOOL bUseFullRects) const
{
    std::vector<Slot> slots = WindowSlots();
    if (bUseFullRects)
    {
        for (Slot& slot : slots)
            slot.rect = slot.pBar->GetFullRectOnScreen();
    }
    return FreeSpace(slots, RowSpan());
}

void CZUVIDockBarRow::GetAvailableRect(CRect& rect) const
{
    GetScreenRect(rect);
    for (const Slot& slot : WindowSlots())
    {
        // Each bar's length is taken off both ends: a row from 0 to 500 with bars of 100 and 50
        // leaves 150 to 350.
        const int nLength = Length(slot.rect);
        if (IsHorizontal())
            rect.DeflateRect(nLength, 0);
        else
            rect.DeflateRect(0, nLength);
    }
}

// Looks at hidden bars too, so one immovable bar makes RepositionBars take its locked branch even
// when that bar is not shown.
BOOL CZUVIDockBarRow::HasLockedBar() const
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        if (!static_cast<CZUVIControlBar*>(m_lstControlBars.GetNext(pos))->IsMovable())
            return TRUE;
    }
    return FALSE;
}

// The extra thickness is included, so the result can be compared directly with m_nRowHeight, as
// RemoveBar does.
int CZUVIDockBarRow::GetMaxThickness() const
{
    int nThickness = 0;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        CRect rect;
        static_cast<CZUVIControlBar*>(m_lstControlBars.GetNext(pos))->GetWindowRect(rect);
        nThickness = std::max(nThickness, Thickness(rect));
    }
    return nThickness + m_nExtraThickness;
}

void CZUVIDockBarRow::CalcFixedLayout(CSize& size, BOOL bStretch, BOOL bHorz)
{
    if (!m_bVisible)
    {
        // An invisible row takes no thickness, whatever bars it holds.
        size = IsHorizontal() ? CSize(UnboundedLength, 0) : CSize(0, UnboundedLength);
        return;
    }
    int nLength = 0;
    int nThickness = 0;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = static_cast<CZUVIControlBar*>(m_lstControlBars.GetNext(pos));
        if (!IsCounted(pBar))
            continue;
        const CSize sizeBar = pBar->CalcFixedLayout(bStretch, bHorz);
        nLength += IsHorizontal() ? sizeBar.cx : sizeBar.cy;
        nThickness = std::max(nThickness, int(IsHorizontal() ? sizeBar.cy : sizeBar.cx));
    }
    // A row with no counted bars stays at thickness 0 instead of keeping a strip as wide as the
    // extra thickness.
    if (nThickness > 0)
        nThickness += m_nExtraThickness;
    size = IsHorizontal() ? CSize(nLength, nThickness) : CSize(nThickness, nLength);
}

// --- slot arrangement ---

int CZUVIDockBarRow::Expandable(const Slot& slot) const
{
    // The bar reports its expandable length relative to its current window, while the slot may
    // already have been resized. With a window of 100, 50 expandable and a slot of 120, 30 is
    // left.
    CRect rectWindow;
    slot.pBar->GetWindowRect(rectWindow);
    return std::max(0, Length(rectWindow) + slot.pBar->GetExpandableLength() - Length(slot.rect));
}

// Mirror of Expandable: a window of 100 that can shrink by 30 has a minimum of 70, so a slot of 90
// can still give 20. A slot already at or below the minimum gives 0.
int CZUVIDockBarRow::Shrinkable(const Slot& slot) const
{
    CRect rectWindow;
    slot.pBar->GetWindowRect(rectWindow);
    return std::max(0, Length(slot.rect) - (Length(rectWindow) - slot.pBar->GetShrinkableLength()));
}

// The slot at nFrom stays put and the others are pushed away from it in one direction. Each step
// uses the neighbour's updated rectangle, so one push can run through the whole row; gaps absorb
// it. An index out of range does nothing.
void CZUVIDockBarRow::ResolveOverlaps(std::vector<Slot>& slots, int nFrom, BOOL bForward) const
{
    if (nFrom < 0 || nFrom >= int(slots.size()))
        return;
    if (bForward)
    {
        for (size_t i = size_t(nFrom); i + 1 < slots.size(); ++i)
        {
            const int nOverlap = End(slots[i].rect) - Start(slots[i + 1].rect);
            if (nOverlap > 0)
                OffsetAlong(slots[i + 1].rect, nOverlap);
        }
        return;
    }
    for (size_t i = size_t(nFrom); i > 0; --i)
    {
        const int nOverlap = End(slots[i - 1].rect) - Start(slots[i].rect);
        if (nOverlap > 0)
            OffsetAlong(slots[i - 1].rect, -nOverlap);
    }
}

// nAmount is signed: positive when walking forward, negative when walking backward. Gaps use it
// up: a forward shift of 10 moves the first slot by 10, a following gap of 4 leaves 6 for the next
// slot, and a gap of 6 or more after that ends the walk.
void CZUVIDockBarRow::ShiftSlots(std::vector<Slot>& slots, int nFrom, int nAmount, BOOL bForward) const
{
    const int nCount = int(slots.size());
    int nGap = 0;
    for (int i = nFrom; i >= 0 && i < nCount; i += bForward ? 1 : -1)
    {
        if (i != nFrom)
            nAmount += bForward ? -nGap : nGap;
        if (bForward ? nAmount < 1 : nAmount >= 0)
            return;
        // The gap to the next bar in the walk, before this one moves.
        const int nNext = i + (bForward ? 1 : -1);
        if (nNext >= 0 && nNext < nCount)
            nGap = bForward ? Start(slots[nNext].rect) - End(slots[i].rect)
                            : Start(slots[i].rect) - End(slots[nNext].rect);
        OffsetAlong(slots[i].rect, nAmount);
    }
}

// Bars give up length from the last to the first. With three bars of 100 packed in a span of 0 to
// 250, 50 is missing; if the last can give 30 and the second 20, the lengths become 100, 80 and
// 70.
void CZUVIDockBarRow::ShrinkSlotsFromEnd(std::vector<Slot>& slots, int nMissing, Span span) const
{
    for (size_t i = slots.size(); i-- > 0 && nMissing > 0;)
    {
        const int nGiven = std::min(nMissing, Shrinkable(slots[i]));
        SetLength(slots[i].rect, Length(slots[i].rect) - nGiven);
        nMissing -= nGiven;
    }
    // Packed back from the row's end; bars that cannot shrink further stick out at the end.
    int nLimit = span.nEnd;
    // Shrinking moved only the far edges, so gaps and an overhang can remain. In the example above
    // the last bar is at 200 to 270 and is pulled back to 180 to 250, where it meets the second
    // bar.
    for (size_t i = slots.size(); i-- > 0;)
    {
        if (End(slots[i].rect) > nLimit)
            OffsetAlong(slots[i].rect, nLimit - End(slots[i].rect));
        nLimit = Start(slots[i].rect);
    }
    // The start of the row has priority: when the bars cannot shrink enough, they are laid out
    // from the span's start.
    if (!slots.empty() && Start(slots.front().rect) < span.nStart)
    {
        OffsetAlong(slots.front().rect, span.nStart - Start(slots.front().rect));
        ResolveOverlaps(slots, 0, TRUE);
    }
}

// nFocus is the slot the others make way for, or -1 for none, in which case overlaps are pushed
// forward from the first slot. The order matters: overlaps first, then the start edge, then the
// end edge, because each step may push bars past the end.
void CZUVIDockBarRow::ArrangeSlots(std::vector<Slot>& slots, int nFocus, Span span) const
{
    if (slots.empty())
        return;
    const int nFree = FreeSpace(slots, span);
    if (slots.size() == 1)
    {
        Slot& slot = slots.front();
        // A lone bar always goes to the start of the span, shrunk if needed, so it keeps no offset
        // of its own.
        if (nFree < 0)
            SetLength(slot.rect, Length(slot.rect) - std::min(-nFree, Shrinkable(slot)));
        SetStart(slot.rect, span.nStart);
        return;
    }
    if (nFocus >= 0)
        ResolveOverlaps(slots, nFocus, FALSE);
    ResolveOverlaps(slots, std::max(nFocus, 0), TRUE);

    const int nBefore = span.nStart - Start(slots.front().rect);
    if (nBefore > 0)
        ShiftSlots(slots, 0, nBefore, TRUE);
    const int nLast = int(slots.size()) - 1;
    // Measured after the shift at the start, which may itself have pushed the last bar over the
    // end.
    const int nAfter = End(slots.back().rect) - span.nEnd;
    if (nAfter <= 0)
        return;
    // When the lengths fit, moving the last bars back into the gaps is enough; lengths are cut
    // only when the sum is too long.
    if (nFree >= 0)
        ShiftSlots(slots, nLast, -nAfter, FALSE);
    else
        ShrinkSlotsFromEnd(slots, -nFree, span);
}

void CZUVIDockBarRow::PlaceAcross(std::vector<Slot>& slots) const
{
    const int nAcross = AcrossPosition();
    for (Slot& slot : slots)
    {
        if (IsHorizontal())
            slot.rect.OffsetRect(0, nAcross - slot.rect.top);
        else
            slot.rect.OffsetRect(nAcross - slot.rect.left, 0);
    }
}

// Bars already in place are skipped. The slots hold screen coordinates, but child windows are
// positioned in the dock bar's client coordinates, hence the conversion. The batch handle is
// threaded through the calls, and callers must go on with the returned one.
HDWP CZUVIDockBarRow::ApplySlots(const std::vector<Slot>& slots, HDWP hdwp) const
{
    for (const Slot& slot : slots)
    {
        CRect rectWindow;
        slot.pBar->GetWindowRect(rectWindow);
        if (rectWindow == slot.rect)
            continue;
        // The bar resizes itself, so that it can re-lay its content; then it is moved.
        const int nGrowth = Length(slot.rect) - Length(rectWindow);
        if (nGrowth != 0)
            slot.pBar->StretchBy(nGrowth);
        CPoint ptTopLeft = slot.rect.TopLeft();
        m_pParentDockBar->ScreenToClient(&ptTopLeft);
        hdwp = slot.pBar->SetBarWindowPos(nullptr, ptTopLeft.x, ptTopLeft.y, 0, 0, kMoveOnly, hdwp);
    }
    return hdwp;
}

// --- adding and removing ---

void CZUVIDockBarRow::AddBar(CZUVIControlBar* pBar, int, const CRect* pRect, BOOL bAfterLast)
{
    // The bar enters at its fixed size for this direction, before any fitting to the row.
    const CSize size = pBar->CalcFixedLayout(FALSE, IsHorizontal());
    int nAlong = RowSpan().nStart;
    int nAcross = AcrossPosition();
    if (pRect != nullptr && !pRect->IsRectEmpty())
    {
        nAlong = Start(*pRect);
        // A given rectangle sets the position along the row only. The bar is then placed at the
        // row's near edge, without the leading extra thickness that AcrossPosition adds.
        nAcross -= m_bExtraBefore ? m_nExtraThickness : 0;
    }
    else if (bAfterLast && !m_lstControlBars.IsEmpty())
    {
        CRect rectLast;
        static_cast<CZUVIControlBar*>(m_lstControlBars.GetTail())->GetWindowRect(rectLast);
        nAlong = End(rectLast) + s_nBarSpacing;
    }
    CPoint ptTopLeft = IsHorizontal() ? CPoint(nAlong, nAcross) : CPoint(nAcross, nAlong);
    m_pParentDockBar->ScreenToClient(&ptTopLeft);
    // The window must be in place before InsertBar, which reads the window rectangle to find the
    // bar's position in the list.
    pBar->SetBarWindowPos(nullptr, ptTopLeft.x, ptTopLeft.y, size.cx, size.cy, kPlaceAndRecalc);
    InsertBar(pBar);
    pBar->RecalcFullRect();
}

void CZUVIDockBarRow::AddBarFromPoint(CZUVIControlBar* pBar, int nMethod)
{
    CRect rectWindow;
    pBar->GetWindowRect(rectWindow);
    int nAlong = Start(rectWindow);
    // A bar dragged by the mouse lands where its drag put it: its full rectangle follows the
    // cursor, keeping the point where the drag grabbed the bar.
    if (nMethod == CZUVIDockBar::DockByMouseMethod)
        nAlong = Start(pBar->GetFullRectOnScreen());
    // Only the position along the row is taken from the bar; across, it snaps to the row.
    const int nAcross = AcrossPosition();
    CPoint ptTopLeft = IsHorizontal() ? CPoint(nAlong, nAcross) : CPoint(nAcross, nAlong);
    m_pParentDockBar->ScreenToClient(&ptTopLeft);
    pBar->SetBarWindowPos(nullptr, ptTopLeft.x, ptTopLeft.y, 0, 0, kMoveOnly);
    InsertBar(pBar);
    pBar->RecalcFullRect();
}

// Keeps the list sorted by screen start. The comparison is strict, so a bar starting at the same
// point as another goes after it: a new bar at 100 among bars at 0, 100 and 200 becomes the third.
void CZUVIDockBarRow::InsertBar(CZUVIControlBar* pBar)
{
    CRect rectNew;
    pBar->GetWindowRect(rectNew);
    POSITION posBefore = nullptr;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        POSITION posCurrent = pos;
        CRect rectOther;
        static_cast<CZUVIControlBar*>(m_lstControlBars.GetNext(pos))->GetWindowRect(rectOther);
        if (Start(rectNew) < Start(rectOther))
        {
            posBefore = posCurrent;
            break;
        }
    }
    if (posBefore != nullptr)
        m_lstControlBars.InsertBefore(posBefore, pBar);
    else
        m_lstControlBars.AddTail(pBar);
    // Runs after the insertion so that the new bar counts; the first visible bar makes a hidden
    // row appear.
    UpdateVisibility(FALSE);
    if (Thickness(rectNew) + m_nExtraThickness > m_nRowHeight)
        m_pParentDockBar->SetRowHeight(this, Thickness(rectNew) + m_nExtraThickness, TRUE);
    pBar->SetDockBarRow(this);
    // The new bar is the focus, so its neighbours are pushed aside first.
    ArrangeBars(pBar);
}

// The remaining bars return to their full rectangles, are fitted to the row again, and the row
// then gets thinner if the removed bar was its thickest. A bar that is not in this row is left
// untouched.
void CZUVIDockBarRow::RemoveBar(CZUVIControlBar* pBar)
{
    POSITION pos = m_lstControlBars.Find(pBar);
    if (pos == nullptr)
        return;
    pBar->StretchBy(0xFFFF);
    m_lstControlBars.RemoveAt(pos);
    pBar->SetDockBarRow(nullptr);
    if (m_lstControlBars.IsEmpty())
    {
        // Deletes this row.
        m_pParentDockBar->RemoveRowObject(this);
        // The row object no longer exists here, so nothing may touch a member after the call.
        // Callers must not use the row after removing its last bar.
        return;
    }
    std::vector<Slot> slots = WindowSlots();
    for (Slot& slot : slots)
    {
        const CRect rectFull = slot.pBar->GetFullRectOnScreen();
        SetStart(slot.rect, Start(rectFull));
        SetLength(slot.rect, Length(rectFull));
    }
    // The full rectangles are applied to the windows first because Compact takes a fresh snapshot
    // of window rectangles. Together they may be too long for the row, and Compact corrects that.
    ApplySlots(slots, nullptr);
    Compact();
    UpdateVisibility(FALSE);
    const int nThickness = GetMaxThickness();
    if (nThickness < m_nRowHeight)
        m_pParentDockBar->SetRowHeight(this, nThickness, TRUE);
}

// Swaps the list entry and the row links only. Neither window is moved and nothing is rearranged,
// so the new bar's place and size are up to the caller.
BOOL CZUVIDockBarRow::ReplaceBar(CZUVIControlBar* pOldBar, CZUVIControlBar* pNewBar)
{
    POSITION pos = m_lstControlBars.Find(pOldBar);
    if (pos == nullptr)
        return FALSE;
    m_lstControlBars.SetAt(pos, pNewBar);
    pOldBar->SetDockBarRow(nullptr);
    pNewBar->SetDockBarRow(this);
    return TRUE;
}

// --- arranging ---

void CZUVIDockBarRow::ArrangeBars(CZUVIControlBar* pBar)
{
    // A row without length or height has nothing to fit into, and arranging in it would shrink the
    // bars for no reason.
    CRect rectLocal;
    GetLocalRect(rectLocal);
    if (m_lstControlBars.IsEmpty() || rectLocal.IsRectEmpty())
        return;
    std::vector<Slot> slots = WindowSlots();
    // Stays -1 when the bar is null or not counted; ArrangeSlots then works from the first slot.
    int nFocus = -1;
    for (size_t i = 0; i < slots.size(); ++i)
    {
        if (slots[i].pBar == pBar)
            nFocus = int(i);
    }
    ArrangeSlots(slots, nFocus, RowSpan());
    if (slots.size() == 1)
        PlaceAcross(slots);
    ApplySlots(slots, nullptr);
}

// Earlier bars take free space first: with 50 free and bars that can grow by 30 and 40, they grow
// by 30 and 20. Growth moves only the far edges, so the overlaps it causes are left to
// ArrangeSlots.
void CZUVIDockBarRow::FitBars()
{
    std::vector<Slot> slots = WindowSlots();
    if (slots.empty())
        return;
    const Span span = RowSpan();
    int nFree = FreeSpace(slots, span);
    for (Slot& slot : slots)
    {
        if (nFree <= 0)
        {
            // nFree can be negative only at the first slot, since growth never exceeds what is
            // free. The first bar gives up length here, and ArrangeSlots takes whatever is still
            // missing from the last bars.
            if (nFree < 0)
                SetLength(slot.rect, Length(slot.rect) - std::min(-nFree, Shrinkable(slot)));
            break;
        }
        const int nGrowth = std::min(nFree, Expandable(slot));
        SetLength(slot.rect, Length(slot.rect) + nGrowth);
        nFree -= nGrowth;
    }
    ArrangeSlots(slots, -1, span);
    ApplySlots(slots, nullptr);
}

void CZUVIDockBarRow::Compact()
{
    FitBars();
}

// With bMove the window goes to its stored full rectangle; without it the bar is asked to
// recalculate that rectangle instead. Neither path fits the bars to the row.
void CZUVIDockBarRow::RestoreBarPositions(BOOL bMove)
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = static_cast<CZUVIControlBar*>(m_lstControlBars.GetNext(pos));
        if (!IsCounted(pBar))
            continue;
        if (bMove)
            pBar->MoveBarWindow(pBar->GetFullRect());
        else
            pBar->RecalcFullRect();
    }
}

void CZUVIDockBarRow::ArrangeStrips(int nStart, int nSpacing)
{
    const BOOL bHalfOverlap = CZUVIVisualManager::GetCurrentManager()->GetAutoHideButtonStyle() != 0;
    std::vector<Slot> slots = WindowSlots();
    int nPosition = RowSpan().nStart + nStart;
    for (size_t i = 0; i < slots.size(); ++i)
    {
        // Continuing a group takes back the spacing plus one pixel. After a strip at 0 to 40 with
        // spacing 5 the position is 45; a continuing strip of 30 starts at 39, or at 24 with half
        // overlap.
        CRect& rect = slots[i].rect;
        // A strip that continues a group overlaps the one before it.
        if (i > 0 && !slots[i].pBar->GetBarOption(0))
            nPosition -= 1 + nSpacing + (bHalfOverlap ? Length(rect) / 2 : 0);
        SetStart(rect, nPosition);
        nPosition += Length(rect) + nSpacing;
    }
    PlaceAcross(slots);
    ApplySlots(slots, nullptr);
}

// --- moving across the row and along it ---

int CZUVIDockBarRow::ResizeBy(int nDelta)
{
    // The new height is stored before the bars recalculate their layout, so they see it if they
    // ask the row. The delta is neither limited nor checked, and the return value is always the
    // full delta.
    m_nRowHeight += nDelta;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
        static_cast<CZUVIControlBar*>(m_lstControlBars.GetNext(pos))->RecalcLayout();
    return nDelta;
}

// Hands the same delta to the bars and to the stored offset, so that AcrossPosition stays in step
// with them.
void CZUVIDockBarRow::Move(int nDelta)
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
        static_cast<CZUVIControlBar*>(m_lstControlBars.GetNext(pos))->MoveByAlignment(m_dwRowAlignment, nDelta);
    m_nRowOffset += nDelta;
}

// Gaps between the bars on that side count as room, since pushing can close them. In a span of 0
// to 500, a bar ending at 200 with bars of 100 and 50 after it has 150. Negative when those bars
// do not fit.
int CZUVIDockBarRow::GetRoom(const std::vector<Slot>& slots, int nIndex, BOOL bForward, Span span) const
{
    int nRoom =
        bForward ? span.nEnd - End(slots[size_t(nIndex)].rect) : Start(slots[size_t(nIndex)].rect) - span.nStart;
    for (int i = 0; i < int(slots.size()); ++i)
    {
        if (bForward ? i > nIndex : i < nIndex)
            nRoom -= Length(slots[size_t(i)].rect);
    }
    return nRoom;
}

void CZUVIDockBarRow::MoveBar(CZUVIControlBar* pBar, int dx, int dy, BOOL bExchangeAllowed, HDWP& hdwp)
{
    std::vector<Slot> slots = WindowSlots();
    const auto found = std::find_if(slots.begin(), slots.end(), [pBar](const Slot& slot) { return slot.pBar == pBar; });
    // Only the part of the mouse movement along the row counts.
    int nDelta = IsHorizontal() ? dx : dy;
    if (found == slots.end() || nDelta == 0)
        return;
    const int nIndex = int(found - slots.begin());
    const int nRoom = GetRoom(slots, nIndex, nDelta > 0, RowSpan());
    if (nRoom <= 0)
        return;
    // Limits the move so that the bars ahead can be pushed without leaving the row: a delta of -80
    // with 50 of room becomes -50.
    if (std::abs(nDelta) > nRoom)
        nDelta = nDelta > 0 ? nRoom : -nRoom;

    CRect rectMoved = slots[size_t(nIndex)].rect;
    OffsetAlong(rectMoved, nDelta);
    // The moving bar's own slot keeps its old rectangle during this call, which compares old and
    // new positions. An exchange changes the bar's index, so the returned one must be used to
    // store rectMoved.
    const int nNewIndex = MoveBarOverNeighbour(slots, nIndex, rectMoved, nDelta, bExchangeAllowed);
    slots[size_t(nNewIndex)].rect = rectMoved;
    // A deferred positioning batch can get a new handle with each call, so the caller's handle is
    // replaced.
    hdwp = ApplySlots(slots, hdwp);
    ArrangeBars(pBar);
}

int CZUVIDockBarRow::MoveBarOverNeighbour(std::vector<Slot>& slots, int nIndex, const CRect& rectMoved, int nDelta,
                                          BOOL bExchangeAllowed)
{
    if (slots.size() < 2)
        return nIndex;
    int nNeighbour = -1;
    for (int i = 0; i < int(slots.size()) && nNeighbour < 0; ++i)
    {
        CRect rectCommon;
        if (i != nIndex && rectCommon.IntersectRect(slots[size_t(i)].rect, rectMoved))
            nNeighbour = i;
    }
    if (nNeighbour < 0)
    {
        // Nothing is in the way, so only the bars behind the moving one are adjusted.
        DriftBarsBack(slots, nIndex, nDelta);
        return nIndex;
    }
    const BOOL bForward = nDelta > 0;
    Slot& neighbour = slots[size_t(nNeighbour)];
    const CRect rectNeighbourFull = neighbour.pBar->GetFullRectOnScreen();
    const int nMovingStart = Start(slots[size_t(nIndex)].rect);
    CRect rectCommon;
    const BOOL bFullMeets = rectCommon.IntersectRect(rectNeighbourFull, rectMoved);
    // True when the neighbour's preferred start lies on the side the moving bar comes from, which
    // means the neighbour was pushed off its place earlier. Letting it change sides brings it
    // back; otherwise it is pushed further on.
    const BOOL bPrefersOtherSide =
        bForward ? Start(rectNeighbourFull) < nMovingStart : Start(rectNeighbourFull) >= nMovingStart;
    if (bFullMeets && bExchangeAllowed && bPrefersOtherSide)
        return ExchangeWithNeighbour(slots, nIndex, nNeighbour, rectMoved, nDelta);

    // The push is signed like the move: a moved bar ending at 150 against a neighbour starting at
    // 130 gives +20 going forward. ResolveOverlaps then passes it on in the same direction.
    const int nPush = bForward ? End(rectMoved) - Start(neighbour.rect) : Start(rectMoved) - End(neighbour.rect);
    OffsetAlong(neighbour.rect, nPush);
    ResolveOverlaps(slots, nNeighbour, bForward);
    DriftBarsBack(slots, nIndex, nDelta);
    return nIndex;
}

int CZUVIDockBarRow::ExchangeWithNeighbour(std::vector<Slot>& slots, int nIndex, int nNeighbour, const CRect& rectMoved,
                                           int nDelta)
{
    const BOOL bForward = nDelta > 0;
    // A copy, because erasing from the vector invalidates references to its slots.
    Slot neighbour = slots[size_t(nNeighbour)];
    const int nLength = Length(neighbour.rect);
    SetStart(neighbour.rect, bForward ? Start(rectMoved) - nLength : End(rectMoved));

    // The neighbour goes just before (forward) or just after (backward) the moving bar, in the
    // slots and in the row's list.
    slots.erase(slots.begin() + nNeighbour);
    // Going forward, slots A, M, N with M moving become A, N, M: N is erased, inserted at index 1,
    // and M ends at index 2. Going backward, N, M becomes M, N and M ends at index 0.
    int nMoving = nNeighbour < nIndex ? nIndex - 1 : nIndex;
    const int nInsertAt = bForward ? nMoving : nMoving + 1;
    slots.insert(slots.begin() + nInsertAt, neighbour);
    if (bForward)
        ++nMoving;
    // The list must change along with the slots, because the next snapshot is built from the list
    // and would otherwise restore the old order.
    m_lstControlBars.RemoveAt(m_lstControlBars.Find(neighbour.pBar));
    POSITION posMoving = m_lstControlBars.Find(slots[size_t(nMoving)].pBar);
    if (bForward)
        m_lstControlBars.InsertBefore(posMoving, neighbour.pBar);
    else
        m_lstControlBars.InsertAfter(posMoving, neighbour.pBar);

    ResolveOverlaps(slots, nInsertAt, !bForward);
    // The neighbour's length became free ahead of the moving bar, less the distance that bar
    // advanced. With a neighbour of 60 and a move of 10, bars ahead that are away from their full
    // rectangles close up by 50.
    const int nBack = nLength - std::abs(nDelta);
    for (int i = bForward ? nMoving + 1 : nMoving - 1; i >= 0 && i < int(slots.size()); i += bForward ? 1 : -1)
    {
        if (slots[size_t(i)].rect != slots[size_t(i)].pBar->GetFullRectOnScreen())
            OffsetAlong(slots[size_t(i)].rect, bForward ? -nBack : nBack);
    }
    return nMoving;
}

// Walks away from the moving bar on the side it leaves. With a move of 30, a bar at 100 whose full
// rectangle starts at 120 follows by 20; with a move of 10 it follows by 10. Bars whose preferred
// place lies the other way stay.
void CZUVIDockBarRow::DriftBarsBack(std::vector<Slot>& slots, int nIndex, int nDelta) const
{
    const BOOL bForward = nDelta > 0;
    const int nStep = bForward ? -1 : 1;
    for (int i = nIndex + nStep; i >= 0 && i < int(slots.size()); i += nStep)
    {
        Slot& slot = slots[size_t(i)];
        const CRect rectFull = slot.pBar->GetFullRectOnScreen();
        if (slot.rect == rectFull)
            continue;
        const int nToFull = Start(rectFull) - Start(slot.rect);
        const BOOL bFullAhead = bForward ? nToFull > 0 : nToFull < 0;
        // A bar away from its preferred place follows the move, no further than that place.
        const int nDrift = bFullAhead ? std::min(std::abs(nDelta), std::abs(nToFull)) : 0;
        if (nDrift == 0)
            continue;
        OffsetAlong(slot.rect, bForward ? nDrift : -nDrift);
        ResolveOverlaps(slots, i, !bForward);
    }
}

// --- the dock bar changes size ---

void CZUVIDockBarRow::KeepBarInside(Slot& slot, Span span) const
{
    // The start is checked last, so it wins when the bar is longer than the span: 10 to 130 in a
    // span of 0 to 100 first becomes -20 to 100, then 0 to 120.
    if (End(slot.rect) > span.nEnd)
        OffsetAlong(slot.rect, span.nEnd - End(slot.rect));
    if (Start(slot.rect) < span.nStart)
        OffsetAlong(slot.rect, span.nStart - Start(slot.rect));
}

// rectNewDockBar is in the dock bar's client coordinates. The old length is read from the dock
// bar's window, so nChange is the real difference only while that window still has its old size.
void CZUVIDockBarRow::RepositionBars(const CRect& rectNewDockBar, int nEdge, BOOL bExpand, int nAmount)
{
    std::vector<Slot> slots = WindowSlots();
    CRect rectRow;
    GetScreenRect(rectRow);
    if (slots.empty() || rectRow.IsRectEmpty())
        return;
    CRect rectNew = rectNewDockBar;
    m_pParentDockBar->ClientToScreen(rectNew);
    const Span span{Start(rectNew), End(rectNew)};
    int nChange = (span.nEnd - span.nStart) - (End(rectRow) - Start(rectRow));

    // With an immovable bar in the row, the first counted bar is given the whole new length and
    // the other bars are left alone.
    if (HasLockedBar())
    {
        CZUVIControlBar* pFirst = slots.front().pBar;
        CRect rectFirst = slots.front().rect;
        SetLength(rectFirst, span.nEnd - span.nStart);
        pFirst->SetBarWindowPos(nullptr, 0, 0, rectFirst.Width(), rectFirst.Height(), kSizeOnly);
        pFirst->RedrawWindow();
        return;
    }
    std::vector<Slot> fullSlots = slots;
    for (Slot& slot : fullSlots)
        slot.rect = slot.pBar->GetFullRectOnScreen();
    // Uses the preferred lengths in the old row, so a negative value means that some bars are
    // currently squeezed.
    const int nFree = FreeSpace(fullSlots, RowSpan());

    // Shrinking a row from 500 to 450 with full lengths of 470 leaves 30 free against a change of
    // 50, so the bars must be rearranged. With 50 or more free they only need to be kept inside.
    if (!bExpand && (nFree < 0 || nFree < std::abs(nChange)))
    {
        // The bars shrink, the last ones first, to fit the new length.
        ArrangeSlots(slots, -1, span);
        ApplySlots(slots, nullptr);
        return;
    }
    if (bExpand && nFree < 0)
    {
        // Bars that were shrunk take the new room first, pushing the later bars on.
        for (size_t i = 0; i < slots.size() && nChange > 0; ++i)
        {
            // With 40 of new room and a first bar that can grow by 25, the later bars move on by
            // 25 and the remaining 15 goes to the next bar that can grow.
            const int nGrowth = std::min(nChange, Expandable(slots[i]));
            SetLength(slots[i].rect, Length(slots[i].rect) + nGrowth);
            for (size_t j = i + 1; j < slots.size(); ++j)
                OffsetAlong(slots[j].rect, nGrowth);
            nChange -= nGrowth;
        }
    }
    KeepBarInside(slots.front(), span);
    KeepBarInside(slots.back(), span);
    const BOOL bEdgeAlongRow =
        IsHorizontal() ? (nEdge == EdgeLeft || nEdge == EdgeRight) : (nEdge == EdgeTop || nEdge == EdgeBottom);
    // Bars return only when the row is stretched by one of its ends and has spare room after the
    // change; moving an edge across the row does not count.
    if (bEdgeAlongRow && bExpand && nFree + nChange >= 1)
        ReturnTowardFullRects(slots, std::abs(nAmount), span);
    ApplySlots(slots, nullptr);
}

// Each bar moves by the smallest of the amount, its distance and its room, so it never overshoots
// its preferred start. A bar at 150 that prefers 200, with an amount of 30 and 100 of room, goes
// to 180. Negative room counts as 0, which keeps the step from turning round.
void CZUVIDockBarRow::ReturnTowardFullRects(std::vector<Slot>& slots, int nAmount, Span span) const
{
    for (int i = 0; i < int(slots.size()); ++i)
    {
        Slot& slot = slots[size_t(i)];
        const int nToFull = Start(slot.pBar->GetFullRectOnScreen()) - Start(slot.rect);
        if (nToFull == 0)
            continue;
        const int nRoom = GetRoom(slots, i, nToFull > 0, span);
        const int nStep = std::min({nAmount, std::abs(nToFull), std::max(nRoom, 0)});
        OffsetAlong(slot.rect, nToFull > 0 ? nStep : -nStep);
    }
}

// --- visibility ---

void CZUVIDockBarRow::UpdateVisibility(BOOL bDelay)
{
    const CWnd* pFrame = m_pParentDockBar->GetParentFrame();
    const BOOL bFrameHidden = pFrame != nullptr && !pFrame->IsWindowVisible();
    BOOL bVisible = FALSE;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr && !bVisible;)
    {
        const auto* pBar = static_cast<CZUVIControlBar*>(m_lstControlBars.GetNext(pos));
        // While the frame is hidden, a bar with a recent dock state is judged by its remembered
        // visibility instead of its window style.
        if (bFrameHidden && pBar->GetRecentDockState())
            bVisible = pBar->GetRecentVisibleState();
        else
            bVisible = (pBar->GetStyle() & WS_VISIBLE) != 0;
    }
    if (bVisible != m_bVisible)
        SetVisible(bVisible, bDelay);
}

// The dock bar grows or shrinks by the full row height on each call, so calling this twice with
// the same value would count the height twice. UpdateVisibility calls it only on a real change.
void CZUVIDockBarRow::SetVisible(BOOL bVisible, BOOL bDelay)
{
    m_bVisible = bVisible;
    m_pParentDockBar->ShowRow(this, bVisible);
    m_pParentDockBar->GrowBy(bVisible ? m_nRowHeight : -m_nRowHeight, !bDelay);
}

BOOL CZUVIDockBarRow::ShowBar(CZUVIControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    if (!HasBar(pBar))
        return FALSE;
    // Must come before UpdateVisibility, which reads the window style this call changes.
    pBar->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
    UpdateVisibility(bDelay);
    if (bShow && !bDelay)
    {
        pBar->AdjustLayout();
        ArrangeBars(pBar);
    }
    else if (!bShow)
    {
        // Runs even when the layout is delayed, so the remaining bars take over the space of the
        // hidden one.
        Compact();
    }
    if (!bDelay)
    {
        CRect rectClient;
        m_pParentDockBar->GetClientRect(rectClient);
        m_pParentDockBar->RepositionBars(rectClient);
        // The dock bar has been repositioned by now; this last pass fits this row's bars to the
        // client rectangle, with no edge and no return toward full rectangles.
        RepositionBars(rectClient, EdgeNone, FALSE, 0);
    }
    return TRUE;
}

// --- auto-hide strip groups ---

void CZUVIDockBarRow::CollectStripGroup(CZUVIControlBar* pStrip, CObList& group) const
{
    // A strip that is not in this row leaves the group as it was. Found strips are appended to the
    // list, which is not emptied first.
    POSITION pos = m_lstControlBars.Find(pStrip);
    if (pos == nullptr)
        return;
    // Walks back to the strip that opens the group, marked by option 0, or to the first strip of
    // the row when none is marked.
    while (pos != nullptr && !static_cast<CZUVIControlBar*>(m_lstControlBars.GetAt(pos))->GetBarOption(0))
    {
        POSITION posPrev = pos;
        m_lstControlBars.GetPrev(posPrev);
        if (posPrev == nullptr)
            break;
        pos = posPrev;
    }
    while (pos != nullptr)
    {
        auto* pBar = static_cast<CZUVIControlBar*>(m_lstControlBars.GetNext(pos));
        group.AddTail(pBar);
        // Option 1 marks the last strip of a group, which is still included. Without such a mark
        // the group runs to the end of the row.
        if (pBar->GetBarOption(1))
            break;
    }
}
