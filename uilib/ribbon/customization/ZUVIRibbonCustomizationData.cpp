/*
 * Frees, copies, parses, writes and looks up the customization records. Text passes through a
 * CZUVIRibbonCustomizationInfo in both directions: Read parses into one and has a constructor
 * object fill the data from it, while Write has a collector fill one and turns it into tags.
 * Custom categories and custom panels are held by raw pointer and owned by the data, so copying
 * makes new records and RemoveAll deletes them. Read and CopyFrom both start with RemoveAll, which
 * keeps old and new records from mixing.
 */
#include "uilib/ribbon/customization/ZUVIRibbonCustomizationData.h"

#include "uilib/core/xml/ZUVITagManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/model/ZUVIRibbonCustomizationCollector.h"
#include "uilib/ribbon/model/ZUVIRibbonCustomizationConstructor.h"
#include "uilib/ribbon/model/ZUVIRibbonInfo.h"

#include <algorithm>
#include <type_traits>

namespace ribbon_customization_data
{
template <class TArray>
void DeleteRecords(TArray& array)
{
    for (INT_PTR i = 0; i < array.GetSize(); i++)
        delete array[i];
    array.RemoveAll();
}

// Appends a new copy of each record and leaves what the target already holds, so callers pass an
// empty target.
template <class TArray>
void CopyRecords(TArray& target, const TArray& source)
{
    using TRecord = std::remove_pointer_t<typename std::remove_reference_t<decltype(source[0])>>;
    for (INT_PTR i = 0; i < source.GetSize(); i++)
        target.Add(new std::remove_const_t<TRecord>(*source[i]));
}

template <class TMap>
void CopyMap(TMap& target, const TMap& source)
{
    target.RemoveAll();
    for (POSITION pos = source.GetStartPosition(); pos != nullptr;)
    {
        int nKey = 0;
        // decltype does not evaluate target[0], so this names the value type without inserting an
        // entry for key 0.
        typename std::remove_reference_t<decltype(target[0])> value{};
        source.GetNextAssoc(pos, nKey, value);
        target.SetAt(nKey, value);
    }
}

// Restores the tag writer's layout mode when the write ends.
class CompactTags
{
public:
    CompactTags() : m_bWasFormatted(CZUVITagManager::IsFormattedOutput())
    {
        CZUVITagManager::SetFormattedOutput(FALSE);
    }
    ~CompactTags() { CZUVITagManager::SetFormattedOutput(m_bWasFormatted); }
    CompactTags(const CompactTags&) = delete;
    CompactTags& operator=(const CompactTags&) = delete;

private:
    BOOL m_bWasFormatted;
};
}  // namespace ribbon_customization_data

using namespace ribbon_customization_data;

// Every "&" goes, doubled ones too: "&Copy" becomes "Copy", and "A && B" becomes "A  B" with two
// spaces.
CZUVIRibbonCustomElement::CZUVIRibbonCustomElement(UINT uiID, const CString& strName, int nCustomIcon)
    : m_uiID(uiID), m_strName(strName), m_nCustomIcon(nCustomIcon)
{
    m_strName.Remove(L'&');
}

CZUVIRibbonCustomElement::CZUVIRibbonCustomElement(const CZUVIRibbonCustomElement& other)
    : CZUVIRibbonCustomElement(other.m_uiID, other.m_strName, other.m_nCustomIcon)
{
}

CZUVIRibbonCustomPanel::CZUVIRibbonCustomPanel(const CZUVIRibbonCustomPanel& other)
    : m_uiID(other.m_uiID), m_nKey(other.m_nKey), m_nOriginal(other.m_nOriginal), m_strName(other.m_strName),
      m_nIndex(other.m_nIndex)
{
    // The panel needs elements of its own, because its destructor deletes them; shared pointers
    // would be deleted twice.
    CopyRecords(m_arElements, other.m_arElements);
}

CZUVIRibbonCustomPanel::~CZUVIRibbonCustomPanel()
{
    DeleteRecords(m_arElements);
}

CZUVIRibbonCustomCategory::CZUVIRibbonCustomCategory(const CZUVIRibbonCustomCategory& other)
    : m_nKey(other.m_nKey), m_strName(other.m_strName), m_uiContextID(other.m_uiContextID)
{
    // Each panel copy copies its elements in turn, so the two categories share no record.
    CopyRecords(m_arPanels, other.m_arPanels);
}

