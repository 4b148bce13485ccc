/*
 * Gives the floating tasks pane its fixed border and looks up tooltips for its navigation buttons.
 */
#include "uilib/docking/ZUVITaskPaneMiniFrameWnd.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/docking/ZUVITasksPane.h"

IMPLEMENT_SERIAL(CZUVITaskPaneMiniFrameWnd, CZUVIMiniFrameWnd, 1)

void CZUVITaskPaneMiniFrameWnd::CalcBorderSize(CRect& rectBorder) const
{
    // The rectangle carries four side widths, not a position.
    rectBorder.SetRect(3, 3, 3, 3);
}

BOOL CZUVITaskPaneMiniFrameWnd::GetCaptionButtonTip(UINT nHit, CString& strText)
{
    // The back and forward command ids double as string resource ids. FALSE also results when the
    // string can't be loaded.
    switch (nHit)
    {
    case CZUVITasksPane::HitBack:
        return strText.LoadString(CZUVITasksPane::CmdBack);
    case CZUVITasksPane::HitForward:
        return strText.LoadString(CZUVITasksPane::CmdForward);
    case CZUVITasksPane::HitPagesMenu:
        return strText.LoadString(IDS_ZUVI_TASKS_OTHER_PANE);
    default:
        return FALSE;
    }
}
