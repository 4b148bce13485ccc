// The Office 2007 theme with the shipped style documents: every skin the bars, menus and ribbon
// readers load exists with the rows the drawing uses, and bars, buttons, the status bar, progress
// bars and menus paint from those rows into 32-bit device contexts.

#include "tests/uilib/themes/Office2007TestSupport.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/bars/status/ZUVIStatusBar.h"

#include <climits>
#include <cstdlib>

namespace
{
using office2007test::ExpectEverySchemeHoldsTheRows;
using office2007test::kSchemeDocuments;
using office2007test::LoadDocument;

// Reaches the progress drawing without a progress window.
class ProgressTheme : public CZUVIVisualManager2007
{
public:
    using CZUVIVisualManager2007::DrawStyledProgress;
    using CZUVIVisualManager2007::XProgressState;
};

// A shipped scheme read the way the colour refresh reads it, on a fresh sheet.
class Office2007SchemeTest : public office2007test::Office2007StyleTest
{
protected:
    // Callers assert the result, since colours and skins from a scheme that did not load would
    // make the later checks meaningless.
    BOOL LoadScheme(LPCTSTR lpszDocument) { return office2007test::LoadShippedScheme(theme, lpszDocument); }
    COLORREF At(int x, int y) const { return SampleColor(dib, x, y); }

    // Has to stay above the device context reference: members are initialised in the order they
    // are declared, and the reference is taken from this sheet.
    DibDC dib{64, 32};
    CDC& dc = dib.Cdc();
};

// Rows are the states stacked in a skin, and the drawing picks one by its number. This test guards
// the shipped documents themselves, so that a missing skin or a short one is reported by its label
// here rather than showing up as a wrongly painted control.
TEST_F(Office2007SchemeTest, EverySkinTheDrawingUsesHoldsItsRows)
{
    // Each entry holds a label for the failure message, a skin and its number of rows. Arrays are
    // only sampled: the context tabs, for instance, are checked at indexes 0 and 6 and not in
    // between. When the drawing starts to use another skin or a further row, this table has to
    // follow.
    ExpectEverySchemeHoldsTheRows(theme,
                                  {
                                      {"toolbar button", theme.m_rndToolBarBtn, 5},
                                      {"menu bar button", theme.m_rndMenuBarBtn, 2},
                                      {"status bar", theme.m_rndStatusBarBack, 2},
                                      {"checked menu item", theme.m_rndMenuItemBack, 2},
                                      {"hot menu item", theme.m_rndMenuHighlighted[0], 1},
                                      {"menu scroll button", theme.m_rndMenuScrollBtn[0], 2},
                                      {"popup border", theme.m_rndPopupBorder, 1},
                                      {"progress track", theme.m_rndRibbonProgressBack, 1},
                                      {"progress bar", theme.m_rndRibbonProgressNormal, 1},
                                      {"progress bar end", theme.m_rndRibbonProgressNormalExt, 1},
                                      {"endless progress", theme.m_rndRibbonProgressInfinity, 2},
                                      {"vertical track, turned", theme.m_rndRibbonProgressBackV, 1},
                                      {"vertical bar, turned", theme.m_rndRibbonProgressNormalV, 1},
                                      {"ribbon category", theme.m_rndRibbonCategoryBack, 1},
                                      {"ribbon panel", theme.m_rndRibbonPanelBack_T, 1},
                                      {"main panel", theme.m_rndRibbonMainPanel, 1},
                                      {"context tab, red", theme.m_ctxCategory[0].rndTab, 1},
                                      {"context tab, violet", theme.m_ctxCategory[6].rndTab, 1},
                                      {"3-D tab", theme.m_rndTab3D[0], 5},
                                      {"3-D tab, flipped", theme.m_rndTab3D[1], 5},
                                      {"flat tab", theme.m_rndTabFlat[0], 3},
                                      {"flat tab, flipped", theme.m_rndTabFlat[1], 3},
                                      {"round page mark", theme.m_rndTabDotEllipse, 3},
                                      {"square page mark", theme.m_rndTabDotRect, 3},
                                      {"Outlook page button", theme.m_rndOutlookPageButton, 4},
                                      {"push button (tab control tabs)", theme.m_rndRibbonBtnPush, 4},
                                      {"calculator button", theme.m_rndCalculatorBtn, 5},
                                      {"tasks pane scroll button", theme.m_rndTaskScrollBtn, 2},
                                      {"check box", theme.m_rndRibbonBtnCheck, 12},
                                      {"radio button", theme.m_rndRibbonBtnRadio, 8},
                                      {"list item", theme.m_rndRibbonBtnNormal_S, 3},
                                      {"scroll track", theme.m_rndScrollBarBack[0][1], 2},
                                      {"scroll button", theme.m_rndScrollBarItem[0][0], 4},
                                      {"scroll thumb", theme.m_rndScrollBarThumbBack[1][1], 3},
                                      {"scroll grip", theme.m_rndScrollBarThumbIcon[1][0], 3},
                                  },
                                  [&]
                                  {
                                      // Image lists have no rows to count, so it is enough that
                                      // each holds at least one image.
                                      EXPECT_GT(theme.m_imgToolBarGripper.GetCount(), 0);
                                      EXPECT_GT(theme.m_imgStatusBarPaneBorder.GetCount(), 0);
                                      EXPECT_GT(theme.m_imgMenuItemMarkerC.GetCount(), 0);
                                      EXPECT_GT(theme.m_imgRibbonPanelSeparator.GetCount(), 0);
                                  });
}

// Each state of a toolbar button shows its own row; a disabled unchecked button shows none.
TEST_F(Office2007SchemeTest, ToolBarButtonStatesPaintDistinctRows)
{
    ASSERT_TRUE(LoadScheme(kSchemeDocuments[0]));
    CZUVIToolbarButton button;
    // The style bits live in the button while the second number is passed to the drawing call,
    // where 2 stands for hot. Both together choose the row, which is why the checked style appears
    // with two different numbers.
    const struct
    {
        UINT style;
        int state;
    } states[] = {{0, 2},
                  {CZUVIToolbarButton::StatePressed, 1},
                  {CZUVIToolbarButton::StateChecked, 1},
                  {CZUVIToolbarButton::StateChecked, 2},
                  {CZUVIToolbarButton::StateChecked | CZUVIToolbarButton::StateDisabled, 0}};
    std::vector<COLORREF> centres;
    for (const auto& s : states)
    {
        // Fresh paper for each state, or a state that paints nothing would show the centre colour
        // of the one before and pass.
        dib.Fill(kThemePaper);
        button.m_nStyle = s.style;
        theme.OnFillButtonInterior(&dc, &button, CRect(0, 0, 40, 24), s.state);
        centres.push_back(At(20, 12));
        EXPECT_NE(centres.back(), kThemePaperColor) << s.style << "/" << s.state;
    }
    // Four of the ten possible pairs are compared, each by the single pixel in the middle of the
    // 40 by 24 button. The checked and disabled state is only required to paint something, and two
    // rows that differ just at their edges would fail here.
    EXPECT_NE(centres[0], centres[1]) << "hot and pressed";
    EXPECT_NE(centres[1], centres[2]) << "pressed and checked";
    EXPECT_NE(centres[2], centres[3]) << "checked and checked hot";
    EXPECT_NE(centres[0], centres[3]) << "hot and checked hot";

    // Even when passed as hot, the disabled button must leave all 2048 pixels alone, in the
    // interior and in the border alike.
    dib.Fill(kThemePaper);
    button.m_nStyle = CZUVIToolbarButton::StateDisabled;
    theme.OnFillButtonInterior(&dc, &button, CRect(0, 0, 40, 24), 2);
    theme.OnDrawButtonBorder(&dc, &button, CRect(0, 0, 40, 24), 2);
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 64 * 32);
}

