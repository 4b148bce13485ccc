/*
 * Drives the Windows property sheet control, which owns the tabs, buttons and page switching,
 * while these objects supply templates, titles and answers. BuildHeader copies the pages' headers
 * into one array, which DoModal or Create passes to PropertySheet; creation hooks attach the new
 * windows to their objects. Notifications to a page arrive in its OnNotify and go on to the
 * virtual handlers. Before the sheet has a window its methods change stored values that
 * BuildHeader reads later; afterwards they send messages to the control.
 */
#include "platform/mfc/MfcPropertySheet.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/border/CallBorder.h"
#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcHookedCreate.h"
#include "platform/mfc/MfcResources.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

// --- page ------------------------------------------------------------------------------------------

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption, DWORD dwSize)
{
    Construct(MAKEINTRESOURCE(nIDTemplate), nIDCaption, dwSize);
}

CPropertyPage::CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption, DWORD dwSize)
{
    Construct(lpszTemplateName, nIDCaption, dwSize);
}

void CPropertyPage::Construct(LPCTSTR lpszTemplateName, UINT nIDCaption, DWORD dwSize)
{
    m_lpszTemplateName = lpszTemplateName;
    // A numeric template id serves as the help id too; a template given by name has no number to
    // use.
    if (IS_INTRESOURCE(lpszTemplateName))
        m_nIDHelp = UINT(reinterpret_cast<UINT_PTR>(lpszTemplateName));
    // A caller may ask for a smaller layout but cannot claim more bytes than the structure has.
    m_psp.dwSize = std::min<DWORD>(dwSize, sizeof(PROPSHEETPAGE));
    m_psp.dwFlags = PSP_USECALLBACK;
    m_psp.hInstance = AfxFindResourceHandle(lpszTemplateName, RT_DIALOG);
    m_psp.pszTemplate = lpszTemplateName;
    m_psp.pfnDlgProc = AfxDlgProc;
    // PageCallback is static and receives only the header, so the object travels in lParam.
    m_psp.lParam = reinterpret_cast<LPARAM>(this);
    m_psp.pfnCallback = PageCallback;
    if (nIDCaption != 0 && m_strCaption.LoadString(nIDCaption))
    {
        // The title points into the caption's own buffer, which therefore has to outlive the
        // header's use.
        m_psp.pszTitle = m_strCaption;
        m_psp.dwFlags |= PSP_USETITLE;
    }
}

UINT CALLBACK CPropertyPage::PageCallback(HWND, UINT message, LPPROPSHEETPAGE ppsp)
{
    // the sheet is about to create the page's window: attach it to its object as it is made; a page
    // that cannot be attached is not created
    return CallBorder(UINT(FALSE),
                      [&]
                      {
                          if (message == PSPCB_CREATE)
                              AfxHookWindowCreate(reinterpret_cast<CPropertyPage*>(ppsp->lParam));
                          return UINT(TRUE);
                      });
}

CPropertySheet* CPropertyPage::GetParentSheet() const
{
    CWnd* pParent = CWnd::FromHandlePermanent(::GetParent(m_hWnd));
    return pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CPropertySheet))
               ? static_cast<CPropertySheet*>(pParent)
               : nullptr;
}

