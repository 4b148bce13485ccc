/*
 * Builds the tree of SVG container elements from the XML nodes, and holds the style rules and
 * viewports that the elements inside depend on. A group creates a child for each element it knows,
 * and that child's constructor reads its own children in turn, so the whole tree grows by
 * recursion under the limits of the outermost document. A viewport settles its size and styles
 * before its children are read, because they resolve percentages against it. References to later
 * gradients and class styles are applied in a final pass, once the tree stands. Copies repeat the
 * subtree and register their rules again with their new parents.
 */
#include "uilib/graphics/svg/ZUVISVGGroup.h"

#include "uilib/graphics/svg/ZUVISVGGradient.h"
#include "uilib/graphics/svg/ZUVISVGShapes.h"
#include "uilib/graphics/svg/ZUVISVGSettings.h"
#include "uilib/graphics/svg/ZUVISVGTokens.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

namespace
{
// A switch passes these over, or a title written first would be chosen in place of the drawing.
BOOL IsDescriptionElement(const CString& name)
{
    return name == L"title" || name == L"desc" || name == L"metadata";
}

// The user's languages as SVG compares them: the locale's name, lower case, and its language alone.
const std::vector<CString>& UserLanguages()
{
    // Worked out at the first call and kept for the life of the process, so a later change of
    // locale is not seen.
    static const std::vector<CString> languages = []
    {
        wchar_t locale[LOCALE_NAME_MAX_LENGTH] = {};
        std::vector<CString> names;
        // Without a locale name the list stays empty, and no "systemLanguage" matches.
        if (::GetUserDefaultLocaleName(locale, LOCALE_NAME_MAX_LENGTH) == 0)
            return names;
        CString name(locale);
        name.MakeLower();
        names.push_back(name);
        const int dash = name.Find(L'-');
        // "en-US" gives "en-us" and "en"; a name without a dash gives just itself.
        if (dash > 0)
            names.push_back(name.Left(dash));
        return names;
    }();
    return languages;
}

// "systemLanguage": one of its languages is the user's, or begins with it and a "-".
BOOL MatchesUserLanguage(const CString& list)
{
    CStringArray tags;
    SplitTokens(list, tags, L",");
    for (int i = 0; i < tags.GetSize(); i++)
    {
        CString tag = tags[i];
        tag.MakeLower();
        for (const CString& language : UserLanguages())
        {
            // With "en" in the list, the tag "en-gb" matches, as its first three characters are
            // "en-", while "eng" does not.
            if (tag == language || tag.Left(language.GetLength() + 1) == language + L"-")
                return TRUE;
        }
    }
    return FALSE;
}

// The conditions of a switch's child: every feature one of SVG 1.1's, no extension asked for,
// and the user's language among those named.
BOOL MeetsConditions(CZUVIXmlElement& node)
{
    // A missing attribute sets no condition. One that is present but empty fails for features and
    // language, which then name nothing that could match, but passes for extensions.
    CString text;
    if (node.GetAttribute(L"requiredFeatures", text))
    {
        CStringArray features;
        if (SplitTokens(text, features, L"") == 0)
            return FALSE;
        for (int i = 0; i < features.GetSize(); i++)
        {
            // The feature must begin with this prefix; what follows it is not looked at.
            if (features[i].Find(L"http://www.w3.org/TR/SVG11/feature#") != 0)
                return FALSE;
        }
    }
    if (node.GetAttribute(L"requiredExtensions", text) && !TrimWhiteSpace(text).IsEmpty())
        return FALSE;
    return !node.GetAttribute(L"systemLanguage", text) || MatchesUserLanguage(text);
}
}  // namespace

IMPLEMENT_DYNCREATE(CZUVISVGGroup, CZUVISVGBase)
IMPLEMENT_DYNCREATE(CZUVISVGUse, CZUVISVGGroup)
IMPLEMENT_DYNCREATE(CZUVISVGViewBox, CZUVISVGGroup)
IMPLEMENT_DYNCREATE(CZUVISVG, CZUVISVGViewBox)
IMPLEMENT_DYNCREATE(CZUVISVGSymbol, CZUVISVGViewBox)
IMPLEMENT_DYNCREATE(CZUVISVGMarker, CZUVISVGViewBox)
IMPLEMENT_DYNCREATE(CZUVISVGClipPath, CZUVISVGGroup)
IMPLEMENT_DYNCREATE(CZUVISVGMask, CZUVISVGGroup)

