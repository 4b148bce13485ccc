// The print preview control against the system's printer: pages shown where the zoom puts them,
// paging with the scroll bar, the wheel and clicks, and the bounds of page numbers and zoom.

#include "tests/uilib/frames/FramesTestSupport.h"
#include "tests/uilib/drawing/DcStateCheck.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/frames/printpreview/ZUVIPrintPreviewCtrl.h"

namespace print_preview_ctrl_test
{
using namespace framestest;

// Colour that marks the middle of each printed page.
COLORREF PageColor(int nPage)
{
    static const COLORREF colors[] = {RGB(200, 30, 30), RGB(30, 160, 30), RGB(30, 30, 200), RGB(200, 160, 0),
                                      RGB(160, 0, 160), RGB(0, 150, 150), RGB(90, 60, 30),  RGB(250, 120, 40),
                                      RGB(40, 90, 160), RGB(120, 200, 80)};
    return colors[(nPage - 1) % 10];
}

// A view of pages filled in the middle with their colour. A count of 0 leaves the page count
// unknown; the view then learns it while printing when m_nLearnedPages is set.
class CPagesView : public CView
{
public:
    int m_nPages = 1;
    int m_nLearnedPages = 0;
    int m_nBegun = 0;
    int m_nEnded = 0;

    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        if (!DoPreparePrinting(pInfo))
            return FALSE;
        if (m_nPages > 0)
            pInfo->SetMaxPage(UINT(m_nPages));
        return TRUE;
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { ++m_nBegun; }
    void OnEndPrinting(CDC*, CPrintInfo*) override { ++m_nEnded; }
    void OnPrepareDC(CDC* pDC, void* pInfo) override
    {
        CView::OnPrepareDC(pDC, pInfo);
        auto* pPrintInfo = static_cast<CPrintInfo*>(pInfo);
        if (m_nLearnedPages > 0 && pPrintInfo != nullptr)
        {
            // past its last page the view knows how many it has
            pPrintInfo->m_bContinuePrinting = int(pPrintInfo->m_nCurPage) <= m_nLearnedPages;
            if (!pPrintInfo->m_bContinuePrinting)
                pPrintInfo->SetMaxPage(UINT(m_nLearnedPages));
        }
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        CRect rect = pInfo->m_rectDraw;
        rect.DeflateRect(rect.Width() / 5, rect.Height() / 5);
        pDC->FillSolidRect(rect, PageColor(int(pInfo->m_nCurPage)));
    }

protected:
    void OnDraw(CDC*) override {}
};

// The same page, printed by a scrolling view.
class CScrolledPageView : public CScrollView
{
public:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        if (!DoPreparePrinting(pInfo))
            return FALSE;
        pInfo->SetMaxPage(1);
        return TRUE;
    }
    // the middle of an A4 page at 300 dpi, in document coordinates
    void OnPrint(CDC* pDC, CPrintInfo*) override { pDC->FillSolidRect(CRect(500, 700, 2000, 2800), PageColor(1)); }

protected:
    void OnDraw(CDC*) override {}
};

