/*
 * Fills and runs a sheet page with two trees: the left one lists commands from a chosen source,
 * the right one shows the ribbon as the user is shaping it. A selection change in either tree
 * lands in OnGridSelChanged, which records it in m_left or m_right; button states and edit
 * handlers work from these two records. Edits go to m_data and the live tabs, and FillRibbonTree
 * then rebuilds the right tree. OnInitDialog has to copy the bar's data and create the trees
 * before the first fill, and OnOK and OnCancel empty the right tree before the bar remakes its
 * tabs.
 */
#include "uilib/ribbon/customization/ZUVIRibbonCustomizeRibbonPage.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/controls/dialogs/ZUVIControlsLayout.h"
#include "uilib/bars/managers/ZUVIKeyboardManager.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"
#include "uilib/ribbon/customization/ZUVIRibbonKeyboardCustomizeDlg.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/grid/rows/ZUVIGridItemKinds.h"
#include "uilib/grid/rows/ZUVIGridRow.h"
#include "uilib/ribbon/elements/ZUVIBaseRibbonElement.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/customization/ZUVIRibbonCustomize.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonCustomizeRibbonPage, CZUVIPropertyPage)

BEGIN_MESSAGE_MAP(CZUVIRibbonCustomizeRibbonPage, CZUVIPropertyPage)
ON_BN_CLICKED(IDC_ZUVI_RIBBON_CMD_ADD, &CZUVIRibbonCustomizeRibbonPage::OnAdd)
ON_BN_CLICKED(IDC_ZUVI_RIBBON_CMD_REMOVE, &CZUVIRibbonCustomizeRibbonPage::OnRemove)
ON_BN_CLICKED(IDC_ZUVI_RIBBON_KEYBOARD, &CZUVIRibbonCustomizeRibbonPage::OnKeyboard)
ON_BN_CLICKED(IDC_ZUVI_RIBBON_CMD_UP, &CZUVIRibbonCustomizeRibbonPage::OnUp)
ON_BN_CLICKED(IDC_ZUVI_RIBBON_CMD_DOWN, &CZUVIRibbonCustomizeRibbonPage::OnDown)
ON_BN_CLICKED(IDC_ZUVI_RIBBON_CMD_RESET, &CZUVIRibbonCustomizeRibbonPage::OnResetAll)
ON_BN_CLICKED(IDC_ZUVI_RIBBON_NEW_TAB, &CZUVIRibbonCustomizeRibbonPage::OnNewTab)
ON_BN_CLICKED(IDC_ZUVI_RIBBON_NEW_GROUP, &CZUVIRibbonCustomizeRibbonPage::OnNewGroup)
ON_BN_CLICKED(IDC_ZUVI_RIBBON_RENAME, &CZUVIRibbonCustomizeRibbonPage::OnRename)
ON_CBN_SELENDOK(IDC_ZUVI_RIBBON_CMD_SOURCE, &CZUVIRibbonCustomizeRibbonPage::OnSelEndOkSource)
ON_CBN_SELENDOK(IDC_ZUVI_RIBBON_TAB_KIND, &CZUVIRibbonCustomizeRibbonPage::OnSelEndOkTabKind)
ON_REGISTERED_MESSAGE(RUVO_GRID_SEL_CHANGED, &CZUVIRibbonCustomizeRibbonPage::OnGridSelChanged)
ON_REGISTERED_MESSAGE(RUVO_GRID_ITEM_CHANGED, &CZUVIRibbonCustomizeRibbonPage::OnGridItemChanged)
END_MESSAGE_MAP()

CZUVIRibbonCustomizeRibbonPage::CZUVIRibbonCustomizeRibbonPage(CZUVIRibbonBar* pRibbonBar, BOOL bShowAllCategories)
    : CZUVIPropertyPage(IDD_ZUVI_RIBBON_CUSTOMIZE_RIBBON), m_pRibbonBar(pRibbonBar),
      m_wndCommandsTree(nullptr, pRibbonBar, bShowAllCategories),
      m_wndRibbonTree(&m_data, pRibbonBar, bShowAllCategories)
{
    // Done at construction, so the bar has left its preview before OnInitDialog copies the
    // customization data and lists the bar's tabs.
    LeavePrintPreview();
}

