// The backstage's print page: printer texts and states, and in a real backstage the preview of the
// frame's active view at its item's zoom with page buttons, the setting galleries, and Print keeping
// the settings that the frame's direct print then uses; without a view to preview, Print stays
// disabled.
#include "tests/uilib/ribbon/AppMenuTestSupport.h"
#include "tests/support/CreationRefusal.h"
#include "tests/support/FreedMemoryWatch.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/frames/printpreview/ZUVIPrintPreviewCtrl.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstagePagePrint.h"

#include <atomic>
#include <optional>
#include <thread>

namespace backstage_print_page_test
{
using namespace appmenutest;

constexpr UINT kCmdPrintPage = 0x8620;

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
    const Case cases[] = {
        {L"", L"Office", 0, 0, L"Office\nReady"},
        {L"", L"Office", 0, 0x400, L"Office\nOffline"},
        {L"", L"Office", 0x8 | 0x200 | 0x1000000, 0, L"Office\nBusy; Paper Jam; Power Save"},
        {L"", L"Office", 0x80000000, 0, L"Office\nStatus Unknown"},
        {L"\\\\print-srv", L"\\\\print-srv\\Laser", 0x1, 0, L"Laser on print-srv\nPaused"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CZUVIRibbonBackstagePagePrint::GetPrinterText(c.server, c.printer, c.dwStatus, c.dwAttributes),
                  CString(c.expected))
            << CStringA(c.expected).GetString();
}

TEST(BackstagePrintPageText, PrinterIconsTellKindAndDefault)
{
    struct Case
    {
        DWORD dwAttributes;
        BOOL bDefaultByName;
        int nIcon;
    };
    const Case cases[] = {{0, FALSE, 0},      {0x4, FALSE, 1},         {0, TRUE, 1}, {0x10, FALSE, 2}, {0x10, TRUE, 3},
                          {0x4000, FALSE, 4}, {0x4000 | 0x4, FALSE, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(CZUVIRibbonBackstagePagePrint::GetPrinterIcon(c.dwAttributes, c.bDefaultByName), c.nIcon)
            << c.dwAttributes << " " << c.bDefaultByName;
}

// A view of three pages; a direct print records the pages it printed and whether they were wider
// than high.
class CThreePagesView : public CView
{
public:
    std::vector<UINT> printedPages;
    BOOL bPrintedLandscape = FALSE;

    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        if (!DoPreparePrinting(pInfo))
            return FALSE;
        pInfo->SetMaxPage(3);
        return TRUE;
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        pDC->FillSolidRect(pInfo->m_rectDraw, RGB(30, 30, 200));
        if (!pInfo->m_bPreview)
        {
            printedPages.push_back(pInfo->m_nCurPage);
            bPrintedLandscape = pDC->GetDeviceCaps(HORZRES) > pDC->GetDeviceCaps(VERTRES);
        }
    }

protected:
    void OnDraw(CDC*) override {}
};

class BackstagePrintPageTest : public AppMenuFrameTest
{
protected:
    void SetUp() override
    {
        m_app = std::make_unique<CWinApp>(L"BackstagePrintPageTest");
        AppMenuFrameTest::SetUp();
        m_app->m_pMainWnd = &frame;
        frame.handled.push_back(ID_FILE_PRINT_DIRECT);
        CZUVIRibbonBackstageViewPanel* pPanel = Bar().AddBackstageCategory(L"File", IDB_RIBBON_TEST_SMALL);
        auto* pCommand = new CZUVIRibbonButton(kCmdPrintPage, L"&Print");
        pCommand->SetInMainPanel(TRUE);
        m_pItem = new CZUVIRibbonBackstageViewItemForm(IDD_ZUVI_BACKSTAGE_PAGE_PRINT, L"Print", m_pPageClass);
        pCommand->AddSubItem(m_pItem);
        pPanel->Insert(pCommand, 0);
        Relayout();
    }

    void TearDown() override
    {
        AppMenuFrameTest::TearDown();
        m_app->m_pMainWnd = nullptr;
        m_app.reset();
    }

    // The view of three pages becomes the frame's active view.
    void AddView()
    {
        m_pView = new CThreePagesView;
        ASSERT_TRUE(m_pView->CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10),
                                      &frame, 4711));
        frame.SetActiveView(m_pView, FALSE);
    }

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

    static void ClickControl(CWnd& page, UINT nID)
    {
        CWnd* pControl = page.GetDlgItem(int(nID));
        ASSERT_NE(pControl, nullptr);
        editstest::Click(editstest::ClientCentre(*pControl));
        PumpFor(100);
    }

