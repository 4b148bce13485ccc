// A modal property sheet over two pages from the test resources: the pages are attached to their
// objects, exchange their data, and hear the sheet's notifications; a modeless sheet that deletes
// itself is deleted exactly once however its creation fails.

#include <gtest/gtest.h>

#include "platform/mfc/Mfc.h"
#include "tests/mfc/WindowTestResources.h"

namespace
{
class CNamePage : public CPropertyPage
{
public:
    CNamePage() : CPropertyPage(IDD_PAGE_NAME) {}
    CString m_name = _T("before");
    int m_applied = 0;
    int m_activations = 0;

    BOOL OnSetActive() override
    {
        ++m_activations;
        // what a user does: edit the field, then press OK
        SetDlgItemText(IDC_NAME, _T("after"));
        GetParentSheet()->PressButton(PSBTN_OK);
        return CPropertyPage::OnSetActive();
    }
    BOOL OnApply() override
    {
        ++m_applied;
        return CPropertyPage::OnApply();
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_NAME, m_name); }
};

class CFlagPage : public CPropertyPage
{
public:
    CFlagPage() : CPropertyPage(IDD_PAGE_FLAG) {}
    int m_applied = 0;
    BOOL OnApply() override
    {
        ++m_applied;
        return TRUE;
    }
};

TEST(PropertySheetTest, PagesExchangeDataAndApplyWhenTheSheetIsAccepted)
{
    CPropertySheet sheet(_T("Settings"));
    CFlagPage flagPage;
    CNamePage namePage;
    sheet.AddPage(&flagPage);
    sheet.AddPage(&namePage);
    sheet.SetActivePage(1);
    EXPECT_EQ(sheet.GetActivePage(), &namePage) << "before the sheet exists: the start page";

    EXPECT_EQ(sheet.DoModal(), IDOK);

    EXPECT_EQ(namePage.m_activations, 1);
    EXPECT_EQ(namePage.m_name, CString(_T("after"))) << "the page's data came back on OK";
    EXPECT_EQ(namePage.m_applied, 1);
    EXPECT_EQ(flagPage.m_applied, 0) << "a page never shown is never created nor applied";
    EXPECT_EQ(namePage.m_hWnd, nullptr);
    EXPECT_EQ(sheet.m_hWnd, nullptr);
}
// A modeless sheet that deletes itself with its window, as a tool sheet does, counting deletions;
// it can refuse its window's creation.
class CSelfDeletingSheet : public CPropertySheet
{
public:
    CSelfDeletingSheet(int& nDeleted, bool bRefuseCreate)
        : CPropertySheet(_T("Tools")), m_nDeleted(nDeleted), m_bRefuseCreate(bRefuseCreate)
    {
        AddPage(&m_page);
    }
    ~CSelfDeletingSheet() override { ++m_nDeleted; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CREATE && m_bRefuseCreate)
            return -1;
        return CPropertySheet::WindowProc(message, wParam, lParam);
    }
    void PostNcDestroy() override { delete this; }

private:
    CFlagPage m_page;
    int& m_nDeleted;
    bool m_bRefuseCreate;
};

TEST(PropertySheetTest, AFailedModelessSheetIsCleanedUpOnce)
{
    // A parent that is gone by the time the sheet is made: the window fails before it exists.
    CWnd goneParent;
    goneParent.Attach(::CreateWindowEx(0, _T("STATIC"), _T(""), WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                       AfxGetInstanceHandle(), nullptr));
    ::DestroyWindow(goneParent.m_hWnd);
    struct Case
    {
        CWnd* pParent;
        bool bRefuseCreate;
        bool bOpens;
        const char* what;
    };
    for (const Case& c :
         {Case{nullptr, true, false, "the window refuses WM_CREATE"},
          Case{&goneParent, false, false, "the parent window is gone"}, Case{nullptr, false, true, "it opens"}})
    {
        int nDeleted = 0;
        auto* pSheet = new CSelfDeletingSheet(nDeleted, c.bRefuseCreate);
        const BOOL bCreated = pSheet->Create(c.pParent, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0);
        EXPECT_EQ(bCreated != FALSE, c.bOpens) << c.what;
        if (bCreated)
        {
            EXPECT_EQ(nDeleted, 0) << c.what;
            pSheet->DestroyWindow();
        }
        EXPECT_EQ(nDeleted, 1) << c.what;
    }
    goneParent.Detach();
}
}  // namespace
