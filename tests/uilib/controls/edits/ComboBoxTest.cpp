// The library's combo box as a real window: keys and clicks change and open it and its owner hears
// of it; item records follow the list; prompt and error message go through its edit.
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/controls/edits/ZUVIComboBox.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include "tests/uilib/controls/EditsTestSupport.h"

#include <functional>

using namespace editstest;

namespace ComboBoxTest
{
// Control id given to the box in CreateCombo. Notifications counts only commands that carry it, so
// what other children of the host send does not disturb the totals.
constexpr UINT kComboId = 321;
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A pixel of a window's client area as it is on the screen.
inline COLORREF ClientPixel(HWND hWnd, int x, int y)
{
    HDC hdc = ::GetDC(hWnd);
    const COLORREF clr = ::GetPixel(hdc, x, y);
    ::ReleaseDC(hWnd, hdc);
    return clr;
}

// One opaque 16 x 16 image of a single colour.
inline HBITMAP SolidImage(COLORREF clr)
{
    // A positive height means rows stored bottom-up, which cannot be seen in a single-colour
    // image. At 32 bits a row needs no padding, so the pixels are exactly 16 * 16 consecutive
    // DWORDs.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 16;
    info.bmiHeader.biHeight = 16;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    HBITMAP hBitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    auto* pPixels = static_cast<DWORD*>(pBits);
    // COLORREF keeps red in the low byte while a DIB pixel keeps it in the third, so the channels
    // are put in place one by one: kRed, 0x000000FF, becomes 0xFFFF0000. The top byte 0xFF makes
    // the pixel opaque.
    for (int i = 0; i < 16 * 16; ++i)
        pPixels[i] = 0xFF000000 | (DWORD(GetRValue(clr)) << 16) | (DWORD(GetGValue(clr)) << 8) | GetBValue(clr);
    // The bitmap now belongs to the caller, who must delete it.
    return hBitmap;
}

// Fixture with one combo box as a child of the host window. Each test first calls CreateCombo with
// the style it needs. The helpers turn parts of the box into points and rectangles for clicks and
// pixel checks; they are public because the opener lambdas of one test reach them through a plain
// ComboTest reference, which protected access would not allow.
class ComboTest : public HostedTest
{
protected:
    void TearDown() override
    {
        // The child window goes first, while the host that is its parent still exists.
        m_combo.DestroyWindow();
        HostedTest::TearDown();
    }

    // Builds the box with Alpha, Beta and Gamma at indexes 0, 1 and 2, an order that CBS_SORT
    // would keep as well. Nothing is selected afterwards. Font and theme mode are set before the
    // items are added, so the items arrive in a box that is already configured.
    void CreateCombo(DWORD dwKind, BOOL bThemed = FALSE, DWORD dwExStyle = 0)
    {
        ASSERT_TRUE(m_combo.CreateEx(dwExStyle, L"COMBOBOX", nullptr, WS_CHILD | WS_VISIBLE | WS_VSCROLL | dwKind,
                                     CRect(20, 20, 220, 200), &m_host, kComboId));
        m_combo.SetFont(&ZUVIGlobalData.regularFont);
        if (bThemed)
            m_combo.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
        for (const wchar_t* lpszItem : {L"Alpha", L"Beta", L"Gamma"})
            m_combo.AddString(lpszItem);
        PumpFor(40);
    }

public:
    // Counts over everything the host has recorded, without resetting, so an expected number is
    // the total since the start of the test. A matching command adds 1 because the bool is
    // converted to a number.
    size_t Notifications(UINT nCode) const
    {
        size_t n = 0;
        for (const CHostWnd::Command& command : m_host.commands)
            n += command.nId == kComboId && command.nCode == nCode;
        return n;
    }

    // The drop-down arrow at the right end of the selection field, on the screen.
    CPoint ArrowPoint()
    {
        // Index -1 asks for the height of the selection field rather than of a list item; half of
        // it plus 2 for the border is the middle of the arrow. The x position suits only a box
        // with its button on the right.
        CRect rect;
        m_combo.GetWindowRect(rect);
        return CPoint(rect.right - 6, rect.top + m_combo.GetItemHeight(-1) / 2 + 2);
    }

