// The tile surface in its own window under real mouse, wheel and keyboard input: clicks, hot
// tracking, re-arranging by dragging (and the arrangement kept in the registry), moving the focus
// with the keys, and what it answers accessibility clients.
#include "tests/uilib/visual/ViewsTestSupport.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"
#include "uilib/visual/tiles/ZUVIWinUITilesCtrl.h"
#include "uilib/visual/hosts/ZUVIVisualCtrl.h"

#include <functional>
#include <vector>

#include <oleacc.h>

namespace
{
// A surface of 154 x 130 squares in a tile window inside the recording host.
class TilesCtrlTest : public testing::Test
{
protected:
    // The control is a child of the host, so it goes first. The handles are checked because a test
    // may end before Create has made either window. Pumping lets messages still in the queue run
    // out before the next test.
    void TearDown() override
    {
        if (m_ctrl.GetSafeHwnd() != nullptr)
            m_ctrl.DestroyWindow();
        if (m_host.GetSafeHwnd() != nullptr)
            m_host.DestroyWindow();
        editstest::PumpFor(20);
    }

    // Builds host, control and surface, lets the test furnish the surface, and only then hands it
    // to the control. Tiles added by furnish are therefore there at the first layout, and their
    // rectangles can be read once Create returns. The test doesn't delete the surface; the
    // reference is for use while the control lives.
    CZUVIWinUITiles& Create(const std::function<void(CZUVIWinUITiles&)>& furnish,
                            const CRect& rect = CRect(100, 100, 740, 520))
    {
        EXPECT_TRUE(m_host.CreateHost(rect));
        EXPECT_TRUE(m_ctrl.CreateCustomControl(CRect(0, 0, rect.Width(), rect.Height()), &m_host, 1));
        auto* pSurface = new CZUVIWinUITiles;
        // The host receives this number with each tile click; the first test checks it.
        pSurface->SetID(5);
        // The surface starts at the control's client origin, so its coordinates are client
        // coordinates too. Screen and the accessibility test rely on that.
        pSurface->SetRect(CZUVIRect(0., 0., rect.Width(), rect.Height()));
        pSurface->SetSquareSize(154., 130.);
        furnish(*pSurface);
        m_ctrl.SetVisual(pSurface);
        editstest::PumpFor(50);
        return *pSurface;
    }

    // The tile belongs to the surface from AddTile on; the pointer returned is only for looking at
    // it and setting it up further.
    static CZUVIWinUITile* Add(CZUVIWinUITiles& surface, LPCTSTR name, int group = 0)
    {
        auto* pTile = new CZUVIWinUITile(name, CZUVIWinUITile::Square);
        surface.AddTile(pTile, group);
        return pTile;
    }

    // Gives the screen point at the middle of a rectangle of the surface, moved by dx and dy. For
    // a tile at (20, 10, 164, 130) that is client point (92, 70) before the conversion.
    CPoint Screen(const CZUVIRect& rect, double dx = 0., double dy = 0.)
    {
        CPoint point(int((rect.left + rect.right) / 2. + dx), int((rect.top + rect.bottom) / 2. + dy));
        m_ctrl.ClientToScreen(&point);
        return point;
    }

    // The names in display order, as copies, so that an arrangement can be compared with a plain
    // list.
    std::vector<CString> Order(const CZUVIWinUITiles& surface) const
    {
        std::vector<CString> names;
        for (const CZUVIWinUITile* pTile : surface.GetDisplayOrder())
            names.push_back(pTile->GetName());
        return names;
    }

    // Tiles get their rectangles when the surface is painted. Call this after a change and before
    // reading GetRect or aiming the mouse at an element.
    void PumpUntilPainted()
    {
        m_ctrl.RedrawWindow();
        editstest::PumpFor(40);
    }

    // Declared before the control, so it is destroyed after it.
    viewstest::CViewsHostWnd m_host;
    CZUVIWinUITilesCtrl m_ctrl;
};

// A profile path of the test's own below HKEY_CURRENT_USER.
const LPCTSTR kInputProfile = L"Software\\DapplinTests\\Tiles\\";
}  // namespace

