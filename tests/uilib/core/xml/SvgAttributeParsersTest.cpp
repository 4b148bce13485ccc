// The SVG attribute parsers: numbers with units, token lists, colours and paints, transform lists,
// path data with every command and its messages, point lists and markers, enumerated settings,
// and hostile texts that must end in defaults, never in a crash or an endless run.
#include "uilib/core/xml/ZUVIXmlDocument.h"
#include "uilib/graphics/types/ZUVINamedColors.h"
#include "uilib/graphics/svg/ZUVISVGColorParser.h"
#include "uilib/graphics/svg/ZUVISVGPathReader.h"
#include "uilib/graphics/svg/ZUVISVGSettings.h"
#include "uilib/graphics/svg/ZUVISVGTokens.h"
#include "uilib/graphics/svg/ZUVISVGTransformReader.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

namespace
{
// Copies the tokens into standard strings so that whole lists can be compared at once and printed
// when they differ.
std::vector<std::wstring> TokenTexts(const CStringArray& tokens)
{
    std::vector<std::wstring> result;
    for (int i = 0; i < tokens.GetSize(); i++)
        result.push_back(tokens[i].GetString());
    return result;
}

// The tolerance absorbs rounding in computed coordinates, and the context names the table row or
// command in a failure message.
void ExpectSvgPoint(const CZUVIPoint& point, double x, double y, const wchar_t* context)
{
    EXPECT_NEAR(point.x, x, 1e-9) << context;
    EXPECT_NEAR(point.y, y, 1e-9) << context;
}

// Channels are given as 0 to 255 and compared as fractions, while alpha is already a fraction.
void ExpectSvgColor(const CZUVIColor& color, int red, int green, int blue, double alpha, const wchar_t* context)
{
    // A colour made from a COLORREF holds single-precision fractions.
    EXPECT_NEAR(color.r, red / 255., 1e-7) << context;
    EXPECT_NEAR(color.g, green / 255., 1e-7) << context;
    EXPECT_NEAR(color.b, blue / 255., 1e-7) << context;
    EXPECT_NEAR(color.a, alpha, 1e-9) << context;
}

// --- numbers and tokens ---

TEST(SvgNumbers, ParseNumberReadsDigitsSignsPointsExponentsAndUnits)
{
    const struct
    {
        const wchar_t* text;
        // Values such as 1.2f and 0.1f are meant: the number goes through single precision before
        // its unit is applied. The units then scale it, so 2em is 2 × 16 = 32, 2ex is 2 × 7 = 14
        // and 3pc is 3 × 16 = 48, while a percent sign leaves 50 as it is.
        double expected;
    } cases[] = {
        {L"10", 10.},
        {L" \t1.5\r\n", 1.5},
        {L"1,5", 1.5},
        {L"-2.25", -2.25},
        {L"+3", 3.},
        {L"2em", 32.},
        {L"50%", 50.},
        {L"1in", 96.},
        {L"2ex", 14.},
        {L"3pc", 48.},
        {L"2PX", 2.},
        {L"em", 0.},
        {L"word", 0.},
        {L"1e2", 100.},
        {L"5E-1", .5},
        {L"1.2.3", 1.2f},
        {L".5", .5},
        {L"-.25", -.25},
        {L"12abc", 12.},
        {L"NaN", 0.},
        {L"inf", 0.},
        {L"-inf", 0.},
        {L"1e-50", 0.},
        {L"0e999999999", 0.},
        {L"1e+2", 100.},
        {L"0.1", 0.1f},
        {L"3pt", 3. * 1.3333333333333333},
        {L"2cm", 2. * 37.79527559055118},
        {L"10mm", 10.f * 3.7795275590551185},
        {L"0.000000000000000000000000000000000000000000000000000000000001", 0.},
    };
    // The default of 7 differs from the expected values, so the rows with 0 show that text without
    // a number reads as 0 and does not take the default.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ParseNumber(c.text, 7.), c.expected) << c.text;
}

TEST(SvgNumbers, EmptyAndOverflowingNumbersTakeTheDefault)
{
    // Blank text and numbers beyond the single-precision range, about 3.4e38, are the two cases
    // that give the default; 3e38 below still fits and is read.
    for (const wchar_t* text : {L"", L" \t\r\n", L"1e39", L"-1e999", L"1e99999999999999999999",
                                L"99999999999999999999999999999999999999999999999"})
        EXPECT_EQ(ParseNumber(text, 7.), 7.) << text;
    EXPECT_EQ(ParseNumber(L"3e38", 7.), double(3e38f));
}

TEST(SvgNumbers, AVeryLongNumberIsReadInOnePass)
{
    // With 200000 digits, work that grew with the square of the length would be felt. After "0."
    // the digits are a fraction of about 0.111; on their own they overflow and give the default.
    const CString digits(L'1', 200000);
    EXPECT_EQ(ParseNumber(L"0." + digits, 7.), double(0.111111111f));
    EXPECT_EQ(ParseNumber(digits, 7.), 7.);
}

TEST(SvgNumbers, FractionsAndPercentagesReportWhetherTheyAreAbsolute)
{
    const struct
    {
        const wchar_t* text;
        BOOL fraction;
        double expected;
        // 0 means the result is a percentage, 1 that it is a plain number. With fraction set, 0.5
        // becomes 50 and 1 becomes 100, both as percentages, but 0 and 2 stay as they are and
        // count as absolute.
        int absolute;
    } cases[] = {
        {L"0.5", TRUE, 50., 0}, {L"0.5", FALSE, .5, 1}, {L"50%", TRUE, 50., 0},
        {L"2", TRUE, 2., 1},    {L"1", TRUE, 100., 0},  {L"0", TRUE, 0., 1},
    };
    for (const auto& c : cases)
    {
        // Neither outcome is -1, so the value shows whether the flag was written at all; for an
        // empty text it is not.
        int absolute = -1;
        EXPECT_DOUBLE_EQ(ParseNumberFraction(c.text, 3., &absolute, c.fraction), c.expected) << c.text;
        EXPECT_EQ(absolute, c.absolute) << c.text;
    }
    int untouched = -1;
    EXPECT_EQ(ParseNumberFraction(L"", 3., &untouched, TRUE), 3.);
    EXPECT_EQ(untouched, -1);
    // Without a flag to report through, 0.5 is not scaled to 50, since the caller could not tell
    // which of the two it had received.
    EXPECT_EQ(ParseNumberFraction(L"0.5", 3., nullptr, TRUE), .5);
}

TEST(SvgNumbers, AttributesReadThroughTheDocumentModel)
{
    const char text[] = "<stop offset=\"0.25\" x=\"40%\" y=\"\" w=\"2em\"/>";
    CZUVIXmlDocument document;
    ASSERT_TRUE(document.CreateDomInstance());
    // The size leaves out the terminating null, which is not part of the document.
    ASSERT_TRUE(document.LoadFromBuffer(reinterpret_cast<const BYTE*>(text), UINT(sizeof(text) - 1)));
    CZUVIXmlElement stop;
    ASSERT_TRUE(document.GetDocumentElement(stop));
    int absolute = -1;
    EXPECT_EQ(ReadNumberAttribute(stop, L"offset", 9., &absolute, TRUE), 25.);
    EXPECT_EQ(absolute, 0);
    // The percent sign alone makes the value relative, even with the fraction mode off.
    EXPECT_EQ(ReadNumberAttribute(stop, L"x", 9., &absolute, FALSE), 40.);
    EXPECT_EQ(absolute, 0);
    EXPECT_EQ(ReadNumberAttribute(stop, L"w", 9., &absolute, TRUE), 32.);
    EXPECT_EQ(absolute, 1);
    // Absent and empty attributes give the default and leave the caller's flag alone.
    EXPECT_EQ(ReadNumberAttribute(stop, L"missing", 9., &absolute, TRUE), 9.);
    EXPECT_EQ(ReadNumberAttribute(stop, L"y", 9., &absolute, TRUE), 9.);
    EXPECT_EQ(absolute, 1);
}

TEST(SvgTokens, SplitNumbersCutsCommandsSignsAndSecondPoints)
{
    using V = std::vector<std::wstring>;
    // A sign starts a new number unless it follows an exponent letter, so "2E-4-5" gives 2E-4 and
    // -5. A second point does the same, and "10-5.5.5" gives 10, -5.5 and .5. A letter that is not
    // an exponent is a token by itself.
    const struct
    {
        const wchar_t* text;
        const wchar_t* separators;
        V expected;
    } cases[] = {
        {L"M10-5.5.5", L",", V{L"M", L"10", L"-5.5", L".5"}},
        {L"1e-3 2E-4-5", L",", V{L"1e-3", L"2E-4", L"-5"}},
        {L"10,20\t30\r\n40", L",", V{L"10", L"20", L"30", L"40"}},
        {L"l1-2zM", L",", V{L"l", L"1", L"-2", L"z", L"M"}},
        {L"(1,,2)", L",()", V{L"1", L"2"}},
        {L"--1", L",", V{L"-", L"-1"}},
        {L"", L",", V{}},
        {L" , , ", L",", V{}},
    };
    for (const auto& c : cases)
    {
        CStringArray tokens;
        EXPECT_EQ(SplitNumbers(c.text, tokens, c.separators), int(c.expected.size())) << c.text;
        EXPECT_EQ(TokenTexts(tokens), c.expected) << c.text;
    }
}

TEST(SvgTokens, SplitTokensCutsOnlyAtBlanksAndSeparators)
{
    CStringArray tokens;
    // Unlike SplitNumbers, this leaves "10-5" in one piece. The brackets cut here because they are
    // in the separator list.
    EXPECT_EQ(SplitTokens(L"rotate(30 10,20)translate(10-5)", tokens, L",()"), 6);
    EXPECT_EQ(TokenTexts(tokens), (std::vector<std::wstring>{L"rotate", L"30", L"10", L"20", L"translate", L"10-5"}));
    // The array still holds six tokens from the call before, yet the count is 2: each call starts
    // its list anew. Null separators leave blanks as the cuts.
    EXPECT_EQ(SplitTokens(L"a b", tokens, nullptr), 2);
}

TEST(SvgTokens, TokenListsStopAtTheirLimit)
{
    CString text;
    // Writes 1000 tokens more than the limit; both splitters then keep the first kMaxSVGTokens and
    // report that number as the count.
    for (int i = 0; i < kMaxSVGTokens + 1000; i++)
        text += L"1 ";
    CStringArray tokens;
    EXPECT_EQ(SplitNumbers(text, tokens, L","), kMaxSVGTokens);
    EXPECT_EQ(SplitTokens(text, tokens, L","), kMaxSVGTokens);
}

TEST(SvgTokens, ReadersTakeNumbersPointsAndPairsInOrder)
{
    CStringArray tokens;
    // The tokens are "1", "2", "e5", "L" and "3" at indexes 0 to 4. The index is moved by hand
    // below to start reading at a chosen token.
    SplitNumbers(L"1 2 e5 L 3", tokens, L",");
    int index = 0;
    double value = 0.;
    ASSERT_TRUE(ReadNextNumber(tokens, index, value, FALSE));
    EXPECT_EQ(value, 1.);
    // The token "e5" is a number only when letters count as numbers.
    index = 2;
    EXPECT_FALSE(ReadNextNumber(tokens, index, value, FALSE));
    ASSERT_TRUE(ReadNextNumber(tokens, index, value, TRUE));
    EXPECT_EQ(value, 0.);
    EXPECT_EQ(index, 3);
    // A relative read from index 1 adds to the point: x is 10 + 2 = 12, and y is 20 + 0 because
    // "e5" has no digits before its exponent. The third coordinate, 5, is not touched.
    CZUVIPoint point{10., 20., 5.};
    index = 1;
    ASSERT_TRUE(ReadNextPoint(tokens, index, point, TRUE));
    EXPECT_EQ(point, (CZUVIPoint{12., 20., 5.}));
    EXPECT_EQ(index, 3);
    // A single letter is never a number; a second number missing still consumes the first.
    EXPECT_FALSE(ReadNextNumber(tokens, index, value, TRUE));
    // The token at 4 is read as x and there is none for y. The read fails with the index moved to
    // 5, but the point keeps its old value, so a half-read point does not leak out.
    index = 4;
    EXPECT_FALSE(ReadNextPoint(tokens, index, point, FALSE));
    EXPECT_EQ(index, 5);
    EXPECT_EQ(point, (CZUVIPoint{12., 20., 5.}));
    double pair[2] = {-1., -1.};
    index = 0;
    ASSERT_TRUE(ReadNextPair(tokens, index, pair));
    EXPECT_EQ(pair[0], 1.);
    EXPECT_EQ(pair[1], 2.);
    // A negative index is refused like one past the end, before the array is accessed.
    index = -3;
    EXPECT_FALSE(ReadNextNumber(tokens, index, value, TRUE));
}

TEST(SvgTokens, UrlReferencesAndTextNormalisation)
{
    // A reference needs both "url(" and "#". Quotes are dropped, a missing closing bracket or
    // quote is tolerated, and text after the bracket is ignored.
    const struct
    {
        const wchar_t* text;
        const wchar_t* expected;
    } references[] = {
        {L"url(#grad1)", L"grad1"},
        {L"url('#g2')", L"g2"},
        {L" url(#a b) none", L"a b"},
        {L"url(#open", L"open"},
        {L"#plain", L""},
        {L"url(grad)", L""},
        {L"url(#)", L""},
        {L"url('#unclosed", L"unclosed"},
    };
    for (const auto& c : references)
        EXPECT_STREQ(ExtractURLReference(c.text).GetString(), c.expected) << c.text;

    // Line breaks and the blanks at both ends go, but the double blank inside "Hello  there"
    // stays: the text is not squeezed to single blanks.
    CString text = L"\r\n  Hello  there\r\n\t world \n\n  end ";
    NormalizeText(text);
    EXPECT_STREQ(text.GetString(), L"Hello  there world  end");
}

// --- colours and paints ---

TEST(SvgColors, HexFunctionalNamedAndSystemColors)
{
    // Short hex digits are doubled, so a becomes aa = 170. Percentages are clamped to 0 to 100 and
    // truncated, 50% giving 127. Plain numbers keep their low byte, so 300 becomes 300 - 256 = 44
    // and -1 becomes 255, and alpha is not limited, as the 2 shows.
    const struct
    {
        const wchar_t* text;
        int red, green, blue;
        double alpha;
    } cases[] = {
        {L"#abc", 170, 187, 204, 1.},
        {L" #FF8000 ", 255, 128, 0, 1.},
        {L"#abcd", 170, 187, 204, 221 / 255.},
        {L"#", 0, 0, 0, 1.},
        {L"#zzzzzz", 0, 0, 0, 1.},
        {L"rgb(100%, 0%, 50%)", 255, 0, 127, 1.},
        {L"RGB(1,2,3)", 1, 2, 3, 1.},
        {L"rgba(255,0,0,0.5)", 255, 0, 0, .5},
        {L"rgba(0,0,255,2)", 0, 0, 255, 2.},
        {L"rgb(300,-1,0)", 44, 255, 0, 1.},
        {L"rgb(200%,-50%,12.9)", 255, 0, 12, 1.},
        {L"rgb(((((((((1,2,3)))))))))", 1, 2, 3, 1.},
        {L"rgb(1e999,-1e999,5)", 0, 0, 5, 1.},
        {L"hsl(120, 100%, 50%)", 0, 255, 0, 1.},
        {L"hsla(0, 1, 0.5, 0.25)", 255, 0, 0, .25},
        {L"hsl(0, 1e30, 50)", 255, 0, 0, 1.},
        {L"red", 255, 0, 0, 1.},
        {L"GREY", 128, 128, 128, 1.},
        {L"Gray", 128, 128, 128, 1.},
        {L"lightslategrey", 119, 136, 153, 1.},
        {L"fuchsia", 254, 0, 254, 1.},
        {L"magenta", 255, 0, 255, 1.},
        {L"aqua", 0, 254, 254, 1.},
        {L"seashell", 255, 245, 238, 1.},
    };
    for (const auto& c : cases)
        ExpectSvgColor(ParseSVGColor(c.text), c.red, c.green, c.blue, c.alpha, c.text);

    // System colours depend on the user's settings, so the expected values are asked from Windows
    // at run time. The three spellings also show that case does not matter.
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    for (const wchar_t* text : {L"THREEDFACE", L"ThreeDFace", L"buttonface"})
        ExpectSvgColor(ParseSVGColor(text), GetRValue(face), GetGValue(face), GetBValue(face), 1., text);
    const COLORREF infoText = ::GetSysColor(COLOR_INFOTEXT);
    ExpectSvgColor(ParseSVGColor(L"infotext"), GetRValue(infoText), GetGValue(infoText), GetBValue(infoText), 1.,
                   L"infotext");
}

TEST(SvgColors, UnreadableColorsAreEmpty)
{
    // Here the result is an empty colour, which callers can tell from black. Too few or too many
    // components count as unreadable, whereas "#" and "#zzzzzz" above are read as black.
    for (const wchar_t* text : {L"", L"none", L"NONE", L"rgb(1,2)", L"rgb(1,2,3,4,5)", L"nonsense", L"light slate gray",
                                L"((((((((((", L"hsl", L"rgb", L"rgb(nan,inf,0)"})
        EXPECT_TRUE(ParseSVGColor(text).IsEmpty()) << text;
}

TEST(SvgColors, ColorComponentsAreIntegersOrScaledPercentages)
{
    // Percentages are scaled to 255 and held within 0 to 255, with 50% = 127.5 cut to 127. Plain
    // numbers are truncated without that range and stop at the limits of int, so that converting
    // 3e38 cannot overflow.
    const struct
    {
        const wchar_t* text;
        int expected;
    } cases[] = {{L"12", 12},    {L"12.9", 12}, {L"300", 300}, {L"-1", -1},        {L"50%", 127},      {L"100%", 255},
                 {L"150%", 255}, {L"-5%", 0},   {L"x", 0},     {L"3e38", INT_MAX}, {L"-3e38", INT_MIN}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseColorComponent(c.text), c.expected) << c.text;
}

TEST(SvgColors, NamedColorTableHoldsAllNamesWithDistinctValues)
{
    COLORREF color = 0;
    EXPECT_TRUE(ZUVIFindNamedColor(L"LightGoldenrodYellow", color));
    EXPECT_EQ(color, RGB(250, 250, 210));
    EXPECT_TRUE(ZUVIFindNamedColor(L"midnightblue", color));
    EXPECT_EQ(color, RGB(25, 25, 112));
    // The table has no "grey" although ParseSVGColor reads GREY, so that spelling is dealt with
    // outside the lookup.
    EXPECT_FALSE(ZUVIFindNamedColor(L"grey", color));
    EXPECT_FALSE(ZUVIFindNamedColor(L"", color));
    EXPECT_FALSE(ZUVIFindNamedColor(nullptr, color));
}

TEST(SvgColors, PaintsSetFlagsReferencesOrSolidColors)
{
    const struct
    {
        const wchar_t* text;
        // kUnchanged tells the caller to keep the paint it has; it stands for "inherit", an empty
        // text and unreadable ones. "currentcolor" lands there too, because that keyword is
        // matched with its exact case.
        ZUVISVGPaint::Kind kind;
        const wchar_t* reference;
        double opacity;
    } cases[] = {
        {L"none", ZUVISVGPaint::kNone, L"", 1.},
        {L" currentColor ", ZUVISVGPaint::kCurrentColor, L"", 1.},
        {L"currentcolor", ZUVISVGPaint::kUnchanged, L"", 1.},
        {L"transparent", ZUVISVGPaint::kSolid, L"", 0.},
        {L"inherit", ZUVISVGPaint::kUnchanged, L"", 1.},
        {L"", ZUVISVGPaint::kUnchanged, L"", 1.},
        {L"url(#fade) red", ZUVISVGPaint::kReference, L"fade", 1.},
        {L"#102030", ZUVISVGPaint::kSolid, L"", 1.},
        {L"bogus", ZUVISVGPaint::kUnchanged, L"", 1.},
    };
    for (const auto& c : cases)
    {
        const ZUVISVGPaint paint = ParseSVGPaint(c.text);
        EXPECT_EQ(paint.kind, c.kind) << c.text;
        EXPECT_STREQ(paint.reference.GetString(), c.reference) << c.text;
        EXPECT_EQ(paint.opacity, c.opacity) << c.text;
    }
    ExpectSvgColor(ParseSVGPaint(L"#102030").color, 16, 32, 48, 1., L"#102030");
    // Transparency is carried by the paint's opacity of 0, while the colour itself is black with
    // an alpha of 1. Code that looked at the colour alone would draw it solid.
    ExpectSvgColor(ParseSVGPaint(L"transparent").color, 0, 0, 0, 1., L"transparent");
}

// --- transforms ---

using SvgTransforms = std::vector<CZUVITransformMatrix>;

// The matrices are copied out because their array ends with this function. The text must not be
// empty, since the reader answers FALSE for that and the check here would fail.
SvgTransforms ReadSvgTransforms(const wchar_t* text)
{
    CZUVITransformMatrices matrices;
    EXPECT_TRUE(ReadSVGTransformList(text, matrices)) << text;
    return SvgTransforms(matrices.GetData(), matrices.GetData() + matrices.GetSize());
}

void ExpectMatrixValues(const CArray<double>& values, const std::vector<double>& expected, const wchar_t* text)
{
    // A wrong count leaves this helper at once, so the loop cannot index past the values.
    ASSERT_EQ(size_t(values.GetSize()), expected.size()) << text;
    for (size_t i = 0; i < expected.size(); i++)
        EXPECT_NEAR(values[INT_PTR(i)], expected[i], 1e-12) << text << " value " << i;
}

TEST(SvgTransforms, EachKeywordMakesItsMatrix)
{
    const double c30 = std::sqrt(3.) / 2.;
    const double kNone = CZUVITransformMatrix::kNoCentre;
    const struct
    {
        const wchar_t* text;
        // The order is that of an SVG matrix, a b c d e f: a translation sits in the last two
        // places and a rotation by 30 degrees is cos, sin, -sin, cos. The skews hold four values,
        // and matrix() keeps whatever numbers it was given, seven in the table.
        std::vector<double> values;
        // The centre of a rotation is kept beside the matrix and not multiplied into it. It needs
        // both coordinates, so "rotate(30 10)" has none. A second scale factor of 0 is likewise
        // ignored and the first is used for both axes.
        double centerX, centerY;
    } cases[] = {
        {L"translate(5)", {1., 0., 0., 1., 5., 0.}, kNone, kNone},
        {L"translate(5,-6)", {1., 0., 0., 1., 5., -6.}, kNone, kNone},
        {L"scale(2)", {2., 0., 0., 2., 0., 0.}, kNone, kNone},
        {L"scale(2 0)", {2., 0., 0., 2., 0., 0.}, kNone, kNone},
        {L"scale(2 3)", {2., 0., 0., 3., 0., 0.}, kNone, kNone},
        {L"matrix(1 2 3 4 5 6 7)", {1., 2., 3., 4., 5., 6., 7.}, kNone, kNone},
        {L"rotate(30)", {c30, .5, -.5, c30, 0., 0.}, kNone, kNone},
        {L"rotate(30 10 20)", {c30, .5, -.5, c30, 0., 0.}, 10., 20.},
        {L"rotate(30 10)", {c30, .5, -.5, c30, 0., 0.}, kNone, kNone},
        {L"skewX(45)", {1., 0., 1., 1.}, kNone, kNone},
        {L"skewY(45)", {1., 1., 0., 1.}, kNone, kNone},
    };
    for (const auto& c : cases)
    {
        const SvgTransforms steps = ReadSvgTransforms(c.text);
        ASSERT_EQ(steps.size(), 1u) << c.text;
        ExpectMatrixValues(steps[0].m_arValues, c.values, c.text);
        EXPECT_EQ(steps[0].m_ptCenter.x, c.centerX) << c.text;
        EXPECT_EQ(steps[0].m_ptCenter.y, c.centerY) << c.text;
    }
}

TEST(SvgTransforms, ListsKeepTheirOrderAndSkipWhatTheyCannotRead)
{
    const SvgTransforms steps =
        ReadSvgTransforms(L"translate(1,2) foo(3) scale() rotate 90 7 (((((((( SCALE(4) skewX(bad) scale(3)");
    // translate, rotate and the last scale remain. foo is unknown, scale() and skewX(bad) have no
    // usable number, and SCALE fails because keywords are matched by case. Brackets only separate,
    // so "rotate 90 7" works without them.
    ASSERT_EQ(steps.size(), 3u);
    ExpectMatrixValues(steps[0].m_arValues, {1., 0., 0., 1., 1., 2.}, L"translate");
    ExpectMatrixValues(steps[1].m_arValues, {0., 1., -1., 0., 0., 0.}, L"rotate");
    ExpectMatrixValues(steps[2].m_arValues, {3., 0., 0., 3., 0., 0.}, L"scale");

    CZUVITransformMatrices none;
    // An empty text is reported as nothing read, while brackets alone count as read and simply
    // give no steps.
    EXPECT_FALSE(ReadSVGTransformList(L"", none));
    EXPECT_TRUE(ReadSvgTransforms(L"((((((((((((((((((((").empty());
    // The number overflows and so takes its default, which is 0 for a translation.
    EXPECT_TRUE(ReadSvgTransforms(L"translate(1e999)")[0].m_arValues[4] == 0.);
}

// --- path data ---

struct SvgPathResult
{
    BOOL read = FALSE;
    std::vector<ZUVISVGSubpath> subpaths;
    std::vector<std::wstring> messages;
    ZUVISVGMarkerPlacement start;
    ZUVISVGMarkerPlacement end;
};

SvgPathResult ReadSvgPath(const wchar_t* text)
{
    CZUVISVGPathReader reader;
    CStringArray messages;
    SvgPathResult result;
    // A fresh reader is used for each text and its results are copied out, so they outlive the
    // reader. The markers are taken even when nothing was placed; their placed flag tells.
    result.read = reader.Read(text, &messages);
    result.subpaths = reader.GetSubpaths();
    result.messages = TokenTexts(messages);
    result.start = reader.GetStartMarker();
    result.end = reader.GetEndMarker();
    return result;
}

// The single segment of the single subpath of a path.
ZUVISVGPathSegment OnlySvgSegment(const wchar_t* text)
{
    const SvgPathResult path = ReadSvgPath(text);
    EXPECT_EQ(path.subpaths.size(), 1u) << text;
    // Anything but one segment is recorded as a failure and a blank segment is returned, so
    // callers can go on comparing without indexing into an empty list.
    if (path.subpaths.empty() || path.subpaths[0].segments.size() != 1)
    {
        ADD_FAILURE() << text << ": not one segment";
        return ZUVISVGPathSegment();
    }
    return path.subpaths[0].segments.back();
}

TEST(SvgPathData, LinesMovesAndAxisLines)
{
    const struct
    {
        const wchar_t* text;
        // The end points are absolute even for relative commands. Pairs after a move are lines of
        // the same kind: "m10,10 20,20" ends at 10 + 20 = 30. A lone number left over, as in "L3 4
        // 5", is dropped without a message.
        std::vector<CZUVIPoint> ends;
    } cases[] = {
        {L"M10,10 20,20", {{20., 20.}}},
        {L"m10,10 20,20", {{30., 30.}}},
        {L"M1 1L2 2 3 3", {{2., 2.}, {3., 3.}}},
        {L"M1 1l2 2 3 3", {{3., 3.}, {6., 6.}}},
        {L"M0 0H5V5h-5v-5", {{5., 0.}, {5., 5.}, {0., 5.}, {0., 0.}}},
        {L"M0 0 H1 2 3", {{1., 0.}, {2., 0.}, {3., 0.}}},
        {L"M1 2 L3 4 5", {{3., 4.}}},
        {L"M-1 -1 L5 5", {{5., 5.}}},
        {L"M0 0 B45 H10", {{10. / std::sqrt(2.), 10. / std::sqrt(2.)}}},
        {L"M0 0 B30 b15 V10", {{10. / std::sqrt(2.), 10. / std::sqrt(2.)}}},
        {L"M0 0 B90 B H10", {{10., 0.}}},
    };
    // The B rows set a bearing in degrees, which b adds to: 30 + 15 = 45. H and V then go their
    // length along the bearing, so 10 ends at 10 / √2 on both axes. B without a number puts the
    // bearing back to 0.
    for (const auto& c : cases)
    {
        const SvgPathResult path = ReadSvgPath(c.text);
        EXPECT_TRUE(path.read) << c.text;
        ASSERT_EQ(path.subpaths.size(), 1u) << c.text;
        const std::vector<ZUVISVGPathSegment>& segments = path.subpaths[0].segments;
        ASSERT_EQ(segments.size(), c.ends.size()) << c.text;
        for (size_t i = 0; i < segments.size(); i++)
        {
            EXPECT_EQ(segments[i].kind, ZUVISVGPathSegment::kLine) << c.text;
            ExpectSvgPoint(segments[i].end, c.ends[i].x, c.ends[i].y, c.text);
        }
        EXPECT_TRUE(path.messages.empty()) << c.text;
    }
}

TEST(SvgPathData, CurvesAreCubicsWithTheirControls)
{
    const struct
    {
        const wchar_t* text;
        // A quadratic is stored as a cubic whose controls lie two thirds of the way from each end
        // to its control point. For "Q3 3 6 0" from (0, 0) these are (2, 2) and 6 - 2/3 × 3 = 4,
        // giving (4, 2).
        CZUVIPoint control1, control2, end;
    } cases[] = {
        {L"M0 0 C1 2 3 4 5 6", {1., 2.}, {3., 4.}, {5., 6.}},
        {L"M1 1 c1 2 3 4 5 6", {2., 3.}, {4., 5.}, {6., 7.}},
        {L"M0 0 Q3 3 6 0", {2., 2.}, {4., 2.}, {6., 0.}},
        {L"M1 1 q3 3 6 0", {3., 3.}, {5., 3.}, {7., 1.}},
        // Smooth curves reflect the last control point, which a move sets to its own point.
        {L"M2 2 S5 6 7 8", {2., 2.}, {5., 6.}, {7., 8.}},
        {L"M2 2 s5 6 7 8", {2., 2.}, {7., 8.}, {9., 10.}},
        {L"M6 0 T12 0", {6., 0.}, {8., 0.}, {12., 0.}},
    };
    for (const auto& c : cases)
    {
        const ZUVISVGPathSegment segment = OnlySvgSegment(c.text);
        EXPECT_EQ(segment.kind, ZUVISVGPathSegment::kBezier) << c.text;
        ExpectSvgPoint(segment.control1, c.control1.x, c.control1.y, c.text);
        ExpectSvgPoint(segment.control2, c.control2.x, c.control2.y, c.text);
        ExpectSvgPoint(segment.end, c.end.x, c.end.y, c.text);
    }
}

TEST(SvgPathData, SmoothCurvesReflectThePreviousCurve)
{
    // The first curve ends at (5, 6) with its second control at (3, 4), so the reflection is (7,
    // 8). The second ends at (9, 10) with control (7, 8), which gives (11, 12), and the relative
    // numbers of s are added to (9, 10).
    const SvgPathResult cubic = ReadSvgPath(L"M0 0 C1 2 3 4 5 6 S7 8 9 10 s1 1 2 2");
    ASSERT_EQ(cubic.subpaths[0].segments.size(), 3u);
    ExpectSvgPoint(cubic.subpaths[0].segments[1].control1, 7., 8., L"S");
    ExpectSvgPoint(cubic.subpaths[0].segments[2].control1, 11., 12., L"s");
    ExpectSvgPoint(cubic.subpaths[0].segments[2].control2, 10., 11., L"s");
    ExpectSvgPoint(cubic.subpaths[0].segments[2].end, 11., 12., L"s");

    // What is reflected is the quadratic's own control point, not the cubic controls made from it.
    // (3, 3) about (6, 0) is (9, -3), and two thirds of the way there from (6, 0) is (8, -2).
    const SvgPathResult quadratic = ReadSvgPath(L"M0 0 Q3 3 6 0 T12 0 t6 0");
    ASSERT_EQ(quadratic.subpaths[0].segments.size(), 3u);
    ExpectSvgPoint(quadratic.subpaths[0].segments[1].control1, 8., -2., L"T");
    ExpectSvgPoint(quadratic.subpaths[0].segments[1].control2, 10., -2., L"T");
    // The next reflection is about (12, 0) of the control (9, -3): (15, 3).
    ExpectSvgPoint(quadratic.subpaths[0].segments[2].control1, 14., 2., L"t");
    ExpectSvgPoint(quadratic.subpaths[0].segments[2].end, 18., 0., L"t");
}

TEST(SvgPathData, ArcsTakeRadiiRotationFlagsAndEnd)
{
    const struct
    {
        const wchar_t* text;
        double radiusX, radiusY, rotation;
        // In the text the large-arc flag comes first and the sweep flag second, the reverse of
        // these two fields: "0 1" means a small arc drawn clockwise. Only the end point follows
        // the relative form; the radii of a are lengths and stay as given.
        BOOL clockwise, largeArc;
        CZUVIPoint end;
    } cases[] = {
        {L"M0 0 A5 5 0 0 1 10 0", 5., 5., 0., TRUE, FALSE, {10., 0.}},
        {L"M0 0 A5 5 0 1 0 10 0", 5., 5., 0., FALSE, TRUE, {10., 0.}},
        {L"M1 1 a4,3 30 1,1 10,0", 4., 3., 30., TRUE, TRUE, {11., 1.}},
        {L"M0 0 A-5 -3 0 0 0 10 0", 5., 3., 0., FALSE, FALSE, {10., 0.}},  // negative radii count whole
        // Flags run into what follows them: "1110" is two flags and 10, "1.5" the sweep and .5.
        {L"M0 0 A5 5 0 1110 0", 5., 5., 0., TRUE, TRUE, {10., 0.}},
        {L"M0 0 A5 5 0 0 1.5 0", 5., 5., 0., TRUE, FALSE, {.5, 0.}},
    };
    for (const auto& c : cases)
    {
        const ZUVISVGPathSegment arc = OnlySvgSegment(c.text);
        EXPECT_EQ(arc.kind, ZUVISVGPathSegment::kArc) << c.text;
        EXPECT_EQ(arc.radiusX, c.radiusX) << c.text;
        EXPECT_EQ(arc.radiusY, c.radiusY) << c.text;
        EXPECT_EQ(arc.rotation, c.rotation) << c.text;
        EXPECT_EQ(arc.clockwise, c.clockwise) << c.text;
        EXPECT_EQ(arc.largeArc, c.largeArc) << c.text;
        ExpectSvgPoint(arc.end, c.end.x, c.end.y, c.text);
    }
}

TEST(SvgPathData, SubpathsCloseAndStartWithoutEmptyOnes)
{
    const SvgPathResult path = ReadSvgPath(L"M0,0 L10,0 Z M5,5 L6,6 z m1 1 l1 0");
    // Two closes and a following move might leave empty subpaths between them; none are kept, so
    // three moves give three subpaths.
    ASSERT_EQ(path.subpaths.size(), 3u);
    EXPECT_TRUE(path.subpaths[0].closed);
    EXPECT_EQ(path.subpaths[0].segments.size(), 1u);
    ExpectSvgPoint(path.subpaths[1].start, 5., 5., L"second start");
    EXPECT_TRUE(path.subpaths[1].closed);
    // After a close the current point is the subpath's start: m1 1 is relative to (5, 5).
    ExpectSvgPoint(path.subpaths[2].start, 6., 6., L"third start");
    ASSERT_EQ(path.subpaths[2].segments.size(), 1u);
    ExpectSvgPoint(path.subpaths[2].segments[0].end, 7., 6., L"third line");
    EXPECT_FALSE(path.subpaths[2].closed);

    // A move after a move starts a new subpath; a close at the end starts none.
    EXPECT_EQ(ReadSvgPath(L"M0 0 M5 5 L6 6").subpaths.size(), 2u);
    EXPECT_EQ(ReadSvgPath(L"M0 0 L1 1 Z").subpaths.size(), 1u);
    // Segments before any move have no start to hang on; after a close they start where the closed
    // subpath started.
    const SvgPathResult unstarted = ReadSvgPath(L"L10 10 20 20");
    EXPECT_TRUE(unstarted.read);
    ASSERT_EQ(unstarted.subpaths.size(), 1u);
    // The lines are read without error but left out, because there is no start point for them. The
    // subpath stays in the list, so callers must check hasStart.
    EXPECT_FALSE(unstarted.subpaths[0].hasStart);
    EXPECT_TRUE(unstarted.subpaths[0].segments.empty());
    const SvgPathResult afterClose = ReadSvgPath(L"M1 2 L1 0 Z L5 5");
    ASSERT_EQ(afterClose.subpaths.size(), 2u);
    EXPECT_TRUE(afterClose.subpaths[1].hasStart);
    ExpectSvgPoint(afterClose.subpaths[1].start, 1., 2., L"start after the close");
    ASSERT_EQ(afterClose.subpaths[1].segments.size(), 1u);
}

TEST(SvgPathData, MissingPointsAndUnknownCommandsAreReported)
{
    const struct
    {
        const wchar_t* text;
        // The number in brackets is the token index where reading stopped: "M0 0 C1 1 2 2" has
        // eight tokens and stops at 8. A command that cannot read its first point ends silently,
        // since that is also how a repeated command ends, so "C1 1 2 2 3 3 4" gives one curve and
        // no message.
        std::vector<std::wstring> messages;
        // Counts the segments of the last subpath. An unreadable curve or arc adds none, while
        // numbers after an unknown letter still make lines.
        size_t segments;
    } cases[] = {
        {L"M0 0 C1 1 2 2", {L"CZUVISVGPath::ReadPathAttribute[8]: 'C' - cannot read point 3"}, 0},
        {L"M0 0 c1 1", {L"CZUVISVGPath::ReadPathAttribute[6]: 'c' - cannot read point 2"}, 0},
        {L"M0 0 C1 1 2 2 3 3 4 4", {L"CZUVISVGPath::ReadPathAttribute[12]: 'C' - cannot read point 2"}, 1},
        {L"M0 0 C1 1 2 2 3 3 4", {}, 1},
        {L"M0 0 Q1 1 Z", {L"CZUVISVGPath::ReadPathAttribute[6]: 'Q' - cannot read point 2"}, 0},
        {L"M0 0 S1 1", {L"CZUVISVGPath::ReadPathAttribute[6]: 'S' - cannot read point 2"}, 0},
        {L"M0 0 A5 5", {L"CZUVISVGPath::ReadPathAttribute[6]: 'A' - cannot read point 2"}, 0},
        {L"M0 0 A5 5 0", {L"CZUVISVGPath::ReadPathAttribute[7]: 'A' - cannot read point 3"}, 0},
        {L"M0 0 a5 5 0 1", {L"CZUVISVGPath::ReadPathAttribute[8]: 'a' - cannot read point 4"}, 0},
        {L"M0 0 A5 5 0 1 1 10", {L"CZUVISVGPath::ReadPathAttribute[10]: 'A' - cannot read point 5"}, 0},
        // A flag is "0" or "1" alone: ".5" after the large-arc flag of "1.5", or a 5, ends the path.
        {L"M0 0 A5 5 0 1.5 10 0", {L"CZUVISVGPath::ReadPathAttribute[7]: 'A' - cannot read point 4"}, 0},
        {L"M0 0 A5 5 0 0 5 10 0", {L"CZUVISVGPath::ReadPathAttribute[8]: 'A' - cannot read point 4"}, 0},
        {L"M0 0 A5 5 0 -1 0 10 0", {L"CZUVISVGPath::ReadPathAttribute[7]: 'A' - cannot read point 3"}, 0},
        {L"M0 0 T1", {}, 0},
        {L"M0 0 C L1 1", {}, 1},
        {L"M0 0 A5", {}, 0},
        {L"M0 0 L10 0 X 5 5", {L"CZUVISVGImage: Unsupported command: X"}, 2},
        {L"M0 0 w1 1 R", {L"CZUVISVGImage: Unsupported command: w", L"CZUVISVGImage: Unsupported command: R"}, 1},
    };
    for (const auto& c : cases)
    {
        const SvgPathResult path = ReadSvgPath(c.text);
        EXPECT_TRUE(path.read) << c.text;
        EXPECT_EQ(path.messages, c.messages) << c.text;
        ASSERT_FALSE(path.subpaths.empty()) << c.text;
        EXPECT_EQ(path.subpaths.back().segments.size(), c.segments) << c.text;
    }
}

TEST(SvgPathData, UnknownCommandsGoOnAsLinesAndWithoutAMessageListSilently)
{
    // After a lower-case unknown letter the pairs are relative.
    const SvgPathResult relative = ReadSvgPath(L"M1 1 x 1 1 2 2");
    ASSERT_EQ(relative.subpaths[0].segments.size(), 2u);
    // The pairs add up from the move: 1 + 1 = 2, then 2 + 2 = 4.
    ExpectSvgPoint(relative.subpaths[0].segments[1].end, 4., 4., L"x");

    // The same reader is used for the three texts below, so a subpath or marker surviving from an
    // earlier one would show.
    CZUVISVGPathReader reader;
    EXPECT_TRUE(reader.Read(L"M0 0 X 5 5 L 6 6", nullptr));
    ASSERT_EQ(reader.GetSubpaths().size(), 1u);
    EXPECT_EQ(reader.GetSubpaths()[0].segments.size(), 2u);
    // A reader reads each text afresh.
    EXPECT_FALSE(reader.Read(L"", nullptr));
    EXPECT_TRUE(reader.GetSubpaths().empty());
    EXPECT_FALSE(reader.GetStartMarker().placed);
    // Blanks are data without a move: one subpath that draws nothing.
    EXPECT_TRUE(reader.Read(L" \r\n", nullptr));
    ASSERT_EQ(reader.GetSubpaths().size(), 1u);
    EXPECT_FALSE(reader.GetSubpaths()[0].hasStart);
}

TEST(SvgPathData, MarkersStandAtTheEndsAlongTheirSegments)
{
    const struct
    {
        const wchar_t* text;
        CZUVIPoint startPoint;
        // Angles are in degrees with y pointing down, so a line towards larger y is 90. A line
        // straight to the left is -180, not 180.
        double startAngle;
        CZUVIPoint endPoint;
        double endAngle;
    } cases[] = {
        {L"M0 0 L10 0 L10 10", {0., 0.}, 0., {10., 10.}, 90.},
        {L"M10 0 L0 0", {10., 0.}, -180., {0., 0.}, -180.},
        {L"M0 0 C0 10 10 10 10 0", {0., 0.}, 90., {10., 0.}, -90.},
        {L"M0 0 C0 0 10 10 10 0", {0., 0.}, 45., {10., 0.}, -90.},
        {L"M0 0 Q10 10 20 0", {0., 0.}, 45., {20., 0.}, -45.},
        // Arcs leave and reach along their tangents, clockwise with the sweep flag and else against.
        {L"M0 0 A10 10 0 0 1 10 10", {0., 0.}, 0., {10., 10.}, 90.},
        {L"M0 0 A10 10 0 0 0 10 10", {0., 0.}, 90., {10., 10.}, 0.},
        {L"M5 5 L5 0 M0 0 L-3 0", {5., 5.}, -90., {-3., 0.}, -180.},
    };
    // A control point that coincides with the end it belongs to gives no direction, so the next
    // one is used: "C0 0 10 10 10 0" starts at 45, towards (10, 10). With several subpaths the
    // start comes from the first and the end from the last.
    for (const auto& c : cases)
    {
        const SvgPathResult path = ReadSvgPath(c.text);
        ASSERT_TRUE(path.start.placed) << c.text;
        ExpectSvgPoint(path.start.point, c.startPoint.x, c.startPoint.y, c.text);
        EXPECT_NEAR(path.start.angle, c.startAngle, 1e-9) << c.text;
        ASSERT_TRUE(path.end.placed) << c.text;
        ExpectSvgPoint(path.end.point, c.endPoint.x, c.endPoint.y, c.text);
        EXPECT_NEAR(path.end.angle, c.endAngle, 1e-9) << c.text;
    }
    // Between the ends, a marker stands at every vertex, the starts and ends of subpaths too.
    CZUVISVGPathReader reader;
    reader.Read(L"M0 0 L10 0 L10 10 M20 0 L30 0", nullptr);
    const std::vector<ZUVISVGMarkerPlacement> mids = reader.GetMidMarkers();
    // The five vertices are (0, 0), (10, 0), (10, 10), (20, 0) and (30, 0); without the first and
    // the last, three remain.
    ASSERT_EQ(mids.size(), 3u);
    ExpectSvgPoint(mids[1].point, 10., 10., L"end of the first subpath");
    ExpectSvgPoint(mids[2].point, 20., 0., L"start of the second subpath");
    // At (10, 0) the path arrives at 0 degrees and leaves at 90, and the marker takes the
    // direction halfway between.
    EXPECT_NEAR(mids[0].angle, 45., 1e-9);
    // The close leads back to (0, 0), so the end marker stands there and both other corners count
    // as vertices in between.
    reader.Read(L"M0 0 L10 0 L10 10 Z", nullptr);
    ExpectSvgPoint(reader.GetEndMarker().point, 0., 0., L"closed");
    EXPECT_EQ(reader.GetMidMarkers().size(), 2u);
    // A lone move has a place for the start marker, with an angle of 0 for want of a direction,
    // but no segment for an end marker to stand on.
    const SvgPathResult moveOnly = ReadSvgPath(L"M3 4");
    EXPECT_TRUE(moveOnly.start.placed);
    EXPECT_EQ(moveOnly.start.angle, 0.);
    EXPECT_FALSE(moveOnly.end.placed);
}

TEST(SvgPathData, HostileTextsEndInBoundedResults)
{
    for (const wchar_t* text :
         {L"@@##$$%%^^&&**", L"M 1e999 nan L inf -inf", L"((((((((((((((((((((", L"M0 0 L", L"M", L"Z Z Z Z", L"zM",
          L"M0 0 e", L"M0 0 L1e-99999 1e99999", L"M0 0 A1e38 1e38 1e38 1e38 1e38 1e38 1e38", L"\x00e9\x4e2d\xffff 1 2"})
    {
        const SvgPathResult path = ReadSvgPath(text);
        EXPECT_TRUE(path.read) << text;
        for (const ZUVISVGSubpath& subpath : path.subpaths)
        {
            for (const ZUVISVGPathSegment& segment : subpath.segments)
            {
                // Overflowing and non-numeric coordinates must have been replaced before this
                // point, because an infinite or NaN end would spread into everything computed from
                // the path.
                EXPECT_TRUE(std::isfinite(segment.end.x) && std::isfinite(segment.end.y)) << text;
            }
        }
    }

    CString many;
    // Each "M1 1" is three tokens, so the token limit holds the number of subpaths to about a
    // third of it, however long the text is.
    for (int i = 0; i < kMaxSVGTokens; i++)
        many += L"M1 1";
    const SvgPathResult moves = ReadSvgPath(many);
    EXPECT_LE(moves.subpaths.size(), size_t(kMaxSVGTokens / 3 + 1));

    CString unknown;
    // Each Y is one token and one unknown command, so the messages stop at the token limit too,
    // ten short of the letters written.
    for (int i = 0; i < kMaxSVGTokens + 10; i++)
        unknown += L"Y";
    EXPECT_EQ(ReadSvgPath(unknown).messages.size(), size_t(kMaxSVGTokens));
}

// --- point lists ---

TEST(SvgPointLists, PointsAndTheirMarkers)
{
    // The minus sign separates 30 from -40, and the final 70 has no partner and is dropped.
    const std::vector<CZUVIPoint> points = CZUVISVGPathReader::ReadPoints(L"10,20 30-40 50,60 70");
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1], (CZUVIPoint{30., -40., 0.}));
    EXPECT_TRUE(CZUVISVGPathReader::ReadPoints(L"").empty());
    // Reading stops at the first token that is not a number, so the pair 3 4 after the x is not
    // picked up.
    EXPECT_TRUE(CZUVISVGPathReader::ReadPoints(L"1 2 x 3 4").size() == 1u);

    const CZUVISVGVertexTrack polyline = CZUVISVGPathReader::TrackPoints({{0., 0.}, {0., 5.}, {-5., 5.}}, FALSE);
    const ZUVISVGMarkerPlacement first = polyline.GetStart();
    EXPECT_TRUE(first.placed);
    EXPECT_NEAR(first.angle, 90., 1e-9);
    const ZUVISVGMarkerPlacement last = polyline.GetEnd();
    ExpectSvgPoint(last.point, -5., 5., L"last");
    // The last edge runs from (0, 5) to (-5, 5), straight left, which is given as -180. The
    // corner's marker below still comes out at 135, between 90 and 180, so the average goes the
    // short way round.
    EXPECT_EQ(last.angle, -180.);
    ASSERT_EQ(polyline.GetMids().size(), 1u);
    EXPECT_NEAR(polyline.GetMids()[0].angle, 135., 1e-9);  // halfway round the corner
    // A polygon ends where it began, back along its closing edge; every listed point but the
    // first is between its ends.
    const CZUVISVGVertexTrack polygon = CZUVISVGPathReader::TrackPoints({{0., 0.}, {10., 0.}, {10., 10.}}, TRUE);
    ExpectSvgPoint(polygon.GetEnd().point, 0., 0., L"polygon end");
    EXPECT_NEAR(polygon.GetEnd().angle, polygon.GetStart().angle, 1e-9);
    // The closing edge from (10, 10) arrives at -135 degrees and the first edge leaves at 0;
    // halfway is -67.5. Start and end are the same corner, so they share the angle.
    EXPECT_NEAR(polygon.GetStart().angle, -67.5, 1e-9);
    EXPECT_EQ(polygon.GetMids().size(), 2u);
    EXPECT_FALSE(CZUVISVGPathReader::TrackPoints({{1., 1.}}, FALSE).GetEnd().placed);
    EXPECT_FALSE(CZUVISVGPathReader::TrackPoints({}, TRUE).GetStart().placed);
    EXPECT_EQ(CZUVISVGPathReader::GetMarkerAngle({0., 0.}, {0., 0.}), 0.);
    // The sign of a zero height does not matter: left is -180 here with -0 and in the path tests
    // with +0.
    EXPECT_EQ(CZUVISVGPathReader::GetMarkerAngle({0., 0.}, {-1., -0.}), -180.);
}