// A visible host that records the commands its control sends.
class CPreviewHost : public CWnd
{
public:
    std::vector<UINT> commands;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND)
            commands.push_back(LOWORD(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// A real double-click at a screen point, after a pause that keeps it apart from earlier clicks.
void DoubleClickAt(CPoint ptScreen)
{
    PumpFor(700);
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    PumpFor(30);
    for (DWORD flags : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP})
    {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = flags;
        ::SendInput(1, &input, sizeof input);
    }
    PumpFor(150);
}

constexpr UINT kZoomCommand = 501;
constexpr UINT kPageCommand = 502;

class PrintPreviewCtrl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.CreateEx(0, AfxRegisterWndClass(0, nullptr, HBRUSH(COLOR_BTNFACE + 1)), L"Preview",
                                    WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, CRect(40, 40, 700, 700), nullptr, 0));
        m_pView = new CPagesView;
        ASSERT_TRUE(m_pView->CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD, CRect(0, 0, 10, 10), &m_host, 1));
        BringToFront(m_host.GetSafeHwnd());
    }
    void TearDown() override
    {
        m_ctrl.DestroyWindow();
        m_host.DestroyWindow();
    }

    // The control over the client of the host, previewing a document of so many pages.
    bool Show(int nPages, CSize sizeClient = CSize(600, 600))
    {
        m_pView->m_nPages = nPages;
        if (!m_ctrl.CreateControl(WS_VISIBLE, CRect(CPoint(0, 0), sizeClient), &m_host, 100))
            return false;
        m_ctrl.SetZoomCommand(kZoomCommand);
        m_ctrl.SetPageCommand(kPageCommand);
        m_ctrl.SetPrintView(m_pView);
        m_ctrl.SetFocus();
        m_ctrl.RedrawWindow();
        PumpFor(50);
        return m_ctrl.GetPageRect().Width() > 0;
    }
    COLORREF Pixel(CPoint point) { return editstest::ClientPixel(m_ctrl, point); }
    COLORREF PageCentrePixel() { return Pixel(m_ctrl.GetPageRect().CenterPoint()); }
    BOOL HasVertBar() const { return (m_ctrl.GetStyle() & WS_VSCROLL) != 0; }
    BOOL HasHorzBar() const { return (m_ctrl.GetStyle() & WS_HSCROLL) != 0; }
    int Count(UINT nCommand) const { return int(std::count(m_host.commands.begin(), m_host.commands.end(), nCommand)); }
    void Wheel(int nDelta, bool bCtrl)
    {
        editstest::MoveMouse(editstest::ClientCentre(m_ctrl));
        if (bCtrl)
            editstest::SendKey(VK_CONTROL);
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = MOUSEEVENTF_WHEEL;
        input.mi.mouseData = DWORD(nDelta);
        ::SendInput(1, &input, sizeof input);
        editstest::PumpFor(80);
        if (bCtrl)
            editstest::SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
        editstest::PumpFor(40);
    }

    CPreviewHost m_host;
    CPagesView* m_pView = nullptr;
    CZUVIPrintPreviewCtrl m_ctrl;
};

TEST_F(PrintPreviewCtrl, AOnePageDocumentShowsTheWholePageCentredWithoutScrollBars)
{
    ASSERT_TRUE(Show(1));
    EXPECT_EQ(m_pView->m_nBegun, 1);
    const CRect rectPage = m_ctrl.GetPageRect();
    CRect rectClient;
    m_ctrl.GetClientRect(rectClient);
    // an A4-like page is taller than wide: height fills, width is centred
    EXPECT_GT(rectPage.Height(), rectPage.Width());
    EXPECT_NEAR(rectPage.left - rectClient.left, rectClient.right - rectPage.right, 1);
    EXPECT_FALSE(HasVertBar());
    EXPECT_FALSE(HasHorzBar());
    EXPECT_EQ(m_ctrl.GetColumns() * m_ctrl.GetRows(), 1);
    // the page: its colour in the middle, white paper round it, the background beyond its shadow
    EXPECT_EQ(PageCentrePixel(), PageColor(1));
    EXPECT_EQ(Pixel(rectPage.TopLeft() + CPoint(3, 3)), RGB(255, 255, 255));
    EXPECT_NE(Pixel(CPoint(rectPage.left - 20, rectPage.CenterPoint().y)), RGB(255, 255, 255));
}

TEST_F(PrintPreviewCtrl, TenPagesPageWithTheVerticalBarTheWheelAndGotoPage)
{
    ASSERT_TRUE(Show(10));
    ASSERT_TRUE(HasVertBar());
    SCROLLINFO si{sizeof si, SIF_ALL};
    m_ctrl.GetScrollInfo(SB_VERT, &si);
    EXPECT_EQ(si.nMin, 0);
    EXPECT_EQ(si.nMax, 9);
    EXPECT_EQ(si.nPage, 1u);

    m_ctrl.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(m_ctrl.GetCurrentPage(), 2);
    EXPECT_EQ(PageCentrePixel(), PageColor(2));
    EXPECT_EQ(Count(kPageCommand), 1);

    Wheel(-2 * WHEEL_DELTA, false);
    EXPECT_EQ(m_ctrl.GetCurrentPage(), 4);
    Wheel(WHEEL_DELTA, false);
    EXPECT_EQ(m_ctrl.GetCurrentPage(), 3);
    EXPECT_EQ(PageCentrePixel(), PageColor(3));

    // page numbers stay within the document
    const struct
    {
        int page;
        int expected;
    } pages[] = {{0, 1}, {-7, 1}, {10, 10}, {11, 10}, {0x7FFFFFFF, 10}, {5, 5}};
    for (const auto& c : pages)
    {
        m_ctrl.GotoPage(c.page);
        EXPECT_EQ(m_ctrl.GetCurrentPage(), c.expected) << c.page;
    }
    m_ctrl.SendMessage(WM_VSCROLL, SB_BOTTOM);
    EXPECT_EQ(m_ctrl.GetCurrentPage(), 10);
    m_ctrl.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(m_ctrl.GetCurrentPage(), 10);
    m_ctrl.SendMessage(WM_VSCROLL, SB_TOP);
    m_ctrl.SendMessage(WM_VSCROLL, SB_LINEUP);
    EXPECT_EQ(m_ctrl.GetCurrentPage(), 1);
}

