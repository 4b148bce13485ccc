#pragma once
// The application's named context menus and the user's customizations of them, kept in the
// registry section "RUZContextMenuManager". Menus show as library popup menus, either sending the
// chosen command to their owner or, tracked, returning it to the caller.
//
// The class splits its code: ZUVIContextMenuManager.cpp (the registered menus and their saved
// state) and ZUVIContextMenuManagerShow.cpp (showing and tracking).

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcList.h"

#include <map>

class CZUVIPopupMenu;
class CZUVIPopupMenuBar;

class CZUVIContextMenuManager : public CObject
{
public:
    CZUVIContextMenuManager();
    ~CZUVIContextMenuManager() override;
    CZUVIContextMenuManager(const CZUVIContextMenuManager&) = delete;
    CZUVIContextMenuManager& operator=(const CZUVIContextMenuManager&) = delete;

    // Registers a menu resource (its first sub-menu is the context menu) under a name; FALSE when
    // it cannot be loaded or the id is registered already. A name used again points to the newer menu.
    BOOL AddMenu(LPCTSTR lpszName, UINT uiMenuResId);
    // The menu registered under the name, or null; *puiOutResId receives its resource id (0 when none).
    HMENU GetMenuByName(LPCTSTR lpszName, UINT* puiOutResId = nullptr) const;
    void GetMenuNames(CStringList& names) const;

    // Opens the menu at a screen point and returns it at once; null when none opened (a library
    // dialog owner takes menus only with the own-message flag). Without that flag the commands go
    // to the owner's top-level window. The kept handle is never destroyed by the menu.
    virtual CZUVIPopupMenu* ShowPopupMenu(HMENU hmenuPopup, int x, int y, CWnd* pWndOwner, BOOL bOwnMessage = FALSE,
                                          BOOL bKeepHandle = TRUE, BOOL bRightAlign = FALSE);
    // Opens the first sub-menu of a registered menu; (-1, -1) places it near the owner's client
    // top-left corner. FALSE for an unknown id or when the menu did not open.
    virtual BOOL ShowPopupMenu(UINT uiMenuResId, int x, int y, CWnd* pWndOwner, BOOL bOwnMessage = FALSE,
                               BOOL bRightAlign = FALSE);
    // Shows the menu modally: the chosen command id, 0 when the menu closed without a choice.
    // Nothing is sent to the owner.
    virtual UINT TrackPopupMenu(HMENU hmenuPopup, int x, int y, CWnd* pWndOwner, BOOL bRightAlign = FALSE);
    // Asks a running tracking loop to close its menu (without a choice).
    void CancelTracking();

    // The customized menus, each saved as the bar state of a popup menu bar with the menu's
    // resource id as its bar id. Loading stops with FALSE at a menu that cannot be built.
    virtual BOOL LoadState(LPCTSTR lpszProfileName = nullptr);
    virtual BOOL SaveState(LPCTSTR lpszProfileName = nullptr);
    // The registered menus show their resource contents again.
    virtual BOOL ResetState();

    // Keep the default buttons of a menu across the temporary bars used by loading and saving.
    void CopyDefaultButtonsFrom(UINT uiMenuResId, const CZUVIPopupMenuBar& bar);
    void CopyDefaultButtonsTo(UINT uiMenuResId, CZUVIPopupMenuBar& bar) const;

    // A tracked menu hands its chosen command here instead of sending it.
    void SetLastCommand(UINT uiCmdId) { m_uiLastCommand = uiCmdId; }
    UINT GetLastCommand() const { return m_uiLastCommand; }

    // Options: opening a menu leaves the open one up as the second menu; pixels added to the top of
    // the monitor's work area when a menu is placed; a right press closes a tracked menu; a tracked
    // menu closes when its owner window goes.
    void SetKeepOpenMenus(BOOL bKeep);
    void SetMenuTopOffset(int nOffset) { m_nMenuTopOffset = nOffset; }
    void SetRightClickCloses(BOOL bCloses) { m_bRightClickCloses = bCloses; }
    void SetWatchOwner(BOOL bWatch) { m_bWatchOwner = bWatch; }

protected:
    // Why the tracking loop ended.
    enum class TrackEnd
    {
        MenuClosed,
        Cancelled,
    };
    TrackEnd RunTrackingLoop(CWinThread& thread, HWND hMenuWnd, HWND hWatchedOwner);
    BOOL ClosesTrackedMenu(const MSG& msg, HWND hMenuWnd) const;
    void EndTracking(CWnd* pHostDialog);
    // A temporary hidden popup menu bar for a registered menu; FALSE when it cannot be made.
    static BOOL CreateStateBar(CZUVIPopupMenuBar& bar, CWnd* pParent);
    BOOL LoadMenuState(const CString& strSection, UINT uiMenuResId, HMENU hMenu, CWnd* pParent);
    BOOL SaveMenuState(const CString& strSection, UINT uiMenuResId, HMENU hMenu);
    void DeleteDefaultButtons();

    std::map<UINT, HMENU> m_menusById;
    std::map<CString, HMENU> m_menusByName;
    // Per menu, copies of the bar's default buttons, owned here.
    std::map<UINT, CObList> m_defaultButtons;
    UINT m_uiLastCommand = 0;
    BOOL m_bTrackMode = FALSE;
    BOOL m_bTracking = FALSE;
    BOOL m_bKeepOpenMenus = FALSE;
    int m_nMenuTopOffset = 0;
    BOOL m_bRightClickCloses = FALSE;
    BOOL m_bWatchOwner = FALSE;
    BOOL m_bCloseRequested = FALSE;
};

// The application's context menu manager, or null.
extern CZUVIContextMenuManager* g_pContextMenuManager;
