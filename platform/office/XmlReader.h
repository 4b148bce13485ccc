#pragma once
// A small pull reader of the XML parts of workbooks and documents (UTF-8): elements with their
// attributes, and text with its references resolved. It checks what it reads (tags that match,
// one root, known entities) and bounds the nesting and the attributes of an element. Document type
// declarations are refused: packages carry none, and their entities are a way to swell memory.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace office
{

class XmlReader
{
public:
    enum class Node
    {
        StartElement,
        EndElement,
        Text,
        End
    };

    explicit XmlReader(std::string_view document);

    // The next node; an element written as <a/> gives its start, then its end. Throws OfficeFileError.
    Node Next();
    // The element's name without its namespace prefix, for the element just started or ended.
    std::string_view Name() const { return LocalName(m_name); }
    // An attribute of the element just started, by its name without prefix; empty when absent.
    const std::string* Attribute(std::string_view name) const;
    const std::string& Text() const { return m_text; }

private:
    static std::string_view LocalName(std::string_view qualifiedName);
    Node ReadMarkup();
    Node ReadStartTag();
    Node ReadEndTag();
    Node ReadCharacterData();
    void ReadAttributes();
    std::string_view ReadName();
    void SkipSpaces();
    void SkipPast(std::string_view terminator);
    bool StartsWith(std::string_view text) const { return m_document.substr(m_position).starts_with(text); }
    void AppendDecoded(std::string_view raw, std::string& decoded) const;

    std::string_view m_document;
    std::size_t m_position = 0;
    std::vector<std::string_view> m_openElements;
    std::string_view m_name;
    std::vector<std::pair<std::string_view, std::string>> m_attributes;
    std::string m_text;
    bool m_closePending = false;
    bool m_rootRead = false;
};

}  // namespace office