// --- enumerated settings ---

TEST(SvgSettings, StrokeValues)
{
    // The return values are codes. Keywords are matched by case, so "Round" falls back to 0 like
    // an unknown word, and so does "arcs" for the joins.
    EXPECT_EQ(ParseSVGLineCap(L"round"), 2);
    EXPECT_EQ(ParseSVGLineCap(L"square"), 1);
    EXPECT_EQ(ParseSVGLineCap(L"butt"), 0);
    EXPECT_EQ(ParseSVGLineCap(L"Round"), 0);
    EXPECT_EQ(ParseSVGLineJoin(L"round"), 2);
    EXPECT_EQ(ParseSVGLineJoin(L"bevel"), 1);
    EXPECT_EQ(ParseSVGLineJoin(L"miter-clip"), 3);
    EXPECT_EQ(ParseSVGLineJoin(L"arcs"), 0);
    const auto dashes = [](const CString& text)
    {
        BOOL bCut = FALSE;
        return ParseSVGDashArray(text, bCut);
    };
    // an odd count is repeated to make it even
    EXPECT_EQ(dashes(L" 5,3 2 "), (std::vector<double>{5., 3., 2., 5., 3., 2.}));
    // The list ends at the first unreadable entry. The two lengths before it are kept and, being
    // even in number, are not repeated.
    EXPECT_EQ(dashes(L"4 2.5 x 3"), (std::vector<double>{4., 2.5}));
    EXPECT_TRUE(dashes(L"none").empty());
    EXPECT_TRUE(dashes(L"").empty());
    // lengths that sum to nothing draw solid, as does a negative one
    EXPECT_TRUE(dashes(L"0 0").empty());
    EXPECT_TRUE(dashes(L"0,0,0").empty());
    EXPECT_TRUE(dashes(L"4 -1").empty());
    EXPECT_EQ(ParseSVGDashOffset(L" 2.5 "), 2.5);
    EXPECT_EQ(ParseSVGDashOffset(L"x"), 0.);
}

