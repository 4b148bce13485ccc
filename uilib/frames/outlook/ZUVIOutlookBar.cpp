/*
 * Builds the bar around a navigation window that OnCreate makes and stores as the tab window,
 * where the base class's tab handling and the overrides here find it. Whether the bar can float
 * decides much of the rest: a floating bar mostly follows the base class's docking rules, while a
 * fixed one takes Outlook pages and bars and treats its whole client area as tab area. Create runs
 * OnCreate through CreateEx and then connects the bar to the dock manager.
 */
#include "uilib/frames/outlook/ZUVIOutlookBar.h"

#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/outlook/ZUVIOutlookBarDockingPane.h"
#include "uilib/frames/outlook/ZUVIOutlookBarPane.h"
#include "uilib/frames/outlook/ZUVIOutlookWnd.h"

// VERSIONABLE_SCHEMA lets an archive written with a different schema number be read, where
// CArchive would otherwise throw.
IMPLEMENT_SERIAL(CZUVIOutlookBar, CZUVIBaseTabbedBar, VERSIONABLE_SCHEMA | 2)

BEGIN_MESSAGE_MAP(CZUVIOutlookBar, CZUVIBaseTabbedBar)
ON_WM_CREATE()
ON_WM_PAINT()
END_MESSAGE_MAP()

CZUVIOutlookBar::CZUVIOutlookBar() = default;

CZUVIOutlookBar::~CZUVIOutlookBar() = default;

BOOL CZUVIOutlookBar::Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, UINT nID, DWORD dwStyle,
                             DWORD dwControlBarStyle, CCreateContext* pContext)
{
    // A null caption leaves m_strCaption as it was. GetTabInfo later prefers this text to the
    // label that the base class finds.
    if (lpszCaption != nullptr)
        m_strCaption = lpszCaption;
    if (!CreateEx(0, lpszCaption, pParentWnd, rect, FALSE, nID, dwStyle, OutlookTabStyle, dwControlBarStyle, pContext))
        return FALSE;
    // The two branches join the docking layout differently: a bar that can float enables docking
    // and has the site frame lay itself out again, while a fixed one is handed to the dock manager
    // directly.
    if ((dwControlBarStyle & CanFloatBit) != 0)
    {
        EnableDocking(AlignAny);
        CZUVIDockManager* pDockManager = GetPaneDockManager();
        if (pDockManager != nullptr && pDockManager->GetDockSiteFrameWnd() != nullptr)
            pDockManager->GetDockSiteFrameWnd()->RecalcLayout();
    }
    else if (CZUVIDockManager* pDockManager = GetPaneDockManager())
    {
        pDockManager->AddControlBar(this, TRUE);
    }
    return TRUE;
}

int CZUVIOutlookBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIBaseTabbedBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    auto* pNavigation = new CZUVIOutlookWnd;
    if (!pNavigation->Create(CRect(0, 0, lpCreateStruct->cx, lpCreateStruct->cy), this, NavigationWndId))
    {
        // The object is not yet stored in m_pTabWnd, so this is the last pointer to it. Returning
        // -1 makes the creation of the bar's own window fail as well.
        delete pNavigation;
        return -1;
    }
    m_pTabWnd = pNavigation;
    if (CanFloat())
        pNavigation->HideSingleTab(TRUE);
    return 0;
}

// Null before OnCreate has stored the window, or if the tab window is of another class; callers
// must check.
CZUVIOutlookWnd* CZUVIOutlookBar::GetNavigationWnd() const
{
    return DYNAMIC_DOWNCAST(CZUVIOutlookWnd, m_pTabWnd);
}

BOOL CZUVIOutlookBar::AddTab(CWnd* pBar, BOOL bVisible, BOOL bActivate, BOOL bDetachable)
{
    // The parent is changed before the base class adds the page. Control bars are passed on with
    // their parent untouched.
    if (pBar != nullptr && pBar->GetSafeHwnd() != nullptr && m_pTabWnd != nullptr &&
        !pBar->IsKindOf(RUNTIME_CLASS(CZUVIBaseControlBar)))
        pBar->SetParent(m_pTabWnd);
    return CZUVIBaseTabbedBar::AddTab(pBar, bVisible, bActivate, bDetachable);
}

