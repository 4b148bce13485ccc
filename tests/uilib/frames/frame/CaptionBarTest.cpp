// The caption bar as a real bar of a real frame: its row layout, the clicks it reports to the frame
// (real mouse input), its close button, and what accessibility clients and tooltips see.

#include "tests/uilib/bars/BarsTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/frame/ZUVICaptionBar.h"

#include <gtest/gtest.h>

namespace caption_bar_test
{
// The bar under test is created in a frame, given its content, and laid out by PlaceBar before its
// rectangles are read. Tests then compare these rectangles, send real mouse input to their
// centres, or query the bar's accessibility methods. Commands and registered messages end in the
// frame, which records them for the checks. How links are drawn is judged from pixels read back
// from the window. SetUp makes only the frame, because each test chooses between a caption bar and
// a message bar itself.
constexpr UINT kBarId = 0xE807;
constexpr UINT kButtonCommand = 40100;

// A caption bar placed at a fixed client rectangle of the test frame.
class CaptionBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 760, 360)));
        frame.states[kButtonCommand] = {};
    }

    void TearDown() override
    {
        // Tests that create the bar several times have already destroyed it, so a missing window
        // is normal here.
        if (bar.GetSafeHwnd() != nullptr)
            bar.DestroyWindow();
        frame.DestroyWindow();
    }

    // A height of -1 fixes none and leaves it to the bar; other values are kept whatever the
    // content.
    void CreateBar(BOOL bMessageBar = FALSE, int nHeight = -1)
    {
        ASSERT_TRUE(
            bar.Create(WS_CHILD | WS_VISIBLE | CZUVIBaseControlBar::AlignTop, &frame, kBarId, nHeight, bMessageBar));
    }

    // Places the bar at the top of the frame's client area, as wide as it, at its own height.
    void PlaceBar(int nWidth = 600)
    {
        // The layout is recalculated first because GetHeight is read for the window's size on the
        // next line.
        bar.RecalcLayout();
        bar.SetWindowPos(nullptr, 0, 0, nWidth, bar.GetHeight(), SWP_NOZORDER | SWP_NOACTIVATE);
        bar.UpdateWindow();
        editstest::PumpFor(50);
    }

    // Mouse helpers and accHitTest take screen coordinates, while the bar reports its parts in
    // client coordinates.
    CPoint ScreenPoint(const CRect& rectClient) const
    {
        CPoint point = rectClient.CenterPoint();
        bar.ClientToScreen(&point);
        return point;
    }

    barstest::CBarsTestFrame frame;
    CZUVICaptionBar bar;
};

HICON SampleIcon()
{
    // LR_SHARED leaves the icon with the system, so the tests must not destroy it. The size of 32
    // is the one the layout test expects for the image.
    return static_cast<HICON>(::LoadImage(nullptr, IDI_INFORMATION, IMAGE_ICON, 32, 32, LR_SHARED));
}

TEST_F(CaptionBarTest, LeftAlignedImageButtonAndTextSitLeftToRightSeparatedByTheSpacing)
{
    CreateBar();
    bar.SetIcon(SampleIcon());
    bar.SetButton(L"Options", kButtonCommand);
    bar.SetText(L"Your list was saved.");
    PlaceBar();

    // The spacing of 4 is scaled for the display. At 96 DPI the image spans 4 to 36, the button
    // starts at 40, and the text starts 4 after the button ends.
    const int nSpacing = ZUVIGlobalUtils.ScaleForDpi(4);
    const CRect rectImage = bar.GetImageRect();
    const CRect rectButton = bar.GetButtonRect();
    const CRect rectText = bar.GetTextRect();
    EXPECT_EQ(rectImage.left, nSpacing);
    EXPECT_EQ(rectImage.Width(), 32);
    EXPECT_EQ(rectButton.left, rectImage.right + nSpacing);
    EXPECT_EQ(rectText.left, rectButton.right + nSpacing);
    EXPECT_FALSE(bar.IsTextTruncated());
}

