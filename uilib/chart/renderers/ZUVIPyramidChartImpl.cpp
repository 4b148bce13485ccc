/*
 * Draws pyramid and funnel sections, hit tests them and places their labels. The series must have
 * laid out its screen points first: GetSection reads from them the rectangle of the body and the
 * section's top and bottom within it, and the methods that need a section give up when they are
 * absent. Drawing passes these values to the graphics manager, while CalcSectionShape works out
 * the resulting outline again for hit tests and label anchors. A change to how the bodies are
 * drawn therefore has to be matched in both CalcSectionShape methods.
 */
#include "uilib/chart/renderers/ZUVIPyramidChartImpl.h"

#include "uilib/chart/legend/ZUVIChartLegendVisualObject.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/types/ZUVIPolygonMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

IMPLEMENT_DYNCREATE(CZUVIPyramidChartImpl, CZUVIPercentChartImpl)
IMPLEMENT_DYNCREATE(CZUVIFunnelChartImpl, CZUVIPyramidChartImpl)

namespace
{
// Null for a null series or one of another kind. Funnel series derive from the pyramid series, so
// they pass as well.
const CZUVIChartPyramidSeries* PyramidSeriesOf(const CZUVIChartSeries* pSeries)
{
    return pSeries != nullptr && pSeries->IsKindOf(RUNTIME_CLASS(CZUVIChartPyramidSeries))
               ? static_cast<const CZUVIChartPyramidSeries*>(pSeries)
               : nullptr;
}

// How far the rotation moves the base's front corner sideways from the middle, at most half the
// width. A width of 200 turned by 30 degrees gives .5 * 100 = 50.
double PyramidRotationShift(const CZUVIChartPyramidSeries& series, double width)
{
    return std::sin(series.m_dblRotation * std::numbers::pi / 180.) * width / 2.;
}
}  // namespace

// The offsets are not a position: x is the section's top and y its bottom, both measured down from
// the top of inner. On FALSE the two results are left untouched.
BOOL CZUVIPyramidChartImpl::GetSection(const CZUVIChartSeries& series, int index, CZUVIRect& inner, CZUVIPoint& offsets)
{
    if (series.GetDataPointScreenPointCount(index) <= CZUVIChartPyramidSeries::InnerBottomRight)
        return FALSE;
    const CZUVIPoint topLeft = series.GetDataPointScreenPoint(index, CZUVIChartPyramidSeries::InnerTopLeft);
    const CZUVIPoint bottomRight = series.GetDataPointScreenPoint(index, CZUVIChartPyramidSeries::InnerBottomRight);
    inner = CZUVIRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    offsets = series.GetDataPointScreenPoint(index, CZUVIChartPyramidSeries::SectionOffsets);
    return TRUE;
}

double CZUVIPyramidChartImpl::GetDepth(const CZUVIChartPyramidSeries& series, const CZUVIRect& inner) const
{
    // The depth is a percentage of the body's height: 200 high at 10 percent gives 20. Flat charts
    // have none.
    return Is3D() ? inner.Height() * series.m_nDepthPercent / 100. : 0.;
}

void CZUVIPyramidChartImpl::OnCalcScreenPosition(CZUVIChartDataPoint* pPoint, const CZUVIRect&,
                                                 CZUVIChartSeries* pSeries, int index)
{
    if (pPoint == nullptr || pSeries == nullptr)
        return;
    CZUVIRect inner;
    CZUVIPoint offsets;
    // The rectangle takes the body's full width, not the section's slanting sides. With inner.top
    // at 50 and offsets 20 and 60 it runs from 70 to 110. A point without a layout gets an empty
    // one, so no old rectangle stays behind.
    pPoint->m_rectScreen = GetSection(*pSeries, index, inner, offsets)
                               ? CZUVIRect(inner.left, inner.top + offsets.x, inner.right, inner.top + offsets.y)
                               : CZUVIRect();
}

