// The backstage view with real pages: it hides exactly the frame's visible children while it is up
// and follows the frame's size; real clicks on its commands switch pages, through the ribbon's
// page transition when it has one; a page of property pages shows them in a backstage sheet that
// lists its group and pages under headers, switches them by a click on their rows and shows its
// watermark on every page; the recent page lists the application's recent files, opens one by a
// click and pins one by a click on its pin; its flags, its item's in the backstage, choose pins and
// the places column, which share the width the page gains.
#include "tests/uilib/ribbon/AppMenuTestSupport.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"
#include "uilib/ribbon/backstage/ZUVIBackstagePropertySheetCtrl.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstagePageRecent.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstageViewItemPropertySheet.h"

#include <commctrl.h>

#include <algorithm>
#include <functional>

namespace backstage_pages_test
{
using namespace appmenutest;

constexpr UINT kCmdRecent = 0x8610;
constexpr UINT kCmdInfo = 0x8611;
constexpr UINT kFirstRecent = 0xE110;
constexpr UINT kCmdOptions = 0x8612;

// A property page of one edit, from a template in memory.
class CEditPage : public CZUVIPropertyPage
{
public:
    explicit CEditPage(LPCWSTR title) : m_title(title)
    {
        m_template.Item(L"Edit", L"", 300, WS_BORDER | WS_TABSTOP, 30, 10, 80, 12);
        m_psp.dwFlags |= PSP_DLGINDIRECT | PSP_USETITLE;
        m_psp.pResource = m_template.Get();
        m_psp.pszTitle = m_title;
    }

private:
    CString m_title;
    DialogTemplateBuilder m_template{WS_CHILD | DS_CONTROL, 160, 90};
};

// An application with recent files that records the documents it is asked to open.
class CRecentApp : public CWinApp
{
public:
    CRecentApp() : CWinApp(L"BackstagePagesTest")
    {
        m_pRecentFileList = new CRecentFileList(0, L"Recent File List", L"File%d", 4, 0);
        m_pRecentFileList->m_arrNames = {L"C:\\work\\one.csv", L"C:\\work\\two.csv", L"C:\\data\\three.csv"};
    }
    CDocument* OpenDocumentFile(LPCTSTR lpszFileName) override
    {
        opened.push_back(lpszFileName);
        if (onOpen)
            onOpen();
        return nullptr;
    }
    std::vector<CString> opened;
    std::function<void()> onOpen;
};

class BackstagePagesTest : public AppMenuFrameTest
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(AfxGetApp(), nullptr);
        m_app = std::make_unique<CRecentApp>();
        AppMenuFrameTest::SetUp();
        m_app->m_pMainWnd = &frame;
        frame.handled.insert(frame.handled.end(), {kFirstRecent, kFirstRecent + 1, kFirstRecent + 2});
        CZUVIRibbonBackstageViewPanel* pPanel = Bar().AddBackstageCategory(L"File", IDB_RIBBON_TEST_SMALL);
        m_pPanel = pPanel;
        AddPageCommand(pPanel, kCmdInfo, L"&Info", kPageTemplate, nullptr);
        AddPageCommand(pPanel, kCmdRecent, L"&Recent", IDD_ZUVI_BACKSTAGE_PAGE_RECENT,
                       RUNTIME_CLASS(CZUVIRibbonBackstagePageRecent));
        Relayout();
    }

    void TearDown() override
    {
        AppMenuFrameTest::TearDown();
        m_app->m_pMainWnd = nullptr;
        m_app.reset();
    }

    static void AddPageCommand(CZUVIRibbonBackstageViewPanel* pPanel, UINT nID, LPCTSTR lpszName, UINT nTemplate,
                               CRuntimeClass* pClass)
    {
        auto* pCommand = new CZUVIRibbonButton(nID, lpszName);
        pCommand->SetInMainPanel(TRUE);
        pCommand->AddSubItem(new CZUVIRibbonBackstageViewItemForm(nTemplate, lpszName, pClass));
        pPanel->Insert(pCommand, pPanel->GetCount());
    }

    CZUVIRibbonBackstageView* OpenByClick()
    {
        ClickApplicationButton();
        EXPECT_TRUE(PumpUntil([&] { return FindView() != nullptr; }));
        PumpFor(150);
        return FindView();
    }

    // The command of the view's own panel, once laid out.
    CZUVIBaseRibbonElement* ShownCommand(UINT nID)
    {
        CZUVIRibbonBackstageView* pView = FindView();
        CZUVIBaseRibbonElement* pCommand = pView != nullptr ? pView->GetPanel()->FindByID(nID) : nullptr;
        EXPECT_NE(pCommand, nullptr);
        if (pCommand != nullptr)
        {
            EXPECT_TRUE(PumpUntil([&] { return !pCommand->GetRect().IsRectEmpty(); }));
        }
        return pCommand;
    }

    CWnd* PageOf(UINT nID)
    {
        auto* pPage = DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewItemForm,
                                       CZUVIRibbonBackstageViewPanel::PageOf(ShownCommand(nID)));
        return pPage != nullptr ? pPage->GetPageWnd() : nullptr;
    }

    // Opens the view and the recent page by real clicks.
    CZUVIRibbonBackstagePageRecent* OpenRecentPage()
    {
        CZUVIRibbonBackstageView* pView = OpenByClick();
        if (pView == nullptr)
            return nullptr;
        editstest::Click(ribbontest::ElementScreenPoint(*pView, ShownCommand(kCmdRecent)->GetRect()));
        PumpUntil([&] { return PageOf(kCmdRecent) != nullptr && PageOf(kCmdRecent)->IsWindowVisible(); });
        PumpFor(100);
        return DYNAMIC_DOWNCAST(CZUVIRibbonBackstagePageRecent, PageOf(kCmdRecent));
    }

    static CPoint RowPoint(CZUVIRecentFilesListBox& list, int nIndex, BOOL bPin)
    {
        CRect rect;
        list.GetItemRect(nIndex, rect);
        CPoint point(bPin ? rect.right - 8 : rect.left + 40, rect.CenterPoint().y);
        list.ClientToScreen(&point);
        return point;
    }

    CWnd& ClientView() { return frame.framestest::CFramesTestFrame::View(); }

    // Puts the sheet under an Options command, opens the view and the sheet's page by real clicks;
    // the shown sheet, or null.
    CZUVIBackstagePropertySheetCtrl* OpenSheetPage(CZUVIRibbonBackstageViewItemPropertySheet* pItem)
    {
        auto* pCommand = new CZUVIRibbonButton(kCmdOptions, L"&Options");
        pCommand->SetInMainPanel(TRUE);
        pCommand->AddSubItem(pItem);
        m_pPanel->Insert(pCommand, m_pPanel->GetCount());
        Relayout();
        CZUVIRibbonBackstageView* pView = OpenByClick();
        if (pView == nullptr)
            return nullptr;
        editstest::Click(ribbontest::ElementScreenPoint(*pView, ShownCommand(kCmdOptions)->GetRect()));
        if (!PumpUntil([&] { return PageOf(kCmdOptions) != nullptr && PageOf(kCmdOptions)->IsWindowVisible(); }))
            return nullptr;
        return DYNAMIC_DOWNCAST(CZUVIBackstagePropertySheetCtrl, PageOf(kCmdOptions));
    }

    // A real click on a row of the sheet's page list; TRUE once the page shows.
    static BOOL ClickPageRow(CZUVIBackstagePropertySheetCtrl& sheet, int nRow, CWnd& page)
    {
        CRect rectRow;
        if (sheet.GetNavigationList().GetItemRect(nRow, rectRow) == LB_ERR)
            return FALSE;
        CPoint point = rectRow.CenterPoint();
        sheet.GetNavigationList().ClientToScreen(&point);
        editstest::Click(point);
        return PumpUntil([&] { return page.GetSafeHwnd() != nullptr && page.IsWindowVisible(); });
    }

    std::unique_ptr<CRecentApp> m_app;
    CZUVIRibbonBackstageViewPanel* m_pPanel = nullptr;
};

