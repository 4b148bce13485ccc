// An Outlook bar page of large buttons: its scroll buttons show only while there is more that way,
// a real click on one moves the column by a button, and growing the pane scrolls back; the buttons
// size themselves to their wrapped labels and draw their images centred above them.

#include "tests/support/RepeatTicksHeldBack.h"
#include "tests/uilib/frames/FramesTestSupport.h"
#include "uilib/bars/buttons/ZUVIOutlookButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/frames/outlook/ZUVIOutlookBarPane.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace outlook_bar_pane_test
{
// Eight buttons are more than the 200 pixel high pane of the fixture can show, so there is
// something to scroll to at the start.
constexpr int kButtons = 8;

// A page whose drag feedback the test calls as the drop target would.
class CDragPane : public CZUVIOutlookBarPane
{
public:
    using CZUVIOutlookBarPane::OnDragOver;
};

// Lists the ids in column order, so one comparison checks the number, the identity and the order
// of the buttons.
std::vector<UINT> Commands(const CZUVIOutlookBarPane& pane)
{
    std::vector<UINT> ids;
    for (int i = 0; i < pane.GetButtonCount(); ++i)
        ids.push_back(pane.GetButton(i)->m_nID);
    return ids;
}

// Copies of the pane's first buttons, as the default list holds them.
void CopyButtons(const CZUVIOutlookBarPane& pane, int nCount, CObList& list)
{
    for (int i = 0; i < nCount; ++i)
    {
        // The list holds bare pointers, so each copy belongs to whoever ends up with the list:
        // DeleteButtons frees it, or SetOriginalButtons hands it to the pane. nCount must not
        // exceed the number of buttons in the pane.
        auto* pCopy = new CZUVIOutlookButton;
        pCopy->CopyFrom(*pane.GetButton(i));
        list.AddTail(pCopy);
    }
}

// A CObList does not delete the objects it points to. Taking each one off the list before deleting
// it leaves the list empty, with no dangling pointers.
void DeleteButtons(CObList& list)
{
    while (!list.IsEmpty())
        delete list.RemoveHead();
}

// Gives each test a frame with one 160 by 200 pane of eight labelled buttons without images, laid
// out and brought to the front. Tests that need other styles, images or opened-up members create
// further panes in the same frame.
class OutlookBarPane : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 440, 540)));
        m_frame.View().ShowWindow(SW_HIDE);
        ASSERT_TRUE(m_pane.Create(&m_frame, WS_CHILD | WS_VISIBLE | 0x2800, 0x1234));
        for (int i = 0; i < kButtons; ++i)
        {
            CString label;
            label.Format(L"Shortcut %d", i + 1);
            // The commands run from 0x8000 to 0x8007 in column order; the restore test compares
            // against these values.
            ASSERT_TRUE(m_pane.AddButton(nullptr, label, 0x8000 + UINT(i)));
        }
        Place(160, 200);
        // Clicks, wheel turns and pixel reads go through the real desktop, so the frame has to be
        // in front before a test starts.
        BringToFront(m_frame.GetSafeHwnd());
        framestest::Settle(m_frame);
    }

    void TearDown() override
    {
        m_pane.DestroyWindow();
        m_frame.DestroyWindow();
    }

    // Changes only the size: the top left corner stays at (10, 10) and the z-order is kept. The
    // short pump lets messages that follow from the resize be handled before the caller checks
    // anything.
    void Place(int cx, int cy)
    {
        m_pane.SetWindowPos(nullptr, 10, 10, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
        PumpFor(30);
    }

    // Read from the laid-out first button, so the expectations follow the font in use. The tests
    // multiply it by a number of buttons, which relies on all buttons of the pane being equally
    // high.
    int ButtonHeight() { return m_pane.GetButton(0)->Rect().Height(); }

    // A real click that ends before the pane's hold repeat (timer 1 up, 2 down) can step again.
    void ClickScrollButton(CZUVIButton& button)
    {
        // The object must live until the click is over, so it stays a named local; a temporary
        // would be gone before ClickWindow runs.
        const testsupport::RepeatTicksHeldBack held(m_pane.GetSafeHwnd(), {1, 2});
        // A failed assertion here leaves only this helper. The calling test runs on and then fails
        // at its own wait for the column to move.
        ASSERT_TRUE(held.IsHooked());
        ClickWindow(button.GetSafeHwnd());
    }

    framestest::CFramesTestFrame m_frame;
    CZUVIOutlookBarPane m_pane;
};

