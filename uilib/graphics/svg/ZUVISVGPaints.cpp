// How an element's paints become brushes while it draws (inherited, current colour, gradient
// references, opacities, the white alpha-pass copies), its stroke width and style, and the colour
// operations on the paints.
#include "uilib/graphics/svg/ZUVISVGBase.h"

#include "uilib/graphics/svg/ZUVISVGGradient.h"
#include "uilib/graphics/svg/ZUVISVGGroup.h"

namespace
{
// The stroke style's joins that a miter limit bounds.
constexpr int kStrokeJoinMiter = 0;
constexpr int kStrokeJoinMiterOrBevel = 3;

// On only while a mask's brush is looked up: a mask paints in its own colours in both passes.
BOOL s_bMaskBrush = FALSE;

BOOL IsUnset(const CZUVISVGBrush& brush)
{
    return brush.IsEmpty() && brush.m_strReference.IsEmpty();
}

// Rewrites an alpha-pass brush as the paint in white at the opacity, alpha folded in.
void MakeAlphaCopy(CZUVISVGBrush& target, const CZUVISVGBrush& paint, double opacity)
{
    target = paint;
    target.m_dblSavedOpacity = -1.;
    target.ConvertToWhite(opacity);
}
}  // namespace

void ZUVISVGSetMaskBrushLookup(BOOL bOn)
{
    s_bMaskBrush = bOn;
}

BOOL CZUVISVGBase::IsAlphaPass()
{
    for (CZUVISVGBase* pElement = this; pElement != nullptr; pElement = pElement->m_pParent)
    {
        if (const CZUVISVG* pDocument = DYNAMIC_DOWNCAST(CZUVISVG, pElement);
            pDocument != nullptr && pDocument->GetParent() == nullptr)
            return pDocument->m_bAlphaPass;
    }
    return FALSE;
}

CZUVISVGBrush& CZUVISVGBase::ResolvePaint(BOOL bFill, BOOL bUseDefault)
{
    CZUVISVGBrush* pBrush = bFill ? &m_brFill : &m_brStroke;
    if (IsUnset(*pBrush) && pBrush->m_nContext != CZUVISVGBrush::kNoContext && !pBrush->m_bIsNone)
    {
        // Outside a context the paint is none: the brush, unset, paints nothing.
        CZUVISVGBase* pContext = FindPaintContext();
        if (pContext == nullptr)
            return *pBrush;
        const BOOL bContextFill = pBrush->m_nContext == CZUVISVGBrush::kContextFill;
        return pContext->ResolvePaint(bContextFill, bContextFill);
    }
    if (IsUnset(*pBrush) && !pBrush->m_bIsNone)
    {
        if (pBrush->m_bIsCurrentColor)
            pBrush = &ResolveCurrentColor();
        else if (m_pParent != nullptr)
        {
            CZUVISVGBrush& inherited = m_pParent->ResolvePaint(bFill, FALSE);
            if (!IsUnset(inherited) || inherited.m_bIsNone)
                pBrush = &inherited;
        }
        if (IsUnset(*pBrush) && !pBrush->m_bIsNone && !pBrush->m_bIsCurrentColor && bFill && bUseDefault)
        {
            MaterializeDefaultFill();
            pBrush = &m_brFill;
        }
    }
    if (!pBrush->m_strReference.IsEmpty())
    {
        if (auto* pGradient = DYNAMIC_DOWNCAST(CZUVISVGGradient, FindDrawnElement(pBrush->m_strReference)))
            return pGradient->m_brGradient;
    }
    return *pBrush;
}

CZUVISVGBase* CZUVISVGBase::FindPaintContext()
{
    for (CZUVISVGBase* pElement = m_pParent; pElement != nullptr; pElement = pElement->m_pParent)
    {
        if (const auto* pMarker = DYNAMIC_DOWNCAST(CZUVISVGMarker, pElement); pMarker != nullptr)
            return pMarker->GetContext();
        if (pElement->IsKindOf(RUNTIME_CLASS(CZUVISVGUse)))
            return pElement;
    }
    return nullptr;
}

CZUVISVGBrush& CZUVISVGBase::ResolveCurrentColor()
{
    for (CZUVISVGBase* pElement = this; pElement != nullptr; pElement = pElement->m_pParent)
    {
        if (!IsUnset(pElement->m_brCurrentColor))
            return pElement->m_brCurrentColor;
    }
    // Without a "color" anywhere the current colour is the document's default, black.
    const CZUVISVG* pDocument = DYNAMIC_DOWNCAST(CZUVISVG, GetRoot());
    m_brCurrentColor.SetColor(pDocument != nullptr ? pDocument->m_colorDefault : CZUVIColor(0., 0., 0., 1.), 1.);
    return m_brCurrentColor;
}

