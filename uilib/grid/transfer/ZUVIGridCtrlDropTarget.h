#pragma once
// The grid window's OLE drop target: it hands every drag callback to its grid.

#include "platform/mfc/Mfc.h"

class CZUVIGridCtrl;

class CZUVIGridCtrlDropTarget : public COleDropTarget
{
public:
    BOOL Register(CZUVIGridCtrl* pOwner);

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;
    // The drop answers the offered effect when the grid took the data, else none.
    DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT dropList,
                        CPoint point) override;
    DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) override;

private:
    CZUVIGridCtrl* m_pOwner = nullptr;
};
