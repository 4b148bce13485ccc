// The tooltip a series shows for one of its points: its name over the point's axis labels.
#include "uilib/chart/series/ZUVIChartSeries.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/chart/axes/ZUVIChartAxis.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/core/globals/ZUVILocalResource.h"

namespace seriestooltip
{
// Returns the label by value so it can be used inside a Format call; the temporary lives until
// that whole call has finished.
CString AxisLabel(CZUVIChartAxis& axis, double value)
{
    CString text;
    axis.GetDisplayedLabel(value, text);
    return text;
}
}  // namespace seriestooltip
using namespace seriestooltip;

void CZUVIChartSeries::GetToolTipTitle(int index, CString& title)
{
    // The chart may supply the title itself; if it declines, anything it wrote is replaced by the
    // series name, or by the fallback name when that is empty.
    if (m_pChart == nullptr || !m_pChart->OnGetDataPointToolTipTitle(title, this, index))
        title = !GetName().IsEmpty() ? GetName() : m_strFallbackName;
}

BOOL CZUVIChartSeries::OnGetDataPointToolTip(int index, CString& title, CString& description)
{
    CZUVIChartAxis* pX = GetAxis(0);
    CZUVIChartAxis* pY = GetAxis(1);
    // Every path returns TRUE, even those that fill in nothing, so the result does not tell
    // whether there is text to show.
    if (pX == nullptr || pY == nullptr || index < 0 || index >= GetDataPointCount())
        return TRUE;
    const CZUVIChartValue y = GetDataPointValue(index, 0);
    if (y.IsEmpty())
        return TRUE;
    const CZUVIChartValue xValue = GetDataPointValue(index, 1);
    // On an axis that is not indexed, a point without X counts from 1: index 0 is labelled as 1.
    const double x = pX->IsIndexedMode() ? index : xValue.IsEmpty() ? index + 1. : xValue.GetValue();
    GetToolTipTitle(index, title);
    const CString yText = AxisLabel(*pY, y.GetValue());
    const CString xText = AxisLabel(*pX, x);
    // The title is already set at this point, so a chart that writes its own description still
    // keeps it.
    if (m_pChart != nullptr && m_pChart->OnGetDataPointToolTip(description, this, index, pX, pY, xText, yText))
        return TRUE;
    CZUVILocalResource libraryResources;
    CString format;
    const CZUVIChartValue second = GetDataPointValue(index, 3);
    const CZUVIChartValue z = GetDataPointValue(index, 2);
    CZUVIChartAxis* pZ = GetAxis(2);
    // The order matters: a second value wins over Z. Category 25 without a Z value or Z axis
    // matches no branch and leaves the description as it was.
    if ((m_nChartType == TypeRange || m_nCategory == 13) && !second.IsEmpty())
    {
        format.LoadString(IDS_ZUVI_CHART_TIP_BUBBLE);
        description.Format(format, LPCTSTR(xText), LPCTSTR(yText), LPCTSTR(AxisLabel(*pY, second.GetValue())));
    }
    else if (m_nCategory == 25 && !z.IsEmpty() && pZ != nullptr)
    {
        format.LoadString(IDS_ZUVI_CHART_TIP_XYZ);
        description.Format(format, LPCTSTR(xText), LPCTSTR(yText), LPCTSTR(AxisLabel(*pZ, z.GetValue())));
    }
    else if (m_nCategory != 25)
    {
        format.LoadString(IDS_ZUVI_CHART_TIP_XY);
        description.Format(format, LPCTSTR(xText), LPCTSTR(yText));
    }
    return TRUE;
}
