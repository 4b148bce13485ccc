/*
 * Creates or drops the command search box of the tab row, and looks for commands across the
 * categories. The search puts the caller's word list, result list, limit and flags into one
 * request and hands it to the categories in bar order, so results gather in the caller's vector.
 */
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/customization/ZUVIRibbonCommandsComboBox.h"

void CZUVIRibbonBar::EnableCommandSearch(BOOL bEnable, LPCTSTR lpszPrompt, int nWidth, LPCTSTR lpszKeys,
                                         LPCTSTR lpszToolTip, LPCTSTR lpszDescription, BOOL bRecalc)
{
    if (bEnable == (m_pCommandSearch != nullptr))
        return;
    if (bEnable)
    {
        // A negative width means 200 scaled for the DPI; zero is taken as given.
        auto pBox = std::make_unique<CZUVIRibbonCommandsComboBox>(
            0, lpszPrompt, nWidth < 0 ? ZUVIGlobalUtils.ScaleForDpi(200) : nWidth);
        pBox->SetParentRibbonBar(this);
        pBox->SetTabRowElement(TRUE);
        pBox->SetKeys(lpszKeys, nullptr);
        pBox->SetToolTipText(lpszToolTip);
        pBox->SetDescription(lpszDescription);
        m_pCommandSearch = std::move(pBox);
    }
    else
        m_pCommandSearch.reset();
    if (bRecalc)
        RecalcLayout();
}

BOOL CZUVIRibbonBar::FindSearchMatches(const std::vector<CString>& words, std::vector<CZUVIBaseRibbonElement*>& results,
                                       int nMaxResults, BOOL bLastPass, BOOL bFirstPass)
{
    CZUVIRibbonSearchRequest request;
    request.words = words;
    request.pResults = &results;
    request.nMaxResults = nMaxResults;
    request.bDescriptions = bLastPass;
    request.bAllWords = bFirstPass;
    for (int i = 0; i < GetCategoryCount(); i++)
    {
        // TRUE from a category ends the search, so later categories are not asked.
        if (GetCategory(i)->FindSearchMatches(request))
            return TRUE;
    }
    return FALSE;
}