TEST_F(TilesCtrlTest, AClickIsReportedWithTheTileAndHoverFollowsTheMouse)
{
    CZUVIWinUITile* pA = nullptr;
    CZUVIWinUITile* pB = nullptr;
    CZUVIWinUITiles& surface = Create(
        [&](CZUVIWinUITiles& s)
        {
            pA = Add(s, L"a");
            pB = Add(s, L"b");
        });
    // No button is down here: moving alone makes b hot and must not send anything to the host.
    editstest::MoveMouse(Screen(pB->GetRect()));
    EXPECT_EQ(surface.GetHotItem(), pB);
    editstest::Click(Screen(pA->GetRect()));
    ASSERT_EQ(m_host.received.size(), 1u);
    EXPECT_EQ(m_host.received[0].message, RUVO_ON_CLICK_WINUI_UI_TILE);
    EXPECT_EQ(m_host.received[0].id, WPARAM(5));
    EXPECT_EQ(m_host.received[0].label, L"a");
    // The press ends with the release; a tile left pressed would disturb the next one.
    EXPECT_EQ(surface.GetPressedItem(), nullptr);
    // Pressed on one tile and released on the other is no click.
    editstest::Press(Screen(pA->GetRect()));
    // Still the one message from the click before.
    editstest::Release(Screen(pB->GetRect()));
    EXPECT_EQ(m_host.received.size(), 1u);
}

TEST_F(TilesCtrlTest, DraggedTilesMoveIntoTheNearestPlaceAndTheArrangementIsKept)
{
    std::vector<CZUVIWinUITile*> tiles;
    CZUVIWinUITiles& surface = Create(
        [&](CZUVIWinUITiles& s)
        {
            // Set before the tiles are shown; the drags below depend on it.
            s.m_bTilesDragAndDrop = TRUE;
            for (LPCTSTR name : {L"a", L"b", L"c"})
                tiles.push_back(Add(s, name));
            tiles.push_back(Add(s, L"d", 2));
        });
    CZUVIWinUITile* pD = tiles[3];
    // A tile is its square less 10 each way: 144 x 120 out of 154 x 130. Group 0 fills two columns
    // from 20, up to 20 + 2 * 154 = 328, and d in the next group starts 40 further, at 368.
    ASSERT_EQ(pD->GetRect(), CZUVIRect(368., 10., 512., 130.));

    // Pressed and released inside the tile: a click, the order kept.
    editstest::Click(Screen(tiles[1]->GetRect()));
    ASSERT_EQ(m_host.received.size(), 1u);
    EXPECT_EQ(m_host.received[0].label, L"b");
    EXPECT_EQ(Order(surface), (std::vector<CString>{L"a", L"b", L"c", L"d"}));

    // Esc ends a drag where it began.
    editstest::Press(Screen(pD->GetRect()));
    // The press alone counts as dragging, before any movement. The click above shows that a
    // release inside the same tile is still reported as a click.
    EXPECT_TRUE(surface.IsDragging());
    editstest::MoveMouse(Screen(tiles[2]->GetRect()));
    editstest::Key(VK_ESCAPE);
    EXPECT_FALSE(surface.IsDragging());
    // The button is still physically down after Esc. Its release over c must neither move d nor
    // count as a click, so the order and the message count stay as they were.
    editstest::Release(Screen(tiles[2]->GetRect()));
    EXPECT_EQ(Order(surface), (std::vector<CString>{L"a", L"b", L"c", L"d"}));
    EXPECT_EQ(m_host.received.size(), 1u);

    // Grabbed 32 right of and 40 below its corner, the tile of group 2 is dropped with its corner
    // exactly on a's: before a, in group 0.
    CPoint grab(int(pD->GetRect().left) + 32, 50);
    m_ctrl.ClientToScreen(&grab);
    CPoint drop(20 + 32, 50);
    m_ctrl.ClientToScreen(&drop);
    editstest::Press(grab);
    // A stop 40 to the right of the target gives the drag a real movement with the button down
    // before the release decides the place.
    editstest::MoveMouse(drop + CSize(40, 0));
    editstest::Release(drop);
    EXPECT_FALSE(surface.IsDragging());
    EXPECT_EQ(Order(surface), (std::vector<CString>{L"d", L"a", L"b", L"c"}));
    // The group follows the place: d was added to group 2 and takes over the group of the tile it
    // was dropped before.
    EXPECT_EQ(pD->GetGroup(), 0);
    EXPECT_EQ(m_host.received.size(), 1u);
    // The order changes with the drop, the rectangles only with the next layout, so paint before
    // comparing them.
    PumpUntilPainted();
    EXPECT_EQ(pD->GetRect(), CZUVIRect(20., 10., 164., 130.));

    // The arrangement saved and loaded into another surface comes back as dragged.
    surface.SaveState(kInputProfile, 41);
    CZUVIWinUITiles other;
    // This surface has no window and no tiles of its own; everything checked below comes from the
    // registry.
    ASSERT_TRUE(other.LoadState(kInputProfile, 41));
    EXPECT_EQ(Order(other), (std::vector<CString>{L"d", L"a", L"b", L"c"}));
    EXPECT_EQ(other.GetDisplayOrder()[0]->GetGroup(), 0);
    // The switch for dragging is stored along with the tiles.
    EXPECT_TRUE(other.m_bTilesDragAndDrop);
}

