/*
 * Runs the toolbar list of the customization sheet and the small name prompt it opens.
 * OnInitDialog fills the list, and each item's data holds the CZUVIToolBar pointer that the
 * handlers cast back. A selection change goes through OnSelChangeList, which stores the bar in
 * m_pSelectedToolbar and sets the buttons to match; the rename, delete, reset and text label
 * handlers then act on that pointer. Check mark changes take another path, from OnCommand to
 * OnCheckChange, which shows or hides the bar. Creating and deleting bars is left to the parent
 * frame, and the list is updated only after the frame reports success.
 */
#include "uilib/bars/customize/ZUVIToolbarsPage.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/bars/managers/ZUVICommandManager.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/customize/ZUVIToolbarCustomize.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"

// ---------------------------------------------------------------------------------------------
// CToolbarNameDlg

BEGIN_MESSAGE_MAP(CToolbarNameDlg, CZUVIDialog)
ON_EN_UPDATE(IDC_ZUVI_TOOLBAR_NAME, &CToolbarNameDlg::OnUpdateToolbarName)
END_MESSAGE_MAP()

CToolbarNameDlg::CToolbarNameDlg(CWnd* pParent) : CZUVIDialog(IDD_ZUVI_TOOLBAR_NAME, pParent) {}

void CToolbarNameDlg::DoDataExchange(CDataExchange* pDX)
{
    // The OK button is attached here, so OnUpdateToolbarName can enable or disable it as soon as
    // its own UpdateData call has returned.
    CZUVIDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Text(pDX, IDC_ZUVI_TOOLBAR_NAME, m_strToolbarName);
}

