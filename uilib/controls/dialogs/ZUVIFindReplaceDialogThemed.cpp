/*
 * Runs a modeless find or replace dialog whose controls are mirrored in members by data exchange.
 * Create turns the caller's flags into those members, makes the window from one of two templates,
 * then disables or hides the options that the flags rule out. Each button handler passes its
 * action to NotifyOwner, which refreshes the members, rebuilds the flag word and informs the owner
 * synchronously. Cancel destroys the window, and with it the object.
 */
#include "uilib/controls/dialogs/ZUVIFindReplaceDialogThemed.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"

IMPLEMENT_DYNAMIC(CZUVIFindReplaceDialogThemed, CZUVIDialog)

BOOL CZUVIFindReplaceDialogThemed::s_bHideReplaceDirection = TRUE;

BEGIN_MESSAGE_MAP(CZUVIFindReplaceDialogThemed, CZUVIDialog)
ON_BN_CLICKED(IDC_ZUVI_REPLACE, &CZUVIFindReplaceDialogThemed::OnReplace)
ON_BN_CLICKED(IDC_ZUVI_REPLACE_ALL, &CZUVIFindReplaceDialogThemed::OnReplaceAll)
ON_EN_UPDATE(IDC_ZUVI_FIND_TEXT, &CZUVIFindReplaceDialogThemed::OnUpdateFindText)
END_MESSAGE_MAP()

CZUVIFindReplaceDialogThemed::CZUVIFindReplaceDialogThemed()
{
    m_bUseLibraryResources = TRUE;
    EnableVisualManagerStyle(TRUE, TRUE);
}

BOOL CZUVIFindReplaceDialogThemed::Create(BOOL bFindOnly, const wchar_t* lpszFindWhat, const wchar_t* lpszReplaceWith,
                                          DWORD dwFlags, CWnd* pOwner)
{
    // Must precede the flag tests below: the added bits start the direction at down and later make
    // ApplyOptionFlags hide its radio buttons.
    if (!bFindOnly && s_bHideReplaceDirection)
        dwFlags |= FR_HIDEUPDOWN | FR_DOWN;
    m_bFindOnly = bFindOnly;
    m_pOwner = pOwner;
    m_strFind = lpszFindWhat != nullptr ? lpszFindWhat : L"";
    m_strReplace = lpszReplaceWith != nullptr ? lpszReplaceWith : L"";
    m_bMatchCase = (dwFlags & FR_MATCHCASE) != 0;
    m_bMatchWholeWord = (dwFlags & FR_WHOLEWORD) != 0;
    // An index into the radio group, counted from the Up button: 0 is up, 1 is down.
    m_nDirection = (dwFlags & FR_DOWN) != 0 ? 1 : 0;

    // The members are set before this call because data exchange fills the controls from them
    // while the dialog initializes. After a failure the object may already be deleted, so no
    // member is touched.
    if (!CZUVIDialog::Create(MAKEINTRESOURCE(bFindOnly ? IDD_ZUVI_FIND_DIALOG : IDD_ZUVI_REPLACE_DIALOG), pOwner))
        return FALSE;
    OnUpdateFindText();
    ApplyOptionFlags(dwFlags);
    OnBeforeShow();
    ShowWindow(SW_SHOWNORMAL);
    return TRUE;
}

void CZUVIFindReplaceDialogThemed::ApplyOptionFlags(DWORD dwFlags)
{
    const auto apply = [this](DWORD dwFlags, DWORD dwDisable, DWORD dwHide, std::initializer_list<int> ids)
    {
        // Either bit disables the controls, but just the hide bit also removes them from view.
        if ((dwFlags & (dwDisable | dwHide)) == 0)
            return;
        for (int nID : ids)
        {
            CWnd* pControl = GetDlgItem(nID);
            if (pControl == nullptr)
                continue;
            pControl->EnableWindow(FALSE);
            if ((dwFlags & dwHide) != 0)
                pControl->ShowWindow(SW_HIDE);
        }
    };
    apply(dwFlags, FR_NOUPDOWN, FR_HIDEUPDOWN,
          {IDC_ZUVI_DIRECTION_GROUP, IDC_ZUVI_DIRECTION_UP, IDC_ZUVI_DIRECTION_DOWN});
    apply(dwFlags, FR_NOMATCHCASE, FR_HIDEMATCHCASE, {IDC_ZUVI_MATCH_CASE});
    apply(dwFlags, FR_NOWHOLEWORD, FR_HIDEWHOLEWORD, {IDC_ZUVI_MATCH_WHOLE_WORD});
}

void CZUVIFindReplaceDialogThemed::DoDataExchange(CDataExchange* pDX)
{
    CZUVIDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ZUVI_FIND_TEXT, m_strFind);
    DDX_Check(pDX, IDC_ZUVI_MATCH_WHOLE_WORD, m_bMatchWholeWord);
    DDX_Check(pDX, IDC_ZUVI_MATCH_CASE, m_bMatchCase);
    DDX_Radio(pDX, IDC_ZUVI_DIRECTION_UP, m_nDirection);
    // Exchanged in replace mode alone, as the find dialog works without this field.
    if (!m_bFindOnly)
        DDX_Text(pDX, IDC_ZUVI_REPLACE_TEXT, m_strReplace);
}

void CZUVIFindReplaceDialogThemed::OnUpdateFindText()
{
    // Brings the members up to date with each edit; in find mode an empty search text then
    // disables the default button.
    UpdateData(TRUE);
    if (m_bFindOnly)
    {
        if (CWnd* pFindNext = GetDlgItem(IDOK))
            pFindNext->EnableWindow(!m_strFind.IsEmpty());
    }
}

void CZUVIFindReplaceDialogThemed::NotifyOwner(DWORD dwAction)
{
    UpdateData(TRUE);
    // Starts afresh, so no earlier action lingers. Replace with match case and direction down
    // gives 0x10 + 0x4 + 0x1 = 0x15.
    m_dwFlags = dwAction;
    if (m_bMatchCase)
        m_dwFlags |= FR_MATCHCASE;
    if (m_bMatchWholeWord)
        m_dwFlags |= FR_WHOLEWORD;
    if (m_nDirection == 1)
        m_dwFlags |= FR_DOWN;
    // The message carries no data, so the owner has to read the request from the dialog object,
    // whose members are complete by now.
    if (m_pOwner != nullptr && ::IsWindow(m_pOwner->GetSafeHwnd()))
        m_pOwner->SendMessage(ZUVI_DIALOG_FINDREPLACE_MSG, 0, 0);
}

void CZUVIFindReplaceDialogThemed::OnOK()
{
    // The base handler is not called, so the dialog stays open for the next search.
    NotifyOwner(FR_FINDNEXT);
}

void CZUVIFindReplaceDialogThemed::OnReplace()
{
    NotifyOwner(FR_REPLACE);
}

void CZUVIFindReplaceDialogThemed::OnReplaceAll()
{
    NotifyOwner(FR_REPLACEALL);
}

void CZUVIFindReplaceDialogThemed::OnCancel()
{
    // A modeless dialog has to be destroyed; the inherited handler would merely hide it.
    DestroyWindow();
}

void CZUVIFindReplaceDialogThemed::PostNcDestroy()
{
    delete this;
}
