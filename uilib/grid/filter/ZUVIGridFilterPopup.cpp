// The grid's filter drop-down window and its link to one column's filter record.

#include "uilib/grid/filter/ZUVIGridFilterPopup.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/filter/ZUVIGridFilter.h"
#include "uilib/grid/filter/ZUVIGridFilterListDlg.h"

#include <algorithm>

// Hosts the value list dialog in a popup menu, keeps the two fitted to each other, and maps the
// dialog's questions and answers onto a filter record. OnCreate makes the dialog and
// ReserveDialogArea sizes the menu round it; from then on UpdateItemArea turns each resize into a
// new dialog rectangle. The grid's kind holds its record by reference, so the record must outlive
// the popup.
BEGIN_MESSAGE_MAP(CZUVIBaseFilterPopupMenu, CZUVIPopupMenu)
ON_WM_CREATE()
ON_WM_ACTIVATE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CZUVIBaseFilterPopupMenu::CZUVIBaseFilterPopupMenu(UINT nCommand, const CStringList& lstValues)
    : m_wndFilterBar(*this), m_pDialog(std::make_unique<CZUVIGridFilterListDlg>(*this, nCommand, lstValues))
{
}

// Defined here because the unique_ptr needs the complete dialog type, which the header only
// declares.
CZUVIBaseFilterPopupMenu::~CZUVIBaseFilterPopupMenu() = default;

BOOL CZUVIBaseFilterPopupMenu::Create(CWnd* pOwner, int x, int y, HMENU hMenu)
{
    m_pOwner = pOwner;
    // The frame's unfolding pictures show the items only; the dialog would stand there whole.
    m_bAnimationDisabled = TRUE;
    // Resizable both ways; the limits follow once the dialog's size is known.
    AllowResize(1, 1);
    if (!CZUVIPopupMenu::Create(pOwner, x, y, hMenu, FALSE, TRUE))
        return FALSE;
    FocusDialog();
    return TRUE;
}

int CZUVIBaseFilterPopupMenu::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 from WM_CREATE makes the window creation fail, so the popup does not open
    // without its dialog.
    if (CZUVIPopupMenu::OnCreate(lpCreateStruct) == -1 || !m_pDialog->CreateIn(this))
        return -1;
    m_pDialog->SetFont(&ZUVIGlobalData.regularFont);
    m_pDialog->ShowWindow(SW_SHOW);
    ReserveDialogArea();
    return 0;
}

// Makes room for the dialog beside the image column. With an image column of 24 and a dialog of
// 200 by 260, the bar's minimum width is 224 and the extra area is at least 224 wide and 260 high.
void CZUVIBaseFilterPopupMenu::ReserveDialogArea()
{
    CRect rectDialog;
    m_pDialog->GetWindowRect(rectDialog);
    m_nDialogWidth = rectDialog.Width();
    CZUVIPopupMenuBar* pBar = GetMenuBar();
    const int nMinWidth = pBar->GetImageColumnWidth() + m_nDialogWidth;
    pBar->SetMinWidth(nMinWidth);
    SetExtraArea(CSize(std::max(nMinWidth, pBar->GetColumnWidth()), rectDialog.Height()));
    RecalcLayout();
    // Never smaller than it opened: the dialog keeps the room its controls need.
    AllowResize(m_FinalSize.cx, m_FinalSize.cy - m_rectGripper.Height());
    // While this is zero FollowUserResize does nothing, so layouts before this point are not taken
    // for a user's resize.
    m_sizeFitted = m_FinalSize;
}

void CZUVIBaseFilterPopupMenu::UpdateItemArea()
{
    // The user's change has to reach the extra area before the base lays out, and the dialog is
    // placed in the area that results.
    FollowUserResize();
    CZUVIPopupMenu::UpdateItemArea();
    PlaceDialog();
}

// Hands a user's resize on to the dialog's area. From 224 by 300 to 264 by 340 the difference is
// 40 each way: an extra height of 260 becomes 300 and a minimum width of 224 becomes 264.
void CZUVIBaseFilterPopupMenu::FollowUserResize()
{
    if (m_sizeFitted.cx == 0)
        return;
    if (m_bUserSized || m_bResizeTracking)
    {
        const CSize delta = m_FinalSize - m_sizeFitted;
        m_sizeExtra.cy = std::max(0, int(m_sizeExtra.cy + delta.cy));
        CZUVIPopupMenuBar* pBar = GetMenuBar();
        pBar->SetMinWidth(std::max(0, pBar->GetMinWidth() + int(delta.cx)));
    }
    // Also updated when the user did not resize, so that a change of the content is not counted
    // later as the user's. It also keeps a repeated call from adding the same difference twice.
    m_sizeFitted = m_FinalSize;
}

