// Scale breaks: an axis cut into segments, each with its own values, units and share of the length.
// The segments come from the application's break list or from clusters of the data.
#include "uilib/chart/axes/ZUVIChartAxis.h"

#include "uilib/chart/series/ZUVIChartSeries.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"

#include <algorithm>
#include <cmath>

namespace
{
// Tiny threshold percents would make a cluster of every value: the walk over the clusters per value
// stays short with at most about a hundred of them.
constexpr double kMinThresholdPercent = 1.;
// Steps tried below a rounded bound before giving up on reaching under the value.
constexpr int kMaxRoundingSteps = 64;
}  // namespace

// Every other use of the segments depends on this gate through HasScaleBreaks. A logarithmic,
// scrolled or 3D axis reports no breaks even with the flag set, and the null test on the chart has
// to stay ahead of the IsChart3D call.
BOOL CZUVIChartAxis::IsScaleBreakEnabled() const
{
    return m_bScaleBreaks && !IsLogScale() && !IsScrollEnabled() && m_pChart != nullptr && !m_pChart->IsChart3D();
}

int CZUVIChartAxis::GetValidSegmentCount() const
{
    return int(std::count_if(m_arSegments.begin(), m_arSegments.end(),
                             [](const CZUVIChartAxisSegment& segment) { return segment.m_bValid; }));
}

// The flag alone is not enough. The first segment needs a major unit and at least two segments
// must be valid, and both come from CalcSegmentUnits. Hit testing and drawing ask here first, so
// they do nothing while the axis has one usable segment or none.
BOOL CZUVIChartAxis::HasScaleBreaks() const
{
    return IsScaleBreakEnabled() && !m_arSegments.empty() && m_arSegments.front().m_dblMajorUnit != 0. &&
           GetValidSegmentCount() > 1;
}

// Rebuilds the segment list from scratch. User breaks are turned into segments directly. In
// automatic mode the threshold is a percentage of the axis range: 5 percent of a range of 200 lets
// a new cluster start once a value lies 10 or more from its neighbour.
void CZUVIChartAxis::UpdateScaleBreaks()
{
    if (m_pChart == nullptr)
        return;
    // Cleared before either path runs, because both append to the list. The early returns below
    // therefore leave the axis with no segments rather than with old ones.
    m_arSegments.clear();
    if (!m_scaleBreakOptions.m_bAutomatic)
    {
        BuildScaleBreakSegments();
        return;
    }
    double range = m_dblMaximum - m_dblMinimum;
    if (range == 0.)
    {
        CalcDataRange();
        range = m_dblMaximum - m_dblMinimum;
    }
    // A zero or non-finite range gives no usable threshold. With a threshold of 0 every distinct
    // value would become a cluster of its own.
    if (range == 0. || !std::isfinite(range))
        return;
    const double percent = std::clamp(m_scaleBreakOptions.m_dblThresholdPercent, kMinThresholdPercent, 100.);
    const double threshold = percent * std::abs(range) / 100.;
    CollectScaleBreakClusters(threshold);
    BuildSegmentsFromClusters(threshold);
    m_pChart->SetDirty(TRUE, TRUE);
}

// Every value of the series drawn against this axis, in the axis' own dimension. Empty values
// count as zero only where the series treats them so.
void CZUVIChartAxis::CollectScaleBreakClusters(double threshold)
{
    // Dimensions 0 and 1 read the component of the same number; any other dimension reads
    // component 2.
    const int component = GetDimension() == 0 ? 0 : GetDimension() == 1 ? 1 : 2;
    for (int i = 0; i < m_pChart->GetSeriesCount(TRUE); ++i)
    {
        const CZUVIChartSeries* pSeries = m_pChart->GetSeries(i);
        if (pSeries == nullptr || !pSeries->IsAxisRelated(this))
            continue;
        for (int index = 0; index < pSeries->GetDataPointCount(); ++index)
        {
            const CZUVIChartValue value = pSeries->GetDataPointValue(index, component);
            if (value.IsEmpty() && pSeries->GetEmptyPointMode() != 0)
                continue;
            const double v = value.IsEmpty() ? 0. : value.GetValue();
            // NaN and infinity are dropped here. NaN would fail every comparison in the cluster
            // walk and be appended as a cluster of its own.
            if (std::isfinite(v))
                AddValueToClusters(v, threshold);
        }
    }
}