CZUVISVGBrush& CZUVISVGBase::GetBrush(BOOL bFill, BOOL bUseDefault)
{
    CZUVISVGBrush& brush = ResolvePaint(bFill, bUseDefault);
    if (IsUnset(brush))
        return brush;
    const double opacity = bFill ? GetFillOpacity() : GetStrokeOpacity();
    if (IsAlphaPass() && !s_bMaskBrush)
    {
        std::unique_ptr<CZUVISVGBrush>& pAlpha = bFill ? m_pFillAlpha : m_pStrokeAlpha;
        pAlpha = std::make_unique<CZUVISVGBrush>();
        MakeAlphaCopy(*pAlpha, brush, opacity);
        return *pAlpha;
    }
    if (opacity >= 0.)
    {
        // Saved once, so that inherited and shared brushes get their own opacity back.
        if (brush.m_dblSavedOpacity < 0.)
            brush.m_dblSavedOpacity = brush.GetOpacity();
        brush.SetOpacity(opacity);
    }
    return brush;
}

void CZUVISVGBase::MaterializeDefaultFill()
{
    const CZUVISVG* pDocument = DYNAMIC_DOWNCAST(CZUVISVG, GetRoot());
    m_brFill.SetColor(pDocument != nullptr ? pDocument->m_colorDefault : CZUVIColor(0., 0., 0., 1.), 1.);
}

namespace
{
double CombineOpacity(double own, double opacity)
{
    if (own > 0. && opacity > 0.)
        return own * opacity;
    return own >= 0. ? own : opacity;
}
}  // namespace

double CZUVISVGBase::GetFillOpacity() const
{
    return GetPaintOpacity(&CZUVISVGBase::m_dblFillOpacity);
}

double CZUVISVGBase::GetStrokeOpacity() const
{
    return GetPaintOpacity(&CZUVISVGBase::m_dblStrokeOpacity);
}

double CZUVISVGBase::GetPaintOpacity(double CZUVISVGBase::*pOwn) const
{
    // An opacity drawn as a layer over the children is not handed down to their paints.
    const double opacity = CombineOpacity(this->*pOwn, IsOpacityLayer() ? -1. : m_dblOpacity);
    return opacity < 0. && m_pParent != nullptr ? m_pParent->GetPaintOpacity(pOwn) : opacity;
}

BOOL CZUVISVGBase::IsOpacityLayer() const
{
    return m_dblOpacity >= 0. && m_dblOpacity < 1. && IsKindOf(RUNTIME_CLASS(CZUVISVGGroup));
}

double CZUVISVGBase::GetStrokeWidth(BOOL bDefault) const
{
    if (m_dblStrokeWidth >= 0.)
        return m_dblStrokeWidth;
    if (m_pParent != nullptr)
        return m_pParent->GetStrokeWidth(bDefault);
    return bDefault ? 1. : m_dblStrokeWidth;
}

const CZUVIStrokeStyle* CZUVISVGBase::FindStrokeStyle() const
{
    for (const CZUVISVGBase* pElement = this; pElement != nullptr; pElement = pElement->m_pParent)
    {
        if (!pElement->m_strokeStyle.IsDefault())
            return &pElement->m_strokeStyle;
    }
    return nullptr;
}

double CZUVISVGBase::GetMiterLimit() const
{
    for (const CZUVISVGBase* pElement = this; pElement != nullptr; pElement = pElement->m_pParent)
    {
        if (pElement->m_dblMiterLimit >= 1.)
            return pElement->m_dblMiterLimit;
    }
    return kDefaultMiterLimit;
}

const CZUVIStrokeStyle* CZUVISVGBase::GetStrokeStyle(double width, BOOL& bCreated) const
{
    bCreated = FALSE;
    const CZUVIStrokeStyle* pStyle = FindStrokeStyle();
    const CZUVIStrokeStyle plain;
    const CZUVIStrokeStyle& found = pStyle != nullptr ? *pStyle : plain;
    const float miterLimit = float(GetMiterLimit());
    const BOOL bScaleDashes = width > 1. && (!found.GetDashes().IsEmpty() || found.GetDashOffset() != 0.f);
    // Only miter joins have a limit: the others keep the inherited style.
    const BOOL bMiter = found.GetLineJoin() == kStrokeJoinMiter || found.GetLineJoin() == kStrokeJoinMiterOrBevel;
    if (!bScaleDashes && (!bMiter || found.GetMiterLimit() == miterLimit))
        return pStyle;
    auto* pMade = new CZUVIStrokeStyle;
    CopySVGStrokeStyle(*pMade, found);
    pMade->SetMiterLimit(miterLimit);
    bCreated = TRUE;
    if (!bScaleDashes)
        return pMade;
    // The back-ends scale dashes by the line width.
    CArray<float, float> dashes;
    for (int i = 0; i < found.GetDashes().GetSize(); i++)
        dashes.Add(float(found.GetDashes()[i] / width));
    if (!dashes.IsEmpty())
        pMade->SetDashes(dashes);
    pMade->SetDashOffset(float(found.GetDashOffset() / width));
    return pMade;
}

