// Moving the grid's view: the two scroll bars, the wheel, touch panning, bringing rows and columns
// into view, scrolling while something is dragged near the edges, and the zoom scale.

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/controls/basic/ZUVIScrollBar.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace grid_ctrl_scroll
{
// Turns scroll messages, wheel turns, pans, zooms and requests to show a row or column into pixel
// offsets. Most routes end in OnVScroll or OnHScroll, which work out the target, clamp it and pass
// it to ScrollVertTo or ScrollHorzTo; these store the offset, shift the rows, move the pixels
// already drawn and paint at once. ScrollToThumb and the wheel's long jumps enter as thumb
// messages, so they go through the same blocking checks, edit ending and clamping. Zooming is the
// exception: SetZoomScale writes both offsets directly and has the layout redone.
constexpr double kWheelZoomStep = 0.1;
// Column alignments that decide how a cell wider than the list is shown.

int ClampOffset(int nOffset, int nMax)
{
    // The upper limit is applied first, so a negative nMax, which arises when the content is
    // shorter than the view, still gives 0: an offset of 50 with a limit of -200 becomes -200 and
    // then 0.
    return std::max(0, std::min(nOffset, nMax));
}

// A scroll step paints the list at once; the scroll bars, child windows, repaint their thumbs when
// the message loop next paints, once for a burst of steps: a bar's paint costs about as much as the
// page's, and the system's update of a window would take its children along.
void PaintStepNow(CWnd& wnd)
{
    wnd.RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_NOCHILDREN);
}

// The offset that keeps the content under an anchor in place when the scale changes by the ratio.
int AnchoredOffset(int nOffset, int nAnchor, double dblRatio)
{
    if (dblRatio == 1.0)
        return nOffset;
    // With offset 100, anchor 40 and ratio 1.5 this gives 150 + 60 - 40 = 170. The content point
    // at 140 has moved to 210, which is again 40 pixels into the view.
    return int(std::ceil(nOffset * dblRatio)) + int(std::ceil(nAnchor * dblRatio)) - nAnchor;
}
}  // namespace grid_ctrl_scroll

using namespace grid_ctrl_scroll;

// --- scroll bars -------------------------------------------------------------------------------------

// The bar repaints when the message loop next paints, not with each step.
void CZUVIGridCtrl::MoveThumb(CZUVIScrollBar& bar, int nOffset)
{
    bar.SetScrollPos(nOffset, FALSE);
    bar.Invalidate(FALSE);
}

// A scroll to an offset as if the thumb had been dropped there.
void CZUVIGridCtrl::ScrollToThumb(int nBar, int nOffset)
{
    if (nBar == SB_VERT)
    {
        // The bar is moved before the handler runs because GetThumbPos prefers the position
        // reported by the bar to the nPos passed along.
        MoveThumb(*m_pVertScrollBar, nOffset);
        OnVScroll(SB_THUMBPOSITION, UINT(nOffset), nullptr);
    }
    else
    {
        MoveThumb(*m_pHorzScrollBar, nOffset);
        OnHScroll(SB_THUMBPOSITION, UINT(nOffset), nullptr);
    }
}

