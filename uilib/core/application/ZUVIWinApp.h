#pragma once
// The base of the application object: the library's start-up and clean-up, and the visual theme
// chosen by theme id, remembered in the workspace's registry section.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcMap.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

#include <memory>

class CZUVIDockManager;
class CZUVIToolbarCustomize;
class CZUVIFileDialogEx;
class CZUVIMDIFrameWnd;
class CZUVIRibbonBar;
class CZUVITooltipManager;

// What a theme switch hands to the main frame's ribbon and MDI tabs.
struct CZUVIThemeOptions
{
    BOOL bScenicRibbon = FALSE;
    BOOL bRibbonMinimizeButton = FALSE;
    BOOL bSetAppButtonText = TRUE;
    CString strAppButtonText;
    int nMDITabStyle = 3;
    int nMDITabCloseButtonMode = 0;
    BOOL bMDITabAutoColor = FALSE;
    int nMDITabSetting4 = 0;
    int nMDITabSetting5 = TRUE;
    int nMDITabSetting6 = TRUE;
};

// How the application customizes its toolbars; handed to the main frame after its state loads.
struct CZUVICustomizationOptions
{
    BOOL bApplyToFrame = FALSE;
    UINT nCustomizeCommand = 0;
    CString strCustomizeLabel = L"Customize...";
    // Lets the theme draw the toolbars.
    BOOL bToolbarDrawing = FALSE;
    CSize sizeImage;
    CString strUserImagesPath;
    DWORD dwCustomizeFlags = 10;
};

class CZUVIWinApp : public CWinApp, public CZUVIWorkspace
{
    DECLARE_DYNAMIC(CZUVIWinApp)

public:
    typedef int ZUVI_VISUAL_THEME;
    // The theme ids: the theme class each installs, and its colour scheme where it has several.
    enum : ZUVI_VISUAL_THEME
    {
        ThemeWindowsNative,
        ThemeOffice2000,
        ThemeOfficeXP,
        ThemeOffice2003,
        ThemeVS2005,
        ThemeOffice2007Blue,
        ThemeOffice2007Black,
        ThemeOffice2007Silver,
        ThemeOffice2007Aqua,
        ThemeCarbon,
        ThemeVS2008,
        ThemeVS2010,
        ThemeScenic,
        ThemeOffice2010Blue,
        ThemeOffice2010Black,
        ThemeOffice2010Silver,
        ThemeVS2012Light,
        ThemeVS2012Dark,
        ThemeVS2012Blue,
        ThemeOffice2013White,
        ThemeOffice2013LightGray,
        ThemeOffice2013DarkGray,
        ThemeVS2013Light,
        ThemeVS2013Dark,
        ThemeVS2013Blue,
        ThemeOffice2016Colorful,
        ThemeOffice2016DarkGray,
        ThemeOffice2016White,
        ThemeOffice2016Black,
        ThemeVS2019Light,
        ThemeVS2019Dark,
        ThemeVS2019Blue,
        ThemeOffice2019Colorful,
        ThemeOffice2019DarkGray,
        ThemeOffice2019White,
        ThemeOffice2019Black,
    };
    static constexpr int LastVisualTheme = ThemeOffice2019Black;

    explicit CZUVIWinApp(LPCTSTR lpszAppName = nullptr);
    ~CZUVIWinApp() override;

    // --- visual themes ---
    void SetVisualTheme(ZUVI_VISUAL_THEME nTheme, CRuntimeClass* pThemeClass = nullptr);
    void AddVisualTheme(ZUVI_VISUAL_THEME nTheme, UINT nCommandID, CRuntimeClass* pThemeClass = nullptr,
                        BOOL bApply = FALSE);
    ZUVI_VISUAL_THEME GetVisualTheme() const { return m_nCurrentTheme; }
    int GetVisualThemeByCommand(UINT nCommandID) const;
    BOOL IsVisualThemeCommand(UINT nCommandID) const;
    void SetVisualThemeName(ZUVI_VISUAL_THEME nTheme, LPCTSTR lpszName);
    void SetVisualThemeName(ZUVI_VISUAL_THEME nTheme, UINT nStringID);
    void LoadDefaultVisualThemeNames();
    CString GetVisualThemeName(ZUVI_VISUAL_THEME nTheme) const;
    CString GetVisualThemeDescription(ZUVI_VISUAL_THEME nTheme) const;
    CString GetVisualThemeLabel(ZUVI_VISUAL_THEME nTheme) const;
    const CZUVIThemeOptions& GetThemeOptions() const { return m_themeOptions; }
    void SetThemeMenuCommand(UINT nCommandID) { m_nThemeMenuCommand = nCommandID; }

