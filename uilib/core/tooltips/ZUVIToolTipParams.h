#pragma once
// How a library tooltip is drawn; copied whole by assignment and filled from the theme's style
// documents, so the field order and the 32-bit fields are fixed.

#include <cstddef>

#include <windows.h>

class CZUVIToolTipParams
{
public:
    BOOL m_bBalloonTooltip = FALSE;
    BOOL m_bDrawIcon = TRUE;
    BOOL m_bDrawDescription = TRUE;
    int m_nMaxDescrWidth = 200;
    BOOL m_bRoundedCorners = FALSE;
    BOOL m_bBoldLabel = TRUE;
    COLORREF m_clrFill = COLORREF(-1);
    COLORREF m_clrFillGradient = COLORREF(-1);
    int m_nGradientAngle = -1;
    COLORREF m_clrText = COLORREF(-1);
    COLORREF m_clrBorder = COLORREF(-1);
    BOOL m_bDrawSeparator = FALSE;
    BOOL m_bVislManagerTheme = FALSE;
    int m_nPaddingX = 0;
    int m_nPaddingY = 0;
    int m_nDelayAutoPop = 0;
    int m_nDelayInitial = 0;
    int m_nDelayReshow = 0;
    int m_nDelayAutomatic = 0;
    HICON m_hIconHelp = nullptr;

    BOOL HasDelays() const
    {
        return m_nDelayAutoPop != 0 || m_nDelayInitial != 0 || m_nDelayReshow != 0 || m_nDelayAutomatic != 0;
    }
};

// nineteen 32-bit fields, then the icon handle at its own alignment (4 bytes on 32-bit, 8 on 64-bit)
static_assert(offsetof(CZUVIToolTipParams, m_nDelayAutomatic) == 18 * 4);
static_assert(offsetof(CZUVIToolTipParams, m_hIconHelp) ==
              (19 * 4 + alignof(HICON) - 1) / alignof(HICON) * alignof(HICON));
static_assert(sizeof(CZUVIToolTipParams) == offsetof(CZUVIToolTipParams, m_hIconHelp) + sizeof(HICON));
