// The user's customization applied to the bar: custom tabs and groups made again from their
// records (tabs of contexts and commands the ribbon no longer has are left out), standard ones renamed and put in the recorded
// order. Hidden ones stay in the bar; the categories and panels ask the data whether they show.

#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/caption/ZUVIRibbonContextCaption.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

namespace ribbon_bar_customization
{
constexpr LPCTSTR kCategoryKeyPrefix = L"Y";
constexpr LPCTSTR kPanelKeyPrefix = L"Z";

// Renames a panel to its recorded name, or back to the name it had before the first renaming.
void ApplyName(CZUVIRibbonPanel& panel, int nKey, BOOL bRenamed, const CString& strName,
               std::map<int, CString>& standardNames)
{
    auto it = standardNames.find(nKey);
    if (bRenamed)
    {
        if (it == standardNames.end())
            standardNames[nKey] = panel.GetName();
        panel.SetName(strName);
    }
    else if (it != standardNames.end())
    {
        panel.SetName(it->second);
        standardNames.erase(it);
    }
}

// The same for a category, whose tab's key-tip keys come back with its name.
void ApplyName(CZUVIRibbonCategory& category, BOOL bRenamed, const CString& strName,
               std::map<int, std::pair<CString, CString>>& standardNames)
{
    auto it = standardNames.find(category.GetKey());
    if (bRenamed)
    {
        if (it == standardNames.end())
            standardNames[category.GetKey()] = {category.GetName(), category.GetTab().GetKeys()};
        category.SetName(strName);
    }
    else if (it != standardNames.end())
    {
        category.SetName(it->second.first);
        category.SetKeys(it->second.second);
        standardNames.erase(it);
    }
}
}  // namespace ribbon_bar_customization

using namespace ribbon_bar_customization;

int CZUVIRibbonBar::GetPanelKey(CZUVIRibbonPanel* pPanel)
{
    if (pPanel == nullptr || pPanel->GetParentCategory() == nullptr)
        return -1;
    if (pPanel->GetKey() < 1)
        AssignPanelKeys();
    return CZUVIRibbonCustomizationData::MakePanelKey(pPanel->GetKey(), pPanel->GetParentCategory()->GetKey());
}

CZUVIRibbonPanel* CZUVIRibbonBar::FindPanel(int nCategoryKey, int nPanelKey) const
{
    for (const auto& pCategory : m_categories)
    {
        if (nCategoryKey != -1 && pCategory->GetKey() != nCategoryKey)
            continue;
        for (int i = 0; i < pCategory->GetPanelCount(); i++)
        {
            if (CZUVIRibbonPanel* pPanel = pCategory->GetPanel(i); pPanel->GetKey() == nPanelKey)
                return pPanel;
        }
    }
    return nullptr;
}

CZUVIRibbonPanel* CZUVIRibbonBar::FindPanelByKey(int nPanelKey) const
{
    if (nPanelKey == -1)
        return nullptr;
    for (const auto& pCategory : m_categories)
    {
        for (int i = 0; i < pCategory->GetPanelCount(); i++)
        {
            CZUVIRibbonPanel* pPanel = pCategory->GetPanel(i);
            if (CZUVIRibbonCustomizationData::MakePanelKey(pPanel->GetKey(), pCategory->GetKey()) == nPanelKey)
                return pPanel;
        }
    }
    return nullptr;
}

void CZUVIRibbonBar::AppendCategory(CZUVIRibbonCategory* pCategory)
{
    if (pCategory == nullptr)
        return;
    pCategory->SetParentRibbonBar(this);
    pCategory->SetVisible(pCategory->GetContextID() == 0 || pCategory->GetContextID() == m_nLastShownContextId);
    m_nNextCategoryId = std::max(m_nNextCategoryId, pCategory->GetKey() + 1);
    m_categories.emplace_back(pCategory);
    m_bRecalcCategoryHeight = TRUE;
    if (!IsFlatAccessibility())
        RebuildTabs();
}

