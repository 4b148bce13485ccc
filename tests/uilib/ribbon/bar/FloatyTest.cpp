// The floaty: shown at a point with copies of ribbon commands, a click runs one at the frame, it
// fades as the pointer goes away and closes beyond a limit, and a second floaty replaces the first.

#include "tests/uilib/ribbon/RibbonTestSupport.h"

#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/ribbon/bar/ZUVIRibbonFloaty.h"

namespace floaty_test
{
using namespace ribbontest;

// Covers the floaty in three stages: the fading rule as a plain function, a floaty alone under
// real mouse input, and one shown beside a context menu. In the last stage the showing call does
// not return until the menu ends, so a timer callback acts from inside the menu's loop and leaves
// what it saw in g_probe for the test to read afterwards. The tests watch the closing through the
// window handle, since the floaty object may be gone by then.
TEST(FloatyOpacity, FadesInStepsAndClosesBeyondTheLimit)
{
    struct Case
    {
        int nDistance;
        BOOL bEntered;
        int nOpacity;
    };
    // Pairs such as 10 and 11 or 44 and 45 lie on the two sides of a border. An opacity of 0 is
    // invisible but still open, and -1 means close. Once the pointer has been inside, the same
    // distances count for less: 22 gives 50 before entering and 100 after, and the limit moves
    // from 44 to 176.
    const Case cases[] = {
        {0, FALSE, 200}, {10, FALSE, 200}, {11, FALSE, 100}, {21, FALSE, 100}, {22, FALSE, 50},
        {33, FALSE, 0},  {44, FALSE, 0},   {45, FALSE, -1},  {21, TRUE, 200},  {22, TRUE, 100},
        {65, TRUE, 50},  {66, TRUE, 0},    {176, TRUE, 0},   {177, TRUE, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.nOpacity, CZUVIRibbonFloaty::OpacityAtDistance(c.nDistance, c.bEntered))
            << c.nDistance << (c.bEntered ? " after entering" : " before entering");
}

class FloatyTest : public RibbonFrameTest
{
protected:
    void SetUp() override
    {
        RibbonFrameTest::SetUp();
        frame.handled = {ribbontest::kCmdCut, ribbontest::kCmdCopy};
    }
    void TearDown() override
    {
        // Closes a floaty that a test left open before the base class takes the frame away.
        if (CZUVIRibbonFloaty* pFloaty = CZUVIRibbonFloaty::GetCurrent(); pFloaty != nullptr)
            pFloaty->DestroyWindow();
        PumpFor(50);
        RibbonFrameTest::TearDown();
    }

    // A floaty with Cut and Copy whose top-left corner lies at the frame's client point (200, 250),
    // the pointer resting the given offset away from that corner.
    CZUVIRibbonFloaty* ShowFloaty(CSize sizePointerOffset)
    {
        BringToFront(frame.GetSafeHwnd());
        CPoint ptCorner(200, 250);
        frame.ClientToScreen(&ptCorner);
        // The offset is subtracted, so the pointer rests above and to the left of the corner,
        // outside the floaty.
        editstest::MoveMouse(ptCorner - sizePointerOffset);
        std::vector<CZUVIBaseRibbonElement*> elements = {Bar().FindByID(ribbontest::kCmdCut),
                                                         Bar().FindByID(ribbontest::kCmdCopy)};
        auto* pFloaty = new CZUVIRibbonFloaty();
        if (!pFloaty->Show(&Bar(), elements, ptCorner))
            return nullptr;
        // Kept besides the pointer, so IsFloatyOpen can still be asked once the floaty has closed.
        m_hFloaty = pFloaty->GetSafeHwnd();
        // Time for the floaty to react to the pointer's distance before a test reads its opacity.
        PumpFor(250);
        return pFloaty;
    }

    BOOL IsFloatyOpen() const { return ::IsWindow(m_hFloaty); }

    // The floaty shows copies with the ids of the bar's elements, so the copy is looked up in the
    // floaty's own panel. A missing copy gives (-1, -1), which the first test checks for.
    static CPoint CopyPoint(CZUVIRibbonFloaty* pFloaty, UINT nID)
    {
        CZUVIRibbonPanelMenuBar& bar = pFloaty->GetRibbonMenuBar();
        CZUVIBaseRibbonElement* pCopy = bar.GetPanel()->FindByID(nID);
        return pCopy != nullptr ? ElementScreenPoint(bar, pCopy->GetRect()) : CPoint(-1, -1);
    }

    HWND m_hFloaty = nullptr;
};

TEST_F(FloatyTest, ShowsItsCommandsAtThePointAndIsFoundByTheBar)
{
    CZUVIRibbonFloaty* pFloaty = ShowFloaty(CSize(5, 5));
    ASSERT_NE(nullptr, pFloaty);
    EXPECT_EQ(pFloaty, CZUVIRibbonFloaty::GetCurrent());
    CPoint ptCorner(200, 250);
    frame.ClientToScreen(&ptCorner);
    EXPECT_EQ(ptCorner, framestest::WindowRectOf(*pFloaty).TopLeft());
    EXPECT_NE(CPoint(-1, -1), CopyPoint(pFloaty, ribbontest::kCmdCut));
    EXPECT_NE(CPoint(-1, -1), CopyPoint(pFloaty, ribbontest::kCmdCopy));

    std::vector<CZUVIBaseRibbonElement*> withoutFloaty;
    std::vector<CZUVIBaseRibbonElement*> withFloaty;
    Bar().GetElementsByID(ribbontest::kCmdCut, withoutFloaty, FALSE);
    Bar().GetElementsByID(ribbontest::kCmdCut, withFloaty, TRUE);
    // With TRUE the bar adds the floaty's copy to its own elements, and adds it last, which is why
    // back() is compared.
    ASSERT_EQ(withoutFloaty.size() + 1, withFloaty.size());
    EXPECT_EQ(pFloaty->GetRibbonMenuBar().GetPanel()->FindByID(ribbontest::kCmdCut), withFloaty.back());

    VARIANT self{};
    // CHILDID_SELF asks for the name of the floaty itself, not of a child. The string returned
    // belongs to the caller, who frees it.
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    ASSERT_EQ(S_OK, pFloaty->get_accName(self, &name));
    EXPECT_STREQ(L"RibbonMiniToolbar", name);
    ::SysFreeString(name);
}

TEST_F(FloatyTest, AClickOnACommandRunsItAtTheFrameAndCloses)
{
    CZUVIRibbonFloaty* pFloaty = ShowFloaty(CSize(5, 5));
    ASSERT_NE(nullptr, pFloaty);
    editstest::Click(CopyPoint(pFloaty, ribbontest::kCmdCopy));
    PumpUntil([&] { return CountCommand(frame, ribbontest::kCmdCopy) == 1; }, 1000);
    EXPECT_EQ(1, CountCommand(frame, ribbontest::kCmdCopy));
    PumpUntil([&] { return !IsFloatyOpen(); }, 1000);
    EXPECT_FALSE(IsFloatyOpen());
    EXPECT_EQ(nullptr, CZUVIRibbonFloaty::GetCurrent());
}

TEST_F(FloatyTest, FadesAsThePointerLeavesAndClosesFarAway)
{
    CZUVIRibbonFloaty* pFloaty = ShowFloaty(CSize(5, 5));
    ASSERT_NE(nullptr, pFloaty);
    EXPECT_EQ(200, pFloaty->GetOpacity()) << "5 pixels away before entering";

    // Taken while the floaty is open and used for the later pointer positions.
    const CRect rectFloaty = framestest::WindowRectOf(*pFloaty);
    editstest::MoveMouse(rectFloaty.CenterPoint());
    PumpUntil([&] { return pFloaty->HasPointerEntered(); }, 1000);
    ASSERT_TRUE(pFloaty->HasPointerEntered()) << "the pointer over a hot element is inside";
    EXPECT_EQ(255, pFloaty->GetOpacity());

    // 50 pixels would close a floaty that was never entered, whose limit is 44. After entering,
    // that distance lies below the border at 65 and gives an opacity of 50.
    editstest::MoveMouse(CPoint(rectFloaty.CenterPoint().x, rectFloaty.bottom + 50));
    // The window is asked first, so the opacity is not read from a floaty that has already closed.
    PumpUntil([&] { return !IsFloatyOpen() || pFloaty->GetOpacity() == 50; }, 1000);
    ASSERT_TRUE(IsFloatyOpen()) << "50 pixels is within reach once the pointer was inside";
    EXPECT_EQ(50, pFloaty->GetOpacity());

    // 190 is beyond 176, the last distance at which an entered floaty stays.
    editstest::MoveMouse(CPoint(rectFloaty.CenterPoint().x, rectFloaty.bottom + 190));
    PumpUntil([&] { return !IsFloatyOpen(); }, 1000);
    EXPECT_FALSE(IsFloatyOpen());
}

TEST_F(FloatyTest, APointerThatNeverEnteredClosesItBeyond44Pixels)
{
    // Offset by 35 on both axes, the pointer counts as 35 pixels away and not as the diagonal's
    // 49, which would already close the floaty.
    ASSERT_NE(nullptr, ShowFloaty(CSize(35, 35)));
    EXPECT_TRUE(IsFloatyOpen()) << "35 pixels away it stays, invisible";
    EXPECT_EQ(0, CZUVIRibbonFloaty::GetCurrent()->GetOpacity());
    // 50 on both axes is past the limit of 44.
    CPoint ptAway(200 - 50, 250 - 50);
    frame.ClientToScreen(&ptAway);
    editstest::MoveMouse(ptAway);
    PumpUntil([&] { return !IsFloatyOpen(); }, 1000);
    EXPECT_FALSE(IsFloatyOpen());
}

TEST_F(FloatyTest, TheWheelClosesIt)
{
    CZUVIRibbonFloaty* pFloaty = ShowFloaty(CSize(5, 5));
    ASSERT_NE(nullptr, pFloaty);
    // The floaty is itself the current popup menu at this point, before the wheel turns.
    ASSERT_EQ(CZUVIPopupMenu::GetCurrentMenu(), pFloaty);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    // The field is unsigned, so the negative amount, which stands for turning the wheel towards
    // the user, is cast.
    input.mi.mouseData = DWORD(-WHEEL_DELTA);
    ::SendInput(1, &input, sizeof input);
    EXPECT_TRUE(PumpUntil([&] { return !IsFloatyOpen(); }, 1000));
}

TEST_F(FloatyTest, ASecondFloatyClosesTheFirst)
{
    ASSERT_NE(nullptr, ShowFloaty(CSize(5, 5)));
    // ShowFloaty overwrites m_hFloaty, so the first handle is copied before the second call.
    const HWND hFirst = m_hFloaty;
    CZUVIRibbonFloaty* pSecond = ShowFloaty(CSize(5, 5));
    ASSERT_NE(nullptr, pSecond);
    EXPECT_FALSE(::IsWindow(hFirst));
    EXPECT_EQ(pSecond, CZUVIRibbonFloaty::GetCurrent());
}

// --- shown together with a context menu ---

constexpr UINT kMenuFirst = 46001;
constexpr UINT kMenuSecond = 46002;

// What the timer callback sees and does once the context menu is open.
struct TrackingProbe
{
    enum class Action
    {
        ChooseFirstItem,
        Escape,
        ClickFloatyCopy,
        HoverFloatyCopy,
    };
    Action action = Action::Escape;
    BOOL bActed = FALSE;
    BOOL bFloatyInMenuMode = FALSE;
    // Starts as TRUE, the value the test rejects, so a callback that never ran cannot pass for an
    // opaque floaty. The other flags start as FALSE for the same reason.
    BOOL bFloatyLayered = TRUE;
    BOOL bCopyHighlighted = FALSE;
    HWND hFloaty = nullptr;
};
// Global because a timer callback gets no argument of the test's own.
TrackingProbe g_probe;

// A real click by raw input only: the callback runs inside the tracking loop, which pumps itself.
void RawClick(CPoint point)
{
    // Stops one pixel aside first, so the second move is a real one even if the pointer was
    // already at the point.
    editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, point + CSize(1, 1));
    editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, point);
    editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
    editstest::SendMouse(MOUSEEVENTF_LEFTUP);
}

