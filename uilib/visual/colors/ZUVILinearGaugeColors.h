#pragma once
// The colours of a linear gauge: pointer, scale, text, frame, face and tick marks.

#include "uilib/visual/colors/ZUVIGaugeLookColors.h"

class CZUVILinearGaugeColors : public CZUVIGaugeLookColors
{
public:
    CZUVILinearGaugeColors() = default;
    explicit CZUVILinearGaugeColors(int scheme) { SetScheme(scheme); }

    // Schemes 0 to 4 are built-in looks, 5 the current theme's; other values change nothing. The
    // scale band brushes are never set here.
    void SetScheme(int scheme);
};
