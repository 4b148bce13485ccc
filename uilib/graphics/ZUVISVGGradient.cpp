/*
 * Builds linear and radial gradient brushes from SVG gradient elements. The base constructor runs
 * first and settles what both kinds share: the referenced gradient, transform, units, spread
 * method and stops, which come from an earlier gradient when the element has none. The derived
 * constructor then reads the geometry, in user space or relative to the bounding box as
 * m_bUserSpace says, and gives everything to m_brGradient. Copies take over the finished brush and
 * stops.
 */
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
    // Drops the leading "#", so "#sky" is looked up as "sky".
    return href.IsEmpty() ? href : href.Mid(1);
}

// A coordinate or length of a gradient in user space: a percentage refers to the viewport, and a
// number is user units however small (fractions are for bounding-box units only).
double ReadUserSpaceValue(CZUVISVGBase& gradient, CZUVIXmlElement& node, LPCWSTR lpszName, LPCWSTR lpszDefault,
                          BOOL bHorizontal, BOOL bIsLength)
{
    CString text = ReadAttributeText(node, lpszName);
    if (text.IsEmpty())
        text = lpszDefault;
    double value = ParseNumber(text, 0.);
    // ParseNumber leaves the percentage as it stands, so "50%" arrives here as 50 and is converted
    // in place.
    if (text.Find(L'%') >= 0 && value != 0.)
        gradient.ResolvePercent(value, bHorizontal, bIsLength);
    return value;
}

CZUVIBrushGradientPoint ReadUserSpacePoint(CZUVISVGBase& gradient, CZUVIXmlElement& node, LPCWSTR x, LPCWSTR y,
                                           LPCWSTR defaultX, LPCWSTR defaultY)
{
    // The trailing 1 marks the point as absolute.
    return CZUVIBrushGradientPoint{ReadUserSpaceValue(gradient, node, x, defaultX, TRUE, FALSE),
                                   ReadUserSpaceValue(gradient, node, y, defaultY, FALSE, FALSE), 1};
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
    // The cast gives null when the reference names something other than a gradient, and the
    // element then simply has no base.
    if (!href.IsEmpty())
        m_pBaseGradient = DYNAMIC_DOWNCAST(CZUVISVGGradient, FindReference(pParent, href));
    ReadTransform(node, L"gradientTransform", FALSE);
    m_bUserSpace = IsSVGUserSpaceUnits(ReadAttributeText(node, L"gradientUnits")) ? 1 : 0;
    m_nSpreadMethod = ParseSVGSpreadMethod(ReadAttributeText(node, L"spreadMethod"));
    // The element's own stops win; otherwise the nearest gradient up the chain that has any
    // supplies them all, and stops are not merged.
    if (ReadStops(node, m_arStops) == 0)
    {
        // Earlier gradients only, so the chain cannot loop; its length is bounded by the budget.
        for (const CZUVISVGGradient* pBase = m_pBaseGradient; pBase != nullptr; pBase = pBase->m_pBaseGradient)
        {
            if (pBase->m_arStops.GetSize() > 0)
            {
                // The copy is charged to the budget first. When that is refused the gradient stays
                // without stops, and the search still ends here.
                if (ConsumeCopiedBytes(GetStopsWeight(pBase->m_arStops)))
                    m_arStops.Copy(pBase->m_arStops);
                break;
            }
        }
    }
}

int CZUVISVGGradient::ReadStops(CZUVIXmlElement& node, CZUVIBrushGradientStops& stops)
{
    // Emptied first, so the returned count covers this element's stops alone.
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
        // A property in the style attribute takes precedence over the attribute of the same name,
        // as in CSS.
        CString color = style.IsEmpty() ? CString() : CZUVISVGStyle::GetProperty(style, L"stop-color");
        CString opacity = style.IsEmpty() ? CString() : CZUVISVGStyle::GetProperty(style, L"stop-opacity");
        if (color.IsEmpty())
            color = ReadAttributeText(child, L"stop-color");
        if (opacity.IsEmpty())
            opacity = ReadAttributeText(child, L"stop-opacity");
        const CZUVIColor parsed = ParseSVGColor(color);
        CZUVIBrushGradientStop stop;
        // The alpha comes from stop-opacity; of the parsed colour only r, g and b are used.
        stop.m_Color = CZUVIColor(parsed.r, parsed.g, parsed.b, ParseSVGOpacity(opacity, 1.));
        const CString offset = ReadAttributeText(child, L"offset");
        // Brings both notations to a fraction: "50%" and "0.5" each give 0.5.
        stop.m_dblOffset = ParseNumber(offset, 0.) * (offset.Find(L'%') >= 0 ? .01 : 1.);
        stops.Add(stop);
    }
    return int(stops.GetSize());
}

