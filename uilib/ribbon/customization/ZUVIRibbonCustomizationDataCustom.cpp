// The customization data's records of the user's own tabs and groups and of their commands.
#include "uilib/ribbon/elements/ZUVIBaseRibbonElement.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/customization/ZUVIRibbonCustomizationData.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

#include <algorithm>

namespace ribbon_customization_custom
{
// Takes back the low word that MakePanelKey stored: 196613 gives category 5. The key must not be
// -1, which would give 65535.
int CategoryKeyOf(int nPanelKey)
{
    return nPanelKey & 0xFFFF;
}

// Moves every positioned item of a map at or after the position up by one.
void MakeRoom(CMap<int, int, int, int>& positions, int nPosition, BOOL (*pInGroup)(int, int), int nGroup)
{
    // Only the values of existing keys change, so the walk through the map stays valid. Making
    // room at 1 turns positions 0, 1, 2 into 0, 2, 3.
    for (POSITION pos = positions.GetStartPosition(); pos != nullptr;)
    {
        int nKey = 0, nAt = 0;
        positions.GetNextAssoc(pos, nKey, nAt);
        // Hidden panels must keep exactly HiddenPanelPosition, or they would no longer be
        // recognized as parked.
        if (pInGroup(nKey, nGroup) && nAt >= nPosition && nAt != CZUVIRibbonCustomizationData::HiddenPanelPosition)
            positions.SetAt(nKey, nAt + 1);
    }
}

// Moves every positioned item of a map after the removed position down by one.
void CloseGap(CMap<int, int, int, int>& positions, int nRemoved, BOOL (*pInGroup)(int, int), int nGroup)
{
    // A removed position of -1 means the item had none, so nothing moves; without this test every
    // position in the group would drop by one.
    for (POSITION pos = positions.GetStartPosition(); pos != nullptr && nRemoved != -1;)
    {
        int nKey = 0, nAt = 0;
        positions.GetNextAssoc(pos, nKey, nAt);
        // Removing 1 from 0, 1, 2 takes the last item to 1. The removed item's own entry is
        // unchanged and is left for the caller to delete.
        if (pInGroup(nKey, nGroup) && nAt > nRemoved && nAt != CZUVIRibbonCustomizationData::HiddenPanelPosition)
            positions.SetAt(nKey, nAt - 1);
    }
}

// Category positions form a single sequence, so every entry belongs to the group and the group
// argument is ignored.
BOOL AnyCategory(int, int)
{
    return TRUE;
}

// Panel positions count separately within each category, so a shift must pass over the panels of
// the others.
BOOL PanelOfCategory(int nPanelKey, int nCategoryKey)
{
    return CategoryKeyOf(nPanelKey) == nCategoryKey;
}
}  // namespace ribbon_customization_custom

using namespace ribbon_customization_custom;

CZUVIRibbonCustomPanel::CZUVIRibbonCustomPanel(const CZUVIRibbonPanel& panel, int nPosition)
    : m_uiID(panel.GetDefaultButton().GetID()), m_nKey(panel.GetKey()), m_strName(panel.GetName()), m_nIndex(nPosition)
{
    const CZUVIRibbonPanel* pSource = panel.GetOriginal();
    // m_nOriginal stays -1 when the source has no category or its keys are out of range; the panel
    // is then recorded with its own elements.
    if (pSource != nullptr && pSource->GetParentCategory() != nullptr)
        m_nOriginal =
            CZUVIRibbonCustomizationData::MakePanelKey(pSource->GetKey(), pSource->GetParentCategory()->GetKey());
    if (IsCopyOfStandardPanel())
        return;
    // No image is passed, so each element starts with -1, the command's own image.
    for (int i = 0; i < panel.GetCount(); i++)
        m_arElements.Add(new CZUVIRibbonCustomElement(panel.GetElement(i)->GetID(), panel.GetElement(i)->GetText()));
}

