/*
 * Converts between COLORREF bytes and floating-point components, and makes colours darker, lighter
 * or paler through CZUVIDrawManager. The results come back through SetRGB, so alpha is kept and
 * the components land on byte steps.
 */
#include "uilib/graphics/ZUVIColor.h"

#include "uilib/drawing/ZUVIDrawManager.h"

#include <algorithm>
#include <array>
#include <cmath>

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

double ColorByteToComponent(BYTE value)
{
    return kColorComponents[value];
}

BYTE ColorComponentToByte(double component)
{
    // Rounds to the nearest byte and clamps before the cast, which could not hold larger values:
    // 0.5 gives 128, 1.2 gives 306 and then 255.
    return BYTE(std::clamp(std::floor(component * 255. + .5), 0., 255.));
}
}  // namespace

CZUVIColor::CZUVIColor(COLORREF color, double alpha) : a(alpha)
{
    SetRGB(color);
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

void CZUVIColor::MakeDarker(double ratio)
{
    // A negative ratio means the opposite change: -0.2 lightens by 0.2. The flipped sign ends the
    // mutual calls.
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
    // An empty colour stays empty; SetRGB would give it components.
    if (!IsEmpty())
        SetRGB(CZUVIDrawManager::SetColorLightness(*this, lightness));
}