int CZUVIGridCtrl::GetThumbPos(CZUVIScrollBar* pBar, UINT nPos) const
{
    // During a wheel message nPos is a target worked out by OnMouseWheel and the bar still stands
    // at the old place, so asking the bar would undo the jump.
    const MSG* pMsg = GetCurrentMessage();
    if ((pMsg != nullptr && pMsg->message == WM_MOUSEWHEEL) || pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return int(nPos);
    // The message carries 16 bits only.
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_TRACKPOS;
    return pBar->GetScrollInfo(&info, SIF_TRACKPOS) ? info.nTrackPos : int(nPos);
}

int CZUVIGridCtrl::RoundVirtualOffset(int nOffset) const
{
    if (!m_bVirtualMode || m_nRowHeight <= 0)
        return nOffset;
    // Every repaint of a virtual list starts at a row boundary.
    const int nDown = nOffset / m_nRowHeight * m_nRowHeight;
    // Rounds up while a full page below the lower boundary still ends before the total, otherwise
    // down. With rows of 20, a page of 100 and a total of 1000, offset 47 becomes 60, but 905
    // becomes 900 so as not to pass the end.
    if (m_nVertScrollPage + nDown < m_nVertScrollTotal)
        return (nOffset + m_nRowHeight - 1) / m_nRowHeight * m_nRowHeight;
    return nDown;
}

void CZUVIGridCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // The editor's spin reports its turns here too; they are no scrolling of the list.
    if (IsScrollBlockedByMouse() || IsEditorScrollBar(pScrollBar))
        return;
    // The edit ends before the offset is read and the rows shift. This happens even for a scroll
    // code that the switch then ignores.
    EndEditFor(kEndScrolled, TRUE);
    const int nLine = m_nRowHeight;
    int nPage = m_nVertScrollPage;
    // A virtual list pages by whole rows, at least one: with rows of 20, a page of 110 pixels
    // moves by 100.
    if (m_bVirtualMode && m_nRowHeight > 0)
        nPage = m_nRowHeight * std::max(1, m_nVertScrollPage / m_nRowHeight);
    int nOffset = m_nVertScrollOffset;
    switch (nSBCode)
    {
    case SB_LINEUP:
        nOffset -= nLine;
        break;
    case SB_LINEDOWN:
        nOffset += nLine;
        break;
    case SB_PAGEUP:
        nOffset -= nPage;
        break;
    case SB_PAGEDOWN:
        nOffset += nPage;
        break;
    case SB_TOP:
        nOffset = 0;
        break;
    case SB_BOTTOM:
        // Deliberately past the last valid offset; the clamp below brings it back.
        nOffset = m_nVertScrollTotal;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        nOffset = GetThumbPos(m_pVertScrollBar.get(), nPos);
        break;
    default:
        return;
    }
    // Clamping precedes rounding, so that the result lies on a row boundary in virtual mode. With
    // rows of 20, a page of 110 and a total of 1000, nPage is 100, the limit is 901 and rounding
    // settles on 900.
    ScrollVertTo(RoundVirtualOffset(ClampOffset(nOffset, m_nVertScrollTotal - nPage + 1)));
}

void CZUVIGridCtrl::ScrollVertTo(int nOffset)
{
    // Expects an offset that is already clamped and rounded, since no range check follows. An
    // unchanged offset leaves early, so pushing against either end costs no painting.
    const int nOldOffset = m_nVertScrollOffset;
    if (nOffset == nOldOffset)
        return;
    // Called while the member still holds the old offset; SpareHookT is its counterpart once rows
    // and pixels have moved.
    SpareHookR(nOffset, nOldOffset);
    m_nVertScrollOffset = nOffset;
    if (m_pVertScrollBar != nullptr && m_pVertScrollBar->GetSafeHwnd() != nullptr)
        MoveThumb(*m_pVertScrollBar, nOffset);
    // Positive when the content moves down the screen: going from offset 160 to 100 gives 60. The
    // same distance must go to the rows and to the pixels, or hit testing and picture would part.
    const int dy = nOldOffset - nOffset;
    ShiftRows(0, dy);
    OnAfterAdjustLayout();
    OnGetSelectionRect(m_rectSelection);
    if (std::abs(dy) >= m_rectList.Height())
    {
        // Nothing on screen stays in view: repainting is cheaper than moving pixels.
        InvalidateRect(m_rectList);
        InvalidateRect(m_rectRowHeader);
    }
    else
    {
        // Moving down, the list's first pixel row (the line under the header) stays where it is.
        CRect rectClip = m_rectList;
        if (dy > 0)
            rectClip.top += 1;
        ScrollWindow(0, dy, m_rectList, rectClip);
        if (!m_rectRowHeader.IsRectEmpty())
            ScrollWindow(0, dy, m_rectRowHeader, m_rectRowHeader);
    }
    RepositionCurrentButtons();
    SpareHookT(nOffset, nOldOffset);
    if (dy > 0)
    {
        if (m_bFilterBar)
        {
            CRect rectFilterBar = m_rectFilterBar;
            rectFilterBar.bottom += 1;
            InvalidateRect(rectFilterBar);
        }
        // Repaints the pixel row that was kept out of the clip above, as its content may have
        // changed though its pixels were not moved.
        InvalidateRect(CRect(m_rectList.left, m_rectList.top, m_rectList.right, m_rectList.top + 1));
    }
    PaintStepNow(*this);
}