// Keeps the clusters in ascending order of their minimum while values arrive in any order. A value
// inside a cluster only raises its count, one closer than the threshold stretches it, and any
// other starts a new one. With a threshold of 10, the values 1, 5 and 40 give 1..5 and 40..40, and
// a following 33 turns the second into 33..40.
void CZUVIChartAxis::AddValueToClusters(double value, double threshold)
{
    CZUVIChartAxisSegment fresh;
    fresh.m_dblMinimum = fresh.m_dblMaximum = value;
    for (size_t k = 0; k < m_arSegments.size(); ++k)
    {
        CZUVIChartAxisSegment& cluster = m_arSegments[k];
        if (value >= cluster.m_dblMinimum && value <= cluster.m_dblMaximum)
        {
            ++cluster.m_nPointCount;
            return;
        }
        if (value < cluster.m_dblMinimum)
        {
            // The comparison is strict, so a value exactly one threshold away starts its own
            // cluster. Inserting at k keeps the order, since every cluster before k ends below the
            // value. The insertion invalidates the cluster reference, hence the return straight
            // after it.
            if (threshold > cluster.m_dblMinimum - value)
            {
                cluster.m_dblMinimum = value;
                ++cluster.m_nPointCount;
            }
            else
            {
                m_arSegments.insert(m_arSegments.begin() + k, fresh);
            }
            return;
        }
        // The first cluster within reach wins, without a look at the next one. With a threshold of
        // 10 and clusters 0..5 and 10..10, the value 12 stretches the first to 0..12, over the
        // second. MergeClusters joins such pairs later.
        if (threshold > value - cluster.m_dblMaximum)
        {
            cluster.m_dblMaximum = value;
            ++cluster.m_nPointCount;
            return;
        }
    }
    m_arSegments.push_back(fresh);
}

// The order matters. The first merge works on raw data and enforces the limit on breaks; rounding
// then widens each segment and may close gaps, so a second merge removes breaks that became too
// small. Percents come last because they depend on the final number of segments.
void CZUVIChartAxis::BuildSegmentsFromClusters(double threshold)
{
    MergeClusters(threshold, FALSE);
    RoundSegmentRanges();
    MergeClusters(threshold, TRUE);
    AssignSegmentPercents();
}

// Joins neighbours whose gap is below the threshold, then, unless this is the final pass, folds
// segments together until the permitted number of breaks is met. The final pass can skip the limit
// because merging never adds segments.
void CZUVIChartAxis::MergeClusters(double threshold, BOOL final)
{
    if (m_arSegments.empty())
        return;
    if (m_scaleBreakOptions.m_bZeroBased)
    {
        m_arSegments.front().m_dblMinimum = std::min(m_arSegments.front().m_dblMinimum, 0.);
        m_arSegments.back().m_dblMaximum = std::max(m_arSegments.back().m_dblMaximum, 0.);
    }
    // The threshold grows with the span now covered, which may have been stretched to zero or
    // rounded outwards. For data from 100 to 300 at 10 percent the caller passes 20; a zero-based
    // axis covers 0 to 300, so 30 applies here.
    const double percent = std::clamp(m_scaleBreakOptions.m_dblThresholdPercent, kMinThresholdPercent, 100.);
    threshold = std::max(threshold, std::abs(m_arSegments.back().m_dblMaximum - m_arSegments.front().m_dblMinimum) *
                                        percent / 100.);
    for (size_t k = 0; k + 1 < m_arSegments.size();)
    {
        CZUVIChartAxisSegment& current = m_arSegments[k];
        const CZUVIChartAxisSegment& next = m_arSegments[k + 1];
        if (next.m_dblMinimum - current.m_dblMaximum >= threshold)
        {
            ++k;
            continue;
        }
        // k stays where it is after a merge, so the grown segment is compared with its new
        // neighbour too. The larger maximum is kept because clusters can overlap: 0..12 followed
        // by 10..10 must remain 0..12.
        current.m_nPointCount += next.m_nPointCount;
        current.m_dblMaximum = std::max(current.m_dblMaximum, next.m_dblMaximum);
        m_arSegments.erase(m_arSegments.begin() + k + 1);
    }
    if (final)
        return;
    // N breaks separate N + 1 segments. A negative setting counts as 0 and leaves one segment. The
    // limit is never below 1, so the loop body always has two segments to work with.
    const size_t limit = size_t(std::max(m_scaleBreakOptions.m_nMaxBreaks, 0)) + 1;
    while (m_arSegments.size() > limit)
    {
        // Folding works from one end only. With clusters A, B, C, D and one break allowed, merging
        // into the last gives A and BCD, otherwise ABC and D. The neighbour's bound and count must
        // be read before the erase, which invalidates the references.
        if (m_scaleBreakOptions.m_bMergeIntoLast)
        {
            CZUVIChartAxisSegment& last = m_arSegments.back();
            const CZUVIChartAxisSegment& before = m_arSegments[m_arSegments.size() - 2];
            last.m_dblMinimum = before.GetLowerBound();
            last.m_nPointCount += before.m_nPointCount;
            m_arSegments.erase(m_arSegments.end() - 2);
        }
        else
        {
            CZUVIChartAxisSegment& first = m_arSegments.front();
            const CZUVIChartAxisSegment& after = m_arSegments[1];
            first.m_dblMaximum = after.GetUpperBound();
            first.m_nPointCount += after.m_nPointCount;
            m_arSegments.erase(m_arSegments.begin() + 1);
        }
    }
}