    // Asks the system for the handle instead of the combo object, so tests can compare it with the
    // list the object says it has subclassed. Null if the query fails.
    HWND ListWindow()
    {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        return ::GetComboBoxInfo(m_combo.GetSafeHwnd(), &info) ? info.hwndList : nullptr;
    }

    // The rectangle is in client coordinates of the list, as ClientPixel expects them;
    // ListItemPoint converts to the screen for clicks.
    CRect ListItemRect(int nIndex)
    {
        CRect rect;
        ::SendMessageW(ListWindow(), LB_GETITEMRECT, WPARAM(nIndex), LPARAM(&rect));
        return rect;
    }

    CPoint ListItemPoint(int nIndex)
    {
        CPoint point = ListItemRect(nIndex).CenterPoint();
        ::ClientToScreen(ListWindow(), &point);
        return point;
    }

    // RDW_UPDATENOW paints the box and its children before the call returns; pumping afterwards
    // lets messages still queued take effect before pixels are read.
    void Repaint()
    {
        m_combo.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        PumpFor(40);
    }

    // The selection field left of the drop button, in window coordinates.
    CRect FieldRect()
    {
        // The 3 pixels taken off each side keep border and inner frame out of the colour counts,
        // and stopping before the button keeps its arrow out. With the button on the left the
        // result would not be the field.
        CRect rect;
        m_combo.GetClientRect(rect);
        rect.DeflateRect(3, 3);
        rect.right = m_combo.GetDropButtonRect().left - 1;
        return rect;
    }

protected:
    CZUVIComboBox m_combo;
};
}  // namespace ComboBoxTest

using namespace ComboBoxTest;

// Starts without a selection, so the first Down lands on item 0. Each later step builds on the
// selection left by the one before.
TEST_F(ComboTest, KeysAndClicksChangeAndOpenItAndTheOwnerHears)
{
    CreateCombo(CBS_DROPDOWNLIST);
    m_combo.SetErrorMessage(L"Pick one", RGB(200, 0, 0));
    m_combo.SetFocus();
    Key(VK_DOWN);
    EXPECT_EQ(m_combo.GetCurSel(), 0);
    EXPECT_GE(Notifications(CBN_SELCHANGE), 1u);
    EXPECT_TRUE(m_combo.GetErrorMessage().IsEmpty());  // a new selection clears it

    // Two states are compared: the one the system reports and the flag the box keeps itself. Both
    // have to follow the opening, and the flag also the closing.
    Click(ArrowPoint());
    EXPECT_TRUE(m_combo.GetDroppedState());
    EXPECT_TRUE(m_combo.IsDroppedDownFlag());
    EXPECT_EQ(Notifications(CBN_DROPDOWN), 1u);
    // Down moves from item 0 to 1 and Return accepts it, which closes the list.
    Key(VK_DOWN);
    Key(VK_RETURN);
    EXPECT_FALSE(m_combo.IsDroppedDownFlag());
    EXPECT_EQ(Notifications(CBN_CLOSEUP), 1u);
    EXPECT_EQ(m_combo.GetCurSel(), 1);

    // The search matches the beginning of an item regardless of case, selects the hit and hands
    // back its full text. A miss gives a negative index and empties the string, which here still
    // holds Gamma from the first search.
    CString strFull;
    EXPECT_EQ(m_combo.FindAndSelect(L"gam", strFull), 2);
    EXPECT_EQ(strFull, L"Gamma");
    EXPECT_EQ(m_combo.GetCurSel(), 2);
    EXPECT_LT(m_combo.FindAndSelect(L"delta", strFull), 0);
    EXPECT_TRUE(strFull.IsEmpty());
}

