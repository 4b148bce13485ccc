// The customization data's operations on panels (groups) and the commands of custom panels.
#include "uilib/ribbon/ZUVIRibbonCustomizationData.h"

#include <algorithm>
#include <vector>

namespace ribbon_customization_panels
{
// A panel key packs two keys: the category's in the low 16 bits and the panel's own in the high
// 16. 0x00030002 is panel 3 of category 2.
int CategoryOf(int nPanelKey)
{
    return nPanelKey & 0xFFFF;
}

int OwnKeyOf(int nPanelKey)
{
    // The cast to DWORD keeps the shift from copying the sign bit: 0xFFFF0002 gives 65535, not -1.
    return int(DWORD(nPanelKey) >> 16);
}

INT_PTR FindKey(const CArray<int, int>& keys, int nKey)
{
    for (INT_PTR i = 0; i < keys.GetSize(); i++)
        if (keys[i] == nKey)
            return i;
    return -1;
}
}  // namespace ribbon_customization_panels

using namespace ribbon_customization_panels;

BOOL CZUVIRibbonCustomizationData::IsPanelHiddenByKey(int nPanelKey) const
{
    // -1 stands for no panel and is never reported as hidden.
    return nPanelKey != -1 && FindKey(m_arHiddenPanels, nPanelKey) >= 0;
}

void CZUVIRibbonCustomizationData::ShowPanelByKey(int nPanelKey, BOOL bShow)
{
    // Nothing to do when the panel already stands as asked.
    if (nPanelKey == -1 || (bShow != FALSE) != (IsPanelHiddenByKey(nPanelKey) != FALSE))
        return;
    // Showing drops the position entry together with the hidden mark; the place the panel had
    // before it was hidden is not brought back.
    if (bShow)
    {
        m_arHiddenPanels.RemoveAt(FindKey(m_arHiddenPanels, nPanelKey));
        m_mapPanelIndexes.RemoveKey(nPanelKey);
        return;
    }
    // Hiding closes the gap in the panel's category: with positions 0, 1 and 2, hiding the panel
    // at 1 moves the one at 2 to 1. Hidden panels keep their special position, and an old position
    // of -1 means there is no gap to close.
    const int nOld = GetPanelPositionByKey(nPanelKey);
    for (POSITION pos = m_mapPanelIndexes.GetStartPosition(); pos != nullptr && nOld != -1;)
    {
        int nKey = 0, nAt = 0;
        m_mapPanelIndexes.GetNextAssoc(pos, nKey, nAt);
        if (nKey != nPanelKey && CategoryOf(nKey) == CategoryOf(nPanelKey) && nAt != HiddenPanelPosition && nAt > nOld)
            m_mapPanelIndexes.SetAt(nKey, nAt - 1);
    }
    m_arHiddenPanels.Add(nPanelKey);
    m_mapPanelIndexes.SetAt(nPanelKey, HiddenPanelPosition);
}

void CZUVIRibbonCustomizationData::SetPanelNameByKey(int nPanelKey, const CString& strName)
{
    if (nPanelKey == -1)
        return;
    // A custom panel carries its name in its own record; for other panels the name goes into the
    // map.
    if (CZUVIRibbonCustomPanel* pPanel = FindCustomPanelRecord(nPanelKey))
        pPanel->m_strName = strName;
    else
        m_mapPanelNames.SetAt(nPanelKey, strName);
}

void CZUVIRibbonCustomizationData::SetPanelPositionByKey(int nPanelKey, int nPosition)
{
    const int nOld = GetPanelPositionByKey(nPanelKey);
    // Hiding is not done through this method: the hidden position is refused as a target, and a
    // hidden or unpositioned panel is not moved.
    if (nPosition == HiddenPanelPosition || nOld == -1 || nOld == HiddenPanelPosition || nOld == nPosition)
        return;
    m_mapPanelIndexes.SetAt(nPanelKey, nPosition);
    for (POSITION pos = m_mapPanelIndexes.GetStartPosition(); pos != nullptr;)
    {
        int nKey = 0, nAt = 0;
        m_mapPanelIndexes.GetNextAssoc(pos, nKey, nAt);
        if (nKey == nPanelKey || CategoryOf(nKey) != CategoryOf(nPanelKey) || nAt == HiddenPanelPosition)
            continue;
        // The panels between the old and new places shift by one towards the gap. Moving 1 to 3
        // turns 2 into 1 and 3 into 2; moving 3 to 1 turns 1 into 2 and 2 into 3.
        if (nOld < nPosition && nOld < nAt && nAt <= nPosition)
            m_mapPanelIndexes.SetAt(nKey, nAt - 1);
        else if (nPosition < nOld && nPosition <= nAt && nAt < nOld)
            m_mapPanelIndexes.SetAt(nKey, nAt + 1);
    }
}