// Each cluster widens to round values a unit or more outside its data.
void CZUVIChartAxis::RoundSegmentRanges()
{
    for (CZUVIChartAxisSegment& segment : m_arSegments)
    {
        const double low = segment.m_dblMinimum, high = segment.m_dblMaximum;
        const BOOL sameSign = (low >= 0. && high >= 0.) || (low <= 0. && high <= 0.);
        // A cluster holding a single value has no span of its own, so a tenth of its magnitude is
        // used: 50 gives a span of 5.
        const double span = high == low ? std::abs(high) / 10. : std::abs(high - low);
        const double unit = CalcNiceMajorUnit(10, span, 1.05);
        const double rounded = RoundToMajorUnit(low, unit, 1.04);
        // Used only if no step below reaches under the data. The loop takes the first step from
        // the rounded value that lies strictly below the low value. With a unit of 5 and a low of
        // 23, a rounded 25 gives 20 and a rounded 20 gives 15.
        double lower = low - unit;
        for (int k = 1; k <= kMaxRoundingSteps; ++k)
        {
            if (rounded - k * unit < low)
            {
                lower = rounded - k * unit;
                break;
            }
        }
        // Rounding must not carry positive data across zero: a low of 2 with a computed bound of
        // -5 starts at 0. The test on the upper bound does the same for negative data.
        if (sameSign && low > 0. && lower < 0.)
            lower = 0.;
        double upper = RoundToMajorUnit(high, unit, 1.04) + unit;
        // If rounding went down by a whole unit, adding the unit only returns to the highest
        // value. One more unit keeps that value off the segment's edge.
        if (upper == high)
            upper += unit;
        if (sameSign && high < 0. && upper > 0.)
            upper = 0.;
        segment.m_dblMinimum = lower;
        segment.m_dblMaximum = upper;
    }
    if (m_arSegments.empty())
        return;
    // The outer segments and the axis limits have to agree. A fixed limit overrides the rounded
    // bound; otherwise the axis takes over the bound, and the unit calculation later reads it from
    // m_dblMinimum and m_dblMaximum.
    if (m_bFixedMinimum)
        m_arSegments.front().m_dblMinimum = m_dblMinimum;
    else
        m_dblMinimum = m_arSegments.front().m_dblMinimum;
    if (m_bFixedMaximum)
        m_arSegments.back().m_dblMaximum = m_dblMaximum;
    else
        m_dblMaximum = m_arSegments.back().m_dblMaximum;
}

// The first segment gets its configured share and the others split the rest evenly. With 40
// percent and four segments the ends lie at 40, 60, 80 and 100.
void CZUVIChartAxis::AssignSegmentPercents()
{
    const size_t count = m_arSegments.size();
    const double first = std::clamp(m_scaleBreakOptions.m_dblFirstSegmentPercent, 0., 100.);
    // The test for fewer than two segments avoids a division by zero for one segment and an
    // unsigned wrap-around for none.
    const double share = count < 2 ? 100. - first : (100. - first) / double(count - 1);
    double start = 0.;
    for (size_t k = 0; k < count; ++k)
    {
        CZUVIChartAxisSegment& segment = m_arSegments[k];
        segment.m_nGap = m_scaleBreakOptions.m_nGap;
        segment.m_nStyle = m_scaleBreakOptions.m_nStyle;
        segment.m_dblStartPercent = start;
        segment.m_dblEndPercent = k == 0 ? first : k + 1 == count ? 100. : start + share;
        start = segment.m_dblEndPercent;
    }
    // A lone segment has just been given the first segment's share as its end; this stretches it
    // over the whole axis.
    if (count > 0)
        m_arSegments.back().m_dblEndPercent = 100.;
}

