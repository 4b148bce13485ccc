// The library's list box items beyond text, as real windows: pins clicked by mouse and keyboard,
// images, colour markers and badges painted, tooltips for cut-off page names, the accessibility tree
// with a child per pin, and the themed scroll bars kept in step with the list's own scrolling.
#include "uilib/controls/lists/ZUVIListBox.h"
#include "tests/support/AccessibleArguments.h"

#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <oleacc.h>

namespace list_box_features_test
{
using namespace editstest;

// The control ID also identifies the list to its host: it arrives as the wParam of a pin click.
// The sorted list further down takes the next number.
constexpr UINT kListId = 350;
// Painted pixels are compared with these colours exactly, so background, image and marker must
// stay three different values.
constexpr COLORREF kBackground = RGB(255, 255, 255);
constexpr COLORREF kImageColor = RGB(220, 20, 60);
constexpr COLORREF kMarkerColor = RGB(0, 160, 0);

using acctest::Child;
using acctest::Take;

// Records the pin clicks its lists report.
class CPinHost : public CHostWnd
{
public:
    // One pair for each pin click: the list's control ID first, the item's index second.
    std::vector<std::pair<WPARAM, LPARAM>> pinClicks;

protected:
    // The click is noted first and the message then goes on to the base class, so recording
    // changes nothing in how the host handles it.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == RUVO_ON_CLICK_LISTBOX_PIN)
            pinClicks.emplace_back(wParam, lParam);
        return CHostWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
};

class CFeatureList : public CZUVIListBox
{
public:
    std::vector<int> clicks;
    // Replaces the base handler without calling it, so in these tests an item click is only
    // recorded.
    void OnClickItem(int nIndex) override { clicks.push_back(nIndex); }
    // Answers null as long as the list has no tooltip, so a caller must check the handle before
    // sending to it.
    HWND ToolTipWindow() const { return m_pToolTip != nullptr ? m_pToolTip->GetSafeHwnd() : nullptr; }
};

class ListBoxFeaturesTest : public testing::Test
{
protected:
    // COM is started first because the accessibility test asks for an IAccessible. If the host
    // can't be created, the fatal assertion skips the test body, but TearDown still runs.
    void SetUp() override
    {
        ::CoInitialize(nullptr);
        ASSERT_TRUE(m_host.CreateHost(CRect(100, 100, 500, 400), RGB(0xF0, 0xE0, 0xD0)));
    }

    void TearDown() override
    {
        // A test may have destroyed the list itself or not created it at all; the handle is then
        // no window and this step is skipped. The list goes before the host, which is its parent.
        if (::IsWindow(m_list.GetSafeHwnd()))
            m_list.DestroyWindow();
        m_host.DestroyWindow();
        // Messages still queued after the windows are gone are handled before COM is shut down.
        Pump();
        ::CoUninitialize();
    }