TEST_F(ComboTest, ItemRecordsFollowTheList)
{
    CreateCombo(CBS_DROPDOWNLIST);
    // Marks Beta with an indent and Gamma as a separator, two different traits that can be told
    // apart after the items move. Index 3 is one past the end and yields null.
    m_combo.GetItemRecord(1)->m_nIndent = 5;
    m_combo.GetItemRecord(2)->m_bSeparator = TRUE;
    EXPECT_EQ(m_combo.GetItemRecord(3), nullptr);

    // Inserting at the front moves every item down by one: Beta goes from 1 to 2 and Gamma from 2
    // to 3, and their records must go along.
    m_combo.InsertString(0, L"Zero");
    EXPECT_EQ(m_combo.GetItemRecordOrDefault(2).m_nIndent, 5);
    EXPECT_TRUE(m_combo.GetItemRecordOrDefault(3).m_bSeparator);
    m_combo.AddString(L"Omega");  // an added item has no record
    EXPECT_EQ(m_combo.GetItemRecordOrDefault(4).m_nImage, -1);

    // Index 1 is now Alpha. Removing it brings Beta back to 1, while Zero at 0 still shows the
    // default indent.
    m_combo.DeleteString(1);
    EXPECT_EQ(m_combo.GetItemRecordOrDefault(1).m_nIndent, 5);
    EXPECT_EQ(m_combo.GetItemRecordOrDefault(0).m_nIndent, 0);

    // Emptying the list must drop the records too. Two items are added so that index 1, where
    // Beta's indent of 5 was kept, is in use again and would reveal a leftover.
    m_combo.ResetContent();
    m_combo.AddString(L"Again");
    m_combo.AddString(L"Again");
    EXPECT_EQ(m_combo.GetItemRecordOrDefault(1).m_nIndent, 0);
}

// A sorted box adds an item in the middle: the records stay with their items.
TEST_F(ComboTest, ItemRecordsStayWithTheirItemsWhenASortedBoxAddsBeforeThem)
{
    CreateCombo(CBS_DROPDOWNLIST | CBS_SORT);
    m_combo.ResetContent();
    for (LPCTSTR lpszText : {L"Bravo", L"Delta", L"Foxtrot"})
        m_combo.AddString(lpszText);
    m_combo.GetItemRecord(1)->m_bSeparator = TRUE;
    m_combo.GetItemRecord(2)->m_nIndent = 7;

    // Charlie sorts between Bravo and Delta, so Delta moves from 1 to 2 and Foxtrot from 2 to 3.
    // The position is asserted because an item added at the end would move nothing and prove
    // nothing.
    ASSERT_EQ(m_combo.AddString(L"Charlie"), 1);
    CString strText;
    // Items are identified by their text, not their index, so a record left behind on the wrong
    // item fails as well as one that was lost.
    for (int i = 0; i < m_combo.GetCount(); ++i)
    {
        m_combo.GetLBText(i, strText);
        SCOPED_TRACE(CStringA(strText).GetString());
        EXPECT_EQ(bool(m_combo.GetItemRecordOrDefault(i).m_bSeparator), strText == L"Delta");
        EXPECT_EQ(m_combo.GetItemRecordOrDefault(i).m_nIndent, strText == L"Foxtrot" ? 7 : 0);
    }
}

// CBS_DROPDOWN gives the box an edit child. Even without theme mode, setting a prompt attaches the
// library's edit object to that child, and messages set on the box are passed on to it.
TEST_F(ComboTest, PromptAndErrorMessageGoThroughTheEdit)
{
    CreateCombo(CBS_DROPDOWN);
    EXPECT_EQ(m_combo.GetEdit()->GetSafeHwnd(), nullptr);  // nothing asked for it yet
    m_combo.SetPrompt(L"Choose");
    ASSERT_NE(m_combo.GetEdit()->GetSafeHwnd(), nullptr);
    EXPECT_EQ(::GetParent(m_combo.GetEdit()->GetSafeHwnd()), m_combo.GetSafeHwnd());
    EXPECT_EQ(m_combo.GetEdit()->GetPrompt(), L"Choose");

    // The message is held in two places, the box and its edit. Typing one character must clear
    // both.
    m_combo.SetErrorMessage(L"Unknown", RGB(200, 0, 0));
    EXPECT_EQ(m_combo.GetEdit()->GetErrorMessage(), L"Unknown");
    m_combo.GetEdit()->SetFocus();
    Type(L"x");
    EXPECT_TRUE(m_combo.GetErrorMessage().IsEmpty());  // editing clears it
    EXPECT_TRUE(m_combo.GetEdit()->GetErrorMessage().IsEmpty());
}

