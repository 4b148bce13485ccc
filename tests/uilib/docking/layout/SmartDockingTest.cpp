// Smart docking on real windows: the side markers around a frame, the central group over a pane,
// the marker under the real cursor (sampled on the screen) and the place marker's shapes.
#include "uilib/docking/layout/ZUVISmartDockingManager.h"

#include "tests/support/ScreenPixels.h"
#include "tests/uilib/controls/DialogTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/layout/ZUVISDCentralGroup.h"
#include "uilib/docking/layout/ZUVISmartDockingParams.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace smart_docking_test
{
using Marker = CZUVISmartDockingMarker;

// Compares channel by channel with the limit included: at a tolerance of 8, a red of 100 matches
// 92 to 108. The channels are bytes, but the subtraction is done in int, so a negative difference
// reaches abs intact.
bool Near(COLORREF actual, COLORREF expected, int tolerance = 8)
{
    return std::abs(GetRValue(actual) - GetRValue(expected)) <= tolerance &&
           std::abs(GetGValue(actual) - GetGValue(expected)) <= tolerance &&
           std::abs(GetBValue(actual) - GetBValue(expected)) <= tolerance;
}

class TestFrame : public CZUVIFrameWnd
{
public:
    // An MFC frame window deletes itself here by default. This one is a member of the fixture, so
    // the deletion has to be left out.
    void PostNcDestroy() override {}
};

// The fixture keeps the frame's client area in two coordinate systems: SetOuterRect takes
// m_rectClient in client coordinates, while MoveCentralGroup and the cursor positions are in
// screen coordinates. m_rectPane is just a rectangle of 300 by 300 pixels; no pane window stands
// there.
class SmartDocking : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            m_frame.Create(nullptr, L"Smart docking", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 40, 760, 560)));
        // Several tests sample pixels from the screen, which gives the frame's colours only while
        // no other window covers it.
        BringToFront(m_frame.GetSafeHwnd());
        m_frame.GetClientRect(m_rectClient);
        m_rectScreen = m_rectClient;
        m_frame.ClientToScreen(m_rectScreen);
        // A docked pane's place in the frame, on the screen.
        m_rectPane =
            CRect(m_rectScreen.left + 150, m_rectScreen.top + 100, m_rectScreen.left + 450, m_rectScreen.top + 400);
    }

    void TearDown() override
    {
        m_frame.DestroyWindow();
        // Pending messages get time to run after the windows are gone, before the next test puts
        // up its own.
        PumpFor(20);
    }

    // Brings a manager to the state of a running drag over m_rectPane. The order matters: Start
    // does nothing before Create, and the central group gets its position before it is shown. The
    // pumping at the end lets the new windows paint before a test samples them.
    void StartOverPane(CZUVISmartDockingManager& manager, CWnd* pDragged = nullptr)
    {
        manager.Create(&m_frame);
        manager.SetOuterRect(m_rectClient);
        manager.Start(pDragged);
        manager.MoveCentralGroup(m_rectPane, CZUVISDCentralGroup::CentreOn, 0xF000);
        manager.ShowCentralGroup(TRUE, 0xF000);
        PumpFor(50);
    }

    static CRect WindowRect(CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(rect);
        return rect;
    }

    // A central marker's area on the screen.
    static CRect CentralMarkerRect(CZUVISmartDockingManager& manager, int nID)
    {
        CRect rect;
        // The cast holds for the central IDs only. Their regions are in the coordinates of the
        // group's window, so the bounding box is shifted by that window's corner to get a place on
        // the screen.
        static_cast<CZUVISDCentralGroupMarker*>(manager.GetMarker(nID))->GetRegion().GetRgnBox(rect);
        rect.OffsetRect(WindowRect(manager.GetCentralGroup()->GetWindow()).TopLeft());
        return rect;
    }

    // The side markers have IDs below IdCentralLeft and windows of their own; from IdCentralLeft
    // on, a marker is a region of the group's window.
    static CRect MarkerRect(CZUVISmartDockingManager& manager, int nID)
    {
        return nID < Marker::IdCentralLeft ? WindowRect(manager.GetMarker(nID)->GetWindow())
                                           : CentralMarkerRect(manager, nID);
    }

    TestFrame m_frame;
    CRect m_rectClient;
    CRect m_rectScreen;
    CRect m_rectPane;
};