void CZUVIGridCtrl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    if (IsScrollBlockedByMouse())
        return;
    // Unlike a vertical scroll, this ends the edit with FALSE for updating the data.
    EndEditFor(kEndLayoutChanged, FALSE);
    // At least one pixel, so that the arrows still move the view when the base height is 0.
    const int nLine = std::max(1, m_nBaseHeight);
    const int nPage = m_nHorzScrollPage;
    int nOffset = m_nHorzScrollOffset;
    switch (nSBCode)
    {
    case SB_LINELEFT:
        nOffset -= nLine;
        break;
    case SB_LINERIGHT:
        nOffset += nLine;
        break;
    case SB_PAGELEFT:
        nOffset -= nPage;
        break;
    case SB_PAGERIGHT:
        nOffset += nPage;
        break;
    case SB_LEFT:
        nOffset = 0;
        break;
    case SB_RIGHT:
        nOffset = m_nHorzScrollTotal;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        nOffset = GetThumbPos(m_pHorzScrollBar.get(), nPos);
        break;
    default:
        return;
    }
    // No rounding here: columns may stop at any pixel. A total of 800 with a page of 500 allows
    // offsets from 0 to 301.
    ScrollHorzTo(ClampOffset(nOffset, m_nHorzScrollTotal - m_nHorzScrollPage + 1));
}

void CZUVIGridCtrl::ScrollHorzTo(int nOffset)
{
    const int nOldOffset = m_nHorzScrollOffset;
    if (nOffset == nOldOffset)
        return;
    SpareHookS(nOffset, nOldOffset);
    m_nHorzScrollOffset = nOffset;
    if (m_pHorzScrollBar != nullptr && m_pHorzScrollBar->GetSafeHwnd() != nullptr)
        MoveThumb(*m_pHorzScrollBar, nOffset);
    const int dx = nOldOffset - nOffset;
    ShiftRows(dx, 0);
    OnAfterAdjustLayout();
    OnGetSelectionRect(m_rectSelection);
    if (GetRowCount() == 0)
    {
        InvalidateRect(m_rectList);
    }
    else
    {
        CRect rectScrolled = m_rectList;
        // Frozen columns stay put, so their pixels are left out of the move: with the list
        // starting at 10 and 120 pixels frozen, the moved part starts at 130.
        if (m_Columns.GetFrozenColumnCount() > 0)
            rectScrolled.left += m_Columns.GetFrozenWidth();
        ScrollWindow(dx, 0, rectScrolled, rectScrolled);
    }
    // The pixel move was confined to the list, so the strips that follow the columns outside it
    // are repainted instead.
    InvalidateRect(m_rectHeader);
    InvalidateRect(m_rectFilterBar);
    CRect rectArea;
    GetTopAreaRect(rectArea);
    InvalidateRect(rectArea);
    GetBottomAreaRect(rectArea);
    InvalidateRect(rectArea);
    RepositionCurrentButtons();
    SpareHookU(nOffset, nOldOffset);
    PaintStepNow(*this);
}

// --- wheel and gestures ------------------------------------------------------------------------------

