// What the library button shows beside its text: images chosen by state, the numeric badge, the
// command link's arrow and note, and the tooltip that a hovering mouse brings up.
#include "uilib/controls/buttons/ZUVIButton.h"

#include "tests/uilib/controls/EditsTestSupport.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

using namespace editstest;

namespace button_images_test
{
constexpr UINT kButtonId = 300;
// Three clearly different colours let a pixel count tell which image or state was painted.
// kLinkHotColor also fills the hot image in the image tests and the opened chevron of the theme
// below.
constexpr COLORREF kImageColor = RGB(0, 0, 200);
constexpr COLORREF kLinkColor = RGB(200, 0, 0);
constexpr COLORREF kLinkHotColor = RGB(0, 160, 0);

// A theme whose command-link colours no system scheme uses.
class LinkColourTheme : public CZUVIVisualManager
{
    // The tests hand the theme to SetDefaultManager as a RUNTIME_CLASS, which needs this
    // declaration and its IMPLEMENT counterpart.
    DECLARE_DYNCREATE(LinkColourTheme)
public:
    COLORREF GetButtonTextColor(CZUVIButton*, BOOL bHot, BOOL) override { return bHot ? kLinkHotColor : kLinkColor; }
    // Fills the whole rectangle with one colour instead of drawing a glyph, so a test can demand
    // that every pixel of the chevron's area has the colour of the expected state.
    BOOL OnDrawExpandButton(CDC* pDC, CRect rect, BOOL bExpanded, BOOL, BOOL, BOOL) override
    {
        pDC->FillSolidRect(rect, bExpanded ? kLinkHotColor : kLinkColor);
        return TRUE;
    }
};
IMPLEMENT_DYNCREATE(LinkColourTheme, CZUVIVisualManager)

// A 24-bit square of one colour in a light-grey frame, which the button takes as transparent.
HBITMAP FramedSquare(int nSide, COLORREF clr)
{
    // The zeroed header leaves biCompression at BI_RGB, for which biSizeImage may stay 0. The
    // positive height set below makes the rows run bottom-up, which does not show because the
    // picture is symmetric.
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = nSide;
    bmi.bmiHeader.biHeight = nSide;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 24;
    void* pBits = nullptr;
    HBITMAP hBitmap = ::CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    HDC dc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, hBitmap);
    // The frame is two pixels wide on each side: a side of 20 leaves an inner square from 2 to 18,
    // that is 16 by 16 coloured pixels, and a side of 16 leaves 12 by 12.
    RECT all{0, 0, nSide, nSide}, inner{2, 2, nSide - 2, nSide - 2};
    HBRUSH grey = ::CreateSolidBrush(RGB(192, 192, 192)), fill = ::CreateSolidBrush(clr);
    ::FillRect(dc, &all, grey);
    ::FillRect(dc, &inner, fill);
    ::DeleteObject(grey);
    ::DeleteObject(fill);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    // The bitmap is no longer selected into any device context here, so the receiver can select it
    // into its own.
    return hBitmap;
}

// Counts the positions at which two pixel lists differ. Only the common length is compared, so
// both lists should come from rectangles of the same size.
int Differences(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b)
{
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        n += a[i] != b[i];
    return n;
}

// Puts a single button into the hosted window, and reads its pixels only after a forced repaint.
// The tests keep their buttons as locals, so each button object is gone before TearDown runs.
class ButtonImagesTest : public HostedTest
{
protected:
    void TearDown() override
    {
        // The theme is reset after every test, also after those that never changed it, so
        // LinkColourTheme cannot colour the buttons of the next test.
        HostedTest::TearDown();
        CZUVIVisualManager::SetDefaultManager(nullptr);
    }

