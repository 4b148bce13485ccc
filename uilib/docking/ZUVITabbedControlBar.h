#pragma once
// A docking pane whose client area is a tab window holding other panes. Every tabbed pane window
// is listed while it lives, so that a theme switch re-applies the theme's tab settings to all.

#include "uilib/docking/ZUVIDockingControlBar.h"

#include <vector>

class CZUVITabbedControlBar : public CZUVIDockingControlBar
{
    DECLARE_DYNCREATE(CZUVITabbedControlBar)

public:
    CZUVITabbedControlBar() = default;

    // The settings each tab window takes from the current theme, and the redraw.
    static void ResetTabs();
    // Tells every tabbed pane the application's new theme id.
    static void OnVisualThemeChanged(int nTheme);

    static int s_nTabsStyle;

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