// The page lists the bar's tabs as the user keeps them, without the preview's.
void CZUVIRibbonCustomizeRibbonPage::LeavePrintPreview()
{
    if (!m_pRibbonBar->IsPrintPreviewMode())
        return;
    // The bar leaves preview mode first, then its frame closes its own side of the preview. A
    // frame of neither kind below gets no call.
    m_pRibbonBar->SetPrintPreviewMode(FALSE);
    CWnd* pFrame = m_pRibbonBar->GetParentFrame();
    if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pFrame))
        pMDIFrame->CloseActiveChildPreview();
    else if (auto* pSDIFrame = DYNAMIC_DOWNCAST(CZUVIFrameWnd, pFrame))
        pSDIFrame->ClosePrintPreview();
}

CZUVIRibbonCustomizeRibbonPage::~CZUVIRibbonCustomizeRibbonPage() = default;

void CZUVIRibbonCustomizeRibbonPage::AddCustomCategory(LPCTSTR lpszName, const std::vector<UINT>& commands)
{
    // Each group has its own heap block, so its address stays the same when the vector grows;
    // FillSourceCombo stores that address in the combo box. A group has to be added before
    // OnInitDialog to be listed, because the combo box is filled there once.
    m_customGroups.push_back(std::make_unique<CZUVIRibbonCustomGroup>(lpszName, commands));
}

void CZUVIRibbonCustomizeRibbonPage::DoDataExchange(CDataExchange* pDX)
{
    CZUVIPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZUVI_RIBBON_KEYBOARD, m_wndKeyboard);
    DDX_Control(pDX, IDC_ZUVI_RIBBON_CMD_ADD, m_wndAdd);
    DDX_Control(pDX, IDC_ZUVI_RIBBON_CMD_REMOVE, m_wndRemove);
    DDX_Control(pDX, IDC_ZUVI_RIBBON_NEW_TAB, m_wndNewTab);
    DDX_Control(pDX, IDC_ZUVI_RIBBON_NEW_GROUP, m_wndNewGroup);
    DDX_Control(pDX, IDC_ZUVI_RIBBON_RENAME, m_wndRename);
    DDX_Control(pDX, IDC_ZUVI_RIBBON_CMD_RESET, m_wndReset);
    DDX_Control(pDX, IDC_ZUVI_RIBBON_CMD_UP, m_wndUp);
    DDX_Control(pDX, IDC_ZUVI_RIBBON_CMD_DOWN, m_wndDown);
    DDX_Control(pDX, IDC_ZUVI_RIBBON_CMD_SOURCE, m_wndSource);
    DDX_Control(pDX, IDC_ZUVI_RIBBON_TAB_KIND, m_wndTabKind);
    // UpdateData(TRUE) in the two combo box handlers reads the choices into these members, and the
    // fills then use the members rather than the controls. With nothing chosen the index is -1.
    DDX_CBIndex(pDX, IDC_ZUVI_RIBBON_CMD_SOURCE, m_nSourceIndex);
    DDX_CBIndex(pDX, IDC_ZUVI_RIBBON_TAB_KIND, m_nTabKindIndex);
}

