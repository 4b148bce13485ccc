/*
 * Lets the user compose the Quick Access Toolbar by moving commands from a list filled by source
 * into a list of the toolbar's commands. The edited toolbar lives in m_wndQATList while the page
 * is active and as command IDs in m_toolbarCommands while it is not; OnSetActive and OnKillActive
 * carry it from one to the other. After each edit UpdateButtons and OnSelChangeCommands bring the
 * buttons back in line with the lists. The bar gets the new toolbar from ApplyToBar, which OnOK
 * calls.
 */
#include "uilib/ribbon/customization/ZUVIRibbonCustomizeQATPage.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/bars/managers/ZUVIKeyboardManager.h"
#include "uilib/controls/dialogs/ZUVIControlsLayout.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/customization/ZUVIRibbonKeyboardCustomizeDlg.h"

#include <algorithm>
#include <tuple>

namespace ribbon_customize_qat_page
{
// Separators are added without item data, and OnSelEndOkSource knows them by that, not by this
// text.
constexpr LPCTSTR SourceSeparator = L"----------";
}

IMPLEMENT_DYNAMIC(CZUVIRibbonCustomizeQATPage, CZUVIPropertyPage)

void ZUVISetMoveButtonImages(CZUVIButton& up, CZUVIButton& down)
{
    for (auto [pButton, nImage, lpszText] :
         {std::tuple(&up, IDB_ZUVI_EDITLIST_UP, L"Up"), std::tuple(&down, IDB_ZUVI_EDITLIST_DOWN, L"Down")})
    {
        pButton->ScaleImages();
        pButton->SetImage(nImage);
        pButton->SetDrawText(FALSE, FALSE);
        // The text is not drawn, but it still gives the picture button a name.
        pButton->SetWindowText(lpszText);
    }
}

BEGIN_MESSAGE_MAP(CZUVIRibbonCustomizeQATPage, CZUVIPropertyPage)
ON_CBN_SELENDOK(IDC_ZUVI_RIBBON_CMD_SOURCE, &CZUVIRibbonCustomizeQATPage::OnSelEndOkSource)
ON_BN_CLICKED(IDC_ZUVI_RIBBON_KEYBOARD, &CZUVIRibbonCustomizeQATPage::OnKeyboard)
ON_BN_CLICKED(IDC_ZUVI_RIBBON_CMD_ADD, &CZUVIRibbonCustomizeQATPage::OnAdd)
ON_BN_CLICKED(IDC_ZUVI_RIBBON_CMD_REMOVE, &CZUVIRibbonCustomizeQATPage::OnRemove)
ON_BN_CLICKED(IDC_ZUVI_RIBBON_CMD_UP, &CZUVIRibbonCustomizeQATPage::OnUp)
ON_BN_CLICKED(IDC_ZUVI_RIBBON_CMD_DOWN, &CZUVIRibbonCustomizeQATPage::OnDown)
ON_BN_CLICKED(IDC_ZUVI_RIBBON_CMD_RESET, &CZUVIRibbonCustomizeQATPage::OnResetToolbar)
ON_LBN_SELCHANGE(IDC_ZUVI_RIBBON_CMD_LIST, &CZUVIRibbonCustomizeQATPage::OnSelChangeCommands)
ON_LBN_SELCHANGE(IDC_ZUVI_RIBBON_QAT_LIST, &CZUVIRibbonCustomizeQATPage::OnSelChangeToolbar)
ON_LBN_DBLCLK(IDC_ZUVI_RIBBON_CMD_LIST, &CZUVIRibbonCustomizeQATPage::OnAdd)
ON_LBN_DBLCLK(IDC_ZUVI_RIBBON_QAT_LIST, &CZUVIRibbonCustomizeQATPage::OnRemove)
END_MESSAGE_MAP()