CZUVIBaseRibbonElement* FloatyCopy(CZUVIRibbonFloaty& floaty)
{
    return floaty.GetRibbonMenuBar().GetPanel()->FindByID(ribbontest::kCmdCopy);
}

// Second half of HoverFloatyCopy, run by a timer of its own so that the menu's loop can handle the
// mouse move in between. Escape then ends the tracking and lets ShowWithMenu return.
void CALLBACK ReadHoverAndEscape(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    ::KillTimer(nullptr, idEvent);
    // The element is checked for null first: a missing copy would otherwise equal an empty
    // highlight and count as highlighted.
    if (CZUVIRibbonFloaty* pFloaty = CZUVIRibbonFloaty::GetCurrent())
        g_probe.bCopyHighlighted = FloatyCopy(*pFloaty) != nullptr &&
                                   pFloaty->GetRibbonMenuBar().GetPanel()->GetHighlighted() == FloatyCopy(*pFloaty);
    editstest::SendKey(VK_ESCAPE);
    editstest::SendKey(VK_ESCAPE, KEYEVENTF_KEYUP);
}

void CALLBACK ActWhileTracking(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
    CZUVIRibbonFloaty* pFloaty = CZUVIRibbonFloaty::GetCurrent();
    // Returns without stopping the timer, so it tries again at the next tick. The floaty is a
    // popup menu too and can be the current one before the context menu opens, hence the check for
    // IsFloaty.
    if (pMenu == nullptr || !pMenu->IsWindowVisible() || pMenu->IsFloaty() || pFloaty == nullptr)
        return;
    ::KillTimer(nullptr, idEvent);
    // The state is read before the action, since the action can end the menu mode or close the
    // floaty.
    g_probe.bActed = TRUE;
    g_probe.hFloaty = pFloaty->GetSafeHwnd();
    g_probe.bFloatyInMenuMode = pFloaty->IsContextMenuMode();
    g_probe.bFloatyLayered = (pFloaty->GetExStyle() & WS_EX_LAYERED) != 0;
    switch (g_probe.action)
    {
    case TrackingProbe::Action::ChooseFirstItem:
        RawClick(barstest::ButtonPoint(*pMenu->GetMenuBar(), 0));
        break;
    case TrackingProbe::Action::Escape:
        editstest::SendKey(VK_ESCAPE);
        editstest::SendKey(VK_ESCAPE, KEYEVENTF_KEYUP);
        break;
    case TrackingProbe::Action::ClickFloatyCopy:
    {
        CZUVIRibbonPanelMenuBar& bar = pFloaty->GetRibbonMenuBar();
        if (CZUVIBaseRibbonElement* pCopy = bar.GetPanel()->FindByID(ribbontest::kCmdCopy))
            RawClick(ElementScreenPoint(bar, pCopy->GetRect()));
        break;
    }
    case TrackingProbe::Action::HoverFloatyCopy:
        // The timer after this block starts even if the copy is missing, so the menu is still
        // dismissed.
        if (CZUVIBaseRibbonElement* pCopy = FloatyCopy(*pFloaty))
        {
            const CPoint point = ElementScreenPoint(pFloaty->GetRibbonMenuBar(), pCopy->GetRect());
            editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, point + CSize(1, 1));
            editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, point);
        }
        ::SetTimer(nullptr, 0, 300, ReadHoverAndEscape);
        break;
    }
}