TEST_F(TilesCtrlTest, ATileAddedAfterADropGoesBeforeTheFirstGreaterOneAsDropped)
{
    CZUVIWinUITile* pB = nullptr;
    CZUVIWinUITiles& surface = Create(
        [&](CZUVIWinUITiles& s)
        {
            s.m_bTilesDragAndDrop = TRUE;
            Add(s, L"a");
            pB = new CZUVIWinUITile(L"b", CZUVIWinUITile::Square);
            // More than a's, so b is placed behind a although both are in group 0. The drag then
            // turns this around, which leaves an order that no longer follows importance.
            pB->SetImportance(5);
            s.AddTile(pB);
        });
    // One square right of a: 20 + 154 = 174.
    ASSERT_EQ(pB->GetRect(), CZUVIRect(174., 10., 318., 130.));
    // b, the more important, dropped with its corner on a's goes before it.
    CPoint grab(int(pB->GetRect().left) + 32, 50);
    m_ctrl.ClientToScreen(&grab);
    CPoint drop(20 + 32, 50);
    m_ctrl.ClientToScreen(&drop);
    editstest::Press(grab);
    editstest::MoveMouse(drop + CSize(40, 0));
    editstest::Release(drop);
    ASSERT_EQ(Order(surface), (std::vector<CString>{L"b", L"a"}));

    auto* pC = new CZUVIWinUITile(L"c", CZUVIWinUITile::Square);
    pC->SetImportance(3);
    // The search runs from the front of the order as dropped, b (5) then a. b is the first with
    // more than 3, so c goes before it and lands in front of a as well. Nothing is sorted again,
    // or the drop would be undone.
    surface.AddTile(pC);
    EXPECT_EQ(Order(surface), (std::vector<CString>{L"c", L"b", L"a"}));
}

TEST_F(TilesCtrlTest, ATileAddedDuringADragTakesItsPlaceBeforeTheDraggedTileLeavesItsOwn)
{
    CZUVIWinUITile* pA = nullptr;
    CZUVIWinUITile* pB = nullptr;
    CZUVIWinUITiles& surface = Create(
        [&](CZUVIWinUITiles& s)
        {
            s.m_bTilesDragAndDrop = TRUE;
            pA = Add(s, L"a");
            pB = new CZUVIWinUITile(L"b", CZUVIWinUITile::Square);
            pB->SetImportance(5);
            s.AddTile(pB);
        });
    ASSERT_EQ(pB->GetRect(), CZUVIRect(174., 10., 318., 130.));
    // a is dragged with its corner onto b's; c, added meanwhile, goes between them as they stood.
    CPoint grab(int(pA->GetRect().left) + 32, 50);
    m_ctrl.ClientToScreen(&grab);
    CPoint drop(int(pB->GetRect().left) + 32, 50);
    m_ctrl.ClientToScreen(&drop);
    editstest::Press(grab);
    editstest::MoveMouse(drop + CSize(40, 0));
    // The drag is ended below by a direct call, not by a release, so this last movement is what
    // fixes the place of a.
    editstest::MoveMouse(drop);
    ASSERT_TRUE(surface.IsDragging());
    auto* pC = new CZUVIWinUITile(L"c", CZUVIWinUITile::Square);
    pC->SetImportance(3);
    // While a is still being dragged the order is a, b. c with 3 goes before b with 5, giving a,
    // c, b. The drop then takes a out and puts it before b, the tile under its corner: c, a, b.
    surface.AddTile(pC);
    // Dropped at once, before a paint could lay c out.
    surface.EndDrag(TRUE);
    // Only lets go of the button, so that it isn't left down for the tests that follow; the drag
    // is already over.
    editstest::Release(drop);
    EXPECT_EQ(Order(surface), (std::vector<CString>{L"c", L"a", L"b"}));
}

