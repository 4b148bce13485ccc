/*
 * Keeps extra state beside the system combo box and pushes it to the embedded edit. Creation,
 * prompt, error and mode changes all go through SubclassEditCtrl, which takes over the edit only
 * when some feature needs it and may be called repeatedly. WindowProc keeps the item records in
 * step with list messages, while the reflected notifications clear errors, repaint and still let
 * the parent see them.
 */
#include "uilib/controls/ZUVIComboBox.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CZUVIComboBox, CComboBox)

BEGIN_MESSAGE_MAP(CZUVIComboBox, CComboBox)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_CONTROL_REFLECT_EX(CBN_DROPDOWN, &CZUVIComboBox::OnDropDown)
ON_CONTROL_REFLECT_EX(CBN_CLOSEUP, &CZUVIComboBox::OnCloseUp)
ON_CONTROL_REFLECT_EX(CBN_SELCHANGE, &CZUVIComboBox::OnSelChange)
ON_CONTROL_REFLECT_EX(CBN_EDITUPDATE, &CZUVIComboBox::OnEditUpdate)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLAERO, &CZUVIComboBox::OnSetControlAero)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVIComboBox::OnSetControlVMMode)
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVIComboBox::OnChangeVisualManager)
END_MESSAGE_MAP()

CZUVIComboBox::CZUVIComboBox() : m_bVisualManagerStyle(ZUVIGlobalData.controlsFollowTheme) {}

CZUVIComboBox::~CZUVIComboBox() = default;

// --- the embedded edit -----------------------------------------------------------------------------

void CZUVIComboBox::SubclassEditCtrl()
{
    // The low two style bits hold the combo box type. A drop-down list passes this test too, but
    // the loop below then finds no edit child.
    if (GetSafeHwnd() == nullptr || m_wndEdit.GetSafeHwnd() != nullptr || (GetStyle() & 3) == 0)
        return;
    if (!m_bVisualManagerStyle && !m_bOnGlass && m_strPrompt.IsEmpty() && m_strErrorMessage.IsEmpty())
        return;
    for (HWND hChild = ::GetWindow(GetSafeHwnd(), GW_CHILD); hChild != nullptr;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        wchar_t szClass[256] = {};
        // Skips children that already have a permanent MFC object, since a window can be
        // subclassed by only one.
        if (CWnd::FromHandlePermanent(hChild) != nullptr || ::GetClassNameW(hChild, szClass, 255) == 0 ||
            _wcsicmp(szClass, L"Edit") != 0)
            continue;
        m_wndEdit.SubclassWindow(hChild);
        // Glass and theme modes may have been set before the edit was taken over, so it receives
        // the current values now.
        m_wndEdit.SetOnGlass(m_bOnGlass);
        m_wndEdit.SendMessage(RUVO_ONSETCONTROLVMMODE, m_bVisualManagerStyle);
        return;
    }
}

void CZUVIComboBox::HandPromptToEdit()
{
    if (!m_strPrompt.IsEmpty() && m_wndEdit.GetSafeHwnd() != nullptr)
        m_wndEdit.SetPrompt(m_strPrompt, m_clrPrompt, FALSE);
}

int CZUVIComboBox::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CComboBox::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Runs after the base has handled WM_CREATE, when the child edit exists to be found.
    SubclassEditCtrl();
    HandPromptToEdit();
    return 0;
}

void CZUVIComboBox::PreSubclassWindow()
{
    CComboBox::PreSubclassWindow();
    // A combo box taken over from a dialog template gets no WM_CREATE here, but its edit already
    // exists.
    SubclassEditCtrl();
    HandPromptToEdit();
}

void CZUVIComboBox::SetPrompt(LPCTSTR lpszPrompt, COLORREF clrPrompt)
{
    m_strPrompt = lpszPrompt != nullptr ? lpszPrompt : L"";
    m_clrPrompt = clrPrompt;
    SubclassEditCtrl();
    HandPromptToEdit();
}

void CZUVIComboBox::SetErrorMessage(LPCTSTR lpszMessage, COLORREF clrMessage, BOOL bRedraw)
{
    const CString strMessage = lpszMessage != nullptr ? lpszMessage : L"";
    // Compared before the members are overwritten; afterwards there would be no difference left to
    // detect.
    const BOOL bChanged = strMessage != m_strErrorMessage || clrMessage != m_clrErrorText;
    m_strErrorMessage = strMessage;
    m_clrErrorText = clrMessage;
    SubclassEditCtrl();
    if (m_wndEdit.GetSafeHwnd() != nullptr)
        m_wndEdit.SetErrorMessage(m_strErrorMessage, m_clrErrorText, bRedraw);
    if (bRedraw && bChanged && GetSafeHwnd() != nullptr)
        RepaintAll();
}

