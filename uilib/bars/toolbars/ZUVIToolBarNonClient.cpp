// The toolbar's border and gripper live outside its client area; the non-client helper measures
// and paints them, and the bar answers the cursor over the gripper.
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"

void CZUVIToolBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp)
{
    m_Impl.CalcNcSize(lpncsp);
}

void CZUVIToolBar::OnNcPaint()
{
    m_Impl.DrawNcArea(HRGN(GetCurrentMessage()->wParam));
}

BOOL CZUVIToolBar::SetGripperCursor()
{
    if (CZUVIPopupMenu::m_pActivePopupMenu != nullptr)
        return FALSE;
    CRect rectGripper;
    m_Impl.GetGripperRect(rectGripper, TRUE);
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    if (rectGripper.IsRectEmpty() || !rectGripper.PtInRect(ptCursor))
        return FALSE;
    ::SetCursor(::LoadCursor(nullptr, IDC_SIZEALL));
    return TRUE;
}
