// The Office 2007 theme's tabs, pane captions and Outlook page buttons with the shipped scheme
// documents, drawn into 32-bit device contexts: each state shows its own skin row, the flat tab is
// clipped to its slanted edge, and colours the style leaves out keep the older look's values.

#include "tests/uilib/drawing/DcStateCheck.h"
#include "tests/uilib/themes/Office2007TestSupport.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <set>

namespace office2007panes
{
using office2007test::kSchemeDocuments;

// Three tabs along the top of a strip, without a window; the hot tab is set by the test.
class CTabStrip : public CZUVITabWnd
{
public:
    // The default labels are empty, so no text gets into the pixels that the tests sample. Each
    // label makes one tab, with a null window.
    explicit CTabStrip(int nStyle, std::initializer_list<LPCTSTR> labels = {L"", L"", L""})
    {
        ModifyTabStyle(nStyle);
        SetLocation(LOCATION_TOP);
        // The tab area is set by hand, because no layout runs without a window.
        m_rectTabsArea = CRect(0, 0, 120, 24);
        for (LPCTSTR label : labels)
            AddTab(nullptr, label);
    }
    // Takes a tab index, or -1 for no hot tab. The theme learns of the hot tab from this member,
    // as its drawing calls take only an active flag.
    void SetHot(int nTab) { m_iHighlighted = nTab; }
};

class Office2007PanesTest : public office2007test::Office2007StyleTest
{
protected:
    // The paper can be filled here because the members are already built when the constructor's
    // body runs.
    Office2007PanesTest() { dib.Fill(kThemePaper); }
    BOOL LoadScheme(LPCTSTR lpszDocument) { return office2007test::LoadShippedScheme(theme, lpszDocument); }
    COLORREF At(int x, int y) const { return SampleColor(dib, x, y); }

    DibDC dib{80, 40};
    CDC& dc = dib.Cdc();
};

TEST_F(Office2007PanesTest, EachStateOfA3DTabShowsItsOwnRowAndAquaLeavesAQuietTabBare)
{
    ASSERT_TRUE(LoadScheme(kSchemeDocuments[0]));
    CTabStrip tabs(CZUVITabWnd::STYLE_3D);
    const CRect tab(4, 4, 64, 28);
    const struct
    {
        BOOL bActive;
        BOOL bHot;
    } states[] = {{FALSE, FALSE}, {FALSE, TRUE}, {TRUE, FALSE}, {TRUE, TRUE}};
    // Collects the colour at the tab's centre, (34, 16), for each state. Two states sharing a
    // colour would leave fewer than four entries, so the size check proves them all different.
    std::set<COLORREF> centres;
    for (const auto& state : states)
    {
        dib.Fill(kThemePaper);
        tabs.SetHot(state.bHot ? 0 : -1);
        theme.OnFillTab(&dc, tab, nullptr, 0, state.bActive, &tabs);
        EXPECT_EQ(At(0, 0), kThemePaperColor) << "outside the tab";
        centres.insert(At(34, 16));
    }
    EXPECT_EQ(centres.size(), 4u);
    // Paper among the centres would mean that one state painted nothing, which the size check
    // alone would let through.
    EXPECT_EQ(centres.count(kThemePaperColor), 0u);

    ASSERT_TRUE(LoadScheme(kSchemeDocuments[2]));
    ASSERT_LT(theme.m_nType, 20);
    dib.Fill(kThemePaper);
    tabs.SetHot(-1);
    theme.OnFillTab(&dc, tab, nullptr, 0, FALSE, &tabs);
    // All 3200 pixels are still paper, so the next call can draw on the same bitmap without a
    // refill.
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 80 * 40);
    tabs.SetHot(0);
    theme.OnFillTab(&dc, tab, nullptr, 0, FALSE, &tabs);
    EXPECT_NE(At(34, 16), kThemePaperColor) << "a hot quiet tab still gets the first row";
}

