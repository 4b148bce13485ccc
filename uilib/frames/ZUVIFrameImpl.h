#pragma once
// The shared part of every library frame window (single-document, MDI frame, MDI child): its
// place in the library's frame list, its dock manager, its user-defined toolbars, its input mode
// and the state persistence it runs through the workspace.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcList.h"

#include <vector>

class CFrameWnd;
class CZUVIBaseControlBar;
class CZUVIDockManager;
class CZUVIMenuBar;
class CZUVIRibbonBar;
class CZUVIToolBar;

class CZUVIFrameImpl
{
public:
    explicit CZUVIFrameImpl(CFrameWnd* pFrame);
    virtual ~CZUVIFrameImpl();
    CZUVIFrameImpl(const CZUVIFrameImpl&) = delete;
    CZUVIFrameImpl& operator=(const CZUVIFrameImpl&) = delete;

    // Every library frame window while it lives. UI thread only.
    static const std::vector<CFrameWnd*>& GetFrameList() { return s_frames; }
    void RegisterFrame();
    void UnregisterFrame();

    CFrameWnd* GetFrame() const { return m_pFrame; }
    void SetDockManager(CZUVIDockManager* pDockManager) { m_pDockManager = pDockManager; }
    CZUVIDockManager* GetDockManager() const { return m_pDockManager; }
    CZUVIRibbonBar* GetRibbonBar() const { return m_pRibbonBar; }
    void SetRibbonBar(CZUVIRibbonBar* pRibbonBar) { m_pRibbonBar = pRibbonBar; }
    // Lists the bar with the frame's dock manager; a main ribbon becomes the frame's ribbon.
    BOOL AddControlBar(CZUVIBaseControlBar* pBar);
    // The ribbon has a visible window and draws the frame's caption.
    BOOL IsRibbonCaption() const;
    // Whether the theme skins this frame's non-client area, taken when the frame is built; the
    // theme's later answers do not change a frame already made.
    void TakeThemeSkinning();
    BOOL IsSkinnedNcArea() const { return m_bSkinnedNcArea; }
    UINT GetDefaultResourceID() const { return m_nIDDefaultResource; }

    // --- input mode (the ribbon's wide spacing) ---
    void SetInputMode(int nMode) { m_nInputMode = nMode; }
    int GetInputMode() const { return m_nInputMode; }

    // --- user-defined toolbars: ids first to last, saved under the profile path ---
    BOOL InitUserToolbars(LPCTSTR lpszRegEntry, UINT uiUserToolbarFirst, UINT uiUserToolbarLast);
    CZUVIToolBar* CreateUserToolbar(LPCTSTR lpszName);
    BOOL LoadUserToolbars();
    BOOL SaveUserToolbars(BOOL bFrameBarsOnly);
    BOOL IsUserToolbar(const CZUVIToolBar* pToolBar) const;
    const CObList& GetUserToolbars() const { return m_listUserDefinedToolbars; }

    // --- docking layout ---
    BOOL LoadDockState(LPCTSTR lpszSectionName);
    void SetDockState();
    BOOL SaveDockState(LPCTSTR lpszSectionName);
    // The dock manager carves the client area; the view (or MDI client) takes what it leaves.
    void RecalcLayout(const CRect& rectBorder);

    // --- frame life and persistence ---
    // Before the platform loads the frame's resources: the default resource id and the toolbars'
    // icon size, so that bars are created with the right sizes.
    void OnBeforeLoadFrame(UINT nIDResource);
    // The frame's UI state comes from the workspace once the frame is loaded and goes back to it
    // when the frame closes.
    void OnLoadFrame();
    void OnCloseFrame();
    // Computes the normal rectangle, flags and show command and hands them to the workspace.
    BOOL StoreWindowPlacement();
    void SetImageSize(CSize sizeImage) { m_sizeCustomizeImage = sizeImage; }
    CSize GetImageSize() const { return m_sizeCustomizeImage; }
    void SetThemeMenuCommand(UINT nCommandID) { m_nThemeMenuCommand = nCommandID; }
    UINT GetThemeMenuCommand() const { return m_nThemeMenuCommand; }
    BOOL CanSaveState() const { return m_bCanSaveState; }

    BOOL m_bLoadDockState = TRUE;

    // Menu bar
    // The bar takes over the frame's menu: the frame's own menu line goes and the bar shows it.
    void SetMenuBar(CZUVIMenuBar* pMenuBar);
    CZUVIMenuBar* GetMenuBar() const { return m_pMenuBar; }
    // Alt alone or F10 activates the menu bar, Alt+letter opens the menu of that mnemonic, and
    // keys pressed while a menu is open go to that menu; TRUE when the key was taken.
    BOOL ProcessMenuBarKey(const MSG* pMsg);

protected:
    void DeleteUserToolbars();
    CZUVIToolBar* FindUserToolbar(int nID) const;
    // A user toolbar window with its style and docking, handed to the dock manager.
    CZUVIToolBar* CreateUserToolbarWindow(int nID);
    void AdoptUserToolbar(CZUVIToolBar* pToolBar);

    CFrameWnd* m_pFrame;
    CZUVIDockManager* m_pDockManager = nullptr;
    CZUVIRibbonBar* m_pRibbonBar = nullptr;
    UINT m_nIDDefaultResource = 0;
    int m_nInputMode = 0;
    int m_nUserToolbarFirst = -1;
    int m_nUserToolbarLast = -1;
    CObList m_listUserDefinedToolbars;
    CString m_strControlBarRegEntry;
    CSize m_sizeCustomizeImage;
    UINT m_nThemeMenuCommand = 0;
    BOOL m_bCanSaveState = TRUE;
    BOOL m_bSkinnedNcArea = FALSE;
    // Menu bar
    CZUVIMenuBar* m_pMenuBar = nullptr;
    BOOL m_bAltAlone = FALSE;

private:
    static std::vector<CFrameWnd*> s_frames;
};
