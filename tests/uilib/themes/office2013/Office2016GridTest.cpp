// The Office 2013 and 2016 grids: the colour set a grid following the theme takes in each style,
// the selection and row fills per style, and a live grid view that hears of every theme switch,
// also the one a frame makes while it loads (before any of its views is active).

#include "tests/uilib/themes/Office2016TestSupport.h"
#include "tests/uilib/themes/ThemeLiveTestSupport.h"
#include "tests/uilib/drawing/DcStateCheck.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/grid/look/ZUVIGridColors.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/print/ZUVIGridView.h"

#include <gtest/gtest.h>

namespace office2016grid
{
using namespace office2016test;
using App = CZUVIWinApp;
using O13 = CZUVIVisualManager2013;
using O16 = CZUVIVisualManager2016;
using OfficeGridPaper = OfficePaperTest<60, 40>;

// Bound once but read at every check, so the expected bar colours follow each theme switch. A copy
// would keep the values from before the first one.
const CZUVIGlobalData& g = ZUVIGlobalData;

// A display of 8 bits per pixel, on which the themes hand over to their parents.
class ScopedLowColour
{
    // The member's initialiser sets the depth, so it changes at the line where a test declares the
    // object. Code above that line still runs at the display's real depth.
    CZUVIScopedValue<int> m_bits{ZUVIGlobalData.bitsPerPixel, 8};
};

TEST_F(OfficeGridPaper, ColourSetPerStyle)
{
    const struct
    {
        int nStyle;
        BOOL bDark;
        BOOL bWhite;
    } cases[] = {{O16::Colorful, FALSE, FALSE},
                 {O16::DarkGray, TRUE, FALSE},
                 {O16::White, FALSE, TRUE},
                 {O16::Black, TRUE, FALSE}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nStyle);
        O16& theme = Use<O16>(c.nStyle);
        // A new grid and a new colour set for each style, so no colour left by the style before
        // can satisfy a check.
        CZUVIGridCtrl grid;
        CZUVIGridColors colors;
        EXPECT_TRUE(theme.OnSetGridColorTheme(&grid, colors));
        EXPECT_EQ(theme.m_clrControlBack, colors.m_clrBackground);
        EXPECT_EQ(CZUVIDrawManager::ColorMakeDarker(theme.m_clrControlBack, 0.04), colors.m_OddColors.m_clrBackground);
        EXPECT_EQ(kNoColor, colors.m_EvenColors.m_clrBackground) << "even rows show the grid background";
        EXPECT_EQ(theme.m_clrSeparator, colors.m_clrHorzLine);
        // Only the checks above hold for all four styles. White leaves here because it keeps the
        // 2013 header, and the rest describes Colorful and the two dark styles.
        if (c.bWhite)
        {
            EXPECT_EQ(RGB(171, 171, 171), colors.m_HeaderColors.m_clrBorder) << "the Office 2013 header";
            continue;
        }
        EXPECT_EQ(c.bDark ? g.barLightColor : g.barFaceColor, colors.m_clrHeader);
        EXPECT_EQ(theme.m_clrHighlight, colors.m_SelColors.m_clrBackground);
        EXPECT_EQ(c.bDark ? RGB(255, 255, 255) : g.barTextColor, colors.m_HeaderSelColors.m_clrText);
        // The group row is set off from barLightColor in the direction that shows: lighter by 0.2
        // in a dark style, darker by 0.1 in Colorful.
        const COLORREF group = c.bDark ? CZUVIDrawManager::ColorMakeLighter(g.barLightColor, 0.2)
                                       : CZUVIDrawManager::ColorMakeDarker(g.barLightColor, 0.1);
        EXPECT_EQ(group, colors.m_GroupColors.m_clrBackground);
        EXPECT_EQ(theme.m_clrAccentText, colors.m_GroupSelColors.m_clrText);
        // kNoColor means the dark styles set no header border at all, which is different from a
        // border in the header's own colour.
        EXPECT_EQ(c.bDark ? kNoColor : RGB(171, 171, 171), colors.m_HeaderColors.m_clrBorder);
        if (c.bDark)
        {
            EXPECT_EQ(g.barFaceColor, colors.m_LeftOffsetColors.m_clrBackground);
        }
    }
}