    void Create(CZUVIButton& button, DWORD dwStyle, const CRect& rect, LPCTSTR lpszText)
    {
        // A failed assertion leaves only this helper, not the calling test: the lines below are
        // skipped, but the test goes on with a button that has no window.
        ASSERT_TRUE(button.Create(lpszText, WS_CHILD | WS_VISIBLE | WS_TABSTOP | dwStyle, rect, &m_host, kButtonId));
        button.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
        Repaint(button);
    }
    static void Repaint(CZUVIButton& button)
    {
        // Without arguments RedrawWindow invalidates and paints at once; the 30 ms of pumping then
        // let messages still queued be handled before a test reads pixels.
        button.RedrawWindow();
        PumpFor(30);
    }
    // Lies below every button these tests create, the lowest of which ends at y 140, so moving
    // here takes the mouse off them all.
    CPoint Away() { return HostToScreen(CPoint(380, 180)); }
};

TEST_F(ButtonImagesTest, AnImageAloneIsCentredAndGreyedWhenDisabled)
{
    CZUVIButton button;
    Create(button, BS_PUSHBUTTON, CRect(20, 20, 120, 60), L"");
    button.SetImageBitmaps(FramedSquare(20, kImageColor));
    EXPECT_EQ(button.GetImageSize(), CSize(20, 20));
    MoveMouse(Away());
    Repaint(button);

    // Without text the image sits in the middle of the whole button; its grey frame is not drawn.
    const CRect centreSquare(40, 10, 60, 30);
    // The client area is 100 by 40, so a 20-pixel image starts at (100 - 20) / 2 = 40 and (40 -
    // 20) / 2 = 10. Without its two-pixel frame the colour covers 42 to 58 by 12 to 28, and all
    // 256 pixels must have it.
    EXPECT_EQ(CountWindowPixels(button, CRect(42, 12, 58, 28), kImageColor), 16 * 16);
    EXPECT_EQ(CountWindowPixels(button, centreSquare, RGB(192, 192, 192)), 0);

    button.EnableWindow(FALSE);
    Repaint(button);
    EXPECT_EQ(CountWindowPixels(button, centreSquare, kImageColor), 0);
    // The disabled image must change colour, not vanish: the middle of the image still differs
    // from the bare face near the left edge.
    EXPECT_NE(WindowPixel(button, 50, 20), WindowPixel(button, 5, 20));
}

TEST_F(ButtonImagesTest, TheHotImageReplacesTheNormalOneUnderTheMouse)
{
    CZUVIButton button;
    Create(button, BS_PUSHBUTTON, CRect(20, 20, 160, 60), L"Save");
    button.m_nFlatStyle = CZUVIButton::BUTTONSTYLE_SEMIFLAT;  // tracks the mouse without a press
    button.SetImageBitmaps(FramedSquare(16, kImageColor), TRUE, FramedSquare(16, kLinkHotColor));
    MoveMouse(Away());
    Repaint(button);
    // With text the image stands left of it.
    const CRect leftBand(0, 0, 40, 40);
    // The 16-pixel image has 12 by 12 = 144 coloured pixels, so more than 100 means that nearly
    // all of it lies in the left band.
    EXPECT_GT(CountWindowPixels(button, leftBand, kImageColor), 100);

    // No Repaint follows this move: the button itself has to notice the mouse and show the other
    // image.
    MoveMouse(ClientCentre(button));
    ASSERT_TRUE(button.IsHighlighted());
    EXPECT_EQ(CountWindowPixels(button, leftBand, kImageColor), 0);
    EXPECT_GT(CountWindowPixels(button, leftBand, kLinkHotColor), 100);
}

