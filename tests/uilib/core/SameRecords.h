#pragma once
// Record comparisons for the tag text tests.
#include "uilib/core/tooltips/ZUVIToolTipParams.h"

#include <cstring>
#include <tuple>

// Records of 32-bit fields only, so without padding: their bytes compare.
template <typename T>
bool SameBytes(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Tooltip records compared field by field: on 64-bit the record has padding before its icon handle,
// which copies need not keep, so comparing bytes would fail at random.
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
