/*
 * Reads from an XML node what SVG elements have in common: paints, stroke, font, transforms,
 * clipping, markers and visibility. ReadStyleAttributes takes the presentation attributes and then
 * lays style rules over them, and both ways end in the same setters for fonts, strokes and
 * brushes. Rules that stand later in the document are caught up by ApplyClassStyles. Font size,
 * percentages, messages, limits and the style sheet are asked for along the parent chain, so an
 * element depends on its parent being set first. The limits are budgets shared through that chain;
 * when one runs out, a single message is added and further work of that kind is refused.
 */
#include "uilib/graphics/svg/ZUVISVGBase.h"

#include "uilib/graphics/svg/ZUVISVGColorParser.h"
#include "uilib/graphics/svg/ZUVISVGGroup.h"
#include "uilib/graphics/svg/ZUVISVGSettings.h"
#include "uilib/graphics/svg/ZUVISVGStyle.h"
#include "uilib/graphics/svg/ZUVISVGTokens.h"
#include "uilib/graphics/svg/ZUVISVGTransformReader.h"

#include <cmath>
#include <cwchar>
#include <iterator>

IMPLEMENT_DYNCREATE(CZUVISVGBase, CObject)

BOOL GetSVGElementName(CZUVIXmlElement& node, CString& name)
{
    CString uri;
    // An element without a namespace is accepted as SVG; one from a foreign namespace is not.
    if (!node.GetName(name) || !node.GetNamespaceURI(uri) || (!uri.IsEmpty() && uri != kSVGNamespace))
        return FALSE;
    // The prefix is the document's own choice, so "svg:rect" and "rect" both give "rect".
    const int colon = name.Find(L':');
    if (colon >= 0)
        name = name.Mid(colon + 1);
    return TRUE;
}

CString ReadAttributeText(CZUVIXmlElement& node, LPCWSTR lpszName)
{
    CString text;
    // "xlink:" names the XLink namespace, whatever prefix the document binds to it.
    constexpr wchar_t kXLinkPrefix[] = L"xlink:";
    // The array size counts the terminating null, which must not take part in the comparison: 7 -
    // 1 = 6 characters.
    constexpr int kXLinkPrefixLength = int(std::size(kXLinkPrefix)) - 1;
    if (std::wcsncmp(lpszName, kXLinkPrefix, kXLinkPrefixLength) == 0)
        node.GetAttributeNS(kXLinkNamespace, lpszName + kXLinkPrefixLength, text);
    else
        node.GetAttribute(lpszName, text);
    return text;
}

CString ReadHrefID(CZUVIXmlElement& node)
{
    // The plain attribute wins over the XLink one when both are present.
    CString href = ReadAttributeText(node, L"href");
    if (href.IsEmpty())
        href = ReadAttributeText(node, L"xlink:href");
    // The first character is taken to be the '#' of a reference within the document: "#leaf" gives
    // "leaf".
    return href.IsEmpty() ? href : href.Mid(1);
}

namespace
{
CString ReadReference(const CString& text)
{
    CString compact = text;
    // Runs from the end so that a deletion does not shift the characters still to be looked at.
    // "url( #a )" is passed on as "url(#a)".
    for (int i = compact.GetLength() - 1; i >= 0; i--)
    {
        if (IsWhiteSpace(compact[i]))
            compact.Delete(i);
    }
    return ExtractURLReference(compact);
}

// Dash styles: 0 solid ... 5 custom lengths.
constexpr int kCustomDashStyle = 5;

}  // namespace

void CopySVGStrokeStyle(CZUVIStrokeStyle& target, const CZUVIStrokeStyle& source)
{
    target = source;
    // The assignment does nothing when the styles compare equal, and that comparison ignores the
    // dash lengths. Two custom styles that differ only in their lengths therefore need this second
    // step.
    if (source.GetDashStyle() == kCustomDashStyle)
        target.SetDashes(source.GetDashes());
}

void CZUVISVGBrush::Apply(const ZUVISVGPaint& paint)
{
    switch (paint.kind)
    {
    case ZUVISVGPaint::kNone:
        m_bIsNone = 1;
        break;
    case ZUVISVGPaint::kCurrentColor:
        m_bIsCurrentColor = 1;
        break;
    case ZUVISVGPaint::kContextFill:
        m_nContext = kContextFill;
        break;
    case ZUVISVGPaint::kContextStroke:
        m_nContext = kContextStroke;
        break;
    case ZUVISVGPaint::kSolid:
        SetColor(paint.color, paint.opacity);
        break;
    case ZUVISVGPaint::kReference:
        m_strReference = paint.reference;
        // A reference may come with a fallback colour, which is kept beside it.
        if (!paint.color.IsEmpty())
            SetColor(paint.color, paint.opacity);
        break;
    // A source that says nothing about the paint leaves the one from a weaker source standing.
    case ZUVISVGPaint::kUnchanged:
        break;
    }
}

