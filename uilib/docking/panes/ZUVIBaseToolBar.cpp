/*
 * Repaints a toolbar at once when its client width differs from the width in m_rectFull.
 */
#include "uilib/docking/panes/ZUVIBaseToolBar.h"

IMPLEMENT_DYNCREATE(CZUVIBaseToolBar, CZUVIControlBar)

void CZUVIBaseToolBar::OnSizeChanged(int)
{
    CRect rectClient;
    GetClientRect(rectClient);
    if (rectClient.Width() == m_rectFull.Width())
        return;
    InvalidateRect(nullptr, TRUE);
    UpdateWindow();
}
