/*
 * Places values on a straight axis, turns points back into values, and builds the outlines of
 * pointers, ranges and level bars from those places. GetAxisLayout finds the two ends of the axis
 * in a rectangle; ValueToPoint and ValueFromPoint both rest on it, and the shape builders go
 * through ValueToPoint, so a change to the layout moves them all together. Changes of orientation,
 * text format, colours or scale ratio go through SetDirty, which drops the cached static picture,
 * while SetValue blocks that path for as long as it runs. Theme changes are made in the gauge's
 * own list first and then passed on to its pointers, ranges, scales and level bars.
 */
#include "uilib/visual/gauges/linear/ZUVILinearGaugeImpl.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"

#include <oleacc.h>

#include <algorithm>
#include <cmath>
#include <memory>

IMPLEMENT_DYNCREATE(CZUVILinearGaugeImpl, CZUVIGaugeImpl)

namespace
{
constexpr int kSchemeFromVisualManager = 5;
}  // namespace

CZUVILinearGaugeImpl::CZUVILinearGaugeImpl(CZUVIVisualContainer* pContainer) : CZUVIGaugeImpl(pContainer)
{
    m_nFrameSize = 2;
    m_nAnimationType = 1;
    m_bCacheImage = TRUE;
    // If the stock font cannot be read, the text format stays as it was constructed and only gets
    // its alignment below.
    LOGFONTW logFont{};
    if (::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof logFont, &logFont) != 0)
        m_textFormat.CreateFromLogFont(logFont);
    m_textFormat.SetTextVerticalAlignment(kGaugeTextCentred);
    m_colors.SetScheme(0);
    // The gauge starts with one scale, so that AddPointer's default scale index 0 has something to
    // refer to.
    AddScale();
}

HRESULT CZUVILinearGaugeImpl::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    const HRESULT result = CZUVIGaugeImpl::get_accRole(varChild, pvarRole);
    // The role is replaced only after the base class has answered with S_OK; other results go back
    // to the caller unchanged.
    if (result == S_OK)
        pvarRole->lVal = ROLE_SYSTEM_PANE;
    return result;
}

int CZUVILinearGaugeImpl::AddScale()
{
    auto* pScale = new CZUVIGaugeScaleObject;
    const int index = AdoptScale(pScale);
    // A scale added later needs as many theme entries as the gauge has, because theme calls pass
    // the same index to every part.
    pScale->SetColorThemeCount(GetColorThemeCount());
    return index;
}

int CZUVILinearGaugeImpl::AddPointer(const CZUVILinearGaugePointer& settings, int scale, BOOL bRedraw)
{
    // The new object must be a CZUVILinearGaugePointer: CreatePointerPoints casts to that type and
    // gives no outline for another one.
    return AdoptPointer(std::make_unique<CZUVILinearGaugePointer>(), settings, scale, bRedraw);
}

BOOL CZUVILinearGaugeImpl::SetValue(double value, int index, UINT animationTime, BOOL bRedraw)
{
    // While this flag is set, SetDirty returns at once, so the base class cannot drop the static
    // picture. The base is told not to redraw, and the single redraw comes after the old dirty
    // state is back. A gauge that was already dirty therefore stays dirty and still gets its
    // static part rebuilt.
    m_bSettingValue = TRUE;
    const BOOL bWasDirty = m_bIsDirty;
    const BOOL result = CZUVIGaugeImpl::SetValue(value, index, animationTime, FALSE);
    m_bIsDirty = bWasDirty;
    if (bRedraw)
        Redraw();
    m_bSettingValue = FALSE;
    return result;
}

void CZUVILinearGaugeImpl::SetDirty(BOOL bDirty, BOOL bRedraw)
{
    // A value change never invalidates the cached static part.
    if (m_bSettingValue)
        return;
    CZUVIGaugeImpl::SetDirty(bDirty, FALSE);
    // The picture must go before the redraw below, or the old static part could be painted once
    // more. That is also why the base call gets FALSE for its redraw argument.
    if (bDirty)
        m_imageStatic.Destroy(TRUE);
    if (bRedraw)
        Redraw();
}

