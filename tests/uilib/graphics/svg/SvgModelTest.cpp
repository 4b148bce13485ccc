// The SVG element tree: documents read through the XML DOM into elements, their presentation
// values, "style" attributes and CSS rules, gradients and "use" references, and documents built
// to make the reader loop, grow or recurse.
#include "tests/uilib/graphics/HostileSvgDocuments.h"
#include "uilib/graphics/svg/ZUVISVGDocumentReader.h"
#include "uilib/graphics/svg/ZUVISVGGradient.h"
#include "uilib/graphics/svg/ZUVISVGShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{
struct SvgDocument
{
    explicit SvgDocument(const std::string& text)
    {
        ::CoInitialize(nullptr);
        bRead = CZUVISVGDocumentReader::Read(reinterpret_cast<const BYTE*>(text.data()), UINT(text.size()), root);
    }
    ~SvgDocument() { ::CoUninitialize(); }

    template <class T>
    T* Element(const wchar_t* id)
    {
        return dynamic_cast<T*>(root.FindElementByID(id));
    }
    BOOL HasMessage(const CString& start) const
    {
        for (int i = 0; i < root.m_arMessages.GetSize(); i++)
            if (root.m_arMessages[i].Find(start) == 0)
                return TRUE;
        return FALSE;
    }

    CZUVISVG root;
    BOOL bRead = FALSE;
};

std::string Svg(const std::string& body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "width=\"200\" height=\"100\" viewBox=\"0 0 100 50\">" +
           body + "</svg>";
}

COLORREF FillOf(CZUVISVGBase* pElement)
{
    return pElement != nullptr ? COLORREF(pElement->m_brFill.GetColor()) : COLORREF(-1);
}

TEST(SvgModel, TagsBecomeTheirElementClassesInDocumentOrder)
{
    SvgDocument document(
        Svg("<title>T</title><g/><a/><defs/><svg/><symbol/><circle/><ellipse/><rect/><line/><polyline/>"
            "<polygon/><path/><clipPath/><mask/><text/><marker/><linearGradient/><radialGradient/>"
            "<image/><!-- comment --><filter/>"));
    ASSERT_TRUE(document.bRead);
    const CRuntimeClass* expected[] = {
        RUNTIME_CLASS(CZUVISVGGroup),    RUNTIME_CLASS(CZUVISVGGroup),          RUNTIME_CLASS(CZUVISVGGroup),
        RUNTIME_CLASS(CZUVISVG),         RUNTIME_CLASS(CZUVISVGSymbol),         RUNTIME_CLASS(CZUVISVGEllipse),
        RUNTIME_CLASS(CZUVISVGEllipse),  RUNTIME_CLASS(CZUVISVGRect),           RUNTIME_CLASS(CZUVISVGLine),
        RUNTIME_CLASS(CZUVISVGPolygon),  RUNTIME_CLASS(CZUVISVGPolygon),        RUNTIME_CLASS(CZUVISVGPath),
        RUNTIME_CLASS(CZUVISVGClipPath), RUNTIME_CLASS(CZUVISVGMask),           RUNTIME_CLASS(CZUVISVGText),
        RUNTIME_CLASS(CZUVISVGMarker),   RUNTIME_CLASS(CZUVISVGLinearGradient), RUNTIME_CLASS(CZUVISVGRadialGradient)};
    ASSERT_EQ(document.root.GetChildCount(), int(std::size(expected)));
    for (int i = 0; i < document.root.GetChildCount(); i++)
        EXPECT_EQ(document.root.GetChild(i)->GetRuntimeClass(), expected[i]) << i;
    EXPECT_EQ(static_cast<CZUVISVGGroup*>(document.root.GetChild(2))->m_bIsDefinitions, 1);
    EXPECT_EQ(document.root.m_strTitle, L"T");
    ASSERT_EQ(document.root.m_arMessages.GetSize(), 2);
    EXPECT_EQ(document.root.m_arMessages[0], L"CZUVISVGImage: Unsupported element: image");
    EXPECT_EQ(document.root.m_arMessages[1], L"CZUVISVGImage: Unsupported element: filter");
}

TEST(SvgModel, ViewportAndShapesReadTheirAttributes)
{
    SvgDocument document(Svg("<rect id='r' x='10%' y='2' width='50%' height='abc' rx='-3' ry='4'/>"
                             "<circle id='c' cx='5' cy='6' r='7'/><ellipse id='e' rx='8' ry='9'/>"
                             "<line id='l' x1='0' y1='0' x2='0' y2='-5'/>"
                             "<polyline id='pl' points='0,0 10,0 10,10 7'/><polygon id='pg' points='1 2 3 4'/>"
                             "<path id='p' d='M0,0 L10,0 Z M5,5 L6,6'/>"
                             "<text id='t' x='1' y='2em'>Hello <tspan id='s' dy='3'>big</tspan> world</text>"));
    EXPECT_EQ(document.root.m_rectViewBox, CZUVIRect(0., 0., 100., 50.));
    EXPECT_EQ(document.root.m_dblScaleX, 2.);
    EXPECT_EQ(document.root.m_dblScaleY, 2.);
    EXPECT_EQ(document.root.m_bUniformScale, 1);

    const CZUVISVGRect* pRect = document.Element<CZUVISVGRect>(L"r");
    ASSERT_NE(pRect, nullptr);
    EXPECT_EQ(pRect->m_ptPosition, CZUVIPoint(10., 2.));
    EXPECT_EQ(pRect->m_dblWidth, 50.);
    EXPECT_EQ(pRect->m_dblHeight, 0.);   // unreadable: the default
    EXPECT_EQ(pRect->m_dblRadiusX, 4.);  // negative rx is 0 and takes ry
    EXPECT_EQ(pRect->m_dblRadiusY, 0.);  // at most half the height

    const CZUVISVGEllipse* pCircle = document.Element<CZUVISVGEllipse>(L"c");
    ASSERT_NE(pCircle, nullptr);
    EXPECT_EQ(pCircle->m_ptPosition, CZUVIPoint(5., 6.));
    EXPECT_EQ(pCircle->m_dblRadiusX, 7.);
    EXPECT_EQ(pCircle->m_dblRadiusY, 7.);
    EXPECT_EQ(document.Element<CZUVISVGEllipse>(L"e")->m_dblRadiusY, 9.);
    EXPECT_EQ(document.Element<CZUVISVGLine>(L"l")->m_ptSecond, CZUVIPoint(0., -5.));

    const CZUVISVGPolygon* pPolyline = document.Element<CZUVISVGPolygon>(L"pl");
    ASSERT_NE(pPolyline, nullptr);
    EXPECT_EQ(pPolyline->m_pGeometry->GetPoints().GetSize(), 3);
    EXPECT_EQ(pPolyline->m_pGeometry->IsClosed(), 0);
    EXPECT_EQ(document.Element<CZUVISVGPolygon>(L"pg")->m_pGeometry->IsClosed(), 1);

    const CZUVISVGPath* pPath = document.Element<CZUVISVGPath>(L"p");
    ASSERT_NE(pPath, nullptr);
    ASSERT_EQ(pPath->m_subpaths.size(), 2u);
    EXPECT_EQ(pPath->m_subpaths[0]->IsClosed(), 1);
    EXPECT_EQ(pPath->m_subpaths[0]->GetSegments().size(), 1u);
    EXPECT_EQ(pPath->m_subpaths[1]->GetStart(), CZUVIPoint(5., 5.));

    const CZUVISVGText* pText = document.Element<CZUVISVGText>(L"t");
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->m_strText, L"Hello");
    EXPECT_EQ(pText->m_bYInEm, 1);
    EXPECT_EQ(pText->m_ptPosition.y, 2.);
    ASSERT_EQ(pText->m_runs.size(), 2u);
    EXPECT_EQ(pText->m_runs[0]->m_strText, L"big");
    EXPECT_EQ(pText->m_runs[0]->m_dblDY, 3.);
    EXPECT_EQ(pText->m_runs[1]->m_strText, L"world");
    EXPECT_EQ(pText->m_runs[1]->m_bXGiven, 0);
}

