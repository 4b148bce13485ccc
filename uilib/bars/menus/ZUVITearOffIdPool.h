#pragma once
// The bar ids under which sub-menus marked as tear-off menus can be torn off into floating bars.
// A sub-menu's id travels in front of its item text ("\x01<id>\x01<text>"), so that bars built from
// copies of the menu find it again.

#include "platform/mfc/Mfc.h"

#include <vector>

class CZUVITearOffIdPool
{
public:
    // A range of 0 to 0 disables tear-off menus.
    CZUVITearOffIdPool(UINT uiFirstId = 0, UINT uiLastId = 0);

    static void EncodeMenuText(UINT uiId, CString& strText);
    // The id in front of the text, which then keeps only the item's own text; 0 (text unchanged)
    // when the text carries none.
    static UINT DecodeMenuText(CString& strText);

    // The lowest free id, now in use; 0 when the range is disabled or full.
    UINT AllocateId();
    // Counts one more or one fewer holder of the id; ids outside the range are ignored.
    void SetInUse(UINT uiId, BOOL bInUse);
    // Frees the ids found in the menu's item texts (recursively); with no menu, every id.
    void Reset(HMENU hMenu = nullptr);
    // Gives an id to every sub-menu marked for tear-off whose text does not carry one yet.
    void PrepareMenu(HMENU hMenu);

    BOOL IsEnabled() const { return m_uiFirstId != 0 && m_uiLastId >= m_uiFirstId; }
    int GetUseCount(UINT uiId) const;

protected:
    BOOL IsInRange(UINT uiId) const { return IsEnabled() && uiId >= m_uiFirstId && uiId <= m_uiLastId; }
    // FALSE when the pool ran out of ids.
    BOOL PrepareItems(HMENU hMenu);

    UINT m_uiFirstId;
    UINT m_uiLastId;
    std::vector<int> m_useCounts;
};

// The application's pool while tear-off menus are enabled, else null.
extern CZUVITearOffIdPool* g_pTearOffIdPool;