CRect ClientRectIn(CWnd& wnd, CWnd& parent)
{
    CRect rect;
    wnd.GetWindowRect(rect);
    parent.ScreenToClient(rect);
    return rect;
}

TEST_F(BackstagePagesTest, TheViewHidesOnlyVisibleChildrenFollowsTheFrameAndEscFromAPageRestoresThem)
{
    CWnd shown;
    CWnd hidden;
    ASSERT_TRUE(
        shown.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), &frame, 7001));
    ASSERT_TRUE(hidden.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD, CRect(0, 0, 20, 20), &frame, 7002));
    ASSERT_TRUE(ClientView().IsWindowVisible());

    CZUVIRibbonBackstagePageRecent* pPage = OpenRecentPage();
    ASSERT_NE(pPage, nullptr);
    CZUVIRibbonBackstageView* pView = FindView();
    EXPECT_FALSE(ClientView().IsWindowVisible());
    EXPECT_FALSE(shown.IsWindowVisible());
    EXPECT_TRUE(Bar().IsWindowVisible());

    // A bigger frame: the view still covers the area below the band.
    CRect rectFrame;
    frame.GetWindowRect(rectFrame);
    frame.SetWindowPos(nullptr, 0, 0, rectFrame.Width() + 120, rectFrame.Height() + 80, SWP_NOMOVE | SWP_NOZORDER);
    PumpFor(150);
    CRect rectClient;
    frame.GetClientRect(rectClient);
    CRect rectWanted;
    pView->GetRect(rectWanted);
    EXPECT_EQ(ClientRectIn(*pView, frame), rectWanted);
    EXPECT_EQ(rectWanted.bottom, rectClient.bottom);
    EXPECT_EQ(rectWanted.Width(), rectClient.Width());

    // Esc with the focus in the page's list closes the view.
    pPage->GetDocumentsList().SetFocus();
    editstest::Key(VK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return FindView() == nullptr; }));
    EXPECT_FALSE(Bar().IsBackstageMode());
    EXPECT_TRUE(ClientView().IsWindowVisible());
    EXPECT_TRUE(shown.IsWindowVisible());
    EXPECT_FALSE(hidden.IsWindowVisible());
    EXPECT_FALSE(ClientRectIn(ClientView(), frame).IsRectEmpty());
    shown.DestroyWindow();
    hidden.DestroyWindow();
}