TEST(SvgStyles, DeclarationTextsFindWholePropertyNames)
{
    const struct
    {
        const wchar_t* text;
        const wchar_t* property;
        const wchar_t* value;
    } cases[] = {
        {L"fill-opacity:0.5", L"fill", L""},
        {L"fill-opacity:0.5; fill : red ;", L"fill", L"red"},
        {L"stroke-width:2;stroke:blue", L"stroke", L"blue"},
        {L"xfill:red", L"fill", L""},
        {L"\tfill:\n green", L"fill", L"green"},
        {L"fill", L"fill", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CZUVISVGStyle::GetProperty(c.text, c.property), c.value) << c.text;
}

TEST(SvgStyles, StyleAttributeOverridesPaintsButNotTransformsOrStroke)
{
    SvgDocument document(
        Svg("<g id='g' fill='blue' font-size='20'><rect id='r' fill='red' style='fill:lime;stroke-linecap:round;"
            "opacity:0.5' stroke-linecap='square' transform='translate(1 2)' visibility='hidden'/></g>"
            "<rect id='plain' fill-opacity='0.25' fill='none' stroke='url(#grad)'/>"
            "<rect id='dashed' style='stroke-dasharray:4,2;stroke-linejoin:round'/>"
            "<use id='dashedCopy' href='#dashed'/><rect id='solid' stroke-dasharray='none'/>"));
    CZUVISVGBase* pRect = document.Element<CZUVISVGRect>(L"r");
    ASSERT_NE(pRect, nullptr);
    EXPECT_EQ(FillOf(pRect), RGB(0, 255, 0));
    EXPECT_EQ(pRect->m_dblOpacity, .5);
    EXPECT_EQ(pRect->m_strokeStyle.GetStartCap(), 1);  // the attribute, read after the style
    EXPECT_EQ(pRect->m_arTransforms.GetSize(), 1);
    EXPECT_FALSE(pRect->IsShown());
    EXPECT_EQ(pRect->m_textFormat.GetFontSize(), 0.f);
    EXPECT_EQ(document.Element<CZUVISVGGroup>(L"g")->m_textFormat.GetFontSize(), 20.f);

    // Dashes survive a later join and a copy; "none" is a solid line.
    auto* pCopyUse = document.Element<CZUVISVGUse>(L"dashedCopy");
    ASSERT_TRUE(pCopyUse != nullptr && pCopyUse->GetChildCount() == 1);
    for (CZUVISVGBase* pDashed : {document.root.FindElementByID(L"dashed"), pCopyUse->GetChild(0)})
    {
        ASSERT_NE(dynamic_cast<CZUVISVGRect*>(pDashed), nullptr);
        const CZUVIStrokeStyle& dashed = pDashed->m_strokeStyle;
        EXPECT_EQ(dashed.GetDashStyle(), 5) << LPCSTR(CStringA(pDashed->m_strID));  // custom
        EXPECT_EQ(dashed.GetDashes().GetSize(), 2) << LPCSTR(CStringA(pDashed->m_strID));
        EXPECT_EQ(dashed.GetLineJoin(), 2) << LPCSTR(CStringA(pDashed->m_strID));
    }
    EXPECT_EQ(document.Element<CZUVISVGRect>(L"solid")->m_strokeStyle.GetDashStyle(), 0);

    CZUVISVGBase* pPlain = document.Element<CZUVISVGRect>(L"plain");
    EXPECT_EQ(pPlain->m_dblFillOpacity, .25);
    EXPECT_EQ(pPlain->m_brFill.m_bIsNone, 1);
    EXPECT_EQ(pPlain->m_brStroke.m_strReference, L"grad");
}

TEST(SvgStyles, CssRulesApplyByClassIdAndTag)
{
    SvgDocument document(Svg("<style>.early{fill:red} #byid{fill:blue} path{fill:yellow} .a{fill:lime;stroke:red} "
                             ".b{fill:navy} g .x{fill:red}</style>"
                             "<rect id='e' class='early' fill='green' stroke='black'/>"
                             "<rect id='byid'/><path id='tagged'/><path id='two' class='a b'/>"
                             "<rect id='late' class='later' fill='green'/><rect id='descendant' class='x'/>"
                             "<g><style>.later{fill:teal}</style></g>"));
    // A style sheet rule wins over the element's presentation attributes.
    EXPECT_EQ(FillOf(document.Element<CZUVISVGRect>(L"e")), RGB(255, 0, 0));
    EXPECT_EQ(COLORREF(document.Element<CZUVISVGRect>(L"e")->m_brStroke.GetColor()), RGB(0, 0, 0));
    EXPECT_EQ(FillOf(document.Element<CZUVISVGRect>(L"byid")), RGB(0, 0, 255));
    EXPECT_EQ(FillOf(document.Element<CZUVISVGPath>(L"tagged")), RGB(255, 255, 0));
    // Both classes in order; the tag rule is then left out.
    CZUVISVGBase* pTwo = document.Element<CZUVISVGPath>(L"two");
    EXPECT_EQ(FillOf(pTwo), RGB(0, 0, 128));
    EXPECT_EQ(COLORREF(pTwo->m_brStroke.GetColor()), RGB(255, 0, 0));
    // A rule defined later is applied after the load and wins over the attribute.
    EXPECT_EQ(FillOf(document.Element<CZUVISVGRect>(L"late")), RGB(0, 128, 128));
    EXPECT_TRUE(document.Element<CZUVISVGRect>(L"descendant")->m_brFill.IsEmpty());
}

// Selectors beyond one class, id or tag match through the element's attributes and ancestors,
// wherever their style element stands; the more specific rule wins, then the later one; the
// element's own style wins over rules, and "!important" over both.
TEST(SvgStyles, CssSelectorsMatchAttributesCompoundsAndAncestors)
{
    SvgDocument document(
        Svg("<g id='outer' class='k'><rect id='attr' width='5'/><rect id='attrValue' height='7'/>"
            "<rect id='compound' class='a'/><g><rect id='deep' class='c'/></g><rect id='child' class='c'/>"
            "<rect id='specific' class='e f'/><rect id='important' class='d' style='fill:blue' fill='green'/>"
            "<rect id='styled' class='a' style='fill:blue'/><rect id='pseudo' class='p'/>"
            "<rect id='word' data-kind='x y'/></g><rect id='outside' class='c'/>"
            "<style>/* rules after the elements */ rect[width] { fill: red } rect[height='7'] { fill: #010203 }"
            "* { stroke: blue } rect.a { fill: lime } g.k > rect.c { fill: navy } g g rect.c { fill: teal }"
            ".e.f { fill: red } rect.e { fill: green } .d { fill: yellow !important }"
            ".p:first-child, .p + .p { fill: red } @media print { rect { fill: maroon } }"
            "[data-kind~=y] { fill: #040506 }</style>"));
    const struct
    {
        const wchar_t* id;
        COLORREF fill;
    } cases[] = {
        {L"attr", RGB(255, 0, 0)},        {L"attrValue", RGB(1, 2, 3)}, {L"compound", RGB(0, 255, 0)},
        {L"deep", RGB(0, 128, 128)},      {L"child", RGB(0, 0, 128)},   {L"specific", RGB(255, 0, 0)},
        {L"important", RGB(255, 255, 0)}, {L"styled", RGB(0, 0, 255)},  {L"word", RGB(4, 5, 6)},
    };
    for (const auto& expected : cases)
    {
        CZUVISVGRect* pRect = document.Element<CZUVISVGRect>(expected.id);
        ASSERT_NE(pRect, nullptr) << CStringA(expected.id).GetString();
        EXPECT_EQ(FillOf(pRect), expected.fill) << CStringA(expected.id).GetString();
        EXPECT_EQ(COLORREF(pRect->m_brStroke.GetColor()), RGB(0, 0, 255)) << CStringA(expected.id).GetString();
    }
    // Pseudo-classes, sibling combinators and at-rules match nothing; a child rule needs the parent.
    EXPECT_TRUE(document.Element<CZUVISVGRect>(L"pseudo")->m_brFill.IsEmpty());
    EXPECT_TRUE(document.Element<CZUVISVGRect>(L"outside")->m_brFill.IsEmpty());
}

TEST(SvgStyles, StyleTextWithoutRulesAppliesToItsGroup)
{
    SvgDocument document(Svg("<g id='g'><style>fill: purple; stroke-width: 3</style></g>"));
    CZUVISVGBase* pGroup = document.Element<CZUVISVGGroup>(L"g");
    ASSERT_NE(pGroup, nullptr);
    EXPECT_EQ(FillOf(pGroup), RGB(128, 0, 128));
    EXPECT_EQ(pGroup->m_dblStrokeWidth, 3.);
}

// A text's y in percent is a share of the viewport's height, whatever the viewBox's top.
TEST(SvgModel, TextPercentagesAreOfTheViewportHeight)
{
    SvgDocument document("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 10 100 50' width='200' height='100'>"
                         "<text id='t' y='50%'>a</text></svg>");
    const CZUVISVGText* pText = document.Element<CZUVISVGText>(L"t");
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->m_ptPosition.y, 25.);
}

