/*
 * Paints a filled and outlined rectangle, with square or rounded corners, on top of the shared
 * behaviour of the static gauge base. The setters only store unscaled sizes and the stroke style,
 * and redraw on request. OnDraw reads them on its next pass and applies the current scale ratio
 * there, so a change of scale needs no stored value updated.
 */
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/visual/gauges/indicators/ZUVIStaticGaugeImpl.h"

IMPLEMENT_DYNCREATE(CZUVIStaticFrameImpl, CZUVIStaticGaugeImpl)

CZUVIStaticFrameImpl::CZUVIStaticFrameImpl(CZUVIVisualContainer* pContainer) : CZUVIStaticGaugeImpl(pContainer)
{
    m_colors.m_brOutline.SetColor(CZUVIColor(0., 0., 0., 1.), 1.);
}

void CZUVIStaticFrameImpl::CopyFrom(const CZUVIBaseVisualObject& src)
{
    // The base copies colours, themes and flash settings first. A source of another class fails
    // the cast, so only that shared part is taken over from it.
    CZUVIStaticGaugeImpl::CopyFrom(src);
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIStaticFrameImpl, const_cast<CZUVIBaseVisualObject*>(&src));
    if (pSrc == nullptr || pSrc == this)
        return;
    m_strokeStyle = pSrc->m_strokeStyle;
    m_dblFrameWidth = pSrc->m_dblFrameWidth;
    m_dblCornerRadius = pSrc->m_dblCornerRadius;
}

void CZUVIStaticFrameImpl::SetStrokeStyle(const CZUVIStrokeStyle& style, BOOL bRedraw)
{
    m_strokeStyle = style;
    if (bRedraw)
        Redraw();
}

void CZUVIStaticFrameImpl::SetFrameWidth(double width, BOOL bRedraw)
{
    m_dblFrameWidth = width;
    if (bRedraw)
        Redraw();
}

void CZUVIStaticFrameImpl::SetCornerRadius(double radius, BOOL bRedraw)
{
    m_dblCornerRadius = radius;
    if (bRedraw)
        Redraw();
}

void CZUVIStaticFrameImpl::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect&, DWORD drawFlags)
{
    if (pGM == nullptr || !CanDraw(drawFlags))
        return;
    const CZUVIRect rect = GetDrawRect();
    const double ratio = GetScaleRatioMid();
    // Width and radius are kept unscaled: a frame width of 2 at a ratio of 1.5 is drawn 3 wide.
    const double width = m_dblFrameWidth * ratio;
    const CZUVIStrokeStyle* pStyle = m_strokeStyle.IsDefault() ? nullptr : &m_strokeStyle;
    // Plain GDI draws hard edges: a second outline one unit in closes the gaps of thin lines.
    const BOOL bSecondOutline = pGM->GetType() == CZUVIGraphicsManager::kGDI;
    // One scaled unit in on each side: at a ratio of 1 a rectangle from 0 to 100 gives 1 to 99.
    const CZUVIRect inner(rect.left + m_sizeScaleRatio.cx, rect.top + m_sizeScaleRatio.cy,
                          rect.right - m_sizeScaleRatio.cx, rect.bottom - m_sizeScaleRatio.cy);
    if (m_dblCornerRadius > 0.)
    {
        const double radius = m_dblCornerRadius * ratio;
        const CZUVIRoundedRect rounded(rect, radius, radius);
        // The fill goes first, since it would otherwise cover the inner half of the outline.
        pGM->FillRoundedRectangle(rounded, m_colors.m_brFill);
        pGM->DrawRoundedRectangle(rounded, m_colors.m_brOutline, width, pStyle);
        if (bSecondOutline)
            pGM->DrawRoundedRectangle(CZUVIRoundedRect(inner, radius, radius), m_colors.m_brOutline, width, pStyle);
    }
    else
    {
        pGM->FillRectangle(rect, m_colors.m_brFill);
        pGM->DrawRectangle(rect, m_colors.m_brOutline, width, pStyle);
        if (bSecondOutline)
            pGM->DrawRectangle(inner, m_colors.m_brOutline, width, pStyle);
    }
    SetDirty(FALSE, FALSE);
}
