/*
 * Runs dialogs made from templates and moves values between their controls and variables. DoModal
 * loads the template, disables the owner, creates the window through CreateDlgIndirect and stays
 * in RunModalLoop until EndDialog. During creation WM_INITDIALOG leads through AfxDlgProc to
 * OnInitDialog, which fills the controls with UpdateData(FALSE); OnOK reads them back with
 * UpdateData(TRUE). The DDX and DDV functions share a CDataExchange holding the direction and the
 * last control, so a DDV check must come right after the DDX call for its control. A refused value
 * ends the exchange by a thrown CUserException.
 */
#include "platform/mfc/MfcDialog.h"

#include <commctrl.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cwchar>
#include <limits>

#include "platform/border/CallBorder.h"
#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcHookedCreate.h"
#include "platform/mfc/MfcResources.h"
#include "platform/mfc/MfcWndEndWatch.h"

IMPLEMENT_DYNAMIC(CUserException, CSimpleException)
IMPLEMENT_DYNAMIC(CDialog, CWnd)

void AfxThrowUserException()
{
    // Thrown by pointer as MFC exceptions are, so the handler that ends it must call Delete.
    throw new CUserException;
}

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM)
{
    // FALSE leaves the message to the dialog manager's default processing.
    if (message != WM_INITDIALOG)
        return FALSE;
    return CallBorder(INT_PTR(TRUE),
                      [&]() -> INT_PTR
                      {
                          // Windows made by CWnd::CreateDlg need not be dialogs. For those the
                          // cast gives null, and TRUE lets the system set the initial focus.
                          CDialog* pDialog = DYNAMIC_DOWNCAST(CDialog, CWnd::FromHandlePermanent(hWnd));
                          return pDialog != nullptr ? pDialog->OnInitDialog() : TRUE;
                      });
}

// Returns the template in the module's memory, which nobody frees, or null if the resource cannot
// be found or loaded. hInst receives the module searched, which the window creation needs too.
static LPCDLGTEMPLATE LoadDialogTemplate(LPCTSTR lpszTemplateName, HINSTANCE& hInst)
{
    hInst = AfxFindResourceHandle(lpszTemplateName, RT_DIALOG);
    HRSRC hResource = ::FindResource(hInst, lpszTemplateName, RT_DIALOG);
    HGLOBAL hTemplate = hResource != nullptr ? ::LoadResource(hInst, hResource) : nullptr;
    return hTemplate != nullptr ? static_cast<LPCDLGTEMPLATE>(::LockResource(hTemplate)) : nullptr;
}

// --- template windows (dialogs and form views) ----------------------------------------------------

BOOL CWnd::CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst)
{
    // Every failure ends the object's part as a failed CreateEx does, a missing template included.
    if (lpDialogTemplate == nullptr)
    {
        PostNcDestroy();
        return FALSE;
    }
    if (hInst == nullptr)
        hInst = AfxGetResourceHandle();
    // Set before the window exists, because OnInitDialog runs during creation and may already end
    // the dialog; set later, this would wipe out its result.
    m_nModalResult = -1;
    return AfxCreateHooked(this,
                           [&] {
                               return ::CreateDialogIndirectParam(hInst, lpDialogTemplate, pParentWnd->GetSafeHwnd(),
                                                                  AfxDlgProc, 0);
                           }) != nullptr;
}

BOOL CWnd::CreateDlg(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    HINSTANCE hInst = nullptr;
    return CreateDlgIndirect(LoadDialogTemplate(lpszTemplateName, hInst), pParentWnd, hInst);
}