TEST_F(PrintPreviewCtrl, ZoomSettingsAndTheCtrlWheelStayWithinTheirBounds)
{
    ASSERT_TRUE(Show(1));
    // whole page in 568 pixels of an A4 page's 1123: half size
    ASSERT_DOUBLE_EQ(m_ctrl.GetZoomFactor(), 0.5);
    Wheel(WHEEL_DELTA, true);
    EXPECT_EQ(m_ctrl.GetZoom(), 60);
    EXPECT_DOUBLE_EQ(m_ctrl.GetZoomFactor(), 0.6);
    EXPECT_GE(Count(kZoomCommand), 1);
    Wheel(-2 * WHEEL_DELTA, true);
    EXPECT_EQ(m_ctrl.GetZoom(), 50);

    const struct
    {
        int maxZoom;
        int zoom;
        int expected;
    } settings[] = {{100, -5, 0},           {100, 0, 0},     {100, 1, 1}, {100, 100, 100}, {100, 500, 100},
                    {100, 0x7FFFFFFF, 100}, {400, 250, 250}, {0, 50, 0}};
    for (const auto& c : settings)
    {
        m_ctrl.SetMaxZoom(c.maxZoom);
        m_ctrl.SetZoom(c.zoom);
        EXPECT_EQ(m_ctrl.GetZoom(), c.expected) << c.maxZoom << " " << c.zoom;
        EXPECT_LE(m_ctrl.GetZoomFactor(), std::max(c.maxZoom, 1) / 100.0 + 1e-9);
    }
    m_ctrl.SetMaxZoom(100);
    m_ctrl.SetZoom(10);
    Wheel(-WHEEL_DELTA, true);
    EXPECT_EQ(m_ctrl.GetZoom(), 10);
    m_ctrl.SetZoom(100);
    Wheel(WHEEL_DELTA, true);
    EXPECT_EQ(m_ctrl.GetZoom(), 100);
}

TEST_F(PrintPreviewCtrl, APageLargerThanTheAreaScrollsFreelyInPixels)
{
    ASSERT_TRUE(Show(1));
    m_ctrl.SetZoom(100);
    EXPECT_TRUE(m_ctrl.IsFreeScroll());
    ASSERT_TRUE(HasVertBar());
    SCROLLINFO si{sizeof si, SIF_ALL};
    m_ctrl.GetScrollInfo(SB_VERT, &si);
    EXPECT_EQ(si.nMax, m_ctrl.GetPageRect().Height() - 1);
    m_ctrl.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    m_ctrl.GetScrollInfo(SB_VERT, &si);
    EXPECT_EQ(si.nPos, 1);
    UINT nLines = 3;
    ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &nLines, 0);
    Wheel(-WHEEL_DELTA, false);
    m_ctrl.GetScrollInfo(SB_VERT, &si);
    EXPECT_EQ(si.nPos, 1 + int(nLines));
    m_ctrl.SendMessage(WM_VSCROLL, SB_BOTTOM);
    m_ctrl.GetScrollInfo(SB_VERT, &si);
    EXPECT_EQ(si.nPos, si.nMax - int(si.nPage) + 1);
}

TEST_F(PrintPreviewCtrl, ClicksPickAPageAndADoubleClickShowsItWhole)
{
    ASSERT_TRUE(Show(6, CSize(650, 400)));
    m_ctrl.SetZoom(25);
    ASSERT_GE(m_ctrl.GetColumns(), 2);
    CRect rectSecond = m_ctrl.GetPageRect();
    rectSecond.OffsetRect(rectSecond.Width() + ZUVIGlobalUtils.ScaleForDpi(6), 0);
    // the second page stands one page and a gap to the right, in its colour
    const CPoint ptSecond = rectSecond.CenterPoint();
    EXPECT_EQ(m_ctrl.HitTestPage(ptSecond), 2);
    EXPECT_EQ(Pixel(ptSecond), PageColor(2));

    CPoint ptScreen = ptSecond;
    m_ctrl.ClientToScreen(&ptScreen);
    ClickAt(ptScreen);
    EXPECT_TRUE(PumpUntil([&] { return m_ctrl.GetCurrentPage() == 2; }));
    DoubleClickAt(ptScreen);
    EXPECT_TRUE(PumpUntil([&] { return m_ctrl.GetZoom() == 0; }));
    EXPECT_EQ(m_ctrl.GetCurrentPage(), 2);

    // at the whole-page setting a double-click changes nothing
    ptScreen = m_ctrl.GetPageRect().CenterPoint();
    m_ctrl.ClientToScreen(&ptScreen);
    DoubleClickAt(ptScreen);
    EXPECT_EQ(m_ctrl.GetZoom(), 0);
    EXPECT_EQ(m_ctrl.GetCurrentPage(), 2);
}

