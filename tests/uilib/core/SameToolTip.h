#pragma once
// Tooltip records compared field by field: on 64-bit the record has padding before its icon handle,
// which copies need not keep, so comparing bytes would fail at random.
#include "uilib/core/ZUVIToolTipParams.h"

#include <tuple>

inline bool SameToolTip(const CZUVIToolTipParams& a, const CZUVIToolTipParams& b)
{
    const auto fields = [](const CZUVIToolTipParams& p)
    {
        return std::tie(p.m_bBalloonTooltip, p.m_bDrawIcon, p.m_bDrawDescription, p.m_nMaxDescrWidth,
                        p.m_bRoundedCorners, p.m_bBoldLabel, p.m_clrFill, p.m_clrFillGradient, p.m_nGradientAngle,
                        p.m_clrText, p.m_clrBorder, p.m_bDrawSeparator, p.m_bVislManagerTheme, p.m_nPaddingX,
                        p.m_nPaddingY, p.m_nDelayAutoPop, p.m_nDelayInitial, p.m_nDelayReshow, p.m_nDelayAutomatic,
                        p.m_hIconHelp);
    };
    return fields(a) == fields(b);
}