void CPropertyPage::SetModified(BOOL bChanged)
{
    HWND hWndSheet = ::GetParent(m_hWnd);
    if (hWndSheet != nullptr)
        ::SendMessage(hWndSheet, bChanged ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

BOOL CPropertyPage::OnSetActive()
{
    // the first activation follows OnInitDialog, which showed the data already
    if (m_bFirstSetActive)
        m_bFirstSetActive = FALSE;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    return UpdateData(TRUE);  // invalid data keeps the page
}

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

BOOL CPropertyPage::PreTranslateMessage(MSG* pMsg)
{
    // Ctrl with Tab, Page Up or Page Down switches pages, which is the sheet's business. It is
    // asked first because the page's own dialog handling would take Tab as a move between
    // controls.
    const BOOL bSheetKey = pMsg->message == WM_KEYDOWN && ::GetKeyState(VK_CONTROL) < 0 &&
                           (pMsg->wParam == VK_TAB || pMsg->wParam == VK_PRIOR || pMsg->wParam == VK_NEXT);
    HWND hWndSheet = ::GetParent(m_hWnd);
    if (bSheetKey && hWndSheet != nullptr && ::SendMessage(hWndSheet, PSM_ISDIALOGMESSAGE, 0, LPARAM(pMsg)))
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    // Notifications from the page's own controls take the ordinary route; only the sheet's are
    // answered here.
    if (pNMHDR->hwndFrom != ::GetParent(m_hWnd))
        return CDialog::OnNotify(wParam, lParam, pResult);
    // The control reads the answers in different senses. For leaving a page, cancelling and
    // finishing a nonzero result refuses, hence the negations; the wizard's Next and Back results
    // pass through unchanged.
    switch (pNMHDR->code)
    {
    case PSN_SETACTIVE:
        *pResult = OnSetActive() ? 0 : -1;
        break;
    case PSN_KILLACTIVE:
        *pResult = !OnKillActive();
        break;
    case PSN_APPLY:
        *pResult = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
        break;
    case PSN_RESET:
        OnReset();
        *pResult = 0;
        break;
    case PSN_QUERYCANCEL:
        *pResult = !OnQueryCancel();
        break;
    case PSN_WIZNEXT:
        *pResult = OnWizardNext();
        break;
    case PSN_WIZBACK:
        *pResult = OnWizardBack();
        break;
    case PSN_WIZFINISH:
        *pResult = !OnWizardFinish();
        break;
    default:
        return CDialog::OnNotify(wParam, lParam, pResult);
    }
    // a dialog answers notifications through its message result as well
    ::SetWindowLongPtr(m_hWnd, DWLP_MSGRESULT, *pResult);
    return TRUE;
}

// --- sheet -----------------------------------------------------------------------------------------

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_pParentWnd(pParentWnd), m_nStartPage(iSelectPage)
{
    m_strCaption.LoadString(nIDCaption);
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_pParentWnd(pParentWnd), m_strCaption(pszCaption), m_nStartPage(iSelectPage)
{
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    m_pages.push_back(pPage);
    // Without a window the list is enough, since BuildHeader reads it later; a live sheet has to
    // be told as well.
    if (m_hWnd != nullptr)
    {
        HPROPSHEETPAGE hPage = ::CreatePropertySheetPage(&pPage->m_psp);
        if (hPage != nullptr)
            SendMessage(PSM_ADDPAGE, 0, reinterpret_cast<LPARAM>(hPage));
    }
}

void CPropertySheet::RemovePage(CPropertyPage* pPage)
{
    const int index = GetPageIndex(pPage);
    if (index >= 0)
        RemovePage(index);
}

void CPropertySheet::RemovePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return;
    // The list mirrors the control's page order, so the same index is removed from both.
    if (m_hWnd != nullptr)
        SendMessage(PSM_REMOVEPAGE, WPARAM(nPage));
    m_pages.erase(m_pages.begin() + nPage);
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const
{
    auto found = std::find(m_pages.begin(), m_pages.end(), pPage);
    return found == m_pages.end() ? -1 : int(found - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    // Before creation this is the page the sheet would open on, limited as in BuildHeader: start
    // page 5 of three pages gives index 2.
    if (m_hWnd == nullptr)
        return m_pages.empty() ? nullptr : m_pages[std::min<size_t>(m_nStartPage, m_pages.size() - 1)];
    HWND hPage = HWND(SendMessage(PSM_GETCURRENTPAGEHWND));
    for (CPropertyPage* pPage : m_pages)
    {
        if (pPage->m_hWnd == hPage)
            return pPage;
    }
    return nullptr;
}

int CPropertySheet::GetActiveIndex() const
{
    return GetPageIndex(GetActivePage());
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (m_hWnd == nullptr)
    {
        // A negative index becomes 0; one that is too high is kept here and limited when it is
        // used.
        m_nStartPage = UINT(std::max(0, nPage));
        return TRUE;
    }
    return BOOL(SendMessage(PSM_SETCURSEL, WPARAM(nPage)));
}

void CPropertySheet::SetTitle(LPCTSTR lpszText, UINT nStyle)
{
    m_strCaption = lpszText;
    if (m_hWnd != nullptr)
        SendMessage(PSM_SETTITLE, nStyle, reinterpret_cast<LPARAM>(lpszText));
    else
        m_psh.dwFlags = (m_psh.dwFlags & ~PSH_PROPTITLE) | (nStyle & PSH_PROPTITLE);
}

void CPropertySheet::EndDialog(int nEndID)
{
    // A modal sheet ends through its own button, so that its pages get their apply or cancel
    // notices and PropertySheet returns. Posting lets the current handler finish first.
    if (m_bModeless)
        DestroyWindow();
    else
        PostMessage(PSM_PRESSBUTTON, nEndID == IDOK ? PSBTN_OK : PSBTN_CANCEL);
}

namespace
{
// The window style a child sheet being created asks for; its dialog template takes it before the
// window exists, so that the sheet is a child of its parent from the start.
thread_local DWORD t_dwChildSheetStyle = 0;

void MakeChildTemplate(LPARAM lParam)
{
    if (t_dwChildSheetStyle == 0 || lParam == 0)
        return;
    // An extended template starts with version 1 and signature 0xFFFF; its style follows its help id
    // and extended style.
    auto* pWords = reinterpret_cast<WORD*>(lParam);
    // In an extended template words 0 and 1 are version and signature, 2 and 3 the help id, 4 and
    // 5 the extended style, 6 and 7 the style. The older form begins with the style, followed by
    // the extended style at word 2.
    DWORD* pStyle = pWords[1] == 0xFFFF ? reinterpret_cast<DWORD*>(pWords + 6) : reinterpret_cast<DWORD*>(pWords);
    DWORD* pExStyle = pWords[1] == 0xFFFF ? reinterpret_cast<DWORD*>(pWords + 4) : reinterpret_cast<DWORD*>(pWords + 2);
    // The low 16 bits are dialog flags and are kept, apart from the two that do not suit a child;
    // the high 16 bits come from the requested window style.
    const DWORD dwDialogFlags = *pStyle & 0xFFFF & ~DWORD(DS_MODALFRAME | DS_CONTEXTHELP);
    *pStyle = (t_dwChildSheetStyle & 0xFFFF0000) | dwDialogFlags | DS_CONTROL;
    *pExStyle = 0;
}
}  // namespace

int CALLBACK CPropertySheet::SheetCallback(HWND hWnd, UINT message, LPARAM lParam)
{
    // At this stage there is no window yet, only the template in memory, so its style can still be
    // changed.
    if (message == PSCB_PRECREATE)
        MakeChildTemplate(lParam);
    if (message == PSCB_INITIALIZED)
    {
        CallBorder(
            [&]
            {
                // The lookup succeeds because the creation hook has already attached the sheet's
                // window to its object.
                auto* pSheet = DYNAMIC_DOWNCAST(CPropertySheet, CWnd::FromHandlePermanent(hWnd));
                if (pSheet == nullptr)
                    return;
                if (!pSheet->m_bStacked)
                    ::SetWindowLongPtr(PropSheet_GetTabControl(hWnd), GWL_STYLE,
                                       ::GetWindowLongPtr(PropSheet_GetTabControl(hWnd), GWL_STYLE) & ~TCS_MULTILINE);
                pSheet->OnInitDialog();
            });
    }
    return 0;
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    // A modal sheet runs its own message loop; a modeless one gets its keyboard handling only if
    // messages are passed on here.
    return m_bModeless && BOOL(SendMessage(PSM_ISDIALOGMESSAGE, 0, LPARAM(pMsg)));
}

void CPropertySheet::BuildHeader(CWnd* pParentWnd)
{
    // The header will point into this array, so the array must not change until PropertySheet has
    // read it.
    m_pageHeaders.clear();
    for (CPropertyPage* pPage : m_pages)
        m_pageHeaders.push_back(pPage->m_psp);
    m_psh.dwSize = sizeof(m_psh);
    m_psh.dwFlags |= PSH_PROPSHEETPAGE | PSH_USECALLBACK;
    m_psh.hwndParent = pParentWnd->GetSafeHwnd();
    m_psh.hInstance = AfxGetResourceHandle();
    m_psh.pszCaption = m_strCaption;
    m_psh.nPages = UINT(m_pageHeaders.size());
    // With no pages the limit is 0, as nPages - 1 would wrap round to a huge number.
    m_psh.nStartPage = std::min<UINT>(m_nStartPage, m_psh.nPages > 0 ? m_psh.nPages - 1 : 0);
    m_psh.ppsp = m_pageHeaders.data();
    m_psh.pfnCallback = SheetCallback;
}

INT_PTR CPropertySheet::DoModal()
{
    m_bModeless = FALSE;
    HWND hWndTop = nullptr;
    CWnd* pParent = CWnd::GetSafeOwner(m_pParentWnd, &hWndTop);
    BuildHeader(pParent);
    // The flags persist between calls, so a modeless flag from an earlier Create is removed.
    m_psh.dwFlags &= ~PSH_MODELESS;
    // A sheet that deletes itself with its window has ended when the call returns: nothing of it is
    // read afterwards.
    const INT_PTR nDone = (m_psh.dwFlags & PSH_WIZARD) ? ID_WIZFINISH : IDOK;
    // the sheet's own window is the first one the call creates: attach it to this object
    AfxHookWindowCreate(this);
    const INT_PTR result = ::PropertySheet(&m_psh);
    // If the call made no window, a hook left in place could attach this object to an unrelated
    // one.
    AfxUnhookWindowCreate();
    if (hWndTop != nullptr)
        ::EnableWindow(hWndTop, TRUE);
    // Zero for a cancelled sheet and -1 for a failure both come back as IDCANCEL.
    return result > 0 ? nDone : IDCANCEL;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
    m_bModeless = TRUE;
    BuildHeader(pParentWnd != nullptr ? pParentWnd : AfxGetMainWnd());
    m_psh.dwFlags |= PSH_MODELESS;
    // A style of -1 asks for the default; only a child style has to reach the template before
    // creation.
    t_dwChildSheetStyle = dwStyle != DWORD(-1) && (dwStyle & WS_CHILD) != 0 ? dwStyle : 0;
    const HWND hWnd = AfxCreateHooked(this,
                                      [this]
                                      {
                                          const INT_PTR result = ::PropertySheet(&m_psh);
                                          // A modeless sheet's result is its window handle; 0 and
                                          // -1 become null.
                                          return result > 0 ? reinterpret_cast<HWND>(result) : nullptr;
                                      });
    // Cleared at once, so that the next sheet on this thread keeps its own template style.
    t_dwChildSheetStyle = 0;
    if (hWnd == nullptr)
        return FALSE;
    // Removing all bits first makes the given style replace the old one instead of adding to it.
    if (dwStyle != DWORD(-1))
        ModifyStyle(DWORD(-1), dwStyle);
    if (dwExStyle != 0)
        ModifyStyleEx(0, dwExStyle);
    return TRUE;
}
