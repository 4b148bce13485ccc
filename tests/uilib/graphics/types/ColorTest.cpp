// Colours: byte conversions, the empty colour, shades through the theme base's HSL arithmetic,
// display text and the named-colour table shared with the SVG parser.
#include "uilib/graphics/types/ZUVIColor.h"
#include "uilib/graphics/types/ZUVINamedColors.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <set>

namespace
{
// Each byte at most one step from the expected one.
bool WithinOneStep(COLORREF actual, COLORREF expected)
{
    // Shifts 0, 8 and 16 pick out the red, green and blue bytes; the fourth byte is not compared.
    // The bytes become int before the subtraction, since an unsigned difference such as 79 - 80
    // would wrap round.
    for (int shift : {0, 8, 16})
        if (std::abs(int(actual >> shift & 0xFF) - int(expected >> shift & 0xFF)) > 1)
            return false;
    return true;
}

TEST(Color, EveryByteSurvivesTheRoundTrip)
{
    // The three channels run differently, so an exchange of two of them shows: value 10 gives the
    // bytes 10, 245 and 5.
    for (int value = 0; value < 256; ++value)
    {
        const COLORREF color = RGB(value, 255 - value, value / 2);
        EXPECT_EQ(COLORREF(CZUVIColor(color, .5)), color) << value;
    }
    // 128 / 255 worked out in float and then widened. The same division in double gives
    // 0.50196078..., which this exact comparison would refuse.
    EXPECT_EQ(CZUVIColor(RGB(128, 0, 0)).r, 0.501960813999176);
    // Components outside 0 to 1 are held at the ends, 1.7 at 255 and -.3 at 0, while .5 * 255 =
    // 127.5 is rounded up to 128.
    EXPECT_EQ(COLORREF(CZUVIColor(1.7, -.3, .5)), RGB(255, 0, 128));
}

TEST(Color, APackedNumberReadsRedFromItsHighByte)
{
    // The packed form is 0xRRGGBB, whereas a COLORREF keeps red in its lowest byte. Passing one
    // for the other would exchange red and blue.
    const CZUVIColor color = CZUVIColor::FromPackedRGB(0x336699, .25);
    EXPECT_EQ(COLORREF(color), RGB(0x33, 0x66, 0x99));
    // 0x33 / 255 is one fifth, yet the float nearest to it, once widened, is not the double .2.
    // The expected value therefore has to take the same route through float.
    EXPECT_EQ(color.r, double(float(0x33) / 255.f));
    EXPECT_EQ(color.b, double(float(0x99) / 255.f));
    EXPECT_EQ(color.a, .25);
    EXPECT_EQ(CZUVIColor::FromPackedRGB(0xFF0000).r, 1.);
    // The same components as a COLORREF of the same bytes, exactly.
    for (int value = 0; value < 256; ++value)
    {
        const CZUVIColor packed = CZUVIColor::FromPackedRGB(value << 16 | (255 - value) << 8 | value / 2);
        EXPECT_EQ(packed, CZUVIColor(RGB(value, 255 - value, value / 2))) << value;
    }
}

TEST(Color, EmptyIsAllZeroAndBlackIsNot)
{
    EXPECT_TRUE(CZUVIColor().IsEmpty());
    // All components are zero but the alpha is not, and that alone separates opaque black from the
    // empty colour.
    const CZUVIColor black(RGB(0, 0, 0), 1.);
    EXPECT_FALSE(black.IsEmpty());
    EXPECT_TRUE(black.IsDark());
    // The empty colour has the same red, green and blue as black, yet it counts as neither dark
    // nor light. Callers cannot take one answer as the opposite of the other.
    EXPECT_FALSE(CZUVIColor().IsDark());
    EXPECT_FALSE(CZUVIColor().IsLight());

    // Each of these calls must pass over an empty colour. An Invert that did its sums here would
    // turn the zeros into white.
    CZUVIColor empty;
    empty.MakeLighter(.5);
    empty.Invert();
    empty.MakeMonochrome();
    empty.MakeGrayscale(1.);
    // The red, green and blue of the empty colour match the black searched for, but there is still
    // no replacement and the result is FALSE.
    EXPECT_FALSE(empty.ReplaceColor(RGB(0, 0, 0), RGB(255, 0, 0)));
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(Color, LuminanceTests)
{
    // The greys fall on both sides of each limit: 128 is dark, 143 is neither dark nor light, 179
    // is light and 230 very light. Yellow has two full channels and is still not very light, so
    // the highest channel does not decide.
    const struct
    {
        COLORREF color;
        BOOL dark, light, veryLight;
    } cases[] = {{RGB(128, 128, 128), TRUE, FALSE, FALSE},
                 {RGB(143, 143, 143), FALSE, FALSE, FALSE},
                 {RGB(179, 179, 179), FALSE, TRUE, FALSE},
                 {RGB(230, 230, 230), FALSE, TRUE, TRUE},
                 {RGB(255, 255, 0), FALSE, TRUE, FALSE}};
    for (const auto& c : cases)
    {
        const CZUVIColor color(c.color);
        EXPECT_EQ(color.IsDark(), c.dark) << std::hex << c.color;
        EXPECT_EQ(color.IsLight(), c.light) << std::hex << c.color;
        EXPECT_EQ(color.IsVeryLight(), c.veryLight) << std::hex << c.color;
    }
}

TEST(Color, ShadesKeepAlphaAndNegativeRatiosTurnAround)
{
    // A negative ratio hands the work to the opposite method: darker by -.2 must equal lighter by
    // .2 to the last bit, as the comparison has no tolerance.
    CZUVIColor darker(RGB(100, 150, 200), .4), lighter(RGB(100, 150, 200), .4);
    darker.MakeDarker(-.2);
    lighter.MakeLighter(.2);
    EXPECT_EQ(darker, lighter);
    EXPECT_EQ(darker.a, .4);
    // These calls go on from the shades made above, so the exchange of roles is checked in the
    // other direction too.
    darker.MakeDarker(.2);
    lighter.MakeLighter(-.2);
    EXPECT_EQ(darker, lighter);

    // Pure red at lightness .75 has green and blue at one half, that is 127.5. Truncation makes it
    // 127 where rounding would give 128.
    CZUVIColor pale(RGB(255, 0, 0));
    pale.MakePale(.75);
    // The theme base's HSL conversion truncates its bytes.
    EXPECT_EQ(COLORREF(pale), RGB(255, 127, 127));
}

TEST(Color, GrayscaleWeights)
{
    // The plain mean of 100, 150 and 200 is 150, so the 140 at factor 1 comes from unequal
    // weights. The factor then multiplies the grey: .5 gives 70, 2 runs past the top and stops at
    // 255, and zero or a negative factor gives black.
    const struct
    {
        double factor;
        COLORREF grey;
    } cases[] = {{1., RGB(140, 140, 140)}, {.5, RGB(70, 70, 70)}, {2., RGB(255, 255, 255)},
                 {3., RGB(255, 255, 255)}, {-1., RGB(0, 0, 0)},   {0., RGB(0, 0, 0)}};
    for (const auto& c : cases)
    {
        CZUVIColor color(RGB(100, 150, 200), .5);
        color.MakeGrayscale(c.factor);
        EXPECT_EQ(COLORREF(color), c.grey) << c.factor;
        EXPECT_EQ(color.a, .5);
    }
    // A dark grey shows that the factor itself stops at 2. With 3 the result would otherwise be
    // 120, well below 255, so the limit on the bytes cannot hide the difference.
    CZUVIColor dim(RGB(40, 40, 40)), dimTwice(RGB(40, 40, 40));
    dim.MakeGrayscale(2.);
    dimTwice.MakeGrayscale(3.);
    EXPECT_EQ(dim, dimTwice);
    // 80, truncated after a rounding error that differs between floating-point units (x87, SSE2)
    EXPECT_TRUE(WithinOneStep(COLORREF(dim), RGB(80, 80, 80))) << std::hex << COLORREF(dim);
}

TEST(Color, HueMappingMovesOnlyColoursOfTheFamily)
{
    CZUVIColor red(RGB(255, 0, 0));
    EXPECT_TRUE(red.MapColor(RGB(255, 0, 0), RGB(0, 0, 255)));
    EXPECT_EQ(COLORREF(red), RGB(0, 0, 255));

    // Blue is not of red's family, so the call returns FALSE and must leave the colour alone.
    CZUVIColor blue(RGB(0, 0, 255));
    EXPECT_FALSE(blue.MapColor(RGB(255, 0, 0), RGB(0, 255, 0)));
    EXPECT_EQ(COLORREF(blue), RGB(0, 0, 255));

    // The same family both ways rebuilds the colour through HSL (whose bytes the theme base
    // truncates, one step either side depending on the floating-point unit) and reports it.
    CZUVIColor brick(RGB(200, 50, 50));
    EXPECT_TRUE(brick.MapColor(RGB(255, 0, 0), RGB(255, 0, 0)));
    EXPECT_TRUE(WithinOneStep(COLORREF(brick), RGB(200, 50, 50))) << std::hex << COLORREF(brick);

    // Toward a darker blue: lightness follows, unless it is kept for a hue above one half.
    CZUVIColor kept(RGB(255, 0, 0)), moved(RGB(255, 0, 0));
    // Blue has the hue 2/3, above one half. Keeping red's lightness of one half gives the full
    // blue 255, while taking over the target's lightness of about one quarter gives 128.
    EXPECT_TRUE(kept.MapColor(RGB(255, 0, 0), RGB(0, 0, 128), TRUE));
    EXPECT_TRUE(moved.MapColor(RGB(255, 0, 0), RGB(0, 0, 128), FALSE));
    EXPECT_EQ(COLORREF(kept), RGB(0, 0, 255));
    EXPECT_TRUE(WithinOneStep(COLORREF(moved), RGB(0, 0, 128))) << std::hex << COLORREF(moved);
}

TEST(Color, ReplaceInvertBlendAndMonochrome)
{
    CZUVIColor color(RGB(10, 20, 30), .25);
    // One step in a single channel, 31 against 30, is enough to prevent the replacement.
    EXPECT_FALSE(color.ReplaceColor(RGB(10, 20, 31), RGB(1, 1, 1)));
    EXPECT_TRUE(color.ReplaceColor(RGB(10, 20, 30), RGB(200, 100, 0)));
    EXPECT_EQ(COLORREF(color), RGB(200, 100, 0));
    EXPECT_EQ(color.a, .25);
    // Each channel becomes 255 less itself: 200, 100 and 0 turn into 55, 155 and 255.
    color.Invert();
    EXPECT_EQ(COLORREF(color), RGB(55, 155, 255));

    CZUVIColor mixed(1., 0., 0., 1.);
    // The ratio is the share of the colour that is kept: red 1 * .25, blue 1 * .75, alpha 1 * .25
    // + .5 * .75 = .625.
    mixed.Blend(CZUVIColor(0., 0., 1., .5), .25);
    EXPECT_EQ(mixed, CZUVIColor(.25, 0., .75, .625));
    CZUVIColor kept(1., 0., 0., 1.);
    // A ratio above 1 leaves the colour as it was instead of carrying the mixture beyond it.
    kept.Blend(CZUVIColor(0., 0., 1., .5), 7.);
    EXPECT_EQ(kept, CZUVIColor(1., 0., 0., 1.));

    // The result contrasts with the colour: black for a light one, white for the rest. Partial
    // alpha becomes 1, but an alpha of 0 stays 0.
    const struct
    {
        CZUVIColor color;
        CZUVIColor result;
    } monochrome[] = {
        {CZUVIColor(RGB(255, 255, 255)), CZUVIColor(0., 0., 0., 1.)},
        {CZUVIColor(RGB(255, 255, 224)), CZUVIColor(0., 0., 0., 1.)},
        // Judged at its alpha: light yellow at 0.3 is dark.
        {CZUVIColor(RGB(255, 255, 224), .3), CZUVIColor(1., 1., 1., 1.)},
        {CZUVIColor(RGB(0, 0, 255)), CZUVIColor(1., 1., 1., 1.)},
        // White at half alpha is a mid grey.
        {CZUVIColor(1., 1., 1., .5), CZUVIColor(1., 1., 1., 1.)},
        {CZUVIColor(1., 1., 1., 0.), CZUVIColor(1., 1., 1., 0.)},
    };
    for (const auto& m : monochrome)
    {
        CZUVIColor c = m.color;
        c.MakeMonochrome();
        EXPECT_EQ(c, m.result) << CStringA(m.color.ToString()).GetString();
    }

    CZUVIColor pale, dark;
    EXPECT_EQ(CZUVIColor::GetShadedPair(CZUVIColor(RGB(0, 0, 200)), pale, dark), 3.);
    // Both shades start from the original colour, not from each other, so the expected ones are
    // made from two separate copies.
    CZUVIColor expectedPale(RGB(0, 0, 200)), expectedDark(RGB(0, 0, 200));
    expectedPale.MakePale(.97);
    expectedDark.MakeDarker(.1);
    EXPECT_EQ(pale, expectedPale);
    EXPECT_EQ(dark, expectedDark);
}

TEST(Color, DisplayText)
{
    // All zero gives no text, while alpha 0 with some red left gives "Empty". Below full alpha a
    // percentage is added, cut off and not rounded: .999 becomes 99%. Colours without a name show
    // their bytes in hexadecimal, 171 as ab.
    const struct
    {
        CZUVIColor color;
        LPCWSTR text;
    } cases[] = {
        {CZUVIColor(), L""},
        {CZUVIColor(.5, 0., 0., 0.), L"Empty"},
        {CZUVIColor(RGB(0, 0, 0), 1.), L"Black"},
        {CZUVIColor(RGB(25, 25, 112)), L"Midnight Blue"},
        {CZUVIColor(RGB(250, 250, 210)), L"Light Goldenrod Yellow"},
        {CZUVIColor(RGB(255, 0, 0), .5), L"Red ,a: 50%"},
        {CZUVIColor(RGB(255, 0, 255)), L"Magenta"},
        {CZUVIColor(RGB(254, 0, 254)), L"Fuchsia"},
        {CZUVIColor(RGB(1, 2, 171)), L"r:01, g:02, b:ab"},
        {CZUVIColor(RGB(1, 2, 3), .999), L"r:01, g:02, b:03 ,a: 99%"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.color.ToString(), c.text);
}

TEST(Color, NamedColoursAreDistinctAndFoundWithoutCase)
{
    const CArray<COLORREF, COLORREF>& colors = CZUVIColor::GetNamedColors();
    // Asserted, because the fixed indices below, up to 139, rely on this size.
    ASSERT_EQ(colors.GetSize(), 140);
    EXPECT_EQ(&CZUVIColor::GetNamedColors(), &colors);
    EXPECT_EQ(colors[0], RGB(0, 0, 0));
    EXPECT_EQ(colors[1], RGB(25, 25, 112));
    EXPECT_EQ(colors[139], RGB(255, 245, 238));
    // No two names may share a colour, or the text for that colour would be ambiguous. That is why
    // Fuchsia is 254, 0, 254 beside Magenta's 255, 0, 255.
    EXPECT_EQ(std::set<COLORREF>(colors.GetData(), colors.GetData() + colors.GetSize()).size(), 140u);

    std::set<std::wstring> names;
    for (const ZUVI_NAMED_COLOR& named : ZUVIGetNamedColorTable())
    {
        names.insert(named.lpszName);
        // Starts as a value that is no colour, so a lookup that reports success without writing
        // its result fails the next check.
        COLORREF found = CLR_INVALID;
        ASSERT_TRUE(ZUVIFindNamedColor(named.lpszName, found));
        EXPECT_EQ(found, named.GetColor());
    }
    EXPECT_EQ(names.size(), 140u);

    // The lookup ignores case but not spaces: "midnightblue" is found, whereas the spaced form
    // that ToString shows is not. After a miss the colour is still 0.
    const struct
    {
        LPCWSTR name;
        BOOL found;
        COLORREF color;
    } lookups[] = {{L"fuchsia", TRUE, RGB(254, 0, 254)},
                   {L"MAGENTA", TRUE, RGB(255, 0, 255)},
                   {L"aqua", TRUE, RGB(0, 254, 254)},
                   {L"midnightblue", TRUE, RGB(25, 25, 112)},
                   {L"midnight blue", FALSE, 0},
                   {L"grey", FALSE, 0},
                   {L"", FALSE, 0}};
    for (const auto& l : lookups)
    {
        COLORREF color = 0;
        EXPECT_EQ(ZUVIFindNamedColor(l.name, color), l.found) << CStringA(l.name).GetString();
        EXPECT_EQ(color, l.color) << CStringA(l.name).GetString();
    }
}
}  // namespace