TEST_F(BackstagePagesTest, AClickOnACommandSwitchesPages)
{
    CZUVIRibbonBackstageView* pView = OpenByClick();
    ASSERT_NE(pView, nullptr);
    CWnd* pInfo = PageOf(kCmdInfo);
    ASSERT_NE(pInfo, nullptr);
    EXPECT_TRUE(pInfo->IsWindowVisible());
    EXPECT_EQ(PageOf(kCmdRecent), nullptr);

    editstest::Click(ribbontest::ElementScreenPoint(*pView, ShownCommand(kCmdRecent)->GetRect()));
    ASSERT_TRUE(PumpUntil([&] { return PageOf(kCmdRecent) != nullptr && PageOf(kCmdRecent)->IsWindowVisible(); }));
    EXPECT_FALSE(pInfo->IsWindowVisible());
    EXPECT_TRUE(ShownCommand(kCmdRecent)->IsChecked());
    EXPECT_TRUE(frame.commands.empty());

    editstest::Click(ribbontest::ElementScreenPoint(*pView, ShownCommand(kCmdInfo)->GetRect()));
    ASSERT_TRUE(PumpUntil([&] { return pInfo->IsWindowVisible(); }));
    EXPECT_FALSE(PageOf(kCmdRecent)->IsWindowVisible());
    EXPECT_NE(FindView(), nullptr);
}