BOOL CZUVIGridCtrl::IsOutsidePopupMenu(BOOL bClose)
{
    // TRUE means a popup menu is open and this grid is not inside it, so the input is not for the
    // grid. A grid hosted in the active menu gets FALSE and goes on working.
    CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
    if (pMenu == nullptr || ZUVIGlobalUtils.IsInActivePopupMenu(this))
        return FALSE;
    if (bClose)
        pMenu->SendMessage(WM_CLOSE);
    return TRUE;
}

BOOL CZUVIGridCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    if (IsOutsidePopupMenu(FALSE))
        return TRUE;
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
        m_pToolTip->SendMessage(TTM_POP);
    if ((nFlags & MK_CONTROL) != 0)
    {
        // The wheel position arrives in screen coordinates, while the zoom anchor is measured from
        // the list's top left corner.
        ScreenToClient(&pt);
        SetZoomScale(m_dblScale + (zDelta > 0 ? kWheelZoomStep : -kWheelZoomStep), TRUE, pt.x - m_rectList.left,
                     pt.y - m_rectList.top);
        return TRUE;
    }
    // When all rows fit, FALSE reports the turn as not handled. Zooming was dealt with earlier, so
    // it works on a short list too.
    if (m_nVertScrollPage >= m_nVertScrollTotal)
        return FALSE;
    // A turn back starts afresh rather than paying back what the other direction left over.
    if ((zDelta > 0 && m_fWheelRemainder < 0.0f) || (zDelta < 0 && m_fWheelRemainder > 0.0f))
        m_fWheelRemainder = 0.0f;
    UINT nLinesPerNotch = 0;
    if (!::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &nLinesPerNotch, 0))
        nLinesPerNotch = 1;
    if (nLinesPerNotch == WHEEL_PAGESCROLL)
    {
        // One page per message, whatever the size of the delta; the remainder is not used.
        OnVScroll(zDelta < 0 ? SB_PAGEDOWN : SB_PAGEUP, 0, nullptr);
        return TRUE;
    }
    const float fLines =
        ZUVIGlobalUtils.ClampWheelDelta(float(zDelta), TRUE) * float(nLinesPerNotch) + m_fWheelRemainder;
    // The cast cuts toward zero in both directions and the fraction is carried over, so
    // fine-grained wheels add up. If the clamped delta is 0.5 at 3 lines per notch, the first
    // message gives 1.5 and scrolls one line, the next gives 2.0 and scrolls two.
    const int nLines = int(fLines);
    m_fWheelRemainder = fLines - float(nLines);
    const int nSteps = std::abs(nLines);
    // Short turns go line by line, each step painted before the next; from the threshold on, a
    // single jump saves those paints. A threshold of -1 turns jumping off.
    if (m_nWheelJumpThreshold == -1 || nSteps < m_nWheelJumpThreshold)
    {
        for (int i = 0; i < nSteps; ++i)
            OnVScroll(zDelta < 0 ? SB_LINEDOWN : SB_LINEUP, 0, nullptr);
        return TRUE;
    }
    const int nJump = nSteps * m_nRowHeight;
    // The target may be negative near the top. It survives the trip through UINT and back to int
    // in GetThumbPos, and OnVScroll then clamps it to 0.
    OnVScroll(SB_THUMBPOSITION, UINT(m_nVertScrollOffset + (zDelta < 0 ? nJump : -nJump)), nullptr);
    return TRUE;
}

int CZUVIGridCtrl::PanOffset(int nOffset, int nDistance, int nMax, LONG& nOverPan) const
{
    const int nWanted = nOffset + nDistance;
    const int nNew = ClampOffset(nWanted, nMax);
    // The part the clamp cut off, with its sign: offset 20 and distance -50 want -30, so the view
    // goes to 0 and the over-pan is -30.
    nOverPan = nWanted - nNew;
    return nNew;
}