TEST_F(TilesCtrlTest, KeysMoveTheFocusAndScrollItIntoView)
{
    std::vector<CZUVIWinUITile*> tiles;
    CZUVIWinUITiles& surface = Create(
        [&](CZUVIWinUITiles& s)
        {
            // The button needs the caption bar, which takes height from the tiles and leaves room
            // for two rows.
            s.ShowBackButton(TRUE);
            for (int i = 0; i < 40; ++i)
            {
                CString name;
                name.Format(L"t%d", i);
                tiles.push_back(Add(s, name));
            }
        });
    // Two rows of two squares under the caption bar: t0 t1 / t2 t3, then the next column.
    ASSERT_EQ(tiles[2]->GetRect().left, tiles[0]->GetRect().left);
    // t4 begins the second block of four. The key moves below are worked out on this arrangement,
    // so it is asserted first.
    ASSERT_GT(tiles[4]->GetRect().left, tiles[1]->GetRect().left);
    m_ctrl.SetFocus();
    editstest::Key(VK_HOME);
    EXPECT_EQ(surface.GetFocusedItem(), tiles[0]);

    const struct
    {
        WORD key;
        // Each entry starts where the one before ended: from t0 to t1, t3, t2, back to t0, t1 and
        // then t4. The last step leaves the first block of four for the next one.
        int to;
    } moves[] = {{VK_RIGHT, 1}, {VK_DOWN, 3}, {VK_LEFT, 2}, {VK_UP, 0}, {VK_RIGHT, 1}, {VK_RIGHT, 4}};
    for (const auto& move : moves)
    {
        editstest::Key(move.key);
        EXPECT_EQ(surface.GetFocusedItem(), tiles[size_t(move.to)]) << "key " << move.key << " to t" << move.to;
    }

    // Forty tiles make ten blocks of four, so t39 is the lower right tile of the last block, far
    // outside the window until the focus scrolls to it.
    editstest::Key(VK_END);
    EXPECT_EQ(surface.GetFocusedItem(), tiles[39]);
    EXPECT_TRUE(surface.IsItemVisible(tiles[39]));
    EXPECT_GT(surface.GetScrollBar().GetPos(), 0.);
    // Nothing lies right of the last column's right tile.
    EXPECT_FALSE(surface.OnKeyDown(VK_RIGHT, 1, 0));
    EXPECT_EQ(surface.GetFocusedItem(), tiles[39]);

    // Back from the first tile: no clickable caption, so the first caption button (the back button).
    // Home lays the tiles out unscrolled, the bar with them.
    editstest::Key(VK_HOME);
    EXPECT_EQ(surface.GetScrollBar().GetPos(), 0.);
    // Shift is sent down and up separately to stay held while Tab is pressed. The pumping lets the
    // window see each change; without the key up, the later Tab would go backwards too.
    editstest::SendKey(VK_SHIFT);
    editstest::PumpFor(40);
    editstest::Key(VK_TAB);
    editstest::SendKey(VK_SHIFT, KEYEVENTF_KEYUP);
    editstest::PumpFor(40);
    // No other caption button was added, so the back button is the first.
    CZUVIWinUITilesCaptionButton* pBack = surface.GetCaptionButtons()[0];
    EXPECT_EQ(surface.GetFocusedItem(), pBack);
    // Forward from the back button, with the first tile scrolled away: that tile, in view again.
    EXPECT_TRUE(surface.OnMouseWheel(CZUVIPoint(300., 200.), -360));
    // Three notches scroll by 3 * 154 = 462, and t0 ends at 164, so it is wholly out of view.
    EXPECT_FALSE(surface.IsItemVisible(tiles[0]));
    editstest::Key(VK_TAB);
    EXPECT_EQ(surface.GetFocusedItem(), tiles[0]);
    EXPECT_TRUE(surface.IsItemVisible(tiles[0]));

    editstest::Key(VK_RETURN);
    // Return acts as a click on the focused tile. It is the only message: moving the focus and
    // turning the wheel report nothing.
    ASSERT_EQ(m_host.received.size(), 1u);
    EXPECT_EQ(m_host.received[0].label, L"t0");
}