void CZUVILinearGaugeImpl::SetVerticalOrientation(BOOL bVertical)
{
    // The setters here mark the gauge dirty without repainting, so the caller asks for the redraw
    // after its last change.
    m_bIsVertical = bVertical;
    SetDirty(TRUE, FALSE);
}

void CZUVILinearGaugeImpl::SetTextFormat(const CZUVITextFormat& format)
{
    m_textFormat.Destroy(TRUE);
    m_textFormat.CopyFrom(format);
    SetDirty(TRUE, FALSE);
}

void CZUVILinearGaugeImpl::SetColors(int scheme)
{
    m_colors.SetScheme(scheme);
    SetDirty(TRUE, FALSE);
}

void CZUVILinearGaugeImpl::SetColors(const CZUVILinearGaugeColors& colors)
{
    m_colors = colors;
    SetDirty(TRUE, FALSE);
}

void CZUVILinearGaugeImpl::CopyFrom(const CZUVIBaseVisualObject& src)
{
    CZUVIGaugeImpl::CopyFrom(src);
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVILinearGaugeImpl, const_cast<CZUVIBaseVisualObject*>(&src));
    // A source of another type gives only what the base class copies. Copying onto itself stops
    // here because the text format is destroyed before it is copied, which would wipe the source.
    if (pSrc == nullptr || pSrc == this)
        return;
    m_bIsVertical = pSrc->m_bIsVertical;
    m_colors = pSrc->m_colors;
    m_textFormat.Destroy(TRUE);
    m_textFormat.CopyFrom(pSrc->m_textFormat);
    m_themes = pSrc->m_themes;
}

BOOL CZUVILinearGaugeImpl::OnSetCursor(const CZUVIPoint& pt)
{
    // Only an interactive gauge shows the hand, and only inside its frame; over the frame or
    // outside it the base class decides.
    if (m_bIsInteractive)
    {
        CZUVIRect rect(m_rect.left + m_ptScrollOffset.x, m_rect.top + m_ptScrollOffset.y,
                       m_rect.right + m_ptScrollOffset.x, m_rect.bottom + m_ptScrollOffset.y);
        const double inset = m_nFrameSize;
        rect = CZUVIRect(rect.left + inset, rect.top + inset, rect.right - inset, rect.bottom - inset);
        if (pt.x >= rect.left && pt.x < rect.right && pt.y >= rect.top && pt.y < rect.bottom)
        {
            ::SetCursor(ZUVIGlobalData.LoadHandCursor());
            return TRUE;
        }
    }
    return CZUVIGaugeImpl::OnSetCursor(pt);
}

void CZUVILinearGaugeImpl::OnScaleRatioChanged(const CZUVISize&)
{
    m_textFormat.Scale(float(GetScaleRatioMid()));
    SetDirty(TRUE, FALSE);
}

void CZUVILinearGaugeImpl::OnVisualManagerChanged()
{
    // Colours that do not follow the visual manager are left as they are, and no redraw is spent
    // on them.
    if (!m_colors.m_bIsVisualManagerTheme)
        return;
    m_colors.SetScheme(kSchemeFromVisualManager);
    SetDirty(TRUE, FALSE);
    Redraw();
}

CZUVISize CZUVILinearGaugeImpl::GetDefaultSize(CZUVIGraphicsManager*, const CZUVIBaseVisualObject*)
{
    // The upright size is the lying one with its sides swapped, scale ratios included: at a ratio
    // of 2 by 1, 200 by 20 becomes 20 by 200.
    if (m_bIsVertical)
        return CZUVISize(20. * m_sizeScaleRatio.cy, 100. * m_sizeScaleRatio.cx);
    return CZUVISize(100. * m_sizeScaleRatio.cx, 20. * m_sizeScaleRatio.cy);
}

// --- geometry ------------------------------------------------------------------------------------

