// The numeric indicator: its formatting table, what each cell shows and in which colour, overflow,
// and clicks on an interactive one.
#include "tests/uilib/visual/gauges/GaugeTestSupport.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"
#include "uilib/visual/gauges/indicators/ZUVINumericIndicatorImpl.h"

#include <vector>

namespace
{
// The defaulted comparison lets a test check the character and its kind in one expectation.
struct DrawnChar
{
    wchar_t ch;
    int kind;
    bool operator==(const DrawnChar&) const = default;
};

// Records the characters a drawing produced, rightmost cell first.
class CRecordingIndicator : public CZUVINumericIndicatorImpl
{
public:
    // Notes the call and then passes it on, so the indicator still draws as usual.
    void DrawChar(CZUVIGraphicsManager* pGM, CZUVITextFormat& format, const CZUVIRect& rect, wchar_t ch, int cell,
                  int kind) override
    {
        drawn.push_back({ch, kind});
        CZUVINumericIndicatorImpl::DrawChar(pGM, format, rect, ch, cell, kind);
    }

    // Cells are drawn from right to left, so walking the record backwards gives the text as it is
    // read on screen.
    CString Shown() const
    {
        CString text;
        for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
            text += it->ch;
        return text;
    }

    // Never cleared: a second drawing of the same indicator would append to the first. The tests
    // therefore draw each recording indicator once.
    std::vector<DrawnChar> drawn;
};
}  // namespace

TEST(NumericIndicatorTest, FormatsIntoExactlyTheCells)
{
    const struct
    {
        // A point that is drawn uses up a cell: 7 cells give "00003.1". One that is not drawn
        // stays in the text without being counted, which gives the eight characters of "000003.1".
        int cells, decimals, format;
        // A drawn sign also takes a cell, as in "-0002.5". With the sign off, the minus is dropped
        // and -2.5 reads as 00002.5.
        BOOL sign, point, zeros;
        // A NaN in hexadecimal and the unknown format 9 both fall back to a zero in every cell.
        double value;
        const wchar_t* text;
    } cases[] = {
        {7, 1, NUMERIC_FORMAT_FIXED, FALSE, TRUE, TRUE, 3.14159, L"00003.1"},
        {7, 1, NUMERIC_FORMAT_FIXED, FALSE, FALSE, TRUE, 3.14159, L"000003.1"},
        {7, 1, NUMERIC_FORMAT_FIXED, TRUE, TRUE, TRUE, -2.5, L"-0002.5"},
        {7, 1, NUMERIC_FORMAT_FIXED, FALSE, TRUE, TRUE, -2.5, L"00002.5"},
        {7, 1, NUMERIC_FORMAT_FIXED, FALSE, TRUE, FALSE, 42., L"42.0"},
        {4, 0, NUMERIC_FORMAT_HEX, FALSE, FALSE, TRUE, 255., L"00FF"},
        {4, 0, NUMERIC_FORMAT_HEX, FALSE, FALSE, FALSE, 255., L"FF"},
        {4, 0, NUMERIC_FORMAT_HEX, FALSE, FALSE, TRUE, std::nan(""), L"0000"},
        {7, 1, 9, FALSE, TRUE, TRUE, 1., L"0000000"},
    };
    for (const auto& c : cases)
    {
        CZUVINumericIndicatorImpl indicator;
        indicator.SetCells(c.cells);
        indicator.SetDecimals(c.decimals);
        indicator.SetFormat(c.format);
        indicator.SetDrawSign(c.sign);
        indicator.SetDrawDecimalPoint(c.point);
        indicator.SetDrawLeadingZeros(c.zeros);
        CString text;
        indicator.FormatValue(c.value, text);
        EXPECT_EQ(text, CString(c.text)) << c.value << " cells " << c.cells;
    }
    // The run-time library picks how many exponent digits there are.
    CZUVINumericIndicatorImpl exponential;
    exponential.SetCells(10);
    exponential.SetDecimals(2);
    exponential.SetFormat(NUMERIC_FORMAT_EXPONENTIAL);
    exponential.SetDrawDecimalPoint(TRUE);
    exponential.SetDrawLeadingZeros(FALSE);
    CString text;
    exponential.FormatValue(1234.5, text);
    // Compares only up to the exponent's sign, the part that does not depend on the number of
    // exponent digits.
    EXPECT_EQ(text.Left(6), CString(L"1.23e+"));

    CZUVINumericIndicatorImpl indicator;
    // Out of range counts are cut to the class's limits, not refused.
    indicator.SetCells(100000);
    indicator.SetDecimals(400);
    EXPECT_EQ(indicator.GetCells(), CZUVINumericIndicatorImpl::kMaxCells);
    EXPECT_EQ(indicator.GetDecimals(), CZUVINumericIndicatorImpl::kMaxDecimals);
}

