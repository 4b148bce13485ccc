/*
 * Collects addresses from a file or from typed text and passes them to the main list. The checked
 * radio button decides which source is read and which edit box is enabled. OnOK copies the boxes
 * into the members, has ReadAddresses fill a container and moves that into the list. Any step that
 * fails leaves the dialog open with the user's input in place. A path that was imported
 * successfully is stored and offered next time.
 */
#include "app/ui/Dlg_Start.h"

#include "app/services/ProductInfo.h"
#include "app/services/SettingsDatabase.h"
#include "app/services/TextConversions.h"
#include "app/services/Utilities.h"
#include "app/ui/AddressExtractor.h"
#include "app/ui/AddressImport.h"
#include "app/ui/Dlg_MailList_Local.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"

namespace
{
enum : int
{
    IDC_TYPED_TEXT = 1004,
    IDC_FILE_PATH = 1007,
    IDC_START_GROUP = 1022,
    IDC_SOURCE_TYPED = 1042,
    IDC_SOURCE_FILE = 1044,
};

// Settings row holding the last imported file.
constexpr int kLastPathRow = 100;
}  // namespace

BEGIN_MESSAGE_MAP(CDlg_Start, CZUVIDialogEx)
ON_WM_SIZE()
ON_BN_CLICKED(IDC_SOURCE_TYPED, &CDlg_Start::OnInputText)
ON_BN_CLICKED(IDC_SOURCE_FILE, &CDlg_Start::OnImportFile)
END_MESSAGE_MAP()

CDlg_Start::CDlg_Start(CDlg_MailList_Local& list, CWnd* pParent) : CZUVIDialogEx(IDD, pParent), m_list(list) {}

void CDlg_Start::DoDataExchange(CDataExchange* pDX)
{
    CZUVIDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SOURCE_TYPED, m_radioTyped);
    DDX_Control(pDX, IDC_SOURCE_FILE, m_radioFile);
    DDX_Control(pDX, IDC_TYPED_TEXT, m_editTyped);
    // Both edit boxes are tied to members, so UpdateData(FALSE) overwrites both; call it only
    // while the members hold what the boxes should show.
    DDX_Text(pDX, IDC_TYPED_TEXT, m_typedText);
    DDX_Control(pDX, IDC_FILE_PATH, m_editPath);
    DDX_Text(pDX, IDC_FILE_PATH, m_path);
}

BOOL CDlg_Start::OnInitDialog()
{
    CZUVIDialogEx::OnInitDialog();
    // Pasted lists run far past an edit box's default limit.
    m_editTyped.SetLimitText(0);
    m_editPath.EnableFileBrowseButton(L"", kImportFileFilter, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    LoadLastPath();
    ChooseSource(false);
    // FALSE keeps the focus ChooseSource has just set; TRUE would let the dialog manager move it
    // to the first control.
    return FALSE;
}

void CDlg_Start::LoadLastPath()
{
    const std::string lastPath = GetConfigValue(kLastPathRow);
    // With no stored path the box starts with the product's test file.
    m_path = lastPath.empty() ? g_ProductInfo.testFilePath : Utf8ToWideCopy(lastPath.c_str());
    UpdateData(FALSE);
}

void CDlg_Start::ChooseSource(bool typed)
{
    // Set by hand because OnInitDialog also comes here, without a click that would have checked a
    // button.
    m_radioTyped.SetCheck(typed ? BST_CHECKED : BST_UNCHECKED);
    m_radioFile.SetCheck(typed ? BST_UNCHECKED : BST_CHECKED);
    // The boxes are switched before the focus moves: a disabled window cannot take it.
    m_editTyped.EnableWindow(typed);
    m_editPath.EnableWindow(!typed);
    (typed ? m_editTyped : m_editPath).SetFocus();
}

void CDlg_Start::OnInputText()
{
    ChooseSource(true);
}

void CDlg_Start::OnImportFile()
{
    ChooseSource(false);
}

bool CDlg_Start::ReadAddresses(CFoundAddresses& addresses)
{
    // Typed text counts as read even when no address is found in it; OnOK then reports the empty
    // list when ReplaceList refuses it.
    if (m_radioTyped.GetCheck() == BST_CHECKED)
    {
        CStringA utf8;
        WideToUtf8(m_typedText, utf8);
        ExtractEmails(utf8.GetString(), addresses);
        return true;
    }
    // Trimmed in the member, so the same cleaned path is imported and stored.
    m_path.Trim();
    if (m_path.IsEmpty())
    {
        m_editPath.SetFocus();
        return false;
    }
    if (!ImportFile(m_path, addresses))
        return false;
    CStringA utf8Path;
    WideToUtf8(m_path, utf8Path);
    // Reached only after a successful import: a failed one leaves the earlier path in the
    // settings.
    SetConfigValue(kLastPathRow, utf8Path.GetString());
    return true;
}

void CDlg_Start::OnOK()
{
    // Brings the current text of both boxes into the members; without it ReadAddresses would work
    // on what was last loaded.
    UpdateData(TRUE);
    CFoundAddresses addresses;
    if (!ReadAddresses(addresses))
        return;
    // The current list is replaced only by a list that holds addresses.
    if (!m_list.ReplaceList(std::move(addresses)))
    {
        ZUVIMessageBox(L"Email list is empty!");
        return;
    }
    // Closes with IDOK, on which the main frame starts the run.
    CZUVIDialogEx::OnOK();
}

void CDlg_Start::OnSize(UINT nType, int cx, int cy)
{
    CZUVIDialogEx::OnSize(nType, cx, cy);
    // m_editPath is the last control to be attached, so earlier size messages are ignored.
    if (m_editPath.GetSafeHwnd() == nullptr)
        return;
    m_radioTyped.SizeToContent();
    m_radioFile.SizeToContent();
    int right = 0;
    int widest = 0;
    int bottom = 0;
    MoveChildControl(m_hWnd, IDC_SOURCE_FILE, 30, 40, 0, 0, right, bottom);
    // The group must enclose the widest of the four controls: right edges of 120, 400, 110 and 380
    // give 400, and the group is asked for with 450.
    widest = std::max(widest, right);
    MoveChildControl(m_hWnd, IDC_FILE_PATH, 30, bottom + 5, 0, 0, right, bottom);
    widest = std::max(widest, right);
    MoveChildControl(m_hWnd, IDC_SOURCE_TYPED, 30, bottom + 10, 0, 0, right, bottom);
    widest = std::max(widest, right);
    MoveChildControl(m_hWnd, IDC_TYPED_TEXT, 30, bottom + 5, 0, 0, right, bottom);
    widest = std::max(widest, right);
    int groupRight = 0;
    int groupBottom = 0;
    MoveChildControl(m_hWnd, IDC_START_GROUP, 10, 10, widest + 50, bottom + 20, groupRight, groupBottom);
    int okRight = 0;
    int buttonBottom = 0;
    MoveChildControl(m_hWnd, IDOK, 30, groupBottom + 15, 0, 0, okRight, buttonBottom);
    MoveChildControl(m_hWnd, IDCANCEL, okRight + 15, groupBottom + 15, 0, 0, right, buttonBottom);
    // SetWindowPos takes the outer size, so the height of a caption button is added for the
    // caption.
    SetWindowPos(nullptr, 0, 0, groupRight + 30, buttonBottom + 40 + ::GetSystemMetrics(SM_CYSIZE),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CenterWindow();
}
