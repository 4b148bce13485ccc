#pragma once
// While a series animates, its drawing fades in (the manager's opacity follows the progress) or is
// wiped in (clipped to the part of the plot the progress has reached, from the left or the right).
// The scope sets either for its lifetime and puts the manager back as it was.

#include "uilib/graphics/types/ZUVIRect.h"

class CZUVIChartSeries;
class CZUVIGraphicsManager;

class CZUVIChartAnimationClip
{
public:
    // The rect is the plot's (empty: no wipe); a non-empty series clip narrows the wipe.
    CZUVIChartAnimationClip(CZUVIGraphicsManager& manager, const CZUVIChartSeries& series, const CZUVIRect& rect,
                            const CZUVIRect& seriesClip);
    ~CZUVIChartAnimationClip();
    CZUVIChartAnimationClip(const CZUVIChartAnimationClip&) = delete;
    CZUVIChartAnimationClip& operator=(const CZUVIChartAnimationClip&) = delete;

private:
    CZUVIGraphicsManager& m_manager;
    BOOL m_bOpacitySet = FALSE;
    BOOL m_bClipSet = FALSE;
};