// The twelve-colour set of the coloured styles, each colour in its own place; a base colour only
// tints the cells of a light style.
TEST_F(OfficeGridPaper, TwelveColourSetPerStyleAndBase)
{
    const COLORREF kTint = RGB(200, 80, 80);
    for (int nStyle : {O16::Colorful, O16::DarkGray, O16::Black})
    {
        O16& theme = Use<O16>(nStyle);
        const BOOL bDark = theme.IsDarkTheme();
        for (COLORREF clrBase : {COLORREF(0xFF000000), kTint})
        {
            SCOPED_TRACE(testing::Message() << nStyle << " " << std::hex << clrBase);
            // Of the six combinations of style and base, just one is tinted: Colorful with kTint.
            // The dark styles must give the same cells with and without a base.
            const BOOL bTinted = clrBase == kTint && !bDark;
            CZUVIGridColorSet colors;
            // A marker value no theme colour is expected to match: it shows that the base passed
            // as an argument is not stored in the set.
            colors.m_clrBase = RGB(1, 2, 3);
            theme.OnFillGridColorSet(nullptr, colors, clrBase);
            const COLORREF second =
                CZUVIDrawManager::MixColorsWeighted(g.barLightColor, g.barHighlightColor, 1.0, 1, 1);
            // A tinted cell comes from the base alone, at lightness 0.9; otherwise it is a darker
            // shade of the second background. The line colours below are computed from this value,
            // so a tint reaches them too.
            const COLORREF cell = bTinted ? CZUVIDrawManager::SetColorLightness(kTint, 0.9)
                                          : CZUVIDrawManager::ColorMakeDarker(second, 0.08);
            EXPECT_EQ(g.barHighlightColor, colors.m_clrBackground);
            EXPECT_EQ(second, colors.m_clrBackground2);
            EXPECT_EQ(cell, colors.m_clrCell);
            EXPECT_EQ(theme.m_clrAccentHilite, colors.m_clrMarker1);
            EXPECT_EQ(RGB(1, 2, 3), colors.m_clrBase) << "left as it was";
            EXPECT_EQ(theme.m_clrAccent, colors.m_clrMarker2);
            // Light styles scale both lines from the cell. Untinted, they use 85 and 95 and so
            // differ; tinted, both use 85 and are the same colour. Dark styles use the separator
            // for both.
            EXPECT_EQ(bDark ? theme.m_clrSeparator : CZUVIDrawManager::ScaleColor(cell, 85), colors.m_clrLine);
            EXPECT_EQ(bDark ? theme.m_clrSeparator : CZUVIDrawManager::ScaleColor(cell, bTinted ? 85 : 95),
                      colors.m_clrLineLight);
            EXPECT_EQ(g.barDarkShadowColor, colors.m_clrFrame);
            EXPECT_EQ(g.barFaceColor, colors.m_clrShadow);
            EXPECT_EQ(theme.m_clrAccentHilite, colors.m_clrSelection);
            EXPECT_EQ(theme.m_clrAccentText, colors.m_clrSelection2);
        }
    }
}

TEST_F(OfficeGridPaper, LowColourDisplaysKeepTheOlderThemesSet)
{
    O16& theme = Use<O16>(O16::Black);
    CZUVIGridCtrl grid;
    CZUVIGridColors colors;
    // Declared after Use, so the theme is installed at the normal depth, and before both fills, so
    // the two sets compared are made under the same 8 bits.
    const ScopedLowColour lowColour;
    CZUVIGridColors older;
    // The qualified call runs the VS2012 version directly to get the reference set. It goes into
    // its own object, so the theme under test cannot pass on leftovers.
    theme.CZUVIVisualManagerVS2012::OnSetGridColorTheme(&grid, older);
    theme.OnSetGridColorTheme(&grid, colors);
    EXPECT_EQ(older.m_clrBackground, colors.m_clrBackground) << "the older theme's set, untouched";
}

// A selected cell that is not the current one, in a focused grid that follows the theme.
TEST_F(OfficeGridPaper, SelectedCellFillAndTextPerStyle)
{
    // The cell is inset by 4 pixels, and its centre is (4 + 56) / 2 = 30 by (4 + 36) / 2 = 20, the
    // point probed below.
    const CRect cell(4, 4, 56, 36);
    for (int nStyle : {O16::Colorful, O16::DarkGray, O16::White, O16::Black})
    {
        SCOPED_TRACE(nStyle);
        O16& theme = Use<O16>(nStyle);
        CZUVIGridCtrl grid;
        // Without this call the grid does not follow the theme and, in the dark styles, takes
        // system colours, as the caption test further down shows.
        grid.SetVisualManagerColorTheme(TRUE, FALSE);
        grid.SetFocused(TRUE);
        const COLORREF text = theme.OnFillGridItem(&grid, &dc, cell, TRUE, FALSE);
        // White selects with the accent and picks a text colour to contrast with it. The other
        // styles use the menu highlight and keep the normal bar text.
        if (nStyle == O16::White)
        {
            EXPECT_EQ(theme.m_clrAccentHilite, At(30, 20));
            EXPECT_EQ(CZUVIDrawManager::GetContrastColor(theme.m_clrAccentHilite), text);
            continue;
        }
        EXPECT_EQ(theme.m_clrHighlightMenuItem, At(30, 20));
        EXPECT_EQ(g.barTextColor, text);
        EXPECT_FALSE(theme.IsGridSelectionFocusFrameShown());
    }
}

