// The Office 2007 look's planner and grid: colours derived from the view's base colour, today's
// frames in month views only, captions that keep or lose their bottom pixel, grid headers as
// gradients between their borders, the select-all marker as the corner's lower-right triangle and
// the colour set the style gives the grid.

#include "tests/uilib/themes/Office2007TestSupport.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/planner/views/ZUVIPlannerViewDay.h"
#include "uilib/planner/views/ZUVIPlannerViewMonth.h"

#include <iterator>

namespace
{
using namespace office2007test;

// A known input for the planner tints: expected colours are computed from this value and do not
// depend on the work colour in the loaded document.
constexpr COLORREF kWork = RGB(120, 160, 220);

class Office2007GridPaper : public Office2007StyleTest
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so no test draws with a
        // half-loaded style. The work colour is replaced only after loading, which could otherwise
        // overwrite it.
        ASSERT_TRUE(LoadShippedScheme(theme, kSchemeDocuments[0]));
        theme.m_clrPlannerWorkingDefault = kWork;
        dib.Fill(kThemePaper);
    }
    COLORREF At(int x, int y) const { return SampleColor(dib, x, y); }

    DibDC dib{60, 40};
    CDC& dc = dib.Cdc();
    CZUVIPlannerViewMonth month;
    CZUVIPlannerViewDay day;
};

TEST_F(Office2007GridPaper, PlannerColoursDeriveFromTheWorkColour)
{
    // The views stand alone without a planner, so no colour of their own is found and the style's
    // work colour is used.
    EXPECT_EQ(theme.GetPlannerViewBaseColor(&month), kWork);
    EXPECT_EQ(theme.GetPlannerWorkingColor(&month), RGB(255, 255, 255));
    EXPECT_EQ(theme.GetPlannerNonWorkingColor(&month), CZUVIVisualManager2007::CalcPlannerCellColor(kWork, FALSE));
    EXPECT_EQ(theme.GetPlannerNonWorkingColor(&day), CZUVIVisualManager2007::CalcPlannerCellColor(kWork, TRUE));
    // Month views use the FALSE form of the cell colour and day views the TRUE form. This line
    // makes sure that the two forms really differ, as the equalities above would also hold if they
    // did not.
    EXPECT_NE(theme.GetPlannerNonWorkingColor(&month), theme.GetPlannerNonWorkingColor(&day));
    EXPECT_EQ(theme.GetPlannerSelectionColor(&day), CZUVIVisualManager2007::CalcPlannerSelectionColor(kWork));
    EXPECT_NE(theme.GetPlannerAppointmentDurationColor(&day, nullptr), CZUVIVisualManager2007::kColorNotSet);
    EXPECT_EQ(theme.GetPlannerCaptionExtraHeight(), 3);
}

// Selected month cells take the light tint; today's cell gets a double frame, a day view's never.
TEST_F(Office2007GridPaper, TodaysCellIsFramedInMonthViewsOnly)
{
    const CRect cell(10, 10, 50, 30);
    // The draw context stays in the theme between calls. Both fills run under it, and it is put
    // back at the end of the test.
    theme.SetPlannerViewDrawContext(TRUE, TRUE);
    theme.OnFillPlannerBackground(&dc, &month, cell, TRUE);
    EXPECT_EQ(At(30, 20), theme.GetPlannerCellColor(&month, TRUE, FALSE));
    // The cell spans columns 10 to 49. Column 48 lies one pixel inside its right edge and column 9
    // one pixel outside its left edge, so the frame reaches both inwards and outwards.
    EXPECT_EQ(At(cell.right - 2, 20), theme.m_clrPlannerTodayCaptionBorder);
    EXPECT_EQ(At(cell.left - 1, 20), theme.m_clrPlannerTodayCaptionBorder);

    // Column 9 was coloured by the month view's frame and has to be paper again before the day
    // view can be shown to leave it alone.
    dib.Fill(kThemePaper);
    theme.OnFillPlannerBackground(&dc, &day, cell, TRUE);
    EXPECT_NE(At(cell.right - 2, 20), theme.m_clrPlannerTodayCaptionBorder);
    EXPECT_EQ(At(cell.left - 1, 20), kThemePaperColor);
    theme.SetPlannerViewDrawContext(FALSE, FALSE);
}

TEST_F(Office2007GridPaper, MonthCaptionsLoseTheirBottomPixelUnlessToday)
{
    const CRect caption(5, 0, 55, 20);
    EXPECT_EQ(theme.OnFillPlannerCaption(&dc, &month, caption, FALSE, FALSE, FALSE, FALSE), RGB(0, 0, 0));
    // The caption covers rows 0 to 19, so row 19 is its last one and must stay bare here.
    EXPECT_EQ(At(30, 19), kThemePaperColor);
    EXPECT_EQ(At(4, 10), kWork) << "framed in the base colour, one pixel wider";

    dib.Fill(kThemePaper);
    theme.OnFillPlannerCaption(&dc, &month, caption, TRUE, FALSE, FALSE, FALSE);
    EXPECT_EQ(At(30, 19), theme.m_clrPlannerTodayCaptionBorder);

    dib.Fill(kThemePaper);
    // The header flag wins over the today flag: the call still returns a text colour but paints
    // nothing. It stays set in the theme until cleared below.
    theme.SetPlannerDrawingHeader(TRUE);
    EXPECT_EQ(theme.OnFillPlannerCaption(&dc, &month, caption, TRUE, FALSE, FALSE, FALSE), theme.m_clrPlannerNcText);
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 60 * 40) << "the month header draws nothing";
    theme.SetPlannerDrawingHeader(FALSE);
}