void CZUVIBaseFilterPopupMenu::PlaceDialog()
{
    // Layouts can come before the dialog has a window or after it has lost it.
    if (m_pDialog->GetSafeHwnd() == nullptr)
        return;
    m_pDialog->SetNoMenuItems(GetItemCount() == 0);
    CRect rect = GetExtraAreaRect();
    // In a menu narrower than the image column the left edge stops at the right one, giving a
    // width of zero, not a negative one.
    rect.left = std::min(rect.right, rect.left + GetMenuBar()->GetImageColumnWidth());
    m_pDialog->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CZUVIBaseFilterPopupMenu::SelectItemByKey(UINT nKey)
{
    // With the focus on the bar, PreTranslateMessage passes the keys that follow on to the menu.
    m_wndFilterBar.SetFocus();
    SendMessage(WM_KEYDOWN, nKey);
}

void CZUVIBaseFilterPopupMenu::FocusDialog()
{
    m_pDialog->GetSearchEdit().SetFocus();
}

BOOL CZUVIBaseFilterPopupMenu::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_MOUSEWHEEL && m_pDialog->ScrollListByWheel(*pMsg))
        return TRUE;
    // The items take their keys through the menu, as every library menu does.
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_wndFilterBar.GetSafeHwnd())
    {
        SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
        return TRUE;
    }
    return CZUVIPopupMenu::PreTranslateMessage(pMsg);
}

void CZUVIBaseFilterPopupMenu::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CZUVIPopupMenu::OnActivate(nState, pWndOther, bMinimized);
    // The drop-down goes when the user turns elsewhere.
    if (nState == WA_INACTIVE)
        PostMessage(WM_CLOSE);
}

void CZUVIBaseFilterPopupMenu::OnDestroy()
{
    // Only the window goes here; the dialog object stays with m_pDialog until the popup is
    // destroyed.
    if (m_pDialog->GetSafeHwnd() != nullptr)
        m_pDialog->DestroyWindow();
    CZUVIPopupMenu::OnDestroy();
}

void CZUVIBaseFilterPopupMenu::SendCommand(CWnd* pTarget, UINT nCommand)
{
    // Posted, so the command is handled after the dialog's OnOK has returned. A target without a
    // window drops it silently.
    if (pTarget != nullptr && pTarget->GetSafeHwnd() != nullptr)
        pTarget->PostMessage(WM_COMMAND, nCommand);
}

// --- the grid's drop-down --------------------------------------------------------------------------

CZUVIGridFilterPopupMenu::CZUVIGridFilterPopupMenu(UINT nCommand, const CStringList& lstValues,
                                                   ZUVI_GRID_COLUMN_FILTER& filter, CZUVIGridCtrl* pGrid)
    : CZUVIBaseFilterPopupMenu(nCommand, lstValues), m_filter(filter), m_pGrid(pGrid)
{
}

BOOL CZUVIGridFilterPopupMenu::IsSelectAll() const
{
    return m_filter.bAll;
}

void CZUVIGridFilterPopupMenu::SetSelectAll(BOOL bAll)
{
    m_filter.bAll = bAll;
    // The values go for FALSE as well, so a new choice starts from an empty list and AddValue has
    // to follow this call.
    m_filter.lstValues.RemoveAll();
    m_checkedValues.reset();
}

void CZUVIGridFilterPopupMenu::BeginValueChecks()
{
    // Replaces the set of an earlier fill with one made from the record as it is now.
    m_checkedValues.emplace(m_filter.lstValues);
}

BOOL CZUVIGridFilterPopupMenu::IsValueChecked(const CString& strValue) const
{
    // The set and the list compare alike, so the answer is the same either way; the set only saves
    // a walk through the list for each value.
    if (m_checkedValues.has_value())
        return m_checkedValues->Contains(strValue);
    return m_filter.lstValues.Find(strValue) != nullptr;
}

void CZUVIGridFilterPopupMenu::AddValue(const CString& strValue)
{
    m_filter.lstValues.AddTail(strValue);
    // The set no longer matches the list; until the next fill the list itself is searched.
    m_checkedValues.reset();
}

void CZUVIGridFilterPopupMenu::SendCommand(CWnd* pTarget, UINT nCommand)
{
    // The apply command goes to the grid whatever target the dialog chose; other commands keep
    // that target.
    if (nCommand == CZUVIGridCtrl::kFilterApplyCommand && m_pGrid != nullptr)
        CZUVIBaseFilterPopupMenu::SendCommand(m_pGrid, nCommand);
    else
        CZUVIBaseFilterPopupMenu::SendCommand(pTarget, nCommand);
}