TEST_F(CaptionBarTest, AFixedHeightHoldsWhateverTheContentAndAMessageBarAddsItsMargins)
{
    const int nMessageMargin = CZUVIVisualManager::GetCurrentManager()->GetMessageBarMargin();
    struct Case
    {
        BOOL bMessageBar;
        int nExpected;
    };
    // The 32-pixel icon and the large font would need more than 30, so the fixed height is really
    // put to the test. A message bar adds its margin twice, above and below.
    for (const Case& c : {Case{FALSE, 30}, Case{TRUE, 30 + 2 * nMessageMargin}})
    {
        CreateBar(c.bMessageBar, 30);
        bar.SetIcon(SampleIcon());
        bar.SetText(L"Tall content");
        bar.SetLargeFont();
        PlaceBar();
        EXPECT_EQ(bar.GetHeight(), c.nExpected) << "message bar " << c.bMessageBar;
        // The same object is created again in the next round, which needs its window gone first.
        bar.DestroyWindow();
    }
}

TEST_F(CaptionBarTest, AMessageBarHasNoBorderStripsWhileACaptionBarTakesThemOffTheClientArea)
{
    for (BOOL bMessageBar : {FALSE, TRUE})
    {
        CreateBar(bMessageBar);
        bar.SetText(L"Message");
        PlaceBar();
        CRect rectWindow;
        CRect rectClient;
        bar.GetWindowRect(rectWindow);
        bar.GetClientRect(rectClient);
        // One strip above and one below, so at 96 DPI a caption bar loses 8 pixels of client
        // height.
        const int nBorders = bMessageBar ? 0 : 2 * ZUVIGlobalUtils.ScaleForDpi(4);
        EXPECT_EQ(rectWindow.Height() - rectClient.Height(), nBorders) << "message bar " << bMessageBar;
        // Only the message bar has a close button; in a caption bar its rectangle is empty.
        EXPECT_EQ(bar.GetCloseButtonRect().IsRectEmpty(), !bMessageBar);
        bar.DestroyWindow();
    }
}

TEST_F(CaptionBarTest, InAMessageBarALeftButtonFollowsTheTextAndNeverPassesTheRightMargin)
{
    CreateBar(TRUE);
    bar.SetButton(L"Fix", kButtonCommand);
    bar.SetText(L"Short");
    PlaceBar();
    EXPECT_GT(bar.GetButtonRect().left, bar.GetTextRect().right);

    bar.SetText(L"A much longer message that needs far more room than this narrow bar has to offer at all");
    // The bar is laid out again at half its width, where the text gives way: it is cut off so that
    // the button still ends before the close button.
    PlaceBar(300);
    EXPECT_LE(bar.GetButtonRect().right, bar.GetCloseButtonRect().left);
    EXPECT_TRUE(bar.IsTextTruncated());
}

TEST_F(CaptionBarTest, AButtonThatDoesNotFitBesideTheImageDisappears)
{
    CreateBar();
    bar.SetIcon(SampleIcon());
    bar.SetButton(L"A very wide button caption indeed", kButtonCommand);
    bar.SetButtonToolTip(L"Tip");
    // At 96 DPI the image and its spacing take 40 of the 120 pixels, too little being left for
    // this caption.
    PlaceBar(120);
    EXPECT_TRUE(bar.GetButtonRect().IsRectEmpty());
    // Starting from -1 shows that the call wrote the count. The dropped button is not offered to
    // accessibility clients either.
    long nChildren = -1;
    ASSERT_EQ(bar.get_accChildCount(&nChildren), S_OK);
    EXPECT_EQ(nChildren, 0);
}

TEST_F(CaptionBarTest, AnOrdinaryButtonSendsItsCommandOnReleaseOverItOnly)
{
    CreateBar();
    bar.SetButton(L"Apply", kButtonCommand, CZUVICaptionBar::AlignLeft, FALSE);
    bar.SetText(L"Changes pending");
    PlaceBar();
    const CPoint ptButton = ScreenPoint(bar.GetButtonRect());

    editstest::MoveMouse(ptButton);
    editstest::Press(ptButton);
    EXPECT_TRUE(frame.commands.empty()) << "nothing on press";
    editstest::Release(ptButton);
    EXPECT_EQ(frame.commands, std::vector<UINT>{kButtonCommand});

    frame.commands.clear();
    editstest::MoveMouse(ptButton);
    editstest::Press(ptButton);
    // The press stays on the button but the mouse is moved over the text before release, which
    // cancels the click.
    editstest::Drag(ptButton, ScreenPoint(bar.GetTextRect()));
    editstest::Release(ScreenPoint(bar.GetTextRect()));
    EXPECT_TRUE(frame.commands.empty()) << "released outside the button";
}

