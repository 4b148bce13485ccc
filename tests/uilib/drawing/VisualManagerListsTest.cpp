// The base look of command lists, mini-frames, headers, lists and the tasks pane, sampled in a DIB.

#include "TestDib.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/drawing/ZUVIVisualManager.h"

#include <gtest/gtest.h>

namespace
{
constexpr DWORD kListsPaper = 0x00FE00FE;

COLORREF ListsSample(const DibDC& dib, int x, int y)
{
    const DWORD p = dib.Pixel(x, y);
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}
}  // namespace

class VisualManagerLists : public ::testing::Test
{
protected:
    VisualManagerLists() { dib.Fill(kListsPaper); }
    DibDC dib{24, 24};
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
    EXPECT_NE(ListsSample(dib, 5, 3), ink);  // no vertical stroke
    theme.OnDrawExpandingBox(&dc, CRect(0, 0, 11, 11), FALSE, ink);
    EXPECT_EQ(ListsSample(dib, 5, 3), ink);
}

TEST_F(VisualManagerLists, UnselectedFocusedListItemGetsOnlyTheFocusRectangle)
{
    EXPECT_EQ(theme.OnFillListBoxItem(&dc, nullptr, nullptr, CRect(0, 0, 24, 12), TRUE, FALSE), kNoColor);
    EXPECT_EQ(dib.Pixel(5, 6) & 0xFFFFFF, kListsPaper);  // the inside stays
    int framePixels = 0;  // the dotted frame along the top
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
    EXPECT_NE(ListsSample(dib, 1, 5), g.highlightColor);
}

TEST_F(VisualManagerLists, TasksGroupBorderStaysOpenUnderATitle)
{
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