CZUVIRibbonCustomizeQATPage::CZUVIRibbonCustomizeQATPage(CZUVIRibbonBar* pRibbonBar)
    : CZUVIPropertyPage(IDD_ZUVI_RIBBON_CUSTOMIZE_QAT), m_wndCommandsList(pRibbonBar, TRUE, 0),
      m_wndQATList(pRibbonBar, TRUE, 1), m_pRibbonBar(pRibbonBar)
{
    // The toolbar counts as above the ribbon only if it is set on top and the ribbon also draws
    // the frame caption. On top without a replaced caption therefore still shows as below.
    m_bQATBelow = !(pRibbonBar->IsQuickAccessToolbarOnTop() && pRibbonBar->IsReplaceFrameCaption());
}

CZUVIRibbonCustomizeQATPage::~CZUVIRibbonCustomizeQATPage() = default;

// The page owns the group. It appears among the sources the next time OnSetActive fills the combo
// box.
void CZUVIRibbonCustomizeQATPage::AddCustomCategory(LPCTSTR lpszName, const std::vector<UINT>& commands)
{
    m_customGroups.push_back(std::make_unique<CZUVIRibbonCustomGroup>(lpszName, commands));
}

void CZUVIRibbonCustomizeQATPage::DoDataExchange(CDataExchange* pDX)
{
    CZUVIPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZUVI_RIBBON_KEYBOARD, m_wndKeyboard);
    DDX_Control(pDX, IDC_ZUVI_RIBBON_CMD_ADD, m_wndAdd);
    DDX_Control(pDX, IDC_ZUVI_RIBBON_CMD_REMOVE, m_wndRemove);
    DDX_Control(pDX, IDC_ZUVI_RIBBON_CMD_LIST, m_wndCommandsList);
    DDX_Control(pDX, IDC_ZUVI_RIBBON_CMD_SOURCE, m_wndSource);
    DDX_Control(pDX, IDC_ZUVI_RIBBON_QAT_LIST, m_wndQATList);
    DDX_Control(pDX, IDC_ZUVI_RIBBON_CMD_UP, m_wndUp);
    DDX_Control(pDX, IDC_ZUVI_RIBBON_CMD_DOWN, m_wndDown);
    DDX_CBIndex(pDX, IDC_ZUVI_RIBBON_CMD_SOURCE, m_nSourceIndex);
    DDX_Check(pDX, IDC_ZUVI_RIBBON_QAT_BELOW, m_bQATBelow);
}

BOOL CZUVIRibbonCustomizeQATPage::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the control members; the code below needs
    // them attached.
    CZUVIPropertyPage::OnInitDialog();
    AnchorControls();
    // Shortcuts are edited only where the application keeps a keyboard manager.
    if (g_pKeyboardManager == nullptr)
    {
        GetDlgItem(IDC_ZUVI_RIBBON_KEYBOARD_LABEL)->ShowWindow(SW_HIDE);
        m_wndKeyboard.EnableWindow(FALSE);
        m_wndKeyboard.ShowWindow(SW_HIDE);
    }
    ZUVISetMoveButtonImages(m_wndUp, m_wndDown);
    // The bar's toolbar is read just once, here. Later activations fill the list from
    // m_toolbarCommands, so edits survive a change of page.
    m_pRibbonBar->GetQuickAccessCommands(m_toolbarCommands);
    m_nSourceIndex = 0;
    if (!m_pRibbonBar->IsReplaceFrameCaption())
        GetDlgItem(IDC_ZUVI_RIBBON_QAT_BELOW)->EnableWindow(FALSE);
    return TRUE;
}

// The sources and both lists are made afresh from the bar as it is now: the ribbon page may have
// added or removed the user's tabs and their commands meanwhile.
BOOL CZUVIRibbonCustomizeQATPage::OnSetActive()
{
    m_wndSource.ResetContent();
    FillSourceCombo();
    // There may be fewer sources than when the page was last active: a remembered index of 9 with
    // 6 entries becomes 5. With no entries it is -1, which selects nothing.
    m_nSourceIndex = m_wndSource.GetCount() > 0 ? std::clamp(m_nSourceIndex, 0, m_wndSource.GetCount() - 1) : -1;
    m_wndSource.SetCurSel(m_nSourceIndex);
    m_wndCommandsList.ResetContent();
    FillCommandsFromSource();
    m_wndQATList.FillFromCommandIds(m_toolbarCommands);
    m_bListsFilled = TRUE;
    UpdateButtons();
    OnSelChangeCommands();
    return CZUVIPropertyPage::OnSetActive();
}