    // A gallery entry chosen as the gallery reports it to the page.
    static void Choose(CWnd& page, CZUVIRibbonComboGalleryCtrl& gallery, int nEntry)
    {
        ASSERT_GE(nEntry, 0);
        gallery.SelectItem(nEntry);
        page.SendMessage(WM_COMMAND, WPARAM(gallery.GetDlgCtrlID()), LPARAM(gallery.GetSafeHwnd()));
        PumpFor(50);
    }

    static CString Text(CWnd& page, UINT nID)
    {
        CString text;
        page.GetDlgItemText(int(nID), text);
        return text;
    }

    std::unique_ptr<CWinApp> m_app;
    CRuntimeClass* m_pPageClass = RUNTIME_CLASS(CZUVIRibbonBackstagePagePrint);
    CThreePagesView* m_pView = nullptr;
    // The page item of the backstage's panel (the view shows a copy).
    CZUVIRibbonBackstageViewItemForm* m_pItem = nullptr;
};

TEST_F(BackstagePrintPageTest, WithoutAViewTheSettingsAndPrintAreDisabled)
{
    CZUVIRibbonBackstagePagePrint* pPage = OpenPrintPage();
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(pPage->GetPreview(), nullptr);
    for (UINT nID : {UINT(IDC_ZUVI_BACKSTAGE_PRINT_GO), UINT(IDC_ZUVI_BACKSTAGE_PRINT_PRINTERS),
                     UINT(IDC_ZUVI_BACKSTAGE_PRINT_RANGE), UINT(IDC_ZUVI_BACKSTAGE_PRINT_ORIENTATION),
                     UINT(IDC_ZUVI_BACKSTAGE_PRINT_PAPERS), UINT(IDC_ZUVI_BACKSTAGE_PRINT_COPIES)})
        EXPECT_FALSE(pPage->GetDlgItem(int(nID))->IsWindowEnabled()) << nID;
    EXPECT_EQ(Text(*pPage, IDC_ZUVI_BACKSTAGE_PRINT_ZOOM), CString(L"100 %"));
}

// The page starts at the zoom its item was given, through the copy that the view shows.
TEST_F(BackstagePrintPageTest, ThePageStartsAtItsItemsZoom)
{
    m_pItem->SetPrintZoom(50);
    AddView();
    CZUVIRibbonBackstagePagePrint* pPage = OpenPrintPage();
    ASSERT_NE(pPage, nullptr);
    ASSERT_NE(pPage->GetPreview(), nullptr);
    EXPECT_EQ(pPage->GetPreview()->GetZoom(), 50);
    EXPECT_EQ(Text(*pPage, IDC_ZUVI_BACKSTAGE_PRINT_ZOOM), CString(L"50 %"));
}

// The three captions take the library's regular font, and take it again on a settings change.
TEST_F(BackstagePrintPageTest, TheCaptionsTakeTheLibrarysRegularFont)
{
    CZUVIRibbonBackstagePagePrint* pPage = OpenPrintPage();
    ASSERT_NE(pPage, nullptr);
    const UINT captions[] = {IDC_ZUVI_BACKSTAGE_PRINT_PRINT_CAPTION, IDC_ZUVI_BACKSTAGE_PRINT_PRINTER_CAPTION,
                             IDC_ZUVI_BACKSTAGE_PRINT_SETTINGS_CAPTION};
    const auto captionFonts = [&]
    {
        std::vector<HFONT> fonts;
        for (UINT nID : captions)
            fonts.push_back(HFONT(pPage->GetDlgItem(int(nID))->SendMessage(WM_GETFONT)));
        return fonts;
    };
    const std::vector<HFONT> regular(3, HFONT(ZUVIGlobalData.regularFont.GetSafeHandle()));
    EXPECT_EQ(captionFonts(), regular);

    for (UINT nID : captions)
        pPage->GetDlgItem(int(nID))->SendMessage(WM_SETFONT, WPARAM(::GetStockObject(SYSTEM_FONT)));
    pPage->SendMessage(WM_SETTINGCHANGE);
    EXPECT_EQ(captionFonts(), regular);
}

// A theme whose backstage pages write in a colour of their own, apart from its dialogs' text.
class PageTextTheme : public CZUVIVisualManager
{
    DECLARE_DYNCREATE(PageTextTheme)
public:
    COLORREF GetBackstagePageTextColor() override { return RGB(190, 20, 120); }
};
IMPLEMENT_DYNCREATE(PageTextTheme, CZUVIVisualManager)