TEST_F(PrintPreviewCtrl, DegenerateSizesAndCountsKeepTheLayoutBounded)
{
    // a control far smaller than its margins still shows at least a pixel of page, in one cell
    ASSERT_TRUE(Show(3, CSize(12, 12)));
    for (int nZoom : {0, 1, 2, 10, 100})
    {
        m_ctrl.SetZoom(nZoom);
        EXPECT_GE(m_ctrl.GetPageRect().Width(), 1) << nZoom;
        EXPECT_GE(m_ctrl.GetZoomFactor(), 0.01) << nZoom;
        EXPECT_EQ(m_ctrl.GetColumns(), 1) << nZoom;
    }
    m_ctrl.DestroyWindow();

    // a view that found no pages (its last page before its first) stays on its first page
    m_pView->m_nPages = 0;
    m_pView->m_nLearnedPages = 0;
    ASSERT_TRUE(m_ctrl.CreateControl(WS_VISIBLE, CRect(0, 0, 300, 300), &m_host, 100));
    CPrintInfo* pInfo = new CPrintInfo;
    m_ctrl.SetPrintView(m_pView, pInfo);
    pInfo->SetMaxPage(0);
    m_ctrl.GotoPage(5);
    EXPECT_EQ(m_ctrl.GetCurrentPage(), 1);
    EXPECT_EQ(m_ctrl.GetPageCount(), 1);
    m_ctrl.DestroyWindow();
    delete pInfo;
}

TEST_F(PrintPreviewCtrl, AnUnknownPageCountIsLearntByRenderingAndEnds)
{
    // without a count the framework prints one page
    m_pView->m_nLearnedPages = 0;
    ASSERT_TRUE(Show(0));
    EXPECT_EQ(m_ctrl.GetPageCount(), 0);
    EXPECT_EQ(PageCentrePixel(), PageColor(1));
    m_ctrl.GotoPage(2);
    m_ctrl.DestroyWindow();

    // a view that finds its end after the third page: the preview pages through three
    m_pView->m_nLearnedPages = 3;
    ASSERT_TRUE(Show(0));
    EXPECT_EQ(m_ctrl.GetPageCount(), 3);
    EXPECT_TRUE(HasVertBar());
    EXPECT_EQ(PageCentrePixel(), PageColor(1));
    m_ctrl.GotoPage(5);
    EXPECT_EQ(m_ctrl.GetCurrentPage(), 3);
    EXPECT_EQ(m_pView->m_nEnded, 1);
}

TEST_F(PrintPreviewCtrl, RefreshPreparesAgainOnTheCurrentPage)
{
    ASSERT_TRUE(Show(4));
    m_ctrl.GotoPage(3);
    ASSERT_TRUE(m_ctrl.Refresh());
    EXPECT_EQ(m_pView->m_nEnded, 1);
    EXPECT_EQ(m_pView->m_nBegun, 2);
    EXPECT_EQ(m_ctrl.GetCurrentPage(), 3);
    m_ctrl.RedrawWindow();
    EXPECT_EQ(PageCentrePixel(), PageColor(3));
    const long nLeft = GdiObjectsLeftBehind(
        [&]
        {
            for (int i = 0; i < 3; ++i)
                m_ctrl.Refresh();
        });
    EXPECT_LE(nLeft, 0);
}

TEST_F(PrintPreviewCtrl, AScrolledViewPrintsItsPagesFromTheirTop)
{
    auto* pView = new CScrolledPageView;
    ASSERT_TRUE(pView->CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD, CRect(0, 0, 100, 100), &m_host, 2));
    pView->SetScrollSizes(MM_TEXT, CSize(5000, 5000));
    pView->ScrollToPosition(CPoint(0, 2000));
    ASSERT_EQ(pView->GetScrollPosition().y, 2000);
    ASSERT_TRUE(m_ctrl.CreateControl(WS_VISIBLE, CRect(0, 0, 600, 600), &m_host, 100));
    m_ctrl.SetPrintView(pView);
    m_ctrl.RedrawWindow();
    EXPECT_EQ(PageCentrePixel(), PageColor(1));
}
}  // namespace print_preview_ctrl_test