CZUVIRibbonCustomCategory::CZUVIRibbonCustomCategory(const CZUVIRibbonCategory& category)
    : m_nKey(category.GetKey()), m_strName(category.GetName()), m_uiContextID(category.GetContextID())
{
    for (int i = 0; i < category.GetPanelCount(); i++)
        m_arPanels.Add(new CZUVIRibbonCustomPanel(*category.GetPanel(i), i));
}

int CZUVIRibbonCustomizationData::GetPanelKey(CZUVIRibbonPanel* pPanel)
{
    CZUVIRibbonCategory* pCategory = pPanel != nullptr ? pPanel->GetParentCategory() : nullptr;
    if (pCategory == nullptr)
        return -1;
    // A panel the bar holds takes its key from the bar; for one the bar does not hold, the key is
    // joined from the panel's and the category's present keys.
    if (CZUVIRibbonBar* pBar = pCategory->GetParentRibbonBar(); pBar != nullptr && pBar->HasPanel(pPanel))
        return pBar->GetPanelKey(pPanel);
    return MakePanelKey(pPanel->GetKey(), pCategory->GetKey());
}

void CZUVIRibbonCustomizationData::AddCustomCategory(const CZUVIRibbonCategory* pCategory, int nPosition,
                                                     UINT uiContextID)
{
    if (pCategory == nullptr || pCategory->GetKey() < 1 || FindCustomCategory(pCategory->GetKey()) != nullptr)
        return;
    auto* pRecord = new CZUVIRibbonCustomCategory(*pCategory);
    // Replaces the context that the record's constructor took from the live category.
    pRecord->m_uiContextID = uiContextID;
    // Room is made before the new entry goes in, otherwise the new category would be pushed up
    // along with those behind it.
    MakeRoom(m_mapCategoryIndexes, nPosition, &AnyCategory, 0);
    m_arCustomCategories.Add(pRecord);
    m_mapCategoryIndexes.SetAt(pRecord->m_nKey, nPosition);
}

void CZUVIRibbonCustomizationData::AddCustomPanel(CZUVIRibbonPanel* pPanel, int nPosition)
{
    const int nPanelKey = GetPanelKey(pPanel);
    if (nPanelKey == -1 || GetCustomPanelByKey(nPanelKey) != nullptr)
        return;
    // As with categories, the others shift before the new panel gets its entry; only panels with
    // the same category key move.
    MakeRoom(m_mapPanelIndexes, nPosition, &PanelOfCategory, CategoryKeyOf(nPanelKey));
    m_mapPanelIndexes.SetAt(nPanelKey, nPosition);
    auto* pRecord = new CZUVIRibbonCustomPanel(*pPanel, nPosition);
    // A custom category is made again from its own record alone, so its new panels go there.
    if (CZUVIRibbonCustomCategory* pOwner = FindCustomCategory(pPanel->GetParentCategory()->GetKey()))
    {
        // The clamp turns a position past the end into an append: position 7 among 3 panels
        // inserts at 3.
        pOwner->m_arPanels.InsertAt(std::clamp<INT_PTR>(nPosition, 0, pOwner->m_arPanels.GetSize()), pRecord);
        // The insertion moves the later panels, so all indexes are set again to match the array
        // order, including the one the new record was made with.
        for (INT_PTR i = 0; i < pOwner->m_arPanels.GetSize(); i++)
            pOwner->m_arPanels[i]->m_nIndex = int(i);
        return;
    }
    // The map owns the record from here on; RemoveCustomPanel or RemoveAll deletes it.
    m_mapCustomPanels.SetAt(nPanelKey, pRecord);
}

