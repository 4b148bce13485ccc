#pragma once
// The colours of a toggle switch: track, thumb, the on and off fills and labels, and the focus
// frame. Built from the current theme when asked to follow it, else from fixed greys and blue.

#include "uilib/graphics/resources/ZUVIBrush.h"

class CZUVISwitchColors
{
public:
    // bHorizontalGradient asks the theme for gradients that run across the switch; bSystemLook
    // chooses the theme's scheme of the system's own switch over its face-colour one.
    explicit CZUVISwitchColors(BOOL bIsVisualManagerTheme = FALSE, BOOL bHorizontalGradient = FALSE,
                               BOOL bSystemLook = FALSE);

    CZUVIBrush m_brFillOutline;
    CZUVIBrush m_brFill;
    CZUVIBrush m_brThumbOutline;
    CZUVIBrush m_brThumb;
    CZUVIBrush m_brFillOn;
    CZUVIBrush m_brFillOff;
    CZUVIBrush m_brLabelOn;
    CZUVIBrush m_brLabelOff;
    CZUVIBrush m_brFocus;
    BOOL m_bIsVisualManagerTheme = FALSE;
    BOOL m_bSystemLook = FALSE;
};
