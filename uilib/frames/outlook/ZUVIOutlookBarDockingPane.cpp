#include "uilib/frames/outlook/ZUVIOutlookBarDockingPane.h"

#include "uilib/frames/outlook/ZUVIOutlookBar.h"

IMPLEMENT_DYNCREATE(CZUVIOutlookBarDockingPane, CZUVIDockingCBWrapper)

BEGIN_MESSAGE_MAP(CZUVIOutlookBarDockingPane, CZUVIDockingCBWrapper)
END_MESSAGE_MAP()

CZUVIOutlookBarDockingPane::CZUVIOutlookBarDockingPane()
{
    SetTabbedBarClass(RUNTIME_CLASS(CZUVIOutlookBar));
}

// Nothing may touch the object after this: its window was its whole life. Reached on every failed
// creation too.
void CZUVIOutlookBarDockingPane::PostNcDestroy()
{
    CZUVIDockingCBWrapper::PostNcDestroy();
    delete this;
}
