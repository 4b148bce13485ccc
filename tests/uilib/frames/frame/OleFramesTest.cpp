// The in-place frames of a library OLE server and the wrapper they put on the container's frame:
// bars docked in either and floated from them, the active-frame hand-over, the input the in-place frames route, and
// when the container's frame renegotiates the server's border space.
#include "tests/uilib/frames/FramesTestSupport.h"
#include "tests/uilib/docking/DockingTestSupport.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/frames/frame/ZUVIOleCntrFrameWnd.h"
#include "uilib/frames/frame/ZUVIOleDocIPFrameWnd.h"
#include "uilib/frames/frame/ZUVIOleIPFrameWnd.h"

namespace ole_frames_test
{
using framestest::CFramesTestFrame;
using Bar = CZUVIBaseControlBar;

// One value serves as the toolbar's window ID, as the key for GetControlBar and as the WM_COMMAND
// that shows or hides the bar.
constexpr UINT kToolBarID = 0xE800;
constexpr UINT kPaneID = 1001;

// Counts the container's requests to renegotiate the server's tools' room.
class CServerDoc : public COleServerDoc
{
public:
    int nResizeBorders = 0;
    // The override only counts and does not call the base class, so no real border negotiation
    // with a container takes place during the tests.
    void OnResizeBorder(LPCRECT, LPOLEINPLACEUIWINDOW, BOOL) override { ++nResizeBorders; }
};

// An in-place frame of either kind whose active document is the server document above.
template <class TFrame>
class CInPlaceFrame : public TFrame
{
public:
    // The document is part of the frame object, so its count can still be read after the frame's
    // window is gone.
    CServerDoc doc;

