/*
 * Lets the user view and change the keyboard shortcuts of commands. The page copies the
 * accelerator table of the chosen target into m_workingTable, lists the entries that belong to the
 * selected command, edits the copy and then installs it as a whole. CKeyAssign is the edit box
 * that turns raw key messages into an ACCEL instead of text, and its change notification makes the
 * page check whether that combination is free. The handlers build on each other: a new target or
 * category ends in OnSelChangeCommand, which refreshes the key list, the buttons and the texts.
 * List items carry indexes into m_workingTable, so they hold only until entries shift.
 */
#include "uilib/bars/customize/ZUVIKeyboardPage.h"

#include "platform/mfc/MfcMultiDocTemplate.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/bars/managers/ZUVIKeyboardManager.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/bars/customize/ZUVIToolbarCustomize.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"

#include <algorithm>

namespace
{
// Shortcuts match on the key and these flags: virtual key, Shift, Ctrl, Alt.
constexpr BYTE kKeyboardPageMatchMask = FVIRTKEY | FSHIFT | FCONTROL | FALT;
// Leaves out FVIRTKEY, which each captured key carries, so a zero result means a key pressed
// without Shift, Ctrl or Alt.
constexpr BYTE kKeyboardPageModifiers = FSHIFT | FCONTROL | FALT;

// An ID that cannot be loaded gives an empty string, not an error.
CString KeyboardPageString(UINT nID)
{
    CZUVILocalResource localResource;
    CString str;
    str.LoadString(nID);
    return str;
}

CString KeyboardPageKeyText(const ACCEL& accel)
{
    CString str;
    CZUVIKeyHelper(&accel).Format(str);
    return str;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// CKeyAssign

BEGIN_MESSAGE_MAP(CKeyAssign, CZUVIEdit)
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CKeyAssign::CKeyAssign() : m_Helper(&m_Accel) {}

// The entry is cleared before the text, because changing the text can raise EN_CHANGE and the
// page's handler must then find no defined key.
void CKeyAssign::ResetKey()
{
    ClearEntry();
    if (GetSafeHwnd() != nullptr)
        SetWindowText(L"");
}

void CKeyAssign::ClearEntry()
{
    m_Accel = ACCEL{};
    m_bIsDefined = FALSE;
}

// Keys are taken here, before the dialog can use them for navigation or the edit control can type
// them. WM_SYSKEYDOWN and WM_SYSKEYUP are needed as well, since combinations with Alt arrive that
// way. TRUE swallows the message, FALSE lets normal processing go on.
BOOL CKeyAssign::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd != GetSafeHwnd())
        return CZUVIEdit::PreTranslateMessage(pMsg);
    switch (pMsg->message)
    {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        // A click leaves no key release behind to be ignored, so the box is ready for the very
        // next key. The click is swallowed, so the edit control does not place a caret or open its
        // context menu.
        m_bArmed = TRUE;
        SetFocus();
        return TRUE;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // Bit 30 of lParam is the previous key state: set means the key was already down and this
        // is an auto-repeat.
        return OnKeyMessage(UINT(pMsg->wParam), TRUE, (pMsg->lParam & (1L << 30)) != 0);
    case WM_KEYUP:
    case WM_SYSKEYUP:
        return OnKeyMessage(UINT(pMsg->wParam), FALSE, FALSE);
    default:
        return CZUVIEdit::PreTranslateMessage(pMsg);
    }
}

// Builds a combination over several messages. For Ctrl+K, the Ctrl press sets FCONTROL and leaves
// the entry undefined; the K press then stores the key, adds FVIRTKEY and marks it defined. The
// releases that follow change nothing. If Ctrl is released before another key comes, its flag is
// removed again.
BOOL CKeyAssign::OnKeyMessage(UINT nKey, BOOL bPressed, BOOL bRepeat)
{
    if (m_bIsDefined && bPressed)
    {
        // Holding a finished combination down must not restart it; only a fresh press clears it
        // and begins a new one.
        if (bRepeat)
        {
            ShowKey();
            return TRUE;
        }
        ClearEntry();
    }
    // A complete combination stays as it is while its keys are released.
    if (!m_bIsDefined && !StoreKey(nKey, bPressed))
        return TRUE;

    // Plain Tab and plain Escape keep their usual role and cannot be captured. With a modifier
    // they can, so Shift+Tab is recorded as a shortcut and does not move the focus back.
    if (m_bIsDefined && (m_Accel.fVirt & kKeyboardPageModifiers) == 0)
    {
        if (m_Accel.key == VK_TAB)
        {
            ResetKey();
            return FALSE;  // the dialog moves the focus on
        }
        if (m_Accel.key == VK_ESCAPE)
        {
            ResetKey();
            return TRUE;
        }
    }
    ShowKey();
    return TRUE;
}

