// Tag text: the reader's grammar, typed values, the writer's layout and the reader's behaviour on
// text that is malformed, truncated or large.
#include "uilib/core/xml/ZUVITagManager.h"
#include "tests/uilib/core/SameRecords.h"

#include "uilib/core/tooltips/ZUVIToolTipParams.h"
#include "uilib/drawing/theme/ZUVIControlRenderer.h"
#include "uilib/graphics/resources/ZUVIBrush.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <functional>
#include <vector>

namespace
{
// Exercises CZUVITagManager on text: cutting elements out of a buffer, reading typed values,
// writing them and laying out nested output. A successful read removes its element from the
// manager's buffer, so the order of reads in a test decides what the next one sees, and a failing
// read is expected to leave its output alone. A table of elements, each paired with the reader
// that takes it, is joined into one document and replayed at each possible length. The colour
// shift and the output layout are static settings that tests put back after changing them.
TEST(TagManager, CutTagTakesTheWholeNestedElementAndLeavesTheRest)
{
    // Opening tags of the same name are counted, so the first A ends at the outer closing tag and
    // not at the inner one. The value is trimmed, which removes the blanks around the inner
    // element.
    CZUVITagManager tags(L"<A> <A>x</A> </A><B>b</B><A>y</A>");
    CString value;
    ASSERT_TRUE(tags.CutTag(L"A", value));
    EXPECT_STREQ(value, L"<A>x</A>");
    EXPECT_STREQ(tags.GetBuffer(), L"<B>b</B><A>y</A>");
    ASSERT_TRUE(tags.CutTag(L"A", value));
    EXPECT_STREQ(value, L"y");
    // Both outer A elements are gone by now, and an empty or null name finds nothing. The buffer
    // must be intact after the three failures.
    EXPECT_FALSE(tags.CutTag(L"A", value));
    EXPECT_FALSE(tags.CutTag(L"", value));
    EXPECT_FALSE(tags.CutTag(nullptr, value));
    EXPECT_STREQ(tags.GetBuffer(), L"<B>b</B>");
}

// What was cut out of an element is gone from its value, and counts as blank at its ends.
TEST(TagManager, ValuesAroundCutElementsKeepOnlyTheirOwnText)
{
    CZUVITagManager tags(L"<P> <B>1</B> x <C>2</C> </P><Q>p<B>3</B>q<C>4</C>r</Q><R> <B>5</B> </R>");
    CString value;
    // The search is not limited to the top level: B is taken out of P, then Q, then R, in document
    // order, which leaves 5 as the last value.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(tags.CutTag(L"B", value));
    EXPECT_STREQ(value, L"5");
    ASSERT_TRUE(tags.CutTag(L"C", value));
    ASSERT_TRUE(tags.CutTag(L"C", value));
    // P now holds blanks, two gaps and the x. Trimming has to go past the gaps, or the blanks on
    // either side of them would remain around the x.
    ASSERT_TRUE(tags.CutTag(L"P", value));
    EXPECT_STREQ(value, L"x");
    // In Q the gaps lie between letters, so the pieces close up without a blank.
    ASSERT_TRUE(tags.CutTag(L"Q", value));
    EXPECT_STREQ(value, L"pqr");
    // An element with nothing left in it is still found: the call succeeds and the value is empty.
    ASSERT_TRUE(tags.CutTag(L"R", value));
    EXPECT_TRUE(value.IsEmpty());
    EXPECT_TRUE(tags.GetBuffer().IsEmpty());
}

TEST(TagManager, UnclosedElementsAreRefusedAndLeaveTheBuffer)
{
    // In turn: no closing tag, a closing tag without its bracket, an inner element that uses up
    // the only closing tag, a closing name in the other case, and a closing tag that comes before
    // the opening one. None of them ends A.
    for (LPCTSTR text : {L"<A>abc", L"<A>abc</A", L"<A><A>x</A>", L"<A>abc</a>", L"</A><A>"})
    {
        SCOPED_TRACE(text);
        CZUVITagManager tags(text);
        CString value = L"unchanged";
        EXPECT_FALSE(tags.CutTag(L"A", value));
        EXPECT_STREQ(value, L"unchanged");
        EXPECT_STREQ(tags.GetBuffer(), text);
    }
}

// One entry of the truncation table. The type of value differs from entry to entry, so it is
// hidden inside the function object, and entries for different readers can share one vector.
struct TruncationCase
{
    CString element;
    // Reads the element once; complete says whether the truncated document still holds all of it.
    std::function<void(CZUVITagManager&, bool complete)> check;
};

// A reader of a truncated document either finds the whole element and gives what the complete
// document gives, or fails and leaves its output as it was: a cut element never yields a value.
template <typename T, typename Equal = std::equal_to<>>
TruncationCase ReadsWhole(LPCTSTR name, const CString& element, BOOL (CZUVITagManager::*read)(LPCTSTR, T&),
                          const T& expected, const T& untouched, Equal equal = {})
{
    // The lambda copies the expected and untouched values, the reader and the comparison, but the
    // name only as a pointer. The name must therefore outlive the returned case; the callers pass
    // string literals.
    return {element, [=](CZUVITagManager& tags, bool complete)
            {
                // The untouched value has to differ from the expected one, or the comparison could
                // not tell a value that was read from one that was left alone.
                T value = untouched;
                EXPECT_EQ((tags.*read)(name, value), BOOL(complete)) << CStringA(name).GetString();
                EXPECT_TRUE(equal(value, complete ? expected : untouched)) << CStringA(name).GetString();
            }};
}

// The content goes in as it stands, without escaping. That is why the NAME case supplies escaped
// text itself and expects it back unescaped.
CString Tag(LPCTSTR name, LPCTSTR content)
{
    return CZUVITagManager::FormatTag(name, content);
}

// Compares the fields the SKIN case depends on; the sides, the interior and the colour map are not
// looked at, so a difference there goes unnoticed here.
bool SameSkin(const CZUVIControlRendererParams& a, const CZUVIControlRendererParams& b)
{
    return a.m_strResourceName == b.m_strResourceName && EqualRect(&a.m_rectImage, &b.m_rectImage) &&
           EqualRect(&a.m_rectCorners, &b.m_rectCorners) && a.m_clrTransparent == b.m_clrTransparent &&
           a.m_bPreMultiplyCheck == b.m_bPreMultiplyCheck;
}

std::vector<TruncationCase> TruncationCases()
{
    CZUVIImage texture;
    texture.SetResource(17330, L"PNG");
    // The darkening adds a ratio to the nested texture, so a cut can also fall inside a child of a
    // child.
    texture.MakeDarker(.5);
    CZUVIBrush brush;
    brush.SetTexture(texture, CZUVIColor(RGB(1, 2, 3)), 1);
    CZUVITextFormat format(L"Tahoma", 9.5f, 700, 2, L"en-US");
    format.SetWordWrap(TRUE);
    const CZUVIStrokeStyle stroke(1, 2, 0, 1, 4.f, 3, .5f);
    // This has to agree with the SET text further down: fill 1, fill gradient 2, angle 45. The -1
    // entries are the text and border colours, which that text does not give.
    const ZUVI_GRID_COLOR_DATA::ColorData set{RGB(1, 0, 0), COLORREF(-1), RGB(2, 0, 0), 45, COLORREF(-1)};
    ZUVI_GRID_COLOR_DATA grid;
    grid.m_clrVertLine = RGB(0, 2, 0);
    grid.m_SelColors.m_clrText = RGB(3, 0, 0);
    CZUVIToolTipParams tip;
    tip.m_bBalloonTooltip = TRUE;
    tip.m_clrBorder = RGB(4, 0, 0);
    // Differs from a fresh record, so a reader that reset its output and then failed would be
    // noticed. The same goes for the tooltip record below.
    ZUVI_GRID_COLOR_DATA untouchedGrid;
    untouchedGrid.m_clrText = 5;
    CZUVIToolTipParams untouchedTip;
    untouchedTip.m_nMaxDescrWidth = 7;
    const CZUVIControlRendererParams skin(L"SKIN", CRect(0, 0, 10, 20), CRect(1, 2, 3, 4));
    // Has the same resource name as the expected skin, because the reader takes no name from the
    // document; the rectangles tell the two apart.
    const CZUVIControlRendererParams untouchedSkin(L"SKIN", CRect(5, 5, 6, 6), CRect(7, 7, 7, 7));

    // Entries are checked in document order, which matters for names: COLOR also occurs inside
    // BRUSH, but its own element comes first and is cut first. A new entry should not be named
    // after a child of an earlier one, as that child might be found while the earlier element is
    // cut short. The second ITEM contains another ITEM, which is no number and reads as 0; cut off
    // after the inner closing tag, it must not yield 2. RECT adds its size to its offset: 1 + 3 =
    // 4 and 2 + 4 = 6.
    return {
        ReadsWhole(L"NAME", Tag(L"NAME", L"Dark &amp; &lt;grey&gt;"), &CZUVITagManager::ReadString,
                   CString(L"Dark & <grey>"), CString(L"-")),
        ReadsWhole(L"COLOR", Tag(L"COLOR", L"<R>1</R><G>2</G><B>3</B>"), &CZUVITagManager::ReadColor, RGB(1, 2, 3),
                   COLORREF(7)),
        ReadsWhole(L"DRAW", Tag(L"DRAW", L"1, 2, 3, 128"), &CZUVITagManager::ReadDrawColor,
                   CZUVIColor(RGB(1, 2, 3), 128 / 255.), CZUVIColor()),
        ReadsWhole(L"RECT", Tag(L"RECT", L"<OFFSET>1, 2</OFFSET><SIZE><WIDTH>3</WIDTH><HEIGHT>4</HEIGHT></SIZE>"),
                   &CZUVITagManager::ReadRect, CRect(1, 2, 4, 6), CRect(9, 9, 9, 9),
                   [](const CRect& a, const CRect& b) { return EqualRect(&a, &b) != FALSE; }),
        ReadsWhole(L"POINT", Tag(L"POINT", L"-1, 22"), &CZUVITagManager::ReadPoint, CPoint(-1, 22), CPoint(5, 5)),
        ReadsWhole(L"DSIZE", Tag(L"DSIZE", L"<WIDTH>1.5</WIDTH><HEIGHT>2</HEIGHT>"), &CZUVITagManager::ReadDoubleSize,
                   CZUVISize(1.5, 2), CZUVISize(9, 9)),
        ReadsWhole(L"ITEM", Tag(L"ITEM", L"-42"), &CZUVITagManager::ReadInt, -42, 7),
        ReadsWhole(L"ITEM", Tag(L"ITEM", L"<ITEM>2</ITEM>"), &CZUVITagManager::ReadInt, 0, 7),
        ReadsWhole(L"BIG", Tag(L"BIG", L"-9000000000"), &CZUVITagManager::ReadInt64, -9000000000LL, 7LL),
        ReadsWhole(L"RATIO", Tag(L"RATIO", L"0.25"), &CZUVITagManager::ReadDouble, .25, 7.),
        ReadsWhole(L"FLAG", Tag(L"FLAG", L"true"), &CZUVITagManager::ReadBool, BOOL(TRUE), BOOL(FALSE)),
        ReadsWhole(L"BRUSH", CZUVITagManager::FormatBrush(L"BRUSH", brush, CZUVIBrush()), &CZUVITagManager::ReadBrush,
                   brush, CZUVIBrush(CZUVIColor(RGB(7, 7, 7)))),
        ReadsWhole(L"FONT", CZUVITagManager::FormatTextFormat(L"FONT", format, CZUVITextFormat()),
                   &CZUVITagManager::ReadTextFormat, format, CZUVITextFormat(L"Sentinel", 1.f)),
        ReadsWhole(L"STROKE", CZUVITagManager::FormatStrokeStyle(L"STROKE", stroke, CZUVIStrokeStyle()),
                   &CZUVITagManager::ReadStrokeStyle, stroke, CZUVIStrokeStyle(3, 3, 3, 3)),
        ReadsWhole(L"IMAGE", CZUVITagManager::FormatImage(L"IMAGE", texture, CZUVIImage()), &CZUVITagManager::ReadImage,
                   texture, CZUVIImage()),
        ReadsWhole(L"SET",
                   Tag(L"SET", L"<COLOR_FILL>1, 0, 0</COLOR_FILL><COLOR_FILLGRADIENT>2, 0, 0</COLOR_FILLGRADIENT>"
                               L"<GRADIENT_ANGLE>45</GRADIENT_ANGLE>"),
                   &CZUVITagManager::ReadColorSet, set, ZUVI_GRID_COLOR_DATA::ColorData{1, 2, 3, 4, 5},
                   SameBytes<ZUVI_GRID_COLOR_DATA::ColorData>),
        ReadsWhole(
            L"GRID",
            Tag(L"GRID",
                L"<SEL_COLORS><COLOR_TEXT>3, 0, 0</COLOR_TEXT></SEL_COLORS><COLOR_V_LINE>0, 2, 0</COLOR_V_LINE>"),
            &CZUVITagManager::ReadGridColors, grid, untouchedGrid, SameBytes<ZUVI_GRID_COLOR_DATA>),
        ReadsWhole(L"TIP", Tag(L"TIP", L"<BALLON>TRUE</BALLON><COLOR_BORDER>4, 0, 0</COLOR_BORDER>"),
                   &CZUVITagManager::ReadToolTipParams, tip, untouchedTip, SameToolTip),
        ReadsWhole(L"SKIN", Tag(L"SKIN", L"<SIZE>10, 20</SIZE><CORNERS>1, 2, 3, 4</CORNERS>"),
                   &CZUVITagManager::ReadControlRendererParams, skin, untouchedSkin, SameSkin),
    };
}

TEST(TagManager, TruncatedDocumentsYieldWholeElementsOrNothing)
{
    const std::vector<TruncationCase> cases = TruncationCases();
    CString document;
    std::vector<int> ends;
    for (const TruncationCase& c : cases)
    {
        CZUVITagManager::AppendTag(document, c.element);
        // Noted after appending, so it includes any separator in front of the element: this is the
        // shortest prefix that holds the element whole.
        ends.push_back(document.GetLength());
    }
    // Runs from the empty text up to and including the full length, at which each reader has to
    // succeed.
    for (int length = 0; length <= document.GetLength(); ++length)
    {
        SCOPED_TRACE(length);
        CZUVITagManager tags(document.Left(length));
        // One manager serves the whole list, so a successful check removes its element, and a
        // failing one must leave the text usable for the checks after it.
        for (std::size_t i = 0; i < cases.size(); ++i)
            cases[i].check(tags, length >= ends[i]);
        // Later lengths would probably fail in the same way, so stopping at the first keeps the
        // report readable.
        if (HasFailure())
            break;
    }
}

TEST(TagManager, WalkingManySiblingsIsLinear)
{
    const int count = 50000;
    CString document;
    document.Preallocate(count * 24);
    for (int i = 0; i < count; ++i)
        document.AppendFormat(L"<ITEM>%d</ITEM><OTHER>x</OTHER>", i);

    const auto start = std::chrono::steady_clock::now();
    CZUVITagManager tags(document);
    int value = -1, read = 0;
    long long sum = 0;
    // Each read cuts the first remaining ITEM, and the loop ends when none is left. The OTHER
    // elements stay in the buffer, so scanning over them from the start each time would make the
    // work grow with the square of the count.
    while (tags.ReadInt(L"ITEM", value))
    {
        sum += value;
        ++read;
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(read, count);
    // The 1LL forces 64-bit arithmetic, because 50000 * 49999 = 2499950000 does not fit an int.
    // Together with the count, the sum of 1249975000 guards against values skipped or read twice.
    EXPECT_EQ(sum, 1LL * count * (count - 1) / 2);
    // Erasing each element from a 1.5 MB buffer would move gigabytes; this is milliseconds.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 3000);
}

TEST(TagManager, ScalarsParseAsTheRuntimeDoes)
{
    CZUVITagManager tags(L"<I> -42x </I><E></E><U>4294967297</U><L>-9000000000</L><D>2.5</D>"
                         L"<T>True</T><F>yes</F><Z></Z>");
    int i = 0;
    UINT u = 0;
    LONGLONG l = 0;
    double d = 0;
    // The starting values are the opposite of what a successful read should give, so a reader that
    // reports success without writing is caught. z is different: its element is empty, and it must
    // stay TRUE.
    BOOL t = FALSE, f = TRUE, z = TRUE;
    // Leading blanks are skipped and parsing stops at the first character that is not part of the
    // number, here the x.
    EXPECT_TRUE(tags.ReadInt(L"I", i));
    EXPECT_EQ(i, -42);
    i = 7;
    // An empty element is not a zero: the read fails and the 7 stays.
    EXPECT_FALSE(tags.ReadInt(L"E", i));
    EXPECT_EQ(i, 7);
    EXPECT_TRUE(tags.ReadUInt(L"U", u));
    EXPECT_EQ(u, 1u);  // 2^32 + 1 truncated to 32 bits
    EXPECT_TRUE(tags.ReadInt64(L"L", l));
    EXPECT_EQ(l, -9000000000LL);
    EXPECT_TRUE(tags.ReadDouble(L"D", d));
    EXPECT_DOUBLE_EQ(d, 2.5);
    EXPECT_TRUE(tags.ReadBool(L"T", t));
    EXPECT_TRUE(t);
    // Text that is not a form of true still makes a successful read, with FALSE as its value; only
    // the empty Z below is refused.
    EXPECT_TRUE(tags.ReadBool(L"F", f));
    EXPECT_FALSE(f);
    EXPECT_FALSE(tags.ReadBool(L"Z", z));
    EXPECT_TRUE(z);
}

// The colour counts only where ok is TRUE. For the other cases the test expects the value the
// variable started with.
struct ColorCase
{
    LPCTSTR text;
    BOOL ok;
    COLORREF color;
};

TEST(TagManager, ColorsReadFromListsChannelsOrOneValue)
{
    // Named channels are placed by name, not by position, and an alpha goes into the top byte: 4
    // becomes 0x04000000 and 128 becomes 0x80000000. Channels wrap at a byte, so 300 gives 300 -
    // 256 = 44. Numbers are decimal, so 0xFF stops at the x and gives 0. Empty items are not
    // counted: 1,,2, has two items and is refused, as is a list of five.
    const ColorCase cases[] = {
        {L"255, 0, 0", TRUE, RGB(255, 0, 0)},
        {L"<R>1</R> <G>2</G> <B>3</B>", TRUE, RGB(1, 2, 3)},
        {L"<B>3</B><A>4</A><G>2</G><R>1</R>", TRUE, RGB(1, 2, 3) | 0x04000000},
        {L"1, 2, 3, 128", TRUE, RGB(1, 2, 3) | 0x80000000},
        {L"300, 0, 0", TRUE, RGB(44, 0, 0)},
        {L"255", TRUE, RGB(255, 0, 0)},
        {L"0xFF", TRUE, 0},
        {L"1,,2,", FALSE, 0},
        {L"1, 2, 3, 4, 5", FALSE, 0},
        {L"<R>1</R><G>2</G>", TRUE, 0},  // without all three channels: one item, read as a number
        {L"", FALSE, 0},
    };
    for (const ColorCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        CZUVITagManager tags(CString(L"<C>") + c.text + L"</C>");
        COLORREF color = 0x12345678;
        EXPECT_EQ(tags.ReadColor(L"C", color), c.ok);
        EXPECT_EQ(color, c.ok ? c.color : 0x12345678);
    }
}

// Theme colour variants: colours near the base hue move to the target; others and colours with
// alpha stay.
TEST(TagManager, ColorShiftMovesOnlyColorsNearTheBaseHue)
{
    CZUVITagManager::SetColorShift(RGB(0, 0, 255), RGB(0, 255, 0));
    CZUVITagManager tags(L"<NEAR>0, 0, 255</NEAR><FAR>255, 0, 0</FAR><ALPHA>0, 0, 255, 255</ALPHA>");
    COLORREF nearBase = 0, farFromBase = 0, withAlpha = 0;
    tags.ReadColor(L"NEAR", nearBase);
    tags.ReadColor(L"FAR", farFromBase);
    tags.ReadColor(L"ALPHA", withAlpha);
    // Reset before the checks, since the setting is static and would recolour what later tests
    // read.
    CZUVITagManager::SetColorShift(COLORREF(-1), COLORREF(-1));
    // The shifted colour may be off by one per channel, which leaves room for rounding; colours
    // that stay put are compared exactly.
    EXPECT_LE(GetRValue(nearBase), 1);
    EXPECT_GE(GetGValue(nearBase), 254);
    EXPECT_LE(GetBValue(nearBase), 1);
    EXPECT_EQ(farFromBase, RGB(255, 0, 0));
    // This is the base colour itself, yet an explicit alpha, even a full 255, keeps it out of the
    // shift.
    EXPECT_EQ(withAlpha, RGB(0, 0, 255) | 0xFF000000);
}

struct DrawColorCase
{
    LPCTSTR text;
    BOOL ok;
    CZUVIColor color;
};

TEST(TagManager, DrawingColorsNeedThreeItemsAndTakeAlphaOnlyFromAFourth)
{
    // The rules differ from those of ReadColor. Channels are clamped, not wrapped, so 300 gives
    // 255 and -4 gives 0; a lone number is refused; and a list of five succeeds with its first
    // three items as an opaque colour, ignoring the 128.
    const DrawColorCase cases[] = {
        {L"255, 0, 0", TRUE, CZUVIColor(RGB(255, 0, 0))},
        {L"1, 2, 3, 128", TRUE, CZUVIColor(RGB(1, 2, 3), 128 / 255.)},
        {L"1, 2, 3, 128, 5", TRUE, CZUVIColor(RGB(1, 2, 3))},
        {L"<R>300</R><G>-4</G><B>0</B>", TRUE, CZUVIColor(RGB(255, 0, 0))},
        {L"<B>3</B><A>0</A><G>2</G><R>1</R>", TRUE, CZUVIColor(RGB(1, 2, 3), 0.)},
        {L"0, 0, 255", TRUE, CZUVIColor(RGB(0, 0, 255))},  // no hue shift, although one is set
        {L"1, 2", FALSE, {}},
        {L"7", FALSE, {}},
        {L",,1,,2,", FALSE, {}},
        {L"", FALSE, {}},
    };
    // With this shift on, the blue case would come out green if drawing colours followed it. The
    // loop uses EXPECT, which does not return on failure, so the reset after it is reached.
    CZUVITagManager::SetColorShift(RGB(0, 0, 255), RGB(0, 255, 0));
    for (const DrawColorCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        CZUVITagManager tags(CString(L"<C>") + c.text + L"</C>");
        CZUVIColor color(.1, .2, .3, .4);
        EXPECT_EQ(tags.ReadDrawColor(L"C", color), c.ok);
        EXPECT_TRUE(color == (c.ok ? c.color : CZUVIColor(.1, .2, .3, .4)));
    }
    CZUVITagManager::SetColorShift(COLORREF(-1), COLORREF(-1));
}

TEST(TagManager, DrawingColorsAndDoublePairsRoundTrip)
{
    EXPECT_STREQ(CZUVITagManager::FormatDrawColor(L"C", CZUVIColor(RGB(1, 2, 3)), CZUVIColor()), L"<C>1, 2, 3</C>");
    // An alpha of .5 is .5 * 255 = 127.5 and is written as 128. The opaque colour above gets no
    // fourth item.
    EXPECT_STREQ(CZUVITagManager::FormatDrawColor(L"C", CZUVIColor(RGB(1, 2, 3), .5), CZUVIColor()),
                 L"<C>1, 2, 3, 128</C>");
    EXPECT_TRUE(CZUVITagManager::FormatDrawColor(L"C", CZUVIColor(RGB(1, 2, 3)), CZUVIColor(RGB(1, 2, 3))).IsEmpty());
    // Each of the 256 alpha steps must come back exactly, including 0: a fully transparent colour
    // is still written and is not taken for an empty one.
    for (int v = 0; v < 256; ++v)
    {
        const CZUVIColor color(RGB(v, 255 - v, v / 2), v / 255.);
        CZUVITagManager tags(CZUVITagManager::FormatDrawColor(L"C", color, CZUVIColor()));
        CZUVIColor back;
        ASSERT_TRUE(tags.ReadDrawColor(L"C", back)) << v;
        EXPECT_TRUE(back == color) << v;
    }

    EXPECT_STREQ(CZUVITagManager::FormatDoublePair(L"P", CZUVISize(1.5, -2), CZUVISize()),
                 L"<P>1.500000, -2.000000</P>");
    EXPECT_TRUE(CZUVITagManager::FormatDoublePair(L"P", CZUVISize(1, 2), CZUVISize(1, 2)).IsEmpty());
    // Six decimals are written, enough to hold 0.125 exactly. S3 has one item and S4 lacks HEIGHT,
    // so both are refused and the size read from S2 stays.
    CZUVITagManager tags(
        CZUVITagManager::FormatDoublePair(L"P", CZUVISize(0.125, 1e6), CZUVISize()) +
        L"<S><WIDTH>1.5</WIDTH><HEIGHT>2.25</HEIGHT></S><S2>3.5,-4</S2><S3>1</S3><S4><WIDTH>1</WIDTH></S4>");
    CZUVISize size;
    EXPECT_TRUE(tags.ReadDoubleSize(L"P", size) && size == CZUVISize(0.125, 1e6));
    EXPECT_TRUE(tags.ReadDoubleSize(L"S", size) && size == CZUVISize(1.5, 2.25));
    EXPECT_TRUE(tags.ReadDoubleSize(L"S2", size) && size == CZUVISize(3.5, -4));
    EXPECT_FALSE(tags.ReadDoubleSize(L"S3", size));
    EXPECT_FALSE(tags.ReadDoubleSize(L"S4", size));
    EXPECT_TRUE(size == CZUVISize(3.5, -4));
}

TEST(TagManager, PointsSizesAndRectanglesInEveryForm)
{
    CZUVITagManager tags(L"<P><X>1</X><Y>-2</Y></P><P2>3, 4</P2><P3>3</P3>"
                         L"<S><WIDTH>5</WIDTH><HEIGHT>6</HEIGHT></S><S2>7,8</S2>"
                         L"<R1><OFFSET>1, 2</OFFSET><SIZE>10, 20</SIZE></R1>"
                         L"<R2><LEFTTOP><X>1</X><Y>2</Y></LEFTTOP><RIGHTBOTTOM>3, 4</RIGHTBOTTOM></R2>"
                         L"<R3><LEFT>1</LEFT><TOP>2</TOP><RIGHT>3</RIGHT><BOTTOM>4</BOTTOM></R3>"
                         L"<R4>1, 2, 3, 4</R4><R5>1, 2, 3</R5>");
    CPoint p;
    CSize s;
    CRect r;
    EXPECT_TRUE(tags.ReadPoint(L"P", p) && p == CPoint(1, -2));
    EXPECT_TRUE(tags.ReadPoint(L"P2", p) && p == CPoint(3, 4));
    EXPECT_FALSE(tags.ReadPoint(L"P3", p));
    EXPECT_TRUE(tags.ReadSize(L"S", s) && s == CSize(5, 6));
    EXPECT_TRUE(tags.ReadSize(L"S2", s) && s == CSize(7, 8));
    // The far corner is offset plus size: 1 + 10 = 11 and 2 + 20 = 22.
    EXPECT_TRUE(tags.ReadRect(L"R1", r) && r == CRect(1, 2, 11, 22));
    EXPECT_TRUE(tags.ReadRect(L"R2", r) && r == CRect(1, 2, 3, 4));
    EXPECT_TRUE(tags.ReadRect(L"R3", r) && r == CRect(1, 2, 3, 4));
    // R3 left the very numbers R4 should give, so they are overwritten first; otherwise R4 could
    // pass without writing anything.
    r = CRect(9, 9, 9, 9);
    EXPECT_TRUE(tags.ReadRect(L"R4", r) && r == CRect(1, 2, 3, 4));
    EXPECT_FALSE(tags.ReadRect(L"R5", r));
    EXPECT_EQ(r, CRect(1, 2, 3, 4));

    // An offset and a size that add up past an int give the far side at the int's end, not beyond.
    CZUVITagManager beyond(L"<R><OFFSET>2147483000, -2147483000</OFFSET><SIZE>2147483000, -2147483000</SIZE></R>");
    // 2147483000 + 2147483000 = 4294966000 is more than an int holds, so the right side stops at
    // INT_MAX; the bottom, -4294966000, stops at INT_MIN.
    EXPECT_TRUE(beyond.ReadRect(L"R", r));
    EXPECT_EQ(r, CRect(2147483000, -2147483000, INT_MAX, INT_MIN));
}

TEST(TagManager, TextRoundTripsThroughTheEscapeTable)
{
    // The end of the text already looks like escapes. The ampersand itself has to be escaped on
    // writing, or those characters would come back as a bracket and a single ampersand.
    const CString text = L"a & b < c > \"d\" 'e' ^f~ \tg\rh\ni &lt; &amp;";
    const CString element = CZUVITagManager::FormatStringTag(L"T", text);
    EXPECT_NE(element.Find(L"&#10;"), -1);  // a carriage return is written as "&#10;"
    EXPECT_EQ(element.Find(L'\r'), -1);
    CZUVITagManager tags(element);
    CString read;
    ASSERT_TRUE(tags.ReadString(L"T", read));
    EXPECT_STREQ(read, text);
    // Codes are understood with or without the x. The code A gives a carriage return and 0D a line
    // feed, in line with how the writer marks a carriage return. An unknown name and a lone
    // ampersand pass through unchanged.
    EXPECT_STREQ(CZUVITagManager::Unescape(L"&#xA;&#0D;&#x9;&bogus;&"), L"\r\n\t&bogus;&");
}

TEST(TagManager, WritersSkipDefaults)
{
    EXPECT_TRUE(CZUVITagManager::FormatInt(L"N", 5, 5).IsEmpty());
    EXPECT_STREQ(CZUVITagManager::FormatInt(L"N", -5, 5), L"<N>-5</N>");
    // The value is above INT_MAX, so formatting it as signed would print a negative number.
    EXPECT_STREQ(CZUVITagManager::FormatUInt(L"N", 4000000000u, 0), L"<N>4000000000</N>");
    EXPECT_STREQ(CZUVITagManager::FormatDouble(L"D", 0.5, 1), L"<D>0.500000</D>");
    EXPECT_STREQ(CZUVITagManager::FormatBool(L"B", TRUE, FALSE), L"<B>TRUE</B>");
    // 2 and TRUE differ as numbers but are the same truth value, so there is nothing to write.
    EXPECT_TRUE(CZUVITagManager::FormatBool(L"B", 2, TRUE).IsEmpty());
    EXPECT_STREQ(CZUVITagManager::WriteColor(L"C", RGB(1, 2, 3), COLORREF(-1)), L"<C>1, 2, 3</C>");
    EXPECT_STREQ(CZUVITagManager::WriteSize(L"S", CSize(1, 2), CSize()), L"<S>1, 2</S>");
    EXPECT_STREQ(CZUVITagManager::FormatRect(L"R", CRect(1, 2, 3, 4), CRect()), L"<R>1, 2, 3, 4</R>");
    EXPECT_TRUE(CZUVITagManager::FormatTag(L"T", L"").IsEmpty());
    // Empty content gives no element unless the last argument asks for one.
    EXPECT_STREQ(CZUVITagManager::FormatTag(L"T", L"", nullptr, TRUE), L"<T></T>");
    // A third argument equal to the content does not suppress the element, unlike the default
    // passed to the typed writers.
    EXPECT_STREQ(CZUVITagManager::FormatTag(L"T", L"x", L"x"), L"<T>x</T>");
}

TEST(TagManager, FormattedDocumentsIndentNestedElementsAndReadBack)
{
    CString grandchild, child, parent;
    // The document is built from the inside out. Nesting indents the whole content by one tab, so
    // G, nested twice, ends up with two.
    CZUVITagManager::AppendTag(grandchild, CZUVITagManager::FormatInt(L"G", 1, 0));
    CZUVITagManager::AppendNestedTag(child, L"C1", grandchild);
    CZUVITagManager::AppendTag(child, CZUVITagManager::FormatInt(L"C2", 2, 0));
    CZUVITagManager::AppendNestedTag(parent, L"P", child);
    CZUVITagManager::AppendNestedTag(parent, L"EMPTY", CString());
    // The forced element stays on one line because it has no content to indent; EMPTY, without the
    // flag, leaves no trace.
    CZUVITagManager::AppendNestedTag(parent, L"FORCED", CString(), TRUE);
    EXPECT_STREQ(parent, L"<P>\r\n\t<C1>\r\n\t\t<G>1</G>\r\n\t</C1>\r\n\t<C2>2</C2>\r\n</P>\r\n<FORCED></FORCED>");

    CZUVITagManager document(parent);
    CString content;
    ASSERT_TRUE(document.CutTag(L"P", content));
    // Each level is handed to a manager of its own. C2 is read from what remains in this one after
    // C1 has been cut out.
    CZUVITagManager inner(content);
    int g = 0, c2 = 0;
    ASSERT_TRUE(inner.CutTag(L"C1", content));
    EXPECT_TRUE(CZUVITagManager(content).ReadInt(L"G", g));
    EXPECT_TRUE(inner.ReadInt(L"C2", c2));
    EXPECT_EQ(g, 1);
    EXPECT_EQ(c2, 2);

    // With the layout off, neither tabs nor line breaks are added. The setting is static, so it is
    // switched back on before the result is checked.
    CZUVITagManager::SetFormattedOutput(FALSE);
    CString flat;
    CZUVITagManager::AppendNestedTag(flat, L"P", L"<A>1</A>");
    CZUVITagManager::AppendTag(flat, L"<B>2</B>");
    CZUVITagManager::SetFormattedOutput(TRUE);
    EXPECT_STREQ(flat, L"<P><A>1</A></P><B>2</B>");
}

TEST(TagManager, LoadsStyleDocumentsFromResources)
{
    CZUVITagManager tags;
    // A failed load must not keep the same manager from loading a document afterwards.
    EXPECT_FALSE(tags.LoadFromResource(L"NO_SUCH_DOCUMENT", L"STYLE_XML"));
    ASSERT_TRUE(tags.LoadFromResource(L"TAG_SAMPLE", L"STYLE_XML"));
    EXPECT_EQ(tags.GetBuffer().Find(L"ignored"), -1);
    CString style, name;
    COLORREF color = 0;
    ASSERT_TRUE(tags.CutTag(L"STYLE", style));
    // The STYLE element is no longer in the first manager, so its children have to be read from
    // the cut content.
    CZUVITagManager inner(style);
    EXPECT_TRUE(inner.ReadString(L"NAME", name));
    EXPECT_STREQ(name, L"Blue");
    EXPECT_TRUE(inner.ReadColor(L"COLOR", color));
    EXPECT_EQ(color, RGB(0, 0, 255));
}
}  // namespace
