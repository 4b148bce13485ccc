#pragma once
// The customization sheet's last page: the toolbars' global switches (ScreenTips, shortcut keys,
// large icons, the Look 2000 style) and personalised menus, each taking effect at once.

#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"
#include "uilib/controls/basic/ZUVIStatic.h"

class CZUVIOptionsPage : public CZUVIPropertyPage
{
    DECLARE_DYNAMIC(CZUVIOptionsPage)

public:
    explicit CZUVIOptionsPage(BOOL bIsMenuBarExist = FALSE);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // Sheet options hide what the application does not offer; without basic commands or a menu
    // bar there are no personalised menus to set.
    void HidePersonalizedMenus();
    static void HideAndDisable(CWnd& wnd);

    afx_msg void OnShowTooltips();
    afx_msg void OnShowShortcutKeys();
    afx_msg void OnLargeIcons();
    afx_msg void OnLook2000();
    afx_msg void OnRecentlyUsedMenus();
    afx_msg void OnShowAllMenusAfterDelay();
    afx_msg void OnResetUsageData();
    afx_msg void OnVisualizations() {}
    DECLARE_MESSAGE_MAP()

    CZUVIButton m_wndVisualizations;
    CZUVIButton m_wndLook2000;
    CZUVIButton m_wndLargeIcons;
    CZUVIButton m_wndRecentlyUsedMenus;
    CZUVIButton m_wndResetUsage;
    CZUVIStatic m_wndPersonalizedHeading;
    CZUVIStatic m_wndPersonalizedLine;
    CZUVIButton m_wndShowAllMenusAfterDelay;
    CZUVIButton m_wndShowShortcutKeys;
    int m_bShowTooltips;
    int m_bShowShortcutKeys;
    int m_bRecentlyUsedMenus;
    int m_bShowAllMenusAfterDelay;
    int m_bLargeIcons;
    int m_bLook2000;
    BOOL m_bIsMenuBarExist;
};
