// The backstage's print page: printer texts and states, and in a real backstage the preview of the
// frame's active view with page buttons, and Print keeping the settings and printing at the frame;
// without a view to preview, Print stays disabled.
#include "AppMenuTestSupport.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/frames/ZUVIPrintPreviewCtrl.h"
#include "uilib/ribbon/ZUVIRibbonBackstagePagePrint.h"

namespace backstage_print_page_test
{
using namespace appmenutest;

constexpr UINT kCmdPrintPage = 0x8620;

// Calls the static text builder directly, so no printer, frame or page window is needed.
TEST(BackstagePrintPageText, StatusBitsAndServersMakeThePrinterText)
{
    struct Case
    {
        const wchar_t* server;
        const wchar_t* printer;
        DWORD dwStatus;
        DWORD dwAttributes;
        const wchar_t* expected;
    };
    // Offline comes from the attributes, with the status still 0. Several status bits are joined
    // with "; " but not in bit order: Busy (0x200) stands before Paper Jam (0x8). A bit without a
    // text gives Status Unknown, not Ready. With a server, its prefix leaves the printer name, so
    // \\print-srv\Laser reads "Laser on print-srv".
    const Case cases[] = {
        {L"", L"Office", 0, 0, L"Office\nReady"},
        {L"", L"Office", 0, 0x400, L"Office\nOffline"},
        {L"", L"Office", 0x8 | 0x200 | 0x1000000, 0, L"Office\nBusy; Paper Jam; Power Save"},
        {L"", L"Office", 0x80000000, 0, L"Office\nStatus Unknown"},
        {L"\\\\print-srv", L"\\\\print-srv\\Laser", 0x1, 0, L"Laser on print-srv\nPaused"},
    };
    // The expected text is streamed into the failure message to show which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(CZUVIRibbonBackstagePagePrint::GetPrinterText(c.server, c.printer, c.dwStatus, c.dwAttributes),
                  CString(c.expected))
            << CStringA(c.expected).GetString();
}

// A view of three pages.
class CThreePagesView : public CView
{
public:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        if (!DoPreparePrinting(pInfo))
            return FALSE;
        // Set after DoPreparePrinting, so 3 is what stands on return. The preview test leans on it
        // twice: Next is disabled at page 3, and an empty To becomes 3.
        pInfo->SetMaxPage(3);
        return TRUE;
    }
    // Replaces CView's OnPrint, which would call OnDraw, and fills the page area with one colour.
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override { pDC->FillSolidRect(pInfo->m_rectDraw, RGB(30, 30, 200)); }

protected:
    // Pure virtual in CView, so it needs a body even though printing bypasses it.
    void OnDraw(CDC*) override {}
};

// Adds to the shared frame an MFC application object and a backstage whose single command carries
// the print page.
class BackstagePrintPageTest : public AppMenuFrameTest
{
protected:
    void SetUp() override
    {
        // MFC's print code reaches the printer defaults through AfxGetApp(), so an application
        // object has to exist before the frame and the page do.
        m_app = std::make_unique<CWinApp>(L"BackstagePrintPageTest");
        AppMenuFrameTest::SetUp();
        m_app->m_pMainWnd = &frame;
        // Has to follow the base SetUp, which assigns the whole handled list and would drop an
        // earlier entry.
        frame.handled.push_back(ID_FILE_PRINT_DIRECT);
        CZUVIRibbonBackstageViewPanel* pPanel = Bar().AddBackstageCategory(L"File", IDB_RIBBON_TEST_SMALL);
        auto* pCommand = new CZUVIRibbonButton(kCmdPrintPage, L"&Print");
        pCommand->SetInMainPanel(TRUE);
        pCommand->AddSubItem(new CZUVIRibbonBackstageViewItemForm(IDD_ZUVI_BACKSTAGE_PAGE_PRINT, L"Print",
                                                                  RUNTIME_CLASS(CZUVIRibbonBackstagePagePrint)));
        pPanel->Insert(pCommand, 0);
        Relayout();
    }

    void TearDown() override
    {
        // The base closes the backstage and destroys the frame while the application object still
        // exists; the pointer to the frame is cleared before that object goes.
        AppMenuFrameTest::TearDown();
        m_app->m_pMainWnd = nullptr;
        m_app.reset();
    }