TEST_F(Office2007SchemeTest, HotMenuItemPaintsItsSkinAndItsTextFollowsTheStyle)
{
    ASSERT_TRUE(LoadScheme(kSchemeDocuments[0]));
    dib.Fill(kThemePaper);
    CZUVIToolbarButton item;
    COLORREF text = 0;
    // The call can hand back a text colour through its last argument, but the test does not look
    // at it; the colour is checked through the two getters below.
    theme.OnHighlightMenuItem(&dc, &item, CRect(0, 0, 64, 32), text);
    EXPECT_NE(At(32, 16), kThemePaperColor);
    EXPECT_EQ(theme.GetHighlightedMenuItemTextColor(&item), theme.m_clrMenuTextHighlighted);
    // Both flags are set, so this fixes the precedence: a disabled item keeps the disabled text
    // colour even while it is highlighted.
    EXPECT_EQ(theme.GetMenuItemTextColor(&item, TRUE, TRUE), theme.m_clrMenuTextDisabled);
}

TEST_F(Office2007SchemeTest, StatusBarPaneTextTakesThePaneColourFirstThenTheStyle)
{
    ASSERT_TRUE(LoadScheme(kSchemeDocuments[1]));
    // The first pane keeps its defaults, which must count as having no colour of its own. The
    // disabled style moves the lookup to the other pair of colours: the pane's disabled text
    // colour first, then the style's.
    CZUVIStatusBarPaneInfo plain, own, disabled, disabledOwn;
    own.clrText = RGB(1, 2, 3);
    disabled.nStyle = disabledOwn.nStyle = CZUVIStatusBarPaneInfo::StyleDisabled;
    disabledOwn.clrTextDisabled = RGB(4, 5, 6);
    EXPECT_EQ(theme.GetStatusBarPaneTextColor(nullptr, &plain), theme.m_clrStatusBarText);
    EXPECT_EQ(theme.GetStatusBarPaneTextColor(nullptr, &own), RGB(1, 2, 3));
    EXPECT_EQ(theme.GetStatusBarPaneTextColor(nullptr, &disabled), theme.m_clrStatusBarTextDisabled);
    EXPECT_EQ(theme.GetStatusBarPaneTextColor(nullptr, &disabledOwn), RGB(4, 5, 6));
}

