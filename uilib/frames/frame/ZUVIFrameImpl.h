#pragma once
// The shared part of every library frame window (single-document, MDI frame, MDI child, OLE
// in-place frames): its place in the library's frame list, its dock manager, its menu bar, its
// user-defined and torn-off toolbars, its themed non-client area, full-screen mode, input routing
// and the state persistence it runs through the workspace.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcList.h"
#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/frames/frame/ZUVIFullScreenImpl.h"

#include <memory>
#include <vector>

class CDockState;
class CFrameWnd;
class CZUVIBaseControlBar;
class CZUVIDockManager;
class CZUVIDockingControlBar;
class CZUVIFrameCaptionButton;
class CZUVILightBoxDialog;
class CZUVIMenuBar;
class CZUVIMiniFrameWnd;
class CZUVIPopupMenu;
class CZUVIRibbonBar;
class CZUVIRibbonBackstageView;
class CZUVIRibbonFrameCaptionBar;
class CZUVIShadowManager;
class CZUVIToolBar;

class CZUVIFrameImpl
{
    friend class CZUVIFullScreenImpl;

public:
    explicit CZUVIFrameImpl(CFrameWnd* pFrame);
    virtual ~CZUVIFrameImpl();
    CZUVIFrameImpl(const CZUVIFrameImpl&) = delete;
    CZUVIFrameImpl& operator=(const CZUVIFrameImpl&) = delete;

    // Every library frame window while it lives. UI thread only.
    static const std::vector<CFrameWnd*>& GetFrameList() { return s_frames; }
    void RegisterFrame();
    void UnregisterFrame();
    // Takes the caption and border styles the frame window was created with.
    void OnFrameCreated();

    CFrameWnd* GetFrame() const { return m_pFrame; }
    void SetDockManager(CZUVIDockManager* pDockManager) { m_pDockManager = pDockManager; }
    CZUVIDockManager* GetDockManager() const { return m_pDockManager; }
    CZUVIRibbonBar* GetRibbonBar() const { return m_pRibbonBar; }
    // A main ribbon takes the place of a frame caption bar.
    void SetRibbonBar(CZUVIRibbonBar* pRibbonBar);
    // Lists the bar with the frame's dock manager; a main ribbon becomes the frame's ribbon.
    BOOL AddControlBar(CZUVIBaseControlBar* pBar);
    // The frame caption bar: a ribbon bar that only draws the frame's caption, for a frame without a
    // ribbon. It is made of the given class (null: the library's own) and takes the given flag.
    struct CaptionBarOptions
    {
        CRuntimeClass* pBarClass = nullptr;
        int nCaptionFlag = 1;
    };
    // FALSE when nothing changed: switching on beside a ribbon or a caption bar, a class that is no
    // caption bar, or switching off without one.
    BOOL EnableCaptionBar(BOOL bEnable, const CaptionBarOptions* pOptions = nullptr);
    // Makes the window of a caption bar enabled before the frame window existed.
    void CreatePendingCaptionBar();
    // The frame's window is going: the caption bar goes before the frame's other children, while the
    // dock manager still knows it.
    void EndCaptionBar();
    CZUVIRibbonFrameCaptionBar* GetCaptionBar() const { return m_pCaptionBar.Get(); }
    // The ribbon has a visible window and draws the frame's caption.
    BOOL IsRibbonCaption() const;
    // Whether the theme skins this frame's non-client area, taken when the frame is built; the
    // theme's later answers do not change a frame already made.
    void TakeThemeSkinning();
    BOOL IsSkinnedNcArea() const { return m_bSkinnedNcArea; }
    UINT GetDefaultResourceID() const { return m_nIDDefaultResource; }

    // --- wide spacing of the ribbon, kept with the frame's state ---
    void SetWideSpacing(int nMode);
    int GetWideSpacing() const { return m_nWideSpacing; }

    // --- user-defined toolbars: ids first to last, saved under the profile path ---
    BOOL InitUserToolbars(LPCTSTR lpszRegEntry, UINT uiUserToolbarFirst, UINT uiUserToolbarLast);
    CZUVIToolBar* CreateUserToolbar(LPCTSTR lpszName);
    BOOL DeleteUserToolbar(CZUVIToolBar* pToolBar);
    BOOL LoadUserToolbars();
    BOOL SaveUserToolbars(BOOL bFrameBarsOnly);
    BOOL IsUserToolbar(const CZUVIToolBar* pToolBar) const;
    const CObList& GetUserToolbars() const { return m_listUserDefinedToolbars; }

