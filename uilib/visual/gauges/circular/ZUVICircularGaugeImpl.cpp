/*
 * Implements a round gauge: scales laid out by angle, pointers turned to their values, and nested
 * sub-gauges. Values become angles through the scale's range and sweep, and ValueFromPoint and
 * ValueFromAngle go the other way for hit tests. Changes to the look pass through SetDirty, which
 * drops the cached static image, while SetValue holds that back so that moving a pointer keeps the
 * image. Sub-gauges are marked unplaced by a corner at -1, -1 and positioned later by
 * AdjustSubGauges. Theme calls change the gauge's own list first and are then repeated on each
 * sub-gauge and part.
 */
#include "uilib/visual/gauges/circular/ZUVICircularGaugeImpl.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/graphics/types/ZUVIGraphicsMath.h"
#include "uilib/visual/gauges/base/ZUVIGaugeGeometry.h"
#include "uilib/graphics/types/ZUVIPolygonMath.h"

#include <oleacc.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

IMPLEMENT_DYNCREATE(CZUVICircularGaugeImpl, CZUVIGaugeImpl)

using gaugegeometry::Across;
using gaugegeometry::Along;

namespace
{
// Whether pTarget is pRoot or lies in its sub-gauge tree; the depth of that tree beside.
bool ContainsGauge(const CZUVIGaugeImpl* pRoot, const CZUVIGaugeImpl* pTarget, int& depth)
{
    // The depth counts levels including pRoot: 1 for a gauge without sub-gauges, 2 when it has
    // sub-gauges that have none themselves. It is complete only when the result is false, as a
    // match ends the walk early.
    depth = 1;
    if (pRoot == pTarget)
        return true;
    const auto* pRound = DYNAMIC_DOWNCAST(CZUVICircularGaugeImpl, const_cast<CZUVIGaugeImpl*>(pRoot));
    if (pRound == nullptr)
        return false;
    for (const CZUVIGaugeImpl* pSub : pRound->GetSubGauges())
    {
        int subDepth = 0;
        if (ContainsGauge(pSub, pTarget, subDepth))
            return true;
        depth = std::max(depth, subDepth + 1);
    }
    return false;
}

}  // namespace

CZUVICircularGaugeImpl::CZUVICircularGaugeImpl(CZUVIVisualContainer* pContainer) : CZUVIGaugeImpl(pContainer)
{
    m_nFrameSize = 5;
    m_bCacheImage = TRUE;
    m_nEditFlags = 4;
    LOGFONTW logFont{};
    if (ZUVIGlobalData.regularFont.GetSafeHandle() != nullptr &&
        ::GetObjectW(ZUVIGlobalData.regularFont.GetSafeHandle(), sizeof logFont, &logFont) != 0)
        m_textFormat.CreateFromLogFont(logFont);
    m_textFormat.SetTextVerticalAlignment(2);
    // The scale comes first because the pointer is attached to scale 0. Derived constructors can
    // therefore count on one scale and on pointer 0 being there.
    AddScale();
    AddPointer(CZUVICircularGaugePointer(), 0, FALSE);
}

CZUVICircularGaugeImpl::~CZUVICircularGaugeImpl()
{
    // In a destructor this call runs this class's own version, not an override in a derived class,
    // whose members are gone by now.
    RemoveAllSubGauges();
}

HRESULT CZUVICircularGaugeImpl::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    const HRESULT result = CZUVIGaugeImpl::get_accRole(varChild, pvarRole);
    if (result == S_OK)
        pvarRole->lVal = ROLE_SYSTEM_DIAL;
    return result;
}

// --- scales --------------------------------------------------------------------------------------

int CZUVICircularGaugeImpl::AddScale()
{
    return AdoptScale(new CZUVICircularGaugeScale);
}

CZUVICircularGaugeScale* CZUVICircularGaugeImpl::GetCircularScale(int scale) const
{
    return DYNAMIC_DOWNCAST(CZUVICircularGaugeScale, GetScale(scale));
}

void CZUVICircularGaugeImpl::SetTicksAreaAngles(double startAngle, double finishAngle, int scale)
{
    CZUVICircularGaugeScale* pScale = GetCircularScale(scale);
    if (pScale == nullptr)
        return;
    // A closed scale ignores finishAngle and always runs one full turn clockwise: a start of 90
    // gives a finish of -270. An open scale keeps both angles as given, so the finish may be
    // negative or the larger of the two.
    if (pScale->m_bIsClosed)
    {
        pScale->m_dblStartAngle = NormalizeDegrees(startAngle);
        pScale->m_dblFinishAngle = pScale->m_dblStartAngle - 360.;
    }
    else
    {
        pScale->m_dblStartAngle = startAngle;
        pScale->m_dblFinishAngle = finishAngle;
    }
    SetDirty(TRUE, FALSE);
}

// A missing or non-circular scale gives 0, which is also a valid angle, so the result alone does
// not tell the two apart.
double CZUVICircularGaugeImpl::GetTicksAreaStart(int scale) const
{
    const CZUVICircularGaugeScale* pScale = GetCircularScale(scale);
    return pScale != nullptr ? pScale->m_dblStartAngle : 0.;
}

double CZUVICircularGaugeImpl::GetTicksAreaFinish(int scale) const
{
    const CZUVICircularGaugeScale* pScale = GetCircularScale(scale);
    return pScale != nullptr ? pScale->m_dblFinishAngle : 0.;
}