TEST_F(ComboTest, F4AltDownAndTheArrowOpenItAndAClickOnAnItemSelectsIt)
{
    // Each way of opening is a function taking the fixture, so the loop can run the same checks on
    // all three and name the failing one in the trace.
    const struct
    {
        const char* name;
        std::function<void(ComboTest&)> open;
    } openers[] = {
        {"F4", [](ComboTest&) { Key(VK_F4); }},
        {"Alt+Down", [](ComboTest&) { AltKey(VK_DOWN); }},
        {"arrow click", [](ComboTest& test) { Click(test.ArrowPoint()); }},
    };
    CreateCombo(CBS_DROPDOWNLIST, TRUE);
    int nExpected = 0;
    for (const auto& opener : openers)
    {
        SCOPED_TRACE(opener.name);
        m_combo.SetFocus();
        opener.open(*this);
        ASSERT_TRUE(m_combo.GetDroppedState());
        EXPECT_TRUE(m_combo.IsDroppedDownFlag());
        // Picks 1, then 2, then 0, so each click chooses an item other than the current one and
        // the selection really changes every round.
        nExpected = (nExpected + 1) % 3;
        Click(ListItemPoint(nExpected));
        EXPECT_FALSE(m_combo.GetDroppedState());
        EXPECT_FALSE(m_combo.IsDroppedDownFlag());
        EXPECT_EQ(m_combo.GetCurSel(), nExpected);
    }
    // Totals over the three rounds: one opening and one closing each. For selection changes only a
    // lower bound is required.
    EXPECT_EQ(Notifications(CBN_DROPDOWN), 3u);
    EXPECT_EQ(Notifications(CBN_CLOSEUP), 3u);
    EXPECT_GE(Notifications(CBN_SELCHANGE), 3u);
}

TEST_F(ComboTest, ThemeModeSubclassesTheEditAndTheListAndTypingCompletesFromTheItems)
{
    CreateCombo(CBS_DROPDOWN | CBS_AUTOHSCROLL, TRUE);
    m_combo.EnableAutoComplete();
    CZUVIEdit* pEdit = m_combo.GetEdit();
    ASSERT_NE(pEdit->GetSafeHwnd(), nullptr);
    // The permanent handle map returns this very object only if it is attached to the window; a
    // temporary wrapper would not be found there.
    EXPECT_EQ(CWnd::FromHandlePermanent(pEdit->GetSafeHwnd()), pEdit);
    EXPECT_EQ(::GetParent(pEdit->GetSafeHwnd()), m_combo.GetSafeHwnd());
    EXPECT_TRUE(pEdit->IsVisualManagerStyle());
    EXPECT_EQ(m_combo.GetDropDownList().GetSafeHwnd(), ListWindow());

    // "ga" is completed to "Gamma" with characters 2 to 5 selected. That selection is what lets
    // the next key replace the suggested "mma" instead of being added after it.
    pEdit->SetFocus();
    Type(L"ga");
    CString strText;
    pEdit->GetWindowText(strText);
    EXPECT_EQ(strText, L"Gamma");
    int nStart = -1, nEnd = -1;
    pEdit->GetSel(nStart, nEnd);
    EXPECT_EQ(nStart, 2);
    EXPECT_EQ(nEnd, 5);

    // Typing over the completed part: text that no item begins stays as typed.
    Type(L"x");
    // The capital G comes from the completed item; the x has replaced the selected rest.
    pEdit->GetWindowText(strText);
    EXPECT_EQ(strText, L"Gax");

    // With the list open, the completed item is its selection.
    pEdit->SetWindowText(L"");
    Key(VK_F4);
    ASSERT_TRUE(m_combo.GetDroppedState());
    Type(L"b");
    pEdit->GetWindowText(strText);
    EXPECT_EQ(strText, L"Beta");
    EXPECT_EQ(m_combo.GetCurSel(), 1);
    Key(VK_ESCAPE);
}

