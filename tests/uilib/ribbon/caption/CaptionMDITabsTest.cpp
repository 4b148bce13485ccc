// The caption's document tabs driven by a real MDI frame with real children: the row answers the
// tab interface, lays its tabs out (growing, capping, overflowing into the documents button),
// switches the active child and closes documents with the close button or the middle button. In
// the caption of the frame's ribbon the client area keeps the tabs in line with the children, real
// clicks act on the documents, and switching the tabs off gives the documents back to the frame's
// own tabs.
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITabs.h"

#include "tests/uilib/bars/BarsTestSupport.h"
#include "tests/uilib/frames/MDIClientAreaTestSupport.h"
#include "tests/uilib/ribbon/RibbonTestResources.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/caption/ZUVIRibbonFrameCaptionBar.h"

#include <atomic>
#include <functional>
#include <thread>

namespace caption_mdi_tabs_test
{
using mdiclienttest::CClientAreaTestFrame;

// Tests the caption's tab row in three settings of growing realism. This fixture keeps a row that
// belongs to no bar, adds its tabs by hand and calls its methods directly, so Layout must run
// before tab rectangles are used. The drag fixture puts a row of fixed width on a ribbon's tab row
// and moves real mouse input over it. The in-frame fixture lets the client area create and remove
// the tabs, so its tests wait for the tab count or settle the frame before they look. The last
// test follows a document into a detached frame.
class CaptionMDITabsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(20, 20, 820, 620)));
        m_row.SetClientArea(&m_frame.Client());
    }

    void TearDown() override
    {
        // The row lets go of the client area before the frame, and the client area with it, is
        // destroyed.
        m_row.SetClientArea(nullptr);
        m_frame.DestroyWindow();
        editstest::Pump();
    }

    CWnd* AddDocument(LPCTSTR lpszName)
    {
        CWnd* pChild = m_frame.OpenDocumentChild(lpszName);
        m_row.AddTab(pChild, lpszName);
        // Kept in the order of opening, so an index here matches the tab's index until tabs are
        // moved or removed.
        m_children.push_back(pChild->GetSafeHwnd());
        return pChild;
    }

    void Layout(int nWidth, int nHeight = 30)
    {
        // Setting the rectangle and then reporting the change lays the row out again, as in a
        // ribbon, but at whatever width a test needs.
        m_row.SetRect(CRect(0, 0, nWidth, nHeight));
        CWindowDC dc(nullptr);
        m_row.OnAfterChangeRect(&dc);
    }

    HWND ActiveChild() { return HWND(m_frame.Client().SendMessage(WM_MDIGETACTIVE)); }

    CClientAreaTestFrame m_frame;
    CZUVIRibbonCaptionMDITabs m_row;
    std::vector<HWND> m_children;
};

TEST_F(CaptionMDITabsTest, TheTabInterfaceListsTheChildrenBeforeTheTwoButtons)
{
    AddDocument(L"alpha.csv");
    CWnd* pBeta = AddDocument(L"beta.csv");
    EXPECT_EQ(m_row.GetTabsNum(), 2);
    // Two tabs and the two buttons behind them. Indexes 2 and 3 are therefore items of the row but
    // not tabs, which is why the label and the removal of tab 2 fail below.
    EXPECT_EQ(m_row.GetCount(), 4);
    EXPECT_EQ(m_row.GetTabFromHwnd(pBeta->GetSafeHwnd()), 1);
    EXPECT_EQ(m_row.GetTabFromHwnd(nullptr), -1);
    CString label;
    EXPECT_TRUE(m_row.GetTabLabel(1, label));
    EXPECT_EQ(label, CString(L"beta.csv"));
    EXPECT_FALSE(m_row.GetTabLabel(2, label));
    // Starts out non-empty, so that an empty result shows the failed call cleared it.
    CRect rect(1, 1, 2, 2);
    EXPECT_FALSE(m_row.GetTabRect(5, rect));
    EXPECT_TRUE(rect.IsRectEmpty());
    // Adding tabs selects none of them.
    EXPECT_EQ(m_row.GetActiveTab(), -1);
    EXPECT_FALSE(m_row.RemoveTab(2, FALSE));
    EXPECT_TRUE(m_row.RemoveTab(0, FALSE));
    EXPECT_EQ(m_row.GetTabsNum(), 1);
    // Removing the tab before it moved beta from index 1 to 0.
    EXPECT_EQ(m_row.GetTabFromHwnd(pBeta->GetSafeHwnd()), 0);
}

TEST_F(CaptionMDITabsTest, TabsGrowWhenTheyFitAndAreCappedWhenTheyDoNot)
{
    for (LPCTSTR name : {L"one", L"two", L"three", L"four", L"five"})
        AddDocument(name);
    CWindowDC dc(nullptr);
    std::vector<int> natural;
    // The natural widths are taken before the layout, as the measure for growing and capping
    // below.
    for (int i = 0; i < 5; ++i)
        natural.push_back(m_row.GetTab(i)->GetSize(&dc).cx);

    Layout(2000);
    // With room to spare, each tab gets this much more than its natural width.
    const int nExtra = ZUVIGlobalUtils.ScaleForDpi(16);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(m_row.GetTab(i)->GetRect().Width(), natural[i] + nExtra) << i;
        EXPECT_FALSE(m_row.GetTab(i)->IsTruncated());
    }
    EXPECT_TRUE(m_row.GetTab(4)->IsLastVisible());

    const int nNarrow = 260;
    Layout(nNarrow);
    const int h = 30 - ZUVIGlobalUtils.ScaleForDpi(2);
    // The room left for tabs once the margins, one pixel and the two buttons, as wide as the row
    // is high, are taken off. At 96 DPI that is 260 - 8 - 1 - 60 = 191.
    const int nAvailable = nNarrow - 2 * ZUVIGlobalUtils.ScaleForDpi(4) - 1 - 2 * 30;
    // An even share, but no less than one and a half times the tab height. At 96 DPI the share is
    // 191 / 5 = 38 and the lower limit 28 * 3 / 2 = 42, so the cap is 42; five such tabs would
    // need 210 and could not all fit in 191.
    const int nCap = std::max(nAvailable / 5, h * 3 / 2);
    int nShown = 0;
    for (int i = 0; i < 5; ++i)
    {
        const CRect rect = m_row.GetTab(i)->GetRect();
        // An empty rectangle marks a tab that did not fit. Its document is still counted in the
        // documents button below.
        if (rect.IsRectEmpty())
            continue;
        ++nShown;
        EXPECT_LE(rect.Width(), nCap) << i;
        // Just the tabs naturally wider than the cap are cut, and those show their full text as a
        // tooltip; a tab that fits has none.
        EXPECT_EQ(m_row.GetTab(i)->IsTruncated(), natural[i] > nCap) << i;
        EXPECT_EQ(m_row.GetTab(i)->GetToolTipText(), natural[i] > nCap ? m_row.GetTab(i)->GetText() : CString()) << i;
    }
    EXPECT_GT(nShown, 0);
    // Every document is in the documents menu with the complete list option.
    EXPECT_EQ(m_row.GetDocumentsButton()->GetDocumentCount(), 5);
    EXPECT_FALSE(m_row.GetDocumentsButton()->GetRect().IsRectEmpty());
}

