#pragma once
// The colours of a round gauge: pointer, scale, text, frame, face, cap and tick marks.

#include "uilib/graphics/resources/ZUVIBrush.h"

class CZUVICircularGaugeColors
{
public:
    // Ids 0 to 4 are built-in looks, 5 the current theme's; other ids leave the set empty.
    explicit CZUVICircularGaugeColors(int themeId = 0) { SetTheme(themeId); }

    void SetTheme(int themeId);

    CZUVIBrush m_brPointer;
    CZUVIBrush m_brPointerOutline;
    CZUVIBrush m_brScale;
    CZUVIBrush m_brScaleOutline;
    CZUVIBrush m_brText;
    CZUVIBrush m_brFrame;
    CZUVIBrush m_brFrameInv;
    CZUVIBrush m_brFrameOutline;
    CZUVIBrush m_brFill;
    CZUVIBrush m_brCap;
    CZUVIBrush m_brCapOutline;
    CZUVIBrush m_brTickMark;
    CZUVIBrush m_brTickMarkOutline;
    // The set came from the current theme and follows its changes.
    BOOL m_bIsVisualManagerTheme = FALSE;
};
