#include "uilib/graphics/svg/ZUVISVGDocumentReader.h"

#include "uilib/graphics/resources/ZUVIResourceLookup.h"
#include "uilib/graphics/svg/ZUVISVGTokens.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <initializer_list>
#include <map>
#include <new>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace
{
constexpr unsigned long long kTooLarge = CZUVISVGDocumentReader::kMaxExpandedBytes + 1;

unsigned long long SaturatingAdd(unsigned long long a, unsigned long long b)
{
    return a + b > kTooLarge ? kTooLarge : a + b;
}

unsigned long long SaturatingMultiply(unsigned long long a, unsigned long long b)
{
    return b != 0 && a > kTooLarge / b ? kTooLarge : std::min(a * b, kTooLarge);
}

BOOL IsSpace(char ch)
{
    return isspace(static_cast<unsigned char>(ch)) != 0;
}

// Enough of the XML name characters to find where a reference's or a tag's name ends.
BOOL IsNameChar(char ch)
{
    return isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == ':' || ch == '-' || ch == '.' ||
           static_cast<unsigned char>(ch) >= 0x80;
}

size_t SkipSpace(const std::string& text, size_t i)
{
    while (i < text.size() && IsSpace(text[i]))
        i++;
    return i;
}

size_t SkipName(const std::string& text, size_t i)
{
    while (i < text.size() && IsNameChar(text[i]))
        i++;
    return i;
}

// An entity's literal value with its character references replaced: the parser does that when it
// reads the declaration, so "&#38;name;" there becomes a reference to another entity.
std::string ReplaceCharacterReferences(const std::string& value)
{
    constexpr size_t kLongestReference = 12;
    std::string result;
    result.reserve(value.size());
    for (size_t i = 0; i < value.size(); i++)
    {
        const BOOL bReference = value.compare(i, 2, "&#") == 0;
        size_t end = i + 2;
        while (bReference && end < value.size() && end - i < kLongestReference && value[end] != ';')
            end++;
        if (!bReference || end >= value.size() || value[end] != ';')
        {
            result += value[i];
            continue;
        }
        const BOOL bHex = value[i + 2] == 'x' || value[i + 2] == 'X';
        const unsigned long code =
            std::strtoul(value.substr(i + (bHex ? 3 : 2), end - i).c_str(), nullptr, bHex ? 16 : 10);
        // Only the size and the markup characters matter to the measure; wider characters count as
        // their longest UTF-8 form.
        result += code < 0x80 ? std::string(1, char(code)) : std::string(4, 'x');
        i = end;
    }
    return result;
}

// The quoted literal at i, or FALSE (an external entity, or no closing quote).
BOOL ReadLiteral(const std::string& text, size_t& i, std::string& literal)
{
    if (i >= text.size() || (text[i] != '"' && text[i] != '\''))
        return FALSE;
    const size_t end = text.find(text[i], i + 1);
    if (end == std::string::npos)
        return FALSE;
    literal = text.substr(i + 1, end - i - 1);
    i = end + 1;
    return TRUE;
}

struct DocumentTypeDeclarations
{
    // General entities by name, with their replacement texts.
    std::map<std::string, std::string, std::less<>> entities;
    // Default attribute values by element name: each element of that name without the attribute
    // gets the value, its references expanded.
    std::multimap<std::string, std::string> defaults;
};

// Where the comment or processing instruction at i ends, or i when none starts there; npos when
// it never ends.
size_t SkipCommentOrInstruction(const std::string& text, size_t i)
{
    if (text.compare(i, 4, "<!--") == 0)
    {
        const size_t end = text.find("-->", i + 4);
        return end == std::string::npos ? end : end + 3;
    }
    if (text.compare(i, 2, "<?") == 0)
    {
        const size_t end = text.find("?>", i + 2);
        return end == std::string::npos ? end : end + 2;
    }
    return i;
}

// Where the quoted literal at i ends, or i when none starts there; npos when it never ends.
size_t SkipLiteral(const std::string& text, size_t i)
{
    if (text[i] != '"' && text[i] != '\'')
        return i;
    const size_t end = text.find(text[i], i + 1);
    return end == std::string::npos ? end : end + 1;
}

// The document type's internal subset, its comments and processing instructions left out: only
// there do the parser's declarations stand, not in comments or text that merely look like them.
// Empty without a subset (or when it never ends, which the parser refuses).
std::string InternalSubset(const std::string& text, size_t* pEnd = nullptr)
{
    size_t i = 0;
    for (size_t next = 0; i < text.size(); i = next)
    {
        i = SkipSpace(text, i);
        next = SkipCommentOrInstruction(text, i);
        if (next == std::string::npos)
            return {};
        if (next == i)
            break;
    }
    if (text.compare(i, 9, "<!DOCTYPE") != 0)
        return {};
    for (i += 9; i < text.size() && text[i] != '[';)
    {
        const size_t next = SkipLiteral(text, i);
        if (text[i] == '>' || next == std::string::npos)
            return {};
        i = next == i ? i + 1 : next;
    }
    std::string subset;
    for (i++; i < text.size() && text[i] != ']';)
    {
        size_t next = SkipCommentOrInstruction(text, i);
        if (next == i)
        {
            next = SkipLiteral(text, i);
            next = next == i ? i + 1 : next;
            if (next != std::string::npos)
                subset.append(text, i, next - i);
        }
        if (next == std::string::npos)
            return {};
        i = next;
    }
    if (pEnd != nullptr)
        *pEnd = i;
    return subset;
}

// FALSE when the subset declares what the reader refuses.
BOOL ReadEntityDeclarations(const std::string& text, DocumentTypeDeclarations& declarations)
{
    // Each search goes on where the last declaration ended, so that no text is read twice.
    for (size_t at = text.find("<!ENTITY"); at != std::string::npos;)
    {
        size_t i = SkipSpace(text, at + 8);
        if (i >= text.size() || text[i] == '%')
            return FALSE;
        const size_t nameStart = i;
        while (i < text.size() && !IsSpace(text[i]))
            i++;
        const std::string name = text.substr(nameStart, i - nameStart);
        i = SkipSpace(text, i);
        std::string value;
        if (!ReadLiteral(text, i, value))
            return FALSE;  // SYSTEM or PUBLIC: external entities are not read
        declarations.entities.emplace(name, ReplaceCharacterReferences(value));
        at = text.find("<!ENTITY", i);
    }
    return TRUE;
}

// The text with a general entity that holds markup written out, as deep as it names others that
// do, where it is used.
void AppendPlacingMarkup(std::string& out, const std::string& text, size_t from,
                         const std::map<std::string, std::string, std::less<>>& markup, int nDepth)
{
    constexpr int kMaxNesting = 16;
    for (size_t i = from; i < text.size();)
    {
        // Comments and character data keep their ampersands.
        size_t end = SkipCommentOrInstruction(text, i);
        if (end == i && text.compare(i, 9, "<![CDATA[") == 0)
            end = std::min(text.find("]]>", i), text.size() - 3) + 3;
        if (end != i)
        {
            end = std::min(end, text.size());
            out.append(text, i, end - i);
            i = end;
            continue;
        }
        const size_t nameEnd = text[i] == '&' ? SkipName(text, i + 1) : i;
        const auto found = nameEnd < text.size() && text[nameEnd] == ';'
                               ? markup.find(std::string_view(text).substr(i + 1, nameEnd - i - 1))
                               : markup.end();
        if (found != markup.end() && nDepth < kMaxNesting)
        {
            AppendPlacingMarkup(out, found->second, 0, markup, nDepth + 1);
            i = nameEnd + 1;
        }
        else
            out += text[i++];
    }
}

// The document with the references to entities that hold markup replaced by their text; empty
// when it has none. Some XML parsers keep such a reference without the elements it holds.
std::string PlaceMarkupEntities(const std::string& text)
{
    size_t subsetEnd = std::string::npos;
    const std::string subset = InternalSubset(text, &subsetEnd);
    DocumentTypeDeclarations declarations;
    if (subset.empty() || subsetEnd == std::string::npos || !ReadEntityDeclarations(subset, declarations))
        return {};
    std::map<std::string, std::string, std::less<>> markup;
    for (const auto& [name, value] : declarations.entities)
    {
        if (value.find('<') != std::string::npos)
            markup.emplace(name, value);
    }
    if (markup.empty())
        return {};
    std::string placed(text, 0, subsetEnd);
    AppendPlacingMarkup(placed, text, subsetEnd, markup, 0);
    return placed;
}

// Every quoted literal of an attribute-list declaration is a default value.
BOOL ReadAttributeListDeclarations(const std::string& text, DocumentTypeDeclarations& declarations)
{
    for (size_t at = text.find("<!ATTLIST"); at != std::string::npos;)
    {
        const size_t nameStart = SkipSpace(text, at + 9);
        const size_t nameEnd = SkipName(text, nameStart);
        const std::string element = text.substr(nameStart, nameEnd - nameStart);
        size_t i = nameEnd;
        while (i < text.size() && text[i] != '>')
        {
            std::string value;
            if (text[i] != '"' && text[i] != '\'')
                i++;
            else if (ReadLiteral(text, i, value))
                declarations.defaults.emplace(element, value);
            else
                return FALSE;
        }
        at = text.find("<!ATTLIST", i);
    }
    return TRUE;
}

// How many start tags each element name has, in one pass over the text.
std::map<std::string, unsigned long long, std::less<>> CountStartTags(const std::string& text)
{
    std::map<std::string, unsigned long long, std::less<>> counts;
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1))
    {
        const size_t end = SkipName(text, at + 1);
        if (end > at + 1)
            counts[text.substr(at + 1, end - at - 1)]++;
    }
    return counts;
}