// Turns N user breaks into N + 1 segments. On an axis from 0 to 1000, a break from 100 to 900 at
// position 50 gives 0..100 on the first half and 900..1000 from 50 percent onwards. Values between
// a break's two ends belong to no segment.
void CZUVIChartAxis::BuildScaleBreakSegments()
{
    if (m_arScaleBreaks.empty())
        return;
    if (m_dblMinimum == 0. && m_dblMaximum == 0.)
        CalcDataRange();
    // Each break must lie past the one before it: a later break at or before an earlier one moves
    // to its share of what is left.
    int remaining = int(m_arScaleBreaks.size());
    // This writes the corrected positions back into the break list itself. For two breaks at 60
    // and 40, the second moves to 60 + (100 - 60) / 2 = 80. The divisor is at least 2 here, so a
    // moved break stays short of 100 if the one before it does.
    for (size_t k = 0; k + 1 < m_arScaleBreaks.size(); ++k, --remaining)
    {
        const double position = m_arScaleBreaks[k].m_dblPosition;
        if (position >= m_arScaleBreaks[k + 1].m_dblPosition)
            m_arScaleBreaks[k + 1].m_dblPosition = position + (100. - position) / remaining;
    }
    double from = m_dblMinimum;
    double startPercent = 0.;
    for (const CZUVIChartAxisScaleBreak& scaleBreak : m_arScaleBreaks)
    {
        CZUVIChartAxisSegment segment;
        segment.m_dblMinimum = from;
        segment.m_dblMaximum = scaleBreak.m_dblFrom;
        segment.m_dblStartPercent = startPercent;
        segment.m_dblEndPercent = scaleBreak.m_dblPosition;
        // A segment carries the gap, style and fill of the break that follows it. That is why
        // break k sits between segments k and k + 1 in the lookup, hit test and drawing code, and
        // why the last segment has a gap of 0.
        segment.m_nGap = scaleBreak.m_nGap;
        segment.m_nStyle = scaleBreak.m_nStyle;
        segment.m_fill = scaleBreak.m_fill;
        m_arSegments.push_back(segment);
        from = scaleBreak.m_dblTo;
        startPercent = scaleBreak.m_dblPosition;
    }
    CZUVIChartAxisSegment last;
    last.m_dblMinimum = from;
    last.m_dblMaximum = m_dblMaximum;
    last.m_dblStartPercent = startPercent;
    last.m_nGap = 0;
    m_arSegments.push_back(last);
}

// The gap before a segment is taken from its start, so that the segment before ends at its share.
void CZUVIChartAxis::CalcSegmentPositions()
{
    const double origin = IsVertical() ? m_ptStart.y : m_ptStart.x;
    const double length = GetAxisSize();
    double gap = 0.;
    for (CZUVIChartAxisSegment& segment : m_arSegments)
    {
        const double start = segment.m_dblStartPercent * length / 100.;
        const double end = segment.m_dblEndPercent * length / 100.;
        if (IsVertical())
        {
            segment.m_dblScreenStart = origin - start + (m_bReversed ? gap : -gap);
            segment.m_dblScreenEnd = origin - end;
        }
        else
        {
            segment.m_dblScreenStart = origin + start + (m_bReversed ? -gap : gap);
            segment.m_dblScreenEnd = origin + end;
        }
        // Set at the end of the pass, so that it applies to the next segment and the first one
        // starts without a gap. Truncation keeps the gap whole: 7 at a factor of 1.5 gives 10.
        gap = std::trunc(segment.m_nGap * AlongFactor());
    }
}

// Gives the segments their units and displayed bounds, from first to last. It needs the screen
// positions already set, since the number of labels depends on each segment's length.
void CZUVIChartAxis::CalcSegmentUnits()
{
    const BOOL automatic = m_scaleBreakOptions.m_bAutomatic;
    if (m_arSegments.empty() || (automatic ? m_arSegments.size() < 2 : m_arScaleBreaks.empty()))
        return;
    // All segments are reset before any is calculated. DBL_MAX marks a bound not computed yet, and
    // segments after the point where the loop stops must be left invalid.
    for (CZUVIChartAxisSegment& segment : m_arSegments)
    {
        segment.m_bValid = FALSE;
        segment.m_dblComputedMin = segment.m_dblComputedMax = DBL_MAX;
    }
    const double displayedMin = m_dblMinDisplayedValue, displayedMax = m_dblMaxDisplayedValue;
    const int count = int(m_arSegments.size());
    for (int k = 0; k < count; ++k)
    {
        CZUVIChartAxisSegment& segment = m_arSegments[k];
        // A segment is dropped when its bounds are inverted or it starts at or beyond the
        // displayed maximum. The loop ends at the first such segment, so the valid ones always
        // form an unbroken run from the front.
        segment.m_bValid =
            segment.m_dblMinimum <= segment.m_dblMaximum && segment.m_dblMinimum < m_dblMaxDisplayedValue;
        if (!segment.m_bValid)
        {
            // The segment before stands in for the last one and reaches to the axis end.
            if (k > 0)
            {
                // With a displayed maximum of 500 and segments 0..100, 400..500 and 800..900, the
                // third is invalid. The second then takes over its screen end and is calculated
                // again as the last one.
                m_arSegments[k - 1].m_dblScreenEnd = m_arSegments[count - 1].m_dblScreenEnd;
                CalcOneSegmentUnits(k - 1, k - 1 == 0, TRUE);
            }
            break;
        }
        CalcOneSegmentUnits(k, k == 0, k + 1 == count);
    }
    // The calls above overwrite the displayed limits. With fewer than two valid segments the axis
    // has no breaks, so the earlier limits are put back.
    if (GetValidSegmentCount() < 2)
    {
        m_dblMinDisplayedValue = displayedMin;
        m_dblMaxDisplayedValue = displayedMax;
    }
}

