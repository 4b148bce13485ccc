#pragma once
// The docking pane that carries one page of an Outlook bar. Tabbed together with another pane it
// forms an Outlook bar rather than a plain tabbed pane. The Outlook bar makes these panes on the
// fly, so a pane deletes itself when its window goes.

#include "uilib/docking/panes/ZUVIDockingCBWrapper.h"

class CZUVIOutlookBarDockingPane : public CZUVIDockingCBWrapper
{
    DECLARE_DYNCREATE(CZUVIOutlookBarDockingPane)

public:
    CZUVIOutlookBarDockingPane();

protected:
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()
};
