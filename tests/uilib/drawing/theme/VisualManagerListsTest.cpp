// The base look of command lists, mini-frames, headers, lists and the tasks pane, sampled in a DIB.

#include "tests/uilib/drawing/TestDib.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "platform/mfc/MfcImageList.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/lists/ZUVIHeaderCtrl.h"
#include "uilib/frames/toolbox/ZUVIToolBoxEx.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/panes/ZUVIBaseToolBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/panes/ZUVISlider.h"
#include "uilib/docking/taskspane/ZUVITasksPane.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace
{
// The leftmost column and the number of pixels of a colour inside a rectangle; -1 when none.
struct ListsInk
{
    int left = -1;
    int count = 0;
};

// Goes column by column from the left, so the first match gives the leftmost column. Right and
// bottom are excluded, as usual for a CRect. The match is exact: blended pixels at the edge of
// smoothed letters do not count.
ListsInk ListsFindInk(const DibDC& dib, const CRect& rect, COLORREF color)
{
    ListsInk ink;
    for (int x = rect.left; x < rect.right; ++x)
        for (int y = rect.top; y < rect.bottom; ++y)
            if (SampleColor(dib, x, y) == color)
            {
                // Set by the first match alone; later columns can only lie further right.
                if (ink.left < 0)
                    ink.left = x;
                ++ink.count;
            }
    return ink;
}
}  // namespace

// Gives each test a 24 by 24 surface full of paper colour, with the theme and the global colours
// at hand. The member order matters: dc and dcCheck depend on dib and must come after it.
class VisualManagerLists : public ::testing::Test
{
protected:
    VisualManagerLists() { dib.Fill(kThemePaper); }
    DibDC dib{24, 24};
    CDC& dc = dib.Cdc();
    // Declared after dib, so it is destroyed first, while the device context it refers to still
    // exists.
    DcStateCheckAtEnd dcCheck{dib.Dc()};
    CZUVIVisualManager theme{TRUE};
    const CZUVIGlobalData& g = ZUVIGlobalData;
};

TEST_F(VisualManagerLists, ExpandingBoxIsAMinusWhenOpenAndAPlusWhenClosed)
{
    const COLORREF ink = RGB(10, 20, 30);
    // In an 11 by 11 box the middle row and column are both 5. The point (3, 5) therefore lies on
    // the horizontal stroke and (5, 3) on the vertical one.
    theme.OnDrawExpandingBox(&dc, CRect(0, 0, 11, 11), TRUE, ink);
    EXPECT_EQ(SampleColor(dib, 0, 0), ink);
    EXPECT_EQ(SampleColor(dib, 3, 5), ink);  // the horizontal stroke
    EXPECT_NE(SampleColor(dib, 5, 3), ink);  // no vertical stroke
    // Drawn over the open box without clearing. The open box left (5, 3) without ink, so the ink
    // found there now comes from this call.
    theme.OnDrawExpandingBox(&dc, CRect(0, 0, 11, 11), FALSE, ink);
    EXPECT_EQ(SampleColor(dib, 5, 3), ink);
}

TEST_F(VisualManagerLists, UnselectedFocusedListItemGetsOnlyTheFocusRectangle)
{
    EXPECT_EQ(theme.OnFillListBoxItem(&dc, nullptr, 0, CRect(0, 0, 24, 12), TRUE, FALSE), kNoColor);
    // The mask drops the unused top byte of the raw pixel, which may differ from the paper value
    // although the colour is the same.
    EXPECT_EQ(dib.Pixel(5, 6) & 0xFFFFFF, kThemePaper);  // the inside stays
    int framePixels = 0;                                 // the dotted frame along the top
    // The focus rectangle is dotted, so no single pixel is sure to be drawn. Counting the changed
    // pixels along the top row avoids depending on where the dots fall.
    for (int x = 0; x < 24; ++x)
        framePixels += (dib.Pixel(x, 0) & 0xFFFFFF) != kThemePaper;
    EXPECT_GT(framePixels, 0);
    // Uses the lower half of the surface, clear of the item drawn above.
    EXPECT_EQ(theme.OnFillListBoxItem(&dc, nullptr, 0, CRect(0, 12, 24, 24), FALSE, TRUE), g.highlightTextColor);
    EXPECT_EQ(SampleColor(dib, 5, 18), g.highlightColor);
}

