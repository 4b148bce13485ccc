// The global utilities' docking helpers on real windows: panes docked in a frame, floating frames,
// and screen points dropped around them.
#include "uilib/core/globals/ZUVIGlobalUtils.h"

#include "platform/mfc/MfcDialog.h"
#include "platform/mfc/MfcList.h"
#include "uilib/docking/layout/ZUVIBarContainerManager.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/floating/ZUVIMultiMiniFrameWnd.h"
#include "uilib/docking/panes/ZUVISlider.h"
#include "uilib/docking/layout/ZUVISmartDockingManager.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Bar = CZUVIBaseControlBar;

// Zero serves two purposes: as a hit-test result it means no side was found, and as the allowed
// mask it permits no side at all.
constexpr DWORD kNoSide = 0;

// Turns a rectangle into text such as "110,110,210,310", so a failed comparison prints its
// coordinates as left, top, right, bottom.
std::string RectText(const CRect& rect)
{
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
           std::to_string(rect.bottom);
}

// A pane with a row of tabs along its bottom edge.
class BottomTabsPane : public CZUVIDockingControlBar
{
public:
    // Both areas are in screen coordinates, taken from the window's current place. For the right
    // pane (400, 110, 600, 310) and a height of 20, the bottom area is (400, 290, 600, 310). The
    // top area is emptied, so no point can match it.
    void GetTabAreas(CRect& rectTop, CRect& rectBottom) const override
    {
        CRect rectWindow;
        GetWindowRect(&rectWindow);
        rectTop.SetRectEmpty();
        rectBottom.SetRect(rectWindow.left, rectWindow.bottom - tabHeight, rectWindow.right, rectWindow.bottom);
    }
    int tabHeight = 20;
};

// A frame that records its size messages and what the relayout flag said during each.
class RecordingFrame : public CZUVIFrameWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The flag is sampled before the base class handles the message, so the entry shows what a
        // handler would see on entry. WM_SIZE from creating, showing or maximizing the frame is
        // recorded too, which is why tests clear the list just before the call they measure.
        if (message == WM_SIZE)
            maximizedDuringSize.push_back(ZUVIGlobalUtils.relayoutMaximized);
        return CZUVIFrameWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<BOOL> maximizedDuringSize;
};

// A frame at a known screen place holding two docked panes of one container: the left one with
// a caption, the right one with bottom tabs. Screen rectangles: left (110, 110, 310, 310),
// right (400, 110, 600, 310).
class GlobalUtilsDocking : public testing::Test
{
protected:
    // The frame has to exist before the panes, because CreatePane converts their rectangles
    // through it. The caption is switched on before its height is read, as the tests derive their
    // points from that height.
    void SetUp() override
    {
        m_pFrame = new CZUVIFrameWnd;  // deletes itself with its window
        ASSERT_TRUE(m_pFrame->Create(nullptr, L"Dock site", WS_POPUP | WS_VISIBLE, CRect(100, 100, 700, 500)));
        CreatePane(m_left, CRect(110, 110, 310, 310), 1);
        m_left.SetHasCaption(TRUE);
        m_left.ShowCaption(TRUE);
        CreatePane(m_right, CRect(400, 110, 600, 310), 2);
        m_container.Create(m_pFrame);
        // The container works on these pane objects by pointer, and tests compare targets against
        // their addresses.
        m_container.AddBarToList(&m_left);
        m_container.AddBarToList(&m_right);
        m_captionHeight = m_left.GetCaptionHeight();
        ASSERT_GT(m_captionHeight, 0);
    }

    // The two static switches and the global utilities object outlive the fixture, so they are put
    // back here even when a test stops at a failed assertion. Destroying the frame window also
    // destroys the panes' windows, while the pane objects go later as members.
    void TearDown() override
    {
        CZUVIDockManager::s_bDockAtAnySide = FALSE;
        CZUVIDockManager::s_bTabbedPaneLayout = FALSE;
        ZUVIGlobalUtils.ownerFallback = FALSE;
        if (m_pFrame->GetSafeHwnd() != nullptr)
            m_pFrame->DestroyWindow();
    }

