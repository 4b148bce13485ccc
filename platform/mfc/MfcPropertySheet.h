#pragma once
// Property sheets and their pages on the system's property sheet: each page is a CDialog from a
// template, attached at creation like any window; the sheet's notifications become the page's
// virtuals (OnSetActive, OnKillActive, OnApply...).

#include <windows.h>
#include <prsht.h>

#include <vector>

#include "platform/mfc/MfcDialog.h"
#include "platform/mfc/MfcResourceIds.h"

class CPropertySheet;

class CPropertyPage : public CDialog
{
    DECLARE_DYNAMIC(CPropertyPage)
public:
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0, DWORD dwSize = sizeof(PROPSHEETPAGE));
    explicit CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption = 0, DWORD dwSize = sizeof(PROPSHEETPAGE));

    PROPSHEETPAGE m_psp{};

    // Marks the page changed (the sheet enables Apply) or unchanged.
    void SetModified(BOOL bChanged = TRUE);
    CPropertySheet* GetParentSheet() const;

    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    virtual BOOL OnApply();
    virtual void OnReset();
    virtual BOOL OnQueryCancel() { return TRUE; }
    virtual LRESULT OnWizardBack() { return 0; }
    virtual LRESULT OnWizardNext() { return 0; }
    virtual BOOL OnWizardFinish() { return TRUE; }
    void OnOK() override {}
    void OnCancel() override {}
    // Ctrl+Tab, Ctrl+PageUp and Ctrl+PageDown go to the sheet (page changes), the rest to the page.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void Construct(LPCTSTR lpszTemplateName, UINT nIDCaption, DWORD dwSize);
    static UINT CALLBACK PageCallback(HWND hWnd, UINT message, LPPROPSHEETPAGE ppsp);

    CString m_strCaption;
    BOOL m_bFirstSetActive = TRUE;
};

class CPropertySheet : public CWnd
{
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet() : CPropertySheet(_T("")) {}
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    PROPSHEETHEADER m_psh{};

    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const { return int(m_pages.size()); }
    CPropertyPage* GetPage(int nPage) const { return m_pages[size_t(nPage)]; }
    int GetPageIndex(CPropertyPage* pPage) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }
    void SetTitle(LPCTSTR lpszText, UINT nStyle = 0);
    CWnd* GetTabControl() const { return CWnd::FromHandle(HWND(SendMessage(PSM_GETTABCONTROL))); }
    void SetWizardMode() { m_psh.dwFlags |= PSH_WIZARD; }
    // Whether the tab row may wrap into several rows; set before the window exists.
    void EnableStackedTabs(BOOL bStacked) { m_bStacked = bStacked; }
    void SetWizardButtons(DWORD dwFlags) { PostMessage(PSM_SETWIZBUTTONS, 0, LPARAM(dwFlags)); }
    void SetFinishText(LPCTSTR lpszText) { SendMessage(PSM_SETFINISHTEXT, 0, LPARAM(lpszText)); }
    void PressButton(int nButton) { PostMessage(PSM_PRESSBUTTON, WPARAM(nButton)); }
    void EndDialog(int nEndID);

    // Runs the sheet modally; IDOK when it was accepted (ID_WIZFINISH for a wizard), else IDCANCEL.
    virtual INT_PTR DoModal();
    // A modeless sheet (no OK and Cancel buttons unless asked for with the style).
    virtual BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = DWORD(-1), DWORD dwExStyle = 0);
    virtual BOOL OnInitDialog() { return TRUE; }
    // The sheet's keyboard interface (Tab between controls, Ctrl+Tab between pages) for a modeless sheet.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CWnd* m_pParentWnd = nullptr;

private:
    void BuildHeader(CWnd* pParentWnd);
    static int CALLBACK SheetCallback(HWND hWnd, UINT message, LPARAM lParam);

    std::vector<CPropertyPage*> m_pages;
    std::vector<PROPSHEETPAGE> m_pageHeaders;
    CString m_strCaption;
    UINT m_nStartPage = 0;
    BOOL m_bModeless = FALSE;
    BOOL m_bStacked = TRUE;
};
