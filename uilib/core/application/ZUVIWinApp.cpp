/*
 * Runs the application side of the library: the current visual theme, its names and commands,
 * start-up and shutdown, message boxes and saved state. Theme changes all go through
 * SetVisualTheme, which resets m_themeOptions, picks the palette and manager class, lets
 * OnBeforeThemeChange adjust the options and then pushes them to the main frame. LoadState brings
 * back the remembered theme before the base class loads the rest, OnCmdMsg switches themes from
 * registered commands, and SaveCurrentTheme writes the choice when state is saved and again on
 * exit. Theme ids are used as offsets into string ids and palette tables, so their order matters
 * throughout.
 */
#include "uilib/core/application/ZUVIWinApp.h"

#include "platform/mfc/MfcWnd.h"
#include "uilib/controls/shell/ZUVIFileDialogEx.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"
#include "uilib/core/application/ZUVIDocManager.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/tooltips/ZUVIToolTipCtrl.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/customize/ZUVIToolbarCustomize.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVITabbedControlBar.h"
#include "uilib/docking/taskspane/ZUVIThemeList.h"
#include "uilib/docking/taskspane/ZUVIThemeSelectorComboBox.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"
#include "uilib/themes/office2003/ZUVIVisualManager2003.h"
#include "uilib/themes/office2007/ZUVIVisualManager2007.h"
#include "uilib/themes/office2010/ZUVIVisualManager2010.h"
#include "uilib/themes/carbon/ZUVIVisualManagerCarbon.h"
#include "uilib/themes/scenic/ZUVIVisualManagerScenic.h"
#include "uilib/themes/office2013/ZUVIVisualManager2013.h"
#include "uilib/themes/vs2005/ZUVIVisualManagerVS2005.h"
#include "uilib/themes/vs2005/ZUVIVisualManagerVS2008.h"
#include "uilib/themes/vs2010/ZUVIVisualManagerVS2010.h"
#include "uilib/themes/vs2012/ZUVIVisualManagerVS2012.h"
#include "uilib/themes/officexp/ZUVIVisualManagerXP.h"
#include "uilib/themes/winxp/ZUVIWinXPVisualManager.h"

IMPLEMENT_DYNAMIC(CZUVIWinApp, CWinApp)