    // --- toolbars torn off menus: the frame owns every bar in its list and ends it at its end; a bar
    // whose class deletes it with its window leaves the list as it goes ---
    void AddTornOffBar(CZUVIToolBar* pToolBar);
    // Hands the bar back to the caller, who then ends it.
    void RemoveTornOffBar(CZUVIToolBar* pToolBar);
    // The listed bar with this control id that still has its window; null when none has.
    CZUVIToolBar* FindTornOffBar(int nID) const;
    // The frame implementation that keeps the torn-off bars of a main frame (frame, MDI frame or
    // either OLE in-place frame); null for any other window.
    static CZUVIFrameImpl* GetTornOffBarKeeper(CWnd* pFrame);
    // A main frame's own word on a bar torn off one of its menus; other frames take every bar.
    static BOOL AllowTornOffToolbar(CWnd* pFrame, CZUVIPopupMenu* pMenu, CZUVIToolBar* pToolBar);
    BOOL LoadTornOffBars();
    // The shown bars, stored whole in place of the set saved before; FALSE leaves that set as it was.
    BOOL SaveTornOffBars(BOOL bFrameBarsOnly);
    const CObList& GetTornOffBars() const { return m_listTornOffToolbars; }

    // --- docking layout ---
    BOOL LoadDockingState(LPCTSTR lpszSectionName);
    // Applies the loaded layout and the platform's record of the bars.
    void ApplyDockingState(const CDockState& state);
    // The platform's record of the frame's bars; empty without a dock manager.
    void GetDockState(CDockState& state) const;
    // TRUE when the record names only bars the frame has.
    BOOL IsDockStateValid(const CDockState& state) const;
    BOOL SaveDockingState(LPCTSTR lpszSectionName);
    // The dock manager carves the client area and an open backstage view covers it; the frame places
    // its view in what the bars leave.
    void RecalcLayout();

    // --- frame life and persistence ---
    // Before the platform loads the frame's resources: the default resource id and the toolbars'
    // icon size, so that bars are created with the right sizes.
    void OnBeforeLoadFrame(UINT nIDResource);
    void LoadLargeIconsOption();
    // The frame's UI state comes from the workspace once the frame is loaded and goes back to it
    // when the frame closes.
    void OnLoadFrame();
    void OnCloseFrame();
    // A close that comes while dialogs run their modal loops over the frame (it is disabled under
    // them) cannot destroy it there: the handler that opened them goes on once they return. The
    // dialogs are cancelled, innermost first, and the close is posted again for after them; one
    // that refuses keeps the frame open. TRUE when the close is not to go on now.
    BOOL PutCloseAfterDialogs();
    BOOL IsLoadingFrame() const { return m_bLoadingFrame; }
    void SetLoadingFrame(BOOL bLoading) { m_bLoadingFrame = bLoading; }
    // The stored placement applied to the creation structure, before the window exists.
    void RestorePosition(CREATESTRUCT& cs);
    // Computes the normal rectangle, flags and show command and hands them to the workspace.
    BOOL StoreWindowPlacement();
    void SetImageSize(CSize sizeImage) { m_sizeCustomizeImage = sizeImage; }
    CSize GetImageSize() const { return m_sizeCustomizeImage; }
    void SetThemeMenuCommand(UINT nCommandID) { m_nThemeMenuCommand = nCommandID; }
    UINT GetThemeMenuCommand() const { return m_nThemeMenuCommand; }
    // Options pushed into the frame by the workspace: the customize command and its text, and the
    // bars-menu placeholder command with its option.
    void ApplyToolbarOptions(UINT uiCustomizeCmd, LPCTSTR lpszCustomizeText, UINT uiBarsMenuCmd = 0,
                             BOOL bToolbarsOnly = FALSE);
    UINT GetBarsMenuCommand() const { return m_nBarsMenuCommand; }
    BOOL CanSaveState() const;
    void EnableStateSaving(BOOL bEnable) { m_bCanSaveState = bEnable; }
    void SetDetachedMDIFrame(BOOL bDetached) { m_bDetachedMDIFrame = bDetached; }
    BOOL IsDetachedMDIFrame() const { return m_bDetachedMDIFrame; }

