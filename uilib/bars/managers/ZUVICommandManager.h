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

    // -1 when the command has no image of that kind.
    int GetImageIndex(UINT nCommandID, BOOL bUserImage = FALSE) const;
    // A command has one kind of image at most: a standard image is refused while it has a user
    // image, and the other way round. Separators (0) and no-command (-1) get none.
    void SetImageIndex(UINT nCommandID, int nImage, BOOL bUserImage);
    void RemoveUserImage(UINT nCommandID) { m_userImages.RemoveKey(nCommandID); }
    // Both image maps, the no-image list and the menu user images; the theme maps stay.
    void RemoveAllImages();

    // Shown: the command leaves the no-image list and takes the user image (none when negative).
    // Hidden: the command joins the no-image list and loses its menu user image.
    void SetMenuItemImage(UINT nCommandID, BOOL bShowImage, int nUserImage = -1);
    BOOL IsMenuItemWithoutImage(UINT nCommandID) const { return m_commandsWithoutImages.Find(nCommandID) != nullptr; }
    // -1 when the command shows no user image in menus.
    int GetMenuUserImage(UINT nCommandID) const;

    // Images a theme draws for a command (0 = none), their colour (0xFF000000 = none) and whether
    // the frame draws the image itself; the application fills these maps directly.
    int GetThemeImage(UINT nCommandID) const;
    COLORREF GetThemeImageColor(UINT nCommandID) const;
    BOOL IsOwnerDrawImage(UINT nCommandID) const;
    CMap<UINT, UINT, int, int> m_themeImages;
    CMap<UINT, UINT, COLORREF, COLORREF> m_themeImageColors;
    CMap<UINT, UINT, int, int> m_ownerDrawImages;

    // Both menu-image values or neither: a damaged value changes nothing.
    BOOL LoadState(LPCTSTR lpszProfileName);
    BOOL SaveState(LPCTSTR lpszProfileName);

protected:
    static CString KeyPath(LPCTSTR lpszProfileName);

    CMap<UINT, UINT, int, int> m_standardImages;
    CMap<UINT, UINT, int, int> m_userImages;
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
    // The total, then the counts; a damaged archive changes nothing.
    void Serialize(CArchive& ar) override;

    // Counts one use unless the user customizes the bars or the command is a separator, a basic or
    // a framework command. Counts stop at their largest value rather than wrap.
    void AddUse(UINT nCommandID);
    UINT GetCount(UINT nCommandID) const;
    UINT GetTotal() const { return m_nTotal; }
    BOOL HasMinimumData() const { return m_nTotal >= s_nMinUsagesTotal; }
    // Above the minimum share of all uses (or used at all when the share is 0); never with no uses.
    BOOL IsFrequent(UINT nCommandID) const;
    void Reset();

    static void SetOptions(UINT nMinUsagesTotal, UINT nMinFrequencyPercent);

protected:
    CMap<UINT, UINT, UINT, UINT> m_counts;
    UINT m_nTotal = 0;

    static UINT s_nMinUsagesTotal;
    static UINT s_nMinFrequencyPercent;
};