CZUVISVGGroup::CZUVISVGGroup(CZUVISVGBase* pParent, CZUVIXmlElement& node, BOOL bDefinitions, LPCWSTR tagKey)
    : CZUVISVGBase(pParent, node, tagKey), m_bIsDefinitions(bDefinitions)
{
    // The children are read here, inside the constructor. The other constructor leaves that to its
    // caller, which has something to settle first: a viewport its size, a switch its rule of
    // taking one child.
    ReadChildElements(node);
}

CZUVISVGGroup::CZUVISVGGroup(CZUVISVGBase* pParent, CZUVIXmlElement& node, LPCWSTR tagKey)
    : CZUVISVGBase(pParent, node, tagKey)
{
}

void CZUVISVGGroup::RemoveChildren()
{
    // The rule list points at children, so it is emptied before the children themselves go.
    m_ruleChildren.clear();
    m_children.clear();
}

BOOL CZUVISVGGroup::ReadChildElements(CZUVIXmlElement& node, BOOL bFirstMet)
{
    RemoveChildren();
    // The result is dropped on purpose of the return value: FALSE from ReadChildNodes means that
    // reading stopped early, and the children read until then stay.
    ReadChildNodes(node, bFirstMet);
    return TRUE;
}

// FALSE tells the caller to stop, either because the element budget is spent or because a switch
// has had its child. It is not a sign of a broken document: a node without a child list gives
// TRUE.
BOOL CZUVISVGGroup::ReadChildNodes(CZUVIXmlNode& node, BOOL bFirstMet)
{
    CZUVIXmlNodeList childNodes;
    if (!node.GetChildNodes(childNodes))
        return TRUE;
    CZUVIXmlElement child;
    while (childNodes.GetNextItem(child))
    {
        DOMNodeType type = NODE_INVALID;
        if (!child.GetNodeType(type))
            continue;
        // The elements an entity's text holds stand where the entity is used. Some DOMs give the
        // reference the entity itself as its child, whose children they are.
        if (type == NODE_ENTITY_REFERENCE || type == NODE_ENTITY)
        {
            // The stop passes out through the entity, so a switch that found its child inside one
            // does not go on to the siblings after it.
            if (!ReadChildNodes(child, bFirstMet))
                return FALSE;
            continue;
        }
        CString name;
        if (type != NODE_ELEMENT || !GetSVGElementName(child, name))
            continue;
        // Charged before the depth check, so elements skipped for their depth use up the budget as
        // well.
        if (!ConsumeElement())
            return FALSE;
        if (GetDepth() >= ZUVISVGLimits::kMaxDepth)
        {
            AddMessage(L"CZUVISVGImage: elements nested too deeply: " + name);
            continue;
        }
        if (bFirstMet && (IsDescriptionElement(name) || !MeetsConditions(child)))
            continue;
        // Null is an ordinary answer here: "title" and "style" change this group and add no child.
        if (CZUVISVGBase* pChild = CreateChild(child, name))
            AddChild(pChild);
        // The first child that meets the conditions ends the switch even if nothing could be
        // created for it.
        if (bFirstMet)
            return FALSE;
    }
    return TRUE;
}