CZUVIRibbonCustomCategory::~CZUVIRibbonCustomCategory()
{
    DeleteRecords(m_arPanels);
}

CZUVIRibbonCustomizationData::~CZUVIRibbonCustomizationData()
{
    RemoveAll();
}

BOOL CZUVIRibbonCustomizationData::Read(const CString& text, CZUVIRibbonBar* pBar)
{
    RemoveAll();
    CZUVIRibbonCustomizationInfo info;
    if (!info.FromTag(text))
        return FALSE;
    CZUVIRibbonCustomizationConstructor constructor(info);
    // Both checks work on the parsed info before Construct touches this object, so a refused
    // description leaves nothing to undo. The bar is asked only after the key range has passed.
    if (!constructor.HasKeysInRange() || (pBar != nullptr && !pBar->AcceptCustomizationData(info)))
        return FALSE;
    constructor.Construct(*this);
    return TRUE;
}

BOOL CZUVIRibbonCustomizationData::Write(CString& text) const
{
    text.Empty();
    CZUVIRibbonCustomizationInfo info;
    CZUVIRibbonCustomizationCollector collector(info);
    collector.Collect(*this);
    // Lives until the function returns, so compact mode covers ToTag and the former mode comes
    // back on every way out.
    CompactTags compact;
    info.ToTag(text);
    return !text.IsEmpty();
}

BOOL CZUVIRibbonCustomizationData::SaveToText(CString& text) const
{
    text.Empty();
    // The version stamp does not count as content: data with only a stamp gives FALSE and no text.
    // Write is skipped then, which is why the text is emptied beforehand.
    return !IsEmpty() && Write(text);
}

void CZUVIRibbonCustomizationData::CopyFrom(const CZUVIRibbonCustomizationData& other)
{
    // Copying onto itself must stop here, since RemoveAll would delete the very records to be
    // copied.
    if (&other == this)
        return;
    RemoveAll();
    // Must follow RemoveAll, which sets the stamp to 0.
    m_nVersionStamp = other.m_nVersionStamp;
    m_arHiddenCategories.Copy(other.m_arHiddenCategories);
    CopyMap(m_mapCategoryIndexes, other.m_mapCategoryIndexes);
    CopyMap(m_mapCategoryNames, other.m_mapCategoryNames);
    CopyRecords(m_arCustomCategories, other.m_arCustomCategories);
    m_arHiddenPanels.Copy(other.m_arHiddenPanels);
    CopyMap(m_mapPanelIndexes, other.m_mapPanelIndexes);
    CopyMap(m_mapPanelNames, other.m_mapPanelNames);
    // CopyMap would copy the pointers alone and leave two owners for each panel, so the panels are
    // cloned one by one.
    for (POSITION pos = other.m_mapCustomPanels.GetStartPosition(); pos != nullptr;)
    {
        int nKey = 0;
        CZUVIRibbonCustomPanel* pPanel = nullptr;
        other.m_mapCustomPanels.GetNextAssoc(pos, nKey, pPanel);
        m_mapCustomPanels.SetAt(nKey, new CZUVIRibbonCustomPanel(*pPanel));
    }
}

// The position maps also hold entries for custom items, so these lose their positions here
// although their records stay.
void CZUVIRibbonCustomizationData::ResetStandard()
{
    m_arHiddenCategories.RemoveAll();
    m_mapCategoryIndexes.RemoveAll();
    m_mapCategoryNames.RemoveAll();
    m_arHiddenPanels.RemoveAll();
    m_mapPanelIndexes.RemoveAll();
    m_mapPanelNames.RemoveAll();
}

void CZUVIRibbonCustomizationData::RemoveAll()
{
    ResetStandard();
    DeleteRecords(m_arCustomCategories);
    // The map frees only its own entries, so the panels are deleted first; GetNextAssoc has
    // already moved on when a panel goes.
    for (POSITION pos = m_mapCustomPanels.GetStartPosition(); pos != nullptr;)
    {
        int nKey = 0;
        CZUVIRibbonCustomPanel* pPanel = nullptr;
        m_mapCustomPanels.GetNextAssoc(pos, nKey, pPanel);
        delete pPanel;
    }
    m_mapCustomPanels.RemoveAll();
    m_nVersionStamp = 0;
}

