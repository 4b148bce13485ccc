// Popup menus as real windows on the work area: where they open, how they animate, the drawn
// shadow, the resize gripper and the tear-off caption, driven by real mouse input.
#include "tests/uilib/bars/BarsTestSupport.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/managers/ZUVICommandManager.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/menus/ZUVITearOffIdPool.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/docking/panes/ZUVIControlBar.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace popup_menu_test
{
using barstest::CBarsTestFrame;

CRect WorkArea()
{
    CRect rect;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rect, 0);
    return rect;
}

HMENU MakeMenu(int nItems)
{
    HMENU hMenu = ::CreatePopupMenu();
    for (int i = 0; i < nItems; ++i)
        ::AppendMenuW(hMenu, MF_STRING, UINT_PTR(100 + i), L"Item");
    return hMenu;
}

CRect WindowRect(CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(rect);
    return rect;
}

class PopupMenus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_nSavedKind = CZUVIPopupMenu::GetStoredAnimationKind();
        CZUVIPopupMenu::SetAnimationKind(CZUVIPopupMenu::NoAnimation);
        ASSERT_TRUE(m_frame.CreateFrame(CRect(100, 100, 700, 500)));
        ASSERT_TRUE(m_bar.Create(&m_frame));
        m_pButton = new CZUVIToolbarMenuButton(UINT(-1), 0);
        ASSERT_GE(m_bar.InsertButton(m_pButton), 0);
    }
    void TearDown() override
    {
        CloseAll();
        for (CZUVIToolBar* pBar : std::vector<CZUVIToolBar*>(CZUVIToolBar::GetToolbarList()))
            if (pBar != &m_bar && pBar->GetParent() == &m_frame)
            {
                pBar->DestroyWindow();
                delete pBar;
            }
        m_frame.DestroyWindow();
        CZUVIPopupMenu::SetAnimationKind(m_nSavedKind);
    }
    static void CloseAll()
    {
        while (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu())
            pMenu->DestroyWindow();
        editstest::Pump();
    }
    // The parent button sits at this rectangle of the bar, in screen coordinates.
    void PlaceButton(const CRect& rectScreen)
    {
        CRect rect = rectScreen;
        m_bar.ScreenToClient(rect);
        m_pButton->SetRect(rect);
    }
    CZUVIPopupMenu* Open(int nItems, CPoint pt, CZUVIToolbarMenuButton* pParent = nullptr,
                         CZUVIPopupMenu* pMenu = nullptr)
    {
        if (pMenu == nullptr)
            pMenu = new CZUVIPopupMenu;
        pMenu->SetParentButton(pParent);
        if (!pMenu->Create(&m_frame, pt.x, pt.y, MakeMenu(nItems)))
            return nullptr;
        editstest::Pump();
        return pMenu;
    }

    int m_nSavedKind = 0;
    CBarsTestFrame m_frame;
    CZUVIToolBar m_bar;
    CZUVIToolbarMenuButton* m_pButton = nullptr;
};

TEST_F(PopupMenus, StaysInsideTheWorkArea)
{
    const CRect work = WorkArea();
    struct Case
    {
        const char* name;
        CPoint pt;
    };
    const Case cases[] = {
        {"right of the area", CPoint(work.right + 50, work.top + 100)},
        {"left of the area", CPoint(work.left - 80, work.top + 100)},
        {"below the area", CPoint(work.left + 100, work.bottom + 40)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CZUVIPopupMenu* pMenu = Open(3, c.pt);
        ASSERT_NE(pMenu, nullptr);
        const CRect rect = WindowRect(*pMenu);
        const CRect menu(rect.TopLeft(), pMenu->GetFinalSize());
        EXPECT_GE(menu.left, work.left);
        EXPECT_LE(menu.right, work.right);
        EXPECT_GE(menu.top, work.top);
        EXPECT_LE(menu.bottom, work.bottom);
        EXPECT_FALSE(pMenu->IsScrollable());
        CloseAll();
    }
}

TEST_F(PopupMenus, OpensAboveAButtonNearTheBottomAndScrollsWhenNoSideFits)
{
    const CRect work = WorkArea();
    PlaceButton(CRect(200, work.bottom - 40, 260, work.bottom - 20));
    CZUVIPopupMenu* pMenu = Open(4, CPoint(200, work.bottom - 20), m_pButton);
    ASSERT_NE(pMenu, nullptr);
    CRect rect = WindowRect(*pMenu);
    EXPECT_EQ(rect.top + pMenu->GetFinalSize().cy, work.bottom - 40);  // flush above the button
    EXPECT_FALSE(pMenu->IsScrollable());
    CloseAll();

    // Far more items than the screen holds: the larger side, clipped, with a scroll-down button.
    pMenu = Open(200, CPoint(200, work.bottom - 20), m_pButton);
    ASSERT_NE(pMenu, nullptr);
    rect = WindowRect(*pMenu);
    EXPECT_TRUE(pMenu->IsScrollable());
    EXPECT_GE(rect.top, work.top);
    EXPECT_LE(rect.top + pMenu->GetFinalSize().cy, work.bottom);
    EXPECT_TRUE(pMenu->GetScrollUpRect().IsRectEmpty());
    EXPECT_FALSE(pMenu->GetScrollDownRect().IsRectEmpty());

    // The wheel scrolls the current menu by at least one line and brings the up button.
    pMenu->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-60)), MAKELPARAM(rect.left + 5, rect.top + 5));
    EXPECT_EQ(pMenu->GetMenuBar()->GetOffset(), 1);
    EXPECT_FALSE(pMenu->GetScrollUpRect().IsRectEmpty());
}