double CZUVILinearGaugeImpl::PrecisionFactor(double step)
{
    const double magnitude = std::abs(step);
    // Zero would divide by zero below, and an infinite or NaN step has no usable magnitude; these
    // work unscaled.
    if (magnitude == 0. || !std::isfinite(magnitude))
        return 1.;
    // Rounds the decimal exponent of 1 / step to the nearest whole number. A step of 0.01 gives
    // 100, 0.25 gives 10 (log10 of 4 is 0.6, rounded to 1), and 0.5 or anything from 1 up gives 1.
    // The exponent is capped at 15, which also catches a step so tiny that its reciprocal is
    // infinite.
    const double n = std::floor(std::log10(std::max(1., 1. / magnitude)) + .5);
    return std::pow(10., std::min(n, 15.));
}

CZUVIRect CZUVILinearGaugeImpl::ScrolledRect() const
{
    return CZUVIRect(m_rect.left - m_ptScrollOffset.x, m_rect.top - m_ptScrollOffset.y,
                     m_rect.right - m_ptScrollOffset.x, m_rect.bottom - m_ptScrollOffset.y);
}

// START lies at the left or bottom end; the start margin is kept before it.
CZUVILinearGaugeImpl::AxisLayout CZUVILinearGaugeImpl::GetAxisLayout(const CZUVIRect& rect,
                                                                     const CZUVIGaugeScaleObject& scale) const
{
    AxisLayout layout;
    const double frame = m_nFrameSize;
    if (m_bIsVertical)
    {
        // Screen y grows downwards, so on an upright gauge start is normally larger than end, and
        // code using the layout must not assume start < end.
        const double a = (frame + 1.) * m_sizeScaleRatio.cy + m_sizeMaxLabel.cy / 2.;
        layout.start = rect.bottom - a - m_dblStartMargin;
        layout.end = rect.top + a + m_dblEndMargin;
        layout.across = (frame + scale.m_dblOffsetFromFrame) * m_sizeScaleRatio.cx;
    }
    else
    {
        // Half the widest label is kept free at both ends so that a label centred on the first or
        // last tick stays inside the frame. With a rectangle from 0 to 200, frame 2, ratio 1,
        // label width 20 and no margins, a is 13 and the axis runs from 13 to 187.
        const double a = (frame + 1.) * m_sizeScaleRatio.cx + m_sizeMaxLabel.cx / 2.;
        layout.start = rect.left + a + m_dblStartMargin;
        layout.end = rect.right - a - m_dblEndMargin;
        layout.across = (frame + scale.m_dblOffsetFromFrame) * m_sizeScaleRatio.cy;
    }
    return layout;
}

BOOL CZUVILinearGaugeImpl::ValueToPoint(double value, CZUVIPoint& point, int scale, BOOL bWithScrollOffset) const
{
    const CZUVIGaugeScaleObject* pScale = GetScale(scale);
    if (pScale == nullptr || !std::isfinite(value))
        return FALSE;
    const double k = PrecisionFactor(pScale->GetStep());
    const double s = pScale->m_dblStart * k;
    const double e = pScale->m_dblFinish * k;
    const double v = value * k;
    // An empty scale would divide by zero below, and a span that overflows to infinity cannot be
    // divided into. Both ends of the scale count as inside.
    if (s == e || !std::isfinite(e - s) || v < std::min(s, e) || v > std::max(s, e))
        return FALSE;
    // The scrolled rectangle is used only for a sub-gauge whose caller asks for it; otherwise the
    // point is relative to the unscrolled m_rect.
    const CZUVIRect rect = IsSubGauge() && bWithScrollOffset ? ScrolledRect() : m_rect;
    const AxisLayout layout = GetAxisLayout(rect, *pScale);
    // The distance from the scale's start is taken without sign, so a scale running from 100 down
    // to 0 also begins at layout.start. On an axis from 13 to 187 with a scale of 0 to 100, the
    // value 25 lands at 13 + 25 * 174 / 100 = 56.5.
    const double along = layout.start + std::abs(v - s) * (layout.end - layout.start) / std::abs(e - s);
    point = m_bIsVertical ? CZUVIPoint(rect.left + layout.across, along) : CZUVIPoint(along, rect.top + layout.across);
    return TRUE;
}

