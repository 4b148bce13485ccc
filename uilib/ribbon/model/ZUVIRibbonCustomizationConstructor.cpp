/*
 * Rebuilds live customization data from a parsed description, and offers a check that its keys can
 * be used. HasKeysInRange walks the tab half and then the panel half and stops at the first key
 * that fails. Construct copies the keys without testing them, so a caller with a description from
 * outside has to call HasKeysInRange first and go on only if it returns TRUE. Construction makes
 * new tabs, panels and elements, skips null entries and leaves the description unchanged, so the
 * two sides can be destroyed separately.
 */
#include "uilib/ribbon/model/ZUVIRibbonCustomizationConstructor.h"

#include <set>

using CInfo = CZUVIRibbonCustomizationInfo;

namespace ribbon_customization_constructor
{
using CData = CZUVIRibbonCustomizationData;

bool IsKeyInRange(int nKey)
{
    return nKey >= 0 && nKey <= CData::MaxKey;
}

// A panel key packs two numbers: 0x00020003 splits into 2 in the upper 16 bits and 3 in the lower.
// The upper half must be at least 1, while the lower may be 0, so 0x00000003 fails and 0x00020000
// can pass.
bool IsPanelKey(DWORD dwKey)
{
    const int nOwnKey = int(dwKey >> 16);
    return nOwnKey >= 1 && nOwnKey <= CData::MaxKey && IsKeyInRange(int(dwKey & 0xFFFF));
}

// The source of a copy of a standard panel, or none (0 or -1).
bool IsOriginalKey(DWORD dwKey)
{
    // Both markers need a test of their own: 0 fails IsPanelKey because its upper half is 0, and
    // 0xFFFFFFFF is what -1 becomes when it is stored as a DWORD.
    return dwKey == 0 || dwKey == 0xFFFFFFFF || IsPanelKey(dwKey);
}

bool IsCustomPanelInRange(const CInfo::XCustomPanel& panel)
{
    return IsKeyInRange(panel.m_nKey) && IsOriginalKey(panel.m_dwOriginal);
}

// Walks the pairs in place, so the check sees the key without the value being copied out. An empty
// map passes.
template <class TMap, class TCheck>
bool AllMapKeys(const TMap& map, TCheck check)
{
    for (auto* pPair = map.PGetFirstAssoc(); pPair != nullptr; pPair = map.PGetNextAssoc(pPair))
        if (!check(pPair->key))
            return false;
    return true;
}

bool CategoriesInRange(const CInfo::XDataCategory& data)
{
    for (INT_PTR i = 0; i < data.m_arHidden.GetSize(); i++)
        if (!IsKeyInRange(data.m_arHidden[i]))
            return false;
    if (!AllMapKeys(data.m_mapIndexes, IsKeyInRange) || !AllMapKeys(data.m_mapNames, IsKeyInRange))
        return false;
    // Holds the tab keys met so far; with keys 4, 7, 4 the third insert reports a duplicate and
    // the check fails.
    std::set<int> keys;
    for (INT_PTR i = 0; i < data.m_arCustom.GetSize(); i++)
    {
        const CInfo::XCustomCategory* pCategory = data.m_arCustom[i];
        if (pCategory == nullptr)
            continue;
        // Key 0 passes IsKeyInRange but is refused for a user's tab, and the insert runs only for
        // a key already in range.
        if (pCategory->m_nKey < 1 || !IsKeyInRange(pCategory->m_nKey) || !keys.insert(pCategory->m_nKey).second)
            return false;
        for (INT_PTR j = 0; j < pCategory->m_arPanels.GetSize(); j++)
            if (pCategory->m_arPanels[j] != nullptr && !IsCustomPanelInRange(*pCategory->m_arPanels[j]))
                return false;
    }
    return true;
}

bool PanelsInRange(const CInfo::XDataPanel& data)
{
    for (INT_PTR i = 0; i < data.m_arHidden.GetSize(); i++)
        if (!IsPanelKey(data.m_arHidden[i]))
            return false;
    if (!AllMapKeys(data.m_mapIndexes, IsPanelKey) || !AllMapKeys(data.m_mapNames, IsPanelKey) ||
        !AllMapKeys(data.m_mapCustom, IsPanelKey))
        return false;
    for (POSITION pos = data.m_mapCustom.GetStartPosition(); pos != nullptr;)
    {
        DWORD dwKey = 0;
        CInfo::XCustomPanel* pPanel = nullptr;
        data.m_mapCustom.GetNextAssoc(pos, dwKey, pPanel);
        // The map key and the panel's own key are separate values, so both are checked; a null is
        // let through because ConstructPanels skips it.
        if (pPanel != nullptr && !IsCustomPanelInRange(*pPanel))
            return false;
    }
    return true;
}
}  // namespace ribbon_customization_constructor

BOOL CZUVIRibbonCustomizationConstructor::HasKeysInRange() const
{
    using namespace ribbon_customization_constructor;
    return CategoriesInRange(m_Info.GetDataCategory()) && PanelsInRange(m_Info.GetDataPanel());
}

// The hidden panels and the user's tabs are added to whatever the data already holds, while map
// entries with the same key are replaced.
void CZUVIRibbonCustomizationConstructor::Construct(CZUVIRibbonCustomizationData& data) const
{
    data.m_nVersionStamp = int(m_Info.GetVersionStamp());
    ConstructCategories(data, m_Info.GetDataCategory());
    ConstructPanels(data, m_Info.GetDataPanel());
}