BOOL CZUVIRibbonCustomizeRibbonPage::OnInitDialog()
{
    CZUVIPropertyPage::OnInitDialog();
    {
        // The tab entries of both combo boxes come with the template.
        CZUVILocalResource localResource;
        ExecuteDlgInit(MAKEINTRESOURCE(IDD_ZUVI_RIBBON_CUSTOMIZE_RIBBON));
    }
    // Read while the three tab entries are still there: LeaveMainTabsOnly may delete two of them
    // below, and the remaining one then stands at index 0.
    m_wndTabKind.GetLBText(CZUVIRibbonTreeCtrl::MainTabs, m_strMainTabsCaption);
    // The ribbon tree was given the address of m_data in the constructor, so the copy has to be in
    // place before that tree is first filled.
    m_data.CopyFrom(m_pRibbonBar->GetCustomizationData());
    // Both trees have to exist before AnchorControls runs, since it names them by the ids they
    // take over here.
    CreateTree(m_wndCommandsTree, IDC_ZUVI_RIBBON_CMD_LIST, L"Available commands list");
    CreateTree(m_wndRibbonTree, IDC_ZUVI_RIBBON_TREE, L"Ribbon");
    AnchorControls();
    // Shortcuts are kept by the keyboard manager: without one there is nothing to customize.
    if (g_pKeyboardManager == nullptr)
    {
        GetDlgItem(IDC_ZUVI_RIBBON_KEYBOARD_LABEL)->ShowWindow(SW_HIDE);
        m_wndKeyboard.EnableWindow(FALSE);
        m_wndKeyboard.ShowWindow(SW_HIDE);
    }
    ZUVISetMoveButtonImages(m_wndUp, m_wndDown);

    FillSourceCombo();
    // Without context tabs on the bar only one kind of tab is left to choose. This has to happen
    // before the first fill, because TabKindOf reads the flag set there.
    if (m_pRibbonBar->GetContextCategoryCount() == 0)
        LeaveMainTabsOnly();
    if (m_wndSource.GetCount() > 0)
    {
        m_nSourceIndex = 0;
        m_wndSource.SetCurSel(0);
        FillCommandsTree();
    }
    // After LeaveMainTabsOnly the one remaining entry is at index 0; otherwise the enum value
    // serves directly as the entry's index.
    m_nTabKindIndex = m_bMainTabsOnly ? 0 : int(CZUVIRibbonTreeCtrl::MainTabs);
    m_wndTabKind.SetCurSel(m_nTabKindIndex);
    // SetCurSel sends no selection notification, so the handler is called by hand. It reads both
    // combo boxes back into the members, so both need their selection by now.
    OnSelEndOkTabKind();
    return TRUE;
}

void CZUVIRibbonCustomizeRibbonPage::CreateTree(CZUVIRibbonTreeCtrl& tree, UINT nPlaceholderID, LPCTSTR lpszAccName)
{
    // The tree takes the placeholder's place and its id.
    CWnd* pPlaceholder = GetDlgItem(int(nPlaceholderID));
    CRect rect;
    // Taken before the placeholder is destroyed. GetWindowRect gives screen coordinates, while a
    // child window is created in the client coordinates of its parent.
    pPlaceholder->GetWindowRect(rect);
    ScreenToClient(rect);
    pPlaceholder->DestroyWindow();
    tree.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, rect, this, nPlaceholderID);
    tree.InsertColumn(0, L"Name", 80);
    tree.EnableColumnAutoSize(TRUE);
    tree.EnableHeader(FALSE, 0);
    // In high contrast mode, or when the page does not follow the visual manager, the tree is kept
    // off the visual manager's colors.
    const BOOL bSystemColors = !IsVisualManagerStyle() || ZUVIGlobalData.IsHighContrastMode();
    tree.SetVisualManagerColorTheme(!bSystemColors);
    tree.SetWindowText(lpszAccName);
}