void CZUVIRibbonCustomizationData::AddElementToCustomPanel(CZUVIRibbonPanel* pPanel,
                                                           const CZUVIBaseRibbonElement* pElement)
{
    CZUVIRibbonCustomPanel* pRecord = FindCustomPanelRecord(GetPanelKey(pPanel));
    if (pRecord == nullptr || pElement == nullptr)
        return;
    // A command id stands for one element in a panel's record, since lookups stop at the first
    // match and could not reach a second.
    for (INT_PTR i = 0; i < pRecord->m_arElements.GetSize(); i++)
        if (pRecord->m_arElements[i]->m_uiID == pElement->GetID())
            return;
    pRecord->m_arElements.Add(new CZUVIRibbonCustomElement(pElement->GetID(), pElement->GetText()));
}

// The returned element still belongs to its panel record, so the pointer is good only until that
// element or panel is removed.
CZUVIRibbonCustomElement* CZUVIRibbonCustomizationData::FindElementRecord(int nPanelKey, UINT uiID) const
{
    CZUVIRibbonCustomPanel* pRecord = FindCustomPanelRecord(nPanelKey);
    for (INT_PTR i = 0; pRecord != nullptr && i < pRecord->m_arElements.GetSize(); i++)
    {
        if (pRecord->m_arElements[i]->m_uiID == uiID)
            return pRecord->m_arElements[i];
    }
    return nullptr;
}

BOOL CZUVIRibbonCustomizationData::SetElementText(int nPanelKey, UINT uiID, const CString& strText)
{
    CZUVIRibbonCustomElement* pElement = FindElementRecord(nPanelKey, uiID);
    if (pElement == nullptr)
        return FALSE;
    pElement->m_strName = strText;
    return TRUE;
}

BOOL CZUVIRibbonCustomizationData::SetElementImage(int nPanelKey, UINT uiID, int nImage)
{
    CZUVIRibbonCustomElement* pElement = FindElementRecord(nPanelKey, uiID);
    if (pElement == nullptr)
        return FALSE;
    pElement->m_nCustomIcon = nImage;
    return TRUE;
}

BOOL CZUVIRibbonCustomizationData::GetElementText(const CZUVIBaseRibbonElement* pElement, CString& strText) const
{
    const CZUVIRibbonCustomElement* pRecord =
        pElement != nullptr ? FindElementRecord(GetPanelKey(pElement->GetParentPanel()), pElement->GetID()) : nullptr;
    // strText is left as it was when there is no record, so the caller has to look at the result.
    if (pRecord == nullptr)
        return FALSE;
    strText = pRecord->m_strName;
    return TRUE;
}

int CZUVIRibbonCustomizationData::GetElementImage(const CZUVIBaseRibbonElement* pElement) const
{
    const CZUVIRibbonCustomElement* pRecord =
        pElement != nullptr ? FindElementRecord(GetPanelKey(pElement->GetParentPanel()), pElement->GetID()) : nullptr;
    // -1 covers both an element without a record and a record without an image of its own.
    return pRecord != nullptr ? pRecord->m_nCustomIcon : -1;
}

void CZUVIRibbonCustomizationData::GetCustomPanelElements(CZUVIRibbonPanel* pPanel,
                                                          std::vector<CZUVIBaseRibbonElement*>& elements) const
{
    elements.clear();
    const CZUVIRibbonCustomPanel* pRecord = pPanel != nullptr ? FindCustomPanelRecord(GetPanelKey(pPanel)) : nullptr;
    // The outer loop follows the record, which sets the order of the result. A record of 30, 10,
    // 20 for a panel holding 20 and 10 gives 10, 20. pPanel is not null inside the loop, because a
    // record is looked up only for a real panel.
    for (INT_PTR i = 0; pRecord != nullptr && i < pRecord->m_arElements.GetSize(); i++)
    {
        for (int j = 0; j < pPanel->GetCount(); j++)
        {
            CZUVIBaseRibbonElement* pElement = pPanel->GetElement(j);
            if (pElement != nullptr && pElement->GetID() == pRecord->m_arElements[i]->m_uiID)
            {
                elements.push_back(pElement);
                // Each recorded command takes the first live element with its id.
                break;
            }
        }
    }
}

