#pragma once
// The floating frame of docking panes that float together; its panes form a container group of
// their own.

#include "uilib/docking/ZUVIBarContainerManager.h"
#include "uilib/docking/ZUVIMiniFrameWnd.h"

class CZUVIMultiMiniFrameWnd : public CZUVIMiniFrameWnd
{
    DECLARE_SERIAL(CZUVIMultiMiniFrameWnd)

public:
    CZUVIMultiMiniFrameWnd();

    // The named pane when it exists, else the first visible pane, else the first pane.
    CWnd* GetBar() const override;
    int HasBar() const override { return m_barContainerManager.GetBarCount(); }
    CWnd* GetSingleBar() const override;
    BOOL HoldsPaneKind() const override { return m_barContainerManager.AllBarsArePaneKind(); }

    CZUVIBarContainerManager& GetContainerManager() { return m_barContainerManager; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

    CZUVIBarContainerManager m_barContainerManager;
};
