/*
 * Choices cascade: the owner loads the frame's accelerator table into m_accelCopy, the category
 * fills the command list, and the command fills the list of current keys with indexes into that
 * copy. A key typed into the new-key box is looked up in the copy, which decides whether it can be
 * assigned and whether assigning overwrites an entry or appends one. Assigning and removing change
 * the copy first and then install it as a whole. The handlers also call one another directly, so
 * each depends on the state left by the one before it.
 */
#include "uilib/ribbon/customization/ZUVIRibbonKeyboardCustomizeDlg.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/bars/managers/ZUVIKeyboardManager.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/ribbon/elements/ZUVIBaseRibbonElement.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"

#include <algorithm>

namespace
{
// Shortcuts match on the key and these flags: virtual key, Shift, Ctrl, Alt (not the no-invert flag).
constexpr BYTE kRibbonKeyMatchMask = FVIRTKEY | FSHIFT | FCONTROL | FALT;

// The localResource object has to be in scope while LoadString runs, so it is declared first. An
// id without a string gives an empty result.
CString RibbonKeyboardString(UINT nID)
{
    CZUVILocalResource localResource;
    CString str;
    str.LoadString(nID);
    return str;
}
}  // namespace

BEGIN_MESSAGE_MAP(CZUVIRibbonKeyboardCustomizeDlg, CZUVIDialog)
ON_CBN_SELCHANGE(IDC_ZUVI_KEY_TARGET, &CZUVIRibbonKeyboardCustomizeDlg::OnSelChangeOwner)
ON_LBN_SELCHANGE(IDC_ZUVI_KEY_CATEGORY, &CZUVIRibbonKeyboardCustomizeDlg::OnSelChangeCategory)
ON_LBN_SELCHANGE(IDC_ZUVI_KEY_COMMANDS, &CZUVIRibbonKeyboardCustomizeDlg::OnSelChangeCommand)
ON_LBN_SELCHANGE(IDC_ZUVI_KEY_CURRENT, &CZUVIRibbonKeyboardCustomizeDlg::OnSelChangeCurrentKey)
ON_EN_UPDATE(IDC_ZUVI_KEY_NEW, &CZUVIRibbonKeyboardCustomizeDlg::OnUpdateNewShortcutKey)
ON_BN_CLICKED(IDC_ZUVI_KEY_ASSIGN, &CZUVIRibbonKeyboardCustomizeDlg::OnAssign)
ON_BN_CLICKED(IDC_ZUVI_KEY_REMOVE, &CZUVIRibbonKeyboardCustomizeDlg::OnRemove)
ON_BN_CLICKED(IDC_ZUVI_KEY_RESET_ALL, &CZUVIRibbonKeyboardCustomizeDlg::OnResetAll)
END_MESSAGE_MAP()

CZUVIRibbonKeyboardCustomizeDlg::CZUVIRibbonKeyboardCustomizeDlg(CZUVIRibbonBar* pRibbonBar, CWnd* pParent)
    : CZUVIDialog(IDD_ZUVI_RIBBON_KEYBOARD, pParent), m_wndCommandsList(pRibbonBar, FALSE, 0, TRUE),
      m_pParentFrame(pRibbonBar->GetTopLevelFrame()), m_pRibbonBar(pRibbonBar)
{
}

CZUVIRibbonKeyboardCustomizeDlg::~CZUVIRibbonKeyboardCustomizeDlg() = default;

void CZUVIRibbonKeyboardCustomizeDlg::DoDataExchange(CDataExchange* pDX)
{
    CZUVIDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZUVI_KEY_ASSIGNED_LABEL, m_wndAssignedToTitle);
    DDX_Control(pDX, IDC_ZUVI_KEY_TARGET_ICON, m_wndOwnerIcon);
    DDX_Control(pDX, IDC_ZUVI_KEY_NEW, m_wndNewKey);
    DDX_Control(pDX, IDC_ZUVI_KEY_TARGET, m_wndOwnerList);
    DDX_Control(pDX, IDC_ZUVI_KEY_CATEGORY, m_wndCategoryList);
    DDX_Control(pDX, IDC_ZUVI_KEY_COMMANDS, m_wndCommandsList);
    DDX_Control(pDX, IDC_ZUVI_KEY_CURRENT, m_wndCurrentKeysList);
    DDX_Control(pDX, IDC_ZUVI_KEY_ASSIGN, m_wndAssignButton);
    DDX_Control(pDX, IDC_ZUVI_KEY_REMOVE, m_wndRemoveButton);
    DDX_Control(pDX, IDC_ZUVI_KEY_RESET_ALL, m_wndResetButton);
    DDX_Text(pDX, IDC_ZUVI_KEY_DESCRIPTION, m_strDescription);
    DDX_Text(pDX, IDC_ZUVI_KEY_ASSIGNED_TO, m_strAssignedTo);
}