// A dash list is read up to its limit of entries, and its text up to the last separator within
// what those entries may take; either cut is told.
TEST(SvgSettings, LongDashListsAreCut)
{
    const auto listOf = [](int nEntries, const CString& entry)
    {
        CString text;
        for (int i = 0; i < nEntries; i++)
            text += entry;
        return text;
    };
    // Exactly the limit is not a cut, one entry more is. This keeps the flag from being raised for
    // a list that was read in full.
    const struct
    {
        CString text;
        size_t expected;
        BOOL bCut;
    } cases[] = {
        {listOf(kMaxSVGDashes, L"1 "), size_t(kMaxSVGDashes), FALSE},
        {listOf(kMaxSVGDashes + 1, L"1 "), size_t(kMaxSVGDashes), TRUE},
        {listOf(1000, L"1,"), size_t(kMaxSVGDashes), TRUE},
    };
    for (const auto& c : cases)
    {
        BOOL bCut = FALSE;
        EXPECT_EQ(ParseSVGDashArray(c.text, bCut).size(), c.expected) << c.text.GetLength();
        EXPECT_EQ(bCut, c.bCut) << c.text.GetLength();
    }

    BOOL bCut = FALSE;
    EXPECT_EQ(TakeSVGDashListText(L"1 2", bCut), L"1 2");
    EXPECT_FALSE(bCut);
    // This text is six times the limit. Each entry is five digits and a separator, so a piece that
    // ends after a whole entry, without its separator, has a length that leaves 5 when divided by
    // 6.
    const CString taken = TakeSVGDashListText(listOf(kMaxSVGDashText, L"12345 "), bCut);
    EXPECT_TRUE(bCut);
    EXPECT_LE(taken.GetLength(), kMaxSVGDashText);
    // cut between entries, never inside one
    EXPECT_EQ(taken.GetLength() % 6, 5);
}

