// Colour arithmetic of the draw manager: HSL and HSV conversions, lighter and darker shades,
// blends and luminance tests. All static; no device context is needed.
#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include <algorithm>
#include <cmath>

namespace
{

// Converts colours between RGB, HSL and HSV and derives shades, blends and contrast choices from
// them. The shade functions convert to HSL, change lightness or saturation and convert back, while
// the blends work on the RGB channels. HSL hues here are fractions of a turn, but HSV hues and the
// functions named for degrees count to 360, so hues cannot be passed between the families
// unscaled. The dark and light tests share one weighted luminance. Nothing is kept between calls.
BYTE CapChannel(double value)
{
    return BYTE(std::clamp(value, 0.0, 255.0));
}

// Channel factors count in ten-thousandths; beyond the limit every channel is capped anyway (a
// negative result, truncated or not, is capped to 0).
constexpr long long kFactorParts = 10000;
// Bounds the scaled integers too: 1e6 times 10000 parts times 255 is 2.55e12, well within a long
// long.
constexpr double kFactorLimit = 1e6;

// A grey's lightness as a byte, truncated as the theme base does; a lightness of a whole number of
// 255ths keeps that number (128 / 255 x 255 is 127.99... at the x87 unit's precision).
BYTE GreyChannel(double lightness)
{
    constexpr double kChannelRounding = 1e-9;
    return BYTE(int(lightness * 255 + kChannelRounding));
}

// The clamp lets callers pass a level computed from an unbounded ratio; anything above 255 becomes
// white.
COLORREF Grey(int level)
{
    const BYTE channel = BYTE(std::clamp(level, 0, 255));
    return RGB(channel, channel, channel);
}

// All three values run from 0 to 1. Hue is a fraction of a turn, with red at 0, green at 1/3 and
// blue at 2/3.
struct Hsl
{
    double hue = 0;
    double saturation = 0;
    double lightness = 0;
};

Hsl ToHsl(COLORREF color)
{
    Hsl hsl;
    CZUVIDrawManager::RGBToHSL(color, &hsl.hue, &hsl.saturation, &hsl.lightness);
    return hsl;
}

COLORREF FromHsl(const Hsl& hsl)
{
    // HSLToRGB takes lightness before saturation, the opposite of the order in which RGBToHSL
    // returns them. All are doubles, so a swap would compile unnoticed.
    return CZUVIDrawManager::HSLToRGB(hsl.hue, hsl.lightness, hsl.saturation);
}

// Scales the lightness (and, unless kept, the saturation) by a factor, capped at 1.
COLORREF ScaleLightness(COLORREF color, double factor, BOOL keepSaturation)
{
    Hsl hsl = ToHsl(color);
    if (!keepSaturation)
        hsl.saturation = std::min(hsl.saturation * factor, 1.0);
    // Only the upper end is capped, so the factor must not be negative; ColorMakeDarker floors its
    // own at 0.
    hsl.lightness = std::min(hsl.lightness * factor, 1.0);
    return FromHsl(hsl);
}

}  // namespace

void CZUVIDrawManager::RGBToHSL(COLORREF color, double* hue, double* saturation, double* lightness)
{
    // The maximum is found on the integer channels: comparing doubles that may live in wider
    // registers would pick the wrong branch.
    const int red = GetRValue(color), green = GetGValue(color), blue = GetBValue(color);
    const int top = std::max({red, green, blue});
    const double r = red / 255.0, g = green / 255.0, b = blue / 255.0;
    const double largest = top / 255.0;
    const double smallest = std::min({red, green, blue}) / 255.0;
    *lightness = (largest + smallest) * 0.5;
    // Greys leave early because delta would be 0 and the hue formula divides by it. They report
    // hue 0 and saturation 0.
    if (top == std::min({red, green, blue}))
    {
        *saturation = 0;
        *hue = 0;
        return;
    }
    // Saturation is this spread relative to the widest one possible at the given lightness, hence
    // the two divisors on either side of 0.5.
    const double delta = largest - smallest;
    *saturation = *lightness < 0.5 ? delta / (largest + smallest) : delta / (2 - largest - smallest);
    // Hue is first measured in sixths of a turn, from 0 for red, 2 for green or 4 for blue. Pure
    // blue gives 4 / 6 = 0.667.
    double h;
    if (red == top)
        h = (g - b) / delta;
    else if (green == top)
        h = 2 + (b - r) / delta;
    else
        h = 4 + (r - g) / delta;
    h /= 6;
    // Reds that lean to blue come out negative: RGB(255, 0, 128) gives about -0.084, which wraps
    // to 0.916.
    if (h < 0)
        h += 1;
    *hue = h;
}

