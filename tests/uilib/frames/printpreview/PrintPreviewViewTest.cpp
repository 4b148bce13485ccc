// The library's print preview view in a library frame: entering hides the frame's bars and shows
// the pages with the preview toolbar, the toolbar's buttons page and zoom, and closing brings the
// frame back as it was.

#include "tests/uilib/frames/FramesTestSupport.h"
#include "tests/support/CreationRefusal.h"
#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/frames/printpreview/ZUVIPrintPreviewView.h"

namespace print_preview_view_test
{
using namespace framestest;

constexpr UINT kToolBarID = 1001;
// PageColor has one colour for each of these pages. With a fourth page the colours would repeat,
// and a pixel could no longer tell page 1 from page 4.
constexpr int kDocumentPages = 3;

// Page numbers start at 1, so page 1 takes index 0 and page 3 index 2; page 4 would wrap round to
// the first colour. A number below 1 must not be passed, since 0 would give index -1.
COLORREF PageColor(int nPage)
{
    static const COLORREF colors[] = {RGB(200, 30, 30), RGB(30, 160, 30), RGB(30, 30, 200)};
    return colors[(nPage - 1) % 3];
}

// A document view of three pages, each filled in the middle with its colour; it may refuse to print.
class CReportView : public CView
{
public:
    // Makes OnPreparePrinting fail before the framework prepares anything, so m_nBegun stays 0 for
    // a refused preview.
    BOOL m_bRefusePrinting = FALSE;
    // Counts the starts of printing; a preview that was entered and closed must raise this and
    // m_nEnded by one each.
    int m_nBegun = 0;
    int m_nEnded = 0;

    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        if (m_bRefusePrinting || !DoPreparePrinting(pInfo))
            return FALSE;
        // The last page number is what lets the preview stop at page 3 and disable its Next button
        // there.
        pInfo->SetMaxPage(kDocumentPages);
        return TRUE;
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { ++m_nBegun; }
    void OnEndPrinting(CDC*, CPrintInfo*) override { ++m_nEnded; }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        CRect rect = pInfo->m_rectDraw;
        // A fifth comes off each side, so a page 1000 units wide is coloured from 200 to 800. The
        // centre then shows the page's colour while a border of bare paper remains round it.
        rect.DeflateRect(rect.Width() / 5, rect.Height() / 5);
        pDC->FillSolidRect(rect, PageColor(int(pInfo->m_nCurPage)));
    }
    // CView deletes itself here, but this view is a member of the fixture, so its object must
    // outlive its window.
    void PostNcDestroy() override {}

protected:
    void OnDraw(CDC* pDC) override
    {
        CRect rect;
        GetClientRect(rect);
        pDC->FillSolidRect(rect, RGB(250, 250, 240));
    }
};

// A frame that keeps the last text put on its message line.
class CDocumentFrame : public CZUVIFrameWnd
{
public:
    // As with the view, the frame is a fixture member, and the delete that CFrameWnd does at this
    // point must not happen.
    void PostNcDestroy() override {}

    CString m_strMessage;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The message carries either a string resource ID in wParam or a text pointer in lParam.
        // Only real texts are kept, so a prompt set by ID does not overwrite the page text a test
        // is about to compare.
        if (message == WM_SETMESSAGESTRING && wParam == 0 && lParam != 0)
            m_strMessage = reinterpret_cast<LPCTSTR>(lParam);
        return CZUVIFrameWnd::WindowProc(message, wParam, lParam);
    }
};

// The state of the frame that the preview must give back.
struct FrameLook
{
    BOOL bToolBarVisible;
    CRect rectToolBar;
    BOOL bViewVisible;
    CRect rectView;
    HMENU hMenu;
    CView* pActiveView;
};