// Elements are SVG's by their namespace, whatever prefix the document gives it; the elements an
// entity holds stand where it is used; a switch keeps the first child whose conditions hold.
TEST(SvgModel, NamespacesEntitiesAndSwitches)
{
    SvgDocument entities("<!DOCTYPE svg [<!ENTITY size \"4\"><!ENTITY box \"<rect id='box' width='&size;'/>\">"
                         "<!ENTITY boxes \"&box;<circle id='round'/>\">]>" +
                         Svg("<g id='holder'>&boxes;<!-- &box; --><style><![CDATA[ .x{} /* &box; */ ]]></style></g>"));
    ASSERT_TRUE(entities.bRead);
    const auto* pHolder = entities.Element<CZUVISVGGroup>(L"holder");
    ASSERT_NE(pHolder, nullptr);
    ASSERT_EQ(pHolder->GetChildCount(), 2);
    const auto* pBox = dynamic_cast<CZUVISVGRect*>(pHolder->GetChild(0));
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(pBox->m_dblWidth, 4.);
    EXPECT_EQ(pHolder->GetChild(1)->m_strID, L"round");

    SvgDocument prefixed(
        "<s:svg xmlns:s='http://www.w3.org/2000/svg' xmlns='urn:other' xmlns:l='http://www.w3.org/1999/xlink'>"
        "<s:defs><s:linearGradient id='base'><s:stop offset='1' stop-color='red'/></s:linearGradient>"
        "<s:linearGradient id='derived' l:href='#base'/><s:circle id='c' r='2'/></s:defs>"
        "<s:use id='u' l:href='#c'/><rect id='foreign'/><s:rect id='own'/>"
        "<s:use id='unlinked' x:href='#c' xmlns:x='urn:not-xlink'/></s:svg>");
    ASSERT_TRUE(prefixed.bRead);
    EXPECT_NE(prefixed.Element<CZUVISVGEllipse>(L"c"), nullptr);
    EXPECT_NE(prefixed.Element<CZUVISVGUse>(L"u"), nullptr);
    EXPECT_EQ(prefixed.Element<CZUVISVGGradient>(L"derived")->m_arStops.GetSize(), 1);
    EXPECT_EQ(prefixed.root.FindElementByID(L"foreign"), nullptr);
    EXPECT_NE(prefixed.Element<CZUVISVGRect>(L"own"), nullptr);
    EXPECT_EQ(prefixed.root.FindElementByID(L"unlinked"), nullptr);
    ASSERT_EQ(prefixed.root.m_arMessages.GetSize(), 1);
    EXPECT_EQ(prefixed.root.m_arMessages[0], L"cannot create used element: ");

    SvgDocument switches(Svg("<switch id='s'><title>t</title><rect id='language' systemLanguage='x-none'/>"
                             "<rect id='extension' requiredExtensions='urn:none'/>"
                             "<rect id='feature' requiredFeatures='urn:none'/>"
                             "<rect id='chosen' requiredFeatures='http://www.w3.org/TR/SVG11/feature#Shape'/>"
                             "<rect id='later'/></switch>"));
    auto* pSwitch = switches.Element<CZUVISVGGroup>(L"s");
    ASSERT_NE(pSwitch, nullptr);
    ASSERT_EQ(pSwitch->GetChildCount(), 1);
    EXPECT_EQ(pSwitch->GetChild(0)->m_strID, L"chosen");
}