CZUVISVGBase::CZUVISVGBase(CZUVISVGBase* pParent, CZUVIXmlElement& node, LPCWSTR tagKey)
    : m_strTagKey(tagKey), m_pParent(pParent)
{
    // Needs m_pParent, set in the initialiser list, since limits, rules and the parent's font size
    // come through it. Overrides in a derived class are not in force yet while this runs.
    ReadStyleAttributes(node, FALSE);
}

CZUVISVGBase* CZUVISVGBase::GetRoot()
{
    CZUVISVGBase* pRoot = this;
    while (pRoot->m_pParent != nullptr)
        pRoot = pRoot->m_pParent;
    return pRoot;
}

int CZUVISVGBase::GetDepth() const
{
    int nDepth = 0;
    for (const CZUVISVGBase* pElement = m_pParent; pElement != nullptr; pElement = pElement->m_pParent)
        nDepth++;
    return nDepth;
}

// Each level passes the question up, and an element of this class without a parent answers null,
// so callers must test the result. The two methods below work the same way.
CStringArray* CZUVISVGBase::GetErrorList()
{
    return m_pParent != nullptr ? m_pParent->GetErrorList() : nullptr;
}

ZUVISVGLimits* CZUVISVGBase::GetLimits()
{
    return m_pParent != nullptr ? m_pParent->GetLimits() : nullptr;
}

const CZUVISVGStyleSheet* CZUVISVGBase::GetStyleSheet()
{
    return m_pParent != nullptr ? m_pParent->GetStyleSheet() : nullptr;
}

void CZUVISVGBase::AddMessage(const CString& message)
{
    if (CStringArray* pMessages = GetErrorList())
        pMessages->Add(message);
}

// Takes one element from the document's allowance; FALSE tells the caller to leave the element
// out. Without a limits object nothing is counted.
BOOL CZUVISVGBase::ConsumeElement()
{
    ZUVISVGLimits* pLimits = GetLimits();
    if (pLimits == nullptr)
        return TRUE;
    if (pLimits->nElementsLeft > 0)
    {
        pLimits->nElementsLeft--;
        return TRUE;
    }
    if (!pLimits->bElementLimitReported)
    {
        pLimits->bElementLimitReported = TRUE;
        AddMessage(L"CZUVISVGImage: too many elements, the rest is skipped");
    }
    return FALSE;
}

BOOL CZUVISVGBase::ConsumeCopiedBytes(long long nBytes)
{
    ZUVISVGLimits* pLimits = GetLimits();
    if (pLimits == nullptr)
        return TRUE;
    // A request is met whole or not at all, and a refused one costs nothing: with 100 bytes left,
    // 150 is refused and a following 80 still passes, leaving 20.
    if (pLimits->nCopiedBytesLeft >= nBytes)
    {
        pLimits->nCopiedBytesLeft -= nBytes;
        return TRUE;
    }
    if (!pLimits->bCopyLimitReported)
    {
        pLimits->bCopyLimitReported = TRUE;
        AddMessage(L"CZUVISVGImage: copies too large, the rest is skipped");
    }
    return FALSE;
}

void CZUVISVGBase::ReportDashListCut()
{
    ReportOnce(&ZUVISVGLimits::bDashListCutReported, L"CZUVISVGImage: dash list too long, the rest is skipped");
}

// The flag is passed as a pointer to member so that one routine serves several kinds of message.
// Without a limits object nothing remembers the report, and each call adds the message.
void CZUVISVGBase::ReportOnce(BOOL ZUVISVGLimits::*pReported, LPCWSTR lpszMessage)
{
    ZUVISVGLimits* pLimits = GetLimits();
    if (pLimits != nullptr && pLimits->*pReported)
        return;
    if (pLimits != nullptr)
        pLimits->*pReported = TRUE;
    AddMessage(lpszMessage);
}

long long CZUVISVGBase::GetCopyWeight() const
{
    using Bytes = long long;
    // The runtime class gives the size of the actual derived class, provided that class declares
    // its own MFC runtime information. The contents of the arrays are added because they lie
    // outside the object; four dashes add 16 bytes. String contents are not counted.
    return Bytes(GetRuntimeClass()->m_nObjectSize) + m_arTransforms.GetSize() * Bytes(sizeof(CZUVITransformMatrix)) +
           m_strokeStyle.GetDashes().GetSize() * Bytes(sizeof(float)) +
           Bytes(m_midMarkers.size() * sizeof(m_midMarkers[0]));
}