BOOL CZUVILinearGaugeImpl::ValueFromPoint(const CZUVIPoint& pt, double& value, int scale, BOOL mustBeInside) const
{
    const CZUVIGaugeScaleObject* pScale = GetScale(scale);
    if (pScale == nullptr || !std::isfinite(pt.x) || !std::isfinite(pt.y))
        return FALSE;
    const CZUVIRect rect = ScrolledRect();
    const AxisLayout layout = GetAxisLayout(rect, *pScale);
    const double length = std::abs(layout.end - layout.start);
    // Without length there is nothing to divide by; value is left untouched, as on every other
    // FALSE return.
    if (length == 0. || !std::isfinite(length))
        return FALSE;
    const double along = m_bIsVertical ? pt.y : pt.x;
    const double across = m_bIsVertical ? pt.x : pt.y;
    // Without this check a point past the ends gives a value beyond the scale, which the caller
    // has to limit itself. The accepted strip is inset by layout.across from both long sides, not
    // only from the one where the scale line lies.
    if (mustBeInside)
    {
        const double low = m_bIsVertical ? rect.left : rect.top;
        const double high = m_bIsVertical ? rect.right : rect.bottom;
        if (along < std::min(layout.start, layout.end) || along > std::max(layout.start, layout.end) ||
            across < low + layout.across || across > high - layout.across)
            return FALSE;
    }
    // Signed distance from the start, positive towards the finish; the upright case subtracts the
    // other way round because y falls as values rise.
    const double d = m_bIsVertical ? layout.start - along : along - layout.start;
    const double range = std::abs(pScale->m_dblFinish - pScale->m_dblStart);
    // Undoes ValueToPoint: at 56.5 on an axis from 13 to 187, d is 43.5 and a scale of 0 to 100
    // gives 25 again. A descending scale subtracts instead, and an empty one yields its start.
    value = pScale->m_dblFinish > pScale->m_dblStart ? pScale->m_dblStart + range * d / length
                                                     : pScale->m_dblStart - range * d / length;
    return TRUE;
}