TEST(TilesWheelTest, WheelStepsAreWholeNotchesOfAtLeastOne)
{
    // A negative delta scrolls forward, so steps has the opposite sign. Half a notch, -60, still
    // counts as one step; -360 is three.
    const struct
    {
        short delta;
        int steps;
    } wheels[] = {{-60, 1}, {-120, 1}, {-360, 3}, {120, -1}};
    for (const auto& wheel : wheels)
    {
        // A new surface for each entry, so that each starts unscrolled.
        CZUVIWinUITiles surface;
        surface.SetRect(CZUVIRect(0., 0., 600., 300.));
        surface.SetSquareSize(154., 130.);
        for (int i = 0; i < 30; ++i)
            surface.AddTile(new CZUVIWinUITile(L"t", CZUVIWinUITile::Square));
        // There is no window to paint, so drawing into a bitmap does the layout that gives the
        // surface its scroll bar. The bitmap itself isn't needed and is deleted at once.
        CZUVIGraphicsManagerGDI gm;
        ::DeleteObject(surface.GetBitmap(&gm));
        // A step back needs room. Four notches forward first put the bar at 4 * 154 = 616, from
        // where one step back ends at 462 instead of being stopped at 0.
        if (wheel.steps < 0)
            surface.OnMouseWheel(CZUVIPoint(), -480);
        const double before = surface.GetScrollBar().GetPos();
        EXPECT_TRUE(surface.OnMouseWheel(CZUVIPoint(), wheel.delta));
        // One step is the width of a square.
        EXPECT_EQ(surface.GetScrollBar().GetPos() - before, wheel.steps * 154.) << "delta " << wheel.delta;
    }
    // Without a scroll bar the wheel is not the surface's.
    CZUVIWinUITiles small;
    small.SetRect(CZUVIRect(0., 0., 600., 300.));
    small.AddTile(new CZUVIWinUITile(L"t", CZUVIWinUITile::Square));
    CZUVIGraphicsManagerGDI gm;
    ::DeleteObject(small.GetBitmap(&gm));
    // A single tile fits into a width of 600, so there is nothing to scroll. FALSE leaves the
    // message to others.
    EXPECT_FALSE(small.OnMouseWheel(CZUVIPoint(), -120));
}

