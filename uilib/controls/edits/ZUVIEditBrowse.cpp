// What the themed edit's browse button does: the file and folder dialogs, the calculator and the
// popup dialog, clearing a search box, the calculator input filter, the invalid-name warning and the
// owner notification.
#include "uilib/controls/edits/ZUVIEdit.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/controls/pickers/ZUVICalculator.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/dialogs/ZUVIDlgPopupMenu.h"
#include "uilib/controls/shell/ZUVIFileDialogEx.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"
#include "uilib/controls/shell/ZUVIShellManager.h"
#include "uilib/core/globals/ZUVILocalResource.h"

#include <commctrl.h>

// Runs the button's action in a fixed order of precedence: a click that only closed a popup, then
// the popup dialog, then clearing a search text, then the action of the browse mode.
void CZUVIEdit::OnBrowse()
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // The press has already closed the popup, and acting on its release would open it again. The
    // flag swallows that one click and is reset for the next.
    if (m_bPopupClosedByButtonPress)
    {
        m_bPopupClosedByButtonPress = FALSE;
        SetFocus();
        return;
    }
    if (m_nBrowseMode == BrowseMode_PopupDialog)
    {
        if (GetPopupDialog() != nullptr)
            ClosePopup();
        else
            OpenPopupDialog(rectWindow);
        return;
    }
    if (m_bSearchMode && !m_bTextIsEmpty)
    {
        ClearSearchText();
        return;
    }
    switch (m_nBrowseMode)
    {
    case BrowseMode_Calculator:
        ToggleCalculator(rectWindow);
        break;
    case BrowseMode_File:
        BrowseForFile();
        break;
    case BrowseMode_Folder:
        BrowseForFolder();
        break;
    default:
        SetFocus();
        break;
    }
}

// Nothing is created here: class and template are kept until OpenPopupDialog builds a new dialog
// from them on each opening.
void CZUVIEdit::EnablePopupDialog(CRuntimeClass* pDialogClass, UINT nTemplateId, BOOL bResizable, BOOL bRightAligned)
{
    m_pPopupDlgClass = pDialogClass;
    m_nPopupDlgTemplateId = nTemplateId;
    m_bPopupDlgResizable = bResizable;
    m_bPopupDlgRightAligned = bRightAligned;
    m_nBrowseMode = BrowseMode_PopupDialog;
    RecalcLayout();
}

CZUVICalculatorPopup* CZUVIEdit::GetCalculatorPopup() const
{
    return m_pCalcPopup;
}

CWnd* CZUVIEdit::GetPopupDialog() const
{
    // The handle is read from the object, so m_pPopupDlg must be cleared before the dialog is
    // deleted; OnPopupDialogDestroyed and ClosePopups do that.
    return m_pPopupDlg != nullptr && ::IsWindow(m_pPopupDlg->GetSafeHwnd()) ? m_pPopupDlg : nullptr;
}

void CZUVIEdit::OpenPopupDialog(const CRect& rectWindow)
{
    // If the menu that is currently open does not close, no second popup is started.
    if (!CZUVIDlgPopupMenu::CloseCurrentMenuFor(this))
        return;
    auto* pPopup = new CZUVIDlgPopupMenu(this, m_pPopupDlgClass, m_nPopupDlgTemplateId);
    pPopup->SetResizable(m_bPopupDlgResizable);
    pPopup->SetRightAligned(m_bPopupDlgRightAligned);
    // The dialog object exists before the popup has its window, which lets OnBeforeShowPopupDialog
    // prepare it before anything is shown.
    CZUVIDialog* pDialog = pPopup->GetDialog();
    OnBeforeShowPopupDialog(pDialog);
    const int x = m_bPopupDlgRightAligned ? rectWindow.right : rectWindow.left - 1;
    if (!pPopup->Create(this, x, rectWindow.bottom, nullptr, FALSE, FALSE))
    {
        SetFocus();
        return;
    }
    // Stored only once the window exists. GetPopupDialog now answers non-null, so the redraw below
    // shows the button pressed.
    m_pDlgPopup = pPopup;
    m_pPopupDlg = pDialog;
    RedrawFrame();
}

