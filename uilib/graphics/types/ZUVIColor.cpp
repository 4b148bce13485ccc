/*
 * Holds a colour as four components from 0 to 1 and shades, maps, blends and names it. Shading,
 * mapping and inversion turn the components into a COLORREF, compute there or in CZUVIDrawManager,
 * and come back through SetRGB, which leaves alpha alone; Blend and MakeMonochrome replace all
 * four components instead. The list and the names of the named colours share one store, filled
 * from the table on first use, so every lookup passes through GetNamedColors first.
 */
#include "uilib/graphics/types/ZUVIColor.h"

#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/graphics/types/ZUVINamedColors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cwctype>
#include <unordered_map>

namespace
{
// Single-precision quotients, so that every byte survives a round trip exactly. Made at compile
// time: at run time the x87 unit would keep the quotient in extended precision.
constexpr std::array<float, 256> kColorComponents = []
{
    std::array<float, 256> components{};
    for (int value = 0; value < 256; ++value)
        components[value] = float(value) / 255.f;
    return components;
}();

// How far the hue of a colour may lie from the family it is mapped from (the theme base's bitmap
// colour mapping uses the same).
constexpr double kHueTolerance = .2;
// A working colour this light or lighter turns black.
constexpr double kMonochromeLightness = .87;

double ColorByteToComponent(BYTE value)
{
    return kColorComponents[value];
}

BYTE ColorComponentToByte(double component)
{
    // Rounds to the nearest byte: .5 gives 127.5 + .5, so 128. The clamp stands before the cast
    // because a double outside the byte's range has no defined conversion.
    return BYTE(std::clamp(std::floor(component * 255. + .5), 0., 255.));
}

double Lightness(COLORREF color)
{
    double hue = 0., saturation = 0., lightness = 0.;
    CZUVIDrawManager::RGBToHSL(color, &hue, &saturation, &lightness);
    return lightness;
}

struct GreyWeights
{
    double red, green, blue;
};

GreyWeights WeightsForFactor(double factor)
{
    if (factor < 0.)
        return {0., 0., 0.};
    // The plain luminance weights times 2 (.299 * 2 = .598), so the result stays at its value for
    // factor 2 however large the factor is.
    if (factor > 2.)
        return {.598, 1.174, .228};
    return {.299 * factor, .587 * factor, .114 * factor};
}

// colors keeps the registration order for listing, names finds the display name by value. A colour
// registered without a name is in colors only.
struct NamedColorStore
{
    CArray<COLORREF, COLORREF> colors;
    std::unordered_map<COLORREF, CString> names;
};

// Process-wide and built on the UI thread.
NamedColorStore& NamedColors()
{
    static NamedColorStore store;
    return store;
}

// "MidnightBlue" is shown as "Midnight Blue".
CString SpacedName(LPCWSTR name)
{
    CString spaced;
    for (LPCWSTR ch = name; *ch != L'\0'; ++ch)
    {
        // The first letter gets no space, so the name does not start with one.
        if (ch != name && iswupper(*ch))
            spaced += L' ';
        spaced += *ch;
    }
    return spaced;
}

void RegisterNamedColor(DWORD value, LPCWSTR name)
{
    // The table value has red in its high byte and a COLORREF has it in its low byte: 0x191970
    // becomes RGB(0x19, 0x19, 0x70), which is 0x701919. The names are keyed by this form because
    // GetColorName looks up a COLORREF.
    const COLORREF color = CZUVIColor(RGB(value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF), 1.);
    if (name != nullptr && *name != L'\0')
        NamedColors().names[color] = SpacedName(name);
    NamedColors().colors.Add(color);
}
}  // namespace

CZUVIColor::CZUVIColor(COLORREF color, double alpha) : a(alpha)
{
    SetRGB(color);
}

CZUVIColor CZUVIColor::FromPackedRGB(int rgb, double alpha)
{
    // The components of the byte table, as the packed form's readers expect: a quotient computed
    // here would keep extended precision on the x87 unit.
    auto component = [rgb](int shift) { return ColorByteToComponent(BYTE((rgb >> shift) & 0xFF)); };
    return CZUVIColor(component(16), component(8), component(0), alpha);
}