BOOL CToolbarNameDlg::OnInitDialog()
{
    CZUVIDialog::OnInitDialog();
    if (CWnd* pMainWnd = AfxGetMainWnd(); pMainWnd != nullptr && (pMainWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    // MFC mutes control notifications while UpdateData fills the controls, so the first state of
    // OK has to be set by hand. A new toolbar starts with an empty name and OK disabled; a rename
    // starts with the current name and OK enabled.
    OnUpdateToolbarName();
    return TRUE;
}

// Runs on every change of the edit text. Only an entirely empty name is refused; a name of spaces
// passes the test.
void CToolbarNameDlg::OnUpdateToolbarName()
{
    UpdateData();
    m_btnOk.EnableWindow(!m_strToolbarName.IsEmpty());
}

// ---------------------------------------------------------------------------------------------
// CZUVIToolbarsPage

namespace toolbars_page
{
void ShowToolbarWindow(CZUVIToolBar* pToolBar, BOOL bShow)
{
    // The bar is shown without activation, so the customization sheet stays the active window
    // while bars come and go.
    pToolBar->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
    // The frame has to lay out again, because a docked bar that appears or vanishes changes the
    // space left for the other bars and the view.
    if (CFrameWnd* pFrame = pToolBar->GetParentFrame())
        pFrame->RecalcLayout();
}
}  // namespace toolbars_page
using namespace toolbars_page;

IMPLEMENT_DYNAMIC(CZUVIToolbarsPage, CZUVIPropertyPage)

BEGIN_MESSAGE_MAP(CZUVIToolbarsPage, CZUVIPropertyPage)
ON_LBN_SELCHANGE(IDC_ZUVI_TOOLBAR_LIST, &CZUVIToolbarsPage::OnSelChangeList)
ON_LBN_DBLCLK(IDC_ZUVI_TOOLBAR_LIST, &CZUVIToolbarsPage::OnDblClkList)
ON_BN_CLICKED(IDC_ZUVI_TOOLBAR_RESET, &CZUVIToolbarsPage::OnResetToolbar)
ON_BN_CLICKED(IDC_ZUVI_TOOLBAR_RESET_ALL, &CZUVIToolbarsPage::OnResetAllToolbars)
ON_BN_CLICKED(IDC_ZUVI_TOOLBAR_NEW, &CZUVIToolbarsPage::OnNewToolbar)
ON_BN_CLICKED(IDC_ZUVI_TOOLBAR_RENAME, &CZUVIToolbarsPage::OnRenameToolbar)
ON_BN_CLICKED(IDC_ZUVI_TOOLBAR_DELETE, &CZUVIToolbarsPage::OnDeleteToolbar)
ON_BN_CLICKED(IDC_ZUVI_TOOLBAR_TEXT_LABELS, &CZUVIToolbarsPage::OnTextLabels)
END_MESSAGE_MAP()

CZUVIToolbarsPage::CZUVIToolbarsPage(CFrameWnd* pParentFrame)
    : CZUVIPropertyPage(IDD_ZUVI_CUSTOMIZE_TOOLBARS), m_pParentFrame(pParentFrame)
{
}

void CZUVIToolbarsPage::DoDataExchange(CDataExchange* pDX)
{
    CZUVIPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZUVI_TOOLBAR_TEXT_LABELS, m_wndTextLabels);
    DDX_Control(pDX, IDC_ZUVI_TOOLBAR_RENAME, m_wndRename);
    DDX_Control(pDX, IDC_ZUVI_TOOLBAR_NEW, m_wndNew);
    DDX_Control(pDX, IDC_ZUVI_TOOLBAR_DELETE, m_wndDelete);
    DDX_Control(pDX, IDC_ZUVI_TOOLBAR_RESET, m_wndReset);
    DDX_Control(pDX, IDC_ZUVI_TOOLBAR_LIST, m_wndToolbarList);
    DDX_Check(pDX, IDC_ZUVI_TOOLBAR_TEXT_LABELS, m_bTextLabels);
}

BOOL CZUVIToolbarsPage::OnInitDialog()
{
    CZUVIPropertyPage::OnInitDialog();
    // Without user-defined toolbars the three buttons that manage them are hidden. New is also
    // disabled, because OnSelChangeList never touches it, whereas it sets the state of Delete and
    // Rename itself.
    if (!m_bUserDefinedToolbars)
    {
        m_wndNew.EnableWindow(FALSE);
        m_wndNew.ShowWindow(SW_HIDE);
        m_wndDelete.ShowWindow(SW_HIDE);
        m_wndRename.ShowWindow(SW_HIDE);
    }

    CString strUntitled;
    {
        // The inner block ends localResource right after the load, so it is no longer in effect
        // while the toolbars are walked.
        CZUVILocalResource localResource;
        strUntitled.LoadString(IDS_ZUVI_UNTITLED_TOOLBAR);
    }
    for (CZUVIToolBar* pToolBar : CZUVIToolBar::GetToolbarList())
    {
        if (!IsListed(pToolBar))
            continue;
        CString strName;
        pToolBar->GetWindowText(strName);
        // A bar without window text would give a blank line, so it is listed under the untitled
        // name; the bar's own text stays empty.
        const int nItem = AddToolbarItem(pToolBar, strName.IsEmpty() ? LPCTSTR(strUntitled) : LPCTSTR(strName));
        // A bar that cannot be closed is still listed, but its check box is disabled.
        // OnCheckChange tests CanBeClosed again.
        m_wndToolbarList.EnableItemCheck(nItem, pToolBar->CanBeClosed());
    }

    // With a parent of another class the cast gives null and the text labels box stays visible.
    const auto* pSheet = DYNAMIC_DOWNCAST(CZUVIToolbarCustomize, GetParent());
    if (pSheet != nullptr && (pSheet->GetFlags() & CZUVIToolbarCustomize::OptionTextLabels) == 0)
        m_wndTextLabels.ShowWindow(SW_HIDE);

    if (m_wndToolbarList.GetCount() > 0)
    {
        // SetCurSel sends no LBN_SELCHANGE, so the handler is called directly to set
        // m_pSelectedToolbar and the buttons.
        m_wndToolbarList.SetCurSel(0);
        OnSelChangeList();
    }
    return TRUE;
}

// A bar is listed when it has a window, permits both customization and listing, and belongs to the
// same top-level frame as this page. With no parent frame pTopFrame is null, so only bars without
// a top-level frame would match.
BOOL CZUVIToolbarsPage::IsListed(const CZUVIToolBar* pToolBar) const
{
    if (pToolBar->GetSafeHwnd() == nullptr || !pToolBar->AllowsCustomizeMenu() || !pToolBar->AllowsShowOnList())
        return FALSE;
    const CFrameWnd* pTopFrame = m_pParentFrame != nullptr ? m_pParentFrame->GetTopLevelFrame() : nullptr;
    return pToolBar->GetTopLevelFrame() == pTopFrame;
}

// Returns the index AddString chose, which in a sorted list need not be the last one; callers must
// use it for any further call on the item. The check mark follows the bar's own WS_VISIBLE bit, so
// a bar inside a hidden parent still counts as shown.
int CZUVIToolbarsPage::AddToolbarItem(CZUVIToolBar* pToolBar, LPCTSTR lpszName)
{
    const int nItem = m_wndToolbarList.AddString(lpszName);
    m_wndToolbarList.SetItemData(nItem, DWORD_PTR(pToolBar));
    m_wndToolbarList.SetCheck(nItem, (pToolBar->GetStyle() & WS_VISIBLE) != 0);
    return nItem;
}

// Compares pointers rather than names, since two bars may carry the same text. Returns -1 when the
// bar is not listed.
int CZUVIToolbarsPage::FindToolbarItem(const CZUVIToolBar* pToolBar) const
{
    for (int i = 0; i < m_wndToolbarList.GetCount(); i++)
    {
        if (reinterpret_cast<const CZUVIToolBar*>(m_wndToolbarList.GetItemData(i)) == pToolBar)
            return i;
    }
    return -1;
}

void CZUVIToolbarsPage::SelectAtTop(int nItem)
{
    m_wndToolbarList.SetCurSel(nItem);
    m_wndToolbarList.SetTopIndex(nItem);
    OnSelChangeList();
}

// Only the check mark changes here; the bar itself is neither shown nor hidden. A call before the
// page has its window is ignored, and OnInitDialog later reads the visibility from the bar.
void CZUVIToolbarsPage::ShowToolBar(CZUVIToolBar* pToolBar, BOOL bShow)
{
    if (GetSafeHwnd() == nullptr)
        return;
    const int nItem = FindToolbarItem(pToolBar);
    if (nItem >= 0)
        m_wndToolbarList.SetCheck(nItem, bShow);
}

// Puts the name into a question loaded from the resources and returns the id of the button
// pressed. Callers compare with IDYES, so any other result counts as a refusal.
int CZUVIToolbarsPage::Ask(UINT nQuestionID, LPCTSTR lpszName) const
{
    CString strFormat;
    {
        CZUVILocalResource localResource;
        strFormat.LoadString(nQuestionID);
    }
    CString strQuestion;
    strQuestion.Format(strFormat, lpszName);
    if (IsVisualManagerStyle())
        return ZUVIMessageBox(strQuestion, MB_YESNO | MB_ICONQUESTION);
    return AfxMessageBox(strQuestion, MB_YESNO | MB_ICONQUESTION);
}

void CZUVIToolbarsPage::OnSelChangeList()
{
    const int nItem = m_wndToolbarList.GetCurSel();
    // A negative index means no selection. The null stored then is what the button handlers test
    // before they act.
    m_pSelectedToolbar = nItem < 0 ? nullptr : reinterpret_cast<CZUVIToolBar*>(m_wndToolbarList.GetItemData(nItem));
    if (m_pSelectedToolbar == nullptr)
    {
        for (CWnd* pWnd : {static_cast<CWnd*>(&m_wndReset), static_cast<CWnd*>(&m_wndDelete),
                           static_cast<CWnd*>(&m_wndRename), static_cast<CWnd*>(&m_wndTextLabels)})
            pWnd->EnableWindow(FALSE);
        return;
    }
    const BOOL bUserToolbar = m_pSelectedToolbar->IsCreatedByUser();
    // Reset needs a default button set to return to, while Delete and Rename are only for bars the
    // user created.
    m_wndReset.EnableWindow(m_pSelectedToolbar->HasDefaultButtons());
    m_wndDelete.EnableWindow(bUserToolbar);
    m_wndRename.EnableWindow(bUserToolbar);
    m_wndTextLabels.EnableWindow(m_pSelectedToolbar->AllowsTextLabels());
    // The member must be loaded before UpdateData(FALSE), which copies it into the check box.
    m_bTextLabels = m_pSelectedToolbar->IsTextLabels();
    UpdateData(FALSE);
}

BOOL CZUVIToolbarsPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word is the control id and the high word the notification code. The message still
    // goes on to the base class afterwards.
    if (LOWORD(wParam) == IDC_ZUVI_TOOLBAR_LIST && HIWORD(wParam) == CLBN_CHKCHANGE)
        OnCheckChange();
    return CZUVIPropertyPage::OnCommand(wParam, lParam);
}