TEST_F(CaptionBarTest, ADropDownButtonSendsItsCommandOnPressAndNothingOnRelease)
{
    CreateBar();
    bar.SetButton(L"Menu", kButtonCommand, CZUVICaptionBar::AlignLeft, TRUE);
    PlaceBar();
    const CPoint ptButton = ScreenPoint(bar.GetButtonRect());
    editstest::MoveMouse(ptButton);
    editstest::Press(ptButton);
    // The command is already there while the mouse button is still down; the release below must
    // leave the count at one.
    EXPECT_EQ(frame.commands, std::vector<UINT>{kButtonCommand});
    editstest::Release(ptButton);
    EXPECT_EQ(frame.commands.size(), 1u);
}

TEST_F(CaptionBarTest, AClickedHyperlinkIsReportedByItsIndexAmongTheLinks)
{
    CreateBar();
    // A pair of \a characters encloses each link, giving "one" index 0 and "two" index 1.
    bar.SetText(L"Read \aone\a or \atwo\a now");
    PlaceBar();
    bar.RedrawWindow();
    editstest::PumpFor(50);
    ASSERT_EQ(bar.GetHyperlinkRects().size(), 2u);

    const CPoint ptSecond = ScreenPoint(bar.GetHyperlinkRects()[1]);
    editstest::MoveMouse(ptSecond);
    editstest::Click(ptSecond);
    // The index travels with the message, so checking that 0 was not sent rules out a report for
    // the wrong link.
    EXPECT_TRUE(frame.WasSent(RUVO_ON_CLICK_CAPTIONBAR_HYPERLINK, 1));
    EXPECT_FALSE(frame.WasSent(RUVO_ON_CLICK_CAPTIONBAR_HYPERLINK, 0));
}

// The largest share of a row of the rectangle drawn in another colour than its top-left pixel.
double FullestRow(HWND hWnd, const CRect& rect)
{
    HDC hdc = ::GetDC(hWnd);
    // The corner pixel serves as the background colour, so it must be free of text.
    const COLORREF clrBack = ::GetPixel(hdc, rect.left, rect.top);
    double dFullest = 0;
    for (int y = rect.top; y < rect.bottom; y++)
    {
        int nInk = 0;
        for (int x = rect.left; x < rect.right; x++)
            nInk += ::GetPixel(hdc, x, y) != clrBack ? 1 : 0;
        // The share tells an underline from letters: a line of 36 pixels in a rectangle 40 wide
        // gives 0.9, while a row crossing only letters gives much less. The lower limit of 1
        // avoids dividing by zero for an empty width.
        dFullest = std::max(dFullest, double(nInk) / std::max(1, int(rect.Width())));
    }
    ::ReleaseDC(hWnd, hdc);
    return dFullest;
}

TEST_F(CaptionBarTest, HyperlinksAreUnderlinedExceptTheOneUnderTheMouse)
{
    CreateBar();
    bar.SetText(L"Open \alog\a");
    PlaceBar();
    bar.RedrawWindow();
    editstest::PumpFor(50);
    ASSERT_EQ(bar.GetHyperlinkRects().size(), 1u);
    const CRect rectLink = bar.GetHyperlinkRects()[0];
    // The underline ends with the last letter, short of the advance that the link's rectangle spans.
    EXPECT_GT(FullestRow(bar.GetSafeHwnd(), rectLink), 0.75) << "an underline spans the link";

    // With the mouse on the link the bar paints it hot, and the same measurement is repeated on
    // the same rectangle.
    editstest::MoveMouse(ScreenPoint(rectLink));
    bar.UpdateWindow();
    editstest::PumpFor(50);
    EXPECT_LT(FullestRow(bar.GetSafeHwnd(), rectLink), 0.75) << "the hot link has no underline";
}

// The rightmost column of the rectangle drawn in another colour than its top-left pixel, or -1.
int RightmostInk(HWND hWnd, const CRect& rect)
{
    HDC hdc = ::GetDC(hWnd);
    const COLORREF clrBack = ::GetPixel(hdc, rect.left, rect.top);
    int nRight = -1;
    // Columns are scanned from the right, and the first one with ink ends both loops: the break
    // leaves the inner loop and nRight, no longer negative, stops the outer one.
    for (int x = rect.right - 1; x >= rect.left && nRight < 0; x--)
        for (int y = rect.top; y < rect.bottom; y++)
            if (::GetPixel(hdc, x, y) != clrBack)
            {
                nRight = x;
                break;
            }
    ::ReleaseDC(hWnd, hdc);
    return nRight;
}