BOOL CZUVIEdit::ClosePopup()
{
    if (GetPopupDialog() != nullptr)
    {
        // The close is posted, so the frame is still there when this method returns. Clearing
        // m_pPopupDlg at once makes the button draw as released and lets the next click open a new
        // dialog without waiting; m_pDlgPopup stays until OnPopupDialogDestroyed.
        if (CWnd* pFrame = m_pPopupDlg->GetParent())
            pFrame->PostMessage(WM_CLOSE);
        m_pPopupDlg = nullptr;
    }
    return RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CZUVIEdit::ToggleCalculator(const CRect& rectWindow)
{
    // A second click closes the open calculator instead of opening another.
    if (m_pCalcPopup != nullptr)
    {
        m_pCalcPopup->SendMessage(WM_CLOSE);
        m_pCalcPopup = nullptr;
        return;
    }
    double dblValue = 0.0;
    CString strText;
    GetWindowText(strText);
    if (!strText.IsEmpty())
    {
        // The scan expects a point: "1,5" becomes "1.5" and gives 1.5. "12abc" gives 12, and "abc"
        // gives no number, so the calculator starts at 0.
        strText.Replace(L",", L".");
        if (swscanf(strText, L"%lf", &dblValue) != 1)
            dblValue = 0.0;
    }
    auto* pPopup = new CZUVICalculatorPopup(dblValue, 0, this);
    CZUVICalculator* pCalculator = pPopup->GetCalculator();
    if (!m_lstCalcAdditional.IsEmpty())
        pCalculator->SetAdditionalCommands(m_lstCalcAdditional);
    if (!m_lstCalcExtended.IsEmpty())
        pCalculator->SetExtendedCommands(m_lstCalcExtended);
    if (!m_strCalcDisplayFormat.IsEmpty())
        pCalculator->SetDisplayFormat(m_strCalcDisplayFormat);
    const int x = (GetExStyle() & WS_EX_RTLREADING) != 0 ? rectWindow.right : rectWindow.left;
    // Set before Create, so a call to OnPopupClosed during creation recognises the popup; taken
    // back below when creation fails.
    m_pCalcPopup = pPopup;
    if (!pPopup->Create(this, x, rectWindow.bottom, nullptr, TRUE, FALSE))
    {
        m_pCalcPopup = nullptr;
        SetFocus();
        return;
    }
    pCalculator->SetFocus();
    CRect rectPopup;
    pPopup->GetWindowRect(rectPopup);
    pPopup->RefreshShadow(rectPopup);
}

void CZUVIEdit::OnPopupDeactivated()
{
    // The press that deactivated the popup lies on the button when its release will reach OnBrowse.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    // The high bit tells that the button is down at this moment. m_rectClick is kept in client
    // coordinates, hence the conversion of the cursor position.
    m_bPopupClosedByButtonPress = (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0 && m_rectClick.PtInRect(point);
}

void CZUVIEdit::OnPopupClosed(CWnd* pPopup)
{
    // The comparison keeps a late notice from an earlier popup from clearing the pointer to a
    // newer one.
    if (pPopup == m_pCalcPopup)
        m_pCalcPopup = nullptr;
}

void CZUVIEdit::OnPopupDialogDestroyed()
{
    m_pDlgPopup = nullptr;
    m_pPopupDlg = nullptr;
    // The button was drawn pressed while the dialog was open and has to return to its normal look.
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CZUVIEdit::ClosePopups()
{
    // The loop works on copies of the pointers, so a handler that clears the members during
    // DestroyWindow does not disturb it. The windows are destroyed directly, without a close
    // message, and are gone before the members are cleared.
    for (CWnd* pPopup : {static_cast<CWnd*>(m_pCalcPopup), static_cast<CWnd*>(m_pDlgPopup)})
    {
        if (pPopup != nullptr && ::IsWindow(pPopup->GetSafeHwnd()))
            pPopup->DestroyWindow();
    }
    m_pCalcPopup = nullptr;
    m_pDlgPopup = nullptr;
    m_pPopupDlg = nullptr;
}

void CZUVIEdit::ClearSearchText()
{
    SetWindowText(L"");
    m_bIsButtonHighlighted = FALSE;
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_ERASE | RDW_INVALIDATE);
}

void CZUVIEdit::BrowseForFile()
{
    CString strText;
    GetWindowText(strText);
    // Text with one of these characters cannot name a single file, so the user is warned and no
    // dialog opens.
    if (strText.FindOneOf(L"*?<>|") >= 0)
    {
        ShowBalloonTip(strText);
        SetFocus();
        return;
    }

    CString strFolder;
    CString strFileName;
    // Splits the text into a start folder and a file name. An existing folder "C:\Docs" is used
    // whole; "C:\Docs\a.txt" has its last backslash at 7 and gives "C:\Docs" and "a.txt"; "a.txt"
    // alone is only a name and leaves the folder to m_strInitialFolder.
    if (!strText.IsEmpty())
    {
        const DWORD dwAttributes = ::GetFileAttributesW(strText);
        const int nSlash = strText.ReverseFind(L'\\');
        if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        {
            strFolder = strText;
        }
        else if (nSlash >= 1)
        {
            strFolder = strText.Left(nSlash);
            strFileName = strText.Mid(nSlash + 1);
        }
        else
        {
            strFileName = strText;
        }
    }
    if (strFolder.IsEmpty())
        strFolder = m_strInitialFolder;

    CString strPath;
    // Choosing the same path again neither marks the edit as modified nor notifies the owner.
    if (ChooseFile(strFolder, strFileName, strPath) && strPath != strText)
        ApplyBrowseResult(strPath);

    if (CWnd* pParent = GetParent())
        pParent->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_ALLCHILDREN | RDW_INVALIDATE);
    SetFocus();
}

// Both dialogs get the same arguments; strPath is written only when the result is TRUE.
BOOL CZUVIEdit::ChooseFile(const CString& strFolder, const CString& strFileName, CString& strPath)
{
    if (m_bLibraryFileDialog)
    {
        CZUVIFileDialogEx dialog(TRUE, m_strDefFileExt, strFileName, m_dwFileDialogFlags, m_strFileFilter, GetParent());
        // The dialog gets a pointer into strFolder, not a copy, so the string must stay unchanged
        // until DoModal returns.
        if (!strFolder.IsEmpty())
            dialog.m_ofn.lpstrInitialDir = strFolder.GetString();
        if (dialog.DoModal() != IDOK)
            return FALSE;
        dialog.GetPathName(strPath);
        return TRUE;
    }
    CFileDialog dialog(TRUE, m_strDefFileExt, strFileName, m_dwFileDialogFlags, m_strFileFilter, GetParent());
    if (!strFolder.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = strFolder.GetString();
    if (dialog.DoModal() != IDOK)
        return FALSE;
    strPath = dialog.GetPathName();
    return TRUE;
}

void CZUVIEdit::BrowseForFolder()
{
    // Without a shell manager the button only gives the focus to the edit.
    if (g_pShellManager != nullptr)
    {
        CString strInitial;
        GetWindowText(strInitial);
        if (strInitial.IsEmpty())
            strInitial = m_strInitialFolder;
        CString strResult;
        const LPCTSTR lpszTitle = m_strFolderBrowseTitle.IsEmpty() ? nullptr : m_strFolderBrowseTitle.GetString();
        if (g_pShellManager->BrowseForFolderPath(strResult, this, strInitial, lpszTitle, m_nFolderBrowseFlags, nullptr,
                                                 m_bLibraryFolderDialog) &&
            strResult != strInitial)
            ApplyBrowseResult(strResult);
    }
    SetFocus();
}

void CZUVIEdit::ApplyBrowseResult(const CString& strResult)
{
    SetWindowText(strResult);
    // Must follow SetWindowText, which resets an edit control's modified flag.
    SetModify(TRUE);
    NotifyOwner();
}

void CZUVIEdit::NotifyOwner()
{
    CWnd* pOwner = OwnerOrParent();
    if (pOwner == nullptr)
        return;
    // Posted in the form of an edit's own notifications, with the control's handle in lParam, so
    // the owner handles them after the browsing code has returned.
    const LPARAM lParam = LPARAM(GetSafeHwnd());
    pOwner->PostMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), EN_CHANGE), lParam);
    pOwner->PostMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), EN_UPDATE), lParam);
}