void CALLBACK CancelStuckTracking(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    ::KillTimer(nullptr, idEvent);
    // Ends a menu that did not react, since the call showing it would otherwise not return.
    if (g_pContextMenuManager != nullptr)
        g_pContextMenuManager->CancelTracking();
}

class FloatyContextMenuTest : public FloatyTest
{
protected:
    void SetUp() override
    {
        FloatyTest::SetUp();
        m_menu.CreatePopupMenu();
        m_menu.AppendMenu(MF_STRING, kMenuFirst, L"First");
        m_menu.AppendMenu(MF_STRING, kMenuSecond, L"Second");
        // The probe outlives a test, so the results of the one before are cleared.
        g_probe = TrackingProbe();
    }

    // Shows the floaty with the menu at the frame's client point (200, 250), the pointer resting 60
    // pixels left of that point, farther than a floaty lets a pointer that never entered it go, and
    // lets the probe act once the menu is open.
    UINT ShowWithMenu(TrackingProbe::Action action)
    {
        BringToFront(frame.GetSafeHwnd());
        CPoint ptMenu(200, 250);
        frame.ClientToScreen(&ptMenu);
        editstest::MoveMouse(ptMenu - CSize(60, 0));
        std::vector<CZUVIBaseRibbonElement*> elements = {Bar().FindByID(ribbontest::kCmdCut),
                                                         Bar().FindByID(ribbontest::kCmdCopy)};
        auto* pFloaty = new CZUVIRibbonFloaty();
        g_probe.action = action;
        // Both timers have to run before the next call, which returns after the menu has ended;
        // their callbacks fire from the menu's loop. Timers without a window get new ids, kept
        // here so that both can be stopped afterwards, whether or not they fired.
        const UINT_PTR actor = ::SetTimer(nullptr, 0, 400, ActWhileTracking);
        const UINT_PTR guard = ::SetTimer(nullptr, 0, 5000, CancelStuckTracking);
        const UINT nChoice = pFloaty->ShowWithContextMenu(&Bar(), elements, ptMenu, m_menu.GetSafeHmenu());
        ::KillTimer(nullptr, actor);
        ::KillTimer(nullptr, guard);
        // Taken from the probe, because the floaty may have closed together with the menu. It
        // stays null if the callback never acted, and IsFloatyOpen would then say closed, so the
        // tests assert bActed first.
        m_hFloaty = g_probe.hFloaty;
        return nChoice;
    }