void CZUVIPyramidChartImpl::OnDrawSection(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries, int index)
{
    const CZUVIChartPyramidSeries* pPyramid = PyramidSeriesOf(pSeries);
    CZUVIRect inner;
    CZUVIPoint offsets;
    PointLook look;
    if (pGM == nullptr || pPyramid == nullptr || !GetSection(*pSeries, index, inner, offsets) ||
        !GetPointLook(pSeries, index, look))
        return;
    if (!Is3D())
    {
        pGM->DrawPyramidEx(inner, look.fill, look.line, offsets.x, offsets.y, look.width, look.pStyle);
        return;
    }
    // The side is darkened more than the top, and the front keeps the plain fill, which sets the
    // faces apart.
    CZUVIBrush side(look.fill);
    side.MakeDarker(.3);
    CZUVIBrush top(look.fill);
    top.MakeDarker(.1);
    pGM->Draw3DPyramidEx(inner, GetDepth(*pPyramid, inner), look.fill, side, look.line,
                         PyramidRotationShift(*pPyramid, inner.Width()), offsets.x, offsets.y, pPyramid->m_bCircular,
                         top, look.width, look.pStyle);
}

void CZUVIFunnelChartImpl::OnDrawFunnelSection(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries, int index)
{
    const auto* pFunnel = DYNAMIC_DOWNCAST(CZUVIChartFunnelSeries, pSeries);
    CZUVIRect inner;
    CZUVIPoint offsets;
    PointLook look;
    if (pGM == nullptr || pFunnel == nullptr || !GetSection(*pSeries, index, inner, offsets) ||
        !GetPointLook(pSeries, index, look))
        return;
    if (!Is3D())
    {
        pGM->DrawFunnelEx(inner, pFunnel->GetNeckHeight(), pFunnel->GetNeckWidth(), look.fill, look.line, offsets.x,
                          offsets.y, look.width, look.pStyle);
        return;
    }
    // The funnel has one shaded face, the top; its body is drawn with the plain fill.
    CZUVIBrush top(look.fill);
    top.MakeDarker(.2);
    pGM->Draw3DFunnelEx(inner, GetDepth(*pFunnel, inner), pFunnel->GetNeckHeight(), pFunnel->GetNeckWidth(), look.fill,
                        look.line, offsets.x, offsets.y, pFunnel->m_bCircular, top, look.width, look.pStyle);
}