TEST_F(VisualManagerLists, SelectedCommandInvertsItsFrame)
{
    EXPECT_EQ(theme.OnFillCommandsListBackground(&dc, CRect(0, 0, 24, 24), FALSE), g.barTextColor);
    EXPECT_EQ(SampleColor(dib, 5, 5), g.barFaceColor);
    EXPECT_EQ(theme.OnFillCommandsListBackground(&dc, CRect(0, 0, 24, 24), TRUE), g.highlightTextColor);
    EXPECT_EQ(SampleColor(dib, 5, 5), g.highlightColor);
    // Column 1 belongs to the frame, which must stand out from the highlight fill sampled at
    // column 5.
    EXPECT_NE(SampleColor(dib, 1, 5), g.highlightColor);
}

TEST_F(VisualManagerLists, TasksGroupBorderStaysOpenUnderATitle)
{
    // The rectangle starts at (2, 2), so x = 2 is its left edge and y = 2 its top edge. With FALSE
    // as the last argument the left edge is drawn and the top stays paper.
    theme.OnDrawTasksGroupAreaBorder(&dc, CRect(2, 2, 20, 20), TRUE, FALSE);
    EXPECT_EQ(SampleColor(dib, 2, 10), g.highlightColor);
    EXPECT_EQ(dib.Pixel(10, 2) & 0xFFFFFF, kThemePaper);
    theme.OnDrawTasksGroupAreaBorder(&dc, CRect(2, 2, 20, 20), TRUE, TRUE);
    EXPECT_EQ(SampleColor(dib, 10, 2), g.highlightColor);
}