namespace
{
// Names are found by adding the theme's offset to these ids, so the strings must stay in the order
// of the theme ids.
constexpr UINT kFirstThemeNameID = 17348;       // Windows native to Office 2010 silver
constexpr UINT kOffice2013ThemeNameID = 17364;  // Office 2013 white to the last; the VS2012 palettes have none
// LoadDefaultVisualThemeNames takes a name table of exactly this size as already filled, so a
// change in the number of named themes has to be made here too.
constexpr int kDefaultThemeNameCount = 33;

// The ribbon gets a "File" application button, a minimize button and the scenic look.
void UseFileButton(CZUVIThemeOptions& options, int nCloseButtonMode)
{
    options.nMDITabCloseButtonMode = nCloseButtonMode;
    // Only prepared here: ApplyThemeToRibbon passes the text on when bSetAppButtonText is set as
    // well.
    options.strAppButtonText = L"File";
    options.bRibbonMinimizeButton = TRUE;
    options.bScenicRibbon = TRUE;
}

void UseOffice2003Tabs(CZUVIThemeOptions& options)
{
    options.nMDITabStyle = 4;
    options.nMDITabCloseButtonMode = 1;
    options.bMDITabAutoColor = TRUE;
}

// Sets only the fields in which a theme departs from the defaults. SetVisualTheme hands in freshly
// reset options, so nothing from the previous theme shows through, such as its File button after a
// change to Carbon.
void ChangeThemeOptions(int nTheme, CZUVIThemeOptions& options)
{
    using App = CZUVIWinApp;
    switch (nTheme)
    {
    case App::ThemeOffice2003:
    case App::ThemeOffice2007Blue:
    case App::ThemeOffice2007Black:
    case App::ThemeOffice2007Silver:
    case App::ThemeOffice2007Aqua:
        UseOffice2003Tabs(options);
        break;
    case App::ThemeVS2005:
    case App::ThemeVS2008:
        options.nMDITabStyle = 5;
        break;
    case App::ThemeVS2010:
        options.nMDITabCloseButtonMode = 3;
        options.nMDITabSetting5 = FALSE;
        break;
    // The scenic ribbon is used on any Windows, but the File text and the minimize button are
    // added from Windows 8 on.
    case App::ThemeScenic:
        UseOffice2003Tabs(options);
        if (ZUVIGlobalData.isWin8OrLater)
        {
            options.strAppButtonText = L"File";
            options.bRibbonMinimizeButton = TRUE;
        }
        options.bScenicRibbon = TRUE;
        break;
    // Blue and silver also take tab style 4 with automatic colors; black below shares the File
    // button but keeps the default tab style.
    case App::ThemeOffice2010Blue:
    case App::ThemeOffice2010Silver:
        options.bMDITabAutoColor = TRUE;
        options.nMDITabStyle = 4;
        UseFileButton(options, 1);
        break;
    case App::ThemeOffice2010Black:
        UseFileButton(options, 1);
        break;
    case App::ThemeVS2012Light:
    case App::ThemeVS2012Dark:
    case App::ThemeVS2012Blue:
    case App::ThemeVS2013Light:
    case App::ThemeVS2013Dark:
    case App::ThemeVS2013Blue:
    case App::ThemeVS2019Light:
    case App::ThemeVS2019Dark:
    case App::ThemeVS2019Blue:
        options.nMDITabSetting5 = FALSE;
        UseFileButton(options, 3);
        break;
    case App::ThemeOffice2013White:
    case App::ThemeOffice2013LightGray:
    case App::ThemeOffice2013DarkGray:
    case App::ThemeOffice2016Colorful:
    case App::ThemeOffice2016DarkGray:
    case App::ThemeOffice2016White:
    case App::ThemeOffice2016Black:
    case App::ThemeOffice2019Colorful:
    case App::ThemeOffice2019DarkGray:
    case App::ThemeOffice2019White:
    case App::ThemeOffice2019Black:
        options.nMDITabSetting5 = FALSE;
        options.nMDITabSetting4 = TRUE;
        UseFileButton(options, 1);
        break;
    // Themes without a case, such as Windows native, Carbon and Office 2000, run on the default
    // options.
    default:
        break;
    }
}

// The theme classes of the table come with the theme subsystems; until one is there its ids take
// the plain look of the base theme.
CRuntimeClass* TableThemeClass(int nTheme)
{
    using App = CZUVIWinApp;
    // Ids that differ only in color share a class; ApplyThemeStyle has told that class which
    // palette to use before it is installed.
    switch (nTheme)
    {
    case App::ThemeWindowsNative:
        return RUNTIME_CLASS(CZUVIWinXPVisualManager);
    case App::ThemeOffice2013White:
    case App::ThemeOffice2013LightGray:
    case App::ThemeOffice2013DarkGray:
        return RUNTIME_CLASS(CZUVIVisualManager2013);
    case App::ThemeOffice2016Colorful:
    case App::ThemeOffice2016DarkGray:
    case App::ThemeOffice2016White:
    case App::ThemeOffice2016Black:
        return RUNTIME_CLASS(CZUVIVisualManager2016);
    case App::ThemeOffice2019Colorful:
    case App::ThemeOffice2019DarkGray:
    case App::ThemeOffice2019White:
    case App::ThemeOffice2019Black:
        return RUNTIME_CLASS(CZUVIVisualManager2019);
    case CZUVIWinApp::ThemeOfficeXP:
        return RUNTIME_CLASS(CZUVIVisualManagerXP);
    case CZUVIWinApp::ThemeOffice2003:
        return RUNTIME_CLASS(CZUVIVisualManager2003);
    case CZUVIWinApp::ThemeOffice2007Blue:
    case CZUVIWinApp::ThemeOffice2007Black:
    case CZUVIWinApp::ThemeOffice2007Silver:
    case CZUVIWinApp::ThemeOffice2007Aqua:
        return RUNTIME_CLASS(CZUVIVisualManager2007);
    case CZUVIWinApp::ThemeOffice2010Blue:
    case CZUVIWinApp::ThemeOffice2010Black:
    case CZUVIWinApp::ThemeOffice2010Silver:
        return RUNTIME_CLASS(CZUVIVisualManager2010);
    case CZUVIWinApp::ThemeCarbon:
        return RUNTIME_CLASS(CZUVIVisualManagerCarbon);
    case CZUVIWinApp::ThemeVS2005:
        return RUNTIME_CLASS(CZUVIVisualManagerVS2005);
    case CZUVIWinApp::ThemeVS2008:
        return RUNTIME_CLASS(CZUVIVisualManagerVS2008);
    case CZUVIWinApp::ThemeVS2010:
        return RUNTIME_CLASS(CZUVIVisualManagerVS2010);
    case CZUVIWinApp::ThemeScenic:
        return RUNTIME_CLASS(CZUVIVisualManagerScenic);
    case CZUVIWinApp::ThemeVS2012Light:
    case CZUVIWinApp::ThemeVS2012Dark:
    case CZUVIWinApp::ThemeVS2012Blue:
        return RUNTIME_CLASS(CZUVIVisualManagerVS2012);
    case CZUVIWinApp::ThemeVS2013Light:
    case CZUVIWinApp::ThemeVS2013Dark:
    case CZUVIWinApp::ThemeVS2013Blue:
        return RUNTIME_CLASS(CZUVIVisualManagerVS2013);
    case CZUVIWinApp::ThemeVS2019Light:
    case CZUVIWinApp::ThemeVS2019Dark:
    case CZUVIWinApp::ThemeVS2019Blue:
        return RUNTIME_CLASS(CZUVIVisualManagerVS2019);
    default:
        return RUNTIME_CLASS(CZUVIVisualManager);
    }
}

// Themes with palette styles take theirs before the theme object is made, so it is built with it.
void ApplyThemeStyle(int nTheme)
{
    using VS2012 = CZUVIVisualManagerVS2012;
    // Indexed by the distance from a family's light id, so the order here must match the ids:
    // light, dark, blue.
    static const VS2012::PaletteStyle kStyles[] = {VS2012::Light, VS2012::Dark, VS2012::Blue};
    // The 2012, 2013 and 2019 families share one style setting, kept by the VS2012 class. Taking
    // ThemeVS2013Light as nFirst, an id one above it gives index 1, the dark palette.
    for (int nFirst : {CZUVIWinApp::ThemeVS2012Light, CZUVIWinApp::ThemeVS2013Light, CZUVIWinApp::ThemeVS2019Light})
    {
        if (nTheme >= nFirst && nTheme < nFirst + 3)
            VS2012::SetStyle(kStyles[nTheme - nFirst]);
    }
    using VS2007 = CZUVIVisualManager2007;
    // Must follow the id order blue, black, silver, aqua: an id two above ThemeOffice2007Blue
    // picks index 2, silver.
    static const int kSchemes2007[] = {VS2007::VS2007_LunaBlue, VS2007::VS2007_ObsidianBlack, VS2007::VS2007_Silver,
                                       VS2007::VS2007_Aqua};
    if (nTheme >= CZUVIWinApp::ThemeOffice2007Blue && nTheme <= CZUVIWinApp::ThemeOffice2007Aqua)
        VS2007::SetStyle(kSchemes2007[nTheme - CZUVIWinApp::ThemeOffice2007Blue]);
    using VS2010 = CZUVIVisualManager2010;
    // Here silver comes last, after black, at index 2.
    static const int kSchemes2010[] = {VS2010::Office2010_Blue, VS2010::Office2010_Black, VS2010::Office2010_Silver};
    if (nTheme >= CZUVIWinApp::ThemeOffice2010Blue && nTheme <= CZUVIWinApp::ThemeOffice2010Silver)
        VS2010::SetStyle(kSchemes2010[nTheme - CZUVIWinApp::ThemeOffice2010Blue]);
    // No table in between: the offset itself is the style number, 0 for white up to 2 for dark
    // gray, so the ids and the class's styles have to run in step.
    if (nTheme >= CZUVIWinApp::ThemeOffice2013White && nTheme <= CZUVIWinApp::ThemeOffice2013DarkGray)
        CZUVIVisualManager2013::SetStyle(nTheme - CZUVIWinApp::ThemeOffice2013White);
    // Office 2019 sets its palette through the 2016 class; both families have four ids, giving
    // styles 0 to 3.
    for (int nFirst : {CZUVIWinApp::ThemeOffice2016Colorful, CZUVIWinApp::ThemeOffice2019Colorful})
    {
        if (nTheme >= nFirst && nTheme < nFirst + 4)
            CZUVIVisualManager2016::SetStyle(nTheme - nFirst);
    }
}

// Smart docking for every theme but the three classic ones.
int DockingModeForTheme(int nTheme)
{
    // A range test, so it relies on the ids from Office 2000 to Office 2003 being consecutive.
    return nTheme >= CZUVIWinApp::ThemeOffice2000 && nTheme <= CZUVIWinApp::ThemeOffice2003
               ? CZUVIDockManager::DockingModeOutline
               : CZUVIDockManager::DockingModeSmart;
}

// Gives the numbered option fields their meaning for the tabs: 4 is document icons, 5 the creation
// flag and 6 tab tooltips.
MDITabSettings MDITabSettingsFrom(const CZUVIThemeOptions& options)
{
    MDITabSettings settings;
    settings.m_nTabStyle = options.nMDITabStyle;
    settings.m_nCloseButtonMode = options.nMDITabCloseButtonMode;
    settings.m_bAutoColor = options.bMDITabAutoColor;
    settings.m_bDocumentIcons = options.nMDITabSetting4;
    settings.m_bCreationFlag = options.nMDITabSetting5;
    settings.m_bTabTooltips = options.nMDITabSetting6;
    return settings;
}

// Help ids of prompts are offset into the framework's prompt range.
constexpr DWORD kHelpPromptContextBase = 0x30000;

// A box without an icon gets the exclamation mark for OK and OK/Cancel, the question mark for
// Yes/No and Yes/No/Cancel.
UINT WithDefaultIcon(UINT nType)
{
    // An icon chosen by the caller wins. Otherwise only the button bits decide and the other flags
    // are kept: MB_YESNO with MB_DEFBUTTON2, 0x104, becomes 0x124.
    if ((nType & MB_ICONMASK) != 0)
        return nType;
    switch (nType & MB_TYPEMASK)
    {
    case MB_OK:
    case MB_OKCANCEL:
        return nType | MB_ICONEXCLAMATION;
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return nType | MB_ICONQUESTION;
    // Other button sets, such as MB_RETRYCANCEL, stay without an icon.
    default:
        return nType;
    }
}

// A stored theme name is a description, a line feed and a label; this is the index of the line
// feed, or -1 when the name has just one part.
int DescriptionEnd(const CString& strName)
{
    return strName.Find(L'\n');
}
}  // namespace