// Each test gets a new frame with a menu, an active view and a docked toolbar. Tests usually take
// a Look, enter the preview, press its buttons with real mouse clicks, and then compare page
// numbers, screen pixels or a second Look. The frame therefore has to be in front and painted
// before a helper reads the screen.
class PrintPreviewView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::SetCursorPos(2, 2);
        ASSERT_TRUE(m_frame.Create(nullptr, L"Report", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                                   CRect(60, 60, 760, 600)));
        // Once attached, the menu belongs to the window and is destroyed with it, so TearDown has
        // no menu to free. The handle is created here so that a test can see the same menu return
        // after the preview.
        m_hMenu = ::CreateMenu();
        ::AppendMenuW(m_hMenu, MF_STRING, 40010, L"&File");
        ::SetMenu(m_frame.GetSafeHwnd(), m_hMenu);
        // The frame's layout stretches the child with this ID over the space the bars leave, so
        // the tiny starting rectangle does not matter.
        ASSERT_TRUE(
            m_view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &m_frame, AFX_IDW_PANE_FIRST));
        m_frame.SetActiveView(&m_view);
        m_frame.EnableDocking(CZUVIBaseControlBar::AlignAny);
        ASSERT_TRUE(m_toolBar.Create(&m_frame, CZUVIToolBar::DefaultBarStyle, kToolBarID));
        m_toolBar.InsertButton(new CZUVIToolbarButton(40001, -1, L"Go"));
        m_toolBar.EnableDocking(CZUVIBaseControlBar::AlignAny);
        m_frame.AddControlBar(&m_toolBar);
        m_frame.DockControlBar(&m_toolBar);
        // The layout must be final before a test takes its first Look, or the rectangles compared
        // after closing would differ for reasons that have nothing to do with the preview.
        m_frame.RecalcLayout();
        BringToFront(m_frame.GetSafeHwnd());
        Settle(m_frame);
    }
    void TearDown() override
    {
        // The window may already be gone if a test ended with the frame closed, so it is destroyed
        // only while it has a handle.
        if (m_frame.GetSafeHwnd() != nullptr)
            m_frame.DestroyWindow();
        PumpFor(20);
    }

    // The values stand in the order of FrameLook's fields, because the braces fill them by
    // position. A field added in the middle of the struct must be added at the same place here.
    FrameLook Look()
    {
        return {m_toolBar.IsWindowVisible(), WindowRectOf(m_toolBar),          m_view.IsWindowVisible(),
                WindowRectOf(m_view),        ::GetMenu(m_frame.GetSafeHwnd()), m_frame.GetActiveView()};
    }

    // The view is looked up on each call instead of being stored, because it is null once the
    // preview closes. Helpers that use the result directly need a preview that is open.
    CZUVIPrintPreviewView* Preview() { return CZUVIPrintPreviewView::GetCurrentView(); }

    bool EnterPreview()
    {
        // Both the result and the current view are checked, so a test that asserts on this helper
        // can use Preview() afterwards without a null check.
        if (!ZUVIPrintPreview(&m_view) || Preview() == nullptr)
            return false;
        Settle(m_frame, 150);
        return true;
    }

    // The preview toolbar's button of a command, clicked for real once the idle update has
    // enabled it.
    void ClickPreviewButton(UINT nCommand)
    {
        CZUVIPrintPreviewToolBar& toolBar = Preview()->GetToolBar();
        m_frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        const int nIndex = toolBar.FindCommandIndex(nCommand);
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // and its own checks then fail as well.
        ASSERT_GE(nIndex, 0);
        CRect rectButton;
        toolBar.GetButtonRect(nIndex, rectButton);
        // The button's rectangle is in toolbar coordinates, while the mouse click needs a point on
        // the screen.
        toolBar.ClientToScreen(rectButton);
        BringToFront(m_frame.GetSafeHwnd());
        ClickAt(rectButton.CenterPoint());
        Settle(m_frame, 120);
    }

    // The command update is sent first because it sets the disabled bit; without it the style
    // could still describe the page shown before the last click. The command has to be on the
    // toolbar, as its index is used unchecked.
    UINT ButtonStyle(UINT nCommand)
    {
        CZUVIPrintPreviewToolBar& toolBar = Preview()->GetToolBar();
        m_frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        return toolBar.GetButtonStyle(toolBar.FindCommandIndex(nCommand));
    }

    // The colour in the middle of the page shown in a slot, read from the screen.
    COLORREF PageCentre(UINT nSlot)
    {
        // Slots count from 0: slot 0 is the single or left page, and slot 1 the right page when
        // two are shown.
        CRect rectPage = Preview()->GetPageRect(nSlot);
        Preview()->ClientToScreen(rectPage);
        return ScreenPixel(rectPage.CenterPoint());
    }

    // Members are destroyed in reverse order, so the application and workspace objects, declared
    // first, outlive the frame, view and toolbar that follow them.
    CFramesTestApp m_app{L"PrintPreviewViewTest"};
    CZUVIWorkspace m_workspace;
    CDocumentFrame m_frame;
    CReportView m_view;
    CZUVIToolBar m_toolBar;
    HMENU m_hMenu = nullptr;
};

