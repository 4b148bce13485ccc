/*
 * Hands OLE drag callbacks to the planner if one is set, otherwise to the calendar, and refuses
 * data that is not in the planner's format. Scrolling at the edges works for a planner owner and
 * is driven by repeated OnDragScroll calls, which keep the current scroll code, the last tick and
 * the delay in the base class's fields. The drop source records how a drag went until ResetState.
 */
#include "uilib/planner/control/ZUVIPlannerDropTarget.h"

#include "uilib/controls/pickers/ZUVICalendar.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"

namespace
{
// Both bytes 0xFF: no movement on either axis.
constexpr UINT kNoScroll = 0xFFFF;
}  // namespace

BOOL CZUVIPlannerDropTarget::Register(CZUVIPlannerManagerCtrl* pOwner)
{
    m_pPlanner = pOwner;
    return COleDropTarget::Register(pOwner);
}

DROPEFFECT CZUVIPlannerDropTarget::OnDragEnter(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (!CZUVIPlannerManagerCtrl::IsPlannerDataAvailable(pDataObject))
        return DROPEFFECT_NONE;
    if (m_pPlanner != nullptr)
        return m_pPlanner->OnDragEnter(pDataObject, dwKeyState, point);
    return m_pCalendar != nullptr ? m_pCalendar->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CZUVIPlannerDropTarget::OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (!CZUVIPlannerManagerCtrl::IsPlannerDataAvailable(pDataObject))
        return DROPEFFECT_NONE;
    if (m_pPlanner != nullptr)
        return m_pPlanner->OnDragOver(pDataObject, dwKeyState, point);
    return m_pCalendar != nullptr ? m_pCalendar->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CZUVIPlannerDropTarget::OnDropEx(CWnd*, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT,
                                            CPoint point)
{
    if (!CZUVIPlannerManagerCtrl::IsPlannerDataAvailable(pDataObject))
        return DROPEFFECT_NONE;
    BOOL bDropped = FALSE;
    if (m_pPlanner != nullptr)
        bDropped = m_pPlanner->OnDrop(pDataObject, dropDefault, point);
    else if (m_pCalendar != nullptr)
        bDropped = m_pCalendar->OnDrop(pDataObject, dropDefault, point);
    // A result other than -1 settles the drop for MFC, which then does not call OnDrop.
    return bDropped ? dropDefault : DROPEFFECT_NONE;
}

void CZUVIPlannerDropTarget::OnDragLeave(CWnd*)
{
    if (m_pPlanner != nullptr)
        m_pPlanner->OnDragLeave();
    else if (m_pCalendar != nullptr)
        m_pCalendar->OnDragLeave();
}

UINT CZUVIPlannerDropTarget::ScrollCodeAt(const CPoint& point) const
{
    CRect rect;
    m_pPlanner->GetDragScrollRect(rect);
    CRect inner = rect;
    inner.DeflateRect(nScrollInset, nScrollInset);
    // What is left is the band between the two rectangles, so at least one byte below is not 0xFF.
    if (!rect.PtInRect(point) || inner.PtInRect(point))
        return kNoScroll;
    // The low byte is the horizontal step and the high byte the vertical one: 0 back, 1 forward,
    // 0xFF none. The left edge at mid-height gives 0xFF00; a corner moves both ways.
    const UINT nLow = point.x < inner.left ? 0x00 : point.x >= inner.right ? 0x01 : 0xFF;
    const UINT nHigh = point.y < inner.top ? 0x00 : point.y >= inner.bottom ? 0x01 : 0xFF;
    const UINT nCode = MAKEWORD(nLow, nHigh);
    // FALSE asks whether the planner could scroll there without moving it.
    return m_pPlanner->OnScroll(nCode, 0, FALSE) ? nCode : kNoScroll;
}

DROPEFFECT CZUVIPlannerDropTarget::OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point)
{
    if (m_pPlanner == nullptr)
        return DROPEFFECT_NONE;
    const DROPEFFECT answer = m_pPlanner->OnDragScroll(dwKeyState, point);
    // Without the scroll flag in the answer, MFC goes on to OnDragOver.
    if (answer != DROPEFFECT_SCROLL)
        return answer;
    const UINT nCode = ScrollCodeAt(point);
    if (m_nTimerID == kNoScroll)
    {
        if (nCode == kNoScroll)
            return DROPEFFECT_NONE;
        // Entering the edge band: the feedback is asked afresh once.
        COleDataObject dataObject;
        // The data object is borrowed: neither call takes a reference, so none is released here.
        dataObject.Attach(m_dataObject.GetIDataObject(FALSE), FALSE);
        OnDragEnter(pWnd, &dataObject, dwKeyState, point);
    }
    if (nCode == kNoScroll)
    {
        m_nTimerID = kNoScroll;
        return DROPEFFECT_NONE;
    }
    const DWORD dwNow = ::GetTickCount();
    // On reaching an edge or changing to another one, the longer first wait starts anew; after the
    // first step the interval applies.
    if (nCode != m_nTimerID)
    {
        m_dwLastTick = dwNow;
        m_nScrollDelay = nScrollDelay;
    }
    // The unsigned difference stays right when the tick count wraps to zero.
    if (dwNow - m_dwLastTick > m_nScrollDelay)
    {
        m_pPlanner->OnScroll(nCode, 0, TRUE);
        m_dwLastTick = dwNow;
        m_nScrollDelay = nScrollInterval;
    }
    // This field holds the scroll code in effect, not a timer.
    m_nTimerID = nCode;
    return DROPEFFECT_SCROLL | ((dwKeyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE);
}

SCODE CZUVIPlannerDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState)
{
    m_bEscapePressed = bEscapePressed;
    return COleDropSource::QueryContinueDrag(bEscapePressed, dwKeyState);
}

BOOL CZUVIPlannerDropSource::OnBeginDrag(CWnd* pWnd)
{
    m_bBeginDrag = COleDropSource::OnBeginDrag(pWnd);
    return m_bBeginDrag;
}

void CZUVIPlannerDropSource::ResetState()
{
    m_bEscapePressed = FALSE;
    m_bBeginDrag = FALSE;
}