// With the ribbon's backstage transition a click changes pages through an animation: the clicked
// command is checked and pending while both pages are hidden, keys are swallowed, and the new
// page shows when it ends. A press during it ends it first and then switches without a new one.
TEST_F(BackstagePagesTest, AClickChangesPagesThroughTheRibbonsTransitionWhichAPressEnds)
{
    // Long enough to be seen running on a loaded machine; a press ends it well before.
    Bar().SetBackstageTransition(CZUVIPageTransitionManager::EffectHorizontalSlide, 4000);
    CZUVIRibbonBackstageView* pView = OpenByClick();
    ASSERT_NE(pView, nullptr);
    auto* pPanel = DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewPanel, pView->GetPanel());
    ASSERT_NE(pPanel, nullptr);
    CWnd* pInfo = PageOf(kCmdInfo);
    ASSERT_NE(pInfo, nullptr);
    CZUVIBaseRibbonElement* pRecent = ShownCommand(kCmdRecent);
    CZUVIBaseRibbonElement* pInfoCommand = ShownCommand(kCmdInfo);

    editstest::Click(ribbontest::ElementScreenPoint(*pView, pRecent->GetRect()));
    ASSERT_TRUE(PumpUntil([&] { return pPanel->IsTransitionRunning(); }));
    EXPECT_EQ(pPanel->GetPendingCommand(), pRecent);
    EXPECT_EQ(pPanel->GetSelectedCommand(), pInfoCommand);
    EXPECT_TRUE(pRecent->IsChecked());
    EXPECT_FALSE(pInfoCommand->IsChecked());
    ASSERT_NE(PageOf(kCmdRecent), nullptr) << "made for the transition";
    EXPECT_FALSE(PageOf(kCmdRecent)->IsWindowVisible());
    EXPECT_FALSE(pInfo->IsWindowVisible());
    EXPECT_TRUE(pPanel->OnKey(VK_DOWN)) << "keys wait for the transition";
    EXPECT_EQ(pPanel->GetPendingCommand(), pRecent);

    editstest::Click(ribbontest::ElementScreenPoint(*pView, pInfoCommand->GetRect()));
    ASSERT_TRUE(PumpUntil([&] { return pPanel->GetSelectedCommand() == pInfoCommand; }));
    EXPECT_FALSE(pPanel->IsTransitionRunning()) << "the press ended it and switched at once";
    EXPECT_EQ(pPanel->GetPendingCommand(), nullptr);
    EXPECT_TRUE(pInfo->IsWindowVisible());
    EXPECT_FALSE(PageOf(kCmdRecent)->IsWindowVisible());
    EXPECT_TRUE(pInfoCommand->IsChecked());
    EXPECT_FALSE(pRecent->IsChecked());

    // Left alone, a transition ends by itself with the new page shown.
    Bar().SetBackstageTransition(CZUVIPageTransitionManager::EffectFade, 300);
    editstest::Click(ribbontest::ElementScreenPoint(*pView, pRecent->GetRect()));
    ASSERT_TRUE(PumpUntil([&] { return pPanel->GetSelectedCommand() == pRecent; }, 5000));
    EXPECT_FALSE(pPanel->IsTransitionRunning());
    EXPECT_TRUE(PageOf(kCmdRecent)->IsWindowVisible());
    EXPECT_FALSE(pInfo->IsWindowVisible());

    // The keyboard switches without one.
    pPanel->SelectView(pInfoCommand);
    EXPECT_FALSE(pPanel->IsTransitionRunning());
    EXPECT_EQ(pPanel->GetSelectedCommand(), pInfoCommand);
    EXPECT_TRUE(pInfo->IsWindowVisible());
}

