// The Office XP theme's tints on Outlook bar buttons, ribbon scroll buttons, recent file items,
// colour palette boxes, the planner's time line and the caption bar's message area; breadcrumb ink;
// the ribbon caption's document tab colours; tasks pane group captions; the tasks pane's floating frame.

#include "tests/uilib/themes/XPThemeTestSupport.h"
#include "uilib/docking/floating/ZUVITaskPaneMiniFrameWnd.h"
#include "uilib/docking/taskspane/ZUVITasksPane.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/ribbon/backstage/ZUVIRecentFileButton.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITab.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategoryScroll.h"

#include <functional>

#include <gtest/gtest.h>

namespace xpparts
{
using XP = CZUVIVisualManagerXP;
using PartsPaper = xptest::XPPaperTest<120, 80>;

// A part drawn at (10, 10, 70, 40), the colour expected inside it (clear of any glyph) and on its
// bottom edge.
struct TintCase
{
    const char* name;
    // A std::function, since some cases capture the scroll button or the recent file item by
    // reference.
    std::function<void(XP&, CDC&)> draw;
    // The expected colours are functions of the theme, so a case can name a theme member, a global
    // or a system colour, and the value is read when the case is checked.
    std::function<COLORREF(const XP&)> inside;
    std::function<COLORREF(const XP&)> edge;
};

COLORREF Highlight(const XP& t)
{
    return t.m_clrHighlight;
}
COLORREF HighlightDn(const XP& t)
{
    return t.m_clrHighlightDn;
}
COLORREF HighlightBorder(const XP& t)
{
    return t.m_clrHighlightBorder;
}
// Expected where the theme must draw nothing.
COLORREF Paper(const XP&)
{
    return kThemePaperColor;
}

// Right and bottom are exclusive, so the last column is 69 and the last row 39.
const CRect kPart(10, 10, 70, 40);

// Runs each case on fresh paper and samples the same three points. The planner's rectangle ends at
// 39 and not 40 because its line lies on the row at rect.bottom, which brings it to the row where
// the other parts have their bottom edge.
TEST_F(PartsPaper, HotAndPressedPartsTakeTheThemesTints)
{
    CZUVIRibbonCategoryScroll scroll;
    // With the bottom lifted from 41 to 40, the button's frame ends on row 39 like the other
    // parts.
    scroll.SetRect(CRect(10, 10, 70, 41));  // the theme lifts the bottom by a pixel
    CZUVIRecentFileButton recent;
    recent.SetRect(kPart);
    const TintCase cases[] = {
        {"Outlook bar button at rest",
         [](XP& t, CDC& dc) { t.OnDrawOutlookBarButton(&dc, kPart, nullptr, FALSE, FALSE, FALSE); }, Paper, Paper},
        {"hot Outlook bar button",
         [](XP& t, CDC& dc) { t.OnDrawOutlookBarButton(&dc, kPart, nullptr, TRUE, FALSE, FALSE); }, Highlight,
         Highlight},
        {"pressed Outlook bar button",
         [](XP& t, CDC& dc) { t.OnDrawOutlookBarButton(&dc, kPart, nullptr, TRUE, TRUE, FALSE); }, HighlightDn,
         HighlightDn},
        {"category scroll button at rest",
         [&](XP& t, CDC& dc)
         {
             // The cases share this one button, so its state is set before each drawing.
             scroll.SetHighlighted(FALSE);
             t.OnDrawRibbonCategoryScroll(&dc, &scroll);
         },
         [](const XP&) { return xptest::BrushColor(ZUVIGlobalData.barFaceBrush); }, HighlightBorder},
        {"hot category scroll button",
         [&](XP& t, CDC& dc)
         {
             scroll.SetHighlighted(TRUE);
             t.OnDrawRibbonCategoryScroll(&dc, &scroll);
         },
         Highlight, HighlightBorder},
        {"recent file item with the focus",
         [&](XP& t, CDC& dc)
         {
             recent.SetFocused(TRUE);
             // Starts as FALSE, so TRUE afterwards can come only from the theme.
             BOOL bDarkText = FALSE;
             EXPECT_EQ(t.OnFillRibbonRecentFileButton(&dc, &recent, &bDarkText), kNoColor);
             EXPECT_TRUE(bDarkText);
             t.OnDrawRibbonRecentFileButtonBorder(&dc, &recent);
         },
         Highlight, HighlightBorder},
        {"recent file item at rest",
         [&](XP& t, CDC& dc)
         {
             // Takes back the focus that the case before gave to the shared item.
             recent.SetFocused(FALSE);
             // The dark text flag is optional: this caller passes null.
             t.OnFillRibbonRecentFileButton(&dc, &recent, nullptr);
             t.OnDrawRibbonRecentFileButtonBorder(&dc, &recent);
         },
         Paper, Paper},
        {"planner time line", [](XP& t, CDC& dc) { t.OnDrawPlannerTimeLine(&dc, nullptr, CRect(10, 10, 70, 39)); },
         Highlight, [](const XP& t) { return t.m_clrSeparator; }},
        {"caption bar message area", [](XP& t, CDC& dc) { t.OnDrawCaptionBarInfoArea(&dc, nullptr, kPart); },
         [](const XP&) { return ::GetSysColor(COLOR_INFOBK); },
         [](const XP&) { return ZUVIGlobalData.barShadowColor; }},
    };
    for (const TintCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        dib.Fill(kThemePaper);
        c.draw(theme, dc);
        // Four pixels in from the corner: past the frame, and away from a glyph in the middle.
        EXPECT_EQ(At(14, 14), c.inside(theme));
        // the planner's line lies along the bottom; the others' frames round the whole part
        EXPECT_EQ(At(40, 39), c.edge(theme));
        EXPECT_EQ(At(70, 25), kThemePaperColor) << "nothing beyond the part";
    }
}

// The button is drawn hot, with the same arguments as the hot case above, so the colour depth of 8
// bits is what makes the difference.
TEST_F(PartsPaper, BelowNineBitsTheOutlookBarButtonIsTheBaseOne)
{
    xptest::ScopedScheme lowColour(xptest::kClassic, 8);
    EXPECT_EQ(theme.OnDrawOutlookBarButton(&dc, kPart, nullptr, TRUE, FALSE, FALSE), ZUVIGlobalData.barTextColor);
    EXPECT_EQ(At(40, 25), xptest::BrushColor(ZUVIGlobalData.barFaceBrush)) << "no tint, the bar face";
}

TEST_F(PartsPaper, AHotPaletteBoxIsTintedAroundItsColourAndSharesItsColumnLines)
{
    // A fixed grey that does not depend on the colour scheme.
    constexpr COLORREF kLine = RGB(197, 197, 197);
    const COLORREF red = RGB(200, 0, 0);
    // Of the four flags at the end, the third makes the box hot; the first, set in the second call
    // below, makes it the first of its column.
    theme.OnDrawRibbonColorPaletteBox(&dc, nullptr, nullptr, red, kPart, FALSE, FALSE, TRUE, FALSE);
    EXPECT_EQ(At(40, 25), red);
    // Row 10 is the frame and row 11 the tint, before the box's own colour begins.
    EXPECT_EQ(At(40, 11), theme.m_clrHighlight) << "the tint shows round the colour";
    EXPECT_EQ(At(40, 10), theme.m_clrHighlightBorder) << "the hot box frame";

    dib.Fill(kThemePaper);
    // Unlike the hot box, this one has no tint: its colour reaches down to row 39, the last row of
    // the part.
    theme.OnDrawRibbonColorPaletteBox(&dc, nullptr, nullptr, red, kPart, TRUE, FALSE, FALSE, FALSE);
    EXPECT_EQ(At(10, 25), kLine);
    EXPECT_EQ(At(69, 25), kLine);
    EXPECT_EQ(At(40, 10), kLine) << "a column's first box has a top line";
    EXPECT_EQ(At(40, 39), red) << "and leaves its bottom line to the next box";
}

// Both entries are in the hot state and differ in the colour passed: kNoColor gives black, while
// green stays green. The arrow and the overflow mark are checked against the same table.
TEST_F(PartsPaper, MarkedBreadcrumbPartsAreInkedBlackUnlessTheyHaveAColour)
{
    constexpr int kHot = 0x0040;
    const COLORREF green = RGB(0, 160, 0);
    const CRect arrow(10, 10, 40, 40);
    const struct
    {
        int nState;
        COLORREF clrValue;
        COLORREF expected;
    } cases[] = {{kHot, kNoColor, RGB(0, 0, 0)}, {kHot, green, green}};
    for (const auto& c : cases)
    {
        dib.Fill(kThemePaper);
        theme.OnDrawBreadcrumbArrow(&dc, nullptr, nullptr, arrow, c.nState, c.clrValue);
        // Glyphs are small and their shape is not the point here, so a handful of pixels in the
        // exact colour is enough.
        EXPECT_GT(CountColor(dib, c.expected, arrow), 5);
    }
    // the overflow mark likewise
    for (const auto& c : cases)
    {
        dib.Fill(kThemePaper);
        theme.OnDrawBreadcrumbLeftArrow(&dc, nullptr, arrow, c.nState, c.clrValue);
        EXPECT_GT(CountColor(dib, c.expected, arrow), 5);
    }
}

// Nothing is painted here; the theme is only asked for its colours. Where states overlap, pressed
// wins over hot, and checked wins over hot.
TEST_F(PartsPaper, CaptionDocumentTabsTakeTheTintOfTheirState)
{
    // A marker for the table and not a colour the theme returns: the loop replaces it with the
    // contrast colour of the case's fill.
    constexpr COLORREF kOnTint = RGB(1, 2, 3);
    const struct
    {
        const char* name;
        BOOL bChecked, bHot, bPressed;
        std::function<COLORREF(const XP&)> fill;
        COLORREF text;  // kOnTint: the colour that reads on the fill
        std::function<COLORREF(const XP&)> border;
    } cases[] = {
        {"at rest", FALSE, FALSE, FALSE, [](const XP&) { return kNoColor; }, kNoColor,
         [](const XP& t) { return t.m_clrSeparator; }},
        {"hot", FALSE, TRUE, FALSE, Highlight, kOnTint, HighlightBorder},
        {"pressed", FALSE, TRUE, TRUE, HighlightDn, kOnTint, HighlightBorder},
        {"checked", TRUE, TRUE, FALSE, [](const XP&) { return ZUVIGlobalData.barFaceColor; },
         ZUVIGlobalData.barTextColor, [](const XP& t) { return t.m_clrSeparator; }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new tab for each case, so no state carries over.
        CZUVIRibbonCaptionMDITab tab;
        tab.SetChecked(c.bChecked);
        tab.SetHighlighted(c.bHot);
        tab.SetPressed(c.bPressed);
        EXPECT_EQ(theme.GetRibbonCaptionMDITabColor(&tab), c.fill(theme));
        const COLORREF fill = c.fill(theme);
        EXPECT_EQ(theme.GetRibbonCaptionMDITabTextColor(&tab),
                  c.text == kOnTint ? CZUVIDrawManager::GetContrastColor(fill) : c.text);
        EXPECT_EQ(theme.GetRibbonCaptionMDITabBorderColor(&tab), c.border(theme));
    }
    // Without a tab the border is the separator colour, as for a tab at rest.
    EXPECT_EQ(theme.GetRibbonCaptionMDITabBorderColor(nullptr), theme.m_clrSeparator);
}

class XPGroupCaptionTest : public PartsPaper
{
protected:
    XPGroupCaptionTest()
    {
        pGroup = pane.AddGroup(L"Group");
        // Set by hand, as no layout runs: the caption takes the full width of the paper, rows 10
        // to 39.
        pGroup->m_rect = CRect(0, 10, 120, 40);
    }
    // Places the glyph in the caption's bottom right corner, (120, 40), at the size the glyph set
    // reports: a glyph of 9 by 9 would cover x 111 to 119 and y 31 to 39.
    CRect GlyphRect() const
    {
        CSize glyph;
        CZUVIMenuGlyphSet::GetSize(&glyph);
        return CRect(CPoint(120 - glyph.cx, 40 - glyph.cy), glyph);
    }

    CZUVITasksPane pane;
    CZUVITasksPaneGroup* pGroup = nullptr;
};

TEST_F(XPGroupCaptionTest, ACaptionIsNotFilledAndItsHotGlyphIsFramedInTheHighlight)
{
    // The first flag makes the caption hot; the second drawing below clears it and is otherwise
    // the same call.
    theme.OnDrawTasksGroupCaption(&dc, pGroup, TRUE, FALSE, TRUE);
    const CRect glyph = GlyphRect();
    EXPECT_EQ(At(2, 12), kThemePaperColor) << "the caption lets the pane show through";
    // Stops at the glyph's left edge, so the ink of the glyph does not count as part of the name.
    EXPECT_GT(CountColor(dib, ZUVIGlobalData.windowTextColor, CRect(0, 10, glyph.left, 40)), 10)
        << "the name in the window text colour";
    LOGPEN highlightPen{};
    ZUVIGlobalData.highlightPen.GetLogPen(&highlightPen);
    // The bottom left corner of the glyph's frame, drawn in the highlight pen's colour; one pixel
    // in from the top left is the tint that fills it.
    EXPECT_EQ(At(glyph.left, glyph.bottom - 1), highlightPen.lopnColor);
    EXPECT_EQ(At(glyph.left + 1, glyph.top + 1), theme.m_clrHighlight);
    EXPECT_EQ(At(glyph.left - 1, glyph.top), kThemePaperColor) << "the glyph sits at the bottom right";

    dib.Fill(kThemePaper);
    theme.OnDrawTasksGroupCaption(&dc, pGroup, FALSE, FALSE, TRUE);
    // Counted over the whole paper, so a frame in another place would be noticed too.
    EXPECT_EQ(CountColor(dib, theme.m_clrHighlight), 0) << "a caption at rest has no frame";
}

// Neither frame has a window. Both calls get the same rectangle and border size, so the class of
// the frame is the only thing that can change the result.
TEST_F(PartsPaper, TheTasksPanesFloatingFrameWearsTheFloatingToolbarsBorder)
{
    CZUVITaskPaneMiniFrameWnd taskFrame;
    CZUVIMiniFrameWnd plainFrame;
    const CRect border(0, 0, 120, 80);
    theme.OnDrawMiniFrameBorder(&dc, &taskFrame, border, CSize(4, 4));
    // With a border 4 pixels wide, x 0 is its outermost column and x 2 still lies inside it, where
    // the light brush takes over.
    EXPECT_EQ(At(0, 40), xptest::BrushColor(theme.m_brFloatToolBarBorder));
    EXPECT_EQ(At(2, 40), xptest::BrushColor(ZUVIGlobalData.lightBrush));

    dib.Fill(kThemePaper);
    theme.OnDrawMiniFrameBorder(&dc, &plainFrame, border, CSize(4, 4));
    EXPECT_NE(At(0, 40), xptest::BrushColor(theme.m_brFloatToolBarBorder)) << "other frames keep the base look";
}
}  // namespace xpparts