TEST(SvgReferences, GradientsTakeWhatTheyLeaveOutFromTheGradientTheyName)
{
    SvgDocument document(
        Svg("<defs><linearGradient id='base' x2='1' y2='0.5'><stop offset='0' stop-color='red'/>"
            "<stop offset='50%' style='stop-color:#00ff00;stop-opacity:0.5'/></linearGradient>"
            "<linearGradient id='derived' xlink:href='#base' x1='10%' y1='5' gradientUnits='userSpaceOnUse' "
            "spreadMethod='reflect'/>"
            "<linearGradient id='plain' href='#base'/><linearGradient id='second' href='#derived' x2='30'/>"
            "<linearGradient id='forward' href='#later'/><linearGradient id='loop' href='#looped'/>"
            "<linearGradient id='looped' href='#loop'/>"
            "<radialGradient id='later'><stop offset='1' stop-color='rgba(0,0,255,0.5)'/></radialGradient>"
            "<g color='#0000ff'><linearGradient id='current'><stop stop-color='currentColor'/>"
            "<stop offset='1' stop-color='currentColor' color='lime'/></linearGradient></g>"
            "</defs>"));
    const CZUVISVGGradient* pBase = document.Element<CZUVISVGGradient>(L"base");
    ASSERT_NE(pBase, nullptr);
    ASSERT_EQ(pBase->m_arStops.GetSize(), 2);
    EXPECT_EQ(pBase->m_arStops[0].m_Color, CZUVIColor(1., 0., 0., 1.));
    EXPECT_EQ(pBase->m_arStops[1].m_Color, CZUVIColor(0., 1., 0., .5));
    EXPECT_EQ(pBase->m_arStops[1].m_dblOffset, .5);
    EXPECT_EQ(pBase->m_brGradient.GetGradientEnd().x, 100.);  // a fraction of 1 is 100 %

    const CZUVISVGGradient* pDerived = document.Element<CZUVISVGGradient>(L"derived");
    ASSERT_NE(pDerived, nullptr);
    EXPECT_EQ(pDerived->m_pBaseGradient, pBase);
    EXPECT_EQ(pDerived->m_arStops.GetSize(), 2);
    EXPECT_EQ(pDerived->m_bUserSpace, 1);
    EXPECT_EQ(pDerived->m_nSpreadMethod, 2);
    EXPECT_EQ(pDerived->m_brGradient.GetGradientStart().x, 10.);  // 10 % of the viewport's width
    EXPECT_EQ(pDerived->m_brGradient.GetGradientStart().y, 5.);
    EXPECT_EQ(pDerived->m_brGradient.GetGradientStart().m_bIsAbsolute, 1);

    // What a gradient leaves out it takes from the one it names, which took it the same way.
    const CZUVISVGGradient* pPlain = document.Element<CZUVISVGGradient>(L"plain");
    ASSERT_NE(pPlain, nullptr);
    EXPECT_EQ(pPlain->m_brGradient.GetGradientEnd().y, 50.);
    const CZUVISVGGradient* pSecond = document.Element<CZUVISVGGradient>(L"second");
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pSecond->m_arStops.GetSize(), 2);
    EXPECT_EQ(pSecond->m_bUserSpace, 1);
    EXPECT_EQ(pSecond->m_nSpreadMethod, 2);
    EXPECT_EQ(pSecond->m_brGradient.GetGradientStart().x, 10.);
    EXPECT_EQ(pSecond->m_brGradient.GetGradientEnd().x, 30.);

    // A gradient further on is found once the document is read.
    const CZUVISVGGradient* pForward = document.Element<CZUVISVGGradient>(L"forward");
    ASSERT_NE(pForward, nullptr);
    EXPECT_EQ(pForward->m_pBaseGradient, document.Element<CZUVISVGGradient>(L"later"));
    EXPECT_EQ(pForward->m_arStops.GetSize(), 1);
    EXPECT_EQ(pForward->m_brGradient.GetGradientStops().GetSize(), 1);
    // Gradients that name each other end with what they have.
    EXPECT_EQ(document.Element<CZUVISVGGradient>(L"loop")->m_arStops.GetSize(), 0);
    // A stop colour's own alpha weighs on the stop's opacity.
    EXPECT_EQ(document.Element<CZUVISVGGradient>(L"later")->m_arStops[0].m_Color, CZUVIColor(0., 0., 1., .5));
    // A stop of the current colour takes its own "color", else the gradient's where it stands.
    const CZUVISVGGradient* pCurrent = document.Element<CZUVISVGGradient>(L"current");
    ASSERT_NE(pCurrent, nullptr);
    ASSERT_EQ(pCurrent->m_arStops.GetSize(), 2);
    EXPECT_EQ(pCurrent->m_arStops[0].m_Color, CZUVIColor(0., 0., 1., 1.));
    EXPECT_EQ(pCurrent->m_arStops[1].m_Color, CZUVIColor(0., 1., 0., 1.));
}