// The new element is handed to the caller, which adds it to the children. Its constructor gets
// this group as parent and may already search upwards through it, before it is a child itself.
CZUVISVGBase* CZUVISVGGroup::CreateChild(CZUVIXmlElement& child, const CString& name)
{
    if (name == L"a" || name == L"g" || name == L"defs")
        return new CZUVISVGGroup(this, child, name == L"defs");
    if (name == L"switch")
    {
        // A switch draws only its first child whose conditions hold.
        auto pSwitch = std::unique_ptr<CZUVISVGGroup>(new CZUVISVGGroup(this, child, L""));
        // The constructor used above reads no children, so they are read once, here, under the
        // switch's rule. The smart pointer frees the group should the reading throw.
        pSwitch->ReadChildElements(child, TRUE);
        return pSwitch.release();
    }
    if (name == L"svg")
        return new CZUVISVG(this, child);
    if (name == L"symbol")
        return new CZUVISVGSymbol(this, child);
    if (name == L"circle" || name == L"ellipse")
        return new CZUVISVGEllipse(this, child);
    if (name == L"rect")
        return new CZUVISVGRect(this, child);
    if (name == L"line")
        return new CZUVISVGLine(this, child);
    if (name == L"polyline" || name == L"polygon")
        return new CZUVISVGPolygon(this, child, name == L"polygon");
    if (name == L"path")
        return new CZUVISVGPath(this, child);
    if (name == L"clipPath")
        return new CZUVISVGClipPath(this, child);
    if (name == L"mask")
        return new CZUVISVGMask(this, child);
    if (name == L"text")
        return new CZUVISVGText(this, child);
    if (name == L"marker")
        return new CZUVISVGMarker(this, child);
    if (name == L"linearGradient")
        return new CZUVISVGLinearGradient(this, child);
    if (name == L"radialGradient")
        return new CZUVISVGRadialGradient(this, child);
    if (name == L"use")
    {
        CString href;
        // ReadUse fills in href, which the message needs when no copy comes back.
        CZUVISVGBase* pCopy = ReadUse(this, child, href);
        if (pCopy == nullptr)
            AddMessage(L"cannot create used element: " + href);
        return pCopy;
    }
    CString text;
    if (name == L"title")
        child.GetText(m_strTitle);
    else if (name == L"style")
    {
        // Once the document's groups hold all the rules they may, a sheet is not even fetched.
        if (const ZUVISVGLimits* pLimits = GetLimits(); pLimits != nullptr && pLimits->nGroupRulesLeft <= 0)
            ReportStyleRulesCut();
        else if (child.GetText(text))
            ReadStyleSheet(text);
    }
    else
        AddMessage(L"CZUVISVGImage: Unsupported element: " + name);
    return nullptr;
}

void CZUVISVGGroup::ReadStyleSheet(const CString& source)
{
    m_rules.clear();
    // Comments go first: ReadRules knows nothing but white space and braces, and a brace inside a
    // comment would upset its count.
    const CString text = CZUVISVGStyleSheet::WithoutComments(source);
    ReadRules(text);
    // Weighed once here, so GetCopyWeight does not have to walk the rules for every copy.
    m_nRuleBytes = WeighRules();
    // Text that gave no rules is tried as plain style text for this group.
    if (m_rules.empty())
        ApplyStyleText(text);
}

void CZUVISVGGroup::ReportStyleRulesCut()
{
    // The flag lies in the limits that the document's groups share, so one message stands for the
    // document however many sheets are cut. Without limits there is nowhere to remember it, and
    // each call reports.
    ZUVISVGLimits* pLimits = GetLimits();
    if (pLimits != nullptr && pLimits->bStyleRulesCutReported)
        return;
    if (pLimits != nullptr)
        pLimits->bStyleRulesCutReported = TRUE;
    AddMessage(L"CZUVISVGImage: too many style rules, the rest are not applied");
}

// Collects characters outside braces as the selector and those inside as the body, leaving out
// white space: ".a, .b { fill: red }" gives ".a,.b" and "fill:red". A last rule whose closing
// brace is missing is not added.
void CZUVISVGGroup::ReadRules(const CString& text)
{
    CString selector;
    CString body;
    int nDepth = 0;
    for (int i = 0; i < text.GetLength(); i++)
    {
        const wchar_t ch = text[i];
        if (IsWhiteSpace(ch))
            continue;
        if (ch == L'{')
            nDepth++;
        else if (ch == L'}')
        {
            // A stray closing brace leaves the depth at 0, so the rules after it are still read as
            // rules.
            nDepth = nDepth > 0 ? nDepth - 1 : 0;
            if (nDepth == 0 && !selector.IsEmpty() && !body.IsEmpty())
            {
                // A refusal means that the limit is reached, so the rest of the sheet is not read.
                if (!AddRule(selector, body))
                {
                    ReportStyleRulesCut();
                    return;
                }
                selector.Empty();
                body.Empty();
            }
        }
        else if (nDepth > 0)
            body += ch;
        else
            selector += ch;
    }
}