class BackstagePrintPageThemeTest : public BackstagePrintPageTest
{
protected:
    void SetUp() override
    {
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(PageTextTheme));
        BackstagePrintPageTest::SetUp();
    }
    void TearDown() override
    {
        BackstagePrintPageTest::TearDown();
        CZUVIVisualManager::SetDefaultManager(nullptr);
    }
};

// The three captions write in the theme's backstage page colour; the page's other statics keep
// the dialog's text colour.
TEST_F(BackstagePrintPageThemeTest, TheCaptionsTakeTheThemesBackstagePageTextColour)
{
    CZUVIRibbonBackstagePagePrint* pPage = OpenPrintPage();
    ASSERT_NE(pPage, nullptr);
    CClientDC dc(pPage);
    const auto textColourOf = [&](CWnd* pStatic)
    {
        ::SetTextColor(dc.GetSafeHdc(), RGB(1, 2, 3));
        pPage->SendMessage(WM_CTLCOLORSTATIC, WPARAM(dc.GetSafeHdc()), LPARAM(pStatic->GetSafeHwnd()));
        return ::GetTextColor(dc.GetSafeHdc());
    };
    for (UINT nID : {UINT(IDC_ZUVI_BACKSTAGE_PRINT_PRINT_CAPTION), UINT(IDC_ZUVI_BACKSTAGE_PRINT_PRINTER_CAPTION),
                     UINT(IDC_ZUVI_BACKSTAGE_PRINT_SETTINGS_CAPTION)})
        EXPECT_EQ(textColourOf(pPage->GetDlgItem(int(nID))), RGB(190, 20, 120)) << nID;
    for (CWnd* pChild = pPage->GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetNextWindow())
    {
        wchar_t className[16] = {};
        ::GetClassNameW(pChild->GetSafeHwnd(), className, 16);
        const int nID = pChild->GetDlgCtrlID();
        if (::_wcsicmp(className, L"Static") != 0 || nID == IDC_ZUVI_BACKSTAGE_PRINT_PRINT_CAPTION ||
            nID == IDC_ZUVI_BACKSTAGE_PRINT_PRINTER_CAPTION || nID == IDC_ZUVI_BACKSTAGE_PRINT_SETTINGS_CAPTION)
            continue;
        EXPECT_NE(textColourOf(pChild), RGB(190, 20, 120)) << nID;
    }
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
    EXPECT_FALSE(CZUVIRibbonBackstagePagePrint::GetPrintSettings().bValid);
    pPage->SetDlgItemText(IDC_ZUVI_BACKSTAGE_PRINT_COPIES, L"2");
    Choose(*pPage, pPage->GetPageRanges(), pPage->FindPageRangeEntry(CZUVIRibbonBackstagePagePrint::PageRange::Custom));
    pPage->SetDlgItemText(IDC_ZUVI_BACKSTAGE_PRINT_FROM, L"2");
    pPage->SetDlgItemText(IDC_ZUVI_BACKSTAGE_PRINT_TO, L"");
    ClickControl(*pPage, IDC_ZUVI_BACKSTAGE_PRINT_GO);
    EXPECT_TRUE(PumpUntil([&] { return ribbontest::CountCommand(frame, ID_FILE_PRINT_DIRECT) == 1; }));
    EXPECT_TRUE(PumpUntil([&] { return FindView() == nullptr; }));
    const ZUVIBackstagePrintSettings& settings = CZUVIRibbonBackstagePagePrint::GetPrintSettings();
    EXPECT_TRUE(settings.bValid);
    EXPECT_EQ(settings.nCopies, 2);
    EXPECT_EQ(settings.nFromPage, 2);
    EXPECT_EQ(settings.nToPage, 3);
}