TEST_F(ButtonImagesTest, SizeToContentMakesRoomForTheImageBesideOrAboveTheText)
{
    CZUVIButton button;
    Create(button, BS_PUSHBUTTON, CRect(20, 20, 300, 60), L"Save");
    // Measures the caption independently of the button, with the stock GUI font. The lambda's
    // scope restores the font and releases the device context before the button is resized.
    const CSize text = [&]
    {
        CClientDC dc(&button);
        CZUVIObjectSelector font(dc, ::GetStockObject(DEFAULT_GUI_FONT));
        return dc.GetTextExtent(CString(L"Save"));
    }();
    const int h = button.GetImageHorzMargin(), v = button.GetVertMargin();
    button.SetImageBitmaps(FramedSquare(20, kImageColor));
    // For a caption of 24 by 13 and margins h = 10 and v = 5, the image beside the text gives 10 +
    // 20 + 24 + 10 = 64 by 20 + 10 = 30. With the image above, the width is 24 + 20 = 44 and the
    // height 20 + 15 + 13 = 48, the third v separating image and text.
    EXPECT_EQ(button.SizeToContent(TRUE), CSize(h + 20 + text.cx + h, std::max(20, int(text.cy)) + 2 * v));
    button.m_bTopImage = TRUE;
    EXPECT_EQ(button.SizeToContent(), CSize(std::max(20, int(text.cx)) + 2 * h, 20 + 3 * v + text.cy));
    CRect rect;
    // The returned size alone would not show that the window was resized, so the call without TRUE
    // is also checked against the real window rectangle.
    button.GetWindowRect(rect);
    EXPECT_EQ(rect.Size(), CSize(std::max(20, int(text.cx)) + 2 * h, 20 + 3 * v + text.cy));
}

TEST_F(ButtonImagesTest, WrappedTextSitsAtTheBottomOfATallMultiLineButton)
{
    CZUVIButton button;
    Create(button, BS_PUSHBUTTON | BS_MULTILINE | BS_BOTTOM, CRect(20, 20, 100, 140),
           L"A caption that wraps onto lines");
    MoveMouse(Away());
    Repaint(button);
    const COLORREF text = ZUVIGlobalData.buttonTextColor;
    // The client area is 80 by 120, so y 60 halves it: the upper half must hold no text pixel and
    // the lower half the whole caption. The 6-pixel inset keeps the frame out of the count.
    EXPECT_EQ(CountWindowPixels(button, CRect(6, 6, 74, 60), text), 0);
    EXPECT_GT(CountWindowPixels(button, CRect(6, 60, 74, 114), text), 20);
}

TEST_F(ButtonImagesTest, ImagesComeFromSvgPngOrBitmapResourcesAndThroughButtonMessages)
{
    // The navigation glyphs are an SVG sheet of six 16-pixel cells.
    HBITMAP hSvg = CZUVIButton::LoadButtonImageResource(IDB_ZUVI_NAVIGATION_GLYPHS, FALSE);
    ASSERT_NE(hSvg, nullptr);
    BITMAP bm{};
    ::GetObjectW(hSvg, sizeof bm, &bm);
    EXPECT_EQ(CSize(bm.bmWidth, bm.bmHeight), CSize(96, 16));
    ::DeleteObject(hSvg);
    // Id 0 and an id without a resource both give a null handle, not some substitute image.
    EXPECT_EQ(CZUVIButton::LoadButtonImageResource(0, FALSE), nullptr);
    EXPECT_EQ(CZUVIButton::LoadButtonImageResource(4242, FALSE), nullptr);

    CZUVIButton button;
    Create(button, BS_PUSHBUTTON, CRect(20, 20, 120, 60), L"Go");
    button.SetImage(IDB_ZUVI_BADGES);
    // The size is that of the whole sheet, not of one cell in it.
    EXPECT_EQ(button.GetImageSize(), CSize(132, 12));

    HBITMAP hSquare = FramedSquare(12, kImageColor);
    button.SendMessage(BM_SETIMAGE, IMAGE_BITMAP, LPARAM(hSquare));
    EXPECT_EQ(button.GetImageSize(), CSize(12, 12));
    // Only a non-null handle is asked for, not the very handle that was set. The 7 below is none
    // of the IMAGE_ types, and such a request must yield 0.
    EXPECT_NE(button.SendMessage(BM_GETIMAGE, IMAGE_BITMAP), 0);
    EXPECT_EQ(button.SendMessage(BM_GETIMAGE, 7), 0);
    ::DeleteObject(hSquare);  // the caller's, as the platform button leaves it
}