TEST_F(PopupMenus, MaximumHeightShowsWholeRowsAndScrolls)
{
    auto* pMenu = new CZUVIPopupMenu;
    pMenu->SetMaxHeight(100);
    ASSERT_NE(Open(10, CPoint(300, 200), nullptr, pMenu), nullptr);
    const int nRow = pMenu->GetItemRowHeight();
    const int nBorder = pMenu->GetBorderSize();
    EXPECT_TRUE(pMenu->IsScrollable());
    EXPECT_LE(pMenu->GetFinalSize().cy, 100);
    EXPECT_EQ((pMenu->GetFinalSize().cy - 2 * nBorder - 2) % nRow, 0);
}

// Records each hot item its bar reports and whether a key step was bringing it into view.
class CHotItemMenu : public CZUVIPopupMenu
{
public:
    using Report = std::pair<int, bool>;
    explicit CHotItemMenu(std::vector<Report>& reports) : m_reports(reports) {}

protected:
    void OnChangeHotItem(int nIndex) override { m_reports.emplace_back(nIndex, m_bKeySelection != FALSE); }

private:
    std::vector<Report>& m_reports;
};

// A list (a menu with a scroll bar) hears of each new hot item, the pointer's and the keys'; a key
// step brings the item into view and tells the list once more, with key selection in progress. A
// plain menu hears of none.
TEST_F(PopupMenus, AListHearsOfEachNewHotItemAndKeysBringItIntoView)
{
    using Report = CHotItemMenu::Report;
    for (const BOOL bList : {TRUE, FALSE})
    {
        SCOPED_TRACE(bList ? "list" : "menu");
        std::vector<Report> reports;
        auto* pMenu = new CHotItemMenu(reports);
        pMenu->EnableScrollBar(bList);
        pMenu->SetMaxHeight(100);  // a few rows of ten
        ASSERT_NE(Open(10, CPoint(300, 200), nullptr, pMenu), nullptr);
        CZUVIPopupMenuBar* pBar = pMenu->GetMenuBar();
        ASSERT_EQ(pMenu->IsListMode(), bList);
        CPoint ptSecond = pBar->GetButton(1)->Rect().CenterPoint();
        pBar->ClientToScreen(&ptSecond);
        barstest::MoveOntoNewMenu(ptSecond);  // the last round left the pointer on this very item
        ASSERT_TRUE(PumpUntil([&] { return pBar->GetHotIndex() == 1; }, 30000));
        CRect rectClient;
        pBar->GetClientRect(rectClient);
        const int nVisibleRows = rectClient.Height() / pBar->GetRowHeight();
        ASSERT_LT(nVisibleRows, 8);
        std::vector<Report> expected{{1, false}};
        for (int nHot = 2; nHot <= nVisibleRows + 1; nHot++)
        {
            pMenu->SendMessage(WM_KEYDOWN, VK_DOWN);
            ASSERT_EQ(pBar->GetHotIndex(), nHot);
            expected.insert(expected.end(), {{nHot, false}, {nHot, true}});
        }
        EXPECT_EQ(reports, bList ? expected : std::vector<Report>{});
        // The last step went past the rows shown: the menu scrolled to show it whole.
        EXPECT_GT(pBar->GetOffset(), 0);
        const CRect rectHot = pBar->GetButton(pBar->GetHotIndex())->Rect();
        EXPECT_GE(rectHot.top, rectClient.top);
        EXPECT_LE(rectHot.bottom, rectClient.bottom);
        CloseAll();
    }
}

