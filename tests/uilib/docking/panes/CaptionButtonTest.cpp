// Caption buttons as plain objects: their glyphs by kind, their rectangles, what a hidden or empty
// button paints, and the menu button's menu.

#include "tests/uilib/docking/DockingTestSupport.h"

#include "uilib/docking/panes/ZUVICaptionButton.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"

#include <atomic>
#include <thread>

namespace caption_button_test
{
using Button = CZUVICaptionButton;
using G = CZUVIMenuGlyphSet;

// Paints a button into a white bitmap and gives the bitmap's pixels.
std::vector<COLORREF> Paint(Button& button, BOOL bMaximized = FALSE)
{
    // A DC for the whole screen, so that the bitmap made from it has the screen's colour format
    // and not the monochrome one of a fresh memory DC.
    CWindowDC screen(nullptr);
    CBitmap bitmap;
    EXPECT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 64, 64));
    CZUVIBitmapDC memory(HBITMAP(bitmap.GetSafeHandle()), screen.GetSafeHdc());
    // A new bitmap has no defined contents. The white ground is also what PaintedPixels compares
    // with.
    memory.Cdc().FillSolidRect(CRect(0, 0, 64, 64), RGB(255, 255, 255));
    button.OnDraw(&memory.Cdc(), TRUE, FALSE, bMaximized, FALSE);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 64; ++y)
    {
        for (int x = 0; x < 64; ++x)
            pixels.push_back(memory.Cdc().GetPixel(x, y));
    }
    return pixels;
}

// How many pixels the button changed.
int PaintedPixels(Button& button)
{
    // A pixel the button itself paints white counts as unchanged, so the result is good for
    // telling nothing from something, not as an exact area.
    const std::vector<COLORREF> pixels = Paint(button);
    return int(std::count_if(pixels.begin(), pixels.end(), [](COLORREF clr) { return clr != RGB(255, 255, 255); }));
}

TEST(CaptionButton, GlyphsFollowTheKindAndTheStateFlags)
{
    // Only the maximize and pin kinds are shown to depend on the flags; the close kinds give 5
    // with both flags set or both clear. Kinds without a picture, and unknown numbers such as 77,
    // give -1.
    const struct
    {
        UINT nHit;
        BOOL bA, bB;
        int nGlyph;
    } cases[] = {
        {Button::HitMaximize, TRUE, TRUE, 9},
        {Button::HitMaximize, TRUE, FALSE, 1},
        {Button::HitMaximize, FALSE, TRUE, 13},
        {Button::HitMaximize, FALSE, FALSE, 7},
        {Button::HitPin, FALSE, TRUE, 15},
        {Button::HitPin, TRUE, FALSE, 16},
        {Button::HitClose, FALSE, FALSE, 5},
        {Button::HitFloatingClose, TRUE, TRUE, 5},
        {Button::HitBack, FALSE, FALSE, 27},
        {Button::HitForward, FALSE, FALSE, 28},
        {Button::HitMenu, FALSE, FALSE, 13},
        {Button::HitFrameMaximize, FALSE, FALSE, 6},
        {Button::HitFrameMinimize, FALSE, FALSE, 4},
        {Button::HitFrameExtra, FALSE, FALSE, -1},
        {77, FALSE, FALSE, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Button(c.nHit, 0).GetGlyphIndex(c.bA, c.bB), c.nGlyph) << c.nHit << " " << c.bA << c.bB;

    // A scroll button knows only the four scroll directions, so HitClose gives -1 here although a
    // plain caption button gives 5 for it.
    const std::pair<UINT, int> scroll[] = {{Button::HitScrollUp, 24},
                                           {Button::HitScrollDown, 13},
                                           {Button::HitScrollLeft, 17},
                                           {Button::HitScrollRight, 14},
                                           {Button::HitClose, -1}};
    for (const auto& [nHit, nGlyph] : scroll)
        EXPECT_EQ(CZUVIDockingBarScrollButton(nHit).GetGlyphIndex(TRUE, TRUE), nGlyph) << nHit;
}

TEST(CaptionButton, HiddenOrEmptyButtonsHaveNoSizeAndPaintNothing)
{
    Button close(Button::HitClose, 0);
    // Only the corner is set; the size comes from the shared Button::GetSize().
    close.SetPosition(CPoint(4, 6));
    EXPECT_EQ(close.GetRect(), CRect(CPoint(4, 6), Button::GetSize()));
    EXPECT_GT(PaintedPixels(close), 0);
    close.m_bHidden = TRUE;
    EXPECT_EQ(close.GetRect().Size(), CSize(0, 0));
    EXPECT_EQ(PaintedPixels(close), 0);

    // Unlike a caption button, a scroll button has no size of its own, so it paints nothing until
    // SetRect gives it one.
    CZUVIDockingBarScrollButton scroll(Button::HitScrollDown);
    EXPECT_EQ(PaintedPixels(scroll), 0);
    scroll.SetRect(CRect(2, 2, 40, 14));
    EXPECT_GT(PaintedPixels(scroll), 0);

    // The pin's picture follows the state flag the owner passes.
    Button pin(Button::HitPin, 0);
    EXPECT_NE(Paint(pin, TRUE), Paint(pin, FALSE));
}

TEST(CaptionButton, MenuClosedWithoutAChoiceKeepsNoCommand)
{
    dockingtest::CDockingTestFrame frame;
    ASSERT_TRUE(frame.CreateFrame(CRect(80, 80, 480, 380)));
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 40001, L"First");
    CZUVICaptionMenuButton button;
    // A value no outcome here would produce, so the 0 checked below proves that ShowMenu wrote the
    // result itself.
    button.m_nMenuResult = 99;

    std::atomic<bool> done{false};
    // ShowMenu does not return while the menu is open, so Escape has to come from a second thread.
    // The first pause gives the menu time to open.
    std::thread hand(
        [&]
        {
            ::Sleep(400);
            editstest::SendKey(VK_ESCAPE);
            editstest::SendKey(VK_ESCAPE, KEYEVENTF_KEYUP);
            ::Sleep(200);
            done = true;
        });
    button.ShowMenu(menu.GetSafeHmenu(), &frame);
    // The thread uses locals of this test by reference, so it must end before they do.
    hand.join();
    EXPECT_EQ(button.m_nMenuResult, 0);
    EXPECT_FALSE(button.m_bPushed);
    EXPECT_FALSE(button.m_bMenuIsActive);
    frame.DestroyWindow();
}
}  // namespace caption_button_test