void CZUVISVGBase::ApplyClassStyles()
{
    // The rules of an enclosing element come first (a text before its runs); a group's own call
    // walks down to this element, so it is not asked again.
    if (m_pParent != nullptr && !m_pParent->IsKindOf(RUNTIME_CLASS(CZUVISVGGroup)))
        m_pParent->ApplyClassStyles();
    ApplyOwnClassStyles();
}

// Works with the keys ReadStyleAttributes left behind. It emptied those whose rule it had already
// found, so a rule is not applied a second time here.
void CZUVISVGBase::ApplyOwnClassStyles()
{
    CStringArray words;
    SplitTokens(TrimWhiteSpace(m_strClassKey), words, L"");
    BOOL bFound = FALSE;
    for (int i = 0; i < words.GetSize(); i++)
    {
        // The stored key ".big red" splits into ".big" and "red": the first word has its prefix
        // already ('.' or '#'), the others get theirs here.
        const CString key = i == 0 ? words[i] : L"." + words[i];
        CZUVISVGStyle style;
        if (FindRule(key, style))
        {
            ApplyStyle(style);
            bFound = TRUE;
        }
    }
    CZUVISVGStyle style;
    // The tag's rule is only a fallback for an element none of whose words had a rule.
    if (!bFound && !m_strTagKey.IsEmpty() && FindRule(m_strTagKey, style))
        ApplyStyle(style);
}

CZUVISVGBase* CZUVISVGBase::FindElementByID(const CString& id)
{
    // Without the test for an empty id, a search for nothing would find the first element that has
    // no id.
    return !id.IsEmpty() && m_strID == id ? this : nullptr;
}

BOOL CZUVISVGBase::FindRule(const CString& key, CZUVISVGStyle& style)
{
    // Rules are looked up at the root. The counted search needs a group as root and a limits
    // object; otherwise the root's own FindStyle answers, which in this class finds nothing.
    const CZUVISVGGroup* pRoot = DYNAMIC_DOWNCAST(CZUVISVGGroup, GetRoot());
    ZUVISVGLimits* pLimits = GetLimits();
    if (pRoot == nullptr || pLimits == nullptr)
        return GetRoot()->FindStyle(key, style);
    const BOOL bFound = pRoot->FindStyle(key, style, pLimits->nRuleStepsLeft);
    // A remainder below zero is the sign that the search ran out of steps, as opposed to finding
    // no rule.
    if (pLimits->nRuleStepsLeft < 0 && !pLimits->bRuleLimitReported)
    {
        pLimits->bRuleLimitReported = TRUE;
        AddMessage(L"CZUVISVGImage: too many style rule searches, the rest are not applied");
    }
    return bFound;
}

BOOL CZUVISVGBase::FindStyle(const CString&, CZUVISVGStyle&) const
{
    return FALSE;
}

BOOL CZUVISVGBase::ResolvePercent(double& value, BOOL bHorizontal, BOOL bIsLength)
{
    // When no ancestor can resolve the percentage, value stays as it was and the result is FALSE.
    return m_pParent != nullptr && m_pParent->ResolvePercent(value, bHorizontal, bIsLength);
}

// The parent is left alone on purpose of inheritance: the copy takes its font size, visibility and
// percentages from where it stands, not from where the source stands.
void CZUVISVGBase::CopyFrom(const CZUVISVGBase& source)
{
    m_strID = source.m_strID;
    m_strTagKey = source.m_strTagKey;
    m_strClassKey = source.m_strClassKey;
    m_dblOpacity = source.m_dblOpacity;
    m_dblStrokeOpacity = source.m_dblStrokeOpacity;
    m_dblStrokeWidth = source.m_dblStrokeWidth;
    m_dblFillOpacity = source.m_dblFillOpacity;
    m_strFillRule = source.m_strFillRule;
    m_dblMiterLimit = source.m_dblMiterLimit;
    m_brStroke = source.m_brStroke;
    m_brFill = source.m_brFill;
    m_brCurrentColor = source.m_brCurrentColor;
    CopySVGStrokeStyle(m_strokeStyle, source.m_strokeStyle);
    m_ptPosition = source.m_ptPosition;
    m_textFormat = source.m_textFormat;
    m_bOwnTextFormat = source.m_bOwnTextFormat;
    m_bDisplayed = source.m_bDisplayed;
    m_nVisibility = source.m_nVisibility;
    m_strClipPath = source.m_strClipPath;
    m_strClipRule = source.m_strClipRule;
    m_strMask = source.m_strMask;
    m_strMarkerStart = source.m_strMarkerStart;
    m_ptMarkerStart = source.m_ptMarkerStart;
    m_dblMarkerStartAngle = source.m_dblMarkerStartAngle;
    m_strMarkerEnd = source.m_strMarkerEnd;
    m_ptMarkerEnd = source.m_ptMarkerEnd;
    m_dblMarkerEndAngle = source.m_dblMarkerEndAngle;
    m_strMarkerMid = source.m_strMarkerMid;
    m_midMarkers = source.m_midMarkers;
    m_arTransforms.Copy(source.m_arTransforms);
}