BOOL CZUVIRibbonKeyboardCustomizeDlg::OnInitDialog()
{
    CZUVIDialog::OnInitDialog();
    // Runs while m_accelCopy is still empty, so the first command shows no keys yet. FillOwners
    // then loads the table and refreshes the same command through OnSelChangeOwner. A frame
    // without an accelerator table adds no owner, and the copy stays empty.
    FillCategories();
    FillOwners();
    return TRUE;
}

void CZUVIRibbonKeyboardCustomizeDlg::FillCategories()
{
    if (CZUVIRibbonCategory* pMain = m_pRibbonBar->GetMainCategory())
        m_wndCategoryList.SetItemData(m_wndCategoryList.AddString(pMain->GetName()), DWORD_PTR(pMain));
    const CZUVIRibbonCustomizationData& data = m_pRibbonBar->GetCustomizationData();
    for (int i = 0; i < m_pRibbonBar->GetCategoryCount(); i++)
    {
        CZUVIRibbonCategory* pCategory = m_pRibbonBar->GetCategory(i);
        // IsHidden covers both the application mode and the user's hiding.
        if (pCategory == nullptr || pCategory->IsCustom() || pCategory->IsHidden())
            continue;
        CString strName = pCategory->GetName();
        data.GetCategoryName(pCategory, strName);
        CString strContext;
        if (pCategory->GetContextID() != 0 && m_pRibbonBar->GetContextName(pCategory->GetContextID(), strContext))
            strName = strContext + L" | " + strName;
        // The context name goes in front: a tab "Layout" in the context "Table Tools" is listed as
        // "Table Tools | Layout". The pointer kept as item data is how OnSelChangeCategory finds
        // the category again.
        m_wndCategoryList.SetItemData(m_wndCategoryList.AddString(strName), DWORD_PTR(pCategory));
    }
    // Item data 0 marks the entry for all commands. The other entries carry a non-null category
    // pointer, so the two cannot be confused.
    m_wndCategoryList.SetItemData(m_wndCategoryList.AddString(RibbonKeyboardString(IDS_ZUVI_ALL_COMMANDS)), 0);
    m_wndCategoryList.SetCurSel(0);
    // Setting the selection from code sends no LBN_SELCHANGE, so the handler has to be called by
    // hand.
    OnSelChangeCategory();
}

void CZUVIRibbonKeyboardCustomizeDlg::FillOwners()
{
    if (m_pParentFrame != nullptr && m_pParentFrame->m_hAccelTable != nullptr)
    {
        const int nItem = m_wndOwnerList.AddString(RibbonKeyboardString(IDS_ZUVI_DEFAULT_ACCELERATORS));
        m_wndOwnerList.SetItemData(nItem, 0);
        m_wndOwnerList.SetCurSel(nItem);
        OnSelChangeOwner();
    }
    if (m_wndOwnerList.GetCurSel() < 0 && m_wndOwnerList.GetCount() > 0)
    {
        m_wndOwnerList.SetCurSel(0);
        OnSelChangeOwner();
    }
}