// Black shades a plain cell by the grid's focus and keeps every cell's text light on the dark grid.
TEST_F(OfficeGridPaper, BlackPlainCellsAreShadedByFocusWithLightText)
{
    O16& theme = Use<O16>(O16::Black);
    CZUVIGridCtrl grid;
    grid.SetVisualManagerColorTheme(TRUE, FALSE);
    CZUVIGridColors colors;
    theme.OnSetGridColorTheme(&grid, colors);
    const CRect cell(4, 4, 56, 36);
    for (BOOL bFocused : {TRUE, FALSE})
    {
        SCOPED_TRACE(bFocused);
        grid.SetFocused(bFocused);
        // The paper gets the grid's background first, so the probe reads that colour unless
        // OnFillGridItem paints the cell itself.
        dc.FillSolidRect(CRect(0, 0, 60, 40), colors.m_clrBackground);
        const COLORREF text = theme.OnFillGridItem(&grid, &dc, cell, FALSE, FALSE);
        EXPECT_EQ(bFocused ? g.barHighlightColor : g.barLightColor, At(30, 20));
        EXPECT_EQ(g.barTextColor, text);
        // The margin is one-sided: on a cell of luma 40 the text must be above 140. Dark text on a
        // light cell would fail, however strong its contrast.
        EXPECT_GT(Luma(text), Luma(At(30, 20)) + 100) << "the text stands off its cell";
        EXPECT_GT(Luma(text), Luma(colors.m_clrBackground) + 100) << "and off the grid";
    }
    // The loop ended with FALSE, so this checks the current item in a grid without focus.
    EXPECT_EQ(g.barTextColor, theme.OnFillGridItem(&grid, &dc, cell, FALSE, TRUE)) << "the current item";
}

TEST_F(OfficeGridPaper, UnthemedGridInADarkStyleTakesSystemCaptionColours)
{
    for (int nStyle : {O16::DarkGray, O16::Black})
    {
        SCOPED_TRACE(nStyle);
        O16& theme = Use<O16>(nStyle);
        // SetVisualManagerColorTheme is left out on purpose: this grid must not pick up the dark
        // style's colours, or its caption would no longer match its system-coloured rest.
        CZUVIGridCtrl grid;
        // Handles are compared, not colours, so the theme has to return the shared global brush
        // itself and not a new one of the same colour.
        EXPECT_EQ(HBRUSH(g.buttonFaceBrush.GetSafeHandle()), theme.GetGridCaptionBrush(&grid));
        EXPECT_EQ(g.buttonTextColor, theme.OnFillGridCaptionRow(&grid, &dc, CRect(0, 0, 60, 20)));
        EXPECT_EQ(g.buttonFaceColor, At(30, 10));
    }
}

TEST_F(OfficeGridPaper, Office2013ShowsTheFocusFrameOnlyOnLowColourDisplays)
{
    O13& theme = Use<O13>(O13::White);
    // Has to come before lowColour is declared, since the same call gives the opposite answer
    // after it.
    EXPECT_FALSE(theme.IsGridSelectionFocusFrameShown());
    const ScopedLowColour lowColour;
    EXPECT_TRUE(theme.IsGridSelectionFocusFrameShown());
}