    BOOL CreateFrame()
    {
        // The base class depends on the template parameter, so inherited members must be reached
        // through this-> or the compiler does not find them.
        if (!this->Create(nullptr, L"In place", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                          CRect(100, 100, 500, 400)))
            return FALSE;
        // Opening all sides here means a test only has to make its own bars dockable before it
        // docks them.
        this->GetDockManager()->EnableDockingSides(Bar::AlignAny);
        return TRUE;
    }
    // The embedded document takes the place of the one MFC would look up, so border requests made
    // to the active document end in its counter.
    CDocument* GetActiveDocument() override { return &doc; }

protected:
    // The MFC base version deletes the frame object. This frame is a member of the fixture and not
    // on the heap, so the override must stay empty.
    void PostNcDestroy() override {}
};

// A plain window standing for the container application's frame.
HWND CreateContainerWindow()
{
    // The window is made through the plain API with a default window class and has no MFC object
    // of its own. The caller owns the handle, and the fixture's TearDown destroys it once it is
    // stored in m_hContainer.
    return ::CreateWindowExW(0, AfxRegisterWndClass(0), L"Container", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 560, 100, 420,
                             320, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
}

HMENU MakeMenu()
{
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuW(hMenu, MF_STRING, 40001, L"&First");
    ::AppendMenuW(hMenu, MF_STRING, 40002, L"&Second");
    return hMenu;
}

CZUVIPopupMenu* OpenMenu(CWnd& owner, CPoint ptScreen)
{
    // The menu object is created on the heap and no test deletes it; CloseMenus ends it by
    // destroying its window.
    auto* pMenu = new CZUVIPopupMenu;
    if (!pMenu->Create(&owner, ptScreen.x, ptScreen.y, MakeMenu()))
        return nullptr;
    // Messages queued by the creation run here, so a test meets the menu in its settled state.
    PumpFor(30);
    return pMenu;
}

// The child's window rectangle in its parent's client coordinates.
CRect ChildRect(CWnd& parent, CWnd& child)
{
    // The rectangle is read in screen coordinates and then converted at both corners, so its size
    // is kept and only its origin changes.
    CRect rect;
    child.GetWindowRect(rect);
    parent.ScreenToClient(rect);
    return rect;
}

// Fills only the window, the message and the packed point; the other members stay zero. The point
// (5, 5), for example, gives an lParam of 0x00050005. The tests hand the result straight to
// PreTranslateMessage, so it never passes through the message queue.
MSG ClientMessage(CWnd& wnd, UINT message, CPoint ptClient)
{
    MSG msg{};
    msg.hwnd = wnd.GetSafeHwnd();
    msg.message = message;
    msg.lParam = MAKELPARAM(ptClient.x, ptClient.y);
    return msg;
}

void CloseMenus()
{
    // The current menu is asked for again on each round, so further open menus are closed one
    // after another. The loop ends only because destroying a menu's window stops it from being the
    // current one.
    while (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu())
        pMenu->DestroyWindow();
    PumpFor(20);
}

template <class TFrame>
class OleInPlaceFrame : public ::testing::Test
{
protected:
    // The cursor is parked in the screen's corner, away from the frame that starts at (100, 100),
    // so that hovering does not disturb a test.
    void SetUp() override
    {
        ::SetCursorPos(2, 2);
        ASSERT_TRUE(m_frame.CreateFrame());
    }
    void TearDown() override
    {
        // The order matters: menus go while their owner window exists, and the container is
        // released before the in-place frame and its own window are destroyed.
        CloseMenus();
        // This also runs for tests that never activated the frame or have already deactivated it,
        // so the call has to tolerate both.
        m_frame.DeactivateInContainer();
        // One test destroys the frame itself, which leaves no handle to destroy here.
        if (m_frame.GetSafeHwnd() != nullptr)
            m_frame.DestroyWindow();
        // Only the tests that need a container create one.
        if (m_hContainer != nullptr)
            ::DestroyWindow(m_hContainer);
        // The active library frame is static and outlives the fixture. Left set, it would carry
        // the handle of a destroyed window into the next test.
        CZUVIOleIPFrameWndCore::SetActiveLibraryFrame(nullptr);
        PumpFor(20);
    }

    CInPlaceFrame<TFrame> m_frame;
    HWND m_hContainer = nullptr;
};

using FrameKinds = ::testing::Types<CZUVIOleIPFrameWnd, CZUVIOleDocIPFrameWnd>;
// Each typed test below runs once per frame kind. Inside them the fixture is a dependent base,
// which is why its members are written with this->.
TYPED_TEST_SUITE(OleInPlaceFrame, FrameKinds);

TYPED_TEST(OleInPlaceFrame, DocksAToolbarListsAPaneAndTogglesTheToolbarByItsCommand)
{
    auto& frame = this->m_frame;
    // Both bars are local objects, so their windows are destroyed explicitly at the end of the
    // test, while the frame still exists.
    CZUVIToolBar toolBar;
    ASSERT_TRUE(toolBar.Create(&frame, CZUVIToolBar::DefaultBarStyle, kToolBarID));
    toolBar.InsertButton(new CZUVIToolbarButton(40001, -1, L"Go"));
    toolBar.EnableDocking(Bar::AlignAny);
    // The bar is registered with the frame before it is docked; the registration is also what lets
    // GetControlBar find it by its ID.
    frame.AddControlBar(&toolBar);
    frame.DockControlBar(&toolBar);
    CZUVIDockingControlBar pane;
    ASSERT_TRUE(
        pane.Create(nullptr, L"Pane", WS_CHILD | WS_VISIBLE | Bar::AlignLeft, CRect(0, 0, 120, 120), &frame, kPaneID));
    pane.EnableDocking(Bar::AlignAny);
    frame.AddControlBar(&pane);
    frame.DockControlBar(&pane);
    frame.RecalcLayout();
    framestest::Settle(frame);

    EXPECT_EQ(frame.GetControlBar(kToolBarID), &toolBar);
    CRect rectClient;
    frame.GetClientRect(rectClient);
    const CRect rectToolBar = ChildRect(frame, toolBar);
    // The toolbar's rectangle was converted to the frame's client coordinates, so equal tops mean
    // that it sits directly at the upper edge.
    EXPECT_EQ(rectToolBar.top, rectClient.top);
    EXPECT_GT(rectToolBar.Height(), 0);
    EXPECT_EQ(frame.GetControlBar(kPaneID), &pane);
    EXPECT_TRUE(pane.IsWindowVisible());

    // The bar's ID is sent as a menu command with no control handle. The first command hides the
    // bar and the same command sent again shows it.
    frame.SendMessage(WM_COMMAND, kToolBarID);
    PumpFor(20);
    EXPECT_FALSE(toolBar.IsWindowVisible());
    frame.SendMessage(WM_COMMAND, kToolBarID);
    PumpFor(20);
    EXPECT_TRUE(toolBar.IsWindowVisible());
    pane.DestroyWindow();
    toolBar.DestroyWindow();
}

// The in-place frame is the dock site of its bars: a floated toolbar's frame works with the
// in-place frame's dock manager and the toolbar remembers where it stood, so it docks back there.
TYPED_TEST(OleInPlaceFrame, IsTheDockSiteOfAToolbarThatFloatsAndDocksBack)
{
    auto& frame = this->m_frame;
    CZUVIDockManager* pDockManager = frame.GetDockManager();
    EXPECT_EQ(ZUVIGlobalUtils.FindDockManager(&frame), pDockManager);
    CZUVIToolBar toolBar;
    ASSERT_TRUE(toolBar.Create(&frame, CZUVIToolBar::DefaultBarStyle, kToolBarID));
    toolBar.InsertButton(new CZUVIToolbarButton(40001, -1, L"Go"));
    toolBar.EnableDocking(Bar::AlignAny);
    toolBar.SetControlBarStyle(Bar::CanFloatBit);
    frame.AddControlBar(&toolBar);
    frame.DockControlBar(&toolBar);
    frame.RecalcLayout();
    framestest::Settle(frame);
    // The dock bar is noted before floating, because it is what both the remembered position and
    // the final parent are compared with.
    CZUVIBaseControlBar* pDockBar = toolBar.GetParentDockBar();
    ASSERT_NE(pDockBar, nullptr);

    // Adding a point moves the rectangle without resizing it, so the bar floats at its docked
    // size, 40 to the right and 120 down.
    CRect rectFloat = framestest::WindowRectOf(toolBar) + CPoint(40, 120);
    ASSERT_TRUE(toolBar.FloatBar(rectFloat, CZUVIControlBar::DockToDefault));
    CZUVIMiniFrameWnd* pFloating = toolBar.GetParentMiniFrame();
    ASSERT_NE(pFloating, nullptr);
    EXPECT_EQ(pFloating->GetDockManager(), pDockManager);
    EXPECT_EQ(ZUVIGlobalUtils.FindDockManager(pFloating), pDockManager);
    EXPECT_NE(pDockManager->GetMiniFrames().Find(pFloating), nullptr);
    EXPECT_EQ(toolBar.m_pRecentDockBar, pDockBar);

    // The double click is real mouse input and goes to whatever window is on top at that point, so
    // the floating frame must be in front first.
    BringToFront(pFloating->GetSafeHwnd());
    editstest::DoubleClickQueued(dockingtest::FloatingCaptionPoint(*pFloating));
    // The toolbar no longer belongs to the floating frame, so pFloating must not be used from here
    // on.
    EXPECT_EQ(toolBar.GetParentMiniFrame(), nullptr);
    EXPECT_EQ(toolBar.GetParentDockBar(), pDockBar);
    toolBar.DestroyWindow();
}

TYPED_TEST(OleInPlaceFrame, ActivationTakesTheLibraryFrameRoleAndGivesItBack)
{
    auto& frame = this->m_frame;
    this->m_hContainer = CreateContainerWindow();
    ASSERT_NE(this->m_hContainer, nullptr);
    // The container holds the role first, so that the in-place frame has a holder to hand it back
    // to.
    CZUVIOleIPFrameWndCore::SetActiveLibraryFrame(this->m_hContainer);

    BringToFront(frame.GetSafeHwnd());
    // Activation arrives through messages, so the test waits for the role to change and does not
    // read it at once.
    EXPECT_TRUE(PumpUntil([&] { return CZUVIOleIPFrameWndCore::GetActiveLibraryFrame() == frame.GetSafeHwnd(); }));
    BringToFront(this->m_hContainer);
    EXPECT_TRUE(PumpUntil([&] { return CZUVIOleIPFrameWndCore::GetActiveLibraryFrame() == this->m_hContainer; }));

    // Destroyed while it holds the role, the frame gives it back too.
    BringToFront(frame.GetSafeHwnd());
    ASSERT_TRUE(PumpUntil([&] { return CZUVIOleIPFrameWndCore::GetActiveLibraryFrame() == frame.GetSafeHwnd(); }));
    frame.DestroyWindow();
    // No messages are pumped in between: the role must be back by the time DestroyWindow returns.
    // TearDown then finds no frame window and skips it.
    EXPECT_EQ(CZUVIOleIPFrameWndCore::GetActiveLibraryFrame(), this->m_hContainer);
}

TYPED_TEST(OleInPlaceFrame, ADoubleClickOutsideAnOpenMenuClosesIt)
{
    auto& frame = this->m_frame;
    CRect rectFrame = framestest::WindowRectOf(frame);
    ASSERT_NE(OpenMenu(frame, rectFrame.CenterPoint()), nullptr);
    ASSERT_NE(CZUVIPopupMenu::GetCurrentMenu(), nullptr);
    // The point lies in the client's upper left corner, while the menu was opened at the frame's
    // centre, (300, 250).
    MSG msg = ClientMessage(frame, WM_LBUTTONDBLCLK, CPoint(5, 5));
    // The message is given to the frame directly, so the test covers the frame's own routing and
    // not the message loop before it.
    frame.PreTranslateMessage(&msg);
    PumpFor(30);
    EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), nullptr);
}

