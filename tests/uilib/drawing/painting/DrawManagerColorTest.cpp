/*
 * Checks the colour arithmetic of CZUVIDrawManager through static calls, so no device context or
 * bitmap is needed. Conversions between RGB and the HSL and HSV spaces come first, followed by the
 * functions that lighten, darken, compare and mix colours. HSL hues are fractions of a turn, HSV
 * hues are degrees. Expected colours are exact, which pins down for each call whether a channel
 * such as 127.5 is truncated to 127 or rounded to 128.
 */
#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include <gtest/gtest.h>

namespace
{

using DM = CZUVIDrawManager;

// Hue, saturation and lightness all run from 0 to 1; hue 1/3 is green and 2/3 is blue.
struct HslCase
{
    COLORREF color;
    double hue, saturation, lightness;
};

}  // namespace

TEST(DrawManagerColors, RgbToHslAndBack)
{
    // RGB(192, 64, 64) takes the branch for lightness above one half: the extremes add up to 256,
    // so lightness is 256/510 and saturation is 128/(510 - 256). RGB(64, 32, 0) lies below it:
    // saturation is 64/64, and hue is (32/64)/6 = 1/12.
    const HslCase cases[] = {
        {RGB(255, 0, 0), 0.0, 1.0, 0.5},
        {RGB(0, 255, 0), 1.0 / 3, 1.0, 0.5},
        {RGB(0, 0, 255), 2.0 / 3, 1.0, 0.5},
        {RGB(255, 0, 255), 5.0 / 6, 1.0, 0.5},  // negative hue wraps by +1
        {RGB(255, 255, 255), 0.0, 0.0, 1.0},
        {RGB(0, 0, 0), 0.0, 0.0, 0.0},
        {RGB(192, 64, 64), 0.0, 128.0 / 254, 128.0 / 255},
        {RGB(64, 32, 0), 1.0 / 12, 1.0, 32.0 / 255},
    };
    for (const auto& c : cases)
    {
        double h, s, l;
        DM::RGBToHSL(c.color, &h, &s, &l);
        // In hex a COLORREF reads blue, green, red, so a failure on RGB(192, 64, 64) prints
        // 4040c0.
        EXPECT_NEAR(h, c.hue, 1e-7) << std::hex << c.color;
        EXPECT_NEAR(s, c.saturation, 1e-7) << std::hex << c.color;
        EXPECT_NEAR(l, c.lightness, 1e-7) << std::hex << c.color;
    }
    // The arguments are hue, lightness, saturation, while RGBToHSL hands back hue, saturation,
    // lightness. Swapping the last two still compiles.
    EXPECT_EQ(DM::HSLToRGB(0, 0.5, 1), RGB(255, 0, 0));
    EXPECT_EQ(DM::HSLToRGB(1.0 / 3, 0.5, 1), RGB(0, 255, 0));
    EXPECT_EQ(DM::HSLToRGB(2.0 / 3, 0.25, 1), RGB(0, 0, 127));  // truncated, not rounded
    EXPECT_EQ(DM::HSLToRGB(0, 0.5, 0), RGB(0x7F, 0x7F, 0x7F));
    EXPECT_EQ(DM::HSLToRGBDegrees(120, 0.5f, 1), RGB(0, 255, 0));
    EXPECT_EQ(DM::HSLToRGBDegrees(240, 0.5f, 1), RGB(0, 0, 255));
    EXPECT_EQ(DM::HSLToRGBDegrees(0, 0.5f, 0), RGB(0x7F, 0x7F, 0x7F));
    // Every grey comes back whole: black recoloured to grey 128 is 128, whatever the precision.
    for (int level = 0; level < 256; ++level)
    {
        double h, s, l;
        DM::RGBToHSL(RGB(level, level, level), &h, &s, &l);
        // Lightness is passed before saturation here. A product just below a whole level would be
        // truncated to the level beneath it, which is why all 256 greys are tried.
        EXPECT_EQ(DM::HSLToRGB(h, l, s), RGB(level, level, level)) << level;
    }
}