void CZUVIToolbarsPage::OnCheckChange()
{
    // In a single-selection list the caret index is that of the selected item, so this works for a
    // click as well as for the message OnDblClkList sends.
    const int nItem = m_wndToolbarList.GetCaretIndex();
    if (nItem < 0)
        return;
    auto* pToolBar = reinterpret_cast<CZUVIToolBar*>(m_wndToolbarList.GetItemData(nItem));
    const BOOL bShow = m_wndToolbarList.GetCheck(nItem) != 0;
    if (pToolBar->CanBeClosed())
    {
        ShowToolbarWindow(pToolBar, bShow);
        return;
    }
    // The bar cannot be closed, so clearing its mark is undone, unless GetMenuBarState returns
    // nonzero.
    if (!bShow && !pToolBar->GetMenuBarState())
        m_wndToolbarList.SetCheck(nItem, TRUE);
    ::MessageBeep(UINT(-1));
}

void CZUVIToolbarsPage::OnDblClkList()
{
    const int nItem = m_wndToolbarList.GetCurSel();
    if (nItem < 0)
        return;
    m_pSelectedToolbar = reinterpret_cast<CZUVIToolBar*>(m_wndToolbarList.GetItemData(nItem));
    if (m_pSelectedToolbar->CanBeClosed())
    {
        m_wndToolbarList.SetCheck(nItem, !m_wndToolbarList.GetCheck(nItem));
        // A mark set from code has to be announced by hand to reach OnCheckChange. For an
        // unchecked bar, 0 becomes 1 and bShow is TRUE there. SendMessage returns only after the
        // bar has been shown or hidden, so OnSelChangeList below sees the final state.
        SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ZUVI_TOOLBAR_LIST, CLBN_CHKCHANGE),
                    LPARAM(m_wndToolbarList.GetSafeHwnd()));
    }
    else
    {
        ::MessageBeep(UINT(-1));
    }
    OnSelChangeList();
}