TYPED_TEST(OleInPlaceFrame, TheContainerFrameGetsALibraryWrapperWhereTheServerBarsDock)
{
    auto& frame = this->m_frame;
    this->m_hContainer = CreateContainerWindow();
    ASSERT_NE(this->m_hContainer, nullptr);
    // The window procedure is read before the activation, so the end of the test can prove that
    // the container's own one is back.
    const LONG_PTR containerProc = ::GetWindowLongPtrW(this->m_hContainer, GWLP_WNDPROC);
    ASSERT_TRUE(frame.ActivateInContainer(this->m_hContainer));
    // The cast yields null for any other class, so the assertion below checks the wrapper's type
    // as well as its presence.
    auto* pWrapper = DYNAMIC_DOWNCAST(CZUVIOleCntrFrameWnd, frame.m_pMainFrame);
    ASSERT_NE(pWrapper, nullptr);
    EXPECT_EQ(pWrapper->GetSafeHwnd(), this->m_hContainer);
    EXPECT_EQ(pWrapper->m_pInPlaceFrame, &frame);

    // CreateFrame opened the sides for the in-place frame; here they are opened through the
    // wrapper, where this toolbar docks.
    pWrapper->GetDockManager()->EnableDockingSides(Bar::AlignAny);
    auto* pToolBar = new CZUVIToolBar;
    ASSERT_TRUE(pToolBar->Create(pWrapper, CZUVIToolBar::DefaultBarStyle, kToolBarID));
    pToolBar->InsertButton(new CZUVIToolbarButton(40001, -1, L"Go"));
    pToolBar->EnableDocking(Bar::AlignAny);
    pWrapper->AddControlBar(pToolBar);
    // The count is taken after the bar is registered, so the expected single request can come only
    // from the docking call.
    const int nBefore = frame.doc.nResizeBorders;
    pWrapper->DockControlBar(pToolBar);
    EXPECT_EQ(frame.doc.nResizeBorders, nBefore + 1) << "docking renegotiates the border space";
    pWrapper->RecalcLayout();
    framestest::Settle(*pWrapper);
    CRect rectClient;
    ::GetClientRect(this->m_hContainer, rectClient);
    // The wrapper is attached to the container's window, so these are coordinates in the
    // container's client area.
    const CRect rectToolBar = ChildRect(*pWrapper, *pToolBar);
    EXPECT_EQ(rectToolBar.top, rectClient.top);
    EXPECT_GT(rectToolBar.Height(), 0);

    // Ending the activation takes the server's bars away and gives the container its window back.
    const HWND hToolBar = pToolBar->GetSafeHwnd();
    frame.DeactivateInContainer();
    EXPECT_FALSE(::IsWindow(hToolBar));
    EXPECT_TRUE(::IsWindow(this->m_hContainer));
    EXPECT_EQ(::GetWindowLongPtrW(this->m_hContainer, GWLP_WNDPROC), containerProc);
    // Deactivation destroys the toolbar's window but not the object, which still belongs to the
    // test.
    delete pToolBar;
}