TEST_F(CaptionMDITabsTest, ARowTooNarrowOrTooLowShowsNothing)
{
    AddDocument(L"one");
    // The first size is too narrow for the row's parts, the second too low for a tab. The loop
    // covers the two buttons as well as the tab.
    for (const CSize& size : {CSize(40, 30), CSize(400, 12)})
    {
        Layout(size.cx, size.cy);
        for (int i = 0; i < m_row.GetCount(); ++i)
            EXPECT_TRUE(m_row.GetButton(i)->GetRect().IsRectEmpty()) << size.cx << "x" << size.cy << " item " << i;
    }
}

TEST_F(CaptionMDITabsTest, TheActiveTabThatDoesNotFitMovesToTheFront)
{
    for (LPCTSTR name : {L"first document", L"second document", L"third document", L"fourth document"})
        AddDocument(name);
    Layout(2000);
    ASSERT_TRUE(m_row.SetActiveTab(3));
    // The wide layout showed the fourth tab; at this width it no longer fits at its old place.
    Layout(230);
    EXPECT_EQ(m_row.GetActiveTab(), 0);
    // The tab itself moved with its document; it is not just the active index that changed.
    EXPECT_EQ(m_row.GetTab(0)->GetChildHwnd(), m_children[3]);
    EXPECT_FALSE(m_row.GetTab(0)->GetRect().IsRectEmpty());
}

TEST_F(CaptionMDITabsTest, PressingATabActivatesItsChild)
{
    AddDocument(L"one");
    AddDocument(L"two");
    Layout(800);
    ASSERT_TRUE(m_row.SetActiveTab(1));
    CZUVIRibbonCaptionMDITab* pFirst = m_row.GetTab(0);
    // The press goes straight to the element in the row's own coordinates, so no window or real
    // mouse is involved.
    pFirst->OnLButtonDown(pFirst->GetRect().TopLeft() + CPoint(4, 4));
    pFirst->OnLButtonUp(pFirst->GetRect().TopLeft() + CPoint(4, 4));
    EXPECT_EQ(m_row.GetActiveTab(), 0);
    EXPECT_EQ(ActiveChild(), m_children[0]);
    EXPECT_EQ(m_row.GetActiveWnd()->GetSafeHwnd(), m_children[0]);
    EXPECT_FALSE(m_row.SetActiveTab(7));
    // Activation goes through the client area, so without one even an existing tab cannot be made
    // active.
    m_row.SetClientArea(nullptr);
    EXPECT_FALSE(m_row.SetActiveTab(1));
}

TEST_F(CaptionMDITabsTest, TheCloseButtonAndTheMiddleButtonCloseDocuments)
{
    AddDocument(L"one");
    AddDocument(L"two");
    Layout(800);
    ASSERT_TRUE(m_row.SetActiveTab(0));
    CZUVIRibbonCaptionMDITab* pTab = m_row.GetTab(0);
    CWindowDC dc(nullptr);
    // The tab is drawn once before its close rectangle is read.
    pTab->OnDraw(&dc);
    const CRect rectClose = pTab->GetCloseRect();
    ASSERT_FALSE(rectClose.IsRectEmpty());
    // The move comes first, so that the tab knows the mouse is over the close button when the
    // press arrives.
    pTab->OnMouseMove(rectClose.CenterPoint());
    pTab->OnLButtonDown(rectClose.CenterPoint());
    pTab->OnLButtonUp(rectClose.CenterPoint());
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(m_children[0]); }));

    // The middle button closes only while its option is on.
    CZUVIRibbonCaptionMDITabsOptions options = m_row.GetOptions();
    options.bMiddleClickClose = FALSE;
    m_row.SetOptions(options);
    // In this fixture nothing takes the closed document's tab out of the row, so the second
    // document is still at index 1.
    m_row.GetTab(1)->CloseTab(TRUE);
    // That nothing closes cannot be waited for, so a fixed time has to pass before the window is
    // checked.
    PumpFor(100);
    EXPECT_TRUE(::IsWindow(m_children[1]));
    options.bMiddleClickClose = TRUE;
    m_row.SetOptions(options);
    m_row.GetTab(1)->CloseTab(TRUE);
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(m_children[1]); }));
}

TEST_F(CaptionMDITabsTest, CloseButtonModesReserveAndDrawAsConfigured)
{
    AddDocument(L"one");
    AddDocument(L"two");
    Layout(800);
    ASSERT_TRUE(m_row.SetActiveTab(0));
    struct Case
    {
        // The layout fields are the answers of HasCloseButton(TRUE), which asks whether room is
        // reserved; the drawn fields are those of HasCloseButton(FALSE). Tab 0 is the active one.
        int nMode;
        BOOL bLayoutActive, bDrawnActive, bLayoutOther, bDrawnOther;
    };
    // Mode 0 has no close button, mode 4 has one on both tabs. In mode 1 the inactive tab reserves
    // the room without drawing the button, so its layout does not depend on being active.
    for (const Case& c :
         {Case{0, FALSE, FALSE, FALSE, FALSE}, Case{1, TRUE, TRUE, TRUE, FALSE}, Case{4, TRUE, TRUE, TRUE, TRUE}})
    {
        CZUVIRibbonCaptionMDITabsOptions options = m_row.GetOptions();
        options.nCloseButtonMode = c.nMode;
        m_row.SetOptions(options);
        EXPECT_EQ(m_row.GetTab(0)->HasCloseButton(TRUE), c.bLayoutActive) << c.nMode;
        EXPECT_EQ(m_row.GetTab(0)->HasCloseButton(FALSE), c.bDrawnActive) << c.nMode;
        EXPECT_EQ(m_row.GetTab(1)->HasCloseButton(TRUE), c.bLayoutOther) << c.nMode;
        EXPECT_EQ(m_row.GetTab(1)->HasCloseButton(FALSE), c.bDrawnOther) << c.nMode;
    }
}