// The two trees share the page's growth; the buttons beside them follow.
void CZUVIRibbonCustomizeRibbonPage::AnchorControls()
{
    // The sizes below are shares of the page's growth in percent. If the page gets 100 pixels
    // wider, the left tree widens by 50, the right tree moves by 50 and widens by 50, and Up and
    // Down move by the full 100.
    EnableLayout();
    CZUVIControlsLayout* pLayout = GetDlgImpl().GetLayout();
    if (pLayout == nullptr)
        return;
    using Anchor = CZUVIControlsLayout::AnchorType;
    pLayout->AddAnchor(IDC_ZUVI_RIBBON_CMD_SOURCE, Anchor::None, Anchor::Horz, CSize(0, 0), CSize(50, 0));
    pLayout->AddAnchor(IDC_ZUVI_RIBBON_CMD_LIST, Anchor::None, Anchor::Both, CSize(0, 0), CSize(50, 100));
    for (UINT nID : {IDC_ZUVI_RIBBON_KEYBOARD, IDC_ZUVI_RIBBON_KEYBOARD_LABEL})
        pLayout->AddAnchor(nID, Anchor::Vert, Anchor::None, CSize(0, 100));
    for (UINT nID : {IDC_ZUVI_RIBBON_CMD_ADD, IDC_ZUVI_RIBBON_CMD_REMOVE, IDC_ZUVI_RIBBON_TREE_LABEL})
        pLayout->AddAnchor(nID, Anchor::Horz, Anchor::None, CSize(50, 0));
    pLayout->AddAnchor(IDC_ZUVI_RIBBON_TAB_KIND, Anchor::Horz, Anchor::Horz, CSize(50, 0), CSize(50, 0));
    pLayout->AddAnchor(IDC_ZUVI_RIBBON_TREE, Anchor::Horz, Anchor::Both, CSize(50, 0), CSize(50, 100));
    for (UINT nID : {IDC_ZUVI_RIBBON_CMD_UP, IDC_ZUVI_RIBBON_CMD_DOWN})
        pLayout->AddAnchor(nID, Anchor::Horz, Anchor::None, CSize(100, 0));
    for (UINT nID : {IDC_ZUVI_RIBBON_NEW_TAB, IDC_ZUVI_RIBBON_NEW_GROUP, IDC_ZUVI_RIBBON_RENAME,
                     IDC_ZUVI_RIBBON_CUSTOMIZATIONS_LABEL, IDC_ZUVI_RIBBON_CMD_RESET})
        pLayout->AddAnchor(nID, Anchor::Both, Anchor::None, CSize(50, 100));
}

// Command groups and the application menu go before the tab entries the template gives.
void CZUVIRibbonCustomizeRibbonPage::FillSourceCombo()
{
    // The entries from the template keep item data 0, which is how FillCommandsTree tells them
    // from the ones added here. With two groups and an application menu, the groups take indexes 0
    // and 1, the menu takes 2, and the tab entries move to 3, 4 and 5.
    int nAt = 0;
    for (const auto& pGroup : m_customGroups)
    {
        m_wndSource.InsertString(nAt, pGroup->m_strName);
        m_wndSource.SetItemData(nAt++, reinterpret_cast<DWORD_PTR>(pGroup.get()));
    }
    if (CZUVIRibbonCategory* pMain = m_pRibbonBar->GetMainCategory())
    {
        m_wndSource.InsertString(nAt, pMain->GetName());
        m_wndSource.SetItemData(nAt, reinterpret_cast<DWORD_PTR>(pMain));
    }
}

void CZUVIRibbonCustomizeRibbonPage::LeaveMainTabsOnly()
{
    m_bMainTabsOnly = TRUE;
    for (CZUVIComboBox* pCombo : {&m_wndSource, &m_wndTabKind})
    {
        // Counted from the end, because groups and the menu may stand in front: with 6 entries the
        // first tab entry is at 3. It is worked out once for both deletions, so their order
        // matters: removing the lower entry first would shift the other one.
        const int nFirstTab = pCombo->GetCount() - 3;
        pCombo->DeleteString(nFirstTab + CZUVIRibbonTreeCtrl::ToolTabs);
        pCombo->DeleteString(nFirstTab + CZUVIRibbonTreeCtrl::AllTabs);
    }
}

int CZUVIRibbonCustomizeRibbonPage::TabKindOf(const CZUVIComboBox& combo, int nIndex) const
{
    // With two tab entries deleted the subtraction below no longer fits, so the answer is fixed.
    // Otherwise, in a combo box of 6 entries, index 4 gives 4 - 3 = 1.
    if (m_bMainTabsOnly)
        return CZUVIRibbonTreeCtrl::MainTabs;
    // The tab entries are the combo's last three.
    return nIndex - (combo.GetCount() - 3);
}

// --- the two trees -------------------------------------------------------------------------------

void CZUVIRibbonCustomizeRibbonPage::OnSelEndOkSource()
{
    UpdateData(TRUE);
    FillCommandsTree();
}

