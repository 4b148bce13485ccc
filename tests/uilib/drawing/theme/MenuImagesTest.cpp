/*
 * Draws the menu glyphs into in-memory bitmaps and checks their colour, cell size, position and
 * exact pixels. The glyph set is static and picks its images from the global colour depth and DPI
 * scale, so a test that changes those settings calls CleanUp(FALSE) before it asks for a size or
 * draws again. GlyphRows turns a drawn glyph into rows of characters, which are compared with
 * literal pictures, with the same glyph at another scale, or with their own mirror image.
 * GlyphSettings puts the changed settings back when a test ends, also when an ASSERT leaves it
 * early.
 */
#include "tests/uilib/drawing/TestDib.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "resources/uilib/uilib_res.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// The three colour bytes differ, so none of the grey glyph variants can be mistaken for untouched
// paper.
constexpr DWORD kGlyphPaper = 0x00336699;

// A DIB pixel holds red in bits 16 to 23, a COLORREF in bits 0 to 7, so the channels are taken
// apart before they are compared: pixel 0xC80000 matches RGB(200, 0, 0), which is 0x0000C8. Each
// channel may be off by 2.
bool NearColor(DWORD pixel, COLORREF color)
{
    return std::abs(int(BYTE(pixel >> 16)) - GetRValue(color)) <= 2 &&
           std::abs(int(BYTE(pixel >> 8)) - GetGValue(color)) <= 2 &&
           std::abs(int(BYTE(pixel)) - GetBValue(color)) <= 2;
}

// The radio dot's centre and the cell's corner after drawing it at (4, 4).
std::pair<DWORD, DWORD> DrawDot(int variant)
{
    DibDC target(20, 20);
    target.Fill(kGlyphPaper);
    // EXPECT and not ASSERT, because an ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(CZUVIMenuGlyphSet::DrawAt(&target.Cdc(), CZUVIMenuGlyphSet::Radio, CPoint(4, 4), variant));
    // The middle pixel of a 9-pixel cell is 4 in from its edge, so the dot's centre is at 4 + 4 =
    // 8.
    return {target.Pixel(8, 8) & 0xFFFFFF, target.Pixel(4, 4) & 0xFFFFFF};
}

// Settings of the global data changed for one test and put back after it.
class GlyphSettings
{
public:
    GlyphSettings() : m_bits(ZUVIGlobalData.bitsPerPixel), m_scale(ZUVIGlobalData.dpiScale) {}
    ~GlyphSettings()
    {
        ZUVIGlobalData.bitsPerPixel = m_bits;
        ZUVIGlobalData.dpiScale = m_scale;
        ZUVIGlobalData.allowAlphaImageSets = 1;
        // Has to follow the restored settings: the next use then loads glyphs for them, not those
        // of the test that ended. It also drops a recoloured variant, and lets later tests draw
        // again after the one that disables the set.
        CZUVIMenuGlyphSet::CleanUp(FALSE);
    }

private:
    int m_bits;
    double m_scale;
};

// A glyph of the set at its own size on white, a row of '#' (black), '.' (white) or '+' (anything
// between) for each pixel row.
std::vector<std::string> GlyphRows(int glyph)
{
    // The target is exactly one cell at the current scale, so the number and length of the rows
    // follow the DPI: 9, 11, 13 or 18.
    CSize size;
    CZUVIMenuGlyphSet::GetSize(&size);
    DibDC target(size.cx, size.cy);
    target.Fill(0xFFFFFF);
    EXPECT_TRUE(CZUVIMenuGlyphSet::DrawAt(&target.Cdc(), glyph, CPoint(0, 0)));
    std::vector<std::string> rows(size.cy);
    for (int y = 0; y < size.cy; ++y)
    {
        for (int x = 0; x < size.cx; ++x)
        {
            const DWORD pixel = target.Pixel(x, y) & 0xFFFFFF;
            // Only exact black and exact white count as whole pixels. A pixel blended by
            // antialiasing becomes '+', and so differs from a picture made of '#' and '.' alone.
            rows[y] += pixel == 0 ? '#' : pixel == 0xFFFFFF ? '.' : '+';
        }
    }
    return rows;
}

}  // namespace