// A timer callback is a plain function with no room for captured data, so the running test leaves
// its work here for WatchDrag to call. It must be cleared before the variables the work refers to
// go out of scope.
std::function<void()>& DragWatch()
{
    static std::function<void()> watch;
    return watch;
}

void CALLBACK WatchDrag(HWND, UINT, UINT_PTR, DWORD)
{
    // An empty function must not be called, and a timer message may still be handled when no test
    // is watching.
    if (DragWatch())
        DragWatch()();
}

// A row that its host lays out at a fixed width, as the caption layout of a frame would.
class CHostedRow : public CZUVIRibbonCaptionMDITabs
{
public:
    // The width is fixed, so the tabs have room whatever the bar offers; the height is still the
    // row's own.
    CSize GetRegularSize(CDC* pDC) override { return CSize(600, CZUVIRibbonCaptionMDITabs::GetRegularSize(pDC).cy); }
};

// A frame that records where a dragged-out document would open and refuses to open it.
class CDetachingFrame : public CClientAreaTestFrame
{
public:
    CZUVIMDIFrameWnd* CreateDetachedFrame(CZUVIMDIChildWnd* pChild, CRect rect) override
    {
        // Stores the handle and the rectangle for the test. The null result is the refusal, after
        // which the document must stay in its old frame.
        detachedChild = pChild->GetSafeHwnd();
        detachedRect = rect;
        return nullptr;
    }

    HWND detachedChild = nullptr;
    CRect detachedRect;
};

// A visible disabled tool window of this thread: the picture of a dragged tab.
BOOL CALLBACK FindDragPicture(HWND hWnd, LPARAM lParam)
{
    // Sets the caller's flag when it finds a match and does not clear it otherwise, so the flag
    // must start as FALSE. One flag can thus collect the answer over many timer ticks.
    const LONG_PTR nExStyle = ::GetWindowLongPtrW(hWnd, GWL_EXSTYLE);
    if (::IsWindowVisible(hWnd) && !::IsWindowEnabled(hWnd) && (nExStyle & WS_EX_TOOLWINDOW) != 0 &&
        (nExStyle & WS_EX_TOPMOST) != 0)
        *reinterpret_cast<BOOL*>(lParam) = TRUE;
    // TRUE keeps the enumeration going through the thread's other windows.
    return TRUE;
}

// The row on the tab row of a ribbon in a real MDI frame, driven by real mouse drags.
class CaptionMDITabsDrag : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(20, 20, 820, 620)));
        ASSERT_TRUE(m_bar.Create(&m_frame));
        m_bar.AddCategory(L"&Home", IDB_RIBBON_TEST_SMALL, IDB_RIBBON_TEST_LARGE);
        m_pRow = new CHostedRow;
        m_pRow->SetClientArea(&m_frame.Client());
        m_bar.AddToTabs(m_pRow);
        for (LPCTSTR name : {L"alpha.csv", L"beta.csv", L"gamma.csv"})
        {
            CWnd* pChild = m_frame.OpenDocumentChild(name);
            m_pRow->AddTab(pChild, name);
            m_children.push_back(pChild->GetSafeHwnd());
        }
        // The frame is laid out before the bar, and the messages settle after that, so that the
        // tab rectangles checked below are final.
        m_frame.RecalcLayout();
        m_bar.RecalcLayout();
        framestest::Settle(m_frame, 100);
        ASSERT_TRUE(m_pRow->SetActiveTab(0));
        // The drags start and end at tab centres, so a hidden tab would make them meaningless.
        for (int i = 0; i < 3; ++i)
            ASSERT_FALSE(m_pRow->GetTab(i)->GetRect().IsRectEmpty()) << i;
    }

    void TearDown() override
    {
        m_pRow->SetClientArea(nullptr);
        m_frame.DestroyWindow();
        editstest::Pump();
    }

    CPoint TabCentre(int nIndex)
    {
        CPoint point = m_pRow->GetTab(nIndex)->GetRect().CenterPoint();
        // The tab rectangles are in the bar's client coordinates, while mouse input needs screen
        // coordinates.
        m_bar.ClientToScreen(&point);
        return point;
    }

    std::vector<HWND> Order() const
    {
        std::vector<HWND> order;
        for (int i = 0; i < m_pRow->GetTabsNum(); ++i)
            order.push_back(m_pRow->GetTab(i)->GetChildHwnd());
        return order;
    }

    // The drag pumps messages through the thread's own pump.
    CWinApp m_app{L"CaptionTabsDrag"};
    CDetachingFrame m_frame;
    CZUVIRibbonBar m_bar;
    CHostedRow* m_pRow = nullptr;  // owned by the bar
    std::vector<HWND> m_children;
};

TEST_F(CaptionMDITabsDrag, DraggingATabAlongTheRowReordersTheDocuments)
{
    // Real input goes to whatever window lies under the cursor, so the frame has to be in front.
    BringToFront(m_frame.GetSafeHwnd());
    barstest::DragWithHand(TabCentre(0), TabCentre(2));
    EXPECT_TRUE(PumpUntil([&] { return !m_pRow->IsDragging(); }));
    // Dragging the first tab onto the third moves the other two one place to the left: 0, 1, 2
    // becomes 1, 2, 0.
    EXPECT_EQ((std::vector<HWND>{m_children[1], m_children[2], m_children[0]}), Order());
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_EQ(nullptr, m_bar.GetPressedElement()) << "the bar drops the press that started the drag";
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(m_pRow->GetTab(i)->IsPressed()) << i;
}