TEST_F(TilesCtrlTest, AccessibilityShowsATableOfLaidOutElements)
{
    CZUVIWinUITile* pMail = nullptr;
    CZUVIWinUITile* pNews = nullptr;
    CZUVIWinUITiles& surface = Create(
        [&](CZUVIWinUITiles& s)
        {
            s.SetGroupCaption(0, L"Inbox", CZUVIColor(), TRUE);
            pMail = Add(s, L"mail");
            pMail->SetBadgeNumber(3);
            pMail->SetText(L"three new");
            pMail->SetView(RUNTIME_CLASS(CZUVIVisualCtrl), 0, L"Mail view");
            // Without a name of its own, this tile must be announced by its header.
            pNews = Add(s, L"");
            pNews->SetHeader(L"News");
            // Not laid out, and so not among the children: two tiles and one caption make the
            // count of 3.
            Add(s, L"hidden")->SetVisible(FALSE);
        });
    IAccessible* pAcc = surface.GetAccessible();
    // Wraps a child id as the integer variant that IAccessible expects. Id 0 stands for the
    // surface itself.
    const auto child = [](long id)
    {
        VARIANT v;
        ::VariantInit(&v);
        v.vt = VT_I4;
        v.lVal = id;
        return v;
    };
    // Turns any result other than S_OK into a marker text, so a missing name can be told from an
    // empty one. The string belongs to the caller and is freed here; freeing a null string does
    // nothing.
    const auto name = [&](long id)
    {
        BSTR text = nullptr;
        const HRESULT hr = pAcc->get_accName(child(id), &text);
        CString result = hr == S_OK ? CString(text) : CString(L"<none>");
        ::SysFreeString(text);
        return result;
    };
    // Each element goes to the head as it is listed: the last tile first, the caption last.
    long count = 0;
    ASSERT_EQ(pAcc->get_accChildCount(&count), S_OK);
    ASSERT_EQ(count, 3);
    // Against the order in which the tiles were added: pNews came later and is child 1.
    EXPECT_EQ(surface.GetAccChildId(pNews), 1);
    EXPECT_EQ(surface.GetAccChildId(pMail), 2);
    const struct
    {
        long id;
        const wchar_t* name;
        long role;
    } children[] = {{0, L"WinUITiles", ROLE_SYSTEM_TABLE},
                    {1, L"News", ROLE_SYSTEM_PUSHBUTTON},
                    {2, L"mail", ROLE_SYSTEM_PUSHBUTTON},
                    {3, L"Inbox", ROLE_SYSTEM_GROUPING}};
    for (const auto& c : children)
    {
        EXPECT_EQ(name(c.id), c.name) << "child " << c.id;
        VARIANT role;
        ASSERT_EQ(pAcc->get_accRole(child(c.id), &role), S_OK);
        EXPECT_EQ(role.lVal, c.role) << "child " << c.id;
    }
    // One past the last child.
    EXPECT_EQ(name(4), L"<none>");
    BSTR text = nullptr;
    ASSERT_EQ(pAcc->get_accValue(child(2), &text), S_OK);
    // The value of a tile is its badge number as text.
    EXPECT_EQ(CString(text), L"3");
    ::SysFreeString(text);
    // No badge, no value: S_FALSE rather than an error, and no string to free.
    EXPECT_EQ(pAcc->get_accValue(child(1), &text), S_FALSE);
    ASSERT_EQ(pAcc->get_accDescription(child(2), &text), S_OK);
    EXPECT_EQ(CString(text), L"three new");
    ::SysFreeString(text);
    VARIANT notInt;
    ::VariantInit(&notInt);
    // A child id must be an integer; a variant of another type has to be refused before it is read
    // as one.
    notInt.vt = VT_BSTR;
    notInt.bstrVal = nullptr;
    EXPECT_EQ(pAcc->get_accDescription(notInt, &text), E_INVALIDARG);
    EXPECT_EQ(pAcc->accDoDefaultAction(notInt), E_INVALIDARG);

    // Selecting takes the focus; the state follows.
    EXPECT_EQ(pAcc->accSelect(SELFLAG_TAKEFOCUS, child(1)), S_OK);
    EXPECT_EQ(surface.GetFocusedItem(), pNews);
    VARIANT state;
    ASSERT_EQ(pAcc->get_accState(child(1), &state), S_OK);
    // Focusable (0x100000) and selectable (0x200000) hold for both tiles; the focused one adds
    // focused (4) and selected (2).
    EXPECT_EQ(state.lVal, 0x300006);
    ASSERT_EQ(pAcc->get_accState(child(2), &state), S_OK);
    EXPECT_EQ(state.lVal, 0x300000);
    // Only one element can have the focus, and there is no wider selection to add to, so this flag
    // is turned down.
    EXPECT_EQ(pAcc->accSelect(SELFLAG_ADDSELECTION, child(2)), S_FALSE);

    // Where the tile is on the screen, and back from a screen point to its child id.
    long left = 0, top = 0, width = 0, height = 0;
    ASSERT_EQ(pAcc->accLocation(&left, &top, &width, &height, child(2)), S_OK);
    // The tile's rectangle is in client coordinates, while accLocation answers in screen
    // coordinates.
    CRect expected(pMail->GetRect());
    m_ctrl.ClientToScreen(&expected);
    // accLocation gives a width and a height, not a right and a bottom edge.
    EXPECT_EQ(CRect(left, top, left + width, top + height), expected);
    VARIANT hit;
    ASSERT_EQ(pAcc->accHitTest(expected.CenterPoint().x, expected.CenterPoint().y, &hit), S_OK);
    EXPECT_EQ(hit.vt, VT_I4);
    // The same id as the one asked for above: location and hit test agree.
    EXPECT_EQ(hit.lVal, 2);

    // The default action opens the mail view: it becomes child 1, the elements follow it.
    EXPECT_EQ(pAcc->accDoDefaultAction(child(2)), S_OK);
    ASSERT_NE(surface.GetViewWnd(), nullptr);
    // The elements are listed as laid out, so let the surface lay itself out with the view before
    // counting.
    PumpUntilPainted();
    ASSERT_EQ(pAcc->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, long(surface.GetAccessibleElements().size()) + 1);
    IDispatch* pView = nullptr;
    ASSERT_EQ(pAcc->get_accChild(child(1), &pView), S_OK);
    ASSERT_NE(pView, nullptr);
    // get_accChild hands out a counted reference, which the caller has to give back.
    pView->Release();
    // The view is an object with an interface of its own. The elements after it are not: S_FALSE
    // tells the client to ask the parent with the child id.
    EXPECT_EQ(pAcc->get_accChild(child(2), &pView), S_FALSE);
    const CPoint inView = Screen(surface.GetTileArea());
    ASSERT_EQ(pAcc->accHitTest(inView.x, inView.y, &hit), S_OK);
    // Over the view the answer is its object instead of a number. The variant then holds a
    // reference, which clearing it releases.
    EXPECT_EQ(hit.vt, VT_DISPATCH);
    ::VariantClear(&hit);
}