TEST_F(SmartDocking, SideMarkersStandSixteenPixelsInsideEachEdge)
{
    CZUVISmartDockingManager manager;
    manager.Start(nullptr);
    EXPECT_FALSE(manager.IsActive());  // not created: nothing starts

    manager.Create(&m_frame);
    manager.SetOuterRect(m_rectClient);
    manager.Start(nullptr);
    ASSERT_TRUE(manager.IsActive());
    const CRect& r = m_rectScreen;
    // The IDs run left, right, top, bottom and serve as indexes into the table of expected
    // corners, so the table must keep that order.
    for (int nID = Marker::IdLeft; nID <= Marker::IdBottom; ++nID)
    {
        Marker* pMarker = manager.GetMarker(nID);
        ASSERT_NE(pMarker, nullptr);
        const CSize size = pMarker->GetImageSize();
        EXPECT_EQ(size, CSize(29, 29)) << nID;  // the base theme's style 1
        // With a client area from 100 to 800 across and a marker 29 wide, the right marker starts
        // at 800 - 29 - 16 = 755, and the top and bottom ones at 450 - 14 = 436, since 29 / 2 is
        // cut to 14.
        const CPoint expected[] = {
            {r.left + 16, ((r.top + r.bottom) >> 1) - size.cy / 2},
            {r.right - size.cx - 16, ((r.top + r.bottom) >> 1) - size.cy / 2},
            {((r.left + r.right) >> 1) - size.cx / 2, r.top + 16},
            {((r.left + r.right) >> 1) - size.cx / 2, r.bottom - size.cy - 16},
        };
        CWnd& wnd = pMarker->GetWindow();
        EXPECT_TRUE(wnd.IsWindowVisible()) << nID;
        EXPECT_EQ(WindowRect(wnd).TopLeft(), expected[nID]) << nID;
        EXPECT_NE(wnd.GetExStyle() & WS_EX_TOPMOST, 0u) << nID;
        // Windows keeps an owned window above its owner and destroys it together with the owner,
        // so the markers cannot outlive the frame.
        EXPECT_EQ(::GetWindow(wnd.GetSafeHwnd(), GW_OWNER), m_frame.GetSafeHwnd()) << nID;
    }

    manager.Stop();
    EXPECT_FALSE(manager.IsActive());
    for (int nID = Marker::IdLeft; nID <= Marker::IdBottom; ++nID)
        EXPECT_FALSE(manager.GetMarker(nID)->GetWindow().IsWindowVisible()) << nID;
}

