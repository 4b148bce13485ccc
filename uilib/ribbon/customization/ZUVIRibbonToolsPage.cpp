/*
 * Edits the user's external tools on a property page, working on m_toolsManager, which is set up
 * from the global tools manager. Each list row carries its CZUVIUserTool pointer as item data, and
 * the list's callbacks repeat adding, removing, renaming and moving on the page's manager.
 * Selecting a row fills the edits from its tool, and each change in the edits is written straight
 * back to that tool. OnOK copies the result to the global manager and has the ribbon laid out
 * again.
 */
#include "uilib/ribbon/customization/ZUVIRibbonToolsPage.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/controls/dialogs/ZUVIControlsLayout.h"
#include "uilib/controls/shell/ZUVIFileDialogEx.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/application/ZUVIWinApp.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

// ---------------------------------------------------------------------------------------------
// CRibbonToolsList

void CRibbonToolsList::OnSelectionChanged()
{
    // Loads the page's strings from the selected row's tool, or empties them when there is none.
    // The strings must be set before UpdateData(FALSE), which copies them into the edits. MFC
    // holds back control notifications during that call, so filling the edits does not come back
    // through OnUpdateTool.
    const int iSel = GetSelItem();
    auto* pTool = iSel < 0 ? nullptr : reinterpret_cast<CZUVIUserTool*>(GetItemData(iSel));
    CZUVIRibbonToolsPage& page = *m_pParent;
    page.m_strCommand = pTool != nullptr ? pTool->GetCommand() : CString();
    page.m_strArguments = pTool != nullptr ? pTool->m_strArguments : CString();
    page.m_strInitialDirectory = pTool != nullptr ? pTool->m_strInitialDirectory : CString();
    page.m_pSelTool = pTool;
    page.UpdateData(FALSE);
    page.EnableControls();
    page.OnAfterChangeTool(pTool);
}

BOOL CRibbonToolsList::OnBeforeRemoveItem(int iItem)
{
    if (auto* pTool = reinterpret_cast<CZUVIUserTool*>(GetItemData(iItem)))
        m_pParent->m_toolsManager.RemoveTool(pTool);
    // The page must not keep a pointer to a tool that has just been taken out of the manager.
    m_pParent->m_pSelTool = nullptr;
    return TRUE;
}

void CRibbonToolsList::OnAfterAddItem(int iItem)
{
    // Returns null once the limit is reached, after telling the user. The fresh row is then taken
    // out again, so that no row remains without a tool.
    CZUVIUserTool* pTool = m_pParent->CreateNewTool();
    if (pTool == nullptr)
    {
        RemoveItem(iItem);
        return;
    }
    pTool->m_strLabel = GetItemText(iItem);
    // Must come before OnSelectionChanged, which finds the tool through the item data and would
    // otherwise see none.
    SetItemData(iItem, DWORD_PTR(pTool));
    OnSelectionChanged();
}

void CRibbonToolsList::OnAfterRenameItem(int iItem)
{
    if (auto* pTool = reinterpret_cast<CZUVIUserTool*>(GetItemData(iItem)))
        pTool->m_strLabel = GetItemText(iItem);
}

void CRibbonToolsList::OnAfterMoveItemUp(int iItem)
{
    // The row has already moved; the manager repeats the step, because its order is the one
    // OnInitDialog fills the list from.
    if (auto* pTool = reinterpret_cast<CZUVIUserTool*>(GetItemData(iItem)))
        m_pParent->m_toolsManager.MoveToolUp(pTool);
}

void CRibbonToolsList::OnAfterMoveItemDown(int iItem)
{
    if (auto* pTool = reinterpret_cast<CZUVIUserTool*>(GetItemData(iItem)))
        m_pParent->m_toolsManager.MoveToolDown(pTool);
}

// ---------------------------------------------------------------------------------------------
// CZUVIRibbonToolsPage

IMPLEMENT_DYNAMIC(CZUVIRibbonToolsPage, CZUVIPropertyPage)