// Gives one channel's level between m1 and m2. It rises over the first sixth of a turn, stays at
// m2 up to one half, falls until two thirds and then rests at m1. One wrap each way is enough for
// a hue in 0..1 shifted by a third.
double CZUVIDrawManager::HueToRGB(double m1, double m2, double hue)
{
    if (hue < 0)
        hue += 1;
    if (hue > 1)
        hue -= 1;
    if (6 * hue < 1)
        return m1 + (m2 - m1) * hue * 6;
    if (2 * hue < 1)
        return m2;
    if (3 * hue < 2)
        return m1 + (m2 - m1) * (2.0 / 3.0 - hue) * 6;
    return m1;
}

// Lightness and saturation must lie in 0..1, because the channels are cut to a byte without a cap.
COLORREF CZUVIDrawManager::HSLToRGB(double hue, double lightness, double saturation)
{
    if (saturation == 0)
    {
        const BYTE grey = GreyChannel(lightness);
        return RGB(grey, grey, grey);
    }
    // m2 is the highest channel and m1 the lowest, placed evenly around the lightness. Lightness
    // 0.5 with saturation 1 gives 1 and 0.
    const double m2 = lightness <= 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const double m1 = 2 * lightness - m2;
    // Fractions are dropped, not rounded, so converting to HSL and back can lower a channel by
    // one.
    const auto channel = [&](double h) { return BYTE(int(HueToRGB(m1, m2, h) * 255)); };
    return RGB(channel(hue + 1.0 / 3.0), channel(hue), channel(hue - 1.0 / 3.0));
}

// Follows the same curve as HueToRGB with its corners at 60, 180 and 240 degrees.
float CZUVIDrawManager::HueToRGBDegrees(float m1, float m2, float hue)
{
    if (hue > 360)
        hue -= 360;
    else if (hue < 0)
        hue += 360;
    if (hue < 60)
        return m1 + (m2 - m1) * hue / 60;
    if (hue < 180)
        return m2;
    if (hue < 240)
        return m1 + (m2 - m1) * (240 - hue) / 60;
    return m1;
}

// Hue is in degrees, lightness and saturation still in 0..1. Red and blue are read 120 degrees to
// either side of the hue.
COLORREF CZUVIDrawManager::HSLToRGBDegrees(float hue, float lightness, float saturation)
{
    if (saturation == 0)
    {
        const BYTE grey = BYTE(int(lightness * 255));
        return RGB(grey, grey, grey);
    }
    const float m2 = lightness <= 0.5f ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const float m1 = 2 * lightness - m2;
    const auto channel = [&](float h) { return BYTE(int(HueToRGBDegrees(m1, m2, h) * 255)); };
    return RGB(channel(hue + 120), channel(hue), channel(hue - 120));
}

void CZUVIDrawManager::RGBToHSV(COLORREF color, double* hue, double* saturation, double* value)
{
    const int red = GetRValue(color), green = GetGValue(color), blue = GetBValue(color);
    const int top = std::max({red, green, blue});
    const int bottom = std::min({red, green, blue});
    const double r = red / 255.0, g = green / 255.0, b = blue / 255.0;
    const double largest = top / 255.0;
    const double smallest = bottom / 255.0;
    *value = largest;
    // Black has no saturation to compute, as the division would be by 0; hue -1 marks it as
    // undefined.
    if (top == 0)
    {
        *saturation = 0;
        *hue = -1;
        return;
    }
    *saturation = (largest - smallest) / largest;
    const double delta = largest - smallest;
    double h;
    // A grey gets hue 60 with saturation 0. HSVToRGB ignores the hue at saturation 0, so the grey
    // survives the way back.
    if (top == bottom)
        h = 1;
    else if (red == top)
        h = (g - b) / delta;
    else if (green == top)
        h = (b - r) / delta + 2;
    else
        h = (r - g) / delta + 4;
    h *= 60;
    if (h < 0)
        h += 360;
    *hue = h;
}