// A frame holding a grid view, created as a document frame is loaded: no view is made active.
class Office2016GridLiveTest : public testing::Test
{
protected:
    void SetUp() override
    {
        app.DeleteSettings();
        app.AddVisualTheme(App::ThemeOffice2016Colorful, 1025);
        app.AddVisualTheme(App::ThemeOffice2016Black, 1028);
        // MFC's frame creates the view class named in the context as its client while the window
        // is being created, and does not activate it. That is the state these tests need.
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CZUVIGridView);
        ASSERT_TRUE(frame.Create(nullptr, L"Grid", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                                 CRect(60, 60, 560, 360), nullptr, nullptr, 0, &context));
        // The tests read pixels of the shown window, so nothing may cover it.
        BringToFront(frame.GetSafeHwnd());
        // The view is looked up by its pane id because GetActiveView returns null here. If an
        // assertion in SetUp fails, gtest skips the test body but still runs TearDown.
        auto* pView = DYNAMIC_DOWNCAST(CZUVIGridView, frame.GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE));
        ASSERT_NE(pView, nullptr);
        pGrid = pView->GetGridCtrl();
        pGrid->InsertColumn(0, L"Name", 150);
        pGrid->InsertColumn(1, L"Kind", 150);
        for (LPCTSTR text : {L"one", L"two", L"three"})
        {
            CZUVIGridRow* pRow = pGrid->CreateRow(2);
            pRow->GetItem(0)->SetValue(COleVariant(text), FALSE);
            pGrid->AddRow(pRow, FALSE);
        }
        // Makes the grid follow the theme. It must come before the tests switch themes, as they
        // compare the grid's own colour set with the theme's.
        pGrid->SetVisualManagerColorTheme(TRUE, TRUE, TRUE);
        frame.RecalcLayout();
        PumpFor(100);
    }
    // The frame is destroyed first, so no window of this test is left when the base manager is
    // installed. The settings go last, leaving nothing stored for the next test.
    void TearDown() override
    {
        frame.DestroyWindow();
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
        app.DeleteSettings();
    }
    // RDW_UPDATENOW paints the frame and its children before RedrawWindow returns, and the pumping
    // then handles what the switch has posted. A pixel read earlier could still show the old
    // theme.
    void Use(int nTheme)
    {
        app.SetVisualTheme(static_cast<App::ZUVI_VISUAL_THEME>(nTheme));
        frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpFor(150);
    }
    // A point of the second row right of its text, and one of the first header right of its caption.
    COLORREF CellPixel() { return themelive::ClientPixel(*pGrid, RowPoint(1)); }
    // 120 pixels from the left edge falls inside the first column, which is 150 wide, and clear of
    // its short caption.
    COLORREF HeaderPixel()
    {
        CRect header = pGrid->GetHeaderRect();
        return themelive::ClientPixel(*pGrid, CPoint(header.left + 120, header.CenterPoint().y));
    }
    CPoint RowPoint(int nRow)
    {
        const CRect row = pGrid->GetRow(nRow)->GetRect();
        return CPoint(row.left + 120, row.CenterPoint().y);
    }

    // Members are destroyed in reverse order, so the frame goes before the application object and
    // the settings guard goes last. Keep this order when adding members.
    ScopedOfficeSettings settings;
    themelive::CThemeTestApp app{L"Office2016GridLiveTest"};
    barstest::CBarsTestFrame frame;
    // Borrowed from the view inside the frame and never deleted here; it must not be used once
    // TearDown has destroyed the frame.
    CZUVIGridCtrl* pGrid = nullptr;
};

TEST_F(Office2016GridLiveTest, GridOfAFrameWithoutActiveViewTurnsDarkUnderBlackAndBack)
{
    // The point of the test: a switch that reached the grid only through the active view would
    // leave it in its old colours.
    ASSERT_EQ(frame.GetActiveView(), nullptr);
    // Black comes twice, so the grid has to turn dark, light and dark again, and a change that
    // works only once fails.
    for (int nTheme : {App::ThemeOffice2016Black, App::ThemeOffice2016Colorful, App::ThemeOffice2016Black})
    {
        SCOPED_TRACE(nTheme);
        Use(nTheme);
        auto* pTheme = DYNAMIC_DOWNCAST(CZUVIVisualManager2016, CZUVIVisualManager::GetCurrentManager());
        ASSERT_NE(pTheme, nullptr);
        const BOOL bBlack = nTheme == App::ThemeOffice2016Black;
        // Checks the colour set the grid holds; the pixel checks below then show that it was also
        // painted with it.
        EXPECT_EQ(pTheme->m_clrControlBack, pGrid->GetColorTheme().m_clrBackground);
        const COLORREF cell = CellPixel();
        // The second row may count as odd or even, so both shades are accepted: the plain
        // background or the one darker by 0.04.
        EXPECT_TRUE(ColorNear(cell, pTheme->m_clrControlBack, 2) ||
                    ColorNear(cell, CZUVIDrawManager::ColorMakeDarker(pTheme->m_clrControlBack, 0.04), 2))
            << std::hex << cell;
        // An equality, so it works both ways: the cell must be darker than luma 80 under Black and
        // must not be under Colorful.
        EXPECT_EQ(bBlack, Luma(cell) < 80) << std::hex << cell;
        EXPECT_TRUE(ColorNear(HeaderPixel(), g.barFaceColor, 2)) << std::hex << HeaderPixel();
    }
}

TEST_F(Office2016GridLiveTest, SwitchingStylesLeavesNoGdiObjects)
{
    // Each cycle paints both styles and ends in Colorful, so GDI objects made for Black and not
    // freed on leaving it are counted as left behind.
    const auto cycle = [&]
    {
        Use(App::ThemeOffice2016Black);
        Use(App::ThemeOffice2016Colorful);
    };
    EXPECT_EQ(GdiObjectsLeftBehind(cycle), 0);
}
}  // namespace office2016grid
