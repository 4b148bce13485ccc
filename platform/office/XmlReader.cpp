/*
 * Walks an XML document from front to back and hands out one node for each call of Next. Names are
 * views into the document, which must therefore outlive the reader, while texts and attribute
 * values are decoded into strings of the reader's own. The stack of open elements drives the
 * checks: end tags are matched against its top, text outside it must be white space, and the end
 * is accepted once the root has been read and the stack is empty. Damaged input throws
 * OfficeFileError.
 */
#include "platform/office/XmlReader.h"

#include "platform/office/OfficeFile.h"

#include <algorithm>
#include <charconv>

namespace office
{

namespace
{

// Packages nest a few levels (a table in a table in a document is some twenty); the bounds only
// keep a crafted part from costing time and memory.
constexpr std::size_t kMaxDepth = 256;
constexpr std::size_t kMaxAttributes = 256;

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsNameEnd(char c)
{
    // A colon does not end a name, so a name is read with its prefix and LocalName takes it off
    // later.
    return IsSpace(c) || c == '/' || c == '>' || c == '=' || c == '<' || c == '"' || c == '\'';
}

void AppendUtf8(char32_t code, std::string& text)
{
    // The caller must pass a valid code point, which CharacterReference ensures. The euro sign,
    // 0x20AC, takes the three-byte branch and becomes E2 82 AC.
    if (code < 0x80)
        text += static_cast<char>(code);
    else if (code < 0x800)
    {
        text += static_cast<char>(0xC0 | code >> 6);
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
    else if (code < 0x10000)
    {
        text += static_cast<char>(0xE0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
    else
    {
        text += static_cast<char>(0xF0 | code >> 18);
        text += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

char32_t CharacterReference(std::string_view digits)
{
    int base = 10;
    // from_chars knows no base prefix, so the x is taken off here: "x41" and "65" both give the
    // letter A.
    if (!digits.empty() && digits.front() == 'x')
    {
        base = 16;
        digits.remove_prefix(1);
    }
    std::uint32_t code = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, base);
    // Zero, the surrogates and values above 0x10FFFF are not characters, and AppendUtf8 relies on
    // their being refused here.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || code == 0 ||
        code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        throw OfficeFileError("an XML part holds a wrong character reference");
    return code;
}

}  // namespace

XmlReader::XmlReader(std::string_view document) : m_document(document)
{
    // A UTF-8 byte order mark is stepped over, as it would otherwise count as text outside the
    // root.
    if (m_document.starts_with("\xEF\xBB\xBF"))
        m_position = 3;
}

std::string_view XmlReader::LocalName(std::string_view qualifiedName)
{
    const std::size_t colon = qualifiedName.rfind(':');
    return colon == std::string_view::npos ? qualifiedName : qualifiedName.substr(colon + 1);
}

const std::string* XmlReader::Attribute(std::string_view name) const
{
    // The first attribute whose local name fits wins, whatever its prefix. The pointer holds until
    // the next start tag is read, which clears the list.
    for (const auto& [qualifiedName, value] : m_attributes)
    {
        if (LocalName(qualifiedName) == name)
            return &value;
    }
    return nullptr;
}

XmlReader::Node XmlReader::Next()
{
    // The second half of an element written as <a/>. Nothing has been read since its start, so
    // m_name still names it.
    if (m_closePending)
    {
        m_closePending = false;
        m_openElements.pop_back();
        return Node::EndElement;
    }
    while (m_position < m_document.size())
    {
        if (m_document[m_position] == '<')
        {
            const Node node = ReadMarkup();
            // End from ReadMarkup means a comment or a processing instruction was passed over, not
            // that the document is over, so the loop goes on.
            if (node != Node::End)
                return node;
            continue;
        }
        const std::size_t next = std::min(m_document.find('<', m_position), m_document.size());
        const std::string_view raw = m_document.substr(m_position, next - m_position);
        m_position = next;
        // White space between elements inside the root is reported as text too. Comments and CDATA
        // sections split a text into several nodes, so a caller has to join them.
        if (!m_openElements.empty())
        {
            m_text.clear();
            AppendDecoded(raw, m_text);
            return Node::Text;
        }
        if (!std::all_of(raw.begin(), raw.end(), IsSpace))
            throw OfficeFileError("an XML part holds text outside its root");
    }
    // Reached when the input is used up: an empty document or an element left open is an error,
    // not a normal end.
    if (!m_rootRead || !m_openElements.empty())
        throw OfficeFileError("an XML part ends too early");
    return Node::End;
}

// The node the markup at the reader's position gives, or End for markup that gives none.
XmlReader::Node XmlReader::ReadMarkup()
{
    // The order matters: "<!" also begins comments and CDATA sections, so it is tested after both,
    // and what is left for it is refused.
    if (StartsWith("<?"))
        SkipPast("?>");
    else if (StartsWith("<!--"))
        SkipPast("-->");
    else if (StartsWith("<![CDATA["))
        return ReadCharacterData();
    else if (StartsWith("<!"))
        throw OfficeFileError("an XML part holds a document type declaration");
    else if (StartsWith("</"))
        return ReadEndTag();
    else
        return ReadStartTag();
    return Node::End;
}

XmlReader::Node XmlReader::ReadCharacterData()
{
    if (m_openElements.empty())
        throw OfficeFileError("an XML part holds text outside its root");
    // 9 is the length of "<![CDATA[" and the 3 below that of "]]>". For "<![CDATA[a&b]]>" at
    // position 0 the text starts at 9, the position moves to 15, and 3 characters are taken. They
    // are not decoded, as references mean nothing in such a section.
    const std::size_t start = m_position + 9;
    SkipPast("]]>");
    m_text.assign(m_document.substr(start, m_position - 3 - start));
    return Node::Text;
}

XmlReader::Node XmlReader::ReadStartTag()
{
    ++m_position;
    // Nothing is open although a root was read, so this tag would begin a second one.
    if (m_openElements.empty() && m_rootRead)
        throw OfficeFileError("an XML part has two roots");
    if (m_openElements.size() >= kMaxDepth)
        throw OfficeFileError("an XML part nests too deeply");
    m_name = ReadName();
    ReadAttributes();
    if (StartsWith("/>"))
    {
        m_position += 2;
        // The element is still pushed below; the next call of Next pops it and reports its end.
        m_closePending = true;
    }
    else if (StartsWith(">"))
        ++m_position;
    else
        throw OfficeFileError("an XML part holds a damaged tag");
    m_rootRead = true;
    m_openElements.push_back(m_name);
    return Node::StartElement;
}

XmlReader::Node XmlReader::ReadEndTag()
{
    m_position += 2;
    m_name = ReadName();
    SkipSpaces();
    // Names are compared with their prefixes, so </b:p> does not close <a:p>.
    if (!StartsWith(">") || m_openElements.empty() || m_openElements.back() != m_name)
        throw OfficeFileError("an XML part's tags do not match");
    ++m_position;
    m_openElements.pop_back();
    return Node::EndElement;
}

void XmlReader::ReadAttributes()
{
    m_attributes.clear();
    for (;;)
    {
        SkipSpaces();
        // Stops without judging: ReadStartTag decides whether a proper tag end follows or the
        // document has run out.
        if (m_position >= m_document.size() || m_document[m_position] == '/' || m_document[m_position] == '>')
            return;
        if (m_attributes.size() >= kMaxAttributes)
            throw OfficeFileError("an XML element holds too many attributes");
        const std::string_view name = ReadName();
        SkipSpaces();
        if (!StartsWith("="))
            throw OfficeFileError("an XML part holds a damaged attribute");
        ++m_position;
        SkipSpaces();
        // At the end of the document the quote becomes a null character, which the check below
        // refuses.
        const char quote = m_position < m_document.size() ? m_document[m_position] : '\0';
        const std::size_t end = m_document.find(quote, m_position + 1);
        if ((quote != '"' && quote != '\'') || end == std::string_view::npos)
            throw OfficeFileError("an XML part holds a damaged attribute");
        const std::string_view raw = m_document.substr(m_position + 1, end - m_position - 1);
        // Tested on the raw value, so a written-out &lt; still passes.
        if (raw.find('<') != std::string_view::npos)
            throw OfficeFileError("an XML part holds a damaged attribute");
        std::string value;
        AppendDecoded(raw, value);
        m_attributes.emplace_back(name, std::move(value));
        m_position = end + 1;
    }
}

std::string_view XmlReader::ReadName()
{
    const std::size_t start = m_position;
    while (m_position < m_document.size() && !IsNameEnd(m_document[m_position]))
        ++m_position;
    if (m_position == start)
        throw OfficeFileError("an XML part holds a tag without a name");
    return m_document.substr(start, m_position - start);
}

void XmlReader::SkipSpaces()
{
    while (m_position < m_document.size() && IsSpace(m_document[m_position]))
        ++m_position;
}

void XmlReader::SkipPast(std::string_view terminator)
{
    const std::size_t end = m_document.find(terminator, m_position);
    if (end == std::string_view::npos)
        throw OfficeFileError("an XML part ends too early");
    m_position = end + terminator.size();
}

void XmlReader::AppendDecoded(std::string_view raw, std::string& decoded) const
{
    decoded.reserve(decoded.size() + raw.size());
    while (!raw.empty())
    {
        const std::size_t ampersand = raw.find('&');
        // Without an ampersand the position is npos and this takes the whole rest.
        decoded.append(raw.substr(0, ampersand));
        if (ampersand == std::string_view::npos)
            return;
        const std::size_t semicolon = raw.find(';', ampersand);
        if (semicolon == std::string_view::npos)
            throw OfficeFileError("an XML part holds a damaged reference");
        const std::string_view entity = raw.substr(ampersand + 1, semicolon - ampersand - 1);
        if (entity == "lt")
            decoded += '<';
        else if (entity == "gt")
            decoded += '>';
        else if (entity == "amp")
            decoded += '&';
        else if (entity == "apos")
            decoded += '\'';
        else if (entity == "quot")
            decoded += '"';
        else if (entity.starts_with('#'))
            AppendUtf8(CharacterReference(entity.substr(1)), decoded);
        else
            throw OfficeFileError("an XML part holds an unknown entity");
        // Goes on behind the semicolon, so what was decoded is not decoded again: "&amp;lt;" gives
        // "&lt;", not "<".
        raw.remove_prefix(semicolon + 1);
    }
}

}  // namespace office
