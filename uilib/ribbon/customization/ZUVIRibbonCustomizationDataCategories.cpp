// The customization data's operations on categories (tabs).
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/customization/ZUVIRibbonCustomizationData.h"

#include <algorithm>
#include <vector>

namespace ribbon_customization_categories
{
// A null category yields -1, which is below the smallest customizable key, so callers need only
// their test for keys below 1.
int KeyOf(const CZUVIRibbonCategory* pCategory)
{
    return pCategory != nullptr ? pCategory->GetKey() : -1;
}

INT_PTR FindIn(const CArray<int, int>& keys, int nKey)
{
    for (INT_PTR i = 0; i < keys.GetSize(); i++)
        if (keys[i] == nKey)
            return i;
    return -1;
}

// The categories whose order the user changes: all of the bar's but print preview.
std::vector<const CZUVIRibbonCategory*> OrderedCategories(const CZUVIRibbonBar* pBar)
{
    std::vector<const CZUVIRibbonCategory*> categories;
    // The bar is tested in the loop condition, so a null bar gives an empty list.
    for (int i = 0; pBar != nullptr && i < pBar->GetCategoryCount(); i++)
    {
        const CZUVIRibbonCategory* pCategory = pBar->GetCategory(i);
        if (pCategory != nullptr && !pCategory->IsPrintPreview())
            categories.push_back(pCategory);
    }
    return categories;
}
}  // namespace ribbon_customization_categories

using namespace ribbon_customization_categories;

BOOL CZUVIRibbonCustomizationData::IsCategoryHidden(const CZUVIRibbonCategory* pCategory) const
{
    const int nKey = KeyOf(pCategory);
    return nKey >= 1 && FindIn(m_arHiddenCategories, nKey) >= 0;
}

int CZUVIRibbonCustomizationData::GetCategoryPosition(const CZUVIRibbonCategory* pCategory) const
{
    return GetCategoryPositionByKey(KeyOf(pCategory));
}

BOOL CZUVIRibbonCustomizationData::GetCategoryName(const CZUVIRibbonCategory* pCategory, CString& strName) const
{
    return GetCategoryNameByKey(KeyOf(pCategory), strName);
}

// The recorded context wins over the live category's own, and SortCategories groups by this
// result.
UINT CZUVIRibbonCustomizationData::GetCategoryContext(const CZUVIRibbonCategory* pCategory) const
{
    if (pCategory == nullptr)
        return 0;
    const CZUVIRibbonCustomCategory* pCustom = FindCustomCategory(pCategory->GetKey());
    return pCustom != nullptr ? pCustom->m_uiContextID : pCategory->GetContextID();
}

CZUVIRibbonCustomCategory* CZUVIRibbonCustomizationData::FindCustomCategory(int nKey) const
{
    for (INT_PTR i = 0; nKey >= 1 && i < m_arCustomCategories.GetSize(); i++)
        if (m_arCustomCategories[i]->m_nKey == nKey)
            return m_arCustomCategories[i];
    return nullptr;
}

// Adds a key only when it is absent, so repeated hiding keeps one entry and a single RemoveAt is
// enough to show the category again. Its position is not touched.
void CZUVIRibbonCustomizationData::ShowCategory(const CZUVIRibbonCategory* pCategory, BOOL bShow)
{
    const int nKey = KeyOf(pCategory);
    if (nKey < 1)
        return;
    const INT_PTR nAt = FindIn(m_arHiddenCategories, nKey);
    if (bShow && nAt >= 0)
        m_arHiddenCategories.RemoveAt(nAt);
    else if (!bShow && nAt < 0)
        m_arHiddenCategories.Add(nKey);
}

void CZUVIRibbonCustomizationData::SetCategoryName(const CZUVIRibbonCategory* pCategory, const CString& strName)
{
    const int nKey = KeyOf(pCategory);
    if (nKey < 1)
        return;
    // A custom category is renamed in its record, because GetCategoryNameByKey looks there first
    // and would never reach a map entry for it.
    if (CZUVIRibbonCustomCategory* pCustom = FindCustomCategory(nKey))
        pCustom->m_strName = strName;
    else
        m_mapCategoryNames.SetAt(nKey, strName);
}