TEST(TilesToolTipTest, TipsNameTheElementUnderThePoint)
{
    CZUVIWinUITiles surface;
    surface.SetRect(CZUVIRect(0., 0., 600., 400.));
    surface.SetSquareSize(154., 130.);
    // The three cases in turn: a tip of its own is shown as it is; with only a description the
    // name takes the tip's place; with neither there is no tip.
    const struct
    {
        const wchar_t* name;
        const wchar_t* tip;
        const wchar_t* description;
        BOOL shown;
        const wchar_t* text;
    } tips[] = {{L"a", L"tip", L"", TRUE, L"tip"}, {L"b", L"", L"more", TRUE, L"b"}, {L"c", L"", L"", FALSE, L""}};
    for (const auto& tip : tips)
    {
        auto* pTile = new CZUVIWinUITile(tip.name, CZUVIWinUITile::Square);
        pTile->SetToolTip(tip.tip);
        pTile->SetDescription(tip.description);
        surface.AddTile(pTile);
    }
    // Lays the tiles out without a window, so that the points below hit them.
    CZUVIGraphicsManagerGDI gm;
    ::DeleteObject(surface.GetBitmap(&gm));
    for (size_t i = 0; i < std::size(tips); ++i)
    {
        // Tiles of one group and equal importance keep the order in which they were added, so
        // index i here is entry i above.
        const CZUVIRect& r = surface.GetDisplayOrder()[i]->GetRect();
        // Filled beforehand to show that both strings are set, even for c, where the answer is
        // FALSE and both must come back empty.
        CString text = L"x";
        CString description = L"x";
        EXPECT_EQ(surface.OnGetToolTip(CZUVIPoint(r.left + 5., r.top + 5.), text, description), tips[i].shown);
        EXPECT_EQ(text, tips[i].text);
        EXPECT_EQ(description, tips[i].description);
    }
    CString text;
    CString description;
    // The lower right corner: the three tiles take up two columns at the left, so nothing lies
    // under it.
    EXPECT_FALSE(surface.OnGetToolTip(CZUVIPoint(595., 395.), text, description));
}

// A tile's view opened by a click goes at a click on the back button in the caption.
TEST_F(TilesCtrlTest, AClickOnTheBackButtonClosesTheViewAClickOpened)
{
    CZUVIWinUITile* pTile = nullptr;
    CZUVIWinUITiles& surface = Create(
        [&pTile](CZUVIWinUITiles& tiles)
        {
            tiles.SetCaption(L"Start");
            pTile = Add(tiles, L"mail");
            pTile->SetView(RUNTIME_CLASS(CZUVIVisualCtrl), 0, L"Mail view");
        });
    PumpUntilPainted();
    editstest::Click(Screen(pTile->GetRect()));
    editstest::PumpFor(60);
    ASSERT_NE(surface.GetViewWnd(), nullptr);
    // Kept apart, because the view object can't be asked once the view is closed. The handle shows
    // that the window itself is gone too.
    const HWND hView = surface.GetViewWnd()->GetSafeHwnd();
    ASSERT_TRUE(surface.IsBackButtonShown());
    // The back button has only just appeared and gets its rectangle with this paint.
    PumpUntilPainted();

    // A copy, since the button is removed by the very click that is aimed with it.
    const CZUVIRect back = surface.GetCaptionButtons()[0]->GetRect();
    ASSERT_FALSE(back.IsRectEmpty());
    editstest::Click(Screen(back));
    editstest::PumpFor(60);
    EXPECT_EQ(surface.GetViewWnd(), nullptr);
    EXPECT_FALSE(::IsWindow(hView));
    EXPECT_FALSE(surface.IsBackButtonShown());
    EXPECT_EQ(surface.GetCaption(), L"Start");
    // Tiles are out of view while a view is open; closing it has to show them again.
    EXPECT_TRUE(pTile->IsVisible());
}