// Draws each value through the recorder and checks the characters cell by cell. The decimals are
// left at their default, which shows one: 3.14159 fills seven cells as 0000031, or as 00003.1 when
// the point gets its own cell. A value too long for the cells is replaced by "Error", or by dashes
// when there are too few cells for that word.
TEST(NumericIndicatorTest, CellsShowDigitsRightAlignedWithTheirKinds)
{
    CZUVIGraphicsManagerGDI gm;
    const struct
    {
        int cells;
        BOOL point;
        double value;
        const wchar_t* shown;
        // Kind of the rightmost cell, the first one recorded. A decimal keeps its own kind even
        // when no point is drawn before it.
        int lastKind;
    } cases[] = {
        {7, FALSE, 3.14159, L"0000031", NUMERIC_CHAR_DECIMAL},
        {7, TRUE, 3.14159, L"00003.1", NUMERIC_CHAR_DECIMAL},
        {7, TRUE, 123456789., L"Error", NUMERIC_CHAR_OVERFLOW},
        {4, TRUE, 123456789., L"----", NUMERIC_CHAR_OVERFLOW},
    };
    for (const auto& c : cases)
    {
        CRecordingIndicator indicator;
        indicator.SetRect(CZUVIRect(0., 0., 140., 30.));
        indicator.SetCells(c.cells);
        indicator.SetDrawDecimalPoint(c.point);
        ASSERT_TRUE(indicator.SetValue(c.value));
        ::DeleteObject(indicator.GetBitmap(&gm));
        EXPECT_EQ(indicator.Shown(), CString(c.shown)) << c.value;
        ASSERT_FALSE(indicator.drawn.empty());
        EXPECT_EQ(indicator.drawn.front().kind, c.lastKind) << c.value;
    }
    CRecordingIndicator signed_;
    signed_.SetRect(CZUVIRect(0., 0., 140., 30.));
    signed_.SetDrawSign(TRUE);
    signed_.SetDrawDecimalPoint(TRUE);
    ASSERT_TRUE(signed_.SetValue(-2.5));
    ::DeleteObject(signed_.GetBitmap(&gm));
    // The last record is the leftmost cell, which holds the sign. Index 1 is the second cell from
    // the right, the point in front of the single decimal.
    EXPECT_EQ(signed_.drawn.back(), (DrawnChar{L'-', NUMERIC_CHAR_SIGN}));
    EXPECT_EQ(signed_.drawn[1], (DrawnChar{L'.', NUMERIC_CHAR_DOT}));
}