TEST_F(PrintPreviewView, EnteringHidesTheFrameBarsAndShowsThePagesUnderThePreviewToolbar)
{
    const FrameLook before = Look();
    // Without this check, the tests for hidden windows below would also pass for windows that had
    // never been visible.
    ASSERT_TRUE(before.bToolBarVisible && before.bViewVisible);
    ASSERT_TRUE(EnterPreview());

    EXPECT_FALSE(m_toolBar.IsWindowVisible());
    EXPECT_FALSE(m_view.IsWindowVisible());
    EXPECT_EQ(::GetMenu(m_frame.GetSafeHwnd()), nullptr);
    EXPECT_EQ(m_frame.GetActiveView(), Preview());
    EXPECT_TRUE(m_frame.GetFrameImpl().IsPrintPreview());
    EXPECT_EQ(m_view.m_nBegun, 1);

    // the preview toolbar fills the preview bar along the top; the pages take the rest
    CWnd* pBar = m_frame.GetDlgItem(AFX_IDW_PREVIEW_BAR);
    ASSERT_NE(pBar, nullptr);
    CZUVIPrintPreviewToolBar& toolBar = Preview()->GetToolBar();
    ASSERT_TRUE(toolBar.IsWindowVisible());
    CRect rectClient;
    m_frame.GetClientRect(rectClient);
    m_frame.ClientToScreen(rectClient);
    const CRect rectBar = WindowRectOf(*pBar);
    EXPECT_EQ(rectBar.top, rectClient.top);
    EXPECT_EQ(rectBar.Width(), rectClient.Width());
    EXPECT_EQ(WindowRectOf(toolBar), rectBar);
    const CRect rectPreview = WindowRectOf(*Preview());
    EXPECT_EQ(rectPreview.top, rectBar.bottom);
    EXPECT_EQ(rectPreview.bottom, rectClient.bottom);

    // the two-page button is gone; Print shows text and image, Close text only
    EXPECT_LT(toolBar.FindCommandIndex(ID_ZUVI_PREVIEW_TWO_PAGES), 0);
    EXPECT_FALSE(toolBar.GetButtonText(toolBar.FindCommandIndex(AFX_ID_PREVIEW_CLOSE)).IsEmpty());
    EXPECT_EQ(PageCentre(0), PageColor(1));
    // This test makes no status bar, so the page text arrives on the frame's message line.
    EXPECT_EQ(m_frame.m_strMessage, CString(L"Page 1"));
    // round the pages: the theme's background
    CRect rectPage = Preview()->GetPageRect(0);
    Preview()->ClientToScreen(rectPage);
    EXPECT_TRUE(ColorNear(ScreenPixel(CPoint(rectPage.left - 6, rectPage.CenterPoint().y)),
                          CZUVIVisualManager::GetCurrentManager()->GetMDIClientBackgroundColor(Preview()), 2));
}