TEST_F(BackstagePagesTest, APageOfPropertyPagesShowsABackstageSheetListingItsGroupAndPages)
{
    CEditPage general(L"General");
    CEditPage advanced(L"Advanced");
    auto* pItem = new CZUVIRibbonBackstageViewItemPropertySheet(L"&Options");
    pItem->AddGroup(L"Settings");
    pItem->AddPage(&general);
    pItem->AddPage(&advanced);
    pItem->EnablePageHeaders();
    CZUVIBackstagePropertySheetCtrl* pSheet = OpenSheetPage(pItem);
    ASSERT_NE(pSheet, nullptr);
    EXPECT_TRUE(pSheet->IsBackstageMode());
    EXPECT_EQ(pSheet->GetPageCount(), 2);
    CZUVIListBox& list = pSheet->GetNavigationList();
    EXPECT_EQ(list.GetCount(), 3) << "the group caption and both pages";
    const auto* pShownItem = DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewItemPropertySheet,
                                              CZUVIRibbonBackstageViewPanel::PageOf(ShownCommand(kCmdOptions)));
    ASSERT_NE(pShownItem, nullptr);
    EXPECT_GT(pShownItem->GetPageHeaderHeight(), 1);
    EXPECT_EQ(pSheet->GetActiveIndex(), 0);
    ASSERT_TRUE(general.GetSafeHwnd() != nullptr && general.IsWindowVisible());

    // A real click on the second page's row shows that page.
    EXPECT_TRUE(ClickPageRow(*pSheet, 2, advanced));
    EXPECT_EQ(pSheet->GetActiveIndex(), 1);
    EXPECT_EQ(list.GetCurSel(), 2);
    EXPECT_FALSE(general.IsWindowVisible());

    FindView()->SendMessage(WM_CLOSE);
    EXPECT_TRUE(PumpUntil([&] { return FindView() == nullptr; }));
}

// Every pixel of a page's watermark rectangle, as painted, once all of it is on the screen.
std::vector<COLORREF> ImagePixels(CZUVIPropertyPage& page)
{
    std::vector<COLORREF> pixels;
    PumpUntil(
        [&]
        {
            page.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            pixels.clear();
            const CRect rect = page.GetImageRect();
            for (int y = rect.top; y < rect.bottom; ++y)
                for (int x = rect.left; x < rect.right; ++x)
                    pixels.push_back(editstest::ClientPixel(page, CPoint(x, y)));
            return std::find(pixels.begin(), pixels.end(), CLR_INVALID) == pixels.end();
        });
    return pixels;
}

int CountDifferent(const std::vector<COLORREF>& pixels, COLORREF clr)
{
    return int(std::count_if(pixels.begin(), pixels.end(), [&](COLORREF each) { return each != clr; }));
}

// A sheet's first page fills the sheet beside its list at once, and the sheet's watermark sits at
// its bottom right and shows on every page, in the theme's colour option where it has the key
// colour; the page list runs down the sheet's height.
TEST_F(BackstagePagesTest, ASheetsFirstPageFillsItAndItsWatermarkShowsOnEveryPage)
{
    CEditPage general(L"General");
    CEditPage advanced(L"Advanced");
    auto* pItem = new CZUVIRibbonBackstageViewItemPropertySheet(L"&Options");
    pItem->AddPage(&general);
    pItem->AddPage(&advanced);
    ASSERT_TRUE(pItem->SetWatermark(IDB_ZUVI_INFOTIP_32, RGB(0, 0, 255)));
    CZUVIBackstagePropertySheetCtrl* pSheet = OpenSheetPage(pItem);
    ASSERT_NE(pSheet, nullptr);
    PumpFor(100);

    CRect rectSheet;
    pSheet->GetClientRect(rectSheet);
    CRect rectList = ClientRectIn(pSheet->GetNavigationList(), *pSheet);
    EXPECT_NEAR(rectList.bottom, rectSheet.bottom, 2);
    // The first page shown fills the sheet beside its list, as every page chosen later does.
    EXPECT_EQ(ClientRectIn(general, *pSheet),
              CRect(pSheet->GetNavigationWidth(), 0, rectSheet.right, rectSheet.bottom));

    CRect rectImage = general.GetImageRect();
    ASSERT_EQ(rectImage.Size(), CSize(32, 32));
    general.MapWindowPoints(pSheet, rectImage);
    EXPECT_EQ(rectImage.right, rectSheet.right);
    EXPECT_NEAR(rectImage.bottom, rectSheet.bottom, 1) << "the sheet reaches one pixel past the page";
    const COLORREF clrBackground = editstest::ClientPixel(general, general.GetImageRect().TopLeft() - CSize(4, 0));
    const std::vector<COLORREF> plain = ImagePixels(general);
    EXPECT_GT(CountDifferent(plain, clrBackground), 100);

    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    pTheme->SetThemeOption(int(RGB(220, 0, 0)));
    auto* pShownItem = DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewItemPropertySheet,
                                        CZUVIRibbonBackstageViewPanel::PageOf(ShownCommand(kCmdOptions)));
    ASSERT_NE(pShownItem, nullptr);
    pShownItem->OnChangeVisualManager();
    const std::vector<COLORREF> tinted = ImagePixels(general);
    pTheme->SetThemeOption(-1);
    pShownItem->OnChangeVisualManager();
    ASSERT_EQ(tinted.size(), plain.size());
    int nChanged = 0;
    for (size_t i = 0; i < plain.size(); ++i)
        nChanged += tinted[i] != plain[i];
    EXPECT_GT(nChanged, 20);

    ASSERT_TRUE(ClickPageRow(*pSheet, 1, advanced));
    EXPECT_EQ(ClientRectIn(advanced, *pSheet), ClientRectIn(general, *pSheet));
    EXPECT_EQ(advanced.GetImageRect(), general.GetImageRect());
    EXPECT_EQ(ImagePixels(advanced), plain);

    FindView()->SendMessage(WM_CLOSE);
    EXPECT_TRUE(PumpUntil([&] { return FindView() == nullptr; }));
}