// Sets range, closing and angles together. The finish angle is derived from the start, as in
// SetTicksAreaAngles, and FALSE means that the scale does not exist and nothing was changed.
BOOL CZUVICircularGaugeImpl::SetClosedRange(double start, double finish, double startAngle, BOOL bDrawLastTickMark,
                                            BOOL bAnimationThroughStart, int scale)
{
    CZUVICircularGaugeScale* pScale = GetCircularScale(scale);
    if (pScale == nullptr)
        return FALSE;
    SetRange(start, finish, scale);
    pScale->m_bDrawLastTickMark = bDrawLastTickMark;
    pScale->m_bIsClosed = TRUE;
    pScale->m_bAnimationThroughStart = bAnimationThroughStart;
    pScale->m_dblStartAngle = NormalizeDegrees(startAngle);
    pScale->m_dblFinishAngle = pScale->m_dblStartAngle - 360.;
    SetDirty(TRUE, FALSE);
    return TRUE;
}

// These two take effect once the scale's layout is rebuilt.
void CZUVICircularGaugeImpl::SetRotateLabels(BOOL bSet, int scale)
{
    if (CZUVICircularGaugeScale* pScale = GetCircularScale(scale))
        pScale->m_bRotateLabels = bSet;
}

void CZUVICircularGaugeImpl::SetEquidistantLabels(BOOL bSet, int scale)
{
    if (CZUVICircularGaugeScale* pScale = GetCircularScale(scale))
        pScale->m_bEquidistantLabels = bSet;
}

BOOL CZUVICircularGaugeImpl::IsRotateLabels(int scale) const
{
    const CZUVICircularGaugeScale* pScale = GetCircularScale(scale);
    return pScale != nullptr && pScale->m_bRotateLabels;
}

BOOL CZUVICircularGaugeImpl::IsEquidistantLabels(int scale) const
{
    const CZUVICircularGaugeScale* pScale = GetCircularScale(scale);
    return pScale != nullptr && pScale->m_bEquidistantLabels;
}

BOOL CZUVICircularGaugeImpl::IsClosedScale(int scale) const
{
    const CZUVICircularGaugeScale* pScale = GetCircularScale(scale);
    return pScale != nullptr && pScale->m_bIsClosed;
}

BOOL CZUVICircularGaugeImpl::IsDrawLastTickMark(int scale) const
{
    const CZUVICircularGaugeScale* pScale = GetCircularScale(scale);
    return pScale != nullptr && pScale->m_bDrawLastTickMark;
}

BOOL CZUVICircularGaugeImpl::IsAnimationThroughStart(int scale) const
{
    const CZUVICircularGaugeScale* pScale = GetCircularScale(scale);
    return pScale != nullptr && pScale->m_bAnimationThroughStart;
}

void CZUVICircularGaugeImpl::SetRange(double start, double finish, int scale)
{
    CZUVIGaugeImpl::SetRange(start, finish, scale);
    // The shapes of coloured ranges depend on the scale's limits, so they are reset here. This is
    // done for the ranges of all scales, not just the one that changed.
    for (int i = 0; i < GetColoredRangesCount(); ++i)
        GetColoredRange(i)->ResetShape();
}

// --- pointers ------------------------------------------------------------------------------------

int CZUVICircularGaugeImpl::AddPointer(const CZUVICircularGaugePointer& settings, int scale, BOOL bRedraw)
{
    return AdoptPointer(std::make_unique<CZUVICircularGaugePointer>(), settings, scale, bRedraw);
}

// Copies the look from the settings; the pointer's value and its scale stay as they are.
BOOL CZUVICircularGaugeImpl::ModifyPointer(int pointer, const CZUVICircularGaugePointer& settings, BOOL bRedraw)
{
    if (pointer < 0 || pointer >= GetDataCount())
        return FALSE;
    if (auto* pPointer = DYNAMIC_DOWNCAST(CZUVICircularGaugePointer, GetData(pointer)))
    {
        pPointer->m_nStyle = settings.m_nStyle;
        pPointer->m_dblSize = settings.m_dblSize;
        pPointer->m_dblWidth = settings.m_dblWidth;
        pPointer->m_bExtraLen = settings.m_bExtraLen;
        // An empty brush means that the pointer keeps the colour it has, so a caller can change
        // the shape alone.
        if (!settings.GetColors().m_brFill.IsEmpty())
            pPointer->GetColors().m_brFill = settings.GetColors().m_brFill;
        if (!settings.GetColors().m_brOutline.IsEmpty())
            pPointer->GetColors().m_brOutline = settings.GetColors().m_brOutline;
    }
    if (bRedraw)
        Redraw();
    return TRUE;
}

// The first pointer always stays: the gauge's value is its value.
BOOL CZUVICircularGaugeImpl::RemovePointer(int pointer, BOOL bRedraw)
{
    if (pointer <= 0 || pointer >= GetDataCount())
        return FALSE;
    // The array holds plain pointers, so the object is deleted before its slot goes. Pointers
    // behind it move down by one index, and indices kept by callers must follow.
    delete m_arData[pointer];
    m_arData.RemoveAt(pointer);
    if (bRedraw)
        Redraw();
    return TRUE;
}

BOOL CZUVICircularGaugeImpl::SetValue(double value, int index, UINT animationTime, BOOL bRedraw)
{
    // While this flag is set SetDirty returns at once, so the cached static image survives the
    // value change. Each way out of the method has to clear it, or later changes of the look would
    // no longer reach the screen.
    m_bSettingValue = TRUE;
    const BOOL bWasDirty = m_bIsDirty;
    if (animationTime != 0)
    {
        CZUVIGaugeDataObject* pPointer = GetPointer(index);
        const CZUVICircularGaugeScale* pScale = pPointer != nullptr ? GetCircularScale(pPointer->m_nScale) : nullptr;
        if (pScale == nullptr)
        {
            m_bSettingValue = FALSE;
            return FALSE;
        }
        const double current = pPointer->GetValue();
        // On a closed 0 to 12 scale, going from 11 to 1 first moves the pointer to 0 - (12 - 11) =
        // -1. That is the same place on the dial as 11, and from there to 1 is two units forward
        // instead of ten back.
        if (pScale->m_bIsClosed && pScale->m_bAnimationThroughStart && value < current)
        {
            // Run forward across the start rather than backwards round the dial.
            const double start = pScale->m_dblStart;
            const double finish = pScale->m_dblFinish;
            pPointer->SetValue(start < finish ? start - (finish - current) : finish - (start - current));
        }
    }
    const BOOL result = CZUVIGaugeImpl::SetValue(value, index, animationTime, FALSE);
    // Restores the state from before the call, in case the base method changed the flag without
    // going through SetDirty.
    m_bIsDirty = bWasDirty;
    m_bSettingValue = FALSE;
    if (bRedraw)
        Redraw();
    return result;
}

