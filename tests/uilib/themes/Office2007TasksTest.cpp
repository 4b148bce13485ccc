// The Office 2007 theme's tasks pane separators, property sheet navigation area and calculator
// with the shipped documents, drawn into 32-bit device contexts.

#include "Office2007TestSupport.h"
#include "ThemeTestSupport.h"
#include "uilib/docking/ZUVITasksPane.h"

namespace office2007tasks
{
using office2007test::kSchemeDocuments;

// Draws calculator keys, a task separator and the property sheet header with the shipped schemes
// and compares sampled pixels with the loaded theme's own colours and skins. The constructor only
// lays down paper; each test loads its scheme itself, because one of them goes through two. A
// scheme has to be loaded before anything is drawn or any expected colour is read.
class Office2007TasksTest : public office2007test::Office2007StyleTest
{
protected:
    Office2007TasksTest() { dib.Fill(kThemePaper); }
    BOOL LoadScheme(LPCTSTR lpszDocument) { return office2007test::LoadShippedScheme(theme, lpszDocument); }
    COLORREF At(int x, int y) const { return SampleColor(dib, x, y); }

    DibDC dib{100, 30};
    CDC& dc = dib.Cdc();
};

// Each key shows the row its kind and state pick; key 14 is always drawn hot.
TEST_F(Office2007TasksTest, CalculatorKeysShowTheRowOfTheirKindAndState)
{
    ASSERT_TRUE(LoadScheme(kSchemeDocuments[0]));
    const CRect key(0, 0, 40, 24);
    // Draws a row straight from the skin on a sheet of its own and samples the key's centre, so
    // the expected colours follow the loaded scheme instead of being written here.
    auto rowSample = [&](int nRow)
    {
        DibDC sheet(40, 24);
        sheet.Fill(kThemePaper);
        theme.m_rndCalculatorBtn.Draw(&sheet.Cdc(), key, UINT(nRow));
        return SampleColor(sheet, 20, 12);
    };
    // In state 0 the command picks the row: 20 gives 0, 3 and 55 give 1, 120 gives 2, and 14 gives
    // 3. State 1 gives row 4 and state 2 gives row 3 for the commands tried.
    const struct
    {
        int nState;
        int nCommand;
        int nRow;
    } cases[] = {{0, 20, 0}, {0, 3, 1}, {0, 55, 1}, {0, 120, 2}, {2, 20, 3}, {1, 120, 4}, {0, 14, 3}, {1, 14, 4}};
    for (const auto& c : cases)
    {
        DibDC sheet(40, 24);
        sheet.Fill(kThemePaper);
        EXPECT_TRUE(theme.OnDrawCalculatorButton(&sheet.Cdc(), key, nullptr, c.nState, c.nCommand));
        EXPECT_EQ(SampleColor(sheet, 20, 12), rowSample(c.nRow)) << c.nState << "/" << c.nCommand;
    }
    // Commands 3 and 55 share a face row but not a text colour, so the text is checked apart from
    // the drawing.
    EXPECT_EQ(theme.GetCalculatorButtonTextColor(TRUE, 3), theme.m_clrCalculatorBtnTextUser);
    EXPECT_EQ(theme.GetCalculatorButtonTextColor(FALSE, 55), theme.m_clrCalculatorBtnTextExt);
    EXPECT_EQ(theme.GetCalculatorButtonTextColor(FALSE, 20), theme.m_clrCalculatorBtnText);
}

TEST_F(Office2007TasksTest, ASeparatorTaskIsAOnePixelLineDarkestInTheMiddle)
{
    ASSERT_TRUE(LoadScheme(kSchemeDocuments[0]));
    // The task has no group and no layout runs, so the flag and the rectangle are set by hand.
    CZUVITasksPaneTask separator(nullptr, L"", -1, 0);
    separator.m_bIsSeparator = TRUE;
    separator.m_rect = CRect(0, 10, 100, 20);
    theme.OnDrawTask(&dc, &separator, nullptr, FALSE, FALSE);
    // The rectangle runs from y = 10 to 20, which puts the line at 15. The tolerance of 8 allows
    // for the colour changing along the line.
    EXPECT_TRUE(ColorNear(At(50, 15), theme.m_clrTaskPaneGroupBorder, 8));
    EXPECT_TRUE(ColorNear(At(0, 15), theme.m_clrTaskPaneGroupAreaLight, 8));
    // Of 3000 pixels 2900 must still be paper, so the line is one pixel high and reaches both
    // edges.
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 100 * 30 - 100) << "one row only";
}

TEST_F(Office2007TasksTest, PropertySheetsUseTheCaptionColoursUnderLunaBlueAndTheBarColoursElsewhere)
{
    for (LPCTSTR document : {kSchemeDocuments[0], kSchemeDocuments[3]})
    {
        ASSERT_TRUE(LoadScheme(document));
        // Comparing pointers is enough, since document was copied from the same array.
        const BOOL luna = document == kSchemeDocuments[0];
        ScopedValue<int> styleScheme(CZUVIVisualManager2007::m_nStyleScheme,
                                     luna ? CZUVIVisualManager2007::VS2007_LunaBlue
                                          : CZUVIVisualManager2007::VS2007_Silver);
        theme.OnFillPropSheetHeaderArea(&dc, nullptr, CRect(0, 0, 100, 30));
        // Two mirrored bands, top and bottom, meeting in the middle.
        const COLORREF outer = luna ? theme.m_clrCaptionActiveStart : ZUVIGlobalData.barHighlightColor;
        const COLORREF inner = luna ? theme.m_clrCaptionActiveFinish : ZUVIGlobalData.barLightColor;
        // If both colours were equal, the checks below could not tell the bands apart.
        ASSERT_NE(outer, inner);
        const COLORREF edge = At(50, 0), middle = At(50, 15);
        EXPECT_TRUE(ColorNear(At(50, 29), edge, 8));
        // Either colour may be at the edge, as long as the other one is in the middle.
        EXPECT_TRUE((ColorNear(edge, outer, 8) && ColorNear(middle, inner, 8)) ||
                    (ColorNear(edge, inner, 8) && ColorNear(middle, outer, 8)))
            << CStringA(document).GetString();
    }
}
}  // namespace office2007tasks