// Modifiers follow their key both ways, down and up, while any other key completes the entry when
// pressed. FALSE means the message was used up for arming and the display should stay as it is.
BOOL CKeyAssign::StoreKey(UINT nKey, BOOL bPressed)
{
    switch (nKey)
    {
    case VK_SHIFT:
        SetAccelFlag(FSHIFT, bPressed);
        return TRUE;
    case VK_CONTROL:
        SetAccelFlag(FCONTROL, bPressed);
        return TRUE;
    case VK_MENU:
        SetAccelFlag(FALT, bPressed);
        return TRUE;
    default:
        break;
    }
    // When the focus arrives by Tab, the release of that Tab is the first message seen here. The
    // first key message other than a modifier therefore only arms the box; without this, the key
    // that brought the user here would enter the field.
    if (!m_bArmed)
    {
        m_bArmed = TRUE;
        return FALSE;
    }
    m_Accel.key = WORD(nKey);
    if (bPressed)
    {
        m_bIsDefined = TRUE;
        SetAccelFlag(FVIRTKEY, TRUE);
    }
    return TRUE;
}

void CKeyAssign::SetAccelFlag(BYTE bFlag, BOOL bOn)
{
    if (bOn)
        m_Accel.fVirt |= bFlag;
    else
        m_Accel.fVirt &= BYTE(~bFlag);
}

void CKeyAssign::ShowKey()
{
    CString strKey;
    m_Helper.Format(strKey);
    SetWindowText(strKey);
}

void CKeyAssign::OnKillFocus(CWnd* pNewWnd)
{
    // The next time the focus arrives, by keyboard, the leftover key release has to be skipped
    // again.
    m_bArmed = FALSE;
    CZUVIEdit::OnKillFocus(pNewWnd);
}

// ---------------------------------------------------------------------------------------------
// CZUVIKeyboardPage

IMPLEMENT_DYNAMIC(CZUVIKeyboardPage, CZUVIPropertyPage)

BEGIN_MESSAGE_MAP(CZUVIKeyboardPage, CZUVIPropertyPage)
ON_CBN_SELCHANGE(IDC_ZUVI_KEY_TARGET, &CZUVIKeyboardPage::OnSelChangeTarget)
ON_CBN_SELCHANGE(IDC_ZUVI_KEY_CATEGORY, &CZUVIKeyboardPage::OnSelChangeCategory)
ON_LBN_SELCHANGE(IDC_ZUVI_KEY_COMMANDS, &CZUVIKeyboardPage::OnSelChangeCommand)
ON_LBN_SELCHANGE(IDC_ZUVI_KEY_CURRENT, &CZUVIKeyboardPage::OnSelChangeCurrentKey)
ON_EN_CHANGE(IDC_ZUVI_KEY_NEW, &CZUVIKeyboardPage::OnUpdateNewShortcutKey)
ON_BN_CLICKED(IDC_ZUVI_KEY_ASSIGN, &CZUVIKeyboardPage::OnAssign)
ON_BN_CLICKED(IDC_ZUVI_KEY_REMOVE, &CZUVIKeyboardPage::OnRemove)
ON_BN_CLICKED(IDC_ZUVI_KEY_RESET_ALL, &CZUVIKeyboardPage::OnResetAll)
END_MESSAGE_MAP()

CZUVIKeyboardPage::CZUVIKeyboardPage(CFrameWnd* pParentFrame, BOOL bIncludeTemplates)
    : CZUVIPropertyPage(IDD_ZUVI_CUSTOMIZE_KEYBOARD), m_pParentFrame(pParentFrame),
      m_bIncludeTemplates(bIncludeTemplates)
{
}