TEST(SvgReferences, UseHoldsACopyOfAnEarlierElementThatKeepsItsOwnProperties)
{
    SvgDocument document(Svg("<defs><path id='shape' d='M0,0 L5,5' transform='rotate(45)' stroke='blue'/>"
                             "<symbol id='sym' viewBox='0 0 10 20'><rect width='10' height='20'/></symbol></defs>"
                             "<use id='red' xlink:href='#shape' fill='red' stroke='lime' x='3' y='4'/>"
                             "<use id='sized' href='#sym' width='20' height='80'/>"
                             "<use href='#missing'/><use href='#after'/><g id='after'/><use/>"));
    CZUVISVGPath* pShape = document.Element<CZUVISVGPath>(L"shape");
    auto* pUse = document.Element<CZUVISVGUse>(L"red");
    ASSERT_NE(pShape, nullptr);
    ASSERT_NE(pUse, nullptr);
    ASSERT_EQ(pUse->GetChildCount(), 1);
    auto* pCopy = dynamic_cast<CZUVISVGPath*>(pUse->GetChild(0));
    ASSERT_NE(pCopy, nullptr);
    EXPECT_NE(pCopy, pShape);
    EXPECT_EQ(pCopy->m_subpaths.size(), 1u);
    // What the copy leaves unset it inherits from the use; what it sets stays its own.
    EXPECT_EQ(COLORREF(pCopy->GetBrush(TRUE, TRUE).GetColor()), RGB(255, 0, 0));
    EXPECT_EQ(COLORREF(pCopy->GetBrush(FALSE, TRUE).GetColor()), RGB(0, 0, 255));
    EXPECT_EQ(COLORREF(pShape->GetBrush(TRUE, TRUE).GetColor()), RGB(0, 0, 0));
    // The use places the copy, which keeps its own transform.
    ASSERT_EQ(pUse->m_arTransforms.GetSize(), 1);
    EXPECT_EQ(pUse->m_arTransforms[0].m_arValues[4], 3.);
    EXPECT_EQ(pUse->m_arTransforms[0].m_arValues[5], 4.);
    EXPECT_EQ(pCopy->m_arTransforms.GetSize(), 1);

    // A symbol is copied as a viewport so that it is drawn; the size asked becomes the viewport,
    // which the viewBox fits into uniformly.
    auto* pSizedUse = document.Element<CZUVISVGUse>(L"sized");
    ASSERT_NE(pSizedUse, nullptr);
    ASSERT_EQ(pSizedUse->GetChildCount(), 1);
    auto* pSized = dynamic_cast<CZUVISVGViewBox*>(pSizedUse->GetChild(0));
    ASSERT_NE(pSized, nullptr);
    EXPECT_EQ(pSized->GetRuntimeClass(), RUNTIME_CLASS(CZUVISVGViewBox));
    EXPECT_EQ(pSized->GetChildCount(), 1);
    EXPECT_EQ(pSized->m_arTransforms.GetSize(), 0);
    EXPECT_EQ(pSized->m_dblWidth, 20.);
    EXPECT_EQ(pSized->m_dblHeight, 80.);
    EXPECT_EQ(pSized->m_dblScaleX, 2.);
    EXPECT_EQ(pSized->m_dblScaleY, 2.);

    EXPECT_TRUE(document.HasMessage(L"cannot create used element: missing"));
    EXPECT_TRUE(document.HasMessage(L"cannot create used element: after"));
    EXPECT_EQ(document.root.m_arMessages.GetSize(), 3);
}

// Hostile documents end quickly, with their messages.
class SvgHostile : public ::testing::Test
{
protected:
    // A hang guard, not a speed target: the largest take most of a second of a loaded machine's
    // thread, unbounded they run for minutes (SvgBench --hostile times them).
    static constexpr double kSeconds = 5.;

    // Timed in the thread's own processor time, so that other processes on the machine do not count.
    // Each read's time is printed beside the time a hostile document may take.
    void Read(const std::string& text)
    {
        const double start = ThreadSeconds();
        m_document = std::make_unique<SvgDocument>(text);
        m_seconds = ThreadSeconds() - start;
        std::printf("  %s, document %d: %.3f s (limit 5 s)\n",
                    ::testing::UnitTest::GetInstance()->current_test_info()->name(), ++m_nReads, m_seconds);
    }

    static double ThreadSeconds()
    {
        FILETIME created{}, exited{}, kernel{}, user{};
        ::GetThreadTimes(::GetCurrentThread(), &created, &exited, &kernel, &user);
        const auto toTicks = [](const FILETIME& time)
        { return (ULONGLONG(time.dwHighDateTime) << 32) | time.dwLowDateTime; };
        return double(toTicks(kernel) + toTicks(user)) / 1e7;
    }

    std::unique_ptr<SvgDocument> m_document;
    double m_seconds = 0.;
    int m_nReads = 0;
};

TEST_F(SvgHostile, UnreadableDocumentsFailWithTheirReason)
{
    const std::string texts[] = {
        Svg("<g><rect").substr(0, 80),
        "not xml at all",
        "",
        std::string(CZUVISVGDocumentReader::kMaxDocumentBytes + 1, ' '),
    };
    for (const std::string& text : texts)
    {
        Read(text);
        EXPECT_FALSE(m_document->bRead) << text.substr(0, 40);
        EXPECT_EQ(m_document->root.m_arMessages.GetSize(), 1) << text.substr(0, 40);
        EXPECT_EQ(m_document->root.GetChildCount(), 0);
    }
}

TEST_F(SvgHostile, DoctypeLoadsAndEntityBombsAreRefused)
{
    Read("<?xml version=\"1.0\"?><!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
         "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\" [<!ENTITY ns \"abc\">]>" +
         Svg("<rect id='&ns;'/>"));
    EXPECT_TRUE(m_document->bRead);
    EXPECT_NE(m_document->root.FindElementByID(L"abc"), nullptr);

    Read(EntityBombDocument());
    EXPECT_FALSE(m_document->bRead);
    EXPECT_TRUE(m_document->HasMessage(L"CZUVISVGImage: document refused"));
    EXPECT_LT(m_seconds, 5.);

    for (const char* subset : {"<!ENTITY a \"&a;\">", "<!ENTITY % p \"x\">", "<!ENTITY x SYSTEM \"file:///c:/x\">"})
    {
        Read(std::string("<!DOCTYPE svg [") + subset + "]>" + Svg(""));
        EXPECT_FALSE(m_document->bRead) << subset;
    }
}

// Declarations count only in the document type's subset, not in comments or text that look like
// them; UTF-16 and 8-bit encodings are measured as the parser decodes them, and a document in an
// encoding the measures cannot read is refused.
TEST_F(SvgHostile, DeclarationsAndEncodingsAreReadAsTheParserReadsThem)
{
    const struct
    {
        std::string text;
        bool bRead;
    } cases[] = {
        {Svg("<!-- <!ENTITY x SYSTEM \"file:///c:/x\"> --><rect id='r'/>"), true},
        {Svg("<text><![CDATA[<!ENTITY % p \"x\"> <!ATTLIST rect a CDATA \"]]></text><rect id='r'/>"), true},
        {"<!-- <!ENTITY % p \"x\"> --><!DOCTYPE svg [<!-- <!ENTITY x SYSTEM \"y\"> ] --><!ENTITY n \"r\">]>" +
             Svg("<rect id='&n;'/>"),
         true},
        {Utf16Document("<!DOCTYPE svg [<!ENTITY n\xC4\x80 \"r\">]>" + Svg("<rect id='&n\xC4\x80;'/>")), true},
        {"<?xml version='1.0' encoding='ISO-8859-1'?>" + Svg("<rect id='r'/><text>caf\xE9</text>"), true},
        {"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>" + Svg("<rect id='r'/>"), false},
        {std::string("\0\0\0<", 4) + std::string("\0\0\0s\0\0\0v\0\0\0g\0\0\0/\0\0\0>", 20), false},
    };
    for (const auto& c : cases)
    {
        Read(c.text);
        EXPECT_EQ(bool(m_document->bRead), c.bRead) << c.text;
        if (c.bRead)
            EXPECT_NE(m_document->root.FindElementByID(L"r"), nullptr) << c.text;
        else
            EXPECT_TRUE(m_document->HasMessage(L"CZUVISVGImage: document refused: its encoding cannot be measured"))
                << c.text;
    }
}

