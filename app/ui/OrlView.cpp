/*
 * Hosts the main list dialog as a child that fills the whole view. The constructor publishes the
 * view in g_pOrlView and the destructor clears it, so other code can test whether it exists;
 * OnCreate builds the dialog and OnSize keeps it fitted.
 */
#include "app/ui/OrlView.h"

#include "app/engine/EngineServices.h"
#include "resources/Dapplin_res.h"

COrlView* g_pOrlView = nullptr;

IMPLEMENT_DYNCREATE(COrlView, CZUVIFormView)

BEGIN_MESSAGE_MAP(COrlView, CZUVIFormView)
ON_WM_CREATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

COrlView::COrlView() : CZUVIFormView(IDD_ORL_FORM), m_dlgMailList(Engine())
{
    g_pOrlView = this;
    EnableVisualManagerStyle(TRUE, FALSE);
}

COrlView::~COrlView()
{
    g_pOrlView = nullptr;
}

int COrlView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIFormView::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_dlgMailList.Create(CDlg_MailList_Local::IDD, this);
    m_dlgMailList.ShowWindow(SW_SHOWNORMAL);
    // The end of a run is told to the main frame.
    m_dlgMailList.Pool().SetFinishWindow(::GetAncestor(m_hWnd, GA_ROOT));
    return 0;
}

void COrlView::OnSize(UINT nType, int cx, int cy)
{
    CZUVIFormView::OnSize(nType, cx, cy);
    // A size message can arrive before OnCreate has made the dialog.
    if (m_dlgMailList.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    m_dlgMailList.MoveWindow(client.left, client.top, client.Width(), client.bottom);
}
