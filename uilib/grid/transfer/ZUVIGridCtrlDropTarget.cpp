/*
 * Forwards OLE drag callbacks to the owning grid and keeps no drag state itself. Register has to
 * come first, because the callbacks use the owner pointer without checking it. Enter, over and
 * scroll return the grid's effect unchanged.
 */
#include "uilib/grid/transfer/ZUVIGridCtrlDropTarget.h"

#include "uilib/grid/control/ZUVIGridCtrl.h"

BOOL CZUVIGridCtrlDropTarget::Register(CZUVIGridCtrl* pOwner)
{
    // Stored before registration, after which callbacks can arrive.
    m_pOwner = pOwner;
    return COleDropTarget::Register(pOwner);
}

DROPEFFECT CZUVIGridCtrlDropTarget::OnDragEnter(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return m_pOwner->OnDragEnter(pDataObject, dwKeyState, point);
}

DROPEFFECT CZUVIGridCtrlDropTarget::OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return m_pOwner->OnDragOver(pDataObject, dwKeyState, point);
}

void CZUVIGridCtrlDropTarget::OnDragLeave(CWnd*)
{
    m_pOwner->OnDragLeave();
}

DROPEFFECT CZUVIGridCtrlDropTarget::OnDropEx(CWnd*, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT,
                                             CPoint point)
{
    // Any result other than -1 keeps MFC from going on to call OnDrop.
    return m_pOwner->OnDrop(pDataObject, dropDefault, point) ? dropDefault : DROPEFFECT_NONE;
}

DROPEFFECT CZUVIGridCtrlDropTarget::OnDragScroll(CWnd*, DWORD dwKeyState, CPoint point)
{
    // The frame is placed again by the drag-over that follows every scroll step.
    m_pOwner->HideDragFrame();
    return m_pOwner->OnDragScroll(dwKeyState, point);
}