    // The pane at a screen rectangle.
    void CreatePane(CZUVIDockingControlBar& pane, CRect rect, UINT nID, CWnd* pParent = nullptr)
    {
        // The rectangle comes in screen coordinates and by value, since it is converted in place
        // to the host's client coordinates, which a child window needs. With the borderless frame
        // at (100, 100), (110, 110, 310, 310) becomes (10, 10, 210, 210).
        CWnd* pHost = pParent != nullptr ? pParent : m_pFrame;
        pHost->ScreenToClient(&rect);
        // A failed assertion here only leaves this helper; the calling test or SetUp goes on, with
        // the failure recorded.
        ASSERT_TRUE(pane.CreateEx(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, rect, pHost, nID));
        pane.EnableDocking(Bar::AlignAny);
        // Each pane starts as docked at the left with all sides enabled. The placement test relies
        // on this when it refuses a dragged pane that cannot dock at its target's side.
        pane.SetCurrentAlignment(Bar::AlignLeft);
    }

    CZUVIFrameWnd* m_pFrame = nullptr;
    CZUVIDockingControlBar m_left;
    BottomTabsPane m_right;
    // Declared after the panes, so it is destroyed before the objects it was given.
    CZUVIBarContainerManager m_container;
    int m_captionHeight = 0;
};

TEST_F(GlobalUtilsDocking, DockManagerIsFoundThroughFramesAndFloatingFrames)
{
    CZUVIDockManager* pFrameManager = m_pFrame->GetDockManager();
    EXPECT_EQ(ZUVIGlobalUtils.FindDockManager(m_pFrame), pFrameManager);
    EXPECT_EQ(ZUVIGlobalUtils.FindDockManager(&m_left), nullptr);  // a pane is served through its parent
    EXPECT_EQ(ZUVIGlobalUtils.FindDockManager(nullptr), nullptr);

    // A second frame with its own dock manager lets the checks tell the owner of the floating
    // frame, m_pFrame, from its dock site.
    auto* pOtherSite = new CZUVIFrameWnd;
    ASSERT_TRUE(pOtherSite->Create(nullptr, L"Other site", WS_POPUP, CRect(0, 0, 100, 100)));
    auto& floating = *new CZUVIMiniFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(floating.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 80, 60), m_pFrame, 0));
    floating.SetDockSite(pOtherSite);

    // Without a dock manager of its own the floating frame leads to its owner, or with the owner
    // fallback to the frame it was floated from.
    EXPECT_EQ(ZUVIGlobalUtils.FindDockManager(&floating), pFrameManager);
    // The flag changes which frame is followed: with it set, the dock site's manager is returned
    // instead of the owner's.
    ZUVIGlobalUtils.ownerFallback = TRUE;
    EXPECT_EQ(ZUVIGlobalUtils.FindDockManager(&floating), pOtherSite->GetDockManager());
    CZUVIDockManager own;
    // A manager of its own wins over both routes; the fallback flag is still set at this point.
    floating.SetDockManager(&own);
    EXPECT_EQ(ZUVIGlobalUtils.FindDockManager(&floating), &own);

    // The floating frame goes first, while the local manager it points to and its dock site still
    // exist.
    floating.DestroyWindow();
    pOtherSite->DestroyWindow();
}

TEST_F(GlobalUtilsDocking, DialogMainWindowHasNoDockManagerAndIsRemembered)
{
    // The lookup compares the dialog with the application's main window, so the test needs an
    // application object whose m_pMainWnd it can set.
    CWinApp app(L"GlobalUtilsDockingTest");
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    CDialog dialog;
    // Detach hands the window over from host to dialog, giving a dialog object with a real window
    // and no dialog template. From here on only dialog is responsible for destroying it.
    ASSERT_TRUE(dialog.Attach(host.Detach()));
    // The flag is global and the lookup sets it as a side effect, so it is cleared first;
    // otherwise a value left by an earlier test could decide the checks below.
    ZUVIGlobalUtils.isDialogMainWindow = FALSE;

    EXPECT_EQ(ZUVIGlobalUtils.FindDockManager(&dialog), nullptr);
    EXPECT_FALSE(ZUVIGlobalUtils.isDialogMainWindow);  // not the main window yet
    app.m_pMainWnd = &dialog;
    EXPECT_EQ(ZUVIGlobalUtils.FindDockManager(&dialog), nullptr);
    EXPECT_TRUE(ZUVIGlobalUtils.isDialogMainWindow);

    // The application must not keep pointing at a local dialog whose window is about to be
    // destroyed, and the flag is cleared for the tests that follow.
    app.m_pMainWnd = nullptr;
    ZUVIGlobalUtils.isDialogMainWindow = FALSE;
    dialog.DestroyWindow();
}

