// The chart colour themes: element brushes derived from a theme's base colours, series colours
// cycling through the base sets darker on each pass, and user colour themes over the built-in one.
#include "tests/uilib/chart/ChartTestSupport.h"
#include "tests/uilib/graphics/BrushDigest.h"

#include "uilib/chart/model/ZUVIChartThemeSet.h"
#include "uilib/core/globals/ZUVIGlobalData.h"

#include <climits>
#include <cstdint>

#include <gtest/gtest.h>

namespace
{
// RGB casts each channel to a byte, so arguments must stay within 0 to 255 or they wrap silently.
CZUVIColor Rgb(int r, int g, int b)
{
    return CZUVIColor(RGB(r, g, b));
}

// Takes the colour by value, so the caller's copy stays as it was and calls can be nested to chain
// steps, the innermost applied first.
CZUVIColor Changed(CZUVIColor color, void (CZUVIColor::*operation)(double), double ratio)
{
    (color.*operation)(ratio);
    return color;
}

struct ThemeRow
{
    int id;
    CZUVIColor background;
    // The axis colour before the theme lightens or darkens it, not the colour the axis line ends
    // up with.
    CZUVIColor axis;
    BOOL flat;
    int baseSets;
};

TEST(ChartTheme, BuiltInThemesTakeTheirBaseColoursAndSets)
{
    // The rows cover base set counts of 1, 3, 4 and 5 and both values of the flat flag.
    const ThemeRow rows[] = {
        {0, Rgb(255, 255, 255), Rgb(0, 0, 0), FALSE, 5},       {6, Rgb(255, 255, 255), Rgb(184, 134, 11), FALSE, 1},
        {7, Rgb(0, 0, 0), Rgb(160, 82, 45), FALSE, 5},         {18, Rgb(238, 232, 170), Rgb(85, 107, 47), FALSE, 5},
        {22, Rgb(255, 255, 255), Rgb(105, 105, 105), TRUE, 5}, {32, Rgb(255, 255, 255), Rgb(105, 105, 105), TRUE, 4},
        {33, Rgb(255, 255, 255), Rgb(105, 105, 105), TRUE, 3}, {38, Rgb(255, 255, 255), Rgb(59, 87, 124), TRUE, 5},
    };
    for (const ThemeRow& row : rows)
    {
        SCOPED_TRACE(row.id);
        CZUVIChartThemeSet theme(row.id);
        EXPECT_EQ(row.background, theme.GetColors().ChartFill.GetColor());
        EXPECT_EQ(row.flat, theme.IsFlat());
        EXPECT_EQ(row.baseSets, theme.GetSeriesColorArray().GetBaseCount());
        // The axis line of a light theme is the axis colour lightened, of a dark one darkened.
        const BOOL dark = row.id == 7;
        // Dark is decided by the id 7 above, not read from the theme, so a further dark theme in
        // the rows needs adding there too.
        EXPECT_EQ(Changed(row.axis, dark ? &CZUVIColor::MakeDarker : &CZUVIColor::MakeLighter, .2),
                  theme.GetColors().AxisLine.GetColor());
    }
}

// One figure a built-in theme for all it gives: the element brushes, the base sets' brushes, the
// flat flag and the number of base sets; taken from the themes as first written.
TEST(ChartTheme, EveryBuiltInThemeKeepsAllItsColours)
{
    // Indexed by theme id. If BuiltInThemeCount grows, the entries without a value here become
    // zero, and the added themes fail until their figures are filled in.
    const uint64_t expected[CZUVIChartThemeSet::BuiltInThemeCount] = {
        0x804564EB95E64B6Aull, 0x49E7AA098126C30Dull, 0x39CD06D04E0BB371ull, 0xF4C648CB842444B4ull,
        0x58B4ABBA83DA9B63ull, 0x2921DA1496C671E1ull, 0x8D05EA1EF1063FCDull, 0xC1DC2DC51674692Bull,
        0xCD35F986EBCD464Dull, 0x1FB137C369990325ull, 0xA1FA1044A2A82DE0ull, 0x64621B313182E3DDull,
        0x0117025F91F64E89ull, 0x04ABA71EB3F79BBCull, 0x5A21DEF4262AEFAAull, 0x9924AC61A9A5E950ull,
        0x5721CD23DF41643Eull, 0x22B0B482CA24A4A7ull, 0x6B7A33DA54DF8851ull, 0xA5F24794E1EBE854ull,
        0x0361D46B804F4915ull, 0x2CA234C91F91E25Aull, 0x4AB122729D7E619Aull, 0xCD47599CFD481C51ull,
        0x0401AAA2188C5D78ull, 0xC57F46EE9193FB35ull, 0x24EA15BB5832D688ull, 0xA7A75089912D33E8ull,
        0x4A18B8B81B98ED26ull, 0xE4C2CBD569758E7Full, 0x0F67EAB5121BA47Dull, 0x10DF89B556ABF25Bull,
        0x667FFD67BC9F5A5Full, 0x9E97C414E1D18165ull, 0xBFAFD0D19EEC4D92ull, 0x015EC4E661E93666ull,
        0x82FC0FC8AB9B1C68ull, 0xACC8805D474A456Eull, 0x7C217BBD19794376ull};
    for (int id = 0; id < CZUVIChartThemeSet::BuiltInThemeCount; ++id)
    {
        CZUVIChartThemeSet theme(id);
        // A fresh digest for each theme keeps a changed colour in one from altering the figures of
        // those after it.
        CBrushDigest digest;
        for (int i = 0; i < CZUVIChartThemeColors::BrushCount; ++i)
            digest.Add(theme.GetColors().Brush(i));
        // Runs to the fixed BaseSetCount, not to the theme's own GetBaseCount(), so sets a theme
        // doesn't cycle through are covered as well. The theme's own count is digested separately
        // below.
        for (int set = 0; set < CZUVIChartThemeSet::BaseSetCount; ++set)
        {
            for (int i = 0; i < ZUVISeriesColors::BrushCount; ++i)
                digest.Add(theme.GetBaseSet(set).Brush(i));
        }
        digest.AddInt(theme.IsFlat());
        digest.AddInt(theme.GetSeriesColorArray().GetBaseCount());
        EXPECT_EQ(expected[id], digest.Value()) << "theme " << id;
    }
}

TEST(ChartTheme, TextWithoutItsOwnColourTakesTheUnchangedAxisColour)
{
    // Theme 3's texts take (85, 107, 47) as it is, without the .2 shift that the axis line gets.
    CZUVIChartThemeSet theme(3);
    EXPECT_EQ(Rgb(85, 107, 47), theme.GetColors().TitleText.GetColor());
    EXPECT_EQ(Rgb(85, 107, 47), theme.GetColors().AxisLabelText.GetColor());
    // The opposite case: theme 4 brings a text colour of its own, and that one wins over the axis
    // colour.
    CZUVIChartThemeSet withText(4);
    EXPECT_EQ(Rgb(0, 0, 139), withText.GetColors().LegendEntryText.GetColor());
}

TEST(ChartTheme, PlotAreaOfLightAndDarkThemes)
{
    // Without a plot colour: the interlace stripe (axis colour at the stripe ratio) made almost white.
    CZUVIChartThemeSet light(1);
    const CZUVIChartThemeColors& c = light.GetColors();
    CZUVIBrush expected(Rgb(189, 183, 107), .06);
    // Paling changes the brush's colour only. The stripe's .06 opacity must survive it, hence the
    // separate opacity check.
    expected.MakePale(.99);
    EXPECT_EQ(expected.GetColor(), c.PlotFill.GetColor());
    EXPECT_DOUBLE_EQ(.06, c.PlotFill.GetOpacity());
    // Theme 18 has a plot colour of its own, which is used unpaled and fully opaque.
    EXPECT_EQ(Rgb(255, 250, 205), CZUVIChartThemeSet(18).GetColors().PlotFill.GetColor());
    EXPECT_DOUBLE_EQ(1., CZUVIChartThemeSet(18).GetColors().PlotFill.GetOpacity());

    // Dark themes stripe with the plot colour lightened by the ratio, edged lighter by half of it.
    CZUVIChartThemeSet dark(11);
    // The expected colours build on each other: black lightened by .3 is the plot, that lightened
    // by .2 is the stripe, and the stripe lightened by .1 is its outline.
    CZUVIColor plot(RGB(0, 0, 0));
    plot.MakeLighter(.3);
    EXPECT_EQ(plot, dark.GetColors().PlotFill.GetColor());
    EXPECT_EQ(Changed(plot, &CZUVIColor::MakeLighter, .2), dark.GetColors().InterlaceFill.GetColor());
    EXPECT_EQ(Changed(Changed(plot, &CZUVIColor::MakeLighter, .2), &CZUVIColor::MakeLighter, .1),
              dark.GetColors().InterlaceOutline.GetColor());
}

TEST(ChartTheme, SeriesCycleThroughTheBaseSetsDarkerOnEachPass)
{
    struct Case
    {
        int themeId;
        int series;
        int baseSet;
        double darkening;
    };
    // The base set is the series index modulo the theme's base count, and each completed pass adds
    // .15 of darkening. Theme 0 has 5 sets, so series 12 takes set 12 % 5 = 2 on pass 12 / 5 = 2,
    // darkened by .3. Theme 33 has 3, so series 7 takes set 1, also darkened by .3.
    const Case cases[] = {{0, 0, 0, 0.}, {0, 4, 4, 0.},   {0, 5, 0, .15},  {0, 9, 4, .15}, {0, 12, 2, .3},
                          {6, 2, 0, .3}, {32, 5, 1, .15}, {33, 3, 0, .15}, {33, 7, 1, .3}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "theme " << test.themeId << " series " << test.series);
        CZUVIChartThemeSet theme(test.themeId);
        ZUVISeriesColorRefs refs;
        // For small indexes the returned slot is the series index itself. The last argument comes
        // back as the fill's gradient type, checked below.
        ASSERT_EQ(test.series, theme.GetSeriesColors(refs, test.series, 2));
        CZUVIBrush fill(theme.GetBaseSet(test.baseSet).Fill);
        if (test.darkening > 0.)
            fill.MakeDarker(test.darkening);
        EXPECT_EQ(fill.GetColor(), refs.Fill->GetColor());
        EXPECT_EQ(2, refs.Fill->GetGradientType());
    }
}

