/*
 * Creates the tab window of a tabbed pane and keeps it in step with the current theme. OnCreate
 * builds the tab window from a replaceable runtime class, records the pane's handle in a shared
 * list and applies the theme; OnDestroy takes the handle out again. ResetTabs and
 * OnVisualThemeChanged reach the living panes through that list. The remaining methods tell where
 * the tabs lie and guard detaching, floating and closing by the number of tabs.
 */
#include "uilib/docking/panes/ZUVITabbedControlBar.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"

#include <algorithm>

// VERSIONABLE_SCHEMA lets an archive written with another schema number reach Serialize, where MFC
// would otherwise throw a bad schema exception.
IMPLEMENT_SERIAL(CZUVITabbedControlBar, CZUVIBaseTabbedBar, VERSIONABLE_SCHEMA | 2)

CRuntimeClass* CZUVITabbedControlBar::s_pTabWndClass = RUNTIME_CLASS(CZUVITabWnd);
int CZUVITabbedControlBar::s_nTabsStyle = 0;
// OnCreate reads this when it makes the tab window; ResetTabs does not, so a change leaves
// existing bars as they are.
BOOL CZUVITabbedControlBar::s_bTabsAtTop = FALSE;
std::vector<HWND> CZUVITabbedControlBar::s_tabbedBars;

BEGIN_MESSAGE_MAP(CZUVITabbedControlBar, CZUVIBaseTabbedBar)
ON_WM_CREATE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
constexpr UINT kTabWndID = 101;
}

int CZUVITabbedControlBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIBaseTabbedBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    auto* pTabWnd = CREATE_OBJECT_OF_KIND(CZUVITabWnd, s_pTabWndClass);
    const CRect rectTabs(0, 0, lpCreateStruct->cx, lpCreateStruct->cy);
    const int nLocation = s_bTabsAtTop ? CZUVIBaseTabWnd::LOCATION_TOP : CZUVIBaseTabWnd::LOCATION_BOTTOM;
    if (pTabWnd == nullptr)
        return -1;
    // The tab window's class decides whether it deletes itself with a window that cannot be made.
    if (AfxCreateOrEndWindowObject(pTabWnd, [&](CZUVITabWnd& tabs)
                                   { return tabs.Create(s_nTabsStyle, rectTabs, this, kTabWndID, nLocation); }) ==
        nullptr)
        return -1;
    m_pTabWnd = pTabWnd;
    // The panes are the dock manager's: a tab that goes leaves its pane alive.
    pTabWnd->EnableAutoDestroy(FALSE);
    pTabWnd->HideSingleTab(TRUE);
    s_tabbedBars.push_back(GetSafeHwnd());
    ApplyThemeTabSettings();
    return 0;
}

void CZUVITabbedControlBar::OnDestroy()
{
    // The handle leaves the list while it is still attached to this object; Windows may later
    // reuse its value for another window.
    s_tabbedBars.erase(std::remove(s_tabbedBars.begin(), s_tabbedBars.end(), GetSafeHwnd()), s_tabbedBars.end());
    CZUVIBaseTabbedBar::OnDestroy();
}

std::vector<CZUVITabbedControlBar*> CZUVITabbedControlBar::LiveTabbedBars()
{
    std::vector<CZUVITabbedControlBar*> bars;
    for (HWND hWnd : s_tabbedBars)
    {
        // FromHandlePermanent finds only windows that already have a C++ object and makes no
        // temporary one; a null result fails the downcast and is skipped.
        if (auto* pBar = DYNAMIC_DOWNCAST(CZUVITabbedControlBar, CWnd::FromHandlePermanent(hWnd)))
            bars.push_back(pBar);
    }
    return bars;
}

void CZUVITabbedControlBar::ApplyThemeTabSettings()
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    m_nTabsBorderSize = pTheme->GetDockingTabsBordersSize();
    m_bTabsFlat = pTheme->IsDockingTabsFlat();
    m_bUpperCaseCaptions = pTheme->IsUpperCaseCaptions();
    m_nAppliedTabsStyle = s_nTabsStyle;
    if (auto* pTabWnd = DYNAMIC_DOWNCAST(CZUVITabWnd, m_pTabWnd))
    {
        pTabWnd->SetLabelsUpperCase(m_bUpperCaseCaptions);
        pTabWnd->ModifyTabStyle(s_nTabsStyle);
        pTabWnd->RecalcLayout();
    }
}

void CZUVITabbedControlBar::ResetTabs()
{
    for (CZUVITabbedControlBar* pBar : LiveTabbedBars())
    {
        pBar->ApplyThemeTabSettings();
        pBar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

void CZUVITabbedControlBar::OnVisualThemeChanged(int nTheme)
{
    for (CZUVITabbedControlBar* pBar : LiveTabbedBars())
        pBar->m_nVisualTheme = nTheme;
}

BOOL CZUVITabbedControlBar::IsTabLocationBottom() const
{
    return m_pTabWnd != nullptr && m_pTabWnd->GetLocation() == CZUVIBaseTabWnd::LOCATION_BOTTOM;
}

// Both rectangles are emptied first and at most one is filled, in screen coordinates, so a caller
// can tell the side by which one is not empty.
void CZUVITabbedControlBar::GetTabAreas(CRect& rectTop, CRect& rectBottom) const
{
    rectTop.SetRectEmpty();
    rectBottom.SetRectEmpty();
    if (m_pTabWnd == nullptr || m_pTabWnd->GetSafeHwnd() == nullptr)
        return;
    CRect rectTabs;
    m_pTabWnd->GetTabWndRect(rectTabs);
    m_pTabWnd->ClientToScreen(&rectTabs);
    (IsTabLocationBottom() ? rectBottom : rectTop) = rectTabs;
}

BOOL CZUVITabbedControlBar::DetachTab(CWnd* pBar, BOOL bHide)
{
    return GetTabCount() >= 1 && CZUVIBaseTabbedBar::DetachTab(pBar, bHide);
}

// A lone tab is refused, since the bar would be left with none: the result is then FALSE and the
// base class is not asked.
BOOL CZUVITabbedControlBar::FloatTab(CWnd* pBar, int nTab, int nDockMethod, BOOL bHide)
{
    return GetTabCount() >= 2 && CZUVIBaseTabbedBar::FloatTab(pBar, nTab, nDockMethod, bHide);
}

// The top frame may cancel the close with a nonzero reply. With three visible tabs and tab 1
// active, only tab 1 is hidden; with one visible tab the whole bar is hidden as well.
void CZUVITabbedControlBar::CloseBar()
{
    const int nActive = m_pTabWnd != nullptr ? m_pTabWnd->GetActiveTab() : -1;
    CFrameWnd* pTopFrame = GetTopLevelPaneFrame();
    const LPARAM lActive = reinterpret_cast<LPARAM>(m_pTabWnd != nullptr ? m_pTabWnd->GetActiveWnd() : nullptr);
    if (pTopFrame != nullptr && pTopFrame->SendMessage(RUVO_ON_PRESS_CLOSE_BUTTON, 0, lActive) != 0)
        return;
    if (GetVisibleTabCount() == 1)
    {
        ShowBar(FALSE, FALSE, FALSE);
        RecalcFrameLayout();
    }
    if (nActive >= 0)
        m_pTabWnd->ShowTab(nActive, FALSE, TRUE, FALSE);
}