// Sorts the keys by stored position, and may write positions as well. The keys are copied first,
// so both parameters may be the same array.
void CZUVIRibbonCustomizationData::SortPanelsByKey(const CArray<int, int>& panelKeys, CArray<int, int>& sorted)
{
    std::vector<int> keys(panelKeys.GetData(), panelKeys.GetData() + panelKeys.GetSize());
    // A single key without a position makes the whole list be renumbered in the order given,
    // replacing earlier positions. Hidden panels use up no number: for A, hidden B and C, A gets 0
    // and C gets 1.
    const bool bUnpositioned =
        std::any_of(keys.begin(), keys.end(), [this](int nKey) { return GetPanelPositionByKey(nKey) == -1; });
    int nNext = 0;
    for (const int nKey : keys)
        if (bUnpositioned && nKey != -1)
            m_mapPanelIndexes.SetAt(nKey, IsPanelHiddenByKey(nKey) ? HiddenPanelPosition : nNext++);
    // The sort must be stable because hidden panels share one position; they keep the order in
    // which they were given.
    std::stable_sort(keys.begin(), keys.end(),
                     [this](int a, int b) { return GetPanelPositionByKey(a) < GetPanelPositionByKey(b); });
    sorted.RemoveAll();
    for (const int nKey : keys)
        sorted.Add(nKey);
}

// The returned record still belongs to the customization data; null means that the key names no
// custom panel.
CZUVIRibbonCustomPanel* CZUVIRibbonCustomizationData::FindCustomPanelRecord(int nPanelKey) const
{
    if (nPanelKey == -1)
        return nullptr;
    const int nOwnKey = OwnKeyOf(nPanelKey);
    auto findIn = [nOwnKey](const CZUVIRibbonCustomCategory* pCategory) -> CZUVIRibbonCustomPanel*
    {
        for (INT_PTR i = 0; i < pCategory->m_arPanels.GetSize(); i++)
            if (pCategory->m_arPanels[i]->m_nKey == nOwnKey)
                return pCategory->m_arPanels[i];
        return nullptr;
    };
    // When the key's category is a custom one, its answer is final, even if null. Otherwise the
    // panel is sought by its full key, and last by its own key alone in each custom category,
    // where the first match wins.
    if (const CZUVIRibbonCustomCategory* pCategory = FindCustomCategory(CategoryOf(nPanelKey)))
        return findIn(pCategory);
    if (CZUVIRibbonCustomPanel* pPanel = GetCustomPanelByKey(nPanelKey))
        return pPanel;
    for (INT_PTR i = 0; i < m_arCustomCategories.GetSize(); i++)
        if (CZUVIRibbonCustomPanel* pPanel = findIn(m_arCustomCategories[i]))
            return pPanel;
    return nullptr;
}

BOOL CZUVIRibbonCustomizationData::MoveElementByKey(int nPanelKey, UINT uiID, int nDelta)
{
    CZUVIRibbonCustomPanel* pPanel = FindCustomPanelRecord(nPanelKey);
    if (pPanel == nullptr)
        return FALSE;
    auto& elements = pPanel->m_arElements;
    for (INT_PTR i = 0; i < elements.GetSize(); i++)
    {
        if (elements[i]->m_uiID != uiID)
            continue;
        // The target is held within the list: of four elements, the one at 2 moved by 5 lands at
        // 3, and moved by -9 at 0. A move that the limit reduces to nothing still returns TRUE.
        const INT_PTR nTo = std::clamp<INT_PTR>(i + nDelta, 0, elements.GetSize() - 1);
        CZUVIRibbonCustomElement* pElement = elements[i];
        // The target is the index after the removal, so it needs no correction when moving towards
        // the end: from 1 to 3 among four, three remain and inserting at 3 appends.
        elements.RemoveAt(i);
        elements.InsertAt(nTo, pElement);
        return TRUE;
    }
    return FALSE;
}
