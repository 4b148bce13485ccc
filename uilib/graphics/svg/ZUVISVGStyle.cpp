/*
 * Reads CSS declarations into per-property values and matches style sheet rules to elements.
 * CZUVISVGStyle holds one text per property, where an empty text means not given.
 * CZUVISVGStyleSheet must read the document first: the text is split into blocks, each selector of
 * a block becomes a rule, and the rule is indexed by its last compound. Match then finds an
 * element's candidates through that index, checks them from right to left along its ancestors, and
 * returns their styles with the weakest first. Limits on selectors, rules and matching steps bound
 * the work a document can cause.
 */
#include "uilib/graphics/svg/ZUVISVGStyle.h"

#include "uilib/graphics/svg/ZUVISVGBase.h"
#include "uilib/graphics/svg/ZUVISVGSettings.h"
#include "uilib/graphics/svg/ZUVISVGTokens.h"

#include <algorithm>

namespace
{
// A name's place in this table is its property number, which also indexes m_values, so the order
// must follow the property constants.
const LPCWSTR kPropertyNames[CZUVISVGStyle::kPropertyCount] = {
    L"fill",           L"fill-rule",       L"opacity",           L"fill-opacity",
    L"stroke",         L"stroke-width",    L"stroke-dasharray",  L"stroke-dashoffset",
    L"stroke-opacity", L"stroke-linecap",  L"stroke-linejoin",   L"clip-path",
    L"mask",           L"font-family",     L"font-size",         L"font-weight",
    L"font-style",     L"text-decoration", L"text-anchor",       L"visibility",
    L"display",        L"marker-start",    L"marker-end",        L"color",
    L"clip-rule",      L"marker-mid",      L"stroke-miterlimit", L"stop-color",
    L"stop-opacity"};

// Where the value of the name found at nAt starts, or -1 when this occurrence is no declaration.
int FindValueStart(const CString& text, int nAt, int nNameLength)
{
    // The name must begin a declaration: the "stroke" in "x-stroke:red" is turned down because a
    // dash stands before it.
    if (nAt > 0 && !IsWhiteSpace(text[nAt - 1]) && text[nAt - 1] != L';')
        return -1;
    int i = nAt + nNameLength;
    while (i < text.GetLength() && IsWhiteSpace(text[i]))
        i++;
    // Only blanks may stand between the name and its colon, so "stroke" does not match the start
    // of "stroke-width:2".
    return i < text.GetLength() && text[i] == L':' ? i + 1 : -1;
}
}  // namespace

LPCWSTR CZUVISVGStyle::GetPropertyName(int property)
{
    // The number is not checked; it must lie from 0 up to, but not including, kPropertyCount.
    return kPropertyNames[property];
}

CString CZUVISVGStyle::WithoutImportant(const CString& value, BOOL* pImportant)
{
    const CString text = TrimWhiteSpace(value);
    // The last "!" decides. "red ! important" gives "red" and TRUE, while a "!" followed by
    // another word stays part of the value.
    const int bang = text.ReverseFind(L'!');
    const BOOL bImportant = bang >= 0 && TrimWhiteSpace(text.Mid(bang + 1)).CompareNoCase(L"important") == 0;
    if (pImportant != nullptr)
        *pImportant = bImportant;
    return bImportant ? TrimWhiteSpace(text.Left(bang)) : text;
}

CString CZUVISVGStyle::GetProperty(const CString& text, LPCWSTR lpszName)
{
    const int nNameLength = int(wcslen(lpszName));
    // Looking for "stroke" in "stroke-width:2; stroke:red" hits position 0, which is no
    // declaration, and then position 16, which gives "red".
    for (int nAt = text.Find(lpszName); nAt >= 0; nAt = text.Find(lpszName, nAt + nNameLength))
    {
        const int nStart = FindValueStart(text, nAt, nNameLength);
        if (nStart < 0)
            continue;
        int nEnd = text.Find(L';', nStart);
        if (nEnd < 0)
            nEnd = text.GetLength();
        return WithoutImportant(TrimWhiteSpace(text.Mid(nStart, nEnd - nStart)));
    }
    return CString();
}

