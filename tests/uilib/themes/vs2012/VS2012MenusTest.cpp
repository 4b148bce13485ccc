// Popup menus of the Visual Studio 2012 family drawn on paper: the flat highlight and the outline of
// a disabled item, check marks in the palette's grey, checked-item boxes and borders of the 2012, 2013
// and 2019 classes, the tear-off bar's dotted grip and the scroll buttons.

#include "tests/uilib/themes/VS2012TestSupport.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace vs2012menus
{
using namespace vs2012test;
using VS2012MenusPaper = VS2012PaperTest<100, 40>;

// These bits go straight into a button's m_nStyle and can be combined: kChecked | kDisabled, for
// example, is 0x50000.
constexpr UINT kChecked = 0x10000;
constexpr UINT kDisabled = 0x40000;
constexpr UINT kCheckedMenuButton = 0x800000;

// Locked, so that an image other tests gave command 100 in the command manager stays out.
std::unique_ptr<CZUVIToolbarButton> Item(UINT nStyle, int nImage = -1)
{
    auto button = std::make_unique<CZUVIToolbarButton>(100, nImage, L"Item", FALSE, TRUE);
    // The style is assigned after construction, and an image index of -1 stands for an item
    // without an image. Tests that need one pass an index such as 3.
    button->m_nStyle = nStyle;
    return button;
}

int Area(const CRect& rect)
{
    // CRect excludes its right and bottom edges, so this is exactly the number of pixels a solid
    // fill covers. The tests compare it with a colour count to prove that a fill has no gaps.
    return rect.Width() * rect.Height();
}

TEST_F(VS2012MenusPaper, AHighlightedItemIsFilledTwoPixelsInAndADisabledOneOnlyOutlined)
{
    VS2012& t = Use(Class2012, VS2012::Dark);
    const CRect rect(10, 5, 90, 25);
    auto enabled = Item(0);
    COLORREF clrText = 0;
    t.OnHighlightMenuItem(&dc, enabled.get(), rect, clrText);
    CRect fill = rect;
    // The inset fill covers (12, 7) to (87, 22). No pixel in it may still be paper, while the
    // samples at (11, 6) and (88, 23), just outside two corners, must be.
    fill.DeflateRect(2, 2);
    EXPECT_EQ(CountColor(dib, kThemePaperColor, fill), 0);
    EXPECT_EQ(At(rect.left + 1, rect.top + 1), kThemePaperColor);
    EXPECT_EQ(At(rect.right - 2, rect.bottom - 2), kThemePaperColor);
    EXPECT_EQ(clrText, t.GetHighlightedMenuItemTextColor(enabled.get()));

    dib.Fill(kThemePaper);
    auto disabled = Item(kDisabled);
    t.OnHighlightMenuItem(&dc, disabled.get(), rect, clrText);
    // The outline of a disabled item runs one pixel inside the rectangle, through the same two
    // points that stay paper for an enabled item.
    EXPECT_EQ(At(rect.left + 1, rect.top + 1), t.m_clrMenuSeparator);
    EXPECT_EQ(At(rect.right - 2, rect.bottom - 2), t.m_clrMenuSeparator);
    EXPECT_EQ(At(rect.CenterPoint().x, rect.CenterPoint().y), kThemePaperColor);
    EXPECT_EQ(CountColor(dib, t.m_clrHighlight), 0);
}

TEST_F(VS2012MenusPaper, MenuTextIsTheBarTextOrTheDisabledGrey)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    EXPECT_EQ(t.GetMenuItemTextColor(nullptr, FALSE, FALSE), RGB(30, 30, 30));
    EXPECT_EQ(t.GetMenuItemTextColor(nullptr, TRUE, TRUE), t.m_clrTextDisabled);
}