BEGIN_MESSAGE_MAP(CZUVIRibbonToolsPage, CZUVIPropertyPage)
ON_BN_CLICKED(IDC_ZUVI_TOOLS_BROWSE, &CZUVIRibbonToolsPage::OnBrowseCommand)
ON_BN_CLICKED(IDC_ZUVI_TOOLS_ARGUMENTS_MENU, &CZUVIRibbonToolsPage::OnArgumentsMenu)
ON_BN_CLICKED(IDC_ZUVI_TOOLS_DIRECTORY_MENU, &CZUVIRibbonToolsPage::OnInitialDirMenu)
ON_EN_UPDATE(IDC_ZUVI_TOOLS_COMMAND, &CZUVIRibbonToolsPage::OnUpdateTool)
ON_EN_UPDATE(IDC_ZUVI_TOOLS_ARGUMENTS, &CZUVIRibbonToolsPage::OnUpdateTool)
ON_EN_UPDATE(IDC_ZUVI_TOOLS_DIRECTORY, &CZUVIRibbonToolsPage::OnUpdateTool)
END_MESSAGE_MAP()

CZUVIRibbonToolsPage::CZUVIRibbonToolsPage(CZUVIRibbonBar* pRibbonBar)
    : CZUVIPropertyPage(IDD_ZUVI_CUSTOMIZE_TOOLS), m_wndToolsList(this), m_pRibbonBar(pRibbonBar),
      m_toolsManager(*g_pUserToolsManager)
{
    EnableLayout();
}

CZUVIRibbonToolsPage::~CZUVIRibbonToolsPage() = default;

void CZUVIRibbonToolsPage::DoDataExchange(CDataExchange* pDX)
{
    CZUVIPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZUVI_TOOLS_DIRECTORY_MENU, m_wndInitialDirBtn);
    DDX_Control(pDX, IDC_ZUVI_TOOLS_ARGUMENTS_MENU, m_wndArgumentsBtn);
    DDX_Control(pDX, IDC_ZUVI_TOOLS_ARGUMENTS, m_wndArgumentsEdit);
    DDX_Control(pDX, IDC_ZUVI_TOOLS_DIRECTORY, m_wndInitialDirEdit);
    DDX_Control(pDX, IDC_ZUVI_TOOLS_COMMAND, m_wndCommandEdit);
    DDX_Control(pDX, IDC_ZUVI_TOOLS_BROWSE, m_wndBrowseBtn);
    DDX_Control(pDX, IDC_ZUVI_TOOLS_LIST, m_wndToolsList);
    DDX_Text(pDX, IDC_ZUVI_TOOLS_COMMAND, m_strCommand);
    DDX_Text(pDX, IDC_ZUVI_TOOLS_ARGUMENTS, m_strArguments);
    DDX_Text(pDX, IDC_ZUVI_TOOLS_DIRECTORY, m_strInitialDirectory);
}

BOOL CZUVIRibbonToolsPage::OnInitDialog()
{
    CZUVIPropertyPage::OnInitDialog();
    AnchorControls();
    m_wndToolsList.SetStandardButtons();
    const CObList& tools = m_toolsManager.GetUserTools();
    for (POSITION pos = tools.GetHeadPosition(); pos != nullptr;)
    {
        // GetNext returns the current tool and advances pos, so pos is already at the next one, or
        // null at the end.
        auto* pTool = static_cast<CZUVIUserTool*>(tools.GetNext(pos));
        // The row borrows the manager's pointer, and the list callbacks cast it back to reach the
        // tool.
        m_wndToolsList.AddItem(pTool->m_strLabel, DWORD_PTR(pTool));
    }
    AttachMenu(m_wndInitialDirBtn, m_toolsManager.GetInitialDirMenuId(), m_menuInitialDir);
    AttachMenu(m_wndArgumentsBtn, m_toolsManager.GetArgumentsMenuId(), m_menuArguments);
    // The list selects its first item by itself.
    m_wndToolsList.OnSelectionChanged();
    return TRUE;
}