TEST_F(CaptionMDITabsDrag, EscapeDuringADragPutsTheTabBack)
{
    BringToFront(m_frame.GetSafeHwnd());
    const CPoint ptFrom = TabCentre(0);
    const CPoint ptTo = TabCentre(2);
    // Both flags are shared between this thread and the one that moves the mouse, hence atomic.
    std::atomic<bool> done{false};
    std::atomic<bool> bMoved{false};
    // The drag holds this thread in its own message loop, so the mouse and the keys have to come
    // from a second thread.
    std::thread hand(
        [&]
        {
            editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ptFrom);
            ::Sleep(80);
            editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
            ::Sleep(120);
            for (int i = 1; i <= 8; ++i)
            {
                // Eight steps along the row at constant height. With a distance of 200 pixels the
                // cursor advances 25 at a time, which gives the drag intermediate positions to
                // react to.
                editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
                                     CPoint(ptFrom.x + (ptTo.x - ptFrom.x) * i / 8, ptFrom.y));
                ::Sleep(50);
            }
            // Escape only once the drag has shown its new order, however slowly it runs: an Escape
            // taken before the drag began would leave the drag to drop the tab where it went.
            for (int i = 0; i < 600 && !bMoved; ++i)
                ::Sleep(50);
            editstest::SendKey(VK_ESCAPE);
            editstest::SendKey(VK_ESCAPE, KEYEVENTF_KEYUP);
            ::Sleep(150);
            // The button is released after Escape, so it must find no drag left to finish.
            editstest::SendMouse(MOUSEEVENTF_LEFTUP);
            done = true;
        });
    // The drag runs its own message loop: a timer looks at the order while it runs.
    DragWatch() = [&]
    {
        // Runs on the thread that owns the tabs, because the drag's loop delivers the timer; the
        // second thread sees nothing but the flag.
        if (Order() != m_children)
            bMoved = true;
    };
    // Without a window the system picks the timer's id and ignores the 0, so the returned id is
    // the one to kill.
    const UINT_PTR nTimer = ::SetTimer(nullptr, 0, 20, WatchDrag);
    // The other thread waits at most 600 * 50 ms, or 30 seconds, for the new order, so a minute
    // leaves it time to finish.
    PumpUntil([&] { return done.load(); }, 60000);
    // The thread uses local variables by reference and must have ended before they go away.
    hand.join();
    ::KillTimer(nullptr, nTimer);
    DragWatch() = nullptr;
    PumpFor(150);
    EXPECT_TRUE(bMoved.load()) << "the drag reordered the tabs before Escape";
    EXPECT_EQ(m_children, Order());
    EXPECT_FALSE(m_pRow->IsDragging());
    EXPECT_EQ(nullptr, ::GetCapture());
}

TEST_F(CaptionMDITabsDrag, ATabDroppedOutsideGoesToANewFrameOnlyWhenTheFrameLetsDocumentsGo)
{
    // To the right of and below the frame, which ends at 820 and 620.
    const CPoint ptDrop(1000, 760);
    // The same drop runs twice. Without detached frames nothing is offered to the frame; with them
    // it is asked, and refuses, so in both runs the order stays unchanged.
    for (const BOOL bDetach : {FALSE, TRUE})
    {
        SCOPED_TRACE(bDetach ? "detaching on" : "detaching off");
        m_frame.EnableDetachedFrames(bDetach);
        m_frame.detachedChild = nullptr;
        BringToFront(m_frame.GetSafeHwnd());
        BOOL bPictureShown = FALSE;
        // The picture exists only during the drag, so the timer looks for it while the drag's own
        // loop runs.
        DragWatch() = [&] { ::EnumThreadWindows(::GetCurrentThreadId(), FindDragPicture, LPARAM(&bPictureShown)); };
        const UINT_PTR nTimer = ::SetTimer(nullptr, 0, 20, WatchDrag);
        barstest::DragWithHand(TabCentre(0), ptDrop);
        ::KillTimer(nullptr, nTimer);
        DragWatch() = nullptr;
        EXPECT_TRUE(PumpUntil([&] { return !m_pRow->IsDragging(); }));

        EXPECT_EQ(bDetach, bPictureShown) << "the tab's picture follows the cursor outside the frame";
        EXPECT_EQ(bDetach ? m_children[0] : nullptr, m_frame.detachedChild);
        if (bDetach)
        {
            CRect rectChild;
            ::GetWindowRect(m_children[0], rectChild);
            // The new frame is placed so that the cursor ends up in its caption: two frame borders
            // in from the left and half a caption down. With a border of 4 and a caption of 22, a
            // drop at 1000, 760 gives left 992 and top 749.
            EXPECT_EQ(ptDrop.x - 2 * ::GetSystemMetrics(SM_CXFRAME), m_frame.detachedRect.left);
            EXPECT_EQ(ptDrop.y - ::GetSystemMetrics(SM_CYCAPTION) / 2, m_frame.detachedRect.top);
            // The frame is wider than the child by one pair of borders on top of the child's own
            // width.
            EXPECT_EQ(rectChild.Width() + 2 * ::GetSystemMetrics(SM_CXFRAME), m_frame.detachedRect.Width());
        }
        // A refused document stays where it is.
        EXPECT_EQ(m_children, Order());
        // Looks once more after the drag, with a fresh flag, for a picture left behind.
        BOOL bPictureLeft = FALSE;
        ::EnumThreadWindows(::GetCurrentThreadId(), FindDragPicture, LPARAM(&bPictureLeft));
        EXPECT_FALSE(bPictureLeft);
    }
}

// A frame that gives the caption tabs tooltips of its own while asked to.
class CTipGivingFrame : public CClientAreaTestFrame
{
public:
    BOOL bGivesTips = FALSE;
    BOOL GetTabToolTip(CWnd* pChild, int nTab, CString& strText, CString& strDescription) override
    {
        // FALSE leaves both texts untouched and tells the tab that the frame has nothing to offer.
        if (!bGivesTips || pChild == nullptr)
            return FALSE;
        CString strTitle;
        pChild->GetWindowText(strTitle);
        // The index goes into the text so that a test can see which tab was asked about: tab 1
        // gives "1: beta.csv".
        strText.Format(L"%d: %s", nTab, strTitle.GetString());
        strDescription = L"From the frame";
        return TRUE;
    }
};

