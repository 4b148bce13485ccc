// The backstage: a real click on the application button of a bar with a backstage category opens
// the backstage view over the frame after asking the frame (which may refuse); the bar then shows
// only its band with the close button, whose real click closes the view, as do Esc, WM_CLOSE and
// the recent files list inside the view, bringing the ribbon body back. Its panel lays out the
// command column, selects the first command that has a page and switches pages, creating each page
// window once; a page whose class deletes itself with its window ends once.
#include "tests/uilib/ribbon/AppMenuTestSupport.h"
#include "resources/uilib/uilib_res.h"
#include "tests/support/CreationRefusal.h"
#include "tests/support/FreedMemoryWatch.h"
#include "tests/support/ScreenContrast.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/ribbon/backstage/ZUVIRecentFilesListBox.h"

namespace backstage_test
{
using namespace appmenutest;

class BackstageTest : public AppMenuFrameTest
{
protected:
    void SetUp() override
    {
        AppMenuFrameTest::SetUp();
        m_pPanel = AddBackstage();
    }

    // Opens the view with a real click and checks that the bar switched to backstage mode.
    void OpenByClick()
    {
        ClickApplicationButton();
        ASSERT_TRUE(PumpUntil([&] { return FindView() != nullptr; }));
        ASSERT_TRUE(Bar().IsBackstageMode());
        PumpFor(100);
    }

    // The ribbon body is back: no view, no backstage mode, the active category laid out again.
    void ExpectRibbonBodyBack()
    {
        EXPECT_TRUE(PumpUntil([&] { return FindView() == nullptr; }));
        EXPECT_FALSE(Bar().IsBackstageMode());
        EXPECT_FALSE(button.IsDroppedDown());
        EXPECT_TRUE(Bar().GetBackstageCloseButton().GetRect().IsRectEmpty());
        EXPECT_FALSE(Bar().GetActiveCategoryRect().IsRectEmpty());
        EXPECT_FALSE(button.GetRect().IsRectEmpty());
    }

    CWnd* PageWindow(int nCommand)
    {
        auto* pPage = DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewItemForm,
                                       CZUVIRibbonBackstageViewPanel::PageOf(backstageCommands[nCommand]));
        return pPage != nullptr ? pPage->GetPageWnd() : nullptr;
    }

    CZUVIRibbonBackstageViewPanel* m_pPanel = nullptr;
};

TEST_F(BackstageTest, AClickOpensTheViewBelowTheBandAndTheCloseButtonClosesIt)
{
    OpenByClick();
    EXPECT_TRUE(frame.WasSent(RUVO_ON_BEFORE_RIBBON_BACKSTAGE_VIEW));
    CZUVIRibbonBackstageView* pView = FindView();
    EXPECT_TRUE(pView->IsWindowVisible());
    EXPECT_TRUE(button.IsDroppedDown());

    // The view covers the frame below the bar's band, which holds the close button.
    const CRect rectClose = Bar().GetBackstageCloseButton().GetRect();
    ASSERT_FALSE(rectClose.IsRectEmpty());
    EXPECT_EQ(rectClose, Bar().GetBackstageBandRect());
    EXPECT_GE(rectClose.Width(), m_pPanel->GetCommandsFrame().Width());
    CRect rectView;
    pView->GetWindowRect(rectView);
    CRect rectBand = rectClose;
    Bar().ClientToScreen(rectBand);
    EXPECT_EQ(rectView.top, rectBand.bottom);
    CRect rectFrame;
    frame.GetClientRect(rectFrame);
    frame.ClientToScreen(rectFrame);
    EXPECT_EQ(rectView.bottom, rectFrame.bottom);
    EXPECT_EQ(rectView.Width(), rectFrame.Width());

    // Outside the band the bar answers nothing: no tabs, no ribbon body.
    EXPECT_EQ(Bar().HitTest(frame.Home()->GetTabRect().CenterPoint()), nullptr);
    EXPECT_EQ(Bar().HitTest(rectClose.CenterPoint()), &Bar().GetBackstageCloseButton());
    EXPECT_FALSE(button.ShowMainPanel());

    ribbontest::ClickElement(Bar(), rectClose);
    ExpectRibbonBodyBack();
    EXPECT_TRUE(frame.commands.empty());
}