TEST_F(VisualManagerLists, PlainAnswers)
{
    EXPECT_FALSE(theme.OnDrawOptionalElement(&dc, nullptr));
    EXPECT_EQ(dib.Pixel(0, 0) & 0xFFFFFF, kThemePaper);
    // The top byte is set, so this is a special value and not a colour that RGB could produce.
    EXPECT_EQ(theme.GetTreeControlLineColor(nullptr), 0xFF000000);
    // Each channel is 97 percent of the window colour: a channel of 255 is scaled to 247.35 before
    // it is stored in a byte.
    EXPECT_EQ(theme.GetListControlBkColor(nullptr), CZUVIDrawManager::ScaleColorChannels(g.windowColor, .97, .97, .97));
    // These two are compared with the system's own colours, not with the copies in the global
    // data.
    EXPECT_EQ(theme.GetSelectionBkColor(nullptr, TRUE), ::GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(theme.GetSelectionTextColor(nullptr, FALSE), ::GetSysColor(COLOR_WINDOWTEXT));
}

TEST_F(VisualManagerLists, GroupCaptionTextStartsAtThePanesOffsetOrTheThemes)
{
    DibDC wide(200, 30);
    const COLORREF ink = RGB(200, 0, 0);
    struct Case
    {
        const char* name;
        int paneOffset;
        int expected;
    };
    // A pane offset of -1 means that the pane sets none and the theme's value applies. The pane's
    // 40 must replace the theme's offset, not be added to it.
    const Case cases[] = {
        {"theme's", -1, theme.m_nGroupCaptionHorzOffset},
        {"pane's", 40, 40},
    };
    for (const Case& c : cases)
    {
        wide.Fill(kThemePaper);
        CZUVITasksPane pane;
        pane.SetGroupCaptionHorzOffset(c.paneOffset);
        pane.SetGroupCaptionVertOffset(0);
        CZUVITasksPaneGroup* pGroup = pane.AddGroup(L"Wide");
        // The rectangle is assigned directly, since the pane has no window and no layout is run.
        pGroup->m_rect = CRect(0, 0, 200, 30);
        // A colour that nothing else in the caption uses, so that the search below finds the text
        // alone.
        pGroup->m_clrText = ink;
        theme.OnDrawTasksGroupCaption(&wide.Cdc(), pGroup, FALSE, FALSE, FALSE);
        EXPECT_EQ(SampleColor(wide, 1, 1), g.barFaceColor) << c.name;
        const ListsInk text = ListsFindInk(wide, CRect(0, 0, 200, 30), ink);
        // The text may start up to three pixels after the offset: with the pane's 40, the first
        // ink has to be in columns 40 to 43.
        EXPECT_GE(text.left, c.expected) << c.name;
        EXPECT_LE(text.left, c.expected + 3) << c.name;  // the first letter's side bearing
    }
}

TEST_F(VisualManagerLists, SpecialGroupCaptionAndCollapseGlyph)
{
    DibDC wide(200, 30);
    wide.Fill(kThemePaper);
    CZUVITasksPane pane;
    // The second argument makes the group special, which changes both the band and the text colour
    // from those of a plain group.
    CZUVITasksPaneGroup* pGroup = pane.AddGroup(L"Special", TRUE);
    pGroup->m_rect = CRect(0, 0, 200, 30);
    theme.OnDrawTasksGroupCaption(&wide.Cdc(), pGroup, FALSE, FALSE, TRUE);
    EXPECT_EQ(SampleColor(wide, 1, 1), g.highlightColor);
    EXPECT_GT(ListsFindInk(wide, CRect(0, 0, 200, 30), g.barWindowColor).count, 0);  // the special text colour
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    // The strip as wide as a menu glyph at the right end of the caption, where the collapse glyph
    // is drawn.
    const CRect glyphArea(200 - glyph.cx, 0, 200, 30);
    int glyphInk = 0;
    for (int x = glyphArea.left; x < glyphArea.right; ++x)
        for (int y = glyphArea.top; y < glyphArea.bottom; ++y)
            glyphInk += SampleColor(wide, x, y) != g.highlightColor;
    EXPECT_GT(glyphInk, 0);
}

TEST_F(VisualManagerLists, TaskTextColourFollowsItsState)
{
    DibDC wide(120, 20);
    const COLORREF own = RGB(0, 150, 0);
    const COLORREF hot = RGB(0, 0, 200);
    struct Case
    {
        const char* name;
        BOOL enabled;
        BOOL highlighted;
        COLORREF expected;
    };
    // The disabled row is highlighted on purpose: the grey text must win over the hot colour.
    const Case cases[] = {
        {"enabled", TRUE, FALSE, own},
        {"hot", TRUE, TRUE, hot},
        {"disabled", FALSE, TRUE, g.grayTextColor},
    };
    for (const Case& c : cases)
    {
        wide.Fill(kThemePaper);
        CZUVITasksPane pane;
        // Image index -1 together with the null image list below leaves the text as the thing to
        // look for.
        CZUVITasksPaneTask* pTask = pane.AddGroup(L"Group")->AddTask(L"Open the file", -1, 100);
        pTask->m_rect = CRect(0, 0, 120, 20);
        pTask->m_bEnabled = c.enabled;
        pTask->m_clrText = own;
        pTask->m_clrTextHot = hot;
        theme.OnDrawTask(&wide.Cdc(), pTask, nullptr, c.highlighted, FALSE);
        // One exact pixel is enough, since smoothed letter edges are blended with the background
        // and would not match.
        EXPECT_GT(ListsFindInk(wide, CRect(0, 0, 120, 20), c.expected).count, 0) << c.name;
    }
}

// A hot task's underline ends with its last letter, where the font's advances may run on further.
TEST_F(VisualManagerLists, HotTaskUnderlineEndsWithTheLastLetter)
{
    DibDC wide(160, 20);
    CZUVITasksPane pane;
    CZUVITasksPaneTask* pTask = pane.AddGroup(L"Group")->AddTask(L"Move this file", -1, 100);
    // The left edge of 4 comes back in the last expectation, where it is taken off to get the
    // width of the text.
    pTask->m_rect = CRect(4, 0, 156, 20);
    const COLORREF ink = RGB(0, 0, 200);
    // The same ink for both states, so the two drawings can be compared by position and the
    // underline is counted with the same colour.
    pTask->m_clrText = ink;
    pTask->m_clrTextHot = ink;
    // The rightmost column drawn on, and the most ink pixels in one row.
    const auto draw = [&](BOOL hot)
    {
        wide.Fill(kThemePaper);
        theme.OnDrawTask(&wide.Cdc(), pTask, nullptr, hot, FALSE);
        int right = -1, longestRow = 0;
        for (int y = 0; y < 20; ++y)
        {
            int row = 0;
            for (int x = 0; x < 160; ++x)
            {
                row += SampleColor(wide, x, y) == ink;
                if ((wide.Pixel(x, y) & 0xFFFFFF) != kThemePaper)
                    right = std::max(right, x);
            }
            longestRow = std::max(longestRow, row);
        }
        return std::pair(right, longestRow);
    };
    const int lettersEnd = draw(FALSE).first;
    // If nothing had been drawn, right would still be -1 and the comparisons below would prove
    // nothing, so the test stops here.
    ASSERT_GT(lettersEnd, 20);
    const auto [hotEnd, underline] = draw(TRUE);
    EXPECT_LE(hotEnd, lettersEnd);
    // Takes off the left edge of 4 and two pixels of tolerance. If the letters ended at column 80,
    // some row would need at least 74 ink pixels, which letters alone with their gaps do not
    // reach.
    EXPECT_GE(underline, lettersEnd - 4 - 2) << "the underline runs under the whole text";
}

TEST_F(VisualManagerLists, TaskSeparatorAndImage)
{
    CZUVITasksPane pane;
    CZUVITasksPaneGroup* pGroup = pane.AddGroup(L"Group");
    CZUVITasksPaneTask* pSeparator = pGroup->AddSeparator();
    // Ten rows high, so the line is expected in the middle at row 5, with row 3 still paper.
    pSeparator->m_rect = CRect(0, 0, 24, 10);
    theme.OnDrawTask(&dc, pSeparator, nullptr, FALSE, FALSE);
    EXPECT_EQ(SampleColor(dib, 10, 5), g.barFaceColor);
    EXPECT_EQ(dib.Pixel(10, 3) & 0xFFFFFF, kThemePaper);

    CImageList images;
    // Holds one 8 by 8 image of 24 bits without a mask, so the square is drawn whole.
    ASSERT_TRUE(images.Create(8, 8, ILC_COLOR24, 1, 1));
    TestDib red(8, 8, 24);
    // A raw DIB pixel has red in its high byte, so this is the same red as the RGB(255, 0, 0)
    // expected below.
    red.Fill(0xFF0000);
    // ImageList_Add returns the index of the new image. It has to be 0, the index given to the
    // task below.
    ASSERT_EQ(ImageList_Add(images.GetSafeHandle(), red.Handle(), nullptr), 0);
    // An empty text leaves the image as the only content of the row.
    CZUVITasksPaneTask* pTask = pGroup->AddTask(CString(), 0, 100);
    pTask->m_rect = CRect(0, 12, 24, 24);
    theme.OnDrawTask(&dc, pTask, &images, FALSE, FALSE);
    EXPECT_EQ(SampleColor(dib, 3, 18), RGB(255, 0, 0));  // centred on the row: rows 14 to 21
    EXPECT_EQ(dib.Pixel(3, 13) & 0xFFFFFF, kThemePaper);
}

TEST_F(VisualManagerLists, EditListCaptionFramesTheDialogBackground)
{
    CZUVIEdit edit;
    EXPECT_EQ(theme.OnDrawEditListCaption(&dc, &edit, CRect(0, 0, 24, 24)), g.barTextColor);
    // Shadow at the upper left and highlight at the lower right make the frame look sunken.
    EXPECT_EQ(SampleColor(dib, 0, 0), g.barShadowColor);
    EXPECT_EQ(SampleColor(dib, 23, 23), g.barHighlightColor);
    EXPECT_EQ(SampleColor(dib, 10, 10), g.barFaceColor);
}

TEST_F(VisualManagerLists, MiniFrameCaptionIsActiveWhenActiveOrHoldingAToolbar)
{
    CZUVIBaseToolBar toolBar;
    // Both bars use the plain STATIC window class and differ in their C++ class alone. The frames
    // are handed just a window handle, so the toolbar has to be recognised through the object
    // behind it.
    ASSERT_TRUE(toolBar.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 20, 20), nullptr, 0));
    CZUVIBaseControlBar pane;
    ASSERT_TRUE(pane.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 20, 20), nullptr, 0));
    CZUVIMiniFrameWnd toolBarFrame;
    toolBarFrame.SetBarWindow(toolBar.GetSafeHwnd());
    CZUVIMiniFrameWnd paneFrame;
    paneFrame.SetBarWindow(pane.GetSafeHwnd());
    struct Case
    {
        const char* name;
        CZUVIMiniFrameWnd* pFrame;
        BOOL active;
        COLORREF fill;
        COLORREF text;
    };
    // The third row is the special one: a frame holding a toolbar looks active although the flag
    // says otherwise. Without a frame the flag decides alone.
    const Case cases[] = {
        {"active pane", &paneFrame, TRUE, g.activeCaptionColor, g.captionTextColor},
        {"inactive pane", &paneFrame, FALSE, g.inactiveCaptionColor, g.inactiveCaptionTextColor},
        {"inactive toolbar", &toolBarFrame, FALSE, g.activeCaptionColor, g.captionTextColor},
        {"no frame", nullptr, FALSE, g.inactiveCaptionColor, g.inactiveCaptionTextColor},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(theme.OnFillMiniFrameCaption(&dc, CRect(0, 0, 24, 10), c.pFrame, c.active), c.text) << c.name;
        EXPECT_EQ(SampleColor(dib, 5, 5), c.fill) << c.name;
    }
    // Both windows are destroyed while their C++ objects are still whole, not left to the
    // destructors.
    pane.DestroyWindow();
    toolBar.DestroyWindow();
}

