/*
 * Answers a hit test from the object's rectangle; an empty one is never hit.
 */
#include "uilib/chart/model/ZUVIChartObject.h"

IMPLEMENT_DYNAMIC(CZUVIChartObject, CObject)
IMPLEMENT_DYNAMIC(CZUVIChartBaseEffect, CObject)

BOOL CZUVIChartObject::HitTest(const CZUVIPoint& pt) const
{
    return !m_rect.IsRectEmpty() && m_rect.PtInRect(pt);
}