TEST_F(SmartDocking, APaneDockingOnlyLeftOrRightShowsOnlyThoseMarkers)
{
    auto* pFloating = new CZUVIMiniFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(pFloating->CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(200, 200, 400, 400),
                                    &m_frame, 0));
    CZUVIDockingControlBar pane;
    ASSERT_TRUE(pane.Create(AfxRegisterWndClass(0), L"Pane", WS_CHILD, CRect(0, 0, 200, 200), pFloating, 1));
    pane.EnableDocking(CZUVIBaseControlBar::AlignLeft | CZUVIBaseControlBar::AlignRight);
    // Ties the pane to the floating frame, which is the window that Start is given as the dragged
    // one.
    pFloating->SetBarWindow(pane.GetSafeHwnd());

    CZUVISmartDockingManager manager;
    StartOverPane(manager, pFloating);
    // StartOverPane has shown the group with 0xF000. It is hidden and shown again with the sides
    // the pane itself allows, so that its markers are set from those.
    manager.ShowCentralGroup(FALSE, 0);
    manager.ShowCentralGroup(TRUE, pane.GetEnabledAlignment());
    EXPECT_EQ(manager.GetEnabledAlignment(), DWORD(0x5000));
    // Indexed by marker ID: left and right are shown, top and bottom are not.
    const bool shown[] = {true, true, false, false};
    for (int nID = Marker::IdLeft; nID <= Marker::IdBottom; ++nID)
        EXPECT_EQ(!!manager.GetMarker(nID)->GetWindow().IsWindowVisible(), shown[nID]) << nID;
    // A new docking area during the drag shows no marker of a side the pane may not take.
    manager.SetOuterRect(CRect(20, 20, 500, 400));
    for (int nID = Marker::IdLeft; nID <= Marker::IdBottom; ++nID)
        EXPECT_EQ(!!manager.GetMarker(nID)->GetWindow().IsWindowVisible(), shown[nID]) << nID;
    CZUVISDCentralGroup* pGroup = manager.GetCentralGroup();
    EXPECT_TRUE(pGroup->GetWindow().IsWindowVisible());
    // The table starts at IdCentralLeft, hence the subtraction below. Its fifth entry is the
    // centre, which is no side and stays enabled although the pane is limited to left and right.
    const bool enabled[] = {true, true, false, false, true};
    for (int nID = Marker::IdCentralLeft; nID <= Marker::IdCentre; ++nID)
        EXPECT_EQ(!!pGroup->GetMarker(nID)->IsEnabled(), enabled[nID - Marker::IdCentralLeft]) << nID;

    // A disabled marker is never hit, even with the cursor on its place.
    manager.OnPosChange(CentralMarkerRect(manager, Marker::IdCentralTop).CenterPoint());
    EXPECT_EQ(manager.GetHighlightedMarker(), CZUVISmartDockingManager::MarkerNone);
    // The drag is stopped while the dragged frame still exists; then the pane goes before the
    // frame that is its parent.
    manager.Stop();
    pane.DestroyWindow();
    pFloating->DestroyWindow();
}

TEST_F(SmartDocking, TheMarkerUnderTheCursorIsHighlightedOnTheScreen)
{
    CZUVISmartDockingManager manager;
    StartOverPane(manager);
    ASSERT_TRUE(manager.GetCentralGroup()->GetWindow().IsWindowVisible());
    // The group stands centred on the pane.
    EXPECT_EQ(WindowRect(manager.GetCentralGroup()->GetWindow()).CenterPoint(), m_rectPane.CenterPoint());

    COLORREF clrBase = 0;
    COLORREF clrBorder = 0;
    // Fills both colours from the current theme; the border colour is the one that markers without
    // a highlight are compared with.
    CZUVIVisualManager::GetCurrentManager()->GetSmartDockingBaseColors(clrBase, clrBorder);
    // The list starts with markers of the central group and goes on with side markers, so the
    // highlight also has to pass from the group's window to a separate one.
    const int ids[] = {Marker::IdCentre, Marker::IdCentralLeft, Marker::IdCentralBottom,
                       Marker::IdLeft,   Marker::IdTop,         Marker::IdBottom};
    for (int nID : ids)
    {
        const CRect rectMarker = MarkerRect(manager, nID);
        ::SetCursorPos(rectMarker.CenterPoint().x, rectMarker.CenterPoint().y);
        // The position is read back because Windows keeps the cursor within the screen, so it may
        // differ from the one asked for.
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        // The manager is told the position directly; the test does not depend on a mouse message
        // arriving.
        manager.OnPosChange(ptCursor);
        EXPECT_EQ(manager.GetHighlightedMarker(), nID);
        // Style 1 frames the marker in the highlight colour; the others keep the border colour.
        for (int nOther : ids)
        {
            // The sample is taken from the leftmost column at half height, where the frame line
            // runs. All six markers are sampled for each highlighted one, so a highlight left
            // behind on the previous marker is found too.
            const CRect rectOther = MarkerRect(manager, nOther);
            const POINT ptEdge{rectOther.left, rectOther.CenterPoint().y};
            const COLORREF clrExpected = nOther == nID ? Marker::HighlightFrameColor : clrBorder;
            // Painting may lag behind the call, so the pixel is polled until it matches. The check
            // after it decides whether it did.
            const COLORREF clrPixel = WaitForScreenPixel(ptEdge, [&](COLORREF clr) { return Near(clr, clrExpected); });
            EXPECT_TRUE(Near(clrPixel, clrExpected))
                << "marker " << nOther << " with " << nID << " under the cursor: " << std::hex << clrPixel;
        }
    }

    // Away from every marker nothing is highlighted.
    manager.OnPosChange(CPoint(m_rectPane.left + 5, m_rectPane.top + 5));
    EXPECT_EQ(manager.GetHighlightedMarker(), CZUVISmartDockingManager::MarkerNone);
}