TEST_F(PrintPreviewView, ToolbarButtonsPageAndZoom)
{
    ASSERT_TRUE(EnterPreview());
    // Nothing comes before page 1, so Previous has to be disabled as soon as the preview opens.
    EXPECT_NE(ButtonStyle(AFX_ID_PREVIEW_PREV) & CZUVIToolbarButton::StateDisabled, 0u);

    ClickPreviewButton(AFX_ID_PREVIEW_NEXT);
    EXPECT_EQ(Preview()->GetCurrentPage(), 2u);
    EXPECT_EQ(PageCentre(0), PageColor(2));
    EXPECT_EQ(m_frame.m_strMessage, CString(L"Page 2"));
    ClickPreviewButton(AFX_ID_PREVIEW_NEXT);
    EXPECT_EQ(Preview()->GetCurrentPage(), 3u);
    EXPECT_NE(ButtonStyle(AFX_ID_PREVIEW_NEXT) & CZUVIToolbarButton::StateDisabled, 0u);
    // Next is disabled on the last page, and a real click on it must leave the preview on page 3.
    ClickPreviewButton(AFX_ID_PREVIEW_NEXT);
    EXPECT_EQ(Preview()->GetCurrentPage(), 3u);
    ClickPreviewButton(AFX_ID_PREVIEW_PREV);
    ClickPreviewButton(AFX_ID_PREVIEW_PREV);
    EXPECT_EQ(Preview()->GetCurrentPage(), 1u);

    // two pages side by side; the button then offers one page again
    CZUVIPrintPreviewToolBar& toolBar = Preview()->GetToolBar();
    CZUVIToolbarButton* pPagesButton = toolBar.GetButton(toolBar.FindCommandIndex(AFX_ID_PREVIEW_NUMPAGE));
    ASSERT_NE(pPagesButton, nullptr);
    m_frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    // Taken while one page is shown, this is the image that offers two. The command update sets
    // the image, so one is sent before each reading.
    const int iTwoPageImage = pPagesButton->GetImage();
    ClickPreviewButton(AFX_ID_PREVIEW_NUMPAGE);
    EXPECT_EQ(Preview()->GetPagesDisplayed(), 2u);
    // The test stops here if the second slot is empty, because the centre of an empty rectangle
    // would give a pixel that says nothing about page 2.
    ASSERT_FALSE(Preview()->GetPageRect(1).IsRectEmpty());
    EXPECT_EQ(PageCentre(0), PageColor(1));
    EXPECT_EQ(PageCentre(1), PageColor(2));
    EXPECT_EQ(m_frame.m_strMessage, CString(L"Pages 1-2"));
    m_frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_NE(pPagesButton->GetImage(), iTwoPageImage);
    ClickPreviewButton(AFX_ID_PREVIEW_NUMPAGE);
    EXPECT_EQ(Preview()->GetPagesDisplayed(), 1u);
    m_frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(pPagesButton->GetImage(), iTwoPageImage);

    // zooming in twice shows the page larger each time, scrolled; out again it fits
    const CSize sizeFitted = Preview()->GetPageRect(0).Size();
    ClickPreviewButton(AFX_ID_PREVIEW_ZOOMIN);
    // Zooming passes through three states, fitted, middle and largest, so two clicks in and two
    // clicks out must end at the fitted size noted above.
    EXPECT_EQ(Preview()->GetZoomState(), int(CPreviewView::ZOOM_MIDDLE));
    ClickPreviewButton(AFX_ID_PREVIEW_ZOOMIN);
    EXPECT_EQ(Preview()->GetZoomState(), int(CPreviewView::ZOOM_IN));
    EXPECT_GT(Preview()->GetPageRect(0).Width(), sizeFitted.cx);
    EXPECT_NE(Preview()->GetStyle() & WS_VSCROLL, 0u);
    ClickPreviewButton(AFX_ID_PREVIEW_ZOOMOUT);
    ClickPreviewButton(AFX_ID_PREVIEW_ZOOMOUT);
    EXPECT_EQ(Preview()->GetZoomState(), int(CPreviewView::ZOOM_OUT));
    EXPECT_EQ(Preview()->GetPageRect(0).Size(), sizeFitted);
    EXPECT_EQ(PageCentre(0), PageColor(1));
}

TEST_F(PrintPreviewView, APageTextGoesToTheLibraryStatusBarAndIsClearedOnClose)
{
    CZUVIStatusBar statusBar;
    ASSERT_TRUE(statusBar.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &m_frame,
                                   AFX_IDW_STATUS_BAR));
    // Old text in the pane shows that entering the preview really replaces it, rather than finding
    // it already right.
    statusBar.SetPaneText(255, L"stale");
    // Setting up the frame may have left a message, so the text is emptied to make anything found
    // later come from the preview.
    m_frame.m_strMessage.Empty();
    ASSERT_TRUE(EnterPreview());
    EXPECT_EQ(statusBar.GetPaneText(255), CString(L"Page 1"));
    ClickPreviewButton(AFX_ID_PREVIEW_NEXT);
    EXPECT_EQ(statusBar.GetPaneText(255), CString(L"Page 2"));
    EXPECT_TRUE(m_frame.m_strMessage.IsEmpty()) << "the message line is left alone";
    ClickPreviewButton(AFX_ID_PREVIEW_CLOSE);
    // The view may go only after the click has been handled, so messages are pumped until it has
    // gone.
    ASSERT_TRUE(PumpUntil([&] { return Preview() == nullptr; }));
    EXPECT_TRUE(statusBar.GetPaneText(255).IsEmpty());
    // The status bar is local to this test and ends before TearDown destroys the frame, so its
    // window has to go while the object still exists.
    statusBar.DestroyWindow();
}

