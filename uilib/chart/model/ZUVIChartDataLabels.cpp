// Data labels: the texts a series writes for its points, the label geometry kept in the points,
// the chart's label pass and the placement that keeps labels off each other and off the points.
#include "uilib/chart/series/ZUVIChartSeries.h"

#include "uilib/chart/renderers/ZUVIBaseChartImpl.h"
#include "uilib/chart/model/ZUVIChartAnimationClip.h"
#include "uilib/chart/axes/ZUVIChartAxis.h"
#include "uilib/chart/model/ZUVIChartRectIndex.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace
{
// A label's distance and angle are the caller's doubles, and placement walks them in whole pixels
// and degrees: a distance farther than any screen is cut, an angle taken within one turn.
constexpr double kMaxLabelDistance = 10000.;

double BoundedLabelDistance(double distance)
{
    // Infinity and NaN are replaced first, because std::clamp would hand a NaN straight through
    // and PlaceDataLabels later converts the distance to int.
    return std::isfinite(distance) ? std::clamp(distance, -kMaxLabelDistance, kMaxLabelDistance) : 0.;
}

double BoundedLabelAngle(double degrees)
{
    // The remainder keeps the sign of the angle: 810 becomes 90 and -450 becomes -90.
    return std::isfinite(degrees) ? std::fmod(degrees, 360.) : 0.;
}

// A value format from outside is used only when it formats one number and nothing else.
CString DataLabelValueFormat(const ZUVIChartDataLabelOptions& options)
{
    // A rejected format comes back empty, which DataLabelNumber takes as a request for its default
    // format, so the label still shows its number.
    return IsSafeNumberFormat(options.m_strValueFormat) ? options.m_strValueFormat : CString();
}

CString TableValueFormat(const ZUVIChartFormatSeries& format)
{
    return IsSafeNumberFormat(format.m_strValueFormat) ? format.m_strValueFormat : CString();
}

// The fraction rounded half away from zero to the digits (at most 15); a fraction too small to
// matter is dropped, and half an ulp of 1 pushes the result away from the binary edge below it.
double RoundToDigits(double value, int digits)
{
    // A negative digit count switches rounding off.
    if (digits < 0 || !std::isfinite(value))
        return value;
    double whole = 0.;
    const double fraction = std::modf(value, &whole);
    if (std::abs(fraction) <= std::ldexp(1., -53))
        return whole;
    const double scale = std::pow(10., std::min(digits, 15));
    // Only the fraction is scaled, so a large whole part costs it no precision here. For 2.75 and
    // one digit, 0.75 becomes 7.5, rounds to 8 and gives 2.8; -2.75 gives -2.8.
    const double rounded = std::round(fraction * scale) / scale;
    return whole + rounded + std::copysign(std::ldexp(1., -53), fraction);
}

// An empty format is the default one, which groups the digits as the user's locale does.
CString DataLabelNumber(const CString& format, double value)
{
    CString text;
    text.Format(format.IsEmpty() ? _T("%.9G") : LPCTSTR(format), value);
    return format.IsEmpty() ? GroupDigits(text) : text;
}

// The separator goes in front of the part, so the caller has to track in separate whether earlier
// text needs dividing from it.
void AppendDataLabelPart(CString& text, const CString& part, const CString& separator, BOOL separate)
{
    if (separate)
        text += separator;
    text += part;
}

// PlaceDataLabels never moves the labels of these categories; it treats them as obstacles for the
// labels of the other series.
BOOL IsDataLabelBarCategory(int category)
{
    return category == 8 || category == 9 || category == 27 || category == 28;
}

// Pyramids and funnels, with and without depth.
BOOL IsDataLabelPyramidCategory(int category)
{
    return category >= 4 && category <= 7;
}

// The pie family keeps its labels where its own renderer puts them.
BOOL IsDataLabelPieCategory(int category)
{
    return category == 2 || category == 3 || category == 17 || category == 18 || category == 19 || category == 26;
}

// The integer rect covering a drawn rect, grown on every side.
CRect DataLabelCover(const CZUVIRect& rect, double grow)
{
    const CZUVIRect r = CZUVIBaseChartImpl::Normalized(rect);
    // Edges are rounded outwards so that no drawn fraction of a pixel is left uncovered: 10.2 to
    // 19.5 grown by 4 becomes 6 to 24.
    return CRect(int(std::floor(r.left - grow)), int(std::floor(r.top - grow)), int(std::ceil(r.right + grow)),
                 int(std::ceil(r.bottom + grow)));
}
}  // namespace