// The major unit for about `count` labels over the segment's bounds; answers the count it settled on.
int CZUVIChartAxis::SetSegmentUnit(CZUVIChartAxisSegment& segment, int count) const
{
    // The unit depends on the segment's current bounds, so callers run this again after changing a
    // computed bound.
    const double span = segment.GetUpperBound() - segment.GetLowerBound();
    const double major = CalcNiceMajorUnit(count, span, 1.05);
    if (count > 4)
        count = FewestIntervalsOfUnit(count, span, 3);
    segment.m_dblMajorUnit = major;
    // A minor count of 0 or less is treated as 1, which makes the minor unit equal to the major
    // one and avoids dividing by zero.
    segment.m_dblMinorUnit = major / std::max(m_nMinorUnitCount, 1);
    return count;
}

// Picks a label count that fits, derives the unit, then adjusts the bounds that need it. A segment
// can be both first and last when those after it were dropped. A middle segment gets computed
// bounds only if it reaches across zero.
void CZUVIChartAxis::CalcOneSegmentUnits(int index, BOOL first, BOOL last)
{
    CZUVIChartAxisSegment& segment = m_arSegments[index];
    int count = GetMaxIntervalCount();
    // Few points need few labels: a cluster of 3 points asks for no more than 6.
    if (m_scaleBreakOptions.m_bAutomatic)
        count = std::min(count, 2 * segment.m_nPointCount);
    const double extent = std::max(IsVertical() ? segment.m_sizeLabel.cy : segment.m_sizeLabel.cx, 1.);
    const double span = std::abs(segment.m_dblScreenEnd - segment.m_dblScreenStart);
    // At least four intervals are wanted, but the room available has the last word. Labels take
    // their size plus a tenth: a length of 110 with labels of 20 allows 110 / 22 = 5, a length of
    // 30 only 1. The cap of 1000 applies before the conversion to int.
    count = std::min(std::max(count, 4), int(std::min(span / (1.1 * extent), 1000.)));
    count = SetSegmentUnit(segment, count);
    if (first)
    {
        // The minimum is found with the provisional unit and then changes the segment's span, so
        // the unit has to be worked out a second time.
        m_dblMinDisplayedValue = CalcFirstSegmentMinimum(segment);
        segment.m_dblComputedMin = m_dblMinDisplayedValue;
        count = SetSegmentUnit(segment, count);
    }
    if (last)
        CalcLastSegmentBounds(index, count);
    else if (!first && segment.m_dblMinimum < 0. && segment.m_dblMaximum > 0.)
        CalcStraddlingSegmentBounds(index, count);
}

double CZUVIChartAxis::CalcFirstSegmentMinimum(const CZUVIChartAxisSegment& segment) const
{
    const double major = segment.m_dblMajorUnit;
    const double low = m_dblMinimum;
    if (m_bFixedMinimum)
        return low;
    if (low >= 0.)
    {
        // A minimum within three major units of zero starts the axis at zero: with a unit of 10, a
        // minimum of 25 gives 0. Further out the axis starts two units below the rounded minimum,
        // though never below zero.
        if (low - major <= 2. * major || m_scaleBreakOptions.m_bZeroBased)
            return 0.;
        return std::max(0., RoundToMajorUnit(low, major, 1.04) - 2. * major);
    }
    double minimum = RoundToMajorUnit(segment.m_dblMinimum, major, 1.04) - major;
    // Rounding may have gone up, leaving the result above the segment's lower bound; one more unit
    // brings it down.
    if (minimum > segment.GetLowerBound())
        minimum -= major;
    return minimum;
}

// Sets the end of the axis and, for a last segment reaching below zero, its start as well.
// Negative data mirrors the rule for the first segment: within three units of zero the axis ends
// at zero.
void CZUVIChartAxis::CalcLastSegmentBounds(int index, int count)
{
    CZUVIChartAxisSegment& segment = m_arSegments[index];
    const double major = segment.m_dblMajorUnit;
    const double high = m_dblMaximum;
    if (m_bFixedMaximum)
    {
        m_dblMaxDisplayedValue = high;
    }
    else if (high < 0.)
    {
        m_dblMaxDisplayedValue = std::abs(high) - major <= 2. * major || m_scaleBreakOptions.m_bZeroBased
                                     ? 0.
                                     : std::min(0., RoundToMajorUnit(high, major, 1.04) + 2. * major);
    }
    else
    {
        const double top = RoundToMajorUnit(high, major, 1.04) + major;
        m_dblMaxDisplayedValue = top;
        if (segment.m_dblMinimum < 0. && index > 0)
        {
            // A last segment reaching below zero starts on a unit above the segment before it.
            const double floor = m_arSegments[index - 1].GetUpperBound();
            double start = DBL_MAX;
            // The start is sought a whole number of units below the top, so that the labels
            // counted from it meet the top. With a top of 40, a unit of 10, a count of 5, a floor
            // of -500 and a minimum of -15, the first try gives 40 - 60 = -20. If no try suits, or
            // the result lies above the data, the start is one unit below the minimum.
            if (top - (count + 1) * major > floor)
                start = top - (count + 1) * major;
            else if (top - count * major > floor && top - count * major < segment.m_dblMinimum)
                start = top - count * major;
            else if (top - (count - 1) * major > floor && top - (count - 1) * major < segment.m_dblMinimum)
                start = top - (count - 1) * major;
            segment.m_dblComputedMin =
                start == DBL_MAX || start > segment.m_dblMinimum ? segment.m_dblMinimum - major : start;
        }
    }
    segment.m_dblComputedMax = m_dblMaxDisplayedValue;
    SetSegmentUnit(segment, count);
}

