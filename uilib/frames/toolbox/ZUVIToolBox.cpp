/*
 * Connects an Outlook-style bar to pages of tools: the bar forwards its scroll and tab-change
 * events to the parent toolbox, which applies them to the active page. The toolbox keeps no page
 * list or active index of its own but asks the bar's navigation window each time. After a scroll,
 * a page change or a new layout, the scroll buttons are set again from the rows hidden above and
 * below the page. OnCreate makes the bar, which is the parent of each page, so pages are added
 * after that.
 */
#include "uilib/frames/toolbox/ZUVIToolBox.h"

#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/frames/outlook/ZUVIOutlookWnd.h"
#include "uilib/frames/toolbox/ZUVIToolBoxPage.h"

IMPLEMENT_DYNCREATE(CZUVIToolBoxBar, CZUVIOutlookBar)
IMPLEMENT_DYNCREATE(CZUVIToolBox, CZUVIDockingControlBar)

BEGIN_MESSAGE_MAP(CZUVIToolBox, CZUVIDockingControlBar)
ON_WM_CREATE()
ON_WM_SIZE()
ON_REGISTERED_MESSAGE(RUVO_ONGETGESTURECONFIG, &CZUVIToolBox::OnGestureConfig)
END_MESSAGE_MAP()

namespace toolbox
{
constexpr DWORD kBarStyle = WS_CHILD | WS_VISIBLE | 0x1000;
constexpr DWORD kBarControlStyle = 0x1034;
constexpr DWORD kPageStyle = WS_CHILD | WS_VISIBLE;
}  // namespace toolbox

// --- the bar ---

CZUVIToolBox* CZUVIToolBoxBar::ParentToolBox() const
{
    // GetParent needs a live window, hence the handle test. A parent of another class gives null,
    // and both callers then drop the event.
    return GetSafeHwnd() != nullptr ? DYNAMIC_DOWNCAST(CZUVIToolBox, GetParent()) : nullptr;
}

void CZUVIToolBoxBar::OnScroll(BOOL bDown)
{
    if (CZUVIToolBox* pToolBox = ParentToolBox())
        pToolBox->OnScroll(bDown);
}

void CZUVIToolBoxBar::OnActiveTabChanged(int nTab)
{
    if (CZUVIToolBox* pToolBox = ParentToolBox())
        pToolBox->OnActivatePage(nTab);
}

// --- the toolbox ---

int CZUVIToolBox::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIDockingControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndBar.Create(_T(""), this, CRect(0, 0, 0, 0), 0, toolbox::kBarStyle, 0))
        return -1;
    m_wndBar.SetBarStyle(toolbox::kBarControlStyle);
    m_wndBar.SetCaptionFollowsTab(FALSE);
    return 0;
}

CZUVIToolBoxPage* CZUVIToolBox::AddToolsPage(LPCTSTR lpszLabel, UINT uiImagesResID, CSize sizeImage,
                                             const std::vector<CString>& tools, int nMode)
{
    auto* pPage = new CZUVIToolBoxPage;  // deletes itself with its window
    // A tab window takes no window of id -1: each page gets the next id.
    const CZUVIOutlookWnd* pNav = m_wndBar.GetNavigationWnd();
    const UINT nID = UINT(pNav != nullptr ? pNav->GetTabsNum() + 1 : 1);
    // A page whose window cannot be made has deleted itself.
    if (!pPage->Create(nullptr, toolbox::kPageStyle, CRect(0, 0, 0, 0), &m_wndBar, nID, 0))
        return nullptr;
    // AddTab below is given no label, so the window text is what carries it and is set first.
    pPage->SetWindowText(lpszLabel);
    pPage->SetMode(nMode);
    pPage->SetImageSize(sizeImage);
    if (uiImagesResID != 0)
        pPage->LoadImages(uiImagesResID, sizeImage);
    for (size_t i = 0; i < tools.size(); ++i)
        pPage->AddButton(int(i), tools[i]);
    pPage->SetToolBox(this);
    // GetActivePage is -1 while no page is active, so the first page is activated; with page 0
    // active the test is FALSE and a later page leaves the user's choice alone.
    m_wndBar.AddTab(pPage, TRUE, GetActivePage() < 0, FALSE);
    AdjustLayout();
    return pPage;
}

