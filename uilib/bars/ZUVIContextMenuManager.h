#pragma once
// The application's named context menus and the user's customizations of them, kept in the
// registry section "RUZContextMenuManager".

#include "platform/mfc/Mfc.h"

class CZUVIContextMenuManager : public CObject
{
public:
    CZUVIContextMenuManager();
    ~CZUVIContextMenuManager() override;
    CZUVIContextMenuManager(const CZUVIContextMenuManager&) = delete;
    CZUVIContextMenuManager& operator=(const CZUVIContextMenuManager&) = delete;

    // Customized menus live in the menu hash, which popup menu bars fill; until a menu has been
    // customized there is nothing to read or write, and both answer TRUE.
    virtual BOOL LoadState(LPCTSTR lpszProfileName = nullptr);
    virtual BOOL SaveState(LPCTSTR lpszProfileName = nullptr);

    // Tracks the first popup of the menu resource at a screen point, its commands going to the
    // owner, unless the workspace intercepts the menu; FALSE when the menu cannot be shown.
    BOOL ShowPopupMenu(UINT nMenuResId, int x, int y, CWnd* pWndOwner);
};

// The application's context menu manager, or null.
extern CZUVIContextMenuManager* g_pContextMenuManager;