// Checks the first and last pixels of the bands. Outside, the top band is rows 95 to 109 (110 - 15
// up to the edge) and the bottom band starts at row 310, because the right and bottom edges are
// exclusive. Inside, the bottom band starts at 310 - 15 = 295, or at 310 - 20 - 15 = 275 when 20
// pixels of tabs lie below it.
TEST_F(GlobalUtilsDocking, SideBandsAroundAPane)
{
    // The left pane spans (110, 110, 310, 310); s = 15; c is its caption height. The right pane
    // (400, 110, 600, 310) has 20-pixel bottom tabs.
    const int c = m_captionHeight;
    struct Case
    {
        const char* name;
        Bar* pBar;
        CPoint pt;
        BOOL outside;
        DWORD allowed;
        DWORD side;
    };
    // The corner point (100, 100) lies in both the top and the left band. It answers top while top
    // is allowed and left once top is masked out, so the order in which sides are tried matters.
    const Case cases[] = {
        {"outside above", &m_left, CPoint(200, 109), TRUE, Bar::AlignAny, Bar::AlignTop},
        {"outside beyond the sensitivity", &m_left, CPoint(200, 94), TRUE, Bar::AlignAny, kNoSide},
        {"outside misses the inside", &m_left, CPoint(200, 110), TRUE, Bar::AlignAny, kNoSide},
        {"outside left", &m_left, CPoint(96, 200), TRUE, Bar::AlignAny, Bar::AlignLeft},
        {"outside below", &m_left, CPoint(200, 324), TRUE, Bar::AlignAny, Bar::AlignBottom},
        {"outside right", &m_left, CPoint(310, 200), TRUE, Bar::AlignAny, Bar::AlignRight},
        {"corner goes to the top first", &m_left, CPoint(100, 100), TRUE, Bar::AlignAny, Bar::AlignTop},
        {"corner without the top", &m_left, CPoint(100, 100), TRUE, Bar::AlignAny & ~Bar::AlignTop, Bar::AlignLeft},
        {"no side allowed", &m_left, CPoint(100, 100), TRUE, kNoSide, kNoSide},
        {"inside top reaches below the caption", &m_left, CPoint(200, 110 + c + 14), FALSE, Bar::AlignAny,
         Bar::AlignTop},
        {"inside top ends there", &m_left, CPoint(200, 110 + c + 15), FALSE, Bar::AlignAny, kNoSide},
        {"inside left", &m_left, CPoint(124, 200), FALSE, Bar::AlignAny, Bar::AlignLeft},
        {"inside right", &m_left, CPoint(296, 200), FALSE, Bar::AlignAny, Bar::AlignRight},
        {"inside bottom without tabs", &m_left, CPoint(200, 295), FALSE, Bar::AlignAny, Bar::AlignBottom},
        {"inside bottom short of it", &m_left, CPoint(200, 294), FALSE, Bar::AlignAny, kNoSide},
        {"inside bottom above the tabs", &m_right, CPoint(500, 310 - 20 - 15), FALSE, Bar::AlignAny, Bar::AlignBottom},
        {"inside bottom short of the tabs", &m_right, CPoint(500, 310 - 20 - 16), FALSE, Bar::AlignAny, kNoSide},
    };
    for (const Case& test : cases)
    {
        // Reset for every row, so that a side found in one row cannot pass for the result of the
        // next.
        DWORD side = kNoSide;
        const BOOL found =
            ZUVIGlobalUtils.DockSideHitTest(test.pt, test.pBar, 15, nullptr, test.outside, side, test.allowed);
        EXPECT_EQ(found, test.side != kNoSide) << test.name;
        EXPECT_EQ(side, test.side) << test.name;
    }

    // A bare rectangle has no caption; without a pane or a rectangle nothing is found.
    const CRect rect(110, 110, 310, 310);
    // With no caption to add, the inside top band of the rectangle is just 15 rows, 110 to 124, so
    // row 124 hits and row 125 misses.
    DWORD side = kNoSide;
    EXPECT_TRUE(
        ZUVIGlobalUtils.DockSideHitTest(CPoint(200, 124), nullptr, 15, nullptr, FALSE, side, Bar::AlignAny, &rect));
    EXPECT_EQ(side, Bar::AlignTop);
    EXPECT_FALSE(
        ZUVIGlobalUtils.DockSideHitTest(CPoint(200, 125), nullptr, 15, nullptr, FALSE, side, Bar::AlignAny, &rect));
    EXPECT_FALSE(ZUVIGlobalUtils.DockSideHitTest(CPoint(200, 100), nullptr, 15, nullptr, TRUE, side));
}

