#pragma once
// Which image of the shared toolbar images belongs to a command, which commands show no image in
// menus and which user image a menu item shows instead; and how often each command was run.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcList.h"
#include "platform/mfc/MfcMap.h"

class CZUVICommandManager
{
public:
    CZUVICommandManager() = default;
    virtual ~CZUVICommandManager() = default;
    CZUVICommandManager(const CZUVICommandManager&) = delete;
    CZUVICommandManager& operator=(const CZUVICommandManager&) = delete;

    // Shown: the command leaves the no-image list and takes the user image (none when negative).
    // Hidden: the command joins the no-image list and loses its menu user image.
    void SetMenuItemImage(UINT nCommandID, BOOL bShowImage, int nUserImage = -1);
    BOOL IsMenuItemWithoutImage(UINT nCommandID) const { return m_commandsWithoutImages.Find(nCommandID) != nullptr; }
    // -1 when the command shows no user image in menus.
    int GetMenuUserImage(UINT nCommandID) const;

    BOOL LoadState(LPCTSTR lpszProfileName);
    BOOL SaveState(LPCTSTR lpszProfileName);

protected:
    static CString KeyPath(LPCTSTR lpszProfileName);

    CList<UINT, UINT> m_commandsWithoutImages;
    CMap<UINT, UINT, int, int> m_menuUserImages;
};

// The one command manager of the process.
CZUVICommandManager* GetCommandManager();

// How often each command was run, for menus that hide rarely used items.
class CCmdUsageCount : public CObject
{
    DECLARE_SERIAL(CCmdUsageCount)

public:
    CCmdUsageCount() = default;
    void Serialize(CArchive& ar) override;

    UINT GetCount(UINT nCommandID) const;
    UINT GetTotal() const { return m_nTotal; }
    void Reset();

protected:
    CMap<UINT, UINT, UINT, UINT> m_counts;
    UINT m_nTotal = 0;
};