// The base theme leaves the band to the bar's own light background, and the close button's arrow,
// in its grey copy for a theme with dark ribbon text, stands out from it as a picture must.
TEST_F(BackstageTest, TheCloseArrowReadsOnTheBandsBackground)
{
    OpenByClick();
    CRect rectBand = Bar().GetBackstageBandRect();
    ASSERT_FALSE(rectBand.IsRectEmpty());
    Bar().ClientToScreen(rectBand);
    // Away from the button, which draws its arrow half transparent while the mouse is over it.
    editstest::MoveMouse(CPoint(rectBand.right + 40, rectBand.top + 5));
    PumpFor(150);
    const CPoint ptCaption(rectBand.right + 20, rectBand.top + 3);
    ASSERT_FALSE(Bar().GetBackstageCloseButton().IsHighlighted());
    const COLORREF clrBar = framestest::ScreenPixel(ptCaption);
    const COLORREF clrBand = framestest::ScreenPixel(CPoint(rectBand.left + 2, rectBand.bottom - 3));
    EXPECT_TRUE(framestest::ColorNear(clrBand, clrBar, 2)) << std::hex << clrBand << " " << clrBar;

    // The arrow's shaft runs through the picture's centre, two pixels thick, right of its head.
    const CPoint ptCentre = rectBand.CenterPoint();
    COLORREF clrArrow = clrBand;
    for (const CPoint& pt : {ptCentre + CSize(2, 0), ptCentre + CSize(2, -1)})
        if (const COLORREF clr = framestest::ScreenPixel(pt);
            screencontrast::ContrastRatio(clr, clrBand) > screencontrast::ContrastRatio(clrArrow, clrBand))
            clrArrow = clr;
    EXPECT_TRUE(framestest::ColorNear(clrArrow, RGB(0x7F, 0x7F, 0x7F), 8)) << std::hex << clrArrow;
    EXPECT_GE(screencontrast::ContrastRatio(clrArrow, clrBand), 3.0) << std::hex << clrArrow << " on " << clrBand;
}

// The mouse going from the close button straight onto the view, which covers the rest of the bar,
// leaves the bar: the button is no longer hot, in its state and on the screen, where a hot button
// draws its arrow half transparent.
TEST_F(BackstageTest, TheCloseButtonCoolsWhenTheMouseGoesOntoTheView)
{
    OpenByClick();
    CRect rectBand = Bar().GetBackstageBandRect();
    ASSERT_FALSE(rectBand.IsRectEmpty());
    Bar().ClientToScreen(rectBand);
    CRect rectView;
    FindView()->GetWindowRect(rectView);
    CRect rectBar;
    Bar().GetWindowRect(rectBar);
    const CPoint ptOnView(rectBand.CenterPoint().x, rectView.top + 4);
    ASSERT_TRUE(rectBar.PtInRect(ptOnView)) << "the view covers the bar's lower part";
    const CPoint ptArrow = rectBand.CenterPoint() + CSize(2, 0);

    editstest::MoveMouse(CPoint(rectBand.right + 40, rectBand.top + 5));
    PumpFor(150);
    ASSERT_FALSE(Bar().GetBackstageCloseButton().IsHighlighted());
    const COLORREF clrCool = framestest::ScreenPixel(ptArrow);
    editstest::MoveMouse(rectBand.CenterPoint());
    ASSERT_TRUE(PumpUntil([&] { return Bar().GetBackstageCloseButton().IsHighlighted() != FALSE; }));
    PumpFor(150);
    const COLORREF clrHot = framestest::ScreenPixel(ptArrow);
    ASSERT_FALSE(framestest::ColorNear(clrHot, clrCool, 8)) << "the hot look shows " << std::hex << clrHot;

    editstest::MoveMouse(ptOnView);
    PumpFor(200);
    EXPECT_FALSE(Bar().GetBackstageCloseButton().IsHighlighted());
    const COLORREF clrAfter = framestest::ScreenPixel(ptArrow);
    EXPECT_TRUE(framestest::ColorNear(clrAfter, clrCool, 2)) << std::hex << clrAfter << ", cool " << clrCool;
}

TEST_F(BackstageTest, EscapeWmCloseAndTheRecentListCloseTheView)
{
    OpenByClick();
    editstest::Key(VK_ESCAPE);
    ExpectRibbonBodyBack();

    OpenByClick();
    FindView()->SendMessage(WM_CLOSE);
    ExpectRibbonBodyBack();

    OpenByClick();
    CZUVIRecentFilesListBox list;
    ASSERT_TRUE(
        list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(0, 0, 100, 100), FindView(), 1));
    EXPECT_TRUE(list.CloseBackstage());
    ExpectRibbonBodyBack();
}