// Builds the section's outline as a polygon, the rims of a circular body as ellipses, and the two
// points at the sides where labels attach. The previous contents of shape are replaced.
BOOL CZUVIPyramidChartImpl::CalcSectionShape(const CZUVIChartPyramidSeries& series, int index,
                                             SectionShape& shape) const
{
    CZUVIRect inner;
    CZUVIPoint offsets;
    if (!GetSection(series, index, inner, offsets))
        return FALSE;
    // As the graphics manager draws the body: a depth of 4 or less leaves flat faces.
    double d = GetDepth(series, inner);
    // The limits keep at least 2 units of body width after the depth is taken off both sides: 100
    // wide and 300 high with depth 60 gives min(60, 149, 49) = 49 and u = 2. In a tiny body a
    // limit can fall below zero, which the next test turns into flat.
    if (d >= 1.)
        d = std::min({d, inner.Height() / 2. - 1., inner.Width() / 2. - 1.});
    if (d <= 4.)
        d = 0.;
    const double top = inner.top;
    // The depth is taken from the bottom and from both sides, so u is the width of the base and c
    // its middle.
    const double bodyBottom = inner.bottom - d;
    const double u = inner.Width() - 2. * d;
    const double c = inner.left + d + u / 2.;
    const double v = d > 0. ? std::clamp(PyramidRotationShift(series, u), -u / 2., u / 2.) : 0.;
    // Turning a square base brings its front corner nearer to one side and flattens the visible
    // depth: u = 100, v = 25 and d = 20 give 20 * 25 / 50 = 10. A round base looks the same from
    // each side and keeps d.
    const double depthAtBase = v == 0. || series.m_bCircular || u <= 0. ? d : d * (u / 2. - std::abs(v)) / (u / 2.);
    const double bodyHeight = bodyBottom - top;
    // The share of the body's height reached at y, 0 at the tip and 1 at the base. Widths and
    // depths grow in proportion to it; a body without height gives 0 and avoids the division.
    const auto f = [&](double y) { return bodyHeight > 0. ? (y - top) / bodyHeight : 0.; };
    const double y0 = top + std::max(offsets.x, 0.);
    // A negative bottom offset stands for the bottom of the body.
    const double y1 = offsets.y < 0. ? bodyBottom : top + offsets.y;
    // The side corners lie half the local depth above the front corner. With top 0, body height
    // 200, u = 100 and depth 20, a section from 100 to 200 gets a = 95 and b = 190, with half
    // widths h0 = 25 and h1 = 50.
    const double a = y0 - f(y0) * depthAtBase / 2.;
    const double b = y1 - f(y1) * depthAtBase / 2.;
    const double h0 = f(y0) * u / 2.;
    const double h1 = f(y1) * u / 2.;
    CZUVIPointsArray& polygon = shape.polygon;
    polygon.RemoveAll();
    shape.rims.clear();
    // A section that starts at the top has the tip as its single upper corner.
    const BOOL apex = offsets.x <= 0.;
    if (apex)
        polygon.Add(CZUVIPoint(c, top));
    else
        polygon.Add(CZUVIPoint(c - h0, a));
    // The back corner of the cut top, shifted to the side opposite the front corner and a full
    // local depth higher.
    if (!apex && d > 0. && !series.m_bCircular)
        polygon.Add(CZUVIPoint(c - f(y0) * v, y0 - f(y0) * depthAtBase));
    if (!apex)
        polygon.Add(CZUVIPoint(c + h0, a));
    // The corners must follow the outline or the polygon would cross itself. From the tip it goes
    // down the left side, past the front corner and to the right; a cut top ends at its right
    // corner, so there the base is walked from right to left.
    if (apex && d > 0. && !series.m_bCircular)
    {
        polygon.Add(CZUVIPoint(c - h1, b));
        polygon.Add(CZUVIPoint(c + f(y1) * v, y1));
        polygon.Add(CZUVIPoint(c + h1, b));
    }
    else
    {
        polygon.Add(CZUVIPoint(c + h1, b));
        if (d > 0. && !series.m_bCircular)
            polygon.Add(CZUVIPoint(c + f(y1) * v, y1));
        polygon.Add(CZUVIPoint(c - h1, b));
    }
    // The polygon joins the side corners with straight lines, so the ellipses add the round parts
    // that bulge beyond them. A tip has no upper rim.
    if (d > 0. && series.m_bCircular)
    {
        if (!apex)
            shape.rims.emplace_back(CZUVIPoint(c, a), h0, f(y0) * depthAtBase / 2.);
        shape.rims.emplace_back(CZUVIPoint(c, b), h1, f(y1) * depthAtBase / 2.);
    }
    const double middle = (a + b) / 2.;
    // The middle of each slanting edge, where the half width is the mean of both ends: 25 and 50
    // give 37.5 from c.
    shape.left = CZUVIPoint(c - (h0 + h1) / 2., middle);
    shape.right = CZUVIPoint(c + (h0 + h1) / 2., middle);
    return TRUE;
}