// The chart is asked first, and its TRUE ends the matter. Otherwise the bits of content select
// parts, which are joined in the fixed order of the blocks below. The text is appended to and not
// cleared here, so a caller wanting only the label passes an empty string. Without an X axis the
// result is FALSE, even when the content needs none.
BOOL CZUVIChartSeries::OnGetDataLabelText(int index, int content, CString& text) const
{
    if (m_pChart != nullptr && m_pChart->OnGetDataPointLabelText(text, this, index, content))
        return TRUE;
    if (m_pXAxis == nullptr || index < 0 || index >= GetDataPointCount())
        return FALSE;
    const ZUVIChartFormatSeries* pFormat = GetDataPointFormat(index);
    if (pFormat == nullptr)
        return FALSE;
    const ZUVIChartDataLabelOptions& options = pFormat->m_dataLabel.m_options;
    const CString format = DataLabelValueFormat(options);
    const CString& separator = options.m_strSeparator;
    BOOL separate = FALSE;
    if (content & DataLabelPointNumber)
    {
        CString number;
        number.Format(_T("%d"), index + 1);
        // The number brings its own divider and therefore leaves separate unset. Point index 2
        // gives "3" alone, or "3: " in front of the other parts.
        if (content != DataLabelPointNumber)
            number += _T(": ");
        text += number;
    }
    if (content & DataLabelSeriesName)
    {
        text += GetName();
        // An empty series name asks for no separator after it.
        separate = separate || !GetName().IsEmpty();
    }
    if (content & DataLabelCategory)
    {
        CString category = GetDataPointCategoryName(index);
        // A point without a category name takes the text the axis displays at its position, and
        // positions are passed counting from 1, so index 0 asks for 1.
        if (category.IsEmpty())
            m_pXAxis->GetDisplayedLabel(index + 1, category);
        if (!category.IsEmpty())
        {
            AppendDataLabelPart(text, category, separator, separate);
            separate = TRUE;
        }
    }
    if (content & DataLabelX)
    {
        // A date axis turns the X value into text itself. On other axes a point without an X value
        // shows its number, counted from 1, in place of the value.
        const CZUVIChartValue x = GetDataPointValue(index, 1);
        CString part;
        if (m_pXAxis->IsDateAxis())
            m_pXAxis->GetDisplayedLabel(x.GetValue(), part);
        else if (x.IsEmpty())
            part.Format(_T("%d"), index + 1);
        else
            part = DataLabelNumber(format, x.GetValue());
        AppendDataLabelPart(text, part, separator, separate);
        separate = !part.IsEmpty();
    }
    // A content of 0 means the value alone. An empty Y is written as 0 here, whereas the data
    // table leaves it out unless empty points count as zero.
    if ((content & DataLabelValue) || content == 0)
    {
        const CZUVIChartValue y = GetDataPointValue(index, 0);
        const CString part = DataLabelNumber(format, y.IsEmpty() ? 0. : y.GetValue());
        AppendDataLabelPart(text, part, separator, separate);
        separate = !part.IsEmpty();
    }
    if (content & DataLabelPercent)
    {
        // The share is read from component 1 and printed without scaling, so it has to be in
        // percent already: 12.34 shows as 12.3%. An empty share shows as 0%.
        const CZUVIChartValue share = GetDataPointValue(index, 1);
        const CString part = share.IsEmpty() ? CString(_T("0%")) : DataLabelNumber(_T("%.1f%%"), share.GetValue());
        AppendDataLabelPart(text, part, separator, separate);
        separate = !part.IsEmpty();
    }
    if (content & DataLabelSecondValue)
    {
        // This is the last part, so separate needs no update after it. A missing second value adds
        // neither text nor separator.
        const CZUVIChartValue second = GetDataPointValue(index, 3);
        if (!second.IsEmpty())
            AppendDataLabelPart(text, DataLabelNumber(format, second.GetValue()), separator, separate);
    }
    return TRUE;
}