int TreeDepth(const CZUVISVGBase& element)
{
    int nDepth = 0;
    if (const auto* pGroup = dynamic_cast<const CZUVISVGGroup*>(&element))
        for (int i = 0; i < pGroup->GetChildCount(); i++)
            nDepth = std::max(nDepth, 1 + TreeDepth(*pGroup->GetChild(i)));
    return nDepth;
}

// Each refused quickly, by the reader's own measure or budget rather than by the parser
// running out of memory.
TEST_F(SvgHostile, EntityExpansionIsMeasuredAsTheParserExpands)
{
    for (const char* name : {"character references", "hexadecimal references", "attribute defaults",
                             "defaults on elements made by entities", "UTF-16 entity bomb of non-ASCII names"})
    {
        Read(HostileReadDocument(name));
        EXPECT_FALSE(m_document->bRead) << name;
        EXPECT_TRUE(m_document->HasMessage(L"CZUVISVGImage: document refused: its entities expand too far")) << name;
        EXPECT_LT(m_seconds, kSeconds) << name;
    }
    // Every "&" used to copy the text up to the next ";"; the parser then refuses the text.
    Read(HostileReadDocument("400,000 ampersands"));
    EXPECT_FALSE(m_document->bRead);
    EXPECT_LT(m_seconds, kSeconds);

    // Nor is a default on the few elements that entities make.
    Read("<!DOCTYPE svg [<!ENTITY r \"<rect width='2' height='2'/>\"><!ATTLIST rect fill CDATA \"red\">]>" +
         Svg("&r;&r;&r;"));
    EXPECT_TRUE(m_document->bRead);

    // A small default of an ordinary file is no reason to refuse it.
    Read("<!DOCTYPE svg [<!ATTLIST svg xmlns:xlink CDATA #FIXED \"http://www.w3.org/1999/xlink\">]>" +
         Svg(RepeatedText("<rect/>", 100)));
    EXPECT_TRUE(m_document->bRead);
}

// The XML parser reads every element and attribute before the element budget applies: a document
// far beyond the budget, in its text, its entities or its default attributes, is refused unread.
TEST_F(SvgHostile, MarkupFarBeyondTheElementBudgetIsRefusedUnread)
{
    for (const char* name : {"100,000 elements", "default attributes of 20,000 elements",
                             "character references to elements", "UTF-16 1,000,000 elements of a non-ASCII name"})
    {
        Read(HostileReadDocument(name));
        EXPECT_FALSE(m_document->bRead) << name;
        EXPECT_TRUE(
            m_document->HasMessage(L"CZUVISVGImage: document refused: too many elements and attributes to read"))
            << name;
        EXPECT_LT(m_seconds, kSeconds) << name;
    }

    // Near the budget, elements of five attributes each are read whole.
    Read(Svg(RepeatedText("<rect x='1' y='1' width='2' height='2' fill='red'/>", 14000)));
    EXPECT_TRUE(m_document->bRead);
    EXPECT_EQ(m_document->root.GetChildCount(), 14000);
    EXPECT_EQ(m_document->root.m_arMessages.GetSize(), 0);
}

// The XML parser reads all character data before any text is cut: beyond a megabyte, in a text, a
// comment, a character data section or an entity's expansion, the document is refused unread;
// attribute values (an embedded image's) are no character data, and texts within it read whole.
TEST_F(SvgHostile, CharacterDataBeyondTheLimitIsRefusedUnread)
{
    const std::string beyond(CZUVISVGDocumentReader::kMaxCharacterData + 1, 'x');
    const std::string thousand(1000, 'x');
    const size_t nUses = CZUVISVGDocumentReader::kMaxCharacterData / thousand.size() + 1;
    const std::string refused[] = {
        Svg("<text>" + beyond + "</text>"),
        Svg("<!-- <rect id='" + beyond + "' -->"),
        Svg("<text><![CDATA[<a " + beyond + "]]></text>"),
        "<!DOCTYPE svg [<!ENTITY t \"" + thousand + "\">]>" +
            Svg("<text>" + RepeatedText("&t;", int(nUses)) + "</text>"),
    };
    for (const std::string& text : refused)
    {
        Read(text);
        EXPECT_FALSE(m_document->bRead) << text.substr(0, 200);
        EXPECT_TRUE(m_document->HasMessage(L"CZUVISVGImage: document refused: too much text to read"))
            << text.substr(0, 200);
        EXPECT_LT(m_seconds, kSeconds) << text.substr(0, 200);
    }

    // Texts that fill the limit, each short of the length a text is cut to, and an attribute value
    // with a ">" beyond it.
    const std::string part(CZUVISVGDocumentReader::kMaxCharacterData / 16 - 64, 'x');
    Read(Svg(RepeatedText("<text>" + part + "</text>", 16) + "<rect id='r' data-x='>" + beyond + "'/>"));
    EXPECT_TRUE(m_document->bRead);
    EXPECT_EQ(m_document->root.GetChildCount(), 17);
    EXPECT_NE(m_document->Element<CZUVISVGRect>(L"r"), nullptr);
    const auto* pText = dynamic_cast<const CZUVISVGText*>(m_document->root.GetChild(15));
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->m_strText.GetLength(), int(part.size()));
    EXPECT_EQ(m_document->root.m_arMessages.GetSize(), 0);
}

// The XML parser reads every tag, attribute values and all, before any element is read: beyond the
// limit the document is refused unread, however its bytes are spread; a value just within it reads.
TEST_F(SvgHostile, TagBytesBeyondTheLimitAreRefusedUnread)
{
    const size_t nLimit = size_t(CZUVISVGDocumentReader::kMaxTagBytes);
    const std::string refused[] = {
        Svg("<rect data-x='" + std::string(nLimit, 'x') + "'/>"),
        Svg(RepeatedText("<rect data-x='" + std::string(1000, 'x') + "'/>", int(nLimit / 1000) + 1)),
    };
    for (const std::string& text : refused)
    {
        Read(text);
        EXPECT_FALSE(m_document->bRead);
        EXPECT_TRUE(m_document->HasMessage(L"CZUVISVGImage: document refused: too much markup to read"));
        EXPECT_LT(m_seconds, kSeconds);
    }
    Read(Svg("<rect id='r' data-x='" + std::string(nLimit - 1024, 'x') + "'/>"));
    EXPECT_TRUE(m_document->bRead);
    EXPECT_NE(m_document->Element<CZUVISVGRect>(L"r"), nullptr);
    EXPECT_EQ(m_document->root.m_arMessages.GetSize(), 0);
}