// A page that deletes itself with its window and lives on pages of its own, so that a second delete
// or a touch after it ended shows; it needs a FreedMemoryWatch alive.
class CSelfEndingPage : public CZUVIDialog
{
    DECLARE_DYNCREATE(CSelfEndingPage)
public:
    CSelfEndingPage() { ++s_nAlive; }
    ~CSelfEndingPage() override { --s_nAlive; }
    static void* operator new(size_t nBytes) { return FreedMemoryWatch::Allocate(nBytes); }
    static void operator delete(void* p) { FreedMemoryWatch::Free(p); }
    static inline int s_nAlive = 0;

protected:
    void PostNcDestroy() override
    {
        CZUVIDialog::PostNcDestroy();
        delete this;
    }
};
IMPLEMENT_DYNCREATE(CSelfEndingPage, CZUVIDialog)

// A page of such a class ends once: when its window cannot be made, early or late in its creation,
// and when the view closes with it.
TEST_F(BackstageTest, APageThatDeletesItselfEndsOnce)
{
    FreedMemoryWatch watch;
    auto* pCommand = new CZUVIRibbonButton(0x8700, L"&Own");
    pCommand->SetInMainPanel(TRUE);
    pCommand->AddSubItem(new CZUVIRibbonBackstageViewItemForm(kPageTemplate, nullptr, RUNTIME_CLASS(CSelfEndingPage)));
    m_pPanel->Insert(pCommand, 0);
    Relayout();
    const auto isPage = [this](const CREATESTRUCTW& cs)
    {
        CWnd* pView = FindView();
        return pView != nullptr && cs.hwndParent == pView->GetSafeHwnd() && IS_INTRESOURCE(cs.lpszClass);
    };
    for (const bool bAfterLibrary : {false, true})
    {
        {
            CreationRefusal refusal(isPage, bAfterLibrary);
            OpenByClick();
            EXPECT_TRUE(refusal.Refused()) << bAfterLibrary;
        }
        editstest::Key(VK_ESCAPE);
        ExpectRibbonBodyBack();
        EXPECT_EQ(CSelfEndingPage::s_nAlive, 0) << bAfterLibrary;
        EXPECT_EQ(watch.Touches(), 0) << bAfterLibrary;
    }
    OpenByClick();
    EXPECT_EQ(CSelfEndingPage::s_nAlive, 1);
    editstest::Key(VK_ESCAPE);
    ExpectRibbonBodyBack();
    EXPECT_EQ(CSelfEndingPage::s_nAlive, 0);
    EXPECT_EQ(watch.Touches(), 0);
}

// A view whose window cannot be made, early or late in its creation, ends by itself: the button does
// not stay dropped down, the bar is not left in backstage mode, nothing is left on the heap and the
// next click opens the view.
TEST_F(BackstageTest, AViewThatCannotBeMadeLeavesTheRibbonAsItWas)
{
    const auto isView = [hFrame = frame.GetSafeHwnd()](const CREATESTRUCTW& cs)
    { return cs.hwndParent == hFrame && cs.hMenu == reinterpret_cast<HMENU>(UINT_PTR(UINT(-1))); };
    for (const bool bAfterLibrary : {false, true})
    {
        const size_t nHeapBytes = HeapBytesInUse();
        {
            CreationRefusal refusal(isView, bAfterLibrary);
            EXPECT_FALSE(button.ShowMainPanel()) << bAfterLibrary;
            EXPECT_TRUE(refusal.Refused()) << bAfterLibrary;
        }
        PumpFor(50);
        EXPECT_EQ(FindView(), nullptr) << bAfterLibrary;
        EXPECT_FALSE(Bar().IsBackstageMode()) << bAfterLibrary;
        EXPECT_FALSE(button.IsDroppedDown()) << bAfterLibrary;
        // The view with its copy of the panel holds kilobytes.
        EXPECT_LT(HeapBytesInUse(), nHeapBytes + 512) << bAfterLibrary;
    }
    OpenByClick();
    EXPECT_TRUE(button.IsDroppedDown());
}