void CZUVISVGStyle::ReadAttributes(const CString& text)
{
    // Every property is assigned, so values from an earlier read do not survive, even where the
    // new text names nothing.
    for (int property = 0; property < kPropertyCount; property++)
        m_values[property] = GetProperty(text, kPropertyNames[property]);
    // The "marker" shorthand sets the three markers that no declaration of their own names.
    const CString markers = GetProperty(text, L"marker");
    for (int property : {kMarkerStart, kMarkerMid, kMarkerEnd})
    {
        if (m_values[property].IsEmpty())
            m_values[property] = markers;
    }
    // TakeSVGDashListText only raises the flag, so it is reset before each read.
    m_bDashListCut = FALSE;
    m_values[kStrokeDashArray] = TakeSVGDashListText(m_values[kStrokeDashArray], m_bDashListCut);
}

void CZUVISVGStyle::Merge(const CZUVISVGStyle& other)
{
    // The other style wins wherever it gives a value, so styles have to be merged from weakest to
    // strongest.
    for (int property = 0; property < kPropertyCount; property++)
    {
        if (!other.m_values[property].IsEmpty())
            m_values[property] = other.m_values[property];
    }
    // The flag describes the dash list, so it moves only together with it.
    if (!other.m_values[kStrokeDashArray].IsEmpty())
        m_bDashListCut = other.m_bDashListCut;
}