// Null when the running application is not a CZUVIWinApp, so callers have to test the result.
CZUVIWinApp* ZUVIGetWinApp()
{
    return DYNAMIC_DOWNCAST(CZUVIWinApp, AfxGetApp());
}

CZUVIWinApp::CZUVIWinApp(LPCTSTR lpszAppName) : CWinApp(lpszAppName)
{
    // There is no main window yet, so this sets up the manager and options but skips the frame.
    // Overrides of the theme hooks in derived classes are not reached from a constructor.
    SetVisualTheme(ThemeWindowsNative);
}

CZUVIWinApp::~CZUVIWinApp()
{
    // The toolbar class holds a pointer to this object's member, which must be dropped before the
    // member goes. A set installed by someone else is left alone.
    if (CZUVIToolBar::GetUserImageSet() == &m_userImages)
        CZUVIToolBar::ReleaseUserImageSet();
}

// While LoadState runs, the frame being loaded may not be m_pMainWnd yet, so it is preferred once
// it has a window. The result can be null.
CWnd* CZUVIWinApp::GetThemeTargetWindow() const
{
    if (m_pMainFrameBeingLoaded != nullptr && m_pMainFrameBeingLoaded->GetSafeHwnd() != nullptr)
        return m_pMainFrameBeingLoaded;
    return m_pMainWnd;
}