BOOL CZUVIGridCtrl::HandlePanGesture(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan)
{
    if (IsOutsidePopupMenu(TRUE))
        return FALSE;
    // Start minus end, so a finger moving up raises the offset and the content follows it. The
    // longer axis alone is panned, a tie going to the horizontal one, and just that component of
    // sizeOverPan is written; the other enters the result as the caller passed it.
    const CSize distance = ptFrom - ptTo;
    if (std::abs(distance.cy) > std::abs(distance.cx))
    {
        const int nOffset =
            PanOffset(m_nVertScrollOffset, distance.cy, m_nVertScrollTotal - m_nVertScrollPage + 1, sizeOverPan.cy);
        if (nOffset != m_nVertScrollOffset)
        {
            ScrollToThumb(SB_VERT, nOffset);
        }
    }
    else
    {
        const int nOffset =
            PanOffset(m_nHorzScrollOffset, distance.cx, m_nHorzScrollTotal - m_nHorzScrollPage + 1, sizeOverPan.cx);
        if (nOffset != m_nHorzScrollOffset)
        {
            ScrollToThumb(SB_HORZ, nOffset);
        }
    }
    return sizeOverPan.cx != 0 || sizeOverPan.cy != 0;
}

BOOL CZUVIGridCtrl::HandleZoomGesture(const CPoint& ptCenter, double dblZoomFactor)
{
    // The factor multiplies the current scale, whereas the wheel adds a fixed step. A pinch made
    // while a foreign menu is open just closes that menu, yet counts as handled.
    if (!IsOutsidePopupMenu(TRUE))
        SetZoomScale(m_dblScale * dblZoomFactor, TRUE, ptCenter.x - m_rectList.left, ptCenter.y - m_rectList.top);
    return TRUE;
}

LRESULT CZUVIGridCtrl::OnGetGestureConfig(WPARAM, LPARAM)
{
    // The grid configured its gestures itself.
    return TRUE;
}

// --- bringing into view ------------------------------------------------------------------------------

void CZUVIGridCtrl::EnsureVisible(CZUVIGridRow* pRow, BOOL bExpandParents)
{
    if (m_nRowHeight == 0 || pRow == nullptr)
        return;
    if (bExpandParents)
    {
        // Done before the row's rectangle is read, because expanding parents changes where rows
        // lie.
        for (CZUVIGridRow* pParent = pRow->GetParent(); pParent != nullptr; pParent = pParent->GetParent())
            ExpandRow(pParent, TRUE);
    }
    const CRect rectRow = pRow->GetRect();
    if (rectRow.top < m_rectList.top - 1 || rectRow.bottom > m_rectList.bottom)
    {
        // The current item's button would be scrolled along with stale pixels.
        if (m_pSelItem != nullptr)
        {
            InvalidateRect(m_pSelItem->GetButtonRect());
            m_pSelItem->EmptyButtonRect();
        }
        // Moves by just the missing distance: a row ending at 530 in a list ending at 500 takes
        // offset 200 to 230. The bottom edge is tested first, and OnVScroll does the clamping.
        const int nOffset = rectRow.bottom > m_rectList.bottom
                                ? m_nVertScrollOffset + rectRow.bottom - m_rectList.bottom
                                : m_nVertScrollOffset + rectRow.top - m_rectList.top;
        ScrollToThumb(SB_VERT, nOffset);
        // The rectangle was emptied above, so it has an area here only if the scroll set it anew.
        if (m_pSelItem != nullptr && !m_pSelItem->GetButtonRect().IsRectEmpty())
        {
            m_pSelItem->AdjustButtonRect();
            InvalidateRect(m_pSelItem->GetButtonRect());
        }
    }
    if (m_pSelItem == nullptr)
    {
        EnsureColumnVisible(-1);
        return;
    }
    // Read after the vertical scroll, which may have shifted the cell.
    const CRect rectCell = m_pSelItem->GetRect();
    if (ScrollColumnIntoView(m_pSelItem->GetColumnId(), rectCell.left, rectCell.right, m_pSelItem))
    {
        m_pSelItem->AdjustButtonRect();
        InvalidateRect(m_pSelItem->GetButtonRect());
    }
}