// Fills the list and combo boxes of a dialog from the strings stored beside its template. A dialog
// without such data is ordinary and gives TRUE; damaged data or a refused string gives FALSE, with
// the strings added so far left in place.
BOOL CWnd::ExecuteDlgInit(LPCTSTR lpszResourceName)
{
    // The resource type of dialog initialisation data.
    const LPCTSTR RT_DLGINIT = MAKEINTRESOURCE(240);
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_DLGINIT);
    HRSRC hResource = ::FindResource(hInst, lpszResourceName, RT_DLGINIT);
    if (hResource == nullptr)
        return TRUE;
    const auto* pData = static_cast<const BYTE*>(::LockResource(::LoadResource(hInst, hResource)));
    const DWORD dwSize = ::SizeofResource(hInst, hResource);
    if (pData == nullptr)
        return FALSE;
    // Records of: control id, 16-bit list message, byte count, that many bytes of ANSI text; a
    // control id of 0 ends the list. A record running past the resource ends it as damaged.
    constexpr WORD kOldListAddString = 0x0401;
    // These are the message numbers stored in the resource; they differ from the LB_ADDSTRING and
    // CB_ADDSTRING sent below.
    constexpr WORD kOldComboAddString = 0x0403;
    DWORD dwPos = 0;
    // Two bytes are enough here, as the closing 0 id may be the last thing in the resource. The
    // full 8-byte header is checked after that id is ruled out.
    while (dwPos + 2 <= dwSize)
    {
        WORD wID = 0, wMsg = 0;
        DWORD dwLen = 0;
        // Texts of odd length leave later records unaligned, so the fields are copied out instead
        // of read through typed pointers.
        memcpy(&wID, pData + dwPos, 2);
        if (wID == 0)
            return TRUE;
        if (dwPos + 8 > dwSize)
            return FALSE;
        memcpy(&wMsg, pData + dwPos + 2, 2);
        memcpy(&dwLen, pData + dwPos + 4, 4);
        dwPos += 8;
        // Written as a subtraction because dwPos + dwLen could overflow; the header check has made
        // sure that dwPos is not beyond dwSize.
        if (dwLen > dwSize - dwPos)
            return FALSE;
        // The text ends at its first zero byte or after dwLen bytes, so a record without a
        // terminator is not read past its end.
        const CStringA text(reinterpret_cast<const char*>(pData + dwPos),
                            int(strnlen(reinterpret_cast<const char*>(pData + dwPos), dwLen)));
        // A record with another message number gets 0 here and is stepped over without an error.
        const UINT message = wMsg == kOldListAddString ? LB_ADDSTRING : wMsg == kOldComboAddString ? CB_ADDSTRING : 0;
        if (message != 0 && SendDlgItemMessage(wID, message, 0, LPARAM(static_cast<LPCTSTR>(CString(text)))) < 0)
            return FALSE;
        // A record with 4 bytes of text takes 12 in all: 8 for the header, already added, and 4
        // here.
        dwPos += dwLen;
    }
    return TRUE;
}

// --- CDialog -----------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

// A numeric template also serves as the help identifier; the constructor that takes a name leaves
// that alone.
CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)), m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd)
{
}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_pParentWnd(pParentWnd)
{
}

// The derived part of the object is gone by now, so messages sent while the window is destroyed
// reach CDialog's handlers. A derived class that must see them has to destroy the window earlier.
CDialog::~CDialog()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

// Makes a modeless dialog: it returns once the window exists, and no loop is run here.
BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    m_lpszTemplateName = lpszTemplateName;
    // A help identifier set earlier is kept, and a template given by name has no number to offer.
    if (IS_INTRESOURCE(lpszTemplateName) && m_nIDHelp == 0)
        m_nIDHelp = UINT(reinterpret_cast<UINT_PTR>(lpszTemplateName));
    HINSTANCE hInst = nullptr;
    LPCDLGTEMPLATE lpTemplate = LoadDialogTemplate(lpszTemplateName, hInst);
    if (pParentWnd == nullptr)
        pParentWnd = AfxGetMainWnd();
    m_pParentWnd = pParentWnd;
    return CreateDlgIndirect(lpTemplate, pParentWnd, hInst);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd)
{
    if (pParentWnd == nullptr)
        pParentWnd = AfxGetMainWnd();
    m_pParentWnd = pParentWnd;
    return CreateDlgIndirect(lpDialogTemplate, pParentWnd, nullptr);
}

// Stores the pointer for DoModal, so the template's memory must stay valid until then. A template
// name, if there is one, takes precedence over it.
BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd)
{
    m_lpDialogTemplate = lpDialogTemplate;
    m_pParentWnd = pParentWnd;
    return TRUE;
}