// Tries the point's legend text, then its own label text, then a text generated from the legend
// content, where 0 stands for the series' default content. For an index without a point it returns
// FALSE but leaves the series name in text, which the caller can still use.
BOOL CZUVIChartSeries::GetDataPointLegendLabel(int index, CString& text) const
{
    text = GetName();
    const CZUVIChartDataPoint* pPoint = index >= 0 && index < GetDataPointCount() ? GetDataPointAt(index) : nullptr;
    if (pPoint == nullptr)
        return FALSE;
    // A point's own label text stands for it in the legend as it does on the chart.
    text = pPoint->m_strLegendText;
    if (text.IsEmpty() && !GetDataPointLabelText(index, text))
        OnGetDataLabelText(
            index, m_format.m_nLegendContent != 0 ? m_format.m_nLegendContent : GetDefaultLegendContent(), text);
    return TRUE;
}

// Works like OnGetDataLabelText with a smaller choice: bit 2 of the content is the point's number,
// bit 1 its value, and 0 also means the value. The text is appended to. Rounding to digits comes
// before formatting, so the value format works on the rounded number.
BOOL CZUVIChartSeries::OnGetDataTableText(int index, CString& text, int digits) const
{
    if (m_pChart != nullptr && m_pChart->OnGetDataPointTableText(text, this, index, digits))
        return TRUE;
    const ZUVIChartFormatSeries* pFormat =
        index >= 0 && index < GetDataPointCount() ? GetDataPointFormat(index) : nullptr;
    if (pFormat == nullptr)
        return FALSE;
    const int content = pFormat->m_nDataTableContent;
    if (content & 2)
    {
        CString number;
        number.Format(_T("%d"), index + 1);
        text += content == 2 ? number : number + _T(": ");
    }
    if ((content & 1) || content == 0)
    {
        const CZUVIChartValue y = GetDataPointValue(index, 0);
        if (!y.IsEmpty() || m_nEmptyPointMode == EmptyAsZero)
            text += DataLabelNumber(TableValueFormat(*pFormat), RoundToDigits(y.GetValue(), digits));
    }
    return TRUE;
}

// A hidden label reports an empty rect whatever is stored in the point, and PlaceDataLabels relies
// on that to skip it. SetDataPointLabelRect does not change the shown flag, so a rect stored for a
// hidden label stays unseen until the flag is set.
CZUVIRect CZUVIChartSeries::GetDataPointLabelRect(int index) const
{
    const CZUVIChartDataPoint* pPoint = GetDataPointAt(index);
    return pPoint == nullptr || !pPoint->m_bLabelShown ? CZUVIRect() : pPoint->m_rectLabel;
}

void CZUVIChartSeries::SetDataPointLabelRect(int index, const CZUVIRect& rect)
{
    if (CZUVIChartDataPoint* pPoint = GetDataPointAt(index))
        pPoint->m_rectLabel = rect;
}

// Equal start and end points mean that there is no connector, so storing three default points
// through SetDataLabelConnector removes it. When the point does not exist the output arguments are
// left unchanged.
BOOL CZUVIChartSeries::GetDataLabelConnector(int index, CZUVIPoint& start, CZUVIPoint& end, CZUVIPoint& middle) const
{
    const CZUVIChartDataPoint* pPoint = GetDataPointAt(index);
    if (pPoint == nullptr)
        return FALSE;
    start = pPoint->m_ptConnectorStart;
    end = pPoint->m_ptConnectorEnd;
    middle = pPoint->m_ptConnectorMiddle;
    return !(start == end);
}