void CZUVIGridCtrl::EnsureColumnVisible(int nColumn, CZUVIGridItem* pItem)
{
    if (nColumn == -1)
    {
        int nPos = 0;
        nColumn = m_Columns.GetNextVisibleColumn(nPos);
    }
    if (!m_Columns.IsValidColumn(nColumn))
        return;
    const int nLeft = GetColumnLeft(nColumn);
    int nWidth = m_Columns.GetColumnWidth(nColumn);
    // The first displayed column also holds the group indent and the expand column, so its right
    // edge lies further out than its own width says.
    if (m_Columns.GetColumnDisplayPos(nColumn) == 0)
        nWidth += GetGroupIndent() + GetExpandColumnWidth();
    ScrollColumnIntoView(nColumn, nLeft, nLeft + nWidth, pItem);
}

BOOL CZUVIGridCtrl::ScrollColumnIntoView(int nColumn, int nLeft, int nRight, CZUVIGridItem* pItem)
{
    if (GetSafeHwnd() == nullptr)
        return FALSE;
    int nVisibleLeft = m_rectList.left;
    // Once the list is scrolled sideways, other columns slide beneath the frozen ones, so their
    // visible area starts where the frozen part ends.
    if (m_nHorzScrollOffset > 0 && m_Columns.GetFrozenColumnCount() > 0 && !m_Columns.IsFrozenColumn(nColumn))
        nVisibleLeft += m_Columns.GetFrozenWidth();
    BOOL bRowTree = FALSE;
    if (pItem != nullptr && m_Columns.GetColumnDisplayPos(nColumn) == 0 && nRight > nLeft)
    {
        // The row's check box and expand box are drawn before the first cell.
        const CZUVIGridRow* pRow = pItem->GetParentRow();
        const int nPart = m_nButtonWidth + ZUVIGlobalUtils.ScaleForDpi(1);
        if (pRow != nullptr && pRow->HasCheckBox())
            nLeft -= nPart;
        if (pRow != nullptr && pRow->HasExpandButton())
            nLeft -= nPart;
    }
    else if (pItem == nullptr && !m_bVirtualMode && m_pSelRow != nullptr)
    {
        // Without an item, the selected row's tree indent counts as the start, one row height per
        // level: a row at 10 on level 2 with height 20 starts at 50.
        const int nTreeLeft = m_pSelRow->GetRect().left + m_pSelRow->GetHierarchyLevel() * GetRowHeight();
        if (nLeft < nTreeLeft)
        {
            nLeft = nTreeLeft;
            bRowTree = TRUE;
        }
    }
    const BOOL bLeftOut = nLeft < nVisibleLeft - 1;
    const BOOL bRightOut = nRight > m_rectList.right;
    // A column sticking out on both sides already fills the view and stays, unless its start was
    // moved to the tree indent. FALSE tells the caller that nothing was scrolled.
    if ((!bLeftOut && !bRightOut) || (bLeftOut && bRightOut && !bRowTree))
        return FALSE;
    // Brings the left edge to the start of the visible area, also for a column hidden on the
    // right: a left edge of 600 with the area starting at 100 adds 500.
    int nOffset = m_nHorzScrollOffset + nLeft - nVisibleLeft;
    if (nRight - nLeft > m_rectList.Width())
    {
        const int nAlign = m_Columns.GetColumnAlign(nColumn);
        if (nAlign == CZUVIGridColumnsInfo::kAlignRight)
            nOffset = m_nHorzScrollOffset + nRight - m_rectList.right;
        else if (nAlign == CZUVIGridColumnsInfo::kAlignCenter)
            nOffset += (m_rectList.left + nRight - m_rectList.right - nLeft) / 2;
    }
    ScrollToThumb(SB_HORZ, nOffset);
    return TRUE;
}