void CZUVISVGBase::ReadStyleAttributes(CZUVIXmlElement& node, BOOL bAppendTransforms)
{
    m_strID = ReadAttributeText(node, L"id");
    if (ZUVISVGLimits* pLimits = GetLimits(); pLimits != nullptr && !m_strID.IsEmpty())
        pLimits->readIDs.emplace(LPCWSTR(m_strID), size_t(m_strID.GetLength()));
    const CString classList = ReadAttributeText(node, L"class");
    const CString className = FirstWordsWithin(classList, ZUVISVGLimits::kMaxClassChars);
    if (className.GetLength() < classList.GetLength())
        ReportOnce(&ZUVISVGLimits::bClassListCutReported, L"CZUVISVGImage: class list too long, the rest is skipped");
    // The class list "big red" becomes the single key ".big red", and the id serves as key only
    // for an element without a class.
    m_strClassKey = !className.IsEmpty() ? L"." + className : !m_strID.IsEmpty() ? L"#" + m_strID : CString();
    CZUVISVGStyle rule;
    const BOOL bClassRule = !m_strClassKey.IsEmpty() && FindRule(m_strClassKey, rule);
    if (bClassRule)
    {
        // Emptied keys keep ApplyOwnClassStyles from applying a rule again after the element's own
        // style has had its say.
        m_strClassKey.Empty();
        m_strTagKey.Empty();
    }
    // A rule for the tag takes its place in the cascade here too; one for the class words that
    // stands later in the document still applies once the document is read.
    CZUVISVGStyle tagRule;
    const BOOL bTagRule = !bClassRule && !m_strTagKey.IsEmpty() && FindRule(m_strTagKey, tagRule);
    if (bTagRule)
        m_strTagKey.Empty();
    ReadPaints(node);
    CString text;
    if (node.GetAttribute(L"fill-rule", text))
        m_strFillRule = text == L"inherit" ? CString() : text;
    if (node.GetAttribute(L"marker-start", text))
        m_strMarkerStart = ExtractURLReference(text);
    if (node.GetAttribute(L"marker-end", text))
        m_strMarkerEnd = ExtractURLReference(text);
    if (node.GetAttribute(L"marker-mid", text))
        m_strMarkerMid = ExtractURLReference(text);
    // Before any length: the element's own font size is what its em and ex lengths count in.
    ReadFontAttributes(node);
    // Here and in the lines below the present value goes in as the fallback, so that an absent
    // attribute changes nothing.
    m_dblStrokeWidth = ReadDiagonalLength(ReadAttributeText(node, L"stroke-width"), m_dblStrokeWidth);
    m_dblMiterLimit = ParseSVGMiterLimit(ReadAttributeText(node, L"stroke-miterlimit"), m_dblMiterLimit);
    m_dblOpacity = ParseSVGOpacity(ReadAttributeText(node, L"opacity"), m_dblOpacity);
    m_dblFillOpacity = ParseSVGOpacity(ReadAttributeText(node, L"fill-opacity"), m_dblFillOpacity);
    m_dblStrokeOpacity = ParseSVGOpacity(ReadAttributeText(node, L"stroke-opacity"), m_dblStrokeOpacity);
    m_nVisibility = ParseSVGVisibility(ReadAttributeText(node, L"visibility"), m_nVisibility);
    m_bDisplayed = ParseSVGDisplay(ReadAttributeText(node, L"display"), m_bDisplayed);
    ReadStyleAttribute(node);
    ReadTransform(node, L"transform", bAppendTransforms);
    ReadStrokeAttributes(node);
    if (node.GetAttribute(L"clip-path", text))
        m_strClipPath = ReadReference(text);
    if (node.GetAttribute(L"clip-rule", text))
        m_strClipRule = text;
    if (node.GetAttribute(L"mask", text))
        m_strMask = ReadReference(text);
    // Style sheet rules win over presentation attributes, the element's own style over them, and
    // declarations marked important over all.
    if (bTagRule)
        ApplyStyle(tagRule);
    if (bClassRule)
        ApplyStyle(rule);
    // The rules have just overwritten what the style attribute set above, so it is read again.
    // ApplyStyleSheet must stand first in the condition: behind a true operand of || it would not
    // be called at all.
    if (ApplyStyleSheet(node, FALSE) || bClassRule || bTagRule)
        ReadStyleAttribute(node);
    ApplyStyleSheet(node, TRUE);
}