// --- geometry ------------------------------------------------------------------------------------

CZUVIRect CZUVICircularGaugeImpl::GaugeSquare(const CZUVIRect& rect)
{
    // The longer side is cut equally at both ends: a rectangle 200 wide and 100 high from 0, 0
    // gives a square from 50 to 150 across. A rectangle that is square already comes back
    // unchanged.
    CZUVIRect square = rect;
    const double width = rect.Width();
    const double height = rect.Height();
    if (height > width)
    {
        square.top += (height - width) / 2.;
        square.bottom = square.top + width;
    }
    else if (width > height)
    {
        square.left += (width - height) / 2.;
        square.right = square.left + height;
    }
    return square;
}

CZUVIRect CZUVICircularGaugeImpl::ScrolledRect() const
{
    return CZUVIRect(m_rect.left - m_ptScrollOffset.x, m_rect.top - m_ptScrollOffset.y,
                     m_rect.right - m_ptScrollOffset.x, m_rect.bottom - m_ptScrollOffset.y);
}

// Interpolates linearly between the two angles and refuses values outside the scale. For a range
// of 0 to 100 from 225 down to -45, the value 50 gives 225 - 270 * .5 = 90, the top of the dial.
BOOL CZUVICircularGaugeImpl::AngleFromValue(double value, double& angle, int scale) const
{
    const CZUVICircularGaugeScale* pScale = GetCircularScale(scale);
    if (pScale == nullptr || !IsInScale(value, scale))
        return FALSE;
    const double range = pScale->m_dblFinish - pScale->m_dblStart;
    const double sweep = pScale->m_dblFinishAngle - pScale->m_dblStartAngle;
    // A range of zero length would divide by zero, so its single value sits at the start angle.
    angle =
        range == 0. ? pScale->m_dblStartAngle : pScale->m_dblStartAngle + sweep * (value - pScale->m_dblStart) / range;
    return TRUE;
}

// The angle is measured from the start in the scale's own direction, so that a scale that crosses
// three o'clock (225 down to -45 by default) maps every angle of its sweep.
BOOL CZUVICircularGaugeImpl::ValueFromAngle(double angle, double& value, int scale) const
{
    const CZUVICircularGaugeScale* pScale = GetCircularScale(scale);
    if (pScale == nullptr || !std::isfinite(angle))
        return FALSE;
    const double sweep = pScale->m_dblFinishAngle - pScale->m_dblStartAngle;
    if (sweep == 0. || !std::isfinite(sweep))
        return FALSE;
    // With 225 down to -45, the angle 315 gives an offset of 225 - 315 = -90, normalised to 270,
    // which is just the finish. The angle 300 gives 285, more than the sweep of 270, and is
    // refused as lying in the gap.
    const double offset = sweep < 0. ? NormalizeDegrees(pScale->m_dblStartAngle - angle)
                                     : NormalizeDegrees(angle - pScale->m_dblStartAngle);
    if (offset > std::abs(sweep))
        return FALSE;
    value = pScale->m_dblStart + (pScale->m_dblFinish - pScale->m_dblStart) * offset / std::abs(sweep);
    return TRUE;
}

// Unlike ValueFromAngle, this does not refuse a point in the gap between finish and start but
// takes the nearer end of the scale. With mustBeInside a point outside the dial's circle fails;
// without it the distance from the centre does not matter.
BOOL CZUVICircularGaugeImpl::ValueFromPoint(const CZUVIPoint& pt, double& value, int scale, BOOL mustBeInside) const
{
    const CZUVICircularGaugeScale* pScale = GetCircularScale(scale);
    if (pScale == nullptr)
        return FALSE;
    const CZUVIRect square = GaugeSquare(ScrolledRect());
    const double dx = pt.x - (square.left + square.right) / 2.;
    // Screen y grows downwards while the scale's angles grow upwards from three o'clock, hence the
    // reversed difference.
    const double dy = (square.top + square.bottom) / 2. - pt.y;
    if (mustBeInside && std::hypot(dx, dy) > square.Width() / 2.)
        return FALSE;
    const double startAngle = pScale->m_dblStartAngle;
    const double finishAngle = pScale->m_dblFinishAngle;
    if (finishAngle == startAngle || !std::isfinite(dx) || !std::isfinite(dy))
        return FALSE;
    double u = NormalizeDegrees(SafeAtan2(dx, dy) * 180. / std::numbers::pi);
    const double s = NormalizeDegrees(startAngle);
    const double f = NormalizeDegrees(finishAngle);
    // For 225 down to -45 the ends normalise to 225 and 315. A point at 250 lies between them, 25
    // from the start and 65 from the finish, so it becomes 225.
    const double nearer = std::abs(f - u) <= std::abs(s - u) ? f : s;
    const bool clockwise = finishAngle < startAngle;
    if (clockwise ? (s < u && u < f) : (f < u && u < s))
        u = nearer;
    // The distance is measured from the end with the smaller angle. For 225 down to -45 a point at
    // 90 is 135 from the finish, half of the 270 sweep, so the value lies midway in the range.
    const double d = NormalizeDegrees(u - (clockwise ? finishAngle : startAngle));
    const double c = (pScale->m_dblFinish - pScale->m_dblStart) * d / std::abs(finishAngle - startAngle);
    value = clockwise ? pScale->m_dblFinish - c : pScale->m_dblStart + c;
    // The limits are sorted first because a scale may run from a larger value to a smaller one,
    // and std::clamp needs them in order.
    value = std::clamp(value, std::min(pScale->m_dblStart, pScale->m_dblFinish),
                       std::max(pScale->m_dblStart, pScale->m_dblFinish));
    return TRUE;
}