TEST_F(Office2007PanesTest, AFlatTabIsClippedToItsSlantedEdgeAndLeavesTheDeviceContextAsItWas)
{
    ASSERT_TRUE(LoadScheme(kSchemeDocuments[0]));
    CTabStrip tabs(CZUVITabWnd::STYLE_FLAT);
    const CRect tab(4, 4, 64, 24);  // 20 high: the edge runs from (44, 4) to (64, 24)
    {
        // The check happens when this object goes out of scope, so the block holds the drawing
        // call alone and closes before any pixel is read.
        DcStateCheckAtEnd unchanged(dc.GetSafeHdc());
        theme.OnDrawTab(&dc, tab, 1, TRUE, &tabs);
    }
    // The edge follows x = 40 + y. At row 12 it is at 52, so 20 is inside; at row 6 it is at 46,
    // so 60 is outside; at row 23 it is at 63, so 62 is just inside.
    EXPECT_NE(At(20, 12), kThemePaperColor) << "inside the tab";
    EXPECT_EQ(At(60, 6), kThemePaperColor) << "beyond the slanted edge";
    EXPECT_NE(At(62, 23), kThemePaperColor) << "the edge's foot";

    dib.Fill(kThemePaper);
    theme.OnDrawTab(&dc, tab, 1, FALSE, &tabs);
    const COLORREF quiet = At(20, 12);
    // Only the hot tab changes between the two calls. The second draws over the first, so a
    // difference at the same pixel comes from the skin row.
    tabs.SetHot(1);
    theme.OnDrawTab(&dc, tab, 1, FALSE, &tabs);
    EXPECT_NE(At(20, 12), quiet) << "hot and quiet tabs use different rows";
}

TEST_F(Office2007PanesTest, TabColoursComeFromTheTabThenTheStyleAndOmittedFrameColoursKeepTheOlderOnes)
{
    ASSERT_TRUE(LoadScheme(kSchemeDocuments[1]));
    CTabStrip tabs(CZUVITabWnd::STYLE_3D);
    // Tab 2 alone gets its own colour, which must win over the style's inactive text colour. The
    // other two tabs fall back to the style.
    tabs.SetTabTextColor(2, RGB(1, 2, 3));
    EXPECT_EQ(theme.GetTabTextColor(&tabs, 0, TRUE), theme.m_clrTabTextActive);
    EXPECT_EQ(theme.GetTabTextColor(&tabs, 1, FALSE), theme.m_clrTabTextInactive);
    EXPECT_EQ(theme.GetTabTextColor(&tabs, 2, FALSE), RGB(1, 2, 3));

    // One colour is left out and another is given, so a single call covers both the fallback and
    // the override.
    theme.m_clrTab3DFace = CZUVIVisualManager2007::kColorNotSet;
    theme.m_clrTab3DDark = RGB(4, 5, 6);
    COLORREF older[6], now[6];
    CBrush* face = nullptr;
    CBrush* black = nullptr;
    // The qualified name bypasses the override and asks the 2003 look directly, which gives the
    // fallback values to compare with.
    theme.CZUVIVisualManager2003::GetTabFrameColors(&tabs, older[0], older[1], older[2], older[3], older[4], older[5],
                                                    face, black);
    theme.GetTabFrameColors(&tabs, now[0], now[1], now[2], now[3], now[4], now[5], face, black);
    EXPECT_EQ(now[0], RGB(4, 5, 6)) << "dark";
    EXPECT_EQ(now[3], older[3]) << "face left out by the style";
}

TEST_F(Office2007PanesTest, TabExtraWidthFollowsTheLoadedSkinOfTheTabLook)
{
    ASSERT_TRUE(LoadScheme(kSchemeDocuments[0]));
    CTabStrip threeD(CZUVITabWnd::STYLE_3D);
    CTabStrip flat(CZUVITabWnd::STYLE_FLAT);
    EXPECT_EQ(theme.GetTabExtraWidth(&threeD), theme.m_rndTab3D[0].GetParams().m_rectSides.right / 2);
    // A tab height of 24, for example, would give 24 / 2 - 2 = 10.
    EXPECT_EQ(theme.GetTabExtraWidth(&flat), flat.GetTabsHeight() / 2 - 2);
    // Once the skin is unloaded the extra width must drop to 0 and not keep the side width read
    // before.
    theme.m_rndTab3D[0].CleanUp();
    EXPECT_EQ(theme.GetTabExtraWidth(&threeD), 0);
}