void CZUVIComboBox::ClearErrorMessage()
{
    // The check keeps each keystroke in the edit from causing a repaint when no error is showing.
    if (!m_strErrorMessage.IsEmpty())
        SetErrorMessage(nullptr, m_clrErrorText, TRUE);
}

void CZUVIComboBox::RepaintAll()
{
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
}

// --- items -----------------------------------------------------------------------------------------

int CZUVIComboBox::FindAndSelect(const CString& strPrefix, CString& strFull)
{
    // The search runs before strFull is emptied, so a caller may pass the same string as prefix
    // and result.
    const int nFound = FindString(-1, strPrefix);
    strFull.Empty();
    if (nFound < 0)
        return nFound;
    SetCurSel(nFound);
    GetLBText(nFound, strFull);
    return nFound;
}

CZUVIComboBoxItemData* CZUVIComboBox::GetItemRecord(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    // Grows only as far as the requested item. With 2 records and index 4 the vector becomes 5
    // long, slots 2 and 3 stay null, and only slot 4 gets a record. Returned pointers survive
    // later growth because the vector holds pointers, not records.
    if (size_t(nIndex) >= m_itemRecords.size())
        m_itemRecords.resize(size_t(nIndex) + 1);
    if (m_itemRecords[size_t(nIndex)] == nullptr)
        m_itemRecords[size_t(nIndex)] = std::make_unique<CZUVIComboBoxItemData>();
    return m_itemRecords[size_t(nIndex)].get();
}

CZUVIComboBoxItemData CZUVIComboBox::GetItemRecordOrDefault(int nIndex) const
{
    if (nIndex < 0 || size_t(nIndex) >= m_itemRecords.size() || m_itemRecords[size_t(nIndex)] == nullptr)
        return {};
    return *m_itemRecords[size_t(nIndex)];
}

void CZUVIComboBox::FreeItemData()
{
    m_itemRecords.clear();
}

// The records follow the list as the system inserts and deletes its items.
LRESULT CZUVIComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == CB_DELETESTRING && wParam < m_itemRecords.size())
        m_itemRecords.erase(m_itemRecords.begin() + ptrdiff_t(wParam));
    const LRESULT lResult = CComboBox::WindowProc(message, wParam, lParam);
    // Uses the position the list returned, since an index of -1 asks for the end. Inserting at 1
    // among 3 records moves the old 1 and 2 to 2 and 3.
    if (message == CB_INSERTSTRING && lResult >= 0 && size_t(lResult) <= m_itemRecords.size())
        m_itemRecords.insert(m_itemRecords.begin() + ptrdiff_t(lResult), nullptr);
    else if (message == CB_RESETCONTENT)
        FreeItemData();
    return lResult;
}

void CZUVIComboBox::OnDestroy()
{
    FreeItemData();
    CComboBox::OnDestroy();
}

// --- notifications and switches --------------------------------------------------------------------

BOOL CZUVIComboBox::OnDropDown()
{
    m_bIsDroppedDown = TRUE;
    RepaintAll();
    // FALSE from a reflected handler passes the notification on to the parent.
    return FALSE;
}

BOOL CZUVIComboBox::OnCloseUp()
{
    m_bIsDroppedDown = FALSE;
    RepaintAll();
    return FALSE;
}

BOOL CZUVIComboBox::OnSelChange()
{
    ClearErrorMessage();
    if (m_bVisualManagerStyle)
        RepaintAll();
    return FALSE;
}

BOOL CZUVIComboBox::OnEditUpdate()
{
    ClearErrorMessage();
    return FALSE;
}

LRESULT CZUVIComboBox::OnSetControlAero(WPARAM wParam, LPARAM)
{
    m_bOnGlass = BOOL(wParam);
    // This only stores a flag, so it works even before the edit has a window.
    m_wndEdit.SetOnGlass(m_bOnGlass);
    SubclassEditCtrl();
    return 0;
}

LRESULT CZUVIComboBox::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    m_bVisualManagerStyle = BOOL(wParam);
    SubclassEditCtrl();
    return 0;
}

LRESULT CZUVIComboBox::OnChangeVisualManager(WPARAM, LPARAM)
{
    if (m_wndEdit.GetSafeHwnd() != nullptr)
        m_wndEdit.SendMessage(RUVO_CHANGEVISUALMANAGER);
    return 0;
}
