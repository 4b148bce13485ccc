#pragma once
// The "Monitor panel" docking pane; the monitor dialog covers its client area.

#include "app/ui/Dlg_Monitor.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"

class CDock_Monitor : public CZUVIDockingControlBar
{
public:
protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    CDlg_Monitor m_dialog;
};