TEST(SvgSettings, FontValuesChangeOnlyWhenAsked)
{
    const struct
    {
        const wchar_t* text;
        int expected;
    } weights[] = {{L"bold", 700}, {L"normal", 400}, {L"bolder", 400}, {L"lighter", 400}, {L"inherit", 123},
                   {L"600", 600},  {L"0", 400},      {L"x", 400},      {L"1e30", 999},    {L"-5", 1}};
    for (const auto& c : weights)
    {
        // 123 stands for the inherited weight, which only "inherit" leaves in place here. Other
        // words and 0 give 400, and numbers are held within 1 to 999.
        int weight = 123;
        ParseSVGFontWeight(c.text, weight);
        EXPECT_EQ(weight, c.expected) << c.text;
    }
    const struct
    {
        const wchar_t* text;
        int expected;
    } styles[] = {{L"italic", 2}, {L"oblique", 1}, {L"inherit", 9}, {L"normal", 0}, {L"Italic", 0}};
    for (const auto& c : styles)
    {
        // As with the weight, 9 marks an untouched value: "inherit" keeps it, while "Italic" with
        // a capital is an unknown word and gives 0.
        int style = 9;
        ParseSVGFontStyle(c.text, style);
        EXPECT_EQ(style, c.expected) << c.text;
    }
    BOOL underline = FALSE;
    BOOL strike = FALSE;
    // The flags are set and not cleared by these calls, so line-through followed by underline
    // leaves both on. An unknown decoration changes neither.
    ParseSVGTextDecoration(L"overline", underline, strike);
    EXPECT_FALSE(underline || strike);
    ParseSVGTextDecoration(L"line-through", underline, strike);
    ParseSVGTextDecoration(L"underline", underline, strike);
    EXPECT_TRUE(underline && strike);
    const struct
    {
        const wchar_t* text;
        int expected;
    } anchors[] = {{L"start", 0}, {L"end", 1}, {L"middle", 2}, {L"center", 7}};
    for (const auto& c : anchors)
    {
        // Unlike the font style, an unknown anchor such as "center" leaves the caller's value
        // alone instead of choosing a default.
        int alignment = 7;
        ParseSVGTextAnchor(c.text, alignment);
        EXPECT_EQ(alignment, c.expected) << c.text;
    }
}

