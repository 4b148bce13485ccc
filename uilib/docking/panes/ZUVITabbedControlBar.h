#pragma once
// The tabbed pane with a tab window of the library's own kind. Every tabbed pane window is listed
// while it lives, so that a theme switch re-applies the theme's tab settings to all.

#include "uilib/docking/panes/ZUVIBaseTabbedBar.h"

#include <vector>

class CZUVITabbedControlBar : public CZUVIBaseTabbedBar
{
    DECLARE_SERIAL(CZUVITabbedControlBar)

public:
    explicit CZUVITabbedControlBar(BOOL bAutoDestroy = FALSE) : CZUVIBaseTabbedBar(bAutoDestroy) {}

    // The settings each tab window takes from the current theme, and the redraw.
    static void ResetTabs();
    // Tells every tabbed pane the application's new theme id.
    static void OnVisualThemeChanged(int nTheme);

    // Process-wide settings of the tab windows.
    static CRuntimeClass* s_pTabWndClass;
    static int s_nTabsStyle;
    static BOOL s_bTabsAtTop;

    BOOL RestoresTabLabels() const override { return FALSE; }
    BOOL FloatTab(CWnd* pBar, int nTab, int nDockMethod, BOOL bHide) override;
    BOOL DetachTab(CWnd* pBar, BOOL bHide) override;
    void GetTabAreas(CRect& rectTop, CRect& rectBottom) const override;
    BOOL IsTabLocationBottom() const override;
    // The close button closes only the active tab while other tabs are visible.
    void CloseBar() override;

    int GetTabsBorderSize() const { return m_nTabsBorderSize; }
    BOOL AreTabsFlat() const { return m_bTabsFlat; }
    BOOL AreCaptionsUpperCase() const { return m_bUpperCaseCaptions; }
    int GetTabsStyle() const { return m_nAppliedTabsStyle; }
    int GetVisualTheme() const { return m_nVisualTheme; }

protected:
    void ApplyThemeTabSettings();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    int m_nTabsBorderSize = 0;
    BOOL m_bTabsFlat = FALSE;
    BOOL m_bUpperCaseCaptions = FALSE;
    int m_nAppliedTabsStyle = 0;
    int m_nVisualTheme = 0;

private:
    static std::vector<HWND> s_tabbedBars;
    static std::vector<CZUVITabbedControlBar*> LiveTabbedBars();
};