long long CZUVISVGGradient::GetStopsWeight(const CZUVIBrushGradientStops& stops)
{
    // The weight is in bytes and twice the size of the array itself, so 3 stops weigh as much as 6
    // elements.
    return 2 * stops.GetSize() * static_cast<long long>(sizeof(CZUVIBrushGradientStop));
}

long long CZUVISVGGradient::GetCopyWeight() const
{
    return CZUVISVGBase::GetCopyWeight() + GetStopsWeight(m_arStops);
}

void CZUVISVGGradient::CopyFrom(const CZUVISVGBase& source)
{
    CZUVISVGBase::CopyFrom(source);
    // The cast is unchecked, so the source must be a gradient.
    const CZUVISVGGradient& gradient = static_cast<const CZUVISVGGradient&>(source);
    m_brGradient = gradient.m_brGradient;
    m_arStops.Copy(gradient.m_arStops);
    m_bUserSpace = gradient.m_bUserSpace;
    m_nSpreadMethod = gradient.m_nSpreadMethod;
    // The stops were settled when the source was built, so the copy has no need of the link.
    m_pBaseGradient = nullptr;
}

CZUVISVGLinearGradient::CZUVISVGLinearGradient(CZUVISVGBase* pParent, CZUVIXmlElement& node)
    : CZUVISVGGradient(pParent, node)
{
    int absolute[4] = {};
    // Without user space the defaults are percentages: from 0,0 to 100,0, a run from left to
    // right.
    CZUVIBrushGradientPoint start = ReadGradientPoint(node, L"x1", L"y1", 0., 0., absolute[0], absolute[1]);
    CZUVIBrushGradientPoint end = ReadGradientPoint(node, L"x2", L"y2", 100., 0., absolute[2], absolute[3]);
    // In user space the coordinates are read again, because there a small number such as 0.5 is
    // half a unit and not a fraction.
    if (m_bUserSpace)
    {
        start = ReadUserSpacePoint(*this, node, L"x1", L"y1", L"0%", L"0%");
        end = ReadUserSpacePoint(*this, node, L"x2", L"y2", L"100%", L"0%");
    }
    // Comes last because the brush takes the stops, transforms and spread method that the base
    // constructor has filled in.
    m_brGradient.SetLinearGradient(m_arStops, start, end, m_arTransforms, m_nSpreadMethod);
}

CZUVISVGRadialGradient::CZUVISVGRadialGradient(CZUVISVGBase* pParent, CZUVIXmlElement& node)
    : CZUVISVGGradient(pParent, node)
{
    if (m_bUserSpace)
    {
        const CZUVIBrushGradientPoint centre = ReadUserSpacePoint(*this, node, L"cx", L"cy", L"50%", L"50%");
        CZUVIBrushGradientPoint focus = centre;
        // Tested for presence rather than value, so fx="0" moves the focus while a missing fx
        // leaves it at the centre.
        if (!ReadAttributeText(node, L"fx").IsEmpty())
            focus.x = ReadUserSpaceValue(*this, node, L"fx", L"", TRUE, FALSE);
        if (!ReadAttributeText(node, L"fy").IsEmpty())
            focus.y = ReadUserSpaceValue(*this, node, L"fy", L"", FALSE, FALSE);
        const double radius = ReadUserSpaceValue(*this, node, L"r", L"50%", TRUE, TRUE);
        m_brGradient.SetRadialGradient(m_arStops, centre, CZUVIBrushGradientPoint{radius, radius, 1}, focus,
                                       m_arTransforms, m_nSpreadMethod);
        return;
    }
    int centreX = 0;
    int centreY = 0;
    CZUVIBrushGradientPoint centre = ReadGradientPoint(node, L"cx", L"cy", 50., 50., centreX, centreY);
    // The centre is absolute only when both coordinates are; 0,0 is kept as relative.
    centre.m_bIsAbsolute = centreX && centreY && !(centre.x == 0. && centre.y == 0.);
    // Preset to the centre's answer, to go with the centre's coordinates passed as the defaults
    // below.
    int focusX = centre.m_bIsAbsolute;
    int focusY = centre.m_bIsAbsolute;
    CZUVIBrushGradientPoint focus = ReadGradientPoint(node, L"fx", L"fy", centre.x, centre.y, focusX, focusY);
    focus.m_bIsAbsolute = focusX && focusY;
    int radiusAbsolute = 0;
    double radius = ReadNumberAttribute(node, L"r", 50., &radiusAbsolute, TRUE);
    // A radius must not be absolute beside a relative centre or focus, so it becomes a percentage
    // like the default of 50: 0.5 turns into 50.
    if (!(centre.m_bIsAbsolute && focus.m_bIsAbsolute) && radiusAbsolute && !m_bUserSpace)
    {
        radius *= 100.;
        radiusAbsolute = 0;
    }
    const CZUVIBrushGradientPoint radii{radius, radius, radiusAbsolute};
    m_brGradient.SetRadialGradient(m_arStops, centre, radii, focus, m_arTransforms, m_nSpreadMethod);
}
