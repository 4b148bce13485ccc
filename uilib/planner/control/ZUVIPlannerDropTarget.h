#pragma once
// The two OLE ends of dragging appointments: the drop target of a planner window (or of a month
// calendar linked to a planner), which hands each callback to its owner and scrolls the planner
// while a drag hovers near its edges, and the drop source of drags started in a planner.

#include "platform/mfc/Mfc.h"

class CZUVICalendar;
class CZUVIPlannerManagerCtrl;

class CZUVIPlannerDropTarget : public COleDropTarget
{
public:
    using COleDropTarget::Register;
    BOOL Register(CZUVIPlannerManagerCtrl* pOwner);
    // The calendar registers the target for its own window.
    void SetCalendarOwner(CZUVICalendar* pCalendar) { m_pCalendar = pCalendar; }

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    // The owner's answer: the offered effect when it took the data, else none.
    DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT dropList,
                        CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;
    DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) override;

private:
    // The scroll code for a point near the edges of the planner's scroll area: bar in the low
    // byte, direction in the high byte; 0xFFFF for none or when the planner cannot scroll there.
    UINT ScrollCodeAt(const CPoint& point) const;

    CZUVIPlannerManagerCtrl* m_pPlanner = nullptr;
    CZUVICalendar* m_pCalendar = nullptr;
};

// Remembers how the last drag went (cancelled with Escape, started at all) until it is reset; the
// cursors are the system's.
class CZUVIPlannerDropSource : public COleDropSource
{
public:
    SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) override;
    BOOL OnBeginDrag(CWnd* pWnd) override;
    void ResetState();

private:
    BOOL m_bEscapePressed = FALSE;
    BOOL m_bBeginDrag = FALSE;
};