TEST_F(SmartDocking, TheCentralGroupKeepsItsHighlightUnlessItMoves)
{
    CZUVISmartDockingManager manager;
    StartOverPane(manager);
    const CPoint ptCentre = CentralMarkerRect(manager, Marker::IdCentre).CenterPoint();
    manager.OnPosChange(ptCentre);
    ASSERT_EQ(manager.GetHighlightedMarker(), Marker::IdCentre);

    // The same rectangle with CentreUnchanged moves nothing, so the highlight must survive without
    // a new cursor position.
    manager.MoveCentralGroup(m_rectPane, CZUVISDCentralGroup::CentreUnchanged, 0xF000);
    EXPECT_EQ(manager.GetHighlightedMarker(), Marker::IdCentre);
    manager.MoveCentralGroup(m_rectPane, 0, 0);  // neither a centre state nor sides: nothing
    EXPECT_TRUE(manager.GetCentralGroup()->IsCentreMarkerEnabled());

    CRect rectOther = m_rectPane;
    rectOther.OffsetRect(40, 0);
    // The group moves 40 pixels to the right and its centre is switched off in one call. No cursor
    // position is reported in between, so it is this call that clears the highlight.
    manager.MoveCentralGroup(rectOther, CZUVISDCentralGroup::CentreOff, 0xF000);
    EXPECT_EQ(manager.GetHighlightedMarker(), CZUVISmartDockingManager::MarkerNone);
    EXPECT_FALSE(manager.GetCentralGroup()->IsCentreMarkerEnabled());
    // The disabled centre is never highlighted, not even with the cursor on it.
    manager.OnPosChange(CentralMarkerRect(manager, Marker::IdCentre).CenterPoint());
    EXPECT_EQ(manager.GetHighlightedMarker(), CZUVISmartDockingManager::MarkerNone);
}