class CaptionMDITabsInFrame : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(20, 20, 820, 620)));
        ASSERT_TRUE(m_bar.Create(&m_frame));
        m_bar.AddCategory(L"&Home", IDB_RIBBON_TEST_SMALL, IDB_RIBBON_TEST_LARGE);
        // From here on the client area keeps the tabs, so the tests open children without adding
        // tabs themselves.
        m_bar.EnableCaptionMDITabs(TRUE);
        framestest::Settle(m_frame, 100);
    }

    void TearDown() override
    {
        m_frame.DestroyWindow();
        editstest::Pump();
    }

    // The child's creation tells the client area once it is done; the tab follows then.
    HWND Open(LPCTSTR lpszName)
    {
        // Taken before the child exists, so the wait below is for exactly one more tab.
        const int nBefore = m_bar.GetCaptionMDITabsCount();
        const HWND hChild = m_frame.OpenDocumentChild(lpszName)->GetSafeHwnd();
        EXPECT_TRUE(PumpUntil([&] { return m_bar.GetCaptionMDITabsCount() == nBefore + 1; }));
        framestest::Settle(m_frame);
        return hChild;
    }

    // Valid only while the caption tabs are switched on; the client area has no row to return
    // otherwise.
    CZUVIRibbonCaptionMDITabs& Row() { return *m_frame.Client().GetRibbonCaptionTabs(); }

    std::vector<CString> Labels()
    {
        std::vector<CString> labels;
        for (int i = 0; i < Row().GetTabsNum(); ++i)
            labels.push_back(Row().GetTab(i)->GetText());
        return labels;
    }

    CPoint TabCentre(int nIndex)
    {
        CPoint point = Row().GetTab(nIndex)->GetRect().CenterPoint();
        m_bar.ClientToScreen(&point);
        return point;
    }

    HWND ActiveChild() { return HWND(m_frame.Client().SendMessage(WM_MDIGETACTIVE)); }

    // The pixels of what the bar paints in a rectangle, row by row, taken from its own drawing into a
    // bitmap.
    std::vector<COLORREF> BarPixels(const CRect& rect)
    {
        CRect rectClient;
        m_bar.GetClientRect(rectClient);
        CClientDC dcBar(&m_bar);
        CDC dc;
        dc.CreateCompatibleDC(&dcBar);
        CBitmap bitmap;
        // Made from the bar's DC, since the memory DC still holds its initial monochrome bitmap.
        bitmap.CreateCompatibleBitmap(&dcBar, rectClient.Width(), rectClient.Height());
        // Declared after the DC and the bitmap and so destroyed before them, which takes the
        // bitmap out of the DC in time.
        CZUVIObjectSelector selected(dc, &bitmap);
        // The bar paints its client area into the bitmap, so windows in front of it on the screen
        // cannot disturb the pixels. The bitmap has the bar's client coordinates.
        m_bar.SendMessage(WM_PRINT, WPARAM(dc.GetSafeHdc()), PRF_CLIENT);
        std::vector<COLORREF> pixels;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                pixels.push_back(dc.GetPixel(x, y));
        return pixels;
    }

    // One pixel is asked for, so the list has exactly one entry.
    COLORREF BarPixel(CPoint point) { return BarPixels(CRect(point, CSize(1, 1))).front(); }

    CTipGivingFrame m_frame;
    CZUVIRibbonBar m_bar;
};

// Only with the option to take tooltips from the frame does a tab show the frame's tooltip and
// description; otherwise, or when the frame gives none, a tab that fits has no tooltip.
TEST_F(CaptionMDITabsInFrame, TabTooltipsComeFromTheFrameWhenTheOptionsSaySo)
{
    Open(L"alpha.csv");
    Open(L"beta.csv");
    m_frame.bGivesTips = TRUE;
    EXPECT_EQ(Row().GetTab(1)->GetToolTipText(), CString()) << "the option is off";

    CZUVIRibbonCaptionMDITabsOptions options = Row().GetOptions();
    options.bToolTipsFromFrame = TRUE;
    // The changed options take effect when the tabs are enabled again with them; the tabs already
    // there stay.
    m_bar.EnableCaptionMDITabs(TRUE, &options);
    EXPECT_EQ(Row().GetTab(1)->GetToolTipText(), CString(L"1: beta.csv"));
    EXPECT_EQ(Row().GetTab(1)->GetDescription(), CString(L"From the frame"));
    EXPECT_EQ(Row().GetTab(0)->GetToolTipText(), CString(L"0: alpha.csv"));

    m_frame.bGivesTips = FALSE;
    EXPECT_EQ(Row().GetTab(1)->GetToolTipText(), CString()) << "the frame gives none";
}

TEST_F(CaptionMDITabsInFrame, TheTabsFollowTheChildrenAsTheyOpenAreRetitledAndClose)
{
    EXPECT_TRUE(m_frame.HasRibbonCaptionTabs());
    const HWND hAlpha = Open(L"alpha.csv");
    const HWND hBeta = Open(L"beta.csv");
    EXPECT_EQ((std::vector<CString>{L"alpha.csv", L"beta.csv"}), Labels());
    EXPECT_EQ(1, Row().GetActiveTab()) << "the child opened last is the active one";
    EXPECT_TRUE(m_bar.IsCaptionMDITabsShown());
    const CRect rectCaption = m_bar.GetCaptionRect();
    for (int i = 0; i < 2; ++i)
    {
        CRect rectTab = Row().GetTab(i)->GetRect();
        EXPECT_FALSE(rectTab.IsRectEmpty()) << i;
        // A rectangle equals its intersection with the caption exactly when it lies inside it.
        EXPECT_EQ(rectTab, rectTab & rectCaption) << "tab " << i << " lies in the caption";
    }
    EXPECT_FALSE(m_frame.Client().GetMDITabs().IsWindowVisible()) << "the client's own tabs stay hidden";

    ::SetWindowTextW(hAlpha, L"renamed.csv");
    // No wait is needed: setting the title sends its message directly, and the label follows while
    // it is handled.
    EXPECT_EQ((std::vector<CString>{L"renamed.csv", L"beta.csv"}), Labels());

    ::SendMessageW(hBeta, WM_CLOSE, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hBeta); }));
    EXPECT_EQ((std::vector<CString>{L"renamed.csv"}), Labels());
    EXPECT_EQ(0, Row().GetActiveTab()) << "the child left is active, and so is its tab";
    EXPECT_EQ(hAlpha, ActiveChild());
}

TEST_F(CaptionMDITabsInFrame, RealPressesOnATabActivateOrCloseItsDocument)
{
    const std::vector<HWND> children = {Open(L"one.csv"), Open(L"two.csv"), Open(L"three.csv")};
    // The child opened last is active, so the presses on tabs 0 and 1 below each bring a real
    // change.
    ASSERT_EQ(children[2], ActiveChild());
    const struct
    {
        // The left button is tried on tab 0 and the right one on tab 1; both must activate the
        // document under them.
        DWORD dwDown, dwUp;
        int nTab;
    } presses[] = {{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 0}, {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, 1}};
    for (const auto& press : presses)
    {
        SCOPED_TRACE(press.nTab);
        BringToFront(m_frame.GetSafeHwnd());
        editstest::MoveMouse(TabCentre(press.nTab));
        editstest::SendMouse(press.dwDown);
        editstest::SendMouse(press.dwUp);
        EXPECT_TRUE(PumpUntil([&] { return ActiveChild() == children[size_t(press.nTab)]; }));
        EXPECT_EQ(press.nTab, Row().GetActiveTab());
    }

    // The middle button closes the document under it.
    BringToFront(m_frame.GetSafeHwnd());
    // Tab 2 is inactive by now, which shows that the middle button closes the document it hits and
    // not the active one.
    editstest::MoveMouse(TabCentre(2));
    editstest::SendMouse(MOUSEEVENTF_MIDDLEDOWN);
    editstest::SendMouse(MOUSEEVENTF_MIDDLEUP);
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(children[2]); }));
    EXPECT_EQ((std::vector<CString>{L"one.csv", L"two.csv"}), Labels());
}