void CZUVIWinApp::ApplyThemeClass(ZUVI_VISUAL_THEME nTheme, CRuntimeClass* pThemeClass)
{
    // A number out of range, for example from a stored value, changes neither the palette nor the
    // default manager.
    if (nTheme < ThemeWindowsNative || nTheme > LastVisualTheme)
        return;
    // The class is chosen in three steps: the argument, then the class registered with
    // AddVisualTheme, then the built-in table. A theme registered without a usable class has null
    // in the map and so falls through to the table.
    if (pThemeClass == nullptr)
        m_themeClasses.Lookup(nTheme, pThemeClass);
    if (nTheme == ThemeWindowsNative)
        CZUVIWinXPVisualManager::m_bThemedTabs = TRUE;
    ApplyThemeStyle(nTheme);
    CZUVIVisualManager::SetDefaultManager(pThemeClass != nullptr ? pThemeClass : TableThemeClass(nTheme));
    // Done before OnBeforeThemeChange is called, so the hook sees the theme's own values and has
    // the last word.
    ChangeThemeOptions(nTheme, m_themeOptions);
}

void CZUVIWinApp::SetVisualTheme(ZUVI_VISUAL_THEME nTheme, CRuntimeClass* pThemeClass)
{
    m_nCurrentTheme = nTheme;
    // Whatever was put into the options before is lost here; changes meant to last across themes
    // belong in OnBeforeThemeChange.
    m_themeOptions = CZUVIThemeOptions();
    CWnd* pMainWnd = GetThemeTargetWindow();
    // Remembered so that switching redraw off and on again stays paired for the same window.
    const BOOL bHasWindow = pMainWnd != nullptr && pMainWnd->GetSafeHwnd() != nullptr;
    if (bHasWindow)
        pMainWnd->SetRedraw(FALSE);

    ApplyThemeClass(nTheme, pThemeClass);
    // The options are complete but not yet applied, so what an override changes still reaches the
    // tabs and the ribbon.
    OnBeforeThemeChange(m_themeOptions, pMainWnd);
    // Without a window, or with a main window that is not one of the library's frames, there is no
    // dock manager to refresh.
    if (CZUVIDockManager* pDockManager = ApplyThemeToFrame(pMainWnd))
        pDockManager->RefreshBarFrames();
    CZUVITabbedControlBar::ResetTabs();
    CZUVIDockManager::SetDockingMode(DockingModeForTheme(nTheme), 0);

    // Redraw is still off, so changes made by an override appear in the same repaint as the theme.
    OnAfterThemeChange(pMainWnd);
    if (bHasWindow)
    {
        // Redraw must be on again before the layout and the repaint, since a window with redraw
        // off does not paint.
        pMainWnd->SetRedraw(TRUE);
        // Other main windows, such as a dialog, have no frame layout to recompute and are just
        // repainted.
        if (auto* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, pMainWnd))
            pFrame->RecalcLayout();
        // Switching redraw on does not bring back what was missed meanwhile, so the window, its
        // non-client frame and all children are invalidated and painted at once.
        pMainWnd->RedrawWindow(nullptr, nullptr,
                               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    CZUVITabbedControlBar::OnVisualThemeChanged(nTheme);
    CZUVIThemeSelectorComboBox::SyncAll(this);
}

// Returns the frame's dock manager so that SetVisualTheme can refresh the bar frames; null when
// there is no window or the frame is of another class.
CZUVIDockManager* CZUVIWinApp::ApplyThemeToFrame(CWnd* pMainWnd)
{
    if (pMainWnd == nullptr || pMainWnd->GetSafeHwnd() == nullptr)
        return nullptr;
    if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pMainWnd))
    {
        ApplyThemeToMDITabs(*pMDIFrame);
        ApplyThemeToRibbon(pMDIFrame->GetRibbonBar());
        return pMDIFrame->GetDockManager();
    }
    if (auto* pFrame = DYNAMIC_DOWNCAST(CZUVIFrameWnd, pMainWnd))
    {
        ApplyThemeToRibbon(pFrame->GetRibbonBar());
        return pFrame->GetDockManager();
    }
    return nullptr;
}