    CWinApp m_app{L"RibbonFloatyMenu"};
    CZUVIContextMenuManager m_manager;
    CMenu m_menu;
};

TEST_F(FloatyContextMenuTest, StaysOpaqueBesideTheMenuAndClosesWithAChoice)
{
    EXPECT_EQ(kMenuFirst, ShowWithMenu(TrackingProbe::Action::ChooseFirstItem));
    ASSERT_TRUE(g_probe.bActed);
    // Read while the pointer was 60 pixels away, past the limit of 44 for a floaty that was not
    // entered.
    EXPECT_TRUE(g_probe.bFloatyInMenuMode) << "the pointer far away did not close it while the menu was up";
    EXPECT_FALSE(g_probe.bFloatyLayered);
    PumpUntil([&] { return !IsFloatyOpen(); }, 1000);
    EXPECT_FALSE(IsFloatyOpen());
    EXPECT_EQ(0, CountCommand(frame, kMenuFirst)) << "the caller runs the choice";
}

TEST_F(FloatyContextMenuTest, FadesAfterTheMenuWasDismissed)
{
    // Escape chooses nothing, so the call returns 0 and leaves the floaty open.
    EXPECT_EQ(0u, ShowWithMenu(TrackingProbe::Action::Escape));
    ASSERT_TRUE(g_probe.bActed);
    ASSERT_TRUE(IsFloatyOpen());
    CZUVIRibbonFloaty* pFloaty = CZUVIRibbonFloaty::GetCurrent();
    ASSERT_NE(nullptr, pFloaty);
    EXPECT_FALSE(pFloaty->IsContextMenuMode());
    // Outside menu mode the window is layered again, as its opacity now follows the pointer.
    EXPECT_NE(0, pFloaty->GetExStyle() & WS_EX_LAYERED);
    EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), pFloaty);
    // The pointer 60 pixels away from a floaty it never entered: the fading closes it.
    PumpUntil([&] { return !IsFloatyOpen(); }, 1000);
    EXPECT_FALSE(IsFloatyOpen());
}

