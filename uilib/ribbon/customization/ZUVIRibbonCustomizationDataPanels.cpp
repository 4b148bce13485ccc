// The customization data's operations on panels (groups) and the commands of custom panels.
#include "uilib/ribbon/customization/ZUVIRibbonCustomizationData.h"

#include "uilib/ribbon/elements/ZUVIBaseRibbonElement.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

#include <algorithm>
#include <vector>

namespace ribbon_customization_panels
{
// A panel key packs two numbers: the category's key in the low 16 bits and the panel's own key in
// the high 16 bits. 0x00030002 gives category 2.
int CategoryOf(int nPanelKey)
{
    return nPanelKey & 0xFFFF;
}

int OwnKeyOf(int nPanelKey)
{
    // The cast to DWORD makes the shift unsigned, so a key with its top bit set gives a positive
    // number: 0x00030002 gives 3, and 0xFFFF0001 gives 65535 rather than -1.
    return int(DWORD(nPanelKey) >> 16);
}

// Expects the panel's own key, not the packed one, because records inside a custom category store
// only that half.
CZUVIRibbonCustomPanel* FindIn(const CZUVIRibbonCustomCategory& category, int nOwnKey)
{
    for (INT_PTR i = 0; i < category.m_arPanels.GetSize(); i++)
        if (category.m_arPanels[i]->m_nKey == nOwnKey)
            return category.m_arPanels[i];
    return nullptr;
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

// Key -1 stands for a panel that cannot be customized, and such a panel never counts as hidden.
BOOL CZUVIRibbonCustomizationData::IsPanelHiddenByKey(int nPanelKey) const
{
    return nPanelKey != -1 && FindKey(m_arHiddenPanels, nPanelKey) >= 0;
}

// A hidden panel is recorded twice, in m_arHiddenPanels and as HiddenPanelPosition in
// m_mapPanelIndexes, and both must change together. Work remains only when bShow equals the
// present hidden state: show a hidden panel, or hide a shown one.
void CZUVIRibbonCustomizationData::ShowPanelByKey(int nPanelKey, BOOL bShow)
{
    // Nothing to do when the panel already stands as asked.
    if (nPanelKey == -1 || (bShow != FALSE) != (IsPanelHiddenByKey(nPanelKey) != FALSE))
        return;
    if (bShow)
    {
        // FindKey cannot return -1 here, since the test above lets a show request through only for
        // a listed key.
        m_arHiddenPanels.RemoveAt(FindKey(m_arHiddenPanels, nPanelKey));
        // The old place is not restored: without an entry the panel counts as unpositioned, and
        // SortPanelsByKey numbers the panels again.
        m_mapPanelIndexes.RemoveKey(nPanelKey);
        return;
    }
    const int nOld = GetPanelPositionByKey(nPanelKey);
    // Closes the gap the panel leaves in its category: with panels at 0, 1, 2 and 3, hiding the
    // one at 1 moves 2 to 1 and 3 to 2. SetAt only overwrites keys already in the map, so the
    // iteration stays valid.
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

// A custom panel carries its name in its own record, while a standard panel has no record and gets
// an entry in m_mapPanelNames.
void CZUVIRibbonCustomizationData::SetPanelNameByKey(int nPanelKey, const CString& strName)
{
    if (nPanelKey == -1)
        return;
    if (CZUVIRibbonCustomPanel* pPanel = FindCustomPanelRecord(nPanelKey))
        pPanel->m_strName = strName;
    else
        m_mapPanelNames.SetAt(nPanelKey, strName);
}

// Moves one panel and shifts those between its old and new place by one, so positions in the
// category stay distinct. Moving 1 to 3 turns 2 into 1 and 3 into 2; moving 3 to 1 turns 1 into 2
// and 2 into 3. Hidden or unpositioned panels are not moved.
void CZUVIRibbonCustomizationData::SetPanelPositionByKey(int nPanelKey, int nPosition)
{
    const int nOld = GetPanelPositionByKey(nPanelKey);
    if (nPosition == HiddenPanelPosition || nOld == -1 || nOld == HiddenPanelPosition || nOld == nPosition)
        return;
    m_mapPanelIndexes.SetAt(nPanelKey, nPosition);
    for (POSITION pos = m_mapPanelIndexes.GetStartPosition(); pos != nullptr;)
    {
        int nKey = 0, nAt = 0;
        m_mapPanelIndexes.GetNextAssoc(pos, nKey, nAt);
        if (nKey == nPanelKey || CategoryOf(nKey) != CategoryOf(nPanelKey) || nAt == HiddenPanelPosition)
            continue;
        if (nOld < nPosition && nOld < nAt && nAt <= nPosition)
            m_mapPanelIndexes.SetAt(nKey, nAt - 1);
        else if (nPosition < nOld && nPosition <= nAt && nAt < nOld)
            m_mapPanelIndexes.SetAt(nKey, nAt + 1);
    }
}

// If one key has no position yet, the given order becomes the order of record: shown panels are
// numbered from 0 and hidden ones get HiddenPanelPosition. Panels A, B (hidden) and C thus give A
// 0 and C 1. So this call can write to m_mapPanelIndexes as well as read it.
void CZUVIRibbonCustomizationData::SortPanelsByKey(const CArray<int, int>& panelKeys, CArray<int, int>& sorted)
{
    std::vector<int> keys(panelKeys.GetData(), panelKeys.GetData() + panelKeys.GetSize());
    const bool bUnpositioned =
        std::any_of(keys.begin(), keys.end(), [this](int nKey) { return GetPanelPositionByKey(nKey) == -1; });
    int nNext = 0;
    for (const int nKey : keys)
        if (bUnpositioned && nKey != -1)
            m_mapPanelIndexes.SetAt(nKey, IsPanelHiddenByKey(nKey) ? HiddenPanelPosition : nNext++);
    // The sort must be stable because hidden panels all share one position and would otherwise
    // change order among themselves.
    std::stable_sort(keys.begin(), keys.end(),
                     [this](int a, int b) { return GetPanelPositionByKey(a) < GetPanelPositionByKey(b); });
    sorted.RemoveAll();
    for (const int nKey : keys)
        sorted.Add(nKey);
}

// Panels of a custom category are looked up inside that category's record; for other categories
// the two halves are packed again and looked up as one key.
CZUVIRibbonCustomPanel* CZUVIRibbonCustomizationData::FindCustomPanel(int nCategoryKey, int nOwnKey) const
{
    if (const CZUVIRibbonCustomCategory* pCategory = FindCustomCategory(nCategoryKey))
        return FindIn(*pCategory, nOwnKey);
    return GetCustomPanelByKey(MakePanelKey(nOwnKey, nCategoryKey));
}

// Ignores the category and matches the panel's own key alone, first among the separate panel
// records, then inside the custom categories.
CZUVIRibbonCustomPanel* CZUVIRibbonCustomizationData::FindCustomPanelByKey(int nOwnKey) const
{
    if (nOwnKey < 1)
        return nullptr;
    for (const auto& [nPanelKey, pRecord] : GetCustomPanelRecords())
        if (OwnKeyOf(nPanelKey) == nOwnKey)
            return pRecord;
    for (INT_PTR i = 0; i < m_arCustomCategories.GetSize(); i++)
        if (CZUVIRibbonCustomPanel* pPanel = FindIn(*m_arCustomCategories[i], nOwnKey))
            return pPanel;
    return nullptr;
}

CZUVIRibbonCustomPanel* CZUVIRibbonCustomizationData::FindCustomPanelRecord(int nPanelKey) const
{
    if (nPanelKey == -1)
        return nullptr;
    // A custom category is made again from its own record alone: no other record stands for its panels.
    if (FindCustomCategory(CategoryOf(nPanelKey)) != nullptr)
        return FindCustomPanel(CategoryOf(nPanelKey), OwnKeyOf(nPanelKey));
    if (CZUVIRibbonCustomPanel* pPanel = GetCustomPanelByKey(nPanelKey))
        return pPanel;
    // The last resort finds a record filed under another category: with nothing under 0x00030002,
    // a record under 0x00030005 still matches, since both have own key 3.
    return FindCustomPanelByKey(OwnKeyOf(nPanelKey));
}

CZUVIRibbonCustomPanel* CZUVIRibbonCustomizationData::GetCustomPanel(CZUVIRibbonPanel* pPanel) const
{
    return pPanel != nullptr && pPanel->IsCustom() ? FindCustomPanelRecord(GetPanelKey(pPanel)) : nullptr;
}

// Sorts the keys first and then maps each sorted key back to a panel. The taken flags make each
// panel appear once even when several share a key.
void CZUVIRibbonCustomizationData::SortPanels(const CArray<CZUVIRibbonPanel*, CZUVIRibbonPanel*>& panels,
                                              CArray<CZUVIRibbonPanel*, CZUVIRibbonPanel*>& sorted)
{
    CArray<int, int> keys;
    for (INT_PTR i = 0; i < panels.GetSize(); i++)
        keys.Add(GetPanelKey(panels[i]));
    CArray<int, int> sortedKeys;
    SortPanelsByKey(keys, sortedKeys);
    // Equal keys (panels that cannot be customized) keep their order of arrival.
    std::vector<bool> taken(size_t(panels.GetSize()), false);
    sorted.RemoveAll();
    for (INT_PTR i = 0; i < sortedKeys.GetSize(); i++)
    {
        for (INT_PTR j = 0; j < panels.GetSize(); j++)
        {
            if (taken[size_t(j)] || keys[j] != sortedKeys[i])
                continue;
            taken[size_t(j)] = true;
            sorted.Add(panels[j]);
            break;
        }
    }
}

// The live element only supplies the panel key and command ID that address the record. The
// overload taking those does the work.
BOOL CZUVIRibbonCustomizationData::SetElementText(const CZUVIBaseRibbonElement* pElement, const CString& strText)
{
    return pElement != nullptr && SetElementText(GetPanelKey(pElement->GetParentPanel()), pElement->GetID(), strText);
}

BOOL CZUVIRibbonCustomizationData::SetElementImage(const CZUVIBaseRibbonElement* pElement, int nImage)
{
    return pElement != nullptr && SetElementImage(GetPanelKey(pElement->GetParentPanel()), pElement->GetID(), nImage);
}

BOOL CZUVIRibbonCustomizationData::MoveElement(const CZUVIBaseRibbonElement* pElement, int nDelta)
{
    return pElement != nullptr && MoveElementByKey(GetPanelKey(pElement->GetParentPanel()), pElement->GetID(), nDelta);
}

// Reorders the command in the panel's record, not in the live panel. The first element with the ID
// is moved, and TRUE means it was found, even if it already stood at the end it was pushed
// towards.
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
        // Clamping keeps a large step inside the list: with 4 elements, index 1 and a delta of 5
        // end at 3. After RemoveAt 3 elements remain, so InsertAt(3) appends.
        const INT_PTR nTo = std::clamp<INT_PTR>(i + nDelta, 0, elements.GetSize() - 1);
        CZUVIRibbonCustomElement* pElement = elements[i];
        elements.RemoveAt(i);
        elements.InsertAt(nTo, pElement);
        return TRUE;
    }
    return FALSE;
}