void CZUVIRibbonCustomizeRibbonPage::FillCommandsTree()
{
    CWaitCursor wait;
    // The record is cleared before the rows are replaced, so m_left keeps no pointer from the old
    // list even if the fill reports no selection change.
    m_left = Selection();
    const DWORD_PTR dwData = m_nSourceIndex >= 0 ? m_wndSource.GetItemData(m_nSourceIndex) : 0;
    std::vector<CZUVIBaseRibbonElement*> elements;
    if (dwData == 0)
    {
        m_wndCommandsTree.FillFromCategories(TabKindOf(m_wndSource, m_nSourceIndex), m_strMainTabsCaption);
        return;
    }
    // Item data carries no type, so the comparison with the main category's address decides
    // whether it may be cast to a command group. A bar without a main category gives 0, which
    // cannot match here because 0 has already returned above.
    if (CZUVIRibbonCategory* pMain = m_pRibbonBar->GetMainCategory(); reinterpret_cast<DWORD_PTR>(pMain) == dwData)
    {
        pMain->GetElements(elements);
    }
    else
    {
        for (UINT uiID : reinterpret_cast<const CZUVIRibbonCustomGroup*>(dwData)->m_commands)
        {
            // Ids 0 and -1 are passed over without a lookup, and a command the bar does not find
            // is left out, so the list can be shorter than the group.
            CZUVIBaseRibbonElement* pElement =
                uiID != 0 && uiID != UINT(-1) ? m_pRibbonBar->FindByID(uiID, FALSE, TRUE) : nullptr;
            if (pElement != nullptr)
                elements.push_back(pElement);
        }
    }
    m_wndCommandsTree.FillFromElements(elements);
}

void CZUVIRibbonCustomizeRibbonPage::OnSelEndOkTabKind()
{
    UpdateData(TRUE);
    FillRibbonTree(m_pRibbonBar->GetActiveCategory(), TRUE);
}

void CZUVIRibbonCustomizeRibbonPage::FillRibbonTree(CObject* pSelect, BOOL bExpand)
{
    // The previous selection has to be read before the fill and the reset of m_right below.
    // Callers that removed something clear m_right first, so this fallback cannot pick an object
    // that is gone.
    if (pSelect == nullptr)
        pSelect = m_right.pElement != nullptr ? static_cast<CObject*>(m_right.pElement)
                  : m_right.pPanel != nullptr ? static_cast<CObject*>(m_right.pPanel)
                                              : static_cast<CObject*>(m_right.pCategory);
    m_wndRibbonTree.FillFromCategories(TabKindOf(m_wndTabKind, m_nTabKindIndex), m_strMainTabsCaption);
    m_right = Selection();
    // Rows carry the address of their tab, group or command, so an object is enough to find its
    // new row after a rebuild. An object no longer listed gives null, and SelectRow then does
    // nothing.
    CZUVIGridRow* pRow =
        pSelect != nullptr ? m_wndRibbonTree.FindRowByData(reinterpret_cast<DWORD_PTR>(pSelect)) : nullptr;
    SelectRow(m_wndRibbonTree, pRow, bExpand);
    // A rebuilt tree may select a row at the place of the old one without reporting a change.
    OnGridSelChanged(0, reinterpret_cast<LPARAM>(&m_wndRibbonTree));
    m_wndRibbonTree.RedrawWindow();
}

void CZUVIRibbonCustomizeRibbonPage::SelectRow(CZUVIRibbonTreeCtrl& tree, CZUVIGridRow* pRow, BOOL bExpand)
{
    if (pRow == nullptr)
        return;
    tree.EnsureVisible(pRow, TRUE);
    if (bExpand)
        tree.ExpandRow(pRow, TRUE);
    // Expanding changes where rows lie, so the layout is brought up to date before the row is
    // selected and scrolled into view once more.
    tree.AdjustLayout();
    tree.SetCurSel(CZUVIGridItemPos(pRow->GetRowId(), 0));
    tree.EnsureVisible(pRow);
}

// --- selection -----------------------------------------------------------------------------------

