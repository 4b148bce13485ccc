/*
 * Holds the pending choice entirely in the check list box: the row order is the page order, the
 * item data is the page's index in the navigation window and the check mark is its visibility.
 * FillList writes that state, MoveSelection rearranges it, and OnOK reads it back and passes it on
 * in a single SetPageOrder call. OnCheckChange keeps OK disabled while no row is checked, so the
 * user cannot hide every page.
 */
#include "uilib/frames/outlook/ZUVIOutlookOptionsDlg.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/frames/outlook/ZUVIOutlookBar.h"
#include "uilib/frames/outlook/ZUVIOutlookWnd.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CZUVIOutlookOptionsDlg, CZUVIDialog)
ON_LBN_SELCHANGE(IDC_ZUVI_OUTLOOK_OPTIONS_LIST, &CZUVIOutlookOptionsDlg::OnSelChange)
ON_LBN_DBLCLK(IDC_ZUVI_OUTLOOK_OPTIONS_LIST, &CZUVIOutlookOptionsDlg::OnDblClk)
ON_CONTROL(CLBN_CHKCHANGE, IDC_ZUVI_OUTLOOK_OPTIONS_LIST, &CZUVIOutlookOptionsDlg::OnCheckChange)
ON_BN_CLICKED(IDC_ZUVI_OUTLOOK_MOVE_UP, &CZUVIOutlookOptionsDlg::OnMoveUp)
ON_BN_CLICKED(IDC_ZUVI_OUTLOOK_MOVE_DOWN, &CZUVIOutlookOptionsDlg::OnMoveDown)
ON_BN_CLICKED(IDC_ZUVI_OUTLOOK_RESET, &CZUVIOutlookOptionsDlg::OnReset)
END_MESSAGE_MAP()

CZUVIOutlookOptionsDlg::CZUVIOutlookOptionsDlg(CZUVIOutlookWnd& parentBar)
    : CZUVIDialog(IDD_ZUVI_OUTLOOK_OPTIONS, &parentBar), m_parentBar(parentBar)
{
}

void CZUVIOutlookOptionsDlg::DoDataExchange(CDataExchange* pDX)
{
    CZUVIDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZUVI_OUTLOOK_OPTIONS_LIST, m_wndList);
}