// Handles a middle segment with data on both sides of zero. The caller excludes the first segment,
// so the one at index - 1 exists. The first candidate above that segment and below this one's own
// minimum becomes the start; if none fits, the computed minimum stays unset.
void CZUVIChartAxis::CalcStraddlingSegmentBounds(int index, int count)
{
    CZUVIChartAxisSegment& segment = m_arSegments[index];
    const double major = segment.m_dblMajorUnit;
    const double top = RoundToMajorUnit(segment.m_dblMaximum, major, 1.04) + major;
    const double floor = m_arSegments[index - 1].GetUpperBound();
    const double displayedMax = m_dblMaxDisplayedValue;
    for (const double start :
         {top - (count + 1) * major, displayedMax - count * major, displayedMax - (count - 1) * major})
    {
        if (start > floor && start < segment.m_dblMinimum)
        {
            segment.m_dblComputedMin = start;
            break;
        }
    }
    segment.m_dblComputedMax = top;
    if (segment.m_dblComputedMin != DBL_MAX && segment.m_dblComputedMin > segment.m_dblMinimum)
        segment.m_dblComputedMin = segment.m_dblMinimum - major;
    SetSegmentUnit(segment, count);
}

// Label sizes and units depend on each other: the unit calculation reads the size stored here, and
// this method reads the unit to know which labels to measure.
void CZUVIChartAxis::CalcSegmentLabelSizes(CZUVIGraphicsManager* pGM)
{
    if (m_arSegments.empty() || m_pChart == nullptr || !IsLabelsVisible())
        return;
    const CZUVISize padding(2. * m_formatLabel.m_sizePadding.cx * m_formatLabel.m_sizeScaleRatio.cx,
                            2. * m_formatLabel.m_sizePadding.cy * m_formatLabel.m_sizeScaleRatio.cy);
    const int limit = GetLabelWalkLimit();
    CZUVISize axisLargest;
    for (CZUVIChartAxisSegment& segment : m_arSegments)
    {
        const double major = segment.m_dblMajorUnit;
        // Written as a negated comparison so that NaN is caught too. A segment without a usable
        // unit gets a provisional size, which gives the unit calculation something to start from.
        if (!(major > 0.) || !std::isfinite(major))
        {
            segment.m_sizeLabel = CZUVISize(16., 16.);
            continue;
        }
        CZUVISize largest;
        const double low = segment.GetLowerBound(), high = segment.GetUpperBound();
        // Each label value is computed from the lower bound rather than by repeated addition, so
        // rounding errors do not pile up. The limit ends the walk when the unit is tiny compared
        // with the span.
        for (int k = 0; k <= limit && low + k * major <= high; ++k)
            MeasureLabel(pGM, low + k * major, largest);
        segment.m_sizeLabel = CZUVISize(largest.cx + padding.cx, largest.cy + padding.cy);
        axisLargest.cx = std::max(axisLargest.cx, largest.cx);
        axisLargest.cy = std::max(axisLargest.cy, largest.cy);
    }
    // The padding is included in each segment's size but not in this axis-wide maximum. Segments
    // that had only the provisional size do not count towards it.
    m_sizeMaxLabel = axisLargest;
}

int CZUVIChartAxis::FindSegmentByValue(double value) const
{
    for (size_t k = 0; k < m_arSegments.size(); ++k)
    {
        if (m_arSegments[k].ContainsValue(value))
            return int(k);
    }
    return -1;
}

// Ends are ordered first because vertical and reversed axes run towards smaller coordinates. Both
// ends are inclusive, so a shared edge belongs to the earlier segment. A point in a gap gives -1.
int CZUVIChartAxis::FindSegmentByPoint(double along) const
{
    for (size_t k = 0; k < m_arSegments.size(); ++k)
    {
        const CZUVIChartAxisSegment& segment = m_arSegments[k];
        if (along >= std::min(segment.m_dblScreenStart, segment.m_dblScreenEnd) &&
            along <= std::max(segment.m_dblScreenStart, segment.m_dblScreenEnd))
            return int(k);
    }
    return -1;
}