CString CZUVISVGBase::GetFillRule() const
{
    if (!m_strFillRule.IsEmpty() || m_pParent == nullptr)
        return m_strFillRule;
    return m_pParent->GetFillRule();
}

CZUVITextFormat* CZUVISVGBase::GetTextFormat()
{
    for (CZUVISVGBase* pElement = this; pElement != nullptr; pElement = pElement->m_pParent)
    {
        if (!pElement->m_textFormat.GetFontFamily().IsEmpty() && pElement->m_textFormat.GetFontSize() != 0.f)
            return &pElement->m_textFormat;
    }
    CZUVISVG* pDocument = DYNAMIC_DOWNCAST(CZUVISVG, GetRoot());
    return pDocument != nullptr ? &pDocument->GetDefaultTextFormat() : nullptr;
}

BOOL CZUVISVGBase::DrawsDefaultFill() const
{
    // An unset fill under an ancestor's paint inherits that paint rather than the default black.
    for (const CZUVISVGBase* pElement = this; pElement != nullptr; pElement = pElement->m_pParent)
    {
        const CZUVISVGBrush& fill = pElement->m_brFill;
        if (!IsUnset(fill) || fill.m_bIsNone || fill.m_bIsCurrentColor)
            return FALSE;
    }
    return TRUE;
}

void CZUVISVGBase::ChangeColors(const ZUVISVGColorChange& operation)
{
    if (operation.bMaterializeDefaultFill && DrawsDefaultFill())
        MaterializeDefaultFill();
    // A current colour no "color" sets is drawn in the default colour, so it changes from that
    // one too, whether or not the element has been drawn yet.
    if (operation.bMaterializeDefaultFill && (m_brFill.m_bIsCurrentColor || m_brStroke.m_bIsCurrentColor))
        ResolveCurrentColor();
    operation.change(m_brStroke);
    operation.change(m_brFill);
    operation.change(m_brCurrentColor);
}

void CZUVISVGBase::MapColor(COLORREF from, COLORREF to, BOOL bKeepLightness)
{
    ChangeColors({[=](CZUVIBrush& brush) { brush.MapColor(from, to, bKeepLightness); }, from == 0});
}

void CZUVISVGBase::ReplaceColor(COLORREF from, COLORREF to)
{
    ChangeColors({[=](CZUVIBrush& brush) { brush.ReplaceColor(from, to); }, TRUE});
}

void CZUVISVGBase::InvertColors()
{
    // An unset fill is drawn black, so it becomes white.
    ChangeColors({[](CZUVIBrush& brush) { brush.Invert(); }, TRUE});
}

void CZUVISVGBase::GrayScale(double factor)
{
    ChangeColors({[=](CZUVIBrush& brush) { brush.MakeGrayscale(factor); }, FALSE});
}

void CZUVISVGBase::MakeLighter(double ratio)
{
    ChangeColors({[=](CZUVIBrush& brush) { brush.MakeLighter(ratio); }, TRUE});
}

void CZUVISVGBase::MakeDarker(double ratio)
{
    ChangeColors({[=](CZUVIBrush& brush) { brush.MakeDarker(ratio); }, TRUE});
}

void CZUVISVGBase::MakeMonochrome()
{
    ChangeColors({[](CZUVIBrush& brush) { brush.MakeMonochrome(); }, TRUE});
}

void CZUVISVGGroup::ChangeColors(const ZUVISVGColorChange& operation)
{
    CZUVISVGBase::ChangeColors(operation);
    for (int i = 0; i < GetChildCount(); i++)
        GetChild(i)->ChangeColors(operation);
}

void CZUVISVGGradient::ChangeColors(const ZUVISVGColorChange& operation)
{
    operation.change(m_brGradient);
    for (int i = 0; i < m_arStops.GetSize(); i++)
    {
        CZUVIBrush stop(m_arStops[i].m_Color);
        operation.change(stop);
        m_arStops[i].m_Color = stop.GetColor();
    }
}
