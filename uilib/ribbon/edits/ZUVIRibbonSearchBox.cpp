#include "uilib/ribbon/edits/ZUVIRibbonSearchBox.h"

#include "uilib/ribbon/backstage/ZUVIRibbonMainPanel.h"

IMPLEMENT_DYNCREATE(CZUVIRibbonSearchBox, CZUVIRibbonEdit)

CZUVIRibbonSearchBox::CZUVIRibbonSearchBox() : CZUVIRibbonEdit(0, 0)
{
    SetFixedWidth(TRUE);
}

CZUVIRibbonMainPanel* CZUVIRibbonSearchBox::MenuPanel() const
{
    return DYNAMIC_DOWNCAST(CZUVIRibbonMainPanel, GetParentPanel());
}

BOOL CZUVIRibbonSearchBox::OnEditChange()
{
    if (CZUVIRibbonMainPanel* pPanel = MenuPanel())
        pPanel->ShowSearchResults(GetEditText());
    return FALSE;
}

// Keys go to the results unless the box itself, or an open drop-down of the hot result, has them.
BOOL CZUVIRibbonSearchBox::OnKeyDown(UINT nChar)
{
    CZUVIRibbonMainPanel* pPanel = MenuPanel();
    if (pPanel == nullptr)
        return FALSE;
    CZUVIBaseRibbonElement* pHot = pPanel->GetHighlighted();
    if (pHot == this || (pHot != nullptr && pHot->IsDroppedDown()))
        return FALSE;
    return pPanel->OnSearchResultsKey(nChar);
}