TEST_F(Office2007GridPaper, HeaderItemIsAGradientBetweenBorderLines)
{
    theme.m_clrGridHeaderNormalStart = RGB(250, 250, 250);
    theme.m_clrGridHeaderNormalFinish = RGB(150, 150, 150);
    theme.m_clrGridHeaderNormalBorder = RGB(0, 0, 128);
    const CRect item(0, 0, 60, 40);
    EXPECT_FALSE(theme.OnDrawGridHeaderItemBorder(nullptr, &dc, item, FALSE));
    EXPECT_EQ(At(10, 0), RGB(0, 0, 128));
    EXPECT_EQ(At(10, 39), RGB(0, 0, 128));
    // The lines take rows 0 and 39, which leaves 38 rows for a change of 100 levels, about 2.6 a
    // row. Rows 2 and 37 are therefore well within 12 of the end colours.
    EXPECT_TRUE(ColorNear(At(10, 2), RGB(250, 250, 250), 12)) << "start at the top";
    EXPECT_TRUE(ColorNear(At(10, 37), RGB(150, 150, 150), 12)) << "finish at the bottom";
}

TEST_F(Office2007GridPaper, SelectAllMarkerIsTheLowerRightTriangle)
{
    // Equal start and finish colours turn the marker's gradient into one flat colour that can be
    // compared exactly.
    theme.m_clrGridHeaderAllNormalSignStart = RGB(0, 128, 0);
    theme.m_clrGridHeaderAllNormalSignFinish = RGB(0, 128, 0);
    theme.OnDrawGridSelectAllMarkerEx(nullptr, &dc, CRect(0, 0, 40, 40), 0, FALSE);
    // The marker's long side runs from the top-right to the bottom-left corner, where x + y = 40.
    // (36, 36) is far beyond it, (3, 3) is before it, and (38, 2) and (2, 38) lie right at its two
    // ends.
    EXPECT_EQ(At(36, 36), RGB(0, 128, 0));
    EXPECT_EQ(At(3, 3), kThemePaperColor);
    EXPECT_EQ(At(38, 2), RGB(0, 128, 0));
    EXPECT_EQ(At(2, 38), RGB(0, 128, 0));
    // the clip region is gone afterwards
    dc.FillSolidRect(0, 0, 4, 4, RGB(1, 2, 3));
    // (1, 1) is outside the triangle, so the fill would not show there if the marker's clipping
    // were still selected.
    EXPECT_EQ(At(1, 1), RGB(1, 2, 3));
}

// Every member of the set in its declared order, from the base colour or, by default, the work colour.
TEST_F(Office2007GridPaper, ColourSetFollowsTheBaseColourOrTheWorkColour)
{
    using VM = CZUVIVisualManager2007;
    const COLORREF kLeftAlone = RGB(1, 2, 3);
    // The first pass gives no base colour, so the tints come from kWork; the second derives them
    // from the given base.
    for (const COLORREF base : {VM::kColorNotSet, RGB(200, 80, 80)})
    {
        const BOOL bDefault = base == VM::kColorNotSet;
        const COLORREF own = bDefault ? kWork : base;
        CZUVIGridColorSet colors;
        // A sentinel: filling the set must not touch m_clrBase, so this value is expected back.
        colors.m_clrBase = kLeftAlone;
        theme.OnFillGridColorSet(nullptr, colors, base);
        const COLORREF line = VM::CalcPlannerLineColor(own);
        const COLORREF selection = VM::CalcPlannerSelectionColor(own);
        // One entry changes its source and not just its input: the light line is the global bar
        // face colour by default, but a tint of the base when one is given.
        const COLORREF expected[] = {ZUVIGlobalData.barWindowColor,
                                     RGB(255, 255, 255),
                                     VM::CalcPlannerCellColor(own, TRUE),
                                     colors.m_clrMarker1,
                                     kLeftAlone,
                                     colors.m_clrMarker2,
                                     line,
                                     bDefault ? ZUVIGlobalData.barFaceColor : VM::CalcPlannerTint(own, TRUE, TRUE),
                                     selection,
                                     theme.m_clrMenuShadowTint,
                                     line,
                                     selection};
        // Paired with the expected array by index, so a new member has to go in at the same place
        // in both. Failure messages count from 1.
        const COLORREF actual[] = {colors.m_clrBackground, colors.m_clrBackground2, colors.m_clrCell,
                                   colors.m_clrMarker1,    colors.m_clrBase,        colors.m_clrMarker2,
                                   colors.m_clrLine,       colors.m_clrLineLight,   colors.m_clrFrame,
                                   colors.m_clrShadow,     colors.m_clrSelection,   colors.m_clrSelection2};
        for (size_t i = 0; i < std::size(expected); ++i)
            EXPECT_EQ(actual[i], expected[i]) << "member " << i + 1 << (bDefault ? " by default" : " from a base");
        EXPECT_NE(colors.m_clrMarker1, RGB(0, 0, 255)) << "the markers are lightened";
    }
}
}  // namespace
