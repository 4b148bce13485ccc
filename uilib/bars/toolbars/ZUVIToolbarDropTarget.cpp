/*
 * Filters OLE drag events for one toolbar and forwards the accepted ones to its handlers of the
 * same names. Register must run first, since without an owner every drag is refused.
 */
#include "uilib/bars/toolbars/ZUVIToolbarDropTarget.h"

#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"

BOOL CZUVIToolbarDropTarget::Register(CZUVIToolBar* pOwner)
{
    m_pOwner = pOwner;
    return COleDropTarget::Register(pOwner);
}

BOOL CZUVIToolbarDropTarget::Accepts(COleDataObject* pDataObject) const
{
    // Checked again on each event, so a drag is refused as soon as customizing ends.
    return m_pOwner != nullptr && CZUVIToolBar::IsCustomizeMode() &&
           pDataObject->IsDataAvailable(CZUVIToolbarButton::GetClipboardFormat());
}

DROPEFFECT CZUVIToolbarDropTarget::OnDragEnter(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return Accepts(pDataObject) ? m_pOwner->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CZUVIToolbarDropTarget::OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return Accepts(pDataObject) ? m_pOwner->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

BOOL CZUVIToolbarDropTarget::OnDrop(CWnd*, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    return Accepts(pDataObject) && m_pOwner->OnDrop(pDataObject, dropEffect, point);
}

void CZUVIToolbarDropTarget::OnDragLeave(CWnd*)
{
    // Not filtered by Accepts, so the bar must cope with a leave for a drag it was never told
    // about.
    if (m_pOwner != nullptr)
        m_pOwner->OnDragLeave();
}