TEST_F(ButtonImagesTest, ABadgeIsDrawnTopRightOnPushButtonsOnly)
{
    CZUVIButton push, check;
    Create(push, BS_PUSHBUTTON, CRect(20, 20, 140, 70), L"Inbox");
    Create(check, BS_AUTOCHECKBOX, CRect(20, 90, 140, 140), L"Check");
    MoveMouse(Away());
    // On a client area of 120 by 50, one rectangle covers the top right corner and the other the
    // opposite one, which the badge must leave alone. The pictures taken here, before any badge is
    // set, are what the later ones are compared with.
    const CRect corner(90, 0, 120, 25), lowerLeft(0, 25, 30, 50);
    const auto pushCorner = WindowPixels(push, corner), pushLowerLeft = WindowPixels(push, lowerLeft);
    const auto checkCorner = WindowPixels(check, corner);

    // A badge number of 0 must look the same as no badge at all.
    for (CZUVIButton* pButton : {&push, &check})
    {
        pButton->SetBadgeNumber(0);
        Repaint(*pButton);
    }
    EXPECT_EQ(WindowPixels(push, corner), pushCorner);

    push.SetBadgeNumber(3);
    check.SetBadgeNumber(3);
    Repaint(push);
    Repaint(check);
    // The corner has 30 by 25 = 750 pixels; more than 30 changed ones mean a visible mark and not
    // a stray pixel.
    EXPECT_GT(Differences(WindowPixels(push, corner), pushCorner), 30);
    EXPECT_EQ(WindowPixels(push, lowerLeft), pushLowerLeft);
    EXPECT_EQ(WindowPixels(check, corner), checkCorner);
}

TEST_F(ButtonImagesTest, ACommandLinkDrawsItsArrowCaptionAndNoteInTheThemeColours)
{
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(LinkColourTheme));
    CZUVIButton link;
    Create(link, BS_COMMANDLINK, CRect(10, 10, 330, 90), L"Check the addresses");
    ASSERT_TRUE(link.IsCommandLink());
    // The window's type bits say owner-drawn although BS_COMMANDLINK was asked for, so the kind of
    // button cannot be read back from the style; IsCommandLink has to be used.
    EXPECT_EQ(link.GetStyle() & BS_TYPEMASK, DWORD(BS_OWNERDRAW));
    EXPECT_TRUE(link.SendMessage(BCM_SETNOTE, 0, LPARAM(L"Every address of the list is asked for")));
    MoveMouse(Away());
    Repaint(link);

    const int h = link.GetImageHorzMargin(), v = link.GetVertMargin();
    const CSize image = link.GetImageSize();
    // No image was set, so this is the size of the arrow that the command link brings along. The
    // arrow rectangle below relies on it.
    ASSERT_EQ(image, CSize(16, 16));
    // The arrow beside the first line, the caption right of it and the note below the caption.
    const CRect arrow(2 + h / 2, 2 + v, 2 + h / 2 + 16, 2 + 2 * v + 16);
    const CRect caption(arrow.right, 2, 320, 18);
    const CRect note(arrow.right, 20, 320, 76);
    EXPECT_GT(CountTintedPixels(link, arrow, kLinkColor), 15);
    EXPECT_GT(CountTintedPixels(link, caption, kLinkColor), 30);
    EXPECT_GT(CountTintedPixels(link, note, kLinkColor), 30);

    // Under the mouse the arrow and the text take the hot colour.
    link.m_nFlatStyle = CZUVIButton::BUTTONSTYLE_SEMIFLAT;
    MoveMouse(ClientCentre(link));
    ASSERT_TRUE(link.IsHighlighted());
    EXPECT_EQ(CountTintedPixels(link, arrow, kLinkColor), 0);
    EXPECT_GT(CountTintedPixels(link, arrow, kLinkHotColor), 15);
}