void CZUVILinearGaugeImpl::CreatePointerPoints(CZUVIPointsArray& points, int pointer, BOOL bShadow) const
{
    const auto* pPointer = DYNAMIC_DOWNCAST(CZUVILinearGaugePointer, GetData(pointer));
    const CZUVIGaugeScaleObject* pScale = pPointer != nullptr ? GetScale(pPointer->m_nScale) : nullptr;
    if (m_rect.Width() == 0. || m_rect.Height() == 0. || pScale == nullptr)
        return;
    const double r = GetScaleRatioMid();
    const double full = std::max(pScale->m_dblMajorTickMarkSize, 2. * pScale->m_dblMinorTickMarkSize) * r;
    // With both tick sizes at 0 the pointer would vanish, so a DPI-scaled length stands in.
    const double fullLength = full != 0. ? full : ZUVIGlobalUtils.ScaleForDpi(8) * r;
    double length = fullLength;
    // The size is a fraction of the full length, capped at 1 and never drawn shorter than 2; zero
    // or less means full length. With a full length of 10, a size of .5 gives 5 and .1 gives 2.
    if (pPointer->m_dblSize > 0.)
        length = std::max(std::min(pPointer->m_dblSize, 1.) * fullLength, 2.);
    CZUVIPoint p;
    if (!ValueToPoint(pPointer->GetDisplayValue(), p, pPointer->m_nScale, FALSE))
        return;
    // Distributes the space a shortened pointer leaves: near stays on the scale line, centre moves
    // by half, any other position by all of it. At length 5 of 10 the shifts are 0, 2.5 and 5. The
    // minimum of 2 can exceed a very small full length, and then nothing is shifted.
    if (fullLength > length && pPointer->m_nPosition != LINEAR_POINTER_POS_NEAR)
    {
        double d = fullLength - length;
        if (pPointer->m_nPosition == LINEAR_POINTER_POS_CENTER)
            d /= 2.;
        (m_bIsVertical ? p.x : p.y) += d;
    }
    if (bShadow)
    {
        p.x += 2. * m_sizeScaleRatio.cx;
        p.y += 2. * m_sizeScaleRatio.cy;
    }
    // Without a width of its own the pointer is as wide as it is long; length already includes the
    // scale ratio, so it is not multiplied again.
    const double w = pPointer->m_dblWidth != 0. ? pPointer->m_dblWidth * r : length;
    const double h = w / 2.;
    const double x = p.x;
    const double y = p.y;
    const double l = length;
    // Emptied only after all the early returns, which keeps the caller's points intact when the
    // pointer cannot be placed.
    points.RemoveAll();
    auto add = [&points](double px, double py) { points.Add(CZUVIPoint(px, py)); };
    switch (pPointer->m_nStyle)
    {
    case LINEAR_POINTER_TRIANGLE:
        if (m_bIsVertical)
            add(x, y - h), add(x, y + h), add(x + l, y);
        else
            add(x + h, y), add(x - h, y), add(x, y + l);
        break;
    // A circle is handed on as the four corners of its bounding rectangle, the same points as for
    // the rectangle style.
    case LINEAR_POINTER_RECT:
    case LINEAR_POINTER_CIRCLE:
        if (m_bIsVertical)
            add(x, y + h), add(x, y - h), add(x + l, y - h), add(x + l, y + h);
        else
            add(x + h, y + l), add(x - h, y + l), add(x - h, y), add(x + h, y);
        break;
    case LINEAR_POINTER_DIAMOND:
        if (m_bIsVertical)
            add(x + l / 2., y + h), add(x, y), add(x + l / 2., y - h), add(x + l, y);
        else
            add(x, y + l), add(x - h, y + l / 2.), add(x, y), add(x + h, y + l / 2.);
        break;
    case LINEAR_POINTER_TRIANGLE_INVERTED:
        if (m_bIsVertical)
            add(x + l, y - h), add(x + l, y + h), add(x, y);
        else
            add(x + h, y + l), add(x - h, y + l), add(x, y);
        break;
    // An unknown style leaves the array empty, which HitTestPointer checks for.
    default:
        break;
    }
}

int CZUVILinearGaugeImpl::HitTestPointer(const CZUVIPoint& pt, int, BOOL& onPointer) const
{
    onPointer = FALSE;
    int nearest = -1;
    double best = 0.;
    for (int i = 0; i < GetDataCount(); ++i)
    {
        const CZUVIGaugeDataObject* pPointer = GetPointer(i);
        CZUVIPoint anchor;
        // Pointers whose value lies off their scale have no anchor and cannot be hit.
        if (pPointer == nullptr || !ValueToPoint(pPointer->GetValue(), anchor, pPointer->m_nScale, FALSE))
            continue;
        const double distance = std::hypot(pt.x - anchor.x, pt.y - anchor.y);
        // The strict comparison lets the lowest index win when two pointers are equally near.
        if (nearest == -1 || distance < best)
        {
            nearest = i;
            best = distance;
        }
    }
    if (nearest == -1)
        return -1;
    // Only the nearest pointer's outline is tested. Its index is returned even for a far-away
    // point, so callers that need a real hit must look at onPointer.
    CZUVIPointsArray points;
    CreatePointerPoints(points, nearest, FALSE);
    if (points.GetSize() > 0)
    {
        double left = points[0].x, right = left, top = points[0].y, bottom = top;
        for (int i = 1; i < int(points.GetSize()); ++i)
        {
            left = std::min(left, points[i].x);
            right = std::max(right, points[i].x);
            top = std::min(top, points[i].y);
            bottom = std::max(bottom, points[i].y);
        }
        // The test uses the bounding box, edges included, so the empty corners beside a triangle
        // or diamond also count as the pointer.
        onPointer = pt.x >= left && pt.x <= right && pt.y >= top && pt.y <= bottom;
    }
    return nearest;
}

