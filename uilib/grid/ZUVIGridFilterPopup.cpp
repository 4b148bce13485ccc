// The grid's filter drop-down window and its link to one column's filter record.

#include "uilib/grid/ZUVIGridFilterPopup.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/grid/ZUVIGridCtrl.h"
#include "uilib/grid/ZUVIGridFilter.h"
#include "uilib/grid/ZUVIGridFilterListDlg.h"

// Hosts a filter list dialog inside a resizable topmost popup frame and reads and changes one
// column's filter record. Create makes the frame, and OnCreate, which runs inside that call,
// builds the dialog and fits the frame around it. From then on OnSize keeps the dialog filling the
// client area, and losing activation closes the popup. The grid variant holds the selection in its
// filter record and routes the apply command to the grid.
BEGIN_MESSAGE_MAP(CZUVIBaseFilterPopupMenu, CZUVIPopupMenu)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_ACTIVATE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CZUVIBaseFilterPopupMenu::CZUVIBaseFilterPopupMenu(UINT nCommand, const CStringList& lstValues)
    : m_pDialog(std::make_unique<CZUVIGridFilterListDlg>(*this, nCommand, lstValues))
{
}

CZUVIBaseFilterPopupMenu::~CZUVIBaseFilterPopupMenu() = default;

BOOL CZUVIBaseFilterPopupMenu::Create(CWnd* pOwner, int x, int y)
{
    m_pOwner = pOwner;
    const CString strClass = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(nullptr, IDC_ARROW), HBRUSH(COLOR_MENU + 1));
    // Resizable: the frame lets the user make the list taller or wider.
    if (!CMiniFrameWnd::CreateEx(WS_EX_TOPMOST, strClass, L"", WS_POPUP | WS_THICKFRAME, CRect(x, y, x + 10, y + 10),
                                 pOwner))
        return FALSE;
    // Set only after creation succeeds, so a failed Create leaves the previous value in place.
    m_pActivePopupMenu = this;
    ShowWindow(SW_SHOW);
    m_pDialog->GetSearchEdit().SetFocus();
    return TRUE;
}

int CZUVIBaseFilterPopupMenu::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 makes CreateEx fail, and Create then returns FALSE.
    if (CZUVIPopupMenu::OnCreate(lpCreateStruct) == -1 || !m_pDialog->CreateIn(this))
        return -1;
    m_pDialog->SetFont(&ZUVIGlobalData.regularFont);
    m_pDialog->SetNoMenuItems(TRUE);
    m_pDialog->ShowWindow(SW_SHOW);
    CRect rectDialog;
    m_pDialog->GetWindowRect(rectDialog);
    // Grows the dialog's size by the sizing frame: with 8-pixel borders, a 200 x 300 dialog needs
    // a 216 x 316 window. This replaces the 10 x 10 size passed by Create.
    CRect rectWindow(0, 0, rectDialog.Width(), rectDialog.Height());
    ::AdjustWindowRectEx(rectWindow, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(nullptr, 0, 0, rectWindow.Width(), rectWindow.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

void CZUVIBaseFilterPopupMenu::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // Size messages can arrive while the dialog has no window, so the handle is checked first.
    if (m_pDialog->GetSafeHwnd() != nullptr)
        m_pDialog->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CZUVIBaseFilterPopupMenu::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    // The close is posted, not sent, so activation handling finishes before the window goes away.
    CZUVIPopupMenu::OnActivate(nState, pWndOther, bMinimized);
    // The drop-down goes when the user turns elsewhere.
    if (nState == WA_INACTIVE)
        PostMessage(WM_CLOSE);
}

void CZUVIBaseFilterPopupMenu::OnDestroy()
{
    if (m_pDialog->GetSafeHwnd() != nullptr)
        m_pDialog->DestroyWindow();
    // Another popup may have taken over the pointer, and its entry must survive.
    if (m_pActivePopupMenu == this)
        m_pActivePopupMenu = nullptr;
    CZUVIPopupMenu::OnDestroy();
}

void CZUVIBaseFilterPopupMenu::SendCommand(CWnd* pTarget, UINT nCommand)
{
    // Posting returns before the target handles the command; a target without a window is skipped
    // silently.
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

// Empties the value list for either flag, so call it before AddValue: FALSE, then "A" and "B",
// leaves exactly those two checked.
void CZUVIGridFilterPopupMenu::SetSelectAll(BOOL bAll)
{
    m_filter.bAll = bAll;
    m_filter.lstValues.RemoveAll();
}

BOOL CZUVIGridFilterPopupMenu::IsValueChecked(const CString& strValue) const
{
    // Ignores bAll, so right after SetSelectAll(TRUE) this returns FALSE for every value.
    return m_filter.lstValues.Find(strValue) != nullptr;
}

void CZUVIGridFilterPopupMenu::AddValue(const CString& strValue)
{
    // Duplicates are not filtered out here.
    m_filter.lstValues.AddTail(strValue);
}

void CZUVIGridFilterPopupMenu::SendCommand(CWnd* pTarget, UINT nCommand)
{
    // Apply goes to the grid whatever pTarget is; without a grid it falls back to pTarget.
    if (nCommand == CZUVIGridCtrl::kFilterApplyCommand && m_pGrid != nullptr)
        CZUVIBaseFilterPopupMenu::SendCommand(m_pGrid, nCommand);
    else
        CZUVIBaseFilterPopupMenu::SendCommand(pTarget, nCommand);
}