DROPEFFECT CZUVIGridCtrl::OnDragScroll(DWORD, CPoint point)
{
    const int nRowHeight = m_nRowHeight;
    // One line per call while the pointer is within a row height of an edge. Vertical edges are
    // tested first, so a corner scrolls up or down and not sideways.
    if (m_rectList.bottom - point.y < nRowHeight)
        OnVScroll(SB_LINEDOWN, 0, nullptr);
    else if (point.y - m_rectList.top < nRowHeight)
        OnVScroll(SB_LINEUP, 0, nullptr);
    else if (m_rectList.right - point.x < nRowHeight)
        OnHScroll(SB_LINERIGHT, 0, nullptr);
    else if (point.x - m_rectList.left - 1 < nRowHeight)
        OnHScroll(SB_LINELEFT, 0, nullptr);
    return 0;
}

// --- zoom --------------------------------------------------------------------------------------------

void CZUVIGridCtrl::SetZoomScale(double dblScale, BOOL bNotify, int xAnchor, int yAnchor)
{
    dblScale = std::max(m_dblMinScale, std::min(dblScale, m_dblMaxScale));
    const double dblOldScale = m_dblScale;
    // At a limit the clamped value equals the stored one, so further turns end here without a new
    // layout or notification.
    if (dblScale == dblOldScale)
        return;
    EndEditFor(kEndLayoutChanged, FALSE);
    // Two zero anchors mean that no point is to be held, and the offsets are then left unscaled.
    if ((xAnchor != 0 || yAnchor != 0) && dblOldScale != 0.0)
    {
        const double dblRatio = dblScale / dblOldScale;
        m_nHorzScrollOffset = AnchoredOffset(m_nHorzScrollOffset, xAnchor, dblRatio);
        m_nVertScrollOffset = AnchoredOffset(m_nVertScrollOffset, yAnchor, dblRatio);
    }
    // Stored before the call because OnScaleChanged is handed the old scale alone; the owner is
    // told after the layout is done.
    m_dblScale = dblScale;
    OnScaleChanged(dblOldScale);
    if (bNotify && GetSafeHwnd() != nullptr)
        NotifyOwner(RUVO_GRID_SCALE_CHANGED, WPARAM(GetDlgCtrlID()), reinterpret_cast<LPARAM>(this));
}

void CZUVIGridCtrl::OnScaleChanged(double)
{
    UpdateGridFonts();
    UpdateFilterBarFont();
    AdjustLayout();
    AdjustRowHeight();
}

// --- what holds scrolling back, and the edit it ends ------------------------------------------------

BOOL CZUVIGridCtrl::IsScrollBlockedByMouse() const
{
    // A mouse selection blocks scrolling except while the automatic scrolling that extends it is
    // running.
    return m_bColumnResizing || (m_bMouseSelecting && !m_bAutoScrolling);
}

BOOL CZUVIGridCtrl::IsEditorScrollBar(const CScrollBar* pScrollBar) const
{
    // A null bar marks a call made by the grid itself, which is a real scroll and must pass.
    if (pScrollBar == nullptr || GetEditedRow() == nullptr)
        return FALSE;
    const HWND hWnd = pScrollBar->GetSafeHwnd();
    const BOOL bOwnBar = m_pVertScrollBar != nullptr && m_pVertScrollBar->GetSafeHwnd() == hWnd;
    return !bOwnBar && IsInplaceChild(hWnd);
}

void CZUVIGridCtrl::EndEditFor(DWORD dwReason, BOOL bUpdateData)
{
    if (GetEditedRow() == nullptr)
        return;
    // Set before EndEditItem so that the reason is in place while the edit is being closed.
    m_dwEndEditReason = dwReason;
    EndEditItem(bUpdateData);
}