// Returns the value given to EndDialog, or -1 if the template is missing or the window could not
// be created.
INT_PTR CDialog::DoModal()
{
    HINSTANCE hInst = AfxGetResourceHandle();
    LPCDLGTEMPLATE lpTemplate = m_lpDialogTemplate;
    if (m_lpszTemplateName != nullptr)
        lpTemplate = LoadDialogTemplate(m_lpszTemplateName, hInst);
    // Leaves before the owner is disabled, so there is nothing to undo.
    if (lpTemplate == nullptr)
        return -1;
    HWND hWndTop = nullptr;
    const HWND hWndParent = CWnd::GetSafeOwner(m_pParentWnd, &hWndTop)->GetSafeHwnd();
    // An owner that is already disabled, perhaps by another modal dialog, is left alone; otherwise
    // it would be enabled too early at the end. The desktop is not disabled either.
    const BOOL bEnableParent =
        hWndParent != nullptr && hWndParent != ::GetDesktopWindow() && ::IsWindowEnabled(hWndParent);
    if (bEnableParent)
        ::EnableWindow(hWndParent, FALSE);
    // A class that deletes itself with its window may end inside the creation (refused, or closed
    // and destroyed by its own OnInitDialog) and ends when its window goes: past those calls only
    // the watch and locals are read.
    const CWndEndWatch watch(this);
    m_bContinueModal = TRUE;  // EndDialog during OnInitDialog ends the dialog before its loop starts
    if (CreateDlgIndirect(lpTemplate, CWnd::FromHandle(hWndParent), hInst) && !watch.Ended())
    {
        if (m_bContinueModal)
            RunModalLoop(0x0004 | ((GetStyle() & DS_NOIDLEMSG) ? 0x0001 : 0));
        // Hidden but not yet destroyed: the owner has to be enabled and activated first. The
        // handle may be null here, as a handler can have destroyed the window.
        if (m_hWnd != nullptr)
            SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    }
    // Must come before DestroyWindow. If the owner were still disabled when the dialog goes, the
    // system would activate some other window, possibly another program's.
    if (bEnableParent)
        ::EnableWindow(hWndParent, TRUE);
    INT_PTR nResult = -1;
    if (!watch.Ended())
    {
        // The owner is activated only if the dialog is still active, so that a user who has moved
        // to another window is not pulled back.
        if (hWndParent != nullptr && ::GetActiveWindow() == m_hWnd)
            ::SetActiveWindow(hWndParent);
        // Read before DestroyWindow, since an object that deletes itself with its window is gone
        // after that call.
        nResult = m_nModalResult;
        DestroyWindow();
    }
    // Enables the window that GetSafeOwner reported through hWndTop; this is done even if the
    // dialog object has ended.
    if (hWndTop != nullptr)
        ::EnableWindow(hWndTop, TRUE);
    return nResult;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    // Has to run before Default, which leads to OnInitDialog and so to the filling of the
    // controls.
    PreInitDialog();
    return Default();  // the dialog manager calls OnInitDialog through AfxDlgProc
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    // An override that sets the focus itself must return FALSE, or the system moves the focus
    // again.
    return TRUE;  // the dialog manager puts the focus on the first control
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;  // the user was told; the dialog stays open
    EndDialog(IDOK);
}

// Skips UpdateData, so the variables keep the values they had and bad input does not stop the user
// from leaving.
void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

// Stops the modal loop, if one is on, and then has the system end the dialog. For a modeless
// dialog the system call merely hides the window, so such a dialog should override OnOK and
// OnCancel and call DestroyWindow.
void CDialog::EndDialog(int nResult)
{
    if (m_bContinueModal)
        EndModalLoop(nResult);
    ::EndDialog(m_hWnd, nResult);
}

void CDialog::NextDlgCtrl() const
{
    ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 0, 0);
}

void CDialog::PrevDlgCtrl() const
{
    ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 1, 0);
}

// The last argument of 1 says that wParam is a window handle and not a direction. Unlike a plain
// SetFocus, the message also keeps the default button's border right.
void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    ::SendMessage(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->GetSafeHwnd()), 1);
}

void CDialog::SetDefID(UINT nID)
{
    ::SendMessage(m_hWnd, DM_SETDEFID, nID, 0);
}

// The identifier is in the low word, with DC_HASDEFID in the high word; 0 means there is no
// default button.
DWORD CDialog::GetDefID() const
{
    return DWORD(::SendMessage(m_hWnd, DM_GETDEFID, 0, 0));
}

// Converts from dialog units, which depend on the dialog's font, to pixels, in place.
void CDialog::MapDialogRect(LPRECT lpRect) const
{
    ::MapDialogRect(m_hWnd, lpRect);
}