int CZUVIToolBox::GetActivePage() const
{
    const CZUVIOutlookWnd* pNav = m_wndBar.GetNavigationWnd();
    return pNav != nullptr ? pNav->GetActiveTab() : -1;
}

CZUVIToolBoxPage* CZUVIToolBox::GetPage(int nPage) const
{
    const CZUVIOutlookWnd* pNav = m_wndBar.GetNavigationWnd();
    return pNav != nullptr ? DYNAMIC_DOWNCAST(CZUVIToolBoxPage, pNav->GetTabWnd(nPage)) : nullptr;
}

int CZUVIToolBox::GetPageNumber(const CZUVIToolBoxPage* pPage) const
{
    const CZUVIOutlookWnd* pNav = m_wndBar.GetNavigationWnd();
    return pNav != nullptr && pPage != nullptr ? pNav->GetTabFromHwnd(pPage->GetSafeHwnd()) : -1;
}

void CZUVIToolBox::OnClickTool(int nPage, int nTool)
{
    CZUVIToolBoxPage* pPage = GetPage(nPage);
    const CZUVIToolBoxButton* pTool = pPage != nullptr ? pPage->GetButton(nTool) : nullptr;
    if (pTool == nullptr || !pTool->m_bEnabled)
        return;
    CWnd* pOwner = GetOwner() != nullptr ? GetOwner() : GetParent();
    // Posted rather than sent, so the owner runs after the click has been handled. The message
    // names only the pane, not the page or tool.
    if (pOwner != nullptr)
        pOwner->PostMessage(WM_COMMAND, WPARAM(GetDlgCtrlID()), LPARAM(GetSafeHwnd()));
}

void CZUVIToolBox::UpdateScrollButtons(const CZUVIToolBoxPage* pPage)
{
    CZUVIOutlookWnd* pNav = m_wndBar.GetNavigationWnd();
    if (pNav == nullptr)
        return;
    // With 2 rows scrolled off the top and none below, only the up button is enabled; without a
    // page both are disabled.
    const BOOL bUp = pPage != nullptr && pPage->GetScrollRows() > 0;
    const BOOL bDown = pPage != nullptr && pPage->GetRowsBelow() > 0;
    pNav->ShowScrollButtons(TRUE, bUp, bDown);
}

void CZUVIToolBox::OnActivatePage(int nPage)
{
    UpdateScrollButtons(GetPage(nPage));
}

void CZUVIToolBox::OnScroll(BOOL bDown)
{
    CZUVIToolBoxPage* pPage = GetPage(GetActivePage());
    if (pPage == nullptr)
        return;
    pPage->ScrollRows(bDown ? 1 : -1);
    // The page is laid out at its new scroll position before the buttons are updated, because they
    // depend on the rows then hidden.
    pPage->RecalcToolsLayout();
    UpdateScrollButtons(pPage);
}

void CZUVIToolBox::AdjustLayout()
{
    // A size message can arrive before OnCreate has made the bar, so both windows are checked.
    if (GetSafeHwnd() == nullptr || m_wndBar.GetSafeHwnd() == nullptr)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    m_wndBar.SetWindowPos(nullptr, 0, 0, rectClient.Width(), rectClient.Height(),
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The active page has not changed here, but a new height can change how many rows are hidden.
    // An override of OnActivatePage therefore also runs on each layout, not just on a page switch.
    OnActivatePage(GetActivePage());
}

void CZUVIToolBox::OnSize(UINT nType, int cx, int cy)
{
    CZUVIDockingControlBar::OnSize(nType, cx, cy);
    AdjustLayout();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

LRESULT CZUVIToolBox::OnGestureConfig(WPARAM, LPARAM)
{
    return TRUE;
}
