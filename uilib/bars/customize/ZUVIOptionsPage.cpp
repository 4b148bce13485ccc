/*
 * Shows the library's toolbar and menu settings as check boxes and changes them at the click. The
 * constructor copies the current settings into members and the data exchange shows them; a check
 * box's handler then reads the boxes back and passes on its own value. The settings are shared by
 * the whole program, not held per sheet. Boxes that make sense only with another one are enabled
 * and disabled along with it, and options that do not apply are hidden when the page opens.
 */
#include "uilib/bars/customize/ZUVIOptionsPage.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/customize/ZUVIToolbarCustomize.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

IMPLEMENT_DYNAMIC(CZUVIOptionsPage, CZUVIPropertyPage)

BEGIN_MESSAGE_MAP(CZUVIOptionsPage, CZUVIPropertyPage)
ON_BN_CLICKED(IDC_ZUVI_OPTIONS_TOOLTIPS, &CZUVIOptionsPage::OnShowTooltips)
ON_BN_CLICKED(IDC_ZUVI_OPTIONS_SHORTCUT_KEYS, &CZUVIOptionsPage::OnShowShortcutKeys)
ON_BN_CLICKED(IDC_ZUVI_OPTIONS_LARGE_ICONS, &CZUVIOptionsPage::OnLargeIcons)
ON_BN_CLICKED(IDC_ZUVI_OPTIONS_LOOK2000, &CZUVIOptionsPage::OnLook2000)
ON_BN_CLICKED(IDC_ZUVI_OPTIONS_RECENT_MENUS, &CZUVIOptionsPage::OnRecentlyUsedMenus)
ON_BN_CLICKED(IDC_ZUVI_OPTIONS_FULL_MENUS, &CZUVIOptionsPage::OnShowAllMenusAfterDelay)
ON_BN_CLICKED(IDC_ZUVI_OPTIONS_RESET_USAGE, &CZUVIOptionsPage::OnResetUsageData)
ON_BN_CLICKED(IDC_ZUVI_OPTIONS_VISUALIZATIONS, &CZUVIOptionsPage::OnVisualizations)
END_MESSAGE_MAP()

CZUVIOptionsPage::CZUVIOptionsPage(BOOL bIsMenuBarExist)
    : CZUVIPropertyPage(IDD_ZUVI_CUSTOMIZE_OPTIONS), m_bShowTooltips(CZUVIToolBar::s_bShowTooltips),
      m_bShowShortcutKeys(CZUVIToolBar::s_bShowShortcutKeys), m_bRecentlyUsedMenus(CZUVIToolBar::s_bRecentlyUsedMenus),
      m_bShowAllMenusAfterDelay(CZUVIToolBar::s_bShowAllMenusAfterDelay), m_bLargeIcons(CZUVIToolBar::IsLargeIcons()),
      m_bLook2000(CZUVIVisualManager::GetCurrentManager()->IsLook2000()), m_bIsMenuBarExist(bIsMenuBarExist)
{
}

// One UpdateData moves all six check states, so a handler also refreshes the members of the other
// boxes, though it passes on only its own. Controls that are enabled, disabled or hidden from code
// have a control member too.
void CZUVIOptionsPage::DoDataExchange(CDataExchange* pDX)
{
    CZUVIPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZUVI_OPTIONS_VISUALIZATIONS, m_wndVisualizations);
    DDX_Control(pDX, IDC_ZUVI_OPTIONS_LOOK2000, m_wndLook2000);
    DDX_Control(pDX, IDC_ZUVI_OPTIONS_LARGE_ICONS, m_wndLargeIcons);
    DDX_Control(pDX, IDC_ZUVI_OPTIONS_RECENT_MENUS, m_wndRecentlyUsedMenus);
    DDX_Control(pDX, IDC_ZUVI_OPTIONS_RESET_USAGE, m_wndResetUsage);
    DDX_Control(pDX, IDC_ZUVI_OPTIONS_PERSONALIZED, m_wndPersonalizedHeading);
    DDX_Control(pDX, IDC_ZUVI_OPTIONS_PERSONALIZED_LINE, m_wndPersonalizedLine);
    DDX_Control(pDX, IDC_ZUVI_OPTIONS_FULL_MENUS, m_wndShowAllMenusAfterDelay);
    DDX_Control(pDX, IDC_ZUVI_OPTIONS_SHORTCUT_KEYS, m_wndShowShortcutKeys);
    DDX_Check(pDX, IDC_ZUVI_OPTIONS_TOOLTIPS, m_bShowTooltips);
    DDX_Check(pDX, IDC_ZUVI_OPTIONS_SHORTCUT_KEYS, m_bShowShortcutKeys);
    DDX_Check(pDX, IDC_ZUVI_OPTIONS_RECENT_MENUS, m_bRecentlyUsedMenus);
    DDX_Check(pDX, IDC_ZUVI_OPTIONS_FULL_MENUS, m_bShowAllMenusAfterDelay);
    DDX_Check(pDX, IDC_ZUVI_OPTIONS_LARGE_ICONS, m_bLargeIcons);
    DDX_Check(pDX, IDC_ZUVI_OPTIONS_LOOK2000, m_bLook2000);
}