    // The view of three pages becomes the frame's active view.
    void AddView()
    {
        // Not deleted by the fixture: a CView deletes itself once its window is destroyed, and
        // this window goes with its parent frame.
        m_pView = new CThreePagesView;
        ASSERT_TRUE(m_pView->CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10),
                                      &frame, 4711));
        // FALSE leaves out the activation notice to the view; being the active view is what the
        // preview needs.
        frame.SetActiveView(m_pView, FALSE);
    }

    // Opens the backstage with a real click and returns the page window, or null if the view does
    // not appear or the page window is missing or of another class. The second wait's result is
    // not checked, so callers assert on the pointer. The preview test calls AddView first.
    CZUVIRibbonBackstagePagePrint* OpenPrintPage()
    {
        ClickApplicationButton();
        if (!PumpUntil([&] { return FindView() != nullptr; }))
            return nullptr;
        CZUVIBaseRibbonElement* pCommand = FindView()->GetPanel()->FindByID(kCmdPrintPage);
        auto* pPage =
            DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewItemForm, CZUVIRibbonBackstageViewPanel::PageOf(pCommand));
        PumpUntil([&] { return pPage->GetPageWnd() != nullptr && pPage->GetPageWnd()->IsWindowVisible(); });
        PumpFor(150);
        return DYNAMIC_DOWNCAST(CZUVIRibbonBackstagePagePrint, pPage->GetPageWnd());
    }

    // Uses the real mouse, so the control has to be visible on screen. A failed ASSERT leaves just
    // this helper, not the calling test.
    static void ClickControl(CWnd& page, UINT nID)
    {
        CWnd* pControl = page.GetDlgItem(int(nID));
        ASSERT_NE(pControl, nullptr);
        editstest::Click(editstest::ClientCentre(*pControl));
        PumpFor(100);
    }

    static CString Text(CWnd& page, UINT nID)
    {
        CString text;
        page.GetDlgItemText(int(nID), text);
        return text;
    }

    std::unique_ptr<CWinApp> m_app;
    // Stays null in a test that does not call AddView.
    CThreePagesView* m_pView = nullptr;
};

TEST_F(BackstagePrintPageTest, WithoutAViewThePageListsThePrintersAndPrintIsDisabled)
{
    CZUVIRibbonBackstagePagePrint* pPage = OpenPrintPage();
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(pPage->GetPreview(), nullptr);
    EXPECT_FALSE(pPage->GetDlgItem(IDC_ZUVI_BACKSTAGE_PRINT_GO)->IsWindowEnabled());
    // The isolated run has its PDF printer.
    EXPECT_GT(pPage->GetPrinters().GetGallery().GetCount(), 0);
    EXPECT_EQ(Text(*pPage, IDC_ZUVI_BACKSTAGE_PRINT_ZOOM), CString(L"100 %"));
}

TEST_F(BackstagePrintPageTest, ThePreviewPagesByClicksAndPrintRunsAtTheFrameWithTheSettings)
{
    AddView();
    // Tall enough for the whole page, its page buttons at the bottom included.
    frame.SetWindowPos(nullptr, 20, 20, 900, 840, SWP_NOZORDER);
    CZUVIRibbonBackstagePagePrint* pPage = OpenPrintPage();
    ASSERT_NE(pPage, nullptr);
    ASSERT_NE(pPage->GetPreview(), nullptr);
    EXPECT_TRUE(pPage->GetPreview()->IsWindowVisible());
    EXPECT_EQ(Text(*pPage, IDC_ZUVI_BACKSTAGE_PRINT_PAGE), CString(L"1"));
    EXPECT_FALSE(pPage->GetDlgItem(IDC_ZUVI_BACKSTAGE_PRINT_PREVIOUS)->IsWindowEnabled());

    // Pages go 1, 2, 3 with two clicks; at 3, the maximum the view set, Next has to be disabled.
    ClickControl(*pPage, IDC_ZUVI_BACKSTAGE_PRINT_NEXT);
    EXPECT_EQ(pPage->GetPreview()->GetCurrentPage(), 2);
    EXPECT_EQ(Text(*pPage, IDC_ZUVI_BACKSTAGE_PRINT_PAGE), CString(L"2"));
    ClickControl(*pPage, IDC_ZUVI_BACKSTAGE_PRINT_NEXT);
    EXPECT_EQ(pPage->GetPreview()->GetCurrentPage(), 3);
    EXPECT_FALSE(pPage->GetDlgItem(IDC_ZUVI_BACKSTAGE_PRINT_NEXT)->IsWindowEnabled());

    // Bad numbers keep the backstage open; an empty To prints from From to the end.
    pPage->SetDlgItemText(IDC_ZUVI_BACKSTAGE_PRINT_COPIES, L"0");
    ClickControl(*pPage, IDC_ZUVI_BACKSTAGE_PRINT_GO);
    EXPECT_NE(FindView(), nullptr);
    // The settings are read through a static function, so they can be checked again below, after
    // the backstage and its page have closed.
    EXPECT_FALSE(CZUVIRibbonBackstagePagePrint::GetPrintSettings().bValid);
    pPage->SetDlgItemText(IDC_ZUVI_BACKSTAGE_PRINT_COPIES, L"2");
    pPage->SetDlgItemText(IDC_ZUVI_BACKSTAGE_PRINT_FROM, L"2");
    pPage->SetDlgItemText(IDC_ZUVI_BACKSTAGE_PRINT_TO, L"");
    ClickControl(*pPage, IDC_ZUVI_BACKSTAGE_PRINT_GO);
    // The command and the closing arrive while messages are pumped, so both are waited for before
    // the settings are read.
    EXPECT_TRUE(PumpUntil([&] { return ribbontest::CountCommand(frame, ID_FILE_PRINT_DIRECT) == 1; }));
    EXPECT_TRUE(PumpUntil([&] { return FindView() == nullptr; }));
    const ZUVIBackstagePrintSettings& settings = CZUVIRibbonBackstagePagePrint::GetPrintSettings();
    EXPECT_TRUE(settings.bValid);
    EXPECT_EQ(settings.nCopies, 2);
    EXPECT_EQ(settings.nFromPage, 2);
    EXPECT_EQ(settings.nToPage, 3);
}
}  // namespace backstage_print_page_test