void CZUVIKeyboardPage::DoDataExchange(CDataExchange* pDX)
{
    CZUVIPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZUVI_KEY_CATEGORY, m_wndCategoryList);
    DDX_Control(pDX, IDC_ZUVI_KEY_COMMANDS, m_wndCommandsList);
    DDX_Control(pDX, IDC_ZUVI_KEY_TARGET, m_wndTargetList);
    DDX_Control(pDX, IDC_ZUVI_KEY_TARGET_ICON, m_wndTargetIcon);
    DDX_Control(pDX, IDC_ZUVI_KEY_CURRENT, m_wndCurrentKeysList);
    DDX_Control(pDX, IDC_ZUVI_KEY_NEW, m_wndNewKey);
    DDX_Control(pDX, IDC_ZUVI_KEY_ASSIGN, m_wndAssignButton);
    DDX_Control(pDX, IDC_ZUVI_KEY_REMOVE, m_wndRemoveButton);
    DDX_Control(pDX, IDC_ZUVI_KEY_RESET_ALL, m_wndResetButton);
    DDX_Control(pDX, IDC_ZUVI_KEY_ASSIGNED_LABEL, m_wndAssignedToTitle);
    // This text and the next one are filled by the handlers and reach the screen only through
    // UpdateData(FALSE) at the end of OnUpdateNewShortcutKey.
    DDX_Text(pDX, IDC_ZUVI_KEY_DESCRIPTION, m_strDescription);
    DDX_Text(pDX, IDC_ZUVI_KEY_ASSIGNED_TO, m_strAssignedTo);
}

// The base call comes first because it attaches the control members used below. The target is
// applied before the category, so the working table is loaded by the time the first command looks
// up its keys. The first run of OnSelChangeCommand finds an empty command list and just disables
// the controls.
BOOL CZUVIKeyboardPage::OnInitDialog()
{
    CZUVIPropertyPage::OnInitDialog();
    if (CZUVIToolbarCustomize* pSheet = Sheet())
        pSheet->ListCategoriesInCombo(m_wndCategoryList, FALSE);
    m_wndCategoryList.SetCurSel(0);

    if (m_bIncludeTemplates)
        ListTemplateTargets();
    if (m_pParentFrame != nullptr && m_pParentFrame->m_hAccelTable != nullptr)
    {
        const int nItem = m_wndTargetList.AddString(KeyboardPageString(IDS_ZUVI_DEFAULT_ACCELERATORS));
        // Item data 0 becomes a null m_pTarget, which stands for the frame's own table. This entry
        // is preselected even when document types are listed too.
        m_wndTargetList.SetItemData(nItem, 0);
        m_wndTargetList.SetCurSel(nItem);
    }
    if (m_wndTargetList.GetCurSel() < 0)
        m_wndTargetList.SetCurSel(0);
    OnSelChangeTarget();
    OnSelChangeCategory();
    return TRUE;
}

CZUVIToolbarCustomize* CZUVIKeyboardPage::Sheet() const
{
    // Null when the parent is not the customize sheet. Callers check for this, and without a sheet
    // the category list is not filled.
    return DYNAMIC_DOWNCAST(CZUVIToolbarCustomize, GetParent());
}

// Document types sharing a resource share their table: each is listed once.
void CZUVIKeyboardPage::ListTemplateTargets()
{
    std::vector<UINT> listed;
    for (CMultiDocTemplate* pTemplate : CZUVIKeyboardManager::GetTemplatesWithKeys())
    {
        if (std::find(listed.begin(), listed.end(), pTemplate->m_nIDResource) != listed.end())
            continue;
        listed.push_back(pTemplate->m_nIDResource);
        CString strName;
        pTemplate->GetDocString(strName, CDocTemplate::fileNewName);
        const int nItem = m_wndTargetList.AddString(strName);
        m_wndTargetList.SetItemData(nItem, DWORD_PTR(pTemplate));
    }
}

// Reloads everything that depends on the target. The old table is cleared first, because
// CopyTargetTable returns early when the target has no table and would otherwise leave the
// previous target's entries in place.
void CZUVIKeyboardPage::OnSelChangeTarget()
{
    m_workingTable.clear();
    const int nItem = m_wndTargetList.GetCurSel();
    m_pTarget = nItem < 0 ? nullptr : reinterpret_cast<CMultiDocTemplate*>(m_wndTargetList.GetItemData(nItem));
    ShowTargetIcon();
    CopyTargetTable();
    OnSelChangeCommand();
}

HACCEL CZUVIKeyboardPage::TargetTable() const
{
    if (m_pTarget != nullptr)
        return m_pTarget->m_hAccelTable;
    return m_pParentFrame != nullptr ? m_pParentFrame->m_hAccelTable : nullptr;
}