BOOL CZUVISVGGroup::AddRule(const CString& selectors, const CString& body)
{
    // Rules for "svg" are applied to this group at once and not stored, so they use up none of the
    // limit.
    if (selectors == L"svg")
    {
        ApplyStyleText(body);
        return TRUE;
    }
    ZUVISVGLimits* pLimits = GetLimits();
    // With the document's limit spent, a group without rules can take none.
    if (pLimits != nullptr && pLimits->nGroupRulesLeft <= 0 && m_rules.empty())
        return FALSE;
    // The body is parsed once and shared by the selectors of the list.
    CZUVISVGStyle rule;
    rule.ReadAttributes(body);
    CStringArray keys;
    SplitTokens(selectors, keys, L",");
    for (int i = 0; i < keys.GetSize(); i++)
    {
        // As many as the document's sheet may hold: every copy of the group copies them all. The
        // groups of a document share one limit besides.
        const BOOL bFull =
            m_rules.size() >= CZUVISVGStyleSheet::kMaxRules || (pLimits != nullptr && pLimits->nGroupRulesLeft <= 0);
        // When full, a key already known can still be merged, as that adds no entry. At the first
        // new key the rest of the list is dropped, but keys stored before it stay, so the group is
        // marked before leaving.
        if (bFull && m_rules.find(std::wstring_view(LPCWSTR(keys[i]), size_t(keys[i].GetLength()))) == m_rules.end())
        {
            MarkRulesBelow();
            return FALSE;
        }
        // Only a new key costs a unit of the shared limit: ".a,.b" followed by another ".a" costs
        // two, and the second ".a" is merged into the first.
        const auto [it, inserted] = m_rules.try_emplace(std::wstring(LPCWSTR(keys[i])), rule);
        if (!inserted)
            it->second.Merge(rule);
        else if (pLimits != nullptr)
            pLimits->nGroupRulesLeft--;
    }
    MarkRulesBelow();
    return TRUE;
}

long long CZUVISVGGroup::GetCopyWeight() const
{
    // The rules are weighed apart from the children, which this figure leaves out.
    return CZUVISVGBase::GetCopyWeight() + m_nRuleBytes;
}

long long CZUVISVGGroup::WeighRules() const
{
    using Bytes = long long;
    // Each rule is a map node holding its key and a style of strings.
    constexpr Bytes kNodeBytes = 4 * Bytes(sizeof(void*));
    Bytes weight = 0;
    for (const auto& [key, style] : m_rules)
    {
        weight += kNodeBytes + Bytes(sizeof(key) + sizeof(style)) + Bytes(key.size() * sizeof(wchar_t));
        for (int property = 0; property < CZUVISVGStyle::kPropertyCount; property++)
            weight += Bytes(style.Get(property).GetLength()) * Bytes(sizeof(wchar_t));
    }
    return weight;
}

// Links this group into its parent's list of children with rules, that parent into its own
// parent's, and so on up. FindStyle then descends just the branches that hold rules. It needs
// parent pointers alone, so it works while the groups above are still reading their children.
void CZUVISVGGroup::MarkRulesBelow()
{
    m_bRulesBelow = TRUE;
    CZUVISVGGroup* pChild = this;
    for (CZUVISVGBase* pElement = GetParent(); pElement != nullptr; pElement = pElement->GetParent())
    {
        CZUVISVGGroup* pGroup = DYNAMIC_DOWNCAST(CZUVISVGGroup, pElement);
        if (pGroup == nullptr)
            return;
        std::vector<CZUVISVGGroup*>& known = pGroup->m_ruleChildren;
        // A group comes here again for each rule it adds, so it is listed only if it is not known
        // yet.
        if (std::find(known.begin(), known.end(), pChild) == known.end())
            known.push_back(pChild);
        pGroup->m_bRulesBelow = TRUE;
        pChild = pGroup;
    }
}

