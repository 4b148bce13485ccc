/*
 * Folds part of a dialog away behind a button. EnableExpandableArea records the button, the
 * controls and the height, then closes the area through ExpandArea, which toggles the controls,
 * the window height and the button's caption between calls to OnBeforeExpand and OnAfterExpand.
 */
#include "uilib/controls/dialogs/ZUVIDialog.h"

BOOL CZUVIDialog::EnableExpandableArea(UINT nCheckBoxID, const CList<UINT, UINT>& lstControls, int nHeight,
                                       LPCTSTR lpszExpandCaption, LPCTSTR lpszCollapseCaption)
{
    CWnd* pCheckBox = GetSafeHwnd() != nullptr ? GetDlgItem(int(nCheckBoxID)) : nullptr;
    // A nonzero m_nExpandButtonID means the area is already set up, so a second call fails and
    // leaves the first setup untouched.
    if (pCheckBox == nullptr || m_nExpandButtonID != 0)
        return FALSE;
    auto* pButton = DYNAMIC_DOWNCAST(CZUVIButton, CWnd::FromHandlePermanent(pCheckBox->GetSafeHwnd()));
    if (pButton == nullptr)
    {
        if (!m_wndExpandButton.SubclassDlgItem(nCheckBoxID, this))
            return FALSE;
        pButton = &m_wndExpandButton;
    }
    pButton->m_bExpandButton = TRUE;
    m_nExpandButtonID = nCheckBoxID;
    m_lstExpandControls.RemoveAll();
    m_lstExpandControls.AddTail(&lstControls);
    m_nExpandHeight = nHeight;
    m_strExpandCaption = lpszExpandCaption != nullptr ? lpszExpandCaption : L"";
    m_strCollapseCaption = lpszCollapseCaption != nullptr ? lpszCollapseCaption : L"";
    // The dialog is laid out open: it closes once, so that opening gives back what closing took.
    m_bAreaExpanded = TRUE;
    ExpandArea(FALSE);
    return TRUE;
}

void CZUVIDialog::ExpandArea(BOOL bExpand)
{
    // Turns any nonzero value into 1, so that the comparison with m_bAreaExpanded also works for
    // other true values.
    bExpand = bExpand != FALSE;
    if (m_nExpandButtonID == 0 || bExpand == m_bAreaExpanded)
        return;
    OnBeforeExpand();
    m_bAreaExpanded = bExpand;
    for (POSITION pos = m_lstExpandControls.GetHeadPosition(); pos != nullptr;)
    {
        if (CWnd* pControl = GetDlgItem(int(m_lstExpandControls.GetNext(pos))))
            pControl->ShowWindow(bExpand ? SW_SHOWNOACTIVATE : SW_HIDE);
    }
    CRect rect;
    GetWindowRect(rect);
    // With m_nExpandHeight at 100, a window 400 high closes to 300 and opens to 400 again.
    SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height() + (bExpand ? m_nExpandHeight : -m_nExpandHeight),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (CWnd* pCheckBox = GetDlgItem(int(m_nExpandButtonID)))
    {
        pCheckBox->SendMessage(BM_SETCHECK, bExpand ? BST_CHECKED : BST_UNCHECKED);
        pCheckBox->SetWindowText(bExpand ? m_strCollapseCaption : m_strExpandCaption);
        pCheckBox->Invalidate();
    }
    OnAfterExpand();
}