TEST_F(PopupMenus, SubMenuAtTheRightEdgeOpensOnTheLeftOfItsParent)
{
    const CRect work = WorkArea();
    CZUVIPopupMenu* pParent = Open(3, CPoint(work.right - 1, 200));  // pulled flush to the edge
    ASSERT_NE(pParent, nullptr);
    auto* pItem = new CZUVIToolbarMenuButton(UINT(-1), 0);
    ASSERT_GE(pParent->InsertItemAt(pItem), 0);
    pItem->SetRect(CRect(0, 0, 50, 20));
    const CRect rectParent = WindowRect(*pParent);

    CZUVIPopupMenu* pSub = Open(3, CPoint(rectParent.right - pParent->GetShadowDepth(), 200), pItem);
    ASSERT_NE(pSub, nullptr);
    const CRect rectSub = WindowRect(*pSub);
    EXPECT_EQ(rectSub.left + pSub->GetFinalSize().cx, rectParent.left);
    EXPECT_EQ(pSub->GetDropDirection(), CZUVIPopupMenu::DropLeft);
    EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), pSub);

    // Escape closes only the sub-menu; its parent is current again.
    pSub->SendMessage(WM_KEYDOWN, VK_ESCAPE);
    editstest::Pump();
    EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), pParent);
    EXPECT_TRUE(::IsWindow(pParent->GetSafeHwnd()));

    // Left on a sub-menu closes it too and leaves the parent open.
    pSub = Open(3, CPoint(rectParent.right - pParent->GetShadowDepth(), 200), pItem);
    ASSERT_NE(pSub, nullptr);
    const HWND hSub = pSub->GetSafeHwnd();
    pSub->SendMessage(WM_KEYDOWN, VK_LEFT);
    editstest::Pump();
    EXPECT_FALSE(::IsWindow(hSub));
    EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), pParent);
}

TEST_F(PopupMenus, RightToLeftMenuNamesItsRightEdgeAndFlipsAtTheLeftEdge)
{
    m_frame.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    CZUVIPopupMenu* pMenu = Open(3, CPoint(500, 200));
    ASSERT_NE(pMenu, nullptr);
    EXPECT_NE(pMenu->GetExStyle() & WS_EX_LAYOUTRTL, 0u);
    EXPECT_EQ(WindowRect(*pMenu).left + pMenu->GetFinalSize().cx, 500);
    CloseAll();

    const CRect work = WorkArea();
    pMenu = Open(3, CPoint(work.left + 10, 200));
    ASSERT_NE(pMenu, nullptr);
    EXPECT_GE(WindowRect(*pMenu).left, work.left);
}

TEST_F(PopupMenus, EveryAnimationEndsInTheFinalRectangle)
{
    for (const int nKind : {CZUVIPopupMenu::Unfold, CZUVIPopupMenu::Slide, CZUVIPopupMenu::Fade})
    {
        SCOPED_TRACE(nKind);
        CZUVIPopupMenu::SetAnimationKind(nKind);
        // Looked at before any timer runs: a step that comes late makes up for the time it lost, and
        // on a loaded machine the first one may already end the animation.
        auto* pMenu = new CZUVIPopupMenu;
        ASSERT_TRUE(pMenu->Create(&m_frame, 300, 150, MakeMenu(8)));
        EXPECT_FALSE(pMenu->IsAnimationDone());
        EXPECT_FALSE(pMenu->GetMenuBar()->IsWindowVisible());
        EXPECT_TRUE(PumpUntil([&] { return pMenu->IsAnimationDone() != FALSE; }, 30000));
        const CRect rect = WindowRect(*pMenu);
        EXPECT_EQ(rect.Size(), pMenu->GetFinalSize() + CSize(pMenu->GetShadowDepth(), pMenu->GetShadowDepth()));
        EXPECT_EQ(rect.TopLeft(), CPoint(300, 150));
        EXPECT_TRUE(pMenu->GetMenuBar()->IsWindowVisible());
        CloseAll();
    }
}