void CZUVISVGGroup::ApplyClassStyles()
{
    for (const auto& pChild : m_children)
        pChild->ApplyClassStyles();
}

CZUVISVGBase* CZUVISVGGroup::FindElementByID(const CString& id)
{
    // The element itself is tried before its children, and those in order, so the first of several
    // equal ids is found. Children not added yet cannot be found, which is why gradients have a
    // later pass.
    if (CZUVISVGBase* pFound = CZUVISVGBase::FindElementByID(id))
        return pFound;
    for (const auto& pChild : m_children)
    {
        if (CZUVISVGBase* pFound = pChild->FindElementByID(id))
            return pFound;
    }
    return nullptr;
}

BOOL CZUVISVGGroup::FindStyle(const CString& key, CZUVISVGStyle& style) const
{
    // The search without a limit is the limited one with a count that cannot run out in practice.
    long long nUnbounded = LLONG_MAX;
    return FindStyle(key, style, nUnbounded);
}

BOOL CZUVISVGGroup::FindStyle(const CString& key, CZUVISVGStyle& style, long long& nStepsLeft) const
{
    // The count is shared by the whole search: with 2 left, two groups are looked at and the third
    // gives FALSE. Groups with no rules in or below them cost nothing. Running out looks the same
    // to the caller as finding no rule.
    if (!m_bRulesBelow || --nStepsLeft < 0)
        return FALSE;
    const auto it = m_rules.find(std::wstring_view(LPCWSTR(key), size_t(key.GetLength())));
    // A group's own rule comes before those of the groups below it. The caller's style is written
    // only on a match.
    if (it != m_rules.end())
    {
        style = it->second;
        return TRUE;
    }
    for (const CZUVISVGGroup* pChild : m_ruleChildren)
    {
        if (pChild->FindStyle(key, style, nStepsLeft))
            return TRUE;
    }
    return FALSE;
}

void CZUVISVGGroup::CopyFrom(const CZUVISVGBase& source)
{
    CZUVISVGBase::CopyFrom(source);
    // The cast is unchecked: the source must be a group.
    const CZUVISVGGroup& group = static_cast<const CZUVISVGGroup&>(source);
    RemoveChildren();
    for (const auto& pChild : group.m_children)
    {
        // Each copy is made with this group as its parent, so it takes its surroundings from the
        // new place. A child that cannot be copied is reported and left out, and the others still
        // follow.
        if (CZUVISVGBase* pCopy = pChild->CreateCopy(this))
            AddChild(pCopy);
        else
            AddMessage(L"CZUVISVGGroup: cannot create copy of element: " + pChild->m_strID);
    }
    m_strTitle = group.m_strTitle;
    m_bIsDefinitions = group.m_bIsDefinitions;
    m_rules = group.m_rules;
    m_nRuleBytes = group.m_nRuleBytes;
    // The source's list of children with rules is not copied, since it points into the source's
    // tree. The copy registers itself with its own parents instead.
    if (!m_rules.empty())
        MarkRulesBelow();
}

CZUVISVGViewBox::CZUVISVGViewBox(CZUVISVGBase* pParent, CZUVIXmlElement& node, LPCWSTR tagKey)
    : CZUVISVGGroup(pParent, node, tagKey)
{
    // FALSE leaves out the final pass, which needs the whole tree and so belongs to the call that
    // reads the outermost document.
    ReadViewBox(node, FALSE);
}