TEST_F(OutlookBarPane, ScrollButtonsShowOnlyWhereThereIsMore)
{
    EXPECT_FALSE(m_pane.GetScrollUpButton().IsWindowVisible());
    EXPECT_TRUE(m_pane.GetScrollDownButton().IsWindowVisible());

    ClickScrollButton(m_pane.GetScrollDownButton());
    // Waits for at least one step and then pumps a little longer, so a surplus second step would
    // have time to arrive and break the exact checks that follow.
    ASSERT_TRUE(PumpUntil([&] { return m_pane.GetFirstShown() >= 1; }));
    PumpFor(50);
    EXPECT_EQ(m_pane.GetFirstShown(), 1);
    EXPECT_EQ(m_pane.GetScrollOffset(), ButtonHeight());
    // Button rectangles are in pane coordinates and move with the column: button 1 starts one
    // height down, and an offset of one height brings its top to 0.
    EXPECT_EQ(m_pane.GetButton(1)->Rect().top, 0);
    EXPECT_TRUE(m_pane.GetScrollUpButton().IsWindowVisible());

    ClickScrollButton(m_pane.GetScrollUpButton());
    ASSERT_TRUE(PumpUntil([&] { return m_pane.GetFirstShown() == 0; }));
    EXPECT_EQ(m_pane.GetScrollOffset(), 0);
    EXPECT_FALSE(m_pane.GetScrollUpButton().IsWindowVisible());

    // Down to the end: the last button becomes the first shown at most, and the down button goes.
    for (int i = 0; i < kButtons + 2; ++i)
        m_pane.ScrollDown();
    // The loop asks for two steps more than there are buttons, so the last calls have nothing left
    // to scroll and must not push the index past the column.
    EXPECT_LT(m_pane.GetFirstShown(), kButtons);
    EXPECT_FALSE(m_pane.IsMoreBelow());
    EXPECT_FALSE(m_pane.GetScrollDownButton().IsWindowVisible());
}

TEST_F(OutlookBarPane, PageScrollingMovesByAsManyButtonsAsThePaneHolds)
{
    constexpr int nPage = 2;
    // Room for two and a half buttons: only whole ones count towards a page. With buttons 40
    // pixels high the pane is 100 high, and one page moves the column by 80, not 100.
    Place(160, nPage * ButtonHeight() + ButtonHeight() / 2);
    m_pane.SetPageScrolling(TRUE);
    ClickScrollButton(m_pane.GetScrollDownButton());
    // The wait accepts any movement and the exact page size is checked after the extra pump, so a
    // step of one button or of two pages is caught as well.
    ASSERT_TRUE(PumpUntil([&] { return m_pane.GetFirstShown() >= 1; }));
    PumpFor(50);
    EXPECT_EQ(m_pane.GetFirstShown(), nPage);
    EXPECT_EQ(m_pane.GetScrollOffset(), nPage * ButtonHeight());

    EXPECT_TRUE(m_pane.ScrollPageUp());
    EXPECT_EQ(m_pane.GetFirstShown(), 0);
    EXPECT_EQ(m_pane.GetScrollOffset(), 0);
    EXPECT_FALSE(m_pane.ScrollPageUp()) << "nothing above";
    // The loop relies on ScrollPageDown answering FALSE at the end. The assertion ends the test if
    // the index runs off the column instead.
    while (m_pane.ScrollPageDown())
        ASSERT_LT(m_pane.GetFirstShown(), kButtons);
    EXPECT_FALSE(m_pane.IsMoreBelow());
}