// Without a limits object nothing is matched, unlike in FindRule, because the match has to count
// its steps somewhere.
std::vector<const CZUVISVGStyle*> CZUVISVGBase::MatchStyleSheet(CZUVIXmlElement& node, BOOL bImportant)
{
    const CZUVISVGStyleSheet* pSheet = GetStyleSheet();
    ZUVISVGLimits* pLimits = GetLimits();
    if (pSheet == nullptr || pSheet->IsEmpty() || pLimits == nullptr)
        return {};
    std::vector<const CZUVISVGStyle*> styles = pSheet->Match(node, bImportant, pLimits->nSelectorStepsLeft);
    if (pLimits->nSelectorStepsLeft < 0 && !pLimits->bSelectorLimitReported)
    {
        pLimits->bSelectorLimitReported = TRUE;
        AddMessage(L"CZUVISVGImage: too many style selector tests, the rest are not applied");
    }
    return styles;
}

// The result tells the caller that rules were laid over the element and its own style must be
// applied again.
BOOL CZUVISVGBase::ApplyStyleSheet(CZUVIXmlElement& node, BOOL bImportant)
{
    const std::vector<const CZUVISVGStyle*> styles = MatchStyleSheet(node, bImportant);
    for (const CZUVISVGStyle* pStyle : styles)
        ApplyStyle(*pStyle);
    return !styles.empty();
}

// Works out the style of a node without changing this element's own fields. The sources are merged
// from the weakest to the strongest: attributes, tag, classes, id, style sheet, the node's own
// style, then the important declarations.
CZUVISVGStyle CZUVISVGBase::ReadNodeStyle(CZUVIXmlElement& node, LPCWSTR lpszTag, std::initializer_list<int> properties)
{
    CZUVISVGStyle style;
    for (int property : properties)
        style.Set(property, ReadAttributeText(node, CZUVISVGStyle::GetPropertyName(property)));
    CStringArray keys;
    keys.Add(lpszTag);
    CStringArray words;
    SplitTokens(FirstWordsWithin(ReadAttributeText(node, L"class"), ZUVISVGLimits::kMaxClassChars), words, L"");
    for (int i = 0; i < words.GetSize(); i++)
        keys.Add(L"." + words[i]);
    if (const CString id = ReadAttributeText(node, L"id"); !id.IsEmpty())
        keys.Add(L"#" + id);
    // Every key that has a rule is merged, not just the first: class "a b" and id "c" are tried as
    // the tag, ".a", ".b" and "#c", in that order.
    for (int i = 0; i < keys.GetSize(); i++)
    {
        CZUVISVGStyle rule;
        if (FindRule(keys[i], rule))
            style.Merge(rule);
    }
    const auto mergeSheet = [&](BOOL bImportant)
    {
        for (const CZUVISVGStyle* pRule : MatchStyleSheet(node, bImportant))
            style.Merge(*pRule);
    };
    mergeSheet(FALSE);
    CZUVISVGStyle own;
    own.ReadAttributes(ReadAttributeText(node, L"style"));
    style.Merge(own);
    mergeSheet(TRUE);
    return style;
}

void CZUVISVGBase::ReadPaints(CZUVIXmlElement& node)
{
    m_brStroke.Apply(ParseSVGPaint(ReadAttributeText(node, L"stroke")));
    m_brFill.Apply(ParseSVGPaint(ReadAttributeText(node, L"fill")));
    m_brCurrentColor.Apply(ParseSVGPaint(ReadAttributeText(node, L"color")));
}

void CZUVISVGBase::ReadStyleAttribute(CZUVIXmlElement& node)
{
    const CString text = ReadAttributeText(node, L"style");
    if (!text.IsEmpty())
        ApplyStyleText(text);
}

void CZUVISVGBase::ApplyStyleText(const CString& text)
{
    CZUVISVGStyle style;
    style.ReadAttributes(text);
    ApplyStyle(style);
}

