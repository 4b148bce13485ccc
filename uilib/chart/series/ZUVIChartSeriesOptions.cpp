// Options a series takes as a whole or per point: the chart hands every new series its default
// data-label and marker options through them.
#include "uilib/chart/series/ZUVIChartSeries.h"

#include "uilib/chart/model/ZUVIChartVisualObject.h"

namespace
{
// The format of the series (index -1) or the point's own one, made on demand; null for an index
// without a point, so that a bad index never restyles the whole series.
ZUVIChartFormatSeries* OptionsFormat(CZUVIChartSeries& series, int index)
{
    if (index < -1 || index >= series.GetDataPointCount() || (index >= 0 && series.IsLongDataMode()))
        return nullptr;
    return index < 0 ? &series.m_format : series.GetDataPointFormat(index, TRUE);
}
}  // namespace

void CZUVIChartSeries::SetDataLabelsShown(BOOL shown, int index)
{
    ZUVIChartFormatSeries* pFormat = OptionsFormat(*this, index);
    if (pFormat == nullptr)
        return;
    pFormat->m_dataLabel.m_options.m_bShown = shown;
    if (m_pChart != nullptr)
        m_pChart->SetDirty(TRUE, FALSE);
}

void CZUVIChartSeries::SetDataLabelAngle(double degrees, int index)
{
    ZUVIChartFormatSeries* pFormat = OptionsFormat(*this, index);
    if (pFormat == nullptr)
        return;
    pFormat->m_dataLabel.m_options.m_dblAngle = degrees;
    if (m_pChart != nullptr)
        m_pChart->SetDirty(TRUE, FALSE);
}

void CZUVIChartSeries::SetDataLabelConnectorLine(BOOL connector, int index)
{
    if (ZUVIChartFormatSeries* pFormat = OptionsFormat(*this, index))
        pFormat->m_dataLabel.m_options.m_bConnector = connector;
}

void CZUVIChartSeries::SetDataLabelBorder(BOOL border, int index)
{
    if (ZUVIChartFormatSeries* pFormat = OptionsFormat(*this, index))
        pFormat->m_dataLabel.m_options.m_bBorder = border;
}

void CZUVIChartSeries::SetMarkerOptions(const ZUVIChartMarkerOptions& options, int index)
{
    ZUVIChartFormatSeries* pFormat = OptionsFormat(*this, index);
    if (pFormat == nullptr)
        return;
    pFormat->m_marker.m_options = options;
    if (m_pChart != nullptr)
        m_pChart->SetDirty(TRUE, FALSE);
}
