/*
 * Keeps the window handles of tabbed panes in a static list, from a successful OnCreate to
 * OnDestroy. The static theme calls walk that list: ResetTabs copies the current theme's settings
 * into each pane and repaints it, while OnVisualThemeChanged only stores the id.
 */
#include "uilib/docking/ZUVITabbedControlBar.h"

#include "uilib/drawing/ZUVIVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVITabbedControlBar, CZUVIDockingControlBar)

int CZUVITabbedControlBar::s_nTabsStyle = 0;
// Handles are kept rather than pointers, so each use looks the object up again.
std::vector<HWND> CZUVITabbedControlBar::s_tabbedBars;

BEGIN_MESSAGE_MAP(CZUVITabbedControlBar, CZUVIDockingControlBar)
ON_WM_CREATE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

int CZUVITabbedControlBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIDockingControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    s_tabbedBars.push_back(GetSafeHwnd());
    ApplyThemeTabSettings();
    return 0;
}

void CZUVITabbedControlBar::OnDestroy()
{
    // The handle is removed before the base handler runs.
    s_tabbedBars.erase(std::remove(s_tabbedBars.begin(), s_tabbedBars.end(), GetSafeHwnd()), s_tabbedBars.end());
    CZUVIDockingControlBar::OnDestroy();
}

// Returns a fresh copy, so a pane created or destroyed while a caller loops doesn't disturb the
// loop. Handles without a permanent tabbed pane object are left out.
std::vector<CZUVITabbedControlBar*> CZUVITabbedControlBar::LiveTabbedBars()
{
    std::vector<CZUVITabbedControlBar*> bars;
    for (HWND hWnd : s_tabbedBars)
    {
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
    // A changed s_nTabsStyle reaches an existing pane only through this copy, so ResetTabs must
    // follow the change.
    m_nAppliedTabsStyle = s_nTabsStyle;
}

void CZUVITabbedControlBar::ResetTabs()
{
    for (CZUVITabbedControlBar* pBar : LiveTabbedBars())
    {
        // The settings come first because RDW_UPDATENOW paints before RedrawWindow returns.
        pBar->ApplyThemeTabSettings();
        pBar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

void CZUVITabbedControlBar::OnVisualThemeChanged(int nTheme)
{
    for (CZUVITabbedControlBar* pBar : LiveTabbedBars())
        pBar->m_nVisualTheme = nTheme;
}
