#include "app/ui/OrlView.h"

#include "resources/Dapplin_res.h"

COrlView* g_pOrlView = nullptr;

IMPLEMENT_DYNCREATE(COrlView, CZUVIFormView)

BEGIN_MESSAGE_MAP(COrlView, CZUVIFormView)
END_MESSAGE_MAP()

COrlView::COrlView() : CZUVIFormView(IDD_ORL_FORM)
{
    g_pOrlView = this;
    EnableVisualManagerStyle(TRUE, FALSE);
}

COrlView::~COrlView()
{
    g_pOrlView = nullptr;
}
