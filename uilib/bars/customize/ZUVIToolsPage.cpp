/*
 * Edits the user tools through a list and three text fields. Each list item carries its
 * CZUVIUserTool pointer as item data, and the CToolsList hooks turn list events into calls on the
 * page: a selection goes to OnSelectTool, a new item to CreateTool. The page keeps the current
 * tool in m_pSelTool, and OnUpdateTool writes the fields into it. The parent sheet is told before
 * and after the tool changes and can keep the page from being left.
 */
#include "uilib/bars/customize/ZUVIToolsPage.h"

#include "platform/mfc/MfcFileDialog.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/bars/customize/ZUVIToolbarCustomize.h"
#include "uilib/bars/managers/ZUVIUserToolsManager.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"

// ---------------------------------------------------------------------------------------------
// CToolsList

void CToolsList::OnSelectionChanged()
{
    // A negative index stands for no selection and becomes a null tool, which makes the page clear
    // and disable its fields.
    const int iSel = GetSelItem();
    m_pParent->OnSelectTool(iSel < 0 ? nullptr : reinterpret_cast<CZUVIUserTool*>(GetItemData(iSel)));
}

BOOL CToolsList::OnBeforeRemoveItem(int /*iItem*/)
{
    // The manager cannot give a tool up yet; the item stays so that list and tools agree.
    ::MessageBeep(MB_ICONASTERISK);
    return FALSE;
}

void CToolsList::OnAfterAddItem(int iItem)
{
    // The item is already in the list at this point, but has no tool yet.
    CZUVIUserTool* pTool = m_pParent->CreateTool();
    if (pTool == nullptr)
    {
        RemoveItem(iItem);
        return;
    }
    pTool->m_strLabel = GetItemText(iItem);
    // The pointer has to be stored before OnSelectionChanged, which reads the item data to tell
    // the page which tool is selected.
    SetItemData(iItem, DWORD_PTR(pTool));
    OnSelectionChanged();
}

void CToolsList::OnAfterRenameItem(int iItem)
{
    // An item without a tool has null data and is passed over.
    if (auto* pTool = reinterpret_cast<CZUVIUserTool*>(GetItemData(iItem)))
        pTool->m_strLabel = GetItemText(iItem);
}

// ---------------------------------------------------------------------------------------------
// CZUVIToolsPage

IMPLEMENT_DYNAMIC(CZUVIToolsPage, CZUVIPropertyPage)

BEGIN_MESSAGE_MAP(CZUVIToolsPage, CZUVIPropertyPage)
ON_BN_CLICKED(IDC_ZUVI_TOOLS_BROWSE, &CZUVIToolsPage::OnBrowseCommand)
ON_EN_UPDATE(IDC_ZUVI_TOOLS_COMMAND, &CZUVIToolsPage::OnUpdateTool)
ON_EN_UPDATE(IDC_ZUVI_TOOLS_ARGUMENTS, &CZUVIToolsPage::OnUpdateTool)
ON_EN_UPDATE(IDC_ZUVI_TOOLS_DIRECTORY, &CZUVIToolsPage::OnUpdateTool)
END_MESSAGE_MAP()

CZUVIToolsPage::CZUVIToolsPage() : CZUVIPropertyPage(IDD_ZUVI_CUSTOMIZE_TOOLS), m_wndToolsList(this) {}

void CZUVIToolsPage::DoDataExchange(CDataExchange* pDX)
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

BOOL CZUVIToolsPage::OnInitDialog()
{
    CZUVIPropertyPage::OnInitDialog();
    // Stays null when the parent is of another class, so each use of m_pParentSheet is guarded. It
    // is set before any selection can reach OnSelectTool.
    m_pParentSheet = DYNAMIC_DOWNCAST(CZUVIToolbarCustomize, GetParent());
    m_wndToolsList.SetStandardButtons();
    // The sheet is called while the list holds no tools yet, since they are added below.
    if (m_pParentSheet != nullptr)
        m_pParentSheet->OnInitToolsPage();
    if (g_pUserToolsManager != nullptr)
    {
        const CObList& tools = g_pUserToolsManager->GetUserTools();
        for (POSITION pos = tools.GetHeadPosition(); pos != nullptr;)
        {
            // GetNext returns the tool at pos and moves pos on, so the loop ends when pos becomes
            // null after the last one. The items only refer to the tools held in the manager's
            // list.
            auto* pTool = static_cast<CZUVIUserTool*>(tools.GetNext(pos));
            m_wndToolsList.AddItem(pTool->m_strLabel, DWORD_PTR(pTool));
        }
    }
    EnableControls();
    return TRUE;
}