LRESULT CZUVIRibbonCustomizeRibbonPage::OnGridSelChanged(WPARAM, LPARAM lParam)
{
    // While OnRemove works, the tree still has rows for objects that are going. The selection
    // steps made there must not be recorded; FillRibbonTree calls this handler again once the flag
    // is down.
    if (m_bRemoving)
        return 0;
    auto* pTree = reinterpret_cast<CZUVIRibbonTreeCtrl*>(lParam);
    if (pTree != &m_wndRibbonTree && pTree != &m_wndCommandsTree)
        return 0;
    // Both updates follow a change in either tree, since whether Add may be used depends on the
    // left and right selections together.
    Selection& selection = pTree == &m_wndRibbonTree ? m_right : m_left;
    const CZUVIGridRow* pRow = pTree->GetCurSelRow();
    selection.pCategory = CZUVIRibbonTreeCtrl::GetRowCategory(pRow);
    selection.pPanel = CZUVIRibbonTreeCtrl::GetRowPanel(pRow);
    selection.pElement = CZUVIRibbonTreeCtrl::GetRowElement(pRow);
    UpdateRibbonButtons();
    UpdateAddAllowed();
    return 0;
}

void CZUVIRibbonCustomizeRibbonPage::UpdateRibbonButtons()
{
    const BOOL bCategory = m_right.pCategory != nullptr;
    const BOOL bPanel = m_right.pPanel != nullptr;
    // Only the commands of the user's own groups have records that can carry a name or go.
    const BOOL bInPanel =
        m_right.pElement != nullptr && CZUVIRibbonTreeCtrl::IsUserMadePanel(m_right.pElement->GetParentPanel());
    const BOOL bAny = bCategory || bPanel || m_right.pElement != nullptr;
    m_wndNewTab.EnableWindow(bCategory);
    m_wndNewGroup.EnableWindow(bAny);
    m_wndRename.EnableWindow(bCategory || bPanel || bInPanel);
    // A built-in tab cannot be removed, only unchecked in the tree. Remove works for every group,
    // but OnRemove merely hides a built-in one.
    m_wndRemove.EnableWindow((bCategory && m_right.pCategory->IsCustom()) || bPanel || bInPanel);
    // Move does no range check of its own: disabling Up on the first row and Down on the last one
    // keeps positions within the list.
    m_wndUp.EnableWindow(bAny && !m_wndRibbonTree.IsFirstInGroup());
    m_wndDown.EnableWindow(bAny && !m_wndRibbonTree.IsLastInGroup());
    // A focused button just disabled leaves the focus nowhere, and Esc and Enter then no longer
    // reach the sheet: the tree takes it.
    if (::GetFocus() == nullptr && ::GetActiveWindow() == ::GetParent(GetSafeHwnd()))
        m_wndRibbonTree.SetFocus();
}

CZUVIRibbonCategory* CZUVIRibbonCustomizeRibbonPage::TargetCategory() const
{
    // A selected tab is its own target; for a group or a command the search climbs to the tab
    // around it. With nothing selected the result is null, which callers have to expect.
    if (m_right.pCategory != nullptr)
        return m_right.pCategory;
    const CZUVIRibbonPanel* pPanel = TargetPanel();
    return pPanel != nullptr ? pPanel->GetParentCategory() : nullptr;
}

CZUVIRibbonPanel* CZUVIRibbonCustomizeRibbonPage::TargetPanel() const
{
    if (m_right.pPanel != nullptr)
        return m_right.pPanel;
    return m_right.pElement != nullptr ? m_right.pElement->GetParentPanel() : nullptr;
}

CZUVIRibbonPanel* CZUVIRibbonCustomizeRibbonPage::FindCopyOf(CZUVIRibbonCategory* pCategory,
                                                             CZUVIRibbonPanel* pSource) const
{
    for (int i = 0; i < pCategory->GetPanelCount(); i++)
    {
        CZUVIRibbonPanel* pPanel = pCategory->GetPanel(i);
        // A match is the source group itself or a copy made from it. Groups marked as removed stay
        // in the tab until OK, so they are skipped and the same group can be added again. A hidden
        // group still matches, and callers tell it apart through m_data.
        if (!pPanel->IsRemoved() && (pPanel == pSource || pPanel->GetOriginal() == pSource))
            return pPanel;
    }
    return nullptr;
}