TEST_F(VisualManagerLists, MiniFrameBorderColoursFollowTheFrameKind)
{
    struct Case
    {
        int kind;
        COLORREF outer;
        COLORREF inner;
    };
    // The kind changes two of the four sampled edges, the outer left and the inner right. The
    // outer right and the inner left keep the bar colours for each kind.
    const Case cases[] = {
        {0, g.barFaceColor, g.barShadowColor},
        {1, RGB(0x7F, 0, 0), RGB(0x7F, 0, 0)},
        {2, RGB(0, 0, 0x7F), RGB(0, 0, 0x7F)},
    };
    for (const Case& c : cases)
    {
        dib.Fill(kThemePaper);
        CZUVIMiniFrameWnd frame;
        frame.SetFrameKind(c.kind);
        theme.OnDrawMiniFrameBorder(&dc, &frame, CRect(0, 0, 24, 24), CSize(4, 4));
        // Columns 0 and 23 belong to the outer ring, columns 1 and 22 to the ring inside it.
        EXPECT_EQ(SampleColor(dib, 0, 10), c.outer) << c.kind;
        EXPECT_EQ(SampleColor(dib, 23, 10), g.barDarkShadowColor) << c.kind;
        EXPECT_EQ(SampleColor(dib, 1, 10), g.barHighlightColor) << c.kind;
        EXPECT_EQ(SampleColor(dib, 22, 10), c.inner) << c.kind;
    }
}

