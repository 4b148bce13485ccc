#pragma once
// The customized contents of the bar that shows each menu, kept in one temporary file per menu
// (exclusive, deleted when closed), so that bars rebuilt from a menu keep the user's changes.

#include "platform/mfc/Mfc.h"

#include <unordered_map>

class CZUVIToolBar;

class CZUVIMenuHash
{
public:
    CZUVIMenuHash() = default;
    virtual ~CZUVIMenuHash();
    CZUVIMenuHash(const CZUVIMenuHash&) = delete;
    CZUVIMenuHash& operator=(const CZUVIMenuHash&) = delete;

    // Archives the bar's buttons for the menu, replacing what the menu had; a bar without buttons
    // stores nothing and keeps the earlier contents. After a failure the menu has no contents.
    BOOL SaveButtons(HMENU hMenu, CZUVIToolBar* pBar);
    // Replaces the bar's buttons with the menu's saved ones; FALSE when it has none. The contents
    // stay, to be loaded again.
    BOOL LoadButtons(HMENU hMenu, CZUVIToolBar* pBar);
    // Closes (and so deletes) the menu's file; FALSE when it had none.
    BOOL RemoveButtons(HMENU hMenu);
    BOOL HasButtons(HMENU hMenu) const { return m_files.count(hMenu) != 0; }
    // Closes every file; run at exit.
    void CleanUp();

    // While a bar is archived into or read from a file, button records keep their newer fields
    // whatever the workspace's data version.
    BOOL IsSerializing() const { return m_bIsSerializing; }

protected:
    // Runs the bar's archive over the file; FALSE when the platform reports an error.
    BOOL SerializeBar(HANDLE hFile, CZUVIToolBar* pBar, BOOL bStoring);

    std::unordered_map<HMENU, HANDLE> m_files;
    BOOL m_bIsSerializing = FALSE;
};

// The one menu hash of the process.
extern CZUVIMenuHash g_menuHash;