void CZUVIRibbonCustomizeRibbonPage::UpdateAddAllowed()
{
    m_bAddAllowed = FALSE;
    const BOOL bLeft = m_left.pCategory != nullptr || m_left.pPanel != nullptr || m_left.pElement != nullptr;
    const BOOL bRight = m_right.pCategory != nullptr || m_right.pPanel != nullptr || m_right.pElement != nullptr;
    // The button can be enabled while m_bAddAllowed is FALSE: with a command on the left and a tab
    // or built-in group on the right, neither flag nor button is touched again below. OnAdd then
    // answers the click with a message instead of adding.
    m_wndAdd.EnableWindow(bLeft && bRight);
    if (!bLeft || !bRight)
        return;
    if (m_left.pCategory != nullptr)
    {
        // Whole tabs can always be added.
        m_bAddAllowed = TRUE;
    }
    else if (m_left.pPanel != nullptr)
    {
        // A group the tab shows already is not added again; a hidden one is shown again.
        CZUVIRibbonCategory* pCategory = TargetCategory();
        CZUVIRibbonPanel* pHeld = pCategory != nullptr ? FindCopyOf(pCategory, m_left.pPanel) : nullptr;
        m_bAddAllowed = pCategory != nullptr && (pHeld == nullptr || m_data.IsPanelHidden(pHeld));
        m_wndAdd.EnableWindow(m_bAddAllowed);
    }
    else if (CZUVIRibbonPanel* pPanel = TargetPanel(); CZUVIRibbonTreeCtrl::IsUserMadePanel(pPanel))
    {
        // The check goes by command id, so a second copy of a command the group already holds is
        // refused even though it would be a different object.
        const BOOL bHeld = m_wndRibbonTree.FindElementRow(pPanel, m_left.pElement->GetID()) != nullptr;
        m_bAddAllowed = !bHeld;
        m_wndAdd.EnableWindow(!bHeld);
    }
}

LRESULT CZUVIRibbonCustomizeRibbonPage::OnGridItemChanged(WPARAM, LPARAM)
{
    // The changed item is taken from the current row, not from the message. Only tab rows with a
    // check box count, and the choice goes into m_data alone, so the live tab is not shown or
    // hidden yet.
    const CZUVIGridRow* pRow = m_wndRibbonTree.GetCurSelRow();
    const CZUVIRibbonCategory* pCategory = CZUVIRibbonTreeCtrl::GetRowCategory(pRow);
    if (const auto* pCheck = pCategory != nullptr ? DYNAMIC_DOWNCAST(CZUVIGridCheckItem, pRow->GetItem(0)) : nullptr)
        m_data.ShowCategory(pCategory, pCheck->GetCheck() != 0);
    return 0;
}

// --- context menu --------------------------------------------------------------------------------