// While smart docking runs, the side comes from the highlighted marker and not from the point. The
// far away point proves this, since only the marker can produce a side there.
TEST_F(GlobalUtilsDocking, RunningSmartDockingAnswersFromTheHighlightedMarker)
{
    CZUVISmartDockingManager* pSmart = m_pFrame->GetDockManager()->GetSmartDockingManager();
    ASSERT_NE(pSmart, nullptr);
    const CPoint farAway(650, 450);  // no band of the pane holds it
    DWORD side = kNoSide;
    // Highlighting a marker is not enough: until Start makes the manager active, the ordinary
    // bands decide and this point misses them.
    pSmart->SetHighlightedMarker(0);
    EXPECT_FALSE(ZUVIGlobalUtils.DockSideHitTest(farAway, &m_left, 15, nullptr, TRUE, side));  // created only

    pSmart->Start(nullptr);
    ASSERT_TRUE(pSmart->IsActive());
    struct Case
    {
        int marker;
        BOOL outside;
        DWORD side;
    };
    // Markers 0 to 3 serve outside docking and 4 to 7 inside docking, both in the order left,
    // right, top, bottom. Marker 5 therefore means right when outside is FALSE. A marker from the
    // other group, such as 4 for outside or 3 for inside, yields no side.
    const Case cases[] = {
        {0, TRUE, Bar::AlignLeft},    {1, TRUE, Bar::AlignRight},  {2, TRUE, Bar::AlignTop},
        {3, TRUE, Bar::AlignBottom},  {4, TRUE, kNoSide},          {-1, TRUE, kNoSide},
        {4, FALSE, Bar::AlignLeft},   {5, FALSE, Bar::AlignRight}, {6, FALSE, Bar::AlignTop},
        {7, FALSE, Bar::AlignBottom}, {8, FALSE, kNoSide},         {3, FALSE, kNoSide},
    };
    for (const Case& test : cases)
    {
        pSmart->SetHighlightedMarker(test.marker);
        side = kNoSide;
        // The pane leads to the frame's dock manager; the allowed sides do not count here.
        const BOOL found = ZUVIGlobalUtils.DockSideHitTest(farAway, &m_left, 15, nullptr, test.outside, side, kNoSide);
        EXPECT_EQ(found, test.side != kNoSide) << test.marker << " " << test.outside;
        EXPECT_EQ(side, test.side) << test.marker << " " << test.outside;
    }

    // The centre marker over a pane makes it a tab target.
    pSmart->SetHighlightedMarker(CZUVISmartDockingManager::MarkerCentre);
    CZUVIDockingControlBar* pTarget = nullptr;
    DWORD alignment = kNoSide;
    BOOL onTabs = FALSE;
    BOOL onCaption = FALSE;
    ZUVIGlobalUtils.FindDockTarget(m_container, CPoint(200, 200), pTarget, alignment, onTabs, onCaption);
    EXPECT_EQ(pTarget, &m_left);
    EXPECT_TRUE(onCaption);

    pSmart->Stop();
    EXPECT_FALSE(pSmart->IsActive());
    // After Stop the bands decide again: row 100 is within the 95 to 109 band above the pane.
    EXPECT_TRUE(ZUVIGlobalUtils.DockSideHitTest(CPoint(200, 100), &m_left, 15, nullptr, TRUE, side));
    EXPECT_EQ(side, Bar::AlignTop);
}