    // The dwStyle argument replaces both default styles, so a caller that passes its own must
    // repeat LBS_HASSTRINGS to keep the strings. The assertion leaves only this helper on failure,
    // not the calling test.
    void CreateList(std::initializer_list<const wchar_t*> items, int nWidth = 240,
                    DWORD dwStyle = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS)
    {
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | dwStyle,
                                  CRect(10, 10, 10 + nWidth, 200), &m_host, kListId));
        for (const wchar_t* text : items)
            m_list.AddString(text);
        Repaint();
    }

    void Repaint()
    {
        // RDW_FRAME includes the border and scroll bars, and RDW_UPDATENOW paints before the call
        // returns, so pixels can be read right after this helper.
        m_list.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
        PumpFor(30);
    }

    CRect ItemRect(int nIndex)
    {
        // The rectangle is in client coordinates; code that reads window pixels must add the
        // one-pixel border.
        CRect rect;
        m_list.GetItemRect(nIndex, rect);
        return rect;
    }

    CPoint ClientToScreenPoint(CPoint point)
    {
        m_list.ClientToScreen(&point);
        return point;
    }

    // Inside the item's pin area at its right end.
    CPoint PinPoint(int nIndex)
    {
        // Ten pixels in from the right edge. In a list 240 wide with a one-pixel border the item
        // ends at 238, so the point lies at x = 228 of the client area.
        const CRect rect = ItemRect(nIndex);
        return ClientToScreenPoint(CPoint(rect.right - 10, rect.CenterPoint().y));
    }

    CPoint TextPoint(int nIndex)
    {
        // Twenty pixels from the left lies far from the pin at the other end, so a click here
        // counts for the item and not for its pin.
        const CRect rect = ItemRect(nIndex);
        return ClientToScreenPoint(CPoint(rect.left + 20, rect.CenterPoint().y));
    }

    // Pixels of a client rectangle that differ from the list's background.
    int CountInk(const CRect& rectClient)
    {
        // Window pixels are counted from the outer edge, client ones from inside the border, hence
        // the shift by one. A 30 by 16 area with 470 background pixels gives 480 - 470 = 10 of
        // ink. Every other colour counts, a selection fill too, so measured items should be
        // unselected.
        CRect rect = rectClient;
        rect.OffsetRect(1, 1);  // the border
        return rect.Width() * rect.Height() - CountWindowPixels(m_list, rect, kBackground);
    }

    IAccessible* Accessible()
    {
        // The pointer stays null if the call fails, because its result isn't looked at; the caller
        // checks it. On success the caller owns a reference and must release it.
        IAccessible* pAcc = nullptr;
        ::AccessibleObjectFromWindow(m_list.GetSafeHwnd(), DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                     reinterpret_cast<void**>(&pAcc));
        return pAcc;
    }

    // Declared before the list, so the host object is destroyed after it.
    CPinHost m_host;
    CFeatureList m_list;
};

TEST_F(ListBoxFeaturesTest, PinClicksReachTheOwnerAndItemClicksTheList)
{
    // Pins are switched on before the window exists, so the first paint already has them.
    m_list.EnablePins();
    CreateList({L"Alpha", L"Beta", L"Gamma"});

    Click(PinPoint(1));
    ASSERT_EQ(m_host.pinClicks.size(), 1u);
    EXPECT_EQ(m_host.pinClicks[0].first, WPARAM(kListId));
    EXPECT_EQ(m_host.pinClicks[0].second, LPARAM(1));
    EXPECT_TRUE(m_list.clicks.empty()) << "a pin click is not an item click";

    Click(TextPoint(2));
    EXPECT_EQ(m_list.clicks, std::vector<int>{2});
    EXPECT_EQ(m_host.pinClicks.size(), 1u);

    // Both points lie in pin areas, only of different items, so the test shows that being over
    // some pin at release isn't enough.
    Press(PinPoint(0));
    editstest::Release(PinPoint(1));
    EXPECT_EQ(m_host.pinClicks.size(), 1u) << "press and release on different items click nothing";
    EXPECT_EQ(m_list.clicks.size(), 1u);
}

TEST_F(ListBoxFeaturesTest, KeyboardReachesThePinOfTheCurrentItem)
{
    m_list.EnablePins();
    CreateList({L"Alpha", L"Beta", L"Gamma"});
    // The click gives the list the focus and item 0 the selection; the keys that follow act on
    // that item.
    Click(TextPoint(0));
    ASSERT_EQ(m_list.GetCurSel(), 0);

    Key(VK_RIGHT);
    EXPECT_TRUE(m_list.IsKeyboardPinMode());
    EXPECT_EQ(m_list.GetCurSel(), 0) << "Right is the pin's, not the list's";
    // In pin mode Space stands for a click on the pin of the selected item, so the host gets index
    // 0.
    Key(VK_SPACE);
    ASSERT_EQ(m_host.pinClicks.size(), 1u);
    EXPECT_EQ(m_host.pinClicks[0].second, LPARAM(0));

    Key(VK_DOWN);
    EXPECT_EQ(m_list.GetCurSel(), 1);
    EXPECT_FALSE(m_list.IsKeyboardPinMode()) << "moving the selection ends pin mode";
    // The same key outside pin mode must leave the count at 1.
    Key(VK_SPACE);
    EXPECT_EQ(m_host.pinClicks.size(), 1u);

    // Right enters pin mode on item 1 and Left takes it back, this time without a move of the
    // selection.
    Key(VK_RIGHT);
    Key(VK_LEFT);
    EXPECT_FALSE(m_list.IsKeyboardPinMode());
}