// Collects from each source in turn, then filters the result into a second vector that keeps the
// first occurrence of each id and so preserves the order. The ids 0 and -1 are dropped: 5, 0, 7,
// 5, -1 becomes 5, 7. Unlike FillCategories, the loop over the categories does not skip custom or
// hidden ones.
void CZUVIRibbonKeyboardCustomizeDlg::CollectAllCommandIds(CZUVIRibbonBar& bar, std::vector<UINT>& ids)
{
    for (CZUVIRibbonCategory* pCategory : {bar.GetMainCategory(), bar.GetBackstageCategory()})
        if (pCategory != nullptr)
            pCategory->CollectIDs(ids);
    for (int i = 0; i < bar.GetCategoryCount(); i++)
        if (CZUVIRibbonCategory* pCategory = bar.GetCategory(i))
            pCategory->CollectIDs(ids);
    std::vector<UINT> quickAccess;
    bar.GetQuickAccessCommands(quickAccess);
    ids.insert(ids.end(), quickAccess.begin(), quickAccess.end());
    bar.GetTabRowElements().CollectIDs(ids);

    std::vector<UINT> unique;
    for (UINT uiID : ids)
        if (uiID != 0 && uiID != UINT(-1) && std::find(unique.begin(), unique.end(), uiID) == unique.end())
            unique.push_back(uiID);
    ids.swap(unique);
}

// Reloads the copy from the table the frame holds now, dropping what the copy held before. It ends
// in OnSelChangeCommand because the rows of the current keys list are indexes into the old copy
// and must be rebuilt.
void CZUVIRibbonKeyboardCustomizeDlg::OnSelChangeOwner()
{
    m_accelCopy.clear();
    HICON hIcon = nullptr;
    HACCEL hAccel = nullptr;
    if (m_pParentFrame != nullptr && m_pParentFrame->GetSafeHwnd() != nullptr)
    {
        hIcon = HICON(::GetClassLongPtrW(m_pParentFrame->GetSafeHwnd(), GCLP_HICON));
        hAccel = m_pParentFrame->m_hAccelTable;
    }
    // A window class without a large icon falls back to the system's standard application icon.
    m_wndOwnerIcon.SetIcon(hIcon != nullptr ? hIcon : ::LoadIconW(nullptr, IDI_APPLICATION));
    if (hAccel != nullptr)
    {
        // With a null buffer the call returns the number of entries, and the second call fills the
        // vector sized from it. The lower bound of 0 keeps a negative count from turning into a
        // huge size_t.
        m_accelCopy.resize(size_t(std::max(::CopyAcceleratorTableW(hAccel, nullptr, 0), 0)));
        if (!m_accelCopy.empty())
            ::CopyAcceleratorTableW(hAccel, m_accelCopy.data(), int(m_accelCopy.size()));
    }
    OnSelChangeCommand();
}

void CZUVIRibbonKeyboardCustomizeDlg::OnSelChangeCategory()
{
    const int nCategory = m_wndCategoryList.GetCurSel();
    if (nCategory < 0)
        return;
    if (auto* pCategory = reinterpret_cast<CZUVIRibbonCategory*>(m_wndCategoryList.GetItemData(nCategory)))
        m_wndCommandsList.FillFromCategory(pCategory);
    else
    {
        std::vector<UINT> ids;
        CollectAllCommandIds(*m_pRibbonBar, ids);
        m_wndCommandsList.FillFromCommandIds(ids);
    }
    // The box stays disabled until OnSelChangeCommand finds a selected element, so a category
    // without commands accepts no key.
    m_wndNewKey.EnableWindow(FALSE);
    if (m_wndCommandsList.GetCount() > 0)
    {
        m_wndCommandsList.SetCurSel(0);
        OnSelChangeCommand();
    }
}

// Rebuilds what depends on the chosen command: the description, the current keys and the state of
// the new-key box. It is also the common refresh after the table was reloaded or an entry removed.
void CZUVIRibbonKeyboardCustomizeDlg::OnSelChangeCommand()
{
    m_strDescription.Empty();
    m_wndCurrentKeysList.ResetContent();
    // Emptying the list also drops its selection, so this call sets m_nSelEntry to -1 and disables
    // Remove before the new rows come in.
    OnSelChangeCurrentKey();
    m_pSelElement = m_wndCommandsList.GetSelectedElement();
    if (m_pSelElement == nullptr)
    {
        m_wndNewKey.EnableWindow(FALSE);
    }
    else
    {
        const UINT uiCmd = m_pSelElement->GetID();
        if (m_pParentFrame != nullptr)
            m_pParentFrame->GetMessageString(uiCmd, m_strDescription);
        // The frame's message string has priority; the element's own description only fills in
        // when that is empty.
        if (m_strDescription.IsEmpty())
            m_strDescription = m_pSelElement->GetDescription();
        // An ACCEL holds its command in 16 bits, so the element's id is cut to a WORD before
        // comparing. A command may own several keys: if entries 2 and 7 both carry it, two rows
        // appear with the item data 2 and 7.
        for (size_t i = 0; i < m_accelCopy.size(); i++)
            if (m_accelCopy[i].cmd == WORD(uiCmd))
                AddCurrentKey(int(i));
        m_wndNewKey.EnableWindow(TRUE);
    }
    UpdateData(FALSE);
}