TEST(SvgSettings, RulesVisibilityUnitsSpreadAndAspect)
{
    // Any word other than "evenodd" selects the nonzero rule, so callers need no separate error
    // case.
    EXPECT_TRUE(IsSVGEvenOddRule(L"evenodd"));
    EXPECT_FALSE(IsSVGEvenOddRule(L"nonzero"));
    // Not given or "inherit" keeps what the element inherits (the default given).
    EXPECT_EQ(ParseSVGVisibility(L"hidden", -1), 0);
    EXPECT_EQ(ParseSVGVisibility(L" collapse", -1), 0);
    EXPECT_EQ(ParseSVGVisibility(L"visible", 0), 1);
    EXPECT_EQ(ParseSVGVisibility(L"inherit", -1), -1);
    EXPECT_EQ(ParseSVGVisibility(L"", 0), 0);
    // The second argument is the value to fall back on. The tests pass the opposite of the
    // expected result where a keyword decides, so a keyword that was ignored would show.
    EXPECT_EQ(ParseSVGDisplay(L"none", 1), 0);
    EXPECT_EQ(ParseSVGDisplay(L"inline", 0), 1);
    EXPECT_EQ(ParseSVGDisplay(L"", 0), 0);
    EXPECT_TRUE(IsSVGUserSpaceUnits(L"userSpaceOnUse"));
    EXPECT_FALSE(IsSVGUserSpaceUnits(L"objectBoundingBox"));
    // The codes are 1 for repeat and 2 for reflect, and pad is 0.
    EXPECT_EQ(ParseSVGSpreadMethod(L"repeat"), 1);
    EXPECT_EQ(ParseSVGSpreadMethod(L"reflect"), 2);
    EXPECT_EQ(ParseSVGSpreadMethod(L"pad"), 0);
    EXPECT_TRUE(IsSVGNonUniformAspect(L"none"));
    EXPECT_FALSE(IsSVGNonUniformAspect(L"xMidYMid meet"));
}
}  // namespace