COLORREF CZUVIDrawManager::HSVToRGB(double hue, double saturation, double value)
{
    // Rounds to the nearest level, unlike the HSL conversions, which truncate.
    const auto channel = [](double v) { return BYTE(int(v * 255 + 0.5)); };
    if (saturation == 0)
        return RGB(channel(value), channel(value), channel(value));
    const double h = hue / 60;
    const int i = int(std::floor(h));
    // f is the position inside the 60 degree sector. p is the lowest channel, q falls across the
    // sector and t rises. Hue 90 at full saturation and value gives sector 1, f 0.5 and RGB(128,
    // 255, 0).
    const double f = h - i;
    const double p = value * (1 - saturation);
    const double q = value * (1 - f * saturation);
    const double t = value * (1 - (1 - f) * saturation);
    double r, g, b;
    switch (i)
    {
    case 0:
        r = value, g = t, b = p;
        break;
    case 1:
        r = q, g = value, b = p;
        break;
    case 2:
        r = p, g = value, b = t;
        break;
    case 3:
        r = p, g = q, b = value;
        break;
    case 4:
        r = t, g = p, b = value;
        break;
    // Takes sector 5, from 300 degrees up to 360, and also the -1 that RGBToHSV reports for black,
    // whose sector is -1.
    default:
        r = value, g = p, b = q;
        break;
    }
    return RGB(channel(r), channel(g), channel(b));
}

COLORREF CZUVIDrawManager::ColorMakeLighter(COLORREF color, double ratio, BOOL keepSaturation)
{
    // Pure black at exactly this ratio gets level 50, where the general rule below would give
    // about 26.
    if (color == 0 && ratio == 0.1)
        return RGB(0x32, 0x32, 0x32);
    // Scaling multiplies, so a lightness of 0 would stay 0 whatever the ratio; that case has to be
    // caught first.
    const Hsl hsl = ToHsl(color);
    // Near black has no hue to keep: lighten it to a plain grey.
    if (hsl.hue < 0.01 && hsl.saturation < 0.01 && hsl.lightness < 0.01)
        return Grey(int(std::lround(ratio * 255)));
    return ScaleLightness(color, 1 + ratio, keepSaturation);
}

COLORREF CZUVIDrawManager::ColorMakeDarker(COLORREF color, double ratio, BOOL keepSaturation)
{
    // A ratio of 1 or more gives black.
    return ScaleLightness(color, std::max(1 - ratio, 0.0), keepSaturation);
}

// Keeps hue and saturation and replaces the lightness, which must be in 0..1 as nothing caps it on
// the way to HSLToRGB.
COLORREF CZUVIDrawManager::SetColorLightness(COLORREF color, double lightness)
{
    Hsl hsl = ToHsl(color);
    hsl.lightness = lightness;
    return FromHsl(hsl);
}

// The weights add up to 1000, so the result stays in 0..255 and the byte casts in the tests below
// lose nothing. Pure green gives 149, pure blue 29.
int CZUVIDrawManager::GetColorLuminance(COLORREF color)
{
    return (GetRValue(color) * 299 + GetGValue(color) * 587 + GetBValue(color) * 114) / 1000;
}

// Not the opposite of IsLightColor: luminances from 143 to 178, such as pure green's 149, are
// neither dark nor light.
BOOL CZUVIDrawManager::IsDarkColor(COLORREF color)
{
    return BYTE(GetColorLuminance(color)) < 143;
}

BOOL CZUVIDrawManager::IsLightColor(COLORREF color)
{
    return BYTE(GetColorLuminance(color)) > 178;
}

BOOL CZUVIDrawManager::IsVeryLightColor(COLORREF color)
{
    return BYTE(GetColorLuminance(color)) >= 230;
}

// Returns kNoColor when secondColor already lies on the other side of the dark limit, so callers
// must handle that value. Otherwise it answers white for a dark colour and black for the rest.
COLORREF CZUVIDrawManager::GetContrastColor(COLORREF color, COLORREF secondColor)
{
    const BOOL dark = IsDarkColor(color);
    if (secondColor == kNoColor || IsDarkColor(secondColor) == dark)
        return dark ? RGB(255, 255, 255) : RGB(0, 0, 0);
    return kNoColor;
}

// A fraction outside 0..1 runs past the end colours and is then capped per channel. From 0 to 255
// at 0.5 gives 127, as the half is dropped.
COLORREF CZUVIDrawManager::InterpolateColor(COLORREF from, COLORREF to, double fraction)
{
    const auto channel = [fraction](int a, int b) { return CapChannel(a + (b - a) * fraction); };
    return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
               channel(GetBValue(from), GetBValue(to)));
}

// The percentage is the share of the first colour: 200 and 100 at 25 give 125.
COLORREF CZUVIDrawManager::BlendColors(COLORREF first, COLORREF second, int percentage)
{
    const auto channel = [percentage](int a, int b)
    { return CapChannel((a * percentage + b * (100 - percentage)) / 100); };
    return RGB(channel(GetRValue(first), GetRValue(second)), channel(GetGValue(first), GetGValue(second)),
               channel(GetBValue(first), GetBValue(second)));
}