TEST_F(PrintPreviewView, CloseBringsTheFrameBackAsItWas)
{
    const FrameLook before = Look();
    // Both counts are taken before entering. They must be exactly one higher while the preview
    // toolbar exists and equal again after closing, which shows that it was removed from both
    // lists.
    const size_t nToolbarsBefore = CZUVIToolBar::GetToolbarList().size();
    const INT_PTR nBarsBefore = m_frame.GetDockManager()->GetBars().GetCount();
    ASSERT_TRUE(EnterPreview());
    EXPECT_EQ(CZUVIToolBar::GetToolbarList().size(), nToolbarsBefore + 1);
    EXPECT_EQ(m_frame.GetDockManager()->GetBars().GetCount(), nBarsBefore + 1);
    ClickPreviewButton(AFX_ID_PREVIEW_NEXT);
    ClickPreviewButton(AFX_ID_PREVIEW_CLOSE);

    // the preview toolbar is gone from the toolbar list and from the frame's bars
    EXPECT_EQ(CZUVIToolBar::GetToolbarList().size(), nToolbarsBefore);
    EXPECT_EQ(m_frame.GetDockManager()->GetBars().GetCount(), nBarsBefore);

    EXPECT_EQ(Preview(), nullptr);
    EXPECT_EQ(m_frame.GetDlgItem(AFX_IDW_PREVIEW_BAR), nullptr);
    EXPECT_FALSE(m_frame.GetFrameImpl().IsPrintPreview());
    const FrameLook after = Look();
    EXPECT_TRUE(after.bToolBarVisible);
    EXPECT_EQ(after.rectToolBar, before.rectToolBar);
    EXPECT_TRUE(after.bViewVisible);
    EXPECT_EQ(after.rectView, before.rectView);
    EXPECT_EQ(after.hMenu, before.hMenu);
    EXPECT_EQ(after.pActiveView, &m_view);
    // The view must have its child ID back too, since the frame's layout finds its main pane by
    // that ID.
    EXPECT_EQ(m_frame.GetDlgItem(AFX_IDW_PANE_FIRST), &m_view);
    EXPECT_EQ(m_view.m_nEnded, 1);

    // a second preview works the same, and asking again while it shows changes nothing
    ASSERT_TRUE(EnterPreview());
    CZUVIPrintPreviewView* pPreview = Preview();
    // The second call is refused while the first preview is open, and the same view object must
    // remain current.
    EXPECT_FALSE(ZUVIPrintPreview(&m_view));
    EXPECT_EQ(Preview(), pPreview);
    EXPECT_EQ(PageCentre(0), PageColor(1));
    ClickPreviewButton(AFX_ID_PREVIEW_CLOSE);
    EXPECT_EQ(::GetMenu(m_frame.GetSafeHwnd()), before.hMenu);
    EXPECT_TRUE(m_view.IsWindowVisible());
}

TEST_F(PrintPreviewView, ClosingTheFrameDuringPreviewClosesOnlyThePreview)
{
    ASSERT_TRUE(EnterPreview());
    // The first close request is used up by the preview; the frame, its toolbar and its active
    // view must all survive it.
    m_frame.SendMessage(WM_CLOSE);
    PumpFor(50);
    ASSERT_NE(m_frame.GetSafeHwnd(), nullptr);
    EXPECT_EQ(Preview(), nullptr);
    EXPECT_TRUE(m_toolBar.IsWindowVisible());
    EXPECT_EQ(m_frame.GetActiveView(), &m_view);
}

