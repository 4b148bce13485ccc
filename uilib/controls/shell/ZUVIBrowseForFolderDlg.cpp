/*
 * Lets the user pick a folder from a shell tree or type its path, and keeps the path and icon for
 * the caller after OK. The tree selection drives the rest: a change writes the item's path into
 * the edit, sets the OK button and reports the item-id list to the callback. The callback can
 * answer with BFFM_ messages, which the message map turns into changes to the same tree, button
 * and text. OnInitDialog brings the controls into shape before it tells the callback, and OnOK
 * settles the result before the base class closes the dialog.
 */
#include "uilib/controls/shell/ZUVIBrowseForFolderDlg.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/controls/dialogs/ZUVIControlsLayout.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

BEGIN_MESSAGE_MAP(CZUVIBrowseForFolderDlg, CZUVIDialog)
ON_NOTIFY(TVN_SELCHANGEDW, IDC_ZUVI_BROWSE_TREE, &CZUVIBrowseForFolderDlg::OnTreeSelChanged)
ON_EN_UPDATE(IDC_ZUVI_BROWSE_NAME, &CZUVIBrowseForFolderDlg::OnUpdateEdit)
ON_MESSAGE(BFFM_ENABLEOK, &CZUVIBrowseForFolderDlg::OnEnableOK)
ON_MESSAGE(BFFM_SETSELECTIONW, &CZUVIBrowseForFolderDlg::OnSetSelection)
ON_MESSAGE(BFFM_SETSTATUSTEXTW, &CZUVIBrowseForFolderDlg::OnSetStatusText)
ON_MESSAGE(BFFM_SETOKTEXT, &CZUVIBrowseForFolderDlg::OnSetOKText)
ON_MESSAGE(BFFM_SETEXPANDED, &CZUVIBrowseForFolderDlg::OnSetExpanded)
END_MESSAGE_MAP()

CZUVIBrowseForFolderDlg::CZUVIBrowseForFolderDlg(CWnd* pParent, LPCTSTR lpszInitialFolder, LPCTSTR lpszTitle,
                                                 UINT nFlags, BFFCALLBACK pfnCallback, LPARAM lCallbackData)
    : CZUVIDialog(IDD_ZUVI_BROWSE_FOR_FOLDER, pParent), m_nFlags(nFlags), m_pfnCallback(pfnCallback),
      m_lCallbackData(lCallbackData)
{
    // m_strMessage is the text shown and is rebuilt with each status text; m_strTitle stays
    // unchanged as its first part.
    if (lpszTitle != nullptr)
        m_strMessage = m_strTitle = lpszTitle;
    if (lpszInitialFolder != nullptr)
        m_strSelectedPath = lpszInitialFolder;
    EnableVisualManagerStyle(TRUE, TRUE);
    if (HasFlag(BIF_NEWDIALOGSTYLE))
        EnableLayout(TRUE, nullptr, TRUE);
}

void CZUVIBrowseForFolderDlg::DoDataExchange(CDataExchange* pDX)
{
    CZUVIDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDC_ZUVI_BROWSE_NAME, m_wndEdit);
    DDX_Control(pDX, IDC_ZUVI_BROWSE_MESSAGE, m_wndMessage);
    DDX_Control(pDX, IDC_ZUVI_BROWSE_TREE, m_wndTree);
    DDX_Text(pDX, IDC_ZUVI_BROWSE_MESSAGE, m_strMessage);
    DDX_Text(pDX, IDC_ZUVI_BROWSE_NAME, m_strEdit);
}

int CZUVIBrowseForFolderDlg::CallBack(UINT message, LPARAM lParam)
{
    // Without a callback the answer is 0, the same as from a callback that asks for nothing.
    return m_pfnCallback != nullptr ? m_pfnCallback(GetSafeHwnd(), message, lParam, m_lCallbackData) : 0;
}