TEST_F(VisualManagerLists, HeaderTakesTheDialogOrTheBarLook)
{
    CZUVIHeaderCtrl dialogHeader;
    dialogHeader.SetDialogControl(TRUE);
    dialogHeader.SetVisualManagerStyle(TRUE);
    CZUVIHeaderCtrl systemHeader;
    CZUVIHeaderCtrl barHeader;
    barHeader.SetVisualManagerStyle(TRUE);
    struct Case
    {
        const char* name;
        CZUVIHeaderCtrl* pHeader;
        COLORREF background;
        COLORREF pressedFrame;
        COLORREF frameTopLeft;
    };
    // The system header is a mixture: its background is the button face, but its frame takes the
    // bar colours. A header in a dialog uses button colours for both, and a null header gets the
    // bar look.
    const Case cases[] = {
        {"in a dialog", &dialogHeader, g.buttonFaceColor, g.buttonShadowColor, g.buttonHighlightColor},
        {"system colours", &systemHeader, g.buttonFaceColor, g.barShadowColor, g.barHighlightColor},
        {"bar look", &barHeader, g.barFaceColor, g.barShadowColor, g.barHighlightColor},
        {"no header", nullptr, g.barFaceColor, g.barShadowColor, g.barHighlightColor},
    };
    for (const Case& c : cases)
    {
        theme.OnFillHeaderCtrlBackground(c.pHeader, &dc, CRect(0, 0, 24, 24));
        EXPECT_EQ(SampleColor(dib, 12, 12), c.background) << c.name;
        // The pressed item takes the upper left quarter and the normal one the lower right, so the
        // two frames do not touch.
        CRect pressed(0, 0, 12, 12);
        theme.OnDrawHeaderCtrlBorder(c.pHeader, &dc, pressed, TRUE, FALSE);
        EXPECT_EQ(SampleColor(dib, 11, 11), c.pressedFrame) << c.name;
        // The rectangle is passed by reference and changed: its top left corner moves by one
        // pixel, so content placed in it afterwards shifts as if pushed down.
        EXPECT_EQ(pressed, CRect(1, 1, 12, 12)) << c.name;
        CRect normal(12, 12, 24, 24);
        theme.OnDrawHeaderCtrlBorder(c.pHeader, &dc, normal, FALSE, FALSE);
        EXPECT_EQ(SampleColor(dib, 12, 12), c.frameTopLeft) << c.name;
    }
}