TEST_F(ComboTest, HotTrackingLightsTheDropButtonWhileTheMouseIsOverIt)
{
    CreateCombo(CBS_DROPDOWNLIST, TRUE);
    Repaint();
    // Asserted not to be empty, since the mouse is sent to its centre and would otherwise miss the
    // button.
    const CRect rectButton = m_combo.GetDropButtonRect();
    ASSERT_FALSE(rectButton.IsRectEmpty());
    CPoint ptButton = rectButton.CenterPoint();
    m_combo.ClientToScreen(&ptButton);

    // Lighting the button takes the mouse capture, so the box still receives moves once the
    // pointer is outside and can put the light out. The second point, x = 300 in the host, lies to
    // the right of the box, which ends at 220.
    MoveMouse(ptButton);
    EXPECT_TRUE(m_combo.IsButtonHighlighted());
    EXPECT_EQ(::GetCapture(), m_combo.GetSafeHwnd());
    MoveMouse(HostToScreen(CPoint(300, 150)));
    EXPECT_FALSE(m_combo.IsButtonHighlighted());
    EXPECT_EQ(::GetCapture(), nullptr);

    // A press on the lit button opens the list and puts the light out.
    MoveMouse(ptButton);
    ASSERT_TRUE(m_combo.IsButtonHighlighted());
    Click(ptButton);
    EXPECT_TRUE(m_combo.GetDroppedState());
    EXPECT_FALSE(m_combo.IsButtonHighlighted());
    Key(VK_ESCAPE);
}

// Three states share one field, each hiding the one before: the error covers the prompt, and a
// selection removes both. Each has its own colour, so counting tinted pixels shows which one is
// drawn.
TEST_F(ComboTest, ThemedFieldShowsPromptThenErrorThenSelectionInTheirColours)
{
    CreateCombo(CBS_DROPDOWNLIST, TRUE);
    m_combo.SetPrompt(L"Choose one", kBlue);
    Repaint();
    EXPECT_GT(CountTintedPixels(m_combo, FieldRect(), kBlue), 0);

    m_combo.SetErrorMessage(L"Wrong", kRed);
    Repaint();
    EXPECT_GT(CountTintedPixels(m_combo, FieldRect(), kRed), 0);
    EXPECT_EQ(CountTintedPixels(m_combo, FieldRect(), kBlue), 0);

    m_combo.SetFocus();
    Key(VK_DOWN);
    m_host.SetFocus();  // a focused field is filled in the highlight colour
    Repaint();
    EXPECT_EQ(CountTintedPixels(m_combo, FieldRect(), kRed), 0);
    EXPECT_EQ(CountTintedPixels(m_combo, FieldRect(), kBlue), 0);

    // The theme's border outside, the inner frame in the bar highlight colour.
    EXPECT_EQ(WindowPixel(m_combo, 0, 8), ZUVIGlobalData.barDarkShadowColor);
    EXPECT_EQ(WindowPixel(m_combo, 1, 8), ZUVIGlobalData.barHighlightColor);
}

TEST_F(ComboTest, DisabledFieldDrawsItsTextInTheDisabledColour)
{
    CreateCombo(CBS_DROPDOWNLIST, TRUE);
    m_combo.SetCurSel(0);
    // Counting while enabled first shows that the text is there at all; otherwise finding no such
    // pixels after disabling would prove nothing.
    Repaint();
    const COLORREF clrEnabled = ZUVIGlobalData.windowTextColor;
    EXPECT_GT(CountWindowPixels(m_combo, FieldRect(), clrEnabled), 0);

    m_combo.EnableWindow(FALSE);
    Repaint();
    EXPECT_EQ(CountWindowPixels(m_combo, FieldRect(), clrEnabled), 0);
    EXPECT_GT(CountWindowPixels(m_combo, FieldRect(), ZUVIGlobalData.grayTextColor), 0);
}