BOOL CZUVIBrowseForFolderDlg::OnInitDialog()
{
    CZUVIDialog::OnInitDialog();
    ArrangeControls();
    // Must precede SelectInitialFolder, which first fills the tree, so that files are listed from
    // the start.
    if (HasFlag(BIF_BROWSEINCLUDEFILES))
        m_wndTree.SetFlags(SHCONTF(SHCONTF_FOLDERS | SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN), TRUE);
    const BOOL bDark = CZUVIVisualManager::GetCurrentManager()->IsDarkTheme();
    ZUVIGlobalData.SetWindowTheme(&m_wndTree, bDark ? L"DarkMode_Explorer" : L"explorer", nullptr);
    // Disabled before the initial selection, because OnTreeSelChanged enables the button again for
    // an item with a path.
    m_btnOK.EnableWindow(FALSE);
    SelectInitialFolder();
    AnchorControls();
    {
        CZUVILocalResource libraryResources;
        CString strCaption;
        strCaption.LoadString(HasFlag(BIF_BROWSEINCLUDEFILES) ? IDS_ZUVI_BROWSE_FILES_OR_FOLDERS
                                                              : IDS_ZUVI_BROWSE_FOLDER);
        SetWindowText(strCaption);
    }
    m_wndTree.PassOwnWindowToShell();
    m_wndTree.EnableShellNotifications();
    // Comes last because a callback commonly answers at once with a message such as
    // BFFM_SETSELECTIONW, which needs the tree and the other controls ready.
    CallBack(BFFM_INITIALIZED, 0);
    return TRUE;
}