TEST_F(TilesCtrlTest, ClosingAViewOpenedFromTheFocusBringsThatTileBackIntoView)
{
    std::vector<CZUVIWinUITile*> tiles;
    CZUVIWinUITiles& surface = Create(
        [&](CZUVIWinUITiles& s)
        {
            for (int i = 0; i < 40; ++i)
                tiles.push_back(Add(s, L"t"));
            // The last of forty tiles, which can be seen only when scrolled to. That makes the
            // difference after closing.
            tiles.back()->SetView(RUNTIME_CLASS(CZUVIVisualCtrl));
        });
    m_ctrl.SetFocus();
    editstest::Key(VK_END);
    ASSERT_EQ(surface.GetFocusedItem(), tiles.back());
    ASSERT_TRUE(surface.IsItemVisible(tiles.back()));
    // Opens the view from the focus, without the mouse.
    editstest::Key(VK_RETURN);
    ASSERT_NE(surface.GetViewWnd(), nullptr);

    // Closed, the tiles are laid out unscrolled again; the focused last one must not stay out of sight.
    surface.OnClickItem(surface.GetCaptionButtons()[0]);
    EXPECT_EQ(surface.GetViewWnd(), nullptr);
    // The layout after closing happens here, and with it the scrolling back to the focused tile.
    PumpUntilPainted();
    EXPECT_EQ(surface.GetFocusedItem(), tiles.back());
    EXPECT_TRUE(surface.IsItemVisible(tiles.back()));
    // The position must have moved off 0 again, or the last tile couldn't be in view.
    EXPECT_GT(surface.GetScrollBar().GetPos(), 0.);
}

TEST_F(TilesCtrlTest, LoadingClosesAnOpenViewAndAButtonAsksTheWindowForEveryKey)
{
    CZUVIWinUITile* pMail = nullptr;
    CZUVIWinUITiles& surface = Create(
        [&](CZUVIWinUITiles& s)
        {
            s.SetCaption(L"Start");
            pMail = Add(s, L"mail");
            pMail->SetView(RUNTIME_CLASS(CZUVIVisualCtrl));
        });
    // With no caption button yet the window leaves some keys to others; adding one changes the
    // answer.
    EXPECT_NE(m_ctrl.SendMessage(WM_GETDLGCODE), LRESULT(DLGC_WANTALLKEYS));
    surface.AddCaptionButton(new CZUVIWinUITilesCaptionButton(L"Help", CZUVIImage()));
    EXPECT_EQ(m_ctrl.SendMessage(WM_GETDLGCODE), LRESULT(DLGC_WANTALLKEYS));
    // Saved before the view is opened, so the state holds the caption Start and the Help button,
    // but no back button.
    surface.SaveState(kInputProfile, 43);

    surface.OnClickItem(pMail);
    ASSERT_NE(surface.GetViewWnd(), nullptr);
    const HWND hView = surface.GetViewWnd()->GetSafeHwnd();
    // SetView was given no caption here, so the tile's name is shown while the view is open.
    EXPECT_EQ(surface.GetCaption(), L"mail");
    // Loaded into the surface that has the view open: the view must be closed first, window
    // included, and the caption it had replaced must not linger.
    ASSERT_TRUE(surface.LoadState(kInputProfile, 43));
    EXPECT_EQ(surface.GetViewWnd(), nullptr);
    EXPECT_FALSE(::IsWindow(hView));
    EXPECT_FALSE(surface.IsBackButtonShown());
    EXPECT_EQ(surface.GetCaption(), L"Start");
    // Help alone: the back button went with the view and wasn't part of the saved state.
    ASSERT_EQ(surface.GetCaptionButtons().size(), 1u);
    EXPECT_EQ(surface.GetCaptionButtons()[0]->GetName(), L"Help");
    ASSERT_EQ(surface.GetTileCount(), 1);
    // Read from the display order, not through pMail, so the check is made on the tile the surface
    // holds after loading.
    EXPECT_TRUE(surface.GetDisplayOrder()[0]->IsVisible());
}