// The bar's window may go while the view is open: the view closing afterwards still shows the frame's
// children it hid and leaves the frame naming no view.
TEST_F(BackstageTest, AViewOutlivingItsBarGivesTheFrameBackAsItCloses)
{
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 200, 50, 250), &frame, 0xE9F0));
    OpenByClick();
    const HWND hView = FindView()->GetSafeHwnd();
    EXPECT_EQ(frame.GetFrameImpl().GetBackstageView(), FindView());
    EXPECT_FALSE(child.IsWindowVisible());
    Bar().DestroyWindow();
    ::SendMessageW(hView, WM_CLOSE, 0, 0);
    EXPECT_FALSE(::IsWindow(hView));
    EXPECT_EQ(frame.GetFrameImpl().GetBackstageView(), nullptr);
    EXPECT_TRUE(child.IsWindowVisible());
    child.DestroyWindow();
}

// A command clicked in the view runs at the frame and closes only the view, never the frame.
TEST_F(BackstageTest, ACommandClickedInTheViewRunsAndClosesOnlyTheView)
{
    OpenByClick();
    CZUVIRibbonBackstageView* pView = FindView();
    CZUVIRibbonPanel* pShown = pView->GetPanel();
    ASSERT_NE(pShown, nullptr);
    CZUVIBaseRibbonElement* pPrint = pShown->FindByID(kCmdPrint);
    ASSERT_NE(pPrint, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !pPrint->GetRect().IsRectEmpty(); }));
    editstest::Click(ribbontest::ElementScreenPoint(*pView, pPrint->GetRect()));
    EXPECT_TRUE(PumpUntil([&] { return ribbontest::CountCommand(frame, kCmdPrint) == 1; }));
    ExpectRibbonBodyBack();
    EXPECT_TRUE(::IsWindow(frame.GetSafeHwnd()));
    EXPECT_TRUE(frame.IsWindowVisible());
}

// An element of the view's panel that stays dropped down until it is told to close.
class CDroppedDownButton : public CZUVIRibbonButton
{
public:
    CDroppedDownButton() : CZUVIRibbonButton(kCmdDroppedDown, L"Dropped down") {}
    BOOL IsDroppedDown() const override { return m_bOpen; }
    void ClosePopupMenu() override { m_bOpen = FALSE; }

    static constexpr UINT kCmdDroppedDown = 4711;
    BOOL m_bOpen = TRUE;
};

TEST_F(BackstageTest, CancelModeClosesTheOpenDropDownAndKeepsTheView)
{
    OpenByClick();
    CZUVIRibbonBackstageView* pView = FindView();
    auto* pButton = new CDroppedDownButton;
    ASSERT_TRUE(pView->GetPanel()->Insert(pButton, -1));
    ASSERT_EQ(pButton, pView->GetPanel()->GetDroppedDown());
    pView->SendMessage(WM_CANCELMODE);
    EXPECT_FALSE(pButton->m_bOpen);
    EXPECT_EQ(pView, FindView());
}

TEST_F(BackstageTest, ARefusingFrameKeepsTheViewClosed)
{
    frame.bRefuseBackstage = TRUE;
    ClickApplicationButton();
    PumpFor(200);
    EXPECT_TRUE(frame.WasSent(RUVO_ON_BEFORE_RIBBON_BACKSTAGE_VIEW));
    EXPECT_EQ(FindView(), nullptr);
    EXPECT_FALSE(Bar().IsBackstageMode());
    EXPECT_FALSE(button.IsDroppedDown());
}

// Which category the button opens, and the bar's other ways into the backstage.
TEST_F(BackstageTest, TheBackstageOpensByTheOptionOrAloneAndThroughTheBar)
{
    // Alone it opens even with the option clear.
    ASSERT_FALSE(Bar().IsUseBackstage());
    EXPECT_TRUE(button.ShowMainPanel());
    EXPECT_NE(FindView(), nullptr);
    Bar().CloseBackstageView();
    ExpectRibbonBodyBack();

    // Beside a menu it needs the option.
    AddMenu();
    EXPECT_TRUE(button.ShowMainPanel());
    EXPECT_EQ(FindView(), nullptr);
    EXPECT_NE(Menu(), nullptr);
    button.ClosePopupMenu();
    Bar().SetUseBackstage(TRUE);
    EXPECT_TRUE(Bar().SetActiveCategory(Bar().GetBackstageCategory()));
    EXPECT_NE(FindView(), nullptr);
    EXPECT_EQ(Bar().GetActiveCategory(), frame.Home());
    Bar().CloseBackstageView();
    ExpectRibbonBodyBack();

    // Not in print preview.
    Bar().SetPrintPreviewMode(TRUE);
    EXPECT_FALSE(button.ShowMainPanel());
    EXPECT_EQ(FindView(), nullptr);
    Bar().SetPrintPreviewMode(FALSE);
}