TEST_F(VisualManagerLists, HeaderWithFilterBarIsFilledBeforeItsFrame)
{
    CWnd list;
    // A child window needs a parent, and a plain STATIC popup serves as one.
    ASSERT_TRUE(list.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 60, 40), nullptr, 0));
    CZUVIHeaderCtrl header;
    // HDS_FILTERBAR is a window style, so this header has to be a real window, unlike the plain
    // one further down.
    ASSERT_TRUE(header.Create(WS_CHILD | HDS_FILTERBAR, CRect(0, 0, 40, 20), &list, 1));
    CRect rect(0, 0, 24, 24);
    theme.OnDrawHeaderCtrlBorder(&header, &dc, rect, FALSE, FALSE);
    EXPECT_EQ(SampleColor(dib, 12, 12), g.buttonFaceColor);
    // The child goes before its parent, which would otherwise destroy it as well.
    header.DestroyWindow();
    list.DestroyWindow();
    CZUVIHeaderCtrl plain;
    // The first call filled the inside, so the paper is needed again to show that a header without
    // the filter bar gets a frame and no fill.
    dib.Fill(kThemePaper);
    theme.OnDrawHeaderCtrlBorder(&plain, &dc, rect, FALSE, FALSE);
    EXPECT_EQ(dib.Pixel(12, 12) & 0xFFFFFF, kThemePaper);
}