// Tries the document type's icon, then the class icon of the frame window, then the standard
// application icon. Icons from LoadIcon are shared and the class icon belongs to the window class,
// so nothing is destroyed here.
void CZUVIKeyboardPage::ShowTargetIcon()
{
    HICON hIcon = nullptr;
    if (m_pTarget != nullptr)
    {
        const LPCWSTR lpszIcon = MAKEINTRESOURCEW(m_pTarget->m_nIDResource);
        hIcon = ::LoadIconW(AfxFindResourceHandle(lpszIcon, RT_GROUP_ICON), lpszIcon);
    }
    if (hIcon == nullptr && m_pParentFrame != nullptr && m_pParentFrame->GetSafeHwnd() != nullptr)
        hIcon = HICON(::GetClassLongPtrW(m_pParentFrame->GetSafeHwnd(), GCLP_HICON));
    if (hIcon == nullptr)
        hIcon = ::LoadIconW(nullptr, IDI_APPLICATION);
    m_wndTargetIcon.SetIcon(hIcon);
}

void CZUVIKeyboardPage::CopyTargetTable()
{
    const HACCEL hAccel = TargetTable();
    if (hAccel == nullptr)
        return;
    // With a null buffer the call only returns the number of entries, which sizes the vector for
    // the second call.
    const int nCount = ::CopyAcceleratorTableW(hAccel, nullptr, 0);
    m_workingTable.resize(size_t(std::max(nCount, 0)));
    if (!m_workingTable.empty())
        ::CopyAcceleratorTableW(hAccel, m_workingTable.data(), int(m_workingTable.size()));
}

// A table cannot be empty: removing the last shortcut leaves the installed one as it was.
BOOL CZUVIKeyboardPage::InstallWorkingTable()
{
    if (m_workingTable.empty())
        return FALSE;
    // The whole table is handed over each time, not just the changed entry. A null m_pTarget again
    // means the default table of the frame.
    return CZUVIKeyboardManager::UpdateAcceleratorTable(m_pTarget, m_workingTable.data(), int(m_workingTable.size()),
                                                        m_pParentFrame);
}

// Uses the custom text where the plain text would be ambiguous: in the list of all commands, or
// when more than one button of the category has the same text. A button without custom text keeps
// its plain one in either case.
CString CZUVIKeyboardPage::CommandName(const CZUVIToolbarButton& button, const CObList& category,
                                       BOOL bAllCommands) const
{
    if (button.m_strTextCustom.IsEmpty())
        return button.m_strText;
    if (bAllCommands || CZUVIToolbarCustomize::CountButtonsWithText(button.m_strText, &category) > 1)
        return button.m_strTextCustom;
    return button.m_strText;
}

void CZUVIKeyboardPage::OnSelChangeCategory()
{
    UpdateData();
    m_wndCommandsList.ResetContent();
    m_wndCurrentKeysList.ResetContent();

    const int nCategory = m_wndCategoryList.GetCurSel();
    if (nCategory >= 0)
    {
        CString strCategory;
        m_wndCategoryList.GetLBText(nCategory, strCategory);
        const BOOL bAllCommands = strCategory == m_strAllCommands;
        // The combo items hold pointers to the category lists, and the command items below hold
        // pointers to the buttons in them. Nothing is copied, so those objects must outlive the
        // list contents. The cast is unchecked and relies on the lists holding only toolbar
        // buttons.
        const auto* pCategory = reinterpret_cast<const CObList*>(m_wndCategoryList.GetItemData(nCategory));
        for (POSITION pos = pCategory != nullptr ? pCategory->GetHeadPosition() : nullptr; pos != nullptr;)
        {
            auto* pButton = static_cast<CZUVIToolbarButton*>(pCategory->GetNext(pos));
            if (pButton->m_nID == 0 || pButton->m_nID == UINT(-1))
                continue;
            const int nItem = m_wndCommandsList.AddString(CommandName(*pButton, *pCategory, bAllCommands));
            m_wndCommandsList.SetItemData(nItem, DWORD_PTR(pButton));
        }
    }
    UpdateCommandsExtent();
    // Off until a command is selected; OnSelChangeCommand turns it on again if the category has at
    // least one entry.
    m_wndNewKey.EnableWindow(FALSE);
    m_wndCommandsList.SetCurSel(0);
    OnSelChangeCommand();
}

