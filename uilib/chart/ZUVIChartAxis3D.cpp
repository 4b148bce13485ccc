// An axis of a 3-D chart: its end points on the view's box.
#include "uilib/chart/ZUVIChartAxis.h"

#include "uilib/chart/ZUVIChartDiagram3D.h"
#include "uilib/chart/ZUVIChartVisualObject.h"

double CZUVIChartAxis::ModelCoordinate(const CZUVIPoint& pt) const
{
    if (GetDimension() == 2)
        return pt.z;
    return IsVertical() ? pt.y : pt.x;
}

void CZUVIChartAxis::CalcAxisPosition3D()
{
    CZUVIChartDiagram3D* pDiagram = m_pChart != nullptr ? m_pChart->GetDiagram3D() : nullptr;
    if (pDiagram == nullptr || !m_pChart->IsChart3D())
        return;
    // The box's edges carry the keys 0 (values), 2 (categories) and 4 (depth).
    const int key = GetDimension() * 2;
    CZUVIPoint start, end;
    if (!pDiagram->GetAxisModelLine(key, start, end))
        return;
    m_ptModelStart = start;
    m_ptModelEnd = end;
    m_bModelPlaced = TRUE;
    m_ptStart = pDiagram->ProjectPoint(start);
    m_ptEnd = pDiagram->ProjectPoint(end);
}