void CZUVISVGBase::ApplyStyle(const CZUVISVGStyle& style)
{
    using S = CZUVISVGStyle;
    // An empty property means the style does not mention it, and the element then keeps its value.
    const auto given = [&style](int property) { return !style.Get(property).IsEmpty(); };
    if (given(S::kFill))
        m_brFill.Apply(ParseSVGPaint(style.Get(S::kFill)));
    if (given(S::kStroke))
        m_brStroke.Apply(ParseSVGPaint(style.Get(S::kStroke)));
    if (given(S::kColor))
        m_brCurrentColor.Apply(ParseSVGPaint(style.Get(S::kColor)));
    if (given(S::kFillRule))
        m_strFillRule = style.Get(S::kFillRule);
    const std::pair<int, double*> opacities[] = {
        {S::kOpacity, &m_dblOpacity}, {S::kFillOpacity, &m_dblFillOpacity}, {S::kStrokeOpacity, &m_dblStrokeOpacity}};
    for (const auto& [property, pValue] : opacities)
    {
        if (given(property))
            *pValue = ParseSVGOpacity(style.Get(property), *pValue);
    }
    // The font comes before the stroke width below, because a width in em or ex counts in the font
    // size set here.
    for (int property :
         {S::kFontFamily, S::kFontSize, S::kFontWeight, S::kFontStyle, S::kTextDecoration, S::kTextAnchor})
    {
        if (given(property))
            SetFontProperty(property, style.Get(property));
    }
    if (given(S::kStrokeWidth))
        m_dblStrokeWidth = ReadDiagonalLength(style.Get(S::kStrokeWidth), m_dblStrokeWidth);
    for (int property : {S::kStrokeDashArray, S::kStrokeDashOffset, S::kStrokeLineCap, S::kStrokeLineJoin})
    {
        if (given(property))
            SetStrokeProperty(property, style.Get(property));
    }
    if (style.IsDashListCut())
        ReportDashListCut();
    if (given(S::kClipPath))
        m_strClipPath = ReadReference(style.Get(S::kClipPath));
    if (given(S::kClipRule))
        m_strClipRule = style.Get(S::kClipRule);
    if (given(S::kMask))
        m_strMask = ReadReference(style.Get(S::kMask));
    // Visibility and display are passed on without the test; the present value is their fallback.
    m_nVisibility = ParseSVGVisibility(style.Get(S::kVisibility), m_nVisibility);
    m_bDisplayed = ParseSVGDisplay(style.Get(S::kDisplay), m_bDisplayed);
    if (given(S::kMarkerStart))
        m_strMarkerStart = ExtractURLReference(style.Get(S::kMarkerStart));
    if (given(S::kMarkerEnd))
        m_strMarkerEnd = ExtractURLReference(style.Get(S::kMarkerEnd));
    if (given(S::kMarkerMid))
        m_strMarkerMid = ExtractURLReference(style.Get(S::kMarkerMid));
    if (given(S::kStrokeMiterLimit))
        m_dblMiterLimit = ParseSVGMiterLimit(style.Get(S::kStrokeMiterLimit), m_dblMiterLimit);
}

void CZUVISVGBase::ReadStrokeAttributes(CZUVIXmlElement& node)
{
    m_strokeStyle.Destroy(FALSE);
    using S = CZUVISVGStyle;
    for (int property : {S::kStrokeLineCap, S::kStrokeLineJoin, S::kStrokeDashArray, S::kStrokeDashOffset})
    {
        const CString text = ReadAttributeText(node, S::GetPropertyName(property));
        if (!text.IsEmpty())
            SetStrokeProperty(property, text);
    }
}

void CZUVISVGBase::SetStrokeProperty(int property, const CString& value)
{
    switch (property)
    {
    case CZUVISVGStyle::kStrokeLineCap:
    {
        // SVG has one cap property, so it sets both line ends and the dashes.
        const int cap = ParseSVGLineCap(value);
        m_strokeStyle.SetStartCap(cap);
        m_strokeStyle.SetEndCap(cap);
        m_strokeStyle.SetDashCap(cap);
        break;
    }
    case CZUVISVGStyle::kStrokeLineJoin:
    {
        // The join has no setter, so a new style is built around it from the old values. The
        // constructor takes no dash lengths, and they must be copied while old, a reference to
        // m_strokeStyle, still shows the previous style.
        const CZUVIStrokeStyle& old = m_strokeStyle;
        CZUVIStrokeStyle joined(old.GetStartCap(), old.GetEndCap(), old.GetDashCap(), ParseSVGLineJoin(value),
                                old.GetMiterLimit(), old.GetDashStyle(), old.GetDashOffset());
        if (old.GetDashStyle() == kCustomDashStyle)
            joined.SetDashes(old.GetDashes());
        m_strokeStyle = joined;
        break;
    }
    case CZUVISVGStyle::kStrokeDashArray:
        ReadDashArray(value);
        break;
    // The dash offset, the only other property the callers pass.
    default:
        m_strokeStyle.SetDashOffset(
            float(value.Find(L'%') >= 0 ? ReadDiagonalLength(value, 0.) : ParseSVGDashOffset(value)));
        break;
    }
}