CZUVIColor::operator COLORREF() const
{
    return RGB(ColorComponentToByte(r), ColorComponentToByte(g), ColorComponentToByte(b));
}

void CZUVIColor::SetRGB(COLORREF color)
{
    r = ColorByteToComponent(GetRValue(color));
    g = ColorByteToComponent(GetGValue(color));
    b = ColorByteToComponent(GetBValue(color));
}

BOOL CZUVIColor::IsDark() const
{
    // The empty colour would convert to black and be judged as such, hence the test before the
    // conversion.
    return !IsEmpty() && CZUVIDrawManager::IsDarkColor(*this);
}

BOOL CZUVIColor::IsLight() const
{
    return !IsEmpty() && CZUVIDrawManager::IsLightColor(*this);
}

BOOL CZUVIColor::IsVeryLight() const
{
    return !IsEmpty() && CZUVIDrawManager::IsVeryLightColor(*this);
}

void CZUVIColor::MakeDarker(double ratio)
{
    // A negative ratio goes to the opposite shade with its sign turned, so the two methods call
    // each other once at most.
    if (ratio < 0.)
        return MakeLighter(-ratio);
    if (!IsEmpty())
        SetRGB(CZUVIDrawManager::ColorMakeDarker(*this, ratio, FALSE));
}

void CZUVIColor::MakeLighter(double ratio)
{
    if (ratio < 0.)
        return MakeDarker(-ratio);
    if (!IsEmpty())
        SetRGB(CZUVIDrawManager::ColorMakeLighter(*this, ratio, FALSE));
}

void CZUVIColor::MakePale(double lightness)
{
    // Sets the lightness to the given value rather than moving it by a share, unlike MakeDarker
    // and MakeLighter.
    if (!IsEmpty())
        SetRGB(CZUVIDrawManager::SetColorLightness(*this, lightness));
}

void CZUVIColor::MakeGrayscale(double factor)
{
    if (IsEmpty())
        return;
    const GreyWeights weights = WeightsForFactor(factor);
    const COLORREF color = *this;
    const double grey =
        GetRValue(color) * weights.red + GetGValue(color) * weights.green + GetBValue(color) * weights.blue;
    // The weights add up to as much as 2, so white at factor 2 comes to 510 and is held at 255.
    // The cast cuts the fraction off: RGB(100, 150, 200) at factor 1 gives 140.75 and becomes 140.
    const BYTE value = BYTE(std::clamp(grey, 0., 255.));
    SetRGB(RGB(value, value, value));
}

// Shifts hue, saturation and lightness by the difference between the two given colours, so a shade
// of the first becomes the matching shade of the second. A colour whose hue is too far from the
// first is left as it is.
BOOL CZUVIColor::MapColor(COLORREF from, COLORREF to, BOOL keepLightness)
{
    if (IsEmpty())
        return FALSE;
    double hueFrom = 0., saturationFrom = 0., lightnessFrom = 0.;
    double hueTo = 0., saturationTo = 0., lightnessTo = 0.;
    double hue = 0., saturation = 0., lightness = 0.;
    CZUVIDrawManager::RGBToHSL(from, &hueFrom, &saturationFrom, &lightnessFrom);
    CZUVIDrawManager::RGBToHSL(to, &hueTo, &saturationTo, &lightnessTo);
    CZUVIDrawManager::RGBToHSL(*this, &hue, &saturation, &lightness);
    if (std::fabs(hueFrom - hue) >= kHueTolerance)
        return FALSE;
    double integral = 0.;
    // Hue is a circle of length 1. A sum of 1.2 keeps its fraction .2; a sum of -.2 stays negative
    // after modf and becomes .8 by the added 1.
    double newHue = std::modf(hue + (hueTo - hueFrom), &integral);
    if (newHue < 0.)
        newHue += 1.;
    const double newSaturation = std::clamp(saturation + (saturationTo - saturationFrom), 0., 1.);
    // keepLightness takes effect only for a target hue above .5; for the others the lightness is
    // shifted too.
    const double newLightness =
        keepLightness && hueTo > .5 ? lightness : std::clamp(lightness + (lightnessTo - lightnessFrom), 0., 1.);
    SetRGB(CZUVIDrawManager::HSLToRGB(newHue, newLightness, newSaturation));
    return TRUE;
}

