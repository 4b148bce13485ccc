#include "uilib/graphics/ZUVISVGGradient.h"

#include "uilib/graphics/ZUVISVGColorParser.h"
#include "uilib/graphics/ZUVISVGSettings.h"
#include "uilib/graphics/ZUVISVGStyle.h"
#include "uilib/graphics/ZUVISVGTokens.h"

IMPLEMENT_DYNCREATE(CZUVISVGGradient, CZUVISVGBase)
IMPLEMENT_DYNCREATE(CZUVISVGLinearGradient, CZUVISVGGradient)
IMPLEMENT_DYNCREATE(CZUVISVGRadialGradient, CZUVISVGGradient)

namespace
{
CString ReadHref(CZUVIXmlElement& node)
{
    CString href = ReadAttributeText(node, L"xlink:href");
    if (href.IsEmpty())
        href = ReadAttributeText(node, L"href");
    return href.IsEmpty() ? href : href.Mid(1);
}

CZUVIBrushGradientPoint ReadGradientPoint(CZUVIXmlElement& node, LPCWSTR x, LPCWSTR y, double defaultX, double defaultY,
                                          int& bAbsoluteX, int& bAbsoluteY)
{
    CZUVIBrushGradientPoint point;
    point.x = ReadNumberAttribute(node, x, defaultX, &bAbsoluteX, TRUE);
    point.y = ReadNumberAttribute(node, y, defaultY, &bAbsoluteY, TRUE);
    return point;
}
}  // namespace

CZUVISVGGradient::CZUVISVGGradient(CZUVISVGBase* pParent, CZUVIXmlElement& node) : CZUVISVGBase(pParent, node)
{
    const CString href = ReadHref(node);
    if (!href.IsEmpty())
        m_pBaseGradient = DYNAMIC_DOWNCAST(CZUVISVGGradient, FindReference(pParent, href));
    ReadTransform(node, L"gradientTransform", FALSE);
    m_bUserSpace = IsSVGUserSpaceUnits(ReadAttributeText(node, L"gradientUnits")) ? 1 : 0;
    m_nSpreadMethod = ParseSVGSpreadMethod(ReadAttributeText(node, L"spreadMethod"));
    if (ReadStops(node, m_arStops) == 0)
    {
        // Earlier gradients only, so the chain cannot loop; its length is bounded by the budget.
        for (const CZUVISVGGradient* pBase = m_pBaseGradient; pBase != nullptr; pBase = pBase->m_pBaseGradient)
        {
            if (pBase->m_arStops.GetSize() > 0)
            {
                m_arStops.Copy(pBase->m_arStops);
                break;
            }
        }
    }
}

int CZUVISVGGradient::ReadStops(CZUVIXmlElement& node, CZUVIBrushGradientStops& stops)
{
    stops.RemoveAll();
    CZUVIXmlNodeList childNodes;
    node.GetChildNodes(childNodes);
    CZUVIXmlElement child;
    while (childNodes.GetNextItem(child))
    {
        CString name;
        if (!child.GetName(name) || name != L"stop")
            continue;
        const CString style = ReadAttributeText(child, L"style");
        CString color = style.IsEmpty() ? CString() : CZUVISVGStyle::GetProperty(style, L"stop-color");
        CString opacity = style.IsEmpty() ? CString() : CZUVISVGStyle::GetProperty(style, L"stop-opacity");
        if (color.IsEmpty())
            color = ReadAttributeText(child, L"stop-color");
        if (opacity.IsEmpty())
            opacity = ReadAttributeText(child, L"stop-opacity");
        const CZUVIColor parsed = ParseSVGColor(color);
        CZUVIBrushGradientStop stop;
        stop.m_Color = CZUVIColor(parsed.r, parsed.g, parsed.b, ParseNumber(opacity, 1.));
        const CString offset = ReadAttributeText(child, L"offset");
        stop.m_dblOffset = ParseNumber(offset, 0.) * (offset.Find(L'%') >= 0 ? .01 : 1.);
        stops.Add(stop);
    }
    return int(stops.GetSize());
}

void CZUVISVGGradient::CopyFrom(const CZUVISVGBase& source)
{
    CZUVISVGBase::CopyFrom(source);
    const CZUVISVGGradient& gradient = static_cast<const CZUVISVGGradient&>(source);
    m_brGradient = gradient.m_brGradient;
    m_arStops.Copy(gradient.m_arStops);
    m_bUserSpace = gradient.m_bUserSpace;
    m_nSpreadMethod = gradient.m_nSpreadMethod;
    m_pBaseGradient = nullptr;
}

CZUVISVGLinearGradient::CZUVISVGLinearGradient(CZUVISVGBase* pParent, CZUVIXmlElement& node)
    : CZUVISVGGradient(pParent, node)
{
    int absolute[4] = {};
    CZUVIBrushGradientPoint start = ReadGradientPoint(node, L"x1", L"y1", 0., 0., absolute[0], absolute[1]);
    CZUVIBrushGradientPoint end = ReadGradientPoint(node, L"x2", L"y2", 100., 0., absolute[2], absolute[3]);
    if (m_bUserSpace)
    {
        const auto place = [](CZUVIBrushGradientPoint& point, int bAbsoluteX, int bAbsoluteY)
        {
            point.m_bIsAbsolute = (bAbsoluteX || bAbsoluteY) && !(point.x == 0. && point.y == 0.);
            if (!point.m_bIsAbsolute)
                return;
            point.x *= bAbsoluteX ? 1. : .01;
            point.y *= bAbsoluteY ? 1. : .01;
        };
        place(start, absolute[0], absolute[1]);
        place(end, absolute[2], absolute[3]);
    }
    m_brGradient.SetLinearGradient(m_arStops, start, end, m_arTransforms, m_nSpreadMethod);
}

CZUVISVGRadialGradient::CZUVISVGRadialGradient(CZUVISVGBase* pParent, CZUVIXmlElement& node)
    : CZUVISVGGradient(pParent, node)
{
    int centreX = 0;
    int centreY = 0;
    CZUVIBrushGradientPoint centre = ReadGradientPoint(node, L"cx", L"cy", 50., 50., centreX, centreY);
    centre.m_bIsAbsolute = centreX && centreY && !(centre.x == 0. && centre.y == 0.);
    int focusX = centre.m_bIsAbsolute;
    int focusY = centre.m_bIsAbsolute;
    CZUVIBrushGradientPoint focus = ReadGradientPoint(node, L"fx", L"fy", centre.x, centre.y, focusX, focusY);
    focus.m_bIsAbsolute = focusX && focusY;
    int radiusAbsolute = 0;
    double radius = ReadNumberAttribute(node, L"r", 50., &radiusAbsolute, TRUE);
    if (!(centre.m_bIsAbsolute && focus.m_bIsAbsolute) && radiusAbsolute && !m_bUserSpace)
    {
        radius *= 100.;
        radiusAbsolute = 0;
    }
    const CZUVIBrushGradientPoint radii{radius, radius, radiusAbsolute};
    m_brGradient.SetRadialGradient(m_arStops, centre, radii, focus, m_arTransforms, m_nSpreadMethod);
}