TEST_F(ButtonImagesTest, AnExpandButtonIsDrawnAsTheThemesChevronByItsState)
{
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(LinkColourTheme));
    CZUVIButton expand;
    // Set before Create, so that the very first painting already takes the expand button's path.
    expand.m_bExpandButton = TRUE;
    Create(expand, BS_AUTOCHECKBOX, CRect(20, 20, 180, 50), L"More");
    const CSize glyph = CZUVIVisualManager::GetCurrentManager()->GetExpandButtonSize();
    // The button is 30 high, so its middle is at 15. The rectangle leaves out one row at the top
    // and one at the bottom: a glyph 10 high gives 15 - 5 + 1 = 11 to 15 + 5 - 1 = 19, or 8 rows.
    const CRect rectGlyph(0, 15 - glyph.cy / 2 + 1, glyph.cx, 15 + glyph.cy / 2 - 1);
    MoveMouse(Away());
    EXPECT_EQ(CountWindowPixels(expand, rectGlyph, kLinkColor), rectGlyph.Width() * rectGlyph.Height());
    // The click toggles the check box underneath, and its check state reaches the theme as
    // bExpanded, which turns the filled area to the hot colour.
    Click(ClientCentre(expand));
    MoveMouse(Away());
    EXPECT_EQ(expand.GetCheck(), BST_CHECKED);
    EXPECT_EQ(CountWindowPixels(expand, rectGlyph, kLinkHotColor), rectGlyph.Width() * rectGlyph.Height());
}

TEST_F(ButtonImagesTest, NoteMessagesAnswerOnlyForCommandLinks)
{
    CZUVIButton link, push;
    Create(link, BS_COMMANDLINK, CRect(10, 10, 200, 60), L"Link");
    Create(push, BS_PUSHBUTTON, CRect(10, 70, 200, 100), L"Push");
    const CString note = L"Second line";
    EXPECT_TRUE(link.SendMessage(BCM_SETNOTE, 0, LPARAM(note.GetString())));
    EXPECT_FALSE(push.SendMessage(BCM_SETNOTE, 0, LPARAM(note.GetString())));
    // The length leaves out the terminating null: 11 for "Second line", and 0 for a button that is
    // no command link.
    EXPECT_EQ(link.SendMessage(BCM_GETNOTELENGTH), note.GetLength());
    EXPECT_EQ(push.SendMessage(BCM_GETNOTELENGTH), 0);

    // The count goes in as the buffer's size in characters, terminator included. A size of 12 just
    // fits the 11 characters; 11 yields "Second lin" with FALSE, and 4 yields "Sec". On such a
    // failure the count comes back as the 12 that are needed, and on success it is unchanged.
    const struct
    {
        DWORD count;
        BOOL result;
        DWORD countAfter;
        LPCWSTR text;
    } cases[] = {
        {64, TRUE, 64, L"Second line"},
        {DWORD(note.GetLength() + 1), TRUE, DWORD(note.GetLength() + 1), L"Second line"},
        {DWORD(note.GetLength()), FALSE, DWORD(note.GetLength() + 1), L"Second lin"},
        {4, FALSE, DWORD(note.GetLength() + 1), L"Sec"},
    };
    for (const auto& c : cases)
    {
        // The initial text shows up in the comparison if the button writes nothing into the
        // buffer.
        wchar_t buffer[64] = L"untouched";
        DWORD count = c.count;
        EXPECT_EQ(link.SendMessage(BCM_GETNOTE, WPARAM(&count), LPARAM(buffer)), c.result) << c.count;
        EXPECT_EQ(count, c.countAfter) << c.count;
        EXPECT_STREQ(buffer, c.text) << c.count;
    }
    DWORD count = 64;
    EXPECT_FALSE(link.SendMessage(BCM_GETNOTE, WPARAM(&count), 0));
    wchar_t buffer[64] = {};
    EXPECT_FALSE(push.SendMessage(BCM_GETNOTE, WPARAM(&count), LPARAM(buffer)));

    // The shield replaces the arrow; own images replace both until the shield is set again.
    EXPECT_TRUE(link.SendMessage(BCM_SETSHIELD, 0, TRUE));
    // The shield is as large as the arrow, so this checks the size only and does not tell the two
    // apart.
    EXPECT_EQ(link.GetImageSize(), CSize(16, 16));
    EXPECT_FALSE(push.SendMessage(BCM_SETSHIELD, 0, TRUE));
    link.SetImageBitmaps(FramedSquare(24, kImageColor));
    EXPECT_EQ(link.GetImageSize(), CSize(24, 24));
    // A change of theme must not bring the built-in 16-pixel image back over the one set by the
    // caller.
    link.SendMessage(RUVO_CHANGEVISUALMANAGER);
    EXPECT_EQ(link.GetImageSize(), CSize(24, 24));
}