BOOL CZUVIFunnelChartImpl::CalcSectionShape(const CZUVIChartPyramidSeries& series, int index, SectionShape& shape) const
{
    const auto* pFunnel = series.IsKindOf(RUNTIME_CLASS(CZUVIChartFunnelSeries))
                              ? static_cast<const CZUVIChartFunnelSeries*>(&series)
                              : nullptr;
    CZUVIRect inner;
    CZUVIPoint offsets;
    // The height is a divisor below, so a body without height has no shape.
    if (pFunnel == nullptr || !GetSection(series, index, inner, offsets) || inner.Height() <= 0.)
        return FALSE;
    // As the graphics manager draws it: depth shrinks the body by half of it at top and bottom.
    const double d = GetDepth(series, inner);
    const double upper = d >= 1. ? inner.top + d / 2. : inner.top;
    const double lower = d >= 1. ? inner.bottom - d / 2. : inner.bottom;
    // Offsets and neck were measured on the full height and are scaled to the shrunken body. With
    // height 200 and depth 20 the scale is .9, and offset 100 lies 10 + 90 = 100 below inner.top.
    const double scale = (lower - upper) / inner.Height();
    const double yTop = upper + offsets.x * scale;
    const double yBottom = upper + offsets.y * scale;
    const double neckTop = lower - std::min(pFunnel->GetNeckHeight(), inner.Height()) * scale;
    const double neckHalf = std::min(pFunnel->GetNeckWidth(), inner.Width()) / 2.;
    const double c = (inner.left + inner.right) / 2.;
    const auto halfWidth = [&](double y)
    {
        // From the neck down the width is constant. A neck that fills the whole body also ends
        // here, before the division by neckTop - upper.
        if (y >= neckTop || neckTop <= upper)
            return neckHalf;
        // The sides close in evenly from the full width to the neck: width 100 and neck 20 give 50
        // - 40 * .5 = 30 halfway down.
        return inner.Width() / 2. - (inner.Width() / 2. - neckHalf) * (y - upper) / (neckTop - upper);
    };
    CZUVIPointsArray& polygon = shape.polygon;
    polygon.RemoveAll();
    shape.rims.clear();
    polygon.Add(CZUVIPoint(c - halfWidth(yTop), yTop));
    polygon.Add(CZUVIPoint(c + halfWidth(yTop), yTop));
    // Such a section bends where the slope meets the neck and needs a further corner on each side;
    // otherwise four corners are enough.
    const BOOL reachesNeck = yTop < neckTop && yBottom > neckTop;
    if (reachesNeck)
        polygon.Add(CZUVIPoint(c + neckHalf, neckTop));
    polygon.Add(CZUVIPoint(c + halfWidth(yBottom), yBottom));
    polygon.Add(CZUVIPoint(c - halfWidth(yBottom), yBottom));
    if (reachesNeck)
        polygon.Add(CZUVIPoint(c - neckHalf, neckTop));
    if (d >= 1. && series.m_bCircular)
    {
        const double height = lower - upper;
        // The rims grow from the top to half the depth at the bottom but are at least 5 high: with
        // depth 20 the lower end has 10, and halfway or above it is 5.
        shape.rims.emplace_back(CZUVIPoint(c, yTop), halfWidth(yTop), std::max(5., d / 2. * (yTop - upper) / height));
        shape.rims.emplace_back(CZUVIPoint(c, yBottom), halfWidth(yBottom),
                                std::max(5., d / 2. * (yBottom - upper) / height));
    }
    // A section in or reaching into the neck hangs its labels on the neck.
    const double middle = (yTop + yBottom) / 2.;
    const double half = middle >= neckTop || reachesNeck ? neckHalf : (halfWidth(yTop) + halfWidth(yBottom)) / 2.;
    // When the middle is still above the neck, the neck's half width would put the anchor inside
    // the body, so the anchor moves down to the top of the neck, where it lies on the outline.
    const double y = reachesNeck && middle < neckTop ? neckTop : middle;
    shape.left = CZUVIPoint(c - half, y);
    shape.right = CZUVIPoint(c + half, y);
    return TRUE;
}

CZUVIPoint CZUVIPyramidChartImpl::GetDataPointAnchor(const CZUVIChartSeries* pSeries, int index) const
{
    const CZUVIChartPyramidSeries* pPyramid = PyramidSeriesOf(pSeries);
    const ZUVIChartFormatSeries* pFormat = pPyramid != nullptr ? pPyramid->GetDataPointFormat(index) : nullptr;
    if (pFormat == nullptr)
        return CZUVIPoint();
    const ZUVIChartDataLabelOptions& label = pFormat->m_dataLabel.m_options;
    SectionShape shape;
    // Positions other than 0 and 4 anchor at the middle of the screen rectangle, which
    // OnCalcScreenPosition must have set before. The two outside positions anchor on the section's
    // edge, on the side that the label's angle selects.
    if (label.m_nPosition != 0 && label.m_nPosition != 4)
    {
        const CZUVIRect rect = pPyramid->GetDataPointScreenRect(index);
        return CZUVIPoint((rect.left + rect.right) / 2., (rect.top + rect.bottom) / 2.);
    }
    if (!CalcSectionShape(*pPyramid, index, shape))
        return CZUVIPoint();
    return CZUVIChartPyramidSeries::IsLabelOnRight(pPyramid->GetDataLabelAngle(index)) ? shape.right : shape.left;
}