// Every element splits its class list again on every render: a list of a megabyte is read to its
// last whole word within the limit, with one message for the document, and the classes there still
// apply; a list within the limit is read whole.
TEST_F(SvgHostile, LongClassListsAreCutAtAWholeWord)
{
    const std::string rules = "<style>.r{fill:#0000FF} .z{stroke:#FF0000}</style>";
    const auto twoRects = [&](const std::string& words)
    { return Svg(rules + "<rect id='a' class='r " + words + "z'/><rect id='b' class='r " + words + "z'/>"); };
    const struct
    {
        std::string words;
        bool bCut;
    } cases[] = {
        {RepeatedText("xxxxxx ", (ZUVISVGLimits::kMaxClassChars - 3) / 7), false},
        {RepeatedText("xxxxxx ", 150000), true},
    };
    for (const auto& c : cases)
    {
        Read(twoRects(c.words));
        ASSERT_TRUE(m_document->bRead) << c.bCut;
        EXPECT_LT(m_seconds, kSeconds) << c.bCut;
        for (const wchar_t* id : {L"a", L"b"})
        {
            CZUVISVGBase* pRect = m_document->Element<CZUVISVGRect>(id);
            ASSERT_NE(pRect, nullptr);
            EXPECT_EQ(FillOf(pRect), RGB(0, 0, 255)) << c.bCut;
            EXPECT_EQ(COLORREF(pRect->m_brStroke.GetColor()) == RGB(255, 0, 0), !c.bCut) << c.bCut;
        }
        EXPECT_EQ(m_document->root.m_arMessages.GetSize(), c.bCut ? 1 : 0);
        EXPECT_EQ(m_document->HasMessage(L"CZUVISVGImage: class list too long, the rest is skipped"), BOOL(c.bCut));
    }
}

// Copies weigh what they hold: a few references to a large path or to many stops must not ask for
// gigabytes, and copies stay within the depth the reader allows.
TEST_F(SvgHostile, CopiesTakeTheirWeightFromOneBudget)
{
    for (const char* name : {"used paths", "used gradients", "derived gradients", "used group style rules"})
    {
        Read(HostileReadDocument(name));
        EXPECT_TRUE(m_document->bRead) << name;
        EXPECT_TRUE(m_document->HasMessage(L"CZUVISVGImage: copies too large, the rest is skipped")) << name;
        // Copying without the budget takes minutes; a loaded machine stretches even processor time.
        EXPECT_LT(m_seconds, 5.) << name;
    }

    Read(HostileReadDocument("deep copy"));
    EXPECT_TRUE(m_document->HasMessage(L"CZUVISVGImage: elements nested too deeply: copy of")) << m_seconds;
    EXPECT_LE(TreeDepth(m_document->root), ZUVISVGLimits::kMaxDepth);
}

TEST_F(SvgHostile, UseLoopsEndWithAMessage)
{
    Read(HostileReadDocument("use loop"));
    EXPECT_TRUE(m_document->HasMessage(L"CZUVISVGImage: use refers to an element that contains it: loop"));
    CZUVISVGGroup* pCopy = m_document->Element<CZUVISVGGroup>(L"copy");
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->GetChildCount(), 1);
}

TEST_F(SvgHostile, GrowthByUseAndNestedViewportsStopsAtTheElementBudget)
{
    Read(HostileReadDocument("10^12 use growth"));
    // Copies stop at whichever budget is spent first: their count or their weight.
    EXPECT_TRUE(m_document->HasMessage(L"CZUVISVGImage: too many elements") ||
                m_document->HasMessage(L"CZUVISVGImage: copies too large"));
    EXPECT_LT(m_seconds, 20.);

    // Each nested viewport is read once: reading its children twice made 2^40 reads of these.
    Read(Svg(RepeatedText("<svg>", 40) + "<unknown/>" + RepeatedText("</svg>", 40)));
    EXPECT_EQ(TreeDepth(m_document->root), 40);
    ASSERT_EQ(m_document->root.m_arMessages.GetSize(), 1);
    EXPECT_TRUE(m_document->HasMessage(L"CZUVISVGImage: Unsupported element: unknown"));
    EXPECT_EQ(m_document->root.GetLimits()->nElementsLeft, ZUVISVGLimits::kMaxElements - 41);
}

// Costs that grew with the square of the element count: child lists walked by index, CSS rule
// searches through every element and id searches for references that name nothing.
TEST_F(SvgHostile, ManyElementsAndReferencesStayCheap)
{
    // Reading stops at the element budget, which is what a second allows.
    Read(ManyIdsDocument());
    EXPECT_TRUE(m_document->HasMessage(L"CZUVISVGImage: too many elements, the rest is skipped"));
    EXPECT_GE(m_document->root.GetChildCount(), ZUVISVGLimits::kMaxElements - 2);
    EXPECT_LE(m_document->root.GetChildCount(), ZUVISVGLimits::kMaxElements);
    EXPECT_EQ(FillOf(m_document->Element<CZUVISVGRect>(L"first")), RGB(255, 0, 0));
    EXPECT_LT(m_seconds, 10.);

    // An id that was never read is known to name nothing without a search.
    Read(UnresolvedUsesDocument());
    EXPECT_EQ(m_document->root.m_arMessages.GetSize(), 7000);
    EXPECT_TRUE(m_document->HasMessage(L"cannot create used element: missing"));
    EXPECT_EQ(m_document->root.GetLimits()->nSearchStepsLeft, ZUVISVGLimits::kMaxSearchSteps);
    EXPECT_LT(m_seconds, 10.);

    Read(HostileReadDocument("3,000 style sheets"));
    EXPECT_TRUE(m_document->HasMessage(L"CZUVISVGImage: too many style rule searches, the rest are not applied"));
    EXPECT_LT(m_seconds, 10.);
}