TEST_F(BackstagePagesTest, TheRecentPageListsTheRecentFilesAndAClickOpensOne)
{
    CZUVIRibbonBackstagePageRecent* pPage = OpenRecentPage();
    ASSERT_NE(pPage, nullptr);
    CZUVIRecentFilesListBox& documents = pPage->GetDocumentsList();
    ASSERT_EQ(documents.GetCount(), 3);
    EXPECT_EQ(documents.GetItemPath(1), CString(L"C:\\work\\two.csv"));
    EXPECT_TRUE(documents.HasPins());
    // Rows keep room for their two lines after the page took the theme's fonts.
    EXPECT_GE(int(documents.GetItemHeight(0)), 2 * ZUVIGlobalData.textHeight);
    // The places column lists the folders once each.
    EXPECT_TRUE(pPage->GetPlacesList().IsWindowVisible());
    EXPECT_EQ(pPage->GetPlacesList().GetCount(), 2);

    editstest::Click(RowPoint(documents, 1, FALSE));
    EXPECT_TRUE(PumpUntil([&] { return ribbontest::CountCommand(frame, kFirstRecent + 1) == 1; }));
    EXPECT_TRUE(PumpUntil([&] { return FindView() == nullptr; }));
    EXPECT_TRUE(ClientView().IsWindowVisible());
}

TEST_F(BackstagePagesTest, APinClickOnTheRecentPagePinsTheFile)
{
    CZUVIWorkspace workspace;
    CZUVIRibbonBackstagePageRecent* pPage = OpenRecentPage();
    ASSERT_NE(pPage, nullptr);
    CZUVIRecentFilesListBox& documents = pPage->GetDocumentsList();
    ASSERT_EQ(documents.GetCount(), 3);
    editstest::Click(RowPoint(documents, 2, TRUE));
    PumpFor(100);
    EXPECT_TRUE(workspace.IsPinned(TRUE, L"C:\\data\\three.csv"));
    ASSERT_GT(documents.GetCount(), 0);
    EXPECT_TRUE(documents.IsItemPinned(0));
    EXPECT_EQ(documents.GetItemPath(0), CString(L"C:\\data\\three.csv"));
    EXPECT_NE(FindView(), nullptr);
    EXPECT_TRUE(m_app->opened.empty());
}

// The backstage closes once the click that opens a file is handled: the list that took the click
// still stands while the file opens.
TEST_F(BackstagePagesTest, OpeningAPinnedFileClosesTheBackstageAfterTheClick)
{
    CZUVIWorkspace workspace;
    CZUVIRibbonBackstagePageRecent* pPage = OpenRecentPage();
    ASSERT_NE(pPage, nullptr);
    CZUVIRecentFilesListBox& documents = pPage->GetDocumentsList();
    editstest::Click(RowPoint(documents, 2, TRUE));
    PumpFor(100);
    ASSERT_TRUE(documents.IsItemPinned(0));
    const HWND hList = documents.GetSafeHwnd();
    BOOL bListStood = FALSE;
    m_app->onOpen = [&] { bListStood = ::IsWindow(hList); };
    editstest::Click(RowPoint(documents, 0, FALSE));
    ASSERT_TRUE(PumpUntil([&] { return !m_app->opened.empty(); }));
    m_app->onOpen = nullptr;
    EXPECT_TRUE(bListStood);
    EXPECT_EQ(m_app->opened, (std::vector<CString>{L"C:\\data\\three.csv"}));
    EXPECT_TRUE(PumpUntil([&] { return FindView() == nullptr; }));
}