TEST_F(SmartDocking, ThePlaceMarkerShowsWhereThePaneWouldLand)
{
    CZUVISmartDockingManager manager;
    StartOverPane(manager);
    // The manager has one place marker and reshapes it, so this reference stays good through all
    // the steps below.
    CZUVISDPlaceMarkerWnd& place = manager.GetPlaceMarker();
    const CRect rectPlace(m_rectScreen.left + 200, m_rectScreen.top + 60, m_rectScreen.left + 500,
                          m_rectScreen.top + 300);

    // Without a highlighted marker there is nothing to show.
    manager.ShowPlaceAt(rectPlace);
    EXPECT_FALSE(place.IsWindowVisible());

    manager.OnPosChange(MarkerRect(manager, Marker::IdLeft).CenterPoint());
    ASSERT_EQ(manager.GetHighlightedMarker(), Marker::IdLeft);
    // The colour under the future place is read before it is shown; the later check needs it to
    // tell that the place has been painted.
    const POINT ptInside{rectPlace.left + 10, rectPlace.top + 10};
    const COLORREF clrBefore = ReadScreenPixel(ptInside);
    manager.ShowPlaceAt(rectPlace);
    EXPECT_TRUE(place.IsWindowVisible());
    EXPECT_EQ(WindowRect(place), rectPlace);
    EXPECT_EQ(place.GetMode(), CZUVISDPlaceMarkerWnd::ShapeFilled);
    // Translucent blue over the frame.
    const COLORREF clrPlace = WaitForScreenPixel(ptInside, [&](COLORREF clr) { return !Near(clr, clrBefore, 2); });
    EXPECT_FALSE(Near(clrPlace, clrBefore, 2)) << std::hex << clrPlace;
    // The frame shines through, so the exact colour depends on what lies beneath. More blue than
    // red is all that can be expected of it.
    EXPECT_GT(GetBValue(clrPlace), GetRValue(clrPlace));

    // Over the central group the markers stay above the place.
    manager.OnPosChange(CentralMarkerRect(manager, Marker::IdCentralLeft).CenterPoint());
    manager.ShowPlaceAt(m_rectPane);
    // Five pixels inside the corner is clear of the group: a group 88 wide, centred in the 300 of
    // the pane, covers 106 to 194.
    const POINT ptPlaceOnly{m_rectPane.left + 5, m_rectPane.top + 5};
    // Used only to wait, so the result is dropped: once this spot has the colour seen before, the
    // place has arrived over the pane. The extra pumping then lets the markers above it finish
    // painting.
    WaitForScreenPixel(ptPlaceOnly, [&](COLORREF clr) { return Near(clr, clrPlace, 2); });
    PumpFor(100);
    const CRect rectMarker = CentralMarkerRect(manager, Marker::IdCentralLeft);
    const POINT ptFrame{rectMarker.left, rectMarker.CenterPoint().y};
    const COLORREF clrFrame =
        WaitForScreenPixel(ptFrame, [](COLORREF clr) { return Near(clr, Marker::HighlightFrameColor); });
    EXPECT_TRUE(Near(clrFrame, Marker::HighlightFrameColor)) << std::hex << clrFrame;

    // Hiding the markers takes a filled place along but leaves a tab place.
    manager.ShowMarkers(FALSE);
    EXPECT_FALSE(place.IsWindowVisible());
    manager.ShowMarkers(TRUE);
    // The same window changes from the filled shape to the tab shape, which decides whether
    // ShowMarkers(FALSE) hides it.
    manager.ShowTabbedPlaceAt(rectPlace);
    EXPECT_EQ(place.GetMode(), CZUVISDPlaceMarkerWnd::ShapeTab);
    manager.ShowMarkers(FALSE);
    EXPECT_TRUE(place.IsWindowVisible());
    EXPECT_FALSE(manager.GetMarker(Marker::IdLeft)->GetWindow().IsWindowVisible());
    manager.HidePlace();
    EXPECT_FALSE(place.IsWindowVisible());
    // Hiding also empties the stored rectangle, so no old place is left behind.
    EXPECT_TRUE(place.GetRect().IsRectEmpty());
}

