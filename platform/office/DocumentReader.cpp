/*
 * Turns the main part of a .docx or .docm package into plain text. ReadDocumentText checks the
 * extension, opens the package and hands the main part's XML to DocumentTextReader, which makes
 * one forward pass over the nodes. Start tags switch text collection on and add tabs and breaks;
 * end tags switch it off and add the paragraph, cell and row marks, so everything comes out in
 * document order.
 */
#include "platform/office/DocumentReader.h"

#include "platform/office/OfficeFile.h"
#include "platform/office/OfficePackage.h"
#include "platform/office/XmlReader.h"

#include <string_view>

namespace office
{

namespace
{

using Node = XmlReader::Node;

bool IsOtherStory(std::string_view name)
{
    return name == "txbxContent" || name == "drawing" || name == "pict" || name == "object";
}

class DocumentTextReader
{
public:
    std::string Read(const std::string& xml);

private:
    void StartElement(const XmlReader& reader);
    void EndElement(std::string_view name);

    std::string m_text;
    // A depth rather than a flag, because these elements nest: a text box inside a drawing must
    // not bring text back when only the inner one ends.
    int m_otherStoryDepth = 0;
    // tab stops in paragraph properties are also "tab": only those inside a run are characters
    int m_runDepth = 0;
    // Set only by a "t" inside a run, so the whitespace between tags never reaches m_text.
    bool m_inText = false;
};

std::string DocumentTextReader::Read(const std::string& xml)
{
    XmlReader reader(xml);
    for (Node node = reader.Next(); node != Node::End; node = reader.Next())
    {
        if (node == Node::StartElement)
            StartElement(reader);
        else if (node == Node::EndElement)
            EndElement(reader.Name());
        else if (node == Node::Text && m_inText)
            m_text += reader.Text();
    }
    return std::move(m_text);
}

void DocumentTextReader::StartElement(const XmlReader& reader)
{
    const std::string_view name = reader.Name();
    if (IsOtherStory(name))
        ++m_otherStoryDepth;
    if (m_otherStoryDepth > 0)
        return;
    if (name == "r")
        ++m_runDepth;
    else if (m_runDepth == 0)
        return;
    else if (name == "t")
        m_inText = true;
    else if (name == "tab")
        m_text += '\t';
    else if (name == "cr")
        m_text += '\v';
    else if (name == "br")
    {
        const std::string* type = reader.Attribute("type");
        // A "br" without a type, or with one such as "column", gives "\v".
        m_text += type != nullptr && *type == "page" ? '\f' : '\v';
    }
}

void DocumentTextReader::EndElement(std::string_view name)
{
    // Lowered before the test, so the outermost skipped element's own end tag passes on at depth
    // 0, where no branch matches its name.
    if (IsOtherStory(name))
        --m_otherStoryDepth;
    if (m_otherStoryDepth > 0)
        return;
    if (name == "r")
        --m_runDepth;
    else if (name == "t")
        m_inText = false;
    else if (name == "p")
        m_text += '\r';
    else if (name == "tc")
        m_text += '\a';
    else if (name == "tr")
        m_text += "\r\a";
}

}  // namespace

std::wstring ReadDocumentText(const std::wstring& path)
{
    // binary documents (.doc) among the refused
    if (!HasExtension(path, {L".docx", L".docm"}))
        throw OfficeFileError("the file is not a document that can be read here");
    OfficePackage package(path);
    return Utf8ToWide(DocumentTextReader().Read(package.ReadPart(package.MainPartName())));
}

}  // namespace office