BOOL CZUVIOutlookOptionsDlg::OnInitDialog()
{
    // The base call runs the data exchange that attaches m_wndList, so the list can be filled only
    // after it.
    CZUVIDialog::OnInitDialog();
    if (CWnd* pMainWnd = AfxGetMainWnd(); pMainWnd != nullptr && (pMainWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    // Starts from the present order: three pages give 0, 1, 2.
    std::vector<int> order(size_t(m_parentBar.GetTabsNum()));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    FillList(order, FALSE);
    if (m_parentBar.GetParentOutlookBar() == nullptr)
    {
        // OnReset needs the parent bar. The button is disabled as well as hidden, because hiding
        // alone does not switch off a control's keyboard shortcut.
        GetDlgItem(IDC_ZUVI_OUTLOOK_RESET)->EnableWindow(FALSE);
        GetDlgItem(IDC_ZUVI_OUTLOOK_RESET)->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

// Replaces all rows. The order holds page indices, and bCheckAll overrides the current visibility.
// The button states are refreshed by hand at the end, because selecting a row from code sends no
// LBN_SELCHANGE.
void CZUVIOutlookOptionsDlg::FillList(const std::vector<int>& order, BOOL bCheckAll)
{
    m_wndList.ResetContent();
    for (int nTab : order)
    {
        CString strLabel;
        m_parentBar.GetTabLabel(nTab, strLabel);
        const int nItem = m_wndList.AddString(strLabel);
        // The row carries its page index along, since its position stops matching the page once
        // rows are moved.
        m_wndList.SetItemData(nItem, DWORD_PTR(nTab));
        m_wndList.SetCheck(nItem, bCheckAll || m_parentBar.IsTabVisible(nTab) ? 1 : 0);
    }
    m_wndList.SetCurSel(0);
    UpdateButtons();
    OnCheckChange();
}

void CZUVIOutlookOptionsDlg::UpdateButtons()
{
    const int nSel = m_wndList.GetCurSel();
    GetDlgItem(IDC_ZUVI_OUTLOOK_MOVE_UP)->EnableWindow(nSel > 0);
    // With three rows, row 1 enables both buttons and row 2 only the upward one; without a
    // selection (-1) both are off.
    GetDlgItem(IDC_ZUVI_OUTLOOK_MOVE_DOWN)->EnableWindow(nSel >= 0 && nSel < m_wndList.GetCount() - 1);
}

void CZUVIOutlookOptionsDlg::OnSelChange()
{
    UpdateButtons();
}

void CZUVIOutlookOptionsDlg::OnDblClk()
{
    const int nSel = m_wndList.GetCurSel();
    if (nSel < 0)
        return;
    m_wndList.SetCheck(nSel, m_wndList.GetCheck(nSel) != 0 ? 0 : 1);
    OnCheckChange();
}

void CZUVIOutlookOptionsDlg::OnCheckChange()
{
    BOOL bAnyChecked = FALSE;
    for (int i = 0; i < m_wndList.GetCount() && !bAnyChecked; ++i)
        bAnyChecked = m_wndList.GetCheck(i) != 0;
    GetDlgItem(IDOK)->EnableWindow(bAnyChecked);
}

// Moves the selected row by nOffset and keeps it selected; nothing happens without a selection or
// past either end.
void CZUVIOutlookOptionsDlg::MoveSelection(int nOffset)
{
    const int nSel = m_wndList.GetCurSel();
    const int nTarget = nSel + nOffset;
    if (nSel < 0 || nTarget < 0 || nTarget >= m_wndList.GetCount())
        return;
    CString strLabel;
    m_wndList.GetText(nSel, strLabel);
    const DWORD_PTR dwData = m_wndList.GetItemData(nSel);
    const int nCheck = m_wndList.GetCheck(nSel);
    // Text, data and check mark were saved above because they go with the row. The target counts
    // in the shortened list: moving A of A, B, C down leaves B, C, and inserting at 1 gives B, A,
    // C.
    m_wndList.DeleteString(nSel);
    const int nItem = m_wndList.InsertString(nTarget, strLabel);
    m_wndList.SetItemData(nItem, dwData);
    m_wndList.SetCheck(nItem, nCheck);
    m_wndList.EnableItem(nItem, TRUE);
    m_wndList.SetCurSel(nItem);
    UpdateButtons();
}

void CZUVIOutlookOptionsDlg::OnMoveUp()
{
    MoveSelection(-1);
}

void CZUVIOutlookOptionsDlg::OnMoveDown()
{
    MoveSelection(1);
}

// The order the pages had when the bar's state was loaded (recorded now when it was not).
void CZUVIOutlookOptionsDlg::OnReset()
{
    CZUVIOutlookBar* pBar = m_parentBar.GetParentOutlookBar();
    if (pBar == nullptr)
        return;
    std::vector<int> ids = pBar->GetRecordedTabIds();
    if (ids.empty())
    {
        // Without a record the present order serves, so the reset then undoes only the moves made
        // in this dialog and checks every row.
        for (int i = 0; i < m_parentBar.GetTabsNum(); ++i)
        {
            CWnd* pTab = m_parentBar.GetTabWnd(i);
            ids.push_back(pTab != nullptr && pTab->GetSafeHwnd() != nullptr ? pTab->GetDlgCtrlID() : 0);
        }
    }
    std::vector<int> order;
    // Translates recorded ids into present indices: ids 30, 10, 20 with pages now standing as 10,
    // 20, 30 give 2, 0, 1.
    for (int nID : ids)
    {
        int nFound = -1;
        for (int i = 0; i < m_parentBar.GetTabsNum() && nFound < 0; ++i)
        {
            CWnd* pTab = m_parentBar.GetTabWnd(i);
            if (pTab != nullptr && pTab->GetSafeHwnd() != nullptr && pTab->GetDlgCtrlID() == nID)
                nFound = i;
        }
        // One id without a page abandons the whole reset and leaves the list as it was.
        if (nFound < 0)
            return;
        order.push_back(nFound);
    }
    FillList(order, TRUE);
}

void CZUVIOutlookOptionsDlg::OnOK()
{
    std::vector<int> order;
    std::vector<BOOL> visible;
    for (int i = 0; i < m_wndList.GetCount(); ++i)
    {
        order.push_back(int(m_wndList.GetItemData(i)));
        visible.push_back(m_wndList.GetCheck(i) != 0);
    }
    // Entry i of both vectors describes the page in row i. The layout is not redone here;
    // ShowOptionsDialog does that once DoModal has returned IDOK.
    m_parentBar.SetPageOrder(order, visible);
    CZUVIDialog::OnOK();
}