BOOL CZUVIRibbonCustomizeQATPage::OnKillActive()
{
    // If the base class refuses to leave the page, the lists must stay filled, so nothing is
    // cleared before this test.
    if (!CZUVIPropertyPage::OnKillActive())
        return FALSE;
    // No entry may keep pointing at an element the other pages can delete.
    m_wndQATList.GetCommandIds(m_toolbarCommands);
    // The IDs have to be read back before this point, as emptying the list discards the user's
    // edits.
    m_wndQATList.ResetContent();
    m_wndCommandsList.ResetContent();
    m_wndSource.ResetContent();
    // From here ToolbarCommands returns the saved IDs instead of reading an empty list over them.
    m_bListsFilled = FALSE;
    return TRUE;
}

// Brings m_toolbarCommands up to date from the list while the page is active. The reference is to
// that member, so its content changes with later calls.
const std::vector<UINT>& CZUVIRibbonCustomizeQATPage::ToolbarCommands()
{
    if (m_bListsFilled)
        m_wndQATList.GetCommandIds(m_toolbarCommands);
    return m_toolbarCommands;
}

// The lists share the page's growth; the buttons between and beside them follow.
void CZUVIRibbonCustomizeQATPage::AnchorControls()
{
    EnableLayout();
    CZUVIControlsLayout* pLayout = GetDlgImpl().GetLayout();
    if (pLayout == nullptr)
        return;
    using Anchor = CZUVIControlsLayout::AnchorType;
    // The first pair of anchor type and size moves a control, the second resizes it, in percent of
    // the page's growth. When the page becomes 100 pixels wider, the command list widens by 50,
    // and the toolbar list moves right by 50 and widens by 50.
    pLayout->AddAnchor(IDC_ZUVI_RIBBON_CMD_SOURCE, Anchor::None, Anchor::Horz, CSize(0, 0), CSize(50, 0));
    pLayout->AddAnchor(IDC_ZUVI_RIBBON_CMD_LIST, Anchor::None, Anchor::Both, CSize(0, 0), CSize(50, 100));
    for (UINT nID : {IDC_ZUVI_RIBBON_QAT_BELOW, IDC_ZUVI_RIBBON_KEYBOARD, IDC_ZUVI_RIBBON_KEYBOARD_LABEL})
        pLayout->AddAnchor(nID, Anchor::Vert, Anchor::None, CSize(0, 100));
    for (UINT nID : {IDC_ZUVI_RIBBON_CMD_ADD, IDC_ZUVI_RIBBON_CMD_REMOVE})
        pLayout->AddAnchor(nID, Anchor::Horz, Anchor::None, CSize(50, 0));
    pLayout->AddAnchor(IDC_ZUVI_RIBBON_QAT_LIST, Anchor::Horz, Anchor::Both, CSize(50, 0), CSize(50, 100));
    for (UINT nID : {IDC_ZUVI_RIBBON_CMD_UP, IDC_ZUVI_RIBBON_CMD_DOWN})
        pLayout->AddAnchor(nID, Anchor::Horz, Anchor::None, CSize(100, 0));
    pLayout->AddAnchor(IDC_ZUVI_RIBBON_CMD_RESET, Anchor::Both, Anchor::None, CSize(50, 100));
}