// The element names that entity values hold start tags of: the parser makes elements of those names
// as often as the entities are expanded.
std::set<std::string, std::less<>> NamesMadeByEntities(const std::map<std::string, std::string, std::less<>>& entities)
{
    std::set<std::string, std::less<>> names;
    for (const auto& entity : entities)
    {
        for (const auto& tag : CountStartTags(entity.second))
            names.insert(tag.first);
    }
    return names;
}

void AppendUtf8(std::string& text, unsigned int code)
{
    if (code < 0x80)
        text += char(code);
    else if (code < 0x800)
        text += {char(0xC0 | code >> 6), char(0x80 | (code & 0x3F))};
    else
        text += {char(0xE0 | code >> 12), char(0x80 | (code >> 6 & 0x3F)), char(0x80 | (code & 0x3F))};
}

// UTF-16 as UTF-8, each unit alone (a surrogate pair as two three-byte forms): names stay distinct
// and non-ASCII characters stay name characters, as the parser reads them.
std::string FromUtf16(const BYTE* pData, UINT nBytes, bool bBigEndian)
{
    std::string text;
    text.reserve(nBytes / 2);
    for (UINT i = 0; i + 1 < nBytes; i += 2)
        AppendUtf8(text, bBigEndian ? unsigned(pData[i]) << 8 | pData[i + 1] : unsigned(pData[i + 1]) << 8 | pData[i]);
    return text;
}