void CZUVIRibbonCustomizationConstructor::ConstructCategories(CZUVIRibbonCustomizationData& data,
                                                              const CInfo::XDataCategory& dataCategory) const
{
    data.m_arHiddenCategories.Copy(dataCategory.m_arHidden);
    for (POSITION pos = dataCategory.m_mapIndexes.GetStartPosition(); pos != nullptr;)
    {
        int nKey = 0, nIndex = 0;
        dataCategory.m_mapIndexes.GetNextAssoc(pos, nKey, nIndex);
        data.m_mapCategoryIndexes.SetAt(nKey, nIndex);
    }
    for (POSITION pos = dataCategory.m_mapNames.GetStartPosition(); pos != nullptr;)
    {
        int nKey = 0;
        CString strName;
        dataCategory.m_mapNames.GetNextAssoc(pos, nKey, strName);
        data.m_mapCategoryNames.SetAt(nKey, strName);
    }
    for (INT_PTR i = 0; i < dataCategory.m_arCustom.GetSize(); i++)
    {
        if (dataCategory.m_arCustom[i] == nullptr)
            continue;
        auto* pCategory = new CZUVIRibbonCustomCategory;
        ConstructCustomCategory(*pCategory, *dataCategory.m_arCustom[i]);
        data.m_arCustomCategories.Add(pCategory);
    }
}

void CZUVIRibbonCustomizationConstructor::ConstructPanels(CZUVIRibbonCustomizationData& data,
                                                          const CInfo::XDataPanel& dataPanel) const
{
    for (INT_PTR i = 0; i < dataPanel.m_arHidden.GetSize(); i++)
        data.m_arHiddenPanels.Add(int(dataPanel.m_arHidden[i]));
    for (POSITION pos = dataPanel.m_mapIndexes.GetStartPosition(); pos != nullptr;)
    {
        DWORD dwKey = 0;
        int nIndex = 0;
        dataPanel.m_mapIndexes.GetNextAssoc(pos, dwKey, nIndex);
        data.m_mapPanelIndexes.SetAt(int(dwKey), nIndex);
    }
    for (POSITION pos = dataPanel.m_mapNames.GetStartPosition(); pos != nullptr;)
    {
        DWORD dwKey = 0;
        CString strName;
        dataPanel.m_mapNames.GetNextAssoc(pos, dwKey, strName);
        data.m_mapPanelNames.SetAt(int(dwKey), strName);
    }
    for (POSITION pos = dataPanel.m_mapCustom.GetStartPosition(); pos != nullptr;)
    {
        DWORD dwKey = 0;
        CInfo::XCustomPanel* pStored = nullptr;
        dataPanel.m_mapCustom.GetNextAssoc(pos, dwKey, pStored);
        if (pStored == nullptr)
            continue;
        auto* pPanel = new CZUVIRibbonCustomPanel;
        ConstructCustomPanel(*pPanel, *pStored);
        CZUVIRibbonCustomPanel* pOld = nullptr;
        // The data may already hold a panel under this key, and SetAt would replace that pointer
        // without freeing the object. Deleting a null pOld does nothing.
        if (data.m_mapCustomPanels.Lookup(int(dwKey), pOld))
            delete pOld;
        data.m_mapCustomPanels.SetAt(int(dwKey), pPanel);
    }
}

void CZUVIRibbonCustomizationConstructor::ConstructCustomCategory(CZUVIRibbonCustomCategory& customCategory,
                                                                  const CInfo::XCustomCategory& xCustomCategory) const
{
    customCategory.m_nKey = xCustomCategory.m_nKey;
    customCategory.m_strName = xCustomCategory.m_strName;
    customCategory.m_uiContextID = xCustomCategory.m_dwContextID;
    for (INT_PTR i = 0; i < xCustomCategory.m_arPanels.GetSize(); i++)
    {
        if (xCustomCategory.m_arPanels[i] == nullptr)
            continue;
        // The nested panel is a new object too, built by the same step as the mapped ones.
        auto* pPanel = new CZUVIRibbonCustomPanel;
        ConstructCustomPanel(*pPanel, *xCustomCategory.m_arPanels[i]);
        customCategory.m_arPanels.Add(pPanel);
    }
}

void CZUVIRibbonCustomizationConstructor::ConstructCustomPanel(CZUVIRibbonCustomPanel& customPanel,
                                                               const CInfo::XCustomPanel& xCustomPanel) const
{
    customPanel.m_uiID = xCustomPanel.m_dwID;
    customPanel.m_nKey = xCustomPanel.m_nKey;
    customPanel.m_strName = xCustomPanel.m_strName;
    customPanel.m_nIndex = xCustomPanel.m_nIndex;
    // 0xFFFFFFFF turns back into -1 here, undoing the cast made by the collector.
    customPanel.m_nOriginal = int(xCustomPanel.m_dwOriginal);
    // Asked of the panel being filled, so it has to follow the assignments above, m_nOriginal
    // among them.
    if (customPanel.IsCopyOfStandardPanel())
        return;
    for (INT_PTR i = 0; i < xCustomPanel.m_arElements.GetSize(); i++)
    {
        const CInfo::XCustomElement* pStored = xCustomPanel.m_arElements[i];
        if (pStored == nullptr)
            continue;
        auto* pElement = new CZUVIRibbonCustomElement;
        pElement->m_uiID = pStored->m_nID;
        pElement->m_strName = pStored->m_strName;
        pElement->m_nCustomIcon = pStored->m_nCustomIcon;
        customPanel.m_arElements.Add(pElement);
    }
}