TEST_F(PopupMenus, DrawnShadowDarkensWhatLiesBehindTheStrips)
{
    if (CZUVIPopupMenu(nullptr, nullptr).GetShadowDepth() == 0)
        GTEST_SKIP() << "menus have no shadow on this screen";
    const CPoint pt(250, 250);
    CZUVIPopupMenu* pMenu = Open(4, pt);
    ASSERT_NE(pMenu, nullptr);
    const int nDepth = pMenu->GetShadowDepth();
    ASSERT_GT(nDepth, 0);
    pMenu->UpdateWindow();
    const CRect rect = WindowRect(*pMenu);
    const CSize size = pMenu->GetFinalSize();

    CClientDC screen(nullptr);
    const auto Brightness = [&](int x, int y)
    {
        const COLORREF clr = screen.GetPixel(x, y);
        return GetRValue(clr) + GetGValue(clr) + GetBValue(clr);
    };
    // Behind the strips: what lay there, seen through the window right beside it.
    const int nRightInner = Brightness(rect.left + size.cx + 1, rect.top + size.cy / 2);
    const int nOutside = Brightness(rect.right + 2, rect.top + size.cy / 2);
    const int nBottomInner = Brightness(rect.left + size.cx / 2, rect.top + size.cy + 1);
    const int nBelow = Brightness(rect.left + size.cx / 2, rect.bottom + 2);
    EXPECT_LT(nRightInner, nOutside);
    EXPECT_LT(nBottomInner, nBelow);
    // The top of the right strip stays clear: the shadow starts below the menu's corner.
    EXPECT_NEAR(Brightness(rect.right - 1, rect.top), nOutside, 40);
}

TEST_F(PopupMenus, NoShadowOutsideTheMainWindowWhenThatIsOff)
{
    const BOOL bSaved = CZUVIPopupMenu::s_bShadowOutsideMainWindow;
    CZUVIPopupMenu::s_bShadowOutsideMainWindow = FALSE;
    const CRect rectFrame = WindowRect(m_frame);
    CZUVIPopupMenu* pOutside = Open(3, CPoint(rectFrame.right - 20, rectFrame.top + 50));
    ASSERT_NE(pOutside, nullptr);
    EXPECT_EQ(pOutside->GetShadowDepth(), 0);
    EXPECT_EQ(WindowRect(*pOutside).Size(), pOutside->GetFinalSize());
    CloseAll();
    CZUVIPopupMenu* pInside = Open(3, CPoint(rectFrame.left + 40, rectFrame.top + 50));
    ASSERT_NE(pInside, nullptr);
    EXPECT_EQ(pInside->GetShadowDepth(), CZUVIPopupMenu(nullptr, nullptr).GetShadowDepth());
    CZUVIPopupMenu::s_bShadowOutsideMainWindow = bSaved;
}

TEST_F(PopupMenus, GripperDragResizesInHeightOnly)
{
    auto* pMenu = new CZUVIPopupMenu;
    pMenu->AllowHeightResize(40);
    ASSERT_NE(Open(3, CPoint(300, 150), nullptr, pMenu), nullptr);
    BringToFront(pMenu->GetSafeHwnd());
    const CSize before = pMenu->GetFinalSize();
    CRect rectGripper = pMenu->GetGripperRect();
    ASSERT_FALSE(rectGripper.IsRectEmpty());
    pMenu->ClientToScreen(rectGripper);
    const CPoint from = rectGripper.CenterPoint();
    editstest::Drag(from, from + CSize(60, 50));
    PumpUntil([&] { return pMenu->GetFinalSize().cy != before.cy; }, 30000);
    EXPECT_NEAR(pMenu->GetFinalSize().cy, before.cy + 50, 2);
    EXPECT_EQ(pMenu->GetFinalSize().cx, before.cx);
    EXPECT_TRUE(pMenu->IsUserSized());

    // Never smaller than the minimum height (40 plus the gripper band).
    rectGripper = pMenu->GetGripperRect();
    pMenu->ClientToScreen(rectGripper);
    editstest::Drag(rectGripper.CenterPoint(), CPoint(rectGripper.CenterPoint().x, WindowRect(*pMenu).top + 5));
    PumpFor(200);
    EXPECT_GE(pMenu->GetFinalSize().cy, 40);
}