// The index into m_accelCopy is stored as item data, so a row leads back to its entry wherever it
// stands in the list.
void CZUVIRibbonKeyboardCustomizeDlg::AddCurrentKey(int nEntry)
{
    CString strKey;
    CZUVIKeyHelper(&m_accelCopy[size_t(nEntry)]).Format(strKey);
    m_wndCurrentKeysList.SetItemData(m_wndCurrentKeysList.AddString(strKey), DWORD_PTR(nEntry));
}

// Turns the selected row into an index into m_accelCopy. Without a selection the index is -1, and
// Remove is disabled.
void CZUVIRibbonKeyboardCustomizeDlg::OnSelChangeCurrentKey()
{
    const int nItem = m_wndCurrentKeysList.GetCurSel();
    m_nSelEntry = nItem < 0 ? -1 : int(m_wndCurrentKeysList.GetItemData(nItem));
    m_wndRemoveButton.EnableWindow(m_nSelEntry >= 0);
}

// The captured key is dereferenced without a test, so callers check IsKeyDefined first. Masking
// both sides lets flags outside the mask differ: an entry with FVIRTKEY, FCONTROL and FNOINVERT
// (0x0B) matches a captured Ctrl key (0x09), since both reduce to 0x09. The first match wins.
int CZUVIRibbonKeyboardCustomizeDlg::FindCapturedKey() const
{
    const ACCEL* pCaptured = m_wndNewKey.GetAccel();
    const auto found =
        std::find_if(m_accelCopy.begin(), m_accelCopy.end(),
                     [pCaptured](const ACCEL& entry)
                     {
                         return entry.key == pCaptured->key &&
                                (entry.fVirt & kRibbonKeyMatchMask) == (pCaptured->fVirt & kRibbonKeyMatchMask);
                     });
    return found == m_accelCopy.end() ? -1 : int(found - m_accelCopy.begin());
}

// The ribbon's text of the command, else its tooltip; for a command the ribbon does not show, the
// tooltip part of its string resource.
CString CZUVIRibbonKeyboardCustomizeDlg::CommandText(UINT uiCmd) const
{
    if (CZUVIBaseRibbonElement* pElement = m_pRibbonBar->FindByID(uiCmd, FALSE))
    {
        if (!pElement->GetText().IsEmpty())
            return pElement->GetText();
        pElement->LoadCommandTexts();
        return pElement->GetToolTipText();
    }
    // This placeholder is returned when the id has no string resource either.
    CString strText = L"????";
    CString strResource;
    if (strResource.LoadString(uiCmd))
    {
        const int nNewLine = strResource.Find(L'\n');
        // A resource "Saves the document\nSave" yields "Save"; one without a line break is used
        // whole.
        strText = nNewLine >= 0 ? strResource.Mid(nNewLine + 1) : strResource;
    }
    return strText;
}