TEST_F(ComboTest, RightAlignedBoxPutsItsButtonOnTheLeft)
{
    CreateCombo(CBS_DROPDOWNLIST, TRUE, WS_EX_RIGHT);
    Repaint();
    CRect rectClient;
    m_combo.GetClientRect(rectClient);
    // The button starts 2 pixels in, just inside border and frame, and ends in the left half of
    // the box.
    EXPECT_EQ(m_combo.GetDropButtonRect().left, 2);
    EXPECT_LT(m_combo.GetDropButtonRect().right, rectClient.CenterPoint().x);
}

TEST_F(ComboTest, OwnerDrawnItemsShowImagesIndentsAndSeparators)
{
    CreateCombo(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, TRUE);
    CZUVIToolBarImages& images = m_combo.GetImageStrip();
    images.SetImageSize(SIZE{16, 16});
    // The order fixes the image indexes used below: red is 0, green is 1.
    for (COLORREF clr : {kRed, kGreen})
    {
        HBITMAP hImage = SolidImage(clr);
        images.AddImage(hImage, TRUE);
        ::DeleteObject(hImage);
    }
    ASSERT_EQ(images.GetCount(), 2);
    constexpr int kIndent = 20;
    // A 16-pixel image with a spacing of 3 above and below needs at least 22 pixels of item
    // height. The field must be no lower than an item, as it shows the same image.
    m_combo.SetImageSize(CSize(16, 16), 3);
    m_combo.GetItemRecord(0)->m_nImage = 0;
    CZUVIComboBoxItemData* pSecond = m_combo.GetItemRecord(1);
    pSecond->m_nImage = 1;
    pSecond->m_nIndent = kIndent;
    pSecond->m_bSeparator = TRUE;
    EXPECT_GE(m_combo.GetItemHeight(0), 16 + 2 * 3);
    EXPECT_GE(m_combo.GetItemHeight(-1), m_combo.GetItemHeight(0));

    m_combo.SetFocus();
    Key(VK_F4);
    ASSERT_TRUE(m_combo.GetDroppedState());
    ASSERT_EQ(m_combo.GetDropDownList().GetSafeHwnd(), ListWindow());
    // The image starts at the text margin, so 8 pixels further is its middle column. The second
    // item is shifted by its indent of 20, hence green is expected there and not at the unshifted
    // position.
    const int nImageLeft = m_combo.GetTextMargin();
    const CRect rectFirst = ListItemRect(0);
    const CRect rectSecond = ListItemRect(1);
    const int yFirst = rectFirst.CenterPoint().y;
    const int ySecond = rectSecond.CenterPoint().y;
    EXPECT_EQ(ClientPixel(ListWindow(), nImageLeft + 8, yFirst), kRed);
    EXPECT_EQ(ClientPixel(ListWindow(), kIndent + nImageLeft + 8, ySecond), kGreen);
    EXPECT_NE(ClientPixel(ListWindow(), nImageLeft + 8, ySecond), kGreen);
    // The separator is a line on the top row of the item. It is sampled near the right edge, away
    // from image and text.
    EXPECT_EQ(ClientPixel(ListWindow(), rectSecond.right - 4, rectSecond.top), ZUVIGlobalData.barShadowColor);
    EXPECT_NE(ClientPixel(ListWindow(), rectFirst.right - 4, rectFirst.top), ZUVIGlobalData.barShadowColor);

    // The chosen item in the field: its image without indent, and no separator there.
    Click(ListItemPoint(1));
    ASSERT_EQ(m_combo.GetCurSel(), 1);
    Repaint();
    // Field coordinates include the frame, so the centre of the image is offset from its place in
    // a list item. The indent is left out on purpose.
    const CPoint ptFieldImage(2 + nImageLeft + 8, m_combo.GetItemHeight(-1) / 2 + 3);
    EXPECT_EQ(WindowPixel(m_combo, ptFieldImage.x, ptFieldImage.y), kGreen);
    EXPECT_EQ(CountWindowPixels(m_combo, CRect(6, 2, 60, 3), ZUVIGlobalData.barShadowColor), 0);

    // Disabled, the image is drawn half transparent over the field.
    m_combo.EnableWindow(FALSE);
    Repaint();
    const COLORREF clrFaded = WindowPixel(m_combo, ptFieldImage.x, ptFieldImage.y);
    EXPECT_NE(clrFaded, kGreen);
    // Half of pure green over white would be about (127, 255, 127), a lead of 128 over red; the
    // limit of 60 leaves room for other field colours.
    EXPECT_GT(GetGValue(clrFaded), GetRValue(clrFaded) + 60);
}

