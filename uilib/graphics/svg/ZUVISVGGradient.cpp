/*
 * Turns SVG gradient elements into gradient brushes. Construction gathers the attributes and stops
 * the element has, fills the gaps from the gradient its href names, and then the linear or radial
 * class builds the brush from the result. An href that finds no gradient yet is kept; a walk over
 * the finished tree looks again, takes the missing values over and rebuilds the brush. Both
 * builders read their coordinates from the merged attributes, so units, stops, transform and
 * spread method must be settled before they run.
 */
#include "uilib/graphics/svg/ZUVISVGGradient.h"

#include "uilib/graphics/svg/ZUVISVGColorParser.h"
#include "uilib/graphics/svg/ZUVISVGGroup.h"
#include "uilib/graphics/svg/ZUVISVGSettings.h"
#include "uilib/graphics/svg/ZUVISVGStyle.h"
#include "uilib/graphics/svg/ZUVISVGTokens.h"
#include "uilib/graphics/svg/ZUVISVGTransformReader.h"

#include <algorithm>

// DYNAMIC_DOWNCAST below depends on this run-time class data, and the DYNCREATE form needs the
// default constructors to stay.
IMPLEMENT_DYNCREATE(CZUVISVGGradient, CZUVISVGBase)
IMPLEMENT_DYNCREATE(CZUVISVGLinearGradient, CZUVISVGGradient)
IMPLEMENT_DYNCREATE(CZUVISVGRadialGradient, CZUVISVGGradient)

namespace
{
// A coordinate or length of a gradient in user space: a percentage refers to the viewport, and a
// number is user units however small (fractions are for bounding-box units only).
double ReadUserSpaceValue(CZUVISVGGradient& gradient, LPCWSTR lpszName, LPCWSTR lpszDefault, BOOL bHorizontal,
                          BOOL bIsLength)
{
    CString text = gradient.GetAttribute(lpszName);
    // The default takes the same path as a written value: L"50%" as a length in a viewport 200
    // wide comes out as 100.
    if (text.IsEmpty())
        text = lpszDefault;
    double value = ParseNumber(text, 0.);
    if (text.Find(L'%') >= 0 && value != 0.)
        gradient.ResolvePercent(value, bHorizontal, bIsLength);
    return value;
}

// The trailing 1 marks the point as absolute: its coordinates are user units already, not parts of
// a bounding box.
CZUVIBrushGradientPoint ReadUserSpacePoint(CZUVISVGGradient& gradient, LPCWSTR x, LPCWSTR y, LPCWSTR defaultX,
                                           LPCWSTR defaultY)
{
    return CZUVIBrushGradientPoint{ReadUserSpaceValue(gradient, x, defaultX, TRUE, FALSE),
                                   ReadUserSpaceValue(gradient, y, defaultY, FALSE, FALSE), 1};
}

// A presentation property of a gradient or stop: its style attribute's value before its attribute.
CString ReadGradientProperty(CZUVIXmlElement& node, LPCWSTR lpszName)
{
    const CString style = ReadAttributeText(node, L"style");
    const CString value = style.IsEmpty() ? CString() : CZUVISVGStyle::GetProperty(style, lpszName);
    return value.IsEmpty() ? ReadAttributeText(node, lpszName) : value;
}

// SVG's fr as a share of r; a focal circle as large as the gradient's leaves only its last colour.
double FocalShare(double focalRadius, double radius)
{
    // An fr of 5 with an r of 20 gives .25; an fr of 30 with the same r is held at 1. A radius of
    // zero gives 0 before any division.
    return radius > 0. && focalRadius > 0. ? std::min(focalRadius / radius, 1.) : 0.;
}

// The defaults are percentages of the bounding box, so 100 is its far side. The two flags go back
// to the caller, which decides from them whether the point as a whole is absolute.
CZUVIBrushGradientPoint ReadGradientPoint(const CZUVISVGGradient& gradient, LPCWSTR x, LPCWSTR y, double defaultX,
                                          double defaultY, int& bAbsoluteX, int& bAbsoluteY)
{
    CZUVIBrushGradientPoint point;
    point.x = ParseNumberFraction(gradient.GetAttribute(x), defaultX, &bAbsoluteX, TRUE);
    point.y = ParseNumberFraction(gradient.GetAttribute(y), defaultY, &bAbsoluteY, TRUE);
    return point;
}
}  // namespace

namespace
{
const LPCWSTR kGradientAttributes[] = {L"gradientTransform",
                                       L"gradientUnits",
                                       L"spreadMethod",
                                       L"x1",
                                       L"y1",
                                       L"x2",
                                       L"y2",
                                       L"cx",
                                       L"cy",
                                       L"r",
                                       L"fx",
                                       L"fy",
                                       L"fr"};
}  // namespace