TEST(DrawManagerColors, RgbToHsvAndBack)
{
    double h, s, v;
    DM::RGBToHSV(RGB(128, 128, 128), &h, &s, &v);
    // A grey has no hue of its own and reports 60 with saturation 0; black reports -1 instead, so
    // a hue from here can lie outside 0 to 360.
    EXPECT_EQ(h, 60);
    EXPECT_EQ(s, 0);
    DM::RGBToHSV(RGB(0, 0, 0), &h, &s, &v);
    EXPECT_EQ(h, -1);
    DM::RGBToHSV(RGB(0, 0, 255), &h, &s, &v);
    EXPECT_DOUBLE_EQ(h, 240);
    EXPECT_DOUBLE_EQ(s, 1);
    DM::RGBToHSV(RGB(255, 0, 128), &h, &s, &v);
    // Red is the largest channel and blue exceeds green, so the raw hue is -128/255 * 60 = -30.1,
    // and a full turn is added to give 329.9.
    EXPECT_NEAR(h, 360 - 128.0 / 255 * 60, 1e-9);

    EXPECT_EQ(DM::HSVToRGB(0, 0, 0.5), RGB(0x80, 0x80, 0x80));  // rounded
    EXPECT_EQ(DM::HSVToRGB(240, 1, 1), RGB(0, 0, 255));
    EXPECT_EQ(DM::HSVToRGB(30, 1, 1), RGB(255, 128, 0));
    EXPECT_EQ(DM::HSVToRGB(300, 0.5, 1), RGB(255, 128, 255));
}

TEST(DrawManagerColors, LighterAndDarker)
{
    // Black gets more than the step asks for: 0.1 alone would give level 25, not 50. At 0.2 the
    // plain sum gives 51. Level 1 has no such lift: 1 + 25.5 is truncated to 26.
    EXPECT_EQ(DM::ColorMakeLighter(0, 0.1), RGB(0x32, 0x32, 0x32));
    EXPECT_EQ(DM::ColorMakeLighter(0, 0.2), RGB(0x33, 0x33, 0x33));
    EXPECT_EQ(DM::ColorMakeLighter(RGB(1, 1, 1), 0.1), RGB(0x1A, 0x1A, 0x1A));
    EXPECT_EQ(DM::ColorMakeLighter(RGB(200, 200, 200), 1.0), RGB(255, 255, 255));  // lightness capped at 1
    // Lightness and saturation are both multiplied by 1 - 0.5. Lightness 150/255 becomes 75/255
    // and saturation 0.476 becomes 0.238, so red is 75 * 1.238 = 92 and the others 75 * 0.762 =
    // 57.
    EXPECT_EQ(DM::ColorMakeDarker(RGB(200, 100, 100), 0.5), RGB(92, 57, 57));
    // The factor 1 - 2.0 is negative, and the result stops at black.
    EXPECT_EQ(DM::ColorMakeDarker(RGB(200, 100, 100), 2.0), RGB(0, 0, 0));
    // keeping the saturation changes only the lightness: a saturated red stays red
    EXPECT_EQ(DM::ColorMakeDarker(RGB(255, 0, 0), 0.5, TRUE), RGB(127, 0, 0));
    EXPECT_EQ(DM::ColorMakeDarker(RGB(255, 0, 0), 0.5, FALSE), RGB(95, 31, 31));
    EXPECT_EQ(DM::SetColorLightness(RGB(255, 0, 0), 0.25), RGB(127, 0, 0));
}

TEST(DrawManagerColors, LuminanceAndContrast)
{
    // The channels are weighted: a plain average of pure red would be 85.
    EXPECT_EQ(DM::GetColorLuminance(RGB(255, 0, 0)), 76);
    EXPECT_EQ(DM::GetColorLuminance(RGB(255, 255, 255)), 255);
    // Each row straddles a threshold by one level: dark ends at 142, light begins at 179, very
    // light at 230. Greys from 143 to 178 are neither dark nor light, and a very light colour is
    // light as well.
    const struct
    {
        COLORREF color;
        BOOL dark, light, veryLight;
    } cases[] = {
        {RGB(142, 142, 142), TRUE, FALSE, FALSE},  {RGB(143, 143, 143), FALSE, FALSE, FALSE},
        {RGB(178, 178, 178), FALSE, FALSE, FALSE}, {RGB(179, 179, 179), FALSE, TRUE, FALSE},
        {RGB(229, 229, 229), FALSE, TRUE, FALSE},  {RGB(230, 230, 230), FALSE, TRUE, TRUE},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(DM::IsDarkColor(c.color), c.dark) << std::hex << c.color;
        EXPECT_EQ(DM::IsLightColor(c.color), c.light) << std::hex << c.color;
        EXPECT_EQ(DM::IsVeryLightColor(c.color), c.veryLight) << std::hex << c.color;
    }
    EXPECT_EQ(DM::GetContrastColor(0), RGB(255, 255, 255));
    EXPECT_EQ(DM::GetContrastColor(RGB(255, 255, 255)), 0u);
    // kNoColor comes back when the two colours already stand apart, so the result has to be tested
    // before it is used as a colour.
    EXPECT_EQ(DM::GetContrastColor(0, RGB(255, 255, 255)), kNoColor);
    EXPECT_EQ(DM::GetContrastColor(0, RGB(10, 10, 10)), RGB(255, 255, 255));
}