TYPED_TEST(OleInPlaceFrame, OnlyARealSizeChangeOfTheContainerRenegotiatesTheBorderSpace)
{
    auto& frame = this->m_frame;
    this->m_hContainer = CreateContainerWindow();
    ASSERT_TRUE(frame.ActivateInContainer(this->m_hContainer));
    CRect rectWindow;
    ::GetWindowRect(this->m_hContainer, rectWindow);
    struct Case
    {
        const char* name;
        UINT message;
        WPARAM wParam;
        // For WM_SIZING this is the proposed screen rectangle, passed by address; for WM_SIZE only
        // its width and height are sent, as the new client size.
        CRect rect;
        BOOL bRenegotiates;
    };
    // The container is 420 by 320. Shifted by 10 it is still 420 wide and asks for nothing, while
    // a right edge 30 further out makes it 450 and must ask. The messages are only sent, so the
    // sizing cases do not resize the window and all start from rectWindow.
    const Case cases[] = {
        {"sizing to the same size", WM_SIZING, WMSZ_RIGHT, rectWindow, FALSE},
        {"sizing moved, same size", WM_SIZING, WMSZ_LEFT, CRect(rectWindow) + CPoint(10, 0), FALSE},
        {"sizing wider", WM_SIZING, WMSZ_RIGHT,
         CRect(rectWindow.left, rectWindow.top, rectWindow.right + 30, rectWindow.bottom), TRUE},
        {"sizing taller", WM_SIZING, WMSZ_BOTTOM,
         CRect(rectWindow.left, rectWindow.top, rectWindow.right, rectWindow.bottom + 30), TRUE},
        {"minimized", WM_SIZE, SIZE_MINIMIZED, CRect(0, 0, 0, 0), FALSE},
        {"restored", WM_SIZE, SIZE_RESTORED, CRect(0, 0, 300, 200), TRUE},
    };
    for (const Case& c : cases)
    {
        const int nBefore = frame.doc.nResizeBorders;
        // WM_SIZING lets the receiver change the rectangle, so it gets a copy and the table stays
        // constant.
        CRect rect = c.rect;
        const LPARAM lParam =
            c.message == WM_SIZING ? reinterpret_cast<LPARAM>(&rect) : MAKELPARAM(c.rect.Width(), c.rect.Height());
        ::SendMessageW(this->m_hContainer, c.message, c.wParam, lParam);
        // Only whether the count rose is compared, not by how much, since one size change may ask
        // more than once.
        EXPECT_EQ(frame.doc.nResizeBorders > nBefore, c.bRenegotiates) << c.name;
    }
}

// The single-document frame leaves double clicks to the platform: an open menu stays.
TEST(OleFrames, ASingleDocumentFrameLetsADoubleClickThrough)
{
    ::SetCursorPos(2, 2);
    CFramesTestFrame frame;
    ASSERT_TRUE(frame.CreateFrame(CRect(100, 100, 500, 400)));
    ASSERT_NE(OpenMenu(frame, framestest::WindowRectOf(frame).CenterPoint()), nullptr);
    MSG msg = ClientMessage(frame, WM_LBUTTONDBLCLK, CPoint(5, 5));
    frame.PreTranslateMessage(&msg);
    PumpFor(30);
    // This is the opposite of the in-place frames' result for the same message and point.
    EXPECT_NE(CZUVIPopupMenu::GetCurrentMenu(), nullptr);
    // There is no fixture to clean up here, so the menu is closed by hand before its owner goes.
    CloseMenus();
    frame.DestroyWindow();
}
}  // namespace ole_frames_test