CZUVISVGGradient::CZUVISVGGradient(CZUVISVGBase* pParent, CZUVIXmlElement& node) : CZUVISVGBase(pParent, node)
{
    const CString href = ReadHrefID(node);
    if (!href.IsEmpty())
    {
        // The search goes through the parent, since this element joins its parent's children only
        // after construction. The downcast is also null when the href names something other than a
        // gradient; such an href is kept as well, and the later pass then drops it.
        m_pBaseGradient = DYNAMIC_DOWNCAST(CZUVISVGGradient, FindReference(pParent, href));
        // A gradient further on is looked for once the document is read.
        if (m_pBaseGradient == nullptr)
            m_strLaterHref = href;
    }
    for (const LPCWSTR name : kGradientAttributes)
    {
        // Empty values are not stored, so an empty answer from GetAttribute means that the value
        // may still come from the gradient named.
        const CString text = ReadAttributeText(node, name);
        if (!text.IsEmpty())
            m_attributes[name] = text;
    }
    // The element's own stops are read before TakeOverBase, which looks for others only when this
    // list is empty.
    ReadStops(node, m_arStops, ResolveCurrentColor().GetColor());
    TakeOverBase();
}

void CZUVISVGGradient::TakeOverBase()
{
    // What the element leaves out comes from the gradient it names, which took it the same way.
    for (const LPCWSTR name : kGradientAttributes)
    {
        if (m_pBaseGradient == nullptr || !GetAttribute(name).IsEmpty())
            continue;
        const CString text = m_pBaseGradient->GetAttribute(name);
        // Inherited text is charged to the copy budget in bytes: "userSpaceOnUse" costs 14
        // characters of 2 bytes on Windows, 28 in all. When the budget refuses, the attribute
        // stays missing and its default applies.
        if (!text.IsEmpty() && ConsumeCopiedBytes(text.GetLength() * static_cast<long long>(sizeof(wchar_t))))
            m_attributes[name] = text;
    }
    // A later reference brings a second pass through here, so the transforms of the first pass are
    // dropped and everything below is worked out again from the merged attributes.
    m_arTransforms.RemoveAll();
    ReadSVGTransformList(GetAttribute(L"gradientTransform"), m_arTransforms);
    m_bUserSpace = IsSVGUserSpaceUnits(GetAttribute(L"gradientUnits")) ? 1 : 0;
    m_nSpreadMethod = ParseSVGSpreadMethod(GetAttribute(L"spreadMethod"));
    // Stops are taken as a whole list or not at all: a single stop of the element's own keeps out
    // those of the gradient it names.
    if (m_arStops.GetSize() > 0)
        return;
    // References to later gradients can close a loop: the walk is bounded.
    int nSteps = 0;
    // The nearest gradient with stops wins. Two gradients without stops that name each other end
    // the walk after kMaxDepth steps, with the list still empty.
    for (const CZUVISVGGradient* pBase = m_pBaseGradient; pBase != nullptr && nSteps < ZUVISVGLimits::kMaxDepth;
         pBase = pBase->m_pBaseGradient, nSteps++)
    {
        if (pBase->m_arStops.GetSize() > 0)
        {
            // The walk ends at this gradient even if the budget refuses the copy; a more distant
            // one is not tried instead.
            if (ConsumeCopiedBytes(GetStopsWeight(pBase->m_arStops)))
                m_arStops.Copy(pBase->m_arStops);
            break;
        }
    }
}

// The element itself comes before its children. A gradient already resolved through an earlier one
// has an empty href by now, and its turn here does nothing.
void CZUVISVGGradient::ResolveLaterReferences(CZUVISVGBase& element)
{
    if (auto* pGradient = DYNAMIC_DOWNCAST(CZUVISVGGradient, &element))
        pGradient->ResolveLaterHref(0);
    if (const auto* pGroup = DYNAMIC_DOWNCAST(CZUVISVGGroup, &element))
    {
        for (int i = 0; i < pGroup->GetChildCount(); i++)
            ResolveLaterReferences(*pGroup->GetChild(i));
    }
}

// If A names B and B names C, each further on, the call on A first runs B at depth 1, which takes
// from C. A then takes from a complete B.
void CZUVISVGGradient::ResolveLaterHref(int nDepth)
{
    const CString href = m_strLaterHref;
    // Emptied first: a gradient met again along a loop of references takes nothing.
    m_strLaterHref.Empty();
    if (href.IsEmpty() || m_pParent == nullptr)
        return;
    auto* pBase = DYNAMIC_DOWNCAST(CZUVISVGGradient, FindReference(m_pParent, href));
    // A gradient that names itself has nothing to take, and as its own base it would close a loop.
    if (pBase == nullptr || pBase == this)
        return;
    // A later gradient may name a later one still: it takes what it names first.
    if (nDepth < ZUVISVGLimits::kMaxDepth)
        pBase->ResolveLaterHref(nDepth + 1);
    m_pBaseGradient = pBase;
    TakeOverBase();
    // The brush made at construction lacks what was just taken over. The object is complete here,
    // so the virtual call reaches the linear or radial builder.
    BuildBrush();
}