void CZUVIWinApp::ApplyThemeToRibbon(CZUVIRibbonBar* pRibbon)
{
    // A frame may have no ribbon, or one whose window has not been created.
    if (pRibbon == nullptr || pRibbon->GetSafeHwnd() == nullptr)
        return;
    pRibbon->SetScenicLook(m_themeOptions.bScenicRibbon, FALSE);
    pRibbon->EnableMinimizeButton(m_themeOptions.bRibbonMinimizeButton, FALSE);
    if (m_themeOptions.bSetAppButtonText && pRibbon->GetMainButton() != nullptr)
        pRibbon->GetMainButton()->SetScenicText(m_themeOptions.strAppButtonText);
    // The layout is recomputed once, after the look, the button and the text have all been set.
    pRibbon->RecalcLayout();
}

void CZUVIWinApp::ApplyThemeToMDITabs(CZUVIMDIFrameWnd& frame)
{
    const MDITabSettings settings = MDITabSettingsFrom(m_themeOptions);
    // Re-enables the tab mode the frame is already in so that it takes the new settings; a frame
    // with neither mode is not switched to tabs.
    if (frame.IsMDITabbedGroup())
        frame.EnableMDITabbedGroups(TRUE, settings);
    else if (frame.AreMDITabs())
        frame.EnableMDITabs(TRUE, settings);
}

void CZUVIWinApp::AddVisualTheme(ZUVI_VISUAL_THEME nTheme, UINT nCommandID, CRuntimeClass* pThemeClass, BOOL bApply)
{
    // A command stands for one theme, and registering it again replaces that theme; several
    // commands may lead to the same theme.
    m_themeCommands.SetAt(nCommandID, nTheme);
    // A class that is not a visual manager is stored as null, which makes ApplyThemeClass use the
    // table's class instead.
    const BOOL bIsTheme = pThemeClass != nullptr && pThemeClass->IsDerivedFrom(RUNTIME_CLASS(CZUVIVisualManager));
    m_themeClasses.SetAt(nTheme, bIsTheme ? pThemeClass : nullptr);
    // The class need not be passed along, as ApplyThemeClass finds it in the map entry just made.
    if (bApply)
        SetVisualTheme(nTheme);
}

// Gives -1 for a command not registered with AddVisualTheme, which OnCmdMsg reads as "not a theme
// command".
int CZUVIWinApp::GetVisualThemeByCommand(UINT nCommandID) const
{
    int nTheme = -1;
    return m_themeCommands.Lookup(nCommandID, nTheme) ? nTheme : -1;
}

// Tests the command of the theme menu itself, not those of single themes; 0 means that none is
// set, so command 0 does not match.
BOOL CZUVIWinApp::IsVisualThemeCommand(UINT nCommandID) const
{
    return m_nThemeMenuCommand != 0 && nCommandID == m_nThemeMenuCommand;
}