void CZUVIChartSeries::SetDataLabelConnector(int index, const CZUVIPoint& start, const CZUVIPoint& end,
                                             const CZUVIPoint& middle)
{
    if (CZUVIChartDataPoint* pPoint = GetDataPointAt(index))
    {
        pPoint->m_ptConnectorStart = start;
        pPoint->m_ptConnectorEnd = end;
        pPoint->m_ptConnectorMiddle = middle;
    }
}

double CZUVIChartSeries::GetDataLabelAngle(int index) const
{
    const CZUVIChartDataPoint* pPoint = GetDataPointAt(index);
    const ZUVIChartFormatSeries* pFormat = GetDataPointFormat(index);
    if (pPoint == nullptr || pFormat == nullptr)
        return 0.;
    // An m_nLabelAngle of -1 means that the point has no angle of its own, and the angle of its
    // format applies.
    return pPoint->m_nLabelAngle != -1 ? pPoint->m_nLabelAngle
                                       : BoundedLabelAngle(pFormat->m_dataLabel.m_options.m_dblAngle);
}

// Both the point's distance and the format's are kept unscaled, and the larger scale ratio is
// applied here: 10 with ratios 1.5 and 2 gives 20. DBL_MAX marks a point without a distance of its
// own and is replaced before the multiplication. The bound is applied last, so it limits the
// scaled distance.
double CZUVIChartSeries::GetDataLabelDistance(int index) const
{
    const CZUVIChartDataPoint* pPoint = GetDataPointAt(index);
    const ZUVIChartFormatSeries* pFormat = GetDataPointFormat(index);
    if (pPoint == nullptr || pFormat == nullptr)
        return 0.;
    const CZUVISize& ratio = pFormat->m_dataLabel.m_sizeScaleRatio;
    const double k = std::max(ratio.cx, ratio.cy);
    const double distance = pPoint->m_dblLabelDistance != DBL_MAX ? pPoint->m_dblLabelDistance
                                                                  : pFormat->m_dataLabel.m_options.m_dblDistance;
    return BoundedLabelDistance(distance * k);
}

void CZUVIChartVisualObject::OnDrawSeriesDataLabels(CZUVIGraphicsManager* pGM, const CZUVIRect&)
{
    if (pGM == nullptr)
        return;
    for (int i = 0; i < GetSeriesCount(TRUE); ++i)
    {
        CZUVIChartSeries* pSeries = GetSeries(i, FALSE);
        CZUVIBaseChartImpl* pImpl = pSeries != nullptr && pSeries->IsVisible() ? pSeries->GetChartImpl() : nullptr;
        // Labels of a growing or wiping series would stand at values not shown yet; a fading one
        // fades its labels with it.
        if (pImpl == nullptr ||
            (pSeries->IsAnimating() && pSeries->GetAnimationStyle() != CZUVIChartSeries::AnimationFade))
            continue;
        // Labels may stand past the plot (a pie's outside labels); only a series on a split axis
        // keeps its labels in its own band.
        CZUVIRect clip;
        // In 3-D the labels may reach 10 units past the plot area. An empty clip means that none
        // was set, and the release at the end of the loop body makes the same test, so clip must
        // not change in between.
        if (!m_bDataLabelsUnclipped && (IsChart3D() || pSeries->HasSplitAxis()))
        {
            clip = IsChart3D() ? CZUVIRect(m_rectPlotArea.left - 10., m_rectPlotArea.top - 10.,
                                           m_rectPlotArea.right + 10., m_rectPlotArea.bottom + 10.)
                               : CZUVIBaseChartImpl::Normalized(pSeries->GetAxesBoundingRect());
            // Mode 5 is the one the animation clip calls kCombineIntersect: the band narrows the
            // clip already in force and does not replace it.
            if (!clip.IsRectEmpty())
                pGM->SetClipRect(clip, 5);
        }
        {
            // The empty rects rule out a wipe, so this scope can only set the opacity. The inner
            // braces end it before the clip is released and before the next series is drawn, which
            // would otherwise inherit the fade.
            const CZUVIChartAnimationClip fade(*pGM, *pSeries, CZUVIRect(), CZUVIRect());
            pImpl->OnDrawSeriesDataLabels(pGM, pSeries);
        }
        if (!clip.IsRectEmpty())
            pGM->ReleaseClipArea();
    }
}