TEST_F(VisualManagerLists, ToolBoxCaptionIsShadowWithAnExpandingBox)
{
    DibDC wide(200, 30);
    wide.Fill(kThemePaper);
    CZUVIToolBoxEx toolBox;
    CZUVITasksPaneGroup* pGroup = toolBox.AddGroup(L"Tools");
    pGroup->m_rect = CRect(0, 0, 200, 30);
    theme.OnDrawTasksGroupCaption(&wide.Cdc(), pGroup, FALSE, TRUE, TRUE);
    EXPECT_EQ(wide.Pixel(0, 10) & 0xFFFFFF, kThemePaper);    // one pixel stays at the left
    EXPECT_EQ(SampleColor(wide, 1, 10), g.barShadowColor);   // no focus
    EXPECT_EQ(wide.Pixel(150, 29) & 0xFFFFFF, kThemePaper);  // nor the bottom row
    // The caption uses 29 of the 30 rows, as the bottom one stays free. A box of 9 is centred at
    // (29 - 9) / 2 = 10, so its upper left corner is sampled at (7, 10).
    const int side = 9;
    const int top = (29 - side) / 2;
    EXPECT_EQ(SampleColor(wide, 7, top), g.barTextColor);  // the expanding box's frame
    const ListsInk text = ListsFindInk(wide, CRect(0, 0, 200, 30), g.barWindowColor);
    EXPECT_GT(text.count, 0);
    // The text starts after the box's left edge of 7, its width of 9 and a gap of 6, so at column
    // 22 or later.
    EXPECT_GE(text.left, 7 + side + 6);
    // No collapse glyph at the right: the band stays plain there.
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    // Each pixel of the strip must be the band colour. Columns 200 - glyph.cx to 198 make glyph.cx
    // - 1 columns of 29 rows: a glyph 9 wide would give 8 * 29 = 232 pixels.
    EXPECT_EQ(ListsFindInk(wide, CRect(200 - glyph.cx, 0, 199, 29), g.barShadowColor).count, (glyph.cx - 1) * 29);
}

TEST_F(VisualManagerLists, SliderEdgeFollowsItsSideInTheAutoHideLook)
{
    using Bar = CZUVIBaseControlBar;
    struct Case
    {
        const char* name;
        DWORD alignment;
        int x;
        int y;
        COLORREF color;
    };
    // The edge lies opposite the side the bar is docked to: a bar at the left has it in the last
    // column, 23, and a bar at the right in column 0. Left and top bars get the dark shadow, right
    // and bottom bars the highlight.
    const Case cases[] = {
        {"left", Bar::AlignLeft, 23, 10, g.barDarkShadowColor},
        {"top", Bar::AlignTop, 10, 23, g.barDarkShadowColor},
        {"right", Bar::AlignRight, 0, 10, g.barHighlightColor},
        {"bottom", Bar::AlignBottom, 10, 0, g.barHighlightColor},
    };
    for (const Case& c : cases)
    {
        dib.Fill(kThemePaper);
        CZUVISlider slider;
        slider.SetBarStyle(c.alignment);
        theme.OnDrawSlider(&dc, &slider, CRect(0, 0, 24, 24), TRUE);
        EXPECT_EQ(SampleColor(dib, c.x, c.y), c.color) << c.name;
        EXPECT_EQ(SampleColor(dib, 12, 12), g.barFaceColor) << c.name;
    }
    // The table above has already run in either mode; the skip leaves out just the plain look
    // below, which is not checked in high contrast.
    if (g.IsHighContrastMode())
        GTEST_SKIP() << "high contrast";
    CZUVISlider slider;
    slider.SetBarStyle(Bar::AlignLeft);
    // Clears the last bar of the loop, so the face colour in column 23 must come from this call.
    dib.Fill(kThemePaper);
    theme.OnDrawSlider(&dc, &slider, CRect(0, 0, 24, 24), FALSE);
    EXPECT_EQ(SampleColor(dib, 23, 10), g.barFaceColor);  // no edge outside the auto-hide look
}