TEST_F(VS2012MenusPaper, TheCheckMarkTakesThePalettesGrey)
{
    for (const auto& [style, grey] :
         {std::pair{VS2012::Light, RGB(113, 113, 113)}, std::pair{VS2012::Dark, RGB(153, 153, 153)}})
    {
        VS2012& t = Use(Class2012, style);
        dib.Fill(kThemePaper);
        auto item = Item(kChecked);
        t.OnDrawMenuCheck(&dc, item.get(), CRect(0, 0, 20, 20), FALSE, FALSE);
        // Pixels close to the grey count as well, and a handful is enough, so the test fixes the
        // colour of the mark but not its exact shape.
        EXPECT_GT(CountNear(dib, grey, CRect(0, 0, 20, 20)), 4) << style;
    }
}

TEST_F(VS2012MenusPaper, ACheckedItemWithoutImageGetsTwoOutlinesIn2012AndNoneIn2013)
{
    const CRect rect(10, 5, 30, 25);
    auto item = Item(kChecked | kCheckedMenuButton);
    Use(Class2012, VS2012::Light).OnDrawMenuImageRectBorder(&dc, item.get(), rect, 1);
    EXPECT_EQ(At(rect.left, rect.top), RGB(30, 30, 30));
    EXPECT_EQ(At(rect.left + 1, rect.top + 1), RGB(30, 30, 30));
    // The outlines lie on the rectangle's edge and one pixel further in. Paper at the third step
    // shows that there are two of them and that the box is not filled.
    EXPECT_EQ(At(rect.left + 2, rect.top + 2), kThemePaperColor);

    dib.Fill(kThemePaper);
    Use(Class2013, VS2012::Light).OnDrawMenuImageRectBorder(&dc, item.get(), rect, 1);
    // All 4000 pixels of the paper are counted, so a line drawn anywhere, even outside the item's
    // rectangle, would fail.
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 100 * 40);
}

TEST_F(VS2012MenusPaper, ACheckedItemWithAnImageIsOutlinedInThePressedColour)
{
    const CRect rect(10, 5, 30, 25);
    auto item = Item(kChecked, 3);
    VS2012& t = Use(Class2012, VS2012::Light);
    t.OnFillMenuImageRect(&dc, item.get(), rect, 2);
    t.OnDrawMenuImageRectBorder(&dc, item.get(), rect, 2);
    EXPECT_EQ(At(rect.left, rect.top), t.m_clrHighlightDn);
    // The fill is called before the border, as for a real item, yet the middle stays paper: in
    // this class and palette the pressed colour shows only as an outline.
    EXPECT_EQ(At(rect.CenterPoint().x, rect.CenterPoint().y), kThemePaperColor);
}

TEST_F(VS2012MenusPaper, The2013ClassFillsCheckedBoxesOutsideTheLightHighlight)
{
    const CRect rect(10, 5, 30, 25);
    CRect inner = rect;
    // The fill is expected one pixel inside the box, which makes 18 by 18 = 324 pixels. The corner
    // sample below confirms that the edge itself is left out.
    inner.DeflateRect(1, 1);
    auto item = Item(kChecked);

    Use(Class2013, VS2012::Light).OnFillMenuImageRect(&dc, item.get(), rect, 2);
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 100 * 40);

    VS2012& dark = Use(Class2013, VS2012::Dark);
    dark.OnFillMenuImageRect(&dc, item.get(), rect, 2);
    EXPECT_EQ(CountColor(dib, CZUVIDrawManager::ColorMakeLighter(dark.m_clrHighlight, 0.12), inner), Area(inner));
    EXPECT_EQ(At(rect.left, rect.top), kThemePaperColor);

    // The box is drawn again without clearing the paper, so the bar face must replace every pixel
    // of the lighter highlight before it.
    dark.OnFillMenuImageRect(&dc, item.get(), rect, 1);
    EXPECT_EQ(CountColor(dib, ZUVIGlobalData.barFaceColor, inner), Area(inner));

    dib.Fill(kThemePaper);
    auto disabled = Item(kChecked | kDisabled);
    dark.OnFillMenuImageRect(&dc, disabled.get(), rect, 1);
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 100 * 40);
}