TEST_F(ListBoxFeaturesTest, ImagesMarkersBadgesAndPinsArePainted)
{
    CImageList images;
    // Room for one 16 by 16 image with 24-bit colour, so that the fill colour comes through
    // unchanged.
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24, 1, 0));
    {
        CClientDC screen(nullptr);
        CBitmap bitmap;
        // The bitmap is made compatible with the screen DC. A new memory DC holds a monochrome
        // bitmap, and one made from it would lose the colour.
        bitmap.CreateCompatibleBitmap(&screen, 16, 16);
        CDC dc;
        dc.CreateCompatibleDC(&screen);
        // The former bitmap is kept to be selected back below: a bitmap still selected into a DC
        // can't be added to an image list.
        HGDIOBJ old = ::SelectObject(dc.GetSafeHdc(), bitmap.GetSafeHandle());
        dc.FillSolidRect(CRect(0, 0, 16, 16), kImageColor);
        ::SelectObject(dc.GetSafeHdc(), old);
        // The image list copies the pixels, so the bitmap may go at the end of this block.
        ImageList_Add(images.GetSafeHandle(), HBITMAP(bitmap.GetSafeHandle()), nullptr);
    }
    m_list.EnablePins();
    // The marker strip is 6 wide; the pixel probed below, 4 from the item's left, falls inside it.
    m_list.EnableColorMarkers(TRUE, 6);
    CreateList({L"Alpha", L"Beta"});
    ASSERT_TRUE(m_list.SetImageList(images.GetSafeHandle()));
    // Only item 0 gets an image, a marker and a badge. Item 1 stays plain, and each check is
    // repeated on it for comparison.
    m_list.SetItemImage(0, 0);
    m_list.SetItemColorMarker(0, kMarkerColor);
    m_list.SetItemBadge(0, 3);
    Repaint();

    const CRect item0 = ItemRect(0);
    const CRect item1 = ItemRect(1);
    // The 1 added to both coordinates is the border: with the item at 0 the probe is at window x =
    // 5.
    EXPECT_EQ(WindowPixel(m_list, 1 + item0.left + 4, 1 + item0.CenterPoint().y), kMarkerColor);
    EXPECT_EQ(WindowPixel(m_list, 1 + item1.left + 4, 1 + item1.CenterPoint().y), kBackground) << "no marker";

    // Starting at 8 leaves out the marker strip, and 32 pixels of width leave room for the
    // 16-pixel image.
    const CRect image0(item0.left + 8, item0.top, item0.left + 40, item0.bottom);
    // A whole image has 16 * 16 = 256 pixels of the colour; more than 100 is enough to prove it
    // was drawn.
    EXPECT_GT(CountWindowPixels(m_list, image0 + CPoint(1, 1), kImageColor), 100);
    const CRect image1(item1.left + 8, item1.top, item1.left + 40, item1.bottom);
    EXPECT_EQ(CountWindowPixels(m_list, image1 + CPoint(1, 1), kImageColor), 0);

    // The pin area at the right end, the badge just before it.
    const int nPinLeft = item0.right - 2 - CZUVIVisualManager::GetCurrentManager()->GetPinSize(TRUE).cx -
                         ZUVIGlobalUtils.ScaleForDpi(10);
    EXPECT_GT(CountInk(CRect(nPinLeft, item0.top, item0.right, item0.bottom)), 0) << "pin glyph";
    // The badge is looked for in the 30 pixels left of the pin area. The same strip of item 1 must
    // be pure background, so the item texts have to be short enough to end before it.
    const CRect badge0(nPinLeft - 30, item0.top, nPinLeft, item0.bottom);
    const CRect badge1(nPinLeft - 30, item1.top, nPinLeft, item1.bottom);
    EXPECT_GT(CountInk(badge0), 10) << "badge";
    EXPECT_EQ(CountInk(badge1), 0) << "no badge";
}

