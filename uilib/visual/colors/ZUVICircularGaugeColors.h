#pragma once
// The colours of a round gauge: pointer, scale, text, frame, face, cap and tick marks.

#include "uilib/visual/colors/ZUVIGaugeLookColors.h"

class CZUVICircularGaugeColors : public CZUVIGaugeLookColors
{
public:
    // Ids 0 to 4 are built-in looks, 5 the current theme's; other ids leave the set empty.
    explicit CZUVICircularGaugeColors(int themeId = 0) { SetTheme(themeId); }

    void SetTheme(int themeId);

    CZUVIBrush m_brFrameInv;
    CZUVIBrush m_brCap;
    CZUVIBrush m_brCapOutline;
};
