// The ribbon page's edits: adding, making, renaming, removing and moving tabs, groups and commands.
#include "resources/uilib/uilib_res.h"
#include "uilib/grid/rows/ZUVIGridRow.h"
#include "uilib/ribbon/elements/ZUVIBaseRibbonElement.h"
#include "uilib/ribbon/customization/ZUVIRenameDlg.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/customization/ZUVIRibbonCustomizeRibbonPage.h"
#include "uilib/ribbon/customization/ZUVIRibbonItemDlg.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

namespace ribbon_customize_ribbon_page
{
// These names go onto the live tab and group and are shown until the user renames them. A new tab
// also starts with one group of the second name.
constexpr LPCTSTR NewTabName = L"New Tab";
constexpr LPCTSTR NewGroupName = L"New Group";
}  // namespace ribbon_customize_ribbon_page

using namespace ribbon_customize_ribbon_page;

// --- where new items go --------------------------------------------------------------------------

int CZUVIRibbonCustomizeRibbonPage::TabInsertPosition() const
{
    // Climbs from a selected group or command to the row of its tab, then counts the rows without
    // a parent above it. With a caption and one tab above the selected tab the result is 2; the
    // groups and commands in between are not counted.
    const CZUVIGridRow* pTabRow = m_wndRibbonTree.GetCurSelRow();
    while (pTabRow != nullptr && pTabRow->GetParent() != nullptr)
        pTabRow = pTabRow->GetParent();
    int nPosition = 0;
    for (int i = 0; i < m_wndRibbonTree.GetRowCount(TRUE); i++)
    {
        const CZUVIGridRow* pRow = m_wndRibbonTree.GetRow(i);
        if (pRow == pTabRow)
            break;
        if (pRow != nullptr && pRow->GetParent() == nullptr)
            nPosition++;
    }
    return nPosition;
}

int CZUVIRibbonCustomizeRibbonPage::ShownPanelCount(CZUVIRibbonCategory* pCategory) const
{
    // Removed groups are still in the tab until OK, so the plain panel count would be too high:
    // four groups with one removed give 3. Groups that are merely hidden in m_data are counted.
    int nCount = 0;
    for (int i = 0; i < pCategory->GetPanelCount(); i++)
        nCount += pCategory->GetPanel(i)->IsRemoved() ? 0 : 1;
    return nCount;
}

int CZUVIRibbonCustomizeRibbonPage::PanelInsertPosition(CZUVIRibbonCategory* pCategory) const
{
    // Callers ask before they attach the new group, or it would be counted itself. With the
    // selected group, or the selected command's group, at position 1 the new one goes to 2; with a
    // tab selected it goes to the end.
    CZUVIRibbonPanel* pSelected = TargetPanel();
    if (pSelected == nullptr)
        return ShownPanelCount(pCategory);
    return m_data.GetPanelPosition(pSelected) + 1;
}

// --- Add -----------------------------------------------------------------------------------------