void CZUVIBrowseForFolderDlg::ArrangeControls()
{
    const auto clientRect = [this](CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(rect);
        ScreenToClient(rect);
        return rect;
    };
    const CRect rectMessage = clientRect(m_wndMessage);
    const CRect rectEdit = clientRect(m_wndEdit);
    CRect rectTree = clientRect(m_wndTree);
    int nShift = 0;
    // With a callback the message control stays even when empty, since a status text may fill it
    // later.
    if (m_strMessage.IsEmpty() && m_pfnCallback == nullptr)
    {
        m_wndMessage.ShowWindow(SW_HIDE);
        // With the message at top 10 and the edit at top 40, the edit moves up by 30 to where the
        // message was.
        nShift = rectEdit.top - rectMessage.top;
    }
    int nTreeShift = nShift;
    if (HasFlag(BIF_EDITBOX))
    {
        ZUVIGlobalUtils.SetupEditAutoComplete(&m_wndEdit, TRUE);
        if (nShift != 0)
            m_wndEdit.SetWindowPos(nullptr, rectEdit.left, rectEdit.top - nShift, 0, 0,
                                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    else
    {
        m_wndEdit.EnableWindow(FALSE);
        m_wndEdit.ShowWindow(SW_HIDE);
        // Without the edit the tree takes its place as well: tree top 60, edit top 40 and a shift
        // of 30 give 60 + 30 - 40 = 50, so the tree starts at 10.
        nTreeShift = rectTree.top + nShift - rectEdit.top;
    }
    if (nTreeShift != 0)
    {
        // Moving the top edge alone makes the tree taller; its bottom stays where it was.
        rectTree.top -= nTreeShift;
        m_wndTree.MoveWindow(rectTree);
    }
}

void CZUVIBrowseForFolderDlg::AnchorControls()
{
    CZUVIControlsLayout* pLayout = GetLayout();
    if (pLayout == nullptr)
        return;
    using Anchor = CZUVIControlsLayout::AnchorType;
    // The same test as in ArrangeControls, so a message hidden there gets no anchor.
    if (!m_strMessage.IsEmpty() || m_pfnCallback != nullptr)
        pLayout->AddAnchor(IDC_ZUVI_BROWSE_MESSAGE, Anchor::None, Anchor::Horz);
    if (HasFlag(BIF_EDITBOX))
        pLayout->AddAnchor(IDC_ZUVI_BROWSE_NAME, Anchor::None, Anchor::Horz);
    pLayout->AddAnchor(IDC_ZUVI_BROWSE_TREE, Anchor::None, Anchor::Both);
    for (UINT nID : {UINT(IDOK), UINT(IDCANCEL)})
        pLayout->AddAnchor(nID, Anchor::Both, Anchor::None);
}

void CZUVIBrowseForFolderDlg::SelectInitialFolder()
{
    if (!m_strSelectedPath.IsEmpty())
    {
        m_wndTree.SelectPath(m_strSelectedPath, TRUE);
        return;
    }
    m_wndTree.Refresh();
    if (HTREEITEM hRoot = m_wndTree.GetRootItem())
        m_wndTree.Expand(hRoot, TVE_EXPAND);
}

void CZUVIBrowseForFolderDlg::OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const HTREEITEM hItem = reinterpret_cast<NMTREEVIEWW*>(pNMHDR)->itemNew.hItem;
    CString strPath;
    const BOOL bHasPath = hItem != nullptr && m_wndTree.GetItemPath(strPath, hItem);
    m_strEdit = bHasPath ? strPath : CString();
    m_wndEdit.SetWindowText(m_strEdit);
    // Set after the text, so that the item having a path decides, not the length test in
    // OnUpdateEdit.
    m_btnOK.EnableWindow(bHasPath);
    auto pItemInfo = hItem != nullptr ? reinterpret_cast<LPZUVI_SHELLITEMINFO>(m_wndTree.GetItemData(hItem)) : nullptr;
    // The callback also hears of items without a path, and runs after the button is set so that
    // its BFFM_ENABLEOK prevails.
    if (pItemInfo != nullptr)
        CallBack(BFFM_SELCHANGED, LPARAM(pItemInfo->pidlFQ));
}

void CZUVIBrowseForFolderDlg::OnUpdateEdit()
{
    m_btnOK.EnableWindow(m_wndEdit.GetWindowTextLength() > 0);
}

LRESULT CZUVIBrowseForFolderDlg::OnEnableOK(WPARAM, LPARAM lParam)
{
    m_btnOK.EnableWindow(lParam != 0);
    return 0;
}

BOOL CZUVIBrowseForFolderDlg::SelectFromMessage(WPARAM wParam, LPARAM lParam)
{
    if (lParam == 0)
        return FALSE;
    if (wParam != 0)
        return m_wndTree.SelectPath(reinterpret_cast<LPCWSTR>(lParam), TRUE);
    return m_wndTree.SelectPath(reinterpret_cast<LPCITEMIDLIST>(lParam), TRUE);
}

LRESULT CZUVIBrowseForFolderDlg::OnSetSelection(WPARAM wParam, LPARAM lParam)
{
    return SelectFromMessage(wParam, lParam);
}

LRESULT CZUVIBrowseForFolderDlg::OnSetExpanded(WPARAM wParam, LPARAM lParam)
{
    const BOOL bSelected = SelectFromMessage(wParam, lParam);
    // Expands whatever is selected now, even if the request failed; the answer still reports the
    // request.
    if (HTREEITEM hSelected = m_wndTree.GetSelectedItem())
        m_wndTree.Expand(hSelected, TVE_EXPAND);
    return bSelected;
}

LRESULT CZUVIBrowseForFolderDlg::OnSetStatusText(WPARAM, LPARAM lParam)
{
    // Built from the title each time, so a new status text replaces the last one instead of adding
    // to it.
    m_strMessage = m_strTitle + L"\r\n\r\n";
    if (lParam != 0)
        m_strMessage += reinterpret_cast<LPCWSTR>(lParam);
    UpdateData(FALSE);
    return 0;
}

LRESULT CZUVIBrowseForFolderDlg::OnSetOKText(WPARAM, LPARAM lParam)
{
    if (lParam != 0)
        m_btnOK.SetWindowText(reinterpret_cast<LPCWSTR>(lParam));
    return 0;
}

void CZUVIBrowseForFolderDlg::OnOK()
{
    UpdateData(TRUE);
    // A typed name the shell cannot parse goes to the callback, which may keep the dialog open.
    if (HasFlag(BIF_EDITBOX) && HasFlag(BIF_VALIDATE) && g_pShellManager != nullptr && m_pfnCallback != nullptr &&
        !m_strEdit.IsEmpty())
    {
        LPITEMIDLIST pidl = nullptr;
        // The parse is a test only: the list is freed at once and the typed text is what gets
        // stored.
        if (FAILED(g_pShellManager->ItemListFromPath(m_strEdit, pidl)))
        {
            // A non-zero answer leaves the dialog open with no result stored; zero accepts the
            // text as typed.
            if (CallBack(BFFM_VALIDATEFAILEDW, LPARAM(static_cast<LPCWSTR>(m_strEdit))) != 0)
                return;
        }
        else
            g_pShellManager->FreeItemList(pidl);
    }
    // The edit follows the tree selection even while hidden, so its text is used first and the
    // tree is asked when it is empty.
    if (m_strEdit.IsEmpty())
        m_wndTree.GetItemPath(m_strSelectedPath);
    else
        m_strSelectedPath = m_strEdit;
    // The icon belongs to the tree's selected item, also when the path was typed; with no
    // selection it stays as it was.
    if (HTREEITEM hSelected = m_wndTree.GetSelectedItem())
        m_nSelectedIcon =
            m_wndTree.OnGetItemIcon(reinterpret_cast<LPZUVI_SHELLITEMINFO>(m_wndTree.GetItemData(hSelected)), FALSE);
    CZUVIDialog::OnOK();
}