TEST_F(ComboTest, DroppedWidthFitsTheWidestItemWithinTheWorkArea)
{
    CreateCombo(CBS_DROPDOWNLIST);
    // The system keeps a dropped list at least as wide as the box.
    m_combo.SetWindowPos(nullptr, 0, 0, 10, 180, SWP_NOMOVE | SWP_NOZORDER);
    // What the width needs besides the text: both edges and a vertical scroll bar. With edges of 2
    // and a bar of 17 that is 21, still more than the 10-pixel box, so the box width does not hide
    // the result for the empty list.
    const int nMargin = 2 * ::GetSystemMetrics(SM_CXEDGE) + ::GetSystemMetrics(SM_CXVSCROLL);
    // Widest last: the system keeps a dropped list from narrowing again.
    m_combo.ResetContent();
    m_combo.AdjustDroppedWidth();
    EXPECT_EQ(m_combo.GetDroppedWidth(), nMargin);

    for (const wchar_t* lpszItem : {L"Alpha", L"Beta", L"Gamma"})
        m_combo.AddString(lpszItem);
    m_combo.AdjustDroppedWidth();
    const int nThreeItems = m_combo.GetDroppedWidth();
    EXPECT_GT(nThreeItems, nMargin);
    EXPECT_LT(nThreeItems, nMargin + 200);

    // 3000 wide letters exceed the work area, so the width must stop at exactly that limit.
    m_combo.AddString(CString(L'W', 3000));
    m_combo.AdjustDroppedWidth();
    RECT rectWork{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rectWork, 0);
    EXPECT_EQ(m_combo.GetDroppedWidth(), rectWork.right - rectWork.left);
}

TEST_F(ComboTest, ItemHeightFollowsTheFontAndTheSpacing)
{
    CreateCombo(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, TRUE);
    LOGFONTW lf{};
    lf.lfHeight = -30;
    wcscpy_s(lf.lfFaceName, L"Tahoma");
    CFont fontLarge;
    ASSERT_TRUE(fontLarge.CreateFontIndirect(&lf));
    // Measures the font independently of the box. The inner block ends the use of the device
    // context before the font is handed to the box.
    TEXTMETRICW tm{};
    {
        CClientDC dc(&m_combo);
        CZUVIObjectSelector font(dc);
        font.Select(&fontLarge);
        dc.GetTextMetrics(&tm);
    }
    const int nExpected = tm.tmHeight + ZUVIGlobalUtils.ScaleForDpi(4);
    m_combo.SetFont(&fontLarge);
    // Without an argument the height is the one the library computes; with index 0 it is the one
    // in force for the list items. Both must agree.
    EXPECT_EQ(m_combo.GetItemHeight(), nExpected);
    EXPECT_EQ(m_combo.GetItemHeight(0), nExpected);

    // The spacing counts above and below the text, so 3 adds 6.
    m_combo.SetItemSpacing(3);
    EXPECT_EQ(m_combo.GetItemHeight(), nExpected + 6);
    EXPECT_EQ(m_combo.GetItemHeight(0), nExpected + 6);
    // fontLarge is destroyed when the test body ends, before TearDown destroys the box, so the box
    // is first given a font that outlives it.
    m_combo.SetFont(&ZUVIGlobalData.regularFont);
}

