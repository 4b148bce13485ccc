/*
 * The constructor chooses at most one effect from the series' animation style and notes it in a
 * flag, and the destructor undoes only what a flag names. A series that is not animating leaves
 * the manager untouched.
 */
#include "uilib/chart/model/ZUVIChartAnimationClip.h"

#include "uilib/chart/series/ZUVIChartSeries.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>

namespace
{
// Intersects the clip the manager already holds.
constexpr int kCombineIntersect = 5;
}  // namespace

CZUVIChartAnimationClip::CZUVIChartAnimationClip(CZUVIGraphicsManager& manager, const CZUVIChartSeries& series,
                                                 const CZUVIRect& rect, const CZUVIRect& seriesClip)
    : m_manager(manager)
{
    if (!series.IsAnimating())
        return;
    const int style = series.GetAnimationStyle();
    const double progress = std::clamp(series.GetAnimationProgress(), 0., 1.);
    if (style == CZUVIChartSeries::AnimationFade)
    {
        m_manager.SetGlobalOpacity(progress);
        m_bOpacitySet = TRUE;
        return;
    }
    if (!CZUVIChartSeries::IsWipeAnimation(style) || rect.Width() <= 0. || rect.Height() <= 0.)
        return;
    CZUVIRect wipe = rect;
    // With a rect 200 wide and progress 0.25, shown is 50: a wipe from the left keeps left to left
    // + 50, the other keeps right - 50 to right.
    const double shown = rect.Width() * progress;
    if (style == CZUVIChartSeries::AnimationWipeFromLeft)
        wipe.right = rect.left + shown;
    else
        wipe.left = rect.right - shown;
    if (!seriesClip.IsRectEmpty())
        wipe.IntersectRect(wipe, seriesClip);
    m_manager.SetClipRect(wipe, kCombineIntersect);
    m_bClipSet = TRUE;
}

CZUVIChartAnimationClip::~CZUVIChartAnimationClip()
{
    // A clip is released only if the constructor set one.
    if (m_bOpacitySet)
        m_manager.SetGlobalOpacity(-1.);
    if (m_bClipSet)
        m_manager.ReleaseClipArea();
}