BOOL CZUVIColor::ReplaceColor(COLORREF from, COLORREF to)
{
    // Compared as bytes, so alpha plays no part and components that round to the same byte count
    // as equal.
    if (IsEmpty() || COLORREF(*this) != from)
        return FALSE;
    SetRGB(to);
    return TRUE;
}

void CZUVIColor::Invert()
{
    if (IsEmpty())
        return;
    const COLORREF color = *this;
    SetRGB(RGB(255 - GetRValue(color), 255 - GetGValue(color), 255 - GetBValue(color)));
}

void CZUVIColor::MakeMonochrome()
{
    if (IsEmpty() || a == 0.)
        return;
    COLORREF working = *this;
    const double largest = std::max({r, g, b});
    // A translucent colour is judged as its components scaled down to the alpha.
    if (a != 1. && largest > a)
    {
        // Brings the largest component down to alpha and the others in proportion: 1, .5, 0 at
        // alpha .5 become .5, .25, 0, so bytes 127, 63, 0. Translucent white therefore falls below
        // the lightness limit and turns opaque white, not black.
        const auto scaled = [&](double component) { return BYTE(std::min(component * a / largest, a) * 255.); };
        working = RGB(scaled(r), scaled(g), scaled(b));
    }
    *this = Lightness(working) >= kMonochromeLightness ? CZUVIColor(0., 0., 0., 1.) : CZUVIColor(1., 1., 1., 1.);
}

void CZUVIColor::Blend(const CZUVIColor& other, double ratio)
{
    if (IsEmpty())
        return;
    ratio = std::clamp(ratio, 0., 1.);
    // ratio is the weight of this colour: 1 mixed with 0 at ratio .25 gives .25. An empty other
    // colour takes part as transparent black.
    const auto mix = [ratio](double mine, double theirs) { return theirs * (1. - ratio) + mine * ratio; };
    *this = CZUVIColor(mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a));
}

double CZUVIColor::GetShadedPair(const CZUVIColor& color, CZUVIColor& pale, CZUVIColor& dark)
{
    pale = color;
    pale.MakePale(.97);
    // color is read again after pale was changed, so the two must not be the same object.
    dark = color;
    dark.MakeDarker(.1);
    return 3.;
}

CString CZUVIColor::ToString() const
{
    if (IsEmpty())
        return CString();
    // A set but fully transparent colour gets this word, while the empty colour above gives an
    // empty text.
    if (a == 0.)
        return L"Empty";
    CString text;
    // GetColorName leaves text alone when it fails, and the bytes are written instead. Red at 1
    // and the rest at 0 with alpha .5, if unnamed, would read "r:ff, g:00, b:00 ,a: 50%".
    if (!GetColorName(COLORREF(*this), text))
        text.Format(L"r:%02x, g:%02x, b:%02x", int(r * 255.), int(g * 255.), int(b * 255.));
    if (a != 1.)
    {
        CString alpha;
        alpha.Format(L"%d%%", int(a * 100.));
        text += L" ,a: " + alpha;
    }
    return text;
}

const CArray<COLORREF, COLORREF>& CZUVIColor::GetNamedColors()
{
    // An empty list is the sign that the store was not filled yet; later calls return the same
    // list.
    if (NamedColors().colors.IsEmpty())
        for (const ZUVI_NAMED_COLOR& named : ZUVIGetNamedColorTable())
            RegisterNamedColor(named.dwValue, named.lpszName);
    return NamedColors().colors;
}

BOOL CZUVIColor::GetColorName(COLORREF color, CString& name)
{
    // Called for its side effect: without it the names would be empty until someone asked for the
    // list.
    GetNamedColors();
    const auto named = NamedColors().names.find(color);
    if (named == NamedColors().names.end())
        return FALSE;
    name = named->second;
    return TRUE;
}