// The list grows with the page; the three rows stay at the bottom, their edits stretch and the small
// buttons keep to the right.
void CZUVIRibbonToolsPage::AnchorControls()
{
    CZUVIControlsLayout* pLayout = GetDlgImpl().GetLayout();
    if (pLayout == nullptr)
        return;
    using Anchor = CZUVIControlsLayout::AnchorType;
    pLayout->AddAnchor(IDC_ZUVI_TOOLS_LIST, Anchor::None, Anchor::Both);
    for (UINT nID : {UINT(IDC_ZUVI_TOOLS_COMMAND_LABEL), UINT(IDC_ZUVI_TOOLS_ARGUMENTS_LABEL),
                     UINT(IDC_ZUVI_TOOLS_DIRECTORY_LABEL)})
        pLayout->AddAnchor(nID, Anchor::Vert, Anchor::None);
    for (UINT nID : {UINT(IDC_ZUVI_TOOLS_COMMAND), UINT(IDC_ZUVI_TOOLS_ARGUMENTS), UINT(IDC_ZUVI_TOOLS_DIRECTORY)})
        pLayout->AddAnchor(nID, Anchor::Vert, Anchor::Horz);
    for (UINT nID :
         {UINT(IDC_ZUVI_TOOLS_BROWSE), UINT(IDC_ZUVI_TOOLS_ARGUMENTS_MENU), UINT(IDC_ZUVI_TOOLS_DIRECTORY_MENU)})
        pLayout->AddAnchor(nID, Anchor::Both, Anchor::None);
}

// The first sub-menu of the application's menu resource drops down to the right of the button; a
// manager without such a menu leaves the button hidden.
void CZUVIRibbonToolsPage::AttachMenu(CZUVIMenuButton& button, UINT uiMenuId, CMenu& menu)
{
    button.m_bRightArrow = TRUE;
    if (uiMenuId == 0 || !menu.LoadMenu(uiMenuId))
        return;
    // The sub-menu handle belongs to the loaded menu, so the CMenu passed in must live as long as
    // the button uses it. That is why the callers pass members.
    button.m_hMenu = ::GetSubMenu(menu.GetSafeHmenu(), 0);
    button.ShowWindow(SW_SHOW);
}

void CZUVIRibbonToolsPage::EnableControls()
{
    // The edits and their buttons act on the selected tool, so they are usable only while a row is
    // selected.
    const BOOL bEnable = m_wndToolsList.GetSelItem() >= 0;
    for (CWnd* pWnd : {static_cast<CWnd*>(&m_wndCommandEdit), static_cast<CWnd*>(&m_wndArgumentsEdit),
                       static_cast<CWnd*>(&m_wndInitialDirEdit), static_cast<CWnd*>(&m_wndBrowseBtn),
                       static_cast<CWnd*>(&m_wndArgumentsBtn), static_cast<CWnd*>(&m_wndInitialDirBtn)})
        pWnd->EnableWindow(bEnable);
}

CZUVIUserTool* CZUVIRibbonToolsPage::CreateNewTool()
{
    const int nMaxTools = m_toolsManager.GetMaxTools();
    // The count is tested before creating: with a limit of 10, a tool is still created when there
    // are 9, and refused when there are 10.
    if (m_toolsManager.GetUserTools().GetCount() >= nMaxTools)
    {
        CString strFormat;
        {
            // The inner block ends the object's lifetime right after the string is loaded, before
            // the message box opens.
            CZUVILocalResource localResource;
            strFormat.LoadString(IDS_ZUVI_TOOLS_LIMIT);
        }
        CString strMessage;
        strMessage.Format(strFormat, nMaxTools);
        if (IsVisualManagerStyle())
            ZUVIMessageBox(strMessage, MB_OK | MB_ICONINFORMATION);
        else
            AfxMessageBox(strMessage, MB_OK | MB_ICONINFORMATION);
        return nullptr;
    }
    return m_toolsManager.CreateNewTool();
}