TEST_F(PrintPreviewView, ResizingTheFrameStretchesThePreviewBar)
{
    ASSERT_TRUE(EnterPreview());
    const CRect rectFrame = WindowRectOf(m_frame);
    // The frame starts 700 by 540 and becomes 820 by 480, so one resize tests a wider bar and a
    // shorter page area together.
    m_frame.SetWindowPos(nullptr, 0, 0, rectFrame.Width() + 120, rectFrame.Height() - 60,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Settle(m_frame);
    CRect rectClient;
    m_frame.GetClientRect(rectClient);
    CWnd* pBar = m_frame.GetDlgItem(AFX_IDW_PREVIEW_BAR);
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(WindowRectOf(*pBar).Width(), rectClient.Width());
    EXPECT_EQ(WindowRectOf(Preview()->GetToolBar()).Width(), rectClient.Width());
    CRect rectPreview;
    Preview()->GetWindowRect(rectPreview);
    // In frame client coordinates the right and bottom edges can be compared directly with the
    // client rectangle, which starts at 0,0.
    m_frame.ScreenToClient(rectPreview);
    EXPECT_EQ(rectPreview.right, rectClient.right);
    EXPECT_EQ(rectPreview.bottom, rectClient.bottom);
}

TEST_F(PrintPreviewView, AViewThatRefusesToPrintLeavesTheFrameAsItWas)
{
    const FrameLook before = Look();
    m_view.m_bRefusePrinting = TRUE;
    // The result is not looked at here; the test judges the refusal by the state the frame is left
    // in.
    ZUVIPrintPreview(&m_view);
    PumpFor(50);
    EXPECT_EQ(Preview(), nullptr);
    EXPECT_FALSE(m_frame.GetFrameImpl().IsPrintPreview());
    const FrameLook after = Look();
    EXPECT_TRUE(after.bToolBarVisible);
    EXPECT_EQ(after.rectToolBar, before.rectToolBar);
    EXPECT_TRUE(after.bViewVisible);
    EXPECT_EQ(after.hMenu, before.hMenu);
    EXPECT_EQ(after.pActiveView, &m_view);
    EXPECT_EQ(m_view.m_nBegun, 0);
}
// The preview's bar deletes itself when its window cannot be made, early or late in its creation:
// entering fails once, leaves the frame as it was and the heap as it was, and the next try enters.
TEST_F(PrintPreviewView, APreviewWhoseBarCannotBeMadeLeavesTheFrameAsItWas)
{
    const FrameLook before = Look();
    // For a child window the hMenu field of the creation data holds its control ID. Matching both
    // parent and ID refuses the preview bar alone and lets the other windows be created.
    const auto isPreviewBar = [hFrame = m_frame.GetSafeHwnd()](const CREATESTRUCTW& cs)
    { return cs.hwndParent == hFrame && cs.hMenu == reinterpret_cast<HMENU>(UINT_PTR(AFX_IDW_PREVIEW_BAR)); };
    for (const bool bAfterLibrary : {false, true})
    {
        // The inner block ends the refusal before the heap is measured again, so the refusal's own
        // memory is not counted and later windows can be created.
        const size_t nHeapBytes = HeapBytesInUse();
        {
            CreationRefusal refusal(isPreviewBar, bAfterLibrary);
            EXPECT_FALSE(ZUVIPrintPreview(&m_view)) << bAfterLibrary;
            // This proves that entering failed because the bar was refused, and not for some other
            // reason.
            EXPECT_TRUE(refusal.Refused()) << bAfterLibrary;
        }
        PumpFor(50);
        EXPECT_EQ(Preview(), nullptr) << bAfterLibrary;
        EXPECT_FALSE(m_frame.GetFrameImpl().IsPrintPreview()) << bAfterLibrary;
        const FrameLook after = Look();
        EXPECT_TRUE(after.bToolBarVisible) << bAfterLibrary;
        EXPECT_EQ(after.hMenu, before.hMenu) << bAfterLibrary;
        EXPECT_EQ(after.pActiveView, &m_view) << bAfterLibrary;
        // Each pass is measured by itself and may leave less than 256 bytes behind, which allows
        // for small lasting allocations.
        EXPECT_LT(HeapBytesInUse(), nHeapBytes + 256) << bAfterLibrary;
    }
    EXPECT_TRUE(EnterPreview());
}
}  // namespace print_preview_view_test
