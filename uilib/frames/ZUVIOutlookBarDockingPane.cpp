#include "uilib/frames/ZUVIOutlookBarDockingPane.h"

#include "uilib/frames/ZUVIOutlookBar.h"

IMPLEMENT_DYNCREATE(CZUVIOutlookBarDockingPane, CZUVIDockingCBWrapper)

BEGIN_MESSAGE_MAP(CZUVIOutlookBarDockingPane, CZUVIDockingCBWrapper)
ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CZUVIOutlookBarDockingPane::CZUVIOutlookBarDockingPane()
{
    SetTabbedBarClass(RUNTIME_CLASS(CZUVIOutlookBar));
}

// Nothing may touch the object after this: its window was its whole life.
void CZUVIOutlookBarDockingPane::OnNcDestroy()
{
    CZUVIDockingCBWrapper::OnNcDestroy();
    delete this;
}