TEST_F(OutlookBarPane, GrowingThePaneScrollsBackAndATinyPaneShowsNoScrollButtons)
{
    ASSERT_TRUE(m_pane.ScrollDown());
    ASSERT_TRUE(m_pane.ScrollDown());
    // All eight buttons now fit with 40 pixels to spare. Keeping the offset of two buttons would
    // hide the first ones for nothing, so the offset and the index must both return to 0.
    Place(160, ButtonHeight() * kButtons + 40);
    EXPECT_EQ(m_pane.GetScrollOffset(), 0);
    EXPECT_EQ(m_pane.GetFirstShown(), 0);
    EXPECT_FALSE(m_pane.GetScrollDownButton().IsWindowVisible());

    // At 14 pixels wide the down button stays hidden although there is more below. IsMoreBelow
    // therefore tells about the column, not about whether the button can be seen.
    Place(14, 200);
    EXPECT_TRUE(m_pane.IsMoreBelow());
    EXPECT_FALSE(m_pane.GetScrollDownButton().IsWindowVisible());
}
}  // namespace outlook_bar_pane_test

namespace outlook_bar_pane_test
{
// A solid icon of one colour.
HICON SolidIcon(int nSize, COLORREF clr)
{
    CClientDC screen(nullptr);
    CBitmap color, mask;
    color.CreateCompatibleBitmap(&screen, nSize, nSize);
    // One bit per pixel, the format CreateIconIndirect expects of the mask of a colour icon.
    mask.CreateBitmap(nSize, nSize, 1, 1, nullptr);
    {
        // The block ends both drawing objects before CreateIconIndirect reads the bitmaps they
        // draw into.
        CZUVIBitmapDC cell(HBITMAP(color.GetSafeHandle()));
        // ETO_OPAQUE with no text fills this rectangle with the background colour, which paints a
        // solid area without a brush.
        const RECT all{0, 0, nSize, nSize};
        ::SetBkColor(cell.Dc(), clr);
        ::ExtTextOutW(cell.Dc(), 0, 0, ETO_OPAQUE, &all, nullptr, 0, nullptr);
        // A mask of zeros makes every pixel of the icon opaque, so the colour bitmap shows
        // unchanged.
        CZUVIBitmapDC maskCell(HBITMAP(mask.GetSafeHandle()));
        ::PatBlt(maskCell.Dc(), 0, 0, nSize, nSize, BLACKNESS);
    }
    // TRUE asks for an icon, not a cursor. CreateIconIndirect copies both bitmaps, so the local
    // ones may go on return; the icon itself belongs to the caller, who must destroy it.
    ICONINFO info{TRUE, 0, 0, HBITMAP(mask.GetSafeHandle()), HBITMAP(color.GetSafeHandle())};
    return ::CreateIconIndirect(&info);
}

TEST_F(OutlookBarPane, ButtonSizeFollowsTheWrappedLabel)
{
    CClientDC dc(&m_pane);
    // The regular font is selected before measuring, so that the extents taken here can be
    // compared with the sizes CalcSize answers.
    CZUVIFontSelector font(dc, &ZUVIGlobalData.regularFont);
    const CSize sizeDefault(100, 32);
    // The width of three spaces is the side margin that CalcSize takes off the default width, as
    // the empty label shows.
    const int s = dc.GetTextExtent(L"   ").cx;
    const int nLine = int(dc.GetTextExtent(L"Ag").cy);
    // A count of 1 demands exactly one line. A count of 0 leaves the number open: a label that has
    // text must then take at least two lines, and the empty one is checked by itself. The third
    // flag tells whether the full label fits.
    struct Case
    {
        const wchar_t* label;
        int lines;
        BOOL whole;
    } cases[] = {
        {L"Mail", 1, TRUE},
        {L"Calendar and contacts and tasks and notes", 0, TRUE},
        {L"Supercalifragilisticexpialidocious", 1, FALSE},
        {L"", 0, TRUE},
    };
    for (const Case& c : cases)
    {
        CZUVIOutlookButton button(1, 0);
        button.m_strText = c.label;
        button.m_bText = TRUE;
        const CSize size = button.CalcSize(&dc, sizeDefault, FALSE);
        EXPECT_EQ(button.IsWholeTextShown(), c.whole) << CStringA(c.label).GetString();
        if (*c.label == 0)
        {
            // Without a label no line height is added, only 10 pixels to the default height. If
            // three spaces measure 12 pixels, the result is 88 by 42.
            EXPECT_EQ(size, CSize(sizeDefault.cx - s, sizeDefault.cy + 10));
            continue;
        }
        // The single long word has no place to break, so it stays on one line and is reported as
        // not wholly shown; its height is the same as that of the short label.
        if (c.lines == 1)
            EXPECT_EQ(size.cy, nLine + sizeDefault.cy + 10) << CStringA(c.label).GetString();
        else
            EXPECT_GE(size.cy, 2 * nLine + sizeDefault.cy + 10) << CStringA(c.label).GetString();
        // However long the label is, the default width is the upper limit; longer text grows
        // downwards.
        EXPECT_LE(size.cx, sizeDefault.cx) << CStringA(c.label).GetString();
    }
    CZUVIOutlookButton narrow(1, 0);
    narrow.m_strText = L"A";
    narrow.m_bText = TRUE;
    // The label is far narrower than this image, so the image decides the width: 48 plus 4 makes
    // the 52 expected below.
    narrow.m_sizeImage = CSize(48, 48);
    EXPECT_EQ(narrow.CalcSize(&dc, sizeDefault, FALSE).cx, 52);  // never narrower than its image
}

TEST_F(OutlookBarPane, ButtonsAreCentredWithTheImageAboveTheLabel)
{
    CZUVIOutlookBarPane pane;
    ASSERT_TRUE(pane.Create(&m_frame, WS_CHILD | WS_VISIBLE | 0x2800, 0x1235));
    const COLORREF clrIcon = RGB(200, 20, 30);
    HICON hIcon = SolidIcon(32, clrIcon);
    // The icon is destroyed right after it is added, so the pixels read later must come from the
    // pane's own copy of the image.
    ASSERT_TRUE(pane.AddButton(hIcon, L"Inbox", 0x9000));
    ::DestroyIcon(hIcon);
    pane.SetWindowPos(&CWnd::wndTop, 200, 10, 161, 200, SWP_NOACTIVATE);
    BringToFront(m_frame.GetSafeHwnd());
    framestest::Settle(m_frame);
    // The pane was given no image size; it took over the 32 by 32 of its first icon.
    EXPECT_EQ(pane.GetButtonImageSize(), CSize(32, 32));

    const CRect rect = pane.GetButton(0)->Rect();
    CRect client;
    pane.GetClientRect(client);
    // One pixel is taken off the client width before centring. With a client width of 161 and a
    // button 60 wide, the left edge is (161 - 1 - 60) / 2 = 50.
    EXPECT_EQ(rect.left, (client.Width() - 1 - rect.Width()) / 2);
    EXPECT_EQ(rect.top, 0);
    // The image sits 5 pixels below the top, centred; the label below it.
    const int xImage = rect.CenterPoint().x - 16;
    // Three probes fix the place of the image: its middle, a pixel just inside its top left
    // corner, and one 4 pixels to its left that must not have the icon's colour. A shifted or
    // stretched image fails at least one.
    EXPECT_TRUE(framestest::ColorNear(editstest::ClientPixel(pane, CPoint(xImage + 16, rect.top + 5 + 16)), clrIcon));
    EXPECT_TRUE(framestest::ColorNear(editstest::ClientPixel(pane, CPoint(xImage + 1, rect.top + 6)), clrIcon));
    EXPECT_FALSE(framestest::ColorNear(editstest::ClientPixel(pane, CPoint(xImage - 4, rect.top + 20)), clrIcon));
    int nTextPixels = 0;
    // The bottom left corner of the button lies outside the centred label, so it gives the
    // background colour to compare with.
    const COLORREF clrBack = editstest::ClientPixel(pane, CPoint(rect.left + 1, rect.bottom - 2));
    for (int x = rect.left; x < rect.right; ++x)
    {
        // The image covers rows 5 to 36 of the button. Counting starts at row 39, so none of its
        // pixels are taken for text.
        for (int y = rect.top + 32 + 7; y < rect.bottom; ++y)
            nTextPixels += framestest::ColorNear(editstest::ClientPixel(pane, CPoint(x, y)), clrBack, 60) ? 0 : 1;
    }
    EXPECT_GT(nTextPixels, 10);
    pane.DestroyWindow();
}
}  // namespace outlook_bar_pane_test