void CZUVIWinApp::SetVisualThemeName(ZUVI_VISUAL_THEME nTheme, LPCTSTR lpszName)
{
    CString strExisting;
    // While the defaults are being loaded, a name the application has already set is kept. At
    // other times the new name replaces the old one.
    if (m_bLoadingDefaultNames && m_themeNames.Lookup(nTheme, strExisting))
        return;
    m_themeNames.SetAt(nTheme, lpszName);
}

void CZUVIWinApp::SetVisualThemeName(ZUVI_VISUAL_THEME nTheme, UINT nStringID)
{
    CString strName;
    {
        // The inner block ends this object's life right after the string is loaded, before the
        // name is stored.
        CZUVILocalResource libraryResources;
        strName.LoadString(nStringID);
    }
    SetVisualThemeName(nTheme, strName);
}

void CZUVIWinApp::LoadDefaultVisualThemeNames()
{
    // Names set by the application count as well, so a partly filled table is still completed.
    if (m_themeNames.GetCount() == kDefaultThemeNameCount)
        return;
    // Makes SetVisualThemeName keep existing names until this function returns.
    const CZUVIScopedValue loadingDefaults(m_bLoadingDefaultNames, TRUE);
    // The third theme, at offset 2, takes string 17348 + 2 = 17350.
    for (int nTheme = ThemeWindowsNative; nTheme <= ThemeOffice2010Silver; ++nTheme)
        SetVisualThemeName(nTheme, kFirstThemeNameID + UINT(nTheme - ThemeWindowsNative));
    // Numbering starts afresh at 17364, so Office 2013 light gray, at offset 1, takes 17365. Ids
    // between the two loops get no default name.
    for (int nTheme = ThemeOffice2013White; nTheme <= LastVisualTheme; ++nTheme)
        SetVisualThemeName(nTheme, kOffice2013ThemeNameID + UINT(nTheme - ThemeOffice2013White));
}

CString CZUVIWinApp::GetVisualThemeName(ZUVI_VISUAL_THEME nTheme) const
{
    CString strName;
    // A theme without a name leaves the string empty.
    m_themeNames.Lookup(nTheme, strName);
    return strName;
}

CString CZUVIWinApp::GetVisualThemeDescription(ZUVI_VISUAL_THEME nTheme) const
{
    const CString strName = GetVisualThemeName(nTheme);
    const int nEnd = DescriptionEnd(strName);
    // For "Office 2007\nBlue" the line feed is at 11, so the first 11 characters, "Office 2007",
    // are the description. A name without a line feed has none.
    return nEnd < 0 ? CString() : strName.Left(nEnd);
}

CString CZUVIWinApp::GetVisualThemeLabel(ZUVI_VISUAL_THEME nTheme) const
{
    const CString strName = GetVisualThemeName(nTheme);
    const int nEnd = DescriptionEnd(strName);
    // In the same example the label starts at 12 and reads "Blue"; a name without a line feed is
    // all label.
    return nEnd < 0 ? strName : strName.Mid(nEnd + 1);
}

HMENU CZUVIWinApp::GetThemeMenu()
{
    // The menu is built once and reused, so a command registered later is not added to it. With no
    // commands yet the result is null and the next call tries again.
    if (m_themeMenu.GetSafeHmenu() != nullptr || m_themeCommands.IsEmpty())
        return m_themeMenu.GetSafeHmenu();
    CZUVIThemeList list;
    list.Fill();
    if (!m_themeMenu.CreatePopupMenu())
        return nullptr;
    // The outer loop gives the menu the order of the theme list, since a map has no useful order
    // of its own. A theme with two commands gets two items, and one without a command gets none.
    for (const int nTheme : list.GetThemes())
    {
        for (POSITION pos = m_themeCommands.GetStartPosition(); pos != nullptr;)
        {
            UINT nCommand = 0;
            int nCommandTheme = -1;
            m_themeCommands.GetNextAssoc(pos, nCommand, nCommandTheme);
            if (nCommandTheme == nTheme)
                m_themeMenu.AppendMenu(MF_STRING, nCommand, GetVisualThemeLabel(nTheme));
        }
    }
    return m_themeMenu.GetSafeHmenu();
}

int CZUVIWinApp::GetRecentFileCount()
{
    // Counts as 0 without a recent file list, which also makes GetRecentFileName return an empty
    // string before it touches the list.
    return m_pRecentFileList != nullptr ? m_pRecentFileList->GetSize() : 0;
}

CString CZUVIWinApp::GetRecentFileName(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetRecentFileCount())
        return CString();
    return (*m_pRecentFileList)[nIndex];
}

