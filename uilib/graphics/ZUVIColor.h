#pragma once
// The colour value of the drawing layer: red, green, blue and alpha from 0 to 1. All four at 0 is
// the empty colour, which no shade operation changes.

#include "platform/mfc/Mfc.h"

class CZUVIColor
{
public:
    CZUVIColor() = default;
    CZUVIColor(double red, double green, double blue, double alpha = 1.) : r(red), g(green), b(blue), a(alpha) {}
    explicit CZUVIColor(COLORREF color, double alpha = 1.);

    operator COLORREF() const;
    BOOL IsEmpty() const { return r == 0. && g == 0. && b == 0. && a == 0.; }
    bool operator==(const CZUVIColor&) const = default;

    void MakeDarker(double ratio = .2);
    void MakeLighter(double ratio = .2);
    void MakePale(double lightness = .97);

    double r = 0.;
    double g = 0.;
    double b = 0.;
    double a = 0.;

private:
    // Keeps alpha: shades change the colour, not its transparency.
    void SetRGB(COLORREF color);
};