namespace outlook_bar_pane_test
{
// Opens the page's customization hooks to the test.
class CTestPane : public CZUVIOutlookBarPane
{
public:
    using CZUVIOutlookBarPane::CreateDroppedButton;
    using CZUVIOutlookBarPane::PrepareCustomizeMenu;
};

TEST_F(OutlookBarPane, ScrollByMovesTheColumnAndReportsWhatItCouldNot)
{
    const int h = ButtonHeight();
    // Starts at a value none of the calls should answer, so a call that leaves it unwritten is
    // noticed.
    int nExcess = -1;
    // Upwards at the top: nothing moves, the whole step is excess.
    EXPECT_TRUE(m_pane.ScrollBy(10, nExcess));
    EXPECT_EQ(nExcess, 10);
    EXPECT_EQ(m_pane.GetScrollOffset(), 0);
    // Down by a button and a half: both buttons whose top went above the pane count as scrolled away.
    EXPECT_TRUE(m_pane.ScrollBy(-(h + h / 2), nExcess));
    EXPECT_EQ(nExcess, 0);
    EXPECT_EQ(m_pane.GetScrollOffset(), h + h / 2);
    // With buttons 40 high the offset is 60: button 0 starts at -60, button 1 at -20 and button 2
    // at 20. Button 1 is still partly visible but is no longer the first shown.
    EXPECT_EQ(m_pane.GetFirstShown(), 2);
    EXPECT_EQ(m_pane.GetButton(0)->Rect().top, -(h + h / 2));
    // Back up past the top: clamped at 0 with the rest as excess.
    EXPECT_TRUE(m_pane.ScrollBy(2 * h, nExcess));
    // Again with a height of 40: of the 80 pixels asked for, 60 bring the column back to the top
    // and 20 are left over.
    EXPECT_EQ(nExcess, 2 * h - (h + h / 2));
    EXPECT_EQ(m_pane.GetScrollOffset(), 0);
    EXPECT_EQ(m_pane.GetFirstShown(), 0);
    // Once nothing lies below, a downward step is all excess.
    Place(160, h * kButtons + 40);
    EXPECT_FALSE(m_pane.IsMoreBelow());
    EXPECT_TRUE(m_pane.ScrollBy(-5, nExcess));
    // The excess keeps the sign of the step, so the caller can tell at which end the column
    // stopped.
    EXPECT_EQ(nExcess, -5);
    EXPECT_EQ(m_pane.GetScrollOffset(), 0);
}

TEST_F(OutlookBarPane, TheWheelScrollsByToolbarRows)
{
    CRect rect;
    // Windows sends the wheel to the focused window or, depending on a user setting, to the one
    // under the pointer. The test therefore puts the cursor over the pane and also gives it the
    // focus.
    m_pane.GetWindowRect(rect);
    ::SetCursorPos(rect.CenterPoint().x, rect.CenterPoint().y);
    m_pane.SetFocus();
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    // A negative delta turns the wheel towards the user, which scrolls down. The field is
    // unsigned, so the cast carries the sign in its bits.
    input.mi.mouseData = DWORD(-WHEEL_DELTA);
    ::SendInput(1, &input, sizeof input);
    ASSERT_TRUE(PumpUntil([&] { return m_pane.GetScrollOffset() > 0; }));
    EXPECT_EQ(m_pane.GetScrollOffset(), m_pane.GetRowHeight());
    input.mi.mouseData = DWORD(WHEEL_DELTA);
    ::SendInput(1, &input, sizeof input);
    ASSERT_TRUE(PumpUntil([&] { return m_pane.GetScrollOffset() == 0; }));
}

TEST_F(OutlookBarPane, CustomizationLeavesOnlyDeleteAndRefusesOtherButtons)
{
    CTestPane pane;
    // Created without WS_VISIBLE: preparing the menu and making a dropped button need the window
    // but not its display.
    ASSERT_TRUE(pane.Create(&m_frame, WS_CHILD | 0x2800, 0x1236));
    ASSERT_TRUE(pane.AddButton(nullptr, L"Notes", 0x9100));
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    const UINT greyed[] = {16914, 16915, 16916, 16913, 16917, 16910, 16911};
    for (UINT nCmd : greyed)
        menu.AppendMenu(MF_STRING, nCmd, L"x");
    menu.AppendMenu(MF_STRING, 16912, L"&Delete");
    // The mode is a static setting of the toolbar class, so it is switched off again straight
    // after the one call that needs it and does not reach other toolbars.
    CZUVIToolBar::SetCustomizeMode(TRUE);
    pane.PrepareCustomizeMenu(pane.GetButton(0), &menu);
    CZUVIToolBar::SetCustomizeMode(FALSE);
    for (UINT nCmd : greyed)
        EXPECT_NE(menu.GetMenuState(nCmd, MF_BYCOMMAND) & MF_GRAYED, 0u) << nCmd;
    // GetMenuState answers with all bits set for an item that does not exist, so this check also
    // fails if the Delete item was removed from the menu.
    EXPECT_EQ(menu.GetMenuState(16912, MF_BYCOMMAND) & MF_GRAYED, 0u);

    // Plays a drag and drop without the mouse: the button writes itself into a data source, and
    // the pane makes a new button from that data or answers null. The unique_ptr takes over the
    // result.
    auto dropped = [&](CZUVIToolbarButton& button)
    {
        COleDataSource source;
        EXPECT_TRUE(button.PrepareDrag(source));
        COleDataObject data;
        // FALSE means no release on detach: GetInterface adds no reference, and the source on the
        // stack keeps its own lifetime. The data object is declared after the source, so it goes
        // first.
        data.Attach(static_cast<LPDATAOBJECT>(source.GetInterface(&IID_IDataObject)), FALSE);
        return std::unique_ptr<CZUVIToolbarButton>(pane.CreateDroppedButton(&data));
    };
    CZUVIToolbarButton plain(0x9200, -1, L"Plain", FALSE, TRUE);
    EXPECT_EQ(dropped(plain), nullptr);
    CZUVIOutlookButton outlook(0x9201, 0);
    outlook.m_strText = L"Outlook";
    const auto pCopy = dropped(outlook);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_TRUE(pCopy->IsKindOf(RUNTIME_CLASS(CZUVIOutlookButton)));
    EXPECT_EQ(pCopy->m_nID, 0x9201u);
    pane.DestroyWindow();
}
TEST_F(OutlookBarPane, PanesShareOneImageStripUnlessOneKeepsItsOwn)
{
    const HICON hIcon = ::LoadIcon(nullptr, IDI_APPLICATION);
    CZUVIOutlookBarPane second;
    CZUVIOutlookBarPane own;
    ASSERT_TRUE(second.Create(&m_frame, WS_CHILD | 0x2800, 0x1235));
    ASSERT_TRUE(own.Create(&m_frame, WS_CHILD | 0x2800, 0x1236));
    // The shared strip is static and may already hold images of other panes, so the indexes below
    // are counted from its present length.
    const int nShared = CZUVIOutlookBarPane::SharedImages().GetCount();

    ASSERT_TRUE(m_pane.AddButton(hIcon, L"First", 0x9000));
    ASSERT_TRUE(second.AddButton(hIcon, L"Second", 0x9001));
    // The fixture's buttons take indexes 0 to 7, so index kButtons is the one just added.
    EXPECT_EQ(m_pane.GetButton(kButtons)->GetActiveImage(), nShared);
    EXPECT_EQ(second.GetButton(0)->GetActiveImage(), nShared + 1);

    // This has to come before the first button; the last check of this test shows that a pane with
    // buttons ignores the request.
    own.UseOwnImages(TRUE);
    ASSERT_TRUE(own.AddButton(hIcon, L"Own", 0x9002));
    EXPECT_EQ(own.GetButton(0)->GetActiveImage(), 0);
    EXPECT_EQ(own.Images().GetCount(), 1);
    EXPECT_EQ(CZUVIOutlookBarPane::SharedImages().GetCount(), nShared + 2);

    m_pane.UseOwnImages(TRUE);
    EXPECT_FALSE(m_pane.IsOwnImages()) << "a pane with buttons keeps its strip";
    second.DestroyWindow();
    own.DestroyWindow();
}

// Bitmaps go into the pane's strip as they are: the first one sets the image size, each one is the
// next image, and the caller keeps its own bitmap.
TEST_F(OutlookBarPane, BitmapImagesAreAppendedToThePanesStrip)
{
    CZUVIOutlookBarPane pane;
    ASSERT_TRUE(pane.Create(&m_frame, WS_CHILD | 0x2800, 0x1237));
    pane.UseOwnImages(TRUE);
    // Answers a bitmap that the caller must delete; the test does so at its end, after checking
    // that the pane left it alone.
    const auto solidBitmap = [](CSize size, COLORREF clr)
    {
        CClientDC screen(nullptr);
        HBITMAP hBitmap = ::CreateCompatibleBitmap(screen.GetSafeHdc(), size.cx, size.cy);
        CZUVIBitmapDC cell(hBitmap);
        const RECT all{0, 0, size.cx, size.cy};
        ::SetBkColor(cell.Dc(), clr);
        ::ExtTextOutW(cell.Dc(), 0, 0, ETO_OPAQUE, &all, nullptr, 0, nullptr);
        return hBitmap;
    };
    HBITMAP hRed = solidBitmap(CSize(20, 18), RGB(220, 0, 0));
    HBITMAP hBlue = solidBitmap(CSize(20, 18), RGB(0, 0, 220));
    EXPECT_EQ(pane.AddBitmapImage(hRed), 0);
    EXPECT_EQ(pane.GetButtonImageSize(), CSize(20, 18));
    EXPECT_EQ(pane.AddBitmapImage(hBlue), 1);
    // A null bitmap adds nothing: the answer is -1 and the count below stays at 2.
    EXPECT_EQ(pane.AddBitmapImage(nullptr), -1);
    EXPECT_EQ(pane.Images().GetCount(), 2);
    BITMAP bm{};
    EXPECT_EQ(::GetObject(hRed, sizeof bm, &bm), int(sizeof bm)) << "the caller's bitmap stays its own";
    {
        // The strip holds the images side by side, each 20 wide and 18 high. Column 10 is the
        // middle of the first and column 30 the middle of the second, both read at half height.
        CZUVIBitmapDC strip(pane.Images().GetImageWell());
        ASSERT_TRUE(strip.IsValid());
        EXPECT_TRUE(framestest::ColorNear(::GetPixel(strip.Dc(), 10, 9), RGB(220, 0, 0)));
        EXPECT_TRUE(framestest::ColorNear(::GetPixel(strip.Dc(), 30, 9), RGB(0, 0, 220)));
    }
    ::DeleteObject(hRed);
    ::DeleteObject(hBlue);
    pane.DestroyWindow();
}

TEST_F(OutlookBarPane, TheDefaultButtonsComeBackAsCopies)
{
    CObList defaults;
    CopyButtons(m_pane, 3, defaults);
    m_pane.SetOriginalButtons(defaults);  // the pane keeps them
    CObList sameDefaults;
    CopyButtons(m_pane, 3, sameDefaults);
    // An empty list and one equal to the defaults both answer FALSE and leave the eight buttons
    // alone.
    EXPECT_FALSE(m_pane.RestoreButtonsFromList(CObList()));
    EXPECT_FALSE(m_pane.RestoreButtonsFromList(sameDefaults)) << "the defaults did not change";
    EXPECT_EQ(m_pane.GetButtonCount(), kButtons);

    // Scrolled first, so that RemoveAllButtons has an offset and an index to reset.
    m_pane.ScrollDown();
    m_pane.RemoveAllButtons();
    EXPECT_EQ(m_pane.GetButtonCount(), 0);
    EXPECT_EQ(m_pane.GetScrollOffset(), 0);
    EXPECT_EQ(m_pane.GetFirstShown(), 0);

    m_pane.RestoreOriginalButtons();
    EXPECT_EQ(Commands(m_pane), (std::vector<UINT>{0x8000, 0x8001, 0x8002}));
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(m_pane.GetButton(i)->IsKindOf(RUNTIME_CLASS(CZUVIOutlookButton)));
        // The restored buttons must be other objects than those in the default list, so that
        // removing them later leaves the defaults intact for the next restore.
        EXPECT_NE(m_pane.GetButton(i), m_pane.GetOrigButtons().GetAt(m_pane.GetOrigButtons().FindIndex(i)));
        EXPECT_FALSE(m_pane.GetButton(i)->Rect().IsRectEmpty()) << "laid out";
    }