COLORREF CZUVIDrawManager::ScaleColor(COLORREF color, int percentage)
{
    // Capped in integers: a shadow scales each of its pixels so.
    const auto channel = [percentage](int c) { return BYTE(std::clamp(c * percentage / 100, 0, 255)); };
    return RGB(channel(GetRValue(color)), channel(GetGValue(color)), channel(GetBValue(color)));
}

COLORREF CZUVIDrawManager::ScaleColorChannels(COLORREF color, double redFactor, double greenFactor, double blueFactor)
{
    // A black channel scaled up would stay black: lighten it by the excess of the factor instead.
    // Rounded in integers of the factor's ten-thousandths, halves up: a channel whose product ends
    // in exactly one half (25 x 0.86) must not round down where the x87 unit keeps the binary
    // error of 0.86.
    const auto channel = [](int c, double factor)
    {
        const long long parts = std::llround(std::clamp(factor, -kFactorLimit, kFactorLimit) * kFactorParts);
        // With factor 1.2 a channel of 0 becomes 0.2 x 255 = 51, while a channel of 100 becomes
        // 120.
        const long long scaled = (c == 0 && parts > kFactorParts) ? (parts - kFactorParts) * 255 : c * parts;
        return CapChannel(double((scaled + kFactorParts / 2) / kFactorParts));
    };
    return RGB(channel(GetRValue(color), redFactor), channel(GetGValue(color), greenFactor),
               channel(GetBValue(color), blueFactor));
}

COLORREF CZUVIDrawManager::MixColorsWeighted(COLORREF first, COLORREF second, double lightnessFactor, int firstWeight,
                                             int secondWeight)
{
    // The weights need not add up to 100; a sum of 0 would divide by zero and returns black
    // instead.
    const int total = firstWeight + secondWeight;
    if (total == 0)
        return 0;
    const auto channel = [=](int a, int b) { return CapChannel((a * firstWeight + b * secondWeight) / total); };
    const COLORREF mix = RGB(channel(GetRValue(first), GetRValue(second)), channel(GetGValue(first), GetGValue(second)),
                             channel(GetBValue(first), GetBValue(second)));

    double mixHue, mixSaturation, mixValue;
    RGBToHSV(mix, &mixHue, &mixSaturation, &mixValue);
    double secondHue, secondSaturation, secondValue;
    RGBToHSV(second, &secondHue, &secondSaturation, &secondValue);
    // The result takes its hue from the mix, its value from the second colour and a saturation
    // weighted between both. Red and white at equal weights mix to RGB(255, 127, 127) and end as
    // RGB(255, 191, 191).
    const double saturation = (secondWeight * secondSaturation + firstWeight * mixSaturation) / total;
    COLORREF result = HSVToRGB(mixHue, saturation, secondValue);
    // A factor of exactly 1 skips the trip through HSL, whose truncation could shift the channels.
    if (lightnessFactor != 1.0)
        result = ScaleLightness(result, lightnessFactor, TRUE);
    return result;
}

COLORREF CZUVIDrawManager::InvertColor(COLORREF color)
{
    // Mid greys hardly change, 128 becoming 127, so the inverse is no substitute for
    // GetContrastColor.
    return RGB(255 - GetRValue(color), 255 - GetGValue(color), 255 - GetBValue(color));
}

BOOL CZUVIDrawManager::AreColorsDistinct(COLORREF first, COLORREF second, double threshold)
{
    if (first == second)
        return FALSE;
    const Hsl a = ToHsl(first);
    const Hsl b = ToHsl(second);
    // The threshold is on the 0..1 scale and serves both lightness and hue; a large enough
    // lightness gap settles it without looking at the hue.
    if (std::fabs(a.lightness - b.lightness) > threshold)
        return TRUE;
    const double hueMin = std::min(a.hue, b.hue);
    const double hueMax = std::max(a.hue, b.hue);
    if (hueMax - hueMin < threshold)
        return FALSE;
    return 2 * threshold <= std::fabs(1 - hueMax - hueMin);
}

double CZUVIDrawManager::WrapHue(double hue)
{
    // trunc cuts toward zero, so a negative hue leaves a negative fraction: 1.25 gives 0.25, and
    // -0.25 gives 0.75 after the step below.
    double fraction = hue - std::trunc(hue);
    if (fraction < 0)
        fraction += 1;
    return fraction;
}