void CZUVISVGBase::ReadDashArray(const CString& value)
{
    BOOL bCut = FALSE;
    const CString listed = TakeSVGDashListText(value, bCut);
    // A list as short as drawings write costs what any attribute does, however often it is applied;
    // only the text beyond that is charged, so that huge lists repeated over many elements stop.
    constexpr long long kFreeDashText = 64;
    // A list of 50 characters is charged nothing, one of 100 is charged 36.
    const long long charged = std::max(0ll, listed.GetLength() - kFreeDashText);
    ZUVISVGLimits* pLimits = GetLimits();
    const BOOL bAffordable = pLimits == nullptr || pLimits->nDashTextLeft >= charged;
    // A charge that cannot be met empties the budget, so later long lists are refused too, while
    // those within the free length still pass.
    if (pLimits != nullptr)
        pLimits->nDashTextLeft = std::max(0ll, pLimits->nDashTextLeft - charged);
    // Percentages are of the viewport, as a stroke width's are.
    CString lengths;
    int position = 0;
    for (CString token = listed.Tokenize(L" ,\t\r\n", position); bAffordable && !token.IsEmpty();
         token = listed.Tokenize(L" ,\t\r\n", position))
    {
        if (token.Find(L'%') < 0)
            lengths += token + L" ";
        else
        {
            CString length;
            // Seventeen significant digits carry a double through text without loss, and the blank
            // separates it from the next length.
            length.Format(L"%.17g ", ReadDiagonalLength(token, 0.));
            lengths += length;
        }
    }
    CArray<float, float> dashes;
    for (double dash : ParseSVGDashArray(lengths, bCut))
        dashes.Add(float(dash));
    if (bCut || !bAffordable)
        ReportDashListCut();
    // No usable length means a solid line. The offset is passed on because the default argument
    // would set it to 0.
    if (dashes.IsEmpty())
        m_strokeStyle.SetDashStyle(0, m_strokeStyle.GetDashOffset());
    else
        m_strokeStyle.SetDashes(dashes);
}

void CZUVISVGBase::ReadFontAttributes(CZUVIXmlElement& node)
{
    using S = CZUVISVGStyle;
    for (int property :
         {S::kFontFamily, S::kFontSize, S::kTextAnchor, S::kFontWeight, S::kFontStyle, S::kTextDecoration})
    {
        const CString text = ReadAttributeText(node, S::GetPropertyName(property));
        // An element with none of these attributes gets no format of its own and goes on
        // inheriting.
        if (!text.IsEmpty())
            SetFontProperty(property, text);
    }
}

void CZUVISVGBase::SetFontProperty(int property, const CString& value)
{
    // The inherited format has to be copied before one property is changed, or the others would
    // fall back to their defaults.
    EnsureOwnTextFormat();
    switch (property)
    {
    case CZUVISVGStyle::kFontFamily:
        m_textFormat.SetFontFamily(value);
        break;
    case CZUVISVGStyle::kFontSize:
        m_textFormat.SetFontSize(float(ReadFontSize(value)));
        break;
    case CZUVISVGStyle::kFontWeight:
    {
        // The parser works on a copy of the current value; handing back an unchanged one costs
        // nothing, as the setter then returns at once. The cases below do the same.
        int weight = m_textFormat.GetFontWeight();
        ParseSVGFontWeight(value, weight);
        m_textFormat.SetFontWeight(weight);
        break;
    }
    case CZUVISVGStyle::kFontStyle:
    {
        int style = m_textFormat.GetFontStyle();
        ParseSVGFontStyle(value, style);
        m_textFormat.SetFontStyle(style);
        break;
    }
    case CZUVISVGStyle::kTextDecoration:
    {
        BOOL underline = m_textFormat.IsUnderline();
        BOOL strikethrough = m_textFormat.IsStrikethrough();
        ParseSVGTextDecoration(value, underline, strikethrough);
        m_textFormat.SetUnderline(underline);
        m_textFormat.SetStrikethrough(strikethrough);
        break;
    }
    // The text anchor, the one property the callers pass that has no case above.
    default:
    {
        int alignment = m_textFormat.GetTextAlignment();
        ParseSVGTextAnchor(value, alignment);
        m_textFormat.SetTextAlignment(alignment);
        break;
    }
    }
}

void CZUVISVGBase::EnsureOwnTextFormat()
{
    if (m_bOwnTextFormat)
        return;
    if (const CZUVITextFormat* pInherited = GetInheritedTextFormat())
        m_textFormat = *pInherited;
    m_bOwnTextFormat = 1;
}

// Finds the nearest ancestor with a format of its own. If there is none, the topmost ancestor's
// format serves, and an element without a parent gets null. The pointer refers into that ancestor
// and lasts no longer than it does.
const CZUVITextFormat* CZUVISVGBase::GetInheritedTextFormat() const
{
    const CZUVISVGBase* pLast = this;
    for (const CZUVISVGBase* pElement = m_pParent; pElement != nullptr; pElement = pElement->m_pParent)
    {
        if (pElement->m_bOwnTextFormat)
            return &pElement->m_textFormat;
        pLast = pElement;
    }
    return pLast != this ? &pLast->m_textFormat : nullptr;
}