// A per-point palette index of a million (or INT_MAX) makes a bounded cache, not a set per index:
// passes darkened to black share one set, and look as the index's own set would.
TEST(ChartTheme, AHugePaletteIndexMakesABoundedCacheOfTheSameColours)
{
    CZUVIChartThemeSet theme(0);
    const int nBase = theme.GetSeriesColorArray().GetBaseCount();
    ASSERT_GT(nBase, 0);
    // The undarkened pass plus kMaxColorPasses darkened ones, each holding one set per base set.
    const int nMaxSets = (CZUVIChartSeriesColorArray::kMaxColorPasses + 1) * nBase;
    // With 5 base sets these land on sets 0, 2 and 1. They share one theme, so the size limit is
    // checked against the growth from all of them together.
    for (const int index : {1000000, INT_MAX, 1000001})
    {
        SCOPED_TRACE(index);
        ZUVISeriesColorRefs refs;
        const int slot = theme.GetSeriesColors(refs, index, 2);
        ASSERT_GE(slot, 0);
        // The slot is no longer the index, but it must keep the same remainder so that the colours
        // still come from the right base set.
        EXPECT_EQ(index % nBase, slot % nBase);
        EXPECT_LE(theme.GetSeriesColorArray().GetSize(), nMaxSets);
        CZUVIBrush black(theme.GetBaseSet(index % nBase).Fill);
        black.MakeDarker(1.);
        EXPECT_EQ(black.GetColor(), refs.Fill->GetColor());
    }
}