void CZUVIToolbarsPage::OnTextLabels()
{
    // Reads the box into m_bTextLabels first; otherwise the bar would get the value from before
    // the click.
    UpdateData();
    if (m_pSelectedToolbar != nullptr)
        m_pSelectedToolbar->EnableTextLabels(m_bTextLabels);
}

void CZUVIToolbarsPage::OnResetToolbar()
{
    if (m_pSelectedToolbar == nullptr)
        return;
    CString strName;
    m_pSelectedToolbar->GetWindowText(strName);
    if (Ask(IDS_ZUVI_QUERY_RESET_TOOLBAR, strName) == IDYES)
        m_pSelectedToolbar->RestoreOriginalButtons();
}

void CZUVIToolbarsPage::OnResetAllToolbars()
{
    if (Ask(IDS_ZUVI_QUERY_RESET_ALL_TOOLBARS, L"") != IDYES)
        return;
    GetCommandManager()->RemoveAllImages();
    // Walks the list rather than all toolbars, so bars that IsListed turned away keep their
    // buttons. The HasDefaultButtons test is the one that enables the Reset button for a single
    // bar.
    for (int i = 0; i < m_wndToolbarList.GetCount(); i++)
    {
        auto* pToolBar = reinterpret_cast<CZUVIToolBar*>(m_wndToolbarList.GetItemData(i));
        if (pToolBar->HasDefaultButtons())
            pToolBar->RestoreOriginalButtons();
    }
}