TEST_F(BackstageTest, TheFirstCommandWithAPageIsSelectedAndPagesSwitch)
{
    ASSERT_TRUE(button.ShowMainPanel());
    CZUVIRibbonBackstageView* pView = FindView();
    ASSERT_NE(pView, nullptr);
    m_pPanel->SetParentMenuBar(pView);
    CRect rect;
    pView->GetClientRect(rect);
    {
        CClientDC dc(pView);
        m_pPanel->Reposition(&dc, rect);
    }
    ASSERT_EQ(m_pPanel->GetSelectedCommand(), backstageCommands[0]);
    EXPECT_TRUE(backstageCommands[0]->IsChecked());
    ASSERT_NE(PageWindow(0), nullptr);
    EXPECT_TRUE(PageWindow(0)->IsWindowVisible());
    CRect rectPage;
    PageWindow(0)->GetWindowRect(rectPage);
    pView->ScreenToClient(rectPage);
    EXPECT_EQ(rectPage.left, m_pPanel->GetPageRect().left);
    EXPECT_GE(rectPage.left, backstageCommands[0]->GetRect().right);

    // A command without a page is not selectable.
    m_pPanel->SelectView(backstageCommands[1]);
    EXPECT_EQ(m_pPanel->GetSelectedCommand(), backstageCommands[0]);

    CWnd* pFirstPage = PageWindow(0);
    m_pPanel->SelectView(backstageCommands[2]);
    EXPECT_EQ(m_pPanel->GetSelectedCommand(), backstageCommands[2]);
    EXPECT_TRUE(backstageCommands[2]->IsChecked());
    EXPECT_FALSE(backstageCommands[0]->IsChecked());
    EXPECT_FALSE(pFirstPage->IsWindowVisible());
    ASSERT_NE(PageWindow(2), nullptr);
    EXPECT_TRUE(PageWindow(2)->IsWindowVisible());

    // Back to the first page: its window is shown again, not made anew.
    m_pPanel->SelectView(backstageCommands[0]);
    EXPECT_EQ(PageWindow(0), pFirstPage);
    EXPECT_TRUE(pFirstPage->IsWindowVisible());
    EXPECT_FALSE(PageWindow(2)->IsWindowVisible());
    m_pPanel->SetParentMenuBar(nullptr);
}

TEST_F(BackstageTest, TheBackstageWindowCoversTheFrameBelowTheCaption)
{
    EXPECT_FALSE(Bar().ShowBackstageWindow()) << "no backstage-window category yet";
    const int nBarHeight = framestest::WindowRectOf(Bar()).Height();
    CZUVIRibbonBackstageViewPanel* pWindowPanel = Bar().AddBackstageWindowCategory(L"Account", IDB_RIBBON_TEST_SMALL);
    ASSERT_NE(nullptr, pWindowPanel);
    auto* pCommand = new CZUVIRibbonButton(0x8610, L"&Sign in");
    pCommand->SetInMainPanel(TRUE);
    pWindowPanel->Insert(pCommand, 0);

    ASSERT_TRUE(Bar().ShowBackstageWindow());
    EXPECT_TRUE(Bar().IsBackstageWindowShown());
    EXPECT_TRUE(Bar().IsBackstageMode());
    framestest::Settle(frame, 150);
    CZUVIRibbonBackstageView* pView = FindView();
    ASSERT_NE(nullptr, pView);
    EXPECT_EQ(&button, pWindowPanel->GetMainButton());
    EXPECT_EQ(0x8610u, pView->GetPanel()->GetElement(0)->GetID()) << "the window's own commands";

    // Only the caption is left of the bar, all of it the band; the window starts below it.
    EXPECT_LT(framestest::WindowRectOf(Bar()).Height(), nBarHeight);
    const CRect rectBand = Bar().GetBackstageBandRect();
    CRect rectBar;
    Bar().GetClientRect(rectBar);
    EXPECT_EQ(Bar().GetCaptionRect().bottom, rectBar.bottom);
    EXPECT_EQ(rectBar.bottom, rectBand.bottom);
    CRect rectView;
    pView->GetWindowRect(rectView);
    CPoint ptBandBottom(0, rectBand.bottom);
    Bar().ClientToScreen(&ptBandBottom);
    EXPECT_EQ(ptBandBottom.y, rectView.top);

    Bar().CloseBackstageView();
    EXPECT_TRUE(PumpUntil([&] { return FindView() == nullptr; }));
    EXPECT_FALSE(Bar().IsBackstageWindowShown());
    framestest::Settle(frame, 150);
    EXPECT_EQ(nBarHeight, framestest::WindowRectOf(Bar()).Height());
}
// The view's own panel, the one it lays out and scrolls.
CZUVIRibbonBackstageViewPanel* ShownPanel(CZUVIRibbonBackstageView* pView)
{
    return pView != nullptr ? DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewPanel, pView->GetPanel()) : nullptr;
}