void CZUVIRibbonCustomizationData::RemoveElementFromCustomPanel(CZUVIRibbonPanel* pPanel,
                                                                const CZUVIBaseRibbonElement* pElement)
{
    CZUVIRibbonCustomPanel* pRecord = FindCustomPanelRecord(GetPanelKey(pPanel));
    if (pRecord == nullptr || pElement == nullptr)
        return;
    for (INT_PTR i = 0; i < pRecord->m_arElements.GetSize(); i++)
    {
        if (pRecord->m_arElements[i]->m_uiID == pElement->GetID())
        {
            // The array holds plain pointers, so the element is deleted before its slot goes.
            // Returning at once avoids walking on over shifted indexes.
            delete pRecord->m_arElements[i];
            pRecord->m_arElements.RemoveAt(i);
            return;
        }
    }
}

void CZUVIRibbonCustomizationData::RemoveCustomCategory(const CZUVIRibbonCategory* pCategory)
{
    const int nKey = pCategory != nullptr ? pCategory->GetKey() : -1;
    for (INT_PTR i = 0; nKey >= 1 && i < m_arCustomCategories.GetSize(); i++)
    {
        if (m_arCustomCategories[i]->m_nKey != nKey)
            continue;
        // The position has to be read before its key is removed, as it tells CloseGap which
        // categories move down.
        CloseGap(m_mapCategoryIndexes, GetCategoryPositionByKey(nKey), &AnyCategory, 0);
        m_mapCategoryIndexes.RemoveKey(nKey);
        // The category's destructor deletes its panel records, and these delete their elements.
        delete m_arCustomCategories[i];
        m_arCustomCategories.RemoveAt(i);
        return;
    }
}

void CZUVIRibbonCustomizationData::RemoveCustomPanel(CZUVIRibbonPanel* pPanel)
{
    const int nPanelKey = GetPanelKey(pPanel);
    // The map holds the custom panels of standard categories; the loop below handles those
    // recorded inside custom categories.
    if (CZUVIRibbonCustomPanel* pRecord = GetCustomPanelByKey(nPanelKey))
    {
        // Uses the panel's position, so it comes before RemoveKey. For a parked panel nothing
        // moves, since no position lies beyond the hidden one.
        CloseGap(m_mapPanelIndexes, GetPanelPositionByKey(nPanelKey), &PanelOfCategory, CategoryKeyOf(nPanelKey));
        m_mapPanelIndexes.RemoveKey(nPanelKey);
        m_mapCustomPanels.RemoveKey(nPanelKey);
        delete pRecord;
        return;
    }
    // A null panel has the key -1, which keeps the loop from running and pPanel from being used.
    for (INT_PTR i = 0; nPanelKey != -1 && i < m_arCustomCategories.GetSize(); i++)
    {
        CZUVIRibbonCustomCategory* pCategory = m_arCustomCategories[i];
        for (INT_PTR j = 0; j < pCategory->m_arPanels.GetSize(); j++)
        {
            if (pCategory->m_arPanels[j]->m_nKey != pPanel->GetKey())
                continue;
            delete pCategory->m_arPanels[j];
            pCategory->m_arPanels.RemoveAt(j);
            return;
        }
    }
}

void CZUVIRibbonCustomizationData::RemoveAll(CZUVIRibbonBar* pBar)
{
    if (pBar != nullptr)
    {
        // Must run before RemoveAll, which deletes the records whose keys lead to the live panels.
        // Keys for which the bar finds no panel are passed over.
        for (const auto& [nPanelKey, pRecord] : GetCustomPanelRecords())
            if (CZUVIRibbonPanel* pPanel = pBar->FindPanelByKey(nPanelKey))
                pPanel->SetRemoved(TRUE);
        // The count is taken while the custom categories are still there; after RemoveAll it would
        // be 0.
        pBar->LowerNextCategoryKey(int(m_arCustomCategories.GetSize()));
    }
    RemoveAll();
}