BOOL CZUVIEdit::IsValidCalculatorChar(UINT nChar)
{
    if (nChar >= L'0' && nChar <= L'9')
        return TRUE;
    CString strText;
    GetWindowText(strText);
    // One decimal separator at most, point or comma: in "1.5" both are refused.
    if (nChar == L',' || nChar == L'.')
        return strText.FindOneOf(L".,") < 0;
    if (nChar == L'-')
    {
        int nStart = 0;
        int nEnd = 0;
        GetSel(nStart, nEnd);
        // A minus typed over a fully selected text replaces all of it, so one already there does
        // not matter. Otherwise it is accepted only at the start and only once: with the caret
        // before "5" it passes, before "-5" it does not.
        if (nStart == 0 && nEnd == strText.GetLength())
            return TRUE;
        return nStart == 0 && strText.Find(L'-') < 0;
    }
    // Control characters such as Backspace (8) and anything above '~' pass the filter; the
    // remaining printable ASCII characters are refused.
    return nChar < L' ' || nChar > L'~';
}

BOOL CZUVIEdit::ShowBalloonTip(const CString& strText)
{
    CString strTitle;
    {
        // The block ends the life of localResource once the string is loaded, before any window is
        // shown.
        CZUVILocalResource localResource;
        strTitle.LoadString(IDS_ZUVI_INVALID_FILENAME);
    }
    EDITBALLOONTIP balloon{};
    balloon.cbStruct = sizeof balloon;
    balloon.pszTitle = strTitle;
    balloon.pszText = strText;
    balloon.ttiIcon = TTI_ERROR;
    // The balloon can fail, for instance without version 6 of the common controls; the message box
    // then gives the same warning, with the offending text first.
    if (SendMessage(EM_SHOWBALLOONTIP, 0, LPARAM(&balloon)))
        return FALSE;

    CString strMessage;
    strMessage.Format(L"%s\r\n%s", strText.GetString(), strTitle.GetString());
    if (m_bVisualManagerStyle)
        ZUVIMessageBoxOwned(GetSafeHwnd(), strMessage, nullptr, MB_ICONEXCLAMATION);
    else
        ::MessageBoxW(GetSafeHwnd(), strMessage, nullptr, MB_ICONEXCLAMATION);
    return FALSE;
}