    // Defaults that changed since the state was saved bring the new defaults back.
    CObList older;
    // Copied before the pane is emptied, since CopyButtons reads from it. Two buttons against
    // three defaults count as a change, so the defaults come back and not the two from this list.
    CopyButtons(m_pane, 2, older);
    m_pane.RemoveAllButtons();
    EXPECT_TRUE(m_pane.RestoreButtonsFromList(older));
    EXPECT_EQ(Commands(m_pane), (std::vector<UINT>{0x8000, 0x8001, 0x8002}));
    // RestoreButtonsFromList leaves its list to the caller, so both lists are freed here; the one
    // given to SetOriginalButtons is not.
    DeleteButtons(sameDefaults);
    DeleteButtons(older);
}

TEST_F(OutlookBarPane, PanAndDragOverTheScrollButtonsMoveTheColumn)
{
    const int h = ButtonHeight();
    CSize overPan;
    // The finger moves from the first point to the second. Going up by one button height pulls the
    // column along, so the offset grows by that height and nothing is left over.
    EXPECT_TRUE(m_pane.HandlePanGesture(CPoint(50, 150), CPoint(50, 150 - h), overPan));
    EXPECT_EQ(m_pane.GetScrollOffset(), h);
    EXPECT_EQ(overPan.cy, 0);
    // The finger goes down 7 pixels further than the column can follow, and that rest is reported
    // in overPan.
    EXPECT_TRUE(m_pane.HandlePanGesture(CPoint(50, 100), CPoint(50, 100 + h + 7), overPan));
    EXPECT_EQ(m_pane.GetScrollOffset(), 0);
    EXPECT_EQ(overPan.cy, 7) << "pulled past the top";

    CDragPane pane;
    ASSERT_TRUE(pane.Create(&m_frame, WS_CHILD | WS_VISIBLE | 0x2800, 0x1237));
    for (int i = 0; i < kButtons; ++i)
        ASSERT_TRUE(pane.AddButton(nullptr, L"Shortcut", 0x8100 + UINT(i)));
    pane.SetWindowPos(nullptr, 200, 10, 160, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    PumpFor(30);
    ASSERT_TRUE(pane.GetScrollDownButton().IsWindowVisible());
    CRect rectDown;
    pane.GetScrollDownButton().GetWindowRect(rectDown);
    pane.ScreenToClient(rectDown);
    // The column steps once, yet the answer is DROPEFFECT_NONE, since a scroll button is no place
    // to drop on. The point must be in client coordinates, hence the conversion above.
    EXPECT_EQ(pane.OnDragOver(nullptr, 0, rectDown.CenterPoint()), DROPEFFECT_NONE);
    EXPECT_EQ(pane.GetFirstShown(), 1);
    // Read only after the first step, because the up button is hidden while the column is at its
    // top.
    CRect rectUp;
    pane.GetScrollUpButton().GetWindowRect(rectUp);
    pane.ScreenToClient(rectUp);
    EXPECT_EQ(pane.OnDragOver(nullptr, 0, rectUp.CenterPoint()), DROPEFFECT_NONE);
    EXPECT_EQ(pane.GetFirstShown(), 0);
    pane.DestroyWindow();
}
}  // namespace outlook_bar_pane_test