void CZUVIRibbonCustomizationData::SetCategoryContext(const CZUVIRibbonCategory* pCategory, UINT uiContextID)
{
    // Standard categories have no record, so a call for one changes nothing.
    if (CZUVIRibbonCustomCategory* pCustom = FindCustomCategory(KeyOf(pCategory)))
        pCustom->m_uiContextID = uiContextID;
}

void CZUVIRibbonCustomizationData::SetCategoryPosition(const CZUVIRibbonCategory* pCategory, int nPosition)
{
    const int nKey = KeyOf(pCategory);
    const int nOld = GetCategoryPositionByKey(nKey);
    // A null category also leaves here, as its key -1 has no position; pCategory can therefore be
    // used below.
    if (nOld == -1 || nOld == nPosition)
        return;
    m_mapCategoryIndexes.SetAt(nKey, nPosition);
    // Shifts only the categories between the old and the new place. With A, B, C, D at 0 to 3,
    // moving A to 2 takes B to 0 and C to 1 while D stays; moving D to 1 instead takes B to 2 and
    // C to 3. The new position is not checked against the number of categories.
    for (const CZUVIRibbonCategory* pOther : OrderedCategories(pCategory->GetParentRibbonBar()))
    {
        const int nOtherKey = pOther->GetKey();
        const int nAt = GetCategoryPositionByKey(nOtherKey);
        if (pOther == pCategory || nOtherKey == nKey || nAt == -1)
            continue;
        if (nOld < nPosition && nOld < nAt && nAt <= nPosition)
            m_mapCategoryIndexes.SetAt(nOtherKey, nAt - 1);
        else if (nPosition < nOld && nPosition <= nAt && nAt < nOld)
            m_mapCategoryIndexes.SetAt(nOtherKey, nAt + 1);
    }
}

void CZUVIRibbonCustomizationData::SortCategories(const CArray<CZUVIRibbonCategory*, CZUVIRibbonCategory*>& categories,
                                                  CArray<CZUVIRibbonCategory*, CZUVIRibbonCategory*>& sorted)
{
    std::vector<CZUVIRibbonCategory*> work;
    for (INT_PTR i = 0; i < categories.GetSize(); i++)
        if (categories[i] != nullptr && !categories[i]->IsPrintPreview())
            work.push_back(categories[i]);

    // One missing position is enough to renumber all: A at 2, B without one and C at 0, passed in
    // that order, become 0, 1 and 2. This has to finish before the sorts, which read the positions
    // from the map.
    const bool bUnpositioned = std::any_of(
        work.begin(), work.end(), [this](const CZUVIRibbonCategory* p) { return GetCategoryPosition(p) == -1; });
    int nNext = 0;
    for (const CZUVIRibbonCategory* pCategory : work)
        if (bUnpositioned && pCategory->GetKey() >= 1)
            m_mapCategoryIndexes.SetAt(pCategory->GetKey(), nNext++);

    std::stable_sort(work.begin(), work.end(),
                     [this](const CZUVIRibbonCategory* a, const CZUVIRibbonCategory* b)
                     { return GetCategoryPosition(a) < GetCategoryPosition(b); });
    // The context is the main criterion, so it is sorted last, and the stable sort keeps the
    // position order within each context. X at 0 in context 7, Y at 1 in context 0 and Z at 2 in
    // context 7 come out as Y, X, Z.
    std::stable_sort(work.begin(), work.end(),
                     [this](const CZUVIRibbonCategory* a, const CZUVIRibbonCategory* b)
                     { return GetCategoryContext(a) < GetCategoryContext(b); });
    // The pointers are already in work, so the caller may pass one array as both input and result.
    sorted.RemoveAll();
    for (CZUVIRibbonCategory* pCategory : work)
        sorted.Add(pCategory);
}