TEST_F(Office2007PanesTest, APaneCaptionIsFramedInTheBarFaceAndItsGradientReachesBelowIt)
{
    ASSERT_TRUE(LoadScheme(kSchemeDocuments[0]));
    CZUVIBaseControlBar bar;
    const CRect caption(10, 10, 70, 28);
    EXPECT_EQ(theme.OnFillPaneCaption(&dc, &bar, TRUE, caption), ZUVIGlobalData.captionTextColor);
    // The rectangle runs from column 10 to 69, as its right side of 70 is exclusive. The three
    // samples lie on its outermost pixels.
    EXPECT_EQ(At(10, 20), ZUVIGlobalData.barFaceColor) << "left edge";
    EXPECT_EQ(At(40, 10), ZUVIGlobalData.barFaceColor) << "top edge";
    EXPECT_EQ(At(69, 20), ZUVIGlobalData.barFaceColor) << "right edge";
    // The rectangle's last row is 27. Row 29 is painted and row 30 is not, so the gradient goes
    // two rows below it.
    EXPECT_NE(At(40, 29), kThemePaperColor) << "gradient below the rectangle";
    EXPECT_EQ(At(40, 30), kThemePaperColor);
    EXPECT_EQ(theme.OnFillPaneCaption(&dc, &bar, FALSE, caption), ZUVIGlobalData.inactiveCaptionTextColor);
}

TEST_F(Office2007PanesTest, OutlookPageButtonStatesShowTheirRowsAndTextColours)
{
    ASSERT_TRUE(LoadScheme(kSchemeDocuments[0]));
    // Three distinct values, all different from the 0 that text starts with, show which colour was
    // picked and whether the output was written at all.
    theme.m_clrOutlookPageText = RGB(1, 1, 1);
    theme.m_clrOutlookPageTextHighlighted = RGB(2, 2, 2);
    theme.m_clrOutlookPageTextPressed = RGB(3, 3, 3);
    // Pressed wins over hot for the text colour, so the last two states share one. Their faces
    // must still differ, as the four centres checked below require.
    const struct
    {
        BOOL bHot;
        BOOL bPressed;
        COLORREF text;
    } states[] = {{FALSE, FALSE, RGB(1, 1, 1)},
                  {TRUE, FALSE, RGB(2, 2, 2)},
                  {FALSE, TRUE, RGB(3, 3, 3)},
                  {TRUE, TRUE, RGB(3, 3, 3)}};
    std::set<COLORREF> centres;
    for (const auto& state : states)
    {
        dib.Fill(kThemePaper);
        COLORREF text = 0;
        EXPECT_EQ(theme.OnFillOutlookPageButton(&dc, CRect(0, 0, 80, 30), state.bHot, state.bPressed, text),
                  state.text);
        EXPECT_EQ(text, state.text);
        centres.insert(At(40, 15));
    }
    EXPECT_EQ(centres.size(), 4u);
}
// A 3-D tab's label sits centred between the skin's sides, as the other looks place it in a tab
// sized to its label; the pixels the label adds are found against the same tab with an empty label.
TEST_F(Office2007PanesTest, A3DTabLabelIsCentredInItsTab)
{
    ASSERT_TRUE(LoadScheme(kSchemeDocuments[1]));
    // The two strips differ only in the label, so any pixel that differs between the two drawings
    // belongs to the text.
    CTabStrip labelled(CZUVITabWnd::STYLE_3D, {L"Ab"});
    CTabStrip empty(CZUVITabWnd::STYLE_3D, {L""});
    const CRect tab(0, 4, 80, 28);
    DibDC bare(80, 40);
    bare.Fill(kThemePaper);
    theme.OnDrawTab(&bare.Cdc(), tab, 0, TRUE, &empty);
    theme.OnDrawTab(&dc, tab, 0, TRUE, &labelled);
    // The bounds start crossed over, at 80 and -1. If no pixel differs they stay that way, and the
    // assertion below catches it before the centre is computed.
    int left = tab.right, right = tab.left - 1;
    for (int y = tab.top; y < tab.bottom; ++y)
        for (int x = tab.left; x < tab.right; ++x)
            if (At(x, y) != SampleColor(bare, x, y))
            {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_LE(left, right) << "the label was drawn";
    // Both sums are twice a centre, which avoids halves: a label over columns 30 to 49 gives 30 +
    // 49 + 1 = 80, the same as 0 + 80 for the tab. The limit of 4 thus allows the label to be 2
    // pixels off.
    EXPECT_LE(std::abs((left + right + 1) - (tab.left + tab.right)), 4) << left << ".." << right;
}
}  // namespace office2007panes