BOOL CZUVIWinApp::GetRecentFileDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir,
                                           BOOL bAtLeastName)
{
    if (m_pRecentFileList == nullptr)
        return FALSE;
    return m_pRecentFileList->GetDisplayName(strName, nIndex, lpszCurDir, nCurDir, bAtLeastName);
}

// Overrides can change the options before they reach the frame; the window is null while there is
// no main window.
void CZUVIWinApp::OnBeforeThemeChange(CZUVIThemeOptions&, CWnd*) {}

void CZUVIWinApp::OnAfterThemeChange(CWnd*) {}

// The feature flags are read here once, so a derived class has to set them before it calls this.
BOOL CZUVIWinApp::InitInstance()
{
    if (!CWinApp::InitInstance())
        return FALSE;
    if (m_bDpiAware)
        ZUVIGlobalData.SetDpiAware();
    if (m_bAccessibility)
        ZUVIGlobalData.EnableAccessibilitySupport();
    if (m_bContextMenuManager)
        InitContextMenuManager();
    if (m_bKeyboardManager)
        InitKeyboardManager();
    if (m_bShellManager)
        InitShellManager();
    if (m_bTooltipManager)
        InitTooltipManager();
    // Tests the global manager rather than the flag, so one that was created elsewhere gets the
    // library's tooltip class too.
    if (g_pTooltipManager != nullptr)
        RegisterTooltipClass();
    if (m_customizationOptions.bToolbarDrawing)
        CZUVIToolBar::SetDrawingMode(TRUE);
    return TRUE;
}

// Uses g_pTooltipManager without a test; InitInstance calls it only when there is one.
void CZUVIWinApp::RegisterTooltipClass()
{
    CZUVIToolTipParams params;
    params.m_bVislManagerTheme = TRUE;
    g_pTooltipManager->SetTooltipParams(0xFFFF, RUNTIME_CLASS(CZUVIToolTipCtrl), &params);
}

BOOL CZUVIWinApp::InitApplication()
{
    // Has to happen before document templates are added, because CWinApp makes a plain CDocManager
    // when it finds none. The application deletes the manager in its destructor, and one already
    // set is kept.
    if (m_bLibraryFileDialog && m_pDocManager == nullptr)
        m_pDocManager = new CZUVIDocManager;
    return CWinApp::InitApplication();
}

// The caller owns the dialog and is the one to show it.
std::unique_ptr<CZUVIFileDialogEx> CZUVIWinApp::CreateFileDialog(BOOL bOpenFileDialog, DWORD dwFlags, CWnd* pParentWnd)
{
    return std::make_unique<CZUVIFileDialogEx>(bOpenFileDialog, nullptr, nullptr, dwFlags, nullptr, pParentWnd);
}

int CZUVIWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt)
{
    if (!m_bThemedMessageBoxes)
        return CWinApp::DoMessageBox(lpszPrompt, nType, nIDPrompt);
    HWND hWndTop = nullptr;
    // GetSafeOwner may disable the top-level window above the owner; it then returns that window
    // in hWndTop, to be enabled again below.
    CWnd* pOwner = CWnd::GetSafeOwner(nullptr, &hWndTop);
    DWORD* pHelpContext = HelpContextSlot(pOwner != nullptr ? pOwner->GetSafeHwnd() : nullptr);
    // Kept so that the slot gets its earlier value back when the box closes. Meanwhile prompt 0x64
    // is stored as 0x30064.
    const DWORD savedHelpContext = *pHelpContext;
    *pHelpContext = nIDPrompt + kHelpPromptContextBase;
    const int result = ZUVIMessageBox(lpszPrompt, WithDefaultIcon(nType));
    *pHelpContext = savedHelpContext;
    // Null when GetSafeOwner disabled nothing.
    if (hWndTop != nullptr)
        ::EnableWindow(hWndTop, TRUE);
    return result;
}

// The help context that F1 reads while the box is up: the owner's when it keeps one, else the
// application's.
DWORD* CZUVIWinApp::HelpContextSlot(HWND hOwner)
{
    DWORD processId = 0;
    // The answer to the message is a raw pointer, valid only in the owner's address space, so a
    // window of another process is not asked.
    if (hOwner != nullptr && ::GetWindowThreadProcessId(hOwner, &processId) != 0 &&
        processId == ::GetCurrentProcessId())
    {
        // A window that does not handle the message answers 0, and the application's slot is used.
        if (auto* pSlot = reinterpret_cast<DWORD*>(::SendMessageW(hOwner, WM_HELPPROMPTADDR, 0, 0)))
            return pSlot;
    }
    // The result is never null, which lets DoMessageBox read and write through it without a test.
    return &m_dwPromptContext;
}

