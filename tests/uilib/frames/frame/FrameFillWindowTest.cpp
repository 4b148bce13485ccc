// A ribbon shown in a frame is placed, and paints its caption, over the top of the frame's view
// before the frame moves the view below it. The view must not be given its old pixels at its new
// place, those of the ribbon among them: it is painted anew there (else, until it is painted again,
// its top shows a second caption strip). A layout places the view once.
#include "tests/uilib/frames/FramesTestSupport.h"

#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

namespace frame_fill_window_test
{
// A view with a sunken edge, as the application's is, that paints one colour and counts the times
// it was moved.
class CCountingView : public CWnd
{
public:
    static constexpr COLORREF kColor = RGB(40, 160, 60);

    int moves = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_WINDOWPOSCHANGED && (reinterpret_cast<WINDOWPOS*>(lParam)->flags & SWP_NOMOVE) == 0)
            ++moves;
        if (message != WM_PAINT)
            return CWnd::WindowProc(message, wParam, lParam);
        CPaintDC dc(this);
        CRect rect;
        GetClientRect(rect);
        dc.FillSolidRect(rect, kColor);
        return 0;
    }
};

// Like the application's main frame, it does not clip its children.
class CRibbonTestFrame : public CZUVIFrameWnd
{
public:
    BOOL CreateFrame()
    {
        if (!Create(nullptr, L"Fill test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 660, 460)))
            return FALSE;
        if (!m_view.CreateEx(WS_EX_CLIENTEDGE, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10),
                             this, AFX_IDW_PANE_FIRST))
            return FALSE;
        if (!m_ribbon.Create(this, WS_CHILD | CZUVIRibbonBar::AlignTop | CZUVIRibbonBar::BorderBottom))
            return FALSE;
        m_ribbon.AddCategory(L"&Home", 0, 0);
        RecalcLayout();
        BringToFront(GetSafeHwnd());
        return TRUE;
    }

    // The fixture keeps the frame: the window's end must not delete it.
    void PostNcDestroy() override {}

    CCountingView& View() { return m_view; }
    CZUVIRibbonBar& Ribbon() { return m_ribbon; }

private:
    CCountingView m_view;
    CZUVIRibbonBar m_ribbon;
};

class FrameFillWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame());
        framestest::Settle(m_frame, 100);
    }

    void TearDown() override
    {
        if (m_frame.GetSafeHwnd() != nullptr)
            m_frame.DestroyWindow();
        PumpFor(20);
    }

    // The view's client area left for its next paint.
    CRect PendingPaint()
    {
        CRect rect;
        m_frame.View().GetUpdateRect(rect, FALSE);
        return rect;
    }

    // Sampled pixels of the view's top client rows that are not its colour.
    int ForeignPixelsAtTop(int nRows)
    {
        CRect rect;
        m_frame.View().GetClientRect(rect);
        int nForeign = 0;
        for (int y = 0; y < nRows; ++y)
            for (int x = 0; x < rect.right; x += 3)
                if (!framestest::ColorNear(editstest::ClientPixel(m_frame.View(), CPoint(x, y)), CCountingView::kColor))
                    ++nForeign;
        return nForeign;
    }

    CRibbonTestFrame m_frame;
};
}  // namespace frame_fill_window_test

using namespace frame_fill_window_test;

TEST_F(FrameFillWindow, AViewMovedBelowAShownRibbonIsPaintedAnewThere)
{
    ASSERT_TRUE(PendingPaint().IsRectEmpty());
    m_frame.Ribbon().ShowWindow(SW_SHOW);
    m_frame.RecalcLayout();
    CPoint ptViewClient(0, 0);
    m_frame.View().ClientToScreen(&ptViewClient);
    ASSERT_GE(ptViewClient.y, framestest::WindowRectOf(m_frame.Ribbon()).bottom);

    // Until it is painted the view shows what lay at its new place, its own old pixels, not the
    // ribbon's that lay at its old top.
    const int nCaption = ::GetSystemMetrics(SM_CYCAPTION);
    CRect rectClient;
    m_frame.View().GetClientRect(rectClient);
    EXPECT_EQ(PendingPaint(), rectClient);
    EXPECT_EQ(ForeignPixelsAtTop(nCaption), 0);
    framestest::Settle(m_frame, 100);
    EXPECT_EQ(ForeignPixelsAtTop(nCaption), 0);
}

TEST_F(FrameFillWindow, ALayoutThatMovesTheViewMovesItOnce)
{
    m_frame.View().moves = 0;
    m_frame.Ribbon().ShowWindow(SW_SHOW);
    m_frame.RecalcLayout();
    EXPECT_EQ(m_frame.View().moves, 1);
    m_frame.RecalcLayout();
    EXPECT_EQ(m_frame.View().moves, 1);
}