void CZUVIPyramidChartImpl::OnCalcDataLabelPosition(CZUVIGraphicsManager* pGM, const CZUVIRect& plot,
                                                    CZUVIChartSeries* pSeries, int index)
{
    const CZUVIChartPyramidSeries* pPyramid = PyramidSeriesOf(pSeries);
    DataLabelBasis basis;
    if (pPyramid == nullptr || !PrepareDataLabel(pGM, plot, pSeries, index, basis))
        return;
    const int position = basis.pFormat->m_dataLabel.m_options.m_nPosition;
    // Positions 2 and 3 lie inside the section and 0 and 4 beside it; the rest are left to the
    // base class.
    if (position != 0 && position != 2 && position != 3 && position != 4)
    {
        CZUVIPercentChartImpl::OnCalcDataLabelPosition(pGM, plot, pSeries, index);
        return;
    }
    const double w = basis.size.cx;
    const double h = basis.size.cy;
    const double distance = pPyramid->GetDataLabelDistance(index);
    const CZUVIRect section = Normalized(basis.rectPoint);
    if (position == 2 || position == 3)
    {
        const double centreX = (section.left + section.right) / 2.;
        // Inside, the distance is a percentage of the section's height: 10 in a section 80 high
        // leaves 8 above the label for position 2, or 8 below it for position 3, where the label's
        // height is taken off as well to get its top.
        const double top = position == 2 ? section.top + section.Height() * distance / 100.
                                         : section.bottom - section.Height() * distance / 100. - h;
        CZUVIRect rect(centreX - w / 2., top, centreX + w / 2., top + h);
        FitRectInside(section, rect, TRUE, TRUE);
        FinishDataLabel(pSeries, index, rect, CZUVIPoint((rect.left + rect.right) / 2., (rect.top + rect.bottom) / 2.));
        return;
    }
    const BOOL right = CZUVIChartPyramidSeries::IsLabelOnRight(pPyramid->GetDataLabelAngle(index));
    const CZUVIPoint& anchor = basis.anchor;
    // Outside, the distance is a plain length from the anchor. On the left the label's width is
    // subtracted too, so that its right edge faces the body.
    double left = right ? anchor.x + distance : anchor.x - distance - w;
    if (pPyramid->m_bAlignedLabels)
    {
        // The column the series' geometry left free beside the body.
        const CZUVIRect cell = Normalized(pPyramid->GetAxesBoundingRect());
        // Aligned labels share one left edge per side. On the right the widest label sets it, so
        // that this one still fits before the cell's edge; the height still follows the anchor.
        left = right ? cell.right - distance - pPyramid->GetMaxDataLabelSize().cx : cell.left + distance;
    }
    FinishDataLabel(pSeries, index, CZUVIRect(left, anchor.y - h / 2., left + w, anchor.y + h / 2.), anchor);
}

BOOL CZUVIPyramidChartImpl::HitTestDataPoint(const CZUVIPoint& point, CZUVIChartSeries* pSeries, int index) const
{
    const CZUVIChartPyramidSeries* pPyramid = PyramidSeriesOf(pSeries);
    // Other series are tested against the point's screen rectangle.
    if (pPyramid == nullptr)
        return CZUVIPercentChartImpl::HitTestDataPoint(point, pSeries, index);
    const CZUVIChartDataPoint* pPoint = pPyramid->GetDataPointAt(index);
    SectionShape shape;
    // A point whose values are all empty can't be hit, even if it has a layout.
    if (pPoint == nullptr || IsAllEmpty(pPoint->GetValues()) || !CalcSectionShape(*pPyramid, index, shape))
        return FALSE;
    if (IsPointInPointsArray(shape.polygon, point))
        return TRUE;
    return std::any_of(shape.rims.begin(), shape.rims.end(),
                       [&point](const CZUVIEllipse& rim) {
                           // A rim without width or height encloses nothing and is passed over.
                           return rim.radiusX > 0. && rim.radiusY > 0. &&
                                  IsPointInEllipse(rim.point, rim.radiusX, rim.radiusY, point);
                       });
}

void CZUVIPyramidChartImpl::OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartFormatSeries&,
                                            CZUVIChartSeries* pSeries, int index)
{
    // The key is a plain rectangle drawn for the given point, not a small pyramid.
    if (m_pChart != nullptr)
        m_pChart->OnDrawSeriesRect(pGM, rect, pSeries, index, 8);
}

void CZUVIPyramidChartImpl::OnDrawLegendEntryKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                                 ZUVIChartLegendCellFormat& format, CZUVIChartSeries*)
{
    // The key of a separate legend entry takes its fill and line from the entry's own format, not
    // from a point of the series.
    if (m_pChart != nullptr)
        m_pChart->OnDrawChartRect(pGM, rect, &format.m_brKeyFill, &format.m_keyLine.m_brLine,
                                  format.m_keyLine.GetScaledWidth(), &format.m_keyLine.m_strokeStyle);
}