    BOOL m_bLoadDockState = TRUE;

    // Menu bar
    // Creates a menu bar for a frame that still has a platform menu, when the frame has none yet.
    BOOL CreateMenuBarIfNeeded();
    // The bar takes over the frame's menu: the frame's own menu line goes and the bar shows it.
    void OnMenuBarCreated(CZUVIMenuBar* pMenuBar);
    CZUVIMenuBar* GetMenuBar() const { return m_pMenuBar; }
    // F10 activates the menu bar, Alt+letter opens the menu of that mnemonic, and keys pressed while
    // a menu is open go to that menu; TRUE when the key was taken. Alt alone is noted for its release.
    BOOL ProcessMenuBarKey(const MSG* pMsg);
    BOOL ProcessHiddenMenuBarKey(const MSG* pMsg);
    // Shows and activates a hidden menu bar that is shown on demand; FALSE when it stays hidden.
    BOOL ShowMenuBarOnDemand();

    // Frame life
    // The platform has a status prompt for no command of this id: the application's registered text.
    BOOL GetCommandPrompt(UINT nID, CString& strPrompt) const;
    void OnActivateApp(BOOL bActive);
    void OnDeactivateFrame();
    void UpdateShadow(BOOL bActive);
    void SendMessageToViews(UINT message, WPARAM wParam, LPARAM lParam);
    void OnDwmCompositionChanged();
    BOOL IsPrintPreview() const;
    virtual BOOL IsSystemFrameDrawing() const;

    // Full-screen
    CZUVIFullScreenImpl& GetFullScreenImpl() { return m_fullScreen; }
    BOOL IsFullScreen() const { return m_fullScreen.IsFullScreen(); }
    void SendFullScreenCommand();
    // Removes (restore FALSE) or gives back (TRUE) the frame's caption (bit 1) and border (bit 2)
    // styles; what was removed is remembered.
    void SaveAndRemoveFrameStyles(BOOL bRestore, DWORD dwWhich = 3);