void CZUVIToolbarsPage::OnNewToolbar()
{
    if (m_pParentFrame == nullptr)
    {
        ::MessageBeep(MB_ICONASTERISK);
        return;
    }
    CToolbarNameDlg dlg(this);
    if (dlg.DoModal() != IDOK)
        return;
    // The frame creates the bar and returns its pointer as the message result, with 0 for failure.
    // The name can be passed by pointer because SendMessage returns before dlg goes out of scope.
    auto* pNewToolbar = reinterpret_cast<CZUVIToolBar*>(
        m_pParentFrame->SendMessage(ZUVITOOLBAR_CREATE, 0, LPARAM(LPCTSTR(dlg.m_strToolbarName))));
    if (pNewToolbar == nullptr)
        return;
    const int nItem = AddToolbarItem(pNewToolbar, dlg.m_strToolbarName);
    // Checks the new bar whatever its WS_VISIBLE bit said when AddToolbarItem read it.
    m_wndToolbarList.SetCheck(nItem, TRUE);
    SelectAtTop(nItem);
}

void CZUVIToolbarsPage::OnRenameToolbar()
{
    if (m_pSelectedToolbar == nullptr)
        return;
    CToolbarNameDlg dlg(this);
    // Filled in before DoModal, so the dialog opens with the current name.
    m_pSelectedToolbar->GetWindowText(dlg.m_strToolbarName);
    if (dlg.DoModal() != IDOK)
        return;
    m_pSelectedToolbar->SetWindowText(dlg.m_strToolbarName);
    // A floating bar sits in a mini frame with a caption of its own, which needs the new name too.
    // RDW_FRAME makes the redraw include the non-client area, where a caption lies.
    if (m_pSelectedToolbar->IsFloating())
    {
        if (CZUVIMiniFrameWnd* pMiniFrame = m_pSelectedToolbar->GetParentMiniFrame())
        {
            pMiniFrame->SetWindowText(dlg.m_strToolbarName);
            pMiniFrame->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
        }
    }
    CZUVIToolBar* pToolBar = m_pSelectedToolbar;
    // A list box cannot change an item's text in place, so the item is removed and added again.
    // Its index may differ afterwards, and SelectAtTop selects it at the new place.
    m_wndToolbarList.DeleteString(m_wndToolbarList.GetCurSel());
    SelectAtTop(AddToolbarItem(pToolBar, dlg.m_strToolbarName));
}

void CZUVIToolbarsPage::OnDeleteToolbar()
{
    if (m_pSelectedToolbar == nullptr)
        return;
    CString strName;
    m_pSelectedToolbar->GetWindowText(strName);
    if (Ask(IDS_ZUVI_QUERY_DELETE_TOOLBAR, strName) != IDYES)
        return;
    // A zero reply means the frame did not delete the bar. The item then stays, and the selection
    // still names an existing bar.
    if (m_pParentFrame == nullptr ||
        m_pParentFrame->SendMessage(ZUVITOOLBAR_DELETE, 0, LPARAM(m_pSelectedToolbar)) == 0)
    {
        ::MessageBeep(MB_ICONASTERISK);
        return;
    }
    m_wndToolbarList.DeleteString(m_wndToolbarList.GetCurSel());
    // If the last item was just removed, SetCurSel fails, GetCurSel returns -1 and OnSelChangeList
    // clears m_pSelectedToolbar and disables the buttons. In either case the pointer to the
    // deleted bar is replaced.
    m_wndToolbarList.SetCurSel(0);
    OnSelChangeList();
}