TEST(NumericIndicatorTest, StyleSetsItsColoursAndCopiesKeepEverySetting)
{
    CZUVINumericIndicatorImpl indicator;
    EXPECT_EQ(indicator.GetFrameSize(), 1);
    EXPECT_EQ(COLORREF(indicator.GetColors().m_brDecimal.GetColor()), RGB(139, 0, 0));
    // Choosing a style replaces the colours at once: the decimal brush changes and the fill
    // becomes partly transparent.
    indicator.SetStyle(NUMERIC_STYLE_DIGITAL);
    EXPECT_EQ(COLORREF(indicator.GetColors().m_brDecimal.GetColor()), RGB(47, 79, 79));
    EXPECT_DOUBLE_EQ(indicator.GetColors().m_brFill.GetColor().a, .8);
    indicator.SetCells(4);
    indicator.SetFormat(NUMERIC_FORMAT_HEX);
    // The new theme is appended after theme 0, so its index is 1 and the count becomes 2.
    EXPECT_EQ(indicator.AddColorTheme(0), 1);
    ASSERT_TRUE(indicator.SetColorTheme(1));
    CZUVINumericIndicatorImpl copy;
    copy.CopyFrom(indicator);
    EXPECT_EQ(copy.GetStyle(), NUMERIC_STYLE_DIGITAL);
    EXPECT_EQ(copy.GetCells(), 4);
    EXPECT_EQ(copy.GetFormat(), NUMERIC_FORMAT_HEX);
    EXPECT_EQ(copy.GetColorThemeCount(), 2);
    // With two themes the valid indexes are 0 and 1, so 2 is refused.
    EXPECT_FALSE(copy.SetColorTheme(2));
}

TEST(NumericIndicatorTest, ChangingDigitsRollToTheNewValueWhichIsStoredAtTheEnd)
{
    CZUVIGraphicsManagerGDI gm;
    CRecordingIndicator indicator;
    indicator.SetRect(CZUVIRect(0., 0., 140., 30.));
    ASSERT_TRUE(indicator.SetValue(12.));
    // The roll needs a clean indicator, because a dirty one goes straight to the final value, as
    // the end of this test shows.
    indicator.SetDirty(FALSE);
    ASSERT_TRUE(indicator.SetValue(15., 0, 400));
    EXPECT_EQ(indicator.GetValue(0), 12.) << "the old value is shown until the roll ends";
    // Waits until the roll has moved off its start, so that the drawing catches a digit halfway.
    // From 12 to 15 the seven cells go from 0000120 to 0000150, and the one differing cell brings
    // the count to eight.
    ASSERT_TRUE(PumpUntil([&] { return indicator.GetPointer(0)->GetDisplayValue() > 0.; }, 4000));
    ::DeleteObject(indicator.GetBitmap(&gm));
    // Only the changing units digit is drawn twice: the old and the new one.
    EXPECT_EQ(indicator.drawn.size(), 8u);
    EXPECT_TRUE(PumpUntil([&] { return indicator.GetValue(0) == 15.; }, 8000));

    // Marked dirty mid-roll, it jumps to the end.
    ASSERT_TRUE(indicator.SetValue(20., 0, 4000));
    indicator.SetDirty(TRUE);
    // No messages are pumped since the roll began, so the new value can only come from the
    // SetDirty call.
    EXPECT_EQ(indicator.GetValue(0), 20.);
    EXPECT_FALSE(indicator.GetPointer(0)->IsAnimating());
}

using NumericIndicatorWindowTest = gaugetest::GaugeWindowFixture;

// Sends a real press and release to the window and waits for the click notification to reach the
// host.
TEST_F(NumericIndicatorWindowTest, AnInteractiveIndicatorClicksLikeAButton)
{
    auto* pIndicator = new CZUVINumericIndicatorImpl(NUMERIC_STYLE_TEXT, &Container());
    pIndicator->SetRect(CZUVIRect(10., 10., 150., 40.));
    pIndicator->SetInteractive(TRUE);
    // Lets the control paint and handle its pending messages before the mouse input arrives.
    m_ctrl.RedrawWindow();
    editstest::PumpFor(50);
    // The point lies inside the indicator's rectangle, and the release at the same place completes
    // the click.
    editstest::Press(Screen(60, 25));
    editstest::Release(Screen(60, 25));
    EXPECT_TRUE(PumpUntil([&] { return m_host.Count(RUVO_ON_GAUGE_CLICK) > 0; }));
    EXPECT_EQ(pIndicator->GetValue(0), 0.) << "a click sets no value";
}