TEST_F(VS2012MenusPaper, The2019BluePaletteHighlightsTheWholeItemInItsPaletteColour)
{
    VS2012& t = Use(Class2019, VS2012::Blue);
    const CRect rect(10, 5, 90, 25);
    auto item = Item(0);
    COLORREF clrText = 0;
    t.OnHighlightMenuItem(&dc, item.get(), rect, clrText);
    // The fill covers all 80 by 20 = 1600 pixels, edges included, where the 2012 class in the dark
    // palette stays two pixels inside.
    EXPECT_EQ(CountColor(dib, RGB(180, 200, 255), rect), Area(rect));
    EXPECT_EQ(clrText, ZUVIGlobalData.barTextColor);

    auto checked = Item(kChecked);
    t.OnFillMenuImageRect(&dc, checked.get(), CRect(0, 0, 10, 10), 2);
    // The corner and the middle are expected in different colours, so this box has an outline as
    // well as a fill.
    EXPECT_EQ(At(0, 0), RGB(249, 252, 255));
    EXPECT_EQ(At(5, 5), RGB(255, 248, 223));
}

// Runs of one colour along a row.
int RunsAlongRow(const TestDib& dib, int y, COLORREF color)
{
    int runs = 0;
    bool inside = false;
    for (int x = 0; x < dib.Width(); ++x)
    {
        const bool match = SampleColor(dib, x, y) == color;
        // A run is counted only where the colour begins, that is, on a match whose left neighbour
        // did not match. A row of red, red, blue, red holds two runs of red, and a colour that is
        // missing gives 0.
        runs += match && !inside;
        inside = match;
    }
    return runs;
}

TEST_F(VS2012MenusPaper, TheTearOffBarShowsSixDotsInTheAccentWhileActive)
{
    VS2012& t = Use(Class2012, VS2012::Light);
    const CRect bar(0, 0, 100, 10);
    t.OnDrawTearOffCaption(&dc, bar, TRUE);
    // Row 5 passes through the middle of the ten-pixel bar. Counting runs rather than pixels gives
    // the number of dots whatever their width on that row.
    EXPECT_EQ(RunsAlongRow(dib, 5, t.m_clrAccent), 6);
    EXPECT_EQ(At(0, 0), ZUVIGlobalData.barFaceColor);
    EXPECT_EQ(At(1, 5), ZUVIGlobalData.barFaceColor);
    // each dot fits its cell of 8 pixels less 2 at either side
    EXPECT_LE(CountColor(dib, t.m_clrAccent), 6 * 4 * 4);

    t.OnDrawTearOffCaption(&dc, bar, FALSE);
    // The inactive bar is drawn over the active one without clearing, so finding no accent shows
    // that the call repaints the background before its own dots.
    EXPECT_EQ(CountColor(dib, t.m_clrAccent), 0);
    EXPECT_EQ(RunsAlongRow(dib, 5, ZUVIGlobalData.barTextColor), 6);
}

TEST_F(VS2012MenusPaper, AHotScrollButtonIsHighlightedWithTheArrowOnTop)
{
    VS2012& t = Use(Class2012, VS2012::Dark);
    const CRect rect(0, 10, 100, 30);
    t.OnDrawMenuScrollButton(&dc, rect, TRUE, TRUE, FALSE, FALSE);
    // The highlight starts on row 9, one row above the rectangle, and its last row is 29. The
    // paper at row 30 shows that it does not reach further down.
    EXPECT_EQ(At(0, 9), t.m_clrHighlight);
    EXPECT_EQ(At(0, 29), t.m_clrHighlight);
    EXPECT_EQ(At(0, 30), kThemePaperColor);
    // The arrow is looked for after the highlight has been confirmed. If the fill were painted
    // last, the near-white pixels would be covered.
    EXPECT_GT(CountNear(dib, RGB(255, 255, 255), rect), 2);
}
}  // namespace vs2012menus