    // --- recent files ---
    virtual int GetRecentFileCount();
    virtual CString GetRecentFileName(int nIndex);
    virtual BOOL GetRecentFileDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir,
                                          BOOL bAtLeastName);
    virtual void OnBeforeThemeChange(CZUVIThemeOptions& options, CWnd* pMainWnd);
    virtual void OnAfterThemeChange(CWnd* pMainWnd);
    // Opens the customization sheet of the main frame; FALSE when the main window is no frame or
    // the sheet has no window.
    virtual BOOL ShowToolbarsCustomizeDialog();
    // Lets the application adjust the sheet before its window opens.
    virtual void OnBeforeCustomizeDialog(CZUVIToolbarCustomize*) {}
    // The library's file dialog for the document manager's prompts.
    virtual std::unique_ptr<CZUVIFileDialogEx> CreateFileDialog(BOOL bOpenFileDialog, DWORD dwFlags, CWnd* pParentWnd);

    // --- platform and workspace overrides ---
    // Installs the library's document manager when the library file dialog is wanted.
    BOOL InitApplication() override;
    BOOL InitInstance() override;
    int ExitInstance() override;
    // The library's message box, with the platform's owner, help context and default icons.
    int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL LoadState(LPCTSTR lpszSection = nullptr, CZUVIFrameImpl* pFrameImpl = nullptr) override;
    void BeforeSaveStateHook() override;

    BOOL m_bDpiAware = TRUE;
    BOOL m_bAccessibility = TRUE;
    BOOL m_bThemedMessageBoxes = TRUE;
    BOOL m_bLibraryFileDialog = FALSE;
    BOOL m_bTooltipManager = TRUE;
    BOOL m_bKeyboardManager = TRUE;
    BOOL m_bContextMenuManager = TRUE;
    BOOL m_bShellManager = TRUE;
    CZUVICustomizationOptions m_customizationOptions;
    BOOL m_bRememberTheme = TRUE;
    CString m_strThemeValueName = L"RecentVisualTheme";

    // Theme menu of the frames' popup menus
    // The themes of the theme list that have commands, as a menu built on first use; null without any.
    HMENU GetThemeMenu();

protected:
    CWnd* GetThemeTargetWindow() const;
    void ApplyThemeClass(ZUVI_VISUAL_THEME nTheme, CRuntimeClass* pThemeClass);
    // The frame's ribbon and MDI tabs take the new options; the frame's dock manager, or null.
    CZUVIDockManager* ApplyThemeToFrame(CWnd* pMainWnd);
    void ApplyThemeToMDITabs(CZUVIMDIFrameWnd& frame);
    void ApplyThemeToRibbon(CZUVIRibbonBar* pRibbon);
    void SaveCurrentTheme();
    void RegisterTooltipClass();
    DWORD* HelpContextSlot(HWND hOwner);
    BOOL HasThemeChoice() const { return m_themeCommands.GetCount() > 1; }

    ZUVI_VISUAL_THEME m_nCurrentTheme = 0;
    CWnd* m_pMainFrameBeingLoaded = nullptr;
    CMap<UINT, UINT, int, int> m_themeCommands;
    CMap<int, int, CRuntimeClass*, CRuntimeClass*> m_themeClasses;
    CMap<int, int, CString, LPCTSTR> m_themeNames;
    CZUVIThemeOptions m_themeOptions;
    UINT m_nThemeMenuCommand = 0;
    BOOL m_bLoadingDefaultNames = FALSE;
    CZUVIToolBarImages m_userImages;
    // Theme menu of the frames' popup menus
    CMenu m_themeMenu;
};

// The application object as a library application, or null.
CZUVIWinApp* ZUVIGetWinApp();