TEST_F(CaptionMDITabsInFrame, TheCaptionDrawsALineUnderTheTabsAcrossTheCaption)
{
    Open(L"one.csv");
    const CRect rectCaption = m_bar.GetCaptionRect();
    const CRect rectRow = Row().GetRect();
    ASSERT_FALSE(rectRow.IsRectEmpty());
    const COLORREF clrLine = CZUVIVisualManager::GetCurrentManager()->GetRibbonCaptionMDITabBorderColor(nullptr);
    // Left of the first tab and at the caption's left end, below the caption's other parts.
    for (const int x : {int(rectRow.left) + 1, int(rectCaption.left) + 1})
        EXPECT_TRUE(framestest::ColorNear(clrLine, BarPixel(CPoint(x, rectRow.bottom - 1)), 8)) << x;
}

// A document's tab is found where it shows, in the caption row and, once the row is switched off,
// in the frame's own tab window; its animation needs the frame's animation images and runs with the
// row's images.
TEST_F(CaptionMDITabsInFrame, ADocumentFindsAndAnimatesItsTabWhereTheTabShows)
{
    // The caption tabs go off first and come back last, because EnableMDITabs takes over from tabs
    // shown in the caption. This leaves the frame's own tabs set up but out of use.
    m_bar.EnableCaptionMDITabs(FALSE);
    m_frame.EnableMDITabs(TRUE, MDITabSettings());
    m_bar.EnableCaptionMDITabs(TRUE);
    auto* pChild = DYNAMIC_DOWNCAST(CZUVIMDIChildWnd, CWnd::FromHandle(Open(L"one.csv")));
    ASSERT_NE(nullptr, pChild);
    framestest::Settle(m_frame);
    // The result is a pointer to the common tab base, so the row is converted to that type before
    // the pointers are compared.
    EXPECT_EQ(static_cast<CZUVIBaseTabImpl*>(&Row()), pChild->FindTabOfChild());
    const HICON hIcon = ::LoadIcon(nullptr, IDI_APPLICATION);
    // The list needs its image size before an icon is added to it. An added icon yields its index,
    // so 0 or more means success.
    Row().GetTabImages()->SetImageSize(CSize(16, 16));
    ASSERT_GE(Row().GetTabImages()->AddIcon(hIcon), 0);
    EXPECT_FALSE(pChild->StartTabAnimation()) << "the frame has no animation images";

    // Now the frame has an image too, and the same call that was refused above must succeed.
    m_frame.GetTabAnimationImages().SetImageSize(CSize(16, 16));
    ASSERT_GE(m_frame.GetTabAnimationImages().AddIcon(hIcon), 0);
    EXPECT_TRUE(pChild->StartTabAnimation(40));
    EXPECT_TRUE(pChild->IsTabAnimating());

    m_bar.EnableCaptionMDITabs(FALSE);
    framestest::Settle(m_frame);
    // With the row gone the search must arrive at the frame's own tab window.
    EXPECT_EQ(static_cast<CZUVIBaseTabImpl*>(&m_frame.Client().GetMDITabs()), pChild->FindTabOfChild());
}