TEST_F(ListBoxFeaturesTest, CutOffPageNamesGetTheirTextAsTooltip)
{
    // In this mode the list itself supplies an item's text as its tooltip, but only if the text
    // doesn't fit. The width of 120 cuts the first name and leaves the second whole.
    m_list.SetPageListMode(TRUE);
    CreateList({L"A very long page name that the narrow list cuts off", L"Short"}, 120);
    ASSERT_NE(m_list.GetItemToolTip(0), nullptr);
    EXPECT_STREQ(m_list.GetItemToolTip(0), L"A very long page name that the narrow list cuts off");
    EXPECT_EQ(m_list.GetItemToolTip(1), nullptr);

    // The tools are counted after a full repaint, when both items have been drawn at their final
    // width.
    Repaint();
    const HWND hTip = m_list.ToolTipWindow();
    ASSERT_NE(hTip, nullptr);
    EXPECT_EQ(::SendMessage(hTip, TTM_GETTOOLCOUNT, 0, 0), 1) << "a tool only for the cut-off item";
    MoveMouse(TextPoint(0));
    // A second move, two pixels on, gives the list a real change of position over the same item.
    MoveMouse(TextPoint(0) + CSize(2, 0));
    // Waits in steps of 50 ms, at most 60 of them, and stops as soon as the tip shows, so the
    // usual run is much shorter than three seconds.
    for (int waited = 0; waited < 3000 && !::IsWindowVisible(hTip); waited += 50)
        PumpFor(50);
    EXPECT_TRUE(::IsWindowVisible(hTip)) << "the tip shows on hover";
}

TEST_F(ListBoxFeaturesTest, AccessibilitySeesEveryPinAsAChild)
{
    m_list.EnablePins();
    CreateList({L"Alpha"});
    // The separator becomes item 1 and Beta item 2, which is why the pin is set on index 2.
    m_list.AddSeparator(L"Group");
    m_list.AddString(L"Beta");
    m_list.SetItemPinned(2, TRUE);
    m_list.EnableItem(0, FALSE);
    IAccessible* pAcc = Accessible();
    ASSERT_NE(pAcc, nullptr);

    long nCount = 0;
    pAcc->get_accChildCount(&nCount);
    EXPECT_EQ(nCount, 5) << "two per item, one per separator";

    // Child IDs start at 1 and run through the items in order, the item first and its pin next,
    // while a separator takes a single ID. Alpha has 1 and 2, Group 3, Beta 4 and 5. A disabled
    // item passes its unavailable state on to its pin, and a set pin reads as pressed.
    struct Case
    {
        long nChild;
        const wchar_t* name;
        long nRole;
        long nStateBits;
        const wchar_t* action;
    } cases[] = {
        {1, L"Alpha", ROLE_SYSTEM_LISTITEM, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_UNAVAILABLE, L"Double-Click"},
        {2, L"pin button Alpha", ROLE_SYSTEM_PUSHBUTTON, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_UNAVAILABLE, L"Click"},
        {3, L"Group", ROLE_SYSTEM_STATICTEXT, 0, L""},
        {4, L"Beta", ROLE_SYSTEM_LISTITEM, STATE_SYSTEM_FOCUSABLE, L"Double-Click"},
        {5, L"pin button Beta", ROLE_SYSTEM_PUSHBUTTON, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_PRESSED, L"Click"},
    };
    for (const Case& c : cases)
    {
        BSTR name = nullptr;
        pAcc->get_accName(Child(c.nChild), &name);
        EXPECT_EQ(Take(name), CString(c.name)) << c.nChild;
        VARIANT role{};
        pAcc->get_accRole(Child(c.nChild), &role);
        EXPECT_EQ(role.lVal, c.nRole) << c.nChild;
        VARIANT state{};
        pAcc->get_accState(Child(c.nChild), &state);
        // The whole state is compared, not single bits, so a focused or selected item would fail
        // here; the test therefore leaves the list unclicked until after the loop.
        EXPECT_EQ(state.lVal, c.nStateBits) << c.nChild;
        BSTR action = nullptr;
        pAcc->get_accDefaultAction(Child(c.nChild), &action);
        EXPECT_EQ(Take(action), CString(c.action)) << c.nChild;
    }

    // The default action of a pin tells the host the same as a mouse click. Child 5 is the pin of
    // item 2, and the host gets the item index, not the child ID.
    EXPECT_EQ(pAcc->accDoDefaultAction(Child(5)), S_OK);
    ASSERT_EQ(m_host.pinClicks.size(), 1u);
    EXPECT_EQ(m_host.pinClicks[0].second, LPARAM(2));

    // The hit test takes screen coordinates, as PinPoint and TextPoint return them, and answers
    // with a child ID.
    const CPoint ptPin = PinPoint(2);
    VARIANT hit{};
    pAcc->accHitTest(ptPin.x, ptPin.y, &hit);
    EXPECT_EQ(hit.lVal, 5);
    const CPoint ptText = TextPoint(2);
    pAcc->accHitTest(ptText.x, ptText.y, &hit);
    EXPECT_EQ(hit.lVal, 4);
    // Gives back the reference obtained from Accessible while the list and COM are still there.
    pAcc->Release();
}