TEST_F(ComboTest, DroppedListOfAThemedBoxHasTheThemesScrollBars)
{
    // Declared before the box is created, so that the theme is active for its whole life in this
    // test.
    const BarPaintingThemeScope theme(0x80);
    CreateCombo(CBS_DROPDOWNLIST, TRUE);
    // Together with the first three this makes 43 items, enough for the list to need a scroll bar.
    for (int i = 0; i < 40; ++i)
        m_combo.AddString(L"More");
    m_combo.SetFocus();
    Key(VK_F4);
    ASSERT_TRUE(m_combo.GetDroppedState());
    CZUVIDropDownListBox& list = m_combo.GetDropDownList();
    ASSERT_EQ(list.GetSafeHwnd(), ListWindow());

    CRect rectWindow, rectClient;
    list.GetWindowRect(rectWindow);
    list.GetClientRect(rectClient);
    list.ClientToScreen(rectClient);
    // The strip between the client area and the right border, in coordinates relative to the list
    // window's corner. The scroll bar lies outside the client area, so client coordinates could
    // not simply be used.
    const CRect rectBar(rectClient.right - rectWindow.left, rectClient.top - rectWindow.top, rectWindow.Width() - 1,
                        rectClient.bottom - rectWindow.top);
    EXPECT_GT(CountWindowPixels(list, rectBar, kBarThumb), 0);
    EXPECT_GT(CountWindowPixels(list, rectBar, kBarArrow), 0);

    // The lower arrow scrolls the list, which stays open.
    Click(rectWindow.TopLeft() + CSize(rectBar.CenterPoint().x, rectBar.bottom - 4));
    EXPECT_TRUE(m_combo.GetDroppedState());
    EXPECT_GT(list.GetTopIndex(), 0);

    Key(VK_ESCAPE);
    // The theme scope ends with the test body, ahead of TearDown, so the box is destroyed here
    // while the theme is still in place.
    m_combo.DestroyWindow();
}

TEST_F(ComboTest, OnAToolbarItemsArePixelShorterAndTheFieldKeepsItsHeight)
{
    constexpr DWORD kOwnerDrawn = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
    CreateCombo(kOwnerDrawn, TRUE);
    // Reference height of a box with the same style, font and theme mode whose parent is the plain
    // host. Only the parent differs in the second box.
    const int nOnDialog = m_combo.GetItemHeight();
    EXPECT_EQ(m_combo.GetItemHeight(0), nOnDialog);

    CZUVIToolBar toolBar;
    ASSERT_TRUE(toolBar.Create(&m_host));
    toolBar.SetWindowPos(nullptr, 0, 0, 300, 40, SWP_NOZORDER);
    CZUVIComboBox onBar;
    ASSERT_TRUE(onBar.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | kOwnerDrawn, CRect(2, 2, 150, 150), &toolBar, 7));
    onBar.SetFont(&ZUVIGlobalData.regularFont);
    onBar.AddString(L"Alpha");
    // Read before theme mode is switched on, because that switch shortens the items by one scaled
    // pixel and must leave the field alone.
    const int nFieldBefore = onBar.GetItemHeight(-1);
    onBar.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    EXPECT_EQ(onBar.GetItemHeight(), nOnDialog - ZUVIGlobalUtils.ScaleForDpi(1));
    EXPECT_EQ(onBar.GetItemHeight(0), nOnDialog - ZUVIGlobalUtils.ScaleForDpi(1));
    EXPECT_EQ(onBar.GetItemHeight(-1), nFieldBefore);
    // Both windows are destroyed here, the box before its parent toolbar, since the two objects
    // are locals and go before the fixture takes down the host.
    onBar.DestroyWindow();
    toolBar.DestroyWindow();
}