BOOL CZUVILinearGaugeImpl::CreateRangeShape(CZUVIRect& rect, CZUVIPointsArray& polygon, double start, double finish,
                                            double startWidth, double finishWidth, double offset, int scale) const
{
    // Both outputs are cleared first, so a failed call leaves no shape from an earlier one.
    rect = CZUVIRect();
    polygon.RemoveAll();
    const CZUVIGaugeScaleObject* pScale = GetScale(scale);
    CZUVIPoint p1;
    CZUVIPoint p2;
    if (pScale == nullptr || !ValueToPoint(start, p1, scale, TRUE) || !ValueToPoint(finish, p2, scale, TRUE))
        return FALSE;
    const double r = GetScaleRatioMid();
    // A start width of 0 takes the larger tick size, and a finish width of 0 takes the start
    // width. With ticks of 10 and 5, widths 0 and 0 give a band of 10, 4 and 0 a band of 4, and 4
    // and 12 a wedge.
    const double sw =
        startWidth != 0. ? startWidth : std::max(pScale->m_dblMinorTickMarkSize, pScale->m_dblMajorTickMarkSize);
    const double fw = finishWidth != 0. ? finishWidth : sw;
    const double hs = r * sw;
    const double hf = r * fw;
    const double o = r * offset;
    if (hs == hf)
    {
        const CZUVIPoint a = m_bIsVertical ? CZUVIPoint(p1.x + o, p1.y) : CZUVIPoint(p1.x, p1.y + o);
        const CZUVIPoint b = m_bIsVertical ? CZUVIPoint(p1.x + o + hs, p2.y) : CZUVIPoint(p2.x, p1.y + o + hs);
        // The corners are sorted because the second point can lie left of or above the first, as
        // on an upright gauge or for a range given from high to low.
        rect = CZUVIRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
        return TRUE;
    }
    if (m_bIsVertical)
    {
        // The points run along one edge from start to finish and back along the other; a different
        // order would make the outline cross itself.
        polygon.Add(CZUVIPoint(p1.x + o, p1.y));
        polygon.Add(CZUVIPoint(p2.x + o, p2.y));
        polygon.Add(CZUVIPoint(p2.x + o + hf, p2.y));
        polygon.Add(CZUVIPoint(p1.x + o + hs, p1.y));
    }
    else
    {
        polygon.Add(CZUVIPoint(p1.x, p1.y + o));
        polygon.Add(CZUVIPoint(p2.x, p2.y + o));
        polygon.Add(CZUVIPoint(p2.x, p2.y + o + hf));
        polygon.Add(CZUVIPoint(p1.x, p1.y + o + hs));
    }
    return TRUE;
}

BOOL CZUVILinearGaugeImpl::CreateLevelBarShape(CZUVIComplexGeometry& shape, double width, double offset, int scale,
                                               int style) const
{
    // Cleared before the checks, so that a FALSE return leaves an empty shape.
    shape.Destroy(TRUE);
    shape.Clear();
    const CZUVIGaugeScaleObject* pScale = GetScale(scale);
    if (pScale == nullptr)
        return FALSE;
    if (width == 0.)
        width = std::max(pScale->m_dblMinorTickMarkSize, pScale->m_dblMajorTickMarkSize);
    CZUVIPoint p1;
    CZUVIPoint p2;
    if (!ValueToPoint(pScale->m_dblStart, p1, scale, TRUE) || !ValueToPoint(pScale->m_dblFinish, p2, scale, TRUE))
        return FALSE;
    const double r = GetScaleRatioMid();
    const double w = r * width;
    const double o = r * offset;
    const double q = w / 4.;
    double a1 = m_bIsVertical ? p1.y : p1.x;
    double a2 = m_bIsVertical ? p2.y : p2.x;
    if (style == GAUGE_LEVELBAR_ROUNDED)
    {
        a1 += q + .5;
        a2 -= q + .5;
    }
    // The near edge of the track across the axis; the far edge is at c + w. It is taken from the
    // first point alone, as the scale line is parallel to the gauge's side.
    const double c = m_bIsVertical ? p1.x + o : p1.y + o;
    // Axis and across coordinates to a screen point.
    auto at = [this](double along, double across)
    { return m_bIsVertical ? CZUVIPoint(across, along) : CZUVIPoint(along, across); };
    // Each style walks the same way: from the near edge at the start to the far edge, along to the
    // finish, and back to the near edge. Closing the figure supplies the remaining long side.
    shape.SetClosed(TRUE);
    shape.SetStart(at(a1, c));
    switch (style)
    {
    case GAUGE_LEVELBAR_ROUNDED:
        shape.AddArc(at(a1, c + w), q, q, FALSE, FALSE, 0.);
        shape.AddLine(at(a2, c + w));
        shape.AddArc(at(a2, c), q, q, FALSE, FALSE, 0.);
        break;
    case GAUGE_LEVELBAR_ROUND_START:
        shape.AddArc(at(a1, c + w), w, w, FALSE, TRUE, 0.);
        shape.AddLine(at(a2, c + w));
        shape.AddArc(at(a2, c), q, q, FALSE, FALSE, 0.);
        break;
    // Any other style gets a plain rectangle.
    default:
        shape.AddLine(at(a1, c + w));
        shape.AddLine(at(a2, c + w));
        shape.AddLine(at(a2, c));
        break;
    }
    return TRUE;
}

