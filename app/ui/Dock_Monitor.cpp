/*
 * Creates the monitor dialog as a child of the docking pane and keeps it at the pane's size.
 */
#include "app/ui/Dock_Monitor.h"

#include "resources/Dapplin_res.h"

BEGIN_MESSAGE_MAP(CDock_Monitor, CZUVIDockingControlBar)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_SIZE()
END_MESSAGE_MAP()

int CDock_Monitor::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIDockingControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Returning -1 makes window creation fail, so no pane appears without its dialog.
    if (!m_dialog.Create(IDD_MONITOR, this))
        return -1;
    m_dialog.ShowWindow(SW_SHOW);
    return 0;
}

void CDock_Monitor::OnPaint()
{
    // Marks the pane as painted without drawing; otherwise Windows would keep sending WM_PAINT.
    ValidateRect(nullptr);
}

void CDock_Monitor::OnSize(UINT nType, int cx, int cy)
{
    CZUVIDockingControlBar::OnSize(nType, cx, cy);
    // Size messages can arrive before OnCreate has made the dialog.
    if (m_dialog.GetSafeHwnd() != nullptr)
        m_dialog.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
}
