#pragma once
// The drop target registered on every toolbar window: while the user customizes the bars it passes
// drags that carry a toolbar button to the bar's own drop handling; everything else is refused.

#include "platform/mfc/MfcOleData.h"

class CZUVIToolBar;

class CZUVIToolbarDropTarget : public COleDropTarget
{
public:
    CZUVIToolbarDropTarget() = default;

    BOOL Register(CZUVIToolBar* pOwner);

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;

private:
    BOOL Accepts(COleDataObject* pDataObject) const;

    CZUVIToolBar* m_pOwner = nullptr;
};