TEST_F(ListBoxFeaturesTest, ThemedBarFollowsTheListsOwnScrolling)
{
    // The theme lasts until the end of the test body, before TearDown runs. That is why the list
    // is destroyed in the last line here and not left to the fixture.
    const BarPaintingThemeScope theme;
    ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                                  LBS_OWNERDRAWFIXED | LBS_HASSTRINGS,
                              CRect(10, 10, 250, 200), &m_host, kListId));
    // Theme mode is switched on by a message, so the window must exist first.
    m_list.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    // The window is 190 pixels high, so 60 items overflow it at any readable font size and the bar
    // has something to scroll.
    for (int i = 0; i < 60; ++i)
        m_list.AddString(L"Address");
    Repaint();
    CRect rectClient;
    m_list.GetClientRect(rectClient);
    // Middle of the bar, which lies to the right of the client area. With a client width of 221
    // and a bar of 17 this is 1 + 221 + 8 = 230.
    const int x = 1 + rectClient.right + ::GetSystemMetrics(SM_CXVSCROLL) / 2;
    // The track lies between the two arrow buttons, each as high as SM_CYVSCROLL; the probes sit
    // just inside its ends.
    const int nTrackTop = 1 + ::GetSystemMetrics(SM_CYVSCROLL);
    const int nTrackBottom = 1 + rectClient.bottom - ::GetSystemMetrics(SM_CYVSCROLL);
    EXPECT_EQ(WindowPixel(m_list, x, nTrackTop + 1), kBarThumb) << "thumb at the top";

    // The click gives the list the focus, without which End wouldn't reach it.
    Click(TextPoint(0));
    Key(VK_END);
    EXPECT_GT(m_list.GetTopIndex(), 0);
    EXPECT_EQ(WindowPixel(m_list, x, nTrackBottom - 2), kBarThumb) << "the thumb followed the keyboard";
    // The thumb must also have left the top; otherwise one that filled the whole track would pass.
    EXPECT_NE(WindowPixel(m_list, x, nTrackTop + 1), kBarThumb);

    m_list.DestroyWindow();
}

TEST_F(ListBoxFeaturesTest, SettingsThatChangeNothing)
{
    CreateList({L"Alpha", L"Beta"});
    // The separator is item 2, the target of the refused badge below.
    m_list.AddSeparator(L"Group");
    m_list.SetItemBadge(0, -1);
    EXPECT_EQ(m_list.GetItemBadge(0), 0) << "negative badge refused";
    m_list.SetItemBadge(2, 4);
    EXPECT_EQ(m_list.GetItemBadge(2), 0) << "no badge on a separator";
    m_list.SetItemBadge(0, 5, RGB(1, 2, 3));
    EXPECT_EQ(m_list.GetItemBadge(0), 5);
    EXPECT_EQ(m_list.GetItemBadgeColor(0), RGB(1, 2, 3));

    // Beta is bold and then deleted. Group moves up to index 1 and must not inherit the bold mark.
    m_list.SetBoldItem(1);
    m_list.DeleteString(1);
    EXPECT_EQ(m_list.GetBoldItem(), -1) << "the deleted bold item leaves none";

    // The system's own icon is shared, so the test has nothing to destroy.
    HICON hIcon = ::LoadIcon(nullptr, IDI_APPLICATION);
    m_list.SetItemIcon(0, hIcon);
    EXPECT_NE(m_list.GetItemIcon(0), nullptr);
    EXPECT_NE(m_list.GetItemIcon(0), hIcon) << "the record keeps its own copy";
    m_list.SetItemIcon(0, nullptr);
    EXPECT_EQ(m_list.GetItemIcon(0), nullptr);
    // Only two items are left, so index 7 has no record behind it.
    EXPECT_EQ(m_list.GetItemImage(7), -1) << "a bad index answers the default";
}