// Lists the application's groups, the main category, the ordinary tabs and last the context tabs,
// with separators between these blocks. Each real entry keeps a raw pointer to its group or
// category, which is why OnKillActive empties the combo box.
void CZUVIRibbonCustomizeQATPage::FillSourceCombo()
{
    using ribbon_customize_qat_page::SourceSeparator;
    for (const auto& pGroup : m_customGroups)
        m_wndSource.SetItemData(m_wndSource.AddString(pGroup->m_strName), reinterpret_cast<DWORD_PTR>(pGroup.get()));
    if (!m_customGroups.empty())
        m_wndSource.AddString(SourceSeparator);
    if (CZUVIRibbonCategory* pMain = m_pRibbonBar->GetMainCategory())
    {
        m_wndSource.SetItemData(m_wndSource.AddString(pMain->GetName()), reinterpret_cast<DWORD_PTR>(pMain));
        m_wndSource.AddString(SourceSeparator);
    }
    const CZUVIRibbonCustomizationData& data = m_pRibbonBar->GetCustomizationData();
    std::vector<CZUVIRibbonCategory*> contextTabs;
    for (int i = 0; i < m_pRibbonBar->GetCategoryCount(); i++)
    {
        CZUVIRibbonCategory* pCategory = m_pRibbonBar->GetCategory(i);
        if (pCategory == nullptr || pCategory == m_pRibbonBar->GetPrintPreviewCategory() ||
            pCategory->IsMarkedForRemoval())
            continue;
        if (pCategory->GetContextID() != 0)
        {
            // Context tabs are held back so that they form one block at the end, whatever their
            // place in the bar.
            contextTabs.push_back(pCategory);
            continue;
        }
        CString strName = pCategory->GetName();
        data.GetCategoryName(pCategory, strName);
        m_wndSource.SetItemData(m_wndSource.AddString(strName), reinterpret_cast<DWORD_PTR>(pCategory));
    }
    if (contextTabs.empty())
        return;
    m_wndSource.AddString(SourceSeparator);
    for (CZUVIRibbonCategory* pCategory : contextTabs)
    {
        CString strContext;
        m_pRibbonBar->GetContextName(pCategory->GetContextID(), strContext);
        // A tab Layout in the context Table is listed as "Table | Layout"; without a context name
        // the tab's name stands alone.
        const CString strName =
            strContext.IsEmpty() ? pCategory->GetName() : strContext + L" | " + pCategory->GetName();
        m_wndSource.SetItemData(m_wndSource.AddString(strName), reinterpret_cast<DWORD_PTR>(pCategory));
    }
}

void CZUVIRibbonCustomizeQATPage::FillCommandsFromSource()
{
    const int nIndex = m_wndSource.GetCurSel();
    if (nIndex < 0)
        return;
    auto* pObject = reinterpret_cast<CObject*>(m_wndSource.GetItemData(nIndex));
    // The item data does not tell whether it points to a group or a category. It is compared with
    // the page's own groups first, and only a pointer matching none of them is cast to a category.
    // A separator's null matches nothing and leaves the command list as it is.
    for (const auto& pGroup : m_customGroups)
        if (pGroup.get() == pObject)
        {
            m_wndCommandsList.FillFromCommandIds(pGroup->m_commands);
            return;
        }
    if (pObject != nullptr)
        m_wndCommandsList.FillFromCategory(static_cast<CZUVIRibbonCategory*>(pObject));
}

void CZUVIRibbonCustomizeQATPage::OnSelEndOkSource()
{
    CWaitCursor wait;
    int nIndex = m_wndSource.GetCurSel();
    if (nIndex < 0)
        return;
    if (m_wndSource.GetItemData(nIndex) == 0)
    {
        // A separator entry: step past it in the direction the user came from.
        if (nIndex == m_wndSource.GetCount() - 1)
            return;
        // With a separator at 3, coming from 4 selects 2, and coming from any other entry selects
        // 4. The test relies on m_nSourceIndex still holding the previous choice, so it is updated
        // only afterwards.
        nIndex = nIndex + 1 == m_nSourceIndex ? std::max(0, nIndex - 1) : nIndex + 1;
        m_wndSource.SetCurSel(nIndex);
    }
    m_nSourceIndex = nIndex;
    FillCommandsFromSource();
    OnSelChangeCommands();
}