// The flags given to the recent page's item reach the page the view shows.
TEST_F(BackstagePagesTest, TheRecentPageTakesItsItemsFlags)
{
    auto* pItem = DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewItemForm,
                                   CZUVIRibbonBackstageViewPanel::PageOf(m_pPanel->FindByID(kCmdRecent)));
    ASSERT_NE(pItem, nullptr);
    pItem->SetRecentPageFlags(CZUVIRibbonBackstagePageRecent::ShowPins);
    CZUVIRibbonBackstagePageRecent* pPage = OpenRecentPage();
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(pPage->GetFlags(), CZUVIRibbonBackstagePageRecent::ShowPins);
    EXPECT_TRUE(pPage->GetDocumentsList().HasPins());
    EXPECT_FALSE(pPage->GetPlacesList().IsWindowVisible());
}

// The page alone in a resizable host, with each set of flags.
TEST_F(BackstagePagesTest, TheFlagsChoosePinsAndThePlacesColumnWhichShareTheAddedWidth)
{
    struct Case
    {
        int nFlags;
        BOOL bPins;
        BOOL bPlaces;
    };
    for (const Case& c : {Case{1, FALSE, TRUE}, Case{2, TRUE, FALSE}, Case{3, TRUE, TRUE}})
    {
        CZUVIRibbonBackstagePageRecent page;
        page.SetFlags(c.nFlags);
        ASSERT_TRUE(page.Create(IDD_ZUVI_BACKSTAGE_PAGE_RECENT, &frame));
        CZUVIRecentFilesListBox& documents = page.GetDocumentsList();
        CZUVIRecentFilesListBox& places = page.GetPlacesList();
        EXPECT_EQ(documents.HasPins(), c.bPins) << c.nFlags;
        EXPECT_EQ((places.GetStyle() & WS_VISIBLE) != 0, c.bPlaces != FALSE) << c.nFlags;
        EXPECT_EQ(places.IsWindowEnabled(), c.bPlaces) << c.nFlags;
        const CRect rectDocuments = ClientRectIn(documents, page);
        const CRect rectPlaces = ClientRectIn(places, page);
        if (!c.bPlaces)
        {
            EXPECT_EQ(rectDocuments.right, rectPlaces.right);
        }

        CRect rectPage;
        page.GetWindowRect(rectPage);
        page.SetWindowPos(nullptr, 0, 0, rectPage.Width() + 200, rectPage.Height() + 60, SWP_NOMOVE | SWP_NOZORDER);
        PumpFor(30);
        const CRect rectDocumentsAfter = ClientRectIn(documents, page);
        EXPECT_EQ(rectDocumentsAfter.left, rectDocuments.left) << c.nFlags;
        EXPECT_EQ(rectDocumentsAfter.Height(), rectDocuments.Height() + 60) << c.nFlags;
        if (c.bPlaces)
        {
            const CRect rectPlacesAfter = ClientRectIn(places, page);
            EXPECT_EQ(rectDocumentsAfter.Width(), rectDocuments.Width() + 100) << c.nFlags;
            EXPECT_EQ(rectPlacesAfter.left, rectPlaces.left + 100) << c.nFlags;
            EXPECT_EQ(rectPlacesAfter.Width(), rectPlaces.Width() + 100) << c.nFlags;
        }
        else
            EXPECT_EQ(rectDocumentsAfter.Width(), rectDocuments.Width() + 200) << c.nFlags;
        page.DestroyWindow();
    }
}
}  // namespace backstage_pages_test