TEST_F(CaptionMDITabsInFrame, SwitchingThemOffGivesTheDocumentsBackToTheFramesOwnTabs)
{
    m_bar.EnableCaptionMDITabs(FALSE);
    m_frame.EnableMDITabs(TRUE, MDITabSettings());
    m_bar.EnableCaptionMDITabs(TRUE);
    const std::vector<HWND> children = {Open(L"one.csv"), Open(L"two.csv")};
    CZUVITabWnd& ownTabs = m_frame.Client().GetMDITabs();
    // The frame's own tabs are enabled, yet count as off while the caption shows the documents.
    EXPECT_FALSE(m_frame.Client().AreMDITabs());
    EXPECT_FALSE(ownTabs.IsWindowVisible());
    ASSERT_NE(nullptr, m_bar.GetCaptionMDITabsSettings());

    m_bar.EnableCaptionMDITabs(FALSE);
    framestest::Settle(m_frame);
    EXPECT_FALSE(m_frame.HasRibbonCaptionTabs());
    EXPECT_EQ(0, m_bar.GetCaptionMDITabsCount());
    EXPECT_EQ(nullptr, m_bar.GetCaptionMDITabsSettings());
    EXPECT_FALSE(m_bar.IsCaptionMDITabsShown());
    EXPECT_TRUE(m_frame.Client().AreMDITabs());
    EXPECT_TRUE(ownTabs.IsWindowVisible());
    // Both documents must have moved over, without being opened again.
    EXPECT_EQ(2, ownTabs.GetTabsNum());
    for (const HWND hChild : children)
        EXPECT_GE(ownTabs.GetTabFromHwnd(hChild), 0);

    // The frame's own tabs take over from tabs shown in the caption.
    m_bar.EnableCaptionMDITabs(TRUE);
    // The tabs for children that are already open are there at once, so nothing is pumped before
    // the count.
    EXPECT_EQ(2, m_bar.GetCaptionMDITabsCount());
    m_frame.EnableMDITabs(TRUE, MDITabSettings());
    EXPECT_FALSE(m_frame.HasRibbonCaptionTabs());
    EXPECT_TRUE(ownTabs.IsWindowVisible());
}
// Children are created hidden and shown afterwards, here after their creation's notice was handled;
// a maximized one comes into sight without WM_SHOWWINDOW.
TEST_F(CaptionMDITabsInFrame, ChildrenShownAfterTheirCreationGetTheirTabs)
{
    for (const int nShow : {SW_SHOWMAXIMIZED, SW_SHOWNORMAL})
    {
        SCOPED_TRACE(nShow);
        std::vector<HWND> children;
        for (LPCTSTR lpszName : {L"one.csv", L"two.csv"})
        {
            auto* pChild = new mdiclienttest::CDocumentChild;
            pChild->m_strDocument = lpszName;
            // The style lacks WS_VISIBLE, so the child exists without being shown.
            ASSERT_TRUE(
                pChild->Create(nullptr, lpszName, WS_CHILD | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, &m_frame));
            // Lets the creation's notice be handled while the child is still hidden; showing it
            // comes after that.
            editstest::Pump();
            pChild->ShowWindow(nShow);
            children.push_back(pChild->GetSafeHwnd());
        }
        EXPECT_TRUE(PumpUntil([&] { return m_bar.GetCaptionMDITabsCount() == 2; }));
        EXPECT_EQ((std::vector<CString>{L"one.csv", L"two.csv"}), Labels());
        for (const HWND hChild : children)
            ::SendMessageW(hChild, WM_CLOSE, 0, 0);
        // The second round starts without tabs, so its count of 2 cannot come from the first.
        EXPECT_TRUE(PumpUntil([&] { return m_bar.GetCaptionMDITabsCount() == 0; }));
    }
}
TEST_F(CaptionMDITabsInFrame, TheTitleShowsOnlyBesideTheTabs)
{
    Open(L"one.csv");
    Open(L"two.csv");
    const CRect rectRow = Row().GetRect();
    ASSERT_FALSE(rectRow.IsRectEmpty());
    // The documents button is the last item, so its right edge divides the row into the part under
    // the items and the free part beside them.
    const int nItemsRight = Row().GetDocumentsButton()->GetRect().right;
    const CRect rectUnderTabs(rectRow.left, rectRow.top, nItemsRight, rectRow.bottom);
    const CRect rectBeside(nItemsRight, rectRow.top, rectRow.right, rectRow.bottom);
    // An empty title gives the pictures to compare against.
    m_frame.SetWindowText(L"");
    const std::vector<COLORREF> underTabs = BarPixels(rectUnderTabs);
    const std::vector<COLORREF> beside = BarPixels(rectBeside);

    // A title far longer than the tabs: no letter of it shows between or under the tabs, and it still
    // shows in the room they leave.
    m_frame.SetWindowText(CString(L'W', 200));
    // Compared as a plain condition, so that a failure does not print thousands of pixel values.
    EXPECT_TRUE(underTabs == BarPixels(rectUnderTabs));
    EXPECT_FALSE(beside == BarPixels(rectBeside));
}
TEST_F(CaptionMDITabsInFrame, ThePrintPreviewOfTheFrameKeepsTheTabsOutOfTheCaption)
{
    Open(L"one.csv");
    CZUVIDockManager* pDockManager = ZUVIGlobalUtils.FindDockManager(&m_frame);
    ASSERT_NE(nullptr, pDockManager);
    for (const BOOL bPreview : {TRUE, FALSE})
    {
        SCOPED_TRACE(bPreview);
        pDockManager->HideBarsForPreview(bPreview);
        m_bar.RecalcLayout();
        // Shown must be the opposite of the preview state: hidden during the preview and back
        // after it.
        EXPECT_NE(bPreview, m_bar.IsCaptionMDITabsShown());
        EXPECT_EQ(1, m_bar.GetCaptionMDITabsCount()) << "the documents keep their tabs";
    }
}
// An opaque small icon of one colour, with its alpha channel set as documents' icons have it.
HICON OpaqueIcon(int nSize, COLORREF clr)
{
    BITMAPINFO info{};
    // The negative height makes the rows run from top to bottom, with 32 bits for each pixel.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), nSize, -nSize, 1, 32, BI_RGB};
    void* pBits = nullptr;
    HBITMAP hColor = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    // The alpha byte is full and red stands above green and blue, so RGB(220, 0, 0) becomes
    // 0xFFDC0000.
    const DWORD dwPixel = 0xFF000000 | (DWORD(GetRValue(clr)) << 16) | (DWORD(GetGValue(clr)) << 8) | GetBValue(clr);
    std::fill_n(static_cast<DWORD*>(pBits), size_t(nSize) * size_t(nSize), dwPixel);
    // Rows of the one-bit mask are padded to 16 bits: a size of 16 needs 2 bytes a row, a size of
    // 20 needs 4. Zero bits mean that the icon's own pixels are shown.
    const std::vector<BYTE> opaque(size_t((nSize + 15) / 16 * 2) * size_t(nSize), 0);
    HBITMAP hMask = ::CreateBitmap(nSize, nSize, 1, 1, opaque.data());
    ICONINFO icon = {TRUE, 0, 0, hMask, hColor};
    // The icon gets copies of both bitmaps, so they are deleted right after it is made.
    const HICON hIcon = ::CreateIconIndirect(&icon);
    ::DeleteObject(hMask);
    ::DeleteObject(hColor);
    return hIcon;
}

// With document icons on, each tab shows its child's small icon from the client area's image list,
// and follows a new icon of the child.
TEST_F(CaptionMDITabsInFrame, TheTabsShowTheirDocumentsIcons)
{
    MDITabSettings settings;
    settings.m_bDocumentIcons = TRUE;
    m_frame.EnableMDITabs(TRUE, settings);
    // Comes after EnableMDITabs, which would otherwise take the tabs out of the caption again.
    m_bar.EnableCaptionMDITabs(TRUE);
    const int nSize = ::GetSystemMetrics(SM_CXSMICON);
    const HICON hRed = OpaqueIcon(nSize, RGB(220, 0, 0));
    const HICON hBlue = OpaqueIcon(nSize, RGB(0, 0, 220));
    const std::vector<HWND> children = {Open(L"red.csv"), Open(L"blue.csv")};
    ::SendMessageW(children[0], WM_SETICON, ICON_SMALL, LPARAM(hRed));
    ::SendMessageW(children[1], WM_SETICON, ICON_SMALL, LPARAM(hBlue));
    framestest::Settle(m_frame);
    // Whether a tab's picture holds a run of the icon's colour as wide as the icon.
    const auto showsIcon = [&](int nTab, COLORREF clr)
    {
        const CRect rectTab = Row().GetTab(nTab)->GetRect();
        // One line of pixels through the middle of the tab is enough, as it crosses the icon.
        const std::vector<COLORREF> pixels =
            BarPixels(CRect(rectTab.left, rectTab.CenterPoint().y, rectTab.right, rectTab.CenterPoint().y + 1));
        int nRun = 0;
        // Counts neighbouring pixels of the colour and starts again from 0 at the first other one.
        // Only an unbroken run as long as the icon is wide counts as the icon.
        for (const COLORREF pixel : pixels)
            if ((nRun = framestest::ColorNear(clr, pixel, 8) ? nRun + 1 : 0) >= nSize)
                return true;
        return false;
    };
    EXPECT_TRUE(showsIcon(0, RGB(220, 0, 0)));
    EXPECT_TRUE(showsIcon(1, RGB(0, 0, 220)));
    EXPECT_NE(Row().GetTabIcon(0), Row().GetTabIcon(1));

    ::SendMessageW(children[1], WM_SETICON, ICON_SMALL, LPARAM(hRed));
    framestest::Settle(m_frame);
    // Both children now carry the same icon handle, and equal indexes show that the image list
    // holds it once.
    EXPECT_EQ(Row().GetTabIcon(0), Row().GetTabIcon(1)) << "one icon, one image";
    EXPECT_TRUE(showsIcon(1, RGB(220, 0, 0)));
    // A window does not own an icon set this way, so the icons are taken back from the children
    // before they are destroyed.
    for (const HWND hChild : children)
        ::SendMessageW(hChild, WM_SETICON, ICON_SMALL, 0);
    ::DestroyIcon(hRed);
    ::DestroyIcon(hBlue);
}