TEST_F(GlobalUtilsDocking, DockTargetUnderAPoint)
{
    const int c = m_captionHeight;
    struct Case
    {
        const char* name;
        CPoint pt;
        CZUVIDockingControlBar* target;
        DWORD side;
        BOOL onTabs;
        BOOL onCaption;
    };
    // The outcomes exclude one another: a point gives a side, the tabs, the caption, or a bare
    // target. A point 10 pixels outside the left pane (320 against its edge at 310) still finds
    // it, while 355, 45 pixels from either pane, finds none.
    const Case cases[] = {
        {"near the left edge", CPoint(115, 200), &m_left, Bar::AlignLeft, FALSE, FALSE},
        {"near the right edge", CPoint(595, 200), &m_right, Bar::AlignRight, FALSE, FALSE},
        {"on the caption", CPoint(200, 110 + c / 2), &m_left, kNoSide, FALSE, TRUE},
        {"on the bottom tabs", CPoint(500, 305), &m_right, kNoSide, TRUE, FALSE},
        {"deep inside, taken without exact matching", CPoint(200, 200), &m_left, kNoSide, FALSE, FALSE},
        {"just outside", CPoint(320, 200), &m_left, kNoSide, FALSE, FALSE},
        {"between the panes", CPoint(355, 200), nullptr, kNoSide, FALSE, FALSE},
        {"far away", CPoint(50, 50), nullptr, kNoSide, FALSE, FALSE},
    };
    for (const Case& test : cases)
    {
        // The target and both flags start with wrong values, so each row also proves that the call
        // writes them, including null and FALSE when nothing is hit.
        CZUVIDockingControlBar* pTarget = &m_right;
        DWORD side = kNoSide;
        BOOL onTabs = TRUE;
        BOOL onCaption = TRUE;
        // The return value is TRUE even when no pane is found, so callers have to look at the
        // target pointer.
        EXPECT_TRUE(ZUVIGlobalUtils.FindDockTarget(m_container, test.pt, pTarget, side, onTabs, onCaption));
        EXPECT_EQ(pTarget, test.target) << test.name;
        EXPECT_EQ(side, test.side) << test.name;
        EXPECT_EQ(onTabs, test.onTabs) << test.name;
        EXPECT_EQ(onCaption, test.onCaption) << test.name;
    }
}

TEST_F(GlobalUtilsDocking, CaptionOfAOnePaneFloatingFrameTargetsItsPane)
{
    auto& floating = *new CZUVIMultiMiniFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(floating.CreateEx(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, CRect(700, 100, 900, 300), m_pFrame, 0));
    CZUVIDockingControlBar first;
    // Both panes fill the same rectangle, so only their visibility decides which one the frame
    // shows.
    CreatePane(first, CRect(704, 160, 896, 296), 3, &floating);
    CZUVIDockingControlBar second;
    CreatePane(second, CRect(704, 160, 896, 296), 4, &floating);
    second.ShowWindow(SW_HIDE);
    // The container belongs to the floating frame, so this reference is valid only until that
    // frame is destroyed at the end of the test.
    CZUVIBarContainerManager& container = floating.GetContainerManager();
    container.AddBarToList(&first);
    container.AddBarToList(&second);
    // HasBar gives 2 although one of the panes is hidden, whereas GetSingleBar goes by what is
    // shown and returns the first pane.
    EXPECT_EQ(floating.HasBar(), 2);
    EXPECT_EQ(floating.GetSingleBar(), &first);
    EXPECT_TRUE(floating.HoldsPaneKind());

    // This point is on the floating frame's own caption, not on a caption of the pane: the pane
    // itself starts lower, at row 160.
    const CPoint onCaption(800, 100 + 4 + floating.GetCaptionHeight() / 2);
    CZUVIDockingControlBar* pTarget = nullptr;
    DWORD side = kNoSide;
    BOOL onTabs = FALSE;
    BOOL caption = FALSE;
    ZUVIGlobalUtils.FindDockTarget(container, onCaption, pTarget, side, onTabs, caption);
    EXPECT_EQ(pTarget, &first);
    EXPECT_TRUE(caption);

    // With two panes shown the caption belongs to the frame.
    second.ShowWindow(SW_SHOWNA);
    // Starts out non-null to show that the refused lookup clears the pointer.
    CZUVIDockingControlBar* pCaptionPane = &first;
    EXPECT_FALSE(container.SingleBarFromCaption(onCaption, pCaptionPane));
    EXPECT_EQ(pCaptionPane, nullptr);

    // The panes are local objects, so their windows are destroyed before the frame that hosts them
    // and deletes itself.
    first.DestroyWindow();
    second.DestroyWindow();
    floating.DestroyWindow();
}