TEST_F(SmartDocking, PlaceMarkerShapes)
{
    // The thickness of the outline grows with the screen's DPI, so the expected points are
    // computed from it. At a thickness of 4 the lower band covers rows 146 to 149, and 150 - d is
    // its first row.
    const int d = ZUVIGlobalUtils.ScaleForDpi(4);
    // The tab hangs in a strip of this height at the lower edge. With a height of 20 the points at
    // nStrip / 2 lie in row 140, the middle of the strip.
    const int nStrip = ZUVIGlobalData.textHeight;
    const CRect rect(0, 0, 200, 150);
    struct Case
    {
        int nMode;
        CPoint pt;
        bool inside;
    };
    // The filled tab shape and its outline are tried in the strip and above it, since the tab
    // takes up only part of the width there. The points are relative to the window's corner.
    const Case cases[] = {
        {CZUVISDPlaceMarkerWnd::ShapeOutline, {1, 75}, true},
        {CZUVISDPlaceMarkerWnd::ShapeOutline, {100, 75}, false},
        {CZUVISDPlaceMarkerWnd::ShapeOutline, {100, 150 - d}, true},
        {CZUVISDPlaceMarkerWnd::ShapeTab, {100, 75}, true},
        {CZUVISDPlaceMarkerWnd::ShapeTab, {20, 150 - nStrip / 2}, true},    // on the tab
        {CZUVISDPlaceMarkerWnd::ShapeTab, {120, 150 - nStrip / 2}, false},  // beside the tab
        {CZUVISDPlaceMarkerWnd::ShapeTabOutline, {100, 40}, false},
        {CZUVISDPlaceMarkerWnd::ShapeTabOutline, {1, 40}, true},
        {CZUVISDPlaceMarkerWnd::ShapeTabOutline, {30, 150 - 1}, true},  // the tab's lower edge
        {CZUVISDPlaceMarkerWnd::ShapeTabOutline, {30, 150 - nStrip / 2}, false},
    };
    for (const Case& test : cases)
    {
        CZUVISDPlaceMarkerWnd place(test.nMode, CZUVISDPlaceMarkerWnd::BarShadowColor, 255);
        // A window region is measured from the window's own corner, so moving the window by 100
        // pixels leaves the points of the table valid.
        ASSERT_TRUE(place.Create(rect + CPoint(100, 100), &m_frame, FALSE));
        // The constructor is given a constant that stands for a theme colour; the window reports
        // the actual colour behind it.
        EXPECT_EQ(place.GetFillColor(), ZUVIGlobalData.barShadowColor);
        HRGN hRegion = ::CreateRectRgn(0, 0, 0, 0);
        // GetWindowRgn copies into a region that must already exist, and it returns ERROR when the
        // window has no region. The copy belongs to the test, which deletes it.
        ASSERT_NE(::GetWindowRgn(place.GetSafeHwnd(), hRegion), ERROR) << test.nMode;
        EXPECT_EQ(!!::PtInRegion(hRegion, test.pt.x, test.pt.y), test.inside)
            << "mode " << test.nMode << " at " << test.pt.x << "," << test.pt.y;
        ::DeleteObject(hRegion);
        place.DestroyWindow();
    }
}

TEST_F(SmartDocking, OnlyStyleTwoSwapsTheMarkerBitmap)
{
    struct Case
    {
        int nStyle;
        CSize sizeImage;
        CSize sizeGroup;
        bool swaps;
    };
    // For each style: the size of a marker's image, the size of the whole group, and whether a
    // highlight shows another bitmap.
    const Case cases[] = {
        {1, {29, 29}, {88, 88}, false},
        {2, {36, 36}, {110, 110}, true},
        {3, {38, 38}, {114, 114}, false},
        {4, {38, 38}, {114, 114}, false},
    };
    for (const Case& test : cases)
    {
        // The style is set before the manager is made, and each style gets a new manager, so that
        // the markers are built with the images of that style.
        CZUVIDockManager::SetDockingMode(CZUVIDockManager::DockingModeSmart, test.nStyle);
        CZUVISmartDockingManager manager;
        StartOverPane(manager);
        Marker* pMarker = manager.GetMarker(Marker::IdRight);
        EXPECT_EQ(pMarker->GetImageSize(), test.sizeImage) << test.nStyle;
        EXPECT_EQ(CZUVISmartDockingParams::Get().m_sizeCentralGroup, test.sizeGroup) << test.nStyle;
        // The normal bitmap's handle is kept for comparison. Style 2 shows a different handle
        // under the cursor; the other styles keep the same one even while highlighted.
        const HBITMAP hNormal = pMarker->GetWindow().GetBitmap();
        ASSERT_NE(hNormal, nullptr) << test.nStyle;
        manager.OnPosChange(MarkerRect(manager, Marker::IdRight).CenterPoint());
        EXPECT_EQ(manager.GetHighlightedMarker(), Marker::IdRight) << test.nStyle;
        EXPECT_EQ(pMarker->GetWindow().GetBitmap() != hNormal, test.swaps) << test.nStyle;
        // With the cursor away from the markers the first handle must be back, also for the style
        // that swaps.
        manager.OnPosChange(CPoint(m_rectPane.left + 5, m_rectPane.top + 5));
        EXPECT_EQ(pMarker->GetWindow().GetBitmap(), hNormal) << test.nStyle;
    }
    // The docking mode and style are static settings that would carry over into later tests, so
    // the style goes back to 0 and the mode to the outline.
    CZUVIDockManager::SetDockingMode(CZUVIDockManager::DockingModeSmart, 0);
    CZUVIDockManager::SetDockingMode(CZUVIDockManager::DockingModeOutline);
}
TEST_F(SmartDocking, WithoutLayeredWindowsRegionsShapeTheMarkers)
{
    // The flag is global. It is cleared only while the windows are made and put back before the
    // first check, because a failing ASSERT leaves the test at once and would otherwise leave the
    // flag cleared for the tests that follow.
    const int nLayered = ZUVIGlobalData.hasLayeredWindows;
    ZUVIGlobalData.hasLayeredWindows = 0;
    CZUVISmartDockingManager manager;
    StartOverPane(manager);
    ZUVIGlobalData.hasLayeredWindows = nLayered;

    // One region serves all the calls below, since each GetWindowRgn overwrites what it held.
    HRGN hRegion = ::CreateRectRgn(0, 0, 0, 0);
    for (int nID = Marker::IdLeft; nID <= Marker::IdBottom; ++nID)
    {
        CWnd& wnd = manager.GetMarker(nID)->GetWindow();
        EXPECT_EQ(wnd.GetExStyle() & WS_EX_LAYERED, 0u) << nID;
        EXPECT_NE(::GetWindowRgn(wnd.GetSafeHwnd(), hRegion), ERROR) << nID;
    }
    CWnd& group = manager.GetCentralGroup()->GetWindow();
    EXPECT_EQ(group.GetExStyle() & WS_EX_LAYERED, 0u);
    ASSERT_NE(::GetWindowRgn(group.GetSafeHwnd(), hRegion), ERROR);
    // The markers and the diamond between them; the corners of the square stay out.
    CRect rectCentre = CentralMarkerRect(manager, Marker::IdCentre);
    // Takes back the shift to screen coordinates that CentralMarkerRect added, because the region
    // is relative to the group's window.
    rectCentre.OffsetRect(-WindowRect(group).TopLeft());
    EXPECT_TRUE(::PtInRegion(hRegion, rectCentre.CenterPoint().x, rectCentre.CenterPoint().y));
    EXPECT_FALSE(::PtInRegion(hRegion, 1, 1));
    ::DeleteObject(hRegion);

    // Finding the marker under the cursor has to work for windows shaped by regions as well.
    manager.OnPosChange(CentralMarkerRect(manager, Marker::IdCentre).CenterPoint());
    EXPECT_EQ(manager.GetHighlightedMarker(), Marker::IdCentre);
}

