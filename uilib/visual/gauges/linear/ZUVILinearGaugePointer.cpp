/*
 * Sets up a linear gauge's pointer from its brushes and shape settings, and copies one pointer's
 * state to another.
 */
#include "uilib/visual/gauges/linear/ZUVILinearGaugePointer.h"

IMPLEMENT_DYNCREATE(CZUVILinearGaugePointer, CZUVIGaugeDataObject)

CZUVILinearGaugePointer::CZUVILinearGaugePointer(const CZUVIBrush& brFill, const CZUVIBrush& brOutline, int style,
                                                 double size, double width, int position)
    : m_dblSize(size), m_dblWidth(width), m_nStyle(style), m_nPosition(position)
{
    m_nScale = -1;
    m_colors.m_brFill = brFill;
    m_colors.m_brOutline = brOutline;
}

void CZUVILinearGaugePointer::CopyFrom(const CZUVIVisualDataObject& src)
{
    if (&src == this)
        return;
    CZUVIGaugeDataObject::CopyFrom(src);
    // The base part is already copied by now. A source of another type stops here, so this pointer
    // keeps its own size, width, style and position.
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVILinearGaugePointer, const_cast<CZUVIVisualDataObject*>(&src));
    if (pSrc == nullptr)
        return;
    m_dblSize = pSrc->m_dblSize;
    m_dblWidth = pSrc->m_dblWidth;
    m_nStyle = pSrc->m_nStyle;
    m_nPosition = pSrc->m_nPosition;
}
