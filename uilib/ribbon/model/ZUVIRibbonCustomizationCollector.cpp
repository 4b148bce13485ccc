/*
 * Copies a ribbon's live customization data into a separate description that can be written out as
 * tags. Collect stores the version stamp, then fills the tab half and the panel half, and both
 * halves hand user-made panels to CollectCustomPanel. Tabs, panels and elements are created anew,
 * so the description shares none of these objects with the data, and its destructors free what is
 * allocated here. Null entries in the source are left out, and panel keys change from int to DWORD
 * on the way.
 */
#include "uilib/ribbon/model/ZUVIRibbonCustomizationCollector.h"

using CInfo = CZUVIRibbonCustomizationInfo;

void CZUVIRibbonCustomizationCollector::Collect(const CZUVIRibbonCustomizationData& data)
{
    m_Info.SetVersionStamp(DWORD(data.m_nVersionStamp));
    CollectCategories(data, m_Info.GetDataCategory());
    CollectPanels(data, m_Info.GetDataPanel());
}

void CZUVIRibbonCustomizationCollector::CollectCategories(const CZUVIRibbonCustomizationData& data,
                                                          CInfo::XDataCategory& dataCategory)
{
    // The keys are int on both sides, so the array is copied whole; the hidden panel keys need a
    // conversion and are added one at a time.
    dataCategory.m_arHidden.Copy(data.m_arHiddenCategories);
    for (POSITION pos = data.m_mapCategoryIndexes.GetStartPosition(); pos != nullptr;)
    {
        int nKey = 0, nIndex = 0;
        data.m_mapCategoryIndexes.GetNextAssoc(pos, nKey, nIndex);
        dataCategory.m_mapIndexes.SetAt(nKey, nIndex);
    }
    for (POSITION pos = data.m_mapCategoryNames.GetStartPosition(); pos != nullptr;)
    {
        int nKey = 0;
        CString strName;
        data.m_mapCategoryNames.GetNextAssoc(pos, nKey, strName);
        dataCategory.m_mapNames.SetAt(nKey, strName);
    }
    for (INT_PTR i = 0; i < data.m_arCustomCategories.GetSize(); i++)
    {
        // Skipping closes the gap: a source of A, null, B is stored as A, B.
        if (data.m_arCustomCategories[i] == nullptr)
            continue;
        auto* pCategory = new CInfo::XCustomCategory;
        CollectCustomCategory(*data.m_arCustomCategories[i], *pCategory);
        dataCategory.m_arCustom.Add(pCategory);
    }
}

void CZUVIRibbonCustomizationCollector::CollectPanels(const CZUVIRibbonCustomizationData& data,
                                                      CInfo::XDataPanel& dataPanel)
{
    for (INT_PTR i = 0; i < data.m_arHiddenPanels.GetSize(); i++)
        dataPanel.m_arHidden.Add(DWORD(data.m_arHiddenPanels[i]));
    for (POSITION pos = data.m_mapPanelIndexes.GetStartPosition(); pos != nullptr;)
    {
        int nKey = 0, nIndex = 0;
        data.m_mapPanelIndexes.GetNextAssoc(pos, nKey, nIndex);
        dataPanel.m_mapIndexes.SetAt(DWORD(nKey), nIndex);
    }
    for (POSITION pos = data.m_mapPanelNames.GetStartPosition(); pos != nullptr;)
    {
        int nKey = 0;
        CString strName;
        data.m_mapPanelNames.GetNextAssoc(pos, nKey, strName);
        dataPanel.m_mapNames.SetAt(DWORD(nKey), strName);
    }
    for (POSITION pos = data.m_mapCustomPanels.GetStartPosition(); pos != nullptr;)
    {
        int nKey = 0;
        CZUVIRibbonCustomPanel* pPanel = nullptr;
        data.m_mapCustomPanels.GetNextAssoc(pos, nKey, pPanel);
        // XDataPanel::ToTag calls through each stored pointer without a test, so a null must not
        // get into the map.
        if (pPanel == nullptr)
            continue;
        auto* pStored = new CInfo::XCustomPanel;
        CollectCustomPanel(*pPanel, *pStored);
        // SetAt replaces a pointer without deleting the old one, so the description has to start
        // empty; the source keys are unique and stay distinct as DWORD.
        dataPanel.m_mapCustom.SetAt(DWORD(nKey), pStored);
    }
}

void CZUVIRibbonCustomizationCollector::CollectCustomCategory(const CZUVIRibbonCustomCategory& customCategory,
                                                              CInfo::XCustomCategory& xCustomCategory)
{
    xCustomCategory.m_nKey = customCategory.m_nKey;
    xCustomCategory.m_strName = customCategory.m_strName;
    xCustomCategory.m_dwContextID = customCategory.m_uiContextID;
    for (INT_PTR i = 0; i < customCategory.m_arPanels.GetSize(); i++)
    {
        if (customCategory.m_arPanels[i] == nullptr)
            continue;
        auto* pStored = new CInfo::XCustomPanel;
        CollectCustomPanel(*customCategory.m_arPanels[i], *pStored);
        xCustomCategory.m_arPanels.Add(pStored);
    }
}

void CZUVIRibbonCustomizationCollector::CollectCustomPanel(const CZUVIRibbonCustomPanel& customPanel,
                                                           CInfo::XCustomPanel& xCustomPanel)
{
    xCustomPanel.m_dwID = customPanel.m_uiID;
    xCustomPanel.m_nKey = customPanel.m_nKey;
    xCustomPanel.m_strName = customPanel.m_strName;
    xCustomPanel.m_nIndex = customPanel.m_nIndex;
    // A source of -1 becomes 0xFFFFFFFF, the value XCustomPanel::ToTag leaves out.
    xCustomPanel.m_dwOriginal = DWORD(customPanel.m_nOriginal);
    // The test comes after the plain fields, so such a panel still keeps its key, name, index and
    // source; just its elements are left out.
    if (customPanel.IsCopyOfStandardPanel())
        return;
    for (INT_PTR i = 0; i < customPanel.m_arElements.GetSize(); i++)
    {
        const CZUVIRibbonCustomElement* pElement = customPanel.m_arElements[i];
        if (pElement == nullptr)
            continue;
        auto* pStored = new CInfo::XCustomElement;
        pStored->m_nID = pElement->m_uiID;
        pStored->m_strName = pElement->m_strName;
        pStored->m_nCustomIcon = pElement->m_nCustomIcon;
        xCustomPanel.m_arElements.Add(pStored);
    }
}
