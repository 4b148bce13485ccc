#pragma once
// The colour value of the drawing layer: red, green, blue and alpha from 0 to 1. All four at 0 is
// the empty colour (no colour set), which no shade operation changes; alpha 0 with any other
// component set is a set but fully transparent colour.

#include "platform/mfc/MfcArray.h"

class CZUVIColor
{
public:
    CZUVIColor() = default;
    CZUVIColor(double red, double green, double blue, double alpha = 1.) : r(red), g(green), b(blue), a(alpha) {}
    explicit CZUVIColor(COLORREF color, double alpha = 1.);
    // From a packed 0xRRGGBB number, the order colours are written in, not a COLORREF's 0x00BBGGRR.
    static CZUVIColor FromPackedRGB(int rgb, double alpha = 1.);

    // Alpha is dropped.
    operator COLORREF() const;
    BOOL IsEmpty() const { return r == 0. && g == 0. && b == 0. && a == 0.; }
    bool operator==(const CZUVIColor&) const = default;

    // By the theme base's integer luminance; all false for the empty colour.
    BOOL IsDark() const;
    BOOL IsLight() const;
    BOOL IsVeryLight() const;

    // Shades change red, green and blue and keep alpha. A negative ratio shades the other way.
    void MakeDarker(double ratio = .2);
    void MakeLighter(double ratio = .2);
    void MakePale(double lightness = .97);
    // Factor 1 is the plain luminance, 0..2 scales it, above 2 doubles it and below 0 gives black.
    void MakeGrayscale(double factor = 1.);
    // Moves the colour from the hue family of one colour to that of another; TRUE when changed.
    BOOL MapColor(COLORREF from, COLORREF to, BOOL keepLightness = FALSE);
    BOOL ReplaceColor(COLORREF from, COLORREF to);
    void Invert();
    // Opaque black for a light colour, opaque white for any other.
    void MakeMonochrome();
    // Every component, alpha included: ratio 1 keeps this colour, 0 gives the other.
    void Blend(const CZUVIColor& other, double ratio);
    // The pale and dark ends of a 3-D shading gradient; returns its gradient kind's weight 3.
    static double GetShadedPair(const CZUVIColor& color, CZUVIColor& pale, CZUVIColor& dark);

    // The named colour's spaced name, or the bytes in hexadecimal, with the alpha when not opaque.
    CString ToString() const;
    // The named colours' values in registration order, made on the first call.
    static const CArray<COLORREF, COLORREF>& GetNamedColors();
    // The display name of a named colour ("Midnight Blue"); FALSE when the colour has none.
    static BOOL GetColorName(COLORREF color, CString& name);

    double r = 0.;
    double g = 0.;
    double b = 0.;
    double a = 0.;

private:
    // Keeps alpha: shades change the colour, not its transparency.
    void SetRGB(COLORREF color);
};
