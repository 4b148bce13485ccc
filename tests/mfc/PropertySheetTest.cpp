// A modal property sheet over two pages from the test resources: the pages are attached to their
// objects, exchange their data, and hear the sheet's notifications.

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
}  // namespace