void CZUVIRibbonCustomizeRibbonPage::OnAdd()
{
    // The button may be enabled for a target that cannot take the selection, such as a command for
    // a built-in group, so the flag from UpdateAddAllowed decides here.
    if (!m_bAddAllowed)
    {
        ShowMessage(IDS_ZUVI_RIBBON_ADD_TO_CUSTOM_GROUP, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (m_left.pCategory != nullptr)
        AddCategory(m_left.pCategory);
    else if (m_left.pPanel != nullptr)
        AddPanel(m_left.pPanel);
    else if (m_left.pElement != nullptr)
        AddElement(m_left.pElement);
}

void CZUVIRibbonCustomizeRibbonPage::AddCategory(CZUVIRibbonCategory* pSource)
{
    UINT uiContextID = 0;
    // Context and position are both read from the current row, so they have to be taken before
    // FillRibbonTree rebuilds the rows.
    m_wndRibbonTree.GetRowContext(m_wndRibbonTree.GetCurSelRow(), 0, uiContextID);
    const int nPosition = TabInsertPosition();
    CZUVIRibbonCategory* pCopy = pSource->CreateCustomizationCopy(m_pRibbonBar);
    pCopy->SetKey(m_pRibbonBar->GetNextCategoryKey());
    pCopy->SetContextID(uiContextID);
    // The copy joins the live bar at once, because the ribbon tree lists the bar's tabs. Its place
    // among them is kept in m_data through nPosition.
    m_pRibbonBar->AppendCategory(pCopy);
    // The copies of the groups take keys of their own before the tab is recorded with them.
    for (int i = 0; i < pCopy->GetPanelCount(); i++)
        CZUVIRibbonCustomizationData::GetPanelKey(pCopy->GetPanel(i));
    m_data.AddCustomCategory(pCopy, nPosition, uiContextID);
    FillRibbonTree(pCopy, TRUE);
    // The left selection steps on to the next row, so pressing Add repeatedly works down the list.
    m_wndCommandsTree.MoveSelection(TRUE);
}

void CZUVIRibbonCustomizeRibbonPage::AddPanel(CZUVIRibbonPanel* pSource)
{
    CZUVIRibbonCategory* pCategory = TargetCategory();
    // UpdateAddAllowed lets a group through only with a target tab, so pCategory is set here. A
    // match found now is a hidden group: it is shown again instead of being doubled.
    if (CZUVIRibbonPanel* pHeld = FindCopyOf(pCategory, pSource))
    {
        m_data.ShowPanel(pHeld, TRUE);
        FillRibbonTree(pHeld, TRUE);
        return;
    }
    const int nPosition = PanelInsertPosition(pCategory);
    CZUVIRibbonPanel* pCopy = pSource->CreateCopyForCategory(pCategory);
    // The key is cleared so that the copy cannot go by the key of its source group.
    pCopy->SetKey(0);
    pCategory->AttachPanel(pCopy);
    // The mark decides what OnRemove does later: a marked group is removed, one without it is only
    // hidden.
    pCopy->MarkCustom();
    m_data.AddCustomPanel(pCopy, nPosition);
    FillRibbonTree(pCopy, TRUE);
    m_wndCommandsTree.MoveSelection(TRUE);
}

void CZUVIRibbonCustomizeRibbonPage::AddElement(CZUVIBaseRibbonElement* pSource)
{
    CZUVIRibbonPanel* pPanel = TargetPanel();
    CZUVIBaseRibbonElement* pCopy = pSource->CreateListCopy();
    if (pPanel == nullptr || pCopy == nullptr)
        return;
    // The copy learns its tab and joins the group before m_data records it, so the record is made
    // from a command already in place.
    pCopy->SetParentCategory(pPanel->GetParentCategory());
    pPanel->Add(pCopy);
    m_data.AddElementToCustomPanel(pPanel, pCopy);
    m_wndCommandsTree.MoveSelection(TRUE);
    FillRibbonTree(pCopy, FALSE);
}

// --- New Tab and New Group -----------------------------------------------------------------------

CZUVIRibbonPanel* CZUVIRibbonCustomizeRibbonPage::AppendNewPanel(CZUVIRibbonCategory* pCategory)
{
    CZUVIRibbonPanel* pPanel = pCategory->AddPanel(NewGroupName);
    pPanel->MarkCustom();
    return pPanel;
}

void CZUVIRibbonCustomizeRibbonPage::OnNewTab()
{
    UINT uiContextID = 0;
    m_wndRibbonTree.GetRowContext(m_wndRibbonTree.GetCurSelRow(), 0, uiContextID);
    const int nPosition = TabInsertPosition();
    // The key, context and custom mark are set before the tab is recorded in m_data. The custom
    // mark is also what lets Remove take the tab away and Move change its context.
    auto* pCategory = new CZUVIRibbonCategory(m_pRibbonBar, NewTabName, 0, 0, CSize(16, 16), CSize(32, 32));
    pCategory->SetKey(m_pRibbonBar->GetNextCategoryKey());
    pCategory->SetContextID(uiContextID);
    pCategory->SetCustom(TRUE);
    CZUVIRibbonPanel* pPanel = AppendNewPanel(pCategory);
    m_pRibbonBar->AppendCategory(pCategory);
    // Called for its effect, not its result: the group needs its key before the tab is recorded
    // with it.
    CZUVIRibbonCustomizationData::GetPanelKey(pPanel);
    m_data.AddCustomCategory(pCategory, nPosition, uiContextID);
    // The new group is selected rather than the tab, so commands can be added right away; a
    // selected tab would not take them.
    FillRibbonTree(pPanel, FALSE);
}

void CZUVIRibbonCustomizeRibbonPage::OnNewGroup()
{
    CZUVIRibbonCategory* pCategory = TargetCategory();
    if (pCategory == nullptr)
        return;
    // Worked out before the group is attached, since at the end of a tab the position is the
    // number of groups already there.
    const int nPosition = PanelInsertPosition(pCategory);
    CZUVIRibbonPanel* pPanel = AppendNewPanel(pCategory);
    m_data.AddCustomPanel(pPanel, nPosition);
    FillRibbonTree(pPanel, TRUE);
}

// --- Rename --------------------------------------------------------------------------------------

BOOL CZUVIRibbonCustomizeRibbonPage::AskName(CString& strName)
{
    CZUVIRenameDlg dialog(this);
    dialog.m_strName = strName;
    // On any answer but OK strName stays untouched and the callers leave without recording
    // anything.
    if (dialog.DoModal() != IDOK)
        return FALSE;
    strName = dialog.m_strName;
    return TRUE;
}

void CZUVIRibbonCustomizeRibbonPage::OnRename()
{
    if (m_right.pCategory != nullptr)
        RenameCategory(m_right.pCategory);
    else if (m_right.pPanel != nullptr)
        RenamePanel(m_right.pPanel);
    else if (m_right.pElement != nullptr)
        RenameElement(m_right.pElement);
}

// Names go into the page's data alone: the tree shows them from there, and the bar takes them on OK.
void CZUVIRibbonCustomizeRibbonPage::RenameCategory(CZUVIRibbonCategory* pCategory)
{
    // The live name is only the starting point: m_data is asked next, so a name given earlier on
    // this page is the one offered for editing.
    CString strName = pCategory->GetName();
    m_data.GetCategoryName(pCategory, strName);
    if (!AskName(strName))
        return;
    m_data.SetCategoryName(pCategory, strName);
    FillRibbonTree(pCategory, FALSE);
}

void CZUVIRibbonCustomizeRibbonPage::RenamePanel(CZUVIRibbonPanel* pPanel)
{
    CString strName = pPanel->GetName();
    m_data.GetPanelName(pPanel, strName);
    if (!AskName(strName))
        return;
    m_data.SetPanelName(pPanel, strName);
    FillRibbonTree(pPanel, FALSE);
}

void CZUVIRibbonCustomizeRibbonPage::RenameElement(CZUVIBaseRibbonElement* pElement)
{
    CString strName = pElement->GetText();
    m_data.GetElementText(pElement, strName);
    CZUVIToolBarImages& symbols = m_pRibbonBar->GetCustomizationImages();
    const auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, pElement);
    if (symbols.GetCount() > 0 && pButton != nullptr)
    {
        CZUVIRibbonItemDlg dialog(symbols, this);
        dialog.EnableVisualManagerStyle(IsVisualManagerStyle(), IsVisualManagerStyle());
        dialog.m_strName = strName;
        // An image already chosen on this page wins; -1 means none is recorded, and the button's
        // own image is offered. A recorded 5 is offered as 5, while -1 on a button with image 12
        // offers 12.
        const int nImage = m_data.GetElementImage(pElement);
        dialog.m_nImage = nImage != -1 ? nImage : pButton->GetImageIndex(FALSE);
        if (dialog.DoModal() != IDOK)
            return;
        strName = dialog.m_strName;
        m_data.SetElementImage(pElement, dialog.m_nImage);
    }
    else if (!AskName(strName))
        return;
    m_data.SetElementText(pElement, strName);
    FillRibbonTree(pElement, FALSE);
}

// --- Remove --------------------------------------------------------------------------------------

void CZUVIRibbonCustomizeRibbonPage::OnRemove()
{
    // Holds off OnGridSelChanged while objects go and NextAfterRemoval moves the selection, so
    // m_right stays on the item being removed. It has to be cleared before FillRibbonTree, which
    // relies on that handler.
    m_bRemoving = TRUE;
    if (CZUVIRibbonCategory* pCategory = m_right.pCategory)
    {
        // The tab is only marked and stays with the bar, which is what makes it possible for
        // Cancel to bring it back.
        pCategory->MarkForRemoval(TRUE);
        m_data.RemoveCustomCategory(pCategory);
    }
    else if (CZUVIRibbonPanel* pPanel = m_right.pPanel)
    {
        if (pPanel->IsCustom())
        {
            pPanel->SetRemoved(TRUE);
            m_data.RemoveCustomPanel(pPanel);
        }
        else
        {
            m_data.ShowPanel(pPanel, FALSE);
        }
    }
    else if (CZUVIBaseRibbonElement* pElement = m_right.pElement)
    {
        CZUVIRibbonPanel* pOwner = pElement->GetParentPanel();
        // The record goes first, while the command is certain to exist; the step after it takes
        // the command out of its group.
        m_data.RemoveElementFromCustomPanel(pOwner, pElement);
        // Commands of the user's own groups are the page's copies.
        if (CZUVIRibbonTreeCtrl::IsUserMadePanel(pOwner))
            pOwner->Remove(pOwner->GetIndex(pElement), TRUE);
    }
    CObject* pNext = NextAfterRemoval();
    m_bRemoving = FALSE;
    // Cleared because FillRibbonTree falls back on m_right when pNext is null, and would then look
    // for the item just removed.
    m_right = Selection();
    FillRibbonTree(pNext, FALSE);
}

// What is selected once the selected row goes: the next row of the same parent, else the previous,
// else the parent.
CObject* CZUVIRibbonCustomizeRibbonPage::NextAfterRemoval()
{
    CZUVIGridRow* pRow = m_wndRibbonTree.GetCurSelRow();
    if (pRow == nullptr)
        return nullptr;
    // The parent is the fallback when neither step finds a row. Among commands A, B and C,
    // removing B selects C and removing C selects B; removing a lone command selects its group.
    CZUVIGridRow* pNext = pRow->GetParent();
    if (m_wndRibbonTree.MoveSelection(TRUE) || m_wndRibbonTree.MoveSelection(FALSE))
        pNext = m_wndRibbonTree.GetCurSelRow();
    return pNext != nullptr ? reinterpret_cast<CObject*>(pNext->GetData()) : nullptr;
}

// --- Up and Down ---------------------------------------------------------------------------------

void CZUVIRibbonCustomizeRibbonPage::OnUp()
{
    Move(-1);
    // The rebuild of the tree may have moved the focus; giving it back lets the user press the
    // same button again for the next step.
    m_wndUp.SetFocus();
}

void CZUVIRibbonCustomizeRibbonPage::OnDown()
{
    Move(1);
    m_wndDown.SetFocus();
}

void CZUVIRibbonCustomizeRibbonPage::Move(int nDelta)
{
    CZUVIGridRow* pRow = m_wndRibbonTree.GetCurSelRow();
    if (pRow == nullptr)
        return;
    // The expanded state and the object are read now, because the rebuild replaces the row; the
    // object then serves to find the new row.
    const BOOL bExpanded = pRow->IsExpanded();
    CObject* pMoved = reinterpret_cast<CObject*>(pRow->GetData());
    if (CZUVIRibbonCategory* pCategory = m_right.pCategory)
    {
        UINT uiContextID = 0;
        // The user's own tab takes the context of the tab it moves onto.
        if (pCategory->IsCustom() && m_wndRibbonTree.GetRowContext(pRow, nDelta, uiContextID))
        {
            m_data.SetCategoryContext(pCategory, uiContextID);
            pCategory->SetContextID(uiContextID);
        }
        // One step changes the position by one: from 3, Up gives 2 and Down gives 4. The ends are
        // not checked here, since the buttons and menu items are disabled there.
        m_data.SetCategoryPosition(pCategory, m_data.GetCategoryPosition(pCategory) + nDelta);
    }
    else if (CZUVIRibbonPanel* pPanel = m_right.pPanel)
    {
        m_data.SetPanelPosition(pPanel, m_data.GetPanelPosition(pPanel) + nDelta);
    }
    else if (CZUVIBaseRibbonElement* pElement = m_right.pElement)
    {
        m_data.MoveElement(pElement, nDelta);
    }
    FillRibbonTree(pMoved, bExpanded);
}

// --- Reset ---------------------------------------------------------------------------------------

void CZUVIRibbonCustomizeRibbonPage::OnResetAll()
{
    if (ShowMessage(IDS_ZUVI_RIBBON_RESET_CONFIRM, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    // The user's tabs and groups are only marked, as in OnRemove, and stay in the bar until OK or
    // Cancel. Groups added to built-in tabs are covered too, since each tab's groups are gone
    // through.
    for (int i = 0; i < m_pRibbonBar->GetCategoryCount(); i++)
    {
        CZUVIRibbonCategory* pCategory = m_pRibbonBar->GetCategory(i);
        if (pCategory->IsCustom())
            pCategory->MarkForRemoval(TRUE);
        for (int j = 0; j < pCategory->GetPanelCount(); j++)
            if (pCategory->GetPanel(j)->IsCustom())
                pCategory->GetPanel(j)->SetRemoved(TRUE);
    }
    // Emptying the page's data drops the recorded names, positions and hidden states together. The
    // bar's own data is untouched, so Cancel can still undo the reset.
    m_data.RemoveAll();
    m_right = Selection();
    FillRibbonTree(m_pRibbonBar->GetActiveCategory(), FALSE);
    UpdateData(FALSE);
}
