// The value list of a grid filter drop-down.

#include "uilib/grid/filter/ZUVIGridFilterListDlg.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/controls/dialogs/ZUVIControlsLayout.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/grid/filter/ZUVIGridFilterPopup.h"

// Fills a check list with the column's values, narrowed by the search text, and turns the checks
// into the popup's record when OK is pressed. Entry 0 is the select-all entry, so values start at
// index 1 and the loops over the list rely on that. FillList rebuilds the list at opening and
// after each change of the search text, taking the checks from the popup. OnCheckChange then keeps
// entry 0 in step with the values, and OnOK hands the result over before it closes the popup and
// sends the command.
BEGIN_MESSAGE_MAP(CZUVIGridFilterListDlg, CZUVIDialog)
ON_EN_CHANGE(IDC_ZUVI_GRID_FILTER_SEARCH, &CZUVIGridFilterListDlg::OnSearchChange)
ON_CONTROL(CLBN_CHKCHANGE, IDC_ZUVI_GRID_FILTER_LIST, &CZUVIGridFilterListDlg::OnCheckChange)
END_MESSAGE_MAP()

CZUVIGridFilterListDlg::CZUVIGridFilterListDlg(CZUVIBaseFilterPopupMenu& popup, UINT nCommand,
                                               const CStringList& lstValues)
    : m_popup(popup), m_nCommand(nCommand)
{
    m_lstValues.AddTail(const_cast<CStringList*>(&lstValues));
}

BOOL CZUVIGridFilterListDlg::CreateIn(CWnd* pParent)
{
    // The layout attaches when the window is created: the anchors of the initialisation need it.
    EnableLayout(TRUE, nullptr, FALSE);
    CZUVILocalResource localResource;
    return Create(IDD_ZUVI_GRID_FILTER_LIST, pParent);
}

BOOL CZUVIGridFilterListDlg::OnInitDialog()
{
    CZUVIDialog::OnInitDialog();
    m_btnOK.SubclassDlgItem(IDOK, this);
    m_btnCancel.SubclassDlgItem(IDCANCEL, this);
    m_wndSearch.SubclassDlgItem(IDC_ZUVI_GRID_FILTER_SEARCH, this);
    m_wndList.SubclassDlgItem(IDC_ZUVI_GRID_FILTER_LIST, this);
    m_wndList.SetCheckStyle(BS_AUTOCHECKBOX);
    EnableVisualManagerStyle(TRUE);
    SetBackgroundColor(CZUVIVisualManager::GetCurrentManager()->GetMenuBkColor(), FALSE);
    if (CZUVIControlsLayout* pLayout = GetLayout())
    {
        using Anchor = CZUVIControlsLayout::AnchorType;
        // The search edit widens, the list takes the growth both ways, and the buttons keep their
        // size and move with the bottom right corner.
        pLayout->AddAnchor(IDC_ZUVI_GRID_FILTER_SEARCH, Anchor::None, Anchor::Horz);
        pLayout->AddAnchor(IDC_ZUVI_GRID_FILTER_LIST, Anchor::None, Anchor::Both);
        pLayout->AddAnchor(IDOK, Anchor::Both, Anchor::None);
        pLayout->AddAnchor(IDCANCEL, Anchor::Both, Anchor::None);
    }
    CZUVILocalResource localResource;
    CString strPrompt;
    strPrompt.LoadString(IDS_ZUVI_GRID_FILTER_SEARCH);
    m_wndSearch.SetPrompt(strPrompt);
    m_strSelectAll.LoadString(IDS_ZUVI_GRID_FILTER_SELECT_ALL);
    // Needs the select-all label loaded and the list and OK button subclassed, all of which it
    // uses.
    FillList();
    // The focus is set by hand, so the FALSE returned below keeps the dialog manager from choosing
    // another control.
    m_wndSearch.SetFocus();
    return FALSE;
}

// Starts from an empty list, so checks made by hand are lost when the search changes. With the
// values Red, Green and Blue and the search "re", the key is "RE": Red and Green stay, both
// checked, and Blue is left out.
void CZUVIGridFilterListDlg::FillList()
{
    m_wndList.ResetContent();
    CString strFirst = L"(" + m_strSelectAll;
    if (HasSearchText())
        strFirst += L": '" + m_strSearch + L"'";
    strFirst += L")";
    m_wndList.AddString(strFirst);
    // Under a search every match starts checked, whatever the record holds.
    const BOOL bFirstChecked = m_popup.IsSelectAll() || HasSearchText();
    m_wndList.SetCheck(0, bFirstChecked ? 1 : 0, FALSE);

    CString strKey = m_strSearch;
    // Only the key is trimmed: a search of blanks matches every value but still counts as search
    // text in the heading and in OnOK.
    strKey.Trim();
    strKey.MakeUpper();
    BOOL bAnyFromRecord = FALSE;
    m_popup.BeginValueChecks();
    for (POSITION pos = m_lstValues.GetHeadPosition(); pos != nullptr;)
    {
        const CString& strValue = m_lstValues.GetNext(pos);
        CString strUpper = strValue;
        strUpper.MakeUpper();
        if (!strKey.IsEmpty() && strUpper.Find(strKey) < 0)
            continue;
        const int nIndex = m_wndList.AddString(strValue);
        const BOOL bChecked = bFirstChecked || m_popup.IsValueChecked(strValue);
        bAnyFromRecord |= !bFirstChecked && bChecked;
        m_wndList.SetCheck(nIndex, bChecked ? 1 : 0, FALSE);
    }
    // Some values are checked by the record while select-all is off, so entry 0 shows the third
    // state, 2.
    if (bAnyFromRecord)
        m_wndList.SetCheck(0, 2, FALSE);
    // No value is listed, so the heading must not stand checked alone.
    if (m_wndList.GetCount() == 1)
        m_wndList.SetCheck(0, 0, FALSE);
    m_wndList.Invalidate();
    UpdateOkButton();
}

