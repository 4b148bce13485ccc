#pragma once
// The colours of a linear gauge: pointer, scale, text, frame, face and tick marks.

#include "uilib/graphics/resources/ZUVIBrush.h"

class CZUVILinearGaugeColors
{
public:
    CZUVILinearGaugeColors() = default;
    explicit CZUVILinearGaugeColors(int scheme) { SetScheme(scheme); }

    // Schemes 0 to 4 are built-in looks, 5 the current theme's; other values change nothing. The
    // scale band brushes are never set here.
    void SetScheme(int scheme);

    CZUVIBrush m_brPointer;
    CZUVIBrush m_brPointerOutline;
    CZUVIBrush m_brScale;
    CZUVIBrush m_brScaleOutline;
    CZUVIBrush m_brText;
    CZUVIBrush m_brFrame;
    CZUVIBrush m_brFrameOutline;
    CZUVIBrush m_brFill;
    CZUVIBrush m_brTickMark;
    CZUVIBrush m_brTickMarkOutline;
    // The set came from the current theme and follows its changes.
    BOOL m_bIsVisualManagerTheme = FALSE;
};