// Selectors with many descendant steps that fail at their first step, over deeply nested elements,
// would try every choice of ancestors; gradient stops, which make no element of their own, take
// from the same budget; rules beyond the sheet's limit are dropped.
TEST_F(SvgHostile, StyleSheetSelectorsStayCheap)
{
    Read(HostileReadDocument("selector explosion"));
    EXPECT_TRUE(m_document->HasMessage(L"CZUVISVGImage: too many style selector tests, the rest are not applied"));
    EXPECT_LT(m_seconds, 10.);

    Read(HostileReadDocument("5,000 stop rules over 256 deep stops"));
    EXPECT_TRUE(m_document->HasMessage(L"CZUVISVGImage: too many style selector tests, the rest are not applied"));
    EXPECT_LT(m_document->root.GetLimits()->nSelectorStepsLeft, 0);
    EXPECT_LT(m_seconds, kSeconds);

    for (const char* name : {"style rules over the limit", "group style rules over the limit"})
    {
        Read(HostileReadDocument(name));
        EXPECT_TRUE(m_document->HasMessage(L"CZUVISVGImage: too many style rules, the rest are not applied")) << name;
        EXPECT_LT(m_seconds, 10.) << name;
    }

    // Rules of the groups' own sheets count against one limit for the whole document.
    Read(HostileReadDocument("3 groups of 10,000 rules"));
    EXPECT_TRUE(m_document->HasMessage(L"CZUVISVGImage: too many style rules, the rest are not applied"));
    EXPECT_LT(m_seconds, 10.);
    EXPECT_EQ(m_document->root.GetLimits()->nGroupRulesLeft, 0);

    // Megabytes of selectors cost the XML parser seconds before any limit applies: far beyond what
    // the sheets may hold, they are refused unread.
    Read(HostileReadDocument("100 groups of 10,000 rules"));
    EXPECT_FALSE(m_document->bRead);
    EXPECT_TRUE(m_document->HasMessage(L"CZUVISVGImage: document refused: too many style selectors to read"));
    EXPECT_LT(m_seconds, kSeconds);
}

// Only selectors count towards that refusal: commas in declarations, text outside style elements,
// and elements whose names merely start with "style" are left out; wide encodings count too.
TEST(SvgStyles, StyleSelectorsAreCountedInStyleElementsOnly)
{
    const auto count = [](const std::string& text) {
        return CZUVISVGDocumentReader::CountStyleSeparators(reinterpret_cast<const BYTE*>(text.data()),
                                                            UINT(text.size()));
    };
    const std::string wide = []
    {
        std::string text;
        for (const char ch : std::string("<style>a,b{}</style>"))
            text += std::string(1, ch) + '\0';
        return text;
    }();
    const struct
    {
        std::string text;
        unsigned long long nSeparators;
    } cases[] = {
        {Svg("<style>.a,.b,rect{fill:rgb(1,2,3);stroke-dasharray:1,2}</style>"), 3},
        {Svg("<style type='text/css'><![CDATA[.a{fill:red}.b{fill:blue}]]></style><style>.c,.d{}</style>"), 4},
        {Svg("<text>a,b,c}</text><styles>a,b</styles><style>a{}"), 1},
        {Svg("<style/><path d='M1,2 3,4'/><style type='text/css'/><path d='M5,6'/><style>a,b{}</style>"), 2},
        {wide, 2},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(count(entry.text), entry.nSeparators) << entry.text;
}

// A dash list is read at most to its limit of entries, and every element of a class does not
// scan a huge list again: hundreds of kilobytes of dashes on each of 14,000 elements stay cheap.
TEST_F(SvgHostile, LongDashListsAreCutOnceForEveryElement)
{
    Read(HostileReadDocument("dash list of 250,000 entries on 14,000 elements"));
    EXPECT_TRUE(m_document->bRead);
    EXPECT_TRUE(m_document->HasMessage(L"CZUVISVGImage: dash list too long, the rest is skipped"));
    EXPECT_EQ(m_document->root.m_arMessages.GetSize(), 1);
    EXPECT_LT(m_seconds, kSeconds);
    ASSERT_EQ(m_document->root.GetChildCount(), 14000);
    const CZUVIStrokeStyle* pStyle = m_document->root.GetChild(0)->FindStrokeStyle();
    ASSERT_NE(pStyle, nullptr);
    EXPECT_EQ(pStyle->GetDashes().GetSize(), kMaxSVGDashes);

    Read(Svg("<rect id='r' stroke-dasharray='" + RepeatedText("1 ", kMaxSVGDashes) + "'/>"));
    EXPECT_EQ(m_document->root.m_arMessages.GetSize(), 0);
    EXPECT_EQ(m_document->Element<CZUVISVGRect>(L"r")->FindStrokeStyle()->GetDashes().GetSize(), kMaxSVGDashes);
}

// Once the groups' sheets hold all the rules the document allows, the sheets after them are left
// out with one message, not one each.
TEST_F(SvgHostile, StyleRulesOverTheLimitAreReportedOnce)
{
    std::string rules;
    for (int i = 0; i < 10000; i++)
        rules += ".r" + std::to_string(i) + "{fill:red}";
    Read(Svg(RepeatedText("<g><style>" + rules + "</style><rect/></g>", 3) +
             RepeatedText("<g><style>.b{fill:red}</style><rect/></g>", 50)));
    int nReports = 0;
    for (int i = 0; i < m_document->root.m_arMessages.GetSize(); i++)
        nReports +=
            m_document->root.m_arMessages[i] == L"CZUVISVGImage: too many style rules, the rest are not applied";
    EXPECT_EQ(nReports, 1);
}

// Lists as short as drawing programs write cost nothing of the dash allowance: 14,000 elements,
// each with its own list and one of its class, keep all their dashes.
TEST_F(SvgHostile, ShortDashListsOnManyElementsAreReadWhole)
{
    Read(Svg("<style>.d { stroke-dasharray: 0.75, 1.5, 4.5, 1.5 }</style>" +
             RepeatedText("<rect class='d' stroke-dasharray='4.5, 1.5, 0.75, 1.5'/>", 14000)));
    EXPECT_EQ(m_document->root.m_arMessages.GetSize(), 0);
    const int nLast = m_document->root.GetChildCount() - 1;
    ASSERT_GT(nLast, 0);
    const CZUVIStrokeStyle* pStyle = m_document->root.GetChild(nLast)->FindStrokeStyle();
    ASSERT_NE(pStyle, nullptr);
    EXPECT_EQ(pStyle->GetDashes().GetSize(), 4);
}

TEST_F(SvgHostile, DeepNestingStopsAtTheDepthLimit)
{
    for (const char* name : {"200 nested groups", "5,000 nested groups"})
    {
        Read(HostileReadDocument(name));
        // The XML parser may refuse the deeper document itself; either way a message tells.
        EXPECT_GT(m_document->root.m_arMessages.GetSize(), 0) << name;
        int nDepth = 0;
        for (CZUVISVGGroup* pGroup = &m_document->root; pGroup->GetChildCount() > 0;
             pGroup = static_cast<CZUVISVGGroup*>(pGroup->GetChild(0)))
            nDepth++;
        EXPECT_LE(nDepth, ZUVISVGLimits::kMaxDepth) << name;
        if (m_document->bRead)
        {
            EXPECT_TRUE(m_document->HasMessage(L"CZUVISVGImage: elements nested too deeply")) << name;
            EXPECT_EQ(nDepth, ZUVISVGLimits::kMaxDepth) << name;
        }
    }
}
}  // namespace