// The order matters: the view box gives the default size, size and view box give the scale, and
// both stand before the children, whose lengths may be percentages of them.
BOOL CZUVISVGViewBox::ReadViewBox(CZUVIXmlElement& node, BOOL bApplyClassStyles)
{
    CStringArray numbers;
    // Anything but four numbers leaves the view box as it was, and then preserveAspectRatio is not
    // read either.
    if (SplitNumbers(ReadAttributeText(node, L"viewBox"), numbers, L",") == 4)
    {
        const double x = ParseNumber(numbers[0], 0.);
        const double y = ParseNumber(numbers[1], 0.);
        m_dblWidth = ParseNumber(numbers[2], 0.);
        m_dblHeight = ParseNumber(numbers[3], 0.);
        // "10 20 100 50" gives a box from 10,20 to 110,70. Its width and height also serve below
        // as the size when the element names none.
        m_rectViewBox = CZUVIRect(x, y, x + m_dblWidth, y + m_dblHeight);
        const CString aspect = ReadAttributeText(node, L"preserveAspectRatio");
        m_bUniformScale = !IsSVGNonUniformAspect(aspect);
        m_aspect = ParseSVGAspect(aspect);
    }
    // A nested viewport is placed and sized in the user space it stands in, whose percentages its
    // own lengths refer to; a nested "svg" without a size fills that viewport.
    CZUVISVGBase& outer = m_pParent != nullptr ? *m_pParent : *this;
    // By the element's name: while a viewport class constructs, its run-time class is still this one.
    CString name;
    const BOOL bFills = m_pParent != nullptr && GetSVGElementName(node, name) && name == L"svg";
    // A nested "svg" without a width in a viewport 300 wide asks for 100 percent and gets 300.
    // Other elements take the view box's size when they name none.
    const auto size = [&](LPCWSTR lpszName, BOOL bHorizontal, double dblDefault)
    {
        if (bFills && ReadAttributeText(node, lpszName).IsEmpty())
        {
            double whole = 100.;
            outer.ResolvePercent(whole, bHorizontal, TRUE);
            return whole;
        }
        return outer.ReadLength(node, lpszName, bHorizontal, TRUE, dblDefault);
    };
    CString overflow = CZUVISVGStyle::GetProperty(ReadAttributeText(node, L"style"), L"overflow");
    if (overflow.IsEmpty())
        overflow = TrimWhiteSpace(ReadAttributeText(node, L"overflow"));
    // Other values, and none at all, leave the content cut off at the viewport's edge.
    m_bOverflowVisible = overflow == L"visible" || overflow == L"auto";
    m_ptPosition.x = outer.ReadLength(node, L"x", TRUE, FALSE);
    m_ptPosition.y = outer.ReadLength(node, L"y", FALSE, FALSE);
    const double width = size(L"width", TRUE, m_dblWidth);
    // Both lengths are worked out before either member changes, so the height is not measured
    // against a half-updated viewport.
    SetViewportSize(width, size(L"height", FALSE, m_dblHeight));
    ReadStyleAttributes(node, FALSE);
    ReadStyleAttribute(node);
    const BOOL bRead = ReadChildElements(node);
    if (bApplyClassStyles)
    {
        // Gradients and class rules may stand after the elements that use them, so both are looked
        // up only now that the children are read.
        CZUVISVGGradient::ResolveLaterReferences(*this);
        ApplyClassStyles();
    }
    return bRead;
}

void CZUVISVGViewBox::SetViewportSize(double width, double height)
{
    m_dblWidth = width;
    m_dblHeight = height;
    // A zero anywhere here would divide by zero or scale the content to nothing, so the scale
    // keeps its earlier value.
    if (m_dblWidth == 0. || m_dblHeight == 0. || m_rectViewBox.Width() == 0. || m_rectViewBox.Height() == 0.)
        return;
    m_dblScaleX = m_dblWidth / m_rectViewBox.Width();
    m_dblScaleY = m_dblHeight / m_rectViewBox.Height();
    // A 200 by 100 viewport on a 50 by 50 box has scales of 4 and 2. Uniform scaling takes 2, so
    // that everything fits, or 4 with slice, so that the viewport is filled.
    if (m_bUniformScale)
        m_dblScaleX = m_dblScaleY =
            m_aspect.bSlice ? std::max(m_dblScaleX, m_dblScaleY) : std::min(m_dblScaleX, m_dblScaleY);
}