TEST(ChartTheme, SeriesColoursFillOnlyReferencesThatAreUnsetOrEmpty)
{
    CZUVIChartThemeSet theme(0);
    CZUVIBrush own(Rgb(1, 2, 3));
    CZUVIBrush empty;
    ZUVISeriesColorRefs refs;
    // The three states a reference can arrive in: Fill points to a brush with a colour, Line to an
    // empty brush, and DataLabelText is left null.
    refs.Fill = &own;
    refs.Line = &empty;
    ASSERT_EQ(1, theme.GetSeriesColors(refs, 1, 0));
    EXPECT_EQ(&own, refs.Fill);
    // An empty brush is replaced by pointing the reference elsewhere, so the caller must read
    // refs.Line afterwards and not its own brush.
    EXPECT_NE(&empty, refs.Line);
    EXPECT_EQ(Changed(Rgb(205, 92, 92), &CZUVIColor::MakeDarker, .1), refs.Line->GetColor());
    EXPECT_NE(nullptr, refs.DataLabelText);
}

TEST(ChartTheme, UnknownThemeLeavesEverythingEmpty)
{
    // Built-in ids run from 0 to 38, so 39 is the first one past the end; -1 below tests the other
    // side.
    CZUVIChartThemeSet theme(39);
    EXPECT_TRUE(theme.GetColors().IsEmpty());
    CZUVIBrush own(Rgb(1, 2, 3));
    ZUVISeriesColorRefs refs;
    refs.Fill = &own;
    // On failure the result is -1 and the references stay as passed in: the set one keeps its
    // brush and the null one stays null, so callers must check before using them.
    EXPECT_EQ(-1, theme.GetSeriesColors(refs, 0, 0));
    EXPECT_EQ(&own, refs.Fill);
    EXPECT_EQ(nullptr, refs.Line);
    EXPECT_EQ(-1, CZUVIChartThemeSet(-1).GetSeriesColors(refs, 3, 0));
}