TEST(MenuGlyphSet, EveryColourVariant)
{
    CZUVIMenuGlyphSet::CleanUp(FALSE);
    const struct
    {
        // The last row, 42, is no variant of the set and is expected to come out black like the
        // plain one.
        int variant;
        COLORREF color;
    } cases[] = {{CZUVIMenuGlyphSet::Plain, RGB(0, 0, 0)},
                 {CZUVIMenuGlyphSet::Gray, RGB(0x80, 0x80, 0x80)},
                 {CZUVIMenuGlyphSet::Silver, RGB(0xC0, 0xC0, 0xC0)},
                 {CZUVIMenuGlyphSet::White, RGB(255, 255, 255)},
                 {CZUVIMenuGlyphSet::DarkGray, RGB(0x48, 0x48, 0x48)},
                 {CZUVIMenuGlyphSet::Black, RGB(0, 0, 0)},
                 {42, RGB(0, 0, 0)}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.variant);
        const auto [dot, corner] = DrawDot(c.variant);
        EXPECT_TRUE(NearColor(dot, c.color)) << std::hex << dot;
        // The cell's corner must still be paper: the glyph is drawn through transparency, not as a
        // filled square.
        EXPECT_EQ(corner, kGlyphPaper);
    }
    CSize size;
    // GetSize returns the pointer it was given, so the result can be read in the same expression.
    EXPECT_EQ(*CZUVIMenuGlyphSet::GetSize(&size), CSize(9, 9));
    DibDC target(20, 20);
    // GlyphCount is one past the last glyph and is refused.
    EXPECT_FALSE(CZUVIMenuGlyphSet::DrawAt(&target.Cdc(), CZUVIMenuGlyphSet::GlyphCount, CPoint(0, 0)));
}

TEST(MenuGlyphSet, RecolouredVariant)
{
    GlyphSettings restore;
    // Only the named variant changes; Plain is drawn afterwards to show that it stays black.
    CZUVIMenuGlyphSet::Recolor(CZUVIMenuGlyphSet::Gray, RGB(200, 0, 0));
    EXPECT_TRUE(NearColor(DrawDot(CZUVIMenuGlyphSet::Gray).first, RGB(200, 0, 0)));
    EXPECT_TRUE(NearColor(DrawDot(CZUVIMenuGlyphSet::Plain).first, RGB(0, 0, 0)));
}

TEST(MenuGlyphSet, SizeForDpi)
{
    GlyphSettings restore;
    const struct
    {
        // Up to 200 % a cell size of its own exists for each listed step and the scale stays 1.0.
        // At 300 % the 18-pixel cell is enlarged by 1.5, giving 18 x 1.5 = 27 = 9 x 3. With 8-bit
        // colour, or with alpha image sets off, the 9-pixel low-colour bitmap is taken and the
        // scale carries the whole DPI factor.
        int allowAlpha, bits;
        double dpiScale;
        int cell;
        UINT fallback;
        double scale;
    } cases[] = {
        {1, 32, 1.0, 9, IDB_ZUVI_MENU_GLYPHS_9, 1.0},        {1, 32, 1.25, 11, IDB_ZUVI_MENU_GLYPHS_11, 1.0},
        {1, 32, 1.5, 13, IDB_ZUVI_MENU_GLYPHS_13, 1.0},      {1, 32, 2.0, 18, IDB_ZUVI_MENU_GLYPHS_18, 1.0},
        {1, 32, 3.0, 18, IDB_ZUVI_MENU_GLYPHS_18, 1.5},      {1, 8, 2.0, 9, IDB_ZUVI_MENU_GLYPHS_LOWCOLOR, 2.0},
        {0, 32, 1.0, 9, IDB_ZUVI_MENU_GLYPHS_LOWCOLOR, 1.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.allowAlpha << " " << c.bits << " " << c.dpiScale);
        // No CleanUp is needed between the cases, since GetSizeForDpi answers from the settings as
        // they are now and not from glyphs already loaded.
        ZUVIGlobalData.allowAlphaImageSets = c.allowAlpha;
        ZUVIGlobalData.bitsPerPixel = c.bits;
        ZUVIGlobalData.dpiScale = c.dpiScale;
        CSize size;
        // Zero is no expected answer in the table, so an output left unset shows up as a failure.
        UINT fallback = 0;
        double scale = 0;
        CZUVIMenuGlyphSet::GetSizeForDpi(&size, &fallback, &scale);
        EXPECT_EQ(size, CSize(c.cell, c.cell));
        EXPECT_EQ(fallback, c.fallback);
        EXPECT_DOUBLE_EQ(scale, c.scale);
    }
}