// The view box comes first, then the viewport's size, then the parent; with none of them the value
// becomes 0.
BOOL CZUVISVGViewBox::ResolvePercent(double& value, BOOL bHorizontal, BOOL bIsLength)
{
    if (m_rectViewBox.Width() != 0. && m_rectViewBox.Height() != 0.)
    {
        value = value * (bHorizontal ? m_rectViewBox.Width() : m_rectViewBox.Height()) / 100.;
        // A position also counts from the box's origin: with a box 200 wide starting at 10, 50
        // percent is 110 as a position and 100 as a length.
        if (!bIsLength)
            value += bHorizontal ? m_rectViewBox.left : m_rectViewBox.top;
        return TRUE;
    }
    if (m_dblWidth != 0. && m_dblHeight != 0.)
    {
        value = value * (bHorizontal ? m_dblWidth : m_dblHeight) / 100.;
        return TRUE;
    }
    if (m_pParent != nullptr)
        return m_pParent->ResolvePercent(value, bHorizontal, bIsLength);
    value = 0.;
    return TRUE;
}

void CZUVISVGViewBox::CopyFrom(const CZUVISVGBase& source)
{
    // The children are copied in this call, before the copy has its own box and size, so copying a
    // child must not resolve percentages against it.
    CZUVISVGGroup::CopyFrom(source);
    const CZUVISVGViewBox& viewBox = static_cast<const CZUVISVGViewBox&>(source);
    m_rectViewBox = viewBox.m_rectViewBox;
    m_bUniformScale = viewBox.m_bUniformScale;
    m_aspect = viewBox.m_aspect;
    m_dblWidth = viewBox.m_dblWidth;
    m_dblHeight = viewBox.m_dblHeight;
    m_dblScaleX = viewBox.m_dblScaleX;
    m_dblScaleY = viewBox.m_dblScaleY;
    m_bMirror = viewBox.m_bMirror;
    m_bOverflowVisible = viewBox.m_bOverflowVisible;
}

CStringArray* CZUVISVG::GetErrorList()
{
    // Messages from nested documents end up in the list of the outermost one.
    return m_pParent != nullptr ? m_pParent->GetErrorList() : &m_arMessages;
}

ZUVISVGLimits* CZUVISVG::GetLimits()
{
    if (m_pParent != nullptr)
        return m_pParent->GetLimits();
    // Nested documents spend the outermost one's limits. That one uses limits shared with it from
    // outside when there are any, and its own otherwise.
    return m_pSharedLimits != nullptr ? m_pSharedLimits : &m_limits;
}

const CZUVISVGStyleSheet* CZUVISVG::GetStyleSheet()
{
    return m_pParent != nullptr ? m_pParent->GetStyleSheet() : &m_styleSheet;
}

CZUVISVGClipPath::CZUVISVGClipPath(CZUVISVGBase* pParent, CZUVIXmlElement& node)
    : CZUVISVGGroup(pParent, node),
      m_bBoundingBoxUnits(ReadAttributeText(node, L"clipPathUnits") == L"objectBoundingBox")
{
}

CZUVISVGMarker::CZUVISVGMarker(CZUVISVGBase* pParent, CZUVIXmlElement& node) : CZUVISVGViewBox(pParent, node, L"marker")
{
    // Replaces the position the viewport constructor read from "x" and "y": for a marker it is the
    // reference point.
    m_ptPosition = CZUVIPoint(ReadLength(node, L"refX", TRUE, FALSE), ReadLength(node, L"refY", FALSE, FALSE));
    m_dblMarkerWidth = ReadLength(node, L"markerWidth", TRUE, TRUE, 3.);
    m_dblMarkerHeight = ReadLength(node, L"markerHeight", FALSE, TRUE, 3.);
    const CString orient = TrimWhiteSpace(ReadAttributeText(node, L"orient"));
    m_bOrientAuto = orient == L"auto" || orient == L"auto-start-reverse";
    m_bReverseAtStart = orient == L"auto-start-reverse";
    // Without "orient" the angle is 0. With either automatic value the angle is not used for
    // direction and stays 0.
    m_dblOrientAngle = m_bOrientAuto ? 0. : ParseAngle(orient, 0.);
    // Stroke width units are the default, so a missing or unknown value selects them.
    m_bStrokeWidthUnits = ReadAttributeText(node, L"markerUnits") != L"userSpaceOnUse";
}