// The result is also the index of the segment before the break. A break entered with its ends
// swapped is still found.
int CZUVIChartAxis::FindUserBreak(double value) const
{
    for (size_t k = 0; k < m_arScaleBreaks.size(); ++k)
    {
        const CZUVIChartAxisScaleBreak& scaleBreak = m_arScaleBreaks[k];
        if (value >= std::min(scaleBreak.m_dblFrom, scaleBreak.m_dblTo) &&
            value <= std::max(scaleBreak.m_dblFrom, scaleBreak.m_dblTo))
            return int(k);
    }
    return -1;
}

// Interpolates within the segment holding the value. With bounds 900..1000 drawn from 110 to 200,
// the value 950 lands at 110 + 50 * 90 / 100 = 155.
double CZUVIChartAxis::PointFromValueWithBreaks(double value, BOOL noCategoryShift) const
{
    const int found = FindSegmentByValue(value);
    if (found >= 0)
    {
        const CZUVIChartAxisSegment& segment = m_arSegments[found];
        const double span = segment.GetUpperBound() - segment.GetLowerBound();
        if (span == 0.)
            return segment.m_dblScreenStart;
        // The half-category shift comes after the segment lookup, so a value near the end of a
        // segment is still placed relative to its own segment.
        if (IsDataBetweenTickMarks() && !noCategoryShift)
            value += .5 * GetCategoryWidth();
        const double offset =
            (value - segment.GetLowerBound()) * std::abs(segment.m_dblScreenEnd - segment.m_dblScreenStart) / span;
        // Coordinates grow with the value on a normal horizontal axis and on a reversed vertical
        // one, and shrink in the other two cases.
        const BOOL forward = IsVertical() == m_bReversed;
        return segment.m_dblScreenStart + (forward ? offset : -offset);
    }
    // A value inside a user break sits on the edge of the segment it is nearer to.
    const int userBreak = m_scaleBreakOptions.m_bAutomatic ? -1 : FindUserBreak(value);
    if (userBreak >= 0 && size_t(userBreak) < m_arSegments.size())
    {
        const CZUVIChartAxisScaleBreak& scaleBreak = m_arScaleBreaks[userBreak];
        // For a break from 100 to 900, the value 300 goes to the end of the segment before it. The
        // midpoint 500 goes to the start of the segment after it, because the comparison is
        // strict.
        const BOOL nearFrom = std::abs(value - scaleBreak.m_dblFrom) < std::abs(value - scaleBreak.m_dblTo);
        if (nearFrom || size_t(userBreak) + 1 >= m_arSegments.size())
            return m_arSegments[userBreak].m_dblScreenEnd;
        return m_arSegments[userBreak + 1].m_dblScreenStart;
    }
    // Reached by values outside all segments and user breaks, including those between two
    // automatic segments.
    return IsVertical() ? m_ptStart.y : m_ptStart.x;
}

// The inverse of PointFromValueWithBreaks. A point in a gap or off the axis gives 0, which a
// caller cannot tell apart from a real value of 0.
double CZUVIChartAxis::ValueFromPointWithBreaks(const CZUVIPoint& pt, int rounding) const
{
    const double along = IsVertical() ? pt.y : pt.x;
    const int found = FindSegmentByPoint(along);
    if (found < 0)
        return 0.;
    const CZUVIChartAxisSegment& segment = m_arSegments[found];
    const double span = segment.GetUpperBound() - segment.GetLowerBound();
    const double length = std::abs(segment.m_dblScreenEnd - segment.m_dblScreenStart);
    if (span == 0. || length == 0.)
        return 0.;
    const double offset = IsVertical()
                              ? (m_bReversed ? along - segment.m_dblScreenStart : segment.m_dblScreenStart - along)
                              : (m_bReversed ? segment.m_dblScreenStart - along : along - segment.m_dblScreenStart);
    double value = offset * span / length;
    // Takes back the half-category shift. A date axis that is not indexed uses half of the
    // segment's major unit; otherwise a category is 1 wide.
    if (IsDataBetweenTickMarks())
        value -= .5 * (m_bIsDateAxis && !IsIndexedMode() ? segment.m_dblMajorUnit : 1.);
    const double major = segment.m_dblMajorUnit;
    // Rounding applies to the distance from the segment's lower bound, where its labels are
    // counted from. With a lower bound of 900, a unit of 20 and a distance of 50, rounding down
    // gives 940 and rounding up 960.
    if (major != 0.)
    {
        if (rounding == RoundDown)
            value = std::trunc(value / major) * major;
        else if (rounding == RoundUp || rounding == RoundStep)
            value = (std::trunc(value / major) + 1.) * major;
    }
    return value + segment.GetLowerBound();
}