// A page larger than the room right of the command column gets both scroll bars with a filled
// corner; real clicks on their arrows scroll the page, the band follows sideways, and room enough
// takes the bars away with their positions.
TEST_F(BackstageTest, ASmallFrameScrollsThePageAndALargeOneDropsTheBars)
{
    constexpr UINT kLargePageTemplate = 9302;
    auto* pCommand = new CZUVIRibbonButton(0x8610, L"&Large");
    pCommand->SetInMainPanel(TRUE);
    pCommand->AddSubItem(new CZUVIRibbonBackstageViewItemForm(kLargePageTemplate, nullptr));
    m_pPanel->Insert(pCommand, 0);
    frame.SetWindowPos(nullptr, 0, 0, 320, 270, SWP_NOZORDER | SWP_NOMOVE);
    framestest::Settle(frame, 100);
    OpenByClick();
    CZUVIRibbonBackstageView* pView = FindView();
    CZUVIRibbonBackstageViewPanel* pShown = ShownPanel(pView);
    ASSERT_NE(pShown, nullptr);
    CZUVIScrollBar* pScrollV = pView->GetVertScrollBar();
    CZUVIScrollBar* pScrollH = pView->GetHorzScrollBar();
    ASSERT_TRUE(PumpUntil([&] { return pScrollV->IsWindowVisible() && pScrollH->IsWindowVisible(); }));
    EXPECT_FALSE(pShown->GetCornerRect().IsRectEmpty());
    const CRect rectPageBefore = pShown->GetPageRect();

    CRect rectV;
    pScrollV->GetWindowRect(rectV);
    // Press and release go in together: the scroll bar waits for the release in its own loop.
    editstest::ClickQueued(CPoint(rectV.CenterPoint().x, rectV.bottom - 4));
    ASSERT_TRUE(PumpUntil([&] { return pShown->GetScrollPos() > 0; }));
    EXPECT_EQ(pShown->GetPageRect().top, rectPageBefore.top - pShown->GetScrollPos());
    EXPECT_EQ(pScrollV->GetScrollPos(), pShown->GetScrollPos());

    CRect rectH;
    pScrollH->GetWindowRect(rectH);
    editstest::ClickQueued(CPoint(rectH.right - 4, rectH.CenterPoint().y));
    ASSERT_TRUE(PumpUntil([&] { return pShown->GetScrollPosH() > 0; }));
    EXPECT_EQ(pShown->GetPageRect().left, rectPageBefore.left - pShown->GetScrollPosH());
    EXPECT_EQ(Bar().GetBackstageBandOffset(), pShown->GetScrollPosH());
    // The themes paint the frame by whether the horizontal bar shows.
    EXPECT_EQ(Bar().GetBackstageFrameValue(), TRUE);

    frame.SetWindowPos(nullptr, 0, 0, 1000, 760, SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_TRUE(PumpUntil([&] { return !pScrollV->IsWindowVisible() && !pScrollH->IsWindowVisible(); }));
    EXPECT_EQ(Bar().GetBackstageFrameValue(), FALSE);
    EXPECT_EQ(pShown->GetScrollPos(), 0);
    EXPECT_EQ(pShown->GetScrollPosH(), 0);
    EXPECT_TRUE(pShown->GetCornerRect().IsRectEmpty());
}

// Pages show a caption band only with the ribbon's page-caption option; a page without a text of its
// own then takes its command's name without the mnemonic mark.
TEST_F(BackstageTest, TheSecondBackstageOptionReachesEveryElementOfTheViewPanel)
{
    ASSERT_GT(m_pPanel->GetCount(), 1);
    for (const int value2 : {1, 0})
    {
        Bar().SetBackstageOptions(7, value2);
        EXPECT_EQ(7, Bar().GetBackstageOption());
        EXPECT_EQ(value2, Bar().GetBackstageOption2());
        for (int i = 0; i < m_pPanel->GetCount(); ++i)
            EXPECT_EQ(value2, m_pPanel->GetElement(i)->IsTextRightOfImage()) << "element " << i;
    }
}

TEST_F(BackstageTest, PageCaptionsFollowTheRibbonsOption)
{
    const auto openPage = [&]() -> CZUVIRibbonBackstageViewItemForm*
    {
        OpenByClick();
        CZUVIRibbonBackstageViewPanel* pShown = ShownPanel(FindView());
        if (pShown == nullptr || pShown->GetSelectedCommand() == nullptr)
            return nullptr;
        auto* pPage = DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewItemForm,
                                       CZUVIRibbonBackstageViewPanel::PageOf(pShown->GetSelectedCommand()));
        PumpUntil([&] { return pPage != nullptr && pPage->GetPageWnd() != nullptr; });
        return pPage;
    };
    CZUVIRibbonBackstageViewItemForm* pPage = openPage();
    ASSERT_NE(pPage, nullptr);
    ASSERT_NE(pPage->GetPageWnd(), nullptr);
    EXPECT_TRUE(pPage->GetText().IsEmpty());
    EXPECT_TRUE(pPage->GetCaptionRect().IsRectEmpty());
    EXPECT_EQ(framestest::WindowRectOf(*pPage->GetPageWnd()).top,
              framestest::WindowRectOf(*FindView()).top + pPage->GetRect().top);
    Bar().CloseBackstageView();
    ExpectRibbonBodyBack();

    Bar().SetBackstagePageCaptions(TRUE);
    pPage = openPage();
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(pPage->GetText(), CString(L"Info"));
    EXPECT_FALSE(pPage->GetCaptionRect().IsRectEmpty());
    EXPECT_EQ(pPage->GetCaptionRect().top, pPage->GetRect().top);
}

