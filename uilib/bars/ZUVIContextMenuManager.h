#pragma once
// The application's named context menus and the user's customizations of them, kept in the
// registry section "RUZContextMenuManager".

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcList.h"

#include <map>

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

    // Customized menus live in the menu hash, which popup menu bars fill; until a menu has been
    // customized there is nothing to read or write, and both answer TRUE.
    virtual BOOL LoadState(LPCTSTR lpszProfileName = nullptr);
    virtual BOOL SaveState(LPCTSTR lpszProfileName = nullptr);
    // The registered menus show their resource contents again.
    virtual BOOL ResetState();

    // Tracks the first popup of the menu resource at a screen point, its commands going to the
    // owner, unless the workspace intercepts the menu; FALSE when the menu cannot be shown.
    BOOL ShowPopupMenu(UINT nMenuResId, int x, int y, CWnd* pWndOwner);

protected:
    std::map<UINT, HMENU> m_menusById;
    std::map<CString, HMENU> m_menusByName;
};

// The application's context menu manager, or null.
extern CZUVIContextMenuManager* g_pContextMenuManager;