// The chosen entry's string is typed into the edit at its caret.
void CZUVIRibbonToolsPage::TypeMenuChoice(CZUVIMenuButton& button, CZUVIEdit& edit)
{
    // A result of 0 means no entry was chosen, and the edit is left alone.
    if (button.m_nMenuResult == 0)
        return;
    CString strText;
    // The chosen command id serves as the id of the string resource holding the text to insert.
    strText.LoadString(UINT(button.m_nMenuResult));
    // Sent as characters, the text replaces a selection just as typing would. The edit then
    // reports EN_UPDATE, so OnUpdateTool stores the new text in the tool without a further call
    // here.
    for (int i = 0; i < strText.GetLength(); i++)
        edit.SendMessage(WM_CHAR, WPARAM(strText[i]));
}

void CZUVIRibbonToolsPage::OnArgumentsMenu()
{
    TypeMenuChoice(m_wndArgumentsBtn, m_wndArgumentsEdit);
}

void CZUVIRibbonToolsPage::OnInitialDirMenu()
{
    TypeMenuChoice(m_wndInitialDirBtn, m_wndInitialDirEdit);
}

// Reads the edits into the page's strings and then into the selected tool. Without a selected row
// there is nowhere to store them, so strings and edits are emptied instead.
void CZUVIRibbonToolsPage::ApplyEditsToTool()
{
    UpdateData();
    const int iSel = m_wndToolsList.GetSelItem();
    auto* pTool = iSel < 0 ? nullptr : reinterpret_cast<CZUVIUserTool*>(m_wndToolsList.GetItemData(iSel));
    if (pTool != nullptr)
    {
        pTool->SetCommand(m_strCommand);
        pTool->m_strArguments = m_strArguments;
        pTool->m_strInitialDirectory = m_strInitialDirectory;
    }
    else
    {
        m_strCommand.Empty();
        m_strArguments.Empty();
        m_strInitialDirectory.Empty();
        UpdateData(FALSE);
    }
    EnableControls();
}

void CZUVIRibbonToolsPage::OnUpdateTool()
{
    ApplyEditsToTool();
}

void CZUVIRibbonToolsPage::OnBrowseCommand()
{
    const DWORD dwFlags = 0;
    CString strPath;
    // The kind of application object decides which file dialog is shown. In both branches
    // cancelling returns before the command is touched.
    if (DYNAMIC_DOWNCAST(CZUVIWinApp, AfxGetApp()) != nullptr)
    {
        CZUVIFileDialogEx dialog(TRUE, m_toolsManager.GetDefExt(), nullptr, dwFlags, m_toolsManager.GetFilter(), this);
        if (dialog.DoModal() != IDOK)
            return;
        dialog.GetPathName(strPath);
    }
    else
    {
        CFileDialog dialog(TRUE, m_toolsManager.GetDefExt(), nullptr, dwFlags, m_toolsManager.GetFilter(), this);
        if (dialog.DoModal() != IDOK)
            return;
        strPath = dialog.GetPathName();
    }
    m_strCommand = strPath;
    // The path must reach the edit first, because ApplyEditsToTool begins by reading the edits
    // back and would overwrite m_strCommand with the old text.
    UpdateData(FALSE);
    ApplyEditsToTool();
}

void CZUVIRibbonToolsPage::OnOK()
{
    // Brings the selected tool up to date with the edits before the whole set is copied.
    ApplyEditsToTool();
    g_pUserToolsManager->CopyToolsFrom(m_toolsManager);
    // The ribbon is optional, and one without a window has nothing to lay out. The layout is
    // recalculated before the redraw so that the new state is what gets painted.
    if (m_pRibbonBar != nullptr && m_pRibbonBar->GetSafeHwnd() != nullptr)
    {
        m_pRibbonBar->RecalcAll(TRUE);
        m_pRibbonBar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    CZUVIPropertyPage::OnOK();
}