// The glyphs are the SVG sheet's cells at 9 x 9: the check mark's stroke, the close cross's diagonals.
TEST(MenuGlyphSet, GlyphsAreDrawnFromTheSvgSheet)
{
    CZUVIMenuGlyphSet::CleanUp(FALSE);
    CSize size;
    EXPECT_EQ(*CZUVIMenuGlyphSet::GetSize(&size), CSize(9, 9));
    const struct
    {
        int glyph;
        // Ink points must be black within NearColor's tolerance. Clear points must be the exact
        // paper colour, because nothing at all may be drawn there.
        POINT ink[2];
        POINT clear[2];
    } cases[] = {
        {CZUVIMenuGlyphSet::Check, {{3, 6}, {6, 3}}, {{1, 1}, {6, 6}}},
        {CZUVIMenuGlyphSet::Close, {{2, 2}, {6, 2}}, {{4, 1}, {1, 4}}},
        {CZUVIMenuGlyphSet::Minimize, {{2, 6}, {6, 7}}, {{4, 4}, {4, 1}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.glyph);
        // The target is as large as the cell and the glyph is drawn at (0, 0), so the points in
        // the table are cell coordinates.
        DibDC target(9, 9);
        target.Fill(kGlyphPaper);
        ASSERT_TRUE(CZUVIMenuGlyphSet::DrawAt(&target.Cdc(), c.glyph, CPoint(0, 0)));
        for (const POINT& p : c.ink)
            EXPECT_TRUE(NearColor(target.Pixel(p.x, p.y), RGB(0, 0, 0))) << p.x << "," << p.y;
        for (const POINT& p : c.clear)
            EXPECT_EQ(target.Pixel(p.x, p.y) & 0xFFFFFF, kGlyphPaper) << p.x << "," << p.y;
    }
}

TEST(MenuGlyphSet, TakesTheCellSizeOfTheScreenOrThePaletteBitmap)
{
    GlyphSettings restore;
    ZUVIGlobalData.dpiScale = 1.5;
    // The scale is set first and the set dropped afterwards, so that GetSize answers for 1.5 and
    // not for glyphs loaded earlier.
    CZUVIMenuGlyphSet::CleanUp(FALSE);
    CSize size;
    EXPECT_EQ(*CZUVIMenuGlyphSet::GetSize(&size), CSize(13, 13));
    DibDC target(20, 20);

    // a low colour depth takes the palette bitmap with magenta around the glyphs
    ZUVIGlobalData.bitsPerPixel = 8;
    CZUVIMenuGlyphSet::CleanUp(FALSE);
    // The scale is still 1.5, yet the cell is 9 and not 13: the palette bitmap has this one size.
    EXPECT_EQ(*CZUVIMenuGlyphSet::GetSize(&size), CSize(9, 9));
    target.Fill(kGlyphPaper);
    ASSERT_TRUE(CZUVIMenuGlyphSet::DrawAt(&target.Cdc(), CZUVIMenuGlyphSet::Radio, CPoint(0, 0)));
    // On this path the glyph takes the button text colour of the global data, not a fixed black.
    EXPECT_TRUE(NearColor(target.Pixel(4, 4), ZUVIGlobalData.buttonTextColor)) << std::hex << target.Pixel(4, 4);
    // The magenta around the glyph must be keyed out, leaving paper in the corner.
    EXPECT_EQ(target.Pixel(0, 0) & 0xFFFFFF, kGlyphPaper);
}

TEST(MenuGlyphSet, CentresWithTheOddPixelOnTheLeft)
{
    CZUVIMenuGlyphSet::CleanUp(FALSE);
    DibDC target(30, 30);
    target.Fill(kGlyphPaper);
    // the maximise frame's left edge is column 1 of its cell: cell at 11 in a 10-pixel rectangle from 10
    ASSERT_TRUE(CZUVIMenuGlyphSet::Draw(&target.Cdc(), CZUVIMenuGlyphSet::Maximize, CRect(10, 10, 20, 20)));
    // Half of the spare pixel, (10 - 9) / 2, is rounded up, so the cell starts at 11. Its empty
    // column 0 is then x = 11 and the frame's edge x = 12. With the cell at 10 the frame would
    // already show at 11. The two checks on column 15 say the same for the rows.
    EXPECT_EQ(target.Pixel(11, 15) & 0xFFFFFF, kGlyphPaper);
    EXPECT_TRUE(NearColor(target.Pixel(12, 15), RGB(0, 0, 0)));
    EXPECT_TRUE(NearColor(target.Pixel(15, 12), RGB(0, 0, 0)));
    EXPECT_EQ(target.Pixel(15, 11) & 0xFFFFFF, kGlyphPaper);
}

TEST(MenuGlyphSet, DisabledForGoodAfterCleanUp)
{
    GlyphSettings restore;
    CZUVIMenuGlyphSet::CleanUp(TRUE);
    // Starts at a size that isn't zero, so that (0, 0) proves GetSize wrote its answer even with
    // the set disabled.
    CSize size(5, 5);
    EXPECT_EQ(*CZUVIMenuGlyphSet::GetSize(&size), CSize(0, 0));
    EXPECT_FALSE(CZUVIMenuGlyphSet::Load());
    DibDC target(20, 20);
    EXPECT_FALSE(CZUVIMenuGlyphSet::Draw(&target.Cdc(), CZUVIMenuGlyphSet::Close, CRect(0, 0, 16, 16)));
    CZUVIToolBarImages strip;
    // A disabled set also refuses to build a strip in another colour, since there is no glyph
    // image to start from.
    EXPECT_FALSE(CZUVIMenuGlyphSet::MakeVariant(&strip, RGB(1, 2, 3)));
}

TEST(MenuGlyphSet, VariantForColour)
{
    const struct
    {
        COLORREF color;
        // Tells whether the colour is the background behind the glyph or the colour of the text
        // beside it, which turns the answer round: white text gives 3 but a white background 0,
        // and black text 0 but a black background 3. COLORREF(-1) gives 0 either way.
        BOOL background;
        int variant;
    } cases[] = {{COLORREF(-1), FALSE, 0},       {COLORREF(-1), TRUE, 0}, {RGB(0, 0, 0), FALSE, 0},
                 {RGB(255, 255, 255), FALSE, 3}, {RGB(0, 0, 0), TRUE, 3}, {RGB(255, 255, 255), TRUE, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CZUVIMenuGlyphSet::GetVariantForColor(c.color, c.background), c.variant)
            << std::hex << c.color << " " << c.background;
    // With drawing on glass switched on, the black background that gave 3 above gives 0. The flag
    // is static, so it is switched off again; EXPECT doesn't return, so that line is reached even
    // on failure.
    CZUVIToolBarImages::SetDrawOnGlass(TRUE);
    EXPECT_EQ(CZUVIMenuGlyphSet::GetVariantForColor(RGB(0, 0, 0), TRUE), 0);
    CZUVIToolBarImages::SetDrawOnGlass(FALSE);
}

// The pins, the bar ends' chevrons and the glyphs that broke up at 9 pixels, at the set's own size, pixel
// for pixel, all on the pixel grid (no half-covered pixels): the pins' needle, disc, neck and solid head,
// the pinned one pointing down; the chevrons two unbroken strokes each, pointing right for a
// horizontal bar and down for a vertical one.
TEST(MenuGlyphSet, PinsAndChevronsSitOnThePixelGrid)
{
    CZUVIMenuGlyphSet::CleanUp(FALSE);
    CSize size;
    // An ASSERT, because the loop below indexes nine rows and a cell of another size would run
    // past the end or compare the wrong picture.
    ASSERT_EQ(*CZUVIMenuGlyphSet::GetSize(&size), CSize(9, 9));
    const struct
    {
        int glyph;
        // Rows from top to bottom in the characters of GlyphRows. There is no '+' in the pictures,
        // so one blended pixel fails the row.
        const char* rows[9];
    } cases[] = {{CZUVIMenuGlyphSet::Pin,
                  {".........", "...#.....", "...#..##.", "...#####.", "########.", "...#####.", "...#..##.",
                   "...#.....", "........."}},
                 {CZUVIMenuGlyphSet::Pinned,
                  {".........", "..#####..", "..#####..", "...###...", "...###...", ".#######.", "....#....",
                   "....#....", "....#...."}},
                 {CZUVIMenuGlyphSet::MoreButtons,
                  {".........", ".........", ".##..##..", "..##..##.", "...##..##", "..##..##.", ".##..##..",
                   ".........", "........."}},
                 {CZUVIMenuGlyphSet::PageDown,
                  {".........", "..#...#..", "..##.##..", "...###...", "....#....", "..#...#..", "..##.##..",
                   "...###...", "....#...."}},
                 // the small triangles beside them (the customize arrows) as rows of 5, 3 and 1 pixels
                 {CZUVIMenuGlyphSet::ArrowDown,
                  {".........", ".........", ".........", "..#####..", "...###...", "....#....", ".........",
                   ".........", "........."}},
                 {CZUVIMenuGlyphSet::ArrowLeft,
                  {".........", ".........", ".....#...", "....##...", "...###...", "....##...", ".....#...",
                   ".........", "........."}},
                 {CZUVIMenuGlyphSet::ArrowRight,
                  {".........", ".........", "...#.....", "...##....", "...###...", "...##....", "...#.....",
                   ".........", "........."}},
                 // the crosses in one-pixel and three-pixel steps, the radio dot round on the middle pixel
                 {CZUVIMenuGlyphSet::CloseSmall,
                  {".........", ".........", "..#...#..", "...#.#...", "....#....", "...#.#...", "..#...#..",
                   ".........", "........."}},
                 {CZUVIMenuGlyphSet::CloseBold,
                  {".........", ".##...##.", ".###.###.", "..#####..", "...###...", "..#####..", ".###.###.",
                   ".##...##.", "........."}},
                 {CZUVIMenuGlyphSet::Radio,
                  {".........", ".........", "...###...", "..#####..", "..#####..", "..#####..", "...###...",
                   ".........", "........."}},
                 // the large triangles as rows of 7, 5, 3 and 1, one the other's mirror
                 {CZUVIMenuGlyphSet::ArrowDownLarge,
                  {".........", ".........", ".........", ".#######.", "..#####..", "...###...", "....#....",
                   ".........", "........."}},
                 {CZUVIMenuGlyphSet::ArrowUpLarge,
                  {".........", ".........", "....#....", "...###...", "..#####..", ".#######.", ".........",
                   ".........", "........."}},
                 // the ribbon's chevron in two-pixel steps, the arrow's head and shaft one pixel wide
                 {CZUVIMenuGlyphSet::ChevronUp,
                  {".........", ".........", "....#....", "...###...", "..##.##..", ".##...##.", ".#.....#.",
                   ".........", "........."}},
                 {CZUVIMenuGlyphSet::UpArrow,
                  {".........", "....#....", "...###...", "..#.#.#..", ".#..#..#.", "....#....", "....#....",
                   "....#....", "........."}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.glyph);
        const std::vector<std::string> rows = GlyphRows(c.glyph);
        for (int y = 0; y < 9; ++y)
            EXPECT_EQ(rows[y], c.rows[y]) << "row " << y;
    }
}

// Every glyph, at 9 pixels and at the 18-pixel set of 200 %: whole pixels only, the 18-pixel picture the
// 9-pixel one doubled, and a glyph symmetric about an axis the mirror of itself about the middle pixel's
// row or column (an off-centre dot or a lopsided triangle is not).
TEST(MenuGlyphSet, EveryGlyphIsWholePixelsAndSymmetricWhereItShouldBe)
{
    GlyphSettings restore;
    using G = CZUVIMenuGlyphSet;
    // Glyphs whose rows read the same backwards. Those that point up or down belong here, those
    // that point left or right in topBottom, and a few such as Close, Radio and Menu in both. A
    // glyph in neither list is checked for whole pixels and doubling only.
    const std::vector<int> leftRight = {G::ArrowDown,
                                        G::Minimize,
                                        G::Close,
                                        G::Maximize,
                                        G::ArrowUp,
                                        G::PageDown,
                                        G::CloseSmall,
                                        G::Radio,
                                        G::ArrowDownLarge,
                                        G::ArrowUpLarge,
                                        G::CustomizeArrowDown,
                                        G::ArrowsOutward,
                                        G::ArrowsInward,
                                        G::Customize,
                                        G::CloseBold,
                                        G::ChevronUp,
                                        G::ChevronDown,
                                        G::UpArrow,
                                        G::Menu,
                                        G::More,
                                        G::Home};
    const std::vector<int> topBottom = {G::ArrowRight,
                                        G::Close,
                                        G::ArrowLeft,
                                        G::CloseSmall,
                                        G::MoreButtons,
                                        G::Radio,
                                        G::ArrowRightLarge,
                                        G::ArrowLeftLarge,
                                        G::First,
                                        G::Last,
                                        G::ArrowRightTall,
                                        G::ArrowLeftTall,
                                        G::ArrowRightOutline,
                                        G::ArrowLeftOutline,
                                        G::ArrowLeftBar,
                                        G::ArrowRightBar,
                                        G::BlockArrowLeft,
                                        G::BlockArrowRight,
                                        G::LastPage,
                                        G::ArrowsOutward,
                                        G::CloseBold,
                                        G::LeftArrow,
                                        G::RightArrow,
                                        G::Menu,
                                        G::More};
    // Indexed by glyph number: the loop pushes them in order from 0, and the second pass looks
    // each one up again after the scale has changed.
    std::vector<std::vector<std::string>> small;
    CZUVIMenuGlyphSet::CleanUp(FALSE);
    for (int glyph = 0; glyph < G::GlyphCount; ++glyph)
        small.push_back(GlyphRows(glyph));
    // All the 9-pixel pictures are taken before this, because GlyphRows draws at whatever scale is
    // current.
    ZUVIGlobalData.dpiScale = 2.0;
    CZUVIMenuGlyphSet::CleanUp(FALSE);
    for (int glyph = 0; glyph < G::GlyphCount; ++glyph)
    {
        SCOPED_TRACE(glyph);
        const std::vector<std::string>& rows = small[glyph];
        const std::vector<std::string> large = GlyphRows(glyph);
        // Guards the reads of large[2 * y + 1] below, which go up to row 17.
        ASSERT_EQ(large.size(), 18u);
        for (int y = 0; y < 9; ++y)
        {
            EXPECT_EQ(rows[y].find('+'), std::string::npos) << "row " << y << " " << rows[y];
            // Each character is written twice and the row is expected twice: row 1 of "..#"
            // becomes "....##" in rows 2 and 3.
            std::string doubled;
            for (char pixel : rows[y])
                doubled += std::string(2, pixel);
            EXPECT_EQ(large[2 * y], doubled) << "row " << 2 * y;
            EXPECT_EQ(large[2 * y + 1], doubled) << "row " << 2 * y + 1;
        }
        // A copy, because std::reverse works in place and the unchanged rows are needed for the
        // comparison.
        std::vector<std::string> mirrored = rows;
        if (std::find(leftRight.begin(), leftRight.end(), glyph) != leftRight.end())
        {
            for (std::string& row : mirrored)
                std::reverse(row.begin(), row.end());
            EXPECT_EQ(mirrored, rows) << "left and right";
        }
        if (std::find(topBottom.begin(), topBottom.end(), glyph) != topBottom.end())
        {
            // Rows in reverse order make the picture upside down. With nine rows the axis is the
            // middle of row 4, so row 3 must equal row 5, and so on outward.
            EXPECT_EQ(std::vector<std::string>(rows.rbegin(), rows.rend()), rows) << "top and bottom";
        }
    }
}

// At 125 % and 150 % the cells (11 and 13 pixels) are no whole multiple of the glyphs' 9-pixel grid:
// every glyph is its 9-pixel picture pixel for pixel, centred, so that its strokes keep one width
// and no pixel is half covered.
TEST(MenuGlyphSet, GlyphsKeepTheirPixelsInTheCellsBetweenWholeScales)
{
    GlyphSettings restore;
    std::vector<std::vector<std::string>> small;
    // The 9-pixel pictures are collected first, before the scale is changed, and serve as the
    // expected content at both steps.
    CZUVIMenuGlyphSet::CleanUp(FALSE);
    for (int glyph = 0; glyph < CZUVIMenuGlyphSet::GlyphCount; ++glyph)
        small.push_back(GlyphRows(glyph));
    const struct
    {
        double scale;
        int cell;
    } steps[] = {{1.25, 11}, {1.5, 13}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.cell);
        ZUVIGlobalData.dpiScale = step.scale;
        CZUVIMenuGlyphSet::CleanUp(FALSE);
        // The cells are odd like the 9-pixel grid, so the margin comes out even on both sides: (11
        // - 9) / 2 = 1 and (13 - 9) / 2 = 2.
        const int inset = (step.cell - 9) / 2;
        const std::string blank(step.cell, '.');
        for (int glyph = 0; glyph < CZUVIMenuGlyphSet::GlyphCount; ++glyph)
        {
            SCOPED_TRACE(glyph);
            // Starts as an empty cell and has the 9 x 9 picture laid into its middle: at 13
            // pixels, row 0 of the glyph replaces columns 2 to 10 of row 2.
            std::vector<std::string> expected(step.cell, blank);
            for (int y = 0; y < 9; ++y)
                expected[inset + y].replace(inset, 9, small[glyph][y]);
            // The whole cell is compared, margin included, so a stretched stroke or a stray pixel
            // outside the 9 x 9 area fails too.
            EXPECT_EQ(expected, GlyphRows(glyph));
        }
    }
}