// Decides two things apart: whether Add is enabled and whether the command may be added. Add stays
// enabled for a command that may not be added, so that OnAdd can tell the user why nothing
// happens.
void CZUVIRibbonCustomizeQATPage::OnSelChangeCommands()
{
    m_bAddAllowed = FALSE;
    CZUVIBaseRibbonElement* pElement = m_wndCommandsList.GetSelectedElement();
    if (pElement == nullptr || (pElement->IsSeparator() && m_wndQATList.GetCount() == 0))
    {
        m_wndAdd.EnableWindow(FALSE);
        return;
    }
    m_wndAdd.EnableWindow(TRUE);
    // Separators may be repeated, but a command can stand in the toolbar only once.
    m_bAddAllowed =
        pElement->IsSeparator() || (pElement->CanBeAddedToQAT() && m_wndQATList.FindCommand(pElement->GetID()) < 0);
}

// A double click in the command list also arrives here, even when the Add button is disabled, so
// the conditions are tested again.
void CZUVIRibbonCustomizeQATPage::OnAdd()
{
    CZUVIBaseRibbonElement* pElement = m_wndCommandsList.GetSelectedElement();
    if (pElement == nullptr)
        return;
    if (pElement->IsSeparator() && m_wndQATList.GetCount() == 0)
    {
        ::MessageBeep(UINT(-1));
        return;
    }
    if (!m_bAddAllowed)
    {
        CString strMessage;
        {
            CZUVILocalResource localResource;
            strMessage.LoadString(IDS_ZUVI_RIBBON_QAT_ALREADY_ADDED);
        }
        ShowMessage(strMessage, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_wndQATList.AddCommand(pElement, TRUE);
    // Selecting the next command lets repeated clicks add a run of commands. At the last entry the
    // selection stays.
    const int nNext = m_wndCommandsList.GetCurSel() + 1;
    if (nNext < m_wndCommandsList.GetCount())
        m_wndCommandsList.SetCurSel(nNext);
    UpdateButtons();
    OnSelChangeCommands();
}

// Also runs on a double click in the toolbar list, which the disabled Remove button does not stop;
// hence the check here.
void CZUVIRibbonCustomizeQATPage::OnRemove()
{
    if (!CanRemoveSelected())
        return;
    const int nIndex = m_wndQATList.GetCurSel();
    m_wndQATList.DeleteString(nIndex);
    // The entry that moves up into the gap is selected. After removing index 4 of 5 entries, 4
    // remain and index 3 is selected.
    if (m_wndQATList.GetCount() > 0)
        m_wndQATList.SetCurSel(std::min(nIndex, m_wndQATList.GetCount() - 1));
    UpdateButtons();
    // The removed command may now be added again, so the Add state is worked out afresh.
    OnSelChangeCommands();
}

void CZUVIRibbonCustomizeQATPage::OnSelChangeToolbar()
{
    UpdateButtons();
}

// Without a selection the index is -1 and all three buttons are disabled. With 3 entries, index 0
// allows only Down, index 1 both directions and index 2 only Up.
void CZUVIRibbonCustomizeQATPage::UpdateButtons()
{
    const int nIndex = m_wndQATList.GetCurSel();
    m_wndUp.EnableWindow(nIndex > 0);
    m_wndDown.EnableWindow(nIndex >= 0 && nIndex < m_wndQATList.GetCount() - 1);
    m_wndRemove.EnableWindow(CanRemoveSelected());
}

BOOL CZUVIRibbonCustomizeQATPage::CanRemoveSelected() const
{
    if (m_wndQATList.GetCurSel() < 0)
        return FALSE;
    const CZUVIBaseRibbonElement* pElement = m_wndQATList.GetSelectedElement();
    // An entry with no element behind it can always be removed, since nothing is there to forbid
    // it.
    return pElement == nullptr || pElement->CanBeRemovedFromQAT();
}

// A list box cannot move an entry, so it is deleted and inserted again. The range test also covers
// a missing selection and steps past either end.
void CZUVIRibbonCustomizeQATPage::MoveSelected(int nDelta)
{
    const int nIndex = m_wndQATList.GetCurSel();
    const int nTarget = nIndex + nDelta;
    if (nIndex < 0 || nTarget < 0 || nTarget >= m_wndQATList.GetCount())
        return;
    // Text and item data must be saved first, because DeleteString drops both.
    CString strText;
    m_wndQATList.GetText(nIndex, strText);
    const DWORD_PTR dwData = m_wndQATList.GetItemData(nIndex);
    m_wndQATList.DeleteString(nIndex);
    // The target needs no correction for the deleted entry: moving index 1 of 3 down leaves 2
    // entries, and inserting at 2 appends.
    m_wndQATList.InsertString(nTarget, strText);
    m_wndQATList.SetItemData(nTarget, dwData);
    m_wndQATList.SetCurSel(nTarget);
    UpdateButtons();
}

void CZUVIRibbonCustomizeQATPage::OnUp()
{
    MoveSelected(-1);
}

void CZUVIRibbonCustomizeQATPage::OnDown()
{
    MoveSelected(1);
}

// Resets only the list on the page. The bar keeps its toolbar until OK, so Cancel still undoes the
// reset.
void CZUVIRibbonCustomizeQATPage::OnResetToolbar()
{
    CString strQuestion;
    {
        CZUVILocalResource localResource;
        strQuestion.LoadString(IDS_ZUVI_QUERY_RESET_TOOLBAR);
    }
    CString strText;
    strText.Format(strQuestion, L"");
    strText.Remove(L'\'');
    if (ShowMessage(strText, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return;
    CZUVIRibbonQATDefaults& defaults = m_pRibbonBar->GetQuickAccessToolbar().GetDefaults();
    std::vector<UINT> commands;
    // Defaults that are not visible are left out and do not come back with a reset.
    for (int i = 0; i < defaults.GetCount(); i++)
        if (defaults.IsVisible(i))
            commands.push_back(defaults.GetCommand(i));
    m_wndQATList.FillFromCommandIds(commands);
    UpdateButtons();
    OnSelChangeCommands();
}

void CZUVIRibbonCustomizeQATPage::OnKeyboard()
{
    CZUVIRibbonKeyboardCustomizeDlg dlg(m_pRibbonBar, this);
    // The dialog must be given the page's visual style before DoModal, which returns only after it
    // has closed.
    dlg.EnableVisualManagerStyle(IsVisualManagerStyle());
    dlg.DoModal();
}

// Returns the ID of the button pressed, whichever box is used; OnResetToolbar compares it with
// IDOK.
int CZUVIRibbonCustomizeQATPage::ShowMessage(LPCTSTR lpszText, UINT nType)
{
    if (IsVisualManagerStyle())
        return ZUVIMessageBoxOwned(GetSafeHwnd(), lpszText, nullptr, nType);
    return AfxMessageBox(lpszText, nType);
}

void CZUVIRibbonCustomizeQATPage::OnOK()
{
    ApplyToBar();
    CZUVIPropertyPage::OnOK();
}

// Runs its work at most once per page object. A page the user never opened has no window, so it
// has no edits and leaves the bar's toolbar untouched.
void CZUVIRibbonCustomizeQATPage::ApplyToBar()
{
    if (m_bApplied || GetSafeHwnd() == nullptr)
        return;
    m_bApplied = TRUE;
    // Brings the check box into m_bQATBelow, which is read below.
    UpdateData();
    // Takes a copy, since ToolbarCommands returns a reference to the page's own member.
    const std::vector<UINT> commands = ToolbarCommands();
    // The place is the user's choice only where the ribbon draws the caption (the check box is
    // disabled otherwise); elsewhere the remembered place stays for when it does.
    if (m_pRibbonBar->IsReplaceFrameCaption())
        m_pRibbonBar->SetQuickAccessToolbarOnTop(!m_bQATBelow);
    m_pRibbonBar->SetQuickAccessCommands(commands);
}