BOOL CDialog::PreTranslateInput(MSG* pMsg)
{
    const bool keyboard = pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST;
    const bool mouse = pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST;
    // IsDialogMessage handles Tab, the arrows, Enter and Esc. TRUE means it has already dispatched
    // the message, so the caller must not do so again.
    return (keyboard || mouse) && ::IsDialogMessage(m_hWnd, pMsg);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    // The base class goes first, so a message it claims is not taken for dialog navigation.
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    return PreTranslateInput(pMsg);
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // commands the dialog does not handle get a last chance at the thread (the application)
    if ((nCode != CN_COMMAND && UINT(nCode) != CN_UPDATE_COMMAND_UI) || nID == 0 || nID >= 0xF000)
        return FALSE;
    // Reached by command and update codes with identifiers from 1 to 0xEFFF.
    CWinThread* pThread = AfxGetThread();
    return pThread != nullptr && pThread->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// --- data exchange -----------------------------------------------------------------------------------

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND hWndCtrl = nullptr;
    m_pDlgWnd->GetDlgItem(nIDC, &hWndCtrl);
    if (hWndCtrl == nullptr)
        AfxThrowNotSupportedException();  // the template lacks the control the code names
    m_hWndLastControl = hWndCtrl;
    m_bEditLastControl = FALSE;
    return hWndCtrl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND hWndCtrl = PrepareCtrl(nIDC);
    // Must follow PrepareCtrl, which resets the flag.
    m_bEditLastControl = TRUE;
    return hWndCtrl;
}

// Does not return: it throws, and the callers rely on that to leave their variable unchanged. When
// saving, it first puts the focus on the last control and selects an edit's whole text, ready for
// retyping.
void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_hWndLastControl != nullptr)
    {
        ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl)
            ::SendMessage(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

// Reads a window's text. ReleaseBuffer is needed because the reported length may be more than what
// is then copied.
static CString WindowText(HWND hWnd)
{
    CString text;
    const int length = ::GetWindowTextLength(hWnd);
    ::GetWindowText(hWnd, text.GetBufferSetLength(length), length + 1);
    text.ReleaseBuffer();
    return text;
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = WindowText(hWndCtrl);
    else
        ::SetWindowText(hWndCtrl, value);
}

// Reads a whole number from the control; anything else but surrounding blanks is refused.
template <typename T>
static void ExchangeInteger(CDataExchange* pDX, int nIDC, T& value, bool isSigned, LPCTSTR formatText)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate)
    {
        CString text;
        // The value passes through variable arguments, so formatText must fit T exactly: %d for
        // int, %lu for DWORD.
        text.Format(formatText, value);
        ::SetWindowText(hWndCtrl, text);
        return;
    }
    CString text = WindowText(hWndCtrl);
    text.Trim();
    wchar_t* end = nullptr;
    errno = 0;
    // An unsigned value above the largest long long turns negative in the cast and so fails the
    // lower bound of 0 below.
    const long long parsed = isSigned ? wcstoll(text, &end, 10) : static_cast<long long>(wcstoull(text, &end, 10));
    const bool inRange = parsed >= static_cast<long long>(std::numeric_limits<T>::min()) &&
                         parsed <= static_cast<long long>(std::numeric_limits<T>::max());
    // wcstoull accepts a minus sign and wraps round: "-18446744073709551615" would come out as 1
    // and pass the range check.
    const bool negativeUnsigned = !isSigned && text.Find(_T('-')) >= 0;
    // A parse that stops early leaves end on the offending character, so "12x" is refused at the
    // x.
    if (text.IsEmpty() || *end != 0 || errno == ERANGE || !inRange || negativeUnsigned)
    {
        AfxMessageBox(isSigned ? _T("Please enter an integer.") : _T("Please enter a positive integer."),
                      MB_ICONEXCLAMATION);
        pDX->Fail();
    }
    value = static_cast<T>(parsed);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    ExchangeInteger(pDX, nIDC, value, true, _T("%d"));
}
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    ExchangeInteger(pDX, nIDC, value, false, _T("%u"));
}
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    ExchangeInteger(pDX, nIDC, value, true, _T("%ld"));
}
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value)
{
    ExchangeInteger(pDX, nIDC, value, false, _T("%lu"));
}
// Goes through an int, as the shared code has no short format. An entry of 70000 fits an int and
// is refused by the check here.
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, short& value)
{
    int wide = value;
    ExchangeInteger(pDX, nIDC, wide, true, _T("%d"));
    if (wide < SHRT_MIN || wide > SHRT_MAX)
    {
        AfxMessageBox(_T("Please enter an integer."), MB_ICONEXCLAMATION);
        pDX->Fail();
    }
    value = short(wide);
}
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value)
{
    UINT wide = value;
    ExchangeInteger(pDX, nIDC, wide, false, _T("%u"));
    // An entry of 300 is a valid UINT, so the narrower limit has to be tested before the cast.
    // When loading, wide still holds a BYTE and passes.
    if (wide > 255)
    {
        AfxMessageBox(_T("Please enter an integer between 0 and 255."), MB_ICONEXCLAMATION);
        pDX->Fail();
    }
    value = BYTE(wide);
}