void CZUVISVGMarker::CopyFrom(const CZUVISVGBase& source)
{
    CZUVISVGViewBox::CopyFrom(source);
    const CZUVISVGMarker& marker = static_cast<const CZUVISVGMarker&>(source);
    m_dblMarkerWidth = marker.m_dblMarkerWidth;
    m_dblMarkerHeight = marker.m_dblMarkerHeight;
    m_bOrientAuto = marker.m_bOrientAuto;
    m_bReverseAtStart = marker.m_bReverseAtStart;
    m_dblOrientAngle = marker.m_dblOrientAngle;
    m_bStrokeWidthUnits = marker.m_bStrokeWidthUnits;
}

CZUVISVGMask::CZUVISVGMask(CZUVISVGBase* pParent, CZUVIXmlElement& node)
    : CZUVISVGGroup(pParent, node), m_bUserSpaceUnits(ReadAttributeText(node, L"maskUnits") == L"userSpaceOnUse"),
      m_bContentBoundingBoxUnits(ReadAttributeText(node, L"maskContentUnits") == L"objectBoundingBox")
{
    // Without values the region reaches a tenth of the box past every side, as SVG has it.
    const auto read = [&](LPCWSTR lpszName, BOOL bHorizontal, BOOL bIsLength, double fraction)
    {
        const CString text = TrimWhiteSpace(ReadAttributeText(node, lpszName));
        if (!m_bUserSpaceUnits)
        {
            // In box units "10%" and ".1" both give .1, and a missing value gives the fraction
            // handed in.
            const double value = ParseNumber(text, fraction);
            return text.Find(L'%') >= 0 ? value / 100. : value;
        }
        if (!text.IsEmpty())
            return ReadLength(node, lpszName, bHorizontal, bIsLength);
        // In user space the default fraction becomes a percentage of the viewport: -.1 in one 200
        // wide, starting at 0, gives -20.
        double value = fraction * 100.;
        ResolvePercent(value, bHorizontal, bIsLength);
        return value;
    };
    // Position and size are in user units or in parts of the masked element's box, as
    // m_bUserSpaceUnits says, so GetRegion must look at that flag first.
    m_ptPosition = CZUVIPoint(read(L"x", TRUE, FALSE, -.1), read(L"y", FALSE, FALSE, -.1));
    m_sizeRegion = CZUVISize(read(L"width", TRUE, TRUE, 1.2), read(L"height", FALSE, TRUE, 1.2));
}

void CZUVISVGMask::CopyFrom(const CZUVISVGBase& source)
{
    const auto& mask = static_cast<const CZUVISVGMask&>(source);
    m_bUserSpaceUnits = mask.m_bUserSpaceUnits;
    m_bContentBoundingBoxUnits = mask.m_bContentBoundingBoxUnits;
    m_sizeRegion = mask.m_sizeRegion;
    CZUVISVGGroup::CopyFrom(source);
}

CZUVIRect CZUVISVGMask::GetRegion(CZUVISVGBase& element)
{
    if (m_bUserSpaceUnits)
        return CZUVIRect(m_ptPosition.x, m_ptPosition.y, m_ptPosition.x + m_sizeRegion.cx,
                         m_ptPosition.y + m_sizeRegion.cy);
    CZUVIRect bounds;
    element.GetBoundingRect(bounds);
    // In box units the region depends on the element masked: for bounds from 50 to 150, the
    // defaults -.1 and 1.2 give a region from 40 to 160.
    const double left = bounds.left + m_ptPosition.x * bounds.Width();
    const double top = bounds.top + m_ptPosition.y * bounds.Height();
    return CZUVIRect(left, top, left + m_sizeRegion.cx * bounds.Width(), top + m_sizeRegion.cy * bounds.Height());
}