// The list's selection alone decides, so this must be called again after anything that may change
// it.
void CZUVIToolsPage::EnableControls()
{
    const BOOL bEnable = m_wndToolsList.GetSelItem() >= 0;
    for (CWnd* pWnd : {static_cast<CWnd*>(&m_wndCommandEdit), static_cast<CWnd*>(&m_wndArgumentsEdit),
                       static_cast<CWnd*>(&m_wndInitialDirEdit), static_cast<CWnd*>(&m_wndBrowseBtn),
                       static_cast<CWnd*>(&m_wndArgumentsBtn), static_cast<CWnd*>(&m_wndInitialDirBtn)})
        pWnd->EnableWindow(bEnable);
}

void CZUVIToolsPage::OnSelectTool(CZUVIUserTool* pTool)
{
    // A null tool gives three empty strings, which clears the fields of the previous tool.
    m_strCommand = pTool != nullptr ? pTool->GetCommand() : CString();
    m_strArguments = pTool != nullptr ? pTool->m_strArguments : CString();
    m_strInitialDirectory = pTool != nullptr ? pTool->m_strInitialDirectory : CString();
    // The sheet gets the outgoing tool here, so the call must come before m_pSelTool is replaced.
    // OnToolNotify below gets the new one. Both may be passed null.
    if (m_pParentSheet != nullptr)
        m_pParentSheet->OnBeforeChangeTool(m_pSelTool);
    m_pSelTool = pTool;
    UpdateData(FALSE);
    EnableControls();
    if (m_pParentSheet != nullptr)
        m_pParentSheet->OnToolNotify(m_pSelTool);
}

// Returns null without a message when there is no manager, and with one when the manager refuses;
// OnAfterAddItem treats both alike.
CZUVIUserTool* CZUVIToolsPage::CreateTool()
{
    if (g_pUserToolsManager == nullptr)
        return nullptr;
    CZUVIUserTool* pTool = g_pUserToolsManager->CreateNewTool();
    if (pTool == nullptr)
    {
        // The manager refuses only when every id of its range holds a tool.
        CString strFormat;
        strFormat.LoadString(IDS_ZUVI_TOOLS_LIMIT);
        CString strMessage;
        // GetCount returns an INT_PTR, which is 8 bytes wide in a 64-bit build. The cast gives the
        // variadic Format a plain int.
        strMessage.Format(strFormat, int(g_pUserToolsManager->GetUserTools().GetCount()));
        ZUVIMessageBox(strMessage, MB_OK | MB_ICONINFORMATION);
    }
    return pTool;
}

// Serves all three edit fields, and also Browse and Apply. Whichever field changed, all three are
// read and stored together.
void CZUVIToolsPage::OnUpdateTool()
{
    UpdateData();
    if (m_pSelTool != nullptr)
    {
        m_pSelTool->SetCommand(m_strCommand);
        m_pSelTool->m_strArguments = m_strArguments;
        m_pSelTool->m_strInitialDirectory = m_strInitialDirectory;
    }
    else
    {
        // With no tool selected there is nowhere to store the text, so it is wiped from the
        // members and then from the controls.
        m_strCommand.Empty();
        m_strArguments.Empty();
        m_strInitialDirectory.Empty();
        UpdateData(FALSE);
    }
    EnableControls();
}

void CZUVIToolsPage::OnBrowseCommand()
{
    if (g_pUserToolsManager == nullptr)
        return;
    CFileDialog dlg(TRUE, L"exe", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                    L"Programs (*.exe)|*.exe|All Files (*.*)|*.*||", this);
    if (dlg.DoModal() != IDOK)
        return;
    m_strCommand = dlg.GetPathName();
    // The path must reach the edit field first, because OnUpdateTool starts by reading the
    // controls back and would otherwise replace it with the old text.
    UpdateData(FALSE);
    OnUpdateTool();
}

// Returning FALSE keeps this page active. Windows also asks this before OK or Apply, so tools the
// sheet rejects block those too. Without a sheet or a manager nothing is validated.
BOOL CZUVIToolsPage::OnKillActive()
{
    if (m_pParentSheet != nullptr && g_pUserToolsManager != nullptr &&
        !m_pParentSheet->ValidateTools(g_pUserToolsManager->GetUserTools()))
        return FALSE;
    return CZUVIPropertyPage::OnKillActive();
}

BOOL CZUVIToolsPage::OnApply()
{
    // Stores the field text once more, so the selected tool is up to date before the base class
    // applies.
    OnUpdateTool();
    return CZUVIPropertyPage::OnApply();
}