// Shows a number with the given count of significant digits, or reads one back; a refused entry
// leaves value as it was.
static void ExchangeFloating(CDataExchange* pDX, int nIDC, double& value, int digits)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate)
    {
        CString text;
        text.Format(_T("%.*g"), digits, value);
        ::SetWindowText(hWndCtrl, text);
        return;
    }
    CString text = WindowText(hWndCtrl);
    text.Trim();
    wchar_t* end = nullptr;
    errno = 0;
    const double parsed = wcstod(text, &end);
    if (text.IsEmpty() || *end != 0 || errno == ERANGE)
    {
        AfxMessageBox(_T("Please enter a number."), MB_ICONEXCLAMATION);
        pDX->Fail();
    }
    value = parsed;
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    ExchangeFloating(pDX, nIDC, value, DBL_DIG);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    // The six digits of FLT_DIG hide the noise of widening: 0.1f becomes about 0.100000001 as a
    // double but is shown as 0.1.
    double wide = value;
    ExchangeFloating(pDX, nIDC, wide, FLT_DIG);
    // An entry of 1e39 is a fine double but beyond the float range, so it is refused before the
    // cast.
    if (pDX->m_bSaveAndValidate && (wide > FLT_MAX || wide < -FLT_MAX))
    {
        AfxMessageBox(_T("Please enter a number."), MB_ICONEXCLAMATION);
        pDX->Fail();
    }
    value = float(wide);
}

// The value is 0 for unchecked, 1 for checked and 2 for indeterminate; anything outside that range
// is shown as unchecked.
void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = int(::SendMessage(hWndCtrl, BM_GETCHECK, 0, 0));
    else
        ::SendMessage(hWndCtrl, BM_SETCHECK, value >= 0 && value <= 2 ? value : 0, 0);
}

void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    // nIDC is the first button of a group: the value is the index of the checked one, -1 for none
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int button = 0;
    do
    {
        // Other controls in the group take no index: in a run of radio button, label, radio
        // button, the second button is number 1.
        if (::SendMessage(hWndCtrl, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
        {
            if (pDX->m_bSaveAndValidate)
            {
                if (::SendMessage(hWndCtrl, BM_GETCHECK, 0, 0) != 0)
                    value = button;
            }
            else
                ::SendMessage(hWndCtrl, BM_SETCHECK, button == value, 0);
            ++button;
        }
        // Steps in tab order to the next sibling. The walk ends at the next control with WS_GROUP,
        // so the control after the last button needs that style.
        hWndCtrl = ::GetWindow(hWndCtrl, GW_HWNDNEXT);
    } while (hWndCtrl != nullptr && !(::GetWindowLongPtr(hWndCtrl, GWL_STYLE) & WS_GROUP));
}

// An index of -1 means no selection in both directions.
void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = int(::SendMessage(hWndCtrl, CB_GETCURSEL, 0, 0));
    else
        ::SendMessage(hWndCtrl, CB_SETCURSEL, WPARAM(index), 0);
}

static CString ComboItemText(HWND hWndCtrl, int index)
{
    CString text;
    const int length = int(::SendMessage(hWndCtrl, CB_GETLBTEXTLEN, WPARAM(index), 0));
    // Leaves out both an empty item and CB_ERR for a bad index; either gives an empty string.
    if (length > 0)
    {
        ::SendMessage(hWndCtrl, CB_GETLBTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text.GetBufferSetLength(length)));
        text.ReleaseBuffer();
    }
    return text;
}

// Shared by the two string exchanges, which differ in findMessage: CB_FINDSTRING takes the first
// item that begins with the value, so "Red" may select "Reddish", while CB_FINDSTRINGEXACT wants
// the whole text.
static void ExchangeComboString(CDataExchange* pDX, int nIDC, CString& value, UINT findMessage)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    // The low two style bits hold the kind of combo box. A drop-down list has no edit field, so
    // its text comes from the selected item.
    const bool dropList = (::GetWindowLongPtr(hWndCtrl, GWL_STYLE) & 0x3) == CBS_DROPDOWNLIST;
    if (pDX->m_bSaveAndValidate)
    {
        if (dropList)
        {
            const int index = int(::SendMessage(hWndCtrl, CB_GETCURSEL, 0, 0));
            value = index != CB_ERR ? ComboItemText(hWndCtrl, index) : CString();
        }
        else
            value = WindowText(hWndCtrl);
        return;
    }
    const int index =
        int(::SendMessage(hWndCtrl, findMessage, WPARAM(-1), reinterpret_cast<LPARAM>(value.GetString())));
    if (index != CB_ERR)
        ::SendMessage(hWndCtrl, CB_SETCURSEL, WPARAM(index), 0);
    else if (!dropList)
        ::SetWindowText(hWndCtrl, value);  // an editable box shows a value that is not listed
    else
        ::SendMessage(hWndCtrl, CB_SETCURSEL, WPARAM(-1), 0);
}