// --- colour themes -------------------------------------------------------------------------------

template <class TCall>
void CZUVILinearGaugeImpl::ForEachThemedPart(TCall call)
{
    // The parts have different types and share only the names of their theme methods, so callers
    // pass lambdas taking auto&. Only pointers may be missing at an index; the other lists must
    // hold an object at every index below their count.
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

BOOL CZUVILinearGaugeImpl::SetColorTheme(int index, BOOL bRedraw)
{
    // A refused index ends the call before a part is touched, so gauge and parts do not end up in
    // different themes.
    if (!m_themes.Select(index, m_nColorTheme, m_colors, IsEditMode()))
        return FALSE;
    ForEachThemedPart([index](auto& part) { part.SetColorTheme(index); });
    if (bRedraw)
        Redraw();
    return TRUE;
}

int CZUVILinearGaugeImpl::AddColorTheme(int sourceIndex)
{
    const int added = m_themes.Add(sourceIndex, m_colors);
    // The parts get 0 when the source index is out of range: with added at 3, a source of 1 stays
    // 1, while -1 or 3 becomes 0.
    const int source = sourceIndex >= 0 && sourceIndex < added ? sourceIndex : 0;
    ForEachThemedPart([source](auto& part) { part.AddColorTheme(source); });
    return added;
}

BOOL CZUVILinearGaugeImpl::RemoveColorTheme(int index)
{
    // The parts follow only after the gauge's own list has dropped the entry, which keeps the
    // indexes of all lists in step.
    if (!m_themes.Remove(index, m_nColorTheme))
        return FALSE;
    ForEachThemedPart([index](auto& part) { part.RemoveColorTheme(index); });
    return TRUE;
}

void CZUVILinearGaugeImpl::UpdateColorTheme()
{
    m_themes.Update(m_nColorTheme, m_colors);
    ForEachThemedPart([](auto& part) { part.UpdateColorTheme(); });
}

void CZUVILinearGaugeImpl::SetColorThemes(const std::vector<CZUVILinearGaugeColors>& themes)
{
    m_themes.Assign(themes);
    // The colours in use stay in m_colors until a theme is selected.
    m_nColorTheme = -1;
    // Parts without themes of their own keep their colours in every theme.
    const int count = int(themes.size());
    if (count > 0)
        ForEachThemedPart([count](auto& part) { part.SetColorThemeCount(count); });
}

void CZUVILinearGaugeImpl::SetColorThemeCount(int count)
{
    // When the list refuses the new count, the parts keep their lengths too.
    if (!m_themes.Resize(count, m_colors))
        return;
    ForEachThemedPart([count](auto& part) { part.SetColorThemeCount(count); });
}