TEST(DrawManagerColors, Mixing)
{
    EXPECT_EQ(DM::InterpolateColor(RGB(0, 100, 200), RGB(100, 0, 255), 0.5), RGB(50, 50, 227));
    // The factor is not limited to 1, only the channels are: red reaches 300 and stops at 255,
    // green reaches -200 and stops at 0.
    EXPECT_EQ(DM::InterpolateColor(RGB(0, 100, 200), RGB(100, 0, 255), 3.0), RGB(255, 0, 255));
    // The percentage is the share of the first colour: red is 255 * 0.25 = 63, green 255 * 0.75 =
    // 191.
    EXPECT_EQ(DM::BlendColors(RGB(255, 0, 100), RGB(0, 255, 0), 25), RGB(63, 191, 25));
    EXPECT_EQ(DM::ScaleColor(RGB(100, 200, 20), 150), RGB(150, 255, 30));
    // Scaling black would leave it black, so it is treated apart and turns into a mid grey.
    EXPECT_EQ(DM::ScaleColorChannels(0, 1.5, 1.5, 1.5), RGB(0x80, 0x80, 0x80));
    EXPECT_EQ(DM::ScaleColorChannels(RGB(10, 200, 0), 0.5, 2.0, 0.5), RGB(5, 255, 0));
    EXPECT_EQ(DM::InvertColor(RGB(0, 100, 255)), RGB(255, 155, 0));
    EXPECT_EQ(DM::MixColorsWeighted(RGB(255, 0, 0), RGB(0, 0, 255), 1.0, 0, 0), 0u);
    // the mix of a grey with itself is that grey
    EXPECT_EQ(DM::MixColorsWeighted(RGB(90, 90, 90), RGB(90, 90, 90), 1.0, 1, 1), RGB(90, 90, 90));
    // hue of the mix, value of the second colour: red + blue mix to (127, 0, 127), hue 300
    EXPECT_EQ(DM::MixColorsWeighted(RGB(255, 0, 0), RGB(0, 0, 255), 1.0, 1, 1), RGB(255, 0, 255));
    // The third argument scales the value taken from the second colour: half of blue's 255 gives
    // 127.
    EXPECT_EQ(DM::MixColorsWeighted(RGB(255, 0, 0), RGB(0, 0, 255), 0.5, 1, 1), RGB(127, 0, 127));
}

TEST(DrawManagerColors, DistinctColorsAndHueWrapping)
{
    EXPECT_FALSE(DM::AreColorsDistinct(RGB(1, 2, 3), RGB(1, 2, 3), 0.1));
    // In HSL both have hue 0 and saturation 0, so a comparison of hues alone would call them
    // equal.
    EXPECT_TRUE(DM::AreColorsDistinct(RGB(0, 0, 0), RGB(255, 255, 255), 0.1));
    EXPECT_FALSE(DM::AreColorsDistinct(RGB(255, 0, 0), RGB(255, 20, 0), 0.1));  // hues 0 and 0.013
    EXPECT_TRUE(DM::AreColorsDistinct(RGB(255, 0, 0), RGB(0, 255, 0), 0.1));    // |1 - 1/3| = 0.67
    EXPECT_DOUBLE_EQ(DM::WrapHue(1.25), 0.25);
    EXPECT_DOUBLE_EQ(DM::WrapHue(-0.25), 0.75);
    EXPECT_DOUBLE_EQ(DM::WrapHue(0.5), 0.5);
}