void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    ExchangeComboString(pDX, nIDC, value, CB_FINDSTRING);
}

void AFXAPI DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    ExchangeComboString(pDX, nIDC, value, CB_FINDSTRINGEXACT);
}

void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = int(::SendMessage(hWndCtrl, LB_GETCURSEL, 0, 0));
    else
        ::SendMessage(hWndCtrl, LB_SETCURSEL, WPARAM(index), 0);
}

// Saves the selected item's text, or an empty string if there is none. Loading selects the first
// item that begins with the value and clears the selection if none does.
void AFXAPI DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        const int index = int(::SendMessage(hWndCtrl, LB_GETCURSEL, 0, 0));
        value.Empty();
        if (index != LB_ERR)
        {
            const int length = int(::SendMessage(hWndCtrl, LB_GETTEXTLEN, WPARAM(index), 0));
            ::SendMessage(hWndCtrl, LB_GETTEXT, WPARAM(index),
                          reinterpret_cast<LPARAM>(value.GetBufferSetLength(length)));
            value.ReleaseBuffer();
        }
        return;
    }
    const int index =
        int(::SendMessage(hWndCtrl, LB_FINDSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(value.GetString())));
    ::SendMessage(hWndCtrl, LB_SETCURSEL, index != LB_ERR ? WPARAM(index) : WPARAM(-1), 0);
}

// Moves the position alone; the scroll bar's range must have been set before loading.
void AFXAPI DDX_Scroll(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ::GetScrollPos(hWndCtrl, SB_CTL);
    else
        ::SetScrollPos(hWndCtrl, SB_CTL, value, TRUE);
}

// The slider keeps a position within its range, so set the range before loading.
void AFXAPI DDX_Slider(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = int(::SendMessage(hWndCtrl, TBM_GETPOS, 0, 0));
    else
        ::SendMessage(hWndCtrl, TBM_SETPOS, TRUE, value);
}

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // The exchange runs again with each UpdateData, but a control is attached just once; the
    // direction does not matter here.
    if (rControl.m_hWnd != nullptr)
        return;
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(hWndCtrl))
        AfxThrowNotSupportedException();  // already owned by another object
}

// --- validation ------------------------------------------------------------------------------------

void AFXAPI DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (pDX->m_bSaveAndValidate && value.GetLength() > nChars)
    {
        CString text;
        text.Format(_T("Please enter no more than %d characters."), nChars);
        AfxMessageBox(text, MB_ICONEXCLAMATION);
        pDX->Fail();
    }
    else if (!pDX->m_bSaveAndValidate && pDX->m_hWndLastControl != nullptr && pDX->m_bEditLastControl)
    {
        ::SendMessage(pDX->m_hWndLastControl, EM_LIMITTEXT, WPARAM(nChars), 0);
    }
}

// Both bounds are allowed: with 1 and 10, an entry of 10 passes and 11 is refused. Nothing is
// checked when loading, so a variable out of range is shown as it is. The format must have two
// places of type T.
template <typename T>
static void ValidateRange(CDataExchange* pDX, T value, T minVal, T maxVal, LPCTSTR format)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString text;
    text.Format(format, minVal, maxVal);
    AfxMessageBox(text, MB_ICONEXCLAMATION);
    pDX->Fail();
}

void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    ValidateRange(pDX, value, minVal, maxVal, _T("Please enter an integer between %d and %d."));
}

void AFXAPI DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    ValidateRange(pDX, value, minVal, maxVal, _T("Please enter an integer between %u and %u."));
}

void AFXAPI DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal)
{
    ValidateRange(pDX, value, minVal, maxVal, _T("Please enter an integer between %ld and %ld."));
}

// A NaN fails both comparisons in ValidateRange and is refused. The message shows the bounds with
// the six significant digits of %g.
void AFXAPI DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal)
{
    ValidateRange(pDX, value, minVal, maxVal, _T("Please enter a number between %g and %g."));
}