void CZUVIGridFilterListDlg::UpdateOkButton()
{
    // Entry 0 is counted as well, hence the test for more than one: a single checked value with
    // entry 0 in state 2 gives 2 and enables OK, while entry 0 alone gives 1 and disables it.
    int nChecked = 0;
    for (int nIndex = 0; nIndex < m_wndList.GetCount(); ++nIndex)
        nChecked += m_wndList.GetCheck(nIndex) != 0;
    if (m_btnOK.GetSafeHwnd() != nullptr)
        m_btnOK.EnableWindow(nChecked > 1);
}

void CZUVIGridFilterListDlg::OnSearchChange()
{
    m_wndSearch.GetWindowText(m_strSearch);
    FillList();
}

void CZUVIGridFilterListDlg::OnCheckChange()
{
    // The notification carries no index; the caret stands on the entry just toggled.
    const int nChanged = m_wndList.GetCaretIndex();
    if (nChanged == 0)
    {
        const int nState = m_wndList.GetCheck(0);
        for (int nIndex = 1; nIndex < m_wndList.GetCount(); ++nIndex)
            m_wndList.SetCheck(nIndex, nState);
        // Under a search the list holds the matches, not the whole column, so entry 0 becomes
        // partial.
        if (HasSearchText() && nState == 1)
            m_wndList.SetCheck(0, 2);
    }
    else if (nChanged > 0 && m_wndList.GetCheck(nChanged) != m_wndList.GetCheck(0))
        m_wndList.SetCheck(0, 2);
    UpdateOkButton();
}

void CZUVIGridFilterListDlg::OnOK()
{
    // A checked entry 0 under a search covers the matches alone, so they are written one by one
    // instead.
    const BOOL bAll = m_wndList.GetCheck(0) == 1 && !HasSearchText();
    // Must come before AddValue, because the grid's popup empties the record's values here.
    m_popup.SetSelectAll(bAll);
    if (!bAll)
    {
        BOOL bEveryChecked = TRUE;
        for (int nIndex = 1; nIndex < m_wndList.GetCount(); ++nIndex)
        {
            if (m_wndList.GetCheck(nIndex) != 1)
            {
                bEveryChecked = FALSE;
                continue;
            }
            CString strValue;
            m_wndList.GetText(nIndex, strValue);
            m_popup.AddValue(strValue);
        }
        // Every value checked without a search amounts to select-all; this also drops the values
        // just added.
        if (bEveryChecked && !HasSearchText())
            m_popup.SetSelectAll(TRUE);
    }
    // Posted, not sent: the popup owns this dialog and is still used below.
    m_popup.PostMessage(WM_CLOSE);
    CWnd* pTarget = m_popup.GetMessageTargetWnd();
    m_popup.SendCommand(pTarget != nullptr ? pTarget : m_popup.GetOwnerWnd(), m_nCommand);
}

void CZUVIGridFilterListDlg::OnCancel()
{
    m_popup.PostMessage(WM_CLOSE);
}

BOOL CZUVIGridFilterListDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_MOUSEWHEEL && ScrollListByWheel(*pMsg))
        return TRUE;
    if (pMsg->message == WM_KEYDOWN && !m_bNoMenuItems && MoveToMenuItems(UINT(pMsg->wParam)))
        return TRUE;
    return CZUVIDialog::PreTranslateMessage(pMsg);
}

BOOL CZUVIGridFilterListDlg::MoveToMenuItems(UINT nKey)
{
    // GetKeyState is negative while the key is down.
    const BOOL bShift = ::GetKeyState(VK_SHIFT) < 0;
    const HWND hFocus = ::GetFocus();
    if (hFocus == m_wndSearch.GetSafeHwnd() && (nKey == VK_UP || (nKey == VK_TAB && bShift)))
    {
        m_popup.SelectLastItem();
        return TRUE;
    }
    if (hFocus == m_btnCancel.GetSafeHwnd() && (nKey == VK_DOWN || (nKey == VK_TAB && !bShift)))
    {
        m_popup.SelectFirstItem();
        return TRUE;
    }
    return FALSE;
}

BOOL CZUVIGridFilterListDlg::ScrollListByWheel(const MSG& msg)
{
    if (m_wndList.GetSafeHwnd() == nullptr)
        return FALSE;
    // The coordinates are signed: left of the primary monitor a low word of 0xFFF6 means -10, not
    // 65526.
    const CPoint ptScreen(short(LOWORD(msg.lParam)), short(HIWORD(msg.lParam)));
    CRect rectList;
    m_wndList.GetWindowRect(rectList);
    if (!rectList.PtInRect(ptScreen))
        return FALSE;
    // A sent message goes straight to the list's window procedure and does not pass through
    // PreTranslateMessage again.
    m_wndList.SendMessage(WM_MOUSEWHEEL, msg.wParam, msg.lParam);
    return TRUE;
}