// A list box does not work out its own scroll width. The texts are measured in the list's font,
// since a fresh device context starts with the system font, and the width of a scroll bar is
// added: a widest text of 180 pixels and a 17-pixel bar give 197.
void CZUVIKeyboardPage::UpdateCommandsExtent()
{
    CClientDC dc(&m_wndCommandsList);
    CFont* pOldFont = dc.SelectObject(m_wndCommandsList.GetFont());
    int nWidest = 0;
    CString strItem;
    for (int i = 0; i < m_wndCommandsList.GetCount(); i++)
    {
        m_wndCommandsList.GetText(i, strItem);
        nWidest = std::max(nWidest, int(dc.GetTextExtent(strItem).cx));
    }
    dc.SelectObject(pOldFont);
    m_wndCommandsList.SetHorizontalExtent(nWidest + ::GetSystemMetrics(SM_CXVSCROLL));
}

// Central refresh for a selected command, also used after a target change and a removal. It
// rebuilds the key list from m_workingTable, so the indexes stored in the items are current again.
void CZUVIKeyboardPage::OnSelChangeCommand()
{
    m_strDescription.Empty();
    m_wndCurrentKeysList.ResetContent();
    const int nItem = m_wndCommandsList.GetCurSel();
    m_pSelButton = nItem < 0 ? nullptr : reinterpret_cast<CZUVIToolbarButton*>(m_wndCommandsList.GetItemData(nItem));
    if (m_pSelButton == nullptr)
    {
        m_wndNewKey.EnableWindow(FALSE);
    }
    else
    {
        if (m_pParentFrame != nullptr && m_pSelButton->m_nID != 0)
            m_pParentFrame->GetMessageString(m_pSelButton->m_nID, m_strDescription);
        for (size_t i = 0; i < m_workingTable.size(); i++)
        {
            // An accelerator's cmd is 16 bits wide, so the button ID is cut to a WORD before
            // comparing, just as OnAssign does when storing it.
            if (m_workingTable[i].cmd == WORD(m_pSelButton->m_nID))
                AddCurrentKey(int(i));
        }
        m_wndNewKey.EnableWindow(TRUE);
    }
    OnSelChangeCurrentKey();
    // Whether the captured combination may be assigned depends on the chosen command.
    OnUpdateNewShortcutKey();
}

// Takes the position in m_workingTable and stores it with the item, because the list box may order
// its items differently from the table.
void CZUVIKeyboardPage::AddCurrentKey(int nEntry)
{
    const int nItem = m_wndCurrentKeysList.AddString(KeyboardPageKeyText(m_workingTable[size_t(nEntry)]));
    m_wndCurrentKeysList.SetItemData(nItem, DWORD_PTR(nEntry));
}

// Rebuilding the list leaves nothing selected, so this also turns Remove off until the user picks
// a key.
void CZUVIKeyboardPage::OnSelChangeCurrentKey()
{
    const int nItem = m_wndCurrentKeysList.GetCurSel();
    m_nSelEntry = nItem < 0 ? -1 : int(m_wndCurrentKeysList.GetItemData(nItem));
    m_wndRemoveButton.EnableWindow(m_nSelEntry >= 0);
}

// Gives the index of the entry with the captured combination, or -1. Flags outside the mask are
// ignored: Ctrl+S stored with FNOINVERT has fVirt 0x0B, the captured one 0x09, and 0x0B & 0x1D is
// 0x09, so they match.
int CZUVIKeyboardPage::FindCapturedKey() const
{
    const ACCEL* pCaptured = m_wndNewKey.GetAccel();
    const auto found =
        std::find_if(m_workingTable.begin(), m_workingTable.end(),
                     [pCaptured](const ACCEL& entry)
                     {
                         return entry.key == pCaptured->key &&
                                (entry.fVirt & kKeyboardPageMatchMask) == (pCaptured->fVirt & kKeyboardPageMatchMask);
                     });
    return found == m_workingTable.end() ? -1 : int(found - m_workingTable.begin());
}