BOOL CZUVISVGBase::ReadTransform(CZUVIXmlElement& node, LPCWSTR lpszName, BOOL bAppend)
{
    // Appending keeps the transforms already in the list in front of those read now.
    if (!bAppend)
        m_arTransforms.RemoveAll();
    return ReadSVGTransformList(ReadAttributeText(node, lpszName), m_arTransforms);
}

// With a font size of 20, "2em" arrives as 32 and becomes 32 / 16 * 20 = 40; "2ex" arrives as 14
// and becomes 14 / 7 * 20 / 2 = 20.
double CZUVISVGBase::ResolveFontUnits(const CString& text, double value) const
{
    const CString trimmed = TrimWhiteSpace(text);
    // Two characters or fewer leave no room for a number before the unit.
    if (trimmed.GetLength() <= 2)
        return value;
    CString unit = trimmed.Right(2);
    unit.MakeLower();
    // ParseNumber counts an em as 16 and an ex as 7 units; here they follow the font size, and an
    // ex is half an em.
    if (unit == L"em")
        return value / 16. * GetFontSize();
    if (unit == L"ex")
        return value / 7. * GetFontSize() / 2.;
    return value;
}

double CZUVISVGBase::ReadFontSize(const CString& text) const
{
    // A relative size counts in the parent's font size: with a parent of 20, "150%" gives 30 and
    // "2em" gives 40. As the element's own size is not the base, reading the same style twice does
    // not enlarge it twice.
    const double parentSize = m_pParent != nullptr ? m_pParent->GetFontSize() : kDefaultFontSize;
    const double value = ParseNumber(text, parentSize);
    if (text.Find(L'%') >= 0)
        return value / 100. * parentSize;
    return m_pParent != nullptr ? m_pParent->ResolveFontUnits(text, value) : value;
}

BOOL CZUVISVGBase::IsShown() const
{
    if (!m_bDisplayed)
        return FALSE;
    // A group is not hidden by its visibility, because a child may set its own and show again;
    // only display takes the whole group away.
    if (IsKindOf(RUNTIME_CLASS(CZUVISVGGroup)))
        return TRUE;
    for (const CZUVISVGBase* pElement = this; pElement != nullptr; pElement = pElement->m_pParent)
    {
        // A negative value means not set here; the nearest element that sets it decides.
        if (pElement->m_nVisibility >= 0)
            return pElement->m_nVisibility;
    }
    return TRUE;
}

double CZUVISVGBase::GetFontSize() const
{
    for (const CZUVISVGBase* pElement = this; pElement != nullptr; pElement = pElement->m_pParent)
    {
        // A size of 0 counts as not given and the search goes on upwards. The sign only tells how
        // LOGFONT measures the height, so it is dropped.
        if (pElement->m_bOwnTextFormat && pElement->m_textFormat.GetFontSize() != 0.f)
            return std::fabs(pElement->m_textFormat.GetFontSize());
    }
    return kDefaultFontSize;
}

// Percentages count in the viewport's diagonal divided by the root of 2. For 300 by 400 that is
// sqrt((90000 + 160000) / 2), about 353.55, so "10%" gives about 35.36.
double CZUVISVGBase::ReadDiagonalLength(const CString& text, double dblDefault)
{
    double value = ResolveFontUnits(text, ParseNumber(text, dblDefault));
    if (text.Find(L'%') >= 0 && value != 0.)
    {
        // Starting at 100 asks for the full width and height. If no ancestor resolves them, both
        // stay 100, the factor becomes 1 and the bare number is returned.
        double width = 100.;
        double height = 100.;
        ResolvePercent(width, TRUE, TRUE);
        ResolvePercent(height, FALSE, TRUE);
        value *= std::sqrt((width * width + height * height) / 2.) / 100.;
    }
    return value;
}

// The counterpart of ReadDiagonalLength for lengths along one axis: bHorizontal names the axis and
// bIsLength is handed on to whichever ancestor resolves the percentage.
double CZUVISVGBase::ReadLength(CZUVIXmlElement& node, LPCWSTR lpszName, BOOL bHorizontal, BOOL bIsLength,
                                double dblDefault)
{
    const CString text = ReadAttributeText(node, lpszName);
    double value = ResolveFontUnits(text, ParseNumber(text, dblDefault));
    if (text.Find(L'%') >= 0 && value != 0.)
        ResolvePercent(value, bHorizontal, bIsLength);
    return value;
}