TEST_F(GlobalUtilsDocking, PlacementOfADraggedPane)
{
    // A 300 x 100 pane is dragged over the container; the left pane is docked at the left.
    CZUVIDockingControlBar dragged;
    // Placed below the docked panes and never added to the container, so it cannot become the
    // target itself.
    CreatePane(dragged, CRect(110, 350, 410, 450), 5);
    const int c = m_captionHeight;
    const CPoint nearLeft(115, 200);
    const CPoint topEdge(200, 110);  // the row above the caption band
    const CPoint onCaption(200, 110 + c / 2);
    struct Case
    {
        const char* name;
        CWnd* pDragged;
        DWORD enabled;
        BOOL anySide;
        CPoint pt;
        CRect rect;
        BOOL asTab;
    };
    // An empty rectangle with asTab FALSE means the placement was refused. The point on the top
    // edge asks for the top side, which a pane limited to left and right cannot take. With docking
    // at any side switched on, the same point gives the upper 100 rows, (110, 110, 310, 210).
    const Case cases[] = {
        // Half of the 200-pixel target: 100 pixels at its left, full height.
        {"beside the left edge", &dragged, Bar::AlignAny, FALSE, nearLeft, CRect(110, 110, 210, 310), FALSE},
        {"a side the pane cannot take", &dragged, Bar::AlignLeft | Bar::AlignRight, FALSE, topEdge, CRect(), FALSE},
        {"any side switched on", &dragged, Bar::AlignLeft | Bar::AlignRight, TRUE, topEdge, CRect(110, 110, 310, 210),
         FALSE},
        {"cannot dock at the target's side", &dragged, Bar::AlignRight, FALSE, nearLeft, CRect(), FALSE},
        {"onto itself", &m_left, Bar::AlignAny, FALSE, nearLeft, CRect(), FALSE},
        {"tab of a pane with other sides", &dragged, Bar::AlignLeft | Bar::AlignRight, FALSE, onCaption, CRect(),
         FALSE},
    };
    for (const Case& test : cases)
    {
        // The cast is valid because every row drags a docking pane.
        static_cast<CZUVIDockingControlBar*>(test.pDragged)->EnableDocking(test.enabled);
        CZUVIDockManager::s_bDockAtAnySide = test.anySide;
        // Starts non-empty, and asTab starts TRUE, so that a refusal has to clear both.
        CRect rect(1, 1, 2, 2);
        BOOL asTab = TRUE;
        CZUVIDockingControlBar* pTarget = nullptr;
        ZUVIGlobalUtils.CalcDockingPlacement(m_container, test.pDragged, test.pt, rect, asTab, pTarget);
        // The target is reported even when the placement is refused, so a target alone does not
        // mean the pane can dock there.
        EXPECT_EQ(pTarget, &m_left) << test.name;
        EXPECT_EQ(RectText(rect), RectText(test.rect)) << test.name;
        EXPECT_EQ(asTab, test.asTab) << test.name;
        // One row drags the left pane, which is also the target in every row, so its sides have to
        // be restored before the next one.
        static_cast<CZUVIDockingControlBar*>(test.pDragged)->EnableDocking(Bar::AlignAny);
    }

    // Same sides on both: the caption takes it as a tab.
    CRect rect;
    BOOL asTab = FALSE;
    CZUVIDockingControlBar* pTarget = nullptr;
    // The loop has left the dragged pane with all sides enabled, the same as the target. With only
    // left and right enabled, the same point was refused.
    ZUVIGlobalUtils.CalcDockingPlacement(m_container, &dragged, onCaption, rect, asTab, pTarget);
    EXPECT_TRUE(asTab);
    EXPECT_FALSE(rect.IsRectEmpty());

    // Nothing under the point: nothing placed.
    ZUVIGlobalUtils.CalcDockingPlacement(m_container, &dragged, CPoint(355, 200), rect, asTab, pTarget);
    // The three results still held the accepted tab placement from the call before, so these
    // checks show that a miss clears them.
    EXPECT_EQ(pTarget, nullptr);
    EXPECT_TRUE(rect.IsRectEmpty());
    EXPECT_FALSE(asTab);
    dragged.DestroyWindow();
}