// Starts from the state "nothing captured" and opens up from there. A free combination can be
// assigned. One used by another command can be assigned only if the keyboard manager allows
// reassigning, and one that already belongs to the selected command cannot.
void CZUVIKeyboardPage::OnUpdateNewShortcutKey()
{
    m_strAssignedTo.Empty();
    m_wndAssignedToTitle.ShowWindow(SW_HIDE);
    m_wndAssignButton.EnableWindow(FALSE);
    m_bIsAlreadyAssigned = FALSE;

    if (m_wndNewKey.IsKeyDefined() && m_pSelButton != nullptr)
    {
        const int nEntry = FindCapturedKey();
        if (nEntry >= 0)
        {
            const WORD cmd = m_workingTable[size_t(nEntry)].cmd;
            CZUVIToolbarCustomize* pSheet = Sheet();
            // The combination is taken even when no name is found for its command, so a
            // placeholder is shown instead of an empty field.
            if (pSheet == nullptr || !pSheet->FindCommandText(cmd, m_strAssignedTo))
                m_strAssignedTo = L"????";
            m_bIsAlreadyAssigned = TRUE;
            m_wndAssignButton.EnableWindow(CZUVIKeyboardManager::IsReassignAllowed() &&
                                           cmd != WORD(m_pSelButton->m_nID));
        }
        else
        {
            m_strAssignedTo = KeyboardPageString(IDS_ZUVI_UNASSIGNED);
            m_wndAssignButton.EnableWindow(TRUE);
        }
        m_wndAssignedToTitle.ShowWindow(SW_SHOW);
    }
    UpdateData(FALSE);
}

void CZUVIKeyboardPage::OnAssign()
{
    if (m_pSelButton == nullptr || !m_wndNewKey.IsKeyDefined())
        return;
    ACCEL accel = *m_wndNewKey.GetAccel();
    accel.cmd = WORD(m_pSelButton->m_nID);
    CZUVIToolbarCustomize* pSheet = Sheet();
    // The sheet can refuse the assignment; at this point nothing has been changed and the captured
    // key stays in the box.
    if (pSheet != nullptr && !pSheet->AllowsKeyAssignment(&accel))
        return;

    // A taken combination keeps its entry and only changes its command, so the table does not get
    // two entries for one key. A free one is appended, which leaves the indexes already stored in
    // the key list valid.
    const int nTaken = m_bIsAlreadyAssigned ? FindCapturedKey() : -1;
    int nEntry = nTaken;
    if (nTaken >= 0)
    {
        m_workingTable[size_t(nTaken)].cmd = accel.cmd;
    }
    else
    {
        m_workingTable.push_back(accel);
        nEntry = int(m_workingTable.size()) - 1;
    }
    InstallWorkingTable();
    AddCurrentKey(nEntry);

    // Clearing the box and checking again turns Assign off, so the same combination cannot be
    // assigned twice in a row.
    m_wndNewKey.ResetKey();
    OnUpdateNewShortcutKey();
    m_wndCommandsList.SetFocus();
}

void CZUVIKeyboardPage::OnRemove()
{
    // The index comes from the list selection and is checked against the table before erasing.
    if (m_nSelEntry < 0 || m_nSelEntry >= int(m_workingTable.size()))
        return;
    m_workingTable.erase(m_workingTable.begin() + m_nSelEntry);
    InstallWorkingTable();
    // Erasing shifts the later entries down: without entry 2 of five, the former 3 and 4 become 2
    // and 3. The key list has to be rebuilt so that its stored indexes fit again.
    OnSelChangeCommand();
    m_wndCommandsList.SetFocus();
}

BOOL CZUVIKeyboardPage::AskResetAll() const
{
    const CString strQuestion = KeyboardPageString(IDS_ZUVI_QUERY_RESET_KEYBOARD);
    if (IsVisualManagerStyle())
        return ZUVIMessageBox(strQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES;
    return AfxMessageBox(strQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The manager resets first, then the frame is told. SendMessage returns only after the frame has
// handled the message, so its changes are in place before the table is read again.
void CZUVIKeyboardPage::OnResetAll()
{
    if (!AskResetAll())
        return;
    if (g_pKeyboardManager != nullptr)
        g_pKeyboardManager->ResetAll();
    if (m_pParentFrame != nullptr && m_pParentFrame->GetSafeHwnd() != nullptr)
        m_pParentFrame->SendMessage(ZUVITOOLBAR_RESETKEYBAORD);
    // Replaces the working copy with the tables as they are after the reset. With the old copy
    // still in use, the next Assign or Remove would install the former shortcuts again.
    OnSelChangeTarget();
}