// The caption's tabs are saved as one tab set: the documents come back in the order of their tabs,
// a second window of a document through the frame's new-window operation, and the saved active tab
// is active again; the frame's own tabs stay off.
TEST_F(CaptionMDITabsInFrame, TheSavedStateReopensTheCaptionsDocumentsInTabOrder)
{
    framestest::CFramesTestApp app(L"CaptionMDITabsState");
    Open(L"alpha.csv");
    const HWND hBeta = Open(L"beta.csv");
    Open(L"alpha.csv");
    // Beta is made active because it is neither the first nor the last tab, so index 1 after
    // loading must come from the saved state.
    m_frame.Client().SendMessage(WM_MDIACTIVATE, WPARAM(hBeta));
    framestest::Settle(m_frame);
    ASSERT_EQ(1, Row().GetActiveTab());
    ASSERT_TRUE(m_frame.Client().SaveMDITabsState(nullptr, 0, FALSE));

    // With no child left, whatever appears later was reopened from the saved state.
    m_frame.Client().CloseAllMDIChildren(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return Row().GetTabsNum() == 0; }));
    ASSERT_TRUE(m_frame.Client().LoadMDITabsState(nullptr, 0, FALSE));
    framestest::Settle(m_frame);

    EXPECT_EQ((std::vector<CString>{L"alpha.csv", L"beta.csv"}), m_frame.createdDocuments);
    // The second alpha.csv is another window of a document that is open by then, so it is not
    // created a second time.
    EXPECT_EQ((std::vector<CString>{L"alpha.csv"}), m_frame.newWindows);
    EXPECT_EQ((std::vector<CString>{L"alpha.csv", L"beta.csv", L"alpha.csv"}), Labels());
    EXPECT_EQ(1, Row().GetActiveTab());
    EXPECT_EQ(Row().GetTabWndNoWrapper(1)->GetSafeHwnd(), ActiveChild());
    EXPECT_FALSE(m_frame.Client().AreMDITabs());
    EXPECT_FALSE(m_frame.Client().GetMDITabs().IsWindowVisible());
    EXPECT_TRUE(m_bar.IsCaptionMDITabsShown());
}

// A document torn off into a detached frame keeps its tab in that frame's caption bar, with the main
// frame's settings; switching the tabs off brings it back and the detached frame goes.
TEST(CaptionMDITabsDetached, ADetachedFrameShowsItsDocumentsAsTheMainFramesCaptionDoes)
{
    CClientAreaTestFrame frame;
    ASSERT_TRUE(frame.CreateFrame(CRect(20, 20, 820, 620)));
    ASSERT_TRUE(frame.GetFrameImpl().EnableCaptionBar(TRUE));
    CZUVIRibbonBar* pMainBar = frame.GetRibbonBar();
    ASSERT_NE(nullptr, pMainBar);
    frame.EnableDetachedFrames(TRUE);
    CZUVIRibbonCaptionMDITabsOptions options;
    // A width this odd is easy to recognise when it turns up in the detached frame's settings.
    options.nMaxTabWidth = 123;
    options.bNewTabButton = TRUE;
    pMainBar->EnableCaptionMDITabs(TRUE, &options);
    frame.OpenDocumentChild(L"stay.csv");
    CZUVIMDIChildWnd* pMoved = frame.OpenDocumentChild(L"moved.csv");
    EXPECT_TRUE(PumpUntil([&] { return pMainBar->GetCaptionMDITabsCount() == 2; }));

    CZUVIMDIFrameWnd* pDetached = frame.CreateDetachedFrame(pMoved, CRect(100, 100, 500, 400));
    ASSERT_NE(nullptr, pDetached);
    // The handle is kept because the frame object must not be used after the window is gone.
    const HWND hDetached = pDetached->GetSafeHwnd();
    EXPECT_TRUE(pDetached->HasRibbonCaptionTabs());
    const CZUVIRibbonBar* pDetachedBar = pDetached->GetRibbonBar();
    ASSERT_NE(nullptr, pDetachedBar);
    EXPECT_TRUE(pDetachedBar->IsKindOf(RUNTIME_CLASS(CZUVIRibbonFrameCaptionBar)));
    ASSERT_NE(nullptr, pDetachedBar->GetCaptionMDITabsSettings());
    EXPECT_EQ(123, pDetachedBar->GetCaptionMDITabsSettings()->nMaxTabWidth);
    EXPECT_TRUE(pDetachedBar->GetCaptionMDITabsSettings()->bNewTabButton);
    EXPECT_TRUE(PumpUntil([&] { return pDetachedBar->GetCaptionMDITabsCount() == 1; }));
    // The tab was moved, not copied: of the two tabs one is left in the main frame.
    EXPECT_EQ(1, pMainBar->GetCaptionMDITabsCount());

    pMainBar->EnableCaptionMDITabs(FALSE);
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hDetached); }));
    // The child's parent is the MDI client area, whose parent must be the main frame again.
    EXPECT_EQ(frame.GetSafeHwnd(), ::GetParent(::GetParent(pMoved->GetSafeHwnd())));
    frame.DestroyWindow();
    editstest::Pump();
}
}  // namespace caption_mdi_tabs_test