bool StartsWith(const BYTE* pData, UINT nBytes, std::initializer_list<BYTE> start)
{
    return nBytes >= start.size() && std::equal(start.begin(), start.end(), pData);
}

// The encoding the XML declaration names, in lower case; empty without one.
std::string DeclaredEncoding(const std::string& text)
{
    if (text.compare(0, 5, "<?xml") != 0)
        return {};
    const size_t end = text.find("?>");
    const size_t at = text.find("encoding", 5);
    if (at == std::string::npos || at > end)
        return {};
    size_t i = SkipSpace(text, at + 8);
    if (i >= text.size() || text[i] != '=')
        return {};
    i = SkipSpace(text, i + 1);
    std::string value;
    if (!ReadLiteral(text, i, value))
        return {};
    std::transform(value.begin(), value.end(), value.begin(),
                   [](char ch) { return char(tolower(static_cast<unsigned char>(ch))); });
    return value;
}

// Encodings that keep ASCII as it is and have one byte a character: read as bytes, every byte above
// 0x7F counts as a name character, as UTF-8's do.
bool ReadsAsBytes(const std::string& encoding)
{
    for (const char* prefix :
         {"utf-8", "us-ascii", "ascii", "iso-8859-", "iso8859-", "latin", "windows-125", "cp125", "utf-16", "ucs-2"})
    {
        if (encoding.compare(0, std::strlen(prefix), prefix) == 0)
            return true;
    }
    return encoding.empty();
}