// Fills points with the outline of one pointer, turned to its displayed value. Not every result is
// a polygon: a thin needle gives two points, and the circle marker gives its centre followed by
// its width and height. If the pointer, its scale or the rectangle is unusable, the method returns
// before clearing the array, so callers should pass an empty one.
void CZUVICircularGaugeImpl::CreatePointerPoints(double radius, CZUVIPointsArray& points, int pointer,
                                                 BOOL bShadow) const
{
    const auto* pPointer = DYNAMIC_DOWNCAST(CZUVICircularGaugePointer, GetData(pointer));
    const CZUVICircularGaugeScale* pScale = pPointer != nullptr ? GetCircularScale(pPointer->m_nScale) : nullptr;
    if (m_rect.Width() == 0. || m_rect.Height() == 0. || pScale == nullptr || pPointer->m_nStyle < 0 ||
        pPointer->m_nStyle > CIRCULAR_POINTER_MARKER_DIAMOND)
        return;
    const double k = GetScaleRatioMid();
    const double value = pPointer->GetDisplayValue();
    const double size = pPointer->m_dblSize;
    double length = radius;
    // A size of 0 or less reaches to the inner end of the major tick marks. Otherwise it is a
    // share of the radius, at least half and at most the whole: for a radius of 100, .3 gives 50,
    // .6 gives 60 and 2 gives 100.
    if (size <= 0.)
        length = radius - (pScale->m_dblOffsetFromFrame + pScale->m_dblMajorTickMarkSize) * k;
    else if (size < .5)
        length = radius * .5;
    else if (size <= 1.)
        length = radius * size;
    double back = 0.;
    // The tail behind the centre is one and a half times the cap size, or a quarter of the length
    // when there is no cap, and never more than half the length.
    if (pPointer->m_bExtraLen)
        back = std::clamp(m_dblCapSize > 0. ? m_dblCapSize * 1.5 * k : length * .25, 0., length * .5);

    const double range = pScale->m_dblFinish - pScale->m_dblStart;
    // The value is deliberately not limited to the range, as an animation across the start passes
    // through values outside it. On a closed 0 to 12 dial starting at 90, the value -1 turns by
    // -30 to 120, the same angle as 11.
    const double turned =
        range == 0. ? 0. : (value - pScale->m_dblStart) * (pScale->m_dblStartAngle - pScale->m_dblFinishAngle) / range;
    double a = NormalizeRadians(DegreesToRadians(pScale->m_dblStartAngle - turned));
    // The shadow is turned slightly downwards on both halves of the dial, clockwise on the right
    // and counter-clockwise on the left. A pointer standing exactly upright has no such side and
    // keeps its angle.
    if (bShadow && a != std::numbers::pi / 2. && a != 3. * std::numbers::pi / 2.)
        a += a < std::numbers::pi / 2. || a > 3. * std::numbers::pi / 2. ? -.05 : .05;

    CZUVIPoint base((m_rect.left + m_rect.right) / 2., (m_rect.top + m_rect.bottom) / 2.);
    double total = length;
    if (back > 0.)
    {
        // Moving the base back and adding the same amount to the total leaves the tip in place:
        // with a length of 80 and a tail of 20, the needle is 100 long and still ends 80 from the
        // centre.
        base = Along(base, -back, a);
        total = length + back;
    }
    const CZUVIPoint tip = Along(base, total, a);
    // A set width is limited to a tenth of the radius. A width of 0 selects the default for the
    // style, which scales with the gauge but is not held to that limit.
    double width = std::clamp(pPointer->m_dblWidth * k, 0., std::max(0., radius / 10.));
    if (width == 0.)
        width = (pPointer->m_nStyle == CIRCULAR_POINTER_NEEDLE_TRIANGLE ? 9. : 5.) * k;
    const double h = width / 2.;

    points.RemoveAll();
    auto add = [&points](const CZUVIPoint& point) { points.Add(point); };
    // A needle less than two scaled units wide is given as a line of two points. The triangle
    // needle and the markers ignore this and keep their full outline.
    const bool isLine = h < k;
    switch (pPointer->m_nStyle)
    {
    case CIRCULAR_POINTER_NEEDLE_TRIANGLE:
        add(Across(base, h, a));
        add(Across(base, -h, a));
        add(tip);
        break;
    case CIRCULAR_POINTER_NEEDLE_RECT:
        if (isLine)
        {
            add(base);
            add(tip);
            break;
        }
        add(Across(base, h, a));
        add(Across(base, -h, a));
        add(Across(tip, -h, a));
        add(Across(tip, h, a));
        break;
    case CIRCULAR_POINTER_NEEDLE_PENCIL:
    case CIRCULAR_POINTER_NEEDLE_ARROW:
    {
        if (isLine)
        {
            add(base);
            add(tip);
            break;
        }
        // The head is as long as the needle is wide, but at least 10 scaled units: with a total of
        // 100, a width of 6 and a ratio of 1 it begins at 90. The pencil narrows from there, while
        // the arrow first widens to twice the shaft.
        const CZUVIPoint head = Along(base, total - std::max(2. * h, 10. * k), a);
        add(Across(base, h, a));
        add(Across(base, -h, a));
        add(Across(head, -h, a));
        if (pPointer->m_nStyle == CIRCULAR_POINTER_NEEDLE_ARROW)
            add(Across(head, -2. * h, a));
        add(tip);
        if (pPointer->m_nStyle == CIRCULAR_POINTER_NEEDLE_ARROW)
            add(Across(head, 2. * h, a));
        add(Across(head, h, a));
        break;
    }
    case CIRCULAR_POINTER_MARKER_CIRCLE:
        add(Along(base, total - 2. * k, a));
        // This second entry is a size, not a position, so the array must not be treated as an
        // outline for this style.
        add(CZUVIPoint(width, width));
        break;
    default:
    {
        // The other markers reach one width to either side of the pointer's end, so they are two
        // widths long. The triangle has its corner at p1 and so points towards the centre.
        const CZUVIPoint p1 = Along(base, total - width, a);
        const CZUVIPoint p2 = Along(base, total + width, a);
        if (pPointer->m_nStyle == CIRCULAR_POINTER_MARKER_TRIANGLE)
        {
            add(p1);
            add(Across(p2, width, a));
            add(Across(p2, -width, a));
        }
        else if (pPointer->m_nStyle == CIRCULAR_POINTER_MARKER_RECT)
        {
            add(Across(p1, -width, a));
            add(Across(p1, width, a));
            add(Across(p2, width, a));
            add(Across(p2, -width, a));
        }
        else
        {
            const CZUVIPoint middle = Along(base, total, a);
            add(p1);
            add(Across(middle, -width, a));
            add(p2);
            add(Across(middle, width, a));
        }
        break;
    }
    }
}

