/*
 * Runs the Open or Save As dialog as a frame around one CZUVIFilePane, which does the file work.
 * Both objects have a record m_ofn, copied by hand: from the pane in the constructor, to the pane
 * in OnInitDialog before its window is created, and from the pane again in OnOK once the input is
 * accepted. Keys are offered to the pane before the dialog sees them.
 */
#include "uilib/controls/shell/ZUVIFileDialogEx.h"

#include "uilib/controls/dialogs/ZUVIControlsLayout.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "resources/uilib/uilib_res.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CZUVIFileDialogEx, CZUVIDialog)

CZUVIFileDialogEx::CZUVIFileDialogEx(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                                     LPCTSTR lpszFilter, CWnd* pParentWnd, DWORD, BOOL,
                                     const ZUVIFILEDIALOGOPTIONS* pOptions, UINT nIDTemplate)
    : CZUVIDialog(nIDTemplate != 0 ? nIDTemplate : UINT(IDD), pParentWnd),
      m_pPane(std::make_unique<CZUVIFilePane>(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, this,
                                              pOptions)),
      m_bOpenFileDialog(bOpenFileDialog), m_bLibraryTemplate(nIDTemplate == 0)
{
    // Copies the pointers, not the text: file name, title and filter still lie in the pane's own
    // buffers.
    m_ofn = m_pPane->m_ofn;
    EnableVisualManagerStyle(TRUE, TRUE);
    EnableLayout(TRUE, nullptr, TRUE);
}

INT_PTR CZUVIFileDialogEx::DoModal()
{
    if (!m_bLibraryTemplate)
        return CZUVIDialog::DoModal();
    // Lives until the modal loop ends. A template supplied by the caller takes the branch above,
    // without the library's resources.
    CZUVILocalResource libraryResources;
    return CZUVIDialog::DoModal();
}

BOOL CZUVIFileDialogEx::OnInitDialog()
{
    CZUVIDialog::OnInitDialog();
    BOOL bDestroyIcon = FALSE;
    if (HICON hIcon = ZUVIGlobalUtils.GetWindowIconHandle(AfxGetMainWnd(), bDestroyIcon))
        SetIcon(hIcon, FALSE);
    ApplyTexts();
    // Must come before CreateInPlace, because the pane reads flags, filter and file name while its
    // window is being created.
    m_pPane->m_ofn = m_ofn;
    CWnd* pHolder = GetDlgItem(int(GetPaneHolderID()));
    if (pHolder == nullptr)
        return FALSE;
    CRect rectHolder;
    pHolder->GetWindowRect(rectHolder);
    ScreenToClient(rectHolder);
    if (!m_pPane->CreateInPlace(pHolder, rectHolder))
        return FALSE;
    m_pPane->ModifyStyle(0, 0x50010000);
    if (CZUVIControlsLayout* pLayout = GetLayout())
    {
        pLayout->AddAnchor(m_pPane->GetSafeHwnd(), CZUVIControlsLayout::None, CZUVIControlsLayout::Both);
        pLayout->AddAnchor(IDOK, CZUVIControlsLayout::Both, CZUVIControlsLayout::None);
        pLayout->AddAnchor(IDCANCEL, CZUVIControlsLayout::Both, CZUVIControlsLayout::None);
    }
    // FALSE tells Windows not to move the focus to the first control.
    return FALSE;
}

// Save dialogs say so; the caller's title and the options' texts win over the template's.
void CZUVIFileDialogEx::ApplyTexts()
{
    CString strOkText;
    if (!m_bOpenFileDialog)
    {
        CZUVILocalResource libraryResources;
        CString strCaption;
        strCaption.LoadString(IDS_ZUVI_FILEDIALOG_SAVE_AS);
        SetWindowText(strCaption);
        strOkText.LoadString(IDS_ZUVI_FILEDIALOG_SAVE);
    }
    if (m_ofn.lpstrTitle != nullptr && *m_ofn.lpstrTitle != 0)
        SetWindowText(m_ofn.lpstrTitle);
    const ZUVIFILEDIALOGOPTIONS& options = m_pPane->m_options;
    // Set last, so this caption wins over both the Save As text and lpstrTitle.
    if (!options.strCaption.IsEmpty())
        SetWindowText(options.strCaption);
    if (!options.strOkText.IsEmpty())
        strOkText = options.strOkText;
    CWnd* pOk = GetDlgItem(IDOK);
    if (pOk == nullptr || strOkText.IsEmpty())
        return;
    pOk->SetWindowText(strOkText);
    CRect rectOk;
    pOk->GetWindowRect(rectOk);
    ScreenToClient(rectOk);
    CClientDC dc(pOk);
    CFont* pOldFont = dc.SelectObject(pOk->GetFont());
    const int nNeeded = dc.GetTextExtent(strOkText).cx + ZUVIGlobalUtils.ScaleForDpi(30);
    dc.SelectObject(pOldFont);
    if (nNeeded > rectOk.Width())
    {
        // The right edge stays and the button grows to the left: from 100 to 175 with 110 needed,
        // the left edge moves to 65. It stops at the client edge.
        rectOk.left = std::max(0, int(rectOk.right - nNeeded));
        pOk->MoveWindow(rectOk);
    }
}

void CZUVIFileDialogEx::OnOK()
{
    // A refusal leaves the dialog open and its record unchanged.
    if (!m_pPane->ValidateAndAccept())
        return;
    m_ofn = m_pPane->m_ofn;
    CZUVIDialog::OnOK();
}

// The pane's keys (navigation, view, new folder) come before the dialog's own.
BOOL CZUVIFileDialogEx::PreTranslateMessage(MSG* pMsg)
{
    if ((pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) && m_pPane->GetSafeHwnd() != nullptr &&
        m_pPane->PreTranslateMessage(pMsg))
        return TRUE;
    return CZUVIDialog::PreTranslateMessage(pMsg);
}