TEST_F(GlobalUtilsDocking, PaneKindAndMultiPaneFloatingOfWindows)
{
    CZUVIControlBar plainBar;
    ASSERT_TRUE(plainBar.CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 20, 20), m_pFrame, 6));
    auto& slider = *new CZUVISlider;  // deletes itself with its window
    ASSERT_TRUE(slider.Create(CZUVISlider::StyleVertical, CRect(0, 0, 6, 20), m_pFrame, 7));
    // Set once, outside the loop, because the rows do not change the slider's style. It shows that
    // the style alone does not make a window float in a multi-pane frame.
    slider.SetBarStyle(Bar::StyleFloatMulti);
    auto& floating = *new CZUVIMiniFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(floating.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 80, 60), m_pFrame, 0));
    CZUVIDockingControlBar floatingPane;
    CreatePane(floatingPane, CRect(0, 0, 60, 40), 8, &floating);  // anywhere inside
    // The floating frame is given its pane by window handle, so the pane has to be created first.
    floating.SetBarWindow(floatingPane.GetSafeHwnd());

    struct Case
    {
        const char* name;
        CWnd* pWnd;
        // Applied to the left pane, the plain bar and the floating pane alike, whichever window
        // the row tests.
        DWORD barStyle;
        BOOL paneKind;
        BOOL floatsMulti;
    };
    const Case cases[] = {
        {"docking pane", &m_left, 0, TRUE, FALSE},
        {"docking pane with multi-pane floating", &m_left, Bar::StyleFloatMulti, TRUE, TRUE},
        {"control bar with multi-pane floating", &plainBar, Bar::StyleFloatMulti, FALSE, TRUE},
        {"floating frame of a pane", &floating, 0, TRUE, FALSE},
        {"floating frame of a multi-pane floating pane", &floating, Bar::StyleFloatMulti, TRUE, TRUE},
        {"slider is no control bar", &slider, Bar::StyleFloatMulti, FALSE, FALSE},
        {"plain frame", m_pFrame, 0, FALSE, FALSE},
    };
    for (const Case& test : cases)
    {
        m_left.SetBarStyle(test.barStyle);
        plainBar.SetBarStyle(test.barStyle);
        floatingPane.SetBarStyle(test.barStyle);
        // A floating frame answers for the pane it holds: the style set on floatingPane above
        // decides its row.
        EXPECT_EQ(ZUVIGlobalUtils.IsPaneKindWindow(test.pWnd), test.paneKind) << test.name;
        EXPECT_EQ(ZUVIGlobalUtils.CanFloatInMultiFrame(test.pWnd), test.floatsMulti) << test.name;
    }

    floatingPane.DestroyWindow();
    floating.DestroyWindow();
    slider.DestroyWindow();
    plainBar.DestroyWindow();
}

TEST_F(GlobalUtilsDocking, ReparentedBarsAreParkedOutOfSightAndSlidersKeepTheirPlace)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    auto& slider = *new CZUVISlider;  // deletes itself with its window
    ASSERT_TRUE(slider.Create(WS_VISIBLE | CZUVISlider::StyleVertical, CRect(220, 10, 226, 210), m_pFrame, 9));
    // Created without WS_VISIBLE, so it is the one bar that a move of visible bars has to skip.
    CZUVIControlBar hidden;
    ASSERT_TRUE(hidden.CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 300, 40, 330), m_pFrame, 10));
    CObList bars;
    bars.AddTail(&m_left);
    bars.AddTail(&slider);
    bars.AddTail(&hidden);

    ZUVIGlobalUtils.ReparentBars(bars, &host, TRUE);
    EXPECT_EQ(m_left.GetParent(), &host);
    // IsWindowVisible looks at the visible style of the window and its parents, not at its
    // position, so a parked bar still counts as visible.
    EXPECT_TRUE(m_left.IsWindowVisible());
    CRect rect;
    m_left.GetWindowRect(&rect);
    host.ScreenToClient(&rect);
    // The 200 by 200 pane is parked up and left by its own size. Its exclusive right and bottom
    // edges meet the client origin, so none of its pixels falls inside the host.
    EXPECT_EQ(rect, CRect(-200, -200, 0, 0));
    EXPECT_EQ(slider.GetParent(), &host);
    slider.GetWindowRect(&rect);
    host.ScreenToClient(&rect);
    EXPECT_EQ(rect, CRect(220, 10, 226, 210));  // SetParent alone keeps client coordinates
    EXPECT_EQ(hidden.GetParent(), m_pFrame);    // hidden bars stay when only visible ones move

    // Without the visible-only restriction the hidden bar is handled too. Its parent was already
    // this frame, so its becoming visible is what shows that the call reached it.
    ZUVIGlobalUtils.ReparentBars(bars, m_pFrame, FALSE);
    EXPECT_EQ(hidden.GetParent(), m_pFrame);
    EXPECT_TRUE(hidden.IsWindowVisible());
    EXPECT_EQ(m_left.GetParent(), m_pFrame);
    hidden.DestroyWindow();
    slider.DestroyWindow();
    // Destroying a window destroys its children, so the left pane had to be moved back to the
    // fixture's frame before the host goes.
    host.DestroyWindow();
}