TEST_F(BackstagePrintPageTest, TheChosenSettingsReachTheDirectPrint)
{
    AddView();
    frame.SetWindowPos(nullptr, 20, 20, 900, 840, SWP_NOZORDER);
    // The frame hands the direct print to its view, which prints for real on the run's PDF printer.
    frame.onCommand = [&](UINT nID)
    {
        if (nID == ID_FILE_PRINT_DIRECT)
            m_pView->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    };
    CZUVIRibbonBackstagePagePrint* pPage = OpenPrintPage();
    ASSERT_NE(pPage, nullptr);
    ASSERT_NE(pPage->GetPreview(), nullptr);
    ASSERT_GT(pPage->GetPrinters().GetGallery().GetCount(), 0) << "the run's PDF printer";
    EXPECT_GT(pPage->GetPapers().GetGallery().GetCount(), 0);
    EXPECT_EQ(pPage->GetCollation().GetGallery().GetCount(), 2);
    EXPECT_EQ(pPage->GetOrientation().GetGallery().GetSelectedItem(), 0) << "portrait at first";
    ASSERT_GE(pPage->FindPageRangeEntry(CZUVIRibbonBackstagePagePrint::PageRange::Current), 0);
    const CSize portraitPage = pPage->GetPreview()->GetPageRect().Size();

    ClickControl(*pPage, IDC_ZUVI_BACKSTAGE_PRINT_NEXT);
    pPage->SetDlgItemText(IDC_ZUVI_BACKSTAGE_PRINT_COPIES, L"2");
    Choose(*pPage, pPage->GetCollation(), 1);
    Choose(*pPage, pPage->GetOrientation(), 1);
    Choose(*pPage, pPage->GetPageRanges(),
           pPage->FindPageRangeEntry(CZUVIRibbonBackstagePagePrint::PageRange::Current));
    // The preview turns with the paper.
    const CSize landscapePage = pPage->GetPreview()->GetPageRect().Size();
    EXPECT_GT(landscapePage.cx * portraitPage.cy, portraitPage.cx * landscapePage.cy);

    ClickControl(*pPage, IDC_ZUVI_BACKSTAGE_PRINT_GO);
    ASSERT_TRUE(PumpUntil([&] { return m_pView->printedPages.size() >= 2; }, 10000));
    EXPECT_EQ(m_pView->printedPages, (std::vector<UINT>{2, 2})) << "two copies of the current page, uncollated";
    EXPECT_TRUE(m_pView->bPrintedLandscape);
    const ZUVIBackstagePrintSettings& settings = CZUVIRibbonBackstagePagePrint::GetPrintSettings();
    EXPECT_EQ(settings.dwFlags & (PD_PAGENUMS | PD_COLLATE | PD_SELECTION), DWORD(PD_PAGENUMS));
    EXPECT_EQ(settings.nCopies, 2);
}
// Printed to a file, the job first asks the file's name: the answer receives the printer's output,
// a cancel prints nothing. The page offers one copy to begin with.
TEST_F(BackstagePrintPageTest, PrintToFileAsksTheFileNameFirst)
{
    AddView();
    frame.SetWindowPos(nullptr, 20, 20, 900, 840, SWP_NOZORDER);
    frame.onCommand = [&](UINT nID)
    {
        if (nID == ID_FILE_PRINT_DIRECT)
            m_pView->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    };
    wchar_t folder[MAX_PATH] = {};
    ASSERT_NE(::GetTempPathW(MAX_PATH, folder), 0u);
    const std::wstring output = std::wstring(folder) + L"BackstagePrintToFile.prn";
    ::DeleteFileW(output.c_str());

    struct Case
    {
        const char* name;
        const wchar_t* answer;  // null: cancel
        size_t nPagesPrinted;
    };
    for (const Case& c : {Case{"cancelled", nullptr, 0}, Case{"answered", output.c_str(), 1}})
    {
        m_pView->printedPages.clear();
        CZUVIRibbonBackstagePagePrint* pPage = OpenPrintPage();
        ASSERT_NE(pPage, nullptr) << c.name;
        pPage->SendMessage(WM_COMMAND, IDC_ZUVI_BACKSTAGE_PRINT_TO_FILE);
        Choose(*pPage, pPage->GetPageRanges(),
               pPage->FindPageRangeEntry(CZUVIRibbonBackstagePagePrint::PageRange::Current));
        // The question is modal inside the print: a second thread answers it.
        std::atomic<bool> bAsked{false};
        std::thread answer(
            [&]
            {
                HWND hDialog = nullptr;
                for (int i = 0; i < 200 && hDialog == nullptr; ++i, ::Sleep(50))
                    hDialog = ::FindWindowW(nullptr, L"Print to File");
                if (hDialog == nullptr)
                    return;
                bAsked = true;
                ::Sleep(200);
                if (c.answer != nullptr)
                    ::SetDlgItemTextW(hDialog, 0x47c, c.answer);  // the file name box
                ::PostMessageW(hDialog, WM_COMMAND, c.answer != nullptr ? IDOK : IDCANCEL, 0);
            });
        // The printer came without asking: one copy, never none.
        EXPECT_EQ(Text(*pPage, IDC_ZUVI_BACKSTAGE_PRINT_COPIES), CString(L"1")) << c.name;
        ClickControl(*pPage, IDC_ZUVI_BACKSTAGE_PRINT_GO);
        PumpUntil([&] { return m_pView->printedPages.size() >= c.nPagesPrinted && FindView() == nullptr; }, 10000);
        answer.join();
        EXPECT_TRUE(bAsked) << c.name;
        EXPECT_EQ(m_pView->printedPages.size(), c.nPagesPrinted) << c.name;
        WIN32_FILE_ATTRIBUTE_DATA data{};
        const bool bWritten =
            ::GetFileAttributesExW(output.c_str(), GetFileExInfoStandard, &data) && data.nFileSizeLow > 0;
        EXPECT_EQ(bWritten, c.answer != nullptr) << c.name;
    }
    ::DeleteFileW(output.c_str());
}