    // Non-client area
    enum CaptionButtonHit : UINT
    {
        HitClose = 19,
        HitMaximize = 26,
        HitMinimize = 27
    };
    // Sets up the frame's styles, region, shadow and caption buttons for the current theme.
    void OnChangeVisualManager();
    BOOL IsSkinned() const;
    BOOL IsNcDrawnByFrame() const;
    // The non-client and caption messages the SDI and MDI frames handle alike; TRUE when handled,
    // with the message's result.
    BOOL OnFrameMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& lResult);
    BOOL OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    UINT OnNcHitTest(CPoint ptScreen);
    BOOL OnNcPaint();
    BOOL OnNcActivate(BOOL bActive);
    void OnNcMouseMove(UINT nHitTest, CPoint ptScreen);
    void OnMouseMove(CPoint ptClient);
    void TrackCaptionButtons(CPoint ptScreen);
    void OnNcLButtonDown(CPoint ptScreen);
    void OnNcLButtonUp(CPoint ptScreen);
    void UpdateCaptionButtons();
    void ReleaseCaptionButtons();
    void RedrawCaptionButton(CZUVIFrameCaptionButton* pButton);
    CZUVIFrameCaptionButton* FindCaptionButton(UINT nHit) const;
    const std::vector<std::unique_ptr<CZUVIFrameCaptionButton>>& GetCaptionButtons() const { return m_captionButtons; }
    void UpdateWindowRegion(const WINDOWPOS* lpwndpos);
    CRect GetCaptionRect() const;
    // The monitor's work area relative to the monitor's origin, less room for an auto-hide taskbar.
    CRect GetMaximizedRect(HMONITOR hMonitor) const;
    // The edge (ABE_*) of a taskbar on the monitor rectangle given; -1 without one. bAutoHide tells
    // whether it auto-hides.
    static int GetAutoHideTaskbarEdge(const CRect& rectMonitor, BOOL& bAutoHide);
    void LimitMaximizedSize(int& cx, int& cy);
    void OnGetMinMaxInfo(MINMAXINFO* pMMI);
    // TRUE when the frame handled the change itself (the platform's handling already ran).
    BOOL OnWindowPosChanging(WINDOWPOS* lpwndpos);
    void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    BOOL OnStyleChanging(int nStyleType, STYLESTRUCT* lpStyleStruct);
    void OnStyleChanged(int nStyleType, STYLESTRUCT* lpStyleStruct);
    void OnSysCommand(UINT nID);
    void OnSetText();

    // Input routing
    BOOL ProcessKeyboard(int nKey, BOOL* pbProcessAccel = nullptr);
    BOOL ProcessSysKeyUp(WPARAM wParam, LPARAM lParam);
    BOOL ProcessMouseClick(UINT message, CPoint ptScreen, HWND hWnd);
    // A click on the ribbon while its backstage view is open closes the view; TRUE when the click
    // was on a button that would open it again, which then takes no click.
    BOOL CloseBackstageByClick(CPoint ptScreen, HWND hWnd);
    // A click ends the ribbon's key tips and may end a light box; TRUE when the light box refused.
    BOOL LeaveRibbonModesByClick(CPoint ptScreen);
    // A click elsewhere hides a menu bar shown on demand and takes the focus from the menu bar.
    void DeactivateMenuBarByClick(UINT message, HWND hWnd);
    // During customization or with Alt held, a click on a toolbar's hosted control goes to the
    // toolbar, which moves the button; TRUE when it went there.
    BOOL PassClickToHostingToolbar(CPoint ptScreen, HWND hWnd);
    // The skinned caption's system menu on a right-button release; TRUE when it opened.
    BOOL OpenSkinnedSystemMenu(UINT message, CPoint ptScreen, HWND hWnd);
    // A click while a popup menu is open: TRUE when the menu handling took it.
    BOOL ProcessPopupMenuClick(CPoint ptScreen, HWND hWnd);
    BOOL ProcessClickOutsideMenu(CZUVIPopupMenu& menu, CPoint ptScreen, HWND hWnd);
    // Where the point lies for the menus that the sub-menu opened from, nearest first; outside when
    // it lies outside all of them (or the menu has no parent).
    static int ClassifyByParentMenus(const CZUVIPopupMenu& menu, CPoint ptScreen);
    BOOL CloseMenusAndTakeFocus(CZUVIPopupMenu& menu);
    BOOL CloseMenusForClickOutside(CZUVIPopupMenu& menu, CPoint ptScreen, HWND hWnd);
    BOOL ProcessMouseMove(CPoint ptScreen);
    BOOL ProcessMouseWheel(WPARAM wParam, LPARAM lParam);
    void ResetToolbarsHotState();
    static BOOL IsPlainF1Key(const MSG* pMsg);
    // The questions floating frames and panes ask the library frame they belong to (MDI, SDI,
    // in-place or in-place document frame); other windows allow both.
    static BOOL AllowsMiniFrameMaximize(CWnd* pFrame, CZUVIMiniFrameWnd& miniFrame);
    static BOOL AllowsPaneClose(CWnd* pFrame, CZUVIDockingControlBar& pane);
    // What a library frame's pre-translation does before the platform's own, for SDI and MDI
    // frames alike: the message is taken, goes on to the platform, or goes on without accelerators.
    enum class PreTranslation
    {
        Taken,
        ToPlatform,
        NoAccelerators,
    };
    PreTranslation PreTranslateFrameMessage(MSG* pMsg);
    BOOL IsMenuActive() const;
    BOOL OnShowPopupMenu(CZUVIPopupMenu* pMenuPopup);
    // The toolbar's default buttons that are no longer on it, as unchecked items that put them back
    // (the frames' customize-menu slot).
    static void AddDefaultButtonsToCustomizeMenu(CZUVIPopupMenu& menu, CZUVIToolBar& bar);
    BOOL CyclePaneFocus(BOOL bPrevious, CFrameWnd* pFrame);
    BOOL ShowWindowsNavigator(BOOL bPrevious);
    void EnableWindowsNavigator(BOOL bEnable) { m_bWindowsNavigatorEnabled = bEnable; }
    void SetWindowsNavigatorCommands(UINT nNext, UINT nPrevious)
    {
        m_nNavigatorNextCommand = nNext;
        m_nNavigatorPreviousCommand = nPrevious;
    }
    // Windows navigator
    // The popup window of the open navigator, or null.
    HWND GetWindowsNavigatorWnd() const { return ::IsWindow(m_hWndNavigator) ? m_hWndNavigator : nullptr; }
    BOOL IsNavigatingBackward() const { return m_bNavigatorBackward; }
    void CloseWindowsNavigator();
    // Key tips
    // Alt, F10 and Alt-held keys go to the ribbon's key tips, and Ctrl+F1 minimizes the ribbon;
    // TRUE when the ribbon took the key.
    BOOL ProcessRibbonKey(const MSG* pMsg);
    // Ribbon bar
    // Tells the ribbon the frame's new size: a frame too small for it hides the ribbon body.
    void OnRibbonFrameSizeChanged();
    // Backstage view: the frame keeps the view over its client area while it is shown.
    void SetBackstageView(CZUVIRibbonBackstageView* pView);
    CZUVIRibbonBackstageView* GetBackstageView() const { return m_pBackstageView; }
    // Sends (or posts) the open view its close; TRUE when a view was open.
    BOOL CloseBackstageView(BOOL bPost = FALSE);
    void FocusBackstageView();
    // Context help with the toolbars in help mode meanwhile.
    void RunToolbarHelpMode();
    BOOL IsInToolbarHelpMode() const { return m_bInToolbarHelpMode; }
    // A help call with no context while that mode runs starts it again instead: TRUE when taken.
    BOOL TakeHelpCall(DWORD_PTR dwData);
    // The help command while a ribbon element has the keyboard focus asks for that element's help;
    // TRUE when taken.
    BOOL ShowRibbonElementHelp();
    // Light box: the frame shows at most one; a modal one refuses a newcomer, another gives way
    // (ended with result 1). FALSE when refused.
    BOOL SetLightBoxDialog(CZUVILightBoxDialog* pDialog);
    // TRUE without a light box; FALSE when the light box refused to end.
    BOOL CloseLightBoxDialog(int nResult = IDCANCEL, BOOL bRestoreFrame = TRUE);
    CZUVILightBoxDialog* GetLightBoxDialog() const { return m_pLightBoxDialog; }
    // The light box forgets the frame only when it is the one the frame shows.
    void ForgetLightBoxDialog(const CZUVILightBoxDialog* pDialog);
    // Sizing, restoring and caption clicks keep a shown light box above the frame's windows.
    void BringLightBoxToTop() const;
    // After the frame moved or changed size the light box is laid out over it again.
    void RepositionLightBox(const WINDOWPOS* lpwndpos) const;

