// Live ribbon objects made again from the customization records when the bar applies them.
#include "uilib/ribbon/elements/ZUVIBaseRibbonElement.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/customization/ZUVIRibbonCustomizationData.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

// Works on a copy of the live element found under m_uiID, so the element found keeps its own text
// and icon. Null comes back when there is no bar, no element with that ID or no copy, and
// CreatePanel then leaves the command out.
CZUVIBaseRibbonElement* CZUVIRibbonCustomElement::CreateElement(CZUVIRibbonBar* pBar) const
{
    CZUVIBaseRibbonElement* pSource = pBar != nullptr ? pBar->FindByID(m_uiID, FALSE, TRUE, TRUE) : nullptr;
    CZUVIBaseRibbonElement* pCopy = pSource != nullptr ? pSource->CreateListCopy() : nullptr;
    if (pCopy == nullptr)
        return nullptr;
    CZUVIRibbonCustomElementData data;
    // An empty recorded name means the command was not renamed, so the copy's own text is passed
    // on.
    data.name = m_strName.IsEmpty() ? pCopy->GetText() : m_strName;
    data.nFlags = m_nCustomIcon;
    pCopy->SetFromCustomData(data);
    return pCopy;
}

// Takes one of two routes: a copy of a standard panel is cloned from the live panel with key
// m_nOriginal, while the user's own panel is built empty and filled element by element.
CZUVIRibbonPanel* CZUVIRibbonCustomPanel::CreatePanel(CZUVIRibbonBar* pBar, CZUVIRibbonCategory* pCategory) const
{
    if (pBar == nullptr || pCategory == nullptr)
        return nullptr;
    if (IsCopyOfStandardPanel())
    {
        const CZUVIRibbonPanel* pSource = pBar->FindPanelByKey(m_nOriginal);
        CZUVIRibbonPanel* pCopy = pSource != nullptr ? pSource->CreateCopyForCategory(pCategory) : nullptr;
        // The copy keeps the recorded key: the next apply finds its record by it.
        if (pCopy != nullptr)
            pCopy->SetKey(m_nKey);
        return pCopy;
    }
    auto* pPanel = new CZUVIRibbonPanel(m_strName);
    pPanel->SetParentCategory(pCategory);
    pPanel->SetKey(m_nKey);
    // ID 0 means none was recorded, and the default button keeps the ID it has.
    if (m_uiID != 0)
        pPanel->GetDefaultButton().SetID(m_uiID);
    for (INT_PTR i = 0; i < m_arElements.GetSize(); i++)
    {
        if (CZUVIBaseRibbonElement* pElement = m_arElements[i]->CreateElement(pBar))
        {
            pElement->SetParentCategory(pCategory);
            pPanel->Add(pElement);
        }
    }
    pPanel->MarkCustom();
    // A panel recorded with key 7 raises the next key to 8, so that a later panel does not get a
    // key already in use.
    pBar->RaiseNextPanelKey(m_nKey + 1);
    return pPanel;
}

// Panels that cannot be made are left out and the rest keep the order of their records. The new
// category is only returned; putting it into the bar is up to the caller.
CZUVIRibbonCategory* CZUVIRibbonCustomCategory::CreateCategory(CZUVIRibbonBar* pBar) const
{
    if (pBar == nullptr || m_nKey < 1)
        return nullptr;
    auto* pCategory = new CZUVIRibbonCategory(pBar, m_strName, 0, 0, CSize(16, 16), CSize(32, 32));
    pCategory->SetKey(m_nKey);
    pCategory->SetContextID(m_uiContextID);
    pCategory->SetCustom(TRUE);
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); i++)
    {
        if (CZUVIRibbonPanel* pPanel = m_arPanels[i]->CreatePanel(pBar, pCategory))
            pCategory->AttachPanel(pPanel);
    }
    return pCategory;
}