// Counts the bar's requests to write the frame title and the context captions.
class CaptionRecordingTheme : public CZUVIVisualManager
{
    DECLARE_DYNCREATE(CaptionRecordingTheme)
public:
    void OnDrawRibbonCaption(CDC* pDC, CZUVIRibbonBar* pRibbonBar, CRect captionRect, CRect textRect) override
    {
        ++s_nTitles;
        CZUVIVisualManager::OnDrawRibbonCaption(pDC, pRibbonBar, captionRect, textRect);
    }
    COLORREF OnDrawRibbonContextCaption(CDC* pDC, CZUVIRibbonContextCaption* pCaption) override
    {
        ++s_nContextCaptions;
        return CZUVIVisualManager::OnDrawRibbonContextCaption(pDC, pCaption);
    }
    static inline int s_nTitles = 0;
    static inline int s_nContextCaptions = 0;
};
IMPLEMENT_DYNCREATE(CaptionRecordingTheme, CZUVIVisualManager)

class BackstageCaptionTest : public BackstageTest
{
protected:
    void SetUp() override
    {
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CaptionRecordingTheme));
        BackstageTest::SetUp();
        Bar().ShowContextCategories(ribbontest::kPictureContext);
        Relayout();
    }
    void TearDown() override
    {
        BackstageTest::TearDown();
        CZUVIVisualManager::SetDefaultManager(nullptr);
    }

    // What one full repaint of the bar wrote: titles and context captions.
    std::pair<int, int> Repaint()
    {
        CaptionRecordingTheme::s_nTitles = CaptionRecordingTheme::s_nContextCaptions = 0;
        Bar().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        return {CaptionRecordingTheme::s_nTitles, CaptionRecordingTheme::s_nContextCaptions};
    }
};