namespace
{
BOOL IsCssNameChar(wchar_t ch)
{
    return (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z') || (ch >= L'0' && ch <= L'9') || ch == L'-' ||
           ch == L'_' || ch >= 0x80;
}

CString ReadCssName(const CString& text, int& i)
{
    // When no name character stands at i, the result is empty and i does not move; callers take
    // that as a missing name.
    const int start = i;
    while (i < text.GetLength() && IsCssNameChar(text[i]))
        i++;
    return text.Mid(start, i - start);
}

void SkipCssBlanks(const CString& text, int& i)
{
    while (i < text.GetLength() && IsWhiteSpace(text[i]))
        i++;
}

// The element's name without a namespace prefix.
CString CssLocalName(const CString& name)
{
    const int colon = name.ReverseFind(L':');
    return colon >= 0 ? name.Mid(colon + 1) : name;
}

std::vector<CString> SplitCssWords(const CString& text)
{
    CStringArray words;
    SplitTokens(text, words, L"");
    std::vector<CString> result;
    for (int i = 0; i < words.GetSize(); i++)
        result.push_back(words[i]);
    return result;
}

}  // namespace

CString CZUVISVGStyleSheet::WithoutComments(const CString& text)
{
    CString result;
    int start = 0;
    for (int open = text.Find(L"/*"); open >= 0; open = text.Find(L"/*", start))
    {
        result += text.Mid(start, open - start);
        const int close = text.Find(L"*/", open + 2);
        if (close < 0)
            return result;
        start = close + 2;
    }
    return result + text.Mid(start);
}

void CZUVISVGStyleSheet::Clear()
{
    // The index holds positions in m_rules, so the two must be emptied together. The selector
    // count restarts as well, since its limit covers the whole document.
    m_rules.clear();
    m_index.clear();
    m_nSelectorsRead = 0;
}

BOOL CZUVISVGStyleSheet::ReadDocument(CZUVIXmlElement& element)
{
    Clear();
    CZUVIXmlNodeList styles;
    // A document without style elements is a success with no rules. FALSE from this method means
    // that a limit was reached; the rules read up to then stay in use.
    if (!element.GetElementsByTagName(L"style", styles))
        return TRUE;
    BOOL bAll = TRUE;
    CZUVIXmlNode style;
    CString text;
    while (bAll && styles.GetNextItem(style))
    {
        if (style.GetText(text))
            bAll = Read(text);
    }
    return bAll;
}

BOOL CZUVISVGStyleSheet::Read(const CString& source)
{
    const CString text = WithoutComments(source);
    CString selectors;
    CString body;
    // At depth 0 characters belong to the selectors, deeper ones to the body. For "@media
    // x{a{fill:red}}b{fill:blue}" the first block has the body "a{fill:red}", which AddRules drops
    // because of the "@", and the second gives the rule for b. A block that is never closed adds
    // nothing.
    int nDepth = 0;
    for (int i = 0; i < text.GetLength(); i++)
    {
        const wchar_t ch = text[i];
        if (ch == L'{')
        {
            // A block inside a block (an at-rule's) is dropped with its at-rule.
            if (nDepth++ > 0)
                body += ch;
        }
        else if (ch == L'}')
        {
            // A stray closing brace leaves the depth at 0 instead of taking it below.
            nDepth = nDepth > 0 ? nDepth - 1 : 0;
            if (nDepth > 0)
                body += ch;
            else
            {
                if (!AddRules(selectors, body))
                    return FALSE;
                // Both are emptied so that the next block does not inherit this one's selectors or
                // declarations.
                selectors.Empty();
                body.Empty();
            }
        }
        else if (nDepth > 0)
            body += ch;
        else
            selectors += ch;
    }
    return TRUE;
}

BOOL CZUVISVGStyleSheet::AddRules(const CString& selectors, const CString& body)
{
    if (TrimWhiteSpace(selectors).Left(1) == L"@")
        return TRUE;
    Rule rule;
    ReadBody(body, rule);
    // A body with no property known here cannot affect anything, so its selectors are neither
    // parsed nor counted.
    if (!rule.hasNormal && !rule.hasImportant)
        return TRUE;
    int start = 0;
    for (CString selector = selectors.Tokenize(L",", start); start >= 0; selector = selectors.Tokenize(L",", start))
    {
        // Selectors that turn out to be unusable count too, so a long list of them also comes to
        // an end.
        if (++m_nSelectorsRead > kMaxSelectors)
            return FALSE;
        // Each selector parses into its own copy, so compounds from one never reach the next.
        Rule parsed = rule;
        // Match never returns the normal declarations of a simple selector, so such a rule is kept
        // only for its important ones.
        if (!ParseSelector(selector, parsed) || (parsed.simple && !parsed.hasImportant))
            continue;
        if (m_rules.size() >= kMaxRules)
            return FALSE;
        parsed.order = m_rules.size();
        // The size is the position the rule takes on the next line, and the key must be made
        // before the rule is moved from. The last compound is the one the element itself has to
        // satisfy, so it decides where Match looks.
        m_index[std::wstring(LPCWSTR(IndexKey(parsed.compounds.back())))].push_back(m_rules.size());
        m_rules.push_back(std::move(parsed));
    }
    return TRUE;
}

void CZUVISVGStyleSheet::ReadBody(const CString& body, Rule& rule)
{
    CString normal;
    CString important;
    int start = 0;
    // Declarations are sorted by importance before they are read, because ReadAttributes strips
    // the mark. "fill:red!important;stroke:blue" puts "fill:red;" in one text and "stroke:blue;"
    // in the other.
    for (CString declaration = body.Tokenize(L";", start); start >= 0; declaration = body.Tokenize(L";", start))
    {
        BOOL bImportant = FALSE;
        const CString plain = CZUVISVGStyle::WithoutImportant(declaration, &bImportant);
        (bImportant ? important : normal) += plain + L";";
    }
    rule.normal.ReadAttributes(normal);
    rule.important.ReadAttributes(important);
    for (int property = 0; property < CZUVISVGStyle::kPropertyCount; property++)
    {
        rule.hasNormal = rule.hasNormal || !rule.normal.Get(property).IsEmpty();
        rule.hasImportant = rule.hasImportant || !rule.important.Get(property).IsEmpty();
    }
}

BOOL CZUVISVGStyleSheet::ParseSelector(const CString& text, Rule& rule)
{
    int i = 0;
    SkipCssBlanks(text, i);
    // A compound stores the combinator that links it to the one on its left. "g > .a b" gives g
    // with a blank, .a with ">" and b with a blank; the first one's is never used.
    wchar_t combinator = L' ';
    while (i < text.GetLength())
    {
        Compound compound;
        compound.combinator = combinator;
        if (!ParseCompound(text, i, compound))
            return FALSE;
        rule.compounds.push_back(compound);
        const int before = i;
        SkipCssBlanks(text, i);
        combinator = L' ';
        // i may equal the length here; CString then yields the terminating null, which matches
        // none of these marks.
        if (text[i] == L'>')
        {
            combinator = L'>';
            i++;
            SkipCssBlanks(text, i);
        }
        // Sibling combinators are not followed.
        else if (text[i] == L'+' || text[i] == L'~')
            return FALSE;
        else if (i == before && i < text.GetLength())
            return FALSE;
    }
    // A selector that is empty or ends in ">" has no element to apply to.
    if (rule.compounds.empty() || combinator == L'>')
        return FALSE;
    int ids = 0;
    int classes = 0;
    int tags = 0;
    for (const Compound& compound : rule.compounds)
    {
        ids += !compound.id.IsEmpty();
        classes += int(compound.classes.size() + compound.attributes.size());
        tags += !compound.tag.IsEmpty();
    }
    // "#m .a.b g" has one id, two classes and one tag, giving 10201. The caps of 99 keep one group
    // from spilling into the next: 100 classes would otherwise equal an id.
    rule.specificity = std::min(ids, 99) * 10000 + std::min(classes, 99) * 100 + std::min(tags, 99);
    const Compound& only = rule.compounds.front();
    // Simple means a single tag, id or class and nothing else: "rect" is, while "rect.a" and "*"
    // are not.
    rule.simple = rule.compounds.size() == 1 && only.attributes.empty() &&
                  (!only.tag.IsEmpty()) + (!only.id.IsEmpty()) + int(only.classes.size()) == 1;
    return TRUE;
}

BOOL CZUVISVGStyleSheet::ParseCompound(const CString& text, int& i, Compound& compound)
{
    BOOL bAny = FALSE;
    // "*" leaves the tag empty, which matches every element; bAny records that something was read
    // all the same.
    if (text[i] == L'*')
    {
        i++;
        bAny = TRUE;
    }
    else if (IsCssNameChar(text[i]))
        compound.tag = ReadCssName(text, i);
    // Reads parts until a blank, a combinator or the end, and leaves i there for ParseSelector.
    for (;;)
    {
        const wchar_t ch = text[i];
        if (ch == L'.' || ch == L'#')
        {
            i++;
            const CString name = ReadCssName(text, i);
            if (name.IsEmpty())
                return FALSE;
            if (ch == L'.')
                compound.classes.push_back(name);
            else
                compound.id = name;
        }
        else if (ch == L'[')
        {
            Attribute attribute;
            // i moves past the bracket first, and ParseAttribute leaves it after the closing one.
            if (!ParseAttribute(text, ++i, attribute))
                return FALSE;
            compound.attributes.push_back(attribute);
        }
        // Pseudo-classes and anything unknown: the selector matches nothing.
        else if (ch == L':' || (ch != 0 && !IsWhiteSpace(ch) && ch != L'>' && ch != L'+' && ch != L'~'))
            return FALSE;
        else
            break;
        bAny = TRUE;
    }
    return bAny || !compound.tag.IsEmpty();
}

BOOL CZUVISVGStyleSheet::ParseAttribute(const CString& text, int& i, Attribute& attribute)
{
    SkipCssBlanks(text, i);
    attribute.name = ReadCssName(text, i);
    SkipCssBlanks(text, i);
    if (attribute.name.IsEmpty())
        return FALSE;
    // No operator is stored in this form, so op stays 0 and only the attribute's presence is
    // tested.
    if (text[i] == L']')
    {
        i++;
        return TRUE;
    }
    if (text[i] == L'=')
        attribute.op = L'=';
    else if (wcschr(L"~|^$*", text[i]) != nullptr && text[i] != 0 && text[i + 1] == L'=')
        attribute.op = text[i++];
    else
        return FALSE;
    // For a two-character operator such as "~=", i was moved onto the "=" above, so one step
    // passes it in both forms. The test for 0 there is needed because wcschr also finds the
    // terminating null.
    i++;
    SkipCssBlanks(text, i);
    const wchar_t quote = text[i];
    if (quote == L'"' || quote == L'\'')
    {
        const int end = text.Find(quote, i + 1);
        if (end < 0)
            return FALSE;
        attribute.value = text.Mid(i + 1, end - i - 1);
        i = end + 1;
    }
    else
        attribute.value = ReadCssName(text, i);
    SkipCssBlanks(text, i);
    if (text[i] != L']')
        return FALSE;
    i++;
    return TRUE;
}

CString CZUVISVGStyleSheet::IndexKey(const Compound& compound)
{
    // Each rule gets one key, from its id, else its first class, else its tag. The "#" and "."
    // keep an id, a class and a tag of the same name apart, and Match must build its keys in the
    // same form.
    if (!compound.id.IsEmpty())
        return L"#" + compound.id;
    if (!compound.classes.empty())
        return L"." + compound.classes.front();
    return compound.tag.IsEmpty() ? CString(L"*") : compound.tag;
}

CZUVISVGStyleSheet::Subject CZUVISVGStyleSheet::ReadSubject(CZUVIXmlElement& node)
{
    Subject subject;
    CString name;
    node.GetName(name);
    subject.tag = CssLocalName(name);
    subject.id = ReadAttributeText(node, L"id");
    // The class text is bounded before it is split, since every word becomes a lookup and is
    // compared with the rules' classes.
    subject.classes = SplitCssWords(FirstWordsWithin(ReadAttributeText(node, L"class"), ZUVISVGLimits::kMaxClassChars));
    return subject;
}

BOOL CZUVISVGStyleSheet::MatchesCompound(const Compound& compound, const Subject& subject, CZUVIXmlElement& node)
{
    // The parts already held in the subject are compared first; attributes, which must be fetched
    // from the node, come last.
    if ((!compound.tag.IsEmpty() && compound.tag != subject.tag) ||
        (!compound.id.IsEmpty() && compound.id != subject.id))
        return FALSE;
    for (const CString& name : compound.classes)
    {
        if (std::find(subject.classes.begin(), subject.classes.end(), name) == subject.classes.end())
            return FALSE;
    }
    return std::all_of(compound.attributes.begin(), compound.attributes.end(),
                       [&node](const Attribute& attribute) { return MatchesAttribute(attribute, node); });
}

BOOL CZUVISVGStyleSheet::MatchesAttribute(const Attribute& attribute, CZUVIXmlElement& node)
{
    CString value;
    // A missing attribute fails whatever the operator is.
    if (!node.GetAttribute(attribute.name, value))
        return FALSE;
    const CString& wanted = attribute.value;
    const int length = wanted.GetLength();
    switch (attribute.op)
    {
    case 0:
        return TRUE;
    case L'=':
        return value == wanted;
    case L'~':
    {
        const std::vector<CString> words = SplitCssWords(value);
        return std::find(words.begin(), words.end(), wanted) != words.end();
    }
    case L'|':
        // "en" matches "en" and "en-GB" but not "english", because the dash is compared too.
        return value == wanted || value.Left(length + 1) == wanted + L"-";
    case L'^':
        // Every text starts with the empty text, so without the length test an empty value would
        // match each element that has the attribute. The same holds for the two cases below.
        return length > 0 && value.Left(length) == wanted;
    case L'$':
        return length > 0 && value.GetLength() >= length && value.Right(length) == wanted;
    default:
        return length > 0 && value.Find(wanted) >= 0;
    }
}

// Level 0 is the element itself, and each further level is one parent up. The two lists always
// have the same length.
CZUVISVGStyleSheet::Lineage::Lineage(CZUVIXmlElement& node) : m_nodes{node}, m_subjects(1) {}

BOOL CZUVISVGStyleSheet::Lineage::Reaches(size_t level)
{
    // Parents are fetched only when a rule asks for them and are then kept for the rules that
    // follow. SubjectAt may be used only for a level this method has confirmed.
    while (m_nodes.size() <= level && !m_bAtRoot)
    {
        CZUVIXmlElement parent;
        if (m_nodes.back().GetParentElement(parent))
        {
            m_nodes.push_back(parent);
            m_subjects.emplace_back();
        }
        else
            m_bAtRoot = TRUE;
    }
    return level < m_nodes.size();
}

const CZUVISVGStyleSheet::Subject& CZUVISVGStyleSheet::Lineage::SubjectAt(size_t level)
{
    // Reading a subject costs attribute lookups and splitting, so each level is read at most once
    // per lineage.
    if (!m_subjects[level].has_value())
        m_subjects[level] = ReadSubject(m_nodes[level]);
    return *m_subjects[level];
}

BOOL CZUVISVGStyleSheet::MatchesFrom(const Rule& rule, size_t index, Lineage& lineage, size_t level,
                                     long long& nStepsLeft) const
{
    // Every attempt costs a step from a budget the caller shares between calls. Trying many
    // ancestors for many compounds multiplies quickly, and this is what stops it; once spent,
    // every further attempt fails.
    if (--nStepsLeft < 0)
        return FALSE;
    const Compound& compound = rule.compounds[index];
    if (!MatchesCompound(compound, lineage.SubjectAt(level), lineage.NodeAt(level)))
        return FALSE;
    if (index == 0)
        return TRUE;
    // The next compound to the left is tried on each ancestor in turn. For "a > b c" with c inside
    // b, x, b and a, the nearer b fails because its parent is x; the search goes on to the outer
    // b, whose parent is a.
    for (size_t ancestor = level + 1; lineage.Reaches(ancestor); ancestor++)
    {
        if (MatchesFrom(rule, index - 1, lineage, ancestor, nStepsLeft))
            return TRUE;
        // With ">" only the parent counts, so the first failure is final.
        if (compound.combinator == L'>' || nStepsLeft < 0)
            return FALSE;
    }
    return FALSE;
}

std::vector<const CZUVISVGStyle*> CZUVISVGStyleSheet::Match(CZUVIXmlElement& node, BOOL bImportant,
                                                            long long& nStepsLeft) const
{
    std::vector<const CZUVISVGStyle*> styles;
    if (m_rules.empty() || nStepsLeft < 0)
        return styles;
    Lineage lineage(node);
    const Subject subject = lineage.SubjectAt(0);
    // These keys mirror IndexKey, so rules whose last compound asks for another id, class or tag
    // are mostly never looked at.
    std::vector<CString> keys = {L"*", subject.tag};
    if (!subject.id.IsEmpty())
        keys.push_back(L"#" + subject.id);
    for (const CString& name : subject.classes)
        keys.push_back(L"." + name);
    std::vector<size_t> candidates;
    for (const CString& key : keys)
    {
        const auto it = m_index.find(std::wstring(LPCWSTR(key)));
        if (it != m_index.end())
            candidates.insert(candidates.end(), it->second.begin(), it->second.end());
    }
    // Positions in m_rules follow the document, so sorting restores that order across the keys. A
    // class named twice in the element brings the same rules in twice, and the duplicates are
    // removed here.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    std::vector<const Rule*> matched;
    for (size_t index : candidates)
    {
        const Rule& rule = m_rules[index];
        // Important and normal declarations are fetched by separate calls, and a rule that has
        // both can appear in each.
        const bool wanted = bImportant ? rule.hasImportant : !rule.simple && rule.hasNormal;
        if (wanted && MatchesFrom(rule, rule.compounds.size() - 1, lineage, 0, nStepsLeft))
            matched.push_back(&rule);
        // Rules matched before the budget ran out are still returned; later calls with the same
        // counter return nothing.
        if (nStepsLeft < 0)
            break;
    }
    // The stable sort keeps document order between equal specificities: of two rules with 100, the
    // later one comes last and wins when the styles are merged in turn.
    std::stable_sort(matched.begin(), matched.end(),
                     [](const Rule* a, const Rule* b) { return a->specificity < b->specificity; });
    // The pointers lead into m_rules, so the result must be used before the sheet is cleared or
    // read again.
    for (const Rule* pRule : matched)
        styles.push_back(bImportant ? &pRule->important : &pRule->normal);
    return styles;
}