// Starts from the state for no key, with the title hidden and Assign disabled, and builds up from
// there. A free key needs only a selected command. A taken key also needs to belong to a different
// command, and the keyboard manager must exist and allow reassignment. m_bIsAlreadyAssigned is
// kept for OnAssign.
void CZUVIRibbonKeyboardCustomizeDlg::OnUpdateNewShortcutKey()
{
    m_strAssignedTo.Empty();
    m_wndAssignedToTitle.ShowWindow(SW_HIDE);
    m_wndAssignButton.EnableWindow(FALSE);
    m_bIsAlreadyAssigned = FALSE;
    if (m_wndNewKey.IsKeyDefined())
    {
        const int nEntry = FindCapturedKey();
        if (nEntry >= 0)
        {
            const WORD cmd = m_accelCopy[size_t(nEntry)].cmd;
            m_strAssignedTo = CommandText(cmd);
            m_bIsAlreadyAssigned = TRUE;
            const BOOL bOtherCommand = m_pSelElement != nullptr && cmd != WORD(m_pSelElement->GetID());
            m_wndAssignButton.EnableWindow(bOtherCommand && g_pKeyboardManager != nullptr &&
                                           CZUVIKeyboardManager::IsReassignAllowed());
        }
        else
        {
            m_strAssignedTo = RibbonKeyboardString(IDS_ZUVI_UNASSIGNED);
            m_wndAssignButton.EnableWindow(m_pSelElement != nullptr);
        }
        m_wndAssignedToTitle.ShowWindow(SW_SHOW);
    }
    UpdateData(FALSE);
}

// An empty table cannot be installed: the one in force then stays.
BOOL CZUVIRibbonKeyboardCustomizeDlg::InstallCopy()
{
    return CZUVIKeyboardManager::UpdateAcceleratorTable(nullptr, m_accelCopy.data(), int(m_accelCopy.size()),
                                                        m_pParentFrame);
}

void CZUVIRibbonKeyboardCustomizeDlg::OnAssign()
{
    if (m_pSelElement == nullptr || !m_wndNewKey.IsKeyDefined())
        return;
    ACCEL accel = *m_wndNewKey.GetAccel();
    accel.cmd = WORD(m_pSelElement->GetID());
    // The flag dates from the last key update; the lookup is repeated because only the flag was
    // kept, not the index.
    int nEntry = m_bIsAlreadyAssigned ? FindCapturedKey() : -1;
    // Replacing only the command moves the key from its old owner to the new one. The table keeps
    // its size, and the entry keeps its key and flags.
    if (nEntry >= 0)
        m_accelCopy[size_t(nEntry)].cmd = accel.cmd;
    else
    {
        m_accelCopy.push_back(accel);
        nEntry = int(m_accelCopy.size()) - 1;
    }
    InstallCopy();
    // Neither branch shifts existing entries, so the rows already listed remain right and one more
    // row is enough.
    AddCurrentKey(nEntry);
    m_wndNewKey.ResetKey();
    // Called directly after the reset so that the assigned-to text and the Assign button follow
    // the new state of the box.
    OnUpdateNewShortcutKey();
    m_wndCommandsList.SetFocus();
}

void CZUVIRibbonKeyboardCustomizeDlg::OnRemove()
{
    if (m_nSelEntry < 0 || m_nSelEntry >= int(m_accelCopy.size()))
        return;
    m_accelCopy.erase(m_accelCopy.begin() + m_nSelEntry);
    InstallCopy();
    // Erasing moves every later entry down by one: after entry 2 goes, the former entry 5 is entry
    // 4. The rows hold the old indexes, so the list is rebuilt before another removal can use
    // them.
    OnSelChangeCommand();
    m_wndCommandsList.SetFocus();
}

// The question goes through the library's own message box when the dialog uses the visual manager
// style, otherwise through the MFC one. Anything but Yes counts as a refusal.
BOOL CZUVIRibbonKeyboardCustomizeDlg::AskResetAll()
{
    const CString strQuestion = RibbonKeyboardString(IDS_ZUVI_QUERY_RESET_KEYBOARD);
    if (IsVisualManagerStyle())
        return ZUVIMessageBox(strQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES;
    return AfxMessageBox(strQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CZUVIRibbonKeyboardCustomizeDlg::OnResetAll()
{
    if (!AskResetAll())
        return;
    if (g_pKeyboardManager != nullptr)
        g_pKeyboardManager->ResetAll();
    // SendMessage returns only after the frame has handled the message, so the reload below reads
    // the table as the frame left it.
    if (m_pParentFrame != nullptr && m_pParentFrame->GetSafeHwnd() != nullptr)
        m_pParentFrame->SendMessage(ZUVITOOLBAR_RESETKEYBAORD);
    OnSelChangeOwner();
}