TEST_F(ListBoxFeaturesTest, VariableHeightSeparatorsAndMultiColumnLimits)
{
    // With variable height each item is measured on its own, so the two kinds of separator can
    // differ: a plain one is just the scaled 8, a caption adds a line of large text to it.
    CreateList({L"Alpha"}, 240, LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS);
    const int nPlain = m_list.AddSeparator();
    const int nCaption = m_list.AddSeparator(L"Group");
    EXPECT_EQ(m_list.GetItemHeight(nPlain), ZUVIGlobalUtils.ScaleForDpi(8));
    EXPECT_EQ(m_list.GetItemHeight(nCaption), ZUVIGlobalData.largeTextHeight + ZUVIGlobalUtils.ScaleForDpi(8));
    // The window goes but the object stays, so it can be created again with other styles.
    m_list.DestroyWindow();

    CreateList({L"Alpha"}, 240, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_MULTICOLUMN);
    // A list with several columns refuses both features: highlighting stays off, and AddSeparator
    // answers -1 and adds no item.
    m_list.EnableItemHighlighting(TRUE);
    EXPECT_FALSE(m_list.IsItemHighlighting());
    EXPECT_EQ(m_list.AddSeparator(L"Group"), -1);
    EXPECT_EQ(m_list.GetCount(), 1);
}
}  // namespace list_box_features_test

namespace list_box_features_test
{
// Orders items by the application's values, as a sorted owner-drawn list asks it to.
class CSortedList : public CZUVIListBox
{
public:
    // The list calls this while it looks for the place of a new item. Negative puts the first item
    // before the second, zero treats them as equal: 30 against 10 gives 1, so 30 goes after.
    int CompareItem(LPCOMPAREITEMSTRUCT lpCompare) override
    {
        const auto a = int(lpCompare->itemData1);
        const auto b = int(lpCompare->itemData2);
        return a < b ? -1 : a > b ? 1 : 0;
    }
};

TEST_F(ListBoxFeaturesTest, SortedListComparesTheApplicationsValues)
{
    // A separate list with its own ID on the fixture's host; m_list isn't created in this test.
    CSortedList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_SORT, CRect(10, 10, 200, 150), &m_host,
                            kListId + 1));
    // Without LBS_HASSTRINGS the lParam is no text but the item's data. 10 is placed before 30,
    // then 20 between them.
    for (const int nValue : {30, 10, 20})
        list.SendMessage(LB_ADDSTRING, 0, LPARAM(nValue));
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetItemData(0), 10u);
    EXPECT_EQ(list.GetItemData(1), 20u);
    EXPECT_EQ(list.GetItemData(2), 30u);
    // The fixture knows only m_list, so this window is destroyed here, before the host.
    list.DestroyWindow();
}
}  // namespace list_box_features_test

namespace list_box_features_test
{
TEST_F(ListBoxFeaturesTest, DescriptionsTakeTheirOwnLinesUnderTheTitle)
{
    // Set before creation, because a list with fixed item height is measured once, when it is
    // created.
    m_list.SetDescriptionRows(1);
    CreateList({L"Title", L"Other"});
    m_list.SetItemDescription(0, L"Second line of the first item");
    Repaint();
    const CRect item0 = ItemRect(0);
    const CRect item1 = ItemRect(1);
    // The 10 pixels are tolerance: with a text height of 16 the item must be at least 22 high.
    EXPECT_GE(item0.Height(), 2 * ZUVIGlobalData.textHeight - 10) << "room for the title and one description line";
    // The lower half of each item, without its middle line. All items share one height, so Other
    // has this room too and must leave it empty.
    const CRect lower0(item0.left, item0.CenterPoint().y + 1, item0.right, item0.bottom);
    const CRect lower1(item1.left, item1.CenterPoint().y + 1, item1.right, item1.bottom);
    EXPECT_GT(CountInk(lower0), 20) << "the description under the title";
    EXPECT_EQ(CountInk(lower1), 0) << "nothing under a title without description";
}
}  // namespace list_box_features_test