BOOL CZUVIOptionsPage::OnInitDialog()
{
    CZUVIPropertyPage::OnInitDialog();
    // The dependent boxes get their starting state here, after the base class has attached them;
    // later the click handlers keep it up to date.
    m_wndShowShortcutKeys.EnableWindow(m_bShowTooltips);
    m_wndShowAllMenusAfterDelay.EnableWindow(m_bRecentlyUsedMenus);
    // Personalized menus need both a list of basic commands and a menu bar; if either is missing
    // the group goes. This must follow the line above, which could otherwise enable a hidden box
    // again.
    if (CZUVIToolBar::GetBasicCommands().empty() || !m_bIsMenuBarExist)
        HidePersonalizedMenus();

    const auto* pSheet = DYNAMIC_DOWNCAST(CZUVIToolbarCustomize, GetParent());
    // With another kind of parent the flags are 0, which hides the 2000 look, as that has to be
    // asked for, but keeps large icons, which have to be ruled out.
    const UINT uiFlags = pSheet != nullptr ? pSheet->GetFlags() : 0;
    if ((uiFlags & CZUVIToolbarCustomize::OptionLook2000) == 0)
        HideAndDisable(m_wndLook2000);
    if ((uiFlags & CZUVIToolbarCustomize::OptionNoLargeIcons) != 0)
    {
        HideAndDisable(m_wndLargeIcons);
        // The cleared value is sent to the box at once; otherwise the next handler's UpdateData
        // would read the old check mark back. The toolbars themselves are switched only in
        // OnLargeIcons.
        m_bLargeIcons = FALSE;
        UpdateData(FALSE);
    }
    // Hidden whatever the sheet's flags are.
    HideAndDisable(m_wndVisualizations);
    return TRUE;
}

void CZUVIOptionsPage::HidePersonalizedMenus()
{
    for (CWnd* pWnd : {static_cast<CWnd*>(&m_wndPersonalizedHeading), static_cast<CWnd*>(&m_wndPersonalizedLine),
                       static_cast<CWnd*>(&m_wndRecentlyUsedMenus), static_cast<CWnd*>(&m_wndShowAllMenusAfterDelay),
                       static_cast<CWnd*>(&m_wndResetUsage)})
        HideAndDisable(*pWnd);
}

// Hiding alone is not enough: a dialog still reacts to the mnemonic of a hidden control unless it
// is disabled as well.
void CZUVIOptionsPage::HideAndDisable(CWnd& wnd)
{
    wnd.ShowWindow(SW_HIDE);
    wnd.EnableWindow(FALSE);
}

void CZUVIOptionsPage::OnShowTooltips()
{
    UpdateData();
    CZUVIToolBar::s_bShowTooltips = m_bShowTooltips;
    // Shortcut keys are shown inside tooltips, so the box is of use only while tooltips are on;
    // its own check mark is kept while it is disabled.
    m_wndShowShortcutKeys.EnableWindow(m_bShowTooltips);
}

void CZUVIOptionsPage::OnShowShortcutKeys()
{
    UpdateData();
    CZUVIToolBar::s_bShowShortcutKeys = m_bShowShortcutKeys;
}

void CZUVIOptionsPage::OnLargeIcons()
{
    UpdateData();
    // Goes through a function, not a plain flag as with the tooltip settings.
    CZUVIToolBar::SwitchLargeIcons(m_bLargeIcons);
}

void CZUVIOptionsPage::OnLook2000()
{
    UpdateData();
    CZUVIVisualManager::GetCurrentManager()->SetLook2000(m_bLook2000);
    // Repaints the main window and its children with the new look. Without RDW_UPDATENOW the
    // painting waits for the next paint messages.
    if (CWnd* pMainWnd = AfxGetMainWnd())
        pMainWnd->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CZUVIOptionsPage::OnRecentlyUsedMenus()
{
    UpdateData();
    // The delay applies only to menus that hide rarely used commands, so its box follows this one.
    m_wndShowAllMenusAfterDelay.EnableWindow(m_bRecentlyUsedMenus);
    CZUVIToolBar::s_bRecentlyUsedMenus = m_bRecentlyUsedMenus;
}

void CZUVIOptionsPage::OnShowAllMenusAfterDelay()
{
    UpdateData();
    CZUVIToolBar::s_bShowAllMenusAfterDelay = m_bShowAllMenusAfterDelay;
}

void CZUVIOptionsPage::OnResetUsageData()
{
    CString strQuestion;
    {
        // The inner block ends the resource object's life before the message box opens, so it
        // covers only the loading of the string.
        CZUVILocalResource localResource;
        strQuestion.LoadString(IDS_ZUVI_QUERY_RESET_USAGE);
    }
    // Any answer but Yes keeps the collected usage counts.
    if (ZUVIMessageBox(strQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES)
        CZUVIToolBar::GetCommandsUsage().Reset();
}