// Finds the pointer whose value is nearest to the one under the point and returns its index even
// when the point misses its shape; onPointer tells the two cases apart. The result is -1 outside
// the dial, and of two pointers equally near the lower index wins.
int CZUVICircularGaugeImpl::HitTestPointer(const CZUVIPoint& pt, int scale, BOOL& onPointer) const
{
    onPointer = FALSE;
    double value = 0.;
    if (!ValueFromPoint(pt, value, scale, TRUE))
        return -1;
    int nearest = -1;
    double distance = 0.;
    for (int i = 0; i < GetDataCount(); ++i)
    {
        const double d = std::abs(GetValue(i) - value);
        if (nearest == -1 || d < distance)
        {
            nearest = i;
            distance = d;
        }
    }
    if (nearest == -1)
        return -1;
    const CZUVIRect square = GaugeSquare(m_rect);
    double radius = square.Width() / 2. - m_sizeScaleRatio.cx;
    if (m_bShapeArea)
        radius -= m_nFrameSize * GetScaleRatioMid();
    CZUVIPointsArray points;
    CreatePointerPoints(radius, points, nearest, FALSE);
    // Shapes with fewer than three points, thin needles and circle markers, have no area to test
    // and so never report a direct hit.
    onPointer = points.GetSize() >= 3 && IsPointInPolygon(points.GetData(), int(points.GetSize()), pt);
    return nearest;
}