TEST_F(PopupMenus, TopGripperDragMovesTheTopEdgeAndKeepsTheBottom)
{
    const CRect work = WorkArea();
    // The queued drag passes over the frame, so that every mouse message reaches this thread.
    m_frame.MoveWindow(CRect(100, work.bottom - 300, 700, work.bottom));
    auto* pMenu = new CZUVIPopupMenu;
    pMenu->AllowHeightResize(40);
    // Too low to open downwards: the menu opens upwards with its gripper at the top.
    ASSERT_NE(Open(3, CPoint(300, work.bottom - 30), nullptr, pMenu), nullptr);
    BringToFront(pMenu->GetSafeHwnd());
    CRect rectGripper = pMenu->GetGripperRect();
    ASSERT_FALSE(rectGripper.IsRectEmpty());
    EXPECT_LT(rectGripper.top, pMenu->GetFinalSize().cy / 2);
    const CRect before = WindowRect(*pMenu);
    pMenu->ClientToScreen(rectGripper);
    const CPoint from = rectGripper.CenterPoint();
    EXPECT_EQ(pMenu->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(from.x, from.y)), LRESULT(HTTOP));
    editstest::Drag(from, from - CSize(0, 40));
    PumpUntil([&] { return WindowRect(*pMenu).top != before.top; }, 30000);
    const CRect after = WindowRect(*pMenu);
    EXPECT_NEAR(after.top, before.top - 40, 2);
    EXPECT_EQ(after.bottom, before.bottom);
}

TEST_F(PopupMenus, TearOffCaptionDragMakesOneBarPerId)
{
    constexpr UINT kTearOffId = 0xE900;
    const auto BarsWithId = []
    {
        int n = 0;
        for (CZUVIToolBar* pBar : CZUVIToolBar::GetToolbarList())
            n += UINT(pBar->GetDlgCtrlID()) == kTearOffId;
        return n;
    };
    PlaceButton(CRect(150, 160, 200, 180));
    m_pButton->SetTearOffId(kTearOffId);
    for (int nTry = 0; nTry < 2; ++nTry)
    {
        SCOPED_TRACE(nTry);
        auto* pMenu = new CZUVIPopupMenu;
        ASSERT_NE(Open(3, CPoint(150, 180), m_pButton, pMenu), nullptr);
        BringToFront(pMenu->GetSafeHwnd());
        CRect rectCaption = pMenu->GetTearOffCaptionRect();
        ASSERT_FALSE(rectCaption.IsRectEmpty());
        pMenu->ClientToScreen(rectCaption);
        const HWND hMenu = pMenu->GetSafeHwnd();

        // Released on the caption: nothing is torn off.
        editstest::Press(rectCaption.CenterPoint());
        editstest::Release(rectCaption.CenterPoint());
        EXPECT_TRUE(::IsWindow(hMenu));
        EXPECT_EQ(BarsWithId(), nTry);

        // Queued whole: the bar's placement loop takes the drag over from the menu.
        editstest::Drag(rectCaption.CenterPoint(), rectCaption.CenterPoint() + CSize(0, 80));
        EXPECT_FALSE(::IsWindow(hMenu));
        EXPECT_EQ(BarsWithId(), 1);
        EXPECT_EQ(m_frame.GetFrameImpl().GetTornOffBars().GetCount(), 1);
    }
}