TEST_F(GlobalUtilsDocking, FrameRelayoutResizesAndRestoresTheFrame)
{
    auto* pFrame = new RecordingFrame;  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(nullptr, L"Relayout", WS_POPUP | WS_VISIBLE, CRect(50, 50, 350, 250)));
    CZUVIDockManager* pDockManager = pFrame->GetDockManager();
    struct Case
    {
        const char* name;
        BOOL force;
        BOOL tabbedLayout;
        BOOL visible;
        BOOL evenWhenHidden;
        // Number of WM_SIZE messages expected from one call: two when the frame is resized and
        // then restored, none when it is left alone.
        size_t sizes;
    };
    // Either forcing or the tabbed layout switch is enough to start a relayout, but a hidden frame
    // also needs evenWhenHidden.
    const Case cases[] = {
        {"neither forced nor switched", FALSE, FALSE, TRUE, FALSE, 0},
        {"forced", TRUE, FALSE, TRUE, FALSE, 2},
        {"tabbed panes switch their layout", FALSE, TRUE, TRUE, FALSE, 2},
        {"hidden frame left alone", TRUE, FALSE, FALSE, FALSE, 0},
        {"hidden frame when asked", TRUE, FALSE, FALSE, TRUE, 2},
    };
    for (const Case& test : cases)
    {
        pFrame->ShowWindow(test.visible ? SW_SHOWNA : SW_HIDE);
        CZUVIDockManager::s_bTabbedPaneLayout = test.tabbedLayout;
        // Cleared after ShowWindow, which can send a WM_SIZE of its own and would upset the count.
        pFrame->maximizedDuringSize.clear();
        ZUVIGlobalUtils.ForceFrameRelayout(pDockManager, test.force, test.evenWhenHidden);
        EXPECT_EQ(pFrame->maximizedDuringSize.size(), test.sizes) << test.name;
        CRect rect;
        pFrame->GetWindowRect(&rect);
        // The frame ends at its original rectangle in every row, so the two size changes cancel
        // out.
        EXPECT_EQ(rect, CRect(50, 50, 350, 250)) << test.name;
    }
    // Reads the messages of the last row, so that row has to be one that resizes the frame;
    // otherwise the list would be empty here.
    EXPECT_FALSE(pFrame->maximizedDuringSize.front());

    // A maximized frame is laid out with the flag set, cleared afterwards.
    pFrame->ShowWindow(SW_MAXIMIZE);
    pFrame->maximizedDuringSize.clear();
    ZUVIGlobalUtils.ForceFrameRelayout(pDockManager, TRUE, FALSE, TRUE);
    // Stops the test when no size message arrived, because front on an empty vector is undefined.
    ASSERT_FALSE(pFrame->maximizedDuringSize.empty());
    EXPECT_TRUE(pFrame->maximizedDuringSize.front());
    EXPECT_FALSE(ZUVIGlobalUtils.relayoutMaximized);
    ZUVIGlobalUtils.ForceFrameRelayout(nullptr, TRUE);  // nothing without a dock manager
    pFrame->DestroyWindow();
}
}  // namespace