CString CZUVISVGGradient::GetAttribute(LPCWSTR lpszName) const
{
    const auto it = m_attributes.find(lpszName);
    return it != m_attributes.end() ? it->second : CString();
}

int CZUVISVGGradient::ReadStops(CZUVIXmlElement& node, CZUVIBrushGradientStops& stops, const CZUVIColor& current)
{
    stops.RemoveAll();
    CZUVIXmlNodeList childNodes;
    node.GetChildNodes(childNodes);
    CZUVIXmlElement child;
    while (childNodes.GetNextItem(child))
    {
        CString name;
        if (!GetSVGElementName(child, name) || name != L"stop")
            continue;
        // The 256th stop is still added; the 257th brings the message and ends the loop.
        if (stops.GetSize() >= kMaxStops)
        {
            AddMessage(L"CZUVISVGImage: too many gradient stops, the rest are skipped: " + m_strID);
            break;
        }
        using S = CZUVISVGStyle;
        const CZUVISVGStyle stopStyle = ReadNodeStyle(child, L"stop", {S::kStopColor, S::kStopOpacity});
        CString color = stopStyle.Get(S::kStopColor);
        CString opacity = stopStyle.Get(S::kStopOpacity);
        // Neither stop property is inherited unless asked for: then it is the gradient element's own.
        if (TrimWhiteSpace(color) == L"inherit")
            color = ReadGradientProperty(node, L"stop-color");
        if (TrimWhiteSpace(opacity) == L"inherit")
            opacity = ReadGradientProperty(node, L"stop-opacity");
        // "currentColor" is the stop's own "color", else the one the gradient has where it stands.
        const CString stopColor = ReadAttributeText(child, L"color");
        const BOOL bCurrent = TrimWhiteSpace(color) == L"currentColor";
        // Three cases: a plain colour is parsed as written, "currentColor" without a "color" on
        // the stop takes the colour handed in, and with one it takes the stop's.
        const CZUVIColor parsed = !bCurrent             ? ParseSVGColor(color)
                                  : stopColor.IsEmpty() ? current
                                                        : ParseSVGColor(stopColor);
        CZUVIBrushGradientStop stop;
        // A colour's own alpha ("#rgba", "rgba()", "hsla()") weighs on the stop's opacity; an unreadable
        // colour is opaque black.
        const double colorAlpha = parsed.IsEmpty() ? 1. : parsed.a;
        // The two opacities multiply: a colour with alpha .5 on a stop of opacity .5 ends at .25.
        // Without a stop-opacity the factor is 1.
        stop.m_Color = CZUVIColor(parsed.r, parsed.g, parsed.b, colorAlpha * ParseSVGOpacity(opacity, 1.));
        const CString offset = ReadAttributeText(child, L"offset");
        // "50%" and ".5" both give .5.
        stop.m_dblOffset = ParseNumber(offset, 0.) * (offset.Find(L'%') >= 0 ? .01 : 1.);
        stops.Add(stop);
    }
    return int(stops.GetSize());
}

long long CZUVISVGGradient::GetStopsWeight(const CZUVIBrushGradientStops& stops)
{
    return 2 * stops.GetSize() * static_cast<long long>(sizeof(CZUVIBrushGradientStop));
}

long long CZUVISVGGradient::GetCopyWeight() const
{
    // Attributes taken over from another gradient count too, since a copy carries them as its own.
    long long weight = CZUVISVGBase::GetCopyWeight() + GetStopsWeight(m_arStops);
    for (const auto& attribute : m_attributes)
        weight += attribute.second.GetLength() * static_cast<long long>(sizeof(wchar_t));
    return weight;
}

void CZUVISVGGradient::CopyFrom(const CZUVISVGBase& source)
{
    CZUVISVGBase::CopyFrom(source);
    // The cast is unchecked: the source must be a gradient.
    const CZUVISVGGradient& gradient = static_cast<const CZUVISVGGradient&>(source);
    m_brGradient = gradient.m_brGradient;
    m_arStops.Copy(gradient.m_arStops);
    m_bUserSpace = gradient.m_bUserSpace;
    m_nSpreadMethod = gradient.m_nSpreadMethod;
    m_attributes = gradient.m_attributes;
    // A copy made before its href was resolved keeps the href, so the later walk can resolve it
    // from where the copy stands.
    m_strLaterHref = gradient.m_strLaterHref;
    // The attributes and stops copied above already hold what the base gave, so the copy needs no
    // pointer to an element of another subtree.
    m_pBaseGradient = nullptr;
}