// A menu torn off as a plain toolbar: a button per item with the item's text before its tab, a
// sub-menu as a menu button under the tear-off id its text carries, a command showing its text only
// without an image, and separators only between buttons.
TEST_F(PopupMenus, ATornOffMenuBecomesABarOfItsItems)
{
    // Commands no other test gives an image.
    constexpr UINT kOpenCommand = 31001;
    constexpr UINT kSaveCommand = 31002;
    constexpr UINT kImagedCommand = 31003;
    CZUVITearOffIdPool pool(40, 50);
    CZUVITearOffIdPool* const pSavedPool = std::exchange(g_pTearOffIdPool, &pool);
    GetCommandManager()->SetImageIndex(kImagedCommand, 0, FALSE);

    HMENU hSubMenu = ::CreatePopupMenu();
    ::AppendMenuW(hSubMenu, MF_STRING, 200, L"Inner");
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuW(hMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(hMenu, MF_STRING, kOpenCommand, L"&Open\tCtrl+O");
    ::AppendMenuW(hMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(hMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(hMenu, MF_POPUP, UINT_PTR(hSubMenu),
                  L"\x01"
                  L"42\x01&Recent\tAlt+R");
    ::AppendMenuW(hMenu, MF_STRING, kImagedCommand, L"Print");
    ::AppendMenuW(hMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(hMenu, MF_STRING, kSaveCommand, L"Save");
    ::AppendMenuW(hMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(hMenu, MF_SEPARATOR, 0, nullptr);

    struct ExpectedButton
    {
        BOOL bSeparator;
        BOOL bMenuButton;
        UINT nID;
        LPCTSTR lpszText;
        BOOL bText;
        UINT uiTearOffId;
    };
    const ExpectedButton expected[] = {
        {FALSE, FALSE, kOpenCommand, L"&Open", TRUE, 0},
        {TRUE, FALSE, 0, L"", FALSE, 0},
        {FALSE, TRUE, UINT(-1), L"&Recent", TRUE, 42},
        {FALSE, FALSE, kImagedCommand, L"Print", FALSE, 0},
        {TRUE, FALSE, 0, L"", FALSE, 0},
        {FALSE, FALSE, kSaveCommand, L"Save", TRUE, 0},
    };
    {
        auto* pMenu = new CZUVIPopupMenu;
        pMenu->SetParentButton(m_pButton);
        ASSERT_TRUE(pMenu->Create(&m_frame, 150, 180, hMenu));
        std::unique_ptr<CZUVIToolBar> pBar(pMenu->CreateTearOffBar(&m_frame, 0xE901, L"Edit"));
        ASSERT_NE(pBar, nullptr);
        EXPECT_EQ(pBar->GetDlgCtrlID(), 0xE901);
        CString strName;
        pBar->GetWindowText(strName);
        EXPECT_EQ(strName, CString(L"Edit"));
        EXPECT_EQ(pBar->GetBarStyle() & 0x34, 0x34u);
        EXPECT_EQ(pBar->GetEnabledAlignment(), CZUVIBaseControlBar::AlignAny);
        ASSERT_EQ(pBar->GetButtonCount(), int(std::size(expected)));
        for (int i = 0; i < pBar->GetButtonCount(); ++i)
        {
            SCOPED_TRACE(i);
            const ExpectedButton& want = expected[i];
            CZUVIToolbarButton* pButton = pBar->GetButton(i);
            EXPECT_EQ(pButton->IsSeparator(), want.bSeparator);
            if (want.bSeparator)
                continue;
            auto* pMenuButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pButton);
            EXPECT_EQ(pMenuButton != nullptr, bool(want.bMenuButton));
            EXPECT_EQ(pButton->m_nID, want.nID);
            EXPECT_EQ(pButton->m_strText, CString(want.lpszText));
            EXPECT_EQ(pButton->m_bText, want.bText);
            if (pMenuButton != nullptr)
            {
                EXPECT_EQ(pMenuButton->GetTearOffId(), want.uiTearOffId);
                EXPECT_EQ(pMenuButton->GetCommands().GetCount(), 1);
            }
        }
        pMenu->DestroyWindow();
    }
    ::DestroyMenu(hMenu);
    GetCommandManager()->SetImageIndex(kImagedCommand, -1, FALSE);
    g_pTearOffIdPool = pSavedPool;
}

// A palette's bar keeps the palette's rows when it floats.
TEST_F(PopupMenus, APalettesTornOffBarFloatsInThePalettesRows)
{
    for (const int nRows : {1, 2, 3})
    {
        SCOPED_TRACE(nRows);
        m_pButton->SetMenuPaletteMode(TRUE, nRows);
        auto* pMenu = new CZUVIPopupMenu;
        ASSERT_NE(Open(6, CPoint(150, 180), m_pButton, pMenu), nullptr);
        std::unique_ptr<CZUVIToolBar> pBar(pMenu->CreateTearOffBar(&m_frame, 0xE902, L"Palette"));
        CloseAll();
        ASSERT_NE(pBar, nullptr);
        pBar->SetControlBarStyle(pBar->GetControlBarStyle() | CZUVIBaseControlBar::CanFloatBit);
        ASSERT_TRUE(pBar->FloatBar(CRect(CPoint(200, 200), pBar->CalcContentSize(FALSE)), CZUVIControlBar::DockAtRect));
        pBar->AdjustLayout();
        editstest::Pump();
        std::set<LONG> tops;
        for (int i = 0; i < pBar->GetButtonCount(); ++i)
            tops.insert(pBar->GetButton(i)->Rect().top);
        EXPECT_EQ(int(tops.size()), nRows);
        pBar->DestroyWindow();
    }
}
}  // namespace popup_menu_test