BOOL CZUVIChartAxis::HitTestScaleBreak(const CZUVIPoint& pt, ZUVIChartHitInfo& hit) const
{
    if (!HasScaleBreaks())
        return FALSE;
    CZUVIRect area = GetBoundingRect();
    area.UnionRect(area, m_rectLabels);
    if (!area.PtInRect(pt))
        return FALSE;
    const double along = IsVertical() ? pt.y : pt.x;
    for (size_t k = 0; k + 1 < m_arSegments.size(); ++k)
    {
        const double end = m_arSegments[k].m_dblScreenEnd, start = m_arSegments[k + 1].m_dblScreenStart;
        if (along < std::min(end, start) || along > std::max(end, start))
            continue;
        hit.m_nHitType = ZUVIChartHitInfo::HitScaleBreak;
        hit.m_nIndex1 = m_nAxisId;
        // For user breaks the reported range is the one entered, since the bounds of the
        // neighbouring segments may have been moved by the unit calculation. Automatic breaks have
        // only those bounds to report.
        if (m_scaleBreakOptions.m_bAutomatic || k >= m_arScaleBreaks.size())
        {
            hit.m_dblBreakFrom = m_arSegments[k].GetUpperBound();
            hit.m_dblBreakTo = m_arSegments[k + 1].GetLowerBound();
        }
        else
        {
            hit.m_dblBreakFrom = m_arScaleBreaks[k].m_dblFrom;
            hit.m_dblBreakTo = m_arScaleBreaks[k].m_dblTo;
        }
        return TRUE;
    }
    return FALSE;
}

void CZUVIChartAxis::OnDrawScaleBreaks(CZUVIGraphicsManager* pGM, const CZUVIRect& plot)
{
    if (pGM == nullptr || !HasScaleBreaks())
        return;
    CZUVIChartThemeColors& theme = m_pChart->GetThemeSet().GetColors();
    ZUVIChartFormatArea& options = m_scaleBreakOptions.m_fill;
    const CZUVIRect bounds = GetBoundingRect();
    for (size_t k = 0; k + 1 < m_arSegments.size(); ++k)
    {
        ZUVIChartFormatArea& own = m_arSegments[k].m_fill;
        const CZUVIChartAxisSegment& before = m_arSegments[k];
        const CZUVIChartAxisSegment& after = m_arSegments[k + 1];
        // Valid segments form a run from the front, so no drawable break can follow the first
        // invalid one.
        if (!before.m_bValid || !after.m_bValid)
            break;
        ZUVIChartScaleBreakDraw breakDraw;
        const double from = before.m_dblScreenEnd, to = after.m_dblScreenStart;
        breakDraw.band = IsVertical() ? CZUVIRect(bounds.left, std::min(from, to), bounds.right, std::max(from, to))
                                      : CZUVIRect(std::min(from, to), bounds.top, std::max(from, to), bounds.bottom);
        breakDraw.style = before.m_nStyle;
        CZUVIBrush& chartFill =
            m_pChart->m_formatChartArea.m_brFill.IsEmpty() ? theme.ChartFill : m_pChart->m_formatChartArea.m_brFill;
        // Fill and line are each chosen in the same order: the segment's own brush, then the
        // axis-wide option, then the chart's or theme's brush. The pointers refer to the live
        // brushes, not to copies.
        breakDraw.pFill = !own.m_brFill.IsEmpty()       ? &own.m_brFill
                          : !options.m_brFill.IsEmpty() ? &options.m_brFill
                                                        : &chartFill;
        breakDraw.pLine = !own.m_outline.m_brLine.IsEmpty()       ? &own.m_outline.m_brLine
                          : !options.m_outline.m_brLine.IsEmpty() ? &options.m_outline.m_brLine
                                                                  : &theme.AxisLine;
        // A negative width means the segment has no line width of its own. The width and stroke
        // style then both come from the options, and only that width is scaled.
        const BOOL ownLine = own.m_outline.m_dblWidth >= 0.;
        breakDraw.width =
            ownLine ? own.m_outline.m_dblWidth
                    : options.m_outline.m_dblWidth * std::max(options.m_sizeScaleRatio.cx, options.m_sizeScaleRatio.cy);
        breakDraw.pStyle = ownLine ? &own.m_outline.m_strokeStyle : &options.m_outline.m_strokeStyle;
        breakDraw.valueBefore = before.GetUpperBound();
        breakDraw.valueAfter = after.GetLowerBound();
        breakDraw.pAxis = this;
        breakDraw.plot = plot;
        // Brushes the chart shares come back with the opacity they had.
        const double fillOpacity = breakDraw.pFill->GetOpacity(), lineOpacity = breakDraw.pLine->GetOpacity();
        m_pChart->OnDrawScaleBreak(pGM, breakDraw);
        breakDraw.pFill->SetOpacity(fillOpacity);
        breakDraw.pLine->SetOpacity(lineOpacity);
    }
}