TEST_F(SmartDocking, MarkersWhoseImagesCannotBeLoadedAreNeverHit)
{
    // Get hands out a shared object, so changes to it reach later managers. The custom images are
    // in force only while this manager is created and are taken back before the checks.
    CZUVISmartDockingParams& params = CZUVISmartDockingParams::Get();
    params.m_bCustomImages = TRUE;
    for (UINT& uiImage : params.m_uiNormalImages)
        uiImage = 1;  // no such bitmap
    CZUVISmartDockingManager manager;
    StartOverPane(manager);
    params.m_bCustomImages = FALSE;
    for (UINT& uiImage : params.m_uiNormalImages)
        uiImage = 0;

    // The IDs run on from the side markers through the central group to the centre, so this covers
    // both kinds.
    for (int nID = Marker::IdLeft; nID <= Marker::IdCentre; ++nID)
        EXPECT_EQ(manager.GetMarker(nID)->GetImageSize(), CSize(0, 0)) << nID;
    // These are places where markers would normally be: the pane's centre, the left edge, where a
    // marker 29 wide covers 16 to 45 pixels from the edge and so includes 20, and the middle of
    // the group's own window.
    const CPoint points[] = {m_rectPane.CenterPoint(), CPoint(m_rectScreen.left + 20, m_rectScreen.CenterPoint().y),
                             WindowRect(manager.GetCentralGroup()->GetWindow()).CenterPoint()};
    for (CPoint pt : points)
    {
        manager.OnPosChange(pt);
        EXPECT_EQ(manager.GetHighlightedMarker(), CZUVISmartDockingManager::MarkerNone);
    }
}
}  // namespace smart_docking_test