// Previews that count how many were made and how many ended; their memory is watched, so that a
// touch after the end shows (a FreedMemoryWatch must be alive).
struct PreviewCount
{
    static inline int nMade = 0;
    static inline int nEnded = 0;
};

class CCountedPreview : public CZUVIPrintPreviewCtrl
{
    DECLARE_DYNCREATE(CCountedPreview)
public:
    CCountedPreview() { ++PreviewCount::nMade; }
    ~CCountedPreview() override { ++PreviewCount::nEnded; }
    static void* operator new(size_t nBytes) { return FreedMemoryWatch::Allocate(nBytes); }
    static void operator delete(void* p) { FreedMemoryWatch::Free(p); }
};
IMPLEMENT_DYNCREATE(CCountedPreview, CZUVIPrintPreviewCtrl)

class CSelfDeletingPreview : public CCountedPreview
{
    DECLARE_DYNCREATE(CSelfDeletingPreview)
protected:
    void PostNcDestroy() override
    {
        CCountedPreview::PostNcDestroy();
        delete this;
    }
};
IMPLEMENT_DYNCREATE(CSelfDeletingPreview, CCountedPreview)

// A print page whose preview is of the class the test chose.
class CChosenPreviewPage : public CZUVIRibbonBackstagePagePrint
{
    DECLARE_DYNCREATE(CChosenPreviewPage)
public:
    CRuntimeClass* GetPreviewClass() const override { return s_pPreviewClass; }
    static inline CRuntimeClass* s_pPreviewClass = nullptr;
};
IMPLEMENT_DYNCREATE(CChosenPreviewPage, CZUVIRibbonBackstagePagePrint)

bool IsPreviewWindow(const CREATESTRUCTW& cs)
{
    return !IS_INTRESOURCE(cs.lpszClass) && wcsncmp(cs.lpszClass, L"ZUVIPrintPreviewCtrl:", 21) == 0;
}

class BackstagePrintPreviewEndTest : public BackstagePrintPageTest
{
protected:
    BackstagePrintPreviewEndTest() { m_pPageClass = RUNTIME_CLASS(CChosenPreviewPage); }
};

// The page's preview ends once, whether its class deletes itself with its window or not: with the
// page, and at once when its window cannot be made, early or late in its creation (the page then
// shows none).
TEST_F(BackstagePrintPreviewEndTest, ThePreviewEndsOnce)
{
    FreedMemoryWatch freed;
    AddView();
    enum class Refusal
    {
        None,
        Early,
        Late
    };
    for (CRuntimeClass* pClass : {RUNTIME_CLASS(CCountedPreview), RUNTIME_CLASS(CSelfDeletingPreview)})
    {
        for (const Refusal refusal : {Refusal::None, Refusal::Early, Refusal::Late})
        {
            SCOPED_TRACE(testing::Message() << pClass->m_lpszClassName << " refusal " << int(refusal));
            CChosenPreviewPage::s_pPreviewClass = pClass;
            PreviewCount::nMade = PreviewCount::nEnded = 0;
            {
                std::optional<CreationRefusal> refused;
                if (refusal != Refusal::None)
                    refused.emplace(IsPreviewWindow, refusal == Refusal::Late);
                CZUVIRibbonBackstagePagePrint* pPage = OpenPrintPage();
                ASSERT_NE(pPage, nullptr);
                EXPECT_EQ(pPage->GetPreview() == nullptr, refusal != Refusal::None);
                EXPECT_EQ(refused.has_value() && refused->Refused(), refusal != Refusal::None);
            }
            Bar().CloseBackstageView();
            PumpUntil([&] { return FindView() == nullptr; });
            EXPECT_EQ(PreviewCount::nMade, 1);
            EXPECT_EQ(PreviewCount::nEnded, 1);
        }
    }
    EXPECT_EQ(freed.Touches(), 0);
}
}  // namespace backstage_print_page_test