// Where the next style element's start tag begins, from i.
size_t FindStyleElement(const std::string& text, size_t i)
{
    for (size_t at = text.find("<style", i); at != std::string::npos; at = text.find("<style", at + 1))
    {
        if (at + 6 >= text.size() || !IsNameChar(text[at + 6]))
            return at;
    }
    return std::string::npos;
}

// The commas between selectors (outside declaration blocks, where values such as dash lists and
// colour functions hold theirs) and the closing braces of a style text.
unsigned long long CountSelectorSeparators(std::string_view text)
{
    unsigned long long count = 0;
    int nDepth = 0;
    for (const char ch : text)
    {
        if (ch == '{')
            nDepth++;
        else if (ch == '}')
        {
            nDepth = std::max(0, nDepth - 1);
            count++;
        }
        else if (ch == ',' && nDepth == 0)
            count++;
    }
    return count;
}

using ExpandedSize = CZUVISVGDocumentReader::ExpandedSize;

ExpandedSize SaturatingAdd(const ExpandedSize& a, const ExpandedSize& b)
{
    return {SaturatingAdd(a.nBytes, b.nBytes), SaturatingAdd(a.nMarkup, b.nMarkup), SaturatingAdd(a.nText, b.nText)};
}

ExpandedSize SaturatingMultiply(const ExpandedSize& a, unsigned long long b)
{
    return {SaturatingMultiply(a.nBytes, b), SaturatingMultiply(a.nMarkup, b), SaturatingMultiply(a.nText, b)};
}

// An element start ("<" and a name) or an attribute ("=" and a quote) at i: what the parser builds
// a node for. Text that only looks like them counts too, which errs on the safe side.
BOOL IsMarkupAt(const std::string& text, size_t i)
{
    if (text[i] == '<')
        return i + 1 < text.size() && IsNameChar(text[i + 1]) && !isdigit(static_cast<unsigned char>(text[i + 1]));
    if (text[i] != '=')
        return FALSE;
    const size_t next = SkipSpace(text, i + 1);
    return next < text.size() && (text[next] == '"' || text[next] == '\'');
}