// Panels are numbered in the order of the bar, so that a ribbon built the same way numbers them the
// same way in every run.
void CZUVIRibbonBar::AssignPanelKeys()
{
    for (const auto& pCategory : m_categories)
        for (int i = 0; i < pCategory->GetPanelCount(); i++)
            m_nNextPanelKey = std::max(m_nNextPanelKey, pCategory->GetPanel(i)->GetKey() + 1);
    for (const auto& pCategory : m_categories)
    {
        for (int i = 0; i < pCategory->GetPanelCount(); i++)
        {
            CZUVIRibbonPanel* pPanel = pCategory->GetPanel(i);
            if (pPanel->GetKey() < 1)
                pPanel->SetKey(m_nNextPanelKey++);
        }
    }
}

void CZUVIRibbonBar::ApplyCustomizationData(const CZUVIRibbonCustomizationData& data)
{
    if (!m_bCustomizationEnabled)
        return;
    Deactivate();
    m_customizationData.CopyFrom(data);
    // What the bar shows now is made for its own ribbon version, and is saved as such.
    m_customizationData.SetVersionStamp(m_nVersionStamp);
    AssignPanelKeys();
    RemoveCustomItems();
    CreateRecordedCustomItems();
    // Copies on the toolbar whose elements went are linked to the element now carrying their command.
    m_QAT.RepairCopies();
    ApplyCustomNames();
    ApplyCustomOrder();
    GiveCustomKeyTips();
    if (m_pActiveCategory != nullptr && !IsCategoryShown(m_pActiveCategory))
    {
        m_pActiveCategory->SetActive(FALSE);
        m_pActiveCategory = nullptr;
    }
    if (m_pActiveCategory == nullptr)
        ActivateFirstShownInOrder();
    m_bNoCategoryVisible = m_pActiveCategory == nullptr;
    m_bRecalcCategoryHeight = TRUE;
    if (!IsFlatAccessibility())
        RebuildTabs();
    RecalcAll(TRUE);
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Custom tabs and groups are made again from their records, so the ones there now all go first.
void CZUVIRibbonBar::RemoveCustomItems()
{
    for (int i = int(m_categories.size()) - 1; i >= 0; i--)
    {
        CZUVIRibbonCategory* pCategory = m_categories[size_t(i)].get();
        if (pCategory->IsCustom())
        {
            RemoveCategory(i);
            continue;
        }
        for (int j = pCategory->GetPanelCount() - 1; j >= 0; j--)
            if (pCategory->GetPanel(j)->IsCustom())
                pCategory->RemovePanel(j, TRUE);
    }
}

void CZUVIRibbonBar::CreateRecordedCustomItems()
{
    const auto& customCategories = m_customizationData.GetCustomCategories();
    for (INT_PTR i = 0; i < customCategories.GetSize(); i++)
    {
        const CZUVIRibbonCustomCategory* pRecord = customCategories[i];
        const BOOL bKnownContext = pRecord->m_uiContextID == 0 || GetContextCaption(pRecord->m_uiContextID) != nullptr;
        const BOOL bExists =
            std::any_of(m_categories.begin(), m_categories.end(),
                        [pRecord](const auto& pCategory) { return pCategory->GetKey() == pRecord->m_nKey; });
        // A tab of a context the ribbon no longer has could never show.
        if (!bExists && bKnownContext)
            AppendCategory(pRecord->CreateCategory(this));
    }
    for (const auto& pCategory : m_categories)
    {
        if (pCategory->IsCustom())
            continue;
        for (const auto& [nPanelKey, pRecord] : m_customizationData.GetCustomPanelRecords())
        {
            if ((nPanelKey & 0xFFFF) != (pCategory->GetKey() & 0xFFFF) || FindPanelByKey(nPanelKey) != nullptr)
                continue;
            if (CZUVIRibbonPanel* pPanel = pRecord->CreatePanel(this, pCategory.get()))
            {
                pCategory->AttachPanel(pPanel);
                pPanel->MarkCustom();
            }
        }
    }
}

void CZUVIRibbonBar::ApplyCustomNames()
{
    for (const auto& pCategory : m_categories)
    {
        CString strName;
        if (!pCategory->IsCustom() && pCategory->GetKey() >= 1)
        {
            const BOOL bRenamed = m_customizationData.GetCategoryNameByKey(pCategory->GetKey(), strName);
            ApplyName(*pCategory, bRenamed, strName, m_standardCategoryNames);
        }
        for (int i = 0; i < pCategory->GetPanelCount(); i++)
        {
            CZUVIRibbonPanel* pPanel = pCategory->GetPanel(i);
            const int nPanelKey = CZUVIRibbonCustomizationData::MakePanelKey(pPanel->GetKey(), pCategory->GetKey());
            if (pPanel->IsCustom() || nPanelKey == -1)
                continue;
            const BOOL bRenamed = m_customizationData.GetPanelNameByKey(nPanelKey, strName);
            ApplyName(*pPanel, nPanelKey, bRenamed, strName, m_standardPanelNames);
        }
    }
}

// The recorded order is taken only where every item has a recorded place: a partial order would be
// numbered afresh by the sort, and that is the order the bar already has.
void CZUVIRibbonBar::ApplyCustomOrder()
{
    CArray<CZUVIRibbonCategory*, CZUVIRibbonCategory*> categories;
    BOOL bOrdered = TRUE;
    for (const auto& pCategory : m_categories)
    {
        if (pCategory->IsPrintPreview())
            continue;
        categories.Add(pCategory.get());
        bOrdered = bOrdered && m_customizationData.GetCategoryPosition(pCategory.get()) != -1;
    }
    if (bOrdered && categories.GetSize() > 1)
    {
        CArray<CZUVIRibbonCategory*, CZUVIRibbonCategory*> sorted;
        m_customizationData.SortCategories(categories, sorted);
        std::vector<std::unique_ptr<CZUVIRibbonCategory>> reordered;
        for (INT_PTR i = 0; i < sorted.GetSize(); i++)
        {
            auto it = std::find_if(m_categories.begin(), m_categories.end(),
                                   [&](const auto& pCategory) { return pCategory.get() == sorted[i]; });
            reordered.push_back(std::move(*it));
            m_categories.erase(it);
        }
        for (auto& pRest : m_categories)
            reordered.push_back(std::move(pRest));
        m_categories.swap(reordered);
    }
    for (const auto& pCategory : m_categories)
    {
        CArray<int, int> keys;
        BOOL bPanelsOrdered = TRUE;
        for (int i = 0; i < pCategory->GetPanelCount(); i++)
        {
            const int nKey =
                CZUVIRibbonCustomizationData::MakePanelKey(pCategory->GetPanel(i)->GetKey(), pCategory->GetKey());
            keys.Add(nKey);
            bPanelsOrdered = bPanelsOrdered && m_customizationData.GetPanelPositionByKey(nKey) != -1;
        }
        if (!bPanelsOrdered || keys.GetSize() < 2)
            continue;
        CArray<int, int> sorted;
        m_customizationData.SortPanelsByKey(keys, sorted);
        for (INT_PTR i = 0; i < sorted.GetSize(); i++)
        {
            CZUVIRibbonPanel* pPanel = FindPanelByKey(sorted[i]);
            const int nAt = pCategory->GetPanelIndex(pPanel);
            if (pPanel == nullptr || nAt == int(i))
                continue;
            pCategory->RemovePanel(nAt, FALSE);
            pCategory->InsertPanel(pPanel, int(i));
        }
    }
}

void CZUVIRibbonBar::GiveCustomKeyTips()
{
    int nCategory = 1;
    int nPanel = 1;
    for (const auto& pCategory : m_categories)
    {
        if (pCategory->IsCustom())
            pCategory->SetKeys(MakeKeyTipKeys(kCategoryKeyPrefix, nCategory++));
        for (int i = 0; i < pCategory->GetPanelCount(); i++)
        {
            CZUVIRibbonPanel* pPanel = pCategory->GetPanel(i);
            if (pPanel->IsCustom() && !pCategory->IsCustom())
                pPanel->SetKeys(MakeKeyTipKeys(kPanelKeyPrefix, nPanel++));
        }
    }
}

void CZUVIRibbonBar::ActivateFirstShownInOrder()
{
    CArray<CZUVIRibbonCategory*, CZUVIRibbonCategory*> categories;
    for (const auto& pCategory : m_categories)
        categories.Add(pCategory.get());
    CZUVIRibbonCustomizationData order;
    order.CopyFrom(m_customizationData);
    CArray<CZUVIRibbonCategory*, CZUVIRibbonCategory*> sorted;
    order.SortCategories(categories, sorted);
    for (INT_PTR i = 0; i < sorted.GetSize(); i++)
    {
        if (sorted[i]->GetContextID() == 0 && IsCategoryShown(sorted[i]))
        {
            SetActiveCategory(sorted[i]);
            return;
        }
    }
}