// Called both when state is saved and on exit; the second call just writes the current number
// again.
void CZUVIWinApp::SaveCurrentTheme()
{
    if (m_bRememberTheme && HasThemeChoice())
        WriteInt(m_strThemeValueName, m_nCurrentTheme);
}

int CZUVIWinApp::ExitInstance()
{
    // Saved first, while the command map and the library's shared data are still in place.
    SaveCurrentTheme();
    m_themeCommands.RemoveAll();
    ZUVICleanUpLibrary();
    return CWinApp::ExitInstance();
}

// Handles registered theme commands and the customize command without message map entries; other
// commands go to the base class.
BOOL CZUVIWinApp::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const int nTheme = GetVisualThemeByCommand(nID);
    const UINT nCustomize = m_customizationOptions.nCustomizeCommand;
    // A customize command of 0 means that none is configured.
    const BOOL bCustomize = nCustomize != 0 && nID == nCustomize;
    if (nTheme < 0 && !bCustomize)
        return CWinApp::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    if (nCode == int(CN_UPDATE_COMMAND_UI))
    {
        auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
        pCmdUI->Enable();
        // Marks the current theme's item and clears the mark on the others; the customize command
        // has no mark.
        pCmdUI->SetRadio(!bCustomize && nTheme == m_nCurrentTheme);
        return TRUE;
    }
    if (nCode == CN_COMMAND)
    {
        // With handler info the framework is only asking whether the command has a handler, to
        // decide if its item is enabled, so nothing may be carried out here.
        if (pHandlerInfo != nullptr)
            return TRUE;
        // Tested first, so an id registered for both purposes opens the dialog.
        if (bCustomize)
        {
            ShowToolbarsCustomizeDialog();
            return TRUE;
        }
        // Shows the wait cursor until the function returns, as the whole frame is repainted during
        // the change.
        CWaitCursor wait;
        SetVisualTheme(nTheme);
        return TRUE;
    }
    return CWinApp::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CZUVIWinApp::ShowToolbarsCustomizeDialog()
{
    // The dialog needs a frame window; without one, or without a main window, nothing is created.
    auto* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, m_pMainWnd);
    if (pFrame == nullptr)
        return FALSE;
    // The sheet deletes itself when its window goes, or at once when it cannot be made.
    auto* pSheet = new CZUVIToolbarCustomize(pFrame, TRUE, m_customizationOptions.dwCustomizeFlags);
    // User toolbars are offered only when an image size has been given in both directions.
    const CSize sizeImage = m_customizationOptions.sizeImage;
    if (sizeImage.cx != 0 && sizeImage.cy != 0)
        pSheet->EnableUserToolbars(TRUE);
    // The sheet has no window yet, so an override can still set it up.
    OnBeforeCustomizeDialog(pSheet);
    // The sheet may already be deleted when this returns, so it must not be used afterwards.
    return pSheet->CreateSheetWindow();
}

BOOL CZUVIWinApp::LoadState(LPCTSTR lpszSection, CZUVIFrameImpl* pFrameImpl)
{
    const CSize sizeImage = m_customizationOptions.sizeImage;
    if (pFrameImpl != nullptr && sizeImage.cx != 0 && sizeImage.cy != 0)
        pFrameImpl->SetImageSize(sizeImage);
    const CString& strUserImages = m_customizationOptions.strUserImagesPath;
    // If the file cannot be loaded, the toolbars keep the image set they have. The set is only
    // lent to them; the destructor takes it back.
    if (!strUserImages.IsEmpty() && m_userImages.LoadFromFile(strUserImages))
        CZUVIToolBar::SetUserImageSet(&m_userImages);
    // Lets GetThemeTargetWindow find this frame during the theme change below; cleared straight
    // afterwards.
    m_pMainFrameBeingLoaded = pFrameImpl != nullptr ? pFrameImpl->GetFrame() : nullptr;
    // The current theme is the fallback for a missing stored value, so it is then simply applied
    // again, this time to the frame.
    if (!m_bKeepTheme && m_bRememberTheme && HasThemeChoice())
        SetVisualTheme(GetInt(m_strThemeValueName, m_nCurrentTheme));
    m_pMainFrameBeingLoaded = nullptr;
    // Comes after the theme, so the saved state is loaded under the restored look; if it fails,
    // the theme stays changed.
    if (!CZUVIWorkspace::LoadState(lpszSection, pFrameImpl))
        return FALSE;
    if (pFrameImpl != nullptr)
        pFrameImpl->SetThemeMenuCommand(m_nThemeMenuCommand);
    return TRUE;
}

void CZUVIWinApp::BeforeSaveStateHook()
{
    SaveCurrentTheme();
}