// The open backstage view has the caption beside its band to itself: neither the frame title nor
// the context captions are written there (the band would cut them), and both come back once the
// view has closed.
TEST_F(BackstageCaptionTest, TheOpenViewWritesNoTitleAndNoContextCaption)
{
    EXPECT_EQ(Repaint(), std::make_pair(1, 1));
    OpenByClick();
    EXPECT_EQ(Repaint(), std::make_pair(0, 0));
    Bar().CloseBackstageView();
    ExpectRibbonBodyBack();
    EXPECT_EQ(Repaint(), std::make_pair(1, 1));
}
// A backstage with one command whose page has a watermark, opened by a click.
class BackstageWatermarkTest : public BackstageTest
{
protected:
    // The page of the open view; null when it did not come up.
    CZUVIRibbonBackstageViewItemForm* OpenWatermarkedPage(COLORREF clrKey)
    {
        auto* pCommand = new CZUVIRibbonButton(0x8611, L"&Marked");
        pCommand->SetInMainPanel(TRUE);
        auto* pForm = new CZUVIRibbonBackstageViewItemForm(kPageTemplate, nullptr);
        pCommand->AddSubItem(pForm);
        m_pPanel->Insert(pCommand, 0);
        if (!pForm->SetWatermark(IDB_ZUVI_INFOTIP_32, clrKey))
            return nullptr;
        OpenByClick();
        CZUVIRibbonBackstageViewPanel* pShown = ShownPanel(FindView());
        auto* pPage = pShown != nullptr
                          ? DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewItemForm,
                                             CZUVIRibbonBackstageViewPanel::PageOf(pShown->GetSelectedCommand()))
                          : nullptr;
        if (pPage == nullptr || !PumpUntil([&] { return pPage->GetPageWnd() != nullptr; }))
            return nullptr;
        PumpFor(100);
        return pPage;
    }
    static CZUVIDialog* Dialog(CZUVIRibbonBackstageViewItemForm& page)
    {
        return DYNAMIC_DOWNCAST(CZUVIDialog, page.GetPageWnd());
    }
    // Every other pixel of the painted watermark.
    static std::vector<COLORREF> WatermarkPixels(CZUVIDialog& dialog)
    {
        dialog.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        const CRect rect = dialog.GetBackstageWatermarkRect();
        std::vector<COLORREF> pixels;
        for (int y = rect.top; y < rect.bottom; y += 2)
            for (int x = rect.left; x < rect.right; x += 2)
                pixels.push_back(editstest::ClientPixel(dialog, CPoint(x, y)));
        return pixels;
    }
};

// A page's watermark sits at the bottom right of the page, which is at least as large as its form,
// and the page's dialog paints the picture there.
TEST_F(BackstageWatermarkTest, APagesWatermarkSitsAtItsBottomRightAndShows)
{
    CZUVIRibbonBackstageViewItemForm* pPage = OpenWatermarkedPage(COLORREF(-1));
    ASSERT_NE(pPage, nullptr);
    CZUVIDialog* pDialog = Dialog(*pPage);
    ASSERT_NE(pDialog, nullptr);

    const CSize sizeForm = pPage->GetRegularSize(nullptr);
    const CRect rectPage = pPage->GetRect();
    const CRect expected(
        CPoint(std::max<int>(sizeForm.cx, rectPage.Width()) - 32, std::max<int>(sizeForm.cy, rectPage.Height()) - 32),
        CSize(32, 32));
    EXPECT_EQ(pDialog->GetBackstageWatermarkRect(), expected);

    CRect rectVisible;
    pDialog->GetClientRect(rectVisible);
    ASSERT_TRUE(rectVisible.PtInRect(expected.BottomRight() - CSize(1, 1)));
    const std::vector<COLORREF> pixels = WatermarkPixels(*pDialog);
    const COLORREF clrBackground = editstest::ClientPixel(*pDialog, CPoint(expected.left - 4, expected.top + 16));
    EXPECT_GT(std::count_if(pixels.begin(), pixels.end(), [&](COLORREF clr) { return clr != clrBackground; }), 40);
}

// A watermark with a key colour shows in the theme's colour option while the theme has one, and
// as drawn again once the option is gone.
TEST_F(BackstageWatermarkTest, AKeyedWatermarkTakesTheThemesColourOption)
{
    CZUVIRibbonBackstageViewItemForm* pPage = OpenWatermarkedPage(RGB(0, 0, 255));
    ASSERT_NE(pPage, nullptr);
    CZUVIDialog* pDialog = Dialog(*pPage);
    ASSERT_NE(pDialog, nullptr);
    const std::vector<COLORREF> plain = WatermarkPixels(*pDialog);

    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    pTheme->SetThemeOption(int(RGB(220, 0, 0)));
    pPage->OnChangeVisualManager();
    const std::vector<COLORREF> tinted = WatermarkPixels(*pDialog);
    pTheme->SetThemeOption(-1);
    pPage->OnChangeVisualManager();
    const std::vector<COLORREF> restored = WatermarkPixels(*pDialog);

    ASSERT_EQ(tinted.size(), plain.size());
    int nChanged = 0;
    for (size_t i = 0; i < plain.size(); ++i)
        nChanged += tinted[i] != plain[i];
    EXPECT_GT(nChanged, 20);
    EXPECT_EQ(restored, plain);
}
}  // namespace backstage_test