BOOL CZUVIOutlookBar::CanAcceptBar(const CZUVIBaseControlBar* pBar) const
{
    // Navigation mode refuses every pane, even one of the Outlook classes accepted below.
    if (pBar == nullptr || IsNavigationMode())
        return FALSE;
    if (CanFloat())
        return CZUVIBaseTabbedBar::CanAcceptBar(pBar);
    return pBar->IsKindOf(RUNTIME_CLASS(CZUVIOutlookBarPane)) || pBar->IsKindOf(RUNTIME_CLASS(CZUVIOutlookBar)) ||
           pBar->IsKindOf(RUNTIME_CLASS(CZUVIOutlookBarDockingPane));
}

BOOL CZUVIOutlookBar::GetCaptionFollowsTab() const
{
    return IsNavigationMode() || CZUVIBaseTabbedBar::GetCaptionFollowsTab();
}

void CZUVIOutlookBar::GetTabAreas(CRect& rectTop, CRect& rectBottom) const
{
    rectTop.SetRectEmpty();
    rectBottom.SetRectEmpty();
    if (CanFloat())
    {
        if (const CZUVIOutlookWnd* pNavigation = GetNavigationWnd(); pNavigation != nullptr)
            pNavigation->GetTabArea(rectTop, rectBottom);
        return;
    }
    // A fixed bar reports its whole client area as the top tab area, in screen coordinates, and
    // leaves the bottom one empty.
    GetClientRect(rectTop);
    ClientToScreen(rectTop);
}

int CZUVIOutlookBar::TrackDockingAt(CPoint ptScreen, int nSensitivity)
{
    constexpr int kNoDocking = 3;
    const CZUVIOutlookWnd* pNavigation = GetNavigationWnd();
    if (pNavigation == nullptr)
        return 0;
    int nVisible = -1;
    if (pNavigation->GetTabsNum() == 0 || pNavigation->GetFirstVisibleTab(nVisible) == nullptr ||
        HitTestForDocking(ptScreen, FALSE) == 2)
        return kNoDocking;
    CRect rectTop, rectBottom;
    GetTabAreas(rectTop, rectBottom);
    // Widens the tab areas towards the pages by the sensitivity. An empty rectangle gains height
    // but no width, so it still contains no point. For a fixed bar, the top rectangle covers the
    // client area, so a point there ends here.
    rectTop.bottom += nSensitivity;
    rectBottom.top -= nSensitivity;
    if (rectTop.PtInRect(ptScreen) || rectBottom.PtInRect(ptScreen))
        return kNoDocking;
    const int nAnswer = CZUVIBaseTabbedBar::TrackDockingAt(ptScreen, nSensitivity);
    // A fixed bar turns the base answer 2 into 0; other answers pass unchanged.
    return !CanFloat() && nAnswer == 2 ? 0 : nAnswer;
}

void CZUVIOutlookBar::GetTabInfo(CString& strLabel, CString& strTooltip, HICON& hIcon, UINT& nFlags) const
{
    CZUVIBaseTabbedBar::GetTabInfo(strLabel, strTooltip, hIcon, nFlags);
    if (!m_strCaption.IsEmpty())
        strLabel = m_strCaption;
}

BOOL CZUVIOutlookBar::DetachTab(CWnd* pBar, BOOL bHide)
{
    // The last page cannot be detached: with two pages one may go, with one the answer is FALSE.
    const CZUVIOutlookWnd* pNavigation = GetNavigationWnd();
    if (pNavigation == nullptr || pNavigation->GetTabsNum() < 2)
        return FALSE;
    return CZUVIBaseTabbedBar::DetachTab(pBar, bHide);
}

void CZUVIOutlookBar::OnPaint()
{
    // CPaintDC validates the update region; without it WM_PAINT would keep coming. The page
    // buttons are drawn by the navigation window, so the background is enough here.
    CPaintDC dcPaint(this);
    CRect rectClient;
    GetClientRect(rectClient);
    CZUVIMemDC memDC(dcPaint, rectClient);
    CZUVIVisualManager::GetCurrentManager()->OnFillBarBackground(&memDC.GetDC(), this, rectClient, rectClient, FALSE);
}