CZUVISVGLinearGradient::CZUVISVGLinearGradient(CZUVISVGBase* pParent, CZUVIXmlElement& node)
    : CZUVISVGGradient(pParent, node)
{
    // Called from this constructor because a virtual call in the base's constructor would run the
    // base's empty BuildBrush.
    BuildBrush();
}

void CZUVISVGLinearGradient::BuildBrush()
{
    int absolute[4] = {};
    CZUVIBrushGradientPoint start = ReadGradientPoint(*this, L"x1", L"y1", 0., 0., absolute[0], absolute[1]);
    // Without coordinates the gradient runs from left to right across the box, from 0,0 to 100,0
    // in percent.
    CZUVIBrushGradientPoint end = ReadGradientPoint(*this, L"x2", L"y2", 100., 0., absolute[2], absolute[3]);
    if (m_bUserSpace)
    {
        // In user space both points are read afresh, because the reading above may take a small
        // number for a fraction of the box.
        start = ReadUserSpacePoint(*this, L"x1", L"y1", L"0%", L"0%");
        end = ReadUserSpacePoint(*this, L"x2", L"y2", L"100%", L"0%");
    }
    m_brGradient.SetLinearGradient(m_arStops, start, end, m_arTransforms, m_nSpreadMethod);
}

CZUVISVGRadialGradient::CZUVISVGRadialGradient(CZUVISVGBase* pParent, CZUVIXmlElement& node)
    : CZUVISVGGradient(pParent, node)
{
    BuildBrush();
}

void CZUVISVGRadialGradient::BuildBrush()
{
    if (m_bUserSpace)
    {
        const CZUVIBrushGradientPoint centre = ReadUserSpacePoint(*this, L"cx", L"cy", L"50%", L"50%");
        // Each focal coordinate falls back to the centre's separately: with fx alone, the focus
        // keeps the centre's y.
        CZUVIBrushGradientPoint focus = centre;
        if (!GetAttribute(L"fx").IsEmpty())
            focus.x = ReadUserSpaceValue(*this, L"fx", L"", TRUE, FALSE);
        if (!GetAttribute(L"fy").IsEmpty())
            focus.y = ReadUserSpaceValue(*this, L"fy", L"", FALSE, FALSE);
        const double radius = ReadUserSpaceValue(*this, L"r", L"50%", TRUE, TRUE);
        const double focalRadius = ReadUserSpaceValue(*this, L"fr", L"0%", TRUE, TRUE);
        m_brGradient.SetRadialGradient(m_arStops, centre, CZUVIBrushGradientPoint{radius, radius, 1}, focus,
                                       m_arTransforms, m_nSpreadMethod, FocalShare(focalRadius, radius));
        return;
    }
    int centreX = 0;
    int centreY = 0;
    CZUVIBrushGradientPoint centre = ReadGradientPoint(*this, L"cx", L"cy", 50., 50., centreX, centreY);
    // The centre is absolute only when both coordinates are. A centre at 0,0 is not counted as
    // absolute, being the same corner in either notation.
    centre.m_bIsAbsolute = centreX && centreY && !(centre.x == 0. && centre.y == 0.);
    int focusX = centre.m_bIsAbsolute;
    int focusY = centre.m_bIsAbsolute;
    // The focus starts from the centre's coordinates and flags, so a gradient without fx and fy
    // has its focus at its centre.
    CZUVIBrushGradientPoint focus = ReadGradientPoint(*this, L"fx", L"fy", centre.x, centre.y, focusX, focusY);
    focus.m_bIsAbsolute = focusX && focusY;
    int radiusAbsolute = 0;
    double radius = ParseNumberFraction(GetAttribute(L"r"), 50., &radiusAbsolute, TRUE);
    // The radius must be in the same units as the points. With a centre in percent and r=".5", it
    // becomes 50 and is no longer flagged absolute.
    if (!(centre.m_bIsAbsolute && focus.m_bIsAbsolute) && radiusAbsolute && !m_bUserSpace)
    {
        radius *= 100.;
        radiusAbsolute = 0;
    }
    // fr in the units r was read in: a fraction of the box, or its percentage when r is one.
    int focalAbsolute = 0;
    double focalRadius = ParseNumberFraction(GetAttribute(L"fr"), 0., &focalAbsolute, TRUE);
    // With r=".5" turned into 50 above, fr=".1" becomes 10, and the share passed on is 10 / 50 =
    // .2, the same as .1 / .5.
    if (focalAbsolute && !radiusAbsolute)
        focalRadius *= 100.;
    const CZUVIBrushGradientPoint radii{radius, radius, radiusAbsolute};
    m_brGradient.SetRadialGradient(m_arStops, centre, radii, focus, m_arTransforms, m_nSpreadMethod,
                                   FocalShare(focalRadius, radius));
}