BOOL CZUVIRibbonCustomizationData::IsEmpty() const
{
    return m_arHiddenCategories.GetSize() == 0 && m_mapCategoryIndexes.GetCount() == 0 &&
           m_mapCategoryNames.GetCount() == 0 && m_arCustomCategories.GetSize() == 0 &&
           m_arHiddenPanels.GetSize() == 0 && m_mapPanelIndexes.GetCount() == 0 && m_mapPanelNames.GetCount() == 0 &&
           m_mapCustomPanels.GetCount() == 0;
}

void CZUVIRibbonCustomizationData::Apply(CZUVIRibbonBar* pBar)
{
    if (pBar == nullptr)
        return;
    pBar->ApplyCustomizationData(*this);
    // Set after the call, so the data handed to the bar still carries the version it was made for.
    m_nVersionStamp = pBar->GetVersionStamp();
}

int CZUVIRibbonCustomizationData::GetCategoryPositionByKey(int nKey) const
{
    int nPosition = -1;
    return nKey >= 1 && m_mapCategoryIndexes.Lookup(nKey, nPosition) ? nPosition : -1;
}

// HiddenPanelPosition is returned like any other stored value, so callers must tell it apart from
// -1, which means no entry.
int CZUVIRibbonCustomizationData::GetPanelPositionByKey(int nPanelKey) const
{
    int nPosition = -1;
    return nPanelKey != -1 && m_mapPanelIndexes.Lookup(nPanelKey, nPosition) ? nPosition : -1;
}

BOOL CZUVIRibbonCustomizationData::GetCategoryNameByKey(int nKey, CString& strName) const
{
    if (nKey < 1)
        return FALSE;
    // A custom category's name lives in its record, so records are searched before the map of
    // changed standard names.
    for (INT_PTR i = 0; i < m_arCustomCategories.GetSize(); i++)
    {
        if (m_arCustomCategories[i]->m_nKey == nKey)
        {
            strName = m_arCustomCategories[i]->m_strName;
            return TRUE;
        }
    }
    return m_mapCategoryNames.Lookup(nKey, strName);
}

BOOL CZUVIRibbonCustomizationData::GetPanelNameByKey(int nPanelKey, CString& strName) const
{
    if (nPanelKey == -1)
        return FALSE;
    if (const CZUVIRibbonCustomPanel* pPanel = FindCustomPanelRecord(nPanelKey))
    {
        strName = pPanel->m_strName;
        return TRUE;
    }
    return m_mapPanelNames.Lookup(nPanelKey, strName);
}

// Searches only the custom panels of standard categories; panels inside a custom category belong
// to that category's record and are not found here.
CZUVIRibbonCustomPanel* CZUVIRibbonCustomizationData::GetCustomPanelByKey(int nPanelKey) const
{
    CZUVIRibbonCustomPanel* pPanel = nullptr;
    return nPanelKey != -1 && m_mapCustomPanels.Lookup(nPanelKey, pPanel) ? pPanel : nullptr;
}

std::vector<std::pair<int, CZUVIRibbonCustomPanel*>> CZUVIRibbonCustomizationData::GetCustomPanelRecords() const
{
    std::vector<std::pair<int, CZUVIRibbonCustomPanel*>> records;
    for (POSITION pos = m_mapCustomPanels.GetStartPosition(); pos != nullptr;)
    {
        int nKey = 0;
        CZUVIRibbonCustomPanel* pPanel = nullptr;
        m_mapCustomPanels.GetNextAssoc(pos, nKey, pPanel);
        if (pPanel != nullptr)
            records.emplace_back(nKey, pPanel);
    }
    // The map has no useful order of its own. Its keys are unique, so the pointers never decide a
    // comparison. Since the panel's own key is the high word, panel 1 of category 5 (65541) comes
    // before panel 2 of category 1 (131073).
    std::sort(records.begin(), records.end());
    return records;
}

int CZUVIRibbonCustomizationData::MakePanelKey(int nPanelKey, int nCategoryKey)
{
    if (nPanelKey < 1 || nPanelKey > MaxKey || nCategoryKey < 0 || nCategoryKey > MaxKey)
        return -1;
    // Panel 3 of category 5 gives 3 * 65536 + 5 = 196613. The largest result is 0x7FFF7FFF, still
    // positive, so no valid key can equal -1.
    return nPanelKey << 16 | nCategoryKey;
}
