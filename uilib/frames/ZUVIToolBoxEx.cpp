/*
 * Reports focus on the pane's own window, not on a child.
 */
#include "uilib/frames/ZUVIToolBoxEx.h"

IMPLEMENT_DYNCREATE(CZUVIToolBoxEx, CZUVITasksPane)

BOOL CZUVIToolBoxEx::HasFocus() const
{
    return GetSafeHwnd() != nullptr && ::GetFocus() == GetSafeHwnd();
}
