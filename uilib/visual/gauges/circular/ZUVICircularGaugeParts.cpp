/*
 * Copies and resets the data objects behind a round gauge's scale and pointer. Both copy methods
 * stop on self-assignment, let the base class copy its part, then take their own fields if the
 * source turns out to be of the same class. The scale's tick and label arrays are a layout cache:
 * copying leaves them alone, and resetting the shape empties them.
 */
#include "uilib/visual/gauges/circular/ZUVICircularGaugeParts.h"

IMPLEMENT_DYNCREATE(CZUVICircularGaugeScale, CZUVIGaugeScaleObject)
IMPLEMENT_DYNCREATE(CZUVICircularGaugePointer, CZUVIGaugeDataObject)

void CZUVICircularGaugeScale::CopyFrom(const CZUVIGaugeScaleObject& src)
{
    if (&src == this)
        return;
    CZUVIGaugeScaleObject::CopyFrom(src);
    // The const_cast is there because the MFC downcast macro works on non-const pointers; the
    // source is only read.
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVICircularGaugeScale, const_cast<CZUVIGaugeScaleObject*>(&src));
    if (pSrc == nullptr)
        return;
    m_dblStartAngle = pSrc->m_dblStartAngle;
    m_dblFinishAngle = pSrc->m_dblFinishAngle;
    m_bRotateLabels = pSrc->m_bRotateLabels;
    m_bEquidistantLabels = pSrc->m_bEquidistantLabels;
    m_bIsClosed = pSrc->m_bIsClosed;
    m_bDrawLastTickMark = pSrc->m_bDrawLastTickMark;
    m_bAnimationThroughStart = pSrc->m_bAnimationThroughStart;
}

void CZUVICircularGaugeScale::ResetShape()
{
    CZUVIGaugeScaleObject::ResetShape();
    m_arTickMarksOuter.RemoveAll();
    m_arTickMarksInner.RemoveAll();
    m_arLabelRects.clear();
}

CZUVICircularGaugePointer::CZUVICircularGaugePointer(const CZUVIBrush& brFill, const CZUVIBrush& brOutline, int style,
                                                     double size, double width, BOOL bExtraLen)
    : m_dblSize(size), m_dblWidth(width), m_bExtraLen(bExtraLen), m_nStyle(style)
{
    // Same starting index as the default constructor, so both ways of building a pointer agree.
    m_nScale = -1;
    m_colors.m_brFill = brFill;
    m_colors.m_brOutline = brOutline;
}

void CZUVICircularGaugePointer::CopyFrom(const CZUVIVisualDataObject& src)
{
    if (&src == this)
        return;
    CZUVIGaugeDataObject::CopyFrom(src);
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVICircularGaugePointer, const_cast<CZUVIVisualDataObject*>(&src));
    if (pSrc == nullptr)
        return;
    m_dblSize = pSrc->m_dblSize;
    m_dblWidth = pSrc->m_dblWidth;
    m_bExtraLen = pSrc->m_bExtraLen;
    m_nStyle = pSrc->m_nStyle;
}