BOOL CZUVICircularGaugeImpl::OnSetCursor(const CZUVIPoint& pt)
{
    if (m_bIsInteractive)
    {
        CZUVIRect square = GaugeSquare(ScrolledRect());
        // The hand cursor is offered only within the dial itself, inside the frame when the gauge
        // draws one; elsewhere the base class decides.
        const double inset = 1. + (m_bShapeArea ? m_nFrameSize * GetScaleRatioMid() : 0.);
        square = CZUVIRect(square.left + inset, square.top + inset, square.right - inset, square.bottom - inset);
        const double dx = pt.x - (square.left + square.right) / 2.;
        const double dy = pt.y - (square.top + square.bottom) / 2.;
        if (std::hypot(dx, dy) <= square.Height() / 2.)
        {
            ::SetCursor(ZUVIGlobalData.handCursor != nullptr ? ZUVIGlobalData.handCursor
                                                             : ::LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
    }
    return CZUVIGaugeImpl::OnSetCursor(pt);
}

// --- object state --------------------------------------------------------------------------------

CWnd* CZUVICircularGaugeImpl::SetOwner(CWnd* pWnd, BOOL bRedraw)
{
    CWnd* pOld = CZUVIGaugeImpl::SetOwner(pWnd, bRedraw);
    for (CZUVIGaugeImpl* pSub : m_arSubGauges)
        pSub->SetOwner(pWnd, FALSE);
    return pOld;
}

// Sub-gauges keep their size and are placed again by the next drawing.
void CZUVICircularGaugeImpl::SetRect(const CZUVIRect& rect, BOOL bRedraw)
{
    CZUVIGaugeImpl::SetRect(rect, FALSE);
    // An empty rectangle leaves the sub-gauges where they are, since nothing could be placed in
    // it.
    if (rect.IsRectEmpty())
        return;
    for (CZUVIGaugeImpl* pSub : m_arSubGauges)
    {
        const CZUVIRect& sub = pSub->GetRect();
        // The corner at -1, -1 is the mark AdjustSubGauges looks for, and the far corner is
        // shifted to match: a sub-gauge 50 wide then runs from -1 to 49. Change the mark in one
        // place and the sub-gauge is never placed again.
        pSub->SetRect(CZUVIRect(-1., -1., sub.Width() - 1., sub.Height() - 1.), FALSE);
    }
    if (bRedraw)
        Redraw();
}

void CZUVICircularGaugeImpl::SetDirty(BOOL bDirty, BOOL bRedraw)
{
    // A value change never invalidates the cached static part.
    if (m_bSettingValue)
        return;
    CZUVIGaugeImpl::SetDirty(bDirty, FALSE);
    // Clearing the flag keeps the image; only setting it forces the static part to be drawn anew.
    if (bDirty)
        m_imageStatic.Destroy(TRUE);
    for (CZUVIGaugeImpl* pSub : m_arSubGauges)
        pSub->SetDirty(bDirty, FALSE);
    if (bRedraw)
        Redraw();
}

void CZUVICircularGaugeImpl::SetScrollOffset(const CZUVIPoint& offset)
{
    CZUVIGaugeImpl::SetScrollOffset(offset);
    for (CZUVIGaugeImpl* pSub : m_arSubGauges)
        pSub->SetScrollOffset(offset);
}

void CZUVICircularGaugeImpl::OnVisualManagerChanged()
{
    // Colours the application chose itself are left alone when the visual manager changes.
    if (!m_colors.m_bIsVisualManagerTheme)
        return;
    m_colors.SetTheme(5);
    SetDirty(TRUE, FALSE);
    Redraw();
}

void CZUVICircularGaugeImpl::SetTextFormat(const CZUVITextFormat& format)
{
    m_textFormat.Destroy(TRUE);
    m_textFormat.CopyFrom(format);
    SetDirty(TRUE, FALSE);
}

void CZUVICircularGaugeImpl::SetCapSize(double size)
{
    m_dblCapSize = size;
    SetDirty(TRUE, FALSE);
}

void CZUVICircularGaugeImpl::SetShapeArea(BOOL bSet)
{
    m_bShapeArea = bSet;
    SetDirty(TRUE, FALSE);
}

// Replaces the present colours only. The stored theme keeps its old ones until UpdateColorTheme,
// or a switch of theme in edit mode, writes them back.
void CZUVICircularGaugeImpl::SetColors(const CZUVICircularGaugeColors& colors)
{
    m_colors = colors;
    SetDirty(TRUE, FALSE);
}

CZUVISize CZUVICircularGaugeImpl::GetDefaultSize(CZUVIGraphicsManager*, const CZUVIBaseVisualObject*)
{
    const double side = std::min(m_rect.Width(), m_rect.Height()) / 3.5;
    return CZUVISize(side, side);
}

void CZUVICircularGaugeImpl::CopyFrom(const CZUVIBaseVisualObject& src)
{
    CZUVIGaugeImpl::CopyFrom(src);
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVICircularGaugeImpl, const_cast<CZUVIBaseVisualObject*>(&src));
    // Copying onto itself has to stop here, because the steps below would destroy its own text
    // format and sub-gauges before reading them.
    if (pSrc == nullptr || pSrc == this)
        return;
    m_bShapeArea = pSrc->m_bShapeArea;
    m_bLabelsOutside = pSrc->m_bLabelsOutside;
    m_bTicksOutside = pSrc->m_bTicksOutside;
    m_dblCapSize = pSrc->m_dblCapSize;
    m_dblTicksBand = pSrc->m_dblTicksBand;
    m_colors = pSrc->m_colors;
    m_textFormat.Destroy(TRUE);
    m_textFormat.CopyFrom(pSrc->m_textFormat);
    // Sub-gauges are not copied; those this gauge had are released, and deleted if they are marked
    // for it.
    RemoveAllSubGauges();
    m_arColorThemes = pSrc->m_arColorThemes;
}

void CZUVICircularGaugeImpl::OnScaleRatioChanged(const CZUVISize& oldRatio)
{
    m_textFormat.Scale(float(GetScaleRatioMid()));
    for (CZUVIGaugeImpl* pSub : m_arSubGauges)
    {
        if (!(pSub->GetScaleRatio() == m_sizeScaleRatio))
            pSub->SetScaleRatio(m_sizeScaleRatio);
        // Back at a ratio of 1, a sub-gauge takes its original rectangle if it has one, rather
        // than being multiplied back to it.
        if (m_sizeScaleRatio == CZUVISize(1., 1.) && pSub->RestoreOriginalRect())
            continue;
        const CZUVIRect& rect = pSub->GetRect();
        // Rectangles already carry the old ratio, so only the change is applied: from 1 to 2, a
        // sub-gauge from 10 to 60 moves to 20 to 120. An old ratio of 0 leaves the size alone
        // instead of dividing by it.
        const double sx = oldRatio.cx != 0. ? m_sizeScaleRatio.cx / oldRatio.cx : 1.;
        const double sy = oldRatio.cy != 0. ? m_sizeScaleRatio.cy / oldRatio.cy : 1.;
        const double left = rect.left * sx;
        const double top = rect.top * sy;
        pSub->SetScaling(TRUE);
        pSub->SetRect(CZUVIRect(left, top, left + rect.Width() * sx, top + rect.Height() * sy), FALSE);
        pSub->SetScaling(FALSE);
    }
    SetDirty(TRUE, FALSE);
}

// --- sub-gauges ----------------------------------------------------------------------------------

// A gauge in a list of sub-gauges already (it has its owner), one that would contain itself, or one
// whose levels below the top gauge would go past the bound, is refused.
BOOL CZUVICircularGaugeImpl::AddSubGauge(CZUVIGaugeImpl* pGauge, int position, const CZUVISize& size,
                                         const CZUVIPoint& offset, BOOL bAutoDestroy)
{
    // The checks come before any change, so after FALSE the gauge is untouched and still the
    // caller's to delete. ContainsGauge also supplies the depth of the tree being added.
    int depth = 0;
    if (pGauge == nullptr || pGauge->IsSubGauge() || ContainsGauge(pGauge, this, depth))
        return FALSE;
    // Each level above this gauge counts too: a gauge without sub-gauges has depth 1 when added to
    // the top gauge and 2 when added to one of its sub-gauges.
    for (const CZUVIGaugeImpl* pAbove = GetParentGauge(); pAbove != nullptr; pAbove = pAbove->GetParentGauge())
        ++depth;
    if (depth > MaxSubGaugeDepth)
        return FALSE;
    pGauge->SetSubGaugePos(position);
    pGauge->SetSubGaugeOffset(offset);
    pGauge->SetAutoDestroy(bAutoDestroy);
    pGauge->SetCacheImage(FALSE);
    pGauge->SetOwner(m_pWndOwner, FALSE);
    pGauge->SetParentContainer(m_pParentContainer);
    m_arSubGauges.push_back(pGauge);
    // The count has to match before the theme is selected, because SetColorTheme refuses an index
    // beyond the list.
    pGauge->SetColorThemeCount(GetColorThemeCount());
    pGauge->SetColorTheme(GetColorTheme(), FALSE);
    // The corner at -1, -1 leaves the actual placing to AdjustSubGauges, and a size of 0, 0 asks
    // PlaceSubGauge for the default size.
    pGauge->SetRect(CZUVIRect(-1., -1., size.cx - 1., size.cy - 1.), FALSE);
    if (!(pGauge->GetScaleRatio() == m_sizeScaleRatio))
        pGauge->SetScaleRatio(m_sizeScaleRatio);
    pGauge->SetParentGauge(this);
    return TRUE;
}

void CZUVICircularGaugeImpl::RemoveAllSubGauges()
{
    // The list is emptied before the loop, so a sub-gauge ending meanwhile cannot change the
    // sequence being walked. Sub-gauges not marked for automatic destruction live on without a
    // parent and belong to whoever made them.
    for (CZUVIGaugeImpl* pSub : std::exchange(m_arSubGauges, {}))
    {
        // Let go first, so that one deleted here does not look for itself in the list.
        pSub->SetParentGauge(nullptr);
        if (pSub->IsAutoDestroy())
            delete pSub;
    }
}

// Forgets the pointer without deleting anything. A sub-gauge that is not in the list does no harm
// here.
void CZUVICircularGaugeImpl::OnSubGaugeEnd(CZUVIGaugeImpl* pSub)
{
    m_arSubGauges.erase(std::remove(m_arSubGauges.begin(), m_arSubGauges.end(), pSub), m_arSubGauges.end());
}

// Places the sub-gauges still marked with the corner at -1, -1 and returns nonzero when one was
// dirty before placing or reported a change in its own sub-gauges.
int CZUVICircularGaugeImpl::AdjustSubGauges(CZUVIGraphicsManager* pGM)
{
    BOOL bChanged = FALSE;
    for (CZUVIGaugeImpl* pSub : m_arSubGauges)
    {
        if (pSub->IsDirty())
            bChanged = TRUE;
        const CZUVIRect& rect = pSub->GetRect();
        if (rect.left != -1. || rect.top != -1.)
            continue;
        PlaceSubGauge(pGM, pSub);
        // This has to follow the placing: giving a round sub-gauge its rectangle marks its own
        // sub-gauges as unplaced, and they are positioned within that rectangle.
        if (pSub->AdjustSubGauges(pGM))
            bChanged = TRUE;
    }
    return bChanged;
}

void CZUVICircularGaugeImpl::PlaceSubGauge(CZUVIGraphicsManager* pGM, CZUVIGaugeImpl* pSub)
{
    const CZUVIRect& automatic = pSub->GetRect();
    // The size is copied before the rectangle is replaced, as automatic is a reference into the
    // sub-gauge.
    CZUVISize size(automatic.Width(), automatic.Height());
    if (size.cx == 0. || size.cy == 0.)
        size = pSub->GetDefaultSize(pGM, this);
    // Without a size the sub-gauge keeps its mark, so the next adjustment tries again.
    if (size.cx == 0. || size.cy == 0.)
        return;
    const CZUVIRect square =
        GaugeSquare(CZUVIRect(m_rect.left + m_ptScrollOffset.x, m_rect.top + m_ptScrollOffset.y,
                              m_rect.right + m_ptScrollOffset.x, m_rect.bottom + m_ptScrollOffset.y));
    const double cx = (square.left + square.right) / 2.;
    const double cy = (square.top + square.bottom) / 2.;
    const double k = GetScaleRatioMid();
    const double fw = m_nFrameSize * k;
    const double cap = m_dblCapSize * k / 2.;
    CZUVIPoint centre(cx, cy);
    // The centre goes midway between the inside of the frame and the edge of the cap. In a square
    // from 0 to 200 with a frame of 5, a cap of 20 and a ratio of 1, the top position is (0 + 5 +
    // 100 - 10) / 2 = 47.5.
    switch (pSub->GetSubGaugePos())
    {
    case SUBGAUGE_POS_TOP:
        centre.y = (square.top + fw + cy - cap) / 2.;
        break;
    case SUBGAUGE_POS_BOTTOM:
        centre.y = (cy + cap + square.bottom - fw) / 2.;
        break;
    case SUBGAUGE_POS_LEFT:
        centre.x = (square.left + fw + cx - cap) / 2.;
        break;
    case SUBGAUGE_POS_RIGHT:
        centre.x = (cx + cap + square.right - fw) / 2.;
        break;
    default:
        break;
    }
    CZUVIPoint corner(centre.x - size.cx / 2., centre.y - size.cy / 2.);
    // For a custom position the offset counts from the square's upper left corner; for the others
    // it shifts the place worked out above.
    if (pSub->GetSubGaugePos() == SUBGAUGE_POS_CUSTOM)
        corner = CZUVIPoint(square.left, square.top);
    const CZUVIPoint& offset = pSub->GetSubGaugeOffset();
    pSub->SetRect(CZUVIRect(corner.x + offset.x, corner.y + offset.y, corner.x + offset.x + size.cx,
                            corner.y + offset.y + size.cy),
                  FALSE);
}

// --- colour themes -------------------------------------------------------------------------------

template <class TCall>
void CZUVICircularGaugeImpl::ForEachThemedPart(TCall call)
{
    // Sub-gauges go through OnGauge because their theme methods differ from those of the parts,
    // SetColorTheme taking a redraw flag for instance. A sub-gauge passes the call on to its own
    // parts and sub-gauges, so the whole tree is reached.
    for (CZUVIGaugeImpl* pSub : m_arSubGauges)
        call.OnGauge(*pSub);
    for (int i = 0; i < GetDataCount(); ++i)
    {
        if (CZUVIGaugeDataObject* pPointer = GetPointer(i))
            call(*pPointer);
    }
    for (int i = 0; i < GetColoredRangesCount(); ++i)
        call(*GetColoredRange(i));
    for (int i = 0; i < GetScalesCount(); ++i)
        call(*GetScale(i));
    for (int i = 0; i < GetLevelBarsCount(); ++i)
        call(*GetLevelBar(i));
}

namespace
{
// The same theme call on a sub-gauge (OnGauge) and on each part (operator()).
struct SelectGaugeTheme
{
    int index;
    void OnGauge(CZUVIGaugeImpl& gauge) const { gauge.SetColorTheme(index, FALSE); }
    template <class TPart>
    void operator()(TPart& part) const
    {
        part.SetColorTheme(index);
    }
};

struct AddGaugeTheme
{
    // An index AddColorTheme has already checked, so that the parts copy the same theme as the
    // gauge.
    int source;
    void OnGauge(CZUVIGaugeImpl& gauge) const { gauge.AddColorTheme(source); }
    template <class TPart>
    void operator()(TPart& part) const
    {
        part.AddColorTheme(source);
    }
};

struct RemoveGaugeTheme
{
    int index;
    void OnGauge(CZUVIGaugeImpl& gauge) const { gauge.RemoveColorTheme(index); }
    template <class TPart>
    void operator()(TPart& part) const
    {
        part.RemoveColorTheme(index);
    }
};

// Carries no index, since each part writes its colours back to the theme it holds as current.
struct UpdateGaugeTheme
{
    void OnGauge(CZUVIGaugeImpl& gauge) const { gauge.UpdateColorTheme(); }
    template <class TPart>
    void operator()(TPart& part) const
    {
        part.UpdateColorTheme();
    }
};

struct ResizeGaugeThemes
{
    int count;
    void OnGauge(CZUVIGaugeImpl& gauge) const { gauge.SetColorThemeCount(count); }
    template <class TPart>
    void operator()(TPart& part) const
    {
        part.SetColorThemeCount(count);
    }
};
}  // namespace

// Makes a stored theme current, here and in the parts. An index outside the list changes nothing
// and gives FALSE.
BOOL CZUVICircularGaugeImpl::SetColorTheme(int index, BOOL bRedraw)
{
    if (index < 0 || index >= GetColorThemeCount())
        return FALSE;
    if (index != m_nColorTheme)
    {
        // While the gauge is being designed, the present colours may hold edits. They are written
        // back to the theme being left, or they would be lost when the new one is loaded.
        if (IsEditMode() && m_nColorTheme >= 0 && m_nColorTheme < GetColorThemeCount())
            m_arColorThemes[size_t(m_nColorTheme)] = m_colors;
        m_colors = m_arColorThemes[size_t(index)];
        m_nColorTheme = index;
    }
    // Done even when the index is already current, so that a part or sub-gauge that is out of step
    // is brought into line.
    ForEachThemedPart(SelectGaugeTheme{index});
    if (bRedraw)
        Redraw();
    return TRUE;
}

int CZUVICircularGaugeImpl::AddColorTheme(int sourceIndex)
{
    // The first call stores the present colours as theme 0 and then adds the copy, so it leaves
    // two themes and returns 1.
    if (m_arColorThemes.empty())
        m_arColorThemes.push_back(m_colors);
    // A source index outside the list falls back to theme 0 instead of failing.
    if (sourceIndex < 0 || sourceIndex >= GetColorThemeCount())
        sourceIndex = 0;
    const CZUVICircularGaugeColors copy = m_arColorThemes[size_t(sourceIndex)];
    m_arColorThemes.push_back(copy);
    ForEachThemedPart(AddGaugeTheme{sourceIndex});
    return GetColorThemeCount() - 1;
}

BOOL CZUVICircularGaugeImpl::RemoveColorTheme(int index)
{
    // The current theme cannot be removed; another has to be selected first.
    if (index < 0 || index >= GetColorThemeCount() || index == m_nColorTheme)
        return FALSE;
    // The current index follows its theme down the list: with theme 2 current, removing theme 0
    // makes it 1.
    if (index < m_nColorTheme)
        --m_nColorTheme;
    m_arColorThemes.erase(m_arColorThemes.begin() + index);
    ForEachThemedPart(RemoveGaugeTheme{index});
    return TRUE;
}

void CZUVICircularGaugeImpl::UpdateColorTheme()
{
    // With no theme selected the gauge has nowhere to store its own colours, but the parts are
    // still asked to store theirs.
    if (m_nColorTheme >= 0 && m_nColorTheme < GetColorThemeCount())
        m_arColorThemes[size_t(m_nColorTheme)] = m_colors;
    ForEachThemedPart(UpdateGaugeTheme{});
}

void CZUVICircularGaugeImpl::SetColorThemes(const std::vector<CZUVICircularGaugeColors>& themes)
{
    m_arColorThemes = themes;
    // With -1 the next SetColorTheme loads its theme even for index 0, and in edit mode it does
    // not write the old colours into the new list.
    m_nColorTheme = -1;
    // Parts and sub-gauges without themes of their own keep their colours in every theme.
    if (!themes.empty())
        ForEachThemedPart(ResizeGaugeThemes{int(themes.size())});
}

void CZUVICircularGaugeImpl::SetColorThemeCount(int count)
{
    if (count <= 0 || count == GetColorThemeCount())
        return;
    // New entries start with the present colours: growing from 1 to 3 adds two copies of them.
    // Shrinking drops themes from the end. Parts are resized to the same count, so an index means
    // the same theme everywhere.
    m_arColorThemes.resize(size_t(count), m_colors);
    ForEachThemedPart(ResizeGaugeThemes{count});
}
