// The base look of command lists, mini-frames, headers, lists and the tasks pane, sampled in a DIB.

#include "TestDib.h"
#include "platform/mfc/MfcImageList.h"
#include "uilib/controls/ZUVIEdit.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/docking/ZUVITasksPane.h"
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/drawing/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/ZUVIVisualManager.h"

#include <gtest/gtest.h>

namespace
{
// Checks the base theme's list, command, tasks pane and edit caption drawing against pixels in a
// bitmap. The fixture gives each test a fresh theme and a 24 by 24 bitmap filled with this colour,
// so a pixel that still has it was not drawn on. Wider captions and tasks get a bitmap of their
// own. Tasks pane tests set rectangles and colours straight on the groups and tasks, then pass
// them to the theme without showing a pane. Raw pixels are masked to 24 bits before they are
// compared with the paper.
constexpr DWORD kListsPaper = 0x00FE00FE;

COLORREF ListsSample(const DibDC& dib, int x, int y)
{
    const DWORD p = dib.Pixel(x, y);
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// The leftmost column and the number of pixels of a colour inside a rectangle; -1 when none.
struct ListsInk
{
    int left = -1;
    int count = 0;
};

ListsInk ListsFindInk(const DibDC& dib, const CRect& rect, COLORREF color)
{
    ListsInk ink;
    // Going column by column makes the first match the leftmost one. Scanning row by row would
    // record the column of the topmost match instead. The right and bottom edges are excluded, as
    // usual for a CRect.
    for (int x = rect.left; x < rect.right; ++x)
        for (int y = rect.top; y < rect.bottom; ++y)
            if (ListsSample(dib, x, y) == color)
            {
                if (ink.left < 0)
                    ink.left = x;
                ++ink.count;
            }
    return ink;
}
}  // namespace

class VisualManagerLists : public ::testing::Test
{
protected:
    VisualManagerLists() { dib.Fill(kListsPaper); }
    DibDC dib{24, 24};
    // This refers into dib, so dib must stay declared above it: members are initialised in the
    // order of their declaration.
    CDC& dc = dib.Cdc();
    CZUVIVisualManager theme{TRUE};
    const CZUVIGlobalData& g = ZUVIGlobalData;
};

TEST_F(VisualManagerLists, ExpandingBoxIsAMinusWhenOpenAndAPlusWhenClosed)
{
    const COLORREF ink = RGB(10, 20, 30);
    theme.OnDrawExpandingBox(&dc, CRect(0, 0, 11, 11), TRUE, ink);
    EXPECT_EQ(ListsSample(dib, 0, 0), ink);
    EXPECT_EQ(ListsSample(dib, 3, 5), ink);  // the horizontal stroke
    // This must come before the closed box is drawn over the same pixels, or the plus's vertical
    // stroke would already be there.
    EXPECT_NE(ListsSample(dib, 5, 3), ink);  // no vertical stroke
    theme.OnDrawExpandingBox(&dc, CRect(0, 0, 11, 11), FALSE, ink);
    EXPECT_EQ(ListsSample(dib, 5, 3), ink);
}

TEST_F(VisualManagerLists, UnselectedFocusedListItemGetsOnlyTheFocusRectangle)
{
    // kNoColor tells the caller that no special text colour applies. The two calls use separate
    // halves of the bitmap, so the selected fill cannot cover the first result.
    EXPECT_EQ(theme.OnFillListBoxItem(&dc, nullptr, nullptr, CRect(0, 0, 24, 12), TRUE, FALSE), kNoColor);
    EXPECT_EQ(dib.Pixel(5, 6) & 0xFFFFFF, kListsPaper);  // the inside stays
    int framePixels = 0;  // the dotted frame along the top
    // The frame is dotted, so no single pixel is sure to be set; the test counts changed pixels
    // along the top row instead.
    for (int x = 0; x < 24; ++x)
        framePixels += (dib.Pixel(x, 0) & 0xFFFFFF) != kListsPaper;
    EXPECT_GT(framePixels, 0);
    EXPECT_EQ(theme.OnFillListBoxItem(&dc, nullptr, nullptr, CRect(0, 12, 24, 24), FALSE, TRUE),
              g.highlightTextColor);
    EXPECT_EQ(ListsSample(dib, 5, 18), g.highlightColor);
}

TEST_F(VisualManagerLists, SelectedCommandInvertsItsFrame)
{
    EXPECT_EQ(theme.OnFillCommandsListBackground(&dc, CRect(0, 0, 24, 24), FALSE), g.barTextColor);
    EXPECT_EQ(ListsSample(dib, 5, 5), g.barFaceColor);
    EXPECT_EQ(theme.OnFillCommandsListBackground(&dc, CRect(0, 0, 24, 24), TRUE), g.highlightTextColor);
    EXPECT_EQ(ListsSample(dib, 5, 5), g.highlightColor);
    // One pixel in from the left lies on the selected item's frame, which must stand out from the
    // highlight fill.
    EXPECT_NE(ListsSample(dib, 1, 5), g.highlightColor);
}

TEST_F(VisualManagerLists, TasksGroupBorderStaysOpenUnderATitle)
{
    // With the last argument FALSE the top edge at y = 2 is left undrawn while the left edge is
    // there. This runs first, because the closed border that follows paints that same top row.
    theme.OnDrawTasksGroupAreaBorder(&dc, CRect(2, 2, 20, 20), TRUE, FALSE);
    EXPECT_EQ(ListsSample(dib, 2, 10), g.highlightColor);
    EXPECT_EQ(dib.Pixel(10, 2) & 0xFFFFFF, kListsPaper);
    theme.OnDrawTasksGroupAreaBorder(&dc, CRect(2, 2, 20, 20), TRUE, TRUE);
    EXPECT_EQ(ListsSample(dib, 10, 2), g.highlightColor);
}

TEST_F(VisualManagerLists, PlainAnswers)
{
    EXPECT_FALSE(theme.OnDrawOptionalElement(&dc, nullptr));
    EXPECT_EQ(dib.Pixel(0, 0) & 0xFFFFFF, kListsPaper);
    EXPECT_EQ(theme.GetTreeControlLineColor(nullptr), 0xFF000000);
    EXPECT_EQ(theme.GetListControlBkColor(nullptr),
              CZUVIDrawManager::ScaleColorChannels(g.windowColor, .97, .97, .97));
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
    // An offset of -1 means the pane has none of its own, so the theme's value applies; 40 must
    // win over it. For 40 the text's first column may fall between 40 and 43.
    const Case cases[] = {
        {"theme's", -1, theme.m_nGroupCaptionHorzOffset},
        {"pane's", 40, 40},
    };
    for (const Case& c : cases)
    {
        wide.Fill(kListsPaper);
        CZUVITasksPane pane;
        pane.SetGroupCaptionHorzOffset(c.paneOffset);
        pane.SetGroupCaptionVertOffset(0);
        CZUVITasksGroup* pGroup = pane.AddGroup(L"Wide");
        // The rectangle and text colour are set by hand because the pane has no window and is not
        // laid out here. The red occurs nowhere else in the caption, so finding it finds the text.
        pGroup->m_rect = CRect(0, 0, 200, 30);
        pGroup->m_clrText = ink;
        theme.OnDrawTasksGroupCaption(&wide.Cdc(), pGroup, FALSE, CString(), FALSE);
        EXPECT_EQ(ListsSample(wide, 1, 1), g.barFaceColor) << c.name;
        const ListsInk text = ListsFindInk(wide, CRect(0, 0, 200, 30), ink);
        EXPECT_GE(text.left, c.expected) << c.name;
        EXPECT_LE(text.left, c.expected + 3) << c.name;  // the first letter's side bearing
    }
}

TEST_F(VisualManagerLists, SpecialGroupCaptionAndCollapseGlyph)
{
    DibDC wide(200, 30);
    wide.Fill(kListsPaper);
    CZUVITasksPane pane;
    CZUVITasksGroup* pGroup = pane.AddGroup(L"Special", TRUE);
    pGroup->m_rect = CRect(0, 0, 200, 30);
    theme.OnDrawTasksGroupCaption(&wide.Cdc(), pGroup, FALSE, CString(), TRUE);
    EXPECT_EQ(ListsSample(wide, 1, 1), g.highlightColor);
    EXPECT_GT(ListsFindInk(wide, CRect(0, 0, 200, 30), g.barWindowColor).count, 0);  // the special text colour
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    // The strip is as wide as the menu glyph and lies at the right end, away from the caption
    // text. Any pixel there that is not the fill colour must therefore belong to the glyph.
    const CRect glyphArea(200 - glyph.cx, 0, 200, 30);
    int glyphInk = 0;
    for (int x = glyphArea.left; x < glyphArea.right; ++x)
        for (int y = glyphArea.top; y < glyphArea.bottom; ++y)
            glyphInk += ListsSample(wide, x, y) != g.highlightColor;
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
    // The disabled case is also highlighted, which shows that grey takes precedence over the hot
    // colour.
    const Case cases[] = {
        {"enabled", TRUE, FALSE, own},
        {"hot", TRUE, TRUE, hot},
        {"disabled", FALSE, TRUE, g.grayTextColor},
    };
    for (const Case& c : cases)
    {
        wide.Fill(kListsPaper);
        CZUVITasksPane pane;
        CZUVITask* pTask = pane.AddGroup(L"Group")->AddTask(L"Open the file", -1, 100);
        pTask->m_rect = CRect(0, 0, 120, 20);
        pTask->m_bEnabled = c.enabled;
        pTask->m_clrText = own;
        pTask->m_clrTextHot = hot;
        theme.OnDrawTask(&wide.Cdc(), pTask, nullptr, c.highlighted, FALSE);
        EXPECT_GT(ListsFindInk(wide, CRect(0, 0, 120, 20), c.expected).count, 0) << c.name;
    }
}

TEST_F(VisualManagerLists, TaskSeparatorAndImage)
{
    CZUVITasksPane pane;
    CZUVITasksGroup* pGroup = pane.AddGroup(L"Group");
    CZUVITask* pSeparator = pGroup->AddSeparator();
    pSeparator->m_rect = CRect(0, 0, 24, 10);
    theme.OnDrawTask(&dc, pSeparator, nullptr, FALSE, FALSE);
    // The separator is a thin line at mid height: in a rectangle 10 high it is at y = 5, and y = 3
    // is still paper.
    EXPECT_EQ(ListsSample(dib, 10, 5), g.barFaceColor);
    EXPECT_EQ(dib.Pixel(10, 3) & 0xFFFFFF, kListsPaper);

    CImageList images;
    ASSERT_TRUE(images.Create(8, 8, ILC_COLOR24, 1, 1));
    TestDib red(8, 8, 24);
    red.Fill(0xFF0000);
    // ImageList_Add returns the index of the added image. It has to be 0, because the task below
    // refers to image 0.
    ASSERT_EQ(ImageList_Add(images.GetSafeHandle(), red.Handle(), nullptr), 0);
    // The empty label leaves the image as the only thing to draw. The row is 12 high and the image
    // 8, so 2 pixels stay free above and below.
    CZUVITask* pTask = pGroup->AddTask(CString(), 0, 100);
    pTask->m_rect = CRect(0, 12, 24, 24);
    theme.OnDrawTask(&dc, pTask, &images, FALSE, FALSE);
    EXPECT_EQ(ListsSample(dib, 3, 18), RGB(255, 0, 0));  // centred on the row: rows 14 to 21
    EXPECT_EQ(dib.Pixel(3, 13) & 0xFFFFFF, kListsPaper);
}

TEST_F(VisualManagerLists, EditListCaptionFramesTheDialogBackground)
{
    CZUVIEdit edit;
    EXPECT_EQ(theme.OnDrawEditListCaption(&dc, &edit, CRect(0, 0, 24, 24)), g.barTextColor);
    // Shadow at the top left and highlight at the bottom right make the frame look sunken. The
    // return value is the text colour for the caption.
    EXPECT_EQ(ListsSample(dib, 0, 0), g.barShadowColor);
    EXPECT_EQ(ListsSample(dib, 23, 23), g.barHighlightColor);
    EXPECT_EQ(ListsSample(dib, 10, 10), g.barFaceColor);
}