// No range, or the widest one, must neither divide by zero nor overflow picking the endless frame.
TEST_F(Office2007SchemeTest, EndlessProgressFramesStayInRangeForAnyRange)
{
    // A separate theme object is needed because the drawing method and its state type are opened
    // up only in this subclass. The scheme is therefore loaded into it and not into the fixture's
    // theme.
    ProgressTheme progress;
    ASSERT_TRUE(office2007test::LoadShippedScheme(progress, kSchemeDocuments[0]));
    const CRect bar(0, 0, 64, 32);
    dib.Fill(kThemePaper);
    // Row 0 of the track skin, drawn directly, is the picture that an empty range must give.
    progress.m_rndRibbonProgressBack.Draw(&dc, bar, 0);
    DibDC trackOnly(64, 32);
    trackOnly.Fill(kThemePaper);
    // The last three values are the position and the two ends of the range. With all of them 5 the
    // range is 5 - 5 = 0, a divisor the frame choice must avoid, and only the track may appear.
    progress.DrawStyledProgress(&trackOnly.Cdc(), bar, CRect(), ProgressTheme::XProgressState{TRUE, FALSE, 5, 5, 5});
    EXPECT_TRUE(SamePixels(dib, trackOnly));
    // The span from INT_MIN to INT_MAX is 4294967295, too large for a 32-bit int. The other two
    // ranges are ordinary ones, the second starting below zero.
    for (const auto& range : {std::pair{INT_MIN, INT_MAX}, std::pair{0, 1}, std::pair{-10, 10}})
    {
        DibDC frame(64, 32);
        frame.Fill(kThemePaper);
        // The position is put at the upper end of the range, where a frame number worked out from
        // it is most likely to run past the last frame.
        progress.DrawStyledProgress(
            &frame.Cdc(), bar, CRect(),
            ProgressTheme::XProgressState{TRUE, FALSE, range.second, range.first, range.second});
        // This proves only that something was painted over the track, not which frame it was.
        EXPECT_FALSE(SamePixels(frame, trackOnly)) << range.first << ".." << range.second;
    }
}
// Perceived brightness on a 0..255 scale.
int Brightness(COLORREF color)
{
    // The weights add up to 1000, so white gives 255 and pure red 255 * 299 / 1000 = 76, with the
    // fraction dropped. The largest sum is 255000, well within an int.
    return (GetRValue(color) * 299 + GetGValue(color) * 587 + GetBValue(color) * 114) / 1000;
}

// Text on bars, toolbars and ribbon panels stands out from what lies behind it in every scheme,
// the dark one included.
TEST_F(Office2007SchemeTest, TextReadsOnTheBarsAndPanelsOfEveryScheme)
{
    constexpr int kMinimumContrast = 100;
    for (LPCTSTR document : kSchemeDocuments)
    {
        // One theme object goes through all the schemes in turn, so the colours and skins read
        // below have to be fetched again after each load. A document that fails to load ends the
        // test, while a poor contrast further down is only noted and the loop goes on.
        ASSERT_TRUE(LoadScheme(document)) << CStringA(document).GetString();
        dib.Fill(kThemePaper);
        theme.OnFillBarBackground(&dc, nullptr, CRect(0, 0, 64, 32), CRect(), FALSE);
        // Sampled before the panel is drawn, because the panel covers the same sheet.
        const COLORREF bar = At(32, 16);
        theme.m_rndRibbonPanelBack_T.Draw(&dc, CRect(0, 0, 64, 32), 0);
        const COLORREF panel = At(32, 16);
        const struct
        {
            const char* what;
            COLORREF text;
            // The toolbar text is measured against both ends of the toolbar gradient, since it may
            // lie over either.
            COLORREF back;
        } pairs[] = {
            {"bar text on the bar face", ZUVIGlobalData.barTextColor, bar},
            {"toolbar button text on the toolbar", theme.m_clrToolBarBtnText, theme.m_clrToolBarGradientLight},
            {"toolbar button text, toolbar's dark end", theme.m_clrToolBarBtnText, theme.m_clrToolBarGradientDark},
            {"ribbon button text on the panel", theme.m_clrRibbonPanelBtnText, panel},
            {"ribbon panel text on the panel", theme.m_clrRibbonPanelText, panel},
        };
        // The absolute difference lets one limit serve light and dark schemes: text of 20 on 230
        // differs by 210, and text of 230 on 60 by 170.
        for (const auto& pair : pairs)
            EXPECT_GE(std::abs(Brightness(pair.text) - Brightness(pair.back)), kMinimumContrast)
                << CStringA(document).GetString() << ": " << pair.what;
    }
}
}  // namespace