TEST_F(FloatyContextMenuTest, AClickOnTheFloatyClosesTheMenuAndRunsTheCommand)
{
    // 0 although something was clicked: the click chose no menu item, and the command goes to the
    // frame through the floaty.
    EXPECT_EQ(0u, ShowWithMenu(TrackingProbe::Action::ClickFloatyCopy));
    ASSERT_TRUE(g_probe.bActed);
    PumpUntil([&] { return CountCommand(frame, ribbontest::kCmdCopy) == 1; }, 1000);
    EXPECT_EQ(1, CountCommand(frame, ribbontest::kCmdCopy));
}

// The floaty is kept open beside the menu: the frame lets the pointer reach it.
TEST_F(FloatyContextMenuTest, ThePointerOverTheFloatyHighlightsItsElementWhileTheMenuIsUp)
{
    EXPECT_EQ(0u, ShowWithMenu(TrackingProbe::Action::HoverFloatyCopy));
    ASSERT_TRUE(g_probe.bActed);
    EXPECT_TRUE(g_probe.bCopyHighlighted);
    EXPECT_EQ(nullptr, CZUVIPopupMenu::GetSecondMenu()) << "forgotten once the menu went";
}

TEST_F(FloatyContextMenuTest, AFloatyGoneWhileTheMenuTracksLetsLaterMenusCloseTheOpenOne)
{
    struct Closer
    {
        // A static member of a local struct, as C++ allows no function to be defined directly
        // inside another.
        static void CALLBACK CloseFloaty(HWND, UINT, UINT_PTR idEvent, DWORD)
        {
            CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
            // Waits, like ActWhileTracking, for the context menu and not the floaty to be the
            // current one.
            if (pMenu == nullptr || pMenu->IsFloaty() || CZUVIRibbonFloaty::GetCurrent() == nullptr)
                return;
            ::KillTimer(nullptr, idEvent);
            // Sent and not posted, so the floaty has handled the close before Escape reaches the
            // menu.
            CZUVIRibbonFloaty::GetCurrent()->SendMessage(WM_CLOSE);
            editstest::SendKey(VK_ESCAPE);
            editstest::SendKey(VK_ESCAPE, KEYEVENTF_KEYUP);
        }
    };
    // Its 300 ms come before the 400 ms of ActWhileTracking, which then finds no floaty and does
    // nothing; the Escape sent here is what ends the menu.
    const UINT_PTR closer = ::SetTimer(nullptr, 0, 300, Closer::CloseFloaty);
    EXPECT_EQ(0u, ShowWithMenu(TrackingProbe::Action::Escape));
    ::KillTimer(nullptr, closer);
    EXPECT_EQ(nullptr, CZUVIRibbonFloaty::GetCurrent());

    // With the keep-open flag left set, this menu would open beside the first instead of closing it.
    CMenu second;
    second.CreatePopupMenu();
    second.AppendMenu(MF_STRING, kMenuSecond, L"Second");
    CZUVIPopupMenu* pFirst = m_manager.ShowPopupMenu(m_menu.GetSafeHmenu(), 300, 300, &frame);
    ASSERT_NE(nullptr, pFirst);
    // Kept as a handle, because opening the second menu is expected to end the first one's window.
    const HWND hFirst = pFirst->GetSafeHwnd();
    CZUVIPopupMenu* pSecond = m_manager.ShowPopupMenu(second.GetSafeHmenu(), 320, 320, &frame);
    ASSERT_NE(nullptr, pSecond);
    PumpFor(50);
    EXPECT_FALSE(::IsWindow(hFirst));
    // Nobody chooses from the second menu, so it is closed here while the frame still exists.
    pSecond->SendMessage(WM_CLOSE);
    PumpFor(50);
}
}  // namespace floaty_test