TEST_F(ButtonImagesTest, HoveringShowsTheTooltipUntilItIsTakenAway)
{
    CZUVIButton button;
    Create(button, BS_PUSHBUTTON, CRect(20, 20, 140, 60), L"Start");
    button.SetTooltip(L"Start checking", L"Every address is asked for");
    ASSERT_NE(button.GetToolTipCtrl(), nullptr);
    const HWND tip = button.GetToolTipCtrl()->GetSafeHwnd();
    MoveMouse(Away());
    MoveMouse(ClientCentre(button));
    // A second, slightly different point gives the button a further mouse move while the mouse is
    // already inside.
    MoveMouse(ClientCentre(button) + CPoint(2, 1));
    const auto shown = [tip]
    {
        PumpFor(50);
        return ::IsWindowVisible(tip) != FALSE;
    };
    bool visible = false;
    // Each try pumps for 50 ms, so the tooltip has about three seconds to appear, and the loop
    // ends as soon as it does.
    for (int i = 0; i < 60 && !visible; ++i)
        visible = shown();
    EXPECT_TRUE(visible);
    wchar_t text[64] = {};
    TTTOOLINFOW info{sizeof info};
    // The tooltip control copies its text into a buffer that the caller supplies, so one must be
    // set before the message is sent.
    info.lpszText = text;
    ::SendMessageW(tip, TTM_GETCURRENTTOOLW, 0, LPARAM(&info));
    EXPECT_STREQ(text, L"Start checking");

    // No text: the tooltip stays away on the next hover.
    button.SetTooltip(nullptr);
    MoveMouse(Away());
    PumpFor(100);
    MoveMouse(ClientCentre(button));
    // An absence cannot be polled for, so the test waits one fixed stretch. The kept handle may be
    // used even if the tooltip window is gone, since IsWindowVisible is then false as well.
    PumpFor(1500);
    EXPECT_FALSE(::IsWindowVisible(tip));
}

TEST_F(ButtonImagesTest, AClippedCaptionBecomesTheTooltipUntilItFits)
{
    CZUVIButton button;
    Create(button, BS_PUSHBUTTON, CRect(20, 20, 70, 50), L"A caption far too long for the button");
    button.EnableAutoTooltip();
    // From 50 to 60 pixels wide the caption is still cut off, and the tooltip is read after both a
    // resize and a repaint.
    button.SetWindowPos(nullptr, 0, 0, 60, 30, SWP_NOMOVE | SWP_NOZORDER);
    Repaint(button);
    EXPECT_EQ(button.GetTooltip(), CString(L"A caption far too long for the button"));

    // A width of 370 leaves about 10 pixels for each of the caption's 37 characters, so it fits
    // and the tooltip text must be emptied again.
    button.SetWindowPos(nullptr, 0, 0, 370, 30, SWP_NOMOVE | SWP_NOZORDER);
    Repaint(button);
    EXPECT_TRUE(button.GetTooltip().IsEmpty());
}
}  // namespace button_images_test