void CZUVIRibbonCustomizeRibbonPage::OnTreeContextMenu(CZUVIRibbonTreeCtrl* pTree, int x, int y)
{
    CZUVIGridRow* pRow = pTree->GetCurSelRow();
    if (pTree != &m_wndRibbonTree || pRow == nullptr)
        return;
    CPoint point(x, y);
    // Both coordinates are -1 when the menu is opened from the keyboard; it then opens at the
    // lower left corner of the selected row.
    if (x == -1 && y == -1)
    {
        const CRect rectRow = pRow->GetRect();
        point = CPoint(rectRow.left, rectRow.bottom);
        pTree->ClientToScreen(&point);
    }
    CString strDelete, strUp, strDown;
    {
        CZUVILocalResource localResource;
        strDelete.LoadString(IDS_ZUVI_EDITLIST_DELETE);
        strUp.LoadString(IDS_ZUVI_EDITLIST_UP);
        strDown.LoadString(IDS_ZUVI_EDITLIST_DOWN);
    }
    CMenu menu;
    menu.CreatePopupMenu();
    auto addItem = [&](CZUVIButton& button, const CString& strText)
    {
        CString strLabel = strText;
        if (strLabel.IsEmpty())
            button.GetWindowText(strLabel);
        // Each item takes its button's id and enabled state, so the rules of UpdateRibbonButtons
        // hold for the menu too. An item given no text takes the button's caption.
        menu.AppendMenu(MF_STRING | (button.IsWindowEnabled() ? 0 : MF_GRAYED), button.GetDlgCtrlID(), strLabel);
    };
    addItem(m_wndNewTab, CString());
    addItem(m_wndNewGroup, CString());
    menu.AppendMenu(MF_SEPARATOR);
    addItem(m_wndRename, CString());
    addItem(m_wndRemove, strDelete);
    menu.AppendMenu(MF_SEPARATOR);
    addItem(m_wndUp, strUp);
    addItem(m_wndDown, strDown);
    // The choice comes back as a button id, or 0 if there was none. It is sent on as a click of
    // that button, so the menu runs the same handlers through the message map.
    const int nChoice = ShowMenu(menu, point);
    if (CWnd* pButton = nChoice != 0 ? GetDlgItem(nChoice) : nullptr)
        SendMessage(WM_COMMAND, MAKEWPARAM(nChoice, BN_CLICKED), reinterpret_cast<LPARAM>(pButton->GetSafeHwnd()));
}

int CZUVIRibbonCustomizeRibbonPage::ShowMenu(CMenu& menu, CPoint point)
{
    if (g_pContextMenuManager != nullptr)
        return int(g_pContextMenuManager->TrackPopupMenu(menu.GetSafeHmenu(), point.x, point.y, this));
    // TPM_RETURNCMD makes the call return the chosen id, as the caller needs; without it the
    // result would only tell success or failure.
    return menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x, point.y, this);
}

void CZUVIRibbonCustomizeRibbonPage::OnKeyboard()
{
    CZUVIRibbonKeyboardCustomizeDlg dlg(m_pRibbonBar, this);
    dlg.EnableVisualManagerStyle(IsVisualManagerStyle(), IsVisualManagerStyle());
    dlg.DoModal();
}

int CZUVIRibbonCustomizeRibbonPage::ShowMessage(UINT nTextID, UINT nType)
{
    CString strText;
    {
        // The local resource is in force just while the text loads and is released before the
        // message box opens.
        CZUVILocalResource localResource;
        strText.LoadString(nTextID);
    }
    if (IsVisualManagerStyle())
        return ZUVIMessageBoxOwned(GetSafeHwnd(), strText, nullptr, nType);
    return AfxMessageBox(strText, nType);
}

// --- OK and Cancel -------------------------------------------------------------------------------

void CZUVIRibbonCustomizeRibbonPage::OnOK()
{
    if (!m_bApplied)
    {
        // Set before the work starts, so a second OnOK goes straight to the base class and the
        // data is applied once.
        m_bApplied = TRUE;
        // The toolbar is written first: applying the ribbon makes the user's commands anew.
        if (auto* pSheet = DYNAMIC_DOWNCAST(CZUVIRibbonCustomize, GetParent()))
            pSheet->GetQATPage()->ApplyToBar();
        UpdateData(TRUE);
        // The bar makes its custom tabs anew: no row may keep pointing at the ones that go.
        m_wndRibbonTree.RemoveAll();
        m_data.Apply(m_pRibbonBar);
    }
    CZUVIPropertyPage::OnOK();
}

void CZUVIRibbonCustomizeRibbonPage::OnCancel()
{
    // The bar's tabs and groups are made again from its own, unchanged data: what the page added
    // to them goes, what it marked for removal comes back.
    m_wndRibbonTree.RemoveAll();
    // The bar is handed a separate copy, so the data it is asked to apply is not the very object
    // it holds.
    CZUVIRibbonCustomizationData saved;
    saved.CopyFrom(m_pRibbonBar->GetCustomizationData());
    m_pRibbonBar->ApplyCustomizationData(saved);
    CZUVIPropertyPage::OnCancel();
}