TEST(ChartTheme, VisualManagerColoursReplaceTheElementsButNotTheSeries)
{
    CZUVIChartThemeSet theme(13);
    theme.SetVisualManagerTheme(TRUE);
    // The flag is set first, and the colours are then filled again for the same theme id, so that
    // the refill picks up the visual manager's colours.
    theme.FillChartThemeColors(13);
    EXPECT_EQ(CZUVIColor(ZUVIGlobalData.barWindowColor), theme.GetColors().ChartFill.GetColor());
    EXPECT_EQ(CZUVIColor(ZUVIGlobalData.windowTextColor), theme.GetColors().TitleText.GetColor());
    EXPECT_EQ(Rgb(255, 0, 0), theme.GetBaseSet(0).Fill.GetColor());
}

TEST(ChartTheme, OpacityReachesTheFillsOfGeneratedSets)
{
    CZUVIChartThemeSet theme(0);
    ZUVISeriesColorRefs refs;
    // Series 7 lies on the second pass, so this call generates its darkened set before the opacity
    // changes. The checks then cover a generated set (7) and a base one (0), while lines stay
    // opaque.
    theme.GetSeriesColors(refs, 7, 0);
    theme.SetOpacity(.5);
    EXPECT_DOUBLE_EQ(.5, theme.GetSeriesColorArray().GetAt(7)->Fill.GetOpacity());
    EXPECT_DOUBLE_EQ(.5, theme.GetSeriesColorArray().GetAt(0)->SecondFill.GetOpacity());
    EXPECT_DOUBLE_EQ(1., theme.GetSeriesColorArray().GetAt(7)->Line.GetOpacity());
}

TEST(ChartTheme, UserColourThemesOverlayOnlyTheirOwnBrushes)
{
    charttest::CMeasuredChart chart;
    chart.SetColorThemeCount(2);
    chart.GetColorThemeAt(1).PlotFill.SetColor(Rgb(10, 20, 30));
    // Copied before the switch, to compare with the colour after it.
    const CZUVIColor chartFill = chart.GetThemeSet().GetColors().ChartFill.GetColor();
    ASSERT_TRUE(chart.SetColorTheme(1));
    EXPECT_EQ(Rgb(10, 20, 30), chart.GetThemeSet().GetColors().PlotFill.GetColor());
    EXPECT_EQ(chartFill, chart.GetThemeSet().GetColors().ChartFill.GetColor()) << "empty brushes keep the theme's";
    // User theme 0 was left empty, so choosing it must also remove the plot colour that theme 1
    // laid over.
    ASSERT_TRUE(chart.SetColorTheme(0));
    EXPECT_NE(Rgb(10, 20, 30), chart.GetThemeSet().GetColors().PlotFill.GetColor());
    // With two themes the valid indexes are 0 and 1, so 2 is refused.
    EXPECT_FALSE(chart.SetColorTheme(2));
}
}  // namespace