protected:
    void DeleteUserToolbars();
    void DeleteTornOffBars();
    CZUVIToolBar* FindUserToolbar(int nID) const;
    // A user toolbar window with its style and docking, handed to the dock manager.
    CZUVIToolBar* CreateUserToolbarWindow(int nID);
    void AdoptUserToolbar(CZUVIToolBar* pToolBar);
    void FloatNewUserToolbar(CZUVIToolBar* pToolBar);
    void AdoptLoadedBar(CZUVIToolBar* pToolBar);
    CString TornOffProfilePath() const;
    // Non-client area
    void ApplyFrameShadow();
    void ApplySkinnedFrame();
    void RemoveCaptionBar();
    void ReframeAfterCaptionChange();
    void RestoreSystemFrame();
    void NudgeFrame();
    CPoint ScreenToWindowPoint(CPoint ptScreen) const;
    BOOL IsMDIChildFrame() const { return m_bMDIChild; }

    CFrameWnd* m_pFrame;
    CZUVIDockManager* m_pDockManager = nullptr;
    // The application's bar, which may go first through a public call (its class may delete it with
    // its window): the frame reads it as null once it has gone.
    CWndEndRef<CZUVIRibbonBar> m_pRibbonBar;
    // The bar's class, the application's choice, may delete it with its window.
    CWndEndOwner<CZUVIRibbonFrameCaptionBar> m_pCaptionBar;
    UINT m_nIDDefaultResource = 0;
    int m_nWideSpacing = 0;
    int m_nUserToolbarFirst = -1;
    int m_nUserToolbarLast = -1;
    CObList m_listUserDefinedToolbars;
    CObList m_listTornOffToolbars;
    CString m_strControlBarRegEntry;
    CSize m_sizeCustomizeImage;
    UINT m_nThemeMenuCommand = 0;
    UINT m_nBarsMenuCommand = 0;
    BOOL m_bBarsMenuToolbarsOnly = FALSE;
    BOOL m_bCanSaveState = TRUE;
    BOOL m_bDetachedMDIFrame = FALSE;
    BOOL m_bLoadingFrame = FALSE;
    BOOL m_bSkinnedNcArea = FALSE;
    // Menu bar
    // The application's bar, or the frame's own when it made one (owned then): as the ribbon.
    CWndEndRef<CZUVIMenuBar> m_pMenuBar;
    BOOL m_bMenuBarOwned = FALSE;
    HMENU m_hDefaultMenu = nullptr;
    BOOL m_bAltAlone = FALSE;
    // Full-screen
    CZUVIFullScreenImpl m_fullScreen;
    DWORD m_dwRemovedStyles = 0;
    // Non-client area
    std::vector<std::unique_ptr<CZUVIFrameCaptionButton>> m_captionButtons;
    BOOL m_bCaptionTrackingSuspended = FALSE;
    UINT m_nHotCaptionButton = 0;
    UINT m_nPressedCaptionButton = 0;
    CRect m_rectRedraw;
    BOOL m_bWindowRgn = FALSE;
    BOOL m_bHadBorder = FALSE;
    BOOL m_bHasCaption = TRUE;
    BOOL m_bMDIChild = FALSE;
    BOOL m_bInPlaceActive = FALSE;
    BOOL m_bKeepsPlatformMenu = FALSE;
    BOOL m_bUpdatingRegion = FALSE;
    BOOL m_bThemeDrawsCaption = FALSE;
    CRect m_rectMaximized;
    BOOL m_bInWindowPosChanging = FALSE;
    BOOL m_bInThemeChange = FALSE;
    BOOL m_bStylesChangedByFrame = FALSE;
    std::unique_ptr<CZUVIShadowManager> m_pShadowManager;
    // Input routing
    BOOL m_bWindowsNavigatorEnabled = FALSE;
    UINT m_nNavigatorNextCommand = 0;
    UINT m_nNavigatorPreviousCommand = 0;
    // Windows navigator
    HWND m_hWndNavigator = nullptr;
    BOOL m_bNavigatorBackward = FALSE;
    // Backstage view
    CZUVIRibbonBackstageView* m_pBackstageView = nullptr;
    CZUVILightBoxDialog* m_pLightBoxDialog = nullptr;
    BOOL m_bInToolbarHelpMode = FALSE;