// Angle 0 is straight above the centre and 90 to its right. Half the label's size is added to the
// distance, so the gap is measured to the near edge: for a 40 by 20 label, centre (100, 100) and
// distance 10, angle 0 gives (80, 70) to (120, 90) and angle 90 gives (110, 90) to (150, 110). In
// radial mode only the sign of the angle counts, and 0 goes left.
CRect CZUVIChartVisualObject::GetLabelCandidateRect(const CZUVIPoint& centre, const CZUVISize& size, int angle,
                                                    int distance, BOOL radial)
{
    // Halves are truncated, so an odd width such as 41 yields a candidate 40 wide.
    const int halfWidth = int(size.cx) / 2;
    const int halfHeight = int(size.cy) / 2;
    double x = centre.x;
    double y = centre.y;
    if (radial)
        x += angle > 0 ? distance : -distance;
    else
    {
        const double radians = angle * std::numbers::pi / 180.;
        x += (distance + halfWidth) * std::sin(radians);
        y -= (distance + halfHeight) * std::cos(radians);
    }
    const int cx = int(std::lround(x));
    const int cy = int(std::lround(y));
    return CRect(cx - halfWidth, cy - halfHeight, cx + halfWidth, cy + halfHeight);
}

// Collects the obstacles, then searches a free rect for each label in series and point order. The
// search is greedy: a placed label becomes an obstacle and is not moved again, so earlier points
// get the better places. The screen rects and label rects of the points must already be
// calculated, because the former are the obstacles and the latter give the label sizes.
void CZUVIChartVisualObject::PlaceDataLabels(CZUVIGraphicsManager* pGM)
{
    if (!m_bPlaceDataLabels || IsChart3D())
        return;
    // The series that take part: shown, with a renderer and points of their own.
    std::vector<CZUVIChartSeries*> series;
    for (int i = 0; i < GetSeriesCount(TRUE); ++i)
    {
        CZUVIChartSeries* pSeries = GetSeries(i, FALSE);
        if (pSeries != nullptr && pSeries->IsVisible() && !pSeries->IsLongDataMode() && pSeries->GetChartImpl())
            series.push_back(pSeries);
    }
    auto labelled = [](const CZUVIChartSeries& s, int index)
    {
        const ZUVIChartFormatSeries* pFormat = s.GetDataPointFormat(index);
        return pFormat != nullptr && pFormat->m_dataLabel.m_options.m_bShown;
    };
    BOOL anyLabel = FALSE;
    for (CZUVIChartSeries* pSeries : series)
    {
        const int category = pSeries->GetCategory();
        // One pie series ends placement for the whole chart. The loop over the series therefore
        // runs on after a label is found, and only the inner search stops early.
        if (IsDataLabelPieCategory(category))
            return;
        // Labels of bars alone give no reason to go on, since none of them would be moved.
        if (IsDataLabelBarCategory(category))
            continue;
        for (int i = pSeries->GetFirstVisibleIndex(); i <= pSeries->GetLastVisibleIndex() && !anyLabel; ++i)
            anyLabel = labelled(*pSeries, i);
    }
    if (!anyLabel)
        return;
    // With both options off, distances and angles left by an earlier placement are forgotten
    // first, so that the renderer calculates each label from the format again. Bars are included.
    if (!m_bRotateDataLabels && !m_bMoveDataLabels)
    {
        for (CZUVIChartSeries* pSeries : series)
        {
            for (int i = pSeries->GetFirstVisibleIndex(); i <= pSeries->GetLastVisibleIndex(); ++i)
            {
                if (CZUVIChartDataPoint* pPoint = pSeries->GetDataPointAt(i))
                {
                    pPoint->m_dblLabelDistance = DBL_MAX;
                    pPoint->m_nLabelAngle = -1;
                    pSeries->GetChartImpl()->OnCalcDataLabelPosition(pGM, m_rectDiagram, pSeries, i);
                }
            }
        }
        return;
    }

    // Every point, grown by half its marker, and every bar's label are in the way. A pyramid's
    // section is no marker: its labels stand beside its outline, and its full-width band would
    // leave them no room at all.
    CZUVIChartRectIndex occupied;
    for (CZUVIChartSeries* pSeries : series)
    {
        const BOOL bars = IsDataLabelBarCategory(pSeries->GetCategory());
        if (IsDataLabelPyramidCategory(pSeries->GetCategory()))
            continue;
        for (int i = pSeries->GetFirstVisibleIndex(); i <= pSeries->GetLastVisibleIndex(); ++i)
        {
            const ZUVIChartFormatSeries* pFormat = pSeries->GetDataPointFormat(i);
            if (pFormat == nullptr || pSeries->IsDataPointEmpty(i))
                continue;
            const ZUVIChartFormatMarker& marker = pFormat->m_marker;
            const CZUVIRect rect = CZUVIBaseChartImpl::Normalized(pSeries->GetDataPointScreenRect(i));
            // Half the scaled marker plus a margin of 4: a marker of size 8 at ratio 1 grows the
            // point's rect by 8 on each side.
            const double growX = marker.m_options.m_nSize / 2. * marker.m_sizeScaleRatio.cx + 4.;
            const double growY = marker.m_options.m_nSize / 2. * marker.m_sizeScaleRatio.cy + 4.;
            occupied.Add(DataLabelCover(
                CZUVIRect(rect.left - growX, rect.top - growY, rect.right + growX, rect.bottom + growY), 0.));
            const CZUVIRect label = pSeries->GetDataPointLabelRect(i);
            if (bars && !label.IsRectEmpty())
                occupied.Add(DataLabelCover(label, 4.));
        }
    }

    const int angleRange = std::clamp(m_nDataLabelAngleRange, 0, 360);
    // The range is a percentage of the starting distance. The lower limit of 100 means that a
    // label is never pulled closer than where it started.
    const int distanceRange = std::clamp(m_nDataLabelDistanceRange, 100, 1000);
    BOOL radial = FALSE;
    BOOL rotate = m_bRotateDataLabels;
    for (CZUVIChartSeries* pSeries : series)
    {
        const int category = pSeries->GetCategory();
        if (IsDataLabelBarCategory(category))
            continue;
        // Pyramids and funnels keep their labels level beside them, and so does what follows; labels
        // aligned in a column stay where the renderer put them, and so do all that follow.
        if (IsDataLabelPyramidCategory(category))
        {
            const auto* pPyramid = DYNAMIC_DOWNCAST(CZUVIChartPyramidSeries, pSeries);
            if (pPyramid != nullptr && pPyramid->m_bAlignedLabels)
                return;
            radial = TRUE;
            rotate = FALSE;
        }
        CZUVIBaseChartImpl* pImpl = pSeries->GetChartImpl();
        for (int i = pSeries->GetFirstVisibleIndex(); i <= pSeries->GetLastVisibleIndex(); ++i)
        {
            CZUVIChartDataPoint* pPoint = pSeries->GetDataPointAt(i);
            const ZUVIChartFormatSeries* pFormat = pSeries->GetDataPointFormat(i);
            const CZUVIRect first = pSeries->GetDataPointLabelRect(i);
            // The test through labelled also makes sure that pFormat is not null for the lines
            // below. The size is taken from the rect read before the search, because each try lets
            // the renderer calculate the label anew.
            if (pPoint == nullptr || pSeries->IsDataPointEmpty(i) || !labelled(*pSeries, i) || first.IsRectEmpty())
                continue;
            const CZUVISize size(std::abs(first.Width()), std::abs(first.Height()));
            const CZUVISize& labelRatio = pFormat->m_dataLabel.m_sizeScaleRatio;
            const double k = std::max(labelRatio.cx, labelRatio.cy);
            const ZUVIChartFormatMarker& marker = pFormat->m_marker;
            // The renderer sets a label off by half the marker beyond its distance; the candidates
            // must be the rects it will draw.
            const int markerHalf =
                int(marker.m_options.m_nSize * std::max(marker.m_sizeScaleRatio.cx, marker.m_sizeScaleRatio.cy) / 2.);
            const int d0 = int(pSeries->GetDataLabelDistance(i));
            // The distance is bounded to 10000 and the range to 1000, so the product fits an int.
            // A start of 20 with range 300 ends at 60 in steps of 4. A start of 5 with range 150
            // ends at 7; a tenth of that span truncates to 0, so the whole span of 2 becomes the
            // step.
            const int maxDistance = m_bMoveDataLabels ? d0 * distanceRange / 100 : d0;
            int distanceStep = (maxDistance - d0) / 10;
            if (distanceStep == 0)
                distanceStep = maxDistance - d0;
            // The sweep runs one way from the format's angle in about twenty steps. A range of 90
            // gives steps of 4, so the last angle tried is 92: the end may be passed by less than
            // one step.
            const int a0 = int(BoundedLabelAngle(pFormat->m_dataLabel.m_options.m_dblAngle));
            const int maxAngle = rotate ? a0 + angleRange : a0;
            int angleStep = (maxAngle - a0) / 20;
            if (angleStep == 0)
                angleStep = maxAngle - a0;

            const CZUVIPoint centre = pImpl->GetDataPointAnchor(pSeries, i);
            BOOL placed = FALSE;
            // Every angle is tried at one distance before the next distance, so a label turns
            // around its point before it moves away from it.
            for (int distance = d0; !placed; distance += distanceStep)
            {
                for (int angle = a0; !placed; angle += angleStep)
                {
                    const CRect candidate = GetLabelCandidateRect(centre, size, angle, distance + markerHalf, radial);
                    if (occupied.IsFree(candidate))
                    {
                        // The renderer's own rect decides: fitting it near the plot edge may move it
                        // off the candidate, so it is checked again.
                        if (rotate)
                            pPoint->m_nLabelAngle = angle;
                        if (m_bMoveDataLabels)
                            pPoint->m_dblLabelDistance = k > 0. ? distance / k : distance;
                        // Needed before the check below, since GetDataPointLabelRect returns an
                        // empty rect for a hidden label and the try would then fail.
                        pPoint->m_bLabelShown = TRUE;
                        pImpl->OnCalcDataLabelPosition(pGM, m_rectDiagram, pSeries, i);
                        const CZUVIRect drawn = pSeries->GetDataPointLabelRect(i);
                        placed = !drawn.IsRectEmpty() && occupied.IsFree(DataLabelCover(drawn, 0.));
                        // The label is tested without a margin but entered with 4 around it, which
                        // keeps later labels at a distance from it.
                        if (placed)
                            occupied.Add(DataLabelCover(drawn, 4.));
                    }
                    // A zero step means that there is only one angle to try; without this exit the
                    // loop would repeat it forever.
                    if (angleStep <= 0 || angle >= maxAngle)
                        break;
                }
                // A negative starting distance walks downwards, since its maximum is the more
                // negative one: -20 with range 200 ends at -40. The end test therefore depends on
                // the sign of the step.
                if (distanceStep == 0 || (distanceStep > 0 ? distance >= maxDistance : distance <= maxDistance))
                    break;
            }
            // With no free place the label is hidden and not drawn over something else. Its
            // connector goes too, because equal end points read as none.
            if (!placed)
            {
                pPoint->m_bLabelShown = FALSE;
                pPoint->m_rectLabel = CZUVIRect();
                pPoint->m_dblLabelDistance = DBL_MAX;
                pSeries->SetDataLabelConnector(i, CZUVIPoint(), CZUVIPoint(), CZUVIPoint());
            }
        }
    }
}