// A link's underline ends with its last letter, where the font's advances may run on further.
TEST_F(CaptionBarTest, ALinksUnderlineEndsWithItsLastLetter)
{
    CreateBar(TRUE);
    bar.SetText(L"Open \aMove this file\a now");
    PlaceBar();
    bar.RedrawWindow();
    editstest::PumpFor(50);
    ASSERT_EQ(bar.GetHyperlinkRects().size(), 1u);
    const CRect rectLink = bar.GetHyperlinkRects()[0];
    const int nUnderlinedEnd = RightmostInk(bar.GetSafeHwnd(), rectLink);
    EXPECT_GT(FullestRow(bar.GetSafeHwnd(), rectLink), 0.8) << "an underline runs under the link";

    editstest::MoveMouse(ScreenPoint(rectLink));
    bar.UpdateWindow();
    editstest::PumpFor(50);
    // The hot link has lost its underline, so this second measurement finds the end of the letters
    // alone.
    const int nLettersEnd = RightmostInk(bar.GetSafeHwnd(), rectLink);
    // A reading of -1 or one near the left edge would mean that hardly any text was drawn, which
    // would make the comparison below worthless.
    ASSERT_GT(nLettersEnd, rectLink.left + 20);
    EXPECT_LE(nUnderlinedEnd, nLettersEnd);
}

TEST_F(CaptionBarTest, TheCloseButtonOfAMessageBarHidesIt)
{
    CreateBar(TRUE);
    bar.SetText(L"Update available");
    PlaceBar();
    const CPoint ptClose = ScreenPoint(bar.GetCloseButtonRect());
    editstest::MoveMouse(ptClose);
    editstest::Click(ptClose);
    editstest::PumpFor(100);
    // The bar is hidden and not destroyed, so TearDown still finds its window.
    EXPECT_FALSE(bar.IsWindowVisible());
}

TEST_F(CaptionBarTest, AccessibilitySeesTheTextWithoutMarkersAndEachElementByKind)
{
    CreateBar(TRUE);
    bar.SetButton(L"Open", kButtonCommand, CZUVICaptionBar::AlignRight, TRUE);
    // The \a pair marks a link and the \b pair another kind of marked text; neither marker may
    // reach the accessible value.
    bar.SetText(L"See \athe log\a and \bnote\b this");
    PlaceBar();
    bar.RedrawWindow();
    editstest::PumpFor(50);

    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR bstrValue = nullptr;
    ASSERT_EQ(bar.get_accValue(self, &bstrValue), S_OK);
    EXPECT_STREQ(bstrValue, L"See the log and note this");
    ::SysFreeString(bstrValue);

    long nChildren = 0;
    ASSERT_EQ(bar.get_accChildCount(&nChildren), S_OK);
    // Children are numbered from 1 in this order, and the text between \b markers is not a child
    // of its own.
    EXPECT_EQ(nChildren, 3) << "button, close button, one hyperlink";

    struct Expected
    {
        long nChild;
        LPCWSTR lpszName;
        long nRole;
    };
    // The first role is a drop-down because SetButton received TRUE as its last argument.
    for (const Expected& e : {Expected{1, L"Open", ROLE_SYSTEM_BUTTONDROPDOWN},
                              Expected{2, L"Close", ROLE_SYSTEM_PUSHBUTTON}, Expected{3, L"the log", ROLE_SYSTEM_LINK}})
    {
        VARIANT child{};
        child.vt = VT_I4;
        child.lVal = e.nChild;
        BSTR bstrName = nullptr;
        ASSERT_EQ(bar.get_accName(child, &bstrName), S_OK);
        EXPECT_STREQ(bstrName, e.lpszName);
        ::SysFreeString(bstrName);
        VARIANT role{};
        ASSERT_EQ(bar.get_accRole(child, &role), S_OK);
        EXPECT_EQ(role.lVal, e.nRole) << e.lpszName;
    }

    VARIANT hit{};
    const CPoint ptLink = ScreenPoint(bar.GetHyperlinkRects()[0]);
    ASSERT_EQ(bar.accHitTest(ptLink.x, ptLink.y, &hit), S_OK);
    // The hit test answers with the same child number under which the link's name and role were
    // read.
    EXPECT_EQ(hit.lVal, 3);

    VARIANT text{};
    // A child is identified by an integer variant, so a string variant must be rejected as an
    // invalid argument.
    text.vt = VT_BSTR;
    EXPECT_EQ(bar.accDoDefaultAction(text), E_INVALIDARG);
}
}  // namespace caption_bar_test