private:
    // Every view among the frame's own children, for the time no view is active.
    void SendMessageToChildViews(UINT message, WPARAM wParam, LPARAM lParam);
    static std::vector<CFrameWnd*> s_frames;

    // Grows the client rectangle over the bottom border when the ribbon status bar takes it, and
    // tells the status bar.
    void ExtendStatusBarIntoBorder(CRect& rect);

    PreTranslation PreTranslateKeyDown(const MSG* pMsg);
    // A menu holding the bars placeholder command shows the list of bars instead; FALSE refuses it.
    BOOL FillBarsPlaceholderMenu(CZUVIPopupMenu& menu);
    PreTranslation PreTranslateSysKeyOrMenu(const MSG* pMsg);
    // Placeholder menus: a menu holding the theme placeholder command shows the application's themes.
    BOOL FillThemePlaceholderMenu(CZUVIPopupMenu& menu);
    // The menu lies below the Add or Remove Buttons item of a toolbar's customize menu.
    static BOOL IsAddRemoveButtonsMenu(CZUVIPopupMenu& menu);
    // The toolbar such a menu stands for, or null.
    static CZUVIToolBar* FindAddRemoveButtonsBar(CZUVIPopupMenu& menu);
    // One checked item per button of the toolbar.
    static void BuildAddRemoveButtonsMenu(CZUVIPopupMenu& menu, CZUVIToolBar& bar);
    // The customize-menu slot of the frame's own class; FALSE for other frames.
    BOOL DispatchShowCustomizeMenu(CZUVIPopupMenu& menu, CZUVIToolBar& bar);
    static void AddResetToolbarItem(CZUVIPopupMenu& menu);
    // Backstage view
    void PlaceBackstageView();
};