// Follows a text byte by byte, telling the bytes of start and end tags (with their attribute
// values, where a ">" ends no tag) from the character data: the text between them, comments,
// character data sections and processing instructions, whatever they hold.
class CTagTracker
{
public:
    // Whether the byte at i, reached after every byte before it, belongs to a tag.
    BOOL IsInTag(const std::string& text, size_t i)
    {
        if (i < m_sectionEnd)
            return FALSE;
        const char ch = text[i];
        if (m_quote != 0)
        {
            m_quote = ch == m_quote ? 0 : m_quote;
            return TRUE;
        }
        if (m_bInTag)
        {
            m_bInTag = ch != '>';
            m_quote = ch == '"' || ch == '\'' ? ch : 0;
            return TRUE;
        }
        if (ch != '<' || EntersSection(text, i))
            return FALSE;
        m_bInTag = i + 1 < text.size() && (IsNameChar(text[i + 1]) || text[i + 1] == '/');
        return m_bInTag;
    }

private:
    BOOL EntersSection(const std::string& text, size_t i)
    {
        static constexpr std::string_view kSections[][2] = {{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
        for (const auto& [start, end] : kSections)
        {
            if (text.compare(i, start.size(), start) != 0)
                continue;
            const size_t found = text.find(end, i + start.size());
            m_sectionEnd = found == std::string::npos ? text.size() : found + end.size();
            return TRUE;
        }
        return FALSE;
    }

    size_t m_sectionEnd = 0;
    BOOL m_bInTag = FALSE;
    char m_quote = 0;
};

class CEntityExpansion
{
public:
    explicit CEntityExpansion(const std::map<std::string, std::string, std::less<>>& entities) : m_entities(entities) {}

    // The text's length, markup and character data with its references expanded, in one pass: a
    // reference's name ends at the first character that cannot be in a name.
    ExpandedSize Measure(const std::string& text, int nDepth)
    {
        ExpandedSize size{std::min<unsigned long long>(text.size(), kTooLarge), 0, 0};
        CTagTracker tags;
        for (size_t at = 0; at < text.size() && size.nBytes < kTooLarge && size.nMarkup < kTooLarge; at++)
        {
            if (IsMarkupAt(text, at))
                size.nMarkup++;
            if (!tags.IsInTag(text, at))
                size.nText++;
            if (text[at] != '&')
                continue;
            const size_t end = SkipName(text, at + 1);
            if (end >= text.size() || text[end] != ';')
                continue;
            const auto it = m_entities.find(std::string_view(text).substr(at + 1, end - at - 1));
            if (it != m_entities.end())
                size = SaturatingAdd(size, MeasureEntity(it->first, it->second, nDepth));
            at = end;
        }
        return size;
    }

private:
    ExpandedSize MeasureEntity(const std::string& name, const std::string& value, int nDepth)
    {
        const auto known = m_sizes.find(name);
        if (known != m_sizes.end())
            return known->second;
        // A self-referring entity is an error for any parser; refuse it with the rest.
        if (nDepth > 32 || !m_open.emplace(name).second)
            return {kTooLarge, kTooLarge, kTooLarge};
        const ExpandedSize size = Measure(value, nDepth + 1);
        m_open.erase(name);
        m_sizes[name] = size;
        return size;
    }

    const std::map<std::string, std::string, std::less<>>& m_entities;
    std::map<std::string, ExpandedSize> m_sizes;
    std::set<std::string> m_open;
};
}  // namespace

BOOL CZUVISVGDocumentReader::DecodeForMeasures(const BYTE* pData, UINT nBytes, std::string& text)
{
    if (StartsWith(pData, nBytes, {0xFF, 0xFE, 0, 0}) || StartsWith(pData, nBytes, {0, 0, 0xFE, 0xFF}) ||
        StartsWith(pData, nBytes, {0x4C, 0x6F, 0xA7, 0x94}))
        return FALSE;  // UTF-32 and EBCDIC
    const bool bMarked = StartsWith(pData, nBytes, {0xFF, 0xFE}) || StartsWith(pData, nBytes, {0xFE, 0xFF});
    // Without a byte order mark a zero byte in the first character tells UTF-16 and its order.
    if (bMarked || (nBytes >= 2 && (pData[0] == 0 || pData[1] == 0)))
    {
        const UINT nMark = bMarked ? 2 : 0;
        text = FromUtf16(pData + nMark, nBytes - nMark, bMarked ? pData[0] == 0xFE : pData[0] == 0);
    }
    else
    {
        const UINT nMark = StartsWith(pData, nBytes, {0xEF, 0xBB, 0xBF}) ? 3 : 0;
        text.assign(reinterpret_cast<const char*>(pData) + nMark, nBytes - nMark);
        if (!ReadsAsBytes(DeclaredEncoding(text)))
            return FALSE;
    }
    // No XML text holds a zero character: one left is an encoding read wrongly (UTF-32, say).
    return text.find('\0') == std::string::npos;
}

CZUVISVGDocumentReader::ExpandedSize CZUVISVGDocumentReader::EstimateExpandedSize(const BYTE* pData, UINT nBytes)
{
    std::string document;
    if (!DecodeForMeasures(pData, nBytes, document))
        return {kTooLarge, kTooLarge, kTooLarge};
    return EstimateExpandedSize(document);
}

CZUVISVGDocumentReader::ExpandedSize CZUVISVGDocumentReader::EstimateExpandedSize(const std::string& document)
{
    const std::string subset = InternalSubset(document);
    DocumentTypeDeclarations declarations;
    if (!ReadEntityDeclarations(subset, declarations) || !ReadAttributeListDeclarations(subset, declarations))
        return {kTooLarge, kTooLarge, kTooLarge};
    CEntityExpansion expansion(declarations.entities);
    ExpandedSize size = expansion.Measure(document, 0);
    if (declarations.defaults.empty())
        return size;
    const auto tags = CountStartTags(document);
    const auto madeByEntities = NamesMadeByEntities(declarations.entities);
    // Elements that entities make are not counted by name: there are at most as many of them as the
    // expanded text has elements and attributes.
    const unsigned long long nExpandedMarkup = size.nMarkup;
    for (const auto& [element, value] : declarations.defaults)
    {
        const auto literal = tags.find(element);
        const unsigned long long count = madeByEntities.contains(element) ? nExpandedMarkup
                                         : literal != tags.end()          ? literal->second
                                                                          : 0;
        // The default is an attribute of its own on each element that takes it.
        ExpandedSize attribute = SaturatingAdd(expansion.Measure(value, 0), {0, 1, 0});
        attribute.nText = 0;
        size = SaturatingAdd(size, SaturatingMultiply(attribute, count));
    }
    return size;
}

unsigned long long CZUVISVGDocumentReader::CountStyleSeparators(const BYTE* pData, UINT nBytes)
{
    std::string document;
    if (!DecodeForMeasures(pData, nBytes, document))
        return kMaxStyleSeparators + 1;
    return CountStyleSeparators(document);
}

unsigned long long CZUVISVGDocumentReader::CountStyleSeparators(const std::string& document)
{
    unsigned long long count = 0;
    for (size_t open = FindStyleElement(document, 0); open != std::string::npos;)
    {
        const size_t text = std::min(document.find('>', open), document.size());
        // An empty style element holds no style: what follows it is the drawing.
        if (text < document.size() && document[text - 1] == '/')
        {
            open = FindStyleElement(document, text);
            continue;
        }
        const size_t close = std::min(document.find("</style", text), document.size());
        count += CountSelectorSeparators(std::string_view(document).substr(text, close - text));
        open = FindStyleElement(document, close);
    }
    return count;
}

BOOL CZUVISVGDocumentReader::Open(const BYTE* pData, UINT nBytes, CZUVIXmlDocument& document, CZUVIXmlElement& element,
                                  CStringArray& messages)
{
    if (nBytes > kMaxDocumentBytes)
    {
        messages.Add(L"CZUVISVGImage: document too large");
        return FALSE;
    }
    std::string text;
    if (!DecodeForMeasures(pData, nBytes, text))
    {
        messages.Add(L"CZUVISVGImage: document refused: its encoding cannot be measured");
        return FALSE;
    }
    const ExpandedSize expanded = EstimateExpandedSize(text);
    if (expanded.nBytes > kMaxExpandedBytes)
    {
        messages.Add(L"CZUVISVGImage: document refused: its entities expand too far");
        return FALSE;
    }
    if (expanded.nMarkup > kMaxMarkup)
    {
        messages.Add(L"CZUVISVGImage: document refused: too many elements and attributes to read");
        return FALSE;
    }
    if (CountStyleSeparators(text) > kMaxStyleSeparators)
    {
        messages.Add(L"CZUVISVGImage: document refused: too many style selectors to read");
        return FALSE;
    }
    if (expanded.nText > kMaxCharacterData)
    {
        messages.Add(L"CZUVISVGImage: document refused: too much text to read");
        return FALSE;
    }
    if (expanded.nBytes - std::min(expanded.nText, expanded.nBytes) > kMaxTagBytes)
    {
        messages.Add(L"CZUVISVGImage: document refused: too much markup to read");
        return FALSE;
    }
    if (!document.CreateDomInstance())
    {
        messages.Add(L"CZUVISVGImage: no XML parser");
        return FALSE;
    }
    VARIANT prohibit;
    ::VariantInit(&prohibit);
    prohibit.vt = VT_BOOL;
    prohibit.boolVal = VARIANT_FALSE;
    document.SetProperty(L"ProhibitDTD", prohibit);
    document.SetValidateOnParse(FALSE);
    document.SetResolveExternals(FALSE);
    // The measures above bound what placing the entities makes. A text they read decoded (UTF-16)
    // is given to the parser as it is.
    const bool bReadAsIs =
        text.size() <= nBytes && std::memcmp(pData + (nBytes - text.size()), text.data(), text.size()) == 0;
    const std::string placed = bReadAsIs ? PlaceMarkupEntities(text) : std::string();
    const BOOL bLoaded =
        placed.empty() ? document.LoadFromBuffer(pData, nBytes)
                       : document.LoadFromBuffer(reinterpret_cast<const BYTE*>(placed.data()), UINT(placed.size()));
    if (!bLoaded || !document.GetDocumentElement(element))
    {
        CZUVIXmlParseError error;
        CString reason;
        if (document.GetParseError(error))
            error.GetReason(reason);
        messages.Add(L"CZUVISVGImage: cannot read document: " + TrimWhiteSpace(reason));
        return FALSE;
    }
    return TRUE;
}

BOOL CZUVISVGDocumentReader::Read(const BYTE* pData, UINT nBytes, CZUVISVG& root)
{
    return RefuseWhenOutOfMemory(root,
                                 [&]
                                 {
                                     CZUVIXmlDocument document;
                                     CZUVIXmlElement element;
                                     return Open(pData, nBytes, document, element, root.m_arMessages) &&
                                            ReadElements(element, root);
                                 });
}

BOOL CZUVISVGDocumentReader::ReadElements(CZUVIXmlElement& element, CZUVISVG& root)
{
    return RefuseWhenOutOfMemory(root,
                                 [&]
                                 {
                                     if (!root.m_styleSheet.ReadDocument(element))
                                         root.ReportStyleRulesCut();
                                     const BOOL bRead = root.ReadViewBox(element, TRUE);
                                     root.m_styleSheet.Clear();
                                     return bRead;
                                 });
}

BOOL CZUVISVGDocumentReader::RefuseForLackOfMemory(CZUVISVG& root)
{
    root.m_styleSheet.Clear();
    // What was built so far is dropped with the document.
    root.RemoveChildren();
    root.m_arMessages.Add(kNoMemoryRefusal);
    return FALSE;
}

CZUVISVGDocumentReader::FileStatus CZUVISVGDocumentReader::ReadFileBytes(LPCTSTR lpszPath, std::vector<BYTE>& data,
                                                                         DWORD& openError)
{
    const HANDLE file =
        ::CreateFileW(lpszPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
    {
        openError = ::GetLastError();
        return kFileCannotOpen;
    }
    LARGE_INTEGER length{};
    FileStatus status = ::GetFileSizeEx(file, &length) ? kFileRead : kFileShortRead;
    const long long nWanted = std::min<long long>(length.QuadPart, kMaxDocumentBytes + 1ll);
    try
    {
        data.resize(size_t(std::max(0ll, nWanted)));
    }
    catch (const std::bad_alloc&)
    {
        status = kFileNoMemory;
    }
    DWORD nDone = 0;
    if (status == kFileRead &&
        (!::ReadFile(file, data.data(), DWORD(data.size()), &nDone, nullptr) || nDone != data.size()))
        status = kFileShortRead;
    ::CloseHandle(file);
    return status;
}

BOOL CZUVISVGDocumentReader::FindResourceBytes(LPCTSTR lpszName, LPCTSTR lpszType, HINSTANCE& hModule,
                                               const BYTE*& pData, UINT& nLength)
{
    const HRSRC resource = CZUVIResourceLookup::Find(lpszName, lpszType, hModule);
    const HGLOBAL loaded = resource != nullptr ? ::LoadResource(hModule, resource) : nullptr;
    pData = loaded != nullptr ? static_cast<const BYTE*>(::LockResource(loaded)) : nullptr;
    nLength = pData != nullptr ? ::SizeofResource(hModule, resource) : 0;
    return pData != nullptr;
}
